/* Rules 1465..1502: CREATE SCHEMA with its owner and schema elements, CREATE
   PROXY_TABLE and CREATE EXISTING TABLE with their external type, AT
   location and column delimiter, and the segment clause ON segment that
   indexes, tables, SELECT INTO and partitions share. */

/* A GRANT or REVOKE after the schema's head or its elements is one more
   element: the shorter forms are not reduced before them. */
create_schema_statement
    : /*#1465*/ CREATE SCHEMA schema_authorization opt_schema_element_list
      { YYGUARD; BUILD($1, RPN_CreateSchema, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

schema_authorization : /*#1466*/ AUTHORIZATION user_name { YYGUARD; BUILD($$, RPN_AuthorizationOwner, $1, $2); } ;

opt_schema_element_list
    : /*#1467*/ %prec LOW_PRECEDENCE
    | /*#1468*/ schema_element_list %prec LOW_PRECEDENCE
    ;

schema_element_list
    : /*#1469*/ schema_element { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#1470*/ schema_element_list schema_element { YYGUARD; APPEND($1, $2); }
    ;

schema_element
    : /*#1471*/ create_table_statement
    | /*#1472*/ create_view_statement
    | /*#1473*/ grant_statement
    | /*#1474*/ revoke_statement
    ;

create_proxy_table_statement
    : /*#1475*/ CREATE PROXY_TABLE object_name opt_proxy_external_type at_location opt_column_delimiter
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

opt_proxy_external_type
    : /*#1476*/
    | /*#1477*/ EXTERNAL proxy_external_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_existing_table_statement
    : /*#1478*/ CREATE EXISTING TABLE object_name '(' existing_column_list ')' opt_on_segment opt_existing_table_location
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1); }
    ;

opt_existing_table_location
    : /*#1479*/
    | /*#1480*/ opt_existing_external_type at_location opt_column_delimiter { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

at_location : /*#1481*/ AT default_location_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;

opt_existing_external_type
    : /*#1482*/
    | /*#1483*/ existing_external_type
    ;

existing_external_type
    : /*#1484*/ EXTERNAL existing_object_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1485*/ EXTERNAL NON_TRANSACTIONAL
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($2, "15.5.0", "NON_TRANSACTIONAL"); }
    | /*#1486*/ EXTERNAL TRANSACTIONAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($2, "15.5.0", "TRANSACTIONAL"); }
    ;

opt_column_delimiter
    : /*#1487*/
    | /*#1488*/ COLUMN DELIMITER string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

existing_object_type
    : /*#1489*/ TABLE
    | /*#1490*/ PROCEDURE
    | /*#1491*/ FILE
    ;

proxy_external_type
    : /*#1492*/ TABLE
    | /*#1493*/ DIRECTORY
    | /*#1494*/ FILE
    ;

opt_on_segment
    : /*#1495*/
    | /*#1496*/ ON segment_name { YYGUARD; BUILD($$, RPN_OnSegment, $1, $2); }
    ;

segment_name
    : /*#1497*/ simple_name
    | /*#1498*/ string_constant
    ;

/* A comma may follow the last column definition. */
existing_column_list
    : /*#1499*/ existing_column_definitions
    | /*#1500*/ existing_column_definitions ',' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

existing_column_definitions
    : /*#1501*/ column_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1502*/ existing_column_definitions ',' column_definition { YYGUARD; APPEND($1, $2, $3); }
    ;
