/* Rules 3200..3258: function calls inside expressions (calls by name, calls
   without arguments, aggregates with ALL or DISTINCT, CONVERT, the ranking
   functions and aggregates with OVER, $PARTITION, the ODBC { FN ... } form),
   argument lists with the CAST form `expression AS type`, and CASE. The
   special call forms check their function's name: a wrong name drops the
   reading while others live, and is reported when none is left. */

function_call_expr
    : /*#3200*/ function_invocation { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, FUNCTION_CALL, $1); }
    ;

odbc_function_call
    : /*#3201*/ '{' FN identifier parenthesized_param_list '}' { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); $$.IsODBC(); }
    ;

function_invocation
    : /*#3202*/ plain_function_call
    | /*#3203*/ builtin_function_call
    ;

builtin_function_call
    : /*#3204*/ quantified_aggregate_call
    | /*#3205*/ convert_call
    | /*#3206*/ window_function_call
    | /*#3207*/ partition_function_call
    | /*#3208*/ odbc_function_call
    ;

/* $PARTITION calls are outside the SQL Azure subset. */
partition_function_call
    : /*#3209*/ identifier '.' DollarSign_PARTITION '.' identifier '(' value_expression ')'
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); WRAP($7, RPN_Param); WRAP($7, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7, $8); $$.IsNotSqlAzure(); }
    | /*#3210*/ DollarSign_PARTITION '.' identifier '(' value_expression ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($5, RPN_Param); WRAP($5, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6); $$.IsNotSqlAzure(); }
    ;

window_function_call
    : /*#3211*/ ranking_function_call
    | /*#3212*/ aggregate_window_function_call
    ;

rank_function_name : /*#3213*/ identifier [ TSQL_NAME_CHECK($1, "rank dense_rank", "RANK, DENSE_RANK"); ] ;
ntile_function_name : /*#3214*/ identifier [ TSQL_NAME_CHECK($1, "ntile", "NTILE"); ] ;
row_number_function_name : /*#3215*/ identifier [ TSQL_NAME_CHECK($1, "row_number", "ROW_NUMBER"); ] ;
aggregate_function_name
    : /*#3216*/ identifier
      [ TSQL_NAME_CHECK($1, "avg min sum count stdev count_big stdevp grouping var max varp",
                        "AVG, MIN, SUM, COUNT, STDEV, COUNT_BIG, STDEVP, GROUPING, VAR, MAX, VARP"); ]
    ;

ranking_function_call
    : /*#3217*/ row_number_function_name '(' ')' OVER '(' opt_window_partition order_by_clause ')'
      { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7, $8);
        BUILD($$, RPN_QName, $1, $2, $4); }
    | /*#3218*/ rank_function_name '(' ')' OVER '(' opt_window_partition order_by_clause ')'
      { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7, $8);
        BUILD($$, RPN_QName, $1, $2, $4); }
    | /*#3219*/ ntile_function_name '(' IntegerLiteral ')' OVER '(' opt_window_partition order_by_clause ')'
      { YYGUARD; TSQL_NODE_CAT($3, RPN_Expr, NUM_LITERAL, $3); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($5, RPN_AnalyticFunctionClause, $5, $6, $7, $8, $9); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

aggregate_window_function_call
    : /*#3220*/ aggregate_function_call OVER '(' opt_window_partition ')'
      { YYGUARD; BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5); APPEND($1, $2); }
    ;

aggregate_function_call
    : /*#3221*/ aggregate_function_name '(' value_expression ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | /*#3222*/ aggregate_function_name '(' all_or_distinct value_expression ')'
      { YYGUARD; WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $5); }
    ;

opt_window_partition
    : /*#3223*/
    | /*#3224*/ window_partition
    ;

window_partition
    : /*#3225*/ PARTITION BY window_partition_exprs { YYGUARD; BUILD($$, RPN_AnalyticFunctionQueryPartition, $1, $2, $3); }
    ;

