/* Rules 1027..1042: ALTER BROKER PRIORITY with the contract option list
   CREATE BROKER PRIORITY shares (an option written without its comma is
   taken with a warning), and ALTER EVENT SESSION, which changes either the
   events or the targets of the session. Both statements are alternatives of
   definition_statement and are outside the SQL Azure subset. */

definition_statement
    : /*#1027*/ ALTER BROKER PRIORITY simple_name FOR CONVERSATION SET '(' broker_contract_option_list ')'
      { YYGUARD; BUILD($1, RPN_AlterBrokerPriority, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER BROKER PRIORITY"); }
    | /*#1028*/ ALTER EVENT SESSION simple_name ON SERVER opt_event_session_changes opt_event_session_options
      opt_event_session_state
      { YYGUARD; BUILD($1, RPN_AlterEventSession, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER EVENT SESSION"); }
    ;

broker_contract_option_list
    : /*#1029*/ broker_contract_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1030*/ broker_contract_option_list ',' broker_contract_option { YYGUARD; APPEND($1, $2, $3); }
    | /*#1031*/ broker_contract_option_list broker_contract_option
      { YYGUARD; APPEND($1, $2); MESSAGE($2, SEV_WARNING, "Items in the list must be separated by comma"); }
    ;

broker_contract_option
    : /*#1032*/ CONTRACT_NAME Equal simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1033*/ CONTRACT_NAME Equal ANY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1034*/ LOCAL_SERVICE_NAME Equal simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1035*/ LOCAL_SERVICE_NAME Equal ANY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1036*/ REMOTE_SERVICE_NAME Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1037*/ REMOTE_SERVICE_NAME Equal ANY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1038*/ PRIORITY_LEVEL Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1039*/ PRIORITY_LEVEL Equal DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* Events or targets, not both. */
opt_event_session_changes
    : /*#1040*/
    | /*#1041*/ event_change_list
    | /*#1042*/ target_change_list
    ;
