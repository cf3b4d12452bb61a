#!/usr/bin/env python3
"""Write the generated part of the built-in catalogue.

Every parse-info element of the name table that the hand-kept catalogue
files do not define gets a definition: the location attributes every
element may carry, the attributes the rule handlers write with it and their
value forms, and the children macro AnyElement, which lists every element.

usage: gen_catalogue.py OUT.cat NAMES.txt ATTRIBUTES.tsv HANDKEPT.cat...
"""
import re
import sys

TOP = {"PARSEINFO", "CHUNK"}
LOCATION = ["line", "col", "offset", "size"]


def main():
    out, names_path, attrs_path = sys.argv[1:4]
    handkept = sys.argv[4:]
    defined = set()
    for path in handkept:
        for line in open(path, encoding="utf-8"):
            m = re.match(r"\s*E:\s*(\S+)", line, re.I)
            if m:
                defined.add(m.group(1))
    elements = []
    for line in open(names_path, encoding="utf-8"):
        line = line.strip()
        if line.startswith("PIE_"):
            elements.append(line[4:])
    attributes = {}
    for line in open(attrs_path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        element, attribute, forms = (line.rstrip("\n").split("\t") + [""])[:3]
        attributes.setdefault(element[4:], []).append((attribute[4:], re.findall(r"\"[^\"]*\"|\S+", forms)))
    lines = ['T1: "Parse-info Elements"', 'T2: "Elements by Name"', "M: AnyElement"]
    for name in elements:
        if name not in TOP:
            lines.append("CE: %s ... #0-N" % name)
    for name in elements:
        if name in defined or name in TOP:
            continue
        lines.append("E: %s" % name)
        written = set()
        for a in LOCATION:
            lines.append("A: %s 32" % a)
            lines.append("V: positive")
            written.add(a)
        for a, forms in attributes.get(name, []):
            if a in written:
                continue
            written.add(a)
            lines.append("A: %s" % a)
            literal = [f for f in forms if f.startswith('"')]
            for f in literal:
                lines.append("V: %s" % f)
            if "true" in forms or "false" in forms:
                lines.append("V: true")
                lines.append("V: false")
            if "*" in forms or not forms:
                lines.append("V: string")
                lines.append("V: empty")
        lines.append("CM: AnyElement #0-N")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
