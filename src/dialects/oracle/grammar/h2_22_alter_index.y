/* ALTER INDEX, and the small pieces other statements share with it: the
   shrink clause, COMPUTE STATISTICS, the optional TABLESPACE name and the
   PARTITION | SUBPARTITION keyword pairs. */

alter_index
    : ALTER INDEX qualified_name aidx_action
      { YYGUARD; BUILD($1, RPN_AlterIndex, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

aidx_action
    : aidx_option_list
    | REBUILD aidx_rebuild_target { YYGUARD; BUILD($$, RPN_RebuildIndexClause, $1, $2); }
    | parameters
    | COMPILE { YYGUARD; WRAP($$, RPN_Compile); SUPPORTED($$, "11.1.0", "COMPILE"); }
    | ENABLE { YYGUARD; WRAP($$, RPN_Enable); }
    | DISABLE { YYGUARD; WRAP($$, RPN_Enable); }
    | UNUSABLE { YYGUARD; WRAP($$, RPN_Usable); }
    | visible
    | RENAME TO qualified_name
      { YYGUARD; WRAP($3, RPN_NewName); BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.1.0", "RENAME TO"); }
    | UPDATE BLOCK REFERENCES
      { YYGUARD; BUILD($$, RPN_UpdateBlockReferences, $1, $2, $3); SUPPORTED($$, "9.0.1", "UPDATE BLOCK REFERENCES"); }
    | aidx_partition_clause
    ;

aidx_option_list
    : aidx_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aidx_option_list aidx_option { YYGUARD; APPEND($1, $2); }
    ;

aidx_option
    : deallocate_unused
    | allocate_extent
    | shrink_clause
    | parallel_clause
    | physical_attribute
    | logging_clause
    | COALESCE { YYGUARD; WRAP($$, RPN_Coalesce); }
    | MONITORING USAGE
      { YYGUARD; BUILD($$, RPN_MonitoringUsage, $1, $2); SUPPORTED($$, "9.0.1", "[NO]MONITORING USAGE"); }
    | NOMONITORING USAGE
      { YYGUARD; BUILD($$, RPN_MonitoringUsage, $1, $2); SUPPORTED($$, "9.0.1", "[NO]MONITORING USAGE"); }
    ;

aidx_rebuild_target
    : aidx_opt_rebuild_options
    | PARTITION name aidx_opt_rebuild_options
      { YYGUARD; BUILD($1, RPN_Partition, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | SUBPARTITION name aidx_opt_rebuild_options
      { YYGUARD; BUILD($1, RPN_SubPartition, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | REVERSE aidx_opt_rebuild_options { YYGUARD; WRAP($1, RPN_Reverse); BUILD($$, TMP_LIST, $1, $2); }
    | NOREVERSE aidx_opt_rebuild_options { YYGUARD; WRAP($1, RPN_Reverse); BUILD($$, TMP_LIST, $1, $2); }
    ;

aidx_opt_rebuild_options
    : /* empty */
    | aidx_opt_rebuild_options aidx_rebuild_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

aidx_rebuild_option
    : parallel_clause
    | tablespace_attribute
    | parameters
    | ONLINE { YYGUARD; WRAP($$, RPN_Online); }
    | compute_clause
    | physical_attribute
    | compression_clause_item
    | logging_clause
    | recoverable_clause
    ;

aidx_partition_clause
    : MODIFY DEFAULT ATTRIBUTES aidx_default_attribute_list
      { YYGUARD; BUILD($$, RPN_ModifyDefaultAttributes, $1, $2, $3, $4); }
    | MODIFY DEFAULT ATTRIBUTES FOR PARTITION name aidx_default_attribute_list
      { YYGUARD; BUILD($5, RPN_Partition, $5, $6); BUILD($$, RPN_ModifyDefaultAttributes, $1, $2, $3, $4, $5, $7); }
    | ADD PARTITION aidx_opt_partition_name opt_tablespace_clause aidx_opt_add_compression opt_parallel_clause
      { YYGUARD; BUILD($$, RPN_AddPartition, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.1.0", "ADD PARTITION clause"); }
    | COALESCE PARTITION opt_parallel_clause
      { YYGUARD; BUILD($$, RPN_CoalescePartition, $1, $2, $3); SUPPORTED($$, "10.1.0", "COALESCE PARTITION clause"); }
    | MODIFY PARTITION name aidx_partition_option_list { YYGUARD; BUILD($$, RPN_ModifyPartition, $1, $2, $3, $4); }
    | RENAME PARTITION name TO name
      { YYGUARD; WRAP($5, RPN_NewName); BUILD($$, RPN_RenamePartition, $1, $2, $3, $4, $5); }
    | RENAME SUBPARTITION name TO name
      { YYGUARD; WRAP($5, RPN_NewName); BUILD($$, RPN_RenameSubpartition, $1, $2, $3, $4, $5); }
    | DROP PARTITION name { YYGUARD; BUILD($$, RPN_DropIndexPartition, $1, $2, $3); }
    | SPLIT PARTITION name AT '(' partition_bound_value_list ')' aidx_opt_split_into opt_parallel_clause
      { YYGUARD; BUILD($$, RPN_SplitIndexPartition, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    | MODIFY SUBPARTITION name aidx_subpartition_option { YYGUARD; BUILD($$, RPN_ModifySubPartition, $1, $2, $3, $4); }
    ;

aidx_default_attribute_list
    : aidx_default_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aidx_default_attribute_list aidx_default_attribute { YYGUARD; APPEND($1, $2); }
    ;

aidx_default_attribute
    : physical_attribute
    | tablespace_attribute
    | tablespace_default
    | logging_clause
    ;

/* A partition may be named by the keyword COMPRESS or NOCOMPRESS; the reading
   as a compression clause is explored beside it. */
aidx_opt_partition_name
    : /* empty */
    | name
    | COMPRESS [ CONFLICT_TICKET(); YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; ]
    | NOCOMPRESS [ CONFLICT_TICKET(); YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; ]
    ;

aidx_opt_add_compression
    : /* empty */
    | compression_clause_item [ CONFLICT_TICKET(); YYGUARD; SUPPORTED($1, "11.1.0", "COMPRESS|NOCOMPRESS"); ]
    ;

aidx_partition_option_list
    : aidx_partition_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aidx_partition_option_list aidx_partition_option { YYGUARD; APPEND($1, $2); }
    ;

aidx_partition_option
    : deallocate_unused
    | allocate_extent
    | physical_attribute
    | logging_clause
    | compression_clause_item { YYGUARD; SUPPORTED($1, "10.1.0", "[NO]COMPRESS [integer]"); }
    | parameters { YYGUARD; SUPPORTED($1, "9.0.1", "PARAMETERS (...)"); }
    | COALESCE { YYGUARD; WRAP($$, RPN_Coalesce); }
    | UPDATE BLOCK REFERENCES
      { YYGUARD; BUILD($$, RPN_UpdateBlockReferences, $1, $2, $3); SUPPORTED($$, "9.0.1", "UPDATE BLOCK REFERENCES"); }
    | UNUSABLE { YYGUARD; WRAP($$, RPN_Usable); SUPPORTED($$, "11.1.0", "USABLE"); }
    ;

aidx_opt_split_into
    : /* empty */
    | INTO '(' aidx_partition_description ',' aidx_partition_description ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

aidx_partition_description
    : PARTITION opt_unusable { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2); }
    | PARTITION name aidx_opt_description_attributes opt_unusable
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4); }
    ;

aidx_opt_description_attributes
    : /* empty */
    | aidx_opt_description_attributes aidx_description_attribute
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

aidx_description_attribute
    : physical_attribute
    | tablespace_attribute
    | logging_clause
    | recoverable_clause
    | compression_clause_item
    | parameters { YYGUARD; SUPPORTED($1, "11.1.0", "PARAMETERS"); }
    | '(' sub_partition_description_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

aidx_subpartition_option
    : UNUSABLE { YYGUARD; WRAP($$, RPN_Usable); SUPPORTED($$, "11.1.0", "UNUSABLE"); }
    | deallocate_unused
    | allocate_extent
    ;

shrink_clause
    : SHRINK SPACE aidx_opt_compact opt_cascade
      { YYGUARD; BUILD($$, RPN_ShrinkClause, $1, $2, $3, $4); SUPPORTED($$, "10.1.0", "Shrink Clause"); }
    ;

aidx_opt_compact
    : /* empty */
    | COMPACT
    ;

compute_clause
    : COMPUTE STATISTICS
      { YYGUARD; BUILD($$, RPN_ComputeStatistics, $1, $2); DEPRECATED($$, "10.1.0", "", "COMPUTE STATISTICS"); }
    ;

opt_tablespace_clause
    : /* empty */
    | TABLESPACE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

partition_or_subpartition
    : PARTITION
    | SUBPARTITION
    ;

partition_p_or_subpartition_p
    : PARTITION_p
    | SUBPARTITION_p
    ;
