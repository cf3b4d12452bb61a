/* The attribute clauses after a CREATE TABLE definition, in any order, each
   at most once (duplicate-clause ids 1001-1015 in the RPN_CreateTable
   domain): ORGANIZE BY, DATA CAPTURE, [NOT] FEDERATED, IN tablespaces,
   PARTITIONING KEY or REPLICATED, VALUE COMPRESSION, WITH RESTRICT ON DROP,
   NOT LOGGED INITIALLY, CCSID, INDEX IN, LONG IN, DISTRIBUTE BY, COMPRESS,
   SECURITY POLICY, PARTITION BY; and the clauses kept for DB2 for z/OS
   scripts (IN database.tablespace, IN DATABASE, FOR MIXED DATA, FOR SBCS
   DATA), which carry no id. */

opt_table_attributes
    : { }
    | table_attribute_list
    ;

table_attribute_list
    : table_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_attribute_list table_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

table_attribute
    : organize_by_clause { YYGUARD; SUPPORTED($1, "8.1.0", "ORGANIZE BY"); USEQ($1, 1001, RPN_CreateTable); }
    | DATA CAPTURE capture_value { YYGUARD; BUILD($$, RPN_DataCapture, $1, $2, $3); USEQ($$, 1002, RPN_CreateTable); }
    | federated_clause { YYGUARD; USEQ($1, 1003, RPN_CreateTable); }
    | tablespace_in_clause { YYGUARD; USEQ($1, 1004, RPN_CreateTable); }
    | PARTITIONING KEY '(' key_column_list ')' opt_using_hashing
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_PartitioningKey, $1, $2, $3, $6);
        DEPRECATED($$, "9.1.0", "Removed from doc", "PARTITIONING KEY ..."); USEQ($$, 1005, RPN_CreateTable); }
    | REPLICATED { YYGUARD; USEQ($1, 1005, RPN_CreateTable); }
    | VALUE COMPRESSION
      { YYGUARD; BUILD($$, RPN_CompressionClause, $1, $2); SUPPORTED($$, "8.1.0", "VALUE COMPRESSION");
        USEQ($$, 1006, RPN_CreateTable); }
    | WITH RESTRICT ON DROP
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "WITH RESTRICT ON DROP");
        USEQ($$, 1007, RPN_CreateTable); }
    | NOT_ LOGGED INITIALLY { YYGUARD; BUILD($$, RPN_LoggingClause, $1, $2, $3); USEQ($$, 1008, RPN_CreateTable); }
    | CCSID encoding_value
      { YYGUARD; BUILD($$, RPN_EncodingScheme, $1, $2); SUPPORTED($$, "8.1.3", "CCSID ASCII|UNICODE");
        USEQ($$, 1009, RPN_CreateTable); }
    | INDEX IN_ tablespace_name
      { YYGUARD; BUILD($2, RPN_TablespaceAttributes, $2, $3); BUILD($$, RPN_IndexTablespace, $1, $2);
        USEQ($$, 1010, RPN_CreateTable); }
    | LONG IN_ tablespace_name
      { YYGUARD; BUILD($2, RPN_TablespaceAttributes, $2, $3); BUILD($$, RPN_LongDataTablespace, $1, $2);
        USEQ($$, 1011, RPN_CreateTable); }
    | LONG IN_ tablespace_name_list
      { YYGUARD; SUPPORTED($2, "9.1.0", "Two or more tablespace names after IN"); BUILD($2, RPN_TablespaceAttributes, $2, $3);
        BUILD($$, RPN_LongDataTablespace, $1, $2); USEQ($$, 1011, RPN_CreateTable); }
    | distribute_by_clause
      { YYGUARD; SUPPORTED($1, "9.1.0", "DISTRIBUTE  BY clause"); USEQ($1, 1012, RPN_CreateTable); }
    | COMPRESS yes_or_no
      { YYGUARD; BUILD($$, RPN_CompressionClause, $1, $2); SUPPORTED($$, "9.1.0", "COMPRESS {NO|YES}");
        USEQ($$, 1013, RPN_CreateTable); }
    | SECURITY POLICY security_policy_name
      { YYGUARD; BUILD($$, RPN_SecurityPolicy, $1, $2, $3); SUPPORTED($$, "9.1.0", "SECURITY POLICY");
        USEQ($$, 1014, RPN_CreateTable); }
    | table_partitioning_clause
      { YYGUARD; SUPPORTED($1, "9.1.0", "PARTITION BY RANGE"); USEQ($1, 1015, RPN_CreateTable); }
    | IN_ identifier '.' identifier
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4); BUILD($$, RPN_TablespaceAttributes, $1, $2);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: IN database-tablespace-name"); }
    | IN_ DATABASE database_attribute_name
      { YYGUARD; BUILD($$, RPN_DatabaseAttribute, $1, $2, $3);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: IN DATABASE database-name"); }
    | FOR MIXED DATA
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: FOR MIXED DATA"); }
    | FOR SBCS DATA
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: FOR SBCS DATA"); }
    ;

capture_value
    : NONE | CHANGES
    ;

encoding_value
    : ASCII | UNICODE
    ;

yes_or_no
    : NO | YES
    ;

opt_using_hashing
    : { }
    | USING HASHING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

federated_clause
    : FEDERATED { YYGUARD; WRAP($1, RPN_Federated); VERSION($1, "", "8.1.0", "8.2.0", "", "[NOT] FEDERATED"); $$ = $1; }
    | NOT_ FEDERATED { YYGUARD; BUILD($$, RPN_Federated, $1, $2); VERSION($$, "", "8.1.0", "8.2.0", "", "[NOT] FEDERATED"); }
    ;

/* ---- ORGANIZE BY ---- */
organize_by_clause
    : ORGANIZE BY '(' dimension_list ')' { YYGUARD; BUILD($$, RPN_DataOrganization, $1, $2, $3, $4, $5); }
    | ORGANIZE BY DIMENSIONS '(' dimension_list ')'
      { YYGUARD; BUILD($$, RPN_DataOrganization, $1, $2, $3, $4, $5, $6); }
    | ORGANIZE BY KEY SEQUENCE '(' sequence_column_list ')' overflow_rule OVERFLOW_
      { YYGUARD; BUILD($5, TMP_LIST, $5, $6, $7, $8, $9); BUILD($$, RPN_DataOrganization, $1, $2, $3, $4, $5);
        SUPPORTED($$, "8.1.4", "ORGANIZE BY KEY SEQUENCE (...) ..."); }
    ;

dimension_list
    : dimension_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | dimension_list ',' dimension_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dimension_item
    : single_column
    | '(' key_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

sequence_column_list
    : sequence_column { YYGUARD; WRAP($1, RPN_SequenceColumnList); $$ = $1; }
    | sequence_column_list ',' sequence_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

sequence_column
    : single_column ending_at { YYGUARD; BUILD($$, RPN_SequenceColumn, $1, $2); }
    | single_column starting_from ending_at { YYGUARD; BUILD($$, RPN_SequenceColumn, $1, $2, $3); }
    ;

starting_from
    : STARTING attribute_constant { YYGUARD; BUILD($$, RPN_StartingFrom, $1, $2); }
    | STARTING FROM attribute_constant { YYGUARD; BUILD($$, RPN_StartingFrom, $1, $2, $3); }
    ;

ending_at
    : ENDING attribute_constant { YYGUARD; BUILD($$, RPN_EndingAt, $1, $2); }
    | ENDING AT attribute_constant { YYGUARD; BUILD($$, RPN_EndingAt, $1, $2, $3); }
    ;

attribute_constant
    : numeric_constant
    | signed_constant
    | string_constant
    ;

overflow_rule
    : ALLOW | DISALLOW
    ;

/* ---- IN tablespaces ---- */
tablespace_in_clause
    : IN_ table_tablespace opt_tablespace_cycle { YYGUARD; BUILD($$, RPN_TablespaceAttributes, $1, $2, $3); }
    | IN_ table_tablespace_list opt_tablespace_cycle
      { YYGUARD; SUPPORTED($2, "9.1.0", "Two or more tablespace names after IN");
        BUILD($$, RPN_TablespaceAttributes, $1, $2, $3); }
    ;

table_tablespace
    : tablespace_name { YYGUARD; WRAP($1, RPN_TablespaceAttribute); $$ = $1; }
    | DATABASE { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_TablespaceAttribute); $$ = $1; }
    ;

