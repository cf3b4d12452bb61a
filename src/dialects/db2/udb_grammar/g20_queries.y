/* Queries: the SELECT statement, fullselects with their set operations,
   common table expressions, VALUES, the ORDER BY and FETCH FIRST part, the
   trailing clauses of a query and the SELECT INTO statement. Expression
   categories: query 232, within_parens 35, values_clause 36, list 225,
   rowlist 226, q_union 244, q_intersect 245, q_except 247, all_bit
   0x10000000. */

statement
    : select_statement
    | select_into_statement
    | values_into_statement
    ;

sql_procedure_statement
    : select_statement
    | select_into_statement
    | values_into_statement
    ;

/* [WITH ...] query [trailing clauses]: the WITH clause and the clauses join
   a query node; any other body gets a query node of its own. */
select_statement
    : query_expression opt_query_trailer
      { YYGUARD; UDB_QUERY_WITH_TRAILER($1, $2); WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    | common_table_clause query_expression opt_query_trailer
      { YYGUARD; UDB_QUERY_WITH_CTE($2, $1, $3); WRAP($2, RPN_Select); BUILD($$, RPN_Stmt, $2); }
    ;

/* The query of a cursor declaration: the same shapes without the
   statement wrappers. */
cursor_query
    : query_expression opt_query_trailer { YYGUARD; UDB_QUERY_WITH_TRAILER($1, $2); $$ = $1; }
    | common_table_clause query_expression opt_query_trailer
      { YYGUARD; UDB_QUERY_WITH_CTE($2, $1, $3); $$ = $2; }
    ;

/* A fullselect where a query is embedded (INSERT source, subqueries,
   nested table expressions): WITH joins a query node, else wraps. */
fullselect
    : query_expression
    | common_table_clause query_expression
      { YYGUARD;
        if (EXPR_CODE($2) == UDB_QUERY) { ADD_BEFORE($2, $1); $$ = $2; }
        else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_QUERY); } }
    ;

query_expression
    : query_operand opt_order_fetch
      { YYGUARD;
        if (!IS_EMPTY($2)) {
          if (EXPR_CODE($1) == UDB_WITHIN_PARENS) { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_QUERY); }
          else { APPEND($1, $2); $$ = $1; }
        } }
    | set_operation opt_order_fetch { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_QUERY); }
    ;

query_operand
    : subselect
    | '(' fullselect paren_query_marker ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $4); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    | values_clause
    ;

/* Gives the thread a conflict ticket: a parenthesised fullselect read both
   as a query operand and as a subquery expression ends without an
   ambiguity report. */
paren_query_marker
    : [ CONFLICT_TICKET(); ]
    ;

set_operation
    : query_operand set_operator query_operand { YYGUARD; CHECK_EVENT($3, 101); BUILD($$, RPN_Expr, $1, $2, $3); }
    | set_operation set_operator query_operand { YYGUARD; CHECK_EVENT($3, 101); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

set_operator
    : UNION { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, UDB_Q_UNION); }
    | UNION ALL { YYGUARD; EXPR_CAT($2, UDB_ALL_BIT); BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, UDB_Q_UNION); }
    | EXCEPT { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, UDB_Q_EXCEPT); }
    | EXCEPT ALL { YYGUARD; EXPR_CAT($2, UDB_ALL_BIT); BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, UDB_Q_EXCEPT); }
    | INTERSECT { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, UDB_Q_INTERSECT); }
    | INTERSECT ALL { YYGUARD; EXPR_CAT($2, UDB_ALL_BIT); BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, UDB_Q_INTERSECT); }
    ;

/* ORDER BY and FETCH FIRST after a query operand or a set operation. */
opt_order_fetch
    : { }
    | order_by_clause
    | fetch_first_clause
    | order_by_clause fetch_first_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- Common table expressions ---- */

common_table_clause
    : WITH common_table_list { YYGUARD; BUILD($$, RPN_CommonTableClause, $1, $2); }
    ;

common_table_list
    : common_table_expression { YYGUARD; WRAP($1, RPN_CommonTableList); $$ = $1; }
    | common_table_list ',' common_table_expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

common_table_expression
    : common_table_name AS '(' fullselect ')' { YYGUARD; BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5); }
    | common_table_name parenthesized_column_list AS '(' fullselect ')'
      { YYGUARD; BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6); }
    | common_table_name empty_column_list AS '(' fullselect ')'
      { YYGUARD; BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6); }
    ;

/* An empty column list: the two parentheses, with their note. */
empty_column_list
    : '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.1.4", "Do not use empty parens", " ( ) "); }
    ;

