/* Function calls: plain, schema- and SYSIBM-qualified calls, the argument
   list, ALL / DISTINCT before an aggregate's argument, name(*), the ODBC
   escape {fn ...}, EXTRACT, CAST and XMLCAST with the graphic and
   large-object CAST types. Plain calls may not take the XML functions'
   names, and ALL or DISTINCT alone is no argument. */

function_call
    : call_body { YYGUARD; WRAP($1, RPN_QName); ZOS_WRAP_E($1, ::ZK7NS::zos_act::FUNCTION_CALL); $$ = $1; }
    | '{' FN call_body '}'
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); ZOS_WRAP_E($$, ::ZK7NS::zos_act::ODBC_FUNCTION_CALL); }
    | CAST '(' expression AS cast_target_type ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($5, RPN_DataType); BUILD($3, RPN_Param, $3, $4, $5);
        WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $6); ZOS_WRAP_E($$, ::ZK7NS::zos_act::FUNCTION_CALL); }
    | plain_function_name '(' expression AS cast_target_type ')'
      [ ZOS_CHECK(UPPER_IS($1, "XMLCAST"), $1, "XMLCAST"); YYGUARD; WRAP($5, RPN_DataType); BUILD($3, RPN_Param, $3, $4, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); SUPPORTED($$, "9.1.0", "XMLCAST");
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::FUNCTION_CALL); ]
    | extract_name '(' extract_unit FROM expression ')'
      { YYGUARD; BUILD($3, RPN_ParamMode, $3, $4); BUILD($3, RPN_Param, $3, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); ZOS_WRAP_E($$, ::ZK7NS::zos_act::FUNCTION_CALL); }
    ;

/* The name and the argument part, spliced into the call's RPN_QName. A
   call that has read its arguments checks that its name is none of the XML
   functions' names; the ALL / DISTINCT form takes an aggregate's name, the
   (*) form COUNT or COUNT_BIG. */
call_body
    : plain_function_name call_arguments
      [ ZOS_REFUSE(::ZK7NS::zos_act::XmlFunctionName($1), $1, kXmlFunctionGuard); YYGUARD; BUILD($$, TMP_LIST, $1, $2); ]
    | sysibm_qualifier identifier call_arguments
      [ ZOS_REFUSE(::ZK7NS::zos_act::XmlFunctionName($2), $2, kXmlFunctionGuard); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    | plain_function_name aggregate_arguments
      [ ZOS_AGGREGATE_CHECK($1); YYGUARD; ::ZK7NS::zos_act::AggregateNote(*this, $1); BUILD($$, TMP_LIST, $1, $2); ]
    | sysibm_qualifier identifier aggregate_arguments
      [ ZOS_AGGREGATE_CHECK($2); YYGUARD; ::ZK7NS::zos_act::AggregateNote(*this, $2); BUILD($$, TMP_LIST, $1, $2, $3); ]
    | plain_function_name count_star_arguments
      [ ZOS_CHECK(UPPER_IN($1, "COUNT COUNT_BIG"), $1, "COUNT, COUNT_BIG"); YYGUARD; BUILD($$, TMP_LIST, $1, $2); ]
    | sysibm_qualifier identifier count_star_arguments
      [ ZOS_CHECK(UPPER_IN($2, "COUNT COUNT_BIG"), $2, "COUNT, COUNT_BIG"); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    | identifier '.' identifier function_arguments { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

count_star_arguments
    : '(' '*' ')'
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); ZOS_WRAP_E($2, ::ZK7NS::zos_act::QNAME);
        WRAP($2, RPN_Param); WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

call_arguments
    : function_arguments
    | '(' set_quantifier all_distinct_marker ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

/* name ( ALL / DISTINCT expression ): the name is an aggregate's. */
aggregate_arguments
    : '(' set_quantifier expression ')'
      { YYGUARD; WRAP($2, RPN_ParamMode); BUILD($2, RPN_Param, $2, $3); WRAP($2, RPN_ParamList);
        BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

plain_function_name
    : identifier
    | name_keyword
    | USER { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

sysibm_qualifier
    : SYSIBM '.' { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2); }
    ;

set_quantifier
    : ALL
    | DISTINCT
    ;

/* ALL or DISTINCT with nothing after it is no function argument. */
all_distinct_marker
    : [ ZOS_REFUSE(true, yyvsp[-1], "Not expecting ALL or DISTINCT as function name"); ]
    ;

function_arguments
    : '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '(' function_argument_list ')' { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

function_argument_list
    : expression { YYGUARD; WRAP($1, RPN_Param); BUILD($$, TMP_LIST2, $1); }
    | function_argument_list ',' expression { YYGUARD; WRAP($3, RPN_Param); APPEND($1, $2, $3); $$ = $1; }
    ;

extract_name
    : EXTRACT
    | sysibm_qualifier EXTRACT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

extract_unit
    : YEAR | MONTH | DAY | HOUR | MINUTE | SECOND
    | TIMEZONE_HOUR { YYGUARD; SUPPORTED($1, "10.0.0", "TIMEZONE_HOUR"); }
    | TIMEZONE_MINUTE { YYGUARD; SUPPORTED($1, "10.0.0", "TIMEZONE_MINUTE"); }
    ;

/* CAST and XMLCAST targets: the types XMLSERIALIZE and XMLTABLE name as
   well, ROWID, XML, and a distinct type by its name of one or two parts. */
cast_target_type
    : cast_data_type
    | rowid_builtin_type
    | xml_builtin_type
    | routine_name
    ;

/* CAST types: the graphic and large-object families here, the others from
   the data types. */
cast_data_type
    : data_type
    | lob_cast_type
    | builtin_blob_name opt_lob_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

lob_cast_type
    : lob_type_name opt_lob_length opt_lob_encoding { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

lob_type_name
    : lob_type_word { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' lob_type_word { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); RENAME_KEYWORDS($$); }
    | CHARACTER LARGE OBJECT { YYGUARD; BUILD($$, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    | CHAR LARGE OBJECT { YYGUARD; BUILD($$, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    ;

lob_type_word
    : GRAPHIC
    | VARGRAPHIC
    | DBCLOB
    | CLOB
    ;

opt_lob_length
    : { }
    | '(' IntegerLiteral opt_lob_multiplier opt_length_unit ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_lob_multiplier
    : { }
    | K
    | M
    | G
    ;

opt_length_unit
    : { }
    | CODEUNITS16
    | CODEUNITS32
    | OCTETS
    ;

opt_lob_encoding
    : { }
    | CCSID IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID encoding_scheme { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FOR SBCS DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FOR MIXED DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FOR BIT DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
