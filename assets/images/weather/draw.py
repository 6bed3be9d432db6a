#!/usr/bin/python3
"""Writes the SVG drawings of Weather that are drawn by hand: the four state maps of the weather
report, the sky with its seven clouds, the wind and temperature symbols, the fronts, the pressure
marks and the six weather tools. The other weather symbols (sunny, partly cloudy, cloudy, rain,
snow, thunderstorms) are icons of their own SVGs. Run again after a change
(/usr/bin/python3 assets/images/weather/draw.py) and commit the SVGs.

The maps are drawn from the states' borders in degrees (an equal-spaced projection around each
state's middle, its east-west degrees shortened by the cosine of its latitude), fitted into 450
of the map's 533.33 units. The script prints each city's point as an offset from the map's
centre: those are the points of activities/weather/report.json, which the program marks.

The sky (1200 by 800) shows each cloud at its height just above the place where its label goes:
the program's goals lie at fixed offsets from the picture's centre (weather.h, kClouds)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from svgdraw import *  # noqa: E402,F401,F403

MAP = 1600 / 3
LAND = "#9ED68E"
LAND_DARK = "#48925A"
WATER = "#CDEBF8"

# Borders as (latitude, longitude), clockwise from the north-west.
STATES = {
    "mo": [[(40.58, -95.77), (40.58, -91.73), (40.38, -91.42), (39.9, -91.43), (39.3, -90.73),
            (38.95, -90.2), (38.6, -90.18), (38.2, -90.35), (37.95, -90.05), (37.3, -89.52),
            (37.0, -89.17), (36.6, -89.5), (36.0, -89.71), (36.0, -90.37), (36.5, -90.15),
            (36.5, -94.62), (39.1, -94.61), (39.3, -94.9), (39.6, -95.1), (40.0, -95.3)]],
    "il": [[(42.5, -90.64), (42.5, -87.8), (42.1, -87.68), (41.76, -87.52), (39.35, -87.53),
            (38.9, -87.5), (38.5, -87.65), (38.0, -88.0), (37.8, -88.05), (37.5, -88.1),
            (37.1, -88.5), (37.0, -89.15), (37.3, -89.5), (37.95, -90.05), (38.2, -90.35),
            (38.6, -90.18), (38.95, -90.2), (39.3, -90.73), (39.9, -91.43), (40.4, -91.42),
            (40.7, -91.1), (41.2, -91.0), (41.5, -90.6), (41.8, -90.2), (42.1, -90.16)]],
    "mi": [[(41.76, -86.82), (41.73, -84.8), (41.73, -83.45), (42.05, -83.2), (42.33, -83.0),
            (42.55, -82.85), (43.0, -82.42), (43.6, -82.52), (44.0, -82.75), (44.05, -83.0),
            (43.9, -83.4), (43.6, -83.9), (44.0, -83.75), (44.3, -83.5), (45.06, -83.43),
            (45.4, -83.8), (45.78, -84.73), (45.4, -85.0), (45.2, -85.5), (45.2, -85.62),
            (44.9, -85.65), (44.9, -86.05), (44.25, -86.3), (43.6, -86.45), (43.06, -86.23),
            (42.4, -86.3)],
           [(46.56, -90.42), (46.8, -89.8), (46.9, -89.15), (47.1, -88.6), (47.42, -87.75),
            (47.2, -88.1), (46.9, -88.4), (46.75, -88.0), (46.55, -87.4), (46.42, -86.65),
            (46.67, -85.98), (46.77, -84.96), (46.5, -84.35), (46.1, -83.9), (45.98, -83.5),
            (46.0, -84.2), (45.87, -84.73), (45.95, -85.5), (45.95, -86.0), (45.75, -86.6),
            (45.75, -87.06), (45.1, -87.6), (45.5, -87.8), (45.8, -88.1), (46.0, -88.7),
            (46.25, -90.1)]],
    "ny": [[(42.27, -79.76), (42.88, -78.9), (43.26, -79.06), (43.37, -78.0), (43.26, -77.6),
            (43.3, -76.8), (43.46, -76.5), (43.85, -76.3), (44.1, -76.4), (44.5, -75.8),
            (44.99, -74.75), (45.01, -73.34), (44.5, -73.35), (43.57, -73.25), (42.75, -73.27),
            (42.05, -73.5), (41.1, -73.73), (41.0, -73.66), (40.95, -72.6), (41.07, -71.86),
            (40.75, -72.5), (40.6, -73.5), (40.58, -73.95), (40.5, -74.25), (40.99, -73.9),
            (41.36, -74.69), (42.0, -75.36), (42.0, -79.76)]],
}
CITIES = {
    "mo": [("Kansas City", 39.10, -94.58), ("St. Louis", 38.63, -90.20),
           ("Springfield", 37.21, -93.29)],
    "il": [("Chicago", 41.88, -87.63), ("Peoria", 40.69, -89.59), ("Carbondale", 37.73, -89.22)],
    "mi": [("Detroit", 42.33, -83.05), ("Grand Rapids", 42.96, -85.67),
           ("Marquette", 46.54, -87.40)],
    "ny": [("New York City", 40.71, -74.01), ("Buffalo", 42.89, -78.88),
           ("Albany", 42.65, -73.75)],
}


def projection(rings):
    lats = [p[0] for r in rings for p in r]
    lons = [p[1] for r in rings for p in r]
    lat0, lon0 = (max(lats) + min(lats)) / 2, (max(lons) + min(lons)) / 2
    k = math.cos(math.radians(lat0))
    span = max(max(lats) - min(lats), (max(lons) - min(lons)) * k)
    scale = 450 / span

    def to(lat, lon):
        return ((lon - lon0) * k * scale, -(lat - lat0) * scale)
    return to


def state_maps():
    for key, rings in STATES.items():
        to = projection(rings)
        c = MAP / 2
        paths = []
        for ring in rings:
            pts = [to(*p) for p in ring]
            paths.append("M" + " L".join(f"{f(c + x)},{f(c + y)}" for x, y in pts) + " Z")
        d = " ".join(paths)
        body = (f'<rect x="6" y="6" width="{f(MAP - 12)}" height="{f(MAP - 12)}" rx="24" '
                f'fill="{WATER}" stroke="{BLUE_DARK}" stroke-width="6"/>'
                f'<path d="{d}" fill="{LAND_DARK}" transform="translate(0 6)" opacity="0.5"/>'
                f'<path d="{d}" fill="{LAND}" stroke="{LAND_DARK}" stroke-width="5" '
                f'stroke-linejoin="round"/>')
        write(HERE, key + ".svg", MAP, MAP, body)
        print(key, [(n, round(to(la, lo)[0]), round(to(la, lo)[1])) for n, la, lo in CITIES[key]])


# ---- The sky and its clouds --------------------------------------------------------------------

def puff(circles, fill, shade=None, base=None):
    """A puffy cloud of (x, y, r) circles with an optional flat base at y = base."""
    out = []
    if shade:
        out += [f'<circle cx="{f(x + 4)}" cy="{f(y + 6)}" r="{f(r)}" fill="{shade}"/>'
                for x, y, r in circles]
    out += [f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}"/>' for x, y, r in circles]
    if base is not None:
        xs = [x - r for x, y, r in circles] + [x + r for x, y, r in circles]
        out.append(f'<rect x="{f(min(xs) + 10)}" y="{f(base - 24)}" width="{f(max(xs) - min(xs) - 20)}" '
                   f'height="24" rx="12" fill="{fill}"/>')
    return "".join(out)


def sky():
    W, H = 1200, 800
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#5FB8EC"/><stop offset="1" stop-color="#CFEFFC"/></linearGradient>')
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" rx="30" fill="url(#sky)"/>']
    # Hills at the bottom, under the tray.
    b.append(f'<path d="M0,700 C200,650 380,690 600,670 C820,650 1000,690 1200,660 V770 '
             f'Q1200,800 1170,800 H30 Q0,800 0,770 Z" fill="{GREEN}"/>')
    # Cumulonimbus (label at x 216, y 280): a tall storm tower with a flat anvil, rain and a bolt.
    b.append(f'<path d="M104,44 Q110,32 130,32 H300 Q322,32 326,44 Q330,58 300,62 L250,72 L262,120 '
             f'H168 L180,72 L130,62 Q100,58 104,44 Z" fill="#98A4BD"/>')
    b.append(puff([(150, 200, 36), (190, 170, 44), (240, 176, 42), (280, 204, 32), (214, 128, 40),
                   (176, 130, 30), (250, 136, 30)], "#98A4BD", "#7F8CA6", base=228))
    for x in (150, 180, 210, 250, 280):
        b.append(f'<line x1="{x}" y1="230" x2="{x - 12}" y2="262" stroke="{BLUE_DARK}" '
                 f'stroke-width="5" stroke-linecap="round"/>')
    b.append(f'<path d="M232,222 L214,246 L228,246 L212,270 L246,240 L232,240 L244,222 Z" '
             f'fill="{YELLOW}" stroke="{YELLOW_DARK}" stroke-width="2"/>')
    # Cumulus (label at x 602): puffy and white with a flat base.
    b.append(puff([(560, 205, 34), (600, 180, 46), (645, 195, 38), (530, 220, 24), (675, 220, 24)],
                  WHITE, GREY, base=245))
    # Cirrus (label at x 982): thin, wispy strands, high up.
    for dx, dy, s in ((0, 0, 1), (40, 40, 0.8), (-30, 70, 0.9), (60, 110, 0.7)):
        x, y = 900 + dx, 70 + dy
        b.append(f'<path d="M{x},{y} q{f(60 * s)},-30 {f(150 * s)},-12 q-40,6 -70,26" fill="none" '
                 f'stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>')
    # Altostratus (label at x 114, y 625): a grey sheet in the middle of the sky, the sun dim behind.
    b.append('<circle cx="130" cy="420" r="34" fill="#FFF6C8" opacity="0.9"/>')
    b.append(f'<path d="M20,410 Q110,380 220,400 Q250,430 215,470 Q120,492 25,470 Q0,440 20,410 Z" '
             f'fill="#B8C2D4" opacity="0.85"/>')
    # Stratus (label at x 432): a low, flat, grey blanket.
    b.append('<rect x="310" y="530" width="250" height="50" rx="25" fill="#A9B3C6"/>'
             '<rect x="330" y="522" width="210" height="22" rx="11" fill="#BFC8D8"/>')
    # Stratocumulus (label at x 765): low, lumpy grey clumps side by side.
    b.append(puff([(680, 560, 26), (720, 548, 32), (765, 556, 28), (805, 546, 32), (848, 560, 26)],
                  "#C9D1DF", "#9EA9BE", base=585))
    # Altocumulus (label at x 1074): small puffs in rows, in the middle of the sky.
    for row, y in enumerate((400, 445)):
        for i in range(5):
            x = 972 + i * 42 + row * 20
            b.append(puff([(x - 10, y, 13), (x + 6, y - 6, 16), (x + 20, y, 12)], WHITE, GREY))
    write(HERE, "cycle.svg", W, H, "".join(b), defs)


# ---- Symbols -----------------------------------------------------------------------------------

def text(x, y, s, size, fill=WHITE, stroke=NAVY):
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="Poetsen One" font-size="{f(size)}" '
            f'text-anchor="middle" fill="{fill}" stroke="{stroke}" stroke-width="{f(size / 10)}" '
            f'stroke-linejoin="round" paint-order="stroke">{s}</text>')


def windy():
    b = []
    for y, w, curl in ((30, 70, 1), (52, 80, -1), (74, 56, 1)):
        d = f"M12,{y} H{12 + w} a12,12 0 1 0 -12,{-12 * curl}"
        b.append(f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="12" stroke-linecap="round"/>')
        b.append(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>')
    write(HERE, "windy_white.svg", 100, 100, "".join(b))


TEMP_COLOURS = {0: ("#7FB6F2", "#3E76B8"), 20: (BLUE, BLUE_DARK), 40: ("#8FD3B0", GREEN_DARK),
                60: (YELLOW, YELLOW_DARK), 80: (ORANGE, ORANGE_DARK), 100: (CORAL, CORAL_DARK)}


def temperatures():
    for t, (fill, dark) in TEMP_COLOURS.items():
        size = 30 if t == 100 else 36
        b = (f'<circle cx="50" cy="52" r="44" fill="{dark}"/>'
             f'<circle cx="50" cy="48" r="44" fill="{fill}"/>'
             f'<ellipse cx="34" cy="28" rx="14" ry="8" fill="{WHITE}" opacity="0.45"/>'
             + text(50, 48 + size * 0.35, f"{t}&#176;F", size))
        write(HERE, f"temp_{t}.svg", 100, 100, b)


def card(inner):
    return (f'<rect x="10" y="14" width="220" height="220" rx="28" fill="{GREY}"/>'
            f'<rect x="10" y="8" width="220" height="220" rx="28" fill="{WHITE}"/>' + inner)


def front_line(marks):
    """A front along a gentle curve, with its marks: a list of (t, kind, side) where kind is
    "tri" or "semi", side 1 above the line and -1 below, colours per mark."""
    def point(t):
        x = 30 + 180 * t
        y = 130 - 30 * math.sin(math.pi * t)
        return x, y

    def normal(t):
        dx = 180
        dy = -30 * math.pi * math.cos(math.pi * t)
        n = math.hypot(dx, dy)
        return dy / n, -dx / n  # points "up" for side 1

    out = []
    for t, kind, side, colour in marks:
        x, y = point(t)
        nx, ny = normal(t)
        nx, ny = nx * side, ny * side
        tx, ty = -ny, nx
        if kind == "tri":
            out.append(f'<path d="M{f(x - 16 * tx)},{f(y - 16 * ty)} L{f(x + 22 * nx)},{f(y + 22 * ny)} '
                       f'L{f(x + 16 * tx)},{f(y + 16 * ty)} Z" fill="{colour}"/>')
        else:
            a = math.degrees(math.atan2(ny, nx))
            out.append(f'<path d="M-16,0 A16,16 0 0 1 16,0 Z" fill="{colour}" '
                       f'transform="translate({f(x)} {f(y)}) rotate({f(a + 90)})"/>')
    return out


def fronts():
    BLUE_F, RED_F, PURPLE = "#2F6FD6", "#E0393E", "#9B4DCA"
    curve = "M30,130 Q120,70 210,130"

    def line(colours):
        if len(colours) == 1:
            return [f'<path d="{curve}" fill="none" stroke="{colours[0]}" stroke-width="9" '
                    f'stroke-linecap="round"/>']
        # alternating colours, dashed
        return [f'<path d="{curve}" fill="none" stroke="{colours[0]}" stroke-width="9"/>',
                f'<path d="{curve}" fill="none" stroke="{colours[1]}" stroke-width="9" '
                f'stroke-dasharray="34 34"/>']

    ts = [0.18, 0.4, 0.62, 0.84]
    items = {
        "coldfront": line([BLUE_F]) + front_line([(t, "tri", 1, BLUE_F) for t in ts]),
        "warmfront": line([RED_F]) + front_line([(t, "semi", 1, RED_F) for t in ts]),
        "stationaryfront": line([RED_F, BLUE_F]) + front_line(
            [(t, "tri", -1, BLUE_F) if i % 2 else (t, "semi", 1, RED_F) for i, t in enumerate(ts)]),
        "occludedfront": line([PURPLE]) + front_line(
            [(t, "tri" if i % 2 == 0 else "semi", 1, PURPLE) for i, t in enumerate(ts)]),
    }
    for name, parts in items.items():
        write(HERE, name + ".svg", 240, 240, card("".join(parts)))
    for name, letter, colour in (("highpressure", "H", "#2F6FD6"), ("lowpressure", "L", "#E0393E")):
        write(HERE, name + ".svg", 240, 240,
              card(f'<text x="120" y="178" font-family="Poetsen One" font-size="170" '
                   f'text-anchor="middle" fill="{colour}">{letter}</text>'))


# ---- The tools ---------------------------------------------------------------------------------

def dial(inner, ring=NAVY):
    ticks = []
    for i in range(11):
        a = math.radians(210 - 24 * i)
        x1, y1 = 120 + 78 * math.cos(a), 124 - 78 * math.sin(a)
        x2, y2 = 120 + 92 * math.cos(a), 124 - 92 * math.sin(a)
        ticks.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{NAVY}" '
                     f'stroke-width="5" stroke-linecap="round"/>')
    return (f'<circle cx="120" cy="130" r="110" fill="#A8793A"/>'
            f'<circle cx="120" cy="124" r="110" fill="#D9A441"/>'
            f'<circle cx="120" cy="124" r="98" fill="{WHITE}" stroke="{ring}" stroke-width="4"/>'
            + "".join(ticks) + inner)


def needle(angle):
    a = math.radians(angle)
    x, y = 120 + 74 * math.cos(a), 124 - 74 * math.sin(a)
    return (f'<line x1="120" y1="124" x2="{f(x)}" y2="{f(y)}" stroke="{CORAL}" stroke-width="7" '
            f'stroke-linecap="round"/><circle cx="120" cy="124" r="10" fill="{NAVY}"/>')


def tools():
    # Anemometer: three cups on arms that spin round a pole.
    cups = []
    for a in (90, 210, 330):
        r = math.radians(a)
        x, y = 120 + 80 * math.cos(r), 84 - 26 * math.sin(r)
        cups.append(f'<line x1="120" y1="84" x2="{f(x)}" y2="{f(y)}" stroke="{NAVY}" stroke-width="7"/>')
        cups.append(f'<path d="M{f(x - 24)},{f(y - 16)} A24,22 0 0 0 {f(x + 24)},{f(y - 16)} '
                    f'L{f(x + 24)},{f(y + 4)} A24,22 0 0 1 {f(x - 24)},{f(y + 4)} Z" fill="{BLUE}" '
                    f'stroke="{BLUE_DARK}" stroke-width="4"/>')
        cups.append(f'<ellipse cx="{f(x)}" cy="{f(y - 6)}" rx="18" ry="14" fill="{BLUE_DARK}"/>')
    write(HERE, "anemometer.svg", 240, 240,
          f'<rect x="112" y="84" width="16" height="140" rx="6" fill="#8A94A8"/>'
          f'<rect x="84" y="216" width="72" height="16" rx="8" fill="{NAVY}"/>'
          + "".join(cups) + '<circle cx="120" cy="84" r="12" fill="#5E6675"/>')
    # Barometer: a dial from rain (a cloud) to fair weather (a sun).
    write(HERE, "barometer.svg", 240, 240, dial(
        '<image href="icon:fluent-emoji-flat:cloud-with-rain" x="44" y="120" width="52" height="52"/>'
        '<image href="icon:fluent-emoji-flat:sun" x="144" y="120" width="52" height="52"/>'
        + needle(60)))
    # Thermometer.
    write(HERE, "thermometer.svg", 240, 240,
          '<image href="icon:fluent-emoji-flat:thermometer" x="10" y="10" width="220" height="220"/>')
    # Hygrometer: a dial with a drop of water and the percent sign.
    write(HERE, "hygrometer.svg", 240, 240, dial(
        '<image href="icon:fluent-emoji-flat:droplet" x="92" y="140" width="56" height="56"/>'
        + text(120, 112, "%", 44, BLUE_DARK, WHITE) + needle(130), ring=BLUE_DARK))
    # Rain gauge: a clear tube with a funnel, marks and the water it caught; drops falling in.
    marks = "".join(f'<line x1="132" y1="{y}" x2="148" y2="{y}" stroke="{NAVY}" stroke-width="4"/>'
                    for y in range(100, 220, 20))
    drops = "".join(f'<image href="icon:fluent-emoji-flat:droplet" x="{x}" y="{y}" width="26" height="26"/>'
                    for x, y in ((80, 4), (120, 14), (150, 0)))
    write(HERE, "raingauge.svg", 240, 240,
          drops + '<path d="M62,40 H178 L140,80 H100 Z" fill="#B8C2D4" stroke="#5E6675" stroke-width="5" '
          'stroke-linejoin="round"/>'
          '<rect x="92" y="78" width="56" height="150" rx="10" fill="#EAF6FC" stroke="#5E6675" '
          'stroke-width="5"/><rect x="97" y="160" width="46" height="63" rx="6" fill="#61C0EB"/>'
          + marks)
    # Wind vane: an arrow on a pole over the four directions.
    write(HERE, "windvane.svg", 240, 240,
          f'<rect x="114" y="80" width="12" height="148" rx="5" fill="#5E6675"/>'
          f'<line x1="40" y1="150" x2="200" y2="150" stroke="#5E6675" stroke-width="8"/>'
          f'<rect x="60" y="140" width="120" height="20" fill="none"/>'
          + text(26, 162, "W", 34) + text(214, 162, "E", 34) + text(120, 204, "S", 30)
          + text(152, 112, "N", 30)
          + f'<path d="M30,70 H170 V52 L214,80 L170,108 V90 H30 L16,108 L30,80 L16,52 Z" '
            f'fill="{CORAL}" stroke="{CORAL_DARK}" stroke-width="5" stroke-linejoin="round"/>'
          + '<circle cx="120" cy="80" r="10" fill="#5E6675"/>')


state_maps()
sky()
windy()
temperatures()
fronts()
tools()
