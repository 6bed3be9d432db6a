#!/usr/bin/env python3
"""music recipe: a loop rendered from a text score (midi.py) with fluidsynth and a General MIDI soundfont.

The score is written to a MIDI file, rendered with /usr/share/sounds/sf2/FluidR3_GM.sf2 including the bars
of its tail, cut to exactly the loop's length in samples, and the tail (the notes and reverb still ringing
after the loop's end) is mixed into the head, so that the end flows into the start without a click when
the file loops. Then one loudness, and MP3 (stereo, 44.1 kHz).
"""
import os

import audio
import common
import midi

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
PEAK_DB = -1.0


def build(ctx):
    text = ctx.read_source()
    try:
        settings, tracks = midi.parse(text)
        data = midi.smf(settings, tracks)
    except midi.ScoreError as e:
        raise common.RecipeError(str(e)) from None
    if not os.path.isfile(SOUNDFONT):
        raise common.RecipeError("the soundfont %s is missing (Debian package fluid-soundfont-gm)" % SOUNDFONT)
    loop = round(midi.loop_seconds(settings) * RATE)
    with ctx.temp_dir() as tmp:
        mid = os.path.join(tmp, "score.mid")
        with open(mid, "wb") as f:
            f.write(data)
        full = os.path.join(tmp, "full.wav")
        common.run(["fluidsynth", "-n", "-i", "-q", "-g", "0.4", "-r", str(RATE), "-F", full, "-T", "wav",
                    SOUNDFONT, mid])
        rendered = audio.stat(full)
        if rendered["length"] * RATE < loop:
            raise common.RecipeError("fluidsynth rendered %.2f s, less than the loop's %.2f s"
                                     % (rendered["length"], loop / RATE))
        head = os.path.join(tmp, "head.wav")
        tail = os.path.join(tmp, "tail.wav")
        audio.sox([full, head, "trim", "0", "%ds" % loop], "the head")
        audio.sox([full, tail, "trim", "%ds" % loop], "the tail")
        looped = os.path.join(tmp, "looped.wav")
        audio.sox(["-m", "-v", "1", head, "-v", "1", tail, looped], "the tail mix")
        done = os.path.join(tmp, "done.wav")
        audio.sox([looped, done, "gain", "-n", "%g" % PEAK_DB], "the loudness")
        s = audio.check_clean(done, PEAK_DB, 1.0, 600.0, "the music")
        if abs(s["length"] * RATE - loop) > 1:
            raise common.RecipeError("the loop came out %.4f s long, not %.4f s" % (s["length"], loop / RATE))
        mp3 = os.path.join(tmp, "out.mp3")
        audio.encode_mp3(done, mp3, 2, 44.1, 3)
        common.install(mp3, ctx.out_path())


if __name__ == "__main__":
    common.main(build, __doc__)
