/* Data changes and small utility statements: INSERT and REPLACE with their
   VALUES, SET and SELECT sources, UPDATE and DELETE, the SET statement for
   variables, DROP, DO, TRUNCATE and USE, the transaction, savepoint, XA and
   table-lock statements, and the FIELDS and LINES formats of file output. */

/* ---- table names ---- */
table_name
  : identifier { YYGUARD; BUILD($$, RPN_QName, $1); NorvRestricted($$); }
  | '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2); NorvRestricted($$); }
  | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
  | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); NorvOnly($$); }
  | identifier '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7); NorvOnly($$); }
  ;
table_name_list
  : table_name { YYGUARD; WRAP($$, TMP_LIST2); }
  | table_name_list ',' table_name { YYGUARD; APPEND($$, $2, $3); }
  ;

/* ---- INSERT and REPLACE ---- */
insert_statement
  : INSERT insert_priority optional_ignore optional_into insert_target optional_column_list insert_source on_duplicate_key
      { YYGUARD; WRAP($5, RPN_TableRef); WRAP($5, RPN_TableRefList); BUILD($4, RPN_InsertInto, $4, $5, $6);
        CHECK_EVENT($4, 105); BUILD($$, RPN_Insert, $1, $2, $3, $4, $7, $8); WRAP($$, RPN_Stmt); }
  | INSERT insert_priority optional_ignore optional_into insert_target SET assignment_list on_duplicate_key
      { YYGUARD; WRAP($5, RPN_TableRef); WRAP($5, RPN_TableRefList); BUILD($4, RPN_InsertInto, $4, $5);
        BUILD($$, RPN_Insert, $1, $2, $3, $4, $6, $7, $8); WRAP($$, RPN_Stmt); }
  ;
insert_target
  : table_name { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
  | '(' query_expression ')' { YYGUARD; IntoCheck($2); BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "5.0.22", "Derived table"); }
  ;
insert_source
  : values_clause
  | query { YYGUARD; IntoCheckText($1, "INTO clause of SELECT statement in INSERT"); }
  ;
insert_priority
  :
  | HIGH_PRIORITY { YYGUARD; SUPPORTED($$, "3.23.0", "Priority options INSERT"); }
  | LOW_PRIORITY { YYGUARD; SUPPORTED($$, "3.23.0", "Priority options INSERT"); }
  | DELAYED { YYGUARD; SUPPORTED($$, "3.23.0", "Priority options INSERT"); }
  ;
optional_ignore : | IGNORE_ ;
optional_into : | INTO ;
on_duplicate_key
  :
  | ON DUPLICATE_ KEY UPDATE assignment_list
      { YYGUARD; BUILD($$, RPN_OnDuplicateKey, $1, $2, $3, $4, $5); SUPPORTED($$, "4.1.0", "ON DUPLICATE KEY clause"); }
  ;
replace_statement
  : REPLACE replace_priority optional_into table_name optional_column_list replace_source
      { YYGUARD; WRAP($4, RPN_Expr); EXPR_CAT($4, 203); WRAP($4, RPN_TableRef); WRAP($4, RPN_TableRefList);
        BUILD($3, RPN_InsertInto, $3, $4, $5); CHECK_EVENT($3, 105); BUILD($$, RPN_Replace, $1, $2, $3, $6); WRAP($$, RPN_Stmt); }
  | REPLACE replace_priority optional_into table_name SET assignment_list
      { YYGUARD; WRAP($4, RPN_Expr); EXPR_CAT($4, 203); WRAP($4, RPN_TableRef); WRAP($4, RPN_TableRefList);
        BUILD($3, RPN_InsertInto, $3, $4); BUILD($$, RPN_Replace, $1, $2, $3, $5, $6); WRAP($$, RPN_Stmt); }
  ;
replace_priority : | LOW_PRIORITY | DELAYED ;
replace_source
  : values_clause
  | query { YYGUARD; IntoCheckText($1, "INTO clause of SELECT statement in REPLACE"); }
  ;
