/* Object, time and file clauses shared by the command families. */

file_list
    : file_item { YYGUARD; BUILD($$, RPN_FilenameList, $1); }
    | file_list file_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    | file_list ',' file_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

file_item
    : StringLiteral { YYGUARD; BUILD($$, RPN_FilenameItem, $1); }
    | SUBST_LITERAL { YYGUARD; BUILD($$, RPN_FilenameItem, $1); }
    ;

datafile_list
    : datafile_item { YYGUARD; BUILD($$, RPN_DataFileSpecList, $1); }
    | datafile_list ',' datafile_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

datafile_item
    : StringLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, RMAN_STRING); WRAP($$, RPN_DataFileSpecItem); }
    | IntegerLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, RMAN_NUM); WRAP($$, RPN_DataFileSpecItem); }
    | SUBST_LITERAL
      { YYGUARD; RENAME($$, RPT_Identifier_); BUILD($$, RPN_QName, $$); WRAP($$, RPN_Expr); EXPR_CAT($$, RMAN_QNAME);
        WRAP($$, RPN_DataFileSpecItem); }
    ;

tablespace_list
    : tablespace_item { YYGUARD; BUILD($$, RPN_TablespaceNameList, $1); }
    | tablespace_list ',' tablespace_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

tablespace_item
    : name { YYGUARD; BUILD($$, RPN_TablespaceNameItem, $1); }
    ;

tag_list
    : tag
    | tag_list ',' tag { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

copy_of_target
    : DATABASE
    | DATAFILE datafile_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLESPACE tablespace_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

datafilecopy_spec
    : DATAFILECOPY file_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATAFILECOPY datafilecopy_which { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATAFILECOPY datafilecopy_which NODUPLICATES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

datafilecopy_which
    : ALL
    | LIKE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FROM TAG tag_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

controlfilecopy_option
    : ALL { YYGUARD; BUILD($$, RPN_ControlFilecopyOption, $1); }
    | LIKE string_value { YYGUARD; BUILD($$, RPN_ControlFilecopyOption, $1, $2); }
    | string_value { YYGUARD; BUILD($$, RPN_ControlFilecopyOption, $1); }
    ;

archivelog_spec
    : ARCHIVELOG archlog_body { YYGUARD; BUILD($$, RPN_ArchivelogRecordSpecifier, $1, $2); }
    ;

archlog_body
    : ALL
    | LIKE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | archlog_range
    | archlog_range LIKE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | archlog_range LIKE string_value thread { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

archlog_range
    : FROM SCN opt_eq int_value { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4); }
    | SCN BETWEEN int_value AND opt_eq int_value { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5, $6); }
    | until_scn { YYGUARD; BUILD($$, RPN_ArchlogRange, $1); }
    | FROM SCN opt_eq int_value until_scn { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5); }
    | FROM seq opt_eq int_value until_seq { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5); }
    | FROM seq opt_eq int_value until_seq thread { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5, $6); }
    | FROM seq opt_eq int_value { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4); }
    | seq opt_eq int_value { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3); }
    | seq opt_eq int_value thread { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4); }
    | seq BETWEEN int_value AND int_value { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5); }
    | seq BETWEEN int_value AND int_value thread { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5, $6); }
    | until_seq { YYGUARD; BUILD($$, RPN_ArchlogRange, $1); }
    | until_seq thread { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2); }
    | FROM TIME opt_eq string_value until_time { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5); }
    | FROM TIME opt_eq string_value { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4); }
    | TIME BETWEEN string_value AND string_value { YYGUARD; BUILD($$, RPN_ArchlogRange, $1, $2, $3, $4, $5); }
    | until_time { YYGUARD; BUILD($$, RPN_ArchlogRange, $1); }
    ;

until_scn
    : UNTIL SCN opt_eq int_value { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3, $4); }
    ;

until_seq
    : UNTIL seq opt_eq int_value { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3, $4); }
    ;

