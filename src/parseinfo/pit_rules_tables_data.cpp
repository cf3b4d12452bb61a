// Handler rows of the table, index, column, constraint, data-type, routine,
// package, trigger, table-reference and transaction-clause node kinds, in
// the data form the interpreter reads (pit_rules.h): per kind its rows, the
// first whose language and version match deciding. Steps that read keywords
// or choose elements are named routines of pit_routines_tables.cpp.
#include "model/kind_names_enum.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_routines_tables.h"
#include "parseinfo/pit_rules.h"

namespace ZK7NS {

namespace {

// Upper version bound for a row with no upper limit. With all 32 bits set it is the largest
// uint32_t, so no version number can lie above it. Both bounds in the rows below are written as
// inclusive: a pair such as 0 to 29 and 30 to V_ANY meets without a gap or an overlap, and 30 to
// 30 picks out the single version 30. When a rule changes at a new version, end the older row at
// that version minus one and start the newer row at the version itself, as TransactionMode does
// with 98 and 99.
constexpr uint32_t V_ANY = 0xffffffffu;

// Defines one step program as a constant array and appends an OP_END step. A row stores the
// program without a length, so this last step is what marks its end; a program written without the
// macro needs its own. The steps arrive through __VA_ARGS__ because braces do not shield commas
// from the preprocessor, which splits each {a, b, c} into three arguments and then joins them
// again. Opens and closes need not balance within a list: kLoopIndexDecl has one OP_OPEN and two
// OP_CLOSE, kWithCheckOption a close and no open. Read the routines such a program calls before
// removing a step.
#define PROG(name, ...) const PitStep name[] = {__VA_ARGS__, {OP_END, 0, 0}};

// Statements
PROG(kAlterIndex, {OP_OPEN, PIE_ALTER_INDEX, 0}, {OP_ROUTINE_TABLES, R_TB_ALTER_INDEX_ALL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kBeginTransactionTokens, {OP_OPEN, PIE_BEGIN_TRANSACTION, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kBeginTransaction, {OP_OPEN, PIE_BEGIN_TRANSACTION, 0}, {OP_ROUTINE_TABLES, R_TB_SAVEPOINT_NAME, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kCommentOn, {OP_OPEN, PIE_COMMENT_ON, 0}, {OP_ROUTINE_TABLES, R_TB_COMMENT_ON_TYPE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kCommit, {OP_OPEN, PIE_COMMIT, 0}, {OP_ROUTINE_TABLES, R_TB_COMMIT_COMMENT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kCreateAlias, {OP_CREATE, PIE_ALIAS, 0}, {OP_IF_CHILD, RPT_PUBLIC, 2}, {OP_ATTR_TRUE, PIA_public, 0},
     {OP_REMAINING, 0, 0}, {OP_CREATE_CLOSE, 0, 0})
PROG(kCreateEvent, {OP_ROUTINE_TABLES, R_TB_MYSQL_CREATE_EVENT, 0})
PROG(kCreateIndex, {OP_ROUTINE_TABLES, R_TB_CREATE_INDEX_OLD, 0}, {OP_CREATE, PIE_INDEX, 0},
     {OP_ROUTINE_TABLES, R_TB_CREATE_INDEX_KEYWORDS, 0}, {OP_REMAINING, 0, 0}, {OP_CREATE_CLOSE, 0, 0})
PROG(kCreateJava, {OP_CREATE, PIE_JAVA, 0}, {OP_ROUTINE_TABLES, R_TB_CREATE_JAVA, 0}, {OP_REMAINING, 0, 0},
     {OP_CREATE_CLOSE, 0, 0})
PROG(kCreateLogfileGroup, {OP_ROUTINE_TABLES, R_TB_MYSQL_CREATE_LOGFILE, 0})
PROG(kCreateMaterializedView, {OP_CREATE, PIE_MATERIALIZED_VIEW, 0}, {OP_ROUTINE_TABLES, R_TB_MATERIALIZED_VIEW_TYPE, 0},
     {OP_REMAINING, 0, 0}, {OP_CREATE_CLOSE, 0, 0})
PROG(kCreateTable, {OP_CREATE, PIE_TABLE, 0}, {OP_ROUTINE_TABLES, R_TB_CREATE_TABLE, 0}, {OP_REMAINING, 0, 0},
     {OP_CREATE_CLOSE, 0, 0})
PROG(kCreateTablespaceMySql, {OP_ROUTINE_TABLES, R_TB_MYSQL_CREATE_TABLESPACE, 0})
PROG(kCreateTablespace, {OP_CREATE, PIE_TABLESPACE, 0}, {OP_REMAINING, 0, 0}, {OP_CREATE_CLOSE, 0, 0})
PROG(kCreateView, {OP_CREATE, PIE_VIEW, 0}, {OP_ROUTINE_TABLES, R_TB_CREATE_VIEW, 0}, {OP_REMAINING, 0, 0},
     {OP_CREATE_CLOSE, 0, 0})
PROG(kDeclSet, {OP_ROUTINE_TABLES, R_TB_DECL_SET, 0})
PROG(kDeleteMySql, {OP_OPEN, PIE_DELETE, 0}, {OP_ROUTINE_TABLES, R_TB_DELETE_FLAGS, 0}, {OP_CHILDREN, 0, 0},
     {OP_SQL_INFO, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kDelete, {OP_OPEN, PIE_DELETE, 0}, {OP_CHILDREN, 0, 0}, {OP_SQL_INFO, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kDropMaterializedView, {OP_OPEN, PIE_DROP_MATERIALIZED_VIEW, 0}, {OP_ROUTINE_TABLES, R_TB_PRESERVE_TABLE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kDropSynonym, {OP_OPEN, PIE_DROP_SYNONYM, 0}, {OP_IF_CHILD, RPT_PUBLIC, 2}, {OP_ATTR_TRUE, PIA_public, 0},
     {OP_ROUTINE_TABLES, R_TB_SYNONYM_FORCE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kDropTable, {OP_OPEN, PIE_DROP_TABLE, 0}, {OP_ROUTINE_TABLES, R_TB_DROP_TABLE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kDropType, {OP_OPEN, PIE_DROP_TYPE, 0}, {OP_ROUTINE_TABLES, R_TB_DROP_TYPE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kExplain, {OP_OPEN, PIE_EXPLAIN, 0}, {OP_IF_CHILD, RPT_ALL, 2}, {OP_ATTR_LOWER, PIA_type, 2},
     {OP_IF_CHILD, RPT_PLAN, 2}, {OP_ATTR_LOWER, PIA_type, 2}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kExternalName, {OP_ROUTINE_TABLES, R_TB_EXTERNAL_NAME, 0})
PROG(kInsertMySql, {OP_OPEN, PIE_INSERT, 0}, {OP_ROUTINE_TABLES, R_TB_INSERT_FLAGS, 0}, {OP_CHILDREN, 0, 0},
     {OP_SQL_INFO, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kInsert, {OP_OPEN, PIE_INSERT, 0}, {OP_ROUTINE_TABLES, R_TB_INSERT_MODE, 0}, {OP_CHILDREN, 0, 0},
     {OP_SQL_INFO, 0, 0}, {OP_CLOSE, 0, 0})

// Clauses of ALTER and CREATE, windows, assignments, columns
PROG(kAlias, {OP_OPEN, PIE_ALIAS, 0}, {OP_ROUTINE_TABLES, R_TB_ALIAS_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kAliasOld, {OP_OPEN, PIE_ALIAS, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kModifyConstraint, {OP_ROUTINE_TABLES, R_TB_MODIFY_CONSTRAINT, 0})
PROG(kTokens, {OP_TOKENS, 0, 0})
PROG(kAnalytic, {OP_OPEN, PIE_ANALYTIC, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kOlapOver, {OP_OPEN, PIE_OLAP_OVER, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kWindowStart, {OP_OPEN, PIE_WINDOW_START, 0}, {OP_ROUTINE_TABLES, R_TB_WINDOW_START, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kWindowEnd, {OP_OPEN, PIE_WINDOW_END, 0}, {OP_ROUTINE_TABLES, R_TB_WINDOW_END, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kAssignStmtRest, {OP_ROUTINE_TABLES, R_TB_ASSIGN_STMT_REST, 0})
PROG(kAssignStmtList, {OP_ROUTINE_TABLES, R_TB_ASSIGN_STMT_LIST, 0})
PROG(kAssignSet, {OP_OPEN, PIE_ASSIGN, 0}, {OP_ROUTINE_TABLES, R_TB_ASSIGN_SET, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kAssignOperator, {OP_OPEN, PIE_ASSIGN, 0}, {OP_ROUTINE_TABLES, R_TB_ASSIGN_OPERATOR, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kAssign, {OP_OPEN, PIE_ASSIGN, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kAuthid, {OP_ROUTINE_TABLES, R_TB_AUTHID, 0})
PROG(kCloseRelease, {OP_OPEN, PIE_CLOSE, 0}, {OP_IF_CHILD, RPT_RELEASE, -1}, {OP_ATTR_TRUE, PIA_with_release, 0},
     {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kClose, {OP_OPEN, PIE_CLOSE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kColumn, {OP_OPEN, PIE_COLUMN, 0}, {OP_ROUTINE_TABLES, R_TB_COLUMN, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kColumnSpec, {OP_ROUTINE_TABLES, R_TB_COLUMN_SPEC, 0})

// Constraints, cursors, data types, defaults
PROG(kCompression, {OP_ROUTINE_TABLES, R_TB_COMPRESSION, 0})
PROG(kConnectBy, {OP_OPEN, PIE_CONNECT_BY, 0}, {OP_ROUTINE_TABLES, R_TB_NOCYCLE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kConstraint, {OP_ROUTINE_TABLES, R_TB_CONSTRAINT, 0})
PROG(kCubeRollup, {OP_ROUTINE_TABLES, R_TB_CUBE_ROLLUP, 0})
PROG(kCursorSpec, {OP_ROUTINE_TABLES, R_TB_CURSOR_SPEC, 0})
PROG(kDataType, {OP_ROUTINE_TABLES, R_TB_DATA_TYPE, 0})
PROG(kDecimal, {OP_OPEN, PIE_LITERAL, 0}, {OP_ROUTINE_TABLES, R_TB_NUMERIC_VALUE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kDefault, {OP_ROUTINE_TABLES, R_TB_DEFAULT, 0})
PROG(kDefaultConstraintName, {OP_ROUTINE_TABLES, R_TB_NAMED_SECOND, 0})

// Procedural code, routines and packages
PROG(kExternalLibrary, {OP_OPEN, PIE_EXTERNAL_LIBRARY, 0}, {OP_ROUTINE_TABLES, R_TB_LITERALS_TO_END, 0},
     {OP_CLOSE, 0, 0})
PROG(kFunctionBody, {OP_ROUTINE_TABLES, R_TB_FUNCTION_BODY, 0})
PROG(kFunctionSpec, {OP_OPEN, PIE_FUNCTION_SPEC, 0}, {OP_ROUTINE_TABLES, R_TB_KIND_FUNCTION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kGoto, {OP_ROUTINE_TABLES, R_TB_GOTO, 0})
PROG(kJavaSource, {OP_OPEN, PIE_JAVA_SOURCE, 0}, {OP_ROUTINE_TABLES, R_TB_JAVA_SOURCE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kLabel, {OP_ROUTINE_TABLES, R_TB_LABEL, 0})
PROG(kLoopIndexDecl, {OP_OPEN, PIE_LOOP_INDEX_DECL, 0}, {OP_CHILDREN, 0, 0},
     {OP_ROUTINE_TABLES, R_TB_LOOP_INDEX_TYPE, 0}, {OP_CLOSE, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kMethodBody, {OP_OPEN, PIE_METHOD_BODY, 0}, {OP_ROUTINE_TABLES, R_TB_KIND_METHOD, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kPackageSpec, {OP_ROUTINE_TABLES, R_TB_PACKAGE_SPEC, 0})
PROG(kParam, {OP_ROUTINE_TABLES, R_TB_PARAM, 0})
PROG(kParamDeclItem, {OP_ROUTINE_TABLES, R_TB_PARAM_DECL, 0})
PROG(kProcedureBodyOracle, {OP_OPEN, PIE_PROCEDURE_BODY, 0}, {OP_ROUTINE_TABLES, R_TB_KIND_STATIC, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kProcedureBody, {OP_OPEN, PIE_PROCEDURE_BODY, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kProcedureSpec, {OP_OPEN, PIE_PROCEDURE_SPEC, 0}, {OP_ROUTINE_TABLES, R_TB_KIND_STATIC, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kReturns, {OP_ROUTINE_TABLES, R_TB_RETURNS, 0})

// Tables, indexes, sequences and storage
PROG(kIdentity, {OP_ROUTINE_TABLES, R_TB_IDENTITY, 0})
PROG(kIndex, {OP_OPEN, PIE_INDEX, 0}, {OP_ROUTINE_TABLES, R_TB_INDEX, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kIndexItem, {OP_OPEN, PIE_INDEX_ITEM, 0}, {OP_ROUTINE_TABLES, R_TB_INDEX_ITEM_ORDER, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kLogging, {OP_OPEN, PIE_LOGGING, 0}, {OP_ROUTINE_TABLES, R_TB_LOGGING, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kParallel, {OP_OPEN, PIE_PARALLEL, 0}, {OP_ROUTINE_TABLES, R_TB_PARALLEL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kReferencesAction, {OP_ROUTINE_TABLES, R_TB_REFERENCES_ACTION, 0})
PROG(kSequence, {OP_ROUTINE_TABLES, R_TB_SEQUENCE, 0})
PROG(kShrink, {OP_OPEN, PIE_SHRINK_SPACE, 0}, {OP_ROUTINE_TABLES, R_TB_SHRINK, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})

// Table references, triggers, types and storage clauses
PROG(kSupplemental, {OP_OPEN, PIE_DATA_COLUMNS, 0}, {OP_ROUTINE_TABLES, R_TB_SUPPLEMENTAL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kTableRef, {OP_ROUTINE_TABLES, R_TB_TABLE_REF, 0})
PROG(kDataChange, {OP_ROUTINE_TABLES, R_TB_DATA_CHANGE, 0})
PROG(kTableRefPartition, {OP_ROUTINE_TABLES, R_TB_TABLE_REF_PARTITION, 0})
PROG(kTimeZone, {OP_ROUTINE_TABLES, R_TB_TIME_ZONE, 0})
PROG(kTriggerEvent, {OP_ROUTINE_TABLES, R_TB_TRIGGER_EVENT, 0})
PROG(kTriggerOn, {OP_ROUTINE_TABLES, R_TB_TRIGGER_ON, 0})
PROG(kReferencingItem, {OP_ROUTINE_TABLES, R_TB_REFERENCING_ITEM, 0})
PROG(kTriggerTiming, {OP_OPEN, PIE_TIMING, 0}, {OP_ROUTINE_TABLES, R_TB_TRIGGER_TIMING, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kTriggerWhenZos, {OP_OPEN, PIE_TRIGGER_WHEN, 0}, {OP_UNIMPLEMENTED, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kWhen, {OP_OPEN, PIE_WHEN, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kTriggerWhen, {OP_OPEN, PIE_TRIGGER_WHEN, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kTypeSpec, {OP_ROUTINE_TABLES, R_TB_TYPE_SPEC, 0})
PROG(kUsingIndexTsql, {OP_OPEN, PIE_USING_INDEX, 0}, {OP_ROUTINE_TABLES, R_TB_USING_INDEX, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kUsingIndex, {OP_OPEN, PIE_USING_INDEX, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kVersion, {OP_OPEN, PIE_LITERAL, 0}, {OP_ROUTINE_TABLES, R_TB_VERSION_VALUE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kWhere, {OP_ROUTINE_TABLES, R_TB_WHERE, 0})
PROG(kWithCheckOption, {OP_ROUTINE_TABLES, R_TB_WITH_CHECK_OPTION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0},
     {OP_ROUTINE_TABLES, R_TB_WITH_CHECK_RESTORE, 0})
PROG(kParamListEmpty, {OP_ROUTINE_TABLES, R_TB_PARAM_LIST_EMPTY, 0})
PROG(kPhysicalAttribute, {OP_ROUTINE_TABLES, R_TB_PHYSICAL_ATTRIBUTE, 0})
PROG(kStorageItem, {OP_ROUTINE_TABLES, R_TB_STORAGE_ITEM, 0})
PROG(kIncludeColumns, {OP_ROUTINE_TABLES, R_TB_INCLUDE_COLUMNS, 0})

// Routine clauses, variables, samples, select lists, limits, transactions
PROG(kExternalCallSpec, {OP_OPEN, PIE_EXTERNAL_LIB, 0}, {OP_UNIMPLEMENTED, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kCharSetIntroducer, {OP_ROUTINE_TABLES, R_TB_CHARSET_INTRODUCER, 0})
PROG(kBindVariable, {OP_ROUTINE_TABLES, R_TB_BIND_VARIABLE, 0})
PROG(kHostVariable, {OP_ROUTINE_TABLES, R_TB_HOST_VARIABLE, 0})
PROG(kSample, {OP_ROUTINE_TABLES, R_TB_SAMPLE, 0})
PROG(kSelectList, {OP_ROUTINE_TABLES, R_TB_SELECT_LIST, 0})
PROG(kSelectListClause, {OP_OPEN, PIE_SELECT_LIST, 0}, {OP_ROUTINE_TABLES, R_TB_SELECT_LIST_MODE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kBulkIntoTable, {OP_OPEN, PIE_BULK_INTO_TABLE, 0}, {OP_ROUTINE_TABLES, R_TB_BULK_INTO_MODE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kBulkIntoNewTable, {OP_OPEN, PIE_BULK_INTO_NEW_TABLE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kLimitRows, {OP_ROUTINE_TABLES, R_TB_LIMIT_ROWS, 0})
PROG(kIsolation, {OP_ROUTINE_TABLES, R_TB_ISOLATION, 0})
PROG(kLockTableItem, {OP_OPEN, PIE_LOCK_ITEM, 0}, {OP_IF_LANG, L_ORA, 2}, {OP_IF_ANY_CHILD, RPT_NOWAIT, 2},
     {OP_ATTR_FALSE, PIA_wait, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kOlapRange, {OP_IF_CHILD, RPT_RANGE, 1}, {OP_ATTR_LOWER, PIA_window, 1}, {OP_CHILDREN, 0, 0})
PROG(kOlapRows, {OP_IF_CHILD, RPT_ROWS, 1}, {OP_ATTR_LOWER, PIA_window, 1}, {OP_CHILDREN, 0, 0})
PROG(kTransactionMode, {OP_ROUTINE_TABLES, R_TB_TRANSACTION_MODE, 0})
PROG(kTransactionIsolation, {OP_ROUTINE_TABLES, R_TB_TRANSACTION_ISOLATION, 0})

// Server objects
PROG(kAlterPartitionScheme, {OP_OPEN, PIE_ALTER_PARTTION_SCHEME, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kCreateAggregate, {OP_CREATE, 0, 0}, {OP_REMAINING, 0, 0}, {OP_CREATE_CLOSE_ONE, 0, 0})
PROG(kCreateFulltextIndex, {OP_CREATE, PIE_INDEX, 0}, {OP_ROUTINE_TABLES, R_TB_FULLTEXT_TYPE, 0},
     {OP_REMAINING, 0, 0}, {OP_CREATE_CLOSE, 0, 0})
PROG(kCreateXmlSchemaCollection, {OP_CREATE, PIE_XML_SCHEMA_COLLECTION, 0},
     {OP_ROUTINE_TABLES, R_TB_XML_SCHEMA_TEXTS, 0}, {OP_CREATE_CLOSE, 0, 0})
PROG(kPrint, {OP_OPEN, PIE_PRINT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kPrintOld, {OP_ROUTINE_TABLES, R_TB_PRINT_OLD, 0})

}  // namespace

// Columns are kind, language mask, lowest version, highest version, a field that is 0 throughout,
// and program. Narrow rows must stand above the L_ALL rows of their kind, or they would never be
// reached. For Assign, L_TSQLAZ at version 30 takes kAssignSet, at 29 or 31 it falls to
// kAssignOperator, and other languages reach kAssign. For BulkIntoTable, L_TSQL gets
// kProgUnimplemented at 29, kBulkIntoNewTable at 32 and kBulkIntoTable at 33, while L_SYB has
// kBulkIntoTable from 32. Rows of one kind are adjacent, and their L_ALL rows together span
// version 0 to V_ANY, so keep both properties when adding or splitting a row.
constexpr PitRow kPitRowsTables[] = {
    {RPN_AlterIndex, L_ALL, 0, V_ANY, 0, kAlterIndex},
    {RPN_BeginTransaction, L_MYSQL, 77, V_ANY, 0, kBeginTransactionTokens},
    {RPN_BeginTransaction, L_ALL, 0, V_ANY, 0, kBeginTransaction},
    {RPN_CommentOn, L_ALL, 0, V_ANY, 0, kCommentOn},
    {RPN_Commit, L_ALL, 0, V_ANY, 0, kCommit},
    {RPN_CreateAlias, L_ALL, 0, V_ANY, 0, kCreateAlias},
    {RPN_CreateEventStmt, L_MYSQL, 0, V_ANY, 0, kCreateEvent},
    {RPN_CreateEventStmt, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_CreateIndex, L_ALL, 0, V_ANY, 0, kCreateIndex},
    {RPN_CreateJava, L_ALL, 0, V_ANY, 0, kCreateJava},
    {RPN_CreateLogfileGroup, L_MYSQL, 0, V_ANY, 0, kCreateLogfileGroup},
    {RPN_CreateLogfileGroup, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_CreateMaterializedView, L_ALL, 0, V_ANY, 0, kCreateMaterializedView},
    {RPN_CreateTable, L_ALL, 0, V_ANY, 0, kCreateTable},
    {RPN_CreateTablespace, L_MYSQL, 0, V_ANY, 0, kCreateTablespaceMySql},
    {RPN_CreateTablespace, L_LUW, 32, V_ANY, 0, kCreateTablespace},
    {RPN_CreateTablespace, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_CreateView, L_ALL, 0, V_ANY, 0, kCreateView},
    {RPN_DeclSet, L_ALL, 0, V_ANY, 0, kDeclSet},
    {RPN_Delete, L_MYSQL, 30, V_ANY, 0, kDeleteMySql},
    {RPN_Delete, L_ALL, 0, V_ANY, 0, kDelete},
    {RPN_DropMaterializedView, L_ALL, 0, V_ANY, 0, kDropMaterializedView},
    {RPN_DropSynonym, L_ALL, 0, V_ANY, 0, kDropSynonym},
    {RPN_DropTable, L_ALL, 0, V_ANY, 0, kDropTable},
    {RPN_DropType, L_ALL, 0, V_ANY, 0, kDropType},
    {RPN_Explain, L_ALL, 0, V_ANY, 0, kExplain},
    {RPN_ExternalName, L_ALL, 0, V_ANY, 0, kExternalName},
    {RPN_Insert, L_MYSQL, 30, V_ANY, 0, kInsertMySql},
    {RPN_Insert, L_ALL, 0, V_ANY, 0, kInsert},
    {RPN_Alias, L_ALL, 30, V_ANY, 0, kAlias},
    {RPN_Alias, L_ALL, 0, 29, 0, kAliasOld},
    {RPN_ModifyConstraint, L_ALL, 0, V_ANY, 0, kModifyConstraint},
    {RPN_AnalyticFunctionClause, L_ZOS, 0, 31, 0, kTokens},
    {RPN_AnalyticFunctionClause, L_ALL, 0, 29, 0, kAnalytic},
    {RPN_AnalyticFunctionClause, L_ALL, 30, V_ANY, 0, kOlapOver},
    {RPN_OlapWindowStart, L_ALL, 0, V_ANY, 0, kWindowStart},
    {RPN_OlapWindowEnd, L_ALL, 0, V_ANY, 0, kWindowEnd},
    {RPN_AssignStmt, L_TSQLAZ, 30, 30, 0, kAssignStmtRest},
    {RPN_AssignStmt, L_LUW, 0, 31, 0, kAssignStmtList},
    {RPN_AssignStmt, L_ALL, 0, V_ANY, 0, kProgTransparent},
    {RPN_Assign, L_TSQLAZ, 30, 30, 0, kAssignSet},
    {RPN_Assign, L_TSQLAZ, 0, V_ANY, 0, kAssignOperator},
    {RPN_Assign, L_ALL, 0, V_ANY, 0, kAssign},
    {RPN_Authid, L_ALL, 0, V_ANY, 0, kAuthid},
    {RPN_CloseStmt, L_LUW, 32, V_ANY, 0, kCloseRelease},
    {RPN_CloseStmt, L_ALL, 0, V_ANY, 0, kClose},
    {RPN_Column, L_ALL, 0, V_ANY, 0, kColumn},
    {RPN_ColumnSpec, L_ALL, 0, V_ANY, 0, kColumnSpec},
    {RPN_CompressionClause, L_ALL, 0, V_ANY, 0, kCompression},
    {RPN_ConnectBy, L_ORA, 0, V_ANY, 0, kConnectBy},
    {RPN_ConnectBy, L_LUW, 32, V_ANY, 0, kConnectBy},
    {RPN_ConnectBy, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Constraint, L_ALL, 0, V_ANY, 0, kConstraint},
    {RPN_CubeRollup, L_ALL, 0, V_ANY, 0, kCubeRollup},
    {RPN_CursorSpec, L_ALL, 0, V_ANY, 0, kCursorSpec},
    {RPN_DataType, L_ALL, 0, V_ANY, 0, kDataType},
    {RPN_Decimal, L_ALL, 0, V_ANY, 0, kDecimal},
    {RPN_Default, L_ALL, 0, V_ANY, 0, kDefault},
    {RPN_DefaultConstraintName, L_ALL, 0, V_ANY, 0, kDefaultConstraintName},
    {RPN_ExternalLibrary, L_ALL, 0, V_ANY, 0, kExternalLibrary},
    {RPN_ExternalSQLJ, L_ALL, 0, V_ANY, 0, kProgTransparent},
    {RPN_FunctionBody, L_ALL, 0, V_ANY, 0, kFunctionBody},
    {RPN_FunctionSpec, L_ALL, 0, V_ANY, 0, kFunctionSpec},
    {RPN_GotoStmt, L_ALL, 0, V_ANY, 0, kGoto},
    {RPN_Identity, L_ALL, 0, V_ANY, 0, kIdentity},
    {RPN_Index, L_ALL, 0, V_ANY, 0, kIndex},
    {RPN_IndexItem, L_ALL, 0, V_ANY, 0, kIndexItem},
    {RPN_JavaSource, L_ALL, 0, V_ANY, 0, kJavaSource},
    {RPN_Label, L_ALL, 0, V_ANY, 0, kLabel},
    {RPN_LoggingClause, L_LUW, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_LoggingClause, L_ALL, 0, V_ANY, 0, kLogging},
    {RPN_LoopIndexDecl, L_ALL, 0, V_ANY, 0, kLoopIndexDecl},
    {RPN_MethodBody, L_ALL, 0, V_ANY, 0, kMethodBody},
    {RPN_PackageSpec, L_ALL, 0, V_ANY, 0, kPackageSpec},
    {RPN_ParallelClause, L_ALL, 0, V_ANY, 0, kParallel},
    {RPN_Param, L_ALL, 0, V_ANY, 0, kParam},
    {RPN_ParamDeclItem, L_ALL, 0, V_ANY, 0, kParamDeclItem},
    {RPN_ProcedureBody, L_ORA, 0, V_ANY, 0, kProcedureBodyOracle},
    {RPN_ProcedureBody, L_ALL, 0, V_ANY, 0, kProcedureBody},
    {RPN_ProcedureSpec, L_ALL, 0, V_ANY, 0, kProcedureSpec},
    {RPN_ReferencesAction, L_ALL, 0, V_ANY, 0, kReferencesAction},
    {RPN_RelationalProperties, L_ALL, 0, V_ANY, 0, kProgTransparent},
    {RPN_Returns, L_ALL, 0, V_ANY, 0, kReturns},
    {RPN_Sequence, L_ALL, 0, V_ANY, 0, kSequence},
    {RPN_ShrinkClause, L_ALL, 0, V_ANY, 0, kShrink},
    {RPN_SupplementalIdKeyClause, L_ALL, 0, V_ANY, 0, kSupplemental},
    {RPN_TableRef, L_ALL, 0, V_ANY, 0, kTableRef},
    {RPN_TableRefDataChangeClause, L_ALL, 0, V_ANY, 0, kDataChange},
    {RPN_TableRefPartition, L_ALL, 0, V_ANY, 0, kTableRefPartition},
    {RPN_TimeZoneAttributes, L_ALL, 0, V_ANY, 0, kTimeZone},
    {RPN_TriggerEvent, L_ALL, 0, V_ANY, 0, kTriggerEvent},
    {RPN_TriggerOn, L_ALL, 0, V_ANY, 0, kTriggerOn},
    {RPN_TriggerReferencingItem, L_ALL, 0, V_ANY, 0, kReferencingItem},
    {RPN_TriggerTiming, L_ALL, 0, V_ANY, 0, kTriggerTiming},
    {RPN_TriggerWhen, L_ZOS, 0, V_ANY, 0, kTriggerWhenZos},
    {RPN_TriggerWhen, L_ALL, 0, 29, 0, kWhen},
    {RPN_TriggerWhen, L_ALL, 30, V_ANY, 0, kTriggerWhen},
    {RPN_TypeSpec, L_ALL, 0, V_ANY, 0, kTypeSpec},
    {RPN_UsingIndex, L_TSQLAZ, 32, V_ANY, 0, kUsingIndexTsql},
    {RPN_UsingIndex, L_TSQLAZ, 0, 31, 0, kProgUnimplemented},
    {RPN_UsingIndex, L_ALL, 0, V_ANY, 0, kUsingIndex},
    {RPN_Version, L_ALL, 0, V_ANY, 0, kVersion},
    {RPN_Where, L_ALL, 0, V_ANY, 0, kWhere},
    {RPN_WithCheckOption, L_ALL, 0, V_ANY, 0, kWithCheckOption},
    {RPN_ParamListEmpty, L_ALL, 0, V_ANY, 0, kParamListEmpty},
    {RPN_PhysicalAttribute, L_ALL, 0, V_ANY, 0, kPhysicalAttribute},
    {RPN_StorageClauseItem, L_ALL, 0, V_ANY, 0, kStorageItem},
    {RPN_IncludeColumns, L_ALL, 0, V_ANY, 0, kIncludeColumns},
    {RPN_ExternalCallSpec, L_ALL, 0, V_ANY, 0, kExternalCallSpec},
    {RPN_CharSetIntroducer, L_ALL, 30, V_ANY, 0, kCharSetIntroducer},
    {RPN_CharSetIntroducer, L_ALL, 0, 29, 0, kProgUnimplemented},
    {RPN_BindVariable, L_ALL, 0, V_ANY, 0, kBindVariable},
    {RPN_HostVariable, L_ALL, 0, V_ANY, 0, kHostVariable},
    {RPN_TableRefSampleClause, L_ALL, 0, V_ANY, 0, kSample},
    {RPN_SelectList, L_ALL, 0, V_ANY, 0, kSelectList},
    {RPN_SelectListClause, L_ALL, 0, V_ANY, 0, kSelectListClause},
    {RPN_BulkIntoTable, L_SYB, 32, V_ANY, 0, kBulkIntoTable},
    {RPN_BulkIntoTable, L_ORA|L_RMAN|L_TNS|L_TSQL|L_AZURE|L_MYSQL|L_LUW|L_ZOS|L_PG|L_NZ, 33, V_ANY, 0, kBulkIntoTable},
    {RPN_BulkIntoTable, L_ALL, 30, V_ANY, 0, kBulkIntoNewTable},
    {RPN_BulkIntoTable, L_ALL, 0, 29, 0, kProgUnimplemented},
    {RPN_LimitRows, L_ALL, 30, V_ANY, 0, kLimitRows},
    {RPN_LimitRows, L_ALL, 0, 29, 0, kProgUnimplemented},
    {RPN_IsolationClause, L_ALL, 30, V_ANY, 0, kIsolation},
    {RPN_IsolationClause, L_ALL, 0, 29, 0, kProgUnimplemented},
    {RPN_LockTableItem, L_ALL, 0, V_ANY, 0, kLockTableItem},
    {RPN_OlapRange, L_ALL, 0, V_ANY, 0, kOlapRange},
    {RPN_OlapRows, L_ALL, 0, V_ANY, 0, kOlapRows},
    {RPN_TransactionMode, L_ALL, 99, V_ANY, 0, kTransactionMode},
    {RPN_TransactionMode, L_ALL, 0, 98, 0, kProgUnimplemented},
    {RPN_TransactionIsolationLevel, L_ALL, 0, V_ANY, 0, kTransactionIsolation},
    {RPN_AlterPartitionScheme, L_ALL, 0, V_ANY, 0, kAlterPartitionScheme},
    {RPN_CreateAggregate, L_ALL, 0, V_ANY, 0, kCreateAggregate},
    {RPN_CreateFulltextIndex, L_ALL, 0, V_ANY, 0, kCreateFulltextIndex},
    {RPN_CreateXmlSchemaCollection, L_ALL, 0, V_ANY, 0, kCreateXmlSchemaCollection},
    {RPN_PrintStmt, L_ALL, 32, V_ANY, 0, kPrint},
    {RPN_PrintStmt, L_ALL, 0, 31, 0, kPrintOld},
};
// The count comes from the array's size in bytes divided by the size of one row, so it follows the
// table when rows are added or removed and no number has to be kept by hand. This works because
// kPitRowsTables is a true array here; applied to a pointer, the same expression would give a
// wrong result. The definition has to stay below the table, whose bound is known only once its
// initializer has been read. A namespace-scope const is local to its source file unless an earlier
// declaration makes it extern, so use from elsewhere depends on such a declaration.
const unsigned int kPitRowTablesCount = sizeof(kPitRowsTables) / sizeof(kPitRowsTables[0]);
// Derived from the rows during compilation, so an edit to the table is picked up by the next build
// and there is no start-up step to run or to order. Being constexpr, it requires the table to be
// constexpr too, and whatever PitSpansOf does with these rows must be possible in a constant
// expression, otherwise the build stops here. The step programs can remain plain const arrays,
// because the rows hold only their addresses, and the address of an object with static storage is
// a constant. Pass the array itself and keep this line after the table.
constexpr PitRowSpans kPitRowSpansTables = PitSpansOf(kPitRowsTables);

}  // namespace ZK7NS
