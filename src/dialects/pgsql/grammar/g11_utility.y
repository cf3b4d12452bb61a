/* Maintenance and utility statements: ANALYZE, CHECKPOINT, CLUSTER, COMMENT
   ON, DO, LISTEN, NOTIFY, UNLISTEN, LOAD, LOCK, REASSIGN OWNED, REINDEX and
   VACUUM. */

utility_statement
    : ANALYZE opt_verbose { YYGUARD; BUILD($1, RPN_AnalyzeTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | ANALYZE opt_verbose qualified_name opt_column_list
      { YYGUARD; BUILD($1, RPN_AnalyzeTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | CHECKPOINT { YYGUARD; WRAP($1, RPN_Checkpoint); BUILD($$, RPN_Stmt, $1); }
    | CLUSTER opt_verbose opt_cluster_target
      { YYGUARD; BUILD($1, RPN_ClusterTable, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | CLUSTER simple_name ON qualified_name
      { YYGUARD; DEPRECATED($1, "8.3", "", "Use CLUSTER [VERBOSE] table_name [ USING index_name ] instead");
        BUILD($1, RPN_ClusterTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | LISTEN simple_name { YYGUARD; BUILD($1, RPN_ListenStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | notify_statement
    | UNLISTEN '*'
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($1, RPN_UnlistenStmt, $1, $2);
        BUILD($$, RPN_Stmt, $1); }
    | UNLISTEN simple_name { YYGUARD; BUILD($1, RPN_UnlistenStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | LOAD StringLiteral { YYGUARD; BUILD($1, RPN_LoadLibrary, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | do_statement
    | REINDEX reindex_object qualified_name opt_force
      { YYGUARD; BUILD($1, RPN_Reindex, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | VACUUM opt_vacuum_words opt_analyze opt_qualified_name opt_column_list
      [ if (!IS_EMPTY($5) && IS_EMPTY($3))
          PG_REJECT($5, EXPECTING_TEXT(VACUUM_COLUMNS_TEXT));
        YYGUARD; BUILD($1, RPN_VacuumStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); ]
    | VACUUM '(' vacuum_options ')' opt_qualified_name opt_column_list
      { YYGUARD; BUILD($1, RPN_VacuumStmt, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | REASSIGN OWNED BY name_list TO simple_name
      { YYGUARD; BUILD($1, RPN_ReassignOwned, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

notify_statement
    : NOTIFY simple_name { YYGUARD; BUILD($1, RPN_NotifyStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | NOTIFY simple_name ',' StringLiteral
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($1, RPN_NotifyStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

opt_verbose : { } | VERBOSE ;
opt_analyze : { } | ANALYZE ;
opt_force : { } | FORCE ;
opt_qualified_name : { } | qualified_name ;
reindex_object : INDEX | TABLE | DATABASE | SYSTEM ;
opt_cluster_target
    : { }
    | qualified_name
    | qualified_name USING qualified_name { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_vacuum_words
    : { }
    | vacuum_words
    ;
vacuum_words
    : vacuum_word { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | vacuum_words vacuum_word { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
vacuum_word : FULL | FREEZE | VERBOSE ;
vacuum_options
    : vacuum_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | vacuum_options ',' vacuum_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
vacuum_option : FULL | FREEZE | VERBOSE | ANALYZE ;

/* ---- LOCK ---- */
lock_statement
    : LOCK opt_table lock_tables opt_lock_mode opt_nowait
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5); BUILD($3, RPN_LockTableItem, $3, $4);
        BUILD($1, RPN_LockTable, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
opt_table : { } | TABLE ;
lock_tables
    : lock_table { YYGUARD; WRAP($1, RPN_TableRefList); $$ = $1; }
    | lock_tables ',' lock_table { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
lock_table
    : qualified_name { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); WRAP($1, RPN_TableRef); $$ = $1; }
    | ONLY qualified_name
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::QNAME); BUILD($$, RPN_TableRef, $1, $2); }
    ;
opt_lock_mode
    : { }
    | IN_ lock_mode MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
lock_mode
    : ACCESS SHARE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | ACCESS EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | ROW SHARE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | ROW EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | SHARE UPDATE EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2, $3); }
    | SHARE ROW EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2, $3); }
    | SHARE { YYGUARD; WRAP($1, RPN_LockMode); $$ = $1; }
    | EXCLUSIVE { YYGUARD; WRAP($1, RPN_LockMode); $$ = $1; }
    ;
opt_nowait : { } | NOWAIT { YYGUARD; WRAP($1, RPN_LockWait); $$ = $1; } ;

/* ---- COMMENT ON ---- */
comment_statement
    : COMMENT ON comment_object IS comment_text
      { YYGUARD; BUILD($1, RPN_CommentOn, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;
comment_text
    : StringLiteral { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::STRING_LITERAL); WRAP($1, RPN_ObjectComment); $$ = $1; }
    | null_literal { YYGUARD; WRAP($1, RPN_ObjectComment); $$ = $1; }
    ;
comment_object
    : COLUMN identifier '.' identifier
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4); WRAP($2, RPN_Column); BUILD($$, TMP_LIST, $1, $2); }
    | COLUMN identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4, $5, $6); WRAP($2, RPN_Column); BUILD($$, TMP_LIST, $1, $2); }
    | comment_object_kind qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AGGREGATE qualified_name '(' type_list_or_star ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CAST '(' simple_type AS simple_type ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | CONSTRAINT simple_name ON qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RULE simple_name ON qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | TRIGGER simple_name ON qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | FUNCTION qualified_name '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | FUNCTION qualified_name '(' type_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | LARGE OBJECT IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OPERATOR operator_name_chars '(' drop_arg_type ',' drop_arg_type ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | OPERATOR CLASS qualified_name USING qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | OPERATOR FAMILY qualified_name USING qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | LANGUAGE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PROCEDURAL LANGUAGE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TEXT_ SEARCH text_search_kind qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
comment_object_kind
    : TABLE | CONVERSION | DATABASE | DOMAIN_ | INDEX | ROLE | SCHEMA | SEQUENCE | TABLESPACE | TYPE | VIEW
    ;
text_search_kind : CONFIGURATION | DICTIONARY | PARSER | TEMPLATE ;
type_list_or_star
    : '*' { YYGUARD; RENAME($1, RPT_Identifier_); $$ = $1; }
    | type_list
    ;
type_list
    : data_type { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_list ',' data_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- DO ---- */
do_statement
    : DO do_body { YYGUARD; BUILD($1, RPN_Do, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | DO LANGUAGE do_language do_body
      { YYGUARD; BUILD($2, RPN_RoutineLanguage, $2, $3); BUILD($1, RPN_Do, $1, $2, $4); BUILD($$, RPN_Stmt, $1); }
    ;
do_language : identifier | StringLiteral ;
/* A code body is the same PL/pgSQL block as a routine body. */
do_body
    : StringLiteral
    | plpgsql_block
    ;
