// Named routines and per-child routines of the table, column, constraint,
// routine, trigger and clause rows (pit_rules_tables_data.cpp): the step
// lists that read keywords at positions, choose elements by language,
// version and parent, or wrap some children in elements of their own. Every
// child read at a position is guarded: a missing child skips what depends on
// it.
#include "parseinfo/pit_routines_tables.h"

#include <cstring>

#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/token.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit_impl.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_nodes.h"

namespace ZK7NS {

namespace {

using namespace pit_nodes;

// Looks exactly two levels up. constraint_tsql, default_clause and returns use it for a clause
// that has one node between itself and the statement part that decides its form.
bool grandparent_is(const Node* n, unsigned int kind) { return is(parent_of(parent_of(n)), kind); }
// Passes a null node through as a null result, so callers can chain it after a lookup that found
// nothing.
const Node* last_child(const Node* n) { return n != nullptr ? n->GetLastChildNode() : nullptr; }
// Copies the text with its explicit length, so it does not depend on a terminator. A missing node,
// token or text all give the same empty string, which is why label tests the node itself before it
// writes a name.
String first_token_text(const Node* n) {
  if (n == nullptr || n->m_first == nullptr || n->m_first->m_text == nullptr)
    return String();
  return String(n->m_first->m_text, n->m_first->m_textlen);
}

// The children after the last one walked (after the create step's C).
const Node* after_walked(const PitFrame& f) {
  // The answer depends on what the step list has walked so far: before a walk it is the first
  // child, and after the last child has been walked it is null. A routine that calls this must run
  // after the step that walks the leading children, or it will read keywords that belong to them.
  return f.last_walked != nullptr ? next(f.last_walked) : f.node->GetFirstChildNode();
}
// PIA_id = the declaration the node declares, when it has one.
void add_declaration_id(PitWriter& w, const Node* node) {
  // Zero or less means that the node declares nothing, and then no attribute is written at all
  // rather than an id of 0.
  if (node->GetDecl() > 0)
    w.pit.AddAttribute(PIA_id, static_cast<int>(node->GetDecl()));
}
// Tags the id with this table's bit, so that it is looked up in kPitEachTables and not among the
// per-child routines of another table. A plain 0 handed to Walk, without this helper, means that
// the children are walked with no routine.
uint32_t each(unsigned int id) { return id | PIT_EACH_TABLES; }

// For a routine that has opened exactly one element itself and leaves the children to the
// interpreter. The single OP_CLOSE pairs with that Open; a routine that opens more needs a list
// with more closes.
const PitStep kChildrenClose[] = {{OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// For a routine that has set up its own Walk, or wants no children at all: only the element it
// opened is left to close.
const PitStep kClose[] = {{OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// Like kChildrenClose, but the children come out as plain tokens and do not get elements of their
// own.
const PitStep kTokensClose[] = {{OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// For mysql_create, which has written its children and closed both of its elements before it
// returns, so a further step would write them twice.
const PitStep kNothing[] = {{OP_END, 0, 0}};
// Three closes for the three elements that charset_introducer nests: CHARACTER_SET, QNAME and
// IDENTIFIER.
const PitStep kChildrenCloseThree[] = {
    {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_CLOSE, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// The T-SQL step stands before OP_CLOSE because it adds CONSTRAINT_ATTRIBUTES as a child of the
// CONSTRAINT element, which must still be open. The children are not walked here, since constraint
// has already asked for that walk.
const PitStep kConstraintEnd[] = {{OP_ROUTINE_TABLES, R_TB_CONSTRAINT_TSQL, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
// Second half of param_list_empty, split off so that it runs after the walk of the first child.
const PitStep kParamListSecond[] = {{OP_ROUTINE_TABLES, R_TB_PARAM_LIST_SECOND, 0}, {OP_END, 0, 0}};
// The order matters: START and INCREMENT are written first, then the remaining children without
// those two, and last the SEQUENCE element is closed if there is one.
const PitStep kSequenceTsql[] = {{OP_ROUTINE_TABLES, R_TB_SEQ_START, 0},
                                 {OP_ROUTINE_TABLES, R_TB_SEQ_INCREMENT, 0},
                                 {OP_ROUTINE_TABLES, R_TB_SEQ_REST, 0},
                                 {OP_ROUTINE_TABLES, R_TB_SEQ_CLOSE, 0},
                                 {OP_END, 0, 0}};
// The close goes through a routine and not OP_CLOSE, because sequence opens its element only under
// some parents and a fixed close would then end the parent's element.
const PitStep kSequencePlain[] = {{OP_CHILDREN, 0, 0}, {OP_ROUTINE_TABLES, R_TB_SEQ_CLOSE, 0}, {OP_END, 0, 0}};

// ---------------------------------------------------------------------------
// Statements

// T-SQL ALTER INDEX ALL: the first qualified name decides.
const PitStep* alter_index_all(PitWriter& w, PitFrame& f) {
  // A null result, here and in the routines below, lets the step list that called the routine go
  // on with its next step; a returned list names the steps to use instead.
  if (!w.Is(L_TSQLAZ) || w.version <= 31)
    return nullptr;
  // Only the first qualified name is compared, in lower case. ALTER INDEX ALL ON t gives all=true,
  // while ALTER INDEX ix ON t stops at ix and adds nothing, whatever the later names are.
  const Node* name = find_from(f.node->GetFirstChildNode(), RPN_QName);
  if (name != nullptr && lower_text(name) == "all")
    w.pit.AddAttribute(PIA_all, true);
  return nullptr;
}

const PitStep* savepoint_name(PitWriter& w, PitFrame& f) {
  // The search starts at the second child, past the leading keyword; a statement without a
  // savepoint name gets no attribute.
  const Node* name = find_from(PitChild(f.node, 2), RPN_TransactionSavepointName);
  if (name != nullptr)
    w.pit.AddAttribute(PIA_name, name);
  return nullptr;
}

// COMMENT ON: the object type from the keyword after ON and the one after it.
const PitStep* comment_on_type(PitWriter& w, PitFrame& f) {
  // COMMENT and ON take the first two places, so the object keyword is the third child. A
  // statement cut short before it gets no type.
  const Node* third = PitChild(f.node, 3);
  if (third == nullptr)
    return nullptr;
  const Node* nx = next(third);
  // Stays empty for an unknown keyword, or for one whose required second word is absent, such as
  // DATA without TYPE. The test at the end then leaves the attribute out instead of writing an
  // empty one.
  String type;
  switch (third->m_id) {
    case RPT_ALIAS:
    case RPT_COLUMN:
    case RPT_CONSTRAINT:
    case RPT_EDITION:
    case RPT_INDEX:
    case RPT_INDEXTYPE:
    case RPT_MODULE:
    case RPT_NICKNAME:
    case RPT_NODEGROUP:
    case RPT_OPERATOR:
    case RPT_PACKAGE:
    case RPT_PROCEDURE:
    case RPT_ROLE:
    case RPT_SCHEMA:
    case RPT_SEQUENCE:
    case RPT_SYNONYM:
    case RPT_TABLE:
    case RPT_TABLESPACE:
    case RPT_THRESHOLD:
    case RPT_TRIGGER:
    case RPT_VARIABLE:
    case RPT_WORKLOAD:
    case RPT_WRAPPER:
    case RPT_XSROBJECT: type = lower_text(third); break;
    case RPT_DATA:
      if (is(nx, RPT_TYPE))
        type = lower_text(nx);
      break;
    case RPT_AUDIT:
      if (is(nx, RPT_POLICY))
        type = "audit_policy";
      break;
    case RPT_DATABASE:
      if (is(nx, RPT_PARTITION))
        type = "database_partition_group";
      break;
    case RPT_DISTINCT:
      if (is(nx, RPT_TYPE))
        type = "distinct_type";
      break;
    // FUNCTION, like SERVER and TYPE, is an object type by itself, so it has a fallback: FUNCTION
    // MAPPING gives "function_mapping" and any other follower gives "function".
    case RPT_FUNCTION: type = is(nx, RPT_MAPPING) ? "function_mapping" : "function"; break;
    case RPT_HISTOGRAM:
      if (is(nx, RPT_TEMPLATE))
        type = "histogram_template";
      break;
    case RPT_MATERIALIZED: type = "materialized_view"; break;
    case RPT_MINING: type = "mining_model"; break;
    // Takes whatever word follows without checking it, so PUBLIC SYNONYM becomes "public_synonym".
    case RPT_PUBLIC:
      if (nx != nullptr) {
        type = "public_";
        type += lower_text(nx);
      }
      break;
    case RPT_SECURITY:
      // Needs a look at three words: SECURITY LABEL COMPONENT gives "security_label_component",
      // and SECURITY LABEL with anything else after it gives "security_label".
      if (is(nx, RPT_LABEL_))
        type = is(next(nx), RPT_COMPONENT) ? "security_label_component" : "security_label";
      else if (is(nx, RPT_POLICY))
        type = "security_policy";
      break;
    case RPT_SERVER: type = is(nx, RPT_OPTION) ? "server_option" : "server"; break;
    case RPT_SERVICE:
      if (is(nx, RPT_CLASS))
        type = "service_class";
      break;
    case RPT_SPECIFIC:
      // Only FUNCTION and PROCEDURE are accepted here, so SPECIFIC PROCEDURE gives
      // "specific_procedure" and another follower leaves the type unset.
      if (is(nx, RPT_FUNCTION) || is(nx, RPT_PROCEDURE)) {
        type = "specific_";
        type += lower_text(nx);
      }
      break;
    case RPT_TRUSTED:
      if (is(nx, RPT_CONTEXT))
        type = "trusted_context";
      break;
    case RPT_TYPE: type = is(nx, RPT_MAPPING) ? "type_mapping" : "type"; break;
    case RPT_WORK:
      if (is(nx, RPT_CLASS))
        type = "work_class_set";
      else if (is(nx, RPT_ACTION))
        type = "work_action_set";
      break;
    default: break;
  }
  if (!type.IsEmpty())
    w.pit.AddAttribute(PIA_type, static_cast<const char*>(type));
  return nullptr;
}

const PitStep* commit_comment(PitWriter& w, PitFrame& f) {
  // The attribute takes the node after the COMMENT keyword, not the keyword. A COMMENT that ends
  // the statement has no such node and is passed over.
  const Node* comment = find_from(PitChild(f.node, 2), RPT_COMMENT);
  if (comment != nullptr && next(comment) != nullptr)
    w.pit.AddAttribute(PIA_comment, next(comment));
  return nullptr;
}

// MySQL CREATE statements written as tokens inside CREATE and the object.
const PitStep* mysql_create(PitWriter& w, PitFrame& f, unsigned int id) {
  // CREATE spans the whole node and holds the first child's tokens; the inner element runs from
  // the second child to the last one and holds all the other tokens. Both are opened and closed
  // here, hence the empty step list as result.
  const Node* node = f.node;
  w.Open(PIE_CREATE, node);
  w.TokenOutputOf(PitChild(node, 1));
  const Node* second = PitChild(node, 2);
  w.OpenLocatedFromTo(id, node, second, last_child(node));
  for (const Node* c = second; c != nullptr; c = next(c)) w.TokenOutputOf(c);
  w.Close();
  w.Close();
  return kNothing;
}
const PitStep* mysql_create_event(PitWriter& w, PitFrame& f) { return mysql_create(w, f, PIE_EVENT); }
const PitStep* mysql_create_logfile(PitWriter& w, PitFrame& f) { return mysql_create(w, f, PIE_LOGFILE_GROUP); }
const PitStep* mysql_create_tablespace(PitWriter& w, PitFrame& f) { return mysql_create(w, f, PIE_TABLESPACE); }

const PitStep* create_index_old(PitWriter& w, PitFrame& f) {
  // Up to version 31 the T-SQL forms that start CREATE XML or CREATE PRIMARY are reported as
  // unimplemented. Other CREATE INDEX forms go on with the calling steps.
  const Node* second = PitChild(f.node, 2);
  if (w.Is(L_TSQLAZ) && w.version <= 31 && (is(second, RPT_XML) || is(second, RPT_PRIMARY)))
    return kProgUnimplemented;
  return nullptr;
}

const PitStep* create_index_keywords(PitWriter& w, PitFrame& f) {
  // Each keyword sets its own attribute, in whatever order they come: UNIQUE CLUSTERED gives
  // type="unique" and clustered=true. When neither CLUSTERED nor NONCLUSTERED is written, the
  // attribute stays off, which a reader can tell apart from false.
  for (const Node* c = after_walked(f); c != nullptr; c = next(c)) {
    switch (c->m_id) {
      case RPT_BITMAP:
      case RPT_FULLTEXT:
      case RPT_SPATIAL:
      case RPT_UNIQUE:
      case RPT_XML: w.pit.AddOrReplaceAttributeLowercase(PIA_type, c); break;
      case RPT_CLUSTERED: w.pit.AddOrReplaceAttribute(PIA_clustered, true); break;
      case RPT_NONCLUSTERED: w.pit.AddOrReplaceAttribute(PIA_clustered, false); break;
      case RPT_PRIMARY: w.pit.AddOrReplaceAttribute(PIA_primary, true); break;
      default: break;
    }
  }
  return nullptr;
}

const PitStep* create_java(PitWriter& w, PitFrame& f) {
  // Scans all the children, since the keywords have no fixed place. The compile and resolve
  // clauses share one attribute and are reported up to version 32 only.
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c)) {
    if (is(c, RPT_CLASS) || is(c, RPT_RESOURCE) || is(c, RPT_SOURCE))
      w.pit.AddOrReplaceAttributeLowercase(PIA_load, c);
    else if (is(c, RPT_NOFORCE))
      w.pit.AddOrReplaceAttribute(PIA_noforce, true);
    else if ((is(c, RPN_Compile) || is(c, RPN_Resolve)) && w.version <= 32)
      w.pit.AddOrReplaceAttribute(PIA_resolve_compile, true);
  }
  return nullptr;
}

const PitStep* materialized_view_type(PitWriter& w, PitFrame& f) {
  // The type is written in either case: an OF after the walked children means "object", its
  // absence "relational".
  w.pit.AddAttribute(PIA_type, find_from(after_walked(f), RPT_OF) != nullptr ? "object" : "relational");
  return nullptr;
}

const PitStep* create_table(PitWriter& w, PitFrame& f) {
  // All the searches below start after the children already walked, so a keyword inside the
  // leading ones cannot influence the table type.
  const Node* from = after_walked(f);
  const Node* of = find_from(from, RPT_OF);
  if (find_from(from, RPT_XMLTYPE) != nullptr) {
    // A direct XMLTYPE keyword is tested before OF, so it wins when both are there.
    w.pit.AddStaticAttribute(PIA_type, "xml");
  } else if (of != nullptr) {
    w.pit.AddStaticAttribute(PIA_type, "object");
    const Node* t = next(of);
    // The type name may come wrapped in a data type node; one level is taken off to reach the
    // qualified name.
    if (is(t, RPN_DataType))
      t = t->GetFirstChildNode();
    if (is(t, RPN_QName)) {
      // The last part of a qualified name is the type's own name, so a schema in front of XMLTYPE
      // does not hide it.
      const Node* name = last_child(t);
      String text = name != nullptr ? name->GetRebuildedText() : String();
      // Follows the rule for quoted names. Unquoted xmltype matches in any case and "XMLTYPE" in
      // quotes matches exactly, but "xmltype" in quotes is another type and leaves the value
      // "object" that was written above.
      if (name != nullptr && (text == "\"XMLTYPE\"" || text.InUppercase() == "XMLTYPE"))
        w.pit.AddOrReplaceAttribute(PIA_type, "xml");
    }
  } else {
    w.pit.AddStaticAttribute(PIA_type, "relational");
  }
  if (w.Is(L_PG)) {
    // In PostgreSQL, GLOBAL and LOCAL exclude each other here and do not imply a temporary table;
    // that needs TEMP or TEMPORARY of its own.
    if (find_from(from, RPT_GLOBAL) != nullptr)
      w.pit.AddAttribute(PIA_global, true);
    else if (find_from(from, RPT_LOCAL) != nullptr)
      w.pit.AddAttribute(PIA_local, true);
    if (find_from(from, RPT_TEMP) != nullptr || find_from(from, RPT_TEMPORARY) != nullptr)
      w.pit.AddOrReplaceAttribute(PIA_temporary, true);
  } else if (w.Is(L_ORA | L_LUW)) {
    // For Oracle and Db2 the GLOBAL keyword alone is enough to mark the table as temporary too, so
    // TEMPORARY is not looked for.
    if (find_from(from, RPT_GLOBAL) != nullptr) {
      w.pit.AddAttribute(PIA_global, true);
      w.pit.AddAttribute(PIA_temporary, true);
    }
  } else if (is(from, RPT_TEMPORARY)) {
    // The remaining languages accept TEMPORARY only directly after the walked children, where the
    // others search the whole rest of the statement.
    w.pit.AddAttribute(PIA_temporary, true);
  }
  return nullptr;
}

const PitStep* create_view(PitWriter& w, PitFrame& f) {
  const Node* from = after_walked(f);
  if (w.Is(L_ORA) && w.version <= 32) {
    // The clause node stands for both spellings: a first child FORCE gives true, another one gives
    // false, and without the clause there is no attribute.
    const Node* force = find_from(from, RPN_ForceCreateView);
    if (force != nullptr)
      w.pit.AddAttribute(PIA_force, is(force->GetFirstChildNode(), RPT_FORCE));
  }
  if (is(from, RPT_FEDERATED))
    w.pit.AddAttribute(PIA_federated, true);
  // A data type after the next child marks an object view. Db2 up to version 31 takes this branch
  // but writes no type, and it does not fall through to "xml" or "relational" either.
  if (find_from(next(from), RPN_DataType) != nullptr) {
    if (!(w.Is(L_LUW) && w.version <= 31))
      w.pit.AddStaticAttribute(PIA_type, "object");
  } else if (find_from(from, RPN_XmlView) != nullptr) {
    w.pit.AddStaticAttribute(PIA_type, "xml");
  } else if ((w.Is(L_LUW) && w.version > 31) || w.Is(L_ORA) || (w.Is(L_TSQLAZ) && w.version > 32) ||
             (w.Is(L_MYSQL) && w.version > 31) || (w.Is(L_ZOS) && w.version > 32)) {
    // "relational" is the default only for the languages and versions named in the condition, and
    // not for a wrapped view, whose query cannot be seen.
    if (find_from(from, RPN_Wrapped) == nullptr)
      w.pit.AddStaticAttribute(PIA_type, "relational");
  }
  return nullptr;
}

const PitStep kDeclSet[] = {{OP_OPEN, PIE_DECL_SET, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

const PitStep* decl_set(PitWriter& w, PitFrame&) {
  // The implementation table is asked first, so an unsupported language or version is settled
  // before the version split: an element of its own from version 33 on, just the children before
  // that.
  if (!PIT_ImplementationTable::IsImplemented(RPN_DeclSet, w.language, w.version))
    return kProgUnimplemented;
  return w.version > 32 ? kDeclSet : kProgTransparent;
}

// MySQL flags: the run of flag keywords from the second child on.
void flag_run(PitWriter& w, PitFrame& f, bool insert) {
  // Stops at the first child that is not a flag of this statement, so a later keyword of the same
  // name is not mistaken for one. In INSERT LOW_PRIORITY IGNORE INTO t, two flags are set and INTO
  // ends the run. QUICK counts only for DELETE, HIGH_PRIORITY and DELAYED only for INSERT; in the
  // other statement they end the run as well.
  for (const Node* c = PitChild(f.node, 2); c != nullptr; c = next(c)) {
    if (is(c, RPT_LOW_PRIORITY))
      w.pit.AddOrReplaceAttribute(PIA_low_priority, true);
    else if (is(c, RPT_IGNORE))
      w.pit.AddOrReplaceAttribute(PIA_ignore, true);
    else if (!insert && is(c, RPT_QUICK))
      w.pit.AddOrReplaceAttribute(PIA_quick, true);
    else if (insert && is(c, RPT_HIGH_PRIORITY))
      w.pit.AddOrReplaceAttribute(PIA_high_priority, true);
    else if (insert && is(c, RPT_DELAYED))
      w.pit.AddOrReplaceAttribute(PIA_delayed, true);
    else
      break;
  }
}
const PitStep* delete_flags(PitWriter& w, PitFrame& f) {
  flag_run(w, f, false);
  return nullptr;
}
const PitStep* insert_flags(PitWriter& w, PitFrame& f) {
  flag_run(w, f, true);
  return nullptr;
}

const PitStep* insert_mode(PitWriter& w, PitFrame& f) {
  // FIRST or ALL counts only as the second child, directly after the leading keyword; a plain
  // insert gets no mode.
  const Node* second = PitChild(f.node, 2);
  if (is(second, RPT_FIRST))
    w.pit.AddStaticAttribute(PIA_mode, "first");
  else if (is(second, RPT_ALL))
    w.pit.AddStaticAttribute(PIA_mode, "all");
  return nullptr;
}

const PitStep* preserve_table(PitWriter& w, PitFrame& f) {
  // PRESERVE is expected as the last child but one, with the object keyword after it.
  if (is(prev(last_child(f.node)), RPT_PRESERVE))
    w.pit.AddAttribute(PIA_preserve_table, true);
  return nullptr;
}

const PitStep* synonym_force(PitWriter& w, PitFrame& f) {
  if (w.version <= 32 && is(last_child(f.node), RPN_Force))
    w.pit.AddAttribute(PIA_force, true);
  return nullptr;
}

const PitStep* drop_table(PitWriter& w, PitFrame& f) {
  // EXISTS alone stands for IF EXISTS. FORCE is accepted as a bare token or as a clause node, and
  // in both shapes only up to version 32; PURGE has no version limit.
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c)) {
    if (is(c, RPT_EXISTS))
      w.pit.AddOrReplaceAttribute(PIA_mode, "if_exists");
    else if ((is(c, RPT_FORCE) || is(c, RPN_Force)) && w.version <= 32)
      w.pit.AddOrReplaceAttribute(PIA_force, true);
    else if (is(c, RPT_PURGE))
      w.pit.AddOrReplaceAttribute(PIA_purge, true);
  }
  return nullptr;
}

const PitStep* drop_type(PitWriter& w, PitFrame& f) {
  // Only the last child can carry the option. RESTRICT and VALIDATE share the validate attribute,
  // and from version 33 on nothing is added here.
  const Node* last = last_child(f.node);
  if (w.version > 32 || last == nullptr)
    return nullptr;
  if (is(last, RPT_RESTRICT) || is(last, RPT_VALIDATE) || is(last, RPN_Validate))
    w.pit.AddAttribute(PIA_validate, true);
  else if (is(last, RPT_FORCE) || is(last, RPN_Force))
    w.pit.AddAttribute(PIA_force, true);
  return nullptr;
}

const PitStep* external_name(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // Up to version 31 the clause is unimplemented in every language; at version 32 it still is for
  // Db2 and z/OS. This is decided before an element is opened, so nothing is left half written.
  if ((w.version <= 32 && w.Is(L_LUW | L_ZOS)) || w.version <= 31)
    return kProgUnimplemented;
  unsigned int id = PIE_EXTERNAL_NAME;
  // Exactly version 32 of T-SQL has another element name for the clause inside a function,
  // procedure or trigger body.
  if (w.Is(L_TSQLAZ) && w.version == 32 &&
      (parent_is(node, RPN_FunctionBody) || parent_is(node, RPN_ProcedureBody) || parent_is(node, RPN_TriggerBody)))
    id = PIE_EXTERNAL_METHOD;
  w.OpenLocatedFromTo(id, node, node, last_child(node));
  PitWriter::Walk(f, node->GetFirstChildNode(), nullptr, each(E_TB_LITERAL_TO_END));
  return kClose;
}

// ---------------------------------------------------------------------------
// Clauses of ALTER and CREATE, windows, assignments

const PitStep* alias_literals(PitWriter&, PitFrame& f) {
  // Walk must stay the last call before the return, as in the other routines that use it: work
  // that has to follow the children belongs in the returned step list.
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, each(E_TB_ALIAS_LITERAL));
  return nullptr;
}

// The check options of an ALTER TABLE node: -1 when not given.
void check_options(const Node* alter, int& validate, int& enable) {
  // Reads the words after the table name. ALTER TABLE t WITH CHECK NOCHECK CONSTRAINT ALL gives
  // validate=1 and enable=0; without the WITH part validate stays -1 and only enable is set. Both
  // outputs are set even when no name is found.
  validate = enable = -1;
  const Node* name = find_from(PitChild(alter, 2), RPN_QName);
  if (name == nullptr)
    return;
  const Node* c = next(name);
  if (is(c, RPT_WITH)) {
    const Node* v = next(c);
    if (is(v, RPT_CHECK))
      validate = 1;
    else if (is(v, RPT_NOCHECK))
      validate = 0;
    // Steps over the word after WITH whichever it is, so that the second CHECK or NOCHECK is read
    // as the enable option and not as validate again.
    c = next(v);
  }
  if (is(c, RPT_CHECK))
    enable = 1;
  else if (is(c, RPT_NOCHECK))
    enable = 0;
}

void constraint_attributes(PitWriter& w, const Node* node, int validate, int enable) {
  // A value of -1 means that the statement did not say, and the attribute is then left out.
  // Callers skip the call when both are -1, so the element does not come out empty.
  w.OpenSizedZero(PIE_CONSTRAINT_ATTRIBUTES, node);
  if (validate >= 0)
    w.pit.AddAttribute(PIA_validate, validate == 1);
  if (enable >= 0)
    w.pit.AddAttribute(PIA_enable, enable == 1);
  w.Close();
}

const PitStep* modify_constraint(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(w.Is(L_ORA) ? PIE_MODIFY_CONSTRAINT : PIE_ALTER_CONSTRAINT, node);
  // ALL names no single constraint, so there is no constraint node to carry the options of the
  // ALTER TABLE. A CONSTRAINT element is made here to hold them; for a named constraint,
  // constraint_tsql does the same work inside the element that constraint opens.
  if (w.Is(L_TSQLAZ) && is(node->GetFirstChildNode(), RPT_ALL)) {
    w.pit.AddAttribute(PIA_all, true);
    if (parent_is(node, RPN_AlterTable)) {
      int validate, enable;
      check_options(parent_of(node), validate, enable);
      if (validate >= 0 || enable >= 0) {
        w.OpenSizedZero(PIE_CONSTRAINT, node);
        constraint_attributes(w, node, validate, enable);
        w.Close();
      }
    }
  }
  return kChildrenClose;
}

void window_bound(PitWriter& w, PitFrame& f, const char* unbounded) {
  // UNBOUNDED takes its direction from the caller, as it depends on which end of the window this
  // is. For 3 PRECEDING the point is "expr" and the mode "preceding"; each word other than
  // PRECEDING in the second place counts as "following".
  const Node* first = f.node->GetFirstChildNode();
  if (is(first, RPT_UNBOUNDED)) {
    w.pit.AddAttribute(PIA_point, unbounded);
  } else if (is(first, RPT_CURRENT)) {
    w.pit.AddStaticAttribute(PIA_point, "current_row");
  } else {
    w.pit.AddStaticAttribute(PIA_point, "expr");
    w.pit.AddAttribute(PIA_mode, is(PitChild(f.node, 2), RPT_PRECEDING) ? "preceding" : "following");
  }
}
const PitStep* window_start(PitWriter& w, PitFrame& f) {
  window_bound(w, f, "unbounded_preceding");
  return nullptr;
}
const PitStep* window_end(PitWriter& w, PitFrame& f) {
  window_bound(w, f, "unbounded_following");
  return nullptr;
}

const PitStep* assign_stmt_rest(PitWriter&, PitFrame& f) {
  // Leaves the first child out of the walk and applies no per-child routine to the rest.
  PitWriter::Walk(f, PitChild(f.node, 2), nullptr, 0);
  return nullptr;
}

const PitStep* assign_stmt_list(PitWriter& w, PitFrame& f) {
  // The first child decides: only a list that starts with an assignment gets an ASSIGN_LIST,
  // anything else passes its children straight to the enclosing element.
  if (!is(f.node->GetFirstChildNode(), RPN_Assign))
    return kProgTransparent;
  w.Open(PIE_ASSIGN_LIST, f.node);
  w.pit.AddStaticAttribute(PIA_execution, "parallel");
  return kChildrenClose;
}

const PitStep* assign_operator(PitWriter& w, PitFrame& f) {
  // The test relies on the assignment operators having adjacent ids from RPT_DivideAndAssign to
  // RPT_MultiplyAndAssign. A new operator id outside that range would get no category here.
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c))
    if (c->m_id >= RPT_DivideAndAssign && c->m_id <= RPT_MultiplyAndAssign)
      w.pit.AddAttribute(PIA_cat, c);
  return nullptr;
}

const PitStep* assign_set(PitWriter& w, PitFrame& f) {
  // The SET keyword is a child of the parent node, so it is fetched from there and its token is
  // written at this point. Without a SET, the operator among the node's own children is reported
  // instead.
  const Node* set = PitChild(parent_of(f.node), 1);
  if (is(set, RPT_SET)) {
    w.FirstToken(set);
    return nullptr;
  }
  return assign_operator(w, f);
}

const PitStep* authid(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // Each language family spells the clause in its own way. Oracle's value for the invoking user is
  // "user" up to version 31 and "current_user" from 32 on; Db2 joins at version 32 with the newer
  // value.
  const char* type = nullptr;
  if (w.Is(L_ORA) && w.version <= 31) {
    type = is(PitChild(node, 2), RPT_DEFINER) ? "definer" : "user";
  } else if ((w.Is(L_ORA) || w.Is(L_LUW)) && w.version > 31) {
    type = is(PitChild(node, 2), RPT_DEFINER) ? "definer" : "current_user";
  } else if (w.Is(L_TSQLAZ | L_NZ) && w.version > 31) {
    // In EXECUTE AS x the deciding word is the third child: SELF becomes "definer", CALLER
    // "current_user", OWNER stays "owner", and another word is a user's name. A clause that starts
    // with AS directly is a name at once, without looking at the third child.
    const Node* third = PitChild(node, 3);
    if (is(node->GetFirstChildNode(), RPT_AS))
      type = "user_name";
    else if (is(third, RPT_OWNER))
      type = "owner";
    else if (is(third, RPT_SELF))
      type = "definer";
    else if (is(third, RPT_CALLER))
      type = "current_user";
    else
      type = "user_name";
  } else {
    return kProgUnimplemented;
  }
  w.Open(PIE_AUTHID, node);
  w.pit.AddAttribute(PIA_type, type);
  return kChildrenClose;
}

const PitStep* column(PitWriter& w, PitFrame& f) {
  const Node* from = PitChild(f.node, 2);
  // Stops at the first ASC or DESC, as the order attribute can be written just once.
  for (const Node* c = from; c != nullptr; c = next(c))
    if (is(c, RPT_ASC) || is(c, RPT_DESC)) {
      w.AddAttributeLowercase(PIA_order, c);
      break;
    }
  const Node* log = find_from(from, RPT_LOG);
  // A NO directly in front turns the value to false; a column without LOG gets no attribute.
  if (log != nullptr)
    w.pit.AddAttribute(PIA_log, !is(prev(log), RPT_NO));
  return nullptr;
}

const PitStep* column_spec(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* parent = parent_of(node);
  // The same node kind serves table columns and type attributes. Under a data type it is an
  // attribute, except for category 46, which data_type_category calls "row" and whose parts stay
  // columns. The null test on GetCat comes before PitCatCode reads the category.
  unsigned int id = PIE_COLUMN_SPEC;
  if (is(parent, RPN_DataType) && !(parent->GetCat() != nullptr && PitCatCode(parent) == 46))
    id = PIE_ATTRIBUTE_SPEC;
  w.Open(id, node);
  const Node* from = PitChild(node, 2);
  if (w.Is(L_TSQLAZ)) {
    if (find_from(from, RPN_GeneratedColumn) != nullptr)
      w.pit.AddAttribute(PIA_virtual, true);
    const Node* rowguid = find_from(from, RPT_ROWGUIDCOL);
    // In ALTER COLUMN the keyword may follow DROP, so DROP ROWGUIDCOL is written as false and not
    // left out; PERSISTED below works the same way.
    if (rowguid != nullptr)
      w.pit.AddAttribute(PIA_rowguidcol, !is(prev(rowguid), RPT_DROP));
    const Node* persisted = find_from(from, RPT_PERSISTED);
    if (persisted != nullptr)
      w.pit.AddAttribute(PIA_persisted, !is(prev(persisted), RPT_DROP));
  } else if (w.Is(L_ORA) && w.version > 29) {
    if (find_from(from, RPN_GeneratedColumn) != nullptr)
      w.pit.AddAttribute(PIA_virtual, true);
  }
  add_declaration_id(w, node);
  return kChildrenClose;
}

// ---------------------------------------------------------------------------
// Constraints, cursors, data types, defaults

const PitStep* compression(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // Db2 has this element only from version 32 on and only inside CREATE INDEX.
  if (w.Is(L_LUW) && (w.version <= 31 || !parent_is(node, RPN_CreateIndex)))
    return kProgUnimplemented;
  w.Open(PIE_COMPRESSION, node);
  if (w.Is(L_LUW)) {
    const Node* last = last_child(node);
    // Db2 puts YES or NO last. With another last word the element is opened without a value.
    if (is(last, RPT_NO))
      w.pit.AddAttribute(PIA_value, false);
    else if (is(last, RPT_YES))
      w.pit.AddAttribute(PIA_value, true);
    return kChildrenClose;
  }
  if (is(node->GetFirstChildNode(), RPT_NOCOMPRESS)) {
    w.pit.AddAttribute(PIA_value, false);
    return kChildrenClose;
  }
  const Node* s = PitChild(node, 2);
  if (s == nullptr) {
    // COMPRESS with nothing after it simply means on.
    w.pit.AddAttribute(PIA_value, true);
  } else if (is(s, RPT_IntegerLiteral) || is(s, RPT_BASIC) || is(s, RPT_HIGH) || is(s, RPT_LOW) || is(s, RPT_MEDIUM)) {
    w.AddAttributeLowercase(PIA_value, s);
  } else if (is(s, RPT_FOR)) {
    const Node* t = next(s);
    // The words after FOR are joined with underscores, so COMPRESS FOR QUERY HIGH gives the value
    // "query_high". ALL and DIRECT_LOAD are kept out of this, since their form depends on the
    // version.
    if (t != nullptr && !is(t, RPT_ALL) && !is(t, RPT_DIRECT_LOAD)) {
      String value;
      for (const Node* c = t; c != nullptr; c = next(c)) {
        if (c != t)
          value += "_";
        value += lower_text(c);
      }
      w.pit.AddAttribute(PIA_value, static_cast<const char*>(value));
    } else if (t != nullptr && w.version > 32) {
      // From version 33 on, FOR ALL is folded into the value itself as "all_operations". Up to
      // version 32 the keyword goes to an operations attribute and the value is just true, so
      // readers of the two forms must look in different places.
      w.pit.AddAttribute(PIA_value, is(t, RPT_ALL) ? "all_operations" : "direct_load_operations");
    } else if (t != nullptr) {
      w.AddAttributeLowercase(PIA_operations, t);
      w.pit.AddAttribute(PIA_value, true);
    }
  }
  return kChildrenClose;
}

const PitStep* nocycle(PitWriter& w, PitFrame& f) {
  // Reported from version 31 on; older versions drop the keyword silently.
  if (w.version > 30 && find_from(PitChild(f.node, 2), RPT_NOCYCLE) != nullptr)
    w.pit.AddAttribute(PIA_nocycle, true);
  return nullptr;
}

// Turns the category code of a constraint into its type name. The codes mean this only for
// constraint nodes: data_type_category and references_action read the same numbers in other ways.
const char* constraint_type(const Node* node) {
  unsigned int code = PitCatCode(node);
  switch (code) {
    case 0:
    case 32: return "0000000000000";
    // Null means that constraint writes no type attribute at all. It is the category that
    // constraint_tsql later handles under MODIFY CONSTRAINT.
    case 34: return nullptr;
    // NULL and NOT NULL share one category, and the flag bit tells them apart.
    case 35: return (PitCatFlags(node) & CAT_NOT_BIT) != 0 ? "not_null" : "null";
    case 36: return "unique";
    case 37: return "primary_key";
    case 38: return "partitioning_key";
    case 39: return "foreign_key";
    case 40: return "check";
    case 41: return "scope";
    case 42: return "ref_with_rowid";
    case 43: return "range";
    case 44: return "ref_with_primary_key";
    case 45: return "exclusion";
    case 46: return "history_table";
    default: return "!!!!!!!!!!!!!!!";
  }
}

// The index keyword of a MySQL UNIQUE KEY constraint (version 30).
const Node* constraint_index_keyword(const PitWriter& w, const Node* node) {
  // Category 36 is "unique" in constraint_type. For other nodes, languages or versions the result
  // is null, and the constraint is walked without a per-child routine.
  if (!w.Is(L_MYSQL) || w.version != 30 || PitCatCode(node) != 36)
    return nullptr;
  // Two passes with different starting points: the first only asks whether INDEX or KEY occurs
  // from the second child on, the second returns the earliest one from the first child on. For
  // UNIQUE KEY both find the second child. each_constraint_index compares its child with this very
  // pointer.
  bool after_first = false;
  for (const Node* c = PitChild(node, 2); c != nullptr && !after_first; c = next(c))
    after_first = is(c, RPT_INDEX) || is(c, RPT_KEY);
  if (!after_first)
    return nullptr;
  for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = next(c))
    if (is(c, RPT_INDEX) || is(c, RPT_KEY))
      return c;
  return nullptr;
}

const PitStep* constraint(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  if (w.Is(L_LUW) && w.version <= 31 && parent_is(node, RPN_ConstantDecl))
    return kProgUnimplemented;
  w.Open(PIE_CONSTRAINT, node);
  const char* type = constraint_type(node);
  if (type != nullptr)
    w.pit.AddAttribute(PIA_type, type);
  // REPLICATION can only come from NOT FOR REPLICATION here, hence the fixed value false.
  if (find_from(PitChild(node, 2), RPT_REPLICATION) != nullptr)
    w.pit.AddAttribute(PIA_for_replication, false);
  // The per-child routine is chosen only when there is an index keyword to handle. T-SQL options
  // and the close wait in kConstraintEnd until this walk is done.
  PitWriter::Walk(f, node->GetFirstChildNode(), nullptr,
                  constraint_index_keyword(w, node) != nullptr ? each(E_TB_CONSTRAINT_INDEX) : 0);
  return kConstraintEnd;
}

const PitStep* constraint_tsql(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  if (!w.Is(L_TSQLAZ))
    return nullptr;
  // Categories 39 and 40, foreign key and check, are the ones for which existing rows can be left
  // unchecked when the constraint is added.
  unsigned int code = PitCatCode(node);
  if ((code == 39 || code == 40) && (grandparent_is(node, RPN_AddColumn) || parent_is(node, RPN_AddConstraint))) {
    // Climbs to the enclosing ALTER TABLE, because the WITH CHECK part is written there and not
    // next to the constraint. Outside an ALTER TABLE there is nothing to add.
    const Node* alter = parent_of(node);
    while (alter != nullptr && !is(alter, RPN_AlterTable)) alter = parent_of(alter);
    if (alter == nullptr)
      return nullptr;
    const Node* c = PitChild(alter, 2);
    for (; c != nullptr && !is(c, RPN_ValidateConstraint) && !is(c, RPT_WITH); c = next(c)) {
    }
    if (c == nullptr)
      return nullptr;
    // The option comes either as a clause node, where the word is its second child, or as loose
    // tokens, where it follows WITH. ALTER TABLE t WITH NOCHECK ADD CONSTRAINT gives
    // validate=false; enable is passed as -1 because adding says nothing about it.
    const Node* v = is(c, RPN_ValidateConstraint) ? PitChild(c, 2) : next(c);
    if (is(v, RPT_CHECK) || is(v, RPT_NOCHECK))
      constraint_attributes(w, node, is(v, RPT_CHECK) ? 1 : 0, -1);
  } else if (code == 34 && parent_is(node, RPN_ModifyConstraint)) {
    // For a constraint that is being modified, the ALTER TABLE is two levels up, and both options
    // can be present.
    int validate, enable;
    check_options(parent_of(parent_of(node)), validate, enable);
    if (validate >= 0 || enable >= 0)
      constraint_attributes(w, node, validate, enable);
  }
  return nullptr;
}

const PitStep* cube_rollup(PitWriter& w, PitFrame& f) {
  // The keyword is the first child in CUBE (a, b) and the second in the trailing form WITH CUBE,
  // which is recognized from version 30 on. A keyword other than CUBE is taken as ROLLUP.
  const Node* k = f.node->GetFirstChildNode();
  bool with = false;
  if (w.version > 29 && is(k, RPT_WITH)) {
    k = PitChild(f.node, 2);
    with = true;
  }
  w.Open(is(k, RPT_CUBE) ? PIE_CUBE : PIE_ROLLUP, f.node);
  // The trailing form has no list inside it, so its words go out as tokens. T-SQL up to version 31
  // writes tokens for both forms.
  bool tokens = (w.Is(L_TSQLAZ) && (w.version <= 31 || with)) || (w.Is(L_LUW) && with) ||
                (w.Is(L_MYSQL) && with && is(k, RPT_ROLLUP));
  return tokens ? kTokensClose : kChildrenClose;
}

const PitStep* cursor_spec(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // The first test catches MySQL at all versions and the other languages from 33 on, so the
  // branches below deal with version 32 and older only.
  if (w.Is(L_MYSQL) || (w.Is(L_TSQLAZ | L_LUW | L_ZOS | L_PG | L_ORA) && w.version > 32)) {
    w.Open(PIE_CURSOR_DECL, node);
    return kChildrenClose;
  }
  if (w.Is(L_ORA)) {
    // An IS from the third child on means that the cursor comes with its query. It is then a
    // CURSOR_BODY before version 30 and a CURSOR from 30 to 32; without IS it stays a bare
    // CURSOR_SPEC.
    unsigned int id = PIE_CURSOR_SPEC;
    if (find_from(PitChild(node, 3), RPT_IS) != nullptr)
      id = w.version < 30 ? PIE_CURSOR_BODY : PIE_CURSOR;
    w.Open(id, node);
    return kChildrenClose;
  }
  if (w.Is(L_TSQLAZ)) {
    w.Open(PIE_CURSOR_BODY, node);
    return kTokensClose;
  }
  // Db2 and z/OS have this form at version 32 alone. Their older versions, and the languages not
  // handled above, end as unimplemented.
  if (w.Is(L_LUW | L_ZOS) && w.version == 32) {
    w.Open(PIE_CURSOR, node);
    return kChildrenClose;
  }
  return kProgUnimplemented;
}

const char* data_type_category(const PitWriter& w, const Node* node) {
  // Null, for codes 0 and 32, means a plain type with no category; data_type then looks for the
  // MySQL number keywords instead.
  switch (PitCatCode(node)) {
    case 0:
    case 32: return nullptr;
    case 34: return "record";
    case 35: return "subtype";
    case 36: return "systype";
    case 37:
    case 38:
    // Output names changed with the versions: at version 32 Oracle still writes "ref_cursor" while
    // Db2 already writes "cursor_variable", and from 33 on all languages write the latter.
    case 39: return w.version > 32 || (w.Is(L_LUW) && w.version == 32) ? "cursor_variable" : "ref_cursor";
    case 40: return "ref";
    case 41: return "varray";
    case 42: return "nested_table";
    case 43: return w.Is(L_ORA) && w.version > 32 ? "associative_array" : "index_by_table";
    // Differs from category 43 above only for Db2, which has "associative_array" here at every
    // version; Oracle switches at version 33 in both.
    case 44: return w.Is(L_LUW) || (w.Is(L_ORA) && w.version > 32) ? "associative_array" : "index_by_table";
    case 45: return "table";
    case 46: return "row";
    case 47: return "enum";
    case 48: return "set";
    case 49: return "object";
    case 50: return "exception";
    case 51: return "array";
    case 53: return "cursor_variable";
    default: return "!!!!!!!!!!!!!!!";
  }
}

const PitStep* data_type(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const char* cat = data_type_category(w, node);
  // Checked after the category is read but before the element is opened, so the early return
  // leaves nothing open.
  if (w.Is(L_LUW) && w.version <= 31 && (parent_is(node, RPN_CreateView) || parent_is(node, RPN_CreateTable)))
    return kProgUnimplemented;
  w.Open(PIE_TYPE, node);
  if (cat != nullptr) {
    w.pit.AddAttribute(PIA_cat, cat);
  } else if (w.Is(L_MYSQL) && node->GetChildCount() >= 2) {
    // Only reached for a type without a category and with at least two children, as a single child
    // is just the name. INT UNSIGNED ZEROFILL gives signed=false and zerofill=true; SIGNED and
    // UNSIGNED share one attribute.
    for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = next(c)) {
      if (is(c, RPT_SIGNED))
        w.pit.AddOrReplaceAttribute(PIA_signed, true);
      else if (is(c, RPT_UNSIGNED))
        w.pit.AddOrReplaceAttribute(PIA_signed, false);
      else if (is(c, RPT_ZEROFILL))
        w.pit.AddOrReplaceAttribute(PIA_zerofill, true);
    }
  }
  // FOR BIT DATA is recognized by its last word alone.
  if (w.Is(L_LUW) && is(last_child(node), RPT_DATA))
    w.pit.AddAttribute(PIA_for_bit_data, true);
  if (w.Is(L_ORA) && is(node->GetFirstChildNode(), RPN_CondCompIf))
    w.pit.AddStaticAttribute(PIA_cat, "condcomp");
  return kChildrenClose;
}

const PitStep* numeric_value(PitWriter& w, PitFrame& f) {
  // Adds to the element that is already open: first the fixed type, then the value taken from the
  // node itself. version_value does the same with another type.
  w.pit.AddStaticAttribute(PIA_type, "numeric");
  w.TokenValuePair(f.node);
  return nullptr;
}

const PitStep* version_value(PitWriter& w, PitFrame& f) {
  w.pit.AddStaticAttribute(PIA_type, "version");
  w.TokenValuePair(f.node);
  return nullptr;
}

const PitStep* default_clause(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // A default in a T-SQL variable declaration up to version 31 is written as tokens, with no
  // DEFAULT element around them.
  if (w.Is(L_TSQLAZ) && w.version <= 31 && parent_is(node, RPN_VariableDecl))
    return kProgTokens;
  w.Open(PIE_DEFAULT, node);
  const Node* from = PitChild(node, 2);
  // Existing rows matter only when the default arrives with a new column or through ADD DEFAULT,
  // and only for a default that is an expression.
  if (find_from(from, RPN_Expr) != nullptr &&
      (grandparent_is(node, RPN_AddColumn) || parent_is(node, RPN_AddDefault))) {
    // T-SQL fills old rows only if the clause ends in WITH VALUES, so both true and false are
    // written. Other languages get a plain true, Oracle only from version 34 on in this place.
    if (w.Is(L_TSQLAZ))
      w.pit.AddAttribute(PIA_fill_existing_rows, is(last_child(node), RPT_VALUES));
    else if (!w.Is(L_ORA) || w.version > 33)
      w.pit.AddAttribute(PIA_fill_existing_rows, true);
  }
  if (w.Is(L_TSQLAZ)) {
    // When a qualified name follows, the second child is wrapped in a NAME element by
    // each_name_second; the walk is then arranged here and only the close is left.
    if (find_from(from, RPN_QName) != nullptr) {
      PitWriter::Walk(f, node->GetFirstChildNode(), nullptr, each(E_TB_NAME_SECOND));
      return kClose;
    }
    return kChildrenClose;
  }
  // Oracle also decides by the statement part two levels up: adding a column or constraint gives
  // true, modifying a column false, since that default holds for later rows only.
  if (w.Is(L_ORA) && w.version > 32) {
    if (grandparent_is(node, RPN_AddColumnOrConstraint))
      w.pit.AddAttribute(PIA_fill_existing_rows, true);
    else if (grandparent_is(node, RPN_ModifyColumn))
      w.pit.AddAttribute(PIA_fill_existing_rows, false);
  }
  return kChildrenClose;
}

const PitStep* named_second(PitWriter&, PitFrame& f) {
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, each(E_TB_NAME_SECOND));
  return nullptr;
}

const PitStep* literals_to_end(PitWriter&, PitFrame& f) {
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, each(E_TB_LITERAL_TO_END));
  return nullptr;
}

// ---------------------------------------------------------------------------
// Procedural code, routines and packages

enum : unsigned int { K_CONSTRUCTOR = 1, K_MAP = 2, K_ORDER = 4, K_STATIC = 8, K_MEMBER = 16 };

// Tests a single child, the first one after an optional inheritance list, against the kinds the
// caller allows. The kinds are bits to be combined: kind_function passes 1 + 2 + 4 + 8 = 15,
// kind_method adds 16 for MEMBER and passes 31. A keyword that is not allowed is ignored.
void routine_kind(PitWriter& w, const Node* node, unsigned int kinds) {
  const Node* c = node->GetFirstChildNode();
  if (is(c, RPN_InheritanceList))
    c = next(c);
  if (c == nullptr)
    return;
  bool match = ((kinds & K_CONSTRUCTOR) != 0 && c->m_id == RPT_CONSTRUCTOR) ||
               ((kinds & K_MAP) != 0 && c->m_id == RPT_MAP) || ((kinds & K_ORDER) != 0 && c->m_id == RPT_ORDER) ||
               ((kinds & K_STATIC) != 0 && c->m_id == RPT_STATIC) || ((kinds & K_MEMBER) != 0 && c->m_id == RPT_MEMBER);
  if (match)
    w.AddAttributeLowercase(PIA_type, c);
}

void deterministic(PitWriter& w, const Node* node) {
  // Written up to version 32 and not for Db2; from version 33 on this routine adds nothing.
  if (find_from(PitChild(node, 2), RPN_Deterministic) != nullptr && w.version <= 32 && !w.Is(L_LUW))
    w.pit.AddAttribute(PIA_deterministic, true);
}

const PitStep* kind_function(PitWriter& w, PitFrame& f) {
  // MEMBER is left out of the set on purpose of the call, so a function that starts with MEMBER
  // gets no type attribute here, while kind_method reports it.
  routine_kind(w, f.node, K_CONSTRUCTOR | K_MAP | K_ORDER | K_STATIC);
  deterministic(w, f.node);
  return nullptr;
}
const PitStep* kind_method(PitWriter& w, PitFrame& f) {
  routine_kind(w, f.node, K_CONSTRUCTOR | K_MAP | K_MEMBER | K_ORDER | K_STATIC);
  return nullptr;
}
const PitStep* kind_static(PitWriter& w, PitFrame& f) {
  routine_kind(w, f.node, K_STATIC);
  return nullptr;
}

const PitStep* function_body(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(PIE_FUNCTION_BODY, node);
  if (w.Is(L_ORA)) {
    routine_kind(w, node, K_CONSTRUCTOR | K_MAP | K_ORDER | K_STATIC);
    deterministic(w, node);
  }
  // A T-SQL aggregate has no statements of its own but an external name, which
  // each_external_name_body wraps in its element during the walk.
  if (w.Is(L_TSQLAZ) && is(node->GetFirstChildNode(), RPT_AGGREGATE)) {
    w.pit.AddAttribute(PIA_aggregate, true);
    PitWriter::Walk(f, node->GetFirstChildNode(), nullptr, each(E_TB_EXTERNAL_NAME_BODY));
    return kClose;
  }
  return kChildrenClose;
}

const PitStep* goto_stmt(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  if (w.Is(L_MYSQL)) {
    w.Open(PIE_GOTO, node);
    return kTokensClose;
  }
  // Db2 needs a qualified name as the target. The test stands before Open, so that no GOTO element
  // is left behind.
  if (w.Is(L_LUW) && !is(last_child(node), RPN_QName))
    return kProgUnimplemented;
  w.Open(PIE_GOTO, node);
  // Two shapes of output: in these versions the label is walked and becomes an element inside
  // GOTO; otherwise its name is put in the label attribute and the children are written as tokens.
  if ((w.Is(L_ORA) && w.version >= 30 && w.version <= 32) || (w.Is(L_LUW) && w.version > 31) ||
      (w.Is(L_TSQLAZ | L_SYB) && w.version > 32))
    return kChildrenClose;
  w.pit.AddAttribute(PIA_label, last_child(node));
  return kTokensClose;
}

const PitStep* java_source(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  const Node* second = PitChild(f.node, 2);
  // After USING, a string, plain or as an expression of category 209, is the key of a stored
  // source. Any other word there is reported as it is, in lower case.
  if (is(first, RPT_USING)) {
    if (is(second, RPN_String) || (is(second, RPN_Expr) && PitCatCode(second) == 209))
      w.pit.AddStaticAttribute(PIA_using, "key_for_blob");
    else if (second != nullptr)
      w.AddAttributeLowercase(PIA_using, second);
  } else if (is(first, RPT_AS)) {
    w.pit.AddStaticAttribute(PIA_using, "text");
  }
  return nullptr;
}

const PitStep* label(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  if (w.Is(L_MYSQL) && w.version > 31) {
    w.Open(PIE_LABEL, node);
    return kTokensClose;
  }
  // Settles the remaining unimplemented cases before the element is opened. For MySQL this means
  // up to version 31, as newer versions have returned above.
  if (w.Is(L_TSQLAZ | L_MYSQL) || (w.Is(L_LUW) && w.version <= 31) || (w.Is(L_ZOS) && w.version <= 99))
    return kProgUnimplemented;
  w.Open(PIE_LABEL, node);
  const Node* first = node->GetFirstChildNode();
  if (w.Is(L_ORA) || (w.Is(L_LUW) && is(first, RPT_LessThanLessThan)) || (w.Is(L_PG | L_NZ) && w.version > 32)) {
    // In the form << name >> the name is the second child, and the three tokens are written one by
    // one because nothing is walked afterwards.
    String name = first_token_text(PitChild(node, 2));
    if (PitChild(node, 2) != nullptr)
      w.pit.AddAttribute(PIA_name, static_cast<const char*>(name));
    for (int i = 1; i <= 3; ++i) w.FirstToken(PitChild(node, i));
  } else if (w.Is(L_LUW | L_ZOS)) {
    // In the form name: the name is the first child and two tokens are written, the name and what
    // follows it.
    String name = first_token_text(first);
    if (first != nullptr)
      w.pit.AddAttribute(PIA_name, static_cast<const char*>(name));
    for (int i = 1; i <= 2; ++i) w.FirstToken(PitChild(node, i));
  }
  // Only the close is left. PostgreSQL and Netezza up to version 32 match neither form above, so
  // their LABEL element stays without name and tokens.
  return kClose;
}

const PitStep* loop_index_type(PitWriter& w, PitFrame& f) {
  // The loop index has no written type, so one is made up from the loop's form, in elements
  // without source text. A loop with a boundary node, as in FOR i IN 1..10, gets a TYPE with the
  // name "number"; another loop, such as one over a query, gets the category "record".
  w.OpenSizedZero(PIE_TYPE, f.node);
  if (find_from(PitChild(parent_of(f.node), 2), RPN_Boundary) != nullptr) {
    w.OpenSizedZero(PIE_QNAME, f.node);
    w.pit.AddStaticAttribute(PIA_value, "number");
    w.Close();
  } else {
    w.pit.AddStaticAttribute(PIA_cat, "record");
  }
  return nullptr;
}

const PitStep* package_spec(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  // Asks through the first child whether its parent is a package body, so a node without children
  // always gets PACKAGE_SPEC.
  w.Open(first != nullptr && parent_is(first, RPN_PackageBody) ? PIE_PACKAGE_BODY : PIE_PACKAGE_SPEC, f.node);
  return kChildrenClose;
}

const PitStep* param_clause(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* first = node->GetFirstChildNode();
  if (w.Is(L_TSQLAZ) && w.version <= 31 && is(first, RPN_OrderByClause))
    return kProgUnimplemented;
  if (w.Is(L_ORA) && w.version > 32) {
    // Looks three levels up: inside an Oracle expression of category 257, from version 33 on, the
    // parameters add no PARAM element and their children go directly to the enclosing one.
    const Node* up = parent_of(parent_of(parent_of(node)));
    if (is(up, RPN_Expr) && PitCatCode(up) == 257)
      return kProgTransparent;
  }
  w.Open(PIE_PARAM, node);
  // IN anywhere, OUT anywhere, OUTPUT after the first child: one pass.
  bool in = false, out = false;
  for (const Node* c = first; c != nullptr; c = next(c)) {
    if (c->m_id == RPT_IN)
      in = true;
    else if (c->m_id == RPT_OUT || (c->m_id == RPT_OUTPUT && c != first))
      out = true;
  }
  if (in)
    w.pit.AddAttribute(PIA_in, true);
  if (out)
    w.pit.AddAttribute(PIA_out, true);
  // UNIQUE counts only as the last child, for T-SQL from version 32 on.
  if (w.Is(L_TSQLAZ) && w.version > 31 && is(last_child(node), RPT_UNIQUE))
    w.pit.AddAttribute(PIA_unique, true);
  add_declaration_id(w, node);
  return kChildrenClose;
}

const PitStep* param_decl(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(PIE_PARAM_SPEC, node);
  // The modes are collected first and written afterwards, because the default for IN depends on
  // whether an OUT was seen anywhere in the declaration.
  bool in = false, out = false, nocopy = false, readonly = false, conditional = false;
  for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = next(c)) {
    switch (c->m_id) {
      case RPT_IN: in = true; break;
      // One keyword stands for both directions, so p INOUT gives in=true and out=true.
      case RPT_INOUT: in = out = true; break;
      case RPT_OUT:
      case RPT_OUTPUT: out = true; break;
      case RPT_NOCOPY:
      case RPT_LOCATOR: nocopy = true; break;
      case RPT_READONLY: readonly = true; break;
      // With conditional compilation in the declaration, the mode can depend on the branch taken,
      // so none of the mode attributes is written.
      case RPN_CondCompIf: conditional = true; break;
      default: break;
    }
  }
  if (!conditional) {
    // A parameter without a mode is an input. Up to version 32 this is written out, so p NUMBER
    // gives in=true; from version 33 on, in=true appears only when IN or INOUT is in the source. A
    // pure OUT never gets it.
    if (in || (w.version <= 32 && !out))
      w.pit.AddAttribute(PIA_in, true);
    if (out)
      w.pit.AddAttribute(PIA_out, true);
    if (nocopy)
      w.pit.AddAttribute(PIA_nocopy, true);
    if (readonly && w.Is(L_TSQLAZ) && w.version > 31)
      w.pit.AddAttribute(PIA_readonly, true);
  }
  add_declaration_id(w, node);
  return kChildrenClose;
}

const PitStep* returns(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // From these versions on, the return type of a cursor goes directly into the cursor's element,
  // with no RETURNS around it.
  if (((w.Is(L_ORA) && w.version > 32) || (w.Is(L_LUW) && w.version > 31)) &&
      (parent_is(node, RPN_CursorSpec) || grandparent_is(node, RPN_CursorDecl)))
    return kProgTransparent;
  w.Open(PIE_RETURNS, node);
  return kChildrenClose;
}

// ---------------------------------------------------------------------------
// Tables, indexes, sequences and storage

const PitStep* identity(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(PIE_IDENTITY, node);
  if (is(node->GetFirstChildNode(), RPT_AUTO_INCREMENT))
    w.pit.AddAttribute(PIA_auto_increment, true);
  const Node* second = PitChild(node, 2);
  if (w.Is(L_TSQLAZ)) {
    // NOT can only begin NOT FOR REPLICATION here, so it gives false.
    if (find_from(second, RPT_NOT) != nullptr)
      w.pit.AddAttribute(PIA_for_replication, false);
  } else if (w.Is(L_LUW) || (w.Is(L_ZOS) && w.version > 29)) {
    // BY belongs to GENERATED BY DEFAULT, so the mode is known from the second child without
    // reading further.
    if (is(second, RPT_BY))
      w.pit.AddStaticAttribute(PIA_mode, "default");
    else if (is(second, RPT_ALWAYS))
      w.pit.AddStaticAttribute(PIA_mode, "always");
  }
  if (w.version > 32)
    return kChildrenClose;
  // each_identity uses f.local as a countdown and tests it for the first child already, so it must
  // be zero before the walk starts.
  f.local = 0;
  PitWriter::Walk(f, node->GetFirstChildNode(), nullptr, each(E_TB_IDENTITY));
  return kClose;
}

const PitStep* index(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // All the children are scanned and a later keyword replaces an earlier one of the same
  // attribute.
  for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = next(c)) {
    switch (c->m_id) {
      case RPT_BITMAP: w.pit.AddOrReplaceAttribute(PIA_type, "bitmap"); break;
      case RPT_FULLTEXT: w.pit.AddOrReplaceAttribute(PIA_type, "fulltext"); break;
      case RPT_SPATIAL: w.pit.AddOrReplaceAttribute(PIA_type, "spatial"); break;
      case RPT_UNIQUE: w.pit.AddOrReplaceAttribute(PIA_type, "unique"); break;
      case RPT_CLUSTERED: w.pit.AddOrReplaceAttribute(PIA_clustered, true); break;
      case RPT_NONCLUSTERED: w.pit.AddOrReplaceAttribute(PIA_clustered, false); break;
      default: break;
    }
  }
  const Node* parent = parent_of(node);
  // Counterpart of each_constraint_index: for a MySQL unique constraint at version 30, the INDEX
  // or KEY keyword is a child of the constraint, and that walk skips it when an index node
  // follows. Its token is written here instead, so that it lands inside the INDEX element and only
  // once.
  if (w.Is(L_MYSQL) && w.version == 30 && is(parent, RPN_Constraint) && PitCatCode(parent) == 36) {
    for (const Node* c = PitChild(parent, 2); c != nullptr; c = next(c))
      if (is(c, RPT_INDEX) || is(c, RPT_KEY)) {
        w.FirstToken(c);
        break;
      }
  }
  return nullptr;
}

const PitStep* index_item_order(PitWriter& w, PitFrame& f) {
  for (const Node* c = PitChild(f.node, 2); c != nullptr; c = next(c))
    if (is(c, RPT_ASC) || is(c, RPT_DESC)) {
      w.AddAttributeLowercase(PIA_order, c);
      break;
    }
  return nullptr;
}

const PitStep* logging(PitWriter& w, PitFrame& f) {
  // Words other than the three tested here count as switched off, NOLOGGING among them.
  const Node* first = f.node->GetFirstChildNode();
  if (is(first, RPT_LOGGING) || is(first, RPT_RECOVERABLE))
    w.pit.AddAttribute(PIA_value, true);
  else if (is(first, RPT_FILESYSTEM_LIKE_LOGGING))
    w.pit.AddStaticAttribute(PIA_value, "filesystem_like");
  else
    w.pit.AddAttribute(PIA_value, false);
  return nullptr;
}

const PitStep* parallel(PitWriter& w, PitFrame& f) {
  // NOPARALLEL gives false, PARALLEL alone gives true, and PARALLEL 4 gives 4. With something else
  // as second child no value is written.
  const Node* second = PitChild(f.node, 2);
  if (is(f.node->GetFirstChildNode(), RPT_NOPARALLEL))
    w.pit.AddAttribute(PIA_value, false);
  else if (second == nullptr)
    w.pit.AddAttribute(PIA_value, true);
  else if (is(second, RPT_IntegerLiteral))
    w.pit.AddAttribute(PIA_value, second);
  return nullptr;
}

const PitStep* references_action(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* second = PitChild(node, 2);
  // The element comes from the event word, but the mode comes from the node's category, so the
  // action words themselves are not read: ON DELETE CASCADE is ON_DELETE with category 35,
  // "cascade".
  w.Open(is(second, RPT_UPDATE) ? PIE_ON_UPDATE : is(second, RPT_DELETE) ? PIE_ON_DELETE : PIE_UNKNOWN, node);
  const char* mode;
  switch (PitCatCode(node)) {
    case 0:
    case 32: mode = "0000000000000"; break;
    case 34: mode = "restrict"; break;
    case 35: mode = "cascade"; break;
    case 36: mode = "set_null"; break;
    case 37: mode = "no_action"; break;
    case 38: mode = "set_default"; break;
    default: mode = "!!!!!!!!!!!!!!!"; break;
  }
  w.pit.AddAttribute(PIA_mode, mode);
  return kChildrenClose;
}

// Sequence options as attributes of the current element.
void sequence_options(PitWriter& w, const Node* node) {
  // Handles options that are loose tokens among the children as well as options wrapped in a node
  // of their own. A child id of 40000 or more is entered and read from its first child.
  const Node* c = node->GetFirstChildNode();
  while (c != nullptr) {
    const Node* look = c;
    bool entered = c->m_id >= 40000;
    if (entered)
      look = c->GetFirstChildNode();
    bool negated = false;
    // A separate NO in front negates the next word, so NO CACHE and NOCACHE end in the same value
    // false.
    if (is(look, RPT_NO)) {
      look = next(look);
      negated = true;
    }
    if (look != nullptr) {
      switch (look->m_id) {
        case RPT_CACHE:
          if (negated) {
            w.pit.AddOrReplaceAttribute(PIA_cache, false);
          } else {
            look = next(look);
            if (look != nullptr)
              w.pit.AddOrReplaceAttributeLowercase(PIA_cache, look);
          }
          break;
        case RPT_NOCACHE: w.pit.AddOrReplaceAttribute(PIA_cache, false); break;
        case RPT_CYCLE: w.pit.AddOrReplaceAttribute(PIA_cycle, !negated); break;
        case RPT_NOCYCLE: w.pit.AddOrReplaceAttribute(PIA_cycle, false); break;
        case RPT_INCREMENT:
        case RPT_START: {
          unsigned int id = look->m_id == RPT_INCREMENT ? PIA_increment : PIA_start;
          // Skips the word between keyword and value: in START WITH 5, look moves from START over
          // WITH to 5.
          look = next(next(look));
          if (look != nullptr)
            w.pit.AddOrReplaceAttributeLowercase(id, look);
          break;
        }
        case RPT_MAXVALUE:
        case RPT_MINVALUE: {
          // The ids are named at each write, so that the catalogue's
          // generator sees both value forms of both attributes.
          bool max = look->m_id == RPT_MAXVALUE;
          if (negated) {
            w.pit.AddOrReplaceAttribute(max ? PIA_maxvalue : PIA_minvalue, false);
          } else {
            look = next(look);
            if (look != nullptr)
              w.pit.AddOrReplaceAttributeLowercase(max ? PIA_maxvalue : PIA_minvalue, look);
          }
          break;
        }
        case RPT_NOMAXVALUE: w.pit.AddOrReplaceAttribute(PIA_maxvalue, false); break;
        case RPT_NOMINVALUE: w.pit.AddOrReplaceAttribute(PIA_minvalue, false); break;
        case RPT_ORDER: w.pit.AddOrReplaceAttribute(PIA_order, !negated); break;
        case RPT_NOORDER: w.pit.AddOrReplaceAttribute(PIA_order, false); break;
        default: break;
      }
    }
    // A wrapped option is left by going to the next sibling of its node. Among loose tokens the
    // scan goes on after the last one used: in START WITH 5 CACHE 20 it continues at CACHE, so the
    // 5 is not taken for an option. If the value was missing, look is null and the scan moves one
    // token from where it began.
    c = entered || look == nullptr ? next(c) : next(look);
  }
}

const PitStep* sequence(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // No element of its own inside IDENTITY up to version 32 or inside CREATE SEQUENCE from 32 on,
  // where the parent's element takes the attributes.
  bool own =
      !((w.version <= 32 && parent_is(node, RPN_Identity)) || (w.version > 31 && parent_is(node, RPN_CreateSequence)));
  // Kept in the frame for seq_close, which runs after the children and could not otherwise know
  // whether there is an element to close.
  f.local = own ? 1 : 0;
  if (own)
    w.Open(PIE_SEQUENCE, node);
  bool options = (((w.Is(L_TSQLAZ) && !parent_is(node, RPN_Identity)) || w.Is(L_ZOS)) && w.version <= 32) ||
                 (w.Is(L_LUW) && w.version <= 32);
  if (options) {
    // The children are still walked afterwards by kSequencePlain; this only adds the attributes.
    sequence_options(w, node);
  } else if (w.Is(L_TSQLAZ)) {
    if (w.version > 32)
      return kSequenceTsql;
    // Reached only for T-SQL IDENTITY up to version 32, since other T-SQL sequences of those
    // versions took the branch above. The separator is the second child, so IDENTITY (1, 10) reads
    // positions 1 and 3 and gives start="1" and increment="10".
    if (PitChild(node, 1) != nullptr)
      w.AddAttributeLowercase(PIA_start, PitChild(node, 1));
    if (PitChild(node, 3) != nullptr)
      w.AddAttributeLowercase(PIA_increment, PitChild(node, 3));
  }
  return kSequencePlain;
}

// T-SQL IDENTITY (seed, increment) from version 33 on: each number inside
// its element and a numeric literal.
void sequence_part(PitWriter& w, PitFrame& f, int position, unsigned int id) {
  // A missing number writes no element. Otherwise both elements reach from the number to the last
  // child of the node, and the walk covers only the number itself; each_close_two then closes the
  // literal and the element around it.
  const Node* c = PitChild(f.node, position);
  if (c == nullptr)
    return;
  const Node* last = last_child(f.node);
  w.OpenLocatedFromTo(id, f.node, c, last);
  w.OpenLocatedFromTo(PIE_LITERAL, f.node, c, last);
  w.pit.AddStaticAttribute(PIA_type, "numeric");
  w.AddAttributeLowercase(PIA_value, c);
  PitWriter::Walk(f, c, c, each(E_TB_CLOSE_TWO));
}
const PitStep* seq_start(PitWriter& w, PitFrame& f) {
  sequence_part(w, f, 1, PIE_START);
  return nullptr;
}
const PitStep* seq_increment(PitWriter& w, PitFrame& f) {
  sequence_part(w, f, 3, PIE_INCREMENT);
  return nullptr;
}
const PitStep* seq_rest(PitWriter&, PitFrame& f) {
  // Walks what is left, such as the separator; each_sequence_skip leaves out the two numbers that
  // already have their elements.
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, each(E_TB_SEQUENCE_SKIP));
  return nullptr;
}
const PitStep* seq_close(PitWriter& w, PitFrame& f) {
  // f.local was set by sequence in this same frame. Closing without this test would end the
  // parent's element.
  if (f.local == 1)
    w.Close();
  return nullptr;
}

