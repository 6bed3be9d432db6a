#!/usr/bin/env python3
"""sprite recipe: an animated sprite sheet sprites/<name>/sprites.png and its description sprites.json.

The source (assets/sprites/<name>.sprite) is a header followed by an SVG template of one frame:

    # comment
    frames 8                      how many frames the sheet holds
    time 700                      milliseconds for one pass through them
    let swing = 25 * wave(t)      a value worked out for each frame, in order, before the template
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 430 430">
      ... <g transform="rotate({swing} 200 260)"> ... {leg(120, 250, t, ...)} ...
    </svg>

The header ends at the first line that starts with "<". In the template, {EXPR} is replaced by the value of a
Python expression for each frame (a number, or SVG text from a drawing helper); {{ and }} stand for plain
braces. Expressions see t (0 for the first frame, rising by 1/frames a frame, so t = 1 would be the first
frame again and the loop closes), i (the frame number from 0), n (the number of frames), the let values, and
the helpers of sprite_parts.py and sprite_figure.py. Frames are drawn like the svg recipe draws a picture:
icon: images are inlined, the pipeline's fonts are visible, and a template must be self-contained.

The size column is one frame's size in design units (WxH). Frames are rasterised at SCALE pixels per design
unit, left to right and top to bottom in rows no wider than MAX_SHEET pixels, with GAP transparent pixels
between them so that a frame drawn scaled never picks up the edge of its neighbour. The description lists
each frame's pixel rectangle and one sequence "do" through all frames, repeating without end.
"""
import math
import os
import re

import common
import icons
import picture
import sprite_figure
import sprite_parts

SCALE = 2
MAX_SHEET = 4096
GAP = 2

ROOT_RE = re.compile(r"<svg\b((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>", re.S)
ROOT_ATTRS_RE = re.compile(r"\s(?:x|y|width|height|preserveAspectRatio)\s*=\s*(\"[^\"]*\"|'[^']*')")
LET_RE = re.compile(r"^let\s+([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(.+)$")


class Source:
    def __init__(self, frames, time, lets, template, template_line):
        self.frames, self.time, self.lets = frames, time, lets
        self.template, self.template_line = template, template_line


def parse(text):
    """The header and the template of a sprite source; RecipeError with the line of any fault."""
    lines = text.split("\n")
    frames = time = None
    lets = []
    for n, raw in enumerate(lines, 1):
        line = raw.strip()
        if line.startswith("<"):
            template = "\n".join(lines[n - 1:])
            break
        if not line or line.startswith("#"):
            continue
        m = LET_RE.match(line)
        if m:
            lets.append((n, m.group(1), compile_expr(m.group(2), n)))
            continue
        word, _, value = line.partition(" ")
        if word in ("frames", "time"):
            try:
                number = int(value.strip())
            except ValueError:
                number = 0
            if number <= 0:
                raise common.RecipeError("line %d: %s takes a whole number above 0, not %r" % (n, word, value.strip()))
            if word == "frames":
                frames = number
            else:
                time = number
            continue
        raise common.RecipeError("line %d: %r is not a header statement (frames N, time MS, let NAME = EXPR, "
                                 "# comment) and the SVG template has not begun" % (n, line))
    else:
        raise common.RecipeError("no SVG template: the header must be followed by a line starting with <svg")
    if frames is None or time is None:
        raise common.RecipeError("the header must give both frames and time")
    return Source(frames, time, lets, template, n)


def compile_expr(expr, line):
    try:
        return compile(expr.strip(), "line %d" % line, "eval")
    except SyntaxError as e:
        raise common.RecipeError("line %d: %r is not an expression: %s" % (line, expr.strip(), e.msg)) from None


def split_template(template, first_line):
    """The template as a list of plain text and (line, code) pieces for its {EXPR} parts."""
    pieces, text, k = [], [], 0
    while k < len(template):
        c = template[k]
        if template.startswith("{{", k) or template.startswith("}}", k):
            text.append(c)
            k += 2
        elif c == "}":
            raise common.RecipeError("line %d: a lone } (write }} for a brace)"
                                     % (first_line + template.count("\n", 0, k)))
        elif c == "{":
            end = expression_end(template, k + 1)
            line = first_line + template.count("\n", 0, k)
            if end < 0:
                raise common.RecipeError("line %d: { without its closing }" % line)
            pieces.append("".join(text))
            text = []
            pieces.append((line, compile_expr(template[k + 1:end], line)))
            k = end + 1
        else:
            text.append(c)
            k += 1
    pieces.append("".join(text))
    return pieces


def expression_end(text, k):
    """Index of the } that closes an expression starting at k (brackets and quoted strings skipped), or -1."""
    depth, quote = 0, None
    while k < len(text):
        c = text[k]
        if quote:
            if c == "\\":
                k += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c in "([{":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == "}":
            if depth == 0:
                return k
            depth -= 1
        k += 1
    return -1


def show(value, line):
    if isinstance(value, bool) or value is None:
        raise common.RecipeError("line %d: an expression gave %r, not a number or SVG text" % (line, value))
    if isinstance(value, (int, float)):
        if not math.isfinite(value):
            raise common.RecipeError("line %d: an expression gave %r" % (line, value))
        return sprite_parts.num(value)
    if isinstance(value, str):
        return value
    if isinstance(value, (tuple, list)) and all(isinstance(v, (int, float)) for v in value):
        return " ".join(sprite_parts.num(v) for v in value)
    raise common.RecipeError("line %d: an expression gave a %s, not a number or SVG text" % (line, type(value).__name__))


