/* Transaction control: COMMIT with its options, ROLLBACK, SAVEPOINT, SET
   TRANSACTION, SET ROLE and SET CONSTRAINT(S) as SQL statements, and the
   PL/SQL forms of ROLLBACK, SAVEPOINT, SET TRANSACTION and LOCK TABLE with
   the lock mode and wait clause that LOCK TABLE shares. */

commit_clause
    : COMMIT work_option commit_options
      { YYGUARD; BUILD($$, RPN_Commit, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

work_option
    : /* empty */
    | WORK
    ;

commit_options
    : /* empty */
    | FORCE string_value { YYGUARD; BUILD($$, RPN_ForceClause, $1, $2); }
    | FORCE string_value ',' integer_value { YYGUARD; BUILD($$, RPN_ForceClause, $1, $2, $3, $4); }
    | FORCE CORRUPT_XID string_value
      { YYGUARD; SUPPORTED($2, "11.1.0", "CORRUPT_XID"); BUILD($$, RPN_ForceClause, $1, $2, $3); }
    | FORCE CORRUPT_XID_ALL
      { YYGUARD; SUPPORTED($2, "11.1.0", "CORRUPT_XID_ALL"); BUILD($$, RPN_ForceClause, $1, $2); }
    | COMMENT string_value { YYGUARD; BUILD($$, RPN_CommitComentClause, $1, $2); }
    | COMMENT string_value WRITE txn_write_options
      { YYGUARD; BUILD($1, RPN_CommitComentClause, $1, $2); BUILD($3, RPN_CommitWriteClause, $3, $4);
        SUPPORTED($3, "10.1.0", "WRITE [IMMEDIATE/BATCH [NO]WAIT]"); BUILD($$, TMP_LIST, $1, $3); }
    | WRITE txn_write_options
      { YYGUARD; BUILD($$, RPN_CommitWriteClause, $1, $2); SUPPORTED($$, "10.1.0", "WRITE [IMMEDIATE/BATCH [NO]WAIT]"); }
    ;

txn_write_options
    : /* empty */
    | txn_wait_word
    | txn_batch_word
    | txn_wait_word txn_batch_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | txn_batch_word txn_wait_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

txn_wait_word
    : WAIT
    | NOWAIT
    ;

txn_batch_word
    : IMMEDIATE
    | BATCH
    ;

rollback_clause
    : ROLLBACK work_option txn_rollback_target
      { YYGUARD; BUILD($$, RPN_Rollback, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

txn_rollback_target
    : /* empty */
    | TO ident { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_TransactionSavepointName, $1, $2); }
    | TO SAVEPOINT ident { YYGUARD; WRAP($3, RPN_QName); BUILD($$, RPN_TransactionSavepointName, $1, $2, $3); }
    | FORCE string_value { YYGUARD; BUILD($$, RPN_ForceClause, $1, $2); }
    ;

savepoint_clause
    : SAVEPOINT ident { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Savepoint, $1, $2); WRAP($$, RPN_Stmt); }
    ;

set_clause_3
    : SET TRANSACTION txn_transaction_option txn_opt_name_clause
      { YYGUARD; BUILD($$, RPN_SetTransaction, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | SET TRANSACTION txn_name_clause
      { YYGUARD; BUILD($$, RPN_SetTransaction, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

txn_transaction_option
    : READ ONLY { YYGUARD; BUILD($$, RPN_TransactionMode, $1, $2); }
    | READ WRITE { YYGUARD; BUILD($$, RPN_TransactionMode, $1, $2); }
    | ISOLATION LEVEL SERIALIZABLE { YYGUARD; BUILD($$, RPN_TransactionIsolationLevel, $1, $2, $3); }
    | ISOLATION LEVEL READ COMMITTED { YYGUARD; BUILD($$, RPN_TransactionIsolationLevel, $1, $2, $3, $4); }
    | USE ROLLBACK SEGMENT ident { YYGUARD; BUILD($$, RPN_TransactionRollbackSegment, $1, $2, $3, $4); }
    ;

txn_opt_name_clause
    : /* empty */
    | txn_name_clause
    ;

txn_name_clause
    : NAME string_value { YYGUARD; BUILD($$, RPN_NameClause, $1, $2); SUPPORTED($$, "9.0.1", "NAME string"); }
    ;

set_clause
    : SET ROLE txn_role_list { YYGUARD; BUILD($$, RPN_SetRole, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | SET ROLE ALL { YYGUARD; BUILD($$, RPN_SetRole, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | SET ROLE ALL EXCEPT txn_ident_list { YYGUARD; BUILD($$, RPN_SetRole, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | SET ROLE NONE { YYGUARD; BUILD($$, RPN_SetRole, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

txn_role_list
    : txn_role { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | txn_role_list ',' txn_role { YYGUARD; APPEND($1, $2, $3); }
    ;

txn_role
    : ident
    | ident IDENTIFIED BY ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

txn_ident_list
    : ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | txn_ident_list ',' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

set_clause_2
    : SET constraint_keyword txn_constraint_target immediate_or_deferred
      { YYGUARD; BUILD($$, RPN_SetConstraint, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

constraint_keyword
    : CONSTRAINT
    | CONSTRAINTS
    ;

immediate_or_deferred
    : IMMEDIATE
    | DEFERRED
    ;

txn_constraint_target
    : ALL
    | object_names_at_link
    ;

/* PL/SQL forms: the statement node is wrapped in RPN_Stmt and grouped with
   its ';'. */

plsql_rollback_statement
    : ROLLBACK work_option ';'
      { YYGUARD; BUILD($1, RPN_Rollback, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | ROLLBACK work_option TO plk_opt_savepoint name ';'
      { YYGUARD; BUILD($3, RPN_TransactionSavepointName, $3, $4, $5); BUILD($1, RPN_Rollback, $1, $2, $3);
        WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $6); }
    ;

plk_opt_savepoint
    : /* empty */
    | SAVEPOINT
    ;

plsql_savepoint_statement
    : SAVEPOINT ident ';'
      { YYGUARD; WRAP($2, RPN_QName); BUILD($1, RPN_Savepoint, $1, $2); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $3); }
    ;

plsql_set_transaction_statement
    : SET TRANSACTION plk_transaction_option plk_opt_name ';'
      { YYGUARD; BUILD($1, RPN_SetTransaction, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    ;

plk_transaction_option
    : READ plk_access { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ISOLATION plk_access { YYGUARD; BUILD($$, RPN_TransactionIsolationLevel, $1, $2); }
    | USE ROLLBACK SEGMENT ident { YYGUARD; BUILD($$, RPN_TransactionRollbackSegment, $1, $2, $3, $4); }
    ;

plk_access
    : ONLY
    | WRITE
    | LEVEL SERIALIZABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LEVEL READ COMMITTED { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

plk_opt_name
    : /* empty */
    | NAME string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "NAME string"); }
    ;

plsql_lock_statement
    : LOCK TABLE lock_table_ref_list IN_ lock_mode MODE lock_wait ';'
      { YYGUARD; BUILD($3, RPN_LockTableItem, $3, $4, $5, $6, $7); BUILD($1, RPN_LockTable, $1, $2, $3);
        WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $8); }
    ;

lock_mode
    : ROW SHARE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | ROW EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | SHARE UPDATE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2); }
    | SHARE { YYGUARD; BUILD($$, RPN_LockMode, $1); }
    | SHARE ROW EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1, $2, $3); }
    | EXCLUSIVE { YYGUARD; BUILD($$, RPN_LockMode, $1); }
    ;

lock_wait
    : /* empty */
    | NOWAIT { YYGUARD; BUILD($$, RPN_LockWait, $1); }
    | WAIT IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); BUILD($$, RPN_LockWait, $1, $2);
        SUPPORTED($$, "11.1.0", "WAIT integer"); }
    ;
