#!/usr/bin/python3
"""Writes the SVG drawings of the two races: the cars, trucks, road and roadside of the fractions
race into assets/images/fractions/, the boats, barges, river and riverbank of the patterns race
into assets/images/patterns/, and the pictures both races have (lines, card, pad, arrow, pin,
answer wheel) into each. The SVGs are the sources the asset pipeline rasterises; run this again
after a change here (/usr/bin/python3 assets/images/race/draw.py) and commit the SVGs with it.

Everything is seen from above, nose up (the race runs up the screen). Every measure is in design
units, one unit one pixel of the x1 picture. The road, the river and both roadsides tile from top
to bottom: whatever crosses the top or bottom edge is drawn again one picture-height away, so that
two copies stacked meet without a seam."""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
FRACTIONS = os.path.join(HERE, "..", "fractions")
PATTERNS = os.path.join(HERE, "..", "patterns")

NAVY = "#2E3A59"
WHITE = "#FFFFFF"
GREY = "#D5DCE6"
BLUE = "#61C0EB"
BLUE_DARK = "#3590BD"
YELLOW = "#FFD818"
YELLOW_DARK = "#E0A800"
ORANGE = "#FF7F00"
ORANGE_DARK = "#C95F00"
CORAL = "#E24949"
CORAL_DARK = "#B52F3A"
GREEN = "#72BE7D"
GREEN_DARK = "#48925A"
PINK = "#F450F2"
PINK_DARK = "#C12FC0"
CREAM = "#FFF6E0"
CREAM_DARK = "#D9A441"
GLASS = "#BFE8FA"
GLASS_DARK = "#7CC3E6"
TYRE = "#3A3F4B"
ASPHALT = "#5E6675"
WATER = "#3DA5DC"
WATER_DARK = "#2F8CC4"
WOOD = "#C98A4B"
WOOD_DARK = "#8E5A2B"
SAND = "#F3D99B"


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def write(folder, name, w, h, body):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
           f'viewBox="0 0 {f(w)} {f(h)}">\n{body}</svg>\n')
    with open(os.path.join(folder, name), "w") as out:
        out.write(svg)


def both(name, w, h, body):
    write(FRACTIONS, name, w, h, body)
    write(PATTERNS, name, w, h, body)


def rect(x, y, w, h, fill, rx=0, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" '
            f'fill="{fill}" {extra}/>')


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {extra}/>'


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def text(x, y, size, words, fill=WHITE, stroke=NAVY, anchor="middle", extra=""):
    outline = (f'stroke="{stroke}" stroke-width="{f(size / 10)}" stroke-linejoin="round" '
               f'paint-order="stroke" ') if stroke else ""
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="Poetsen One" font-size="{f(size)}" '
            f'text-anchor="{anchor}" fill="{fill}" {outline}{extra}>{words}</text>')


def tiled(items, h):
    """Each (y, svg-of-y) item drawn at y, and again one height up or down where it crosses an
    edge, so that the picture tiles from top to bottom."""
    out = []
    for y, draw, reach in items:
        out.append(draw(y))
        if y - reach < 0:
            out.append(draw(y + h))
        if y + reach > h:
            out.append(draw(y - h))
    return "".join(out)


# ---- Cars ------------------------------------------------------------------------------------

CAR_W, CAR_H = 92.4, 173.8


def car_body(colour, dark, light, shape="sport"):
    """A car seen from above, nose up, in the 92.4 by 173.8 box: its shadow, four tyres, the body
    with its outline, the bonnet's highlight, the windscreen, roof and rear window, and the lights.
    Returns (svg, roof box) so that a car can add its own roof things."""
    w, h = CAR_W, CAR_H
    s = []
    s.append(rect(8, 10, w - 12, h - 14, "#000000", 30, 'opacity="0.18"'))
    for ty in (30, h - 50):
        s.append(rect(3, ty, 14, 34, TYRE, 5))
        s.append(rect(w - 17, ty, 14, 34, TYRE, 5))
    if shape == "sport":
        d = (f"M {f(w/2)} 4 C {f(w-14)} 4 {f(w-8)} 14 {f(w-8)} 38 L {f(w-6)} 70 "
             f"C {f(w-5)} 100 {f(w-6)} 130 {f(w-8)} 150 C {f(w-9)} 164 {f(w-18)} {f(h-5)} {f(w/2)} {f(h-5)} "
             f"C 18 {f(h-5)} 9 164 8 150 C 6 130 5 100 6 70 L 8 38 C 8 14 14 4 {f(w/2)} 4 Z")
    elif shape == "box":
        d = (f"M 16 5 L {f(w-16)} 5 C {f(w-8)} 5 {f(w-7)} 10 {f(w-7)} 20 L {f(w-7)} {f(h-16)} "
             f"C {f(w-7)} {f(h-8)} {f(w-12)} {f(h-5)} {f(w-20)} {f(h-5)} L 20 {f(h-5)} "
             f"C 12 {f(h-5)} 7 {f(h-8)} 7 {f(h-16)} L 7 20 C 7 10 8 5 16 5 Z")
    else:  # round
        d = (f"M {f(w/2)} 5 C {f(w-6)} 5 {f(w-6)} 30 {f(w-6)} 60 L {f(w-6)} 120 "
             f"C {f(w-6)} 155 {f(w-10)} {f(h-5)} {f(w/2)} {f(h-5)} C 10 {f(h-5)} 6 155 6 120 "
             f"L 6 60 C 6 30 6 5 {f(w/2)} 5 Z")
    s.append(path(d, colour, f'stroke="{dark}" stroke-width="3"'))
    # Bonnet highlight and boot line.
    s.append(ellipse(w / 2 - 14, 26, 11, 7, WHITE, 'opacity="0.35"'))
    # Windscreen, roof, rear window.
    s.append(path(f"M 17 56 C 30 46 {f(w-30)} 46 {f(w-17)} 56 L {f(w-21)} 78 L 21 78 Z", GLASS,
                  f'stroke="{dark}" stroke-width="2"'))
    s.append(path(f"M 24 52 L 38 50 L 30 70 L 23 70 Z", WHITE, 'opacity="0.6"'))
    s.append(rect(21, 80, w - 42, 50, light, 10, f'stroke="{dark}" stroke-width="2"'))
    s.append(path(f"M 21 132 L {f(w-21)} 132 L {f(w-18)} 150 C {f(w-30)} 155 30 155 18 150 Z",
                  GLASS, f'stroke="{dark}" stroke-width="2"'))
    # Mirrors.
    s.append(ellipse(5, 66, 5, 4, colour, f'stroke="{dark}" stroke-width="1.5"'))
    s.append(ellipse(w - 5, 66, 5, 4, colour, f'stroke="{dark}" stroke-width="1.5"'))
    # Headlights and tail lights.
    s.append(ellipse(20, 12, 8, 5, "#FFF3B0", f'stroke="{YELLOW_DARK}" stroke-width="1.5"'))
    s.append(ellipse(w - 20, 12, 8, 5, "#FFF3B0", f'stroke="{YELLOW_DARK}" stroke-width="1.5"'))
    s.append(rect(12, h - 12, 16, 6, CORAL, 3))
    s.append(rect(w - 28, h - 12, 16, 6, CORAL, 3))
    return "".join(s)


