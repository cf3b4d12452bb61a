/* Data types of column definitions, parameters and declarations, and the
   cast types of CAST and CONVERT. A one-keyword type name becomes a name
   whose token is an identifier; a name of several keywords keeps them as
   keyword identifiers under RPN_Identifier. */

data_type : type_body { YYGUARD; BUILD($$, RPN_DataType, $1); } ;
type_body
  : plain_type | text_type | time_type | char_type | bit_or_national_type
  | integer_type numeric_attributes { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | real_type numeric_attributes { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | decimal_type numeric_attributes { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | varying_national_type '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | time_type '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | char_type '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | varchar_type '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | bit_or_national_type '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | integer_type '(' IntegerLiteral ')' numeric_attributes
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | decimal_type '(' IntegerLiteral ')' numeric_attributes
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | real_type '(' IntegerLiteral ',' IntegerLiteral ')' numeric_attributes
      { YYGUARD; WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
  | decimal_type '(' IntegerLiteral ',' IntegerLiteral ')' numeric_attributes
      { YYGUARD; WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
  | ENUM '(' enumeration_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); DATATYPE_CAT($$, 47); }
  | SET '(' enumeration_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); DATATYPE_CAT($$, 48); }
  ;
enumeration_values
  : string_or_hex { YYGUARD; WRAP($$, TMP_LIST2); }
  | enumeration_values ',' string_or_hex { YYGUARD; APPEND($$, $2, $3); }
  ;
time_type : TIMESTAMP { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | YEAR { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  ;
plain_type
  : one_word_plain { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | LONG VARBINARY { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  ;
one_word_plain
  : DATE | TIME | DATETIME | BOOL | BOOLEAN | SERIAL | LINESTRING | MULTIPOINT | MULTILINESTRING | MULTIPOLYGON
  | GEOMETRYCOLLECTION | GEOMETRY | POINT | POLYGON | TINYBLOB | MEDIUMBLOB | LONGBLOB
  ;
text_type
  : one_word_text { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | LONG VARCHAR { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  ;
one_word_text : MEDIUMTEXT | LONG | TINYTEXT | LONGTEXT ;
integer_type : integer_word { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); } ;
integer_word : TINYINT | SMALLINT | MEDIUMINT | MIDDLEINT | INT | INTEGER | BIGINT | INT1 | INT2 | INT3 | INT4 | INT8 ;
real_type
  : REAL { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | DOUBLE { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | FLOAT8 { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | DOUBLE PRECISION { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  ;
decimal_type : decimal_word { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); } ;
decimal_word : DECIMAL | DEC | FIXED | NUMERIC | FLOAT | FLOAT4 ;
char_type : char_word { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); } ;
char_word : CHAR | CHARACTER | TEXT_ ;
varchar_type
  : VARCHAR { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | CHAR VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  | CHARACTER VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  ;
bit_or_national_type
  : bit_word { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | NATIONAL CHAR { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  | NATIONAL CHARACTER { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  ;
bit_word : BIT | NCHAR | BINARY | BLOB ;
varying_national_type
  : NVARCHAR { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | VARBINARY { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | NATIONAL VARCHAR { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  | NCHAR VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  | NCHAR VARCHAR { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  | NATIONAL CHAR VARYING
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  | NATIONAL CHARACTER VARYING
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
  ;
numeric_attributes
  :
  | SIGNED | UNSIGNED | ZEROFILL
  | SIGNED ZEROFILL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | UNSIGNED ZEROFILL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | ZEROFILL SIGNED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | ZEROFILL UNSIGNED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;

/* ---- cast types ---- */
cast_type
  : BINARY cast_length { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1, $2); }
  | CHARACTER cast_length charset_or_binary_option
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($1, RPN_DataType, $1, $2);
        BUILD($$, TMP_LIST, $1, $3); SUPPORTED($$, "4.0.6", "[N]CHAR[ACTER] data-type"); }
  | CHAR cast_length charset_or_binary_option
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($1, RPN_DataType, $1, $2);
        BUILD($$, TMP_LIST, $1, $3); SUPPORTED($$, "4.0.6", "[N]CHAR[ACTER] data-type"); }
  | NCHAR cast_length
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1, $2);
        SUPPORTED($$, "4.0.6", "[N]CHAR[ACTER] data-type"); }
  | cast_word { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
  | SIGNED int_keyword { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
  | UNSIGNED int_keyword { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
  | DECIMAL cast_scale
      { YYGUARD; SUPPORTED($1, "5.0.0", "DEC | DECIMAL"); RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName);
        BUILD($$, RPN_DataType, $1, $2); }
  | DEC cast_scale
      { YYGUARD; SUPPORTED($1, "5.0.0", "DEC | DECIMAL"); RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName);
        BUILD($$, RPN_DataType, $1, $2); }
  ;
cast_word : DATE | DATETIME | TIME | SIGNED | UNSIGNED ;
int_keyword : INT | INTEGER ;
cast_length
  :
  | '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
cast_scale
  :
  | '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
  | '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; WRAP($2, RPN_Size); WRAP($4, RPN_Scale); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  ;
