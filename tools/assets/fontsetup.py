#!/usr/bin/env python3
"""Makes the fonts of the resource folder visible to rsvg-convert, and proves that it really uses them.

Writes a fontconfig file of its own (work/fonts.conf) that adds the rasteriser's font copies to the system
fonts, maps the family name "Poetsen One" used in SVG texts to the font's own family name, and builds the
font cache. Then, for every font, fontconfig must resolve its family to that very file, and a word set in
"Poetsen One" must come out different from the same word in DejaVu Sans (a fallback would look the same).
"""
import argparse
import os
import subprocess
import sys
import tempfile

# Family names that SVG sources use -> the family name inside the font file.
ALIASES = {"Poetsen One": "PoetsenOne"}


def conf_text(fonts_dir, cache_dir):
    aliases = "".join(
        '  <match target="pattern"><test name="family"><string>%s</string></test>'
        '<edit name="family" mode="assign" binding="strong"><string>%s</string></edit></match>\n' % (a, b)
        for a, b in ALIASES.items())
    return ('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
            "<!-- Written by tools/assets/fontsetup.py for the SVG rasteriser. -->\n<fontconfig>\n"
            "  <cachedir>%s</cachedir>\n  <dir>%s</dir>\n  <dir>/usr/share/fonts</dir>\n"
            '  <include ignore_missing="yes">/etc/fonts/conf.d</include>\n%s</fontconfig>\n'
            % (cache_dir, fonts_dir, aliases))


def same_font(a, b):
    """The same file, or a byte-identical copy of it (a Debian font is also among the system fonts)."""
    try:
        with open(a, "rb") as fa, open(b, "rb") as fb:
            return fa.read() == fb.read()
    except OSError:
        return False


def run(cmd, env):
    p = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if p.returncode != 0:
        sys.exit("fontsetup: %s failed: %s" % (cmd[0], p.stderr.decode(errors="replace")))
    return p.stdout


def probe(env, family, tmp):
    svg = os.path.join(tmp, "probe.svg")
    png = os.path.join(tmp, "probe.png")
    with open(svg, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="80">'
                '<text x="10" y="60" font-size="48" font-family="%s">Tillowby</text></svg>' % family)
    run(["rsvg-convert", svg, "-o", png], env)
    with open(png, "rb") as f:
        return f.read()


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--work", required=True)
    ap.add_argument("--fonts", required=True)
    ap.add_argument("--stamp", required=True)
    a = ap.parse_args()
    os.makedirs(a.fonts, exist_ok=True)
    conf = os.path.join(a.work, "fonts.conf")
    with open(conf + ".part", "w") as f:
        f.write(conf_text(a.fonts, os.path.join(a.work, "fontcache")))
    os.replace(conf + ".part", conf)
    env = dict(os.environ, FONTCONFIG_FILE=conf)
    run(["fc-cache", "-f"], env)
    fonts = sorted(os.listdir(a.fonts))
    families = {}
    for name in fonts:
        path = os.path.join(a.fonts, name)
        family, style = run(["fc-scan", "--format", "%{family[0]}\t%{style[0]}\n", path],
                            env).decode().split("\n")[0].split("\t")
        found = run(["fc-match", "--format", "%{file}", "%s:style=%s" % (family, style)], env).decode()
        if not same_font(found, path):
            sys.exit("fontsetup: fontconfig resolves %r %s to %s, not to %s" % (family, style, found, path))
        families[family] = path
    for alias, family in ALIASES.items():
        if family not in families:
            continue
        found = run(["fc-match", "--format", "%{file}", alias], env).decode()
        if not same_font(found, families[family]):
            sys.exit("fontsetup: %r resolves to %s, not to %s" % (alias, found, families[family]))
        with tempfile.TemporaryDirectory() as tmp:
            if probe(env, alias, tmp) == probe(env, "DejaVu Sans", tmp):
                sys.exit("fontsetup: rsvg-convert draws %r exactly like DejaVu Sans: the font is not used" % alias)
    with open(a.stamp, "w") as f:
        f.write("fonts for the rasteriser: %s\n" % ", ".join("%s (%s)" % (k, os.path.basename(v))
                                                               for k, v in sorted(families.items())))


if __name__ == "__main__":
    main()
