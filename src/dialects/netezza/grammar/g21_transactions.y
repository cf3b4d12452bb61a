/* Transactions, LOCK TABLE, TRUNCATE and GROOM TABLE. */

transaction_statement
    : BEGIN opt_work { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2); WRAP($$, RPN_Stmt); }
    | COMMIT opt_work { YYGUARD; BUILD($$, RPN_Commit, $1, $2); WRAP($$, RPN_Stmt); }
    | ROLLBACK opt_work { YYGUARD; BUILD($$, RPN_Rollback, $1, $2); WRAP($$, RPN_Stmt); }
    ;

opt_work
    : { }
    | WORK
    | TRANSACTION
    ;

lock_statement
    : LOCK opt_table lock_item
      { YYGUARD; BUILD($$, RPN_LockTable, $1, $2, $3); UNDOCUMENTED($$, "", "LOCK TABLE"); WRAP($$, RPN_Stmt); }
    ;

opt_table
    : { }
    | TABLE
    ;

lock_item
    : lock_table_ref { YYGUARD; BUILD($$, RPN_LockTableItem, $1); }
    | lock_table_ref IN_ lock_mode MODE { YYGUARD; BUILD($$, RPN_LockTableItem, $1, $2, $3, $4); }
    ;

lock_table_ref
    : table_name
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); WRAP($1, RPN_TableRef); WRAP($1, RPN_TableRefList); $$ = $1; }
    ;

lock_mode
    : ACCESS SHARE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | ACCESS EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | ROW SHARE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | ROW EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | SHARE { YYGUARD; BUILD($$, RPN_LockMode, $1); }
    | SHARE ROW EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2, $3); }
    | EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1); }
    ;

truncate_statement
    : TRUNCATE opt_table table_name { YYGUARD; BUILD($$, RPN_TruncateTable, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

groom_statement
    : GROOM TABLE table_name groom_mode groom_reclaim
      { YYGUARD; BUILD($$, RPN_GroomTable, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

groom_mode
    : { }
    | RECORDS READY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RECORDS ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PAGES ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PAGES START { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VERSIONS
    ;

groom_reclaim
    : { }
    | RECLAIM BACKUPSET NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RECLAIM BACKUPSET DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RECLAIM BACKUPSET StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
