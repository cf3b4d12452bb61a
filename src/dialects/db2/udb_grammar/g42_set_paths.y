/* SET statements for roles, connections, transform groups, compilation
   environments, package paths and sets, encryption passwords,
   pass-through, paths, schemas, server options and session
   authorization. */

statement
    : set_statement_only
    | set_path_statement
    ;

sql_procedure_statement
    : set_path_statement
    | set_body_only
    ;

/* Accepted only as statements of their own. */
set_statement_only
    : SET ROLE opt_equal identifier
      { YYGUARD; WRAP($4, RPN_QName); UDB_SET_STMT($$, $1, $2, $3, $4); SUPPORTED($$, "9.5.0", "SET ROLE"); }
    | SET CONNECTION identifier { YYGUARD; WRAP($3, RPN_QName); UDB_SET_STMT($$, $1, $2, $3); }
    | SET CONNECTION host_variable { YYGUARD; UDB_SET_STMT($$, $1, $2, $3); }
    | SET CURRENT PACKAGESET opt_equal string_or_variable { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5); }
    | SET PASSTHRU identifier { YYGUARD; WRAP($3, RPN_QName); UDB_SET_STMT($$, $1, $2, $3); }
    | SET PASSTHRU RESET { YYGUARD; UDB_SET_STMT($$, $1, $2, $3); }
    | SET SERVER OPTION server_option_name TO StringLiteral FOR SERVER identifier
      { YYGUARD; WRAP($9, RPN_QName); UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

server_option_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

/* Accepted only as procedure statements. */
set_body_only
    : SET COMPILATION ENVIRONMENT opt_equal compilation_environment
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5); SUPPORTED($$, "8.2.2", "SET COMPILATION ENVIRONMENT"); }
    | SET CURRENT PACKAGE PATH opt_equal package_path_list
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "8.2.0", "SET CURRENT PACKAGE PATH"); }
    ;

compilation_environment
    : qualified_name
    | host_variable
    ;

/* Both statements of their own and procedure statements. */
set_path_statement
    : SET opt_current DEFAULT TRANSFORM GROUP opt_equal identifier
      { YYGUARD; WRAP($7, RPN_QName); UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7); }
    | SET ENCRYPTION PASSWORD opt_equal string_or_variable
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5); SUPPORTED($$, "7.2.0", "SET ENCRYPTION PASSWORD"); }
    | SET path_head opt_equal path_list { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4); }
    | SET schema_head opt_equal schema_value { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4); }
    | SET session_head opt_equal authorization_value
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4); SUPPORTED($$, "8.1.4", "SET SESSION authorization"); }
    | SET session_head opt_equal authorization_value ALLOW ADMINISTRATION
      { YYGUARD; BUILD($5, TMP_LIST, $5, $6); UDB_SET_STMT($$, $1, $2, $3, $4, $5);
        SUPPORTED($$, "8.1.4", "SET SESSION authorization"); }
    ;

path_head
    : PATH
    | CURRENT PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT FUNCTION PATH
      { YYGUARD; DEPRECATED($2, "8.1.0", "Use: CURRENT PATH", "FUNCTION"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | CURRENT_PATH { YYGUARD; SUPPORTED($1, "8.1.0", "CURRENT_PATH"); }
    ;

path_list
    : path_item { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | path_list ',' path_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

path_item
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | CURRENT { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSTEM { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSTEM PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | USER
    | CURRENT PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT FUNCTION PATH
      { YYGUARD; DEPRECATED($2, "8.1.0", "Use: CURRENT PATH", "FUNCTION"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | CURRENT_PATH { YYGUARD; SUPPORTED($1, "8.1.0", "CURRENT_PATH"); }
    | CURRENT PACKAGE PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.0", "CURRENT PACKAGE PATH"); }
    | host_variable
    | StringLiteral
    ;

package_path_list
    : package_path_item { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | package_path_list ',' package_path_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

package_path_item
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | CURRENT { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | CURRENT PACKAGE PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CURRENT PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT_PATH
    | CURRENT USER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT_USER
    | SESSION_USER
    | SYSTEM_USER
    | USER
    | host_variable
    | StringLiteral
    ;

schema_head
    : SCHEMA
    | CURRENT SCHEMA { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT SQLID { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

schema_value
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | USER
    | SESSION_USER { YYGUARD; SUPPORTED($1, "8.1.4", "SESSION_USER"); }
    | SYSTEM_USER { YYGUARD; SUPPORTED($1, "8.1.4", "SYSTEM_USER"); }
    | CURRENT_USER { YYGUARD; SUPPORTED($1, "8.1.4", "CURRENT_USER"); }
    | host_variable
    | StringLiteral
    ;

session_head
    : SESSION AUTHORIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SESSION_USER
    ;

authorization_value
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | USER
    | CURRENT_USER
    | SYSTEM_USER
    | host_variable
    | StringLiteral
    ;
