/* Routine characteristics and the routine clauses shared by CREATE
   FUNCTION, CREATE PROCEDURE, CREATE METHOD, ALTER FUNCTION, ALTER
   PROCEDURE and the method specifications of structured types: each clause
   one node over its keywords, with the version notes of the clause itself.
   Which clause a statement takes, and its duplicate-clause id, is the
   statement's own option rule (g86, g87). Names start with `routine_`. */

/* ---- OR REPLACE (also CREATE MODULE, CREATE NICKNAME) ---- */

routine_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "OR REPLACE"); }
    ;

/* ---- Characteristics ---- */

/* LANGUAGE of method specifications. */
routine_language
    : LANGUAGE routine_language_word { YYGUARD; BUILD($$, RPN_ExternalLanguage, $1, $2); }
    ;

routine_language_word
    : SQL_ | C | JAVA | OLE
    ;

/* [NOT] DETERMINISTIC and [NOT] VARIANT of functions and methods. */
routine_deterministic
    : DETERMINISTIC { YYGUARD; WRAP($1, RPN_Deterministic); SUPPORTED($1, "7.2.0", "[NOT] DETERMENISTIC"); $$ = $1; }
    | NOT_ DETERMINISTIC { YYGUARD; BUILD($$, RPN_Deterministic, $1, $2); SUPPORTED($$, "7.2.0", "[NOT] DETERMENISTIC"); }
    | VARIANT { YYGUARD; WRAP($1, RPN_Variant); $$ = $1; }
    | NOT_ VARIANT { YYGUARD; BUILD($$, RPN_Variant, $1, $2); }
    ;

/* [NOT] DETERMINISTIC of procedures: no note. */
routine_procedure_deterministic
    : DETERMINISTIC { YYGUARD; WRAP($1, RPN_Deterministic); $$ = $1; }
    | NOT_ DETERMINISTIC { YYGUARD; BUILD($$, RPN_Deterministic, $1, $2); }
    ;

routine_external_action
    : EXTERNAL ACTION { YYGUARD; BUILD($$, RPN_ExternalAction, $1, $2); }
    | NO EXTERNAL ACTION { YYGUARD; BUILD($$, RPN_ExternalAction, $1, $2, $3); }
    ;

routine_data_access
    : READS SQL_ DATA { YYGUARD; BUILD($$, RPN_DataAccessLevel, $1, $2, $3); }
    | CONTAINS SQL_ { YYGUARD; BUILD($$, RPN_DataAccessLevel, $1, $2); }
    | NO SQL_ { YYGUARD; BUILD($$, RPN_DataAccessLevel, $1, $2); }
    ;

routine_null_input
    : CALLED ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4); }
    | RETURNS NULL_ ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4, $5); }
    | routine_null_call
    ;

routine_null_call
    : NULL_ CALL { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2); UDB_NULL_CALL_NOTE($$); }
    | NOT_ NULL_ CALL { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3); UDB_NULL_CALL_NOTE($$); }
    ;

routine_inherit_special_registers
    : INHERIT SPECIAL REGISTERS
      { YYGUARD; BUILD($$, RPN_InheritSpecialRegisters, $1, $2, $3); SUPPORTED($$, "8.1.0", "INHERIT SPESIAL REGISTERS"); }
    ;

/* PARAMETER STYLE of method specifications. */
routine_parameter_style
    : PARAMETER STYLE routine_style_word { YYGUARD; BUILD($$, RPN_ExternalCallingConvention, $1, $2, $3); }
    ;

routine_style_word
    : DB2GENERAL
    | DB2GENRL
      { YYGUARD; DEPRECATED($1, "8.1.0", "Use: PARAMETER STYLE SQL DB2GENERAL",
                            "Compatibility with previous versions of DB2: PARAMETER STYLE SQL DB2GENRL"); }
    | SQL_ { YYGUARD; SUPPORTED($1, "8.1.0", "PARAMETER STYLE SQL"); }
    | DB2SQL { YYGUARD; DEPRECATED($1, "8.1.0", "Use: PARAMETER STYLE SQL", "PARAMETER STYLE DB2SQL"); }
    ;

routine_fenced
    : FENCED { YYGUARD; WRAP($1, RPN_Fenced); $$ = $1; }
    | NOT_ FENCED { YYGUARD; BUILD($$, RPN_Fenced, $1, $2); }
    ;

routine_threadsafe
    : THREADSAFE { YYGUARD; WRAP($1, RPN_Threadsafe); $$ = $1; }
    | NOT_ THREADSAFE { YYGUARD; BUILD($$, RPN_Threadsafe, $1, $2); }
    ;

routine_scratchpad
    : SCRATCHPAD { YYGUARD; WRAP($1, RPN_Scratchpad); $$ = $1; }
    | SCRATCHPAD IntegerLiteral { YYGUARD; BUILD($$, RPN_Scratchpad, $1, $2); }
    | NO SCRATCHPAD { YYGUARD; BUILD($$, RPN_Scratchpad, $1, $2); }
    ;

