/* Rules 2353..2486: the FROM clause: table reference lists, CROSS JOIN and
   APPLY, qualified and ODBC outer joins, parenthesised joins, PIVOT and
   UNPIVOT, and the table sources (tables and variables, derived tables,
   table functions, OPENROWSET with BULK options, OPENXML, static methods,
   CONTAINSTABLE/FREETEXTTABLE, CHANGETABLE, nested data modifications with
   OUTPUT, VALUES), joins and aliases. The name checks by text run on every
   thread: on a trial thread a value still carries its first token's text. */

from_clause_after_select_keyword
    : /*#2353*/ FROM_select_all_distinct table_ref_list
      { YYGUARD; BUILD($$, RPN_From, $1, $2); }
    | /*#2354*/ FROM_select_all_distinct '{' IROWSET HexDigitLiteral '}'
      { YYGUARD; WRAP($4, RPN_Expr); EXPR_CAT($4, 210); BUILD($2, RPN_Expr, $2, $3, $4, $5); EXPR_CAT($2, 258);
        WRAP($2, RPN_TableRef); WRAP($2, RPN_TableRefList); BUILD($$, RPN_From, $1, $2);
        MESSAGE($$, SEV_WARNING, TSQL_INTERNAL_SYNTAX_TEXT); }
    ;

from_clause
    : /*#2355*/ FROM table_ref_list
      { YYGUARD; BUILD($$, RPN_From, $1, $2); }
    | /*#2356*/ FROM '{' IROWSET HexDigitLiteral '}'
      { YYGUARD; WRAP($4, RPN_Expr); EXPR_CAT($4, 210); BUILD($2, RPN_Expr, $2, $3, $4, $5); EXPR_CAT($2, 258);
        WRAP($2, RPN_TableRef); WRAP($2, RPN_TableRefList); BUILD($$, RPN_From, $1, $2);
        MESSAGE($$, SEV_WARNING, TSQL_INTERNAL_SYNTAX_TEXT); }
    ;

table_ref_list
    : /*#2357*/ table_ref_item
      { YYGUARD; BUILD($$, RPN_TableRefList, $1); }
    | /*#2358*/ table_ref_list ',' table_ref_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_ref_item
    : /*#2359*/ table_ref
    ;

table_ref_primary
    : /*#2360*/ simple_table_ref
    | /*#2361*/ join_table_ref
    | /*#2362*/ pivot_table_ref
    | /*#2363*/ unpivot_table_ref
    ;

simple_table_ref
    : /*#2364*/ table_source
    | /*#2365*/ parenthesised_join_ref
    ;

join_table_ref
    : /*#2366*/ qualified_join
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

table_ref
    : /*#2367*/ table_ref_primary
    | /*#2368*/ cross_join_or_apply
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

cross_join_or_apply
    : /*#2369*/ table_ref CROSS JOIN simple_table_ref
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    | /*#2370*/ table_ref cross_or_outer APPLY simple_table_ref
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    ;

parenthesised_join_ref
    : /*#2371*/ parenthesised_join
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

parenthesised_join
    : /*#2372*/ '(' qualified_join ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2373*/ '(' cross_join_or_apply ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2374*/ '(' parenthesised_join ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

unpivot_table_ref
    : /*#2375*/ table_ref UNPIVOT unpivot_clause opt_as simple_name
      { YYGUARD; BUILD($4, RPN_Alias, $4, $5); BUILD($1, RPN_TableRefPivot, $1, $2, $3, $4); BUILD($$, RPN_TableRef, $1); SUPPORTED($$, "9.0.0", "Unpivoted table"); }
    ;

unpivot_clause
    : /*#2376*/ '(' simple_name FOR pivot_column IN_ paren_pivot_column_list ')'
      { YYGUARD; BUILD($2, RPN_Expr, $2); EXPR_CAT($2, 207); BUILD($3, RPN_PivotForClause, $3, $4); BUILD($5, RPN_UnPivotInClause, $5, $6); BUILD($$, RPN_UnPivotClause, $1, $2, $3, $5, $7); }
    ;

pivot_table_ref
    : /*#2377*/ table_ref PIVOT pivot_clause opt_as simple_name
      { YYGUARD; BUILD($4, RPN_Alias, $4, $5); BUILD($1, RPN_TableRefPivot, $1, $2, $3, $4); BUILD($$, RPN_TableRef, $1); SUPPORTED($$, "9.0.0", "Pivoted table"); }
    ;

