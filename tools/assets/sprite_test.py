#!/usr/bin/env python3
"""Tests of the sprite recipe: the source format, the sheet layout, a sheet built end to end, the drawing
helpers that the motion depends on, and the sprites of assets/sprites themselves.

Run: /usr/bin/python3 tools/assets/sprite_test.py   (needs rsvg-convert, Pillow and the npm icon set)
"""
import glob
import json
import math
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import picture  # noqa: E402
import sprite  # noqa: E402
import sprite_parts as parts  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
NO_ICONS = "/nonexistent"  # frame_text only opens the icon set when a template holds an icon: image


def frames_of(text, assets=NO_ICONS):
    source = sprite.parse(text)
    pieces = sprite.split_template(source.template, source.template_line)
    return [sprite.frame_text(source, pieces, k, assets) for k in range(source.frames)]


class SourceFormat(unittest.TestCase):
    def test_header_gives_frames_time_and_values_worked_out_per_frame(self):
        text = ("# a comment\n\nframes 4\ntime 600\nlet x = 10 * i\nlet y = x + 1\n"
                '<svg viewBox="0 0 10 10"><rect x="{x}" y="{y}" width="{n}" height="{t}"/>{{ }}</svg>\n')
        source = sprite.parse(text)
        self.assertEqual((source.frames, source.time, source.template_line), (4, 600, 7))
        frames = frames_of(text)
        self.assertEqual(len(frames), 4)
        self.assertIn('<rect x="20" y="21" width="4" height="0.5"/>{ }', frames[2])
        self.assertIn('<rect x="30" y="31" width="4" height="0.75"/>', frames[3])

    def test_values_are_written_as_svg_numbers_and_point_lists(self):
        frame = frames_of('frames 1\ntime 1\n<svg><path d="M{(1, 2.5)} L{-0.00001} {1/3}"/></svg>')[0]
        self.assertIn('d="M1 2.5 L0 0.333"', frame)

    def test_faults_name_their_line(self):
        cases = [
            ("frames 2\n<svg/>", "both frames and time"),
            ("frames 0\ntime 5\n<svg/>", "line 1: frames takes a whole number above 0"),
            ("frames 2\ntime 5\nspeed 3\n<svg/>", "line 3: 'speed 3' is not a header statement"),
            ("frames 2\ntime 5\nlet a = (1 +\n<svg/>", "line 3"),
            ("frames 2\ntime 5\n", "no SVG template"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(common.RecipeError) as e:
                    sprite.parse(text)
                self.assertIn(message, str(e.exception))

    def test_template_faults_name_their_line(self):
        cases = [
            ("frames 2\ntime 5\n<svg>\n<g>\n{1 / i}</g></svg>", "line 5: ZeroDivisionError"),
            ("frames 2\ntime 5\n<svg>\n{undefined_name}</svg>", "line 4: NameError"),
            ("frames 2\ntime 5\n<svg>\n\n{1 + 2</svg>", "line 5: { without its closing }"),
            ("frames 2\ntime 5\n<svg> a } b</svg>", "line 3: a lone }"),
            ("frames 2\ntime 5\n<svg>{i > 0}</svg>", "not a number or SVG text"),
            ("frames 2\ntime 5\nlet z = 1 / (i - 1)\n<svg/>", "line 3: ZeroDivisionError"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(common.RecipeError) as e:
                    frames_of(text)
                self.assertIn(message, str(e.exception))

    def test_expressions_may_hold_brackets_and_strings_with_braces(self):
        frame = frames_of('frames 1\ntime 1\n<svg>{dict(a="}{")["a"] + str([1, 2][1])}</svg>')[0]
        self.assertIn("<svg>}{2</svg>", frame)

    def test_expressions_see_no_file_access(self):
        with self.assertRaises(common.RecipeError) as e:
            frames_of('frames 1\ntime 1\n<svg>{open("/etc/passwd").read()}</svg>')
        self.assertIn("NameError", str(e.exception))


class Layout(unittest.TestCase):
    def test_frames_fill_rows_left_to_right_within_the_sheet_limit(self):
        for fw, fh in ((280, 280), (880, 880), (1040, 960), (240, 240)):
            for count in range(1, 14):
                with self.subTest(fw=fw, count=count):
                    rects, (w, h) = sprite.layout(count, fw, fh)
                    self.assertEqual(len(rects), count)
                    self.assertLessEqual(w, sprite.MAX_SHEET)
                    self.assertEqual(rects[0][:2], (0, 0))
                    for a, b in zip(rects, rects[1:]):
                        # reading order, never overlapping, GAP pixels apart
                        if a[1] == b[1]:
                            self.assertEqual(b[0], a[0] + fw + sprite.GAP)
                        else:
                            self.assertEqual(b[0], 0)
                            self.assertEqual(b[1], a[1] + fh + sprite.GAP)
                    for x, y, rw, rh in rects:
                        self.assertLessEqual(x + rw, w)
                        self.assertLessEqual(y + rh, h)
                    cols = len([r for r in rects if r[1] == 0])
                    rows = (count + cols - 1) // cols
                    self.assertEqual(h, rows * fh + (rows - 1) * sprite.GAP)
                    # no row is needlessly short: the last one lacks fewer frames than there are rows
                    self.assertLess(cols * rows - count, rows)


class Ctx(common.Context):
    """A recipe's context without a command line."""

    def __init__(self, assets, res, work, source, size, output="sprites/box/sprites.png"):
        self.assets, self.res, self.work = assets, res, work
        self.where, self.output, self.source, self.size = "test", output, source, size

    def temp_dir(self):
        return tempfile.TemporaryDirectory(dir=self.work)


# Three frames of 40 by 20 units: a red square steps right 10 units a frame, and a blue bar is clipped by a
# clip path whose rectangle also moves, so that a frame using another frame's clip shows the wrong bar.
BOX = """frames 3
time 450
let x = 4 + 10 * i
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
  <defs><clipPath id="win"><rect x="{x}" y="14" width="6" height="6"/></clipPath></defs>
  <rect x="{x}" y="2" width="6" height="6" fill="#FF0000"/>
  <rect x="0" y="14" width="40" height="6" fill="#0000FF" clip-path="url(#win)"/>
</svg>
"""


class Sheet(unittest.TestCase):
    def build(self, text, size="40x20", output="sprites/box/sprites.png"):
        root = tempfile.mkdtemp()
        assets, res, work = (os.path.join(root, d) for d in ("assets", "res", "work"))
        for d in (os.path.join(assets, "sprites"), res, work):
            os.makedirs(d)
        with open(os.path.join(assets, "sprites", "box.sprite"), "w") as f:
            f.write(text)
        ctx = Ctx(assets, res, work, "sprites/box.sprite", size, output)
        sprite.build(ctx)
        return res

    def test_sheet_holds_each_frame_in_its_rectangle(self):
        from PIL import Image
        res = self.build(BOX)
        with open(os.path.join(res, "sprites", "box", "sprites.json")) as f:
            desc = json.load(f)
        self.assertEqual(desc["scale"], 2)
        self.assertEqual(desc["sequences"], [{"name": "do", "start": 1, "count": 3, "time": 450, "loopCount": 0}])
        self.assertEqual(len(desc["frames"]), 3)
        with Image.open(os.path.join(res, "sprites", "box", "sprites.png")) as im:
            im = im.convert("RGBA")
            self.assertEqual(im.size, (3 * 80 + 2 * sprite.GAP, 40))
            for k, fr in enumerate(desc["frames"]):
                self.assertEqual((fr["w"], fr["h"]), (80, 40))
                x0, y0 = fr["x"], fr["y"]
                sx = 2 * (4 + 10 * k) + 6  # the middle of the square, at 2 pixels a unit
                self.assertEqual(im.getpixel((x0 + sx, y0 + 10)), (255, 0, 0, 255))
                self.assertEqual(im.getpixel((x0 + sx, y0 + 34))[2:], (255, 255))  # its own clip window
                for other in range(3):
                    if other != k:
                        ox = 2 * (4 + 10 * other) + 6
                        self.assertEqual(im.getpixel((x0 + ox, y0 + 10))[3], 0)
                        self.assertEqual(im.getpixel((x0 + ox, y0 + 34))[3], 0)

    def test_faults_of_the_line_or_the_source_are_refused(self):
        cases = [
            (BOX, "-", "sprites/box/sprites.png", "one frame's size"),
            (BOX, "40x20", "sprites/box.png", "sprites/<name>/sprites.png"),
            (BOX.replace("<defs>", '<image href="pic.png" width="1" height="1"/><defs>'), "40x20",
             "sprites/box/sprites.png", "refers to the file 'pic.png'"),
            (BOX, "4000x2000", "sprites/box/sprites.png", "more than 4096 on a side"),
        ]
        for text, size, output, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(common.RecipeError) as e:
                    self.build(text, size, output)
                self.assertIn(message, str(e.exception))


class Helpers(unittest.TestCase):
    def test_gait_loops_plants_the_foot_and_lifts_it(self):
        for duty in (0.35, 0.5, 0.75):
            for u in (0.0, 0.1, 0.37, 0.8):
                a, b = parts.gait(u, 20, 50, duty), parts.gait(u + 1, 20, 50, duty)
                self.assertAlmostEqual(a[0], b[0])
                self.assertAlmostEqual(a[1], b[1])
            self.assertEqual(parts.gait(0, 20, 50, duty), (20, 0.0))            # down, reaching forward
            self.assertAlmostEqual(parts.gait(duty * 0.999, 20, 50, duty)[0], -20, delta=0.1)
            thigh, knee = parts.gait(duty + (1 - duty) / 2, 20, 50, duty)        # mid-swing: folded
            self.assertAlmostEqual(knee, -50)
            self.assertAlmostEqual(thigh, 0, delta=1e-9)

    def test_reach_puts_the_end_of_the_limb_on_the_target(self):
        for target in ((3, 20), (-6, 14), (8, 8), (0, 25.9)):
            for bend in (-1, 1):
                upper, lower = parts.reach(0, 0, target[0], target[1], 13, 13, bend)
                kx, ky = parts.toward(0, 0, upper, 13)
                ex, ey = parts.toward(kx, ky, upper + lower, 13)
                self.assertAlmostEqual(ex, target[0], places=6)
                self.assertAlmostEqual(ey, target[1], places=6)
                self.assertTrue(lower <= 0 if bend < 0 else lower >= 0)

    def test_limb_angles_swing_forward_to_minus_x(self):
        x, y = parts.toward(0, 0, 30, 10)
        self.assertLess(x, 0)
        self.assertAlmostEqual(y, 10 * math.cos(math.radians(30)))

    def test_keys_pass_through_each_value_and_close_the_loop(self):
        self.assertEqual(parts.keys(0, 3, 7, 11), 3)
        self.assertAlmostEqual(parts.keys(1 / 3, 3, 7, 11), 7)
        self.assertAlmostEqual(parts.keys(2 / 3, 3, 7, 11), 11)
        self.assertAlmostEqual(parts.keys(0.999999, 3, 7, 11), 3, places=4)
        self.assertEqual(parts.pick(5, "a", "b"), "b")
        self.assertAlmostEqual(parts.jitter(0.3, 2), parts.jitter(1.3, 2))

    def test_icon_colours_and_parts(self):
        icon = parts.namespace(ASSETS)["icon"]
        plain = icon("cat", 0, 0, 32, 32, drop=[])
        self.assertIn('href="icon:fluent-emoji-flat:cat"', plain)
        recoloured = icon("cat", 0, 0, 32, 32, colors={"#F3AD61": "#123456"})
        self.assertIn('fill="#123456"', recoloured)
        self.assertNotIn("#f3ad61", recoloured.lower())
        fewer = icon("cat", 0, 0, 32, 32, drop=[0, 2])
        full = icon("cat", 0, 0, 32, 32, colors={"#212121": "#212121"})
        self.assertEqual(full.count("<path"), fewer.count("<path") + 2)
        with self.assertRaises(common.RecipeError):
            icon("cat", 0, 0, 32, 32, colors={"#ABCDEF": "#000000"})
        with self.assertRaises(common.RecipeError):
            icon("cat", 0, 0, 32, 32, drop=[40])


class TheSprites(unittest.TestCase):
    """The sprites of assets/sprites: each is listed, drawn at its listed shape, and moves in every frame."""

    @classmethod
    def setUpClass(cls):
        cls.lines = {}
        with open(os.path.join(ASSETS, "manifest", "sprites.tsv"), encoding="utf-8") as f:
            for raw in f:
                cols = raw.rstrip("\n").split("\t")
                if len(cols) == 4 and cols[1] == "sprite":
                    cls.lines[cols[2]] = cols[3]

    def test_every_source_is_listed(self):
        for path in sorted(glob.glob(os.path.join(ASSETS, "sprites", "*.sprite"))):
            self.assertIn("sprites/" + os.path.basename(path), self.lines)

    def test_frames_have_the_shape_of_their_size_and_all_differ(self):
        for source, size in sorted(self.lines.items()):
            with self.subTest(source=source):
                with open(os.path.join(ASSETS, source), encoding="utf-8") as f:
                    text = f.read()
                w, h = common.parse_size(size)
                ratio = picture.root_ratio(sprite.parse(text).template)
                self.assertIsNotNone(ratio)
                self.assertLess(abs(ratio / (w / h) - 1), 0.01)
                frames = frames_of(text, ASSETS)
                self.assertGreater(len(frames), 1)
                # consecutive frames differ, and so do the last and the first, where the loop closes
                for k in range(len(frames)):
                    self.assertTrue(frames[k] != frames[(k + 1) % len(frames)],
                                    "frames %d and %d are the same" % (k + 1, (k + 1) % len(frames) + 1))


if __name__ == "__main__":
    unittest.main()
