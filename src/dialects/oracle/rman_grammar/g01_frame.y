/* The chunk, RUN blocks, directives, identifier recovery, value clauses and
   the client and instance commands. */

chunk
    : top { YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;

top
    : { }
    | command { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    ;

command
    : job_command
    | top_only_command
    | run_block
    | script_file
    | debug_command
    | directive
    ;

/* ---- RUN blocks and the items of blocks and stored scripts ---- */
run_block
    : RUN '{' run_items '}' { YYGUARD; BUILD($$, RPN_Run, $1, $2, $3, $4); STMT($$); }
    ;

run_items
    : run_item { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | run_items run_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

run_item
    : job_command ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | run_only_command ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | debug_command
    | debug_command ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | script_file
    ;

/* ---- directives: they act only when they end the chunk ---- */
directive
    : ZK7PRAGMA CHUNK_TERMINATOR StringLiteral
      { YYGUARD; if (OnlyCommentsFollow()) SetChunkTerminator($3); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); STMT($$); }
    | ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal generated_severity
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (OnlyCommentsFollow()) MESSAGE_FROM($3, GeneratedSeverity($5), GeneratedText($5), "zk7pragma");
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); STMT($$); }
    ;

generated_severity
    : ERROR_
    | WARNING
    | INFO
    | TEST
    ;

/* ---- value clauses ---- */
opt_eq
    : { }
    | Equal
    ;

name
    : Identifier
    | StringLiteral
    | SUBST_LITERAL
    ;

number
    : IntegerLiteral
    | SUBST_LITERAL
    ;

int_value
    : number { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, RMAN_NUM); }
    ;

string_value
    : StringLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, RMAN_STRING); }
    | SUBST_LITERAL { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, RMAN_STRING); }
    ;

name_value
    : Identifier { YYGUARD; BUILD($$, RPN_QName, $1); WRAP($$, RPN_Expr); EXPR_CAT($$, RMAN_QNAME); }
    | StringLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, RMAN_STRING); }
    | SUBST_LITERAL
      { YYGUARD; RENAME($$, RPT_Identifier_); BUILD($$, RPN_QName, $$); WRAP($$, RPN_Expr); EXPR_CAT($$, RMAN_QNAME); }
    ;

tag
    : name_value
    ;

ident
    : Identifier
    | SUBST_LITERAL
    | error [ { int rc = RecoverIdentifier($1); if (rc != 0) return rc; } YYGUARD; RENAME($$, RPT_Identifier_); ]
    ;

text
    : StringLiteral
    | SUBST_LITERAL
    ;

key
    : IntegerLiteral
    | Identifier
    | SUBST_LITERAL
    ;

