/* ALTER FUNCTION and ALTER PROCEDURE: the version operations of a routine
   and the option lists, each option with its duplicate-clause entry. */

statement
    : alter_routine_statement
    ;

alter_routine_statement
    : ALTER FUNCTION routine_name opt_drop_parameter_types function_alteration
      { YYGUARD; ZOS_STMT($$, RPN_AlterFunction, $1, $2, $3, $4, $5); }
    | ALTER SPECIFIC FUNCTION routine_name function_alteration
      { YYGUARD; ZOS_STMT($$, RPN_AlterFunction, $1, $2, $3, $4, $5); }
    | ALTER PROCEDURE routine_name procedure_options { YYGUARD; ZOS_STMT($$, RPN_AlterProcedure, $1, $2, $3, $4); }
    | ALTER PROCEDURE routine_name procedure_version_action
      { YYGUARD; ZOS_STMT($$, RPN_AlterProcedure, $1, $2, $3, $4); }
    ;

/* ---- version operations ---- */
function_alteration
    : function_options
    | ALTER routine_version_selector function_options
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "10.0.0", "ALTER VERSION"); }
    | routine_version_selector function_options
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "10.0.0", "ALTER VERSION"); }
    | ALTER function_options { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "10.0.0", "ALTER VERSION"); }
    | REPLACE opt_replaced_version function_definition
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "10.0.0", "REPLACE function"); }
    | ADD VERSION identifier function_definition
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "ADD VERSION"); }
    | ACTIVATE VERSION identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "ACTIVATE VERSION"); }
    | REGENERATE opt_replaced_version
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "REGENERATE"); }
    | DROP VERSION identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "DROP VERSION"); }
    | RESTRICT function_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "RESTRICT function"); }
    ;

procedure_version_action
    : ALTER routine_version_selector procedure_options
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "ALTER VERSION"); }
    | routine_version_selector procedure_options
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "ALTER VERSION"); }
    | ALTER procedure_options { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "ALTER VERSION"); }
    | REPLACE opt_replaced_version procedure_definition
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "REPLACE routine"); }
    | ADD VERSION identifier procedure_definition
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "ADD VERSION"); }
    | ACTIVATE VERSION identifier
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "ACTIVATE VERSION"); }
    | REGENERATE opt_replaced_version
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "REGENERATE"); }
    | DROP VERSION identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "DROP VERSION"); }
    ;

routine_version_selector
    : ACTIVE VERSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VERSION identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL VERSIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_replaced_version
    : { }
    | ACTIVE VERSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VERSION identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The routine specification after REPLACE or ADD VERSION: the parameter
   declarations of CREATE FUNCTION and CREATE PROCEDURE, the options and the
   (possibly labelled) body. */
function_definition
    : routine_param_decls RETURNS parameter_data_type opt_function_options labelled_procedure_statement
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

procedure_definition
    : routine_param_decls opt_procedure_options labelled_procedure_statement
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- ALTER FUNCTION options ---- */
opt_function_options
    : { }
    | function_options
    ;

function_options
    : function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | function_options function_option { YYGUARD; APPEND($1, $2); }
    ;

