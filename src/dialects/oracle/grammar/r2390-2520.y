/* Rules 2390..2520: CREATE INDEX on a cluster, on a table and as a bitmap
   join index, with index attributes (duplicate-clause group 289017, closed at
   each attribute list), global and local partitioning, the domain index clause
   INDEXTYPE IS, and CREATE INDEXTYPE. create_index is also used by USING
   INDEX of constraints, without a statement node. */

create_index_stmt
    : /*#2390*/ create_index { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;

create_index
    : /*#2391*/ CREATE opt_unique_or_bitmap INDEX qualified_name index_target
      { YYGUARD; BUILD($$, RPN_CreateIndex, $1, $2, $3, $4, $5); }
    ;

index_target
    : /*#2392*/ cluster_index_on
    | /*#2393*/ table_index_on
    | /*#2394*/ bitmap_join_index_on
    ;

cluster_index_on
    : /*#2395*/ ON CLUSTER qualified_name opt_index_attributes
      { YYGUARD; BUILD($1, RPN_IndexOn, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    ;

table_index_on
    : /*#2396*/ ON qualified_name opt_name_alias table_index_item_clause index_properties
      { YYGUARD; BUILD($1, RPN_IndexOn, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); }
    ;

bitmap_join_index_on
    : /*#2397*/ ON qualified_name bitmap_join_index_item_clause bitmap_join_from_where index_properties
      { YYGUARD; BUILD($1, RPN_IndexOn, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); }
    ;

bitmap_join_index_item_clause
    : /*#2398*/ '(' index_item_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

index_item_list
    : /*#2399*/ bitmap_join_index_item { YYGUARD; BUILD($$, RPN_IndexItemList, $1); }
    | /*#2400*/ index_item_list ',' bitmap_join_index_item { YYGUARD; APPEND($1, $2, $3); }
    ;

bitmap_join_index_item
    : /*#2401*/ object_name opt_asc_or_desc
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 204); BUILD($$, RPN_IndexItem, $1, $2); }
    ;

opt_index_attributes
    : /*#2402*/
    | /*#2403*/ index_attributes
    ;

index_attributes
    : /*#2404*/ index_attribute_list { YYGUARD; USEQ_DOMAIN($1, 289017); }
    ;

index_attribute_list
    : /*#2405*/ index_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2406*/ index_attribute_list index_attribute { YYGUARD; APPEND($1, $2); }
    ;

index_attribute
    : /*#2407*/ physical_attribute
    | /*#2408*/ recoverable_clause
    | /*#2409*/ logging_clause
    | /*#2410*/ ONLINE { YYGUARD; WRAP($1, RPN_Online); USEQ($1, 1030, 289017); $$ = $1; }
    | /*#2411*/ compute_clause { YYGUARD; USEQ($1, 1031, 289017); }
    | /*#2412*/ tablespace_attribute
    | /*#2413*/ compression_clause_item
      { YYGUARD; if (!HAS_SUBCHILD($1, RPT_IntegerLiteral) && ID($1) != RPT_IntegerLiteral)
          SUPPORTED($1, "9.2.0", "COMPRESS without integer"); }
    | /*#2414*/ sort_or_nosort
      { YYGUARD; if (ID($1) == RPT_SORT) SUPPORTED($1, "10.1.0", "SORT"); WRAP($1, RPN_Sort); USEQ($1, 1032, 289017); $$ = $1; }
    | /*#2415*/ REVERSE { YYGUARD; WRAP($1, RPN_Reverse); $$ = $1; }
    | /*#2416*/ visible { YYGUARD; USEQ($1, 1033, 289017); }
    | /*#2417*/ parallel_clause
    | /*#2418*/ UNUSABLE { YYGUARD; WRAP($1, RPN_Usable); SUPPORTED($1, "11.1.0", "UNUSABLE"); USEQ($1, 1034, 289017); $$ = $1; }
    ;

index_properties
    : /*#2419*/
    | /*#2420*/ index_attributes index_partitioning opt_index_attributes { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2421*/ index_partitioning opt_index_attributes { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2422*/ index_attributes
    | /*#2423*/ using_index_type
    ;

index_partitioning
    : /*#2424*/ global_partitioning
    | /*#2425*/ local_partition_index_clause
    ;

opt_unique_or_bitmap
    : /*#2426*/
    | /*#2427*/ UNIQUE
    | /*#2428*/ BITMAP
    ;

table_index_item_clause
    : /*#2429*/ '(' table_index_item_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

table_index_item_list
    : /*#2430*/ index_item { YYGUARD; BUILD($$, RPN_IndexItemList, $1); }
    | /*#2431*/ table_index_item_list ',' index_item { YYGUARD; APPEND($1, $2, $3); }
    ;

index_item
    : /*#2432*/ expr opt_asc_or_desc { YYGUARD; BUILD($$, RPN_IndexItem, $1, $2); }
    ;

opt_asc_or_desc
    : /*#2433*/
    | /*#2434*/ ASC
    | /*#2435*/ DESC
    ;

global_partitioning
    : /*#2436*/ GLOBAL global_range_partitioning { YYGUARD; BUILD($$, RPN_GlobalPartitioning, $1, $2); }
    | /*#2437*/ GLOBAL global_hash_partitioning
      { YYGUARD; BUILD($$, RPN_GlobalPartitioning, $1, $2); SUPPORTED($$, "10.1.0", "GLOBAL PARTITION BY HASH Clause"); }
    ;

global_range_partitioning
    : /*#2438*/ PARTITION BY RANGE '(' column_name_list ')' '(' global_partition_list ')'
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

global_partition_list
    : /*#2439*/ global_range_partition { YYGUARD; BUILD($$, RPN_PartitionDefinitionList, $1); }
    | /*#2440*/ global_partition_list ',' global_range_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

global_range_partition
    : /*#2441*/ PARTITION opt_name VALUES LESS THAN '(' expr_or_expr_list ')' opt_physical_properties
      { YYGUARD; BUILD($3, RPN_PartitionValues, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $9); }
    ;

global_hash_partitioning
    : /*#2442*/ PARTITION BY HASH '(' column_name_list ')' index_hash_partition_descriptions
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7); }
    | /*#2443*/ PARTITION BY HASH '(' column_name_list ')' index_hash_partitions_by_quantity
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7); }
    ;

