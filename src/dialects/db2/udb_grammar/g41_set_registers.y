/* SET statements of single-setting special registers: MDC rollout,
   DECFLOAT rounding, implicit XML parse, federated asynchrony, degree,
   explain mode and snapshot, isolation, lock timeout, maintained table
   types, query optimization, refresh age and event monitor state. Each
   is an RPN_Set over all its symbols in an RPN_Stmt. */

statement
    : set_register_statement
    ;

sql_procedure_statement
    : set_register_statement
    ;

set_register_statement
    : SET CURRENT MDC ROLLOUT MODE opt_equal mdc_rollout_value
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "9.5.0", "SET CURRENT MDC ROLLOUT MODE"); }
    | SET CURRENT DECFLOAT ROUNDING MODE opt_equal rounding_value
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "9.5.0", "SET CURRENT DECFLOAT ROUNDING MODE"); }
    | SET CURRENT IMPLICIT XMLPARSE OPTION opt_equal string_or_variable
      { YYGUARD;
        if (UDB_IS_STRING($7) && !UDB_UNQUOTED_LOWER_IN($7, "preserve whitespace|strip whitespace"))
          MESSAGE($7, SEV_ERROR, EXPECTING_TEXT("'PRESERVE WHITESPACE', 'STRIP WHITESPACE'"));
        UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "9.1.0", "SET CURRENT IMPLICIT XMLPARSE OPTION"); }
    | SET CURRENT FEDERATED ASYNCHRONY opt_equal age_value
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.1.0", "SET CURRENT FEDERATED ASYNCHRONY"); }
    | SET CURRENT DEGREE opt_equal string_or_variable { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5); }
    | SET CURRENT EXPLAIN MODE opt_equal explain_mode_value { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); }
    | SET CURRENT EXPLAIN SNAPSHOT opt_equal explain_snapshot_value
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); }
    | SET opt_current ISOLATION equal_or_to isolation_value
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5); SUPPORTED($$, "8.1.2", "SET ISOLATION"); }
    | set_lock_timeout { YYGUARD; WRAP($1, RPN_Stmt); SUPPORTED($1, "8.2.0", "SET LOCK TIMEOUT"); $$ = $1; }
    | SET CURRENT MAINTAINED opt_table_keyword TYPES opt_for_optimization opt_equal maintained_types
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7, $8);
        if (IS_EMPTY($4) || IS_EMPTY($6))
          SUPPORTED($$, "8.2.0", "SET CURRENT MAINTAINED [TABLE] TYPES [FOR OPTIMIZATION]");
        else SUPPORTED($$, "8.1.0", "SET CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION"); }
    | SET CURRENT QUERY OPTIMIZATION opt_equal IntegerLiteral
      { YYGUARD;
        if (!UDB_TEXT_IN($6, "0|1|2|3|5|7|9")) MESSAGE($6, SEV_ERROR, EXPECTING_TEXT("0, 1, 2, 3, 5, 7, 9"));
        UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); }
    | SET CURRENT QUERY OPTIMIZATION opt_equal variable { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); }
    | SET CURRENT REFRESH AGE opt_equal age_value { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); }
    | SET EVENT MONITOR identifier STATE opt_equal IntegerLiteral
      { YYGUARD; if (!UDB_TEXT_IN($7, "0|1")) MESSAGE($7, SEV_ERROR, EXPECTING_TEXT("0, 1"));
        WRAP($4, RPN_QName); UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7); }
    | SET EVENT MONITOR identifier STATE opt_equal variable
      { YYGUARD; WRAP($4, RPN_QName); UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7); }
    ;

/* ---- Shared value forms ---- */

opt_equal
    : { }
    | Equal
    ;

opt_current
    : { }
    | CURRENT
    ;

/* "=" or the deprecated TO. */
equal_or_to
    : opt_equal
    | TO { YYGUARD; DEPRECATED($1, "", "Use: '='", "Compatibility: 'TO' instead of assignment sign"); }
    ;

variable
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | host_variable
    ;

string_or_variable
    : StringLiteral
    | variable
    ;

/* ---- Register values ---- */

mdc_rollout_value
    : NONE
    | IMMEDIATE
    | DEFERRED
    | variable
    ;

