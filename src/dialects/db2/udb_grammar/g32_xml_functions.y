/* The XML functions (XMLTABLE, XMLQUERY, XMLPI, XSLTRANSFORM, XMLPARSE,
   XML2CLOB, XMLSERIALIZE, XMLAGG, XMLELEMENT with XMLNAMESPACES and
   XMLATTRIBUTES, XMLFOREST, XMLGROUP, XMLROW, XMLVALIDATE), XMLCAST and
   TREAT. XMLNAMESPACES and XMLATTRIBUTES are arguments of the others, not
   operands of their own. Their names are identifiers checked against the expected spelling
   on every thread, right after the name. */

xml_function
    : xmlquery_call
    | xmlpi_call
    | xsltransform_call
    | xmlparse_call
    | xml2clob_call
    | xmlserialize_call
    | xmlagg_call
    | xmlelement_call
    | xmlforest_call
    | xmlgroup_call
    | xmlrow_call
    | xmlvalidate_call
    | xmlcast_call
    | treat_call
    ;

/* ---- XMLTABLE (a table reference) ---- */

xmltable_function
    : xmltable_name '(' opt_namespaces_argument string_constant opt_xml_passing xmltable_columns ')'
      { YYGUARD; WRAP($4, RPN_Param); BUILD($3, RPN_ParamList, $3, $4); WRAP($5, RPN_XmlqueryArgsClause);
        BUILD($$, RPN_QName, $1, $2, $3, $5, $6, $7); UDB_EXPR($$, UDB_FUNCTION_CALL);
        SUPPORTED($$, "9.1.0", "XMLTABLE function"); }
    ;

opt_namespaces_argument
    : { }
    | xmlnamespaces_call ',' { YYGUARD; WRAP($1, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    ;

xmltable_columns
    : COLUMNS xmltable_column { YYGUARD; BUILD($$, RPN_XmltableColumnSpecs, $1, $2); }
    | xmltable_columns ',' xmltable_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

xmltable_column
    : identifier data_type opt_by_ref opt_xml_default opt_xml_path
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4, $5); }
    ;

opt_xml_default
    : { }
    | DEFAULT expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | default_before_paren expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_xml_path
    : { }
    | PATH string_constant { YYGUARD; BUILD($$, RPN_XmlPathClause, $1, $2); }
    ;

opt_by_ref
    : { }
    | BY REF { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_xml_passing
    : { }
    | PASSING opt_by_ref xml_passed_arguments { YYGUARD; BUILD($$, RPN_XmlPassingClause, $1, $2, $3); }
    ;

xml_passed_arguments
    : xml_passed_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xml_passed_arguments ',' xml_passed_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

xml_passed_argument
    : expression AS identifier opt_by_ref
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_XmlqueryArg, $1, $2, $4); }
    ;

/* ---- XMLQUERY ---- */

xmlquery_call
    : xmlquery_name '(' string_constant opt_xml_passing opt_xml_returning opt_empty_on_empty ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        if (!IS_EMPTY($4) || !IS_EMPTY($5) || !IS_EMPTY($6)) BUILD($4, RPN_XmlqueryArgsClause, $4, $5, $6);
        BUILD($$, RPN_QName, $1, $2, $3, $4, $7); SUPPORTED($$, "9.1.0", "XMLQUERY function"); }
    ;

opt_xml_returning
    : { }
    | RETURNING SEQUENCE opt_by_ref { YYGUARD; BUILD($$, RPN_XmlqueryReturningClause, $1, $2, $3); }
    ;

opt_empty_on_empty
    : { }
    | EMPTY ON EMPTY { YYGUARD; BUILD($$, RPN_XmlqueryEmptySequence, $1, $2, $3); }
    ;

/* ---- XMLPI, XSLTRANSFORM, XMLPARSE, XML2CLOB, XMLSERIALIZE ---- */

