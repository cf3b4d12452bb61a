"""Reads the dialect grammars for the tools that derive facts from them.

Two forms of a grammar are read: its yacc source (rules with their actions
as written, $$ and $N) and byacc's output of it (the rule texts and the
reduce actions, yyval and yyvsp[N]). Both forms give a list of rules; the
helpers split an action's calls and their arguments and read the
function-like macros of the dialects' action headers.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glrgen  # noqa: E402


def strip_comments(text):
    """Drops /* */ and // comments, keeping strings and character literals."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def text_macros(text):
    """Function-like macros of a C text: name -> (params, body)."""
    macros = {}
    text = strip_comments(text.replace("\\\n", " "))
    for m in re.finditer(r"^[ \t]*#define[ \t]+([A-Za-z_]\w*)\(([^)]*)\)(.*)$", text, re.M):
        params = [p.strip() for p in m.group(2).split(",") if p.strip()]
        macros[m.group(1)] = (params, m.group(3))
    return macros


def read_macros(paths):
    """Function-like macros of the action headers: name -> (params, body)."""
    macros = {}
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            macros.update(text_macros(f.read()))
    return macros


# The includes of the source tree that are followed for macros.
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"((?:dialects|parser)/[^"]+\.h)"', re.M)
# A name written as a macro (upper case with an underscore).
MACRO_NAME = re.compile(r"[A-Z][A-Z0-9]*_[A-Z0-9_]*")


def with_includes(paths, src_root, texts=()):
    """The headers and grammar heads, with the headers of the source tree
    they (and the given texts) include, followed to the end."""
    seen, todo = set(), list(paths)
    for text in texts:
        todo += [os.path.join(src_root, inc) for inc in INCLUDE.findall(text)]
    while todo:
        path = os.path.normpath(todo.pop())
        if path in seen or not os.path.isfile(path):
            continue
        seen.add(path)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        todo += [os.path.join(src_root, inc) for inc in INCLUDE.findall(text)]
    return sorted(seen)


def blank_strings(text):
    """The text with the contents of string literals blanked out."""
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', text)


def header_macros(paths, src_root, texts=()):
    """The function-like macros of the headers, of the given texts and of the
    headers of the source tree all of them include, followed to the end. The
    contents of string literals in the bodies are blanked, as they are in
    the actions, so that a comma in a message text splits no argument list."""
    macros = read_macros(with_includes(paths, src_root, texts))
    for text in texts:
        macros.update(text_macros(text))
    return {n: (params, blank_strings(body)) for n, (params, body) in macros.items()}


def expand_strictly(text, macros, skip=frozenset()):
    """The text with the macros' calls expanded, __VA_ARGS__ included, and
    the calls that could not be expanded: [(name, reason)]."""
    failed = []
    return expand_macros(text, macros, skip, variadic=True, failed=failed), failed


def undefined_macro_calls(text, defined):
    """The calls of the text named like a macro but not in `defined`:
    [(name, argument text)]."""
    return [(name, inner) for name, inner, _, _ in find_calls(text)
            if name not in defined and MACRO_NAME.fullmatch(name)]


def split_args(text):
    """The top-level comma-separated arguments of a call's parenthesised text."""
    args, depth, cur = [], 0, []
    for ch in text:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        if ch == "," and depth == 0:
            args.append("".join(cur).strip())
            cur = []
        else:
            cur.append(ch)
    last = "".join(cur).strip()
    if last or args:
        args.append(last)
    return args


def find_calls(text):
    """Every NAME(args) of the text, in order, nested calls included."""
    calls = []
    for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", text):
        start = m.end()
        depth, i = 1, start
        while i < len(text) and depth > 0:
            if text[i] in "\"'":
                q = text[i]
                i += 1
                while i < len(text) and text[i] != q:
                    i += 2 if text[i] == "\\" else 1
            elif text[i] == "(":
                depth += 1
            elif text[i] == ")":
                depth -= 1
            i += 1
        calls.append((m.group(1), text[start:i - 1], m.start(), i))
    return calls


