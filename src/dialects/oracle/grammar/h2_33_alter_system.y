/* ALTER SYSTEM. Every clause is a group, so its words and values become
   direct children of RPN_AlterSystem; only values (sizes, literals, names,
   the rolling-migration version) build nodes of their own. */

alter_system_statement
    : ALTER SYSTEM asys_clause { YYGUARD; BUILD($$, RPN_AlterSystem, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

asys_clause
    : ARCHIVE LOG asys_opt_thread asys_archive_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CHECKPOINT asys_opt_global
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CHECK DATAFILES asys_opt_global { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DUMP ACTIVE SESSION HISTORY asys_opt_minutes
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "10.1.0", "DUMP ... HISTORY [MINUTES integer]"); }
    | enable_disable_keyword DISTRIBUTED RECOVERY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | enable_disable_keyword RESTRICTED SESSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SET WALLET OPEN asys_wallet_auth
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "SET ENCRYPTION WALLET"); }
    | SET ENCRYPTION WALLET OPEN asys_wallet_auth
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "10.2.0", "SET ENCRYPTION WALLET"); }
    | SET ENCRYPTION WALLET CLOSE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "SET ENCRYPTION WALLET"); }
    | SET KEY asys_opt_ident asys_wallet_auth
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "SET ENCRYPTION KEY"); }
    | SET ENCRYPTION KEY asys_opt_ident asys_wallet_auth
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "10.2.0", "SET ENCRYPTION KEY"); }
    | FLUSH SHARED_POOL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FLUSH BUFFER_CACHE { YYGUARD; SUPPORTED($2, "10.1.0", "BUFFER_CACHE"); BUILD($$, TMP_LIST, $1, $2); }
    | DISCONNECT SESSION string_value asys_opt_post_transaction optional_immediate
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | KILL SESSION string_value optional_immediate { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SWITCH LOGFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SUSPEND
    | RESUME
    | QUIESCE RESTRICTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "QUIESCE RESTRICTED"); }
    | UNQUIESCE { YYGUARD; SUPPORTED($1, "9.0.1", "UNQUIESCE"); }
    | REGISTER { YYGUARD; SUPPORTED($1, "9.0.1", "REGISTER"); }
    | SHUTDOWN optional_immediate ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SET asys_setting_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RESET asys_reset_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "RESET alter_system_reset_clause"); }
    | START ROLLING MIGRATION TO asys_version_number
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "11.1.0", "ROLLING MIGRATION"); }
    | STOP ROLLING MIGRATION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "ROLLING MIGRATION"); }
    ;

asys_opt_thread
    : /* empty */
    | THREAD integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INSTANCE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "INSTANCE string"); }
    ;

asys_archive_target
    : STOP
    | SEQUENCE integer_value asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CHANGE integer_value asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CURRENT asys_opt_noswitch asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | GROUP integer_value asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | LOGFILE string_value asys_opt_backup_controlfile asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | NEXT asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | START asys_opt_to { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asys_opt_to
    : /* empty */
    | TO string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asys_opt_noswitch
    : /* empty */
    | NOSWITCH { YYGUARD; SUPPORTED($1, "9.0.1", "NOSWITCH"); }
    ;

asys_opt_backup_controlfile
    : /* empty */
    | USING BACKUP CONTROLFILE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "USING BACKUP CONTROLFILE"); }
    ;

asys_opt_global
    : /* empty */
    | GLOBAL
    | LOCAL
    ;

asys_opt_minutes
    : /* empty */
    | MINUTES integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asys_wallet_auth
    : AUTHENTICATED
    | IDENTIFIED BY ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

asys_opt_ident
    : /* empty */
    | ident
    ;

asys_opt_post_transaction
    : /* empty */
    | POST_TRANSACTION
    ;

asys_version_number
    : DecimalLiteral DecimalLiteral DecimalLiteral DecimalLiteral
      { YYGUARD; BUILD($$, RPN_OracleVersion, $1, $2, $3, $4); }
    ;

asys_setting_list
    : asys_setting { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | asys_setting_list asys_setting { YYGUARD; APPEND($1, $2); }
    ;

asys_setting
    : ident Equal asys_parameter_value asys_opt_comment asys_opt_deferred asys_opt_scope asys_opt_sid
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | USE_STORED_OUTLINES Equal asys_outline_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "USE_STORED_OUTLINES = value"); }
    ;

asys_outline_value
    : TRUE_
    | FALSE_
    | name
    ;

asys_parameter_value
    : asys_name_list
    | IntegerLiteral asys_opt_k_or_m { YYGUARD; BUILD($$, RPN_Size, $1, $2); }
    | TRUE_ { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 211); }
    | FALSE_ { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 211); }
    | asys_string_list
    | DecimalLiteral
    | DecimalLiteral DecimalLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asys_opt_k_or_m
    : /* empty */
    | K
    | M
    /* Parameter sizes are often given in gigabytes or terabytes (sga_target = 2G). */
    | G
    | T
    ;

asys_name_list
    : name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | asys_name_list ',' name { YYGUARD; APPEND($1, $2, $3); }
    ;

asys_string_list
    : string_literal { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | asys_string_list ',' string_literal { YYGUARD; APPEND($1, $2, $3); }
    ;

asys_opt_comment
    : /* empty */
    | COMMENT string_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "COMMENT"); }
    | COMMENT Equal string_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "COMMENT=comment"); }
    ;

asys_opt_deferred
    : /* empty */
    | DEFERRED { YYGUARD; SUPPORTED($1, "9.0.1", "DEFERRED"); }
    ;

asys_opt_scope
    : /* empty */
    | SCOPE Equal asys_scope_word
      { YYGUARD; SUPPORTED($3, "9.0.1", ::ZK7NS::ora_act::ScopeFeatureText($3).data());
        BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

asys_scope_word
    : MEMORY
    | SPFILE
    | BOTH
    ;

asys_opt_sid
    : /* empty */
    | SID Equal string_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "SID = string"); }
    | SID Equal '*' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "SID = *"); }
    ;

asys_reset_list
    : asys_reset { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | asys_reset_list asys_reset { YYGUARD; APPEND($1, $2); }
    ;

asys_reset
    : ident asys_opt_scope asys_opt_sid { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