until_time
    : UNTIL TIME opt_eq string_value { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3, $4); }
    ;

seq
    : SEQUENCE
    | LOGSEQ { YYGUARD; DEPRECATED($$, "9.0.1", "use SEQUENCE", ""); }
    ;

thread
    : THREAD int_value { YYGUARD; BUILD($$, RPN_RangeThread, $1, $2); }
    ;

completed_spec
    : COMPLETED AFTER string_value { YYGUARD; BUILD($$, RPN_CompletedTimeSpec, $1, $2, $3); }
    | COMPLETED BEFORE string_value { YYGUARD; BUILD($$, RPN_CompletedTimeSpec, $1, $2, $3); }
    | COMPLETED BETWEEN string_value AND string_value { YYGUARD; BUILD($$, RPN_CompletedTimeSpec, $1, $2, $3, $4, $5); }
    ;

keep_option
    : NOKEEP { YYGUARD; BUILD($$, RPN_KeepOption, $1); }
    | KEEP keep_until { YYGUARD; BUILD($$, RPN_KeepOption, $1, $2); }
    | KEEP keep_until keep_logs { YYGUARD; BUILD($$, RPN_KeepOption, $1, $2, $3); }
    ;

keep_logs
    : LOGS { YYGUARD; DEPRECATED($$, "11.1.0", "LOGS/NOLOGS option", "Keep option"); }
    | NOLOGS { YYGUARD; DEPRECATED($$, "11.1.0", "LOGS/NOLOGS option", "Keep option"); }
    ;

keep_until
    : FOREVER
    | FOREVER restore_point { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | keep_until_time
    | keep_until_time restore_point { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

keep_until_time
    : UNTIL TIME string_value { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3); }
    ;

restore_point
    : RESTORE POINT ident { YYGUARD; BUILD($$, RPN_RestorePoint, $1, $2, $3); SUPPORTED($$, "11.1.0", "RESTORE POINT"); }
    ;

skip_clause
    : SKIP INACCESSIBLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SKIP OFFLINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SKIP READONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SKIP UNNECESSARY DATAFILES
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); SUPPORTED($2, "11.2.0", "UNNECESSARY DATAFILES"); BUILD($$, TMP_LIST, $1, $2); }
    ;

until_clause
    : UNTIL SCN int_value { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3); }
    | UNTIL seq opt_eq int_value { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3, $4); }
    | UNTIL seq opt_eq int_value thread { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3, $4, $5); }
    | UNTIL TIME string_value { YYGUARD; BUILD($$, RPN_UntilClause, $1, $2, $3); }
    | UNTIL RESTORE POINT name
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); DEPRECATED($2, "11.1.0", "use TO RESTORE POINT", "");
        BUILD($$, RPN_UntilClause, $1, $2); }
    ;

point_in_time
    : TO RESTORE POINT name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | until_clause
    ;

for_unique_name
    : FOR DB_UNIQUE_NAME ALL { YYGUARD; BUILD($$, RPN_ForDbUniqueNameOption, $1, $2, $3); }
    | FOR DB_UNIQUE_NAME name { YYGUARD; BUILD($$, RPN_ForDbUniqueNameOption, $1, $2, $3); }
    ;

opt_for_unique_name
    : { }
    | for_unique_name
    ;

db_file_name_convert
    : DB_FILE_NAME_CONVERT opt_eq '(' file_list ')' { YYGUARD; BUILD($$, RPN_FileNameConversionSpec, $1, $2, $3, $4, $5); }
    | DB_FILE_NAME_CONVERT opt_eq file_list { YYGUARD; BUILD($$, RPN_FileNameConversionSpec, $1, $2, $3); }
    ;

convert_pairs
    : convert_list
    | '(' convert_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

convert_list
    : convert_item { YYGUARD; BUILD($$, RPN_FilenameList, $1); }
    | convert_list convert_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    | convert_list ',' convert_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

convert_item
    : name { YYGUARD; BUILD($$, RPN_FilenameItem, $1); }
    ;
