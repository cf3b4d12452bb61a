/* Expressions and conditions: the logical operators, predicates, arithmetic
   and concatenation, signs, exponentiation, term suffixes (outer join,
   time zone, interval), MULTISET operators and the comma lists of
   expressions. Every operator builds an RPN_Expr whose expression category
   tells what it is; the operator token carries the category into the node.

   Category values used here (expression category, kind 4): the name code in
   the low 12 bits, flags above (nonboolean 0x1000000, condition 0x2000000,
   can_be_equal 0x4000000, distinct 0x8000000, all 0x10000000,
   any 0x20000000, some 0x40000000, not 0x80000000). */

condition
    : disjunction { YYGUARD; EXPR_CAT($$, 0x2000000); }
    | sx_kl_disjunction { YYGUARD; EXPR_CAT($$, 0x2000000); }
    ;

expr_or_condition
    : disjunction
    | sx_kl_disjunction
    ;

case_condition
    : disjunction { YYGUARD; EXPR_CAT($$, 0x2000000); }
    ;

case_result
    : disjunction
    ;

expr
    : value_level { YYGUARD; EXPR_CAT($$, 0x1000000); }
    | sx_kl_value_level { YYGUARD; EXPR_CAT($$, 0x1000000); }
    ;

value_expr
    : value_level
    ;

/* An expression list: one expression passes through; two or more make one
   list node. The first half names it expr_or_expr_list too (partition
   bounds and keys, where MAXVALUE reads as a name). */
expr_or_expr_list
    : expr
    | expr_list_2
    ;

expr_list_2
    : expr ',' expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 225); }
    | expr_list_2 ',' expr { YYGUARD; APPEND($1, $2, $3); }
    ;

expr_or_condition_list
    : expr_or_condition
    | expr_or_condition_list_2
    ;

expr_or_condition_list_2
    : expr_or_condition ',' expr_or_condition
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 225); }
    | expr_or_condition_list_2 ',' expr_or_condition { YYGUARD; APPEND($1, $2, $3); }
    ;

/* Logical levels: OR binds loosest, then AND, then NOT. */
disjunction
    : conjunction
    | disjunction OR conjunction { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 151); }
    ;

conjunction
    : negation
    | conjunction AND negation { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 153); }
    ;

negation
    : predicate
    | NOT_ predicate { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 154); }
    ;

/* The value level: arithmetic or a MULTISET expression. */
value_level
    : additive
    | multiset_expr
    ;

additive
    : multiplicative
    | additive additive_operator multiplicative { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

additive_operator
    : '+' { YYGUARD; EXPR_CAT($$, 164); }
    | '-' { YYGUARD; EXPR_CAT($$, 165); }
    | Cat { YYGUARD; EXPR_CAT($$, 167); }
    ;

multiplicative
    : signed_term
    | multiplicative multiplicative_operator signed_term { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

multiplicative_operator
    : '*' { YYGUARD; EXPR_CAT($$, 161); }
    | '/' { YYGUARD; EXPR_CAT($$, 162); }
    | MOD { YYGUARD; EXPR_CAT($$, 168); }
    | REMAINDER { YYGUARD; EXPR_CAT($$, 169); }
    ;

signed_term
    : power
    | unary_operator power { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    ;

unary_operator
    : '+' { YYGUARD; EXPR_CAT($$, 172); }
    | '-' { YYGUARD; EXPR_CAT($$, 171); }
    | PRIOR { YYGUARD; EXPR_CAT($$, 179); }
    | CONNECT_BY_ROOT { YYGUARD; EXPR_CAT($$, 170); SUPPORTED($$, "10.1.0", "CONNECT_BY_ROOT"); }
    ;

/* Exponentiation does not chain; in plain SQL (not PL/SQL) it is reported. */
power
    : term
    | term ExponentSign exponent_check term { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $4); EXPR_CAT($$, 180); }
    ;

exponent_check
    : /* empty */
      [ if (this->KeywordSetsAreCurrent(0x40000) && !this->KeywordSetsAreCurrent(0x100000))
          MESSAGE($0, SEV_ERROR, "Exponentiation not supported in SQL"); ]
    ;

/* A term: a primary with at most one suffix. */
term
    : primary
    | primary outer_join { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 185); }
    | primary time_zone_clause { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 181); }
    | primary DAY TO SECOND
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); WRAP($4, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182);
        SUPPORTED($$, "9.0.1", "DAY TO SECOND"); }
    | primary DAY '(' integer_value ')' TO SECOND
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); WRAP($7, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    | primary DAY TO SECOND '(' integer_value ')'
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); BUILD($4, RPN_IntervalAttrLow, $4, $5, $6, $7);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    | primary DAY '(' integer_value ')' TO SECOND '(' integer_value ')'
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); BUILD($7, RPN_IntervalAttrLow, $7, $8, $9, $10);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    | primary YEAR TO MONTH
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); WRAP($4, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182);
        SUPPORTED($$, "9.0.1", "YEAR TO MONTH"); }
    | primary YEAR '(' integer_value ')' TO MONTH
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); WRAP($7, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 182); }
    ;