def stripes(colour, x1=38, x2=50, y0=6, y1=170, width=5):
    w = CAR_W
    return (rect(x1, y0, width, y1 - y0, colour, 2) + rect(w - x1 - width, y0, width, y1 - y0,
                                                          colour, 2))


def roundel(cx, cy, number, ring=WHITE, fill=NAVY):
    return (circle(cx, cy, 14, ring, f'stroke="{NAVY}" stroke-width="2"') +
            text(cx, cy + 7, 20, str(number), fill=fill, stroke=None))


def spoiler(colour, dark):
    w, h = CAR_W, CAR_H
    return (rect(10, h - 20, w - 20, 10, colour, 4, f'stroke="{dark}" stroke-width="2"') +
            rect(24, h - 28, 6, 10, dark, 2) + rect(w - 30, h - 28, 6, 10, dark, 2))


def cars():
    out = {}
    # 1 red sports car with white stripes and a spoiler.
    s = car_body(CORAL, CORAL_DARK, "#EE6A6A")
    s += rect(40, 5, 5, 44, WHITE, 2) + rect(CAR_W - 45, 5, 5, 44, WHITE, 2)
    s += rect(40, 84, 5, 42, WHITE, 2) + rect(CAR_W - 45, 84, 5, 42, WHITE, 2)
    s += roundel(CAR_W / 2, 105, 1)
    s += spoiler(CORAL, CORAL_DARK)
    out[1] = s
    # 2 white racer with blue stripes and its number.
    s = car_body(WHITE, "#9AA6B8", "#F3F6FA")
    s += rect(41, 5, 10, 44, BLUE, 3) + rect(41, 84, 10, 44, BLUE, 3)
    s += roundel(CAR_W / 2, 105, 2, ring=BLUE, fill=WHITE)
    out[2] = s
    # 3 red convertible: open top with two seats.
    s = car_body(CORAL, CORAL_DARK, CORAL)
    s += rect(18, 80, CAR_W - 36, 54, "#8A2E36", 10)
    s += rect(22, 86, 22, 22, "#F4E2C6", 6, f'stroke="{WOOD_DARK}" stroke-width="2"')
    s += rect(CAR_W - 44, 86, 22, 22, "#F4E2C6", 6, f'stroke="{WOOD_DARK}" stroke-width="2"')
    s += circle(33, 74, 7, NAVY) + circle(33, 74, 4, GREY)
    s += rect(24, 114, CAR_W - 48, 14, "#F4E2C6", 5)
    out[3] = s
    # 4 yellow taxi with its checked roof sign.
    s = car_body(YELLOW, YELLOW_DARK, "#FFE45C", "box")
    s += "".join(rect(8 + i * 9.55, 92, 9.55, 6, NAVY if i % 2 == 0 else WHITE) for i in range(8))
    s += rect(30, 98, CAR_W - 60, 16, WHITE, 4, f'stroke="{NAVY}" stroke-width="2"')
    s += text(CAR_W / 2, 111, 12, "TAXI", fill=NAVY, stroke=None)
    out[4] = s
    # 5 blue sports car with silver stripes and a spoiler.
    s = car_body(BLUE, BLUE_DARK, "#8AD3F2")
    s += rect(36, 5, 7, 44, GREY, 3) + rect(CAR_W - 43, 5, 7, 44, GREY, 3)
    s += rect(36, 84, 7, 42, GREY, 3) + rect(CAR_W - 43, 84, 7, 42, GREY, 3)
    s += roundel(CAR_W / 2, 105, 5)
    s += spoiler(BLUE, BLUE_DARK)
    out[5] = s
    # 6 white police car with its light bar.
    s = car_body(WHITE, "#9AA6B8", WHITE, "box")
    s += rect(8, 62, CAR_W - 16, 10, NAVY, 3)
    s += rect(20, 96, CAR_W - 40, 12, GREY, 5, f'stroke="{NAVY}" stroke-width="1.5"')
    s += rect(22, 98, (CAR_W - 44) / 2, 8, CORAL, 3) + rect(CAR_W / 2, 98, (CAR_W - 44) / 2, 8,
                                                             BLUE_DARK, 3)
    s += circle(CAR_W / 2, 120, 8, YELLOW, f'stroke="{YELLOW_DARK}" stroke-width="1.5"')
    out[6] = s
    # 7 orange dune buggy with a roll bar.
    s = car_body(ORANGE, ORANGE_DARK, ORANGE, "round")
    s += rect(18, 80, CAR_W - 36, 54, "#7A3A0A", 12)
    s += rect(22, 88, 20, 20, NAVY, 6) + rect(CAR_W - 42, 88, 20, 20, NAVY, 6)
    s += rect(14, 112, CAR_W - 28, 7, GREY, 3, f'stroke="{NAVY}" stroke-width="1.5"')
    s += rect(16, 80, 6, 40, GREY, 3) + rect(CAR_W - 22, 80, 6, 40, GREY, 3)
    s += circle(CAR_W / 2, 150, 10, TYRE) + circle(CAR_W / 2, 150, 4, GREY)
    out[7] = s
    # 8 white ice-cream van with a cone on its roof.
    s = car_body(WHITE, "#9AA6B8", "#FCE4F4", "box")
    s += rect(8, 150, CAR_W - 16, 8, PINK, 3) + rect(8, 40, CAR_W - 16, 6, PINK, 3)
    s += path(f"M {f(CAR_W/2 - 11)} 104 L {f(CAR_W/2 + 11)} 104 L {f(CAR_W/2)} 128 Z", "#E9B067",
              f'stroke="{WOOD_DARK}" stroke-width="1.5"')
    s += circle(CAR_W / 2, 98, 12, "#FFB3D9", f'stroke="{PINK_DARK}" stroke-width="1.5"')
    s += circle(CAR_W / 2 - 4, 94, 3, WHITE, 'opacity="0.7"')
    s += circle(CAR_W / 2 + 3, 88, 3, CORAL)
    out[8] = s
    # 9 yellow and black "bumblebee" racer.
    s = car_body(YELLOW, YELLOW_DARK, "#FFE45C")
    s += rect(34, 5, 24, 44, NAVY, 6) + rect(34, 84, 24, 44, NAVY, 6)
    s += rect(38, 5, 4, 44, YELLOW, 2) + rect(CAR_W - 42, 5, 4, 44, YELLOW, 2)
    s += roundel(CAR_W / 2, 105, 9, ring=YELLOW)
    s += spoiler(NAVY, "#1B2238")
    out[9] = s
    for n, body in out.items():
        write(FRACTIONS, f"car{n}.svg", CAR_W, CAR_H, body)


