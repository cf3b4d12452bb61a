/* Rules 2487..2599: table hints, GROUP BY (ALL, ROLLUP, CUBE, GROUPING SETS,
   grand total, WITH CUBE|ROLLUP), HAVING, ORDER BY, the collation option,
   COMPUTE with its aggregates and BY lists, FOR BROWSE and FOR XML with its
   modes and option lists (the directive items follow from rule 2600). */

opt_table_hints
    : /*#2487*/
    | /*#2488*/ WITH '(' table_hint_list ')'
      { YYGUARD; BUILD($$, RPN_TableRefHints, $1, $2, $3, $4); }
    | /*#2489*/ '(' table_hint_list ')'
      { YYGUARD; BUILD($$, RPN_TableRefHints, $1, $2, $3); }
    ;

opt_more_table_hints
    : /*#2490*/
    | /*#2491*/ ',' table_hint_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

table_hint_list
    : /*#2492*/ table_hint
      { YYGUARD; BUILD($1, RPN_TableRefHint, $1); BUILD($$, TMP_LIST2, $1); }
    | /*#2493*/ table_hint_list opt_comma table_hint
      { YYGUARD; BUILD($3, RPN_TableRefHint, $3); APPEND($1, $2, $3); $$ = $1; }
    ;

opt_comma
    : /*#2494*/
    | /*#2495*/ ','
    ;

table_hint
    : /*#2496*/ INDEX index_hint_target
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2497*/ FASTFIRSTROW
    | /*#2498*/ HOLDLOCK
    | /*#2499*/ NOLOCK
    | /*#2500*/ NOEXPAND
    | /*#2501*/ NOWAIT
      { YYGUARD; SUPPORTED($$, "9.0.0", "NOWAIT"); }
    | /*#2502*/ PAGLOCK
    | /*#2503*/ READCOMMITTED
    | /*#2504*/ READCOMMITTEDLOCK
      { YYGUARD; SUPPORTED($$, "9.0.0", "READCOMMITTEDLOCK"); }
    | /*#2505*/ READPAST
    | /*#2506*/ READUNCOMMITTED
    | /*#2507*/ REPEATABLEREAD
    | /*#2508*/ ROWLOCK
    | /*#2509*/ SERIALIZABLE
    | /*#2510*/ TABLOCK
    | /*#2511*/ TABLOCKX
    | /*#2512*/ UPDLOCK
    | /*#2513*/ XLOCK
    | /*#2514*/ KEEPDEFAULTS
      { YYGUARD; UNDOCUMENTED($$, "9.0.0", "KEEPDEFAULTS"); }
    | /*#2515*/ KEEPIDENTITY
      { YYGUARD; UNDOCUMENTED($$, "9.0.0", "KEEPIDENTITY"); }
    | /*#2516*/ SAMPLE FloatLiteral PERCENT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($1, "", "SAMPLE float-literal PERCENT");
        MESSAGE($$, SEV_WARNING, TSQL_INTERNAL_SYNTAX_TEXT); }
    | /*#2517*/ FORCESEEK
      { YYGUARD; SUPPORTED($$, "10.0.0", "FORCESEEK"); }
    ;

index_hint_target
    : /*#2518*/ '(' index_hint_value_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2519*/ Equal index_hint_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2520*/ Equal '(' index_hint_value ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        MESSAGE($2, SEV_WARNING, "Does not work on the server but documented in BOL 2008"); }
    ;

index_hint_value_list
    : /*#2521*/ index_hint_value
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2522*/ index_hint_value_list ',' index_hint_value
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

index_hint_value
    : /*#2523*/ identifier
    | /*#2524*/ IntegerLiteral
    ;

opt_having
    : /*#2525*/
    | /*#2526*/ HAVING expression_argument
      { YYGUARD; BUILD($$, RPN_Having, $1, $2); }
    ;

opt_group_by
    : /*#2527*/
    | /*#2528*/ GROUP BY opt_all group_by_item_list opt_with_cube_or_rollup
      { YYGUARD; BUILD($$, RPN_GroupBy, $1, $2, $3, $4, $5); }
    ;