rounding_value
    : ROUND_CEILING
    | ROUND_DOWN
    | ROUND_FLOOR
    | ROUND_HALF_EVEN
    | ROUND_HALF_UP
    | string_or_variable
    ;

age_value
    : IntegerLiteral
    | DecimalLiteral
    | ANY
    | variable
    ;

explain_mode_value
    : NO
    | YES
    | EXPLAIN
    | REOPT { YYGUARD; SUPPORTED($1, "8.2.0", "REOPT"); }
    | RECOMMEND INDEXES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EVALUATE INDEXES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RECOMMEND PARTITIONINGS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "RECOMMEND PARTITIONINGS"); }
    | EVALUATE PARTITIONINGS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "EVALUATE PARTITIONINGS"); }
    | RECOMMEND { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | EVALUATE { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | variable
    ;

explain_snapshot_value
    : NO
    | YES
    | EXPLAIN
    | REOPT { YYGUARD; SUPPORTED($1, "8.2.0", "REOPT"); }
    | variable
    ;

isolation_value
    : UR
    | CS
    | RR
    | RS_
    | RESET
    | DIRTY_ READ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "", "Use: 'UR'", "Compatibility: 'DIRTY READ'"); }
    | READ UNCOMMITTED
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "", "Use: 'UR'", "Compatibility: 'READ UNCOMMITTED'"); }
    | READ COMMITTED
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "", "Use: 'CS'", "Compatibility: 'READ COMMITTED'"); }
    | CURSOR STABILITY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "", "Use: 'CS'", "Compatibility: 'CURSOR STABILITY'"); }
    | REPEATABLE READ
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "", "Use: 'RR'", "Compatibility: 'REPEATABLE READ'"); }
    | SERIALIZABLE { YYGUARD; DEPRECATED($1, "", "Use: 'RR'", "Compatibility: 'SERIALIZABLE'"); }
    ;

/* ---- Lock timeout: only RPN_Set here; the statement rule wraps it ---- */

set_lock_timeout
    : SET opt_current LOCK timeout_or_mode equal_or_to lock_wait_value
      { YYGUARD; UDB_SET_NODE($$, $1, $2, $3, $4, $5, $6); }
    | SET opt_current LOCK timeout_or_mode TO
      { YYGUARD; RENAME($5, RPT_Identifier_); WRAP($5, RPN_QName); UDB_SET_NODE($$, $1, $2, $3, $4, $5); }
    | SET LOCK WAIT
      { YYGUARD; UDB_SET_NODE($$, $1, $2, $3);
        DEPRECATED($$, "", "Use: SET CURRENT LOCK TIMEOUT [NOT] WAIT", "Compatibility with Informix: SET LOCK [NO] WAIT"); }
    | SET LOCK NO WAIT
      { YYGUARD; UDB_SET_NODE($$, $1, $2, $3, $4);
        DEPRECATED($$, "", "Use: SET CURRENT LOCK TIMEOUT [NOT] WAIT", "Compatibility with Informix: SET LOCK [NO] WAIT"); }
    ;

timeout_or_mode
    : TIMEOUT
    | MODE { YYGUARD; DEPRECATED($1, "", "Use: TIMEOUT", "Compatibility with Informix: MODE"); }
    ;

lock_wait_value
    : WAIT
    | NOT_ WAIT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NULL_
    | WAIT signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | signed_integer
    | variable
    ;

/* ---- Maintained table types ---- */

opt_for_optimization
    : { }
    | FOR OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

maintained_types
    : ALL
    | NONE
    | variable
    | maintained_type_list
      { YYGUARD; if (UDB_TEXT_HAS_COMMA($1)) SUPPORTED($1, "8.2.0", "List of sources in assignment clause"); }
    ;

maintained_type_list
    : maintained_type { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | maintained_type_list ',' maintained_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

maintained_type
    : FEDERATED_TOOL { YYGUARD; SUPPORTED($1, "8.2.0", "FEDERATED_TOOL"); }
    | SYSTEM
    | USER
    | CURRENT MAINTAINED opt_table_keyword TYPES opt_for_optimization
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "8.2.0", "CURRENT MAINTAINED [TABLE] TYPES [FOR OPTIMIZATION]"); }
    ;
