/* DB2 PL/SQL control statements: CASE, the assignment target := value,
   IF with ELSIF and ELSE, LOOP, WHILE, the numeric and cursor FOR loops,
   FORALL, NULL, RAISE, RETURN, EXIT, GOTO and CONTINUE, and the <<label>>
   prefix. Each statement is an RPN_Stmt over its node, passed up with its
   ";" in a temporary node. Bodies are left-recursive item lists, so nesting
   costs the parser stack only. */

plsql_statement
    : plsql_case_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_assignment_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_if_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_loop_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_while_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_for_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_cursor_for_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_forall_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULL_ ';' { YYGUARD; WRAP($1, RPN_NullStmt); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | plsql_raise_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | return_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_exit_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GOTO identifier ';' { YYGUARD; BUILD($1, RPN_GotoStmt, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | plsql_continue_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A statement list of a branch or a loop body. */
plsql_body
    : plsql_items { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

/* << label >> */
plsql_label
    : LessThanLessThan identifier GreaterThanGreaterThan
      { YYGUARD; RENAME($2, RPT_Label); BUILD($$, RPN_Label, $1, $2, $3); }
    ;

/* ---- CASE ---- */

plsql_case_statement
    : CASE plsql_searched_whens opt_plsql_case_else END CASE
      { YYGUARD; BUILD($$, RPN_CaseStmt, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | CASE expression plsql_simple_whens opt_plsql_case_else END CASE
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_CaseStmt, $1, $2, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

plsql_searched_whens
    : WHEN sqlpl_condition THEN plsql_body { YYGUARD; BUILD($1, RPN_CaseStmtWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST2, $1); }
    | plsql_searched_whens WHEN sqlpl_condition THEN plsql_body
      { YYGUARD; BUILD($2, RPN_CaseStmtWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

plsql_simple_whens
    : WHEN expression THEN plsql_body { YYGUARD; BUILD($1, RPN_CaseStmtWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST2, $1); }
    | plsql_simple_whens WHEN expression THEN plsql_body
      { YYGUARD; BUILD($2, RPN_CaseStmtWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

opt_plsql_case_else
    : { }
    | ELSE plsql_body { YYGUARD; BUILD($$, RPN_CaseStmtElse, $1, $2); }
    ;

/* ---- Assignment ---- */

/* The value is read as an expression and as a condition; the reading
   that fits survives. */
plsql_assignment_statement
    : plsql_variable_reference Assign plsql_assigned_value
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); WRAP($$, RPN_AssignStmt);
        WRAP($$, RPN_Stmt); }
    ;

plsql_assigned_value
    : expression
    | search_condition
    ;

/* ---- IF ---- */

plsql_if_statement
    : IF sqlpl_condition THEN plsql_body opt_plsql_elsifs opt_plsql_else END IF
      { YYGUARD; BUILD($$, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

opt_plsql_elsifs
    : { }
    | plsql_elsifs
    ;

plsql_elsifs
    : plsql_elsif { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | plsql_elsifs plsql_elsif { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_elsif
    : ELSIF sqlpl_condition THEN plsql_body { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); }
    ;

opt_plsql_else
    : { }
    | ELSE plsql_body { YYGUARD; BUILD($$, RPN_Else, $1, $2); }
    ;

/* ---- Loops ---- */

/* LOOP statements END LOOP [label], spliced into the loop's node. */
plsql_loop_tail
    : LOOP plsql_body END LOOP opt_end_label { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

plsql_loop_statement
    : plsql_loop_tail { YYGUARD; WRAP($1, RPN_LoopStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

plsql_while_statement
    : WHILE sqlpl_condition plsql_loop_tail { YYGUARD; BUILD($$, RPN_WhileStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

plsql_for_statement
    : FOR plsql_loop_index IN_ plsql_range plsql_loop_tail
      { YYGUARD; BUILD($$, RPN_ForStmt, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | FOR plsql_loop_index IN_ REVERSE plsql_range plsql_loop_tail
      { YYGUARD; WRAP($4, RPN_Reverse); BUILD($$, RPN_ForStmt, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

plsql_loop_index
    : identifier { YYGUARD; WRAP($1, RPN_LoopIndexDecl); $$ = $1; }
    ;

/* low .. high; ".." is plsql_DotDot in PL/SQL code, DotDot is taken too
   for a range read before the block's entry is on the language stack. */
plsql_range
    : expression plsql_dot_dot expression
      { YYGUARD; WRAP($1, RPN_RangeLow); WRAP($3, RPN_RangeHigh); BUILD($$, RPN_ForLoopRange, $1, $2, $3);
        WRAP($$, RPN_Boundary); }
    ;

plsql_dot_dot
    : plsql_DotDot
    | DotDot
    ;

plsql_cursor_for_statement
    : FOR plsql_loop_index IN_ plsql_loop_cursor plsql_loop_tail
      { YYGUARD; BUILD($$, RPN_CursorForStmt, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

plsql_loop_cursor
    : plsql_dotted_name { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); WRAP($1, RPN_ForLoopCursor); $$ = $1; }
    | plsql_dotted_name plsql_call_arguments
      { YYGUARD; APPEND($1, $2); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); WRAP($1, RPN_ForLoopCursor); $$ = $1; }
    | '(' cursor_query ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); WRAP($$, RPN_ForLoopCursor); }
    ;

/* ---- FORALL ---- */

plsql_forall_statement
    : FORALL plsql_loop_index IN_ plsql_forall_bounds opt_plsql_save_exceptions plsql_forall_dml
      { YYGUARD; WRAP($6, RPN_StmtList); BUILD($$, RPN_ForallStmt, $1, $2, $3, $4, $5, $6);
        MESSAGE($$, SEV_WARNING, "The statement is documented but does not actually work at 9.7.0"); WRAP($$, RPN_Stmt); }
    ;

plsql_forall_bounds
    : plsql_range
    | INDICES OF plsql_collection_name
      { YYGUARD; BUILD($$, RPN_BoundaryIndicesOf, $1, $2, $3); WRAP($$, RPN_Boundary); }
    | INDICES OF plsql_collection_name BETWEEN expression AND expression
      { YYGUARD; BUILD($1, RPN_BoundaryIndicesOf, $1, $2, $3); WRAP($5, RPN_RangeLow); WRAP($7, RPN_RangeHigh);
        BUILD($4, RPN_ForLoopRange, $4, $5, $6, $7); BUILD($$, RPN_Boundary, $1, $4); }
    | VALUES OF plsql_collection_name
      { YYGUARD; BUILD($$, RPN_BoundaryValuesOf, $1, $2, $3); WRAP($$, RPN_Boundary); }
    ;

plsql_collection_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_plsql_save_exceptions
    : { }
    | SAVE EXCEPTIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The statement under FORALL. */
plsql_forall_dml
    : plsql_insert_statement
    | plsql_update_statement
    | plsql_delete_statement
    | plsql_execute_immediate_statement
    ;

/* ---- NULL, RAISE, EXIT, CONTINUE ---- */

plsql_raise_statement
    : RAISE { YYGUARD; WRAP($1, RPN_RaiseStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | RAISE plsql_dotted_name { YYGUARD; BUILD($$, RPN_RaiseStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

plsql_exit_statement
    : EXIT opt_end_label { YYGUARD; BUILD($$, RPN_ExitStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | EXIT opt_end_label WHEN sqlpl_condition
      { YYGUARD; BUILD($3, RPN_ExitWhen, $3, $4); BUILD($$, RPN_ExitStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

plsql_continue_statement
    : CONTINUE opt_end_label
      { YYGUARD; BUILD($$, RPN_ContinueStmt, $1, $2); WRAP($$, RPN_Stmt); UNDOCUMENTED($$, "9.7.0", "CONTINUE");
        MESSAGE($$, SEV_WARNING, "CONTINUE statement has differencies in execution between IBM and ORACLE PL\\SQL"); }
    | CONTINUE opt_end_label WHEN sqlpl_condition
      { YYGUARD; BUILD($3, RPN_ContinueWhen, $3, $4); BUILD($$, RPN_ContinueStmt, $1, $2, $3); WRAP($$, RPN_Stmt);
        UNDOCUMENTED($$, "9.7.0", "CONTINUE");
        MESSAGE($$, SEV_WARNING, "CONTINUE statement has differencies in execution between IBM and ORACLE PL\\SQL"); }
    ;
