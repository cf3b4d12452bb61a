#!/usr/bin/env python3
"""Write the generated part of the built-in catalogue.

Every parse-info element of the name table that the hand-kept catalogue
files do not define gets a definition, derived from the data the parse-info
writer itself runs on:

- the handler rows (src/parseinfo/pit_rules*_data.cpp): which node kinds open
  the element, under which language and version condition (the definition's
  condition), and the attributes each program writes with their value forms;
- the writer's own routines (the other src/parseinfo sources and the chunk's
  parse-info code): an element they open is written in every language and
  version, and what they put inside it is not fixed by data;
- the implementation-version tables (pit_impl_data.cpp): from which version a
  kind's statement parse info is written, per language. They condition the
  content, not the element (the same element is written at any version where
  the kind stands inside another statement): below that version the
  statement writes its unimplemented output, so its elements are children of
  the statement's parent only from there (IMPL_GATES);
- the location attributes (from version 32): only those the element's
  openings write (an opening with location all four, one sized zero only
  the size, one without location none), and those the writer's own code
  writes to what it opens;
- the attributes the handlers write in prose steps (handler_attributes.tsv);
- examples: the shortest Oracle test-script statement whose parse info holds
  the element (examples.tsv), for elements active in Oracle, and likewise for
  the other languages whose scripts the tests hold (examples_other.tsv, with
  the language word in the second column).

Children: where every program that opens the element writes nothing inside
it but attributes and its own tokens and comments, just those. Elsewhere, for
each language whose grammar is given (byacc's output, LANGUAGE=path), the
elements the handlers of the node kinds that the grammar can build under the
element's kinds write (grammar_children.py gives the kinds; a kind without a
row, or whose row walks at its top, passes its children's elements up; such a
kind is told apart per building site, so that it passes only what that site
holds), with what the
interpreter itself writes for a node and what the routines' own programs
open wherever a node's children are walked. Languages without a grammar keep open content (AnyElement), as do
the elements the writer's routines open. The chunk's content is the macro
ChunkTree: what the roots of the grammars' trees write.

Definitions are placed under the reference's level-1 and level-2 titles by
the element's name; catalogue_docs.py gives the titles below those, the
SQL*Plus commands' definitions and the descriptions.

usage: gen_catalogue.py OUT.cat NAMES.txt ATTRIBUTES.tsv EXAMPLES.tsv EXAMPLES_OTHER.tsv \
           PARSEINFO_DIR CHUNK_PARSEINFO.cpp [LANGUAGE=GRAMMAR.tab.c...] HANDKEPT.cat...
"""
import glob
import os
import re
import sys

import catalogue_docs as docs
import grammar_children

TOP = {"PARSEINFO", "CHUNK"}
LOCATION = ["line", "col", "offset", "size"]
# The writer's openings and the location attributes each writes (with
# NODE_LOCATION from version 32); any other opening (without location,
# NewElement) writes none.
LOCATED_OPENINGS = {"Open": LOCATION, "OpenLocatedAs": LOCATION, "OpenLocatedFromTo": LOCATION,
                    "OpenSizedZero": ["size"]}
OPENING = re.compile(r"Open\w*|New\w*Element\w*")
V_ANY = 0xFFFFFFFF

# Language bits of the handler rows and the catalogue's language words
# (Azure shares the T-SQL word).
LANG_BITS = [
    ("L_ORA", "ORA"), ("L_RMAN", "RMAN"), ("L_TNS", "TNSNAMES"), ("L_TSQL", "TSQL"), ("L_AZURE", "TSQL"),
    ("L_MYSQL", "MYSQL"), ("L_LUW", "UDB"), ("L_ZOS", "ZOS"), ("L_SYB", "SYB"), ("L_PG", "PGSQL"),
    ("L_NZ", "NTZ"),
]
LANG_ORDER = ["ORA", "TSQL", "MYSQL", "UDB", "ZOS", "SYB", "PGSQL", "NTZ", "RMAN", "TNSNAMES"]
LANG_SETS = {"L_ALL": [w for _, w in LANG_BITS], "L_TSQLAZ": ["TSQL"]}
IMPL_TABLES = {
    "kOracleImplementation": "ORA", "kTSqlAndAzureImplementation": "TSQL", "kMySqlImplementation": "MYSQL",
    "kUdbImplementation": "UDB", "kzOSImplementation": "ZOS", "kSybaseImplementation": "SYB",
    "kPgSqlImplementation": "PGSQL", "kNetezzaImplementation": "NTZ", "kOranamesImplementation": "TNSNAMES",
}
NOT_IMPLEMENTED = 2147483646

OPENS = {"OP_OPEN", "OP_OPEN_NOLOC", "OP_OPEN_SIZED_ZERO"}
ATTRS = {"OP_ATTR_TEXT", "OP_ATTR_LOWER", "OP_ATTR_TRUE", "OP_ATTR_CONST", "OP_VALUE_PAIR", "OP_TOKEN_VALUE_PAIR"}
TOKEN_STEPS = {"OP_TOKENS", "OP_FIRST_TOKEN"}


def strip_comments(text):
    return re.sub(r"//[^\n]*", "", text)


balanced = grammar_children.balanced


def number(word, enums):
    if word == "V_ANY":
        return V_ANY
    if word in enums:
        return enums[word]
    try:
        return int(word, 0)
    except ValueError:
        return 0


def read_rules(paths):
    programs, rows, texts, enums = {}, [], [""], {}
    for path in paths:
        text = strip_comments(open(path, encoding="utf-8").read())
        m = re.search(r"kPitTexts\[\]\s*=\s*\{(.*?)\};", text, re.S)
        if m:
            texts = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1))
        for m in re.finditer(r"enum\s+\w+\s*:\s*\w+\s*\{(.*?)\}", text, re.S):
            for i, name in enumerate(w.strip().split("=")[0].strip() for w in m.group(1).split(",")):
                if name:
                    enums[name] = i
        steps = r"\{\s*(OP_\w+)\s*,\s*([\w-]+)\s*,\s*([\w-]+)\s*\}"
        for m in re.finditer(r"\bPROG\(\s*(\w+)\s*,", text):
            programs[m.group(1)] = re.findall(steps, balanced(text, m.start() + 4))
        for m in re.finditer(r"const\s+PitStep\s+(\w+)\[\]\s*=\s*\{(.*?)\};", text, re.S):
            programs[m.group(1)] = re.findall(steps, m.group(2))
        for m in re.finditer(r"\{\s*(RPN_\w+)\s*,\s*([\w| ]+?)\s*,\s*(\w+)\s*,\s*(\w+)\s*,\s*(\w+)\s*,\s*(\w+)\s*\}", text):
            rows.append(m.groups())
    return programs, rows, texts, enums


