/* PL/SQL statement lists and the simple statements. A statement's own node
   is wrapped in RPN_Stmt and grouped with its ';', so that every label,
   RPN_Stmt and ';' of a list becomes a direct child of RPN_StmtList. */

plsql_statement_list
    : stmt_list
    ;

opt_labels
    :
    | label_list
    ;

label_list
    : label
    | label_list label { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

label
    : LessThanLessThan ident GreaterThanGreaterThan
      { YYGUARD; RENAME($2, RPT_Label); BUILD($$, RPN_Label, $1, $2, $3); }
    ;

plsql_statement
    : assign_target Assign expr_or_condition ';'
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($1, RPN_Assign, $1, $2, $3);
        WRAP($1, RPN_AssignStmt); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $4); }
    | close_statement
    | CONTINUE end_label opt_when_clause ';'
      { YYGUARD; if (!IS_EMPTY($3)) WRAP($3, RPN_ContinueWhen); BUILD($1, RPN_ContinueStmt, $1, $2, $3);
        WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $4); }
    | execute_immediate_statement
    | EXIT end_label ';'
      { YYGUARD; BUILD($1, RPN_ExitStmt, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | EXIT end_label WHEN condition ';'
      { YYGUARD; BUILD($3, RPN_ExitWhen, $3, $4); BUILD($1, RPN_ExitStmt, $1, $2, $3); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $5); }
    | fetch_statement
    | GOTO name ';'
      { YYGUARD; BUILD($1, RPN_GotoStmt, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | NULL_ ';'
      { YYGUARD; WRAP($1, RPN_NullStmt); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | open_statement
    | RAISE dotted_name ';'
      { YYGUARD; BUILD($1, RPN_RaiseStmt, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | RAISE ';'
      { YYGUARD; WRAP($1, RPN_RaiseStmt); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | RETURN ';'
      { YYGUARD; WRAP($1, RPN_ReturnStmt); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | RETURN expr_or_condition ';'
      { YYGUARD; BUILD($1, RPN_ReturnStmt, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | commit_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | delete_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | insert_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_lock_statement
    | plsql_rollback_statement
    | plsql_savepoint_statement
    | select_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_set_transaction_statement
    | update_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | call_target continue_name_check ';'
      { YYGUARD; WRAP($1, RPN_Call); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | merge_clause ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | pipe_row_statement
    | forall_clause
    | if_clause
    | loop_statement
    | declare_clause
    | begin_clause
    | case_statement
    | cond_comp_if
    | pragma ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

assign_target
    : name_or_call
    | keyword_led_term
    | host_variable
    ;

call_target
    : name_or_call
    | keyword_led_term
    ;

/* A call whose name is CONTINUE is the CONTINUE statement read wrongly:
   checked while exploring too, so that the thread ends there. */
continue_name_check
    : [ RESERVED_USE(UPPER_IS($0, "CONTINUE"), $0, SEV_ERROR, "Name indicates a CONTINUE statement"); ]
    ;

if_clause
    : IF condition THEN plsql_statement_list opt_elsif_list opt_else_branch END IF ';'
      { YYGUARD; BUILD($1, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $9); }
    ;

opt_elsif_list
    :
    | elsif_list
    ;

elsif_list
    : elsif_branch
    | elsif_list elsif_branch { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

elsif_branch
    : ELSIF condition THEN plsql_statement_list { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); }
    ;

opt_else_branch
    :
    | ELSE plsql_statement_list { YYGUARD; BUILD($$, RPN_Else, $1, $2); }
    ;
