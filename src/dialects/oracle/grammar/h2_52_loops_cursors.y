/* PL/SQL loops (LOOP, WHILE, numeric and cursor FOR) and FORALL. A loop's
   node is wrapped in RPN_Stmt and grouped with its ';'. */

loop_statement
    : loop_body ';' { YYGUARD; WRAP($1, RPN_LoopStmt); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | WHILE condition loop_body ';'
      { YYGUARD; BUILD($1, RPN_WhileStmt, $1, $2, $3); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $4); }
    | FOR loop_index IN_ for_range loop_body ';'
      { YYGUARD; BUILD($1, RPN_ForStmt, $1, $2, $3, $4, $5); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $6); }
    | FOR loop_index IN_ REVERSE for_range loop_body ';'
      { YYGUARD; WRAP($4, RPN_Reverse); BUILD($1, RPN_ForStmt, $1, $2, $3, $4, $5, $6); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $7); }
    | FOR loop_index IN_ cursor_source loop_body ';'
      { YYGUARD; WRAP($4, RPN_ForLoopCursor); BUILD($1, RPN_CursorForStmt, $1, $2, $3, $4, $5); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $6); }
    ;

loop_body
    : LOOP plsql_statement_list END LOOP end_label { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

loop_index
    : name { YYGUARD; WRAP($1, RPN_LoopIndexDecl); $$ = $1; }
    ;

for_range
    : expr DotDot expr
      { YYGUARD; WRAP($1, RPN_RangeLow); WRAP($3, RPN_RangeHigh); BUILD($1, RPN_ForLoopRange, $1, $2, $3);
        BUILD($$, RPN_Boundary, $1); }
    ;

/* A named cursor (a column name: object_name) takes its arguments into its
   name; a query stands in parentheses. */
cursor_source
    : object_name { YYGUARD; if (ID($1) != RPN_QName) WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203); $$ = $1; }
    | object_name param_list_empty
      { YYGUARD; if (ID($1) != RPN_QName) WRAP($1, RPN_QName); APPEND($1, $2); WRAP($1, RPN_Expr); EXPR_CAT($1, 203); $$ = $1; }
    | '(' select_query ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    ;

/* FORALL takes one DML statement, whose ';' stays with it. */
forall_clause
    : FORALL loop_index IN_ loop_forall_bounds loop_opt_save_exceptions loop_forall_body
      { YYGUARD; WRAP($6, RPN_StmtList); BUILD($1, RPN_ForallStmt, $1, $2, $3, $4, $5, $6);
        SUPPORTED($1, "8.1.5", "Forall Statement"); BUILD($$, RPN_Stmt, $1); }
    ;

loop_forall_bounds
    : for_range
    | INDICES OF name_or_call
      { YYGUARD; BUILD($1, RPN_BoundaryIndicesOf, $1, $2, $3); BUILD($$, RPN_Boundary, $1); }
    | INDICES OF name_or_call BETWEEN expr AND expr
      { YYGUARD; BUILD($1, RPN_BoundaryIndicesOf, $1, $2, $3); WRAP($5, RPN_RangeLow); WRAP($7, RPN_RangeHigh);
        BUILD($4, RPN_ForLoopRange, $4, $5, $6, $7); BUILD($$, RPN_Boundary, $1, $4); }
    | VALUES OF name_or_call
      { YYGUARD; BUILD($1, RPN_BoundaryValuesOf, $1, $2, $3); BUILD($$, RPN_Boundary, $1); }
    ;

loop_opt_save_exceptions
    :
    | SAVE EXCEPTIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "SAVE EXCEPTIONS"); }
    ;

loop_forall_body
    : delete_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | update_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | insert_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | execute_immediate_statement { YYGUARD; SUPPORTED($1, "9.0.1", "Execute Statement in FORALL Statement"); }
    | merge_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "", "Merge Statement in FORALL Statement"); }
    ;

/* Cursor statements, dynamic SQL and PIPE ROW. */
open_statement
    : OPEN object_name ';'
      { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | OPEN object_name param_list_empty ';'
      { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2, $3); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $4); }
    | OPEN cur_cursor FOR select_query ';'
      { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | OPEN cur_cursor FOR expr ';'
      { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | OPEN cur_cursor FOR expr USING cur_bind_list ';'
      { YYGUARD; SUPPORTED($5, "8.1.5", "USING"); BUILD($1, RPN_OpenStmt, $1, $2, $3, $4, $5, $6); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $7); }
    | OPEN cur_cursor FOR select_query USING cur_open_bind_list ';'
      { YYGUARD; SUPPORTED($5, "10.2.0", "USING bind variable list"); WRAP($6, RPN_ParamList);
        BUILD($1, RPN_OpenStmt, $1, $2, $3, $4, $5, $6); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $7); }
    ;

cur_cursor
    : column_name_or_host_variable
    ;

cur_open_bind_list
    : cur_open_bind { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cur_open_bind_list ',' cur_open_bind { YYGUARD; APPEND($1, $2, $3); }
    ;

cur_open_bind
    : cur_bind_mode name_or_call
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 203); BUILD($$, RPN_Param, $1, $2); }
    ;

cur_bind_mode
    : IN_
    | OUT_
    | IN_OUT
    ;

cur_bind_list
    : cur_bind_argument { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | cur_bind_list ',' cur_bind_argument { YYGUARD; APPEND($1, $2, $3); }
    ;

cur_bind_argument
    : expr { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | IN_ expr { YYGUARD; BUILD($$, RPN_Param, $1, $2); }
    | OUT_ variable_target { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 203); BUILD($$, RPN_Param, $1, $2); }
    | IN_ OUT_ variable_target
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 203); BUILD($$, RPN_Param, $1, $2, $3); }
    ;

fetch_statement
    : FETCH cur_cursor into_list_clause cur_opt_limit ';'
      { YYGUARD; BUILD($1, RPN_FetchStmt, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    ;

cur_opt_limit
    :
    | LIMIT expr { YYGUARD; BUILD($$, RPN_BulkLimit, $1, $2); }
    ;

close_statement
    : CLOSE cur_cursor ';'
      { YYGUARD; BUILD($1, RPN_CloseStmt, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    ;

execute_immediate_statement
    : EXECUTE IMMEDIATE expr opt_into_list_clause cur_opt_using cur_opt_dynamic_returning ';'
      { YYGUARD; BUILD($1, RPN_ExecuteStmt, $1, $2, $3, $4, $5, $6); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $7); }
    ;

cur_opt_using
    :
    | USING cur_bind_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

cur_opt_dynamic_returning
    :
    | return_or_returning into_list_clause { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2); }
    | return_or_returning select_list into_list_clause { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2, $3); }
    ;

/* PIPE ROW: the word before ROW is checked while exploring too. */
pipe_row_statement
    : cur_pipe_word ROW cur_pipe_check '(' expr ')' ';'
      { YYGUARD; BUILD($4, RPN_Expr, $4, $5, $6); EXPR_CAT($4, 35); RENAME($1, RPT_PIPE);
        BUILD($1, RPN_PipeRowStmt, $1, $2, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $7); }
    ;

cur_pipe_word
    : PIPE
    | ident
    ;

cur_pipe_check
    : [ RESERVED_USE(!UPPER_IS($-1, "PIPE"), $-1, SEV_ERROR, EXPECTING_TEXT("PIPE")); ]
    ;
