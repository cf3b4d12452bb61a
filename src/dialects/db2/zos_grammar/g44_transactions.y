/* CALL, COMMIT, ROLLBACK, SAVEPOINT, RELEASE SAVEPOINT and LOCK TABLE. */

statement
    : transaction_statement
    ;

procedure_sql_statement
    : transaction_statement
    ;

transaction_statement
    : CALL qualified_name { YYGUARD; ZOS_STMT($$, RPN_Call, $1, $2); }
    | CALL qualified_name call_statement_arguments { YYGUARD; APPEND($2, $3); ZOS_STMT($$, RPN_Call, $1, $2); }
    | CALL call_target USING DESCRIPTOR descriptor_name
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); ZOS_STMT($$, RPN_Call, $1, $2, $3); }
    | COMMIT opt_work_word { YYGUARD; ZOS_STMT($$, RPN_Commit, $1, $2); }
    | ROLLBACK opt_work_word opt_to_savepoint { YYGUARD; ZOS_STMT($$, RPN_Rollback, $1, $2, $3); }
    | SAVEPOINT identifier opt_unique_word savepoint_retain_clauses
      { YYGUARD; ZOS_STMT($$, RPN_Savepoint, $1, $2, $3, $4); }
    | RELEASE SAVEPOINT identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | RELEASE TO SAVEPOINT identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); }
    | LOCK TABLE lock_table_item { YYGUARD; ZOS_STMT($$, RPN_LockTable, $1, $2, $3); }
    ;

call_target
    : qualified_name
    | host_variable
    ;

call_statement_arguments
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    | '(' call_parameters ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

call_parameters
    : call_parameter { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | call_parameters ',' call_parameter { YYGUARD; APPEND($1, $2, $3); }
    ;

call_parameter
    : expression { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | TABLE qualified_name
      { YYGUARD; ZOS_EXPR($2, ::ZK7NS::zos_act::QNAME, $2); BUILD($$, RPN_Param, $1, $2); }
    ;

opt_work_word
    : { }
    | WORK
    ;

opt_to_savepoint
    : { }
    | TO SAVEPOINT { YYGUARD; BUILD($$, RPN_TransactionSavepointName, $1, $2); }
    | TO SAVEPOINT identifier { YYGUARD; BUILD($$, RPN_TransactionSavepointName, $1, $2, $3); }
    ;

opt_unique_word
    : { }
    | UNIQUE
    ;

savepoint_retain_clauses
    : retain_cursors_clause
    | retain_cursors_clause retain_locks_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | retain_locks_clause retain_cursors_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

retain_cursors_clause
    : ON ROLLBACK RETAIN CURSORS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

retain_locks_clause
    : ON ROLLBACK RETAIN LOCKS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

lock_table_item
    : qualified_name opt_lock_partition IN_ lock_table_mode MODE
      { YYGUARD; ZOS_EXPR($1, ::ZK7NS::zos_act::QNAME, $1); BUILD($1, RPN_TableRef, $1, $2); WRAP($1, RPN_TableRefList);
        BUILD($$, RPN_LockTableItem, $1, $3, $4, $5); }
    ;

opt_lock_partition
    : { }
    | lock_partition_word IntegerLiteral
      { YYGUARD; ZOS_EXPR($2, ::ZK7NS::zos_act::NUM_LITERAL, $2); BUILD($$, RPN_TableRefPartition, $1, $2); }
    ;

lock_partition_word
    : PARTITION
    | PART
    ;

lock_table_mode
    : SHARE { YYGUARD; WRAP($1, RPN_LockMode); $$ = $1; }
    | EXCLUSIVE { YYGUARD; WRAP($1, RPN_LockMode); $$ = $1; }
    ;
