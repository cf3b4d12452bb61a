/* Rules 3422..3559: CREATE SCHEMA with the statements it embeds, CREATE
   TABLE (column definitions, column constraints and properties, table
   constraints, storage clauses, data compression by partition) and CREATE
   VIEW (view attributes, check option). The column definition of ALTER
   TABLE ADD, the constraints and the storage clauses serve other
   statements too. */

create_schema
    : /*#3422*/ CREATE SCHEMA schema_name_clause opt_schema_element_list
      { YYGUARD; BUILD($1, RPN_CreateSchema, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

schema_name_clause
    : /*#3423*/ simple_name { YYGUARD; SUPPORTED($$, "9.0.0", "CREATE SCHEMA schema_name"); }
    | /*#3424*/ authorization_owner { YYGUARD; DEPRECATED($$, "9.0.0", "Backward compatibility", "Schema name is not specified"); }
    | /*#3425*/ simple_name authorization_owner
      { YYGUARD; SUPPORTED($1, "9.0.0", "CREATE SCHEMA schema_name"); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A GRANT after the head or the elements is one more element. */
opt_schema_element_list
    : /*#3426*/ %prec LOW_PRECEDENCE
    | /*#3427*/ schema_element_list %prec LOW_PRECEDENCE
    ;

schema_element_list
    : /*#3428*/ schema_element { YYGUARD; WRAP($$, RPN_StmtList); }
    | /*#3429*/ schema_element_list schema_element { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

schema_element
    : /*#3430*/ schema_element_statement
    ;

schema_element_statement
    : /*#3431*/ create_table
    | /*#3432*/ create_view
    | /*#3433*/ grant_statement
    | /*#3434*/ revoke_statement { YYGUARD; SUPPORTED($$, "9.0.0", "CREATE SCHEMA...REVOKE"); }
    | /*#3435*/ deny_statement { YYGUARD; SUPPORTED($$, "9.0.0", "CREATE SCHEMA...DENY"); }
    ;

/* Right after CREATE TABLE, while readings are tried outside explore mode,
   this reading is the only one kept. */
create_table_marker
    : /*#3436*/ [ if (EXPLORING) ONLY_ME; ]
    ;

create_table
    : /*#3437*/ CREATE TABLE create_table_marker full_object_name '(' table_element_list ')' opt_on_storage opt_textimage_on
                opt_filestream_on opt_table_options
      { YYGUARD; CHECK_EVENT($6, 5); BUILD($1, RPN_CreateTable, $1, $2, $4, $5, $6, $7, $8, $9, $10, $11);
        BUILD($$, RPN_Stmt, $1); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_table_options
    : /*#3438*/ %prec LOW_PRECEDENCE
    | /*#3439*/ WITH '(' table_option_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "WITH  table_options"); NOT_SQL_AZURE($$); }
    ;

table_option_list
    : /*#3440*/ table_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3441*/ table_option_list ',' table_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_option
    : /*#3442*/ data_compression_option
    ;

data_compression_option
    : /*#3443*/ DATA_COMPRESSION Equal compression_level opt_compressed_partitions
      { YYGUARD; BUILD($$, RPN_TableDataCompression, $1, $2, $3, $4); }
    ;

opt_compressed_partitions
    : /*#3444*/
    | /*#3445*/ compressed_partitions
    ;

compressed_partitions
    : /*#3446*/ ON PARTITIONS '(' partition_numbers ')' { YYGUARD; BUILD($$, RPN_CompressedPartitions, $1, $2, $3, $4, $5); }
    ;

partition_numbers
    : /*#3447*/ partition_number_list
    | /*#3448*/ partition_number_or_range
    ;

partition_number_list
    : /*#3449*/ partition_number_or_range ',' partition_number_or_range
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 225); }
    | /*#3450*/ partition_number_list ',' partition_number_or_range { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

partition_number_or_range
    : /*#3451*/ value_expression
    | /*#3452*/ value_expression TO value_expression
      { YYGUARD; WRAP($1, RPN_RangeLow); WRAP($3, RPN_RangeHigh); BUILD($1, RPN_PartitionRange, $1, $2, $3);
        BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 183); }
    ;

compression_level
    : /*#3453*/ NONE
    | /*#3454*/ ROW
    | /*#3455*/ PAGE
    ;

table_element_list
    : /*#3456*/ table_element_items { YYGUARD; WRAP($$, RPN_RelationalProperties); }
    | /*#3457*/ table_element_items ','
      { YYGUARD; UNDOCUMENTED($2, "0", "Trailing comma"); BUILD($$, RPN_RelationalProperties, $1, $2); }
    ;

table_element_items
    : /*#3458*/ table_element { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3459*/ table_element_items ',' table_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_element
    : /*#3460*/ column_definition
    | /*#3461*/ named_constraint
    ;

/* A column: name and type, a computed column, a column set, or a column
   named TIMESTAMP (its type may be left out). */
column_definition
    : /*#3462*/ simple_name data_type opt_filestream opt_collation
      { YYGUARD; SUPPORTED($4, "8.0.0", "COLLATE  collation_name"); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    | /*#3463*/ simple_name data_type opt_filestream opt_collation column_constraint_list
      { YYGUARD; SUPPORTED($4, "8.0.0", "COLLATE  collation_name"); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4, $5); }
    | /*#3464*/ simple_name AS value_expression opt_persisted
      { YYGUARD; BUILD($2, RPN_GeneratedColumn, $2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4); }
    | /*#3465*/ simple_name AS value_expression opt_persisted column_constraint_list
      { YYGUARD; SUPPORTED($5, "9.0.0", "Constraint definition for computed column");
        BUILD($2, RPN_GeneratedColumn, $2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4, $5); }
    | /*#3466*/ simple_name XML COLUMN_SET FOR ALL_SPARSE_COLUMNS
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); WRAP($2, RPN_QName); WRAP($2, RPN_DataType);
        BUILD($3, RPN_SparseColumnSet, $3, $4, $5); BUILD($$, RPN_ColumnSpec, $1, $2, $3); NOT_SQL_AZURE($$);
        SUPPORTED($$, "10.0.0", "XML COLUMN_SET FOR ALL_SPARSE_COLUMNS"); }
    | /*#3467*/ TIMESTAMP opt_timestamp_data_type
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_ColumnSpec, $1, $2);
        UNDOCUMENTED($$, "0", "TIMESTAMP column with name and datatype TIMESTAMP"); }
    | /*#3468*/ TIMESTAMP opt_timestamp_data_type column_constraint_list
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_ColumnSpec, $1, $2, $3);
        UNDOCUMENTED($$, "0", "TIMESTAMP column with name and datatype TIMESTAMP"); }
    ;

