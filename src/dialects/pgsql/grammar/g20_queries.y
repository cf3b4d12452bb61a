/* Query expressions: SELECT statements, set operations, parenthesised
   queries, VALUES lists, TABLE name, the select list, WHERE, GROUP BY,
   HAVING, ORDER BY, LIMIT, OFFSET, the locking clauses and WITH. */

select_statement
    : select_statement_query { YYGUARD; WRAP($1, RPN_Select); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

select_statement_query
    : query_body opt_query_tail { YYGUARD; QUERY_WRAP($1); QUERY_TAIL($1, $2); $$ = $1; }
    | with_clause query_body opt_query_tail
      { YYGUARD; QUERY_WRAP($2);
        if (CAT_CODE($2) == ::ZK7NS::pg_act::QUERY) { ADD_BEFORE($2, $1); APPEND($2, $3); $$ = $2; }
        else { BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::QUERY); } }
    ;

query_body
    : query_term
    | query_body set_operator query_term { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

set_operator
    : UNION { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::Q_UNION); $$ = $1; }
    | EXCEPT { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::Q_EXCEPT); $$ = $1; }
    | INTERSECT { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::Q_INTERSECT); $$ = $1; }
    | UNION ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::Q_UNION | ::ZK7NS::pg_act::ALL_BIT); }
    | EXCEPT ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::Q_EXCEPT | ::ZK7NS::pg_act::ALL_BIT); }
    | INTERSECT ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::Q_INTERSECT | ::ZK7NS::pg_act::ALL_BIT); }
    ;

query_term
    : '(' query_body opt_query_tail ')'
      [ CONFLICT_TICKET(); YYGUARD; QUERY_WRAP($2);
        if (!IS_EMPTY($3)) {
          if (CAT_CODE($2) == ::ZK7NS::pg_act::WITHIN_PARENS) { BUILD($2, RPN_Expr, $2, $3); PG_CAT($2, ::ZK7NS::pg_act::QUERY); }
          else APPEND($2, $3);
        }
        BUILD($$, RPN_Expr, $1, $2, $4); PG_CAT($$, ::ZK7NS::pg_act::WITHIN_PARENS); ]
    | select_head opt_into_table from_clause opt_where_clause opt_group_by opt_having opt_window_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    | select_head opt_into_table opt_where_clause opt_group_by opt_having
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    | values_list
    | TABLE qualified_name
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::QNAME); WRAP($2, RPN_TableRef); WRAP($2, RPN_TableRefList);
        BUILD($$, RPN_Expr, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    ;

select_head
    : SELECT opt_quantifier select_list
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2, $3); BUILD($$, RPN_SelectClause, $1, $2); }
    ;
opt_quantifier
    : { }
    | ALL
    | DISTINCT
    | DISTINCT ON '(' expression_list ')' { YYGUARD; BUILD($$, RPN_DistinctList, $1, $2, $3, $4, $5); }
    ;
select_list
    : select_item { YYGUARD; WRAP($1, RPN_SelectList); $$ = $1; }
    | select_list ',' select_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
select_item
    : item_expression { YYGUARD; WRAP($1, RPN_SelectItem); $$ = $1; }
    | item_expression AS identifier
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_SelectItem, $1, $2); }
    | item_expression identifier
      { YYGUARD; WRAP($2, RPN_QName); WRAP($2, RPN_Alias); BUILD($$, RPN_SelectItem, $1, $2); }
    ;
item_expression
    : expression
    | '*' { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    | identifier '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); WRAP($$, RPN_Expr);
        PG_CAT($$, ::ZK7NS::pg_act::QNAME); }
    ;

opt_into_table
    : { }
    | INTO opt_temporary opt_table qualified_name { YYGUARD; BUILD($$, RPN_BulkIntoTable, $1, $2, $3, $4); }
    ;
opt_temporary
    : { }
    | TEMPORARY
    | TEMP
    | LOCAL TEMPORARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOCAL TEMP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GLOBAL TEMPORARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GLOBAL TEMP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_where_clause : { } | where_clause ;
where_clause
    : WHERE condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;
opt_group_by
    : { }
    | GROUP BY group_by_items { YYGUARD; WRAP($3, RPN_GroupByItemList); BUILD($$, RPN_GroupBy, $1, $2, $3); }
    ;
group_by_items
    : value_expression { YYGUARD; WRAP($1, RPN_GroupByItem); BUILD($$, TMP_LIST2, $1); }
    | group_by_items ',' value_expression { YYGUARD; WRAP($3, RPN_GroupByItem); APPEND($1, $2, $3); $$ = $1; }
    ;
