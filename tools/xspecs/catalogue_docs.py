"""The documentation side of the generated catalogue: the title tree the
definitions are placed under, the descriptions of the generated definitions
and the per-command definitions of the SQL*Plus commands.

Every text here is made from facts the data holds: the node kinds whose
handler rows open an element, the languages and versions of those rows, the
writer's own sources that open an element, the implementation-version tables,
the SQL*Plus grammar's command words and the keyword table's spellings.
"""
import glob
import os
import re

LANGUAGE_NAMES = {
    "ORA": "Oracle", "TSQL": "Transact-SQL", "MYSQL": "MySQL", "UDB": "DB2 LUW", "ZOS": "DB2 for z/OS",
    "SYB": "Sybase", "PGSQL": "PostgreSQL", "NTZ": "Netezza", "RMAN": "RMAN", "TNSNAMES": "tnsnames",
}
V_ANY = 0xFFFFFFFF
NOT_IMPLEMENTED = 2147483646


def words_of_kind(kind):
    """A node kind's name as words: AlterTableAddColumn gives
    "alter table add column", XMLSchemaSpec "xml schema spec"."""
    parts = re.findall(r"[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+|\d+", kind)
    text = " ".join(p.lower() for p in parts) if parts else kind
    return re.sub(r"\bsql plus\b", "SQL*Plus", text)


def join_words(items, last="and"):
    items = list(items)
    if len(items) <= 1:
        return "".join(items)
    return ", ".join(items[:-1]) + " " + last + " " + items[-1]


def range_text(vmin, vmax):
    """A version range in words (0 and V_ANY leave a side open)."""
    low, high = vmin > 0, vmax != V_ANY
    if low and high:
        return "at version %d" % vmin if vmin == vmax else "from version %d to %d" % (vmin, vmax)
    if low:
        return "from version %d" % vmin
    if high:
        return "up to version %d" % vmax
    return "at every version"


def where_written(conditions, order):
    """Languages grouped by their version range, in the catalogue's order."""
    groups = []
    for lang in order:
        if lang not in conditions:
            continue
        text = range_text(*conditions[lang])
        for g in groups:
            if g[0] == text:
                g[1].append(LANGUAGE_NAMES[lang])
                break
        else:
            groups.append((text, [LANGUAGE_NAMES[lang]]))
    if len(groups) == 1 and len(groups[0][1]) == len(order):
        return "in every language %s" % groups[0][0]
    return "; ".join("in %s %s" % (join_words(langs), text) for text, langs in groups)


def statement_languages(kinds, impl, order, written):
    """The languages whose implementation tables write one of the kinds as a
    statement of its own."""
    langs = []
    for kind in kinds:
        for lang in order:
            v = impl.get("RPN_" + kind, {}).get(lang)
            if v is not None and v < NOT_IMPLEMENTED and written(lang) and lang not in langs:
                langs.append(lang)
    return [l for l in order if l in langs]


def describe(name, e, impl, order):
    """The description of a generated definition: what the element stands
    for (the node kinds whose handler rows open it, or the writer's own code),
    whether it is a statement, and in which languages and versions it is
    written."""
    sentences = []
    sources = sorted(getattr(e, "sources", ()))
    own = ("the parse-info writer's own code (%s)" % ", ".join(sources) if sources
           else "the parse-info writer's own code")
    if e.kinds:
        kinds = ["the %s node (RPN_%s)" % (words_of_kind(k), k) for k in e.kinds]
        sentences.append("Stands for %s of the grammar" % join_words(kinds, "or"))
        written = (lambda lang: lang in e.conditions) if e.opened and not e.everywhere else (lambda lang: True)
        stmt = statement_languages(e.kinds, impl, order, written)
        if stmt:
            sentences.append("A statement of its own in %s" % join_words(LANGUAGE_NAMES[l] for l in stmt))
        if e.everywhere:
            sentences.append("Also opened by %s, so it is written in every language and version" % own)
        elif e.conditions:
            sentences.append("Written %s" % where_written(e.conditions, order))
    elif e.everywhere:
        sentences.append("Opened by %s rather than by a node kind's handler row, in every language and version "
                         "where that code runs" % own)
    else:
        sentences.append("A name of the parse-info vocabulary that no handler row opens at present, "
                         "so the definition is kept open for every language and version")
    if e.opened and not e.open_content:
        if e.tokens:
            sentences.append("Its content is the node's own tokens and comments")
        else:
            sentences.append("It carries attributes only")
    return ". ".join(sentences) + "."