opt_timestamp_data_type
    : /*#3469*/
    | /*#3470*/ data_type
    ;

/* A FILESTREAM right after the type is this attribute. */
opt_filestream
    : /*#3471*/ %prec LOW_PRECEDENCE
    | /*#3472*/ FILESTREAM { YYGUARD; WRAP($$, RPN_Filestream); SUPPORTED($$, "10.0.0", "FILESTREAM"); NOT_SQL_AZURE($$); }
    ;

/* The column of ALTER TABLE ADD: no FILESTREAM word, no TIMESTAMP form. */
added_column_definition
    : /*#3473*/ simple_name data_type opt_collation
      { YYGUARD; SUPPORTED($3, "8.0.0", "COLLATE  collation_name"); BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | /*#3474*/ simple_name data_type opt_collation column_constraint_list
      { YYGUARD; SUPPORTED($3, "8.0.0", "COLLATE  collation_name"); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    | /*#3475*/ simple_name AS value_expression opt_persisted
      { YYGUARD; BUILD($2, RPN_GeneratedColumn, $2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4); }
    | /*#3476*/ simple_name AS value_expression opt_persisted column_constraint_list
      { YYGUARD; SUPPORTED($5, "9.0.0", "Constraint definition for computed column");
        BUILD($2, RPN_GeneratedColumn, $2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4, $5); }
    | /*#3477*/ simple_name XML COLUMN_SET FOR ALL_SPARSE_COLUMNS
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); WRAP($2, RPN_QName); WRAP($2, RPN_DataType);
        BUILD($3, RPN_SparseColumnSet, $3, $4, $5); BUILD($$, RPN_ColumnSpec, $1, $2, $3); NOT_SQL_AZURE($$);
        SUPPORTED($$, "10.0.0", "XML COLUMN_SET FOR ALL_SPARSE_COLUMNS"); }
    ;

