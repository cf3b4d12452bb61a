/* Queries: the SELECT statement, UNION chains and parenthesised selects,
   the SELECT clause with its options and hints, INTO, FROM with table
   references, joins and index hints, and the WHERE, GROUP BY, HAVING,
   ORDER BY, LIMIT and PROCEDURE clauses. */

select_statement : query { YYGUARD; BUILD($$, RPN_Select, $1); WRAP($$, RPN_Stmt); } ;
query : query_expression ;
query_expression : union_chain { YYGUARD; QueryExpression($$); } ;
union_chain
  : simple_query
  | parenthesized_query order_by_clause limit_clause
      { YYGUARD; if (!IS_EMPTY($2) || !IS_EMPTY($3)) { BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 232); } }
  | union_chain union_operator simple_query [ return UnionStep($$, $1, $2, $3, nullptr, nullptr, yytrial); ]
  | union_chain union_operator parenthesized_query order_by_clause limit_clause
      [ return UnionStep($$, $1, $2, $3, &$4, &$5, yytrial); ]
  ;
union_operator
  : UNION { YYGUARD; WRAP($$, TMP_LIST); EXPR_CAT($$, 244); SUPPORTED($$, "4.0.1", "UNION [ALL | DISTINCT]"); }
  | UNION ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 244 | (1u << 28)); SUPPORTED($$, "4.0.1", "UNION [ALL | DISTINCT]"); }
  | UNION DISTINCT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 244 | (1u << 27)); SUPPORTED($$, "4.0.1", "UNION [ALL | DISTINCT]"); }
  ;
parenthesized_query
  : '(' simple_query ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
  | '(' parenthesized_query ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
  ;
simple_query
  : select_body_with_from lock_clause
      { YYGUARD; SUPPORTED($1, "4.1.0", "SUBQUERY clause"); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232);
        if (m_into_lists != 0) CHECK_EVENT($$, 117); }
  | select_body_without_from lock_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); if (m_into_lists != 0) CHECK_EVENT($$, 117); }
  ;
lock_clause
  :
  | FOR UPDATE { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2); }
  | LOCK IN_ SHARE MODE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2, $3, $4); }
  ;
select_body_with_from
  : select_clause into_clause from_clause query_tail { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | select_clause from_clause query_tail optional_into_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  ;
query_tail
  : where_clause group_by_clause having_clause order_by_clause limit_clause procedure_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
  ;
select_body_without_from
  : select_clause from_dual where_clause limit_clause optional_into_clause
      { YYGUARD; SUPPORTED($3, "4.1.19", "FROM DUAL  -> WHERE clause"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | select_clause into_clause from_dual where_clause limit_clause
      { YYGUARD; SUPPORTED($4, "4.1.19", "FROM DUAL  -> WHERE clause"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | select_clause into_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | select_clause order_by_clause limit_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
from_dual
  : FROM DUAL
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); WRAP($2, RPN_Expr); EXPR_CAT($2, 203);
        WRAP($2, RPN_TableRef); WRAP($2, RPN_TableRefList); BUILD($$, RPN_From, $1, $2); SUPPORTED($$, "4.0.0", "FROM DUAL"); }
  ;

select_clause
  : SELECT select_options select_list
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2, $3); BUILD($$, RPN_SelectClause, $1, $2); }
  ;
select_options
  :
  | select_options select_option { YYGUARD; SelectOption($$, $1, $2); }
  ;
select_option
  : STRAIGHT_JOIN | SQL_SMALL_RESULT | SQL_BIG_RESULT | SQL_BUFFER_RESULT | SQL_CACHE | SQL_NO_CACHE
  | SQL_CALC_FOUND_ROWS { YYGUARD; SUPPORTED($$, "4.0.0", "SQL_CALC_FOUND_ROWS hint"); }
  | HIGH_PRIORITY
  | DISTINCT { YYGUARD; SUPPORTED($$, "4.0.17", "DISTINCT"); }
  | DISTINCTROW | ALL
  ;
select_list : select_items { YYGUARD; BUILD($$, RPN_SelectList, $1); } ;
select_items
  : select_item { YYGUARD; WRAP($$, TMP_LIST2); }
  | select_items ',' select_item { YYGUARD; APPEND($$, $2, $3); }
  ;
select_item
  : expression { YYGUARD; WRAP($$, RPN_SelectItem); }
  | expression identifier { YYGUARD; WRAP($2, RPN_QName); WRAP($2, RPN_Alias); BUILD($$, RPN_SelectItem, $1, $2); }
  | expression string_literal { YYGUARD; WRAP($2, RPN_Alias); BUILD($$, RPN_SelectItem, $1, $2); }
  | expression AS identifier { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_SelectItem, $1, $2); }
  | expression AS string_literal { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_SelectItem, $1, $2); }
  ;

