/* Rules 1400-1999: loader field types and conditions, logging, cache, size
   limits, file specifications; table partitioning and partition attributes,
   LOB and varray partition storage, compression, physical attributes; LOB
   parameters, the STORAGE clause, index hash partitions, row movement,
   partition bounds; CREATE TABLE, object and XMLType tables, temporary table
   properties and constraint states. */

position_end
    : /*#1400*/ '-' integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_field_datatype
    : /*#1401*/
    | /*#1402*/ field_datatype { YYGUARD; BUILD($$, RPN_Todo, $1); }
    ;

field_datatype
    : /*#1403*/ opt_unsigned INTEGER opt_external opt_field_length opt_field_delimiter
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        BUILD($$, TMP_LIST, $1, $4, $5); }
    | /*#1404*/ DECIMAL EXTERNAL opt_field_length opt_field_delimiter
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        BUILD($$, TMP_LIST, $1, $3, $4); }
    | /*#1405*/ ZONED EXTERNAL opt_field_length opt_field_delimiter
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        BUILD($$, TMP_LIST, $1, $3, $4); }
    | /*#1406*/ FLOAT opt_external opt_field_length opt_field_delimiter
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        BUILD($$, TMP_LIST, $1, $3, $4); }
    | /*#1407*/ BINARY_DOUBLE opt_external opt_field_length opt_field_delimiter
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        BUILD($$, TMP_LIST, $1, $3, $4); }
    | /*#1408*/ BINARY_FLOAT opt_external opt_field_length opt_field_delimiter
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        BUILD($$, TMP_LIST, $1, $3, $4); }
    | /*#1409*/ ORACLE_NUMBER COUNTED
      { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    | /*#1410*/ DOUBLE opt_external
      { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    | /*#1411*/ DECIMAL opt_size
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1412*/ ZONED opt_size
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1413*/ RAW opt_field_length
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1414*/ varchar_field_type size
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1415*/ CHAR opt_field_length opt_field_delimiter opt_trim_spec date_format
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1416*/ ORACLE_DATE { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($$, RPN_QName); }
    | /*#1417*/ RECNUM { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($$, RPN_QName); }
    | /*#1418*/ ORACLE_NUMBER { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($$, RPN_QName); }
    ;

opt_unsigned
    : /*#1419*/
    | /*#1420*/ UNSIGNED
    ;

opt_external
    : /*#1421*/
    | /*#1422*/ EXTERNAL
    ;

opt_field_length
    : /*#1423*/
    | /*#1424*/ '(' integer_value ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_size
    : /*#1425*/
    | /*#1426*/ size
    ;

size
    : /*#1427*/ '(' integer_value ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1428*/ '(' integer_value ',' integer_value ')'
      { YYGUARD; WRAP($2, RPN_Size); WRAP($4, RPN_Scale); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

varchar_field_type
    : /*#1429*/ VARCHAR
    | /*#1430*/ VARRAW
    | /*#1431*/ VARCHARC
    | /*#1432*/ VARRAWC
    ;

date_format
    : /*#1433*/
    | /*#1434*/ datetime_field_format { YYGUARD; BUILD($$, RPN_DateFormat, $1); }
    ;

datetime_field_format
    : /*#1435*/ opt_dateformat_keyword DATE MASK string_or_identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1436*/ opt_dateformat_keyword TIME MASK string_or_identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1437*/ opt_dateformat_keyword TIME WITH local_time_zone MASK string_or_identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1438*/ opt_dateformat_keyword TIMESTAMP MASK string_or_identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1439*/ opt_dateformat_keyword TIMESTAMP WITH local_time_zone MASK string_or_identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1440*/ opt_dateformat_keyword INTERVAL YEAR_TO_MONTH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1441*/ opt_dateformat_keyword INTERVAL DAY_TO_SECOND { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_dateformat_keyword
    : /*#1442*/
    | /*#1443*/ DATEFORMAT
    | /*#1444*/ DATE_FORMAT
    ;

local_time_zone
    : /*#1445*/ LOCAL time_zone_keyword { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1446*/ time_zone_keyword
    ;

time_zone_keyword
    : /*#1447*/ TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1448*/ TIMEZONE
    ;

opt_defaultif_clause
    : /*#1449*/
    | /*#1450*/ DEFAULTIF field_condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1451*/ NULLIF field_condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

field_condition
    : /*#1452*/ field_condition_or
    ;

field_condition_or
    : /*#1453*/ field_condition_and
    | /*#1454*/ field_condition_or OR field_condition_and { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

field_condition_and
    : /*#1455*/ field_comparison { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1456*/ field_condition_and AND field_comparison { YYGUARD; APPEND($1, $2, $3); }
    ;

field_comparison
    : /*#1457*/ field_condition_operand Equal field_condition_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1458*/ field_condition_operand NotEqual field_condition_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1459*/ '(' field_condition ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1460*/ field_condition_operand '!' Equal field_condition_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

field_condition_operand
    : /*#1461*/ field_reference
    | /*#1462*/ '(' field_condition_operand ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

field_reference
    : /*#1463*/ ident
    | /*#1464*/ integer_value ':' integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

field_condition_value
    : /*#1465*/ field_condition_literal
    | /*#1466*/ '(' field_condition_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

field_condition_literal
    : /*#1467*/ string_or_identifier
    | /*#1468*/ IntegerLiteral { YYGUARD; UNDOCUMENTED($1, "0", "Integer in WHEN condition"); }
    | /*#1469*/ SubstitutionVariable
    | /*#1470*/ BLANKS
    | /*#1471*/ NULL_
    | /*#1472*/ HexLiteral
    ;

directory_file_name
    : /*#1473*/ string_or_identifier
    | /*#1474*/ string_or_identifier ':' string_or_identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

string_or_identifier
    : /*#1475*/ StringLiteral
    | /*#1476*/ Identifier
    | /*#1477*/ error
      { { ::ZK7NS::GLRString t_ = TEXT($1);
          const char* s_ = t_.data();
          unsigned long n_ = t_.length();
          char c_ = n_ > 0 ? s_[0] : '\0';
          bool alnum_ = (c_ >= 'a' && c_ <= 'z') || (c_ >= 'A' && c_ <= 'Z') || (c_ >= '0' && c_ <= '9');
          bool select_ = n_ == 6;
          for (unsigned long i_ = 0; select_ && i_ < 6; ++i_) {
            char l_ = s_[i_];
            if (l_ >= 'A' && l_ <= 'Z') l_ = static_cast<char>(l_ - 'A' + 'a');
            if (l_ != "select"[i_]) select_ = false;
          }
          if (!alnum_ || select_) {
            ::ZK7NS::GLRString m_("Invalid identifier: ");
            m_ += t_.data();
            MESSAGE($1, SEV_ERROR, m_);
          } }
        this->YYClearIn();
        YYGUARD; RENAME($$, RPT_Identifier_); }
    ;

opt_logging_clause
    : /*#1478*/
    | /*#1479*/ logging_clause
    ;

logging_clause
    : /*#1480*/ LOGGING { YYGUARD; BUILD($$, RPN_LoggingClause, $1); CHECK_EVENT($$, 12); }
    | /*#1481*/ NOLOGGING { YYGUARD; BUILD($$, RPN_LoggingClause, $1); CHECK_EVENT($$, 12); }
    | /*#1482*/ FILESYSTEM_LIKE_LOGGING
      { YYGUARD; BUILD($$, RPN_LoggingClause, $1); CHECK_EVENT($$, 12);
        SUPPORTED($$, "11.1.0", "FILESYSTEM_LIKE_LOGGING"); }
    ;

opt_object_column_datatype
    : /*#1483*/
    | /*#1484*/ type_spec
    ;

cache
    : /*#1485*/ cache_or_nocache { YYGUARD; BUILD($$, RPN_Cache, $1); }
    ;

cache_or_nocache
    : /*#1486*/ CACHE
    | /*#1487*/ NOCACHE
    ;

opt_paren_column_list
    : /*#1488*/
    | /*#1489*/ paren_column_list
    ;

paren_column_list
    : /*#1490*/ '(' column_name_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

column_name_list
    : /*#1491*/ column_name { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | /*#1492*/ column_name_list ',' column_name { YYGUARD; APPEND($1, $2, $3); }
    ;

column_name
    : /*#1493*/ object_name { YYGUARD; BUILD($$, RPN_Column, $1); }
    ;

paren_qualified_name_list
    : /*#1494*/ '(' qualified_name_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

object_names_at_link
    : /*#1495*/ qualified_name opt_db_link { YYGUARD; APPEND($1, $2); }
    | /*#1496*/ qualified_name_list ',' qualified_name opt_db_link
      { YYGUARD; APPEND($3, $4); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

cascade_constraints
    : /*#1497*/
    | /*#1498*/ CASCADE constraint_keyword { YYGUARD; BUILD($$, RPN_CascadeConstraints, $1, $2); }
    ;

cascade_constraints_2
    : /*#1499*/
    | /*#1500*/ CASCADE constraint_keyword
      { YYGUARD; BUILD($$, RPN_CascadeConstraints, $1, $2); SUPPORTED($$, "9.0.1", "CASCADE CONSTRAINTS"); }
    ;

name_list
    : /*#1501*/ ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1502*/ name_list ',' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

name_list_2
    : /*#1503*/ ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1504*/ name_list_2 ',' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

opt_simple_name
    : /*#1505*/
    | /*#1506*/ ident
    ;

opt_autoextend_clause
    : /*#1507*/
    | /*#1508*/ autoextend_clause
    ;

autoextend_clause
    : /*#1509*/ AUTOEXTEND OFF { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1510*/ AUTOEXTEND ON opt_next_clause opt_maxsize_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_next_clause
    : /*#1511*/
    | /*#1512*/ NEXT size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_maxsize_clause
    : /*#1513*/
    | /*#1514*/ MAXSIZE UNLIMITED { YYGUARD; WRAP($2, RPN_Size); BUILD($$, RPN_MaxSize, $1, $2); }
    | /*#1515*/ MAXSIZE size_clause { YYGUARD; BUILD($$, RPN_MaxSize, $1, $2); }
    ;

maxsize_clause
    : /*#1516*/ MAXSIZE UNLIMITED
      { YYGUARD; WRAP($2, RPN_Size); BUILD($$, RPN_MaxSize, $1, $2); SUPPORTED($$, "11.1.0", "MAXSIZE clause"); }
    | /*#1517*/ MAXSIZE size_clause
      { YYGUARD; BUILD($$, RPN_MaxSize, $1, $2); SUPPORTED($$, "11.1.0", "MAXSIZE clause"); }
    ;

opt_file_specification
    : /*#1518*/
    | /*#1519*/ file_specification
    ;

file_specification
    : /*#1520*/ '(' file_name_list ')' log_file_size_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1521*/ datafile_specification
    ;

datafile_specification
    : /*#1522*/ string_value
    | /*#1523*/ opt_file_name size_keyword_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1524*/ opt_file_name opt_size_keyword_clause REUSE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_file_name
    : /*#1525*/
    | /*#1526*/ string_value
    ;

redo_log_file_specification
    : /*#1527*/ string_value log_file_size_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1528*/ '(' file_name_list ')' log_file_size_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

file_name_list
    : /*#1529*/ string_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1530*/ file_name_list ',' string_value { YYGUARD; APPEND($1, $2, $3); }
    ;

log_file_size_options
    : /*#1531*/ opt_size_keyword_clause opt_blocksize_clause opt_reuse
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2) || !IS_EMPTY($3)) BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_blocksize_clause
    : /*#1532*/
    | /*#1533*/ BLOCKSIZE_ semantic_integer opt_k
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "BLOCKSIZE in logfile clause"); }
    ;

opt_table_partitioning
    : /*#1534*/
    | /*#1535*/ table_partitioning_clause
    ;

table_partitioning_clause
    : /*#1536*/ table_partitioning_clauses
    ;

table_partitioning_clauses
    : /*#1537*/ range_partitioning
    | /*#1538*/ hash_partitioning
    | /*#1539*/ list_partitioning
    | /*#1540*/ reference_partitioning
    | /*#1541*/ composite_range_partitioning
    | /*#1542*/ composite_list_partitioning
    | /*#1543*/ system_partitioning
    ;

range_partitioning
    : /*#1544*/ PARTITION BY RANGE '(' column_name_list ')' opt_partition_interval '(' range_partition_list ')'
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;

opt_partition_interval
    : /*#1545*/
    | /*#1546*/ partition_interval
    ;

partition_interval
    : /*#1547*/ INTERVAL '(' expr ')' opt_interval_tablespaces
      { YYGUARD; BUILD($$, RPN_PartitionInterval, $1, $2, $3, $4, $5); }
    ;

opt_interval_tablespaces
    : /*#1548*/
    | /*#1549*/ STORE IN_ '(' tablespace_attribute_2_list ')'
      { YYGUARD; BUILD($$, RPN_StoreInTablespaces, $1, $2, $3, $4, $5); }
    ;

range_partition_list
    : /*#1550*/ range_partition { YYGUARD; BUILD($$, RPN_PartitionDefinitionList, $1); }
    | /*#1551*/ range_partition_list ',' range_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

range_partition
    : /*#1552*/ PARTITION opt_name range_values_clause opt_partition_attribute_list
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4); }
    ;

range_values_clause
    : /*#1553*/ VALUES LESS THAN '(' expr_or_expr_list ')'
      { YYGUARD; BUILD($$, RPN_PartitionValues, $1, $2, $3, $4, $5, $6); }
    ;

opt_partition_attribute_list
    : /*#1554*/
    | /*#1555*/ partition_attribute_list
    ;

partition_attribute_list
    : /*#1556*/ partition_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1557*/ partition_attribute_list partition_attribute { YYGUARD; APPEND($1, $2); }
    | /*#1558*/ partition_attribute_list ',' partition_attribute { YYGUARD; APPEND($1, $2, $3); }
    ;

partition_attribute
    : /*#1559*/ partition_physical_attribute
    | /*#1560*/ compression_clause
    | /*#1561*/ OVERFLOW_ physical_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    | /*#1562*/ OVERFLOW_ [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1); CHECK_EVENT($$, 12); ]
    | /*#1563*/ partition_varray_properties
    | /*#1564*/ partition_lob_storage
    | /*#1565*/ nested_table_storage
    ;

partition_varray_properties
    : /*#1566*/ VARRAY name opt_substitution_clause opt_varray_store_as_lob
      { YYGUARD; BUILD($$, RPN_VarrayColumnProperties, $1, $2, $3, $4); }
    ;

opt_varray_store_as_lob
    : /*#1567*/
    | /*#1568*/ varray_store_as_lob
    ;

varray_store_as_lob
    : /*#1569*/ STORE AS opt_lob_storage_type LOB opt_lob_segname
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.2.0", "LOB_segname in VARRAY ... STORE AS LOB LOB_segname"); }
    | /*#1570*/ STORE AS opt_lob_storage_type LOB opt_lob_segname '(' lob_storage_parameters ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "9.2.0", "LOB_segname in VARRAY ... STORE AS LOB LOB_segname"); }
    ;

opt_lob_segname
    : /*#1571*/
    | /*#1572*/ name { YYGUARD; BUILD($$, RPN_LobSegmentName, $1); }
    ;

partition_lob_storage
    : /*#1573*/ LOB '(' lob_item_list ')' STORE AS partition_lob_storage_options
      { YYGUARD; BUILD($$, RPN_LobColumnsStorage, $1, $2, $3, $4, $5, $6, $7); }
    ;

partition_lob_storage_options
    : /*#1574*/ '(' lob_storage_parameters ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1575*/ lob_storage_type opt_lob_segment_name '(' lob_storage_parameters ')'
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "9.2.0", "LOB_segname in LOB ... STORE AS LOB_segname");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1576*/ lob_segment_name '(' lob_storage_parameters ')'
      { YYGUARD; SUPPORTED($1, "9.2.0", "LOB_segname in LOB ... STORE AS LOB_segname");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1577*/ lob_segment_name { YYGUARD; SUPPORTED($$, "9.2.0", "LOB_segname in LOB ... STORE AS LOB_segname"); }
    ;

opt_lob_storage_type
    : /*#1578*/
    | /*#1579*/ lob_storage_type
    ;

lob_storage_type
    : /*#1580*/ SECUREFILE { YYGUARD; SUPPORTED($1, "11.1.0", "SECUREFILE"); BUILD($$, RPN_LobStorageType, $1); }
    | /*#1581*/ BASICFILE { YYGUARD; SUPPORTED($1, "11.1.0", "BASICFILE"); BUILD($$, RPN_LobStorageType, $1); }
    ;

lob_storage_parameters
    : /*#1582*/ lob_storage_parameter { YYGUARD; BUILD($$, RPN_LobStorageParameters, $1); }
    | /*#1583*/ lob_storage_parameters lob_storage_parameter { YYGUARD; APPEND($1, $2); }
    ;

lob_storage_parameter
    : /*#1584*/ TABLESPACE name { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1, $2); }
    | /*#1585*/ lob_parameter { YYGUARD; BUILD($$, RPN_LobParameter, $1); }
    | /*#1586*/ storage_clause
    ;

