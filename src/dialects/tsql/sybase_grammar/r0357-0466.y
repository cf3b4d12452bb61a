/* Rules 357..466: the transaction statements (BEGIN, COMMIT, ROLLBACK,
   ROLLBACK TRIGGER, SAVE, PREPARE), the server commands (SETUSER,
   CHECKPOINT, SHUTDOWN, KILL, REORG, REMOVE JAVA and the DUMP, LOAD,
   RECONFIGURE and DISK commands), USE, CONNECT and DISCONNECT. */

transaction_stmt
    : /*#357*/ begin_transaction_stmt
    | /*#358*/ commit_stmt
    | /*#359*/ rollback_stmt
    | /*#360*/ rollback_trigger_stmt
    | /*#361*/ save_transaction_stmt
    | /*#362*/ lock_table
    | /*#363*/ prepare_transaction_stmt
    ;

prepare_transaction_stmt
    : /*#364*/ PREPARE tran_keyword
      { YYGUARD; BUILD($1, RPN_PrepareTransaction, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

/* A transaction's name: RPN_TransactionSavepointName over its RPN_QName. */
begin_transaction_stmt
    : /*#365*/ BEGIN tran_keyword { YYGUARD; BUILD($1, RPN_BeginTransaction, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#366*/ BEGIN tran_keyword transaction_name
      { YYGUARD; WRAP($3, RPN_QName); WRAP($3, RPN_TransactionSavepointName);
        BUILD($1, RPN_BeginTransaction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

commit_stmt
    : /*#367*/ COMMIT tran_or_work { YYGUARD; BUILD($1, RPN_Commit, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#368*/ COMMIT tran_or_work transaction_name
      { YYGUARD; WRAP($3, RPN_QName); WRAP($3, RPN_TransactionSavepointName);
        BUILD($1, RPN_Commit, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | /*#369*/ COMMIT { YYGUARD; BUILD($1, RPN_Commit, $1); BUILD($$, RPN_Stmt, $1); }
    ;

tran_or_work
    : /*#370*/ tran_keyword
    | /*#371*/ WORK
    ;

rollback_trigger_stmt
    : /*#372*/ ROLLBACK TRIGGER opt_with_raiserror
      { YYGUARD; BUILD($1, RPN_RollbackTrigger, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

opt_with_raiserror
    : /*#373*/
    | /*#374*/ WITH raiserror_stmt { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

rollback_stmt
    : /*#375*/ ROLLBACK tran_or_work opt_transaction_name
      { YYGUARD; if (!IS_EMPTY($3)) { WRAP($3, RPN_QName); WRAP($3, RPN_TransactionSavepointName); }
        BUILD($1, RPN_Rollback, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | /*#376*/ ROLLBACK { YYGUARD; BUILD($1, RPN_Rollback, $1); BUILD($$, RPN_Stmt, $1); }
    ;

/* A savepoint's name is its RPN_QName alone. */
save_transaction_stmt
    : /*#377*/ SAVE tran_keyword opt_transaction_name
      { YYGUARD; if (!IS_EMPTY($3)) WRAP($3, RPN_QName); BUILD($1, RPN_Savepoint, $1, $2, $3);
        BUILD($$, RPN_Stmt, $1); }
    ;

tran_keyword
    : /*#378*/ TRAN
    | /*#379*/ TRANSACTION
    ;

opt_transaction_name
    : /*#380*/
    | /*#381*/ transaction_name
    ;

transaction_name
    : /*#382*/ identifier
    | /*#383*/ AtIdentifier
    ;

/* ---- Server commands ---- */
admin_stmt
    : /*#384*/ setuser_stmt
    | /*#385*/ dump_statement
    | /*#386*/ load_statement
    | /*#387*/ reconfigure
    | /*#388*/ checkpoint_stmt
    | /*#389*/ shutdown_stmt
    | /*#390*/ kill_stmt
    | /*#391*/ disk_init_statement
    | /*#392*/ disk_mirror_statement
    | /*#393*/ disk_refit_statement
    | /*#394*/ disk_reinit_statement
    | /*#395*/ disk_remirror_statement
    | /*#396*/ disk_resize_statement
    | /*#397*/ disk_unmirror_statement
    | /*#398*/ remove_java_stmt
    | /*#399*/ reorg_stmt
    ;

reorg_stmt
    : /*#400*/ REORG reorg_action { YYGUARD; BUILD($1, RPN_Reorg, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

reorg_action
    : /*#401*/ reorg_compact_kind object_name opt_partition_clause opt_reorg_with
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#402*/ RECLAIM_SPACE object_name opt_reclaim_index_name opt_partition_clause opt_reorg_with
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#403*/ REBUILD object_name opt_rebuild_index { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_rebuild_index
    : /*#404*/
    | /*#405*/ identifier opt_partition_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

reorg_compact_kind
    : /*#406*/ FORWARDED_ROWS
    | /*#407*/ COMPACT
    ;

opt_reclaim_index_name
    : /*#408*/
    | /*#409*/ identifier
    ;

opt_reorg_with
    : /*#410*/
    | /*#411*/ WITH RESUME { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#412*/ WITH reorg_time_limit { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#413*/ WITH reorg_time_limit ',' RESUME { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#414*/ WITH RESUME ',' reorg_time_limit { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

reorg_time_limit
    : /*#415*/ TIME Equal integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_partition_clause
    : /*#416*/
    | /*#417*/ partition_clause
    ;

partition_clause
    : /*#418*/ PARTITION partition_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

remove_java_stmt
    : /*#419*/ REMOVE JAVA java_object_kind java_name_list opt_retain_classes
      { YYGUARD; BUILD($1, RPN_DropJava, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

opt_retain_classes
    : /*#420*/
    | /*#421*/ RETAIN CLASSES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

java_name_list
    : /*#422*/ java_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#423*/ java_name_list ',' java_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A quoted name is a name: its token becomes an identifier. */
name_or_string_expr
    : /*#424*/ qname_expression
    | /*#425*/ string_constant
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_Expr, $1);
        EXPR_CAT($$, ::ZK7NS::tsql_act::QNAME); }
    ;

java_name
    : /*#426*/ simple_name
    | /*#427*/ string_constant { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
    ;

java_object_kind
    : /*#428*/ CLASS
    | /*#429*/ PACKAGE
    | /*#430*/ JAR
    ;

kill_stmt
    : /*#431*/ KILL kill_target { YYGUARD; BUILD($1, RPN_Kill, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#432*/ KILL kill_target WITH STATUSONLY
      { YYGUARD; SUPPORTED_RANGE($3, "15.0.0", $3, $4, "WITH STATUSONLY"); BUILD($1, RPN_Kill, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); }
    ;

kill_target
    : /*#433*/ signed_integer_expression
    ;

setuser_stmt
    : /*#434*/ SETUSER opt_setuser_name { YYGUARD; BUILD($1, RPN_Set, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

opt_setuser_name
    : /*#435*/
    | /*#436*/ string_constant
    ;

disconnect_stmt
    : /*#437*/ DISCONNECT opt_disconnect_target
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "15.0.0", "Disconnect options");
        BUILD($1, RPN_Disconnect, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

opt_disconnect_target
    : /*#438*/
    | /*#439*/ ALL
    | /*#440*/ FROM ASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#441*/ connection_name
    ;

connect_stmt
    : /*#442*/ CONNECT opt_connect_target { YYGUARD; BUILD($1, RPN_Connect, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

opt_connect_target
    : /*#443*/
    | /*#444*/ TO server_or_host_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#445*/ connect_option_list { YYGUARD; SUPPORTED($$, "15.0.0", "JDBC connect type"); }
    | /*#446*/ USING string_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

connect_option_list
    : /*#447*/ connect_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#448*/ connect_option_list connect_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

connect_option
    : /*#449*/ TO ASE server_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#450*/ DATABASE database_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#451*/ AS connection_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#452*/ USER user_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#453*/ IDENTIFIED BY name_or_string_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

use_stmt
    : /*#454*/ USE use_target { YYGUARD; BUILD($1, RPN_UseDb, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

use_target
    : /*#455*/ database_name
    | /*#456*/ local_variable
    ;

checkpoint_stmt
    : /*#457*/ CHECKPOINT { YYGUARD; BUILD($1, RPN_Checkpoint, $1); BUILD($$, RPN_Stmt, $1); }
    | /*#458*/ CHECKPOINT ALL
      { YYGUARD; SUPPORTED($2, "15.0.0", "ALL"); BUILD($1, RPN_Checkpoint, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#459*/ CHECKPOINT database_name_list
      { YYGUARD; SUPPORTED($2, "15.0.0", "DB-names in CHECKPOINT statement"); BUILD($1, RPN_Checkpoint, $1, $2);
        BUILD($$, RPN_Stmt, $1); }
    ;

shutdown_stmt
    : /*#460*/ SHUTDOWN opt_shutdown_server opt_shutdown_wait
      { YYGUARD; BUILD($1, RPN_Shutdown, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

opt_shutdown_server
    : /*#461*/
    | /*#462*/ server_or_host_name
    ;

opt_shutdown_wait
    : /*#463*/
    | /*#464*/ WITH WAIT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#465*/ WITH WAIT Equal string_literal_expression
      { YYGUARD; SUPPORTED_RANGE($3, "15.5.0", $3, $4, "Waiting time"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#466*/ WITH NOWAIT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
