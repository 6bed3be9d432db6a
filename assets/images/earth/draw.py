#!/usr/bin/python3
"""Writes the SVG drawings of The Earth: the cut-away of its layers, the world map of the plates
and the seven plates cut from it, and the four kinds of volcano. Run again after a change
(/usr/bin/python3 assets/images/earth/draw.py) and commit the SVGs.

The program lines these pictures up with fixed offsets (earth.h):
- layers.svg (800 by 652.67): each layer's leader line ends at the left edge of its goal, whose
  centre lies at the picture's centre plus (dx, dy) of kLayers; the goals are 210 wide.
- plates.svg (921.82 by 554.55) and one picture per plate: a plate's place is the map's centre
  plus (dx, dy) of kPlates, and its picture is drawn w * scale by h * scale centred there. So each
  plate's picture is the map drawing seen through that box, clipped to the plate's outline: laid
  on its place it covers the map exactly. Plate outlines share their borders, so the seven fit
  together; the small plates between them (Nazca, Cocos, Caribbean, Indian, Philippine) have no
  picture of their own and stay as the map shows them.
- The volcanoes (376.15 by 348.46) keep their top 40 units clear: the question stands there."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgdraw import *  # noqa: E402,F401,F403


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly_path(points):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + " Z"


# ---- The layers --------------------------------------------------------------------------------

LAYERS_W, LAYERS_H = 800, 652.67
# Name, goal offset (kLayers), the layer's colour, its outer radius, where its leader starts
# (radius, angle in degrees counter-clockwise from the right).
LAYERS = [
    ("Crust", 352, -302, "#9C6B3F", 286, (276, 62)),
    ("Mantle", 435, -225, "#E0703A", 270, (215, 42)),
    ("Outer Core", 475, -144, "#FF9F1C", 150, (118, 22)),
    ("Inner Core", 475, -57, "#FFD818", 78, (38, 8)),
]


def layers():
    cx, cy = 318, 358
    c0 = (LAYERS_W / 2, LAYERS_H / 2)
    R = 286
    b = [f'<circle cx="{cx + 6}" cy="{cy + 8}" r="{R}" fill="{NAVY}" opacity="0.25"/>']
    # The globe: ocean and land, with a quarter cut away (the upper right).
    wedge = f"M{cx},{cy} L{cx + R + 2},{cy} A{R + 2},{R + 2} 0 0 0 {cx},{cy - R - 2} Z"
    defs = (f'<clipPath id="outside"><path d="M0,0 H{LAYERS_W} V{LAYERS_H} H0 Z {wedge}" '
            f'clip-rule="evenodd"/></clipPath><clipPath id="inside"><path d="{wedge}"/></clipPath>'
            f'<clipPath id="globe"><circle cx="{cx}" cy="{cy}" r="{R}"/></clipPath>')
    land = ("M60,300 C90,230 160,200 210,230 C250,250 230,300 260,330 C300,360 270,420 230,430 "
            "C190,440 170,500 130,520 C100,470 70,420 60,300 Z "
            "M300,520 C340,500 400,520 430,560 C440,600 380,640 330,630 C290,610 280,550 300,520 Z "
            "M420,420 C470,400 540,420 560,470 C560,520 500,540 460,520 C430,500 410,460 420,420 Z")
    b.append(f'<g clip-path="url(#outside)"><circle cx="{cx}" cy="{cy}" r="{R}" fill="{BLUE}"/>'
             f'<path d="{land}" fill="{GREEN}" clip-path="url(#globe)"/>'
             f'<ellipse cx="{cx - 120}" cy="{cy - 150}" rx="60" ry="30" fill="{WHITE}" '
             f'opacity="0.3"/></g>')
    # The cut: the layers as rings.
    rings = "".join(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>'
                    for _, _, _, colour, r, _ in LAYERS)
    b.append(f'<g clip-path="url(#inside)">{rings}'
             f'<circle cx="{cx}" cy="{cy}" r="{R}" fill="none" stroke="#6E4B2A" stroke-width="4"/>'
             f'</g>')
    b.append(f'<path d="M{cx},{cy - R} V{cy} H{cx + R}" fill="none" stroke="{NAVY}" '
             f'stroke-width="4" opacity="0.5"/>')
    # Leader lines from each layer to its goal's left edge.
    for name, dx, dy, colour, r, (lr, la) in LAYERS:
        a = math.radians(la)
        x1, y1 = cx + lr * math.cos(a), cy - lr * math.sin(a)
        x2, y2 = c0[0] + dx - 105, c0[1] + dy
        b.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{NAVY}" '
                 f'stroke-width="9" stroke-linecap="round"/>'
                 f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{WHITE}" '
                 f'stroke-width="4" stroke-linecap="round"/>'
                 f'<circle cx="{f(x1)}" cy="{f(y1)}" r="8" fill="{WHITE}" stroke="{NAVY}" '
                 f'stroke-width="3"/>')
    write(HERE, "layers.svg", LAYERS_W, LAYERS_H, "".join(b), defs)


# ---- The map and its plates ----------------------------------------------------------------------

MAP_W, MAP_H = 921.82, 554.55
OCEAN = "#8ED0EE"
LAND = "#D6DFC4"
LAND_EDGE = "#A9B795"

# The ridge, trench and rift lines that the plates share.
MAR_N = [(392, 0), (386, 60), (378, 130), (372, 210)]        # North American | Eurasian
MAR_S = [(378, 258), (395, 290), (400, 340), (405, 400), (405, 450)]
ANT = [(0, 520), (90, 522), (175, 526), (245, 490), (260, 482), (330, 472), (405, 450),
       (450, 442), (520, 445), (572, 452), (600, 470), (640, 492), (750, 498), (866, 494),
       (921, 500)]


def ant_between(x0, x1):
    """The Antarctic border's points from x0 to x1 (in that direction)."""
    sel = [p for p in ANT if min(x0, x1) <= p[0] <= max(x0, x1)]
    return sel if x0 <= x1 else list(reversed(sel))


