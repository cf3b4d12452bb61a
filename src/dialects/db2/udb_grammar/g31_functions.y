/* Function calls in operand position: generic and qualified calls, calls
   named by a register or name word, the rejected name(ALL) and
   name(DISTINCT), the ODBC escape, aggregates with ALL or DISTINCT,
   COUNT(*), the built-ins with their own argument syntax (CHARACTER_LENGTH,
   POSITION, SUBSTRING, OVERLAY, TRIM, LISTAGG, ARRAY_AGG) and the OLAP
   specifications. A name before "(" is read several ways at once; the class
   rules check the name on every thread and drop their reading when it does
   not fit while another reading lives. VALUES before "(" read as a call
   gives way to the VALUES clause it also reads as. */

function_call
    : generic_call { YYGUARD; WRAP($1, RPN_QName); UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | keyword_like_word argument_list
      [ if (EXPLORING && UPPER_IS($1, "VALUES")) DIE_IF_OTHERS;
        YYGUARD; UDB_KEYWORD_NOTE($1); RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2);
        UDB_EXPR($$, UDB_FUNCTION_CALL); ]
    | '{' FN generic_call '}' { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); UDB_EXPR($$, UDB_FUNCTION_CALL); }
    | '{' FN aggregate_call '}' { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); UDB_EXPR($$, UDB_FUNCTION_CALL); }
    | aggregate_call { YYGUARD; UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | count_star_call { YYGUARD; UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | builtin_call { YYGUARD; UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | olap_call { YYGUARD; UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | xml_function { YYGUARD; UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    ;

generic_call
    : identifier argument_list [ UDB_NAME_CHECK_NOT($1); YYGUARD; BUILD($$, TMP_LIST, $1, $2); ]
    | call_name_word argument_list { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2); }
    | identifier '.' identifier argument_list [ UDB_NAME_CHECK_NOT($3); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); ]
    | identifier '.' identifier '.' identifier argument_list
      [ if (HAS_VALUE_CI($1, "SYSIBM")) MESSAGE($1, SEV_ERROR, "Not expecting SYSIBM"); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); ]
    | identifier '(' quantifier_word ')'
      [ MESSAGE($2, SEV_ERROR, "Not expecting ALL or DISTINCT as function name"); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2, $3, $4); ]
    | identifier '.' identifier '(' quantifier_word ')'
      [ MESSAGE($4, SEV_ERROR, "Not expecting ALL or DISTINCT as function name"); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); ]
    ;

/* Register and name words followed by arguments. */
call_name_word
    : name_word
    | register_word
    ;

quantifier_word
    : ALL
    | DISTINCT
    ;

/* ---- Aggregates ---- */

aggregate_call
    : aggregate_name '(' quantifier_word expression ')'
      { YYGUARD; WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $5); }
    | count_name '(' quantifier_word expression ')'
      { YYGUARD; WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $5); }
    ;

count_star_call
    : count_name '(' '*' ')'
      { YYGUARD; WRAP($3, RPN_QName); UDB_EXPR($3, UDB_QNAME); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $4); }
    ;

