/* Rules 3030..3109: the levels above arithmetic (OR, AND, NOT, predicates),
   expression lists, the old-style outer-join comparisons *= and =* (WHERE
   conditions only), CONTAINS and FREETEXT, comparison operators with their
   quantifiers, and the ESCAPE of LIKE. Operator categories sit on the
   operator tokens and pass into the expression node that takes them. */

expression_or_list
    : /*#3030*/ expression
    | /*#3031*/ expression_list
    ;

parenthesized_expression_list
    : /*#3032*/ '(' multiple_expressions ')' { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3); }
    ;

multiple_expressions : /*#3033*/ expression_list ;

expression_list
    : /*#3034*/ expression ',' expression { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LIST, $1, $2, $3); }
    | /*#3035*/ expression_list ',' expression { YYGUARD; APPEND($1, $2, $3); }
    ;

value_expression_or_list
    : /*#3036*/ value_expression
    | /*#3037*/ value_expression_list
    ;

value_expression_list
    : /*#3038*/ value_expression ',' value_expression { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LIST, $1, $2, $3); }
    | /*#3039*/ value_expression_list ',' value_expression { YYGUARD; APPEND($1, $2, $3); }
    ;

value_expression : /*#3040*/ additive_expression { YYGUARD; TSQL_CAT($$, NONBOOLEAN); } ;
search_condition : /*#3041*/ or_expression { YYGUARD; TSQL_CAT($$, CONDITION); } ;
where_condition : /*#3042*/ where_or_expression { YYGUARD; TSQL_CAT($$, CONDITION); } ;
expression_argument : /*#3043*/ expression ;
expression : /*#3044*/ or_expression ;

or_expression
    : /*#3045*/ and_expression
    | /*#3046*/ or_expression OR and_expression { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOGICAL_OR, $1, $2, $3); }
    ;

where_or_expression
    : /*#3047*/ where_and_expression
    | /*#3048*/ where_or_expression OR where_and_expression
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOGICAL_OR, $1, $2, $3); }
    ;

and_expression
    : /*#3049*/ not_expression
    | /*#3050*/ and_expression AND not_expression { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOGICAL_AND, $1, $2, $3); }
    ;

where_and_expression
    : /*#3051*/ where_not_expression
    | /*#3052*/ where_and_expression AND where_not_expression
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOGICAL_AND, $1, $2, $3); }
    ;

not_expression
    : /*#3053*/ predicate
    | /*#3054*/ NOT_ predicate { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOGICAL_NOT, $1, $2); }
    ;

where_not_expression
    : /*#3055*/ where_predicate
    | /*#3056*/ NOT_ where_predicate { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOGICAL_NOT, $1, $2); }
    ;

where_predicate
    : /*#3057*/ predicate
    | /*#3058*/ old_style_outer_join
    ;

old_style_outer_join
    : /*#3059*/ additive_expression old_style_join_operator additive_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3);
        DEPRECATED($$, "9.0.0", "Use standard ANSI join operators", "Old style join syntax is obsolete since MS SQL 2005"); }
    | /*#3060*/ '(' old_style_outer_join ')' { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3); }
    ;

old_style_join_operator
    : /*#3061*/ RightJoin { YYGUARD; TSQL_CAT($$, RIGHT_OUTER_JOIN); }
    | /*#3062*/ LeftJoin { YYGUARD; TSQL_CAT($$, LEFT_OUTER_JOIN); }
    ;

/* A comparison takes its category from its operator (and quantifier). */
predicate
    : /*#3063*/ additive_expression
    | /*#3064*/ EXISTS '(' query_body_2 ')' { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, EXISTS_, $1, $2, $3, $4); }
    | /*#3065*/ additive_expression IS opt_not_marker NULL_
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, IS_NULL, $1, $2, $3, $4); }
    | /*#3066*/ additive_expression comparison_operator additive_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | /*#3067*/ additive_expression quantified_comparison '(' query_body_2 ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); }
    | /*#3068*/ additive_expression opt_not_marker LIKE additive_expression opt_escape
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LIKE_, $1, $2, $3, $4, $5); }
    | /*#3069*/ additive_expression opt_not_marker BETWEEN additive_expression AND additive_expression
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, BETWEEN_, $1, $2, $3, $4, $5, $6); }
    | /*#3070*/ additive_expression opt_not_marker IN_ '(' expression_or_list ')'
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, IN_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#3071*/ additive_expression opt_not_marker IN_ '(' query_body_2 ')'
      { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, IN_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#3072*/ fulltext_predicate
    ;

/* CONTAINS and FREETEXT are outside the SQL Azure subset. */
fulltext_predicate
    : /*#3073*/ fulltext_predicate_name '(' fulltext_columns ',' fulltext_search_expression ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($5, RPN_Param);
        BUILD($3, RPN_ParamList, $3, $4, $5); BUILD($1, RPN_QName, $1, $2, $3, $6);
        TSQL_NODE_CAT($$, RPN_Expr, FUNCTION_CALL, $1); $$.IsNotSqlAzure(); }
    | /*#3074*/ fulltext_predicate_name '(' fulltext_columns ',' fulltext_search_expression ',' LANGUAGE
      index_option_value ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($5, RPN_Param);
        WRAP($7, RPN_ParamMode); BUILD($7, RPN_Param, $7, $8); SUPPORTED($7, "9.0.0", "LANGUAGE  language_term");
        BUILD($3, RPN_ParamList, $3, $4, $5, $6, $7); BUILD($1, RPN_QName, $1, $2, $3, $9);
        TSQL_NODE_CAT($$, RPN_Expr, FUNCTION_CALL, $1); $$.IsNotSqlAzure(); }
    ;

