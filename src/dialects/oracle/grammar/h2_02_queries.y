/* Queries: the SELECT statement, the query forms other statements embed,
   set operators, the query block with its select list, ORDER BY, FOR UPDATE
   and the WITH READ ONLY / WITH CHECK OPTION restrictions; then the clauses
   around a query block: WITH (subquery factoring with SEARCH and CYCLE),
   START WITH / CONNECT BY, GROUP BY (ROLLUP, CUBE, GROUPING SETS, the grand
   total) and HAVING.
   A query leaves its rules as an RPN_Expr categorised query (232) or
   within_parens (35); the forms below merge WITH clauses and tails into that
   node instead of stacking further RPN_Expr levels. */

select_statement
    : select_query { YYGUARD; WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    ;

/* [ WITH ... ] query [ ORDER BY | FOR UPDATE ... ] */
select_query
    : query_expr opt_query_tail
      { YYGUARD;
        if (IS_EMPTY($2)) { }
        else if (HAS_CAT($1, 4, 232)) { APPEND($1, $2); $$ = $1; }
        else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); } }
    | with_clause with_marker query_expr opt_query_tail
      { YYGUARD;
        if (HAS_CAT($3, 4, 232)) { ADD_BEFORE($3, $1); APPEND($3, $4); $$ = $3; }
        else { BUILD($$, RPN_Expr, $1, $3, $4); EXPR_CAT($$, 232); } }
    ;

/* [ WITH ... ] query [ ORDER BY ] */
query
    : subquery
    | with_clause with_marker query_expr opt_order_clause
      { YYGUARD;
        if (HAS_CAT($3, 4, 232)) { ADD_BEFORE($3, $1); APPEND($3, $4); $$ = $3; }
        else { BUILD($$, RPN_Expr, $1, $3, $4); EXPR_CAT($$, 232); } }
    ;

with_marker
    : /* empty */
    ;

/* query [ ORDER BY ] */
subquery
    : query_expr opt_order_clause
      { YYGUARD;
        if (IS_EMPTY($2)) { }
        else if (HAS_CAT($1, 4, 232)) { APPEND($1, $2); $$ = $1; }
        else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); } }
    ;

/* [ WITH ... ] query */
factored_query
    : query_expr
      { YYGUARD;
        if (!HAS_CAT($1, 4, 232)) { BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 232); } }
    | with_clause query_expr
      { YYGUARD;
        if (HAS_CAT($2, 4, 232)) { ADD_BEFORE($2, $1); $$ = $2; }
        else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); } }
    ;

/* query [ ORDER BY | FOR UPDATE ... ] */
query_with_tail
    : query_expr opt_query_tail
      { YYGUARD;
        if (IS_EMPTY($2)) { }
        else if (HAS_CAT($1, 4, 232)) { APPEND($1, $2); $$ = $1; }
        else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); } }
    ;

/* query [ ORDER BY ] [ WITH READ ONLY | WITH CHECK OPTION ] */
restricted_subquery
    : query_expr opt_restriction_part
      { YYGUARD;
        if (IS_EMPTY($2)) { }
        else if (HAS_CAT($1, 4, 232)) { APPEND($1, $2); $$ = $1; }
        else { BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232); } }
    ;

opt_restriction_part
    : /* empty */
    | order_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | restriction
      { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | order_clause restriction
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "11.1.0", "ORDER BY + WITH CHECK OPTION/WITH READ ONLY in CTE"); }
    ;

