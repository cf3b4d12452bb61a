#!/usr/bin/env python3
"""Turn the output of `byacc -B` into a grammar class's static tables and
action routines for the GLR engine (src/parser/parserGLR.h).

Writes two files:
  <out-cpp>   the table definitions, yyfinal/yynrules/..., action_code, one
              action routine per rule that has an action, and their table
  <out-decl>  the member declarations, to be included inside the grammar
              class body (it ends in a public: section)

Inside actions: $$ is the rule result (built where the engine says: a copy
of $1, or $1's own stack entry for a rule in_place allows) and $N the
right-hand values of the thread's parse state; { } actions run only while the thread is not exploring
and the normal action set is on (yytrial false); [ ] trial actions always run
and may test yytrial themselves, or yyalt (not exploring and the alternate
action set on) for an alternate action. Actions return a control code
(GLR_KILL_THREAD, ...) with `return`.

The byacc skeleton and globals are discarded. Checks made here fail the build:
mid-rule actions (byacc's $$N rules) are refused, and with --numbered every
/*#N*/ comment before an alternative must equal that alternative's generated
rule number.
"""
import argparse
import re
import sys

# Entries below a rule an action may read; the engine (parserGLR.h, kActionReach) keeps as many.
ACTION_REACH = 16


def fail(msg):
    sys.stderr.write("glrgen: error: %s\n" % msg)
    sys.exit(1)


def int_array(src, name, required=True):
    m = re.search(r"static const YYINT %s\[\] = \{(.*?)\};" % name, src, re.S)
    if not m:
        if required:
            fail("table %s not found in the yacc output" % name)
        return None
    return [int(x) for x in re.findall(r"-?\d+", m.group(1))]


def define(src, name):
    m = re.search(r"^#define %s\s+(-?\d+)" % name, src, re.M)
    if not m:
        fail("%s not found in the yacc output" % name)
    return int(m.group(1))


def string_array(src, name):
    m = re.search(r"static const char \*const %s\[\] = \{(.*?)\n\};" % name, src, re.S)
    if not m:
        fail("table %s not found in the yacc output (is byacc -B in use?)" % name)
    return [None if t == "0" else t for t in re.findall(r'"(?:[^"\\]|\\.)*"|\b0\b', m.group(1))]


def c_unescape(lit):
    return bytes(lit[1:-1], "utf-8").decode("unicode_escape")


def actions(src):
    """Rule number -> (body text) of the reduce switch."""
    m = re.search(r"\n    switch \(yyn\)\n    \{\n(case \d+:.*?)\n    default:\n", src, re.S)
    if not m:
        return {}
    out = {}
    parts = re.split(r"^case (\d+):\n", m.group(1), flags=re.M)
    for i in range(1, len(parts), 2):
        rule = int(parts[i])
        lines = [l for l in parts[i + 1].split("\n") if not l.startswith("#line")]
        while lines and lines[-1].strip() == "":
            lines.pop()
        if lines and lines[-1].strip() == "break;":
            lines.pop()
        body = "\n".join(lines)
        body = body.replace("yystack.l_mark", "yyvsp")
        body = re.sub(r"\byyclearin\b", "YYClearIn()", body)
        body = re.sub(r"\byyerrok\b", "(void)0", body)  # the engine keeps no error-recovery count
        body = re.sub(r"\bYYACCEPT\b", "return GLR_ACCEPT", body)
        body = re.sub(r"\bYYABORT\b", "return yyabort()", body)
        out[rule] = body
    return out


def literal_end(text, i):
    """The index of the quote that closes the string or character literal
    opened at text[i] (len(text) when it is not closed)."""
    q, j, n = text[i], i + 1, len(text)
    while j < n and text[j] != q:
        j += 2 if text[j] == "\\" else 1
    return min(j, n)


def blank_literals(body):
    """The body with the insides of string and character literals blanked
    (positions kept), so that brackets in texts do not count."""
    out = list(body)
    i, n = 0, len(body)
    while i < n:
        c = body[i]
        if c in "'\"":
            j = literal_end(body, i)
            for k in range(i + 1, j):
                out[k] = " "
            i = j + 1
        else:
            i += 1
    return "".join(out)


def blank_comments_and_literals(body):
    """The body with comments and the insides of string and character
    literals blanked (positions and line breaks kept)."""
    out = list(body)
    i, n = 0, len(body)
    while i < n:
        if body.startswith("/*", i) or body.startswith("//", i):
            j = body.find("*/", i + 2) + 2 if body[i + 1] == "*" else body.find("\n", i)
            j = n if j < 2 or j > n else j
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif body[i] in "'\"":
            j = literal_end(body, i)
            for k in range(i + 1, j):
                out[k] = " "
            i = j + 1
        else:
            i += 1
    return "".join(out)


def statement_end(text, i):
    """The index just past the `;` that ends the plain statement starting at
    text[i] (brackets balanced), or -1 when none does or the statement would
    reach past an `else` or a closing bracket of its own."""
    depth, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return -1
        elif c == ";" and depth == 0:
            return i + 1
        elif depth == 0 and re.match(r"else\b", text[i:i + 5]) and not re.match(r"\w", text[i - 1]):
            return -1
        i += 1
    return -1


