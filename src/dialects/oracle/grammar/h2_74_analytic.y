/* Analytic clauses: OVER ( [PARTITION BY ...] [ORDER BY ... [ROWS|RANGE
   frame]] ) after a function call. */

opt_over_clause
    : /* empty */
    | over_clause
    ;

over_clause
    : OVER '(' window_specification ')'
      { YYGUARD; BUILD($$, RPN_AnalyticFunctionClause, $1, $2, $3, $4); SUPPORTED($$, "8.1.6", "Analytic Function"); }
    ;

window_specification
    : /* empty */
    | analytic_partition_clause
    | window_order_part
    | analytic_partition_clause window_order_part { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

analytic_partition_clause
    : PARTITION BY expr_or_expr_list { YYGUARD; BUILD($$, RPN_AnalyticFunctionQueryPartition, $1, $2, $3); }
    ;

window_order_part
    : order_clause
    | order_clause windowing_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

windowing_clause
    : ROWS window_frame { YYGUARD; BUILD($$, RPN_OlapRows, $1, $2); WRAP($$, RPN_OlapWindow); }
    | RANGE window_frame { YYGUARD; BUILD($$, RPN_OlapRange, $1, $2); WRAP($$, RPN_OlapWindow); }
    ;

window_frame
    : BETWEEN window_start_bound AND window_end_bound { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | UNBOUNDED PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | expr PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    ;

window_start_bound
    : UNBOUNDED PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | expr PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | expr FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    ;

window_end_bound
    : UNBOUNDED FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | expr PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | expr FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    ;