FUNCTION = re.compile(r"^(?:const\s+PitStep\s*\*|int|void|bool|const\s+char\s*\*)\s+(\w+)\(", re.M)


def value_form(arg):
    arg = arg.strip()
    if re.fullmatch(r'"[^"]*"', arg):
        return arg
    if arg in ("true", "false"):
        return arg
    return "string"


DEFINITION = re.compile(r"^[A-Za-z][\w:<>,*& ]*?\b(\w+)\(", re.M)
WRITER_STEP = re.compile(r"[{}]|\b(?:case\b|default\s*:|return\b)|(\.?)\b(\w+)\s*\(")
SWITCH_HEAD = re.compile(r"\bswitch\s*\((?:[^()]|\([^()]*\))*\)\s*$")


def definitions(text):
    """The functions a source defines: name -> (parameter names, body)."""
    found = {}
    for m in DEFINITION.finditer(text):
        inner = balanced(text, m.end() - 1)
        rest = m.end() + len(inner) + 1
        brace = re.match(r"\s*(?:const\s*)?\{", text[rest:])
        if brace is None:
            continue
        open_at = rest + brace.end() - 1
        depth = 0
        for i in range(open_at, len(text)):
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            if depth == 0:
                break
        names = [re.findall(r"\w+", a)[-1] for a in grammar_children.split_args(inner) if re.findall(r"\w+", a)]
        found[m.group(1)] = (names, text[open_at + 1:i])
    return found


def resolve(expr, prefix, body, bound):
    """The names of `prefix` an id argument can hold: those it names, else
    what its parameter is bound to or, for an element, what its local
    variable is assigned anywhere in the body (the alternatives of a
    choice). An attribute id held in a variable is not followed: the value
    forms of such writes do not show in the text."""
    named = re.findall(r"\b%s(\w+)" % prefix, expr)
    if named or not re.fullmatch(r"\w+", expr.strip()):
        return set(named)
    word = expr.strip()
    if word in bound:
        return set(bound[word].get(prefix, ()))
    if prefix != "PIE_":
        return set()
    held = set()
    for value in re.findall(r"\b%s\s*=(?!=)\s*([^;]*);" % word, body):
        held |= set(re.findall(r"\b%s(\w+)" % prefix, value))
    return held


def open_here(stack):
    """The elements a write can go to: those of the innermost opening, and
    below it while that opening may not have happened (None in an entry);
    None at the bottom: the element open where the function runs."""
    names = []
    for entry in reversed(stack):
        names.extend(n for n in entry if n is not None)
        if None not in entry:
            return tuple(names)
    return tuple(names) + (None,)


def joined(paths):
    """The opening that stands for branches that meet again: each path's
    openings (None: a path that returned), an empty one meaning the branch
    opened nothing."""
    names, nothing = set(), False
    for opened in paths:
        if opened is None:
            continue
        if opened:
            names |= {n for n in open_here(opened) if n is not None}
        nothing = nothing or not opened or None in open_here(opened)
    if not names:
        return []
    return [tuple(sorted(names)) + ((None,) if nothing else ())]


def attribute_writes(functions, name, bound, active):
    """What a function writes, followed through the helpers it calls:
    ([(elements, attribute, form)], openings still in force at its end; the
    location attributes of an opening have the form "location"). The
    elements are those of the innermost opening the function (or a helper)
    made and has not closed on the way to the write, None standing for the
    element open where it runs. Branches start from what was open before
    them (a case label from the switch's start, an else from its if) and
    join where they meet again; a block that returns does not reach the code
    after it."""
    params, body = functions[name]
    written, stack = [], []
    # blocks: [depth at the start, switch, returned, paths of the branches
    # before, default label seen, case label seen]; the first is the body's
    blocks = [[0, False, False, [], False, False]]
    for m in WRITER_STEP.finditer(body):
        word = m.group(0)
        if word == "{":
            blocks.append([len(stack), bool(SWITCH_HEAD.search(body[:m.start()])), False, [], False, False])
            continue
        if word == "}":
            if len(blocks) == 1:
                continue
            depth, switch, returned, paths, default, _labelled = blocks.pop()
            path = None if returned else stack[depth:]
            del stack[depth:]
            if switch:
                paths = paths + [path] + ([] if default else [[]])
            elif re.match(r"\s*else\b", body[m.end():]):
                blocks[-1][3].append(path)
                continue
            else:
                chain = blocks[-1][3]
                paths = chain + [path] + ([] if chain else [[]])
                blocks[-1][3] = []
            stack.extend(joined(paths))
            continue
        if word == "return":
            blocks[-1][2] = True
            continue
        if m.group(2) is None:  # a case or default label
            switch = [b for b in blocks if b[1]]
            if switch:
                s = switch[-1]
                if s is blocks[-1] and s[5]:
                    s[3].append(None if s[2] else stack[s[0]:])
                s[2] = False
                s[4] = s[4] or word.startswith("default")
                s[5] = True
                del stack[s[0]:]
            continue
        method, callee = m.group(1) == ".", m.group(2)
        args = grammar_children.split_args(balanced(body, m.end() - 1))
        if OPENING.fullmatch(callee) and args:
            opened = tuple(sorted(resolve(args[0], "PIE_", body, bound)))
            stack.append(opened or (None,))
            for a in LOCATED_OPENINGS.get(callee, []):
                if opened:
                    written.append((opened, a, "location"))
        elif callee in ("Close", "EndElement"):
            if stack:
                stack.pop()
        elif method and re.fullmatch(r"Add\w*Attribute\w*", callee) and args:
            for a in sorted(resolve(args[0], "PIA_", body, bound)):
                written.append((open_here(stack), a, value_form(",".join(args[1:]))))
        elif not method and callee in functions and callee not in active:
            inner = functions[callee][0]
            binding = {p: {prefix: resolve(arg, prefix, body, bound) for prefix in ("PIE_", "PIA_")}
                       for p, arg in zip(inner, args)}
            sub, left = attribute_writes(functions, callee, binding, active | {callee})
            here = open_here(stack)
            for target, a, form in sub:
                names = tuple(n for n in target if n is not None) + (here if None in target else ())
                written.append((names, a, form))
            stack.extend(left)
    return written, stack


