/* Rules 120..174: the common statements of a sequence, blocks, TRY ...
   CATCH, IF ... ELSE, WHILE, BREAK, CONTINUE, GOTO and labels, RETURN,
   WAITFOR, PRINT and RAISERROR, and RECONFIGURE joining them. Each
   statement is handed up as RPN_Stmt. */

common_statement
    : /*#120*/ block_statement
    | /*#121*/ control_statement
    | /*#122*/ print_statement
    | /*#123*/ raiserror_statement
    | /*#124*/ cursor_statement
    | /*#125*/ declare_statement
    | /*#126*/ execute_statement
    | /*#127*/ set_statement
    | /*#128*/ transaction_statement
    | /*#129*/ server_command_statement
    ;

block_statement
    : /*#130*/ BEGIN block_stmt_list END
      { YYGUARD; BUILD($1, RPN_Block, $1, $2, $3); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#131*/ BEGIN TRY_ block_stmt_list END TRY_ BEGIN CATCH_ opt_block_stmt_list END CATCH_
      { YYGUARD; BUILD($6, RPN_ExceptionBlock, $6, $7, $8, $9, $10);
        BUILD($1, RPN_Block, $1, $2, $3, $4, $5, $6); WRAP($1, RPN_Stmt); $$ = $1;
        SUPPORTED($$, "9.0.0", "BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH"); }
    ;

opt_block_stmt_list
    : /*#132*/
    | /*#133*/ block_stmt_list
    ;

/* IF and WHILE: ELSE binds to the nearest IF. */
if_statement
    : /*#134*/ IF search_condition inner_statement_list %prec LOW_PRECEDENCE
      { YYGUARD; BUILD($1, RPN_IfStmt, $1, $2, $3); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#135*/ IF search_condition inner_statement_list ELSE inner_statement_list
      { YYGUARD; BUILD($4, RPN_Else, $4, $5); BUILD($1, RPN_IfStmt, $1, $2, $3, $4); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

while_statement
    : /*#136*/ WHILE search_condition inner_statement_list
      { YYGUARD; BUILD($1, RPN_WhileStmt, $1, $2, $3); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

control_statement
    : /*#137*/ BREAK { YYGUARD; WRAP($1, RPN_BreakStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#138*/ CONTINUE { YYGUARD; WRAP($1, RPN_ContinueStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#139*/ GOTO identifier { YYGUARD; BUILD($1, RPN_GotoStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#140*/ Label ':' { YYGUARD; BUILD($1, RPN_Label, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#141*/ RETURN %prec LOW_PRECEDENCE { YYGUARD; WRAP($1, RPN_ReturnStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#142*/ RETURN expression { YYGUARD; BUILD($1, RPN_ReturnStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#143*/ waitfor_statement
    ;

waitfor_statement
    : /*#144*/ WAITFOR delay_or_time string_literal_expr
      { YYGUARD; BUILD($1, RPN_WaitforStmt, $1, $2, $3); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#145*/ WAITFOR delay_or_time local_variable
      { YYGUARD; BUILD($1, RPN_WaitforStmt, $1, $2, $3); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#146*/ WAITFOR '(' receive_body ')' opt_waitfor_timeout
      { YYGUARD; WRAP($3, RPN_Receive); WRAP($3, RPN_Stmt); BUILD($1, RPN_WaitforStmt, $1, $2, $3, $4, $5);
        WRAP($1, RPN_Stmt); $$ = $1; SUPPORTED($$, "9.0.0", "WAITFOR (Receive statement) ..."); }
    | /*#147*/ WAITFOR '(' GET CONVERSATION GROUP local_variable FROM full_object_name ')' opt_waitfor_timeout
      { YYGUARD; BUILD($3, RPN_GetConversation, $3, $4, $5, $6, $7, $8); WRAP($3, RPN_Stmt);
        BUILD($1, RPN_WaitforStmt, $1, $2, $3, $9, $10); WRAP($1, RPN_Stmt); $$ = $1;
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "WAITFOR (GET CONVERSATION GROUP ...) ..."); }
    ;

delay_or_time
    : /*#148*/ DELAY_
    | /*#149*/ TIME
    ;

opt_waitfor_timeout
    : /*#150*/
    | /*#151*/ ',' TIMEOUT timeout_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

timeout_value
    : /*#152*/ IntegerLiteral
    | /*#153*/ local_variable
    ;

print_statement
    : /*#154*/ PRINT expression { YYGUARD; BUILD($1, RPN_PrintStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

/* RAISERROR ( message, severity, state [, arguments] ) [WITH options], and
   the old form RAISERROR number string. */
raiserror_statement
    : /*#155*/ RAISERROR '(' raiserror_message ',' raiserror_number ',' raiserror_number opt_raiserror_arguments ')'
               opt_raiserror_with
      { YYGUARD; BUILD($1, RPN_RaiseStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#156*/ RAISERROR IntegerLiteral string_literal_expr
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, ::ZK7NS::tsql_act::NUM_LITERAL);
        BUILD($1, RPN_RaiseStmt, $1, $2, $3); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

raiserror_message
    : /*#157*/ IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::NUM_LITERAL); $$ = $1; }
    | /*#158*/ local_variable { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::LOCAL_VAR); $$ = $1; }
    | /*#159*/ string_literal_expr
    ;

/* Severity and state; also the integer cost of SET QUERY_GOVERNOR_COST_LIMIT. */
raiserror_number
    : /*#160*/ IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::NUM_LITERAL); $$ = $1; }
    | /*#161*/ '-' IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, ::ZK7NS::tsql_act::NUM_LITERAL); BUILD($$, RPN_Expr, $1, $2);
        EXPR_CAT($$, ::ZK7NS::tsql_act::UNARY_MINUS); }
    | /*#162*/ local_variable
    ;

opt_raiserror_arguments
    : /*#163*/
    | /*#164*/ ',' raiserror_argument_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

raiserror_argument_list
    : /*#165*/ expression { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#166*/ raiserror_argument_list ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_raiserror_with
    : /*#167*/ %prec LOW_PRECEDENCE
    | /*#168*/ WITH raiserror_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

raiserror_option_list
    : /*#169*/ raiserror_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#170*/ raiserror_option_list ',' raiserror_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

raiserror_option
    : /*#171*/ LOG
    | /*#172*/ NOWAIT
    | /*#173*/ SETERROR
    ;

/* RECONFIGURE [WITH OVERRIDE] among the common statements, so that it
   stands wherever a statement may (its rules are with TRUNCATE TABLE). */
common_statement
    : /*#174*/ reconfigure_statement
    ;
