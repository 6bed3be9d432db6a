"""Shared helpers of the asset recipes: the command line every recipe takes, clear errors, atomic writes."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile


class RecipeError(Exception):
    """A fault in a source or in the manifest line: reported with the line and no traceback."""


class Context:
    def __init__(self, args):
        self.assets = os.path.abspath(args.assets)
        self.res = os.path.abspath(args.res)
        self.work = os.path.abspath(args.work)
        self.where = args.where
        self.output = args.output
        self.source = args.source
        self.size = args.size

    def out_path(self, rel=None):
        return os.path.join(self.res, rel if rel is not None else self.output)

    def source_path(self, rel=None):
        return os.path.join(self.assets, rel if rel is not None else self.source)

    def read_source(self):
        """The whole source file as text; a file that cannot be read stops the step."""
        path = self.source_path()
        try:
            with open(path, encoding="utf-8") as f:
                return f.read()
        except (OSError, UnicodeDecodeError) as e:
            raise RecipeError("cannot read %s: %s" % (path, getattr(e, "strerror", None) or e))

    def temp_dir(self):
        """A fresh folder for this step's intermediate files (removed by the caller's with-block)."""
        os.makedirs(os.path.join(self.work, "tmp"), exist_ok=True)
        return tempfile.TemporaryDirectory(dir=os.path.join(self.work, "tmp"))


def parse_size(text):
    """'986.67x63.33' -> (986.67, 63.33); raises RecipeError for anything else."""
    parts = text.split("x")
    try:
        w, h = float(parts[0]), float(parts[1])
        if len(parts) != 2 or not (w > 0 and h > 0):
            raise ValueError
    except (ValueError, IndexError):
        raise RecipeError("size %r is not WxH with two positive numbers" % text) from None
    return w, h


def run(cmd, **kw):
    """Run a tool; on failure raise RecipeError with its own error output."""
    try:
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    except FileNotFoundError:
        raise RecipeError("%s is not installed (tools/setup installs it)" % cmd[0]) from None
    if p.returncode != 0:
        err = (p.stderr or b"").decode("utf-8", "replace").strip()
        raise RecipeError("%s failed (exit %d): %s" % (os.path.basename(cmd[0]), p.returncode, err[-2000:]))
    return p.stdout.decode("utf-8", "replace")


def run_full(cmd, **kw):
    """Like run, but returns standard output and error together (sox reports its warnings there)."""
    try:
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **kw)
    except FileNotFoundError:
        raise RecipeError("%s is not installed (tools/setup installs it)" % cmd[0]) from None
    out = p.stdout.decode("utf-8", "replace")
    if p.returncode != 0:
        raise RecipeError("%s failed (exit %d): %s" % (os.path.basename(cmd[0]), p.returncode, out.strip()[-2000:]))
    return out


def install(temp_file, dest):
    """Move a finished file into place in one step, so that a broken run never leaves half a file."""
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    part = dest + ".part"
    shutil.copyfile(temp_file, part)
    os.replace(part, dest)


def write_bytes(dest, data):
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    part = dest + ".part"
    with open(part, "wb") as f:
        f.write(data)
    os.replace(part, dest)


def main(build, description):
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--assets", required=True, help="the assets/ folder of the sources")
    ap.add_argument("--res", required=True, help="the resource folder being built")
    ap.add_argument("--work", required=True, help="a build folder for intermediate files")
    ap.add_argument("--where", default="", help="manifest file and line, for messages")
    ap.add_argument("output")
    ap.add_argument("source")
    ap.add_argument("size")
    ctx = Context(ap.parse_args())
    try:
        build(ctx)
    except RecipeError as e:
        print("%s: %s: %s" % (ctx.where or "asset", ctx.output, e), file=sys.stderr)
        sys.exit(1)