xmlpi_call
    : xmlpi_name '(' NAME identifier opt_comma_argument ')'
      { YYGUARD; WRAP($3, RPN_ParamMode); WRAP($4, RPN_QName); UDB_EXPR($4, UDB_QNAME); BUILD($3, RPN_Param, $3, $4);
        BUILD($3, RPN_ParamList, $3, $5); BUILD($$, RPN_QName, $1, $2, $3, $6); SUPPORTED($$, "9.1.0", "XMLPI function"); }
    ;

opt_comma_argument
    : { }
    | ',' expression { YYGUARD; WRAP($2, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    ;

xsltransform_call
    : xsltransform_name '(' expression USING expression opt_with_expression opt_as_data_type ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($4, RPN_XsltransformClause, $4, $5, $6, $7);
        BUILD($$, RPN_QName, $1, $2, $3, $4, $8); SUPPORTED($$, "9.5.0", "XSLTRANSFORM function"); }
    ;

opt_with_expression
    : { }
    | WITH expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_as_data_type
    : { }
    | AS data_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

xmlparse_call
    : xmlparse_name '(' DOCUMENT expression opt_whitespace_option ')'
      { YYGUARD; WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); SUPPORTED($$, "9.1.0", "XMLPARSE function"); }
    ;

opt_whitespace_option
    : { }
    | STRIP WHITESPACE { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    | PRESERVE WHITESPACE { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    ;

xml2clob_call
    : xml2clob_name '(' expression ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4);
        SUPPORTED($$, "8.1.0", "XML2CLOB function");
        DEPRECATED($$, "8.2.0", "Use XMLSERIALIZE instead", "XML2CLOB function"); }
    ;

xmlserialize_call
    : xmlserialize_name '(' opt_content expression AS data_type opt_xml_declaration ')'
      { YYGUARD; bool no_content = IS_EMPTY($3); BUILD($3, RPN_Param, $3, $4, $5, $6); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $7, $8); SUPPORTED($$, "8.2.0", "XMLSERIALIZE function");
        if (no_content) SUPPORTED($$, "9.1.0", "Optional CONTENT keyword"); }
    ;

opt_content
    : { }
    | CONTENT { YYGUARD; WRAP($1, RPN_ParamMode); $$ = $1; }
    ;

opt_xml_declaration
    : { }
    | xml_declaration_items
      { YYGUARD; WRAP($1, RPN_XmlserializeDeclaration);
        SUPPORTED($1, "9.1.0", "{INCLUDING|EXCLUDING} XMLDECLARATION or VERSION '1.0' specification"); $$ = $1; }
    ;

xml_declaration_items
    : xml_declaration_item
    | xml_declaration_items xml_declaration_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

xml_declaration_item
    : INCLUDING XMLDECLARATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXCLUDING XMLDECLARATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VERSION StringLiteral
      [ if (!HAS_VALUE_CI($2, "'1.0'")) MESSAGE($2, SEV_ERROR, EXPECTING_TEXT("'1.0'")); YYGUARD;
        BUILD($$, TMP_LIST, $1, $2); ]
    ;

/* ---- XMLAGG, XMLELEMENT, XMLNAMESPACES, XMLATTRIBUTES, XMLFOREST ---- */

xmlagg_call
    : xmlagg_name '(' expression opt_olap_order_by ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4, $5);
        if (HAS_VALUE_CI($1, "xmlagg")) SUPPORTED($$, "8.1.0", "XMLAGG function"); }
    ;

xmlelement_call
    : xmlelement_name '(' NAME identifier xmlelement_arguments opt_xmlelement_options ')'
      [ if (!IS_EMPTY($6) && IS_EMPTY($5))
          MESSAGE($1, SEV_ERROR, "The OPTION clause can only be specified if at least one xmlattributes-function or "
                                 "element-content-expression is specified");
        YYGUARD; WRAP($3, RPN_ParamMode); WRAP($4, RPN_QName); UDB_EXPR($4, UDB_QNAME); BUILD($3, RPN_Param, $3, $4);
        BUILD($3, RPN_ParamList, $3, $5); BUILD($$, RPN_QName, $1, $2, $3, $6, $7);
        SUPPORTED($$, "8.1.0", "XMLELEMENT function"); ]
    ;