time_zone_clause
    : AT LOCAL { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2); SUPPORTED($$, "9.0.1", "AT LOCAL"); }
    | AT TIME ZONE DBTIMEZONE
      { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "AT TIME ZONE DBTIMEZONE"); }
    | AT TIME ZONE SESSIONTIMEZONE
      { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3, $4);
        SUPPORTED($$, "9.0.1", "AT TIME ZONE SESSIONTIMZEZONE"); }
    | AT TIME ZONE primary
      { YYGUARD;
        unsigned int zone_code = EXPR_CODE($4);
        BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3, $4);
        if (zone_code != 0 && zone_code != 209 && zone_code != 204 && zone_code != 222 && zone_code != 35 &&
            zone_code != 231)
          MESSAGE($4, SEV_ERROR, "Wrong expression type");
        SUPPORTED($$, "9.0.1", zone_code == 209 ? "AT TIME ZONE string" : "AT TIME ZONE"); }
    ;

/* MULTISET operators over primaries; the chain is one flat node. */
multiset_expr
    : multiset_chain multiset_operator opt_multiset_quantifier primary
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); SUPPORTED($$, "10.1.0", "MULTISET Expression"); }
    ;

multiset_chain
    : primary
    | multiset_chain multiset_operator opt_multiset_quantifier primary { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

multiset_operator
    : MULTISET multiset_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

multiset_word
    : EXCEPT { YYGUARD; EXPR_CAT($$, 48); }
    | INTERSECT { YYGUARD; EXPR_CAT($$, 49); }
    | UNION { YYGUARD; EXPR_CAT($$, 50); }
    ;

opt_multiset_quantifier
    : /* empty */
    | ALL { YYGUARD; EXPR_CAT($$, 0x10000000); }
    | DISTINCT { YYGUARD; EXPR_CAT($$, 0x8000000); }
    ;

/* Predicates. The left operand is a value; the right operands are values
   too, so predicates do not chain. OVERLAPS compares two parenthesised
   pairs of values (each pair a list node) and has no left operand. */
predicate
    : value_level
    | value_level comparison_operator value_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | value_level comparison_operator quantifier value_expr
      { YYGUARD; APPEND($2, $3); BUILD($$, RPN_Expr, $1, $2, $4); }
    | value_level IS NULL_ { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 110); }
    | value_level IS predicate_not NULL_ { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 110); }
    | value_level IS DANGLING
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 115); SUPPORTED_RANGE($$, "8.1.5", $2, $3, "IS [NOT] DANGLING"); }
    | value_level IS predicate_not DANGLING
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 115); SUPPORTED_RANGE($$, "8.1.5", $2, $4, "IS [NOT] DANGLING"); }
    | value_level IS EMPTY
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 261); SUPPORTED_RANGE($$, "10.1.0", $2, $3, "IS [NOT] EMPTY"); }
    | value_level IS predicate_not EMPTY
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 261); SUPPORTED_RANGE($$, "10.1.0", $2, $4, "IS [NOT] EMPTY"); }
    | value_level IS nan_or_infinite
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); SUPPORTED_RANGE($$, "10.1.0", $2, $3, "IS [NOT] NAN|INFINITE"); }
    | value_level IS predicate_not nan_or_infinite
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); SUPPORTED_RANGE($$, "10.1.0", $2, $4, "IS [NOT] NAN|INFINITE"); }
    | value_level IS A SET
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 121); SUPPORTED_RANGE($$, "10.1.0", $2, $4, "IS [NOT] A SET"); }
    | value_level IS predicate_not A SET
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 121); SUPPORTED_RANGE($$, "10.1.0", $2, $5, "IS [NOT] A SET"); }
    | value_level IS OF opt_type '(' type_item_list ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7); EXPR_CAT($$, 116);
        SUPPORTED_RANGE($$, "9.0.1", $2, $5, "IS [NOT] OF [TYPE] (...)"); }
    | value_level IS predicate_not OF opt_type '(' type_item_list ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7, $8); EXPR_CAT($$, 116);
        SUPPORTED_RANGE($$, "9.0.1", $2, $6, "IS [NOT] OF [TYPE] (...)"); }
    | value_level IS ANY { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 122); }
    | value_level IS PRESENT
      [ { unsigned int left_code = EXPR_CODE($1);
          if (left_code != 241 && left_code != 0) MESSAGE($2, SEV_ERROR, "IS PRESENT only valid in model expressions"); }
        YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 123); ]
    | value_level like_operator value_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | value_level like_operator value_expr ESCAPE expr
      { YYGUARD; BUILD($4, RPN_Escape, $4, $5); BUILD($$, RPN_Expr, $1, $2, $3, $4); }
    | value_level predicate_not like_operator value_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); }
    | value_level predicate_not like_operator value_expr ESCAPE expr
      { YYGUARD; BUILD($5, RPN_Escape, $5, $6); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); }
    | value_level BETWEEN value_expr AND value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 100); }
    | value_level predicate_not BETWEEN value_expr AND value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 100); }
    | value_level IN_ value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 102);
        if (!FIRST_TOKEN_IS($3, RPT_LeftParen))
          UNDOCUMENTED_RANGE($$, "9.0.1", $2, $3, "IN  expr  (without parentheses around expr)"); }
    | value_level predicate_not IN_ value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 102);
        if (!FIRST_TOKEN_IS($4, RPT_LeftParen))
          UNDOCUMENTED_RANGE($$, "9.0.1", $3, $4, "IN  expr  (without parentheses around expr)"); }
    | value_level MEMBER value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $3, "[NOT] MEMBER [OF] expression"); }
    | value_level MEMBER OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] MEMBER [OF] expression"); }
    | value_level predicate_not MEMBER value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] MEMBER [OF] expression"); }
    | value_level predicate_not MEMBER OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 117);
        SUPPORTED_RANGE($$, "10.1.0", $2, $5, "[NOT] MEMBER [OF] expression"); }
    | value_level SUBMULTISET value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $3, "[NOT] SUBMULTISET [OF] expression"); }
    | value_level SUBMULTISET OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] SUBMULTISET [OF] expression"); }
    | value_level predicate_not SUBMULTISET value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $4, "[NOT] SUBMULTISET [OF] expression"); }
    | value_level predicate_not SUBMULTISET OF value_expr
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 118);
        SUPPORTED_RANGE($$, "10.1.0", $2, $5, "[NOT] SUBMULTISET [OF] expression"); }
    | EXISTS '(' subquery ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 101); }
    | '(' value_expr ',' value_expr ')' OVERLAPS '(' value_expr ',' value_expr ')'
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, 225); BUILD($8, RPN_Expr, $8, $9, $10); EXPR_CAT($8, 225);
        BUILD($$, RPN_Expr, $1, $2, $5, $6, $7, $8, $11); EXPR_CAT($$, 255); UNDOCUMENTED($$, "9.0.1", "OVERLAPS clause"); }
    ;

