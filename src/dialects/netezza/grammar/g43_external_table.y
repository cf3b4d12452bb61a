/* CREATE EXTERNAL TABLE: its three forms, the load options of the USING
   clause (one production per option form) and the field definitions of
   LAYOUT. Data objects, log and output directories are text only. */

create_external_table_statement
    : CREATE EXTERNAL TABLE table_name '(' column_definitions ')' external_using_opt
      { YYGUARD; WRAP($6, RPN_RelationalProperties);
        BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    | CREATE EXTERNAL TABLE table_name SAMEAS table_name external_using
      { YYGUARD; BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | CREATE EXTERNAL TABLE string_value external_using_opt AS query_expr
      { YYGUARD; BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | CREATE EXTERNAL TABLE table_name string_value external_using_opt AS query_expr
      { YYGUARD; BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

external_using_opt
    : { }
    | external_using
    ;

external_using
    : USING '(' load_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

load_options
    : load_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | load_options load_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

load_option
    : BOOLSTYLE boolean_style { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COMPRESS load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CRINSTRING load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CTRLCHARS load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FILLRECORD load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IGNOREZERO load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INCLUDEZEROSECONDS load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REQUIREQUOTES load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TIMEROUNDNANOS load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRUNCSTRING load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TIMEEXTRAZEROS load_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATAOBJECT '(' string_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DATEDELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATESTYLE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DECIMALDELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ESCAPECHAR string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOGDIR string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULLVALUE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OUTPUTDIR string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RECORDDELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TIMEDELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DELIMITER string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENCODING LATIN9 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENCODING UTF8 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENCODING INTERNAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENCODING US7ASCII { YYGUARD; UNDOCUMENTED($2, "0", "US7ASCII"); BUILD($$, TMP_LIST, $1, $2); }
    | ENCODING string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FORMAT string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FORMAT TEXT_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FORMAT INTERNAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FORMAT FIXED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LAYOUT layout_fields ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MAXERRORS signed_integer_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MAXROWS signed_integer_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SKIPROWS signed_integer_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SOCKETBUFSIZE signed_integer_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | Y2BASE signed_integer_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | QUOTEDVALUE SINGLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | QUOTEDVALUE DOUBLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | QUOTEDVALUE YES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | QUOTEDVALUE NO { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | QUOTEDVALUE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RECORDLENGTH field_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REMOTESOURCE ODBC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REMOTESOURCE JDBC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REMOTESOURCE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TIMESTYLE _12HOUR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TIMESTYLE _24HOUR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TIMESTYLE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | identifier expr
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); MESSAGE($$, SEV_ERROR, "Unknown load option name"); }
    ;

boolean_style
    : _1_0
    | T_F
    | Y_N
    | TRUE_FALSE
    | YES_NO
    | string_value
    ;

/* A load boolean: the boolean value, or a string checked against the
   yes/no words. A string is read both ways; each reading's check drops
   it while the engine explores when its words do not hold the text. */
load_boolean
    : boolean_value
    | string_value
      [ RESERVED_USE(!::ZK7NS::ora_act::UnquotedLowerIn($1, "yes no y n"), $1, SEV_ERROR,
                     "Bad boolean external representation"); ]
    ;

/* ---- LAYOUT field definitions: six optional parts ---- */
/* An element with none of its parts is reported at the "(" or "," before
   it (an empty element has no text of its own to point at) and adds nothing. */
layout_fields
    : '(' field_definition
      { YYGUARD; if (IS_EMPTY($2)) MESSAGE($1, SEV_ERROR, "Definition expected"); BUILD($$, TMP_LIST2, $1, $2); }
    | layout_fields ',' field_definition
      { YYGUARD; if (IS_EMPTY($3)) MESSAGE($2, SEV_ERROR, "Definition expected"); APPEND($1, $2, $3); $$ = $1; }
    ;

field_definition
    : field_ref_opt field_name_opt field_type_opt field_style_opt field_length_opt field_null_opt
      { YYGUARD;
        if (!(IS_EMPTY($1) && IS_EMPTY($2) && IS_EMPTY($3) && IS_EMPTY($4) && IS_EMPTY($5) && IS_EMPTY($6)))
          BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

field_ref_opt
    : { }
    | REF
    | FILLER
    ;

field_name_opt
    : { }
    | identifier
    ;

field_type_opt
    : { }
    | CHAR field_char_size_opt { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VARCHAR field_char_size_opt { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NCHAR field_char_size_opt { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NVARCHAR field_char_size_opt { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INT1
    | INT2
    | INT4
    | INT8
    | INT
    | UINT1
    | UINT2
    | UINT4
    | UINT8
    | UINT_
    | NUMERIC
    | FLOAT
    | DOUBLE
    | DATE
    | TIME
    | TIMESTAMP
    | TIMETZ
    ;

field_char_size_opt
    : { }
    | '(' signed_integer ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

field_style_opt
    : { }
    | BOOL_ { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | BOOL_ boolean_style { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BOOLEAN { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | BOOLEAN boolean_style { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INTERNAL
    | DECIMAL
    | DECIMAL string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FLOATING
    | SCIENTIFIC { YYGUARD; BUILD($$, TMP_LIST, $1); MESSAGE($$, SEV_ERROR, "Scientific style is not yet supported"); }
    | SCIENTIFIC string_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); MESSAGE($$, SEV_ERROR, "Scientific style is not yet supported"); }
    | date_style
    | time_style
    | date_style time_style { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

date_style
    : date_order
    | date_order string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATEDELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

date_order
    : DMY
    | MDY
    | YDM { YYGUARD; UNDOCUMENTED($1, "0", "YDM"); }
    | DYM { YYGUARD; UNDOCUMENTED($1, "0", "DYM"); }
    | MYD { YYGUARD; UNDOCUMENTED($1, "0", "MYD"); }
    | YMD
    | DMONY
    | Y2MD
    | MDY2
    | DMY2
    | DMONY2
    | MONDY2
    ;

/* A time word with up to two strings: zero, one and two strings are
   separate alternatives, so one string has a single reading. */
time_style
    : time_word
    | time_word string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | time_word string_value string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TIMEDELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TIMEDELIM string_value DECIMALDELIM string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

time_word
    : _12HOUR
    | _24HOUR
    ;

field_length_opt
    : { }
    | field_length
    ;

field_length
    : BYTES field_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CHARACTERS field_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A length: a marker (&, && or @) with an optional signed integer, or a
   signed integer alone. */
field_size
    : field_size_marker
    | field_size_marker signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | signed_integer
    ;

field_size_marker
    : '&'
    | '&' '&' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '@'
    ;

field_null_opt
    : { }
    | NULLIF field_null_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULLIF field_size Equal field_null_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | NULLIF field_size Equal field_null_value field_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

field_null_value
    : signed_integer_expr
    | string_value
    ;
