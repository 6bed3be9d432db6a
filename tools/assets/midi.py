#!/usr/bin/env python3
"""A text score, and the Standard MIDI File written from it (stdlib only).

Score text, one statement a line; a '#' at the start of a line or after a blank starts a comment:

    tempo 112                      quarter-note beats per minute
    meter 4                        beats in a bar
    bars 32                        the length of the loop in bars: every track must fill it exactly
    tail 2                         bars of silence after the loop, in which instruments ring out (default 2)
    track NAME program P [channel C] [volume V] [pan N] [reverb R]
        the lines after it, up to the next track, are its music (P is the General MIDI program 0..127;
        channel 9 is the drum kit)

Music is a row of tokens:
    C5  F#4  Bb3  C4+E4+G4         a note or a chord (C4 is middle C); 'r' is a rest
    C5/2  r/0.5                    '/' gives the length in beats; without it the last length stays
    !90                            velocity (1..127) of the following notes
    |                              a bar line: it must fall on a bar boundary (checked)
    [ ... ]*4                      the tokens inside, played 4 times (no nesting)
"""
import re
import struct
import sys

DIVISION = 480
COMMENT_RE = re.compile(r"(?:^|\s)#")  # a '#' after a letter is a sharp
NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
SEMITONE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


class ScoreError(ValueError):
    pass


def pitch(name, where):
    m = NOTE_RE.match(name)
    if not m:
        raise ScoreError("%s: %r is not a note like C4, F#5 or Bb3" % (where, name))
    n = SEMITONE[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)] + 12 * (int(m.group(3)) + 1)
    if not 0 <= n <= 127:
        raise ScoreError("%s: %r is outside the MIDI range" % (where, name))
    return n


class Track:
    def __init__(self, name, program, channel, volume, pan, reverb, where):
        self.name, self.program, self.channel = name, program, channel
        self.volume, self.pan, self.reverb, self.where = volume, pan, reverb, where
        self.tokens = []  # (token, where)


def parse(text):
    """Returns (settings dict, list of Track)."""
    settings = {"tempo": None, "meter": None, "bars": None, "tail": 2}
    tracks = []
    for n, raw in enumerate(text.splitlines(), 1):
        line = COMMENT_RE.split(raw, 1)[0].strip()
        if not line:
            continue
        where = "line %d" % n
        words = line.split()
        if words[0] in ("tempo", "meter", "bars", "tail") and not tracks:
            if len(words) != 2:
                raise ScoreError("%s: %s takes one number" % (where, words[0]))
            try:
                value = float(words[1]) if words[0] == "tempo" else int(words[1])
            except ValueError:
                raise ScoreError("%s: %s takes a number, not %r" % (where, words[0], words[1])) from None
            if value <= 0 and not (words[0] == "tail" and value == 0):
                raise ScoreError("%s: %s must be positive" % (where, words[0]))
            settings[words[0]] = value
        elif words[0] == "track":
            if len(words) < 4 or words[2] != "program" or len(words) % 2:
                raise ScoreError("%s: expected 'track NAME program P [channel C] [volume V] [pan N] [reverb R]'"
                                 % where)
            opts = {"channel": len(tracks) if len(tracks) < 9 else len(tracks) + 1, "volume": 100, "pan": 64,
                    "reverb": 40}
            try:
                program = int(words[3])
                for k, v in zip(words[4::2], words[5::2]):
                    if k not in opts:
                        raise ScoreError("%s: unknown track setting %r" % (where, k))
                    opts[k] = int(v)
            except ValueError:
                raise ScoreError("%s: track settings are whole numbers" % where) from None
            if not (0 <= program <= 127 and 0 <= opts["channel"] <= 15
                    and all(0 <= opts[k] <= 127 for k in ("volume", "pan", "reverb"))):
                raise ScoreError("%s: program, volume, pan and reverb are 0..127, channel 0..15" % where)
            tracks.append(Track(words[1], program, opts["channel"], opts["volume"], opts["pan"], opts["reverb"],
                                where))
        elif tracks:
            tracks[-1].tokens += [(t, where) for t in expand(line, where)]
        else:
            raise ScoreError("%s: music before the first track: %r" % (where, line))
    for k in ("tempo", "meter", "bars"):
        if settings[k] is None:
            raise ScoreError("the score has no '%s' line" % k)
    if not tracks:
        raise ScoreError("the score has no track")
    return settings, tracks


