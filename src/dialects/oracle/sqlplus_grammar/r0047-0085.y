    | /*#47*/ line_number_command { YYGUARD; BUILD($$, RPN_SqlPlusList, $1); }
    | /*#48*/ tail_text_mark free_text_command_word free_text_command_tail { YYGUARD; BUILD($$, TMP_LIST, $2, $3); }
    | /*#49*/ tail_text_mark AP append_text { YYGUARD; BUILD($$, TMP_LIST, $2, $3); }
    | /*#50*/ tail_text_mark APPEND append_text { YYGUARD; BUILD($$, TMP_LIST, $2, $3); }
    | /*#51*/ ';' { YYGUARD; BUILD($$, RPN_SqlPlusList, $1); }
    ;
/* Commands whose rest of line is free text. */
free_text_command_word
    : /*#52*/ C_
    | /*#53*/ CHANGE
    | /*#54*/ CONNECT
    | /*#55*/ COPY
    | /*#56*/ DEL
    | /*#57*/ DESCRIBE
    | /*#58*/ DOCUMENT { YYGUARD; DEPRECATED($1, "10.0.0", "", "DOC[UMENT]"); }
    | /*#59*/ EDIT
    | /*#60*/ EXECUTE
    | /*#61*/ HELP
    | /*#62*/ '?'
    | /*#63*/ HOST
    | /*#64*/ HOST_CMD
    | /*#65*/ INPUT
    | /*#66*/ L_ { YYGUARD; RENAME($1, RPT_LIST); }
    | /*#67*/ LI { YYGUARD; RENAME($1, RPT_LIST); }
    | /*#68*/ LIS { YYGUARD; RENAME($1, RPT_LIST); }
    | /*#69*/ LIST
    | /*#70*/ PAUSE
    | /*#71*/ PROMPT
    | /*#72*/ RECOVER
    | /*#73*/ REMARK
    | /*#74*/ R_ { YYGUARD; RENAME($1, RPT_RUN); }
    | /*#75*/ RUN
    | /*#76*/ RUNFORM
    | /*#77*/ SAVE
    | /*#78*/ SHUTDOWN
    | /*#79*/ SQLPLUS_
    | /*#80*/ STARTUP
    | /*#81*/ XQUERY
    ;
free_text_command_start
    : /*#82*/ { START_CMD("SQL*Plus"); }
    ;
free_text_command_tail
    : /*#83*/ free_text_command_start opt_command_tail { YYGUARD; if (!IS_EMPTY($2)) BUILD($$, RPN_SqlPlusName, $2); }
    ;
append_start
    : /*#84*/ { START_CMD("APPEND"); }
    ;
append_text
    : /*#85*/ append_start opt_command_tail { YYGUARD; if (!IS_EMPTY($2)) BUILD($$, RPN_SqlPlusTrimmedName, $2); }
    ;
