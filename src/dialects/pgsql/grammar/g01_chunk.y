/* The chunk: nothing, one statement with its trailing semicolons, or one
   directive; the statement groups; the statement list of a SQL routine body;
   the in-script directives. */

chunk
    : statement_list { YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;

statement_list
    : { }
    | statement { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | statement semicolons { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
    | directive_statement { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    ;

semicolons
    : ';' { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | semicolons ';' { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

statement
    : ddl_statement
    | data_statement
    | transaction_statement
    | utility_statement
    ;

ddl_statement
    : create_statement
    | alter_statement
    | drop_statement
    | comment_statement
    | declare_cursor_statement
    | grant_statement
    | revoke_statement
    ;

data_statement
    : select_statement
    | dml_statement
    | prepared_statement_command
    | fetch_statement
    ;

dml_statement
    : update_statement
    | copy_statement
    | delete_statement
    | insert_statement
    | close_statement
    | explain_statement
    | lock_statement
    | truncate_statement
    ;

prepared_statement_command
    : deallocate_statement
    | prepare_statement
    | execute_statement
    ;

/* ---- directives: they act only when they make up the whole chunk ---- */
directive_statement
    : directive { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;

directive
    : ZK7PRAGMA CHUNK_TERMINATOR StringLiteral
      { YYGUARD; if (AT_END) SetChunkTerminator($3); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PGSQL_ANSI_QUOTES ON { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PGSQL_ANSI_QUOTES OFF { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_PREFIX StringLiteral
      { YYGUARD; if (AT_END) { int rc = SetParameterMarker(0, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_SUFFIX StringLiteral
      { YYGUARD; if (AT_END) { int rc = SetParameterMarker(1, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_ESCAPE StringLiteral
      { YYGUARD; if (AT_END) { int rc = SetParameterMarker(2, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal generated_severity
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (AT_END) MESSAGE_FROM($3, GeneratedSeverity($5), GeneratedText($5), "zk7pragma");
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

generated_severity
    : ERROR_
    | WARNING
    | INFO
    | TEST
    ;