restriction
    : WITH READ ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | WITH CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3); }
    | WITH CHECK OPTION CONSTRAINT name
      { YYGUARD; BUILD($4, RPN_Constraint, $4, $5); CONSTRAINT_CAT($4, 40);
        BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
    ;

/* ( [ WITH ... ] query [ tail ] ) as an expression */
scalar_subquery
    : '(' factored_query opt_scalar_tail ')'
      { YYGUARD;
        if (!IS_EMPTY($3)) {
          if (HAS_CAT($2, 4, 232)) APPEND($2, $3);
          else { BUILD($2, RPN_Expr, $2, $3); EXPR_CAT($2, 232); }
        }
        BUILD($$, RPN_Expr, $1, $2, $4); EXPR_CAT($$, 35);
        SUPPORTED($$, "8.1.5", "Query in expression"); }
    ;

opt_scalar_tail
    : /* empty */ [ CONFLICT_TICKET(); ]
    | query_tail
    ;

/* query-term [ set-operator query-term ... ]; a set operation is wrapped as
   a query, a single block or parenthesised query passes on. */
query_expr
    : query_chain
      { YYGUARD;
        if (!HAS_CAT($1, 4, 232) && !HAS_CAT($1, 4, 35)) { WRAP($1, RPN_Expr); EXPR_CAT($1, 232); $$ = $1; } }
    ;

query_chain
    : query_term
    | query_chain set_operator query_term
      { YYGUARD; CHECK_EVENT($3, 111); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

set_operator
    : UNION { YYGUARD; EXPR_CAT($1, 244); }
    | UNION ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 244 | 0x10000000u); }
    | INTERSECT { YYGUARD; EXPR_CAT($1, 245); }
    | MINUS { YYGUARD; EXPR_CAT($1, 246); }
    ;

query_term
    : select_clause
    | '(' query_expr ')'
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); ]
    ;

/* The query block. The marker after SELECT opens the SQL keyword set of the
   block; the block's rule closes it. */
select_clause
    : SELECT select_marker opt_hint opt_set_quantifier select_list select_list_marker
      opt_into_list_clause FROM table_ref_list opt_where opt_query_block_clauses
      { YYGUARD;
        BUILD($8, RPN_From, $8, $9);
        BUILD($4, RPN_SelectListClause, $4, $5);
        BUILD($1, RPN_SelectClause, $1, $3, $4);
        BUILD($$, RPN_Expr, $1, $7, $8, $10, $11); EXPR_CAT($$, 232);
        POP_LANG("subquery"); }
    ;

select_marker
    : /* empty */ { YYGUARD; PUSH_LANG(0x40000, "subquery"); }
    ;

select_list_marker
    : /* empty */
    ;

/* The lexer keeps an optimizer hint (a block comment opening with a plus
   sign) as a comment token like any other comment; no hint token reaches
   the grammar, so the hint place of SELECT, INSERT, UPDATE, DELETE and
   MERGE is always empty. */
opt_hint
    : /* empty */
    ;

opt_query_block_clauses
    : /* empty */
    | query_block_clauses
    ;

query_block_clauses
    : query_block_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | query_block_clauses query_block_clause { YYGUARD; APPEND($1, $2); }
    ;

query_block_clause
    : start_with_clause
    | connect_by_clause
    | group_by_clause
    | having_clause
    | model_clause
    ;

select_list
    : '*'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203);
        WRAP($1, RPN_SelectItem); BUILD($$, RPN_SelectList, $1); }
    | select_item_list
    ;

select_item_list
    : select_item { YYGUARD; BUILD($$, RPN_SelectList, $1); }
    | select_item_list ',' select_item { YYGUARD; APPEND($1, $2, $3); }
    ;

select_item
    : expr { YYGUARD; BUILD($$, RPN_SelectItem, $1); }
    | expr alias_marker alias_part { YYGUARD; BUILD($$, RPN_SelectItem, $1, $3); }
    | name_or_call '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); APPEND($1, $2, $3); WRAP($1, RPN_Expr); EXPR_CAT($1, 204);
        BUILD($$, RPN_SelectItem, $1); }
    ;

alias_marker
    : /* empty */
    ;

