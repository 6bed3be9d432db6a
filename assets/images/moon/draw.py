#!/usr/bin/python3
"""Writes the SVG drawings of this folder: the eight phases of the moon, the orbit picture of the
phase label and the strip of sunlight. The SVGs are the sources the asset pipeline rasterises; run
this again after a change here (/usr/bin/python3 assets/images/moon/draw.py) and commit both.

The phases are drawn as seen from the northern half of the Earth: a waxing moon is lit on the
right, a waning one on the left. The orbit picture is seen from above the North Pole with the Sun
to the left (where the program puts the sunlight strip): every moon on the orbit is lit on its
left half, it goes round counter-clockwise, and next to each place the moon is drawn again as it
looks from the Earth there.

Every measure is in design units, one unit one pixel of the x1 picture."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgdraw import *  # noqa: E402,F401,F403  the palette, f and write

LIT = "#F4F0E2"
LIT_SHADE = "#D8D0B8"
DARK = "#3B4668"
DARK_SHADE = "#313A58"
RIM = "#6A78A0"

# (x, y, radius) of the craters, in parts of the moon's radius.
CRATERS = [(-0.38, -0.32, 0.2), (0.32, -0.48, 0.13), (0.46, 0.18, 0.17), (-0.08, 0.38, 0.22),
           (-0.58, 0.2, 0.11), (0.12, -0.06, 0.1), (0.05, 0.72, 0.09)]

# The eight phases in orbit order from the new moon, with the lit side's shape: None for the
# new moon, else (side, terminator) where side is 1 (lit on the right) or -1 (on the left) and
# terminator is how far the edge between light and dark bulges, in parts of the radius: toward
# the lit side for a crescent (positive), toward the dark side for a gibbous (negative), 0 for a
# quarter; "full" for the full moon.
PHASES = [("newmoon", None), ("waxingcrescent", (1, 0.55)), ("firstquarter", (1, 0.0)),
          ("waxinggibbous", (1, -0.55)), ("fullmoon", "full"), ("waninggibbous", (-1, -0.55)),
          ("lastquarter", (-1, 0.0)), ("waningcrescent", (-1, 0.55))]


def lit_path(cx, cy, r, shape):
    """The lit part of a moon as a path, or None (new moon)."""
    if shape is None:
        return None
    if shape == "full":
        return (f"M{f(cx)},{f(cy - r)} A{f(r)},{f(r)} 0 1 1 {f(cx)},{f(cy + r)} "
                f"A{f(r)},{f(r)} 0 1 1 {f(cx)},{f(cy - r)} Z")
    side, bulge = shape
    # The outer edge: the half circle on the lit side, from the top to the bottom.
    outer = 1 if side == 1 else 0
    d = f"M{f(cx)},{f(cy - r)} A{f(r)},{f(r)} 0 0 {outer} {f(cx)},{f(cy + r)} "
    if bulge == 0:
        return d + "Z"
    rx = abs(bulge) * r
    # Back to the top along the edge between light and dark: a crescent's edge bulges toward
    # the lit side, a gibbous one's toward the dark side.
    toward_lit = bulge > 0
    sweep = (1 - outer) if toward_lit else outer
    return d + f"A{f(rx)},{f(r)} 0 0 {sweep} {f(cx)},{f(cy - r)} Z"


def moon(cx, cy, r, shape, ident, rim=3.0, craters=True):
    """A moon of radius r at (cx, cy) with its lit part; ident makes its clip ids unique."""
    out = [f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{DARK}" stroke="{RIM}" '
           f'stroke-width="{f(rim)}"/>\n']
    if craters:
        for x, y, cr in CRATERS:
            out.append(f'  <circle cx="{f(cx + x * r)}" cy="{f(cy + y * r)}" r="{f(cr * r)}" '
                       f'fill="{DARK_SHADE}"/>\n')
    path = lit_path(cx, cy, r, shape)
    if path:
        out.append(f'  <clipPath id="lit{ident}"><path d="{path}"/></clipPath>\n')
        out.append(f'  <path d="{path}" fill="{LIT}"/>\n')
        if craters:
            out.append(f'  <g clip-path="url(#lit{ident})">\n')
            for x, y, cr in CRATERS:
                out.append(f'    <circle cx="{f(cx + x * r)}" cy="{f(cy + y * r)}" '
                           f'r="{f(cr * r)}" fill="{LIT_SHADE}"/>\n')
            out.append('  </g>\n')
        out.append(f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - rim / 2)}" fill="none" '
                   f'stroke="{WHITE}" stroke-width="{f(rim)}" opacity="0.5" '
                   f'clip-path="url(#lit{ident})"/>\n')
    return "".join(out)


def phases():
    for key, shape in PHASES:
        write(HERE, key + ".svg", 400, 400, moon(200, 200, 172, shape, key, rim=5))


def orbit():
    # 576 by 418.56, the Earth in the middle. The program puts each phase's goal at a fixed
    # offset from the middle, outside the picture: the new moon 410 to the left, the first quarter
    # 260 below, the full moon 410 to the right, the last quarter 260 above, the others at
    # (+-300, +-175). The moon is drawn twice toward each goal: on the orbit, lit from the Sun
    # (its left half), and further out as it looks from the Earth, next to its goal.
    w, h = 576, 418.56
    cx, cy = w / 2, h / 2
    ox, oy = 150, 108   # the orbit
    ax, ay = 230, 165   # the moons as seen from the Earth
    out = [f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{ox}" ry="{oy}" fill="none" '
           f'stroke="{WHITE}" stroke-width="4" stroke-dasharray="10 10" opacity="0.55"/>\n']
    # Arrows along the orbit: the moon goes from the new moon (left) down to the first quarter.
    for t in (112.5, -67.5):
        a = math.radians(t)
        px, py = cx + ox * math.cos(a), cy + oy * math.sin(a)
        # The way the moon goes: t getting smaller.
        dx, dy = ox * math.sin(a), -oy * math.cos(a)
        n = math.hypot(dx, dy)
        dx, dy = dx / n, dy / n
        nx, ny = -dy, dx
        tip = (px + dx * 14, py + dy * 14)
        b1 = (px - dx * 8 + nx * 11, py - dy * 8 + ny * 11)
        b2 = (px - dx * 8 - nx * 11, py - dy * 8 - ny * 11)
        out.append(f'  <path d="M{f(b1[0])},{f(b1[1])} L{f(tip[0])},{f(tip[1])} '
                   f'L{f(b2[0])},{f(b2[1])}" fill="none" stroke="{WHITE}" stroke-width="5" '
                   f'stroke-linecap="round" stroke-linejoin="round" opacity="0.85"/>\n')
    out.append(f'  <image href="icon:fluent-emoji-flat:globe-showing-americas" x="{f(cx - 52)}" '
               f'y="{f(cy - 52)}" width="104" height="104"/>\n')
    # Place i of the orbit, from the new moon on the left, counter-clockwise on the screen.
    for i, (key, shape) in enumerate(PHASES):
        t = math.radians(180 - 45 * i)
        c, s = math.cos(t), math.sin(t)
        # y grows downward: the first quarter (i = 2) is below the Earth.
        out.append(moon(cx + ox * c, cy + oy * s, 17, (-1, 0.0), "o%d" % i, rim=2,
                        craters=False))
        out.append(moon(cx + ax * c, cy + ay * s, 30, shape, "a%d" % i, rim=2.5))
    write(HERE, "phases.svg", w, h, "".join(out))


def sunlight():
    # 30 by 502: a bright band with arrows pointing right, toward the Earth and the moon.
    w, h = 30, 502
    out = [f'  <rect x="2" y="2" width="26" height="498" rx="13" fill="{YELLOW}" '
           f'stroke="{YELLOW_DARK}" stroke-width="3"/>\n',
           f'  <rect x="7" y="12" width="6" height="478" rx="3" fill="{WHITE}" opacity="0.5"/>\n']
    for y in range(51, 502, 80):
        out.append(f'  <path d="M9,{y - 12} L20,{y} L9,{y + 12}" fill="none" stroke="{ORANGE}" '
                   f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n')
    write(HERE, "sunlight.svg", w, h, "".join(out))


if __name__ == "__main__":
    phases()
    orbit()
    sunlight()