def read_routines(paths):
    """Per routine id (R_ and E_ names): the attributes its function and the
    helpers it calls write, each with its value form and the elements it goes
    to (None: the element open where the routine runs; else the elements the
    routine opened around the write), and the elements they open."""
    bodies = {}
    functions = {}
    table = {}
    for path in paths:
        text = strip_comments(open(path, encoding="utf-8").read())
        starts = [(m.start(), m.group(1)) for m in FUNCTION.finditer(text)]
        for i, (start, name) in enumerate(starts):
            end = starts[i + 1][0] if i + 1 < len(starts) else len(text)
            bodies[name] = text[start:end]
        functions.update(definitions(text))
        raw = open(path, encoding="utf-8").read()
        for fn, rid in re.findall(r"^\s*(\w+),\s*//\s*([A-Z]+_\w+)", raw, re.M):
            table[rid] = fn
    opens, calls = {}, {}
    for name, body in bodies.items():
        opens[name] = set(re.findall(r"\bPIE_(\w+)", body))
        calls[name] = {c for c in re.findall(r"\b(\w+)\(", body) if c in bodies and c != name}
    changed = True
    while changed:
        changed = False
        for name in bodies:
            for c in calls[name]:
                before = len(opens[name])
                opens[name] |= opens[c]
                changed = changed or before != len(opens[name])
    attrs = {}
    for fn in set(table.values()):
        if fn in functions:
            written, _left = attribute_writes(functions, fn, {}, {fn})
            attrs[fn] = sorted(set(written), key=str)
    return {rid: (attrs.get(fn, []), opens.get(fn, set())) for rid, fn in table.items()}


def row_languages(expr):
    langs = []
    for part in expr.split("|"):
        part = part.strip()
        if part in LANG_SETS:
            langs.extend(LANG_SETS[part])
        else:
            langs.extend(w for b, w in LANG_BITS if b == part)
    return set(langs)


def read_impl(path):
    impl = {}
    text = strip_comments(open(path, encoding="utf-8").read())
    for m in re.finditer(r"const\s+RPNPIT\s+(\w+)\[\]\s*=\s*\{(.*?)\};", text, re.S):
        lang = IMPL_TABLES.get(m.group(1))
        if lang is None:
            continue
        for kind, version in re.findall(r"\{\s*(RPN_\w+)\s*,\s*(\d+)\s*\}", m.group(2)):
            impl.setdefault(kind, {})[lang] = int(version)
    return impl


class Element:
    def __init__(self):
        self.conditions = {}      # language word -> [vmin, vmax]
        self.everywhere = False   # written in every language and version
        self.kinds = []
        self.attributes = {}      # name -> set of forms
        self.open_content = False
        self.tokens = False
        self.opened = False
        self.content = None       # language word -> child element names (from the grammars)
        self.sources = set()      # the writer's own sources that open it

    def allow(self, langs, vmin, vmax):
        for lang in langs:
            r = self.conditions.setdefault(lang, [vmin, vmax])
            r[0] = min(r[0], vmin)
            r[1] = max(r[1], vmax)

    def attribute(self, name, form):
        self.attributes.setdefault(name, set()).add(form)


def scan_program(steps, elements, ids, texts, enums, langs, vmin, vmax, kind, routines):
    """What the program writes: elements it opens with their attributes and
    content. A routine's attribute goes to the element it opened around the
    write, else to the element open where it runs."""
    stack = []
    for op, a, b in steps:
        if op.startswith("OP_ROUTINE") or op == "OP_WALK_EACH":
            if a not in routines:
                if stack:
                    elements[stack[-1]].open_content = True
                continue
            written, _opened = routines[a]
            if stack:
                elements[stack[-1]].open_content = True
            for target, attribute, form in written:
                for name in [n for n in target if n is not None] + (stack[-1:] if None in target else []):
                    if name in elements:
                        elements[name].attribute(attribute, form)
            continue
        if op in OPENS or (op == "OP_CREATE" and a in ids):
            name = ids.get(a)
            if name is None:
                continue
            if stack:
                elements[stack[-1]].open_content = True
            e = elements[name]
            e.opened = True
            e.allow(langs, vmin, vmax)
            for a in LOCATION if op in ("OP_OPEN", "OP_CREATE") else ["size"] if op == "OP_OPEN_SIZED_ZERO" else []:
                e.attribute(a, "location")
            short = kind[4:]
            if short and short not in e.kinds:
                e.kinds.append(short)
            if op == "OP_CREATE":
                elements["CREATE"].opened = True
                elements["CREATE"].allow(langs, vmin, vmax)
                for a in LOCATION:
                    elements["CREATE"].attribute(a, "location")
                e.open_content = True
            stack.append(name)
        elif op == "OP_CLOSE" or op == "OP_CREATE_CLOSE_ONE":
            if stack:
                stack.pop()
        elif op == "OP_CREATE_CLOSE":
            stack = stack[:-1]
        elif not stack:
            continue
        elif op.startswith("OP_IF_"):
            continue  # a guard: the scan takes every branch
        elif op in ATTRS or op.startswith("OP_ATTR_"):
            e = elements[stack[-1]]
            if op in ("OP_VALUE_PAIR", "OP_TOKEN_VALUE_PAIR"):
                e.attribute("value", "string")
                e.attribute("undelimited_value", "string")
            elif op == "OP_ATTR_TRUE":
                e.attribute(a[4:], "true")
            elif op == "OP_ATTR_FALSE":
                e.attribute(a[4:], "false")
            elif op == "OP_ATTR_CONST":
                index = number(b, enums)
                text = texts[index] if 0 <= index < len(texts) else ""
                e.attribute(a[4:], '"%s"' % text if text else "string")
            elif a.startswith("PIA_"):
                e.attribute(a[4:], "string")
        elif op in TOKEN_STEPS:
            elements[stack[-1]].tokens = True
        else:
            # Children, routines, per-child routines, SQL information and
            # unimplemented output: the content is not fixed by the data.
            elements[stack[-1]].open_content = True
    for name in stack:
        elements[name].open_content = True


WALKS = {"OP_CHILDREN", "OP_REMAINING", "OP_WALK_EACH", "OP_ROUTINE", "OP_ROUTINE_MORE", "OP_SQL_INFO",
         "OP_UNIMPLEMENTED"}


