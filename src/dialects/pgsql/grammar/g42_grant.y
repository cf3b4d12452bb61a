/* GRANT and REVOKE of privileges on objects and of roles to roles. A grant
   target registers the check of the privileges its object kind accepts. */

grant_statement
    : GRANT privilege_list ON grant_target TO grantee_list opt_grant_option
      { YYGUARD; BUILD($1, RPN_Grant, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | GRANT role_name_list TO grantee_list opt_admin_option
      { YYGUARD; WRAP($2, RPN_GrantPrivilegeList); BUILD($1, RPN_Grant, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

revoke_statement
    : REVOKE opt_grant_option_for privilege_list ON grant_target FROM grantee_list opt_drop_mode_word
      { YYGUARD; BUILD($1, RPN_Revoke, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | REVOKE opt_admin_option_for role_name_list FROM grantee_list opt_drop_mode_word
      { YYGUARD; WRAP($3, RPN_GrantPrivilegeList); BUILD($1, RPN_Revoke, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;
opt_drop_mode_word : { } | CASCADE | RESTRICT ;

opt_grant_option
    : { }
    | WITH GRANT OPTION { YYGUARD; BUILD($2, RPN_GrantOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_admin_option
    : { }
    | WITH ADMIN OPTION { YYGUARD; BUILD($2, RPN_AdminOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_grant_option_for
    : { }
    | GRANT OPTION FOR { YYGUARD; BUILD($1, RPN_GrantOption, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;
opt_admin_option_for
    : { }
    | ADMIN OPTION FOR { YYGUARD; BUILD($1, RPN_AdminOption, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

/* ---- privileges ---- */
privilege_list
    : privilege { YYGUARD; WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    | privilege_list ',' privilege { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
privilege
    : privilege_keyword { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    | column_privilege_keyword { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    | column_privilege_keyword '(' constraint_column_list ')' { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2, $3, $4); }
    ;
privilege_keyword
    : DELETE_
    | TRIGGER
    | RULE { YYGUARD; DEPRECATED($1, "8.2", "", "GRANT RULE ON table"); $$ = $1; }
    | TRUNCATE { YYGUARD; SUPPORTED($1, "8.4", "GRANT TRUNCATE on table"); $$ = $1; }
    | USAGE | CREATE | CONNECT | TEMPORARY | TEMP | EXECUTE
    ;
column_privilege_keyword
    : SELECT | UPDATE | INSERT | REFERENCES | ALL
    | ALL PRIVILEGES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- objects ---- */
grant_target
    : grant_object_list { YYGUARD; WRAP($1, RPN_GrantOnObjects); CHECK_EVENT($1, 27); $$ = $1; }
    | TABLE grant_object_list { YYGUARD; GRANT_KIND($$, $1, $2, 27); }
    | ALL TABLES IN_ SCHEMA grant_schema_list
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3, $4); GRANT_KIND($$, $1, $5, 27); }
    | ALL FUNCTIONS IN_ SCHEMA grant_schema_list
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3, $4); GRANT_KIND($$, $1, $5, 32); }
    | ALL SEQUENCES IN_ SCHEMA grant_schema_list
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3, $4); GRANT_KIND($$, $1, $5, 29); }
    | SEQUENCE grant_object_list { YYGUARD; GRANT_KIND($$, $1, $2, 29); }
    | DATABASE grant_object_list { YYGUARD; GRANT_KIND($$, $1, $2, 30); }
    | FOREIGN DATA WRAPPER grant_object_list { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3); GRANT_KIND($$, $1, $4, 31); }
    | FOREIGN SERVER grant_object_list { YYGUARD; BUILD($1, TMP_LIST, $1, $2); GRANT_KIND($$, $1, $3, 31); }
    | FUNCTION grant_routine_list { YYGUARD; GRANT_KIND($$, $1, $2, 32); }
    | LANGUAGE grant_object_list { YYGUARD; GRANT_KIND($$, $1, $2, 33); }
    | LARGE OBJECT large_object_list { YYGUARD; BUILD($1, TMP_LIST, $1, $2); GRANT_KIND($$, $1, $3, 34); }
    | SCHEMA grant_object_list { YYGUARD; GRANT_KIND($$, $1, $2, 35); }
    | TABLESPACE grant_object_list { YYGUARD; GRANT_KIND($$, $1, $2, 36); }
    ;
grant_object_list
    : grant_object { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | grant_object_list ',' grant_object { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
grant_object
    : qualified_name { YYGUARD; WRAP($1, RPN_GrantOnObject); $$ = $1; }
    ;
/* Large objects are named by their numeric identifiers. */
large_object_list
    : large_object { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | large_object_list ',' large_object { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
large_object
    : grant_object
    | IntegerLiteral { YYGUARD; WRAP($1, RPN_GrantOnObject); $$ = $1; }
    ;
grant_schema_list
    : simple_name { YYGUARD; WRAP($1, RPN_GrantOnObject); BUILD($$, TMP_LIST2, $1); }
    | grant_schema_list ',' simple_name { YYGUARD; WRAP($3, RPN_GrantOnObject); APPEND($1, $2, $3); $$ = $1; }
    ;
grant_routine_list
    : grant_routine { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | grant_routine_list ',' grant_routine { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
grant_routine
    : qualified_name drop_function_arguments { YYGUARD; APPEND($1, $2); WRAP($1, RPN_GrantOnObject); $$ = $1; }
    ;

/* ---- roles and grantees ---- */
role_name_list
    : simple_name { YYGUARD; WRAP($1, RPN_GrantOnObject); WRAP($1, RPN_GrantOnObjects); $$ = $1; }
    | role_name_list ',' simple_name { YYGUARD; WRAP($3, RPN_GrantOnObject); APPEND($1, $2, $3); $$ = $1; }
    ;
grantee_list
    : grantee { YYGUARD; WRAP($1, RPN_GranteeList); $$ = $1; }
    | grantee_list ',' grantee { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
grantee
    : simple_name { YYGUARD; WRAP($1, RPN_Grantee); $$ = $1; }
    | GROUP simple_name
      { YYGUARD; DEPRECATED($1, "8.1", "Use GRANT TO USERNAME", "GRANT TO GROUP"); BUILD($$, RPN_Grantee, $1, $2); }
    | PUBLIC { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); WRAP($1, RPN_Grantee); $$ = $1; }
    ;
