/* PL/SQL data declarations: constants, variables (with NULL, NOT NULL and
   RANGE constraints, initial values and conditional data types), exceptions
   and explicit cursors. Each declaration is a group of its node and its ';'. */

constant_declaration
    : name CONSTANT type_spec_or_cc_if opt_constraint default ';'
      { YYGUARD; BUILD($1, RPN_ConstantDecl, $1, $2, $3, $4, $5); CHECK_EVENT($1, 16);
        BUILD($$, TMP_LIST, $1, $6); }
    | name CONSTANT type_spec_or_cc_if ';'
      { YYGUARD; BUILD($1, RPN_ConstantDecl, $1, $2, $3);
        MESSAGE($1, SEV_INFO, "Constants without initializer reserved for Oracle standard packages");
        BUILD($$, TMP_LIST, $1, $4); }
    ;

variable_declaration
    : pdecl_variable_core ';'
      { YYGUARD; if (::ZK7NS::ora_act::EndsWithInitClause($1)) CHECK_EVENT($1, 16); BUILD($$, TMP_LIST, $1, $2); }
    | variable_name cc_data_type pdecl_init_clause ';'
      { YYGUARD; BUILD($1, RPN_VariableDecl, $1, $2, $3); if (!IS_EMPTY($3)) CHECK_EVENT($1, 16);
        BUILD($$, TMP_LIST, $1, $4); }
    | variable_name cc_data_type range_constraint pdecl_init_clause ';'
      { YYGUARD; BUILD($1, RPN_VariableDecl, $1, $2, $3, $4); if (!IS_EMPTY($4)) CHECK_EVENT($1, 16);
        BUILD($$, TMP_LIST, $1, $5); }
    | variable_name cc_data_type { YYGUARD; BUILD($$, RPN_VariableDecl, $1, $2); }
    | pdecl_cc_variable_declaration ';' { YYGUARD; WRAP($1, RPN_VariableDecl); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The variable part shared by plain declarations and the branches of a
   conditional declaration (whose data type is a plain one); only a plain
   declaration registers the check of its initial value. */
pdecl_variable_core
    : variable_name type_spec pdecl_init_clause { YYGUARD; BUILD($$, RPN_VariableDecl, $1, $2, $3); }
    | variable_name type_spec range_constraint pdecl_init_clause
      { YYGUARD; BUILD($$, RPN_VariableDecl, $1, $2, $3, $4); }
    ;

variable_name
    : name
    | EXTERNAL { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | LANGUAGE { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* NOT NULL only with a default; NULL alone or before a default. */
pdecl_init_clause
    :
    | default
    | constraint default { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULL_ { YYGUARD; BUILD($$, RPN_Constraint, $1); CONSTRAINT_CAT($$, 35); }
    ;

range_constraint
    : RANGE pdecl_range_bound DotDot pdecl_range_bound
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4); CONSTRAINT_CAT($$, 43); }
    ;

pdecl_range_bound
    : semantic_integer { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 212); $$ = $1; }
    ;

type_spec_or_cc_if
    : cc_data_type
    | type_spec
    ;

/* A data type chosen by $IF directives. */
cc_data_type
    : Dlr_IF condition Dlr_THEN pdecl_type_branch pdecl_opt_type_elsif pdecl_opt_type_else Dlr_END
      { YYGUARD; BUILD($1, RPN_CondCompIf, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_DataType, $1); }
    ;

pdecl_opt_type_elsif
    :
    | pdecl_type_elsif
    ;

pdecl_type_elsif
    : Dlr_ELSIF condition Dlr_THEN pdecl_type_branch { YYGUARD; BUILD($$, RPN_CondCompElsif, $1, $2, $3, $4); }
    | pdecl_type_elsif Dlr_ELSIF condition Dlr_THEN pdecl_type_branch
      { YYGUARD; BUILD($$, RPN_CondCompElsif, $1, $2, $3, $4, $5); }
    ;

pdecl_opt_type_else
    :
    | Dlr_ELSE pdecl_type_branch { YYGUARD; BUILD($$, RPN_CondCompElse, $1, $2); }
    ;

pdecl_type_branch
    : opt_dlr_error_clause type_spec opt_dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1, $2, $3); }
    | opt_dlr_error_clause type_spec ';' opt_dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1, $2, $3, $4); }
    | dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1); }
    ;

