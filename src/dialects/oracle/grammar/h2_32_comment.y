/* COMMENT ON, ALTER PROFILE, ALTER INDEXTYPE, and the parts of ALTER USER
   that grant or revoke proxy connections and set a password by its hash
   (IDENTIFIED BY VALUES). */

comment_clause
    : COMMENT ON cmt_target IS string_operand
      { YYGUARD; WRAP($5, RPN_ObjectComment); BUILD($$, RPN_CommentOn, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

cmt_target
    : TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COLUMN dotted_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OPERATOR qualified_name { YYGUARD; SUPPORTED($1, "9.0.1", "OPERATOR"); BUILD($$, TMP_LIST, $1, $2); }
    | INDEXTYPE qualified_name { YYGUARD; SUPPORTED($1, "9.0.1", "INDEXTYPE"); BUILD($$, TMP_LIST, $1, $2); }
    | MATERIALIZED VIEW qualified_name
      { YYGUARD; SUPPORTED($1, "10.1.0", "MATERIALIZED VIEW"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | MINING MODEL qualified_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "MINING MODEL"); }
    | EDITION qualified_name { YYGUARD; SUPPORTED($1, "11.2.0", "EDITION"); BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_profile_statement
    : ALTER PROFILE name LIMIT profile_limit_list
      { YYGUARD; BUILD($$, RPN_AlterProfile, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

alter_indextype_statement
    : ALTER INDEXTYPE qualified_name cmt_indextype_change_list
      { YYGUARD; BUILD($$, RPN_AlterIndextype, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "ALTER INDEXTYPE");
        WRAP($$, RPN_Stmt); }
    | ALTER INDEXTYPE qualified_name cmt_compile_or_using cmt_opt_local_range
      { YYGUARD; SUPPORTED($4, "9.2.0", "COMPILE"); BUILD($$, RPN_AlterIndextype, $1, $2, $3, $4, $5);
        SUPPORTED_RANGE($$, "9.0.1", $1, $4, "ALTER INDEXTYPE"); WRAP($$, RPN_Stmt); }
    ;

cmt_indextype_change_list
    : cmt_indextype_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cmt_indextype_change_list ',' cmt_indextype_change { YYGUARD; APPEND($1, $2, $3); }
    ;

cmt_indextype_change
    : /* empty */
    | ADD qualified_name '(' cmt_name_list ')' cmt_opt_indextype_using
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | DROP qualified_name '(' cmt_name_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

cmt_name_list
    : qualified_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cmt_name_list ',' qualified_name { YYGUARD; APPEND($1, $2, $3); }
    ;

cmt_opt_indextype_using
    : /* empty */
    | USING qualified_name opt_indextype_storage_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | REWRITE JOIN
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); MESSAGE($$, SEV_WARNING, "For internal Oracle use only"); }
    ;

cmt_compile_or_using
    : COMPILE
    | USING qualified_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); MESSAGE($$, SEV_WARNING, "For internal Oracle use only"); }
    ;

cmt_opt_local_range
    : /* empty */
    | with_or_without LOCAL RANGE PARTITION cmt_opt_storage_tables
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* [ WITH SYSTEM | USER MANAGED STORAGE TABLES ], also an option of
   ASSOCIATE STATISTICS. */
cmt_opt_storage_tables
    : /* empty */
    | WITH system_or_user MANAGED STORAGE TABLES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5);
        SUPPORTED($$, "11.1.0", "WITH SYSTEM/USER MANAGED STORAGE TABLES"); }
    ;

/* ALTER USER ... IDENTIFIED BY VALUES 'hash': the hash is kept as a name. */
cmt_identified_by_values
    : IDENTIFIED BY VALUES string_value
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4);
        UNDOCUMENTED_RANGE($$, "0", $3, $4, "VALUES string"); }
    ;

user_list
    : name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | user_list ',' name { YYGUARD; APPEND($1, $2, $3); }
    ;

proxy_clause
    : cmt_grant_or_revoke CONNECT THROUGH cmt_proxy_target cmt_opt_proxy_authentication
      { YYGUARD; SUPPORTED($4, "10.2.0", "CONNECT THROUGH PROXY|ENTERPRISE");
        BUILD($$, RPN_ProxyClause, $1, $2, $3, $4, $5); WRAP($$, RPN_UserItem); }
    ;

cmt_grant_or_revoke
    : GRANT
    | REVOKE
    ;

cmt_proxy_target
    : ident cmt_opt_role_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENTERPRISE cmt_opt_role_clause
      { YYGUARD; MESSAGE($1, SEV_INFO, "The name of the identifier might conflict with a keyword");
        RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2); }
    | ENTERPRISE USERS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

cmt_opt_role_clause
    : /* empty */
    | WITH NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITH ROLE cmt_ident_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | WITH ROLE ALL EXCEPT cmt_ident_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | WITH NO ROLES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "WITH NO ROLES clause"); }
    ;

cmt_ident_list
    : ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cmt_ident_list ',' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

cmt_opt_proxy_authentication
    : /* empty */
    | AUTHENTICATED USING cmt_credential
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        VERSION($$, "", "9.0.1", "10.1.0", "AD_MIGRATE(AUTHENTICATION REQUIRED)", "AUTHENTICATED USING ..."); }
    | AUTHENTICATION REQUIRED
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "AUTHENTICATION REQUIRED"); }
    ;

cmt_credential
    : PASSWORD
    | CERTIFICATE
    | DISTINGUISHED NAME { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CERTIFICATE TYPE string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CERTIFICATE TYPE string_operand VERSION string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CERTIFICATE VERSION string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
