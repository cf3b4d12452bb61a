// The named routines of the handler programs: the prose step lists of the
// handler tables, each a short function over the writer and its frame. A
// routine returns null to go on with its program, or the program to go on with.
#include "parseinfo/pit_routines.h"

#include "core/app.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/token.h"
#include "parseinfo/makepit.h"
#include "parseinfo/pit_impl.h"
#include "parseinfo/pit_interp.h"

namespace ZK7NS {

namespace {

const PitStep kProgChildren[] = {{OP_CHILDREN, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgDone[] = {{OP_END, 0, 0}};
const PitStep kProgClose[] = {{OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

// ---- statement frame

// RPN_Chunk: the parser comments before the first token of the statement,
// then the children (or the node's tokens when it has none); the comments
// still queued follow as the program's last step.
const PitStep* chunk_leading_comments(PitWriter& w, PitFrame& f) {
  if (f.node->GetFirstChildNode() == nullptr) {
    w.Tokens(f.node);
    return nullptr;
  }
  for (const Token* t = w.chunk->m_tokens.GetFirst();
       t != nullptr && t->m_id > RPT__begin_parser_comment_values && t->m_id <= RPT__end_parser_trailing_comment_values;
       t = t->GetNextToken())
    TokenPIT(w.pit, t, nullptr);
  PitWriter::Walk(f, f.node->GetFirstChildNode(), nullptr, 0);
  return nullptr;
}

const PitStep* stored_comments(PitWriter& w, PitFrame& f) {
  w.pit.OutputStoredComments();
  return nullptr;
}

// RPN_Stmt: elements only when the statement's rule is implemented.
const PitStep kProgStmtOpenChildren[] = {{OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgStmtOpenUnimpl[] = {{OP_UNIMPLEMENTED, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgStmtOpenTokens[] = {{OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

const PitStep* stmt(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  bool wrap = w.version > 32;
  if (wrap) w.Open(PIE_STMT, node);
  const Node* first = node->GetFirstChildNode();
  if ((w.flags & WITHOUT_NODES) != 0 || first == nullptr) return wrap ? kProgStmtOpenTokens : kProgTokens;
  unsigned int kind = first->m_id;
  if (kind == RPN_Create && first->GetFirstChildNode() != nullptr) {
    for (const Node* n = first->GetFirstChildNode(); n != nullptr; n = n->GetNextNode()) {
      if (!IsTokenKind(n->m_id)) {
        kind = n->m_id;
        break;
      }
    }
  }
  if (PIT_ImplementationTable::IsImplemented(kind, w.chunk)) return wrap ? kProgStmtOpenChildren : kProgChildren;
  return wrap ? kProgStmtOpenUnimpl : kProgUnimplemented;
}

}  // namespace

const PitRoutine kPitRoutines[R_COUNT] = {
    nullptr,                 // R_NONE
    chunk_leading_comments,  // R_CHUNK_LEADING_COMMENTS
    stored_comments,         // R_STORED_COMMENTS
    stmt,                    // R_STMT
};
const unsigned int kPitRoutineCount = R_COUNT;

const PitEachRoutine kPitEach[E_COUNT] = {nullptr};
const unsigned int kPitEachCount = E_COUNT;

const PitPredicate kPitPredicates[P_COUNT] = {nullptr};
const unsigned int kPitPredicateCount = P_COUNT;

}  // namespace ZK7NS
