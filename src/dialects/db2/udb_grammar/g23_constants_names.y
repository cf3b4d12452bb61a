/* Constants (numeric, DECFLOAT special values, hexadecimal, Unicode with
   UESCAPE, signed) and the one- and two-part object names of DDL
   statements, with comma-separated name lists. */

numeric_constant
    : IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_NUM_LITERAL); $$ = $1; }
    | DecimalLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_NUM_LITERAL); $$ = $1; }
    | FloatLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_NUM_LITERAL); $$ = $1; }
    | decfloat_special
      { YYGUARD; SUPPORTED($1, "9.5.0", "DECFLOAT constant"); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_NUM_LITERAL);
        $$ = $1; }
    ;

decfloat_special
    : INF | INFINITY_ | NAN_ | SNAN
    ;

hex_constant
    : HexLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_HEX_LITERAL); $$ = $1; }
    ;

unicode_string_constant
    : UnicodeStringLiteral
      { YYGUARD; SUPPORTED($1, "9.5.0", "Unicode string literal"); WRAP($1, RPN_Expr);
        EXPR_CAT($1, UDB_STRING_LITERAL); $$ = $1; }
    | UnicodeStringLiteral UESCAPE StringLiteral
      { YYGUARD; SUPPORTED($1, "9.5.0", "Unicode string literal");
        if (!UDB_ONE_CHARACTER_STRING($3)) MESSAGE($3, SEV_ERROR, "Wrong string constant (size<>1)");
        BUILD($2, RPN_Escape, $2, $3); WRAP($2, RPN_Todo); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_STRING_LITERAL);
        APPEND($1, $2); $$ = $1; }
    ;

/* A sign before a constant. */
signed_constant
    : '+' unsigned_constant { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_UNARY_PLUS); }
    | '-' unsigned_constant { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_UNARY_MINUS); }
    ;

unsigned_constant
    : numeric_constant
    | hex_constant
    | unicode_string_constant
    | StringLiteral
    ;

/* ---- Object names of one or two parts ---- */

tablespace_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

trigger_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

type_mapping_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

/* A user-defined type name; a schema SYSPROC is refused on every
   reduction. */
udt_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier sysproc_check '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $3, $4); }
    ;

sysproc_check
    : [ if (HAS_VALUE_CI($0, "SYSPROC")) MESSAGE($0, SEV_ERROR, EXPECTING_TEXT("Not a 'SYSPROC'")); ]
    ;

view_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

wrapper_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | wrapper_keyword { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

wrapper_keyword
    : DRDA | INFORMIX | MSSQLODBC3 | ODBC | OLEDB | NET8 | CTLIB | TERADATA
    ;

security_label_name
    : identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

security_label_component_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

security_policy_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

xsr_object_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

xml_element_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

xml_attribute_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;