aggregate_name
    : identifier [ UDB_NAME_CHECK($1, "avg stddev max min sum var variance",
                                  EXPECTING_TEXT("AVG, STDDEV, MAX, MIN, SUM, VAR, VARIANCE")); ]
    | identifier '.' identifier
      [ UDB_SYSIBM_QUALIFIER_CHECK($1); UDB_NAME_CHECK($3, "avg stddev max min sum var variance",
                       EXPECTING_TEXT("AVG, STDDEV, MAX, MIN, SUM, VAR, VARIANCE")); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

count_name
    : identifier [ UDB_NAME_CHECK($1, "count count_big", EXPECTING_TEXT("COUNT, COUNT_BIG")); ]
    | identifier '.' identifier
      [ UDB_SYSIBM_QUALIFIER_CHECK($1); UDB_NAME_CHECK($3, "count count_big", EXPECTING_TEXT("COUNT, COUNT_BIG")); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

/* ---- Built-ins with their own argument syntax ---- */

/* CHARACTER_LENGTH, POSITION, SUBSTRING and OVERLAY share their start with
   the generic call, so one thread reads the first argument; the name is
   checked once the word after it (USING, IN, FROM, PLACING) has chosen the
   form, and a misspelled name gets its own message. TRIM keeps its name
   rule: its specification words (B, L, T ...) may also be column names in a
   generic call's arguments. */

builtin_call
    : identifier '(' expression USING unit_word ')'
      [ UDB_NAME_CHECK($1, "char_length character_length", "Expecting CHARACTER_LENGTH or CHAR_LENGTH"); YYGUARD;
        BUILD($4, RPN_Todo, $4, $5);
        DEPRECATED($4, "9.7.0", "Use a comma instead of USING keyword", "Old syntax for CHARACTER_LENGTH function");
        BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $6);
        SUPPORTED($$, "9.5.0", "CHARACTER_LENGTH function"); ]
    | POSITION '(' expression IN_ expression USING unit_word ')'
      { YYGUARD; BUILD($4, RPN_Todo, $4, $5, $6, $7); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $8); SUPPORTED($$, "9.5.0", "POSITION function"); }
    | identifier '(' expression IN_ expression USING unit_word ')'
      [ UDB_NAME_CHECK($1, "position", "Expecting POSITION"); YYGUARD;
        BUILD($4, RPN_Todo, $4, $5, $6, $7); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $8); SUPPORTED($$, "9.5.0", "POSITION function"); ]
    | identifier '(' expression FROM expression opt_for_expression USING unit_word ')'
      [ UDB_NAME_CHECK($1, "substring", "Expecting SUBSTRING"); YYGUARD;
        BUILD($4, RPN_Todo, $4, $5, $6, $7, $8); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $9); SUPPORTED($$, "9.5.0", "SUBSTRING function"); ]
    | identifier '(' expression PLACING expression FROM expression opt_for_expression USING unit_word ')'
      [ UDB_NAME_CHECK($1, "overlay", "Expecting OVERLAY"); YYGUARD;
        BUILD($4, RPN_Todo, $4, $5, $6, $7, $8, $9, $10); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $11); SUPPORTED($$, "9.5.0", "OVERLAY function"); ]
    | trim_name '(' trim_spec string_constant FROM expression ')'
      { YYGUARD; BUILD($3, RPN_ParamMode, $3, $4, $5); BUILD($3, RPN_Param, $3, $6); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $7); SUPPORTED($$, "9.5.0", "TRIM function"); }
    | trim_name '(' string_constant FROM expression ')'
      { YYGUARD; BUILD($3, RPN_ParamMode, $3, $4); BUILD($3, RPN_Param, $3, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); SUPPORTED($$, "9.5.0", "TRIM function"); }
    | trim_name '(' trim_spec FROM expression ')'
      { YYGUARD; BUILD($3, RPN_ParamMode, $3, $4); BUILD($3, RPN_Param, $3, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); SUPPORTED($$, "9.5.0", "TRIM function"); }
    | listagg_name argument_list WITHIN GROUP '(' olap_order_by ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5, $6, $7); BUILD($$, RPN_QName, $1, $2, $3);
        SUPPORTED($$, "9.7.4", "LISTAGG function"); }
    | listagg_name argument_list { YYGUARD; BUILD($$, RPN_QName, $1, $2); SUPPORTED($$, "9.7.4", "LISTAGG function"); }
    | array_agg_name '(' expression opt_olap_order_by ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.5.0", "ARRAY_AGG function"); }
    ;

unit_word
    : CODEUNITS16 { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | CODEUNITS32 { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | OCTETS { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_for_expression
    : { }
    | FOR expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

trim_spec
    : BOTH | B | LEADING | L | TRAILING | T
    ;

trim_name
    : identifier [ UDB_NAME_CHECK($1, "trim", "Expecting TRIM"); ]
    ;
listagg_name
    : identifier [ UDB_NAME_CHECK($1, "listagg", EXPECTING_TEXT("LISTAGG")); ]
    ;
array_agg_name
    : identifier [ UDB_NAME_CHECK($1, "array_agg", "Expecting ARRAY_AGG"); ]
    ;

/* ---- OLAP specifications ---- */

olap_call
    : ranking_name '(' ')' OVER '(' opt_partition_by olap_order_by ')'
      { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7, $8);
        BUILD($$, RPN_QName, $1, $2, $4); }
    | row_number_name '(' ')' OVER '(' opt_partition_by opt_olap_order_by ')'
      { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7, $8);
        BUILD($$, RPN_QName, $1, $2, $4); }
    | over_call OVER '(' opt_partition_by ')'
      { YYGUARD; BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    | over_call OVER '(' opt_partition_by olap_window ')'
      { YYGUARD; BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5, $6); APPEND($1, $2); $$ = $1; }
    | over_call OVER '(' opt_partition_by olap_order_by opt_olap_window ')'
      { YYGUARD; BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5, $6, $7); APPEND($1, $2); $$ = $1; }
    | generic_call OVER '(' opt_partition_by ')'
      { YYGUARD; UDB_OVER_NAME_CHECK($1, false, false); BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5);
        BUILD($$, RPN_QName, $1, $2); }
    | generic_call OVER '(' opt_partition_by olap_window ')'
      { YYGUARD; UDB_OVER_NAME_CHECK($1, false, true); BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5, $6);
        BUILD($$, RPN_QName, $1, $2); }
    | generic_call OVER '(' opt_partition_by olap_order_by opt_olap_window ')'
      { YYGUARD; UDB_OVER_NAME_CHECK($1, true, !IS_EMPTY($6));
        BUILD($2, RPN_AnalyticFunctionClause, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_QName, $1, $2); }
    ;

