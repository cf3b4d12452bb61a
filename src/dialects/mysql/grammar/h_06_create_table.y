/* CREATE TABLE: the element list of column definitions, table constraints
   and index definitions, column attributes, REFERENCES with its actions,
   default values, the LIKE form and the trailing SELECT; then the table
   options and PARTITION BY with its partition definitions. */

create_table_statement
  : CREATE optional_temporary TABLE if_not_exists table_name table_body
      { YYGUARD; BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
  ;
if_not_exists
  :
  | IF NOT_ EXISTS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
table_body
  : table_elements_option table_options_option create_select_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | like_clause { YYGUARD; SUPPORTED($$, "4.1.0", "LIKE table-name"); }
  | '(' like_clause ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "4.1.0", "LIKE table-name"); }
  ;
like_clause : LIKE table_name { YYGUARD; BUILD($$, RPN_CreateLike, $1, $2); } ;
create_select_option
  :
  | duplicate_handling optional_as query { YYGUARD; BUILD($$, RPN_CreateAs, $1, $2, $3); }
  ;
duplicate_handling : | REPLACE | IGNORE_ ;
table_elements_option : | table_elements ;
table_elements : '(' table_element_items ')' { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3); } ;
table_element_items
  : table_element { YYGUARD; WRAP($$, TMP_LIST2); }
  | table_element_items ',' table_element { YYGUARD; APPEND($$, $2, $3); }
  ;
table_element : column_definition | table_constraint | index_definition ;

/* ---- columns ---- */
column_definition
  : column_name data_type charset_option column_attributes_option
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
  | column_name data_type charset_option column_attributes_option references_clause
      { YYGUARD; WRAP($5, RPN_Constraint); CONSTRAINT_CAT($5, 39); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4, $5); }
  ;
column_attributes_option : | column_attributes ;
column_attributes
  : column_attribute
  | column_attributes column_attribute { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
column_attribute
  : default_clause
  | ON UPDATE current_timestamp { YYGUARD; BUILD($$, RPN_OnColumnUpdate, $1, $2, $3); }
  | AUTO_INCREMENT { YYGUARD; WRAP($$, RPN_Identity); }
  | binary_collation
  | CHECK condition { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 40); }
  | collation_clause
  | COMMENT string_expression { YYGUARD; BUILD($$, RPN_CommentClause, $1, $2); }
  | null_keyword { YYGUARD; WRAP($$, RPN_Constraint); CONSTRAINT_CAT($$, 35); }
  | NOT_ null_keyword { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 35 | NOT_BIT); }
  | UNIQUE %prec LOW_KEY { YYGUARD; WRAP($$, RPN_Constraint); CONSTRAINT_CAT($$, 36); }
  | UNIQUE KEY { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 36); }
  | KEY { YYGUARD; WRAP($$, RPN_Constraint); CONSTRAINT_CAT($$, 37); }
  | PRIMARY KEY { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 37); }
  | REMOVE PARTITIONING { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "5.1.8", "REMOVE PARTITIONING"); }
  | COLUMN_FORMAT column_format_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "5.1.22", "COLUMN_FORMAT {FIXED|DYNAMIC|DEFAULT}"); }
  | STORAGE DISK { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "5.1.22", "STORAGE {DISK|MEMORY}"); }
  | STORAGE MEMORY { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "5.1.22", "STORAGE {DISK|MEMORY}"); }
  ;
column_format_word : FIXED | DYNAMIC | DEFAULT ;
default_clause : DEFAULT default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); } ;
default_value
  : literal
  | sign literal { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
  | null_literal
  | current_timestamp
  ;
sign
  : '+' { YYGUARD; EXPR_CAT($$, 172); }
  | '-' { YYGUARD; EXPR_CAT($$, 171); }
  ;
current_timestamp
  : CURRENT_TIMESTAMP optional_empty_parentheses
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2); WRAP($$, RPN_Expr); EXPR_CAT($$, 201); }
  | NOW optional_empty_parentheses
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2); WRAP($$, RPN_Expr); EXPR_CAT($$, 201); }
  ;

/* ---- references ---- */
references_clause
  : REFERENCES table_name referenced_columns_option reference_options_option
      { YYGUARD; BUILD($$, RPN_References, $1, $2, $3, $4); }
  ;
