/* The leftmost operand of an expression, a condition or an
   expression-or-condition may be a keyword-led term (CURSOR ( ... ),
   THE ( ... ), MULTISET ( ... ), a keyword used as a function or object
   name, TRUE or FALSE called with arguments, SQL, and member selections on
   them). It may stand there only: not after NOT, a sign, PRIOR or
   CONNECT_BY_ROOT, not as the right operand of an operator or a later
   operand of a predicate. So each level of the expression grammar has a
   second variant here whose leftmost operand is keyword-led; its right
   operands are the ordinary ones, and it builds the same nodes, categories
   and notes as the ordinary level (the predicate and term alternatives below
   repeat those of the expression fragment with the left operand replaced).
   Where one of these words stands anywhere else, it reads as an identifier
   through the error token. */

sx_kl_disjunction
    : sx_kl_conjunction
    | sx_kl_disjunction OR conjunction { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 151); }
    ;

sx_kl_conjunction
    : sx_kl_predicate
    | sx_kl_conjunction AND negation { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 153); }
    ;

sx_kl_value_level
    : sx_kl_additive
    | sx_kl_multiset_expr
    ;

sx_kl_additive
    : sx_kl_multiplicative
    | sx_kl_additive additive_operator multiplicative { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

sx_kl_multiplicative
    : sx_kl_power
    | sx_kl_multiplicative multiplicative_operator signed_term { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

sx_kl_power
    : sx_kl_term
    | sx_kl_term ExponentSign exponent_check term { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $4); EXPR_CAT($$, 180); }
    ;

sx_kl_multiset_expr
    : sx_kl_multiset_chain multiset_operator opt_multiset_quantifier primary
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); SUPPORTED($$, "10.1.0", "MULTISET Expression"); }
    ;

sx_kl_multiset_chain
    : sx_kl_operand
    | sx_kl_multiset_chain multiset_operator opt_multiset_quantifier primary
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* The keyword-led operand: the term alone, with a cursor attribute, or as
   a MODEL cell reference (reported after the parse outside MODEL rules).
   SQL % attribute is the primary's own form, so the bare SQL term takes no
   attribute here. */
sx_kl_operand
    : keyword_led_term { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 204); }
    | sx_kl_term_led '%' cursor_attribute { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 200 | 0x800000); }
    | keyword_led_term '[' expr_or_condition_list ']'
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 241);
        CHECK_EVENT($$, 39); }
    ;

