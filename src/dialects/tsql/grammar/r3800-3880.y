/* Rules 3800..3880: the WITH options of BACKUP DATABASE and the BACKUP LOG
   statement with its options. Passwords stay ordinary tokens. */

backup_device_value
    : /*#3800*/ string_constant
    | /*#3801*/ local_variable
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_backup_with_options
    : /*#3802*/ %prec LOW_PRECEDENCE
    | /*#3803*/ WITH backup_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

backup_option_list
    : /*#3804*/ backup_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3805*/ backup_option_list ',' backup_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

literal_or_variable
    : /*#3806*/ local_variable
    | /*#3807*/ constant_literal
    ;

backup_option
    : /*#3808*/ blocksize_option
    | /*#3809*/ checksum_or_no_checksum { YYGUARD; SUPPORTED($$, "9.0.0", "CHECKSUM | NO_CHECKSUM"); }
    | /*#3810*/ continue_after_error_or_stop_on_error { YYGUARD; SUPPORTED($$, "9.0.0", "CONTINUE_AFTER_ERROR | STOP_ON_ERROR"); }
    | /*#3811*/ description_option
    | /*#3812*/ DIFFERENTIAL { YYGUARD; SUPPORTED($$, "8.0.0", "DIFFERENTIAL"); }
    | /*#3813*/ expiration_option
    | /*#3814*/ password_option { YYGUARD; SUPPORTED($$, "8.0.0", "PASSWORD = {password | @password_variable}"); }
    | /*#3815*/ format_or_noformat
    | /*#3816*/ init_or_noinit
    | /*#3817*/ noskip_or_skip
    | /*#3818*/ mediadescription_option
    | /*#3819*/ medianame_option
    | /*#3820*/ mediapassword_option { YYGUARD; SUPPORTED($$, "8.0.0", "MEDIAPASSWORD = {mediapassword | @mediapassword_variable}"); }
    | /*#3821*/ backup_name_option
    | /*#3822*/ rewind_or_norewind { YYGUARD; SUPPORTED($$, "8.0.0", "REWIND | NOREWIND"); }
    | /*#3823*/ unload_or_nounload
    | /*#3824*/ RESTART
    | /*#3825*/ stats_option
    | /*#3826*/ COPY_ONLY { YYGUARD; SUPPORTED($$, "9.0.0", "COPY_ONLY"); }
    | /*#3827*/ compression_or_no_compression
    | /*#3828*/ maxtransfersize_option
    | /*#3829*/ buffercount_option
    ;

description_option
    : /*#3830*/ DESCRIPTION Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

expiration_option
    : /*#3831*/ expiredate_or_retaindays Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

mediadescription_option
    : /*#3832*/ MEDIADESCRIPTION Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

expiredate_or_retaindays
    : /*#3833*/ EXPIREDATE
    | /*#3834*/ RETAINDAYS
    ;

format_or_noformat
    : /*#3835*/ FORMAT
    | /*#3836*/ NOFORMAT
    ;

init_or_noinit
    : /*#3837*/ INIT
    | /*#3838*/ NOINIT
    ;

noskip_or_skip
    : /*#3839*/ NOSKIP
    | /*#3840*/ SKIP
    ;

backup_name_option
    : /*#3841*/ NAME Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

rewind_or_norewind
    : /*#3842*/ REWIND
    | /*#3843*/ NOREWIND
    ;

unload_or_nounload
    : /*#3844*/ UNLOAD
    | /*#3845*/ NOUNLOAD
    ;

no_log_or_truncate_only
    : /*#3846*/ NO_LOG
    | /*#3847*/ TRUNCATE_ONLY
    ;

backup_log_statement
    : /*#3848*/ backup_keyword log_or_transaction identifier_or_variable TO backup_device_list opt_mirror_to_list opt_backup_log_with_options
      { YYGUARD; SUPPORTED($6, "9.0.0", "MIRROR TO ...");
        BUILD($$, RPN_BackupLog, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    | /*#3849*/ backup_log_truncate { YYGUARD; WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

backup_log_truncate
    : /*#3850*/ backup_keyword log_or_transaction identifier_or_variable WITH no_log_or_truncate_only
      { YYGUARD; BUILD($$, RPN_BackupLog, $1, $2, $3, $4, $5);
        DEPRECATED($$, "10.0.0", "BACKUP LOG ... WITH { NO_LOG | TRUNCATE_ONLY }", "Removed from the BOL"); }
    ;

log_or_transaction
    : /*#3851*/ LOG
    | /*#3852*/ tran_keyword
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_backup_log_with_options
    : /*#3853*/ %prec LOW_PRECEDENCE
    | /*#3854*/ WITH backup_log_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

backup_log_option_list
    : /*#3855*/ backup_log_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3856*/ backup_log_option_list ',' backup_log_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* Every option but COMPRESSION and NO_COMPRESSION gets its own node. */
backup_log_option
    : /*#3857*/ blocksize_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3858*/ checksum_or_no_checksum { YYGUARD; SUPPORTED($1, "9.0.0", "CHECKSUM | NO_CHECKSUM"); WRAP($$, RPN_BackupLogOption); }
    | /*#3859*/ continue_after_error_or_stop_on_error
      { YYGUARD; SUPPORTED($1, "9.0.0", "CONTINUE_AFTER_ERROR | STOP_ON_ERROR"); WRAP($$, RPN_BackupLogOption); }
    | /*#3860*/ description_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3861*/ expiration_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3862*/ password_option
      { YYGUARD; SUPPORTED($1, "8.0.0", "PASSWORD = {password | @password_variable}"); WRAP($$, RPN_BackupLogOption); }
    | /*#3863*/ format_or_noformat { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3864*/ init_or_noinit { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3865*/ noskip_or_skip { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3866*/ mediadescription_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3867*/ medianame_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3868*/ mediapassword_option
      { YYGUARD; SUPPORTED($1, "8.0.0", "MEDIAPASSWORD = {mediapassword | @mediapassword_variable}"); WRAP($$, RPN_BackupLogOption); }
    | /*#3869*/ backup_name_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3870*/ NO_TRUNCATE { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3871*/ NORECOVERY { YYGUARD; SUPPORTED($1, "8.0.0", "NORECOVERY"); WRAP($$, RPN_BackupLogOption); }
    | /*#3872*/ STANDBY Equal literal_or_variable
      { YYGUARD; SUPPORTED($1, "8.0.0", "STANDBY = undo_file_name"); BUILD($$, RPN_BackupLogOption, $1, $2, $3); }
    | /*#3873*/ rewind_or_norewind { YYGUARD; SUPPORTED($1, "8.0.0", "REWIND | NOREWIND"); WRAP($$, RPN_BackupLogOption); }
    | /*#3874*/ unload_or_nounload { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3875*/ RESTART { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3876*/ stats_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#3877*/ COPY_ONLY { YYGUARD; SUPPORTED($1, "9.0.0", "COPY_ONLY"); WRAP($$, RPN_BackupLogOption); }
    | /*#3878*/ compression_or_no_compression
    ;

compression_or_no_compression
    : /*#3879*/ COMPRESSION { YYGUARD; SUPPORTED($$, "10.0.0", "COMPRESSION"); }
    | /*#3880*/ NO_COMPRESSION { YYGUARD; SUPPORTED($$, "10.0.0", "NO_COMPRESSION"); }
    ;