/* A whole variable declaration chosen by $IF directives. */
pdecl_cc_variable_declaration
    : Dlr_IF condition Dlr_THEN pdecl_variable_branch pdecl_opt_variable_elsif pdecl_opt_variable_else Dlr_END
      { YYGUARD; BUILD($$, RPN_CondCompIf, $1, $2, $3, $4, $5, $6, $7); }
    ;

pdecl_opt_variable_elsif
    :
    | pdecl_variable_elsif
    ;

pdecl_variable_elsif
    : Dlr_ELSIF condition Dlr_THEN pdecl_variable_branch { YYGUARD; BUILD($$, RPN_CondCompElsif, $1, $2, $3, $4); }
    | pdecl_variable_elsif Dlr_ELSIF condition Dlr_THEN pdecl_variable_branch
      { YYGUARD; BUILD($$, RPN_CondCompElsif, $1, $2, $3, $4, $5); }
    ;

pdecl_opt_variable_else
    :
    | Dlr_ELSE pdecl_variable_branch { YYGUARD; BUILD($$, RPN_CondCompElse, $1, $2); }
    ;

pdecl_variable_branch
    : pdecl_variable_core { YYGUARD; WRAP($1, RPN_CondCompItem); $$ = $1; }
    ;

exception_declaration
    : name EXCEPTION ';'
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); WRAP($2, RPN_QName); WRAP($2, RPN_DataType); DATATYPE_CAT($2, 50);
        BUILD($1, RPN_ExceptionDecl, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

cursor_declaration
    : CURSOR name opt_param_decl_list pdecl_cursor_tail ';'
      { YYGUARD; BUILD($1, RPN_CursorSpec, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); }
    ;

pdecl_cursor_tail
    : IS select_query { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RETURN type_reference { YYGUARD; BUILD($$, RPN_Returns, $1, $2); }
    | RETURN type_reference IS select_query { YYGUARD; BUILD($1, RPN_Returns, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4); }
    ;

/* PL/SQL type and subtype declarations. The declared type's RPN_DataType
   carries the category that tells what kind of type it is. */
subtype_declaration
    : SUBTYPE name IS type_spec_or_cc_if ptype_opt_subtype_range opt_constraint ';'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5, $6); DATATYPE_CAT($4, 35); BUILD($1, RPN_TypeSpec, $1, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $7); SUPPORTED($$, "7.1.0", "SUBTYPE"); }
    | SUBTYPE name IS cc_data_type
      { YYGUARD; WRAP($4, RPN_DataType); DATATYPE_CAT($4, 35); BUILD($$, RPN_TypeSpec, $1, $2, $3, $4);
        SUPPORTED($$, "7.1.0", "SUBTYPE"); }
    ;

ptype_opt_subtype_range
    :
    | subtype_range
    ;

subtype_range
    : range_constraint
    | RANGE string_literal DotDot integer_value
      { YYGUARD; WRAP($4, RPN_Expr); EXPR_CAT($4, 212); BUILD($$, RPN_Constraint, $1, $2, $3, $4); CONSTRAINT_CAT($$, 43); }
    ;