pivot_clause
    : /*#2378*/ '(' function_name '(' pivot_value_column_list ')' FOR pivot_column IN_ paren_pivot_column_list ')'
      { YYGUARD; if (HAS_SUBCHILD($4, RPT_Comma)) SUPPORTED($4, "10.0.0", "More than one 'value_column'");
        BUILD($2, RPN_QName, $2, $3, $4, $5); WRAP($2, RPN_Expr); EXPR_CAT($2, 201);
        BUILD($6, RPN_PivotForClause, $6, $7); BUILD($8, RPN_PivotInClause, $8, $9);
        BUILD($$, RPN_PivotClause, $1, $2, $6, $8, $10); }
    ;

pivot_value_column_list
    : /*#2379*/ two_part_name
      { YYGUARD; BUILD($1, RPN_Expr, $1); EXPR_CAT($1, 207); BUILD($1, RPN_Param, $1); BUILD($$, RPN_ParamList, $1); }
    | /*#2380*/ pivot_value_column_list ',' two_part_name
      { YYGUARD; BUILD($3, RPN_Expr, $3); EXPR_CAT($3, 207); BUILD($3, RPN_Param, $3); APPEND($1, $2, $3); $$ = $1; }
    ;

qualified_join
    : /*#2381*/ table_ref join_operator table_ref ON search_condition
      { YYGUARD; BUILD($4, RPN_JoinOnUsing, $4, $5); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    | /*#2382*/ '{' OJ table_ref join_operator table_ref ON search_condition '}'
      { YYGUARD; BUILD($6, RPN_JoinOnUsing, $6, $7); BUILD($$, RPN_JoinClause, $1, $2, $3, $4, $5, $6, $8); $$.IsODBC(); }
    ;

cross_or_outer
    : /*#2383*/ CROSS
    | /*#2384*/ OUTER
    ;

table_source
    : /*#2385*/ table_or_variable_name opt_table_alias opt_tablesample opt_table_hints
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3, $4); BUILD($$, RPN_TableRef, $1); }
    | /*#2386*/ '(' query_body_2 ')' table_alias
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3, $4); BUILD($$, RPN_TableRef, $1); }
    | /*#2387*/ '(' query_body_2 ')' table_alias paren_column_list
      { YYGUARD; APPEND($4, $5); BUILD($1, TMP_LIST, $1, $2, $3, $4); BUILD($$, RPN_TableRef, $1); }
    | /*#2388*/ table_function_call opt_table_alias opt_paren_column_list
      [ if (EXPLORING && (UPPER_IS($1, "CONTAINSTABLE") || UPPER_IS($1, "FREETEXTTABLE"))) DIE_IF_OTHERS;
        YYGUARD;
        if (!IS_EMPTY($2)) { APPEND($2, $3); BUILD($1, TMP_LIST, $1, $2); } else BUILD($1, TMP_LIST, $1, $3);
        BUILD($$, RPN_TableRef, $1); ]
    | /*#2389*/ opendatasource_name
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    | /*#2390*/ openrowset_call table_alias opt_paren_column_list
      { YYGUARD; if (!IS_EMPTY($3)) { SUPPORTED($3, "9.0.0", "(bulk_column_alias [,...n ])"); APPEND($2, $3); }
        BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_TableRef, $1); }
    | /*#2391*/ openrowset_call opt_paren_column_list
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_TableRef, $1); }
    | /*#2392*/ openxml_call
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    | /*#2393*/ static_method_call opt_table_alias
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_TableRef, $1); }
    | /*#2394*/ fulltext_table_call opt_table_alias
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_TableRef, $1); }
    | /*#2395*/ xml_method_call table_alias paren_column_list
      { YYGUARD; APPEND($2, $3); BUILD($1, TMP_LIST, $1, $2); SUPPORTED($1, "9.0.0", "XQuery expression in FROM clause"); BUILD($$, RPN_TableRef, $1); }
    | /*#2396*/ '(' nested_dml_with_output ')' table_alias opt_paren_column_list
      { YYGUARD; CHECK_EVENT($2, 14); if (!IS_EMPTY($5)) APPEND($4, $5);
        BUILD($1, TMP_LIST, $1, $2, $3, $4); BUILD($$, RPN_TableRef, $1); }
    | /*#2397*/ changetable_call table_alias opt_paren_column_list
      { YYGUARD; APPEND($2, $3); BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_TableRef, $1); }
    | /*#2398*/ '(' VALUES values_rows ')' table_alias opt_paren_column_list
      { YYGUARD; BUILD($2, RPN_ValuesClause, $2, $3); WRAP($2, RPN_Expr); EXPR_CAT($2, 36); WRAP($2, RPN_Expr); EXPR_CAT($2, 232);
        if (!IS_EMPTY($6)) APPEND($5, $6);
        BUILD($1, TMP_LIST, $1, $2, $4, $5); SUPPORTED($1, "9.0.0", "Table value constructor"); BUILD($$, RPN_TableRef, $1); }
    ;