def shared_list_note(users):
    """The description of a macro holding a child list several elements
    share."""
    return ("The child elements that %s share: for each language with a grammar, what the handlers write for the "
            "node kinds the grammar builds under their nodes." % join_words(sorted(users)))


def describe_shared_lists(lines):
    """Gives every ChildrenOf_ macro the names of the definitions that use it
    as its description."""
    users, current = {}, None
    for line in lines:
        m = re.match(r"E: (\S+)", line)
        if m:
            current = m.group(1)
        m = re.match(r"CM: (ChildrenOf_\S+)", line)
        if m and current is not None:
            users.setdefault(m.group(1), set()).add(current)
    out, macro = [], None
    for line in lines:
        m = re.match(r"M: (ChildrenOf_\S+)", line)
        if m:
            macro = m.group(1)
            out.append(line)
            continue
        if macro is not None and line.startswith("I: "):
            line = 'I: "%s"' % shared_list_note(users.get(macro, {macro[len("ChildrenOf_"):]}))
        macro = None
        out.append(line)
    return out


SHARED_TITLE = "Shared Child Lists"


def title_shared_macros(lines):
    """Puts the macros the generated part defines first under a level-3 title
    of their own."""
    for i, line in enumerate(lines):
        if line.startswith("M: "):
            return lines[:i] + ['T3: "%s"' % SHARED_TITLE] + lines[i:]
        if line[:3] in ("T1:", "T2:", "T3:", "T4:", "E: "):
            break
    return lines


# --- SQL*Plus commands ------------------------------------------------------

def _grammar_alternatives(text, rule):
    """The first symbol and the action of each alternative of a rule, over
    every place the rule is continued in the grammar files."""
    result = []
    for m in re.finditer(r"^%s\s*\n(.*?)^\s*;" % re.escape(rule), text, re.S | re.M):
        for alt in re.split(r"^\s*[:|]\s*", m.group(1), flags=re.M):
            alt = re.sub(r"/\*.*?\*/", "", alt, flags=re.S).strip()
            if not alt:
                continue
            # The first terminal: marks and starts before it build nothing.
            symbols = [w for w in alt.split() if not w.startswith("{")]
            first = next((w for w in symbols if w[0] == "'" or w[0].isupper()), symbols[0] if symbols else "")
            rename = re.search(r"RENAME\(\$1,\s*RPT_(\w+)\)", alt)
            result.append((first, rename.group(1) if rename else None))
    return result


