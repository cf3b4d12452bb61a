/* Rules 1386..1417: function calls as expressions, the aggregates that take
   ALL or DISTINCT, CONVERT with its null mode and style, argument lists with
   CAST's `expression AS type` argument, and CASE. A call is an RPN_Expr
   (function_call) over the RPN_QName of the name, "(", the RPN_ParamList and
   ")". The name checks drop a reading while others live and are reported
   when none is left. */

function_call_expression
    : /*#1386*/ function_invocation { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, FUNCTION_CALL, $1); }
    ;

function_invocation
    : /*#1387*/ named_function_call
    | /*#1388*/ aggregate_call
    | /*#1389*/ convert_call
    ;

named_function_call
    : /*#1390*/ qualified_method_call
    | /*#1391*/ function_name '(' function_arguments ')' { YYGUARD; APPEND($1, $2, $3, $4); }
    | /*#1392*/ function_name '(' ')' { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); APPEND($1, $2); }
    | /*#1393*/ function_name dangling_set_quantifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

function_name
    : /*#1394*/ identifier { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#1395*/ dotted_routine_name
    ;

/* ALL or DISTINCT after a name, taken as a complete call: reported on every
   reduction, also while readings are tried. */
dangling_set_quantifier
    : /*#1396*/ '(' all_or_distinct [ TSQL_MISPLACED_QUANTIFIER($1); YYGUARD; BUILD($$, TMP_LIST, $1, $2); ]
    ;

/* Six aggregates take ALL or DISTINCT; the tree is built for any name. */
aggregate_call
    : /*#1397*/ identifier '(' all_or_distinct any_expression ')'
      { YYGUARD; SYB_AGGREGATE_CHECK($1); if (HAS_VALUE_CI($1, "COUNT_BIG")) SUPPORTED($1, "15.0.0", "COUNT_BIG");
        WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $5); }
    ;

/* The null mode ends the type's parameter. */
convert_call
    : /*#1398*/ CONVERT '(' data_type opt_convert_null_mode ',' argument opt_convert_style ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($3, RPN_Param); APPEND($3, $4); BUILD($3, RPN_ParamList, $3, $5, $6, $7);
        BUILD($$, RPN_QName, $1, $2, $3, $8); }
    ;

opt_convert_null_mode
    : /*#1399*/
    | /*#1400*/ NULL_ { YYGUARD; BUILD($$, RPN_ParamMode, $1); }
    | /*#1401*/ NOT_ NULL_ { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    ;

opt_convert_style
    : /*#1402*/
    | /*#1403*/ ',' value_expression { YYGUARD; WRAP($2, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* `expression AS type` is CAST's own argument: the name in front of the '('
   (two entries below the argument on the stack) must be CAST. */
function_arguments
    : /*#1404*/ argument_list
    | /*#1405*/ cast_argument { YYGUARD; BUILD($$, RPN_ParamList, $1); TSQL_CAST_CHECK($1, $-1); }
    ;

argument_list
    : /*#1406*/ argument { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | /*#1407*/ argument_list ',' argument { YYGUARD; APPEND($1, $2, $3); }
    ;

argument : /*#1408*/ any_expression { YYGUARD; BUILD($$, RPN_Param, $1); } ;

cast_argument : /*#1409*/ any_expression AS data_type { YYGUARD; BUILD($$, RPN_Param, $1, $2, $3); } ;

case_expression
    : /*#1410*/ CASE opt_case_operand case_when_list opt_case_else END
      { YYGUARD; BUILD($1, RPN_Case, $1, $2, $3, $4, $5); SYB_NODE_CAT($$, RPN_Expr, CASE_, $1); }
    ;

opt_case_operand
    : /*#1411*/
    | /*#1412*/ expression
    ;

case_when_list
    : /*#1413*/ case_when { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1414*/ case_when_list case_when { YYGUARD; APPEND($1, $2); }
    ;

case_when : /*#1415*/ WHEN search_condition THEN expression { YYGUARD; BUILD($$, RPN_CaseWhen, $1, $2, $3, $4); } ;

opt_case_else
    : /*#1416*/
    | /*#1417*/ ELSE expression { YYGUARD; BUILD($$, RPN_CaseElse, $1, $2); }
    ;