xmlelement_arguments
    : { }
    | xmlelement_arguments ',' expression { YYGUARD; WRAP($3, RPN_Param); BUILD($$, TMP_LIST, $1, $2, $3); }
    | xmlelement_arguments ',' xmlnamespaces_call { YYGUARD; WRAP($3, RPN_Param); BUILD($$, TMP_LIST, $1, $2, $3); }
    | xmlelement_arguments ',' xmlattributes_call { YYGUARD; WRAP($3, RPN_Param); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_xmlelement_options
    : { }
    | OPTION xmlelement_option_items
      { YYGUARD; BUILD($$, RPN_XmlelementOptions, $1, $2); SUPPORTED($$, "9.1.0", "OPTION clause"); }
    ;

xmlelement_option_items
    : xmlelement_option_item
    | xmlelement_option_items xmlelement_option_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

xmlelement_option_item
    : EMPTY ON NULL_ { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    | NULL_ ON NULL_ { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    | XMLBINARY BASE64 { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2); }
    | XMLBINARY USING BASE64 { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    | XMLBINARY HEX { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2); }
    | XMLBINARY USING HEX { YYGUARD; BUILD($$, RPN_XmlelementOptionsItem, $1, $2, $3); }
    ;

xmlnamespaces_call
    : xmlnamespaces_name '(' namespace_declarations ')'
      { YYGUARD; WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); UDB_EXPR($$, UDB_FUNCTION_CALL);
        SUPPORTED($$, "8.2.0", "XMLNAMESPACES function"); }
    ;

namespace_declarations
    : namespace_declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | namespace_declarations ',' namespace_declaration { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

namespace_declaration
    : string_constant AS identifier
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_Param, $1, $2); }
    | DEFAULT string_constant { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $2); }
    | NO DEFAULT { YYGUARD; BUILD($1, RPN_ParamMode, $1, $2); BUILD($$, RPN_Param, $1); }
    ;

xmlattributes_call
    : xmlattributes_name '(' aliased_items ')'
      { YYGUARD; WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); UDB_EXPR($$, UDB_FUNCTION_CALL);
        SUPPORTED($$, "8.1.0", "XMLATTRIBUTES function"); }
    ;

/* expression [AS name], ... */
aliased_items
    : aliased_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aliased_items ',' aliased_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

aliased_item
    : expression { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | expression AS identifier
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_Param, $1, $2); }
    ;

xmlforest_call
    : xmlforest_name '(' aliased_items opt_xmlelement_options ')'
      { YYGUARD; WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4, $5);
        SUPPORTED($$, "8.1.2", "XMLFOREST function"); }
    | xmlforest_name '(' xmlnamespaces_call ',' aliased_items opt_xmlelement_options ')'
      { YYGUARD; WRAP($3, RPN_Param); BUILD($3, RPN_ParamList, $3, $4, $5); BUILD($$, RPN_QName, $1, $2, $3, $6, $7);
        UDB_EXPR($$, UDB_FUNCTION_CALL); SUPPORTED($$, "8.1.2", "XMLFOREST function"); }
    ;

/* ---- XMLGROUP, XMLROW ---- */