def program_shape(steps, ids, routines):
    """What one program writes at its top level and inside each element it
    opens: (top elements, walks at the top, {element: [nested, walks]}). A
    walk hands the node's children to their own handlers; a routine may do
    the same (it can redirect the program), and what it opens is nested."""
    stack, top, walks, content = [], set(), False, {}

    def place(name):
        if stack:
            content[stack[-1]][0].add(name)
        else:
            top.add(name)
        content.setdefault(name, [set(), False])

    for op, a, b in steps:
        if op in OPENS or op == "OP_CREATE":
            names = ["CREATE"] + ([ids[a]] if a in ids else []) if op == "OP_CREATE" else [ids.get(a)]
            for name in names:
                if name is None:
                    continue
                place(name)
                stack.append(name)
            if op == "OP_CREATE":
                content["CREATE"][1] = True
        elif op == "OP_CLOSE":
            if stack:
                stack.pop()
        elif op in ("OP_CREATE_CLOSE", "OP_CREATE_CLOSE_ONE"):
            while stack and stack.pop() != "CREATE":
                pass
        elif op in WALKS or op.startswith("OP_ROUTINE"):
            if stack:
                content[stack[-1]][1] = True
            else:
                walks = True
            if op.startswith("OP_ROUTINE") or op == "OP_WALK_EACH":
                for name in sorted(routines.get(a, ([], set()))[1]):
                    if name in ids.values():
                        place(name)
    for name in stack:
        content[name][1] = True
    return top, walks, content


ALWAYS = (0, V_ANY)

# The routines that ask the implementation-version tables whether a statement
# is written (pit_routines*.cpp): the kind they ask about ("child": the node's
# first child, looked through RPN_Create; "self": the node's own kind) and the
# element they open around the statement above version 32. Below the table's
# version the node writes its unimplemented output instead.
IMPL_GATES = {"R_STMT": ("child", "STMT"), "R_TB_DECL_SET": ("self", "DECL_SET")}
WRAPPED_FROM = 33


def merge_ranges(into, more):
    """Adds elements with their version ranges (the hull where an element is
    already there); True when something changed."""
    grew = False
    get = into.get
    for name, r in more.items():
        old = get(name)
        if old is None:
            into[name] = r
            grew = True
        elif old != r and (r[0] < old[0] or r[1] > old[1]):
            into[name] = (min(old[0], r[0]), max(old[1], r[1]))
            grew = True
    return grew


def within(ranges, lo, hi):
    """The elements whose range meets [lo, hi], each cut to it."""
    out = {}
    for name, (a, b) in ranges.items():
        a, b = max(a, lo), min(b, hi)
        if a <= b:
            out[name] = (a, b)
    return out


def always(names):
    return {name: ALWAYS for name in names}


def gated_kinds(rows, programs, lang):
    """The kinds whose row for the language calls a gate routine: kind ->
    (mode, wrapper element)."""
    gated = {}
    for kind, langs, _vmin, _vmax, _cond, program in rows:
        if lang not in row_languages(langs):
            continue
        for op, a, _b in programs.get(program, []):
            if op.startswith("OP_ROUTINE") and a in IMPL_GATES:
                gated[kind] = IMPL_GATES[a]
    return gated


def check_gates(routine_files):
    """Every routine that asks the implementation tables is one of
    IMPL_GATES, so a new caller cannot pass unnoticed."""
    asking = set()
    for path in routine_files:
        raw = open(path, encoding="utf-8").read()
        text = strip_comments(raw)
        bodies = {}
        starts = [(m.start(), m.group(1)) for m in FUNCTION.finditer(text)]
        for i, (begin, name) in enumerate(starts):
            bodies[name] = text[begin:starts[i + 1][0] if i + 1 < len(starts) else len(text)]
        for fn, rid in re.findall(r"^\s*(\w+),\s*//\s*([A-Z]+_\w+)", raw, re.M):
            if "IsImplemented" in bodies.get(fn, ""):
                asking.add(rid)
    if asking != set(IMPL_GATES):
        sys.exit("gen_catalogue.py: routines asking the implementation tables %s, known %s"
                 % (sorted(asking), sorted(IMPL_GATES)))


class PassingKinds:
    """The kinds that pass their children's elements up in one language (no
    row, or a row that walks at its top or may not apply), gated kinds
    excepted: the grammar analysis tells them apart per building site, so
    that each site passes only its own children."""

    def __init__(self, shape_of, gated):
        self.shape_of, self.gated = shape_of, gated

    def __contains__(self, kind):
        return kind not in self.gated and self.shape_of(kind)[1]