/* Aggregates with ALL or DISTINCT and COUNT(*) before OVER. A plain call
   before OVER is the generic call itself, so that its arguments are read
   once; its name is checked once the OVER clause is read: an aggregate,
   COUNT, FIRST_VALUE, LAST_VALUE, RATIO_TO_REPORT, and LAG or LEAD with
   ORDER BY and no window. */
over_call
    : aggregate_call
    | count_star_call
    ;

ranking_name
    : identifier [ UDB_NAME_CHECK($1, "rank dense_rank denserank", EXPECTING_TEXT("RANK, DENSE_RANK, DENSERANK")); ]
    | RANK
    | DENSE_RANK
    ;
row_number_name
    : identifier [ UDB_NAME_CHECK($1, "row_number rownumber", EXPECTING_TEXT("ROW_NUMBER, ROWNUMBER")); ]
    | ROW_NUMBER
    ;
opt_partition_by
    : { }
    | PARTITION BY partition_expressions { YYGUARD; BUILD($$, RPN_AnalyticFunctionQueryPartition, $1, $2, $3); }
    ;

partition_expressions
    : expression
    | partition_expression_list { YYGUARD; EXPR_CAT($1, UDB_LIST); }
    ;

partition_expression_list
    : expression ',' expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | partition_expression_list ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_olap_order_by
    : { }
    | olap_order_by
    ;

olap_order_by
    : ORDER BY olap_order_list { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;

olap_order_list
    : olap_order_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | olap_order_list ',' olap_order_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

olap_order_item
    : expression olap_direction { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    | ORDER OF qualified_name { YYGUARD; WRAP($3, RPN_TableRef); BUILD($$, RPN_OrderByItem, $1, $2, $3); }
    ;

olap_direction
    : { }
    | ASC
    | DESC
    | ASC NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "7.1.0?", "ASC NULLS FIRST"); }
    | ASC NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "7.1.0?", "ASC NULLS LAST"); }
    | DESC NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "7.1.0?", "DESC NULLS FIRST"); }
    | DESC NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "7.1.0?", "DESC NULLS LAST"); }
    ;

opt_olap_window
    : { }
    | olap_window
    ;

olap_window
    : ROWS window_bound { YYGUARD; BUILD($1, RPN_OlapRows, $1, $2); BUILD($$, RPN_OlapWindow, $1); }
    | ROWS BETWEEN window_start AND window_end
      { YYGUARD; BUILD($1, RPN_OlapRows, $1, $2, $3, $4, $5); BUILD($$, RPN_OlapWindow, $1); }
    | RANGE window_bound { YYGUARD; BUILD($1, RPN_OlapRange, $1, $2); BUILD($$, RPN_OlapWindow, $1); }
    | RANGE BETWEEN window_start AND window_end
      { YYGUARD; BUILD($1, RPN_OlapRange, $1, $2, $3, $4, $5); BUILD($$, RPN_OlapWindow, $1); }
    ;

window_bound
    : UNBOUNDED PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | IntegerLiteral PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | UNBOUNDED FOLLOWING
      { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); SUPPORTED($$, "7.1.0?", "RANGE|ROWS UNBOUNDED FOLLOWING"); }
    | IntegerLiteral FOLLOWING
      { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2);
        SUPPORTED($$, "7.1.0?", "RANGE|ROWS unsigned-constant FOLLOWING"); }
    ;

window_start
    : UNBOUNDED PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | IntegerLiteral PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | IntegerLiteral FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    ;

window_end
    : UNBOUNDED FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | IntegerLiteral FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | IntegerLiteral PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    ;
