#!/usr/bin/python3
"""Writes the SVG drawings of Life Science made here: the life-cycle ring, the plant and the
flower with their leader lines, and the stage pictures that the sticker set does not already
hold (the others, butterfly_4, chicken_2 to _4, dog_2, dog_4, horse_3, horse_4 and turtle_4, are
SVGs of their own). Run again after a change (/usr/bin/python3 assets/images/life/draw.py) and
commit the SVGs.

The program lines these up with fixed offsets (life.h):
- cycle.svg (620 by 620): the four stage points lie 201.5 from the centre, top, right, bottom and
  left; the ring's arrows run clockwise between them.
- plant.svg (285 by 608.19) and flower.svg (420 by 564.9): the goal of each part is centred at
  the picture's centre plus (dx, dy) of kPlantParts / kFlowerParts and is 210 by 62; each part's
  leader line runs from the part to the goal's edge nearest the picture (or to the picture's edge
  where the goal lies beyond it)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgdraw import *  # noqa: E402,F401,F403

LEAF = "#5DB36A"
LEAF_DARK = "#3C8A4C"
SOIL = "#8A5A36"
SOIL_DARK = "#6B4428"
PINK = "#F78FC7"
PINK_DARK = "#D45A9C"


def leader(x1, y1, x2, y2):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{NAVY}" '
            f'stroke-width="8" stroke-linecap="round"/>'
            f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{WHITE}" '
            f'stroke-width="3.5" stroke-linecap="round"/>'
            f'<circle cx="{f(x1)}" cy="{f(y1)}" r="6" fill="{WHITE}" stroke="{NAVY}" stroke-width="3"/>')


def goal_edge(w, h, dx, dy):
    """The end of a leader line: the goal's edge nearest the picture's middle, kept inside."""
    cx, cy = w / 2 + dx, h / 2 + dy
    x = cx - 105 if dx > 0 else cx + 105
    return min(max(x, 3), w - 3), min(max(cy, 3), h - 3)


# ---- The ring ----------------------------------------------------------------------------------

def cycle():
    S, c, r = 620, 310, 201.5
    b = [f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{WHITE}" stroke-width="26" '
         f'opacity="0.25"/>']
    for i in range(4):  # an arrow from point i to point i + 1, clockwise
        a0, a1 = -90 + 90 * i + 24, -90 + 90 * (i + 1) - 30
        p0 = (c + r * math.cos(math.radians(a0)), c + r * math.sin(math.radians(a0)))
        p1 = (c + r * math.cos(math.radians(a1)), c + r * math.sin(math.radians(a1)))
        b.append(f'<path d="M{f(p0[0])},{f(p0[1])} A{r},{r} 0 0 1 {f(p1[0])},{f(p1[1])}" '
                 f'fill="none" stroke="{YELLOW_DARK}" stroke-width="20" stroke-linecap="round"/>'
                 f'<path d="M{f(p0[0])},{f(p0[1])} A{r},{r} 0 0 1 {f(p1[0])},{f(p1[1])}" '
                 f'fill="none" stroke="{YELLOW}" stroke-width="12" stroke-linecap="round"/>')
        # The head, pointing along the ring at a1.
        t = math.radians(a1)
        tx, ty = -math.sin(t), math.cos(t)  # clockwise tangent
        nx, ny = math.cos(t), math.sin(t)
        hx, hy = p1[0] + tx * 26, p1[1] + ty * 26
        b.append(f'<path d="M{f(hx)},{f(hy)} L{f(p1[0] + nx * 24)},{f(p1[1] + ny * 24)} '
                 f'L{f(p1[0] - nx * 24)},{f(p1[1] - ny * 24)} Z" fill="{YELLOW}" '
                 f'stroke="{YELLOW_DARK}" stroke-width="4" stroke-linejoin="round"/>')
    for i in range(4):  # where the pictures go
        a = math.radians(-90 + 90 * i)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        b.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="96" fill="{WHITE}" opacity="0.22" '
                 f'stroke="{WHITE}" stroke-width="4" stroke-dasharray="14 10"/>')
    b.append(f'<image href="icon:fluent-emoji-flat:seedling" x="{c - 50}" y="{c - 50}" '
             f'width="100" height="100" opacity="0.9"/>')
    write(HERE, "cycle.svg", S, S, "".join(b))


# ---- The plant ---------------------------------------------------------------------------------

PLANT = [("Bud", -197.25, -284), ("Flower", 184.75, -222.75), ("Fruit", -244.25, -101.5),
         ("Leaf", 175, -61.5), ("Stem", -197.75, 62.25), ("Seed", 221, 121), ("Root", -245, 211)]


def leaf_shape(x, y, length, angle, fill=LEAF, dark=LEAF_DARK):
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({f(angle)})">'
            f'<path d="M0,0 C{f(length * 0.3)},{f(-length * 0.32)} {f(length * 0.75)},'
            f'{f(-length * 0.3)} {f(length)},0 C{f(length * 0.75)},{f(length * 0.3)} '
            f'{f(length * 0.3)},{f(length * 0.32)} 0,0 Z" fill="{fill}" stroke="{dark}" '
            f'stroke-width="3"/><path d="M4,0 H{f(length * 0.9)}" stroke="{dark}" stroke-width="2.5"/>'
            f'</g>')


def plant():
    W, H = 285, 608.19
    ground = 455
    b = [f'<rect x="0" y="{ground}" width="{W}" height="{f(H - ground)}" rx="18" fill="{SOIL}"/>'
         f'<rect x="0" y="{ground}" width="{W}" height="14" rx="7" fill="{SOIL_DARK}"/>']
    # Roots.
    for d in ("M142,458 C140,500 120,530 96,560", "M142,458 C146,510 170,540 188,580",
              "M142,470 C110,490 70,500 40,520", "M142,480 C180,500 220,505 250,530",
              "M120,528 C100,540 80,560 70,590", "M142,500 C140,540 142,570 138,600"):
        b.append(f'<path d="{d}" fill="none" stroke="#F2E3C6" stroke-width="7" stroke-linecap="round"/>')
    # Stem and branches.
    b.append(f'<path d="M142,460 C136,360 150,260 142,150 C138,110 140,80 142,60" fill="none" '
             f'stroke="{LEAF_DARK}" stroke-width="14" stroke-linecap="round"/>'
             f'<path d="M142,460 C136,360 150,260 142,150 C138,110 140,80 142,60" fill="none" '
             f'stroke="{LEAF}" stroke-width="8" stroke-linecap="round"/>')
    for d in ("M142,150 C120,120 100,80 90,50", "M142,170 C170,140 185,120 190,100",
              "M144,240 C110,230 90,220 70,205", "M142,300 C160,290 180,270 196,255"):
        b.append(f'<path d="{d}" fill="none" stroke="{LEAF_DARK}" stroke-width="8" stroke-linecap="round"/>')
    # Leaves.
    b.append(leaf_shape(150, 250, 95, -28))
    b.append(leaf_shape(140, 330, 80, 200))
    b.append(leaf_shape(146, 380, 70, -20))
    # Bud, flower, fruit, seed.
    b.append(f'<ellipse cx="88" cy="40" rx="14" ry="22" fill="{PINK}" stroke="{PINK_DARK}" stroke-width="3"/>'
             f'<path d="M76,50 Q88,70 100,50" fill="{LEAF}" stroke="{LEAF_DARK}" stroke-width="3"/>')
    for i in range(6):
        a = math.radians(60 * i)
        b.append(f'<ellipse cx="{f(192 + 22 * math.cos(a))}" cy="{f(92 + 22 * math.sin(a))}" rx="16" '
                 f'ry="11" fill="{PINK}" stroke="{PINK_DARK}" stroke-width="2.5" '
                 f'transform="rotate({60 * i} {f(192 + 22 * math.cos(a))} {f(92 + 22 * math.sin(a))})"/>')
    b.append(f'<circle cx="192" cy="92" r="11" fill="{YELLOW}" stroke="{YELLOW_DARK}" stroke-width="3"/>')
    b.append(f'<circle cx="62" cy="214" r="22" fill="{CORAL}" stroke="{CORAL_DARK}" stroke-width="3"/>'
             f'<ellipse cx="55" cy="206" rx="6" ry="4" fill="{WHITE}" opacity="0.6"/>'
             f'<path d="M60,192 l6,-6 l4,6 z" fill="{LEAF}"/>')
    b.append(f'<ellipse cx="228" cy="443" rx="14" ry="9" fill="#C98A4B" stroke="{SOIL_DARK}" stroke-width="3" '
             f'transform="rotate(-20 228 443)"/><path d="M222,440 q6,-8 12,2" fill="none" stroke="{SOIL_DARK}" '
             f'stroke-width="2"/>')
    # Leader lines, each from its part to its goal.
    starts = {"Bud": (80, 34), "Flower": (206, 88), "Fruit": (50, 214), "Leaf": (212, 232),
              "Stem": (140, 366), "Seed": (234, 440), "Root": (60, 512)}
    for name, dx, dy in PLANT:
        x2, y2 = goal_edge(W, H, dx, dy)
        b.append(leader(*starts[name], x2, y2))
    write(HERE, "plant.svg", W, H, "".join(b))


# ---- The flower --------------------------------------------------------------------------------

FLOWER = [("Style", 214, -262.75), ("Pistil", 301, -174), ("Anther", 316.75, -102.75),
          ("Filament", 280.5, -31.5), ("Ovary", 308.75, 46), ("Receptacle", 165.75, 199.75),
          ("Pedicel", -167, 208.5), ("Sepal", -224, 121), ("Ovule", -276.25, 36),
          ("Stamen", -312.5, -56.5), ("Petal", -317.75, -130.25), ("Pollen Tube", -253, -212.75),
          ("Stigma", -152.75, -311.5)]


def flower():
    W, H = 420, 564.9
    b = []
    # Pedicel (the stalk) and the receptacle on top of it.
    b.append(f'<path d="M210,566 C206,520 214,490 210,460" fill="none" stroke="{LEAF_DARK}" '
             f'stroke-width="26" stroke-linecap="round"/><path d="M210,566 C206,520 214,490 210,460" '
             f'fill="none" stroke="{LEAF}" stroke-width="16" stroke-linecap="round"/>')
    # Petals (cut through: one on each side) behind everything.
    b.append(f'<path d="M196,430 C150,420 60,330 40,150 C110,170 180,270 206,420 Z" fill="{PINK}" '
             f'stroke="{PINK_DARK}" stroke-width="4"/>'
             f'<path d="M224,430 C270,420 360,330 380,150 C310,170 240,270 214,420 Z" fill="{PINK}" '
             f'stroke="{PINK_DARK}" stroke-width="4"/>')
    # Sepals under the petals.
    b.append(f'<path d="M196,444 C160,446 120,430 100,404 C140,404 176,416 200,432 Z" fill="{LEAF}" '
             f'stroke="{LEAF_DARK}" stroke-width="3"/>'
             f'<path d="M224,444 C260,446 300,430 320,404 C280,404 244,416 220,432 Z" fill="{LEAF}" '
             f'stroke="{LEAF_DARK}" stroke-width="3"/>')
    b.append(f'<ellipse cx="210" cy="448" rx="42" ry="20" fill="{LEAF_DARK}"/>'
             f'<ellipse cx="210" cy="444" rx="38" ry="17" fill="#7CC487"/>')
    # Stamens: a filament each, an anther on top.
    for x0, x1, y1 in ((180, 90, 222), (190, 130, 190), (230, 290, 190), (240, 330, 184)):
        b.append(f'<path d="M{x0},430 Q{(x0 + x1) / 2},{y1 + 110} {x1},{y1}" fill="none" '
                 f'stroke="#F6E27A" stroke-width="6" stroke-linecap="round"/>'
                 f'<ellipse cx="{x1}" cy="{y1 - 10}" rx="12" ry="18" fill="{ORANGE}" '
                 f'stroke="{ORANGE_DARK}" stroke-width="3"/>')
    # The pistil: ovary with ovules, style, stigma.
    b.append(f'<path d="M176,424 C166,380 180,350 198,340 V84 H222 V340 C240,350 254,380 244,424 Z" '
             f'fill="#A6D86A" stroke="{LEAF_DARK}" stroke-width="4"/>')
    for x, y in ((200, 380), (220, 384), (204, 404), (222, 406)):
        b.append(f'<circle cx="{x}" cy="{y}" r="8" fill="{WHITE}" stroke="{LEAF_DARK}" stroke-width="2.5"/>')
    b.append(f'<path d="M180,86 C186,62 200,56 210,64 C220,56 234,62 240,86 Z" fill="#E4F27A" '
             f'stroke="{LEAF_DARK}" stroke-width="4"/>')
    # A grain of pollen on the stigma, its tube grown down the style to an ovule.
    b.append(f'<path d="M214,70 C214,160 208,260 214,330 C216,356 222,372 220,380" fill="none" '
             f'stroke="{ORANGE_DARK}" stroke-width="4" stroke-dasharray="2 0"/>'
             f'<circle cx="214" cy="66" r="7" fill="{YELLOW}" stroke="{ORANGE_DARK}" stroke-width="2.5"/>')
    starts = {"Style": (210, 200), "Pistil": (232, 120), "Anther": (330, 170),
              "Filament": (300, 256), "Ovary": (240, 394), "Receptacle": (236, 452),
              "Pedicel": (206, 510), "Sepal": (120, 414), "Ovule": (200, 380),
              "Stamen": (110, 240), "Petal": (70, 200), "Pollen Tube": (214, 150),
              "Stigma": (196, 68)}
    for name, dx, dy in FLOWER:
        x2, y2 = goal_edge(W, H, dx, dy)
        b.append(leader(*starts[name], x2, y2))
    write(HERE, "flower.svg", W, H, "".join(b))


# ---- Stage pictures (250 by 250) ---------------------------------------------------------------

def shadow(cx, cy, rx, ry=14):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{NAVY}" opacity="0.18"/>'


def icon(name, x, y, size, extra=""):
    return f'<image href="icon:fluent-emoji-flat:{name}" x="{x}" y="{y}" width="{size}" height="{size}"{extra}/>'


def flipped(name, x, y, size):
    return icon(name, x, y, size, f' transform="translate({2 * x + size} 0) scale(-1 1)"')


SAND = "#F2D38B"
SAND_DARK = "#D9B062"


def stages():
    basket = (f'<path d="M30,150 Q125,240 220,150 Z" fill="#C98A4B" stroke="#8A5A36" stroke-width="5"/>'
              f'<path d="M46,170 H204 M62,190 H188" stroke="#8A5A36" stroke-width="4"/>')
    pictures = {
        # A dog: newborn puppies in a basket; a young dog with its ball.
        "dog_1": shadow(125, 222, 96) + basket +
                 icon("dog-face", 48, 100, 70) + icon("dog-face", 106, 92, 74) + icon("dog-face", 166, 100, 66) +
                 icon("red-heart", 104, 20, 46),
        "dog_3": shadow(118, 214, 88) + icon("dog", 26, 34, 186) + icon("tennis", 180, 168, 54),
        # A horse: a newborn foal lying in the straw; a foal beside its mother's legs.
        "horse_1": shadow(125, 214, 100) +
                   f'<path d="M20,214 Q125,150 230,214 Z" fill="{YELLOW}" stroke="{YELLOW_DARK}" stroke-width="4"/>' +
                   icon("horse-face", 70, 80, 110) + icon("red-heart", 170, 40, 44),
        "horse_2": shadow(125, 214, 90) +
                   f'<path d="M40,214 q6,-16 10,0 q5,-20 10,0 M190,216 q6,-16 10,0" fill="none" '
                   f'stroke="{GREEN_DARK}" stroke-width="5" stroke-linecap="round"/>' +
                   icon("horse", 62, 90, 126),
        # A sea turtle: eggs in a nest in the sand; a hatchling; hatchlings heading for the sea.
        "turtle_1": f'<ellipse cx="125" cy="190" rx="112" ry="46" fill="{SAND}" stroke="{SAND_DARK}" stroke-width="4"/>'
                    f'<ellipse cx="125" cy="186" rx="76" ry="28" fill="{SAND_DARK}"/>' +
                    "".join(f'<circle cx="{x}" cy="{y}" r="20" fill="{WHITE}" stroke="{GREY}" stroke-width="3"/>'
                            for x, y in ((86, 176), (124, 170), (162, 176), (104, 192), (144, 192), (125, 156))),
        "turtle_2": f'<ellipse cx="125" cy="206" rx="110" ry="28" fill="{SAND}"/>'
                    f'<path d="M120,210 l10,-20 l10,14 l10,-18 l12,24 z" fill="{WHITE}" stroke="{GREY}" stroke-width="3"/>' +
                    icon("turtle", 40, 90, 120) +
                    f'<path d="M150,214 q20,-40 48,-6 l-10,-4 l-8,8 l-8,-8 z" fill="{WHITE}" stroke="{GREY}" stroke-width="3"/>',
        "turtle_3": f'<rect x="0" y="120" width="250" height="130" rx="20" fill="{SAND}"/>'
                    f'<path d="M150,120 C180,150 200,200 250,230 V120 Z" fill="{BLUE}"/>' +
                    icon("water-wave", 170, 120, 80) + flipped("turtle", 20, 150, 70) +
                    flipped("turtle", 80, 176, 60) + flipped("turtle", 40, 198, 50),
        # A butterfly: eggs on a leaf; a caterpillar eating a leaf; a pupa hanging from a twig.
        "butterfly_1": leaf_shape(20, 150, 220, -12) +
                       "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#FFF6C8" stroke="{YELLOW_DARK}" stroke-width="2.5"/>'
                               for x, y in ((110, 130), (130, 126), (120, 142), (140, 140), (150, 124))),
        "butterfly_2": leaf_shape(10, 170, 230, -10) + icon("bug", 60, 60, 130),
        "butterfly_3": f'<path d="M20,40 Q125,20 230,44" fill="none" stroke="#8A5A36" stroke-width="12" stroke-linecap="round"/>'
                       f'<line x1="125" y1="34" x2="125" y2="62" stroke="#6B4428" stroke-width="4"/>'
                       f'<path d="M125,60 C160,70 168,130 150,180 C140,206 130,222 125,228 C120,222 110,206 100,180 '
                       f'C82,130 90,70 125,60 Z" fill="#9CCB5A" stroke="{LEAF_DARK}" stroke-width="5"/>'
                       f'<path d="M106,110 Q125,120 144,110 M102,146 Q125,158 148,146 M110,182 Q125,192 140,182" '
                       f'fill="none" stroke="{LEAF_DARK}" stroke-width="3"/>'
                       f'<circle cx="118" cy="90" r="4" fill="{YELLOW}"/><circle cx="134" cy="92" r="4" fill="{YELLOW}"/>',
        # A hen's eggs in their nest.
        "chicken_1": shadow(125, 214, 100) + icon("nest-with-eggs", 20, 30, 210),
    }
    for name, body in pictures.items():
        write(HERE, name + ".svg", 250, 250, body)


cycle()
plant()
flower()
stages()
