#!/usr/bin/env python3
"""The voice check: do the voice clips say their words?

Every voice clip of the manifests is heard by an independent recogniser when it is built (hear.py writes the
words heard to <work>/heard/<clip>.json). This compares them with the words of the clip's transcript row and
reports every clip, worst first, with what was heard and which words went wrong. The check fails when the
word error rate over the clips of two or more words passes MAX_RATE, or any one of them passes MAX_CLIP_RATE.
Letters and single words are reported but not counted: there the recogniser itself is weak, with no
sentence around a word to guide it.

Words are compared by sound: two words match when the recogniser's pronouncing dictionary gives them a
pronunciation in common ("four" and "for", "Bee" and "b"), since no listener can tell those apart, and a
letter's name matches the letter ("Aitch" and "h").

    voicecheck.py --assets DIR --res DIR --work DIR     the report; exit status 1 when the check fails
"""
import argparse
import json
import os
import re
import sys

import common
import hear
import plan
import transcripts
import voice

MAX_RATE = 0.15       # over all the clips of two or more words
MAX_CLIP_RATE = 0.5   # for any one of them
DICTIONARY = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict"

# Letters as the transcripts write them, by their names ("Ay.", "E, A.", "Double-u."); a recogniser writes
# them back as the letters themselves.
LETTER_NAMES = dict(zip("ay bee see dee e ef gee aitch i jay kay el em en o pee cue ar ess tee you vee w ex why "
                        "zee".split(), "abcdefghijklmnopqrstuvwxyz"))


def letter(word):
    """The letter a word names (a letter names itself), or None."""
    return LETTER_NAMES.get(word, word if len(word) == 1 and word.isalpha() else None)

ONES = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
        "sixteen seventeen eighteen nineteen").split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()