table_function_call
    : /*#2399*/ table_function_call_body
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); }
    ;

table_function_call_body
    : /*#2400*/ function_call_without_args
    | /*#2401*/ builtin_function_call
    | /*#2402*/ function_name '(' argument_list ')'
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | /*#2403*/ function_name '(' table_hint_list ')'
      [ if (EXPLORING) DIE_IF_OTHERS;
        YYGUARD; BUILD($2, RPN_TableRefHints, $2, $3, $4); BUILD($$, RPN_QName, $1, $2); ]
    ;

nested_dml_with_output
    : /*#2404*/ nested_dml_statement
      { YYGUARD; if (TSQL_LACKS_OUTPUT($1)) MESSAGE($1, SEV_ERROR, "A nested INSERT, UPDATE, DELETE, or MERGE statement must have an OUTPUT clause.");
        SUPPORTED($$, "10.0.0", "Nested INSERT, UPDATE, DELETE, or MERGE statement with an OUTPUT clause as a source for a SELECT"); }
    ;

nested_dml_statement
    : /*#2405*/ insert_statement_sc
    | /*#2406*/ update_statement_sc
    | /*#2407*/ delete_statement_sc
    | /*#2408*/ merge_stmt_core_sc
    ;

xml_method_call
    : /*#2409*/ AtIdentifier '.' identifier '(' opt_argument_list ')'
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 243); }
    ;

changetable_name_check
    : /*#2410*/
      [ if (!UPPER_IS($0, "CHANGETABLE")) MESSAGE($0, SEV_ERROR, EXPECTING_TEXT("CHANGETABLE")); ]
    ;

changetable_call
    : /*#2411*/ identifier changetable_name_check '(' changetable_arguments ')'
      { YYGUARD; RENAME($1, RPT_CHANGETABLE); BUILD($$, RPN_Changetable, $1, $3, $4, $5); $$.IsNotSqlAzure(); SUPPORTED($$, "10.0.0", "CHANGETABLE function call"); }
    ;

changetable_arguments
    : /*#2412*/ CHANGES full_object_name ',' sync_version_value
      { YYGUARD; BUILD($4, RPN_SyncVersion, $4); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#2413*/ VERSION full_object_name ',' paren_column_list ',' row_in_parens
      { YYGUARD; CHECK_EVENT($5, 112); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

sync_version_value
    : /*#2414*/ NULL_
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 211); }
    | /*#2415*/ local_variable
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 220); }
    | /*#2416*/ signed_integer_literal
    ;

signed_integer_literal
    : /*#2417*/ IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 212); }
    | /*#2418*/ '+' IntegerLiteral
      { YYGUARD; BUILD($2, RPN_Expr, $2); EXPR_CAT($2, 212); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 172); }
    | /*#2419*/ '-' IntegerLiteral
      { YYGUARD; BUILD($2, RPN_Expr, $2); EXPR_CAT($2, 212); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 171); }
    ;

fulltext_table_call
    : /*#2420*/ fulltext_table_function_name '(' full_object_name ',' fulltext_columns ',' fulltext_search_expression opt_fulltext_language opt_top_n_by_rank ')'
      { YYGUARD; BUILD($3, RPN_Expr, $3); EXPR_CAT($3, 203); BUILD($3, RPN_Param, $3); BUILD($5, RPN_Param, $5); BUILD($7, RPN_Param, $7); SUPPORTED($8, "9.0.0", "LANGUAGE  language_term"); BUILD($3, RPN_ParamList, $3, $4, $5, $6, $7, $8, $9); BUILD($1, RPN_QName, $1, $2, $3, $10); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); $$.IsNotSqlAzure(); }
    ;

fulltext_table_function_name
    : /*#2421*/ identifier
      [ if (!UPPER_IS($1, "CONTAINSTABLE") && !UPPER_IS($1, "FREETEXTTABLE")) MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("CONTAINSTABLE, FREETEXTTABLE")); ]
    ;

