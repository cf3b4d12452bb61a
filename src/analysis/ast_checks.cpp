// The chunk's deferred checks: registration, the run after each deep parse
// in registration order, the message each finding becomes, and the checks of
// event types 2 to 46 (the equal-list-count types are in equal_list_count.cpp).
#include <cstring>

#include "analysis/ast_check_event.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

using ZK7NSRK::String;

constexpr int E = Message::SEV_ERROR;
constexpr int W = Message::SEV_WARNING;
constexpr int I = Message::SEV_INFO;
constexpr int SYNTAX = Message::TYPE_SYNTAX;

// Expression-category name codes the checks look at.
constexpr unsigned int kCatWithinParens = 35;
constexpr unsigned int kCatValuesClause = 36;
constexpr unsigned int kCatFunctionOrTableCall = 204;
constexpr unsigned int kCatStringLiteral = 209;
constexpr unsigned int kCatCase = 231;
constexpr unsigned int kCatQuery = 232;
constexpr unsigned int kCatUnion = 244;
constexpr unsigned int kCatIntersect = 245;
constexpr unsigned int kCatExcept = 247;

// A bit in the value of GetLanguageExtensions, to be tested with &, not compared.
constexpr unsigned int kAzureExtension = 16;

// Types that refuse a size on a table column. The empty string ends the list for in_list, and the
// entries are in lower case because the words looked up are lowered first.
const char* const kOraPLSDataTypes[] = {
    "bfile", "binary_double", "binary_float", "binary_integer", "blob", "clob", "int", "integer", "long", "natural",
    "naturaln", "nclob", "pls_integer", "positive", "positiven", "real", "rowid", "signtype", "simple_integer",
    "smallint", ""};
// The opposite sense of the list above: these are the types that a column named CONSTRAINT may
// have.
const char* const kOraConstraintColumnDataTypes[] = {"char", "date", "float", "integer", "number", "smallint",
                                                     "varchar", "varchar2", ""};

// Each privilege list ends with 0, which stops the scan in PgCheckGrantedPrivs. ALL is accepted
// there for each object kind and so is not listed.
const unsigned int kPgPrivsOnTable[] = {RPT_SELECT, RPT_INSERT, RPT_UPDATE, RPT_DELETE, RPT_TRUNCATE,
                                        RPT_REFERENCES, RPT_TRIGGER, RPT_RULE, 0};
const unsigned int kPgPrivsOnSequence[] = {RPT_USAGE, RPT_SELECT, RPT_UPDATE, 0};
const unsigned int kPgPrivsOnDatabase[] = {RPT_CREATE, RPT_CONNECT, RPT_TEMPORARY, RPT_TEMP, 0};
const unsigned int kPgPrivsOnForeigns[] = {RPT_USAGE, 0};
const unsigned int kPgPrivsOnFunction[] = {RPT_EXECUTE, 0};
const unsigned int kPgPrivsOnLanguage[] = {RPT_USAGE, 0};
const unsigned int kPgPrivsOnLargeObject[] = {RPT_SELECT, RPT_UPDATE, 0};
const unsigned int kPgPrivsOnSchema[] = {RPT_CREATE, RPT_USAGE, 0};
const unsigned int kPgPrivsOnTablespace[] = {RPT_CREATE, 0};

struct PgPrivRow {
  int type;
  const unsigned int* list;
  const char* suffix;
};
// One row per event type, with the allowed privileges and the end of the message. The types here
// must agree with the case labels in ExecAstCheckEvent; a type without a row yields no message.
const PgPrivRow kPgPrivRows[] = {
    {27, kPgPrivsOnTable, " for table"},
    {29, kPgPrivsOnSequence, " for sequence"},
    {30, kPgPrivsOnDatabase, " for database"},
    {31, kPgPrivsOnForeigns, " for foreign data wrapper/server"},
    {32, kPgPrivsOnFunction, " for function"},
    {33, kPgPrivsOnLanguage, " for language"},
    {34, kPgPrivsOnLargeObject, " for large object"},
    {35, kPgPrivsOnSchema, " for schema"},
    {36, kPgPrivsOnTablespace, " for tablespace"},
};

// Duplicate-clause texts of type 12 by clause kind.
struct DuplicateClauseRow {
  unsigned int kind;
  const char* text;
};
// The clause kind alone decides, whichever variant was written: a second logging clause is
// reported whether the pair is LOGGING and NOLOGGING or the same word twice.
const DuplicateClauseRow kDuplicateClauses[] = {
    {RPN_LoggingClause, "Cannot specify both LOGGING and NOLOGGING"},
    {RPN_Pctthreshold, "Storage option PCTTHRESHOLD specified more than once."},
    {RPN_IotMappingTable, "MAPPING clause specified more than once."},
    {RPN_IotOverflow, "OVERFLOW clause specified more than once."},
    {RPN_AddIotOverflow, "OVERFLOW clause specified more than once."},
    {RPN_UpgradeTable, "UPGRADE table clause specified more than once."},
    {RPN_Coalesce, "COALESCE table clause specified more than once."},
    {RPN_ParallelClause, "PARALLEL table clause specified more than once."},
    {RPN_CompressionClause, "Cannot specify both COMPRESS and NOCOMPRESS"},
};

