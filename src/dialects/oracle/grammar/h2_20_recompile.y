/* Recompiling stored code and views: ALTER PACKAGE, PROCEDURE, FUNCTION,
   TRIGGER, VIEW and JAVA, with the COMPILE clause they share (also used by
   ALTER TYPE ... COMPILE). */

alter_package
    : ALTER PACKAGE qualified_name COMPILE debug_option recomp_package_part compiler_parameters reuse_settings
      { YYGUARD; BUILD($1, RPN_AlterPackage, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    ;

recomp_package_part
    : /* empty */
    | PACKAGE
    | BODY
    | SPECIFICATION
    ;

alter_procedure
    : ALTER PROCEDURE qualified_name COMPILE debug_option compiler_parameters reuse_settings
      { YYGUARD; BUILD($4, RPN_CompileParameters, $4, $5, $6, $7);
        BUILD($1, RPN_AlterProcedure, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

alter_function
    : ALTER FUNCTION qualified_name COMPILE debug_option compiler_parameters reuse_settings routine_version
      { YYGUARD; BUILD($4, RPN_CompileParameters, $4, $5, $6, $7, $8);
        BUILD($1, RPN_AlterFunction, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

alter_trigger
    : ALTER TRIGGER qualified_name recomp_trigger_action
      { YYGUARD; BUILD($1, RPN_AlterTrigger, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

recomp_trigger_action
    : ENABLE { YYGUARD; WRAP($$, RPN_EnableDisable); }
    | DISABLE { YYGUARD; WRAP($$, RPN_EnableDisable); }
    | RENAME TO name
      { YYGUARD; BUILD($$, RPN_RenameTrigger, $1, $2, $3); SUPPORTED($$, "9.0.1", "RENAME TO identifier"); }
    | COMPILE debug_option compiler_parameters reuse_settings
      { YYGUARD; if (!IS_EMPTY($2)) WRAP($2, RPN_Debug);
        SUPPORTED($4, "9.0.1", "REUSE SETTINGS");
        BUILD($$, RPN_CompileParameters, $1, $2, $3, $4); }
    ;

alter_view
    : ALTER VIEW qualified_name recomp_view_action
      { YYGUARD; BUILD($1, RPN_AlterView, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

recomp_view_action
    : COMPILE { YYGUARD; WRAP($$, RPN_Compile); }
    | ADD out_of_line_constraint
      { YYGUARD; BUILD($$, RPN_AddConstraint, $1, $2); SUPPORTED($$, "9.0.1", "ADD Table Constraint"); }
    | ADD '(' out_of_line_constraint ')'
      { YYGUARD; BUILD($$, RPN_AddConstraint, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "ADD Table Constraint");
        UNDOCUMENTED($$, "9.0.1", "Table Constraint between parens"); }
    | MODIFY recomp_rely_constraint
      { YYGUARD; BUILD($$, RPN_ModifyConstraint, $1, $2);
        SUPPORTED($$, "9.0.1", HAS_SUBCHILD($2, RPT_NORELY) ? "MODIFY CONSTRAINT ... NORELY" : "MODIFY CONSTRAINT ... RELY"); }
    | MODIFY '(' recomp_rely_constraint ')'
      { YYGUARD; BUILD($$, RPN_ModifyConstraint, $1, $2, $3, $4);
        SUPPORTED($$, "9.0.1", HAS_SUBCHILD($3, RPT_NORELY) ? "MODIFY CONSTRAINT ... NORELY" : "MODIFY CONSTRAINT ... RELY"); }
    | DROP CONSTRAINT name
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, 34);
        BUILD($$, RPN_DropConstraint, $1, $2); SUPPORTED($$, "9.0.1", "DROP CONSTRAINT"); }
    | DROP PRIMARY KEY
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, 37);
        BUILD($$, RPN_DropConstraint, $1, $2); SUPPORTED($$, "9.0.1", "DROP PRIMARY KEY"); }
    | DROP UNIQUE '(' recomp_column_list ')'
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4, $5); CONSTRAINT_CAT($2, 36);
        BUILD($$, RPN_DropConstraint, $1, $2); SUPPORTED($$, "9.0.1", "DROP UNIQUE (...)"); }
    ;

/* CONSTRAINT name RELY|NORELY, as the constraint node of MODIFY. */
recomp_rely_constraint
    : CONSTRAINT name recomp_rely_word
      { YYGUARD; WRAP($3, RPN_Rely); WRAP($3, RPN_ConstraintAttributes);
        BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, 34); }
    ;

recomp_rely_word
    : RELY
    | NORELY
    ;

recomp_column_list
    : function_call { YYGUARD; WRAP($1, RPN_Column); BUILD($$, TMP_LIST2, $1); }
    | recomp_column_list ',' function_call { YYGUARD; WRAP($3, RPN_Column); APPEND($1, $2, $3); }
    ;

alter_java
    : ALTER JAVA recomp_source_or_class qualified_name opt_java_resolver_list_clause recomp_java_action
      { YYGUARD; BUILD($1, RPN_AlterJava, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

recomp_source_or_class
    : SOURCE
    | CLASS
    ;

recomp_java_action
    : COMPILE
    | RESOLVE
    | authid
    ;

debug_option
    : /* empty */
    | DEBUG
    ;

compiler_parameters
    : /* empty */
    | recomp_parameter_list { YYGUARD; SUPPORTED($1, "10.1.0", "Compiler Parameters Clause"); }
    ;

recomp_parameter_list
    : compiler_parameter { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | recomp_parameter_list compiler_parameter { YYGUARD; APPEND($1, $2); }
    ;

compiler_parameter
    : name Equal recomp_value_list { YYGUARD; BUILD($$, RPN_CompileParameter, $1, $2, $3); }
    ;

recomp_value_list
    : parameter_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | recomp_value_list ',' parameter_value { YYGUARD; APPEND($1, $2, $3); }
    ;

parameter_value
    : name { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_CompileParameterValue, $1); }
    | string_literal { YYGUARD; WRAP($$, RPN_CompileParameterValue); }
    | IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 212); BUILD($$, RPN_CompileParameterValue, $1); }
    ;

reuse_settings
    : /* empty */
    | REUSE SETTINGS { YYGUARD; BUILD($$, RPN_ReuseSettings, $1, $2); SUPPORTED($$, "9.0.1", "REUSE SETTINGS"); }
    ;
