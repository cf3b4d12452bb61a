"""Which node kinds a grammar's actions can put under which node kind.

Reads byacc's output of a dialect grammar (the rules as texts and the
reduce actions) and follows the values of the grammar symbols through the
tree-building macros (BUILD, WRAP, APPEND, ADD_BEFORE, RENAME, the temporary
list kinds, which hand their members to the node they are added to, the
composite macros named below and the macros of the grammar's prologue and
of the dialect and parser headers it includes, followed through their
definitions, variadic ones with their __VA_ARGS__) until nothing changes.
A call of a macro that cannot be expanded, or a call named like a macro that
no header read defines, stops the reading with GrammarError, whose messages
name the grammar and the rule. The result errs on the
side of more children: every branch of an action is taken, and an action
with a condition keeps a value's earlier kinds next to the new ones.

children(path) -> {kind name: set of child kind names}; token kinds (RPT_)
and values without a node are left out. analyse(path) gives the same and the
kinds the start symbol's value can hold (the roots of the chunk's tree).
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "grammar"))
from grammar_reader import (balanced, blank_strings, byacc_rules, expand_strictly, find_calls,  # noqa: E402
                            header_macros, split_args, strip_comments, undefined_macro_calls)

# The source tree's src/ folder, where a grammar's #include lines point.
SOURCE_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")

LIST_KINDS = {"TMP_LIST", "TMP_LIST2", "LIST_KIND", "LIST2_KIND"}
TOKEN = "#token"

# The dialects' composite macros as sequences of the primitive ones; the
# arguments are substituted by position.
COMPOSITES = {
    "CALL_FORM": (("target", "name", "lp", "arg", "rp"),
                  [("WRAP", ["arg", "RPN_ParamList"]), ("BUILD", ["target", "RPN_QName", "name", "lp", "arg", "rp"])]),
    "LIMIT_NUMBER": (("v",), [("WRAP", ["v", "RPN_Expr"])]),
    "STATEMENT_NOTE": (("v", "t"), [("WRAP", ["v", "RPN_Stmt"])]),
    "VERSIONED_STATEMENT": (("v", "ver", "t"), [("WRAP", ["v", "RPN_Stmt"])]),
    "GRANT_KIND": (("target", "kind", "objects", "event"),
                   [("WRAP", ["kind", "RPN_GrantObjectType"]), ("WRAP", ["objects", "RPN_GrantObjectNameList"]),
                    ("BUILD", ["target", "RPN_GrantOnObjects", "kind", "objects"])]),
    "TYPE_NAME": (("v",), [("RENAME", ["v", "RPT_Identifier_"]), ("WRAP", ["v", "RPN_QName"])]),
    "STAR_ARGUMENT": (("v",), [("RENAME", ["v", "RPT_Identifier_"]), ("WRAP", ["v", "RPN_QName"]),
                               ("WRAP", ["v", "RPN_Expr"]), ("WRAP", ["v", "RPN_Param"]),
                               ("WRAP", ["v", "RPN_ParamList"])]),
    "STAR_NAME": (("target", "name", "dot", "star"),
                  [("RENAME", ["star", "RPT_Identifier_"]), ("BUILD", ["target", "RPN_QName", "name", "dot", "star"]),
                   ("WRAP", ["target", "RPN_Expr"])]),
    # Conditional in the macro itself: marked so that the old kinds stay.
    "QUERY_WRAP": (("v",), [("?", []), ("WRAP", ["v", "RPN_Expr"])]),
    "QUERY_TAIL": (("v", "tail"), [("?", []), ("APPEND", ["v", "tail"]), ("BUILD", ["v", "RPN_Expr", "v", "tail"])]),
    # DB2 for z/OS; "..." takes the remaining arguments.
    "ZOS_E": (("target", "code", "..."), [("BUILD", ["target", "RPN_Expr", "..."])]),
    "ZOS_EXPR": (("target", "code", "..."), [("BUILD", ["target", "RPN_Expr", "..."])]),
    "ZOS_WRAP_E": (("v", "code"), [("WRAP", ["v", "RPN_Expr"])]),
    "ZOS_STMT": (("target", "kind", "..."), [("BUILD", ["target", "kind", "..."]), ("WRAP", ["target", "RPN_Stmt"])]),
    "ZOS_SEQUENCE_NUMBER": (("v",), [("WRAP", ["v", "RPN_Expr"])]),
    "ZOS_TABLE_CALL": (("target", "table", "open", "param", "close", "correlation"),
                       [("RENAME", ["table", "RPT_Identifier_"]), ("WRAP", ["param", "RPN_ParamList"]),
                        ("BUILD", ["target", "RPN_QName", "table", "open", "param", "close"]),
                        ("WRAP", ["target", "RPN_Expr"]), ("BUILD", ["target", "RPN_TableRef", "target", "correlation"])]),
    # DB2 LUW: an index key column as a column expression; a PL/SQL RETURNING
    # clause added to the INSERT, UPDATE or DELETE node under the statement.
    "UDB_INDEX_COLUMN": (("v",), [("WRAP", ["v", "RPN_QName"]), ("WRAP", ["v", "RPN_Expr"])]),
    "UDB_PLSQL_APPEND_TO_STATEMENT": (("stmt", "clause"),
                                      [("APPEND_UNDER", ["RPN_Insert|RPN_Update|RPN_Delete", "clause"])]),
    # One literal kind of three, or an expression over the word and the
    # literal: every branch is taken.
    "ZOS_TYPED_STRING": (("target", "word", "literal"),
                         [("?", []), ("BUILD", ["word", "RPN_DateLiteral|RPN_TimestampLiteral|RPN_TimeLiteral", "word", "literal"]),
                          ("BUILD", ["target", "RPN_Expr", "word", "literal"])]),
}
PRIMITIVES = {"BUILD", "WRAP", "APPEND", "ADD_BEFORE", "RENAME", "MAKE_GROUP"}
CALL = re.compile(r"\b(%s)\s*\(" % "|".join(sorted(PRIMITIVES | set(COMPOSITES), key=len, reverse=True)))
ASSIGN = re.compile(r"\byyval\s*=\s*\(?\s*yyvsp\[\s*(-?\d+)\s*\]\s*\)?\s*;")


def kind_words(text):
    """The kinds a kind argument can name: one, or each side of a choice."""
    names = re.findall(r"\b(?:RPN|RPT)_\w+|\bTMP_LIST2?\b|\bLIST2?_KIND\b", text)
    return names or [text.strip().strip("()").strip().split("::")[-1]]


class GrammarError(Exception):
    """Actions whose macro calls cannot be read; `messages` name the grammar
    and the rule of each."""

    def __init__(self, messages):
        super().__init__("\n".join(messages))
        self.messages = messages


def prologue(src):
    """The part of byacc's output before its tables: the grammar's prologue
    with its includes and macros."""
    end = src.find("static const YYINT yylhs[]")
    return src if end < 0 else src[:end]


def dialect_macros(path, src_root=SOURCE_ROOT):
    """The function-like macros of the grammar's prologue and of the headers
    of the source tree it includes (and those include in turn), without the
    primitive and composite steps this analysis knows by name: the dialect
    wraps tree-building steps in macros of its own, which are followed
    through their definitions. Also the names of all macros read."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = prologue(f.read())
    read = header_macros([], src_root, [text])
    macros = {n: m for n, m in read.items() if n not in PRIMITIVES and n not in COMPOSITES}
    # Only the macros that reach a tree-building step matter.
    building = {n for n, (_, body) in macros.items() if CALL.search(body)}
    grown = True
    while grown:
        grown = False
        for n, (_, body) in macros.items():
            if n not in building and any(c[0] in building for c in find_calls(body)):
                building.add(n)
                grown = True
    return {n: macros[n] for n in building}, set(read)


