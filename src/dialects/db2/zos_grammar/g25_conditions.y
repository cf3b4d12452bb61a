/* Search conditions (OR, AND, NOT, parentheses, SELECTIVITY) and the
   predicates: comparisons, quantified comparisons, BETWEEN, DISTINCT FROM,
   EXISTS, IN, LIKE, NULL, the type predicate and XMLEXISTS; the
   parenthesized row of expressions. Every search condition carries the
   condition bit on its top node. */

search_condition
    : condition_or { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::CONDITION); $$ = $1; }
    ;

condition_or
    : condition_and
    | condition_or OR condition_and { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::LOGICAL_OR, $1, $2, $3); }
    ;

condition_and
    : condition_not
    | condition_and AND condition_not { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::LOGICAL_AND, $1, $2, $3); }
    ;

condition_not
    : condition_primary
    | NOT_ condition_not { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::LOGICAL_NOT, $1, $2); }
    ;

condition_primary
    : predicate
    | predicate SELECTIVITY decimal_value { YYGUARD; BUILD($2, RPN_Todo, $2, $3); APPEND($1, $2); $$ = $1; }
    | '(' condition_or ')' { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::WITHIN_PARENS, $1, $2, $3); }
    ;

/* ( a, b, ... ): two or more expressions. */
row_value
    : '(' expression ',' row_items ')'
      { YYGUARD; ADD_BEFORE($4, $3); ADD_BEFORE($4, $2); ZOS_WRAP_E($4, ::ZK7NS::zos_act::LIST);
        ZOS_E($$, ::ZK7NS::zos_act::WITHIN_PARENS, $1, $4, $5); }
    ;

row_items
    : expression { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | row_items ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* The operator token carries its category, which passes to the predicate. */
comparison_operator
    : Equal { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::EQUAL | ::ZK7NS::zos_act::CAN_BE_EQUAL); }
    | NotEqual { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::NOT_EQUAL); }
    | LessThan { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::LESS_THAN); }
    | GreaterThan { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::GREATER_THAN); }
    | LessThanOrEqual { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::LESS_THAN_OR_EQUAL | ::ZK7NS::zos_act::CAN_BE_EQUAL); }
    | GreaterThanOrEqual
      { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::GREATER_THAN_OR_EQUAL | ::ZK7NS::zos_act::CAN_BE_EQUAL); }
    ;

quantifier
    : ALL { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::ALL_BIT); }
    | ANY { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::ANY_BIT); }
    | SOME { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::SOME_BIT); }
    ;

comparand
    : expression
    | row_value
    ;

opt_not
    : { }
    | NOT_ { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::NOT_FLAG); }
    ;

predicate
    : comparand comparison_operator comparand { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | comparand comparison_operator quantifier '(' fullselect ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); }
    | expression opt_not BETWEEN expression AND expression
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::BETWEEN_, $1, $2, $3, $4, $5, $6); }
    | expression IS opt_not DISTINCT FROM comparand
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IS_DISTINCT_FROM, $1, $2, $3, $4, $5, $6); }
    | row_value IS opt_not DISTINCT FROM comparand
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IS_DISTINCT_FROM, $1, $2, $3, $4, $5, $6); }
    | EXISTS '(' fullselect ')' { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::EXISTS_, $1, $2, $3, $4); }
    | expression opt_not IN_ comparand { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IN_CAT, $1, $2, $3, $4); }
    | row_value opt_not IN_ '(' fullselect ')' { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IN_CAT, $1, $2, $3, $4, $5, $6); }
    | expression opt_not LIKE expression opt_escape { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::LIKE_, $1, $2, $3, $4, $5); }
    | expression IS opt_not NULL_ { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IS_NULL, $1, $2, $3, $4); }
    | expression IS opt_not OF type_predicate_list { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IS_OF_TYPE, $1, $2, $3, $4, $5); }
    | expression opt_not OF DYNAMIC TYPE type_predicate_list
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IS_OF_TYPE, $1, $2, $3, $4, $5, $6); }
    | expression IS opt_not OF DYNAMIC TYPE type_predicate_list
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::IS_OF_TYPE, $1, $2, $3, $4, $5, $6, $7); }
    | xmlexists_predicate
    ;

opt_escape
    : { }
    | ESCAPE expression { YYGUARD; BUILD($$, RPN_Escape, $1, $2); }
    ;

type_predicate_list
    : '(' type_predicate_items ')' { YYGUARD; WRAP($2, RPN_TypeItemList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

type_predicate_items
    : type_predicate_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_predicate_items ',' type_predicate_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

type_predicate_item
    : routine_name { YYGUARD; WRAP($1, RPN_DataType); WRAP($1, RPN_TypeItem); $$ = $1; }
    | ONLY routine_name { YYGUARD; WRAP($2, RPN_DataType); BUILD($$, RPN_TypeItem, $1, $2); }
    ;

/* XMLEXISTS reads as a call whose first argument is the XQuery string. */
xmlexists_predicate
    : XMLEXISTS '(' StringLiteral opt_xmlquery_passing ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); ZOS_WRAP_E($3, ::ZK7NS::zos_act::STRING_LITERAL); WRAP($3, RPN_Param);
        WRAP($3, RPN_ParamList); if (!IS_EMPTY($4)) WRAP($4, RPN_XmlqueryArgsClause);
        BUILD($$, RPN_QName, $1, $2, $3, $4, $5); ZOS_WRAP_E($$, ::ZK7NS::zos_act::FUNCTION_CALL);
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::EXISTS_); SUPPORTED($$, "9.1.0", "XMLEXISTS predicate"); }
    ;

opt_xmlquery_passing
    : { }
    | xmlquery_passing
    ;
