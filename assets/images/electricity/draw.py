#!/usr/bin/python3
"""Writes the SVG drawings of this folder: the two charges, the circuit with its bulb lit and dark,
and the everyday objects that conduct (c1 to c9, every one of plain grey metal) and that insulate
(i1 to i9). The SVGs are the sources the asset pipeline rasterises; run this again after a change
here (/usr/bin/python3 assets/images/electricity/draw.py) and commit both.

Every measure is in design units, one unit one pixel of the x1 picture. Icons of the flat emoji
set are inlined by the pipeline (icon:fluent-emoji-flat:NAME); a filter turns the gold keys into
grey steel ones."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgdraw import *  # noqa: E402,F401,F403  the palette, f and write

STEEL = "#A9B4C4"
STEEL_DARK = "#6E7B8F"
PINK = "#F450F2"
PINK_DARK = "#C12FC0"
CREAM = "#FFF6E0"
CREAM_DARK = "#D9A441"

# Turns a gold key into a steel one: its own light and shade, in a cool grey.
STEEL_FILTER = ('<filter id="steel" color-interpolation-filters="sRGB">'
                '<feColorMatrix type="matrix" values="0.132 0.443 0.045 0 0.04  0.140 0.472 0.048 0 0.06  0.153 0.515 0.052 0 0.12  0 0 0 1 0"/></filter>')


def icon(name, x=25, y=25, size=200, extra=""):
    return (f'  <image href="icon:fluent-emoji-flat:{name}" x="{x}" y="{y}" width="{size}" '
            f'height="{size}"{extra}/>\n')


# ---- Charges ----------------------------------------------------------------------------------

def charges():
    # A ball of 100 in the 120 box, so that two charges 120 apart never touch.
    for name, fill, dark, plus in (("positive", CORAL, CORAL_DARK, True),
                                   ("negative", BLUE, BLUE_DARK, False)):
        body = (f'  <circle cx="60" cy="61" r="48" fill="{dark}"/>\n'
                f'  <circle cx="60" cy="58" r="48" fill="{fill}" stroke="{dark}" '
                f'stroke-width="4"/>\n'
                f'  <ellipse cx="42" cy="38" rx="13" ry="8" fill="{WHITE}" opacity="0.45" '
                f'transform="rotate(-30 42 38)"/>\n'
                f'  <rect x="32" y="51" width="56" height="15" rx="7" fill="{WHITE}"/>\n')
        if plus:
            body += f'  <rect x="52.5" y="30" width="15" height="56" rx="7" fill="{WHITE}"/>\n'
        write(HERE, name + ".svg", 120, 120, body)


# ---- The circuit ------------------------------------------------------------------------------

def circuit(lit):
    # 800 by 400. The wire from the battery (left) comes to the middle at y 200 and breaks between
    # x 288 and 512, where the dotted drop place (220 by 220, centred on the picture) shows
    # through and the dropped object rests (250 by 250, its centre 10 below the middle); from the
    # gap's right end it goes on to the bulb (right), and returns to the battery along the bottom.
    # Nothing is drawn in the drop place's square (x 290 to 510, y 90 to 310).
    w, h = 800, 400
    wire = 12
    low, bottom, bx, batx = 200, 362, 650, 150
    out = []
    paths = [f"M288,{low} H{batx} V{bottom} H{bx} V{low} H512"]
    for d in paths:
        out.append(f'  <path d="{d}" fill="none" stroke="{ORANGE_DARK}" '
                   f'stroke-width="{wire + 6}" stroke-linejoin="round" stroke-linecap="round"/>\n')
        out.append(f'  <path d="{d}" fill="none" stroke="{ORANGE}" stroke-width="{wire}" '
                   f'stroke-linejoin="round" stroke-linecap="round"/>\n')
    # The wire's two bare ends, where the object closes the gap.
    for x in (288, 512):
        out.append(f'  <circle cx="{x}" cy="{low}" r="15" fill="{STEEL_DARK}"/>\n'
                   f'  <circle cx="{x}" cy="{low - 2}" r="11" fill="{GREY}"/>\n')
    # The battery, upright on the left side of the loop.
    out.append(icon("battery", batx - 60, (low + bottom) / 2 - 60, 120))
    # The bulb on its holder at the loop's right corner, the glass above it.
    gy = low - 64  # the glass's middle
    if lit:
        for i in range(12):
            out.append(f'  <rect x="{bx - 5}" y="{gy - 104}" width="10" height="30" rx="5" '
                       f'fill="{YELLOW}" stroke="{YELLOW_DARK}" stroke-width="2" '
                       f'transform="rotate({i * 30} {bx} {gy})"/>\n')
        out.append(f'  <circle cx="{bx}" cy="{gy}" r="66" fill="{YELLOW}" opacity="0.35"/>\n')
    glass, glass_dark = (YELLOW, YELLOW_DARK) if lit else ("#8C96A8", "#5E687A")
    out.append(f'  <path d="M{bx - 20},{low - 14} C{bx - 20},{gy + 34} {bx - 44},{gy + 26} '
               f'{bx - 44},{gy} A44,44 0 1 1 {bx + 44},{gy} C{bx + 44},{gy + 26} '
               f'{bx + 20},{gy + 34} {bx + 20},{low - 14} Z" fill="{glass}" '
               f'stroke="{glass_dark}" stroke-width="5" stroke-linejoin="round"/>\n')
    out.append(f'  <path d="M{bx - 10},{low - 16} L{bx - 10},{gy + 12} L{bx},{gy - 4} '
               f'L{bx + 10},{gy + 12} L{bx + 10},{low - 16}" fill="none" '
               f'stroke="{ORANGE_DARK if lit else NAVY}" stroke-width="4" '
               f'stroke-linejoin="round"/>\n')
    out.append(f'  <ellipse cx="{bx - 20}" cy="{gy - 16}" rx="10" ry="15" fill="{WHITE}" '
               f'opacity="{0.7 if lit else 0.35}" transform="rotate(30 {bx - 20} {gy - 16})"/>\n')
    out.append(f'  <rect x="{bx - 24}" y="{low - 16}" width="48" height="34" rx="6" '
               f'fill="{STEEL}" stroke="{STEEL_DARK}" stroke-width="4"/>\n'
               f'  <path d="M{bx - 22},{low - 4} H{bx + 22} M{bx - 22},{low + 7} H{bx + 22}" '
               f'stroke="{STEEL_DARK}" stroke-width="3"/>\n')
    write(HERE, "circuit_" + ("c" if lit else "i") + ".svg", w, h, "".join(out))


# ---- The objects ------------------------------------------------------------------------------
# 250 by 250 each, the thing filling most of the box; the code draws the name under it.

def steel_icon(name, transform=""):
    t = f' transform="{transform}"' if transform else ""
    return icon(name, extra=f' filter="url(#steel)"{t}')


def nail():
    # A plain steel nail, lying on a slant: a flat round head, a shank and a sharp point.
    body = ('  <g transform="rotate(-45 125 125)">\n'
            f'    <rect x="112" y="56" width="26" height="150" fill="{STEEL_DARK}"/>\n'
            f'    <path d="M112,204 L125,238 L138,204 Z" fill="{STEEL_DARK}"/>\n'
            f'    <rect x="115" y="56" width="18" height="148" fill="{STEEL}"/>\n'
            f'    <path d="M115,203 L125,230 L133,203 Z" fill="{STEEL}"/>\n'
            f'    <rect x="118" y="62" width="5" height="136" fill="{WHITE}" opacity="0.55"/>\n'
            f'    <rect x="78" y="34" width="94" height="26" rx="10" fill="{STEEL_DARK}"/>\n'
            f'    <rect x="80" y="34" width="90" height="20" rx="9" fill="{STEEL}"/>\n'
            f'    <rect x="90" y="38" width="50" height="6" rx="3" fill="{WHITE}" '
            f'opacity="0.55"/>\n'
            '  </g>\n')
    return body


def fork():
    # The fork of the knife-and-fork icon, alone, turned upright in the middle of the box.
    clip = '<clipPath id="forkonly"><rect x="0" y="0" width="125" height="250"/></clipPath>'
    body = ('  <g clip-path="url(#forkonly)" transform="translate(40 0)">\n'
            + icon("fork-and-knife", 5, 10, 230) + '  </g>\n')
    return body, clip


def jug():
    # A white plastic jug with a handle and a blue cap, a little see-through.
    return (f'  <path d="M78,82 C70,100 62,120 62,150 L62,214 C62,224 70,232 80,232 L170,232 '
            f'C180,232 188,224 188,214 L188,150 C188,120 178,100 170,82 Z" fill="{GREY}" '
            f'stroke="{STEEL_DARK}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'  <path d="M70,150 L70,212 C70,220 76,224 82,224 L168,224 C174,224 180,220 180,212 '
            f'L180,150 Z" fill="{BLUE}" opacity="0.35"/>\n'
            f'  <path d="M150,96 C204,96 214,130 208,160 C204,178 192,184 180,182" fill="none" '
            f'stroke="{STEEL_DARK}" stroke-width="22" stroke-linecap="round"/>\n'
            f'  <path d="M150,96 C204,96 214,130 208,160 C204,178 192,184 180,182" fill="none" '
            f'stroke="{GREY}" stroke-width="13" stroke-linecap="round"/>\n'
            f'  <rect x="84" y="42" width="60" height="44" rx="8" fill="{BLUE_DARK}"/>\n'
            f'  <rect x="84" y="40" width="60" height="38" rx="8" fill="{BLUE}"/>\n'
            f'  <rect x="92" y="48" width="8" height="24" rx="4" fill="{WHITE}" opacity="0.5"/>\n'
            f'  <rect x="80" y="120" width="14" height="80" rx="7" fill="{WHITE}" '
            f'opacity="0.7"/>\n')


def rubber_band():
    # A stretchy loop, a little twisted: a thick coral ring with a paler inner edge.
    return (f'  <ellipse cx="125" cy="128" rx="92" ry="62" fill="none" stroke="{CORAL_DARK}" '
            f'stroke-width="24" transform="rotate(-18 125 128)"/>\n'
            f'  <ellipse cx="125" cy="124" rx="92" ry="62" fill="none" stroke="{CORAL}" '
            f'stroke-width="18" transform="rotate(-18 125 124)"/>\n'
            f'  <ellipse cx="125" cy="124" rx="92" ry="62" fill="none" stroke="{WHITE}" '
            f'stroke-width="4" opacity="0.5" stroke-dasharray="60 300" '
            f'transform="rotate(-18 125 124)"/>\n')


def basket():
    # A blue plastic laundry basket: a tub wider at the top, rows of slot holes, two handle holes.
    out = [f'  <path d="M30,78 H220 L198,220 C196,230 190,234 180,234 H70 C60,234 54,230 52,220 Z" '
           f'fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="6" stroke-linejoin="round"/>\n',
           f'  <rect x="22" y="66" width="206" height="28" rx="10" fill="{BLUE_DARK}"/>\n',
           f'  <rect x="22" y="62" width="206" height="26" rx="10" fill="{BLUE}" '
           f'stroke="{BLUE_DARK}" stroke-width="5"/>\n',
           f'  <rect x="40" y="69" width="30" height="10" rx="5" fill="{BLUE_DARK}"/>\n',
           f'  <rect x="180" y="69" width="30" height="10" rx="5" fill="{BLUE_DARK}"/>\n']
    for row, y in enumerate((110, 148, 186)):
        inset = 8 + row * 7
        xs = range(60 + inset, 196 - inset, 24)
        for x in xs:
            out.append(f'  <rect x="{x}" y="{y}" width="12" height="26" rx="6" '
                       f'fill="{BLUE_DARK}"/>\n')
    out.append(f'  <path d="M44,98 L60,214" stroke="{WHITE}" stroke-width="6" opacity="0.5" '
               f'stroke-linecap="round"/>\n')
    return "".join(out)


def blocks():
    # Three toy blocks, two at the bottom and one on top, each with a letter.
    def block(x, y, fill, dark, letter):
        s = 86
        return (f'  <rect x="{x}" y="{y + 5}" width="{s}" height="{s}" rx="12" fill="{dark}"/>\n'
                f'  <rect x="{x}" y="{y}" width="{s}" height="{s}" rx="12" fill="{fill}" '
                f'stroke="{dark}" stroke-width="5"/>\n'
                f'  <rect x="{x + 12}" y="{y + 12}" width="{s - 24}" height="{s - 24}" rx="8" '
                f'fill="{WHITE}" opacity="0.3"/>\n'
                f'  <text x="{x + s / 2}" y="{y + 62}" font-family="Poetsen One" font-size="58" '
                f'text-anchor="middle" fill="{WHITE}" stroke="{NAVY}" stroke-width="5" '
                f'stroke-linejoin="round" paint-order="stroke">{letter}</text>\n')
    return (block(34, 138, CORAL, CORAL_DARK, "A") + block(128, 138, GREEN, GREEN_DARK, "B") +
            block(81, 48, YELLOW, YELLOW_DARK, "C"))


def objects():
    conductors = {
        1: steel_icon("key"),
        2: icon("scissors"),
        3: icon("paperclip"),
        4: icon("wrench"),
        5: icon("kitchen-knife"),
        6: None,  # the fork, drawn below
        7: icon("spoon"),
        8: nail(),
        9: steel_icon("old-key"),
    }
    for n, body in conductors.items():
        defs = STEEL_FILTER if n in (1, 9) else ""
        if n == 6:
            body, defs = fork()
        write(HERE, f"c{n}.svg", 250, 250, body, defs)
    insulators = {
        1: icon("jar"),
        2: jug(),
        3: rubber_band(),
        4: icon("soccer-ball"),
        5: icon("basketball"),
        6: icon("gloves"),
        7: icon("billed-cap"),
        8: basket(),
        9: blocks(),
    }
    for n, body in insulators.items():
        write(HERE, f"i{n}.svg", 250, 250, body)


if __name__ == "__main__":
    charges()
    circuit(True)
    circuit(False)
    objects()
