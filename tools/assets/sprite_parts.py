"""Drawing helpers for the frame templates of the sprite recipe (sprite.py).

Every name in NAMES is visible to the expressions of a sprite source. Timing helpers take a phase u, where
u and u + 1 are the same moment of a loop, so that motion built from them closes seamlessly; drawing helpers
return SVG text in the coordinates of the group they are written into.

Angles of limbs are in degrees, measured from straight down; a positive angle swings the limb towards -x,
which is forward for the figures and animals here, since they face left (a group with scale(-1 1) turns
them round).
"""
import math
import re

import common
import icons

PATH_RE = re.compile(r"<path\b[^>]*/>")


def num(v):
    """A number as short SVG text: at most three decimals, no trailing zeros, no -0."""
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _pts(*coords):
    return " ".join(num(c) for c in coords)


# ---- timing ---------------------------------------------------------------------------------------------

def frac(u):
    return u - math.floor(u)


def wave(u):
    """sin of a full turn: 0 at u = 0, 1 at 0.25, 0 at 0.5, -1 at 0.75."""
    return math.sin(2 * math.pi * u)


def cwave(u):
    """cos of a full turn: 1 at u = 0, -1 at 0.5."""
    return math.cos(2 * math.pi * u)


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def smooth(u):
    """Smoothstep of u clamped to 0..1."""
    u = clamp(u)
    return u * u * (3 - 2 * u)


def keys(u, *values):
    """A loop through values, evenly spaced over one phase, eased between neighbours and back to the first."""
    if not values:
        raise common.RecipeError("keys() needs at least one value")
    k = frac(u) * len(values)
    j = int(k) % len(values)
    f = k - int(k)
    a, b = values[j], values[(j + 1) % len(values)]
    return a + (b - a) * (0.5 - 0.5 * math.cos(math.pi * f))


def pick(i, *values):
    """The i-th value, counting round: for motion keyed by hand, frame by frame."""
    return values[int(i) % len(values)]


def jitter(u, seed=0, harmonics=3):
    """Irregular but looping motion between about -1 and 1: a few whole-number harmonics, phases from seed."""
    total, norm = 0.0, 0.0
    for h in range(1, harmonics + 1):
        phase = frac(math.sin(seed * 12.9898 + h * 78.233) * 43758.5453)
        total += math.sin(2 * math.pi * (h * u + phase)) / h
        norm += 1 / h
    return total / norm * 1.6


def gait(u, swing=25, bend=55, duty=0.5, lift=None):
    """(thigh, knee) angles of a walking or running leg at phase u.

    During the first `duty` of the phase the foot is down and the leg sweeps from +swing (forward) to
    -swing; then it lifts, the knee folding by up to `bend` degrees (the lower leg trailing back), and swings
    forward again. Legs of one animal take phases half a loop apart (or a quarter, for a four-beat walk).
    """
    u = frac(u)
    if u < duty:
        v = u / duty
        return swing * (1 - 2 * v), 0.0
    v = (u - duty) / (1 - duty)
    return -swing * math.cos(math.pi * v), -(bend if lift is None else lift) * math.sin(math.pi * v)


# ---- geometry -------------------------------------------------------------------------------------------

def toward(x, y, angle, length):
    """The point length away from (x, y) in the direction of a limb at angle (degrees from down, + forward)."""
    a = math.radians(angle)
    return x - length * math.sin(a), y + length * math.cos(a)


def reach(x, y, tx, ty, l1, l2, knee=-1):
    """(upper, lower) angles of a two-part limb from (x, y) whose end reaches (tx, ty), or points at it
    when it is too far. knee=-1 bends the joint back (a knee), +1 forward (an elbow)."""
    d = min(math.hypot(tx - x, ty - y), (l1 + l2) * 0.999)
    d = max(d, abs(l1 - l2) + 1e-3)
    aim = math.degrees(math.atan2(-(tx - x), ty - y))
    hip = math.degrees(math.acos(clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1, 1)))
    inner = math.degrees(math.acos(clamp((l1 * l1 + l2 * l2 - d * d) / (2 * l1 * l2), -1, 1)))
    if knee < 0:
        return aim + hip, -(180 - inner)
    return aim - hip, 180 - inner