# ---- Trucks --------------------------------------------------------------------------------------

def cab(w, y, colour, dark):
    """A truck's cab at the top of a w-wide truck, 78 long from y."""
    s = []
    s.append(rect(4, y + 16, 12, 26, TYRE, 4) + rect(w - 16, y + 16, 12, 26, TYRE, 4))
    s.append(rect(8, y, w - 16, 78, colour, 14, f'stroke="{dark}" stroke-width="3"'))
    s.append(rect(16, y + 4, w - 32, 12, "#FFFFFF", 5, 'opacity="0.35"'))
    s.append(path(f"M 16 {f(y+22)} L {f(w-16)} {f(y+22)} L {f(w-20)} {f(y+40)} L 20 {f(y+40)} Z",
                  GLASS, f'stroke="{dark}" stroke-width="2"'))
    s.append(rect(14, y + 46, w - 28, 26, colour, 6, f'stroke="{dark}" stroke-width="2"'))
    s.append(ellipse(20, y + 6, 7, 4, "#FFF3B0") + ellipse(w - 20, y + 6, 7, 4, "#FFF3B0"))
    s.append(ellipse(4, y + 30, 4, 6, dark) + ellipse(w - 4, y + 30, 4, 6, dark))
    return "".join(s)


def trailer_wheels(w, y0, y1):
    s = []
    for y in (y0, y1):
        s.append(rect(2, y, 12, 30, TYRE, 4) + rect(w - 14, y, 12, 30, TYRE, 4))
    return "".join(s)


def trucks():
    w = 110
    # 1 articulated lorry: blue cab, long grey trailer with a blue stripe.
    h = 324.5
    s = rect(8, 12, w - 12, h - 16, "#000000", 16, 'opacity="0.18"')
    s += trailer_wheels(w, h - 90, h - 52)
    s += rect(6, 92, w - 12, h - 98, GREY, 8, f'stroke="#9AA6B8" stroke-width="3"')
    s += rect(16, 104, w - 32, h - 122, WHITE, 6, 'opacity="0.7"')
    s += rect(w / 2 - 9, 104, 18, h - 122, BLUE, 4)
    s += "".join(rect(16, 130 + i * 40, w - 32, 3, "#9AA6B8", 1) for i in range(5))
    s += cab(w, 6, BLUE, BLUE_DARK)
    write(FRACTIONS, "truck1.svg", w, h, s)
    # 2 tanker: red cab, silver tank with its walkway.
    s = rect(8, 12, w - 12, h - 16, "#000000", 16, 'opacity="0.18"')
    s += trailer_wheels(w, h - 90, h - 52)
    s += rect(10, 90, w - 20, h - 96, "#C9D2DE", 40, f'stroke="#8D99AB" stroke-width="3"')
    s += rect(24, 96, 18, h - 110, WHITE, 9, 'opacity="0.6"')
    s += rect(w / 2 - 6, 100, 12, h - 116, "#8D99AB", 3)
    s += "".join(circle(w / 2, 130 + i * 60, 10, "#AEB9C8", 'stroke="#8D99AB" stroke-width="2"')
                 for i in range(3))
    s += rect(w / 2 - 28, 250, 56, 28, WHITE, 6, f'stroke="{CORAL}" stroke-width="2"')
    s += text(w / 2, 271, 20, "GAS", fill=CORAL, stroke=None)
    s += cab(w, 6, CORAL, CORAL_DARK)
    write(FRACTIONS, "truck2.svg", w, h, s)
    # 3 dump truck: yellow, its bed full of gravel.
    h = 253
    s = rect(8, 12, w - 12, h - 16, "#000000", 16, 'opacity="0.18"')
    s += trailer_wheels(w, h - 84, h - 48)
    s += rect(6, 86, w - 12, h - 92, YELLOW, 10, f'stroke="{YELLOW_DARK}" stroke-width="3"')
    s += rect(14, 94, w - 28, h - 108, "#B08A5E", 8)
    rnd = random.Random(3)
    for _ in range(40):
        s += circle(rnd.uniform(20, w - 20), rnd.uniform(100, h - 20), rnd.uniform(4, 8),
                    rnd.choice(["#8F6B43", "#C9A478", "#A07A50"]))
    s += cab(w, 4, YELLOW, YELLOW_DARK)
    write(FRACTIONS, "truck3.svg", w, h, s)
    # 4 delivery truck: green cab, white box with a parcel on top.
    s = rect(8, 12, w - 12, h - 16, "#000000", 16, 'opacity="0.18"')
    s += trailer_wheels(w, h - 84, h - 48)
    s += rect(6, 86, w - 12, h - 92, WHITE, 8, f'stroke="#9AA6B8" stroke-width="3"')
    s += rect(6, 86, w - 12, 14, GREEN, 6)
    s += rect(30, 130, w - 60, 60, "#E9B067", 6, f'stroke="{WOOD_DARK}" stroke-width="2"')
    s += rect(w / 2 - 5, 130, 10, 60, "#C98A4B") + rect(30, 156, w - 60, 8, "#C98A4B")
    s += cab(w, 4, GREEN, GREEN_DARK)
    write(FRACTIONS, "truck4.svg", w, h, s)


# ---- Boats and barges -------------------------------------------------------------------------------

BOAT_W, BOAT_H = 92, 250


def hull(colour, dark, deck):
    """A speedboat's hull seen from above, bow up: pointed at the top, square at the stern."""
    w, h = BOAT_W, BOAT_H
    d = (f"M {f(w/2)} 4 C {f(w-10)} 40 {f(w-4)} 90 {f(w-4)} 140 L {f(w-4)} {f(h-14)} "
         f"C {f(w-4)} {f(h-8)} {f(w-10)} {f(h-6)} {f(w-16)} {f(h-6)} L 16 {f(h-6)} "
         f"C 10 {f(h-6)} 4 {f(h-8)} 4 {f(h-14)} L 4 140 C 4 90 10 40 {f(w/2)} 4 Z")
    inner = (f"M {f(w/2)} 22 C {f(w-18)} 52 {f(w-13)} 96 {f(w-13)} 140 L {f(w-13)} {f(h-18)} "
             f"L 13 {f(h-18)} L 13 140 C 13 96 18 52 {f(w/2)} 22 Z")
    s = [path(d, "#000000", 'opacity="0.18" transform="translate(4 5)"'),
         path(d, colour, f'stroke="{dark}" stroke-width="3"'),
         path(inner, deck, f'stroke="{dark}" stroke-width="2"'),
         path(f"M {f(w/2 - 6)} 30 C 26 56 22 80 22 100", "none",
              f'stroke="{WHITE}" stroke-width="4" opacity="0.5" stroke-linecap="round"')]
    return "".join(s)


