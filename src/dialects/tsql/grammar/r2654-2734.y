/* Rules 2654..2734: DELETE and UPDATE with their leading WITH clauses, the
   target with its hints, OPENDATASOURCE names, WHERE CURRENT OF, the SET
   assignments (also taken by MERGE), and UPDATE STATISTICS. */

delete_statement
    : /*#2654*/ common_table_clause delete_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2655*/ with_change_tracking_context delete_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2656*/ delete_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); }
    ;

delete_statement_sc
    : /*#2657*/ common_table_clause_after_semicolon delete_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2658*/ with_change_tracking_context_after_semicolon delete_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2659*/ delete_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); }
    ;

delete_body
    : /*#2660*/ DELETE_ opt_top_expression_clause opt_from_keyword delete_update_target opt_into_clause opt_from_tables opt_dml_where opt_query_option_clause
      { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

opt_from_tables
    : /*#2661*/
    | /*#2662*/ FROM table_ref_list
      { YYGUARD; BUILD($$, RPN_UsingTables, $1, $2); }
    ;

opt_from_keyword
    : /*#2663*/
    | /*#2664*/ FROM
    ;

delete_update_target
    : /*#2665*/ table_or_variable_name opt_dml_table_hints
      { YYGUARD; BUILD($1, RPN_TableRef, $1, $2); BUILD($$, RPN_TableRefList, $1); }
    | /*#2666*/ function_call_expr
      { YYGUARD; BUILD($1, RPN_TableRef, $1); BUILD($$, RPN_TableRefList, $1); }
    | /*#2667*/ opendatasource_name
      { YYGUARD; BUILD($1, RPN_TableRef, $1); BUILD($$, RPN_TableRefList, $1); }
    ;

opendatasource_name
    : /*#2668*/ OPENDATASOURCE opendatasource_arguments opendatasource_name_tail
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); $$.IsNotSqlAzure(); }
    ;

opendatasource_arguments
    : /*#2669*/ '(' string_constant ',' string_constant ')'
      { YYGUARD; BUILD($2, RPN_Expr, $2); EXPR_CAT($2, 209); BUILD($2, RPN_Param, $2); BUILD($4, RPN_Expr, $4); EXPR_CAT($4, 209); BUILD($4, RPN_Param, $4); BUILD($2, RPN_ParamList, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5); }
    ;

opendatasource_name_tail
    : /*#2670*/ '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#2671*/ '.' '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_dml_table_hints
    : /*#2672*/ %prec LOW_PRECEDENCE
    | /*#2673*/ WITH '(' dml_table_hint_list ')'
      { YYGUARD; BUILD($$, RPN_TableRefHints, $1, $2, $3, $4); }
    ;

dml_table_hint_list
    : /*#2674*/ dml_table_hint
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2675*/ dml_table_hint_list ',' dml_table_hint
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    | /*#2676*/ dml_table_hint_list dml_table_hint
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

dml_table_hint
    : /*#2677*/ KEEPIDENTITY
      { YYGUARD; SUPPORTED($$, "9.0.0", "KEEPIDENTITY"); }
    | /*#2678*/ KEEPDEFAULTS
      { YYGUARD; SUPPORTED($$, "9.0.0", "KEEPDEFAULTS"); }
    | /*#2679*/ FASTFIRSTROW
    | /*#2680*/ HOLDLOCK
    | /*#2681*/ IGNORE_CONSTRAINTS
      { YYGUARD; SUPPORTED($$, "9.0.0", "IGNORE_CONSTRAINTS"); }
    | /*#2682*/ IGNORE_TRIGGERS
      { YYGUARD; SUPPORTED($$, "9.0.0", "IGNORE_TRIGGERS"); }
    | /*#2683*/ NOWAIT
      { YYGUARD; SUPPORTED($$, "9.0.0", "NOWAIT"); }
    | /*#2684*/ PAGLOCK
    | /*#2685*/ READCOMMITTED
    | /*#2686*/ READCOMMITTEDLOCK
      { YYGUARD; SUPPORTED($$, "9.0.0", "READCOMMITTEDLOCK"); }
    | /*#2687*/ READPAST
      { YYGUARD; SUPPORTED($$, "9.0.0", "READPAST"); }
    | /*#2688*/ REPEATABLEREAD
    | /*#2689*/ ROWLOCK
    | /*#2690*/ SERIALIZABLE
    | /*#2691*/ TABLOCK
    | /*#2692*/ TABLOCKX
    | /*#2693*/ UPDLOCK
      { YYGUARD; SUPPORTED($$, "8.0.0", "UPDLOCK"); }
    | /*#2694*/ XLOCK
      { YYGUARD; SUPPORTED($$, "9.0.0", "XLOCK"); }
    ;