alias_part
    : AS ident { YYGUARD; SUPPORTED($2, "7.1.0", "Alias"); WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    | ident { YYGUARD; SUPPORTED($1, "7.1.0", "Alias"); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    | keyword_alias { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    ;

keyword_alias
    : DAY
    | YEAR
    | BULK
    | MULTISET
    | NEW_alpha
    | MOD
    | REMAINDER
    | CURSOR
    ;

opt_order_clause
    : /* empty */
    | order_clause
    ;

order_clause
    : ORDER opt_siblings BY order_item_list
      { YYGUARD; BUILD($$, RPN_OrderByClause, $1, $2, $3, $4); }
    ;

opt_siblings
    : /* empty */
    | SIBLINGS { YYGUARD; SUPPORTED($1, "9.0.1", "SIBLINGS"); }
    ;

order_item_list
    : order_item { YYGUARD; BUILD($$, RPN_OrderByList, $1); }
    | order_item_list ',' order_item { YYGUARD; APPEND($1, $2, $3); }
    ;

order_item
    : expr opt_asc_desc opt_nulls_order { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2, $3); }
    ;

opt_asc_desc
    : /* empty */
    | ASC
    | DESC
    ;

opt_nulls_order
    : /* empty */
    | NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_query_tail
    : /* empty */
    | query_tail
    ;

query_tail
    : query_tail_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | query_tail query_tail_clause { YYGUARD; APPEND($1, $2); }
    ;

query_tail_clause
    : order_clause
    | for_update_clause
    ;

for_update_clause
    : FOR UPDATE opt_for_update_of opt_wait_option
      { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2, $3, $4); }
    ;

opt_for_update_of
    : /* empty */
    | OF column { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_wait_option
    : /* empty */
    | NOWAIT
    | WAIT IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "WIAT integer"); }
    | NOWAIT SKIP LOCKED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "0", "NOWAIT SKIP LOCKED"); }
    | SKIP LOCKED
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.1.0", "SKIP LOCKED");
        UNDOCUMENTED($$, "0", "SKIP LOCKED"); }
    ;

/* WITH name [ ( aliases ) ] AS ( query ) [ SEARCH ... ] [ CYCLE ... ], ... */
with_clause
    : WITH with_clause_marker common_table_list
      { YYGUARD; BUILD($$, RPN_CommonTableClause, $1, $3); SUPPORTED($$, "9.0.1", "Subquery Factoring Clause"); }
    ;

with_clause_marker
    : /* empty */
    ;

common_table_list
    : common_table_item { YYGUARD; BUILD($$, RPN_CommonTableList, $1); }
    | common_table_list ',' common_table_item { YYGUARD; APPEND($1, $2, $3); }
    ;

common_table_item
    : name opt_paren_alias_list AS '(' restricted_subquery ')' opt_search_clause opt_cycle_clause
      { YYGUARD; SUPPORTED($2, "11.2.0", "Alias list");
        BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

opt_paren_alias_list
    : /* empty */
    | '(' alias_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

alias_list
    : alias_list_item { YYGUARD; BUILD($$, RPN_AliasList, $1); }
    | alias_list ',' alias_list_item { YYGUARD; APPEND($1, $2, $3); }
    ;

alias_list_item
    : name { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    ;

opt_search_clause
    : /* empty */
    | SEARCH depth_or_breadth FIRST BY search_alias_list SET name
      { YYGUARD; WRAP($7, RPN_QName); BUILD($$, RPN_SubquerySearchClause, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "11.2.0", "SEARCH clause"); }
    ;

depth_or_breadth
    : DEPTH
    | BREADTH
    ;

search_alias_list
    : search_alias_item { YYGUARD; BUILD($$, RPN_SearchAliasList, $1); }
    | search_alias_list ',' search_alias_item { YYGUARD; APPEND($1, $2, $3); }
    ;

search_alias_item
    : name opt_asc_desc opt_nulls_order
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_SearchAliasItem, $1, $2, $3); }
    ;

