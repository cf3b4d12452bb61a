/* Built-in data type names with their length, precision, scale and FOR BIT
   DATA parts, and the data-type contexts: `data_type` (parameters, result
   columns, parameter type lists: every type, the signature forms with "()",
   anchored types and a few keywords as type names), `column_data_type`
   (column and attribute definitions), `variable_data_type` (SQL variables),
   `comparable_data_type` and `noncomparable_data_type` (the source types of
   distinct types with and without comparisons), `returns_data_type` and
   `returns_type` (function results; the CAST FROM form takes the latter) and
   `sequence_data_type` (integers and decimals). A type group is a temporary node (the
   type's RPN_QName, then its length part and FOR BIT DATA) that splices into
   the RPN_DataType of its context. */

data_type
    : general_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | anchored_type
    | keyword_type_name { YYGUARD; UDB_KEYWORD_TYPE($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;

column_data_type
    : column_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;

general_type
    : column_type
    | BOOLEAN { YYGUARD; SUPPORTED($1, "9.7.0", "BOOLEAN"); UDB_TYPE_WORD($1); $$ = $1; }
    | CURSOR { YYGUARD; SUPPORTED($1, "9.7.0", "CURSOR"); UDB_TYPE_WORD($1); $$ = $1; }
    | SYSIBM '.' BOOLEAN { YYGUARD; SUPPORTED($3, "9.7.0", "BOOLEAN"); UDB_SYSIBM_TYPE($$, $1, $2, $3); }
    | signature_type
    ;

column_type
    : type_core { YYGUARD; UDB_VARCHAR2_NOTE($1, false); }
    | SYSIBM '.' type_core { YYGUARD; UDB_VARCHAR2_NOTE($3, true); UDB_QUALIFY_TYPE($3, $1, $2); $$ = $3; }
    | XML { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | DB2SECURITYLABEL { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | identifier '.' DB2SECURITYLABEL
      [ if (!HAS_VALUE_CI($1, "SYSPROC")) MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("SYSPROC")); YYGUARD;
        RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); ]
    | SYSPROC '.' DB2SECURITYLABEL
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    | REF '(' name2 ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); DATATYPE_CAT($$, 40); }
    | name2
    ;

/* The types that SYSIBM may qualify. */
type_core
    : plain_type_word { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | DOUBLE PRECISION { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | LONG VARGRAPHIC { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | length_type_word opt_length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | DECFLOAT opt_length
      { YYGUARD; SUPPORTED($1, "9.5.0", "DECFLOAT"); UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | TIMESTAMP opt_length
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "9.7.0", "Size specification for TIMESTAMP datatype");
        UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | decimal_type_word opt_precision { YYGUARD; UDB_NUMBER_NOTE($1); UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | char_type_word opt_length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | VARCHAR length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | VARCHAR2 length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | char_type_word VARYING length opt_for_bit_data
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4); }
    | LONG VARCHAR opt_for_bit_data { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | VARGRAPHIC length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | lob_type opt_lob_length
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        if (IS_EMPTY($2)) SUPPORTED($$, "8.1.2", "Default size for LOB object"); }
    | BINARY LARGE OBJECT opt_lob_length
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4);
        if (IS_EMPTY($4)) SUPPORTED($$, "8.1.2", "Default size for LOB object");
        SUPPORTED($$, "8.1.0", "BINARY  LARGE  OBJECT synonym for BLOB"); }
    | CHARACTER LARGE OBJECT opt_lob_length
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4);
        SUPPORTED($$, "8.1.0", "CHARACTER  LARGE  OBJECT synonym for CLOB");
        if (IS_EMPTY($4)) SUPPORTED($$, "8.1.2", "Default size for LOB object"); }
    | CHAR LARGE OBJECT opt_lob_length
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4);
        SUPPORTED($$, "8.1.0", "CHAR  LARGE  OBJECT synonym for CLOB");
        if (IS_EMPTY($4)) SUPPORTED($$, "8.1.2", "Default size for LOB object"); }
    ;

plain_type_word
    : SMALLINT | INTEGER | INT | BIGINT | REAL | DOUBLE | DATE | TIME
    ;

length_type_word
    : FLOAT | GRAPHIC | DATALINK
    ;

decimal_type_word
    : DEC | NUM | DECIMAL | NUMERIC | NUMBER
    ;

char_type_word
    : CHARACTER | CHAR
    ;

