/* DUPLICATE, CONVERT and TRANSPORT TABLESPACE. */

duplicate_command
    : DUPLICATE_ duplicate_target { YYGUARD; BUILD($$, RPN_DuplicateDatabase, $1, $2); STMT($$); }
    | DUPLICATE_ duplicate_target duplicate_options { YYGUARD; BUILD($$, RPN_DuplicateDatabase, $1, $2, $3); STMT($$); }
    | DUPLICATE_ duplicate_source duplicate_target { YYGUARD; BUILD($$, RPN_DuplicateDatabase, $1, $2, $3); STMT($$); }
    | DUPLICATE_ duplicate_source duplicate_target duplicate_options
      { YYGUARD; BUILD($$, RPN_DuplicateDatabase, $1, $2, $3, $4); STMT($$); }
    ;

duplicate_source
    : DATABASE
    | DATABASE duplicate_db_parts { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TARGET DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

duplicate_db_parts
    : text
    | text DBID int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | text DBID int_value INCARNATION key { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | text INCARNATION key { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DBID int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DBID int_value INCARNATION key { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | INCARNATION key { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

duplicate_target
    : TO name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FOR STANDBY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

duplicate_options
    : duplicate_option { YYGUARD; BUILD($$, RPN_DuplicateOptionList, $1); }
    | duplicate_options duplicate_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

duplicate_option
    : BACKUP LOCATION text
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "BACKUP LOCATION"); WRAP($$, RPN_DuplicateOptionItem); }
    | NOREDO { YYGUARD; SUPPORTED($1, "11.2.0", "NOREDO"); BUILD($$, RPN_DuplicateOptionItem, $1); }
    | NORESUME { YYGUARD; SUPPORTED($1, "11.2.0", "NORESUME"); BUILD($$, RPN_DuplicateOptionItem, $1); }
    | UNDO TABLESPACE name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "UNDO TABLESPACE"); WRAP($$, RPN_DuplicateOptionItem); }
    | DORECOVER { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1); }
    | db_file_name_convert { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1); }
    | FROM ACTIVE DATABASE { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2, $3); }
    | NOFILENAMECHECK { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1); }
    | device_clause { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1); }
    | LOGFILE log_specs { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2); }
    | OPEN RESTRICTED { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2); }
    | PASSWORD FILE_ { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2); }
    | PFILE file_mark opt_eq OsFileNameLiteral { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $3, $4); }
    | SKIP READONLY { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2); }
    | SKIP TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2, $3); }
    | SPFILE { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1); }
    | SPFILE spfile_clause { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2); }
    | TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2); }
    | TO RESTORE POINT name { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1, $2, $3, $4); }
    | until_clause { YYGUARD; BUILD($$, RPN_DuplicateOptionItem, $1); }
    ;

