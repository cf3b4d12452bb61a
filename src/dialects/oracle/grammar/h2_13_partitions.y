/* ALTER TABLE partition clauses that change attributes (SET INTERVAL, SET
   STORE IN, MODIFY DEFAULT ATTRIBUTES, SET SUBPARTITION TEMPLATE, MODIFY
   PARTITION / SUBPARTITION), and the pieces the maintenance operations share:
   extended partition names, subpartition descriptions, partition specs,
   DEPENDENT TABLES and the index maintenance clause. */

/* SET INTERVAL () with nothing between the parentheses turns an interval
   partitioned table back into a range partitioned one. */
partition_clause
    : SET INTERVAL '(' expr ')'
      { YYGUARD; BUILD($2, RPN_ModifyPartitionInterval, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
    | SET INTERVAL '(' ')'
      { YYGUARD; BUILD($2, RPN_ModifyPartitionInterval, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | SET STORE IN_ '(' tablespace_list ')'
      { YYGUARD; BUILD($2, RPN_ModifyPartitionInterval, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2); }
    | MODIFY DEFAULT ATTRIBUTES apart_opt_for_partition apart_opt_default_attributes
      { YYGUARD; BUILD($$, RPN_ModifyDefaultAttributes, $1, $2, $3, $4, $5); }
    | SET SUBPARTITION TEMPLATE '(' apart_subpartition_descriptions ')'
      { YYGUARD; BUILD($2, RPN_SubpartitionTemplate, $2, $3, $4, $5, $6); BUILD($$, RPN_SetSubpartitionTemplate, $1, $2);
        SUPPORTED($$, "9.2.0", "SET SUBPARTITION TEMPLATE clause"); }
    | SET SUBPARTITION TEMPLATE integer_value
      { YYGUARD; BUILD($2, RPN_SubpartitionTemplate, $2, $3, $4); BUILD($$, RPN_SetSubpartitionTemplate, $1, $2);
        SUPPORTED($$, "9.2.0", "SET SUBPARTITION TEMPLATE clause"); }
    | MODIFY partition_extended_name apart_partition_modification
      { YYGUARD; BUILD($$, RPN_ModifyPartition, $1, $2, $3); }
    | MODIFY subpartition_extended_name apart_subpartition_modification
      { YYGUARD; BUILD($$, RPN_ModifySubPartition, $1, $2, $3); }
    | apart_maintenance
    ;

partition_extended_name
    : PARTITION name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PARTITION FOR '(' expr_or_expr_list ')'
      { YYGUARD; WRAP($4, RPN_KeyValues); SUPPORTED_RANGE($2, "11.1.0", $2, $4, "FOR (partition_key_values)");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

subpartition_extended_name
    : SUBPARTITION name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SUBPARTITION FOR '(' expr_or_expr_list ')'
      { YYGUARD; WRAP($4, RPN_KeyValues); SUPPORTED_RANGE($2, "11.1.0", $2, $5, "FOR (subpartition_key_value)");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

apart_opt_for_partition
    : /* empty */
    | FOR partition_extended_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

apart_opt_default_attributes
    : /* empty */
    | apart_default_attributes
    ;

apart_default_attributes
    : apart_default_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_default_attributes apart_default_attribute { YYGUARD; APPEND($1, $2); }
    ;

apart_default_attribute
    : pctthreshold_clause
    | compression_clause_item
    | physical_property
    | default_overflow_clause
    | LOB '(' object_name ')' '(' lob_storage_parameters ')'
      { YYGUARD; BUILD($$, RPN_LobStorageColumnProperties, $1, $2, $3, $4, $5, $6, $7); }
    | VARRAY name '(' lob_storage_parameters ')'
      { YYGUARD; BUILD($$, RPN_VarrayStorageColumnProperties, $1, $2, $3, $4, $5); }
    ;

/* A range, list or hash subpartition description; the hash form is
   undocumented here. */
apart_subpartition_description
    : range_sub_partition_description
    | list_sub_partition_description
    | hash_subpartition { YYGUARD; UNDOCUMENTED($1, "", "Undocumented SUBPARTITION description"); }
    ;

apart_subpartition_descriptions
    : apart_subpartition_description { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_subpartition_descriptions ',' apart_subpartition_description { YYGUARD; APPEND($1, $2, $3); }
    ;

/* The attribute list may be left out before OVERFLOW, the compression or
   the LOB storage: MODIFY PARTITION p COMPRESS is valid. */
apart_partition_modification
    : apart_partition_attributes apart_opt_table_compression apart_opt_lob_storages
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | apart_table_compression apart_opt_lob_storages { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | apart_lob_storages
    | apart_opt_partition_attributes OVERFLOW_ partition_overflow_attributes apart_opt_table_compression apart_opt_lob_storages
      { YYGUARD; BUILD($2, RPN_IotOverflow, $2, $3); CHECK_EVENT($2, 12); BUILD($$, TMP_LIST, $1, $2, $4, $5); }
    | ADD apart_subpartition_description dependent_tables_clause update_index_clause opt_parallel_clause
      { YYGUARD; SUPPORTED($3, "11.1.0", "DEPENDENT TABLES"); APART_INDEX_NOTE($4);
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | COALESCE SUBPARTITION update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($3); BUILD($$, RPN_CoalesceSubpartition, $1, $2, $3, $4); }
    | partition_mapping_clause
    | apart_unusable_local_indexes
    | add_or_drop VALUES '(' expr_or_expr_list ')'
      { YYGUARD; BUILD($$, RPN_PartitionValues, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.1", "ADD|DROP VALUES (...)"); }
    ;

apart_subpartition_modification
    : /* empty */
    | allocate_extent
    | deallocate_unused
    | shrink_clause
    | apart_lob_storages
    | apart_unusable_local_indexes
    | add_or_drop VALUES '(' expr_or_expr_list ')'
      { YYGUARD; BUILD($$, RPN_PartitionValues, $1, $2, $3, $4, $5); SUPPORTED($$, "9.2.0", "ADD|DROP VALUES (...)"); }
    ;

apart_unusable_local_indexes
    : UNUSABLE LOCAL INDEXES { YYGUARD; BUILD($$, RPN_RebuildUnusableLocalIndexes, $1, $2, $3); }
    | REBUILD UNUSABLE LOCAL INDEXES { YYGUARD; BUILD($$, RPN_RebuildUnusableLocalIndexes, $1, $2, $3, $4); }
    ;

apart_opt_partition_attributes
    : /* empty */
    | apart_partition_attributes
    ;

apart_partition_attributes
    : apart_partition_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_partition_attributes apart_partition_attribute { YYGUARD; APPEND($1, $2); }
    ;

apart_partition_attribute
    : physical_attribute
    | deallocate_unused
    | allocate_extent
    | shrink_clause
    | LOGGING { YYGUARD; WRAP($1, RPN_LoggingClause); CHECK_EVENT($1, 12); $$ = $1; }
    | NOLOGGING { YYGUARD; WRAP($1, RPN_LoggingClause); CHECK_EVENT($1, 12); $$ = $1; }
    ;

apart_opt_table_compression
    : /* empty */
    | apart_table_compression
    ;

apart_table_compression
    : compression_clause { YYGUARD; SUPPORTED($1, "9.2.0", "[NO]COMPRESS"); }
    ;

apart_opt_lob_storages
    : /* empty */
    | apart_lob_storages
    ;

apart_lob_storages
    : apart_lob_storage { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_lob_storages apart_lob_storage { YYGUARD; APPEND($1, $2); }
    ;

apart_lob_storage
    : LOB name { YYGUARD; BUILD($$, RPN_LobPartitioningStorage, $1, $2); }
    | LOB name apart_lob_storage_spec { YYGUARD; BUILD($$, RPN_LobPartitioningStorage, $1, $2, $3); }
    /* The LOB column is usually written in parentheses: LOB (c) (NOCACHE). */
    | LOB '(' name ')' apart_lob_storage_spec
      { YYGUARD; BUILD($$, RPN_LobPartitioningStorage, $1, $2, $3, $4, $5); }
    | VARRAY name { YYGUARD; BUILD($$, RPN_VarrayPartitioningStorage, $1, $2); }
    | VARRAY name apart_lob_storage_spec { YYGUARD; BUILD($$, RPN_VarrayPartitioningStorage, $1, $2, $3); }
    ;

apart_lob_storage_spec
    : lobs_storage_parameters
    | '(' lobs_storage_parameters ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "'(' ...')'"); }
    ;

dependent_tables_clause
    : /* empty */
    | DEPENDENT TABLES '(' apart_dependent_tables ')'
      { YYGUARD; BUILD($$, RPN_DependentTables, $1, $2, $3, $4, $5); }
    ;

apart_dependent_tables
    : apart_dependent_table { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_dependent_tables ',' apart_dependent_table { YYGUARD; APPEND($1, $2, $3); }
    ;

apart_dependent_table
    : object_name '(' apart_partition_specs ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

apart_partition_specs
    : partition_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_partition_specs ',' partition_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

partition_spec
    : PARTITION apart_opt_partition_name opt_partition_attribute_list
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3); }
    ;

apart_opt_partition_name
    : /* empty */
    | name
    | apart_partition_name_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

apart_partition_name_keyword
    : DISABLE
    | ENABLE
    | INVALIDATE
    | DEPENDENT
    | INITRANS
    | LOB
    | MAXTRANS
    | PCTUSED
    | STORAGE
    | TABLESPACE
    | VARRAY
    | EXCLUDING
    | INCLUDING
    | SUBPARTITIONS
    ;

/* Index maintenance. Besides the bracketing of the grammar's own form,
   (i1 (PARTITION p1)), (i2 (PARTITION p2)), the documented form that lists
   several indexes inside one pair of parentheses is accepted:
   (i1 (PARTITION p1), i2 (PARTITION p2)). */
update_index_clause
    : /* empty */
    | UPDATE GLOBAL INDEXES { YYGUARD; BUILD($$, RPN_UpdateGlobalIndexClause, $1, $2, $3); }
    | INVALIDATE GLOBAL INDEXES { YYGUARD; BUILD($$, RPN_UpdateGlobalIndexClause, $1, $2, $3); }
    | UPDATE INDEXES { YYGUARD; BUILD($$, RPN_UpdateAllIndexesClause, $1, $2); }
    | UPDATE INDEXES apart_index_groups { YYGUARD; BUILD($$, RPN_UpdateAllIndexesClause, $1, $2, $3); }
    ;

apart_index_groups
    : apart_index_group { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_index_groups ',' apart_index_group { YYGUARD; APPEND($1, $2, $3); }
    ;

apart_index_group
    : '(' apart_index_entries ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

apart_index_entries
    : apart_index_entry { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_index_entries ',' apart_index_entry { YYGUARD; APPEND($1, $2, $3); }
    ;

apart_index_entry
    : ident '(' apart_index_partitions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ident '(' apart_index_subpartitions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

apart_index_partitions
    : aidx_partition_description { YYGUARD; WRAP($1, TMP_LIST); BUILD($$, TMP_LIST2, $1); }
    | apart_index_partitions optional_comma aidx_partition_description
      { YYGUARD; WRAP($3, TMP_LIST); APPEND($1, $2, $3); }
    ;

apart_index_subpartitions
    : apart_index_subpartition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | apart_index_subpartitions optional_comma apart_index_subpartition { YYGUARD; APPEND($1, $2, $3); }
    ;

apart_index_subpartition
    : SUBPARTITION opt_tablespace_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SUBPARTITION ident opt_tablespace_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

optional_comma
    : /* empty */
    | ','
    ;

/* A partition's attributes may begin with its segment creation, as the
   exported DDL of 11.2 writes it: PARTITION p VALUES LESS THAN (10)
   SEGMENT CREATION IMMEDIATE PCTFREE 10 ... */
dd_partition_physical_attribute
    : partition_physical_attribute
    | deferred_segment_creation
    ;