predicate_not
    : NOT_ { YYGUARD; EXPR_CAT($$, 0x80000000u); }
    ;

nan_or_infinite
    : NAN_ { YYGUARD; EXPR_CAT($$, 119); }
    | INFINITE_ { YYGUARD; EXPR_CAT($$, 120); }
    ;

like_operator
    : LIKE { YYGUARD; EXPR_CAT($$, 103); }
    | LIKEC { YYGUARD; EXPR_CAT($$, 104); SUPPORTED($$, "9.0.1", "LIKEC"); }
    | LIKE2 { YYGUARD; EXPR_CAT($$, 106); SUPPORTED($$, "9.0.1", "LIKE2"); }
    | LIKE4 { YYGUARD; EXPR_CAT($$, 107); SUPPORTED($$, "9.0.1", "LIKE4"); }
    ;

type_item_list
    : type_item { YYGUARD; WRAP($$, RPN_TypeItemList); }
    | type_item_list ',' type_item { YYGUARD; APPEND($1, $2, $3); }
    ;

type_item
    : type_reference { YYGUARD; WRAP($$, RPN_TypeItem); }
    | ONLY type_reference { YYGUARD; BUILD($$, RPN_TypeItem, $1, $2); }
    ;

quantifier
    : ALL { YYGUARD; EXPR_CAT($$, 0x10000000); }
    | ANY { YYGUARD; EXPR_CAT($$, 0x20000000); }
    | SOME { YYGUARD; EXPR_CAT($$, 0x40000000); }
    ;

