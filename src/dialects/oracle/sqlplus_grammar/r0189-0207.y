/* CLEAR */
clear_start
    : /*#189*/ { START_CMD("CLEAR"); }
    ;
clear_body
    : /*#190*/ clear_start opt_clear_target_list { YYGUARD; $$ = $2; }
    ;
opt_clear_target_list
    : /*#191*/
    | /*#192*/ clear_target_list
    ;
clear_target_list
    : /*#193*/ clear_target { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#194*/ clear_target_list clear_target { YYGUARD; APPEND($1, $2); }
    ;
clear_target
    : /*#195*/ clear_target_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
clear_target_word
    : /*#196*/ BREAK { YYGUARD; RENAME($1, RPT_BREAKS); }
    | /*#197*/ BREAKS
    | /*#198*/ BUFFER
    | /*#199*/ COL { YYGUARD; RENAME($1, RPT_COLUMNS); }
    | /*#200*/ COLUMN { YYGUARD; RENAME($1, RPT_COLUMNS); }
    | /*#201*/ COLUMNS
    | /*#202*/ COMP { YYGUARD; RENAME($1, RPT_COMPUTES); }
    | /*#203*/ COMPUTE { YYGUARD; RENAME($1, RPT_COMPUTES); }
    | /*#204*/ COMPUTES
    | /*#205*/ SCREEN
    | /*#206*/ SQL_
    | /*#207*/ TIMING
    ;