def number_words(n):
    """A whole number below a million as the words a speaker says ("forty two")."""
    if n < 20:
        return [ONES[n]]
    if n < 100:
        return [TENS[n // 10]] + ([ONES[n % 10]] if n % 10 else [])
    if n < 1000:
        return [ONES[n // 100], "hundred"] + (number_words(n % 100) if n % 100 else [])
    return number_words(n // 1000) + ["thousand"] + (number_words(n % 1000) if n % 1000 else [])


def words_of(text):
    """The words of a text as a listener hears them: lower case, no punctuation, a hyphen between two words
    ("Twenty-seven", "double-u"), numbers in digits said as words."""
    words = []
    text = re.sub(r"\bdouble[- ]u\b", "w", text.lower())
    for token in re.findall(r"[a-z0-9']+", text.replace("-", " ").replace("\u2019", "'")):
        token = token.strip("'")
        if token.isdigit() and len(token) <= 6:
            words += number_words(int(token))
        elif token:
            words.append(token)
    return words


class Pronunciations:
    """The recogniser's pronouncing dictionary: word -> its pronunciations."""

    def __init__(self, path=DICTIONARY):
        self.sounds = {}
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2:
                    word = re.sub(r"\(\d+\)$", "", parts[0])
                    self.sounds.setdefault(word, set()).add(" ".join(parts[1:]))

    def same(self, a, b):
        if a == b or (letter(a) is not None and letter(a) == letter(b)):
            return True
        return bool(self.sounds.get(a, set()) & self.sounds.get(b, set()))


def align(said, heard, same):
    """The fewest word edits that turn the words said into the words heard: a list of (said, heard) pairs,
    None on the side where a word is missing. Its mistakes are the pairs that are not a match."""
    n, m = len(said), len(heard)
    cost = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n + 1):
        cost[i][0] = i
    for j in range(m + 1):
        cost[0][j] = j
    for i in range(1, n + 1):
        for j in range(1, m + 1):
            cost[i][j] = min(cost[i - 1][j] + 1, cost[i][j - 1] + 1,
                             cost[i - 1][j - 1] + (0 if same(said[i - 1], heard[j - 1]) else 1))
    pairs, i, j = [], n, m
    while i or j:
        if i and j and cost[i][j] == cost[i - 1][j - 1] + (0 if same(said[i - 1], heard[j - 1]) else 1):
            pairs.append((said[i - 1], heard[j - 1]))
            i, j = i - 1, j - 1
        elif i and cost[i][j] == cost[i - 1][j] + 1:
            pairs.append((said[i - 1], None))
            i -= 1
        else:
            pairs.append((None, heard[j - 1]))
            j -= 1
    return pairs[::-1]


def mistakes(pairs, same):
    return [(s, h) for s, h in pairs if s is None or h is None or not same(s, h)]


def describe(wrong):
    """["pick->they", "-new", "+occur"]: a word heard as another, a word not heard, a word heard in addition."""
    return " ".join("-" + s if h is None else "+" + h if s is None else "%s->%s" % (s, h) for s, h in wrong)


class Clip:
    """One clip's result. fault: why it could not be judged (not heard yet, heard before it last changed)."""

    def __init__(self, clip, row, heard=None, seconds=0.0, fault=None):
        self.clip, self.row, self.heard, self.seconds, self.fault = clip, row, heard, seconds, fault
        self.said = words_of(row.words)
        self.counted = len(self.said) >= 2 and not all(letter(w) for w in self.said)
        self.wrong = []

    def judge(self, same):
        if self.fault is None:
            self.wrong = mistakes(align(self.said, words_of(self.heard), same), same)
        return self

    @property
    def rate(self):
        return 1.0 if self.fault else len(self.wrong) / max(1, len(self.said))

    @property
    def words_per_minute(self):
        speech = self.seconds - voice.LEAD_IN - voice.TAIL
        return 60 * len(self.said) / speech if speech > 0 else 0.0


class Verdict:
    """The check over all clips: the rate over the judged clips that count; a clip that could not be judged
    fails it too."""

    def __init__(self, clips):
        self.clips = clips
        self.counted, self.others = [c for c in clips if c.counted], [c for c in clips if not c.counted]
        judged = [c for c in self.counted if not c.fault]
        self.words = sum(len(c.said) for c in judged)
        self.wrong = sum(len(c.wrong) for c in judged)
        self.rate = self.wrong / self.words if self.words else 0.0
        self.faults = [c for c in clips if c.fault]
        self.too_wrong = [c for c in judged if c.rate > MAX_CLIP_RATE]
        self.passed = not self.faults and not self.too_wrong and self.rate <= MAX_RATE


def collect(assets, res, work):
    """(clips, faults of the manifests or tables) for every voice line of the manifests."""
    _, lines, faults = plan.read_manifests(assets)
    tables, clips = {}, []
    for line in lines:
        if line.recipe != "voice":
            continue
        if line.source not in tables:
            try:
                tables[line.source], table_faults = transcripts.read(os.path.join(assets, line.source),
                                                                     "assets/" + line.source)
            except (OSError, UnicodeDecodeError) as e:
                tables[line.source], table_faults = {}, ["assets/%s: %s" % (line.source, e)]
            faults += table_faults
        clip = transcripts.clip_of(line.output)
        row = tables[line.source].get(clip)
        if row is None:
            faults.append("%s: clip %r has no row in assets/%s" % (line.where, clip, line.source))
            continue
        clips.append(heard_clip(clip, row, os.path.join(res, line.output), hear.heard_path(work, clip)))
    return clips, faults


def heard_clip(clip, row, clip_path, heard_path):
    if not os.path.isfile(clip_path):
        return Clip(clip, row, fault="not built yet (build the assets target)")
    try:
        with open(heard_path, encoding="utf-8") as f:
            record = json.load(f)
    except (OSError, ValueError):
        return Clip(clip, row, fault="not heard yet (build the assets target)")
    if record.get("sha1") != hear.digest(clip_path):
        return Clip(clip, row, fault="heard before the clip last changed (build the assets target)")
    return Clip(clip, row, record.get("heard", ""), float(record.get("seconds", 0.0)))


def clip_lines(c):
    head = "  %4.2f  %s  %.1f s, %.0f words a minute" % (c.rate, c.clip, c.seconds, c.words_per_minute) \
        if not c.fault else "  ----  %s  %s" % (c.clip, c.fault)
    out = [head, "          says:  %s" % c.row.words]
    if c.row.respelled:
        out.append("          spoken as: %s" % c.row.spoken)
    if not c.fault:
        out.append("          heard: %s" % (c.heard or "(nothing)"))
        if c.wrong:
            out.append("          wrong: %s" % describe(c.wrong))
    return out


def report(verdict, faults=()):
    v = verdict
    out = ["Voice check: what a recogniser (pocketsphinx, US English) hears in each voice clip", ""]
    out += ["  %s" % f for f in faults]
    worst = max((c for c in v.counted if not c.fault), key=lambda c: c.rate, default=None)
    out.append("  clips of two or more words: %d; word error rate %.3f (%d of %d words wrong), limit %.2f"
               % (len(v.counted), v.rate, v.wrong, v.words, MAX_RATE))
    if worst is not None:
        out.append("  worst of them: %.2f (%s), limit %.2f for any one clip" % (worst.rate, worst.clip, MAX_CLIP_RATE))
    out.append("  letters and single words: %d, reported but not counted" % len(v.others))
    if v.faults:
        out.append("  clips that could not be judged: %d" % len(v.faults))
    passed = v.passed and not faults
    out.append("  %s" % ("PASS" if passed else "FAIL"))
    if not passed:
        out += ["", "  To mend a clip, give its row a third column, the text for the speech engine (the words stay what",
                "  the child must hear): pauses (commas, full stops), a word spelled as it sounds. Hear texts",
                "  before they go in: tools/voice-report --try \"Text one.\" \"Text two.\" --words \"The words.\""]
    for title, group in (("Clips of two or more words, worst first:", v.counted),
                         ("Letters and single words (not counted), worst first:", v.others)):
        if group:
            out += ["", title]
            for c in sorted(group, key=lambda c: (-c.rate, c.clip)):
                out += clip_lines(c)
    return "\n".join(out) + "\n"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", required=True, help="the assets/ folder of the sources")
    ap.add_argument("--res", required=True, help="the built resource folder")
    ap.add_argument("--work", required=True, help="the asset work folder, which holds heard/")
    args = ap.parse_args(argv)
    clips, faults = collect(os.path.abspath(args.assets), os.path.abspath(args.res), os.path.abspath(args.work))
    same = Pronunciations().same
    verdict = Verdict([c.judge(same) for c in clips])
    sys.stdout.write(report(verdict, faults))
    return 0 if verdict.passed and not faults else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except common.RecipeError as e:
        print("voice check: %s" % e, file=sys.stderr)
        sys.exit(1)