def evaluate(code, env, line):
    try:
        return eval(code, env)
    except common.RecipeError as e:
        raise common.RecipeError("line %d: %s" % (line, e)) from None
    except Exception as e:  # a fault in the source's expression: report it with its line
        raise common.RecipeError("line %d: %s: %s" % (line, type(e).__name__, e)) from None


def frame_text(source, pieces, index, assets):
    """The SVG document of one frame, with its expressions worked out and its icons inlined."""
    env = sprite_parts.namespace(assets)
    env.update(sprite_figure.NAMES)
    env.update(t=index / source.frames, i=index, n=source.frames)
    for line, name, code in source.lets:
        env[name] = evaluate(code, env, line)
    out = []
    for p in pieces:
        out.append(p if isinstance(p, str) else show(evaluate(p[1], env, p[0]), p[0]))
    text, _ = icons.inline("".join(out), assets)
    return text


def layout(count, fw, fh):
    """Pixel rectangles (x, y, w, h) of count frames of fw by fh pixels, and the sheet's size."""
    most = max(1, min(count, (MAX_SHEET + GAP) // (fw + GAP)))
    rows = (count + most - 1) // most
    cols = (count + rows - 1) // rows  # rows as even as they can be
    rects = [((k % cols) * (fw + GAP), (k // cols) * (fh + GAP), fw, fh) for k in range(count)]
    return rects, (cols * (fw + GAP) - GAP, rows * (fh + GAP) - GAP)


def nest(text, index, rect):
    """A frame's document as a nested <svg> filling its rectangle of the sheet, its ids made its own."""
    m = ROOT_RE.search(text)
    if not m:
        raise common.RecipeError("frame %d is not an SVG document" % (index + 1))
    attrs = ROOT_ATTRS_RE.sub("", m.group(1))
    x, y, w, h = rect
    root = '<svg x="%d" y="%d" width="%d" height="%d" preserveAspectRatio="none"%s>' % (x, y, w, h, attrs)
    text = text[:m.start()] + root + text[m.end():]
    text = re.sub(r"<\?xml[^>]*\?>", "", text)
    return icons._prefix_ids(text, "f%d-" % (index + 1))


def sheet_document(frames, rects, size):
    w, h = size
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" '
            'height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join(nest(f, k, r) for k, (f, r) in enumerate(zip(frames, rects)))))


def description(rects, source):
    frames = ",\n    ".join('{"x":%d,"y":%d,"w":%d,"h":%d}' % r for r in rects)
    return ('{"scale": %d,\n  "frames": [\n    %s],\n  "sequences": [{"name":"do","start":1,"count":%d,"time":%d,'
            '"loopCount":0}]}\n' % (SCALE, frames, source.frames, source.time))


def build(ctx):
    if not (ctx.output.startswith("sprites/") and ctx.output.endswith("/sprites.png")):
        raise common.RecipeError("a sprite sheet's output is sprites/<name>/sprites.png")
    if ctx.size == "-":
        raise common.RecipeError("a sprite's size is one frame's size in design units, WxH")
    w, h = common.parse_size(ctx.size)
    path = ctx.source_path()
    source = parse(ctx.read_source())
    ext = picture.EXTERNAL_HREF_RE.search(source.template)
    if ext:
        raise common.RecipeError("line %d refers to the file %r: a source must be self-contained "
                                 "(internal #ids, data: URIs and icon: images only)"
                                 % (source.template_line + source.template.count("\n", 0, ext.start()), ext.group(1)))
    ratio = picture.root_ratio(source.template)
    if ratio and abs(ratio / (w / h) - 1) > 0.01:
        print("warning: %s: %s: the frame is drawn %.3f:1 but its size %s is %.3f:1; it is stretched to fit"
              % (ctx.where, ctx.output, ratio, ctx.size, w / h))
    pieces = split_template(source.template, source.template_line)
    frames = [frame_text(source, pieces, k, ctx.assets) for k in range(source.frames)]

    fw, fh = picture.pixel_size(w, h, SCALE)
    rects, size = layout(source.frames, fw, fh)
    if size[0] > MAX_SHEET or size[1] > MAX_SHEET:
        raise common.RecipeError("the sheet would be %dx%d pixels, more than %d on a side: make the frames smaller"
                                 % (size[0], size[1], MAX_SHEET))
    fonts_conf = os.path.join(ctx.work, "fonts.conf")
    if any("<text" in f for f in frames) and not os.path.isfile(fonts_conf):
        raise common.RecipeError("the frames set text, but the pipeline's fonts are not set up (%s is missing)"
                                 % fonts_conf)
    env = dict(os.environ, FONTCONFIG_FILE=fonts_conf) if os.path.isfile(fonts_conf) else None
    with ctx.temp_dir() as tmp:
        svg = os.path.join(tmp, "sheet.svg")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(sheet_document(frames, rects, size))
        png = os.path.join(tmp, "sheet.png")
        common.run(["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), svg, "-o", png], env=env)
        from PIL import Image
        with Image.open(png) as im:
            if im.size != size:
                raise common.RecipeError("rsvg-convert made a %dx%d sheet, not %dx%d" % (im.size + size))
        desc = os.path.join(tmp, "sprites.json")
        with open(desc, "w", encoding="utf-8") as f:
            f.write(description(rects, source))
        common.install(desc, ctx.out_path(ctx.output[:-len(".png")] + ".json"))
        common.install(png, ctx.out_path())


if __name__ == "__main__":
    common.main(build, __doc__)