def derive_content(rows, programs, ids, routines, grammar_paths, extra, impl):
    """Per element opened by a handler row and per language with a grammar:
    the elements it can hold, each with the versions where it can. The node
    kinds under a kind come from the grammar; a kind's handler writes its top
    elements, and a kind without a row for the language (or whose row walks
    at its top, or may not apply) passes its children's elements through. A
    gated kind (IMPL_GATES) passes a child's elements only from the version
    the implementation table gives, directly up to version 32 and inside its
    wrapper element above. Returns the contents and, per language, what the
    roots of the chunk's tree write into the chunk. Grammar outputs come as
    (language, path); the kinds that pass their children up are told apart
    per building site (PassingKinds)."""
    by_kind = {}
    for kind, langs, vmin, vmax, cond, program in rows:
        by_kind.setdefault(kind, []).append((row_languages(langs), number(vmin, {}), number(vmax, {}), cond, program))
    shapes = {}
    for name, steps in programs.items():
        shapes[name] = program_shape(steps, ids, routines)
    result = {}  # element -> {language: {child element: (lowest, highest version)}}
    chunk = {}   # language -> {child element: range}
    for lang in sorted({l for l, _ in grammar_paths}):
        known = {}

        def shape_of(kind):
            """What a kind's rows write at their top, and whether it passes
            its children's elements up."""
            if kind in known:
                return known[kind]
            t, through = set(), True
            applicable = [r for r in by_kind.get(kind, []) if lang in r[0]]
            if applicable:
                through = False
                full = any(r[1] == 0 and r[2] == V_ANY and r[3] == "0" for r in applicable)
                if not full:
                    through = True
                for _l, _a, _b, _c, program in applicable:
                    shape = shapes.get(program)
                    if shape is None:
                        through = True
                        t |= extra
                        continue
                    t |= shape[0]
                    if shape[1]:
                        through = True
                        t |= extra
            known[kind] = (always(t), through)
            return known[kind]

        table = impl.get(lang, {})
        gated = gated_kinds(rows, programs, lang)
        kids, roots = {}, set()
        for l, path in grammar_paths:
            if l == lang:
                more, more_roots = grammar_children.analyse(path, PassingKinds(shape_of, gated))
                for k, v in more.items():
                    kids.setdefault(k, set()).update(v)
                roots |= more_roots
        kinds = set(kids) | {c for v in kids.values() for c in v} | set(by_kind)
        tops, passes = {}, {}
        for kind in kinds:
            tops[kind], passes[kind] = shape_of(grammar_children.base_kind(kind))

        def gate(parent, child):
            mode = gated[parent][0]
            if mode == "self":
                return table.get(parent)
            child = grammar_children.base_kind(child)
            if child == "RPN_Create":
                found = [table[k] for k in kids.get(child, ()) if k in table]
                return min(found) if found else None
            return table.get(child)

        def wrapper_from(kind):
            """From which version the gated kind opens its wrapper: every
            statement above 32; a kind asking about itself only where its
            table lists it."""
            if gated[kind][0] == "child":
                return WRAPPED_FROM
            g = table.get(kind)
            return max(g, WRAPPED_FROM) if g is not None and g < NOT_IMPLEMENTED else None

        under = {k: {} for k in kinds}
        inner = {k: {} for k in gated}

        def passed(kind):
            """What the kind puts into the element its parent writes into."""
            if kind in gated:
                out = within(inner[kind], 0, WRAPPED_FROM - 1)
                merge_ranges(out, {n: r for n, r in tops[kind].items() if n != gated[kind][1]})
                low = wrapper_from(kind)
                if low is not None:
                    merge_ranges(out, {gated[kind][1]: (low, V_ANY)})
                return out
            if passes[kind]:
                out = dict(tops[kind])
                merge_ranges(out, under[kind])
                return out
            return tops[kind]

        # A worklist: a kind is looked at again when what a child passes grew.
        parents = {}
        for k in kinds:
            for c in kids.get(k, ()):
                parents.setdefault(c, set()).add(k)
        work = set(kinds)
        while work:
            for k in sorted(work):
                work.discard(k)
                new = {}
                for c in kids.get(k, ()):
                    if k in gated:
                        g = gate(k, c)
                        if g is not None and g < NOT_IMPLEMENTED:
                            merge_ranges(new, within(passed(c), g, V_ANY))
                    else:
                        merge_ranges(new, passed(c))
                target = inner[k] if k in gated else under[k]
                if new != target:
                    target.clear()
                    target.update(new)
                    work |= parents.get(k, set())
        # A kind told apart per site holds what any of its sites holds.
        under_kind = {}
        for k in kinds:
            merge_ranges(under_kind.setdefault(grammar_children.base_kind(k), {}), under[k])
        for kind, kind_rows in by_kind.items():
            for langs, _a, _b, _c, program in kind_rows:
                if lang not in langs or program not in shapes:
                    continue
                for element, (nested, walks) in shapes[program][2].items():
                    held = result.setdefault(element, {}).setdefault(lang, {})
                    merge_ranges(held, always(nested))
                    if walks:
                        merge_ranges(held, under_kind.get(kind, {}))
                        merge_ranges(held, always(extra))
        for kind, (_mode, wrapper) in gated.items():
            held = result.setdefault(wrapper, {}).setdefault(lang, {})
            merge_ranges(held, within(inner[kind], WRAPPED_FROM, V_ANY))
            merge_ranges(held, always(extra))
        top = chunk.setdefault(lang, {})
        for root in roots:
            merge_ranges(top, passed(root))
        merge_ranges(top, always(extra))
    return result, chunk


def version_text(vmin, vmax):
    low = vmin if vmin > 0 else None
    high = vmax if vmax != V_ANY else None
    if low is None and high is None:
        return ""
    if high is None:
        return " %d" % low
    if low is None:
        return " -%d" % high
    return " %d-%d" % (low, high)


def condition(e, card=""):
    """The definition's condition, or with a cardinality the same condition
    as an item clause (the cardinality written with every language)."""
    card = " " + card if card else ""
    if e.everywhere or not e.opened:
        return card
    langs = [l for l in LANG_ORDER if l in e.conditions]
    if len(langs) == len(LANG_ORDER) and all(e.conditions[l] == e.conditions[langs[0]] for l in langs):
        return card + version_text(*e.conditions[langs[0]])
    return " " + ", ".join(l + card + version_text(*e.conditions[l]) for l in langs)


# Level-1 and level-2 titles by the element's name.
DML_STATEMENTS = {"SELECT", "INSERT", "UPDATE", "DELETE", "MERGE", "UPSERT", "REPLACE", "LOCK", "CALL", "EXPLAIN",
                  "COMMIT", "ROLLBACK", "SAVEPOINT", "HANDLER", "LOAD", "DO", "TRUNCATE", "VALUES", "WITH"}
DML_CLAUSES = {"FROM", "WHERE", "GROUP", "HAVING", "ORDER", "JOIN", "INTO", "FOR", "CONNECT", "START", "PIVOT",
               "UNPIVOT", "MODEL", "RETURNING", "LIMIT", "OFFSET", "FETCH", "TOP", "QUERY", "SUBQUERY", "SET",
               "MATCHED", "NOT", "SAMPLE", "FLASHBACK", "AS", "UNION", "INTERSECT", "MINUS", "EXCEPT", "TABLE",
               "SELECT", "ROLLUP", "CUBE", "GROUPING", "WINDOW", "PARTITION", "ON", "USING", "LOG", "SEARCH",
               "CYCLE", "OUTPUT", "OPTION", "LHS", "RHS", "MERGE", "INSERT", "UPDATE", "DELETE", "SQL"}
DDL_STATEMENTS = {"CREATE", "ALTER", "DROP", "RENAME", "GRANT", "REVOKE", "COMMENT", "AUDIT", "NOAUDIT", "ANALYZE",
                  "PURGE", "FLASHBACK", "ASSOCIATE", "DISASSOCIATE"}
