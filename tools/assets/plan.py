#!/usr/bin/env python3
"""Reads every assets/manifest/*.tsv and writes a CMake file with one build step per manifest line.

Run by assets/CMakeLists.txt at configure time. Each step names its outputs and what they depend on
(the source, the recipe's scripts), so Ninja rebuilds only what changed and runs steps in parallel.
Faults in the manifest stop the configure with the file and line of each fault.
"""
import argparse
import glob
import os
import re
import sys

import transcripts
import wordlist

PICTURE_EXTS = (".png", ".jpg")
FONT_EXTS = (".ttf", ".otf", ".woff")
# Characters that a path may hold: CMake lists and shell quoting stay simple with these.
PATH_RE = re.compile(r"^[A-Za-z0-9_./@+-]+$")
SIZE_RE = re.compile(r"^(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)$")
ICON_RE = re.compile(r"^([a-z0-9-]+):([a-z0-9-]+)$")

# recipe -> (script, extra scripts it imports)
TOOLS = {
    "svg": ("picture.py", ["icons.py"]),
    "icon": ("picture.py", ["icons.py"]),
    "font": ("font.py", ["woff.py"]),
    "copy": ("copy.py", []),
    "sfx": ("sfx.py", ["audio.py"]),
    "voice": ("voice.py", ["audio.py", "transcripts.py"]),
    "music": ("music.py", ["audio.py", "midi.py"]),
    "sprite": ("sprite.py", ["icons.py", "picture.py", "sprite_parts.py", "sprite_figure.py"]),
    "wordlist": ("wordlist.py", []),
}


# After each voice clip, a step hears it (the voice check): the recogniser's words go to the work folder.
HEAR_SCRIPTS = ["hear.py", "common.py", "audio.py", "transcripts.py"]


def heard_file(ctx, line):
    return os.path.join(ctx.work, "heard", transcripts.clip_of(line.output) + ".json")


def row_file(ctx, line):
    """A voice clip depends on its own row, kept in a file of its own that changes only with the row: a new
    row in a table of hundreds makes one clip, not the whole table again."""
    return os.path.join(ctx.work, "rows", transcripts.clip_of(line.output) + ".txt")


def at2x(path):
    stem, ext = os.path.splitext(path)
    return stem + "@2x" + ext


def raster_font_name(output):
    """The copy of a font that the SVG rasteriser sees: WOFF decoded to a plain font file."""
    stem, ext = os.path.splitext(os.path.basename(output))
    return stem + (".ttf" if ext == ".woff" else ext)


class Line:
    def __init__(self, where, output, recipe, source, size):
        self.where, self.output, self.recipe, self.source, self.size = where, output, recipe, source, size


