"""A child drawn from parts for the sprite recipe: an emoji face as the head, and a shirt, arms, legs and shoes
that a pose moves. The figure faces left (forward is -x); its hips are at (0, 0); standing, its soles are
about 35 below them and the top of its head about 62 above (sole() gives the depth of the feet in a pose).

kid(look, pose, **more) draws it; look() makes its colours and clothes; run_pose, crouch_pose and tuck_pose
give poses to start from, reaching() bends limbs so that hands or feet reach given points. A pose is a dict
of angles in degrees (see sprite_parts for the sense of limb angles): lean (the body, forward),
thigh_a/knee_a and thigh_b/knee_b (the near and far leg; a knee bends back, so its angle is negative),
arm_a/elbow_a and arm_b/elbow_b (arms are measured from the body, and an elbow bends forward, positive),
and tilt (the head, forward). Missing angles are those of standing.
"""
import math

import common
from sprite_parts import frac, num, reach, seg, smooth, toward

SPINE = 22.0       # hips to shoulders
NECK = 24.0        # hips to the bottom of the head
HEAD = 44.0        # the face icon's box
THIGH, SHIN = 14.0, 14.0
UPPER, FORE = 10.5, 10.0

SKINS = {
    # face icon suffix: (skin, its shade), the colours the emoji set paints that skin tone with
    "": ("#FFC83D", "#EDA215"),
    "-light": ("#FFD7C2", "#E9B89E"),
    "-medium-light": ("#EEBFAA", "#D9A38B"),
    "-medium": ("#C68D7B", "#AB6F5D"),
    "-medium-dark": ("#966661", "#7E514C"),
    "-dark": ("#573739", "#452A2C"),
}


def shade(colour, k=0.8):
    """A darker version of a colour (#RRGGBB), for the far side's limbs."""
    c = colour.lstrip("#")
    if len(c) != 6:
        raise common.RecipeError("colour %r is not #RRGGBB" % colour)
    r, g, b = (int(c[j:j + 2], 16) for j in (0, 2, 4))
    return "#%02X%02X%02X" % (round(r * k), round(g * k), round(b * k))


def look(face="boy", shirt="#E24949", pants="#3590BD", shoes="#2E3A59", soles="#FFFFFF", sleeves="short",
         legs="shorts", skirt=None, socks=None, hat="", cape=None, collar=None, stripes=None):
    """A child's colours and clothes. face: an emoji face (boy, girl, child with a skin-tone suffix such as
    -medium-dark); sleeves "short" or "long"; legs "shorts" or "long"; skirt: a colour for a skirt over the
    shorts; hat: SVG drawn over the head, in the head box's units (0..32, like the emoji); cape, collar and
    stripes (across the shirt): colours."""
    tone = ""
    for suffix in sorted(SKINS, key=len, reverse=True):
        if suffix and face.endswith(suffix):
            tone = suffix
            break
    skin, skin_dark = SKINS[tone]
    return dict(face=face, skin=skin, skin_dark=skin_dark, shirt=shirt, pants=pants, shoes=shoes, soles=soles,
                sleeves=sleeves, legs=legs, skirt=skirt, socks=socks, hat=hat, cape=cape, collar=collar,
                stripes=stripes)


def stand_pose():
    return dict(lean=0, thigh_a=4, knee_a=-4, thigh_b=-4, knee_b=-2, arm_a=-8, elbow_a=10, arm_b=8, elbow_b=12,
                tilt=0)


def crouch_pose(depth=1.0):
    """Knees bent ready to spring, arms swung back."""
    d = depth
    return dict(lean=22 * d, thigh_a=62 * d, knee_a=-100 * d, thigh_b=56 * d, knee_b=-96 * d,
                arm_a=-55 * d, elbow_a=20, arm_b=-45 * d, elbow_b=25, tilt=-8 * d)


def tuck_pose():
    """Curled into a ball, hands on the shins."""
    return dict(lean=35, thigh_a=118, knee_a=-140, thigh_b=110, knee_b=-136, arm_a=62, elbow_a=40, arm_b=55,
                elbow_b=45, tilt=10)