partition_physical_attribute
    : /*#1587*/ physical_attribute_item
    | /*#1588*/ TABLESPACE name { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1, $2); CHECK_EVENT($$, 12); }
    | /*#1589*/ logging_clause
    ;

compression_clause
    : /*#1590*/ COMPRESS opt_compression_type { YYGUARD; BUILD($$, RPN_CompressionClause, $1, $2); CHECK_EVENT($$, 12); }
    | /*#1591*/ NOCOMPRESS { YYGUARD; BUILD($$, RPN_CompressionClause, $1); CHECK_EVENT($$, 12); }
    ;

opt_compression_type
    : /*#1592*/
    | /*#1593*/ FOR all_or_direct_load OPERATIONS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "11.1.0", "FOR ALL | DIRECT_LOAD OPERATIONS");
        DEPRECATED($$, "11.2.0", "A new set of options is used", "FOR ALL | DIRECT_LOAD OPERATIONS"); }
    | /*#1594*/ integer_value { YYGUARD; SUPPORTED($1, "11.1.0", "COMPRESS value"); }
    | /*#1595*/ BASIC { YYGUARD; SUPPORTED($1, "11.2.0", "COMPRESS BASIC"); }
    | /*#1596*/ FOR OLTP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.2.0", "COMPRESS FOR OLTP"); }
    | /*#1597*/ FOR query_or_archive opt_low_or_high
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "11.2.0", "COMPRESS FOR QUERY | ARCHIVE [ LOW | HIGH ]"); }
    ;

