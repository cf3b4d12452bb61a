/* The option phrases shared by the function and procedure option lists:
   external routine options and the options that mirror bind options. */

external_name_clause
    : EXTERNAL
      { YYGUARD; DEPRECATED($1, "8.1.0", "Use: EXTERNAL  {external_name | string}", "EXTERNAL");
        WRAP($1, RPN_ExternalName); $$ = $1; }
    | EXTERNAL NAME external_name_strings { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); }
    | EXTERNAL NAME identifier { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); }
    ;

external_name_strings
    : StringLiteral { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | external_name_strings StringLiteral { YYGUARD; APPEND($1, $2); }
    ;

language_clause
    : LANGUAGE routine_language_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

routine_language_word
    : ASSEMBLE
    | C
    | COBOL
    | JAVA
    | PLI
    | REXX
    | SQL_
    | COMPJAVA { YYGUARD; DEPRECATED($1, "8.1.0", "Use: JAVA", "COMPJAVA"); }
    ;

parameter_style_clause
    : PARAMETER STYLE function_style_words { YYGUARD; BUILD($$, RPN_ExternalCallingConvention, $1, $2, $3); }
    ;

function_style_words
    : JAVA
    | SQL_
    | DB2SQL
    ;

procedure_parameter_style_clause
    : PARAMETER STYLE procedure_style_words { YYGUARD; BUILD($$, RPN_ExternalCallingConvention, $1, $2, $3); }
    ;

procedure_style_words
    : SQL_
    | DB2SQL
    | JAVA
    | GENERAL
    | GENERAL WITH NULLS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | STANDARD CALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SIMPLE CALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SIMPLE CALL WITH NULLS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

deterministic_clause
    : DETERMINISTIC { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | NOT_ DETERMINISTIC { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | VARIANT { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | NOT_ VARIANT { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

function_null_input_clause
    : CALLED ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4); }
    | RETURNS NULL_ ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4, $5); }
    | NULL_ CALL { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2); }
    | NOT_ NULL_ CALL { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3); }
    ;

procedure_null_input_clause
    : CALLED ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); }
    | NULL_ CALL { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

sql_data_access_clause
    : READS SQL_ DATA { YYGUARD; BUILD($$, RPN_ReadsModifiesSqlData, $1, $2, $3); }
    | MODIFIES SQL_ DATA { YYGUARD; BUILD($$, RPN_ReadsModifiesSqlData, $1, $2, $3); }
    | CONTAINS SQL_ { YYGUARD; BUILD($$, RPN_ReadsModifiesSqlData, $1, $2); }
    | NO SQL_ { YYGUARD; BUILD($$, RPN_ReadsModifiesSqlData, $1, $2); }
    ;

external_action_clause
    : EXTERNAL ACTION { YYGUARD; BUILD($$, RPN_ExternalAction, $1, $2); }
    | NO EXTERNAL ACTION { YYGUARD; BUILD($$, RPN_ExternalAction, $1, $2, $3); }
    ;

scratchpad_clause
    : SCRATCHPAD { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | SCRATCHPAD IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | NO SCRATCHPAD { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

final_call_clause
    : FINAL CALL { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | NO FINAL CALL { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

parallel_clause
    : ALLOW PARALLEL { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | DISALLOW PARALLEL { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

dbinfo_clause
    : DBINFO { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | NO DBINFO { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

collid_clause
    : COLLID identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | NO COLLID { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

wlm_environment_clause
    : WLM ENVIRONMENT identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | WLM ENVIRONMENT '(' identifier ',' '*' ')' { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7); }
    | NO WLM ENVIRONMENT
      { YYGUARD; DEPRECATED($1, "8.1.0", "Use: WLM ENVIRONMENT", "NO  WLM  ENVIRONMENT"); BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

asutime_clause
    : ASUTIME NO LIMIT { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | ASUTIME LIMIT IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

stay_resident_clause
    : STAY RESIDENT yes_no_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

program_type_clause
    : PROGRAM TYPE sub_main_word { YYGUARD; BUILD($$, RPN_ProgramType, $1, $2, $3); }
    ;

sub_main_word
    : SUB
    | MAIN
    ;

security_clause
    : SECURITY security_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

security_word
    : DB2
    | USER
    | DEFINER
    ;

failures_clause
    : STOP AFTER SYSTEM DEFAULT FAILURES { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
    | STOP AFTER IntegerLiteral FAILURES { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); }
    | CONTINUE AFTER FAILURE { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

run_options_clause
    : RUN OPTIONS StringLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

special_registers_clause
    : INHERIT SPECIAL REGISTERS { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | DEFAULT SPECIAL REGISTERS { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

secured_clause
    : SECURED { YYGUARD; BUILD($$, TMP_LIST, $1); SUPPORTED($$, "10.0.0", "[NOT] SECURED"); }
    | NOT_ SECURED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "[NOT] SECURED"); }
    ;

debug_mode_clause
    : debug_mode_word DEBUG MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "DEBUG MODE clause"); }
    ;

debug_mode_word
    : ALLOW
    | DISALLOW
    | DISABLE
    ;

package_path_clause
    : PACKAGE PATH package_path_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "[NO] PACKAGE PATH"); }
    | NO PACKAGE PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "[NO] PACKAGE PATH"); }
    ;

package_path_value
    : StringLiteral
    | host_variable
    ;

/* ---- options that mirror bind options ---- */
qualifier_clause
    : QUALIFIER identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "QUALIFIER clause"); }
    ;

package_owner_clause
    : PACKAGE OWNER identifier
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "PACKAGE OWNER clause"); }
    ;

debug_wlm_clause
    : WLM ENVIRONMENT FOR DEBUG MODE identifier
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.1.0", "WLM ENVIRONMENT FOR DEBUG MODE clause"); }
    ;

current_data_clause
    : CURRENT DATA yes_no_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "CURRENT DATA {NO|YES}"); }
    ;

