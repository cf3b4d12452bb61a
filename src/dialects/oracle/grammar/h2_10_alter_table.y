/* The ALTER statement group, and ALTER TABLE with its property list and the
   table-level properties: physical attributes, logging, caching, monitoring,
   parallelism, row movement, shrinking, flashback archive, result cache,
   records per block, UPGRADE, READ ONLY / READ WRITE, supplemental logging,
   XML schemas, the trailing ENABLE / DISABLE clauses and REKEY.
   Properties that may be given once carry a uniqueness entry in the domain
   289021; the property list binds them to itself, so a repeat is reported
   only within one list. */

alter_statement
    : alter_database_link
    | alter_table_statement
    | alter_cluster
    | alter_dimension
    | alter_diskgroup
    | alter_outline
    | alter_resource_cost
    | alter_java
    | alter_materialized_view
    | alter_materialized_view_log
    | alter_operator
    | alter_index
    | alter_role
    | alter_rollback_segment
    | alter_sequence
    | alter_session
    | alter_tablespace
    | alter_trigger
    | alter_type
    | alter_view
    | alter_package
    | alter_procedure
    | alter_function
    | alter_user
    | alter_profile_statement
    | alter_system_statement
    | alter_database_statement
    | alter_indextype_statement
    | alter_flashback_archive
    ;

