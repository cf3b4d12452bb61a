/* ALTER USER, ALTER ROLE and ALTER RESOURCE COST. */

alter_user
    : ALTER USER name ausr_item_list
      { YYGUARD; BUILD($1, RPN_AlterUser, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER USER user_list proxy_clause
      { YYGUARD; BUILD($1, RPN_AlterUser, $1, $2, $3, $4); BUILD($$, RPN_Todo, $1); }
    ;

ausr_item_list
    : ausr_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | ausr_item_list ausr_item { YYGUARD; APPEND($1, $2); }
    ;

ausr_item
    : ausr_identification { YYGUARD; WRAP($1, RPN_UserAuthentication); WRAP($1, RPN_UserItem); $$ = $1; }
    | user_option
    | ENABLE EDITIONS opt_force
      { YYGUARD; BUILD($1, RPN_EnableEditions, $1, $2, $3); SUPPORTED($1, "11.2.0", "ENABLE EDITIONS");
        BUILD($$, RPN_UserItem, $1); }
    ;

ausr_identification
    : IDENTIFIED BY name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IDENTIFIED BY name REPLACE name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED_RANGE($$, "9.2.0", $4, $5, "REPLACE identifier"); }
    | IDENTIFIED BY VALUES StringLiteral
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | IDENTIFIED EXTERNALLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IDENTIFIED EXTERNALLY AS StringLiteral
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4);
        SUPPORTED($$, "10.2.0", "IDENTIFIED EXTERNALLY AS string"); }
    | IDENTIFIED GLOBALLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IDENTIFIED GLOBALLY AS StringLiteral
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

alter_role
    : ALTER ROLE name ausr_role_authentication
      { YYGUARD; WRAP($4, RPN_RoleSecurity); BUILD($1, RPN_AlterRole, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

ausr_role_authentication
    : NOT_ IDENTIFIED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IDENTIFIED BY name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IDENTIFIED EXTERNALLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IDENTIFIED GLOBALLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IDENTIFIED USING qualified_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "USING package"); }
    ;

alter_resource_cost
    : ALTER RESOURCE COST ausr_cost_list
      { YYGUARD; BUILD($1, RPN_AlterResource_Todo, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

ausr_cost_list
    : ausr_cost_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | ausr_cost_list ausr_cost_item { YYGUARD; APPEND($1, $2); }
    ;

ausr_cost_item
    : CPU_PER_SESSION integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONNECT_TIME integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOGICAL_READS_PER_SESSION integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PRIVATE_SGA integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
