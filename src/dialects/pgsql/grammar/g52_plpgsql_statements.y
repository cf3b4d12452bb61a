/* The statements of a PL/pgSQL block: IF, CASE, the loops, EXIT, CONTINUE,
   RETURN, NULL, assignment, dynamic EXECUTE, GET DIAGNOSTICS, OPEN, FETCH,
   MOVE, RAISE, PERFORM and SELECT INTO, and the query tail that may follow
   an expression. */

/* ---- IF ---- */
if_statement
    : IF condition opt_pl_query_tail THEN opt_block_statements opt_elsif_parts opt_else_part END IF
      { YYGUARD; BUILD($1, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1); }
    ;
opt_elsif_parts
    : { }
    | elsif_parts
    ;
elsif_parts
    : elsif_part
    | elsif_parts elsif_part
      { YYGUARD; if (ID($1) == RPN_Elsif) BUILD($$, TMP_LIST2, $1, $2); else { APPEND($1, $2); $$ = $1; } }
    ;
elsif_part
    : elsif_keyword condition THEN opt_block_statements { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); }
    ;
elsif_keyword : ELSIF | ELSEIF ;
opt_else_part
    : { }
    | ELSE opt_block_statements { YYGUARD; BUILD($$, RPN_Else, $1, $2); }
    ;

