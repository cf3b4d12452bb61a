/* Rules 2735..2819: MERGE with its WHEN clauses and actions, INSERT with its
   targets and VALUES rows, TRUNCATE TABLE, RECONFIGURE, READTEXT, UPDATETEXT
   and WRITETEXT with their operands, and the string-or-variable operands of
   the full-text predicates and BEGIN DIALOG. */

merge_statement
    : /*#2735*/ merge_stmt_core ';'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

merge_statement_sc
    : /*#2736*/ merge_stmt_core_sc ';'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

merge_stmt_core
    : /*#2737*/ common_table_clause merge_body
      { YYGUARD; ADD_BEFORE($2, $1); BUILD($$, RPN_Stmt, $2); SUPPORTED($$, "10.0.0", "MERGE statement"); }
    | /*#2738*/ with_change_tracking_context merge_body
      { YYGUARD; ADD_BEFORE($2, $1); BUILD($$, RPN_Stmt, $2); SUPPORTED($$, "10.0.0", "MERGE statement"); }
    | /*#2739*/ merge_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "10.0.0", "MERGE statement"); }
    ;

merge_stmt_core_sc
    : /*#2740*/ common_table_clause_after_semicolon merge_body
      { YYGUARD; ADD_BEFORE($2, $1); BUILD($$, RPN_Stmt, $2); SUPPORTED($$, "10.0.0", "MERGE statement"); }
    | /*#2741*/ with_change_tracking_context_after_semicolon merge_body
      { YYGUARD; ADD_BEFORE($2, $1); BUILD($$, RPN_Stmt, $2); SUPPORTED($$, "10.0.0", "MERGE statement"); }
    | /*#2742*/ merge_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "10.0.0", "MERGE statement"); }
    ;

merge_body
    : /*#2743*/ MERGE opt_top_expression_clause opt_into_keyword insert_merge_target opt_table_alias USING merge_source ON search_condition merge_when_list opt_into_clause opt_query_option_clause
      { YYGUARD; if (!IS_EMPTY($5)) APPEND($4, $5);
        BUILD($3, RPN_MergeInto, $3, $4); BUILD($6, RPN_MergeUsing, $6, $7); BUILD($8, RPN_MergeOn, $8, $9);
        BUILD($$, RPN_Merge, $1, $2, $3, $6, $8, $10, $11, $12); }
    ;

merge_source
    : /*#2744*/ table_ref_item
      { YYGUARD; if (TSQL_HAS_DML_CHILD($1)) MESSAGE($1, SEV_ERROR, TSQL_NESTED_DML_SOURCE_TEXT); }
    ;

merge_when_list
    : /*#2745*/ merge_when_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | /*#2746*/ merge_when_list merge_when_clause
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

merge_when_clause
    : /*#2747*/ WHEN MATCHED opt_merge_when_condition THEN merge_matched_action
      { YYGUARD; BUILD($$, RPN_MergeMatched, $1, $2, $3, $4, $5); }
    | /*#2748*/ WHEN NOT_ MATCHED opt_merge_when_condition THEN merge_insert_action
      { YYGUARD; BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5, $6); }
    | /*#2749*/ WHEN TARGET NOT_ MATCHED opt_merge_when_condition THEN merge_insert_action
      { YYGUARD; BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5, $6, $7); UNDOCUMENTED($$, "10.0.0", "WHEN TARGET in the NOT MATCHED clause"); }
    | /*#2750*/ WHEN NOT_ MATCHED BY TARGET opt_merge_when_condition THEN merge_insert_action
      { YYGUARD; BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#2751*/ WHEN SOURCE NOT_ MATCHED opt_merge_when_condition THEN merge_matched_action
      { YYGUARD; BUILD($$, RPN_MergeSourceNotMatched, $1, $2, $3, $4, $5, $6, $7); UNDOCUMENTED($$, "10.0.0", "WHEN SOURCE in the NOT MATCHED clause"); }
    | /*#2752*/ WHEN NOT_ MATCHED BY SOURCE opt_merge_when_condition THEN merge_matched_action
      { YYGUARD; BUILD($$, RPN_MergeSourceNotMatched, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

merge_matched_action
    : /*#2753*/ UPDATE SET set_clause_list
      { YYGUARD; BUILD($$, RPN_MergeUpdate, $1, $2, $3); }
    | /*#2754*/ DELETE_
      { YYGUARD; BUILD($$, RPN_MergeDelete, $1); }
    ;

opt_merge_when_condition
    : /*#2755*/
    | /*#2756*/ AND search_condition
      { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;

merge_insert_action
    : /*#2757*/ INSERT opt_paren_target_column_list merge_insert_values
      { YYGUARD; if (!IS_EMPTY($2)) WRAP($2, RPN_InsertInto); BUILD($$, RPN_MergeInsert, $1, $2, $3); }
    ;

merge_insert_values
    : /*#2758*/ VALUES row_in_parens
      { YYGUARD; BUILD($1, RPN_ValuesClause, $1, $2); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 36); }
    | /*#2759*/ DEFAULT VALUES
      { YYGUARD; BUILD($1, RPN_Expr, $1, $2); EXPR_CAT($1, 0x200000u); EXPR_CAT($1, 228); BUILD($1, RPN_ValuesClause, $1); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 36); }
    ;

insert_statement
    : /*#2760*/ common_table_clause insert_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2761*/ with_change_tracking_context insert_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2762*/ insert_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); }
    ;