alter_table_statement
    : ALTER TABLE object_name alter_table_clause atab_opt_enable_disable_list
      { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | ALTER TABLE object_name atab_enable_disable_list
      { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER TABLE object_name REKEY opt_encryption_algorithm_list
      { YYGUARD;
        if (!IS_EMPTY($5)) WRAP($5, RPN_ColumnEncrypt);
        BUILD($4, RPN_Rekey, $4, $5); BUILD($1, RPN_AlterTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

alter_table_clause
    : atab_property_list { YYGUARD; USEQ_DOMAIN($1, 289021); }
    | atab_rename_clause
    | partition_clause
    | move_clause
    ;

atab_opt_enable_disable_list
    : /* empty */
    | atab_enable_disable_list
    ;

atab_enable_disable_list
    : atab_enable_disable { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_enable_disable_list atab_enable_disable { YYGUARD; APPEND($1, $2); }
    ;

atab_enable_disable
    : alter_enable_disable_clause { YYGUARD; WRAP($1, RPN_EnableConstraint); $$ = $1; }
    | enable_disable_keyword TABLE LOCK { YYGUARD; BUILD($$, RPN_EnableTableLock, $1, $2, $3); }
    | enable_disable_keyword ALL TRIGGERS { YYGUARD; BUILD($$, RPN_EnableTriggers, $1, $2, $3); }
    ;

atab_property_list
    : alter_table_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_property_list alter_table_property { YYGUARD; APPEND($1, $2); }
    ;

alter_table_property
    : physical_attribute
    | logging_clause { YYGUARD; USEQ($1, 13, 289021); }
    | atab_supplemental_logging
    | allocate_extent
    | deallocate_unused
    | cache { YYGUARD; USEQ($1, 2, 289021); }
    | monitoring { YYGUARD; DEPRECATED($1, "10.1.0", "now automatically done", "[NO]MONITORING"); }
    | atab_upgrade_clause
    | MINIMIZE RECORDS_PER_BLOCK { YYGUARD; BUILD($$, RPN_RecordsPerBlock, $1, $2); USEQ($$, 24, 289021); }
    | NOMINIMIZE RECORDS_PER_BLOCK { YYGUARD; BUILD($$, RPN_RecordsPerBlock, $1, $2); USEQ($$, 24, 289021); }
    | parallel_clause { YYGUARD; USEQ($1, 5, 289021); }
    | row_movement { YYGUARD; USEQ($1, 22, 289021); }
    | shrink_clause { YYGUARD; USEQ($1, 23, 289021); }
    | flashback_archive { YYGUARD; SUPPORTED($1, "11.1.0", "[NO] FLASHBACK ARCHIVE"); USEQ($1, 21, 289021); }
    | result_cache_mode { YYGUARD; USEQ($1, 25, 289021); }
    /* The XMLSCHEMAS clause is one of the forms of an XML schema clause, so
       the one alternative takes ADD | REMOVE | MODIFY XMLSCHEMAS ( ... ) as
       well; a second alternative for it would read the same text twice. */
    | add_remove_modify xmlschema_spec
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED_RANGE($$, "11.1.0", $1, $2, "ADD|REMOVE XML schema(s)"); }
    | READ ONLY { YYGUARD; BUILD($$, RPN_ReadOnly, $1, $2); SUPPORTED($$, "11.1.0", "READ ONLY"); }
    | READ WRITE { YYGUARD; BUILD($$, RPN_ReadWrite, $1, $2); SUPPORTED($$, "11.1.0", "READ WRITE"); }
    | iot_alter_property
    | column_clause
    | constraint_clause
    ;

add_remove_modify
    : ADD
    | REMOVE
    | MODIFY { YYGUARD; UNDOCUMENTED($1, "", "MODIFY"); }
    ;

/* UPGRADE takes INCLUDING in the form the lexer gives it right after
   UPGRADE; after NOT it is the plain keyword. */
atab_upgrade_clause
    : UPGRADE NOT_ including_keyword DATA
      { YYGUARD; BUILD($$, RPN_UpgradeTable, $1, $2, $3, $4); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "UPGRADE [[NOT] INCLUDING DATA] [column_properties]"); }
    | UPGRADE INCLUDING_u DATA
      { YYGUARD; BUILD($$, RPN_UpgradeTable, $1, $2, $3); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "UPGRADE [[NOT] INCLUDING DATA] [column_properties]"); }
    | UPGRADE
      { YYGUARD; BUILD($$, RPN_UpgradeTable, $1); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "UPGRADE [[NOT] INCLUDING DATA] [column_properties]"); }
    ;

/* ADD / DROP SUPPLEMENTAL LOG ..., comma lists of log clauses. */
atab_supplemental_logging
    : ADD atab_supplemental_log_list
      { YYGUARD; BUILD($$, RPN_AddSupplementalLogging, $1, $2); SUPPORTED($$, "9.0.1", "ADD SUPPLEMENTAL LOG Clause"); }
    | DROP atab_supplemental_drop_list
      { YYGUARD; BUILD($$, RPN_DropSupplementalLogging, $1, $2); SUPPORTED($$, "9.0.1", "DROP SUPPLEMENTAL LOG Clause"); }
    ;

atab_supplemental_log_list
    : supplemental_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_supplemental_log_list ',' supplemental_clause
      { YYGUARD; APPEND($1, $2, $3); AnyParserValue f_ = $1; f_ = $1.node != nullptr ? $1.node->GetFirstChildNode() : nullptr;
        SUPPORTED_RANGE($1, "10.1.0", f_, $3, "List of SUPPLEMENTAL LOG ..."); }
    ;

atab_supplemental_drop_list
    : atab_supplemental_drop { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_supplemental_drop_list ',' atab_supplemental_drop
      { YYGUARD; APPEND($1, $2, $3); AnyParserValue f_ = $1; f_ = $1.node != nullptr ? $1.node->GetFirstChildNode() : nullptr;
        SUPPORTED_RANGE($1, "10.1.0", f_, $3, "List of SUPPLEMENTAL LOG ..."); }
    ;

supplemental_clause
    : SUPPLEMENTAL LOG atab_log_group_clause
      { YYGUARD; BUILD($$, RPN_SupplementalLog, $1, $2, $3); SUPPORTED($$, "9.0.1", "SUPPLEMENTAL LOG GROUP Clause"); }
    | SUPPLEMENTAL LOG atab_log_data_clause { YYGUARD; BUILD($$, RPN_SupplementalLog, $1, $2, $3); }
    ;

atab_supplemental_drop
    : SUPPLEMENTAL LOG GROUP name
      { YYGUARD; BUILD($3, RPN_SupplementalLogGrpClause, $3, $4); BUILD($$, RPN_SupplementalLog, $1, $2, $3);
        SUPPORTED($$, "9.0.1", "SUPPLEMENTAL LOG GROUP Clause"); }
    | SUPPLEMENTAL LOG atab_log_data_clause { YYGUARD; BUILD($$, RPN_SupplementalLog, $1, $2, $3); }
    ;

atab_log_group_clause
    : GROUP name '(' atab_log_column_list ')' atab_opt_always
      { YYGUARD; WRAP($4, RPN_ColumnList); BUILD($$, RPN_SupplementalLogGrpClause, $1, $2, $3, $4, $5, $6); }
    ;

atab_opt_always
    : /* empty */
    | ALWAYS { YYGUARD; WRAP($1, RPN_Always); $$ = $1; }
    ;

atab_log_column_list
    : atab_log_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_log_column_list ',' atab_log_column { YYGUARD; APPEND($1, $2, $3); }
    ;

atab_log_column
    : column_name
    | column_name NO LOG { YYGUARD; APPEND($1, $2, $3); SUPPORTED($1, "10.1.0", "NO LOG"); }
    ;

atab_log_data_clause
    : DATA '(' atab_key_kind_list ')' COLUMNS
      { YYGUARD; BUILD($$, RPN_SupplementalIdKeyClause, $1, $2, $3, $4, $5); SUPPORTED($$, "10.1.0", "DATA ( ... ) COLUMNS"); }
    ;

atab_key_kind_list
    : atab_key_kind { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_key_kind_list ',' atab_key_kind { YYGUARD; APPEND($1, $2, $3); }
    ;

atab_key_kind
    : PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UNIQUE
    | UNIQUE INDEX { YYGUARD; UNDOCUMENTED($2, "", "UNIQUE INDEX"); BUILD($$, TMP_LIST, $1, $2); }
    | FOREIGN KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL
    ;
