// Building blocks of the DB2 LUW grammar rules for SQL PL: the assignment
// statement, SIGNAL, RESIGNAL and GET DIAGNOSTICS, the control statements
// and compound statements of routine bodies.
#ifndef ZK7_DIALECTS_DB2_UDB_ROUTINE_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_ROUTINE_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_routine {

// Category codes of the assignment rules.
enum : unsigned int { PARALLEL = 35, DEFAULT_VALUE = 218, SET_LIST_COUNT_EVENT = 109 };

// An ordinary expression used as an assigned value that spells DEFAULT,
// TRUE or FALSE (the keyword value is the right reading): `message` becomes
// "Not expecting " and the word in capitals. The alternate text, when the
// value has one, is compared in its quoted form.
bool ReservedWordValue(const AnyParserValue& value, GLRString& message);

}  // namespace udb_routine
}  // namespace ZK7NS

#define UDB_PARALLEL ::ZK7NS::udb_routine::PARALLEL
#define UDB_DEFAULT_VALUE ::ZK7NS::udb_routine::DEFAULT_VALUE
// The reserved-word test of an expression value: runs on every thread, so
// that while threads explore the expression reading of DEFAULT, TRUE or
// FALSE dies beside the keyword reading; alone it gets the error.
#define UDB_RESERVED_VALUE_CHECK(v)                                                    \
  do {                                                                                 \
    ::ZK7NS::GLRString udb_msg_;                                                       \
    if (::ZK7NS::udb_routine::ReservedWordValue((v), udb_msg_)) MESSAGE((v), SEV_ERROR, udb_msg_); \
  } while (0)
// The deferred check that compares the item counts of a multiple assignment.
#define UDB_SET_COUNT_CHECK(v) CHECK_EVENT((v), ::ZK7NS::udb_routine::SET_LIST_COUNT_EVENT)

#endif
