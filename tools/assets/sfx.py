#!/usr/bin/env python3
"""sfx recipe: a sound effect synthesised by sox from a recipe file, encoded to MP3 (mono, 44.1 kHz).

A recipe file (assets/sounds/<name>.sox) is text, one statement a line, '#' starting a comment:

    part AT ARGS...   a layer that starts AT seconds in: sox makes it from nothing with ARGS
                      (a synth and its effects), e.g. part 0.1 synth 0.2 sine 660/990 fade q 0 0.2 0.15
    master ARGS...    effects on the mix of all layers (optional), e.g. master highpass 80 reverb 20
    level DB          the peak level of the finished sound in dBFS (optional, default -3)

The layers are mixed (each at 1/n, so that the mix cannot clip), the master effects applied, a 3 ms fade in and 10 ms fade out keep the ends from
clicking, a 20 Hz high-pass takes out any offset, and the peak is set to the level. 0.1 s of silence at
the end keeps the MP3 encoder from losing the last frame of a very short sound. A recipe whose steps
clip is refused: synth makes full-scale sound, so put a gain of -6 or so between it and a filter.
"""
import os
import shlex

import audio
import common

RATE = 44100


def parse(text):
    parts, master, level = [], [], -3.0
    for n, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        try:
            words = shlex.split(line)
        except ValueError as e:
            raise common.RecipeError("line %d: %s" % (n, e))
        head, args = words[0], words[1:]
        try:
            if head == "part":
                at = float(args[0])
                if at < 0 or len(args) < 2:
                    raise ValueError
                parts.append((n, at, args[1:]))
            elif head == "master" and args:
                master += args
            elif head == "level" and len(args) == 1:
                level = float(args[0])
                if level > 0:
                    raise ValueError
            else:
                raise ValueError
        except (ValueError, IndexError):
            raise common.RecipeError("line %d: expected 'part SECONDS ARGS...', 'master ARGS...' or 'level DB' "
                                     "(DB at most 0), not %r" % (n, line)) from None
    if not parts:
        raise common.RecipeError("the recipe has no part")
    return parts, master, level


def build(ctx):
    parts, master, level = parse(ctx.read_source())
    fmt = ["-r", str(RATE), "-c", "1", "-e", "signed-integer", "-b", "24"]
    with ctx.temp_dir() as tmp:
        layers = []
        for i, (n, at, args) in enumerate(parts):
            layer = os.path.join(tmp, "part%d.wav" % i)
            try:
                audio.sox(["-n"] + fmt + [layer] + args + ["pad", "%g" % at], "the part")
            except common.RecipeError as e:
                raise common.RecipeError("line %d: %s" % (n, e)) from None
            layers.append(layer)
        mix = os.path.join(tmp, "mix.wav")
        if len(layers) == 1:
            mix = layers[0]
        else:
            # Each layer may reach full scale: mixed at 1/n they cannot clip; the level is set at the end.
            share = "%.6f" % (1.0 / len(layers))
            audio.sox(["-m"] + sum((["-v", share, l] for l in layers), []) + fmt + [mix], "the mix")
        done = os.path.join(tmp, "done.wav")
        # 6 dB of headroom for the master effects (reverb adds up), then the peak goes to the level.
        mastered = os.path.join(tmp, "mastered.wav")
        audio.sox([mix] + fmt + [mastered, "gain", "-6"] + master, "the master")
        audio.sox([mastered] + fmt + [done, "highpass", "20", "fade", "q", "0.003", "-0", "0.01", "gain", "-n", "%g" % level,
                                       "pad", "0", "0.1"],
                  "the level")
        audio.check_clean(done, level, 0.12, 20.0, "the sound")
        mp3 = os.path.join(tmp, "out.mp3")
        audio.encode_mp3(done, mp3, 1, 44.1, 2)
        common.install(mp3, ctx.out_path())


if __name__ == "__main__":
    common.main(build, __doc__)
