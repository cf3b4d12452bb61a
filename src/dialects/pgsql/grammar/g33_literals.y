/* Literals, typed time and date literals, CASE, and the identifier with its
   error recovery: a token standing where a name belongs is taken as one. */

literal
    : numeric_literal { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::NUM_LITERAL); $$ = $1; }
    | HexLiteral { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::HEX_LITERAL); $$ = $1; }
    | BitFieldLiteral { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::BITFIELD_LITERAL); $$ = $1; }
    | boolean_literal { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::BOOLEAN_LITERAL); $$ = $1; }
    | null_literal
    | string_literal
    | time_literal
    ;
constant : literal ;
numeric_literal : IntegerLiteral | DecimalLiteral | FloatLiteral ;
boolean_literal : TRUE_ | FALSE_ ;
null_literal
    : NULL_ { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::BOOLEAN_LITERAL); $$ = $1; }
    ;
string_literal
    : StringLiteral { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::STRING_LITERAL); $$ = $1; }
    | StringLiteral UESCAPE StringLiteral
      { YYGUARD;
        if (TEXT($1).length() > 0 && TEXT($1).data()[0] != 'U' && TEXT($1).data()[0] != 'u')
          PG_REJECT($1, EXPECTING_TEXT("A Unicode escape string (U&'string...) expected"));
        if (UnquotedLength($3) > 1)
          PG_REJECT($3, EXPECTING_TEXT("The escape character can be only a single character"));
        BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_Expr, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::STRING_LITERAL); }
    ;

time_literal
    : TIMESTAMP StringLiteral opt_at_time_zone
      { YYGUARD; BUILD($1, RPN_TimeLiteral, $1, $2); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::TIME_LITERAL);
        BUILD($$, TMP_LIST, $1, $3); }
    | TIMESTAMP zone_words StringLiteral opt_at_time_zone
      { YYGUARD; WRAP($2, RPN_Todo); WRAP($3, RPN_Expr); PG_CAT($3, ::ZK7NS::pg_act::STRING_LITERAL);
        BUILD($$, RPN_TimeLiteral, $1, $2, $3, $4); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::TIME_LITERAL); }
    | TIMESTAMP '(' IntegerLiteral ')' zone_words StringLiteral opt_at_time_zone
      { YYGUARD; BUILD($2, RPN_Todo, $2, $3, $4, $5); WRAP($6, RPN_Expr); PG_CAT($6, ::ZK7NS::pg_act::STRING_LITERAL);
        BUILD($$, RPN_TimeLiteral, $1, $2, $6, $7); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::TIME_LITERAL); }
    | time_keyword StringLiteral opt_at_time_zone
      { YYGUARD; BUILD($1, RPN_TimeLiteral, $1, $2); BUILD($$, RPN_Expr, $1, $3); PG_CAT($$, ::ZK7NS::pg_act::TIME_LITERAL); }
    | TIME zone_words StringLiteral opt_at_time_zone
      { YYGUARD; WRAP($2, RPN_WithTimeZone); WRAP($3, RPN_Expr); PG_CAT($3, ::ZK7NS::pg_act::STRING_LITERAL);
        BUILD($1, RPN_TimeLiteral, $1, $2, $3); BUILD($$, RPN_Expr, $1, $4); PG_CAT($$, ::ZK7NS::pg_act::TIME_LITERAL); }
    | ABSTIME StringLiteral
      { YYGUARD; BUILD($$, RPN_TimeLiteral, $1, $2); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::TIME_LITERAL); }
    | DATE StringLiteral
      { YYGUARD; BUILD($$, RPN_DateLiteral, $1, $2); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::DATE_LITERAL); }
    | INTERVAL StringLiteral
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::STRING_LITERAL); BUILD($$, RPN_Expr, $1, $2);
        PG_CAT($$, ::ZK7NS::pg_act::INTERVAL_); }
    ;
time_keyword : TIME | TIMETZ ;
zone_words
    : WITH TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | WITHOUT TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_at_time_zone
    : { }
    | AT TIME ZONE StringLiteral
      { YYGUARD; WRAP($4, RPN_Expr); PG_CAT($4, ::ZK7NS::pg_act::STRING_LITERAL); BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3, $4); }
    ;

case_expression
    : CASE opt_case_operand when_list opt_case_else END
      { YYGUARD; BUILD($$, RPN_Case, $1, $2, $3, $4, $5); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::CASE_); }
    ;
opt_case_operand : { } | expression ;
when_list
    : when_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | when_list when_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
when_item
    : WHEN condition THEN expression { YYGUARD; BUILD($$, RPN_CaseWhen, $1, $2, $3, $4); }
    ;
opt_case_else
    : { }
    | ELSE expression { YYGUARD; BUILD($$, RPN_CaseElse, $1, $2); }
    ;

identifier
    : Identifier
    | error [ ID_RECOVERY($1); YYGUARD; RENAME($$, RPT_Identifier_); ]
    ;
