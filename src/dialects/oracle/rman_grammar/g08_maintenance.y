/* CATALOG, CHANGE, CROSSCHECK, DELETE, LIST, REPORT, ADVISE and REPAIR. */

maint_spec
    : maint_object { YYGUARD; BUILD($$, RPN_MaintSpec, $1); }
    | maint_object qualifiers { YYGUARD; BUILD($$, RPN_MaintSpec, $1, $2); }
    | record_spec { YYGUARD; BUILD($$, RPN_MaintSpec, $1); }
    | record_spec device_clause { YYGUARD; BUILD($$, RPN_MaintSpec, $1, $2); }
    ;

maint_object
    : BACKUP
    | BACKUP OF list_objects { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | archivelog_spec
    | COPY
    | COPY OF list_objects { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | foreign_archivelog
    ;

qualifiers
    : qualifier { YYGUARD; BUILD($$, RPN_MaintQualifierList, $1); }
    | qualifiers qualifier { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

qualifier
    : completed_spec { YYGUARD; BUILD($$, RPN_MaintQualifierItem, $1); }
    | device_clause { YYGUARD; BUILD($$, RPN_MaintQualifierItem, $1); }
    | LIKE string_value { YYGUARD; BUILD($$, RPN_MaintQualifierItem, $1, $2); }
    | BACKED UP int_value TIMES TO device { YYGUARD; BUILD($$, RPN_MaintQualifierItem, $1, $2, $3, $4, $5, $6); }
    | BACKED UP int_value TIMES TO DEVICE TYPE device
      { YYGUARD; BUILD($$, RPN_MaintQualifierItem, $1, $2, $3, $4, $5, $6, $7, $8); }
    | TAG opt_eq tag { YYGUARD; BUILD($$, RPN_MaintQualifierItem, $1, $2, $3); }
    ;

list_objects
    : list_object { YYGUARD; BUILD($$, RPN_ListObjList, $1); }
    | list_objects list_object_more { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* After the first object of OF, archived logs start a new item of LIST. */
list_object
    : archivelog_spec { YYGUARD; BUILD($$, RPN_ListObjItem, $1); }
    | list_object_more
    ;

list_object_more
    : CONTROLFILE { YYGUARD; BUILD($$, RPN_ListObjItem, $1); }
    | DATABASE SKIP TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_ListObjItem, $1, $2, $3, $4); }
    | DATABASE { YYGUARD; BUILD($$, RPN_ListObjItem, $1); }
    | DATAFILE opt_eq datafile_list { YYGUARD; BUILD($$, RPN_ListObjItem, $1, $2, $3); }
    | TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_ListObjItem, $1, $2); }
    | foreign_archivelog { YYGUARD; BUILD($$, RPN_ListObjItem, $1); }
    | SPFILE { YYGUARD; BUILD($$, RPN_ListObjItem, $1); }
    ;

foreign_archivelog
    : FOREIGN ARCHIVELOG archlog_body { YYGUARD; BUILD($$, RPN_ForeignLogRecordSpecifier, $1, $2, $3); }
    | FOREIGN ARCHIVELOG archlog_body DBID int_value { YYGUARD; BUILD($$, RPN_ForeignLogRecordSpecifier, $1, $2, $3, $4, $5); }
    ;

record_spec
    : ARCHIVELOG file_list { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2); }
    | BACKUPSET record_keys { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2); }
    | BACKUPSET { YYGUARD; BUILD($$, RPN_RecordSpec, $1); }
    | BACKUPSET OF list_objects
      { YYGUARD; UNDOCUMENTED($1, "", "BACKUPSET OF objects"); BUILD($$, RPN_RecordSpec, $1, $2, $3); }
    | piece_kind file_list { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2); }
    | piece_kind record_keys { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2); }
    | piece_kind TAG opt_eq tag { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2, $3, $4); }
    | copy_kind file_list { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2); }
    | copy_kind TAG tag_list { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2, $3); }
    | copy_kind TAG tag_list NODUPLICATES { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2, $3, $4); }
    | DATAFILECOPY ALL { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2); }
    | DATAFILECOPY ALL NODUPLICATES { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2, $3); }
    | DATAFILECOPY LIKE string_value { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2, $3); }
    | DATAFILECOPY LIKE string_value NODUPLICATES { YYGUARD; BUILD($$, RPN_RecordSpec, $1, $2, $3, $4); }
    ;

