#!/usr/bin/env python3
"""wordlist recipe: a list of plain lower-case words, one a line, filtered from a system dictionary.

The source is a recipe file (relative to assets/) of tab-separated lines, '#' starting a comment:

    from    /usr/share/dict/<name>     the dictionary (a Debian word-list package that tools/setup installs)
    drop    <file under assets/>       words unfit for the list, one a line: a word, or a beginning
                                       followed by '*' that drops every word starting so ('#' comments)
    need    <file under assets/>       a tab-separated table whose first cells must all be in the list

The list keeps every line of the dictionary that is a plain word of the letters a to z and no drop entry
matches, sorted, each once. A word of a 'need' table that the list lacks stops the step with the words
named, so that the table never holds a word the dictionary does not know (or one the drop list removed).
The same inputs always give the same list, byte for byte.
"""
import re

import common

PLAIN = re.compile(r"^[a-z]+$")


def read_recipe(text, where="recipe"):
    """{'from': path, 'drop': [files], 'need': [files]}; raises RecipeError on a malformed line."""
    recipe = {"from": None, "drop": [], "need": []}
    for n, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        parts = [p for p in re.split(r"\t+", line) if p]
        if len(parts) != 2 or parts[0] not in recipe:
            raise common.RecipeError("%s line %d: expected 'from', 'drop' or 'need', a tab and a path" % (where, n))
        if parts[0] == "from":
            if recipe["from"]:
                raise common.RecipeError("%s line %d: one 'from' line only" % (where, n))
            recipe["from"] = parts[1]
        else:
            recipe[parts[0]].append(parts[1])
    if not recipe["from"]:
        raise common.RecipeError("%s: a 'from' line naming the dictionary is wanted" % where)
    return recipe


def read_lines(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()
    except OSError as e:
        raise common.RecipeError("cannot read %s: %s" % (path, e.strerror)) from None


def drop_rules(lines):
    """(exact words, beginnings) of a drop list."""
    exact, starts = set(), []
    for raw in lines:
        entry = raw.strip()
        if not entry or entry.startswith("#"):
            continue
        if entry.endswith("*"):
            starts.append(entry[:-1])
        else:
            exact.add(entry)
    return exact, tuple(starts)


def filtered(words, exact, starts):
    keep = set()
    for w in words:
        w = w.strip()
        if PLAIN.match(w) and w not in exact and not (starts and w.startswith(starts)):
            keep.add(w)
    return sorted(keep)


def build(ctx):
    recipe = read_recipe(ctx.read_source(), "assets/" + ctx.source)
    exact, starts = set(), ()
    for rel in recipe["drop"]:
        e, s = drop_rules(read_lines(ctx.source_path(rel)))
        exact |= e
        starts += s
    words = filtered(read_lines(recipe["from"]), exact, starts)
    have = set(words)
    for rel in recipe["need"]:
        missing = []
        for line in read_lines(ctx.source_path(rel)):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            word = line.split("\t")[0].strip()
            if word not in have:
                missing.append(word)
        if missing:
            raise common.RecipeError("assets/%s: %d words are not in the list: %s"
                                     % (rel, len(missing), ", ".join(sorted(set(missing)))))
    common.write_bytes(ctx.out_path(), ("\n".join(words) + "\n").encode("ascii"))


if __name__ == "__main__":
    common.main(build, __doc__)
