#!/usr/bin/env python3
"""Tests of the voice check and of the parts of the voice recipe it depends on: the transcript tables, how
words are compared, the verdict, stale or missing results, the planned steps, the trimming of the speech,
and a round trip through the speech engine and the recogniser that must fail for a clip saying the wrong
words.

Run: /usr/bin/python3 tools/assets/voicecheck_test.py   (needs festival, sox, lame and pocketsphinx)
"""
import contextlib
import io
import json
import math
import os
import struct
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import audio  # noqa: E402
import common  # noqa: E402
import hear  # noqa: E402
import plan  # noqa: E402
import transcripts  # noqa: E402
import voice  # noqa: E402
import voicecheck as vc  # noqa: E402

SAME = vc.Pronunciations().same


class Tables(unittest.TestCase):
    def test_rows_take_an_optional_spoken_text(self):
        rows, faults = transcripts.parse("# comment\n\na/one\tPick one!\nb/two\tAwesome!\tAwe-some!\n", "t.tsv")
        self.assertEqual(faults, [])
        self.assertEqual((rows["a/one"].words, rows["a/one"].spoken, rows["a/one"].respelled),
                         ("Pick one!", "Pick one!", False))
        self.assertEqual((rows["b/two"].words, rows["b/two"].spoken, rows["b/two"].respelled),
                         ("Awesome!", "Awe-some!", True))

    def test_faults_name_the_table_and_line(self):
        text = "a/one\tOne.\nlonely\nb/two\tTwo.\t\na/one\tAgain.\nc\t\nd\t1\t2\t3\n"
        rows, faults = transcripts.parse(text, "t.tsv")
        self.assertEqual(sorted(rows), ["a/one"])
        self.assertEqual(len(faults), 5)
        for line, words in ((2, "found 1 column"), (3, "spoken column of 'b/two' is empty"),
                            (4, "already has a row at line 1"), (5, "needs a clip and its words"),
                            (6, "found 4 columns")):
            self.assertTrue(any(f.startswith("t.tsv:%d: " % line) and words in f for f in faults), (line, faults))


class Words(unittest.TestCase):
    def test_words_as_a_listener_hears_them(self):
        cases = [
            ("Correct, good job!", ["correct", "good", "job"]),
            ("You\u2019re right!", ["you're", "right"]),
            ("Twenty-seven.", ["twenty", "seven"]),
            ("'Quoted' words", ["quoted", "words"]),
            ("7 and 80", ["seven", "and", "eighty"]),
            ("42", ["forty", "two"]),
            ("115", ["one", "hundred", "fifteen"]),
            ("2000", ["two", "thousand"]),
            ("...", []),
            ("Double-u.", ["w"]),
        ]
        for text, words in cases:
            with self.subTest(text=text):
                self.assertEqual(vc.words_of(text), words)

    def test_words_that_sound_alike_match(self):
        for a, b, same in [("four", "for", True), ("two", "to", True), ("bee", "b", True), ("ay", "a", True),
                           ("right", "write", True), ("pick", "take", False), ("play", "playing", False),
                           ("aitch", "h", True), ("ef", "f", True), ("ef", "s", False), ("you", "u", True),
                           ("zzxq", "zzxq", True), ("zzxq", "zzxr", False)]:
            with self.subTest(a=a, b=b):
                self.assertEqual(SAME(a, b), same)

    def test_mistakes_are_the_fewest_edits(self):
        cases = [
            ("good job", "good job", []),
            ("play games to get stickers", "playing games to get stickers", [("play", "playing")]),
            ("you can pick a new sticker", "you can pick new sticker", [("a", None)]),
            ("way to go", "way to go now", [(None, "now")]),
            ("five plus four", "five plus for", []),
            ("pick a new sticker", "they can use to occur", None),  # every word wrong and one more heard
            ("good job", "", [("good", None), ("job", None)]),
        ]
        for said, heard, wrong in cases:
            with self.subTest(said=said, heard=heard):
                found = vc.mistakes(vc.align(said.split(), heard.split(), SAME), SAME)
                if wrong is None:
                    self.assertEqual(len(found), 5)
                else:
                    self.assertEqual(found, wrong)

    def test_description_shows_each_kind_of_mistake(self):
        self.assertEqual(vc.describe([("pick", "take"), ("a", None), (None, "now")]), "pick->take -a +now")


def clip(words, heard, fault=None):
    return vc.Clip("t/" + words, transcripts.Row("t/" + words, words, "", 1), heard, 2.0, fault).judge(SAME)