optional_into_clause : | into_clause ;
into_clause
  : INTO DUMPFILE string_literal { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
  | INTO OUTFILE string_literal fields_clause lines_clause { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
  | INTO into_targets { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); ++m_into_lists; }
  ;
into_targets
  : into_target { YYGUARD; WRAP($$, TMP_LIST2); }
  | into_targets ',' into_target { YYGUARD; APPEND($$, $2, $3); }
  ;
into_target
  : identifier { YYGUARD; WRAP($$, RPN_QName); SUPPORTED($$, "5.0.0", "Identifier as variable name"); }
  | AtIdentifier { YYGUARD; WRAP($$, RPN_QName); }
  ;

/* ---- FROM ---- */
from_clause : FROM table_reference_list { YYGUARD; BUILD($$, RPN_From, $1, $2); } ;
table_reference_list : table_reference_items { YYGUARD; BUILD($$, RPN_TableRefList, $1); } ;
table_reference_items
  : table_reference { YYGUARD; WRAP($$, TMP_LIST2); }
  | table_reference_items ',' table_reference { YYGUARD; APPEND($$, $2, $3); }
  ;
table_reference : table_primary | joined_table ;
table_primary
  : table_name table_alias_option index_hint_option
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_TableRef, $1, $2, $3); }
  | '(' query ')' table_alias { YYGUARD; IntoCheck($2); BUILD($$, RPN_TableRef, $1, $2, $3, $4); }
  | '(' table_reference_list ')' { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); }
  | '{' OJ table_reference LEFT OUTER JOIN table_reference ON condition '}'
      { YYGUARD; BUILD($4, RPN_JoinOperator, $4, $5, $6); BUILD($8, RPN_JoinOnUsing, $8, $9);
        BUILD($$, RPN_JoinClause, $1, $2, $3, $4, $7, $8, $10); WRAP($$, RPN_TableRef); }
  ;
table_alias_option : | table_alias ;
table_alias
  : simple_name { YYGUARD; WRAP($$, RPN_Alias); }
  | AS simple_name { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
  | Equal simple_name { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
  ;
index_hint_option : | index_hint ;
index_hint
  : hint_keyword index_keyword '(' index_hint_names ')'
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); WRAP($$, RPN_HintList); }
  | hint_keyword index_keyword '(' ')' { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); WRAP($$, RPN_HintList); }
  ;
index_hint_names
  : simple_name { YYGUARD; WRAP($$, TMP_LIST2); }
  | index_hint_names ',' simple_name { YYGUARD; APPEND($$, $2, $3); }
  ;
hint_keyword
  : USE { YYGUARD; SUPPORTED($$, "3.23.0", "USE hint in join clause"); }
  | IGNORE_ { YYGUARD; SUPPORTED($$, "3.23.0", "IGNORE hint in join clause"); }
  | FORCE { YYGUARD; SUPPORTED($$, "4.0.0", "FORCE hint in join clause"); }
  ;
index_keyword : INDEX | KEY ;

joined_table
  : table_reference outer_join_operator table_reference join_condition
      { YYGUARD; BUILD($$, RPN_JoinClause, $1, $2, $3, $4); WRAP($$, RPN_TableRef); }
  | table_reference inner_join_operator table_primary join_condition
      { YYGUARD; BUILD($$, RPN_JoinClause, $1, $2, $3, $4); WRAP($$, RPN_TableRef); }
  | table_reference natural_join_operator table_primary
      { YYGUARD; BUILD($$, RPN_JoinClause, $1, $2, $3); WRAP($$, RPN_TableRef); }
  | table_reference inner_join_operator table_primary %prec LOW_JOIN
      { YYGUARD; BUILD($$, RPN_JoinClause, $1, $2, $3); WRAP($$, RPN_TableRef); }
  ;
