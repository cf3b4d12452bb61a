/* Primaries: typed literals, function forms, columns and special
   registers, the stop word, parenthesised expressions and scalar subqueries,
   literals, CASE, CAST and NEXT VALUE FOR. */

expr_primary
    : PgDataType string_value
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_DataType);
        BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::CAST_ | ::ZK7NS::nz_act::NONBOOLEAN); }
    | DOUBLE PRECISION string_value
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType);
        BUILD($$, RPN_Expr, $1, $3); NZ_CAT($$, ::ZK7NS::nz_act::CAST_ | ::ZK7NS::nz_act::NONBOOLEAN); }
    | CHARACTER VARYING '(' IntegerLiteral ')' string_value
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); WRAP($4, RPN_Size);
        BUILD($1, RPN_DataType, $1, $3, $4, $5);
        BUILD($$, RPN_Expr, $1, $6); NZ_CAT($$, ::ZK7NS::nz_act::CAST_ | ::ZK7NS::nz_act::NONBOOLEAN); }
    | function_call
    | DollarSignIdentifier
      { YYGUARD; WRAP($1, RPN_QName); NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::COLUMN_OR_REGISTER); $$ = $1; }
    | stop_word { YYGUARD; WRAP($1, RPN_QName); NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::COLUMN_OR_REGISTER); $$ = $1; }
    | '(' expr ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::WITHIN_PARENS); }
    | '(' query_expr ')'
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); NZ_CAT($$, ::ZK7NS::nz_act::WITHIN_PARENS); ]
    | literal
    | column_name { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::COLUMN_OR_REGISTER); $$ = $1; }
    | special_register
      { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::REGISTER_); $$ = $1; }
    | case_expr
    | cast_call
    | NEXT VALUE FOR name2 { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); NZ_CAT($$, ::ZK7NS::nz_act::SEQUENCE_REF); }
    ;

special_register
    : CURRENT_CATALOG
    | CURRENT_DATE
    | CURRENT_SCHEMA
    | CURRENT_TIME
    | CURRENT_TIMESTAMP
    | USER
    | CURRENT_USER
    | SESSION_USER
    | CURRENT_PATH
    | CURRENT_DB
    | CURRENT_USERID
    ;

/* CASE [operand] WHEN ... [ELSE ...] END: the when-clauses become direct
   children of RPN_Case. */
case_expr
    : CASE case_operand case_when_list case_else END
      { YYGUARD; BUILD($$, RPN_Case, $1, $2, $3, $4, $5); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::CASE_); }
    ;
case_operand
    : { }
    | expr
    ;
case_when_list
    : case_when { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | case_when_list case_when { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
case_when
    : WHEN condition THEN expr { YYGUARD; BUILD($$, RPN_CaseWhen, $1, $2, $3, $4); }
    ;
case_else
    : { }
    | ELSE expr { YYGUARD; BUILD($$, RPN_CaseElse, $1, $2); }
    ;

/* CAST ( arith AS type ). */
cast_call
    : CAST '(' arith_expr AS data_type_cast ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($3, RPN_Param, $3, $4, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::FUNCTION_CALL); }
    ;
