// Building blocks of the Sybase query and data-manipulation rules and of the
// shared names and literals: the query node that takes a query's trailing
// clauses, the isolation-level and COMPUTE checks, the statistics notes, the
// NEW member forms and the quoted name part.
#ifndef ZK7_DIALECTS_TSQL_SYBASE_DML_ACTIONS_H
#define ZK7_DIALECTS_TSQL_SYBASE_DML_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace syb_dml {

// Expression category codes of queries.
enum : unsigned int { QCAT_WITHIN_PARENS = 35, QCAT_QUERY = 232, QCAT_UNION = 244, QCAT_INTERSECT = 245, QCAT_MINUS = 246 };

// The category is that of a set operation (UNION, INTERSECT, MINUS).
bool IsSetOperation(const AnyParserValue& value);
// A query and its trailing clauses as one query: a set operation is wrapped
// with them in a new query node; without clauses a query (also inside any
// number of parentheses) stays as it is and anything else is wrapped; a
// query takes the clauses as its last child; anything else is wrapped.
void FinishQuery(Chunk* chunk, AnyParserValue& result, AnyParserValue& query, AnyParserValue& tail);
// The isolation level as written is 0, 1, 2 or 3 (text compare: "01" is not).
bool IsolationInRange(const AnyParserValue& level);
// "The isolation value " + the level's text + " is out of range!" (data, never a format).
GLRString IsolationText(const AnyParserValue& level);
// The literal's text begins with a single quote.
bool SingleQuoted(const AnyParserValue& literal);

}  // namespace syb_dml
}  // namespace ZK7NS

#define SYB_SET_OPERATION(v) ::ZK7NS::syb_dml::IsSetOperation(v)
#define SYB_FINISH_QUERY(result, query, tail) \
  ::ZK7NS::syb_dml::FinishQuery(this->GetCurrentChunk(), (result), (query), (tail))
#define SYB_ISOLATION_IN_RANGE(v) ::ZK7NS::syb_dml::IsolationInRange(v)
#define SYB_ISOLATION_TEXT(v) ::ZK7NS::syb_dml::IsolationText(v)
#define SYB_SINGLE_QUOTED(v) ::ZK7NS::syb_dml::SingleQuoted(v)
#define SYB_COMPUTE_TEXT "Only AVG,COUNT,MAX,MIN,STDEV,STDEVP,VAR,VARP or SUM are allowed with COMPUTE"
#define SYB_STATISTICS_INDEX_TEXT \
  "Index name is not allowed in UPDATE STATISTICS statement when a data partition name is specified"
// Both notes of UPDATE PARTITION STATISTICS, on its statement node.
#define SYB_PARTITION_STATISTICS_NOTES(v)                                                        \
  do {                                                                                           \
    SUPPORTED((v), "12.5.1", "UPDATE  PARTITION  STATISTICS");                                   \
    DEPRECATED((v), "15.0.0", "Use: UPDATE TABLE STATISTICS", "UPDATE  PARTITION  STATISTICS"); \
  } while (0)
// NEW type >> member: the call takes >> and the member and becomes a
// function-call expression under a type-constructor expression over NEW.
#define SYB_NEW_MEMBER(target, new_kw, call, op, member) \
  do {                                                   \
    APPEND((call), (op), (member));                      \
    WRAP((call), RPN_Expr);                              \
    EXPR_CAT((call), 201);                               \
    BUILD((target), RPN_Expr, (new_kw), (call));         \
    EXPR_CAT((target), 188);                             \
  } while (0)

#endif