PLATE_OUTLINES = {
    "northamerican": [(-12, -12), (392, -12)] + MAR_N +
                     [(340, 222), (290, 228), (250, 238), (215, 215), (180, 175), (150, 160),
                      (90, 145), (-12, 150)],
    "pacific": [(-12, 150), (90, 145), (150, 160), (165, 230), (172, 300), (175, 390),
                (175, 526)] + ant_between(90, 0)[:-1] + [(-12, 520)],
    "southamerican": [(250, 260), (300, 258), (340, 262)] + MAR_S + ant_between(330, 245) +
                     [(248, 430), (244, 360), (242, 310), (245, 275)],
    "african": [(372, 210), (420, 207), (470, 210), (520, 218), (560, 238), (584, 270),
                (583, 300), (582, 320), (578, 360), (572, 400)] + ant_between(572, 450) +
               list(reversed(MAR_S)),
    "eurasian": [(392, -12), (762, -12), (764, 90), (752, 170), (748, 250), (730, 300),
                 (705, 315), (680, 290), (640, 262), (600, 250), (560, 238), (520, 218),
                 (470, 210), (420, 207)] + list(reversed(MAR_N)),
    "australian": [(583, 300), (640, 296), (690, 306), (705, 315), (730, 300), (790, 300),
                   (840, 305), (866, 330), (868, 380)] + ant_between(866, 572) +
                  [(572, 400), (578, 360), (582, 320)],
    "antarctic": [(-12, 520)] + ANT + [(934, 500), (934, 567), (-12, 567)],
}

# The land, drawn simply.
CONTINENTS = [
    # North America and Central America
    [(22, 72), (60, 48), (120, 40), (180, 34), (230, 46), (270, 40), (300, 62), (318, 92),
     (326, 120), (304, 138), (292, 160), (270, 176), (252, 196), (244, 216), (256, 236),
     (264, 252), (254, 254), (236, 236), (214, 222), (192, 204), (168, 176), (148, 146),
     (126, 116), (92, 104), (60, 100), (36, 96)],
    # Greenland
    [(328, 14), (364, 8), (384, 18), (378, 46), (360, 70), (340, 62), (330, 38)],
    # South America
    [(262, 262), (292, 256), (322, 268), (358, 288), (370, 306), (352, 338), (332, 362),
     (316, 392), (302, 422), (292, 452), (284, 474), (276, 440), (268, 400), (262, 352),
     (254, 304), (252, 276)],
    # Europe and Asia
    [(402, 62), (430, 40), (500, 26), (600, 20), (690, 26), (760, 44), (792, 70), (800, 110),
     (782, 150), (772, 190), (752, 222), (728, 250), (706, 282), (690, 262), (672, 250),
     (650, 258), (636, 300), (618, 286), (604, 250), (584, 236), (566, 262), (552, 258),
     (534, 226), (506, 206), (478, 202), (450, 196), (424, 192), (404, 178), (396, 150),
     (410, 120), (398, 92)],
    # Africa
    [(418, 214), (468, 210), (508, 222), (538, 246), (562, 268), (548, 292), (532, 330),
     (516, 370), (496, 400), (472, 406), (456, 372), (444, 332), (428, 302), (410, 282),
     (404, 250), (410, 226)],
    # Madagascar, Japan, Australia, New Zealand
    [(548, 340), (558, 346), (556, 378), (544, 380), (542, 356)],
    [(806, 120), (818, 130), (812, 168), (800, 176), (798, 150)],
    [(690, 364), (730, 346), (772, 354), (796, 380), (788, 414), (752, 426), (712, 416),
     (692, 392)],
    [(834, 430), (846, 440), (838, 462), (828, 454)],
    # Antarctica
    [(-12, 534), (120, 530), (260, 514), (420, 508), (600, 510), (760, 514), (934, 516),
     (934, 567), (-12, 567)],
]

