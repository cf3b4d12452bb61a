/* GRANT and REVOKE, CREATE USER and RENAME USER, and INSTALL and
   UNINSTALL PLUGIN. */

grant_statement
  : GRANT privilege_list ON grant_objects TO grantee_list require_option grant_options_option
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
  | GRANT all_privileges ON grant_objects TO grantee_list require_option grant_options_option
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
  ;
all_privileges
  : ALL { YYGUARD; WRAP($$, RPN_GrantPrivilege); WRAP($$, RPN_GrantPrivilegeList); }
  | ALL PRIVILEGES { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); WRAP($$, RPN_GrantPrivilegeList); }
  ;
require_option
  :
  | REQUIRE SSL { YYGUARD; BUILD($$, RPN_GrantRequiredOptions, $1, $2); }
  | REQUIRE X509 { YYGUARD; BUILD($$, RPN_GrantRequiredOptions, $1, $2); }
  | REQUIRE NONE { YYGUARD; BUILD($$, RPN_GrantRequiredOptions, $1, $2); }
  | REQUIRE requirements { YYGUARD; BUILD($$, RPN_GrantRequiredOptions, $1, $2); }
  ;
requirements
  : requirement
  | requirements requirement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | requirements AND requirement { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
requirement
  : CIPHER string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | ISSUER string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | SUBJECT string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
grant_options_option : | WITH grant_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;
grant_options
  : grant_option
  | grant_options grant_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
grant_option
  : GRANT OPTION { YYGUARD; BUILD($$, RPN_GrantOption, $1, $2); }
  | MAX_QUERIES_PER_HOUR limit_value { YYGUARD; BUILD($$, RPN_MaxQueriesPerHour, $1, $2); SUPPORTED($$, "4.0.2", "MAX_QUERIES_PER_HOUR"); }
  | MAX_UPDATES_PER_HOUR limit_value { YYGUARD; BUILD($$, RPN_MaxUpdatesPerHour, $1, $2); SUPPORTED($$, "4.0.2", "MAX_UPDATES_PER_HOUR"); }
  | MAX_CONNECTIONS_PER_HOUR limit_value
      { YYGUARD; BUILD($$, RPN_MaxConnectionsPerHour, $1, $2); SUPPORTED($$, "4.0.2", "MAX_CONNECTIONS_PER_HOUR"); }
  | MAX_USER_CONNECTIONS limit_value { YYGUARD; BUILD($$, RPN_MaxUserConnections, $1, $2); SUPPORTED($$, "5.0.3", "MAX_USER_CONNECTIONS"); }
  ;
limit_value
  : IntegerLiteral { YYGUARD; LIMIT_NUMBER($$); }
  | DecimalLiteral { YYGUARD; LIMIT_NUMBER($$); }
  | FloatLiteral { YYGUARD; LIMIT_NUMBER($$); }
  ;
revoke_statement
  : REVOKE privilege_list ON grant_objects FROM grantee_list
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
  | REVOKE all_privileges ON grant_objects FROM grantee_list
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
  | REVOKE ALL PRIVILEGES ',' GRANT OPTION FROM grantee_list
      { YYGUARD; BUILD($2, RPN_GrantPrivilege, $2, $3); BUILD($5, RPN_GrantOption, $5, $6); BUILD($2, RPN_GrantPrivilegeList, $2, $4, $5);
        BUILD($$, RPN_Revoke, $1, $2, $7, $8); WRAP($$, RPN_Stmt); }
  ;
grant_objects
  : grant_object { YYGUARD; WRAP($1, RPN_GrantOnObject); BUILD($$, RPN_GrantOnObjects, $1); }
  | object_type grant_object
      { YYGUARD; WRAP($1, RPN_GrantObjectType); WRAP($2, RPN_GrantOnObject); BUILD($$, RPN_GrantOnObjects, $1, $2);
        SUPPORTED($$, "5.0.4", "object type option: TABLE, FUNCTION or PROCEDURE"); }
  ;
object_type : TABLE | FUNCTION | PROCEDURE ;
grant_object
  : column_reference
  | '*' '.' '*' { YYGUARD; RENAME($1, RPT_Identifier_); RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); }
  ;