/* Comparison operators: one token, or two divided by white space. */
comparison_operator
    : Equal { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 40 | 0x4000000); }
    | NotEqual { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 43); }
    | CaretAndAssign { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 43); }
    | LessThanGreaterThan { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 43); }
    | LessThan GreaterThan
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 43); SUPPORTED($$, "9.0.1", "Whitespace in the middle of the operator");
        MESSAGE($$, SEV_WARNING, "Whitespace found in the middle of the operator, not supported by PL/SQL of 8.1.7 and older"); }
    | '!' Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 43); SUPPORTED($$, "9.0.1", "Whitespace in the middle of the operator");
        MESSAGE($$, SEV_WARNING, "Whitespace found in the middle of the operator, not supported by PL/SQL of 8.1.7 and older"); }
    | '^' Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 43); SUPPORTED($$, "9.0.1", "Whitespace in the middle of the operator");
        MESSAGE($$, SEV_WARNING, "Whitespace found in the middle of the operator, not supported by PL/SQL of 8.1.7 and older"); }
    | '~' Equal
      [ if (EXPLORING && THREADS > 1) DIE;
        YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 43);
        MESSAGE($$, SEV_ERROR, "Space(s) between '~' and '='"); ]
    | LessThan { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 44); }
    | LessThanOrEqual { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 45 | 0x4000000); }
    | LessThan Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 45 | 0x4000000); SUPPORTED($$, "9.0.1", "Whitespace in the middle of the operator");
        MESSAGE($$, SEV_WARNING, "Whitespace found in the middle of the operator, not supported by PL/SQL of 8.1.7 and older"); }
    | GreaterThan { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 46); }
    | GreaterThanOrEqual { YYGUARD; BUILD($$, TMP_LIST, $1); EXPR_CAT($$, 47 | 0x4000000); }
    | GreaterThan Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 47 | 0x4000000); SUPPORTED($$, "9.0.1", "Whitespace in the middle of the operator");
        MESSAGE($$, SEV_WARNING, "Whitespace found in the middle of the operator, not supported by PL/SQL of 8.1.7 and older"); }
    ;