local_partition_index_clause
    : /*#2444*/ local_index_clause { YYGUARD; WRAP($1, RPN_LocalPartitionIndexClause); $$ = $1; }
    ;

local_index_clause
    : /*#2445*/ LOCAL
    | /*#2446*/ LOCAL '(' local_partition_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#2447*/ LOCAL local_store_in_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

local_partition_list
    : /*#2448*/ local_partition { YYGUARD; BUILD($$, RPN_PartitionDefinitionList, $1); }
    | /*#2449*/ local_partition_list ',' local_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

local_partition
    : /*#2450*/ local_partition_definition
      { YYGUARD; Node* c_ = $1.FindSubChildWithID(RPN_CompressionClause);
        if (c_ != nullptr) { AnyParserValue v_ = $1; v_ = c_; SUPPORTED(v_, "10.1.0", "[NO]COMPRESS [integer]"); } }
    ;

local_partition_definition
    : /*#2451*/ PARTITION opt_name opt_local_partition_attributes opt_unusable opt_subpartition_placement
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4, $5); }
    ;

opt_local_partition_attributes
    : /*#2452*/
    | /*#2453*/ local_partition_attribute_list
    ;

local_partition_attribute_list
    : /*#2454*/ local_partition_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2455*/ local_partition_attribute_list local_partition_attribute { YYGUARD; APPEND($1, $2); }
    ;

local_partition_attribute
    : /*#2456*/ physical_property
    | /*#2457*/ compression_clause_item
    ;

local_store_in_clause
    : /*#2458*/ STORE IN_ '(' tablespace_list ')' opt_composite_partition_list
      { YYGUARD; BUILD($1, RPN_StoreInTablespaces, $1, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $6);
        if (!IS_EMPTY($6)) UNDOCUMENTED($$, "", "Undefined composite partition properties"); }
    ;

opt_composite_partition_list
    : /*#2459*/
    | /*#2460*/ '(' composite_partition_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

