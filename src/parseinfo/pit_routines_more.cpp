// Named routines, per-child routines and row predicates of the statement,
// clause, storage and server rows (pit_rules_more_data.cpp): prose step
// lists that the rows call by the numbers of pit_routines_more.h.
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_nodes.h"
#include "parseinfo/pit_routines_more.h"

namespace ZK7NS {

namespace {

using namespace pit_nodes;


// True when the last child of X is the keyword ON.
bool on_value(const Node* x) { return is(x != nullptr ? x->GetLastChildNode() : nullptr, RPT_ON); }

// SET options: the ON value of the SET statement when the node stands in
// one, else of the node.
const PitStep* set_option_on_value(PitWriter& w, PitFrame& f) {
  const Node* of = parent_is(f.node, RPN_Set) ? parent_of(f.node) : f.node;
  w.pit.AddAttribute(PIA_value, on_value(of));
  return nullptr;
}

// DROP ... FORCE in Oracle up to version 32.
const PitStep* oracle_force(PitWriter& w, PitFrame& f) {
  if (!w.Is(L_ORA) || w.version > 32) return nullptr;
  for (const Node* c = PitChild(f.node, 2); c != nullptr; c = next(c))
    if (is(c, RPN_Force)) {
      w.pit.AddAttribute(PIA_force, true);
      break;
    }
  return nullptr;
}

// A label after the statement's first word: the text of the label's name.
const PitStep* end_label(PitWriter& w, PitFrame& f) {
  const Node* second = PitChild(f.node, 2);
  if (is(second, RPN_EndLabel)) w.pit.AddAttribute(PIA_label, PitChild(second, 1));
  return nullptr;
}

// The declaration the node declares, as an integer.
const PitStep* declaration_id(PitWriter& w, PitFrame& f) {
  if (f.node->GetDecl() > 0) w.pit.AddAttribute(PIA_id, static_cast<int>(f.node->GetDecl()));
  return nullptr;
}

const PitStep kProgRoutineVersionElement[] = {
    {OP_OPEN, PIE_ROUTINE_VERSION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgRoutineVersionLiteral[] = {
    {OP_OPEN, PIE_LITERAL, 0}, {OP_ROUTINE_MORE, M_ROUTINE_VERSION_VALUE, 0}, {OP_CHILDREN, 0, 0},
    {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

// Routine versions: the parent decides in DB2; elsewhere a timestamp literal.
const PitStep* routine_version(PitWriter& w, PitFrame& f) {
  const Node* parent = parent_of(f.node);
  if (w.Is(L_LUW)) {
    bool routine = is(parent, RPN_PackageSpec) || is(parent, RPN_FunctionSpec) || is(parent, RPN_ProcedureSpec) ||
                   is(parent, RPN_FunctionBody) || is(parent, RPN_ProcedureBody);
    if (!routine) return kProgRoutineVersionElement;
    if (w.version <= 31) return kProgUnimplemented;
  } else if (w.Is(L_ZOS)) {
    return w.version > 31 && is(parent, RPN_ProcedureBody) ? kProgRoutineVersionElement : kProgUnimplemented;
  }
  return kProgRoutineVersionLiteral;
}

// The version literal's value; its undelimited form is that of the value
// text (not the type word).
const PitStep* routine_version_value(PitWriter& w, PitFrame& f) {
  const Node* last = f.node->GetLastChildNode();
  if (last == nullptr) return nullptr;
  w.pit.AddAttribute(PIA_value, last);
  w.pit.AddStaticAttribute(PIA_type, "timestamp");
  if (w.Undelimited()) w.pit.AddAttributeUndelimited(PIA_undelimited_value, last);
  return nullptr;
}

// Filegroups: FILEGROUP for ON, else TEXTIMAGE_FILEGROUP; the first two
// children are walked (a string literal second child as a text literal).
const PitStep* filegroup(PitWriter& w, PitFrame& f) {
  const Node* first = PitChild(f.node, 1);
  w.Open(is(first, RPT_ON) ? PIE_FILEGROUP : PIE_TEXTIMAGE_FILEGROUP, f.node);
  if (first != nullptr) PitWriter::Walk(f, first, PitChild(f.node, 2) != nullptr ? PitChild(f.node, 2) : first,
                                        EM_FILEGROUP | PIT_EACH_MORE);
  return nullptr;
}

int each_filegroup(PitWriter& w, PitFrame& f, const Node* child) {
  if (child == PitChild(f.node, 2) && is(child, RPT_StringLiteral)) {
    w.OpenLocatedFromTo(PIE_LITERAL, f.node, child, f.node->GetLastChildNode());
    w.pit.AddStaticAttribute(PIA_type, "text");
    w.ValuePair(child);
    return 1;
  }
  return 0;
}

// SQL*Plus: an identifier child gives its token (when token output is on)
// instead of an identifier element.
int each_ident_as_token(PitWriter& w, PitFrame&, const Node* child) {
  if (!is(child, RPT_Identifier_)) return 0;
  w.FirstToken(child);
  return -1;
}

// Children after those walked get no element of their own, but their tokens
// are written when token output is asked for, so that none is lost.
const PitStep* tokens_of_the_rest(PitWriter& w, PitFrame& f) {
  if (!w.TokenOutput()) return nullptr;
  const Node* from = f.last_walked != nullptr ? f.last_walked->GetNextSibling() : f.node->GetFirstChildNode();
  for (const Node* c = from; c != nullptr; c = next(c)) w.TokenOutputOf(c);
  return nullptr;
}

bool pred_parent_is_set(const PitWriter&, const Node* n) { return parent_is(n, RPN_Set); }

}  // namespace

const PitRoutine kPitRoutinesMore[M_COUNT] = {
    nullptr,                // M_NONE
    set_option_on_value,    // M_SET_OPTION_ON_VALUE
    oracle_force,           // M_ORACLE_FORCE
    end_label,              // M_END_LABEL
    declaration_id,         // M_DECLARATION_ID
    routine_version,        // M_ROUTINE_VERSION
    routine_version_value,  // M_ROUTINE_VERSION_VALUE
    filegroup,              // M_FILEGROUP
    tokens_of_the_rest,     // M_TOKENS_OF_THE_REST
};
const unsigned int kPitRoutineMoreCount = M_COUNT;

const PitEachRoutine kPitEachMore[EM_COUNT] = {
    nullptr,         // EM_NONE
    each_filegroup,       // EM_FILEGROUP
    each_ident_as_token,  // EM_IDENTS_AS_TOKENS
};
const unsigned int kPitEachMoreCount = EM_COUNT;

const PitPredicate kPitPredicatesMore[PM_COUNT - PM_FIRST] = {
    pred_parent_is_set,  // PM_PARENT_IS_SET
};

}  // namespace ZK7NS
