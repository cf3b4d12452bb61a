/* SHOW: every form is RPN_Show over its tokens and parts. The COHORT,
   CATEGORY and SECURITY LEVEL forms build their tree and report that they
   are not supported. */

show_statement
    : SHOW show_subject { YYGUARD; BUILD($$, RPN_Show, $1, $2); WRAP($$, RPN_Stmt); }
    | SHOW COHORT show_named_or_all
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); MESSAGE($$, SEV_ERROR, "SHOW COHORT is currently not supported");
        WRAP($$, RPN_Stmt); }
    | SHOW COHORT show_named_or_all HIERARCHY
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); MESSAGE($$, SEV_ERROR, "SHOW COHORT is currently not supported");
        WRAP($$, RPN_Stmt); }
    | SHOW CATEGORY show_named_or_all
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); MESSAGE($$, SEV_ERROR, "SHOW CATEGORY is currently not supported");
        WRAP($$, RPN_Stmt); }
    | SHOW SECURITY LEVEL show_named_or_all
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4);
        MESSAGE($$, SEV_ERROR, "SHOW SECURITY LEVEL is currently not supported"); WRAP($$, RPN_Stmt); }
    ;

show_named_or_all
    : ALL
    | identifier
    | NAME identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

show_subject
    : AUTHENTICATION
    | AUTHENTICATION ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONNECTION
    | HISTORY CONFIGURATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | HISTORY CONFIGURATION show_all_or_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SESSION show_session_target show_verbose { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | show_object_kind show_object_target show_verbose { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CRYPTO KEY show_all_or_name '.' show_all_or_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | SYSTEM DEFAULT show_default { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RANDOM_SEED
    | DATESTYLE
    | TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | identifier
    ;

show_all_or_name
    : ALL
    | identifier
    ;

show_session_target
    : { }
    | IntegerLiteral
    | ALL
    ;

show_object_kind
    : AGGREGATE
    | FUNCTION
    | PROCEDURE
    | LIBRARY
    | KEYSTORE
    ;

show_object_target
    : { }
    | ALL
    | identifier
    ;

show_verbose
    : { }
    | VERBOSE
    ;

show_default
    : SESSIONTIMEOUT
    | ROWSETLIMIT
    | QUERYTIMEOUT
    | PASSWORDEXPIRY
    | DEFPRIORITY
    | MAXPRIORITY
    | MATERIALIZE THRESHOLD { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MATERIALIZE REFRESH THRESHOLD { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PASSWORDPOLICY
    ;
