#!/usr/bin/python3
"""Writes two backdrops of the science activities: "lights.svg" (Life Science: warm garden lights
on a deep green evening) and "fade.svg" (Weather: a soft sky that fades to pale blue). Run again
after a change (/usr/bin/python3 assets/images/bg/science.py) and commit the SVGs."""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgdraw import *  # noqa: E402,F401,F403

W, H = 1736, 1100.67


def lights():
    rnd = random.Random(11)
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#1F5A45"/><stop offset="1" stop-color="#3E8C5A"/></linearGradient>')
    body = [f'<rect width="{f(W)}" height="{f(H)}" fill="url(#g)"/>']
    for _ in range(30):  # soft glows
        c = rnd.choice(["#FFE68A", "#B8E986", "#FFFFFF", "#FFB6E1"])
        body.append(f'<circle cx="{rnd.randint(0, int(W))}" cy="{rnd.randint(0, int(H))}" '
                    f'r="{rnd.randint(20, 130)}" fill="{c}" opacity="{rnd.uniform(0.04, 0.1):.2f}"/>')
    # Two strings of bulbs, across the top and the bottom.
    colours = [YELLOW, "#F450F2", BLUE, GREEN, ORANGE, CORAL]
    for top in (True, False):
        y0 = 0 if top else H
        sag = 110 if top else -110
        d = f"M-20,{f(y0)}"
        for i in range(4):
            d += f" Q{f(217 + 434 * i)},{f(y0 + sag)} {f(434 * (i + 1))},{f(y0)}"
        body.append(f'<path d="{d}" fill="none" stroke="#173B2E" stroke-width="5"/>')
        for i in range(28):
            x = 31 + 62 * i
            seg = (x % 434) / 434
            y = y0 + sag * 2 * seg * (1 - seg) + (10 if top else -10)
            c = colours[i % len(colours)]
            body.append(f'<circle cx="{f(x)}" cy="{f(y + (24 if top else -24))}" r="46" '
                        f'fill="{c}" opacity="0.22"/>')
            body.append(f'<ellipse cx="{f(x)}" cy="{f(y + (24 if top else -24))}" rx="15" '
                        f'ry="21" fill="{c}"/>')
            body.append(f'<rect x="{f(x - 8)}" y="{f(y - 7 if top else y - 7)}" width="16" '
                        f'height="14" rx="3" fill="#39463F"/>')
    write(HERE, "lights.svg", W, H, "".join(body), defs)


def fade():
    rnd = random.Random(5)
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#2F7FC4"/><stop offset="1" stop-color="#6DB9EA"/></linearGradient>')
    body = [f'<rect width="{f(W)}" height="{f(H)}" fill="url(#g)"/>']
    for _ in range(40):
        body.append(f'<circle cx="{rnd.randint(0, int(W))}" cy="{rnd.randint(0, int(H))}" '
                    f'r="{rnd.randint(30, 150)}" fill="#FFFFFF" '
                    f'opacity="{rnd.uniform(0.04, 0.12):.2f}"/>')
    body.append(f'<path d="M-10,{f(H - 120)} C300,{f(H - 200)} 600,{f(H - 40)} 900,{f(H - 110)} '
                f'C1200,{f(H - 180)} 1500,{f(H - 60)} {f(W + 10)},{f(H - 140)} V{f(H + 10)} '
                f'H-10Z" fill="#FFFFFF" opacity="0.2"/>')
    write(HERE, "fade.svg", W, H, "".join(body), defs)


lights()
fade()
