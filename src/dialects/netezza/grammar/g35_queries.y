/* Queries: the query statement, WITH, set operations, the SELECT
   specification with its select and INTO lists, WHERE, GROUP BY, HAVING,
   and the trailer (ORDER BY, FOR READ ONLY, LIMIT/OFFSET); the restricted
   query of a materialized view. Expression categories: query 232,
   within_parens 35, qname 203, num_literal 212, q_union 244,
   q_intersect 245, q_except 247, all_bit 0x10000000. */

select_statement
    : query_expr { YYGUARD; WRAP($1, RPN_Select); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

/* The WITH clause and the trailer join the body: a body that is a query
   (category query) takes them as its first and last children; any other
   body (a parenthesised query) gets a new RPN_Expr over all parts. */
query_expr
    : query_body query_trailer
      { YYGUARD;
        if (!IS_EMPTY($2)) {
          if (EXPR_CODE($1) == 232) { APPEND($1, $2); $$ = $1; }
          else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); }
        } }
    | with_clause query_body query_trailer
      { YYGUARD;
        if (EXPR_CODE($2) == 232) { ADD_BEFORE($2, $1); APPEND($2, $3); $$ = $2; }
        else { BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 232); } }
    ;

with_clause
    : WITH common_tables { YYGUARD; BUILD($$, RPN_CommonTableClause, $1, $2); }
    ;

common_tables
    : common_table { YYGUARD; BUILD($$, RPN_CommonTableList, $1); }
    | common_tables ',' common_table { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

common_table
    : name1 AS '(' query_expr ')' { YYGUARD; BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5); }
    | name1 column_list AS '(' query_expr ')' { YYGUARD; BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6); }
    ;

/* Set operations, left to right; the result of a chain is wrapped once more
   as the query. Each right-hand term is checked against the left operand's
   select list (check event 111). */
query_body
    : query_term
    | set_operation { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 232); $$ = $1; }
    ;

set_operation
    : query_term set_operator query_term { YYGUARD; CHECK_EVENT($3, 111); BUILD($$, RPN_Expr, $1, $2, $3); }
    | set_operation set_operator query_term { YYGUARD; CHECK_EVENT($3, 111); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

set_operator
    : UNION { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 244); }
    | UNION DISTINCT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 244); }
    | UNION ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 244 | 0x10000000u); }
    | EXCEPT { YYGUARD; EXPR_CAT($1, 247); }
    | EXCEPT ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 247 | 0x10000000u); }
    | INTERSECT { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 245); }
    | INTERSECT DISTINCT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 245); }
    | INTERSECT ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 245 | 0x10000000u); }
    ;

/* A parenthesised query: the marker before ")" gives the thread a conflict
   ticket, so that this reading and a parenthesised subquery expression that
   meet later end without an ambiguity report. */
query_term
    : query_spec
    | '(' query_expr query_close_marker ')'
      { YYGUARD;
        /* An inner parenthesised query is such a group already: it takes the
           parentheses itself instead of moving its children at every level. */
        if (ID($2) == TMP_LIST) { ADD_BEFORE($2, $1); APPEND($2, $4); $$ = $2; }
        else { BUILD($$, TMP_LIST, $1, $2, $4); EXPR_CAT($$, 35); } }
    ;

query_close_marker
    : [ CONFLICT_TICKET(); ]
    ;

query_spec
    : SELECT select_quantifier select_list opt_into_list opt_from_clause opt_where_clause opt_group_by opt_having
      { YYGUARD; BUILD($3, RPN_SelectListClause, $2, $3); BUILD($1, RPN_SelectClause, $1, $3);
        BUILD($$, RPN_Expr, $1, $4, $5, $6, $7, $8); EXPR_CAT($$, 232); }
    | SELECT select_quantifier into_list select_list opt_from_clause opt_where_clause opt_group_by opt_having
      { YYGUARD; BUILD($1, RPN_SelectClause, $1, $2); WRAP($4, RPN_SelectListClause);
        BUILD($$, RPN_Expr, $1, $3, $4, $5, $6, $7, $8); EXPR_CAT($$, 232); }
    ;