insert_statement_sc
    : /*#2763*/ common_table_clause_after_semicolon insert_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2764*/ with_change_tracking_context_after_semicolon insert_body
      { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; WRAP($$, RPN_Stmt); }
    | /*#2765*/ insert_body
      { YYGUARD; BUILD($$, RPN_Stmt, $1); }
    ;

insert_body
    : /*#2766*/ INSERT opt_top_expression_clause opt_into_keyword insert_target_list opt_paren_target_column_list opt_into_clause insert_source
      { YYGUARD; BUILD($3, RPN_InsertInto, $3, $4, $5); CHECK_EVENT($3, IS_EMPTY($6) ? 113 : 114);
        BUILD($$, RPN_Insert, $1, $2, $3, $6, $7); }
    ;

opt_into_keyword
    : /*#2767*/
    | /*#2768*/ INTO
    ;

insert_target_list
    : /*#2769*/ insert_merge_target
      { YYGUARD; BUILD($$, RPN_TableRefList, $1); }
    ;

insert_merge_target
    : /*#2770*/ table_or_variable_name opt_dml_table_hints
      { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); }
    | /*#2771*/ OPENQUERY '(' argument_list ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3, $4); BUILD($1, RPN_Expr, $1); EXPR_CAT($1, 201); BUILD($$, RPN_TableRef, $1); $$.IsNotSqlAzure(); }
    | /*#2772*/ openrowset_call
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

insert_source
    : /*#2773*/ VALUES values_rows
      { YYGUARD; BUILD($1, RPN_ValuesClause, $1, $2); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 36); }
    | /*#2774*/ DEFAULT VALUES
      { YYGUARD; BUILD($1, RPN_Expr, $1, $2); EXPR_CAT($1, 0x200000u); EXPR_CAT($1, 228); BUILD($1, RPN_ValuesClause, $1); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 36); }
    | /*#2775*/ plain_query
    | /*#2776*/ execute_call
    ;

values_rows
    : /*#2777*/ row_in_parens
    | /*#2778*/ row_list
    ;

row_list
    : /*#2779*/ row_expression ',' row_expression
      { YYGUARD; CHECK_EVENT($3, 102); BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 226); }
    | /*#2780*/ row_list ',' row_expression
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; CHECK_EVENT($3, 102); }
    ;

row_in_parens
    : /*#2781*/ '(' row_item_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

row_expression
    : /*#2782*/ '(' row_item_list ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    ;

row_item_list
    : /*#2783*/ row_item
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 225); }
    | /*#2784*/ row_item_list ',' row_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

row_item
    : /*#2785*/ expression
    | /*#2786*/ DEFAULT
      { YYGUARD; BUILD($1, RPN_Default, $1); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 218); }
    ;

truncate_table_statement
    : /*#2787*/ TRUNCATE TABLE full_object_name
      { YYGUARD; BUILD($$, RPN_TruncateTable, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

/* A WITH right after RECONFIGURE opens WITH OVERRIDE, never a following statement. */
reconfigure_statement
    : /*#2788*/ RECONFIGURE %prec LOW_PRECEDENCE
      { YYGUARD; BUILD($$, RPN_Reconfigure, $1); WRAP($$, RPN_Stmt); $$.IsNotSqlAzure(); }
    | /*#2789*/ RECONFIGURE WITH OVERRIDE
      { YYGUARD; BUILD($$, RPN_Reconfigure, $1, $2, $3); WRAP($$, RPN_Stmt); $$.IsNotSqlAzure(); }
    ;

text_pointer_statement
    : /*#2790*/ readtext_statement
    | /*#2791*/ updatetext_statement
    | /*#2792*/ writetext_statement
    ;

readtext_statement
    : /*#2793*/ READTEXT text_column_name text_pointer integer_or_variable integer_or_variable opt_holdlock
      { YYGUARD; BUILD($$, RPN_Readtext, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); $$.IsNotSqlAzure(); }
    ;

integer_or_variable
    : /*#2794*/ IntegerLiteral
    | /*#2795*/ local_variable
    ;

opt_holdlock
    : /*#2796*/
    | /*#2797*/ HOLDLOCK
    ;

updatetext_statement
    : /*#2798*/ UPDATETEXT text_column_name text_pointer null_or_integer null_or_integer opt_with_log opt_inserted_data
      { YYGUARD; BUILD($$, RPN_Updatetext, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); $$.IsNotSqlAzure(); }
    ;

null_or_integer
    : /*#2799*/ NULL_
    | /*#2800*/ integer_or_variable
    ;

writetext_statement
    : /*#2801*/ WRITETEXT text_column_name text_pointer opt_with_log value_expression
      { YYGUARD; BUILD($$, RPN_Writetext, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); $$.IsNotSqlAzure(); }
    ;

opt_inserted_data
    : /*#2802*/
    | /*#2803*/ string_constant
    | /*#2804*/ source_column_ident text_pointer
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2805*/ text_pointer
    ;

source_column_ident
    : /*#2806*/ identifier
    ;

fulltext_search_expression
    : /*#2807*/ string_constant
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 209); }
    | /*#2808*/ local_variable
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    ;

target_service_expression
    : /*#2809*/ string_constant
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 209); }
    | /*#2810*/ local_variable
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    ;

string_or_variable
    : /*#2811*/ string_constant
    | /*#2812*/ local_variable
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_with_log
    : /*#2813*/ %prec LOW_PRECEDENCE
    | /*#2814*/ WITH LOG
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

text_pointer
    : /*#2815*/ HexDigitLiteral
    | /*#2816*/ local_variable
    ;

text_column_name
    : /*#2817*/ identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#2818*/ identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | /*#2819*/ identifier '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7); }
    ;
