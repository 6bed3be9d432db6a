"""Sound helpers shared by the sfx, voice and music recipes: sox runs that refuse clipping, measurements,
loudness and the MP3 encoding."""
import math
import re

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


def encode_mp3(wav, mp3, channels, rate_khz, quality):
    """MP3 with lame: mono or stereo, 44.1 or 22.05 kHz, VBR quality 0 (best) to 9."""
    common.run(["lame", "--quiet", "--noreplaygain", "-m", "m" if channels == 1 else "j", "--resample",
                str(rate_khz), "-V", str(quality), wav, mp3])