class Verdict(unittest.TestCase):
    def test_the_rate_is_over_the_words_of_the_clips_that_count(self):
        v = vc.Verdict([clip("one two three four", "one two three for"),      # homophone: no mistake
                        clip("five six seven eight nine ten", "five six seven eight nine tan"),
                        clip("Awesome!", "s m"),                             # a single word: not counted
                        clip("E, A.", "he a")])                              # letters: not counted
        self.assertEqual((v.words, v.wrong), (10, 1))
        self.assertAlmostEqual(v.rate, 0.1)
        self.assertEqual(len(v.others), 2)
        self.assertTrue(v.passed)

    def test_limits(self):
        twenty = "the cat sat on the mat with a big red hat and ran to the park for fun all day"
        good = [clip(twenty, twenty)]
        cases = [
            # (clips, passes): 3 wrong of 20 words is the limit itself; 4 of 20 passes it
            ([clip("one two three four five six seven eight nine ten", "one two three four five six seven x y z"),
              clip("alpha beta gamma delta epsilon zeta eta theta iota kappa",
                   "alpha beta gamma delta epsilon zeta eta theta iota kappa")], True),
            ([clip("one two three four five six seven eight nine ten", "one two three four five six x x y z"),
              clip("alpha beta gamma delta epsilon zeta eta theta iota kappa",
                   "alpha beta gamma delta epsilon zeta eta theta iota kappa")], False),
            # one clip far off fails the check though the rate over all is low
            (good * 3 + [clip("pick a new sticker", "they can use to occur")], False),
            (good * 3 + [clip("pick a new sticker", "pick a new")], True),
            # a clip that could not be judged fails it
            (good + [clip("good job", None, "not heard yet")], False),
        ]
        for clips, passes in cases:
            with self.subTest(clips=[c.clip for c in clips]):
                self.assertEqual(vc.Verdict(clips).passed, passes)

    def test_the_report_lists_the_worst_first_with_what_was_heard(self):
        v = vc.Verdict([clip("good job", "good job"), clip("pick a new sticker", "take a new sticker"),
                        clip("Nice!", "mice")])
        text = vc.report(v)
        self.assertIn("\n  FAIL\n", text)
        first, second = text.index("t/pick a new sticker"), text.index("t/good job")
        self.assertLess(first, second)
        self.assertIn("heard: take a new sticker", text)
        self.assertIn("wrong: pick->take", text)
        self.assertGreater(text.index("t/Nice!"), text.index("Letters and single words"))


def fixture(root):
    """assets/, res/ and work/ folders under root: three clips of one table, built but not heard."""
    assets, res, work = (os.path.join(root, d) for d in ("assets", "res", "work"))
    for path, text in [("manifest/voices.tsv", "voices/t/a.mp3\tvoice\tvoices/t.tsv\t-\n"
                                               "voices/t/b.mp3\tvoice\tvoices/t.tsv\t-\n"
                                               "voices/t/c.mp3\tvoice\tvoices/t.tsv\t-\n"),
                       ("voices/t.tsv", "t/a\tGood job!\nt/b\tTry again!\nt/c\tWell done!\n")]:
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        with open(os.path.join(assets, path), "w", encoding="utf-8") as f:
            f.write(text)
    for name in "abc":
        common.write_bytes(os.path.join(res, "voices/t/%s.mp3" % name), b"clip " + name.encode())
    return assets, res, work


class Results(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.TemporaryDirectory()
        self.assets, self.res, self.work = fixture(self.root.name)

    def tearDown(self):
        self.root.cleanup()

    def check(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = vc.main(["--assets", self.assets, "--res", self.res, "--work", self.work])
        self.printed = out.getvalue()
        return status

    def heard(self, name, words, sha1=None):
        record = {"heard": words, "seconds": 1.0,
                  "sha1": sha1 or hear.digest(os.path.join(self.res, "voices/t/%s.mp3" % name))}
        common.write_bytes(hear.heard_path(self.work, "t/" + name), json.dumps(record).encode())

    def test_a_clip_not_heard_or_heard_before_it_changed_cannot_be_judged(self):
        self.heard("a", "good job")
        self.heard("b", "try again", sha1="0" * 40)
        clips, faults = vc.collect(self.assets, self.res, self.work)
        self.assertEqual(faults, [])
        by = {c.clip: c for c in clips}
        self.assertIsNone(by["t/a"].fault)
        self.assertIn("heard before the clip last changed", by["t/b"].fault)
        self.assertIn("not heard yet", by["t/c"].fault)
        self.assertEqual(self.check(), 1)

    def test_the_check_passes_on_clips_heard_right_and_fails_on_one_heard_wrong(self):
        self.heard("a", "good job")
        self.heard("b", "try again")
        self.heard("c", "well done")
        self.assertEqual(self.check(), 0)
        self.heard("c", "whale bun")
        self.assertEqual(self.check(), 1)
        self.assertIn("wrong: well->whale done->bun", self.printed)


class Plan(unittest.TestCase):
    def test_each_clip_is_heard_after_it_is_made_and_depends_on_its_own_row(self):
        with tempfile.TemporaryDirectory() as root:
            ctx = type("Ctx", (), {})()
            ctx.assets, ctx.res, ctx.work = fixture(root)
            ctx.tools, ctx.python = os.path.dirname(os.path.abspath(__file__)), sys.executable
            out = os.path.join(root, "plan.cmake")
            self.assertEqual(plan.plan(ctx, out), [])
            with open(out, encoding="utf-8") as f:
                text = f.read()
            self.assertIn(plan.cm(hear.heard_path(ctx.work, "t/a")), text)
            self.assertIn("hear voices/t/a.mp3", text)
            row_a, row_b = (os.path.join(ctx.work, "rows", "t", n + ".txt") for n in "ab")
            with open(row_a, encoding="utf-8") as f:
                self.assertEqual(f.read(), "Good job!\tGood job!\n")
            # a changed row rewrites its own row file only
            for path in (row_a, row_b):
                os.utime(path, (1, 1))
            with open(os.path.join(ctx.assets, "voices/t.tsv"), "w", encoding="utf-8") as f:
                f.write("t/a\tGood job!\nt/b\tTry again!\tTry a-gain!\nt/c\tWell done!\n")
            self.assertEqual(plan.plan(ctx, out), [])
            self.assertEqual(os.path.getmtime(row_a), 1)
            self.assertNotEqual(os.path.getmtime(row_b), 1)
            # a malformed row stops the plan with its table and line
            with open(os.path.join(ctx.assets, "voices/t.tsv"), "a", encoding="utf-8") as f:
                f.write("t/d\n")
            faults = plan.plan(ctx, out)
            self.assertTrue(any(f.startswith("assets/voices/t.tsv:4: ") for f in faults), faults)


def write_wav(path, rate, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s))))) for s in samples))


