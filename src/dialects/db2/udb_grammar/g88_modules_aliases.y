/* ALTER PACKAGE (access-plan reuse and optimization profile), CREATE [OR
   REPLACE] MODULE, ALTER MODULE (ADD or PUBLISH a condition, function,
   procedure, type or variable; DROP BODY or one object), and CREATE
   [PUBLIC] ALIAS or SYNONYM for a table, sequence or module. */

statement
    : alter_package_statement
    | create_module_statement
    | alter_module_statement
    | create_alias_statement
    ;

/* ---- ALTER PACKAGE ---- */

alter_package_statement
    : ALTER PACKAGE name2 opt_alter_package_version alter_package_clauses
      { YYGUARD; BUILD($1, RPN_AlterPackage, $1, $2, $3, $4, $5); SUPPORTED($1, "9.7.0", "ALTER PACKAGE");
        BUILD($$, RPN_Stmt, $1); }
    ;

opt_alter_package_version
    : { }
    | VERSION identifier { YYGUARD; BUILD($$, RPN_RoutineVersion, $1, $2); }
    ;

alter_package_clauses
    : access_plan_clause
    | optimization_profile_clause
    | access_plan_clause optimization_profile_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | optimization_profile_clause access_plan_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

access_plan_clause
    : ACCESS PLAN REUSE yes_or_no { YYGUARD; BUILD($$, RPN_AccessPlanReuse, $1, $2, $3, $4); }
    | APREUSE yes_or_no
      { YYGUARD; DEPRECATED($1, "0", "Compatibility synonym for: ACCESS PLAN REUSE", "APREUSE");
        BUILD($$, RPN_AccessPlanReuse, $1, $2); }
    ;

optimization_profile_clause
    : optimization_profile_words optimization_profile_value { YYGUARD; BUILD($$, RPN_OptimizationProfile, $1, $2); }
    ;

optimization_profile_words
    : OPTIMIZATION PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OPTPROFILE { YYGUARD; DEPRECATED($1, "0", "Compatibility synonym for: OPTIMIZATION PROFILE", "OPTPROFILE"); }
    ;

optimization_profile_value
    : NONE
    | name2
    ;

/* ---- CREATE MODULE ---- */

create_module_statement
    : CREATE routine_or_replace MODULE name2
      { YYGUARD; BUILD($1, RPN_CreateModule, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.7.0", "CREATE MODULE"); }
    ;

/* ---- ALTER MODULE ---- */

alter_module_statement
    : ALTER MODULE name2 module_action
      { YYGUARD; BUILD($1, RPN_AlterModule, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.7.0", "ALTER MODULE"); }
    ;

module_action
    : ADD module_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PUBLISH module_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP BODY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP FUNCTION name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP SPECIFIC FUNCTION name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP PROCEDURE name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP SPECIFIC PROCEDURE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP CONDITION name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP TYPE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP VARIABLE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The duplicate-clause records of a routine definition end at its own
   node here, as there is no CREATE statement around it. */
module_definition
    : CONDITION name1 opt_condition_for { YYGUARD; BUILD($$, RPN_ExceptionConditionDecl, $1, $2, $3); }
    | module_function_definition { YYGUARD; USEQ_DOMAIN($1, RPN_CreateFunction); }
    | procedure_definition { YYGUARD; USEQ_DOMAIN($1, RPN_CreateProcedure); }
    | distinct_type_spec
    | type_definition
    | VARIABLE name2 variable_data_type opt_variable_default { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

module_function_definition
    : function_head opt_module_function_body { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2); }
    | FUNCTION name2 function_parameters routine_wrapped_body { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2, $3, $4); }
    ;

opt_module_function_body
    : { }
    | return_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | function_compound_body
      { YYGUARD; SUPPORTED($1, "9.7.0", "Compiled compound as a SQL function body, BEGIN [[NOT] ATOMIC]]...END"); }
    ;

/* FOR [SQLSTATE [VALUE]] string, of module and SQL PL condition
   declarations. */
opt_condition_for
    : { }
    | FOR declared_condition_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

declared_condition_value
    : string_constant { YYGUARD; WRAP($1, RPN_ConditionValue); $$ = $1; }
    | SQLSTATE string_constant { YYGUARD; BUILD($$, RPN_ConditionValue, $1, $2); }
    | SQLSTATE VALUE string_constant { YYGUARD; BUILD($$, RPN_ConditionValue, $1, $2, $3); }
    ;

/* ---- CREATE ALIAS and CREATE SYNONYM ---- */

create_alias_statement
    : CREATE opt_alias_public alias_or_synonym name2 FOR opt_alias_object_kind qualified_name
      { YYGUARD; BUILD($5, RPN_ForObject, $5, $6, $7); BUILD($1, RPN_CreateAlias, $1, $2, $3, $4, $5);
        BUILD($$, RPN_Stmt, $1); }
    ;

opt_alias_public
    : { }
    | PUBLIC { YYGUARD; SUPPORTED($1, "9.7.0", "PUBLIC"); }
    ;

alias_or_synonym
    : ALIAS
    | SYNONYM
    ;

opt_alias_object_kind
    : { }
    | TABLE { YYGUARD; SUPPORTED($1, "9.7.0", "TABLE"); }
    | SEQUENCE { YYGUARD; SUPPORTED($1, "9.7.0", "SEQUENCE | MODULE"); }
    | MODULE { YYGUARD; SUPPORTED($1, "9.7.0", "SEQUENCE | MODULE"); }
    ;