// Editioning-view clauses that type 21 reports wherever they stand.
const DuplicateClauseRow kEditioningClauses[] = {
    {RPN_Where, "WHERE clause is not valid for editioning views"},
    {RPN_OrderByClause, "ORDER BY clause is not valid for editioning views"},
    {RPN_Having, "HAVING clause is not valid for editioning views"},
    {RPN_ConnectBy, "CONNECT BY clause is not valid for editioning views"},
    {RPN_GroupBy, "GROUP BY clause is not valid for editioning views"},
    {RPN_JoinClause, "Only simply queries are allowed for an editioning view"},
    {RPN_ModelClause, "MODEL clause is not valid for editioning views"},
    {RPT_DISTINCT, "DISTINCT is not valid for editioning views"},
};

const char kQ[] = "\"";

// These small helpers accept null and answer 0, false or null, which lets the checks chain them
// along paths that a tree may lack. No list of kinds can match the 0, as it is the end mark.
unsigned int kind_of(const Node* n) { return n != nullptr ? n->GetID() : 0; }
bool is(const Node* n, unsigned int kind) { return n != nullptr && n->GetID() == kind; }
unsigned int cat_of(const Node* n) { return n != nullptr && n->GetCat() != nullptr ? n->GetCat()->GetName() : 0; }
Node* first_child(const Node* n) { return n != nullptr ? n->GetFirstChildNode() : nullptr; }
Node* second_child(const Node* n) {
  Node* c = first_child(n);
  return c != nullptr ? c->GetNextSibling() : nullptr;
}
Node* sibling_of(const Node* n, unsigned int kind) { return n != nullptr ? n->FindSiblingWithID(kind) : nullptr; }

// Compares exactly, so the word must already be in the case of the list.
bool in_list(const String& word, const char* const* list) {
  for (; **list != 0; ++list)
    if (word == *list) return true;
  return false;
}

// The nearest ancestor whose kind is one of `kinds` (ended by 0).
Node* nearest_ancestor(const Node* n, const unsigned int* kinds) {
  // The search starts at the parent, so n itself does not count. The closest matching ancestor
  // wins, whatever the order of the kinds.
  for (Node* a = n != nullptr ? n->GetParent() : nullptr; a != nullptr; a = a->GetParent())
    for (const unsigned int* k = kinds; *k != 0; ++k)
      if (a->GetID() == *k) return a;
  return nullptr;
}

// A kind's identifier-table name without its "RPN_" or "RPT_" prefix.
String short_kind_name(const Node* n) { return n->GetIDAsString().Mid(4, -1); }

// Normalises an END label or routine name: quoted texts lose one pair of
// quotes, others go to upper case.
String label_form(String text) {
  // MY_PROC, my_proc and "MY_PROC" all come out as MY_PROC, while "My_Proc" keeps its mixed case
  // and so matches just the same spelling.
  if (text.FindOneOf("\"'") >= 0) {
    text.Unquote();
    return text;
  }
  return text.InUppercase();
}

void check_authid(Chunk* c, Node* n) {
  static const unsigned int units[] = {RPN_FunctionBody, RPN_ProcedureBody, RPN_FunctionSpec, RPN_ProcedureSpec, 0};
  static const unsigned int outer[] = {RPN_FunctionBody, RPN_ProcedureBody, RPN_PackageBody,
                                       RPN_PackageSpec,  RPN_TypeSpec,      RPN_TypeBody,     0};
  // Finds the routine that carries the clause, then looks for any unit around it. A standalone
  // procedure has none and passes; a procedure in a package body is reported.
  Node* unit = nearest_ancestor(n, units);
  if (unit != nullptr && nearest_ancestor(unit, outer) != nullptr)
    c->AddMessageForAstCheckEvent(n, "AUTHID can only be used in a top level program unit", E, SYNTAX);
}

void check_tsql_table_elements(Chunk* c, Node* n) {
  Node* first = first_child(n);
  // An empty list fails here too, since a null first child is not a column.
  if (!is(first, RPN_ColumnSpec)) {
    c->AddMessageForAstCheckEvent(n, "Please define a column first", E, SYNTAX);
    return;
  }
  for (Node* col = first; col != nullptr; col = col->GetNextSibling()) {
    if (!is(col, RPN_ColumnSpec) || col->GetChildCount() == 0) continue;
    // One column that is not generated satisfies the rule and ends the check. Columns without
    // children are passed over, so they cannot satisfy it.
    if (col->FindChildWithID(RPN_GeneratedColumn) == nullptr) return;
  }
  c->AddMessageForAstCheckEvent(n, "The table must have at least one non-virtual column", E, SYNTAX);
}