def windscreen(y, dark):
    w = BOAT_W
    return path(f"M 16 {f(y+14)} C 30 {f(y)} {f(w-30)} {f(y)} {f(w-16)} {f(y+14)} L {f(w-18)} {f(y+24)} "
                f"C {f(w-32)} {f(y+12)} 32 {f(y+12)} 18 {f(y+24)} Z", GLASS,
                f'stroke="{dark}" stroke-width="2"')


def seats(y, colour, dark):
    w = BOAT_W
    return (rect(18, y, 24, 26, colour, 7, f'stroke="{dark}" stroke-width="2"') +
            rect(w - 42, y, 24, 26, colour, 7, f'stroke="{dark}" stroke-width="2"'))


def motor(colour, dark):
    w, h = BOAT_W, BOAT_H
    return (rect(w / 2 - 16, h - 30, 32, 28, colour, 8, f'stroke="{dark}" stroke-width="2"') +
            rect(w / 2 - 10, h - 24, 20, 6, WHITE, 3, 'opacity="0.5"'))


def boats():
    w, h = BOAT_W, BOAT_H
    # 1 red speedboat with white seats.
    s = hull(CORAL, CORAL_DARK, "#F7E7D3")
    s += windscreen(88, CORAL_DARK)
    s += seats(124, WHITE, CORAL_DARK) + seats(166, WHITE, CORAL_DARK)
    s += rect(w / 2 - 20, 60, 40, 6, CORAL, 3) + circle(w / 2, 44, 9, WHITE, f'stroke="{CORAL_DARK}" stroke-width="2"')
    s += text(w / 2, 50, 14, "1", fill=CORAL, stroke=None)
    s += motor(NAVY, "#1B2238")
    write(PATTERNS, "car1.svg", w, h, s)
    # 2 orange rescue boat: fat orange tubes round a grey deck.
    d = (f"M {f(w/2)} 6 C {f(w-6)} 40 {f(w-3)} 100 {f(w-3)} 150 L {f(w-3)} {f(h-20)} "
         f"C {f(w-3)} {f(h-6)} {f(w-14)} {f(h-4)} {f(w-22)} {f(h-4)} L 22 {f(h-4)} "
         f"C 14 {f(h-4)} 3 {f(h-6)} 3 {f(h-20)} L 3 150 C 3 100 6 40 {f(w/2)} 6 Z")
    inner = (f"M {f(w/2)} 30 C {f(w-22)} 60 {f(w-19)} 110 {f(w-19)} 150 L {f(w-19)} {f(h-22)} "
             f"L 19 {f(h-22)} L 19 150 C 19 110 22 60 {f(w/2)} 30 Z")
    s = path(d, "#000000", 'opacity="0.18" transform="translate(4 5)"')
    s += path(d, ORANGE, f'stroke="{ORANGE_DARK}" stroke-width="3"')
    s += "".join(rect(2 if side == 0 else w - 8, 90 + i * 40, 6, 18, WHITE, 3)
                 for side in (0, 1) for i in range(4))
    s += path(inner, "#7D8799", f'stroke="{ORANGE_DARK}" stroke-width="2"')
    s += windscreen(96, NAVY)
    s += rect(26, 126, w - 52, 30, GREY, 6, f'stroke="{NAVY}" stroke-width="2"')
    s += path(f"M {f(w/2 - 3)} 131 h 6 v 7 h 7 v 6 h -7 v 7 h -6 v -7 h -7 v -6 h 7 Z", CORAL)
    s += seats(170, NAVY, "#1B2238")
    s += motor(NAVY, "#1B2238")
    write(PATTERNS, "car2.svg", w, h, s)
    # 3 yellow racing boat with white stripes.
    s = hull(YELLOW, YELLOW_DARK, "#FFF0A6")
    s += rect(w / 2 - 14, 30, 6, 56, WHITE, 3) + rect(w / 2 + 8, 30, 6, 56, WHITE, 3)
    s += windscreen(92, YELLOW_DARK)
    s += rect(w / 2 - 14, 126, 28, 30, NAVY, 8) + circle(w / 2, 141, 7, GREY)
    s += rect(20, 170, w - 40, 30, ORANGE, 6, f'stroke="{ORANGE_DARK}" stroke-width="2"')
    s += text(w / 2, 192, 20, "3", fill=WHITE, stroke=ORANGE_DARK)
    s += motor(NAVY, "#1B2238")
    write(PATTERNS, "car3.svg", w, h, s)
    # 4 blue cabin cruiser with a white cabin roof and a round window.
    s = hull(BLUE, BLUE_DARK, "#E8F4FB")
    s += rect(18, 92, w - 36, 92, WHITE, 14, f'stroke="{BLUE_DARK}" stroke-width="2"')
    s += rect(24, 98, w - 48, 16, GLASS, 6, f'stroke="{BLUE_DARK}" stroke-width="1.5"')
    s += circle(w / 2, 150, 12, BLUE, f'stroke="{BLUE_DARK}" stroke-width="2"')
    s += circle(w / 2 - 4, 146, 4, WHITE, 'opacity="0.6"')
    s += circle(w / 2, 56, 9, CORAL, f'stroke="{CORAL_DARK}" stroke-width="2"')
    s += circle(w / 2, 56, 4, WHITE)
    s += seats(194, NAVY, "#1B2238").replace('height="26"', 'height="18"')
    s += motor(NAVY, "#1B2238")
    write(PATTERNS, "car4.svg", w, h, s)


def barge_hull(w, h, colour, dark):
    d = (f"M 20 6 L {f(w-20)} 6 C {f(w-6)} 6 {f(w-4)} 20 {f(w-4)} 36 L {f(w-4)} {f(h-12)} "
         f"C {f(w-4)} {f(h-6)} {f(w-8)} {f(h-4)} {f(w-14)} {f(h-4)} L 14 {f(h-4)} "
         f"C 8 {f(h-4)} 4 {f(h-6)} 4 {f(h-12)} L 4 36 C 4 20 6 6 20 6 Z")
    return (path(d, "#000000", 'opacity="0.18" transform="translate(4 5)"') +
            path(d, colour, f'stroke="{dark}" stroke-width="3"'))


