#!/usr/bin/env python3
"""Derives, per language, the grammar node kinds the dialect grammars build and
the child node kinds each of them can receive, for the parse-tree shape
checker.

Usage: shape_kinds.py --out FILE DIALECTS_DIR

Output lines:
  ZK7_SHAPE_KIND(<kind>, <language code>)          the kind is built
  ZK7_SHAPE_CHILD(<kind>, <language code>, <child>) one allowed child node kind
A kind with ZK7_SHAPE_KIND but no ZK7_SHAPE_CHILD line for a language stays
open (no child constraint). Language codes are the language id plus 100.

The analysis over-approximates: every grammar of a family (the files of one
folder, or a separator grammar; a sub-folder listed in SUBFAMILIES, such as
RMAN's inside the Oracle family, is a family of its own with its own
language) is read rule by rule; the actions are interpreted abstractly
with the tree-building macros (BUILD, WRAP, APPEND, ADD_BEFORE, RENAME,
SET_ROOT and the macros of the dialects' *_actions.h, expanded from their
definitions); the steps of one action are applied in any order until its
values stop growing. Every value is a set of node kinds,
temporary lists (one per building site, spliced into their parent) and
tokens; updates only add, and the whole family is iterated to a fixed point.
An action that handles nodes directly is followed when all it does is walk
down first children of a value it has just built and dissolve some of them
into their parents (a dissolved node's possible children join its parent's).
The MySQL parser helpers called from actions (HELPER_MODELS) are modelled
from their C++.
Anything not understood (a helper call taking values, a value changed by
other means) opens every kind the values involved can reach, and every kind a
family's C++ sources name (lexers and helpers build nodes of their own) is
open too. Only kinds whose children are fully known get a constraint. Token
children are left alone: the lexers decide token kinds at run time.
The macros come from the family's action headers, its grammar heads and
every header of the source tree these include; variadic macros are expanded
with their __VA_ARGS__. A function the actions call that is defined outside
the family's sources and builds nodes has the kinds its code names opened.
A building step whose node kinds cannot be determined stops the generator
with a message naming its grammar and rule: a macro call that cannot be
expanded, a call written as a macro that no header read defines, a BUILD,
WRAP or RENAME whose kind is no kind name, a modelled helper given other
than plain rule values.
The grammar sources are read through tools/grammar/grammar_reader.py.
"""
import argparse
import functools
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "grammar"))
from grammar_reader import (MACRO_NAME, blank_strings, expand_strictly, find_calls, header_macros,  # noqa: E402
                            source_rules, split_args, strip_comments)

# Folder of a dialect family -> the language codes its grammars build trees for.
FAMILY_LANGUAGES = {
    "oracle": [110],
    "tsql": [120],
    "mysql": [130],
    "db2": [140, 141],
    "sybase": [150],
    "pgsql": [160],
    "netezza": [170],
}

# A family's sub-folder whose grammars build trees for a language of their
# own, read as a family of its own: its languages, and the prefix of the
# family folder's C++ sources that belong to it (the family leaves both out).
SUBFAMILIES = {
    os.path.join("oracle", "oranames_grammar"): ([112], "oranames_"),
    os.path.join("oracle", "rman_grammar"): ([111], "ora_rman_"),
    os.path.join("tsql", "sybase_grammar"): ([150], "sybase_"),
}

KIND = re.compile(r"\bRPN_[A-Za-z0-9_]+\b")
SKIP = {"RPN__first", "RPN_temp_node", "RPN_list_node"}
# The most children one constraint may list (the checker's bound).
MAX_CHILDREN = 500

TOK = "TOK"     # a token (its kind is not constrained)
OPEN = "OPEN"   # members not known: whoever receives them stays open

# Calls that leave the tree alone: notes, categories, checks, messages,
# queries and parser modes.
HARMLESS = {
    "YYGUARD", "SUPPORTED", "SUPPORTED_RANGE", "UNDOCUMENTED", "UNDOCUMENTED_RANGE", "DEPRECATED", "VERSION",
    "CAT", "NODE_CAT", "CONSTRAINT_CAT", "DATATYPE_CAT", "EXPR_CAT", "REFACTION_CAT", "PG_CAT", "DROP_CAT",
    "CHECK_EVENT", "USEQ", "USEQ_DOMAIN", "MESSAGE", "MESSAGE_FROM", "RESERVED_USE", "EXPECTING_TEXT",
    "UPPER_IS", "UPPER_IN", "TEXT_PLUS", "TEXT", "ID", "IS_EMPTY", "CHILD_COUNT", "HAS_CHILD", "HAS_SUBCHILD",
    "HAS_CHILD_AT", "HAS_CAT", "HAS_VALUE_CI", "PUSH_LANG", "POP_LANG", "FREE_TEXT", "CONFLICT_TICKET",
    "EXPR_CODE", "FIRST_TOKEN_IS", "PREFIX_TEXT", "CAT_CODE", "GLRString", "RENAME_KEYWORDS", "KEYWORD_NAME",
    "APART_INDEX_NOTE", "CallMarker", "VALUES_QUERY", "CreateExpectedTokenListMessage", "if", "while", "for", "switch", "return", "sizeof", "do",
}
LIST_KINDS = {"TMP_LIST", "TMP_LIST2", "LIST_KIND", "LIST2_KIND", "NODE_TEMP", "NODE_LIST"}
# Reads of a value that change nothing.
PURE_MEMBER = re.compile(r"(tokennum|text|len|line|node\s*[!=]=|Find\w*\s*\(|Has\w*\s*\(|Get\w*\s*\(|"
                         r"BeginsWithCI\s*\(|CountChildrenWithID\s*\(|CheckUSeq\w*\s*\()")