opt_low_or_high
    : /*#1598*/
    | /*#1599*/ LOW
    | /*#1600*/ HIGH
    ;

query_or_archive
    : /*#1601*/ QUERY
    | /*#1602*/ ARCHIVE
    ;

all_or_direct_load
    : /*#1603*/ ALL
    | /*#1604*/ DIRECT_LOAD
    ;

physical_attribute_item
    : /*#1605*/ PCTUSED integer_value { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); }
    | /*#1606*/ PCTFREE integer_value { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); }
    | /*#1607*/ INITRANS integer_value { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); }
    | /*#1608*/ MAXTRANS integer_value
      { YYGUARD; DEPRECATED($1, "10.1.0", "Unused, the value is always 255", "MAXTRANS");
        BUILD($$, RPN_PhysicalAttribute, $1, $2); }
    | /*#1609*/ storage_clause { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1); }
    ;

hash_partitioning
    : /*#1610*/ PARTITION BY HASH '(' column_name_list ')' opt_hash_partitions
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_hash_partitions
    : /*#1611*/
    | /*#1612*/ hash_partition_descriptions
    | /*#1613*/ partitions_by_quantity
    ;

hash_partition_descriptions
    : /*#1614*/ '(' hash_partition_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

hash_partition_list
    : /*#1615*/ hash_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1616*/ hash_partition_list ',' hash_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

hash_partition
    : /*#1617*/ PARTITION opt_hash_partition_name { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2); }
    | /*#1618*/ PARTITION partition_storage_options { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2); }
    | /*#1619*/ PARTITION opt_hash_partition_name partition_storage_options
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3); }
    ;

opt_hash_partition_name
    : /*#1620*/
    | /*#1621*/ name
    | /*#1622*/ hash_partition_keyword_name { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

hash_partition_keyword_name
    : /*#1623*/ INITRANS
    | /*#1624*/ LOB
    | /*#1625*/ MAXTRANS
    | /*#1626*/ PCTUSED
    | /*#1627*/ STORAGE
    | /*#1628*/ TABLESPACE
    | /*#1629*/ VARRAY
    ;

partition_storage_option
    : /*#1630*/ TABLESPACE name { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1, $2); }
    | /*#1631*/ OVERFLOW_ [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1); CHECK_EVENT($$, 12); ]
    | /*#1632*/ OVERFLOW_ physical_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    | /*#1633*/ compression_clause
    | /*#1634*/ physical_attribute
    | /*#1635*/ lob_partitioning_storage
    | /*#1636*/ VARRAY q_name STORE AS opt_lob_storage_type LOB varray_lob_segment_name
      { YYGUARD; BUILD($2, RPN_ColumnList, $2); BUILD($$, RPN_VarrayPartitioningStorage, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "9.2.0", "LOB_segname in VARRAY ... STORE AS LOB LOB_segname"); }
    ;

opt_lob_segment_name
    : /*#1637*/
    | /*#1638*/ lob_segment_name
    ;

lob_segment_name
    : /*#1639*/ name { YYGUARD; BUILD($$, RPN_LobSegmentName, $1); }
    ;

varray_lob_segment_name
    : /*#1640*/ opt_lob_segment_name
    | /*#1641*/ keyword_lob_segment_name
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_LobSegmentName, $1); }
    ;

keyword_lob_segment_name
    : /*#1642*/ INVALIDATE
    | /*#1643*/ DEPENDENT
    | /*#1644*/ DISABLE
    | /*#1645*/ ENABLE
    | /*#1646*/ MAXTRANS
    | /*#1647*/ INITRANS
    | /*#1648*/ PCTUSED
    | /*#1649*/ STORAGE
    | /*#1650*/ TABLESPACE
    | /*#1651*/ VARRAY
    | /*#1652*/ LOB
    ;

opt_partition_lob_segment
    : /*#1653*/
    | /*#1654*/ partition_lob_segment
    ;

partition_lob_segment
    : /*#1655*/ lob_segment_name
    | /*#1656*/ keyword_segment_name
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_LobSegmentName, $1); }
    ;

keyword_segment_name
    : /*#1657*/ DISABLE
    | /*#1658*/ ENABLE
    | /*#1659*/ NOPARALLEL
    | /*#1660*/ PARALLEL
    | /*#1661*/ INVALIDATE
    | /*#1662*/ LOB
    | /*#1663*/ MAXTRANS
    | /*#1664*/ PCTUSED
    | /*#1665*/ STORAGE
    | /*#1666*/ TABLESPACE
    | /*#1667*/ VARRAY
    | /*#1668*/ INITRANS
    | /*#1669*/ DEPENDENT
    ;