const PitStep* shrink(PitWriter& w, PitFrame& f) {
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c)) {
    if (is(c, RPT_COMPACT))
      w.pit.AddAttribute(PIA_compact, true);
    else if (is(c, RPT_CASCADE))
      w.pit.AddAttribute(PIA_cascade, true);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Table references, triggers, types and storage clauses

const PitStep* supplemental(PitWriter& w, PitFrame& f) {
  // Several kinds may be listed together, and each one sets its own attribute. FOREIGN and PRIMARY
  // are enough without looking for KEY.
  for (const Node* c = f.node->GetFirstChildNode(); c != nullptr; c = next(c)) {
    if (is(c, RPT_ALL))
      w.pit.AddOrReplaceAttribute(PIA_all, true);
    else if (is(c, RPT_FOREIGN))
      w.pit.AddOrReplaceAttribute(PIA_foreign_key, true);
    else if (is(c, RPT_PRIMARY))
      w.pit.AddOrReplaceAttribute(PIA_primary_key, true);
    else if (is(c, RPT_UNIQUE))
      w.pit.AddOrReplaceAttribute(PIA_unique, true);
  }
  return nullptr;
}

void table_mode(PitWriter& w, const Node* node) {
  const Node* first = node->GetFirstChildNode();
  if (is(first, RPT_ONLY))
    w.pit.AddStaticAttribute(PIA_mode, "only");
  else if (is(first, RPT_OUTER))
    w.pit.AddStaticAttribute(PIA_mode, "outer");
}

const PitStep* table_ref(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  if (w.Is(L_ORA) && (parent_is(node, RPN_TableRefPivot) ||
                      (parent_is(node, RPN_TableRef) && is(node->GetFirstChildNode(), RPN_TableRefPivot)))) {
    // Oracle's pivot adds no TABLE_REF of its own, yet the ONLY or OUTER mode is still kept, on
    // the element that is open at this point.
    table_mode(w, node);
    return kProgTransparent;
  }
  w.Open(PIE_TABLE_REF, node);
  table_mode(w, node);
  return kChildrenClose;
}

const PitStep* data_change(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  // Goes on the enclosing element, as the node itself opens none. A first word other than OLD and
  // NEW is taken as FINAL.
  w.pit.AddAttribute(PIA_data_change, is(first, RPT_OLD) ? "old" : is(first, RPT_NEW) ? "new" : "final");
  return kProgTransparent;
}

const PitStep* table_ref_partition(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  // PARTITION and its short form give PARTITION; everything else in this place is a subpartition.
  w.Open(is(first, RPT_PARTITION) || is(first, RPT_PART) ? PIE_PARTITION : PIE_SUBPARTITION, f.node);
  return kChildrenClose;
}

const PitStep* time_zone(PitWriter& w, PitFrame& f) {
  // Three outputs for one clause: a true or false flag for PostgreSQL from version 30 on, child
  // elements for versions up to 29, and a single value attribute for the rest.
  const Node* node = f.node;
  const Node* first = node->GetFirstChildNode();
  if (w.Is(L_PG) && w.version > 29) {
    w.Open(PIE_TIMEZONE_ATTRIBUTES, node);
    if (is(first, RPT_WITH))
      w.pit.AddAttribute(PIA_with_time_zone, true);
    else if (is(first, RPT_WITHOUT))
      w.pit.AddAttribute(PIA_with_time_zone, false);
    return kChildrenClose;
  }
  if (w.version <= 29) {
    w.Open(PIE_TIMEZONE, node);
    // The old form writes small elements inside TIMEZONE. A LOCAL in second place is noted and
    // stepped over, and the zone itself is then read one child further on.
    const Node* c = PitChild(node, 2);
    if (is(c, RPT_LOCAL)) {
      w.pit.AddTextElement(PIE_LOCAL, "");
      c = next(c);
    }
    const Node* z = next(c);
    if (is(z, RPT_DBTIMEZONE)) {
      w.pit.AddTextElement(PIE_DBTIMEZONE, "");
    } else if (is(z, RPT_SESSIONTIMEZONE)) {
      w.pit.AddTextElement(PIE_SESSIONTIMEZONE, "");
    } else if (is(z, RPT_StringLiteral)) {
      // The literal is made by hand around the zone's text and closed at once; the children are
      // walked after it.
      w.OpenNoLoc(PIE_LITERAL, node);
      w.pit.AddStaticAttribute(PIA_type, "text");
      w.pit.AddAttribute(PIA_value, z);
      w.Close();
    }
    return kChildrenClose;
  }
  w.Open(PIE_TIMEZONE_ATTRIBUTES, node);
  // LOCAL as the second child settles it. z/OS may leave out the TIMEZONE keyword, so its
  // expression is looked for with and without it.
  const Node* c = PitChild(node, 2);
  if (is(c, RPT_LOCAL)) {
    w.pit.AddStaticAttribute(PIA_value, "local");
  } else if (w.Is(L_ZOS) && (is(c, RPT_TIMEZONE) || is(c, RPN_Expr))) {
    if (is(c, RPT_TIMEZONE))
      c = next(c);
    if (is(c, RPN_Expr))
      w.pit.AddStaticAttribute(PIA_value, "expr");
  } else {
    // Without LOCAL the zone is the fourth child; with LOCAL in third place d moves on by one and
    // the zone is the fifth.
    const Node* d = PitChild(node, 3);
    if (is(d, RPT_LOCAL)) {
      w.pit.AddStaticAttribute(PIA_value, "local");
      d = next(d);
    }
    const Node* z = next(d);
    if (is(z, RPT_DBTIMEZONE))
      w.pit.AddStaticAttribute(PIA_value, "dbtimezone");
    else if (is(z, RPT_SESSIONTIMEZONE))
      w.pit.AddStaticAttribute(PIA_value, "sessiontimezone");
    else if (is(z, RPN_Expr))
      w.pit.AddStaticAttribute(PIA_value, "expr");
  }
  return kChildrenClose;
}

// Most names are the keyword in lower case, but ASSOCIATE and DISASSOCIATE get "_statistics"
// added. Null tells trigger_event to leave the value out.
const char* trigger_event_value(unsigned int kind) {
  switch (kind) {
    case RPT_ALTER: return "alter";
    case RPT_ANALYZE: return "analyze";
    case RPT_ASSOCIATE: return "associate_statistics";
    case RPT_AUDIT: return "audit";
    case RPT_COMMENT: return "comment";
    case RPT_CREATE: return "create";
    case RPT_DDL: return "ddl";
    case RPT_DELETE: return "delete";
    case RPT_DISASSOCIATE: return "disassociate_statistics";
    case RPT_DROP: return "drop";
    case RPT_DB_ROLE_CHANGE: return "db_role_change";
    case RPT_TRUNCATE: return "truncate";
    case RPT_GRANT: return "grant";
    case RPT_INSERT: return "insert";
    case RPT_LOGOFF: return "logoff";
    case RPT_LOGON: return "logon";
    case RPT_NOAUDIT: return "noaudit";
    case RPT_RENAME: return "rename";
    case RPT_REVOKE: return "revoke";
    case RPT_SERVERERROR: return "servererror";
    case RPT_SHUTDOWN: return "shutdown";
    case RPT_STARTUP: return "startup";
    case RPT_SUSPEND: return "suspend";
    case RPT_UPDATE: return "update";
    default: return nullptr;
  }
}

const PitStep* trigger_event(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  w.Open(PIE_EVENT, f.node);
  // An event that is not a keyword is written with its own text in lower case. A keyword missing
  // from the table still gets its EVENT element, only without a value.
  if (is(first, RPT_Identifier_)) {
    w.AddAttributeLowercase(PIA_value, first);
  } else if (first != nullptr) {
    const char* value = trigger_event_value(first->m_id);
    if (value != nullptr)
      w.pit.AddAttribute(PIA_value, value);
  }
  // The identifiers are written as single tokens here, so they do not turn into name elements
  // inside EVENT.
  PitWriter::Walk(f, first, nullptr, each(E_TB_IDENTS_AS_TOKENS));
  return kClose;
}

const PitStep* trigger_on(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(w.version < 30 ? PIE_ON : PIE_TRIGGER_ON, node);
  // Only Oracle and T-SQL can put a trigger on something other than a table, so for the rest the
  // object is fixed.
  if (!w.Is(L_ORA | L_TSQLAZ)) {
    w.pit.AddStaticAttribute(PIA_object, "table");
    return kChildrenClose;
  }
  const Node* s = PitChild(node, 2);
  const Node* t = next(s);
  if (is(s, RPT_DATABASE))
    w.pit.AddStaticAttribute(PIA_object, "database");
  else if (is(s, RPT_SCHEMA))
    w.pit.AddStaticAttribute(PIA_object, "schema");
  else if (is(s, RPT_NESTED))
    w.pit.AddStaticAttribute(PIA_object, "nested_table");
  else if (is(s, RPT_ALL))
    w.pit.AddAttribute(PIA_object, t != nullptr ? "all_server" : "all");
  else if (t != nullptr)
    w.pit.AddAttribute(PIA_object, is(next(t), RPT_SCHEMA) ? "schema" : "table");
  else if (!parent_is(node, RPN_EnableTrigger) && !parent_is(node, RPN_DisableTrigger))
    w.pit.AddStaticAttribute(PIA_object, "table");
  return kChildrenClose;
}

const PitStep* referencing_item(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  // OLD TABLE in two words and OLD_TABLE in one end in the same element; without TABLE, the words
  // OLD and NEW mean a row.
  bool table = is(PitChild(f.node, 2), RPT_TABLE);
  unsigned int id = 0;
  if (is(first, RPT_OLD))
    id = table ? PIE_OLD_TABLE : PIE_OLD_ROW;
  else if (is(first, RPT_NEW))
    id = table ? PIE_NEW_TABLE : PIE_NEW_ROW;
  else if (is(first, RPT_OLD_TABLE))
    id = PIE_OLD_TABLE;
  else if (is(first, RPT_NEW_TABLE))
    id = PIE_NEW_TABLE;
  else if (is(first, RPT_PARENT))
    id = PIE_PARENT_ROW;
  if (id == 0)
    return kProgTransparent;
  w.Open(id, f.node);
  return kChildrenClose;
}

const PitStep* trigger_timing(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  // The first word is enough: INSTEAD stands for INSTEAD OF and NO for NO CASCADE BEFORE. Another
  // word gives no value.
  const char* value = is(first, RPT_BEFORE)    ? "before"
                      : is(first, RPT_AFTER)   ? "after"
                      : is(first, RPT_INSTEAD) ? "instead_of"
                      : is(first, RPT_NO)      ? "no_cascade_before"
                                               : nullptr;
  if (value != nullptr)
    w.pit.AddAttribute(PIA_value, value);
  return nullptr;
}

const PitStep* type_spec(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  if (w.Is(L_LUW) && w.version <= 31) {
    const Node* type = find_from(node->GetFirstChildNode(), RPN_DataType);
    if (type != nullptr) {
      // The categories are those of data_type_category, for example 41 "varray" and 49 "object".
      // Db2 up to version 31 reports such types as unimplemented before an element is opened.
      switch (PitCatCode(type)) {
        case 34:
        case 35:
        case 41:
        case 43:
        case 44:
        case 49:
        case 50:
        case 51:
        case 53: return kProgUnimplemented;
        default: break;
      }
    }
  }
  // The parent decides the element. Under CREATE TYPE there is none, and that branch returns
  // before the declaration id is added, so the id does not end up on the parent's element.
  if (parent_is(node, RPN_TypeBody)) {
    w.OpenNoLoc(PIE_TYPE_BODY, node);
  } else if (parent_is(node, RPN_CreateType)) {
    return kProgTransparent;
  } else {
    w.Open(PIE_TYPE_SPEC, node);
  }
  add_declaration_id(w, node);
  return kChildrenClose;
}

const PitStep* using_index(PitWriter& w, PitFrame& f) {
  const Node* last = last_child(f.node);
  if (is(PitChild(f.node, 2), RPT_XML))
    w.pit.AddAttribute(PIA_xml, true);
  // The kind of a secondary XML index is the last word of the clause; other last words are
  // ignored.
  if (is(last, RPT_PROPERTY) || is(last, RPT_VALUE) || is(last, RPT_PATH))
    w.AddAttributeLowercase(PIA_type, last);
  return nullptr;
}

// Two closes: the first ends CURRENT, which this list opens, the second ends WHERE, which the
// routine has opened.
const PitStep kWhereCurrent[] = {
    {OP_OPEN, PIE_CURRENT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

const PitStep* where(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // The condition of a filtered index in T-SQL is unimplemented up to version 31; elsewhere WHERE
  // is always written.
  if (w.Is(L_TSQLAZ) && w.version <= 31 && parent_is(node, RPN_CreateIndex))
    return kProgUnimplemented;
  w.Open(PIE_WHERE, node);
  return is(node->GetFirstChildNode(), RPT_CURRENT) ? kWhereCurrent : kChildrenClose;
}

// WITH CHECK OPTION at version 30 nests inside the last element written
// before it; the levels it went down are kept in the frame.
const PitStep* with_check_option(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // Must be reset for every version, as with_check_restore reads it even when nothing was moved.
  f.local = 0;
  if (w.version == 30) {
    // The last elements are read: token runs become elements first.
    w.pit.ExpandTokenRuns();
    PiElem* cur = w.pit.GetCurrent();
    // Goes one level down, and a second one unless the parent is a table reference or the element
    // reached has no child elements. f.local records 0, 1 or 2 so that exactly as many levels are
    // climbed again.
    if (cur != nullptr && cur->GetLastChildElement() != nullptr) {
      w.pit.MoveCurrent(cur->GetLastChildElement());
      f.local = 1;
      cur = w.pit.GetCurrent();
      if (!parent_is(node, RPN_TableRef) && cur->GetLastChildElement() != nullptr) {
        w.pit.MoveCurrent(cur->GetLastChildElement());
        f.local = 2;
      }
    }
  }
  w.Open(PIE_WITH_CHECK_OPTION, node);
  const Node* second = PitChild(node, 2);
  if (w.Is(L_LUW | L_MYSQL | L_ZOS) && (is(second, RPT_CASCADED) || is(second, RPT_LOCAL)))
    w.AddAttributeLowercase(PIA_mode, second);
  return nullptr;
}

const PitStep* with_check_restore(PitWriter& w, PitFrame& f) {
  // Undoes the moves of with_check_option, starting from the current element, so WITH_CHECK_OPTION
  // has to be closed before this runs. It stops early if there is no parent to go to.
  for (; f.local > 0; --f.local) {
    PiElem* cur = w.pit.GetCurrent();
    if (cur == nullptr || cur->GetParentElement() == nullptr)
      break;
    w.pit.MoveCurrent(cur->GetParentElement());
  }
  return nullptr;
}

const PitStep* param_list_empty(PitWriter&, PitFrame& f) {
  // Walks only the first child and leaves the rest to kParamListSecond, so that the empty list
  // comes out between the first and the second child.
  const Node* first = f.node->GetFirstChildNode();
  if (first != nullptr)
    PitWriter::Walk(f, first, first, 0);
  return kParamListSecond;
}

const PitStep* param_list_second(PitWriter& w, PitFrame& f) {
  // The element is opened and closed at once, as there are no parameters in the source to put
  // inside.
  w.OpenSizedZero(PIE_PARAM_LIST, f.node);
  w.Close();
  const Node* second = PitChild(f.node, 2);
  if (second != nullptr)
    PitWriter::Walk(f, second, second, 0);
  return nullptr;
}

// Physical attributes; another first keyword writes no element, but its
// tokens are written when token output is asked for, so that none is lost.
const PitStep* physical_attribute(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* first = node->GetFirstChildNode();
  unsigned int id = 0;
  if (is(first, RPT_INITRANS)) {
    id = PIE_INITRANS;
  } else if (is(first, RPT_MAXTRANS)) {
    id = PIE_MAXTRANS;
  } else if (is(first, RPT_PCTFREE)) {
    // Db2 up to version 31 has no element for PCTFREE and MINPCTUSED; their children go to the
    // enclosing element.
    if (w.Is(L_LUW) && w.version <= 31)
      return kProgTransparent;
    id = PIE_PCTFREE;
  } else if (is(first, RPT_PCTUSED)) {
    id = PIE_PCTUSED;
  } else if (is(first, RPT_MINPCTUSED)) {
    if (w.Is(L_LUW) && w.version <= 31)
      return kProgTransparent;
    id = PIE_MINPCTUSED;
  } else {
    return kProgTokens;
  }
  w.Open(id, node);
  // Searches past the keyword for the first integer literal, so a sign or word between the two
  // does no harm. Without a number the element stays without a value.
  const Node* value = find_from(next(first), RPT_IntegerLiteral);
  if (value != nullptr)
    w.pit.AddAttribute(PIA_value, value);
  return kChildrenClose;
}

const PitStep* storage_item(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* first = node->GetFirstChildNode();
  // The position of the value differs from option to option, so each case reads its own child; an
  // unknown first word opens nothing.
  const Node* second = PitChild(node, 2);
  if (first == nullptr)
    return kProgTransparent;
  switch (first->m_id) {
    case RPT_BUFFER_POOL:
      w.Open(PIE_BUFFER_POOL, node);
      w.AddAttributeLowercase(PIA_mode, second);
      break;
    case RPT_FREELIST:
      w.Open(PIE_FREELIST_GROUPS, node);
      // FREELIST GROUPS is two words, which puts the number in third place.
      w.pit.AddAttribute(PIA_value, PitChild(node, 3));
      break;
    case RPT_FREELISTS:
      w.Open(PIE_FREELISTS, node);
      w.pit.AddAttribute(PIA_value, second);
      break;
    // INITIAL, like NEXT, gets no value attribute: its size comes out through the walk of the
    // children.
    case RPT_INITIAL: w.Open(PIE_INITIAL, node); break;
    case RPT_MAXEXTENTS:
      w.Open(PIE_MAXEXTENTS, node);
      w.AddAttributeLowercase(PIA_value, second);
      break;
    case RPT_MINEXTENTS:
      w.Open(PIE_MINEXTENTS, node);
      w.pit.AddAttribute(PIA_value, second);
      break;
    case RPT_NEXT: w.Open(PIE_NEXT, node); break;
    case RPT_OPTIMAL:
      w.Open(PIE_OPTIMAL, node);
      // Only the word NULL becomes an attribute; a size is left to the walk.
      if (is(second, RPT_NULL))
        w.AddAttributeLowercase(PIA_value, second);
      break;
    case RPT_PCTINCREASE:
      w.Open(PIE_PCTINCREASE, node);
      w.pit.AddAttribute(PIA_value, second);
      break;
    case RPT_ENCRYPT: w.Open(PIE_ENCRYPT, node); break;
    case RPT_FLASH_CACHE:
      w.Open(PIE_FLASH_CACHE, node);
      w.AddAttributeLowercase(PIA_mode, last_child(node));
      break;
    case RPT_CELL_FLASH_CACHE:
      w.Open(PIE_CELL_FLASH_CACHE, node);
      w.AddAttributeLowercase(PIA_mode, last_child(node));
      break;
    default: return kProgTransparent;
  }
  return kChildrenClose;
}

const PitStep* include_columns(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* p = parent_of(node);
  // In T-SQL the clause lies one level deeper, so the index statement is the grandparent.
  if (w.Is(L_TSQLAZ))
    p = parent_of(p);
  // Under CREATE INDEX the element exists for T-SQL and Db2 from version 32 on. Under another
  // parent it exists for Db2 alone, at any version.
  bool open = is(p, RPN_CreateIndex) ? w.version > 31 && w.Is(L_TSQLAZ | L_LUW) : w.Is(L_LUW);
  if (!open)
    return kProgUnimplemented;
  w.Open(PIE_INCLUDE_COLUMNS, node);
  return kChildrenClose;
}

// ---------------------------------------------------------------------------
// Routine clauses, variables, samples, select lists, limits, transactions

const PitStep* charset_introducer(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  const Node* first = node->GetFirstChildNode();
  // All three elements stay open while the children are walked, and kChildrenCloseThree ends them.
  // The value goes on the innermost one, IDENTIFIER.
  w.Open(PIE_CHARACTER_SET, node);
  w.Open(PIE_QNAME, node);
  w.Open(PIE_IDENTIFIER, node);
  if (first != nullptr) {
    w.AddAttributeLowercase(PIA_value, first);
    if (w.Undelimited())
      w.pit.AddAttributeUndelimited(PIA_undelimited_value, first);
  }
  return kChildrenCloseThree;
}

const PitStep* bind_variable(PitWriter& w, PitFrame& f) {
  w.Open(PIE_BIND_VAR, f.node);
  // variable_child keeps its state bits in f.local, so they must be clear before the first child;
  // host_variable does the same.
  f.local = 0;
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, each(E_TB_BIND_VARIABLE));
  return kClose;
}

const PitStep* host_variable(PitWriter& w, PitFrame& f) {
  w.Open(PIE_BIND_VAR, f.node);
  f.local = 0;
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, each(E_TB_HOST_VARIABLE));
  return kClose;
}

const PitStep* sample(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(PIE_SAMPLE, node);
  const Node* s = PitChild(node, 2);
  if (w.version > 29) {
    if (is(s, RPT_BLOCK))
      w.pit.AddStaticAttribute(PIA_mode, "block");
    else if (is(s, RPT_BERNOULLI))
      w.pit.AddStaticAttribute(PIA_mode, "bernoulli");
    else if (is(s, RPT_SYSTEM))
      w.pit.AddStaticAttribute(PIA_mode, "system");
    if (w.Is(L_TSQLAZ) && s != nullptr) {
      // The sampling method is optional, so s is first moved to the left parenthesis. In SYSTEM
      // (10 PERCENT), two steps on from there is PERCENT, which becomes the unit; in (10) that
      // place holds the right parenthesis and no unit is written.
      if (!is(s, RPT_LeftParen))
        s = next(s);
      const Node* u = next(next(s));
      if (u != nullptr && !is(u, RPT_RightParen))
        w.AddAttributeLowercase(PIA_unit, u);
    }
    return kChildrenClose;
  }
  // Up to version 29 the number is an attribute. In SAMPLE BLOCK (10), s moves from BLOCK to the
  // parenthesis and the next child is the 10.
  if (is(s, RPT_BLOCK)) {
    w.pit.AddStaticAttribute(PIA_mode, "block");
    s = next(s);
  }
  const Node* percent = next(s);
  if (percent != nullptr)
    w.pit.AddAttribute(PIA_percent, static_cast<const char*>(first_token_text(percent)));
  return kChildrenClose;
}

const PitStep* select_list(PitWriter& w, PitFrame& f) {
  // Only the list of a RETURNING INTO clause has an element of its own; elsewhere the items go
  // straight into the parent.
  if (!parent_is(f.node, RPN_ReturningIntoClause))
    return kProgTransparent;
  w.Open(PIE_SELECT_LIST, f.node);
  return kChildrenClose;
}

const PitStep* select_list_mode(PitWriter& w, PitFrame& f) {
  const Node* first = f.node->GetFirstChildNode();
  // DISTINCT, DISTINCTROW and UNIQUE are one mode, and they are tested before ALL. Without any of
  // these words there is no mode.
  if (find_from(first, RPT_DISTINCT) != nullptr || find_from(first, RPT_DISTINCTROW) != nullptr ||
      find_from(first, RPT_UNIQUE) != nullptr)
    w.pit.AddStaticAttribute(PIA_mode, "distinct");
  else if (find_from(first, RPT_ALL) != nullptr)
    w.pit.AddStaticAttribute(PIA_mode, "all");
  return nullptr;
}

const PitStep* bulk_into_mode(PitWriter& w, PitFrame& f) {
  w.pit.AddAttribute(PIA_mode, is(PitChild(f.node, 2), RPT_EXISTING) ? "existing" : "new");
  return nullptr;
}

const PitStep* limit_rows(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(PIE_LIMIT_ROWS, node);
  const Node* third = PitChild(node, 3);
  if (w.Is(L_TSQLAZ) && third != nullptr) {
    const Node* a = third;
    // The options follow the count in a fixed order: TOP 10 PERCENT WITH TIES gives unit="percent"
    // and with_ties=true, and without PERCENT the WITH is looked for in its place.
    if (is(a, RPT_PERCENT)) {
      w.pit.AddStaticAttribute(PIA_unit, "percent");
      a = next(a);
    }
    if (is(a, RPT_WITH))
      w.pit.AddAttribute(PIA_with_ties, true);
  }
  if (w.Is(L_LUW) && (is(third, RPT_ROW) || is(third, RPT_ROWS))) {
    // FETCH FIRST ROW ONLY has no count: its third child is ROW where a number would stand. The
    // implied 1 is written as a literal without source text, so that readers find a count in both
    // forms.
    w.OpenSizedZero(PIE_LIMIT_ROWS_COUNT, node);
    w.OpenSizedZero(PIE_LITERAL, node);
    w.pit.AddStaticAttribute(PIA_type, "numeric");
    w.pit.AddStaticAttribute(PIA_value, "1");
    if (w.Undelimited())
      w.pit.AddStaticAttribute(PIA_undelimited_value, "1");
    w.Close();
    w.Close();
  }
  return kChildrenClose;
}

const PitStep* isolation(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(PIE_ISOLATION, node);
  const Node* second = PitChild(node, 2);
  const char* level = is(second, RPT_CS)   ? "cursor_stability"
                      : is(second, RPT_RR) ? "repeatable_read"
                      : is(second, RPT_RS) ? "read_stability"
                      : is(second, RPT_UR) ? "uncommitted_read"
                                           : "";
  // Written for other codes too, with an empty level.
  w.pit.AddAttribute(PIA_level, level);
  const Node* lock = find_from(second, RPN_LockRequestClause);
  if (lock != nullptr) {
    const Node* d = PitChild(lock, 2);
    // In USE AND KEEP EXCLUSIVE LOCKS the second child is AND, and two further on stands
    // EXCLUSIVE, the lock mode wanted. An UPDATE in second place is the mode itself.
    if (d != nullptr && !is(d, RPT_UPDATE))
      d = next(next(d));
    if (d != nullptr)
      w.AddAttributeLowercase(PIA_acquire_locks, d);
  }
  return kChildrenClose;
}

const PitStep* transaction_mode(PitWriter& w, PitFrame& f) {
  // Read only is the default: WRITE has to be found from the second child on for "read_write". The
  // attribute goes on the enclosing element.
  w.pit.AddAttribute(PIA_mode, find_from(PitChild(f.node, 2), RPT_WRITE) != nullptr ? "read_write" : "read_only");
  return kProgTransparent;
}

const PitStep* transaction_isolation(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  w.Open(PIE_ISOLATION, node);
  bool sybase = w.Is(L_SYB) && w.version > 31;
  // Languages other than Oracle, and Sybase up to version 31, get an ISOLATION element with no
  // level and no children.
  if (!w.Is(L_ORA) && !sybase)
    return kClose;
  String level;
  // The level starts at the third child, and its words are joined with underscores, so READ
  // COMMITTED becomes "read_committed".
  const Node* third = PitChild(node, 3);
  for (const Node* c = third; c != nullptr; c = next(c)) {
    if (c != third)
      level += "_";
    level += lower_text(c);
  }
  w.pit.AddAttribute(PIA_level, static_cast<const char*>(level));
  if (sybase) {
    PitWriter::Walk(f, node->GetFirstChildNode(), nullptr, each(E_TB_EXPR_AS_TOKENS));
    return kClose;
  }
  return kChildrenClose;
}

const PitStep* xml_schema_texts(PitWriter&, PitFrame& f) {
  PitWriter::Walk(f, after_walked(f), nullptr, each(E_TB_TEXT_LITERAL));
  return nullptr;
}

const PitStep* fulltext_type(PitWriter& w, PitFrame&) {
  // Replaces a type that an earlier step may have written for the same element.
  w.pit.AddOrReplaceAttribute(PIA_type, "fulltext");
  return nullptr;
}

const PitStep* print_old(PitWriter& w, PitFrame& f) {
  // Everything here is token text, so there is nothing to do when tokens are not wanted. The first
  // word is written as an identifier, then the comments behind it, then the second child, in
  // source order.
  if (!w.TokenOutput())
    return nullptr;
  w.TokenAsIdentifier(PitChild(f.node, 1));
  w.CommentsAfterFirstToken(PitChild(f.node, 1));
  w.Tokens(PitChild(f.node, 2));
  return nullptr;
}

// ---------------------------------------------------------------------------
// Per-child routines: the number of elements to close after the child, or
// -1 when the child is not walked.

int each_alias_literal(PitWriter& w, PitFrame& f, const Node* child) {
  if (!is(child, RPT_StringLiteral))
    return 0;
  // The literal takes the place of exactly this child, and the result 1 closes it again after the
  // child is walked; 0 lets other children pass unchanged.
  w.OpenLocatedAs(PIE_LITERAL, f.node, child);
  w.pit.AddOrReplaceAttribute(PIA_type, "text");
  w.pit.AddOrReplaceAttribute(PIA_value, child);
  if (w.Undelimited())
    w.pit.AddOrReplaceAttributeUndelimited(PIA_undelimited_value, child);
  return 1;
}

int each_literal_to_end(PitWriter& w, PitFrame& f, const Node* child) {
  if (!is(child, RPT_StringLiteral))
    return 0;
  // Unlike each_alias_literal, the element's range runs on to the last child of the node, although
  // it is closed right after this one.
  w.OpenLocatedFromTo(PIE_LITERAL, f.node, child, last_child(f.node));
  w.pit.AddStaticAttribute(PIA_type, "text");
  w.ValuePair(child);
  return 1;
}

int each_name_second(PitWriter& w, PitFrame& f, const Node* child) {
  // Compares node pointers, so only the child in second place matches, whatever its kind.
  if (child != PitChild(f.node, 2))
    return 0;
  w.OpenLocatedFromTo(PIE_NAME, f.node, child, last_child(f.node));
  return 1;
}

int each_constraint_index(PitWriter& w, PitFrame& f, const Node* child) {
  if (child != constraint_index_keyword(w, f.node))
    return 0;
  // When an index node follows, the keyword is not walked, because index writes its token inside
  // the INDEX element. Otherwise an INDEX element is made here around the keyword itself.
  if (is(next(child), RPN_Index))
    return -1;
  w.OpenLocatedFromTo(PIE_INDEX, f.node, child, last_child(f.node));
  return 1;
}

int each_identity(PitWriter& w, PitFrame& f, const Node* child) {
  // Counts down the children that belong to the opened SEQUENCE. It starts at 3 on IDENTITY; the
  // next two children bring it to 2 and 1 and return 0, and the third brings it to 0 and returns
  // 1, which closes the element.
  if (f.local > 0) {
    --f.local;
    return f.local == 0 ? 1 : 0;
  }
  if (!is(child, RPT_IDENTITY))
    return 0;
  const Node* a = next(child);
  const Node* s = next(a);
  const Node* b = next(s);
  // Expects a sequence node two places after IDENTITY with one more child behind it, as in
  // IDENTITY (1, 1). If that last child is missing, nothing is opened, since the countdown would
  // never reach its close.
  if (b != nullptr && is(s, RPN_Sequence)) {
    w.OpenLocatedFromTo(PIE_SEQUENCE, f.node, child, b);
    f.local = 3;
    return 0;
  }
  // A bare IDENTITY in Db2 or z/OS still gets a SEQUENCE element, closed directly after the
  // keyword.
  if (a == nullptr && w.Is(L_LUW | L_ZOS)) {
    w.OpenLocatedFromTo(PIE_SEQUENCE, f.node, child, child);
    return 1;
  }
  return 0;
}

int each_ident_token_only(PitWriter& w, PitFrame&, const Node* child) {
  if (!is(child, RPT_Identifier_) && !is(child, RPT_KeywordIdentifier))
    return 0;
  w.FirstToken(child);
  return -1;
}

// Bind and host variables: f.local bit 1 inside the indicator, bit 2 when
// the next child is walked without a test.
int indicator_from(PitWriter& w, PitFrame& f, const Node* child) {
  // The indicator reaches to the end of the variable. If this child is the last one the element is
  // closed after it at once; otherwise bit 1 makes variable_child close it after the last child.
  w.OpenLocatedFromTo(PIE_INDICATOR, f.node, child, last_child(f.node));
  f.local = 1;
  return next(child) == nullptr ? 1 : 0;
}

int variable_child(PitWriter& w, PitFrame& f, const Node* child, bool host) {
  // Once inside the indicator, children are no longer tested, so a second opening cannot happen.
  if ((f.local & 1) != 0)
    return next(child) == nullptr ? 1 : 0;
  // The first child is never an indicator. After a character set introducer the variable itself is
  // only the second child, so bit 2 lets that one pass untested.
  if (child == f.node->GetFirstChildNode()) {
    if (is(child, RPN_CharSetIntroducer))
      f.local = 2;
    return 0;
  }
  if ((f.local & 2) != 0) {
    // Bit 2 is good for one child only.
    f.local &= ~2;
    return 0;
  }
  // A second bind identifier, or a colon in a host variable, starts an indicator even without the
  // keyword, so :v:i and :v INDICATOR :i come out alike.
  if (is(child, RPT_INDICATOR) || (!host && is(child, RPT_BindIdentifier)) || (host && is(child, RPT_Colon)))
    return indicator_from(w, f, child);
  if (host && is(child, RPT_IntegerLiteral)) {
    w.OpenLocatedFromTo(PIE_LITERAL, f.node, child, last_child(f.node));
    w.pit.AddOrReplaceAttribute(PIA_type, "numeric");
    w.pit.AddOrReplaceAttribute(PIA_value, child);
    if (w.Undelimited())
      w.pit.AddOrReplaceAttributeUndelimited(PIA_undelimited_value, child);
    // The child after the number is let through, so that a colon there does not open an indicator.
    f.local |= 2;
    return 1;
  }
  return 0;
}
int each_bind_variable(PitWriter& w, PitFrame& f, const Node* child) { return variable_child(w, f, child, false); }
int each_host_variable(PitWriter& w, PitFrame& f, const Node* child) { return variable_child(w, f, child, true); }

int each_schema_text(PitWriter& w, PitFrame& f, const Node* child) {
  if (!is(child, RPT_StringLiteral))
    return 0;
  w.OpenLocatedFromTo(PIE_TEXT, f.node, child, child);
  return 1;
}

int each_sequence_skip(PitWriter&, PitFrame& f, const Node* child) {
  // These two were written by seq_start and seq_increment; walking them again would put each
  // number out twice.
  return child == PitChild(f.node, 1) || child == PitChild(f.node, 3) ? -1 : 0;
}

int each_expr_as_tokens(PitWriter& w, PitFrame&, const Node* child) {
  if (!is(child, RPN_Expr))
    return 0;
  // The expression is written as tokens at this point and then skipped, otherwise it would also be
  // walked into elements.
  w.TokenOutputOf(child);
  return -1;
}

// Pairs with the two elements that sequence_part opens before its walk, so it fits that walk only.
int each_close_two(PitWriter&, PitFrame&, const Node*) { return 2; }

int each_external_name_body(PitWriter& w, PitFrame& f, const Node* child) {
  if (!is(child, RPN_ExternalName))
    return 0;
  w.OpenLocatedFromTo(PIE_EXTERNAL_NAME, f.node, child, last_child(f.node));
  // EXTERNAL_NAME is opened here with a range up to the last child, so the child's own steps are
  // replaced by transparent ones; otherwise the external name could open a second element inside
  // it.
  f.child_program = kProgTransparent;
  return 1;
}

}  // namespace

