/* ALTER TABLE with its alterations and partition operations, CREATE INDEX,
   the database statements, CREATE and ALTER VIEW, CALL and the prepared
   statement commands. */

alter_table_statement
  : ALTER online_keyword optional_ignore TABLE table_name alterations
      { YYGUARD; BUILD($$, RPN_AlterTable, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
  ;
online_keyword
  :
  | ONLINE { YYGUARD; SUPPORTED($$, "5.1.22", "ONLINE"); }
  | OFFLINE { YYGUARD; SUPPORTED($$, "5.1.22", "OFFLINE"); }
  ;
alterations
  :
  | alteration_list
  | order_by_alteration { YYGUARD; WRAP($$, RPN_Todo); }
  | alteration_list ',' order_by_alteration { YYGUARD; WRAP($3, RPN_Todo); BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
alteration_list
  : alteration_item { YYGUARD; WRAP($$, TMP_LIST2); }
  | alteration_list ',' alteration_item { YYGUARD; APPEND($$, $2, $3); }
  ;
alteration_item
  : ADD add_target { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2); }
  | ADD constraint_name_clause { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
  | alteration { YYGUARD; WRAP($$, RPN_Todo); }
  ;
add_target
  : optional_column column_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | optional_column column_definition column_position { YYGUARD; WRAP($3, RPN_ColumnPosition); BUILD($$, TMP_LIST, $1, $2, $3); }
  | optional_column table_elements { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | fulltext_or_spatial index_keyword_option index_name_opt index_key_list index_options_opt2
      { YYGUARD; if (!IS_EMPTY($5)) { SUPPORTED($5, "5.1.10", "Index options"); } BUILD($$, RPN_Index, $1, $2, $3, $4, $5); }
  | index_keyword index_name_opt index_type_opt index_key_list index_options_opt2
      { YYGUARD; if (!IS_EMPTY($3)) { DEPRECATED($3, "5.1.10", "Use of the option in this position is deprecated", "TYPE option before ON"); }
        if (!IS_EMPTY($5)) { SUPPORTED($5, "5.1.10", "Index options"); } BUILD($$, RPN_Index, $1, $2, $3, $4, $5); }
  | table_constraint_body
  ;
/* The table constraints that ADD takes after an optional CONSTRAINT name
   (a bare CONSTRAINT name is the alteration of its own above). */
table_constraint_body
  : constraint_name_option PRIMARY KEY index_name_type index_column_list index_options_option
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); CONSTRAINT_CAT($$, 37); }
  | constraint_name_option UNIQUE index_keyword_option index_name_type index_column_list index_options_option
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); CONSTRAINT_CAT($$, 36); }
  | constraint_name_option FOREIGN KEY index_name_option index_column_list references_clause
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); CONSTRAINT_CAT($$, 39); }
  | constraint_name_option CHECK condition { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, 40); }
  ;
optional_column : | COLUMN ;
column_position
  : FIRST
  | AFTER column_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
alteration
  : DROP drop_alter_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | ALTER optional_column column_name column_default_change { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | CHANGE optional_column column_name column_definition
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "4.0.1", "CHANGE"); }
  | CHANGE optional_column column_name column_definition column_position
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "4.0.1", "CHANGE"); }
  | CONVERT TO character_set_keyword charset_name optional_collation
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "4.1.2", "CONVERT TO CHAR[ACTER] SET charset-name [collate clause]"); }
  | DISABLE KEYS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | ENABLE KEYS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DISCARD TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | IMPORT TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | MODIFY optional_column column_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "4.0.1", "MODIFY column"); }
  | MODIFY optional_column column_definition column_position
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "4.0.1", "MODIFY column"); }
  | RENAME rename_to table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | table_options_plain
  | partition_operation { YYGUARD; SUPPORTED($$, "5.1.1", "PARTITION operation"); }
  ;
optional_collation : | collation_clause ;
rename_to : | TO | AS ;
table_options_plain
  : table_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | table_options_plain table_option { YYGUARD; APPEND($$, $2); }
  ;
drop_alter_target
  : optional_column column_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | index_keyword simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | FOREIGN KEY simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "4.0.13", "DROP FOREIGN KEY"); }
  | PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
