/* GRANT and REVOKE in all their forms. A GRANT form is built to one shape
   (privileges, ON, objects, TO, grantees, option); a REVOKE form is a flat
   run of its symbols into which the sub-lists shared with GRANT (grantees,
   privilege lists, routine designators, table objects) bring their nodes. */

statement
    : grant_statement
    | revoke_statement
    ;

grant_statement
    : GRANT grant_form { YYGUARD; BUILD($1, RPN_Grant, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

grant_form
    : grant_authorities ON DATABASE TO grantees
      { YYGUARD; WRAP($3, RPN_GrantObjectType); WRAP($3, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | grant_authorities ON SYSTEM TO grantees
      { YYGUARD; DEPRECATED($3, "0", "Compatibility with UDB for zOS: SYSTEM synonym for DATABASE", "SYSTEM");
        WRAP($3, RPN_GrantObjectType); WRAP($3, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CONTROL ON INDEX name2 TO grantees
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6); }
    | package_privileges ON package_keyword qualified_name TO grantees opt_package_grant_option
      { YYGUARD; UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7); }
    | EXECUTE ON grant_routine_designator TO grantees opt_grant_option
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); WRAP($3, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "8.1.0", "GRANT EXECUTE ON"); }
    | schema_privileges ON SCHEMA name1 TO grantees opt_grant_option
      { YYGUARD; UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7); }
    | grant_sequence_privileges ON SEQUENCE name2 TO grantees opt_grant_option
      { YYGUARD; if (!UDB_TEXT_IN($6, "public")) SUPPORTED($6, "8.1.2", "Authorization names in GRANT ... ON SEQUENCE");
        UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7); }
    | PASSTHRU ON SERVER name1 TO grantees
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6); }
    | grant_table_privileges ON grant_table_object TO grantees opt_grant_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | USE OF TABLESPACE tablespace_name TO grantees opt_grant_option
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); UDB_GRANT_TYPED_OBJECT($3, $4);
        BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7); }
    | EXEMPTION ON RULE exemption_rule FOR security_policy_name TO USER name1
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); WRAP($3, RPN_GrantObjectType); WRAP($6, RPN_Policy);
        BUILD($4, RPN_GrantOnObject, $4, $5, $6); BUILD($3, RPN_GrantOnObjects, $3, $4);
        WRAP($9, RPN_Grantee); WRAP($9, RPN_GranteeList);
        BUILD($$, TMP_LIST, $1, $2, $3, $7, $8, $9); SUPPORTED($$, "9.1.0", "GRANT ... ON RULE"); }
    | SECURITY LABEL_ security_label_name TO USER name1 opt_access_type
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); WRAP($3, RPN_GrantOnObject);
        BUILD($1, RPN_GrantOnObjects, $1, $3); WRAP($6, RPN_Grantee); WRAP($6, RPN_GranteeList);
        BUILD($$, TMP_LIST, $1, $4, $5, $6, $7); SUPPORTED($$, "9.1.0", "GRANT SECURITY LABEL"); }
    | SETSESSIONUSER ON setsessionuser_objects TO setsessionuser_grantees
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); WRAP($3, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.1.0", "GRANT SETSESSIONUSER"); }
    | USAGE ON XSROBJECT xsr_object_name TO PUBLIC
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); UDB_GRANT_TYPED_OBJECT($3, $4); WRAP($6, RPN_Grantee);
        WRAP($6, RPN_GranteeList); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6); SUPPORTED($$, "9.1.0", "GRANT USAGE ON XSROBJECT"); }
    | variable_privileges ON VARIABLE name2 TO general_grantees opt_grant_option
      { YYGUARD; UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7);
        SUPPORTED($$, "9.5.0", "GRANT ON VARIABLE"); }
    | role_names TO general_grantees opt_admin_option
      { YYGUARD; WRAP($1, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.5.0", "GRANT ROLE"); }
    | ROLE role_names TO general_grantees opt_admin_option
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); WRAP($2, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.5.0", "GRANT ROLE"); }
    | USAGE ON WORKLOAD name1 TO general_grantees
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6);
        SUPPORTED($$, "9.5.0", "GRANT USAGE ON WORKLOAD"); }
    | EXECUTE ON MODULE name2 TO general_grantees opt_grant_option
      { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); UDB_GRANT_TYPED_OBJECT($3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7);
        SUPPORTED($$, "9.7.0", "GRANT EXECUTE ON MODULE"); }
    ;

