/* CREATE TYPE of array (ordinary and associative), cursor, row and
   structured types, and CREATE TRANSFORM. `type_definition` is the
   definition part (RPN_TypeSpec, its last child the RPN_DataType with the
   kind of type as its category) that other statements defining a type
   reuse; `type_attribute_definition` and `type_method_specification` are the
   attribute and method forms of structured types (CREATE TRANSFORM takes
   TRANSFORM or TRANSFORMS from `transform_keyword` of the DROP statements).
   Structured type options
   and attribute options register their duplicate ids; the type options
   must hold MODE DB2SQL. Method characteristics besides SPECIFIC and SELF
   AS RESULT are the routine characteristics (`routine_...`). */

statement
    : create_type_statement
    | create_transform_statement
    ;

create_type_statement
    : CREATE array_type_definition
      { YYGUARD; BUILD($1, RPN_CreateType, $1, $2); SUPPORTED($1, "9.5.0", "ARRAY datatype declaration");
        BUILD($$, RPN_Stmt, $1); }
    | CREATE cursor_type_definition
      { YYGUARD; BUILD($1, RPN_CreateType, $1, $2); SUPPORTED($1, "9.7.0", "CURSOR datatype declaration");
        BUILD($$, RPN_Stmt, $1); }
    | CREATE row_type_definition
      { YYGUARD; BUILD($1, RPN_CreateType, $1, $2); SUPPORTED($1, "9.7.0", "ROW datatype declaration");
        BUILD($$, RPN_Stmt, $1); }
    | CREATE structured_type_definition { YYGUARD; BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

type_definition
    : array_type_definition
    | cursor_type_definition
    | row_type_definition
    | structured_type_definition
    ;

/* ---- Array types ---- */

array_type_definition
    : TYPE udt_name AS array_element_type ARRAY '[' ']'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, UDB_DT_ARRAY);
        BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    | TYPE udt_name AS array_element_type ARRAY '[' IntegerLiteral ']'
      { YYGUARD; WRAP($7, RPN_Size); BUILD($4, RPN_DataType, $4, $5, $6, $7, $8); DATATYPE_CAT($4, UDB_DT_ARRAY);
        BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    | TYPE udt_name AS array_element_type ARRAY '[' array_index_type ']'
      { YYGUARD; WRAP($7, RPN_Index); SUPPORTED($7, "9.7.0", "Index datatype for an associative ARRAY");
        BUILD($4, RPN_DataType, $4, $5, $6, $7, $8); DATATYPE_CAT($4, UDB_DT_ASSOCIATIVE_ARRAY);
        BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    ;

/* Built-in types and named types (each an RPN_DataType), anchored types. */
array_element_type
    : column_data_type
    | anchored_type
    ;

/* The index type of an associative array: the integer and the varying
   character types, or an anchored type. */
array_index_type
    : plain_integer_word { YYGUARD; UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    | VARCHAR length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, RPN_DataType, $1, $2); }
    | char_type_word VARYING length { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, RPN_DataType, $1, $3); }
    | anchored_type
    ;

/* ---- Cursor and row types ---- */

cursor_type_definition
    : TYPE udt_name AS CURSOR
      { YYGUARD; WRAP($4, RPN_DataType); DATATYPE_CAT($4, UDB_DT_CURSOR_VARIABLE); BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    | TYPE udt_name AS cursor_row_type CURSOR
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5); DATATYPE_CAT($4, UDB_DT_CURSOR_VARIABLE);
        BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    ;

cursor_row_type
    : udt_name { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | anchored_type
    ;

row_type_definition
    : TYPE udt_name AS ROW row_type_fields
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5); DATATYPE_CAT($4, UDB_DT_ROW); BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    ;

row_type_fields
    : '(' row_type_field_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | anchored_type
    ;

