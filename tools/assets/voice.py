#!/usr/bin/env python3
"""voice recipe: a spoken clip voices/<clip>.mp3 synthesised from its row of a transcript table.

The source is a transcript table under assets/voices/ (clip<TAB>words, '#' starting a comment); the row
whose clip is the output path without "voices/" and ".mp3" gives the words. Speech comes from festival
with the voice cmu_us_slt_arctic_hts, or from espeak-ng where festival is not installed. The clip is
trimmed of silence at both ends, slowed a little (the voice is quick for young listeners), brought to one
loudness shared by every clip, and encoded to MP3 (mono, 22.05 kHz).
"""
import os
import shutil

import audio
import common

FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts"
TEMPO = 0.85              # playback speed relative to the synthesised speech
TARGET_RMS_DB = -18.0     # the loudness of every clip
PEAK_CEILING_DB = -1.0


def words_of(ctx):
    clip = ctx.output[len("voices/"):-len(".mp3")]
    for line in ctx.read_source().splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        cols = line.split("\t")
        if len(cols) == 2 and cols[0].strip() == clip:
            if not cols[1].strip():
                raise common.RecipeError("the row of %r has no words" % clip)
            return cols[1].strip()
    raise common.RecipeError("clip %r has no row in assets/%s" % (clip, ctx.source))


def speak(words, tmp):
    """Speech as a WAV file, and the name of the engine that made it."""
    text = os.path.join(tmp, "words.txt")
    with open(text, "w", encoding="utf-8") as f:
        f.write(words + "\n")
    wav = os.path.join(tmp, "speech.wav")
    if shutil.which("text2wave"):
        common.run(["text2wave", "-eval", "(%s)" % FESTIVAL_VOICE, text, "-o", wav])
        return wav, "festival"
    print("warning: festival is not installed (tools/setup installs it): espeak-ng speaks %r instead" % words)
    common.run(["espeak-ng", "-v", "en-us", "-s", "150", "-f", text, "-w", wav])
    return wav, "espeak-ng"


def build(ctx):
    words = words_of(ctx)
    with ctx.temp_dir() as tmp:
        speech, engine = speak(words, tmp)
        if audio.stat(speech)["peak"] <= 0:
            raise common.RecipeError("%s made no sound for %r" % (engine, words))
        shaped = os.path.join(tmp, "shaped.wav")
        # Trim leading and trailing silence (below -45 dBFS), slow down, then a short lead-in and tail so
        # that no decoder cuts the first or last sound.
        audio.sox([speech, "-r", "22050", "-c", "1", "-b", "16", shaped,
                   "highpass", "70",
                   "silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-45d", "reverse",
                   "tempo", "-s", "%g" % TEMPO, "pad", "0.05", "0.12"], "the shaping")
        gain = audio.loudness_gain(shaped, TARGET_RMS_DB, PEAK_CEILING_DB)
        done = os.path.join(tmp, "done.wav")
        audio.sox([shaped, done, "gain", "%.2f" % gain], "the loudness")
        audio.check_clean(done, PEAK_CEILING_DB, 0.2, 15.0, "the clip")
        mp3 = os.path.join(tmp, "out.mp3")
        audio.encode_mp3(done, mp3, 1, 22.05, 4)
        common.install(mp3, ctx.out_path())


if __name__ == "__main__":
    common.main(build, __doc__)