/* ---- Database authorities ---- */
grant_authorities
    : grant_authority { YYGUARD; WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    | grant_authorities ',' grant_authority { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

grant_authority
    : database_authority { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    | DBADM dbadm_options { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2); $$ = $1; }
    ;

/* The authorities that GRANT and REVOKE share, each with its note (DBADM
   without its options). */
database_authority
    : ACCESSCTRL { YYGUARD; SUPPORTED($1, "9.7.0", "ACCESSCTRL"); }
    | BINDADD
    | CONNECT
    | CREATETAB
    | CREATE_EXTERNAL_ROUTINE { YYGUARD; SUPPORTED($1, "8.1.0", "CREATE_EXTERNAL_ROUTINE"); }
    | CREATE_NOT_FENCED_ROUTINE { YYGUARD; SUPPORTED($1, "8.1.0", "CREATE_NOT_FENCED_ROUTINE"); }
    | IMPLICIT_SCHEMA
    | LOAD
    | QUIESCE_CONNECT { YYGUARD; SUPPORTED($1, "8.1.0", "QUIESCE_CONNECT"); }
    | CREATE_NOT_FENCED { YYGUARD; DEPRECATED($1, "8.1.0", "Use: CREATE_NOT_FENCED_ROUTINE", "CREATE_NOT_FENCED"); }
    | SECADM { YYGUARD; SUPPORTED($1, "9.1.0", "SECADM"); }
    | DATAACCESS { YYGUARD; SUPPORTED($1, "9.7.0", "DATAACCESS"); }
    | EXPLAIN { YYGUARD; SUPPORTED($1, "9.7.0", "EXPLAIN"); }
    | SQLADM { YYGUARD; SUPPORTED($1, "9.7.0", "SQLADM"); }
    | WLMADM { YYGUARD; SUPPORTED($1, "9.7.0", "WLMADM"); }
    | DBADM
    ;

/* DBADM's two options, in either order, each at most once. */
dbadm_options
    : dbadm_dataaccess
    | dbadm_accessctrl
    | dbadm_dataaccess dbadm_accessctrl { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | dbadm_accessctrl dbadm_dataaccess { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dbadm_dataaccess
    : with_or_without DATAACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "WITH|WITHOUT DATAACCESS"); }
    ;

dbadm_accessctrl
    : with_or_without ACCESSCTRL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "WITH|WITHOUT ACCESSCTRL"); }
    ;

with_or_without
    : WITH
    | WITHOUT
    ;

/* ---- Privilege lists ---- */
package_privileges
    : package_privilege { YYGUARD; WRAP($1, RPN_GrantPrivilege); WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    | package_privileges ',' package_privilege { YYGUARD; WRAP($3, RPN_GrantPrivilege); APPEND($1, $2, $3); $$ = $1; }
    ;

package_privilege
    : BIND
    | CONTROL
    | EXECUTE
    | RUN
    ;

schema_privileges
    : schema_privilege { YYGUARD; WRAP($1, RPN_GrantPrivilege); WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    | schema_privileges ',' schema_privilege { YYGUARD; WRAP($3, RPN_GrantPrivilege); APPEND($1, $2, $3); $$ = $1; }
    ;

schema_privilege
    : ALTERIN
    | CREATEIN
    | DROPIN
    ;

grant_sequence_privileges
    : grant_sequence_privilege { YYGUARD; WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    | grant_sequence_privilege ',' grant_sequence_privilege
      { YYGUARD; BUILD($$, RPN_GrantPrivilegeList, $1, $2, $3); }
    ;

grant_sequence_privilege
    : ALTER { YYGUARD; SUPPORTED($1, "7.2.0", "GRANT ALTER ON SEQUENCE"); WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    | USAGE { YYGUARD; SUPPORTED($1, "7.2.0", "GRANT USAGE ON SEQUENCE"); WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    ;

/* ALL [PRIVILEGES] or a list of table privileges, REFERENCES and UPDATE
   with an optional column list. */
grant_table_privileges
    : ALL { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); $$ = $1; }
    | ALL PRIVILEGES { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2); WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    | grant_table_privilege_list { YYGUARD; WRAP($1, RPN_GrantPrivilegeList); $$ = $1; }
    ;

grant_table_privilege_list
    : grant_table_privilege { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | grant_table_privilege_list ',' grant_table_privilege { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

grant_table_privilege
    : table_privilege { YYGUARD; WRAP($1, RPN_GrantPrivilege); $$ = $1; }
    | REFERENCES '(' column_name_list ')' { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2, $3, $4); $$ = $1; }
    | UPDATE '(' column_name_list ')' { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2, $3, $4); $$ = $1; }
    ;

table_privilege
    : ALTER
    | CONTROL
    | DELETE_
    | INDEX
    | INSERT
    | REFERENCES
    | SELECT
    | UPDATE
    ;

/* The privilege list holds the first keyword; PRIVILEGES, or the comma and
   the second privilege, follow it. */
variable_privileges
    : ALL { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); $$ = $1; }
    | ALL PRIVILEGES { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); BUILD($$, TMP_LIST, $1, $2); }
    | READ { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); $$ = $1; }
    | WRITE { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); $$ = $1; }
    | READ ',' WRITE { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); WRAP($3, RPN_GrantPrivilege); BUILD($$, TMP_LIST, $1, $2, $3); }
    | WRITE ',' READ { YYGUARD; UDB_GRANT_ONE_PRIVILEGE($1); WRAP($3, RPN_GrantPrivilege); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Objects ---- */
grant_table_object
    : name2 { YYGUARD; WRAP($1, RPN_GrantOnObject); WRAP($1, RPN_GrantOnObjects); $$ = $1; }
    | TABLE name2 { YYGUARD; UDB_GRANT_TYPED_OBJECT($1, $2); $$ = $1; }
    ;

/* The routines of GRANT EXECUTE: all of a schema's, or one by name. */
grant_routine_designator
    : routine_type_keyword routine_asterisk
      { YYGUARD; WRAP($1, RPN_GrantObjectType); WRAP($2, RPN_GrantOnObject); BUILD($$, TMP_LIST, $1, $2); }
    | routine_type_keyword name2 opt_parameter_type_list
      { YYGUARD; WRAP($1, RPN_GrantObjectType); BUILD($2, RPN_GrantOnObject, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | SPECIFIC routine_type_keyword name2
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); WRAP($3, RPN_GrantOnObject); BUILD($$, TMP_LIST, $1, $3); }
    | METHOD routine_asterisk FOR method_type_target
      { YYGUARD; WRAP($1, RPN_GrantObjectType); WRAP($2, RPN_GrantOnObject); BUILD($3, RPN_Todo, $3, $4);
        BUILD($$, TMP_LIST, $1, $2, $3); }
    | METHOD name2 opt_parameter_type_list FOR name2
      { YYGUARD; WRAP($1, RPN_GrantObjectType); BUILD($2, RPN_GrantOnObject, $2, $3); BUILD($4, RPN_Todo, $4, $5);
        BUILD($$, TMP_LIST, $1, $2, $4); }
    | SPECIFIC METHOD name2
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); WRAP($3, RPN_GrantOnObject); BUILD($$, TMP_LIST, $1, $3); }
    ;

