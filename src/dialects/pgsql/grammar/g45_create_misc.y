/* The CREATE statements of the smaller object kinds: aggregates, casts,
   conversions, databases, domains, foreign data wrappers, languages,
   tablespaces, foreign servers, user mappings, text search objects,
   operators with their classes and families, and types. */

create_object_statement
    : create_role_statement
    | create_view_statement
    | create_rule_statement
    | create_schema_statement
    | create_trigger_statement
    | create_type_statement
    | create_domain_statement
    | create_aggregate_statement
    | create_cast_statement
    | create_conversion_statement
    | create_database_statement
    | create_wrapper_statement
    | create_language_statement
    | create_tablespace_statement
    | create_server_statement
    | create_user_mapping_statement
    | create_text_search_statement
    | create_operator_statement
    ;
opt_equal : { } | Equal ;

/* ---- CREATE AGGREGATE ---- */
create_aggregate_statement
    : CREATE AGGREGATE qualified_name aggregate_definition
      { YYGUARD; BUILD($1, RPN_CreateAggregate, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;
aggregate_definition
    : '(' old_style_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' aggregate_argument_types ')' '(' aggregate_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;
aggregate_argument_types
    : aggregate_arguments
      { YYGUARD; SUPPORTED($1, "8.2", "( Aggregate datatype list)"); WRAP($1, RPN_ParamDeclList); $$ = $1; }
    ;
aggregate_arguments
    : data_type_items
    | '*' { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); WRAP($1, RPN_ParamDeclItem); $$ = $1; }
    ;
data_type_items
    : data_type_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | data_type_items ',' data_type_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
data_type_item
    : data_type { YYGUARD; WRAP($1, RPN_ParamDeclItem); $$ = $1; }
    ;
old_style_options
    : old_style_option { YYGUARD; WRAP($1, RPN_AggregateOptionList); $$ = $1; }
    | old_style_options ',' old_style_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
aggregate_options
    : aggregate_option { YYGUARD; WRAP($1, RPN_AggregateOptionList); $$ = $1; }
    | aggregate_options ',' aggregate_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
old_style_option
    : BASETYPE Equal data_type { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); }
    | BASETYPE Equal StringLiteral { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); }
    | aggregate_option
    ;
aggregate_option
    : SFUNC Equal qualified_name { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); }
    | SFUNC1 Equal qualified_name { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); UNDOCUMENTED($$, "", "SFUNC1"); }
    | FINALFUNC Equal qualified_name { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); }
    | INITCOND Equal initial_condition { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); }
    | INITCOND1 Equal initial_condition
      { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); UNDOCUMENTED($$, "", "INITCOND1"); }
    | STYPE Equal data_type { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); }
    | STYPE1 Equal data_type { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); UNDOCUMENTED($$, "", "STYPE1"); }
    | SORTOP Equal sort_operator { YYGUARD; BUILD($$, RPN_AggregateOption, $1, $2, $3); }
    ;
initial_condition
    : Identifier | StringLiteral | IntegerLiteral
    | '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
sort_operator
    : Identifier | '+' | '-' | '*' | '/' | LessThan | GreaterThan | LessThanLessThan | GreaterThanGreaterThan
    | LessThanOrEqual | GreaterThanOrEqual | Equal | '!' | PgSqlComparisionOperator | AtAbs | '#' | '%' | '^' | '&'
    ;

