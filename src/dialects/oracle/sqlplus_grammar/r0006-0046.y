/* The command by its first word. */
sql_plus_command
    : /*#6*/ ACCEPT accept_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#7*/ PLOMBA plomba_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#8*/ ARCHIVE LOG archive_log_start archive_log_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $4); }
    ;
archive_log_start
    : /*#9*/ { START_CMD("ARCHIVE LOG"); }
    ;
sql_plus_command
    : /*#10*/ ATTRIBUTE attribute_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#11*/ ATTRIBUTE
    | /*#12*/ BREAK break_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#13*/ BTITLE btitle_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#14*/ C_COMMENT comment_start { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#15*/ CLEAR clear_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#16*/ COL column_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#17*/ COLUMN column_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#18*/ COMP compute_body { YYGUARD; RENAME($1, RPT_COMPUTE); BUILD($$, TMP_LIST, $1, $2); }
    | /*#19*/ COMPUTE compute_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#20*/ DEF define_body { YYGUARD; RENAME($1, RPT_DEFINE); BUILD($$, TMP_LIST, $1, $2); }
    | /*#21*/ DEFINE define_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#22*/ DISCONNECT disconnect_start
    | /*#23*/ EXIT exit_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#24*/ QUIT exit_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#25*/ GET get_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#26*/ MONITOR monitor_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#27*/ NEWPAGE newpage_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#28*/ PASSWORD password_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#29*/ PRINT print_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#30*/ REPFOOTER repfooter_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#31*/ REPHEADER repheader_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#32*/ SET set_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#33*/ SHOW show_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#34*/ SPO spool_body { YYGUARD; RENAME($1, RPT_SPOOL); BUILD($$, TMP_LIST, $1, $2); }
    | /*#35*/ SPOO spool_body { YYGUARD; RENAME($1, RPT_SPOOL); BUILD($$, TMP_LIST, $1, $2); }
    | /*#36*/ SPOOL spool_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#37*/ START start_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#38*/ STORE store_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#39*/ TIMING timing_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#40*/ TTITLE ttitle_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#41*/ UNDEFINE undefine_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#42*/ VARIA variable_body { YYGUARD; RENAME($1, RPT_VARIABLE); BUILD($$, TMP_LIST, $1, $2); }
    | /*#43*/ VARIABLE variable_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#44*/ '@' at_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#45*/ AtAtSign atat_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#46*/ WHENEVER whenever_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