def seg(x1, y1, x2, y2, w1, w2=None, fill="#000", ends="round", extra=""):
    """A limb segment from (x1, y1) to (x2, y2), w1 wide at the start and w2 at the end.

    ends="round": semicircular ends. ends="flat": square ends with slightly rounded corners, like the legs
    of the emoji animals.
    """
    w2 = w1 if w2 is None else w2
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy) or 1e-6
    ux, uy = dx / d, dy / d
    nx, ny = -uy, ux
    r1, r2 = w1 / 2, w2 / 2
    if ends == "round":
        d = ("M%s L%s A%s %s 0 0 0 %s L%s A%s %s 0 0 0 %sZ"
             % (_pts(x1 + nx * r1, y1 + ny * r1), _pts(x2 + nx * r2, y2 + ny * r2), num(r2), num(r2),
                _pts(x2 - nx * r2, y2 - ny * r2), _pts(x1 - nx * r1, y1 - ny * r1), num(r1), num(r1),
                _pts(x1 + nx * r1, y1 + ny * r1)))
        return '<path fill="%s" d="%s"%s/>' % (fill, d, extra)
    c = min(w1, w2) * 0.12
    d = "M%s L%s L%s L%sZ" % (_pts(x1 + nx * (r1 - c), y1 + ny * (r1 - c)),
                              _pts(x2 + nx * (r2 - c) - ux * c, y2 + ny * (r2 - c) - uy * c),
                              _pts(x2 - nx * (r2 - c) - ux * c, y2 - ny * (r2 - c) - uy * c),
                              _pts(x1 - nx * (r1 - c), y1 - ny * (r1 - c)))
    return ('<path fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" d="%s"%s/>'
            % (fill, fill, num(2 * c), d, extra))


def leg(x, y, thigh, knee, l1, l2, w1, w2=None, w3=None, fill="#000", foot=None, foot_len=0.0, foot_fill=None,
        ends="flat", hip=True, bands=None, band_fill="#000"):
    """A two-part leg (or arm) hanging from (x, y): the upper part at angle `thigh`, the lower part bent by
    `knee` more. Widths: w1 at the top, w2 at the knee, w3 at the end. `foot` draws the end: "hoof" (the last
    foot_len of the leg in foot_fill), "paw" (a rounded paw turned forward), "toes" (a bird's three toes,
    foot_len long), "web" (a webbed foot of foot_len), or None. A round joint at the hip
    fills the top when the leg swings under a body. bands: places along the leg (0 at the hip, 1 at the end)
    of stripes across it, in band_fill.
    """
    w2 = w1 if w2 is None else w2
    w3 = w2 if w3 is None else w3
    kx, ky = toward(x, y, thigh, l1)
    fx, fy = toward(kx, ky, thigh + knee, l2)
    out = []
    if hip:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x), num(y), num(w1 / 2), fill))
    out.append(seg(x, y, kx, ky, w1, w2, fill, ends))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(kx), num(ky), num(w2 / 2 * 0.98), fill))
    lower = thigh + knee
    if foot == "hoof" and foot_len > 0:
        hx, hy = toward(kx, ky, lower, l2 - foot_len)
        out.append(seg(kx, ky, hx, hy, w2, w3 + (w2 - w3) * foot_len / l2, fill, ends))
        out.append(seg(hx, hy, fx, fy, w3 * 1.04, w3 * 1.04, foot_fill or fill, "flat"))
    else:
        out.append(seg(kx, ky, fx, fy, w2, w3, fill, ends))
    for b in bands or ():
        # a stripe across the leg at fraction b of its length
        s = b * (l1 + l2)
        if s <= l1:
            cx, cy = toward(x, y, thigh, s)
            a, w = thigh, w1 + (w2 - w1) * s / l1
        else:
            cx, cy = toward(kx, ky, lower, s - l1)
            a, w = lower, w2 + (w3 - w2) * (s - l1) / l2
        px, py = toward(cx, cy, a + 90, w * 0.5)
        qx, qy = toward(cx, cy, a - 90, w * 0.5)
        out.append('<path d="M%s L%s" stroke="%s" stroke-width="%s"/>' % (_pts(px, py), _pts(qx, qy), band_fill,
                                                                         num(w * 0.36)))
    if foot == "paw":
        px, py = toward(fx, fy, lower + 90, foot_len * 0.35)
        out.append(seg(fx, fy, px, py, w3 * 1.05, w3 * 1.0, foot_fill or fill, "round"))
    elif foot == "toes":
        out.append(foot_toes(fx, fy, lower, foot_len, w3 * 0.9, foot_fill or fill))
    elif foot == "web":
        hx, hy = toward(fx, fy, lower - 90, w3 * 0.3)
        tx, ty = toward(fx, fy, lower + 90, foot_len)
        out.append(seg(hx, hy, tx, ty, w3 * 1.2, w3 * 1.9, foot_fill or fill, "round"))
    return "<g>%s</g>" % "".join(out)


