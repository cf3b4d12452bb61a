/* RESTORE, RECOVER, FLASHBACK, SWITCH and REPLICATE. */

restore_command
    : RESTORE restore_objects { YYGUARD; BUILD($$, RPN_Restore, $1, $2); STMT($$); }
    | RESTORE restore_options restore_objects { YYGUARD; BUILD($$, RPN_Restore, $1, $2, $3); STMT($$); }
    | RESTORE restore_objects trailing_restore_options { YYGUARD; BUILD($$, RPN_Restore, $1, $2, $3); STMT($$); }
    | RESTORE restore_options restore_objects trailing_restore_options
      { YYGUARD; BUILD($$, RPN_Restore, $1, $2, $3, $4); STMT($$); }
    ;

restore_objects
    : restore_object_list
    | restore_object_list restore_operands { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '(' restore_object_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' restore_object_list restore_operands ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

restore_object_list
    : restore_object { YYGUARD; BUILD($$, RPN_RestoreObjectList, $1); }
    | restore_object_list restore_object { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

restore_object
    : archivelog_spec { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1); }
    | CONTROLFILE { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1); }
    | CONTROLFILE TO name { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2, $3); }
    | DATABASE { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1); }
    | DATABASE SKIP TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2, $3, $4); }
    | DATABASE SKIP FOREVER TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2, $3, $4, $5); }
    | DATABASE until_clause { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2); }
    | DATAFILE opt_eq datafile_list { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2, $3); }
    | PRIMARY CONTROLFILE { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2); }
    | PRIMARY CONTROLFILE TO file_list { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2, $3, $4); }
    | STANDBY CONTROLFILE { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2); }
    | STANDBY CONTROLFILE TO file_list { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2, $3, $4); }
    | SPFILE spfile_target { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2); }
    | TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_RestoreObjectItem, $1, $2); }
    ;

spfile_target
    : { }
    | TO file_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TO PFILE file_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FOR DB_UNIQUE_NAME name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TO file_item FOR DB_UNIQUE_NAME name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | TO PFILE file_item FOR DB_UNIQUE_NAME name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

