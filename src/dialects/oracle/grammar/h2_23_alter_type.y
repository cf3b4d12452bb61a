/* ALTER TYPE: recompiling, replacing, adding and dropping methods and
   attributes, inheritance, collection changes, RESET, and how dependent
   types and tables follow the change. */

alter_type
    : atype_alter_clause { YYGUARD; WRAP($$, RPN_Stmt); }
    ;

/* The clause without the statement wrapper, as it may also follow CREATE OR
   REPLACE TYPE in the same chunk. */
atype_alter_clause
    : ALTER TYPE qualified_name atype_action { YYGUARD; BUILD($$, RPN_AlterType, $1, $2, $3, $4); }
    ;

atype_action
    : COMPILE debug_option atype_opt_body compiler_parameters reuse_settings
      { YYGUARD; if (!IS_EMPTY($2)) WRAP($2, RPN_Debug); BUILD($$, RPN_Compile, $1, $2, $3, $4, $5); }
    | atype_replace_clause atype_opt_inheritance { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | atype_method_change_list dependent_handling { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | atype_attribute_change_list dependent_handling { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | inheritance_clauses dependent_handling { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | atype_collection_change dependent_handling
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "MODIFY {LIMIT integer}|{ELEMENT TYPE datatype}"); }
    | RESET
      { YYGUARD; UNDOCUMENTED($1, "10.2.0", "RESET"); SUPPORTED($1, "11.2.0", "RESET"); WRAP($1, RPN_Reset); $$ = $1; }
    ;

atype_opt_body
    : /* empty */
    | BODY { YYGUARD; WRAP($$, RPN_CompileBody); }
    | SPECIFICATION { YYGUARD; WRAP($$, RPN_CompileSpecification); }
    ;

atype_opt_inheritance
    : /* empty */
    | inheritance_clauses { YYGUARD; UNDOCUMENTED($1, "", "Using INSTANTIABLE|FINAL with REPLACE clause"); }
    ;

atype_replace_clause
    : REPLACE opt_authid AS OBJECT '(' type_element_list ')'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, 49);
        BUILD($$, RPN_ReplaceType, $1, $2, $3, $4); }
    | REPLACE opt_authid UNDER qualified_name '(' type_element_list ')'
      { YYGUARD; WRAP($4, RPN_DataType); BUILD($3, RPN_BaseDataType, $3, $4);
        MESSAGE($3, SEV_INFO, "Used in standard Oracle routines");
        BUILD($5, RPN_DataType, $5, $6, $7); DATATYPE_CAT($5, 49);
        BUILD($$, RPN_ReplaceType, $1, $2, $3, $5); }
    | REPLACE opt_authid is_or_as OPAQUE_ VARYING '(' opaque_size ')' USING atype_library_clause '(' type_element_list ')' opt_semicolon
      { YYGUARD; BUILD($3, RPN_Todo, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14);
        BUILD($$, RPN_ReplaceType, $1, $2, $3); UNDOCUMENTED($$, "9.0.1", "IS|AS OPAQUE VARYING (*) USING ..."); }
    ;

/* The library of an opaque type's implementation. */
atype_library_clause
    : LIBRARY StringLiteral { YYGUARD; BUILD($$, RPN_ExternalLibrary, $1, $2); }
    | LIBRARY qualified_name { YYGUARD; BUILD($$, RPN_ExternalLibrary, $1, $2); }
    ;

atype_method_change_list
    : atype_method_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atype_method_change_list ',' atype_method_change { YYGUARD; APPEND($1, $2, $3); }
    ;

atype_method_change
    : add_or_drop map_or_order MEMBER atype_function_declaration
      { YYGUARD; BUILD($2, RPN_FunctionSpec, $2, $3, $4);
        BUILD($$, UPPER_IS($1, "DROP") ? RPN_DropMemberMethod : RPN_AddMemberMethod, $1, $2);
        SUPPORTED($$, "9.0.1", "ADD|DROP MAP|ORDER MEMBER Function Spec"); }
    | add_or_drop atype_subprogram_spec
      { YYGUARD; BUILD($$, UPPER_IS($1, "DROP") ? RPN_DropMemberMethod : RPN_AddMemberMethod, $1, $2);
        SUPPORTED($$, "9.0.1", "ADD|DROP Subprogram"); }
    | DROP OVERRIDING atype_subprogram_spec
      { YYGUARD; WRAP($2, RPN_InheritanceItem); WRAP($2, RPN_InheritanceList); UNDOCUMENTED($2, "0", "DROP OVERRIDING");
        ADD_BEFORE($3, $2); BUILD($$, RPN_DropMemberMethod, $1, $3); SUPPORTED($$, "9.0.1", "DROP Subprogram"); }
    ;

atype_subprogram_spec
    : member_or_static atype_function_declaration { YYGUARD; BUILD($$, RPN_FunctionSpec, $1, $2); }
    | member_or_static atype_procedure_declaration { YYGUARD; BUILD($$, RPN_ProcedureSpec, $1, $2); }
    | CONSTRUCTOR constructor_spec { YYGUARD; BUILD($$, RPN_ConstructorSpec, $1, $2); POP_LANG("function"); }
    ;

atype_function_declaration
    : FUNCTION qualified_name opt_param_decl_list RETURN type_reference deterministic_option
      { YYGUARD; BUILD($4, RPN_Returns, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6); }
    ;