opt_all
    : /*#2529*/
    | /*#2530*/ ALL
    ;

group_by_item_list
    : /*#2531*/ group_by_item
      { YYGUARD; BUILD($$, RPN_GroupByItemList, $1); }
    | /*#2532*/ group_by_item_list ',' group_by_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

group_by_item
    : /*#2533*/ group_by_element
      { YYGUARD; BUILD($$, RPN_GroupByItem, $1); }
    ;

group_by_element
    : /*#2534*/ group_by_expression
    | /*#2535*/ super_group
      { YYGUARD; SUPPORTED($$, "10.0.0", "Super groups (ROLLUP(..), CUBE(), grand total)"); }
    | /*#2536*/ grouping_sets
      { YYGUARD; SUPPORTED($$, "10.0.0", "GROUPING SETS"); }
    ;

grouping_sets
    : /*#2537*/ GROUPING SETS '(' grouping_sets_item_list ')'
      { YYGUARD; BUILD($$, RPN_GroupingSets, $1, $2, $3, $4, $5); }
    ;

grouping_sets_item_list
    : /*#2538*/ grouping_sets_item
      { YYGUARD; BUILD($$, RPN_GroupingSetsItemList, $1); }
    | /*#2539*/ grouping_sets_item_list ',' grouping_sets_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

grouping_sets_item
    : /*#2540*/ group_by_expression
      { YYGUARD; BUILD($$, RPN_GroupingSetsItem, $1); }
    | /*#2541*/ super_group
      { YYGUARD; BUILD($$, RPN_GroupingSetsItem, $1); }
    | /*#2542*/ '(' super_group ')'
      { YYGUARD; BUILD($2, RPN_GroupingSetsItem, $2); BUILD($2, RPN_GroupingSetsItemList, $2); BUILD($$, RPN_GroupingSetsItem, $1, $2, $3); }
    | /*#2543*/ '(' grouping_sets_item_list_2 ')'
      { YYGUARD; BUILD($$, RPN_GroupingSetsItem, $1, $2, $3); }
    ;

group_by_expression
    : /*#2544*/ value_expression
    ;

grouping_sets_item_list_2
    : /*#2545*/ grouping_sets_item ',' grouping_sets_item
      { YYGUARD; BUILD($$, RPN_GroupingSetsItemList, $1, $2, $3); }
    | /*#2546*/ grouping_sets_item_list_2 ',' grouping_sets_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

super_group
    : /*#2547*/ ROLLUP_leftparen '(' cube_rollup_element_list ')'
      { YYGUARD; BUILD($$, RPN_CubeRollup, $1, $2, $3, $4); }
    | /*#2548*/ CUBE_leftparen '(' cube_rollup_element_list ')'
      { YYGUARD; BUILD($$, RPN_CubeRollup, $1, $2, $3, $4); }
    | /*#2549*/ grand_total
    ;

cube_rollup_element_list
    : /*#2550*/ composite_element_list
    | /*#2551*/ cube_rollup_element
    ;

composite_element_list
    : /*#2552*/ cube_rollup_element ',' cube_rollup_element
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 225); }
    | /*#2553*/ composite_element_list ',' cube_rollup_element
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

cube_rollup_element
    : /*#2554*/ value_expression
    | /*#2555*/ parenthesized_expression_list
    ;

grand_total
    : /*#2556*/ '(' ')'
      { YYGUARD; BUILD($1, RPN_Expr, $1, $2); EXPR_CAT($1, 228); BUILD($$, RPN_GrandTotalGroup, $1); }
    ;

opt_with_cube_or_rollup
    : /*#2557*/
    | /*#2558*/ WITH cube_or_rollup
      { YYGUARD; BUILD($$, RPN_CubeRollup, $1, $2); }
    ;

cube_or_rollup
    : /*#2559*/ CUBE
    | /*#2560*/ ROLLUP
    ;

