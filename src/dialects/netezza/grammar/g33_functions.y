/* Function calls: plain calls, a misplaced quantifier, aggregates with a
   quantifier, COUNT(*), ODBC escapes, EXTRACT, the analytic functions with
   OVER, PARTITION BY, ORDER BY, window frames and WITHIN GROUP, and the
   argument lists.

   A name before "(" is read several ways at once: as a plain call and as
   each class of special names. The class rules check the name without the
   guard and drop their reading when the name does not fit while another
   reading lives; the tokens that follow decide between the rest. */

function_call
    : plain_call_parts { YYGUARD; WRAP($1, RPN_QName); NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::FUNCTION_CALL); $$ = $1; }
    | misplaced_call { YYGUARD; WRAP($1, RPN_QName); NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::FUNCTION_CALL); $$ = $1; }
    | aggregate_call { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::FUNCTION_CALL); $$ = $1; }
    | count_star_call { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::FUNCTION_CALL); $$ = $1; }
    | '{' FN plain_call_parts '}'
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::ODBC_FUNCTION_CALL); }
    | '{' FN aggregate_call_parts '}'
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::ODBC_FUNCTION_CALL); }
    | extract_name '(' extract_field FROM arith_expr ')'
      { YYGUARD; BUILD($3, RPN_ParamMode, $3, $4); BUILD($3, RPN_Param, $3, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::FUNCTION_CALL); }
    | analytic_call { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::FUNCTION_CALL); $$ = $1; }
    ;

/* name args, name.name args, SYSTEM.name args, stop-word args. */
plain_call_parts
    : identifier opt_arg_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | identifier '.' identifier opt_arg_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SYSTEM '.' identifier opt_arg_list
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | stop_word opt_arg_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A quantifier right after "(" of a plain call: the call ends with it. */
misplaced_call
    : identifier '(' fn_quantifier
      [ MESSAGE($2, SEV_ERROR, "Not expecting ALL or DISTINCT as function name"); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    | identifier '.' identifier '(' fn_quantifier
      [ MESSAGE($4, SEV_ERROR, "Not expecting ALL or DISTINCT as function name"); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); ]
    | SYSTEM '.' identifier '(' fn_quantifier
      [ MESSAGE($4, SEV_ERROR, "Not expecting ALL or DISTINCT as function name"); YYGUARD;
        RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); ]
    ;
fn_quantifier
    : ALL
    | DISTINCT
    | UNIQUE { YYGUARD; UNDOCUMENTED($1, "", "UNIQUE"); $$ = $1; }
    ;

/* agg-name ( ALL | DISTINCT arith ). */
aggregate_call
    : aggregate_call_parts { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;
aggregate_call_parts
    : agg_name '(' agg_quantifier arith_expr ')'
      { YYGUARD; WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, TMP_LIST, $1, $2, $3, $5); }
    ;
agg_quantifier
    : ALL
    | DISTINCT
    ;

/* COUNT(*) and SYSTEM.COUNT(*). */
count_star_call
    : count_name '(' '*' ')'
      { YYGUARD; RENAME($3, RPT_Identifier_); WRAP($3, RPN_QName); NZ_WRAP_EXPR($3, ::ZK7NS::nz_act::QNAME);
        WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | SYSTEM '.' count_name '(' '*' ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); RENAME($5, RPT_Identifier_); WRAP($5, RPN_QName);
        NZ_WRAP_EXPR($5, ::ZK7NS::nz_act::QNAME); WRAP($5, RPN_Param); WRAP($5, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6); }
    ;

extract_field
    : YEAR
    | MONTH
    | DAY
    | HOUR
    | MINUTE
    | SECOND
    ;

/* ---- name classes of the special forms ---- */
extract_name
    : identifier [ NZ_NAME_CHECK($1, "extract", "EXTRACT"); ]
    ;
count_name
    : identifier [ NZ_NAME_CHECK($1, "count", "COUNT"); ]
    ;
agg_ident
    : identifier
      [ NZ_NAME_CHECK($1,
                      "avg stddev max min sum var_samp variance stddev_samp stddev_pop lead var_pop lag last_value "
                      "first_value",
                      "AVG, COUNT, FIRST_VALUE, LAG, LAST_VALUE, LEAD, MAX, MIN, STDDEV, STDDEV_POP, STDDEV_SAMP, SUM, "
                      "VAR_POP, VAR_SAMP, VARIANCE"); ]
    ;