column_constraint_list
    : /*#3478*/ column_constraint { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3479*/ column_constraint_list column_constraint { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

column_constraint
    : /*#3480*/ named_constraint
    | /*#3481*/ default_constraint
    | /*#3482*/ column_property
    ;

opt_constraint_name
    : /*#3483*/
    | /*#3484*/ CONSTRAINT identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_constraint_index_options
    : /*#3485*/ %prec LOW_PRECEDENCE
    | /*#3486*/ WITH '(' index_attribute_list ')'
      { YYGUARD; BUILD($$, RPN_IndexAttributeList, $1, $2, $3, $4); SUPPORTED($$, "9.0.0", "Index options"); }
    ;

default_definition
    : /*#3487*/ DEFAULT value_expression opt_for_column opt_with_values
      { YYGUARD; SUPPORTED($3, "9.0.0", "DEFAULT constant_expression FOR column [WITH VALUES]");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

check_constraint
    : /*#3488*/ CHECK opt_not_for_replication '(' search_condition ')'
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5); CONSTRAINT_CAT($$, 40); }
    ;

/* Without its own column list a FOREIGN KEY needs one at table level: the
   deferred check decides by the constraint's place. */
foreign_key_constraint
    : /*#3489*/ REFERENCES full_object_name opt_key_column_list opt_referential_action_list opt_not_for_replication
      { YYGUARD; BUILD($1, RPN_References, $1, $2, $3, $4); BUILD($$, RPN_Constraint, $1, $5); CONSTRAINT_CAT($$, 39); }
    | /*#3490*/ FOREIGN KEY opt_key_column_list REFERENCES full_object_name opt_key_column_list opt_referential_action_list
                opt_not_for_replication
      { YYGUARD; bool no_columns = IS_EMPTY($3); BUILD($4, RPN_References, $4, $5, $6, $7);
        BUILD($$, RPN_Constraint, $1, $2, $3, $4, $8); CONSTRAINT_CAT($$, 39);
        if (no_columns) CHECK_EVENT($$, 11); }
    ;

key_constraint
    : /*#3491*/ key_constraint_kind opt_constraint_clustering opt_key_column_list opt_with_fillfactor
                opt_constraint_index_options opt_on_storage opt_filestream_on
      { YYGUARD; SUPPORTED($5, "9.0.0", "[WITH (<index_option>[ , ...n ])]");
        BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_referential_action_list
    : /*#3492*/
    | /*#3493*/ referential_action_list
    ;

referential_action_list
    : /*#3494*/ referential_action { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3495*/ referential_action_list referential_action { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

referential_action
    : /*#3496*/ ON referential_event referential_action_kind { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
    ;

referential_event
    : /*#3497*/ DELETE_
    | /*#3498*/ UPDATE
    ;

referential_action_kind
    : /*#3499*/ CASCADE { YYGUARD; REFACTION_CAT($$, 35); SUPPORTED($$, "8.0.0", "ON {DELETE|UPDATE} CASCADE"); }
    | /*#3500*/ NO ACTION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 37); SUPPORTED($$, "8.0.0", "ON {DELETE|UPDATE} NO ACTION"); }
    | /*#3501*/ SET NULL_
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 36); SUPPORTED($$, "9.0.0", "ON {DELETE|UPDATE} SET NULL"); }
    | /*#3502*/ SET DEFAULT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 38); SUPPORTED($$, "9.0.0", "ON {DELETE|UPDATE} SET DEFAULT"); }
    ;

column_property
    : /*#3503*/ identity_spec opt_not_for_replication { YYGUARD; BUILD($$, RPN_Identity, $1, $2); }
    | /*#3504*/ ROWGUIDCOL { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#3505*/ opt_constraint_name opt_not NULL_
      { YYGUARD; bool negated = !IS_EMPTY($2); BUILD($$, RPN_Constraint, $1, $2, $3);
        CONSTRAINT_CAT($$, negated ? (35u | NOT_BIT) : 35u); }
    | /*#3506*/ SPARSE { YYGUARD; WRAP($$, RPN_Sparse); NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "SPARSE"); }
    | /*#3507*/ FILESTREAM { YYGUARD; WRAP($$, RPN_Filestream); NOT_SQL_AZURE($$); UNDOCUMENTED($$, "0", "FILESTREAM"); }
    ;

collate_clause
    : /*#3508*/ COLLATE collation_name { YYGUARD; BUILD($$, RPN_Collation, $1, $2); }
    ;

collation_name
    : /*#3509*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

identity_spec
    : /*#3510*/ IDENTITY
    | /*#3511*/ IDENTITY '(' signed_integer ',' signed_integer ')'
      { YYGUARD; BUILD($3, RPN_Sequence, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); }
    ;

opt_not_for_replication
    : /*#3512*/
    | /*#3513*/ NOT_ FOR REPLICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    ;

default_constraint
    : /*#3514*/ opt_constraint_name default_definition
      { YYGUARD; if (!IS_EMPTY($1)) BUILD($1, RPN_DefaultConstraintName, $1); BUILD($$, RPN_Default, $1, $2); }
    ;

named_constraint
    : /*#3515*/ opt_constraint_name constraint_body { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; }
    ;

