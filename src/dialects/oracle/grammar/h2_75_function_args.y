/* The pieces of the special argument forms of data-mining and XML
   functions: cost values and attributes of the mining functions, aliased
   argument lists, XMLELEMENT element names, XMLROOT options, XMLPARSE and
   XMLSERIALIZE words and types, and the XQuery/XMLTABLE clauses. The
   argument forms themselves, with their function-name checks, are in the
   call-argument rules. */

/* Data mining. */
number_params
    : xfn_cost_value { YYGUARD; WRAP($$, RPN_Param); }
    | xfn_cost_value ',' xfn_cost_value { YYGUARD; WRAP($1, RPN_Param); WRAP($3, RPN_Param); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

xfn_cost_value
    : DecimalLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | FloatLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | ForcedFloatLiteral
      { YYGUARD; SUPPORTED($1, "10.1.0", "Data-type modifier D or F"); WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | SubstitutionVariable { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | NULL_ { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 211); }
    ;

opt_comma_clause
    : /* empty */
    | ',' xfn_cost_value { YYGUARD; WRAP($2, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    | ',' string_literal { YYGUARD; WRAP($2, RPN_Param); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_cost_clause
    : /* empty */
    | cost_clause
    ;

cost_clause
    : COST MODEL { YYGUARD; BUILD($$, RPN_MiningCostModel, $1, $2); }
    ;

mining_attributes
    : xfn_mining_attribute_list
    | '*'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203);
        BUILD($$, RPN_MiningAttribute, $1); }
    ;

xfn_mining_attribute_list
    : xfn_mining_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xfn_mining_attribute_list ',' xfn_mining_attribute { YYGUARD; APPEND($1, $2, $3); }
    ;

xfn_mining_attribute
    : expr { YYGUARD; WRAP($$, RPN_MiningAttribute); }
    | expr AS name { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_MiningAttribute, $1, $2); }
    | name_or_call '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); APPEND($1, $2, $3); WRAP($1, RPN_Expr); EXPR_CAT($1, 204);
        BUILD($$, RPN_MiningAttribute, $1); }
    ;

/* Aliased arguments: only the second and later ones may omit AS. */
named_argument_list
    : xfn_aliased_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | named_argument_list ',' xfn_aliased_argument_or_bare_alias { YYGUARD; APPEND($1, $2, $3); }
    ;

xfn_aliased_argument
    : expr_or_condition { YYGUARD; WRAP($$, RPN_Param); }
    | expr_or_condition AS name { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_Param, $1, $2); }
    ;

xfn_aliased_argument_or_bare_alias
    : xfn_aliased_argument
    | expr_or_condition name
      { YYGUARD; UNDOCUMENTED($2, "", "Alias without a preceding AS"); WRAP($2, RPN_Alias); BUILD($$, RPN_Param, $1, $2); }
    ;

/* XMLELEMENT element names; the function four values below the check. The
   words themselves are tested by name_keyword and evalname_keyword. */
name_argument
    : name_keyword xfn_xmlelement_check name
      { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($3, RPN_Expr); EXPR_CAT($3, 203); BUILD($$, RPN_Param, $1, $3); }
    ;

evalname_argument
    : evalname_keyword xfn_xmlelement_check expr
      { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $3); }
    ;

xfn_xmlelement_check
    : /* empty */
      [ RESERVED_USE(!UPPER_IS($-4, "XMLELEMENT"), $-4, SEV_ERROR, EXPECTING_TEXT("XMLELEMENT")); ]
    ;

/* XMLELEMENT(ENTITYESCAPING|NOENTITYESCAPING NAME e ...) and the same with
   EVALNAME: the escaping option may stand before either element name. The
   function lies five values below the check here. */
xml_function_args
    : entityescaping xf_escaped_element_name
      { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2); }
    | entityescaping xf_escaped_element_name ',' named_argument_list
      { YYGUARD; BUILD($2, RPN_ParamList, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    ;

xf_escaped_element_name
    : name_keyword xf_escaped_xmlelement_check name
      { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($3, RPN_Expr); EXPR_CAT($3, 203); BUILD($$, RPN_Param, $1, $3); }
    | evalname_keyword xf_escaped_xmlelement_check expr
      { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $3); }
    ;

xf_escaped_xmlelement_check
    : /* empty */
      [ RESERVED_USE(!UPPER_IS($-5, "XMLELEMENT"), $-5, SEV_ERROR, EXPECTING_TEXT("XMLELEMENT")); ]
    ;

/* XMLROOT options. */
version_clause
    : VERSION expr { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $2); }
    | VERSION NO VALUE { YYGUARD; BUILD($1, RPN_ParamMode, $1, $2, $3); WRAP($1, RPN_Param); $$ = $1; }
    ;