xmlgroup_call
    : xmlgroup_name '(' aliased_items olap_order_by opt_xml_value_options ')'
      { YYGUARD; WRAP($3, RPN_ParamList); WRAP($4, RPN_Todo); if (!IS_EMPTY($5)) WRAP($5, RPN_Todo);
        BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.5.0", "XMLGROUP function"); }
    | xmlgroup_name '(' aliased_items xml_value_options ')'
      { YYGUARD; WRAP($3, RPN_ParamList); WRAP($4, RPN_Todo); BUILD($$, RPN_QName, $1, $2, $3, $4, $5);
        UDB_EXPR($$, UDB_FUNCTION_CALL); SUPPORTED($$, "9.5.0", "XMLGROUP function"); }
    ;

opt_xml_value_options
    : { }
    | xml_value_options
    ;

xml_value_options
    : OPTION xml_value_option_items
      { YYGUARD; WRAP($2, RPN_XmlValueOptionList); BUILD($$, RPN_XmlValueOptions, $1, $2); }
    ;

xml_value_option_items
    : xml_value_option_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xml_value_option_items xml_value_option_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

xml_value_option_item
    : ROW string_constant { YYGUARD; BUILD($$, RPN_XmlValueOptionsItem, $1, $2); }
    | ROOT string_constant { YYGUARD; BUILD($$, RPN_XmlValueOptionsItem, $1, $2); }
    | ROW identifier { YYGUARD; WRAP($2, RPN_QName); UDB_EXPR($2, UDB_QNAME); BUILD($$, RPN_XmlValueOptionsItem, $1, $2); }
    | ROOT identifier { YYGUARD; WRAP($2, RPN_QName); UDB_EXPR($2, UDB_QNAME); BUILD($$, RPN_XmlValueOptionsItem, $1, $2); }
    | AS ATTRIBUTES { YYGUARD; BUILD($$, RPN_XmlValueOptionsItem, $1, $2); }
    ;

xmlrow_call
    : xmlrow_name '(' aliased_items opt_xml_value_options ')'
      { YYGUARD; WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); UDB_EXPR($$, UDB_FUNCTION_CALL);
        SUPPORTED($$, "9.5.0", "XMLROW function"); }
    ;

/* ---- XMLVALIDATE ---- */

xmlvalidate_call
    : xmlvalidate_name '(' opt_document expression opt_according_to ')'
      { YYGUARD; BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $5, $6);
        SUPPORTED($$, "9.1.0", "XMLVALIDATE function"); }
    ;

opt_document
    : { }
    | DOCUMENT { YYGUARD; WRAP($1, RPN_ParamMode); $$ = $1; }
    ;

opt_according_to
    : { }
    | ACCORDING TO XMLSCHEMA xmlschema_props opt_valid_element
      { YYGUARD; BUILD($$, RPN_XmlvalidateAccordingToXmlschema, $1, $2, $3, $4, $5); }
    ;

xmlschema_props
    : ID name2 { YYGUARD; BUILD($$, RPN_XmlschemaProps, $1, $2); }
    | URI StringLiteral { YYGUARD; BUILD($$, RPN_XmlschemaProps, $1, $2); }
    | NO NAMESPACE { YYGUARD; BUILD($$, RPN_XmlschemaProps, $1, $2); }
    | URI StringLiteral LOCATION StringLiteral { YYGUARD; BUILD($$, RPN_XmlschemaProps, $1, $2, $3, $4); }
    | NO NAMESPACE LOCATION StringLiteral { YYGUARD; BUILD($$, RPN_XmlschemaProps, $1, $2, $3, $4); }
    ;

opt_valid_element
    : { }
    | NAMESPACE StringLiteral ELEMENT identifier { YYGUARD; BUILD($$, RPN_XmlValidElement, $1, $2, $3, $4); }
    | NO NAMESPACE ELEMENT identifier { YYGUARD; BUILD($$, RPN_XmlValidElement, $1, $2, $3, $4); }
    | ELEMENT name2 { YYGUARD; BUILD($$, RPN_XmlValidElement, $1, $2); }
    ;

/* ---- XMLCAST, TREAT ---- */

xmlcast_call
    : xmlcast_name '(' expression AS data_type ')'
      { YYGUARD; BUILD($3, RPN_Param, $3, $4, $5); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $6);
        SUPPORTED($$, "9.1.0", "XMLCAST"); }
    ;

