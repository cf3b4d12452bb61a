/* Rules 3110..3199: the arithmetic levels (additive and bitwise operators,
   multiplicative operators, prefix operators, COLLATE), the primaries
   (calls, literals, variables and members of typed variables, parenthesised
   expressions and subqueries with method calls on them, object names, CASE,
   NULL, bind and host variables), the ODBC escape literals, the signed
   literal of parameter defaults, and the empty marker that gives a
   parenthesised subquery its conflict ticket. */

additive_expression
    : /*#3110*/ multiplicative_expression
    | /*#3111*/ additive_expression additive_operator multiplicative_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

additive_operator
    : /*#3112*/ '+' { YYGUARD; TSQL_CAT($$, PLUS); }
    | /*#3113*/ '-' { YYGUARD; TSQL_CAT($$, MINUS); }
    | /*#3114*/ '^' { YYGUARD; TSQL_CAT($$, BIT_XOR); }
    | /*#3115*/ '|' { YYGUARD; TSQL_CAT($$, BIT_OR); }
    | /*#3116*/ '&' { YYGUARD; TSQL_CAT($$, BIT_AND); }
    ;

multiplicative_expression
    : /*#3117*/ unary_expression
    | /*#3118*/ multiplicative_expression multiplicative_operator unary_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

multiplicative_operator
    : /*#3119*/ '*' { YYGUARD; TSQL_CAT($$, MUL); }
    | /*#3120*/ '/' { YYGUARD; TSQL_CAT($$, DIV); }
    | /*#3121*/ '%' { YYGUARD; TSQL_CAT($$, MODULUS); }
    ;

unary_expression
    : /*#3122*/ collated_expression
    | /*#3123*/ unary_operator unary_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    ;

unary_operator
    : /*#3124*/ '+' { YYGUARD; TSQL_CAT($$, UNARY_PLUS); }
    | /*#3125*/ '-' { YYGUARD; TSQL_CAT($$, UNARY_MINUS); }
    | /*#3126*/ '~' { YYGUARD; TSQL_CAT($$, BIT_INVERT); }
    ;

signed_integer_expression
    : /*#3127*/ integer_expression
    | /*#3128*/ sign_operator integer_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    ;

integer_expression : /*#3129*/ IntegerLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); } ;
local_variable_expression : /*#3130*/ local_variable { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOCAL_VAR, $1); } ;

sign_operator
    : /*#3131*/ '+' { YYGUARD; TSQL_CAT($$, UNARY_PLUS); }
    | /*#3132*/ '-' { YYGUARD; TSQL_CAT($$, UNARY_MINUS); }
    ;

collated_expression
    : /*#3133*/ primary_expression
    | /*#3134*/ collated_expression collate_clause
      { YYGUARD; SUPPORTED($2, "8.0.0", "COLLATE  collation_name"); TSQL_NODE_CAT($$, RPN_Expr, COLLATION, $1, $2); }
    ;

primary_expression
    : /*#3135*/ method_call_expression
    | /*#3136*/ function_call_expr
    | /*#3137*/ function_invocation '.' identifier '(' opt_argument_list ')'
      { YYGUARD; APPEND($1, $2, $3, $4); APPEND($1, $5, $6); TSQL_NODE_CAT($$, RPN_Expr, FUNCTION_CALL, $1); }
    | /*#3138*/ literal_expression
    | /*#3139*/ local_variable { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOCAL_VAR, $1); }
    | /*#3140*/ local_variable_member
      { YYGUARD; SUPPORTED($$, "9.0.0", "Calling to attribute or method of typed local variable"); }
    | /*#3141*/ global_variable { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, GLOBAL_VAR, $1); }
    | /*#3142*/ '(' expression ')' { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3); }
    | /*#3143*/ '(' expression ')' '.' identifier '(' opt_argument_list ')'
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3, $4, $5, $6, $7, $8); TSQL_NODE_CAT($$, RPN_Expr, METHOD, $1); }
    | /*#3144*/ '(' expression ')' '.' identifier
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3, $4, $5); TSQL_NODE_CAT($$, RPN_Expr, METHOD, $1); }
    | /*#3145*/ '(' query_body_2 conflict_ticket_marker ')'
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3, $4); }
    | /*#3146*/ '(' query_body_2 conflict_ticket_marker ')' '.' identifier '(' opt_argument_list ')'
      { YYGUARD; TSQL_NODE_CAT($1, RPN_Expr, WITHIN_PARENS, $1, $2, $3, $4); BUILD($1, RPN_QName, $1, $5, $6, $7, $8, $9);
        TSQL_NODE_CAT($$, RPN_Expr, METHOD, $1); }
    | /*#3147*/ full_object_name { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, QNAME, $1); }
    | /*#3148*/ case_expr
    | /*#3149*/ null_expression
    | /*#3150*/ bind_variable
    | /*#3151*/ host_variable
    ;