lob_partitioning_storage
    : /*#1670*/ LOB '(' lob_item ')' STORE AS opt_lob_storage_type
      { YYGUARD; WRAP($3, RPN_Column); WRAP($3, RPN_ColumnList);
        BUILD($$, RPN_LobPartitioningStorage, $1, $2, $3, $4, $5, $6, $7); }
    | /*#1671*/ LOB '(' lob_item ')' STORE AS opt_lob_storage_type partition_lob_segment
      { YYGUARD; WRAP($3, RPN_Column); WRAP($3, RPN_ColumnList);
        BUILD($$, RPN_LobPartitioningStorage, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#1672*/ LOB '(' lob_item ')' STORE AS opt_lob_storage_type opt_partition_lob_segment lob_partition_storage_parameters
      { YYGUARD; WRAP($3, RPN_Column); WRAP($3, RPN_ColumnList);
        BUILD($$, RPN_LobPartitioningStorage, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

lob_partition_storage_parameters
    : /*#1673*/ '(' lob_storage_parameters ')'
      { YYGUARD; if (!HAS_CHILD_AT($2, 1, RPN_TablespaceAttribute)) UNDOCUMENTED($2, "", "Only TABLESPACE is documented");
        BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

partitions_by_quantity
    : /*#1674*/ PARTITIONS integer_value opt_partitions_store_in
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_PartitionQuantity);
        BUILD($$, RPN_PartitionsByQuantity, $1, $2, $3); }
    ;

opt_partitions_store_in
    : /*#1675*/
    | /*#1676*/ store_in_clause
    | /*#1677*/ store_in_clause overflow_store_in { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1678*/ overflow_store_in
    ;

opt_store_in_clause
    : /*#1679*/
    | /*#1680*/ store_in_clause
    ;

store_in_clause
    : /*#1681*/ STORE IN_ '(' tablespace_attribute_2_list ')'
      { YYGUARD; BUILD($$, RPN_StoreInTablespaces, $1, $2, $3, $4, $5); }
    ;

opt_overflow_store_in
    : /*#1682*/
    | /*#1683*/ overflow_store_in
    ;

overflow_store_in
    : /*#1684*/ OVERFLOW_ STORE IN_ '(' tablespace_attribute_2_list ')'
      { YYGUARD; BUILD($$, RPN_OverflowStoreIn, $1, $2, $3, $4, $5, $6); CHECK_EVENT($$, 12); }
    ;

list_partitioning
    : /*#1685*/ PARTITION BY LIST '(' column_name ')' '(' list_partition_list ')'
      { YYGUARD; WRAP($5, RPN_ColumnList); BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7, $8, $9);
        SUPPORTED($$, "9.0.1", "List Partitioning Clause"); }
    ;

list_partition_list
    : /*#1686*/ list_partition { YYGUARD; BUILD($$, RPN_PartitionDefinitionList, $1); }
    | /*#1687*/ list_partition_list ',' list_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

list_partition
    : /*#1688*/ PARTITION name partition_values { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3); }
    | /*#1689*/ PARTITION partition_values opt_partition_attribute_list
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3); }
    | /*#1690*/ PARTITION name partition_values partition_attribute_list
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4); }
    ;

reference_partitioning
    : /*#1691*/ PARTITION BY REFERENCE '(' name ')' opt_reference_partition_list
      { YYGUARD; WRAP($5, RPN_Constraint); CONSTRAINT_CAT($5, 39);
        BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "11.1.0", "Reference Partitioning Clause"); }
    ;

opt_reference_partition_list
    : /*#1692*/
    | /*#1693*/ '(' simple_partition_list ')'
      { YYGUARD; WRAP($2, RPN_PartitionDefinitionList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

simple_partition_list
    : /*#1694*/ simple_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1695*/ simple_partition_list ',' simple_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

simple_partition
    : /*#1696*/ PARTITION partition_attribute_list { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2); }
    | /*#1697*/ PARTITION name { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2); }
    | /*#1698*/ PARTITION { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1); }
    | /*#1699*/ PARTITION name partition_attribute_list { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3); }
    ;

system_partitioning
    : /*#1700*/ PARTITION BY SYSTEM opt_system_partitions
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4); SUPPORTED($$, "11.1.0", "System Partitioning Clause"); }
    ;

opt_system_partitions
    : /*#1701*/
    | /*#1702*/ PARTITIONS integer_value
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_PartitionQuantity);
        BUILD($$, RPN_PartitionsByQuantity, $1, $2); }
    | /*#1703*/ '(' simple_partition_list ')'
      { YYGUARD; WRAP($2, RPN_PartitionDefinitionList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

composite_range_partitioning
    : /*#1704*/ PARTITION BY RANGE '(' column_name_list ')' opt_partition_interval subpartition_by_clause '(' composite_range_partition_list ')'
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); }
    ;

composite_list_partitioning
    : /*#1705*/ PARTITION BY LIST '(' column_name_list ')' subpartition_by_clause '(' composite_list_partition_list ')'
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;

composite_range_partition_list
    : /*#1706*/ composite_range_partition { YYGUARD; BUILD($$, RPN_PartitionDefinitionList, $1); }
    | /*#1707*/ composite_range_partition_list ',' composite_range_partition { YYGUARD; APPEND($1, $2, $3); }
    | /*#1708*/ composite_range_partition_list composite_range_partition { YYGUARD; APPEND($1, $2); }
    ;

composite_range_partition
    : /*#1709*/ PARTITION opt_name range_values_clause opt_partition_attribute_list opt_subpartition_descriptions
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4, $5); }
    ;

subpartition_by_clause
    : /*#1710*/ range_subpartitioning { YYGUARD; SUPPORTED($$, "11.1.0", "SUBPARTITION BY RANGE"); }
    | /*#1711*/ list_subpartitioning { YYGUARD; SUPPORTED($$, "10.1.0", "SUBPARTITION BY LIST"); }
    | /*#1712*/ hash_subpartitioning
    ;