piece_kind
    : BACKUPPIECE
    | PROXY
    ;

copy_kind
    : CONTROLFILECOPY
    | DATAFILECOPY
    ;

record_keys
    : record_key
    | record_keys ',' record_key { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

record_key
    : IntegerLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, RMAN_NUM); }
    ;

obsolete_operands
    : obsolete_operand { YYGUARD; BUILD($$, RPN_ObsOperandList, $1); }
    | obsolete_operands obsolete_operand { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

obsolete_operand
    : RECOVERY WINDOW OF int_value DAYS { YYGUARD; BUILD($$, RPN_ObsOperand, $1, $2, $3, $4, $5); }
    | REDUNDANCY opt_eq int_value { YYGUARD; BUILD($$, RPN_ObsOperand, $1, $2, $3); }
    ;

catalog_command
    : CATALOG catalog_kind file_list { YYGUARD; BUILD($$, RPN_Catalog, $1, $2, $3); STMT($$); }
    | CATALOG DEVICE TYPE opt_eq device BACKUPPIECE file_list
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5, $6); UNDOCUMENTED($2, "0", "DEVICE TYPE clause");
        BUILD($$, RPN_Catalog, $1, $2, $7); STMT($$); }
    | CATALOG DATAFILECOPY file_list { YYGUARD; BUILD($$, RPN_Catalog, $1, $2, $3); STMT($$); }
    | CATALOG DATAFILECOPY file_list catalog_copy_options { YYGUARD; BUILD($$, RPN_Catalog, $1, $2, $3, $4); STMT($$); }
    | CATALOG catalog_area { YYGUARD; BUILD($$, RPN_Catalog, $1, $2); STMT($$); }
    | CATALOG catalog_area NOPROMPT { YYGUARD; BUILD($$, RPN_Catalog, $1, $2, $3); STMT($$); }
    ;

catalog_kind
    : ARCHIVELOG
    | BACKUPPIECE
    | CONTROLFILECOPY
    ;

catalog_copy_options
    : catalog_copy_option
    | catalog_copy_options catalog_copy_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

