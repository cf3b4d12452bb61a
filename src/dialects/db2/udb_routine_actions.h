// Building blocks of the DB2 LUW grammar rules for SQL PL and routines: the
// assignment statement, SIGNAL, RESIGNAL and GET DIAGNOSTICS, the control
// statements and compound statements of routine bodies, the routine
// definitions, triggers and their alterations.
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

// Data-type categories of RETURNS TABLE and RETURNS ROW.
enum : unsigned int { TABLE_TYPE = 45, ROW_TYPE = 46 };
// Check event of a trigger written without FOR EACH.
enum : int { TRIGGER_FOR_EACH_EVENT = 46 };

// The body (an RPN_StmtList over an optional label and the RPN_Stmt of a
// compound statement) is BEGIN ATOMIC ... END, not BEGIN [NOT ATOMIC].
bool AtomicBody(const AnyParserValue& body);
// The trigger timing, as its words lowered and joined, equals `text`
// (whole) or starts with it (prefix).
bool TimingIs(const AnyParserValue& timing, const char* text, bool prefix);

// The class of a nickname column's type, for its version note: graphic,
// large object, date or time, user-defined; none for the other types.
enum NicknameTypeClass { TYPE_OTHER, TYPE_GRAPHIC, TYPE_LOB, TYPE_DATETIME, TYPE_DISTINCT };
NicknameTypeClass ClassOfNicknameType(const AnyParserValue& type);

}  // namespace udb_routine
}  // namespace ZK7NS

#define UDB_PARALLEL ::ZK7NS::udb_routine::PARALLEL
#define UDB_DEFAULT_VALUE ::ZK7NS::udb_routine::DEFAULT_VALUE
#define UDB_TABLE_TYPE_CAT ::ZK7NS::udb_routine::TABLE_TYPE
#define UDB_ROW_TYPE_CAT ::ZK7NS::udb_routine::ROW_TYPE
#define UDB_ATOMIC_BODY(v) ::ZK7NS::udb_routine::AtomicBody(v)
#define UDB_TIMING_IS(v, text) ::ZK7NS::udb_routine::TimingIs((v), (text), false)
#define UDB_TIMING_STARTS(v, text) ::ZK7NS::udb_routine::TimingIs((v), (text), true)
#define UDB_TRIGGER_CHECK(v) CHECK_EVENT((v), ::ZK7NS::udb_routine::TRIGGER_FOR_EACH_EVENT)
#define UDB_NICKNAME_TYPE_NOTE(v)                                                                   \
  do {                                                                                              \
    switch (::ZK7NS::udb_routine::ClassOfNicknameType(v)) {                                       \
      case ::ZK7NS::udb_routine::TYPE_GRAPHIC: SUPPORTED((v), "8.2.0", "GRAPHIC datatype"); break; \
      case ::ZK7NS::udb_routine::TYPE_LOB: SUPPORTED((v), "8.1.2", "LOB datatype"); break;         \
      case ::ZK7NS::udb_routine::TYPE_DATETIME:                                                    \
        SUPPORTED((v), "8.1.0", "DATE, TIME or TIMESTAMP datatype");                               \
        break;                                                                                      \
      case ::ZK7NS::udb_routine::TYPE_DISTINCT: SUPPORTED((v), "8.2.0", "Distinct type"); break;   \
      default: break;                                                                               \
    }                                                                                               \
  } while (0)
// [NOT] NULL CALL: the old spelling of the null-input clauses.
#define UDB_NULL_CALL_NOTE(v)                                                    \
  DEPRECATED((v), "", "Use: CALLED ON NULL INPUT or RETURNS NULL ON NULL INPUT", \
             "Compatibility with previous versions of DB2:  [NOT] NULL CALL")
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