range_subpartitioning
    : /*#1713*/ SUBPARTITION BY RANGE '(' column_name_list ')' opt_subpartition_template
      { YYGUARD; BUILD($$, RPN_TableSubPartitioning, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_subpartition_template
    : /*#1714*/
    | /*#1715*/ subpartition_template
    ;

subpartition_template
    : /*#1716*/ SUBPARTITION TEMPLATE subpartition_descriptions
      { YYGUARD; BUILD($$, RPN_SubpartitionTemplate, $1, $2, $3); }
    ;

opt_subpartition_descriptions
    : /*#1717*/
    | /*#1718*/ subpartition_descriptions
    ;

subpartition_descriptions
    : /*#1719*/ '(' range_subpartition_list ')'
      { YYGUARD; WRAP($2, RPN_SubPartitionDescriptionList); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1720*/ '(' list_subpartition_list ')'
      { YYGUARD; WRAP($2, RPN_SubPartitionDescriptionList); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1721*/ '(' hash_subpartition_list ')'
      { YYGUARD; WRAP($2, RPN_SubPartitionDescriptionList); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1722*/ subpartitions_by_quantity
    | /*#1723*/ integer_value { YYGUARD; BUILD($$, RPN_HashSubPartitionDescription, $1); }
    ;

range_subpartition_list
    : /*#1724*/ range_sub_partition_description { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1725*/ range_subpartition_list ',' range_sub_partition_description { YYGUARD; APPEND($1, $2, $3); }
    ;

range_sub_partition_description
    : /*#1726*/ SUBPARTITION opt_name range_values_clause opt_partition_storage_options
      { YYGUARD; BUILD($$, RPN_RangeSubPartitionDescription, $1, $2, $3, $4); }
    ;

list_subpartition_list
    : /*#1727*/ list_sub_partition_description { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1728*/ list_subpartition_list ',' list_sub_partition_description { YYGUARD; APPEND($1, $2, $3); }
    ;

list_sub_partition_description
    : /*#1729*/ SUBPARTITION opt_name partition_values opt_partition_storage_options
      { YYGUARD; BUILD($$, RPN_ListSubPartitionDescription, $1, $2, $3, $4); }
    ;

hash_subpartition_list
    : /*#1730*/ hash_subpartition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1731*/ hash_subpartition_list ',' hash_subpartition { YYGUARD; APPEND($1, $2, $3); }
    ;

hash_subpartition
    : /*#1732*/ SUBPARTITION opt_hash_subpartition_name opt_partition_storage_options
      { YYGUARD; BUILD($$, RPN_HashSubPartitionDescription, $1, $2, $3); }
    ;

opt_hash_subpartition_name
    : /*#1733*/ opt_name
    | /*#1734*/ keyword_subpartition_name { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

keyword_subpartition_name
    : /*#1735*/ DISABLE
    | /*#1736*/ ENABLE
    | /*#1737*/ INVALIDATE
    | /*#1738*/ INITRANS
    | /*#1739*/ LOB
    | /*#1740*/ MAXTRANS
    | /*#1741*/ PCTUSED
    | /*#1742*/ STORAGE
    | /*#1743*/ TABLESPACE
    | /*#1744*/ VARRAY
    ;

subpartitions_by_quantity
    : /*#1745*/ SUBPARTITIONS integer_value opt_store_in_clause
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_SubpartitionQuantity);
        BUILD($$, RPN_SubPartitionsByQuantity, $1, $2, $3); }
    ;

list_subpartitioning
    : /*#1746*/ SUBPARTITION BY LIST '(' column_name ')' opt_subpartition_template
      { YYGUARD; WRAP($5, RPN_ColumnList); BUILD($$, RPN_TableSubPartitioning, $1, $2, $3, $4, $5, $6, $7); }
    ;

hash_subpartitioning
    : /*#1747*/ SUBPARTITION BY HASH '(' column_name_list ')' opt_hash_subpartitions
      { YYGUARD; BUILD($$, RPN_TableSubPartitioning, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_hash_subpartitions
    : /*#1748*/
    | /*#1749*/ SUBPARTITIONS integer_value opt_store_in_clause
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_SubpartitionQuantity);
        BUILD($$, RPN_SubPartitionsByQuantity, $1, $2, $3); }
    | /*#1750*/ subpartition_template
    ;

composite_list_partition_list
    : /*#1751*/ composite_list_partition { YYGUARD; BUILD($$, RPN_PartitionDefinitionList, $1); }
    | /*#1752*/ composite_list_partition_list ',' composite_list_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

composite_list_partition
    : /*#1753*/ PARTITION opt_name partition_values { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3); }
    | /*#1754*/ PARTITION opt_name partition_values partition_attribute_list
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4); }
    | /*#1755*/ PARTITION opt_name partition_values opt_partition_attribute_list subpartition_descriptions
      { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2, $3, $4, $5); }
    ;

lob_parameter
    : /*#1756*/ ENABLE STORAGE IN_ ROW
      { YYGUARD; BUILD($$, RPN_StorageInRow, $1, $2, $3, $4); USEQ($$, 1001, RPN_LobStorageParameters); }
    | /*#1757*/ DISABLE STORAGE IN_ ROW
      { YYGUARD; BUILD($$, RPN_StorageInRow, $1, $2, $3, $4); USEQ($$, 1001, RPN_LobStorageParameters); }
    | /*#1758*/ CHUNK integer_value opt_k
      { YYGUARD; if (!IS_EMPTY($3)) UNDOCUMENTED($3, "", "Chunk size in \"K\" units");
        BUILD($$, RPN_ChunkSize, $1, $2, $3); USEQ($$, 1002, RPN_LobStorageParameters); }
    | /*#1759*/ PCTVERSION integer_value
      { YYGUARD; BUILD($$, RPN_Pctversion, $1, $2); USEQ($$, 1003, RPN_LobStorageParameters); }
    | /*#1760*/ retention { YYGUARD; USEQ($$, 1004, RPN_LobStorageParameters); }
    | /*#1761*/ freepools_clause { YYGUARD; USEQ($$, 1005, RPN_LobStorageParameters); }
    | /*#1762*/ CACHE opt_logging_clause
      { YYGUARD; UNDOCUMENTED($1, "", "Omitted READS keyword"); WRAP($1, RPN_Cache);
        BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_LobStorageParameters); }
    | /*#1763*/ CACHE READS opt_logging_clause
      { YYGUARD; BUILD($1, RPN_Cache, $1, $2); BUILD($$, TMP_LIST, $1, $3); USEQ($$, 1006, RPN_LobStorageParameters); }
    | /*#1764*/ NOCACHE opt_logging_clause
      { YYGUARD; WRAP($1, RPN_Cache); BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_LobStorageParameters); }
    | /*#1765*/ deduplicate { YYGUARD; USEQ($$, 1007, RPN_LobStorageParameters); }
    | /*#1766*/ lob_compression_clause { YYGUARD; USEQ($$, 1008, RPN_LobStorageParameters); }
    | /*#1767*/ DECRYPT
      { YYGUARD; BUILD($$, RPN_ColumnEncrypt, $1); SUPPORTED($$, "11.1.0", "LOB DECRYPT");
        USEQ($$, 1009, RPN_LobStorageParameters); }
    | /*#1768*/ ENCRYPT opt_encryption_algorithm_list
      { YYGUARD; BUILD($$, RPN_ColumnEncrypt, $1, $2); SUPPORTED($$, "11.1.0", "LOB ENCRYPT");
        USEQ($$, 1009, RPN_LobStorageParameters); }
    | /*#1769*/ lob_index_clause
      { YYGUARD; BUILD($$, RPN_LobIndexClause, $1);
        VERSION($$, "", "8.0.5", "8.1.5", "Oracle generates indexes for LOB columns", "Lob Index Clause");
        USEQ($$, 1010, RPN_LobStorageParameters); }
    ;

retention
    : /*#1770*/ RETENTION opt_retention_option
      { YYGUARD; BUILD($$, RPN_Retention, $1, $2); SUPPORTED($$, "9.2.0", "RETENTION"); }
    ;

lob_index_clause
    : /*#1771*/ INDEX lob_index_name '(' lob_index_attribute_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1772*/ INDEX lob_index_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1773*/ INDEX '(' lob_index_attribute_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

lob_index_name
    : /*#1774*/ name
    ;

lob_index_attribute_list
    : /*#1775*/ lob_index_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1776*/ lob_index_attribute_list lob_index_attribute { YYGUARD; APPEND($1, $2); }
    ;

lob_index_attribute
    : /*#1777*/ tablespace_attribute
    | /*#1778*/ storage_clause
    | /*#1779*/ INITRANS integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1780*/ MAXTRANS integer_value
      { YYGUARD; DEPRECATED($1, "10.1.0", "Unused, the value is always 255", "MAXTRANS"); BUILD($$, TMP_LIST, $1, $2); }
    ;

deduplicate
    : /*#1781*/ DEDUPLICATE opt_lob opt_validate
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3); BUILD($$, RPN_Deduplicate, $1); SUPPORTED($$, "11.1.0", "LOB DEDUPLICATE"); }
    | /*#1782*/ KEEP_DUPLICATES
      { YYGUARD; BUILD($$, RPN_Deduplicate, $1); SUPPORTED($$, "11.1.0", "LOB DEDUPLICATE"); }
    ;

opt_lob
    : /*#1783*/
    | /*#1784*/ LOB { YYGUARD; UNDOCUMENTED($1, "11.1.0", "LOB keyword in DEDUPLICATE clause"); }
    ;

opt_validate
    : /*#1785*/
    | /*#1786*/ VALIDATE { YYGUARD; UNDOCUMENTED($1, "11.1.0", "VALIDATE keyword in DEDUPLICATE clause"); }
    ;

opt_retention_option
    : /*#1787*/
    | /*#1788*/ retention_option
    ;

retention_option
    : /*#1789*/ MAX_
    | /*#1790*/ MIN_ integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1791*/ AUTO
    | /*#1792*/ NONE
    ;

lob_compression_clause
    : /*#1793*/ NOCOMPRESS
      { YYGUARD; BUILD($$, RPN_CompressionClause, $1); SUPPORTED($$, "11.1.0", "LOB Compression clause"); CHECK_EVENT($$, 12); }
    | /*#1794*/ COMPRESS opt_lob_compression_level
      { YYGUARD; BUILD($$, RPN_CompressionClause, $1, $2); SUPPORTED($$, "11.1.0", "LOB Compression clause");
        CHECK_EVENT($$, 12); }
    ;

opt_lob_compression_level
    : /*#1795*/
    | /*#1796*/ HIGH
    | /*#1797*/ MEDIUM
    | /*#1798*/ LOW { YYGUARD; SUPPORTED($1, "11.2.0", "LOW setting"); }
    ;

storage_clause
    : /*#1799*/ STORAGE '(' storage_clause_list ')' { YYGUARD; BUILD($$, RPN_StorageClause, $1, $2, $3, $4); }
    ;

storage_clause_list
    : /*#1800*/ storage_clause_item { YYGUARD; BUILD($$, RPN_StorageClauseList, $1); }
    | /*#1801*/ storage_clause_list storage_clause_item { YYGUARD; APPEND($1, $2); }
    ;

