/* Built-in data types and the places that take a type. `data_type` is the
   bare type (no RPN_DataType) of the types other than the character,
   graphic and large-object ones, which CAST names through types of its
   own; columns, variables, parameters and source types take every built-in
   type, XML and ROWID, each under RPN_DataType. Every type name is an
   RPN_QName over its words, renamed keyword-identifiers (XML and ROWID
   identifiers), with SYSIBM "." in front when qualified; the type's other
   parts follow it in a list. */

/* ---- places ---- */
data_type
    : builtin_type
    ;

any_builtin_type
    : builtin_type
    | character_builtin_type
    ;

column_data_type
    : any_builtin_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | large_builtin_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | xml_builtin_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | rowid_builtin_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;

parameter_data_type
    : column_data_type
    | any_builtin_type type_ccsid_clause { YYGUARD; BUILD($$, RPN_DataType, $1, $2); }
    | large_builtin_type type_ccsid_clause { YYGUARD; BUILD($$, RPN_DataType, $1, $2); }
    | large_builtin_type AS LOCATOR { YYGUARD; WRAP($1, RPN_DataType); BUILD($$, TMP_LIST, $1, $2, $3); }
    | large_builtin_type type_ccsid_clause AS LOCATOR
      { YYGUARD; BUILD($1, RPN_DataType, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4); }
    | routine_name { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | routine_name AS LOCATOR { YYGUARD; WRAP($1, RPN_DataType); BUILD($$, TMP_LIST, $1, $2, $3); }
    | empty_parens_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* The source type of CREATE TYPE: a string or large-object type may carry
   its CCSID clause. */
source_data_type
    : column_data_type
    | any_builtin_type type_ccsid_clause { YYGUARD; BUILD($1, TMP_LIST, $1, $2); WRAP($1, RPN_DataType); $$ = $1; }
    | large_builtin_type type_ccsid_clause
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); WRAP($1, RPN_DataType); $$ = $1; }
    ;

