/* DECLARE cursor (a statement of its own, and a declaration of procedure
   bodies), EXECUTE IMMEDIATE, EXECUTE, EXCHANGE, TRUNCATE, REFRESH TABLE and
   PREPARE. */

statement
    : declare_cursor_statement
    | dynamic_statement
    ;

procedure_sql_statement
    : dynamic_statement
    ;

compound_declaration
    : DECLARE cursor_specification { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The DECLARE here switched the host-name mode on; it ends after CURSOR at
   the latest, and with the declaration. */
declare_cursor_statement
    : embedded_declare cursor_specification
      { YYGUARD; ZOS_HOST_NAMES(false); BUILD($$, RPN_DeclSet, $1, $2); WRAP($$, RPN_Stmt); }
    ;

/* The host-language name ends at CURSOR: the query after FOR reads with the
   ordinary word characters (T.A and A=1 are not one word each). */
cursor_specification
    : identifier opt_cursor_scroll CURSOR host_names_off opt_cursor_options FOR cursor_source
      { YYGUARD; BUILD($$, RPN_CursorSpec, $1, $2, $3, $5, $6, $7); }
    ;

cursor_source
    : select_statement
    | identifier
    ;

opt_cursor_scroll
    : { }
    | SCROLL { YYGUARD; WRAP($1, RPN_CursorScroll); $$ = $1; }
    | cursor_sensitivity SCROLL { YYGUARD; BUILD($$, RPN_CursorScroll, $1, $2); }
    ;

cursor_sensitivity
    : ASENSITIVE
    | INSENSITIVE
    | NO
    | SENSITIVE
    | SENSITIVE DYNAMIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SENSITIVE STATIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_cursor_options
    : { }
    | cursor_options
    ;

cursor_options
    : cursor_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cursor_options cursor_option { YYGUARD; APPEND($1, $2); }
    ;

cursor_option
    : WITH HOLD { YYGUARD; BUILD($$, RPN_CursorWithHold, $1, $2); }
    | WITHOUT HOLD { YYGUARD; BUILD($$, RPN_CursorWithHold, $1, $2); }
    | WITHOUT RETURN { YYGUARD; BUILD($$, RPN_CursorWithReturn, $1, $2); }
    | WITH RETURN { YYGUARD; BUILD($$, RPN_CursorWithReturn, $1, $2); }
    | WITH RETURN TO CALLER { YYGUARD; BUILD($$, RPN_CursorWithReturn, $1, $2, $3, $4); }
    | WITH RETURN TO CLIENT
      { YYGUARD; SUPPORTED_RANGE($3, "10.0.0", $3, $4, "TO CLIENT");
        MESSAGE($4, SEV_WARNING, "CLIENT is not supported by some DB2 servers");
        BUILD($$, RPN_CursorWithReturn, $1, $2, $3, $4); }
    | WITH ROWSET POSITIONING { YYGUARD; BUILD($$, RPN_RowsetPositioning, $1, $2, $3); }
    | WITHOUT ROWSET POSITIONING { YYGUARD; BUILD($$, RPN_RowsetPositioning, $1, $2, $3); }
    ;

/* ---- dynamic statements ---- */
dynamic_statement
    : EXECUTE IMMEDIATE expression { YYGUARD; ZOS_STMT($$, RPN_ExecuteStmt, $1, $2, $3); }
    | EXECUTE identifier { YYGUARD; ZOS_STMT($$, RPN_ExecuteStmt, $1, $2); }
    | EXECUTE identifier execute_using { YYGUARD; ZOS_STMT($$, RPN_ExecuteStmt, $1, $2, $3); }
    | EXCHANGE DATA BETWEEN TABLE qualified_name AND qualified_name
      { YYGUARD; ZOS_STMT($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "9.1.0", "EXCHANGE statement"); }
    | TRUNCATE opt_truncate_table_word qualified_name opt_truncate_storage opt_truncate_triggers opt_immediate_word
      { YYGUARD; ZOS_STMT($$, RPN_TruncateTable, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.1.0", "TRUNCATE statement"); }
    | REFRESH TABLE qualified_name opt_refresh_queryno
      { YYGUARD; WRAP($3, RPN_RefreshTableItem); WRAP($3, RPN_RefreshTableList);
        ZOS_STMT($$, RPN_RefreshTableStmt, $1, $2, $3, $4); }
    | PREPARE identifier opt_prepare_into prepare_source { YYGUARD; ZOS_STMT($$, RPN_PrepareStmt, $1, $2, $3, $4); }
    ;

execute_using
    : USING host_variable_targets opt_execute_for_rows { YYGUARD; BUILD($$, RPN_ExecuteUsingClause, $1, $2, $3); }
    | USING DESCRIPTOR descriptor_name opt_execute_for_rows { YYGUARD; BUILD($$, RPN_ExecuteUsingClause, $1, $2, $3, $4); }
    ;

opt_execute_for_rows
    : { }
    | FOR fetch_position ROWS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_truncate_table_word
    : { }
    | TABLE
    ;

opt_truncate_storage
    : { }
    | DROP STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REUSE STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_truncate_triggers
    : { }
    | IGNORE_ DELETE_ TRIGGERS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RESTRICT WHEN DELETE_ TRIGGERS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_immediate_word
    : { }
    | IMMEDIATE
    ;

opt_refresh_queryno
    : { }
    | QUERYNO IntegerLiteral { YYGUARD; BUILD($$, RPN_QueryNo, $1, $2); }
    ;

opt_prepare_into
    : { }
    | INTO descriptor_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INTO descriptor_name USING describe_using_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

prepare_source
    : FROM prepare_text { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ATTRIBUTES host_variable FROM prepare_text { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

prepare_text
    : host_variable
    | StringLiteral
    ;
