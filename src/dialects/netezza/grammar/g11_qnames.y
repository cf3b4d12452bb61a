/* Names shared by the whole grammar, beside those of g10_names.y: object
   names of up to three parts, column references, alias names, the columns
   of a join's USING list, routine signatures, the indexed assignment
   target. Every part is an identifier; the dots stay leaves of the
   RPN_QName. */

name3
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

/* A column reference of an expression: one to three parts. */
column_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

/* An alias: one identifier, or the code-completion stop word. */
alias_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | ZK7_STOP_PARSING_HERE { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* The parenthesised column list of a join's USING: columns of one to three
   parts, the same shape as column_list. */
using_column_list
    : '(' using_columns ')' { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

using_columns
    : using_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | using_columns ',' using_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

using_column
    : name3 { YYGUARD; WRAP($1, RPN_Column); $$ = $1; }
    ;

/* An element of an array variable as assignment target: the name's RPN_QName
   takes the parenthesised index. */
indexed_target
    : name3 '(' expr ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); APPEND($1, $2, $3, $4); $$ = $1; }
    ;

/* A routine and its parameter types (DROP FUNCTION, AGGREGATE, PROCEDURE). */
routine_signature
    : name1 param_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
