#!/usr/bin/env python3
"""font recipe: copies a font file into fonts/ of the resource folder.

The source is npm:<package>/<path> (a file of an npm package pinned in assets/package.json) or an absolute
path under /usr/share/fonts/ (a Debian font package named in tools/setup). The program loads a font by name
from fonts/<Name>.ttf, .otf or .woff, so the output's extension must match the file's real format. The step
also leaves a plain (non-WOFF) copy for the SVG rasteriser in the work folder's raster-fonts/.
"""
import os
import struct
import zlib

import common
import woff

FORMATS = {b"\x00\x01\x00\x00": ".ttf", b"true": ".ttf", b"OTTO": ".otf", b"wOFF": ".woff", b"wOF2": ".woff2"}


def source_file(ctx):
    if ctx.source.startswith("npm:"):
        return os.path.join(ctx.assets, "node_modules", ctx.source[4:])
    return ctx.source


def build(ctx):
    path = source_file(ctx)
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise common.RecipeError("cannot read the font %s: %s" % (path, e.strerror))
    kind = FORMATS.get(data[:4])
    ext = os.path.splitext(ctx.output)[1]
    if kind is None:
        raise common.RecipeError("%s is not a TrueType, OpenType or WOFF font" % path)
    if kind == ".woff2":
        raise common.RecipeError("%s is WOFF2, which the program does not load: take the .woff file" % path)
    if kind != ext:
        raise common.RecipeError("the file is a %s font but the output is named %s" % (kind, ext))
    if kind == ".woff":
        try:
            plain = woff.woff_to_sfnt(data)
        except (woff.WoffError, zlib.error, struct.error) as e:
            raise common.RecipeError("cannot decode the WOFF file %s: %s" % (path, e))
        raster_name = os.path.splitext(os.path.basename(ctx.output))[0] + ".ttf"
    else:
        plain = data
        raster_name = os.path.basename(ctx.output)
    common.write_bytes(os.path.join(ctx.work, "raster-fonts", raster_name), plain)
    common.write_bytes(ctx.out_path(), data)


if __name__ == "__main__":
    common.main(build, __doc__)
