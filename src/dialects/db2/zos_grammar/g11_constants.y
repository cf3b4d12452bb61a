/* Constants with optional signs and the DECFLOAT special values; the
   integers of lengths, counts and options; length, precision and scale
   suffixes; the data-type list of a routine signature and the RETURNS type. */

constant
    : IntegerLiteral { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::NUM_LITERAL); $$ = $1; }
    | DecimalLiteral { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::NUM_LITERAL); $$ = $1; }
    | FloatLiteral { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::NUM_LITERAL); $$ = $1; }
    | StringLiteral { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::STRING_LITERAL); $$ = $1; }
    | HexLiteral { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::HEX_LITERAL); $$ = $1; }
    | decfloat_special
    ;

decfloat_special
    : decfloat_special_word
      { YYGUARD; SUPPORTED($1, "9.1.0", "DECFLOAT constant"); ZOS_WRAP_E($1, ::ZK7NS::zos_act::NUM_LITERAL); $$ = $1; }
    ;

decfloat_special_word
    : INF
    | INFINITY_
    | NAN_
    | SNAN
    ;

/* Column defaults: constants and DECFLOAT special values with a sign. */
signed_constant
    : constant
    | '+' constant { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::UNARY_PLUS, $1, $2); }
    | '-' constant { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::UNARY_MINUS, $1, $2); }
    ;

/* An integer of a length, a count or an option: (sign, integer). */
integer_value
    : IntegerLiteral
    | '+' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A number of the options that take decimals too (SELECTIVITY, CARDINALITY MULTIPLIER). */
decimal_value
    : integer_value
    | DecimalLiteral
    | '+' DecimalLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '-' DecimalLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* (n) and (p, s) after a data type. */
length_suffix
    : '(' integer_value ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

precision_suffix
    : length_suffix
    | '(' integer_value ',' integer_value ')'
      { YYGUARD; WRAP($2, RPN_Size); WRAP($4, RPN_Scale); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* The parameter types after a routine name. */
parameter_type_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' parameter_types ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

parameter_types
    : parameter_type { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | parameter_types ',' parameter_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

parameter_type
    : data_type { YYGUARD; WRAP($1, RPN_ParamDeclItem); $$ = $1; }
    | TABLE LIKE qualified_name AS LOCATOR { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4, $5); }
    ;

/* The RETURNS type of a function (and the type after CAST FROM): a type
   with its encoding clause forms one group. */
returns_data_type
    : data_type
    | data_type CCSID encoding_scheme { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

encoding_scheme
    : ASCII
    | UNICODE
    | EBCDIC
    ;
