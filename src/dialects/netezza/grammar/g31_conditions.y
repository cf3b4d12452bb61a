/* Expressions above the primaries: OR, AND, NOT, the predicates, row
   values, the arithmetic levels, the unary and postfix operators and the
   :: cast. An operator's category goes on its own leaf and reaches the
   RPN_Expr that adopts it. */

/* The full expression (OR level). */
expr
    : or_expr
    ;
/* An expression where a truth value is required. */
condition
    : or_expr { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::CONDITION); $$ = $1; }
    ;
/* The arithmetic expression as an operand or a statement value. */
arith_expr
    : a_expr { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::NONBOOLEAN); $$ = $1; }
    ;
/* Expressions separated by commas: RPN_Expr [list] started by the first. */
expr_list
    : expr { YYGUARD; BUILD($$, RPN_Expr, $1); NZ_CAT($$, ::ZK7NS::nz_act::LIST); }
    | expr_list ',' expr { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

or_expr
    : and_expr
    | or_expr OR and_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::LOGICAL_OR); }
    ;
and_expr
    : not_expr
    | and_expr AND not_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::LOGICAL_AND); }
    ;
/* NOT takes a predicate or an arithmetic expression: NOT NOT x needs
   parentheses. */
not_expr
    : predicate
    | a_expr
    | NOT_ predicate { YYGUARD; BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::LOGICAL_NOT); }
    | NOT_ a_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::LOGICAL_NOT); }
    ;

/* A row value: two or more expressions in parentheses. */
row_value
    : '(' row_items ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::WITHIN_PARENS); }
    ;
row_items
    : expr ',' expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::LIST); }
    | row_items ',' expr { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
/* ( query ) as the right side of a row comparison. */
row_subquery
    : '(' query_expr ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::WITHIN_PARENS); }
    ;

predicate
    : arith_expr comparison_operator arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | arith_expr comparison_operator cmp_quantifier '(' query_expr ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); }
    | row_value comparison_operator row_subquery { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | row_value comparison_operator cmp_quantifier row_subquery { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); }
    | row_value comparison_operator row_value { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | arith_expr opt_not BETWEEN arith_expr AND arith_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); NZ_CAT($$, ::ZK7NS::nz_act::BETWEEN_); }
    | EXISTS '(' query_expr ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::EXISTS_); }
    | arith_expr opt_not IN_ row_value { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::IN_CAT); }
    | arith_expr opt_not IN_ arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::IN_CAT); }
    | row_value opt_not IN_ arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::IN_CAT); }
    | arith_expr opt_not like_word arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::LIKE_); }
    | arith_expr opt_not like_word arith_expr ESCAPE arith_expr
      { YYGUARD; BUILD($5, RPN_Escape, $5, $6); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); NZ_CAT($$, ::ZK7NS::nz_act::LIKE_); }
    | arith_expr pattern_operator arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::LIKE_); }
    | arith_expr IS opt_not NULL_ { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::IS_NULL); }
    | arith_expr IS opt_not TRUE_ { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::IS_TRUE); }
    | arith_expr IS opt_not FALSE_ { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::IS_FALSE); }
    | arith_expr ISNULL { YYGUARD; BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::IS_NULL); }
    | arith_expr NOTNULL
      { YYGUARD; NZ_CAT($2, ::ZK7NS::nz_act::NOT_FLAG); BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::IS_NULL); }
    | row_value OVERLAPS row_value { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::OVERLAPS_); }
    ;

opt_not
    : { }
    | NOT_ { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::NOT_FLAG); $$ = $1; }
    ;
like_word
    : LIKE
    | ILIKE
    ;
pattern_operator
    : TildeAsterisk
    | TildeTildeAsterisk
    | ExclamationTildeAsterisk { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::NOT_FLAG); $$ = $1; }
    | ExclamationTildeTildeAsterisk { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::NOT_FLAG); $$ = $1; }
    ;
comparison_operator
    : Equal { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::EQUAL | ::ZK7NS::nz_act::CAN_BE_EQUAL); $$ = $1; }
    | NotEqual { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::NOT_EQUAL); $$ = $1; }
    | LessThan { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::LESS_THAN); $$ = $1; }
    | GreaterThan { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::GREATER_THAN); $$ = $1; }
    | LessThanOrEqual
      { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::LESS_THAN_OR_EQUAL | ::ZK7NS::nz_act::CAN_BE_EQUAL); $$ = $1; }
    | GreaterThanOrEqual
      { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::GREATER_THAN_OR_EQUAL | ::ZK7NS::nz_act::CAN_BE_EQUAL); $$ = $1; }
    ;
cmp_quantifier
    : ALL { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::ALL_BIT); $$ = $1; }
    | ANY { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::ANY_BIT); $$ = $1; }
    | SOME { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::SOME_BIT); $$ = $1; }
    ;

/* ---- arithmetic levels ---- */
a_expr
    : m_expr
    | a_expr additive_operator m_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;
additive_operator
    : '+' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::PLUS); $$ = $1; }
    | '-' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::MINUS); $$ = $1; }
    | '^' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::EXPON); $$ = $1; }
    | ExponentSign { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::EXPON); $$ = $1; }
    | '#' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::BIT_XOR); $$ = $1; }
    | '|' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::BIT_OR); $$ = $1; }
    | '&' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::BIT_AND); $$ = $1; }
    | LessThanLessThan { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::BIT_LEFTSHIFT); $$ = $1; }
    | GreaterThanGreaterThan { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::BIT_RIGHTSHIFT); $$ = $1; }
    | Cat { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::STRING_CONCAT); $$ = $1; }
    ;
m_expr
    : u_expr
    | m_expr multiplicative_operator u_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;
multiplicative_operator
    : '*' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::MUL); $$ = $1; }
    | '/' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::DIV); $$ = $1; }
    | '%' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::MODULUS); $$ = $1; }
    ;
u_expr
    : postfix_expr
    | unary_operator u_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    ;
unary_operator
    : '+' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::UNARY_PLUS); $$ = $1; }
    | '-' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::UNARY_MINUS); $$ = $1; }
    | '~' { YYGUARD; NZ_CAT($1, ::ZK7NS::nz_act::BIT_INVERT); $$ = $1; }
    ;
/* x ! (the result takes no further ! or ::), and the repeatable cast. */
postfix_expr
    : cast_expr
    | cast_expr '!' { YYGUARD; BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::FACTORIAL); }
    ;
cast_expr
    : expr_primary
    | cast_expr ColonColon data_type
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::CAST_); NZ_CAT($$, ::ZK7NS::nz_act::NONBOOLEAN); }
    ;
