/* The recovery catalog and stored scripts. */

catalog_top_command
    : CREATE CATALOG { YYGUARD; BUILD($$, RPN_CreateCatalog, $1, $2); STMT($$); }
    | CREATE VIRTUAL CATALOG { YYGUARD; BUILD($$, RPN_CreateCatalog, $1, $2, $3); STMT($$); }
    | CREATE CATALOG TABLESPACE tablespace_item
      { YYGUARD; BUILD($$, RPN_CreateCatalog, $1, $2, $3, $4); DEPRECATED($$, "10.0.1", "CREATE CATALOG TABLESPACE", "CREATE CATALOG");
        STMT($$); }
    | DROP CATALOG { YYGUARD; BUILD($$, RPN_DropCatalog, $1, $2); STMT($$); }
    | UNREGISTER DATABASE { YYGUARD; BUILD($$, RPN_Unregister, $1, $2); STMT($$); }
    | UNREGISTER DATABASE unregister_db_option { YYGUARD; BUILD($$, RPN_Unregister, $1, $2, $3); STMT($$); }
    | UNREGISTER DB_UNIQUE_NAME name { YYGUARD; BUILD($$, RPN_Unregister, $1, $2, $3); STMT($$); }
    | UNREGISTER DB_UNIQUE_NAME name unregister_unique_option { YYGUARD; BUILD($$, RPN_Unregister, $1, $2, $3, $4); STMT($$); }
    ;

unregister_db_option
    : name { YYGUARD; BUILD($$, RPN_UnregisterDbOption, $1); }
    | name NOPROMPT { YYGUARD; BUILD($$, RPN_UnregisterDbOption, $1, $2); }
    | NOPROMPT { YYGUARD; BUILD($$, RPN_UnregisterDbOption, $1); }
    ;

unregister_unique_option
    : NOPROMPT { YYGUARD; BUILD($$, RPN_UnregisterDbOption, $1); }
    | INCLUDING BACKUPS { YYGUARD; BUILD($$, RPN_UnregisterDbOption, $1, $2); }
    | INCLUDING BACKUPS NOPROMPT { YYGUARD; BUILD($$, RPN_UnregisterDbOption, $1, $2, $3); }
    ;

catalog_job_command
    : UPGRADE CATALOG { YYGUARD; BUILD($$, RPN_UpgradeCatalog, $1, $2); STMT($$); }
    | IMPORT CATALOG connect_string { YYGUARD; BUILD($$, RPN_ImportCatalog, $1, $2, $3); STMT($$); }
    | IMPORT CATALOG connect_string import_options { YYGUARD; BUILD($$, RPN_ImportCatalog, $1, $2, $3, $4); STMT($$); }
    | RESYNC CATALOG { YYGUARD; BUILD($$, RPN_ResyncCatalog, $1, $2); STMT($$); }
    | RESYNC CATALOG resync_source { YYGUARD; BUILD($$, RPN_ResyncCatalog, $1, $2, $3); STMT($$); }
    | GRANT CATALOG FOR DATABASE key TO ident
      { YYGUARD; BUILD($2, RPN_GrantCatalog, $2, $3, $4, $5); BUILD($$, RPN_Grant, $1, $2, $6, $7); STMT($$); }
    | GRANT REGISTER DATABASE TO ident
      { YYGUARD; BUILD($2, RPN_GrantRegister, $2, $3); BUILD($$, RPN_Grant, $1, $2, $4, $5); STMT($$); }
    | REVOKE CATALOG FOR DATABASE revoke_db FROM ident
      { YYGUARD; BUILD($2, RPN_RevokeCatalog, $2, $3, $4, $5); BUILD($$, RPN_Revoke, $1, $2, $6, $7); STMT($$); }
    | REVOKE REGISTER DATABASE FROM ident
      { YYGUARD; BUILD($2, RPN_RevokeRegister, $2, $3); BUILD($$, RPN_Revoke, $1, $2, $4, $5); STMT($$); }
    | REVOKE ALL PRIVILEGES FROM ident
      { YYGUARD; BUILD($2, RPN_RevokeAll, $2, $3); BUILD($$, RPN_Revoke, $1, $2, $4, $5); STMT($$); }
    | REGISTER DATABASE { YYGUARD; BUILD($$, RPN_RegisterDatabase, $1, $2); STMT($$); }
    | RESET DATABASE TO INCARNATION key { YYGUARD; BUILD($$, RPN_ResetDatabase, $1, $2, $3, $4, $5); STMT($$); }
    | DROP DATABASE { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2); STMT($$); }
    | DROP DATABASE NOPROMPT { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2, $3); STMT($$); }
    | DROP DATABASE including_backups { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2, $3); STMT($$); }
    | DROP DATABASE including_backups NOPROMPT { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2, $3, $4); STMT($$); }
    ;