def barges():
    w = 110
    # 1 long container barge pushed by its tug: stacks of coloured containers.
    h = 468
    s = barge_hull(w, h, "#5C6B80", "#3D4858")
    s += rect(12, 14, w - 24, h - 130, "#46536A", 6)
    colours = [CORAL, YELLOW, GREEN, BLUE, ORANGE, PINK]
    darks = [CORAL_DARK, YELLOW_DARK, GREEN_DARK, BLUE_DARK, ORANGE_DARK, PINK_DARK]
    for i in range(6):
        for j in range(2):
            k = (i * 2 + j * 3) % 6
            x, y = 16 + j * 41, 20 + i * 54
            s += rect(x, y, 37, 48, colours[k], 3, f'stroke="{darks[k]}" stroke-width="2"')
            s += "".join(rect(x + 5 + m * 8, y + 6, 3, 36, darks[k], 1, 'opacity="0.5"')
                         for m in range(4))
    s += rect(16, h - 108, w - 32, 80, WHITE, 10, f'stroke="#9AA6B8" stroke-width="2"')
    s += rect(24, h - 100, w - 48, 18, GLASS, 6, f'stroke="#7D8799" stroke-width="1.5"')
    s += circle(w / 2, h - 56, 10, CORAL, f'stroke="{CORAL_DARK}" stroke-width="2"')
    s += rect(w / 2 - 4, h - 44, 8, 12, NAVY, 2)
    write(PATTERNS, "truck1.svg", w, h, s)
    # 2 long log barge: brown hull heaped with logs.
    s = barge_hull(w, h, WOOD, WOOD_DARK)
    s += rect(12, 14, w - 24, h - 130, "#A8733D", 6)
    for i in range(12):
        y = 22 + i * 27
        for j, (x0, x1) in enumerate(((16, 54), (56, 94))):
            s += rect(x0, y, x1 - x0, 22, "#B7824A", 11, f'stroke="{WOOD_DARK}" stroke-width="2"')
            cx = x1 - 8 if (i + j) % 2 == 0 else x0 + 8
            s += circle(cx, y + 11, 8, "#E9C48E", f'stroke="{WOOD_DARK}" stroke-width="1.5"')
            s += circle(cx, y + 11, 3, "#C98A4B")
    s += rect(16, h - 108, w - 32, 80, GREEN, 10, f'stroke="{GREEN_DARK}" stroke-width="2"')
    s += rect(24, h - 100, w - 48, 18, GLASS, 6, f'stroke="{GREEN_DARK}" stroke-width="1.5"')
    s += circle(w / 2, h - 56, 10, YELLOW, f'stroke="{YELLOW_DARK}" stroke-width="2"')
    write(PATTERNS, "truck2.svg", w, h, s)
    # 3 a little red tugboat with tyres along its sides.
    h = 228
    d = (f"M {f(w/2)} 6 C {f(w-8)} 20 {f(w-4)} 60 {f(w-4)} 100 L {f(w-4)} {f(h-20)} "
         f"C {f(w-4)} {f(h-6)} {f(w-16)} {f(h-4)} {f(w/2)} {f(h-4)} C 16 {f(h-4)} 4 {f(h-6)} 4 {f(h-20)} "
         f"L 4 100 C 4 60 8 20 {f(w/2)} 6 Z")
    s = path(d, "#000000", 'opacity="0.18" transform="translate(4 5)"')
    s += path(d, CORAL, f'stroke="{CORAL_DARK}" stroke-width="3"')
    s += "".join(circle(5 if side == 0 else w - 5, 70 + i * 36, 8, TYRE,
                        f'stroke="#1B2238" stroke-width="2"') for side in (0, 1) for i in range(4))
    s += rect(20, 60, w - 40, 110, WHITE, 14, f'stroke="#9AA6B8" stroke-width="2"')
    s += rect(26, 66, w - 52, 22, GLASS, 6, f'stroke="#7D8799" stroke-width="1.5"')
    s += circle(w / 2, 128, 16, NAVY) + circle(w / 2, 128, 10, "#4A5675")
    s += rect(w / 2 - 16, 108, 32, 6, CORAL, 3)
    s += circle(w / 2, 190, 9, YELLOW, f'stroke="{YELLOW_DARK}" stroke-width="2"')
    write(PATTERNS, "truck3.svg", w, h, s)


# ---- Road, river and their sides -------------------------------------------------------------------

STRIP_W, STRIP_H = 800, 1210
VERGE_W = 1800


def road():
    w, h = STRIP_W, STRIP_H
    s = [rect(0, 0, w, h, ASPHALT)]
    rnd = random.Random(11)
    specks = []
    for _ in range(260):
        x, y = rnd.uniform(30, w - 30), rnd.uniform(0, h)
        r = rnd.uniform(1.5, 3.5)
        c = rnd.choice(["#6C7484", "#545B69"])
        specks.append((y, lambda yy, x=x, r=r, c=c: circle(x, yy, r, c), r))
    s.append(tiled(specks, h))
    # Kerbs: red and white blocks of 55, 22 to a strip.
    for i in range(22):
        c = CORAL if i % 2 == 0 else WHITE
        s.append(rect(0, i * 55, 22, 55, c) + rect(w - 22, i * 55, 22, 55, c))
    s.append(rect(22, 0, 4, h, "#4A515E") + rect(w - 26, 0, 4, h, "#4A515E"))
    s.append(rect(34, 0, 8, h, WHITE, 0, 'opacity="0.9"') +
             rect(w - 42, 0, 8, h, WHITE, 0, 'opacity="0.9"'))
    # Lane lines: dashes of 60 every 110, 11 to a strip.
    for x in (200, 400, 600):
        for i in range(11):
            s.append(rect(x - 5, i * 110 + 25, 10, 60, WHITE, 3, 'opacity="0.9"'))
    write(FRACTIONS, "road.svg", w, h, "".join(s))


def river():
    w, h = STRIP_W, STRIP_H
    s = [rect(0, 0, w, h, WATER)]
    rnd = random.Random(5)
    waves = []
    for _ in range(70):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(0, h)
        ln = rnd.uniform(26, 48)
        waves.append((y, lambda yy, x=x, ln=ln: path(
            f"M {f(x - ln/2)} {f(yy)} q {f(ln/4)} -8 {f(ln/2)} 0 q {f(ln/4)} 8 {f(ln/2)} 0", "none",
            f'stroke="#8FD3F4" stroke-width="4" stroke-linecap="round" opacity="0.7"'), 10))
    for _ in range(40):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(0, h)
        waves.append((y, lambda yy, x=x: ellipse(x, yy, 14, 5, WATER_DARK, 'opacity="0.5"'), 6))
    s.append(tiled(waves, h))
    # The banks: sand with a line of foam where the water meets it.
    s.append(rect(0, 0, 20, h, SAND) + rect(w - 20, 0, 20, h, SAND))
    s.append(rect(20, 0, 6, h, WHITE, 0, 'opacity="0.7"') +
             rect(w - 26, 0, 6, h, WHITE, 0, 'opacity="0.7"'))
    # Lane buoys: red and white floats every 110, 11 to a strip.
    for x in (200, 400, 600):
        for i in range(11):
            y = i * 110 + 55
            c = CORAL if i % 2 == 0 else WHITE
            s.append(circle(x, y, 9, c, f'stroke="{NAVY}" stroke-width="2" stroke-opacity="0.5"'))
            s.append(circle(x - 3, y - 3, 3, WHITE, 'opacity="0.6"'))
    write(PATTERNS, "road.svg", w, h, "".join(s))