/* The system-type forms of Oracle's own standard packages. */
type_declaration
    : TYPE qualified_name IS '(' FALSE_ ',' TRUE_ ')' ';'
      { YYGUARD; WRAP($5, RPN_Expr); EXPR_CAT($5, 211); WRAP($7, RPN_Expr); EXPR_CAT($7, 211);
        BUILD($5, RPN_Expr, $5, $6, $7); EXPR_CAT($5, 225); BUILD($4, RPN_DataType, $4, $5, $8);
        DATATYPE_CAT($4, 36); BUILD($1, RPN_TypeSpec, $1, $2, $3, $4); SUPPORTED($1, "7.1.0", "System Type");
        BUILD($$, TMP_LIST, $1, $9); }
    | TYPE qualified_name IS name ';'
      { YYGUARD; WRAP($4, RPN_DataType); DATATYPE_CAT($4, 36); BUILD($1, RPN_TypeSpec, $1, $2, $3, $4);
        SUPPORTED($1, "7.1.0", "System Type"); BUILD($$, TMP_LIST, $1, $5); }
    | TYPE qualified_name IS new_keyword ptype_base_name ';'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5); DATATYPE_CAT($4, 36); BUILD($1, RPN_TypeSpec, $1, $2, $3, $4);
        SUPPORTED($1, "7.1.0", "System Type"); BUILD($$, TMP_LIST, $1, $6); }
    | TYPE qualified_name AS OBJECT '(' ptype_attribute_list ')' ';'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, 36); BUILD($1, RPN_TypeSpec, $1, $2, $3, $4);
        SUPPORTED($1, "7.1.0", "System Type"); BUILD($$, TMP_LIST, $1, $8); }
    | TYPE qualified_name AS OPAQUE_ FIXED '(' integer_value ')' USING LIBRARY name '(' name FUNCTION name RETURN NUMBER ')' ';'
      { YYGUARD; RENAME($4, RPT_KeywordIdentifier); WRAP($4, RPN_QName); BUILD($10, RPN_ExternalLibrary, $10, $11);
        BUILD($13, RPN_AttributeSpec, $13, $14, $15, $16, $17); WRAP($13, RPN_Todo);
        BUILD($4, RPN_DataType, $4, $5, $6, $7, $8, $9, $10, $12, $13, $18); DATATYPE_CAT($4, 36);
        BUILD($1, RPN_TypeSpec, $1, $2, $3, $4); SUPPORTED($1, "7.1.0", "System Type"); BUILD($$, TMP_LIST, $1, $19); }
    ;

ptype_base_name
    : CHAR_BASE { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | DATE_BASE { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

ptype_attribute_list
    : ptype_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | ptype_attribute_list ',' ptype_attribute { YYGUARD; APPEND($1, $2, $3); }
    ;

ptype_attribute
    : name type_spec opt_constraint opt_default { YYGUARD; BUILD($$, RPN_AttributeSpec, $1, $2, $3, $4); }
    ;

ref_cursor_type_declaration
    : TYPE qualified_name IS REF CURSOR ';'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5); DATATYPE_CAT($4, 37); BUILD($1, RPN_CursorDecl, $1, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $6); SUPPORTED($$, "7.3.0", "Weak REF CURSOR type"); }
    | TYPE qualified_name IS REF CURSOR RETURN type_spec ';'
      { YYGUARD; BUILD($6, RPN_Returns, $6, $7); BUILD($4, RPN_DataType, $4, $5, $6); DATATYPE_CAT($4, 38);
        BUILD($1, RPN_CursorDecl, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $8);
        SUPPORTED($$, "7.3.0", "Strong REF CURSOR type"); }
    ;

record_type_declaration
    : TYPE qualified_name IS RECORD '(' ptype_field_list ')' ';'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, 34); BUILD($1, RPN_TypeSpec, $1, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $8); SUPPORTED($$, "7.0.0", "RECORD type"); }
    ;

ptype_field_list
    : ptype_field { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | ptype_field_list ',' ptype_field { YYGUARD; APPEND($1, $2, $3); }
    ;

ptype_field
    : name type_spec opt_constraint opt_default { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    ;

varray_spec
    : VARRAY '(' integer_value ')'
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); DATATYPE_CAT($$, 41); }
    | ARRAY '(' integer_value ')'
      { YYGUARD; UNDOCUMENTED($1, "0", "ARRAY instead of VARRAY"); WRAP($3, RPN_Size);
        BUILD($$, RPN_DataType, $1, $2, $3, $4); DATATYPE_CAT($$, 41); }
    | VARYING ARRAY '(' integer_value ')'
      { YYGUARD; WRAP($4, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5); DATATYPE_CAT($$, 41); }
    ;