degree_clause
    : DEGREE IntegerLiteral
      { ZOS_CHECK(::ZK7NS::zos_act::DegreeValid($2), $2, "1"); YYGUARD;
        BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "DEGREE {ANY|1}"); }
    | DEGREE ANY { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "DEGREE {ANY|1}"); }
    ;

concurrent_access_clause
    : CONCURRENT ACCESS RESOLUTION USE CURRENTLY COMMITTED
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.0.0", "CONCURRENT ACCESS RESOLUTION clause"); }
    | CONCURRENT ACCESS RESOLUTION WAIT FOR OUTCOME
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.0.0", "CONCURRENT ACCESS RESOLUTION clause"); }
    ;

dynamicrules_clause
    : DYNAMICRULES dynamicrules_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "DYNAMICRULES clause"); }
    ;

dynamicrules_word
    : RUN
    | BIND
    | DEFINEBIND
    | DEFINERUN
    | INVOKEBIND
    | INVOKERUN
    ;

encoding_scheme_clause
    : APPLICATION ENCODING SCHEME ccsid_scheme_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "APPLICATION ENCODING SCHEME clause"); }
    ;

explain_clause
    : with_without EXPLAIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "{WITH|WITHOUT} EXPLAIN"); }
    ;

immediate_write_clause
    : with_without IMMEDIATE WRITE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "{WITH|WITHOUT} IMMEDIATE WRITE"); }
    ;

isolation_level_clause
    : ISOLATION LEVEL isolation_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "ISOLATION LEVEL clause"); }
    ;

isolation_word
    : RR
    | RS_
    | CS
    | UR
    ;

opthint_clause
    : OPTHINT StringLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "OPTHINT clause"); }
    ;

sql_path_clause
    : SQL_ PATH sql_path_items { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "SQL PATH clause"); }
    ;

sql_path_items
    : sql_path_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | sql_path_items ',' sql_path_item { YYGUARD; APPEND($1, $2, $3); }
    ;

sql_path_item
    : identifier
    | SYSTEM PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SESSION_USER
    | USER
    ;

reopt_clause
    : REOPT reopt_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "REOPT {NONE|ALWAYS|ONCE}"); }
    ;

reopt_word
    : NONE
    | ALWAYS
    | ONCE
    ;

validate_clause
    : VALIDATE run_bind_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "VALIDATE {RUN|BIND}"); }
    ;

run_bind_word
    : RUN
    | BIND
    ;

rounding_clause
    : ROUNDING rounding_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "9.1.0", "ROUNDING clause"); }
    ;

rounding_word
    : DEC_ROUND_CEILING
    | DEC_ROUND_DOWN
    | DEC_ROUND_FLOOR
    | DEC_ROUND_HALF_DOWN
    | DEC_ROUND_HALF_EVEN
    | DEC_ROUND_HALF_UP
    | DEC_ROUND_UP
    ;

date_format_clause
    : DATE FORMAT datetime_format_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "DATE FORMAT clause"); }
    ;

time_format_clause
    : TIME FORMAT datetime_format_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); SUPPORTED($$, "9.1.0", "TIME FORMAT clause"); }
    ;

datetime_format_word
    : ISO
    | EUR
    | USA
    | JIS
    | LOCAL
    ;

/* DECIMAL (p [, s]): the checks run on every thread, before the guard. */
decimal_clause
    : DECIMAL '(' IntegerLiteral ')'
      { ZOS_CHECK(::ZK7NS::zos_act::DecimalPrecisionValid($3), $3, "Valid values are 31 or 15"); YYGUARD;
        BUILD($$, RPN_Todo, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "DECIMAL clause"); }
    | DECIMAL '(' IntegerLiteral ',' IntegerLiteral ')'
      { ZOS_CHECK(::ZK7NS::zos_act::DecimalPrecisionValid($3), $3, "Valid values are 31 or 15");
        ZOS_CHECK(::ZK7NS::zos_act::DecimalScaleValid($5), $5, "Valid values are from 1 to 9"); YYGUARD;
        BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.1.0", "DECIMAL clause"); }
    ;

for_update_clause
    : FOR UPDATE CLAUSE required_optional_word
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "FOR UPDATE CLAUSE {REQUIRED|OPTIONAL}"); }
    ;

required_optional_word
    : REQUIRED
    | OPTIONAL_
    ;