RATE = 8000
LOUD = 20000
QUIET = LOUD * 10 ** (-42 / 20)  # a "p" burst or an "f": 42 dB under the vowel, and under -45 dBFS


def tone(seconds, amplitude, freq):
    return [amplitude * math.sin(2 * math.pi * freq * k / RATE) for k in range(int(seconds * RATE))]


def speech_like():
    """0.3 s of silence, a quiet 40 ms burst, a loud 0.3 s vowel, a quiet 60 ms hiss, 0.3 s of silence."""
    return [0.0] * int(0.3 * RATE) + tone(0.04, QUIET, 3000) + tone(0.3, LOUD, 220) + tone(0.06, QUIET, 3500) + \
        [0.0] * int(0.3 * RATE)


class Trim(unittest.TestCase):
    def test_the_quiet_first_and_last_sounds_of_speech_stay(self):
        samples = speech_like()
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "s.wav")
            write_wav(path, RATE, samples)
            start, end = audio.speech_bounds(path, 50.0, 0.0)
            self.assertAlmostEqual(start, 0.3, delta=0.006)
            self.assertAlmostEqual(end, 0.7, delta=0.006)
            start, end = audio.speech_bounds(path, 50.0, 0.5)  # the margin stops at the ends of the file
            self.assertEqual((start, end), (0.0, len(samples) / RATE))
            write_wav(path, RATE, [0.0] * 800)
            with self.assertRaises(common.RecipeError):
                audio.speech_bounds(path, 50.0, 0.03)

    def test_a_finished_clip_keeps_them(self):
        def speak(text, tmp):
            path = os.path.join(tmp, "speech.wav")
            write_wav(path, RATE, speech_like())
            return path, "fixture"

        real = voice.speak
        voice.speak = speak
        try:
            with tempfile.TemporaryDirectory() as tmp:
                mp3 = os.path.join(tmp, "clip.mp3")
                voice.synthesise("words", mp3, tmp)
                length = audio.stat(mp3)["length"]
                # what the MP3 encoder and decoder add to a second of sound
                second = os.path.join(tmp, "second.wav")
                audio.sox(["-n", "-r", "22050", "-c", "1", "-b", "16", second, "synth", "1", "sine", "440",
                           "gain", "-10"])
                audio.encode_mp3(second, os.path.join(tmp, "second.mp3"), 1, 22.05, 4)
                padding = audio.stat(os.path.join(tmp, "second.mp3"))["length"] - 1.0
        finally:
            voice.speak = real
        sound = 0.04 + 0.3 + 0.06 + 2 * voice.TRIM_MARGIN
        self.assertAlmostEqual(length - padding, sound / voice.TEMPO + voice.LEAD_IN + voice.TAIL, delta=0.02)


class RoundTrip(unittest.TestCase):
    def test_the_recogniser_hears_a_clip_and_the_check_fails_one_saying_other_words(self):
        with tempfile.TemporaryDirectory() as tmp:
            mp3 = os.path.join(tmp, "clip.mp3")
            voice.synthesise("Keep trying!", mp3, tmp)
            heard, seconds = hear.hear(mp3, tmp)
        self.assertEqual(vc.words_of(heard), ["keep", "trying"])
        self.assertGreater(seconds, 0.5)
        right = vc.Clip("t/keep", transcripts.Row("t/keep", "Keep trying!", "", 1), heard, seconds).judge(SAME)
        wrong = vc.Clip("t/well", transcripts.Row("t/well", "Well done!", "", 1), heard, seconds).judge(SAME)
        self.assertTrue(vc.Verdict([right]).passed)
        self.assertFalse(vc.Verdict([wrong]).passed)


if __name__ == "__main__":
    unittest.main()
