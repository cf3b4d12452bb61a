/* COMPUTE */
compute_start
    : /*#247*/ { START_CMD("COMPUTE"); }
    ;
compute_body
    : /*#248*/ compute_start compute_spec { YYGUARD; $$ = $2; }
    ;
compute_spec
    : /*#249*/
    | /*#250*/ sql_plus_function_list OF sql_plus_compute_of_list ON sql_plus_compute_on_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
sql_plus_function_list
    : /*#251*/ sql_plus_function { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#252*/ sql_plus_function_list sql_plus_function { YYGUARD; APPEND($1, $2); }
    ;
sql_plus_function
    : /*#253*/ compute_function_word { YYGUARD; BUILD($$, RPN_SqlPlusFunction, $1); }
    | /*#254*/ compute_function_word compute_label_clause { YYGUARD; BUILD($$, RPN_SqlPlusFunctionWithLabel, $1, $2); }
    ;
compute_label_clause
    : /*#255*/ LABEL text_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
compute_function_word
    : /*#256*/ AVG
    | /*#257*/ COUNT
    | /*#258*/ MINIMUM
    | /*#259*/ MAXIMUM
    | /*#260*/ NUM { YYGUARD; RENAME($1, RPT_NUMBER); }
    | /*#261*/ NUMBE { YYGUARD; RENAME($1, RPT_NUMBER); }
    | /*#262*/ NUMBER
    | /*#263*/ SUM
    | /*#264*/ STD
    | /*#265*/ VARIA { YYGUARD; RENAME($1, RPT_VARIANCE); }
    | /*#266*/ VARIANCE
    ;
sql_plus_compute_of_list
    : /*#267*/ sql_plus_compute_of { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#268*/ sql_plus_compute_of_list sql_plus_compute_of { YYGUARD; APPEND($1, $2); }
    ;
sql_plus_compute_of
    : /*#269*/ StringLiteral { YYGUARD; BUILD($$, RPN_SqlPlusComputeOf, $1); }
    | /*#270*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlusComputeOf, $1); }
    | /*#271*/ IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusComputeOf, $1); }
    ;
sql_plus_compute_on_list
    : /*#272*/ sql_plus_compute_on { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#273*/ sql_plus_compute_on_list sql_plus_compute_on { YYGUARD; APPEND($1, $2); }
    ;
sql_plus_compute_on
    : /*#274*/ StringLiteral { YYGUARD; BUILD($$, RPN_SqlPlusComputeOn, $1); }
    | /*#275*/ REPORT { YYGUARD; BUILD($$, RPN_SqlPlusComputeOn, $1); }
    | /*#276*/ ROW { YYGUARD; BUILD($$, RPN_SqlPlusComputeOn, $1); }
    | /*#277*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlusComputeOn, $1); }
    ;
opt_command_tail
    : /*#278*/
    | /*#279*/ command_tail
    ;
command_tail
    : /*#280*/ CommandTail
    ;
