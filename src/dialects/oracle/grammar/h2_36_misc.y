/* Short statements: FLASHBACK DATABASE and FLASHBACK TABLE, PURGE, TRUNCATE,
   RENAME, LOCK TABLE, CALL and EXPLAIN PLAN. */

flashback_clause_2
    : FLASHBACK flb_opt_standby DATABASE opt_name TO flb_opt_before scn_or_timestamp expr
      { YYGUARD; BUILD($$, RPN_FlashbackDatabase, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    | FLASHBACK flb_opt_standby DATABASE opt_name TO flb_opt_before RESETLOGS
      { YYGUARD; BUILD($$, RPN_FlashbackDatabase, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt);
        SUPPORTED($$, "10.2.0", "FLASHBACK DATABASE ... RESETLOGS"); }
    | FLASHBACK flb_opt_standby DATABASE opt_name TO RESTORE POINT expr
      { YYGUARD; BUILD($$, RPN_FlashbackDatabase, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt);
        SUPPORTED($$, "10.2.0", "FLASHBACK DATABASE ... RESTORE POINT"); }
    ;

flb_opt_standby
    : /* empty */
    | STANDBY
    ;

flb_opt_before
    : /* empty */
    | BEFORE
    ;

flashback_clause_3
    : FLASHBACK TABLE qualified_name_list TO flb_table_target
      { YYGUARD; BUILD($$, RPN_FlashbackTable, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

flb_table_target
    : SCN expr flb_opt_triggers { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TIMESTAMP expr flb_opt_triggers { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RESTORE POINT expr flb_opt_triggers
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); SUPPORTED($1, "10.2.0", "FLASHBACK TABLE ... RESTORE POINT");
        BUILD($$, TMP_LIST, $1, $3, $4); }
    | BEFORE DROP flb_opt_rename { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

flb_opt_triggers
    : /* empty */
    | enable_disable_keyword TRIGGERS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

flb_opt_rename
    : /* empty */
    | RENAME TO name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

purge_clause
    : PURGE misc_purge_target { YYGUARD; BUILD($$, RPN_Purge, $1, $2); WRAP($$, RPN_Stmt); }
    ;

misc_purge_target
    : TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INDEX qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RECYCLEBIN
    | DBA_RECYCLEBIN
    | TABLESPACE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLESPACE qualified_name USER ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

truncate_clause
    : TRUNCATE TABLE qualified_name opt_db_link misc_opt_mv_log_option misc_opt_storage
      { YYGUARD; if (!IS_EMPTY($4)) APPEND($3, $4);
        BUILD($$, RPN_TruncateTable, $1, $2, $3, $5, $6); WRAP($$, RPN_Stmt); }
    | TRUNCATE CLUSTER qualified_name misc_opt_storage
      { YYGUARD; BUILD($$, RPN_TruncateCluster, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

misc_opt_mv_log_option
    : /* empty */
    | PRESERVE materialized_clause LOG { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PURGE materialized_clause LOG { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

misc_opt_storage
    : /* empty */
    | DROP STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP ALL STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "DROP ALL STORAGE"); }
    | REUSE STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

rename_clause
    : RENAME name TO name { YYGUARD; BUILD($$, RPN_Rename, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

lock_clause
    : LOCK TABLE lock_table_ref_list IN_ lock_mode MODE lock_wait
      { YYGUARD; BUILD($3, RPN_LockTableItem, $3, $4, $5, $6, $7); BUILD($$, RPN_LockTable, $1, $2, $3);
        WRAP($$, RPN_Stmt); }
    ;

call_clause
    : CALL name_or_call misc_opt_into
      { YYGUARD; BUILD($$, RPN_Call, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

misc_opt_into
    : /* empty */
    | INTO host_variable { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    ;

explain_clause
    : EXPLAIN PLAN misc_opt_statement_id misc_opt_explain_into FOR misc_explainable_statement
      { YYGUARD; WRAP($6, RPN_ExplainFor); BUILD($$, RPN_Explain, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

misc_opt_statement_id
    : /* empty */
    | SET STATEMENT_ID Equal string_operand { YYGUARD; BUILD($$, RPN_ExplainStatementId, $1, $2, $3, $4); }
    ;

misc_opt_explain_into
    : /* empty */
    | INTO ident '.' ident opt_db_link
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4, $5); BUILD($$, RPN_ExplainInto, $1, $2); }
    | INTO ident opt_db_link { YYGUARD; BUILD($2, RPN_QName, $2, $3); BUILD($$, RPN_ExplainInto, $1, $2); }
    ;

misc_explainable_statement
    : select_statement
    | insert_clause
    | update_clause
    | delete_clause
    | create_table
    | create_index_stmt
    | alter_index
    ;
