"""What the drawing scripts of the pictures share (images/<area>/draw.py): the palette of
assets/STYLE.md, number formatting and writing an SVG of w by h design units.

A script imports it with
    sys.path.insert(0, os.path.dirname(HERE)); import svgdraw"""

import os

NAVY = "#2E3A59"
WHITE = "#FFFFFF"
GREY = "#D5DCE6"
YELLOW = "#FFD818"
YELLOW_DARK = "#E0A800"
BLUE = "#61C0EB"
BLUE_DARK = "#3590BD"
CORAL = "#E24949"
CORAL_DARK = "#B52F3A"
ORANGE = "#FF7F00"
ORANGE_DARK = "#C95F00"
GREEN = "#72BE7D"
GREEN_DARK = "#48925A"


def f(v):
    """A measure without trailing zeros: 12, 12.5, 418.56."""
    return f"{v:.2f}".rstrip("0").rstrip(".")


def write(folder, name, w, h, body, defs=""):
    """Writes folder/name: an SVG of w by h units (its viewBox the same) holding body."""
    d = f"  <defs>{defs}</defs>\n" if defs else ""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
           f'viewBox="0 0 {f(w)} {f(h)}">\n{d}{body}</svg>\n')
    with open(os.path.join(folder, name), "w") as fh:
        fh.write(svg)
