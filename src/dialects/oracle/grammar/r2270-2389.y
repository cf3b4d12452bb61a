/* Rules 2270..2389: CREATE MATERIALIZED VIEW (or SNAPSHOT), CREATE
   MATERIALIZED VIEW LOG, CREATE CLUSTER and CREATE FLASHBACK ARCHIVE. The
   index-organized options of a materialized view are checked after the parse
   (check events 9, 12 and 26). */

create_materialized_view
    : /*#2270*/ CREATE materialized_clause qualified_name opt_mv_column_alias_list opt_mv_of_type opt_mv_scope_for_list mv_physical_properties mv_using_index_clause materialized_view_refresh for_update enable_query_rewrite AS query
      { YYGUARD; BUILD($12, RPN_CreateAs, $12, $13); CHECK_EVENT($12, 115);
        SUPPORTED($4, "10.2.0", "Alias-list between parens");
        BUILD($$, RPN_CreateMaterializedView, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12);
        WRAP($$, RPN_Stmt); USEQ_DOMAIN($$, 289001); }
    ;

opt_mv_column_alias_list
    : /*#2271*/
    | /*#2272*/ '(' mv_relational_properties ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

mv_relational_properties
    : /*#2273*/ mv_column_spec { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#2274*/ mv_relational_properties ',' mv_column_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

mv_column_spec
    : /*#2275*/ name { YYGUARD; WRAP($1, RPN_ColumnSpec); $$ = $1; }
    ;

opt_mv_of_type
    : /*#2276*/
    | /*#2277*/ mv_of_type
    ;

mv_of_type
    : /*#2278*/ OF qualified_name
      { YYGUARD; WRAP($2, RPN_DataType); BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "OF objectname"); }
    ;

opt_mv_scope_for_list
    : /*#2279*/
    | /*#2280*/ '(' scope_clause_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "( SCOPE FOR clause )"); }
    ;

mv_physical_properties
    : /*#2281*/ opt_mv_scope_for_list on_prebuilt_table { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2282*/ mv_organization opt_mv_property_list
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2)) BUILD($$, TMP_LIST, $1, $2); }
    ;

mv_organization
    : /*#2283*/ opt_deferred_segment_creation
    | /*#2284*/ opt_deferred_segment_creation mv_table_organization { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2285*/ CLUSTER qualified_name paren_column_list { YYGUARD; BUILD($$, RPN_Cluster, $1, $2, $3); }
    ;

mv_table_organization
    : /*#2286*/ ORGANIZATION HEAP { YYGUARD; BUILD($$, RPN_TableOrganization, $1, $2); }
    | /*#2287*/ ORGANIZATION INDEX
      { YYGUARD; BUILD($$, RPN_TableOrganization, $1, $2); USEQ($$, 1020, 289001); USEQ($$, 1021, 289001); }
    ;

opt_mv_property_list
    : /*#2288*/
    | /*#2289*/ mv_property_list
    ;

mv_property_list
    : /*#2290*/ mv_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2291*/ mv_property_list mv_property { YYGUARD; APPEND($1, $2); }
    ;

mv_property
    : /*#2292*/ column_property
    | /*#2293*/ xmlschema_spec
    | /*#2294*/ table_partitioning_clause
    | /*#2295*/ materialized_view_build
    | /*#2296*/ cache
    | /*#2297*/ parallel_clause
    | /*#2298*/ physical_property
    | /*#2299*/ compression_clause_item
    | /*#2300*/ pctthreshold_clause { YYGUARD; CHECK_EVENT($1, 26); }
    | /*#2301*/ mapping_clause { YYGUARD; CHECK_EVENT($1, 26); }
    | /*#2302*/ NOMAPPING
      { YYGUARD; WRAP($1, RPN_IotMappingTable); SUPPORTED($1, "9.0.1", "NOMAPPING"); CHECK_EVENT($1, 12); CHECK_EVENT($1, 26); $$ = $1; }
    | /*#2303*/ including_keyword name
      { YYGUARD; BUILD($$, RPN_IotIncludedColumn, $1, $2); CHECK_EVENT($$, 9); CHECK_EVENT($$, 26); }
    /* Overflow attributes may also read as attributes of the view itself: both
       readings take a conflict ticket, so they meet without an ambiguity message. */
    | /*#2304*/ OVERFLOW_ [ CONFLICT_TICKET(); YYGUARD; WRAP($1, RPN_IotOverflow); CHECK_EVENT($1, 12); CHECK_EVENT($1, 26); $$ = $1; ]
    | /*#2305*/ OVERFLOW_ physical_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); CHECK_EVENT($$, 26); ]
    ;

materialized_view_build
    : /*#2306*/ BUILD immediate_or_deferred { YYGUARD; BUILD($$, RPN_MaterializedViewBuild, $1, $2); }
    ;

