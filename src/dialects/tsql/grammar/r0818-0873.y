/* ALTER INDEX with its REBUILD, DISABLE, REORGANIZE and SET actions, the
   index option lists those actions take (the rebuild list is also the
   WITH ( ... ) list of index definitions), and CREATE and ALTER PARTITION
   FUNCTION. ALTER INDEX is checked against the SQL Azure subset option by
   option; the partition function statements as a whole. */

definition_statement
    : /*#818*/ alter_index
    | /*#819*/ create_partition_function
    | /*#820*/ alter_partition_function
    ;

alter_index
    : /*#821*/ ALTER INDEX alter_index_target ON full_object_name alter_index_action
      { YYGUARD; BUILD($4, RPN_IndexOn, $4, $5); BUILD($1, RPN_AlterIndex, $1, $2, $3, $4, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER INDEX"); }
    ;

alter_index_target
    : /*#822*/ dotted_identifier { YYGUARD; WRAP($$, RPN_QName); }
    | /*#823*/ ALL { YYGUARD; RENAME($$, RPT_KeywordIdentifier); WRAP($$, RPN_QName); }
    ;

alter_index_action
    : /*#824*/ rebuild_index_clause
    | /*#825*/ DISABLE { YYGUARD; WRAP($$, RPN_EnableDisable); }
    | /*#826*/ REORGANIZE opt_partition_clause opt_lob_compaction
      { YYGUARD; BUILD($$, RPN_ReorganizeIndexClause, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#827*/ SET '(' set_index_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
rebuild_index_clause
    : /*#828*/ REBUILD %prec LOW_PRECEDENCE { YYGUARD; WRAP($$, RPN_RebuildIndexClause); }
    | /*#829*/ REBUILD rebuild_index_options { YYGUARD; BUILD($$, RPN_RebuildIndexClause, $1, $2); }
    | /*#830*/ REBUILD PARTITION Equal ALL %prec LOW_PRECEDENCE { YYGUARD; BUILD($$, RPN_RebuildIndexClause, $1, $2, $3, $4); }
    | /*#831*/ REBUILD PARTITION Equal ALL rebuild_index_options
      { YYGUARD; BUILD($$, RPN_RebuildIndexClause, $1, $2, $3, $4, $5); }
    | /*#832*/ REBUILD partition_clause opt_single_index_options
      { YYGUARD; NOT_SQL_AZURE($2); BUILD($$, RPN_RebuildIndexClause, $1, $2, $3); }
    ;

opt_partition_clause
    : /*#833*/ { }
    | /*#834*/ partition_clause
    ;

partition_clause
    : /*#835*/ PARTITION Equal expression { YYGUARD; BUILD($$, RPN_PartitionDescription, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_lob_compaction
    : /*#836*/ %prec LOW_PRECEDENCE { }
    | /*#837*/ WITH '(' LOB_COMPACTION Equal on_off ')'
      { YYGUARD; BUILD($3, RPN_IndexAttribute, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); }
    ;

rebuild_index_options
    : /*#838*/ WITH '(' index_attribute_list ')' { YYGUARD; BUILD($$, RPN_IndexAttributeList, $1, $2, $3, $4); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_single_index_options
    : /*#839*/ %prec LOW_PRECEDENCE { }
    | /*#840*/ WITH '(' single_index_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

index_attribute_list
    : /*#841*/ index_attribute { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#842*/ index_attribute_list ',' index_attribute { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

index_attribute
    : /*#843*/ PAD_INDEX Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#844*/ FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#845*/ SORT_IN_TEMPDB Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#846*/ IGNORE_DUP_KEY Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#847*/ STATISTICS_NORECOMPUTE Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#848*/ online_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | /*#849*/ ALLOW_ROW_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#850*/ ALLOW_PAGE_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#851*/ maxdop_option { YYGUARD; WRAP($$, RPN_IndexAttribute); NOT_SQL_AZURE($$); }
    | /*#852*/ data_compression_option
      { YYGUARD; NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "DATA_COMPRESSION = { NONE | ROW | PAGE } [ON PARTITIONS...]"); }
    ;

online_option
    : /*#853*/ ONLINE Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

single_index_option_list
    : /*#854*/ single_index_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#855*/ single_index_option_list ',' single_index_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

single_index_option
    : /*#856*/ SORT_IN_TEMPDB Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#857*/ maxdop_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | /*#858*/ DATA_COMPRESSION Equal compression_level
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "10.0.0", "DATA_COMPRESSION = { NONE | ROW | PAGE }"); }
    ;

set_index_option_list
    : /*#859*/ set_index_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#860*/ set_index_option_list ',' set_index_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

set_index_option
    : /*#861*/ IGNORE_DUP_KEY Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#862*/ STATISTICS_NORECOMPUTE Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#863*/ ALLOW_ROW_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#864*/ ALLOW_PAGE_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    ;

/* The partition values are built first, in place of RANGE; the statement
   node then takes the symbols up to them. */
create_partition_function
    : /*#865*/ CREATE PARTITION FUNCTION simple_name '(' data_type ')' AS RANGE opt_range_side FOR VALUES '('
               opt_partition_values ')'
      { YYGUARD; BUILD($9, RPN_PartitionValues, $9, $10, $11, $12, $13, $14, $15);
        BUILD($1, RPN_CreatePartitionFunction, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE PARTITION FUNCTION"); }
    ;

opt_range_side
    : /*#866*/ { }
    | /*#867*/ LEFT
    | /*#868*/ RIGHT
    ;

opt_partition_values
    : /*#869*/ { }
    | /*#870*/ expression_or_list
    ;

alter_partition_function
    : /*#871*/ ALTER PARTITION FUNCTION simple_name '(' ')' split_or_merge RANGE '(' expression ')'
      { YYGUARD; BUILD($8, RPN_PartitionValues, $8, $9, $10, $11); APPEND($7, $8);
        BUILD($1, RPN_AlterPartitionFunction, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER PARTITION FUNCTION"); }
    ;

split_or_merge
    : /*#872*/ SPLIT { YYGUARD; WRAP($$, RPN_SplitPartition); }
    | /*#873*/ MERGE { YYGUARD; WRAP($$, RPN_MergePartition); }
    ;