/* ---- CREATE CAST and CREATE CONVERSION ---- */
create_cast_statement
    : cast_head WITH FUNCTION qualified_name '(' cast_argument_type ')' opt_cast_context
      { YYGUARD; BUILD($1, RPN_CreateCast, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | cast_head cast_method opt_cast_context
      { YYGUARD; BUILD($1, RPN_CreateCast, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
cast_head
    : CREATE CAST '(' simple_type AS simple_type ')'
      { YYGUARD; WRAP($6, RPN_Todo); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;
cast_method
    : WITHOUT FUNCTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITH INOUT_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.4", "WITH INOUT"); }
    ;
cast_argument_type
    : simple_type { YYGUARD; WRAP($1, RPN_Param); WRAP($1, RPN_ParamList); $$ = $1; }
    ;
opt_cast_context
    : { }
    | AS ASSIGNMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AS IMPLICIT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
create_conversion_statement
    : CREATE CONVERSION qualified_name FOR StringLiteral TO StringLiteral FROM qualified_name
      { YYGUARD; BUILD($1, RPN_CreateConversion, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1); }
    | CREATE DEFAULT CONVERSION qualified_name FOR StringLiteral TO StringLiteral FROM qualified_name
      { YYGUARD; BUILD($1, RPN_CreateConversion, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1); }
    ;
/* A single type as a parameter: the items of parameter type lists. */
parameter_type
    : simple_type { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    ;

/* ---- CREATE DATABASE: each option once ---- */
/* The CONNECTION LIMIT clause records its item where it is used (database
   or role options), so that a repeat in a role statement is reported once. */
create_database_statement
    : CREATE DATABASE simple_name { YYGUARD; BUILD($1, RPN_CreateDatabase, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | CREATE DATABASE simple_name opt_with database_options
      { YYGUARD; USEQ_DOMAIN($5, 289016); BUILD($1, RPN_CreateDatabase, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;
database_options
    : database_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | database_options database_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
database_option
    : TEMPLATE opt_equal simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1004, 289016); }
    | ENCODING opt_equal StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1005, 289016); }
    | ENCODING opt_equal DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1005, 289016); }
    | TABLESPACE opt_equal simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1006, 289016); }
    | connection_limit { YYGUARD; USEQ($1, 1007, 289016); $$ = $1; }
    | OWNER opt_equal simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1003, 289016); }
    | LC_COLLATE_ opt_equal StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1001, 289016); }
    | LC_CTYPE_ opt_equal StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1002, 289016); }
    ;
connection_limit
    : CONNECTION LIMIT opt_equal signed_integer_plain
      { YYGUARD; BUILD($$, RPN_ConnectionLimit, $1, $2, $3, $4); }
    ;

