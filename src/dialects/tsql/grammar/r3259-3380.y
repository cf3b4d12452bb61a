/* Rules 3259..3380: CREATE INDEX in its three forms (relational, XML,
   spatial) with what follows the key columns: INCLUDE columns, the filter
   predicate of a filtered index, the WITH options in the parenthesised and
   in the older unparenthesised syntax, the storage clauses, USING XML INDEX
   of a secondary XML index, and the tessellation settings and bounding box
   of a spatial index. */

create_index
    : /*#3259*/ CREATE opt_unique opt_index_clustering INDEX full_object_name ON full_object_name index_key_columns
                relational_index_tail
      { YYGUARD; BUILD($6, RPN_IndexOn, $6, $7, $8); BUILD($1, RPN_CreateIndex, $1, $2, $3, $4, $5, $6, $9);
        BUILD($$, RPN_Stmt, $1); }
    | /*#3260*/ CREATE opt_primary XML INDEX full_object_name ON full_object_name index_key_columns opt_using_xml_index
                opt_xml_index_options
      { YYGUARD; SUPPORTED($3, "9.0.0", "CREATE [PRIMARY] XML INDEX"); BUILD($6, RPN_IndexOn, $6, $7, $8);
        BUILD($1, RPN_CreateIndex, $1, $2, $3, $4, $5, $6, $9, $10); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    | /*#3261*/ CREATE SPATIAL INDEX full_object_name ON full_object_name '(' simple_name ')' spatial_index_using
                opt_on_filegroup
      { YYGUARD; SUPPORTED($2, "10.0.0", "CREATE SPATIAL INDEX"); WRAP($8, RPN_Expr); EXPR_CAT($8, 203);
        WRAP($8, RPN_IndexItem); WRAP($8, RPN_IndexItemList); BUILD($5, RPN_IndexOn, $5, $6, $7, $8, $9);
        BUILD($1, RPN_CreateIndex, $1, $2, $3, $4, $5, $10, $11); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
spatial_index_using
    : /*#3262*/ opt_using_geography_grid %prec LOW_PRECEDENCE
    | /*#3263*/ opt_using_geography_grid WITH '(' tessellation_settings opt_more_spatial_index_options ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#3264*/ opt_using_geography_grid WITH '(' spatial_index_option_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#3265*/ opt_using_geometry_grid WITH '(' bounding_box opt_more_tessellation_settings opt_more_spatial_index_options ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_more_spatial_index_options
    : /*#3266*/
    | /*#3267*/ ',' spatial_index_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

spatial_index_option_list
    : /*#3268*/ spatial_index_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3269*/ spatial_index_option_list ',' spatial_index_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

spatial_index_option
    : /*#3270*/ PAD_INDEX Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3271*/ FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3272*/ SORT_IN_TEMPDB Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3273*/ IGNORE_DUP_KEY Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3274*/ STATISTICS_NORECOMPUTE Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3275*/ drop_existing_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | /*#3276*/ online_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | /*#3277*/ ALLOW_ROW_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3278*/ ALLOW_PAGE_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3279*/ maxdop_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    ;

opt_more_tessellation_settings
    : /*#3280*/
    | /*#3281*/ ',' tessellation_settings { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

tessellation_settings
    : /*#3282*/ tessellation_grids
    | /*#3283*/ tessellation_cells_per_object
    | /*#3284*/ tessellation_grids ',' tessellation_cells_per_object { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3285*/ tessellation_cells_per_object ',' tessellation_grids { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

tessellation_grids
    : /*#3286*/ GRIDS Equal '(' grid_densities ')' { YYGUARD; BUILD($$, RPN_TesselationGrids, $1, $2, $3, $4, $5); }
    ;

tessellation_cells_per_object
    : /*#3287*/ CELLS_PER_OBJECT Equal value_expression { YYGUARD; BUILD($$, RPN_TesselationCellsPerObject, $1, $2, $3); }
    ;

/* Four densities by position, or some of them by level name. */
grid_densities
    : /*#3288*/ positional_grid_density ',' positional_grid_density ',' positional_grid_density ',' positional_grid_density
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#3289*/ named_grid_density_list
    ;

positional_grid_density
    : /*#3290*/ grid_density_level { YYGUARD; WRAP($$, RPN_GridDensity); }
    ;

named_grid_density_list
    : /*#3291*/ named_grid_density { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3292*/ named_grid_density_list ',' named_grid_density { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

named_grid_density
    : /*#3293*/ LEVEL_1 Equal grid_density_level { YYGUARD; BUILD($$, RPN_GridDensity, $1, $2, $3); }
    | /*#3294*/ LEVEL_2 Equal grid_density_level { YYGUARD; BUILD($$, RPN_GridDensity, $1, $2, $3); }
    | /*#3295*/ LEVEL_3 Equal grid_density_level { YYGUARD; BUILD($$, RPN_GridDensity, $1, $2, $3); }
    | /*#3296*/ LEVEL_4 Equal grid_density_level { YYGUARD; BUILD($$, RPN_GridDensity, $1, $2, $3); }
    ;

grid_density_level
    : /*#3297*/ LOW
    | /*#3298*/ MEDIUM
    | /*#3299*/ HIGH
    ;

bounding_box
    : /*#3300*/ BOUNDING_BOX Equal '(' bounding_box_coordinates ')' { YYGUARD; BUILD($$, RPN_BoundingBox, $1, $2, $3, $4, $5); }
    ;

/* Exactly four coordinates, all by position or all by name. */
bounding_box_coordinates
    : /*#3301*/ positional_bounding_box_param ',' positional_bounding_box_param ',' positional_bounding_box_param ','
                positional_bounding_box_param
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#3302*/ named_bounding_box_param ',' named_bounding_box_param ',' named_bounding_box_param ',' named_bounding_box_param
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

positional_bounding_box_param
    : /*#3303*/ value_expression { YYGUARD; WRAP($$, RPN_BoundingBoxParam); }
    ;

named_bounding_box_param
    : /*#3304*/ XMIN Equal value_expression { YYGUARD; BUILD($$, RPN_BoundingBoxParam, $1, $2, $3); }
    | /*#3305*/ YMIN Equal value_expression { YYGUARD; BUILD($$, RPN_BoundingBoxParam, $1, $2, $3); }
    | /*#3306*/ XMAX Equal value_expression { YYGUARD; BUILD($$, RPN_BoundingBoxParam, $1, $2, $3); }
    | /*#3307*/ YMAX Equal value_expression { YYGUARD; BUILD($$, RPN_BoundingBoxParam, $1, $2, $3); }
    ;

opt_using_geography_grid
    : /*#3308*/
    | /*#3309*/ USING GEOGRAPHY_GRID { YYGUARD; BUILD($$, RPN_UsingGeographyGrid, $1, $2); }
    ;

opt_using_geometry_grid
    : /*#3310*/
    | /*#3311*/ USING GEOMETRY_GRID { YYGUARD; BUILD($$, RPN_UsingGeometryGrid, $1, $2); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_xml_index_options
    : /*#3312*/ %prec LOW_PRECEDENCE
    | /*#3313*/ xml_index_options
    ;

xml_index_options
    : /*#3314*/ WITH '(' xml_index_option_list ')' { YYGUARD; BUILD($$, RPN_IndexAttributeList, $1, $2, $3, $4); }
    ;

xml_index_option_list
    : /*#3315*/ xml_index_option { YYGUARD; WRAP($$, TMP_LIST); }
    | /*#3316*/ xml_index_option_list ',' xml_index_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* The data-compression option keeps its own node, without an attribute
   node around it. */
xml_index_option
    : /*#3317*/ PAD_INDEX Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3318*/ FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3319*/ SORT_IN_TEMPDB Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3320*/ STATISTICS_NORECOMPUTE Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3321*/ drop_existing_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | /*#3322*/ ALLOW_ROW_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3323*/ ALLOW_PAGE_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | /*#3324*/ maxdop_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | /*#3325*/ data_compression_option
      { YYGUARD; SUPPORTED($$, "10.0.0", "DATA_COMPRESSION = { NONE | ROW | PAGE } [ON PARTITIONS...]"); }
    | /*#3326*/ online_option { YYGUARD; WRAP($$, RPN_IndexAttribute); SUPPORTED($$, "10.0.0", "ONLINE = OFF"); }
    | /*#3327*/ IGNORE_DUP_KEY Equal on_off
      { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); SUPPORTED($$, "10.0.0", "IGNORE_DUP_KEY = OFF"); }
    ;

maxdop_option
    : /*#3328*/ MAXDOP Equal integer_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

drop_existing_option
    : /*#3329*/ DROP_EXISTING Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_using_xml_index
    : /*#3330*/
    | /*#3331*/ USING XML INDEX full_object_name FOR secondary_xml_index_kind
      { YYGUARD; BUILD($$, RPN_UsingIndex, $1, $2, $3, $4, $5, $6); }
    ;

secondary_xml_index_kind
    : /*#3332*/ VALUE
    | /*#3333*/ PATH
    | /*#3334*/ PROPERTY
    ;

include_columns
    : /*#3335*/ INCLUDE paren_column_list
      { YYGUARD; BUILD($$, RPN_IncludeColumns, $1, $2); SUPPORTED($$, "9.0.0", "INCLUDE (column_name [,...n])"); }
    ;

index_key_columns
    : /*#3336*/ '(' index_item_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

index_item_list
    : /*#3337*/ index_item { YYGUARD; WRAP($$, RPN_IndexItemList); }
    | /*#3338*/ index_item_list ',' index_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

index_item
    : /*#3339*/ simple_name opt_sort_direction
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_IndexItem, $1, $2); }
    ;

opt_unique
    : /*#3340*/
    | /*#3341*/ UNIQUE
    ;

opt_index_clustering
    : /*#3342*/
    | /*#3343*/ clustered_or_nonclustered
    ;

opt_constraint_clustering
    : /*#3344*/
    | /*#3345*/ clustered_or_nonclustered { YYGUARD; WRAP($$, RPN_Clustered); }
    ;

clustered_or_nonclustered
    : /*#3346*/ CLUSTERED
    | /*#3347*/ NONCLUSTERED
    ;

/* A filter alone is the tail itself; with INCLUDE or options it joins them
   in one attribute list. */
/* A WITH right after this opens its own WITH clause, never a following statement. */
relational_index_tail
    : /*#3348*/ opt_filter_where %prec LOW_PRECEDENCE
    | /*#3349*/ opt_filter_where relational_index_options { YYGUARD; BUILD($$, RPN_IndexAttributeList, $1, $2); }
    | /*#3350*/ include_columns opt_filter_where relational_index_options
      { YYGUARD; BUILD($$, RPN_IndexAttributeList, $1, $2, $3); }
    | /*#3351*/ include_columns opt_filter_where %prec LOW_PRECEDENCE { YYGUARD; BUILD($$, RPN_IndexAttributeList, $1, $2); }
    ;

opt_filter_where
    : /*#3352*/
    | /*#3353*/ WHERE filter_predicate
      { YYGUARD; EXPR_CAT($2, 33554432u); BUILD($$, RPN_Where, $1, $2); SUPPORTED($$, "10.0.0", "WHERE <filter_predicate>"); }
    ;

filter_predicate
    : /*#3354*/ filter_condition AND filter_condition { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 153); }
    | /*#3355*/ filter_condition
    ;

filter_condition
    : /*#3356*/ filter_in_condition
    | /*#3357*/ filter_comparison
    ;

filter_in_condition
    : /*#3358*/ simple_name IN_ '(' value_expression_or_list ')'
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 102); }
    ;

filter_comparison
    : /*#3359*/ simple_name comparison_operator value_expression
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Expr, $1, $2, $3); }
    | /*#3360*/ simple_name IS opt_not_marker NULL_
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 110); }
    ;