opt_from_clause
    : /*#2695*/
    | /*#2696*/ from_clause
    ;

opt_dml_where
    : /*#2697*/
    | /*#2698*/ where_clause
    | /*#2699*/ WHERE CURRENT OF opt_global current_of_cursor
      { YYGUARD; BUILD($5, RPN_QName, $5); BUILD($2, RPN_CurrentOf, $2, $3, $4, $5); BUILD($$, RPN_Where, $1, $2); }
    ;

current_of_cursor
    : /*#2700*/ identifier_or_variable
    | /*#2701*/ GLOBAL
      { YYGUARD; RENAME($1, RPT_Identifier_); $$ = $1; }
    ;

update_statement
    : /*#2702*/ common_table_clause update_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2703*/ with_change_tracking_context update_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2704*/ update_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); }
    ;

update_statement_sc
    : /*#2705*/ common_table_clause_after_semicolon update_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2706*/ with_change_tracking_context_after_semicolon update_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2707*/ update_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); }
    ;

update_body
    : /*#2708*/ UPDATE opt_top_expression_clause delete_update_target SET set_clause_list opt_into_clause opt_from_tables opt_dml_where opt_query_option_clause
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

set_clause_list
    : /*#2709*/ set_clause
      { YYGUARD; BUILD($$, RPN_AssignList, $1); NODE_CAT($$, 35); }
    | /*#2710*/ set_clause_list ',' set_clause
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

set_clause
    : /*#2711*/ full_object_name assignment_operator assigned_value
      { YYGUARD; BUILD($1, RPN_Lhs, $1); BUILD($3, RPN_Rhs, $3); BUILD($$, RPN_Assign, $1, $2, $3); }
    | /*#2712*/ local_variable assignment_operator value_expression
      { YYGUARD; BUILD($1, RPN_Lhs, $1); BUILD($3, RPN_Rhs, $3); BUILD($$, RPN_Assign, $1, $2, $3); }
    | /*#2713*/ local_variable Equal full_object_name assignment_operator value_expression
      { YYGUARD; BUILD($1, RPN_Lhs, $1); BUILD($3, RPN_Lhs, $3); BUILD($5, RPN_Rhs, $5); BUILD($$, RPN_Assign, $1, $2, $3, $4, $5); }
    | /*#2714*/ object_name_parts '.' WRITE '(' value_expression ',' value_expression ',' value_expression ')'
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); WRAP($5, RPN_Param); WRAP($7, RPN_Param); WRAP($9, RPN_Param);
        BUILD($5, RPN_ParamList, $5, $6, $7, $8, $9); BUILD($1, RPN_QName, $1, $2, $3, $4, $5, $10);
        SUPPORTED($1, "9.0.0", "column_name {.WRITE (expression, @Offset, @Length)}"); BUILD($$, RPN_Call, $1); }
    | /*#2715*/ object_name_parts '.' method_ident '(' opt_argument_list ')'
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3, $4, $5, $6); SUPPORTED($1, "9.0.0", "method_name (argument [ ,...n ])");
        BUILD($$, RPN_Call, $1); }
    ;

assigned_value
    : /*#2716*/ value_expression
    | /*#2717*/ DEFAULT
      { YYGUARD; BUILD($1, RPN_Default, $1); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 218); }
    ;

update_statistics_statement
    : /*#2718*/ UPDATE STATISTICS full_object_name opt_statistics_target opt_statistics_options
      { YYGUARD; BUILD($$, RPN_UpdateStatistics, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

opt_statistics_target
    : /*#2719*/
    | /*#2720*/ statistics_target
    ;

statistics_target
    : /*#2721*/ simple_name
    | /*#2722*/ '(' object_name_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_statistics_options
    : /*#2723*/ %prec LOW_PRECEDENCE
    | /*#2724*/ WITH statistics_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

statistics_option_list
    : /*#2725*/ statistics_option
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2726*/ statistics_option_list ',' statistics_option
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

statistics_option
    : /*#2727*/ FULLSCAN
    | /*#2728*/ SAMPLE IntegerLiteral percent_or_rows
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2729*/ RESAMPLE
      { YYGUARD; SUPPORTED($$, "8.0.0", "RESAMPLE"); }
    | /*#2730*/ statistics_scope
    | /*#2731*/ NORECOMPUTE
    ;

statistics_scope
    : /*#2732*/ ALL
    | /*#2733*/ COLUMNS
    | /*#2734*/ INDEX
    ;
