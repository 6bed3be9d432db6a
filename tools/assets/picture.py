#!/usr/bin/env python3
"""svg and icon recipes: a picture rasterised at its size in design units and at twice that size ("@2x").

svg: the source is an SVG file under assets/; its icon: images are inlined first (icons.py).
icon: the source is SET:NAME; the icon alone, aspect kept and centred in the size.
The output is PNG, or JPEG (quality 90, on white) when it ends in .jpg. One design unit is one pixel of the
x1 file: each side is the size rounded to a whole pixel.
"""
import os
import re

import common
import icons

EXTERNAL_HREF_RE = re.compile(r"\b(?:xlink:)?href\s*=\s*[\"'](?!#|data:|icon:)([^\"']*)[\"']")


def root_ratio(text):
    """Width/height of the document from its viewBox (or width and height), or None."""
    m = re.search(r"<svg\b[^>]*?\bviewBox\s*=\s*[\"']([^\"']+)[\"']", text, re.S)
    if m:
        try:
            _, _, w, h = [float(v) for v in re.split(r"[\s,]+", m.group(1).strip())]
            return w / h if w > 0 and h > 0 else None
        except ValueError:
            return None
    m = re.search(r"<svg\b[^>]*?\bwidth\s*=\s*[\"']([\d.]+)(?:px)?[\"'][^>]*?\bheight\s*=\s*[\"']([\d.]+)(?:px)?[\"']",
                  text, re.S)
    if m and float(m.group(2)) > 0:
        return float(m.group(1)) / float(m.group(2))
    return None


def pixel_size(w, h, factor):
    return max(1, round(w * factor)), max(1, round(h * factor))


def document(ctx, w, h):
    if not ctx.source.endswith(".svg"):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">'
                '<image href="icon:%s" x="0" y="0" width="%g" height="%g"/></svg>' % (w, h, w, h, ctx.source, w, h))
    path = ctx.source_path()
    text = ctx.read_source()
    if "<svg" not in text:
        raise common.RecipeError("%s is not an SVG document" % path)
    ext = EXTERNAL_HREF_RE.search(text)
    if ext:
        raise common.RecipeError("line %d refers to the file %r: a source must be self-contained "
                                 "(internal #ids, data: URIs and icon: images only)"
                                 % (text.count("\n", 0, ext.start()) + 1, ext.group(1)))
    ratio = root_ratio(text)
    if ratio and abs(ratio / (w / h) - 1) > 0.01:
        print("warning: %s: %s: the drawing is %.3f:1 but its size %s is %.3f:1; it is stretched to fit"
              % (ctx.where, ctx.output, ratio, ctx.size, w / h))
    return text


def build(ctx):
    w, h = common.parse_size(ctx.size)
    text, _ = icons.inline(document(ctx, w, h), ctx.assets)
    env = dict(os.environ, FONTCONFIG_FILE=os.path.join(ctx.work, "fonts.conf"))
    stem, ext = os.path.splitext(ctx.output)
    with ctx.temp_dir() as tmp:
        svg = os.path.join(tmp, "picture.svg")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(text)
        for factor, out in ((1, ctx.output), (2, stem + "@2x" + ext)):
            pw, ph = pixel_size(w, h, factor)
            png = os.path.join(tmp, "x%d.png" % factor)
            common.run(["rsvg-convert", "-w", str(pw), "-h", str(ph), svg, "-o", png], env=env)
            if ext == ".jpg":
                from PIL import Image
                with Image.open(png) as im:
                    im = im.convert("RGBA")
                    flat = Image.new("RGB", im.size, (255, 255, 255))
                    flat.paste(im, mask=im.getchannel("A"))
                    jpg = os.path.join(tmp, "x%d.jpg" % factor)
                    flat.save(jpg, "JPEG", quality=90)
                common.install(jpg, ctx.out_path(out))
            else:
                common.install(png, ctx.out_path(out))


if __name__ == "__main__":
    common.main(build, __doc__)
