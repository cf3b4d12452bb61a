/* ALTER MATERIALIZED VIEW (or SNAPSHOT) and ALTER MATERIALIZED VIEW LOG, with
   the clauses they share with CREATE MATERIALIZED VIEW and its log. */

alter_materialized_view
    : ALTER materialized_clause qualified_name amv_properties amv_opt_table_option amv_opt_using_index amv_opt_refresh amv_opt_rewrite
      { YYGUARD; BUILD($1, RPN_AlterMaterializedView, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    ;

materialized_clause
    : MATERIALIZED VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SNAPSHOT { YYGUARD; DEPRECATED($1, "8.1.5", "USE \"MATERIALIZED VIEW\" instead", "SNAPSHOT"); }
    ;

amv_properties
    : /* empty */
    | amv_properties amv_property
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

amv_property
    : physical_attribute
    | lob_columns_storage
    | parallel_clause
    | logging_clause
    | allocate_extent
    | cache
    | compression_clause_item { YYGUARD; SUPPORTED($1, "9.2.0", "[NO]COMPRESS"); }
    | shrink_clause
    | deallocate_unused { YYGUARD; UNDOCUMENTED($1, "", "DEALLOCATE UNUSED clause"); }
    ;

amv_opt_table_option
    : /* empty */
    | COALESCE { YYGUARD; WRAP($$, RPN_Coalesce); SUPPORTED($$, "9.0.1", "COALESCE"); }
    | pctthreshold_clause { YYGUARD; SUPPORTED($1, "9.0.1", "Index Org. Table Clause"); }
    | pctthreshold_clause amv_iot_overflow_part
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "Index Org. Table Clause"); }
    | amv_iot_overflow_part { YYGUARD; SUPPORTED($1, "9.0.1", "Index Org. Table Clause"); }
    | OVERFLOW_ amv_extent_clause_list
      { YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); SUPPORTED($$, "9.0.1", "[ADD] OVERFLOW Clause"); }
    | ADD OVERFLOW_ amv_opt_segment_attributes
      { YYGUARD; BUILD($$, RPN_AddIotOverflow, $1, $2, $3); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "[ADD] OVERFLOW Clause"); }
    | ADD OVERFLOW_ amv_opt_segment_attributes '(' amv_overflow_partition_list ')'
      { YYGUARD; BUILD($$, RPN_AddIotOverflow, $1, $2, $3, $4, $5, $6); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "[ADD] OVERFLOW Clause"); }
    ;

amv_iot_overflow_part
    : including_keyword qualified_name OVERFLOW_ amv_opt_segment_attributes
      { YYGUARD; BUILD($1, RPN_IotIncludedColumn, $1, $2); BUILD($3, RPN_IotOverflow, $3, $4); CHECK_EVENT($3, 12);
        BUILD($$, TMP_LIST, $1, $3); }
    | OVERFLOW_ amv_opt_segment_attributes { YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); }
    ;

amv_extent_clause_list
    : amv_extent_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | amv_extent_clause_list amv_extent_clause { YYGUARD; APPEND($1, $2); }
    ;

amv_extent_clause
    : allocate_extent
    | deallocate_unused
    ;

amv_opt_segment_attributes
    : /* empty */
    | amv_segment_attribute_list
    ;

amv_segment_attribute_list
    : amv_segment_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | amv_segment_attribute_list amv_segment_attribute { YYGUARD; APPEND($1, $2); }
    ;

amv_segment_attribute
    : physical_attribute
    | tablespace_attribute
    | logging_clause
    | recoverable_clause
    ;

amv_overflow_partition_list
    : amv_overflow_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | amv_overflow_partition_list ',' amv_overflow_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

amv_overflow_partition
    : PARTITION amv_opt_segment_attributes { YYGUARD; BUILD($$, RPN_Partition, $1, $2); }
    ;

pctthreshold_clause
    : PCTTHRESHOLD integer_value { YYGUARD; BUILD($$, RPN_Pctthreshold, $1, $2); CHECK_EVENT($$, 12); }
    ;

amv_opt_using_index
    : /* empty */
    | USING INDEX physical_attribute_list { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

amv_opt_refresh
    : /* empty */
    | NEVER_ REFRESH { YYGUARD; BUILD($$, RPN_MaterializedViewRefresh, $1, $2); }
    | REFRESH amv_refresh_option_list { YYGUARD; BUILD($$, RPN_MaterializedViewRefresh, $1, $2); }
    | MODIFY scope_clause_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "MODIFY Scoped Table Ref Constraint"); }
    | REBUILD { YYGUARD; WRAP($$, RPN_Todo); SUPPORTED($$, "9.0.1", "REBUILD"); }
    ;

amv_refresh_option_list
    : amv_refresh_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | amv_refresh_option_list amv_refresh_option { YYGUARD; APPEND($1, $2); }
    ;

