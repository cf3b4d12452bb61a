/* LOB storage parameters of MODIFY LOB / MODIFY VARRAY and of modified
   partitions, the MOVE clause of ALTER TABLE, the parenthesised partition
   storage list of the LOB and varray column properties, and a comma list of
   strings. */

modify_lob_storage_clause
    : MODIFY LOB '(' object_name ')' '(' lobs_storage_parameters ')'
      { YYGUARD; BUILD($$, RPN_ModifyLobStorageColumnProperties, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

lobs_storage_parameters
    : lobs_storage_parameter { YYGUARD; BUILD($$, RPN_LobStorageParameters, $1); }
    | lobs_storage_parameters lobs_storage_parameter { YYGUARD; APPEND($1, $2); }
    ;

lobs_storage_parameter
    : storage_clause
    | PCTVERSION integer_value { YYGUARD; BUILD($$, RPN_Pctversion, $1, $2); }
    | retention
    | freepools_clause
    | REBUILD FREEPOOLS
      { YYGUARD; WRAP($2, RPN_RebuildFreepools); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED_RANGE($$, "9.2.0", $1, $2, "REBUILD FREEPOOLS"); }
    | deduplicate
    | lob_compression_clause
    | DECRYPT { YYGUARD; WRAP($1, RPN_ColumnEncrypt); SUPPORTED($1, "11.1.0", "LOB DECRYPT"); $$ = $1; }
    | ENCRYPT opt_encryption_algorithm_list
      { YYGUARD; BUILD($$, RPN_ColumnEncrypt, $1, $2); SUPPORTED($$, "11.1.0", "LOB ENCRYPT"); }
    | CACHE lobs_opt_reads { YYGUARD; BUILD($$, RPN_Cache, $1, $2); }
    | CACHE lobs_opt_reads lobs_logging_keyword
      { YYGUARD; BUILD($1, RPN_Cache, $1, $2); WRAP($3, RPN_LoggingClause); CHECK_EVENT($3, 12);
        BUILD($$, TMP_LIST, $1, $3); }
    | NOCACHE { YYGUARD; WRAP($1, RPN_Cache); $$ = $1; }
    | NOCACHE lobs_logging_keyword
      { YYGUARD; WRAP($1, RPN_Cache); WRAP($2, RPN_LoggingClause); CHECK_EVENT($2, 12); BUILD($$, TMP_LIST, $1, $2); }
    | allocate_extent
    | shrink_clause { YYGUARD; SUPPORTED($1, "11.1.0", "SHRINK clause in modify_LOB_storage_clauses"); }
    | deallocate_unused
    ;

freepools_clause
    : FREEPOOLS integer_value { YYGUARD; BUILD($$, RPN_Freepools, $1, $2); SUPPORTED($$, "9.2.0", "FREEPOOLS"); }
    ;

lobs_opt_reads
    : /* empty */
    | READS
    ;

lobs_logging_keyword
    : LOGGING
    | NOLOGGING
    | FILESYSTEM_LIKE_LOGGING
    ;

move_clause
    : MOVE { YYGUARD; WRAP($1, RPN_MoveTable); $$ = $1; }
    | MOVE lobs_move_attributes { YYGUARD; BUILD($$, RPN_MoveTable, $1, $2); }
    | MOVE ONLINE { YYGUARD; WRAP($2, RPN_Online); BUILD($$, RPN_MoveTable, $1, $2); }
    | MOVE ONLINE lobs_move_attributes { YYGUARD; WRAP($2, RPN_Online); BUILD($$, RPN_MoveTable, $1, $2, $3); }
    ;

lobs_move_attributes
    : lobs_move_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | lobs_move_attributes lobs_move_attribute { YYGUARD; APPEND($1, $2); }
    ;

lobs_move_attribute
    : iot_property
    | lob_columns_storage
    | varray_column_properties
    | parallel_clause
    ;

/* ( PARTITION p1 ... [,] PARTITION p2 ... ): the comma between entries may be
   left out; when written it stays in the tree. */
opt_partition_list
    : /* empty */
    | '(' lobs_partition_entries ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

lobs_partition_entries
    : lobs_partition_entry { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | lobs_partition_entries lobs_partition_entry { YYGUARD; APPEND($1, $2); }
    | lobs_partition_entries ',' lobs_partition_entry { YYGUARD; APPEND($1, $2, $3); }
    ;

lobs_partition_entry
    : PARTITION name lobs_storage_items
      { YYGUARD; BUILD($1, RPN_PartitionDefinition, $1, $2, $3); BUILD($$, RPN_LobPartitionStorage, $1); }
    | PARTITION name lobs_storage_items '(' SUBPARTITION name lobs_storage_items ')'
      { YYGUARD; BUILD($5, RPN_SubPartitionDescription, $5, $6, $7); WRAP($5, RPN_SubPartitionDescriptionList);
        BUILD($1, RPN_PartitionDefinition, $1, $2, $3, $4, $5, $8); BUILD($$, RPN_LobPartitionStorage, $1); }
    ;

lobs_storage_items
    : lobs_storage_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | lobs_storage_items lobs_storage_item { YYGUARD; APPEND($1, $2); }
    ;

lobs_storage_item
    : lob_columns_storage
    | varray_column_properties
    ;

lobs_string_list
    : string_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | lobs_string_list ',' string_value { YYGUARD; APPEND($1, $2, $3); }
    ;
