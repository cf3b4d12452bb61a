/* ALTER INDEX; CREATE [UNIQUE] INDEX with its keys, the partitioning and
   table-space part, SPECIFICATION ONLY and the options (each option but
   PIECESIZE, the XML index, COMPRESS and INCLUDE is recorded once per
   statement; the DB2 for OS/390 options are accepted with a deprecation
   note; INCLUDE belongs to unique indexes only); CREATE INDEX EXTENSION. */

statement
    : index_statement
    | index_extension_statement
    ;

index_statement
    : ALTER INDEX name2 index_compression
      { YYGUARD; BUILD($1, RPN_AlterIndex, $1, $2, $3, $4); SUPPORTED($1, "9.7.0", "ALTER INDEX");
        BUILD($$, RPN_Stmt, $1); }
    | create_index_statement
    ;

/* Also a statement of CREATE SCHEMA. */
create_index_statement
    : CREATE UNIQUE INDEX name2 index_on index_tail unique_index_options
      { YYGUARD; BUILD($1, RPN_CreateIndex, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | CREATE INDEX name2 index_on index_tail index_options
      { YYGUARD; BUILD($1, RPN_CreateIndex, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

index_on
    : ON name2 '(' index_item_list ')' { YYGUARD; BUILD($$, RPN_IndexOn, $1, $2, $3, $4, $5); }
    ;

index_item_list
    : index_item { YYGUARD; WRAP($1, RPN_IndexItemList); $$ = $1; }
    | index_item_list ',' index_item { YYGUARD; APPEND($1, $2, $3); }
    ;

index_item
    : identifier index_order { YYGUARD; UDB_INDEX_COLUMN($1); BUILD($$, RPN_IndexItem, $1, $2); }
    ;

index_order
    : { }
    | ASC
    | DESC
    ;

/* Partitioning and table space, then SPECIFICATION ONLY. */
index_tail
    : index_partitioning index_specification_only { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

index_partitioning
    : { }
    | index_partition_kind
    | index_in_tablespace
    | index_partition_kind index_in_tablespace { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

index_partition_kind
    : NOT_ PARTITIONED
      { YYGUARD; BUILD($$, RPN_NotPartitioned, $1, $2); SUPPORTED($$, "9.1.0", "NOT PARTITIONED"); }
    | PARTITIONED { YYGUARD; WRAP($1, RPN_Partitioned); SUPPORTED($1, "9.7.0", "PARTITIONED"); $$ = $1; }
    ;

index_in_tablespace
    : IN_ tablespace_name
      { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1, $2); SUPPORTED($$, "9.1.0", "IN tablespace-name"); }
    ;

index_specification_only
    : { }
    | SPECIFICATION ONLY { YYGUARD; BUILD($$, RPN_SpecificationOnly, $1, $2); }
    ;

index_options
    : { }
    | index_options index_option { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

unique_index_options
    : { }
    | unique_index_options unique_index_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

unique_index_option
    : index_option
    | INCLUDE '(' include_column_list ')' { YYGUARD; BUILD($$, RPN_IncludeColumns, $1, $2, $3, $4); }
    ;

include_column_list
    : index_include_column { YYGUARD; WRAP($1, RPN_ColumnList); $$ = $1; }
    | include_column_list ',' index_include_column { YYGUARD; APPEND($1, $2, $3); }
    ;

index_include_column
    : identifier index_order { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Column, $1, $2); }
    ;

index_option
    : CLUSTER { YYGUARD; UDB_INDEX_OPTION($1, 1001); }
    | index_extend_using { YYGUARD; UDB_INDEX_OPTION($1, 1002); }
    | PCTFREE IntegerLiteral { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); UDB_INDEX_OPTION($$, 1003); }
    | MINPCTUSED IntegerLiteral { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); UDB_INDEX_OPTION($$, 1004); }
    | index_reverse_scans SCANS { YYGUARD; APPEND($1, $2); UDB_INDEX_OPTION($1, 1005); $$ = $1; }
    | COLLECT index_statistics_kind STATISTICS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.1.0", "COLLECT STATISTICS"); UDB_INDEX_OPTION($$, 1006); }
    | LEVEL2 PCTFREE IntegerLiteral
      { YYGUARD; BUILD($2, RPN_PhysicalAttribute, $2, $3); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "8.1.4", "LEVEL2 PCTFREE"); UDB_INDEX_OPTION($$, 1007); }
    | PAGE SPLIT index_split_kind
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.1.4", "PAGE SPLIT clause"); UDB_INDEX_OPTION($$, 1008); }
    | CLOSE index_no_or_yes
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "", "Syntax is tolerated and ignored", "Compatibility with DB2 for OS/390: CLOSE NO|YES");
        UDB_INDEX_OPTION($$, 1009); }
    | DEFINE index_no_or_yes
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "", "Syntax is tolerated and ignored", "Compatibility with DB2 for OS/390: DEFINE NO|YES");
        UDB_INDEX_OPTION($$, 1010); }
    | GBPCACHE index_gbpcache_kind
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "", "Syntax is tolerated and ignored", "Compatibility with DB2 for OS/390: GBPCACHE  NONE|CHANGED");
        UDB_INDEX_OPTION($$, 1011); }
    | FREEPAGE IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "", "Syntax is tolerated and ignored", "Compatibility with DB2 for OS/390: FREEPAGE nnn");
        UDB_INDEX_OPTION($$, 1013); }
    | COPY NO
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "", "Accepted as the default behavior", "Compatibility with DB2 for OS/390: COPY NO");
        UDB_INDEX_OPTION($$, 1014); }
    | DEFER NO
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "", "Accepted as the default behavior", "Compatibility with DB2 for OS/390: DEFER NO");
        UDB_INDEX_OPTION($$, 1015); }
    | PIECESIZE IntegerLiteral lob_multiplier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        DEPRECATED($$, "", "Syntax is tolerated and ignored", "Compatibility with DB2 for OS/390: PIECESIZE nnn K|M|G"); }
    | index_xml_specification
    | index_compression { YYGUARD; SUPPORTED($1, "9.7.0", "COMPRESS {NO|YES}"); }
    ;

