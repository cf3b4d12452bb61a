/* ATTRIBUTE and PLOMBA */
attribute_start
    : /*#125*/ { START_CMD("ATTRIBUTE"); }
    ;
plomba_start
    : /*#126*/ { START_CMD("ATTRIBUTE"); }
    ;
attribute_body
    : /*#127*/ attribute_start name opt_attribute_option_list
      { YYGUARD; WRAP($2, RPN_SqlPlusCommandName); BUILD($$, TMP_LIST, $2, $3); }
    ;
plomba_body
    : /*#128*/ plomba_start name opt_attribute_option_list
      { YYGUARD; WRAP($2, RPN_SqlPlusCommandName); BUILD($$, TMP_LIST, $2, $3); }
    ;
opt_attribute_option_list
    : /*#129*/
    | /*#130*/ attribute_option_list
    ;
attribute_option_list
    : /*#131*/ attribute_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#132*/ attribute_option_list attribute_option { YYGUARD; APPEND($1, $2); }
    ;
attribute_option
    : /*#133*/ alias_clause
    | /*#134*/ CLEAR { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#135*/ format_clause
    | /*#136*/ LIKE name { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#137*/ on_off { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