opt_tablesample
    : /*#2422*/
    | /*#2423*/ tablesample_clause
      { YYGUARD; SUPPORTED($$, "9.0.0", "TABLESAMPLE [SYSTEM] (sample_number [PERCENT|ROWS]) [REPEATABLE (seed)]"); }
    ;

opt_top_n_by_rank
    : /*#2424*/
    | /*#2425*/ ',' IntegerLiteral
      { YYGUARD; BUILD($2, RPN_Expr, $2); EXPR_CAT($2, 212); BUILD($2, RPN_Param, $2); BUILD($$, TMP_LIST, $1, $2); }
    | /*#2426*/ ',' local_variable
      { YYGUARD; BUILD($2, RPN_Expr, $2); EXPR_CAT($2, 220); BUILD($2, RPN_Param, $2); BUILD($$, TMP_LIST, $1, $2); }
    ;

tablesample_clause
    : /*#2427*/ TABLESAMPLE opt_system '(' unsigned_number opt_percent_or_rows ')' opt_repeatable
      { YYGUARD; BUILD($4, RPN_Expr, $4); EXPR_CAT($4, 212); BUILD($$, RPN_TableRefSampleClause, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_system
    : /*#2428*/
    | /*#2429*/ SYSTEM
    ;

opt_repeatable
    : /*#2430*/
    | /*#2431*/ REPEATABLE '(' IntegerLiteral ')'
      { YYGUARD; BUILD($3, RPN_Expr, $3); EXPR_CAT($3, 212); BUILD($$, RPN_TableRefSampleSeed, $1, $2, $3, $4); }
    ;

opt_percent_or_rows
    : /*#2432*/
    | /*#2433*/ PERCENT
    | /*#2434*/ ROWS
    ;

static_method_call
    : /*#2435*/ double_colon identifier '(' argument_list ')'
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3, $4, $5); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); }
    | /*#2436*/ double_colon identifier '(' ')'
      { YYGUARD; BUILD($3, RPN_ParamListEmpty, $3, $4); BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); }
    ;

double_colon
    : /*#2437*/ ':' ':'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "9.0.0", "Use '::' without embedded spaces", "Separated colons"); }
    | /*#2438*/ ColonColon
    ;

openrowset_call
    : /*#2439*/ OPENROWSET '(' openrowset_string_argument comma_or_semicolon openrowset_string_argument comma_or_semicolon openrowset_object_argument ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Param, $3); BUILD($5, RPN_Param, $5); BUILD($7, RPN_Param, $7); BUILD($3, RPN_ParamList, $3, $4, $5, $6, $7); BUILD($1, RPN_QName, $1, $2, $3, $8); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); $$.IsNotSqlAzure(); }
    | /*#2440*/ OPENROWSET '(' openrowset_string_argument comma_or_semicolon openrowset_string_argument comma_or_semicolon openrowset_string_argument comma_or_semicolon openrowset_string_argument comma_or_semicolon openrowset_object_argument ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier);
        WRAP($3, RPN_Param); WRAP($5, RPN_Param); WRAP($7, RPN_Param); WRAP($9, RPN_Param); WRAP($11, RPN_Param);
        BUILD($3, RPN_ParamList, $3, $4, $5, $6, $7, $8, $9, $10, $11); BUILD($1, RPN_QName, $1, $2, $3, $12);
        BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); $$.IsNotSqlAzure(); }
    | /*#2441*/ OPENROWSET '(' BULK string_value comma_or_semicolon bulk_option ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_ParamMode, $3); BUILD($4, RPN_Expr, $4); EXPR_CAT($4, 209); BUILD($3, RPN_Param, $3, $4); BUILD($3, RPN_ParamList, $3, $5, $6); BUILD($1, RPN_QName, $1, $2, $3, $7); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); $$.IsNotSqlAzure(); }
    ;

bulk_option
    : /*#2442*/ FORMATFILE Equal string_value opt_bulk_option_list
      { YYGUARD; TSQL_NAMED_PARAM($1, $1, $2, $3, 209); BUILD($$, TMP_LIST, $1, $4); }
    | /*#2443*/ SINGLE_BLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Param, $1); }
    | /*#2444*/ SINGLE_CLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Param, $1); }
    | /*#2445*/ SINGLE_NCLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Param, $1); }
    ;

opt_bulk_option_list
    : /*#2446*/
    | /*#2447*/ ',' bulk_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

bulk_option_list
    : /*#2448*/ bulk_format_option
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2449*/ bulk_option_list ',' bulk_format_option
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

