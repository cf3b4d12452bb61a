/* CREATE TYPE and CREATE TYPE BODY, with the inheritance clauses and method
   qualifiers that ALTER TYPE shares. */

create_clause_5
    : CREATE type_clause opt_semicolon
      { YYGUARD; BUILD($1, RPN_CreateType, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE type_clause opt_semicolon
      { YYGUARD; BUILD($1, RPN_CreateType, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | CREATE OR REPLACE type_clause otype_alter_type_list opt_semicolon
      { YYGUARD; WRAP($5, RPN_Todo); BUILD($1, RPN_CreateType, $1, $2, $3, $4, $5); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $6); }
    ;

otype_alter_type_list
    : alter_type { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | otype_alter_type_list alter_type { YYGUARD; APPEND($1, $2); }
    ;

opt_semicolon
    :
    | ';'
    ;

/* A type without IS, AS or UNDER (no definition, options alone, wrapped,
   OPAQUE) is an incomplete type. */
type_clause
    : TYPE qualified_name opt_force otype_definition
      { YYGUARD;
        bool incomplete = IS_EMPTY($4) || ID($4) == RPN_Wrapped || ID($4) == RPN_Todo ||
                          !(HAS_CHILD($4, RPT_IS) || HAS_CHILD($4, RPT_AS) || HAS_CHILD($4, RPN_BaseDataType));
        if (!IS_EMPTY($3)) WRAP($3, RPN_Force);
        BUILD($1, RPN_TypeSpec, $1, $2, $3, $4);
        if (incomplete) SUPPORTED($1, "8.1.5", "Incomplete Type");
        BUILD($$, TMP_LIST, $1); }
    ;

otype_definition
    :
    | type_options is_or_as OBJECT otype_opt_external_name '(' type_element_list ')' type_inheritance_clauses
      { YYGUARD; BUILD($3, RPN_DataType, $3, $4, $5, $6, $7); DATATYPE_CAT($3, 49);
        BUILD($$, TMP_LIST, $1, $2, $3, $8); SUPPORTED($$, "8.1.5", "TYPE ... AS|IS OBJECT ..."); }
    | type_options UNDER qualified_name '(' type_element_list ')' type_inheritance_clauses
      { YYGUARD; WRAP($3, RPN_DataType); BUILD($2, RPN_BaseDataType, $2, $3); BUILD($4, RPN_DataType, $4, $5, $6);
        DATATYPE_CAT($4, 49); BUILD($$, TMP_LIST, $1, $2, $4, $7); SUPPORTED($$, "9.0.1", "TYPE ... UNDER ..."); }
    | type_options UNDER qualified_name otype_external_name '(' type_element_list ')' type_inheritance_clauses
      { YYGUARD; WRAP($3, RPN_DataType); BUILD($2, RPN_BaseDataType, $2, $3); BUILD($4, RPN_DataType, $4, $5, $6, $7);
        DATATYPE_CAT($4, 49); BUILD($$, TMP_LIST, $1, $2, $4, $8); SUPPORTED($$, "9.0.1", "TYPE ... UNDER ..."); }
    | type_options UNDER qualified_name otype_external_name '(' ')' type_inheritance_clauses
      { YYGUARD; WRAP($3, RPN_DataType); BUILD($2, RPN_BaseDataType, $2, $3); BUILD($4, RPN_DataType, $4, $5, $6);
        DATATYPE_CAT($4, 49); BUILD($$, TMP_LIST, $1, $2, $4, $7); SUPPORTED($$, "9.0.1", "TYPE ... UNDER ..."); }
    | type_options UNDER qualified_name '(' ')' type_inheritance_clauses
      { YYGUARD; WRAP($3, RPN_DataType); BUILD($2, RPN_BaseDataType, $2, $3, $4, $5);
        BUILD($$, TMP_LIST, $1, $2, $6); SUPPORTED($$, "9.0.1", "TYPE ... UNDER ..."); }
    | pkg_wrapped_keyword opt_stringliteral
      { YYGUARD; BUILD($$, RPN_Wrapped, $1, $2); SUPPORTED($$, "7.2.0", "TYPE ... WRAPPED ..."); }
    | type_options is_or_as varray_spec OF type_spec opt_constraint
      { YYGUARD; APPEND($3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.0.5", "Varray Type"); }
    | type_options is_or_as TABLE OF type_spec opt_constraint
      { YYGUARD; BUILD($3, RPN_DataType, $3, $4, $5, $6); DATATYPE_CAT($3, 42); BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "8.0.5", "Nested Table Type"); }
    | type_options is_or_as OPAQUE_ VARYING '(' opaque_size ')' USING cspec_library_clause '(' type_element_list ')'
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12);
        UNDOCUMENTED($$, "9.0.1", "IS|AS OPAQUE VARYING (*) USING ..."); }
    | otype_option_list
    ;

otype_opt_external_name
    :
    | otype_external_name
    ;

otype_external_name
    : EXTERNAL NAME string_value LANGUAGE JAVA USING otype_mapping
      { YYGUARD; BUILD($$, RPN_ExternalSQLJ, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "9.0.1", "EXTERNAL NAME ... LANGUAGE JAVA USING ..."); }
    ;

otype_mapping
    : SQLDATA
    | CUSTOMDATUM
    | ORADATA
    ;

type_options
    :
    | otype_option_list
    ;

otype_option_list
    : otype_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | otype_option_list otype_option { YYGUARD; APPEND($1, $2); }
    ;

otype_option
    : authid { YYGUARD; SUPPORTED($1, "8.1.5", "AUTHID"); }
    | TIMESTAMP string_value
      { YYGUARD; BUILD($$, RPN_RoutineVersion, $1, $2); UNDOCUMENTED($$, "0", "TIMESTAMP string"); }
    | OID string_literal { YYGUARD; BUILD($$, RPN_OIDClause, $1, $2); SUPPORTED($$, "10.1.0", "OID string"); }
    ;

/* FINAL and INSTANTIABLE (with NOT); the method qualifiers add OVERRIDING. */
type_inheritance_clauses
    :
    | otype_type_inheritance_list
    ;

otype_type_inheritance_list
    : otype_type_inheritance_item { YYGUARD; WRAP($1, RPN_InheritanceList); $$ = $1; }
    | otype_type_inheritance_list otype_type_inheritance_item { YYGUARD; APPEND($1, $2); }
    ;

otype_type_inheritance_item
    : FINAL { YYGUARD; WRAP($1, RPN_InheritanceItem); SUPPORTED($1, "9.0.1", "FINAL"); $$ = $1; }
    | NOT_ FINAL { YYGUARD; BUILD($$, RPN_InheritanceItem, $1, $2); SUPPORTED($$, "9.0.1", "NOT FINAL"); }
    | INSTANTIABLE { YYGUARD; WRAP($1, RPN_InheritanceItem); SUPPORTED($1, "9.0.1", "INSTANTIABLE"); $$ = $1; }
    | NOT_ INSTANTIABLE { YYGUARD; BUILD($$, RPN_InheritanceItem, $1, $2); SUPPORTED($$, "9.0.1", "NOT INSTANTIABLE"); }
    ;

inheritance_clauses
    : otype_inheritance_list
    ;

otype_inheritance_list
    : otype_inheritance_item { YYGUARD; WRAP($1, RPN_InheritanceList); $$ = $1; }
    | otype_inheritance_list otype_inheritance_item { YYGUARD; APPEND($1, $2); }
    ;

otype_inheritance_item
    : otype_type_inheritance_item
    | OVERRIDING { YYGUARD; WRAP($1, RPN_InheritanceItem); SUPPORTED($1, "9.0.1", "OVERRIDING"); $$ = $1; }
    | NOT_ OVERRIDING { YYGUARD; BUILD($$, RPN_InheritanceItem, $1, $2); SUPPORTED($$, "9.0.1", "NOT OVERRIDING"); }
    ;

map_or_order
    : MAP
    | ORDER
    ;

member_or_static
    : MEMBER
    | STATIC
    ;

/* Attributes, then methods (pragmas may stand among both), comma-separated. */
type_element_list
    : otype_attribute_list
    | otype_method_list
    | otype_attribute_list ',' otype_method_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

otype_attribute_list
    : otype_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | otype_attribute_list ',' otype_attribute { YYGUARD; APPEND($1, $2, $3); }
    ;

otype_attribute
    : otype_attribute_name type_spec opt_constraint opt_default
      { YYGUARD; BUILD($$, RPN_AttributeSpec, $1, $2, $3, $4); }
    | otype_attribute_name type_spec EXTERNAL NAME string_value
      { YYGUARD; BUILD($3, RPN_ExternalSQLJ, $3, $4, $5); SUPPORTED($3, "9.0.1", "EXTERNAL NAME string");
        BUILD($$, RPN_AttributeSpec, $1, $2, $3); }
    | pragma { YYGUARD; WRAP($1, RPN_AttributeSpec); $$ = $1; }
    ;

otype_attribute_name
    : name
    | otype_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

otype_keyword_name
    : CONSTRUCTOR
    | MAP
    | MEMBER
    | STATIC
    | FINAL
    | INSTANTIABLE
    | OVERRIDING
    | PRAGMA
    ;

otype_method_list
    : method_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | otype_method_list ',' method_spec { YYGUARD; APPEND($1, $2, $3); }
    | otype_method_list ',' pragma { YYGUARD; APPEND($1, $2, $3); }
    ;

/* The qualifiers come first; a method written without them starts with its
   own keyword, so that a keyword taken as attribute name never competes
   with an empty qualifier list. */
method_spec
    : otype_method_core
    | otype_inheritance_list otype_method_core { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; }
    ;

otype_method_core
    : map_or_order MEMBER function_heading otype_opt_call_spec
      { YYGUARD; BUILD($$, RPN_FunctionSpec, $1, $2, $3, $4); POP_LANG("function"); }
    | member_or_static procedure_heading otype_opt_call_spec
      { YYGUARD; BUILD($$, RPN_ProcedureSpec, $1, $2, $3); POP_LANG("procedure"); }
    | member_or_static function_heading otype_opt_call_spec
      { YYGUARD; BUILD($$, RPN_FunctionSpec, $1, $2, $3); POP_LANG("function"); }
    | CONSTRUCTOR constructor_spec otype_opt_call_spec
      { YYGUARD; BUILD($$, RPN_FunctionSpec, $1, $2, $3); POP_LANG("function"); }
    ;

otype_opt_call_spec
    :
    | is_or_as call_spec { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_clause_6
    : CREATE type_body ';'
      { YYGUARD; BUILD($1, RPN_CreateTypeBody, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE type_body ';'
      { YYGUARD; BUILD($1, RPN_CreateTypeBody, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | CREATE type_body_2 { YYGUARD; BUILD($1, RPN_CreateTypeBody, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE OR REPLACE type_body_2
      { YYGUARD; BUILD($1, RPN_CreateTypeBody, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

type_body
    : otype_body_head is_or_as otype_method_body_list END end_label
      { YYGUARD; WRAP($3, RPN_DeclSet); WRAP($3, RPN_Stmt); WRAP($3, RPN_StmtList); if (!IS_EMPTY($5)) CHECK_EVENT($5, 17);
        BUILD($$, RPN_TypeBody, $1, $2, $3, $4, $5); SUPPORTED($$, "8.0.5", "TYPE BODY ..."); POP_LANG("type body"); }
    ;

type_body_2
    : otype_body_head pkg_wrapped_keyword otype_body_wrapped_pop opt_stringliteral
      { YYGUARD; BUILD($2, RPN_Wrapped, $2, $4); BUILD($$, RPN_TypeBody, $1, $2); SUPPORTED($$, "8.0.5", "TYPE BODY ..."); }
    ;

otype_body_head
    : TYPE BODY otype_body_start qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

otype_body_start
    : { YYGUARD; PUSH_LANG(0x140000, "type body"); }
    ;

otype_body_wrapped_pop
    : { YYGUARD; POP_LANG("type body"); }
    ;

otype_method_body_list
    : otype_method_body { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | otype_method_body_list otype_method_body { YYGUARD; APPEND($1, $2); }
    ;

otype_method_body
    : otype_method_body_core ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | otype_inheritance_list otype_method_body_core ';' { YYGUARD; ADD_BEFORE($2, $1); BUILD($$, TMP_LIST, $2, $3); }
    ;

otype_method_body_core
    : member_or_static procedure_definition { YYGUARD; BUILD($$, RPN_ProcedureBody, $1, $2); }
    | member_or_static function_definition { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2); }
    | map_or_order MEMBER function_definition { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2, $3); }
    | CONSTRUCTOR constructor_definition { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2); }
    ;
