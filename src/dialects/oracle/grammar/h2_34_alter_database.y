/* ALTER DATABASE: startup, backup and recovery clauses (managed standby
   recovery included), data files and temp files, redo logs and supplemental
   logging, control files, standby roles and database settings. Clauses are
   groups that dissolve into RPN_AlterDatabase; recovery items build RPN_Todo.
   The small shared values (data file lists, WAIT/NOWAIT, IMMEDIATE, ADD or
   DROP, NO, REUSE, WITH or WITHOUT, ON or OFF, BIGFILE or SMALLFILE,
   FLASHBACK ON/OFF) are defined at the end. */

alter_database_statement
    : ALTER DATABASE adb_opt_name adb_clause
      { YYGUARD; BUILD($$, RPN_AlterDatabase, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

adb_opt_name
    : /* empty */
    | name
    ;

adb_clause
    : adb_startup_clause
    | adb_recover_clause
    | adb_managed_recovery_clause
    | adb_file_clause
    | adb_log_clause
    | adb_controlfile_clause
    | adb_standby_clause
    | adb_standby_clause parallel_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | adb_setting_clause
    ;

/* ---- Startup, shutdown and backup ---- */

adb_startup_clause
    : MOUNT
    | MOUNT STANDBY DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MOUNT CLONE DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OPEN adb_opt_open_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OPEN RESETLOGS adb_opt_open_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OPEN NORESETLOGS adb_opt_open_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OPEN READ WRITE adb_opt_open_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | OPEN READ WRITE RESETLOGS adb_opt_open_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | OPEN READ WRITE NORESETLOGS adb_opt_open_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | OPEN READ ONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CLOSE adb_opt_close_mode { YYGUARD; UNDOCUMENTED($1, "", "CLOSE"); BUILD($$, TMP_LIST, $1, $2); }
    | DISMOUNT
    | BEGIN BACKUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | END BACKUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_opt_open_mode
    : /* empty */
    | MIGRATE { YYGUARD; VERSION($1, "0", "9.2.0", "10.1.0", "", "MIGRATE"); }
    | UPGRADE
    | DOWNGRADE
    ;

adb_opt_close_mode
    : /* empty */
    | NORMAL
    | IMMEDIATE
    ;

/* ---- Recovery ---- */

adb_recover_clause
    : RECOVER adb_opt_automatic adb_opt_from adb_recover_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

adb_opt_automatic
    : /* empty */
    | AUTOMATIC
    ;

adb_opt_from
    : /* empty */
    | FROM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_recover_target
    : adb_opt_database_words adb_until_list adb_opt_recovery_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | adb_file_recovery adb_opt_recovery_options { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | LOGFILE string_value adb_opt_recovery_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CONTINUE
    | CONTINUE DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CANCEL
    ;

adb_opt_database_words
    : /* empty */
    | STANDBY DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATABASE
    ;

adb_until_list
    : /* empty */
    | adb_until_list adb_until_item { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

adb_until_item
    : UNTIL CANCEL { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | UNTIL TIME string_value { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | UNTIL CHANGE integer_value { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | USING BACKUP CONTROLFILE { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

adb_file_recovery
    : TABLESPACE name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATAFILE datafile_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | STANDBY TABLESPACE name_list adb_standby_until { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | STANDBY DATAFILE datafile_list adb_standby_until { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

adb_standby_until
    : UNTIL CONTROLFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UNTIL CONSISTENT WITH CONTROLFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

adb_opt_recovery_options
    : /* empty */
    | adb_recovery_option_list
    ;

adb_recovery_option_list
    : adb_recovery_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adb_recovery_option_list adb_recovery_option { YYGUARD; APPEND($1, $2); }
    ;

adb_recovery_option
    : TEST { YYGUARD; SUPPORTED($1, "9.0.1", "TEST"); }
    | ALLOW integer_value CORRUPTION
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.0.1", "ALLOW ... CORRUPTION"); }
    | parallel_clause
    ;

/* ---- Managed standby recovery ---- */

adb_managed_recovery_clause
    : RECOVER MANAGED STANDBY DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RECOVER MANAGED STANDBY DATABASE adb_managed_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | RECOVER MANAGED STANDBY DATABASE integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | RECOVER MANAGED STANDBY DATABASE adb_cancel_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | RECOVER MANAGED STANDBY DATABASE NOPARALLEL adb_cancel_clause
      { YYGUARD; WRAP($5, RPN_ParallelClause); UNDOCUMENTED($5, "", "PARALLEL option");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | RECOVER TO LOGICAL STANDBY name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "10.2.0", "RECOVER TO LOGICAL STANDBY identifier"); }
    | RECOVER TO LOGICAL STANDBY KEEP IDENTITY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "11.1.0", "RECOVER TO LOGICAL STANDBY KEEP IDENTITY"); }
    ;

adb_cancel_clause
    : CANCEL optional_immediate optional_wait_or_nowait { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

adb_managed_option_list
    : adb_managed_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adb_managed_option_list adb_managed_option { YYGUARD; APPEND($1, $2); }
    ;

adb_managed_option
    : DISCONNECT wait_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DISCONNECT FROM SESSION wait_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | TIMEOUT integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOTIMEOUT { YYGUARD; SUPPORTED($1, "9.2.0", "NOTIMEOUT"); }
    | NODELAY { YYGUARD; SUPPORTED($1, "9.0.1", "NODELAY"); }
    | DEFAULT DELAY_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "DEFAULT DELAY"); }
    | DELAY_ integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "DELAY"); }
    | NEXT integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "NEXT"); }
    | EXPIRE integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "EXPIRE"); }
    | NO EXPIRE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "NO  EXPIRE"); }
    | managed_recovery_parallel_clause
    | adb_through_clause { YYGUARD; SUPPORTED($1, "9.2.0", "THROUGH clause"); }
    | FINISH wait_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FINISH SKIP wait_mode { YYGUARD; SUPPORTED($2, "9.2.0", "SKIP"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | FINISH SKIP STANDBY LOGFILE wait_mode
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); SUPPORTED($2, "9.2.0", "SKIP STANDBY LOGFILE");
        BUILD($$, TMP_LIST, $1, $2, $5); }
    | FINISH FORCE optional_wait_or_nowait
      { YYGUARD; if (!IS_EMPTY($3)) BUILD($2, TMP_LIST, $2, $3);
        VERSION($2, "", "10.2.0", "11.1.0", "", "FORCE [[NO]WAIT]"); BUILD($$, TMP_LIST, $1, $2); }
    | USING CURRENT LOGFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | UNTIL CHANGE integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

