"""Sound helpers shared by the sfx, voice and music recipes: sox runs that refuse clipping, measurements,
loudness and the MP3 encoding."""
import array
import math
import re
import sys
import wave

import common


def sox(args, what="sox"):
    """Runs sox; a run that clips samples is a fault of the recipe, not something to ship.
    -R fixes the seed of sox's noise, so that every build makes the same sound."""
    out = common.run_full(["sox", "-R"] + args)
    m = re.search(r"(\w+) clipped (\d+) samples", out)
    if m:
        raise common.RecipeError("%s clipped %s samples in its %s step: lower the gain before it"
                                 % (what, m.group(2), m.group(1)))
    return out


def stat(path):
    """sox's statistics of a sound file: length (s), peak (0..1 of full scale), rms (0..1)."""
    out = common.run_full(["sox", path, "-n", "stat"])
    values = {}
    for line in out.splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            try:
                values[k.strip()] = float(v.split()[0])
            except (ValueError, IndexError):
                pass
    peak = max(abs(values.get("Maximum amplitude", 0.0)), abs(values.get("Minimum amplitude", 0.0)))
    return {"length": values.get("Length (seconds)", 0.0), "peak": peak, "rms": values.get("RMS     amplitude", 0.0)}


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def loudness_gain(path, target_rms_db, peak_ceiling_db):
    """The gain in dB that brings a sound to the target RMS level without its peak passing the ceiling."""
    s = stat(path)
    if s["peak"] <= 0:
        raise common.RecipeError("the sound is silent")
    return min(target_rms_db - db(s["rms"]), peak_ceiling_db - db(s["peak"]))


def check_clean(path, max_peak_db, min_length, max_length, what):
    """A finished sound must have a length in range and stay under its peak ceiling."""
    s = stat(path)
    if not (min_length <= s["length"] <= max_length):
        raise common.RecipeError("%s lasts %.2f s, outside %.2f to %.2f s" % (what, s["length"], min_length, max_length))
    if db(s["peak"]) > max_peak_db + 0.1:
        raise common.RecipeError("%s peaks at %.1f dBFS, above %.1f" % (what, db(s["peak"]), max_peak_db))
    return s


def speech_bounds(path, below_peak_db, margin):
    """(start, end) in seconds of the sound in a 16-bit mono WAV file: from the first to the last 5 ms window
    whose level comes within below_peak_db of the loudest window, widened by margin seconds each side.

    The threshold is relative to the sound's own peak, not to full scale: the quiet first and last sounds of
    speech (the burst of a "p", the hiss of an "f" or "th") lie 35 to 50 dB under its loudest vowel, and a
    fixed threshold would cut them away."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise common.RecipeError("%s is not 16-bit mono" % path)
        rate, frames = w.getframerate(), w.readframes(w.getnframes())
    samples = array.array("h", frames)
    if sys.byteorder == "big":
        samples.byteswap()
    size = max(1, rate // 200)
    levels = [sum(x * x for x in samples[i:i + size]) / size for i in range(0, len(samples), size)]
    loudest = max(levels, default=0)
    if loudest <= 0:
        raise common.RecipeError("the sound is silent")
    floor = loudest * 10 ** (-below_peak_db / 10)
    loud = [i for i, v in enumerate(levels) if v >= floor]
    length = len(samples) / rate
    return max(0.0, loud[0] * size / rate - margin), min(length, (loud[-1] + 1) * size / rate + margin)


def encode_mp3(wav, mp3, channels, rate_khz, quality):
    """MP3 with lame: mono or stereo, 44.1 or 22.05 kHz, VBR quality 0 (best) to 9."""
    common.run(["lame", "--quiet", "--noreplaygain", "-m", "m" if channels == 1 else "j", "--resample",
                str(rate_khz), "-V", str(quality), wav, mp3])
