/* The DROP statements: one node per object kind over every symbol of the
   form, wrapped in RPN_Stmt, with the version notes of the later releases.
   DROP TABLE, DROP INDEX and DROP VIEW are procedure statements too. */

statement
    : drop_statement
    ;

sql_procedure_statement
    : drop_procedure_statement
    ;

drop_statement
    : drop_procedure_statement
    | DROP opt_public drop_alias_keyword name2 opt_alias_type
      { YYGUARD; BUILD($1, RPN_DropAlias, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP AUDIT POLICY name1
      { YYGUARD; BUILD($1, RPN_DropAuditPolicy, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP AUDIT POLICY"); }
    | DROP BUFFERPOOL name1 { YYGUARD; BUILD($1, RPN_DropBufferpool, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP DATABASE PARTITION GROUP name1
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($1, RPN_DropDatabasePartitionGroup, $1, $2, $5);
        BUILD($$, RPN_Stmt, $1); }
    | DROP NODEGROUP name1
      { YYGUARD; BUILD($1, RPN_DropDatabasePartitionGroup, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP EVENT MONITOR name1 { YYGUARD; BUILD($1, RPN_DropEventMonitor, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP FUNCTION name2 opt_parameter_type_list opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropFunction, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP SPECIFIC FUNCTION name2 opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropFunction, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP FUNCTION MAPPING name1
      { YYGUARD; BUILD($1, RPN_DropFunctionMapping, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP HISTOGRAM TEMPLATE name1
      { YYGUARD; BUILD($1, RPN_DropHistogramTemplate, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP HISTOGRAM TEMPLATE"); }
    | DROP INDEX EXTENSION name2 RESTRICT
      { YYGUARD; BUILD($1, RPN_DropIndexExtension, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP METHOD name2 opt_parameter_type_list FOR name2 opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropMethod, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | DROP SPECIFIC METHOD name2 opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropMethod, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP MODULE name2
      { YYGUARD; BUILD($1, RPN_DropModule, $1, $2, $3); SUPPORTED($1, "9.7.0", "DROP MODULE");
        BUILD($$, RPN_Stmt, $1); }
    | DROP NICKNAME name2 { YYGUARD; BUILD($1, RPN_DropNickname, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP package_keyword qualified_name opt_package_version
      { YYGUARD; BUILD($1, RPN_DropPackage, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP PROCEDURE name2 opt_parameter_type_list opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropProcedure, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP SPECIFIC PROCEDURE name2 opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropProcedure, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP ROLE name1
      { YYGUARD; BUILD($1, RPN_DropRole, $1, $2, $3); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.5.0", "DROP ROLE"); }
    | DROP SCHEMA name1 RESTRICT { YYGUARD; BUILD($1, RPN_DropSchema, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP SECURITY LABEL_ security_label_name opt_restrict
      { YYGUARD; BUILD($1, RPN_DropSecurityLabel, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.1.0", "DROP SECURITY LABEL"); }
    | DROP SECURITY LABEL_ COMPONENT security_label_component_name opt_restrict
      { YYGUARD; BUILD($1, RPN_DropSecurityLabelComponent, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.1.0", "DROP SECURITY LABEL COMPONENT"); }
    | DROP SECURITY POLICY security_policy_name opt_restrict
      { YYGUARD; BUILD($1, RPN_DropSecurityPolicy, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.1.0", "DROP SECURITY POLICY"); }
    | DROP SEQUENCE name2
      { YYGUARD; BUILD($1, RPN_DropSequence, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "8.1.0", "DROP SEQUENCE without RESTRICT keyword"); }
    | DROP SEQUENCE name2 RESTRICT
      { YYGUARD; BUILD($1, RPN_DropSequence, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "7.2.0", "DROP SEQUENCE sequence-name RESTRICT"); }
    | DROP SERVER name1 { YYGUARD; BUILD($1, RPN_DropServer, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP SERVICE CLASS name1 opt_service_class_under opt_restrict
      { YYGUARD; BUILD($1, RPN_DropServiceClass, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP SERVICE CLASS"); }
    | DROP TABLE HIERARCHY name2
      { YYGUARD; BUILD($1, RPN_DropTableHierarchy, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP tablespace_keyword drop_tablespace_names
      { YYGUARD; BUILD($1, RPN_DropTablespace, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP THRESHOLD name1
      { YYGUARD; BUILD($1, RPN_DropThreshold, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP THRESHOLD"); }
    | DROP transform_keyword ALL FOR name2
      { YYGUARD; BUILD($1, RPN_DropTransform, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP transform_keyword name1 FOR name2
      { YYGUARD; BUILD($1, RPN_DropTransform, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP TRIGGER trigger_name { YYGUARD; BUILD($1, RPN_DropTrigger, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP TRUSTED CONTEXT name1
      { YYGUARD; BUILD($1, RPN_DropTrustedContext, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP TRUSTED CONTEXT"); }
    | DROP TYPE name2 opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropType, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP DISTINCT TYPE name2 opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropType, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP DATA TYPE name2 opt_routine_restrict
      { YYGUARD; BUILD($1, RPN_DropType, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP TYPE MAPPING type_mapping_name
      { YYGUARD; BUILD($1, RPN_DropTypeMapping, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP USER MAPPING FOR drop_mapping_user SERVER name1
      { YYGUARD; BUILD($1, RPN_DropUserMapping, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | DROP VARIABLE name2 opt_restrict
      { YYGUARD; BUILD($1, RPN_DropVariable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP VARIABLE"); }
    | DROP VIEW HIERARCHY view_name
      { YYGUARD; BUILD($1, RPN_DropViewHierarchy, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP WORK ACTION SET name1
      { YYGUARD; BUILD($1, RPN_DropWorkActionSet, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP WORK ACTION SET"); }
    | DROP WORK CLASS SET name1
      { YYGUARD; BUILD($1, RPN_DropWorkClassSet, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP WORK CLASS SET"); }
    | DROP WORK CLASS SET name1 RESTRICT
      { YYGUARD; MESSAGE($6, SEV_WARNING, "Documented but does not work on DB2 UDB");
        BUILD($1, RPN_DropWorkClassSet, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP WORK CLASS SET"); }
    | DROP WORKLOAD name1
      { YYGUARD; BUILD($1, RPN_DropWorkload, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "DROP WORKLOAD"); }
    | DROP WRAPPER wrapper_name { YYGUARD; BUILD($1, RPN_DropWrapper, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP XSROBJECT xsr_object_name
      { YYGUARD; BUILD($1, RPN_DropXsrobject, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.1.0", "DROP XSROBJECT"); }
    ;

/* DROP TABLE, INDEX and VIEW; the object name may be written as the keyword
   that opens the longer form (EXTENSION, HIERARCHY), read then as a name. */
drop_procedure_statement
    : DROP INDEX name2 { YYGUARD; BUILD($1, RPN_DropIndex, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP INDEX EXTENSION
      { YYGUARD; KEYWORD_NAME($3); WRAP($3, RPN_QName); BUILD($1, RPN_DropIndex, $1, $2, $3);
        BUILD($$, RPN_Stmt, $1); }
    | DROP TABLE name2 { YYGUARD; BUILD($1, RPN_DropTable, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP TABLE HIERARCHY
      { YYGUARD; KEYWORD_NAME($3); WRAP($3, RPN_QName); BUILD($1, RPN_DropTable, $1, $2, $3);
        BUILD($$, RPN_Stmt, $1); }
    | DROP VIEW view_name { YYGUARD; BUILD($1, RPN_DropView, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DROP VIEW HIERARCHY
      { YYGUARD; KEYWORD_NAME($3); WRAP($3, RPN_QName); BUILD($1, RPN_DropView, $1, $2, $3);
        BUILD($$, RPN_Stmt, $1); }
    ;

opt_public
    : { }
    | PUBLIC { YYGUARD; SUPPORTED($1, "9.7.0", "PUBLIC"); }
    ;

drop_alias_keyword
    : ALIAS
    | SYNONYM
    ;

opt_alias_type
    : { }
    | FOR TABLE { YYGUARD; BUILD($$, RPN_AliasType, $1, $2); SUPPORTED($$, "9.7.0", "FOR TABLE"); }
    | FOR MODULE { YYGUARD; BUILD($$, RPN_AliasType, $1, $2); SUPPORTED($$, "9.7.0", "FOR MODULE"); }
    | FOR SEQUENCE { YYGUARD; BUILD($$, RPN_AliasType, $1, $2); SUPPORTED($$, "9.7.0", "FOR SEQUENCE"); }
    ;

opt_parameter_type_list
    : { }
    | parameter_type_list
    ;

/* RESTRICT of the routine and type forms, with its note. */
opt_routine_restrict
    : { }
    | RESTRICT { YYGUARD; SUPPORTED($1, "8.1.0", "RESTRICT"); }
    ;

opt_restrict
    : { }
    | RESTRICT
    ;

package_keyword
    : PACKAGE
    | PROGRAM
    ;

opt_package_version
    : { }
    | VERSION identifier { YYGUARD; BUILD($$, RPN_RoutineVersion, $1, $2); SUPPORTED($$, "8.1.0", "VERSION"); }
    ;

opt_service_class_under
    : { }
    | UNDER name1 { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

tablespace_keyword
    : TABLESPACE
    | TABLESPACES
    ;

drop_tablespace_names
    : tablespace_name { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | drop_tablespace_names ',' tablespace_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

transform_keyword
    : TRANSFORM
    | TRANSFORMS
    ;

drop_mapping_user
    : name1
    | USER
    ;