outer_join_operator
  : LEFT JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
  | LEFT OUTER JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
  | RIGHT JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
  | RIGHT OUTER JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
  ;
natural_join_operator
  : NATURAL JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
  | NATURAL OUTER JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
  | NATURAL LEFT JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
  | NATURAL LEFT OUTER JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3, $4); }
  | NATURAL RIGHT JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
  | NATURAL RIGHT OUTER JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3, $4); }
  ;
inner_join_operator
  : JOIN { YYGUARD; SUPPORTED($1, "4.0.11", "JOIN condition"); BUILD($$, RPN_JoinOperator, $1); }
  | CROSS JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); SUPPORTED($$, "4.0.11", "CROSS JOIN condition"); }
  | INNER JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); SUPPORTED($$, "3.23.0", "INNER JOIN condition"); }
  | STRAIGHT_JOIN { YYGUARD; WRAP($$, RPN_JoinOperator); }
  ;
join_condition
  : ON condition { YYGUARD; BUILD($$, RPN_JoinOnUsing, $1, $2); }
  | USING parenthesized_column_list { YYGUARD; BUILD($$, RPN_JoinOnUsing, $1, $2); }
  ;

/* ---- query clauses ---- */
where_clause
  :
  | WHERE condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
  ;
group_by_clause
  :
  | GROUP BY group_items { YYGUARD; WRAP($3, RPN_GroupByItemList); BUILD($$, RPN_GroupBy, $1, $2, $3); }
  | GROUP BY group_items WITH ROLLUP
      { YYGUARD; WRAP($3, RPN_GroupByItemList); BUILD($4, RPN_CubeRollup, $4, $5); SUPPORTED($4, "4.1.1", "WITH ROLLUP clause");
        BUILD($$, RPN_GroupBy, $1, $2, $3, $4); }
  ;
group_items
  : group_item { YYGUARD; WRAP($$, TMP_LIST2); }
  | group_items ',' group_item { YYGUARD; APPEND($$, $2, $3); }
  ;
group_item
  : expression { YYGUARD; WRAP($$, RPN_GroupByItem); }
  | expression ASC { YYGUARD; SUPPORTED($2, "3.23.34", "ASC | DESC in GROUP BY clause"); BUILD($$, RPN_GroupByItem, $1, $2); }
  | expression DESC { YYGUARD; SUPPORTED($2, "3.23.34", "ASC | DESC in GROUP BY clause"); BUILD($$, RPN_GroupByItem, $1, $2); }
  ;
having_clause
  :
  | HAVING condition { YYGUARD; BUILD($$, RPN_Having, $1, $2); }
  ;
order_by_clause
  :
  | ORDER BY order_items { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
  ;
order_items
  : order_item { YYGUARD; WRAP($$, TMP_LIST2); }
  | order_items ',' order_item { YYGUARD; APPEND($$, $2, $3); }
  ;
order_item : expression sort_direction { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); } ;
limit_clause
  :
  | LIMIT IntegerLiteral { YYGUARD; LIMIT_NUMBER($2); WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2); }
  | LIMIT IntegerLiteral ',' IntegerLiteral
      { YYGUARD; LIMIT_NUMBER($2); LIMIT_NUMBER($4); WRAP($2, RPN_LimitRowsOffset); WRAP($4, RPN_LimitRowsCount);
        BUILD($$, RPN_LimitRows, $1, $2, $3, $4); }
  | LIMIT IntegerLiteral OFFSET IntegerLiteral
      { YYGUARD; LIMIT_NUMBER($2); LIMIT_NUMBER($4); WRAP($2, RPN_LimitRowsCount); WRAP($4, RPN_LimitRowsOffset);
        BUILD($$, RPN_LimitRows, $1, $2, $3, $4); }
  ;
procedure_clause
  :
  | PROCEDURE identifier arguments { YYGUARD; BUILD($2, RPN_QName, $2, $3); BUILD($$, RPN_Call, $1, $2); }
  | PROCEDURE identifier '.' identifier arguments { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4, $5); BUILD($$, RPN_Call, $1, $2); }
  ;