/* ---- CASE ---- */
case_statement
    : CASE case_when_list opt_case_statement_else END CASE
      { YYGUARD; BUILD($1, RPN_CaseStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | CASE expression case_when_list opt_case_statement_else END CASE
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($1, RPN_CaseStmt, $1, $2, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;
case_when_list
    : case_when { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | case_when_list case_when { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
case_when
    : WHEN expression_list THEN opt_block_statements { YYGUARD; BUILD($$, RPN_CaseStmtWhen, $1, $2, $3, $4); }
    ;
opt_case_statement_else
    : { }
    | ELSE opt_block_statements { YYGUARD; BUILD($$, RPN_CaseStmtElse, $1, $2); }
    ;

/* ---- loops: an optional label, then the loop's statement ---- */
loop_statement
    : opt_label LOOP opt_block_statements END LOOP opt_end_label
      { YYGUARD; BUILD($2, RPN_LoopStmt, $2, $3, $4, $5, $6); WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | opt_label WHILE condition loop_body
      { YYGUARD; BUILD($2, RPN_WhileStmt, $2, $3, $4); WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | opt_label FOR loop_index IN_ opt_reverse loop_range opt_loop_step loop_body
      { YYGUARD; BUILD($2, RPN_ForStmt, $2, $3, $4, $5, $6, $7, $8); WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | opt_label FOR loop_index IN_ loop_query loop_body
      { YYGUARD; WRAP($5, RPN_ForLoopCursor); BUILD($2, RPN_CursorForStmt, $2, $3, $4, $5, $6); WRAP($2, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $2); }
    | opt_label FOR loop_index IN_ EXECUTE value_expression opt_using_list loop_body
      { YYGUARD; BUILD($5, RPN_ExecuteStmt, $5, $6, $7); WRAP($5, RPN_ForLoopCursor);
        BUILD($2, RPN_CursorForStmt, $2, $3, $4, $5, $8); WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    ;
loop_index
    : simple_name { YYGUARD; WRAP($1, RPN_LoopIndexDecl); $$ = $1; }
    ;
loop_body
    : LOOP opt_block_statements END LOOP opt_end_label { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
opt_reverse
    : { }
    | REVERSE { YYGUARD; WRAP($1, RPN_Reverse); $$ = $1; }
    ;
loop_range
    : value_expression DotDot value_expression
      { YYGUARD; WRAP($1, RPN_RangeLow); WRAP($3, RPN_RangeHigh); BUILD($$, RPN_ForLoopRange, $1, $2, $3);
        WRAP($$, RPN_Boundary); }
    ;
opt_loop_step
    : { }
    | BY value_expression { YYGUARD; BUILD($$, RPN_LooopBy, $1, $2); }
    ;
loop_query
    : select_statement_query
    | update_head opt_returning { YYGUARD; BUILD($$, RPN_Update, $1, $2); }
    | delete_head opt_returning { YYGUARD; BUILD($$, RPN_Delete, $1, $2); }
    | insert_head opt_returning { YYGUARD; BUILD($$, RPN_Insert, $1, $2); }
    | qualified_name
      { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); }
    | qualified_name cursor_arguments
      { YYGUARD; APPEND($1, $2); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    ;
cursor_arguments
    : '(' cursor_argument_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
cursor_argument_list
    : expression { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cursor_argument_list ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- EXIT and CONTINUE ---- */
exit_statement
    : EXIT opt_end_label { YYGUARD; BUILD($1, RPN_ExitStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | EXIT opt_end_label WHEN condition
      { YYGUARD; BUILD($3, RPN_ExitWhen, $3, $4); BUILD($1, RPN_ExitStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
continue_statement
    : CONTINUE opt_end_label { YYGUARD; BUILD($1, RPN_ContinueStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CONTINUE opt_end_label WHEN condition
      { YYGUARD; BUILD($3, RPN_ContinueWhen, $3, $4); BUILD($1, RPN_ContinueStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- RETURN and NULL: an expression followed by a query tail becomes a
   query; a query tail without an expression is reported ---- */
return_statement
    : RETURN opt_next opt_return_value opt_pl_query_tail
      [ if (IS_EMPTY($3) && !IS_EMPTY($4)) PG_REJECT($1, "Expression expected when FROM... is used");
        YYGUARD;
        if (!IS_EMPTY($3) && !IS_EMPTY($4)) { PL_QUERY_FORM($3, $4); BUILD($1, RPN_ReturnStmt, $1, $2, $3); }
        else BUILD($1, RPN_ReturnStmt, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); ]
    | RETURN QUERY select_statement_query
      { YYGUARD; BUILD($1, RPN_ReturnStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | RETURN QUERY EXECUTE value_expression opt_using_list
      { YYGUARD; BUILD($3, RPN_QueryExecute, $3, $4, $5); BUILD($1, RPN_ReturnStmt, $1, $2, $3);
        BUILD($$, RPN_Stmt, $1); }
    ;
opt_next : { } | NEXT ;
opt_return_value : { } | expression ;
null_statement
    : NULL_ { YYGUARD; WRAP($1, RPN_NullStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

/* The clauses of a query that may follow an expression (ORDER BY comes
   before GROUP BY here). */
opt_pl_query_tail
    : { }
    | from_clause opt_where_clause opt_pl_order_by opt_group_by opt_having opt_window_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;
opt_pl_order_by : { } | order_by_clause ;

/* ---- assignment ---- */
assignment_statement
    : qualified_name assignment_operator expression opt_pl_query_tail
      { YYGUARD; if (!IS_EMPTY($4)) PL_QUERY_FORM($3, $4);
        WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($1, RPN_Assign, $1, $2, $3); WRAP($1, RPN_AssignStmt);
        BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- dynamic SQL ---- */
dynamic_execute_statement
    : EXECUTE value_expression opt_into_target opt_using_list
      { YYGUARD; BUILD($1, RPN_ExecuteStmt, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;
opt_into_target
    : { }
    | INTO into_identifiers { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    | INTO STRICT_ into_identifiers { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2, $3); }
    ;
into_identifiers
    : identifier { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | into_identifiers ',' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
opt_using_list : { } | using_list ;
using_list
    : USING using_arguments { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2); }
    ;
using_arguments
    : value_expression { YYGUARD; WRAP($1, RPN_Param); BUILD($$, TMP_LIST2, $1); }
    | using_arguments ',' value_expression { YYGUARD; WRAP($3, RPN_Param); APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- GET DIAGNOSTICS ---- */
get_diagnostics_statement
    : GET DIAGNOSTICS diagnostics_items
      { YYGUARD; WRAP($3, RPN_AssignStmt); BUILD($1, RPN_GetDiagnosticsStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
diagnostics_items
    : diagnostics_item { YYGUARD; WRAP($1, RPN_AssignList); NODE_CAT($1, ::ZK7NS::pg_act::AL_PARALLEL); $$ = $1; }
    | diagnostics_items ',' diagnostics_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
diagnostics_item
    : simple_name Equal expression { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    ;

/* ---- OPEN, FETCH and MOVE ---- */
open_statement
    : OPEN qualified_name
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::QNAME); BUILD($1, RPN_OpenStmt, $1, $2);
        BUILD($$, RPN_Stmt, $1); }
    | OPEN qualified_name cursor_arguments
      { YYGUARD; APPEND($2, $3); WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::QNAME); BUILD($1, RPN_OpenStmt, $1, $2);
        BUILD($$, RPN_Stmt, $1); }
    | OPEN simple_name opt_scroll_option FOR EXECUTE value_expression opt_using_list
      { YYGUARD; BUILD($4, RPN_ForExecute, $4, $5); BUILD($1, RPN_OpenStmt, $1, $2, $3, $4, $6, $7);
        BUILD($$, RPN_Stmt, $1); }
    | OPEN simple_name opt_scroll_option FOR select_statement_query
      { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;
pl_fetch_statement
    : FETCH fetch_position simple_name INTO into_names
      { YYGUARD; BUILD($4, RPN_IntoListClause, $4, $5); BUILD($1, RPN_FetchStmt, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); }
    ;
into_names
    : simple_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | into_names ',' simple_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
pl_move_statement
    : MOVE fetch_position simple_name { YYGUARD; BUILD($1, RPN_FetchStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- RAISE ---- */
raise_statement
    : RAISE { YYGUARD; WRAP($1, RPN_RaiseStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | RAISE raise_body
      { YYGUARD; WRAP($2, RPN_Todo); BUILD($1, RPN_RaiseStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | RAISE raise_level raise_body
      { YYGUARD; WRAP($3, RPN_Todo); BUILD($1, RPN_RaiseStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
raise_level
    : raise_level_word { YYGUARD; TYPE_NAME($1); $$ = $1; }
    ;
raise_level_word : DEBUG | LOG | INFO | NOTICE | WARNING | EXCEPTION ;
raise_body
    : StringLiteral opt_format_arguments opt_raise_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | identifier opt_raise_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SQLSTATE StringLiteral opt_raise_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | raise_options
    ;
opt_format_arguments
    : { }
    | ',' raise_arguments { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
raise_arguments
    : value_expression { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | raise_arguments ',' value_expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
opt_raise_options : { } | raise_options ;
raise_options
    : USING raise_option_list { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2); }
    ;
raise_option_list
    : raise_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | raise_option_list ',' raise_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
raise_option
    : identifier Equal value_expression
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($1, RPN_ParamName, $1, $2);
        BUILD($$, RPN_Param, $1, $3); }
    ;

/* ---- PERFORM: a query whose select clause begins with PERFORM ---- */
perform_statement
    : perform_body opt_query_tail
      { YYGUARD; QUERY_WRAP($1); QUERY_TAIL($1, $2); WRAP($1, RPN_Perform); BUILD($$, RPN_Stmt, $1); }
    ;
perform_body
    : perform_term
    | perform_body set_operator query_term { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;
perform_term
    : perform_head from_clause opt_where_clause opt_group_by opt_having opt_window_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    | perform_head opt_where_clause opt_group_by opt_having
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    ;
perform_head
    : PERFORM opt_quantifier select_list
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2, $3); BUILD($$, RPN_SelectClause, $1, $2); }
    ;

/* ---- SELECT INTO ---- */
select_into_statement
    : select_into_query { YYGUARD; WRAP($1, RPN_Select); WRAP($1, RPN_Stmt); $$ = $1; }
    | SELECT into_list select_into_target opt_pl_query_tail
      { YYGUARD; WRAP($3, RPN_SelectItem); WRAP($3, RPN_SelectList); WRAP($3, RPN_SelectListClause);
        WRAP($3, RPN_SelectClause); BUILD($1, RPN_Expr, $1, $2, $3, $4); PG_CAT($1, ::ZK7NS::pg_act::QUERY);
        WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    ;
select_into_query
    : select_into_body opt_query_tail { YYGUARD; QUERY_WRAP($1); QUERY_TAIL($1, $2); $$ = $1; }
    | with_clause select_into_body opt_query_tail
      { YYGUARD; QUERY_WRAP($2);
        if (CAT_CODE($2) == ::ZK7NS::pg_act::QUERY) { ADD_BEFORE($2, $1); APPEND($2, $3); $$ = $2; }
        else { BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::QUERY); } }
    ;
select_into_body
    : select_head into_list from_clause opt_where_clause opt_group_by opt_having opt_window_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    | select_head from_clause into_list opt_where_clause opt_group_by opt_having opt_window_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    | select_head into_list opt_where_clause opt_group_by opt_having
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    ;
into_list
    : INTO into_qualified_names { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    | INTO STRICT_ into_qualified_names { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2, $3); }
    ;
into_qualified_names
    : qualified_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | into_qualified_names ',' qualified_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
select_into_target
    : expression_list
    | '*' { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    ;