type_ccsid_clause
    : CCSID ASCII { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID EBCDIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID UNICODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- the types ---- */
builtin_type
    : builtin_small_number_name
    | builtin_bigint_name
    | builtin_double_precision_name
    | builtin_float_name opt_type_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_decfloat_name opt_type_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_decimal_name opt_type_precision { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_binary_name opt_type_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_varbinary_name type_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_binary_varying_name type_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_datetime_name
    | builtin_timestamp_name opt_timestamp_size opt_time_zone { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

character_builtin_type
    : builtin_char_name opt_type_length opt_for_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | builtin_varchar_name type_length opt_for_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | builtin_long_varchar_name opt_for_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

large_builtin_type
    : builtin_clob_name opt_lob_size opt_for_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | builtin_blob_name opt_lob_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_graphic_name opt_type_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_vargraphic_name type_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_dbclob_name opt_lob_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | builtin_long_vargraphic_name
    ;

xml_builtin_type
    : XML { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | XML '(' XMLSCHEMA xmlschema_specifications ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_QName, $1, $2, $3, $5);
        SUPPORTED($$, "10.0.0", "XMLSCHEMA type modifier"); }
    ;

rowid_builtin_type
    : ROWID { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* Parameter types written with empty parentheses. */
empty_parens_type
    : builtin_decimal_name '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | builtin_char_name '(' ')' opt_for_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | builtin_varchar_name '(' ')' opt_for_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | builtin_clob_name '(' ')' opt_for_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | builtin_blob_name '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- type names ---- */
builtin_small_number_name
    : SMALLINT { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' SMALLINT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | INTEGER { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' INTEGER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | INT { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' INT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | REAL { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' REAL
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | DOUBLE { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' DOUBLE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_bigint_name
    : BIGINT { YYGUARD; RENAME($1, RPT_KeywordIdentifier); SUPPORTED($1, "9.1.0", "BIGINT"); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' BIGINT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); SUPPORTED($3, "9.1.0", "BIGINT"); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_double_precision_name
    : DOUBLE PRECISION { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' DOUBLE PRECISION
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_float_name
    : FLOAT { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' FLOAT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_decfloat_name
    : DECFLOAT { YYGUARD; RENAME($1, RPT_KeywordIdentifier); SUPPORTED($1, "9.1.0", "DECFLOAT"); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' DECFLOAT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); SUPPORTED($3, "9.1.0", "DECFLOAT"); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_decimal_name
    : DECIMAL { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' DECIMAL
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | DEC { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' DEC
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | NUMERIC { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' NUMERIC
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_char_name
    : CHAR { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' CHAR
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | CHARACTER { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' CHARACTER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_varchar_name
    : VARCHAR { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' VARCHAR
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | CHAR VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' CHAR VARYING
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    | CHARACTER VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' CHARACTER VARYING
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_long_varchar_name
    : LONG VARCHAR { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' LONG VARCHAR
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_binary_name
    : BINARY { YYGUARD; RENAME($1, RPT_KeywordIdentifier); SUPPORTED($1, "9.1.0", "BINARY"); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' BINARY
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); SUPPORTED($3, "9.1.0", "BINARY"); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_varbinary_name
    : VARBINARY { YYGUARD; RENAME($1, RPT_KeywordIdentifier); SUPPORTED($1, "9.1.0", "VARBINARY"); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' VARBINARY
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); SUPPORTED($3, "9.1.0", "VARBINARY"); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_binary_varying_name
    : BINARY VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); SUPPORTED($1, "9.1.0", "BINARY VARYING"); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' BINARY VARYING
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); SUPPORTED($3, "9.1.0", "BINARY VARYING"); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_datetime_name
    : DATE { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' DATE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | TIME { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' TIME
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_timestamp_name
    : TIMESTAMP { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' TIMESTAMP
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_clob_name
    : CLOB { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' CLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | CHAR LARGE OBJECT { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' CHAR LARGE OBJECT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4, $5); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    | CHARACTER LARGE OBJECT { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' CHARACTER LARGE OBJECT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4, $5); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_blob_name
    : BLOB { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' BLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | BINARY LARGE OBJECT { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' BINARY LARGE OBJECT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4, $5); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_graphic_name
    : GRAPHIC { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' GRAPHIC
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_vargraphic_name
    : VARGRAPHIC { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' VARGRAPHIC
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_dbclob_name
    : DBCLOB { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' DBCLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

builtin_long_vargraphic_name
    : LONG VARGRAPHIC { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' LONG VARGRAPHIC
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

/* ---- lengths and options ---- */
type_length
    : '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_type_length
    : { }
    | type_length
    ;

opt_type_precision
    : { }
    | '(' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' IntegerLiteral ',' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_lob_size
    : { }
    | '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' IntegerLiteral lob_size_unit ')' { YYGUARD; BUILD($2, RPN_Size, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

lob_size_unit
    : K
    | M
    | G
    ;

opt_for_data
    : { }
    | FOR SBCS DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FOR MIXED DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FOR BIT DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_timestamp_size
    : { }
    | '(' IntegerLiteral ')'
      { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "Size modifier for TIMESTAMP"); }
    ;

opt_time_zone
    : { }
    | WITH TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "{WITH|WITHOUT} TIME ZONE"); }
    | WITHOUT TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "{WITH|WITHOUT} TIME ZONE"); }
    ;

/* ---- XMLSCHEMA modifier ---- */
xmlschema_specifications
    : xmlschema_specification { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xmlschema_specifications ',' xmlschema_specification { YYGUARD; APPEND($1, $2, $3); }
    ;

xmlschema_specification
    : xmlschema_identification { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | xmlschema_identification ELEMENT identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

xmlschema_identification
    : ID SYSXSR '.' identifier
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); BUILD($2, RPN_QName, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | URI StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | URI StringLiteral LOCATION StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | NO NAMESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NO NAMESPACE LOCATION StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