opt_cycle_clause
    : /* empty */
    | CYCLE alias_list SET name TO string_value DEFAULT string_value
      { YYGUARD;
        /* a cycle mark value is one character once its quotes are removed */
        auto one_char = [](const ::ZK7NS::GLRString& s) -> bool {
          const char* p = s.data();
          unsigned long n = s.length();
          if (n >= 2 && p[0] == '\'' && p[n - 1] == '\'') { ++p; n -= 2; }
          unsigned long chars = 0;
          for (unsigned long i = 0; i < n; ++i)
            if ((static_cast<unsigned char>(p[i]) & 0xC0u) != 0x80u) ++chars;
          return chars == 1;
        };
        if (!one_char(TEXT($6))) MESSAGE($6, SEV_WARNING, "cycle_value should be character string of length 1");
        if (!one_char(TEXT($8))) MESSAGE($8, SEV_WARNING, "no_cycle_value should be character string of length 1");
        WRAP($4, RPN_QName);
        BUILD($$, RPN_SubqueryCycleClause, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "11.2.0", "CYCLE clause"); }
    ;

start_with_clause
    : START start_marker WITH condition { YYGUARD; BUILD($$, RPN_StartWith, $1, $3, $4); }
    ;

start_marker
    : /* empty */
    ;

connect_by_clause
    : CONNECT connect_marker BY opt_nocycle condition { YYGUARD; BUILD($$, RPN_ConnectBy, $1, $3, $4, $5); }
    ;

connect_marker
    : /* empty */
    ;

opt_nocycle
    : /* empty */
    | NOCYCLE { YYGUARD; SUPPORTED($1, "10.1.0", "NOCYCLE"); }
    ;

group_by_clause
    : GROUP group_marker BY group_by_item_list { YYGUARD; BUILD($$, RPN_GroupBy, $1, $3, $4); }
    ;

group_marker
    : /* empty */
    ;

group_by_item_list
    : group_by_item { YYGUARD; BUILD($$, RPN_GroupByItemList, $1); }
    | group_by_item_list ',' group_by_item { YYGUARD; APPEND($1, $2, $3); }
    ;

group_by_item
    : expr { YYGUARD; BUILD($$, RPN_GroupByItem, $1); }
    | grand_total_group { YYGUARD; BUILD($$, RPN_GroupByItem, $1); }
    | cube_rollup { YYGUARD; BUILD($$, RPN_GroupByItem, $1); }
    | GROUPING SETS '(' grouping_sets_item_list ')'
      { YYGUARD; BUILD($1, RPN_GroupingSets, $1, $2, $3, $4, $5); BUILD($$, RPN_GroupByItem, $1); }
    ;

grouping_sets_item_list
    : grouping_sets_item { YYGUARD; BUILD($$, RPN_GroupingSetsItemList, $1); }
    | grouping_sets_item_list ',' grouping_sets_item { YYGUARD; APPEND($1, $2, $3); }
    ;

grouping_sets_item
    : expr { YYGUARD; BUILD($$, RPN_GroupingSetsItem, $1); }
    | grand_total_group { YYGUARD; BUILD($$, RPN_GroupingSetsItem, $1); }
    | cube_rollup { YYGUARD; BUILD($$, RPN_GroupingSetsItem, $1); }
    ;

grand_total_group
    : '(' ')' { YYGUARD; BUILD($1, RPN_Expr, $1, $2); EXPR_CAT($1, 228); BUILD($$, RPN_GrandTotalGroup, $1); }
    ;

cube_rollup
    : CUBE '(' cube_rollup_list ')' { YYGUARD; BUILD($$, RPN_CubeRollup, $1, $2, $3, $4); }
    | ROLLUP '(' cube_rollup_list ')' { YYGUARD; BUILD($$, RPN_CubeRollup, $1, $2, $3, $4); }
    ;

cube_rollup_list
    : expr
    | cube_rollup_expr_list
    ;

cube_rollup_expr_list
    : expr ',' expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 225); }
    | cube_rollup_expr_list ',' expr { YYGUARD; APPEND($1, $2, $3); }
    ;

having_clause
    : HAVING having_marker condition { YYGUARD; BUILD($$, RPN_Having, $1, $3); }
    ;

having_marker
    : /* empty */
    ;