key_or_check_constraint
    : /*#3516*/ key_constraint
    | /*#3517*/ check_constraint
    ;

constraint_body
    : /*#3518*/ key_constraint
    | /*#3519*/ foreign_key_constraint
    | /*#3520*/ check_constraint
    ;

opt_key_column_list
    : /*#3521*/
    | /*#3522*/ paren_key_column_list
    ;

paren_key_column_list
    : /*#3523*/ '(' key_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

key_column_list
    : /*#3524*/ key_column { YYGUARD; WRAP($$, RPN_ColumnList); }
    | /*#3525*/ key_column_list ',' key_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

key_column
    : /*#3526*/ simple_name opt_sort_direction { YYGUARD; BUILD($$, RPN_Column, $1, $2); }
    ;

opt_sort_direction
    : /*#3527*/
    | /*#3528*/ sort_direction
    ;

sort_direction
    : /*#3529*/ ASC
    | /*#3530*/ DESC
    ;

key_constraint_kind
    : /*#3531*/ PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    | /*#3532*/ UNIQUE { YYGUARD; CONSTRAINT_CAT($$, 36); }
    ;

/* No shift decision here: after the key columns a WITH may begin WITH
   FILLFACTOR or the index options, and only the token after it tells. */
opt_with_fillfactor
    : /*#3533*/
    | /*#3534*/ with_fillfactor
    ;

with_fillfactor
    : /*#3535*/ WITH FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_Fillfactor, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    ;

opt_filestream_on
    : /*#3536*/
    | /*#3537*/ filestream_on
      { YYGUARD; SUPPORTED($$, "10.0.0", "FILESTREAM_ON { partition_scheme_name | filegroup | default }"); }
    ;

filestream_on
    : /*#3538*/ FILESTREAM_ON string_literal_or_name
      { YYGUARD; BUILD($$, RPN_FilestreamOnFilegroup, $1, $2); NOT_SQL_AZURE($$); }
    | /*#3539*/ FILESTREAM_ON simple_name '(' simple_name ')'
      { YYGUARD; WRAP($4, RPN_Column); BUILD($$, RPN_FilestreamOnPartitionScheme, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    ;

opt_on_storage
    : /*#3540*/
    | /*#3541*/ on_storage
    ;

on_storage
    : /*#3542*/ ON string_literal_or_name { YYGUARD; BUILD($$, RPN_OnFilegroup, $1, $2); NOT_SQL_AZURE($$); }
    | /*#3543*/ ON simple_name '(' simple_name ')'
      { YYGUARD; WRAP($4, RPN_Column); BUILD($$, RPN_OnPartitionScheme, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.0.0", "ON partition_scheme_name ( column )"); NOT_SQL_AZURE($$); }
    ;

opt_on_filegroup
    : /*#3544*/
    | /*#3545*/ on_filegroup
    ;

on_filegroup
    : /*#3546*/ ON string_literal_or_name { YYGUARD; BUILD($$, RPN_OnFilegroup, $1, $2); NOT_SQL_AZURE($$); }
    ;

opt_textimage_on
    : /*#3547*/
    | /*#3548*/ TEXTIMAGE_ON string_literal_or_name { YYGUARD; BUILD($$, RPN_OnFilegroup, $1, $2); NOT_SQL_AZURE($$); }
    ;

create_view
    : /*#3549*/ CREATE view_definition { YYGUARD; BUILD($1, RPN_CreateView, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

/* The view's column list and its query are compared by a deferred check. */
view_definition
    : /*#3550*/ VIEW full_object_name opt_view_column_list opt_view_attributes AS view_query opt_with_check_option
      { YYGUARD; BUILD($5, RPN_CreateAs, $5, $6); CHECK_EVENT($5, 115); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $7); }
    ;

opt_view_attributes
    : /*#3551*/
    | /*#3552*/ WITH view_attribute_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

view_attribute_list
    : /*#3553*/ view_attribute { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3554*/ view_attribute_list ',' view_attribute { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

view_attribute
    : /*#3555*/ ENCRYPTION { YYGUARD; WRAP($$, RPN_EncryptSource); NOT_SQL_AZURE($$); }
    | /*#3556*/ SCHEMABINDING { YYGUARD; SUPPORTED($1, "8.0.0", "SCHEMABINDING"); BUILD($$, RPN_Schemabinding, $1); }
    | /*#3557*/ VIEW_METADATA { YYGUARD; SUPPORTED($$, "8.0.0", "VIEW_METADATA"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_with_check_option
    : /*#3558*/ %prec LOW_PRECEDENCE
    | /*#3559*/ WITH CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3); }
    ;
