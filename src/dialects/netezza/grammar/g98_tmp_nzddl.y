/* Throw-away stand-ins for the names the expression, data-type and
   procedure grammars define; removed when those grammars are merged. */

expr
    : tmp_primary
    | expr '+' tmp_primary { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

arith_expr
    : tmp_primary
    | arith_expr '+' tmp_primary { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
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
    | StringLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 209); $$ = $1; }
    | '(' expr ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    | '(' query_expr ')' [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); ]
    ;

tmp_type
    : INT { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | INTEGER { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | VARCHAR '(' IntegerLiteral ')' { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
data_type : tmp_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;
data_type_return : tmp_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;
data_type_sequence : INT { YYGUARD; WRAP($1, RPN_QName); $$ = $1; } | BIGINT { YYGUARD; WRAP($1, RPN_QName); $$ = $1; } ;
data_type_modify : VARCHAR '(' IntegerLiteral ')' { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); } ;

param_type_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' tmp_type ')' { YYGUARD; WRAP($2, RPN_DataType); WRAP($2, RPN_ParamDeclItem); WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
procedure_body : BEGIN END ';' { YYGUARD; BUILD($$, RPN_Block, $1, $2); WRAP($$, RPN_Stmt); APPEND($$, $3); WRAP($$, RPN_StmtList); } ;
returns_clause : RETURNS data_type_return { YYGUARD; BUILD($$, RPN_Returns, $1, $2); } ;
execute_as_clause
    : EXECUTE AS CALLER { YYGUARD; BUILD($$, RPN_Authid, $1, $2, $3); }
    | EXECUTE AS OWNER { YYGUARD; BUILD($$, RPN_Authid, $1, $2, $3); }
    ;
procedure_as_clause
    : AS BEGIN_PROC procedure_body END_PROC { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | AS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
