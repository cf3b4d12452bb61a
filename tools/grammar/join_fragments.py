#!/usr/bin/env python3
"""Joins a grammar written in fragments into one yacc file.

usage: join_fragments.py OUT --decl FILE... --rules FILE... [--unnumbered FILE...]
                         [--standins FILE...]

Declarations come first, then "%%", then the rule fragments r<first>-<last>.y
in rule order. Rule numbers a fragment does not cover yet (a range between two
written fragments) are filled with padding rules that can never be reduced, so
every written fragment keeps its own numbers while other ranges are missing.
Unnumbered fragments (rules whose numbers only the generator
fixes) follow the numbered ones in the order given.
Stand-in files hold temporary rules for nonterminals whose real rules are
not written yet (typically `name : ZZ_STANDIN_NEVER ;`): each stand-in rule is
kept only while no numbered or unnumbered fragment defines its nonterminal,
so fragments written side by side can be built alone and joined later.
"""
import os
import re
import sys

NEVER = "ZZ_PAD_NEVER"
FRAGMENT = re.compile(r"r(\d{4})-(\d{4})\.y$")
LHS = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\s*(?:\n[ \t]*)?:", re.M)


def fail(msg):
    sys.stderr.write("join_fragments: error: %s\n" % msg)
    sys.exit(1)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def strip_comments(text):
    return re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)


def standins_left(text, defined):
    """The stand-in rules of a file whose nonterminal no fragment defines."""
    starts = list(LHS.finditer(text))
    kept = []
    for i, m in enumerate(starts):
        end = starts[i + 1].start() if i + 1 < len(starts) else len(text)
        if m.group(1) not in defined:
            kept.append(text[m.start():end].rstrip() + "\n")
    return kept


def main(argv):
    if len(argv) < 2:
        fail("no output file")
    out = argv[1]
    groups = {"--decl": [], "--rules": [], "--unnumbered": [], "--standins": []}
    current = None
    for arg in argv[2:]:
        if arg in groups:
            current = groups[arg]
        elif current is None:
            fail("file before --decl/--rules/--unnumbered/--standins: " + arg)
        elif arg:
            current.append(arg)

    fragments = []
    for path in groups["--rules"]:
        m = FRAGMENT.search(os.path.basename(path))
        if not m:
            fail("rule fragment not named r<first>-<last>.y: " + path)
        fragments.append((int(m.group(1)), int(m.group(2)), path))
    fragments.sort()

    parts = [read(p) for p in groups["--decl"]]
    parts.append("\n%%\n")
    defined = set()
    next_rule = 0  # rule 0 is the accept rule byacc adds
    for first, last, path in fragments:
        if first < next_rule:
            fail("fragment %s overlaps the rules before it" % path)
        if first > max(next_rule, 1):
            next_rule = max(next_rule, 1)
            pad = ["/* Padding for rules %d..%d, not written yet. */" % (next_rule, first - 1),
                   "zz_pad_%04d" % next_rule]
            for n in range(next_rule, first):
                pad.append("    %s /*#%d*/ %s" % (":" if n == next_rule else "|", n, NEVER))
            pad.append("    ;\n")
            parts.append("\n".join(pad))
        text = read(path)
        defined.update(LHS.findall(strip_comments(text)))
        parts.append(text)
        next_rule = last + 1

    for path in groups["--unnumbered"]:
        text = read(path)
        defined.update(LHS.findall(strip_comments(text)))
        parts.append(text)

    for path in groups["--standins"]:
        parts.extend(standins_left(strip_comments(read(path)), defined))

    joined = "\n".join(parts) + "\n"
    if os.path.exists(out) and read(out) == joined:
        return
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(joined)
    os.replace(tmp, out)


if __name__ == "__main__":
    main(sys.argv)
