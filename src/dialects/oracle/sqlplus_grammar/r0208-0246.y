/* COLUMN */
column_start
    : /*#208*/ { START_CMD("COLUMN"); YYGUARD; PUSH_LANG(0x80177, "column cmd"); }
    ;
column_body
    : /*#209*/ column_start column_spec { YYGUARD; POP_LANG("column cmd"); if (!IS_EMPTY($2)) BUILD($$, TMP_LIST, $2); }
    ;
column_spec
    : /*#210*/ name_text_mark EOFT opt_column_option_list
      { YYGUARD; WRAP($2, RPN_SqlPlusTrimmedName); BUILD($$, TMP_LIST, $2, $3); }
    | /*#211*/ name_text_mark
    ;
opt_column_option_list
    : /*#212*/
    | /*#213*/ column_option_list
    ;
column_option_list
    : /*#214*/ column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#215*/ column_option_list column_option { YYGUARD; APPEND($1, $2); }
    ;
column_option
    : /*#216*/ alias_clause
    | /*#217*/ format_clause
    | /*#218*/ CLEAR { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#219*/ FOLD_AFTER { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#220*/ FOLD_BEFORE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#221*/ NEWLINE_ { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#222*/ NOPRINT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#223*/ PRINT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#224*/ on_off { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#225*/ WRAPPED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#226*/ WORD_WRAPPED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#227*/ TRUNCATED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#228*/ DEF { YYGUARD; RENAME($1, RPT_DEFAULT); DEPRECATED($1, "10.0.0", "", "DEF[AULT]"); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#229*/ DEFAULT { YYGUARD; DEPRECATED($1, "10.0.0", "", "DEF[AULT]"); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#230*/ WRA { YYGUARD; RENAME($1, RPT_WRAPPED); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#231*/ WRAP { YYGUARD; RENAME($1, RPT_WRAPPED); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#232*/ ENTMAP on_off { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#233*/ HEAD name_text_mark EOFT { YYGUARD; RENAME($1, RPT_HEADING); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $3); }
    | /*#234*/ HEADING name_text_mark EOFT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $3); }
    | /*#235*/ JUSTIFY L_ { YYGUARD; RENAME($2, RPT_LEFT); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#236*/ JUSTIFY LE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#237*/ JUSTIFY LEFT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#238*/ JUSTIFY C_ { YYGUARD; RENAME($2, RPT_CENTER); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#239*/ JUSTIFY CENTER { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#240*/ JUSTIFY CENTRE { YYGUARD; RENAME($2, RPT_CENTER); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#241*/ JUSTIFY RIGHT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#242*/ JUSTIFY R_ { YYGUARD; RENAME($2, RPT_RIGHT); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#243*/ LIKE sql_plus_expression_text { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#244*/ NEW_VALUE identifier { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#245*/ NULL_ text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#246*/ OLD_VALUE identifier { YYGUARD; RENAME($1, RPT_OLD_VALUE); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    ;
