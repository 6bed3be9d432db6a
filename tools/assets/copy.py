#!/usr/bin/env python3
"""copy recipe: the source file (relative to assets/) is copied unchanged to the output path."""
import common


def build(ctx):
    common.install(ctx.source_path(), ctx.out_path())


if __name__ == "__main__":
    common.main(build, __doc__)
