/* Any-token text: every token the state does not otherwise expect. */
sql_plus_expression_text
    : /*#749*/ any_token_list { YYGUARD; BUILD($$, RPN_SqlPlusExpressionText, $1); }
    ;
any_token_list
    : /*#750*/ any_token { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#751*/ any_token_list any_token { YYGUARD; APPEND($1, $2); }
    ;
any_token
    : /*#752*/ error { YYGUARD; CLEAR_IN(); }
    ;
name
    : /*#753*/ identifier
    ;
/* Rule number 754: kept free, never reduced. */
sqlplus_free_rules_0754
    : /*#754*/ Mu
    ;
/* Free-text marks: the lexer reads the next token in that mode. */
name_text_mark
    : /*#755*/ { FREE_TEXT(2); }
    ;
tail_text_mark
    : /*#756*/ { FREE_TEXT(1); }
    ;
