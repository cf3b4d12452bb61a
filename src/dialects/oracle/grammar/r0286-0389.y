/* Rules 286..389: argument lists of calls. Plain lists (arguments with an
   alias, named notation, DISTINCT/ALL/UNIQUE) and the argument forms only
   some functions accept: XML functions, data mining functions, IGNORE NULLS,
   CAST/TREAT ... AS type, USING CHAR_CS, DECOMPOSE, TRIM and EXTRACT.
   The grammar takes every special form after any function name; the actions
   read the function name F below the list on the value stack (call form:
   function_name_word opt_db_link special_arg_list) and check it. While
   threads explore, a failing check drops the wrong reading; otherwise it
   records an error and the parse goes on. F always lies at least two entries
   above the bottom of the value stack (below it: the chunk's startup marker
   and the stack's first entry), so the reads stay inside the stack. */

opt_param_list_empty
    : /*#286*/
    | /*#287*/ param_list_empty
    ;

param_list_empty
    : /*#288*/ '(' param_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#289*/ '(' ')' { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    ;

param_list
    : /*#290*/ call_argument { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | /*#291*/ param_list ',' call_argument { YYGUARD; APPEND($1, $2, $3); }
    ;

call_argument
    : /*#292*/ expr_or_condition { YYGUARD; BUILD($$, RPN_Param, $1); }
    ;

/* F lies four values below AS for the first argument, six for later ones.
   The same tokens also read as AS EVALNAME (next rules) and, in a first
   argument, as AS and a type (CAST, XMLCAST, TREAT). While threads explore,
   a reading whose function does not take an alias gives way only to a
   reading whose function may take its form; when no reading fits the
   function, the alias reading stays, the others give way, and the alias
   error is the one reported: UPPER(a AS x) is an alias out of place, not a
   TREAT. */
as_alias_check
    : /*#293*/
      [ if (!UPPER_IN($-4, "XMLFOREST XMLCOLATTVAL XMLATTRIBUTES") &&
            !UPPER_IN($-6, "XMLFOREST XMLCOLATTVAL XMLATTRIBUTES") &&
            (!EXPLORING || UPPER_IN($-4, "CAST XMLCAST TREAT") || UPPER_IS($-5, "XMLATTRIBUTES"))) {
          MESSAGE($0, SEV_ERROR,
                  "AS followed by an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)");
        } ]
    ;

call_argument
    : /*#294*/ expr_or_condition AS as_alias_check ident
      { YYGUARD; WRAP($4, RPN_QName); BUILD($4, RPN_Alias, $2, $4); BUILD($$, RPN_Param, $1, $4); }
    | /*#295*/ expr_or_condition ident
      [ RESERVED_USE(!UPPER_IN($-2, "XMLFOREST XMLCOLATTVAL XMLATTRIBUTES") &&
                     !UPPER_IN($-4, "XMLFOREST XMLCOLATTVAL XMLATTRIBUTES"), $2, SEV_ERROR,
                     "an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)");
        YYGUARD; WRAP($2, RPN_QName); WRAP($2, RPN_Alias); UNDOCUMENTED($2, "", "alias without AS");
        BUILD($$, RPN_Param, $1, $2); ]
    ;

/* XMLATTRIBUTES may carry options before its list: F four or five below AS.
   While threads explore, this reading gives way as the alias reading does:
   only to a reading whose function may take its form (an alias for
   XMLATTRIBUTES six below AS, a type for CAST, XMLCAST and TREAT). */
as_evalname_check
    : /*#296*/
      [ if (!UPPER_IN($-4, "XMLFOREST XMLCOLATTVAL XMLATTRIBUTES") &&
            !UPPER_IN($-6, "XMLFOREST XMLCOLATTVAL") && !UPPER_IS($-5, "XMLATTRIBUTES") &&
            (!EXPLORING || UPPER_IN($-4, "CAST XMLCAST TREAT") || UPPER_IS($-6, "XMLATTRIBUTES"))) {
          MESSAGE($0, SEV_ERROR,
                  "AS followed by an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)");
        } ]
    ;

call_argument
    : /*#297*/ expr_or_condition AS as_evalname_check evalname_keyword expr
      { YYGUARD; BUILD($4, RPN_Expr, $4, $5); EXPR_CAT($4, 41); BUILD($2, RPN_Alias, $2, $4);
        BUILD($$, RPN_Param, $1, $2); }
    | /*#298*/ ident Assoc expr_or_condition
      { YYGUARD; WRAP($1, RPN_QName); BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    | /*#299*/ keyword_param_name Assoc expr_or_condition
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($1, RPN_ParamName, $1, $2);
        BUILD($$, RPN_Param, $1, $3); }
    ;

keyword_param_name
    : /*#300*/ CURSOR
    | /*#301*/ CONTINUE
    | /*#302*/ REMAINDER
    | /*#303*/ NULL_
    | /*#304*/ FALSE_
    | /*#305*/ TRUE_
    | /*#306*/ SQL_
    | /*#307*/ EXECUTE
    | /*#308*/ FORALL
    | /*#309*/ MERGE
    | /*#310*/ MULTISET
    | /*#311*/ THE
    ;

call_argument
    : /*#312*/ set_quantifier expr { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $2); }
    ;

