/* Throw-away stand-in for the rules of the DDL grammars until they land:
   the smallest forms the query rules need. */

external_using
    : USING '(' DELIM string_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

column_definitions
    : identifier INT { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;