def expand(line, where):
    out = []
    pos = 0
    for m in re.finditer(r"\[([^\[\]]*)\]\*(\d+)", line):
        out += line[pos:m.start()].split()
        out += m.group(1).split() * int(m.group(2))
        pos = m.end()
    rest = line[pos:]
    if "[" in rest or "]" in rest:
        raise ScoreError("%s: a repeat is written [ ... ]*N, without nesting" % where)
    return out + rest.split()


def events(track, settings):
    """(tick, kind, data) note events of a track; checks bar lines and the loop length."""
    bar = settings["meter"] * DIVISION
    length = 1.0
    velocity = 90
    tick = 0
    evs = []
    for tok, where in track.tokens:
        if tok == "|":
            if tick % bar:
                raise ScoreError("%s: track %s: a bar line falls %g beats into bar %d" % (
                    where, track.name, (tick % bar) / DIVISION, tick // bar + 1))
            continue
        if tok.startswith("!"):
            try:
                velocity = int(tok[1:])
                if not 1 <= velocity <= 127:
                    raise ValueError
            except ValueError:
                raise ScoreError("%s: velocity %r must be !1 to !127" % (where, tok)) from None
            continue
        name, _, dur = tok.partition("/")
        if dur:
            try:
                length = float(dur)
                if length <= 0:
                    raise ValueError
            except ValueError:
                raise ScoreError("%s: length %r is not a positive number of beats" % (where, dur)) from None
        ticks = round(length * DIVISION)
        if name != "r":
            for p in name.split("+"):
                n = pitch(p, where)
                evs.append((tick, 1, n, velocity))
                evs.append((tick + ticks, 0, n, 0))
        tick += ticks
    total = settings["bars"] * bar
    if tick != total:
        raise ScoreError("%s: track %s lasts %g beats, the loop is %d bars of %d (%d beats)" % (
            track.where, track.name, tick / DIVISION, settings["bars"], settings["meter"], total // DIVISION))
    return sorted(evs)


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def smf(settings, tracks):
    """The score as a format-1 Standard MIDI File (bytes). All tracks end tail bars after the loop."""
    bar = settings["meter"] * DIVISION
    end = (settings["bars"] + settings["tail"]) * bar
    tempo = round(60_000_000 / settings["tempo"])
    meta = (varlen(0) + b"\xff\x51\x03" + tempo.to_bytes(3, "big")
            + varlen(0) + b"\xff\x58\x04" + bytes([settings["meter"], 2, 24, 8])
            + varlen(end) + b"\xff\x2f\x00")
    out = [chunk(b"MTrk", meta)]
    for t in tracks:
        ch = t.channel
        data = bytearray()
        head = [bytes([0xC0 | ch, t.program]), bytes([0xB0 | ch, 7, t.volume]), bytes([0xB0 | ch, 10, t.pan]),
                bytes([0xB0 | ch, 91, t.reverb])]
        for h in head:
            data += varlen(0) + h
        last = 0
        for tick, on, note, vel in events(t, settings):
            data += varlen(tick - last) + bytes([(0x90 if on else 0x80) | ch, note, vel if on else 64])
            last = tick
        data += varlen(end - last) + b"\xff\x2f\x00"
        out.append(chunk(b"MTrk", bytes(data)))
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(out), DIVISION))
    return header + b"".join(out)


def loop_seconds(settings):
    return settings["bars"] * settings["meter"] * 60.0 / settings["tempo"]


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: midi.py SCORE OUT.mid")
    with open(sys.argv[1], encoding="utf-8") as f:
        s, tr = parse(f.read())
    with open(sys.argv[2], "wb") as f:
        f.write(smf(s, tr))
