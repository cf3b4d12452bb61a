/* Subselects: the SELECT clause and select list with aliases, WHERE, the
   hierarchical clauses START WITH and CONNECT BY, GROUP BY with grouping
   sets, ROLLUP, CUBE and the grand total, HAVING, ORDER BY and FETCH
   FIRST. */

subselect
    : select_clause from_clause opt_where_clause opt_hierarchical_clause opt_group_by_clause opt_having_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, UDB_QUERY); }
    ;

select_clause
    : SELECT select_list { YYGUARD; WRAP($2, RPN_SelectListClause); BUILD($$, RPN_SelectClause, $1, $2); }
    | SELECT select_quantifier select_list
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2, $3); BUILD($$, RPN_SelectClause, $1, $2); }
    ;

select_quantifier
    : ALL
    | DISTINCT
    | UNIQUE { YYGUARD; UNDOCUMENTED($1, "9.5.1", "UNIQUE"); }
    ;

select_list
    : '*'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME);
        WRAP($1, RPN_SelectItem); BUILD($$, RPN_SelectList, $1); }
    | select_items
    ;

select_items
    : select_item { YYGUARD; WRAP($1, RPN_SelectList); $$ = $1; }
    | select_items ',' select_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

select_item
    : expression { YYGUARD; WRAP($1, RPN_SelectItem); $$ = $1; }
    | expression select_alias { YYGUARD; BUILD($$, RPN_SelectItem, $1, $2); }
    | identifier '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($1, RPN_QName, $1, $2, $3); WRAP($1, RPN_Expr);
        EXPR_CAT($1, UDB_QNAME); BUILD($$, RPN_SelectItem, $1); }
    | identifier '.' identifier '.' '*'
      { YYGUARD; RENAME($5, RPT_Identifier_); BUILD($1, RPN_QName, $1, $2, $3, $4, $5); WRAP($1, RPN_Expr);
        EXPR_CAT($1, UDB_QNAME); BUILD($$, RPN_SelectItem, $1); }
    ;

select_alias
    : AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    | AS alias_keyword { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    | identifier { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    | alias_keyword
      [ if (UPPER_IS($1, "FROM")) MESSAGE($1, SEV_ERROR, "Not expecting FROM as an alias");
        YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); ]
    ;

/* Keywords a column alias may spell. */
alias_keyword
    : CASE | INPUT | UNION | EXCEPT | INTERSECT | ORDER | WITH | FETCH | FROM | AS | EXISTS | XMLEXISTS
    | ANY | SOME | CONCAT | HAVING | WHERE | SELECT | VALUES
    ;

/* ---- WHERE, HAVING ---- */

opt_where_clause
    : { }
    | where_clause
    ;

where_clause
    : WHERE search_condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;

opt_having_clause
    : { }
    | HAVING search_condition { YYGUARD; BUILD($$, RPN_Having, $1, $2); }
    ;

/* ---- START WITH and CONNECT BY ---- */

opt_hierarchical_clause
    : { }
    | connect_by_clause { YYGUARD; UDB_PLSQL_CHECK($$); }
    | start_with_clause connect_by_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UDB_PLSQL_CHECK($$); }
    | connect_by_clause start_with_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UDB_PLSQL_CHECK($$); }
    ;

start_with_clause
    : START WITH search_condition { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); SUPPORTED($$, "9.7.0", "START WITH"); }
    ;

connect_by_clause
    : CONNECT BY search_condition
      { YYGUARD; BUILD($$, RPN_ConnectBy, $1, $2, $3); SUPPORTED($$, "9.7.0", "CONNECT BY"); }
    | CONNECT BY NOCYCLE search_condition
      { YYGUARD; BUILD($$, RPN_ConnectBy, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "CONNECT BY"); }
    ;

/* ---- GROUP BY ---- */

opt_group_by_clause
    : { }
    | GROUP BY grouping_item_list { YYGUARD; BUILD($$, RPN_GroupBy, $1, $2, $3); }
    | GROUP BY grouping_item_list WITH ROLLUP
      { YYGUARD; BUILD($4, RPN_CubeRollup, $4, $5); BUILD($$, RPN_GroupBy, $1, $2, $3, $4); }
    | GROUP BY grouping_item_list WITH CUBE
      { YYGUARD; BUILD($4, RPN_CubeRollup, $4, $5); BUILD($$, RPN_GroupBy, $1, $2, $3, $4); }
    ;

grouping_item_list
    : grouping_element { YYGUARD; WRAP($1, RPN_GroupByItem); WRAP($1, RPN_GroupByItemList); $$ = $1; }
    | grouping_item_list ',' grouping_element { YYGUARD; WRAP($3, RPN_GroupByItem); APPEND($1, $2, $3); $$ = $1; }
    ;

