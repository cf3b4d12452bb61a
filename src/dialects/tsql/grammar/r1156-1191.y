/* Rules 1156..1191: CLR objects and types: CREATE AGGREGATE, CREATE ASSEMBLY,
   CREATE TYPE (alias, CLR and table types), CREATE SYNONYM, CREATE and
   ALTER XML SCHEMA COLLECTION, DISABLE and ENABLE TRIGGER and the KILL forms
   of query notifications and statistics jobs, each handed up as its
   RPN_Stmt node. The nullability (NULL, NOT NULL) serves column
   definitions too. */

definition_statement
    : /*#1156*/ create_aggregate
    | /*#1157*/ create_assembly
    | /*#1158*/ create_type
    | /*#1159*/ create_synonym
    | /*#1160*/ xml_schema_collection_statement
    | /*#1161*/ trigger_switch
    | /*#1162*/ kill_job_statement
    ;

create_aggregate
    : /*#1163*/ CREATE AGGREGATE two_part_name '(' aggregate_parameter_list ')' RETURNS data_type EXTERNAL NAME two_part_name
      { YYGUARD; BUILD($7, RPN_Returns, $7, $8); BUILD($9, RPN_ExternalName, $9, $10, $11);
        BUILD($2, RPN_FunctionBody, $2, $3, $4, $5, $6, $7, $9); BUILD($1, RPN_CreateAggregate, $1, $2);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "CREATE AGGREGATE"); }
    ;

/* More than one parameter came with 10.0. */
aggregate_parameter_list
    : /*#1164*/ aggregate_parameter { YYGUARD; WRAP($$, RPN_ParamDeclList); }
    | /*#1165*/ aggregate_parameter_list ',' aggregate_parameter
      { YYGUARD; SUPPORTED($3, "10.0.0", "More than one parameter in CREATE AGGREGATE"); APPEND($1, $2, $3); $$ = $1; }
    ;

aggregate_parameter
    : /*#1166*/ local_variable opt_as data_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); }
    ;

create_assembly
    : /*#1167*/ CREATE ASSEMBLY assembly_name opt_owner_part from_assembly_source opt_permission_set
      { YYGUARD; BUILD($1, RPN_CreateAssembly, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE ASSEMBLY"); NOT_SQL_AZURE($$); }
    ;

/* A second permission set is reported as a duplicate clause. */
/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_permission_set
    : /*#1168*/ %prec LOW_PRECEDENCE
    | /*#1169*/ WITH PERMISSION_SET Equal permission_set_value
      { YYGUARD; BUILD($2, RPN_AssemblyPersmissionSet, $2, $3, $4); USEQ($2, 1002, RPN_CreateAssembly);
        BUILD($$, TMP_LIST, $1, $2); }
    ;

create_type
    : /*#1170*/ CREATE TYPE two_part_name FROM data_type opt_nullability
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5); if (!IS_EMPTY($6)) APPEND($4, $6); DATATYPE_CAT($4, 35);
        BUILD($2, RPN_TypeSpec, $2, $3, $4); BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE TYPE"); }
    | /*#1171*/ CREATE TYPE two_part_name EXTERNAL NAME two_part_name
      { YYGUARD; BUILD($4, RPN_ExternalName, $4, $5, $6); BUILD($2, RPN_TypeSpec, $2, $3, $4);
        BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "CREATE TYPE");
        NOT_SQL_AZURE($$); }
    | /*#1172*/ CREATE TYPE two_part_name AS table_data_type
      { YYGUARD; BUILD($2, RPN_TypeSpec, $2, $3, $4, $5); BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "CREATE TYPE <type_name> AS TABLE"); }
    ;

opt_nullability
    : /*#1173*/
    | /*#1174*/ nullability
    ;

nullability
    : /*#1175*/ NULL_ { YYGUARD; WRAP($$, RPN_Constraint); CONSTRAINT_CAT($$, 35u); }
    | /*#1176*/ NOT_ NULL_ { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 35u | NOT_BIT); }
    ;

create_synonym
    : /*#1177*/ CREATE SYNONYM full_object_name FOR full_object_name
      { YYGUARD; BUILD($4, RPN_SynonymFor, $4, $5); BUILD($1, RPN_CreateSynonym, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE SYNONYM"); }
    ;

xml_schema_collection_statement
    : /*#1178*/ CREATE XML SCHEMA COLLECTION two_part_name AS xml_schema_text
      { YYGUARD; BUILD($1, RPN_CreateXmlSchemaCollection, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE XML SCHEMA COLLECTION"); NOT_SQL_AZURE($$); }
    | /*#1179*/ ALTER XML SCHEMA COLLECTION two_part_name ADD xml_schema_text
      { YYGUARD; WRAP($7, RPN_AddedXmlElement); BUILD($1, RPN_AlterXmlSchemaCollection, $1, $2, $3, $4, $5, $6, $7);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "ALTER XML SCHEMA COLLECTION"); NOT_SQL_AZURE($$); }
    ;

xml_schema_text
    : /*#1180*/ StringLiteral
    | /*#1181*/ AtIdentifier
    | /*#1182*/ '(' StringLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

trigger_switch
    : /*#1183*/ DISABLE TRIGGER trigger_switch_list ON trigger_switch_target
      { YYGUARD; BUILD($4, RPN_TriggerOn, $4, $5); BUILD($1, RPN_DisableTrigger, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DISABLE TRIGGER"); }
    | /*#1184*/ ENABLE TRIGGER trigger_switch_list ON trigger_switch_target
      { YYGUARD; BUILD($4, RPN_TriggerOn, $4, $5); BUILD($1, RPN_EnableTrigger, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ENABLE TRIGGER"); }
    ;

trigger_switch_list
    : /*#1185*/ ALL
    | /*#1186*/ object_name_list
    ;

trigger_switch_target
    : /*#1187*/ full_object_name
    | /*#1188*/ trigger_scope
    ;

kill_job_statement
    : /*#1189*/ KILL QUERY NOTIFICATION SUBSCRIPTION ALL
      { YYGUARD; BUILD($1, RPN_KillQueryNotification, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "KILL QUERY NOTIFICATION"); NOT_SQL_AZURE($$); }
    | /*#1190*/ KILL QUERY NOTIFICATION SUBSCRIPTION IntegerLiteral
      { YYGUARD; BUILD($1, RPN_KillQueryNotification, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "KILL QUERY NOTIFICATION"); NOT_SQL_AZURE($$); }
    | /*#1191*/ KILL STATS JOB IntegerLiteral
      { YYGUARD; BUILD($1, RPN_KillStatsJob, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "KILL STATS JOB"); NOT_SQL_AZURE($$); }
    ;
