/* Rules 1503..1600: CREATE TABLE with its table options, column definitions
   (plain, computed, the lone TIMESTAMP column) and their attributes, the
   table constraints, and the options CREATE TABLE, SELECT INTO, ALTER TABLE,
   CREATE INDEX and the key constraints share. A constraint's kind is the
   ConstraintCat of its RPN_Constraint, put on the list of its body and
   taken over by the node that takes that list. */

/* Taken right after CREATE TABLE, so that readings of one table do not
   merge with readings of another. */
create_table_ticket : /*#1503*/ [ CONFLICT_TICKET(); ] ;

/* The table clauses come in this order only: lock scheme, WITH, ON segment,
   PARTITION BY, external location, FOR LOAD. */
create_table_statement
    : /*#1504*/ CREATE TABLE create_table_ticket object_name '(' table_element_list ')' opt_table_lock_scheme
      opt_table_with_clause opt_on_segment opt_table_partitioning opt_external_table_location opt_for_load
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13);
        BUILD($$, RPN_Stmt, $1); }
    ;

opt_for_load
    : /*#1505*/
    | /*#1506*/ FOR LOAD { YYGUARD; BUILD($$, RPN_ForLoad, $1, $2); }
    ;

opt_table_partitioning
    : /*#1507*/
    | /*#1508*/ table_partitioning { YYGUARD; SUPPORTED($1, "15.0.0", "PARTITION BY"); BUILD($$, RPN_Todo, $1); }
    ;

