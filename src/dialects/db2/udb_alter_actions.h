// Helpers of the DB2 LUW ALTER TABLE rules: the constraint categories of
// dropped and altered constraints, and the two checks that decide between
// readings while the parser explores (a constraint named RESTRICT or
// CASCADE, a column definition that is the SECURITY POLICY clause).
#ifndef ZK7_DIALECTS_DB2_UDB_ALTER_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_ALTER_ACTIONS_H

#include "dialects/db2/udb_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_alter {

// Constraint category of a constraint named by DROP CONSTRAINT, whose kind
// the statement does not tell.
constexpr unsigned int CONSTRAINT_UNKNOWN = 34;

// DROP CHECK / DROP UNIQUE name: RESTRICT and CASCADE are no constraint
// names (the words then end a column drop). 0 to go on (the message is made
// when messages are on), -93 to drop the reading while others explore.
// Runs on every thread.
int DroppedConstraintNameCheck(UdbParser& p, const AnyParserValue& name);

// A column definition named SECURITY of the type POLICY is the ADD
// SECURITY POLICY clause: refused like DroppedConstraintNameCheck.
int ColumnDefinitionCheck(UdbParser& p, const AnyParserValue& name, const AnyParserValue& type);

}  // namespace udb_alter
}  // namespace ZK7NS

#define UDB_CONSTRAINT_UNKNOWN ::ZK7NS::udb_alter::CONSTRAINT_UNKNOWN
#define UDB_ALTER_CONSTRAINT_NAME_CHECK(name)                                       \
  do {                                                                              \
    int udb_rc_ = ::ZK7NS::udb_alter::DroppedConstraintNameCheck(*this, (name));    \
    if (udb_rc_ != 0) return udb_rc_;                                               \
  } while (0)
#define UDB_ALTER_COLUMN_CHECK(name, type)                                          \
  do {                                                                              \
    int udb_rc_ = ::ZK7NS::udb_alter::ColumnDefinitionCheck(*this, (name), (type)); \
    if (udb_rc_ != 0) return udb_rc_;                                               \
  } while (0)
// A column definition typed by the keyword WITH whose options start with
// DEFAULT reads the same words as the untyped column with WITH DEFAULT:
// that reading stays, this one goes.
#define UDB_ALTER_WITH_TYPE_CHECK(options) \
  do {                                     \
    if (UPPER_IS((options), "DEFAULT")) DIE_IF_OTHERS; \
  } while (0)

#endif
