/* Data types by family and by context, and the literals. Type words are
   re-typed to identifier kinds (numeric, character, boolean, text and record
   words to keyword identifiers, date and time words, XID and REFTABLE to
   identifiers); the words of typed literals keep their keyword kinds. */

/* ---- contexts ---- */
/* Column type (column definitions, the :: operator). */
data_type
    : dt_column_family { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;
dt_column_family
    : dt_integer
    | dt_float
    | dt_decimal
    | dt_character
    | dt_varying_len
    | dt_varying_nolen
    | dt_datetime_full
    | dt_object
    | dt_xid
    | dt_boolean
    | dt_text
    ;

/* Target of CAST. */
data_type_cast
    : dt_cast_family { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;
dt_cast_family
    : dt_integer
    | dt_float
    | dt_decimal
    | dt_character
    | dt_varying_len
    | dt_datetime_full
    | dt_object
    | dt_boolean
    | dt_text
    ;

/* Routine parameter type. */
data_type_param
    : dt_cast_family { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | dt_xid { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* VARRAY element type. */
data_type_element
    : dt_element_family { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;
dt_element_family
    : dt_integer
    | dt_float
    | dt_decimal
    | dt_character
    | dt_varying_len
    | dt_varying_nolen
    | dt_datetime_short
    | dt_object
    | dt_xid
    | dt_boolean
    | dt_anchor
    ;

/* Variable and constant type. */
data_type_variable
    : dt_element_family { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | dt_row_anchor { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | dt_record { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* RETURNS type. */
data_type_return
    : dt_return_family { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;
dt_return_family
    : dt_integer
    | dt_float
    | dt_decimal
    | dt_character
    | dt_varying_len
    | dt_datetime_full
    | dt_object
    | dt_xid
    | dt_reftable
    | dt_text
    ;

/* Sequence type: the integer type's name, not wrapped. */
data_type_sequence
    : dt_integer
    ;

/* ALTER TABLE ... MODIFY COLUMN: the name and size parts, not wrapped. */
data_type_modify
    : dt_varying_len
    ;

/* ---- families ---- */
dt_integer
    : dt_integer_word { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;
dt_integer_word
    : BYTEINT
    | INT1
    | SMALLINT
    | INT2
    | INTEGER
    | INT
    | INT4
    | BIGINT
    | INT8
    ;

dt_boolean
    : BOOL_ { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | BOOLEAN { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

dt_text
    : TEXT_ { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

dt_record
    : RECORD { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

dt_float
    : dt_float_word { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | FLOAT dt_size
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | DOUBLE PRECISION
      { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    ;
dt_float_word
    : FLOAT
    | REAL
    | FLOAT4
    | DOUBLE
    | FLOAT8
    ;

dt_decimal
    : dt_decimal_word { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | dt_decimal_word dt_size
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | dt_decimal_word '(' signed_integer ',' signed_integer ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($3, RPN_Size); WRAP($5, RPN_Scale);
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;
dt_decimal_word
    : DECIMAL
    | DEC
    | NUMERIC
    ;

/* A length or precision: ( n ). */
dt_size
    : '(' signed_integer ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
/* A character length: ( n ) or ( ANY ). */
dt_char_size
    : dt_size
    | '(' ANY ')' { YYGUARD; WRAP($2, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* CHARACTER and CHAR, re-typed where they are read. */
dt_char_word
    : CHARACTER { YYGUARD; RENAME($1, RPT_KeywordIdentifier); $$ = $1; }
    | CHAR { YYGUARD; RENAME($1, RPT_KeywordIdentifier); $$ = $1; }
    ;

dt_character
    : dt_char_name
    | dt_char_name dt_char_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
dt_char_name
    : dt_char_word { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | NATIONAL dt_char_word { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2); }
    | NCHAR { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

dt_varying_len
    : dt_varying_name dt_char_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
dt_varying_nolen
    : dt_varying_name
    ;
dt_varying_name
    : VARCHAR { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | NVARCHAR { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | dt_char_word VARYING
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$);
        WRAP($$, RPN_QName); }
    | NATIONAL dt_char_word VARYING
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); RENAME($1, RPT_KeywordIdentifier);
        BUILD($$, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    ;

/* Date and time: the short forms (TIME may carry its zone clause). */
dt_datetime_short
    : dt_datetime_word { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | TIME dt_zone_attributes
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    ;
dt_datetime_word
    : TIME
    | TIMETZ
    | TIMESPAN
    | TIMESTAMP
    | DATETIME
    | INTERVAL
    ;
/* The full forms add the zones of TIMESTAMP and DATETIME and the interval
   qualifier. */
dt_datetime_full
    : dt_datetime_short
    | TIMESTAMP dt_zone_attributes
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | DATETIME dt_zone_attributes
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | INTERVAL dt_interval_first TO dt_interval_second
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($2, RPN_Todo, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $2); }
    ;
dt_zone_attributes
    : WITH TIME ZONE { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3); }
    | WITHOUT TIME ZONE { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3); }
    ;
dt_interval_first
    : YEAR
    | MONTH
    | DAY
    | HOUR
    | MINUTE
    ;
dt_interval_second
    : dt_interval_first
    | SECOND
    ;

/* A type named by an object name of one to three parts (DATE among them). */
dt_object
    : name3
    ;

dt_xid
    : XID { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

dt_reftable
    : REFTABLE '(' name3 ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

dt_anchor
    : name3 '%' TYPE { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3); }
    ;
dt_row_anchor
    : name3 '%' ROWTYPE { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3); }
    ;

/* ---- literals ---- */
literal
    : IntegerLiteral { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::NUM_LITERAL); $$ = $1; }
    | DecimalLiteral { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::NUM_LITERAL); $$ = $1; }
    | FloatLiteral { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::NUM_LITERAL); $$ = $1; }
    | string_value
    | HexLiteral { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::HEX_LITERAL); $$ = $1; }
    | HexDigitLiteral { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::HEX_LITERAL); $$ = $1; }
    | interval_word string_value
      { YYGUARD; WRAP($2, RPN_IntervalAttributes); BUILD($$, RPN_Expr, $1, $2); NZ_CAT($$, ::ZK7NS::nz_act::INTERVAL_); }
    | timestamp_word StringLiteral
      { YYGUARD; BUILD($$, RPN_TimeLiteral, $1, $2); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL);
        NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL); }
    | timestamp_word StringLiteral AT TIME ZONE string_value
      { YYGUARD; BUILD($3, RPN_TimeZoneAttributes, $3, $4, $5, $6);
        BUILD($1, RPN_TimeLiteral, $1, $2); NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::TIME_LITERAL);
        BUILD($$, RPN_Expr, $1, $3); NZ_CAT($$, ::ZK7NS::nz_act::TIME_LITERAL); }
    | TIME StringLiteral
      { YYGUARD; BUILD($$, RPN_TimeLiteral, $1, $2); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL);
        NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL); }
    | TIME dt_zone_attributes StringLiteral
      { YYGUARD; BUILD($$, RPN_TimeLiteral, $1, $2, $3); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL);
        NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL); }
    | TIMETZ StringLiteral
      { YYGUARD; BUILD($$, RPN_TimeLiteral, $1, $2); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL);
        NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::TIME_LITERAL); }
    | DATE StringLiteral
      { YYGUARD; BUILD($$, RPN_DateLiteral, $1, $2); NZ_WRAP_EXPR($$, ::ZK7NS::nz_act::DATE_LITERAL); }
    | keyword_literal { YYGUARD; NZ_WRAP_EXPR($1, ::ZK7NS::nz_act::BOOLEAN_LITERAL); $$ = $1; }
    ;
interval_word
    : INTERVAL
    | TIMESPAN
    ;
timestamp_word
    : TIMESTAMP
    | DATETIME
    ;
/* TRUE, FALSE, ON, OFF and NULL share one category. */
keyword_literal
    : TRUE_
    | FALSE_
    | ON
    | OFF
    | NULL_
    ;