def expand(body, macros, defined):
    """The action with the calls of the macros replaced by their bodies, and
    what cannot be read of it: a call that cannot be expanded, a call named
    like a macro that is not defined (`defined`: the macros read)."""
    text, failed = expand_strictly(blank_strings(strip_comments(body)), macros)
    problems = ["macro %s cannot be expanded (%s)" % f for f in failed]
    known = defined | PRIMITIVES | set(COMPOSITES)
    problems += ["%s(%s) is a macro defined in no header read" % (name, " ".join(inner.split()))
                 for name, inner in undefined_macro_calls(text, known)]
    return text, problems


def operations(body):
    """The tree-building steps of an action, in order, and whether it holds
    a condition."""
    # Every action runs only outside trial parses: that guard is no condition.
    body = re.sub(r"\bif\s*\(\s*!\s*yytrial\s*\)", "", body)
    body = re.sub(r"\bYYGUARD\s*;", "", body)
    conditional = bool(re.search(r"\bif\b|\?|\belse\b|\bswitch\b", body))
    ops = []
    pos = 0
    while True:
        m_call = CALL.search(body, pos)
        m_assign = ASSIGN.search(body, pos)
        if m_assign is not None and (m_call is None or m_assign.start() < m_call.start()):
            ops.append(("ASSIGN", ["yyvsp[%s]" % m_assign.group(1)]))
            pos = m_assign.end()
            continue
        if m_call is None:
            break
        name = m_call.group(1)
        args = split_args(balanced(body, m_call.end() - 1))
        pos = m_call.end()
        if name in COMPOSITES:
            params, steps = COMPOSITES[name]
            bind = dict(zip(params, args))
            rest = args[len(params) - 1:] if params and params[-1] == "..." else []
            for op, a in steps:
                if op == "?":
                    conditional = True
                    continue
                expanded = []
                for x in a:
                    expanded += rest if x == "..." else [bind.get(x, x)]
                ops.append((op, expanded))
        else:
            ops.append((name, args))
    return ops, conditional