select_quantifier
    : { }
    | ALL
    | DISTINCT
    | UNIQUE { YYGUARD; UNDOCUMENTED($1, "", "UNIQUE"); }
    ;

select_list
    : select_item { YYGUARD; WRAP($1, RPN_SelectList); $$ = $1; }
    | select_list ',' select_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

select_item
    : expr { YYGUARD; WRAP($1, RPN_SelectItem); $$ = $1; }
    | expr alias_name { YYGUARD; WRAP($2, RPN_Alias); BUILD($$, RPN_SelectItem, $1, $2); }
    | expr AS alias_name { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_SelectItem, $1, $2); }
    | '*'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203);
        WRAP($1, RPN_SelectItem); $$ = $1; }
    | identifier '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); WRAP($$, RPN_Expr);
        EXPR_CAT($$, 203); WRAP($$, RPN_SelectItem); }
    ;

opt_into_list
    : { }
    | into_list
    ;

into_list
    : INTO into_targets { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    ;

into_targets
    : identifier { YYGUARD; WRAP($1, RPN_QName); BUILD($$, TMP_LIST2, $1); }
    | into_targets ',' identifier { YYGUARD; WRAP($3, RPN_QName); APPEND($1, $2, $3); $$ = $1; }
    ;

opt_where_clause
    : { }
    | where_clause
    ;

where_clause
    : WHERE condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;

opt_group_by
    : { }
    | GROUP BY group_by_items { YYGUARD; BUILD($$, RPN_GroupBy, $1, $2, $3); }
    ;

group_by_items
    : expr { YYGUARD; WRAP($1, RPN_GroupByItem); WRAP($1, RPN_GroupByItemList); $$ = $1; }
    | group_by_items ',' expr { YYGUARD; WRAP($3, RPN_GroupByItem); APPEND($1, $2, $3); $$ = $1; }
    ;

opt_having
    : { }
    | HAVING condition { YYGUARD; BUILD($$, RPN_Having, $1, $2); }
    ;

/* ---- the trailer: a group of the clauses present, empty when none is ---- */
query_trailer
    : opt_order_by opt_read_only opt_limit_rows
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2) || !IS_EMPTY($3)) BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_order_by
    : { }
    | order_by_clause
    ;

order_by_clause
    : ORDER BY order_by_items { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;

order_by_items
    : order_by_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | order_by_items ',' order_by_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

order_by_item
    : expr query_order_direction query_order_nulls { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2, $3); }
    ;

query_order_direction
    : { }
    | ASC
    | DESC
    | USING query_order_operator { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

query_order_operator
    : '+' | '-' | '*' | '/' | LessThan | GreaterThan | LessThanLessThan | GreaterThanGreaterThan
    | LessThanOrEqual | GreaterThanOrEqual | Equal | '!' | '#' | '%' | '^' | '&'
    ;

query_order_nulls
    : { }
    | NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_read_only
    : { }
    | FOR READ ONLY { YYGUARD; BUILD($$, RPN_ReadOnly, $1, $2, $3); }
    ;

opt_limit_rows
    : { }
    | limit_rows { YYGUARD; WRAP($1, RPN_LimitRows); $$ = $1; }
    ;

limit_rows
    : limit_row
    | limit_rows limit_row { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

limit_row
    : LIMIT IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_LimitRowsCount); BUILD($$, TMP_LIST, $1, $2); }
    | LIMIT ALL
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); WRAP($2, RPN_Expr); EXPR_CAT($2, 203);
        WRAP($2, RPN_LimitRowsCount); BUILD($$, TMP_LIST, $1, $2); }
    | OFFSET signed_integer_expr { YYGUARD; WRAP($2, RPN_LimitRowsOffset); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- the query of CREATE MATERIALIZED VIEW: no WHERE, GROUP BY, set
   operator or WITH ---- */
materialized_view_query
    : SELECT select_quantifier select_list from_clause opt_order_by
      { YYGUARD; BUILD($3, RPN_SelectListClause, $2, $3); BUILD($1, RPN_SelectClause, $1, $3);
        BUILD($$, RPN_Expr, $1, $4, $5); EXPR_CAT($$, 232); WRAP($$, RPN_Select); }
    ;
