/* OPEN, FETCH and CLOSE (statement and procedure forms), ALLOCATE CURSOR,
   ASSOCIATE LOCATORS, CONNECT, DISCONNECT, RELEASE and CALL. */

statement
    : open_statement
    | fetch_statement
    | close_statement
    | connect_statement
    | disconnect_statement
    | release_connection_statement
    ;

sql_procedure_statement
    : procedure_open_statement
    | procedure_fetch_statement
    | procedure_close_statement
    | allocate_cursor_statement
    | associate_locators_statement
    | call_statement
    ;

/* The marker after the keyword switches the extended word mode on for the
   cursor name; the statement switches it off again. OPEN switches it off
   right after the name as well, so that its arguments and USING values are
   read as expressions (a-b is a difference there, not one word). */
open_statement
    : OPEN cursor_word_marker cursor_name cursor_words_off opt_argument_list opt_open_using
      { YYGUARD; UDB_EXTENDED_WORDS(false); if (!IS_EMPTY($5)) SUPPORTED($5, "9.7.0", "Parameters");
        BUILD($1, RPN_OpenStmt, $1, $3, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

cursor_word_marker
    : { YYGUARD; UDB_EXTENDED_WORDS(true); }
    ;

cursor_words_off
    : { YYGUARD; UDB_EXTENDED_WORDS(false); }
    ;

procedure_open_statement
    : OPEN cursor_name opt_argument_list opt_open_using
      { YYGUARD; if (!IS_EMPTY($3)) SUPPORTED($3, "9.7.0", "Parameters");
        BUILD($1, RPN_OpenStmt, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

opt_open_using
    : { }
    | USING DESCRIPTOR cursor_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | USING open_values { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | USING DESCRIPTOR
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); BUILD($$, RPN_Todo, $1, $2); }
    | USING DESCRIPTOR ',' open_values
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); ADD_BEFORE($4, $3); ADD_BEFORE($4, $2);
        BUILD($$, RPN_Todo, $1, $4); }
    ;

open_values
    : expression { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | open_values ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

fetch_statement
    : FETCH cursor_word_marker opt_from cursor_name
      { YYGUARD; UDB_EXTENDED_WORDS(false); BUILD($1, RPN_FetchStmt, $1, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

procedure_fetch_statement
    : FETCH opt_from cursor_name INTO into_target_list
      { YYGUARD; BUILD($4, RPN_IntoListClause, $4, $5); BUILD($1, RPN_FetchStmt, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | FETCH opt_from cursor_name USING DESCRIPTOR cursor_name
      { YYGUARD; BUILD($4, RPN_UsingDescriptorClause, $4, $5, $6); BUILD($1, RPN_FetchStmt, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); }
    ;

/* The CLOSE marker acts in the alternate-information parse too. */
close_statement
    : CLOSE close_word_marker cursor_name opt_with_release
      { YYGUARD; UDB_EXTENDED_WORDS(false); BUILD($1, RPN_CloseStmt, $1, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

close_word_marker
    : [ if (UDB_ANY_ACTIONS_HERE) UDB_EXTENDED_WORDS(true); ]
    ;

procedure_close_statement
    : CLOSE cursor_name opt_with_release { YYGUARD; BUILD($1, RPN_CloseStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

opt_with_release
    : { }
    | WITH RELEASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

allocate_cursor_statement
    : ALLOCATE cursor_name CURSOR FOR RESULT SET locator_name
      { YYGUARD; BUILD($1, RPN_AllocateCursor, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    ;

associate_locators_statement
    : ASSOCIATE opt_result_set locator_word '(' locator_list ')' WITH PROCEDURE locator_name
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

opt_result_set
    : { }
    | RESULT SET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

locator_word
    : LOCATOR
    | LOCATORS
    ;

locator_list
    : locator_name { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | locator_list ',' locator_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

locator_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

/* ---- Connections ---- */

connect_statement
    : CONNECT { YYGUARD; WRAP($1, RPN_Connect); WRAP($1, RPN_Stmt); $$ = $1; }
    | CONNECT RESET { YYGUARD; BUILD($1, RPN_Connect, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CONNECT TO connection_server opt_connect_lock_mode opt_connect_user
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5); BUILD($1, RPN_Connect, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CONNECT connect_user { YYGUARD; BUILD($1, RPN_Connect, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

connection_server
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | host_variable
    ;

opt_connect_lock_mode
    : { }
    | IN_ SHARE MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IN_ EXCLUSIVE MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IN_ EXCLUSIVE MODE ON SINGLE partition_keyword_singular { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_connect_user
    : { }
    | connect_user
    ;

connect_user
    : USER connection_server USING connect_password opt_new_password
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_new_password
    : { }
    | NEW_ connect_password CONFIRM connect_password { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* A password written as a string (as scripts commonly quote it) stays a
   literal. */
connect_password
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | IntegerLiteral { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | StringLiteral
    | host_variable
    ;

disconnect_statement
    : DISCONNECT connection_target { YYGUARD; BUILD($1, RPN_Disconnect, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

release_connection_statement
    : RELEASE connection_target { YYGUARD; BUILD($1, RPN_Release, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

connection_target
    : connection_server
    | CURRENT
    | ALL
    | ALL SQL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- CALL (the chunk root adds the statement itself) ---- */

call_statement
    : CALL qualified_name opt_call_arguments
      { YYGUARD; APPEND($2, $3); BUILD($1, RPN_Call, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CALL host_variable opt_call_arguments
      { YYGUARD; DEPRECATED($2, "8.1.0", "", "CALL host_variable"); APPEND($2, $3); BUILD($1, RPN_Call, $1, $2);
        BUILD($$, RPN_Stmt, $1); }
    ;