/* Attributes and methods of a variable of a CLR type: @v.attr, @v.m(...),
   @v.m(...).n(...), @v.m(...).attr. */
local_variable_member
    : /*#3152*/ AtIdentifier '.' identifier
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3); TSQL_NODE_CAT($$, RPN_Expr, QNAME, $1); }
    | /*#3153*/ AtIdentifier '.' identifier '(' opt_argument_list ')'
      { YYGUARD; TSQL_ARG_GROUP($4, $5, $6); BUILD($1, RPN_QName, $1, $2, $3, $4);
        TSQL_NODE_CAT($$, RPN_Expr, METHOD, $1); }
    | /*#3154*/ AtIdentifier '.' identifier '(' opt_argument_list ')' '.' identifier '(' opt_argument_list ')'
      { YYGUARD; TSQL_ARG_GROUP($4, $5, $6); TSQL_ARG_GROUP($9, $10, $11);
        BUILD($1, RPN_QName, $1, $2, $3, $4, $7, $8, $9); TSQL_NODE_CAT($$, RPN_Expr, METHOD, $1); }
    | /*#3155*/ AtIdentifier '.' identifier '(' opt_argument_list ')' '.' identifier
      { YYGUARD; TSQL_ARG_GROUP($4, $5, $6); BUILD($1, RPN_QName, $1, $2, $3, $4, $7, $8);
        TSQL_NODE_CAT($$, RPN_Expr, METHOD, $1); }
    ;

/* Default values of parameters; a minus or ~ before a string is refused. */
signed_literal
    : /*#3156*/ null_expression
    | /*#3157*/ literal_expression
    | /*#3158*/ unary_operator literal_expression { YYGUARD; TSQL_STRING_SIGN_CHECK($1, $2); BUILD($$, RPN_Expr, $1, $2); }
    ;

null_expression : /*#3159*/ NULL_ { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, BOOLEAN_LITERAL, $1); } ;

bind_variable
    : /*#3160*/ BindIdentifier
      { YYGUARD; WRAP($1, RPN_BindVariable); WRAP($1, RPN_QName); TSQL_NODE_CAT($$, RPN_Expr, BIND_VAR, $1); }
    | /*#3161*/ BindIdentifier BindIdentifier
      { YYGUARD; BUILD($1, RPN_BindVariable, $1, $2); WRAP($1, RPN_QName); TSQL_NODE_CAT($$, RPN_Expr, BIND_VAR, $1); }
    ;

host_variable
    : /*#3162*/ '?'
      { YYGUARD; RENAME($1, RPT_HostIdentifier); WRAP($1, RPN_HostVariable); WRAP($1, RPN_QName);
        TSQL_NODE_CAT($$, RPN_Expr, BIND_VAR, $1); }
    | /*#3163*/ '?' '?'
      { YYGUARD; RENAME($1, RPT_HostIdentifier); RENAME($2, RPT_HostIdentifier); BUILD($1, RPN_HostVariable, $1, $2);
        WRAP($1, RPN_QName); TSQL_NODE_CAT($$, RPN_Expr, BIND_VAR, $1); }
    ;

literal_expression
    : /*#3164*/ IntegerLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#3165*/ DecimalLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#3166*/ FloatLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#3167*/ string_literal_expr
    | /*#3168*/ HexDigitLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, HEX_LITERAL, $1); }
    | /*#3169*/ MoneyLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, MONEY_LITERAL, $1); }
    | /*#3170*/ odbc_literal
    ;