def walkleg(x, y, u, l1, l2, w1, w2=None, w3=None, fill="#000", swing=25, bend=55, duty=0.5, turn=0.0, **kw):
    """A leg at phase u of its gait (see gait); turn adds to the thigh's angle (a leg of a tilted body)."""
    thigh, knee = gait(u, swing, bend, duty)
    return leg(x, y, thigh + turn, knee, l1, l2, w1, w2, w3, fill, **kw)


def foot_toes(x, y, angle, length, width, fill, spread=35):
    """A bird's foot: three toes fanning forward from (x, y)."""
    out = []
    for k, a in enumerate((-spread, 0, spread)):
        ex, ey = toward(x, y, angle + 90 + a * 0.6, length * (0.8 if k != 1 else 1.0))
        out.append(seg(x, y, ex, ey, width, width * 0.8, fill, "round"))
    return "".join(out)


def wing(x, y, lift, length, width, fill, tips=None, sweep=0.0):
    """A bird's wing seen from the side, its root at (x, y). lift 1 holds it straight up, 0 edge-on (level with
    the body), -1 straight down; in between it is foreshortened, as a flapping wing is. tips: a colour for the
    long feathers along its trailing edge and tip. sweep turns it back (degrees)."""
    if abs(lift) < 0.04:
        lift = 0.04 if lift >= 0 else -0.04
    w, L = width, length

    def outline(k, m):
        a, b = w * k, L * m
        return ("M%s 0 C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s 0Z"
                % (num(-0.5 * a), num(-0.5 * a), num(-0.6 * b), num(-0.2 * a), num(-b), num(0.22 * a), num(-b),
                   num(0.62 * a), num(-0.95 * b), num(0.42 * a), num(-0.74 * b),
                   num(0.74 * a), num(-0.66 * b), num(0.5 * a), num(-0.47 * b),
                   num(0.8 * a), num(-0.38 * b), num(0.52 * a), num(-0.2 * b),
                   num(0.7 * a), num(-0.08 * b), num(0.5 * a)))
    body = '<path fill="%s" d="%s"/>' % (tips or fill, outline(1, 1))
    if tips:
        body += '<path fill="%s" d="%s"/>' % (fill, outline(0.8, 0.66))
    return '<g transform="translate(%s %s) rotate(%s) scale(1 %s)">%s</g>' % (num(x), num(y), num(sweep), num(lift),
                                                                            body)


# ---- shapes ---------------------------------------------------------------------------------------------

def star_path(cx, cy, outer, inner=None, points=5, turn=0.0):
    """A star's outline (sharp corners; round them with a stroke of the same colour and stroke-linejoin)."""
    inner = outer * 0.5 if inner is None else inner
    p = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn) + math.pi * k / points - math.pi / 2
        p.append(_pts(cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(p) + "Z"


def sparkle(cx, cy, r, fill="#FFFFFF", opacity=1.0, turn=0.0):
    """A four-pointed glint."""
    if r <= 0 or opacity <= 0:
        return ""
    p = []
    for k in range(8):
        rr = r if k % 2 == 0 else r * 0.22
        a = math.radians(turn) + math.pi * k / 4 - math.pi / 2
        p.append(_pts(cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<path fill="%s" opacity="%s" d="M%sZ"/>' % (fill, num(opacity), " L".join(p))


def blob(cx, cy, r, lobes=8, depth=0.18, turn=0.0, u=0.0, seed=0):
    """A round outline with soft bumps (a puff of smoke, a cloud, a flame's edge), wobbling with phase u."""
    n = lobes * 6
    p = []
    for k in range(n + 1):
        a = 2 * math.pi * k / n + math.radians(turn)
        wob = 1 + depth * math.cos(lobes * a) + 0.06 * jitter(u + k / n, seed)
        p.append(_pts(cx + r * wob * math.cos(a), cy + r * wob * math.sin(a)))
    return "M" + " L".join(p) + "Z"


def dust(x, y, u, r, fill="#D9A441", last=0.4):
    """Puffs of dust kicked up where a foot lands: full at phase u = 0 (the landing), gone by u = last."""
    v = frac(u)
    if v >= last:
        return ""
    k = v / last
    out = []
    for dx, dy, s in ((-1.3, -0.2, 0.8), (1.2, -0.1, 0.7), (-2.3, -0.9, 0.5), (2.2, -0.8, 0.45)):
        out.append('<circle cx="%s" cy="%s" r="%s"/>' % (num(x + dx * r * (1 + 0.6 * k)), num(y + dy * r * (1 + k)),
                                                         num(r * s * (1 - 0.5 * k))))
    return '<g fill="%s" opacity="%s">%s</g>' % (fill, num(0.6 * (1 - k)), "".join(out))


def flame(cx, base, r, height, sway=0.0, lean=0.0):
    """A flame's outline: a round bottom of radius r centred at (cx, base), rising to a tip height above it,
    the tip moved sideways by sway and the middle by lean."""
    tx, ty = cx + sway, base - height
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s A%s %s 0 0 1 %s %sZ"
            % (num(cx - r), num(base), num(cx - r), num(base - height * 0.45), num(tx - r * 0.35 + lean),
               num(base - height * 0.72), num(tx), num(ty), num(tx + r * 0.4 + lean), num(base - height * 0.68),
               num(cx + r), num(base - height * 0.42), num(cx + r), num(base), num(r), num(r), num(cx - r),
               num(base)))


def wheel(cx, cy, r, turn, tyre="#321B41", rim="#E6E6E6", hub="#9B9B9B", spokes=3):
    """A wheel whose hub carries a pattern that shows it turning (turn in degrees, clockwise)."""
    out = ['<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(cx), num(cy), num(r), tyre),
           '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(cx), num(cy), num(r * 0.58), rim)]
    for k in range(spokes):
        a = math.radians(turn + 360.0 * k / spokes)
        out.append(seg(cx, cy, cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), r * 0.2, r * 0.14, hub,
                       "round"))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(cx), num(cy), num(r * 0.2), hub))
    a = math.radians(turn + 180.0 / spokes)
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
        num(cx + r * 0.79 * math.cos(a)), num(cy + r * 0.79 * math.sin(a)), num(r * 0.09), rim))
    return "<g>%s</g>" % "".join(out)


