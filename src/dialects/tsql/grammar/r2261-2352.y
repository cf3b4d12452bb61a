/* Rules 2261..2352: the query and data-modification statement choices, the
   SELECT statement with its WITH clause, set operations (UNION [ALL], EXCEPT,
   INTERSECT) and parenthesised terms, the SELECT block (SELECT, INTO, FROM,
   WHERE, GROUP BY, HAVING), the trailer (ORDER BY, COMPUTE or FOR, OPTION),
   the SELECT clause with ALL/DISTINCT and TOP, the select list with aliases
   and special columns, and WHERE. Expression categories: within_parens 35,
   query 232, q_union 244, q_intersect 245, q_except 247, all_bit 0x10000000,
   condition 0x2000000. */

query_or_dml_statement
    : /*#2261*/ delete_statement_sc
    | /*#2262*/ insert_statement_sc
    | /*#2263*/ select_statement
    | /*#2264*/ update_statement_sc
    | /*#2265*/ merge_statement_sc
    | /*#2266*/ table_utility_statement
    ;

query_or_dml_statement_2
    : /*#2267*/ delete_statement
    | /*#2268*/ insert_statement
    | /*#2269*/ select_statement_2
    | /*#2270*/ update_statement
    | /*#2271*/ merge_statement
    | /*#2272*/ table_utility_statement
    ;

table_utility_statement
    : /*#2273*/ update_statistics_statement
    | /*#2274*/ truncate_table_statement
    | /*#2275*/ text_pointer_statement
    | /*#2276*/ bulk_insert_statement
    ;

table_or_variable_name
    : /*#2277*/ full_object_name
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    | /*#2278*/ local_variable
      { YYGUARD; UNDOCUMENTED($1, "0", "local variable in FROM clause"); SUPPORTED($1, "10.0.0", "Usage of a table variable in a FROM clause"); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 220); }
    ;

select_statement_2
    : /*#2279*/ common_table_clause query_body
      { YYGUARD; TSQL_PREFIX_QUERY($1, $1, $2); WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    | /*#2280*/ query_body
      { YYGUARD; WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    | /*#2281*/ with_change_tracking_context query_body
      { YYGUARD; TSQL_PREFIX_QUERY($1, $1, $2); WRAP($1, RPN_Select);
        MESSAGE($1, SEV_WARNING, "The CHANGE_TRACKING_CONTEXT WITH clause cannot be used with a SELECT statement");
        BUILD($$, RPN_Stmt, $1); }
    ;

select_statement
    : /*#2282*/ common_table_clause_after_semicolon query_body
      { YYGUARD; TSQL_PREFIX_QUERY($1, $1, $2); WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    | /*#2283*/ query_body
      { YYGUARD; WRAP($1, RPN_Select); BUILD($$, RPN_Stmt, $1); }
    | /*#2284*/ with_change_tracking_context_after_semicolon query_body
      { YYGUARD; TSQL_PREFIX_QUERY($1, $1, $2); WRAP($1, RPN_Select);
        MESSAGE($1, SEV_WARNING, "The CHANGE_TRACKING_CONTEXT WITH clause cannot be used with a SELECT statement");
        BUILD($$, RPN_Stmt, $1); }
    ;

cte_query
    : /*#2285*/ common_table_clause query_body
      { YYGUARD; TSQL_PREFIX_QUERY($$, $1, $2); }
    ;

query_or_cte_query
    : /*#2286*/ query_body
    | /*#2287*/ cte_query
    ;

cte_query_2
    : /*#2288*/ common_table_clause query_body_2
      { YYGUARD; TSQL_PREFIX_QUERY($$, $1, $2); }
    ;

view_query
    : /*#2289*/ query_body_2
    | /*#2290*/ common_table_clause_after_semicolon query_body_2
      { YYGUARD; TSQL_PREFIX_QUERY($$, $1, $2); }
    ;

plain_query
    : /*#2291*/ query_with_trailer
    ;

query_body_2
    : /*#2292*/ query_with_trailer_2
      { YYGUARD; if (TSQL_HAS_DML_CHILD($1)) MESSAGE($1, SEV_ERROR, TSQL_NESTED_DML_TEXT); }
    ;

query_body
    : /*#2293*/ query_with_trailer
      { YYGUARD; if (TSQL_HAS_DML_CHILD($1)) MESSAGE($1, SEV_ERROR, TSQL_NESTED_DML_TEXT); }
    ;

query_with_trailer
    : /*#2294*/ query_set_expression query_trailer
      { YYGUARD; TSQL_FINISH_QUERY($$, $1, $2); }
    ;

query_with_trailer_2
    : /*#2295*/ query_set_expression_2 query_trailer_2
      { YYGUARD; TSQL_FINISH_QUERY($$, $1, $2); }
    ;

query_trailer_2
    : /*#2296*/ opt_compute_or_for opt_query_option_clause
      { YYGUARD; if (IS_EMPTY($1) && IS_EMPTY($2)) $$ = 9911; else BUILD($$, TMP_LIST, $1, $2); }
    ;

query_trailer
    : /*#2297*/ opt_order_by opt_compute_or_for opt_query_option_clause
      { YYGUARD; if (IS_EMPTY($1) && IS_EMPTY($2) && IS_EMPTY($3)) $$ = 9911; else BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

query_set_expression
    : /*#2298*/ query_term
    | /*#2299*/ query_set_expression set_operator query_term
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); CHECK_EVENT($3, 111); }
    ;

query_set_expression_2
    : /*#2300*/ query_term_2
    | /*#2301*/ query_set_expression_2 set_operator query_term_2
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); CHECK_EVENT($3, 111); }
    ;

