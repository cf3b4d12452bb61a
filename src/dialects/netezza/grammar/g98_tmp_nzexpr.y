/* Throw-away scaffold until the query grammar lands: the smallest query,
   column names and three-part names. */
statement
    : tmp_query_statement
    ;
tmp_query_statement
    : query_expr { YYGUARD; WRAP($1, RPN_Select); WRAP($1, RPN_Stmt); $$ = $1; }
    ;
query_expr
    : SELECT tmp_select_list tmp_from tmp_where
      { YYGUARD; WRAP($2, RPN_SelectList); BUILD($1, RPN_SelectClause, $1, $2); BUILD($$, RPN_Expr, $1, $3, $4); }
    ;
tmp_select_list
    : tmp_select_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tmp_select_list ',' tmp_select_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
tmp_select_item
    : expr { YYGUARD; WRAP($1, RPN_SelectItem); $$ = $1; }
    ;
tmp_from
    : { }
    | FROM table_name { YYGUARD; BUILD($$, RPN_From, $1, $2); }
    ;
tmp_where
    : { }
    | WHERE condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;
column_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;
name3
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;