number_list
    : number
    | number_list ',' number { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

name_list
    : name
    | name_list ',' name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- commands by where they stand ---- */
job_command
    : host_command
    | sql_command
    | startup_command
    | alter_database_command
    | send_command
    | setlimit_command
    | backup_command
    | validate_command
    | copy_command
    | restore_command
    | recover_command
    | flashback_command
    | replicate_command
    | duplicate_command
    | convert_command
    | transport_command
    | configure_command
    | set_command
    | show_command
    | catalog_command
    | change_command
    | crosscheck_command
    | delete_command
    | list_command
    | report_command
    | advise_command
    | repair_command
    | catalog_job_command
    | script_job_command
    ;

top_only_command
    : connect_command
    | exit_command
    | shutdown_command
    | spool_command
    | maintenance_channel_command
    | switch_copy_command
    | catalog_top_command
    | script_top_command
    ;

run_only_command
    : allocate_channel_command
    | release_channel_command
    | switch_file_command
    ;

/* ---- client and instance commands ---- */
connect_command
    : CONNECT AUXILIARY connect_string { YYGUARD; BUILD($$, RPN_Connect, $1, $2, $3); STMT($$); }
    | CONNECT CATALOG connect_string { YYGUARD; BUILD($$, RPN_Connect, $1, $2, $3); STMT($$); }
    | CONNECT TARGET { YYGUARD; BUILD($$, RPN_Connect, $1, $2); STMT($$); }
    | CONNECT TARGET connect_string
      { YYGUARD; BUILD($3, RPN_ConnectStringSpec, $3); BUILD($$, RPN_Connect, $1, $2, $3); STMT($$); }
    ;

connect_string
    : Identifier
    | Identifier '@' net_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | Identifier '/' Identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | Identifier '/' Identifier '@' net_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | '/'
    | StringLiteral
    | SUBST_LITERAL
    ;

net_name
    : ident
    | net_name '.' ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | net_name '@' ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

script_file
    : '@' file_mark OsFileNameLiteral script_arguments { YYGUARD; BUILD($$, RPN_RunScript, $1, $3, $4); STMT($$); }
    | AtAtSign file_mark OsFileNameLiteral script_arguments { YYGUARD; BUILD($$, RPN_RunScript, $1, $3, $4); STMT($$); }
    ;

/* The file name after it is read as one token. */
file_mark
    : [ FREE_TEXT(1); ]
    ;

script_arguments
    : { }
    | script_arguments script_argument { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

script_argument
    : Identifier
    | StringLiteral
    | IntegerLiteral
    ;

exit_command
    : EXIT { YYGUARD; BUILD($$, RPN_Exit, $1); STMT($$); }
    | QUIT { YYGUARD; BUILD($$, RPN_Exit, $1); STMT($$); }
    ;

host_command
    : HOST { YYGUARD; BUILD($$, RPN_Host, $1); STMT($$); }
    | HOST string_value { YYGUARD; BUILD($$, RPN_Host, $1, $2); STMT($$); }
    ;

spool_command
    : SPOOL LOG OFF { YYGUARD; BUILD($$, RPN_Spool, $1, $2, $3); STMT($$); }
    | SPOOL LOG OFF APPEND { YYGUARD; BUILD($$, RPN_Spool, $1, $2, $3, $4); STMT($$); }
    | SPOOL LOG TO file_mark OsFileNameLiteral { YYGUARD; BUILD($$, RPN_Spool, $1, $2, $3, $5); STMT($$); }
    | SPOOL LOG TO file_mark OsFileNameLiteral APPEND { YYGUARD; BUILD($$, RPN_Spool, $1, $2, $3, $5, $6); STMT($$); }
    ;

sql_command
    : SQL_ string_value { YYGUARD; BUILD($$, RPN_Sql, $1, $2); STMT($$); }
    | SQL_ CHANNEL name string_value
      { YYGUARD; BUILD($2, RPN_Channel, $2, $3); BUILD($$, RPN_Sql, $1, $2, $4); STMT($$); }
    ;

shutdown_command
    : SHUTDOWN { YYGUARD; BUILD($$, RPN_Shutdown, $1); STMT($$); }
    | SHUTDOWN ABORT { YYGUARD; BUILD($$, RPN_Shutdown, $1, $2); STMT($$); }
    | SHUTDOWN IMMEDIATE { YYGUARD; BUILD($$, RPN_Shutdown, $1, $2); STMT($$); }
    | SHUTDOWN NORMAL { YYGUARD; BUILD($$, RPN_Shutdown, $1, $2); STMT($$); }
    | SHUTDOWN TRANSACTIONAL { YYGUARD; BUILD($$, RPN_Shutdown, $1, $2); STMT($$); }
    ;

startup_command
    : STARTUP { YYGUARD; BUILD($$, RPN_Startup, $1); STMT($$); }
    | STARTUP startup_list { YYGUARD; BUILD($$, RPN_Startup, $1, $2); STMT($$); }
    ;

startup_list
    : startup_item { YYGUARD; BUILD($$, RPN_StartupList, $1); }
    | startup_list startup_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

startup_item
    : DBA { YYGUARD; BUILD($$, RPN_StartupItem, $1); }
    | FORCE { YYGUARD; BUILD($$, RPN_StartupItem, $1); }
    | MOUNT { YYGUARD; BUILD($$, RPN_StartupItem, $1); }
    | NOMOUNT { YYGUARD; BUILD($$, RPN_StartupItem, $1); }
    | PFILE file_mark opt_eq OsFileNameLiteral { YYGUARD; BUILD($$, RPN_StartupItem, $1, $3, $4); }
    ;

alter_database_command
    : ALTER DATABASE alter_database_option { YYGUARD; BUILD($$, RPN_AlterDatabase, $1, $2, $3); STMT($$); }
    | ALTER CLONE DATABASE alter_database_option
      { YYGUARD; UNDOCUMENTED($2, "0", "CLONE"); BUILD($$, RPN_AlterDatabase, $1, $2, $3, $4); STMT($$); }
    ;

alter_database_option
    : MOUNT { YYGUARD; BUILD($$, RPN_AlterDatabaseOption, $1); }
    | OPEN { YYGUARD; BUILD($$, RPN_AlterDatabaseOption, $1); }
    | OPEN RESETLOGS { YYGUARD; BUILD($$, RPN_AlterDatabaseOption, $1, $2); }
    ;

debug_command
    : DEBUG ON { YYGUARD; BUILD($$, RPN_Debug, $1, $2); DEPRECATED($$, "9.0.0", "", "DEBUG command"); STMT($$); }
    | DEBUG OFF { YYGUARD; BUILD($$, RPN_Debug, $1, $2); DEPRECATED($$, "9.0.0", "", "DEBUG command"); STMT($$); }
    | DEBUG debug_area { YYGUARD; BUILD($$, RPN_Debug, $1, $2); STMT($$); }
    | DEBUG debug_area LEVEL opt_eq int_value
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_Debug, $1, $2, $3); STMT($$); }
    ;

debug_area
    : ALL
    | IO
    | SQL_
    | PLSQL_
    | RCVMAN
    | RPC
    ;