routine_type_keyword
    : FUNCTION
    | PROCEDURE
    ;

routine_asterisk
    : '*' { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' '*' { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

method_type_target
    : name2
    | routine_asterisk
    ;

/* A rule of an exemption; ALL stands as the rule's name. */
exemption_rule
    : name1
    | ALL { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

setsessionuser_objects
    : PUBLIC { YYGUARD; WRAP($1, RPN_GrantObjectType); $$ = $1; }
    | setsessionuser_users
    ;

setsessionuser_users
    : USER name1 { YYGUARD; WRAP($1, RPN_GrantObjectType); WRAP($2, RPN_GrantOnObject); BUILD($$, TMP_LIST2, $1, $2); }
    | setsessionuser_users ',' USER name1
      { YYGUARD; WRAP($3, RPN_GrantObjectType); WRAP($4, RPN_GrantOnObject); APPEND($1, $2, $3, $4); $$ = $1; }
    ;

role_names
    : name1 { YYGUARD; WRAP($1, RPN_GrantOnObject); WRAP($1, TMP_LIST2); $$ = $1; }
    | role_names ',' name1 { YYGUARD; WRAP($3, RPN_GrantOnObject); APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- Grantees ---- */
grantees
    : grantee { YYGUARD; WRAP($1, RPN_GranteeList); $$ = $1; }
    | grantees ',' grantee { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A written USER or GROUP stands before the grantee as its type; USER,
   GROUP and WITH alone, and RESTRICT after USER or GROUP, are names. */
grantee
    : name1 { YYGUARD; WRAP($1, RPN_Grantee); $$ = $1; }
    | user_or_group name1 { YYGUARD; WRAP($1, RPN_GranteeType); WRAP($2, RPN_Grantee); BUILD($$, TMP_LIST, $1, $2); }
    | user_or_group { YYGUARD; UDB_KEYWORD_GRANTEE($1); $$ = $1; }
    | user_or_group RESTRICT
      { YYGUARD; WRAP($1, RPN_GranteeType); UDB_KEYWORD_GRANTEE($2); BUILD($$, TMP_LIST, $1, $2); }
    | WITH { YYGUARD; UDB_KEYWORD_GRANTEE($1); $$ = $1; }
    | PUBLIC { YYGUARD; WRAP($1, RPN_Grantee); $$ = $1; }
    | PUBLIC AT ALL LOCATIONS
      { YYGUARD; BUILD($1, RPN_Grantee, $1, $2, $3, $4);
        DEPRECATED($1, "8.2.0", "Use: PUBLIC", "Compatibility with os390 and zOS: 'PUBLIC AT ALL LOCATIONS'"); $$ = $1; }
    ;

user_or_group
    : USER
    | GROUP
    ;

general_grantees
    : general_grantee { YYGUARD; WRAP($1, RPN_GranteeList); $$ = $1; }
    | general_grantees ',' general_grantee { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

general_grantee
    : name1 { YYGUARD; WRAP($1, RPN_Grantee); $$ = $1; }
    | grantee_type_keyword name1 { YYGUARD; WRAP($1, RPN_GranteeType); WRAP($2, RPN_Grantee); BUILD($$, TMP_LIST, $1, $2); }
    | PUBLIC { YYGUARD; WRAP($1, RPN_Grantee); $$ = $1; }
    ;

grantee_type_keyword
    : USER
    | GROUP
    | ROLE
    ;

/* TO {USER | GROUP} name, ... of SETSESSIONUSER. */
setsessionuser_grantees
    : setsessionuser_grantee { YYGUARD; WRAP($1, RPN_GranteeList); $$ = $1; }
    | setsessionuser_grantees ',' setsessionuser_grantee { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

setsessionuser_grantee
    : user_or_group name1 { YYGUARD; BUILD($1, RPN_Grantee, $1, $2); $$ = $1; }
    ;

/* ---- Options ---- */
opt_grant_option
    : { }
    | WITH GRANT OPTION { YYGUARD; BUILD($2, RPN_GrantOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_package_grant_option
    : { }
    | WITH GRANT OPTION
      { YYGUARD; BUILD($2, RPN_GrantOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "WITH GRANT OPTION"); }
    ;

opt_admin_option
    : { }
    | WITH ADMIN OPTION { YYGUARD; BUILD($2, RPN_AdminOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_access_type
    : { }
    | FOR label_access_kind ACCESS { YYGUARD; BUILD($$, RPN_AccessType, $1, $2, $3); }
    ;

label_access_kind
    : ALL
    | READ
    | WRITE
    ;

/* ---- REVOKE ---- */
revoke_statement
    : REVOKE revoke_form { YYGUARD; BUILD($1, RPN_Revoke, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

revoke_form
    : revoke_authorities ON DATABASE FROM grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | CONTROL ON INDEX name2 FROM grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | package_privileges ON package_keyword qualified_name FROM grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | EXECUTE ON grant_routine_designator FROM grantees opt_by_all RESTRICT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "8.1.0", "REVOKE EXECUTE"); }
    | schema_privileges ON SCHEMA name1 FROM grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | revoke_sequence_privileges ON SEQUENCE name2 FROM grantees opt_restrict
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "8.1.2", "REVOKE ALTER|USAGE ON SEQUENCE"); }
    | PASSTHRU ON SERVER name1 FROM grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | revoke_table_privileges ON grant_table_object FROM grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | USE OF TABLESPACE tablespace_name FROM grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | EXEMPTION ON RULE exemption_rule FOR security_policy_name FROM USER name1
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); SUPPORTED($$, "9.1.0", "REVOKE ... ON RULE"); }
    | SECURITY LABEL_ security_label_name FROM USER name1
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.1.0", "REVOKE SECURITY LABEL"); }
    | SETSESSIONUSER ON setsessionuser_objects FROM setsessionuser_grantees
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.1.0", "REVOKE SETSESSIONUSER"); }
    | USAGE ON XSROBJECT xsr_object_name FROM PUBLIC opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "9.1.0", "REVOKE USAGE ON XSROBJECT"); }
    | variable_privileges ON VARIABLE name2 FROM general_grantees opt_by_all opt_restrict
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); SUPPORTED($$, "9.5.0", "REVOKE ON VARIABLE"); }
    | opt_admin_option_for opt_role_keyword role_names FROM general_grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.5.0", "REVOKE ROLE"); }
    | USAGE ON WORKLOAD name1 FROM general_grantees opt_by_all
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "9.5.0", "GRANT USAGE ON WORKLOAD"); }
    | EXECUTE ON MODULE name2 FROM general_grantees
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.7.0", "REVOKE EXECUTE ON MODULE"); }
    ;

revoke_authorities
    : database_authority { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | revoke_authorities ',' database_authority { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

revoke_sequence_privileges
    : USAGE
    | ALTER
    | ALTER ',' USAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | USAGE ',' ALTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* REVOKE takes table privileges without column lists. */
revoke_table_privileges
    : ALL
    | ALL PRIVILEGES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | revoke_table_privilege_list
    ;

revoke_table_privilege_list
    : table_privilege { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | revoke_table_privilege_list ',' table_privilege { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_by_all
    : { }
    | BY ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "BY ALL"); }
    ;

opt_admin_option_for
    : { }
    | ADMIN OPTION FOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_role_keyword
    : { }
    | ROLE
    ;
