// Numbers of the named routines, per-child routines and predicates that the
// option, storage, security, server and SQL*Plus rows
// (pit_rules_options_data.cpp) call and pit_routines_options.cpp defines.
#ifndef ZK7_PARSEINFO_PIT_ROUTINES_OPTIONS_H
#define ZK7_PARSEINFO_PIT_ROUTINES_OPTIONS_H

#include <cstdint>

namespace ZK7NS {

// Routines run by OP_ROUTINE_OPTIONS; the step's second argument is the
// routine's parameter where the comment names one.
enum PitRoutineOptionsId : unsigned int {
  O_NONE,
  O_CLOSE_MARKED,           // close the element a routine of the node opened (if any)
  O_FIRST_KIND_VALUE,       // PIA_value = text of the first child of kind b
  O_FIRST_KIND_VALUE_FROM_2,  // the same, searched from the second child on
  O_FILLFACTOR,             // PIA_fillfactor = first integer literal after the first child
  O_CHANGE_TRACKING,        // CHANGE_TRACKING mode
  O_POPULATION,             // POPULATION value, action and mode
  O_CHUNK_COMMENT,          // the chunk comment of the first child
  O_INHERITANCE,            // FINAL / INSTANTIABLE / OVERRIDING of the items
  O_ASSIGN_LIST,            // execution (and mode) of an assignment list
  O_EXTERNAL_LANGUAGE,      // external language value
  O_INDEX_OPTION,           // the attribute of one index option
  O_USER_ITEM,              // user item value
  O_ROW_MOVEMENT_OLD,       // row movement below version 32 outside Oracle
  O_CALLING_CONVENTION,     // calling convention value
  O_INCLUDING_CONTENTS,     // INCLUDING CONTENTS value and datafiles
  O_PARALLEL_ITEM,          // DEGREE / INSTANCES element, or transparent
  O_TABLE_ORGANIZATION,     // HEAP / INDEX / EXTERNAL organization, or transparent
  O_COLUMN_SUBSTITUTION,    // column substitution attributes
  O_PARTITION_VALUES,       // partition values type and position
  O_STATISTICS_OPTION,      // statistics option attributes
  O_ON_COMMIT,              // ON COMMIT action
  O_HONOR_BROKER_PRIORITY,  // PIA_honor_broker_priority = ON value of the node
  O_KEYWORD_NAME,           // replace attribute b = keyword name of the node
  O_KEYWORD_NAME_NOT_EMPTY, // the same, only when the name is not empty
  O_GRANTEE,                // grantee type
  O_PARALLEL_PARTITIONING,  // mode = first ANY, HASH or RANGE child
  O_TRACK_COLUMNS,          // TRACK_COLUMNS_UPDATED value
  O_CONDITION_VALUE,        // the inner element of a condition value and its walk
  O_CURSOR_SCROLL,          // scroll sensitivity value
  O_REFRESH_METHOD,         // the element of a refresh method
  O_ROLLBACK_SEGMENT,       // the element of a rollback segment
  O_HTTP_PORT,              // port element, or unimplemented
  O_LISTENER_IP,            // listener address value
  O_GRID_LEVEL,             // grid density level
  O_ANCHOR,                 // anchored data type element and category
  O_SERVER_TYPE,            // server type value and tokens, or children
  O_SQLPLUS,                // the SQL*Plus command's name
  O_STATEMENT_TEXT,         // the chunk's text after the command
  O_PRINTSPEC_NAME,         // TEXT or DATA
  O_SQLPLUS_NAME,           // SQL*Plus name value
  O_TRIMMED_NAME,           // SQL*Plus name after DESCRIBE
  O_DEPRECATED,             // deprecation mark by option set b
  O_XQUERY_NAME,            // "XQUERY_" + token name of the first child
  O_OBJECT_TYPE,            // token names of all children but the last
  O_UNDELIMITED_TOKEN_NAME, // undelimited value = token name of the first child
  O_UNDELIMITED_FREE_TEXT,  // undelimited value = unquoted free text of the first child
  O_SOURCE_TEXT_VALUE,      // value = unquoted source text of the last child
  O_ERROR_OPTION,           // CONTINUE / EXIT element, or transparent
  O_COUNT
};

// Per-child routines of this table carry this bit in the frame's `each`.
constexpr uint32_t PIT_EACH_OPTIONS = 0x4000u;

enum PitEachOptionsId : unsigned int {
  EO_NONE,
  EO_TEXT_LITERALS,       // string literal children as text literals
  EO_NUMERIC_LITERALS,    // integer literal children as numeric literals
  EO_TEXT_ELEMENTS,       // string literal children inside TEXT
  EO_COLUMN_WRAPPED,      // the column name (second child) inside COLUMN_LIST and COLUMN up to version 32
  EO_LOB_COLUMNS,         // the column names from the third child inside COLUMN_LIST up to version 32
  EO_INDEX_OPTIONS_OLD,   // index options of a list below version 32
  EO_PARTNER,             // mirroring partner modes and literals
  EO_WITNESS,             // mirroring witness modes and literals
  EO_TERMINATION,         // termination values and literals
  EO_STATEMENT_AS_TYPE,   // STATEMENT keyword as a type name
  EO_DATATYPE_ELSE_TOKENS,  // data types walked, other children as tokens
  EO_BREAK_EVENT,         // report elements named, identifiers as tokens
  EO_REPORT_CHILDREN,     // report elements named (tokens kept), identifiers as tokens
  EO_COUNT
};

// Row predicates of this table are numbered from PO_FIRST on.
enum PitPredicateOptionsId : unsigned int {
  PO_FIRST = 200,
  PO_CURSOR_PARAM_LIST = PO_FIRST,  // grandparent is a CURSOR expression
  PO_PARENT_REBUILD_INDEX,   // parent is RPN_RebuildIndexClause
  PO_PARENT_NOT_CONSTRAINT,  // parent is not RPN_Constraint
  PO_LAST_IS_ALL,            // last child is keyword ALL
  PO_UNDER_STATEMENT_ROOT,   // nearest of Stmt / CreateTable / XmlTypeColumnProperties is Stmt
  PO_PARENT_DROP_FORCE,      // parent is a DROP whose FORCE the parent writes
  PO_PARENT_ALTER_TABLE,     // parent is RPN_AlterTable
  PO_PARENT_DROP_TYPE,       // parent is RPN_DropType
  PO_PARENT_FUNCTION,        // parent is RPN_FunctionSpec or RPN_FunctionBody
  PO_GRANDPARENT_NOT_CONSTRAINT,  // the parent's parent is not RPN_Constraint
  PO_PARENT_CURSOR_CONSTRUCTOR,   // parent is an expression of category 249
  PO_PARENT_QUANTITY,        // parent is an interval or by-quantity partitioning
  PO_PARENT_SEQUENCE,        // parent is RPN_Sequence
  PO_COUNT
};

}  // namespace ZK7NS

#endif
