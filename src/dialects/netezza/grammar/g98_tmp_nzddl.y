/* Throw-away stand-ins for the names the expression, query and procedure
   grammars define; removed when those grammars are merged. */

expr : scaf_primary ;
arith_expr : scaf_primary ;
condition : scaf_primary Equal scaf_primary { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); } ;
scaf_primary
    : IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); $$ = $1; }
    | StringLiteral { YYGUARD; WRAP($1, RPN_Expr); $$ = $1; }
    | identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Expr); $$ = $1; }
    ;
scaf_type
    : INT { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | INTEGER { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | VARCHAR '(' IntegerLiteral ')' { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
data_type : scaf_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;
data_type_return : scaf_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;
data_type_sequence : INT { YYGUARD; WRAP($1, RPN_QName); $$ = $1; } | BIGINT { YYGUARD; WRAP($1, RPN_QName); $$ = $1; } ;
data_type_modify : VARCHAR '(' IntegerLiteral ')' { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); } ;
query_expr : SELECT scaf_primary { YYGUARD; BUILD($$, RPN_Select, $1, $2); } ;
materialized_view_query : SELECT scaf_primary FROM table_name { YYGUARD; BUILD($$, RPN_Select, $1, $2, $3, $4); } ;
name3 : table_name ;
column_name : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; } ;
param_type_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' scaf_type ')' { YYGUARD; WRAP($2, RPN_DataType); WRAP($2, RPN_ParamDeclItem); WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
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
