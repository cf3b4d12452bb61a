/* Expression operators: additive and concatenation, multiplicative, the
   unary operators with PRIOR and CONNECT_BY_ROOT, the outer-join marker,
   labeled durations and dereference chains over the operands. Every whole
   expression carries the flag nonboolean 0x1000000. */

expression
    : additive_expression { YYGUARD; EXPR_CAT($1, UDB_NONBOOLEAN); $$ = $1; }
    ;

additive_expression
    : multiplicative_expression
    | additive_expression additive_operator multiplicative_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

additive_operator
    : '+' { YYGUARD; EXPR_CAT($1, UDB_PLUS); }
    | '-' { YYGUARD; EXPR_CAT($1, UDB_MINUS); }
    | CONCAT { YYGUARD; EXPR_CAT($1, UDB_STRING_CONCAT); }
    | Cat { YYGUARD; EXPR_CAT($1, UDB_STRING_CONCAT); }
    ;

multiplicative_expression
    : unary_expression
    | multiplicative_expression '*' unary_expression
      { YYGUARD; EXPR_CAT($2, UDB_MUL); BUILD($$, RPN_Expr, $1, $2, $3); }
    | multiplicative_expression '/' unary_expression
      { YYGUARD; EXPR_CAT($2, UDB_DIV); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

unary_expression
    : postfix_expression
    | '+' unary_expression { YYGUARD; EXPR_CAT($1, UDB_UNARY_PLUS); BUILD($$, RPN_Expr, $1, $2); }
    | '-' unary_expression { YYGUARD; EXPR_CAT($1, UDB_UNARY_MINUS); BUILD($$, RPN_Expr, $1, $2); }
    | PRIOR unary_expression
      { YYGUARD; EXPR_CAT($1, UDB_PRIOR); CHECK_EVENT($1, 23); BUILD($$, RPN_Expr, $1, $2); }
    | CONNECT_BY_ROOT unary_expression
      { YYGUARD; EXPR_CAT($1, UDB_CONNECT_BY_ROOT); CHECK_EVENT($1, 24); BUILD($$, RPN_Expr, $1, $2); }
    ;

postfix_expression
    : expression_primary
    | postfix_expression OuterJoin
      { YYGUARD; WRAP($2, RPN_OuterJoin); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_OUTER_JOIN);
        UDB_PLSQL_CHECK($$); }
    | postfix_expression duration_word
      { YYGUARD; WRAP($2, RPN_IntervalAttributes); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_INTERVAL); }
    | dereference_chain { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); $$ = $1; }
    ;

duration_word
    : YEAR | YEARS | MONTH | MONTHS | DAY | DAYS | HOUR | HOURS | MINUTE | MINUTES | SECOND | SECONDS
    | MICROSECOND | MICROSECONDS
    ;

/* operand->name[(arguments)], operand..name[(arguments)],
   operand..name.name[(arguments)]: a group the operand wraps. */
dereference_chain
    : postfix_expression Dereference identifier opt_argument_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | postfix_expression DotDot identifier opt_argument_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | postfix_expression DotDot identifier '.' identifier opt_argument_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;
