/* Throw-away stand-ins for the names the procedure grammar defines (the
   parameter type list, RETURNS, EXECUTE AS, AS and the procedure body);
   removed when that grammar is merged. */

param_type_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' data_type_param ')' { YYGUARD; WRAP($2, RPN_ParamDeclItem); WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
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
