/* The data-partition clauses of ALTER TABLE (alternatives of
   alter_table_alteration of g64): ATTACH PARTITION, ADD PARTITION and
   DETACH PARTITION, with the partition boundaries (STARTING and ENDING
   values, RPN_PartitionValues), the keywords STARTING and ENDING as
   partition names, the index options of ATTACH and the table-space
   placement of ADD. Each clause records its id in the RPN_AlterTable
   domain. */

alter_table_alteration
    : alter_partition_clause
    ;

alter_partition_clause
    : ATTACH PARTITION alter_attach_specification
      { YYGUARD; BUILD($$, RPN_AttachPartition, $1, $2, $3); SUPPORTED($$, "9.1.0", "ATTACH PARTITION");
        USEQ($$, 1035, RPN_AlterTable); }
    | ADD PARTITION alter_partition_specification
      { YYGUARD; BUILD($$, RPN_AddPartition, $1, $2, $3); SUPPORTED($$, "9.1.0", "ADD PARTITION");
        USEQ($$, 1036, RPN_AlterTable); }
    | DETACH PARTITION identifier INTO name2
      { YYGUARD; WRAP($3, RPN_QName); BUILD($$, RPN_DetachPartition, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.1.0", "DETACH PARTITION"); USEQ($$, 1037, RPN_AlterTable); }
    ;

alter_attach_specification
    : alter_partition_boundary FROM name2 opt_attach_index_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | alter_partition_name alter_partition_boundary FROM name2 opt_attach_index_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_attach_index_option
    : { }
    | BUILD MISSING INDEXES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.7.0", "BUILD MISSING INDEXES"); }
    | REQUIRE MATCHING INDEXES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.7.0", "REQUIRE MATCHING INDEXES"); }
    ;

alter_partition_specification
    : alter_partition_boundary alter_partition_placement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | alter_partition_name alter_partition_boundary alter_partition_placement
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A partition name; STARTING and ENDING also open a boundary, so their
   keyword note is made only for the reading that survives. */
alter_partition_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | STARTING { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | ENDING { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

alter_partition_boundary
    : alter_partition_starting { YYGUARD; WRAP($1, RPN_PartitionValues); $$ = $1; }
    | alter_partition_ending { YYGUARD; WRAP($1, RPN_PartitionValues); $$ = $1; }
    | alter_partition_starting alter_partition_ending { YYGUARD; BUILD($$, RPN_PartitionValues, $1, $2); }
    ;

alter_partition_starting
    : STARTING alter_partition_values opt_alter_inclusive { YYGUARD; BUILD($$, RPN_PartitionStarting, $1, $2, $3); }
    | STARTING FROM alter_partition_values opt_alter_inclusive
      { YYGUARD; BUILD($$, RPN_PartitionStarting, $1, $2, $3, $4); }
    ;

alter_partition_ending
    : ENDING alter_partition_values opt_alter_inclusive { YYGUARD; BUILD($$, RPN_PartitionEnding, $1, $2, $3); }
    | ENDING AT alter_partition_values opt_alter_inclusive { YYGUARD; BUILD($$, RPN_PartitionEnding, $1, $2, $3, $4); }
    ;

/* One value, or a parenthesised list that keeps its commas. */
alter_partition_values
    : partition_bound_value
    | '(' partition_bound_value_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_alter_inclusive
    : { }
    | INCLUSIVE
    | EXCLUSIVE
    ;

/* [IN table-space] [INDEX IN table-space] [LONG IN table-spaces]: built
   only when one of them is written. */
alter_partition_placement
    : opt_partition_in opt_partition_index_in opt_partition_long_in
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2) || !IS_EMPTY($3)) BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_partition_in
    : { }
    | IN_ tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_partition_index_in
    : { }
    | INDEX IN_ tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.7.0", "INDEX IN"); }
    ;

opt_partition_long_in
    : { }
    | LONG IN_ tablespace_name
      { YYGUARD; BUILD($2, RPN_TablespaceAttributes, $2, $3); BUILD($$, RPN_LongDataTablespace, $1, $2); }
    | LONG IN_ tablespace_name_list
      { YYGUARD; SUPPORTED($2, "9.1.0", "Two or more tablespace names after IN"); BUILD($2, RPN_TablespaceAttributes, $2, $3);
        BUILD($$, RPN_LongDataTablespace, $1, $2); }
    ;