restore_operands
    : restore_operand { YYGUARD; BUILD($$, RPN_RestoreOperandList, $1); }
    | restore_operands restore_operand { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

restore_operand
    : CHANNEL name { YYGUARD; BUILD($$, RPN_RestoreOperandItem, $1, $2); }
    | FROM TAG opt_eq tag { YYGUARD; BUILD($$, RPN_RestoreOperandItem, $1, $2, $3, $4); }
    | FROM AUTOBACKUP { YYGUARD; BUILD($$, RPN_RestoreOperandItem, $1, $2); }
    | FROM AUTOBACKUP autobackup_options { YYGUARD; BUILD($$, RPN_RestoreOperandItem, $1, $2, $3); }
    | FROM AUTOBACKUP until_clause { YYGUARD; BUILD($$, RPN_RestoreOperandItem, $1, $2, $3); }
    | FROM AUTOBACKUP autobackup_options until_clause { YYGUARD; BUILD($$, RPN_RestoreOperandItem, $1, $2, $3, $4); }
    | FROM name { YYGUARD; BUILD($$, RPN_RestoreOperandItem, $1, $2); }
    ;

autobackup_options
    : autobackup_option { YYGUARD; BUILD($$, RPN_AutoBackupOptionList, $1); }
    | autobackup_options autobackup_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

autobackup_option
    : DB_NAME opt_eq name { YYGUARD; BUILD($$, RPN_AutoBackupOptionItem, $1, $2, $3); }
    | MAXDAYS opt_eq int_value { YYGUARD; BUILD($$, RPN_AutoBackupOptionItem, $1, $2, $3); }
    | MAXSEQ opt_eq int_value { YYGUARD; BUILD($$, RPN_AutoBackupOptionItem, $1, $2, $3); }
    | RECOVERY AREA name autobackup_db opt_eq name { YYGUARD; BUILD($$, RPN_AutoBackupOptionItem, $1, $2, $3, $4, $5, $6); }
    | DB_RECOVERY_FILE_DEST name autobackup_db opt_eq name { YYGUARD; BUILD($$, RPN_AutoBackupOptionItem, $1, $2, $3, $4, $5); }
    ;

autobackup_db
    : DB_NAME
    | DB_UNIQUE_NAME
    ;

restore_options
    : restore_option { YYGUARD; BUILD($$, RPN_RestoreOptionList, $1); }
    | restore_options restore_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* After the objects, CHANNEL and FROM TAG first belong to the objects. */
trailing_restore_options
    : restore_option_late { YYGUARD; BUILD($$, RPN_RestoreOptionList, $1); }
    | trailing_restore_options restore_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

restore_option
    : restore_option_late
    | CHANNEL name { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | FROM TAG opt_eq tag { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2, $3, $4); }
    ;

restore_option_late
    : CHECK LOGICAL { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | CHECK READONLY { YYGUARD; UNDOCUMENTED($2, "0", "CHECK READONLY clause"); BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | device_clause { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1); }
    | FORCE { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1); }
    | FROM BACKUPSET { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | FROM DATAFILECOPY { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | PREVIEW { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1); }
    | PREVIEW RECALL { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | PREVIEW SUMMARY { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | SKIP READONLY { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    | TO RESTORE POINT name { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2, $3, $4); }
    | VALIDATE { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1); }
    | VALIDATE HEADER { YYGUARD; BUILD($$, RPN_RestoreOptionItem, $1, $2); }
    ;

recover_command
    : recover_kw recover_spec { YYGUARD; BUILD($$, RPN_Recover, $1, $2); STMT($$); }
    | recover_kw device_clause recover_spec { YYGUARD; BUILD($$, RPN_Recover, $1, $2, $3); STMT($$); }
    ;

recover_kw
    : RECOVER
    | BLOCKRECOVER { YYGUARD; DEPRECATED($$, "11.1.0", "use RECOVER", "Recover database"); }
    ;

recover_spec
    : recover_object { YYGUARD; BUILD($$, RPN_RecoverSpecification, $1); }
    | recover_object recover_options { YYGUARD; BUILD($$, RPN_RecoverSpecification, $1, $2); }
    | block_objects { YYGUARD; BUILD($$, RPN_RecoverSpecification, $1); }
    | block_objects recover_options { YYGUARD; BUILD($$, RPN_RecoverSpecification, $1, $2); }
    | recover_options block_objects { YYGUARD; BUILD($$, RPN_RecoverSpecification, $1, $2); }
    | recover_options recover_object { YYGUARD; BUILD($$, RPN_RecoverSpecification, $1, $2); }
    ;

recover_object
    : COPY OF copy_of_target opt_with_tag { YYGUARD; BUILD($$, RPN_RecoverObject, $1, $2, $3, $4); }
    | COPY OF copy_of_target opt_with_tag object_options { YYGUARD; BUILD($$, RPN_RecoverObject, $1, $2, $3, $4, $5); }
    | datafilecopy_spec { YYGUARD; BUILD($$, RPN_RecoverObject, $1); }
    | datafilecopy_spec object_options { YYGUARD; BUILD($$, RPN_RecoverObject, $1, $2); }
    | copy_of_target { YYGUARD; BUILD($$, RPN_RecoverObject, $1); }
    | copy_of_target object_options { YYGUARD; BUILD($$, RPN_RecoverObject, $1, $2); }
    ;

opt_with_tag
    : { }
    | WITH TAG opt_eq tag { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

object_options
    : object_option { YYGUARD; BUILD($$, RPN_RecoverObjectOptionList, $1); }
    | object_options object_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

object_option
    : SKIP TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_RecoverObjectOptionItem, $1, $2, $3); }
    | SKIP FOREVER TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_RecoverObjectOptionItem, $1, $2, $3, $4); }
    | TO RESTORE POINT name { YYGUARD; BUILD($$, RPN_RecoverObjectOptionItem, $1, $2, $3, $4); }
    | until_clause { YYGUARD; BUILD($$, RPN_RecoverObjectOptionItem, $1); }
    ;

