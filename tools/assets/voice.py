#!/usr/bin/env python3
"""voice recipe: a spoken clip voices/<clip>.mp3 synthesised from its row of a transcript table.

The source is a transcript table under assets/voices/ (see transcripts.py); the row whose clip is the output
path without "voices/" and ".mp3" gives the text to speak: its spoken column where it has one, else its
words. Speech comes from festival with the voice cmu_us_slt_arctic_hts, or from espeak-ng where festival is
not installed. The clip is trimmed of the silence around the speech, slowed a little (the voice is quick for
young listeners), brought to one loudness shared by every clip, and encoded to MP3 (mono, 22.05 kHz).
"""
import os
import shutil

import audio
import common
import transcripts

FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts"
TEMPO = 0.85              # playback speed relative to the synthesised speech
# The time stretch works on 30 ms pieces of the speech: sox's own choice for speech (35 ms) smears the short
# bursts of consonants a little more.
TEMPO_SEGMENT_MS = 30
# The speech runs from the first to the last moment within 50 dB of its loudest; the voice's own background
# lies 60 dB or more below it, the burst of a "p" or the hiss of an "f" 35 to 50 dB.
TRIM_BELOW_PEAK_DB = 50.0
TRIM_MARGIN = 0.03        # seconds kept before and after the speech
LEAD_IN, TAIL = 0.05, 0.12  # silence added so that no decoder cuts the first or last sound
TARGET_RMS_DB = -18.0     # the loudness of every clip
PEAK_CEILING_DB = -1.0


def row_of(ctx):
    clip = transcripts.clip_of(ctx.output)
    rows, faults = transcripts.parse(ctx.read_source(), "assets/" + ctx.source)
    if faults:
        raise common.RecipeError("; ".join(faults))
    if clip not in rows:
        raise common.RecipeError("clip %r has no row in assets/%s" % (clip, ctx.source))
    return rows[clip]


def speak(text, tmp):
    """Speech as a WAV file, and the name of the engine that made it."""
    path = os.path.join(tmp, "words.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    wav = os.path.join(tmp, "speech.wav")
    if shutil.which("text2wave"):
        common.run(["text2wave", "-eval", "(%s)" % FESTIVAL_VOICE, path, "-o", wav])
        return wav, "festival"
    print("warning: festival is not installed (tools/setup installs it): espeak-ng speaks %r instead" % text)
    common.run(["espeak-ng", "-v", "en-us", "-s", "150", "-f", path, "-w", wav])
    return wav, "espeak-ng"


def synthesise(text, mp3, tmp):
    """Speaks text into a finished clip at mp3, using tmp for the intermediate files."""
    speech, engine = speak(text, tmp)
    if audio.stat(speech)["peak"] <= 0:
        raise common.RecipeError("%s made no sound for %r" % (engine, text))
    plain = os.path.join(tmp, "plain.wav")
    audio.sox([speech, "-r", "22050", "-c", "1", "-b", "16", plain, "gain", "-n", "-6", "highpass", "70"],
              "the resampling")
    start, end = audio.speech_bounds(plain, TRIM_BELOW_PEAK_DB, TRIM_MARGIN)
    shaped = os.path.join(tmp, "shaped.wav")
    audio.sox([plain, shaped, "trim", "%.4f" % start, "=%.4f" % end,
               "tempo", "-s", "%g" % TEMPO, str(TEMPO_SEGMENT_MS), "pad", "%g" % LEAD_IN, "%g" % TAIL],
              "the shaping")
    gain = audio.loudness_gain(shaped, TARGET_RMS_DB, PEAK_CEILING_DB)
    done = os.path.join(tmp, "done.wav")
    audio.sox([shaped, done, "gain", "%.2f" % gain], "the loudness")
    audio.check_clean(done, PEAK_CEILING_DB, 0.2, 15.0, "the clip")
    audio.encode_mp3(done, mp3, 1, 22.05, 4)


def build(ctx):
    row = row_of(ctx)
    with ctx.temp_dir() as tmp:
        mp3 = os.path.join(tmp, "out.mp3")
        synthesise(row.spoken, mp3, tmp)
        common.install(mp3, ctx.out_path())


if __name__ == "__main__":
    common.main(build, __doc__)