standalone_clause
    : STANDALONE xfn_yes_clause { YYGUARD; BUILD($1, RPN_ParamMode, $1, $2); WRAP($1, RPN_Param); $$ = $1; }
    ;

xfn_yes_clause
    : YES
    | NO
    | NO VALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* XMLPARSE and XMLSERIALIZE. */
/* A word other than DOCUMENT or CONTENT gives way while readings are
   explored, except in XMLPARSE and XMLSERIALIZE (F three values below the
   word): there no other reading fits, and the word is reported. */
word_substitutionvariable_etc_item_4
    : ident
      [ if (!UPPER_IN($1, "DOCUMENT CONTENT")) {
          if (EXPLORING) {
            if (!UPPER_IN($-3, "XMLPARSE XMLSERIALIZE")) DIE_IF_OTHERS;
          } else {
            MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("DOCUMENT, CONTENT"));
          }
        }
        YYGUARD;
        if (UPPER_IS($1, "DOCUMENT")) RENAME($1, RPT_DOCUMENT);
        else if (UPPER_IS($1, "CONTENT")) RENAME($1, RPT_CONTENT);
        else RENAME($1, RPT_IdentifierNotConvertedToKeyword); ]
    ;

opt_wellformed
    : /* empty */
    | WELLFORMED
    ;

opt_as_clause
    : /* empty */
    | AS xfn_string_type '(' dt_size_number dt_char_semantics ')'
      { YYGUARD; if (!IS_EMPTY($5)) SUPPORTED($5, "9.0.1", "BYTE|CHAR");
        BUILD($4, RPN_Size, $4, $5); BUILD($2, RPN_DataType, $2, $3, $4, $6); BUILD($$, TMP_LIST, $1, $2); }
    | AS CLOB
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); WRAP($2, RPN_DataType); BUILD($$, TMP_LIST, $1, $2); }
    | AS BLOB
      { YYGUARD; SUPPORTED($2, "11.1.0", "BLOB"); RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); WRAP($2, RPN_DataType);
        BUILD($$, TMP_LIST, $1, $2); }
    ;

xfn_string_type
    : VARCHAR2 { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($$, RPN_QName); }
    | VARCHAR { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($$, RPN_QName); }
    | CHAR VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
    | CHARACTER VARYING { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
    ;

/* XQuery functions and XMLTABLE. */
opt_xmlnamespaces_clause
    : /* empty */
    | XMLNAMESPACES '(' xfn_namespace_list xfn_opt_default_namespace ')' ','
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($3, RPN_ParamList); BUILD($1, RPN_QName, $1, $2, $3, $4, $5);
        WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); BUILD($$, TMP_LIST, $1, $6); }
    | XMLNAMESPACES '(' xfn_default_namespace ')' ','
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($1, RPN_QName, $1, $2, $3, $4);
        WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); BUILD($$, TMP_LIST, $1, $5); }
    ;

xfn_namespace_list
    : xfn_namespace { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xfn_namespace_list ',' xfn_namespace { YYGUARD; APPEND($1, $2, $3); }
    ;

xfn_namespace
    : string_literal AS name { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_Param, $1, $2); }
    ;

xfn_opt_default_namespace
    : /* empty */
    | ',' xfn_default_namespace { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

xfn_default_namespace
    : DEFAULT string_operand { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

opt_passing_clause
    : /* empty */
    | PASSING xfn_passing_list { YYGUARD; BUILD($$, RPN_XmlPassingClause, $1, $2); }
    | PASSING BY VALUE xfn_passing_list { YYGUARD; BUILD($$, RPN_XmlPassingClause, $1, $2, $3, $4); }
    ;

xfn_passing_list
    : xfn_passing_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xfn_passing_list ',' xfn_passing_argument { YYGUARD; APPEND($1, $2, $3); }
    ;

xfn_passing_argument
    : expr { YYGUARD; WRAP($$, RPN_XmlqueryArg); }
    | expr AS name { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_XmlqueryArg, $1, $2); }
    ;

opt_columns_clause
    : /* empty */
    | COLUMNS xfn_column_spec_list { YYGUARD; BUILD($$, RPN_XmltableColumnSpecs, $1, $2); }
    ;

xfn_column_spec_list
    : xfn_column_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | xfn_column_spec_list ',' xfn_column_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

xfn_column_spec
    : name FOR ORDINALITY { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | name type_spec xfn_opt_path opt_default_clause { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    ;

xfn_opt_path
    : /* empty */
    | PATH string_value { YYGUARD; BUILD($$, RPN_XmlPathClause, $1, $2); }
    ;

opt_default_clause
    : /* empty */
    | DEFAULT expr { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;