set_operator
    : /*#2302*/ UNION
      { YYGUARD; EXPR_CAT($$, 244); }
    | /*#2303*/ UNION ALL
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 244); EXPR_CAT($$, 0x10000000u); }
    | /*#2304*/ EXCEPT
      { YYGUARD; SUPPORTED($1, "9.0.0", "EXCEPT"); EXPR_CAT($$, 247); }
    | /*#2305*/ INTERSECT
      { YYGUARD; SUPPORTED($1, "9.0.0", "INTERSECT"); EXPR_CAT($$, 245); }
    ;

query_term_2
    : /*#2306*/ '(' query_set_expression_2 ')'
      [ CONFLICT_TICKET(); YYGUARD;
        if (TSQL_SET_OPERATION($2)) { WRAP($2, RPN_Expr); EXPR_CAT($2, 232); }
        BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); ]
    | /*#2307*/ select_from_query opt_order_by
      { YYGUARD; CHECK_EVENT($2, 20); APPEND($1, $2); $$ = $1; }
    | /*#2308*/ select_without_from opt_order_by
      { YYGUARD; CHECK_EVENT($2, 20); APPEND($1, $2); $$ = $1; }
    ;

query_term
    : /*#2309*/ '(' query_set_expression ')'
      [ CONFLICT_TICKET(); YYGUARD;
        if (TSQL_SET_OPERATION($2)) { WRAP($2, RPN_Expr); EXPR_CAT($2, 232); }
        BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); ]
    | /*#2310*/ select_from_query
    | /*#2311*/ select_without_from
    ;

select_from_query
    : /*#2312*/ select_clause_with_list opt_into_table from_clause opt_where opt_group_by opt_having
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 232); }
    | /*#2313*/ select_clause_without_list opt_into_table from_clause_after_select_keyword opt_where opt_group_by opt_having
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 232);
        MESSAGE(IS_EMPTY($2) ? $3 : $2, SEV_ERROR, "Empty select-list is not allowed"); }
    ;

select_without_from
    : /*#2314*/ select_clause_with_list_2 opt_into_table opt_where opt_group_by opt_having
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 232); }
    ;

