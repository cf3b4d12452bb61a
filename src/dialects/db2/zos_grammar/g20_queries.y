/* Queries: the SELECT and SELECT INTO statements, WITH, fullselects with
   UNION [ALL] and ORDER BY, the subselect with its SELECT, INTO and select
   lists, and the query clauses that follow a fullselect in any order. */

statement
    : select_statement
    | select_into_statement
    ;

/* Q is the fullselect with its clauses: a query takes the WITH clause as its
   first and the clauses as its last children; any other fullselect (a
   parenthesized one) gets a new query node over all parts. */
select_statement
    : fullselect opt_query_clauses
      { YYGUARD;
        if (!IS_EMPTY($2)) {
          if (EXPR_CODE($1) == ::ZK7NS::zos_act::QUERY) { APPEND($1, $2); $$ = $1; }
          else ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2);
        }
        WRAP($$, RPN_Select); WRAP($$, RPN_Stmt); }
    | with_clause fullselect opt_query_clauses
      { YYGUARD;
        if (EXPR_CODE($2) == ::ZK7NS::zos_act::QUERY) { ADD_BEFORE($2, $1); APPEND($2, $3); $$ = $2; }
        else ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2, $3);
        WRAP($$, RPN_Select); WRAP($$, RPN_Stmt); }
    ;

/* The query of a cursor or a FOR loop: a fullselect with its clauses. */
cursor_query
    : fullselect opt_query_clauses
      { YYGUARD;
        if (!IS_EMPTY($2)) {
          if (EXPR_CODE($1) == ::ZK7NS::zos_act::QUERY) { APPEND($1, $2); $$ = $1; }
          else ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2);
        } }
    | with_clause fullselect opt_query_clauses
      { YYGUARD;
        if (EXPR_CODE($2) == ::ZK7NS::zos_act::QUERY) { ADD_BEFORE($2, $1); APPEND($2, $3); $$ = $2; }
        else ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2, $3); }
    ;

/* The query of a view, of a table defined AS ( query ) and of RETURN. */
query_expression
    : fullselect
    | with_clause fullselect
      { YYGUARD;
        if (EXPR_CODE($2) == ::ZK7NS::zos_act::QUERY) { ADD_BEFORE($2, $1); $$ = $2; }
        else ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2); }
    ;

select_into_statement
    : select_clause into_clause from_clause opt_where_clause opt_group_by_clause opt_having_clause
      opt_order_by_clause opt_query_clauses
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2, $3, $4, $5, $6, $7, $8);
        WRAP($$, RPN_Select); WRAP($$, RPN_Stmt); }
    ;

with_clause
    : WITH common_tables { YYGUARD; WRAP($2, RPN_CommonTableList); BUILD($$, RPN_CommonTableClause, $1, $2); }
    ;

common_tables
    : common_table { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | common_tables ',' common_table { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

common_table
    : simple_name opt_column_name_list AS '(' fullselect ')'
      { YYGUARD; BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6); }
    ;

/* A fullselect: its terms joined by UNION [ALL] from the left, then ORDER BY. */
fullselect
    : fullselect_term opt_order_by_clause
      { YYGUARD;
        if (!IS_EMPTY($2)) {
          if (EXPR_CODE($1) == ::ZK7NS::zos_act::WITHIN_PARENS) ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2);
          else { APPEND($1, $2); $$ = $1; }
        } }
    | union_chain opt_order_by_clause { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2); }
    ;

union_chain
    : fullselect_term union_operator fullselect_term { YYGUARD; CHECK_EVENT($3, 111); BUILD($$, RPN_Expr, $1, $2, $3); }
    | union_chain union_operator fullselect_term { YYGUARD; CHECK_EVENT($3, 111); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

union_operator
    : UNION { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, ::ZK7NS::zos_act::Q_UNION); }
    | UNION ALL
      { YYGUARD; EXPR_CAT($2, ::ZK7NS::zos_act::ALL_BIT); BUILD($$, TMP_LIST, $1, $2);
        EXPR_CAT($$, ::ZK7NS::zos_act::Q_UNION); }
    ;

/* A parenthesized fullselect: the marker after the inner fullselect gives
   the thread a conflict ticket, so that two readings of the same
   parentheses that meet again end without an ambiguity report. */
fullselect_term
    : subselect
    | '(' fullselect fullselect_close_marker ')' { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::WITHIN_PARENS, $1, $2, $4); }
    ;

fullselect_close_marker
    : [ CONFLICT_TICKET(); ]
    ;

subselect
    : select_clause from_clause opt_where_clause opt_group_by_clause opt_having_clause
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2, $3, $4, $5); }
    ;

select_clause
    : SELECT select_quantifier select_list
      { YYGUARD; BUILD($3, RPN_SelectListClause, $2, $3); BUILD($$, RPN_SelectClause, $1, $3); }
    ;

select_quantifier
    : { }
    | ALL
    | DISTINCT
    ;

select_list
    : '*'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); ZOS_WRAP_E($1, ::ZK7NS::zos_act::QNAME);
        WRAP($1, RPN_SelectItem); WRAP($1, RPN_SelectList); $$ = $1; }
    | select_items
    ;

/* RPN_SelectList over the first item; the commas and further items are
   appended to the list, not to the first item. */
select_items
    : select_item { YYGUARD; WRAP($1, RPN_SelectList); $$ = $1; }
    | select_items ',' select_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

select_item
    : expression { YYGUARD; WRAP($1, RPN_SelectItem); $$ = $1; }
    | expression alias_name { YYGUARD; BUILD($$, RPN_SelectItem, $1, $2); }
    | identifier '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3);
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::QNAME); WRAP($$, RPN_SelectItem); }
    | identifier '.' identifier '.' '*'
      { YYGUARD; RENAME($5, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3, $4, $5);
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::QNAME); WRAP($$, RPN_SelectItem); }
    ;

into_clause
    : INTO into_targets { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    ;

into_targets
    : into_target { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | into_targets ',' into_target { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A target of SELECT INTO, VALUES INTO and GET DIAGNOSTICS. */
into_target
    : host_variable
    | routine_name
    ;

/* The clauses after a fullselect, any number in any order. */
opt_query_clauses
    : { }
    | query_clauses
    ;

query_clauses
    : query_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | query_clauses query_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

query_clause
    : FOR READ ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | FOR FETCH ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | FOR UPDATE { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2); }
    | FOR UPDATE OF column_names { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2, $3, $4); }
    | OPTIMIZE FOR integer_value row_or_rows { YYGUARD; BUILD($$, RPN_OptimizeForRows, $1, $2, $3, $4); }
    | isolation_clause
    | fetch_first_clause
    | QUERYNO integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SKIP LOCKED DATA { YYGUARD; BUILD($$, RPN_SkipLockedData, $1, $2, $3); SUPPORTED($$, "9.1.0", "SKIP LOCKED DATA"); }
    ;

row_or_rows
    : ROW
    | ROWS
    ;

fetch_first_clause
    : FETCH FIRST row_or_rows ONLY { YYGUARD; BUILD($$, RPN_LimitRows, $1, $2, $3, $4); }
    | FETCH FIRST integer_value row_or_rows ONLY
      { YYGUARD; ZOS_WRAP_E($3, ::ZK7NS::zos_act::NUM_LITERAL); WRAP($3, RPN_LimitRowsCount);
        BUILD($$, RPN_LimitRows, $1, $2, $3, $4, $5); }
    ;
