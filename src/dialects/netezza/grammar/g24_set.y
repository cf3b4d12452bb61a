/* SET, RESET and REVERT: the statement node holds every token of the
   statement in order. The AUTHENTICATION and CONNECTION options check their
   values and warn, building the statement in any case. */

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
    | AUTHENTICATION LOCAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUTHENTICATION LDAP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUTHENTICATION LDAP ldap_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CONNECTION connection_kind connection_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

ldap_options
    : ldap_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | ldap_options ldap_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

ldap_option
    : ldap_plain_setting option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SCOPE option_value
      { YYGUARD; if (!::ZK7NS::ora_act::UnquotedLowerIn($2, "sub one base")) MESSAGE($2, SEV_WARNING, "Wrong value for the parameter");
        BUILD($$, TMP_LIST, $1, $2); }
    | SSL option_value
      { YYGUARD; if (!::ZK7NS::ora_act::UnquotedLowerIn($2, "on off")) MESSAGE($2, SEV_WARNING, "Wrong value for the parameter");
        BUILD($$, TMP_LIST, $1, $2); }
    | NAMECASE option_value
      { YYGUARD; if (!::ZK7NS::ora_act::UnquotedLowerIn($2, "lowercase uppercase")) MESSAGE($2, SEV_WARNING, "Wrong value for the parameter");
        BUILD($$, TMP_LIST, $1, $2); }
    ;

ldap_plain_setting
    : BASE
    | SERVER
    | VERSION
    | BINDDN
    | BINDPW
    | PORT
    | ATTRNAME
    ;

connection_kind
    : LOCAL
    | HOST
    | HOSTSSL
    | HOSTNOSSL
    ;

connection_options
    : connection_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | connection_options connection_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* The value must be quoted: a string or a quoted identifier. */
connection_option
    : connection_setting option_value
      { YYGUARD; if (!TEXT($2).IsQuoted()) MESSAGE($2, SEV_WARNING, "Wrong value for the parameter");
        BUILD($$, TMP_LIST, $1, $2); }
    ;

connection_setting
    : DATABASE
    | IPADDR
    | IPMASK
    ;

option_value
    : string_value
    | identifier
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

revert_statement
    : REVERT
      { YYGUARD; WRAP($1, RPN_Revert); MESSAGE($1, SEV_ERROR, "REVERT is currently not supported"); WRAP($1, RPN_Stmt);
        $$ = $1; }
    ;
