/* Rules 3761..3799: DISK INIT, BACKUP DATABASE (also DUMP DATABASE) up to
   its WITH options, and what BACKUP LOG and RESTORE share with it: the
   BACKUP or DUMP keyword, the file and filegroup lists, MIRROR TO and the
   device list. File and device names are kept as text only. */

disk_init
    : /*#3761*/ DISK INIT NAME Equal literal_or_variable ',' PHYSNAME Equal literal_or_variable ',' vdevno_setting ',' size_setting opt_vstart_setting
      { YYGUARD; DEPRECATED($1, "7.0.0", "Use CREATE DATABASE", "DISK INIT statement");
        BUILD($$, RPN_DiskInit, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14); WRAP($$, RPN_Stmt); }
    ;

vdevno_setting
    : /*#3762*/ VDEVNO Equal signed_integer_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

size_setting
    : /*#3763*/ SIZE Equal signed_integer_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_vstart_setting
    : /*#3764*/
    | /*#3765*/ ',' VSTART Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

backup_statement
    : /*#3766*/ backup_database
    | /*#3767*/ backup_log_statement
    ;

backup_database
    : /*#3768*/ backup_keyword DATABASE identifier_or_variable opt_file_or_filegroup_list TO backup_device_list opt_mirror_to_list opt_backup_with_options
      { YYGUARD;
        if (FIRST_TOKEN_IS($1, RPT_DUMP)) DEPRECATED($1, "8.0.0", "Migrate to BACKUP statement", "DUMP statement");
        SUPPORTED($7, "9.0.0", "MIRROR TO ...");
        BUILD($$, RPN_BackupDatabase, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

opt_mirror_to_list
    : /*#3769*/
    | /*#3770*/ mirror_to_list
    ;

mirror_to_list
    : /*#3771*/ mirror_to { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3772*/ mirror_to_list mirror_to { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

mirror_to
    : /*#3773*/ MIRROR TO backup_device_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

backup_keyword
    : /*#3774*/ BACKUP
    | /*#3775*/ DUMP
    ;

opt_file_or_filegroup_list
    : /*#3776*/
    | /*#3777*/ file_or_filegroup_list
    ;

file_or_filegroup_list
    : /*#3778*/ file_or_filegroup_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3779*/ file_or_filegroup_list ',' file_or_filegroup_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

file_or_filegroup_item
    : /*#3780*/ file_or_filegroup Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3781*/ READ_WRITE_FILEGROUPS { YYGUARD; SUPPORTED($$, "9.0.0", "READ_WRITE_FILEGROUPS"); }
    | /*#3782*/ PAGE Equal string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "READ_WRITE_FILEGROUPS"); }
    ;

opt_file_or_page_list
    : /*#3783*/
    | /*#3784*/ file_or_page_list
    ;

file_or_page_list
    : /*#3785*/ file_or_page_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3786*/ file_or_page_list ',' file_or_page_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

file_or_page_item
    : /*#3787*/ file_or_filegroup Equal literal_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3788*/ PAGE Equal string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "READ_WRITE_FILEGROUPS"); }
    ;

file_or_filegroup
    : /*#3789*/ FILE
    | /*#3790*/ FILEGROUP
    ;

backup_device_list
    : /*#3791*/ backup_device { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#3792*/ backup_device_list ',' backup_device { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A bare DISK, TAPE or PIPE is a logical device name. */
backup_device
    : /*#3793*/ identifier
    | /*#3794*/ backup_device_kind { YYGUARD; RENAME($1, RPT_Identifier_); $$ = $1; }
    | /*#3795*/ local_variable
    | /*#3796*/ backup_device_kind Equal backup_device_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

backup_device_kind
    : /*#3797*/ DISK
    | /*#3798*/ TAPE
    | /*#3799*/ PIPE { YYGUARD; DEPRECATED($1, "8.0.0", "Removed from MS SQL 2000 documentation", "PIPE"); $$ = $1; }
    ;