adb_through_clause
    : THROUGH SEQUENCE integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | THROUGH THREAD integer_value SEQUENCE integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | THROUGH ALL ARCHIVELOG { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | THROUGH ALL SWITCHOVER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | THROUGH LAST SWITCHOVER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | THROUGH NEXT SWITCHOVER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* WAIT or NOWAIT after DISCONNECT and FINISH (both deprecated). */
wait_mode
    : /* empty */
    | WAIT { YYGUARD; VERSION($1, "", "9.0.1", "11.1.0", "", "WAIT"); }
    | NOWAIT { YYGUARD; VERSION($1, "", "9.0.1", "11.1.0", "", "WAIT"); }
    ;

/* ---- Data files and temp files ---- */

adb_file_clause
    : CREATE DATAFILE datafile_list adb_opt_create_as { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DATAFILE datafile_list adb_datafile_action { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TEMPFILE datafile_list adb_tempfile_action { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RENAME FILE_ file_name_list TO file_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

adb_opt_create_as
    : /* empty */
    | AS file_spec_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AS NEW_alpha { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "AS NEW"); }
    | AS NEW_nonalpha { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "AS NEW"); }
    ;

adb_datafile_action
    : ONLINE
    | OFFLINE
    | OFFLINE DROP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OFFLINE FOR DROP
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); SUPPORTED($2, "10.1.0", "FOR DROP"); BUILD($$, TMP_LIST, $1, $2); }
    | RESIZE size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | autoextend_clause
    | END BACKUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_tempfile_action
    : ONLINE
    | OFFLINE
    | DROP
    | DROP INCLUDING DATAFILES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "INCLUDING DATAFILES"); }
    | RESIZE size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | autoextend_clause
    ;

/* ---- Redo logs and supplemental logging ---- */