def run_leg(u):
    """(thigh, knee) of a running leg at phase u: down for 35 % of the stride, folding high behind."""
    u = frac(u)
    duty = 0.35
    if u < duty:
        v = u / duty
        return 28 - 70 * v, -10 + 4 * v - 14 * math.sin(math.pi * v)
    v = (u - duty) / (1 - duty)
    thigh = -42 + 104 * smooth(v / 0.8) - 14 * smooth((v - 0.8) / 0.2)
    knee = -6 - 124 * math.sin(math.pi * min(1.0, v / 0.9)) ** 0.7
    return thigh, knee


def run_pose(u, arms=1.0):
    """Running at phase u (the near leg's): legs half a stride apart, each arm swinging against its leg."""
    ta, ka = run_leg(u)
    tb, kb = run_leg(u + 0.5)
    swing = 62 * arms * math.cos(2 * math.pi * (u + 0.05))
    return dict(lean=14, thigh_a=ta, knee_a=ka, thigh_b=tb, knee_b=kb,
                arm_a=-swing + 4, elbow_a=95 + 10 * math.cos(2 * math.pi * u),
                arm_b=swing + 4, elbow_b=95 - 10 * math.cos(2 * math.pi * u), tilt=-6)


def run_lift(u):
    """How far the hips rise at phase u of a run: highest while both feet are off the ground."""
    low = 0.0
    for p in (u, u + 0.5):
        v = frac(p) / 0.35
        if v < 1:
            low = max(low, math.sin(math.pi * v))
    return 5.0 * (1 - low)


def _limb(x, y, a1, a2, l1, l2, w1, w2, top, bottom, split, hand=None, hand_r=0.0):
    """An arm or leg: the first `split` of its upper part in `top` (a sleeve, shorts), the rest in `bottom`."""
    kx, ky = toward(x, y, a1, l1)
    ex, ey = toward(kx, ky, a1 + a2, l2)
    out = []
    if split >= l1:
        out.append(seg(x, y, kx, ky, w1, w1 * 0.96, top))
        out.append(seg(kx, ky, ex, ey, w2, w2, top if split >= l1 + l2 else bottom))
    else:
        sx, sy = toward(x, y, a1, split)
        out.append(seg(x, y, kx, ky, w2, w2, bottom))
        out.append(seg(kx, ky, ex, ey, w2, w2 * 0.95, bottom))
        if split > 0:
            out.append(seg(x, y, sx, sy, w1, w1, top, "flat"))
    if hand:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(ex), num(ey), num(hand_r), hand))
    return "".join(out), (kx, ky), (ex, ey)


def _leg(L, a1, a2, far):
    skin = L["skin_dark"] if far else L["skin"]
    pants = shade(L["pants"], 0.82) if far else L["pants"]
    shoes = shade(L["shoes"], 0.8) if far else L["shoes"]
    split = THIGH * 0.55 if L["legs"] == "shorts" else THIGH + SHIN
    x, y = (1.5 if far else -1.5), 2.0
    out, knee, foot = _limb(x, y, a1, a2, THIGH, SHIN, 9.5, 7.4, pants, skin, split)
    lower = a1 + a2
    if L["socks"]:
        sx, sy = toward(foot[0], foot[1], lower + 180, 3.5)
        out += seg(sx, sy, foot[0], foot[1], 7.6, 7.6, shade(L["socks"], 0.85) if far else L["socks"], "flat")
    ax, ay = toward(foot[0], foot[1], lower, 1.2)
    bx, by = toward(ax, ay, lower - 90, 2.6)
    tx, ty = toward(ax, ay, lower + 90, 6.6)
    out += seg(bx, by, tx, ty, 7.4, 6.6, shoes)
    # a light sole along the shoe's underside
    ox, oy = toward(0, 0, lower, 3.0)
    out += seg(bx + ox, by + oy, tx + ox, ty + oy, 1.8, 1.6, shade(L["soles"], 0.85) if far else L["soles"])
    return out