def trial_quiet(body):
    """Whether an action does nothing while its thread explores but take
    conflict tickets (which only tell threads apart): its whole text is one
    block under `if (!yytrial)` (a { } action as byacc -B writes it), or a
    block whose statements before its first `YYGUARD;` (the guard that
    returns 0 while exploring), if any, are all `CONFLICT_TICKET();`.
    Comments aside."""
    text = blank_comments_and_literals(body).strip()
    m = re.match(r"if\s*\(\s*!\s*yytrial\s*\)\s*\{", text)
    if not m:
        m = re.match(r"\{(\s*CONFLICT_TICKET\s*\(\s*\)\s*;)*\s*(YYGUARD\s*;|\})", text)
        if not m:
            return False
        start = 0
    else:
        start = m.end() - 1
    depth = 0
    for i in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return i == len(text) - 1
    return False


def brace_guarded(body):
    """The action with braces around each plain statement that an `if`,
    `else`, `for` or `while` guards without them: the grammars write such
    statements on the line of their guard, often with more statements after
    them, which compilers warn about as misleadingly indented. The braces
    change nothing else (a nested guard or a block keeps its form)."""
    text = blank_comments_and_literals(body)
    inserts = []
    for m in re.finditer(r"\b(if|for|while|else)\b", text):
        i = m.end()
        if m.group(1) != "else":
            while i < len(text) and text[i] in " \t\n":
                i += 1
            if i >= len(text) or text[i] != "(":
                continue
            depth = 0
            while i < len(text):
                depth += {"(": 1, ")": -1}.get(text[i], 0)
                i += 1
                if depth == 0:
                    break
            # A `while` closing a do ... while loop guards nothing.
            if m.group(1) == "while" and text[:m.start()].rstrip().endswith("}"):
                continue
        while i < len(text) and text[i] in " \t\n":
            i += 1
        if i >= len(text) or text[i] in "{;" or re.match(r"(if|for|while|do|switch|else|case|default)\b", text[i:]):
            continue
        end = statement_end(text, i)
        if end < 0:
            continue
        inserts.append((i, "{ "))
        inserts.append((end, " }"))
    for at, piece in sorted(inserts, key=lambda x: x[0], reverse=True):
        body = body[:at] + piece + body[at:]
    return body


def reader_argument(text, start, end, readers):
    """Whether text[start:end] is a whole argument of a call to one of the
    readers (routines and macros that only read their value arguments)."""
    before = text[:start].rstrip()
    after = text[end:].lstrip()
    if not before or before[-1] not in "(," or not after or after[0] not in ",)":
        return False
    depth = 0
    for i in range(start - 1, -1, -1):
        c = text[i]
        if c in ")]":
            depth += 1
        elif c in "([":
            if depth > 0:
                depth -= 1
                continue
            if c == "[":
                return False
            m = re.search(r"([A-Za-z_]\w*)\s*$", text[:i])
            return m is not None and m.group(1) in readers
    return False


def in_place(body, n, builder, readers):
    """Whether a rule of n (>= 1) symbols may build $$ in the stack entry of
    $1 instead of in a copy of it: the action must then read $1 only while
    $1 still equals that copy. It does when, before the action's first
    mention of $$, $1 appears only as a whole argument of a reader (a
    routine or macro that only reads its values), and after it only inside
    a `builder($$, ...)` call that mentions $$ first (a call that reads
    every value before it writes $$). Actions that index the values other
    than by constants, reach the stack through `ps` or loop are left to the
    copy."""
    if re.search(r"\bps\b|\b(for|while|do|goto)\b", body):
        return False
    if re.search(r"\byyvsp\b(?!\[\s*-?\d+\s*\])", body):
        return False
    text = blank_literals(body)
    uses = list(re.finditer(r"\byyvsp\[\s*%d\s*\]" % (1 - n), text))
    if not uses:
        return True
    first = re.search(r"\byyval\b", text)
    w = first.start() if first else len(text)
    built = None
    if first and builder:
        for c in re.finditer(r"\b%s\s*\(\s*yyval\s*,[^;]*\)\s*;" % re.escape(builder), text):
            if c.start() <= w < c.end():
                built = c
    for u in uses:
        if built is not None and built.start() <= u.start() < built.end():
            continue
        if u.start() < w and reader_argument(text, u.start(), u.end(), readers):
            continue
        return False
    return True


def single_call(stmt):
    """(name, argument text) when the statement is exactly one call
    `name(...)` whose opening bracket closes at its end, else None."""
    m = re.match(r"\s*([A-Za-z_]\w*)\s*\(", stmt)
    if not m or not stmt.rstrip().endswith(")"):
        return None
    depth = 0
    end = len(stmt.rstrip()) - 1
    for i in range(m.end() - 1, end + 1):
        c = stmt[i]
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
            if depth == 0 and i != end:
                return None
    return (m.group(1), stmt[m.end():end]) if depth == 0 else None


def plain_statements(body, forbidden):
    """The statements of an action that is one block of plain statements
    (under the usual `if (!yytrial)`), each as written up to its `;`, or
    None: when the action names what `forbidden` matches, names $n other
    than by a constant index, nests a block, or leaves text after its last
    statement."""
    text = blank_literals(body).strip()
    if re.search(forbidden, text):
        return None
    if re.search(r"\byyvsp\b(?!\[\s*-?\d+\s*\])", text):
        return None
    m = re.match(r"if\s*\(\s*!\s*yytrial\s*\)\s*", text)
    if m:
        text = text[m.end():]
    if not (text.startswith("{") and text.endswith("}")):
        return None
    inner = text[1:-1]
    if "{" in inner or "}" in inner:
        return None
    stmts, depth, start = [], 0, 0
    for i, c in enumerate(inner):
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == ";" and depth == 0:
            stmts.append(inner[start:i])
            start = i + 1
    if inner[start:].strip() or depth != 0:
        return None
    return stmts