opt_having
    : { }
    | HAVING expression { YYGUARD; BUILD($$, RPN_Having, $1, $2); }
    ;
order_by_clause
    : ORDER BY order_items { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;
order_items
    : order_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | order_items ',' order_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
order_item
    : value_expression opt_direction opt_nulls_order { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2, $3); }
    ;
opt_direction
    : { }
    | ASC
    | DESC
    | USING order_operator { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;
order_operator
    : bare_operator_name
    | Identifier
    ;
opt_nulls_order
    : { }
    | NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_query_tail
    : { }
    | order_by_clause { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | order_by_clause limit_items { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | limit_items
    ;
limit_items
    : limit_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | limit_items limit_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
limit_item
    : LIMIT IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::NUM_LITERAL); WRAP($2, RPN_LimitRowsCount);
        BUILD($$, RPN_LimitRows, $1, $2); }
    | LIMIT ALL
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::QNAME);
        WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2); }
    | OFFSET offset_count { YYGUARD; BUILD($$, RPN_OffsetClause, $1, $2); }
    | FOR UPDATE opt_of_tables opt_nowait
      { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2, $3, $4); CHECK_EVENT($$, 37); }
    | FOR SHARE opt_of_tables opt_nowait
      { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2, $3, $4); CHECK_EVENT($$, 37); }
    | FOR READ ONLY opt_of_tables
      { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3, $4); UNDOCUMENTED($$, "", "FOR READ ONLY"); }
    ;
offset_count
    : IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::NUM_LITERAL); $$ = $1; }
    | '+' IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::NUM_LITERAL); BUILD($$, RPN_Expr, $1, $2);
        PG_CAT($$, ::ZK7NS::pg_act::UNARY_PLUS); }
    | '-' IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::NUM_LITERAL); BUILD($$, RPN_Expr, $1, $2);
        PG_CAT($$, ::ZK7NS::pg_act::UNARY_MINUS); }
    ;
opt_of_tables
    : { }
    | OF of_tables { YYGUARD; WRAP($2, RPN_TableRefList); BUILD($$, TMP_LIST, $1, $2); }
    ;
of_tables
    : of_table { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | of_tables ',' of_table { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
of_table
    : qualified_name { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); WRAP($1, RPN_TableRef); $$ = $1; }
    ;

/* ---- WITH ---- */
with_clause
    : WITH cte_items
      { YYGUARD; WRAP($2, RPN_CommonTableList); BUILD($$, RPN_CommonTableClause, $1, $2);
        SUPPORTED($$, "8.4", "Common Table Expression"); }
    ;
cte_items
    : cte_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cte_items ',' cte_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
cte_item
    : opt_recursive qualified_name opt_name_column_list AS '(' query_body opt_query_tail ')'
      { YYGUARD; QUERY_WRAP($6); if (!IS_EMPTY($7)) APPEND($6, $7);
        BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6, $8); }
    ;
opt_recursive
    : { }
    | RECURSIVE { YYGUARD; SUPPORTED($1, "8.4", "Recursive Query"); }
    ;

/* ---- VALUES ---- */
values_list
    : VALUES '(' row_values ')'
      { YYGUARD; SUPPORTED($1, "8.2", "VALUES statement"); BUILD($$, RPN_ValuesClause, $1, $2, $3, $4);
        WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::VALUES_CLAUSE); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    | VALUES value_rows
      { YYGUARD; PG_CAT($2, ::ZK7NS::pg_act::ROWLIST); BUILD($$, RPN_ValuesClause, $1, $2);
        WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::VALUES_CLAUSE); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::QUERY); }
    | VALUES values_value
      [ if (IsExploring() && !IsInExploreMode()) return ::ZK7NS::GLR_KILL_THREAD_IF_OTHERS;
        YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::LIST); BUILD($$, RPN_ValuesClause, $1, $2);
        WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::VALUES_CLAUSE); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::QUERY); ]
    ;
value_rows
    : value_row ',' value_row { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | value_rows ',' value_row { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
value_row
    : '(' row_values ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::WITHIN_PARENS); }
    ;
row_values
    : values_value { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::LIST); $$ = $1; }
    | row_values ',' values_value { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
values_value
    : value_expression
    | default_value { YYGUARD; CHECK_EVENT($1, 19); $$ = $1; }
    ;