composite_partition_list
    : /*#2461*/ composite_partition_definition { YYGUARD; BUILD($$, RPN_PartitionDefinitionList, $1); }
    | /*#2462*/ composite_partition_list ',' composite_partition_definition { YYGUARD; APPEND($1, $2, $3); }
    ;

composite_partition_definition
    : /*#2463*/ PARTITION opt_name opt_physical_properties opt_unusable opt_subpartition_placement
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4, $5); }
    ;

opt_subpartition_placement
    : /*#2464*/
    | /*#2465*/ STORE IN_ '(' tablespace_list ')' { YYGUARD; BUILD($$, RPN_StoreInTablespaces, $1, $2, $3, $4, $5); }
    | /*#2466*/ '(' sub_partition_description_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

sub_partition_description_list
    : /*#2467*/ sub_partition_description { YYGUARD; BUILD($$, RPN_SubPartitionDescriptionList, $1); }
    | /*#2468*/ sub_partition_description_list ',' sub_partition_description { YYGUARD; APPEND($1, $2, $3); }
    ;

sub_partition_description
    : /*#2469*/ SUBPARTITION opt_name opt_tablespace_clause opt_compression_clause opt_unusable
      { YYGUARD; if (!IS_EMPTY($3)) WRAP($3, RPN_TablespaceAttribute); SUPPORTED($4, "11.1.0", "[NO]COMPRESSION");
        BUILD($$, RPN_SubPartitionDescription, $1, $2, $3, $4, $5); }
    ;

bitmap_join_from_where
    : /*#2470*/ FROM bitmap_join_table_list WHERE condition
      { YYGUARD; BUILD($1, RPN_From, $1, $2); BUILD($3, RPN_Where, $3, $4); BUILD($$, TMP_LIST, $1, $3);
        SUPPORTED($$, "9.0.1", "CREATE INDEX ... ON Bitmap Join Index"); }
    ;

bitmap_join_table_list
    : /*#2471*/ bitmap_join_table_ref { YYGUARD; BUILD($$, RPN_TableRefList, $1); }
    | /*#2472*/ bitmap_join_table_list ',' bitmap_join_table_ref { YYGUARD; APPEND($1, $2, $3); }
    ;

bitmap_join_table_ref
    : /*#2473*/ qualified_name opt_name_alias
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_TableRef, $1, $2); }
    ;

using_index_type
    : /*#2474*/ INDEXTYPE IS indextype_name domain_index_options opt_indextype_local_clause opt_parallel_clause opt_parameters opt_unusable
      { YYGUARD;
        if (!IS_EMPTY($5)) SUPPORTED($5, "11.1.0", "LOCAL [(PARTITION partition [PARAMETERS ('ODSI_parameters')])]");
        if (!IS_EMPTY($6)) {
          if (CHILD_COUNT($6) == 1 && HAS_CHILD_AT($6, 1, RPT_PARALLEL)) SUPPORTED($6, "9.0.1", "PARALLEL");
          else SUPPORTED($6, "10.1.0", "[NO]PARALLEL [integer]");
        }
        BUILD($1, RPN_UsingIndexType, $1, $2, $3, $4, $5, $6, $7); BUILD($$, TMP_LIST, $1, $8); }
    | /*#2475*/ INDEXTYPE IS xmlindex_clause
      { YYGUARD; SUPPORTED($3, "11.1.0", "XMLIndex_clause"); BUILD($$, RPN_UsingIndexType, $1, $2, $3); }
    ;

opt_unusable
    : /*#2476*/
    | /*#2477*/ UNUSABLE { YYGUARD; WRAP($1, RPN_Usable); SUPPORTED($1, "11.1.0", "UNUSABLE"); $$ = $1; }
    ;

domain_index_options
    : /*#2478*/ opt_domain_index_online opt_filter_by_clause opt_order_by_clause
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2) || !IS_EMPTY($3)) BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_domain_index_online
    : /*#2479*/
    | /*#2480*/ ONLINE { YYGUARD; WRAP($1, RPN_Online); $$ = $1; }
    ;

