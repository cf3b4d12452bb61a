/* ALTER TABLE partition maintenance: MOVE, ADD, COALESCE, DROP, RENAME,
   TRUNCATE, SPLIT, MERGE and EXCHANGE of partitions and subpartitions. Each
   operation that ends with the index maintenance clause notes its version on
   that clause (APART_INDEX_NOTE). */

apart_maintenance
    : MOVE partition_extended_name apart_opt_mapping opt_partition_attribute_list update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($5); BUILD($$, RPN_MovePartition, $1, $2, $3, $4, $5, $6); }
    | MOVE apart_subpartition_description update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($3); BUILD($$, RPN_MoveTableSubPartition, $1, $2, $3, $4); }
    | ADD PARTITION apart_opt_new_partition_name apart_new_partition_description dependent_tables_clause
      { YYGUARD; BUILD($$, RPN_AddTablePartition, $1, $2, $3, $4, $5); }
    | COALESCE PARTITION update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($3); BUILD($$, RPN_CoalescePartition, $1, $2, $3, $4); }
    | COALESCE SUBPARTITION ident update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($4); BUILD($$, RPN_CoalesceSubpartition, $1, $2, $3, $4, $5);
        SUPPORTED($$, "11.1.0", "COALESCE SUBPARTITION"); }
    | DROP partition_extended_name update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($3); BUILD($$, RPN_DropPartition, $1, $2, $3, $4); }
    | DROP subpartition_extended_name update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($3); BUILD($$, RPN_DropSubPartition, $1, $2, $3, $4);
        SUPPORTED($$, "9.2.0", "DROP SUBPARTITION Clause"); }
    | RENAME partition_extended_name TO name
      { YYGUARD; WRAP($4, RPN_NewName); BUILD($$, RPN_RenamePartition, $1, $2, $3, $4); }
    | RENAME subpartition_extended_name TO name
      { YYGUARD; WRAP($4, RPN_NewName); BUILD($$, RPN_RenameSubpartition, $1, $2, $3, $4); }
    | TRUNCATE partition_extended_name apart_opt_storage update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($4); BUILD($$, RPN_TruncatePartition, $1, $2, $3, $4, $5); }
    | TRUNCATE subpartition_extended_name apart_opt_storage update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($4); BUILD($$, RPN_TruncateSubpartition, $1, $2, $3, $4, $5); }
    | SPLIT partition_extended_name apart_at_or_values '(' expr_or_expr_list ')' apart_opt_split_into
      dependent_tables_clause update_index_clause opt_parallel_clause
      { YYGUARD; SUPPORTED($8, "11.1.0", "DEPENDENT TABLES"); APART_INDEX_NOTE($9);
        BUILD($3, RPN_PartitionValues, $3, $4, $5, $6);
        BUILD($$, RPN_SplitTablePartition, $1, $2, $3, $7, $8, $9, $10); }
    | SPLIT subpartition_extended_name VALUES '(' expr_or_expr_list ')' apart_opt_split_sub_into
      dependent_tables_clause update_index_clause opt_parallel_clause
      { YYGUARD; SUPPORTED($8, "11.1.0", "DEPENDENT TABLES"); APART_INDEX_NOTE($9);
        BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10);
        SUPPORTED($$, "9.2.0", "SPLIT SUBPARTITION clause"); }
    | MERGE PARTITIONS name ',' name apart_opt_merge_into dependent_tables_clause update_index_clause opt_parallel_clause
      { YYGUARD; SUPPORTED($7, "11.1.0", "DEPENDENT TABLES"); APART_INDEX_NOTE($8);
        BUILD($2, RPN_Partitions, $2, $3, $4, $5); BUILD($$, RPN_MergePartition, $1, $2, $6, $7, $8, $9); }
    | MERGE partition_extended_name ',' partition_extended_name apart_opt_merge_into dependent_tables_clause
      update_index_clause opt_parallel_clause
      { YYGUARD; SUPPORTED($6, "11.1.0", "DEPENDENT TABLES"); APART_INDEX_NOTE($7);
        BUILD($$, RPN_MergePartition, $1, $2, $3, $4, $5, $6, $7, $8); }
    | MERGE SUBPARTITIONS name ',' name apart_opt_merge_sub_into dependent_tables_clause update_index_clause
      opt_parallel_clause
      { YYGUARD; SUPPORTED($7, "11.1.0", "DEPENDENT TABLES"); APART_INDEX_NOTE($8);
        BUILD($2, RPN_Subpartitions, $2, $3, $4, $5); BUILD($$, RPN_MergeSubpartition, $1, $2, $6, $7, $8, $9);
        SUPPORTED($$, "9.2.0", "MERGE SUBPARTITION clause"); }
    | MERGE subpartition_extended_name ',' subpartition_extended_name apart_opt_merge_sub_into dependent_tables_clause
      update_index_clause opt_parallel_clause
      { YYGUARD; SUPPORTED($6, "11.1.0", "DEPENDENT TABLES"); APART_INDEX_NOTE($7);
        BUILD($$, RPN_MergeSubpartition, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "9.2.0", "MERGE SUBPARTITION clause"); }
    | EXCHANGE apart_partition_or_subpartition WITH TABLE object_name apart_opt_index_option apart_opt_validation
      apart_opt_exceptions update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($9); BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;

