/* DELETE, UPDATE, INSERT (single-table and multi-table) and MERGE, with the
   clauses they share: RETURNING ... INTO, LOG ERRORS,
   VALUES, and the queries that stand as a DML or MERGE target.
   DELETE, UPDATE and INSERT push the SQL keyword set after their keyword and
   pop it once: DELETE and UPDATE at the end of the statement, INSERT at the
   end of its values or query. */

delete_clause
    : DELETE_ delete_marker opt_hint opt_from delete_target opt_where opt_returning_clause opt_log_clause
      { YYGUARD; BUILD($$, RPN_Delete, $1, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); POP_LANG("Delete"); }
    ;

delete_marker
    : /* empty */ { YYGUARD; PUSH_LANG(0x40000, "Delete"); }
    ;

opt_from
    : /* empty */
    | FROM
    ;

update_clause
    : UPDATE update_marker opt_hint update_target SET assign_list opt_where opt_returning_clause opt_log_clause
      { YYGUARD; BUILD($$, RPN_Update, $1, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); POP_LANG("Update"); }
    ;

update_marker
    : /* empty */ { YYGUARD; PUSH_LANG(0x40000, "Update"); }
    ;

assign_list
    : set_item { YYGUARD; BUILD($$, RPN_AssignList, $1); }
    | assign_list ',' set_item { YYGUARD; APPEND($1, $2, $3); }
    ;

set_item
    : object_name Equal assign_rhs { YYGUARD; WRAP($1, RPN_Lhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    | '(' set_column_list ')' Equal assign_rhs
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); BUILD($$, RPN_Assign, $1, $4, $5); }
    | VALUE Equal assign_rhs
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_Lhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    | VALUE '(' name ')' Equal expr
      { YYGUARD; WRAP($3, RPN_QName); WRAP($3, RPN_Alias); BUILD($1, RPN_ObjectValueReference, $1, $2, $3, $4);
        WRAP($1, RPN_Lhs); WRAP($6, RPN_Rhs); BUILD($$, RPN_Assign, $1, $5, $6); }
    ;

set_column_list
    : function_call { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | set_column_list ',' function_call { YYGUARD; APPEND($1, $2, $3); }
    ;

assign_rhs
    : expr { YYGUARD; BUILD($$, RPN_Rhs, $1); }
    | DEFAULT { YYGUARD; WRAP($1, RPN_Default); WRAP($1, RPN_Expr); EXPR_CAT($1, 218); BUILD($$, RPN_Rhs, $1); }
    ;

insert_clause
    : INSERT insert_marker opt_hint insert_body { YYGUARD; BUILD($$, RPN_Insert, $1, $3, $4); WRAP($$, RPN_Stmt); }
    ;

insert_marker
    : /* empty */ { YYGUARD; PUSH_LANG(0x40000, "Insert"); }
    ;

insert_body
    : INTO insert_target insert_source opt_returning_clause opt_log_clause
      { YYGUARD; BUILD($1, RPN_InsertInto, $1, $2); CHECK_EVENT($1, 120); BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    | INTO insert_target name_paren_column insert_source opt_returning_clause opt_log_clause
      { YYGUARD; BUILD($1, RPN_InsertInto, $1, $2, $3); CHECK_EVENT($1, 120); BUILD($$, TMP_LIST, $1, $4, $5, $6); }
    | ALL insert_into_list query
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "Multi-table Insert"); POP_LANG("Insert"); }
    | opt_all_or_first insert_when_list opt_insert_else query
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "Multi-table Insert"); POP_LANG("Insert"); }
    ;

/* The SQL keyword set of INSERT ends with its values or query. */
insert_source
    : values_clause { YYGUARD; POP_LANG("Insert"); }
    | query { YYGUARD; POP_LANG("Insert"); }
    ;

name_paren_column
    : '(' column ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_all_or_first
    : /* empty */
    | ALL
    | FIRST
    ;

insert_into_list
    : insert_into_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | insert_into_list insert_into_clause { YYGUARD; APPEND($1, $2); }
    ;

insert_into_clause
    : INTO insert_target opt_values_clause opt_log_clause
      { YYGUARD; BUILD($1, RPN_InsertInto, $1, $2); CHECK_EVENT($1, 118); BUILD($$, TMP_LIST, $1, $3, $4); }
    | INTO insert_target name_paren_column opt_values_clause opt_log_clause
      { YYGUARD; BUILD($1, RPN_InsertInto, $1, $2, $3); CHECK_EVENT($1, 118); BUILD($$, TMP_LIST, $1, $4, $5); }
    ;

opt_values_clause
    : /* empty */
    | values_clause
    ;

insert_when_list
    : insert_when { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | insert_when_list insert_when { YYGUARD; APPEND($1, $2); }
    ;

insert_when
    : WHEN condition THEN insert_into_list { YYGUARD; BUILD($$, RPN_InsertWhen, $1, $2, $3, $4); }
    ;

opt_insert_else
    : /* empty */
    | ELSE insert_into_list { YYGUARD; BUILD($$, RPN_InsertElse, $1, $2); }
    ;

values_clause
    : VALUES '(' value_list ')'
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 225); BUILD($1, RPN_ValuesClause, $1, $2, $3, $4);
        BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 36); }
    | VALUES name_or_call
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 203); WRAP($2, RPN_Expr); EXPR_CAT($2, 225);
        BUILD($1, RPN_ValuesClause, $1, $2); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 36);
        UNDOCUMENTED($$, "9.2.0", "VALUES clause without parentheses around the expression"); }
    ;

