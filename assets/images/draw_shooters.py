#!/usr/bin/python3
"""Writes the SVG drawings of the three shooting activities: Remainders (the meadow, the road, the
arrow, the instructions card), Synonyms and Antonyms (the laser) and Missing Vowels (the water and
its rapids, the cannon ball, smoke, the explosion, the instructions card). The SVGs are the sources
the asset pipeline rasterises; run this again after a change here
(/usr/bin/python3 assets/images/draw_shooters.py) and commit both.

Every measure is in design units, one unit one pixel of the x1 picture. The random details
(tufts, flowers, pebbles, waves) come from a fixed seed, so the drawings come out the same."""

import math
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))

NAVY = "#2E3A59"
WHITE = "#FFFFFF"
GREY = "#D5DCE6"
CREAM = "#FFF6E0"
CREAM_DARK = "#D9A441"
YELLOW = "#FFD818"
YELLOW_DARK = "#E0A800"
ORANGE = "#FF7F00"
ORANGE_DARK = "#C95F00"
CORAL = "#E24949"
CORAL_DARK = "#B52F3A"
GREEN = "#72BE7D"
GREEN_DARK = "#48925A"
BLUE = "#61C0EB"
BLUE_DARK = "#3590BD"
PINK = "#F450F2"

BG_W, BG_H = 1736, 1100.67


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def write(path, w, h, body):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
           f'viewBox="0 0 {f(w)} {f(h)}">\n{body}</svg>\n')
    with open(os.path.join(HERE, path), "w") as out:
        out.write(svg)


def text(x, y, words, size, fill=NAVY, anchor="middle", stroke=None):
    """Words in Poetsen One; with a stroke, the stroke sits behind the fill."""
    outline = ""
    if stroke:
        outline = (f' stroke="{stroke}" stroke-width="{f(size / 10)}" stroke-linejoin="round" '
                   f'paint-order="stroke"')
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="Poetsen One" font-size="{f(size)}" '
            f'fill="{fill}" text-anchor="{anchor}"{outline}>{words}</text>\n')


def card(w, h):
    """The cream card of an instructions picture: radius 24, a 6-unit darker stroke and a thin
    white inner line."""
    return (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="24" fill="{CREAM}" '
            f'stroke="{CREAM_DARK}" stroke-width="6"/>\n'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="18" fill="none" '
            f'stroke="{WHITE}" stroke-width="3" opacity="0.35"/>\n')


def embed(path, x, y, size, flip=False):
    """Another drawing of this folder inside a box of size at (x, y), optionally mirrored."""
    with open(os.path.join(HERE, path)) as src:
        svg = src.read()
    m = re.search(r'viewBox="([^"]+)"', svg)
    inner = svg[svg.index(">") + 1:svg.rindex("</svg>")]
    # Ids made unique, so that two drawings' clip paths never mix.
    prefix = re.sub(r"[^a-z0-9]", "", path) + "-"
    inner = re.sub(r'id="([^"]+)"', lambda i: f'id="{prefix}{i.group(1)}"', inner)
    inner = re.sub(r'#([A-Za-z][\w-]*)\)', lambda i: f"#{prefix}{i.group(1)})", inner)
    body = (f'<svg x="{f(x)}" y="{f(y)}" width="{f(size)}" height="{f(size)}" '
            f'viewBox="{m.group(1)}">{inner}</svg>\n')
    if flip:
        body = (f'<g transform="translate({f(2 * x + size)} 0) scale(-1 1)">{body}</g>\n')
    return body


def tuft(x, y, s, colour):
    return (f'<path d="M{f(x - 9 * s)},{f(y)} q{f(3 * s)},{f(-14 * s)} {f(5 * s)},{f(-20 * s)} '
            f'q{f(2 * s)},{f(10 * s)} {f(4 * s)},{f(12 * s)} q{f(2 * s)},{f(-12 * s)} '
            f'{f(6 * s)},{f(-22 * s)} q{f(1 * s)},{f(14 * s)} {f(3 * s)},{f(18 * s)} '
            f'q{f(3 * s)},{f(-8 * s)} {f(7 * s)},{f(-12 * s)} q{f(-2 * s)},{f(12 * s)} '
            f'{f(-2 * s)},{f(24 * s)} Z" fill="{colour}"/>\n')