atype_procedure_declaration
    : PROCEDURE qualified_name opt_param_decl_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PROCEDURE qualified_name opt_param_decl_list is_or_as call_spec
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* A second attribute change makes the list record its note, once. */
atype_attribute_change_list
    : atype_attribute_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atype_attribute_change_list ',' atype_attribute_change
      { YYGUARD; const bool first_comma = CHILD_COUNT($1) == 1; APPEND($1, $2, $3);
        if (first_comma) UNDOCUMENTED($1, "0", "List of ADD|MODIFY|DROP ATTRIBUTE ..."); }
    ;

atype_attribute_change
    : ADD ATTRIBUTE name atype_opt_attribute_type
      { YYGUARD; BUILD($3, RPN_AttributeSpec, $3, $4); BUILD($$, RPN_AddAttribute, $1, $2, $3);
        SUPPORTED($$, "9.0.1", "ADD ATTRIBUTE ..."); }
    | ADD ATTRIBUTE '(' atype_attribute_spec_list ')'
      { YYGUARD; BUILD($$, RPN_AddAttribute, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.1", "ADD ATTRIBUTE ..."); }
    | MODIFY ATTRIBUTE name atype_opt_attribute_type
      { YYGUARD; BUILD($3, RPN_AttributeSpec, $3, $4); BUILD($$, RPN_ModifyAttribute, $1, $2, $3);
        SUPPORTED($$, "9.0.1", "MODIFY ATTRIBUTE ..."); }
    | MODIFY ATTRIBUTE '(' atype_attribute_spec_list ')'
      { YYGUARD; BUILD($$, RPN_ModifyAttribute, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.1", "MODIFY ATTRIBUTE ..."); }
    | DROP ATTRIBUTE name
      { YYGUARD; BUILD($$, RPN_DropAttribute, $1, $2, $3); SUPPORTED($$, "9.0.1", "DROP ATTRIBUTE ..."); }
    | DROP ATTRIBUTE '(' atype_name_list ')'
      { YYGUARD; BUILD($$, RPN_DropAttribute, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.1", "DROP ATTRIBUTE ..."); }
    ;

/* CASCADE or INVALIDATE right after the attribute name may be its type; the
   reading as the dependent handling is explored beside it. */
atype_opt_attribute_type
    : /* empty */
    | type_spec
    | CASCADE
      [ CONFLICT_TICKET(); YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; ]
    | INVALIDATE
      [ CONFLICT_TICKET(); YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; ]
    ;

atype_attribute_spec_list
    : atype_attribute_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atype_attribute_spec_list ',' atype_attribute_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

atype_attribute_spec
    : name type_spec { YYGUARD; BUILD($$, RPN_AttributeSpec, $1, $2); }
    ;

atype_name_list
    : name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atype_name_list ',' name { YYGUARD; APPEND($1, $2, $3); }
    ;

atype_collection_change
    : MODIFY LIMIT integer_value
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 212); BUILD($2, RPN_ElementLimit, $2, $3);
        BUILD($$, RPN_ModifyCollectionClause, $1, $2); }
    | MODIFY ELEMENT TYPE type_spec
      { YYGUARD; BUILD($2, RPN_ElementType, $2, $3, $4); BUILD($$, RPN_ModifyCollectionClause, $1, $2); }
    ;

dependent_handling
    : /* empty */
    | INVALIDATE [ CONFLICT_TICKET(); YYGUARD; WRAP($$, RPN_Invalidate); SUPPORTED($$, "9.0.1", "INVALIDATE"); ]
    | CASCADE atype_opt_exceptions
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_Cascade, $1, $2); SUPPORTED($$, "9.0.1", "CASCADE"); ]
    | CASCADE INCLUDING TABLE DATA atype_opt_exceptions
      { YYGUARD; BUILD($2, RPN_IncludingTableData, $2, $3, $4); BUILD($$, RPN_Cascade, $1, $2, $5);
        SUPPORTED($$, "9.0.1", "CASCADE [NOT] INCLUDING TABLE DATA"); }
    | CASCADE NOT_ INCLUDING TABLE DATA atype_opt_exceptions
      { YYGUARD; BUILD($2, RPN_IncludingTableData, $2, $3, $4, $5); BUILD($$, RPN_Cascade, $1, $2, $6);
        SUPPORTED($$, "9.0.1", "CASCADE [NOT] INCLUDING TABLE DATA"); }
    | CASCADE CONVERT TO SUBSTITUTABLE atype_opt_exceptions
      { YYGUARD; BUILD($2, RPN_ConvertToSubstitutable, $2, $3, $4); BUILD($$, RPN_Cascade, $1, $2, $5);
        SUPPORTED($$, "9.2.0", "CASCADE CONVERT TO SUBSTITUTABLE"); }
    ;

atype_opt_exceptions
    : /* empty */
    | exceptions_clause
    ;

exceptions_clause
    : EXCEPTIONS INTO qualified_name
      { YYGUARD; BUILD($2, RPN_IntoTable, $2, $3); BUILD($1, RPN_ExceptionsInto, $1, $2); BUILD($$, TMP_LIST, $1);
        SUPPORTED($$, "9.0.1", "[FORCE] EXCEPTIONS INTO [schema.]table"); }
    | FORCE EXCEPTIONS INTO qualified_name
      { YYGUARD; WRAP($1, RPN_Force); BUILD($3, RPN_IntoTable, $3, $4); BUILD($2, RPN_ExceptionsInto, $2, $3);
        BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "[FORCE] EXCEPTIONS INTO [schema.]table"); }
    ;

opt_force
    : /* empty */
    | FORCE
    ;

opaque_size
    : '*'
    | integer_value
    ;

add_or_modify
    : ADD
    | MODIFY
    ;
