/* Roles: CREATE USER, ROLE and GROUP with their options, ALTER ROLE, USER and
   GROUP, and ALTER DEFAULT PRIVILEGES. An option and its negation share one
   uniqueness item, so giving a family twice is reported once per repeat. */

create_role_statement
    : CREATE USER simple_name opt_user_options
      { YYGUARD; BUILD($1, RPN_CreateUser, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | CREATE role_or_group simple_name opt_role_options
      { YYGUARD; if (ID($2) == RPT_GROUP) BUILD($1, RPN_CreateGroup, $1, $2, $3, $4);
        else BUILD($1, RPN_CreateRole, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); }
    ;
role_or_group : ROLE | GROUP ;
opt_user_options
    : { }
    | opt_with role_option_items { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_role_options
    : { }
    | opt_with role_option_items { YYGUARD; USEQ_DOMAIN($2, 289022); BUILD($$, TMP_LIST, $1, $2); }
    ;
role_option_items
    : role_option_item { YYGUARD; WRAP($1, RPN_Todo); BUILD($$, TMP_LIST2, $1); }
    | role_option_items role_option_item { YYGUARD; WRAP($2, RPN_Todo); APPEND($1, $2); $$ = $1; }
    ;
role_option_item
    : IN_ role_or_group role_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ROLE role_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADMIN role_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | USER role_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SYSID IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.0", "", "Ignored, but accepted for backwards compatibility"); }
    | role_option
    ;
role_option
    : SUPERUSER { YYGUARD; USEQ($1, 1001, 289022); $$ = $1; }
    | NOSUPERUSER { YYGUARD; USEQ($1, 1001, 289022); $$ = $1; }
    | CREATEDB { YYGUARD; USEQ($1, 1002, 289022); $$ = $1; }
    | NOCREATEDB { YYGUARD; USEQ($1, 1002, 289022); $$ = $1; }
    | CREATEROLE { YYGUARD; USEQ($1, 1003, 289022); $$ = $1; }
    | NOCREATEROLE { YYGUARD; USEQ($1, 1003, 289022); $$ = $1; }
    | CREATEUSER { YYGUARD; USEQ($1, 1004, 289022); $$ = $1; }
    | NOCREATEUSER { YYGUARD; USEQ($1, 1004, 289022); $$ = $1; }
    | INHERIT { YYGUARD; USEQ($1, 1005, 289022); $$ = $1; }
    | NOINHERIT { YYGUARD; USEQ($1, 1005, 289022); $$ = $1; }
    | LOGIN { YYGUARD; USEQ($1, 1006, 289022); $$ = $1; }
    | NOLOGIN { YYGUARD; USEQ($1, 1006, 289022); $$ = $1; }
    | connection_limit { YYGUARD; USEQ($1, 1007, 289022); $$ = $1; }
    | PASSWORD StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1008, 289022); }
    | ENCRYPTED PASSWORD StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1008, 289022); }
    | UNENCRYPTED PASSWORD StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1008, 289022); }
    | VALID UNTIL StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1009, 289022); }
    ;
role_names
    : simple_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | role_names ',' simple_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- ALTER ROLE, USER and GROUP ---- */
alter_role_statement
    : ALTER ROLE simple_name { YYGUARD; BUILD($1, RPN_AlterRole, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | ALTER ROLE simple_name alter_role_action
      { YYGUARD; BUILD($1, RPN_AlterRole, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER USER simple_name { YYGUARD; BUILD($1, RPN_AlterUser, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | ALTER USER simple_name alter_user_action
      { YYGUARD; BUILD($1, RPN_AlterUser, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER GROUP simple_name alter_group_action
      { YYGUARD; BUILD($1, RPN_AlterGroup, $1, $2, $3, $4);
        DEPRECATED($1, "8.0", "", "Supported for backwards compatibility only"); BUILD($$, RPN_Stmt, $1); }
    ;
alter_role_action
    : rename_clause
    | role_setting
    | IN_ DATABASE simple_name role_setting
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3); SUPPORTED($1, "9.0", "IN DATABASE database_name");
        BUILD($$, TMP_LIST, $1, $4); }
    | SET identifier FROM CURRENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | IN_ DATABASE simple_name SET identifier FROM CURRENT
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3); SUPPORTED($1, "9.0", "IN DATABASE database_name");
        BUILD($4, TMP_LIST, $4, $5, $6, $7); BUILD($$, TMP_LIST, $1, $4); }
    | opt_with alter_role_options { YYGUARD; USEQ_DOMAIN($2, 289022); BUILD($$, TMP_LIST, $1, $2); }
    ;
alter_user_action
    : rename_clause
    | role_setting { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | opt_with alter_role_options { YYGUARD; USEQ_DOMAIN($2, 289022); BUILD($$, RPN_Todo, $1, $2); }
    ;
role_setting
    : RESET identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RESET ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SET identifier to_or_equals setting_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
setting_expression : expression | DEFAULT ;
alter_role_options
    : role_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_role_options role_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
alter_group_action
    : ADD USER role_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP USER role_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | rename_clause
    ;

/* ---- ALTER DEFAULT PRIVILEGES ---- */
alter_default_privileges_statement
    : ALTER DEFAULT PRIVILEGES opt_for_roles opt_in_schemas default_privilege_action
      { YYGUARD; BUILD($1, RPN_AlterDefaultPrivileges, $1, $2, $3, $4, $5, $6);
        SUPPORTED($1, "9.0", "ALTER DEFAULT PRIVILEGES"); BUILD($$, RPN_Stmt, $1); }
    ;
opt_for_roles
    : { }
    | FOR user_or_role role_name_list { YYGUARD; WRAP($3, RPN_GrantPrivilegeList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
user_or_role : USER | ROLE ;
opt_in_schemas
    : { }
    | IN_ SCHEMA role_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
default_privilege_action
    : GRANT privileges_on_kind TO grantee_list { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4); }
    | REVOKE privileges_on_kind FROM grantee_list opt_drop_mode_word
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5); }
    ;
privileges_on_kind
    : default_privilege_list ON TABLES { YYGUARD; WRAP($3, RPN_GrantObjectType); WRAP($3, RPN_GrantOnObjects); CHECK_EVENT($3, 27);
        BUILD($$, TMP_LIST, $1, $2, $3); }
    | default_privilege_list ON SEQUENCES { YYGUARD; WRAP($3, RPN_GrantObjectType); WRAP($3, RPN_GrantOnObjects); CHECK_EVENT($3, 29);
        BUILD($$, TMP_LIST, $1, $2, $3); }
    | default_privilege_list ON FUNCTIONS { YYGUARD; WRAP($3, RPN_GrantObjectType); WRAP($3, RPN_GrantOnObjects); CHECK_EVENT($3, 32);
        BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
default_privilege_list
    : default_privilege { YYGUARD; WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    | default_privilege_list ',' default_privilege { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
default_privilege
    : column_privilege_keyword { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    | privilege_keyword { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    ;
