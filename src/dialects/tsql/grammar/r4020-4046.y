/* Rules 4020..4046: BULK INSERT with its parenthesised WITH options. The
   data file name is text only; nothing opens it. Numeric options take a
   bare integer, text options a string literal. */

bulk_insert_statement
    : /*#4020*/ BULK INSERT full_object_name FROM string_value opt_bulk_insert_with_options { YYGUARD; BUILD($$, RPN_BulkInsert, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); NOT_SQL_AZURE($$); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_bulk_insert_with_options
    : /*#4021*/ %prec LOW_PRECEDENCE
    | /*#4022*/ WITH '(' bulk_insert_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

bulk_insert_option_list
    : /*#4023*/ bulk_insert_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4024*/ bulk_insert_option_list ',' bulk_insert_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

bulk_insert_option
    : /*#4025*/ BATCHSIZE Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4026*/ CHECK_CONSTRAINTS
    | /*#4027*/ CODEPAGE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4028*/ DATAFILETYPE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4029*/ ERRORFILE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "ERRORFILE = 'file_name'"); }
    | /*#4030*/ FIELDTERMINATOR Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4031*/ FIRSTROW Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4032*/ FIRE_TRIGGERS { YYGUARD; SUPPORTED($$, "8.0.0", "FIRE_TRIGGERS"); }
    | /*#4033*/ FORMATFILE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4034*/ KEEPIDENTITY
    | /*#4035*/ KEEPNULLS
    | /*#4036*/ KILOBYTES_PER_BATCH Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4037*/ LASTROW Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4038*/ MAXERRORS Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4039*/ bulk_insert_order_option
    | /*#4040*/ ROWS_PER_BATCH Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4041*/ ROWTERMINATOR Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4042*/ TABLOCK
    ;

bulk_insert_order_option
    : /*#4043*/ ORDER '(' bulk_insert_order_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

bulk_insert_order_column_list
    : /*#4044*/ bulk_insert_order_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4045*/ bulk_insert_order_column_list ',' bulk_insert_order_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

bulk_insert_order_column
    : /*#4046*/ identifier opt_sort_direction { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
