/* SELECT INTO's external location, WHERE, FROM with joins, table hints and
   locking options, GROUP BY, HAVING, ORDER BY, COMPUTE ... BY, FOR BROWSE
   and the PLAN clause. */

opt_into_external
    : /*#958*/ { }
    | /*#959*/ external_location
      { YYGUARD; WRAP($$, RPN_Todo); }
    ;

external_location
    : /*#960*/ EXTERNAL TABLE AT string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "15.0.0", "INTO EXTERNAL"); }
    | /*#961*/ string_constant
      { YYGUARD; SUPPORTED($$, "15.0.0", "INTO EXTERNAL"); }
    | /*#962*/ EXTERNAL DIRECTORY at_location
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.0.0", "INTO EXTERNAL"); }
    | /*#963*/ EXTERNAL FILE AT string_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "15.0.0", "INTO EXTERNAL"); }
    | /*#964*/ EXTERNAL FILE AT string_value COLUMN DELIMITER string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "15.0.0", "INTO EXTERNAL"); }
    ;

opt_query_where
    : /*#965*/ { }
    | /*#966*/ where_clause
    ;

opt_where
    : /*#967*/ { }
    | /*#968*/ where_clause
    ;

where_clause
    : /*#969*/ WHERE where_condition
      { YYGUARD; EXPR_CAT($2, 0x2000000u); BUILD($$, RPN_Where, $1, $2); }
    ;

from_clause
    : /*#970*/ FROM table_reference_list
      { YYGUARD; BUILD($$, RPN_From, $1, $2); }
    ;

table_reference_list
    : /*#971*/ table_reference
      { YYGUARD; BUILD($$, RPN_TableRefList, $1); }
    | /*#972*/ table_reference_list ',' table_reference
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_reference
    : /*#973*/ table_primary
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    | /*#974*/ joined_table
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

joined_table
    : /*#975*/ join_expression
    ;

join_expression
    : /*#976*/ qualified_join
    | /*#977*/ '(' join_expression ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

qualified_join
    : /*#978*/ table_reference join_operator table_reference ON search_condition
      { YYGUARD; BUILD($4, RPN_JoinOnUsing, $4, $5); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    ;

table_primary
    : /*#979*/ table_name_expression opt_table_alias opt_table_hints table_lock_options
      { YYGUARD; if (!IS_EMPTY($3) || !IS_EMPTY($4)) BUILD($3, RPN_TableRefHints, $3, $4);
        BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#980*/ '(' select_query ')' table_alias
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#981*/ '(' select_query ')' table_alias parenthesized_column_list
      { YYGUARD; APPEND($4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

join_operator
    : /*#982*/ JOIN
      { YYGUARD; BUILD($$, RPN_JoinOperator, $1); }
    | /*#983*/ join_type JOIN
      { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
    ;

join_type
    : /*#984*/ INNER
    | /*#985*/ left_or_right
    | /*#986*/ left_or_right OUTER
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

left_or_right
    : /*#987*/ LEFT
    | /*#988*/ RIGHT
    ;

opt_table_alias
    : /*#989*/ { }
    | /*#990*/ table_alias
    ;

table_alias
    : /*#991*/ simple_name
      { YYGUARD; BUILD($$, RPN_Alias, $1); }
    | /*#992*/ AS simple_name
      { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
    ;

/* Empty when every option is absent. */
table_lock_options
    : /*#993*/ opt_holdlock opt_readpast opt_shared
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2) || !IS_EMPTY($3)) BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_table_hints
    : /*#994*/ { }
    | /*#995*/ '(' table_hint_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The hints follow each other without separators. */
table_hint_list
    : /*#996*/ table_hint
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#997*/ table_hint_list table_hint
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

table_hint
    : /*#998*/ index_hint
    | /*#999*/ parallel_hint
    | /*#1000*/ prefetch_hint
    | /*#1001*/ cache_strategy_hint
    ;

index_hint
    : /*#1002*/ INDEX object_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

parallel_hint
    : /*#1003*/ PARALLEL
    | /*#1004*/ PARALLEL integer_literal_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_having
    : /*#1005*/ { }
    | /*#1006*/ HAVING any_expression
      { YYGUARD; BUILD($$, RPN_Having, $1, $2); }
    ;

opt_group_by
    : /*#1007*/ { }
    | /*#1008*/ GROUP BY opt_group_by_all group_by_item_list
      { YYGUARD; BUILD($$, RPN_GroupBy, $1, $2, $3, $4); }
    ;

opt_group_by_all
    : /*#1009*/ { }
    | /*#1010*/ ALL
    ;

group_by_item_list
    : /*#1011*/ group_by_item
      { YYGUARD; BUILD($$, RPN_GroupByItemList, $1); }
    | /*#1012*/ group_by_item_list ',' group_by_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

group_by_item
    : /*#1013*/ value_expression
      { YYGUARD; BUILD($$, RPN_GroupByItem, $1); }
    ;

opt_order_by
    : /*#1014*/ { }
    | /*#1015*/ order_by_clause
    ;

order_by_clause
    : /*#1016*/ ORDER BY order_by_list
      { YYGUARD; BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;

order_by_list
    : /*#1017*/ order_by_item
      { YYGUARD; BUILD($$, RPN_OrderByList, $1); }
    | /*#1018*/ order_by_list ',' order_by_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

order_by_item
    : /*#1019*/ value_expression opt_sort_order
      { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    ;

opt_compute_clauses
    : /*#1020*/ { }
    | /*#1021*/ compute_clauses
    ;

opt_for_browse
    : /*#1022*/ { }
    | /*#1023*/ FOR BROWSE
      { YYGUARD; BUILD($$, RPN_ForBrowse, $1, $2); }
    ;

compute_clauses
    : /*#1024*/ compute_clause_list
    ;

compute_clause_list
    : /*#1025*/ compute_clause_with_by
      { YYGUARD; BUILD($$, RPN_ComputeClauseList, $1); }
    | /*#1026*/ compute_clause_list compute_clause_with_by
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

compute_clause_with_by
    : /*#1027*/ compute_clause
    | /*#1028*/ compute_clause compute_by
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

compute_by
    : /*#1029*/ BY value_or_list
      { YYGUARD; BUILD($$, RPN_ComputeClauseBy, $1, $2); }
    ;

compute_clause
    : /*#1030*/ COMPUTE compute_aggregate_list
      { YYGUARD; BUILD($$, RPN_ComputeClause, $1, $2); }
    ;

compute_aggregate_list
    : /*#1031*/ compute_aggregate
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1032*/ compute_aggregate_list ',' compute_aggregate
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* COUNT_BIG is accepted although the message does not name it. */
compute_aggregate
    : /*#1033*/ identifier '(' argument ')'
      { YYGUARD; if (!UPPER_IN($1, "AVG COUNT MAX COUNT_BIG MIN STDEV STDEVP VAR VARP SUM")) MESSAGE($1, SEV_ERROR, SYB_COMPUTE_TEXT);
        WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); WRAP($$, RPN_Expr); EXPR_CAT($$, 201); }
    ;

opt_plan
    : /*#1034*/ { }
    | /*#1035*/ PLAN string_constant
      { YYGUARD; BUILD($$, RPN_QueryOptionHints, $1, $2); SUPPORTED($$, "12.5.1", "PLAN  'abstract_plan'"); }
    ;