common_table_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | duration_word { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | CONCAT { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* ---- Trailing clauses of a query ---- */

opt_query_trailer
    : { }
    | query_trailer
    ;

query_trailer
    : query_trailing_clause { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | query_trailer query_trailing_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

query_trailing_clause
    : FOR READ ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | FOR FETCH ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | FOR UPDATE { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2); }
    | FOR UPDATE OF column_name_list { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2, $3, $4); }
    | optimize_for_clause
    | query_isolation_clause
    | WAIT FOR OUTCOME { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.7.2", "WAIT FOR OUTCOME"); }
    ;

optimize_for_clause
    : OPTIMIZE FOR IntegerLiteral ROW { YYGUARD; BUILD($$, RPN_OptimizeForRows, $1, $2, $3, $4); }
    | OPTIMIZE FOR IntegerLiteral ROWS { YYGUARD; BUILD($$, RPN_OptimizeForRows, $1, $2, $3, $4); }
    ;

/* ---- VALUES ---- */

values_clause
    : VALUES '(' values_item_list ')'
      { YYGUARD; BUILD($1, RPN_ValuesClause, $1, $2, $3, $4); UDB_VALUES_QUERY($$, $1); }
    | VALUES values_rows { YYGUARD; BUILD($1, RPN_ValuesClause, $1, $2); UDB_VALUES_QUERY($$, $1); }
    | VALUES values_item
      [ if (EXPLORING) DIE_IF_OTHERS;
        YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, UDB_LIST); BUILD($1, RPN_ValuesClause, $1, $2);
        UDB_VALUES_QUERY($$, $1); ]
    ;

values_item_list
    : values_item { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_LIST); $$ = $1; }
    | values_item_list ',' values_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A VALUES item: an expression (DEFAULT and NULL are expressions). */
values_item
    : expression
    ;

values_rows
    : values_row ',' values_row
      { YYGUARD; CHECK_EVENT($3, 102); BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_ROWLIST); }
    | values_rows ',' values_row { YYGUARD; CHECK_EVENT($3, 102); APPEND($1, $2, $3); $$ = $1; }
    ;

values_row
    : values_item
      [ if (EXPLORING) DIE_IF_OTHERS;
        YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, UDB_LIST); ]
    | '(' values_item ')'
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, UDB_LIST); BUILD($$, RPN_Expr, $1, $2, $3);
        EXPR_CAT($$, UDB_WITHIN_PARENS); }
    | '(' values_item ',' values_item_tail ')'
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, UDB_LIST); BUILD($$, RPN_Expr, $1, $2, $5);
        EXPR_CAT($$, UDB_WITHIN_PARENS); }
    ;

/* The items of a row after its first comma, as a temporary list. */
values_item_tail
    : values_item { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | values_item_tail ',' values_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* VALUES ... INTO targets. */
values_into_statement
    : values_clause INTO into_target_list
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($1, RPN_ValuesInto, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- SELECT INTO ---- */

select_into_statement
    : select_clause into_clause from_clause opt_where_clause opt_hierarchical_clause opt_group_by_clause
      opt_having_clause opt_order_by_clause opt_fetch_first_clause opt_select_into_trailer
      { YYGUARD; BUILD($1, RPN_Expr, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); CHECK_EVENT($1, 45);
        EXPR_CAT($1, UDB_QUERY); WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    ;

into_clause
    : INTO into_target_list { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    | BULK COLLECT INTO into_target_list
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); UDB_PLSQL_CHECK($1); BUILD($$, RPN_IntoListClause, $1, $3, $4); }
    | BULK COLLECT INTO into_target_list LIMIT expression
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); UDB_PLSQL_CHECK($1); BUILD($3, RPN_IntoListClause, $1, $3, $4);
        BUILD($5, RPN_BulkLimit, $5, $6); UDB_PLSQL_CHECK($5); BUILD($$, TMP_LIST, $3, $5); }
    ;

into_target_list
    : into_target { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | into_target_list ',' into_target { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

into_target
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | host_variable
    ;

opt_select_into_trailer
    : { }
    | select_into_trailer
    ;

select_into_trailer
    : select_into_trailing_clause { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | select_into_trailer select_into_trailing_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

select_into_trailing_clause
    : FOR READ ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | FOR FETCH ONLY
      { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3);
        DEPRECATED($$, "9.7.0",
                   "Compatibilities: For consistency with SQL queries FOR FETCH ONLY can be specified in place of FOR READ ONLY",
                   "FOR FETCH ONLY"); }
    | FOR UPDATE { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2); }
    | query_isolation_clause
    ;