/* An expression, ROLLUP, CUBE, the grand total, GROUPING SETS, or one of
   the last four (or several elements) in parentheses; a parenthesised
   expression is an expression already. */
grouping_element
    : expression
    | super_group
    | grouping_sets
    | '(' super_group ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' grouping_sets ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' grouping_element ',' grouping_element_tail ')'
      { YYGUARD; WRAP($2, RPN_GroupByItem); BUILD($2, RPN_GroupByItemList, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5); }
    ;

grouping_element_tail
    : grouping_element { YYGUARD; WRAP($1, RPN_GroupByItem); WRAP($1, TMP_LIST); $$ = $1; }
    | grouping_element_tail ',' grouping_element { YYGUARD; WRAP($3, RPN_GroupByItem); APPEND($1, $2, $3); $$ = $1; }
    ;

super_group
    : ROLLUP_leftparen '(' rollup_elements ')' { YYGUARD; BUILD($$, RPN_CubeRollup, $1, $2, $3, $4); }
    | CUBE_leftparen '(' rollup_elements ')' { YYGUARD; BUILD($$, RPN_CubeRollup, $1, $2, $3, $4); }
    | grand_total
    ;

grand_total
    : '(' ')'
      { YYGUARD; BUILD($1, RPN_Expr, $1, $2); EXPR_CAT($1, UDB_EMPTY_LIST); BUILD($$, RPN_GrandTotalGroup, $1); }
    ;

rollup_elements
    : rollup_element
    | rollup_element ',' rollup_element { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_LIST); }
    | rollup_elements ',' rollup_element ',' rollup_element
      { YYGUARD; APPEND($1, $2, $3, $4, $5); $$ = $1; }
    ;

rollup_element
    : expression
    | row_expression
    ;

grouping_sets
    : GROUPING SETS '(' grouping_sets_list ')' { YYGUARD; BUILD($$, RPN_GroupingSets, $1, $2, $3, $4, $5); }
    ;

grouping_sets_list
    : grouping_set { YYGUARD; WRAP($1, RPN_GroupingSetsItemList); $$ = $1; }
    | grouping_sets_list ',' grouping_set { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

grouping_set
    : expression { YYGUARD; WRAP($1, RPN_GroupingSetsItem); $$ = $1; }
    | super_group { YYGUARD; WRAP($1, RPN_GroupingSetsItem); $$ = $1; }
    | '(' super_group ')'
      { YYGUARD; WRAP($2, RPN_GroupingSetsItem); WRAP($2, RPN_GroupingSetsItemList);
        BUILD($$, RPN_GroupingSetsItem, $1, $2, $3); }
    | '(' grouping_set ',' grouping_set_tail ')'
      { YYGUARD; BUILD($2, RPN_GroupingSetsItemList, $2, $3, $4); BUILD($$, RPN_GroupingSetsItem, $1, $2, $5); }
    ;

grouping_set_tail
    : grouping_set { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | grouping_set_tail ',' grouping_set { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- ORDER BY and FETCH FIRST ---- */

opt_order_by_clause
    : { }
    | order_by_clause
    ;

order_by_clause
    : ORDER BY order_by_list { YYGUARD; BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    | ORDER SIBLINGS BY order_by_list
      { YYGUARD; UDB_PLSQL_CHECK($2); CHECK_EVENT($2, 25); BUILD($$, RPN_OrderByClause, $1, $2, $3, $4); }
    ;

order_by_list
    : order_by_key { YYGUARD; WRAP($1, RPN_OrderByList); $$ = $1; }
    | order_by_list ',' order_by_key { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

order_by_key
    : sort_key
    | ORDER OF table_designator
      { YYGUARD; WRAP($3, RPN_TableRef); BUILD($$, RPN_OrderByItem, $1, $2, $3);
        SUPPORTED($$, "8.1.0", "ORDER OF table-designator"); }
    | INPUT SEQUENCE { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); SUPPORTED($$, "8.1.4", "INPUT SEQUENCE"); }
    ;

table_designator
    : qualified_name
    ;

opt_fetch_first_clause
    : { }
    | fetch_first_clause
    ;

fetch_first_clause
    : FETCH FIRST row_or_rows ONLY { YYGUARD; BUILD($$, RPN_LimitRows, $1, $2, $3, $4); }
    | FETCH FIRST IntegerLiteral row_or_rows ONLY
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, UDB_NUM_LITERAL); WRAP($3, RPN_LimitRowsCount);
        BUILD($$, RPN_LimitRows, $1, $2, $3, $4, $5); }
    ;

row_or_rows
    : ROW
    | ROWS
    ;

/* A sort key: the expression with its direction and null order. */
sort_key
    : expression { YYGUARD; WRAP($1, RPN_OrderByItem); $$ = $1; }
    | expression sort_direction { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    ;

sort_direction
    : ASC
    | DESC
    | NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ASC NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ASC NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DESC NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DESC NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