# ---- icons ----------------------------------------------------------------------------------------------

class _Icons:
    """icon(): an emoji of fluent-emoji-flat, optionally with colours swapped (for a second animal of a pair,
    or a white one that the program tints)."""

    def __init__(self, assets):
        self.assets = assets
        self.count = 0

    def __call__(self, name, x, y, w, h, colors=None, drop=(), extra=""):
        """The icon in the box (x, y, w, h). colors: {old: new} fill colours; drop: numbers (from 0) of the
        icon's <path> elements to leave out, such as legs that the sprite draws itself."""
        ref = name if ":" in name else "fluent-emoji-flat:" + name
        if not colors and not drop:
            return '<image href="icon:%s" x="%s" y="%s" width="%s" height="%s"%s/>' % (
                ref, num(x), num(y), num(w), num(h), extra)
        icon = dict(icons.resolve(self.assets, ref))
        body = icon["body"]
        if drop:
            paths = list(PATH_RE.finditer(body))
            for k in sorted(set(drop), reverse=True):
                if not 0 <= k < len(paths):
                    raise common.RecipeError("icon %s has %d paths; there is no path %d to drop" % (name, len(paths), k))
                body = body[:paths[k].start()] + body[paths[k].end():]
        colors = colors or {}
        for old, new in colors.items():
            found = False
            for form in (old.lower(), old.upper()):
                if ('"%s"' % form) in body:
                    body = body.replace('"%s"' % form, '"%s"' % new)
                    found = True
            if not found:
                raise common.RecipeError("icon %s has no colour %s to replace" % (name, old))
        icon["body"] = body
        self.count += 1
        nested = icons.icon_svg(icon, [num(x), num(y), num(w), num(h)], "xMidYMid meet", "rc%d-" % self.count)
        return "<g%s>%s</g>" % (extra, nested) if extra else nested


SAFE_BUILTINS = {k: __builtins__[k] if isinstance(__builtins__, dict) else getattr(__builtins__, k)
                 for k in ("abs", "min", "max", "round", "range", "len", "int", "float", "sum", "enumerate",
                           "zip", "list", "tuple", "dict", "str")}

NAMES = dict(
    pi=math.pi, tau=2 * math.pi, sin=math.sin, cos=math.cos, sqrt=math.sqrt, radians=math.radians,
    frac=frac, wave=wave, cwave=cwave, clamp=clamp, smooth=smooth, keys=keys, pick=pick, jitter=jitter,
    gait=gait, toward=toward, reach=reach, seg=seg, leg=leg, walkleg=walkleg, dust=dust, wing=wing,
    star_path=star_path, sparkle=sparkle, blob=blob, flame=flame, wheel=wheel,
)


def namespace(assets):
    """The names a sprite source's expressions see (the frame's own t, i and n are added by the recipe)."""
    env = dict(NAMES)
    env["icon"] = _Icons(assets)
    env["__builtins__"] = dict(SAFE_BUILTINS)
    return env