def flower(x, y, colour):
    petals = "".join(
        f'<circle cx="{f(x + 7 * math.cos(a))}" cy="{f(y + 7 * math.sin(a))}" r="6" '
        f'fill="{colour}"/>' for a in (k * math.pi * 2 / 5 for k in range(5)))
    return petals + f'<circle cx="{f(x)}" cy="{f(y)}" r="4.5" fill="{YELLOW}"/>\n'


# ---- Remainders ----------------------------------------------------------------------------------

def rpg():
    """A sunny meadow: sky and far hills along the top, where the division stands; grass with
    tufts, flowers and bushes below it. The middle is covered by the road."""
    rnd = random.Random(108)
    w, h = BG_W, BG_H
    out = [f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           f'<stop offset="0" stop-color="{BLUE}"/><stop offset="1" stop-color="#CFEFFC"/>'
           f'</linearGradient></defs>\n',
           f'<rect width="{w}" height="{f(h)}" fill="{GREEN}"/>\n',
           f'<rect width="{w}" height="250" fill="url(#sky)"/>\n']
    # Far hills, two rows.
    out.append(f'<path d="M0,210 Q140,120 300,190 T620,170 T960,185 T1300,160 T1736,190 '
               f'V300 H0 Z" fill="#A8D8A0"/>\n')
    out.append(f'<path d="M0,250 Q180,190 380,240 T800,230 T1220,245 T1736,225 V330 H0 Z" '
               f'fill="#8FCB8E"/>\n')
    # Little trees on the near hill.
    for tx in (150, 430, 700, 1010, 1330, 1590):
        ty = 232 + rnd.uniform(-10, 8)
        out.append(f'<rect x="{f(tx - 5)}" y="{f(ty)}" width="10" height="22" fill="#8B5A2B"/>'
                   f'<circle cx="{f(tx)}" cy="{f(ty - 12)}" r="24" fill="{GREEN_DARK}"/>'
                   f'<circle cx="{f(tx - 8)}" cy="{f(ty - 20)}" r="8" fill="{WHITE}" '
                   f'opacity="0.25"/>\n')
    # Two clouds.
    for cx, cy, s in ((320, 90, 1.0), (1180, 70, 0.8)):
        out.append(f'<g transform="translate({cx} {cy}) scale({s})" fill="{WHITE}">'
                   f'<circle cx="-50" cy="10" r="34"/><circle cx="0" cy="-8" r="44"/>'
                   f'<circle cx="52" cy="8" r="32"/><rect x="-84" y="8" width="168" height="36" '
                   f'rx="18"/></g>\n')
    # The near meadow: lighter and darker patches, tufts and flowers.
    for _ in range(26):
        x, y = rnd.uniform(0, w), rnd.uniform(330, h)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rnd.uniform(70, 160))}" '
                   f'ry="{f(rnd.uniform(24, 50))}" fill="#80C78A" opacity="0.7"/>\n')
    for _ in range(90):
        out.append(tuft(rnd.uniform(0, w), rnd.uniform(330, h), rnd.uniform(0.9, 1.5), GREEN_DARK))
    for _ in range(40):
        out.append(flower(rnd.uniform(20, w - 20), rnd.uniform(340, h - 20),
                          rnd.choice([WHITE, YELLOW, "#F7A8C8", CORAL])))
    # Bushes along the bottom edge.
    for bx in range(60, int(w), 230):
        by = h - 60 + rnd.uniform(-12, 12)
        out.append(f'<circle cx="{bx - 34}" cy="{f(by + 8)}" r="40" fill="{GREEN_DARK}"/>'
                   f'<circle cx="{bx}" cy="{f(by - 10)}" r="52" fill="{GREEN_DARK}"/>'
                   f'<circle cx="{bx + 40}" cy="{f(by + 6)}" r="40" fill="{GREEN_DARK}"/>'
                   f'<circle cx="{bx - 12}" cy="{f(by - 30)}" r="12" fill="{WHITE}" '
                   f'opacity="0.2"/>\n')
    write("bg/rpg.svg", w, h, "".join(out))


