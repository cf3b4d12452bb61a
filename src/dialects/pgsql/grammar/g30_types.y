/* Data types with their arguments, time-zone and interval qualifiers and
   array bounds; names, column names, column lists and name lists; signed
   integers. Built-in type keywords become ordinary name nodes. */

data_type
    : simple_type
    | simple_type array_bounds
      { YYGUARD; BUILD($$, RPN_DataType, $1, $2); DATATYPE_CAT($$, ::ZK7NS::pg_act::DT_ARRAY); }
    | simple_type ARRAY array_bounds { YYGUARD; BUILD($2, RPN_Todo, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;
array_bounds
    : array_bound { YYGUARD; WRAP($1, RPN_ArrayBounds); $$ = $1; }
    | array_bounds array_bound { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
array_bound
    : '[' ']' { YYGUARD; BUILD($$, RPN_EmptyBound, $1, $2); }
    | '[' IntegerLiteral ']'
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::NONBOOLEAN | ::ZK7NS::pg_act::NUM_LITERAL);
        BUILD($$, RPN_Bound, $1, $2, $3); }
    ;

simple_type
    : builtin_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | char_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | char_type '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | NUMERIC { YYGUARD; TYPE_NAME($1); WRAP($1, RPN_DataType); $$ = $1; }
    | PgDataType '(' IntegerLiteral ')'
      { YYGUARD; TYPE_NAME($1); WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | PgDataType '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; TYPE_NAME($1); WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    | time_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | interval_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | qualified_name { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | qualified_name '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | qualified_name '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    ;
builtin_type
    : builtin_type_word { YYGUARD; TYPE_NAME($1); $$ = $1; }
    | DOUBLE PRECISION
      { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    ;
builtin_type_word
    : DATE | ANY | BIGINT | INT8 | INT | BIGSERIAL | SERIAL8 | BOOLEAN | BOOL | BOX | CIDR | CIRCLE | DOUBLE
    | FLOAT8 | INET | INTEGER | INT4 | LINE | LSEG | MACADDR | MONEY | PATH | POINT | POLYGON | REAL | FLOAT4
    | SMALLINT | INT2 | SERIAL | SERIAL4 | TEXT_
    ;
char_type
    : char_type_word { YYGUARD; TYPE_NAME($1); $$ = $1; }
    | BIT VARYING { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    | CHARACTER VARYING { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    ;
char_type_word : BIT | VARBIT | VARCHAR | CHARACTER | CHAR ;

time_type
    : time_word opt_time_zone { YYGUARD; TYPE_NAME($1); BUILD($$, TMP_LIST, $1, $2); }
    | time_word '(' IntegerLiteral ')' opt_time_zone
      { YYGUARD; TYPE_NAME($1); WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
time_word : TIME | TIMETZ | TIMESTAMP | TIMESTAMPTZ ;
opt_time_zone
    : { }
    | WITH TIME ZONE { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3); }
    | WITHOUT TIME ZONE { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3); }
    ;
interval_type
    : INTERVAL opt_interval_fields { YYGUARD; TYPE_NAME($1); BUILD($$, TMP_LIST, $1, $2); }
    | INTERVAL '(' IntegerLiteral ')' opt_interval_fields
      { YYGUARD; TYPE_NAME($1); WRAP($3, RPN_Size); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
opt_interval_fields
    : { }
    | interval_high TO interval_low
      { YYGUARD; WRAP($1, RPN_IntervalAttrHigh); WRAP($3, RPN_IntervalAttrLow); BUILD($$, RPN_IntervalAttributes, $1, $2, $3); }
    ;
interval_high : YEAR | MONTH | DAY | HOUR | MINUTE ;
interval_low : YEAR | MONTH | DAY | HOUR | MINUTE | SECOND ;

/* ---- names ---- */
simple_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;
qualified_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;
column_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;
name_list
    : qualified_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | name_list ',' qualified_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- column lists ---- */
column_list
    : '(' column_name_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_column_list : { } | column_list ;
column_name_list
    : column_item { YYGUARD; WRAP($1, RPN_ColumnList); $$ = $1; }
    | column_name_list ',' column_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
column_item
    : column_name { YYGUARD; WRAP($1, RPN_Column); $$ = $1; }
    | column_name subscripts { YYGUARD; BUILD($$, RPN_Column, $1, $2); }
    ;
opt_name_column_list
    : { }
    | '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.1", "Do not use empty parens", " ( ) "); }
    | '(' name_columns ')' { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
name_columns
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Column); BUILD($$, TMP_LIST2, $1); }
    | name_columns ',' identifier { YYGUARD; WRAP($3, RPN_QName); WRAP($3, RPN_Column); APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- signed integers ---- */
signed_integer_plain
    : IntegerLiteral
    | '+' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