index_extend_using
    : EXTEND USING name2 { YYGUARD; BUILD($$, RPN_ExtendUsingClause, $1, $2, $3); }
    | EXTEND USING name2 '(' index_extend_arguments ')'
      { YYGUARD; BUILD($$, RPN_ExtendUsingClause, $1, $2, $3, $4, $5, $6); }
    | EXTEND USING '(' index_extend_arguments ')'
      { YYGUARD; BUILD($$, RPN_ExtendUsingClause, $1, $2, $3, $4, $5);
        UNDOCUMENTED($$, "0", "EXTEND USING without Index-Extension-Name"); }
    ;

index_extend_arguments
    : index_extend_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | index_extend_arguments ',' index_extend_argument { YYGUARD; APPEND($1, $2, $3); }
    ;

index_extend_argument
    : unsigned_constant
    | signed_constant
    ;

index_reverse_scans
    : ALLOW REVERSE { YYGUARD; BUILD($$, RPN_ReverseScans, $1, $2); }
    | DISALLOW REVERSE { YYGUARD; BUILD($$, RPN_ReverseScans, $1, $2); }
    ;

index_statistics_kind
    : { }
    | DETAILED
    | SAMPLED DETAILED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

index_split_kind
    : SYMMETRIC | HIGH | LOW
    ;

index_gbpcache_kind
    : NONE | CHANGED
    ;

index_no_or_yes
    : NO | YES
    ;

index_compression
    : COMPRESS index_no_or_yes { YYGUARD; BUILD($$, RPN_CompressionClause, $1, $2); }
    ;

/* GENERATE KEY[S] USING XMLPATTERN pattern AS SQL type. */
index_xml_specification
    : GENERATE index_key_or_keys USING XMLPATTERN string_constant AS SQL_ index_xml_type
      { YYGUARD; WRAP($5, RPN_Xmlpattern); BUILD($6, TMP_LIST, $6, $7, $8);
        BUILD($$, RPN_XmlIndexSpecification, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "9.1.0", "xml-index-specification"); }
    ;

index_key_or_keys
    : KEY | KEYS
    ;

index_xml_type
    : VARCHAR '(' IntegerLiteral ')'
      { YYGUARD; UDB_TYPE_WORD($1); WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); WRAP($$, RPN_DataType); }
    | VARCHAR HASHED { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); WRAP($$, RPN_DataType); }
    | index_xml_type_word { YYGUARD; UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;

index_xml_type_word
    : DOUBLE | DATE | TIMESTAMP
    ;

/* CREATE INDEX EXTENSION: parameters, the source key and its key
   generator, the target key and the search methods (with or without
   commas between them). */
index_extension_statement
    : CREATE INDEX EXTENSION name2 opt_name_type_parameters index_extension_source index_extension_target
      { YYGUARD; BUILD($1, RPN_CreateIndexExtension, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    ;

index_extension_source
    : FROM SOURCE KEY '(' name_type_parameter ')' GENERATE KEY USING function_call
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;

index_extension_target
    : WITH TARGET KEY name_type_parameters SEARCH METHODS index_search_methods
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

index_search_methods
    : index_search_method { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | index_search_methods index_search_method { YYGUARD; APPEND($1, $2); }
    | index_search_methods ',' index_search_method { YYGUARD; APPEND($1, $2, $3); }
    ;

index_search_method
    : WHEN identifier name_type_parameters RANGE THROUGH function_call index_search_filter
      { YYGUARD; WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

index_search_filter
    : { }
    | FILTER USING function_call { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FILTER USING case_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