amv_refresh_option
    : FAST { YYGUARD; WRAP($$, RPN_MaterializedViewRefreshMethod); }
    | COMPLETE { YYGUARD; WRAP($$, RPN_MaterializedViewRefreshMethod); }
    | FORCE { YYGUARD; WRAP($$, RPN_MaterializedViewRefreshMethod); }
    | ON DEMAND { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | ON COMMIT { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | START WITH expr { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2, $3); }
    | NEXT expr { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | WITH PRIMARY KEY { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2, $3); }
    | USING refresh_using_rollback_segment { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | USING enforced_or_trusted CONSTRAINTS
      { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2, $3);
        SUPPORTED($$, "10.1.0", "ENFORCED|TRUSTED CONSTRAINTS"); }
    ;

enforced_or_trusted
    : ENFORCED
    | TRUSTED
    ;

scope_clause_list
    : amv_scope_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | scope_clause_list ',' amv_scope_clause { YYGUARD; APPEND($1, $2, $3); }
    ;

amv_scope_clause
    : SCOPE FOR '(' function_call ')' IS qualified_name
      { YYGUARD; WRAP($4, RPN_Column); BUILD($$, RPN_ScopedForClause, $1, $2, $3, $4, $5, $6, $7); }
    ;

amv_opt_rewrite
    : /* empty */
    | ENABLE QUERY REWRITE { YYGUARD; BUILD($$, RPN_EnableQueryRewrite, $1, $2, $3); }
    | DISABLE QUERY REWRITE { YYGUARD; BUILD($$, RPN_EnableQueryRewrite, $1, $2, $3); }
    | COMPILE
    | CONSIDER FRESH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_materialized_view_log
    : ALTER materialized_clause LOG amv_opt_log_force ON qualified_name amv_log_properties amv_opt_log_change opt_including_new_values opt_purge_clause
      { YYGUARD; BUILD($1, RPN_AlterMaterializedViewLog, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1); }
    ;

amv_opt_log_force
    : /* empty */
    | FORCE { YYGUARD; WRAP($1, RPN_MVLogForce); SUPPORTED($1, "10.1.0", "FORCE"); $$ = $1; }
    ;

amv_log_properties
    : /* empty */
    | amv_log_properties amv_log_property
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

amv_log_property
    : physical_attribute
    | parallel_clause
    | logging_clause
    | allocate_extent
    | cache
    | shrink_clause
    | deallocate_unused { YYGUARD; SUPPORTED($1, "10.0.1", "DEALLOCATE UNUSED clause"); }
    | row_movement
    ;

amv_opt_log_change
    : /* empty */
    | ADD amv_log_item_list { YYGUARD; USEQ_DOMAIN($2, 289027); BUILD($$, RPN_AddMVLogOptions, $1, $2); }
    ;

amv_log_item_list
    : amv_log_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | amv_log_item_list ',' amv_log_item { YYGUARD; APPEND($1, $2, $3); }
    ;

amv_log_item
    : PRIMARY KEY opt_mv_log_column_list { YYGUARD; BUILD($1, RPN_MVLogPrimaryKey, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | ROWID opt_mv_log_column_list { YYGUARD; WRAP($1, RPN_MVLogRowid); BUILD($$, TMP_LIST, $1, $2); }
    | OBJECT ID opt_mv_log_column_list
      { YYGUARD; BUILD($1, RPN_MVLogOid, $1, $2); SUPPORTED($1, "9.0.1", "OBJECT ID"); BUILD($$, TMP_LIST, $1, $3); }
    | SEQUENCE opt_mv_log_column_list
      { YYGUARD; SUPPORTED($1, "9.0.1", "SEQUENCE"); WRAP($1, RPN_MVLogSequence); BUILD($$, TMP_LIST, $1, $2); }
    | mv_log_column_list
    ;

opt_including_new_values
    : /* empty */
    | including_or_excluding new_keyword VALUES { YYGUARD; BUILD($$, RPN_IncludingNewValues, $1, $2, $3); }
    ;

including_or_excluding
    : including_keyword
    | EXCLUDING
    ;

opt_purge_clause
    : /* empty */
    | PURGE amv_immediate_clause
      { YYGUARD; BUILD($$, RPN_MVLogPurge, $1, $2); SUPPORTED($$, "11.2.0", "PURGE LOG clause"); }
    ;

amv_immediate_clause
    : IMMEDIATE amv_opt_sync_mode { YYGUARD; BUILD($$, RPN_MVLogImmediate, $1, $2); }
    | START WITH expr amv_opt_next_or_repeat
      { YYGUARD; BUILD($1, RPN_MVLogPurgeStart, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    | amv_next_or_repeat
    ;

amv_opt_sync_mode
    : /* empty */
    | SYNCHRONOUS
    | ASYNCHRONOUS
    ;

amv_opt_next_or_repeat
    : /* empty */
    | amv_next_or_repeat
    ;

amv_next_or_repeat
    : NEXT expr { YYGUARD; BUILD($$, RPN_MVLogPurgeNext, $1, $2); }
    | REPEAT INTERVAL string_operand amv_time_unit amv_opt_precision
      { YYGUARD; BUILD($4, RPN_IntervalAttrHigh, $4, $5); WRAP($4, RPN_IntervalAttributes);
        BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, 182); BUILD($$, RPN_MVLogPurgeRepeat, $1, $2); }
    ;

amv_time_unit
    : YEAR
    | MONTH
    | DAY
    | HOUR
    | MINUTE
    | SECOND
    ;

amv_opt_precision
    : /* empty */
    | '(' integer_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
