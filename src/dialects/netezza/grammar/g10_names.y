/* Names: identifiers, table names of up to three parts (the third part
   warns), parenthesised column lists. */

identifier
    : Identifier
    ;

table_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5);
        MESSAGE($4, SEV_WARNING, "Probably an extra dot in the name"); }
    ;

column_list
    : '(' column_names ')' { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

column_names
    : list_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_names ',' list_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

list_column
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Column); $$ = $1; }
    ;

name1
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

name2
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

table_names
    : table_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_names ',' table_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A string value of a statement option. */
string_value
    : StringLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 209); $$ = $1; }
    ;

/* A signed integer of a size or an option: the group (sign, integer). */
signed_integer
    : IntegerLiteral
    | '+' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