def road():
    """The dirt road the monsters walk on: sandy, with soft grassy edges, ruts and pebbles."""
    rnd = random.Random(3108)
    w, h = 2200, 640
    top, bottom = 28, h - 28

    def edge(y0, sign):
        pts = []
        for i in range(0, w + 1, 55):
            pts.append(f"{i},{f(y0 + sign * rnd.uniform(-14, 14))}")
        return pts

    upper, lower = edge(top, 1), edge(bottom, 1)
    shape = "M" + " L".join(upper) + " L" + " L".join(reversed(lower)) + " Z"
    out = [f'<path d="{shape}" fill="#C99A5B"/>\n']
    inner = ("M" + " L".join(p.split(",")[0] + "," + f(float(p.split(",")[1]) + 16) for p in upper)
             + " L" + " L".join(p.split(",")[0] + "," + f(float(p.split(",")[1]) - 16)
                                for p in reversed(lower)) + " Z")
    out.append(f'<path d="{inner}" fill="#E8C48A"/>\n')
    # Ruts: long soft darker bands.
    for y in (175, 320, 465):
        out.append(f'<path d="M0,{y} Q550,{y - 18} 1100,{y} T2200,{y}" fill="none" '
                   f'stroke="#D6AE72" stroke-width="26" stroke-linecap="round" opacity="0.7"/>\n')
    # Pebbles with a highlight.
    for _ in range(120):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(60, h - 60)
        r = rnd.uniform(4, 11)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.3)}" ry="{f(r)}" '
                   f'fill="#B08A5A"/><ellipse cx="{f(x - r * 0.4)}" cy="{f(y - r * 0.4)}" '
                   f'rx="{f(r * 0.4)}" ry="{f(r * 0.3)}" fill="{WHITE}" opacity="0.35"/>\n')
    # Grass tufts over both edges.
    for x in range(10, w, 38):
        out.append(tuft(x + rnd.uniform(-8, 8), top + 18 + rnd.uniform(-6, 6),
                        rnd.uniform(0.8, 1.2), GREEN_DARK))
        out.append(tuft(x + rnd.uniform(-8, 8), bottom + 14 + rnd.uniform(-6, 6),
                        rnd.uniform(0.8, 1.2), GREEN_DARK))
    write("remainders/road.svg", w, h, "".join(out))


def arrow():
    """An arrow pointing left: a steel head, a wooden shaft and red feathers."""
    w, h = 140, 36
    mid = h / 2
    body = (f'<rect x="26" y="{f(mid - 3.5)}" width="96" height="7" rx="3.5" fill="#B07A52"/>\n'
            f'<rect x="26" y="{f(mid)}" width="96" height="3.5" fill="#8A5A38"/>\n'
            f'<path d="M2,{f(mid)} L32,{f(mid - 13)} L26,{f(mid)} L32,{f(mid + 13)} Z" '
            f'fill="#9AA8BC"/>\n'
            f'<path d="M2,{f(mid)} L26,{f(mid)} L32,{f(mid + 13)} Z" fill="#6F7E96"/>\n'
            f'<path d="M104,{f(mid)} L118,3 H138 L124,{f(mid)} Z" fill="{CORAL}"/>\n'
            f'<path d="M104,{f(mid)} L118,{h - 3} H138 L124,{f(mid)} Z" fill="{CORAL_DARK}"/>\n')
    write("remainders/arrow.svg", w, h, body)


