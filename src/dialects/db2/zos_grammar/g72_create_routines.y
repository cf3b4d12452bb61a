/* CREATE FUNCTION and CREATE PROCEDURE: the parameter declarations, RETURNS
   (a type, a type CAST FROM a type, or TABLE (columns)), the option lists
   with a duplicate-clause entry per option kind, and the SQL body. A RETURN
   statement written among the function options (not last) is taken as an
   option; written last it is the body. */

statement
    : create_routine_statement
    ;

create_routine_statement
    : CREATE FUNCTION routine_name routine_param_decls opt_create_function_options opt_routine_body
      { YYGUARD; BUILD($2, RPN_FunctionBody, $2, $3, $4, $5, $6); ZOS_STMT($$, RPN_CreateFunction, $1, $2); }
    | CREATE PROCEDURE routine_name opt_routine_param_decls opt_create_procedure_options opt_routine_body
      { YYGUARD; BUILD($2, RPN_ProcedureBody, $2, $3, $4, $5, $6); ZOS_STMT($$, RPN_CreateProcedure, $1, $2); }
    ;

opt_routine_body
    : { }
    | labelled_procedure_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

/* ---- parameter declarations ---- */
opt_routine_param_decls
    : { }
    | routine_param_decls
    ;

routine_param_decls
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' routine_param_decl_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

routine_param_decl_list
    : routine_param_decl { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | routine_param_decl_list ',' routine_param_decl { YYGUARD; APPEND($1, $2, $3); }
    ;

/* [IN | OUT | INOUT] [name] type: procedures name every parameter; the
   types of an external function may stand alone. */
routine_param_decl
    : routine_param_type { YYGUARD; WRAP($1, RPN_ParamDeclItem); $$ = $1; }
    | identifier routine_param_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2); }
    | routine_parameter_mode identifier routine_param_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); }
    ;

routine_parameter_mode
    : IN_
    | OUT_
    | INOUT
    ;

routine_param_type
    : parameter_data_type
    | TABLE LIKE qualified_name AS LOCATOR
      { YYGUARD; BUILD($1, RPN_Table, $1, $2, $3); WRAP($1, RPN_DataType); DATATYPE_CAT($1, 45);
        BUILD($$, TMP_LIST, $1, $4, $5); }
    ;

/* ---- RETURNS ---- */
routine_returns_clause
    : RETURNS parameter_data_type { YYGUARD; BUILD($$, RPN_Returns, $1, $2); }
    | RETURNS column_data_type CAST FROM parameter_data_type
      { YYGUARD; BUILD($3, RPN_Todo, $3, $4, $5); BUILD($1, RPN_Returns, $1, $2, $3); BUILD($$, TMP_LIST, $1); }
    ;

returns_table_clause
    : RETURNS TABLE '(' returns_table_columns ')'
      { YYGUARD; BUILD($2, RPN_Table, $2, $3, $4, $5); WRAP($2, RPN_DataType); DATATYPE_CAT($2, 45);
        BUILD($$, RPN_Returns, $1, $2); }
    ;

returns_table_columns
    : returns_table_column { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | returns_table_columns ',' returns_table_column { YYGUARD; APPEND($1, $2, $3); }
    ;

returns_table_column
    : identifier parameter_data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;

/* ---- options shared by both lists ---- */
create_external_clause
    : EXTERNAL { YYGUARD; WRAP($1, RPN_ExternalName); $$ = $1; }
    | EXTERNAL NAME external_name_strings { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); }
    | EXTERNAL NAME identifier { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); }
    ;

parameter_form_clause
    : PARAMETER CCSID ccsid_scheme_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | PARAMETER VARCHAR varchar_form_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

routine_version_clause
    : VERSION identifier { YYGUARD; BUILD($$, RPN_RoutineVersion, $1, $2); }
    ;

/* ---- CREATE FUNCTION options ---- */
opt_create_function_options
    : { }
    | create_function_options
    ;