PLATES = [  # key, dx, dy, w, h, scale, colour (from earth.h's kPlates)
    ("northamerican", -245.75, -142.75, 502, 298, 0.9, CORAL),
    ("pacific", -375.75, 56, 212, 442, 0.9, "#3FA0E0"),
    ("southamerican", -141, 98.5, 226, 266, 0.9, ORANGE),
    ("african", -14, 59.75, 312, 292, 0.9, YELLOW),
    ("eurasian", 93.25, -110.25, 472, 370, 0.9, "#B06FE0"),
    ("australian", 261, 126, 320, 230, 0.93, GREEN),
    ("antarctic", -5.25, 189.75, 1030, 200, 0.9, "#8FA3C8"),
]


def land_paths(fill, edge):
    return "".join(f'<path d="{poly_path(c)}" fill="{fill}" stroke="{edge}" stroke-width="2" '
                   f'stroke-linejoin="round"/>' for c in CONTINENTS)


def lighter(colour, amount):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda v: round(v + (255 - v) * amount)  # noqa: E731
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


def plates():
    # The map: ocean, land, and every plate's border as a dashed line.
    borders = "".join(f'<path d="{poly_path(o)}" fill="none" stroke="{NAVY}" stroke-width="3" '
                      f'stroke-dasharray="10 7" stroke-linejoin="round"/>'
                      for o in PLATE_OUTLINES.values())
    body = (f'<rect width="{f(MAP_W)}" height="{f(MAP_H)}" rx="20" fill="{OCEAN}"/>'
            + land_paths(LAND, LAND_EDGE) + borders
            + f'<rect x="2" y="2" width="{f(MAP_W - 4)}" height="{f(MAP_H - 4)}" rx="18" '
              f'fill="none" stroke="{NAVY}" stroke-width="4"/>')
    defs = f'<clipPath id="map"><rect width="{f(MAP_W)}" height="{f(MAP_H)}" rx="20"/></clipPath>'
    write(HERE, "plates.svg", MAP_W, MAP_H, f'<g clip-path="url(#map)">{body}</g>', defs)

    for key, dx, dy, w, h, s, colour in PLATES:
        pw, ph = w * s, h * s
        x0, y0 = MAP_W / 2 + dx - pw / 2, MAP_H / 2 + dy - ph / 2
        outline = poly_path(PLATE_OUTLINES[key])
        inner = (f'<path d="{outline}" fill="{colour}"/>'
                 + land_paths(lighter(colour, 0.55), lighter(colour, 0.25))
                 + f'<path d="{outline}" fill="none" stroke="{NAVY}" stroke-width="5" '
                   f'stroke-linejoin="round"/>')
        defs = (f'<clipPath id="p"><path d="{outline}"/></clipPath>'
                f'<clipPath id="m"><rect width="{f(MAP_W)}" height="{f(MAP_H)}" rx="20"/></clipPath>')
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(pw)}" height="{f(ph)}" '
               f'viewBox="{f(x0)} {f(y0)} {f(pw)} {f(ph)}">\n  <defs>{defs}</defs>\n'
               f'<g clip-path="url(#m)"><g clip-path="url(#p)">{inner}</g></g></svg>\n')
        with open(os.path.join(HERE, key + ".svg"), "w") as fh:
            fh.write(svg)


# ---- The volcanoes -----------------------------------------------------------------------------

VW, VH = 376.15, 348.46
ROCK = "#8A6A52"
ROCK_DARK = "#6B4F3C"
LAVA = "#FF6A1A"
LAVA_GLOW = "#FFB21A"


def frame(inner):
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#BFE6F8"/><stop offset="1" stop-color="#FFF6E0"/></linearGradient>'
            '<clipPath id="card"><rect x="14" y="44" width="348" height="290" rx="24"/></clipPath>')
    body = (f'<rect x="14" y="50" width="348" height="290" rx="24" fill="{NAVY}" opacity="0.25"/>'
            f'<rect x="14" y="44" width="348" height="290" rx="24" fill="url(#sky)"/>'
            f'<g clip-path="url(#card)">{inner}</g>'
            f'<rect x="14" y="44" width="348" height="290" rx="24" fill="none" stroke="{NAVY}" '
            f'stroke-width="5"/>')
    return body, defs


def ground(y=300):
    return f'<rect x="0" y="{y}" width="{VW}" height="{VH - y}" fill="{GREEN}"/>'


