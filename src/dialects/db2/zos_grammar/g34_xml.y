/* The XML functions (XMLQUERY, XMLPARSE, XML2CLOB, XMLAGG, XMLTABLE, XMLPI,
   XMLSERIALIZE, XMLELEMENT, XMLNAMESPACES, XMLATTRIBUTES, XMLFOREST,
   XMLMODIFY), with the PASSING clause they share with XMLEXISTS. The name is an
   ordinary identifier checked against the function's own spelling as soon
   as it is read, so that a reading that took it for another call drops out. */

function_call
    : xml_function { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::FUNCTION_CALL); $$ = $1; }
    ;

xml_function
    : identifier xmlquery_marker '(' xquery_string opt_xmlquery_clauses ')'
      [ YYGUARD; if (!IS_EMPTY($5)) WRAP($5, RPN_XmlqueryArgsClause); BUILD($$, RPN_QName, $1, $3, $4, $5, $6);
        ZOS_XML_NOTE($$, "XMLQUERY function"); ]
    | identifier xmlparse_marker '(' DOCUMENT expression opt_whitespace_option ')'
      [ YYGUARD; WRAP($4, RPN_ParamMode); BUILD($4, RPN_Param, $4, $5, $6); WRAP($4, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $3, $4, $7); ZOS_XML_NOTE($$, "XMLPARSE function"); ]
    | xml2clob_name '(' expression ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | identifier xmlagg_marker '(' expression opt_xmlagg_order ')'
      [ YYGUARD; WRAP($4, RPN_Param); WRAP($4, RPN_ParamList); BUILD($$, RPN_QName, $1, $3, $4, $5, $6); ]
    ;

xmltable_function
    : identifier xmltable_marker '(' xquery_string opt_xmlquery_passing opt_xmltable_columns ')'
      [ YYGUARD; if (!IS_EMPTY($5)) WRAP($5, RPN_XmlqueryArgsClause); BUILD($$, RPN_QName, $1, $3, $4, $5, $6, $7);
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::FUNCTION_CALL); SUPPORTED($$, "9.1.0", "XMLTABLE function"); ]
    ;

xmlquery_marker : [ ZOS_CHECK(UPPER_IS(yyvsp[0], "XMLQUERY"), yyvsp[0], "XMLQUERY"); ] ;
xmlparse_marker : [ ZOS_CHECK(UPPER_IS(yyvsp[0], "XMLPARSE"), yyvsp[0], "XMLPARSE"); ] ;
xmlagg_marker : [ ZOS_CHECK(UPPER_IS(yyvsp[0], "XMLAGG"), yyvsp[0], "XMLAGG"); ] ;
xmltable_marker : [ ZOS_CHECK(UPPER_IS(yyvsp[0], "XMLTABLE"), yyvsp[0], "XMLTABLE"); ] ;

xml2clob_name
    : identifier [ ZOS_CHECK(UPPER_IS($1, "XML2CLOB"), $1, "XML2CLOB"); ]
    | SYSIBM '.' identifier
      [ ZOS_CHECK(UPPER_IS($3, "XML2CLOB"), $3, "XML2CLOB"); YYGUARD; RENAME($1, RPT_Identifier_);
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

/* The XQuery string as the call's first parameter. */
xquery_string
    : StringLiteral { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::STRING_LITERAL); WRAP($1, RPN_Param); WRAP($1, RPN_ParamList); $$ = $1; }
    ;

opt_xmlquery_clauses
    : { }
    | xmlquery_clauses
    ;

xmlquery_clauses
    : xmlquery_clause { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | xmlquery_clauses xmlquery_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

xmlquery_clause
    : xmlquery_passing
    | RETURNING SEQUENCE { YYGUARD; BUILD($$, RPN_XmlqueryReturningClause, $1, $2); }
    | RETURNING SEQUENCE BY REF { YYGUARD; BUILD($$, RPN_XmlqueryReturningClause, $1, $2, $3, $4); }
    | EMPTY ON EMPTY { YYGUARD; BUILD($$, RPN_XmlqueryEmptySequence, $1, $2, $3); }
    ;

xmlquery_passing
    : PASSING xmlquery_arguments { YYGUARD; BUILD($$, RPN_XmlPassingClause, $1, $2); }
    | PASSING BY REF xmlquery_arguments { YYGUARD; BUILD($$, RPN_XmlPassingClause, $1, $2, $3, $4); }
    ;

xmlquery_arguments
    : xmlquery_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xmlquery_arguments ',' xmlquery_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

xmlquery_argument
    : expression { YYGUARD; WRAP($1, RPN_XmlqueryArg); $$ = $1; }
    | expression AS identifier { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_XmlqueryArg, $1, $2); }
    ;