# Builders and their argument roles, understood directly.
PRIMITIVES = {"BUILD", "WRAP", "APPEND", "ADD_BEFORE", "RENAME", "SET_ROOT", "KEYWORD_NAME_AS", "MAKE_GROUP"}


@functools.lru_cache(maxsize=None)
def clean(arg):
    """An argument without parentheses, casts and namespace prefixes."""
    a = arg.strip()
    while a.startswith("(") and a.endswith(")"):
        a = a[1:-1].strip()
    a = re.sub(r"::ZK7NS::(ora_act::)?", "", a)
    a = re.sub(r"^ora_act::", "", a)
    a = a.lstrip("&").strip()
    return a


MUTATION = re.compile(r"\b(Build|Add|AddBefore|AddNode|PrependNode|Rename\w*|MoveChildren\w*|MakeGroup|Absorb\w*|"
                      r"SetID|AddTail|AddTop|Remove\w*|Detach\w*|Replace\w*|Swap\w*)\s*\(|"
                      r"\bm_(id|children|parent|first|last)\b|\.node\s*=[^=]|\bnew\s*\(|\bconst_cast\b")


def pure_helpers(cpp, modelled=()):
    """Helper functions of the family's C++ code that change no node: their
    bodies build, add, rename or move nothing and call no helper that does."""
    bodies, spans = {}, []
    for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\([^;{}()]*(?:\([^()]*\)[^;{}()]*)*\)\s*(?:const\s*)?\{", cpp):
        start, depth, i = m.end(), 1, m.end()
        while i < len(cpp) and depth > 0:
            depth += {"{": 1, "}": -1}.get(cpp[i], 0)
            i += 1
        if m.group(1) not in ("if", "for", "while", "switch", "return", "catch"):
            bodies.setdefault(m.group(1), []).append(cpp[start:i - 1])
            spans.append((m.group(1), start, i - 1))
    impure = {n for n, bs in bodies.items() if any(MUTATION.search(b) for b in bs)}
    grew = True
    while grew:
        grew = False
        for n, bs in bodies.items():
            if n in impure:
                continue
            called = {c for b in bs for c in re.findall(r"\b([A-Za-z_]\w*)\s*\(", b)}
            if called & impure:
                impure.add(n)
                grew = True
    pure = {n for n in bodies if n not in impure}
    # The code outside the pure helpers (where nodes may be built).
    rest, pos = [], 0
    for n, a, b in sorted(spans, key=lambda x: x[1]):
        if a < pos:
            continue
        if n in pure or n in modelled:
            rest.append(cpp[pos:a])
            pos = b
    rest.append(cpp[pos:])
    return pure, "".join(rest)


class Family:
    """The abstract interpretation of one family's grammars."""

    def __init__(self, grammars, macros, cpp_kinds, pure, helpers=(), own=(), outside=None, names=None):
        self.pure = pure              # helpers that change no node
        self.own = set(own)           # functions the family's C++ defines
        self.outside = outside or {}  # function -> kinds its building bodies elsewhere name
        self.names = names or []      # a name per grammar, for the messages
        self.errors = set()           # what the generator cannot account for
        self.where = None             # (grammar, rule's left side) being read
        self.helpers = set(helpers)   # helpers whose effect is modelled
        self.grammars = grammars      # [[(lhs, items)]], one list per grammar
        self.macros = macros
        self.cpp_kinds = cpp_kinds    # kinds the family's C++ code names
        self.children = {}            # atom -> set of atoms (flattened)
        self.values = {}              # (grammar, symbol) -> set of atoms
        self.opened = set(cpp_kinds)  # kinds whose children are not known
        self.renamed = {}             # kind -> atoms renamed into it
        self.built = set()            # kinds the actions build
        self.named = set()            # kinds the actions name
        self.all_open = False         # nothing can be constrained
        self.compiled = {}            # action text -> what compile() read
        self.grown = set()            # (grammar, symbol) values grown since asked
        self.children_grew = False    # some kind's children grew since asked
        self.reached = {}             # atoms -> closure, while the children stay

    def fail(self, what):
        """Notes a building step whose kinds cannot be accounted for."""
        g, lhs = self.where if self.where else (None, "?")
        grammar = self.names[g] if g is not None and g < len(self.names) else "?"
        self.errors.add("%s, rule %s: %s" % (grammar, lhs, what))

    def add(self, table, key, atoms):
        s = table.setdefault(key, set())
        before = len(s)
        s |= atoms
        if len(s) != before:
            if table is self.values:
                self.grown.add(key)
            elif table is self.children:
                self.children_grew = True
                self.reached.clear()

    def open(self, atoms):
        for a in atoms:
            if a in (TOK, OPEN):
                continue
            if isinstance(a, tuple):
                self.add(self.children, a, {OPEN})
            else:
                self.opened.add(a)

    def flat(self, atoms):
        out = set()
        for a in atoms:
            if isinstance(a, tuple):
                out |= self.children.get(a, set())
            else:
                out.add(a)
        return out

    def closure(self, atoms):
        key = frozenset(atoms)
        got = self.reached.get(key)
        if got is None:
            got = self.reached[key] = self.closure1(key)
        return got

    def closure1(self, atoms):
        seen, todo = set(), set(atoms)
        while todo:
            seen |= todo
            reached = set()
            for a in todo:
                reached |= self.children.get(a, set())
            todo = reached - seen
        return seen

    def run(self):
        # A rule reads the values of its right-hand side's nonterminals and,
        # through its actions, the children table. A rule is read again when
        # a value it reads grew, or when it has actions and children grew.
        lhs_sets = [{lhs for lhs, _ in rules} for rules in self.grammars]
        users, acting = {}, set()
        for g, rules in enumerate(self.grammars):
            for r, (_, items) in enumerate(rules):
                for it in items:
                    if isinstance(it, tuple):
                        acting.add((g, r))
                    elif it in lhs_sets[g]:
                        users.setdefault((g, it), set()).add((g, r))
        todo = None  # every rule
        while todo is None or todo:
            self.grown, self.children_grew = set(), False
            for g, rules in enumerate(self.grammars):
                for r, (lhs, items) in enumerate(rules):
                    if todo is None or (g, r) in todo:
                        self.rule(g, r, lhs, items, lhs_sets[g])
            todo = set(acting) if self.children_grew else set()
            for key in self.grown:
                todo |= users.get(key, set())
        grew = True
        while grew:
            grew = False
            for k, sources in self.renamed.items():
                if k not in self.opened and sources & self.opened:
                    self.opened.add(k)
                    grew = True

    def symbol_value(self, g, sym, lhs_set):
        if isinstance(sym, tuple):
            return set()
        if sym.startswith("'") or sym not in lhs_set:
            return {TOK}
        return set(self.values.get((g, sym), set()))

    def rule(self, g, r, lhs, items, lhs_set):
        self.where = (g, lhs)
        vals = []  # values of the rule's symbols so far ($1 ...)
        result = None
        symbols = [it for it in items]
        last_action = len(symbols) - 1 if symbols and isinstance(symbols[-1], tuple) else -1
        for idx, it in enumerate(symbols):
            if isinstance(it, tuple):
                state = {"$%d" % (i + 1): set(v) for i, v in enumerate(vals)}
                if idx == last_action:
                    state["$$"] = set(vals[0]) if vals else set()
                else:
                    state["$$"] = set()
                self.action(it[1], state, (g, r, idx))
                for i in range(len(vals)):
                    vals[i] |= state["$%d" % (i + 1)]
                if idx == last_action:
                    result = state["$$"]
                else:
                    vals.append(state["$$"])
            else:
                vals.append(self.symbol_value(g, it, lhs_set))
        if result is None:
            result = set(vals[0]) if vals else set()
        self.add(self.values, (g, lhs), result)

    def unknown(self, state, names, text):
        """A construct not understood: whatever its values reach is open and
        may come back in any of them."""
        if not names:
            return  # a helper that is given no value cannot reach the tree
        reach = set()
        for v in names:
            reach |= self.closure(state.get(v, set()))
        named = {k for k in KIND.findall(text) if k not in SKIP}
        # What a helper builds is of a kind its code names or comes from
        # the values' subtrees; any list it makes or fills holds only such
        # nodes. The kinds reached may get any children.
        back = reach | named | self.cpp_kinds
        self.open({a for a in reach | named if not isinstance(a, tuple)})
        for a in reach:
            if isinstance(a, tuple):
                self.add(self.children, a, {b for b in back if not isinstance(b, tuple)})
        for v in set(names) | {"$$"}:
            state.setdefault(v, set()).update(back)

    def resolve(self, arg, site):
        a = clean(arg)
        m = re.fullmatch(r"[^?]*\?\s*([^:?]+?)\s*:\s*([^:?]+)", a)
        if m:
            # cond ? K1 : K2: the node gets one of both kinds.
            k1, k2 = self.resolve(m.group(1), site), self.resolve(m.group(2), site)
            return None if k1 is None or k2 is None else k1 | k2
        return self.resolve1(a, site)

    def resolve1(self, a, site):
        a = clean(a)
        if a in LIST_KINDS:
            return {("L",) + site}
        if re.fullmatch(r"RPN_\w+", a) and a not in SKIP:
            self.built.add(a)
            return {a}
        if re.fullmatch(r"RPT_\w+|\d+", a) and not (a.isdigit() and int(a) >= 40000):
            return {TOK}
        return None

    @staticmethod
    @functools.lru_cache(maxsize=None)
    def var(arg):
        a = clean(arg)
        if re.fullmatch(r"\$-\d+", a):
            return "$0"
        return a if re.fullmatch(r"\$(\$|\d+)", a) else None

    def compile(self, text):
        """The action's assignments and calls, read once."""
        got = self.compiled.get(text)
        if got is None:
            # The dialects' building macros are replaced by their bodies.
            body, failed = expand_strictly(blank_strings(strip_comments(text)), self.macros, PRIMITIVES | HARMLESS)
            for name, why in failed:
                self.fail("macro %s cannot be expanded (%s)" % (name, why))
            self.named |= {k for k in KIND.findall(body) if k not in SKIP}
            # Values copied into locals, raw engine values or nodes handled
            # directly: nothing of the action is followed.
            raw = bool(MUTATION.search(body)) and bool(re.search(r"\byyval\b|\byyvsp\b|\$<|\bAnyParserValue\b|\bYYToken\b|"
                                 r"\bNode\s*\*|(?<!\bthis)->|\.node\b(?!\s*[!=]=)", body))
            assigns = [(m.group(1), m.group(2), m.group(3).strip())
                       for m in re.finditer(r"(\$(?:\$|\d+))\s*(=(?!=)|\.)\s*([^;]*)", body)
                       if not (m.group(2) == "." and PURE_MEMBER.match(m.group(3)))]
            calls = [(name, split_args(inner), inner) for name, inner, _, _ in find_calls(body)]
            got = self.compiled[text] = (body, raw, assigns, calls)
        return got

    def action(self, text, state, site):
        body, raw, assigns, calls = self.compile(text)
        moves = node_moves(body) if raw else None
        entry = {v: set(a) for v, a in state.items()} if moves else None
        if raw and moves is None:
            self.unknown(state, list(state), body)
        # The action's steps are read in no particular order: assignments
        # and calls are applied again until no value grows, so a value
        # copied after it was built (`WRAP($1, K); $$ = $1;`) gets what the
        # building gave it, whatever the order.
        while True:
            before = {v: len(a) for v, a in state.items()}
            for target, how, rhs in assigns:
                src = self.var(rhs)
                if how == "=" and src is not None:
                    state.setdefault(target, set()).update(state.get(src, set()))
                else:
                    self.unknown(state, [target] + re.findall(r"\$(?:\$|\d+)", rhs), rhs)
            for n, (name, args, inner) in enumerate(calls):
                self.call(name, args, state, site + (n,), inner)
            if moves:
                self.move(moves, state, entry)
            if {v: len(a) for v, a in state.items()} == before:
                break

    def move(self, moves, state, entry):
        """Applies the understood node moves of an action: a node's children
        join its parent's and the node goes. `entry` holds the rule values
        as the action found them."""
        kinds = {}
        for local, (how, src, only) in moves["locals"].items():
            below = set()
            if how == "value" and src in moves["built"]:
                # The node the action's first building step made: its
                # children are exactly the parts it was built from.
                kind, parts = moves["built"][src]
                parents = {kind}
                for part in parts:
                    below |= self.flat(entry.get(part, set()))
            else:
                parents = self.flat(state.get(src, set())) if how == "value" else kinds[src][0]
                for p in parents:
                    if p not in (TOK, OPEN):
                        below |= self.children.get(p, set())
            below = {a for a in below if a not in (TOK, OPEN) and not isinstance(a, tuple)}
            kinds[local] = (below & only if only is not None else below, parents)
        for local in moves["moved"]:
            moved, parents = kinds[local]
            for p in parents:
                if p in (TOK, OPEN):
                    continue
                under = self.children.get(p, set())
                for m in moved & under:
                    self.add(self.children, p, set(self.children.get(m, set())))

    def call(self, name, args, state, site, inner):
        vars_ = [v for v in (self.var(a) for a in args) if v is not None]
        if name in HARMLESS or name in self.pure:
            return
        if "$0" in vars_:
            # A value of an enclosing rule is changed: nothing is followed.
            self.all_open = True
            return
        if name == "MAKE_GROUP":
            name, args = "RENAME", [args[0], "TMP_LIST"] if len(args) == 1 else []
        if name in ("BUILD", "WRAP"):
            if name == "WRAP":
                args = [args[0], args[1], args[0]] if len(args) == 2 else []
            if len(args) < 2:
                return self.unknown(state, vars_, inner)
            target, kinds = self.var(args[0]), self.resolve(args[1], site)
            parts = [self.var(a) for a in args[2:]]
            if kinds is None:
                self.fail("%s(%s): the kind built is not known" % (name, inner.strip()))
            if target is None or kinds is None or None in parts:
                return self.unknown(state, list(state), inner)
            members = set()
            for p in parts:
                members |= self.flat(state.get(p, set()))
            for kind in kinds - {TOK}:
                self.add(self.children, kind, members)
            state.setdefault(target, set()).update(kinds)
        elif name in ("APPEND", "ADD_BEFORE"):
            target = self.var(args[0]) if args else None
            parts = [self.var(a) for a in args[1:]]
            if target is None or not parts or None in parts:
                return self.unknown(state, list(state), inner)
            members = set()
            for p in parts:
                members |= self.flat(state.get(p, set()))
            for a in state.get(target, set()):
                if a in (TOK, OPEN):
                    continue
                self.add(self.children, a, members)
        elif name in ("RENAME", "KEYWORD_NAME_AS"):
            target = self.var(args[0]) if len(args) == 2 else None
            kinds = self.resolve(args[1], site) if len(args) == 2 else None
            if kinds is None:
                self.fail("%s(%s): the kind it renames to is not known" % (name, inner.strip()))
            if target is None or kinds is None:
                return self.unknown(state, list(state), inner)
            old = state.setdefault(target, set())
            for kind in kinds - {TOK}:
                # The renamed node keeps its children, and whatever is added
                # to it through another copy of the value lands under kind.
                for a in list(old):
                    self.add(self.children, kind, self.children.get(a, set()))
                if not isinstance(kind, tuple):
                    self.add(self.renamed, kind, {a for a in old if a not in (TOK, OPEN)})
            old.update(kinds)
        elif name == "SET_ROOT":
            target = self.var(args[0]) if len(args) == 1 else None
            if target is None:
                return self.unknown(state, list(state), inner)
            # The engine gathers the tokens after the tree under the root.
            for a in state.get(target, set()):
                if a not in (TOK, OPEN):
                    self.add(self.children, a, {"RPN_DanglingTokens"})
        elif name in self.helpers:
            if not self.helper(name, args, state, site):
                self.fail("helper %s(%s): its arguments are not the rule values its model reads"
                          % (name, inner.strip()))
                self.unknown(state, vars_, name + "(" + inner)
        else:
            self.account(name, inner)
            self.unknown(state, vars_, name + "(" + inner)

    def account(self, name, inner):
        """A call the actions make that is no building step the generator
        follows: what it may build must be known. A function of the family's
        C++ builds kinds its code names (opened already); one defined
        elsewhere that builds has the kinds its code names opened here; a
        macro not expanded, or named like one but defined in no header the
        generator reads, cannot be read."""
        if name in self.macros:
            return  # noted where its expansion failed
        if name in self.own:
            return
        kinds = self.outside.get(name)
        if kinds:
            self.built |= kinds
            self.open(kinds)
            return
        if MACRO_NAME.fullmatch(name):
            self.fail("%s(%s) is a macro defined in no header the generator reads" % (name, inner.strip()))

    def helper(self, name, args, state, site):
        """Applies the model of a dialect helper (see HELPER_MODELS); False
        when the call's arguments are not plain rule values."""
        vals = [None if clean(a) == "nullptr" else self.var(a) for a in args]
        need = {"IdentifierRecovery": 1, "TypedLiteral": 3, "CharUsing": 2, "QueryExpression": 1,
                "UnionStep": 4, "SelectOption": 3}[name]
        if len(vals) < need or None in vals[:need]:
            return False

        def flat(*names):
            out = set()
            for v in names:
                if v is not None:
                    out |= self.flat(state.get(v, set()))
            return out

        def value(v):
            return state.setdefault(v, set())

        if name == "IdentifierRecovery":
            # The value becomes an identifier token.
            value(vals[0]).add(TOK)
        elif name == "TypedLiteral":
            # result = Expr(Literal(word, text)) or Expr(word, text); the
            # word is renamed to a token.
            literals = {"RPN_DateLiteral", "RPN_TimestampLiteral", "RPN_TimeLiteral"}
            members = flat(vals[1], vals[2])
            for k in literals:
                self.add(self.children, k, members)
            self.add(self.children, "RPN_Expr", members | literals)
            self.built |= literals | {"RPN_Expr"}
            value(vals[0]).add("RPN_Expr")
            value(vals[1]).add(TOK)
        elif name == "CharUsing":
            # The character set joins the last child of the arguments.
            last = set()
            for a in state.get(vals[0], set()):
                if a not in (TOK, OPEN):
                    last |= self.children.get(a, set())
            if OPEN in last:
                return False
            members = flat(vals[1])
            for c in last:
                if c != TOK:
                    self.add(self.children, c, members)
        elif name == "QueryExpression":
            # value = Expr(value) for some queries.
            self.add(self.children, "RPN_Expr", flat(vals[0]))
            self.built.add("RPN_Expr")
            value(vals[0]).add("RPN_Expr")
        elif name == "UnionStep":
            # result = Expr(left, op, right), or Expr(Expr(left, op, right),
            # order, limit).
            members = flat(*vals[1:6]) | {"RPN_Expr"}
            self.add(self.children, "RPN_Expr", members)
            self.built.add("RPN_Expr")
            value(vals[0]).add("RPN_Expr")
        elif name == "SelectOption":
            # The option, or a HintList of it, starts a temporary list or
            # joins the options (or their last HintList).
            option = flat(vals[2])
            self.add(self.children, "RPN_HintList", option)
            self.built.add("RPN_HintList")
            item = option | {"RPN_HintList"}
            lst = ("L",) + site
            self.add(self.children, lst, item)
            result = value(vals[0])
            for a in list(result) + list(state.get(vals[1], set())):
                if a not in (TOK, OPEN):
                    self.add(self.children, a, item)
            result.add(lst)
        return True


# Per family, the dialect helpers called from actions whose effect on the
# tree is modelled (read from their C++): the kinds they name are not opened
# for their sake.
HELPER_MODELS = {
    "mysql": {"IdentifierRecovery", "TypedLiteral", "CharUsing", "QueryExpression", "UnionStep", "SelectOption"},
}


NODE_LOCAL = re.compile(r"\bNode\s*\*\s*(\w+)\s*=\s*([^;]*);")
FIRST_OF_VALUE = re.compile(r"(\$\d+)\.node\s*!=\s*nullptr\s*\?\s*\1\.node->GetFirstChildNode\(\)\s*:\s*nullptr")
FIRST_OF_LOCAL = re.compile(r"(?:(\w+)\s*!=\s*nullptr\s*\?\s*)?(\w+)->GetFirstChildNode\(\)(?:\s*:\s*nullptr)?")
READ_OF_LOCAL = re.compile(r"(\w+)->Get(?:Next|Prev)\w*\(\)")
# Node methods that only read, or touch nothing the shapes depend on.
READ_METHODS = re.compile(r"(Get\w*|Has\w*|Find\w*|Is\w*|DeleteCat|AddMessage)$")


def guard_of(body, local, at):
    """The kind an enclosing `if` requires of a local (a top-level conjunct
    `local->GetID() == RPN_K` of its condition) where `at` lies in its
    block, or None."""
    for m in re.finditer(r"\bif\s*\(", body):
        depth, i = 1, m.end()
        while i < len(body) and depth:
            depth += {"(": 1, ")": -1}.get(body[i], 0)
            i += 1
        cond = body[m.end():i - 1]
        rest = body[i:].lstrip()
        if not rest.startswith("{"):
            continue
        start = len(body) - len(rest)
        depth, j = 1, start + 1
        while j < len(body) and depth:
            depth += {"{": 1, "}": -1}.get(body[j], 0)
            j += 1
        if not start < at < j:
            continue
        for part in split_top(cond, "&&"):
            g = re.fullmatch(r"\s*%s->GetID\(\)\s*==\s*(RPN_\w+)\s*" % re.escape(local), part)
            if g:
                return g.group(1)
    return None


def split_top(text, sep):
    parts, depth, cur, i = [], 0, [], 0
    while i < len(text):
        if text[i] in "([":
            depth += 1
        elif text[i] in ")]":
            depth -= 1
        if depth == 0 and text.startswith(sep, i):
            parts.append("".join(cur))
            cur, i = [], i + len(sep)
            continue
        cur.append(text[i])
        i += 1
    parts.append("".join(cur))
    return parts


@functools.lru_cache(maxsize=None)
def node_moves(body):
    """Reads an action that handles nodes directly, when all it does to them
    is to walk down first children of a rule value and dissolve some of
    them into their parents (MoveChildrenToParentAndDisappear), rename tokens
    or read. Returns {"locals": local -> (how, source, kinds or None),
    "moved": [local], "built": value -> kinds} or None."""
    locals_, order = {}, []
    for m in NODE_LOCAL.finditer(body):
        name, rhs = m.group(1), m.group(2).strip()
        f = FIRST_OF_VALUE.fullmatch(rhs)
        g = FIRST_OF_LOCAL.fullmatch(rhs)
        if f:
            locals_[name] = ("value", f.group(1), m.start())
        elif g and (g.group(1) in (None, g.group(2))) and g.group(2) in locals_:
            locals_[name] = ("local", g.group(2), m.start())
        elif READ_OF_LOCAL.fullmatch(rhs) and READ_OF_LOCAL.fullmatch(rhs).group(1) in locals_:
            locals_[name] = ("read", READ_OF_LOCAL.fullmatch(rhs).group(1), m.start())
        else:
            return None
        order.append(name)
    if not locals_:
        return None
    # No node reaches the code other than through these locals and the
    # building macros.
    rest = NODE_LOCAL.sub(" ", body)
    if re.search(r"\byyval\b|\byyvsp\b|\$<|\bAnyParserValue\b|\bYYToken\b|\bNode\s*\*|\.node\b(?!\s*[!=]=)|"
                 r"\bnew\s*\(|\bconst_cast\b|\bm_\w+", rest):
        return None
    # A renamed node may only become a token: the action names no grammar
    # kind but in identity tests and its building macros.
    named = set(re.findall(r"\bRPN_\w+", body))
    tested = set(re.findall(r"->GetID\(\)\s*==\s*(RPN_\w+)", body))
    built, first = {}, True
    for name, inner, start, _ in find_calls(body):
        if name in HARMLESS:
            continue
        if name in ("BUILD", "WRAP", "RENAME"):
            args = split_args(inner)
            if len(args) < 2:
                return None
            k = clean(args[1])
            if re.fullmatch(r"RPN_\w+", k):
                tested.add(k)
                parts = [Family.var(a) for a in args[2:]]
                if (name == "BUILD" and first and parts and None not in parts and Family.var(args[0])
                        and not any(start > locals_[n][2] for n in order)):
                    built[Family.var(args[0])] = (k, parts)
        first = False
    if named - tested:
        return None
    moved, kinds = [], {}
    for m in re.finditer(r"(\w+)\s*->\s*(\w+)\s*\(", rest):
        local, method = m.group(1), m.group(2)
        if local not in locals_ or READ_METHODS.match(method):
            continue
        if method == "Rename":
            if locals_[local][0] == "value":
                return None
            continue
        if method != "MoveChildrenToParentAndDisappear" or locals_[local][0] == "read":
            return None
        moved.append(local)
        kinds[local] = guard_of(rest, local, m.start())
    out = {}
    for name in order:
        how, src, _ = locals_[name]
        if how != "read":
            only = kinds.get(name)
            out[name] = (how, src, {only} if only else None)
    return {"locals": out, "moved": moved, "built": built}


DEFINITION = re.compile(r"\b([A-Za-z_]\w*)\s*\([^;{}()]*(?:\([^()]*\)[^;{}()]*)*\)\s*(?:const\s*)?\{")


def defined_functions(text):
    """name -> the grammar kinds the bodies of its building definitions in
    the text name (an empty set for a function that names or builds none)."""
    out = {}
    for m in DEFINITION.finditer(text):
        start, depth, i = m.end(), 1, m.end()
        while i < len(text) and depth > 0:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        if m.group(1) in ("if", "for", "while", "switch", "return", "catch"):
            continue
        body = text[start:i - 1]
        kinds = {k for k in KIND.findall(body) if k not in SKIP} if MUTATION.search(body) else set()
        out.setdefault(m.group(1), set()).update(kinds)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("dialects")
    args = ap.parse_args()
    # Only names of real node kinds count (comments in the sources show
    # placeholders such as RPN_X).
    with open(os.path.join(args.dialects, os.pardir, "model", "kind_names_enum.h"), encoding="utf-8") as f:
        enum = f.read()
    known = set(KIND.findall(enum))
    value = {m.group(1): int(m.group(2)) for m in re.finditer(r"\b(RPN_\w+)\s*=\s*(\d+)", enum)}
    value["0"] = 0
    shared_cpp = os.path.join(args.dialects, os.pardir, "parser", "grammar_actions.cpp")
    src_root = os.path.normpath(os.path.join(args.dialects, os.pardir))
    # The functions of every C++ source, for the calls a family's actions
    # make to code outside its own sources.
    functions = {}
    for dirpath, _, files in os.walk(src_root):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.normpath(os.path.join(dirpath, name))
                with open(path, encoding="utf-8", errors="replace") as f:
                    functions[path] = defined_functions(strip_comments(f.read()))
    errors = []
    lines = ["// Generated by tools/analysis/shape_kinds.py from the dialect grammars; do not edit."]
    kinds, children = set(), set()
    units = [(family, FAMILY_LANGUAGES.get(family)) for family in sorted(os.listdir(args.dialects))]
    units += [(sub, langs) for sub, (langs, _) in sorted(SUBFAMILIES.items())]
    for family, langs in units:
        root = os.path.join(args.dialects, family)
        if not langs or not os.path.isdir(root):
            continue
        subs = {os.path.join(args.dialects, sub): prefix for sub, (_, prefix) in SUBFAMILIES.items()
                if os.path.dirname(sub) == family}
        own_prefix = SUBFAMILIES[family][1] if family in SUBFAMILIES else None
        grammar_files, headers, cpp_texts, cpp_paths = {}, [], [], {os.path.normpath(shared_cpp)}
        walks = list(os.walk(root))
        if own_prefix is not None:
            parent = os.path.dirname(root)
            walks.append((parent, [], [n for n in os.listdir(parent) if n.startswith(own_prefix)
                                        and os.path.isfile(os.path.join(parent, n))]))
        for dirpath, _, files in walks:
            if any(dirpath == r or dirpath.startswith(r + os.sep) for r in subs):
                continue
            for name in sorted(files):
                if dirpath == root and any(name.startswith(pfx) for pfx in subs.values()):
                    continue
                path = os.path.join(dirpath, name)
                if name.endswith(".y"):
                    # One grammar per folder; a family folder's own .y files
                    # are its separator grammar.
                    grammar_files.setdefault(dirpath, []).append(path)
                elif name.endswith("_actions.h"):
                    headers.append(path)
                elif name.endswith((".cpp", ".h")):
                    cpp_paths.add(os.path.normpath(path))
                    with open(path, encoding="utf-8", errors="replace") as f:
                        cpp_texts.append(strip_comments(f.read()))
        headers.append(os.path.join(args.dialects, os.pardir, "parser", "grammar_actions.h"))
        headers += [p for paths in grammar_files.values() for p in paths if p.endswith("_head.y")]
        with open(shared_cpp, encoding="utf-8", errors="replace") as f:
            cpp_texts.append(strip_comments(f.read()))
        cpp = "\n".join(cpp_texts)
        helpers = HELPER_MODELS.get(family, set())
        pure, building = pure_helpers(cpp, helpers)
        cpp_kinds = {k for k in KIND.findall(building) if k in known and k not in SKIP}
        grammars = []
        for d in sorted(grammar_files):
            rules = []
            for path in grammar_files[d]:
                with open(path, encoding="utf-8", errors="replace") as f:
                    rules += source_rules(f.read(), rules[-1][0] if rules else None)
            grammars.append(rules)
        # Macros come from the headers, the grammar heads and the headers of
        # the source tree they include.
        macros = header_macros(headers, src_root)
        own, outside = set(), {}
        for path, defs in functions.items():
            if path in cpp_paths:
                own |= set(defs)
            else:
                for n, ks in defs.items():
                    if ks:
                        outside.setdefault(n, set()).update(k for k in ks if k in known)
        names = [os.path.relpath(d, args.dialects) for d in sorted(grammar_files)]
        fam = Family(grammars, macros, cpp_kinds, pure, helpers, own, outside, names)
        fam.run()
        errors += sorted(fam.errors)
        built = {k for k in fam.built | fam.named | cpp_kinds if k in known}
        for kind in built:
            members = fam.children.get(kind, set())
            constrained = not fam.all_open and kind not in fam.opened and OPEN not in members
            nodes = sorted(a for a in members if a not in (TOK, OPEN) and not isinstance(a, tuple))
            if any(a not in known for a in nodes) or len(nodes) > MAX_CHILDREN:
                constrained = False
            for lang in langs:
                kinds.add((kind, lang))
                if constrained:
                    # An empty set still constrains: the kind gets tokens only.
                    children.add((kind, lang, "0"))
                    for c in nodes:
                        children.add((kind, lang, c))
    if errors:
        for e in errors:
            sys.stderr.write("shape_kinds.py: %s\n" % e)
        sys.stderr.write("shape_kinds.py: %d building step(s) of the grammar actions whose node kinds cannot be "
                         "determined; make them readable here (a macro of an action header, a building call with "
                         "a kind named) or model them\n" % len(errors))
        return 1
    # Sorted by kind value, then language (the checker merges both lists).
    lines += ["ZK7_SHAPE_KIND(%s, %d)" % p for p in sorted(kinds, key=lambda p: (value.get(p[0], 0), p[1], p[0]))]
    lines += ["ZK7_SHAPE_CHILD(%s, %d, %s)" % p
              for p in sorted(children, key=lambda p: (value.get(p[0], 0), p[1], p[0], value.get(p[2], 0), p[2]))]
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
