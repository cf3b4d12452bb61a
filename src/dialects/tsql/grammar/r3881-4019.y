/* Rules 3881..4019: RESTORE in its eight forms (each also written with the
   deprecated LOAD), and the option values BACKUP and RESTORE share. Device
   and file names are text only; passwords stay ordinary tokens. */

restore_statement
    : /*#3881*/ restore_database_statement
    | /*#3882*/ restore_log_statement
    | /*#3883*/ restore_database_from_snapshot
    | /*#3884*/ restore_filelistonly_statement
    | /*#3885*/ restore_headeronly_statement
    | /*#3886*/ restore_labelonly_statement
    | /*#3887*/ restore_rewindonly_statement
    | /*#3888*/ restore_verifyonly_statement
    ;

restore_rewindonly_statement
    : /*#3889*/ restore_or_load REWINDONLY FROM backup_device_list opt_rewindonly_with_option { YYGUARD; BUILD($$, RPN_RestoreRewindonly, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "RESTORE REWINDONLY"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_rewindonly_with_option
    : /*#3890*/ %prec LOW_PRECEDENCE
    | /*#3891*/ WITH unload_or_nounload { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

restore_or_load
    : /*#3892*/ RESTORE
    | /*#3893*/ LOAD { YYGUARD; DEPRECATED($$, "8.0.0", "Use: RESTORE instead of LOAD", "Backward compatibility: LOAD"); }
    ;

restore_database_from_snapshot
    : /*#3894*/ restore_or_load DATABASE identifier_or_variable FROM DATABASE_SNAPSHOT Equal snapshot_name_literal { YYGUARD; BUILD($$, RPN_RestoreDatabase, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

restore_database_statement
    : /*#3895*/ restore_or_load DATABASE identifier_or_variable opt_file_or_filegroup_list opt_from_devices opt_restore_database_with_options { YYGUARD; BUILD($$, RPN_RestoreDatabase, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

restore_headeronly_statement
    : /*#3896*/ restore_or_load HEADERONLY FROM backup_device_list opt_headeronly_with_options { YYGUARD; BUILD($$, RPN_RestoreHeaderOnly, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

restore_labelonly_statement
    : /*#3897*/ restore_or_load LABELONLY FROM backup_device_list opt_labelonly_with_options { YYGUARD; BUILD($$, RPN_RestoreLabelOnly, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_labelonly_with_options
    : /*#3898*/ %prec LOW_PRECEDENCE
    | /*#3899*/ WITH labelonly_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

labelonly_option_list
    : /*#3900*/ labelonly_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3901*/ labelonly_option_list ',' labelonly_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

labelonly_option
    : /*#3902*/ medianame_option { YYGUARD; SUPPORTED($$, "9.0.0", "MEDIANAME = media_name"); }
    | /*#3903*/ mediapassword_option { YYGUARD; SUPPORTED($$, "8.0.0", "MEDIAPASSWORD = {mediapassword | @mediapassword_variable}"); }
    | /*#3904*/ checksum_or_no_checksum { YYGUARD; SUPPORTED($$, "9.0.0", "CHECKSUM | NO_CHECKSUM"); }
    | /*#3905*/ continue_after_error_or_stop_on_error { YYGUARD; SUPPORTED($$, "9.0.0", "CONTINUE_AFTER_ERROR | STOP_ON_ERROR"); }
    | /*#3906*/ rewind_or_norewind { YYGUARD; SUPPORTED($$, "8.0.0", "REWIND | NOREWIND"); }
    | /*#3907*/ unload_or_nounload
    | /*#3908*/ file_number_option { YYGUARD; UNDOCUMENTED($$, "0", "FILE = value"); }
    ;

restore_verifyonly_statement
    : /*#3909*/ restore_or_load VERIFYONLY FROM backup_device_list opt_verifyonly_with_options { YYGUARD; BUILD($$, RPN_RestoreVerifyOnly, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_verifyonly_with_options
    : /*#3910*/ %prec LOW_PRECEDENCE
    | /*#3911*/ WITH verifyonly_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

verifyonly_option_list
    : /*#3912*/ verifyonly_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3913*/ verifyonly_option_list ',' verifyonly_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

verifyonly_option
    : /*#3914*/ LOADHISTORY
    | /*#3915*/ move_option { YYGUARD; SUPPORTED($$, "9.0.0", "MOVE 'logical_file_name' TO 'operating_system_file_name' [,..n]"); }
    | /*#3916*/ file_number_option
    | /*#3917*/ password_option { YYGUARD; SUPPORTED($$, "8.0.0", "PASSWORD = {password | @password_variable}"); }
    | /*#3918*/ medianame_option { YYGUARD; SUPPORTED($$, "9.0.0", "MEDIANAME = media_name"); }
    | /*#3919*/ mediapassword_option { YYGUARD; SUPPORTED($$, "8.0.0", "MEDIAPASSWORD = {mediapassword | @mediapassword_variable}"); }
    | /*#3920*/ checksum_or_no_checksum { YYGUARD; SUPPORTED($$, "9.0.0", "CHECKSUM | NO_CHECKSUM"); }
    | /*#3921*/ continue_after_error_or_stop_on_error { YYGUARD; SUPPORTED($$, "9.0.0", "CONTINUE_AFTER_ERROR | STOP_ON_ERROR"); }
    | /*#3922*/ stats_option { YYGUARD; SUPPORTED($$, "9.0.0", "STATS [ = percentage ]"); }
    | /*#3923*/ rewind_or_norewind { YYGUARD; SUPPORTED($$, "8.0.0", "REWIND | NOREWIND"); }
    | /*#3924*/ unload_or_nounload
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_restore_database_with_options
    : /*#3925*/ %prec LOW_PRECEDENCE
    | /*#3926*/ WITH restore_database_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

restore_database_option_list
    : /*#3927*/ restore_database_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3928*/ restore_database_option_list ',' restore_database_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_headeronly_with_options
    : /*#3929*/ %prec LOW_PRECEDENCE
    | /*#3930*/ WITH headeronly_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

headeronly_option_list
    : /*#3931*/ headeronly_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3932*/ headeronly_option_list ',' headeronly_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

restore_database_option
    : /*#3933*/ restore_recovery_option
    | /*#3934*/ PARTIAL { YYGUARD; SUPPORTED($$, "8.0.0", "Restore part of a database: PARTIAL"); }
    | /*#3935*/ restore_common_option
    | /*#3936*/ keep_replication_option
    | /*#3937*/ keep_cdc_option
    | /*#3938*/ restore_broker_option
    | /*#3939*/ point_in_time_option
    ;

restore_common_option
    : /*#3940*/ move_option
    | /*#3941*/ REPLACE
    | /*#3942*/ RESTART
    | /*#3943*/ RESTRICTED_USER { YYGUARD; SUPPORTED($$, "8.0.0", "RESTRICTED_USER"); }
    | /*#3944*/ DBO_ONLY { YYGUARD; DEPRECATED($$, "8.0.0", "Use: RESTRICTED_USER", "DBO_ONLY"); }
    | /*#3945*/ file_number_option
    | /*#3946*/ password_option { YYGUARD; SUPPORTED($$, "8.0.0", "PASSWORD = {password | @password_variable}"); }
    | /*#3947*/ medianame_option
    | /*#3948*/ mediapassword_option { YYGUARD; SUPPORTED($$, "8.0.0", "MEDIAPASSWORD = {mediapassword | @mediapassword_variable}"); }
    | /*#3949*/ blocksize_option
    | /*#3950*/ buffercount_option
    | /*#3951*/ maxtransfersize_option
    | /*#3952*/ checksum_or_no_checksum { YYGUARD; SUPPORTED($$, "9.0.0", "CHECKSUM | NO_CHECKSUM"); }
    | /*#3953*/ continue_after_error_or_stop_on_error { YYGUARD; SUPPORTED($$, "9.0.0", "CONTINUE_AFTER_ERROR | STOP_ON_ERROR"); }
    | /*#3954*/ stats_option
    | /*#3955*/ rewind_or_norewind { YYGUARD; SUPPORTED($$, "8.0.0", "REWIND | NOREWIND"); }
    | /*#3956*/ unload_or_nounload
    ;

keep_replication_option
    : /*#3957*/ KEEP_REPLICATION { YYGUARD; SUPPORTED($$, "8.0.0", "KEEP_REPLICATION"); }
    ;

keep_cdc_option
    : /*#3958*/ KEEP_CDC { YYGUARD; SUPPORTED($$, "10.0.0", "KEEP_CDC"); }
    ;

restore_broker_option
    : /*#3959*/ ENABLE_BROKER { YYGUARD; SUPPORTED($$, "10.0.0", "ENABLE_BROKER"); }
    | /*#3960*/ ERROR_BROKER_CONVERSATIONS { YYGUARD; SUPPORTED($$, "10.0.0", "ERROR_BROKER_CONVERSATIONS"); }
    | /*#3961*/ NEW_BROKER { YYGUARD; SUPPORTED($$, "10.0.0", "NEW_BROKER"); }
    ;

point_in_time_option
    : /*#3962*/ stopat_option { YYGUARD; SUPPORTED($$, "8.0.0", "STOPAT"); }
    | /*#3963*/ stopatmark_option { YYGUARD; SUPPORTED($$, "8.0.0", "STOPATMARK"); }
    | /*#3964*/ stopbeforemark_option { YYGUARD; SUPPORTED($$, "8.0.0", "STOPBEFOREMARK"); }
    ;

maxtransfersize_option
    : /*#3965*/ MAXTRANSFERSIZE Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "MAXTRANSFERSIZE"); }
    ;

buffercount_option
    : /*#3966*/ BUFFERCOUNT Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "BUFFERCOUNT"); }
    ;

stats_option
    : /*#3967*/ STATS
    | /*#3968*/ STATS Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

headeronly_option
    : /*#3969*/ file_number_option { YYGUARD; SUPPORTED($$, "8.0.0", "FILE = file_number"); }
    | /*#3970*/ password_option { YYGUARD; SUPPORTED($$, "8.0.0", "PASSWORD = {password | @password_variable}"); }
    | /*#3971*/ medianame_option { YYGUARD; SUPPORTED($$, "9.0.0", "MEDIANAME = media_name"); }
    | /*#3972*/ mediapassword_option { YYGUARD; SUPPORTED($$, "8.0.0", "MEDIAPASSWORD = { mediapassword | @mediapassword_variable }"); }
    | /*#3973*/ checksum_or_no_checksum { YYGUARD; SUPPORTED($$, "9.0.0", "CHECKSUM | NO_CHECKSUM"); }
    | /*#3974*/ continue_after_error_or_stop_on_error { YYGUARD; SUPPORTED($$, "9.0.0", "CONTINUE_AFTER_ERROR | STOP_ON_ERROR"); }
    | /*#3975*/ rewind_or_norewind { YYGUARD; SUPPORTED($$, "8.0.0", "REWIND | NOREWIND"); }
    | /*#3976*/ unload_or_nounload
    ;

checksum_or_no_checksum
    : /*#3977*/ CHECKSUM
    | /*#3978*/ NO_CHECKSUM
    ;

continue_after_error_or_stop_on_error
    : /*#3979*/ CONTINUE_AFTER_ERROR
    | /*#3980*/ STOP_ON_ERROR
    ;

mediapassword_option
    : /*#3981*/ MEDIAPASSWORD Equal binary_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

move_option
    : /*#3982*/ MOVE string_constant TO string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

restore_recovery_option
    : /*#3983*/ NORECOVERY
    | /*#3984*/ RECOVERY
    | /*#3985*/ STANDBY Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3986*/ STANDBY Equal local_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.0.0", "STANDBY = @undo_file_name_var"); }
    ;

restore_filelistonly_statement
    : /*#3987*/ restore_or_load FILELISTONLY FROM backup_device_list opt_filelistonly_with_options { YYGUARD; BUILD($$, RPN_RestoreFilelistonly, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_filelistonly_with_options
    : /*#3988*/ %prec LOW_PRECEDENCE
    | /*#3989*/ WITH filelistonly_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

filelistonly_option_list
    : /*#3990*/ filelistonly_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3991*/ filelistonly_option_list ',' filelistonly_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

filelistonly_option
    : /*#3992*/ file_number_option
    | /*#3993*/ password_option { YYGUARD; SUPPORTED($$, "8.0.0", "PASSWORD = {password | @password_variable}"); }
    | /*#3994*/ medianame_option { YYGUARD; SUPPORTED($$, "9.0.0", "MEDIANAME = media_name"); }
    | /*#3995*/ mediapassword_option { YYGUARD; SUPPORTED($$, "8.0.0", "MEDIAPASSWORD = {mediapassword | @mediapassword_variable}"); }
    | /*#3996*/ checksum_or_no_checksum { YYGUARD; SUPPORTED($$, "9.0.0", "CHECKSUM | NO_CHECKSUM"); }
    | /*#3997*/ continue_after_error_or_stop_on_error { YYGUARD; SUPPORTED($$, "9.0.0", "CONTINUE_AFTER_ERROR | STOP_ON_ERROR"); }
    | /*#3998*/ rewind_or_norewind { YYGUARD; SUPPORTED($$, "8.0.0", "REWIND | NOREWIND"); }
    | /*#3999*/ unload_or_nounload
    ;

medianame_option
    : /*#4000*/ MEDIANAME Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

file_number_option
    : /*#4001*/ FILE Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

password_option
    : /*#4002*/ PASSWORD Equal binary_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

restore_log_statement
    : /*#4003*/ restore_or_load log_or_transaction identifier_or_variable opt_file_or_page_list opt_from_devices opt_restore_log_with_options { YYGUARD; BUILD($$, RPN_RestoreLog, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

opt_from_devices
    : /*#4004*/
    | /*#4005*/ FROM backup_device_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_restore_log_with_options
    : /*#4006*/ %prec LOW_PRECEDENCE
    | /*#4007*/ WITH restore_log_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

restore_log_option_list
    : /*#4008*/ restore_log_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4009*/ restore_log_option_list ',' restore_log_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

restore_log_option
    : /*#4010*/ restore_recovery_option
    | /*#4011*/ restore_common_option
    | /*#4012*/ keep_replication_option
    | /*#4013*/ point_in_time_option
    ;

blocksize_option
    : /*#4014*/ BLOCKSIZE_ Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

stopat_option
    : /*#4015*/ STOPAT Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

stopatmark_option
    : /*#4016*/ STOPATMARK Equal mark_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

stopbeforemark_option
    : /*#4017*/ STOPBEFOREMARK Equal mark_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

mark_name
    : /*#4018*/ string_constant
    | /*#4019*/ string_constant AFTER literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
