/* GRANT and REVOKE: object privileges ON objects, or administration
   privileges without ON; grantees are names, PUBLIC or GROUP names. */

grant_statement
    : GRANT object_privileges ON grant_objects TO grantees opt_grant_option
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | GRANT admin_privileges TO grantees opt_grant_option
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

revoke_statement
    : REVOKE opt_grant_option_for object_privileges ON grant_objects FROM grantees
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | REVOKE opt_grant_option_for admin_privileges FROM grantees
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

opt_grant_option
    : { }
    | WITH GRANT OPTION { YYGUARD; BUILD($2, RPN_GrantOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_grant_option_for
    : { }
    | GRANT OPTION FOR { YYGUARD; BUILD($1, RPN_GrantOption, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

object_privileges
    : object_privilege_items { YYGUARD; WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    ;

object_privilege_items
    : object_privilege { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | object_privilege_items ',' object_privilege { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

object_privilege
    : object_privilege_word { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    ;

object_privilege_word
    : ALL
    | ABORT
    | ALTER
    | DELETE_
    | DROP
    | GENSTATS
    | INSERT
    | LIST
    | SELECT
    | TRUNCATE
    | UPDATE
    | EXECUTE
    ;

admin_privileges
    : admin_privilege_items { YYGUARD; WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    ;

admin_privilege_items
    : admin_privilege { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | admin_privilege_items ',' admin_privilege { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

admin_privilege
    : admin_privilege_words { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    ;

admin_privilege_words
    : ALL ADMIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BACKUP
    | RESTORE
    | RECLAIM
    | object_class
    | CREATE object_class { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SYSTEM
    | HARDWARE
    | SECURITY
    | MANAGE SYSTEM { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MANAGE HARDWARE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MANAGE SECURITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

object_class
    : DATABASE
    | GROUP
    | USER
    | TABLE
    | TEMP TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXTERNAL TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VIEW
    | MATERIALIZED VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SEQUENCE
    | SYNONYM
    | FUNCTION
    | AGGREGATE
    | PROCEDURE
    ;

grant_objects
    : grant_object_items { YYGUARD; WRAP($1, RPN_GrantOnObjects); $$ = $1; }
    ;

grant_object_items
    : grant_object { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | grant_object_items ',' grant_object { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

grant_object
    : name3 { YYGUARD; WRAP($1, RPN_GrantOnObject); $$ = $1; }
    ;

grantees
    : grantee_items { YYGUARD; WRAP($1, RPN_GranteeList); $$ = $1; }
    ;

grantee_items
    : grantee { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | grantee_items ',' grantee { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* GROUP stands in the list just before its grantee. */
grantee
    : name1 { YYGUARD; WRAP($1, RPN_Grantee); $$ = $1; }
    | PUBLIC { YYGUARD; WRAP($1, RPN_Grantee); $$ = $1; }
    | GROUP name1 { YYGUARD; WRAP($2, RPN_Grantee); BUILD($$, TMP_LIST, $1, $2); }
    ;