select_clause_with_list
    : /*#2315*/ SELECT opt_all_or_distinct opt_top_clause select_list
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2, $3, $4); BUILD($$, RPN_SelectClause, $1, $2); }
    ;

select_clause_without_list
    : /*#2316*/ SELECT opt_all_or_distinct opt_top_clause
      { YYGUARD; BUILD($$, RPN_SelectClause, $1, $2, $3); }
    ;

select_clause_with_list_2
    : /*#2317*/ SELECT opt_all_or_distinct opt_top_clause select_list
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2, $3, $4); BUILD($$, RPN_SelectClause, $1, $2); }
    ;

select_list
    : /*#2318*/ select_item
      { YYGUARD; BUILD($$, RPN_SelectList, $1); }
    | /*#2319*/ select_list ',' select_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_all_or_distinct
    : /*#2320*/
    | /*#2321*/ all_or_distinct
    ;

all_or_distinct
    : /*#2322*/ ALL
    | /*#2323*/ DISTINCT
    ;

opt_top_clause
    : /*#2324*/
    | /*#2325*/ TOP_ IntegerLiteral opt_percent opt_with_ties
      { YYGUARD; BUILD($2, RPN_Expr, $2); EXPR_CAT($2, 212); BUILD($2, RPN_LimitRowsCount, $2); BUILD($$, RPN_LimitRows, $1, $2, $3, $4); DEPRECATED($$, "9.0.0", "Use: TOP (expression) ", "TOP clause without parens"); }
    | /*#2326*/ top_clause
    ;

opt_percent
    : /*#2327*/
    | /*#2328*/ PERCENT
    ;

opt_with_ties
    : /*#2329*/
    | /*#2330*/ WITH TIES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

select_item
    : /*#2331*/ column_alias Equal select_item_expression
      { YYGUARD; BUILD($1, RPN_Alias, $1, $2); BUILD($$, RPN_SelectItem, $1, $3); }
    | /*#2332*/ select_item_expression
      { YYGUARD; BUILD($$, RPN_SelectItem, $1); }
    | /*#2333*/ select_item_expression opt_as column_alias
      { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_SelectItem, $1, $2); }
    ;

column_alias
    : /*#2334*/ identifier
      { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#2335*/ string_constant
      [ if (yyalt) $$.AltAddString(TEXT($1), true); ]
    ;

select_item_expression
    : /*#2336*/ value_expression
    | /*#2337*/ qualified_column_keyword
    ;

qualified_column_keyword
    : /*#2338*/ identifier '.' star_or_special_column
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    | /*#2339*/ star_or_special_column
      { YYGUARD; BUILD($1, RPN_QName, $1); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    ;

star_or_special_column
    : /*#2340*/ star_or_special_column_keyword
      { YYGUARD; RENAME($1, RPT_Identifier_); $$ = $1; }
    ;

star_or_special_column_keyword
    : /*#2341*/ '*'
    | /*#2342*/ IDENTITYCOL
    | /*#2343*/ ROWGUIDCOL
    | /*#2344*/ DollarSign_IDENTITY
      { YYGUARD; SUPPORTED($$, "9.0.0", "$IDENTITY"); }
    | /*#2345*/ DollarSign_ROWGUID
      { YYGUARD; SUPPORTED($$, "9.0.0", "$ROWGUID"); }
    ;

opt_into_table
    : /*#2346*/
    | /*#2347*/ INTO full_object_name
      { YYGUARD; BUILD($$, RPN_BulkIntoTable, $1, $2); $$.IsNotSqlAzure(); }
    ;

opt_where
    : /*#2348*/
    | /*#2349*/ where_clause
    ;

opt_where_2
    : /*#2350*/
    | /*#2351*/ where_clause
    ;

where_clause
    : /*#2352*/ WHERE where_condition
      { YYGUARD; EXPR_CAT($2, 0x2000000u); BUILD($$, RPN_Where, $1, $2); }
    ;
