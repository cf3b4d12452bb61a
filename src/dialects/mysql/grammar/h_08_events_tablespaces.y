/* Tablespaces, logfile groups and events. */

create_tablespace_statement
  : CREATE TABLESPACE simple_name tablespace_options
      { YYGUARD; BUILD($$, RPN_CreateTablespace, $1, $2, $3, $4); VERSIONED_STATEMENT($$, "5.1.6", "CREATE TABLESPACE"); }
  ;
tablespace_options
  : tablespace_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | tablespace_options tablespace_option { YYGUARD; APPEND($$, $2); }
  ;
tablespace_option
  : add_datafile | extent_size | engine_option | initial_size
  | USE LOGFILE GROUP simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  ;
alter_tablespace_statement
  : ALTER TABLESPACE simple_name alter_tablespace_options
      { YYGUARD; BUILD($$, RPN_AlterTablespace, $1, $2, $3, $4); VERSIONED_STATEMENT($$, "5.1.6", "ALTER TABLESPACE"); }
  ;
alter_tablespace_options
  : alter_tablespace_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | alter_tablespace_options alter_tablespace_option { YYGUARD; APPEND($$, $2); }
  ;
alter_tablespace_option
  : add_datafile | engine_option | initial_size
  | DROP DATAFILE string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
drop_tablespace_statement
  : DROP TABLESPACE simple_name engine_option
      { YYGUARD; WRAP($4, RPN_EngineType); BUILD($$, RPN_DropTablespace, $1, $2, $3, $4); VERSIONED_STATEMENT($$, "5.1.6", "DROP TABLESPACE"); }
  ;
add_datafile : ADD DATAFILE string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;
extent_size : EXTENT_SIZE optional_assign storage_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;
initial_size : INITIAL_SIZE optional_assign storage_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;
engine_option : ENGINE optional_assign engine_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;
storage_size
  : identifier [ int rc = StorageSize($1, yytrial); if (rc != 0) return rc; YYGUARD; WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); ]
  | IntegerLiteral { YYGUARD; LIMIT_NUMBER($$); }
  | FloatLiteral { YYGUARD; LIMIT_NUMBER($$); }
  | DecimalLiteral { YYGUARD; LIMIT_NUMBER($$); }
  ;
create_logfile_group_statement
  : CREATE LOGFILE GROUP simple_name ADD UNDOFILE string_expression logfile_group_options
      { YYGUARD; BUILD($$, RPN_CreateLogfileGroup, $1, $2, $3, $4, $5, $6, $7, $8); VERSIONED_STATEMENT($$, "5.1.6", "CREATE LOGFILE GROUP"); }
  ;
logfile_group_options
  : logfile_group_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | logfile_group_options logfile_group_option { YYGUARD; APPEND($$, $2); }
  ;
logfile_group_option
  : initial_size | engine_option
  | UNDO_BUFFER_SIZE optional_assign storage_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
alter_logfile_group_statement
  : ALTER LOGFILE GROUP simple_name ADD UNDOFILE string_expression alter_logfile_group_options
      { YYGUARD; BUILD($$, RPN_AlterLogfileGroup, $1, $2, $3, $4, $5, $6, $7, $8); VERSIONED_STATEMENT($$, "5.1.6", "ALTER LOGFILE GROUP"); }
  ;
alter_logfile_group_options
  : alter_logfile_group_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | alter_logfile_group_options alter_logfile_group_option { YYGUARD; APPEND($$, $2); }
  ;
alter_logfile_group_option : initial_size | engine_option ;
drop_logfile_group_statement
  : DROP LOGFILE GROUP simple_name engine_option
      { YYGUARD; WRAP($5, RPN_EngineType); BUILD($$, RPN_DropLogfileGroup, $1, $2, $3, $4, $5);
        VERSIONED_STATEMENT($$, "5.1.6", "DROP LOGFILE GROUP"); }
  ;

/* ---- events ---- */
create_event_statement
  : CREATE definer_clause_option EVENT if_not_exists qualified_name schedule completion_option enable_option event_comment event_body
      { YYGUARD; if (!IS_EMPTY($2)) { SUPPORTED($2, "5.1.17", "DEFINER = user | CURRENT_USER"); }
        BUILD($$, RPN_CreateEventStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); VERSIONED_STATEMENT($$, "5.1.6", "CREATE EVENT"); }
  ;
alter_event_statement
  : ALTER definer_clause_option EVENT qualified_name schedule_option completion_option event_rename enable_option event_comment event_body_option
      { YYGUARD; if (!IS_EMPTY($2)) { SUPPORTED($2, "5.1.17", "DEFINER = user | CURRENT_USER"); }
        BUILD($$, RPN_AlterEventStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); VERSIONED_STATEMENT($$, "5.1.6", "ALTER EVENT"); }
  ;
drop_event_statement
  : DROP EVENT if_exists qualified_name
      { YYGUARD; BUILD($$, RPN_DropEvent, $1, $2, $3, $4); VERSIONED_STATEMENT($$, "5.1.6", "DROP EVENT"); }
  ;
schedule_option : | schedule ;
schedule
  : ON SCHEDULE AT additive_expression { YYGUARD; BUILD($$, RPN_EventSchedule, $1, $2, $3, $4); }
  | ON SCHEDULE EVERY expression interval_unit event_starts event_ends
      { YYGUARD; BUILD($$, RPN_EventSchedule, $1, $2, $3, $4, $5, $6, $7); }
  ;
event_starts : | STARTS additive_expression { YYGUARD; BUILD($$, RPN_EventStarts, $1, $2); } ;
event_ends : | ENDS additive_expression { YYGUARD; BUILD($$, RPN_EventEnds, $1, $2); } ;
completion_option
  :
  | ON COMPLETION PRESERVE { YYGUARD; BUILD($$, RPN_EventCompletion, $1, $2, $3); }
  | ON COMPLETION NOT_ PRESERVE { YYGUARD; BUILD($$, RPN_EventCompletion, $1, $2, $3, $4); }
  ;
enable_option
  :
  | ENABLE { YYGUARD; WRAP($$, RPN_EnableDisable); }
  | DISABLE { YYGUARD; WRAP($$, RPN_EnableDisable); }
  | DISABLE ON SLAVE { YYGUARD; SUPPORTED_RANGE($2, "5.1.18", $2, $3, "ON SLAVE"); BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
event_rename : | RENAME TO qualified_name { YYGUARD; BUILD($$, RPN_NewName, $1, $2, $3); } ;
event_comment : | COMMENT string_expression { YYGUARD; BUILD($$, RPN_CommentClause, $1, $2); } ;
event_body_option : | event_body ;
event_body : DO event_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;
event_statement
  : simple_routine_statement | begin_end_block | if_statement | case_statement | loop_statement | while_statement
  ;
