/* ACCEPT */
accept_start
    : /*#86*/ { START_CMD("ACCEPT"); }
    ;
accept_body
    : /*#87*/ accept_start accept_variable opt_accept_option_list
      { YYGUARD; WRAP($2, RPN_SqlPlusCommandName); BUILD($$, TMP_LIST, $2, $3); }
    ;
accept_variable
    : /*#88*/ identifier
    | /*#89*/ IntegerLiteral
    ;
opt_accept_option_list
    : /*#90*/
    | /*#91*/ accept_option_list
    ;
accept_option_list
    : /*#92*/ accept_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#93*/ accept_option_list accept_option { YYGUARD; APPEND($1, $2); }
    ;
accept_option
    : /*#94*/ accept_type_word { YYGUARD; BUILD($$, RPN_SqlPlusVartype, $1); }
    | /*#95*/ format_clause
    | /*#96*/ accept_default_clause { YYGUARD; BUILD($$, RPN_SqlPlusDefaultString, $1); }
    | /*#97*/ accept_prompt_clause { YYGUARD; BUILD($$, RPN_SqlPlusPrompt, $1); }
    | /*#98*/ HIDE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
accept_type_word
    : /*#99*/ NUMBER
    | /*#100*/ NUMBE
    | /*#101*/ NUM
    | /*#102*/ CHAR
    | /*#103*/ DATE
    | /*#104*/ BINARY_FLOAT { YYGUARD; SUPPORTED($1, "11.0.0", "BINARY_FLOAT"); }
    | /*#105*/ BINARY_DOUBLE { YYGUARD; SUPPORTED($1, "11.0.0", "BINARY_DOUBLE"); }
    ;
accept_default_clause
    : /*#106*/ DEF StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#107*/ DEF IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#108*/ DEF DecimalLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#109*/ DEF identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#110*/ DEFAULT StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#111*/ DEFAULT IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#112*/ DEFAULT DecimalLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#113*/ DEFAULT identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
accept_prompt_clause
    : /*#114*/ PROMPT text_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#115*/ NOPROMPT
    ;