def remainders_card():
    """How to play: the division worked out, and a monster carrying its remainder."""
    w, h = 960, 600
    out = [card(w, h)]
    out.append(text(w / 2, 92, "Find the remainder!", 60, WHITE, stroke=NAVY))
    out.append(text(w / 2, 196, "14 \u00F7 4 = 3 R 2", 78, NAVY))
    out.append(f'<rect x="582" y="126" width="140" height="92" rx="18" fill="none" '
               f'stroke="{CORAL}" stroke-width="6"/>\n')
    out.append(text(w / 2, 262, "4 fits into 14 three times, and 2 is left over.", 34, NAVY))
    # A monster carrying the remainder, walking toward the castle.
    out.append(embed("remainders/monster3.svg", 96, 300, 230))
    out.append(text(360, 440, "2", 96, WHITE, stroke=NAVY))
    out.append(f'<path d="M430,408 H520" stroke="{ORANGE}" stroke-width="14" '
               f'stroke-linecap="round"/><path d="M512,384 L548,408 L512,432 Z" '
               f'fill="{ORANGE}"/>\n')
    out.append(embed("remainders/castle.svg", 580, 300, 220))
    out.append(text(w / 2, 560, "Tap the monster with the remainder before it reaches the castle!",
                    30, NAVY))
    write("remainders/instructions.svg", w, h, "".join(out))


# ---- Synonyms and Antonyms -----------------------------------------------------------------------

def laser():
    """A laser bolt pointing up: a glowing rounded bar with a white core."""
    w, h = 26, 150
    body = (f'<rect x="1" y="1" width="24" height="148" rx="12" fill="{PINK}" opacity="0.45"/>\n'
            f'<rect x="5" y="6" width="16" height="138" rx="8" fill="{PINK}"/>\n'
            f'<rect x="9" y="12" width="8" height="124" rx="4" fill="{WHITE}"/>\n')
    write("asteroids/laser.svg", w, h, body)


# ---- Missing Vowels ------------------------------------------------------------------------------

def waves(rnd, w, y0, y1, rows, colour, width, opacity, period):
    """Rows of gentle wave strokes that repeat every period units, so the picture tiles across."""
    out = []
    for r in range(rows):
        y = y0 + (y1 - y0) * r / max(1, rows - 1)
        shift = rnd.choice(range(0, period, 31))
        for x in range(-period + shift, int(w) + period, period):
            length = period * 0.55
            out.append(f'<path d="M{f(x)},{f(y)} q{f(length / 4)},-12 {f(length / 2)},0 '
                       f't{f(length / 2)},0" fill="none" stroke="{colour}" '
                       f'stroke-width="{width}" stroke-linecap="round" opacity="{opacity}"/>\n')
    return out


def water():
    """The sea, tiling across: deep blue with lighter bands and wave strokes. The pictures are
    drawn side by side and flow left, so the left and right edges match."""
    rnd = random.Random(4103)
    w, h = BG_W, BG_H
    period = 217  # eight waves across the picture
    out = [f'<rect width="{w}" height="{f(h)}" fill="#2F8FCB"/>\n']
    for y, colour in ((150, "#3A9DD6"), (420, "#3497D2"), (700, "#3A9DD6"), (960, "#2A86C2")):
        out.append(f'<rect x="0" y="{y}" width="{w}" height="120" fill="{colour}"/>\n')
    out += waves(rnd, w, 60, h - 40, 14, "#7FCBEF", 7, 0.8, period)
    write("bg/water.svg", w, h, "".join(out))