// Two checks on one column, with at most one message: a size on a type that takes none, such as
// INTEGER(10), and then the rules for a column named CONSTRAINT.
void check_column_size_and_constraint_name(Chunk* c, Node* n) {
  Node* name = first_child(n);
  if (!is(name, RPN_QName)) return;
  Node* type = name->GetNextSibling();
  if (is(type, RPN_DataType) && type->FindChildWithID(RPN_Size) != nullptr &&
      in_list(first_child(type) != nullptr ? first_child(type)->GetRebuildedText().InLowercase() : String(),
              kOraPLSDataTypes)) {
    c->AddMessageForAstCheckEvent(
        n, String("A size is not supported in datatype '") + type->GetRebuildedText() + "' for table column", E,
        SYNTAX);
    return;
  }
  // Most columns have other names: a one-token name whose text cannot
  // rebuild to "constraint" or "constraints" is passed without building it.
  const Token* only = name->GetFirstToken();
  // "constraint" has 10 characters and "constraints" 11, so a one-token name such as id leaves
  // here without a string being built. Names of several tokens go on to the full comparison.
  if (only != nullptr && only == name->GetLastToken() && (only->GetTextLength() < 8 || only->GetTextLength() > 11)) return;
  String lname = name->GetRebuildedText().InLowercase();
  if (lname != "constraint" && lname != "constraints") return;
  if (is(type, RPN_DataType)) {
    String t = first_child(type) != nullptr ? first_child(type)->GetRebuildedText().InLowercase() : String();
    // The first child of the type is its bare name, so VARCHAR2(20) is looked up as "varchar2" and
    // passes, while CLOB is reported.
    if (!in_list(t, kOraConstraintColumnDataTypes))
      c->AddMessageForAstCheckEvent(n, String("Data type '") + t + "' is not allowed with a column named 'CONSTRAINT'",
                                    E, SYNTAX);
    return;
  }
  Node* grand = n->GetParent() != nullptr ? n->GetParent()->GetParent() : nullptr;
  // A missing type is accepted in CREATE TABLE ... AS, where the query supplies it. That clause is
  // looked for two levels up, beside the column list.
  if (grand == nullptr || grand->FindChildWithID(RPN_CreateAs) == nullptr)
    c->AddMessageForAstCheckEvent(n, "Data type must be specified for the column called 'CONSTRAINT'", E, SYNTAX);
}

void check_pragma(Chunk* c, Node* n) {
  Node* name = second_child(n);
  switch (kind_of(name)) {
    case RPT_RESTRICT_REFERENCES: {
      static const unsigned int places[] = {RPN_PackageSpec, RPN_TypeSpec, RPN_PackageBody,
                                            RPN_TypeBody,    RPN_AlterType, RPN_AlterPackage, 0};
      // Any depth inside one of these units will do, unlike the group further down, which looks at
      // the direct parent.
      if (nearest_ancestor(n, places) == nullptr)
        c->AddMessageForAstCheckEvent(
            n, "RESTRICT_REFERENCES can appear only in a package or object type specification/body", E, SYNTAX);
      break;
    }
    case RPT_SERIALLY_REUSABLE: {
      static const unsigned int places[] = {RPN_PackageSpec, RPN_PackageBody, 0};
      if (nearest_ancestor(n, places) == nullptr)
        c->AddMessageForAstCheckEvent(n, "SERIALLY_REUSABLE must be declared in a package specification or body", E,
                                      SYNTAX);
      break;
    }
    case RPT_EXCEPTION_INIT:
    case RPT_INTERFACE:
    case RPT_TIMESTAMP:
      if (!is(n->GetParent(), RPN_DeclSet))
        c->AddMessageForAstCheckEvent(
            n, String("A ") + short_kind_name(name) + " pragma can appear only in a routine/block specification", E,
            SYNTAX);
      break;
    default:
      break;
  }
}

void check_create_as_column_types(Chunk* c, Node* n) {
  // The column list is a sibling of the AS clause, reached through the parent. A table without one
  // has no columns to check.
  Node* props = n->GetParent() != nullptr ? n->GetParent()->FindChildWithID(RPN_RelationalProperties) : nullptr;
  if (props == nullptr) return;
  for (Node* col = first_child(props); col != nullptr; col = col->GetNextSibling()) {
    // Columns given by name alone are allowed beside a query: (a, b) passes, while (a INT, b)
    // gives one message, for a. The loop goes on, so each typed column is reported.
    if (!is(col, RPN_ColumnSpec) || col->FindChildWithID(RPN_DataType) == nullptr) continue;
    c->AddMessageForAstCheckEvent(col,
                                  String("The data type of column '") + first_child(col)->GetRebuildedText() +
                                      "' is not allowed when having " + kQ + "AS query" + kQ + " clause",
                                  E, SYNTAX);
  }
}

void check_with_append(Chunk* c, Node* n) {
  Node* s = n->GetPrevSibling();
  // The sibling directly before n is stepped over; the search backwards starts with the one before
  // that.
  s = s != nullptr ? s->GetPrevSibling() : nullptr;
  for (; s != nullptr; s = s->GetPrevSibling()) {
    if (!is(s, RPN_TriggerTiming)) continue;
    // The nearest earlier timing node decides, and one that begins with FOR is accepted.
    if (!is(first_child(s), RPT_FOR))
      c->AddMessageForAstCheckEvent(n, "WITH APPEND clause cannot be used with AFTER or INSTEAD OF", E, SYNTAX);
    return;
  }
}

// The option's name under an attribute clause: down the first children while
// they are grammar node kinds; the clause itself when the descent runs out.
Node* option_name_node(Node* clause) {
  // Kinds 40001 to 42032 are grammar nodes, so the loop ends at the first token kind below them,
  // the option's own word.
  Node* o = first_child(clause);
  while (o != nullptr && o->GetID() >= 40001 && o->GetID() <= 42032) o = first_child(o);
  return o != nullptr ? o : clause;
}