referenced_columns_option
  :
  | '(' referenced_columns ')' { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
referenced_columns
  : simple_name { YYGUARD; WRAP($$, RPN_Column); WRAP($$, TMP_LIST2); }
  | referenced_columns ',' simple_name { YYGUARD; WRAP($3, RPN_Column); APPEND($$, $2, $3); }
  ;
reference_options_option : | reference_options ;
reference_options
  : reference_option
  | reference_options reference_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
reference_option
  : MATCH FULL { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
  | MATCH PARTIAL { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
  | MATCH SIMPLE { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
  | ON UPDATE referential_action { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
  | ON DELETE_ referential_action { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
  ;
referential_action
  : RESTRICT { YYGUARD; REFACTION_CAT($$, 34); }
  | CASCADE { YYGUARD; REFACTION_CAT($$, 35); }
  | SET null_keyword { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 36); }
  | NO ACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 37); }
  | SET DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 38); }
  ;

/* ---- table constraints and indexes ---- */
table_constraint
  : constraint_name_clause { YYGUARD; WRAP($$, RPN_Todo); }
  | constraint_name_option PRIMARY KEY index_name_type index_column_list index_options_option
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); CONSTRAINT_CAT($$, 37); }
  | constraint_name_option UNIQUE index_keyword_option index_name_type index_column_list index_options_option
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); CONSTRAINT_CAT($$, 36); }
  | constraint_name_option FOREIGN KEY index_name_option index_column_list references_clause
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); CONSTRAINT_CAT($$, 39); }
  | constraint_name_option CHECK condition { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, 40); }
  ;
constraint_name_option : | constraint_name_clause ;
constraint_name_clause
  : CONSTRAINT { YYGUARD; WRAP($$, TMP_LIST); SUPPORTED($$, "4.0.18", "CONSTRAINT  [constraint_name]"); }
  | CONSTRAINT identifier
      { YYGUARD; WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "4.0.18", "CONSTRAINT  [constraint_name]"); }
  ;
index_name_type
  :
  | simple_name { YYGUARD; WRAP($$, RPN_Index); }
  | index_type { YYGUARD; DEPRECATED($1, "5.1.10", "Use of the option in this position is deprecated", "TYPE option before ON"); WRAP($$, RPN_Index); }
  | simple_name index_type
      { YYGUARD; DEPRECATED($2, "5.1.10", "Use of the option in this position is deprecated", "TYPE option before ON");
        BUILD($$, RPN_Index, $1, $2); }
  ;
index_name_option : | simple_name { YYGUARD; WRAP($$, RPN_Index); } ;
index_keyword_option : | index_keyword ;
index_options_option : | index_options { YYGUARD; WRAP($$, RPN_Index); } ;
index_definition
  : index_keyword index_name_opt index_type_opt index_key_list index_options_opt2
      { YYGUARD; if (!IS_EMPTY($3)) { DEPRECATED($3, "5.1.10", "Use of the option in this position is deprecated", "TYPE option before ON"); }
        if (!IS_EMPTY($5)) { SUPPORTED($5, "5.1.10", "Index options"); } BUILD($$, RPN_Index, $1, $2, $3, $4, $5); }
  | fulltext_or_spatial index_keyword_option index_name_opt index_type_opt index_key_list index_options_opt2
      { YYGUARD; if (ID($2) != ::ZK7NS::ora_act::EMPTY_KIND && HAS_VALUE_CI($2, "KEY"))
          UNDOCUMENTED($2, "0", "FULLTEXT|SPATIAL KEY ... ( index-column-list )");
        BUILD($$, RPN_Index, $1, $2, $3, $4, $5, $6); }
  ;
index_name_opt : | simple_name ;
index_type_opt : | index_type ;
index_options_opt2 : | index_options ;
fulltext_or_spatial
  : FULLTEXT { YYGUARD; SUPPORTED($$, "3.23.23", "FULLTEXT"); }
  | SPATIAL { YYGUARD; SUPPORTED($$, "4.1.0", "SPATIAL"); }
  ;
index_type
  : using_or_type BTREE { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($$, RPN_UsingIndexType, $1, $2);
                          SUPPORTED($$, "4.1.0", "{USING|TYPE} {BTREE|HASH}"); }
  | using_or_type HASH { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($$, RPN_UsingIndexType, $1, $2);
                         SUPPORTED($$, "4.1.0", "{USING|TYPE} {BTREE|HASH}"); }
  ;
using_or_type : USING | TYPE ;
index_options
  : index_option
  | index_options index_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
index_option
  : WITH PARSER simple_name
      { YYGUARD; BUILD($2, RPN_IndexAttribute, $2, $3); SUPPORTED($2, "5.1.1", "WITH PARSER parser_name"); BUILD($$, RPN_Todo, $1, $2); }
  | index_type { YYGUARD; SUPPORTED($$, "5.1.10", "USING|TYPE option after ON"); }
  | key_block_size
  ;
key_block_size
  : KEY_BLOCK_SIZE IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "5.1.10", "KEY_BLOCK_SIZE value"); }
  | KEY_BLOCK_SIZE assignment_operator IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "5.1.10", "KEY_BLOCK_SIZE value"); }
  ;
