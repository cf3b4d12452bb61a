/* Throw-away stand-in for the rules of the expression, procedure and DDL
   grammars until they land: the smallest forms the query rules need. */

expr
    : tmp_primary
    | expr '+' tmp_primary { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

condition
    : expr
    | expr Equal expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

expr_list
    : expr { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 225); $$ = $1; }
    | expr_list ',' expr { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

tmp_primary
    : column_name { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 206); $$ = $1; }
    | IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 212); $$ = $1; }
    | '(' expr ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    | '(' query_expr ')' [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); ]
    ;

external_using
    : USING '(' DELIM string_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

column_definitions
    : identifier INT { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;
