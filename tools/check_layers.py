#!/usr/bin/env python3
"""Checks that the #include lines of src/ run one way down the layer order.

A file of a folder may include files of its own folder and of folders below
it in ORDER. A folder outside src/dialects and src/core may not include a
file of one dialect family (src/dialects/<family>/). Generated headers (not
found under src/) are skipped. Prints every offending line; exits 1 if any.
"""
import os
import re
import sys

ORDER = ["rusk", "base", "model", "parser", "dialects", "parseinfo", "xspecs",
         "xpath", "analysis", "formatter", "pragma", "core", "java"]
RANK = {name: i for i, name in enumerate(ORDER)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc", ".y")


def layer_of(path):
    """The top folder of a path relative to src/, or None."""
    head = path.split("/", 1)[0]
    return head if head in RANK else None


def resolve(src, including_dir, target):
    """The path (relative to src/) an include names, or None if not in src/."""
    for base in (including_dir, src):
        full = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(full):
            rel = os.path.relpath(full, src)
            if not rel.startswith(".."):
                return rel.replace(os.sep, "/")
    return None


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = os.path.join(root, sys.argv[1] if len(sys.argv) > 1 else "src")
    bad = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            own = layer_of(rel)
            if own is None:
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = resolve(src, dirpath, m.group(1))
                    if target is None:
                        continue
                    other = layer_of(target)
                    if other is None:
                        continue
                    where = "src/%s:%d: %s" % (rel, number, line.strip())
                    if RANK[other] > RANK[own]:
                        bad.append("%s  [%s -> %s runs up]" % (where, own, other))
                    parts = target.split("/")
                    if (other == "dialects" and len(parts) > 2
                            and own not in ("dialects", "core")):
                        bad.append("%s  [%s names a file of dialect %s]"
                                   % (where, own, parts[1]))
                    elif (other == "dialects" and own == "dialects"
                            and len(parts) > 2 and rel.split("/")[1] != parts[1]
                            and len(rel.split("/")) > 2):
                        bad.append("%s  [dialect %s names a file of dialect %s]"
                                   % (where, rel.split("/")[1], parts[1]))
    for line in sorted(bad):
        print(line)
    print("check_layers: %d offending include(s)" % len(bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