index_key_list : '(' index_key_items ')' { YYGUARD; WRAP($2, RPN_IndexItemList); BUILD($$, RPN_IndexOn, $1, $2, $3); } ;
index_key_items
  : index_key { YYGUARD; WRAP($$, TMP_LIST2); }
  | index_key_items ',' index_key { YYGUARD; APPEND($$, $2, $3); }
  ;
index_key
  : simple_name optional_length sort_direction
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 207); BUILD($$, RPN_IndexItem, $1, $2, $3); }
  ;

/* ---- table options ---- */
table_options_option : | table_options ;
table_options
  : table_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | table_options table_option { YYGUARD; APPEND($$, $2); }
  | table_options ',' table_option { YYGUARD; APPEND($$, $2, $3); }
  ;
optional_assign : | assignment_operator ;
table_option
  : TABLESPACE simple_name STORAGE DISK { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); }
  | ENGINE optional_assign engine_name
      { YYGUARD; SUPPORTED($1, "4.0.18", "ENGINE"); BUILD($$, RPN_EngineType, $1, $2, $3); }
  | TYPE optional_assign engine_name
      { YYGUARD; DEPRECATED($1, "5.1.0", "Use ENGINE", "TYPE"); BUILD($$, RPN_EngineType, $1, $2, $3); }
  | AUTO_INCREMENT optional_assign IntegerLiteral { YYGUARD; BUILD($$, RPN_AutoIncrement, $1, $2, $3); }
  | AVG_ROW_LENGTH optional_assign IntegerLiteral { YYGUARD; BUILD($$, RPN_AvgRowLength, $1, $2, $3); }
  | CHECKSUM optional_assign zero_or_one { YYGUARD; BUILD($$, RPN_Checksum, $1, $2, $3); }
  | COMMENT optional_assign string_expression { YYGUARD; BUILD($$, RPN_CommentClause, $1, $2, $3); }
  | MAX_ROWS optional_assign IntegerLiteral { YYGUARD; BUILD($$, RPN_MaxRows, $1, $2, $3); }
  | MIN_ROWS optional_assign IntegerLiteral { YYGUARD; BUILD($$, RPN_MinRows, $1, $2, $3); }
  | PACK_KEYS optional_assign zero_or_one { YYGUARD; BUILD($$, RPN_PackKeys, $1, $2, $3); }
  | PACK_KEYS optional_assign DEFAULT { YYGUARD; BUILD($$, RPN_PackKeys, $1, $2, $3); }
  | PASSWORD optional_assign string_expression { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3); }
  | DELAY_KEY_WRITE optional_assign zero_or_one { YYGUARD; BUILD($$, RPN_DelayKeyWrite, $1, $2, $3); }
  | ROW_FORMAT optional_assign row_format { YYGUARD; BUILD($$, RPN_RowFormat, $1, $2, $3); }
  | UNION optional_assign '(' table_name_list ')' { YYGUARD; BUILD($$, RPN_TableUnion, $1, $2, $3, $4, $5); }
  | UNION optional_assign '(' ')'
      { YYGUARD; BUILD($$, RPN_TableUnion, $1, $2, $3, $4); UNDOCUMENTED($$, "0", "'UNION [=] ( )' is generated by SHOW CREATE TABLE"); }
  | key_block_size
  | INSERT_METHOD optional_assign insert_method_word
      { YYGUARD; BUILD($$, RPN_InsertMethod, $1, $2, $3); SUPPORTED($$, "4.0.0", "INSERT_METHOD [=] NO|FIRST|LAST"); }
  | DATA DIRECTORY optional_assign string_expression { YYGUARD; BUILD($$, RPN_DataDictionary, $1, $2, $3, $4); }
  | INDEX DIRECTORY optional_assign string_expression { YYGUARD; BUILD($$, RPN_IndexDictionary, $1, $2, $3, $4); }
  | character_set_keyword optional_assign charset_name { YYGUARD; BUILD($$, RPN_CharacterSet, $1, $2, $3); }
  | DEFAULT character_set_keyword optional_assign charset_name { YYGUARD; BUILD($$, RPN_CharacterSet, $1, $2, $3, $4); }
  | COLLATE optional_assign collation_name { YYGUARD; BUILD($$, RPN_Collation, $1, $2, $3); }
  | DEFAULT COLLATE optional_assign collation_name { YYGUARD; BUILD($$, RPN_Collation, $1, $2, $3, $4); }
  | partition_clause { YYGUARD; SUPPORTED($$, "5.1.1", "PARTITION options"); }
  | CONNECTION optional_assign string_expression
      { YYGUARD; BUILD($$, RPN_Connection, $1, $2, $3); SUPPORTED($$, "5.0.22", "CONNECTION"); }
  ;