/* The options without parentheses are the older syntax. */
relational_index_options
    : /*#3361*/ WITH legacy_index_option_list opt_on_storage opt_filestream_on
      { YYGUARD; DEPRECATED($2, "9.0.0", "", "The backward compatible relational index syntax structure");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    | /*#3362*/ WITH legacy_fillfactor_option opt_on_storage opt_filestream_on
      { YYGUARD; DEPRECATED($2, "9.0.0", "", "The backward compatible relational index syntax structure");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    | /*#3363*/ on_storage opt_filestream_on { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3364*/ relational_index_with opt_on_storage opt_filestream_on { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

relational_index_with
    : /*#3365*/ WITH '(' relational_index_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

relational_index_option_list
    : /*#3366*/ relational_index_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3367*/ relational_index_option_list ',' relational_index_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

relational_index_option
    : /*#3368*/ index_attribute
    | /*#3369*/ drop_existing_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    ;

legacy_index_option_list
    : /*#3370*/ legacy_index_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3371*/ legacy_fillfactor_option ',' legacy_index_option { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | /*#3372*/ legacy_index_option_list ',' legacy_index_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    | /*#3373*/ legacy_index_option_list ',' legacy_fillfactor_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

legacy_fillfactor_option
    : /*#3374*/ FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    ;

legacy_index_option
    : /*#3375*/ legacy_index_flag { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    ;

legacy_index_flag
    : /*#3376*/ PAD_INDEX
    | /*#3377*/ IGNORE_DUP_KEY
    | /*#3378*/ DROP_EXISTING
    | /*#3379*/ STATISTICS_NORECOMPUTE
    | /*#3380*/ SORT_IN_TEMPDB
    ;