opt_table_with_clause
    : /*#1509*/
    | /*#1510*/ WITH table_option_list { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

table_option_list
    : /*#1511*/ table_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1512*/ table_option_list ',' table_option { YYGUARD; APPEND($1, $2, $3); }
    ;

table_option
    : /*#1513*/ max_rows_per_page_option
    | /*#1514*/ exp_row_size_option
    | /*#1515*/ reservepagegap_option
    | /*#1516*/ identity_gap_option
    | /*#1517*/ dml_logging_setting
    | /*#1518*/ transfer_table_option
    ;

/* The mark sits on the list and moves with its tokens into the WITH clause. */
transfer_table_option
    : /*#1519*/ TRANSFER TABLE on_or_off
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.5.0", "TRANSFER TABLE {ON|OFF}"); }
    ;

opt_external_table_location
    : /*#1520*/
    | /*#1521*/ at_location
    | /*#1522*/ EXTERNAL TABLE at_location { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

opt_table_lock_scheme
    : /*#1523*/
    | /*#1524*/ lock_scheme
    ;

lock_scheme : /*#1525*/ LOCK lock_scheme_kind { YYGUARD; BUILD($$, RPN_Todo, $1, $2); } ;

lock_scheme_kind
    : /*#1526*/ DATAROWS
    | /*#1527*/ DATAPAGES
    | /*#1528*/ ALLPAGES
    ;

/* A comma may follow the last element. */
table_element_list
    : /*#1529*/ table_elements { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#1530*/ table_elements ',' { YYGUARD; BUILD($$, RPN_RelationalProperties, $1, $2); }
    ;

table_elements
    : /*#1531*/ table_element { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1532*/ table_elements ',' table_element { YYGUARD; APPEND($1, $2, $3); }
    ;

table_element
    : /*#1533*/ column_definition
    | /*#1534*/ table_constraint
    ;

column_definition
    : /*#1535*/ simple_name data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    | /*#1536*/ simple_name data_type column_attribute_list { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | /*#1537*/ simple_name compute_keyword value_expression opt_materialized
      { YYGUARD; SYB_COMPUTE_CLAUSE($2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4);
        SUPPORTED($$, "15.0.0", "Computed column definition"); }
    | /*#1538*/ simple_name compute_keyword value_expression opt_materialized column_attribute_list
      { YYGUARD; SYB_COMPUTE_CLAUSE($2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4, $5);
        SUPPORTED($$, "15.0.0", "Computed column definition"); }
    | /*#1539*/ TIMESTAMP { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_ColumnSpec, $1); }
    ;

compute_keyword
    : /*#1540*/ COMPUTE
    | /*#1541*/ AS
    ;

opt_materialized
    : /*#1542*/
    | /*#1543*/ materialized_clause
    ;

materialized_clause
    : /*#1544*/ MATERIALIZED
    | /*#1545*/ NOT_ MATERIALIZED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

column_attribute_list
    : /*#1546*/ column_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1547*/ column_attribute_list column_attribute { YYGUARD; APPEND($1, $2); }
    ;

column_attribute
    : /*#1548*/ column_constraint
    | /*#1549*/ column_default
    | /*#1550*/ column_property
    ;

opt_constraint_name
    : /*#1551*/
    | /*#1552*/ CONSTRAINT identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    ;

default_clause : /*#1553*/ DEFAULT value_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;

check_constraint
    : /*#1554*/ CHECK '(' search_condition ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, ::ZK7NS::sybase_expr::CHECK_CONSTRAINT); }
    ;

references_clause
    : /*#1555*/ REFERENCES object_name opt_key_column_list opt_match_full
      { YYGUARD; BUILD($1, RPN_References, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4);
        CONSTRAINT_CAT($$, ::ZK7NS::sybase_expr::FOREIGN_KEY); }
    ;

foreign_key_constraint
    : /*#1556*/ FOREIGN KEY opt_key_column_list references_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_match_full
    : /*#1557*/
    | /*#1558*/ MATCH FULL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

key_constraint
    : /*#1559*/ key_constraint_kind opt_clustered opt_sort_order opt_key_column_list opt_key_constraint_with opt_on_segment
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1560*/ using_clustered_constraint
    ;

opt_key_constraint_with
    : /*#1561*/
    | /*#1562*/ WITH key_constraint_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

key_constraint_option_list
    : /*#1563*/ key_constraint_option { YYGUARD; BUILD($$, RPN_Todo, $1); }
    | /*#1564*/ key_constraint_option_list ',' key_constraint_option { YYGUARD; APPEND($1, $2, $3); }
    ;

key_constraint_option
    : /*#1565*/ max_rows_per_page_option
    | /*#1566*/ reservepagegap_option
    | /*#1567*/ fillfactor_option
    ;

identity_gap_option
    : /*#1568*/ IDENTITY_GAP Equal numeric_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

exp_row_size_option
    : /*#1569*/ EXP_ROW_SIZE Equal integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

max_rows_per_page_option
    : /*#1570*/ MAX_ROWS_PER_PAGE Equal integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

reservepagegap_option
    : /*#1571*/ RESERVEPAGEGAP Equal integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* NULL and NOT NULL are constraints of the null kind, NOT adding not_bit. */
column_property
    : /*#1572*/ identity_property
    | /*#1573*/ opt_constraint_name opt_not NULL_
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, ::ZK7NS::sybase_expr::NULL_CONSTRAINT);
        if (!IS_EMPTY($2)) CONSTRAINT_CAT($$, NOT_BIT); }
    | /*#1574*/ OFF ROW { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | /*#1575*/ IN_ ROW { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | /*#1576*/ IN_ ROW '(' integer_literal_expression ')' { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
    | /*#1577*/ column_encryption
    ;

column_encryption
    : /*#1578*/ ENCRYPT opt_with_key_name opt_decrypt_default
      { YYGUARD; BUILD($$, RPN_ColumnEncrypt, $1, $2, $3); SUPPORTED($$, "15.5.0", "ENCRYPT [WITH key]"); }
    ;

opt_decrypt_default
    : /*#1579*/
    | /*#1580*/ decrypt_default_clause
    ;

decrypt_default_clause
    : /*#1581*/ DECRYPT_DEFAULT literal
      { YYGUARD; BUILD($$, RPN_DecryptDefault, $1, $2); SUPPORTED($$, "15.5.0", "DECRYPT_DEFAULT  constant_expression"); }
    ;

identity_property : /*#1582*/ IDENTITY { YYGUARD; BUILD($$, RPN_Identity, $1); } ;

column_default : /*#1583*/ default_clause { YYGUARD; BUILD($$, RPN_Default, $1); } ;

column_constraint
    : /*#1584*/ opt_constraint_name column_constraint_body { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); }
    ;

column_constraint_body
    : /*#1585*/ references_clause
    | /*#1586*/ key_constraint
    | /*#1587*/ check_constraint
    ;

using_clustered_constraint
    : /*#1588*/ key_constraint_kind USING CLUSTERED key_column_list Equal hash_factor_list WITH MAX_
      integer_literal_expression KEY
      { YYGUARD; BUILD($2, RPN_UsingClustered, $2, $3); BUILD($5, RPN_HashFactorList, $5, $6);
        BUILD($8, RPN_MaxClasteredKey, $8, $9, $10); BUILD($$, TMP_LIST, $1, $2, $4, $5, $7, $8); }
    ;

hash_factor_list : /*#1589*/ '(' hash_factors ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;

hash_factors
    : /*#1590*/ integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1591*/ hash_factors ',' integer_literal_expression { YYGUARD; APPEND($1, $2, $3); }
    ;

table_constraint
    : /*#1592*/ opt_constraint_name table_constraint_body { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); }
    ;

table_constraint_body
    : /*#1593*/ key_constraint
    | /*#1594*/ foreign_key_constraint
    | /*#1595*/ check_constraint
    ;

opt_key_column_list
    : /*#1596*/
    | /*#1597*/ key_column_list
    ;

key_column_list : /*#1598*/ '(' key_columns ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;

key_columns
    : /*#1599*/ indexed_column { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | /*#1600*/ key_columns ',' indexed_column { YYGUARD; APPEND($1, $2, $3); }
    ;