// Indexed by the R_TB_ ids, so the order must match the enum. One row too many does not compile,
// but a forgotten one shifts the later routines to wrong ids and leaves a null at the end; a new
// routine therefore goes in at the same place in both.
const PitRoutine kPitRoutinesTables[R_TB_COUNT] = {
    nullptr,                  // R_TB_NONE
    alter_index_all,          // R_TB_ALTER_INDEX_ALL
    savepoint_name,           // R_TB_SAVEPOINT_NAME
    comment_on_type,          // R_TB_COMMENT_ON_TYPE
    commit_comment,           // R_TB_COMMIT_COMMENT
    mysql_create_event,       // R_TB_MYSQL_CREATE_EVENT
    mysql_create_logfile,     // R_TB_MYSQL_CREATE_LOGFILE
    mysql_create_tablespace,  // R_TB_MYSQL_CREATE_TABLESPACE
    create_index_old,         // R_TB_CREATE_INDEX_OLD
    create_index_keywords,    // R_TB_CREATE_INDEX_KEYWORDS
    create_java,              // R_TB_CREATE_JAVA
    materialized_view_type,   // R_TB_MATERIALIZED_VIEW_TYPE
    create_table,             // R_TB_CREATE_TABLE
    create_view,              // R_TB_CREATE_VIEW
    decl_set,                 // R_TB_DECL_SET
    delete_flags,             // R_TB_DELETE_FLAGS
    insert_flags,             // R_TB_INSERT_FLAGS
    insert_mode,              // R_TB_INSERT_MODE
    preserve_table,           // R_TB_PRESERVE_TABLE
    synonym_force,            // R_TB_SYNONYM_FORCE
    drop_table,               // R_TB_DROP_TABLE
    drop_type,                // R_TB_DROP_TYPE
    external_name,            // R_TB_EXTERNAL_NAME
    alias_literals,           // R_TB_ALIAS_LITERALS
    modify_constraint,        // R_TB_MODIFY_CONSTRAINT
    window_start,             // R_TB_WINDOW_START
    window_end,               // R_TB_WINDOW_END
    assign_stmt_rest,         // R_TB_ASSIGN_STMT_REST
    assign_stmt_list,         // R_TB_ASSIGN_STMT_LIST
    assign_set,               // R_TB_ASSIGN_SET
    assign_operator,          // R_TB_ASSIGN_OPERATOR
    authid,                   // R_TB_AUTHID
    column,                   // R_TB_COLUMN
    column_spec,              // R_TB_COLUMN_SPEC
    compression,              // R_TB_COMPRESSION
    nocycle,                  // R_TB_NOCYCLE
    constraint,               // R_TB_CONSTRAINT
    cube_rollup,              // R_TB_CUBE_ROLLUP
    cursor_spec,              // R_TB_CURSOR_SPEC
    data_type,                // R_TB_DATA_TYPE
    numeric_value,            // R_TB_NUMERIC_VALUE
    version_value,            // R_TB_VERSION_VALUE
    default_clause,           // R_TB_DEFAULT
    named_second,             // R_TB_NAMED_SECOND
    literals_to_end,          // R_TB_LITERALS_TO_END
    function_body,            // R_TB_FUNCTION_BODY
    kind_function,            // R_TB_KIND_FUNCTION
    kind_method,              // R_TB_KIND_METHOD
    kind_static,              // R_TB_KIND_STATIC
    goto_stmt,                // R_TB_GOTO
    java_source,              // R_TB_JAVA_SOURCE
    label,                    // R_TB_LABEL
    loop_index_type,          // R_TB_LOOP_INDEX_TYPE
    package_spec,             // R_TB_PACKAGE_SPEC
    param_clause,             // R_TB_PARAM
    param_decl,               // R_TB_PARAM_DECL
    returns,                  // R_TB_RETURNS
    identity,                 // R_TB_IDENTITY
    index,                    // R_TB_INDEX
    index_item_order,         // R_TB_INDEX_ITEM_ORDER
    logging,                  // R_TB_LOGGING
    parallel,                 // R_TB_PARALLEL
    references_action,        // R_TB_REFERENCES_ACTION
    sequence,                 // R_TB_SEQUENCE
    shrink,                   // R_TB_SHRINK
    supplemental,             // R_TB_SUPPLEMENTAL
    table_ref,                // R_TB_TABLE_REF
    data_change,              // R_TB_DATA_CHANGE
    table_ref_partition,      // R_TB_TABLE_REF_PARTITION
    time_zone,                // R_TB_TIME_ZONE
    trigger_event,            // R_TB_TRIGGER_EVENT
    trigger_on,               // R_TB_TRIGGER_ON
    referencing_item,         // R_TB_REFERENCING_ITEM
    trigger_timing,           // R_TB_TRIGGER_TIMING
    type_spec,                // R_TB_TYPE_SPEC
    using_index,              // R_TB_USING_INDEX
    where,                    // R_TB_WHERE
    with_check_option,        // R_TB_WITH_CHECK_OPTION
    param_list_empty,         // R_TB_PARAM_LIST_EMPTY
    physical_attribute,       // R_TB_PHYSICAL_ATTRIBUTE
    storage_item,             // R_TB_STORAGE_ITEM
    include_columns,          // R_TB_INCLUDE_COLUMNS
    charset_introducer,       // R_TB_CHARSET_INTRODUCER
    bind_variable,            // R_TB_BIND_VARIABLE
    host_variable,            // R_TB_HOST_VARIABLE
    sample,                   // R_TB_SAMPLE
    select_list,              // R_TB_SELECT_LIST
    select_list_mode,         // R_TB_SELECT_LIST_MODE
    bulk_into_mode,           // R_TB_BULK_INTO_MODE
    limit_rows,               // R_TB_LIMIT_ROWS
    isolation,                // R_TB_ISOLATION
    transaction_mode,         // R_TB_TRANSACTION_MODE
    transaction_isolation,    // R_TB_TRANSACTION_ISOLATION
    xml_schema_texts,         // R_TB_XML_SCHEMA_TEXTS
    print_old,                // R_TB_PRINT_OLD
    constraint_tsql,          // R_TB_CONSTRAINT_TSQL
    with_check_restore,       // R_TB_WITH_CHECK_RESTORE
    param_list_second,        // R_TB_PARAM_LIST_SECOND
    seq_start,                // R_TB_SEQ_START
    seq_increment,            // R_TB_SEQ_INCREMENT
    seq_rest,                 // R_TB_SEQ_REST
    seq_close,                // R_TB_SEQ_CLOSE
    fulltext_type,            // R_TB_FULLTEXT_TYPE
};
const unsigned int kPitRoutineTablesCount = R_TB_COUNT;

// Indexed by the id that each() was given, without the PIT_EACH_TABLES bit, and bound to the order
// of its enum in the same way.
const PitEachRoutine kPitEachTables[E_TB_COUNT] = {
    nullptr,                  // E_TB_NONE
    each_alias_literal,       // E_TB_ALIAS_LITERAL
    each_literal_to_end,      // E_TB_LITERAL_TO_END
    each_name_second,         // E_TB_NAME_SECOND
    each_constraint_index,    // E_TB_CONSTRAINT_INDEX
    each_identity,            // E_TB_IDENTITY
    each_ident_token_only,    // E_TB_IDENTS_AS_TOKENS
    each_bind_variable,       // E_TB_BIND_VARIABLE
    each_host_variable,       // E_TB_HOST_VARIABLE
    each_schema_text,         // E_TB_TEXT_LITERAL
    each_sequence_skip,       // E_TB_SEQUENCE_SKIP
    each_expr_as_tokens,      // E_TB_EXPR_AS_TOKENS
    each_close_two,           // E_TB_CLOSE_TWO
    each_external_name_body,  // E_TB_EXTERNAL_NAME_BODY
};
const unsigned int kPitEachTablesCount = E_TB_COUNT;

}  // namespace ZK7NS