set_quantifier
    : /*#313*/ DISTINCT
    | /*#314*/ ALL
    | /*#315*/ UNIQUE
    ;

trim_spec_word
    : /*#316*/ ident
      [ RESERVED_USE(!UPPER_IN($1, "LEADING TRAILING BOTH"), $1, SEV_ERROR, EXPECTING_TEXT("LEADING, TRAILING, BOTH"));
        YYGUARD;
        if (UPPER_IS($1, "LEADING")) RENAME($1, RPT_LEADING);
        else if (UPPER_IS($1, "TRAILING")) RENAME($1, RPT_TRAILING);
        else if (UPPER_IS($1, "BOTH")) RENAME($1, RPT_BOTH);
        else RENAME($1, RPT_IdentifierNotConvertedToKeyword); ]
    ;

special_arg_list
    : /*#317*/ '(' special_arg ')' { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#318*/ param_list_empty_list
      [ RESERVED_USE(UPPER_IN($-1, "XMLELEMENT EVALNAME"), $1, SEV_ERROR,
                     "XMLELEMENT or EVALNAME as a function name are not expected here"); ]
    | /*#319*/ '(' xml_attributes_options param_list ')'
      [ if (!UPPER_IS($-1, "XMLATTRIBUTES")) {
          NAME_MESSAGE($-1, SEV_ERROR, $-1, " is not expected here");
        }
        YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); ]
    ;

xml_function_check
    : /*#320*/
      [ if (!UPPER_IN($-2, "XMLPARSE XMLPI XMLQUERY XMLROOT XMLSERIALIZE XMLELEMENT XMLEXISTS XMLAGG")) {
          NAME_MESSAGE($-2, SEV_ERROR, $-2, " is not an XML function");
        } ]
    ;

special_arg_list
    : /*#321*/ '(' xml_function_check xml_function_args ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $3, $4); }
    ;

mining_function_check
    : /*#322*/
      [ if (!UPPER_IN($-2, "CLUSTER_ID FEATURE_ID PREDICTION_DETAILS FEATURE_SET CLUSTER_SET FEATURE_VALUE "
                           "PREDICTION_PROBABILITY CLUSTER_PROBABILITY PREDICTION PREDICTION_COST PREDICTION_SET")) {
          NAME_MESSAGE($-2, SEV_ERROR, $-2, " is not a data mining function");
        } ]
    ;

