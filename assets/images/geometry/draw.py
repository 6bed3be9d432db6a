#!/usr/bin/python3
"""Writes the SVG drawings of this folder: the angle arm and dot, the protractor and the four turn
pictures. The SVGs are the sources the asset pipeline rasterises; run this again after a change
here (/usr/bin/python3 assets/images/geometry/draw.py) and commit both.

Every measure is in design units, one unit one pixel of the x1 picture."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

NAVY = "#2E3A59"
WHITE = "#FFFFFF"
GREY = "#D5DCE6"
YELLOW = "#FFD818"
YELLOW_DARK = "#E0A800"
BLUE = "#61C0EB"
BLUE_DARK = "#3590BD"
CORAL = "#E24949"
CORAL_DARK = "#B52F3A"


def write(name, w, h, body):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
           f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')
    with open(os.path.join(HERE, name), "w") as f:
        f.write(svg)


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


# ---- Arm and dot ------------------------------------------------------------------------------

def arm():
    # A chalk-white rod along the middle line (y 17), a rounded end at the vertex (x 0) and an
    # arrow tip at the far end: the code anchors the picture at its left end's middle.
    w, h = 342, 34
    mid = h / 2
    rod = 7  # half the rod's thickness
    tip = 36
    body = (
        f'  <path d="M{f(rod)},{f(mid - rod)} H{w - tip} V{f(mid - rod)} L{w - tip},2 '
        f'L{w - 1},{f(mid)} L{w - tip},{h - 2} V{f(mid + rod)} H{f(rod)} '
        f'A{rod},{rod} 0 0 1 {f(rod)},{f(mid - rod)} Z" fill="{WHITE}"/>\n'
        # one soft shade along the lower half
        f'  <path d="M{f(rod)},{f(mid + 2)} H{w - tip} V{f(mid + rod)} H{f(rod)} Z" '
        f'fill="{GREY}"/>\n'
        f'  <path d="M{w - tip},{f(mid + 2)} L{w - 8},{f(mid + 2)} L{w - tip},{h - 2} Z" '
        f'fill="{GREY}"/>\n')
    write("arm.svg", w, h, body)


def dot():
    body = (f'  <circle cx="12" cy="12" r="10.5" fill="{YELLOW}" stroke="{YELLOW_DARK}" '
            f'stroke-width="3"/>\n'
            f'  <ellipse cx="9" cy="8.5" rx="3.2" ry="2.2" fill="{WHITE}" opacity="0.7"/>\n')
    write("dot.svg", 24, 24, body)


# ---- Protractor -------------------------------------------------------------------------------

def protractor():
    # The centre mark lies on the base line 35 units above the lower edge, in the middle: the code
    # places the picture's centre 133 units above the vertex, which puts the mark on it.
    w, h = 640, 336
    cx, cy = w / 2, h - 35
    r = 296
    out = []
    # The body: a half disc and a band below the base line, a light translucent blue.
    out.append(f'  <path d="M{f(cx - r)},{f(cy)} A{r},{r} 0 0 1 {f(cx + r)},{f(cy)} '
               f'V{h - 3} H{f(cx - r)} Z" fill="{BLUE}" fill-opacity="0.42" '
               f'stroke="{BLUE_DARK}" stroke-width="5" stroke-linejoin="round"/>\n')
    # A hollow inner half disc, so that the angle shows through clearly.
    ri = 150
    out.append(f'  <path d="M{f(cx - ri)},{f(cy)} A{ri},{ri} 0 0 1 {f(cx + ri)},{f(cy)} Z" '
               f'fill="{WHITE}" fill-opacity="0.18" stroke="{BLUE_DARK}" stroke-width="3"/>\n')

    def at(deg, rad):
        a = math.radians(deg)
        return cx - rad * math.cos(a), cy - rad * math.sin(a)  # 0 degrees at the left end

    ticks_navy, ticks_white = [], []
    for d in range(0, 181):
        long = 26 if d % 10 == 0 else (17 if d % 5 == 0 else 10)
        x1, y1 = at(d, r - 2)
        x2, y2 = at(d, r - 2 - long)
        width = 3 if d % 10 == 0 else (2.2 if d % 5 == 0 else 1.6)
        ticks_navy.append(f'M{f(x1)},{f(y1)} L{f(x2)},{f(y2)}')
        ticks_white.append((f'M{f(x1)},{f(y1)} L{f(x2)},{f(y2)}', width))
    out.append(f'  <path d="{" ".join(ticks_navy)}" stroke="{NAVY}" stroke-width="4.6" '
               f'stroke-linecap="round"/>\n')
    for d, wd in ticks_white:
        out.append(f'  <path d="{d}" stroke="{WHITE}" stroke-width="{wd}" '
                   f'stroke-linecap="round"/>\n')

    def number(text, x, y, size, fill):
        return (f'  <text x="{f(x)}" y="{f(y + size * 0.36)}" font-family="Poetsen One" '
                f'font-size="{size}" text-anchor="middle" fill="{fill}" stroke="{NAVY}" '
                f'stroke-width="{f(size * 0.16)}" stroke-linejoin="round" '
                f'paint-order="stroke">{text}</text>\n')

    # Two scales every 10 degrees: the outer one counts from the left end, the inner one from the
    # right end, so that an angle opening either way reads from its own arm.
    for d in range(0, 181, 10):
        x, y = at(d, r - 46)
        if d in (0, 180):
            y -= 10
        out.append(number(str(d), x, y, 21, WHITE))
        x, y = at(d, r - 78)
        if d in (0, 180):
            y -= 10
        out.append(number(str(180 - d), x, y, 18, YELLOW))
    # The base line and the centre mark.
    out.append(f'  <path d="M{f(cx - r + 8)},{f(cy)} H{f(cx + r - 8)}" stroke="{NAVY}" '
               f'stroke-width="5" stroke-linecap="round"/>\n')
    out.append(f'  <path d="M{f(cx - r + 8)},{f(cy)} H{f(cx + r - 8)}" stroke="{WHITE}" '
               f'stroke-width="2" stroke-linecap="round"/>\n')
    out.append(f'  <path d="M{f(cx)},{f(cy - 22)} V{f(cy + 22)}" stroke="{NAVY}" '
               f'stroke-width="5" stroke-linecap="round"/>\n')
    out.append(f'  <path d="M{f(cx)},{f(cy - 22)} V{f(cy + 22)}" stroke="{CORAL}" '
               f'stroke-width="2.5" stroke-linecap="round"/>\n')
    out.append(f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="9" fill="none" stroke="{NAVY}" '
               f'stroke-width="5"/>\n')
    out.append(f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="9" fill="none" stroke="{CORAL}" '
               f'stroke-width="2.5"/>\n')
    write("protractor.svg", w, h, "".join(out))


# ---- Turn pictures ----------------------------------------------------------------------------

def turn(name, fraction):
    # A start ray to the right, the part of a full turn swept counter-clockwise shaded, an arrow
    # along the sweep and the end ray; the dashed circle is the whole turn.
    w, h = 600, 372
    cx, cy = w / 2, h / 2
    r = 160
    sweep = 360 * fraction
    out = []

    def at(deg, rad):
        a = math.radians(deg)
        return cx + rad * math.cos(a), cy - rad * math.sin(a)  # counter-clockwise on screen

    out.append(f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{r}" fill="none" stroke="{WHITE}" '
               f'stroke-width="4" stroke-dasharray="14 12" opacity="0.7"/>\n')
    if fraction >= 1:
        out.append(f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{r - 18}" fill="{BLUE}" '
                   f'stroke="{BLUE_DARK}" stroke-width="4"/>\n')
    else:
        ex, ey = at(sweep, r - 18)
        large = 1 if sweep > 180 else 0
        out.append(f'  <path d="M{f(cx)},{f(cy)} L{f(cx + r - 18)},{f(cy)} '
                   f'A{r - 18},{r - 18} 0 {large} 0 {f(ex)},{f(ey)} Z" fill="{BLUE}" '
                   f'stroke="{BLUE_DARK}" stroke-width="4" stroke-linejoin="round"/>\n')
    # The sweep arrow.
    ra = 96
    end = sweep - 14 if fraction >= 1 else sweep - 12
    sx, sy = at(6, ra)
    ex, ey = at(end, ra)
    large = 1 if end - 6 > 180 else 0
    arc = f'M{f(sx)},{f(sy)} A{ra},{ra} 0 {large} 0 {f(ex)},{f(ey)}'
    out.append(f'  <path d="{arc}" fill="none" stroke="{NAVY}" stroke-width="15" '
               f'stroke-linecap="round"/>\n')
    out.append(f'  <path d="{arc}" fill="none" stroke="{CORAL}" stroke-width="9" '
               f'stroke-linecap="round"/>\n')
    # Its head points along the sweep at its end.
    tx, ty = at(end + 9, ra)
    a = math.radians(end)
    # the tangent of a counter-clockwise sweep on the screen: (-sin, -cos)
    ux, uy = -math.sin(a), -math.cos(a)
    nx, ny = math.cos(a), -math.sin(a)
    bx, by = ex - ux * 4, ey - uy * 4
    p1 = (bx + nx * 17, by + ny * 17)
    p2 = (bx - nx * 17, by - ny * 17)
    out.append(f'  <path d="M{f(tx + ux * 6)},{f(ty + uy * 6)} L{f(p1[0])},{f(p1[1])} '
               f'L{f(p2[0])},{f(p2[1])} Z" fill="{CORAL}" stroke="{NAVY}" stroke-width="3.5" '
               f'stroke-linejoin="round"/>\n')

    def ray(deg):
        x, y = at(deg, r + 8)
        return (f'  <path d="M{f(cx)},{f(cy)} L{f(x)},{f(y)}" stroke="{NAVY}" stroke-width="16" '
                f'stroke-linecap="round"/>\n'
                f'  <path d="M{f(cx)},{f(cy)} L{f(x)},{f(y)}" stroke="{WHITE}" stroke-width="9" '
                f'stroke-linecap="round"/>\n')

    out.append(ray(0))
    if fraction < 1:
        out.append(ray(sweep))
    out.append(f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="13" fill="{YELLOW}" stroke="{NAVY}" '
               f'stroke-width="4"/>\n')
    write(f"turn_{name}.svg", w, h, "".join(out))


if __name__ == "__main__":
    arm()
    dot()
    protractor()
    turn("right", 0.25)
    turn("half", 0.5)
    turn("threequart", 0.75)
    turn("full", 1.0)