def read_manifests(assets):
    lines, errors = [], []
    files = sorted(glob.glob(os.path.join(assets, "manifest", "*.tsv")))
    for path in files:
        rel = os.path.relpath(path, os.path.dirname(assets))
        with open(path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                text = raw.rstrip("\r\n")
                if not text.strip() or text.lstrip().startswith("#"):
                    continue
                where = "%s:%d" % (rel, n)
                cols = text.split("\t")
                if len(cols) != 4:
                    errors.append("%s: expected 4 tab-separated columns (output, recipe, source, size), found %d"
                                  % (where, len(cols)))
                    continue
                lines.append(Line(where, *[c.strip() for c in cols]))
    return files, lines, errors


def read_transcript(ctx, source, faults):
    """clip -> row of a voice transcript table; the table's faults are added to faults."""
    try:
        rows, table_faults = transcripts.read(os.path.join(ctx.assets, source), "assets/" + source)
    except (OSError, UnicodeDecodeError) as e:
        rows, table_faults = {}, ["assets/%s: cannot be read: %s" % (source, getattr(e, "strerror", None) or e)]
    faults += table_faults
    return rows


def check(line, ctx, tables, table_faults):
    """Returns a list of fault messages for one manifest line (empty when it is sound). tables holds the
    transcript tables read so far, by source; the faults of a table go once to table_faults."""
    out, recipe, source, size = line.output, line.recipe, line.source, line.size
    faults = []
    if recipe not in TOOLS:
        return ["unknown recipe %r (one of %s)" % (recipe, ", ".join(sorted(TOOLS)))]
    if not PATH_RE.match(out) or out.startswith("/") or ".." in out.split("/"):
        faults.append("output path %r must be a relative path of letters, digits and _ . / @ + -" % out)
    if not os.path.isfile(os.path.join(ctx.tools, TOOLS[recipe][0])):
        faults.append("the %s recipe is not written yet (tools/assets/%s is missing)" % (recipe, TOOLS[recipe][0]))
    if recipe == "sprite" and size == "-":
        pass  # what the size of a sheet means is the sprite recipe's to define
    elif recipe in ("svg", "icon", "sprite"):
        m = SIZE_RE.match(size)
        if not m or float(m.group(1)) <= 0 or float(m.group(2)) <= 0:
            faults.append("size %r must be WxH in design units, e.g. 460x280 or 986.67x63.33" % size)
    elif size != "-":
        faults.append("size must be '-' for the %s recipe, not %r" % (recipe, size))

    def need_file(rel, what):
        if not PATH_RE.match(rel) or rel.startswith("/") or ".." in rel.split("/"):
            faults.append("%s %r must be a path relative to assets/" % (what, rel))
        elif not os.path.isfile(os.path.join(ctx.assets, rel)):
            faults.append("%s assets/%s does not exist" % (what, rel))

    if recipe in ("svg", "icon"):
        if not out.endswith(PICTURE_EXTS):
            faults.append("a picture's output must end in .png or .jpg")
        if "@2x" in out:
            faults.append("list the x1 file only; its @2x is made with it")
    if recipe == "svg":
        if not source.endswith(".svg"):
            faults.append("the svg recipe takes an .svg source, not %r" % source)
        need_file(source, "source")
    elif recipe == "icon":
        m = ICON_RE.match(source)
        if not m:
            faults.append("the icon recipe takes SET:NAME, e.g. fluent-emoji-flat:cat-face, not %r" % source)
        elif not os.path.isfile(icon_set_file(ctx, m.group(1))):
            faults.append("icon set %r is not installed (assets/node_modules/@iconify-json/%s/icons.json; "
                          "pin it in assets/package.json and run tools/setup)" % (m.group(1), m.group(1)))
    elif recipe == "font":
        if not re.match(r"^fonts/[A-Za-z0-9_-]+\.(ttf|otf|woff)$", out):
            faults.append("a font's output must be fonts/<Name>.ttf, .otf or .woff")
        path = font_source_path(ctx, source)
        if path is None:
            faults.append("a font's source is npm:<package>/<path> or an absolute path under /usr/share/fonts/, "
                          "not %r" % source)
        elif not os.path.isfile(path):
            hint = " (run tools/setup to install the npm packages)" if source.startswith("npm:") else \
                " (add its Debian package to tools/setup)"
            faults.append("font source %s does not exist%s" % (path, hint))
    elif recipe in ("sfx", "music", "copy", "voice", "sprite"):
        need_file(source, "source")
    elif recipe == "wordlist":
        need_file(source, "source")
        if not faults:
            for path in wordlist_inputs(ctx, source, faults):
                if not os.path.isfile(path):
                    hint = " (add its Debian package to tools/setup)" if path.startswith("/usr/") else ""
                    faults.append("word list input %s does not exist%s" % (path, hint))
    if recipe in ("sfx", "voice", "music") and not out.endswith(".mp3"):
        faults.append("the %s recipe makes MP3 files: the output must end in .mp3" % recipe)
    if recipe == "voice" and not faults:
        if not (out.startswith("voices/") and out.endswith(".mp3")):
            faults.append("a voice clip's output is voices/<clip>.mp3")
        else:
            clip = transcripts.clip_of(out)
            if source not in tables:
                tables[source] = read_transcript(ctx, source, table_faults)
            table = tables[source]
            if clip not in table:
                faults.append("clip %r has no row in assets/%s" % (clip, source))
    if recipe == "sprite" and not out.endswith("/sprites.png"):
        faults.append("a sprite sheet's output is sprites/<name>/sprites.png")
    return faults


def wordlist_inputs(ctx, source, faults):
    """The files a word list recipe reads: its dictionary and its drop and need files."""
    try:
        with open(os.path.join(ctx.assets, source), encoding="utf-8") as f:
            recipe = wordlist.read_recipe(f.read(), "assets/" + source)
    except (OSError, UnicodeDecodeError, wordlist.common.RecipeError) as e:
        faults.append(str(e))
        return []
    if not recipe["from"].startswith("/usr/share/dict/") or ".." in recipe["from"].split("/"):
        faults.append("a word list's dictionary is a file under /usr/share/dict/, not %r" % recipe["from"])
        return []
    paths = [recipe["from"]]
    for rel in recipe["drop"] + recipe["need"]:
        if not PATH_RE.match(rel) or rel.startswith("/") or ".." in rel.split("/"):
            faults.append("%r must be a path relative to assets/" % rel)
        else:
            paths.append(os.path.join(ctx.assets, rel))
    return paths


def icon_set_file(ctx, name):
    return os.path.join(ctx.assets, "node_modules", "@iconify-json", name, "icons.json")


def font_source_path(ctx, source):
    if source.startswith("npm:"):
        rel = source[4:]
        if not PATH_RE.match(rel) or ".." in rel.split("/") or rel.startswith("/"):
            return None
        return os.path.join(ctx.assets, "node_modules", rel)
    if source.startswith("/usr/share/fonts/") and ".." not in source.split("/"):
        return source
    return None


def cm(s):
    """A CMake quoted argument."""
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$").replace(";", "\\;") + '"'


def outputs_of(line, ctx):
    res = lambda p: os.path.join(ctx.res, p)
    if line.recipe in ("svg", "icon"):
        return [res(line.output), res(at2x(line.output))]
    if line.recipe == "sprite":
        return [res(line.output), res(line.output[:-len(".png")] + ".json")]
    if line.recipe == "font":
        return [res(line.output), os.path.join(ctx.work, "raster-fonts", raster_font_name(line.output))]
    return [res(line.output)]


def depends_of(line, ctx, font_stamp):
    script, extra = TOOLS[line.recipe]
    deps = [os.path.join(ctx.tools, s) for s in [script, "common.py"] + extra]
    if line.recipe in ("svg", "sprite"):
        # Both draw icons of the npm set into their pictures: a new icon set remakes them.
        deps += [os.path.join(ctx.assets, line.source), font_stamp]
        lock = os.path.join(ctx.assets, "package-lock.json")
        if os.path.isfile(lock):
            deps.append(lock)
    elif line.recipe == "icon":
        deps.append(icon_set_file(ctx, line.source.split(":")[0]))
    elif line.recipe == "font":
        deps.append(font_source_path(ctx, line.source))
    elif line.recipe == "voice":
        deps.append(row_file(ctx, line))
    elif line.recipe == "wordlist":
        deps.append(os.path.join(ctx.assets, line.source))
        deps += wordlist_inputs(ctx, line.source, [])
    else:
        deps.append(os.path.join(ctx.assets, line.source))
    return deps


def write_plan(lines, ctx, manifest_files, tables, out_path):
    font_stamp = os.path.join(ctx.work, "fonts.stamp")
    raster_fonts = [outputs_of(l, ctx)[1] for l in lines if l.recipe == "font"]
    py = ctx.python
    common = ["--assets", ctx.assets, "--res", ctx.res, "--work", ctx.work]
    parts = ["# Written by tools/assets/plan.py from assets/manifest/*.tsv: do not edit.\n"]
    parts.append("add_custom_command(OUTPUT %s\n  COMMAND %s %s --work %s --fonts %s --stamp %s\n"
                 "  DEPENDS %s\n  COMMENT \"fonts for the rasteriser\" VERBATIM)\n"
                 % (cm(font_stamp), cm(py), cm(os.path.join(ctx.tools, "fontsetup.py")), cm(ctx.work),
                    cm(os.path.join(ctx.work, "raster-fonts")), cm(font_stamp),
                    " ".join(cm(p) for p in [os.path.join(ctx.tools, "fontsetup.py")] + raster_fonts)))
    all_outputs = [font_stamp]

    def step(outs, script, l, deps, comment):
        cmd = [py, os.path.join(ctx.tools, script)] + common + ["--where", l.where, "--", l.output, l.source, l.size]
        parts.append("add_custom_command(OUTPUT %s\n  COMMAND %s\n  DEPENDS %s\n  COMMENT %s VERBATIM)\n"
                     % (" ".join(cm(o) for o in outs), " ".join(cm(c) for c in cmd), " ".join(cm(d) for d in deps),
                        cm(comment)))
        all_outputs.extend(outs)

    for l in lines:
        step(outputs_of(l, ctx), TOOLS[l.recipe][0], l, depends_of(l, ctx, font_stamp), "%s %s" % (l.recipe, l.output))
        if l.recipe == "voice":
            step([heard_file(ctx, l)], HEAR_SCRIPTS[0], l,
                 [os.path.join(ctx.res, l.output)] + [os.path.join(ctx.tools, s) for s in HEAR_SCRIPTS],
                 "hear %s" % l.output)
    parts.append("set(TILLOWBY_ASSET_OUTPUTS\n%s)\n" % "".join("  %s\n" % cm(o) for o in all_outputs))
    inputs = manifest_files + [os.path.join(ctx.assets, t) for t in sorted(tables)]
    # A word list recipe names its own inputs: a change to it plans again.
    inputs += [os.path.join(ctx.assets, l.source) for l in lines if l.recipe == "wordlist"]
    parts.append("set(TILLOWBY_ASSET_PLAN_INPUTS\n%s)\n" % "".join("  %s\n" % cm(i) for i in inputs))
    for l in lines:
        if l.recipe == "voice":
            row = tables[l.source][transcripts.clip_of(l.output)]
            write_if_changed(row_file(ctx, l), "%s\t%s\n" % (row.words, row.spoken))
    write_if_changed(out_path, "".join(parts))


def write_if_changed(path, text):
    """Writes text to path unless the file holds it already: an unchanged file keeps its time, so nothing
    that depends on it is made again."""
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".part", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".part", path)


def plan(ctx, out_path):
    manifest_files, lines, errors = read_manifests(ctx.assets)
    tables, table_faults = {}, []
    seen = {}
    for l in lines:
        for fault in check(l, ctx, tables, table_faults):
            errors.append("%s: %s: %s" % (l.where, l.output, fault))
        for o in outputs_of(l, ctx)[:1] + ([os.path.join(ctx.res, at2x(l.output))] if l.recipe in ("svg", "icon") else []):
            if o in seen:
                errors.append("%s: %s is also made by %s" % (l.where, os.path.relpath(o, ctx.res), seen[o]))
            seen[o] = l.where
    errors += table_faults
    if errors:
        return errors
    write_plan(lines, ctx, manifest_files, tables, out_path)
    return []


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--res", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--python", required=True)
    ap.add_argument("--out", required=True)
    ctx = ap.parse_args()
    ctx.assets, ctx.res, ctx.work = map(os.path.abspath, (ctx.assets, ctx.res, ctx.work))
    ctx.tools = os.path.dirname(os.path.abspath(__file__))
    errors = plan(ctx, os.path.abspath(ctx.out))
    if errors:
        print("asset manifest faults:\n  " + "\n  ".join(errors), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