function_option
    : external_name_clause { YYGUARD; USEQ($1, 1001, RPN_AlterFunction); }
    | language_clause { YYGUARD; USEQ($1, 1002, RPN_AlterFunction); }
    | parameter_style_clause { YYGUARD; USEQ($1, 1003, RPN_AlterFunction); }
    | deterministic_clause { YYGUARD; USEQ($1, 1004, RPN_AlterFunction); }
    | function_null_input_clause { YYGUARD; USEQ($1, 1005, RPN_AlterFunction); }
    | sql_data_access_clause { YYGUARD; USEQ($1, 1006, RPN_AlterFunction); }
    | external_action_clause { YYGUARD; USEQ($1, 1007, RPN_AlterFunction); }
    | scratchpad_clause { YYGUARD; USEQ($1, 1008, RPN_AlterFunction); }
    | final_call_clause { YYGUARD; USEQ($1, 1009, RPN_AlterFunction); }
    | parallel_clause { YYGUARD; USEQ($1, 1010, RPN_AlterFunction); }
    | dbinfo_clause { YYGUARD; USEQ($1, 1011, RPN_AlterFunction); }
    | CARDINALITY IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1012, RPN_AlterFunction); }
    | collid_clause { YYGUARD; USEQ($1, 1013, RPN_AlterFunction); }
    | wlm_environment_clause { YYGUARD; USEQ($1, 1014, RPN_AlterFunction); }
    | asutime_clause { YYGUARD; USEQ($1, 1015, RPN_AlterFunction); }
    | stay_resident_clause { YYGUARD; USEQ($1, 1016, RPN_AlterFunction); }
    | program_type_clause { YYGUARD; USEQ($1, 1017, RPN_AlterFunction); }
    | security_clause { YYGUARD; USEQ($1, 1018, RPN_AlterFunction); }
    | failures_clause { YYGUARD; USEQ($1, 1019, RPN_AlterFunction); }
    | run_options_clause { YYGUARD; USEQ($1, 1020, RPN_AlterFunction); }
    | special_registers_clause { YYGUARD; USEQ($1, 1021, RPN_AlterFunction); }
    | STATIC DISPATCH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1022, RPN_AlterFunction); }
    | secured_clause { YYGUARD; USEQ($1, 1023, RPN_AlterFunction); }
    | debug_mode_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1024, "DEBUG MODE"); }
    | qualifier_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1025, "QUALIFIER"); }
    | package_owner_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1026, "PACKAGE OWNER"); }
    | debug_wlm_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1027, "WLM ENVIRONMENT FOR DEBUG MODE"); }
    | current_data_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1028, "CURRENT DATA"); }
    | concurrent_access_clause { YYGUARD; USEQ($1, 1029, RPN_AlterFunction); }
    | dynamicrules_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1030, "DYNAMICRULES"); }
    | encoding_scheme_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1031, "APPLICATION ENCODING SCHEME"); }
    | explain_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1032, "EXPLAIN"); }
    | immediate_write_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1033, "IMMEDIATE WRITE"); }
    | isolation_level_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1034, "ISOLATION LEVEL"); }
    | opthint_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1035, "OPTHINT"); }
    | sql_path_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1036, "SQL PATH"); }
    | reopt_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1037, "REOPT"); }
    | validate_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1038, "VALIDATE"); }
    | rounding_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1039, "ROUNDING"); }
    | date_format_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1040, "DATE FORMAT"); }
    | decimal_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1041, "DECIMAL"); }
    | for_update_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1042, "FOR UPDATE"); }
    | time_format_clause { YYGUARD; ZOS_FUNCTION_OPTION($1, 1043, "TIME FORMAT"); }
    ;

/* ---- ALTER PROCEDURE options ---- */
opt_procedure_options
    : { }
    | procedure_options
    ;

procedure_options
    : procedure_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | procedure_options procedure_option { YYGUARD; APPEND($1, $2); }
    ;