PROC_STATEMENTS = {"IF", "ELSIF", "ELSE", "LOOP", "WHILE", "FOR", "EXIT", "CONTINUE", "GOTO", "RETURN", "RAISE",
                   "OPEN", "CLOSE", "FETCH", "FORALL", "EXECUTE", "BLOCK", "ASSIGN", "CASE", "PIPE", "NULL",
                   "SIGNAL", "RESIGNAL", "LEAVE", "ITERATE", "REPEAT", "PRINT", "THROW", "TRY", "CATCH",
                   "WAITFOR", "BREAK", "BEGIN", "END", "LABEL", "EXCEPTION", "HANDLER", "GET", "PERFORM"}
PROC_DECLS = {"DECLARE", "DECL", "VARIABLE", "CURSOR", "PARAM", "PARAMETER", "FUNCTION", "PROCEDURE", "PACKAGE",
              "TRIGGER", "RECORD", "PRAGMA", "ROUTINE", "RETURNS", "BODY", "SUBTYPE", "CONSTANT", "ARG"}
EXPRESSIONS = {"EXPR", "FUNCTION", "OPERATOR", "CASE", "WHEN", "THEN", "CAST", "AGGREGATE", "ANALYTIC", "OVER",
               "BETWEEN", "LIKE", "IN", "EXISTS", "IS", "CONDITION", "COND", "PRIOR", "INTERVAL", "COLLATE",
               "SUBSCRIPT", "MEMBER", "METHOD", "XML", "JSON", "TREAT", "EXTRACT", "TRIM", "CONVERT", "OUTER"}
BASIC = {"LITERAL", "QNAME", "NAME", "IDENTIFIER", "DEFAULT", "STAR", "ALIAS", "VALUE", "NUMBER", "STRING",
         "UNIMPLEMENTED", "STMT", "STATEMENT", "BIND", "HOST", "PLACEHOLDER", "SEQUENCE", "ID", "PASSWORD", "LIST"}
TYPES = {"TYPE", "DATATYPE", "DATA", "SIZE", "SCALE", "PRECISION", "CHARSET", "CHARACTER", "COLLECTION", "VARRAY",
         "NESTED", "OBJECT", "REF", "LOB", "INTERVAL_ATTRIBUTES", "HIGH", "LOW"}

PLACES = [
    ("Common Elements and Attributes Reference", ["Basic Elements", "Expressions", "Data and Object Types",
                                                  "Other Common Elements"]),
    ("DML Reference", ["Common DML Clauses", "DML Statements", "Hints"]),
    ("DDL Reference", ["Common DDL Clauses", "DDL Statements", "Other statements"]),
    ("Procedural Reference", ["Procedural Declarations", "Procedural Statements"]),
    ("Oracle SQL*Plus Commands", ["Common", "Printspec"]),
]


def place(name, kinds):
    first = name.split("_")[0]
    if name.startswith("PRINTSPEC"):
        return ("Oracle SQL*Plus Commands", "Printspec")
    if name.startswith("SQLPLUS") or any(k.startswith("SqlPlus") for k in kinds):
        return ("Oracle SQL*Plus Commands", "Common")
    if first == "HINT" or name.endswith("_HINT"):
        return ("DML Reference", "Hints")
    if name in BASIC or first in ("LITERAL", "QNAME"):
        return ("Common Elements and Attributes Reference", "Basic Elements")
    if name in TYPES or first in ("DATATYPE",) or name.endswith("_TYPE") and first not in DDL_STATEMENTS:
        return ("Common Elements and Attributes Reference", "Data and Object Types")
    if first in DDL_STATEMENTS:
        return ("DDL Reference", "DDL Statements" if name.count("_") <= 2 else "Common DDL Clauses")
    if name in DML_STATEMENTS:
        return ("DML Reference", "DML Statements")
    if first in PROC_DECLS or name.endswith("_DECL"):
        return ("Procedural Reference", "Procedural Declarations")
    if first in PROC_STATEMENTS or name.endswith("_STMT"):
        return ("Procedural Reference", "Procedural Statements")
    if first in EXPRESSIONS or first in ("EXPR", "FUNC", "FUNCTION") or name.endswith("_FUNCTION"):
        return ("Common Elements and Attributes Reference", "Expressions")
    if first in DML_CLAUSES:
        return ("DML Reference", "Common DML Clauses")
    if first in ("ADD", "MODIFY", "ENABLE", "DISABLE", "STORAGE", "TABLESPACE", "INDEX", "CONSTRAINT", "PRIMARY",
                 "FOREIGN", "UNIQUE", "CHECK", "REFERENCES", "EXTERNAL", "PARALLEL", "LOGGING", "NOLOGGING",
                 "COMPRESS", "CACHE", "NOCACHE", "AUTO", "INCLUDING", "COLUMN", "SEGMENT", "LOB", "SUBPARTITION",
                 "PARTITIONS", "CLUSTER", "ORGANIZATION", "DATAFILE", "TEMPFILE", "ENCRYPT", "CRYPTO"):
        return ("DDL Reference", "Common DDL Clauses")
    return ("Common Elements and Attributes Reference", "Other Common Elements")