on_prebuilt_table
    : /*#2307*/ ON PREBUILT TABLE { YYGUARD; BUILD($$, RPN_OnPrebuiltTable, $1, $2, $3); }
    | /*#2308*/ ON PREBUILT TABLE with_or_without REDUCED PRECISION
      { YYGUARD; BUILD($4, RPN_ReducedPrecision, $4, $5, $6); BUILD($$, RPN_OnPrebuiltTable, $1, $2, $3, $4); }
    ;

mv_using_index_clause
    : /*#2309*/
    | /*#2310*/ USING INDEX mv_index_attribute_list { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | /*#2311*/ USING NO INDEX { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.0.1", "USING NO INDEX"); }
    ;

mv_index_attribute_list
    : /*#2312*/
    | /*#2313*/ mv_index_attribute_list mv_index_attribute
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

mv_index_attribute
    : /*#2314*/ tablespace_attribute
    | /*#2315*/ physical_attribute
    ;

materialized_view_refresh
    : /*#2316*/
    | /*#2317*/ NEVER_ REFRESH { YYGUARD; BUILD($$, RPN_MaterializedViewRefresh, $1, $2); }
    | /*#2318*/ REFRESH materialized_view_refresh_method_list { YYGUARD; BUILD($$, RPN_MaterializedViewRefresh, $1, $2); }
    ;

materialized_view_refresh_method_list
    : /*#2319*/ materialized_view_refresh_method { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2320*/ materialized_view_refresh_method_list materialized_view_refresh_method { YYGUARD; APPEND($1, $2); }
    ;

materialized_view_refresh_method
    : /*#2321*/ FAST { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1); }
    | /*#2322*/ COMPLETE { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1); }
    | /*#2323*/ FORCE { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1); }
    | /*#2324*/ ON DEMAND { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | /*#2325*/ ON COMMIT { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | /*#2326*/ START WITH expr { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2, $3); }
    | /*#2327*/ NEXT expr { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | /*#2328*/ WITH PRIMARY KEY { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2, $3); }
    | /*#2329*/ WITH ROWID { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | /*#2330*/ USING refresh_using_rollback_segment_list { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2); }
    | /*#2331*/ USING enforced_or_trusted CONSTRAINTS
      { YYGUARD; BUILD($$, RPN_MaterializedViewRefreshMethod, $1, $2, $3);
        SUPPORTED($$, "10.1.0", "USING ENFORCED|TRUSTED CONSTRAINTS"); }
    ;

refresh_using_rollback_segment_list
    : /*#2332*/ refresh_using_rollback_segment { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2333*/ refresh_using_rollback_segment_list refresh_using_rollback_segment { YYGUARD; APPEND($1, $2); }
    ;

refresh_using_rollback_segment
    : /*#2334*/ DEFAULT MASTER ROLLBACK SEGMENT { YYGUARD; BUILD($$, RPN_RefreshUsingRollbackSegment, $1, $2, $3, $4); }
    | /*#2335*/ DEFAULT LOCAL ROLLBACK SEGMENT { YYGUARD; BUILD($$, RPN_RefreshUsingRollbackSegment, $1, $2, $3, $4); }
    | /*#2336*/ DEFAULT ROLLBACK SEGMENT { YYGUARD; BUILD($$, RPN_RefreshUsingRollbackSegment, $1, $2, $3); }
    | /*#2337*/ MASTER ROLLBACK SEGMENT name { YYGUARD; BUILD($$, RPN_RefreshUsingRollbackSegment, $1, $2, $3, $4); }
    | /*#2338*/ LOCAL ROLLBACK SEGMENT name { YYGUARD; BUILD($$, RPN_RefreshUsingRollbackSegment, $1, $2, $3, $4); }
    | /*#2339*/ ROLLBACK SEGMENT name { YYGUARD; BUILD($$, RPN_RefreshUsingRollbackSegment, $1, $2, $3); }
    ;

for_update
    : /*#2340*/
    | /*#2341*/ FOR UPDATE { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2); }
    ;

enable_query_rewrite
    : /*#2342*/
    | /*#2343*/ DISABLE QUERY REWRITE { YYGUARD; BUILD($$, RPN_EnableQueryRewrite, $1, $2, $3); }
    | /*#2344*/ ENABLE QUERY REWRITE { YYGUARD; BUILD($$, RPN_EnableQueryRewrite, $1, $2, $3); }
    ;

create_materialized_view_log
    : /*#2345*/ CREATE materialized_clause LOG ON qualified_name mv_log_attribute_list opt_table_partitioning mv_log_options opt_including_new_values opt_purge_clause
      { YYGUARD; BUILD($$, RPN_CreateMaterializedViewLog, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); WRAP($$, RPN_Stmt); }
    ;

mv_log_attribute_list
    : /*#2346*/
    | /*#2347*/ mv_log_attribute_list mv_log_attribute
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

mv_log_attribute
    : /*#2348*/ physical_attribute
    | /*#2349*/ tablespace_attribute
    | /*#2350*/ logging_clause
    | /*#2351*/ cache
    | /*#2352*/ mv_log_parallel_clause
    | /*#2353*/ row_movement
    ;

mv_log_parallel_clause
    : /*#2354*/ NOPARALLEL { YYGUARD; WRAP($1, RPN_ParallelClause); $$ = $1; }
    | /*#2355*/ PARALLEL { YYGUARD; WRAP($1, RPN_ParallelClause); $$ = $1; }
    | /*#2356*/ PARALLEL integer_value { YYGUARD; BUILD($$, RPN_ParallelClause, $1, $2); }
    ;

/* The WITH items are marked in group 289026, their column lists in 289027;
   both groups close at the RPN_MVLogOptions node. */
mv_log_options
    : /*#2357*/
    | /*#2358*/ WITH mv_log_with_item_list
      { YYGUARD; BUILD($$, RPN_MVLogOptions, $1, $2); USEQ_DOMAIN($$, 289026); USEQ_DOMAIN($$, 289027); }
    ;

mv_log_with_item_list
    : /*#2359*/ mv_log_with_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2360*/ mv_log_with_item_list ',' mv_log_with_item { YYGUARD; APPEND($1, $2, $3); }
    ;

mv_log_with_item
    : /*#2361*/ PRIMARY KEY opt_mv_log_column_list
      { YYGUARD; BUILD($1, RPN_MVLogPrimaryKey, $1, $2); BUILD($$, TMP_LIST, $1, $3); USEQ($$, 1001, 289026); }
    | /*#2362*/ ROWID opt_mv_log_column_list
      { YYGUARD; WRAP($1, RPN_MVLogRowid); BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, 289026); }
    | /*#2363*/ mv_log_column_list
    | /*#2364*/ OBJECT ID opt_paren_column_list
      { YYGUARD; BUILD($1, RPN_MVLogOid, $1, $2); BUILD($$, TMP_LIST, $1, $3); SUPPORTED($$, "9.0.1", "OBJECT ID");
        USEQ($$, 1003, 289026); }
    | /*#2365*/ SEQUENCE opt_mv_log_column_list
      { YYGUARD; WRAP($1, RPN_MVLogSequence); BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "SEQUENCE");
        USEQ($$, 1004, 289026); }
    | /*#2366*/ COMMIT SCN opt_mv_log_column_list
      { YYGUARD; BUILD($1, RPN_MVLogCommitScn, $1, $2); BUILD($$, TMP_LIST, $1, $3); SUPPORTED($$, "11.2.0", "COMMIT SCN");
        USEQ($$, 1005, 289026); }
    ;

