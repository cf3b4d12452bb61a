// Building blocks of the DB2 LUW workload-management rules (service classes,
// workloads, histogram templates, thresholds, work class and work action
// sets, ALTER TRUSTED CONTEXT): the threshold conditions, which become
// comparison expressions over their condition keyword (macros over the
// tree-building kit, so the shape checker reads them), and the two warnings
// of work action sets.
#ifndef ZK7_DIALECTS_DB2_UDB_WORKLOAD_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_WORKLOAD_ACTIONS_H

#include "dialects/db2/udb_parser.h"
#include "dialects/db2/udb_query_actions.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_wlm {

// Expression category of "keyword UNBOUNDED".
constexpr unsigned int IS_UNBOUNDED = 112;

// The condition is the SQLTEMPSPACE one (its first token, case ignored).
bool IsTempSpaceCondition(const AnyParserValue& condition);
// FOR SERVICE CLASS name of a work action set: when the name is one of the
// default superclasses (case ignored), `message` becomes the warning's text
// with the name in lower case, and the result is true.
bool DefaultSuperclassName(const AnyParserValue& name, GLRString& message);

}  // namespace udb_wlm
}  // namespace ZK7NS

#define UDB_WLM_IS_UNBOUNDED ::ZK7NS::udb_wlm::IS_UNBOUNDED
// The condition keyword as a name expression: its token becomes an
// RPT_KeywordIdentifier, wrapped in RPN_QName and RPN_Expr ("qname").
#define UDB_WLM_NAME(word)                          \
  do {                                              \
    RENAME((word), ::ZK7NS::RPT_KeywordIdentifier); \
    WRAP((word), RPN_QName);                        \
    WRAP((word), RPN_Expr);                         \
    EXPR_CAT((word), UDB_QNAME);                    \
  } while (0)
// keyword > integer: the keyword as a name expression, the integer as a
// numeric literal expression, the comparison over both into `target`.
#define UDB_WLM_COMPARE(target, word, gt, number)              \
  do {                                                         \
    UDB_WLM_NAME(word);                                        \
    WRAP((number), RPN_Expr);                                  \
    EXPR_CAT((number), UDB_NUM_LITERAL);                       \
    BUILD((target), RPN_Expr, (word), (gt), (number));         \
    EXPR_CAT((target), UDB_GREATER_THAN);                      \
  } while (0)
// keyword > integer unit: the integer stays a plain token.
#define UDB_WLM_COMPARE_UNIT(target, word, gt, number, unit)   \
  do {                                                         \
    UDB_WLM_NAME(word);                                        \
    BUILD((target), RPN_Expr, (word), (gt), (number), (unit)); \
    EXPR_CAT((target), UDB_GREATER_THAN);                      \
  } while (0)
// keyword UNBOUNDED.
#define UDB_WLM_UNBOUNDED(target, word, unbounded)             \
  do {                                                         \
    UDB_WLM_NAME(word);                                        \
    BUILD((target), RPN_Expr, (word), (unbounded));            \
    EXPR_CAT((target), UDB_WLM_IS_UNBOUNDED);                  \
  } while (0)
// first AND second: the conjunction of two conditions.
#define UDB_WLM_AND(target, first, and_word, second)           \
  do {                                                         \
    BUILD((target), RPN_Expr, (first), (and_word), (second));  \
    EXPR_CAT((target), UDB_LOGICAL_AND);                       \
  } while (0)
// The warning of an SQLTEMPSPACE condition in a work action's WHEN clause.
#define UDB_WLM_TEMPSPACE_WARNING(condition)                                            \
  do {                                                                                  \
    if (::ZK7NS::udb_wlm::IsTempSpaceCondition(condition))                              \
      MESSAGE((condition), SEV_WARNING, "Does not work on  UDB LUW 9.5.1");             \
  } while (0)
// The warning of a default superclass named by FOR SERVICE CLASS.
#define UDB_WLM_SUPERCLASS_WARNING(name)                                                \
  do {                                                                                  \
    ::ZK7NS::GLRString udb_msg_;                                                        \
    if (::ZK7NS::udb_wlm::DefaultSuperclassName((name), udb_msg_))                      \
      MESSAGE((name), SEV_WARNING, udb_msg_);                                           \
  } while (0)

#endif