def rapids():
    """White foam streaks over the water, tiling across like it; the rest is clear."""
    rnd = random.Random(1446)
    w, h = BG_W, BG_H
    period = 434
    out = []
    for r in range(9):
        y = 90 + r * 115 + rnd.uniform(-20, 20)
        shift = rnd.choice(range(0, period, 62))
        for x in range(-period + shift, int(w) + period, period):
            length = rnd.choice((120, 150, 180))
            out.append(f'<path d="M{f(x)},{f(y)} q{f(length / 2)},-10 {f(length)},0" fill="none" '
                       f'stroke="{WHITE}" stroke-width="6" stroke-linecap="round" '
                       f'opacity="0.55"/>\n')
            out.append(f'<circle cx="{f(x + length + 16)}" cy="{f(y - 2)}" r="4" fill="{WHITE}" '
                       f'opacity="0.5"/>\n')
    write("vowels/rapids.svg", w, h, "".join(out))


def ball():
    """A cannon ball: a dark round shot with a highlight."""
    body = (f'<circle cx="22" cy="22" r="20" fill="{NAVY}"/>\n'
            f'<circle cx="25" cy="25" r="16" fill="#1F2840"/>\n'
            f'<ellipse cx="15" cy="14" rx="6" ry="4" fill="{WHITE}" opacity="0.55" '
            f'transform="rotate(-30 15 14)"/>\n')
    write("vowels/ball.svg", 44, 44, body)


def smoke():
    """A soft grey puff of smoke."""
    s = 208
    puffs = ((104, 112, 62), (64, 124, 44), (146, 124, 46), (84, 80, 40), (128, 78, 42))
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#C9D3E0"/>' for x, y, r in puffs)
    body += "".join(f'<circle cx="{x - 6}" cy="{y - 8}" r="{r - 10}" fill="#E6EBF2"/>'
                    for x, y, r in puffs)
    body += f'<ellipse cx="84" cy="70" rx="16" ry="10" fill="{WHITE}" opacity="0.6"/>\n'
    write("vowels/smoke.svg", s, s, f'<g opacity="0.9">{body}</g>\n')


def explode():
    """A cartoon explosion: a spiky red star, an orange one and a yellow heart."""
    s = 420
    c = s / 2

    def star(points, outer, inner, colour, turn):
        pts = []
        for k in range(points * 2):
            r = outer if k % 2 == 0 else inner
            a = turn + k * math.pi / points
            pts.append(f"{f(c + r * math.cos(a))},{f(c + r * math.sin(a))}")
        return f'<path d="M{" L".join(pts)} Z" fill="{colour}" stroke-linejoin="round"/>\n'

    body = (star(12, 205, 140, CORAL, 0.1) + star(12, 165, 110, ORANGE, 0.35) +
            star(10, 115, 80, YELLOW, 0.0) +
            f'<circle cx="{c}" cy="{c}" r="56" fill="#FFF3A6"/>\n'
            f'<ellipse cx="{c - 28}" cy="{c - 30}" rx="22" ry="14" fill="{WHITE}" '
            f'opacity="0.6"/>\n')
    write("vowels/explode.svg", s, s, body)


def vowels_card():
    """How to play: a ship's gapped word, the vowels under the player's ship, the word filled."""
    w, h = 960, 600
    out = [card(w, h)]
    out.append(text(w / 2, 92, "Missing Vowels!", 60, WHITE, stroke=NAVY))
    out.append(embed("vowels/ship2.svg", 70, 130, 260, flip=False))
    out.append(text(300, 250, "b_ _ch", 64, WHITE, stroke=NAVY))
    out.append(embed("vowels/player.svg", 640, 130, 240))
    out.append(text(750, 390, "ea", 64, YELLOW, stroke=NAVY))
    out.append(text(w / 2, 460, "b + ea + ch = beach", 56, NAVY))
    out.append(text(w / 2, 540, "Tap the pirate ship with the word that is spelled with these vowels!", 30,
                    NAVY))
    write("vowels/instructions.svg", w, h, "".join(out))


if __name__ == "__main__":
    rpg()
    road()
    arrow()
    remainders_card()
    laser()
    water()
    rapids()
    ball()
    smoke()
    explode()
    vowels_card()
