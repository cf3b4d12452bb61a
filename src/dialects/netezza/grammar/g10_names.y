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
