/* Rules 1050..1087: role, user, schema and credential statements: CREATE and
   ALTER ROLE, ALTER SCHEMA ... TRANSFER, CREATE and ALTER USER, CREATE
   APPLICATION ROLE and CREATE CREDENTIAL, each handed up as its RPN_Stmt
   node, with their login parts and option lists. */

definition_statement
    : /*#1050*/ create_role
    | /*#1051*/ alter_role
    | /*#1052*/ alter_schema_transfer
    | /*#1053*/ create_user
    | /*#1054*/ alter_user
    | /*#1055*/ create_application_role
    | /*#1056*/ create_credential
    ;

create_role
    : /*#1057*/ CREATE ROLE role_name opt_owner_part
      { YYGUARD; BUILD($1, RPN_CreateRole, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE ROLE"); }
    ;

opt_owner_part
    : /*#1058*/
    | /*#1059*/ authorization_owner
    ;

alter_role
    : /*#1060*/ ALTER ROLE role_name WITH NAME Equal role_name
      { YYGUARD; BUILD($5, RPN_NewName, $5, $6, $7); BUILD($1, RPN_AlterRole, $1, $2, $3, $4, $5);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "ALTER ROLE"); }
    ;

alter_schema_transfer
    : /*#1061*/ ALTER SCHEMA schema_name TRANSFER full_object_name
      { YYGUARD; BUILD($4, RPN_MovedSchemaObject, $4, $5); BUILD($1, RPN_AlterSchema, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "ALTER SCHEMA"); }
    ;

create_user
    : /*#1062*/ CREATE USER user_name opt_user_login_part opt_user_default_schema
      { YYGUARD; BUILD($1, RPN_CreateUser, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE USER"); }
    ;

/* Certificate and key users are outside the SQL Azure subset. */
opt_user_login_part
    : /*#1063*/
    | /*#1064*/ for_or_from LOGIN login_name { YYGUARD; BUILD($2, RPN_UserItem, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1065*/ for_or_from CERTIFICATE certificate_name
      { YYGUARD; BUILD($2, RPN_UserItem, $2, $3); BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#1066*/ for_or_from ASYMMETRIC KEY key_name
      { YYGUARD; BUILD($2, RPN_UserItem, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#1067*/ WITHOUT LOGIN { YYGUARD; BUILD($$, RPN_UserItem, $1, $2); }
    ;

for_or_from
    : /*#1068*/ FOR
    | /*#1069*/ FROM
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_user_default_schema
    : /*#1070*/ %prec LOW_PRECEDENCE
    | /*#1071*/ WITH default_schema_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

default_schema_option
    : /*#1072*/ DEFAULT_SCHEMA Equal schema_name { YYGUARD; BUILD($$, RPN_DefaultSchema, $1, $2, $3); }
    ;

alter_user
    : /*#1073*/ ALTER USER user_name WITH user_option_list
      { YYGUARD; BUILD($1, RPN_AlterUser, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER USER"); }
    ;

user_option_list
    : /*#1074*/ user_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1075*/ user_option_list ',' user_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A new login needs ALTER USER alone in its batch on SQL Azure: checked
   after the parse, when the batch is known. */
user_option
    : /*#1076*/ NAME Equal user_name { YYGUARD; BUILD($$, RPN_UserItem, $1, $2, $3); }
    | /*#1077*/ default_schema_option
    | /*#1078*/ LOGIN Equal login_name
      { YYGUARD; BUILD($$, RPN_UserItem, $1, $2, $3); SUPPORTED($$, "9.0.0", "LOGIN"); CHECK_EVENT($$, 41); }
    ;

create_application_role
    : /*#1079*/ CREATE APPLICATION ROLE application_role_name WITH application_role_options
      { YYGUARD; BUILD($1, RPN_CreateApplicationRole, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE APPLICATION ROLE"); NOT_SQL_AZURE($$); }
    ;

application_role_options
    : /*#1080*/ application_role_password
    | /*#1081*/ default_schema_option
    | /*#1082*/ application_role_password ',' default_schema_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1083*/ default_schema_option ',' application_role_password { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

application_role_password
    : /*#1084*/ PASSWORD Equal password_value { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3); }
    ;

create_credential
    : /*#1085*/ CREATE CREDENTIAL credential_name WITH IDENTITY Equal StringLiteral opt_credential_secret opt_cryptographic_provider
      { YYGUARD; BUILD($1, RPN_CreateCredential, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE CREDENTIAL"); NOT_SQL_AZURE($$); }
    ;

opt_cryptographic_provider
    : /*#1086*/
    | /*#1087*/ FOR CRYPTOGRAPHIC_PROVIDER simple_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "FOR CRYPTOGRAPHIC_PROVIDER"); }
    ;