procedure_option
    : result_sets_clause { YYGUARD; USEQ($1, 1001, RPN_AlterProcedure); }
    | external_name_clause { YYGUARD; USEQ($1, 1002, RPN_AlterProcedure); }
    | language_clause { YYGUARD; USEQ($1, 1003, RPN_AlterProcedure); }
    | procedure_parameter_style_clause { YYGUARD; USEQ($1, 1004, RPN_AlterProcedure); }
    | deterministic_clause { YYGUARD; USEQ($1, 1005, RPN_AlterProcedure); }
    | package_path_clause { YYGUARD; USEQ($1, 1006, RPN_AlterProcedure); }
    | sql_data_access_clause { YYGUARD; USEQ($1, 1007, RPN_AlterProcedure); }
    | dbinfo_clause { YYGUARD; USEQ($1, 1008, RPN_AlterProcedure); }
    | collid_clause { YYGUARD; USEQ($1, 1009, RPN_AlterProcedure); }
    | wlm_environment_clause { YYGUARD; USEQ($1, 1010, RPN_AlterProcedure); }
    | asutime_clause { YYGUARD; USEQ($1, 1011, RPN_AlterProcedure); }
    | stay_resident_clause { YYGUARD; USEQ($1, 1012, RPN_AlterProcedure); }
    | program_type_clause { YYGUARD; USEQ($1, 1013, RPN_AlterProcedure); }
    | security_clause { YYGUARD; USEQ($1, 1014, RPN_AlterProcedure); }
    | run_options_clause { YYGUARD; USEQ($1, 1015, RPN_AlterProcedure); }
    | COMMIT ON RETURN yes_no_word
      { YYGUARD; BUILD($$, RPN_CommitOnReturn, $1, $2, $3, $4); USEQ($$, 1016, RPN_AlterProcedure); }
    | special_registers_clause { YYGUARD; USEQ($1, 1017, RPN_AlterProcedure); }
    | procedure_null_input_clause { YYGUARD; USEQ($1, 1018, RPN_AlterProcedure); }
    | failures_clause { YYGUARD; USEQ($1, 1019, RPN_AlterProcedure); }
    | debug_mode_clause { YYGUARD; USEQ($1, 1020, RPN_AlterProcedure); }
    | PARAMETER CCSID ccsid_scheme_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); USEQ($$, 1021, RPN_AlterProcedure); }
    | PARAMETER VARCHAR varchar_form_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); USEQ($$, 1021, RPN_AlterProcedure); }
    | qualifier_clause { YYGUARD; USEQ($1, 1022, RPN_AlterProcedure); }
    | package_owner_clause { YYGUARD; USEQ($1, 1023, RPN_AlterProcedure); }
    | debug_wlm_clause { YYGUARD; USEQ($1, 1024, RPN_AlterProcedure); }
    | DEFER PREPARE { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "DEFER PREPARE"); USEQ($$, 1025, RPN_AlterProcedure); }
    | NODEFER PREPARE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "NODEFER PREPARE"); USEQ($$, 1025, RPN_AlterProcedure); }
    | current_data_clause { YYGUARD; USEQ($1, 1026, RPN_AlterProcedure); }
    | degree_clause { YYGUARD; USEQ($1, 1027, RPN_AlterProcedure); }
    | concurrent_access_clause { YYGUARD; USEQ($1, 1028, RPN_AlterProcedure); }
    | dynamicrules_clause { YYGUARD; USEQ($1, 1029, RPN_AlterProcedure); }
    | encoding_scheme_clause { YYGUARD; USEQ($1, 1030, RPN_AlterProcedure); }
    | explain_clause { YYGUARD; USEQ($1, 1031, RPN_AlterProcedure); }
    | immediate_write_clause { YYGUARD; USEQ($1, 1032, RPN_AlterProcedure); }
    | isolation_level_clause { YYGUARD; USEQ($1, 1033, RPN_AlterProcedure); }
    | with_without KEEP DYNAMIC
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "{WITH|WITHOUT} KEEP DYNAMIC");
        USEQ($$, 1034, RPN_AlterProcedure); }
    | opthint_clause { YYGUARD; USEQ($1, 1035, RPN_AlterProcedure); }
    | sql_path_clause { YYGUARD; USEQ($1, 1036, RPN_AlterProcedure); }
    | RELEASE AT commit_deallocate_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "RELEASE AT {COMMIT|DEALLOCATE}");
        USEQ($$, 1037, RPN_AlterProcedure); }
    | reopt_clause { YYGUARD; USEQ($1, 1038, RPN_AlterProcedure); }
    | validate_clause { YYGUARD; USEQ($1, 1039, RPN_AlterProcedure); }
    | rounding_clause { YYGUARD; USEQ($1, 1040, RPN_AlterProcedure); }
    | date_format_clause { YYGUARD; USEQ($1, 1041, RPN_AlterProcedure); }
    | decimal_clause { YYGUARD; USEQ($1, 1042, RPN_AlterProcedure); }
    | for_update_clause { YYGUARD; USEQ($1, 1043, RPN_AlterProcedure); }
    | time_format_clause { YYGUARD; USEQ($1, 1044, RPN_AlterProcedure); }
    ;

result_sets_clause
    : DYNAMIC RESULT result_set_word IntegerLiteral { YYGUARD; BUILD($$, RPN_DynamicResultSet, $1, $2, $3, $4); }
    | RESULT result_set_word IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

result_set_word
    : SETS
    | SET
    ;

ccsid_scheme_word
    : ASCII
    | EBCDIC
    | UNICODE
    ;

varchar_form_word
    : NULTERM
    | STRUCTURE
    ;

commit_deallocate_word
    : COMMIT
    | DEALLOCATE
    ;

with_without
    : WITH
    | WITHOUT
    ;