void check_duplicate_clause(Chunk* c, Node* n) {
  unsigned int k = n->GetID();
  // All options of these two clauses share one node kind, so the kind of the first child tells
  // them apart: two different options pass, the same option twice is reported.
  if (k == RPN_PhysicalAttribute || k == RPN_TablespaceAttribute) {
    unsigned int f = kind_of(first_child(n));
    for (Node* s = n->GetNextSibling(); s != nullptr; s = s->GetNextSibling()) {
      if (s->GetID() != k || kind_of(first_child(s)) != f) continue;
      c->AddMessageForAstCheckEvent(
          s, option_name_node(s)->GetRebuildedText().InUppercase() + " option specified more than once", E, SYNTAX);
      // Reporting stops at the first repetition after n, and the message is placed on that later
      // clause, not on n.
      return;
    }
    return;
  }
  // For other kinds the node kind itself identifies the clause, and any later sibling of that kind
  // is a duplicate. Kinds missing from the table are ignored.
  for (const DuplicateClauseRow& row : kDuplicateClauses) {
    if (row.kind != k) continue;
    for (Node* s = n->GetNextSibling(); s != nullptr; s = s->GetNextSibling())
      if (s->GetID() == k) {
        c->AddMessageForAstCheckEvent(s, row.text, E, SYNTAX);
        return;
      }
    return;
  }
}

void check_allocate_deallocate(Chunk* c, Node* n) {
  for (Node* s = n->GetNextSibling(); s != nullptr; s = s->GetNextSibling()) {
    if (!is(s, RPN_AllocateExtent) && !is(s, RPN_DeallocateUnused)) continue;
    // a and b are true for ALLOCATE. Two false values mean DEALLOCATE twice, two true ones
    // ALLOCATE twice, and a mixed pair gets the third text. Just the next such sibling is judged.
    bool a = is(n, RPN_AllocateExtent), b = is(s, RPN_AllocateExtent);
    const char* text = !a && !b  ? "Duplicate DEALLOCATE option"
                       : a && b  ? "Duplicate ALLOCATE option"
                                 : "Cannot specify both DEALLOCATE and ALLOCATE";
    c->AddMessageForAstCheckEvent(s, text, E, SYNTAX);
    return;
  }
}

void check_nested_dml(Chunk* c, Node* n) {
  static const unsigned int dml[] = {RPN_Insert, RPN_Update, RPN_Delete, RPN_Merge, 0};
  // The nearest data-changing statement around n decides. None at all passes, and so does an
  // INSERT, which may take its rows from a nested statement.
  Node* a = nearest_ancestor(n, dml);
  if (a != nullptr && !is(a, RPN_Insert))
    c->AddMessageForAstCheckEvent(n,
                                  "Nested INSERT, UPDATE, DELETE or MERGE statement not allowed in a SELECT statement "
                                  "that is not the immediate source of rows for an INSERT statement",
                                  E, SYNTAX);
}

// Characters of a string literal as type 16 counts them.
unsigned long literal_length(const Node* x, const String& delimiter) {
  String s = x->GetRebuildedText();
  s.Unquote();
  // A doubled delimiter stands for one character, so 'it''s' counts as 4.
  String doubled = delimiter + delimiter;
  s.ReplaceAll(doubled, delimiter);
  long len = static_cast<long>(s.length());
  String head = s.Left(3);
  String lower = head.InLowercase();
  // A literal with a prefix still carries it and its quotes at this point: n'abc' has 6
  // characters, and taking off 3 leaves 3. The uq form has one more letter and loses 4.
  if (lower.Left(2) == "n'" || head.Left(2) == "u'") len -= 3;
  else if (lower == "uq'") len -= 4;
  // Very short texts could drop below zero through the subtraction, so the result is held at 0.
  return len > 0 ? static_cast<unsigned long>(len) : 0;
}

// The next node in pre-order (into the children when `descend` is set),
// with `depth` following the steps down and up.
Node* pre_order_step(Node* n, bool descend, long& depth) {
  // A step into a child raises depth by one, each climb to a parent lowers it by one, and a
  // sibling leaves it as it is. At the end of the tree the result is null.
  if (descend && n->GetFirstChildNode() != nullptr) {
    ++depth;
    return n->GetFirstChildNode();
  }
  for (Node* m = n; m != nullptr; m = m->GetParent(), --depth)
    if (m->GetNextSibling() != nullptr) return m->GetNextSibling();
  return nullptr;
}

void check_string_initializer(Chunk* c, Node* n) {
  // The chunk's settings may name another string delimiter; the single quote is the fallback.
  String delimiter = c->Settings().string_delimiter.length() > 0 ? c->Settings().string_delimiter : String("'");
  Node* h = second_child(n);
  if (h == nullptr) return;
  // An optional CONSTANT stands between the variable's name and its type.
  if (is(h, RPT_CONSTANT)) h = h->GetNextSibling();
  if (!is(h, RPN_DataType)) return;
  Node* t = first_child(h);
  if (!is(t, RPN_QName)) return;
  String tname = t->GetRebuildedText().InLowercase();
  // Matches any type name that contains one of the words, such as VARCHAR2 or NCHAR; other types
  // have no text length to check.
  if (tname.Find("string") < 0 && tname.Find("char") < 0) return;
  Node* z = h->FindChildWithID(RPN_Size);
  if (z == nullptr) return;
  long size = z->GetRebuildedText().AsInt();
  // Zero is reported whether or not the declaration has an initial value, and nothing further is
  // checked.
  if (size == 0) {
    c->AddMessageForAstCheckEvent(h, "Variable size zero is too small", E, SYNTAX);
    return;
  }
  Node* v = n->FindChildWithID(RPN_Default);
  Node* x = second_child(v);
  // The length of a CASE depends on the branch taken, so no count is attempted.
  if (!is(x, RPN_Expr) || cat_of(x) == kCatCase) return;
  // The walk keeps the depth relative to X as it goes, so that deep trees
  // cost one step per node.
  long depth = 0;
  long count = 0;
  // A depth below 0 means that the walk has climbed above x, which ends it.
  for (Node* y = x; y != nullptr && depth >= 0;) {
    if (is(y, RPN_Expr) && cat_of(y) == kCatFunctionOrTableCall) {
      Node* f = first_child(y);
      if (is(f, RPN_QName) && first_child(f) != nullptr && first_child(f)->GetRebuildedText().InLowercase() == "chr")
        ++count;
      if (f != nullptr) {
        // A call contributes 1 when it is chr and nothing otherwise, so its name and arguments
        // must not be walked: literals among them are not part of the value. The step is taken
        // from f, one level below y, and depth is raised to match.
        ++depth;
        y = pre_order_step(f, false, depth);
        continue;
      }
    } else if (is(y, RPN_Expr) && cat_of(y) == kCatStringLiteral) {
      count += static_cast<long>(literal_length(y, delimiter));
    } else if (is(y, RPN_Expr) && cat_of(y) == kCatCase) {
      // A CASE further down ends the count, but what was counted before it is still compared with
      // the size.
      break;
    }
    y = pre_order_step(y, true, depth);
  }
  // For VARCHAR2(3) := 'ab' || 'cd' the count is 4 and the message is given. Variables add nothing
  // to the count, so it covers just the parts whose length is known.
  if (count > size) c->AddMessageForAstCheckEvent(h, "String initializer too long", E, SYNTAX);
}