bulk_format_option
    : /*#2450*/ CODEPAGE Equal string_constant
      { YYGUARD; TSQL_NAMED_PARAM($$, $1, $2, $3, 209); }
    | /*#2451*/ CODEPAGE Equal IntegerLiteral
      { YYGUARD; TSQL_NAMED_PARAM($$, $1, $2, $3, 212); }
    | /*#2452*/ ERRORFILE Equal string_value
      { YYGUARD; TSQL_NAMED_PARAM($$, $1, $2, $3, 209); }
    | /*#2453*/ FIRSTROW Equal IntegerLiteral
      { YYGUARD; TSQL_NAMED_PARAM($$, $1, $2, $3, 212); }
    | /*#2454*/ LASTROW Equal IntegerLiteral
      { YYGUARD; TSQL_NAMED_PARAM($$, $1, $2, $3, 212); }
    | /*#2455*/ MAXERRORS Equal IntegerLiteral
      { YYGUARD; TSQL_NAMED_PARAM($$, $1, $2, $3, 212); }
    | /*#2456*/ ROWS_PER_BATCH Equal IntegerLiteral
      { YYGUARD; TSQL_NAMED_PARAM($$, $1, $2, $3, 212); }
    | /*#2457*/ ORDER '(' bulk_order_list ')' opt_unique
      { YYGUARD; BUILD($1, RPN_OrderByClause, $1, $2, $3, $4); BUILD($1, TMP_LIST, $1, $5); BUILD($$, RPN_Param, $1); SUPPORTED($$, "10.0.0", "OPENROWSET ... ORDER ( ... ) [UNIQUE]"); }
    ;

bulk_order_list
    : /*#2458*/ bulk_order_item
      { YYGUARD; BUILD($$, RPN_OrderByList, $1); }
    | /*#2459*/ bulk_order_list ',' bulk_order_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

bulk_order_item
    : /*#2460*/ simple_name opt_sort_direction
      { YYGUARD; BUILD($1, RPN_Expr, $1); EXPR_CAT($1, 203); BUILD($$, RPN_OrderByItem, $1, $2); }
    ;

openrowset_string_argument
    : /*#2461*/ string_constant
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 209); }
    ;

openrowset_object_argument
    : /*#2462*/ full_object_name
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    | /*#2463*/ string_constant
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 209); }
    ;

comma_or_semicolon
    : /*#2464*/ ','
    | /*#2465*/ ';'
    ;

openxml_call
    : /*#2466*/ identifier '(' argument_list ')' openxml_with_clause
      [ if (!yytrial && !HAS_VALUE_CI($1, "openxml")) MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("OPENXML"));
        YYGUARD; BUILD($1, RPN_QName, $1, $2, $3, $4, $5); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); $$.IsNotSqlAzure(); ]
    ;

openxml_with_clause
    : /*#2467*/ WITH openxml_schema
      { YYGUARD; BUILD($$, RPN_OpenxmlWith, $1, $2); }
    ;

openxml_schema
    : /*#2468*/ identifier
      { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#2469*/ '(' openxml_column_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

openxml_column_list
    : /*#2470*/ openxml_column
      { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#2471*/ openxml_column_list ',' openxml_column
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

openxml_column
    : /*#2472*/ identifier data_type
      { YYGUARD; BUILD($1, RPN_QName, $1); BUILD($$, RPN_ColumnSpec, $1, $2); }
    | /*#2473*/ identifier data_type string_constant
      { YYGUARD; BUILD($1, RPN_QName, $1); BUILD($3, RPN_ColumnProperty, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

join_operator
    : /*#2474*/ JOIN
      { YYGUARD; BUILD($$, RPN_JoinOperator, $1); }
    | /*#2475*/ join_type JOIN
      { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
    | /*#2476*/ join_type join_hint_method JOIN
      { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
    ;

join_type
    : /*#2477*/ INNER
    | /*#2478*/ left_or_right_or_full
    | /*#2479*/ left_or_right_or_full OUTER
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

left_or_right_or_full
    : /*#2480*/ LEFT
    | /*#2481*/ RIGHT
    | /*#2482*/ FULL
    ;

opt_table_alias
    : /*#2483*/
    | /*#2484*/ table_alias
    ;

table_alias
    : /*#2485*/ identifier
      { YYGUARD; BUILD($1, RPN_QName, $1); BUILD($$, RPN_Alias, $1); }
    | /*#2486*/ AS identifier
      { YYGUARD; BUILD($2, RPN_QName, $2); BUILD($$, RPN_Alias, $1, $2); }
    ;