def sole(pose=None, **more):
    """How far below the hips the lower foot's sole is in a pose: hips at y = GROUND - sole(P) stand it on the
    ground at GROUND."""
    P = stand_pose()
    P.update(pose or {})
    P.update(more)
    low = -1e9
    for x, a1, a2 in ((-1.5, P["thigh_a"], P["knee_a"]), (1.5, P["thigh_b"], P["knee_b"])):
        kx, ky = toward(x, 2.0, a1, THIGH)
        fx, fy = toward(kx, ky, a1 + a2, SHIN)
        ax, ay = toward(fx, fy, a1 + a2, 1.2 + 3.7)
        for side in (-90, 90):
            low = max(low, toward(ax, ay, a1 + a2 + side, 2.6 if side < 0 else 6.6)[1])
    return low


def reaching(pose=None, hand_a=None, hand_b=None, foot_a=None, foot_b=None, **more):
    """The pose with limbs bent so that the near/far hand or ankle reaches a point (x, y) of the figure."""
    P = stand_pose()
    P.update(pose or {})
    P.update(more)
    lean = P["lean"]
    sx, sy = toward(0, 0, 180 - lean, SPINE - 3)
    for key, target, x, y, l1, l2, bend in (("a", hand_a, sx - 1.5, sy, UPPER, FORE, 1),
                                            ("b", hand_b, sx + 1.5, sy, UPPER, FORE, 1),
                                            ("a", foot_a, -1.5, 2.0, THIGH, SHIN, -1),
                                            ("b", foot_b, 1.5, 2.0, THIGH, SHIN, -1)):
        if target is None:
            continue
        upper, lower = reach(x, y, target[0], target[1], l1, l2, bend)
        if bend > 0:
            P["arm_" + key], P["elbow_" + key] = upper + lean, lower
        else:
            P["thigh_" + key], P["knee_" + key] = upper, lower
    return P