def children(path):
    return analyse(path)[0]


def base_kind(atom):
    """The node kind of a kind or of a kind built at one site."""
    return atom.split("@", 1)[0]


def analyse(path, per_site=(), src_root=SOURCE_ROOT):
    """The analysis; the kinds of per_site are told apart by the action that
    builds them ("KIND@rule.step"), so that each site keeps its own children.
    Raises GrammarError when a macro call of the actions cannot be read."""
    shapes = []
    nonterminals = set()
    macros, defined = dialect_macros(path, src_root)
    errors = []
    for lhs, rhs, action in byacc_rules(path):
        nonterminals.add(lhs)
        body, problems = expand(action, macros, defined)
        errors += ["%s, rule %s: %s" % (os.path.basename(path), lhs, p) for p in problems]
        ops, conditional = operations(body)
        shapes.append((lhs, rhs, ops, conditional))
    if errors:
        raise GrammarError(sorted(set(errors)))
    values = {n: set() for n in nonterminals}
    kids = {}

    def value_of(symbol):
        return values[symbol] if symbol in nonterminals else {TOKEN}

    changed = True
    while changed:
        changed = False
        for number, (lhs, rhs, ops, conditional) in enumerate(shapes):
            slots = [set(value_of(s)) for s in rhs]
            env = {"yyval": set(slots[0]) if slots else set()}

            def ref(text):
                t = text.strip().strip("()").strip()
                m = re.fullmatch(r"yyvsp\[\s*(-?\d+)\s*\]", t)
                if m:
                    i = len(rhs) - 1 + int(m.group(1))
                    return ("slot", i) if 0 <= i < len(rhs) else None
                if t == "yyval":
                    return ("val", 0)
                return None

            def get(r):
                if r is None:
                    return set()
                return slots[r[1]] if r[0] == "slot" else env["yyval"]

            def put(r, v):
                if r is None:
                    return
                new = (get(r) | v) if conditional else set(v)
                if r[0] == "slot":
                    slots[r[1]] = new
                else:
                    env["yyval"] = new

            def flat(atoms):
                return {a[2:] if a.startswith("L:") else a for a in atoms}

            def add_children(atoms, members):
                nonlocal changed
                for k in atoms:
                    if k == TOKEN or k.startswith("RPT_") or k.startswith("L:"):
                        continue
                    have = kids.setdefault(k, set())
                    extra = {m for m in flat(members) if m != TOKEN and not m.startswith("RPT_")} - have
                    if extra:
                        have |= extra
                        changed = True

            def args_value(args):
                members = set()
                for a in args:
                    members |= get(ref(a))
                return members

            for step, (op, args) in enumerate(ops):

                def site(kind):
                    return "%s@%d.%d" % (kind, number, step) if kind in per_site else kind

                if op == "ASSIGN":
                    env["yyval"] = set(get(ref(args[0])))
                elif op in ("BUILD", "WRAP"):
                    if op == "WRAP":
                        args = [args[0], args[1], args[0]]
                    if len(args) < 2:
                        continue
                    kinds = kind_words(args[1])
                    members = args_value(args[2:])
                    made = set()
                    for kind in kinds:
                        if kind in LIST_KINDS:
                            made |= {"L:" + m for m in flat(members)}
                        else:
                            add_children({site(kind)}, members)
                            made.add(site(kind))
                    put(ref(args[0]), made)
                elif op in ("APPEND", "ADD_BEFORE"):
                    target = ref(args[0])
                    members = args_value(args[1:])
                    current = get(target)
                    add_children(current, members)
                    # A temporary list takes the values as members of its own.
                    if target is not None and any(a.startswith("L:") for a in current):
                        grown = current | {"L:" + m for m in flat(members)}
                        if target[0] == "slot":
                            slots[target[1]] = grown
                        else:
                            env["yyval"] = grown
                elif op == "APPEND_UNDER":
                    # The values become children of the named kinds, which
                    # the target holds below its own node.
                    add_children(set(kind_words(args[0])), args_value(args[1:]))
                elif op == "RENAME" and len(args) >= 2:
                    target = ref(args[0])
                    old = get(target)
                    made = set()
                    for kind in kind_words(args[1]):
                        if kind.startswith("RPN_"):
                            inherited = {a[2:] for a in old if a.startswith("L:")}
                            for k in old:
                                inherited |= kids.get(k, set())
                            add_children({site(kind)}, inherited)
                            made.add(site(kind))
                        else:
                            made.add(TOKEN)
                    put(target, made)
                elif op == "MAKE_GROUP":
                    target = ref(args[0])
                    old = get(target)
                    members = {a for a in old if a.startswith("L:")}
                    for k in old:
                        members |= {"L:" + c for c in kids.get(k, set())}
                    put(target, members)
            before = len(values[lhs])
            values[lhs] |= env["yyval"]
            if len(values[lhs]) != before:
                changed = True
    # The start rule ("$accept : chunk") names the symbol whose value is the root.
    start = shapes[0][1][0] if shapes and shapes[0][1] else None
    roots = {k for k in values.get(start, set()) if k != TOKEN and not k.startswith(("RPT_", "L:"))}
    return kids, roots


def main(argv):
    """grammar_children.py [--src SOURCE_ROOT] GRAMMAR.tab.c: each kind with
    the child kinds it can get, one line each; the macro calls that cannot
    be read go to standard error, with exit status 1."""
    src_root = SOURCE_ROOT
    if len(argv) == 3 and argv[0] == "--src":
        src_root, argv = argv[1], argv[2:]
    if len(argv) != 1:
        sys.stderr.write("usage: grammar_children.py [--src SOURCE_ROOT] GRAMMAR.tab.c\n")
        return 2
    try:
        kids, roots = analyse(argv[0], src_root=src_root)
    except GrammarError as e:
        for m in e.messages:
            sys.stderr.write("grammar_children.py: %s\n" % m)
        return 1
    for k in sorted(kids):
        print(k + ":" + "".join(" " + c for c in sorted(kids[k])))
    print("roots: %s" % " ".join(sorted(roots)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
