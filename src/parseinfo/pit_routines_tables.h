// Numbers of the named routines and per-child routines that the table,
// column, constraint, routine, trigger and clause rows
// (pit_rules_tables_data.cpp) call and pit_routines_tables.cpp defines.
#ifndef ZK7_PARSEINFO_PIT_ROUTINES_TABLES_H
#define ZK7_PARSEINFO_PIT_ROUTINES_TABLES_H

#include <cstdint>

namespace ZK7NS {

enum PitRoutineTablesId : unsigned int {
  R_TB_NONE,
  R_TB_ALTER_INDEX_ALL,        // T-SQL ALTER INDEX ALL
  R_TB_SAVEPOINT_NAME,         // BEGIN TRANSACTION name
  R_TB_COMMENT_ON_TYPE,        // COMMENT ON: the object type
  R_TB_COMMIT_COMMENT,         // COMMIT COMMENT 'text'
  R_TB_MYSQL_CREATE_EVENT,     // MySQL CREATE EVENT as tokens
  R_TB_MYSQL_CREATE_LOGFILE,   // MySQL CREATE LOGFILE GROUP as tokens
  R_TB_MYSQL_CREATE_TABLESPACE,  // MySQL CREATE TABLESPACE as tokens
  R_TB_CREATE_INDEX_OLD,       // T-SQL XML and PRIMARY indexes below version 32
  R_TB_CREATE_INDEX_KEYWORDS,  // index type and options
  R_TB_CREATE_JAVA,            // CREATE JAVA options
  R_TB_MATERIALIZED_VIEW_TYPE, // object or relational
  R_TB_CREATE_TABLE,           // table type and temporary options
  R_TB_CREATE_VIEW,            // view force, federated and type
  R_TB_DECL_SET,               // declaration sets by the implementation table
  R_TB_DELETE_FLAGS,           // MySQL DELETE flags
  R_TB_INSERT_FLAGS,           // MySQL INSERT flags
  R_TB_INSERT_MODE,            // multi-table INSERT FIRST / ALL
  R_TB_PRESERVE_TABLE,         // DROP MATERIALIZED VIEW ... PRESERVE TABLE
  R_TB_SYNONYM_FORCE,          // DROP SYNONYM ... FORCE
  R_TB_DROP_TABLE,             // DROP TABLE options
  R_TB_DROP_TYPE,              // DROP TYPE options
  R_TB_EXTERNAL_NAME,          // EXTERNAL NAME
  R_TB_ALIAS_LITERALS,         // aliases: string literals as text literals
  R_TB_MODIFY_CONSTRAINT,      // ALTER / MODIFY CONSTRAINT
  R_TB_WINDOW_START,           // window start bound
  R_TB_WINDOW_END,             // window end bound
  R_TB_ASSIGN_STMT_REST,       // T-SQL: the children after SET
  R_TB_ASSIGN_STMT_LIST,       // DB2 parallel assignment list
  R_TB_ASSIGN_SET,             // T-SQL version 30: the SET keyword inside the assignment
  R_TB_ASSIGN_OPERATOR,        // compound assignment operator
  R_TB_AUTHID,                 // AUTHID and EXECUTE AS
  R_TB_COLUMN,                 // column sort order and logging
  R_TB_COLUMN_SPEC,            // column and attribute specifications
  R_TB_COMPRESSION,            // compression clauses
  R_TB_NOCYCLE,                // CONNECT BY NOCYCLE
  R_TB_CONSTRAINT,             // constraints
  R_TB_CUBE_ROLLUP,            // CUBE and ROLLUP
  R_TB_CURSOR_SPEC,            // cursor specifications
  R_TB_DATA_TYPE,              // data types
  R_TB_NUMERIC_VALUE,          // numeric literal of the first token
  R_TB_VERSION_VALUE,          // version literal of the first token
  R_TB_DEFAULT,                // defaults
  R_TB_NAMED_SECOND,           // the second child as a NAME
  R_TB_LITERALS_TO_END,        // string literals as text literals to the end of the node
  R_TB_FUNCTION_BODY,          // function bodies
  R_TB_KIND_FUNCTION,          // routine kind of function specifications
  R_TB_KIND_METHOD,            // routine kind of method bodies
  R_TB_KIND_STATIC,            // routine kind STATIC
  R_TB_GOTO,                   // GOTO statements
  R_TB_JAVA_SOURCE,            // Java sources
  R_TB_LABEL,                  // labels
  R_TB_LOOP_INDEX_TYPE,        // the type of a loop index
  R_TB_PACKAGE_SPEC,           // package specifications and bodies
  R_TB_PARAM,                  // parameters
  R_TB_PARAM_DECL,             // parameter declarations
  R_TB_RETURNS,                // RETURNS clauses
  R_TB_IDENTITY,               // identity columns
  R_TB_INDEX,                  // index keywords
  R_TB_INDEX_ITEM_ORDER,       // index item order
  R_TB_LOGGING,                // logging clauses
  R_TB_PARALLEL,               // parallel clauses
  R_TB_REFERENCES_ACTION,      // foreign-key actions
  R_TB_SEQUENCE,               // sequence options
  R_TB_SHRINK,                 // SHRINK SPACE options
  R_TB_SUPPLEMENTAL,           // supplemental logging columns
  R_TB_TABLE_REF,              // table references
  R_TB_DATA_CHANGE,            // data-change table references
  R_TB_TABLE_REF_PARTITION,    // partition or subpartition
  R_TB_TIME_ZONE,              // time zone attributes
  R_TB_TRIGGER_EVENT,          // trigger events
  R_TB_TRIGGER_ON,             // trigger ON
  R_TB_REFERENCING_ITEM,       // trigger referencing items
  R_TB_TRIGGER_TIMING,         // trigger timing
  R_TB_TYPE_SPEC,              // type specifications
  R_TB_USING_INDEX,            // T-SQL USING index options
  R_TB_WHERE,                  // WHERE and WHERE CURRENT OF
  R_TB_WITH_CHECK_OPTION,      // WITH CHECK OPTION
  R_TB_PARAM_LIST_EMPTY,       // empty parameter lists
  R_TB_PHYSICAL_ATTRIBUTE,     // physical attributes
  R_TB_STORAGE_ITEM,           // storage clause items
  R_TB_INCLUDE_COLUMNS,        // INCLUDE columns
  R_TB_CHARSET_INTRODUCER,     // character set introducers
  R_TB_BIND_VARIABLE,          // bind variables
  R_TB_HOST_VARIABLE,          // host variables
  R_TB_SAMPLE,                 // table samples
  R_TB_SELECT_LIST,            // select lists
  R_TB_SELECT_LIST_MODE,       // DISTINCT / ALL
  R_TB_BULK_INTO_MODE,         // BULK INTO EXISTING / NEW
  R_TB_LIMIT_ROWS,             // row limits
  R_TB_ISOLATION,              // isolation clauses
  R_TB_TRANSACTION_MODE,       // READ ONLY / READ WRITE
  R_TB_TRANSACTION_ISOLATION,  // transaction isolation levels
  R_TB_XML_SCHEMA_TEXTS,       // XML schema collection texts
  R_TB_PRINT_OLD,              // PRINT below version 32
  R_TB_CONSTRAINT_TSQL,        // T-SQL constraint attributes after the children
  R_TB_WITH_CHECK_RESTORE,     // WITH CHECK OPTION: back to the element before it
  R_TB_PARAM_LIST_SECOND,      // empty parameter list: the list, then the second child
  R_TB_SEQ_START,              // T-SQL IDENTITY seed as START
  R_TB_SEQ_INCREMENT,          // T-SQL IDENTITY increment as INCREMENT
  R_TB_SEQ_REST,               // the sequence's other children
  R_TB_SEQ_CLOSE,              // close the sequence's own element
  R_TB_FULLTEXT_TYPE,          // full-text index type
  R_TB_COUNT
};

// Per-child routines of this table carry this bit in the frame's `each`.
constexpr uint32_t PIT_EACH_TABLES = 0x2000u;

enum PitEachTablesId : unsigned int {
  E_TB_NONE,
  E_TB_ALIAS_LITERAL,      // a string literal as a text literal located as itself
  E_TB_LITERAL_TO_END,     // a string literal as a text literal to the end of the node
  E_TB_NAME_SECOND,        // the second child inside NAME
  E_TB_CONSTRAINT_INDEX,   // MySQL UNIQUE KEY: the keyword as an index
  E_TB_IDENTITY,           // IDENTITY (...) as a sequence
  E_TB_IDENTS_AS_TOKENS,   // identifiers as their token only
  E_TB_BIND_VARIABLE,      // the indicator of a bind variable
  E_TB_HOST_VARIABLE,      // the indicator and literals of a host variable
  E_TB_TEXT_LITERAL,       // a string literal inside TEXT
  E_TB_SEQUENCE_SKIP,      // children not yet walked by the sequence
  E_TB_EXPR_AS_TOKENS,     // expressions as their tokens
  E_TB_CLOSE_TWO,          // close two elements after the child
  E_TB_EXTERNAL_NAME_BODY, // a CLR aggregate's external name as an element around its children
  E_TB_COUNT
};

}  // namespace ZK7NS

#endif