agg_name
    : agg_ident
    | count_name
    | SYSTEM '.' agg_ident { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
rank_ident
    : identifier
      [ NZ_NAME_CHECK($1, "rank dense_rank percent_rank cume_dist", "RANK, CUME_DIST, DENSE_RANK, PERCENT_RANK"); ]
    ;
rank_name
    : rank_ident
    | SYSTEM '.' rank_ident { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
rownumber_ident
    : identifier [ NZ_NAME_CHECK($1, "row_number rownumber", "ROW_NUMBER, ROWNUMBER"); ]
    ;
rownumber_name
    : rownumber_ident
    | SYSTEM '.' rownumber_ident { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
within_group_ident
    : identifier
      [ NZ_NAME_CHECK($1, "cume_dist dense_rank percent_rank percentile_cont percentile_disc rank",
                      "CUME_DIST, DENSE_RANK, PERCENT_RANK, PERCENTILE_CONT, PERCENTILE_DISC, RANK"); ]
    ;
within_group_name
    : within_group_ident
    | SYSTEM '.' within_group_ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- analytic functions ---- */
/* The function's RPN_QName, to which OVER adds its clause. */
window_function
    : agg_name opt_arg_list { YYGUARD; BUILD($$, RPN_QName, $1, $2); }
    | aggregate_call
    | count_star_call
    ;

analytic_call
    : window_function OVER '(' opt_partition ')'
      { YYGUARD; BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    | window_function OVER '(' opt_partition window_order_by opt_window_frame ')'
      { YYGUARD; BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5, $6, $7); APPEND($1, $2); $$ = $1; }
    | rownumber_name '(' ')' OVER '(' opt_partition window_order_by ')'
      { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7, $8);
        BUILD($$, RPN_QName, $1, $2, $4); }
    | rank_name '(' ')' OVER '(' opt_partition window_order_by ')'
      { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7, $8);
        BUILD($$, RPN_QName, $1, $2, $4); }
    | within_group_name '(' arg_list ')' WITHIN GROUP '(' window_order_by ')'
      { YYGUARD; BUILD($5, RPN_WithinGroup, $5, $6, $7, $8, $9); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

opt_partition
    : { }
    | PARTITION BY partition_items { YYGUARD; BUILD($$, RPN_AnalyticFunctionQueryPartition, $1, $2, $3); }
    ;
/* One expression stands alone; two or more become RPN_Expr [list]. */
partition_items
    : expr
    | partition_list
    ;
partition_list
    : expr ',' expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::LIST); }
    | partition_list ',' expr { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

window_order_by
    : ORDER BY window_order_list
      { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;
window_order_list
    : window_order_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | window_order_list ',' window_order_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
window_order_item
    : expr { YYGUARD; WRAP($1, RPN_OrderByItem); $$ = $1; }
    | expr window_order_direction { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    | expr window_order_direction NULLS FIRST { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2, $3, $4); }
    | expr window_order_direction NULLS LAST { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2, $3, $4); }
    ;
window_order_direction
    : ASC
    | DESC
    ;

opt_window_frame
    : { }
    | ROWS frame_extent { YYGUARD; BUILD($$, RPN_OlapRows, $1, $2); WRAP($$, RPN_OlapWindow); }
    | RANGE frame_extent { YYGUARD; BUILD($$, RPN_OlapRange, $1, $2); WRAP($$, RPN_OlapWindow); }
    ;
frame_extent
    : frame_single_start
    | BETWEEN frame_start AND frame_end { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
frame_single_start
    : UNBOUNDED PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | literal PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    ;
frame_start
    : frame_single_start
    | literal FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    ;
frame_end
    : UNBOUNDED FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | literal PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | literal FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    ;

/* ---- argument lists ---- */
/* Parenthesised arguments: ( ) gives RPN_ParamListEmpty over both tokens,
   ( e, ... ) the group "(", RPN_ParamList, ")". */
opt_arg_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    | '(' arg_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
/* e, e, ...: RPN_ParamList of one RPN_Param per argument, with the commas. */
arg_list
    : expr { YYGUARD; WRAP($1, RPN_Param); WRAP($1, RPN_ParamList); $$ = $1; }
    | arg_list ',' expr { YYGUARD; WRAP($3, RPN_Param); APPEND($1, $2, $3); $$ = $1; }
    ;
