// Building blocks of the DB2 PL/SQL grammar rules: entering and leaving
// PL/SQL code (the language stack entry and the labels-off flag), the
// category codes of the PL/SQL type definitions, the deferred checks the
// declarations and references register, and the two GLR decisions on
// names (a call named CONTINUE, an array named ARRAY).
#ifndef ZK7_DIALECTS_DB2_UDB_PLSQL_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_PLSQL_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_plsql {

// The language-stack entry of PL/SQL code (it carries the PL/SQL bit the
// lexer tests, so that ".." is read as the range operator).
constexpr int ENTRY = 0x140000;

// Data-type categories of the type definitions and declarations.
enum : unsigned int {
  RECORD = 34, WEAK_REF_CURSOR = 37, STRONG_REF_CURSOR = 38, VARRAY = 41, INDEX_BY_TABLE = 43,
  ASSOCIATIVE_ARRAY = 44, EXCEPTION_TYPE = 50
};
// The constraint category of NOT NULL.
constexpr unsigned int CONSTRAINT_NULL = 35;

// Deferred checks: a string initial value against the declared length, an
// END label against the routine or package name, a collection index.
enum : int { STRING_INIT_EVENT = 16, END_LABEL_EVENT = 17, TABLE_INDEX_EVENT = 44 };

// Duplicate-clause ids of the procedure options and their temporary domain.
enum : unsigned int { OPTION_DETERMINISTIC = 1001, OPTION_AUTHID = 1003, OPTION_DOMAIN = 289020 };

// Appends `clause` to the statement node under the RPN_Stmt of `stmt`
// (the RETURNING clause of INSERT, UPDATE and DELETE).
void AppendToStatement(AnyParserValue& stmt, AnyParserValue& clause);

}  // namespace udb_plsql
}  // namespace ZK7NS

// Entering PL/SQL code: the entry is pushed (the stack counts, without
// storing, what goes beyond its size) and labels stay off for the parse.
#define UDB_PLSQL_ENTER(label)                        \
  do {                                                \
    PUSH_LANG(::ZK7NS::udb_plsql::ENTRY, (label));    \
    this->SetLabelsOff();                             \
  } while (0)
#define UDB_PLSQL_LEAVE(label) POP_LANG(label)

#define UDB_PLSQL_RECORD ::ZK7NS::udb_plsql::RECORD
#define UDB_PLSQL_WEAK_REF_CURSOR ::ZK7NS::udb_plsql::WEAK_REF_CURSOR
#define UDB_PLSQL_STRONG_REF_CURSOR ::ZK7NS::udb_plsql::STRONG_REF_CURSOR
#define UDB_PLSQL_VARRAY ::ZK7NS::udb_plsql::VARRAY
#define UDB_PLSQL_INDEX_BY_TABLE ::ZK7NS::udb_plsql::INDEX_BY_TABLE
#define UDB_PLSQL_ASSOCIATIVE_ARRAY ::ZK7NS::udb_plsql::ASSOCIATIVE_ARRAY
#define UDB_PLSQL_EXCEPTION_TYPE ::ZK7NS::udb_plsql::EXCEPTION_TYPE

// NOT NULL: the null constraint with the negation flag.
#define UDB_PLSQL_NOT_NULL(target, not_kw, null_kw)                        \
  do {                                                                     \
    BUILD((target), RPN_Constraint, (not_kw), (null_kw));                  \
    CONSTRAINT_CAT((target), ::ZK7NS::udb_plsql::CONSTRAINT_NULL);         \
    CONSTRAINT_CAT((target), NOT_BIT);                                     \
  } while (0)

#define UDB_PLSQL_APPEND_TO_STATEMENT(stmt, clause) ::ZK7NS::udb_plsql::AppendToStatement((stmt), (clause))

#define UDB_PLSQL_STRING_INIT_CHECK(v) CHECK_EVENT((v), ::ZK7NS::udb_plsql::STRING_INIT_EVENT)
#define UDB_PLSQL_END_LABEL_CHECK(v)  \
  do {                                \
    if (!IS_EMPTY(v)) CHECK_EVENT((v), ::ZK7NS::udb_plsql::END_LABEL_EVENT); \
  } while (0)
#define UDB_PLSQL_INDEX_CHECK(v) CHECK_EVENT((v), ::ZK7NS::udb_plsql::TABLE_INDEX_EVENT)

// The procedure options: each registers its id in the temporary domain;
// the finished list takes the ids over into its own node kind.
#define UDB_PLSQL_OPTION(v, id) USEQ((v), (id), ::ZK7NS::udb_plsql::OPTION_DOMAIN)
#define UDB_PLSQL_OPTIONS_DONE(v) USEQ_DOMAIN((v), ::ZK7NS::udb_plsql::OPTION_DOMAIN)

// A procedure call named CONTINUE is the CONTINUE statement: the call
// reading dies while other threads live, and alone it gets the error.
#define UDB_PLSQL_CONTINUE_NAME_CHECK(name)                                        \
  do {                                                                             \
    if (UPPER_IS((name), "CONTINUE")) {                                            \
      if (!EXPLORING) MESSAGE((name), SEV_ERROR, "Name indicates a CONTINUE statement"); \
      else if (THREADS > 1) DIE;                                                   \
    }                                                                              \
  } while (0)
// An array element named ARRAY is the ARRAY constructor, not a reference.
#define UDB_PLSQL_ARRAY_NAME_CHECK(name)                                           \
  do {                                                                             \
    if (UPPER_IS((name), "ARRAY")) {                                               \
      if (!EXPLORING) MESSAGE((name), SEV_ERROR, "ARRAY is not expected here");    \
      else if (THREADS > 1) DIE;                                                   \
    }                                                                              \
  } while (0)

#endif
