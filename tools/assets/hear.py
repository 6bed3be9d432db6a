#!/usr/bin/env python3
"""The listening half of the voice check: what an independent recogniser hears in a finished clip.

A build step after each voice clip: the clip (the step's output argument names it, voices/<clip>.mp3) is
turned into 16 kHz mono, brought to the level the recogniser is made for and transcribed by pocketsphinx
with its US English model, as a new user runs it. The words heard go to <work>/heard/<clip>.json with the
clip's length and a digest of the clip, so that the report (voicecheck.py) can tell a stale result.

One recogniser process per clip: a decoder that runs on from one file to the next carries its noise and
level estimates along, so that a clip's result would depend on the clips before it.
"""
import hashlib
import json
import os

import audio
import common
import transcripts

# The recogniser's front end expects speech at a microphone's level: louder input makes it hear worse
# (measured on 130 sentences: 0.40 of the words wrong at the clips' own -18 dBFS RMS, 0.29 at -30).
RECOGNISER_RMS_DB = -30.0
RECOGNISER = "pocketsphinx_continuous"


def heard_path(work, clip):
    return os.path.join(work, "heard", clip + ".json")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha1(f.read()).hexdigest()


def hear(clip_path, tmp):
    """(the words heard, the clip's length in seconds)."""
    wav = os.path.join(tmp, "16k.wav")
    audio.sox([clip_path, "-r", "16000", "-c", "1", "-b", "16", wav], "the conversion")
    length = audio.stat(wav)["length"]
    gain = audio.loudness_gain(wav, RECOGNISER_RMS_DB, -1.0)
    level = os.path.join(tmp, "level.wav")
    audio.sox([wav, level, "gain", "%.2f" % gain], "the level")
    out = common.run([RECOGNISER, "-infile", level, "-logfn", os.devnull])
    return " ".join(out.split()), length


def build(ctx):
    clip = transcripts.clip_of(ctx.output)
    clip_path = ctx.out_path()
    with ctx.temp_dir() as tmp:
        words, length = hear(clip_path, tmp)
    record = {"clip": clip, "heard": words, "seconds": round(length, 3), "sha1": digest(clip_path)}
    common.write_bytes(heard_path(ctx.work, clip), (json.dumps(record, indent=1) + "\n").encode("utf-8"))


if __name__ == "__main__":
    common.main(build, __doc__)
