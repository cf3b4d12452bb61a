/* Rules 467..528: the CREATE statements that stand alone in their chunk
   (DEFAULT, FUNCTION, PROCEDURE, RULE, TRIGGER, SERVICE), the object
   statements a batch may hold among others, and CREATE DEFAULT, CREATE RULE
   and CREATE DATABASE with their options. */

standalone_create_stmt
    : /*#467*/ create_default_stmt opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#468*/ create_function_stmt opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#469*/ create_procedure_stmt opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#470*/ create_rule_stmt opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#471*/ create_trigger opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#472*/ create_service_stmt opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

ddl_stmt
    : /*#473*/ create_database_stmt
    | /*#474*/ create_index_statement
    | /*#475*/ create_table_statement
    | /*#476*/ create_plan_statement
    | /*#477*/ create_existing_table_statement
    | /*#478*/ create_proxy_table_statement
    | /*#479*/ create_view_statement
    | /*#480*/ create_encryption_key
    | /*#481*/ alter_database
    | /*#482*/ alter_table
    | /*#483*/ drop_statement
    | /*#484*/ grant_statement
    | /*#485*/ revoke_statement
    | /*#486*/ alter_role
    | /*#487*/ alter_encryption_key
    | /*#488*/ create_role
    | /*#489*/ mount_database
    | /*#490*/ unmount_database
    | /*#491*/ online_database
    | /*#492*/ quiesce_database
    ;

create_default_stmt
    : /*#493*/ CREATE DEFAULT object_name AS value_expression
      { YYGUARD; BUILD($1, RPN_CreateDefault, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

create_rule_stmt
    : /*#494*/ CREATE opt_rule_access_kind RULE object_name AS any_expression
      { YYGUARD; BUILD($1, RPN_CreateRule, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

opt_rule_access_kind
    : /*#495*/
    | /*#496*/ AND ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#497*/ OR ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#498*/ ACCESS
    ;

create_database_stmt
    : /*#499*/ CREATE opt_inmemory opt_temporary_kind DATABASE database_name opt_database_instance_or_template
               opt_on_devices opt_log_on opt_database_with_options opt_for_load_or_proxy_update
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "15.5.0", "INMEMORY");
        BUILD($1, RPN_CreateDatabase, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1); }
    | /*#500*/ CREATE ARCHIVE DATABASE database_name opt_on_devices WITH SCRATCH_DATABASE Equal database_name
      { YYGUARD; SUPPORTED($2, "15.5.0", "ARCHIVE"); BUILD($1, RPN_CreateDatabase, $1, $2, $3, $4, $5, $6, $7, $8, $9);
        BUILD($$, RPN_Stmt, $1); }
    ;

opt_inmemory
    : /*#501*/
    | /*#502*/ INMEMORY
    ;

opt_database_instance_or_template
    : /*#503*/
    | /*#504*/ FOR INSTANCE simple_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SYB_CLUSTERED($$); SUPPORTED($$, "15.5.0", "FOR INSTANCE instance_name"); }
    | /*#505*/ USE database_name AS TEMPLATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "15.5.0", "USE database_name AS TEMPLATE"); }
    ;

opt_database_with_options
    : /*#506*/
    | /*#507*/ WITH database_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

database_option_list
    : /*#508*/ database_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#509*/ database_option_list opt_comma database_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_comma
    : /*#510*/
    | /*#511*/ ','
    ;

database_option
    : /*#512*/ OVERRIDE
    | /*#513*/ DEFAULT_LOCATION Equal default_location_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#514*/ DBID Equal integer_literal_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.5.0", "DBID = number"); }
    | /*#515*/ durability_option
    ;

durability_option
    : /*#516*/ DURABILITY Equal durability_level
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.5.0", "DURABILITY"); }
    ;

durability_level
    : /*#517*/ NO_RECOVERY_
    | /*#518*/ AT_SHUTDOWN
    | /*#519*/ FULL
    ;

opt_temporary_kind
    : /*#520*/
    | /*#521*/ opt_temporary_scope TEMPORARY { YYGUARD; SYB_CLUSTERED($1); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_temporary_scope
    : /*#522*/
    | /*#523*/ GLOBAL
    | /*#524*/ SYSTEM
    ;

identifier_or_string
    : /*#525*/ identifier
    | /*#526*/ string_constant
    ;

string_value
    : /*#527*/ string_constant
    ;

default_location_value
    : /*#528*/ string_constant
    ;