table_tablespace_list
    : table_tablespace ',' table_tablespace { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | table_tablespace_list ',' table_tablespace { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

tablespace_name_list
    : tablespace_name ',' tablespace_name { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | tablespace_name_list ',' tablespace_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_tablespace_cycle
    : { }
    | CYCLE { YYGUARD; SUPPORTED($1, "9.1.0", "[NO] CYCLE"); }
    | NO CYCLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "[NO] CYCLE"); }
    ;

database_attribute_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | database_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

database_keyword_name
    : CCSID | COMPRESS | DATA | DISTRIBUTE | FOR | IN_ | INDEX | LONG | ORGANIZE | PARTITION | PARTITIONING
    | SECURITY | VALUE | WITH | NO
    ;

/* ---- DISTRIBUTE BY ---- */
distribute_by_clause
    : DISTRIBUTE BY REPLICATION { YYGUARD; BUILD($$, RPN_TableDistribution, $1, $2, $3); }
    | DISTRIBUTE BY '(' key_column_list ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_TableDistribution, $1, $2, $3); }
    | DISTRIBUTE BY HASH '(' key_column_list ')'
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5, $6); BUILD($$, RPN_TableDistribution, $1, $2, $3, $4); }
    ;

/* ---- PARTITION BY ---- */
table_partitioning_clause
    : PARTITION BY partitioning_specification { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3); }
    | PARTITION BY RANGE partitioning_specification { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4); }
    ;

partitioning_specification
    : '(' partition_key_list ')' '(' partition_definition_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

partition_key_list
    : partition_key { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | partition_key_list ',' partition_key { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

partition_key
    : single_column
    | single_column NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | single_column NULLS FIRST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

partition_definition_list
    : partition_definition { YYGUARD; WRAP($1, RPN_PartitionDefinitionList); $$ = $1; }
    | partition_definition_list ',' partition_definition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

partition_definition
    : partition_boundaries opt_partition_options { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2); }
    | PARTITION partition_name partition_boundaries opt_partition_options
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4); }
    | partition_boundaries EVERY partition_duration { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3); }
    | partition_boundaries EVERY '(' partition_duration ')'
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4, $5); }
    ;

partition_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | IntegerLiteral
    ;

partition_boundaries
    : partition_starting
    | partition_ending
    | partition_starting partition_ending { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

partition_starting
    : STARTING partition_bound { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | STARTING FROM partition_bound { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

partition_ending
    : ENDING partition_bound { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENDING AT partition_bound { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

partition_bound
    : partition_bound_values
    | partition_bound_values INCLUSIVE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | partition_bound_values EXCLUSIVE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

partition_bound_values
    : partition_bound_value
    | '(' partition_bound_value_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

partition_bound_value_list
    : partition_bound_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | partition_bound_value_list ',' partition_bound_value { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

partition_bound_value
    : attribute_constant
    | MINVALUE
    | MAXVALUE
    ;

partition_duration
    : IntegerLiteral
    | IntegerLiteral duration_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_partition_options
    : { }
    | IN_ tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IN_ tablespace_name LONG IN_ tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