including_backups
    : INCLUDING BACKUPS { YYGUARD; BUILD($$, RPN_IncludingBackups, $1, $2); }
    ;

revoke_db
    : IntegerLiteral
    | Identifier
    | StringLiteral
    | SUBST_LITERAL
    ;

import_options
    : import_option { YYGUARD; BUILD($$, RPN_ImportCatalogList, $1); }
    | import_options import_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

import_option
    : DBID opt_eq number_list { YYGUARD; BUILD($$, RPN_ImportCatalogItem, $1, $2, $3); }
    | DB_NAME opt_eq name_list { YYGUARD; BUILD($$, RPN_ImportCatalogItem, $1, $2, $3); }
    | NO UNREGISTER { YYGUARD; BUILD($$, RPN_ImportCatalogItem, $1, $2); }
    ;

resync_source
    : FROM CONTROLFILECOPY name { YYGUARD; BUILD($$, RPN_ResyncCatalogOption, $1, $2, $3); WRAP($$, RPN_ResyncCatalogSource); }
    | FROM DB_UNIQUE_NAME ALL { YYGUARD; BUILD($$, RPN_ResyncCatalogOption, $1, $2, $3); WRAP($$, RPN_ResyncCatalogSource); }
    | FROM DB_UNIQUE_NAME name { YYGUARD; BUILD($$, RPN_ResyncCatalogOption, $1, $2, $3); WRAP($$, RPN_ResyncCatalogSource); }
    ;

script_top_command
    : CREATE script_head script_body { YYGUARD; BUILD($$, RPN_CreateScript, $1, $2, $3); STMT($$); }
    | REPLACE script_head script_body { YYGUARD; BUILD($$, RPN_ReplaceScript, $1, $2, $3); STMT($$); }
    ;

script_head
    : SCRIPT name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GLOBAL SCRIPT name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SCRIPT name comment_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | GLOBAL SCRIPT name comment_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

script_body
    : '{' run_items '}' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FROM FILE_ string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

script_job_command
    : DELETE_ SCRIPT name { YYGUARD; BUILD($$, RPN_DeleteScript, $1, $2, $3); STMT($$); }
    | DELETE_ GLOBAL SCRIPT name { YYGUARD; BUILD($$, RPN_DeleteScript, $1, $2, $3, $4); STMT($$); }
    | PRINT script_ref { YYGUARD; BUILD($$, RPN_PrintScript, $1, $2); STMT($$); }
    | PRINT script_ref TO FILE_ name { YYGUARD; BUILD($$, RPN_PrintScript, $1, $2, $3, $4, $5); STMT($$); }
    | EXECUTE script_ref { YYGUARD; BUILD($$, RPN_ExecuteScript, $1, $2); STMT($$); }
    | EXECUTE script_ref USING script_values
      { YYGUARD; BUILD($4, RPN_VarList, $4); BUILD($$, RPN_ExecuteScript, $1, $2, $3, $4); STMT($$); }
    ;

script_ref
    : SCRIPT name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GLOBAL SCRIPT name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

script_values
    : script_value
    | script_values script_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

script_value
    : StringLiteral
    | IntegerLiteral
    | Identifier
    | SUBST_LITERAL
    ;
