/* SET (without the AUTHENTICATION and CONNECTION forms) and RESET: the
   statement node holds every token of the statement in order. */

set_statement
    : SET set_body { YYGUARD; BUILD($$, RPN_Set, $1, $2); WRAP($$, RPN_Stmt); }
    ;

set_body
    : TRANSACTION ISOLATION LEVEL isolation_level { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | TRANSACTION read_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SESSION read_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SYSTEM DEFAULT system_default_pair { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | HISTORY CONFIGURATION name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | session_variable set_to set_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TIME ZONE time_zone_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

isolation_level
    : SERIALIZABLE
    | REPEATABLE READ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ COMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ UNCOMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

read_mode
    : READ WRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ ONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

system_default_pair
    : limit_setting TO signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | limit_setting TO UNLIMITED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | priority_setting TO priority_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MATERIALIZE THRESHOLD TO signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | MATERIALIZE REFRESH THRESHOLD TO signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | PASSWORDPOLICY TO string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PASSWORDPOLICY TO NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

limit_setting
    : SESSIONTIMEOUT
    | ROWSETLIMIT
    | QUERYTIMEOUT
    | PASSWORDEXPIRY
    ;

priority_setting
    : DEFPRIORITY
    | MAXPRIORITY
    ;

priority_value
    : CRITICAL
    | HIGH
    | NORMAL
    | LOW
    ;

session_variable
    : RANDOM_SEED
    | DATESTYLE
    | identifier
    ;

set_to
    : TO
    | Equal
    ;

set_value
    : string_value
    | identifier
    | DEFAULT
    | signed_integer
    ;

time_zone_value
    : LOCAL
    | DEFAULT
    | string_value
    ;

reset_statement
    : RESET session_variable { YYGUARD; BUILD($$, RPN_Reset, $1, $2); WRAP($$, RPN_Stmt); }
    | RESET TIME ZONE { YYGUARD; BUILD($$, RPN_Reset, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;
