/* BTITLE and the print specifications of the titles */
btitle_start
    : /*#167*/ { START_CMD("BTITLE"); }
    ;
btitle_body
    : /*#168*/ btitle_start btitle_spec { YYGUARD; if (!IS_EMPTY($2)) $$ = $2; }
    ;
btitle_spec
    : /*#169*/ opt_sql_plus_printspec_text_list opt_on_off
      { YYGUARD; if (!IS_EMPTY($1)) BUILD($$, TMP_LIST, $1, $2); else if (!IS_EMPTY($2)) $$ = $2; }
    ;
opt_sql_plus_printspec_text_list
    : /*#170*/
    | /*#171*/ sql_plus_printspec_text_list
    ;
sql_plus_printspec_text_list
    : /*#172*/ sql_plus_printspec_text { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#173*/ sql_plus_printspec_text_list sql_plus_printspec_text { YYGUARD; APPEND($1, $2); }
    ;
sql_plus_printspec_text
    : /*#174*/ printspec_clause
    | /*#175*/ text_value { YYGUARD; BUILD($$, RPN_SqlPlusPrintspecText, $1); }
    ;
printspec_push
    : /*#176*/ { YYGUARD; PUSH_LANG(0x80177, "printspec"); }
    ;
printspec_clause
    : /*#177*/ printspec_push sql_plus_print_spec_option { YYGUARD; POP_LANG("printspec"); $$ = $2; }
    ;
sql_plus_print_spec_option
    : /*#178*/ COL IntegerLiteral { YYGUARD; RENAME($1, RPT_COL); BUILD($$, RPN_SqlPlusPrintSpecOptionName, $1, $2); }
    | /*#179*/ SKIP [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOption, $1); ]
    | /*#180*/ SKIP IntegerLiteral [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOptionName, $1, $2); ]
    | /*#181*/ TAB IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOptionName, $1, $2); }
    | /*#182*/ LE { YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOption, $1); }
    | /*#183*/ LEFT { YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOption, $1); }
    | /*#184*/ CENTER { YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOption, $1); }
    | /*#185*/ RIGHT { YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOption, $1); }
    | /*#186*/ BOLD { YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOption, $1); }
    | /*#187*/ R_ { YYGUARD; RENAME($1, RPT_RIGHT); BUILD($$, RPN_SqlPlusPrintSpecOption, $1); }
    | /*#188*/ printspec_format_clause
    ;