create_function_options
    : create_function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | function_return_option create_function_option { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | create_function_options create_function_option { YYGUARD; APPEND($1, $2); }
    | create_function_options function_return_option create_function_option { YYGUARD; APPEND($1, $2, $3); }
    ;

function_return_option
    : return_statement
      { YYGUARD;
        DEPRECATED($1, "10.0.0", "RETURN statement among other clauses",
                   "From v10 RETURN statement (SQL-function-body) must be the last");
        USEQ($1, 1025, RPN_CreateFunction); WRAP($1, RPN_StmtList); $$ = $1; }
    ;

create_function_option
    : CARDINALITY IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1001, RPN_CreateFunction); }
    | SOURCE routine_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1002, RPN_CreateFunction); }
    | SOURCE routine_name parameter_type_list
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1002, RPN_CreateFunction); }
    | SOURCE SPECIFIC routine_name
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1002, RPN_CreateFunction); }
    | returns_table_clause { YYGUARD; USEQ($1, 1003, RPN_CreateFunction); }
    | create_external_clause { YYGUARD; USEQ($1, 1004, RPN_CreateFunction); }
    | parameter_style_clause { YYGUARD; USEQ($1, 1005, RPN_CreateFunction); }
    | FENCED { YYGUARD; USEQ($1, 1006, RPN_CreateFunction); WRAP($1, RPN_FencedClause); $$ = $1; }
    | function_null_input_clause { YYGUARD; USEQ($1, 1007, RPN_CreateFunction); }
    | sql_data_access_clause { YYGUARD; USEQ($1, 1008, RPN_CreateFunction); }
    | STATIC DISPATCH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1009, RPN_CreateFunction); }
    | scratchpad_clause { YYGUARD; USEQ($1, 1010, RPN_CreateFunction); }
    | final_call_clause { YYGUARD; USEQ($1, 1011, RPN_CreateFunction); }
    | parallel_clause { YYGUARD; USEQ($1, 1012, RPN_CreateFunction); }
    | dbinfo_clause { YYGUARD; USEQ($1, 1013, RPN_CreateFunction); }
    | special_registers_clause { YYGUARD; USEQ($1, 1014, RPN_CreateFunction); }
    | SPECIFIC routine_name { YYGUARD; BUILD($$, RPN_SpecificName, $1, $2); USEQ($$, 1015, RPN_CreateFunction); }
    | deterministic_clause { YYGUARD; USEQ($1, 1016, RPN_CreateFunction); }
    | external_action_clause { YYGUARD; USEQ($1, 1017, RPN_CreateFunction); }
    | routine_returns_clause { YYGUARD; USEQ($1, 1018, RPN_CreateFunction); }
    | language_clause { YYGUARD; USEQ($1, 1019, RPN_CreateFunction); }
    | parameter_form_clause { YYGUARD; USEQ($1, 1020, RPN_CreateFunction); }
    | asutime_clause { YYGUARD; USEQ($1, 1021, RPN_CreateFunction); }
    | collid_clause { YYGUARD; USEQ($1, 1022, RPN_CreateFunction); }
    | program_type_clause { YYGUARD; USEQ($1, 1023, RPN_CreateFunction); }
    | stay_resident_clause { YYGUARD; USEQ($1, 1024, RPN_CreateFunction); }
    | wlm_environment_clause { YYGUARD; USEQ($1, 1026, RPN_CreateFunction); }
    | security_clause { YYGUARD; USEQ($1, 1027, RPN_CreateFunction); }
    | failures_clause { YYGUARD; USEQ($1, 1028, RPN_CreateFunction); }
    | run_options_clause { YYGUARD; USEQ($1, 1029, RPN_CreateFunction); }
    | package_path_clause { YYGUARD; USEQ($1, 1030, RPN_CreateFunction); }
    | secured_clause { YYGUARD; USEQ($1, 1031, RPN_CreateFunction); }
    | routine_version_clause { YYGUARD; SUPPORTED($1, "10.0.0", "VERSION"); USEQ($1, 1032, RPN_CreateFunction); }
    | debug_mode_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1033, "DEBUG MODE"); }
    | qualifier_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1034, "QUALIFIER"); }
    | package_owner_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1035, "PACKAGE OWNER"); }
    | debug_wlm_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1036, "WLM ENVIRONMENT FOR DEBUG MODE"); }
    | current_data_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1037, "CURRENT DATA"); }
    | degree_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1038, "DEGREE"); }
    | concurrent_access_clause { YYGUARD; USEQ($1, 1039, RPN_CreateFunction); }
    | dynamicrules_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1040, "DYNAMICRULES"); }
    | encoding_scheme_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1041, "APPLICATION ENCODING SCHEME"); }
    | explain_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1042, "EXPLAIN"); }
    | immediate_write_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1043, "IMMEDIATE WRITE"); }
    | isolation_level_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1044, "ISOLATION LEVEL"); }
    | opthint_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1045, "OPTHINT"); }
    | sql_path_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1046, "SQL PATH"); }
    | reopt_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1047, "REOPT"); }
    | validate_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1048, "VALIDATE"); }
    | rounding_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1049, "ROUNDING"); }
    | date_format_clause { YYGUARD; ZOS_CREATE_FUNCTION_OPTION($1, 1050, "DATE FORMAT"); }
    /* DECIMAL, FOR UPDATE CLAUSE and TIME FORMAT carry no entry of their own here. */
    | decimal_clause { YYGUARD; SUPPORTED($1, "10.0.0", "DECIMAL clause in CREATE FUNCTION"); }
    | for_update_clause { YYGUARD; SUPPORTED($1, "10.0.0", "FOR UPDATE clause in CREATE FUNCTION"); }
    | time_format_clause { YYGUARD; SUPPORTED($1, "10.0.0", "TIME FORMAT clause in CREATE FUNCTION"); }
    ;

