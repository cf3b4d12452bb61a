/* Names: identifiers with their error recovery (a keyword or another
   token standing where a name belongs becomes an identifier), the shared
   name shapes, table names of up to three parts (the third part warns),
   parenthesised column lists. */

identifier
    : Identifier
    | error [ NZ_ID_RECOVERY($$, $1); ]
    ;

/* The code-completion stop word where an alias, a column or a plain
   function name may stand: taken as an identifier without a message. */
stop_word
    : ZK7_STOP_PARSING_HERE { YYGUARD; RENAME($1, RPT_Identifier_); $$ = $1; }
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

/* A one-part name as an expression (SHOW SECURITY LEVEL, COPY). */
name_expression
    : name1 { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::QNAME); $$ = $1; }
    ;

name_list
    : name1 { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | name_list ',' name1 { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

name2_list
    : name2 { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | name2_list ',' name2 { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A signed integer as an expression (option values, OFFSET). */
signed_integer_expr
    : IntegerLiteral { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::NUM_LITERAL | ::ZK7NS::nz_act::NONBOOLEAN); $$ = $1; }
    | '+' IntegerLiteral
      { YYGUARD; NZ_WRAP_EXPR($2, ::ZK7NS::nz_act::NUM_LITERAL); BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::UNARY_PLUS); }
    | '-' IntegerLiteral
      { YYGUARD; NZ_WRAP_EXPR($2, ::ZK7NS::nz_act::NUM_LITERAL); BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::UNARY_MINUS); }
    ;