/* ODBC escape literals { d | t | ts | guid 'text' } and { INTERVAL ... }. */
odbc_literal
    : /*#3171*/ '{' D StringLiteral '}'
      { YYGUARD; BUILD($2, RPN_DateLiteral, $2, $3); TSQL_NODE_CAT($$, RPN_Expr, DATE_LITERAL, $1, $2, $4); $$.IsODBC(); }
    | /*#3172*/ '{' T StringLiteral '}'
      { YYGUARD; BUILD($2, RPN_TimeLiteral, $2, $3); TSQL_NODE_CAT($$, RPN_Expr, TIME_LITERAL, $1, $2, $4); $$.IsODBC(); }
    | /*#3173*/ '{' TS StringLiteral '}'
      { YYGUARD; BUILD($2, RPN_TimestampLiteral, $2, $3); TSQL_NODE_CAT($$, RPN_Expr, TIMESTAMP_LITERAL, $1, $2, $4);
        $$.IsODBC(); }
    | /*#3174*/ '{' GUID StringLiteral '}'
      { YYGUARD; BUILD($2, RPN_GuidLiteral, $2, $3); TSQL_NODE_CAT($$, RPN_Expr, GUID_LITERAL, $1, $2, $4); $$.IsODBC(); }
    | /*#3175*/ '{' INTERVAL opt_signed_interval_string interval_qualifier '}'
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, INTERVAL_, $1, $2, $3, $4, $5); $$.IsODBC(); }
    ;

opt_signed_interval_string
    : /*#3176*/
    | /*#3177*/ '+' string_literal_expr { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, UNARY_PLUS, $1, $2); }
    | /*#3178*/ '-' string_literal_expr { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, UNARY_MINUS, $1, $2); }
    | /*#3179*/ string_literal_expr
    ;

interval_qualifier
    : /*#3180*/ YEAR opt_interval_precision TO MONTH
      { YYGUARD; BUILD($1, RPN_IntervalAttrHigh, $1, $2); WRAP($4, RPN_IntervalAttrLow);
        BUILD($$, RPN_IntervalAttributes, $1, $3, $4); }
    | /*#3181*/ year_or_month opt_interval_precision
      { YYGUARD; BUILD($1, RPN_IntervalAttrHigh, $1, $2); BUILD($$, RPN_IntervalAttributes, $1); }
    | /*#3182*/ day_hour_or_minute opt_interval_precision TO interval_end_field
      { YYGUARD; BUILD($1, RPN_IntervalAttrHigh, $1, $2); WRAP($4, RPN_IntervalAttrLow);
        BUILD($$, RPN_IntervalAttributes, $1, $3, $4); }
    | /*#3183*/ day_hour_or_minute opt_interval_precision
      { YYGUARD; BUILD($1, RPN_IntervalAttrHigh, $1, $2); BUILD($$, RPN_IntervalAttributes, $1); }
    | /*#3184*/ SECOND opt_seconds_precision
      { YYGUARD; BUILD($1, RPN_IntervalAttrHigh, $1, $2); BUILD($$, RPN_IntervalAttributes, $1); }
    ;

year_or_month
    : /*#3185*/ YEAR
    | /*#3186*/ MONTH
    ;

day_hour_or_minute
    : /*#3187*/ DAY
    | /*#3188*/ HOUR
    | /*#3189*/ MINUTE
    ;

opt_interval_precision
    : /*#3190*/
    | /*#3191*/ '(' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

interval_end_field
    : /*#3192*/ DAY
    | /*#3193*/ HOUR
    | /*#3194*/ MINUTE
    | /*#3195*/ SECOND opt_seconds_precision { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_seconds_precision
    : /*#3196*/
    | /*#3197*/ '(' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3198*/ '(' IntegerLiteral ',' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* Reduced after a parenthesised subquery on every thread: readings that
   meet again with different tickets merge silently. */
conflict_ticket_marker
    : /*#3199*/ [ CONFLICT_TICKET(); ]
    ;