apart_opt_mapping
    : /* empty */
    | mapping_clause
    ;

apart_opt_storage
    : /* empty */
    | DROP STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REUSE STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

apart_at_or_values
    : AT
    | VALUES { YYGUARD; SUPPORTED($1, "9.0.1", "(SPLIT PARTITION) ... VALUES"); }
    ;

apart_opt_split_into
    : /* empty */
    | INTO '(' partition_spec ',' partition_spec ')' { YYGUARD; BUILD($$, RPN_SplitPartitionInto, $1, $2, $3, $4, $5, $6); }
    ;

apart_opt_split_sub_into
    : /* empty */
    | INTO '(' apart_range_or_list_subpartition ',' apart_range_or_list_subpartition ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

apart_range_or_list_subpartition
    : range_sub_partition_description
    | list_sub_partition_description
    /* A list subpartition split in two may leave out the values of the new
       subpartitions: the first takes the split values, the second the rest. */
    | SUBPARTITION name opt_partition_storage_options
      { YYGUARD; BUILD($$, RPN_ListSubPartitionDescription, $1, $2, $3); }
    ;

apart_opt_merge_into
    : /* empty */
    | INTO partition_spec { YYGUARD; BUILD($$, RPN_MergePartitionInto, $1, $2); }
    ;

apart_opt_merge_sub_into
    : /* empty */
    | INTO apart_subpartition_description { YYGUARD; BUILD($$, RPN_MergeSubpartitionInto, $1, $2); }
    ;

apart_partition_or_subpartition
    : partition_extended_name
    | subpartition_extended_name
    ;

apart_opt_index_option
    : /* empty */
    | including_or_excluding INDEXES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

apart_opt_validation
    : /* empty */
    | WITH VALIDATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITHOUT VALIDATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

apart_opt_exceptions
    : /* empty */
    | EXCEPTIONS INTO object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

apart_opt_new_partition_name
    : /* empty */
    | name
    | apart_new_partition_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

apart_new_partition_keyword
    : DISABLE
    | ENABLE
    | EXCLUDING
    | INCLUDING
    | DEPENDENT
    | NOPARALLEL
    | PARALLEL
    | INVALIDATE
    | BEFORE
    | INITRANS
    | LOB
    | MAXTRANS
    | PCTUSED
    | STORAGE
    | VALUES
    | VARRAY
    ;

apart_new_partition_description
    : range_values_clause opt_partition_attribute_list update_index_clause
      { YYGUARD; APART_INDEX_NOTE($3); BUILD($$, TMP_LIST, $1, $2, $3); }
    | opt_partition_storage_options update_index_clause opt_parallel_clause
      { YYGUARD; APART_INDEX_NOTE($2); BUILD($$, TMP_LIST, $1, $2, $3); }
    | partition_values opt_partition_attribute_list update_index_clause
      { YYGUARD; APART_INDEX_NOTE($3); BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "9.0.1", "ADD PARTITION ... VALUES Clause (\"add_list_partition_clause\")"); }
    | BEFORE apart_ident_or_number opt_partition_attribute_list update_index_clause
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4);
        SUPPORTED($$, "11.1.0", "BEFORE partition_name|partition_number"); }
    ;

apart_ident_or_number
    : ident
    | IntegerLiteral
    ;