void check_end_label(Chunk* c, Node* n) {
  static const unsigned int units[] = {RPN_TriggerBody,  RPN_TypeBody,     RPN_PackageSpec,
                                       RPN_PackageBody,  RPN_FunctionBody, RPN_ProcedureBody, 0};
  String e = label_form(n->GetRebuildedText());
  // The innermost unit around the label is the one it closes; a label outside these units is not
  // checked.
  Node* u = nearest_ancestor(n, units);
  if (u == nullptr) return;
  Node* name = u->FindChildWithID(RPN_QName);
  if (name == nullptr || name->GetLastChildNode() == nullptr) return;
  // Of a qualified name just the last part must match: the body of hr.pay may end with END pay.
  String r = label_form(name->GetLastChildNode()->GetRebuildedText());
  if (e != r)
    c->AddMessageForAstCheckEvent(n, String("END label ") + kQ + e + kQ + " must match the routine name " + kQ + r + kQ,
                                  E, SYNTAX);
}

void check_alias_literal(Chunk* c, Node* n) {
  // The literal must lie within an expression. All expressions around it are climbed over, and a
  // hint is given only when the outermost one is a select item. This is information, not an error.
  Node* p = n->GetParent();
  if (!is(p, RPN_Expr)) return;
  while (is(p, RPN_Expr)) p = p->GetParent();
  if (is(p, RPN_SelectItem))
    c->AddMessageForAstCheckEvent(n, "You may want to use double quotes to create an alias", I, SYNTAX);
}

void check_order_by_needs_top(Chunk* c, Node* n) {
  Node* select = sibling_of(n, RPN_SelectClause);
  // Either a row limit inside the select clause or a FOR XML beside the ORDER BY satisfies the
  // rule. Without a select clause at the same level nothing is reported.
  if (select != nullptr && select->FindSubChildWithID(RPN_LimitRows) == nullptr &&
      sibling_of(n, RPN_ForXml) == nullptr)
    c->AddMessageForAstCheckEvent(n, "ORDER BY requires a TOP or FOR XML clause", E, SYNTAX);
}

void check_editioning_view(Chunk* c, Node* n) {
  // This check stands apart from those on the query below, so one view can receive several
  // messages.
  if (sibling_of(n, RPN_WithCheckOption) != nullptr)
    c->AddMessageForAstCheckEvent(n, "WITH CHECK OPTION cannot be defined on an editioning view", E, SYNTAX);
  Node* as = sibling_of(n, RPN_CreateAs);
  Node* y = as != nullptr ? as->FindChildWithID(RPN_Expr) : nullptr;
  if (y == nullptr) return;
  Node* f = first_child(y);
  if (cat_of(y) == kCatQuery && f != nullptr) {
    if (is(f, RPN_CommonTableClause))
      c->AddMessageForAstCheckEvent(f, "WITH (select...) cannot be used for an editioning view", E, SYNTAX);
    if (is(f, RPN_Expr)) {
      c->AddMessageForAstCheckEvent(f, "Only simply queries are allowed for an editioning view", E, SYNTAX);
      // The expression inside already makes the query inadmissible; returning here avoids further
      // messages about its parts.
      return;
    }
  }
  if (cat_of(y) == kCatWithinParens)
    c->AddMessageForAstCheckEvent(y, "Only simply queries are allowed for an editioning view", E, SYNTAX);
  // Goes through the nodes in walk order and reports each forbidden clause it meets, so WHERE and
  // GROUP BY in one view give two messages.
  for (Node* v = y; v != nullptr; v = v->GetNextNode())
    for (const DuplicateClauseRow& row : kEditioningClauses)
      if (v->GetID() == row.kind) c->AddMessageForAstCheckEvent(v, row.text, E, SYNTAX);
}