def main():
    out, names_path, attrs_path, examples_path, other_examples_path, pi_dir, chunk_pi = sys.argv[1:8]
    # Grammar outputs come as LANGUAGE=path (byacc's output of a dialect grammar).
    grammar_paths = [a.split("=", 1) for a in sys.argv[8:] if "=" in a]
    handkept = [a for a in sys.argv[8:] if "=" not in a]
    examples = {}  # element -> [(language word, statement)]
    for line in open(examples_path, encoding="utf-8"):
        if not line.startswith("#") and "\t" in line:
            name, text = line.rstrip("\n").split("\t", 1)
            examples.setdefault(name, []).append(("ORA", text))
    for line in open(other_examples_path, encoding="utf-8"):
        if not line.startswith("#") and line.count("\t") >= 2:
            name, lang, text = line.rstrip("\n").split("\t", 2)
            if lang in LANG_ORDER:
                examples.setdefault(name, []).append((lang, text))
    defined = docs.matches_in(handkept, r"\s*E:\s*(\S+)")
    names = []
    for line in open(names_path, encoding="utf-8"):
        line = line.strip()
        if line.startswith("PIE_"):
            names.append(line[4:])
    ids = {"PIE_" + n: n for n in names}
    elements = {n: Element() for n in names}

    rule_files = sorted(glob.glob(os.path.join(pi_dir, "pit_rules*_data.cpp")))
    routine_files = sorted(glob.glob(os.path.join(pi_dir, "pit_routines*.cpp")))
    programs, rows, texts, enums = read_rules(rule_files)
    routines = read_routines(routine_files)
    # Rows files name some routines through constants that add a table bit.
    for path in rule_files:
        text = strip_comments(open(path, encoding="utf-8").read())
        for alias, target in re.findall(r"constexpr\s+\w+\s+(\w+)\s*=\s*(\w+)\s*\|", text):
            if target in routines and alias not in routines:
                routines[alias] = routines[target]
    for kind, langs, vmin, vmax, _cond, program in rows:
        steps = programs.get(program)
        if steps is None:
            continue
        scan_program(steps, elements, ids, texts, enums, row_languages(langs), number(vmin, enums),
                     number(vmax, enums), kind, routines)
    # The programs the routines run themselves (every language and version).
    own_programs, _, _, _ = read_rules(routine_files)
    for steps in own_programs.values():
        scan_program(steps, elements, ids, texts, enums, set(LANG_ORDER), 0, V_ANY, "", routines)

    # The writer's own code: routines, the walk, messages, the chunk.
    skip = set(rule_files) | {os.path.join(pi_dir, "pi_ids.h")}
    # The chunk's side of the parse info lives among them; it is read once.
    skip.add(chunk_pi)
    own = [p for p in sorted(glob.glob(os.path.join(pi_dir, "*.cpp"))) if p not in skip] + [chunk_pi]
    for path in own:
        text = strip_comments(open(path, encoding="utf-8").read())
        for name in set(re.findall(r"\bPIE_(\w+)", text)):
            if name in elements:
                e = elements[name]
                e.everywhere = e.opened = True
                e.open_content = True
                e.sources.add(os.path.basename(path))
        # The location attributes the writer's own code gives what it opens.
        functions = definitions(text)
        for fn in functions:
            for target, attribute, _form in attribute_writes(functions, fn, {}, {fn})[0]:
                if attribute in LOCATION:
                    for name in target:
                        if name in elements:
                            elements[name].attribute(attribute, "location")

    # Content models from the grammars of the languages whose parsers exist.
    # What a walk can meet besides the handlers' elements: what the
    # interpreter itself writes for a node (tokens as elements, unimplemented
    # output, SQL information, CREATE) and what the routines' own programs open.
    interpreter = strip_comments(open(os.path.join(pi_dir, "makepit.cpp"), encoding="utf-8").read())
    walk_extra = {n for n in re.findall(r"\bPIE_(\w+)", interpreter) if n in elements}
    for steps in own_programs.values():
        top, _walks, content = program_shape(steps, ids, routines)
        walk_extra |= top | set(content)
    # The gate routines' wrappers stand only where the gates put them.
    walk_extra -= {wrapper for _mode, wrapper in IMPL_GATES.values()}
    check_gates(routine_files)
    impl = read_impl(os.path.join(pi_dir, "pit_impl_data.cpp"))
    tables = {}
    for kind, per_lang in impl.items():
        for lang, version in per_lang.items():
            tables.setdefault(lang, {})[kind] = version
    gate_wrappers(elements, tables, rows, programs)
    unimplemented_output(elements, interpreter)
    derived, chunk_tree = derive_content(rows, programs, ids, routines, grammar_paths, walk_extra, tables)
    for name, per_lang in derived.items():
        if name in elements and not elements[name].everywhere:
            elements[name].content = per_lang

    for line in open(attrs_path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        element, attribute, forms = (line.rstrip("\n").split("\t") + [""])[:3]
        e = elements.get(element[4:])
        if e is None:
            continue
        forms = re.findall(r"\"[^\"]*\"|\S+", forms) or ["*"]
        for f in forms:
            e.attribute(attribute[4:], "string" if f == "*" else f)

    lines = [
        "M: AnyElement",
        'I: "Any parse-info element: the content of elements whose children the handler data does not fix."',
    ]
    for name in names:
        if name not in TOP:
            lines.append("CE: %s ...%s" % (name, condition(elements[name], "#0-N")))
    lines += [
        "M: TokenOutput",
        'I: "The tokens of a node and the comments that follow them, written when token output is on."',
        "CE: TOKEN ... #0-N",
        "CE: COMMENT ... #0-N",
    ]
    lines += chunk_tree_macro(chunk_tree, elements)

    by_place = {}
    for name in names:
        if name in defined or name in TOP:
            continue
        by_place.setdefault(place(name, elements[name].kinds), []).append(name)

    def define(name):
        return definition(name, elements[name], impl, examples.get(name, []), elements)

    commands = docs.sqlplus_commands(os.path.dirname(pi_dir), routine_files)
    sqlplus = docs.sqlplus_variants(define("SQLPLUS"), commands) if commands and "SQLPLUS" not in defined else None
    lines.extend(docs.titled_definitions(PLACES, by_place, define, docs.handkept_titles(handkept), sqlplus))
    lines = share_children(lines)
    lines = docs.title_shared_macros(docs.describe_shared_lists(lines))
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def gate_wrappers(elements, tables, rows, programs):
    """The gate routines' wrapper elements: written above version 32, in
    every language for a statement, and where the table lists the kind for a
    kind that asks about itself."""
    for rid, (mode, wrapper) in IMPL_GATES.items():
        e = elements[wrapper]
        e.everywhere, e.opened, e.conditions = False, True, {}
        kinds = {kind for kind, _l, _a, _b, _c, program in rows
                 if any(op.startswith("OP_ROUTINE") and a == rid for op, a, _ in programs.get(program, []))}
        for kind in sorted(kinds):
            short = kind[4:]
            if short not in e.kinds:
                e.kinds.append(short)
            for lang in LANG_ORDER:
                v = tables.get(lang, {}).get(kind) if mode == "self" else 0
                if v is not None and v < NOT_IMPLEMENTED:
                    e.allow([lang], max(v, WRAPPED_FROM), V_ANY)


def unimplemented_output(elements, interpreter):
    """The interpreter's unimplemented output: from the version its routine
    tests, an element with the attributes it writes around the node's
    tokens."""
    m = re.search(r"::Unimplemented\([^)]*\)\s*\{(.*?)\n\}", interpreter, re.S)
    if m is None:
        return
    body = m.group(1)
    low = re.search(r"version\s*>=\s*(\d+)", body)
    opened = re.search(r"\bOpen\w*\(\s*PIE_(\w+)", body)
    if low is None or opened is None or opened.group(1) not in elements:
        return
    e = elements[opened.group(1)]
    e.everywhere, e.opened, e.open_content, e.tokens = False, True, False, True
    e.conditions = {}
    e.allow(LANG_ORDER, int(low.group(1)), V_ANY)
    for attribute in re.findall(r"AddAttribute\(\s*PIA_(\w+)", body):
        e.attribute(attribute, "string")


def chunk_tree_macro(chunk_tree, elements):
    """The macro of what the roots of a chunk's parse tree write into the
    chunk, per language with a grammar, with the versions where each element
    can stand there (statements follow the implementation tables); open for
    the other languages."""
    held = {}
    for lang, children in chunk_tree.items():
        for name, r in children.items():
            held.setdefault(name, {})[lang] = r
    lines = ["M: ChunkTree",
             'I: "What the parse tree of a chunk writes into the chunk: a statement\'s elements where its '
             'language and version implement it, its unimplemented output elsewhere."']
    for name in sorted(held):
        clause = child_condition(elements.get(name), held[name])
        if clause:
            lines.append("CE: %s ... %s" % (name, clause))
    others = [l for l in LANG_ORDER if l not in chunk_tree]
    if others:
        lines.append("CM: AnyElement %s" % ", ".join(l + " #0-N" for l in others))
    return lines


def share_children(lines):
    """Child lists that several elements have in common become one macro
    each (named after the first of them), defined before the first title or
    definition; the others stay inline."""
    users = {}
    for line in lines:
        if isinstance(line, tuple):
            users.setdefault(line[2], []).append(line[1])
    macros = {}
    for children, names in users.items():
        if len(names) > 1 and len(children) > 3:
            macros[children] = "ChildrenOf_" + sorted(names)[0]
    out, defined = [], False
    for line in lines:
        if not defined and isinstance(line, str) and line[:3] in ("T1:", "T2:", "T3:", "E: "):
            for children, macro in sorted(macros.items(), key=lambda x: x[1]):
                out.append("M: %s" % macro)
                out.append('I: "The children the grammars allow under each element that refers to this list."')
                out.extend(children)
            defined = True
        if isinstance(line, tuple):
            if line[2] in macros:
                out.append("CM: %s #0-N" % macros[line[2]])
            else:
                out.extend(line[2])
        else:
            out.append(line)
    return out


def quoted(text):
    return "'%s'" % text if '"' in text else '"%s"' % text


def child_condition(child, langs):
    """The item clause of a derived child: each language where the child is
    written (langs: language -> the versions the path to it allows), with the
    child's own version range there."""
    parts = []
    for l in LANG_ORDER:
        if l not in langs:
            continue
        lo, hi = langs[l]
        if child is not None and not child.everywhere and child.opened:
            if l not in child.conditions:
                continue
            lo, hi = max(lo, child.conditions[l][0]), min(hi, child.conditions[l][1])
            if lo > hi:
                continue
        parts.append(l + " #0-N" + version_text(lo, hi))
    return ", ".join(parts)


def definition(name, e, impl, examples, elements):
    lines = ["E: %s%s" % (name, condition(e))]
    lines.append('I: "%s"' % docs.describe(name, e, impl, LANG_ORDER))
    stmt = []
    for kind in e.kinds:
        for lang in LANG_ORDER:
            v = impl.get("RPN_" + kind, {}).get(lang)
            written = e.everywhere or not e.opened or lang in e.conditions
            if written and v is not None and v < NOT_IMPLEMENTED and "%s %d" % (lang, v) not in stmt:
                stmt.append("%s %d" % (lang, v))
    if stmt:
        lines.append('I2: "As a statement from version: %s."' % ", ".join(stmt))
    strict = e.opened and not e.open_content
    derived = None if strict or e.content is None else e.content
    if strict and e.tokens:
        lines.append('I2: "Children: only the tokens and comments of the node, as every handler program shows."')
    elif strict:
        lines.append('I2: "No children: every handler program writes attributes only."')
    elif derived is not None:
        lines.append('I2: "Children: the elements the handlers write for the node kinds the grammar of %s can '
                     'build under the node, with tokens and comments."' % " and ".join(sorted(derived)))
    else:
        lines.append('I2: "Children follow what the node holds; the handler data does not fix them."')
    for a in LOCATION:
        if a in e.attributes:
            lines.append("A: %s 32" % a)
            lines.append("V: positive")
    for a in sorted(e.attributes):
        if a in LOCATION:
            continue
        forms = e.attributes[a]
        lines.append("A: %s" % a)
        for f in sorted(f for f in forms if f.startswith('"')):
            lines.append("V: %s" % f)
        if "true" in forms or "false" in forms:
            lines.append("V: true")
            lines.append("V: false")
        if "string" in forms:
            lines.append("V: string")
            lines.append("V: empty")
    if strict and e.tokens:
        lines.append("CM: TokenOutput #0-N")
    elif derived is not None:
        held = {}
        for lang, names in derived.items():
            for n, r in names.items():
                held.setdefault(n, {})[lang] = r
        children = []
        for n in sorted(held):
            clause = child_condition(elements.get(n), held[n])
            if clause:
                children.append("CE: %s ... %s" % (n, clause))
        # Placed by main: inline, or as a macro that elements with the same
        # children share.
        lines.append(("children", name, tuple(children)))
        lines.append("CM: TokenOutput #0-N")
        active = LANG_ORDER if e.everywhere or not e.opened else [l for l in LANG_ORDER if l in e.conditions]
        others = [l for l in active if l not in derived]
        if others:
            lines.append("CM: AnyElement %s" % ", ".join(l + " #0-N" for l in others))
    elif not strict:
        lines.append("CM: AnyElement #0-N")
    for lang, text in examples:
        if e.everywhere or not e.opened or lang in e.conditions:
            lines.append("X: %s %s" % (quoted(text), lang))
    return lines


if __name__ == "__main__":
    try:
        main()
    except grammar_children.GrammarError as e:
        # No catalogue from grammars that were not read whole.
        if os.path.exists(sys.argv[1]):
            os.remove(sys.argv[1])
        for m in e.messages:
            sys.stderr.write("gen_catalogue.py: %s\n" % m)
        sys.stderr.write("gen_catalogue.py: %d macro call(s) of the grammar actions cannot be read; define the "
                         "macro in a header the grammar includes or make its call fit its parameters\n"
                         % len(e.messages))
        sys.exit(1)