def sqlplus_commands(source_dir, routine_files):
    """The SQL*Plus commands and the names their SQLPLUS element carries: the
    command words of the SQL*Plus grammar, named through the keyword table
    (every spelling of a word), and the names the writer's routine gives
    literally. Returns [(title, name tag, name, from version, spellings)] in
    title order, "@" and "@@" last; a command word the routine gives several
    names (one per following word) keeps the word as its title."""
    grammar_dir = os.path.join(source_dir, "dialects", "oracle", "sqlplus_grammar")
    keywords = os.path.join(source_dir, "dialects", "oracle", "ora_sqlplus_keywords.cpp")
    if not os.path.isdir(grammar_dir) or not os.path.exists(keywords):
        return []
    text = "".join(open(p, encoding="utf-8").read() for p in sorted(glob.glob(os.path.join(grammar_dir, "*.y"))))
    spellings = {}  # keyword kind -> spellings
    terminal_kind = {}  # grammar terminal -> keyword kind
    terminal_words = {}  # grammar terminal -> spellings
    for word, terminal, kind in re.findall(r'\{"([^"]+)",\s*SPTOK_(\w+),\s*RPT_(\w+)', open(keywords).read()):
        spellings.setdefault(kind, []).append(word.upper())
        terminal_kind.setdefault(terminal, kind)
        terminal_words.setdefault(terminal, []).append(word.upper())
    firsts = _grammar_alternatives(text, "sql_plus_command") + _grammar_alternatives(text, "free_text_command_word")
    kinds = []
    for first, rename in firsts:
        kind = rename or terminal_kind.get(first)
        if kind is not None and kind not in kinds:
            kinds.append(kind)
        if kind is not None and rename:
            # A renamed word is a further spelling of the command it names.
            spellings.setdefault(kind, []).extend(terminal_words.get(first, []))
    # The routine that names the command: literal names by the first child's
    # kind, a version guard, and the kinds that fall to the token name.
    special, guarded = {}, {}
    for path in routine_files:
        body = open(path, encoding="utf-8").read()
        m = re.search(r"\nconst PitStep\* sqlplus\(.*?\n\}\n", body, re.S)
        if not m:
            continue
        pending = []
        for seg in re.split(r"\n\s*(?=case |default:)", m.group(0)):
            label = re.match(r"case (RPT_|RPN_)(\w+):", seg)
            if not label:
                continue
            pending.append(label.group(2))
            rest = seg[label.end():].strip()
            if not rest:
                continue  # falls through to the next label
            names = re.findall(r'AddAttribute\(PIA_name,\s*"([^"]+)"\)', rest)
            guard = re.search(r"version\s*>\s*(\d+)", rest)
            for k in pending:
                if names:
                    special[k] = names
                if guard:
                    guarded[k] = int(guard.group(1)) + 1
            pending = []
    commands = []
    for kind in kinds:
        names = special.get(kind, [kind])
        for name in names:
            title = kind if len(names) > 1 else name
            commands.append((title, name_tag(name, kind), name, guarded.get(kind, 0),
                             sorted(set(spellings.get(kind, [])), key=lambda s: (len(s), s))))
    for kind, names in special.items():
        if kind not in kinds:
            for name in names:
                commands.append((kind if len(names) > 1 else name, name_tag(name, kind), name,
                                 guarded.get(kind, 0), []))
    seen, unique = set(), []
    for c in commands:
        if c[2] not in seen:
            seen.add(c[2])
            unique.append(c)
    return sorted(unique, key=lambda c: (not c[0][0].isalpha(), c[0], c[2]))


def name_tag(name, kind):
    """A command's name tag, which must be a name of the catalogue language:
    the command's name with blanks as underscores, or the kind of the word it
    starts with when the name is not made of letters (AtSign for "@")."""
    if re.search(r"[A-Za-z]", name):
        return re.sub(r"\W", "_", name)
    return kind


def sqlplus_command_note(name, spellings, since):
    """The spellings are those of the command's first word."""
    command = name.replace("_", " ")
    first = command.split()[0]
    words = [s for s in spellings if s != first]
    text = "The SQL*Plus command %s" % command
    if words:
        text += ", %s written %s" % ("also" if first == command else "its first word also", join_words(words, "or"))
    text += ": the SQLPLUS element whose name attribute is %s, written in Oracle" % name
    text += " from version %d" % since if since else " at every version"
    return text + ". Its options and names follow as child elements, then the command's text."


def unnamed_note(commands):
    """Which commands write no name: those named only from a later version,
    below it, and a word named only with one of the words that follow it."""
    cases = []
    by_since = {}
    for _title, _tag, name, since, _spellings in commands:
        if since:
            by_since.setdefault(since, []).append(name)
    for since, names in sorted(by_since.items()):
        cases.append("%s below version %d" % (join_words(sorted(names)), since))
    by_title = {}
    for title, _tag, name, _since, _spellings in commands:
        if name.startswith(title + "_"):
            by_title.setdefault(title, []).append(name[len(title) + 1:])
    for title, words in sorted(by_title.items()):
        cases.append("%s followed by neither %s" % (title, join_words(sorted(words), "nor")))
    text = "A SQL*Plus command whose SQLPLUS element carries no name attribute"
    return text + (": " + "; ".join(cases) if cases else "") + "."


