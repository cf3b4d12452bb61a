// The named routines of the handler programs: the prose step lists of the
// handler tables, each a short function over the writer and its frame. A
// routine returns null to go on with its program, or the program to go on with.
#include "parseinfo/pit_routines.h"

#include "model/kind_names.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/token.h"
#include "parseinfo/makepit.h"
#include "parseinfo/pit_impl.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_nodes.h"

namespace ZK7NS {

namespace {

using namespace pit_nodes;

// Returned by stmt when it has opened no element, so there is no OP_CLOSE step here. Adding one
// would close the element around the statement.
const PitStep kProgChildren[] = {{OP_CHILDREN, 0, 0}, {OP_END, 0, 0}};
// Walks nothing and closes nothing, so a routine must return it before it opens an element. expr
// does so for codes that get no output at a given version or in a given language.
const PitStep kProgDone[] = {{OP_END, 0, 0}};

// ---- statement frame

// RPN_Chunk: the parser comments before the first token of the statement,
// then the children (or the node's tokens when it has none); the comments
// still queued follow as the program's last step.
const PitStep* chunk_leading_comments(PitWriter& w, PitFrame& f) {
  // A chunk without children has nothing to walk, so its tokens are written at once. Returning
  // null rather than another program keeps the remaining steps, among them the one for the queued
  // comments.
  if (f.node->GetFirstChildNode() == nullptr) {
    w.Tokens(f.node);
    return nullptr;
  }
  // The scan begins at the chunk's first token, not the node's, because these comments stand
  // before the statement. The opening marker of the kind range is excluded and the closing one
  // included, and the loop ends at the first token of another kind, so a comment further on is not
  // picked up here.
  for (const Token* t = w.chunk->m_tokens.GetFirst();
       t != nullptr && t->m_id > RPT__begin_parser_comment_values && t->m_id <= RPT__end_parser_trailing_comment_values;
       t = t->GetNextToken())
    TokenPIT(w.pit, t, nullptr);
  // Walk merely schedules the children on the frame and they are written after this routine
  // returns, so the comments written above come first. The last argument 0 means that no per-child
  // routine is called.
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, 0);
  return nullptr;
}

// Returns null like the attribute routines, so it can stand at any point of a program. The point
// chosen decides where the queued comments land among the elements.
const PitStep* stored_comments(PitWriter& w, PitFrame& f) {
  w.pit.OutputStoredComments();
  return nullptr;
}

// RPN_Stmt: elements only when the statement's rule is implemented.
const PitStep kProgStmtOpenChildren[] = {{OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// Like the other two programs for an opened statement, this one ends with OP_CLOSE to match the
// Open in stmt. The unwrapped counterparts have no such step, so the choice between them must
// follow the same `wrap` value that decided the opening.
const PitStep kProgStmtOpenUnimpl[] = {{OP_UNIMPLEMENTED, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgStmtOpenTokens[] = {{OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

// Picks the program by two questions: whether a PIE_STMT element is open, and whether the
// statement can be written from its nodes. With version 33 and an implemented kind the result is
// kProgStmtOpenChildren; with version 32 and an unimplemented kind nothing is opened and
// kProgUnimplemented follows.
const PitStep* stmt(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  bool wrap = w.version > 32;
  if (wrap) w.Open(PIE_STMT, node);
  const Node* first = node->GetFirstChildNode();
  // This return comes before `first` is dereferenced below, so an empty statement is covered here
  // too and is written from its tokens.
  if ((w.flags & WITHOUT_NODES) != 0 || first == nullptr) return wrap ? kProgStmtOpenTokens : kProgTokens;
  unsigned int kind = first->m_id;
  // The kind RPN_Create does not tell what is being created, so the implementation table is asked
  // about the first node below it that is not a token. When there are only tokens, `kind` stays
  // RPN_Create and the table is asked about that.
  if (kind == RPN_Create && first->GetFirstChildNode() != nullptr) {
    for (const Node* n = first->GetFirstChildNode(); n != nullptr; n = n->GetNextNode()) {
      if (!IsTokenKind(n->m_id)) {
        kind = n->m_id;
        break;
      }
    }
  }
  if (PIT_ImplementationTable::IsImplemented(kind, w.language, w.version)) return wrap ? kProgStmtOpenChildren : kProgChildren;
  return wrap ? kProgStmtOpenUnimpl : kProgUnimplemented;
}


// The programs with a Close suffix each end exactly one element that is already open. Usually the
// routine returning the program opened it; join relies on an element opened before it ran.
const PitStep kProgChildrenClose[] = {{OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// OP_SQL_INFO stands between the children and the close, so its output falls inside the element
// and after the children. expr uses this for the query category.
const PitStep kProgChildrenSqlClose[] = {{OP_CHILDREN, 0, 0}, {OP_SQL_INFO, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgTokensClose[] = {{OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgUnimplementedClose[] = {{OP_UNIMPLEMENTED, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};


// Adds at most one mode attribute to the element that is open when the routine runs. It has to run
// before the program closes that element, and the break after a match keeps a second OR or IF from
// adding the attribute twice.
const PitStep* create_node(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  if (w.Is(L_ORA)) {
    for (const Node* c = next(node->GetFirstChildNode()); c != nullptr; c = next(c))
      if (is(c, RPT_OR)) {
        w.pit.AddStaticAttribute(PIA_mode, "replace");
        break;
      }
  } else if (w.Is(L_MYSQL)) {
    // For MySQL the IF is looked for one level down, among the children of the second child and
    // from the second of these on. When the second child is missing the loop does not start.
    const Node* second = PitChild(node, 2);
    for (const Node* c = second != nullptr ? next(second->GetFirstChildNode()) : nullptr; c != nullptr; c = next(c))
      if (is(c, RPT_IF)) {
        w.pit.AddStaticAttribute(PIA_mode, "if_not_exists");
        break;
      }
  }
  return nullptr;
}

// A merge used as a data source inside a table reference gets its own element, while any other is
// written without one. The test looks at the grandparent, and a node too close to the root gives
// null there, which `is` takes as no match. Both outcomes write tokens, not children.
const PitStep* merge_old(PitWriter& w, PitFrame& f) {
  const Node* parent = f.node->GetParent();
  const Node* grand = parent != nullptr ? parent->GetParent() : nullptr;
  if (is(grand, RPN_TableRef) || (w.Is(L_ZOS) && is(grand, RPN_TableRefDataChangeClause))) {
    w.Open(PIE_MERGE, f.node);
    return kProgTokensClose;
  }
  return kProgTokens;
}

// Just the position after the first keyword is examined, so the two flags exclude each other and a
// keyword further on has no effect.
const PitStep* replace_flags(PitWriter& w, PitFrame& f) {
  const Node* second = PitChild(f.node, 2);
  if (is(second, RPT_LOW_PRIORITY)) w.pit.AddAttribute(PIA_low_priority, true);
  else if (is(second, RPT_DELAYED)) w.pit.AddAttribute(PIA_delayed, true);
  return nullptr;
}

const PitStep* rollback_savepoint(PitWriter& w, PitFrame& f) {
  for (const Node* c = next(f.node->GetFirstChildNode()); c != nullptr; c = next(c))
    if (is(c, RPT_SAVEPOINT)) {
      w.pit.AddAttribute(PIA_savepoint, c);
      break;
    }
  return nullptr;
}

// Accepts the switch form: SET first, ON or OFF last, and a second child that is neither
// IDENTITY_INSERT nor NOCOUNT. Children SET, NOCOUNT, ON therefore lead to kProgUnimplemented, and
// on that path no element has been opened, so the program has no close step.
const PitStep* set_stmt(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* second = PitChild(node, 2);
  const Node* last = node->GetLastChildNode();
  if (is(PitChild(node, 1), RPT_SET) && second != nullptr && !is(second, RPT_IDENTITY_INSERT) &&
      !is(second, RPT_NOCOUNT) && (is(last, RPT_ON) || is(last, RPT_OFF))) {
    w.Open(PIE_SET, node);
    return kProgChildrenClose;
  }
  return kProgUnimplemented;
}

// Outside Oracle nothing is added. The name is the child after the NAME keyword, and the attribute
// is left out when nothing follows it.
const PitStep* set_transaction(PitWriter& w, PitFrame& f) {
  if (!w.Is(L_ORA)) return nullptr;
  const Node* node = f.node;
  for (const Node* c = next(node->GetFirstChildNode()); c != nullptr; c = next(c))
    if (is(c, RPT_NAME)) {
      if (next(c) != nullptr) w.pit.AddAttribute(PIA_name, next(c));
      break;
    }
  const Node* third = PitChild(node, 3);
  // The mode is joined from two children: for SET, TRANSACTION, READ, ONLY the third is READ and
  // the fourth is lowered, which gives "read_only". The check of the next sibling prevents a bare
  // "read_".
  if (is(third, RPT_READ) && next(third) != nullptr) {
    String mode("read_");
    mode += lower_text(next(third));
    w.pit.AddAttribute(PIA_mode, static_cast<const char*>(mode));
  }
  return nullptr;
}

// Reads the unbroken run of modifiers after the first child and stops at the first other kind, so
// the same keywords deeper in the statement do not count. The replacing form of the call is used
// because a modifier may be repeated within the run.
const PitStep* update_flags(PitWriter& w, PitFrame& f) {
  if (!w.Is(L_MYSQL) || w.version <= 29) return nullptr;
  for (const Node* c = PitChild(f.node, 2); c != nullptr; c = next(c)) {
    if (is(c, RPT_LOW_PRIORITY)) w.pit.AddOrReplaceAttribute(PIA_low_priority, true);
    else if (is(c, RPT_IGNORE)) w.pit.AddOrReplaceAttribute(PIA_ignore, true);
    else break;
  }
  return nullptr;
}

const PitStep* crypto_list_item(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  // A certificate is named by one keyword, whose own text can serve as the type. The asymmetric
  // key has a fixed string instead, since the text of its first child would give just
  // "asymmetric".
  if (is(first, RPT_CERTIFICATE)) w.AddAttributeLowercase(PIA_type, first);
  else if (is(first, RPT_ASYMMETRIC)) w.pit.AddStaticAttribute(PIA_type, "asymmetric_key");
  return nullptr;
}

// ---- expressions

const PitStep kProgCursorQName[] = {{OP_WALK_EACH, E_CURSOR_QNAME, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// No OP_CLOSE here: each_cursor_qname opens nothing for the qualified name, so its parts appear
// directly under the cursor expression's element.
const PitStep kProgQNameParts[] = {{OP_WALK_EACH, E_CURSOR_QNAME_PART, 0}, {OP_END, 0, 0}};

// The top bit of the category flags marks the negated form: flags 0x80000000 with "in" and
// "not_in" give "not_in". The result is one of the two pointers passed in, and plain_expr hands it
// on to be kept, so callers must pass literals.
const char* negated(unsigned int flags, const char* plain, const char* not_form) {
  return (flags & 0x80000000u) != 0 ? not_form : plain;
}


// `type` is a literal.
const PitStep* literal(PitWriter& w, const Node* node, const char* type, bool boolean) {
  // The element is opened before the attributes are added, as they go to the element that is open.
  // It stays open on return, and each path below hands back kProgChildrenClose to end it.
  w.Open(PIE_LITERAL, node);
  w.pit.AddStaticAttribute(PIA_type, type);
  if (!boolean) {
    w.ValuePair(node);
    return kProgChildrenClose;
  }
  String text = node->GetRebuildedText();
  // The two-character text \N becomes "null" from version 32 on; before that it is lowered like
  // other text and becomes "\n" as a backslash and a letter. The comparison uses the text as
  // written, before lowering.
  String value = w.version > 31 && text == "\\N" ? String("null") : text.InLowercase();
  // The one-letter forms are spelled out for PostgreSQL, after the lowering, so that both T and t
  // give "true". Longer spellings such as "yes" stay as they are.
  if (w.Is(L_PG)) {
    if (value == "t") value = "true";
    else if (value == "f") value = "false";
  }
  // `value` is a local string that ends with this function, so it goes through AddAttribute.
  // AddStaticAttribute keeps the pointer it is given and is right just for literals such as
  // `type`.
  w.pit.AddAttribute(PIA_value, static_cast<const char*>(value));
  if (w.version >= 32 && (w.flags & WITH_UNDELIMITED_VALUES) != 0)
    w.pit.AddAttribute(PIA_undelimited_value, static_cast<const char*>(value.Undelimited()));
  return kProgChildrenClose;
}

// `cat` is a literal or a constant table's entry: kept, not copied.
const PitStep* plain_expr(PitWriter& w, const Node* node, const char* cat) {
  w.Open(PIE_EXPR, node);
  w.pit.AddStaticAttribute(PIA_cat, cat);
  return kProgChildrenClose;
}

// A comparison's category: its name, with "_all", "_any" or "_some" by the
// quantifier flag (literals, kept as they are).
const char* compare_cat(unsigned int code, unsigned int flags) {
  // The row is the code less 40. Rows 1 and 8 (codes 41 and 48) are placeholders that keep the
  // later rows in position; expr names those two codes itself and must not send them here. A code
  // outside 40 to 48 would index past the table.
  static const char* const kCats[9][4] = {
      {"eq", "eq_all", "eq_any", "eq_some"},
      {nullptr, nullptr, nullptr, nullptr},
      {"null_safe_eq", "null_safe_eq_all", "null_safe_eq_any", "null_safe_eq_some"},
      {"ne", "ne_all", "ne_any", "ne_some"},
      {"lt", "lt_all", "lt_any", "lt_some"},
      {"le", "le_all", "le_any", "le_some"},
      {"gt", "gt_all", "gt_any", "gt_some"},
      {"ge", "ge_all", "ge_any", "ge_some"},
      {nullptr, nullptr, nullptr, nullptr},
  };
  // The quantifier bits are tried in the order all, any, some, and the first one set wins; with
  // none set the plain name in column 0 is used. Code 45 with flags 0x20000000 gives row 5 and
  // column 2, hence "le_any".
  unsigned int q = (flags & 0x10000000u) != 0 ? 1 : (flags & 0x20000000u) != 0 ? 2 : (flags & 0x40000000u) != 0 ? 3 : 0;
  return kCats[code - 40][q];
}

// Turns the category code into an element and the program that completes it. Paths that write
// nothing or pass the node through return before any Open, and paths that open an element return a
// program ending in OP_CLOSE; a new case must keep this pairing or the nesting of the whole tree
// shifts.
const PitStep* expr(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // The category read once for its code; its flags only by the codes that
  // test them.
  const NodeCat* category = node->GetCat();
  // The code is the low 12 bits of the category's name. A node without a category gets 32, as with
  // PitCatCode, and so shares the case of code 0 instead of falling to the default.
  unsigned int code = category != nullptr ? category->GetName() & 0xfff : 32;
  const auto flags = [category]() -> unsigned int { return category != nullptr ? category->GetBits() : 0; };
  unsigned int v = w.version;
  // Up to version 29 a list that holds a single item gets no element of its own: either one child,
  // or three beginning with a left parenthesis, as in "( a )". Three children without that
  // parenthesis go on to the switch and are written as "list".
  if (v <= 29 && code == 225) {
    unsigned int nchildren = node->GetChildCount();
    if (nchildren == 1 || (nchildren == 3 && is(node->GetFirstChildNode(), RPT_LeftParen))) return kProgTransparent;
  }
  if (code == 35 || code == 36) return kProgTransparent;
  switch (code) {
    case 0: case 32: return plain_expr(w, node, "0000000000000");
    case 34: case 125:
      // This return must precede the Open below, because kProgDone has no step that would close
      // the element.
      if (v <= 29) return kProgDone;
      w.Open(PIE_EXPR, node);
      w.pit.AddStaticAttribute(PIA_cat, "unknown");
      return kProgUnimplementedClose;
    case 40: case 42: case 43: case 44: case 45: case 46: case 47:
      return plain_expr(w, node, compare_cat(code, flags()));
    case 41: return plain_expr(w, node, "evaluate");
    case 48: return plain_expr(w, node, "multiset_except");
    case 49: return plain_expr(w, node, "multiset_intersect");
    case 50: return plain_expr(w, node, "multiset_union");
    case 100: return plain_expr(w, node, negated(flags(), "between", "not_between"));
    case 101:
      if (v > 29) return plain_expr(w, node, negated(flags(), "exists", "not_exists"));
      w.Open(PIE_EXPR, node);
      w.pit.AddAttribute(PIA_cat, negated(flags(), "exists", "not_exists"));
      return kProgUnimplementedClose;
    case 102: return plain_expr(w, node, negated(flags(), "in", "not_in"));
    case 103: return plain_expr(w, node, negated(flags(), "like", "not_like"));
    case 104: return plain_expr(w, node, negated(flags(), "likec", "not_likec"));
    case 105: return plain_expr(w, node, negated(flags(), "likei", "not_likei"));
    case 106: return plain_expr(w, node, negated(flags(), "like2", "not_like2"));
    case 107: return plain_expr(w, node, negated(flags(), "like4", "not_like4"));
    case 108: return plain_expr(w, node, negated(flags(), "regexp_like", "not_regexp_like"));
    case 109: return plain_expr(w, node, "sounds_like");
    case 111: return plain_expr(w, node, "is_document");
    case 122: return plain_expr(w, node, "is_any");
    case 123: return plain_expr(w, node, "is_present");
    case 110: return plain_expr(w, node, negated(flags(), "is_null", "is_not_null"));
    case 113: return plain_expr(w, node, negated(flags(), "is_true", "is_not_true"));
    case 114: return plain_expr(w, node, negated(flags(), "is_false", "is_not_false"));
    case 115: return plain_expr(w, node, negated(flags(), "is_dangling", "is_not_dangling"));
    case 116: return plain_expr(w, node, negated(flags(), "is_of_type", "is_not_of_type"));
    case 117: return plain_expr(w, node, negated(flags(), "is_member_of", "is_not_member_of"));
    case 118: return plain_expr(w, node, negated(flags(), "is_submultiset_of", "is_not_submultiset_of"));
    case 119: return plain_expr(w, node, negated(flags(), "is_nan", "is_not_nan"));
    case 120: return plain_expr(w, node, negated(flags(), "is_infinite", "is_not_infinite"));
    case 121: return plain_expr(w, node, negated(flags(), "is_a_set", "is_not_a_set"));
    case 126: return plain_expr(w, node, negated(flags(), "is_distinct_from", "is_not_distinct_from"));
    case 261: return plain_expr(w, node, negated(flags(), "is_empty", "is_not_empty"));
    case 124: {
      w.Open(PIE_EXPR, node);
      w.pit.AddStaticAttribute(PIA_cat, "match");
      // The mode is put together from the end of the node backwards, starting before the last
      // child. For "in natural language mode with query expansion", QUERY is met first and sets
      // "with_query_expansion"; LANGUAGE then puts its part in front, giving
      // "natural_language_with_query_expansion".
      String mode;
      const Node* last = node->GetLastChildNode();
      for (const Node* c = last != nullptr ? last->GetPrevSibling() : nullptr; c != nullptr; c = c->GetPrevSibling()) {
        if (is(c, RPT_QUERY)) {
          // There is no break here, unlike in the next two branches, because the language keywords
          // may still stand to the left of QUERY.
          mode = "with_query_expansion";
        } else if (is(c, RPT_LANGUAGE)) {
          if (mode.IsEmpty()) mode = "natural_language";
          else mode = String("natural_language_") + mode;
          break;
        } else if (is(c, RPT_BOOLEAN)) {
          mode = "boolean";
          break;
        } else if (is(c, RPN_Expr)) {
          // Reaching an expression means the modifiers are past. Stopping there keeps keywords
          // that stand before it from being taken for the search mode.
          break;
        }
      }
      // Without a modifier the attribute is left out; no default mode is written in its place.
      if (!mode.IsEmpty()) w.pit.AddAttribute(PIA_search_mode, static_cast<const char*>(mode));
      return kProgChildrenClose;
    }
    case 200: case 229: case 230: case 235: case 236: case 237: {
      w.Open(PIE_EXPR, node);
      w.pit.AddStaticAttribute(PIA_cat, "cursor_attr");
      // The attribute name is the third child, after the cursor and the separator, as in the
      // children c, %, ISOPEN.
      const Node* a = PitChild(node, 3);
      if (a != nullptr) {
        if (w.Is(L_LUW)) {
          if (is(a, RPT_ISOPEN)) {
            w.pit.AddStaticAttribute(PIA_attr, "open");
          } else if (is(a, RPT_NOT)) {
            // NOT and the word after it are two children that form one attribute: NOT, FOUND gives
            // "not_found", the same value as the single NOTFOUND keyword below. `a` moves on to
            // the second word, so the search for a field starts after it. When nothing follows
            // NOT, `a` becomes null, which both lower_text and next accept.
            a = next(a);
            String attr("not_");
            attr += lower_text(a);
            w.pit.AddAttribute(PIA_attr, static_cast<const char*>(attr));
          } else if (is(a, RPT_NOTFOUND)) {
            w.pit.AddStaticAttribute(PIA_attr, "not_found");
          } else {
            w.AddAttributeLowercase(PIA_attr, a);
          }
        } else if (is(a, RPT_NOTFOUND) && v > 32) {
          // The underscore form and "open" apply from version 33 on. At version 32 and below both
          // keywords reach the last branch and give their own lowered text, for example "isopen".
          w.pit.AddStaticAttribute(PIA_attr, "not_found");
        } else if (is(a, RPT_ISOPEN) && v > 32) {
          w.pit.AddStaticAttribute(PIA_attr, "open");
        } else {
          w.AddAttributeLowercase(PIA_attr, a);
        }
        for (const Node* c = next(a); c != nullptr; c = next(c))
          if (is(c, RPT_COUNT) || is(c, RPT_ERROR_CODE) || is(c, RPT_ERROR_INDEX) || is(c, RPT_ROWCOUNT)) {
            // The first of the four field keywords after the attribute name is taken, and the
            // break prevents a second field attribute.
            w.AddAttributeLowercase(PIA_field, c);
            break;
          }
      }
      return kProgChildrenClose;
    }
    case 201: case 202: case 203: case 204: case 205: case 206: case 207: case 208: case 219: case 220:
    case 221: case 222: case 223: case 242: case 243:
      return kProgTransparent;
    case 209:
      // For MySQL the expression adds no literal element and its children are written in its
      // place.
      if (w.Is(L_MYSQL)) return kProgTransparent;
      return literal(w, node, "text", false);
    case 210: return literal(w, node, "hex", false);
    case 211: return literal(w, node, "boolean", true);
    case 212: return literal(w, node, "numeric", false);
    case 213: return literal(w, node, "money", false);
    case 215: return literal(w, node, "time", false);
    case 238: return literal(w, node, "date", false);
    case 239: return literal(w, node, "timestamp", false);
    case 240: return literal(w, node, "guid", false);
    case 214:
      if (v > 29) return literal(w, node, "bitfield", false);
      return plain_expr(w, node, "!!!!!!!!!!!!!!!");
    case 218: case 224: return v > 29 ? kProgTransparent : kProgDone;
    case 225: return plain_expr(w, node, "list");
    case 226: return plain_expr(w, node, v > 29 ? "rowlist" : "!!!!!!!!!!!!!!!");
    case 227:
      w.Open(PIE_EXPR, node);
      w.pit.AddStaticAttribute(PIA_cat, "rowchange");
      if (w.Is(L_LUW | L_ZOS)) {
        const Node* third = PitChild(node, 3);
        if (is(third, RPT_TIMESTAMP) || is(third, RPT_TOKEN)) w.AddAttributeLowercase(PIA_type, third);
      }
      return kProgChildrenClose;
    case 228:
      w.Open(PIE_EXPR, node);
      w.pit.AddStaticAttribute(PIA_cat, "list");
      if (w.Is(L_MYSQL)) w.pit.AddStaticAttribute(PIA_values, "null");
      else if (w.Is(L_TSQLAZ) && is(node->GetFirstChildNode(), RPT_DEFAULT)) w.pit.AddStaticAttribute(PIA_values, "default");
      return kProgChildrenClose;
    case 231: return plain_expr(w, node, "case");
    case 233: return plain_expr(w, node, "special_function");
    case 232: {
      w.Open(PIE_EXPR, node);
      w.pit.AddStaticAttribute(PIA_cat, "query");
      // Older versions still get the element with its category, but its content is marked
      // unimplemented, and the void attribute below is not reached.
      if (v <= 29) return kProgUnimplementedClose;
      // Climbs through nested expressions to the first ancestor of another kind, so that a query
      // in several layers of expressions is still recognised as part of a select assignment. The
      // climb ends with null at the root, which the next test takes as no match.
      const Node* a = node->GetParent();
      while (is(a, RPN_Expr)) a = a->GetParent();
      if (is(a, RPN_SelectAssign)) w.pit.AddAttribute(PIA_void, true);
      return kProgChildrenSqlClose;
    }
    case 234:
      if (v <= 29) return kProgDone;
      w.Open(PIE_EXPR, node);
      w.pit.AddStaticAttribute(PIA_cat, "sequence_ref");
      {
        const Node* first = node->GetFirstChildNode();
        if (is(first, RPT_NEXT) || is(first, RPT_NEXTVAL)) w.pit.AddStaticAttribute(PIA_value, "next");
        else if (is(first, RPT_PREVIOUS) || is(first, RPT_PREVVAL)) w.pit.AddStaticAttribute(PIA_value, "previous");
      }
      return kProgChildrenClose;
    case 241: {
      const char* cat = "model";
      if (w.Is(L_ORA)) {
        // The search stops at whichever is nearer, the model rules clause or the statement. Ending
        // at the statement, or finding neither, means that the reference stands outside any rules
        // clause, and for Oracle the category then becomes "error".
        const Node* a = node->FindNearestAncestor(RPN_ModelRulesClause, RPN_Stmt, 0, 0);
        if (!is(a, RPN_ModelRulesClause)) cat = "error";
      }
      w.Open(PIE_EXPR, node);
      w.pit.AddAttribute(PIA_cat, cat);
      return kProgTokensClose;
    }
    case 244:
      // The order of the tests matters: the all bit wins over the distinct bit. The distinct bit
      // is reported for MySQL from version 32 on; in other languages the flag 0x08000000 alone
      // still gives plain "union".
      if ((flags() & 0x10000000u) != 0) return plain_expr(w, node, "union_all");
      if ((flags() & 0x08000000u) != 0 && w.Is(L_MYSQL) && v > 31) return plain_expr(w, node, "union_distinct");
      return plain_expr(w, node, "union");
    case 245: return plain_expr(w, node, (flags() & 0x10000000u) != 0 ? "intersect_all" : "intersect");
    case 246: return plain_expr(w, node, (flags() & 0x10000000u) != 0 ? "minus_all" : "minus");
    case 247:
      // Up to version 31 these two languages report the operator under the name "minus", as code
      // 246 does, and from version 32 on as "except". The other languages get "except" at any
      // version.
      if (w.Is(L_LUW | L_TSQLAZ) && v <= 31)
        return plain_expr(w, node, (flags() & 0x10000000u) != 0 ? "minus_all" : "minus");
      return plain_expr(w, node, (flags() & 0x10000000u) != 0 ? "except_all" : "except");
    case 249: return plain_expr(w, node, "cursor");
    case 250: case 260: return plain_expr(w, node, "array");
    case 251: return plain_expr(w, node, "array_field_ref");
    case 252: return plain_expr(w, node, "factorial");
    case 253: return plain_expr(w, node, "square_root");
    case 254: return plain_expr(w, node, "cube_root");
    case 255: return plain_expr(w, node, "overlaps");
    case 256: return plain_expr(w, node, "is_xml_validated");
    case 258: return plain_expr(w, node, "irowset");
    case 257:
      if (w.Is(L_ORA)) {
        // At version 32 and below the cursor expression is passed through without an element. From
        // 33 on it has one, and kProgCursorQName writes the parts of its qualified name and closes
        // it.
        if (v <= 32) return kProgTransparent;
        w.Open(PIE_EXPR, node);
        w.pit.AddStaticAttribute(PIA_cat, "cursor");
        return kProgCursorQName;
      }
      if (w.Is(L_TSQLAZ)) {
        if (v > 32) return plain_expr(w, node, "cursor");
        // The older form is a different element, not an expression with a category, and it holds
        // tokens in place of children.
        w.Open(PIE_CURSOR_BODY, node);
        return kProgTokensClose;
      }
      return kProgDone;
    case 262:
      if (v > 29) {
        w.Open(PIE_EXPR, node);
        w.pit.AddStaticAttribute(PIA_cat, "unknown");
        return kProgUnimplementedClose;
      }
      return plain_expr(w, node, "");
    case 185: case 186: case 187:
      w.Open(PIE_EXPR, node);
      if (w.Is(L_TSQLAZ)) {
        // SQL Server's form of the attributes depends on the version. Code 186 gives "outer_join"
        // alone up to version 31, "outer_join" with type "left" at exactly 32, and the single
        // category "left_outer_join" from 33 on.
        if (v == 32) {
          w.pit.AddStaticAttribute(PIA_cat, "outer_join");
          if (code == 186) w.pit.AddStaticAttribute(PIA_type, "left");
          if (code == 187) w.pit.AddStaticAttribute(PIA_type, "right");
        } else if (v > 32) {
          if (code == 186) w.pit.AddStaticAttribute(PIA_cat, "left_outer_join");
          if (code == 187) w.pit.AddStaticAttribute(PIA_cat, "right_outer_join");
        } else {
          w.pit.AddStaticAttribute(PIA_cat, "outer_join");
        }
      } else {
        w.pit.AddStaticAttribute(PIA_cat, "outer_join");
      }
      return kProgChildrenClose;
    case 188: return plain_expr(w, node, "type_constructor");
    default:
      break;
  }
  // The range test guards the table below: it has 35 entries for the codes 150 to 184, indexed by
  // the code less 150, so code 164 gives entry 14, "+". An entry inserted in the middle would
  // rename the operators after it; range and table must change together.
  if (code >= 150 && code <= 184) {
    static const char* const kOps[] = {
        "assign", "or", "xor", "and", "not", "bit_or", "bit_and", "bit_xor", "bit_invert", "lshift", "rshift",
        "*", "/", "integer_div", "+", "-", "abs", "concat", "modulus", "remainder", "connect_by_root",
        "unary_minus", "unary_plus", "binary_cast", "cast", "pgsql_unary_operator",
        "pgsql_comparision_operator", "pgsql_additive_operator", "collation", "prior", "exp", "timezone",
        "interval", "range", "operator"};
    return plain_expr(w, node, kOps[code - 150]);
  }
  return plain_expr(w, node, "!!!!!!!!!!!!!!!");
}

// ---- literals, names and query clauses

const PitStep* integer(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  w.FirstToken(first);
  // A second child is optional and is written after the first. Just the first two children are
  // looked at.
  if (next(first) != nullptr) w.FirstToken(next(first));
  return nullptr;
}

// Opens and closes its element by itself and returns null, so the program around it needs no close
// step for it. The value comes from the whole node, while each child adds its first token.
const PitStep* identifier(PitWriter& w, PitFrame& f) {
  w.Open(PIE_IDENTIFIER, f.node);
  w.ValuePair(f.node);
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c)) w.FirstToken(c);
  w.Close();
  return nullptr;
}

// `local` is the mark that each_qname_default reads during the walk: 1 means that a dot coming
// next has no name before it. Starting with 1 makes a leading dot, as in ".t", give a default
// element; up to version 29 the start is 0 and a leading dot gives none.
const PitStep* qname_mark(PitWriter& w, PitFrame& f) {
  f.local = w.version > 29 ? 1 : 0;
  return nullptr;
}

// Writes an empty default element for a name part left out between dots. For "db..t" the name sets
// the mark to 0, the first dot sets it to 1, the second dot finds 1 and writes the element, and
// "t" clears it again. The result 0 lets the walk write the child itself in each case.
int each_qname_default(PitWriter& w, PitFrame& f, const Node* child) {
  if (is(child, RPT_Dot)) {
    if (f.local != 0) {
      w.OpenSizedZero(PIE_DEFAULT, f.node);
      w.Close();
    }
    // The mark is set again even after a default element was written, so that three dots in a row
    // give two of them.
    f.local = 1;
  } else {
    f.local = 0;
  }
  return 0;
}

const PitStep* name_clause(PitWriter& w, PitFrame& f) {
  for (const Node* c = PitChild(f.node, 2); c != nullptr; c = next(c))
    if (is(c, RPT_StringLiteral)) {
      w.AddAttributeLowercase(PIA_name, c);
      break;
    }
  return nullptr;
}

int each_password(PitWriter& w, PitFrame& f, const Node* child) {
  switch (child->m_id) {
    case RPT_StringLiteral:
      w.LiteralFor(f.node, child, "text");
      // The 1 asks the walk to close one element once the child is written. Keywords may follow
      // the string, and their attributes belong to the password's element, so the literal must be
      // closed by then.
      return 1;
    case RPT_ENCRYPTION:
    case RPT_DECRYPTION:
      w.AddAttributeLowercase(PIA_usage, child);
      return 0;
    case RPT_HASHED: w.pit.AddAttribute(PIA_hashed, true); return 0;
    case RPT_MUST_CHANGE: w.pit.AddAttribute(PIA_must_change, true); return 0;
    case RPT_UNLOCK: w.pit.AddAttribute(PIA_unlock, true); return 0;
    default: return 0;
  }
}

// Shared by both ends of an interval. The children DAY, (, 3, ) give the unit "day" and the
// leading precision 3, whereas a first child that is an expression is reported as a value and not
// as a unit.
void interval_bound(PitWriter& w, const Node* node) {
  const Node* first = node->GetFirstChildNode();
  if (is(first, RPN_Expr)) w.AddAttributeLowercase(PIA_value, first);
  else if (first != nullptr) w.AddAttributeLowercase(PIA_unit, first);
  if (PitChild(node, 3) != nullptr) w.AddAttributeLowercase(PIA_leading_precision, PitChild(node, 3));
}

const PitStep* interval_high(PitWriter& w, PitFrame& f) {
  interval_bound(w, f.node);
  return nullptr;
}

const PitStep* interval_low(PitWriter& w, PitFrame& f) {
  interval_bound(w, f.node);
  // The second precision counts only when a comma separates it from the first: SECOND, (, 2,
  // comma, 6 gives leading precision 2 and fraction precision 6.
  if (PitChild(f.node, 3) != nullptr && is(PitChild(f.node, 4), RPT_Comma) && PitChild(f.node, 5) != nullptr)
    w.AddAttributeLowercase(PIA_fraction_precision, PitChild(f.node, 5));
  return nullptr;
}

// The third child is the word after AS OF. When it is none of the three known kinds the attribute
// is left out.
const PitStep* flashback_as_of(PitWriter& w, PitFrame& f) {
  const Node* third = PitChild(f.node, 3);
  if (is(third, RPT_SCN)) w.pit.AddStaticAttribute(PIA_value, "scn");
  else if (is(third, RPT_TIMESTAMP)) w.pit.AddStaticAttribute(PIA_value, "timestamp");
  else if (is(third, RPT_SNAPSHOT)) w.pit.AddStaticAttribute(PIA_value, "snapshot");
  return nullptr;
}

const PitStep* flashback_versions(PitWriter& w, PitFrame& f) {
  const Node* third = PitChild(f.node, 3);
  if (is(third, RPT_SCN)) w.pit.AddStaticAttribute(PIA_value, "scn");
  else if (is(third, RPT_TIMESTAMP)) w.pit.AddStaticAttribute(PIA_value, "timestamp");
  return nullptr;
}

int each_flashback_bound(PitWriter& w, PitFrame& f, const Node* child) {
  if (is(child, RPT_MINVALUE)) {
    // The element takes the keyword's location, not that of the whole clause in f.node. Returning
    // 1 has it closed after the keyword is written; other bounds return 0 and are written without
    // a wrapper.
    w.OpenLocatedAs(PIE_MINVALUE, f.node, child);
    return 1;
  }
  if (is(child, RPT_MAXVALUE)) {
    w.OpenLocatedAs(PIE_MAXVALUE, f.node, child);
    return 1;
  }
  return 0;
}

const PitStep* for_update(PitWriter& w, PitFrame& f) {
  for (const Node* c = PitChild(f.node, 2); c != nullptr; c = next(c)) {
    // The options can come in any order and the replacing calls let the last one of a kind win.
    // WAIT 5 sets wait to true and timeout to 5, and NOWAIT sets wait to false.
    if (is(c, RPT_IntegerLiteral)) w.pit.AddOrReplaceAttribute(PIA_timeout, c);
    else if (is(c, RPT_NOWAIT)) w.pit.AddOrReplaceAttribute(PIA_wait, false);
    else if (is(c, RPT_WAIT)) w.pit.AddOrReplaceAttribute(PIA_wait, true);
    else if (is(c, RPT_SKIP)) w.pit.AddOrReplaceAttribute(PIA_skip_locked, true);
  }
  return nullptr;
}

const PitStep* group_by_all(PitWriter& w, PitFrame& f) {
  if (is(PitChild(f.node, 3), RPT_ALL)) w.pit.AddStaticAttribute(PIA_mode, "all");
  return nullptr;
}

const PitStep* into_list(PitWriter& w, PitFrame& f) {
  // BULK counts as a marker except for L_LUW at version 31 and below; order_by applies the same
  // limit to SIBLINGS.
  if (is(f.node->GetFirstChildNode(), RPT_BULK) && (!w.Is(L_LUW) || w.version > 31))
    w.pit.AddAttribute(PIA_bulk_collect, true);
  return nullptr;
}

const PitStep* join(PitWriter& w, PitFrame& f) {
  const Node* op = nullptr;
  // The added condition on `op` ends the loop at the first operator, and the search starts at the
  // second child.
  for (const Node* c = PitChild(f.node, 2); c != nullptr && op == nullptr; c = next(c))
    if (is(c, RPN_JoinOperator)) op = c;
  // Without an operator the join has no type and no children of its own,
  // but its tokens are still written when token output is asked for.
  if (op == nullptr) return kProgTokensClose;
  String type;
  // The words before JOIN are lowered and tied with underscores: LEFT OUTER JOIN gives
  // "left_outer". The loop ends at JOIN, so later children have no part in the type.
  for (const Node* c = op->GetFirstChildNode(); c != nullptr && !is(c, RPT_JOIN); c = next(c)) {
    if (!type.IsEmpty()) type += "_";
    type += lower_text(c);
  }
  // Empty means that JOIN came first or that the operator has no children. The default then
  // depends on the language: "inner" for L_TSQLAZ and "cross" elsewhere.
  if (type.IsEmpty()) type = w.Is(L_TSQLAZ) ? "inner" : "cross";
  w.pit.AddAttribute(PIA_type, static_cast<const char*>(type));
  return kProgChildrenClose;
}

const PitStep* join_on_using(PitWriter& w, PitFrame& f) {
  // The element is left open on purpose: null returns control to the running program, which has to
  // write the content and close it.
  w.Open(is(f.node->GetFirstChildNode(), RPT_ON) ? PIE_JOIN_ON : PIE_JOIN_USING, f.node);
  return nullptr;
}

const PitStep* lhs(PitWriter& w, PitFrame& f) {
  unsigned int names = 0;
  // Just direct children are counted, and a single name gets no type attribute.
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c))
    if (is(c, RPN_QName)) ++names;
  if (names > 1) w.pit.AddStaticAttribute(PIA_type, "list");
  return nullptr;
}

const PitStep* lock_mode(PitWriter& w, PitFrame& f) {
  String mode;
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c)) {
    // The underscore goes before each word except the first, so ROW, SHARE gives "row_share".
    if (c != f.node->GetFirstChildNode()) mode += "_";
    mode += lower_text(c);
  }
  w.pit.AddAttribute(PIA_mode, static_cast<const char*>(mode));
  return nullptr;
}

const PitStep* order(PitWriter& w, PitFrame& f) {
  // The attribute is written for the negative form too: a first child other than ORDER gives
  // false.
  w.pit.AddOrReplaceAttribute(PIA_value, is(f.node->GetFirstChildNode(), RPT_ORDER));
  return nullptr;
}

const PitStep* order_by(PitWriter& w, PitFrame& f) {
  if (is(PitChild(f.node, 2), RPT_SIBLINGS) && (!w.Is(L_LUW) || w.version > 31))
    w.pit.AddAttribute(PIA_siblings, true);
  return nullptr;
}

// `c` is a cursor over the parts of the item, and each recognised part moves it on. For the
// children expression, DESC, NULLS, LAST above version 29 it skips the expression, records "desc",
// and then stands on NULLS for the common test at the end.
const PitStep* order_item(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* c = node->GetFirstChildNode();
  if (w.version > 29) {
    if (is(c, RPT_ORDER)) {
      w.pit.AddStaticAttribute(PIA_mode, "order_of");
      c = PitChild(node, 3);
    } else if (is(c, RPT_INPUT)) {
      w.pit.AddStaticAttribute(PIA_mode, "input_sequence");
    } else if (is(c, RPN_Expr)) {
      c = PitChild(node, 2);
    }
    if (is(c, RPT_ASC)) {
      w.pit.AddStaticAttribute(PIA_order, "asc");
      c = next(c);
    } else if (is(c, RPT_DESC)) {
      w.pit.AddStaticAttribute(PIA_order, "desc");
      c = next(c);
    }
  } else {
    if (is(c, RPT_ASC)) w.pit.AddStaticAttribute(PIA_order, "asc");
    else if (is(c, RPT_DESC)) w.pit.AddStaticAttribute(PIA_order, "desc");
    else if (!is(c, RPT_NULLS)) c = PitChild(node, 2);
  }
  if (is(c, RPT_NULLS)) {
    if (is(next(c), RPT_FIRST)) w.pit.AddStaticAttribute(PIA_nulls, "first");
    else if (is(next(c), RPT_LAST)) w.pit.AddStaticAttribute(PIA_nulls, "last");
  }
  return nullptr;
}

const PitStep* param_mode(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* first = node->GetFirstChildNode();
  unsigned int k = first != nullptr ? first->m_id : 0;
  // These kinds are turned away before the Open below, since kProgUnimplemented does not close an
  // element.
  if (k == RPT_IdentifierNotConvertedToKeyword ||
      (w.Is(L_LUW | L_ZOS) && w.version <= 32 &&
       (k == RPT_NAME || k == RPT_DOCUMENT || k == RPT_PRESERVE || k == RPT_STRIP || k == RPT_CONTENT)))
    return kProgUnimplemented;
  w.Open(PIE_MODE, node);
  const char* value = nullptr;
  // `value` may point into this string, so it is declared outside the switches to live until the
  // attribute is added. It must not be changed after `value` has been set from it.
  String text;
  if (w.version <= 29) {
    switch (k) {
      case RPT_ALL: value = "all"; break;
      case RPT_CANONICAL: value = "canonical"; break;
      case RPT_COMPATIBILITY: value = "compatibility"; break;
      case RPT_DISTINCT: value = "distinct"; break;
      case RPT_IGNORE: value = "ignore_nulls"; break;
      case RPT_UNIQUE: value = "unique"; break;
      default: break;
    }
  } else {
    const Node* after = next(first);
    switch (k) {
      case RPT_ALL: case RPT_BOTH: case RPT_BULK: case RPT_CANONICAL: case RPT_COMPATIBILITY: case RPT_DAY:
      case RPT_DAY_HOUR: case RPT_DAY_MICROSECOND: case RPT_DAY_MINUTE: case RPT_DAY_SECOND: case RPT_DEFAULT:
      case RPT_DISTINCT: case RPT_HOUR: case RPT_HOUR_MICROSECOND: case RPT_HOUR_MINUTE: case RPT_HOUR_SECOND:
      case RPT_LANGUAGE: case RPT_LEADING: case RPT_MICROSECOND: case RPT_MINUTE: case RPT_MINUTE_MICROSECOND:
      case RPT_MINUTE_SECOND: case RPT_MONTH: case RPT_QUARTER: case RPT_SECOND: case RPT_SECOND_MICROSECOND:
      case RPT_TIMEZONE_ABBR: case RPT_TIMEZONE_HOUR: case RPT_TIMEZONE_MINUTE: case RPT_TIMEZONE_REGION:
      case RPT_TRAILING: case RPT_UNIQUE: case RPT_WEEK: case RPT_YEAR: case RPT_YEAR_MONTH: {
        const char* name = RpNameOfKind(k);
        // The text comes from the name of the kind, not from the source, with its first four
        // characters (the prefix and underscore) cut off: RPT_DAY_HOUR gives "day_hour". The
        // length -1 becomes the largest unsigned long, that is, everything up to the end.
        text = String(name).Mid(4, static_cast<unsigned long>(-1)).InLowercase();
        value = text;
        break;
      }
      case RPT_CONTENT: case RPT_DOCUMENT: case RPT_EVALNAME: case RPT_NAME: case RPT_WELLFORMED:
        text = lower_text(first);
        value = text;
        break;
      case RPT_FOR: case RPT_PLACING:
        // In other languages `value` stays null, so the mode element is written without a value
        // attribute.
        if (w.Is(L_PG)) {
          text = lower_text(first);
          value = text;
        }
        break;
      // In PostgreSQL a lone FROM means that no side was named, hence "both"; with something after
      // it, the word itself is reported. The other languages get one fixed value.
      case RPT_FROM: value = w.Is(L_PG) ? (after != nullptr ? "from" : "both") : "substring_from"; break;
      case RPT_IGNORE: value = "ignore_nulls"; break;
      case RPT_NO: if (is(after, RPT_DEFAULT)) value = "no_default"; break;
      case RPT_NOT: if (is(after, RPT_NULL)) value = "not_null"; break;
      case RPT_NULL: value = "null"; break;
      case RPT_PRESERVE: case RPT_STRIP:
        // The suffix stands for the word that follows, which is not read: STRIP gives "strip_ws".
        text = lower_text(first);
        text += "_ws";
        value = text;
        break;
      case RPT_STANDALONE:
        // Without YES, the length tells the two remaining forms apart: STANDALONE, NO gives
        // "xml_standalone_no", and a third child as in NO VALUE gives "xml_standalone_no_value".
        if (is(after, RPT_YES)) value = "xml_standalone_yes";
        else value = next(after) != nullptr ? "xml_standalone_no_value" : "xml_standalone_no";
        break;
      case RPT_VERSION: value = after != nullptr ? "xml_version_no_value" : "xml_version"; break;
      case RPT_T: value = "trailing"; break;
      case RPT_L: value = "leading"; break;
      case RPT_B: value = "both"; break;
      case RPN_Expr:
        // The test of the following IN comes first, so an expression before IN is "position_in"
        // even when its category code is 34.
        if (is(after, RPT_IN)) value = "position_in";
        else if (PitCatCode(first) == 34) value = "error";
        else value = "both";
        break;
      default: break;
    }
  }
  // A null `value` marks a combination without a name, such as NO not followed by DEFAULT. The
  // element then stands without the attribute instead of carrying an empty one.
  if (value != nullptr) w.pit.AddAttribute(PIA_value, value);
  return kProgChildrenClose;
}

bool is_code_unit(const Node* n) { return is(n, RPT_CODEUNITS16) || is(n, RPT_CODEUNITS32) || is(n, RPT_OCTETS); }

// Splits a size into its number and what follows it. In the languages of the first branch the
// children 10, CHAR give value "10" and unit "c"; for Oracle the second child is reported whole as
// a type. Elsewhere, and for L_ZOS up to version 29, the value alone is written.
const PitStep* size(PitWriter& w, PitFrame& f) {
  const Node* v = f.node->GetFirstChildNode();
  if (is(v, RPT_SIZE)) v = next(v);
  if (v != nullptr) w.AddAttributeLowercase(PIA_value, v);
  const Node* u = next(v);
  if (w.Is(L_LUW | L_TSQLAZ) || (w.Is(L_ZOS) && w.version > 29)) {
    if (u == nullptr) return nullptr;
    // For L_ZOS a code unit may follow the number directly. It is reported as the type, and the
    // return keeps its first letter from being taken for a unit.
    if (w.Is(L_ZOS) && is_code_unit(u)) {
      w.AddAttributeLowercase(PIA_type, u);
      return nullptr;
    }
    String unit = u->GetRebuildedText().Mid(0, 1).InLowercase();
    w.pit.AddAttribute(PIA_unit, static_cast<const char*>(unit));
    const Node* x = next(u);
    if (is_code_unit(x)) {
      // The same information goes under two attribute names: PIA_type for L_ZOS and from version
      // 33 on, PIA_size_type for the others before that. The Oracle branch below draws the line at
      // the same version.
      if (w.Is(L_ZOS) || w.version > 32) w.AddAttributeLowercase(PIA_type, x);
      else w.AddAttributeLowercase(PIA_size_type, x);
    }
  } else if (w.Is(L_ORA) && u != nullptr) {
    w.AddAttributeLowercase(w.version > 32 ? PIA_type : PIA_size_type, u);
  }
  return nullptr;
}

// Cursor references: the parts of each qualified name, a keyword used as a
// name written as its first token.
int each_cursor_qname(PitWriter& w, PitFrame& f, const Node* child) {
  // With -1 the walk leaves the child out, so parts of the cursor expression other than qualified
  // names, its keywords for instance, do not appear as children.
  if (!is(child, RPN_QName)) return -1;
  // Replaces the program that the child would otherwise run by its kind, so the qualified name
  // adds no element of its own.
  f.child_program = kProgQNameParts;
  return 0;
}

int each_cursor_qname_part(PitWriter& w, PitFrame& f, const Node* child) {
  if (is(child, RPT_KeywordIdentifier)) {
    // The keyword is written right here, and the -1 that follows keeps the walk from writing it a
    // second time.
    w.FirstToken(child);
    return -1;
  }
  return 0;
}

// The three predicates share the PitPredicate signature, so the writer is a parameter though they
// do not use it. A node without a parent gives false.
bool parent_is_sequence(const PitWriter&, const Node* node) { return parent_is(node, RPN_Sequence); }
bool parent_is_expr(const PitWriter&, const Node* node) { return parent_is(node, RPN_Expr); }
bool parent_is_function_body(const PitWriter&, const Node* node) { return parent_is(node, RPN_FunctionBody); }
}  // namespace

// Indexed by the R_ numbers that the programs hold, so the order must match that enumeration; the
// names beside the entries are comments and the compiler does not compare them. The fixed size
// rejects surplus entries, but a missing one would leave a null at the end and shift those after
// the gap.
const PitRoutine kPitRoutines[R_COUNT] = {
    nullptr,                 // R_NONE
    chunk_leading_comments,  // R_CHUNK_LEADING_COMMENTS
    stored_comments,         // R_STORED_COMMENTS
    stmt,                    // R_STMT
    create_node,             // R_CREATE_NODE
    merge_old,               // R_MERGE_OLD
    replace_flags,           // R_REPLACE_FLAGS
    rollback_savepoint,      // R_ROLLBACK_SAVEPOINT
    set_stmt,                // R_SET
    set_transaction,         // R_SET_TRANSACTION
    update_flags,            // R_UPDATE_FLAGS
    crypto_list_item,        // R_CRYPTO_LIST_ITEM
    expr,                    // R_EXPR
    integer,                 // R_INTEGER
    identifier,              // R_IDENTIFIER
    name_clause,             // R_NAME_CLAUSE
    interval_high,           // R_INTERVAL_HIGH
    interval_low,            // R_INTERVAL_LOW
    flashback_as_of,         // R_FLASHBACK_AS_OF
    flashback_versions,      // R_FLASHBACK_VERSIONS
    for_update,              // R_FOR_UPDATE
    group_by_all,            // R_GROUP_BY_ALL
    into_list,               // R_INTO_LIST
    join,                    // R_JOIN
    join_on_using,           // R_JOIN_ON_USING
    lhs,                     // R_LHS
    lock_mode,               // R_LOCK_MODE
    order,                   // R_ORDER
    order_by,                // R_ORDER_BY
    order_item,              // R_ORDER_ITEM
    param_mode,              // R_PARAM_MODE
    size,                    // R_SIZE
    qname_mark,              // R_QNAME_MARK
};
// A const object at namespace scope is private to its source file by default. The extern
// declarations in pit_interp.h, included above, are what make the tables and counts visible to the
// interpreter.
const unsigned int kPitRoutineCount = R_COUNT;

// Indexed by the E_ numbers under the same rule of order. Entry 0 is null because 0 in a walk
// means that there is no per-child routine.
const PitEachRoutine kPitEach[E_COUNT] = {
    nullptr,                 // E_NONE
    each_qname_default,      // E_QNAME_DEFAULTS
    each_password,           // E_PASSWORD
    each_flashback_bound,    // E_FLASHBACK_BOUNDS
    each_cursor_qname,       // E_CURSOR_QNAME
    each_cursor_qname_part,  // E_CURSOR_QNAME_PART
};
const unsigned int kPitEachCount = E_COUNT;

// Indexed by the P_ numbers, again with a null entry for none, so an index of P_NONE must not be
// called through.
const PitPredicate kPitPredicates[P_COUNT] = {
    nullptr,                  // P_NONE
    parent_is_sequence,       // P_PARENT_IS_SEQUENCE
    parent_is_expr,           // P_PARENT_IS_EXPR
    parent_is_function_body,  // P_PARENT_IS_FUNCTION_BODY
};
const unsigned int kPitPredicateCount = P_COUNT;

}  // namespace ZK7NS