grantee_list : grantee_items { YYGUARD; WRAP($$, RPN_GranteeList); } ;
grantee_items
  : grantee { YYGUARD; WRAP($$, TMP_LIST2); }
  | grantee_items ',' grantee { YYGUARD; APPEND($$, $2, $3); }
  ;
grantee
  : user_name { YYGUARD; WRAP($$, RPN_Grantee); }
  | user_name IDENTIFIED BY string_expression { YYGUARD; BUILD($2, RPN_Password, $2, $3, $4); BUILD($$, RPN_Grantee, $1, $2); }
  | user_name IDENTIFIED BY PASSWORD string_expression
      { YYGUARD; BUILD($2, RPN_Password, $2, $3, $4, $5); BUILD($$, RPN_Grantee, $1, $2); }
  ;
privilege_list : privilege_items { YYGUARD; WRAP($$, RPN_GrantPrivilegeList); } ;
privilege_items
  : privilege { YYGUARD; WRAP($$, TMP_LIST2); }
  | privilege_items ',' privilege { YYGUARD; APPEND($$, $2, $3); }
  ;
privilege : privilege_words { YYGUARD; WRAP($$, RPN_GrantPrivilege); } ;
privilege_words
  : column_privilege
  | column_privilege '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | plain_privilege
  ;
column_privilege : INSERT | REFERENCES | SELECT | UPDATE ;
plain_privilege
  : ALTER | CREATE | DELETE_ | DROP | FILE | INDEX | PROCESS | RELOAD | SHUTDOWN | USAGE
  | ALTER ROUTINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.0.2", "ALTER ROUTINE"); }
  | CREATE ROUTINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.0.2", "CREATE ROUTINE"); }
  | CREATE TEMPORARY TABLES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "4.0.2", "CREATE TEMPORARY TABLES"); }
  | CREATE USER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.0.3", "CREATE USER"); }
  | CREATE VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.0.1", "CREATE VIEW"); }
  | EVENT { YYGUARD; SUPPORTED($$, "5.1.6", "EVENT"); }
  | EXECUTE { YYGUARD; SUPPORTED($$, "5.0.2", "EXECUTE"); }
  | GRANT OPTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | LOCK TABLES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | REPLICATION CLIENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "4.0.2", "REPLICATION CLIENT"); }
  | REPLICATION SLAVE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "4.0.2", "REPLICATION SLAVE"); }
  | SHOW databases_keyword { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "4.0.2", "SHOW DATABASES"); }
  | SHOW VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.0.1", "SHOW VIEW"); }
  | SUPER { YYGUARD; SUPPORTED($$, "4.0.2", "SUPER"); }
  | TRIGGER { YYGUARD; SUPPORTED($$, "5.1.6", "TRIGGER"); }
  ;
create_user_statement
  : CREATE USER user_password_list
      { YYGUARD; BUILD($$, RPN_CreateUser, $1, $2, $3); SUPPORTED($$, "5.0.1", "CREATE USER"); WRAP($$, RPN_Stmt); }
  ;
rename_user_statement
  : RENAME USER user_renames { YYGUARD; BUILD($$, RPN_RenameUser, $1, $2, $3); SUPPORTED($$, "5.0.2", "RENAME USER"); WRAP($$, RPN_Stmt); }
  ;
user_renames
  : user_name TO user_name { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
  | user_renames ',' user_name TO user_name { YYGUARD; APPEND($$, $2, $3, $4, $5); }
  ;
install_plugin_statement
  : INSTALL PLUGIN simple_name SONAME string_expression
      { YYGUARD; BUILD($$, RPN_InstallPluginStmt, $1, $2, $3, $4, $5); SUPPORTED($$, "5.1.6", "INSTALL  PLUGIN"); WRAP($$, RPN_Stmt); }
  ;
uninstall_plugin_statement
  : UNINSTALL PLUGIN simple_name
      { YYGUARD; BUILD($$, RPN_UninstallPluginStmt, $1, $2, $3); SUPPORTED($$, "5.1.6", "UNINSTALL  PLUGIN"); WRAP($$, RPN_Stmt); }
  ;
