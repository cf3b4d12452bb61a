// Deferred checks of a parse: the record a grammar action registers on the
// chunk (an event type and the node it concerns), the catalogue of checks
// the chunk runs on its finished tree, and the equal-list-count table.
#ifndef ZK7_ANALYSIS_AST_CHECK_EVENT_H
#define ZK7_ANALYSIS_AST_CHECK_EVENT_H

#include "rusk/rk_string.h"

namespace ZK7NS {

class Node;

// One deferred check; owned by the chunk's event list.
struct AstCheckEvent {
  int m_type;
  Node* m_node;

  // Types 101 to 120: true when the two lists of the type's record fit
  // (or the check does not apply), false when their item counts differ.
  bool CheckEqualListCount() const;
  // PostgreSQL GRANT and REVOKE: the privileges not valid for the object
  // kind (a list of keyword kinds ended by 0); empty when all are valid.
  ZK7NSRK::String PgCheckGrantedPrivs(int type, const unsigned int* allowed) const;
};

// The warning text of an equal-list-count type, or null outside 101..120.
const char* EqualListCountText(int type);

// Begins a run of the thread's checks over one chunk's events, whose tree
// does not change meanwhile: the equal-list-count checks of the run keep the
// last list they counted, and the next check whose first operand is that
// list's operand (the rows of a VALUES clause, each compared with the one
// before) takes its count instead of searching and counting again. The run
// lasts until the next begins; only the run's loop calls the checks.
void BeginEqualListCountRun();

}  // namespace ZK7NS

#endif