void check_xml_storage(Chunk* c, Node* n) {
  Node* a = n->GetParent();
  while (a != nullptr && !is(a, RPN_Stmt) && !is(a, RPN_CreateTable)) a = a->GetParent();
  // The climb stops at the enclosing statement or CREATE TABLE, whichever is nearer, so the rule
  // applies to table creation alone.
  if (!is(a, RPN_CreateTable)) return;
  // The storage clause may stand beside n or one level down in the column properties beside n. A
  // missing clause is treated like one without binary XML.
  Node* x = sibling_of(n, RPN_XmltypeStorage);
  if (x == nullptr) {
    Node* p = sibling_of(n, RPN_XmlTypeColumnProperties);
    x = p != nullptr ? p->FindChildWithID(RPN_XmltypeStorage) : nullptr;
  }
  if (x == nullptr || x->FindChildWithID(RPN_StoreAsBinaryXml) == nullptr)
    c->AddMessageForAstCheckEvent(n, "[DIS]ALLOW schema clause requires BINARY XML storage", E, SYNTAX);
}

// Shared by types 23, 24 and 25, which differ just in where they look for the hierarchy.
void out_of_context(Chunk* c, Node* n) {
  c->AddMessageForAstCheckEvent(n, String("Hierarchical query construct '") + n->GetRebuildedText() +
                                       "' is used out of context",
                                E, SYNTAX);
}

// CONNECT BY and START WITH stand beside the select or ORDER BY clause, so they are sought among
// the children of its parent. One of the two is enough.
bool parent_has_hierarchy(const Node* a) {
  Node* p = a != nullptr ? a->GetParent() : nullptr;
  return p != nullptr && (p->FindChildWithID(RPN_ConnectBy) != nullptr || p->FindChildWithID(RPN_StartWith) != nullptr);
}

void check_iot_only(Chunk* c, Node* n) {
  Node* org = sibling_of(n, RPN_TableOrganization);
  // The organization clause must be there and must say INDEX; its absence is reported as well.
  if (org == nullptr || org->FindChildWithID(RPT_INDEX) == nullptr)
    c->AddMessageForAstCheckEvent(n, "This option is allowed for index-organized views only", E, SYNTAX);
}

void check_pg_privileges(Chunk* c, const AstCheckEvent* e) {
  for (const PgPrivRow& row : kPgPrivRows) {
    if (row.type != e->m_type) continue;
    // An empty result means that all privileges are valid. Otherwise the result lists the wrong
    // ones, and the row's suffix names the object kind.
    String invalid = e->PgCheckGrantedPrivs(e->m_type, row.list);
    if (invalid.length() > 0)
      c->AddMessageForAstCheckEvent(e->m_node, String("Invalid privilege type(s): ") + invalid + row.suffix, E, SYNTAX);
    return;
  }
}

void check_pg_for_update(Chunk* c, Node* n) {
  Node* q = sibling_of(n, RPN_Expr);
  // The query beside the FOR UPDATE clause is judged by its category. A missing query gives 0 and
  // falls to the default, as does a plain SELECT.
  switch (cat_of(q)) {
    case kCatValuesClause:
      c->AddMessageForAstCheckEvent(n, "SELECT FOR UPDATE/SHARE cannot be applied to VALUES", E, SYNTAX);
      break;
    case kCatUnion:
    case kCatIntersect:
    case kCatExcept:
      c->AddMessageForAstCheckEvent(n, "SELECT FOR UPDATE/SHARE is not allowed with UNION/INTERSECT/EXCEPT", E, SYNTAX);
      break;
    default:
      break;
  }
}

void check_xmlquery_literal(Chunk* c, Node* n) {
  Node* f = first_child(n);
  if (!is(f, RPN_Expr) || cat_of(f) == kCatStringLiteral) return;
  // Inside a block the argument may be any expression, for instance a variable, so the rule is
  // limited to statements outside one.
  if (is(n, RPN_Block) || n->FindAncestor(RPN_Block) != nullptr) return;
  c->AddMessageForAstCheckEvent(n, String("Parameter ") + kQ + n->GetRebuildedText() + kQ + " must be string literal",
                                E, SYNTAX);
}

void check_model_only(Chunk* c, Node* n) {
  // The nearest of the two kinds decides: a statement met before the MODEL rules means that the
  // expression is outside them.
  Node* a = n->GetParent();
  while (a != nullptr && !is(a, RPN_ModelRulesClause) && !is(a, RPN_Stmt)) a = a->GetParent();
  if (!is(a, RPN_ModelRulesClause))
    c->AddMessageForAstCheckEvent(
        n, String("The expression ") + kQ + n->GetRebuildedText() + kQ + " can be used only in a MODEL clause", E,
        SYNTAX);
}

void check_only_statement_in_batch(Chunk* c, Node* n, const char* text) {
  // Applies just when the chunk's language extensions include this bit; otherwise the statement
  // may share its batch.
  if ((c->GetLanguageExtensions() & kAzureExtension) == 0) return;
  Node* list = n->FindAncestor(RPN_StmtList);
  // The nearest statement list stands for the batch. Exactly one child passes, and with no list
  // there is nothing to compare.
  if (list != nullptr && list->GetChildCount() != 1) c->AddMessageForAstCheckEvent(n, text, E, SYNTAX);
}

void check_plsql_table_index(Chunk* c, Node* n) {
  Node* f = first_child(n);
  Node* params = sibling_of(f, RPN_ParamList);
  if (params == nullptr) return;
  // An index is one positional value: t(1) passes, while t(1, 2) and the named form t(i => 1) are
  // reported.
  bool wrong = params->GetChildCount() != 1;
  for (Node* p = first_child(params); !wrong && p != nullptr; p = p->GetNextSibling())
    if (is(p, RPN_Param) && is(first_child(p), RPN_ParamName)) wrong = true;
  if (wrong) c->AddMessageForAstCheckEvent(n, "Wrong PL/SQL table index", E, SYNTAX);
}