block_objects
    : block_object { YYGUARD; BUILD($$, RPN_BblockObjectList, $1); }
    | block_objects block_object { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

block_object
    : CORRUPTION LIST { YYGUARD; BUILD($$, RPN_BblockObjectItem, $1, $2); }
    | DATAFILE opt_eq datafile_item BLOCK block_numbers { YYGUARD; BUILD($$, RPN_BblockObjectItem, $1, $2, $3, $4, $5); }
    | TABLESPACE name DBA number_list { YYGUARD; BUILD($$, RPN_BblockObjectItem, $1, $2, $3, $4); }
    ;

block_numbers
    : block_number { YYGUARD; BUILD($$, RPN_BblockNumberList, $1); }
    | block_numbers ',' block_number { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

block_number
    : number { YYGUARD; BUILD($$, RPN_BblockNumberItem, $1); }
    | number TO int_value { YYGUARD; BUILD($$, RPN_BblockNumberItem, $1, $2, $3); }
    ;

recover_options
    : recover_option { YYGUARD; BUILD($$, RPN_RecoverOptionList, $1); }
    | recover_options recover_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

recover_option
    : ALLOW int_value CORRUPTION { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2, $3); }
    | ARCHIVELOG TAG opt_eq tag { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2, $3, $4); }
    | AUXILIARY DESTINATION string_value { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2, $3); }
    | CHECK LOGICAL { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    | DELETE_ ARCHIVELOG { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    | DELETE_ ARCHIVELOG MAXSIZE size { YYGUARD; BUILD($3, RPN_MaxSize, $3, $4); BUILD($$, RPN_RecoverOption, $1, $2, $3); }
    | EXCLUDE FLASHBACK LOG { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2, $3); }
    | EXCLUDE STANDBY { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); SUPPORTED($$, "11.2.0", "EXCLUDE STANDBY"); }
    | FROM BACKUPSET { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    | FROM DATAFILECOPY { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    | FROM TAG opt_eq tag { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2, $3, $4); }
    | NOPARALLEL { YYGUARD; BUILD($$, RPN_RecoverOption, $1); }
    | NOREDO { YYGUARD; BUILD($$, RPN_RecoverOption, $1); }
    | PARALLEL int_value { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    | SKIP READONLY { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    | TEST { YYGUARD; BUILD($$, RPN_RecoverOption, $1); }
    | UNDO TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2, $3); }
    | VALIDATE HEADER { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    | RESTORE until_clause { YYGUARD; BUILD($$, RPN_RecoverOption, $1, $2); }
    ;

flashback_command
    : FLASHBACK DATABASE flashback_target { YYGUARD; BUILD($$, RPN_FlashbackDatabase, $1, $2, $3); STMT($$); }
    | FLASHBACK device_clause DATABASE flashback_target { YYGUARD; BUILD($$, RPN_FlashbackDatabase, $1, $2, $3, $4); STMT($$); }
    ;

flashback_target
    : TO flashback_point { YYGUARD; BUILD($$, RPN_FlashbackDatabaseOption, $1, $2); }
    | TO BEFORE flashback_point { YYGUARD; BUILD($$, RPN_FlashbackDatabaseOption, $1, $2, $3); }
    | TO BEFORE RESETLOGS { YYGUARD; BUILD($$, RPN_FlashbackDatabaseOption, $1, $2, $3); }
    | TO RESTORE POINT name { YYGUARD; BUILD($$, RPN_FlashbackDatabaseOption, $1, $2, $3, $4); }
    ;

flashback_point
    : SCN opt_eq int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | seq opt_eq int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | seq opt_eq int_value thread { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | TIME string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

switch_copy_command
    : SWITCH switch_copy_object TO COPY { YYGUARD; BUILD($$, RPN_Switch, $1, $2, $3, $4); STMT($$); }
    ;

switch_copy_object
    : DATABASE { YYGUARD; BUILD($$, RPN_SwitchOption, $1); }
    | DATAFILE datafile_list { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2); }
    | TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2); }
    ;

switch_file_command
    : SWITCH switch_file_option { YYGUARD; BUILD($$, RPN_Switch, $1, $2); STMT($$); }
    ;

switch_file_option
    : DATAFILE ALL { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2); }
    | DATAFILE datafile_item { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2); }
    | DATAFILE datafile_item to_datafilecopy { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2, $3); }
    | TEMPFILE ALL { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2); }
    | TEMPFILE tempfile_spec { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2); }
    | TEMPFILE tempfile_spec TO string_value { YYGUARD; BUILD($$, RPN_SwitchOption, $1, $2, $3, $4); }
    ;

tempfile_spec
    : datafile_item { YYGUARD; BUILD($$, RPN_TempfileSpec, $1); }
    ;

to_datafilecopy
    : TO DATAFILECOPY opt_eq string_value { YYGUARD; BUILD($$, RPN_ToDatafileCopy, $1, $2, $3, $4); }
    | TO DATAFILECOPY TAG opt_eq tag { YYGUARD; BUILD($$, RPN_ToDatafileCopy, $1, $2, $3, $4, $5); }
    ;

replicate_command
    : REPLICATE CONTROLFILE FROM name
      { YYGUARD; DEPRECATED($1, "9.2.0", "use RESTORE command", "REPLICATE CONTROLFILE");
        BUILD($$, RPN_Replicate, $1, $2, $3, $4); STMT($$); }
    ;
