/* Rules 1418..1464: CREATE INDEX with its key list, options, segment and
   local index clause, and the column lists other statements share: the
   parenthesised list of column names (and its optional form) and the column
   list of CREATE VIEW. The parentheses of a list are spliced into the node
   that takes it, beside the list's own node. */

create_index_statement
    : /*#1418*/ CREATE opt_unique opt_clustered INDEX object_name ON object_name index_key_part opt_index_with_clause
      opt_on_segment opt_local_index
      { YYGUARD; BUILD($6, RPN_IndexOn, $6, $7, $8); BUILD($1, RPN_CreateIndex, $1, $2, $3, $4, $5, $6, $9, $10, $11);
        BUILD($$, RPN_Stmt, $1); }
    ;

opt_local_index
    : /*#1419*/
    | /*#1420*/ local_index_clause
    ;

local_index_clause : /*#1421*/ LOCAL INDEX opt_local_index_partitions { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); } ;

opt_local_index_partitions
    : /*#1422*/
    | /*#1423*/ hash_partition_list
    ;

index_key_part : /*#1424*/ '(' index_item_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;

index_item_list
    : /*#1425*/ index_item { YYGUARD; BUILD($$, RPN_IndexItemList, $1); }
    | /*#1426*/ index_item_list ',' index_item { YYGUARD; APPEND($1, $2, $3); }
    ;

/* A key other than a plain column name is a computed key. */
index_item
    : /*#1427*/ value_expression opt_sort_order
      { YYGUARD; if (EXPR_CODE($1) != 0 && EXPR_CODE($1) != ::ZK7NS::sybase_expr::QNAME)
          SUPPORTED($1, "15.0.0", "Index by computed column");
        BUILD($$, RPN_IndexItem, $1, $2); }
    ;

opt_unique
    : /*#1428*/
    | /*#1429*/ UNIQUE
    ;

opt_clustered
    : /*#1430*/
    | /*#1431*/ clustered_keyword { YYGUARD; BUILD($$, RPN_Clustered, $1); }
    ;

clustered_keyword
    : /*#1432*/ CLUSTERED
    | /*#1433*/ NONCLUSTERED
    ;

opt_index_with_clause
    : /*#1434*/
    | /*#1435*/ index_with_clause
    ;

index_with_clause : /*#1436*/ WITH index_option_list { YYGUARD; BUILD($$, RPN_Todo, $1, $2); } ;

index_option_list
    : /*#1437*/ index_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1438*/ index_option_list ',' index_option { YYGUARD; APPEND($1, $2, $3); }
    ;

index_option
    : /*#1439*/ max_rows_per_page_option
    | /*#1440*/ reservepagegap_option
    | /*#1441*/ index_fillfactor_option
    | /*#1442*/ index_consumers_option
    | /*#1443*/ index_flag_option { YYGUARD; BUILD($$, RPN_IndexAttribute, $1); }
    | /*#1444*/ statistics_using_option
    ;

statistics_using_option
    : /*#1445*/ STATISTICS USING IntegerLiteral VALUES { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3, $4); }
    ;

/* In the index options FILLFACTOR takes a bare integer token, in the key
   constraint options an integer expression. */
index_fillfactor_option
    : /*#1446*/ FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    ;

fillfactor_option
    : /*#1447*/ FILLFACTOR Equal integer_literal_expression { YYGUARD; BUILD($$, RPN_Fillfactor, $1, $2, $3); }
    ;

index_consumers_option
    : /*#1448*/ CONSUMERS Equal integer_literal_expression { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    ;

index_flag_option
    : /*#1449*/ IGNORE_DUP_KEY
    | /*#1450*/ SORTED_DATA
    | /*#1451*/ IGNORE_DUP_ROW
    | /*#1452*/ ALLOW_DUP_ROW
    ;

/* After the INSERT target a '(' opens the column list: the empty form is
   not reduced before a '('. */
opt_column_list
    : /*#1453*/ %prec LOW_PRECEDENCE
    | /*#1454*/ parenthesized_column_list
    ;

parenthesized_column_list : /*#1455*/ '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;

column_list
    : /*#1456*/ column_list_item { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | /*#1457*/ column_list ',' column_list_item { YYGUARD; APPEND($1, $2, $3); }
    ;

column_list_item : /*#1458*/ qualified_column_name { YYGUARD; BUILD($$, RPN_Column, $1); } ;

opt_view_column_list
    : /*#1459*/
    | /*#1460*/ view_column_list
    ;

view_column_list : /*#1461*/ '(' view_column_spec_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;

view_column_spec_list
    : /*#1462*/ column_spec_name { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#1463*/ view_column_spec_list ',' column_spec_name { YYGUARD; APPEND($1, $2, $3); }
    ;

column_spec_name : /*#1464*/ simple_name { YYGUARD; BUILD($$, RPN_ColumnSpec, $1); } ;
