/* The SQL PL condition statements: SIGNAL (also the action of MERGE's
   WHEN clauses), RESIGNAL and GET DIAGNOSTICS, with the SQLSTATE value
   they share with condition declarations. */

sql_procedure_statement
    : signal_statement
    | resignal_statement
    | get_diagnostics_statement
    ;

signal_statement
    : SIGNAL signal_condition opt_signal_message
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_SignalStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

signal_condition
    : SQLSTATE opt_value_keyword sqlstate_value { YYGUARD; BUILD($$, RPN_SqlState, $1, $2, $3); }
    | condition_name { YYGUARD; WRAP($1, RPN_SqlState); $$ = $1; }
    ;

opt_signal_message
    : { }
    | SET MESSAGE_TEXT Equal expression { YYGUARD; BUILD($$, RPN_SignalMessage, $1, $2, $3, $4); }
    ;

/* RESIGNAL keeps its parts as direct children; its condition name is a
   plain RPN_QName. */
resignal_statement
    : RESIGNAL { YYGUARD; WRAP($1, RPN_ResignalStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | RESIGNAL SQLSTATE opt_value_keyword sqlstate_value opt_resignal_message
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5); BUILD($$, RPN_ResignalStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | RESIGNAL identifier opt_resignal_message
      { YYGUARD; WRAP($2, RPN_QName); BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_ResignalStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

opt_resignal_message
    : { }
    | SET MESSAGE_TEXT Equal expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_value_keyword
    : { }
    | VALUE
    ;

/* A string constant, or a variable (the word VALUE included) as a
   "qname" expression. */
sqlstate_value
    : string_constant
    | qualified_name
      { YYGUARD; SUPPORTED($1, "8.2.0", "Variable name"); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); $$ = $1; }
    | host_variable
      { YYGUARD; SUPPORTED($1, "8.2.0", "Variable name"); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); $$ = $1; }
    | VALUE
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); SUPPORTED($1, "8.2.0", "Variable name"); WRAP($1, RPN_Expr);
        EXPR_CAT($1, UDB_QNAME); $$ = $1; }
    ;

condition_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); $$ = $1; }
    ;

/* ---- GET DIAGNOSTICS: RPN_Todo, not wrapped in RPN_Stmt ---- */

get_diagnostics_statement
    : GET DIAGNOSTICS diagnostics_item { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

diagnostics_item
    : diagnostics_target Equal statement_information { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXCEPTION IntegerLiteral condition_information_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "7.2.2", "EXCEPTION ..."); }
    ;

diagnostics_target
    : qualified_name
    | host_variable
    | EXCEPTION { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

statement_information
    : ROW_COUNT
    | RETURN_STATUS
      { YYGUARD; DEPRECATED($1, "8.1.1", "Use: DB2_RETURN_STATUS", "Compatibility with previous versions of DB2: RETURN_STATUS"); }
    | DB2_RETURN_STATUS { YYGUARD; SUPPORTED($1, "8.1.1", "DB2_RETURN_STATUS"); }
    ;

condition_information_list
    : condition_information { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | condition_information_list ',' condition_information { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

condition_information
    : diagnostics_target Equal condition_information_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

condition_information_word
    : MESSAGE_TEXT
    | DB2_TOKEN_STRING
    ;