special_arg_list
    : /*#323*/ '(' mining_function_check mining_function_args ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $3, $4); }
    | /*#324*/ '(' ignore_nulls_arg ')' { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

ignore_nulls_arg
    : /*#325*/ expr_or_condition IGNORE_ NULLS
      [ RESERVED_USE(!UPPER_IN($-2, "FIRST_VALUE LAST_VALUE"), $-2, SEV_ERROR,
                     "Only FIRST_VALUE and LAST_VALUE are valid with IGNORE NULLS");
        YYGUARD; BUILD($2, RPN_ParamMode, $2, $3);
        { GLRString ora_t_ = TEXT($-2); ora_t_ += " ( expression IGNORE NULLS )"; SUPPORTED($2, "10.1.0", ora_t_.data()); }
        BUILD($$, RPN_Param, $1, $2); ]
    ;

/* Data mining functions: F lies three values below the first argument. */
mining_function_args
    : /*#326*/ qualified_name USING mining_attributes
      [ RESERVED_USE(!UPPER_IN($-3, "CLUSTER_ID FEATURE_ID PREDICTION_DETAILS"), $-3, SEV_ERROR,
                     EXPECTING_TEXT("CLUSTER_ID, FEATURE_ID, PREDICTION_DETAILS"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); WRAP($1, RPN_ParamList);
        BUILD($2, RPN_MiningAttributeClause, $2, $3); BUILD($$, TMP_LIST, $1, $2); ]
    | /*#327*/ qualified_name USING mining_attributes
      [ RESERVED_USE(!UPPER_IN($-3, "FEATURE_SET CLUSTER_SET"), $-3, SEV_ERROR, EXPECTING_TEXT("FEATURE_SET, CLUSTER_SET"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); WRAP($1, RPN_ParamList);
        BUILD($2, RPN_MiningAttributeClause, $2, $3); BUILD($$, TMP_LIST, $1, $2); ]
    | /*#328*/ qualified_name ',' number_params USING mining_attributes
      [ RESERVED_USE(!UPPER_IN($-3, "FEATURE_SET CLUSTER_SET"), $-3, SEV_ERROR, EXPECTING_TEXT("FEATURE_SET, CLUSTER_SET"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); BUILD($1, RPN_ParamList, $1, $2, $3);
        BUILD($4, RPN_MiningAttributeClause, $4, $5); BUILD($$, TMP_LIST, $1, $4); ]
    | /*#329*/ qualified_name opt_comma_clause USING mining_attributes
      [ RESERVED_USE(!UPPER_IN($-3, "FEATURE_VALUE PREDICTION_PROBABILITY CLUSTER_PROBABILITY"), $-3, SEV_ERROR,
                     EXPECTING_TEXT("FEATURE_VALUE, PREDICTION_PROBABILITY, CLUSTER_PROBABILITY"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); BUILD($1, RPN_ParamList, $1, $2);
        BUILD($3, RPN_MiningAttributeClause, $3, $4); BUILD($$, TMP_LIST, $1, $3); ]
    | /*#330*/ qualified_name opt_cost_clause USING mining_attributes
      [ RESERVED_USE(!UPPER_IS($-3, "PREDICTION"), $-3, SEV_ERROR, EXPECTING_TEXT("PREDICTION"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); WRAP($1, RPN_ParamList);
        if (!IS_EMPTY($2)) {
          BUILD($2, RPN_MiningAttributeClause, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2);
        } else {
          BUILD($3, RPN_MiningAttributeClause, $3, $4); BUILD($$, TMP_LIST, $1, $3);
        } ]
    | /*#331*/ qualified_name opt_comma_clause cost_clause USING mining_attributes
      [ RESERVED_USE(!UPPER_IS($-3, "PREDICTION_COST"), $-3, SEV_ERROR, EXPECTING_TEXT("PREDICTION_COST"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); BUILD($1, RPN_ParamList, $1, $2);
        BUILD($3, RPN_MiningAttributeClause, $3, $4, $5); BUILD($$, TMP_LIST, $1, $3); ]
    | /*#332*/ qualified_name opt_cost_clause USING mining_attributes
      [ RESERVED_USE(!UPPER_IS($-3, "PREDICTION_SET"), $-3, SEV_ERROR, EXPECTING_TEXT("PREDICTION_SET"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); WRAP($1, RPN_ParamList);
        if (!IS_EMPTY($2)) {
          BUILD($2, RPN_MiningAttributeClause, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2);
        } else {
          BUILD($3, RPN_MiningAttributeClause, $3, $4); BUILD($$, TMP_LIST, $1, $3);
        } ]
    | /*#333*/ qualified_name ',' number_params opt_cost_clause USING mining_attributes
      [ RESERVED_USE(!UPPER_IS($-3, "PREDICTION_SET"), $-3, SEV_ERROR, EXPECTING_TEXT("PREDICTION_SET"));
        YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 201); WRAP($1, RPN_Param); BUILD($1, RPN_ParamList, $1, $2, $3);
        if (!IS_EMPTY($4)) {
          BUILD($4, RPN_MiningAttributeClause, $4, $5, $6); BUILD($$, TMP_LIST, $1, $4);
        } else {
          BUILD($5, RPN_MiningAttributeClause, $5, $6); BUILD($$, TMP_LIST, $1, $5);
        } ]
    ;

/* XML function arguments: F lies four values below the empty check rules
   and three below the first value of the full forms. */
xmlparse_check
    : /*#334*/
      [ RESERVED_USE(!UPPER_IS($-4, "XMLPARSE"), $-4, SEV_ERROR, EXPECTING_TEXT("XMLPARSE")); ]
    ;

xml_function_args
    : /*#335*/ word_substitutionvariable_etc_item_4 xmlparse_check expr opt_wellformed
      { YYGUARD; WRAP($1, RPN_ParamMode); if (!IS_EMPTY($4)) WRAP($4, RPN_ParamMode);
        BUILD($1, RPN_Param, $1, $3, $4); BUILD($$, RPN_ParamList, $1); }
    ;

xmlpi_name_check
    : /*#336*/
      [ RESERVED_USE(!UPPER_IS($-4, "XMLPI"), $-4, SEV_ERROR, EXPECTING_TEXT("XMLPI")); ]
    ;

xml_function_args
    : /*#337*/ name_keyword xmlpi_name_check name ',' expr
      { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($3, RPN_Expr); EXPR_CAT($3, 201); BUILD($1, RPN_Param, $1, $3);
        WRAP($5, RPN_Param); BUILD($$, RPN_ParamList, $1, $4, $5); }
    ;

xmlpi_name_check_2
    : /*#338*/
      [ RESERVED_USE(!UPPER_IS($-4, "XMLPI"), $-4, SEV_ERROR, EXPECTING_TEXT("XMLPI")); ]
    ;

xml_function_args
    : /*#339*/ name_keyword xmlpi_name_check_2 name
      { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($3, RPN_Expr); EXPR_CAT($3, 201); BUILD($1, RPN_Param, $1, $3);
        BUILD($$, RPN_ParamList, $1); }
    ;

xmlpi_evalname_check
    : /*#340*/
      [ RESERVED_USE(!UPPER_IS($-4, "XMLPI"), $-4, SEV_ERROR, EXPECTING_TEXT("XMLPI")); ]
    ;

xml_function_args
    : /*#341*/ evalname_keyword xmlpi_evalname_check expr ',' expr
      { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($3, RPN_Expr); EXPR_CAT($3, 201); BUILD($1, RPN_Param, $1, $3);
        WRAP($5, RPN_Param); BUILD($$, RPN_ParamList, $1, $4, $5); }
    ;

xmlpi_evalname_check_2
    : /*#342*/
      [ RESERVED_USE(!UPPER_IS($-4, "XMLPI"), $-4, SEV_ERROR, EXPECTING_TEXT("XMLPI")); ]
    ;

xml_function_args
    : /*#343*/ evalname_keyword xmlpi_evalname_check_2 expr
      { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($3, RPN_Expr); EXPR_CAT($3, 201); BUILD($1, RPN_Param, $1, $3);
        BUILD($$, RPN_ParamList, $1); }
    | /*#344*/ expr_or_condition opt_passing_clause xmlquery_returning_clause
      [ RESERVED_USE(!UPPER_IS($-3, "XMLQUERY"), $-3, SEV_ERROR, EXPECTING_TEXT("XMLQUERY"));
        YYGUARD; WRAP($1, RPN_Param); WRAP($1, RPN_ParamList);
        if (!IS_EMPTY($2)) {
          BUILD($2, RPN_XmlqueryArgsClause, $2, $3); BUILD($$, TMP_LIST, $1, $2);
        } else {
          WRAP($3, RPN_XmlqueryArgsClause); BUILD($$, TMP_LIST, $1, $3);
        } ]
    | /*#345*/ expr_or_condition opt_passing_clause
      [ RESERVED_USE(!UPPER_IS($-3, "XMLEXISTS"), $-3, SEV_ERROR, EXPECTING_TEXT("XMLEXISTS"));
        YYGUARD; WRAP($1, RPN_Param); WRAP($1, RPN_ParamList);
        if (!IS_EMPTY($2)) WRAP($2, RPN_XmlqueryArgsClause);
        BUILD($$, TMP_LIST, $1, $2); ]
    | /*#346*/ expr_or_condition ',' version_clause
      [ RESERVED_USE(!UPPER_IS($-3, "XMLROOT"), $-3, SEV_ERROR, EXPECTING_TEXT("XMLROOT"));
        YYGUARD; WRAP($1, RPN_Param); BUILD($$, RPN_ParamList, $1, $2, $3); ]
    | /*#347*/ expr_or_condition ',' version_clause ',' standalone_clause
      [ RESERVED_USE(!UPPER_IS($-3, "XMLROOT"), $-3, SEV_ERROR, EXPECTING_TEXT("XMLROOT"));
        YYGUARD; WRAP($1, RPN_Param); BUILD($$, RPN_ParamList, $1, $2, $3, $4, $5); ]
    ;

xmlserialize_check
    : /*#348*/
      [ RESERVED_USE(!UPPER_IS($-4, "XMLSERIALIZE"), $-4, SEV_ERROR, EXPECTING_TEXT("XMLSERIALIZE")); ]
    ;

xml_function_args
    : /*#349*/ word_substitutionvariable_etc_item_4 xmlserialize_check expr opt_as_clause opt_encoding_clause opt_version_clause opt_indent_clause opt_defaults_clause
      { YYGUARD;
        SUPPORTED($5, "11.1.0", "ENCODING {xml_encoding_spec}");
        SUPPORTED($6, "11.1.0", "VERSION 'version_literal'");
        SUPPORTED($7, "11.1.0", "INDENT params");
        SUPPORTED($8, "11.1.0", "{HIDE|SHOW} DEFAULTS");
        if (!IS_EMPTY($5)) {
          /* ENCODING needs AS BLOB: the first type name below the AS clause. */
          bool ora_bad_ = IS_EMPTY($4);
          if (!ora_bad_) {
            Node* ora_q_ = $4.FindSubChildWithID(RPN_QName);
            if (ora_q_ != nullptr) {
              GLRString ora_t_ = ora_q_->GetNodeText();
              ora_t_.ToUpper();
              ora_bad_ = !(ora_t_ == "BLOB");
            }
          }
          RESERVED_USE(ora_bad_, $5, SEV_ERROR, "ENCODING clause with a datatype other than BLOB");
        }
        WRAP($1, RPN_ParamMode);
        if (!IS_EMPTY($5) || !IS_EMPTY($6) || !IS_EMPTY($7) || !IS_EMPTY($8))
          BUILD($5, RPN_XmlserializeOptions, $5, $6, $7, $8);
        BUILD($1, RPN_Param, $1, $3, $4); WRAP($1, RPN_ParamList); BUILD($$, TMP_LIST, $1, $5); }
    | /*#350*/ named_argument_list
      [ RESERVED_USE(!UPPER_IS($-3, "XMLELEMENT"), $-3, SEV_ERROR, EXPECTING_TEXT("XMLELEMENT"));
        YYGUARD; BUILD($$, RPN_ParamList, $1); ]
    | /*#351*/ entityescaping named_argument_list
      [ RESERVED_USE(!UPPER_IS($-3, "XMLELEMENT"), $-3, SEV_ERROR, EXPECTING_TEXT("XMLELEMENT"));
        YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2); ]
    | /*#352*/ name_argument { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | /*#353*/ evalname_argument { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | /*#354*/ name_argument ',' named_argument_list { YYGUARD; BUILD($$, RPN_ParamList, $1, $2, $3); }
    | /*#355*/ evalname_argument ',' named_argument_list { YYGUARD; BUILD($$, RPN_ParamList, $1, $2, $3); }
    | /*#356*/ expr_or_condition order_clause
      [ RESERVED_USE(!UPPER_IS($-3, "XMLAGG"), $-3, SEV_ERROR, EXPECTING_TEXT("XMLAGG"));
        YYGUARD; WRAP($1, RPN_Param); WRAP($1, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2); ]
    ;

opt_defaults_clause
    : /*#357*/
    | /*#358*/ HIDE DEFAULTS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#359*/ SHOW DEFAULTS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_indent_clause
    : /*#360*/
    | /*#361*/ NO INDENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#362*/ INDENT
    | /*#363*/ INDENT SIZE Equal integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_version_clause
    : /*#364*/
    | /*#365*/ VERSION expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_encoding_clause
    : /*#366*/
    | /*#367*/ ENCODING expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

xml_attributes_options
    : /*#368*/ entityescaping
    | /*#369*/ entityescaping schemacheck { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#370*/ schemacheck
    ;

entityescaping
    : /*#371*/ ENTITYESCAPING { YYGUARD; BUILD($$, RPN_Entityescaping, $1); }
    | /*#372*/ NOENTITYESCAPING { YYGUARD; BUILD($$, RPN_Entityescaping, $1); }
    ;

schemacheck
    : /*#373*/ SCHEMACHECK { YYGUARD; BUILD($$, RPN_Schemacheck, $1); }
    | /*#374*/ NOSCHEMACHECK { YYGUARD; BUILD($$, RPN_Schemacheck, $1); }
    ;

xmlquery_returning_clause
    : /*#375*/ RETURNING CONTENT { YYGUARD; BUILD($$, RPN_XmlqueryReturningClause, $1, $2); }
    ;

/* NAME, EVALNAME, DOCUMENT and CONTENT are plain words to the lexer, so one
   word after the parenthesis of an XML call starts several readings. While
   they are explored, the reading whose word does not fit gives way to the
   one it fits. A word that fits no reading is kept by one reading only, so
   that its message comes once the other readings are gone: in XMLPI and
   XMLELEMENT (F three values below the word) by the NAME reading; after AS
   in an argument by the EVALNAME reading, as the alias reading ends at the
   expression that follows. */
name_keyword
    : /*#376*/ ident
      [ if (!UPPER_IS($1, "NAME")) {
          if (EXPLORING) {
            if (UPPER_IS($1, "EVALNAME") || !UPPER_IN($-3, "XMLPI XMLELEMENT")) DIE_IF_OTHERS;
          } else {
            MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("NAME"));
          }
        }
        YYGUARD; RENAME($1, UPPER_IS($1, "NAME") ? RPT_NAME : RPT_IdentifierNotConvertedToKeyword); ]
    ;

evalname_keyword
    : /*#377*/ ident
      [ if (!UPPER_IS($1, "EVALNAME")) {
          if (EXPLORING) {
            if (UPPER_IS($1, "NAME") || UPPER_IN($-3, "XMLPI XMLELEMENT")) DIE_IF_OTHERS;
          } else {
            MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("EVALNAME"));
          }
        }
        YYGUARD; RENAME($1, UPPER_IS($1, "EVALNAME") ? RPT_EVALNAME : RPT_IdentifierNotConvertedToKeyword); ]
    ;

/* Single special arguments: F lies two values below the argument. */
special_arg
    : /*#378*/ expr_or_condition AS type_spec
      [ RESERVED_USE(!UPPER_IN($-2, "CAST XMLCAST"), $-2, SEV_ERROR, EXPECTING_TEXT("CAST"));
        YYGUARD; SUPPORTED($2, "8.0.5", "[XML]CAST ( expression AS type )"); BUILD($$, RPN_Param, $1, $2, $3); ]
    | /*#379*/ expr_or_condition AS type_spec
      [ RESERVED_USE(!UPPER_IS($-2, "TREAT"), $-2, SEV_ERROR, EXPECTING_TEXT("TREAT"));
        YYGUARD; SUPPORTED($2, "9.0.1", "TREAT ( expression AS type )"); BUILD($$, RPN_Param, $1, $2, $3); ]
    | /*#380*/ expr_or_condition USING charset_form
      [ RESERVED_USE(!UPPER_IN($-2, "CHR TRANSLATE"), $2, SEV_ERROR,
                     "USING not allowed here (reserved for CHR and TRANSLATE only)");
        YYGUARD; RENAME($3, RPT_KeywordIdentifier); WRAP($3, RPN_QName); BUILD($2, RPN_CharacterSet, $2, $3);
        BUILD($$, RPN_Param, $1, $2); ]
    ;

charset_form
    : /*#381*/ CHAR_CS
    | /*#382*/ NCHAR_CS
    ;

special_arg
    : /*#383*/ expr_or_condition normalization_form
      { YYGUARD; WRAP($2, RPN_ParamMode); BUILD($$, RPN_Param, $1, $2);
        RESERVED_USE(!UPPER_IS($-2, "DECOMPOSE"), $2, SEV_ERROR,
                     "CANONICAL or COMPATIBILITY not allowed here (reserved for DECOMPOSE only)"); }
    ;

normalization_form
    : /*#384*/ CANONICAL
    | /*#385*/ COMPATIBILITY
    ;

/* A direction word before FROM belongs to TRIM alone. The check stands at
   the direction word ($0: the empty rule's value has no place in the text),
   and only a real direction word raises it: any other word here already has
   its message from trim_spec_word. */
trim_spec_check
    : /*#386*/
      [ RESERVED_USE(!UPPER_IS($-3, "TRIM") && UPPER_IN($0, "LEADING TRAILING BOTH"), $0, SEV_ERROR,
                     "[LEADING|TRAILING|BOTH] [Expression] FROM Expression not allowed here (reserved for TRIM only)"); ]
    ;

special_arg
    : /*#387*/ trim_spec_word trim_spec_check expr FROM expr
      { YYGUARD; BUILD($1, RPN_ParamMode, $1, $3, $4); BUILD($$, RPN_Param, $1, $5); }
    ;

from_arg_point
    : /*#388*/
    ;

/* expr FROM expr: EXTRACT (a datetime field before FROM) and TRIM (a
   direction word, or a one-character trim set, before FROM). A field or
   direction word written as a plain name loses its expression and name
   nodes so that the keyword stands directly before FROM. */
special_arg
    : /*#389*/ expr_or_condition FROM from_arg_point expr
      { YYGUARD; BUILD($1, RPN_ParamMode, $1, $2);
        Node* ora_a_ = $1.node != nullptr ? $1.node->GetFirstChildNode() : nullptr;
        Node* ora_a1_ = ora_a_ != nullptr ? ora_a_->GetFirstChildNode() : nullptr;
        bool ora_extract_ = UPPER_IS($-2, "EXTRACT");
        bool ora_trim_ = !ora_extract_ && UPPER_IS($-2, "TRIM");
        if ((ora_extract_ || ora_trim_) && ora_a1_ != nullptr && ora_a1_->GetID() == RPN_QName &&
            ora_a1_->GetFirstChildNode() != nullptr) {
          Node* ora_i_ = ora_a1_->GetFirstChildNode();
          GLRString ora_word_ = ora_i_->GetRebuildedText();
          GLRString ora_upper_ = ora_word_;
          ora_upper_.ToUpper();
          bool ora_ident_ = ora_i_->GetID() == RPT_Identifier_;
          unsigned int ora_kind_ = 0;
          if (ora_extract_) {
            Node* ora_next_ = ora_i_->GetNextNode();
            if (ora_ident_ && ora_next_ != nullptr && ora_next_->GetID() == RPT_FROM) {
              static const struct { const char* word; unsigned int kind; } ora_fields_[] = {
                  {"DAY", RPT_DAY}, {"YEAR", RPT_YEAR}, {"MONTH", RPT_MONTH}, {"HOUR", RPT_HOUR},
                  {"MINUTE", RPT_MINUTE}, {"SECOND", RPT_SECOND}, {"TIMEZONE_HOUR", RPT_TIMEZONE_HOUR},
                  {"TIMEZONE_MINUTE", RPT_TIMEZONE_MINUTE}, {"TIMEZONE_REGION", RPT_TIMEZONE_REGION},
                  {"TIMEZONE_ABBR", RPT_TIMEZONE_ABBR}};
              for (const auto& f : ora_fields_)
                if (ora_upper_ == f.word) ora_kind_ = f.kind;
            }
            if (ora_kind_ == 0) {
              /* The name's text is data in the message, never a format. */
              ora_word_ += " not expected for EXTRACT functions";
              MESSAGE($1, SEV_ERROR, ora_word_);
            }
          } else if (ora_ident_) {
            if (ora_upper_ == "LEADING") ora_kind_ = RPT_LEADING;
            else if (ora_upper_ == "TRAILING") ora_kind_ = RPT_TRAILING;
            else if (ora_upper_ == "BOTH") ora_kind_ = RPT_BOTH;
          }
          if (ora_kind_ != 0) {
            /* The field or direction keyword stands directly before FROM. */
            ora_i_->Rename(ora_kind_);
            ora_a1_->DeleteCat();
            ora_a1_->MoveChildrenToParentAndDisappear(false);
            ora_a_->DeleteCat();
            ora_a_->MoveChildrenToParentAndDisappear(true);
          }
        }
        BUILD($$, RPN_Param, $1, $4);
        if (ora_trim_ && ora_a1_ != nullptr && ora_a1_->GetID() == RPT_StringLiteral) {
          /* A trim set of more than one character: counted in characters
             (UTF-8), without the quotes and literal prefix, a doubled quote
             counting once. */
          GLRString ora_s_ = ora_a1_->GetRebuildedText();
          const char* s = ora_s_.data();
          const char* e = s + ora_s_.length();
          std::size_t ora_chars_ = 0;
          if (s < e && (*s == 'n' || *s == 'N' || *s == 'u' || *s == 'U') && s + 1 < e && *(s + 1) != '\'') ++s;
          bool ora_q_ = s + 1 < e && (*s == 'q' || *s == 'Q') && *(s + 1) == '\'';
          if (ora_q_) s += 1;
          if (e - s >= 2 && *s == '\'' && *(e - 1) == '\'') {
            ++s;
            --e;
            if (ora_q_ && e - s >= 2) {
              ++s;
              --e;
            }
            for (; s < e; ++s) {
              if (!ora_q_ && *s == '\'' && s + 1 < e && *(s + 1) == '\'') ++s;
              if ((static_cast<unsigned char>(*s) & 0xC0u) != 0x80u) ++ora_chars_;
            }
          }
          RESERVED_USE(ora_chars_ > 1, $$, SEV_ERROR, "The trim set should have only one character");
        }
        if (!ora_extract_ && !ora_trim_)
          RESERVED_USE(true, $$, SEV_ERROR, "FROM not allowed here (reserved for TRIM and EXTRACT only)"); }
    ;