insert_method_word : NO | FIRST | LAST ;
zero_or_one : IntegerLiteral [ return ZeroOrOne($1, yytrial); ] ;
row_format
  : DEFAULT | DYNAMIC | FIXED | COMPRESSED
  | REDUNDANT { YYGUARD; SUPPORTED($$, "5.1.1", "REDUNDANT"); }
  | COMPACT { YYGUARD; SUPPORTED($$, "5.1.1", "COMPACT"); }
  ;
engine_name
  : engine_word { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
  | Identifier { YYGUARD; WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
  | string_expression
  ;
engine_word
  : ARCHIVE | BDB | BERKELEYDB
  | BLACKHOLE { YYGUARD; SUPPORTED($$, "5.0.3", "BLACKHOLE"); }
  | CSV | EXAMPLE
  | FEDERATED { YYGUARD; SUPPORTED($$, "5.0.3", "FEDERATED"); }
  | GEMINI { YYGUARD; VERSION($$, "", "3.23.0", "4.0.0", "GEMINI not supported", "GEMINI"); }
  | HEAP | ISAM
  | INNODB { YYGUARD; SUPPORTED($$, "3.23.0", "INNODB"); }
  | INNOBASE
  | MERGE { YYGUARD; SUPPORTED($$, "3.23.25", "MERGE"); }
  | MEMORY { YYGUARD; SUPPORTED($$, "4.1.0", "MEMORY"); }
  | MRG_MYISAM { YYGUARD; SUPPORTED($$, "3.23.25", "MRG_MYISAM"); }
  | MRG_ISAM { YYGUARD; SUPPORTED($$, "3.23.25", "MRG_MYISAM"); }
  | MYISAM { YYGUARD; SUPPORTED($$, "3.23.0", "MYISAM"); }
  | NDBCLUSTER | NDB
  ;

/* ---- partitioning ---- */
partition_clause
  : PARTITION BY partition_method partition_count_option subpartition_option partition_definitions_option
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6); }
  ;
optional_linear : | LINEAR ;
partition_method
  : optional_linear HASH '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | optional_linear KEY '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | optional_linear KEY '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | RANGE '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | LIST '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  ;
partition_count_option
  :
  | PARTITIONS expression { YYGUARD; PartitionCountNote($2); BUILD($$, TMP_LIST, $1, $2); }
  ;
subpartition_option
  :
  | SUBPARTITION BY subpartition_method { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | SUBPARTITION BY subpartition_method SUBPARTITIONS expression
      { YYGUARD; PartitionCountNote($5); BUILD($4, TMP_LIST, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  ;
subpartition_method
  : optional_linear HASH '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | optional_linear KEY '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  ;
partition_definitions_option
  :
  | '(' partition_definitions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
partition_definitions
  : partition_definition { YYGUARD; WRAP($$, TMP_LIST2); }
  | partition_definitions ',' partition_definition { YYGUARD; APPEND($$, $2, $3); }
  ;
partition_definition
  : PARTITION simple_name partition_attributes_option subpartition_definitions_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  ;
partition_attributes_option : | partition_attributes ;
partition_attributes
  : partition_attribute
  | partition_attributes partition_attribute { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
partition_attribute
  : VALUES LESS THAN '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
  | VALUES LESS THAN MAXVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | VALUES IN_ '(' expression_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | partition_option
  ;
subpartition_definitions_option
  :
  | '(' subpartition_definitions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
subpartition_definitions
  : subpartition_definition { YYGUARD; WRAP($$, TMP_LIST2); }
  | subpartition_definitions ',' subpartition_definition { YYGUARD; APPEND($$, $2, $3); }
  ;
subpartition_definition
  : SUBPARTITION simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | SUBPARTITION simple_name partition_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
partition_options
  : partition_option
  | partition_options partition_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
partition_option
  : ENGINE optional_assign engine_name { YYGUARD; BUILD($$, RPN_EngineType, $1, $2, $3); }
  | STORAGE ENGINE optional_assign engine_name { YYGUARD; BUILD($$, RPN_EngineType, $1, $2, $3, $4); }
  | DATA DIRECTORY optional_assign string_expression { YYGUARD; BUILD($$, RPN_DataDictionary, $1, $2, $3, $4); }
  | INDEX DIRECTORY optional_assign string_expression { YYGUARD; BUILD($$, RPN_IndexDictionary, $1, $2, $3, $4); }
  | COMMENT optional_assign string_expression { YYGUARD; BUILD($$, RPN_CommentClause, $1, $2, $3); }
  | MAX_ROWS optional_assign IntegerLiteral { YYGUARD; BUILD($$, RPN_MaxRows, $1, $2, $3); }
  | MIN_ROWS optional_assign IntegerLiteral { YYGUARD; BUILD($$, RPN_MinRows, $1, $2, $3); }
  | TABLESPACE optional_assign simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | NODEGROUP optional_assign IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