/* ---- CREATE DOMAIN: the default before or after all constraints ---- */
create_domain_statement
    : CREATE DOMAIN_ qualified_name opt_as data_type opt_domain_details
      { YYGUARD; BUILD($1, RPN_CreateDomain, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;
opt_domain_details
    : { }
    | domain_constraints { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | domain_constraints domain_default { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | domain_default { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | domain_default domain_constraints { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
domain_default
    : DEFAULT value_expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;
domain_constraints
    : domain_constraint { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | domain_constraints domain_constraint { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
domain_constraint
    : CONSTRAINT simple_name domain_constraint_body { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    | domain_constraint_body { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    ;
domain_constraint_body : null_constraint | check_constraint ;

/* ---- foreign data wrappers, servers and user mappings ---- */
create_wrapper_statement
    : CREATE FOREIGN DATA WRAPPER simple_name opt_validator_clause opt_generic_options
      { YYGUARD; BUILD($1, RPN_CreateForeignDataWrapper, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    ;
opt_validator_clause : { } | validator_clause ;
validator_clause
    : VALIDATOR qualified_name { YYGUARD; BUILD($$, RPN_Validator, $1, $2); }
    | NO VALIDATOR { YYGUARD; BUILD($$, RPN_Validator, $1, $2); }
    ;
opt_generic_options : { } | generic_options ;
generic_options
    : OPTIONS '(' generic_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
generic_option_list
    : generic_option { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | generic_option_list ',' generic_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
generic_option
    : simple_name option_string { YYGUARD; WRAP($1, RPN_ParamName); BUILD($$, RPN_Param, $1, $2); }
    ;
/* The string value of a generic option as an expression. */
option_string
    : StringLiteral { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::STRING_LITERAL); $$ = $1; }
    ;
create_server_statement
    : CREATE SERVER simple_name opt_server_type opt_server_version wrapper_clause opt_server_options
      { YYGUARD; BUILD($1, RPN_CreateServer, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    ;
opt_server_type
    : { }
    | TYPE StringLiteral { YYGUARD; BUILD($$, RPN_ServerType, $1, $2); }
    ;
opt_server_version : { } | server_version ;
server_version
    : VERSION StringLiteral { YYGUARD; BUILD($$, RPN_ServerVersion, $1, $2); }
    ;
wrapper_clause
    : FOREIGN DATA WRAPPER qualified_name { YYGUARD; BUILD($$, RPN_ServerWrapper, $1, $2, $3, $4); }
    ;
opt_server_options
    : { }
    | OPTIONS '(' server_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
server_options
    : server_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | server_options ',' server_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
server_option
    : simple_name StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
create_user_mapping_statement
    : CREATE USER MAPPING FOR mapped_user SERVER simple_name opt_generic_options
      { YYGUARD; BUILD($1, RPN_CreateUserMapping, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($1, "8.4", "CREATE USER MAPPING"); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- CREATE LANGUAGE and CREATE TABLESPACE ---- */
create_language_statement
    : CREATE opt_trusted opt_procedural LANGUAGE procedural_language_name opt_language_handler
      { YYGUARD; BUILD($1, RPN_CreateLanguage, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;
opt_trusted : { } | TRUSTED ;
procedural_language_name
    : simple_name
    | StringLiteral
      { YYGUARD; DEPRECATED($1, "8.0", "", "Name enclosed by single quotes. Accepted for backwards compatibility"); $$ = $1; }
    ;
opt_language_handler
    : { }
    | HANDLER simple_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | HANDLER simple_name VALIDATOR simple_name
      { YYGUARD; BUILD($3, RPN_Validator, $3, $4); BUILD($$, RPN_Todo, $1, $2, $3); }
    ;
create_tablespace_statement
    : CREATE TABLESPACE simple_name LOCATION StringLiteral
      { YYGUARD; BUILD($1, RPN_CreateTablespace, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | CREATE TABLESPACE simple_name OWNER simple_name LOCATION StringLiteral
      { YYGUARD; BUILD($4, RPN_TablespaceOwner, $4, $5);
        BUILD($1, RPN_CreateTablespace, $1, $2, $3, $4, $6, $7); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- CREATE TEXT SEARCH ---- */
create_text_search_statement
    : CREATE TEXT_ SEARCH CONFIGURATION qualified_name '(' configuration_source ')'
      { YYGUARD; BUILD($1, RPN_CreateTextSearchConfiguration, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($1, "8.3", "CREATE TEXT SEARCH CONFIGURATION"); BUILD($$, RPN_Stmt, $1); }
    | CREATE TEXT_ SEARCH DICTIONARY qualified_name '(' dictionary_parameters ')'
      { YYGUARD; BUILD($1, RPN_CreateTextSearchDictionary, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | CREATE TEXT_ SEARCH PARSER qualified_name '(' parser_functions ')'
      { YYGUARD; BUILD($1, RPN_CreateTextSearchParser, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | CREATE TEXT_ SEARCH TEMPLATE qualified_name '(' lexize_function ')'
      { YYGUARD; BUILD($1, RPN_CreateTextSearchTemplate, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | CREATE TEXT_ SEARCH TEMPLATE qualified_name '(' INIT Equal qualified_name ',' lexize_function ')'
      { YYGUARD; BUILD($7, TMP_LIST, $7, $8, $9, $10);
        BUILD($1, RPN_CreateTextSearchTemplate, $1, $2, $3, $4, $5, $6, $7, $11, $12); BUILD($$, RPN_Stmt, $1); }
    ;
configuration_source
    : PARSER Equal simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | COPY Equal StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
dictionary_parameters
    : dictionary_parameter { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | dictionary_parameters ',' dictionary_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
dictionary_parameter
    : simple_name Equal value_expression { YYGUARD; BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    ;
parser_functions
    : parser_function { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | parser_functions ',' parser_function { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
parser_function
    : parser_function_kind Equal value_expression
      { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    ;
parser_function_kind : START | GETTOKEN | END | LEXTYPES | HEADLINE ;
lexize_function
    : LEXIZE Equal qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- operators, operator classes and families ---- */
create_operator_statement
    : CREATE OPERATOR operator_name_chars '(' operator_options ')'
      { YYGUARD; BUILD($1, RPN_CreateOperator, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | CREATE OPERATOR FAMILY qualified_name USING simple_name
      { YYGUARD; BUILD($1, RPN_CreateOperatorFamily, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | CREATE OPERATOR CLASS qualified_name opt_default_word FOR TYPE simple_type USING qualified_name
      opt_family_clause AS class_items
      { YYGUARD; BUILD($1, RPN_CreateOperatorClass, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13);
        BUILD($$, RPN_Stmt, $1); }
    ;
opt_default_word : { } | DEFAULT ;
opt_family_clause
    : { }
    | FAMILY qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
/* An operator name: a run of operator tokens, each an identifier, with an
   optional schema. Every statement that names an operator takes this rule;
   OPERATOR(...) in expressions and ORDER BY ... USING take its bare form,
   whose tokens the construct itself wraps. */
operator_name_chars
    : operator_characters { YYGUARD; WRAP($1, RPN_Identifier); WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' operator_characters { YYGUARD; WRAP($3, RPN_Identifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;
bare_operator_name
    : operator_characters
    | identifier '.' operator_characters { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
/* While other readings are alive, an operator goes on only over adjacent
   tokens: in ORDER BY a USING < -1 PRECEDING the '-' starts the frame. */
operator_characters
    : operator_character { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | operator_characters operator_character
      [ if (IsExploring() && !IsInExploreMode() && ::ZK7NS::pg_act::ApartFromPrevious(View(), $2))
          return ::ZK7NS::GLR_KILL_THREAD_IF_OTHERS;
        YYGUARD; APPEND($1, $2); $$ = $1; ]
    ;
operator_character
    : operator_token { YYGUARD; RENAME($1, RPT_Identifier_); $$ = $1; }
    ;
/* Every token the lexer makes of operator characters, those it reads as
   two or three at once included (||, ~*, !~, !!, |/, *= and the like). */
operator_token
    : '+' | '-' | '*' | '/' | LessThan | GreaterThan | GreaterThanOrEqual | LessThanOrEqual | Equal | '~' | '!'
    | AtAbs | PgSqlUnaryOperator | PgSqlComparisionOperator | '#' | '%' | '^' | '&' | '|' | '`' | '?' | NotEqual
    | LessThanGreaterThan | GreaterThanGreaterThan | LessThanLessThan
    | Cat | TildeAsterisk | ExclamationTilde | ExclamationTildeAsterisk | SquareRoot | CubeRoot
    | DoubleExclamationMark | LEFTJOIN | RIGHTJOIN
    ;
operator_options
    : operator_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | operator_options ',' operator_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
operator_option
    : routine_option_word Equal qualified_name { YYGUARD; BUILD($$, RPN_OperatorOption, $1, $2, $3); }
    | argument_option_word Equal simple_type { YYGUARD; BUILD($$, RPN_OperatorOption, $1, $2, $3); }
    | operator_option_word Equal operator_reference { YYGUARD; BUILD($$, RPN_OperatorOption, $1, $2, $3); }
    | HASHES { YYGUARD; WRAP($1, RPN_OperatorOption); $$ = $1; }
    | MERGES { YYGUARD; WRAP($1, RPN_OperatorOption); $$ = $1; }
    ;
routine_option_word : PROCEDURE | RESTRICT | JOIN ;
argument_option_word : LEFTARG | RIGHTARG ;
operator_option_word : COMMUTATOR | NEGATOR | SORT1 | SORT2 | LTCMP | GTCMP ;
operator_reference
    : operator_name_chars
    | OPERATOR '(' operator_name_chars ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
class_items
    : class_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | class_items ',' class_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
class_item
    : OPERATOR IntegerLiteral operator_name_chars '(' operand_types ')' opt_recheck
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | OPERATOR IntegerLiteral operator_name_chars opt_recheck { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | FUNCTION IntegerLiteral qualified_name '(' parameter_types ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | STORAGE simple_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_recheck : { } | RECHECK ;
operand_types
    : operand_type { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | operand_types ',' operand_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
operand_type
    : simple_type
    | NONE { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;
parameter_types
    : parameter_type { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | parameter_types ',' parameter_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- CREATE TYPE: shell, composite, enum and base types ---- */
create_type_statement
    : CREATE TYPE qualified_name { YYGUARD; BUILD($2, RPN_TypeSpec, $2, $3); BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE TYPE qualified_name AS '(' type_attributes ')'
      { YYGUARD; BUILD($2, RPN_TypeSpec, $2, $3, $4, $5, $6, $7); BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE TYPE qualified_name AS ENUM '(' enum_labels ')'
      { YYGUARD; BUILD($2, RPN_TypeSpec, $2, $3, $4, $5, $6, $7, $8); BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE TYPE qualified_name '(' type_properties ')'
      { YYGUARD; BUILD($2, RPN_TypeSpec, $2, $3, $4, $5, $6); BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;
type_attributes
    : type_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_attributes ',' type_attribute { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
type_attribute
    : simple_name simple_type { YYGUARD; BUILD($$, RPN_AttributeSpec, $1, $2); }
    ;
enum_labels
    : StringLiteral { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | enum_labels ',' StringLiteral { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
type_properties
    : type_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_properties ',' type_property { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
type_property
    : type_routine_word Equal qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INTERNALLENGTH Equal VARIABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INTERNALLENGTH Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PASSEDBYVALUE
    | ALIGNMENT Equal simple_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ELEMENT Equal simple_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | STORAGE Equal storage_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DEFAULT Equal constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PREFERRED Equal boolean_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DELIMITER Equal StringLiteral
      [ if (PgSqlParser::UnquotedLength($3) > 1) PG_REJECT($2, EXPECTING_TEXT("A single character expected"));
        YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    | CATEGORY Equal StringLiteral
      [ if (PgSqlParser::UnquotedLength($3) > 1) PG_REJECT($2, EXPECTING_TEXT("A single ASCII character expected"));
        YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;
type_routine_word : INPUT | OUTPUT | RECEIVE | SEND | ANALYZE | LIKE ;