log_specs
    : log_spec { YYGUARD; BUILD($$, RPN_InstanceLogSpecList, $1); }
    | log_specs ',' log_spec { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

log_spec
    : log_member SIZE size { YYGUARD; BUILD($$, RPN_InstanceLogSpecItem, $1, $2, $3); }
    | log_member SIZE size REUSE { YYGUARD; BUILD($$, RPN_InstanceLogSpecItem, $1, $2, $3, $4); }
    | INSTANCE string_value log_member SIZE size { YYGUARD; BUILD($$, RPN_InstanceLogSpecItem, $1, $2, $3, $4, $5); }
    | INSTANCE string_value log_member SIZE size REUSE
      { YYGUARD; BUILD($$, RPN_InstanceLogSpecItem, $1, $2, $3, $4, $5, $6); }
    ;

log_member
    : string_value
    | GROUP number '(' file_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

spfile_clause
    : parameter_changes
    | PARAMETER_VALUE_CONVERT opt_eq convert_pairs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PARAMETER_VALUE_CONVERT opt_eq convert_pairs parameter_changes { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

parameter_changes
    : parameter_change
    | parameter_changes parameter_change { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

parameter_change
    : SET parameter opt_eq string_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SET parameter opt_eq string_list comment_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | RESET parameter { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.2.0", "RESET parameter"); }
    ;

parameter
    : ident
    | StringLiteral
    ;

string_list
    : StringLiteral
    | string_list ',' StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

comment_clause
    : COMMENT name_value { YYGUARD; BUILD($$, RPN_CommentClause, $1, $2); }
    ;

convert_command
    : CONVERT DATABASE convert_options { YYGUARD; BUILD($$, RPN_Convert, $1, $2, $3); STMT($$); }
    | CONVERT DATABASE transport_options convert_options { YYGUARD; BUILD($$, RPN_Convert, $1, $2, $3, $4); STMT($$); }
    | CONVERT convert_datafiles { YYGUARD; BUILD($$, RPN_Convert, $1, $2); STMT($$); }
    | CONVERT convert_options convert_datafiles { YYGUARD; BUILD($$, RPN_Convert, $1, $2, $3); STMT($$); }
    | CONVERT TABLESPACE tablespace_list convert_options { YYGUARD; BUILD($$, RPN_Convert, $1, $2, $3, $4); STMT($$); }
    ;

convert_datafiles
    : convert_datafile { YYGUARD; BUILD($$, RPN_ConvertDatafileList, $1); }
    | convert_datafiles convert_datafile { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

convert_datafile
    : DATAFILE opt_eq file_list convert_options { YYGUARD; BUILD($$, RPN_ConvertDatafileItem, $1, $2, $3, $4); }
    ;

transport_options
    : transport_option { YYGUARD; BUILD($$, RPN_TransportOptionList, $1); }
    | transport_options transport_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

transport_option
    : NEW_ DATABASE name { YYGUARD; BUILD($$, RPN_TransportOptionItem, $1, $2, $3); }
    | ON platform_side PLATFORM { YYGUARD; BUILD($$, RPN_TransportOptionItem, $1, $2, $3); }
    | ON platform_side PLATFORM CONVERT SCRIPT name
      { YYGUARD; BUILD($4, RPN_ConvertScript, $4, $5, $6); BUILD($$, RPN_TransportOptionItem, $1, $2, $3, $4); }
    | skip_clause { YYGUARD; BUILD($$, RPN_TransportOptionItem, $1); }
    | TRANSPORT SCRIPT name { YYGUARD; BUILD($$, RPN_TransportOptionItem, $1, $2, $3); }
    ;

platform_side
    : TARGET { YYGUARD; DEPRECATED($$, "11.1.0", "use ON DESTINATION PLATFORM", "CONVERT"); }
    | DESTINATION
    ;

convert_options
    : convert_option { YYGUARD; BUILD($$, RPN_ConvertOptionList, $1); }
    | convert_options convert_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

convert_option
    : DB_FILE_NAME_CONVERT opt_eq convert_pairs
      { YYGUARD; BUILD($$, RPN_FileNameConversionSpec, $1, $2, $3); WRAP($$, RPN_ConvertOptionItem); }
    | FORMAT opt_eq format_spec { YYGUARD; BUILD($$, RPN_ConvertOptionItem, $1, $2, $3); }
    | FROM PLATFORM opt_eq name { YYGUARD; BUILD($$, RPN_ConvertOptionItem, $1, $2, $3, $4); }
    | PARALLELISM opt_eq int_value { YYGUARD; BUILD($$, RPN_ConvertOptionItem, $1, $2, $3); }
    | TO PLATFORM opt_eq name { YYGUARD; BUILD($$, RPN_ConvertOptionItem, $1, $2, $3, $4); }
    ;

transport_command
    : TRANSPORT TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_TransportTablespace, $1, $2, $3); STMT($$); }
    | TRANSPORT TABLESPACE tablespace_list transport_ts_options
      { YYGUARD; BUILD($$, RPN_TransportTablespace, $1, $2, $3, $4); STMT($$); }
    ;

transport_ts_options
    : transport_ts_option { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionList, $1); }
    | transport_ts_options transport_ts_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

transport_ts_option
    : AUXILIARY DESTINATION string_value { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionItem, $1, $2, $3); }
    | DATAPUMP DIRECTORY name_value { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionItem, $1, $2, $3); }
    | DUMP FILE_ string_value { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionItem, $1, $2, $3); }
    | EXPORT LOG string_value { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionItem, $1, $2, $3); }
    | IMPORT SCRIPT string_value { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionItem, $1, $2, $3); }
    | TABLESPACE DESTINATION name_value { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionItem, $1, $2, $3); }
    | point_in_time { YYGUARD; BUILD($$, RPN_TransportTablespaceOptionItem, $1); }
    ;