def tree(x, y, r, leaf, dark):
    return (circle(x + r * 0.18, y + r * 0.22, r, "#000000", 'opacity="0.15"') +
            circle(x, y, r, leaf, f'stroke="{dark}" stroke-width="3"') +
            circle(x - r * 0.35, y - r * 0.3, r * 0.45, "#FFFFFF", 'opacity="0.18"'))


def flower(x, y, c):
    petals = "".join(circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4, c)
                     for a in [i * math.pi * 2 / 5 for i in range(5)])
    return petals + circle(x, y, 3, YELLOW)


def verge(folder, riverside):
    w, h = VERGE_W, STRIP_H
    s = [rect(0, 0, w, h, GREEN)]
    rnd = random.Random(21 if riverside else 17)
    items = []
    centre_l, centre_r = w / 2 - 420, w / 2 + 420  # the road covers the middle

    def xs():
        while True:
            x = rnd.uniform(20, w - 20)
            if x < centre_l or x > centre_r:
                return x

    for _ in range(240):
        x, y = xs(), rnd.uniform(0, h)
        items.append((y, lambda yy, x=x: path(
            f"M {f(x-6)} {f(yy+4)} l 3 -10 l 3 8 l 3 -12 l 3 12 l 3 -9 l 2 11 Z", GREEN_DARK,
            'opacity="0.55"'), 14))
    for _ in range(60):
        x, y = xs(), rnd.uniform(0, h)
        c = rnd.choice([WHITE, PINK, YELLOW, CORAL] if not riverside else [WHITE, "#B6A6F2", YELLOW])
        items.append((y, lambda yy, x=x, c=c: flower(x, yy, c), 10))
    for _ in range(26):
        x, y = xs(), rnd.uniform(0, h)
        r = rnd.uniform(34, 60)
        leaf, dark = rnd.choice([("#4FA35E", "#2F7A40"), ("#5DB36B", "#3A8A4B"),
                                 ("#3E9A58", "#276E3C")])
        items.append((y, lambda yy, x=x, r=r, leaf=leaf, dark=dark: tree(x, yy, r, leaf, dark),
                      r + 14))
    for _ in range(16):
        x, y = xs(), rnd.uniform(0, h)
        r = rnd.uniform(12, 20)
        items.append((y, lambda yy, x=x, r=r: ellipse(x, yy, r * 1.3, r, "#B8C2CF",
                                                      'stroke="#8D99AB" stroke-width="3"'), r + 4))
    # Sort so trees overlap tufts and flowers in the same order in every copy.
    items.sort(key=lambda it: it[2])
    s.append(tiled(items, h))
    if riverside:
        # Reeds along the water's edge (the river's sand starts at the strip's middle +- 400).
        reeds = []
        for side in (-1, 1):
            edge = w / 2 + side * 400
            for i in range(40):
                y = i * (h / 40) + rnd.uniform(0, 12)
                x = edge + side * rnd.uniform(6, 30)
                reeds.append((y, lambda yy, x=x: path(
                    f"M {f(x)} {f(yy+10)} q -3 -14 0 -26 M {f(x+5)} {f(yy+10)} q 4 -12 2 -22",
                    "none", f'stroke="{GREEN_DARK}" stroke-width="3" stroke-linecap="round"') +
                    ellipse(x, yy - 18, 3, 7, WOOD_DARK), 30))
        s.append(tiled(reeds, h))
    write(folder, "verge.svg", w, h, "".join(s))


# ---- Lines across the track --------------------------------------------------------------------------

LINE_W, LINE_H = 800, 60


def question_lines():
    w, h = LINE_W, LINE_H
    # The road's checkpoint: a yellow band edged in navy with question marks along it.
    s = [rect(0, 4, w, h - 8, YELLOW, 10, f'stroke="{NAVY}" stroke-width="4"'),
         rect(8, 10, w - 16, 12, WHITE, 6, 'opacity="0.4"')]
    for i in range(10):
        x = 40 + i * 80
        s.append(circle(x, h / 2, 19, NAVY))
        s.append(text(x, h / 2 + 10, 30, "?", fill=WHITE, stroke=None))
    write(FRACTIONS, "question_line.svg", w, h, "".join(s))
    # The river's: a rope of orange floats with question-mark buoys.
    s = [rect(0, h / 2 - 3, w, 6, "#7A5230", 3)]
    for i in range(20):
        x = 20 + i * 40
        if i % 4 == 1:
            s.append(circle(x + 20, h / 2, 26, YELLOW, f'stroke="{NAVY}" stroke-width="4"'))
            s.append(text(x + 20, h / 2 + 12, 34, "?", fill=NAVY, stroke=None))
        elif i % 4 != 2:
            s.append(ellipse(x, h / 2, 16, 12, ORANGE, f'stroke="{ORANGE_DARK}" stroke-width="3"'))
            s.append(ellipse(x - 5, h / 2 - 4, 5, 3, WHITE, 'opacity="0.6"'))
    write(PATTERNS, "question_line.svg", w, h, "".join(s))


