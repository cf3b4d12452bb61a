/* Rules 3560..3760: GRANT, DENY and REVOKE, each for statement permissions,
   for permissions on a securable (an object with optional columns, or a
   securable class, "::" and a name) and for server permissions; the
   permission names, securable classes, grantees, WITH GRANT OPTION, GRANT
   OPTION FOR, CASCADE and AS principal. Right after REVOKE or DENY a reading
   being tried is the only one kept. */

revoke_statement
    : /*#3560*/ revoke_head opt_cascade opt_as_principal
      { YYGUARD; BUILD($1, RPN_Revoke, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

revoke_marker
    : /*#3561*/ [ if (EXPLORING) ONLY_ME; ]
    ;

revoke_head
    : /*#3562*/ REVOKE revoke_marker opt_grant_option_for revoke_body
      { YYGUARD; BUILD($$, TMP_LIST, $1, $3, $4); }
    ;

revoke_body
    : /*#3563*/ revoke_statement_permissions
    | /*#3564*/ revoke_object_permissions
    | /*#3565*/ revoke_server_permissions
    ;

revoke_statement_permissions
    : /*#3566*/ statement_permission_list revoke_from_or_to grantee_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

revoke_object_permissions
    : /*#3567*/ object_permission_list ON grant_securable from_or_to grantee_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

revoke_server_permissions
    : /*#3568*/ server_permission_list from_or_to grantee_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    ;

from_or_to
    : /*#3569*/ FROM
    | /*#3570*/ TO
    ;

revoke_from_or_to
    : /*#3571*/ FROM
    | /*#3572*/ FROM_select_all_distinct
    | /*#3573*/ TO
    ;

opt_grant_option_for
    : /*#3574*/
    | /*#3575*/ GRANT OPTION FOR { YYGUARD; BUILD($1, RPN_GrantOption, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

deny_marker
    : /*#3576*/ [ if (EXPLORING) ONLY_ME; ]
    ;

deny_statement
    : /*#3577*/ DENY deny_marker deny_body opt_cascade opt_as_principal
      { YYGUARD; SUPPORTED($5, "9.0.0", "AS database principal"); BUILD($1, RPN_Deny, $1, $3, $4, $5);
        BUILD($$, RPN_Stmt, $1); }
    ;

deny_body
    : /*#3578*/ deny_statement_permissions
    | /*#3579*/ deny_object_permissions
    | /*#3580*/ deny_server_permissions
    ;

deny_statement_permissions
    : /*#3581*/ statement_permission_list TO grantee_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

deny_object_permissions
    : /*#3582*/ object_permission_list ON grant_securable TO grantee_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

deny_server_permissions
    : /*#3583*/ server_permission_list TO grantee_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "DENY <server options> [,..n]"); }
    ;

opt_cascade
    : /*#3584*/
    | /*#3585*/ CASCADE { YYGUARD; WRAP($$, RPN_CascadeGrants); }
    ;

grant_statement
    : /*#3586*/ grant_forms { YYGUARD; WRAP($$, RPN_Stmt); }
    ;

grant_forms
    : /*#3587*/ grant_statement_permissions
    | /*#3588*/ grant_server_permissions
    | /*#3589*/ grant_object_permissions
    ;

grant_statement_permissions
    : /*#3590*/ GRANT statement_permission_list TO grantee_list opt_with_grant_option opt_as_principal
      { YYGUARD; SUPPORTED($5, "9.0.0", "WITH GRANT OPTION"); SUPPORTED($6, "9.0.0", "AS principal");
        BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6); }
    ;

statement_permission_list
    : /*#3591*/ statement_permission { YYGUARD; WRAP($$, RPN_GrantPrivilegeList); }
    | /*#3592*/ statement_permission_list ',' statement_permission
      { YYGUARD; if (UPPER_IS($3, "ALL")) SUPPORTED($3, "9.0.0", "Not-alone ALL"); APPEND($1, $2, $3); $$ = $1; }
    ;

statement_permission
    : /*#3593*/ statement_permission_name { YYGUARD; WRAP($$, RPN_GrantPrivilege); }
    ;

statement_permission_name
    : /*#3594*/ ALL
      { YYGUARD;
        DEPRECATED($$, "9.0.0", "", "The ALL permission is deprecated and maintained only for compatibility.");
        NOT_SQL_AZURE($$); }
    | /*#3595*/ ALL PRIVILEGES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALL PRIVILEGES");
        DEPRECATED($$, "9.0.0", "", "The ALL permission is deprecated and maintained only for compatibility."); }
    | /*#3596*/ ALTER ANY APPLICATION ROLE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.0", "ALTER ANY APPLICATION ROLE"); }
    | /*#3597*/ ALTER ANY ASSEMBLY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER ANY ASSEMBLY"); }
    | /*#3598*/ ALTER ANY ASYMMETRIC KEY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "ALTER ANY ASYMMETRIC KEY"); }
    | /*#3599*/ ALTER ANY CERTIFICATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "ALTER ANY CERTIFICATE"); }
    | /*#3600*/ ALTER ANY CONTRACT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER ANY CONTRACT"); }
    | /*#3601*/ ALTER ANY DATABASE DDL TRIGGER
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.0", "ALTER ANY DATABASE DDL TRIGGER"); }
    | /*#3602*/ ALTER ANY DATABASE EVENT NOTIFICATION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.0.0", "ALTER ANY DATABASE EVENT NOTIFICATION"); }
    | /*#3603*/ ALTER ANY DATASPACE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "ALTER ANY DATASPACE"); }
    | /*#3604*/ ALTER ANY FULLTEXT CATALOG
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "ALTER ANY FULLTEXT CATALOG"); }
    | /*#3605*/ ALTER ANY MESSAGE TYPE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "ALTER ANY MESSAGE TYPE"); }
    | /*#3606*/ ALTER ANY REMOTE SERVICE BINDING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "ALTER ANY REMOTE SERVICE BINDING"); }
    | /*#3607*/ ALTER ANY ROLE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "ALTER ANY ROLE"); }
    | /*#3608*/ ALTER ANY ROUTE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER ANY ROUTE"); }
    | /*#3609*/ ALTER ANY SCHEMA
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "ALTER ANY SCHEMA"); }
    | /*#3610*/ ALTER ANY SERVICE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER ANY SERVICE"); }
    | /*#3611*/ ALTER ANY SYMMETRIC KEY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "ALTER ANY SYMMETRIC KEY"); }
    | /*#3612*/ ALTER ANY USER
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "ALTER ANY USER"); }
    | /*#3613*/ AUTHENTICATE { YYGUARD; SUPPORTED($$, "9.0.0", "AUTHENTICATE"); }
    | /*#3614*/ BACKUP DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3615*/ BACKUP LOG { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3616*/ CHECKPOINT { YYGUARD; SUPPORTED($$, "9.0.0", "CHECKPOINT"); }
    | /*#3617*/ CONNECT REPLICATION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "CONNECT REPLICATION"); }
    | /*#3618*/ CREATE AGGREGATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "CREATE AGGREGATE"); }
    | /*#3619*/ CREATE ASSEMBLY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE ASSEMBLY"); }
    | /*#3620*/ CREATE ASYMMETRIC KEY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "CREATE ASYMMETRIC KEY"); }
    | /*#3621*/ CREATE CERTIFICATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE CERTIFICATE"); }
    | /*#3622*/ CREATE CONTRACT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE CONTRACT"); }
    | /*#3623*/ CREATE DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3624*/ CREATE DATABASE DDL EVENT NOTIFICATION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.0.0", "CREATE DATABASE DDL EVENT NOTIFICATION"); }
    | /*#3625*/ CREATE DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3626*/ CREATE FULLTEXT CATALOG
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "CREATE FULLTEXT CATALOG"); }
    | /*#3627*/ CREATE FUNCTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3628*/ CREATE MESSAGE TYPE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE MESSAGE TYPE"); }
    | /*#3629*/ CREATE PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3630*/ CREATE QUEUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "CREATE QUEUE"); }
    | /*#3631*/ CREATE REMOTE SERVICE BINDING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "CREATE REMOTE SERVICE BINDING"); }
    | /*#3632*/ CREATE ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "CREATE ROLE"); }
    | /*#3633*/ CREATE ROUTE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE ROUTE"); }
    | /*#3634*/ CREATE RULE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3635*/ CREATE SCHEMA
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "CREATE SCHEMA"); }
    | /*#3636*/ CREATE SERVICE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE SERVICE"); }
    | /*#3637*/ CREATE SYMMETRIC KEY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE SYMMETRIC KEY"); }
    | /*#3638*/ CREATE SYNONYM
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "CREATE SYNONYM"); }
    | /*#3639*/ CREATE TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3640*/ CREATE TYPE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE TYPE"); }
    | /*#3641*/ CREATE VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3642*/ CREATE XML SCHEMA COLLECTION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "CREATE XML SCHEMA COLLECTION"); }
    | /*#3643*/ SHOWPLAN { YYGUARD; SUPPORTED($$, "9.0.0", "SHOWPLAN"); }
    | /*#3644*/ SUBSCRIBE QUERY NOTIFICATIONS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "SUBSCRIBE QUERY NOTIFICATIONS"); }
    | /*#3645*/ VIEW DATABASE STATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "VIEW DATABASE STATE"); }
    | /*#3646*/ securable_permission_name
    | /*#3647*/ SELECT { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#3648*/ UPDATE
    ;

securable_permission_name
    : /*#3649*/ ALTER { YYGUARD; SUPPORTED($$, "9.0.0", "ALTER"); }
    | /*#3650*/ CONTROL { YYGUARD; SUPPORTED($$, "9.0.0", "CONTROL"); }
    | /*#3651*/ CONNECT { YYGUARD; SUPPORTED($$, "9.0.0", "CONNECT"); }
    | /*#3652*/ TAKE OWNERSHIP
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "TAKE OWNERSHIP"); }
    | /*#3653*/ exec_keyword { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#3654*/ REFERENCES opt_paren_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3655*/ VIEW DEFINITION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "VIEW DEFINITION"); }
    | /*#3656*/ IMPERSONATE { YYGUARD; SUPPORTED($$, "9.0.0", "IMPERSONATE"); }
    | /*#3657*/ DELETE_
    | /*#3658*/ INSERT
    | /*#3659*/ RECEIVE { YYGUARD; SUPPORTED($$, "9.0.0", "RECEIVE"); }
    | /*#3660*/ SYNONYM
      { YYGUARD; SUPPORTED($$, "9.0.0", "SYNONYM");
        if (!EXPLORING) MESSAGE($1, SEV_WARNING, "Documented but does not work on SQL 2005"); }
    | /*#3661*/ SEND { YYGUARD; SUPPORTED($$, "9.0.0", "SEND"); }
    ;

grantee_list
    : /*#3662*/ grantee { YYGUARD; WRAP($$, RPN_GranteeList); }
    | /*#3663*/ grantee_list ',' grantee { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

grantee
    : /*#3664*/ simple_name { YYGUARD; WRAP($$, RPN_Grantee); }
    | /*#3665*/ NULL_
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_Grantee, $1); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_with_grant_option
    : /*#3666*/ %prec LOW_PRECEDENCE
    | /*#3667*/ WITH GRANT OPTION { YYGUARD; BUILD($2, RPN_GrantOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_as_principal
    : /*#3668*/
    | /*#3669*/ AS user_name { YYGUARD; BUILD($$, RPN_Authid, $1, $2); }
    ;

grant_object_permissions
    : /*#3670*/ GRANT object_permission_list ON grant_securable TO grantee_list opt_with_grant_option opt_as_principal
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

object_permission_list
    : /*#3671*/ object_permission { YYGUARD; WRAP($$, RPN_GrantPrivilegeList); }
    | /*#3672*/ object_permission_list ',' object_permission { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

object_permission
    : /*#3673*/ object_permission_name { YYGUARD; WRAP($$, RPN_GrantPrivilege); }
    ;

object_permission_name
    : /*#3674*/ ALL opt_privileges_word opt_permission_columns
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        DEPRECATED($$, "9.0.0", "", "The ALL permission is deprecated and maintained only for compatibility."); }
    | /*#3675*/ securable_permission_name
    | /*#3676*/ SELECT opt_permission_columns { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3677*/ UPDATE opt_permission_columns { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

securable_class_word
    : /*#3678*/ securable_class_keyword { YYGUARD; RENAME_KEYWORDS($$); }
    ;

securable_class_keyword
    : /*#3679*/ ASSEMBLY
    | /*#3680*/ ASYMMETRIC
    | /*#3681*/ CERTIFICATE
    | /*#3682*/ USER
    | /*#3683*/ ROLE
    | /*#3684*/ APPLICATION
    | /*#3685*/ ENDPOINT
    | /*#3686*/ FULLTEXT
    | /*#3687*/ LOGIN
    | /*#3688*/ CONTRACT
    | /*#3689*/ MESSAGE
    | /*#3690*/ REMOTE
    | /*#3691*/ ROUTE
    | /*#3692*/ SERVICE
    | /*#3693*/ SYMMETRIC
    | /*#3694*/ TYPE
    | /*#3695*/ XML
    | /*#3696*/ SCHEMA
    | /*#3697*/ OBJECT
    ;

opt_privileges_word
    : /*#3698*/
    | /*#3699*/ PRIVILEGES
    ;

grant_securable
    : /*#3700*/ securable { YYGUARD; WRAP($$, RPN_GrantOnObjects); }
    ;

securable
    : /*#3701*/ securable_object_name opt_permission_columns { YYGUARD; BUILD($$, RPN_GrantOnObject, $1, $2); }
    | /*#3702*/ OBJECT ColonColon full_object_name opt_permission_columns
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "OBJECT::");
        BUILD($3, RPN_GrantOnObject, $3, $4); BUILD($$, TMP_LIST, $1, $3); }
    | /*#3703*/ ASSEMBLY ColonColon assembly_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "ASSEMBLY::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3704*/ ASYMMETRIC KEY ColonColon key_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2, $3); SUPPORTED($1, "9.0.0", "ASYMMETRIC KEY::");
        BUILD($4, RPN_GrantOnObject, $4); BUILD($$, TMP_LIST, $1, $4); NOT_SQL_AZURE($$); }
    | /*#3705*/ CERTIFICATE ColonColon certificate_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "CERTIFICATE::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3706*/ USER ColonColon user_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "USER::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); }
    | /*#3707*/ ROLE ColonColon role_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "ROLE::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); }
    | /*#3708*/ APPLICATION ROLE ColonColon application_role_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2, $3); SUPPORTED($1, "9.0.0", "APPLICATION ROLE::");
        BUILD($4, RPN_GrantOnObject, $4); BUILD($$, TMP_LIST, $1, $4); NOT_SQL_AZURE($$); }
    | /*#3709*/ ENDPOINT ColonColon endpoint_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "ENDPOINT::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3710*/ FULLTEXT CATALOG ColonColon fulltext_catalog_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2, $3); SUPPORTED($1, "9.0.0", "FULLTEXT CATALOG::");
        BUILD($4, RPN_GrantOnObject, $4); BUILD($$, TMP_LIST, $1, $4); NOT_SQL_AZURE($$); }
    | /*#3711*/ LOGIN ColonColon login_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "LOGIN::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3712*/ CONTRACT ColonColon contract_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "CONTRACT::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3713*/ MESSAGE TYPE ColonColon message_type_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2, $3); SUPPORTED($1, "9.0.0", "MESSAGE TYPE::");
        BUILD($4, RPN_GrantOnObject, $4); BUILD($$, TMP_LIST, $1, $4); NOT_SQL_AZURE($$); }
    | /*#3714*/ REMOTE SERVICE BINDING ColonColon remote_service_binding_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2, $3, $4); SUPPORTED($1, "9.0.0", "REMOTE SERVICE BINDING::");
        BUILD($5, RPN_GrantOnObject, $5); BUILD($$, TMP_LIST, $1, $5); NOT_SQL_AZURE($$); }
    | /*#3715*/ ROUTE ColonColon route_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "ROUTE::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3716*/ SERVICE ColonColon service_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "SERVICE::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3717*/ SYMMETRIC KEY ColonColon key_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2, $3); SUPPORTED($1, "9.0.0", "SYMMETRIC KEY::");
        BUILD($4, RPN_GrantOnObject, $4); BUILD($$, TMP_LIST, $1, $4); NOT_SQL_AZURE($$); }
    | /*#3718*/ TYPE ColonColon type_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "TYPE::");
        BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); NOT_SQL_AZURE($$); }
    | /*#3719*/ XML SCHEMA COLLECTION ColonColon two_part_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2, $3, $4); SUPPORTED($1, "9.0.0", "XML SCHEMA COLLECTION::");
        BUILD($5, RPN_GrantOnObject, $5); BUILD($$, TMP_LIST, $1, $5); NOT_SQL_AZURE($$); }
    | /*#3720*/ SCHEMA ColonColon schema_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); SUPPORTED($1, "9.0.0", "SCHEMA::");
        UNDOCUMENTED($1, "0", "SCHEMA ::"); BUILD($3, RPN_GrantOnObject, $3); BUILD($$, TMP_LIST, $1, $3); }
    ;

