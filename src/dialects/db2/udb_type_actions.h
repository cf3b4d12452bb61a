// Building blocks of the DB2 LUW rules of event monitors, user-defined type
// definitions, CREATE TRANSFORM and global temporary tables: the data-type
// category codes of type definitions, the once-only option records of
// CREATE EVENT MONITOR and its composed version notes, the MODE DB2SQL
// presence check of structured types, and the SYSIBM check of the schema
// that qualifies a built-in function form.
#ifndef ZK7_DIALECTS_DB2_UDB_TYPE_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_TYPE_ACTIONS_H

#include "dialects/db2/udb_expr_actions.h"
#include "dialects/db2/udb_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_type {

// Data-type category codes of type definitions.
enum : unsigned int {
  DT_SUBTYPE = 35, DT_ASSOCIATIVE_ARRAY = 44, DT_ROW = 46, DT_OBJECT = 49, DT_ARRAY = 51, DT_CURSOR_VARIABLE = 53
};

// The duplicate id of MODE DB2SQL, which a structured type's options must hold.
constexpr unsigned int MODE_DB2SQL_ID = 1040;

// The description of an event monitor form named by its event type:
// "CREATE EVENT MONITOR FOR " and the type's words in capitals, single
// blanks between them.
GLRString EventMonitorFormText(const AnyParserValue& type);

}  // namespace udb_type
}  // namespace ZK7NS

#define UDB_MODE_DB2SQL_ID ::ZK7NS::udb_type::MODE_DB2SQL_ID
#define UDB_DT_SUBTYPE ::ZK7NS::udb_type::DT_SUBTYPE
#define UDB_DT_ASSOCIATIVE_ARRAY ::ZK7NS::udb_type::DT_ASSOCIATIVE_ARRAY
#define UDB_DT_ROW ::ZK7NS::udb_type::DT_ROW
#define UDB_DT_OBJECT ::ZK7NS::udb_type::DT_OBJECT
#define UDB_DT_ARRAY ::ZK7NS::udb_type::DT_ARRAY
#define UDB_DT_CURSOR_VARIABLE ::ZK7NS::udb_type::DT_CURSOR_VARIABLE

// An event-monitor clause given at most once: a temporary node over its
// symbols registering duplicate id `id` in the statement's domain.
#define UDB_EVM_ONCE(target, id, ...)                    \
  do {                                                   \
    BUILD((target), TMP_LIST, __VA_ARGS__);              \
    USEQ((target), (id), RPN_CreateEventMonitor);        \
  } while (0)
// The description of a form named by its event type.
#define UDB_EVM_FORM_TEXT(type) ::ZK7NS::udb_type::EventMonitorFormText(type)
// A structured type option given at most once.
#define UDB_TYPE_OPTION(target, id, ...)        \
  do {                                          \
    BUILD((target), TMP_LIST, __VA_ARGS__);     \
    USEQ((target), (id), RPN_CreateType);       \
  } while (0)
// The type options of a structured type must hold MODE DB2SQL: the
// "is missing" message of the document model on the list otherwise.
#define UDB_MODE_DB2SQL_CHECK(list) (list).CheckUSeqIsPresent(::ZK7NS::udb_type::MODE_DB2SQL_ID, "MODE DB2SQL", (list))

// The schema in front of a built-in function form (name . function ...) must
// be SYSIBM (case ignored): otherwise the "Expecting: " message at it, or the
// thread dies while others explore. Runs on every thread.
#define UDB_SYSIBM_QUALIFIER_CHECK(schema) UDB_NAME_CHECK((schema), "sysibm", EXPECTING_TEXT("SYSIBM"))

#endif