def in_place_steps(body, n, builder, readers, steps):
    """Whether a rule whose action changes $1 before it sets $$ from it may
    build $$ in $1's own entry, as `WRAP($1, K); $$ = $1;` does. The action
    must be one block of plain statements (under the usual `if (!yytrial)`).
    Before the first statement that changes $1, $1 is only read (as in
    in_place). From there to the first mention of $$ every statement is a
    call of one of the steps (macros that never leave the action and never
    touch $$), so that no exit sees $$ apart from $1. The first mention of
    $$ is `$$ = $1` or a `builder($$, ...)` call, after which $1 is not
    named again: from then on $$ and $1's entry hold the same value in
    both ways of building (the steps change a value only through its node,
    and the builder sets the node and token fields it leaves out)."""
    if not steps:
        return False
    stmts = plain_statements(body, r"\bps\b|\b(for|while|do|goto)\b")
    if stmts is None:
        return False
    stmts = [t.strip() for t in stmts]
    one = r"\byyvsp\[\s*%d\s*\]" % (1 - n)
    changed = False
    for k, s in enumerate(stmts):
        if re.search(r"\byyval\b", s):
            call = single_call(s)
            assigned = re.fullmatch(r"yyval\s*=\s*" + one, s) is not None
            built = builder and call is not None and call[0] == builder and re.match(r"\s*yyval\s*,", call[1])
            if not (assigned or built):
                return False
            return changed and not any(re.search(one, t) for t in stmts[k + 1:])
        uses = list(re.finditer(one, s))
        if not changed and all(reader_argument(s, u.start(), u.end(), readers) for u in uses):
            continue
        changed = True
        call = single_call(s)
        if call is None or call[0] not in steps:
            return False
    return False


def argument_index(stmt, start, end):
    """The position (from 0) of stmt[start:end] among the arguments of the
    statement's single call (see single_call) when it is a whole argument,
    else None."""
    if single_call(stmt) is None:
        return None
    i = re.match(r"\s*[A-Za-z_]\w*\s*\(", stmt).end()
    depth, index, arg_start = 0, 0, i
    last = len(stmt.rstrip()) - 1
    while i <= last:
        c = stmt[i]
        if c in "([":
            depth += 1
        elif c in ")]" and depth > 0:
            depth -= 1
        elif c == "," or i == last:
            piece = stmt[arg_start:i]
            lead = len(piece) - len(piece.lstrip())
            if arg_start + lead == start and arg_start + len(piece.rstrip()) == end:
                return index
            index += 1
            arg_start = i + 1
        i += 1
    return None


def in_place_untouched(body, n, builder, readers, node_steps):
    """Whether a rule whose action never names $$ may build in $1's own
    entry: $$ starts as $1 in both ways of building and stays equal to it
    when the action never changes $1's own fields. It does not when every
    mention of $1 is a whole argument of a reader, the first argument of a
    node step (a macro that changes its first value only through the node
    and token it points to, and only reads the others), any argument of a
    node step, or a value (not the target) of the builder. The action is one
    block of plain statements (under the usual `if (!yytrial)`), as in
    in_place_steps."""
    if not node_steps:
        return False
    stmts = plain_statements(body, r"\bps\b|\b(for|while|do|goto)\b|\byyval\b")
    if stmts is None:
        return False
    one = r"\byyvsp\[\s*%d\s*\]" % (1 - n)
    for s in stmts:
        call = single_call(s)
        for u in re.finditer(one, s):
            if reader_argument(s, u.start(), u.end(), readers):
                continue
            index = argument_index(s, u.start(), u.end()) if call is not None else None
            if index is not None and call[0] in node_steps:
                continue
            if index is not None and index >= 2 and builder and call[0] == builder:
                continue
            return False
    return True


def skip_self_copy(body, n):
    """The action of a rule built in $1's own entry with every `$$ = $1;`
    made an expression that copies only when $$ is not that entry: where
    the engine builds in place, $$ = $1 is then no 64-byte copy onto itself
    (the compiler cannot see that the two are one). One expression, so that
    an `if` around it keeps its `else`."""
    text = blank_literals(body)
    one = "yyvsp[%d]" % (1 - n)
    out, last = [], 0
    for m in re.finditer(r"\byyval\s*=\s*yyvsp\[\s*%d\s*\]\s*;" % (1 - n), text):
        out.append(body[last:m.start()])
        out.append("(&yyval != &%s ? (void)(yyval = %s) : (void)0);" % (one, one))
        last = m.end()
    out.append(body[last:])
    return "".join(out)