column_default_change
  : SET DEFAULT plain_default { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | DROP DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
plain_default
  : literal
  | sign literal { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
  | null_literal
  ;
partition_operation
  : ADD PARTITION '(' partition_definitions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | ADD PARTITION PARTITIONS IntegerLiteral
      { YYGUARD; UNDOCUMENTED($3, "0", "PARTITIONS"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | COALESCE PARTITION IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | partition_verb PARTITION partition_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | REORGANIZE PARTITION partition_names INTO '(' partition_definitions ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
  | REMOVE PARTITIONING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.1.8", "REMOVE PARTITIONING"); }
  ;
partition_verb : DROP | ANALYZE | CHECK | OPTIMIZE | REBUILD | REPAIR ;
partition_names : partition_name_items { YYGUARD; WRAP($$, RPN_Todo); } ;
partition_name_items
  : simple_name { YYGUARD; WRAP($$, TMP_LIST2); }
  | partition_name_items ',' simple_name { YYGUARD; APPEND($$, $2, $3); }
  ;
order_by_alteration
  : ORDER BY index_order_items { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
  ;
index_order_items
  : index_order_item { YYGUARD; WRAP($$, TMP_LIST2); }
  | index_order_items ',' index_order_item { YYGUARD; APPEND($$, $2, $3); }
  ;
index_order_item
  : column_name sort_direction { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_OrderByItem, $1, $2); }
  ;

/* ---- CREATE INDEX ---- */
create_index_statement
  : CREATE online_keyword index_kind_option INDEX simple_name index_type_opt ON table_name '(' index_key_items ')' index_options_opt2
      { YYGUARD; if (!IS_EMPTY($6)) { DEPRECATED($6, "5.1.10", "Use of the option in this position is deprecated", "TYPE option before ON"); }
        WRAP($10, RPN_IndexItemList); BUILD($7, RPN_IndexOn, $7, $8, $9, $10, $11);
        BUILD($$, RPN_CreateIndex, $1, $2, $3, $4, $5, $6, $7, $12); WRAP($$, RPN_Stmt); }
  ;
index_kind_option : | UNIQUE | fulltext_or_spatial ;

/* ---- databases ---- */
database_word
  : DATABASE
  | SCHEMA { YYGUARD; SUPPORTED($$, "5.0.2", "SCHEMA synonym for  DATABASE keyword"); }
  ;
create_database_statement
  : CREATE database_word if_not_exists simple_name database_options_option
      { YYGUARD; BUILD($$, RPN_CreateDatabase, $1, $2, $3, $4, $5); SUPPORTED($$, "4.1.1", "CREATE DATABASE"); WRAP($$, RPN_Stmt); }
  ;
alter_database_statement
  : ALTER database_word database_options
      { YYGUARD; BUILD($$, RPN_AlterDatabase, $1, $2, $3); SUPPORTED($$, "4.1.1", "ALTER DATABASE");
        SUPPORTED($$, "4.1.8", "Optional database_name"); WRAP($$, RPN_Stmt); }
  | ALTER database_word simple_name database_options
      { YYGUARD; BUILD($$, RPN_AlterDatabase, $1, $2, $3, $4); SUPPORTED($$, "4.1.1", "ALTER DATABASE"); WRAP($$, RPN_Stmt); }
  | ALTER database_word
      { YYGUARD; VERSION($1, "", "4.1.1", "5.1.21", "You must specify at least one option", "Empty option list");
        BUILD($$, RPN_AlterDatabase, $1, $2); SUPPORTED($$, "4.1.1", "ALTER DATABASE");
        SUPPORTED($$, "4.1.8", "Optional database_name"); WRAP($$, RPN_Stmt); }
  | ALTER database_word simple_name
      { YYGUARD; VERSION($1, "", "4.1.1", "5.1.21", "You must specify at least one option", "Empty option list");
        BUILD($$, RPN_AlterDatabase, $1, $2, $3); SUPPORTED($$, "4.1.1", "ALTER DATABASE"); WRAP($$, RPN_Stmt); }
  | ALTER database_word simple_name UPGRADE DATA DIRECTORY NAME
      { YYGUARD; SUPPORTED_RANGE($$, "5.1.23", $4, $7, "UPGRADE DATA DIRECTORY NAME");
        BUILD($$, RPN_AlterDatabase, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "4.1.1", "ALTER DATABASE"); WRAP($$, RPN_Stmt); }
  ;
rename_database_statement
  : RENAME database_word simple_name TO simple_name
      { YYGUARD; BUILD($$, RPN_RenameDatabase, $1, $2, $3, $4, $5);
        VERSION($$, "", "5.1.7", "5.1.23", "Use  ALTER DATABASE db_name UPGRADE DATA DIRECTORY NAME", "RENAME DATABASE"); WRAP($$, RPN_Stmt); }
  ;
database_options_option : | database_options ;
database_options
  : database_option
  | database_options database_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
database_option
  : character_set_keyword optional_assign charset_name { YYGUARD; BUILD($$, RPN_CharacterSet, $1, $2, $3); }
  | DEFAULT character_set_keyword optional_assign charset_name { YYGUARD; BUILD($$, RPN_CharacterSet, $1, $2, $3, $4); }
  | COLLATE optional_assign collation_name { YYGUARD; BUILD($$, RPN_Collation, $1, $2, $3); }
  | DEFAULT COLLATE optional_assign collation_name { YYGUARD; BUILD($$, RPN_Collation, $1, $2, $3, $4); }
  ;

/* ---- views ---- */
create_view_statement
  : CREATE or_replace_option view_algorithm_option definer_clause_option sql_security_option VIEW view_name view_columns_option AS query check_option
      { YYGUARD; ViewNotes($4, $5); BUILD($9, RPN_CreateAs, $9, $10); CHECK_EVENT($9, 116);
        BUILD($$, RPN_CreateView, $1, $2, $3, $4, $5, $6, $7, $8, $9, $11); SUPPORTED($$, "5.0.1", "CREATE VIEW"); WRAP($$, RPN_Stmt); }
  ;
alter_view_statement
  : ALTER view_algorithm_option definer_clause_option sql_security_option VIEW view_name view_columns_option AS query check_option
      { YYGUARD; ViewNotes($3, $4); BUILD($8, RPN_CreateAs, $8, $9); CHECK_EVENT($8, 116);
        BUILD($$, RPN_AlterView, $1, $2, $3, $4, $5, $6, $7, $8, $10); SUPPORTED($$, "5.0.1", "ALTER VIEW"); WRAP($$, RPN_Stmt); }
  ;
or_replace_option : | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;
view_algorithm_option
  :
  | ALGORITHM Equal view_algorithm_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
view_algorithm_word : MERGE | TEMPTABLE | UNDEFINED ;
definer_clause_option : | definer_clause ;
definer_clause
  : DEFINER Equal CURRENT_USER { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
  | DEFINER Equal CURRENT_USER '(' ')' { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
  | DEFINER Equal user_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
  ;
sql_security_option : | sql_security ;
sql_security
  : SQL_ SECURITY DEFINER { YYGUARD; BUILD($$, RPN_SqlSecurity, $1, $2, $3); }
  | SQL_ SECURITY INVOKER { YYGUARD; BUILD($$, RPN_SqlSecurity, $1, $2, $3); }
  ;
view_columns_option
  :
  | '(' view_column_items ')' { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
view_column_items
  : column_name { YYGUARD; WRAP($$, RPN_ColumnSpec); WRAP($$, TMP_LIST2); }
  | view_column_items ',' column_name { YYGUARD; WRAP($3, RPN_ColumnSpec); APPEND($$, $2, $3); }
  ;
check_option
  :
  | WITH CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3); }
  | WITH CASCADED CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
  | WITH LOCAL CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
  ;

/* ---- CALL and prepared statements ---- */
call_statement
  : CALL identifier '(' ')' { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4); BUILD($$, RPN_Call, $1, $2); WRAP($$, RPN_Stmt); }
  | CALL identifier '(' call_arguments ')' { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4, $5); BUILD($$, RPN_Call, $1, $2); WRAP($$, RPN_Stmt); }
  | CALL identifier '.' identifier '(' ')'
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4, $5, $6); BUILD($$, RPN_Call, $1, $2); WRAP($$, RPN_Stmt); }
  | CALL identifier '.' identifier '(' call_arguments ')'
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Call, $1, $2); WRAP($$, RPN_Stmt); }
  | CALL simple_name
      { YYGUARD; BUILD($$, RPN_Call, $1, $2); SUPPORTED($$, "5.1.13", "No parentheses in a CALL statement"); WRAP($$, RPN_Stmt); }
  | CALL identifier '.' identifier
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4); BUILD($$, RPN_Call, $1, $2);
        SUPPORTED($$, "5.1.13", "No parentheses in a CALL statement"); WRAP($$, RPN_Stmt); }
  ;
