/* Throw-away stand-in for the expression rules until they land: the
   smallest expressions the query rules need. */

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