routine_final_call
    : FINAL CALL { YYGUARD; BUILD($$, RPN_FinalCall, $1, $2); }
    | NO FINAL CALL { YYGUARD; BUILD($$, RPN_FinalCall, $1, $2, $3); }
    ;

routine_parallel
    : ALLOW PARALLEL { YYGUARD; BUILD($$, RPN_AllowParallel, $1, $2); }
    | DISALLOW PARALLEL { YYGUARD; BUILD($$, RPN_AllowParallel, $1, $2); }
    | ALLOW PARALLEL EXECUTE ON ALL RESULT TABLE DISTRIBUTED
      { YYGUARD; SUPPORTED_RANGE($3, "9.1.0", $3, $8, "EXECUTE ON ALL RESULT TABLE DISTRIBUTED");
        BUILD($$, RPN_AllowParallel, $1, $2, $3, $4, $5, $6, $7, $8); }
    | ALLOW PARALLEL EXECUTE ON ALL DATABASE PARTITIONS RESULT TABLE DISTRIBUTED
      { YYGUARD; SUPPORTED_RANGE($3, "9.1.0", $3, $10, "EXECUTE ON ALL DATABASE PARTITIONS RESULT TABLE DISTRIBUTED");
        BUILD($$, RPN_AllowParallel, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;

routine_dbinfo
    : DBINFO { YYGUARD; WRAP($1, RPN_Dbinfo); $$ = $1; }
    | NO DBINFO { YYGUARD; BUILD($$, RPN_Dbinfo, $1, $2); }
    ;

routine_federated
    : FEDERATED { YYGUARD; WRAP($1, RPN_Federated); $$ = $1; }
    | NOT_ FEDERATED { YYGUARD; BUILD($$, RPN_Federated, $1, $2); }
    ;

routine_parameter_ccsid
    : PARAMETER CCSID encoding_value
      { YYGUARD; BUILD($2, RPN_EncodingScheme, $2, $3); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "8.1.3", "PARAMETER CCSID ASCII|UNICODE"); }
    ;

/* CCSID {ASCII | UNICODE} alone, a z/OS compatibility form. */
routine_ccsid
    : CCSID encoding_value
      { YYGUARD; BUILD($$, RPN_EncodingScheme, $1, $2);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: CCSID ASCII|UNICODE"); }
    ;

/* ---- Clauses of functions, procedures and methods ---- */

routine_specific_name
    : SPECIFIC name2 { YYGUARD; BUILD($$, RPN_SpecificName, $1, $2); }
    ;

/* EXTERNAL, or EXTERNAL NAME 'text' or identifier: the name is text of the
   tree only, nothing loads or resolves it. */
routine_external_name
    : EXTERNAL { YYGUARD; WRAP($1, RPN_ExternalName); $$ = $1; }
    | EXTERNAL NAME routine_external_name_value { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); }
    ;

routine_external_name_value
    : string_constant
    | identifier
    ;

routine_transform_group
    : TRANSFORM GROUP identifier { YYGUARD; BUILD($$, RPN_TransformGroup, $1, $2, $3); }
    ;

routine_sql_access
    : READS SQL_ DATA { YYGUARD; BUILD($$, RPN_ProcedureSqlState, $1, $2, $3); }
    | MODIFIES SQL_ DATA { YYGUARD; BUILD($$, RPN_ProcedureSqlState, $1, $2, $3); }
    | CONTAINS SQL_ { YYGUARD; BUILD($$, RPN_ProcedureSqlState, $1, $2); }
    | NO SQL_ { YYGUARD; BUILD($$, RPN_ProcedureSqlState, $1, $2); }
    ;

routine_inherit_isolation
    : INHERIT ISOLATION LEVEL routine_with_or_without LOCK REQUEST
      { YYGUARD; BUILD($$, RPN_InheritIsolationLevel, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "8.2.0", "INHERIT ISOLATION clause"); }
    ;

routine_with_or_without
    : WITH
    | WITHOUT
    ;

/* The z/OS compatibility clauses. */
routine_asutime
    : ASUTIME NO LIMIT
      { YYGUARD; BUILD($$, RPN_AsutimeNoLimit, $1, $2, $3);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: ASUTIME NO LIMIT"); }
    ;

routine_no_collid
    : NO COLLID
      { YYGUARD; BUILD($$, RPN_NoCollid, $1, $2); DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: NO COLLID"); }
    ;

routine_stay_resident
    : STAY RESIDENT NO
      { YYGUARD; BUILD($$, RPN_StayResident, $1, $2, $3);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: STAY RESIDENT NO"); }
    ;

/* The wrapped body of a routine or trigger: the version word and the
   encoded text, the rest of the chunk as one text (the WRAPPED head of the
   PL/SQL routines switches the lexer and keeps one reading of the two). */
routine_wrapped_body
    : plsql_wrapped_head StringLiteral { YYGUARD; RENAME($2, RPT_Text_); BUILD($$, RPN_Wrapped, $1, $2); }
    ;