opt_whitespace_option
    : { }
    | STRIP WHITESPACE { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    | PRESERVE WHITESPACE { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    ;

opt_xmlagg_order
    : { }
    | ORDER BY xmlagg_order_items { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;

xmlagg_order_items
    : sort_key { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xmlagg_order_items ',' sort_key { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_xmltable_columns
    : { }
    | COLUMNS xmltable_columns { YYGUARD; BUILD($$, RPN_XmltableColumnSpecs, $1, $2); }
    ;

xmltable_columns
    : xmltable_column { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | xmltable_columns ',' xmltable_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* Each column definition lies flat in the column specifications. */
xmltable_column
    : simple_name FOR ORDINALITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | simple_name cast_data_type opt_xmltable_path { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_xmltable_path
    : { }
    | PATH StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The constructors and XMLSERIALIZE, XMLMODIFY. */
xml_function
    : identifier xmlpi_marker '(' NAME identifier opt_xml_further_argument ')'
      [ YYGUARD; WRAP($5, RPN_QName); ZOS_WRAP_E($5, ::ZK7NS::zos_act::QNAME); WRAP($4, RPN_ParamMode);
        BUILD($4, RPN_Param, $4, $5); BUILD($4, RPN_ParamList, $4, $6); BUILD($$, RPN_QName, $1, $3, $4, $7);
        ZOS_XML_NOTE($$, "XMLPI function"); ]
    | xmlserialize_name '(' opt_content expression AS cast_data_type opt_xml_declaration ')'
      { YYGUARD; WRAP($6, RPN_DataType); BUILD($3, RPN_Param, $3, $4, $5, $6, $7); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $8); ZOS_XML_NOTE($$, "XMLSERIALIZE function"); }
    | identifier xmlelement_marker '(' NAME identifier opt_xml_further_arguments opt_xml_options ')'
      [ ZOS_REFUSE(!IS_EMPTY($7) && IS_EMPTY($6), $1, kXmlOptionText);
        YYGUARD; WRAP($5, RPN_QName); ZOS_WRAP_E($5, ::ZK7NS::zos_act::QNAME); WRAP($4, RPN_ParamMode);
        BUILD($4, RPN_Param, $4, $5); BUILD($4, RPN_ParamList, $4, $6); BUILD($$, RPN_QName, $1, $3, $4, $7, $8);
        SUPPORTED($$, "8.1.0", "XMLELEMENT function"); ]
    | identifier xmlnamespaces_marker '(' namespace_declarations ')'
      [ YYGUARD; WRAP($4, RPN_ParamList); BUILD($$, RPN_QName, $1, $3, $4, $5); ]
    | xmlattributes_name '(' xml_named_items ')'
      { YYGUARD; WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | xmlforest_name '(' xml_named_items opt_xml_options ')'
      { YYGUARD; WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | xmlmodify_name '(' xml_named_items ')'
      { YYGUARD; WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "XMLMODIFY"); }
    ;

xmlpi_marker : [ ZOS_CHECK(UPPER_IS(yyvsp[0], "XMLPI"), yyvsp[0], "XMLPI"); ] ;
xmlelement_marker : [ ZOS_CHECK(UPPER_IS(yyvsp[0], "XMLELEMENT"), yyvsp[0], "XMLELEMENT"); ] ;
xmlnamespaces_marker : [ ZOS_CHECK(UPPER_IS(yyvsp[0], "XMLNAMESPACES"), yyvsp[0], "XMLNAMESPACES"); ] ;

/* The names that may be SYSIBM-qualified: the qualifier becomes a name. */
xmlserialize_name
    : identifier [ ZOS_CHECK(UPPER_IS($1, "XMLSERIALIZE"), $1, "XMLSERIALIZE"); ]
    | SYSIBM '.' identifier
      [ ZOS_CHECK(UPPER_IS($3, "XMLSERIALIZE"), $3, "XMLSERIALIZE"); YYGUARD; RENAME($1, RPT_Identifier_);
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

xmlattributes_name
    : identifier [ ZOS_CHECK(UPPER_IS($1, "XMLATTRIBUTES"), $1, "XMLATTRIBUTES"); ]
    | SYSIBM '.' identifier
      [ ZOS_CHECK(UPPER_IS($3, "XMLATTRIBUTES"), $1, "XMLATTRIBUTES"); YYGUARD; RENAME($1, RPT_Identifier_);
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

xmlforest_name
    : identifier [ ZOS_CHECK(UPPER_IS($1, "XMLFOREST"), $1, "XMLFOREST"); ]
    | SYSIBM '.' identifier
      [ ZOS_CHECK(UPPER_IS($3, "XMLFOREST"), $3, "XMLFOREST"); YYGUARD; RENAME($1, RPT_Identifier_);
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

xmlmodify_name
    : identifier [ ZOS_CHECK(UPPER_IS($1, "XMLMODIFY"), $1, "XMLMODIFY"); ]
    | SYSIBM '.' identifier
      [ ZOS_CHECK(UPPER_IS($3, "XMLMODIFY"), $1, "XMLMODIFY"); YYGUARD; RENAME($1, RPT_Identifier_);
        BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

opt_xml_further_argument
    : { }
    | ',' expression { YYGUARD; WRAP($2, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The further arguments of XMLELEMENT: namespaces, attributes, contents. */
opt_xml_further_arguments
    : { }
    | xml_further_arguments
    ;

xml_further_arguments
    : ',' expression { YYGUARD; WRAP($2, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    | xml_further_arguments ',' expression { YYGUARD; WRAP($3, RPN_Param); APPEND($1, $2, $3); $$ = $1; }
    ;

opt_content
    : { }
    | CONTENT { YYGUARD; WRAP($1, RPN_ParamMode); $$ = $1; }
    ;

/* INCLUDING / EXCLUDING XMLDECLARATION and VERSION '1.0', in either order. */
opt_xml_declaration
    : { }
    | xml_declaration_parts { YYGUARD; WRAP($1, RPN_XmlserializeDeclaration); $$ = $1; }
    ;

xml_declaration_parts
    : xml_declaration_part { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | xml_declaration_parts xml_declaration_part { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

xml_declaration_part
    : INCLUDING XMLDECLARATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXCLUDING XMLDECLARATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VERSION StringLiteral [ ZOS_CHECK(UPPER_IS($2, "'1.0'"), $2, "'1.0'"); YYGUARD; BUILD($$, TMP_LIST, $1, $2); ]
    ;

namespace_declarations
    : namespace_declaration { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | namespace_declarations ',' namespace_declaration { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

namespace_declaration
    : StringLiteral AS identifier
      { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::STRING_LITERAL); WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3);
        BUILD($$, RPN_Param, $1, $2); }
    | DEFAULT StringLiteral
      { YYGUARD; WRAP($1, RPN_ParamMode); ZOS_WRAP_E($2, ::ZK7NS::zos_act::STRING_LITERAL); BUILD($$, RPN_Param, $1, $2); }
    | NO DEFAULT { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); WRAP($$, RPN_Param); }
    ;

xml_named_items
    : xml_named_item { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | xml_named_items ',' xml_named_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

xml_named_item
    : expression { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | expression AS identifier { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_Param, $1, $2); }
    ;

opt_xml_options
    : { }
    | OPTION xml_option_items
      { YYGUARD; BUILD($$, RPN_XmlelementOptions, $1, $2); SUPPORTED($$, "9.1.0", "OPTION clause"); }
    ;

xml_option_items
    : xml_option_item { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | xml_option_items xml_option_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

xml_option_item
    : EMPTY ON NULL_ { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    | NULL_ ON NULL_ { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    | XMLBINARY BASE64 { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2); }
    | XMLBINARY USING BASE64 { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    | XMLBINARY HEX { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2); }
    | XMLBINARY USING HEX { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    ;