storage_clause_item
    : /*#1802*/ INITIAL size_clause
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1001, RPN_StorageClauseList); }
    | /*#1803*/ NEXT size_clause
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1002, RPN_StorageClauseList); }
    | /*#1804*/ MINEXTENTS integer_value
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1003, RPN_StorageClauseList); }
    | /*#1805*/ MAXEXTENTS integer_value
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1004, RPN_StorageClauseList); }
    | /*#1806*/ MAXEXTENTS UNLIMITED
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1005, RPN_StorageClauseList); }
    | /*#1807*/ PCTINCREASE integer_value
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1006, RPN_StorageClauseList); }
    | /*#1808*/ FREELISTS integer_value
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1007, RPN_StorageClauseList); }
    | /*#1809*/ FREELIST GROUPS integer_value
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2, $3); USEQ($$, 1008, RPN_StorageClauseList); }
    | /*#1810*/ OPTIMAL
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1); USEQ($$, 1009, RPN_StorageClauseList); }
    | /*#1811*/ OPTIMAL NULL_
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1010, RPN_StorageClauseList); }
    | /*#1812*/ OPTIMAL size_clause
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1011, RPN_StorageClauseList); }
    | /*#1813*/ BUFFER_POOL buffer_pool_name
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1012, RPN_StorageClauseList); }
    | /*#1814*/ FLASH_CACHE buffer_pool_name
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1013, RPN_StorageClauseList);
        SUPPORTED($$, "11.2.0", "FLASH_CACHE clause"); }
    | /*#1815*/ CELL_FLASH_CACHE buffer_pool_name
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1, $2); USEQ($$, 1014, RPN_StorageClauseList);
        SUPPORTED($$, "11.2.0", "CELL_FLASH_CACHE clause"); }
    | /*#1816*/ OBJNO integer_value
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1015, RPN_StorageClauseList);
        MESSAGE($$, SEV_WARNING, "For internal Oracle use only"); }
    | /*#1817*/ TABNO integer_value
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1016, RPN_StorageClauseList);
        MESSAGE($$, SEV_WARNING, "For internal Oracle use only"); }
    | /*#1818*/ EXTENTS '(' FILE_ integer_value BLOCK integer_value ')'
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7); USEQ($$, 1017, RPN_StorageClauseList);
        MESSAGE($$, SEV_WARNING, "For internal Oracle use only"); }
    | /*#1819*/ ENCRYPT
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1); USEQ($$, 1017, RPN_StorageClauseList);
        SUPPORTED($$, "11.1.0", "ENCRYPT"); }
    | /*#1820*/ maxsize_clause
      { YYGUARD; BUILD($$, RPN_StorageClauseItem, $1); USEQ($$, 1018, RPN_StorageClauseList); }
    ;

buffer_pool_name
    : /*#1821*/ RECYCLE
    | /*#1822*/ KEEP
    | /*#1823*/ DEFAULT
    ;

opt_compression_clause
    : /*#1824*/
    | /*#1825*/ compression_clause
    ;

opt_compression_clause_2
    : /*#1826*/
    | /*#1827*/ compression_clause
    ;

index_hash_partition_descriptions
    : /*#1828*/ '(' index_hash_partition_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

index_hash_partitions_by_quantity
    : /*#1829*/ PARTITIONS integer_value store_in_clause compression_clause overflow_store_in
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_PartitionQuantity);
        SUPPORTED($4, "11.1.0", "[NO]COMPRESS");
        BUILD($$, RPN_PartitionsByQuantity, $1, $2, $3, $4, $5); }
    | /*#1830*/ PARTITIONS integer_value overflow_store_in
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_PartitionQuantity);
        BUILD($$, RPN_PartitionsByQuantity, $1, $2, $3); }
    | /*#1831*/ PARTITIONS integer_value
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_PartitionQuantity);
        BUILD($$, RPN_PartitionsByQuantity, $1, $2); }
    | /*#1832*/ PARTITIONS integer_value store_in_clause opt_overflow_store_in
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_PartitionQuantity);
        BUILD($$, RPN_PartitionsByQuantity, $1, $2, $3, $4); }
    ;

index_hash_partition_list
    : /*#1833*/ index_hash_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1834*/ index_hash_partition_list ',' index_hash_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

index_hash_partition
    : /*#1835*/ PARTITION index_hash_partition_rest { YYGUARD; BUILD($$, RPN_PartitionDefinition, $1, $2); }
    ;

index_hash_partition_rest
    : /*#1836*/ opt_index_hash_partition_name opt_partition_storage_options
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2)) BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_index_hash_partition_name
    : /*#1837*/ opt_name
    | /*#1838*/ keyword_index_partition_name { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

keyword_index_partition_name
    : /*#1839*/ INITRANS
    | /*#1840*/ LOB
    | /*#1841*/ MAXTRANS
    | /*#1842*/ PCTUSED
    | /*#1843*/ STORAGE
    | /*#1844*/ VARRAY
    ;

opt_partition_storage_options
    : /*#1845*/
    | /*#1846*/ partition_storage_options
    ;

partition_storage_options
    : /*#1847*/ partition_storage_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1848*/ partition_storage_options partition_storage_option { YYGUARD; APPEND($1, $2); }
    ;

row_movement
    : /*#1849*/ ENABLE ROW MOVEMENT { YYGUARD; BUILD($$, RPN_RowMovement, $1, $2, $3); }
    | /*#1850*/ DISABLE ROW MOVEMENT { YYGUARD; BUILD($$, RPN_RowMovement, $1, $2, $3); }
    ;

partition_bound_value_list
    : /*#1851*/ partition_bound_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1852*/ partition_bound_value_list ',' partition_bound_value { YYGUARD; APPEND($1, $2, $3); }
    ;

partition_bound_value
    : /*#1853*/ string_operand
    | /*#1854*/ IntegerLiteral
      { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 0x1000000u); EXPR_CAT($$, 212); }
    | /*#1855*/ TO_DATE '(' string_operand ',' string_operand ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1856*/ TO_DATE '(' string_operand ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1857*/ MAXVALUE
    ;

create_table
    : /*#1858*/ create_table_body { YYGUARD; USEQ_DOMAIN($1, 289001); $$ = $1; }
    ;

create_table_body
    : /*#1859*/ CREATE relational_table_spec
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#1860*/ CREATE temporary_relational_table_spec
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#1861*/ CREATE object_table_spec
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#1862*/ CREATE temporary_object_table_spec
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#1863*/ CREATE xmltype_table_spec
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2); SUPPORTED($1, "9.2.0", "XMLType Table"); BUILD($$, RPN_Stmt, $1); }
    | /*#1864*/ CREATE temporary_xmltype_table_spec
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2); SUPPORTED($1, "9.2.0", "XMLType Table"); BUILD($$, RPN_Stmt, $1); }
    ;

relational_table_spec
    : /*#1865*/ TABLE qualified_name opt_relational_properties opt_segment_creation_and_organization opt_as_subquery
      { YYGUARD;
        if (IS_EMPTY($3) && IS_EMPTY($4) && IS_EMPTY($5)) {
          MESSAGE($2, SEV_ERROR, "Column specification list, query or table properties missing");
        } else if (IS_EMPTY($3) && IS_EMPTY($5)) {
          ::ZK7NS::AnyParserValue org_ = $4;
          org_ = $4.FindChildWithID(RPN_TableOrganization);
          if (org_.node == nullptr || org_.FindChildWithID(RPN_ExternalTableClause) == nullptr)
            MESSAGE($2, SEV_ERROR, "Column specification list or query missing");
        }
        if (!IS_EMPTY($5)) {
          CHECK_EVENT($5, 115);
          if (!IS_EMPTY($3)) CHECK_EVENT($5, 8);
        }
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

temporary_relational_table_spec
    : /*#1866*/ global_temporary TABLE qualified_name opt_relational_properties on_commit opt_heap_organization opt_temporary_table_properties opt_as_subquery
      { YYGUARD;
        if (IS_EMPTY($4) && IS_EMPTY($8)) MESSAGE($3, SEV_ERROR, "Column specification list or query missing");
        if (!IS_EMPTY($8)) {
          CHECK_EVENT($8, 115);
          if (!IS_EMPTY($4)) CHECK_EVENT($8, 8);
        }
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

opt_heap_organization
    : /*#1867*/
    | /*#1868*/ temporary_heap_organization
    ;

temporary_heap_organization
    : /*#1869*/ ORGANIZATION HEAP { YYGUARD; BUILD($$, RPN_TableOrganization, $1, $2); }
    ;

global_temporary
    : /*#1870*/ GLOBAL TEMPORARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_relational_properties
    : /*#1871*/
    | /*#1872*/ '(' relational_properties_4 ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

object_table_spec
    : /*#1873*/ TABLE qualified_name OF object_type_name table_substitution_clause opt_object_properties oid_as_clause opt_oid_clause oid_index opt_segment_creation_and_organization opt_as_subquery
      { YYGUARD; WRAP($4, RPN_DataType); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); }
    ;

temporary_object_table_spec
    : /*#1874*/ global_temporary TABLE qualified_name OF object_type_name table_substitution_clause opt_object_properties on_commit oid_as_clause opt_oid_clause oid_index opt_heap_organization opt_temporary_table_properties opt_as_subquery
      { YYGUARD; WRAP($5, RPN_DataType);
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14); }
    ;

