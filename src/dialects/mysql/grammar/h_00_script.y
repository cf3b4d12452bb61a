/* Script structure: what one chunk holds (a statement with its trailing
   semicolons, a directive or a stand-alone comment), the tree root, the
   statement groups of the top level and of stored programs, and the
   zk7pragma directives. */

chunk
  : statement_list [ if (!yytrial) { BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
                     return UnbalancedExtensionCheck($1, yytrial); ]
  ;
statement_list
  :
  | top_level_statement { YYGUARD; BUILD($$, RPN_StmtList, $1); }
  | top_level_statement semicolons { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
  | directive_statement { YYGUARD; BUILD($$, RPN_StmtList, $1); }
  | chunk_comment
  ;
semicolons
  : ';' { YYGUARD; WRAP($$, TMP_LIST2); }
  | semicolons ';' { YYGUARD; APPEND($$, $2); }
  ;
chunk_comment
  : Block_Comment { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
  | Dash_Comment { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
  ;

top_level_statement
  : restricted_statement { YYGUARD; NorvRestricted($$); }
  | dml_statement
  ;

/* ---- directives ---- */
directive_statement : directive { YYGUARD; BUILD($$, RPN_Stmt, $1); } ;
directive
  : ZK7PRAGMA EXTENSION NORV_QUERIES on_off
      { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3, $4); DirectiveEffect($$, $3, $4); }
  | ZK7PRAGMA CHUNK_TERMINATOR StringLiteral
      { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); DirectiveEffect($$, $2, $3); }
  | ZK7PRAGMA quoted_identifier_word on_off
      { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); DirectiveEffect($$, $2, $3); }
  | ZK7PRAGMA parameter_marker_word StringLiteral
      { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); DirectiveEffect($$, $2, $3); }
  | ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal severity_word
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_ZK7Pragma, $1, $2, $3);
        GenerateDirectiveMessage($5, $3); }
  ;
on_off : ON | OFF ;
quoted_identifier_word : SET_QUOTED_IDENTIFIER | MYSQL_ANSI_QUOTES ;
parameter_marker_word : PARAMETER_MARKER_PREFIX | PARAMETER_MARKER_SUFFIX | PARAMETER_MARKER_ESCAPE ;
severity_word : ERROR_ | WARNING | INFO | TEST ;

/* ---- statement groups of the top level ---- */
dml_statement : update_statement | insert_statement | delete_statement | select_statement ;
restricted_statement
  : create_table_statement
  | alter_table_statement
  | create_index_statement
  | create_database_statement
  | alter_database_statement
  | rename_database_statement
  | create_view_statement
  | alter_view_statement
  | call_statement
  | prepared_statement_command
  | show_statement
  | explain_statement
  | analyze_table_statement
  | optimize_table_statement
  | repair_table_statement
  | backup_table_statement
  | restore_table_statement
  | check_table_statement
  | checksum_table_statement
  | rename_table_statement
  | create_procedure_statement
  | create_function_statement
  | create_trigger_statement
  | alter_routine_statement
  | handler_statement
  | flush_statement
  | cache_index_statement
  | load_index_statement
  | load_data_statement
  | load_master_statement
  | kill_statement
  | purge_statement
  | reset_statement
  | change_master_statement
  | slave_statement
  | grant_statement
  | create_tablespace_statement
  | alter_tablespace_statement
  | drop_tablespace_statement
  | create_logfile_group_statement
  | alter_logfile_group_statement
  | drop_logfile_group_statement
  | create_event_statement
  | alter_event_statement
  | drop_event_statement
  | revoke_statement
  | create_user_statement
  | rename_user_statement
  | install_plugin_statement
  | uninstall_plugin_statement
  | replace_statement
  | set_statement
  | use_statement
  | drop_statement
  | do_statement
  | truncate_statement
  | transaction_statement
  ;
