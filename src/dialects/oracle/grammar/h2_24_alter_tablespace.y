/* ALTER TABLESPACE, ALTER ROLLBACK SEGMENT and ALTER FLASHBACK ARCHIVE, with
   the tablespace group, retention and flashback archive quota and retention
   clauses that CREATE TABLESPACE and CREATE FLASHBACK ARCHIVE share. */

alter_tablespace
    : ALTER TABLESPACE name atbs_action
      { YYGUARD; BUILD($1, RPN_AlterTablespace, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

atbs_action
    : ADD atbs_file_kind tablespace_file_spec_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    /* Oracle-managed files: the database names and sizes the new file. */
    | ADD atbs_file_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP atbs_file_kind atbs_file_reference
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "DROP DATAFILE/TEMPFILE"); }
    | RENAME DATAFILE atbs_string_list TO atbs_string_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | atbs_file_kind online_or_offline
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "DATAFILE|TEMPFILE ONLINE|OFFLINE"); }
    | SHRINK TEMPFILE atbs_file_reference atbs_opt_keep
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.1.0", "SHRINK TEMPFILE"); }
    | DEFAULT opt_compression_clause_item storage_clause
      { YYGUARD; SUPPORTED($2, "9.2.0", "[NO]COMPRESS"); BUILD($$, TMP_LIST, $1, $2, $3); }
    /* The default compression may be set alone: DEFAULT COMPRESS FOR OLTP. */
    | DEFAULT compression_clause_item
      { YYGUARD; SUPPORTED($2, "9.2.0", "[NO]COMPRESS"); BUILD($$, TMP_LIST, $1, $2); }
    | MINIMUM EXTENT size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | COALESCE { YYGUARD; WRAP($$, RPN_Coalesce); }
    | RESIZE size_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "RESIZE integer [K|M|G|T|E|P]"); }
    | RENAME TO name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.1.0", "RENAME TO identifier"); }
    | BEGIN BACKUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | END BACKUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | logging_clause
    | FORCE LOGGING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "[NO] FORCE LOGGING"); }
    | NO FORCE LOGGING { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.2.0", "[NO] FORCE LOGGING"); }
    | tablespace_clause_2 { YYGUARD; SUPPORTED($1, "10.1.0", "TABLESPACE GROUP identifier"); }
    | ONLINE
    | OFFLINE
    | OFFLINE NORMAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OFFLINE TEMPORARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OFFLINE IMMEDIATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OFFLINE FOR RECOVER
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        VERSION($$, "", "8.0.5", "9.0.1", "Use transportable tablespaces", "OFFLINE FOR RECOVER"); }
    | READ ONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ WRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PERMANENT
    | TEMPORARY
    | autoextend_clause { YYGUARD; SUPPORTED($1, "10.1.0", "Autoextend Clause"); }
    | flashback_clause_4 { YYGUARD; SUPPORTED($1, "10.1.0", "FLASHBACK ON|OFF"); }
    | retention_clause { YYGUARD; SUPPORTED($1, "10.1.0", "RETENTION GUARANTEE|NOGUARANTEE"); }
    | SHRINK SPACE atbs_opt_keep { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "SHRINK SPACE"); }
    ;

/* A tablespace file of Oracle-managed files may have no name and no size,
   only its autoextend clause: CREATE TABLESPACE t DATAFILE AUTOEXTEND OFF. */
tablespace_file_spec
    : autoextend_clause
    ;

atbs_file_kind
    : DATAFILE
    | TEMPFILE
    ;

atbs_file_reference
    : IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | string_operand
    ;

atbs_opt_keep
    : /* empty */
    | KEEP size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

atbs_string_list
    : string_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atbs_string_list ',' string_value { YYGUARD; APPEND($1, $2, $3); }
    ;

online_or_offline
    : ONLINE
    | OFFLINE
    ;

tablespace_clause_2
    : TABLESPACE GROUP name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TABLESPACE GROUP StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

retention_clause
    : RETENTION GUARANTEE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RETENTION NOGUARANTEE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_rollback_segment
    : ALTER ROLLBACK SEGMENT name atbs_rollback_action
      { YYGUARD; BUILD($1, RPN_AlterRollbackSegment, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

atbs_rollback_action
    : ONLINE
    | OFFLINE
    | storage_clause
    | SHRINK
    | SHRINK TO semantic_integer opt_k_or_m { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

alter_flashback_archive
    : ALTER FLASHBACK ARCHIVE name atbs_archive_action
      { YYGUARD; BUILD($1, RPN_AlterFlashbackArchive, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "11.1.0", "ALTER FLASHBACK ARCHIVE"); }
    ;

atbs_archive_action
    : SET DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | add_or_modify TABLESPACE name opt_quota_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | REMOVE TABLESPACE name opt_quota_clause
      { YYGUARD; UNDOCUMENTED($4, "", "REMOVE TABLESPACE QUOTA"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | MODIFY retention_clause_2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PURGE ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PURGE BEFORE scn_or_timestamp expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

retention_clause_2
    : RETENTION integer_value atbs_retention_unit { YYGUARD; BUILD($$, RPN_FlashbackArchiveRetention, $1, $2, $3); }
    ;

atbs_retention_unit
    : YEAR
    | MONTH
    | DAY
    ;

opt_quota_clause
    : /* empty */
    | QUOTA integer_value atbs_quota_unit { YYGUARD; BUILD($$, RPN_FlashbackArchiveQuota, $1, $2, $3); }
    ;

atbs_quota_unit
    : M
    | G
    | T
    | P
    ;