adb_log_clause
    : ARCHIVELOG
    | ARCHIVELOG MANUAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOARCHIVELOG
    | opt_no FORCE LOGGING { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.2.0", "[NO] FORCE LOGGING"); }
    | CLEAR adb_opt_unarchived LOGFILE adb_logfile_ref_list adb_opt_unrecoverable
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | ADD LOGFILE adb_logfile_to_add { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ADD STANDBY LOGFILE adb_logfile_to_add
      { YYGUARD; SUPPORTED($2, "9.0.1", "STANDBY"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP adb_drop_logfile_words adb_logfile_ref_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP adb_drop_logfile_words MEMBER adb_string_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | add_or_drop SUPPLEMENTAL LOG DATA
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "DROP SUPPLEMENTAL LOG DATA");
        SUPPORTED($$, "9.2.0", "ADD SUPPLEMENTAL LOG DATA"); }
    | add_or_drop SUPPLEMENTAL LOG DATA '(' adb_supplemental_item_list ')' COLUMNS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "9.0.1", "ADD SUPPLEMENTAL LOG DATA (list) COLUMNS"); }
    | add_or_drop SUPPLEMENTAL LOG DATA FOR PROCEDURAL REPLICATION
      { YYGUARD; BUILD($6, TMP_LIST, $6, $7); SUPPORTED($6, "11.1.0", "PROCEDURAL REPLICATION");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

adb_drop_logfile_words
    : LOGFILE
    | STANDBY LOGFILE { YYGUARD; SUPPORTED($1, "9.2.0", "STANDBY"); BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_opt_unarchived
    : /* empty */
    | UNARCHIVED
    ;

adb_opt_unrecoverable
    : /* empty */
    | UNRECOVERABLE DATAFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_logfile_to_add
    : adb_redo_log_list
    | THREAD integer_value adb_redo_log_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INSTANCE string_value adb_redo_log_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MEMBER adb_member_list TO adb_logfile_ref_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

adb_redo_log_list
    : adb_redo_log_entry { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adb_redo_log_list ',' adb_redo_log_entry { YYGUARD; APPEND($1, $2, $3); }
    ;

adb_redo_log_entry
    : GROUP integer_value redo_log_file_specification { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | redo_log_file_specification
    ;

/* Every member but the last reads as a redo log entry. */
adb_member_list
    : adb_member_file
    | adb_redo_log_list ',' adb_member_file { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

adb_member_file
    : string_value opt_reuse { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_logfile_ref_list
    : adb_logfile_ref { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adb_logfile_ref_list ',' adb_logfile_ref { YYGUARD; APPEND($1, $2, $3); }
    ;

adb_logfile_ref
    : GROUP integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '(' adb_string_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | string_value
    ;

adb_string_list
    : string_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adb_string_list ',' string_value { YYGUARD; APPEND($1, $2, $3); }
    ;

adb_supplemental_item_list
    : adb_supplemental_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adb_supplemental_item_list ',' adb_supplemental_item { YYGUARD; APPEND($1, $2, $3); }
    ;

adb_supplemental_item
    : PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UNIQUE INDEX { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL
    | UNIQUE
    | FOREIGN KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- Control files ---- */

adb_controlfile_clause
    : CREATE adb_opt_logical_physical STANDBY CONTROLFILE AS string_value opt_reuse
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | BACKUP CONTROLFILE TO string_value opt_reuse { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | BACKUP CONTROLFILE TO TRACE adb_opt_trace_as adb_opt_resetlogs
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

adb_opt_logical_physical
    : /* empty */
    | LOGICAL
    | PHYSICAL
    ;

adb_opt_trace_as
    : /* empty */
    | AS string_value opt_reuse
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.2.0", "AS  string [REUSE]"); }
    ;

adb_opt_resetlogs
    : /* empty */
    | RESETLOGS
    | NORESETLOGS
    ;

/* ---- Standby database and roles (each may be followed by a parallel
   clause, see adb_clause) ---- */

adb_standby_clause
    : ACTIVATE adb_opt_noted_physical_logical STANDBY DATABASE adb_opt_activate_finish
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | SET STANDBY DATABASE TO MAXIMIZE adb_protection_mode
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "9.2.0", "SET STANDBY DATABASE TO MAXIMIZE clause"); }
    | SET STANDBY DATABASE PROTECTED
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        VERSION($$, "0", "9.0.1", "9.2.0", "", "SET STANDBY DATABASE [UN]PROTECTED"); }
    | SET STANDBY DATABASE UNPROTECTED
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        VERSION($$, "0", "9.0.1", "9.2.0", "", "SET STANDBY DATABASE [UN]PROTECTED"); }
    | REGISTER adb_opt_or_replace adb_opt_noted_physical_logical LOGFILE adb_opt_logfile_spec adb_opt_for_ident
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.0.1", "REGISTER [OR REPLACE] clause"); }
    | adb_commit_or_prepare TO SWITCHOVER TO adb_opt_logical_physical adb_primary_or_standby adb_opt_session_shutdown
      adb_opt_plain_wait
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "9.2.0", "COMMIT TO SWITCHOVER TO clause"); }
    | adb_commit_or_prepare TO SWITCHOVER CANCEL
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.2.0", "COMMIT TO SWITCHOVER TO clause"); }
    | START LOGICAL STANDBY APPLY adb_opt_immediate_word adb_opt_nodelay adb_opt_apply_start
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "9.2.0", "START LOGICAL STANDBY APPLY clause"); }
    | adb_stop_or_abort LOGICAL STANDBY APPLY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.2.0", "STOP|ABORT LOGICAL STANDBY APPLY"); }
    | CONVERT TO SNAPSHOT STANDBY
      { YYGUARD; SUPPORTED($3, "11.1.0", "CONVERT TO SNAPSHOT STANDBY"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CONVERT TO PHYSICAL STANDBY
      { YYGUARD; SUPPORTED($3, "10.2.0", "CONVERT TO PHYSICAL STANDBY"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

adb_opt_noted_physical_logical
    : /* empty */
    | PHYSICAL { YYGUARD; SUPPORTED($1, "9.0.1", "PHYSICAL"); }
    | LOGICAL { YYGUARD; SUPPORTED($1, "9.2.0", "LOGICAL"); }
    ;

adb_opt_activate_finish
    : /* empty */
    | SKIP { YYGUARD; SUPPORTED($1, "9.2.0", "SKIP"); }
    | SKIP STANDBY LOGFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.2.0", "SKIP STANDBY LOGFILE"); }
    | FINISH APPLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.2.0", "FINISH  APPLY"); }
    ;

adb_protection_mode
    : PROTECTION
    | AVAILABILITY
    | PERFORMANCE
    ;

adb_opt_or_replace
    : /* empty */
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_opt_logfile_spec
    : /* empty */
    | file_specification
    ;

adb_opt_for_ident
    : /* empty */
    | FOR ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adb_commit_or_prepare
    : COMMIT
    | PREPARE
    ;

adb_primary_or_standby
    : PRIMARY
    | STANDBY
    ;

adb_opt_session_shutdown
    : /* empty */
    | with_or_without SESSION SHUTDOWN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

adb_opt_plain_wait
    : /* empty */
    | WAIT
    | NOWAIT
    ;

adb_opt_immediate_word
    : /* empty */
    | IMMEDIATE
    ;

adb_opt_nodelay
    : /* empty */
    | NODELAY
    ;

adb_opt_apply_start
    : /* empty */
    | new_keyword PRIMARY ident opt_db_link
      { YYGUARD; BUILD($3, RPN_QName, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3); }
    | INITIAL
    | INITIAL ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INITIAL IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SKIP FAILED_ TRANSACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FINISH
    ;

adb_stop_or_abort
    : STOP
    | ABORT
    ;

/* ---- Database settings ---- */

adb_setting_clause
    : CHARACTER SET ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | NATIONAL CHARACTER SET ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SET TIME_ZONE Equal string_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "SET TIME_ZONE = string"); }
    | DEFAULT TEMPORARY TABLESPACE ident
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "DEFAULT TEMPORARY TABLESPACE tablespace"); }
    | RENAME GLOBAL_NAME TO dotted_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SET DEFAULT bigfile_or_smallfile TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DEFAULT TABLESPACE ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ENABLE BLOCK CHANGE TRACKING adb_opt_using_file { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | DISABLE BLOCK CHANGE TRACKING { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | flashback_clause_4 { YYGUARD; SUPPORTED($1, "10.1.0", "FLASHBACK ON|OFF"); }
    | DEFAULT EDITION Equal qualified_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "DEFAULT EDITION CLAUSE"); }
    | RESET COMPATIBILITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONVERT
    | ENABLE PUBLIC THREAD integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ENABLE THREAD integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ENABLE INSTANCE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DISABLE THREAD integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DISABLE INSTANCE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | GUARD ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "GUARD ALL"); }
    | GUARD STANDBY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "GUARD STANDBY"); }
    | GUARD NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "GUARD NONE"); }
    ;

adb_opt_using_file
    : /* empty */
    | USING FILE_ string_value opt_reuse { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* ---- Shared values ---- */

datafile_list
    : adb_datafile_ref { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | datafile_list ',' adb_datafile_ref { YYGUARD; APPEND($1, $2, $3); }
    ;

adb_datafile_ref
    : string_operand
    | IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 212); SUPPORTED($$, "9.2.0", "integer in DATAFILE list"); }
    ;

wait_or_nowait
    : WAIT
    | NOWAIT { YYGUARD; SUPPORTED($1, "9.0.1", "NOWAIT"); }
    ;

optional_wait_or_nowait
    : /* empty */
    | wait_or_nowait
    ;

optional_immediate
    : /* empty */
    | IMMEDIATE
    ;

add_or_drop
    : ADD
    | DROP
    ;

opt_no
    : /* empty */
    | NO
    ;

opt_reuse
    : /* empty */
    | REUSE
    ;

with_or_without
    : WITH
    | WITHOUT
    ;

on_or_off
    : ON
    | OFF
    ;

bigfile_or_smallfile
    : BIGFILE
    | SMALLFILE
    ;

flashback_clause_4
    : FLASHBACK on_or_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