def volcanoes():
    # Shield: wide and low with gentle slopes, runny lava streams.
    inner = (ground(300) +
             f'<path d="M20,302 C90,250 150,214 176,210 H200 C226,214 286,250 356,302 Z" fill="{ROCK}"/>'
             f'<path d="M176,210 H200 C226,214 286,250 356,302 H300 C260,262 220,230 200,222 Z" '
             f'fill="{ROCK_DARK}" opacity="0.5"/>'
             f'<path d="M180,212 C170,240 140,262 110,290 L122,292 C150,268 178,246 188,214 Z" fill="{LAVA}"/>'
             f'<path d="M196,212 C210,244 240,268 276,292 L262,294 C232,272 204,248 190,214 Z" fill="{LAVA}"/>'
             f'<ellipse cx="188" cy="210" rx="16" ry="5" fill="{LAVA_GLOW}"/>')
    body, defs = frame(inner)
    write(HERE, "shield.svg", VW, VH, body, defs)
    # Stratovolcano: tall and steep, built of layers, an ash cloud over its top.
    layers_ = "".join(f'<path d="M{f(188 - 20 - 14 * i)},{f(120 + 30 * i)} L{f(188 + 20 + 14 * i)},'
                      f'{f(120 + 30 * i)}" stroke="{ROCK_DARK}" stroke-width="5" opacity="0.6"/>'
                      for i in range(1, 6))
    inner = (ground(300) +
             f'<path d="M60,302 L170,112 H206 L316,302 Z" fill="{ROCK}"/>' + layers_ +
             f'<path d="M170,112 L150,146 L162,150 L176,126 L188,150 L200,126 L214,150 L226,146 '
             f'L206,112 Z" fill="{WHITE}"/>'
             f'<path d="M178,112 C174,140 168,170 160,200 L170,202 C180,170 186,140 192,112 Z" fill="{LAVA}"/>'
             f'<circle cx="170" cy="84" r="22" fill="#9AA3B5"/><circle cx="196" cy="72" r="28" fill="#AEB6C6"/>'
             f'<circle cx="224" cy="86" r="20" fill="#9AA3B5"/><circle cx="186" cy="100" r="16" fill="#8A93A6"/>')
    body, defs = frame(inner)
    write(HERE, "strato.svg", VW, VH, body, defs)
    # Lava dome: a small, round, bulging mound of thick lava, glowing cracks.
    inner = (ground(292) +
             f'<path d="M40,296 C70,250 100,240 120,250 C140,200 236,200 256,250 C276,240 306,250 336,296 Z" '
             f'fill="{ROCK_DARK}"/>'
             f'<path d="M110,294 C110,220 150,180 188,180 C226,180 266,220 266,294 Z" fill="#5E4536"/>'
             f'<path d="M150,210 L170,236 L160,262 M206,196 L196,230 L214,258 M232,232 L246,270 '
             f'M128,256 L146,280" fill="none" stroke="{LAVA}" stroke-width="7" stroke-linecap="round" '
             f'stroke-linejoin="round"/>'
             f'<ellipse cx="170" cy="196" rx="26" ry="10" fill="{WHITE}" opacity="0.2"/>'
             f'<circle cx="210" cy="160" r="10" fill="#C8CED9" opacity="0.8"/>'
             f'<circle cx="224" cy="142" r="14" fill="#D5DCE6" opacity="0.7"/>')
    body, defs = frame(inner)
    write(HERE, "lavadome.svg", VW, VH, body, defs)
    # Fissure vent: a long crack across flat ground, with a curtain of lava fountains along it.
    fountains = "".join(f'<path d="M{x - 12},{y} C{x - 10},{y - h} {x + 10},{y - h} {x + 12},{y} Z" '
                        f'fill="{LAVA}"/><path d="M{x - 5},{y} C{x - 4},{y - h * 0.6} {x + 4},'
                        f'{y - h * 0.6} {x + 5},{y} Z" fill="{LAVA_GLOW}"/>'
                        for x, y, h in ((70, 252, 70), (112, 246, 110), (154, 240, 84),
                                        (196, 234, 126), (238, 228, 92), (280, 222, 118),
                                        (318, 216, 66)))
    inner = (f'<path d="M0,230 L376,200 V348 H0 Z" fill="{ROCK}"/>'
             f'<path d="M0,290 L376,260 V348 H0 Z" fill="{GREEN}"/>'
             f'<path d="M40,256 L336,218 L338,226 L42,264 Z" fill="{LAVA}"/>' + fountains +
             f'<path d="M60,300 C120,290 150,300 200,286 C240,276 270,286 320,272" fill="none" '
             f'stroke="{LAVA}" stroke-width="10" stroke-linecap="round" opacity="0.8"/>')
    body, defs = frame(inner)
    write(HERE, "fissurevent.svg", VW, VH, body, defs)


layers()
plates()
volcanoes()