opt_order_by
    : /*#2561*/
    | /*#2562*/ order_by_clause
    ;

order_by_clause
    : /*#2563*/ ORDER BY order_by_list
      { YYGUARD; BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;

order_by_list
    : /*#2564*/ order_by_item
      { YYGUARD; BUILD($$, RPN_OrderByList, $1); }
    | /*#2565*/ order_by_list ',' order_by_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

order_by_item
    : /*#2566*/ value_expression opt_sort_direction
      { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    ;

opt_collation
    : /*#2567*/
    | /*#2568*/ collate_clause
    ;

opt_compute_or_for
    : /*#2569*/
    | /*#2570*/ compute_clauses
    | /*#2571*/ compute_clauses for_browse
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2572*/ FOR XML for_xml_mode
      { YYGUARD; SUPPORTED_RANGE($2, "8.0.0", $2, $3, "XML {RAW | AUTO | EXPLICIT}..."); BUILD($$, RPN_ForXml, $1, $2, $3); }
    | /*#2573*/ for_browse
    ;

for_browse
    : /*#2574*/ FOR BROWSE
      { YYGUARD; BUILD($$, RPN_ForBrowse, $1, $2); }
    ;

compute_clauses
    : /*#2575*/ compute_clause_list
    ;

compute_clause_list
    : /*#2576*/ compute_clause_item
      { YYGUARD; BUILD($$, RPN_ComputeClauseList, $1); }
    | /*#2577*/ compute_clause_list compute_clause_item
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

compute_clause_item
    : /*#2578*/ compute_clause
    | /*#2579*/ compute_clause compute_by
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

compute_by
    : /*#2580*/ BY value_expression_or_list
      { YYGUARD; BUILD($$, RPN_ComputeClauseBy, $1, $2); }
    ;

compute_clause
    : /*#2581*/ COMPUTE compute_function_list
      { YYGUARD; BUILD($$, RPN_ComputeClause, $1, $2); }
    ;

compute_function_list
    : /*#2582*/ compute_function
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2583*/ compute_function_list ',' compute_function
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

compute_function
    : /*#2584*/ function_name '(' argument ')'
      { YYGUARD;
        if (!HAS_VALUE_CI($1, "AVG") && !HAS_VALUE_CI($1, "COUNT") && !HAS_VALUE_CI($1, "MAX") && !HAS_VALUE_CI($1, "COUNT_BIG")
            && !HAS_VALUE_CI($1, "MIN") && !HAS_VALUE_CI($1, "STDEV") && !HAS_VALUE_CI($1, "STDEVP") && !HAS_VALUE_CI($1, "VAR")
            && !HAS_VALUE_CI($1, "VARP") && !HAS_VALUE_CI($1, "SUM"))
          MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("AVG, COUNT, MAX, MIN, STDEV, STDEVP, VAR, VARP, SUM"));
        WRAP($3, RPN_ParamList); BUILD($1, RPN_QName, $1, $2, $3, $4); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); }
    ;

for_xml_mode
    : /*#2585*/ RAW opt_for_xml_name raw_or_auto_options
      { YYGUARD; SUPPORTED($2, "9.0.0", "RAW ('ElementName')"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2586*/ AUTO raw_or_auto_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2587*/ EXPLICIT explicit_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2588*/ PATH opt_for_xml_name path_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "PATH [('ElementName')]"); }
    ;

raw_or_auto_options
    : /*#2589*/
    | /*#2590*/ ',' raw_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

raw_option_list
    : /*#2591*/ for_xml_raw_auto_directive
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2592*/ raw_option_list ',' for_xml_raw_auto_directive
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

explicit_options
    : /*#2593*/
    | /*#2594*/ ',' explicit_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

explicit_option_list
    : /*#2595*/ for_xml_explicit_directive
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2596*/ explicit_option_list ',' for_xml_explicit_directive
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

path_options
    : /*#2597*/
    | /*#2598*/ ',' path_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

path_option_list
    : /*#2599*/ for_xml_path_directive
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    ;