/* ---- CREATE PROCEDURE options ---- */
opt_create_procedure_options
    : { }
    | create_procedure_options
    ;

create_procedure_options
    : create_procedure_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | create_procedure_options create_procedure_option { YYGUARD; APPEND($1, $2); }
    ;

create_procedure_option
    : language_clause { YYGUARD; USEQ($1, 1001, RPN_CreateProcedure); }
    | create_result_sets_clause { YYGUARD; USEQ($1, 1002, RPN_CreateProcedure); }
    | sql_data_access_clause { YYGUARD; USEQ($1, 1003, RPN_CreateProcedure); }
    | deterministic_clause { YYGUARD; USEQ($1, 1004, RPN_CreateProcedure); }
    | procedure_null_input_clause { YYGUARD; USEQ($1, 1005, RPN_CreateProcedure); }
    | special_registers_clause { YYGUARD; USEQ($1, 1006, RPN_CreateProcedure); }
    | parameter_form_clause { YYGUARD; USEQ($1, 1007, RPN_CreateProcedure); }
    | create_external_clause { YYGUARD; USEQ($1, 1008, RPN_CreateProcedure); }
    | FENCED { YYGUARD; USEQ($1, 1009, RPN_CreateProcedure); WRAP($1, RPN_FencedClause); $$ = $1; }
    | procedure_parameter_style_clause { YYGUARD; USEQ($1, 1010, RPN_CreateProcedure); }
    | program_type_clause { YYGUARD; USEQ($1, 1011, RPN_CreateProcedure); }
    | dbinfo_clause { YYGUARD; USEQ($1, 1012, RPN_CreateProcedure); }
    | asutime_clause { YYGUARD; USEQ($1, 1013, RPN_CreateProcedure); }
    | COMMIT ON RETURN yes_no_word
      { YYGUARD; BUILD($$, RPN_CommitOnReturn, $1, $2, $3, $4); USEQ($$, 1014, RPN_CreateProcedure); }
    | collid_clause { YYGUARD; USEQ($1, 1015, RPN_CreateProcedure); }
    | stay_resident_clause { YYGUARD; USEQ($1, 1016, RPN_CreateProcedure); }
    | wlm_environment_clause { YYGUARD; USEQ($1, 1017, RPN_CreateProcedure); }
    | security_clause { YYGUARD; USEQ($1, 1018, RPN_CreateProcedure); }
    | failures_clause { YYGUARD; USEQ($1, 1019, RPN_CreateProcedure); }
    | run_options_clause { YYGUARD; USEQ($1, 1020, RPN_CreateProcedure); }
    | package_path_clause { YYGUARD; USEQ($1, 1021, RPN_CreateProcedure); }
    | debug_mode_clause { YYGUARD; USEQ($1, 1022, RPN_CreateProcedure); }
    | qualifier_clause { YYGUARD; USEQ($1, 1023, RPN_CreateProcedure); }
    | package_owner_clause { YYGUARD; USEQ($1, 1024, RPN_CreateProcedure); }
    | debug_wlm_clause { YYGUARD; USEQ($1, 1025, RPN_CreateProcedure); }
    | DEFER PREPARE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "DEFER PREPARE"); USEQ($$, 1026, RPN_CreateProcedure); }
    | NODEFER PREPARE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "NODEFER PREPARE"); USEQ($$, 1026, RPN_CreateProcedure); }
    | current_data_clause { YYGUARD; USEQ($1, 1027, RPN_CreateProcedure); }
    | degree_clause { YYGUARD; USEQ($1, 1028, RPN_CreateProcedure); }
    | dynamicrules_clause { YYGUARD; USEQ($1, 1029, RPN_CreateProcedure); }
    | encoding_scheme_clause { YYGUARD; USEQ($1, 1030, RPN_CreateProcedure); }
    | explain_clause { YYGUARD; USEQ($1, 1031, RPN_CreateProcedure); }
    | immediate_write_clause { YYGUARD; USEQ($1, 1032, RPN_CreateProcedure); }
    | isolation_level_clause { YYGUARD; USEQ($1, 1033, RPN_CreateProcedure); }
    | with_without KEEP DYNAMIC
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "{WITH|WITHOUT} KEEP DYNAMIC");
        USEQ($$, 1034, RPN_CreateProcedure); }
    | opthint_clause { YYGUARD; USEQ($1, 1035, RPN_CreateProcedure); }
    | sql_path_clause { YYGUARD; USEQ($1, 1036, RPN_CreateProcedure); }
    | RELEASE AT commit_deallocate_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "RELEASE AT {COMMIT|DEALLOCATE}");
        USEQ($$, 1037, RPN_CreateProcedure); }
    | reopt_clause { YYGUARD; USEQ($1, 1038, RPN_CreateProcedure); }
    | validate_clause { YYGUARD; USEQ($1, 1039, RPN_CreateProcedure); }
    | rounding_clause { YYGUARD; USEQ($1, 1040, RPN_CreateProcedure); }
    | date_format_clause { YYGUARD; USEQ($1, 1041, RPN_CreateProcedure); }
    | decimal_clause { YYGUARD; USEQ($1, 1042, RPN_CreateProcedure); }
    | for_update_clause { YYGUARD; USEQ($1, 1043, RPN_CreateProcedure); }
    | time_format_clause { YYGUARD; USEQ($1, 1044, RPN_CreateProcedure); }
    | routine_version_clause { YYGUARD; SUPPORTED($1, "9.1.0", "VERSION"); USEQ($1, 1045, RPN_CreateProcedure); }
    | concurrent_access_clause { YYGUARD; USEQ($1, 1046, RPN_CreateProcedure); }
    ;

/* [DYNAMIC] RESULT SETS n; SET for SETS is an old spelling. */
create_result_sets_clause
    : DYNAMIC RESULT SETS IntegerLiteral { YYGUARD; BUILD($$, RPN_DynamicResultSet, $1, $2, $3, $4); }
    | DYNAMIC RESULT SET IntegerLiteral
      { YYGUARD; DEPRECATED($3, "8.1.0", "Use: SETS", "SET"); BUILD($$, RPN_DynamicResultSet, $1, $2, $3, $4); }
    | RESULT SETS IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | RESULT SET IntegerLiteral { YYGUARD; DEPRECATED($2, "8.1.0", "Use: SETS", "SET"); BUILD($$, RPN_Todo, $1, $2, $3); }
    ;