void check_for_each_statement(Chunk* c, Node* n) {
  // A trigger without a timing clause is reported too, since neither word can be found.
  Node* timing = n->FindSubChildWithID(RPN_TriggerTiming);
  if (timing == nullptr ||
      (timing->FindChildWithID(RPT_BEFORE) == nullptr && timing->FindChildWithID(RPT_INSTEAD) == nullptr))
    c->AddMessageForAstCheckEvent(n, "Optional FOR EACH STATEMENT clause may be for BEFORE or INSTEAD OF triggers only",
                                  E, SYNTAX);
}

}  // namespace

String AstCheckEvent::PgCheckGrantedPrivs(int type, const unsigned int* allowed) const {
  if (m_node == nullptr || m_node->GetParent() == nullptr) return String();
  // The event's node is not the privilege list but a sibling of it, so the list is sought under
  // the common parent. If it is missing, nothing is reported.
  Node* list = m_node->GetParent()->FindChildWithID(RPN_GrantPrivilegeList);
  if (list == nullptr) return String();
  String r;
  for (Node* g = first_child(list); g != nullptr; g = g->GetNextSibling()) {
    if (!is(g, RPN_GrantPrivilege) || g->GetChildCount() == 0) continue;
    unsigned int k = first_child(g)->GetID();
    // Privileges on single columns make sense for tables (type 27) alone. For other types the
    // first such privilege is returned at once, in place of any names gathered so far.
    if (g->FindChildWithID(RPN_ColumnList) != nullptr && type != 27) return g->GetRebuildedText();
    // ALL is valid for each object kind, and a comma is no privilege, so neither needs an entry in
    // the lists. For SELECT, EXECUTE on a table the result is "EXECUTE".
    bool valid = k == RPT_ALL || k == RPT_Comma;
    for (const unsigned int* a = allowed; !valid && a != nullptr && *a != 0; ++a) valid = *a == k;
    if (valid) continue;
    if (r.length() > 0) r += ", ";
    r += first_child(g)->GetRebuildedText();
  }
  return r;
}

// The checks of a parse are kept in one array of the chunk: a statement
// with a check per row (a long VALUES clause) pays no allocation per check.
std::vector<AstCheckEvent>& Chunk::CheckEvents() {
  if (std::vector<AstCheckEvent>* events = CheckEventsIfMade()) return *events;
  auto* events = new std::vector<AstCheckEvent>();
  // A chunk without a side record keeps the array's address in the m_side word itself, marked with
  // kSideIsCheckEvents so that it can be told from a side record. Otherwise the array hangs on the
  // record. Code that reads m_side must allow for both forms.
  if (m_side == 0)
    m_side = reinterpret_cast<std::uintptr_t>(events) | kSideIsCheckEvents;
  else
    Side().m_ast_check_events = events;
  return *events;
}

void Chunk::ClearAstCheckEvents() {
  // Empties the array but keeps it on the chunk, so the next parse can fill it again without a new
  // allocation.
  if (std::vector<AstCheckEvent>* events = CheckEventsIfMade()) events->clear();
}

unsigned int Chunk::GetAstCheckEventCount() const {
  std::vector<AstCheckEvent>* events = CheckEventsIfMade();
  return events != nullptr ? static_cast<unsigned int>(events->size()) : 0;
}

void Chunk::delete_ast_check_events() {
  std::vector<AstCheckEvent>* events = CheckEventsIfMade();
  if (events == nullptr) return;
  // Undoes whichever form CheckEvents chose. The chunk's reference is cleared before the array is
  // freed, so no stale address remains.
  if (ChunkSide* side = SideIfMade())
    side->m_ast_check_events = nullptr;
  else
    m_side = 0;
  delete events;
}

// The event refers to the node without owning it, so events must be run or cleared before their
// tree is freed. A null node may be registered; the run skips it.
void Chunk::AddAstCheckEvent(int type, Node* node) {
  AstCheckEvent event;
  event.m_type = type;
  event.m_node = node;
  CheckEvents().push_back(event);
}

void Chunk::ExecAstCheckEvents() {
  std::vector<AstCheckEvent>* events = CheckEventsIfMade();
  // The checks look around the whole tree, so without a root none of them is run, and the events
  // stay registered.
  if (m_root == nullptr || events == nullptr) return;
  BeginEqualListCountRun();  // the rows of a VALUES clause counted once each
  // Checks never register events; read by index all the same, so that one
  // that did could not leave the walk behind.
  for (size_t i = 0; i < events->size(); ++i) ExecAstCheckEvent(&(*events)[i]);
  // No node of this tree is remembered past the run: a later tree may reuse
  // its address.
  BeginEqualListCountRun();
}

void Chunk::AddMessageForAstCheckEvent(const Node* node, const char* text, int severity, int type) {
  Message* m = new Message();
  m->m_severity = severity;
  m->m_start = node->GetCharLoc();
  // A node without a last token gets no ending, and the text below then repeats the start as its
  // end.
  if (node->GetLastToken() != nullptr) m->SetEndingSourceCharLoc(node->GetLastToken()->GetEndingCharLoc(EightBitIsUTF8()));
  m->m_type = type;
  const Location& end = m->m_hasending ? m->m_ending : m->m_start;
  // Severity and both locations must be set on the message before this point, as the text is
  // composed from them.
  String composed = m->GetSeverityString() + " " +
                    FormatMessageText(MSGTXT_LINE_COL, static_cast<int>(m->m_start.line),
                                      static_cast<int>(m->m_start.column)) +
                    ", " +
                    FormatMessageText(MSGTXT_ENDING_LINE_COL, static_cast<int>(end.line), static_cast<int>(end.column)) +
                    ": " + text;
  m->m_source = "AST (ACE)";
  m->m_text = composed;
  m->m_onelinetext = WithLineFeedsAsBlanks(composed);
  // The message is handed to the chunk here and not deleted by this method.
  AddSyntaxMessage(m);
}

