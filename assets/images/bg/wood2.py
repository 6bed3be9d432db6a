#!/usr/bin/env python3
"""Writes wood2.svg beside this script: a board of dark walnut planks, standing upright, for the
homophones activity. The words on it are white, so the wood is dark and its grain quiet.

    /usr/bin/python3 assets/images/bg/wood2.py
"""
import os
import random

W, H = 1972.8, 1315.2
PLANK = 137.0
SHADES = ["#6E4326", "#7A4B2B", "#653D22", "#744628", "#6A4024"]
GRAIN = "#4F2E18"
GAP = "#3E2412"
LIGHT = "#8A5A36"


def plank(x, w, shade, rnd):
    out = ['<rect x="%.1f" y="0" width="%.1f" height="%.1f" fill="%s"/>' % (x, w, H, shade)]
    # A lighter band down the middle, the plank's rounded face.
    out.append('<rect x="%.1f" y="0" width="%.1f" height="%.1f" fill="%s" opacity="0.25"/>'
               % (x + w * 0.3, w * 0.35, H, LIGHT))
    for _ in range(5):
        gx = x + rnd.uniform(0.12, 0.88) * w
        amp = rnd.uniform(3, 8)
        d = "M%.1f,0" % gx
        y = 0.0
        while y < H:
            d += " q%.1f,%.1f 0,%.1f" % (amp if int(y / 180) % 2 == 0 else -amp, 90, 180)
            y += 180
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" opacity="0.5"/>'
                   % (d, GRAIN, rnd.uniform(1.8, 3.2)))
    # A knot or two.
    for _ in range(rnd.choice([0, 1, 1, 2])):
        kx = x + rnd.uniform(0.3, 0.7) * w
        ky = rnd.uniform(80, H - 80)
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="11" ry="24" fill="%s" opacity="0.7"/>'
                   % (kx, ky, GRAIN))
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="20" ry="40" fill="none" stroke="%s" '
                   'stroke-width="2.5" opacity="0.45"/>' % (kx, ky, GRAIN))
    # The joint where two boards meet, with its nails.
    jy = rnd.uniform(0.25, 0.75) * H
    out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="5" fill="%s"/>' % (x, jy, w, GAP))
    for ny in (jy - 18, jy + 23):
        for nx in (x + 22, x + w - 22):
            out.append('<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>' % (nx, ny, GAP))
            out.append('<circle cx="%.1f" cy="%.1f" r="2" fill="%s"/>' % (nx - 1.5, ny - 1.5, LIGHT))
    out.append('<rect x="%.1f" y="0" width="6" height="%.1f" fill="%s"/>' % (x, H, GAP))
    return out


def main():
    rnd = random.Random(2)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%.1f" height="%.1f" '
             'viewBox="0 0 %.1f %.1f">' % (W, H, W, H)]
    parts.append('<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.75">'
                 '<stop offset="0.55" stop-color="#2A170A" stop-opacity="0"/>'
                 '<stop offset="1" stop-color="#2A170A" stop-opacity="0.45"/></radialGradient></defs>')
    x = -PLANK / 3
    i = 0
    while x < W:
        parts += plank(x, PLANK, SHADES[i % len(SHADES)], rnd)
        x += PLANK
        i += 1
    parts.append('<rect x="0" y="0" width="%.1f" height="%.1f" fill="url(#v)"/>' % (W, H))
    parts.append('</svg>')
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "wood2.svg"), "w") as f:
        f.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()
