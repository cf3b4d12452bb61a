/* Expressions below the predicates: +, -, concatenation, * and /, the signs,
   labeled durations, time-zone expressions and the primaries (columns,
   constants, typed strings, NULL, host variables, registers, CASE, CAST,
   calls, parenthesized expressions and scalar fullselects). The top node of
   every value expression carries the nonboolean bit. */

expression
    : additive_expression { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::NONBOOLEAN); $$ = $1; }
    ;

expression_list
    : expression { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | expression_list ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* The operator token carries its category, which passes to the node. */
additive_expression
    : multiplicative_expression
    | additive_expression '+' multiplicative_expression
      { YYGUARD; EXPR_CAT($2, ::ZK7NS::zos_act::PLUS); BUILD($$, RPN_Expr, $1, $2, $3); }
    | additive_expression '-' multiplicative_expression
      { YYGUARD; EXPR_CAT($2, ::ZK7NS::zos_act::MINUS); BUILD($$, RPN_Expr, $1, $2, $3); }
    | additive_expression Cat multiplicative_expression
      { YYGUARD; EXPR_CAT($2, ::ZK7NS::zos_act::STRING_CONCAT); BUILD($$, RPN_Expr, $1, $2, $3); }
    | additive_expression CONCAT multiplicative_expression
      { YYGUARD; EXPR_CAT($2, ::ZK7NS::zos_act::STRING_CONCAT); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

multiplicative_expression
    : unary_expression
    | multiplicative_expression '*' unary_expression
      { YYGUARD; EXPR_CAT($2, ::ZK7NS::zos_act::MUL); BUILD($$, RPN_Expr, $1, $2, $3); }
    | multiplicative_expression '/' unary_expression
      { YYGUARD; EXPR_CAT($2, ::ZK7NS::zos_act::DIV); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

unary_expression
    : postfix_expression
    | '+' unary_expression { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::UNARY_PLUS); BUILD($$, RPN_Expr, $1, $2); }
    | '-' unary_expression { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::UNARY_MINUS); BUILD($$, RPN_Expr, $1, $2); }
    ;

postfix_expression
    : primary
    | postfix_expression duration_unit
      { YYGUARD; WRAP($2, RPN_IntervalAttributes); ZOS_E($$, ::ZK7NS::zos_act::INTERVAL_, $1, $2); }
    | postfix_expression time_zone_clause
      { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::TIMEZONE_CAT, $1, $2); SUPPORTED($$, "10.0.0", "Time zone specific expressions"); }
    | postfix_expression AT primary
      { YYGUARD; BUILD($2, RPN_TimeZoneAttributes, $2, $3); ZOS_E($$, ::ZK7NS::zos_act::TIMEZONE_CAT, $1, $2);
        SUPPORTED($$, "10.0.0", "Time zone specific expressions");
        MESSAGE($3, SEV_WARNING, "LOCAL, TIME or TIMEZONE expected"); }
    ;

duration_unit
    : YEAR | YEARS | MONTH | MONTHS | DAY | DAYS | HOUR | HOURS | MINUTE | MINUTES | SECOND | SECONDS
    | MICROSECOND | MICROSECONDS
    ;

time_zone_clause
    : AT LOCAL { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2); }
    | AT TIME ZONE primary { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3, $4); }
    | AT TIMEZONE primary { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3); }
    ;

primary
    : qualified_name { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::COLUMN_OR_REGISTER); $$ = $1; }
    | name_keyword { YYGUARD; WRAP($1, RPN_QName); ZOS_WRAP_E($1, ::ZK7NS::zos_act::COLUMN_OR_REGISTER); $$ = $1; }
    | constant
    | typed_string
    | NULL_ { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::BOOLEAN_LITERAL); $$ = $1; }
    | host_variable { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::BIND_VAR); $$ = $1; }
    | special_register { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::REGISTER_); $$ = $1; }
    | case_expression
    | function_call
    | '(' expression ')' { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::WITHIN_PARENS, $1, $2, $3); }
    | '(' fullselect scalar_fullselect_marker ')' { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::WITHIN_PARENS, $1, $2, $4); }
    ;

scalar_fullselect_marker
    : [ CONFLICT_TICKET(); ]
    ;

/* Keywords that may stand as a name (a column, an alias, a function). */
name_keyword
    : NEXT { YYGUARD; RENAME($1, RPT_Identifier_); }
    | NEXTVAL { YYGUARD; RENAME($1, RPT_Identifier_); }
    | PREVVAL { YYGUARD; RENAME($1, RPT_Identifier_); }
    | PREVIOUS { YYGUARD; RENAME($1, RPT_Identifier_); }
    | AS { YYGUARD; RENAME($1, RPT_Identifier_); }
    | ORDER { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

/* DATE 'd', TIME 't', TIMESTAMP 'ts': the word is read as a name and must be
   one of the three; the literal must be a quoted string. */
typed_string
    : typed_string_word StringLiteral
      [ ZOS_CHECK(::ZK7NS::zos_act::QuotedString($2), $2, "string-literal");
        YYGUARD; ZOS_TYPED_STRING($$, $1, $2); ]
    ;

typed_string_word
    : identifier
      [ ZOS_CHECK(UPPER_IN($1, "DATE TIME TIMESTAMP"), $1, "DATE, TIME, TIMESTAMP type modifiers"); ]
    ;

/* CASE: the searched form's clauses in a group, the simple form's operand
   and clauses; both spliced into RPN_Case. */
case_expression
    : CASE searched_when_clauses opt_case_else END
      { YYGUARD; BUILD($$, RPN_Case, $1, $2, $3, $4); ZOS_WRAP_E($$, ::ZK7NS::zos_act::CASE_); }
    | CASE expression simple_when_clauses opt_case_else END
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_Case, $1, $2, $4, $5); ZOS_WRAP_E($$, ::ZK7NS::zos_act::CASE_); }
    ;

searched_when_clauses
    : WHEN search_condition THEN expression { YYGUARD; BUILD($1, RPN_CaseWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1); }
    | searched_when_clauses WHEN search_condition THEN expression
      { YYGUARD; BUILD($2, RPN_CaseWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

simple_when_clauses
    : WHEN expression THEN expression { YYGUARD; BUILD($1, RPN_CaseWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST2, $1); }
    | simple_when_clauses WHEN expression THEN expression
      { YYGUARD; BUILD($2, RPN_CaseWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

opt_case_else
    : { }
    | ELSE expression { YYGUARD; BUILD($$, RPN_CaseElse, $1, $2); }
    ;