void Chunk::ExecAstCheckEvent(AstCheckEvent* e) {
  Node* n = e->m_node;
  if (n == nullptr) return;
  int type = e->m_type;
  // These types are warnings, unlike most checks below, and share one test. A false result means
  // that the two lists differ in length; the type selects the text.
  if (type >= 101 && type <= 120) {
    if (!e->CheckEqualListCount()) AddMessageForAstCheckEvent(n, EqualListCountText(type), W, SYNTAX);
    return;
  }
  switch (type) {
    case 2: check_authid(this, n); break;
    case 5: check_tsql_table_elements(this, n); break;
    case 6: check_column_size_and_constraint_name(this, n); break;
    case 7: check_pragma(this, n); break;
    case 8: check_create_as_column_types(this, n); break;
    case 9:
      // INCLUDING needs the OVERFLOW clause as a sibling.
      if (sibling_of(n, RPN_IotOverflow) == nullptr)
        AddMessageForAstCheckEvent(
            n, "INCLUDING clause was specified for index-organized table without the OVERFLOW clause", E, SYNTAX);
      break;
    case 10: check_with_append(this, n); break;
    case 11:
      // A foreign key directly within a column definition refers to that column; anywhere else it
      // must list its columns.
      if (!is(n->GetParent(), RPN_ColumnSpec))
        AddMessageForAstCheckEvent(n, "The table-level FOREIGN KEY constraint requires a column list.", E, SYNTAX);
      break;
    case 12: check_duplicate_clause(this, n); break;
    case 13: check_allocate_deallocate(this, n); break;
    case 14: check_nested_dml(this, n); break;
    case 16: check_string_initializer(this, n); break;
    case 17: check_end_label(this, n); break;
    case 18: check_alias_literal(this, n); break;
    case 19:
      // Any INSERT around the node is enough, at whatever depth.
      if (n->FindAncestor(RPN_Insert) == nullptr)
        AddMessageForAstCheckEvent(n, "DEFAULT can only appear in a VALUES list within an INSERT statement", E, SYNTAX);
      break;
    case 20: check_order_by_needs_top(this, n); break;
    case 21: check_editioning_view(this, n); break;
    case 22: check_xml_storage(this, n); break;
    case 23:
      // Type 23 is the strict case: the construct must lie inside the CONNECT BY clause itself.
      // Types 24 and 25 accept the select list or ORDER BY of a query that has a hierarchy.
      if (n->FindAncestor(RPN_ConnectBy) == nullptr) out_of_context(this, n);
      break;
    case 24: {
      Node* a = n->FindAncestor(RPN_SelectClause);
      if (a == nullptr || !parent_has_hierarchy(a)) out_of_context(this, n);
      break;
    }
    case 25: {
      Node* a = n->FindAncestor(RPN_OrderByClause);
      if (a == nullptr || !parent_has_hierarchy(a)) out_of_context(this, n);
      break;
    }
    case 26: check_iot_only(this, n); break;
    // The type is passed along with the event because it also picks the privilege list; 28 does
    // not belong to the group.
    case 27: case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 36:
      check_pg_privileges(this, e);
      break;
    case 37: check_pg_for_update(this, n); break;
    case 38: check_xmlquery_literal(this, n); break;
    case 39: check_model_only(this, n); break;
    case 40:
      // Nine predicates pass, the tenth brings the message.
      if (n->CountChildrenWithID(RPN_XP_Predicate) > 9)
        AddMessageForAstCheckEvent(n,
                                   "No more than 9 predicates are supported. Consider splitting the step into two "
                                   "steps: /[ ][ ]...[ ]/self::*[ ][ ]...[ ]/ .",
                                   E, SYNTAX);
      break;
    case 41:
      check_only_statement_in_batch(this, n, "WITH LOGIN is only supported when ALTER USER is the only statement in the batch");
      break;
    case 42: check_only_statement_in_batch(this, n, "DROP DATABASE is not the only statement in the SQL batch."); break;
    case 43:
      // Just select items are counted, not commas. A list without any item is reported as well.
      if (n->CountChildrenWithID(RPN_SelectItem) != 1)
        AddMessageForAstCheckEvent(n, "Query does not return a single value", E, SYNTAX);
      break;
    case 44: check_plsql_table_index(this, n); break;
    case 45: {
      Node* limit = n->FindChildWithID(RPN_BulkLimit);
      // The message is placed on the LIMIT clause, not on the whole node, and is a warning because
      // the syntax itself is valid.
      if (limit != nullptr)
        AddMessageForAstCheckEvent(limit, "[LIMIT expression] documented but does not work on some IBM DB2 LUW servers",
                                   W, SYNTAX);
      break;
    }
    case 46: check_for_each_statement(this, n); break;
    // Types without a check are ignored, so registering one has no effect.
    default: break;
  }
}

}  // namespace ZK7NS
