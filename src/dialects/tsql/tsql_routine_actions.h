// Building blocks of the T-SQL rules for EXECUTE, assignments, SET options,
// transactions and server commands, CREATE FUNCTION, PROCEDURE and TRIGGER,
// and the shared clauses of the data-manipulation statements (common table
// expressions, TOP, OUTPUT): the shapes those rules repeat and the checks
// that read token text (FIPS level, deadlock priority, the ON DATABASE
// decision of triggers, LOGON, the keyword used as a CTE name).
#ifndef ZK7_DIALECTS_TSQL_TSQL_ROUTINE_ACTIONS_H
#define ZK7_DIALECTS_TSQL_TSQL_ROUTINE_ACTIONS_H

#include "parser/anyparser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace tsql_rt {

// The value's text is one of the blank-separated `words`, compared without
// regard to ASCII case (a string literal's quotes are part of its text).
bool TextIsOneOf(const AnyParserValue& value, const char* words);
// SET FIPS_FLAGGER 'level': 0, or -93 while other readings explore.
int FipsLevelCheck(AnyParser& p, const AnyParserValue& level);
// SET DEADLOCK_PRIORITY 'word': 0, or -93 while other readings explore.
int DeadlockPriorityCheck(AnyParser& p, const AnyParserValue& word);
// The ON DATABASE decision of a DML trigger, run on every reading: 0 to go
// on, -93 to drop this (DML) reading while others are alive.
int TriggerDatabaseDecision(AnyParser& p, const AnyParserValue& target);
// The deprecation note of the keyword CHANGE_TRACKING_CONTEXT used as the
// name of the first common table expression, recorded on the list.
void CteKeywordNote(Chunk* chunk, AnyParserValue& list, const AnyParserValue& cte);
// The option list of SET option [, ...] ON | OFF holds the QUOTED_IDENTIFIER
// item itself (not merely a name that contains the word).
bool HasQuotedIdentifierItem(const AnyParserValue& options);

}  // namespace tsql_rt
}  // namespace ZK7NS

// v becomes RPN_Expr over v with an expression category.
#define RT_EXPR(v, code)      \
  do {                        \
    WRAP((v), RPN_Expr);      \
    EXPR_CAT((v), (code));    \
  } while (0)
// Arguments of a call join the procedure name's node as its last child.
#define RT_ADD_ARGS(name, args) APPEND((name), (args))
// lhs op rhs: RPN_Assign(RPN_Lhs(lhs), op, RPN_Rhs(rhs)) into target.
#define RT_ASSIGN(target, lhs, op, rhs)             \
  do {                                              \
    WRAP((lhs), RPN_Lhs);                           \
    WRAP((rhs), RPN_Rhs);                           \
    BUILD((target), RPN_Assign, (lhs), (op), (rhs)); \
  } while (0)
// @return = procedure: the procedure name is the right-hand expression.
#define RT_RETURN_ASSIGN(var, eq, name) \
  do {                                  \
    RT_EXPR((name), 203);               \
    RT_ASSIGN((var), (var), (eq), (name)); \
  } while (0)
#define RT_MATH_ASSIGN(v) SUPPORTED((v), "10.0.0", "Math and assign operator")
// SET and its form: the isolation level is its own node, SET in front.
#define RT_SET_STATEMENT(target, set, choice)          \
  do {                                                 \
    if (ID(choice) == RPN_SetTransaction) {            \
      ADD_BEFORE((choice), (set));                     \
      (target) = (choice);                             \
    } else {                                           \
      BUILD((target), RPN_Set, (set), (choice));       \
    }                                                  \
  } while (0)
// SET QUOTED_IDENTIFIER ON | OFF switches the chunk's flag at once.
#define RT_QUOTED_IDENTIFIER(options, on_off)                                      \
  do {                                                                             \
    if (::ZK7NS::tsql_rt::HasQuotedIdentifierItem(options))                        \
      this->SetDoubleQuotedIdentifier(HAS_VALUE_CI((on_off), "ON"));              \
  } while (0)
#define RT_FIPS_LEVEL_CHECK(level)                                          \
  do {                                                                      \
    int rt_rc_ = ::ZK7NS::tsql_rt::FipsLevelCheck(*this, (level));          \
    if (rt_rc_ != 0) return rt_rc_;                                         \
  } while (0)
#define RT_DEADLOCK_PRIORITY_CHECK(word)                                    \
  do {                                                                      \
    int rt_rc_ = ::ZK7NS::tsql_rt::DeadlockPriorityCheck(*this, (word));    \
    if (rt_rc_ != 0) return rt_rc_;                                         \
  } while (0)
#define RT_DEADLOCK_PRIORITY_NOTE(word)                                           \
  do {                                                                            \
    if (HAS_VALUE_CI((word), "'high'")) SUPPORTED((word), "9.0.0", "HIGH");      \
  } while (0)
// BEGIN body END of a function: RPN_StmtList(RPN_Stmt(RPN_Block(...))) into begin.
#define RT_BLOCK(begin, body, end)                  \
  do {                                              \
    BUILD((begin), RPN_Block, (begin), (body), (end)); \
    WRAP((begin), RPN_Stmt);                        \
    WRAP((begin), RPN_StmtList);                    \
  } while (0)
#define RT_SCALAR_BODY(begin, body, end) RT_BLOCK(begin, body, end)
#define RT_DATABASE_DECISION(target)                                             \
  do {                                                                           \
    int rt_rc_ = ::ZK7NS::tsql_rt::TriggerDatabaseDecision(*this, (target));     \
    if (rt_rc_ != 0) return rt_rc_;                                              \
  } while (0)
// A DDL trigger whose first event is LOGON: the note, and the error on DATABASE.
#define RT_LOGON_CHECK(events, scope)                                                       \
  do {                                                                                      \
    if (HAS_VALUE_CI((events), "LOGON")) {                                                  \
      SUPPORTED((events), "10.0.0", "LOGON");                                               \
      if (HAS_VALUE_CI((scope), "DATABASE"))                                                \
        MESSAGE((events), SEV_ERROR, "Not expecting LOGON for DATABASE triggers");         \
    }                                                                                       \
  } while (0)
#define RT_CTE_CLAUSE(target, with, list)                                        \
  do {                                                                           \
    BUILD((target), RPN_CommonTableClause, (with), (list));                      \
    SUPPORTED((target), "9.0.0", "WITH <common_table_expression> [,..n]");       \
  } while (0)
#define RT_CHANGE_TRACKING_CONTEXT(target, a, b, c, d, e)                          \
  do {                                                                             \
    BUILD((target), RPN_WithChangeTrackingContext, (a), (b), (c), (d), (e));      \
    (target).IsNotSqlAzure();                                                      \
    SUPPORTED((target), "10.0.0", "WITH CHANGE_TRACKING_CONTEXT");                 \
  } while (0)
#define RT_CTE_KEYWORD_NOTE(list, cte) ::ZK7NS::tsql_rt::CteKeywordNote(this->GetCurrentChunk(), (list), (cte))

#endif