catalog_copy_option
    : TAG tag { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LEVEL int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

catalog_area
    : RECOVERY AREA { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DB_RECOVERY_FILE_DEST
    | START WITH string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

change_command
    : CHANGE change_body { YYGUARD; BUILD($$, RPN_Change, $1, $2); STMT($$); }
    ;

change_body
    : maint_spec change_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | maint_spec change_option device_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | maint_spec for_unique_name change_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | maint_spec for_unique_name change_option device_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | FAILURE change_failure_tail { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FAILURE advise_option change_failure_tail { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FAILURE advise_option exclude_failure change_failure_tail { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | FAILURE exclude_failure change_failure_tail { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DB_UNIQUE_NAME FROM name TO name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

change_failure_tail
    : failure_change
    | failure_change NOPROMPT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

failure_change
    : CLOSED
    | PRIORITY HIGH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PRIORITY LOW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

change_option
    : AVAILABLE { YYGUARD; BUILD($$, RPN_MaintainSpecOption, $1); }
    | keep_option { YYGUARD; BUILD($$, RPN_MaintainSpecOption, $1); }
    | RESET DB_UNIQUE_NAME { YYGUARD; BUILD($$, RPN_MaintainSpecOption, $1, $2); }
    | RESET DB_UNIQUE_NAME TO name { YYGUARD; BUILD($$, RPN_MaintainSpecOption, $1, $2, $3, $4); }
    | UNAVAILABLE { YYGUARD; BUILD($$, RPN_MaintainSpecOption, $1); }
    | UNCATALOG { YYGUARD; BUILD($$, RPN_MaintainSpecOption, $1); }
    | VALIDATE { YYGUARD; DEPRECATED($1, "8.1.5", "VALIDATE option", "CHANGE"); BUILD($$, RPN_MaintainSpecOption, $1); }
    | CROSSCHECK { YYGUARD; DEPRECATED($1, "9.0.1", "CROSSCHECK option", "CHANGE"); BUILD($$, RPN_MaintainSpecOption, $1); }
    | DELETE_ { YYGUARD; DEPRECATED($1, "9.0.1", "DELETE option", "CHANGE"); BUILD($$, RPN_MaintainSpecOption, $1); }
    ;

crosscheck_command
    : CROSSCHECK maint_spec { YYGUARD; BUILD($$, RPN_Crosscheck, $1, $2); STMT($$); }
    ;

delete_command
    : DELETE_ delete_body { YYGUARD; BUILD($$, RPN_Delete, $1, $2); STMT($$); }
    | DELETE_ FORCE delete_body { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3); STMT($$); }
    | DELETE_ NOPROMPT delete_body { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3); STMT($$); }
    ;

delete_body
    : maint_spec opt_for_unique_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXPIRED maint_spec opt_for_unique_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OBSOLETE { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | OBSOLETE obsolete_operands { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OBSOLETE device_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OBSOLETE obsolete_operands device_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

list_command
    : LIST list_body { YYGUARD; BUILD($$, RPN_List, $1, $2); STMT($$); }
    ;

list_body
    : DB_UNIQUE_NAME ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DB_UNIQUE_NAME OF DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DB_UNIQUE_NAME OF DATABASE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | FAILURE list_failure_tail { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FAILURE { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | INCARNATION { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | INCARNATION OF DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INCARNATION OF DATABASE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RESTORE POINT name opt_for_unique_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RESTORE POINT ALL opt_for_unique_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SCRIPT NAMES_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL SCRIPT NAMES_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | GLOBAL SCRIPT NAMES_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | list_selection opt_for_unique_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXPIRED list_selection opt_for_unique_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

list_failure_tail
    : failure_options
    | failure_options exclude_failure { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | failure_options exclude_failure DETAIL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | failure_options DETAIL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | exclude_failure
    | exclude_failure DETAIL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DETAIL
    ;

failure_options
    : failure_option { YYGUARD; BUILD($$, RPN_FailureOptionList, $1); }
    | failure_options failure_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

failure_option
    : ALL { YYGUARD; BUILD($$, RPN_FailureOptionItem, $1); }
    | CRITICAL { YYGUARD; BUILD($$, RPN_FailureOptionItem, $1); }
    | HIGH { YYGUARD; BUILD($$, RPN_FailureOptionItem, $1); }
    | LOW { YYGUARD; BUILD($$, RPN_FailureOptionItem, $1); }
    | CLOSED { YYGUARD; BUILD($$, RPN_FailureOptionItem, $1); }
    ;

list_selection
    : list_items
    | list_items list_qualifiers { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | list_qualifiers list_items { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | record_spec
    | record_spec list_qualifiers { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | list_qualifiers record_spec { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

list_items
    : list_item
    | list_items list_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

list_item
    : BACKUP list_backup_view { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BACKUP OF list_objects list_backup_view { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | archivelog_spec
    | COPY
    | COPY OF list_objects { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

list_backup_view
    : { }
    | BY FILE_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SUMMARY
    | by_backup
    ;

by_backup
    : BY BACKUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "10.0.1", "BY BACKUP [SUMMARY/VERBOSE]", "LIST"); }
    | BY BACKUP VERBOSE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); DEPRECATED($$, "10.0.1", "BY BACKUP [SUMMARY/VERBOSE]", "LIST"); }
    | BY BACKUP SUMMARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); DEPRECATED($$, "10.0.1", "BY BACKUP [SUMMARY/VERBOSE]", "LIST"); }
    ;

list_qualifiers
    : list_qualifier
    | list_qualifiers list_qualifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

list_qualifier
    : qualifier
    | RECOVERABLE
    | RECOVERABLE point_in_time { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

report_command
    : REPORT report_option { YYGUARD; BUILD($$, RPN_Report, $1, $2); STMT($$); }
    | REPORT report_option device_clause { YYGUARD; BUILD($$, RPN_Report, $1, $2, $3); STMT($$); }
    ;

report_option
    : NEED BACKUP need_what { YYGUARD; BUILD($$, RPN_ReportOption, $1, $2, $3); }
    | NEED BACKUP need_what report_object { YYGUARD; BUILD($$, RPN_ReportOption, $1, $2, $3, $4); }
    | OBSOLETE { YYGUARD; BUILD($$, RPN_ReportOption, $1); }
    | OBSOLETE obsolete_operands { YYGUARD; BUILD($$, RPN_ReportOption, $1, $2); }
    | SCHEMA { YYGUARD; BUILD($$, RPN_ReportOption, $1); }
    | SCHEMA for_unique_name { YYGUARD; BUILD($$, RPN_ReportOption, $1, $2); }
    | SCHEMA at_clause { YYGUARD; BUILD($$, RPN_ReportOption, $1, $2); }
    | SCHEMA at_clause for_unique_name { YYGUARD; BUILD($$, RPN_ReportOption, $1, $2, $3); }
    | UNRECOVERABLE { YYGUARD; BUILD($$, RPN_ReportOption, $1); }
    | UNRECOVERABLE report_object { YYGUARD; BUILD($$, RPN_ReportOption, $1, $2); }
    ;

need_what
    : { }
    | DAYS opt_eq int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INCREMENTAL opt_eq int_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | obsolete_operand
    ;

at_clause
    : AT SCN int_value { YYGUARD; BUILD($$, RPN_AtClause, $1, $2, $3); }
    | AT seq opt_eq int_value { YYGUARD; BUILD($$, RPN_AtClause, $1, $2, $3, $4); }
    | AT seq opt_eq int_value thread { YYGUARD; BUILD($$, RPN_AtClause, $1, $2, $3, $4, $5); }
    | AT TIME string_value { YYGUARD; BUILD($$, RPN_AtClause, $1, $2, $3); }
    ;

report_object
    : DATABASE { YYGUARD; BUILD($$, RPN_ReportObject, $1); }
    | DATABASE SKIP TABLESPACE tablespace_list
      { YYGUARD; BUILD($2, RPN_SkipTablespace, $2, $3, $4); BUILD($$, RPN_ReportObject, $1, $2); }
    | DATAFILE opt_eq datafile_list { YYGUARD; BUILD($$, RPN_ReportObject, $1, $2, $3); }
    | TABLESPACE opt_eq tablespace_list { YYGUARD; BUILD($$, RPN_ReportObject, $1, $2, $3); }
    ;

advise_command
    : ADVISE FAILURE { YYGUARD; BUILD($$, RPN_AdviseFailure, $1, $2); STMT($$); }
    | ADVISE FAILURE advise_options { YYGUARD; BUILD($$, RPN_AdviseFailure, $1, $2, $3); STMT($$); }
    | ADVISE FAILURE exclude_failure { YYGUARD; BUILD($$, RPN_AdviseFailure, $1, $2, $3); STMT($$); }
    | ADVISE FAILURE advise_options exclude_failure { YYGUARD; BUILD($$, RPN_AdviseFailure, $1, $2, $3, $4); STMT($$); }
    ;

advise_options
    : advise_option { YYGUARD; BUILD($$, RPN_AdviseOptionList, $1); }
    | advise_options advise_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

advise_option
    : ALL { YYGUARD; BUILD($$, RPN_AdviseOptionItem, $1); }
    | CRITICAL { YYGUARD; BUILD($$, RPN_AdviseOptionItem, $1); }
    | HIGH { YYGUARD; BUILD($$, RPN_AdviseOptionItem, $1); }
    | LOW { YYGUARD; BUILD($$, RPN_AdviseOptionItem, $1); }
    | advise_values
    ;

advise_values
    : advise_value
    | advise_values ',' advise_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

advise_value
    : int_value { YYGUARD; BUILD($$, RPN_AdviseOptionItem, $1); }
    ;

exclude_failure
    : EXCLUDE FAILURE advise_values { YYGUARD; BUILD($$, RPN_ExcludeFailure, $1, $2, $3); }
    ;

repair_command
    : REPAIR FAILURE { YYGUARD; BUILD($$, RPN_RepairFailure, $1, $2); STMT($$); }
    | REPAIR FAILURE using_advise { YYGUARD; BUILD($$, RPN_RepairFailure, $1, $2, $3); STMT($$); }
    | REPAIR FAILURE repair_flags { YYGUARD; BUILD($$, RPN_RepairFailure, $1, $2, $3); STMT($$); }
    | REPAIR FAILURE using_advise repair_flags { YYGUARD; BUILD($$, RPN_RepairFailure, $1, $2, $3, $4); STMT($$); }
    ;

using_advise
    : USING ADVISE OPTION int_value { YYGUARD; BUILD($$, RPN_UsingAdviseOption, $1, $2, $3, $4); }
    ;

repair_flags
    : repair_flag
    | repair_flags repair_flag { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

repair_flag
    : PREVIEW
    | NOPROMPT
    ;