call_arguments
  : expression { YYGUARD; WRAP($$, RPN_Param); WRAP($$, RPN_ParamList); }
  | call_argument_items ',' expression { YYGUARD; WRAP($3, RPN_Param); APPEND($$, $2, $3); WRAP($$, RPN_ParamList); }
  ;
call_argument_items
  : expression { YYGUARD; WRAP($$, RPN_Param); WRAP($$, TMP_LIST2); }
  | call_argument_items ',' expression { YYGUARD; WRAP($3, RPN_Param); APPEND($$, $2, $3); }
  ;
prepared_statement_command
  : prepared_statement { YYGUARD; SUPPORTED($$, "4.1.0", "[DEALLOCATE] PREPARE | EXECUTE"); WRAP($$, RPN_Stmt); }
  ;
prepared_statement
  : PREPARE simple_name FROM string_literal { YYGUARD; BUILD($$, RPN_PrepareStmt, $1, $2, $3, $4); }
  | PREPARE simple_name FROM AtIdentifier { YYGUARD; BUILD($$, RPN_PrepareStmt, $1, $2, $3, $4); }
  | EXECUTE simple_name { YYGUARD; BUILD($$, RPN_ExecutePreparedStmt, $1, $2); }
  | EXECUTE simple_name USING user_variables { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_ExecutePreparedStmt, $1, $2, $3); }
  | DEALLOCATE PREPARE simple_name { YYGUARD; BUILD($$, RPN_DropPreparedStmt, $1, $2, $3); }
  | DROP PREPARE simple_name { YYGUARD; BUILD($$, RPN_DropPreparedStmt, $1, $2, $3); }
  ;
user_variables
  : AtIdentifier { YYGUARD; WRAP($$, TMP_LIST2); }
  | user_variables ',' AtIdentifier { YYGUARD; APPEND($$, $2, $3); }
  ;
