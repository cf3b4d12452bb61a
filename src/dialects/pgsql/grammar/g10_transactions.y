/* Transaction statements and the setting statements SET, RESET, SHOW and
   DISCARD. */

transaction_statement
    : abort_or_rollback opt_work { YYGUARD; BUILD($1, RPN_Rollback, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | ROLLBACK opt_work TO opt_savepoint simple_name
      { YYGUARD; BUILD($3, RPN_TransactionSavepointName, $3, $4, $5); BUILD($1, RPN_Rollback, $1, $2, $3);
        BUILD($$, RPN_Stmt, $1); }
    | BEGIN opt_work opt_transaction_modes
      { YYGUARD; BUILD($1, RPN_BeginTransaction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | START TRANSACTION opt_transaction_modes
      { YYGUARD; BUILD($1, RPN_BeginTransaction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | commit_or_end opt_work { YYGUARD; BUILD($1, RPN_Commit, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | RELEASE opt_savepoint simple_name
      { YYGUARD; BUILD($1, RPN_Savepoint, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | SAVEPOINT simple_name { YYGUARD; BUILD($1, RPN_Savepoint, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | SET TRANSACTION transaction_modes
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($1, RPN_SetTransaction, $1, $3); BUILD($$, RPN_Stmt, $1); }
    | SET SESSION CHARACTERISTICS AS TRANSACTION transaction_modes
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3, $4, $5); BUILD($1, RPN_SetTransaction, $1, $6);
        BUILD($$, RPN_Stmt, $1); }
    | ROLLBACK PREPARED StringLiteral { YYGUARD; BUILD($1, RPN_Rollback, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | PREPARE TRANSACTION StringLiteral
      { YYGUARD; BUILD($1, RPN_PrepareTransaction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | COMMIT PREPARED StringLiteral { YYGUARD; BUILD($1, RPN_Commit, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | set_constraints_statement
    ;

set_constraints_statement
    : SET CONSTRAINTS all_or_names deferred_or_immediate
      { YYGUARD; BUILD($1, RPN_Set, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;
all_or_names : ALL | name_list ;
deferred_or_immediate : DEFERRED | IMMEDIATE ;

abort_or_rollback : ABORT | ROLLBACK ;
commit_or_end : COMMIT | END ;
opt_work : { } | WORK | TRANSACTION ;
opt_savepoint : { } | SAVEPOINT ;

opt_transaction_modes : { } | transaction_modes ;
transaction_modes
    : transaction_mode { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | transaction_modes ',' transaction_mode { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
transaction_mode
    : ISOLATION LEVEL isolation_level opt_read_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | read_mode
    ;
opt_read_mode : { } | read_mode ;
read_mode
    : READ WRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ ONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
isolation_level
    : SERIALIZABLE
    | REPEATABLE READ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ COMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ UNCOMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- settings ---- */
utility_statement
    : SET opt_set_scope qualified_name to_or_equals setting_value
      { YYGUARD; BUILD($1, RPN_Set, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | SET opt_set_scope TIME ZONE time_zone_value
      { YYGUARD; BUILD($1, RPN_Set, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | SET opt_set_scope ROLE role_value
      { YYGUARD; BUILD($1, RPN_Set, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | SET opt_set_scope SESSION AUTHORIZATION session_user_value
      { YYGUARD; BUILD($1, RPN_Set, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | RESET identifier { YYGUARD; BUILD($1, RPN_Reset, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | RESET ALL { YYGUARD; BUILD($1, RPN_Reset, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | RESET ROLE { YYGUARD; BUILD($1, RPN_Reset, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | RESET SESSION AUTHORIZATION { YYGUARD; BUILD($1, RPN_Reset, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | RESET TIME ZONE { YYGUARD; BUILD($1, RPN_Reset, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | SHOW identifier { YYGUARD; BUILD($1, RPN_Show, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | SHOW ALL { YYGUARD; BUILD($1, RPN_Show, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | DISCARD discard_target { YYGUARD; BUILD($1, RPN_DiscardSessionState, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;
discard_target : ALL | PLANS | TEMPORARY | TEMP ;
opt_set_scope : { } | SESSION | LOCAL ;
to_or_equals : TO | Equal ;

setting_value
    : setting_item
    | setting_value ',' setting_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
setting_item
    : constant
    | signed_number_plain
    | ON
    | OFF
    | qualified_name
    | T { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::BOOLEAN_LITERAL); $$ = $1; }
    | F { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::BOOLEAN_LITERAL); $$ = $1; }
    | DEFAULT { YYGUARD; WRAP($1, RPN_Default); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::DEFAULT_); $$ = $1; }
    ;
signed_number_plain
    : '+' numeric_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '-' numeric_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
time_zone_value
    : setting_item
    | LOCAL { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr);
              PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    | INTERVAL StringLiteral opt_interval_fields { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
role_value
    : NONE { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | simple_name
    | StringLiteral
    ;
session_user_value : DEFAULT | simple_name | StringLiteral ;
