"""Icons of the @iconify-json sets (npm packages under assets/node_modules/@iconify-json/).

An SVG source may hold <image href="icon:SET:NAME" x=".." y=".." width=".." height=".."/>; `inline`
replaces each with the icon drawn as a nested <svg> in that box (aspect kept, centred), so that a drawing
can combine icons with its own shapes. Other attributes of the <image> (transform, opacity, ...) move to a
group around it. The ids inside every inlined icon get a prefix of their own, so that two icons with the
same gradient names cannot take each other's colours.
"""
import difflib
import json
import os
import re

import common

_sets = {}

IMAGE_RE = re.compile(r"<image\b((?:[^>\"']|\"[^\"]*\"|'[^']*')*?)(/>|>\s*</image\s*>)", re.S)
ATTR_RE = re.compile(r"([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(\"[^\"]*\"|'[^']*')")
HREF_NAMES = ("href", "xlink:href")


def load_set(assets, name):
    if name not in _sets:
        path = os.path.join(assets, "node_modules", "@iconify-json", name, "icons.json")
        try:
            with open(path, encoding="utf-8") as f:
                _sets[name] = json.load(f)
        except FileNotFoundError:
            raise common.RecipeError("icon set %r is not installed: %s is missing (pin @iconify-json/%s in "
                                     "assets/package.json and run tools/setup)" % (name, path, name)) from None
    return _sets[name]


def resolve(assets, ref):
    """'SET:NAME' -> dict(body, left, top, width, height, hFlip, vFlip, rotate)."""
    if ref.count(":") != 1:
        raise common.RecipeError("icon reference %r is not SET:NAME" % ref)
    set_name, name = ref.split(":")
    data = load_set(assets, set_name)
    icons, aliases = data.get("icons", {}), data.get("aliases", {})
    flips = {"hFlip": False, "vFlip": False, "rotate": 0}
    seen = set()
    while name not in icons:
        alias = aliases.get(name)
        if alias is None or name in seen:
            near = difflib.get_close_matches(name, list(icons) + list(aliases), n=4)
            raise common.RecipeError("icon %r is not in the set %r%s" % (
                name, set_name, " (close: %s)" % ", ".join(near) if near else ""))
        seen.add(name)
        flips["hFlip"] ^= bool(alias.get("hFlip"))
        flips["vFlip"] ^= bool(alias.get("vFlip"))
        flips["rotate"] = (flips["rotate"] + int(alias.get("rotate", 0))) % 4
        name = alias["parent"]
    icon = icons[name]
    return dict(body=icon["body"], left=icon.get("left", data.get("left", 0)), top=icon.get("top", data.get("top", 0)),
                width=icon.get("width", data.get("width", 16)), height=icon.get("height", data.get("height", 16)),
                hFlip=flips["hFlip"] ^ bool(icon.get("hFlip")), vFlip=flips["vFlip"] ^ bool(icon.get("vFlip")),
                rotate=(flips["rotate"] + int(icon.get("rotate", 0))) % 4)


def _prefix_ids(body, prefix):
    ids = set(re.findall(r"\bid=\"([^\"]+)\"", body))
    if not ids:
        return body
    def ref(m):
        return m.group(1) + (prefix + m.group(2) if m.group(2) in ids else m.group(2)) + m.group(3)
    body = re.sub(r"(\bid=\")([^\"]+)(\")", ref, body)
    body = re.sub(r"(url\(#)([^)]+)(\))", ref, body)
    body = re.sub(r"((?:xlink:)?href=\"#)([^\"]+)(\")", ref, body)
    return body


def icon_svg(icon, box, par, prefix):
    """The icon as a nested <svg> filling box (x, y, w, h) with the given preserveAspectRatio."""
    l, t, w, h = icon["left"], icon["top"], icon["width"], icon["height"]
    body = _prefix_ids(icon["body"], prefix)
    cx, cy = l + w / 2, t + h / 2
    transforms = []
    if icon["rotate"]:
        transforms.append("rotate(%d %g %g)" % (90 * icon["rotate"], cx, cy))
        if icon["rotate"] % 2:
            l, t, w, h = cx - h / 2, cy - w / 2, h, w
    if icon["hFlip"]:
        transforms.append("translate(%g 0) scale(-1 1)" % (2 * cx))
    if icon["vFlip"]:
        transforms.append("translate(0 %g) scale(1 -1)" % (2 * cy))
    if transforms:
        body = '<g transform="%s">%s</g>' % (" ".join(transforms), body)
    x, y, bw, bh = box
    return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%g %g %g %g" preserveAspectRatio="%s">%s</svg>'
            % (x, y, bw, bh, l, t, w, h, par, body))


def inline(text, assets):
    """Replaces every icon: image of an SVG document's text; returns (text, number of icons)."""
    count = 0

    def replace(m):
        nonlocal count
        attrs = dict((k, v[1:-1]) for k, v in ATTR_RE.findall(m.group(1)))
        href = next((attrs[k] for k in HREF_NAMES if k in attrs), "")
        if not href.startswith("icon:"):
            return m.group(0)
        line = text.count("\n", 0, m.start()) + 1
        try:
            icon = resolve(assets, href[len("icon:"):])
            if "width" not in attrs or "height" not in attrs:
                raise common.RecipeError("an icon image needs width and height")
            box = [attrs.get("x", "0"), attrs.get("y", "0"), attrs["width"], attrs["height"]]
            for v in box:
                float(v)
        except ValueError:
            raise common.RecipeError("line %d: x, y, width and height of an icon image must be plain numbers" % line)
        except common.RecipeError as e:
            raise common.RecipeError("line %d: %s" % (line, e)) from None
        count += 1
        par = attrs.get("preserveAspectRatio", "xMidYMid meet")
        nested = icon_svg(icon, box, par, "icon%d-" % count)
        rest = " ".join('%s="%s"' % (k, v) for k, v in attrs.items()
                        if k not in HREF_NAMES + ("x", "y", "width", "height", "preserveAspectRatio"))
        return "<g %s>%s</g>" % (rest, nested) if rest else nested

    return IMAGE_RE.sub(replace, text), count