sx_kl_term
    : sx_kl_operand
    | sx_kl_operand outer_join { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 185); }
    | sx_kl_operand time_zone_clause { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 181); }
    | sx_kl_operand DAY TO SECOND
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); WRAP($4, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182);
        SUPPORTED($$, "9.0.1", "DAY TO SECOND"); }
    | sx_kl_operand DAY '(' integer_value ')' TO SECOND
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); WRAP($7, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    | sx_kl_operand DAY TO SECOND '(' integer_value ')'
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); BUILD($4, RPN_IntervalAttrLow, $4, $5, $6, $7);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    | sx_kl_operand DAY '(' integer_value ')' TO SECOND '(' integer_value ')'
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); BUILD($7, RPN_IntervalAttrLow, $7, $8, $9, $10);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    | sx_kl_operand YEAR TO MONTH
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); WRAP($4, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182);
        SUPPORTED($$, "9.0.1", "YEAR TO MONTH"); }
    | sx_kl_operand YEAR '(' integer_value ')' TO MONTH
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); WRAP($7, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    ;

sx_kl_predicate
    : sx_kl_value_level
    | sx_kl_value_level comparison_operator value_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | sx_kl_value_level comparison_operator quantifier value_expr
      { YYGUARD; APPEND($2, $3); BUILD($$, RPN_Expr, $1, $2, $4); }
    | sx_kl_value_level IS NULL_ { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 110); }
    | sx_kl_value_level IS predicate_not NULL_ { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 110); }
    | sx_kl_value_level IS DANGLING
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 115); SUPPORTED_RANGE($$, "8.1.5", $2, $3, "IS [NOT] DANGLING"); }
    | sx_kl_value_level IS predicate_not DANGLING
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 115); SUPPORTED_RANGE($$, "8.1.5", $2, $4, "IS [NOT] DANGLING"); }
    | sx_kl_value_level IS EMPTY
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 261); SUPPORTED_RANGE($$, "10.1.0", $2, $3, "IS [NOT] EMPTY"); }
    | sx_kl_value_level IS predicate_not EMPTY
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 261); SUPPORTED_RANGE($$, "10.1.0", $2, $4, "IS [NOT] EMPTY"); }
    | sx_kl_value_level IS nan_or_infinite
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); SUPPORTED_RANGE($$, "10.1.0", $2, $3, "IS [NOT] NAN|INFINITE"); }
    | sx_kl_value_level IS predicate_not nan_or_infinite
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); SUPPORTED_RANGE($$, "10.1.0", $2, $4, "IS [NOT] NAN|INFINITE"); }
    | sx_kl_value_level IS A SET
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 121); SUPPORTED_RANGE($$, "10.1.0", $2, $4, "IS [NOT] A SET"); }
    | sx_kl_value_level IS predicate_not A SET
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 121); SUPPORTED_RANGE($$, "10.1.0", $2, $5, "IS [NOT] A SET"); }
    | sx_kl_value_level IS OF opt_type '(' type_item_list ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7); EXPR_CAT($$, 116);
        SUPPORTED_RANGE($$, "9.0.1", $2, $5, "IS [NOT] OF [TYPE] (...)"); }
    | sx_kl_value_level IS predicate_not OF opt_type '(' type_item_list ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7, $8); EXPR_CAT($$, 116);
        SUPPORTED_RANGE($$, "9.0.1", $2, $6, "IS [NOT] OF [TYPE] (...)"); }
    | sx_kl_value_level IS ANY { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 122); }
    | sx_kl_value_level IS PRESENT
      [ { unsigned int left_code = EXPR_CODE($1);
          if (left_code != 241 && left_code != 0) MESSAGE($2, SEV_ERROR, "IS PRESENT only valid in model expressions"); }
        YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 123); ]
    | sx_kl_value_level like_operator value_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | sx_kl_value_level like_operator value_expr ESCAPE expr
      { YYGUARD; BUILD($4, RPN_Escape, $4, $5); BUILD($$, RPN_Expr, $1, $2, $3, $4); }
    | sx_kl_value_level predicate_not like_operator value_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); }
    | sx_kl_value_level predicate_not like_operator value_expr ESCAPE expr
      { YYGUARD; BUILD($5, RPN_Escape, $5, $6); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); }
    | sx_kl_value_level BETWEEN value_expr AND value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 100); }
    | sx_kl_value_level predicate_not BETWEEN value_expr AND value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 100); }
    | sx_kl_value_level IN_ value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 102);
        if (!FIRST_TOKEN_IS($3, RPT_LeftParen))
          UNDOCUMENTED_RANGE($$, "9.0.1", $2, $3, "IN  expr  (without parentheses around expr)"); }
    | sx_kl_value_level predicate_not IN_ value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 102);
        if (!FIRST_TOKEN_IS($4, RPT_LeftParen))
          UNDOCUMENTED_RANGE($$, "9.0.1", $3, $4, "IN  expr  (without parentheses around expr)"); }
    | sx_kl_value_level MEMBER value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $3, "[NOT] MEMBER [OF] expression"); }
    | sx_kl_value_level MEMBER OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] MEMBER [OF] expression"); }
    | sx_kl_value_level predicate_not MEMBER value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] MEMBER [OF] expression"); }
    | sx_kl_value_level predicate_not MEMBER OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $5, "[NOT] MEMBER [OF] expression"); }
    | sx_kl_value_level SUBMULTISET value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $3, "[NOT] SUBMULTISET [OF] expression"); }
    | sx_kl_value_level SUBMULTISET OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] SUBMULTISET [OF] expression"); }
    | sx_kl_value_level predicate_not SUBMULTISET value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] SUBMULTISET [OF] expression"); }
    | sx_kl_value_level predicate_not SUBMULTISET OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $5, "[NOT] SUBMULTISET [OF] expression"); }
    ;