values_clause
  : VALUES row_values { YYGUARD; BUILD($$, RPN_ValuesClause, $1, $2); WRAP($$, RPN_Expr); EXPR_CAT($$, 36); }
  | VALUE row_values
      { YYGUARD; SUPPORTED($1, "4.1.0", "VALUE instead of VALUES"); BUILD($$, RPN_ValuesClause, $1, $2); WRAP($$, RPN_Expr);
        EXPR_CAT($$, 36); }
  ;
row_values
  : '(' value_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | '(' ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 228 | (1u << 22)); }
  | row_list { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 226); }
  ;
row_list
  : row ',' row { YYGUARD; CHECK_EVENT($3, 102); BUILD($$, TMP_LIST, $1, $2, $3); }
  | row_list ',' row { YYGUARD; CHECK_EVENT($3, 102); APPEND($$, $2, $3); }
  ;
row
  : '(' value_list ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
  | '(' ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 228 | (1u << 22)); }
  ;
value_list : value_items { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 225); } ;
value_items
  : value { YYGUARD; WRAP($$, TMP_LIST2); }
  | value_items ',' value { YYGUARD; APPEND($$, $2, $3); }
  ;
value
  : expression
  | DEFAULT { YYGUARD; WRAP($$, RPN_Default); WRAP($$, RPN_Expr); EXPR_CAT($$, 218); }
  | DEFAULT '(' column_name ')'
      { YYGUARD; WRAP($3, RPN_Column); BUILD($$, RPN_Default, $1, $2, $3, $4); WRAP($$, RPN_Expr); EXPR_CAT($$, 218); }
  ;
assignment_list : assignment_items { YYGUARD; WRAP($$, RPN_AssignList); NODE_CAT($$, 34); } ;
assignment_items
  : assignment { YYGUARD; WRAP($$, TMP_LIST2); }
  | assignment_items ',' assignment { YYGUARD; APPEND($$, $2, $3); }
  ;
assignment
  : column_name assignment_operator expression
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
  | column_name assignment_operator DEFAULT
      { YYGUARD; WRAP($3, RPN_Default); WRAP($3, RPN_Expr); EXPR_CAT($3, 218); SUPPORTED($3, "4.1.0", "DEFAULT value for a column");
        WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
  | column_name assignment_operator DEFAULT '(' column_name ')'
      { YYGUARD; WRAP($5, RPN_Column); BUILD($3, RPN_Default, $3, $4, $5, $6); WRAP($3, RPN_Expr); EXPR_CAT($3, 218);
        SUPPORTED($3, "4.1.0", "DEFAULT value for a column"); WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs);
        BUILD($$, RPN_Assign, $1, $2, $3); }
  ;

/* ---- UPDATE and DELETE ---- */
update_statement
  : UPDATE optional_low_priority optional_ignore table_reference_list SET assignment_list where_clause update_order_by limit_clause
      { YYGUARD; if (!IS_EMPTY($9)) { SUPPORTED($9, "3.2.3", "LIMIT Clause"); }
        BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); }
  ;
