/* DEFINE */
define_start
    : /*#281*/ { START_CMD("DEFINE"); }
    ;
define_body
    : /*#282*/ define_start opt_define_spec { YYGUARD; if (!IS_EMPTY($2)) $$ = $2; }
    ;
opt_define_spec
    : /*#283*/
    | /*#284*/ define_spec
    ;
define_spec
    : /*#285*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#286*/ IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#287*/ identifier '=' StringLiteral tail_text_mark opt_command_tail
      { YYGUARD; WRAP($1, RPN_SqlPlusName); BUILD($2, RPN_SqlPlusInit, $2, $3); BUILD($$, TMP_LIST, $1, $2, $5); }
    | /*#288*/ identifier '=' identifier tail_text_mark opt_command_tail
      { YYGUARD; WRAP($1, RPN_SqlPlusName); BUILD($2, RPN_SqlPlusInit, $2, $3); BUILD($$, TMP_LIST, $1, $2, $5); }
    | /*#289*/ identifier '=' IntegerLiteral tail_text_mark opt_command_tail
      { YYGUARD; WRAP($1, RPN_SqlPlusName); BUILD($2, RPN_SqlPlusInit, $2, $3); BUILD($$, TMP_LIST, $1, $2, $5); }
    | /*#290*/ IntegerLiteral '=' StringLiteral tail_text_mark opt_command_tail
      { YYGUARD; WRAP($1, RPN_SqlPlusName); BUILD($2, RPN_SqlPlusInit, $2, $3); BUILD($$, TMP_LIST, $1, $2, $5); }
    | /*#291*/ IntegerLiteral '=' identifier tail_text_mark opt_command_tail
      { YYGUARD; WRAP($1, RPN_SqlPlusName); BUILD($2, RPN_SqlPlusInit, $2, $3); BUILD($$, TMP_LIST, $1, $2, $5); }
    | /*#292*/ IntegerLiteral '=' IntegerLiteral tail_text_mark opt_command_tail
      { YYGUARD; WRAP($1, RPN_SqlPlusName); BUILD($2, RPN_SqlPlusInit, $2, $3); BUILD($$, TMP_LIST, $1, $2, $5); }
    ;
/* DISCONNECT, EXIT and QUIT, GET */
disconnect_start
    : /*#293*/ { START_CMD("DISCONNECT"); }
    ;
exit_start
    : /*#294*/ { START_CMD("EXIT"); }
    ;
exit_body
    : /*#295*/ exit_start exit_code opt_commit_or_rollback
      { YYGUARD; if (!IS_EMPTY($2)) BUILD($$, TMP_LIST, $2, $3); else if (!IS_EMPTY($3)) $$ = $3; }
    ;
get_start
    : /*#296*/ { START_CMD("GET"); }
    ;
get_body
    : /*#297*/ get_start file_name get_list_option { YYGUARD; BUILD($$, TMP_LIST, $2, $3); }
    ;
get_list_option
    : /*#298*/
    | /*#299*/ LIS { YYGUARD; RENAME($1, RPT_LIST); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#300*/ LIST { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#301*/ NOLIST { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
/* Line number, MONITOR, NEWPAGE, PASSWORD */
line_number_start
    : /*#302*/ { START_CMD("LIST"); }
    ;
line_number_command
    : /*#303*/ line_number_start IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusName, $2); }
    ;
monitor_start
    : /*#304*/ { START_CMD("MONITOR"); }
    ;
monitor_body
    : /*#305*/ monitor_start identifier { YYGUARD; BUILD($$, RPN_SqlPlusName, $2); DEPRECATED($$, "10.0.0", "", "MONITOR"); }
    ;
newpage_start
    : /*#306*/ { START_CMD("NEWPAGE"); }
    ;
newpage_body
    : /*#307*/ newpage_start opt_newpage_lines
      { YYGUARD; if (!IS_EMPTY($2)) { BUILD($$, RPN_SqlPlusName, $2); DEPRECATED($$, "10.0.0", "", "NEWPAGE"); } }
    ;
opt_newpage_lines
    : /*#308*/
    | /*#309*/ IntegerLiteral
    | /*#310*/ NONE
    ;
password_start
    : /*#311*/ { START_CMD("PASSWORD"); }
    ;
password_body
    : /*#312*/ password_start opt_password_user { YYGUARD; if (!IS_EMPTY($2)) BUILD($$, RPN_SqlPlusName, $2); }
    ;
opt_password_user
    : /*#313*/
    | /*#314*/ identifier
    | /*#315*/ StringLiteral
    ;
/* PRINT */
print_start
    : /*#316*/ { START_CMD("PRINT"); }
    ;
print_body
    : /*#317*/ print_start opt_print_variable_list { YYGUARD; if (!IS_EMPTY($2)) $$ = $2; }
    ;
opt_print_variable_list
    : /*#318*/
    | /*#319*/ print_variable_list
    ;
print_variable_list
    : /*#320*/ print_variable { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#321*/ print_variable_list print_variable { YYGUARD; APPEND($1, $2); }
    ;
print_variable
    : /*#322*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#323*/ ':' identifier { YYGUARD; BUILD($$, RPN_SqlPlusBindVarName, $1, $2); }
    ;
/* REPFOOTER and REPHEADER */
repfooter_start
    : /*#324*/ { START_CMD("REPFOOTER"); }
    ;
repheader_start
    : /*#325*/ { START_CMD("REPHEADER"); }
    ;
repfooter_body
    : /*#326*/ repfooter_start opt_page opt_sql_plus_printspec_text_list opt_on_off
      { YYGUARD; if (!IS_EMPTY($2) || !IS_EMPTY($3) || !IS_EMPTY($4)) BUILD($$, TMP_LIST, $2, $3, $4); }
    ;
repheader_body
    : /*#327*/ repheader_start opt_page opt_sql_plus_printspec_text_list opt_on_off
      { YYGUARD; if (!IS_EMPTY($2) || !IS_EMPTY($3) || !IS_EMPTY($4)) BUILD($$, TMP_LIST, $2, $3, $4); }
    ;
opt_page
    : /*#328*/
    | /*#329*/ PAGE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