def strip_code(text):
    """The grammar section with comments (except /*#N*/ markers), strings,
    character literals, { } actions and [ ] trial actions blanked out."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            m = re.match(r"/\*#(\d+)\*/", text[i:j])
            out.append(" @%s@ " % m.group(1) if m else " ")
            i = j
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif c in "'\"":
            j = literal_end(text, i)
            out.append(" LIT ")
            i = j + 1
        elif c in "{[":
            close = "}" if c == "{" else "]"
            depth, j = 0, i
            while j < n:
                if text[j] == c:
                    depth += 1
                elif text[j] == close:
                    depth -= 1
                    if depth == 0:
                        break
                elif text[j] in "'\"":
                    j = literal_end(text, j)
                elif text.startswith("/*", j):
                    k = text.find("*/", j + 2)
                    j = n if k < 0 else k + 1
                j += 1
            out.append(" ACTION ")
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def numbered_markers(grammar_text):
    """List of (expected number, actual rule number) for each /*#N*/ marker."""
    parts = grammar_text.split("\n%%", 2)
    if len(parts) < 2:
        fail("grammar file has no %% section")
    body = strip_code(parts[1])
    toks = re.findall(r"@\d+@|[A-Za-z_.$][\w.$]*|:|\||;|%\w+|ACTION|LIT", body)
    rule = 0
    in_rule = False
    alt_has_symbols = False
    pending = []
    result = []
    i = 0
    while i < len(toks):
        t = toks[i]
        if t.startswith("@"):
            num = int(t[1:-1])
            if in_rule and not alt_has_symbols:
                result.append((num, rule))
            else:
                pending.append(num)
        elif t == ":":
            rule += 1
            in_rule = True
            alt_has_symbols = False
            result.extend((p, rule) for p in pending)
            pending = []
        elif t == "|":
            rule += 1
            alt_has_symbols = False
            result.extend((p, rule) for p in pending)
            pending = []
        elif t == ";":
            in_rule = False
        elif t == "%prec":
            i += 1
        elif in_rule:
            # A name followed by ':' starts the next rule (the ';' is optional).
            if i + 1 < len(toks) and toks[i + 1] == ":" and re.match(r"[A-Za-z_]", t):
                in_rule = False
            else:
                alt_has_symbols = True
        i += 1
    if pending:
        fail("rule number comment /*#%d*/ is not followed by an alternative" % pending[0])
    return result


def prologue(grammar_text):
    head = grammar_text.split("\n%%", 1)[0]
    return "\n".join(m.group(1) for m in re.finditer(r"^%\{\n?(.*?)^%\}", head, re.S | re.M))


def fmt_ints(values):
    lines = []
    for i in range(0, len(values), 16):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + 16]) + ",")
    return "\n".join(lines)


def fmt_records(rows, per_line):
    lines = []
    for i in range(0, len(rows), per_line):
        lines.append("    " + ", ".join("{%s}" % ", ".join(str(v) for v in r) for r in rows[i:i + per_line]) + ",")
    return "\n".join(lines)


# The kind of a combined row's entry, added to its check (the token): the
# engine's kCombinedReduce and kCombinedConflict (parserGLR.h). Tokens stay
# below the first, so that the check tells the token and the kind at once.
COMBINED_REDUCE = 0x2000
COMBINED_CONFLICT = 0x4000

# A rule record's kind (the engine's kRuleUnit ... kRuleOwn, parserGLR.h).
RULE_UNIT, RULE_IN_PLACE, RULE_BARE, RULE_COPY, RULE_OWN = 0, 1, 2, 3, 4


def combined_rows(tables, nstates, maxtoken, shift_end):
    """Each state's shift, reduce and conflict rows as one row of (token,
    (check, value)) pairs, so that a step looks its token up once: the check
    is the token plus its kind (0 a shift, COMBINED_REDUCE a reduction,
    COMBINED_CONFLICT a conflict), the value the shift's target (as
    shift_end(state, target) gives it: past the chain rules), the rule or
    the conflict's list in yyctable. The rows are disjoint
    (conflicts_stand_alone). Tokens (and the error token) must stay below
    COMBINED_REDUCE: refused otherwise."""
    if max(maxtoken, 256) >= COMBINED_REDUCE:
        fail("token numbers up to %d do not fit the combined rows" % maxtoken)
    check, table = tables["yycheck"], tables["yytable"]
    by_base = {}  # a base's lookups find position i where check[i] == i - base
    for i, c in enumerate(check):
        if 0 <= c <= maxtoken:
            by_base.setdefault(i - c, []).append((c, table[i]))
    rows = []
    for s in range(nstates):
        row = {}
        for name, kind in (("yysindex", 0), ("yyrindex", COMBINED_REDUCE), ("yycindex", COMBINED_CONFLICT)):
            b = tables[name][s]
            if b == 0:
                continue
            for tok, v in by_base.get(b, ()):
                row[tok] = (tok + kind, shift_end(s, v) if kind == 0 else v)
        rows.append(tuple(sorted(row.items())))
    return rows


def pack_rows(rows, span):
    """Bases for rows of (key, value) pairs sorted by key (keys 0 .. span),
    first-fit with the longest rows first: each distinct row gets a base of
    its own (>= 1, so that base 0 finds nothing) where all its keys land on
    free places; equal rows share one. The free places are one large integer
    as a bitmap, so that the fitting bases of a row are found for all bases
    at once (one shift and one AND per key) instead of base by base. Returns
    {row: base} and the highest place taken."""
    distinct = sorted(set(r for r in rows if r), key=lambda r: (-len(r), r))
    occupied = 0  # bit p: place p holds an entry
    taken = 0     # bit b: base b is some row's
    top = 0
    base_of = {}
    for r in distinct:
        # Places past top + span are all free, so base top + 1 always fits.
        free = ((1 << (top + 2 * span + 2)) - 1) & ~occupied
        fits = ((1 << (top + 2)) - 2) & ~taken
        for k, _ in r:
            fits &= free >> k
        b = (fits & -fits).bit_length() - 1
        taken |= 1 << b
        base_of[r] = b
        mask = 0
        for k, _ in r:
            mask |= 1 << k
        occupied |= mask << b
        top = max(top, b + r[-1][0])
    return base_of, top


def combined_entries(rows, span):
    """The combined rows packed (pack_rows) and padded so that any base plus
    any token up to span stays inside: (entries, base of each state)."""
    base_of, top = pack_rows(rows, span)
    size = max([top + 1] + [b + span + 1 for b in base_of.values()])
    entries = [(-1, 0)] * size
    for r, b in base_of.items():
        for k, v in r:
            entries[b + k] = v
    return entries, [base_of[r] if r else 0 for r in rows]


def goto_rows(tables, nstates):
    """Each side's goto row as byacc packed it: {uncovered state: state}
    ({} for a side with only its default goto). A goto base that an action
    row also has is refused (its entries could not be told apart)."""
    check, table = tables["yycheck"], tables["yytable"]
    by_base = {}  # a base's lookups find position i where check[i] == i - base
    for i, c in enumerate(check):
        if 0 <= c < nstates:
            by_base.setdefault(i - c, {})[c] = table[i]
    action_bases = set(b for name in ("yysindex", "yyrindex", "yycindex") for b in tables[name] if b != 0)
    rows = []
    for a, g in enumerate(tables["yygindex"]):
        if g != 0 and g in action_bases:
            fail("the goto row of side %d shares its base with an action row" % a)
        rows.append(dict(by_base.get(g, {})) if g != 0 else {})
    return rows


def resolved_gotos(tables, chain, nstates):
    """Each side's gotos as the engine takes them: the goto, then while that
    state's default reduction is a chain rule (chain side c), the goto of c
    from the same uncovered state u, so that no goto needs a chain test
    (GLRParser::goto_t). The gotos of a side A from u differ from those of
    its default path (A's default goto, then the default gotos of the chain
    sides met) only where u has an entry in A's row or in the row of one of
    those sides: such a u gets an entry where its end differs from the
    default path's end, which becomes the default. The plain tables keep the
    plain gotos (the expected-token simulation reads those). Returns the rows
    ({u: state}) and the defaults."""
    rows = goto_rows(tables, nstates)
    dgoto = tables["yydgoto"]

    def end(u, start):
        st = start
        for _ in range(nstates + 1):
            c = chain[st]
            if c == 0:
                return st
            st = rows[c].get(u, dgoto[c])
        fail("the chain rules from state %d do not end" % start)

    ends, defaults = [], []
    for a, row in enumerate(rows):
        met = set(row)
        st = end(-1, dgoto[a])  # u = -1: in no row, the default path
        d = dgoto[a]
        while chain[d] != 0:
            met.update(rows[chain[d]])
            d = dgoto[chain[d]]
        resolved = {}
        for u in met:
            e = end(u, row.get(u, dgoto[a]))
            if e != st:
                resolved[u] = e
        ends.append(resolved)
        defaults.append(st)
    return ends, defaults


def packed_gotos(ends, nstates):
    """The resolved goto rows (keys: uncovered states) packed (pack_rows) and
    padded for any state: the entries and each side's base (a row without
    entries: 0)."""
    rows = [tuple(sorted((u, (u, v)) for u, v in r.items())) for r in ends]
    span = nstates - 1
    base_of, top = pack_rows(rows, span)
    size = max([top + 1, span + 1] + [b + span + 1 for b in base_of.values()])
    packed = [(-1, 0)] * size
    for r, b in base_of.items():
        for k, v in r:
            packed[b + k] = v
    return packed, [base_of[r] if r else 0 for r in rows]


def conflicts_stand_alone(tables):
    """The engine looks a token up in its state's shift and reduce rows before
    the conflict row (GLRParser::run_steps_t), which is right only while a
    token with a conflict entry has no shift or reduce entry in the same
    state (byacc -B lists all the token's actions in the conflict table):
    refused otherwise."""
    check = tables["yycheck"]
    tokens_of = {}  # a base's lookups find position i where check[i] == i - base
    for i, c in enumerate(check):
        if c >= 0:
            tokens_of.setdefault(i - c, set()).add(c)
    for s, cb in enumerate(tables["yycindex"]):
        if cb == 0:
            continue
        others = set()
        for name in ("yysindex", "yyrindex"):
            b = tables[name][s]
            if b != 0:
                others |= tokens_of.get(b, set())
        both = tokens_of.get(cb, set()) & others
        if both:
            fail("state %d has a conflict entry and a shift or reduce entry for token %d" % (s, min(both)))


def final_takes_no_end(tables, final):
    """The engine tests for acceptance in the final state only once the
    lookups of the end of input found nothing there (GLRParser::run_steps_t),
    which is right only while the final state has no shift, reduce or
    conflict entry for the end of input (token 0): refused otherwise."""
    check = tables["yycheck"]
    for name in ("yysindex", "yyrindex", "yycindex"):
        b = tables[name][final]
        if b != 0 and 0 <= b < len(check) and check[b] == 0:
            fail("the final state %d has an entry for the end of input in %s" % (final, name))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--yacc-output", required=True)
    ap.add_argument("--grammar", required=True)
    ap.add_argument("--class", dest="cls", required=True)
    ap.add_argument("--value", required=True)
    ap.add_argument("--header", required=True)
    ap.add_argument("--namespace", default="ZK7NS")
    ap.add_argument("--numbered", action="store_true")
    ap.add_argument("--in-place-builder", default="")
    ap.add_argument("--in-place-readers", default="")
    ap.add_argument("--in-place-steps", default="")
    ap.add_argument("--in-place-node-steps", default="")
    ap.add_argument("--out-cpp", required=True)
    ap.add_argument("--out-decl", required=True)
    a = ap.parse_args()

    src = open(a.yacc_output, encoding="utf-8", errors="replace").read()
    gtext = open(a.grammar, encoding="utf-8", errors="replace").read()

    tables = {}
    for name in ("yylhs", "yylen", "yydefred", "yydgoto", "yysindex", "yyrindex", "yygindex", "yytable", "yycheck"):
        tables[name] = int_array(src, name)
    nstates = len(tables["yydefred"])
    tables["yycindex"] = int_array(src, "yycindex", False) or [0] * nstates
    tables["yyctable"] = int_array(src, "yyctable", False) or [0]
    if not any(tables["yycindex"]):
        tables["yyctable"] = [0]  # no conflicts: the single entry 0
    tablesize = define(src, "YYTABLESIZE")
    final = define(src, "YYFINAL")
    maxtoken = define(src, "YYMAXTOKEN")
    if len(tables["yytable"]) != tablesize + 1 or len(tables["yycheck"]) != tablesize + 1:
        fail("yytable/yycheck do not have YYTABLESIZE + 1 entries")
    if any(len(tables[n]) != nstates for n in ("yysindex", "yyrindex", "yycindex")):
        fail("yysindex/yyrindex/yycindex do not have one entry per state")
    if len(tables["yylhs"]) != len(tables["yylen"]) or len(tables["yygindex"]) != len(tables["yydgoto"]):
        fail("yylhs/yylen or yygindex/yydgoto differ in length")
    conflicts_stand_alone(tables)
    final_takes_no_end(tables, final)

    names = string_array(src, "yyname")
    if len(names) < maxtoken + 1:
        names += [None] * (maxtoken + 1 - len(names))
    names = names[:maxtoken + 1]
    names[0] = '"end-of-file"'
    # The error token has no name: byacc's "error" entry would otherwise
    # show up in expected-token lists and be offered to autocompletion.
    if len(names) > 256:
        names[256] = None

    rules = [c_unescape(r) for r in string_array(src, "yyrule") if r is not None]
    nrules = len(tables["yylhs"])
    for r in rules:
        if re.search(r"(^|\s)\$\$\d+(\s|$)", r):
            fail("mid-rule action in rule '%s': write it as a named empty marker rule" % r)
    if len(rules) != nrules:
        fail("rule count mismatch (%d rules, %d rule texts)" % (nrules, len(rules)))

    if a.numbered:
        errors = []
        for expected, actual in numbered_markers(gtext):
            if expected != actual:
                text = rules[actual] if actual < len(rules) else "?"
                errors.append("/*#%d*/ stands before rule %d (%s)" % (expected, actual, text))
        if errors:
            fail("rule numbers differ from the grammar's numbering:\n  " + "\n  ".join(errors))

    acts = actions(src)
    # An empty action does what no action does ($$ is $1, or the default
    # value of an empty rule): the rule takes the engine's short ways.
    acts = {r: b for r, b in acts.items()
            if not re.fullmatch(r"\s*(if\s*\(\s*!\s*yytrial\s*\)\s*)?\{\s*\}\s*", blank_literals(b))}
    # The engine keeps the entries a reduction's action reads contiguous: the
    # rule's own and at most ACTION_REACH below them ($0, $-1, ...).
    for r, body in acts.items():
        below = [int(k) + 1 - tables["yylen"][r] for k in re.findall(r"yyvsp\[\s*-\s*(\d+)\s*\]", body)]
        if below and max(below) > ACTION_REACH:
            fail("the action of rule %d reads %d entries below the rule (at most %d)" % (r, max(below), ACTION_REACH))
    cls, val = a.cls, a.value

    out = []
    out.append("// Generated by tools/grammar/glrgen.py from %s; do not edit." % a.grammar.split("/")[-1])
    out.append('#include "%s"' % a.header)
    pro = prologue(gtext)
    if pro.strip():
        out.append(pro)
    out.append("")
    out.append("namespace %s {" % a.namespace)
    out.append("")
    for name in ("yylhs", "yylen", "yydefred", "yydgoto", "yysindex", "yyrindex", "yycindex", "yygindex",
                 "yytable", "yycheck", "yyctable"):
        out.append("const int %s::%s[] = {\n%s\n};" % (cls, name, fmt_ints(tables[name])))
    # The same tables packed for the engine's hot path: each check entry beside
    # its action, and each state's combined row base beside its default reduction;
    # each nonterminal's goto base beside its default goto.
    # The action entries, default reductions and chain sides are 16-bit; a
    # grammar whose numbers do not fit runs on the plain tables (null packed
    # tables).
    fits16 = all(-32768 <= v <= 32767 for v in tables["yycheck"] + tables["yytable"] + tables["yydefred"] +
                 tables["yylhs"])
    # Whether each rule has an action: 0 none (the rule keeps its first value
    # in place), 1 an action building $$ in a copy of $1, 2 an action
    # building $$ in $1's own entry (see in_place, in_place_steps and
    # in_place_untouched; only with packed tables, which tell the engine so).
    has_action = [0] * nrules
    readers = set(a.in_place_readers.split())
    steps = set(a.in_place_steps.split())
    node_steps = set(a.in_place_node_steps.split())
    for r in acts:
        n = tables["yylen"][r]
        # The start side's rules take the copy: their reduction may accept.
        fits = fits16 and n >= 1 and tables["yylhs"][r] != 0 and (
            in_place(acts[r], n, a.in_place_builder, readers) or
            in_place_steps(acts[r], n, a.in_place_builder, readers, steps) or
            in_place_untouched(acts[r], n, a.in_place_builder, readers, node_steps))
        has_action[r] = 2 if fits else 1
    # Whether a rule's action does something while the thread explores but
    # take conflict tickets (trial_quiet: 0 for none, a { } action and a
    # [ ] action that only takes tickets before its first `YYGUARD;`). The
    # engine passes the end of input's exploration at once where every
    # reduction it would make has 0 (see GLRParser::ReplayQuietEnd).
    trial = [0] * nrules
    for r in acts:
        trial[r] = 0 if trial_quiet(acts[r]) else 1
    # Each state's bases, its default reduction and its chain side: the left
    # side of that reduction's rule when the rule has one symbol and no
    # action, so that the engine takes the goto of that side at once (0: none;
    # the start side never is one). Default reductions and sides are 16-bit,
    # as the packed entries (fits16 covers them); a grammar without packed
    # entries gets no packed states either.
    # What each reduction does, so that the engine tells its short ways by one
    # field (GLRRuleEntry::kind): RULE_UNIT (one symbol) and RULE_IN_PLACE
    # (more) for a rule without action whose side is not the start side,
    # RULE_BARE for any other without action, RULE_COPY and RULE_OWN for
    # actions building $$ in a copy of $1 or in its own entry (never the
    # start side's).
    kind = [((RULE_UNIT if tables["yylen"][r] == 1 else RULE_IN_PLACE)
             if tables["yylen"][r] >= 1 and tables["yylhs"][r] != 0 else RULE_BARE)
            if has_action[r] == 0 else (RULE_OWN if has_action[r] == 2 else RULE_COPY) for r in range(nrules)]
    chain = [tables["yylhs"][r] if r != 0 and kind[r] == RULE_UNIT else 0
             for r in tables["yydefred"]]
    if fits16:
        # The gotos past the chain rules (resolved_gotos); the packed
        # entries hold their rows, the steps find shifts, reductions and
        # conflicts in the combined rows.
        ends, goto_default = resolved_gotos(tables, chain, nstates)
        entries, goto_base = packed_gotos(ends, nstates)
        out.append("static const ZK7NS::GLRPackedEntry %s_packed_actions[] = {\n%s\n};" % (
            cls, fmt_records(entries, 8)))
        # Each state's shift, reduce and conflict rows in one (combined_rows),
        # padded for every token and the error token (256); a shift to a
        # state with a chain side holds the state the chain ends in from the
        # shifting state (the state below the shifted token).
        def shift_end(st, target):
            c = chain[target]
            return target if c == 0 else ends[c].get(st, goto_default[c])
        rows = combined_rows(tables, nstates, maxtoken, shift_end)
        combined, combined_base = combined_entries(rows, max(maxtoken, 256))
        # A state with a default reduction tells it in place of its base
        # (as ~rule): the engine reduces there without a lookup, so its rows
        # must be empty (byacc gives a default reduction only to a state
        # without shifts and other reductions).
        for st, d in enumerate(tables["yydefred"]):
            if d != 0:
                if rows[st]:
                    fail("state %d has a default reduction and action entries" % st)
                combined_base[st] = ~d
        out.append("static const ZK7NS::GLRPackedEntry %s_packed_combined[] = {\n%s\n};" %
                   (cls, fmt_records(combined, 8)))
        out.append("static const ZK7NS::GLRStateEntry %s_packed_states[] = {\n%s\n};" %
                   (cls, fmt_records(list(zip(combined_base, tables["yydefred"], chain)),
                                     4)))
    else:
        out.append("static const ZK7NS::GLRPackedEntry* const %s_packed_combined = nullptr;" % cls)
        out.append("static const ZK7NS::GLRStateEntry* const %s_packed_states = nullptr;" % cls)
    out.append("static const ZK7NS::GLRRuleEntry %s_packed_rules[] = {\n%s\n};" %
               (cls, fmt_records(list(zip(tables["yylhs"], tables["yylen"], kind, trial)), 8)))
    if fits16:
        out.append("static const ZK7NS::GLRGotoEntry %s_packed_gotos[] = {\n%s\n};" %
                   (cls, fmt_records(list(zip(goto_base, goto_default)), 8)))
    else:
        out.append("static const ZK7NS::GLRPackedEntry* const %s_packed_actions = nullptr;" % cls)
        out.append("static const ZK7NS::GLRGotoEntry* const %s_packed_gotos = nullptr;" % cls)
    out.append("const ZK7NS::GLRPackedTables %s::yypacked = {%s_packed_actions, %s_packed_states, "
               "%s_packed_rules, %s_packed_gotos, %s_packed_combined};" % (cls, cls, cls, cls, cls, cls))
    out.append("const char* %s::yyname[] = {" % cls)
    for i in range(0, len(names), 8):
        out.append("    " + ", ".join(n if n is not None else "nullptr" for n in names[i:i + 8]) + ",")
    out.append("};")
    out.append('const char* %s::yystaterules[] = {""};' % cls)
    out.append('const char* %s::yyrule[] = {""};' % cls)
    out.append("char %s::m_reduced_rule_array[] = {0};" % cls)
    out.append("")
    out.append("int %s::yyfinal() const { return %d; }" % (cls, final))
    out.append("int %s::yynrules() const { return %d; }" % (cls, nrules))
    out.append("const char** %s::yyruletab() const { return yyrule; }" % cls)
    out.append("char* %s::yyreduced_rule_array() const { return m_reduced_rule_array; }" % cls)
    out.append("")
    # Each rule's action is a member routine of its own, reached through a
    # table of plain routines indexed by rule number (yyroutines, which the
    # engine calls directly): one indirect call per reduction instead of a
    # switch over rule groups and a switch over the group's rules. A body
    # runs inside do { } while (0), so that a `break` leaves the action as it
    # left the case of a switch.
    out.append("int %s::action_code(int rule, YYparsestate<%s>* ps) {" % (cls, val))
    out.append("  if (rule < 0 || rule >= %d) return 0;" % nrules)
    out.append("  const yyroutine f = yyroutines[rule];")
    out.append("  return f != nullptr ? f(this, ps) : 0;")
    out.append("}")
    for r in sorted(acts):
        out.append("")
        out.append("int %s::yyact_%d(YYparsestate<%s>* ps) {" % (cls, r, val))
        out.append("  const bool yytrial = ps->m_exploring || !m_normal_actions;")
        out.append("  const bool yyalt = !ps->m_exploring && m_alternate_actions;")
        out.append("  %s* yyvsp = ps->m_value_top;" % val)
        out.append("  %s& yyval = *ps->m_rule_target;" % val)
        out.append("  (void)yytrial;\n  (void)yyalt;\n  (void)yyvsp;\n  (void)yyval;")
        body = skip_self_copy(acts[r], tables["yylen"][r]) if has_action[r] == 2 else acts[r]
        out.append("  do {\n%s\n  } while (0);\n  return 0;\n}" % brace_guarded(body))
        out.append("int %s::yyroutine_%d(ZK7NS::GLRParser<%s>* p, YYparsestate<%s>* ps) {" % (cls, r, val, val))
        out.append("  return static_cast<%s*>(p)->yyact_%d(ps);\n}" % (cls, r))
    out.append("")
    out.append("const %s::yyroutine %s::yyroutines[] = {" % (cls, cls))
    for i in range(0, nrules, 4):
        out.append("    " + " ".join(("&%s::yyroutine_%d," % (cls, r)) if r in acts else "nullptr,"
                                     for r in range(i, min(nrules, i + 4))))
    out.append("};")
    out.append("")
    out.append("}  // namespace %s" % a.namespace)
    open(a.out_cpp, "w").write("\n".join(out) + "\n")

    d = []
    d.append("// Generated by tools/grammar/glrgen.py from %s; do not edit." % a.grammar.split("/")[-1])
    d.append("// Member declarations of %s, included inside its class body." % cls)
    d.append(" public:")
    for name in ("yylhs", "yylen", "yydefred", "yydgoto", "yysindex", "yyrindex", "yycindex", "yygindex",
                 "yytable", "yycheck", "yyctable"):
        d.append("  static const int %s[];" % name)
    d.append("  static const ZK7NS::GLRPackedTables yypacked;")
    d.append("  static const char* yyname[];")
    d.append("  static const char* yystaterules[];")
    d.append("  static const char* yyrule[];")
    d.append("  static char m_reduced_rule_array[];")
    d.append("  static constexpr unsigned int yymaxtoken = %d;" % maxtoken)
    d.append("  static constexpr unsigned int yytablesize = %d;" % tablesize)
    d.append("  static constexpr int yyfinal_state = %d;" % final)
    d.append("  static constexpr int yyrule_count = %d;" % nrules)
    d.append("  static constexpr int yystate_count = %d;" % nstates)
    toks = []
    for i, n in enumerate(names):
        if n is None or i == 0:
            continue
        s = c_unescape(n)
        if re.match(r"^[A-Za-z_]\w*$", s) and s != "error":
            toks.append("    %s = %d," % (s, i))
    if toks:
        d.append("  enum Tokens {\n%s\n  };" % "\n".join(toks))
    d.append("  int yyfinal() const override;")
    d.append("  int yynrules() const override;")
    d.append("  const char** yyruletab() const override;")
    d.append("  char* yyreduced_rule_array() const override;")
    d.append("  int action_code(int rule, YYparsestate<%s>* ps) override;" % val)
    d.append("  typedef ZK7NS::GLRParser<%s>::ActionRoutine yyroutine;" % val)
    d.append("  // The action routine of each rule (null: none), for UsePackedTables.")
    d.append("  static const yyroutine yyroutines[];")
    d.append(" private:")
    for r in sorted(acts):
        d.append("  int yyact_%d(YYparsestate<%s>* ps);" % (r, val))
        d.append("  static int yyroutine_%d(ZK7NS::GLRParser<%s>* p, YYparsestate<%s>* ps);" % (r, val, val))
    d.append(" public:")
    open(a.out_decl, "w").write("\n".join(d) + "\n")


if __name__ == "__main__":
    main()