opt_filter_by_clause
    : /*#2481*/
    | /*#2482*/ FILTER BY column_list
      { YYGUARD; BUILD($$, RPN_FilterByClause, $1, $2, $3); SUPPORTED($$, "11.1.0", "FILTER BY  clause"); }
    ;

opt_order_by_clause
    : /*#2483*/
    | /*#2484*/ order_by_clause
    ;

order_by_clause
    : /*#2485*/ ORDER BY order_by_list
      { YYGUARD; BUILD($$, RPN_OrderByClause, $1, $2, $3); SUPPORTED($$, "11.1.0", "ORDER BY  clause"); }
    ;

order_by_list
    : /*#2486*/ order_by_column { YYGUARD; BUILD($$, RPN_OrderByList, $1); }
    | /*#2487*/ order_by_list ',' order_by_column { YYGUARD; APPEND($1, $2, $3); }
    ;

order_by_column
    : /*#2488*/ name opt_asc_desc { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_OrderByItem, $1, $2); }
    ;

indextype_name
    : /*#2489*/ qualified_name
    | /*#2490*/ XDB
      { YYGUARD; MESSAGE($1, SEV_INFO, "The name of the identifier might conflict with a keyword");
        RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_parameters
    : /*#2491*/
    | /*#2492*/ parameters
    ;

parameters
    : /*#2493*/ PARAMETERS '(' string_operand ')' { YYGUARD; BUILD($$, RPN_Parameters, $1, $2, $3, $4); }
    ;

create_indextype
    : /*#2494*/ create_or_replace INDEXTYPE qualified_name FOR indextype_operator_list USING qualified_name opt_indextype_storage_options
      { YYGUARD; BUILD($$, RPN_CreateIndextype, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

indextype_operator_list
    : /*#2495*/ indextype_operator { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2496*/ indextype_operator_list ',' indextype_operator { YYGUARD; APPEND($1, $2, $3); }
    ;

indextype_operator
    : /*#2497*/ qualified_name '(' type_spec_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_indextype_storage_options
    : /*#2498*/
    | /*#2499*/ indextype_storage_option_list
    ;

indextype_storage_option_list
    : /*#2500*/ indextype_storage_option_list indextype_storage_option { YYGUARD; APPEND($1, $2); }
    | /*#2501*/ indextype_storage_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    ;

indextype_storage_option
    : /*#2502*/ array_dml_clause { YYGUARD; SUPPORTED($1, "10.1.0", "Array DML Clause"); }
    | /*#2503*/ indextype_undocumented_option { YYGUARD; UNDOCUMENTED($1, "", "Array DML Clause"); }
    ;

indextype_undocumented_option
    : /*#2504*/ WITHOUT ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "", "WITHOUT name"); }
    | /*#2505*/ WITHOUT COLUMN DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "", "WITHOUT COLUMN DATA"); }
    | /*#2506*/ WITH REBUILD ONLINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "", "WITH REBUILD ONLINE"); }
    | /*#2507*/ WITH ORDER BY expr
      { YYGUARD; WRAP($4, RPN_OrderByItem); WRAP($4, RPN_OrderByList); BUILD($2, RPN_OrderByClause, $2, $3, $4);
        UNDOCUMENTED($2, "", "WITH ORDER BY"); BUILD($$, RPN_Todo, $1, $2); }
    | /*#2508*/ with_or_without LOCAL RANGE PARTITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#2509*/ WITH system_or_user MANAGED STORAGE TABLES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "11.1.0", "WITH SYSTEM/USER MANAGED STORAGE TABLES"); }
    ;

system_or_user
    : /*#2510*/ SYSTEM
    | /*#2511*/ USER
    ;

array_dml_clause
    : /*#2512*/ opt_with_or_without ARRAY DML opt_array_dml_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_with_or_without
    : /*#2513*/
    | /*#2514*/ with_or_without
    ;

opt_array_dml_type_list
    : /*#2515*/
    | /*#2516*/ array_dml_type_list
    ;

array_dml_type_list
    : /*#2517*/ array_dml_type { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2518*/ array_dml_type_list ',' array_dml_type { YYGUARD; APPEND($1, $2, $3); }
    ;

array_dml_type
    : /*#2519*/ '(' qualified_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2520*/ '(' qualified_name ',' qualified_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