def example_command(sql, commands):
    """The command an example line starts with: the longest name or spelling
    that the line begins with, followed by a blank or the end, or for names
    without letters (@, @@) by anything else than the same character."""
    best, length = None, 0
    head = sql.upper()
    for _title, _tag, name, _since, spellings in commands:
        for word in [name.replace("_", " ")] + spellings:
            if not head.startswith(word) or len(word) <= length:
                continue
            rest = head[len(word):len(word) + 1]
            if rest in ("", " ") or (not re.search(r"[A-Z]", word) and rest != word[-1]):
                best, length = name, len(word)
    return best


def sqlplus_variants(generic, commands):
    """From the SQLPLUS definition's lines: the definition of the commands
    whose name is not written, and one definition per command with its name
    as the tag (lines of each, and the title of each command)."""
    head = generic[0]
    m = re.match(r"E: SQLPLUS(.*)$", head)
    cond = m.group(1) if m else ""
    # The name attribute's block: its A: line and the V:/I: lines after it.
    body, i = [], 1
    while i < len(generic):
        line = generic[i]
        if isinstance(line, str) and line.startswith("A: name"):
            i += 1
            while i < len(generic) and isinstance(generic[i], str) and generic[i][:3] in ("V: ", "I: ", "I2:"):
                i += 1
            continue
        body.append(line)
        i += 1
    notes = [l for l in body if isinstance(l, str) and l[:3] in ("I: ", "I2:")]
    rest = [l for l in body if not (isinstance(l, str) and l[:3] in ("I: ", "I2:", "X: "))]
    examples = [l for l in body if isinstance(l, str) and l.startswith("X: ")]
    unnamed = ["E: SQLPLUS%s" % cond, 'I: "%s"' % unnamed_note(commands)]
    unnamed += [l for l in notes if l.startswith("I2:")] + rest
    variants = []
    for title, tag, name, since, spellings in commands:
        lines = ["E: SQLPLUS $%s(name) ORA%s" % (tag, " %d" % since if since else ""),
                 'I: "%s"' % sqlplus_command_note(name, spellings, since)]
        lines += [l for l in notes if l.startswith('I2: "As a statement')]
        lines += ['I2: "Children: the elements the handlers write for the node kinds the SQL*Plus grammar can build '
                  'under the command, with tokens and comments."']
        attrs_end = next((k for k, l in enumerate(rest) if not (isinstance(l, str) and l[:3] in ("A: ", "V: "))),
                         len(rest))
        # Content kept open for other languages does not apply to an Oracle command.
        content = [l for l in rest[attrs_end:] if not (isinstance(l, str) and l.startswith("CM: AnyElement ")
                                                      and "ORA" not in l.split())]
        lines += rest[:attrs_end] + ["A: name #1", 'V: "%s"' % name] + content
        for x in examples:
            m = re.match(r"X: (['\"])(.*)\1", x)
            if m and example_command(m.group(2), commands) == name:
                lines.append(x)
        variants.append((title, lines))
    return unnamed, variants


# --- Titles ------------------------------------------------------------------

VERB_FAMILIES = {"ALTER", "DROP", "RENAME", "ANALYZE"}
BUCKET_LETTERS = 24  # a bucket this large gets a level-4 title per initial letter
SMALL_SECTION = 30  # a level-2 title this small gives each definition a title


def title_words(key):
    """A family's title: its name words as the elements write them."""
    return key.replace("_", " ")


def family_key(name, t2):
    """The level-3 family of a definition: statements of the DDL by the object
    they act on (ALTER_TABLE and DROP_TABLE are tables), everything else by
    the first word of its name."""
    words = name.split("_")
    if t2 == "DDL Statements" and words[0] in VERB_FAMILIES and len(words) > 1:
        return "_".join(words[1:])
    return words[0]


