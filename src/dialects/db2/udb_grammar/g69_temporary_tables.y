/* CREATE GLOBAL TEMPORARY TABLE and DECLARE GLOBAL TEMPORARY TABLE: the
   column list (NOT NULL, DEFAULT and identity options; REF, LONG and SYSPROC
   taken as type names), LIKE and AS (fullselect) DEFINITION ONLY with their
   copy options, and the table options, which may repeat in any order. The
   marker after TABLE of the DECLARE form ends the extended word mode before
   the table name is read. Both are also statements of SQL PL bodies. */

statement
    : create_temporary_table_statement
    | declare_temporary_table_statement
    ;

sql_procedure_statement
    : create_temporary_table_statement
    | declare_temporary_table_statement
    ;

create_temporary_table_statement
    : CREATE GLOBAL_temporary TEMPORARY_table TABLE qualified_name temporary_table_definition
      opt_temporary_table_options
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($1, "9.7.0", "CREATE GLOBAL TEMPORARY TABLE"); BUILD($$, RPN_Stmt, $1); }
    ;

declare_temporary_table_statement
    : declare_keyword GLOBAL_temporary TEMPORARY_table TABLE temporary_table_marker qualified_name temporary_table_definition
      opt_temporary_table_options
      { YYGUARD; BUILD($1, RPN_DeclareTemporaryTable, $1, $2, $3, $4, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    ;

temporary_table_marker
    : { YYGUARD; UDB_EXTENDED_WORDS(false); }
    ;

temporary_table_definition
    : '(' temporary_column_list ')' { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3); }
    | LIKE qualified_name opt_copy_options { YYGUARD; BUILD($1, RPN_CreateLike, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | create_as DEFINITION ONLY opt_copy_options
      { YYGUARD; BUILD($2, RPN_DefinitionOnly, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    | '(' table_column_names ')' create_as DEFINITION ONLY opt_copy_options
      { YYGUARD; WRAP($2, RPN_RelationalProperties);
        UNDOCUMENTED($2, "0", "Column names specs for temporary tables with AS (fullselect)");
        BUILD($5, RPN_DefinitionOnly, $5, $6); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $7); }
    ;

temporary_column_list
    : temporary_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | temporary_column_list ',' temporary_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

temporary_column
    : table_column_ident temporary_column_type opt_temporary_column_options
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

temporary_column_type
    : column_data_type
    | temporary_keyword_type { YYGUARD; UDB_KEYWORD_TYPE($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;

temporary_keyword_type
    : REF | LONG | SYSPROC
    ;

opt_temporary_column_options
    : { }
    | temporary_column_options
    ;

temporary_column_options
    : temporary_column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | temporary_column_options temporary_column_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

temporary_column_option
    : not_null_option
    | default_clause
    | identity_clause
    ;

/* ---- Table options ---- */

opt_temporary_table_options
    : { }
    | temporary_table_options
    ;

temporary_table_options
    : temporary_table_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | temporary_table_options temporary_table_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

temporary_table_option
    : ON COMMIT temporary_rows_action ROWS { YYGUARD; BUILD($$, RPN_OnCommit, $1, $2, $3, $4); }
    | NOT_ LOGGED { YYGUARD; BUILD($$, RPN_LoggingClause, $1, $2); }
    | NOT_ LOGGED ON ROLLBACK temporary_rows_action ROWS
      { YYGUARD; BUILD($3, RPN_OnRollback, $3, $4, $5, $6);
        SUPPORTED($3, "8.1.0", "NOT LOGGED ON ROLLBACK DELETE/PRESERVE ROWS"); BUILD($$, RPN_LoggingClause, $1, $2, $3); }
    | LOGGED { YYGUARD; SUPPORTED($1, "9.7.0", "LOGGED"); WRAP($1, RPN_LoggingClause); $$ = $1; }
    | WITH REPLACE { YYGUARD; BUILD($$, RPN_WithReplace, $1, $2); }
    | IN_ tablespace_name { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1, $2); }
    | PARTITIONING KEY '(' key_column_list ')' opt_using_hashing
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_PartitioningKey, $1, $2, $3, $6);
        DEPRECATED($$, "9.7.0", "Removed from the doc", "PARTITIONING KEY clause"); }
    | CCSID encoding_value
      { YYGUARD; BUILD($$, RPN_EncodingScheme, $1, $2);
        DEPRECATED($$, "7.?.?", "", "Compatibility with DB2 for OS/390 and z/OS"); }
    | distribute_by_clause { YYGUARD; SUPPORTED($1, "9.7.0", "DISTRIBUTE BY HASH clause"); }
    ;

temporary_rows_action
    : PRESERVE
    | DELETE_
    ;