def kid(L, pose=None, item=None, middle="", **more):
    """The child in a pose (see the module's notes); item: SVG drawn in the near hand, in the hand's frame
    (origin at the hand, +y along the forearm); middle: SVG drawn in front of the body and behind the near
    leg and arm (a pole held between the legs)."""
    P = stand_pose()
    P.update(pose or {})
    P.update(more)
    lean = P["lean"]
    sx, sy = toward(0, 0, 180 - lean, SPINE - 3)   # shoulders
    nx, ny = toward(0, 0, 180 - lean, NECK)         # bottom of the head
    shirt, shirt_far = L["shirt"], shade(L["shirt"], 0.8)
    arm_top = UPPER * 0.55 if L["sleeves"] == "short" else UPPER + FORE
    parts = []

    if L["cape"]:
        parts.append(_cape(L["cape"], nx, ny, P.get("cape", 0.0)))
    # far arm and leg behind the body
    arm, _, _ = _limb(sx + 1.5, sy, P["arm_b"] - lean, P["elbow_b"], UPPER, FORE, 7.0, 5.8, shirt_far,
                      L["skin_dark"], arm_top, L["skin_dark"], 3.7)
    parts.append(arm)
    parts.append(_leg(L, P["thigh_b"], P["knee_b"], True))
    # body: shirt, shorts (or skirt) over the hips
    parts.append('<g transform="rotate(%s)">' % num(-lean))
    parts.append('<rect x="-10" y="%s" width="20" height="%s" rx="8" fill="%s"/>' % (num(-SPINE - 2), num(SPINE + 5),
                                                                                    shirt))
    parts.append('<rect x="-10" y="%s" width="7" height="%s" rx="3.5" fill="#FFFFFF" opacity="0.18"/>'
                 % (num(-SPINE + 1), num(SPINE - 8)))
    if L["stripes"]:
        top, bottom = -SPINE - 2, 3
        for y0 in range(int(top) + 4, int(bottom) - 2, 5):
            y1 = y0 + 2.4
            edge = min(y0 - top, bottom - y1)  # how far the band is from the shirt's rounded top or bottom
            inset = 8 - math.sqrt(max(0.0, 64 - (8 - edge) ** 2)) if edge < 8 else 0
            parts.append('<rect x="%s" y="%s" width="%s" height="2.4" fill="%s"/>'
                         % (num(-10 + inset), num(y0), num(20 - 2 * inset), L["stripes"]))
    if L["collar"]:
        parts.append('<path d="M-7 %s Q0 %s 7 %s" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>'
                     % (num(-SPINE - 0.5), num(-SPINE + 4), num(-SPINE - 0.5), L["collar"]))
    if L["skirt"]:
        parts.append('<path d="M-10 -6 L10 -6 L14 9 Q0 12 -14 9Z" fill="%s" stroke="%s" stroke-width="2" '
                     'stroke-linejoin="round"/>' % (L["skirt"], L["skirt"]))
    else:
        parts.append('<rect x="-10.5" y="-5" width="21" height="10" rx="4.5" fill="%s"/>' % L["pants"])
    parts.append("</g>")
    parts.append(middle)
    parts.append(_leg(L, P["thigh_a"], P["knee_a"], False))
    # head: the emoji face, turned with the body and its own tilt
    tilt = lean + P["tilt"]
    parts.append('<g transform="translate(%s %s) rotate(%s) translate(%s %s)">'
                 % (num(nx), num(ny), num(-tilt), num(-HEAD / 2), num(-HEAD + 4)))
    parts.append('<image href="icon:fluent-emoji-flat:%s" x="0" y="0" width="%s" height="%s"/>'
                 % (L["face"], num(HEAD), num(HEAD)))
    if L["hat"]:
        parts.append('<g transform="scale(%s)">%s</g>' % (num(HEAD / 32), L["hat"]))
    parts.append("</g>")
    # near arm in front
    arm, _, hand = _limb(sx - 1.5, sy, P["arm_a"] - lean, P["elbow_a"], UPPER, FORE, 7.0, 5.8, shirt, L["skin"],
                         arm_top, L["skin"], 3.9)
    if item:
        fore = P["arm_a"] - lean + P["elbow_a"]
        parts.append('<g transform="translate(%s %s) rotate(%s)">%s</g>' % (num(hand[0]), num(hand[1]), num(fore),
                                                                           item))
    parts.append(arm)
    return "<g>%s</g>" % "".join(parts)


def _cape(colour, nx, ny, flutter):
    """A cape from the neck streaming back in the wind; flutter (about -1..1) lifts and ripples it."""
    f = flutter
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ"
         % (num(nx - 3), num(ny + 1), num(nx + 14), num(ny - 4 - 3 * f), num(nx + 33), num(ny + 4 + 5 * f),
            num(nx + 36 + 2 * f), num(ny + 10 + 4 * f), num(nx + 31), num(ny + 15 + 3 * f),
            num(nx + 33), num(ny + 21 + 2 * f), num(nx + 26), num(ny + 25 - f),
            num(nx + 14), num(ny + 28 - 3 * f), num(nx + 5), num(ny + 22),
            num(nx - 1), num(ny + 14), num(nx - 3), num(ny + 1)))
    fold = ("M%s %s Q%s %s %s %s" % (num(nx + 4), num(ny + 4), num(nx + 18), num(ny + 6 + 2 * f), num(nx + 28),
                                      num(ny + 14 + 3 * f)))
    return ('<path d="%s" fill="%s"/><path d="%s" stroke="%s" stroke-width="2.2" fill="none" '
            'stroke-linecap="round" opacity="0.6"/>' % (d, colour, fold, shade(colour, 0.75)))


NAMES = dict(kid=kid, look=look, sole=sole, reaching=reaching, crouch_pose=crouch_pose, tuck_pose=tuck_pose,
             run_pose=run_pose, run_lift=run_lift)
