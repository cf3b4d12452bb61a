/* The Service Broker conversation statements (BEGIN DIALOG, BEGIN
   CONVERSATION TIMER, GET CONVERSATION GROUP, SEND, END and MOVE
   CONVERSATION) and RECEIVE. The receive body is also the inner statement
   of WAITFOR ( RECEIVE ... ), so its SQL Azure check sits on the body. */

definition_statement
    : /*#969*/ begin_dialog
    | /*#970*/ begin_conversation_timer
    | /*#971*/ get_conversation_group
    | /*#972*/ send_on_conversation
    | /*#973*/ end_conversation
    | /*#974*/ move_conversation
    | /*#975*/ receive_statement
    ;

begin_dialog
    : /*#976*/ BEGIN DIALOG opt_conversation_word AtIdentifier FROM SERVICE simple_name TO SERVICE dialog_target
             opt_dialog_instance opt_dialog_contract opt_dialog_options
      { YYGUARD; WRAP($4, RPN_QName);
        BUILD($1, RPN_BeginDialog, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "BEGIN DIALOG"); }
    ;

opt_conversation_word
    : /*#977*/ { }
    | /*#978*/ CONVERSATION
    ;

dialog_target
    : /*#979*/ string_constant
    | /*#980*/ local_variable
    ;

opt_dialog_instance
    : /*#981*/ { }
    | /*#982*/ ',' dialog_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_dialog_contract
    : /*#983*/ { }
    | /*#984*/ ON CONTRACT simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_dialog_options
    : /*#985*/ %prec LOW_PRECEDENCE { }
    | /*#986*/ WITH dialog_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dialog_option_list
    : /*#987*/ dialog_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#988*/ dialog_option_list ',' dialog_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dialog_option
    : /*#989*/ RELATED_CONVERSATION Equal AtIdentifier { YYGUARD; BUILD($$, RPN_BeginDialogWithItem, $1, $2, $3); }
    | /*#990*/ RELATED_CONVERSATION_GROUP Equal AtIdentifier { YYGUARD; BUILD($$, RPN_BeginDialogWithItem, $1, $2, $3); }
    | /*#991*/ LIFETIME Equal conversation_timeout { YYGUARD; BUILD($$, RPN_BeginDialogWithItem, $1, $2, $3); }
    | /*#992*/ ENCRYPTION Equal on_off { YYGUARD; BUILD($$, RPN_BeginDialogWithItem, $1, $2, $3); }
    ;

/* An integer, optionally signed, or a variable. */
conversation_timeout
    : /*#993*/ IntegerLiteral
    | /*#994*/ '+' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#995*/ '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#996*/ local_variable
    ;

/* A conversation handle or group id: a variable or a literal. */
conversation_value
    : /*#997*/ local_variable
    | /*#998*/ string_constant
    | /*#999*/ number_literal
    ;

begin_conversation_timer
    : /*#1000*/ BEGIN CONVERSATION TIMER '(' conversation_value ')' TIMEOUT Equal IntegerLiteral
      { YYGUARD; BUILD($1, RPN_BeginConversation, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "BEGIN CONVERSATION TIMER"); NOT_SQL_AZURE($$); }
    ;

get_conversation_group
    : /*#1001*/ GET CONVERSATION GROUP AtIdentifier FROM full_object_name opt_conversation_timeout
      { YYGUARD; WRAP($4, RPN_QName); BUILD($1, RPN_GetConversation, $1, $2, $3, $4, $5, $6, $7);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "GET CONVERSATION GROUP"); NOT_SQL_AZURE($$); }
    ;

opt_conversation_timeout
    : /*#1002*/ { }
    | /*#1003*/ ',' TIMEOUT conversation_timeout { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

send_on_conversation
    : /*#1004*/ SEND ON CONVERSATION conversation_value opt_send_message_type opt_send_body
      { YYGUARD; BUILD($1, RPN_SendOnConversation, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "SEND ON CONVERSATION"); NOT_SQL_AZURE($$); }
    ;

opt_send_message_type
    : /*#1005*/ { }
    | /*#1006*/ MESSAGE TYPE message_type_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_send_body
    : /*#1007*/ { }
    | /*#1008*/ '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

end_conversation
    : /*#1009*/ END_conversation CONVERSATION conversation_value opt_end_conversation_options
      { YYGUARD; BUILD($1, RPN_EndConversation, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "END CONVERSATION"); NOT_SQL_AZURE($$); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_end_conversation_options
    : /*#1010*/ %prec LOW_PRECEDENCE { }
    | /*#1011*/ WITH ERROR_ Equal error_code DESCRIPTION Equal conversation_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#1012*/ WITH CLEANUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

error_code
    : /*#1013*/ IntegerLiteral
    | /*#1014*/ local_variable
    ;

move_conversation
    : /*#1015*/ MOVE CONVERSATION conversation_value TO conversation_value
      { YYGUARD; BUILD($1, RPN_MoveConversation, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "MOVE CONVERSATION"); NOT_SQL_AZURE($$); }
    ;

receive_statement
    : /*#1016*/ receive_body opt_conversation_timeout
      { YYGUARD; BUILD($1, RPN_Receive, $1, $2); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "RECEIVE"); }
    ;

/* The queue becomes a one-table FROM clause. */
receive_body
    : /*#1017*/ RECEIVE opt_receive_top receive_column_list FROM full_object_name opt_receive_into opt_where
      { YYGUARD; WRAP($5, RPN_Expr); TSQL_CAT($5, QNAME); WRAP($5, RPN_TableRef); WRAP($5, RPN_TableRefList);
        BUILD($4, RPN_From, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6, $7); NOT_SQL_AZURE($$); }
    ;

opt_receive_top
    : /*#1018*/ { }
    | /*#1019*/ TOP_ '(' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Expr); TSQL_CAT($3, NUM_LITERAL); BUILD($2, RPN_Expr, $2, $3, $4);
        TSQL_CAT($2, WITHIN_PARENS); WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2); }
    ;

receive_column_list
    : /*#1020*/ receive_column { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1021*/ receive_column_list ',' receive_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

receive_column
    : /*#1022*/ select_item_expression { YYGUARD; WRAP($$, RPN_SelectItem); }
    | /*#1023*/ select_item_expression opt_as column_alias
      { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_SelectItem, $1, $2); }
    | /*#1024*/ local_variable Equal expression
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3);
        UNDOCUMENTED($$, "", "Assignment of a local variable inside of RECEIVE statement"); }
    ;

opt_receive_into
    : /*#1025*/ { }
    | /*#1026*/ INTO local_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
