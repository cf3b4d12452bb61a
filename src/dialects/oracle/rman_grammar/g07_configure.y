/* CONFIGURE, SET and SHOW. */

configure_command
    : CONFIGURE configure_setting { YYGUARD; BUILD($$, RPN_Configure, $1, $2); STMT($$); }
    | CONFIGURE configure_setting for_unique_name { YYGUARD; BUILD($$, RPN_Configure, $1, $2, $3); STMT($$); }
    ;

for_device_type
    : FOR DEVICE TYPE device { YYGUARD; BUILD($$, RPN_ForDeviceType, $1, $2, $3, $4); }
    ;

clear_or_to_int
    : CLEAR
    | TO int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

configure_setting
    : DB_UNIQUE_NAME name CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DB_UNIQUE_NAME name CONNECT IDENTIFIER name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | ARCHIVELOG DELETION POLICY CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ARCHIVELOG DELETION POLICY TO policies { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | AUXNAME FOR DATAFILE datafile_item CLEAR { YYGUARD; BUILD($$, RPN_ConfigureAuxname, $1, $2, $3, $4, $5); }
    | AUXNAME FOR DATAFILE datafile_item TO name { YYGUARD; BUILD($$, RPN_ConfigureAuxname, $1, $2, $3, $4, $5, $6); }
    | ARCHIVELOG BACKUP COPIES for_device_type clear_or_to_int { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | DATAFILE BACKUP COPIES for_device_type clear_or_to_int { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | BACKUP OPTIMIZATION on_off_clear { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXCLUDE FOR TABLESPACE tablespace_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | EXCLUDE FOR TABLESPACE tablespace_item CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | MAXSETSIZE CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MAXSETSIZE TO size { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MAXSETSIZE TO UNLIMITED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RETENTION POLICY CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RETENTION POLICY TO NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RETENTION POLICY TO RECOVERY WINDOW OF int_value DAYS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | RETENTION POLICY TO REDUNDANCY opt_eq int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | CONTROLFILE AUTOBACKUP on_off_clear { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CONTROLFILE AUTOBACKUP FORMAT for_device_type CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CONTROLFILE AUTOBACKUP FORMAT for_device_type TO string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | COMPRESSION ALGORITHM CLEAR { YYGUARD; BUILD($$, RPN_CompressionAlgorithm, $1, $2, $3); }
    | COMPRESSION ALGORITHM string_value { YYGUARD; BUILD($$, RPN_CompressionAlgorithm, $1, $2, $3); }
    | channel_head channel_device CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | channel_head channel_device alloc_operands { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DEFAULT DEVICE TYPE CLEAR { YYGUARD; BUILD($$, RPN_DeviceType, $1, $2, $3, $4); }
    | DEFAULT DEVICE TYPE TO device { YYGUARD; BUILD($$, RPN_DeviceType, $1, $2, $3, $4, $5); }
    | channel_device CLEAR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | channel_device backup_types { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENCRYPTION ALGORITHM CLEAR { YYGUARD; BUILD($$, RPN_EncryptionAlgorithm, $1, $2, $3); }
    | ENCRYPTION ALGORITHM string_value { YYGUARD; BUILD($$, RPN_EncryptionAlgorithm, $1, $2, $3); }
    | ENCRYPTION FOR DATABASE on_off_clear { YYGUARD; BUILD($$, RPN_EncryptionFor, $1, $2, $3, $4); }
    | ENCRYPTION FOR TABLESPACE name on_off_clear { YYGUARD; BUILD($$, RPN_EncryptionFor, $1, $2, $3, $4, $5); }
    | SNAPSHOT CONTROLFILE NAME CLEAR { YYGUARD; BUILD($$, RPN_SnapshotControlfileName, $1, $2, $3, $4); }
    | SNAPSHOT CONTROLFILE NAME TO device { YYGUARD; BUILD($$, RPN_SnapshotControlfileName, $1, $2, $3, $4, $5); }
    ;

on_off_clear
    : ON
    | OFF
    | CLEAR
    ;

policies
    : policy
    | policies policy { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

policy
    : APPLIED ON STANDBY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | APPLIED ON ALL STANDBY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | BACKED UP int_value TIMES TO device { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | BACKED UP int_value TIMES TO DEVICE TYPE device { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | NONE
    | SHIPPED TO STANDBY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SHIPPED TO ALL STANDBY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

channel_head
    : CHANNEL
    | CHANNEL IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUXILIARY CHANNEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUXILIARY CHANNEL IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

channel_device
    : DEVICE TYPE device { YYGUARD; BUILD($$, RPN_DeviceType, $1, $2, $3); }
    ;

backup_types
    : backup_type { YYGUARD; BUILD($$, RPN_BackupTypeParallelismList, $1); }
    | backup_types backup_type { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

backup_type
    : BACKUP TYPE TO backup_type_option { YYGUARD; BUILD($$, RPN_BackupTypeParallelismItem, $1, $2, $3, $4); }
    | PARALLELISM int_value { YYGUARD; BUILD($$, RPN_BackupTypeParallelismItem, $1, $2); }
    ;

backup_type_option
    : BACKUPSET { YYGUARD; BUILD($$, RPN_BackupTypeOption, $1); }
    | COMPRESSED BACKUPSET { YYGUARD; BUILD($$, RPN_BackupTypeOption, $1, $2); }
    | COPY { YYGUARD; BUILD($$, RPN_BackupTypeOption, $1); }
    ;

set_command
    : SET set_body { YYGUARD; BUILD($$, RPN_Set, $1, $2); STMT($$); }
    ;

set_body
    : COMPRESSION ALGORITHM string_value { YYGUARD; BUILD($$, RPN_RmanOption, $1, $2, $3); }
    | COMPRESSION ALGORITHM string_value compression_extra { YYGUARD; BUILD($$, RPN_RmanOption, $1, $2, $3, $4); }
    | DECRYPTION IDENTIFIED BY name_list { YYGUARD; BUILD($$, RPN_RmanOption, $1, $2, $3, $4); }
    | ECHO ON { YYGUARD; BUILD($$, RPN_RmanOption, $1, $2); }
    | ECHO OFF { YYGUARD; BUILD($$, RPN_RmanOption, $1, $2); }
    | ENCRYPTION encryption_items { YYGUARD; BUILD($$, RPN_RmanOption, $1, $2); }
    | ARCHIVELOG DESTINATION TO string_value { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3, $4); }
    | BACKUP COPIES int_value { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3); }
    | MAXCORRUPT FOR DATAFILE datafile_list TO int_value { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3, $4, $5, $6); }
    | NEWNAME FOR DATAFILE datafile_item TO newname_target { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3, $4, $5, $6); }
    | NEWNAME FOR TEMPFILE datafile_item TO newname_target { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3, $4, $5, $6); }
    | NEWNAME FOR DATABASE TO newname_target
      { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3, $4, $5); SUPPORTED($$, "11.2.0", "FOR DATABASE"); }
    | NEWNAME FOR TABLESPACE name TO newname_target
      { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "11.2.0", "FOR TABLESPACE"); }
    | TO RESTORE POINT name { YYGUARD; BUILD($$, RPN_RunOption, $1, $2, $3, $4); }
    | until_clause { YYGUARD; BUILD($$, RPN_RunOption, $1); }
    | AUXILIARY INSTANCE PARAMETER FILE_ TO string_value { YYGUARD; BUILD($$, RPN_RmanRunOption, $1, $2, $3, $4, $5, $6); }
    | COMMAND ID TO string_value { YYGUARD; BUILD($$, RPN_RmanRunOption, $1, $2, $3, $4); }
    | CONTROLFILE AUTOBACKUP FORMAT FOR device_type TO string_value
      { YYGUARD; BUILD($$, RPN_RmanRunOption, $1, $2, $3, $4, $5, $6, $7); }
    | DBID opt_eq int_value { YYGUARD; BUILD($$, RPN_RmanRunOption, $1, $2, $3); }
    | AUTOLOCATE ON { YYGUARD; DEPRECATED($1, "9.2.0", "Enabled by default", "SET AUTOLOCATE"); BUILD($$, TMP_LIST, $1, $2); }
    | AUTOLOCATE OFF { YYGUARD; DEPRECATED($1, "9.2.0", "Enabled by default", "SET AUTOLOCATE"); BUILD($$, TMP_LIST, $1, $2); }
    | SNAPSHOT CONTROLFILE NAME TO string_value
      { YYGUARD; DEPRECATED($1, "9.0.1", "", "SET"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | AUXNAME FOR DATAFILE datafile_item TO name
      { YYGUARD; DEPRECATED($1, "9.0.1", "", "SET"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | AUXNAME FOR DATAFILE datafile_item TO NULL_
      { YYGUARD; DEPRECATED($1, "9.0.1", "", "SET"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

compression_extra
    : OPTIMIZE FOR LOAD optimize_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "OPTIMIZE FOR LOAD"); }
    | AS OF RELEASE text
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "AS OF RELEASE  version"); }
    ;

optimize_value
    : TRUE_
    | FALSE_
    | SUBST_LITERAL
    ;

newname_target
    : text
    | NEW_
    ;

encryption_items
    : encryption_item { YYGUARD; BUILD($$, RPN_EncryptionList, $1); }
    | encryption_items encryption_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

encryption_item
    : ALGORITHM string_value { YYGUARD; BUILD($$, RPN_EncryptionItem, $1, $2); }
    | IDENTIFIED BY name { YYGUARD; BUILD($$, RPN_EncryptionItem, $1, $2, $3); }
    | IDENTIFIED BY name ONLY { YYGUARD; BUILD($$, RPN_EncryptionItem, $1, $2, $3, $4); }
    | ON { YYGUARD; BUILD($$, RPN_EncryptionItem, $1); }
    | OFF { YYGUARD; BUILD($$, RPN_EncryptionItem, $1); }
    | ON for_all_tablespaces { YYGUARD; BUILD($$, RPN_EncryptionItem, $1, $2); }
    | OFF for_all_tablespaces { YYGUARD; BUILD($$, RPN_EncryptionItem, $1, $2); }
    ;

for_all_tablespaces
    : FOR ALL TABLESPACES { YYGUARD; BUILD($$, RPN_ForAllTablespaces, $1, $2, $3); }
    ;

show_command
    : SHOW show_item { YYGUARD; BUILD($$, RPN_Show, $1, $2); STMT($$); }
    | SHOW show_item for_unique_name { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); STMT($$); }
    ;

show_item
    : ALL { YYGUARD; BUILD($$, RPN_ShowOption, $1); }
    | ARCHIVELOG BACKUP COPIES { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2, $3); }
    | ARCHIVELOG DELETION POLICY { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2, $3); }
    | AUXNAME { YYGUARD; BUILD($$, RPN_ShowOption, $1); }
    | BACKUP OPTIMIZATION { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | CHANNEL { YYGUARD; BUILD($$, RPN_ShowOption, $1); }
    | CHANNEL for_device_type { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | AUXILIARY CHANNEL { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | AUXILIARY CHANNEL for_device_type { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2, $3); }
    | COMPRESSION ALGORITHM { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | CONTROLFILE AUTOBACKUP { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | CONTROLFILE AUTOBACKUP FORMAT { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2, $3); }
    | DATAFILE BACKUP COPIES { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2, $3); }
    | DB_UNIQUE_NAME { YYGUARD; BUILD($$, RPN_ShowOption, $1); }
    | DEVICE TYPE { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | DEFAULT DEVICE TYPE { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2, $3); }
    | ENCRYPTION show_encryption { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | EXCLUDE { YYGUARD; BUILD($$, RPN_ShowOption, $1); }
    | MAXSETSIZE { YYGUARD; BUILD($$, RPN_ShowOption, $1); }
    | RETENTION POLICY { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2); }
    | SNAPSHOT CONTROLFILE NAME { YYGUARD; BUILD($$, RPN_ShowOption, $1, $2, $3); }
    ;

show_encryption
    : ALGORITHM { YYGUARD; BUILD($$, RPN_EncryptionItem, $1); }
    | FOR DATABASE { YYGUARD; BUILD($$, RPN_EncryptionItem, $1, $2); }
    | FOR TABLESPACE { YYGUARD; BUILD($$, RPN_EncryptionItem, $1, $2); }
    ;
