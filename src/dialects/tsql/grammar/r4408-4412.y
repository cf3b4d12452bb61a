/* Rules 4408..4412, the last of the grammar: a string literal as an
   expression, and the name with the grammar's only error alternative (a
   token that cannot go on where a name may stand is taken as the name). */

string_literal_expr
    : /*#4408*/ StringLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::STRING_LITERAL); $$ = $1; }
    ;

identifier
    : /*#4409*/ Identifier
    | /*#4410*/ CrossIdentifier
    | /*#4411*/ CrossCrossIdentifier
    | /*#4412*/ error [ TSQL_ID_RECOVERY($1); YYGUARD; RENAME($$, RPT_Identifier_); ]
    ;
