// Building blocks of the DB2 LUW CREATE TABLE rules: the constraint,
// referential-action and expression category codes of column and table
// definitions, the duplicate-clause domain of identity attributes, the
// integer values of identity attributes and the check of a default's call
// with empty parentheses.
#ifndef ZK7_DIALECTS_DB2_UDB_TABLE_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_TABLE_ACTIONS_H

#include "dialects/db2/udb_parser.h"
#include "dialects/db2/udb_query_actions.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_table {

// Constraint category codes.
enum : unsigned int {
  CONSTRAINT_NULL = 35, CONSTRAINT_UNIQUE = 36, CONSTRAINT_PRIMARY_KEY = 37, CONSTRAINT_FOREIGN_KEY = 39,
  CONSTRAINT_CHECK = 40
};
// Referential-action category codes.
enum : unsigned int { REFACTION_RESTRICT = 34, REFACTION_CASCADE = 35, REFACTION_SET_NULL = 36, REFACTION_NO_ACTION = 37 };
// Expression category codes of this family.
enum : unsigned int { FUNCTIONAL_DEPENDENCY = 125, CURSOR_CONSTRUCTOR = 249 };
// Temporary duplicate-clause domain of identity attributes, moved to the
// RPN_Sequence node of their identity clause.
constexpr unsigned int IDENTITY_DOMAIN = 289013;

// A default's call with empty parentheses: the name must be EMPTY_CLOB,
// EMPTY_BLOB or EMPTY_DBLOB (case ignored). 0 to go on (the message is
// made when messages are on), -93 to drop the thread while others explore.
// Runs on every thread.
int EmptyLobCheck(UdbParser& p, const AnyParserValue& name);

}  // namespace udb_table
}  // namespace ZK7NS

#define UDB_CONSTRAINT_NULL ::ZK7NS::udb_table::CONSTRAINT_NULL
#define UDB_CONSTRAINT_UNIQUE ::ZK7NS::udb_table::CONSTRAINT_UNIQUE
#define UDB_CONSTRAINT_PRIMARY_KEY ::ZK7NS::udb_table::CONSTRAINT_PRIMARY_KEY
#define UDB_CONSTRAINT_FOREIGN_KEY ::ZK7NS::udb_table::CONSTRAINT_FOREIGN_KEY
#define UDB_CONSTRAINT_CHECK ::ZK7NS::udb_table::CONSTRAINT_CHECK
#define UDB_REFACTION_RESTRICT ::ZK7NS::udb_table::REFACTION_RESTRICT
#define UDB_REFACTION_CASCADE ::ZK7NS::udb_table::REFACTION_CASCADE
#define UDB_REFACTION_SET_NULL ::ZK7NS::udb_table::REFACTION_SET_NULL
#define UDB_REFACTION_NO_ACTION ::ZK7NS::udb_table::REFACTION_NO_ACTION
#define UDB_FUNCTIONAL_DEPENDENCY ::ZK7NS::udb_table::FUNCTIONAL_DEPENDENCY
#define UDB_CURSOR_CONSTRUCTOR ::ZK7NS::udb_table::CURSOR_CONSTRUCTOR
#define UDB_IDENTITY_DOMAIN ::ZK7NS::udb_table::IDENTITY_DOMAIN

// An integer literal becomes RPN_Expr over it: num_literal, nonboolean.
#define UDB_TABLE_NUMBER(v)                           \
  do {                                                \
    WRAP((v), RPN_Expr);                              \
    EXPR_CAT((v), UDB_NUM_LITERAL | UDB_NONBOOLEAN);  \
  } while (0)
#define UDB_EMPTY_LOB_CHECK(name)                                       \
  do {                                                                  \
    int udb_rc_ = ::ZK7NS::udb_table::EmptyLobCheck(*this, (name));     \
    if (udb_rc_ != 0) return udb_rc_;                                   \
  } while (0)

#endif
