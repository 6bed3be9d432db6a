#!/usr/bin/python3
"""Writes the SVG drawings of this folder: the bar magnet and the horseshoe magnet. The SVGs are
the sources the asset pipeline rasterises; run this again after a change here
(/usr/bin/python3 assets/images/magnets/draw.py) and commit both.

The program writes the pole letters N and S onto the magnets, at fixed offsets from the middle:
the bar's 156 left and right of it and 10 above, the horseshoe's at the ends of its legs, 74 left
and right and 116 below. Each pole is a silver cap there, and both caps look the same, so that the
picture never says which pole is which: the letters do.

Every measure is in design units, one unit one pixel of the x1 picture."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgdraw import *  # noqa: E402,F401,F403  the palette, f and write

STEEL = "#D5DCE6"
STEEL_DARK = "#8C98AC"


def bar():
    # 400 by 170: a red bar with a silver cap at each end; the letters' places are (44, 75) and
    # (356, 75).
    w, h = 400, 170
    top, bottom = 22, 150
    body = f'x="6" y="{top}" width="388" height="{bottom - top}" rx="18"'
    out = [f'  <clipPath id="bar"><rect {body}/></clipPath>\n',
           f'  <rect x="6" y="{top + 6}" width="388" height="{bottom - top}" rx="18" '
           f'fill="{CORAL_DARK}"/>\n',
           f'  <rect {body} fill="{CORAL}"/>\n',
           '  <g clip-path="url(#bar)">\n']
    for x in (0, 306):
        out.append(f'    <rect x="{x}" y="0" width="94" height="{h}" fill="{STEEL}"/>\n')
    out.append(f'    <path d="M94,0 V{h} M306,0 V{h}" stroke="{STEEL_DARK}" stroke-width="6"/>\n'
               '  </g>\n')
    out.append(f'  <rect {body} fill="none" stroke="{CORAL_DARK}" stroke-width="6"/>\n')
    out.append(f'  <rect x="110" y="{top + 12}" width="180" height="14" rx="7" fill="{WHITE}" '
               f'opacity="0.35"/>\n')
    for x in (20, 320):
        out.append(f'  <rect x="{x}" y="{top + 12}" width="60" height="12" rx="6" '
                   f'fill="{WHITE}" opacity="0.6"/>\n')
    write(HERE, "bar.svg", w, h, "".join(out))


def horseshoe():
    # 264 by 299.5, opening downward: an arch round (132, 150) with an outer radius of 106 and an
    # inner one of 42, so that each leg is 64 wide with its middle 74 from the picture's middle;
    # the legs run down to the bottom, where silver caps hold the letters' places (58, 265.75)
    # and (206, 265.75). The arch's top stays 44 below the picture's top edge, so that the
    # picker's magnet, drawn with its middle 120 below the screen's top, shows whole.
    w, h = 264, 299.5
    cx, cy, ro, ri = 132, 150, 106, 42
    end = 294
    shape = (f"M{cx - ro},{end} V{cy} A{ro},{ro} 0 0 1 {cx + ro},{cy} V{end} H{cx + ri} "
             f"V{cy} A{ri},{ri} 0 0 0 {cx - ri},{cy} V{end} Z")
    cap = 230
    out = [f'  <path d="{shape}" fill="{CORAL_DARK}" transform="translate(0 4)"/>\n',
           f'  <path d="{shape}" fill="{CORAL}" stroke="{CORAL_DARK}" stroke-width="6" '
           f'stroke-linejoin="round"/>\n']
    for x in (cx - ro, cx + ri):
        out.append(f'  <rect x="{x}" y="{cap}" width="{ro - ri}" height="{end - cap}" rx="6" '
                   f'fill="{STEEL}" stroke="{STEEL_DARK}" stroke-width="6"/>\n')
        out.append(f'  <rect x="{x + 10}" y="{cap + 8}" width="12" height="{end - cap - 20}" '
                   f'rx="6" fill="{WHITE}" opacity="0.6"/>\n')
    out.append(f'  <path d="M{cx - ro + 16},{cy + 40} V{cy} A{ro - 16},{ro - 16} 0 0 1 '
               f'{cx - 20},{cy - ro + 18}" fill="none" stroke="{WHITE}" stroke-width="10" '
               f'stroke-linecap="round" opacity="0.35"/>\n')
    write(HERE, "horseshoe.svg", w, h, "".join(out))


if __name__ == "__main__":
    bar()
    horseshoe()
