// Building blocks of the Sybase rules for names, data types, expressions,
// function calls, CREATE INDEX, CREATE SCHEMA and CREATE TABLE: the category
// codes these rules attach (the expression codes are T-SQL's, plus the two
// only Sybase uses), the identifier recovery of the error alternative and the
// aggregate-name check. The checks answer 0 to go on, or the engine code the
// grammar returns at once (-93 drops a reading while others live, -94 ends
// the parse at the code-completion stop word).
#ifndef ZK7_DIALECTS_TSQL_SYBASE_EXPR_ACTIONS_H
#define ZK7_DIALECTS_TSQL_SYBASE_EXPR_ACTIONS_H

#include "dialects/tsql/tsql_expr_actions.h"
#include "parser/anyparser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace sybase_expr {

// Expression category codes shared with T-SQL, and the Sybase-only ones:
// || is string_concat, and *= and =* are both outer_join.
using namespace tsql_expr;
enum : unsigned int { STRING_CONCAT = 167, OUTER_JOIN = 185 };
// Constraint category codes (categories of kind 2).
enum : unsigned int { NULL_CONSTRAINT = 35, FOREIGN_KEY = 39, CHECK_CONSTRAINT = 40 };

// The error alternative of `identifier`, before the guard: a token whose text
// does not begin with an ASCII letter and is not "*" is reported as an
// invalid identifier (report-or-drop); the stop word asks for the expected
// tokens and ends the parse (-94); otherwise the look-ahead is dropped, so
// that the offending token stands as the name.
int IdentifierRecovery(AnyParser& p, AnyParserValue& offending);
// ALL or DISTINCT belongs to AVG, COUNT, COUNT_BIG, MAX, MIN and SUM only
// (the name as written, without regard to case).
int AggregateNameCheck(AnyParser& p, const AnyParserValue& name);

}  // namespace sybase_expr
}  // namespace ZK7NS

#define SYB_ID_RECOVERY(v) TSQL_CHECK(::ZK7NS::sybase_expr::IdentifierRecovery(*this, (v)))
#define SYB_AGGREGATE_CHECK(name) TSQL_CHECK(::ZK7NS::sybase_expr::AggregateNameCheck(*this, (name)))
// Expression categories by their codes in sybase_expr.
#define SYB_CAT(v, code) EXPR_CAT((v), ::ZK7NS::sybase_expr::code)
#define SYB_CAT2(v, code, bits) EXPR_CAT((v), ::ZK7NS::sybase_expr::code | ::ZK7NS::sybase_expr::bits)
// Node K over the values into target, then its expression category.
#define SYB_NODE_CAT(target, kind, code, ...) \
  do {                                        \
    BUILD((target), (kind), __VA_ARGS__);     \
    SYB_CAT((target), code);                  \
  } while (0)
// A one-keyword type name: the keyword reads as an identifier, in an RPN_QName.
#define SYB_TYPE_WORD(target, word)        \
  do {                                     \
    RENAME((word), RPT_Identifier_);       \
    BUILD((target), RPN_QName, (word));    \
  } while (0)
// UNSIGNED and an integer type: the mark on the UNSIGNED keyword, both
// words as keyword identifiers in one RPN_Identifier, in an RPN_QName.
#define SYB_UNSIGNED_TYPE(target, unsigned_word, type_word)         \
  do {                                                              \
    SUPPORTED((unsigned_word), "15.0.0", "UNSIGNED datatype");      \
    TSQL_JOIN((unsigned_word), (unsigned_word), (type_word));       \
    BUILD((target), RPN_QName, (unsigned_word));                    \
  } while (0)
// A parameter marker already gathered in its holder node (RPN_BindVariable
// or RPN_HostVariable): the holder in an RPN_QName, in an RPN_Expr bind_var.
#define SYB_MARKER(target, holder)                              \
  do {                                                          \
    WRAP((holder), RPN_QName);                                  \
    SYB_NODE_CAT((target), RPN_Expr, BIND_VAR, (holder));       \
  } while (0)
// COMPUTE or AS and the expression of a computed column, into the keyword's
// value: RPN_ComputeClauseList over RPN_ComputeClause.
#define SYB_COMPUTE_CLAUSE(keyword, expr)                       \
  do {                                                          \
    BUILD((keyword), RPN_ComputeClause, (keyword), (expr));     \
    WRAP((keyword), RPN_ComputeClauseList);                     \
  } while (0)

#endif
