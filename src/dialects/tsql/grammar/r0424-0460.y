/* Variable assignment: SELECT @v = expression with the clauses of a
   SELECT, SET @v op expression, SET @cursor = CURSOR ..., SET @v.method(...),
   the assignment operators and the static member reference type::member. */

/* The SELECT assignment stands among the statements of a batch and of IF
   and WHILE bodies alike, so one rule set serves both: a leading WITH is
   the statement-start WITH_sc at batch level and the plain WITH in a body,
   and both build the same tree. */
assignment_statement
    : /*#424*/ select_assign_statement
    | /*#425*/ set_assign_statement
    ;

select_assign_statement
    : /*#426*/ select_assign_query
      { YYGUARD; WRAP($$, RPN_SelectAssign); WRAP($$, RPN_Stmt); }
    | /*#427*/ select_assign_parens
      { YYGUARD; WRAP($$, RPN_SelectAssign); WRAP($$, RPN_Stmt); }
    ;

select_assign_parens
    : /*#428*/ '(' select_assign_query ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    | /*#429*/ '(' select_assign_parens ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    ;

select_assign_query
    : /*#430*/ select_assign_parts
      { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 232); }
    | /*#431*/ common_table_clause_after_semicolon select_assign_parts
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); }
    | /*#432*/ with_change_tracking_context_after_semicolon select_assign_parts
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); }
    | /*#433*/ common_table_clause select_assign_parts
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); }
    | /*#434*/ with_change_tracking_context select_assign_parts
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); }
    ;

select_assign_parts
    : /*#435*/ SELECT opt_all_or_distinct opt_top_clause assign_list opt_from_clause opt_where opt_group_by opt_having opt_order_by opt_query_option_clause
      { YYGUARD; WRAP($4, RPN_SelectList); BUILD($2, RPN_SelectListClause, $2, $3, $4); BUILD($1, RPN_SelectClause, $1, $2);
        BUILD($$, TMP_LIST, $1, $5, $6, $7, $8, $9, $10); }
    ;

assign_list
    : /*#436*/ assign_item
      { YYGUARD; WRAP($$, RPN_AssignList); NODE_CAT($$, 34); }
    | /*#437*/ assign_list ',' assign_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

assign_item
    : /*#438*/ local_variable assignment_operator value_expression
      { YYGUARD; RT_ASSIGN($$, $1, $2, $3); }
    ;

assignment_operator
    : /*#439*/ Equal
    | /*#440*/ DivideAndAssign { YYGUARD; RT_MATH_ASSIGN($$); }
    | /*#441*/ VerticalBarAndAssign { YYGUARD; RT_MATH_ASSIGN($$); }
    | /*#442*/ CaretAndAssign { YYGUARD; RT_MATH_ASSIGN($$); }
    | /*#443*/ PlusAndAssign { YYGUARD; RT_MATH_ASSIGN($$); }
    | /*#444*/ PercentAndAssign { YYGUARD; RT_MATH_ASSIGN($$); }
    | /*#445*/ AmpersandAndAssign { YYGUARD; RT_MATH_ASSIGN($$); }
    | /*#446*/ MinusAndAssign { YYGUARD; RT_MATH_ASSIGN($$); }
    | /*#447*/ LeftJoin { YYGUARD; RENAME($$, RPT_MultiplyAndAssign); RT_MATH_ASSIGN($$); }
    ;

set_assign_statement
    : /*#448*/ SET set_target assignment_operator value_expression
      { YYGUARD; RT_ASSIGN($2, $2, $3, $4); BUILD($$, RPN_AssignStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#449*/ SET local_variable Equal cursor_value
      { YYGUARD; RT_ASSIGN($2, $2, $3, $4); BUILD($$, RPN_AssignStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#450*/ SET local_variable '.' identifier '(' opt_argument_list ')'
      { YYGUARD; APPEND($2, $3, $4, $5, $6); APPEND($2, $7); BUILD($$, RPN_Call, $1, $2); WRAP($$, RPN_Stmt); }
    ;

set_target
    : /*#451*/ local_variable
    | /*#452*/ local_variable ColonColon identifier
      { YYGUARD; $2.IsNotSqlAzure(); MESSAGE($2, SEV_WARNING, "Documented but does not work on (early) SQL Server 2005");
        BUILD($2, TMP_LIST, $2, $3); SUPPORTED($2, "9.0.0", "@local_variable::property_name|field_name ]"); APPEND($1, $2); $$ = $1; }
    | /*#453*/ local_variable '.' identifier
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); UNDOCUMENTED($2, "0", ". identifier as field name");
        SUPPORTED($2, "9.0.0", "@local_variable::property_name|field_name ]"); APPEND($1, $2); $$ = $1; }
    ;

/* CURSOR [options] FOR select [FOR READ ONLY | FOR UPDATE [OF columns]]:
   the cursor query of a cursor declaration, its FOR clause in the select. */
cursor_value
    : /*#454*/ CURSOR opt_cursor_options FOR cursor_select
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 257); }
    ;

/* type::member, its call, and a method called on either. */
method_call_expression
    : /*#455*/ static_member_ref
      { YYGUARD; WRAP($$, RPN_QName); RT_EXPR($$, 201); }
    | /*#456*/ static_member_ref '.' identifier '(' argument_list ')'
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6); RT_EXPR($$, 201); }
    | /*#457*/ static_member_ref '.' identifier '(' ')'
      { YYGUARD; BUILD($4, RPN_ParamListEmpty, $4, $5); BUILD($$, RPN_QName, $1, $2, $3, $4); RT_EXPR($$, 201); }
    ;

static_member_ref
    : /*#458*/ dotted_identifier ColonColon identifier
      { YYGUARD; $2.IsNotSqlAzure(); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#459*/ dotted_identifier ColonColon identifier '(' argument_list ')'
      { YYGUARD; $2.IsNotSqlAzure(); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#460*/ dotted_identifier ColonColon identifier '(' ')'
      { YYGUARD; $2.IsNotSqlAzure(); BUILD($4, RPN_ParamListEmpty, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