value_list
    : value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | value_list ',' value { YYGUARD; APPEND($1, $2, $3); }
    ;

value
    : expr
    | DEFAULT { YYGUARD; WRAP($1, RPN_Default); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 218); }
    ;

opt_returning_clause
    : /* empty */
    | return_or_returning select_list into_list_clause
      { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2, $3); SUPPORTED($$, "8.0.5", "Returning Clause"); }
    ;

return_or_returning
    : RETURN
    | RETURNING
    ;

opt_log_clause
    : /* empty */
    | LOG ERRORS opt_log_into opt_reject_limit
      { YYGUARD; BUILD($$, RPN_LoggingErrorsClause, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "LOG ERRORS clause"); }
    ;

opt_log_into
    : /* empty */
    | INTO qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INTO qualified_name log_tag { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | log_tag
    ;

log_tag
    : '(' expr ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' factored_query ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    ;

opt_reject_limit
    : /* empty */
    | REJECT LIMIT IntegerLiteral { YYGUARD; BUILD($$, RPN_TableRejectLimit, $1, $2, $3); }
    | REJECT LIMIT UNLIMITED { YYGUARD; BUILD($$, RPN_TableRejectLimit, $1, $2, $3); }
    ;

/* A query as a DML target: one RPN_Expr categorised query. */
with_query
    : with_clause query_term opt_order_clause
      { YYGUARD;
        if (HAS_CAT($2, 4, 232)) { ADD_BEFORE($2, $1); APPEND($2, $3); $$ = $2; }
        else { BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 232); } }
    ;

merge_query
    : query_term opt_order_clause
      { YYGUARD;
        if (IS_EMPTY($2)) {
          if (!HAS_CAT($1, 4, 232) && !HAS_CAT($1, 4, 35)) { WRAP($1, RPN_Expr); EXPR_CAT($1, 232); $$ = $1; }
        } else if (HAS_CAT($1, 4, 232)) { APPEND($1, $2); $$ = $1; }
        else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); } }
    | with_query
    ;

merge_clause
    : MERGE opt_hint INTO merge_target opt_target_alias USING merge_source opt_name_alias ON '(' condition ')'
      opt_merge_branches opt_log_clause
      { YYGUARD;
        BUILD($4, RPN_TableRef, $4, $5); BUILD($3, RPN_MergeInto, $3, $4);
        BUILD($7, RPN_TableRef, $7, $8); BUILD($6, RPN_MergeUsing, $6, $7);
        BUILD($10, RPN_Expr, $10, $11, $12); EXPR_CAT($10, 35); BUILD($9, RPN_MergeOn, $9, $10);
        BUILD($1, RPN_Merge, $1, $2, $3, $6, $9, $13, $14); SUPPORTED($1, "9.0.1", "Merge Statement");
        BUILD($$, RPN_Stmt, $1);
        if (IS_EMPTY($13)) VERSION($$, "9.2.0", "10.1.0", "0", "", "Merge without WHEN [NOT] MATCHED THEN ..."); }
    ;

merge_target
    : '(' merge_query ')' { YYGUARD; SUPPORTED($2, "11.1.0", "Using a query"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | table_name_expr
    ;

opt_target_alias
    : /* empty */
    | name_alias
    | USING { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    ;

merge_source
    : function_call { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    | '(' subquery ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_merge_branches
    : /* empty */
    | merge_matched
    | merge_not_matched
    | merge_matched merge_not_matched { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | merge_not_matched merge_matched { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

merge_matched
    : WHEN MATCHED THEN UPDATE SET merge_assign_list opt_where opt_merge_delete
      { YYGUARD; SUPPORTED($7, "10.1.0", "WHERE clause");
        BUILD($4, RPN_MergeUpdate, $4, $5, $6, $7); BUILD($$, RPN_MergeMatched, $1, $2, $3, $4, $8); }
    ;

merge_assign_list
    : merge_set_item { YYGUARD; BUILD($$, RPN_AssignList, $1); }
    | merge_assign_list ',' merge_set_item { YYGUARD; APPEND($1, $2, $3); }
    ;

merge_set_item
    : object_name Equal assign_rhs { YYGUARD; WRAP($1, RPN_Lhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    ;

opt_merge_delete
    : /* empty */
    | DELETE_ where { YYGUARD; BUILD($$, RPN_MergeDelete, $1, $2); SUPPORTED($$, "10.1.0", "DELETE WHERE clause"); }
    ;

merge_not_matched
    : WHEN NOT_ MATCHED THEN INSERT values_clause opt_where
      { YYGUARD; SUPPORTED($7, "10.1.0", "Where Clause");
        BUILD($5, RPN_MergeInsert, $5, $6);
        BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5, $7);
        VERSION($$, "9.0.1", "10.1.0", "", "", "Missing INSERT column list"); }
    | WHEN NOT_ MATCHED THEN INSERT name_paren_column values_clause opt_where
      { YYGUARD; SUPPORTED($8, "10.1.0", "Where Clause");
        BUILD($6, RPN_InsertInto, $6); CHECK_EVENT($6, 119);
        BUILD($5, RPN_MergeInsert, $5, $6, $7);
        BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5, $8); }
    ;