object_type_name
    : /*#1875*/ qualified_name
    | /*#1876*/ SYS { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
    ;

table_substitution_clause
    : /*#1877*/
    | /*#1878*/ opt_not_ SUBSTITUTABLE AT ALL LEVELS
      { YYGUARD; BUILD($$, RPN_TableSubstitutionClause, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.0.1", "[NOT] SUBSTITUTABLE AT ALL LEVELS"); }
    ;

opt_object_properties
    : /*#1879*/
    | /*#1880*/ '(' object_column_properties ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

object_column_properties
    : /*#1881*/ object_column_property { YYGUARD; BUILD($$, RPN_ObjectColumnProperties, $1); }
    | /*#1882*/ object_column_properties ',' object_column_property { YYGUARD; APPEND($1, $2, $3); }
    ;

object_column_property
    : /*#1883*/ column_name_or_keyword opt_object_column_datatype opt_column_default_or_sort opt_ref_constraint column_constraint_list
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4, $5); }
    | /*#1884*/ out_of_line_constraint
    | /*#1885*/ ref_column_constraint
    | /*#1886*/ supplemental_clause
    ;

oid_as_clause
    : /*#1887*/
    | /*#1888*/ OID AS name
      { YYGUARD; BUILD($$, RPN_OIDAsClause, $1, $2, $3); UNDOCUMENTED($$, "0", "OID AS identifier"); }
    ;

opt_oid_clause
    : /*#1889*/
    | /*#1890*/ OBJECT id_or_identifier opt_is SYSTEM GENERATED
      { YYGUARD; if (IS_EMPTY($3)) UNDOCUMENTED($1, "8.1.5", "IS keyword is optional");
        BUILD($4, RPN_ObjectIsSystemGenerated, $4, $5); BUILD($$, RPN_OIDClause, $1, $2, $3, $4); }
    | /*#1891*/ OBJECT id_or_identifier opt_is PRIMARY KEY
      { YYGUARD; if (IS_EMPTY($3)) UNDOCUMENTED($1, "8.1.5", "IS keyword is optional");
        BUILD($4, RPN_ObjectIsPrimaryKey, $4, $5); BUILD($$, RPN_OIDClause, $1, $2, $3, $4); }
    ;

id_or_identifier
    : /*#1892*/ ID { YYGUARD; UNDOCUMENTED($1, "", "ID instead of IDENTIFIER"); }
    | /*#1893*/ IDENTIFIER
    ;

opt_is
    : /*#1894*/
    | /*#1895*/ IS
    ;

oid_index
    : /*#1896*/
    | /*#1897*/ OIDINDEX opt_name '(' oid_index_attribute_list ')'
      { YYGUARD; BUILD($$, RPN_OIDIndex, $1, $2, $3, $4, $5); }
    ;

oid_index_attribute_list
    : /*#1898*/ oid_index_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1899*/ oid_index_attribute_list oid_index_attribute { YYGUARD; APPEND($1, $2); }
    ;

oid_index_attribute
    : /*#1900*/ physical_attribute
    | /*#1901*/ tablespace_attribute
    ;

xmltype_table_spec
    : /*#1902*/ TABLE qualified_name OF xmltype_name opt_relational_properties opt_xmltype_column_storage opt_xmlschema_specs_and_varrays opt_xml_virtual_columns opt_oid_clause oid_index opt_segment_creation_and_organization opt_as_subquery
      { YYGUARD;
        SUPPORTED($5, "10.1.0", "( object properties ) in XML-table");
        SUPPORTED($9, "10.1.0", "OID Clause in XML-table");
        SUPPORTED($10, "10.1.0", "OID Index Clause in XML-table");
        SUPPORTED($11, "10.1.0", "Table or Physical Properties in XML-table");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12); }
    ;

temporary_xmltype_table_spec
    : /*#1903*/ global_temporary TABLE qualified_name OF xmltype_name opt_relational_properties opt_xmltype_column_storage opt_xmlschema_specs_and_varrays opt_xml_virtual_columns on_commit opt_oid_clause oid_index opt_heap_organization opt_temporary_table_properties opt_as_subquery
      { YYGUARD;
        SUPPORTED($1, "10.1.0", "GLOBAL TEMPORARY in XML-table");
        SUPPORTED($6, "10.1.0", "( object properties ) in XML-table");
        SUPPORTED($10, "10.1.0", "ON COMMIT DELETE|PRESERVE ROWS in XML-table");
        SUPPORTED($11, "10.1.0", "OID Clause in XML-table");
        SUPPORTED($12, "10.1.0", "OID Index Clause in XML-table");
        SUPPORTED($13, "10.1.0", "Table or Physical Properties in XML-table");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15); }
    ;

xmltype_name
    : /*#1904*/ xmltype_item
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
    | /*#1905*/ sys_item '.' xmltype_item
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier);
        UNDOCUMENTED_RANGE($1, "9.2.0", $1, $2, "SYS . XMLTYPE");
        BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_DataType, $1); }
    | /*#1906*/ ident '.' xmltype_item
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_DataType, $1); }
    | /*#1907*/ sys_item '.' Quoted_identifier_XMLTYPE
      [ if (!([](const ::ZK7NS::GLRString& s_, const char* w_) { unsigned long n_ = s_.length(); const char* d_ = s_.data(); for (unsigned long i_ = 0; i_ < n_; ++i_) { char c_ = d_[i_]; if (c_ >= 'a' && c_ <= 'z') c_ = static_cast<char>(c_ - 'a' + 'A'); if (w_[i_] == '\0' || w_[i_] != c_) return false; } return w_[n_] == '\0'; })(TEXT($3), "\"XMLTYPE\"") && EXPLORING) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier);
        UNDOCUMENTED_RANGE($1, "9.2.0", $1, $2, "SYS . XMLTYPE");
        BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_DataType, $1); ]
    | /*#1908*/ Quoted_identifier_XMLTYPE
      [ if (!([](const ::ZK7NS::GLRString& s_, const char* w_) { unsigned long n_ = s_.length(); const char* d_ = s_.data(); for (unsigned long i_ = 0; i_ < n_; ++i_) { char c_ = d_[i_]; if (c_ >= 'a' && c_ <= 'z') c_ = static_cast<char>(c_ - 'a' + 'A'); if (w_[i_] == '\0' || w_[i_] != c_) return false; } return w_[n_] == '\0'; })(TEXT($1), "\"XMLTYPE\"") && EXPLORING) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); ]
    | /*#1909*/ ident '.' Quoted_identifier_XMLTYPE
      [ { ::ZK7NS::GLRString j_ = TEXT($1);
          j_ += TEXT($2).data();
          j_ += TEXT($3).data();
          if (!([](const ::ZK7NS::GLRString& s_, const char* w_) { unsigned long n_ = s_.length(); const char* d_ = s_.data(); for (unsigned long i_ = 0; i_ < n_; ++i_) { char c_ = d_[i_]; if (c_ >= 'a' && c_ <= 'z') c_ = static_cast<char>(c_ - 'a' + 'A'); if (w_[i_] == '\0' || w_[i_] != c_) return false; } return w_[n_] == '\0'; })(j_, "\"SYS\".\"XMLTYPE\"") && EXPLORING) DIE_IF_OTHERS; }
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier);
        BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_DataType, $1); ]
    ;

sys_item
    : /*#1910*/ SYS
    ;

opt_xmltype_column_storage
    : /*#1911*/
    | /*#1912*/ xmltype_item xmltype_store_as { YYGUARD; BUILD($$, RPN_XmltypeStorage, $1, $2); }
    ;

on_commit
    : /*#1913*/
    | /*#1914*/ ON COMMIT delete_or_preserve ROWS { YYGUARD; BUILD($$, RPN_OnCommit, $1, $2, $3, $4); }
    ;

delete_or_preserve
    : /*#1915*/ DELETE_
    | /*#1916*/ PRESERVE
    ;

opt_temporary_table_properties
    : /*#1917*/
    | /*#1918*/ temporary_table_property_list
    ;