fulltext_predicate_name
    : /*#3075*/ CONTAINS
    | /*#3076*/ FREETEXT
    ;

fulltext_columns
    : /*#3077*/ fulltext_column
    | /*#3078*/ parenthesized_fulltext_columns { YYGUARD; SUPPORTED($$, "9.0.0", "( column_list )"); }
    | /*#3079*/ '*' { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); TSQL_NODE_CAT($$, RPN_Expr, QNAME, $1); }
    ;

parenthesized_fulltext_columns
    : /*#3080*/ '(' fulltext_column_list ')' { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3); }
    | /*#3081*/ '(' fulltext_column ')' { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3); }
    ;

fulltext_column_list
    : /*#3082*/ fulltext_column ',' fulltext_column { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LIST, $1, $2, $3); }
    | /*#3083*/ fulltext_column_list ',' fulltext_column { YYGUARD; APPEND($1, $2, $3); }
    ;

fulltext_column : /*#3084*/ simple_name { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, QNAME, $1); } ;

opt_fulltext_language
    : /*#3085*/
    | /*#3086*/ ',' LANGUAGE index_option_value
      { YYGUARD; WRAP($2, RPN_ParamMode); BUILD($2, RPN_Param, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_not_marker
    : /*#3087*/
    | /*#3088*/ NOT_ { YYGUARD; TSQL_CAT($$, NOT_FLAG); }
    ;

opt_not
    : /*#3089*/
    | /*#3090*/ NOT_
    ;

quantified_comparison
    : /*#3091*/ comparison_operator quantifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

quantifier
    : /*#3092*/ ALL { YYGUARD; TSQL_CAT($$, ALL_BIT); }
    | /*#3093*/ ANY { YYGUARD; TSQL_CAT($$, ANY_BIT); }
    | /*#3094*/ SOME { YYGUARD; TSQL_CAT($$, SOME_BIT); }
    ;

/* The two-token spellings (! =, < >, > =, < =, ! <, ! >) hand their tokens
   up as one transparent list carrying the operator's category. */
comparison_operator
    : /*#3095*/ Equal { YYGUARD; TSQL_CAT2($$, EQUAL, CAN_BE_EQUAL); }
    | /*#3096*/ NotEqual { YYGUARD; TSQL_CAT($$, NOT_EQUAL); }
    | /*#3097*/ '!' Equal { YYGUARD; BUILD($$, TMP_LIST, $1, $2); TSQL_CAT($$, NOT_EQUAL); }
    | /*#3098*/ LessThan { YYGUARD; TSQL_CAT($$, LESS_THAN); }
    | /*#3099*/ GreaterThan { YYGUARD; TSQL_CAT($$, GREATER_THAN); }
    | /*#3100*/ LessThanOrEqual { YYGUARD; TSQL_CAT2($$, LESS_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#3101*/ GreaterThanOrEqual { YYGUARD; TSQL_CAT2($$, GREATER_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#3102*/ GreaterThan Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); TSQL_CAT2($$, GREATER_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#3103*/ LessThan Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); TSQL_CAT2($$, LESS_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#3104*/ LessThan GreaterThan { YYGUARD; BUILD($$, TMP_LIST, $1, $2); TSQL_CAT($$, NOT_EQUAL); }
    | /*#3105*/ '!' LessThan
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); TSQL_CAT2($$, GREATER_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#3106*/ '!' GreaterThan
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); TSQL_CAT2($$, LESS_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    ;

/* The braced ESCAPE is ODBC syntax; an escape other than a string literal
   there is marked undocumented. */
opt_escape
    : /*#3107*/
    | /*#3108*/ ESCAPE value_expression { YYGUARD; BUILD($$, RPN_Escape, $1, $2); }
    | /*#3109*/ '{' ESCAPE value_expression '}'
      { YYGUARD;
        if (EXPR_CODE($3) != ::ZK7NS::tsql_expr::STRING_LITERAL)
          UNDOCUMENTED($3, "0", "Expression instead of a single character literal");
        BUILD($$, RPN_Escape, $1, $2, $3, $4); $$.IsODBC(); }
    ;
