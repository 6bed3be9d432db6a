"""Voice transcript tables: assets/voices/<topic>.tsv, one clip a row.

    clip<TAB>words                  the clip says its words, read as they are written
    clip<TAB>words<TAB>spoken       the speech engine reads the spoken text instead; the words stay what
                                    the child must hear, and the voice check compares what it hears with them

'#' starts a comment line; blank lines are ignored. A clip is the clip's output path without "voices/" and
".mp3" (general/awesome).
"""


class Row:
    def __init__(self, clip, words, spoken, line):
        self.clip, self.words, self.line = clip, words, line
        self.spoken = spoken or words  # what the speech engine reads

    @property
    def respelled(self):
        return self.spoken != self.words


def parse(text, name):
    """(rows by clip, faults): every fault names the table and line."""
    rows, faults = {}, []
    for n, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip("\r\n")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        cols = [c.strip() for c in line.split("\t")]
        where = "%s:%d" % (name, n)
        if len(cols) not in (2, 3):
            faults.append("%s: expected clip<TAB>words or clip<TAB>words<TAB>spoken, found %d column%s"
                          % (where, len(cols), "" if len(cols) == 1 else "s"))
            continue
        clip, words, spoken = cols[0], cols[1], cols[2] if len(cols) == 3 else ""
        if not clip or not words:
            faults.append("%s: a row needs a clip and its words" % where)
        elif len(cols) == 3 and not spoken:
            faults.append("%s: the spoken column of %r is empty (leave it out to speak the words)" % (where, clip))
        elif clip in rows:
            faults.append("%s: clip %r already has a row at line %d" % (where, clip, rows[clip].line))
        else:
            rows[clip] = Row(clip, words, spoken, n)
    return rows, faults


def read(path, name=None):
    """The rows and faults of a table file; raises OSError or UnicodeDecodeError when it cannot be read."""
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), name or path)


def clip_of(output):
    """voices/general/awesome.mp3 -> general/awesome"""
    return output[len("voices/"):-len(".mp3")]