row_type_field_list
    : row_type_field { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | row_type_field_list ',' row_type_field { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

row_type_field
    : name1 data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;

/* ---- Structured types ---- */

structured_type_definition
    : TYPE udt_name structured_type_body { YYGUARD; BUILD($$, RPN_TypeSpec, $1, $2, $3); }
    | TYPE udt_name UNDER udt_name structured_type_body
      { YYGUARD; WRAP($4, RPN_DataType); BUILD($3, RPN_BaseDataType, $3, $4); BUILD($$, RPN_TypeSpec, $1, $2, $3, $5); }
    ;

/* Attributes, options and methods: the RPN_DataType of the object type. */
structured_type_body
    : AS '(' type_attribute_list ')' structured_type_options opt_method_specifications
      { YYGUARD; UDB_MODE_DB2SQL_CHECK($5); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6);
        DATATYPE_CAT($$, UDB_DT_OBJECT); }
    | structured_type_options opt_method_specifications
      { YYGUARD; UDB_MODE_DB2SQL_CHECK($1); BUILD($$, RPN_DataType, $1, $2); DATATYPE_CAT($$, UDB_DT_OBJECT); }
    ;

type_attribute_list
    : type_attribute_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_attribute_list ',' type_attribute_definition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

type_attribute_definition
    : name1 column_data_type opt_type_attribute_options { YYGUARD; BUILD($$, RPN_AttributeSpec, $1, $2, $3); }
    ;

/* Large-object options in any order, or one DATALINK option group. */
opt_type_attribute_options
    : { }
    | type_attribute_lob_options
    | type_attribute_datalink_option
    ;

type_attribute_lob_options
    : type_attribute_lob_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_attribute_lob_options type_attribute_lob_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

type_attribute_lob_option
    : LOGGED { YYGUARD; WRAP($1, RPN_LobOption); USEQ($1, 1002, RPN_AttributeSpec); $$ = $1; }
    | NOT_ LOGGED { YYGUARD; BUILD($$, RPN_LobOption, $1, $2); USEQ($$, 1002, RPN_AttributeSpec); }
    | COMPACT { YYGUARD; WRAP($1, RPN_LobOption); USEQ($1, 1003, RPN_AttributeSpec); $$ = $1; }
    | NOT_ COMPACT { YYGUARD; BUILD($$, RPN_LobOption, $1, $2); USEQ($$, 1003, RPN_AttributeSpec); }
    ;

type_attribute_datalink_option
    : LINKTYPE URL { YYGUARD; BUILD($$, RPN_LinkUrlClause, $1, $2); USEQ($$, 1004, RPN_AttributeSpec); }
    | LINKTYPE URL file_link_control
      { YYGUARD; BUILD($1, RPN_LinkUrlClause, $1, $2); BUILD($$, TMP_LIST, $1, $3); USEQ($$, 1004, RPN_AttributeSpec); }
    | file_link_control
      { YYGUARD; SUPPORTED($1, "8.1.0", "Optional LINKTYPE URL"); USEQ($1, 1004, RPN_AttributeSpec); }
    ;

structured_type_options
    : structured_type_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | structured_type_options structured_type_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

structured_type_option
    : INSTANTIABLE { YYGUARD; UDB_TYPE_OPTION($$, 1001, $1); }
    | NOT_ INSTANTIABLE { YYGUARD; UDB_TYPE_OPTION($$, 1001, $1, $2); }
    | INLINE LENGTH IntegerLiteral
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_InlineLenghtClause, $1, $2, $3); USEQ($$, 1002, RPN_CreateType); }
    | WITHOUT COMPARISONS { YYGUARD; UDB_TYPE_OPTION($$, 1003, $1, $2); }
    | NOT_ FINAL { YYGUARD; UDB_TYPE_OPTION($$, 1004, $1, $2); }
    | MODE DB2SQL { YYGUARD; BUILD($$, RPN_ModeDb2sql, $1, $2); USEQ($$, UDB_MODE_DB2SQL_ID, RPN_CreateType); }
    | WITH FUNCTION ACCESS { YYGUARD; BUILD($$, RPN_WithFunctionAccess, $1, $2, $3); USEQ($$, 1006, RPN_CreateType); }
    | REF USING type_representation
      { YYGUARD; BUILD($$, RPN_RefUsingType, $1, $2, $3); USEQ($$, 1007, RPN_CreateType); }
    | CAST '(' SOURCE AS REF ')' WITH name2
      { YYGUARD; BUILD($$, RPN_DatatypeCast, $1, $2, $3, $4, $5, $6, $7, $8); USEQ($$, 1008, RPN_CreateType); }
    | CAST '(' REF AS SOURCE ')' WITH name2
      { YYGUARD; BUILD($$, RPN_DatatypeCast, $1, $2, $3, $4, $5, $6, $7, $8); USEQ($$, 1009, RPN_CreateType); }
    ;

/* The representation type of REF USING (an RPN_DataType). */
type_representation
    : column_data_type
    ;

/* ---- Method specifications ---- */

opt_method_specifications
    : { }
    | method_specification_list
    ;

method_specification_list
    : type_method_specification { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | method_specification_list ',' type_method_specification { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

type_method_specification
    : METHOD name1 method_parameters returns_clause opt_method_characteristics
      { YYGUARD; BUILD($$, RPN_MethodSpec, $1, $2, $3, $4, $5); }
    | OVERRIDING METHOD name1 method_parameters returns_clause opt_method_characteristics
      { YYGUARD; SUPPORTED($1, "8.1.0", "OVERRIDING option"); BUILD($$, RPN_MethodSpec, $1, $2, $3, $4, $5, $6); }
    ;

opt_method_characteristics
    : { }
    | method_characteristic_list
    ;

method_characteristic_list
    : method_characteristic { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | method_characteristic_list method_characteristic { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

method_characteristic
    : SPECIFIC name1 { YYGUARD; BUILD($$, RPN_SpecificName, $1, $2); }
    | SELF AS RESULT { YYGUARD; BUILD($$, RPN_SelfDataType, $1, $2, $3); WRAP($$, RPN_RetuningDataType); }
    | routine_language
    | routine_parameter_style
    | routine_parameter_ccsid
    | routine_deterministic
    | routine_fenced
    | routine_threadsafe
    | routine_null_input
    | routine_data_access
    | routine_external_action
    | routine_scratchpad
    | routine_final_call
    | routine_parallel
    | routine_inherit_special_registers
    | routine_dbinfo
    ;

/* ---- CREATE TRANSFORM ---- */

create_transform_statement
    : CREATE transform_keyword FOR udt_name transform_group_list
      { YYGUARD; BUILD($1, RPN_CreateTransform, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

transform_group_list
    : transform_group { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | transform_group_list transform_group { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

transform_group
    : name1 '(' transform_to_clause ',' transform_from_clause ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); }
    | name1 '(' transform_from_clause ',' transform_to_clause ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); }
    ;

transform_to_clause
    : TO SQL_ WITH transform_designation { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

transform_from_clause
    : FROM SQL_ WITH transform_designation { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

transform_designation
    : FUNCTION name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC FUNCTION name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | METHOD name2 opt_parameter_type_list opt_transform_method_for
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "Method specification"); }
    | SPECIFIC METHOD name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.1.0", "Method specification"); }
    ;

opt_transform_method_for
    : { }
    | FOR udt_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