opt_mv_log_column_list
    : /*#2367*/
    | /*#2368*/ mv_log_column_list
    ;

mv_log_column_list
    : /*#2369*/ paren_column_list { YYGUARD; USEQ($1, 1006, 289027); }
    ;

create_cluster
    : /*#2370*/ CREATE CLUSTER qualified_name '(' cluster_column_list ')' cluster_property_list
      { YYGUARD; BUILD($$, RPN_CreateCluster, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

cluster_column_list
    : /*#2371*/ cluster_column_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2372*/ cluster_column_list ',' cluster_column_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

cluster_column_spec
    : /*#2373*/ name type_spec opt_sort { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

cluster_property_list
    : /*#2374*/
    | /*#2375*/ cluster_property_list cluster_property
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

cluster_property
    : /*#2376*/ cluster_physical_property
    | /*#2377*/ tablespace_attribute
    | /*#2378*/ INDEX
    | /*#2379*/ SINGLE TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2380*/ HASHKEYS integer_value { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | /*#2381*/ HASH IS expr { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | /*#2382*/ rowdependencies { YYGUARD; SUPPORTED($1, "9.0.1", "[NO]ROWDEPENDENCIES"); }
    ;

cluster_physical_property
    : /*#2383*/ physical_attribute
    | /*#2384*/ parallel_clause
    | /*#2385*/ cache
    | /*#2386*/ SIZE size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_flashback_archive
    : /*#2387*/ CREATE FLASHBACK ARCHIVE opt_default_archive name TABLESPACE name opt_quota_clause retention_clause_2
      { YYGUARD; BUILD($$, RPN_CreateFlashbackArchive, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt);
        SUPPORTED($$, "11.1.0", "CREATE FLASHBACK ARCHIVE"); }
    ;

opt_default_archive
    : /*#2388*/
    | /*#2389*/ DEFAULT
    ;