temporary_table_property_list
    : /*#1919*/ temporary_table_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1920*/ temporary_table_property_list ',' temporary_table_property { YYGUARD; APPEND($1, $2, $3); }
    | /*#1921*/ temporary_table_property_list temporary_table_property { YYGUARD; APPEND($1, $2); }
    ;

temporary_table_property
    : /*#1922*/ column_storage_property
    | /*#1923*/ row_movement { YYGUARD; USEQ($1, 22, 289001); $$ = $1; }
    | /*#1924*/ cache { YYGUARD; USEQ($1, 2, 289001); USEQ($1, 1021, 289001); $$ = $1; }
    | /*#1925*/ rowdependencies { YYGUARD; USEQ($1, 3, 289001); $$ = $1; }
    | /*#1926*/ monitoring
      { YYGUARD; USEQ($1, 4, 289001); DEPRECATED($1, "10.1.0", "now automatically done", "[NO]MONITORING"); $$ = $1; }
    | /*#1927*/ parallel_clause
    | /*#1928*/ physical_property
    ;

flashback_archive
    : /*#1929*/ FLASHBACK ARCHIVE opt_flashback_archive_name
      /* NO FLASHBACK ARCHIVE after this clause is the other clause, not an archive named NO. */
      [ if (!IS_EMPTY($3) && HAS_VALUE_CI($3, "no")) DIE_IF_OTHERS;
        CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_FlashbackArchive, $1, $2, $3); ]
    | /*#1930*/ NO FLASHBACK ARCHIVE [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_FlashbackArchive, $1, $2, $3); ]
    ;

opt_flashback_archive_name
    : /*#1931*/ opt_name
    | /*#1932*/ keyword_flashback_archive_name { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

keyword_flashback_archive_name
    : /*#1933*/ ALLOCATE
    | /*#1934*/ ALLOW
    | /*#1935*/ DEALLOCATE
    | /*#1936*/ DISABLE
    | /*#1937*/ DISALLOW
    | /*#1938*/ ELEMENT
    | /*#1939*/ ENABLE
    | /*#1940*/ FLASHBACK
    | /*#1941*/ INCLUDING
    | /*#1942*/ INITRANS
    | /*#1943*/ LOB
    | /*#1944*/ MAPPING
    | /*#1945*/ MAXTRANS
    | /*#1946*/ MINIMIZE
    | /*#1947*/ NESTED
    | /*#1948*/ NO
    | /*#1949*/ NOMINIMIZE
    | /*#1950*/ PCTTHRESHOLD
    | /*#1951*/ PCTUSED
    | /*#1952*/ PROJECT
    | /*#1953*/ READ
    | /*#1954*/ REJECT
    | /*#1955*/ REMOVE
    | /*#1956*/ SHRINK
    | /*#1957*/ STORAGE
    | /*#1958*/ VARRAY
    | /*#1959*/ XMLSCHEMA
    | /*#1960*/ XMLSCHEMAS
    | /*#1961*/ XMLTYPE
    ;

rowdependencies
    : /*#1962*/ rowdependencies_keyword { YYGUARD; BUILD($$, RPN_Rowdependencies, $1); }
    ;

rowdependencies_keyword
    : /*#1963*/ ROWDEPENDENCIES
    | /*#1964*/ NOROWDEPENDENCIES
    ;

monitoring
    : /*#1965*/ monitoring_keyword { YYGUARD; BUILD($$, RPN_Monitoring, $1); }
    ;

monitoring_keyword
    : /*#1966*/ MONITORING
    | /*#1967*/ NOMONITORING
    ;

column_property
    : /*#1968*/ column_storage_property
    | /*#1969*/ nested_table_storage
    ;

column_storage_property
    : /*#1970*/ object_type_column_properties
    | /*#1971*/ varray_column_properties opt_partition_list { YYGUARD; APPEND($1, $2); $$ = $1; }
    | /*#1972*/ lob_columns_storage opt_partition_list { YYGUARD; APPEND($1, $2); $$ = $1; }
    | /*#1973*/ xml_type_column_properties { YYGUARD; SUPPORTED($1, "9.0.1", "XMLTYPE Storage Clause"); $$ = $1; }
    | /*#1974*/ nested_table_treat_storage
    | /*#1975*/ opaque_type_column_properties
    ;

opaque_type_column_properties
    : /*#1976*/ OPAQUE_ TYPE name STORE AS opt_lob_storage_type LOB opt_lob_segment_clause
      { YYGUARD; BUILD($$, RPN_OpaqueTypeColumnProperties, $1, $2, $3, $4, $5, $6, $7, $8);
        UNDOCUMENTED($$, "", "OPAQUE TYPE"); }
    ;

nested_table_treat_storage
    : /*#1977*/ NESTED TABLE TREAT '(' ident AS ident ')' '.' ident STORE AS ident
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13); }
    ;

enable_disable_clause
    : /*#1978*/ enable_or_disable validate constraint_target enable_disable_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

alter_enable_disable_clause
    : /*#1979*/ enable_or_disable validate constraint_target alter_enable_disable_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

enable_or_disable
    : /*#1980*/ ENABLE { YYGUARD; BUILD($$, RPN_Enable, $1); }
    | /*#1981*/ DISABLE { YYGUARD; BUILD($$, RPN_Enable, $1); }
    ;

validate
    : /*#1982*/
    | /*#1983*/ VALIDATE { YYGUARD; BUILD($$, RPN_Validate, $1); }
    | /*#1984*/ NOVALIDATE { YYGUARD; BUILD($$, RPN_Validate, $1); }
    ;

constraint_target
    : /*#1985*/ UNIQUE paren_column_list { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 36); }
    | /*#1986*/ PRIMARY KEY { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 37); }
    | /*#1987*/ constraint_keyword name
      { YYGUARD; if (ID($1) == RPT_CONSTRAINTS) UNDOCUMENTED($1, "", "CONSTRAINTS");
        BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 34); }
    ;

enable_disable_options
    : /*#1988*/ enable_disable_using_index opt_cascade opt_keep_clause
      { YYGUARD; SUPPORTED($3, "9.0.1", "KEEP|DROP INDEX"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

alter_enable_disable_options
    : /*#1989*/ enable_disable_using_index opt_exceptions_into opt_cascade opt_keep_clause
      { YYGUARD; SUPPORTED($4, "9.0.1", "KEEP|DROP INDEX"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

enable_disable_using_index
    : /*#1990*/ opt_using_index_clause
      { YYGUARD;
        static const unsigned int kinds_[6] = {RPN_CompressionClause, RPN_ParallelClause, RPT_ONLINE,
                                               RPT_COMPUTE, RPT_DEFAULT, RPT_REVERSE};
        static const char* const texts_[6] = {"[NO]COMPRESS", "[NO]PARALLEL [integer]", "ONLINE",
                                               "COMPUTE STATISTICS", "DEFAUILT", "REVERSE"};
        for (int i_ = 0; i_ < 6; ++i_) {
          ::ZK7NS::Node* found_ = $1.FindSubChildWithID(kinds_[i_]);
          if (found_ != nullptr) {
            ::ZK7NS::AnyParserValue at_ = $1;
            at_ = found_;
            at_.AddSupported("10.1.0", texts_[i_]);
          }
        }
        $$ = $1; }
    ;

opt_exceptions_into
    : /*#1991*/
    | /*#1992*/ EXCEPTIONS INTO qualified_name
      { YYGUARD; BUILD($2, RPN_IntoTable, $2, $3); BUILD($$, RPN_ExceptionsInto, $1, $2); }
    ;

opt_as_subquery
    : /*#1993*/
    | /*#1994*/ AS query { YYGUARD; BUILD($$, RPN_CreateAs, $1, $2); }
    ;

object_type_column_properties
    : /*#1995*/ COLUMN name opt_substitution_clause
      { YYGUARD; BUILD($$, RPN_ObjectTypeColumnProperties, $1, $2, $3); SUPPORTED($$, "9.0.1", "COLUMN"); }
    ;

opt_substitution_clause
    : /*#1996*/
    | /*#1997*/ substitution_clause
    ;

substitution_clause
    : /*#1998*/ opt_element IS OF opt_type '(' ONLY name ')'
      { YYGUARD; WRAP($7, RPN_DataType); BUILD($$, RPN_ColumnSubstitutionClause, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "9.0.1", "[ELEMENT] IS OF [TYPE] (...)"); }
    | /*#1999*/ column_substitution_clause
    ;