optional_low_priority : | LOW_PRIORITY ;
update_order_by : order_by_clause { YYGUARD; if (!IS_EMPTY($1)) { SUPPORTED($$, "4.0.0", "ORDER BY Clause"); } } ;
delete_statement
  : DELETE_ optional_low_priority optional_quick optional_ignore delete_body
      { YYGUARD; if (!IS_EMPTY($4)) { SUPPORTED($4, "4.1.1", "IGNORE"); } BUILD($$, RPN_Delete, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
  ;
optional_quick : | QUICK ;
delete_body
  : FROM insert_target where_clause update_order_by limit_clause
      { YYGUARD; WRAP($2, RPN_TableRef); WRAP($2, RPN_TableRefList); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | delete_targets FROM table_reference_list where_clause
      { YYGUARD; BUILD($2, RPN_UsingTables, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); SUPPORTED($$, "4.0.0", "multi-tables DELETE"); }
  | FROM delete_targets USING table_reference_list where_clause
      { YYGUARD; BUILD($3, RPN_UsingTables, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5); SUPPORTED($$, "4.0.0", "multi-tables DELETE"); }
  ;
delete_targets : delete_target_items { YYGUARD; WRAP($$, RPN_TableRefList); } ;
delete_target_items
  : delete_target { YYGUARD; WRAP($$, TMP_LIST2); }
  | delete_target_items ',' delete_target { YYGUARD; APPEND($$, $2, $3); }
  ;
delete_target
  : target_table { YYGUARD; WRAP($$, RPN_TableRef); }
  | target_table optional_as identifier
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_TableRef, $1, $2); }
  ;
target_table
  : identifier { YYGUARD; WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
  | identifier '.' '*' { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
  ;

/* ---- SET ---- */
set_statement
  : SET optional_option set_assignment_list
      { YYGUARD; if (!IS_EMPTY($2)) { DEPRECATED($2, "5.0.0", "", "OPTION"); } BUILD($$, RPN_AssignStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
  ;
optional_option : | OPTION ;
set_assignment_list : set_assignment_items { YYGUARD; WRAP($$, RPN_AssignList); NODE_CAT($$, 34); } ;
set_assignment_items
  : set_assignment { YYGUARD; WRAP($$, TMP_LIST2); }
  | set_assignment_items ',' set_assignment { YYGUARD; APPEND($$, $2, $3); }
  ;
set_assignment
  : scope variable_target assignment_operator set_value
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2); WRAP($4, RPN_Rhs); BUILD($$, RPN_Assign, $1, $3, $4); }
  | scope character_set_keyword set_value
      { YYGUARD; RENAME_KEYWORDS($2); WRAP($2, RPN_QName); BUILD($1, RPN_Lhs, $1, $2); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $3); }
  | scope NAMES_ set_value
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($1, RPN_Lhs, $1, $2); WRAP($3, RPN_Rhs);
        BUILD($$, RPN_Assign, $1, $3); }
  | scope PASSWORD password_user assignment_operator password_function '(' string_expression ')'
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($1, RPN_Lhs, $1, $2, $3);
        RENAME($5, RPT_Identifier_); WRAP($7, RPN_Param); WRAP($7, RPN_ParamList); BUILD($5, RPN_QName, $5, $6, $7, $8);
        WRAP($5, RPN_Expr); EXPR_CAT($5, 201); WRAP($5, RPN_Rhs); BUILD($$, RPN_Assign, $1, $4, $5); }
  | scope PASSWORD password_user assignment_operator string_expression
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($1, RPN_Lhs, $1, $2, $3); WRAP($5, RPN_Rhs);
        BUILD($$, RPN_Assign, $1, $4, $5); UNDOCUMENTED($$, "0", "SET PASSWORD without using PASSWORD ( string )"); }
  ;
password_function : PASSWORD | OLD_PASSWORD ;
password_user
  :
  | FOR user_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
  ;
scope
  :
  | GLOBAL { YYGUARD; SUPPORTED($$, "4.0.3", "GLOBAL"); }
  | SESSION { YYGUARD; SUPPORTED($$, "4.0.3", "SESSION"); }
  | LOCAL { YYGUARD; DEPRECATED($$, "4.0.3", "", "LOCAL"); }
  ;
variable_target
  : AtIdentifier { YYGUARD; WRAP($$, RPN_QName); }
  | variable_path { YYGUARD; WRAP($$, RPN_QName); }
  | ONE_SHOT variable_path
      { YYGUARD; DEPRECATED($1, "5.0.0", "ONE_SHOT", "only interally used for replication"); WRAP($2, RPN_QName);
        BUILD($$, TMP_LIST, $1, $2); }
  ;
variable_path
  : identifier { YYGUARD; SUPPORTED($$, "5.0.0", "Identifier as variable name in SET"); }
  | identifier '.' identifier { YYGUARD; SUPPORTED($2, "5.0.0", "identifier . identifier"); BUILD($$, TMP_LIST, $1, $2, $3); }
  | AtAtIdentifier
  | AtAtIdentifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | AtAtIdentifier '.' identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  ;