varray_type_definition
    : TYPE qualified_name is_or_as varray_spec OF type_spec opt_constraint
      { YYGUARD; APPEND($4, $5, $6, $7); BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); SUPPORTED($$, "8.0.5", "VARRAY type"); }
    ;

table_type_definition
    : TYPE qualified_name is_or_as TABLE OF type_spec opt_constraint
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, 42); BUILD($$, RPN_TypeSpec, $1, $2, $3, $4);
        SUPPORTED($$, "8.0.5", "Nested Table"); }
    | TYPE qualified_name is_or_as TABLE OF type_spec opt_constraint INDEX BY type_spec opt_constraint
      [ RESERVED_USE(!::ZK7NS::OraParser::CheckIndexByDataType(::ZK7NS::ora_act::UpperText($10)), $10, SEV_ERROR,
                     "Unsupported table index type");
        YYGUARD;
        {
          GLRString index_type = ::ZK7NS::ora_act::UpperText($10);
          bool pls = index_type == GLRString("PLS_INTEGER");
          bool by_integer = pls || index_type == GLRString("BINARY_INTEGER");
          if (pls) SUPPORTED($10, "9.2.0", "PLS_INTEGER");
          UNDOCUMENTED($11, "0", "[NOT] NULL constraint following INDEX BY data-type clause");
          BUILD($8, RPN_Index, $8, $9, $10, $11);
          BUILD($4, RPN_DataType, $4, $5, $6, $7, $8);
          DATATYPE_CAT($4, by_integer ? 43 : 44);
          BUILD($$, RPN_TypeSpec, $1, $2, $3, $4);
          if (by_integer) SUPPORTED($$, "7.2.0", "Index-by Table");
          else SUPPORTED($$, "9.2.0", "Associative Array");
        } ]
    ;