treat_call
    : treat_name '(' expression AS treat_type ')'
      { YYGUARD; BUILD($3, RPN_Param, $3, $4, $5); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $6); }
    ;

treat_type
    : data_type
    | VARCHAR { YYGUARD; UDB_KEYWORD_TYPE($1); WRAP($1, RPN_DataType); $$ = $1; }
    | VARGRAPHIC { YYGUARD; UDB_KEYWORD_TYPE($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* ---- The checked names ---- */

xmltable_name : identifier [ UDB_NAME_CHECK($1, "xmltable", EXPECTING_TEXT("XMLTABLE")); ] ;
xmlquery_name : identifier [ UDB_NAME_CHECK($1, "xmlquery", EXPECTING_TEXT("XMLQUERY")); ] ;
xmlpi_name : identifier [ UDB_NAME_CHECK($1, "xmlpi", EXPECTING_TEXT("XMLPI")); ] ;
xsltransform_name : identifier [ UDB_NAME_CHECK($1, "xsltransform", EXPECTING_TEXT("XSLTRANSFORM")); ] ;
xmlparse_name : identifier [ UDB_NAME_CHECK($1, "xmlparse", EXPECTING_TEXT("XMLPARSE")); ] ;
xmlagg_name : identifier [ UDB_NAME_CHECK($1, "xmlagg", EXPECTING_TEXT("XMLAGG")); ] ;
xmlelement_name : identifier [ UDB_NAME_CHECK($1, "xmlelement", EXPECTING_TEXT("XMLELEMENT")); ] ;
xmlnamespaces_name : identifier [ UDB_NAME_CHECK($1, "xmlnamespaces", EXPECTING_TEXT("XMLNAMESPACES")); ] ;
xmlattributes_name : identifier [ UDB_NAME_CHECK($1, "xmlattributes", EXPECTING_TEXT("XMLATTRIBUTES")); ] ;
xmlrow_name : identifier [ UDB_NAME_CHECK($1, "xmlrow", EXPECTING_TEXT("XMLROW")); ] ;
xmlvalidate_name : identifier [ UDB_NAME_CHECK($1, "xmlvalidate", EXPECTING_TEXT("XMLVALIDATE")); ] ;
xmlcast_name : identifier [ UDB_NAME_CHECK($1, "xmlcast", EXPECTING_TEXT("XMLCAST")); ] ;
treat_name : identifier [ UDB_NAME_CHECK($1, "treat", EXPECTING_TEXT("TREAT")); ] ;
xmlgroup_name : identifier [ UDB_NAME_CHECK($1, "xmlgroup", "Expecting XMLGROUP"); YYGUARD; BUILD($$, TMP_LIST, $1); ] ;

/* Names that any schema may qualify (the schema keeps its kind). */
xml2clob_name
    : identifier [ UDB_NAME_CHECK($1, "xml2clob", EXPECTING_TEXT("XML2CLOB")); ]
    | identifier '.' identifier
      [ UDB_NAME_CHECK($3, "xml2clob", EXPECTING_TEXT("XML2CLOB")); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;
xmlserialize_name
    : identifier [ UDB_NAME_CHECK($1, "xmlserialize", EXPECTING_TEXT("XMLSERIALIZE")); ]
    | identifier '.' identifier
      [ UDB_NAME_CHECK($3, "xmlserialize", EXPECTING_TEXT("XMLSERIALIZE")); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;
xmlforest_name
    : identifier [ UDB_NAME_CHECK($1, "xmlforest", EXPECTING_TEXT("XMLFOREST")); ]
    | identifier '.' identifier
      [ UDB_NAME_CHECK($3, "xmlforest", EXPECTING_TEXT("XMLFOREST")); YYGUARD;
        DEPRECATED($1, "9.1.0", "Remove the SYSIBM  schema prefix", "SYSIBM.XMLFOREST"); BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;