window_partition_exprs
    : /*#3226*/ window_partition_expr_list
    | /*#3227*/ window_partition_expr
    ;

window_partition_expr_list
    : /*#3228*/ window_partition_expr ',' window_partition_expr { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LIST, $1, $2, $3); }
    | /*#3229*/ window_partition_expr_list ',' window_partition_expr { YYGUARD; APPEND($1, $2, $3); }
    ;

window_partition_expr : /*#3230*/ value_expression ;

plain_function_call
    : /*#3231*/ function_name '(' argument_list ')' { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | /*#3232*/ function_call_without_args
    ;

function_call_without_args
    : /*#3233*/ function_name '(' ')' { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); BUILD($$, RPN_QName, $1, $2); }
    | /*#3234*/ function_name misplaced_quantifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ALL or DISTINCT after the name of a function that takes none. */
misplaced_quantifier
    : /*#3235*/ '(' all_or_distinct [ TSQL_MISPLACED_QUANTIFIER($1); YYGUARD; BUILD($$, TMP_LIST, $1, $2); ]
    ;

/* Ten aggregates take ALL or DISTINCT (the message names nine of them). */
quantified_aggregate_call
    : /*#3236*/ identifier '(' all_or_distinct expression_argument ')'
      { YYGUARD; TSQL_OWN_NAME_CHECK($1, "avg count max count_big min stdev stdevp var varp sum",
                                     "AVG, COUNT, MAX, MIN, STDEV, STDEVP, VAR, VARP, SUM");
        WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $5); }
    ;

convert_call
    : /*#3237*/ CONVERT '(' data_type ',' argument opt_convert_style ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); BUILD($3, RPN_ParamList, $3, $4, $5, $6);
        BUILD($$, RPN_QName, $1, $2, $3, $7); }
    ;

opt_convert_style
    : /*#3238*/
    | /*#3239*/ ',' value_expression { YYGUARD; WRAP($2, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    ;

function_name
    : /*#3240*/ dotted_identifier
    | /*#3241*/ '.' identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_argument_list
    : /*#3242*/
    | /*#3243*/ argument_list
    ;

/* `expression AS type` is CAST's own argument: the name in front of the '('
   (two entries below the list on the stack) must be CAST. */
argument_list
    : /*#3244*/ plain_argument_list
    | /*#3245*/ cast_argument { YYGUARD; BUILD($$, RPN_ParamList, $1); TSQL_CAST_CHECK($1, $-1); }
    ;

plain_argument_list
    : /*#3246*/ argument { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | /*#3247*/ plain_argument_list ',' argument { YYGUARD; APPEND($1, $2, $3); }
    ;

argument
    : /*#3248*/ expression_argument { YYGUARD; BUILD($$, RPN_Param, $1); }
    | /*#3249*/ DEFAULT
      { YYGUARD; WRAP($1, RPN_Default); TSQL_NODE_CAT($1, RPN_Expr, DEFAULT_, $1); BUILD($$, RPN_Param, $1); }
    ;

cast_argument
    : /*#3250*/ expression_argument AS data_type { YYGUARD; BUILD($$, RPN_Param, $1, $2, $3); }
    ;

case_expr
    : /*#3251*/ CASE opt_case_operand case_when_list opt_case_else END
      { YYGUARD; BUILD($1, RPN_Case, $1, $2, $3, $4, $5); TSQL_NODE_CAT($$, RPN_Expr, CASE_, $1); }
    ;

opt_case_operand
    : /*#3252*/
    | /*#3253*/ expression
    ;

case_when_list
    : /*#3254*/ case_when { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3255*/ case_when_list case_when { YYGUARD; APPEND($1, $2); }
    ;

case_when
    : /*#3256*/ WHEN search_condition THEN expression { YYGUARD; BUILD($$, RPN_CaseWhen, $1, $2, $3, $4); }
    ;

opt_case_else
    : /*#3257*/
    | /*#3258*/ ELSE expression { YYGUARD; BUILD($$, RPN_CaseElse, $1, $2); }
    ;