set_value
  : expression
  | set_value_word { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
  ;
set_value_word : ON | OFF | DEFAULT | DEMAND | BINARY ;
character_set_keyword
  : CHARACTER SET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | CHAR SET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | CHARSET
  ;
charset_name : simple_name | string_literal ;

/* ---- DROP, DO, TRUNCATE, USE ---- */
drop_statement
  : DROP database_word if_exists simple_name { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
  | DROP online_option INDEX simple_name ON table_name
      { YYGUARD; BUILD($5, RPN_IndexOn, $5, $6); BUILD($$, RPN_DropIndex, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
  | DROP optional_temporary table_keyword if_exists table_name_list drop_behaviour
      { YYGUARD; BUILD($$, RPN_DropTable, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
  | DROP VIEW if_exists view_name_list drop_behaviour
      { YYGUARD; BUILD($$, RPN_DropView, $1, $2, $3, $4, $5); SUPPORTED($$, "5.0.1", "DROP VIEW Statement"); WRAP($$, RPN_Stmt); }
  | DROP TRIGGER if_exists trigger_name
      { YYGUARD; if (!IS_EMPTY($3)) { SUPPORTED($3, "5.1.14", "IF EXISTS"); } BUILD($$, RPN_DropTrigger, $1, $2, $3, $4);
        SUPPORTED($$, "5.0.2", "DROP TRIGGER Statement"); WRAP($$, RPN_Stmt); }
  | DROP PROCEDURE if_exists routine_name
      { YYGUARD; BUILD($$, RPN_DropProcedure, $1, $2, $3, $4); SUPPORTED($$, "5.0.1", "DROP PROCEDURE Statement"); WRAP($$, RPN_Stmt); }
  | DROP FUNCTION if_exists routine_name
      { YYGUARD; BUILD($$, RPN_DropFunction, $1, $2, $3, $4); SUPPORTED($$, "5.0.1", "DROP FUNCTION Statement"); WRAP($$, RPN_Stmt); }
  | DROP USER user_password_list
      { YYGUARD; BUILD($$, RPN_DropUser, $1, $2, $3); SUPPORTED($$, "4.1.1", "DROP USER"); WRAP($$, RPN_Stmt); }
  ;
online_option : | ONLINE | OFFLINE ;
optional_temporary : | TEMPORARY ;
if_exists
  :
  | IF EXISTS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "3.22.2", "IF EXISTS"); }
  ;
drop_behaviour
  :
  | RESTRICT { YYGUARD; SUPPORTED($1, "3.23.29", "RESTRICT"); WRAP($$, RPN_CascadeConstraints); }
  | CASCADE { YYGUARD; SUPPORTED($1, "3.23.29", "CASCADE"); WRAP($$, RPN_CascadeConstraints); }
  ;
view_name
  : qualified_name
  | '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2); }
  ;
view_name_list
  : view_name { YYGUARD; WRAP($$, TMP_LIST2); }
  | view_name_list ',' view_name { YYGUARD; APPEND($$, $2, $3); }
  ;
trigger_name
  : identifier { YYGUARD; SUPPORTED($1, "5.0.11", "Trigger name without table name"); WRAP($$, RPN_QName); }
  | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
  | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
  ;
user_password_list
  : user_password { YYGUARD; WRAP($$, TMP_LIST2); }
  | user_password_list ',' user_password { YYGUARD; APPEND($$, $2, $3); }
  ;
user_password
  : user_name
  | user_name IDENTIFIED BY string_expression
      { YYGUARD; WRAP($4, RPN_UserPassword); BUILD($2, RPN_UserAuthentication, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
  | user_name IDENTIFIED BY PASSWORD string_expression
      { YYGUARD; WRAP($5, RPN_UserPassword); BUILD($2, RPN_UserAuthentication, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
  ;
do_statement
  : DO expression_list { YYGUARD; BUILD($$, RPN_Do, $1, $2); SUPPORTED($$, "3.23.47", "DO Statement"); WRAP($$, RPN_Stmt); }
  ;
truncate_statement
  : TRUNCATE table_name
      { YYGUARD; BUILD($$, RPN_TruncateTable, $1, $2); SUPPORTED($$, "3.23.28", "TRUNCATE Statement"); WRAP($$, RPN_Stmt); }
  | TRUNCATE TABLE table_name
      { YYGUARD; SUPPORTED($2, "3.23.32", "TABLE"); BUILD($$, RPN_TruncateTable, $1, $2, $3);
        SUPPORTED($$, "3.23.28", "TRUNCATE Statement"); WRAP($$, RPN_Stmt); }
  ;
use_statement
  : USE use_target { YYGUARD; BUILD($$, RPN_UseDb, $1, $2); WRAP($$, RPN_Stmt); }
  | USE use_target ignored_items
      { YYGUARD; WRAP($3, RPN_Todo); MESSAGE($3, SEV_WARNING, "Text is ignored"); BUILD($$, RPN_UseDb, $1, $2, $3); WRAP($$, RPN_Stmt); }
  ;
use_target : identifier | string_literal ;
ignored_items
  : ignored_item { YYGUARD; WRAP($$, TMP_LIST2); }
  | ignored_items ignored_item { YYGUARD; APPEND($$, $2); }
  ;
/* Words after the database name are kept token by token: read as
   expressions they could be cut in more than one way. */
ignored_item : error | Identifier ;

/* ---- transactions, XA and table locks ---- */
transaction_statement : begin_statement | transaction_control_statement ;
begin_statement
  : BEGIN { YYGUARD; WRAP($$, RPN_BeginTransaction); SUPPORTED($$, "3.23.17", "BEGIN in transaction control"); WRAP($$, RPN_Stmt); }
  | BEGIN WORK { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2); SUPPORTED($$, "3.23.19", "BEGIN WORK"); WRAP($$, RPN_Stmt); }
  ;
transaction_control_statement
  : COMMIT optional_work chain_option release_option
      { YYGUARD; BUILD($$, RPN_Commit, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
  | ROLLBACK optional_work chain_option release_option
      { YYGUARD; BUILD($$, RPN_Rollback, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
  | ROLLBACK optional_work TO SAVEPOINT savepoint_name
      { YYGUARD; SUPPORTED($4, "4.1.1", "ROLLBACK TO SAVEPOINT name"); BUILD($3, RPN_TransactionSavepointName, $3, $4, $5);
        BUILD($$, RPN_Rollback, $1, $2, $3); WRAP($$, RPN_Stmt); }
  | START TRANSACTION { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2); SUPPORTED($$, "4.0.11", "START TRANSACTION"); WRAP($$, RPN_Stmt); }
  | START TRANSACTION WITH CONSISTENT SNAPSHOT
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); SUPPORTED($3, "4.1.8", "WITH CONSISTENT SNAPSHOT");
        BUILD($$, RPN_BeginTransaction, $1, $2, $3); SUPPORTED($$, "4.0.11", "START TRANSACTION"); WRAP($$, RPN_Stmt); }
  | RELEASE SAVEPOINT savepoint_name
      { YYGUARD; SUPPORTED($2, "4.0.14", "SAVEPOINT"); BUILD($$, RPN_ReleaseSavepoint, $1, $2, $3); WRAP($$, RPN_Stmt); }
  | SAVEPOINT savepoint_name
      { YYGUARD; BUILD($$, RPN_Savepoint, $1, $2); SUPPORTED($$, "4.0.14", "SAVEPOINT"); WRAP($$, RPN_Stmt); }
  | UNLOCK table_keyword
      { YYGUARD; BUILD($$, RPN_UnlockTable, $1, $2); WRAP($$, RPN_Stmt);
        DEPRECATED($$, "5.0.12", "Remove UNLOCK from stored procedure", "UNLOCK in stored procedure"); }
  | LOCK table_keyword lock_items
      { YYGUARD; BUILD($$, RPN_LockTable, $1, $2, $3); WRAP($$, RPN_Stmt);
        DEPRECATED($$, "5.0.12", "Remove LOCK from stored procedure", "LOCK in stored procedure"); }
  | SET optional_option scope TRANSACTION ISOLATION LEVEL isolation_level
      { YYGUARD; BUILD($$, RPN_SetTransaction, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
  | xa_statement { YYGUARD; SUPPORTED($$, "5.0.3", "XA transaction statement"); WRAP($$, RPN_Stmt); }
  ;
optional_work : | WORK { YYGUARD; SUPPORTED($$, "5.0.3", "WORK"); } ;
chain_option
  :
  | AND CHAIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.0.3", "AND [NO] CHAIN"); }
  | AND NO CHAIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "5.0.3", "AND [NO] CHAIN"); }
  ;
release_option
  :
  | RELEASE { YYGUARD; WRAP($$, TMP_LIST); SUPPORTED($$, "5.0.3", "[NO] RELEASE"); }
  | NO RELEASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.0.3", "[NO] RELEASE"); }
  ;
savepoint_name : identifier { YYGUARD; SUPPORTED($1, "4.1.0", "Name in SAVEPOINT"); WRAP($$, RPN_QName); } ;
isolation_level
  : READ COMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | READ UNCOMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | REPEATABLE READ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | SERIALIZABLE
  ;
lock_items
  : lock_item { YYGUARD; WRAP($$, TMP_LIST2); }
  | lock_items ',' lock_item { YYGUARD; APPEND($$, $2, $3); }
  ;
lock_item
  : table_name lock_alias lock_type
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($1, RPN_TableRef, $1, $2); WRAP($1, RPN_TableRefList);
        WRAP($3, RPN_LockMode); BUILD($$, RPN_LockTableItem, $1, $3); }
  ;
lock_alias
  :
  | identifier { YYGUARD; WRAP($$, RPN_QName); WRAP($$, RPN_Alias); }
  | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
  ;
lock_type
  : READ | WRITE
  | READ LOCAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | LOW_PRIORITY WRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
xa_statement
  : XA xa_start_keyword xid { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2, $3); }
  | XA xa_start_keyword xid JOIN { YYGUARD; DEPRECATED($4, "5.1.0", "", "JOIN | RESUME"); BUILD($$, RPN_BeginTransaction, $1, $2, $3, $4); }
  | XA xa_start_keyword xid RESUME { YYGUARD; DEPRECATED($4, "5.1.0", "", "JOIN | RESUME"); BUILD($$, RPN_BeginTransaction, $1, $2, $3, $4); }
  | XA END xid { YYGUARD; BUILD($$, RPN_IdleTransaction, $1, $2, $3); }
  | XA END xid SUSPEND { YYGUARD; DEPRECATED($4, "5.1.0", "", "SUSPEND FOR MIGRATE"); BUILD($$, RPN_IdleTransaction, $1, $2, $3, $4); }
  | XA END xid SUSPEND FOR MIGRATE
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5, $6); DEPRECATED($4, "5.1.0", "", "SUSPEND FOR MIGRATE"); BUILD($$, RPN_IdleTransaction, $1, $2, $3, $4); }
  | XA PREPARE xid { YYGUARD; BUILD($$, RPN_PrepareTransaction, $1, $2, $3); }
  | XA COMMIT xid { YYGUARD; BUILD($$, RPN_Commit, $1, $2, $3); }
  | XA COMMIT xid ONE PHASE { YYGUARD; BUILD($4, TMP_LIST, $4, $5); BUILD($$, RPN_Commit, $1, $2, $3, $4); }
  | XA ROLLBACK xid { YYGUARD; BUILD($$, RPN_Rollback, $1, $2, $3); }
  | XA RECOVER { YYGUARD; BUILD($$, RPN_RecoverTransaction, $1, $2); }
  ;
xa_start_keyword : START | BEGIN ;
xid
  : string_or_hex
  | string_or_hex ',' string_or_hex { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | string_or_hex ',' string_or_hex ',' format_id { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  ;
format_id
  : IntegerLiteral
  | HexLiteral { YYGUARD; WRAP($$, RPN_Hex); }
  | HexDigitLiteral { YYGUARD; WRAP($$, RPN_Hex); }
  ;

/* ---- FIELDS and LINES formats ---- */
fields_clause
  :
  | FIELDS field_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
field_options
  : field_option
  | field_options field_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
field_option
  : TERMINATED BY string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | ENCLOSED BY string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | OPTIONALLY ENCLOSED BY string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | ESCAPED BY string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
lines_clause
  :
  | LINES line_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
line_options
  : line_option
  | line_options line_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
line_option
  : STARTING BY string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | TERMINATED BY string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