def finish_lines():
    w, h = LINE_W, LINE_H
    sq = 25
    squares = "".join(rect(i * sq, 5 + j * sq, sq, sq, NAVY if (i + j) % 2 == 0 else WHITE)
                      for i in range(w // sq) for j in range(2))
    s = rect(0, 3, w, h - 6, WHITE) + squares + rect(0, 3, w, h - 6, "none", 0,
                                                     f'stroke="{NAVY}" stroke-width="4"')
    write(FRACTIONS, "finish_line.svg", w, h, s)
    # On the river the checks float on a banner with a red float at either end.
    s = rect(0, h / 2 - 3, w, 6, "#7A5230", 3)
    s += rect(40, 5, w - 80, 50, WHITE, 6) + "".join(
        rect(40 + i * sq, 5 + j * sq, sq, sq, NAVY if (i + j) % 2 == 0 else WHITE)
        for i in range((w - 80) // sq) for j in range(2))
    s += rect(40, 5, w - 80, 50, "none", 6, f'stroke="{NAVY}" stroke-width="4"')
    for x in (20, w - 20):
        s += circle(x, h / 2, 18, CORAL, f'stroke="{CORAL_DARK}" stroke-width="3"')
        s += circle(x - 6, h / 2 - 6, 5, WHITE, 'opacity="0.6"')
    write(PATTERNS, "finish_line.svg", w, h, s)


# ---- Pads, hazards and particles --------------------------------------------------------------------------

def chevron(cx, cy, size, fill, stroke):
    s = size
    return path(f"M {f(cx - s)} {f(cy + s*0.5)} L {f(cx)} {f(cy - s*0.5)} L {f(cx + s)} {f(cy + s*0.5)} "
                f"L {f(cx + s*0.6)} {f(cy + s*0.8)} L {f(cx)} {f(cy)} L {f(cx - s*0.6)} {f(cy + s*0.8)} Z",
                fill, f'stroke="{stroke}" stroke-width="2.5" stroke-linejoin="round"')


def boosts():
    w, h = 88, 143
    for folder, pad, dark in ((FRACTIONS, ORANGE, ORANGE_DARK), (PATTERNS, GREEN, GREEN_DARK)):
        s = rect(4, 4, w - 8, h - 8, pad, 20, f'stroke="{dark}" stroke-width="5"')
        s += rect(12, 12, w - 24, h - 24, "none", 14, 'stroke="#FFFFFF" stroke-width="2" opacity="0.4"')
        for i, cy in enumerate((44, 76, 108)):
            s += chevron(w / 2, cy, 26, YELLOW if i == 0 else WHITE, dark)
        write(folder, "boost.svg", w, h, s)
    both("arrow.svg", 25, 25, chevron(12.5, 13, 10, YELLOW, ORANGE_DARK))


def oil():
    w = h = 90
    d = ("M 45 6 C 60 4 70 16 78 20 C 88 26 86 42 84 50 C 82 62 90 72 80 80 C 70 88 56 82 46 86 "
         "C 34 90 22 86 14 78 C 4 68 10 56 6 46 C 2 34 8 20 18 16 C 28 12 34 7 45 6 Z")
    s = path(d, "#1D2230", f'stroke="#0B0E16" stroke-width="3"')
    s += circle(76, 84, 5, "#1D2230") + circle(10, 14, 4, "#1D2230")
    s += path("M 28 28 C 36 20 50 20 58 26", "none",
              'stroke="#6E5BB5" stroke-width="6" stroke-linecap="round" opacity="0.7"')
    s += path("M 34 36 C 42 30 52 30 58 34", "none",
              'stroke="#4BB39A" stroke-width="5" stroke-linecap="round" opacity="0.6"')
    s += ellipse(30, 26, 9, 5, WHITE, 'opacity="0.5"')
    write(FRACTIONS, "oil.svg", w, h, s)


def whirlpool_body():
    s = circle(50, 50, 48, WATER_DARK) + circle(50, 50, 40, "#2477AD")
    for k in range(3):
        a0 = k * 2 * math.pi / 3
        pts = []
        for i in range(40):
            t = i / 39
            a = a0 + t * 2.6 * math.pi
            r = 44 * (1 - t) + 4
            pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
        d = "M " + " L ".join(f"{f(x)} {f(y)}" for x, y in pts)
        s += path(d, "none", 'stroke="#BFE8FA" stroke-width="6" stroke-linecap="round" opacity="0.9"')
    s += circle(50, 50, 8, "#15507A")
    return s


def whirlpool():
    write(PATTERNS, "whirlpool.svg", 100, 100, whirlpool_body())


def wake():
    w, h = 30, 25
    s = path("M 3 22 Q 15 2 27 22", "none", 'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"')
    s += circle(8, 20, 3, WHITE, 'opacity="0.8"') + circle(22, 20, 3, WHITE, 'opacity="0.8"')
    s += circle(15, 10, 2.5, WHITE, 'opacity="0.7"')
    write(PATTERNS, "wake.svg", w, h, s)


def pin():
    # A map pin pointing down, white with light grey details so that the tint shows.
    w, h = 48, 80
    d = "M 24 78 C 18 62 4 48 4 26 C 4 12 12 3 24 3 C 36 3 44 12 44 26 C 44 48 30 62 24 78 Z"
    s = path(d, WHITE, f'stroke="{GREY}" stroke-width="3"')
    s += circle(24, 26, 10, GREY)
    s += ellipse(15, 16, 5, 7, WHITE, 'opacity="0.9"')
    both("pin.svg", w, h, s)


def steering():
    w = h = 350
    c = w / 2
    # The car's steering wheel: a thick navy rim, three spokes and a wide hub for the answer.
    s = circle(c + 5, c + 7, 168, "#000000", 'opacity="0.22"')
    s += circle(c, c, 160, "none", f'stroke="{NAVY}" stroke-width="30"')
    s += circle(c, c, 160, "none", 'stroke="#4A5675" stroke-width="10"')
    for y in range(0, 360, 30):
        a = math.radians(y)
        s += circle(c + 160 * math.cos(a), c + 160 * math.sin(a), 6, "#1B2238")
    for ang in (180, 0, 90):
        a = math.radians(ang)
        s += f'<line x1="{f(c)}" y1="{f(c)}" x2="{f(c + 150 * math.cos(a))}" y2="{f(c + 150 * math.sin(a))}" stroke="{GREY}" stroke-width="26" stroke-linecap="round"/>'
    s += circle(c, c, 128, BLUE_DARK, f'stroke="{NAVY}" stroke-width="6"')
    s += circle(c, c, 116, BLUE)
    s += ellipse(c - 50, c - 62, 44, 22, WHITE, 'opacity="0.3" transform="rotate(-30 125 113)"')
    write(FRACTIONS, "steering.svg", w, h, s)
    # The boat's helm: a wooden ring with eight handles and a wide hub.
    s = circle(c + 5, c + 7, 168, "#000000", 'opacity="0.22"')
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x1, y1 = c + 120 * math.cos(a), c + 120 * math.sin(a)
        x2, y2 = c + 168 * math.cos(a), c + 168 * math.sin(a)
        s += f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{WOOD_DARK}" stroke-width="22" stroke-linecap="round"/>'
        s += f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{WOOD}" stroke-width="14" stroke-linecap="round"/>'
    s += circle(c, c, 142, "none", f'stroke="{WOOD_DARK}" stroke-width="26"')
    s += circle(c, c, 142, "none", f'stroke="{WOOD}" stroke-width="16"')
    s += circle(c, c, 124, "#7A4A22", f'stroke="{WOOD_DARK}" stroke-width="6"')
    s += circle(c, c, 112, "#9A5E2E")
    s += ellipse(c - 46, c - 58, 40, 20, WHITE, 'opacity="0.2" transform="rotate(-30 129 117)"')
    write(PATTERNS, "steering.svg", w, h, s)


def inout_table():
    w, h = 200, 405
    s = rect(3, 3, w - 6, h - 6, WHITE, 16, f'stroke="{NAVY}" stroke-width="5"')
    s += path(f"M 3 19 Q 3 3 19 3 L {f(w-19)} 3 Q {f(w-3)} 3 {f(w-3)} 19 L {f(w-3)} 59 L 3 59 Z", BLUE,
              f'stroke="{NAVY}" stroke-width="5"')
    s += text(54, 44, 30, "In", fill=WHITE, stroke=NAVY)
    s += text(146, 44, 30, "Out", fill=WHITE, stroke=NAVY)
    for i in range(5):
        if i % 2 == 1:
            s += rect(6, 60 + 68.3 * i, w - 12, 66.8, "#EEF7FC")
    for i in range(1, 5):
        s += rect(8, 59 + 68.3 * i - 1.5, w - 16, 3, GREY)
    s += rect(w / 2 - 2, 59, 4, h - 64, NAVY)
    write(PATTERNS, "inouttable.svg", w, h, s)


# ---- The instructions card -----------------------------------------------------------------------

CARD_W, CARD_H = 1000, 667


def mini_car(x, y, scale, colour, dark):
    return (f'<g transform="translate({f(x)} {f(y)}) scale({f(scale)}) translate({f(-CAR_W/2)} {f(-CAR_H/2)})">'
            + car_body(colour, dark, colour) + "</g>")


def mini_boat(x, y, scale, colour, dark):
    return (f'<g transform="translate({f(x)} {f(y)}) scale({f(scale)}) translate({f(-BOAT_W/2)} {f(-BOAT_H/2)})">'
            + hull(colour, dark, "#F7E7D3") + windscreen(88, dark) + "</g>")


def card(boaty):
    w, h = CARD_W, CARD_H
    s = [rect(8, 12, w - 16, h - 16, "#000000", 28, 'opacity="0.15"'),
         rect(6, 6, w - 12, h - 16, CREAM, 28, f'stroke="{CREAM_DARK}" stroke-width="6"'),
         rect(13, 13, w - 26, h - 30, "none", 22, 'stroke="#FFFFFF" stroke-width="3" opacity="0.35"')]
    s.append(text(w / 2 + 3, 84, 62, "How to Race", fill=NAVY, stroke=None, extra='opacity="0.3"'))
    s.append(text(w / 2, 80, 62, "How to Race", fill=WHITE, stroke=NAVY))
    # Three panels.
    panel_y, panel_h, panel_w = 116, 400, 290
    xs = [40, 355, 670]
    for x in xs:
        s.append(rect(x, panel_y, panel_w, panel_h, WHITE, 24, f'stroke="{GREY}" stroke-width="4"'))
    # 1: hold a side to steer.
    x = xs[0]
    track = WATER if boaty else ASPHALT
    s.append(rect(x + 30, panel_y + 24, panel_w - 60, 230, track, 14))
    s.append(rect(x + panel_w / 2 - 2, panel_y + 30, 4, 218, WHITE, 2, 'opacity="0.5"'))
    vehicle = (mini_boat(x + panel_w / 2, panel_y + 150, 0.62, CORAL, CORAL_DARK) if boaty
               else mini_car(x + panel_w / 2, panel_y + 150, 0.8, CORAL, CORAL_DARK))
    s.append(vehicle)
    for side in (-1, 1):
        cx = x + panel_w / 2 + side * 82
        s.append(circle(cx, panel_y + 200, 26, YELLOW, f'stroke="{YELLOW_DARK}" stroke-width="4"'))
        s.append(path(f"M {f(cx + side*12)} {f(panel_y+200)} L {f(cx - side*8)} {f(panel_y+186)} "
                      f"L {f(cx - side*8)} {f(panel_y+214)} Z", NAVY))
    s.append(text(x + panel_w / 2, panel_y + 300, 36, "Hold a side", fill=NAVY, stroke=None))
    s.append(text(x + panel_w / 2, panel_y + 346, 36, "to steer", fill=NAVY, stroke=None))
    # 2: answer at the question lines.
    x = xs[1]
    s.append(rect(x + 30, panel_y + 50, panel_w - 60, 44, YELLOW, 10, f'stroke="{NAVY}" stroke-width="4"'))
    for i in range(3):
        cx = x + 80 + i * 65
        s.append(circle(cx, panel_y + 72, 15, NAVY))
        s.append(text(cx, panel_y + 81, 24, "?", fill=WHITE, stroke=None))
    s.append(circle(x + panel_w / 2, panel_y + 180, 62, NAVY if not boaty else WOOD_DARK))
    s.append(circle(x + panel_w / 2, panel_y + 180, 46, BLUE if not boaty else "#9A5E2E"))
    s.append(text(x + panel_w / 2, panel_y + 198, 52, "?", fill=WHITE, stroke=NAVY))
    s.append(text(x + panel_w / 2, panel_y + 300, 36, "Answer right", fill=NAVY, stroke=None))
    s.append(text(x + panel_w / 2, panel_y + 346, 36, "to go faster!", fill=NAVY, stroke=None))
    # 3: pads help, hazards and trucks slow you down.
    x = xs[2]
    pad = ORANGE if not boaty else GREEN
    pad_dark = ORANGE_DARK if not boaty else GREEN_DARK
    s.append(rect(x + 50, panel_y + 40, 62, 100, pad, 16, f'stroke="{pad_dark}" stroke-width="4"'))
    for cy in (72, 100, 126):
        s.append(chevron(x + 81, panel_y + cy, 18, WHITE, pad_dark))
    s.append(circle(x + 206, panel_y + 60, 26, GREEN, f'stroke="{GREEN_DARK}" stroke-width="4"'))
    s.append(path(f"M {f(x+194)} {f(panel_y+60)} l 9 10 l 16 -20", "none",
                  f'stroke="{WHITE}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"'))
    if boaty:
        s.append(f'<g transform="translate({f(x + 41)} {f(panel_y + 160)}) scale(0.8)">'
                 + whirlpool_body() + "</g>")
    else:
        s.append(path(f"M {f(x+81)} {f(panel_y+164)} C {f(x+110)} {f(panel_y+164)} {f(x+124)} {f(panel_y+186)} "
                      f"{f(x+118)} {f(panel_y+206)} C {f(x+112)} {f(panel_y+234)} {f(x+60)} {f(panel_y+240)} "
                      f"{f(x+46)} {f(panel_y+214)} C {f(x+34)} {f(panel_y+190)} {f(x+52)} {f(panel_y+164)} "
                      f"{f(x+81)} {f(panel_y+164)} Z", "#1D2230"))
        s.append(ellipse(x + 70, panel_y + 182, 10, 5, WHITE, 'opacity="0.5"'))
    s.append(circle(x + 206, panel_y + 200, 26, CORAL, f'stroke="{CORAL_DARK}" stroke-width="4"'))
    s.append(path(f"M {f(x+194)} {f(panel_y+188)} l 24 24 M {f(x+218)} {f(panel_y+188)} l -24 24",
                  "none", f'stroke="{WHITE}" stroke-width="7" stroke-linecap="round"'))
    s.append(text(x + panel_w / 2, panel_y + 300, 36, "Boost pads!", fill=NAVY, stroke=None))
    s.append(text(x + panel_w / 2, panel_y + 346, 32,
                  "Miss the swirls" if boaty else "Miss the oil", fill=NAVY, stroke=None))
    write(PATTERNS if boaty else FRACTIONS, "instructions.svg", w, h, "".join(s))


def main():
    cars()
    trucks()
    boats()
    barges()
    road()
    river()
    verge(FRACTIONS, False)
    verge(PATTERNS, True)
    question_lines()
    finish_lines()
    boosts()
    oil()
    whirlpool()
    wake()
    pin()
    steering()
    inout_table()
    card(False)
    card(True)


if __name__ == "__main__":
    main()
