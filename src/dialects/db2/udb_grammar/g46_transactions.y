/* COMMIT, ROLLBACK, SAVEPOINT, RELEASE SAVEPOINT and LOCK TABLE. */

statement
    : transaction_statement
    ;

sql_procedure_statement
    : transaction_statement
    ;

transaction_statement
    : COMMIT { YYGUARD; WRAP($1, RPN_Commit); WRAP($1, RPN_Stmt); $$ = $1; }
    | COMMIT WORK { YYGUARD; BUILD($1, RPN_Commit, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | ROLLBACK opt_work opt_to_savepoint { YYGUARD; BUILD($1, RPN_Rollback, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | SAVEPOINT savepoint_name opt_unique retain_clauses
      { YYGUARD; BUILD($1, RPN_Savepoint, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | RELEASE SAVEPOINT savepoint_name
      { YYGUARD; BUILD($1, RPN_ReleaseSavepoint, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | RELEASE TO SAVEPOINT savepoint_name
      { YYGUARD; BUILD($1, RPN_ReleaseSavepoint, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | LOCK TABLE qualified_name IN_ lock_mode MODE
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, UDB_QNAME); WRAP($3, RPN_TableRef); WRAP($3, RPN_TableRefList);
        BUILD($3, RPN_LockTableItem, $3, $4, $5, $6); BUILD($1, RPN_LockTable, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

opt_work
    : { }
    | WORK
    ;

opt_to_savepoint
    : { }
    | TO SAVEPOINT { YYGUARD; BUILD($$, RPN_TransactionSavepointName, $1, $2); }
    | TO SAVEPOINT savepoint_name { YYGUARD; BUILD($$, RPN_TransactionSavepointName, $1, $2, $3); }
    ;

savepoint_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_unique
    : { }
    | UNIQUE
    ;

retain_clauses
    : retain_cursors { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | retain_cursors retain_locks { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | retain_locks retain_cursors
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        UNDOCUMENTED($$, "0", "Wrong order: 'ON  ROLLBACK  RETAIN  LOCKS' before  'ON  ROLLBACK  RETAIN  CURSORS'"); }
    ;

retain_cursors
    : ON ROLLBACK RETAIN CURSORS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

retain_locks
    : ON ROLLBACK RETAIN LOCKS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

lock_mode
    : SHARE { YYGUARD; WRAP($1, RPN_LockMode); $$ = $1; }
    | EXCLUSIVE { YYGUARD; WRAP($1, RPN_LockMode); $$ = $1; }
    ;
