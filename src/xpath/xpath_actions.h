// Building blocks of the XPath grammar actions (xpath.y): the common action
// kit of the dialect grammars plus the operator, path, prefix and refusal
// steps of XPath trees.
#ifndef ZK7_XPATH_XPATH_ACTIONS_H
#define ZK7_XPATH_XPATH_ACTIONS_H

#include "parser/grammar_actions.h"
#include "xpath/xpath_parser.h"

// An operator token as a temporary list carrying the operator's category.
#define XP_OP(v, code) \
  do { BUILD((v), TMP_LIST, (v)); EXPR_CAT((v), (code)); } while (0)
// A path's steps wrapped as RPN_XP_Path inside an RPN_Expr of category path.
#define XP_PATH(target, steps) \
  do { BUILD((target), RPN_XP_Path, (steps)); WRAP((target), RPN_Expr); EXPR_CAT((target), 70); } while (0)
// A prefixed name: not supported, a warning, the three tokens kept.
#define XP_PREFIX(target, a, b, c)                                                  \
  do {                                                                             \
    XP_MESSAGE((a), SEV_WARNING, "Namespace prefix not supported");                \
    BUILD((target), RPN_XP_NotSupported, (a), (b), (c));                           \
  } while (0)
#define XP_MESSAGE(at, sev, text) ::ZK7NS::ora_act::Message(*this, (at), (sev), GLRString(text))
// A refused construct: an error message on the value; a thread among others
// dies while the engine explores (the XPath tables never fork).
#define XP_REFUSE(at, text)                                                  \
  do {                                                                      \
    int rc_ = ::ZK7NS::ora_act::Message(*this, (at), SEV_ERROR, GLRString(text)); \
    if (rc_ != 0) return rc_;                                               \
  } while (0)
#define XP_OCCURRENCE(on) this->SetOccurrenceMode(on)
#define XP_CLEARIN() this->YYClearIn()
#define XP_RECOVERED_NAME(v) this->RecoveredName(v)

#endif
