/* Rules 1410..1459: CREATE and ALTER FULLTEXT INDEX with the indexed
   columns (type column, language term), the catalog and filegroup
   placement, the change-tracking and stoplist options and the population
   changes. Both statements are outside the SQL Azure subset. */

definition_statement
    : /*#1410*/ CREATE FULLTEXT INDEX ON full_object_name opt_fulltext_columns KEY INDEX full_object_name
      opt_fulltext_catalog_placement opt_fulltext_index_options
      { YYGUARD; BUILD($7, RPN_Index, $7, $8, $9, $10); BUILD($4, RPN_IndexOn, $4, $5, $6, $7, $11);
        BUILD($1, RPN_CreateFulltextIndex, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE FULLTEXT INDEX"); }
    | /*#1411*/ ALTER FULLTEXT INDEX ON full_object_name fulltext_index_change
      { YYGUARD; BUILD($4, RPN_IndexOn, $4, $5); BUILD($1, RPN_AlterFulltextIndex, $1, $2, $3, $4, $6);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER FULLTEXT INDEX"); }
    ;

opt_fulltext_columns
    : /*#1412*/
    | /*#1413*/ '(' ft_index_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The column list is a node of its own kind and stays in the tree. */
ft_index_column_list
    : /*#1414*/ ft_index_column { YYGUARD; WRAP($$, RPN_IndexItemList); }
    | /*#1415*/ ft_index_column_list ',' ft_index_column { YYGUARD; APPEND($1, $2, $3); }
    ;

ft_index_column
    : /*#1416*/ simple_name opt_type_column opt_ft_index_language
      { YYGUARD; TSQL_NODE_CAT($1, RPN_Expr, QNAME, $1); BUILD($$, RPN_IndexItem, $1, $2, $3); }
    ;

opt_type_column
    : /*#1417*/
    | /*#1418*/ TYPE COLUMN simple_name { YYGUARD; WRAP($3, RPN_Column); BUILD($$, RPN_TypeColumn, $1, $2, $3); }
    ;

opt_ft_index_language
    : /*#1419*/
    | /*#1420*/ LANGUAGE index_option_value { YYGUARD; BUILD($$, RPN_LanguageSet, $1, $2); }
    ;

opt_fulltext_catalog_placement
    : /*#1421*/
    | /*#1422*/ ON simple_name { YYGUARD; BUILD($$, RPN_FulltextCatalog, $1, $2); }
    | /*#1423*/ ON '(' fulltext_placement ')'
      { YYGUARD; BUILD($$, RPN_FulltextCatalog, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "( FILEGROUP filegroup_name )"); }
    ;

fulltext_placement
    : /*#1424*/ FILEGROUP string_literal_or_name { YYGUARD; BUILD($$, RPN_FileGroup, $1, $2); }
    | /*#1425*/ FILEGROUP string_literal_or_name ',' fulltext_catalog_ref
      { YYGUARD; BUILD($1, RPN_FileGroup, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4); }
    | /*#1426*/ fulltext_catalog_ref ',' FILEGROUP string_literal_or_name
      { YYGUARD; BUILD($3, RPN_FileGroup, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1427*/ fulltext_catalog_ref
    ;

/* FILEGROUP alone in the parentheses names a catalog. */
fulltext_catalog_ref
    : /*#1428*/ simple_name
    | /*#1429*/ FILEGROUP { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($$, RPN_QName); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_fulltext_index_options
    : /*#1430*/ %prec LOW_PRECEDENCE
    | /*#1431*/ WITH fulltext_index_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1432*/ WITH '(' fulltext_index_option_list ')'
      { YYGUARD; SUPPORTED($2, "10.0.0", "Parens after WITH"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

fulltext_index_option_list
    : /*#1433*/ fulltext_index_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1434*/ fulltext_index_option_list ',' fulltext_index_option { YYGUARD; APPEND($1, $2, $3); }
    ;

/* OFF followed by a comma forks: NO POPULATION or the next option decides. */
fulltext_index_option
    : /*#1435*/ CHANGE_TRACKING opt_equal change_tracking_mode { YYGUARD; BUILD($$, RPN_ChangeTracking, $1, $2, $3); }
    | /*#1436*/ CHANGE_TRACKING opt_equal OFF ',' NO POPULATION
      { YYGUARD; BUILD($1, RPN_ChangeTracking, $1, $2, $3); BUILD($5, RPN_Population, $5, $6); BUILD($$, TMP_LIST, $1, $4, $5); }
    | /*#1437*/ STOPLIST opt_equal stoplist_choice
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "10.0.0", "STOPLIST [ = ] { OFF | SYSTEM | stoplist_name }"); }
    ;

opt_equal
    : /*#1438*/
    | /*#1439*/ Equal
    ;

change_tracking_mode
    : /*#1440*/ MANUAL
    | /*#1441*/ AUTO
    | /*#1442*/ OFF
    ;

stoplist_choice
    : /*#1443*/ OFF
    | /*#1444*/ SYSTEM
    | /*#1445*/ identifier
    ;

fulltext_index_change
    : /*#1446*/ ENABLE { YYGUARD; WRAP($$, RPN_Enable); }
    | /*#1447*/ DISABLE { YYGUARD; WRAP($$, RPN_Enable); }
    | /*#1448*/ SET CHANGE_TRACKING opt_equal change_tracking_mode
      { YYGUARD; BUILD($2, RPN_ChangeTracking, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1449*/ ADD '(' ft_index_column_list ')' opt_no_population
      { YYGUARD; BUILD($1, RPN_AddIndexItemList, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); }
    | /*#1450*/ DROP '(' simple_name_list ')' opt_no_population
      { YYGUARD; BUILD($1, RPN_DropIndexItemList, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); }
    | /*#1451*/ START FULL POPULATION { YYGUARD; BUILD($$, RPN_Population, $1, $2, $3); }
    | /*#1452*/ START INCREMENTAL POPULATION { YYGUARD; BUILD($$, RPN_Population, $1, $2, $3); }
    | /*#1453*/ START UPDATE POPULATION { YYGUARD; BUILD($$, RPN_Population, $1, $2, $3); }
    | /*#1454*/ STOP POPULATION { YYGUARD; BUILD($$, RPN_Population, $1, $2); }
    | /*#1455*/ PAUSE POPULATION { YYGUARD; BUILD($$, RPN_Population, $1, $2); }
    | /*#1456*/ RESUME POPULATION { YYGUARD; BUILD($$, RPN_Population, $1, $2); }
    | /*#1457*/ SET STOPLIST opt_equal stoplist_choice opt_no_population
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); BUILD($1, RPN_SetStopList, $1, $2, $3, $4);
        SUPPORTED($1, "10.0.0", "SET STOPLIST clause"); BUILD($$, TMP_LIST, $1, $5); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_no_population
    : /*#1458*/ %prec LOW_PRECEDENCE
    | /*#1459*/ WITH NO POPULATION { YYGUARD; BUILD($2, RPN_Population, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;
