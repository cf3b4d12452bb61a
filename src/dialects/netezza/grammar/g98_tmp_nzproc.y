/* Throw-away scaffold of the names that other grammar branches define
   (arithmetic expressions, data types, routine signatures, OR REPLACE):
   the smallest rules, deleted when those branches are merged. */

arith_expr
    : expr
    ;

scaffold_type
    : INTEGER { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | VARCHAR '(' IntegerLiteral ')' { YYGUARD; WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RECORD { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

data_type_parameter : scaffold_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;
data_type_return : scaffold_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;
data_type_variable : scaffold_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;
data_type_element : scaffold_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; } ;

opt_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

tmp_primary
    : StringLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 209); $$ = $1; }
    ;

condition
    : expr GreaterThan expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;
