/* The ALTER statements of the other object kinds: aggregates, conversions,
   databases, domains, functions, languages, large objects, operators with
   their classes and families, schemas, sequences, text search objects,
   triggers, types, indexes, servers, tablespaces, user mappings, views and
   foreign data wrappers. */

alter_object_statement
    : ALTER AGGREGATE qualified_name '(' aggregate_argument_types ')' rename_owner_or_schema
      { YYGUARD; BUILD($1, RPN_AlterAggregate, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | ALTER CONVERSION qualified_name rename_or_owner
      { YYGUARD; BUILD($1, RPN_AlterConversion, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER DATABASE simple_name { YYGUARD; BUILD($1, RPN_AlterDatabase, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | ALTER DATABASE simple_name opt_with database_changes
      { YYGUARD; BUILD($1, RPN_AlterDatabase, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | ALTER DOMAIN_ qualified_name domain_change
      { YYGUARD; BUILD($1, RPN_AlterDomain, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER FUNCTION qualified_name parameter_declaration_list function_action
      { YYGUARD; BUILD($1, RPN_AlterFunction, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | ALTER opt_procedural LANGUAGE simple_name rename_or_owner
      { YYGUARD; BUILD($1, RPN_AlterLanguage, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | ALTER LARGE OBJECT large_object_name owner_clause
      { YYGUARD; BUILD($1, RPN_AlterLargeObject, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | ALTER OPERATOR operator_name_chars '(' drop_arg_type ',' drop_arg_type ')' OWNER TO simple_name
      { YYGUARD; BUILD($1, RPN_AlterOperator, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); BUILD($$, RPN_Stmt, $1); }
    | ALTER OPERATOR CLASS qualified_name USING qualified_name rename_or_owner
      { YYGUARD; BUILD($1, RPN_AlterOperatorClass, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | ALTER OPERATOR FAMILY qualified_name USING qualified_name family_action
      { YYGUARD; BUILD($1, RPN_AlterOperatorFamily, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | ALTER SCHEMA qualified_name rename_or_owner
      { YYGUARD; BUILD($1, RPN_AlterSchema, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER SEQUENCE qualified_name sequence_action
      { YYGUARD; BUILD($1, RPN_AlterSequence, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER TEXT_ SEARCH CONFIGURATION qualified_name configuration_action
      { YYGUARD; BUILD($1, RPN_AlterTextSearchConfiguration, $1, $2, $3, $4, $5, $6);
        SUPPORTED($1, "8.3", "ALTER TEXT SEARCH CONFIGURATION"); BUILD($$, RPN_Stmt, $1); }
    | ALTER TEXT_ SEARCH DICTIONARY qualified_name '(' dictionary_options ')'
      { YYGUARD; BUILD($1, RPN_AlterTextSearchDictionary, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | ALTER TEXT_ SEARCH DICTIONARY qualified_name rename_or_owner
      { YYGUARD; BUILD($1, RPN_AlterTextSearchDictionary, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | ALTER TEXT_ SEARCH PARSER qualified_name rename_clause
      { YYGUARD; BUILD($1, RPN_AlterTextSearchParser, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | ALTER TEXT_ SEARCH TEMPLATE qualified_name rename_clause
      { YYGUARD; BUILD($1, RPN_AlterTextSearchTemplate, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | ALTER TRIGGER simple_name ON qualified_name trigger_change
      { YYGUARD; BUILD($1, RPN_AlterTrigger, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | ALTER TYPE qualified_name owner_clause
      { YYGUARD; BUILD($1, RPN_AlterType, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER TYPE qualified_name set_schema_clause
      { YYGUARD; BUILD($1, RPN_AlterType, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER INDEX qualified_name index_action
      { YYGUARD; BUILD($1, RPN_AlterIndex, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER SERVER simple_name opt_server_version opt_server_changes
      { YYGUARD; BUILD($1, RPN_AlterServer, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | ALTER SERVER simple_name owner_clause
      { YYGUARD; BUILD($1, RPN_AlterServer, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER TABLESPACE simple_name tablespace_action
      { YYGUARD; BUILD($1, RPN_AlterTablespace, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER USER MAPPING FOR mapped_user SERVER simple_name wrapper_options
      { YYGUARD; BUILD($1, RPN_AlterUserMapping, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($1, "8.4", "ALTER USER MAPPING"); BUILD($$, RPN_Stmt, $1); }
    | ALTER VIEW qualified_name view_action
      { YYGUARD; BUILD($1, RPN_AlterView, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER FOREIGN DATA WRAPPER simple_name opt_validator_clause opt_wrapper_options
      { YYGUARD; BUILD($1, RPN_AlterForeignDataWrapper, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | ALTER FOREIGN DATA WRAPPER simple_name owner_clause
      { YYGUARD; BUILD($1, RPN_AlterForeignDataWrapper, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;
rename_owner_or_schema : rename_or_owner | set_schema_clause ;
large_object_name : simple_name | IntegerLiteral ;

/* ---- ALTER DATABASE: changes without separators, repeats allowed ---- */
database_changes
    : database_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | database_changes database_change { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
database_change
    : CONNECTION LIMIT number_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SET identifier to_or_equals setting_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SET TABLESPACE identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.4", "SET TABLESPACE"); }
    | RESET identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RESET ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | rename_or_owner
    ;

/* ---- ALTER DOMAIN ---- */
domain_change
    : SET DEFAULT expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SET NOT_ NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP NOT_ NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ADD domain_constraint { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP CONSTRAINT simple_name opt_drop_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | owner_clause
    | set_schema_clause
    ;

/* ---- ALTER FUNCTION: each option family once ---- */
function_action
    : rename_clause
    | owner_clause
    | set_schema_clause
    | function_options { YYGUARD; USEQ_DOMAIN($1, 289019); $$ = $1; }
    | function_options RESTRICT { YYGUARD; USEQ_DOMAIN($1, 289019); BUILD($$, TMP_LIST, $1, $2); }
    ;
function_options
    : function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | function_options function_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
function_option
    : IMMUTABLE { YYGUARD; USEQ($1, 1001, 289019); $$ = $1; }
    | STABLE { YYGUARD; USEQ($1, 1001, 289019); $$ = $1; }
    | VOLATILE { YYGUARD; USEQ($1, 1001, 289019); $$ = $1; }
    | CALLED ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4); USEQ($$, 1002, 289019); }
    | RETURNS NULL_ ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4, $5); USEQ($$, 1002, 289019); }
    | STRICT_ { YYGUARD; USEQ($1, 1002, 289019); $$ = $1; }
    | SECURITY security_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, 289019); }
    | EXTERNAL SECURITY security_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1003, 289019); }
    | COST IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, 289019); }
    | ROWS IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, 289019); }
    | SET function_setting { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RESET identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RESET ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, 289019); }
    ;
security_kind : INVOKER | DEFINER ;
function_setting
    : identifier to_or_equals value_expression
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_FunctionConfigOption, $1, $2, $3); }
    | identifier FROM CURRENT
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_FunctionConfigOption, $1, $2, $3); }
    ;

/* ---- ALTER OPERATOR FAMILY ---- */
family_action
    : rename_or_owner
    | ADD family_members { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP family_drop_members { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
family_members
    : family_member { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | family_members ',' family_member { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
family_member
    : OPERATOR IntegerLiteral operator_name_chars '(' member_type ',' member_type ')'
      { YYGUARD; BUILD($5, RPN_ParamDeclList, $5, $6, $7); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $8); }
    | FUNCTION IntegerLiteral opt_member_types qualified_name '(' parameter_types ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;
family_drop_members
    : family_drop_member { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | family_drop_members ',' family_drop_member { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
family_drop_member
    : OPERATOR IntegerLiteral opt_member_types { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FUNCTION IntegerLiteral opt_member_types { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_member_types
    : { }
    | '(' member_type ')' { YYGUARD; WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' member_type ',' member_type ')'
      { YYGUARD; BUILD($2, RPN_ParamDeclList, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5); }
    ;
member_type
    : data_type { YYGUARD; WRAP($1, RPN_ParamDeclItem); $$ = $1; }
    | NONE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); WRAP($1, RPN_ParamDeclItem);
        $$ = $1; }
    ;

/* ---- ALTER SEQUENCE ---- */
sequence_action
    : set_schema_clause
    | rename_or_owner
    | alter_sequence_options
    ;
alter_sequence_options
    : alter_sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_sequence_options alter_sequence_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
alter_sequence_option
    : RESTART number_expression { YYGUARD; BUILD($$, RPN_RestartWith, $1, $2); }
    | RESTART WITH number_expression { YYGUARD; BUILD($$, RPN_RestartWith, $1, $2, $3); }
    | OWNED BY column_name { YYGUARD; BUILD($$, RPN_OwnedBy, $1, $2, $3); }
    | OWNED BY NONE { YYGUARD; BUILD($$, RPN_OwnedBy, $1, $2, $3); }
    | sequence_setting
    ;

/* ---- ALTER TEXT SEARCH ---- */
configuration_action
    : ADD MAPPING FOR token_types WITH dictionaries
      { YYGUARD; BUILD($2, RPN_MappingFor, $2, $3, $4); BUILD($$, RPN_AddMapping, $1, $2, $5, $6); }
    | ALTER MAPPING FOR token_types WITH dictionaries { YYGUARD; BUILD($$, RPN_AlterMapping, $1, $2, $3, $4, $5, $6); }
    | ALTER MAPPING REPLACE dictionary WITH dictionary { YYGUARD; BUILD($$, RPN_AlterMapping, $1, $2, $3, $4, $5, $6); }
    | ALTER MAPPING FOR token_types REPLACE dictionary WITH dictionary
      { YYGUARD; BUILD($$, RPN_AlterMapping, $1, $2, $3, $4, $5, $6, $7, $8); }
    | DROP MAPPING opt_if_exists FOR token_types { YYGUARD; BUILD($$, RPN_DropMapping, $1, $2, $3, $4, $5); }
    | rename_or_owner
    ;
token_types
    : simple_name { YYGUARD; WRAP($1, RPN_TokenTypeList); $$ = $1; }
    | token_types ',' simple_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
dictionaries
    : dictionary { YYGUARD; WRAP($1, RPN_DictionaryList); $$ = $1; }
    | dictionaries ',' dictionary { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
dictionary
    : simple_name { YYGUARD; WRAP($1, RPN_DictionaryItem); $$ = $1; }
    ;
dictionary_options
    : dictionary_option { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | dictionary_options ',' dictionary_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
dictionary_option
    : dictionary_parameter
    | simple_name { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); WRAP($1, RPN_Param); $$ = $1; }
    ;

/* ---- ALTER TRIGGER ---- */
trigger_change
    : owner_clause
    | rename_clause
    | set_schema_clause { YYGUARD; SUPPORTED($1, "9.0", "SET SCHEMA clause"); $$ = $1; }
    ;

/* ---- ALTER INDEX, SERVER and TABLESPACE ---- */
index_action
    : rename_clause
    | SET TABLESPACE simple_name { YYGUARD; BUILD($$, RPN_SetTablespace, $1, $2, $3); }
    | SET '(' storage_parameter_list ')'
      { YYGUARD; SUPPORTED($1, "8.2", "SET index storage parameters"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RESET '(' parameter_names ')'
      { YYGUARD; SUPPORTED($1, "8.2", "RESET index storage parameters"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
parameter_names
    : parameter_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | parameter_names ',' parameter_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
parameter_name
    : identifier { YYGUARD; BUILD($$, TMP_LIST, $1); }
    ;
opt_server_changes
    : { }
    | OPTIONS '(' server_changes ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
server_changes
    : server_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | server_changes ',' server_change { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
server_change
    : simple_name StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD simple_name StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SET simple_name StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
tablespace_action
    : rename_or_owner
    | SET '(' tablespace_settings ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0", "SET ( tablespace_option = value [, ... ] )"); }
    | RESET '(' tablespace_names ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0", "RESET ( tablespace_option [, ... ] )"); }
    ;
tablespace_settings
    : tablespace_setting { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tablespace_settings ',' tablespace_setting { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
tablespace_setting
    : simple_name Equal value_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
tablespace_names
    : simple_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tablespace_names ',' simple_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- option changes of user mappings and foreign data wrappers ---- */
opt_wrapper_options : { } | wrapper_options ;
wrapper_options
    : OPTIONS '(' wrapper_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
wrapper_option_list
    : wrapper_option { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | wrapper_option_list ',' wrapper_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
wrapper_option
    : generic_option
    | add_or_set simple_name option_string
      { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($2, RPN_ParamName); BUILD($$, RPN_Param, $1, $2, $3); }
    | DROP simple_name { YYGUARD; WRAP($1, RPN_ParamMode); WRAP($2, RPN_ParamName); BUILD($$, RPN_Param, $1, $2); }
    ;
add_or_set : ADD | SET ;

/* ---- ALTER VIEW ---- */
view_action
    : rename_or_owner
    | set_schema_clause
    | ALTER opt_column simple_name SET DEFAULT expression
      { YYGUARD; BUILD($3, RPN_ColumnSpec, $3, $4, $5, $6); BUILD($$, RPN_ModifyColumn, $1, $2, $3); }
    | ALTER opt_column simple_name DROP DEFAULT
      { YYGUARD; BUILD($3, RPN_ColumnSpec, $3, $4, $5); BUILD($$, RPN_ModifyColumn, $1, $2, $3); }
    ;
