/* Throw-away scaffold of the names that other grammar branches define
   (expressions, data types, queries, names): the smallest rules, deleted
   when those branches are merged. */

expr
    : arith_expr
    | arith_expr Equal arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | arith_expr LessThan arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | arith_expr GreaterThan arith_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

condition
    : expr
    ;

arith_expr
    : scaffold_primary
    | arith_expr '+' scaffold_primary { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

scaffold_primary
    : IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); $$ = $1; }
    | StringLiteral { YYGUARD; WRAP($1, RPN_Expr); $$ = $1; }
    | name3 { YYGUARD; WRAP($1, RPN_Expr); $$ = $1; }
    | '(' expr ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

expr_list
    : expr { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | expr_list ',' expr { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

name3
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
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

routine_signature
    : name1 param_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

select_statement
    : query_expr { YYGUARD; WRAP($1, RPN_Select); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

query_expr
    : SELECT select_list { YYGUARD; BUILD($2, RPN_SelectListClause, $2); BUILD($$, RPN_SelectClause, $1, $2);
                           WRAP($$, RPN_Expr); EXPR_CAT($$, 232); }
    | SELECT select_list from_clause
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2); BUILD($1, RPN_SelectClause, $1, $2);
        BUILD($$, RPN_Expr, $1, $3); EXPR_CAT($$, 232); }
    ;

select_list
    : select_items { YYGUARD; WRAP($1, RPN_SelectList); $$ = $1; }
    ;

select_items
    : select_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | select_items ',' select_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

select_item
    : expr { YYGUARD; WRAP($1, RPN_SelectItem); $$ = $1; }
    ;

from_clause
    : FROM table_name { YYGUARD; WRAP($2, RPN_Expr); WRAP($2, RPN_TableRef); WRAP($2, RPN_TableRefList);
                        BUILD($$, RPN_From, $1, $2); }
    ;

where_clause
    : WHERE condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;

opt_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