/* PRAGMA directives. */
pragma
    : PRAGMA RESTRICT_REFERENCES '(' DEFAULT ',' prag_restrict_words ')'
      { YYGUARD; RENAME($4, RPT_KeywordIdentifier); WRAP($4, RPN_PragmaParam); BUILD($4, RPN_PragmaParamList, $4, $5, $6);
        BUILD($$, RPN_Pragma, $1, $2, $3, $4, $7);
        DEPRECATED($$, "9.0.1", "use DETERMINISTIC and PARALLEL_ENABLE ", "RESTRICT_REFERENCES"); CHECK_EVENT($$, 7); }
    | PRAGMA RESTRICT_REFERENCES '(' prag_param ',' prag_restrict_words ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $7);
        DEPRECATED($$, "9.0.1", "use DETERMINISTIC and PARALLEL_ENABLE ", "RESTRICT_REFERENCES"); CHECK_EVENT($$, 7); }
    | PRAGMA EXCEPTION_INIT '(' prag_param ',' prag_integer ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $7); CHECK_EVENT($$, 7); }
    | PRAGMA EXCEPTION_INIT '(' prag_param ',' '-' integer_value ')'
      { YYGUARD; BUILD($6, RPN_Integer, $6, $7); WRAP($6, RPN_PragmaParam); BUILD($4, RPN_PragmaParamList, $4, $5, $6);
        BUILD($$, RPN_Pragma, $1, $2, $3, $4, $8); CHECK_EVENT($$, 7); }
    | PRAGMA EXCEPTION_INIT '(' prag_param ',' prag_string ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $7);
        SUPPORTED($$, "7.0.0", "PRAGMA EXCEPTION_INIT ..."); CHECK_EVENT($$, 7); }
    | PRAGMA INTERFACE_ '(' prag_param ',' prag_param ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $7); CHECK_EVENT($$, 7); }
    | PRAGMA INTERFACE_ '(' prag_param ',' prag_param ',' prag_integer ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6, $7, $8); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $9);
        CHECK_EVENT($$, 7); }
    | PRAGMA INTERFACE_ '(' prag_param ',' prag_param ',' prag_param ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6, $7, $8); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $9);
        CHECK_EVENT($$, 7); }
    | PRAGMA INTERFACE_ '(' prag_param ',' prag_string ',' prag_param ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6, $7, $8); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $9);
        CHECK_EVENT($$, 7); }
    | PRAGMA INTERFACE_ '(' prag_param ',' prag_param ',' prag_param ',' prag_integer ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $11);
        CHECK_EVENT($$, 7); }
    | PRAGMA INTERFACE_ '(' prag_param ',' prag_string ',' prag_param ',' prag_integer ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $11);
        CHECK_EVENT($$, 7); }
    | PRAGMA SERIALLY_REUSABLE
      { YYGUARD; BUILD($$, RPN_Pragma, $1, $2); SUPPORTED($$, "8.1.5", "PRAGMA SERIALLY_REUSABLE"); CHECK_EVENT($$, 7); }
    | PRAGMA AUTONOMOUS_TRANSACTION
      { YYGUARD; BUILD($$, RPN_Pragma, $1, $2); SUPPORTED($$, "8.1.5", "PRAGMA AUTONOMOUS_TRANSACTION"); CHECK_EVENT($$, 7); }
    | PRAGMA TIMESTAMP '(' prag_string ')'
      { YYGUARD; WRAP($4, RPN_PragmaParamList); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $5);
        SUPPORTED($$, "8.1.5", "PRAGMA ( string )"); CHECK_EVENT($$, 7); }
    | PRAGMA prag_standard_name '(' prag_standard_arg_list ')'
      { YYGUARD; BUILD($$, RPN_Pragma, $1, $2, $3, $4, $5); SUPPORTED($$, "7.0.0", "PRAGMA name ( List of names or strings )"); }
    | PRAGMA INLINE '(' ident ',' StringLiteral ')'
      [ RESERVED_USE(!::ZK7NS::ora_act::UnquotedLowerIn($6, "yes no"), $6, SEV_ERROR, EXPECTING_TEXT("YES, NO"));
        YYGUARD; WRAP($4, RPN_PragmaParam); WRAP($6, RPN_PragmaParam); BUILD($4, RPN_PragmaParamList, $4, $5, $6);
        BUILD($$, RPN_Pragma, $1, $2, $3, $4, $7); SUPPORTED($$, "11.1.0", "PRAGMA INLINE (...)"); WRAP($$, RPN_Todo); ]
    ;

prag_standard_name
    : PACK
    | BUILTIN
    | FIPSFLAG
    | NEW_NAMES
    ;

prag_standard_arg_list
    : prag_standard_arg { YYGUARD; WRAP($1, RPN_PragmaParamList); $$ = $1; }
    | prag_standard_arg_list ',' prag_standard_arg { YYGUARD; APPEND($1, $2, $3); }
    ;

prag_standard_arg
    : prag_param
    | prag_string
    | IntegerLiteral { YYGUARD; WRAP($1, RPN_Integer); WRAP($1, RPN_PragmaParam); $$ = $1; }
    ;

prag_restrict_words
    : prag_restrict_word { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | prag_restrict_words ',' prag_restrict_word { YYGUARD; APPEND($1, $2, $3); }
    ;

prag_restrict_word
    : ident
      [ RESERVED_USE(!UPPER_IN($1, "RNDS WNDS RNPS WNPS TRUST"), $1, SEV_ERROR,
                     EXPECTING_TEXT("RNDS, WNDS, RNPS, WNPS or TRUST "));
        YYGUARD; WRAP($1, RPN_PragmaParam); $$ = $1; ]
    ;

prag_param
    : ident { YYGUARD; WRAP($1, RPN_PragmaParam); $$ = $1; }
    ;

prag_integer
    : integer_value { YYGUARD; WRAP($1, RPN_Integer); WRAP($1, RPN_PragmaParam); $$ = $1; }
    ;

prag_string
    : StringLiteral { YYGUARD; WRAP($1, RPN_PragmaParam); $$ = $1; }
    ;
