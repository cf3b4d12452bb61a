/* BREAK */
break_start
    : /*#138*/ { START_CMD("BREAK"); }
    ;
break_body
    : /*#139*/ break_start opt_sql_plus_break_event_list { YYGUARD; $$ = $2; }
    ;
opt_sql_plus_break_event_list
    : /*#140*/
    | /*#141*/ sql_plus_break_event_list
    ;
sql_plus_break_event_list
    : /*#142*/ sql_plus_break_event { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#143*/ sql_plus_break_event_list sql_plus_break_event { YYGUARD; APPEND($1, $2); }
    ;
break_on_word
    : /*#144*/ ON
    | /*#145*/ BY { YYGUARD; UNDOCUMENTED($1, "", "BY"); }
    | /*#146*/ ACROSS { YYGUARD; UNDOCUMENTED($1, "", "ACROSS"); }
    ;
sql_plus_break_event
    : /*#147*/ sql_plus_kw_report_element opt_break_action_list { YYGUARD; BUILD($$, RPN_SqlPlusBreakEvent, $1, $2); }
    ;
sql_plus_kw_report_element
    : /*#148*/ break_on_word row_or_report { YYGUARD; WRAP($2, RPN_SqlPlusKwReportElement); BUILD($$, TMP_LIST, $1, $2); }
    | /*#149*/ row_or_report { YYGUARD; BUILD($$, RPN_SqlPlusKwReportElement, $1); }
    | /*#150*/ break_on_word sql_plus_expression_text { YYGUARD; WRAP($2, RPN_SqlPlusKwReportElement); BUILD($$, TMP_LIST, $1, $2); }
    ;
row_or_report
    : /*#151*/ ROW
    | /*#152*/ REPORT
    ;
opt_break_action_list
    : /*#153*/
    | /*#154*/ break_action_list
    ;
break_action_list
    : /*#155*/ break_action { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#156*/ break_action_list break_action { YYGUARD; APPEND($1, $2); }
    ;
break_action
    : /*#157*/ SKIP opt_duplicates { YYGUARD; WRAP($1, RPN_SqlPlusTokenTextOption); BUILD($$, TMP_LIST, $1, $2); }
    | /*#158*/ SKIP IntegerLiteral opt_duplicates
      { YYGUARD; BUILD($1, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | /*#159*/ SKIP PAGE opt_duplicates
      { YYGUARD; BUILD($1, RPN_SqlPlusTokenTextOptionValue, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;
opt_duplicates
    : /*#160*/
    | /*#161*/ DUPLICATES { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#162*/ NODUPLICATES { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;

/* Rule numbers 163..166: kept free, never reduced. */
sqlplus_free_rules_0163
    : /*#163*/ Mu
    | /*#164*/ Mu
    | /*#165*/ Mu
    | /*#166*/ Mu
    ;
