/* CREATE TRIGGER: the DML trigger on a table or view, the DDL trigger on
   ALL SERVER or DATABASE, and the assembly-implemented form of each. An
   empty decision phrase after a DML target drops the DML reading of
   ON DATABASE while the DDL reading lives. */

create_trigger_statement
    : /*#783*/ CREATE trigger_definition
      { YYGUARD; WRAP($2, RPN_TriggerBody); BUILD($$, RPN_CreateTrigger, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#784*/ CREATE trigger_definition_external opt_semicolons
      { YYGUARD; WRAP($2, RPN_TriggerBody); BUILD($1, RPN_CreateTrigger, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    ;

trigger_definition
    : /*#785*/ TRIGGER object_name ON dml_trigger_target trigger_database_decision opt_trigger_options dml_trigger_timing dml_trigger_events opt_trigger_not_for_replication AS trigger_statements
      { YYGUARD; BUILD($3, RPN_TriggerOn, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $6, $7, $8, $9, $10, $11); }
    | /*#786*/ TRIGGER object_name ON dml_trigger_target trigger_database_decision opt_trigger_options dml_trigger_timing dml_trigger_events with_append opt_trigger_not_for_replication AS trigger_statements
      { YYGUARD; BUILD($3, RPN_TriggerOn, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $6, $7, $8, $9, $10, $11, $12); }
    | /*#787*/ TRIGGER identifier ON trigger_scope opt_trigger_options ddl_trigger_timing ddl_trigger_events AS trigger_statements
      { YYGUARD; RT_LOGON_CHECK($7, $4); WRAP($2, RPN_QName); BUILD($3, RPN_TriggerOn, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8, $9); }
    ;

trigger_definition_external
    : /*#788*/ TRIGGER object_name ON dml_trigger_target trigger_database_decision opt_trigger_options dml_trigger_timing dml_trigger_events opt_trigger_not_for_replication AS external_name_clause
      { YYGUARD; BUILD($3, RPN_TriggerOn, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $6, $7, $8, $9, $10, $11); $$.IsNotSqlAzure(); }
    | /*#789*/ TRIGGER identifier ON trigger_scope opt_trigger_options ddl_trigger_timing ddl_trigger_events AS external_name_clause
      { YYGUARD; RT_LOGON_CHECK($7, $4); WRAP($2, RPN_QName); BUILD($3, RPN_TriggerOn, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8, $9);
        $$.IsNotSqlAzure(); }
    ;

dml_trigger_target
    : /*#790*/ full_object_name
    | /*#791*/ ALL
    ;

trigger_scope
    : /*#792*/ ALL SERVER
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); $$.IsNotSqlAzure(); }
    | /*#793*/ DATABASE
    ;

/* Runs on every reading: the target is the value below this empty rule. */
trigger_database_decision
    : /*#794*/ [ RT_DATABASE_DECISION($0); ]
    ;

opt_trigger_options
    : /*#795*/ { }
    | /*#796*/ WITH trigger_option_set
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

trigger_option_set
    : /*#797*/ ENCRYPTION
      { YYGUARD; WRAP($$, RPN_EncryptSource); $$.IsNotSqlAzure(); }
    | /*#798*/ trigger_execute_as
    | /*#799*/ ENCRYPTION ',' trigger_execute_as
      { YYGUARD; WRAP($1, RPN_EncryptSource); $1.IsNotSqlAzure(); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#800*/ trigger_execute_as ',' ENCRYPTION
      { YYGUARD; WRAP($3, RPN_EncryptSource); $3.IsNotSqlAzure(); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

trigger_execute_as
    : /*#801*/ exec_keyword AS execute_as_principal
      { YYGUARD; BUILD($$, RPN_Authid, $1, $2, $3);
        SUPPORTED($$, "9.0.0", "{EXEC|EXECUTE} AS {CALLER|SELF|OWNER|{'user_name'|'login_name'}}"); }
    ;

dml_trigger_timing
    : /*#802*/ FOR
      { YYGUARD; WRAP($$, RPN_TriggerTiming); }
    | /*#803*/ AFTER
      { YYGUARD; SUPPORTED($1, "8.0.0", "AFTER"); WRAP($$, RPN_TriggerTiming); }
    | /*#804*/ INSTEAD OF
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.0.0", "INSTEAD OF"); WRAP($$, RPN_TriggerTiming); }
    ;

dml_trigger_events
    : /*#805*/ dml_trigger_event
      { YYGUARD; WRAP($$, RPN_TriggerEvents); }
    | /*#806*/ dml_trigger_events ',' dml_trigger_event
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dml_trigger_event
    : /*#807*/ INSERT { YYGUARD; WRAP($$, RPN_TriggerEvent); }
    | /*#808*/ UPDATE { YYGUARD; WRAP($$, RPN_TriggerEvent); }
    | /*#809*/ DELETE_ { YYGUARD; WRAP($$, RPN_TriggerEvent); }
    ;

ddl_trigger_timing
    : /*#810*/ FOR
      { YYGUARD; WRAP($$, RPN_TriggerTiming); }
    | /*#811*/ AFTER
      { YYGUARD; WRAP($$, RPN_TriggerTiming); }
    ;

ddl_trigger_events
    : /*#812*/ identifier
      { YYGUARD; WRAP($$, RPN_TriggerEvent); WRAP($$, RPN_TriggerEvents); }
    | /*#813*/ ddl_trigger_events ',' identifier
      { YYGUARD; WRAP($3, RPN_TriggerEvent); APPEND($1, $2, $3); $$ = $1; }
    ;

with_append
    : /*#814*/ WITH APPEND
      { YYGUARD; BUILD($$, RPN_WithAppend, $1, $2); CHECK_EVENT($$, 10);
        DEPRECATED($$, "10.0.0", "WITH APPEND", "Will be removed according BOL"); $$.IsNotSqlAzure(); }
    ;

opt_trigger_not_for_replication
    : /*#815*/ { }
    | /*#816*/ NOT_ FOR REPLICATION
      { YYGUARD; BUILD($$, RPN_ForReplication, $1, $2, $3); $$.IsNotSqlAzure(); }
    ;

trigger_statements
    : /*#817*/ block_stmt_list
    ;