securable_object_name
    : /*#3721*/ full_object_name
    | /*#3722*/ securable_class_word { YYGUARD; WRAP($$, RPN_QName); }
    | /*#3723*/ securable_class_word '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#3724*/ securable_class_word '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | /*#3725*/ securable_class_word '.' '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); }
    ;

opt_permission_columns
    : /*#3726*/
    | /*#3727*/ permission_columns
    ;

permission_columns
    : /*#3728*/ '(' permission_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

permission_column_list
    : /*#3729*/ permission_column { YYGUARD; WRAP($$, RPN_ColumnList); }
    | /*#3730*/ permission_column_list ',' permission_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

permission_column
    : /*#3731*/ identifier { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Column, $1); }
    ;

grant_server_permissions
    : /*#3732*/ GRANT server_permission_list TO grantee_list opt_with_grant_option opt_as_principal
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "GRANT <server_permission> [..,n] TO ..."); }
    ;

server_permission_list
    : /*#3733*/ server_permission { YYGUARD; WRAP($$, RPN_GrantPrivilegeList); }
    | /*#3734*/ server_permission_list ',' server_permission { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

server_permission
    : /*#3735*/ server_permission_name { YYGUARD; WRAP($$, RPN_GrantPrivilege); }
    ;

server_permission_name
    : /*#3736*/ ADMINISTER BULK OPERATIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3737*/ ALTER ANY CONNECTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3738*/ ALTER ANY CREDENTIAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3739*/ ALTER ANY DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3740*/ ALTER ANY ENDPOINT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3741*/ ALTER ANY EVENT NOTIFICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#3742*/ ALTER ANY LINKED SERVER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#3743*/ ALTER ANY LOGIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3744*/ ALTER RESOURCES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3745*/ ALTER SERVER STATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3746*/ ALTER SETTINGS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3747*/ ALTER TRACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3748*/ AUTHENTICATE SERVER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3749*/ CONNECT SQL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3750*/ CONTROL SERVER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3751*/ CREATE ANY DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3752*/ CREATE DDL EVENT NOTIFICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#3753*/ CREATE ENDPOINT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#3754*/ CREATE TRACE EVENT NOTIFICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#3755*/ EXTERNAL ACCESS ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#3756*/ SHUTDOWN
    | /*#3757*/ UNSAFE ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#3758*/ VIEW ANY DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3759*/ VIEW ANY DEFINITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#3760*/ VIEW SERVER STATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