def expand_macros(text, macros, skip=frozenset(), depth=0, variadic=False, failed=None):
    """The text with the calls of the macros (name -> (params, body)), but
    those named in skip, replaced by their bodies, nested up to 8 deep.
    With `variadic`, a last parameter `...` takes the remaining arguments
    as __VA_ARGS__. A call left as it is (its arguments do not fit the
    parameters, or it lies deeper than 8) is noted in the list `failed`, when
    given, as (name, reason)."""
    if depth > 8:
        if failed is not None:
            failed.extend((name, "expanded more than 8 deep") for name, _, _, _ in find_calls(text)
                          if name in macros and name not in skip)
        return text
    out, pos = [], 0
    for name, inner, start, end in find_calls(text):
        if start < pos or name not in macros or name in skip:
            continue
        params, body = macros[name]
        args = split_args(inner)
        rest = None
        if variadic and params and params[-1] == "...":
            params = params[:-1]
            if len(args) >= len(params):
                args, rest = args[:len(params)], args[len(params):]
        if len(args) != len(params):
            if failed is not None:
                failed.append((name, "%d arguments for the parameters (%s)" % (len(args), ", ".join(macros[name][0]))))
            continue
        for p, a in zip(params, args):
            body = re.sub(r"\b%s\b" % re.escape(p), lambda _m, a=a: a, body)
        if rest is not None:
            if re.search(r"#\s*__VA_ARGS__|##", body):
                if failed is not None:
                    failed.append((name, "stringizes or pastes its arguments"))
                continue
            if not rest:
                # No variable arguments: the comma before them goes too.
                body = re.sub(r",\s*__VA_ARGS__\b", "", body)
            body = re.sub(r"\b__VA_ARGS__\b", lambda _m: ", ".join(rest), body)
        out.append(text[pos:start])
        out.append(" " + expand_macros(body, macros, skip, depth + 1, variadic, failed) + " ")
        pos = end
    out.append(text[pos:])
    return "".join(out)


def balanced(text, start):
    """The text between the parenthesis at `start` and its partner."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
    return text[start + 1:]


def source_rules(text, lhs=None):
    """The rules of a grammar text: [(lhs, [items])], an item being a symbol
    name, a character literal or ('ACTION', text). Only the rules section
    counts (between the first and second %%, or the whole fragment). A
    fragment may go on with alternatives of `lhs`, the last rule of the
    fragment before it."""
    text = strip_comments(text)
    if "\n%%" in "\n" + text:
        parts = re.split(r"^%%[ \t]*$", text, flags=re.M)
        text = parts[1] if len(parts) > 1 else ""
    elif re.search(r"^\s*%(token|start|left|right|nonassoc|type|union|expect|\{)", text, re.M):
        return []
    tokens, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c.isspace():
            i += 1
        elif c in "{[":
            close = "}" if c == "{" else "]"
            depth, j = 0, i
            while j < n:
                ch = text[j]
                if ch in "\"'":
                    k = j + 1
                    while k < n and text[k] != ch:
                        k += 2 if text[k] == "\\" else 1
                    j = k + 1
                    continue
                if ch == c:
                    depth += 1
                elif ch == close:
                    depth -= 1
                    if depth == 0:
                        break
                j += 1
            tokens.append(("ACTION", text[i + 1:j]))
            i = j + 1
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            tokens.append(text[i:j + 1])
            i = j + 1
        elif c in ":|;":
            tokens.append(c)
            i += 1
        elif c == "%":
            m = re.match(r"%(prec\s+\S+|empty)", text[i:])
            i += m.end() if m else 1
        else:
            m = re.match(r"[A-Za-z_.][\w.]*", text[i:])
            if m:
                tokens.append(m.group(0))
                i += m.end()
            else:
                i += 1
    rules, cur, k = [], None, 0
    while k < len(tokens):
        t = tokens[k]
        if isinstance(t, str) and k + 1 < len(tokens) and tokens[k + 1] == ":" and t not in ":|;":
            if cur is not None:
                rules.append((lhs, cur))
            lhs, cur = t, []
            k += 2
            continue
        if t == "|":
            if cur is not None:
                rules.append((lhs, cur))
            cur = []
        elif t == ";":
            if cur is not None:
                rules.append((lhs, cur))
            cur = None
        elif cur is not None:
            cur.append(t)
        k += 1
    if cur is not None:
        rules.append((lhs, cur))
    return rules



def byacc_rules(path):
    """The rules of byacc's output of a grammar, in rule-number order (rule 0
    is the start rule "$accept : start"): [(lhs, [rhs symbols], action text)],
    the action empty for a rule without one."""
    src = open(path, encoding="utf-8", errors="replace").read()
    texts = [glrgen.c_unescape(r) for r in glrgen.string_array(src, "yyrule") if r is not None]
    bodies = glrgen.actions(src)
    out = []
    for number, text in enumerate(texts):
        lhs, _, rhs = text.partition(":")
        out.append((lhs.strip(), rhs.split(), bodies.get(number, "")))
    return out