lob_type
    : BLOB { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | CLOB { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | DBCLOB { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    ;

/* Routine signatures: the types with empty parentheses. */
signature_type
    : decimal_type_word '(' ')' opt_for_bit_data
      { YYGUARD; UDB_NUMBER_NOTE($1); UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | char_type_word '(' ')' opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | VARCHAR '(' ')' opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | char_type_word VARYING '(' ')' opt_for_bit_data
      { YYGUARD; RENAME_KEYWORDS($1); RENAME_KEYWORDS($2); BUILD($1, TMP_LIST, $1, $2); WRAP($1, RPN_QName);
        BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    | BLOB '(' ')' opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CLOB '(' ')' opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | BINARY LARGE OBJECT '(' ')' opt_for_bit_data
      { YYGUARD; RENAME_KEYWORDS($1); RENAME_KEYWORDS($2); RENAME_KEYWORDS($3); BUILD($1, TMP_LIST, $1, $2, $3);
        WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $4, $5, $6); }
    ;

opt_length
    : { }
    | length
    ;

length
    : '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_precision
    : { }
    | '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; WRAP($2, RPN_Size); WRAP($4, RPN_Scale); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_lob_length
    : { }
    | '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' IntegerLiteral lob_multiplier ')' { YYGUARD; BUILD($2, RPN_Size, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

lob_multiplier
    : K | M | G
    ;

opt_for_bit_data
    : { }
    | FOR BIT DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The declared type of an SQL variable. */
variable_data_type
    : variable_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | anchored_type
    | variable_keyword_type_name { YYGUARD; UDB_KEYWORD_TYPE($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;

variable_type
    : source_type { YYGUARD; UDB_VARCHAR2_NOTE($1, false); }
    | lob_source_type
    | XML { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | BOOLEAN { YYGUARD; SUPPORTED($1, "9.7.0", "BOOLEAN"); UDB_TYPE_WORD($1); $$ = $1; }
    | CURSOR { YYGUARD; SUPPORTED($1, "9.7.0", "CURSOR"); UDB_TYPE_WORD($1); $$ = $1; }
    | signature_type
    | REF '(' name2 ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); DATATYPE_CAT($$, 40); }
    | name2
    ;

variable_keyword_type_name
    : RESULT_SET_LOCATOR | LONG | REF | SYSIBM | SYSPROC | BINARY
    ;

/* The source type of a distinct type WITH COMPARISONS: the types that can
   be compared. */
comparable_data_type
    : source_type { YYGUARD; UDB_VARCHAR2_NOTE($1, false); WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* The source type of a distinct type without comparisons: large objects,
   the long strings and DATALINK. */
noncomparable_data_type
    : lob_source_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | DATALINK opt_length
      { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "9.1.0", "Removed from documentation", "DATALINK");
        WRAP($$, RPN_DataType); }
    ;

source_type
    : plain_type_word { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | DOUBLE PRECISION { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | FLOAT opt_length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | GRAPHIC opt_length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | DECFLOAT opt_length
      { YYGUARD; SUPPORTED($1, "9.5.0", "DECFLOAT"); UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | TIMESTAMP opt_length
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "9.7.0", "Size specification for TIMESTAMP datatype");
        UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | decimal_type_word opt_precision { YYGUARD; UDB_NUMBER_NOTE($1); UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | char_type_word opt_length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | VARCHAR length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | VARCHAR2 length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | char_type_word VARYING length opt_for_bit_data
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4); }
    | VARGRAPHIC length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | SYSIBM '.' source_type { YYGUARD; UDB_VARCHAR2_NOTE($3, true); UDB_QUALIFY_TYPE($3, $1, $2); $$ = $3; }
    ;

/* Large objects and the long strings. */
lob_source_type
    : LONG VARGRAPHIC { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | LONG VARCHAR opt_for_bit_data { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | lob_type opt_lob_length
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        if (IS_EMPTY($2)) SUPPORTED($$, "8.1.2", "Default size for LOB object"); }
    ;

/* The RETURNS type of a function; the CAST FROM form has no anchored types. */
returns_data_type
    : returns_type
    | anchored_type
    ;

returns_type
    : column_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | BOOLEAN { YYGUARD; SUPPORTED($1, "9.7.0", "BOOLEAN"); UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    | CURSOR { YYGUARD; SUPPORTED($1, "9.7.0", "CURSOR"); UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    | returns_keyword_type_name { YYGUARD; UDB_KEYWORD_TYPE($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;

returns_keyword_type_name
    : ROW | TABLE | REF | AS
    ;

/* The AS type of a sequence: integers and decimals, no node of its own. */
sequence_data_type
    : plain_integer_word { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | decimal_type_word opt_precision { YYGUARD; UDB_NUMBER_NOTE($1); UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | SYSIBM '.' plain_integer_word
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

plain_integer_word
    : SMALLINT | INTEGER | INT | BIGINT
    ;

/* Keywords standing as the name of a user-defined type. */
keyword_type_name
    : LONG | REF | SYSIBM | BINARY | SYSPROC | AS
    ;

/* ANCHOR [DATA TYPE] [TO] name, ANCHOR [DATA TYPE] [TO] ROW [OF] name. */
anchored_type
    : ANCHOR opt_data_type opt_to anchor_name
      { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "ANCHOR (Anchored datatype)");
        WRAP($$, RPN_DataType); }
    | ANCHOR opt_data_type opt_to ROW opt_of name2
      { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "9.7.0", "ANCHOR (Anchored datatype)"); WRAP($$, RPN_DataType); }
    ;

anchor_name
    : name2
    | ROW { YYGUARD; UDB_KEYWORD_NOTE($1); RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_data_type
    : { }
    | DATA TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_to
    : { }
    | TO
    ;

opt_of
    : { }
    | OF
    ;

/* Parameter type lists of routine signatures. */
parameter_type_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' parameter_types ')' { YYGUARD; WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

parameter_types
    : data_type { YYGUARD; WRAP($1, RPN_ParamDeclItem); BUILD($$, TMP_LIST2, $1); }
    | parameter_types ',' data_type { YYGUARD; WRAP($3, RPN_ParamDeclItem); APPEND($1, $2, $3); $$ = $1; }
    ;
