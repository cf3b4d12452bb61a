/* AUDIT: an audit policy given to, or taken from, a list of objects and
   authorities. Each authority keyword registers its id in the statement's
   duplicate-clause domain, so one named twice is reported. */

statement
    : audit_statement
    ;

audit_statement
    : AUDIT audit_objects audit_policy_clause
      { YYGUARD; BUILD($1, RPN_Audit, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

audit_objects
    : audit_object { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | audit_objects ',' audit_object { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

audit_object
    : DATABASE { YYGUARD; USEQ($1, 1001, RPN_Audit); }
    | TABLE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRUSTED CONTEXT name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | USER name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GROUP name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ROLE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SYSADM { YYGUARD; USEQ($1, 1002, RPN_Audit); }
    | SYSCTRL { YYGUARD; USEQ($1, 1003, RPN_Audit); }
    | SYSMAINT { YYGUARD; USEQ($1, 1004, RPN_Audit); }
    | SYSMON { YYGUARD; USEQ($1, 1005, RPN_Audit); }
    | SECADM { YYGUARD; USEQ($1, 1006, RPN_Audit); }
    | DBADM { YYGUARD; USEQ($1, 1007, RPN_Audit); }
    | ACCESSCTRL { YYGUARD; USEQ($1, 1008, RPN_Audit); SUPPORTED($1, "9.7.0", "ACCESSCTRL"); }
    | DATAACCESS { YYGUARD; USEQ($1, 1009, RPN_Audit); SUPPORTED($1, "9.7.0", "DATAACCESS"); }
    | SQLADM { YYGUARD; USEQ($1, 1010, RPN_Audit); SUPPORTED($1, "9.7.0", "SQLADM"); }
    | WLMADM { YYGUARD; USEQ($1, 1011, RPN_Audit); SUPPORTED($1, "9.7.0", "WLMADM"); }
    ;

audit_policy_clause
    : USING POLICY name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | REPLACE POLICY name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | REMOVE POLICY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
