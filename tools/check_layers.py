#!/usr/bin/env python3
"""Checks that the #include lines of src/ run one way down the layer order.

A file of a layer folder may include files of its own folder and of the
folders below it in ORDER. Outside src/dialects and src/core no file may
include a file of one dialect family (src/dialects/<family>/), and a family
includes no other family's files. Prints every offending line and exits 1
when there is one.

Usage: tools/check_layers.py [SRC_DIR]   (default: the src/ beside tools/)
"""
import os
import re
import sys

ORDER = ["rusk", "base", "model", "parser", "dialects", "parseinfo", "xspecs",
         "xpath", "analysis", "formatter", "pragma", "core", "java"]
RANK = {name: i for i, name in enumerate(ORDER)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc", ".y")


def layer_of(path):
    """The layer folder a path relative to src/ lies in, or None."""
    head = path.split("/", 1)[0]
    return head if head in RANK else None


def family_of(path):
    """The dialect family of a path relative to src/, or None."""
    parts = path.split("/")
    return parts[1] if parts[0] == "dialects" and len(parts) > 2 else None


def resolve(src, including_dir, target):
    """The path relative to src/ an include names, or None outside src/.

    A path that starts with a layer folder names that folder's file (also a
    generated one, which the build tree keeps under the same path); any other
    path is looked up beside the including file.
    """
    if layer_of(target) is not None:
        return os.path.normpath(target).replace(os.sep, "/")
    full = os.path.normpath(os.path.join(including_dir, target))
    rel = os.path.relpath(full, src).replace(os.sep, "/")
    if os.path.isfile(full) and not rel.startswith("../"):
        return rel
    return None


def offences(src, rel, target):
    """What is wrong with file `rel` including `target` (both under src/)."""
    own, other = layer_of(rel), layer_of(target)
    if own is None or other is None:
        return []
    found = []
    if RANK[other] > RANK[own]:
        found.append("%s -> %s runs up" % (own, other))
    family = family_of(target)
    if family is not None:
        if own not in ("dialects", "core"):
            found.append("%s names a file of dialect %s" % (own, family))
        elif family_of(rel) not in (None, family):
            found.append("dialect %s names a file of dialect %s" % (family_of(rel), family))
    return found


def check(src):
    bad = []
    for dirpath, dirnames, files in os.walk(src):
        dirnames.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    target = resolve(src, dirpath, m.group(1)) if m else None
                    if target is None:
                        continue
                    for what in offences(src, rel, target):
                        bad.append("src/%s:%d: %s  [%s]" % (rel, number, line.strip(), what))
    return bad


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "src")
    if not os.path.isdir(src):
        print("check_layers: no folder %s" % src)
        return 2
    bad = check(os.path.abspath(src))
    for line in bad:
        print(line)
    print("check_layers: %d offending include(s)" % len(bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