def title_tree(t2, members):
    """Level-3 (and level-4) titles for the definitions of one level-2 title:
    [(level-3 title, [(level-4 title or None, names)])]. Families of one
    definition share a title of their own, split by initial letter when they
    are many."""
    families = {}
    for name in sorted(members):
        families.setdefault(family_key(name, t2), []).append(name)
    # Statements, and the definitions of a small level-2 title, each keep a
    # title of their own; elsewhere single definitions share one.
    alone = t2.endswith("Statements") or len(members) <= SMALL_SECTION
    groups, single = [], []
    for key in sorted(families):
        names = families[key]
        if len(names) > 1 or alone:
            title = title_words(key)
            # A family that is the whole level-2 title needs no title below it.
            same = title.lower().rstrip("s") == t2.lower().rstrip("s") or len(families) == 1
            groups.append((None if same else title, [(None, names)]))
        else:
            single.extend(names)
    if single:
        base = "Further " + (t2[len("Other "):] if t2.startswith("Other ") else t2)
        if len(single) > BUCKET_LETTERS:
            parts = {}
            for name in sorted(single):
                parts.setdefault(name[0].upper(), []).append(name)
            groups.append((base, [("%s, %s" % (base, letter), names) for letter, names in sorted(parts.items())]))
        else:
            groups.append((base, [(None, single)]))
    return groups


def unique_title(title, t2, used):
    """Titles are anchors: a level-3 or level-4 title that repeats an earlier
    one is told apart by its level-2 title."""
    if title in used:
        title = "%s (%s)" % (title, t2)
    n = 2
    base = title
    while title in used:
        title = "%s %d" % (base, n)
        n += 1
    used.add(title)
    return title


def matches_in(paths, pattern):
    """The first group of every line of the files that the pattern matches
    (case-insensitive, as the catalogue's tags are)."""
    found = set()
    for path in paths:
        for line in open(path, encoding="utf-8"):
            m = re.match(pattern, line, re.I)
            if m:
                found.add(m.group(1))
    return found


def handkept_titles(paths):
    return matches_in(paths, r'\s*T[1-4]:\s*"([^"]*)"')


def titled_definitions(places, by_place, define, used, sqlplus=None):
    """The generated part's titles and definitions: each level-1 and level-2
    title of the reference, and under it the level-3 and level-4 titles of
    title_tree; define(name) gives a definition's lines. sqlplus, when given,
    is (unnamed SQLPLUS lines, [(command title, lines)]): the command
    definitions get a level-2 title per command after the common ones."""
    lines = []
    # The commands' titles are the command names: other titles give way.
    if sqlplus:
        used.update(title for title, _ in sqlplus[1])
    for t1, t2s in places:
        placed = [(t2, by_place.get((t1, t2), [])) for t2 in t2s]
        commands = sqlplus if (sqlplus and t1 == "Oracle SQL*Plus Commands") else None
        if not any(p for _, p in placed) and not commands:
            continue
        if t1 != "Common Elements and Attributes Reference":
            lines.append('T1: "%s"' % t1)
            used.add(t1)
        for t2, members in placed:
            if not members and not (commands and t2 == "Common"):
                continue
            lines.append('T2: "%s"' % t2)
            used.add(t2)
            if commands and t2 == "Common":
                lines.append('T3: "%s"' % unique_title("Command Element", t2, used))
                lines.extend(commands[0])
                members = [m for m in members if m != "SQLPLUS"]
                if members:
                    lines.append('T3: "%s"' % unique_title("Command Parts", t2, used))
                    for name in sorted(members):
                        lines.extend(define(name))
                continue
            for t3, parts in title_tree(t2, members):
                if t3 is not None:
                    lines.append('T3: "%s"' % unique_title(t3, t2, used))
                for t4, names in parts:
                    if t4 is not None:
                        lines.append('T4: "%s"' % unique_title(t4, t2, used))
                    for name in names:
                        lines.extend(define(name))
        if commands:
            current = None
            for title, variant in commands[1]:
                if title != current:
                    lines.append('T2: "%s"' % title)
                    current = title
                lines.extend(variant)
    return lines
