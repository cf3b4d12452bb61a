/* Rules 1192..1287: the resource governor (ALTER RESOURCE GOVERNOR,
   CREATE and ALTER RESOURCE POOL and WORKLOAD GROUP), CREATE EVENT SESSION
   with the event-session clauses ALTER EVENT SESSION shares (event and
   target additions and changes, session options, state), CREATE BROKER
   PRIORITY, CREATE CRYPTOGRAPHIC PROVIDER, CREATE DATABASE ENCRYPTION KEY and
   CREATE and ALTER MESSAGE TYPE. Each statement is an alternative of
   definition_statement and is outside the SQL Azure subset; the clauses
   build temporary groups and lists that dissolve into the statement node. */

definition_statement
    : /*#1192*/ ALTER RESOURCE GOVERNOR DISABLE
      { YYGUARD; BUILD($1, RPN_AlterResourceGovernor, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER RESOURCE GOVERNOR"); }
    | /*#1193*/ ALTER RESOURCE GOVERNOR RECONFIGURE
      { YYGUARD; BUILD($1, RPN_AlterResourceGovernor, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER RESOURCE GOVERNOR"); }
    | /*#1194*/ ALTER RESOURCE GOVERNOR RESET STATISTICS
      { YYGUARD; BUILD($1, RPN_AlterResourceGovernor, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER RESOURCE GOVERNOR"); }
    | /*#1195*/ ALTER RESOURCE GOVERNOR WITH '(' CLASSIFIER_FUNCTION Equal two_part_name ')'
      { YYGUARD; BUILD($1, RPN_AlterResourceGovernor, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER RESOURCE GOVERNOR"); }
    | /*#1196*/ ALTER RESOURCE GOVERNOR WITH '(' CLASSIFIER_FUNCTION Equal NULL_ ')'
      { YYGUARD; BUILD($1, RPN_AlterResourceGovernor, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER RESOURCE GOVERNOR"); }
    | /*#1197*/ ALTER RESOURCE POOL simple_name opt_pool_options
      { YYGUARD; BUILD($1, RPN_AlterResourcePool, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER RESOURCE POOL"); }
    | /*#1198*/ CREATE RESOURCE POOL simple_name opt_pool_options
      { YYGUARD; BUILD($1, RPN_CreateResourcePool, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE RESOURCE POOL"); }
    | /*#1199*/ ALTER WORKLOAD GROUP simple_name opt_workload_options opt_workload_pool
      { YYGUARD; BUILD($1, RPN_AlterWorkloadGroup, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER WORKLOAD GROUP"); }
    | /*#1200*/ CREATE WORKLOAD GROUP simple_name opt_workload_options opt_workload_pool
      { YYGUARD; BUILD($1, RPN_CreateWorkloadGroup, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE WORKLOAD GROUP"); }
    | /*#1201*/ CREATE EVENT SESSION simple_name ON SERVER event_add_list opt_target_add_list opt_event_session_options
      { YYGUARD; BUILD($1, RPN_CreateEventSession, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE EVENT SESSION"); }
    | /*#1202*/ CREATE BROKER PRIORITY simple_name FOR CONVERSATION opt_broker_contract_options
      { YYGUARD; BUILD($1, RPN_CreateBrokerPriority, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE BROKER PRIORITY"); }
    | /*#1203*/ CREATE CRYPTOGRAPHIC PROVIDER simple_name FROM FILE Equal string_constant
      { YYGUARD; BUILD($1, RPN_CreateCryptographicProvider, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE CRYPTOGRAPHIC PROVIDER"); }
    | /*#1204*/ CREATE DATABASE ENCRYPTION KEY WITH ALGORITHM Equal database_key_algorithm
      ENCRYPTION BY SERVER CERTIFICATE certificate_name
      { YYGUARD; BUILD($9, TMP_LIST, $9, $10, $11, $12, $13);
        BUILD($1, RPN_CreateDatabaseEncryptionKey, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE DATABASE ENCRYPTION KEY"); }
    | /*#1205*/ CREATE MESSAGE TYPE message_type_name opt_crypto_owner opt_message_validation
      { YYGUARD; BUILD($1, RPN_CreateMessageType, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE MESSAGE TYPE"); }
    | /*#1206*/ ALTER MESSAGE TYPE message_type_name opt_message_validation
      { YYGUARD; BUILD($1, RPN_AlterMessageType, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER MESSAGE TYPE"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_pool_options
    : /*#1207*/ %prec LOW_PRECEDENCE
    | /*#1208*/ WITH '(' pool_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

pool_option_list
    : /*#1209*/ pool_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1210*/ pool_option_list ',' pool_option { YYGUARD; APPEND($1, $2, $3); }
    ;

pool_option
    : /*#1211*/ MIN_CPU_PERCENT Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1212*/ MAX_CPU_PERCENT Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1213*/ MIN_MEMORY_PERCENT Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1214*/ MAX_MEMORY_PERCENT Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_workload_options
    : /*#1215*/ %prec LOW_PRECEDENCE
    | /*#1216*/ WITH '(' workload_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

workload_option_list
    : /*#1217*/ workload_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1218*/ workload_option_list ',' workload_option { YYGUARD; APPEND($1, $2, $3); }
    ;

workload_option
    : /*#1219*/ IMPORTANCE Equal LOW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1220*/ IMPORTANCE Equal MEDIUM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1221*/ IMPORTANCE Equal HIGH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1222*/ REQUEST_MAX_MEMORY_GRANT_PERCENT Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1223*/ REQUEST_MAX_CPU_TIME_SEC Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1224*/ REQUEST_MEMORY_GRANT_TIMEOUT_SEC Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1225*/ MAX_DOP Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1226*/ GROUP_MAX_REQUESTS Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_workload_pool
    : /*#1227*/
    | /*#1228*/ USING simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_broker_contract_options
    : /*#1229*/
    | /*#1230*/ SET '(' broker_contract_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_message_validation
    : /*#1231*/
    | /*#1232*/ VALIDATION Equal NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1233*/ VALIDATION Equal EMPTY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1234*/ VALIDATION Equal WELL_FORMED_XML { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1235*/ VALIDATION Equal VALID_XML WITH SCHEMA COLLECTION full_object_name
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5, $6, $7); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* Event additions: CREATE EVENT SESSION takes them, ALTER EVENT SESSION
   takes them among its event changes. */
event_add_list
    : /*#1236*/ event_add { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1237*/ event_add_list ',' event_add { YYGUARD; APPEND($1, $2, $3); }
    ;

event_add
    : /*#1238*/ ADD EVENT event_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1239*/ ADD EVENT event_object_name '(' event_clause_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

/* The clauses of an event follow each other without separator. */
event_clause_list
    : /*#1240*/ event_clause { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1241*/ event_clause_list event_clause { YYGUARD; APPEND($1, $2); }
    ;

event_clause
    : /*#1242*/ SET event_assignment_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1243*/ ACTION '(' event_object_name_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1244*/ WHERE search_condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

event_assignment_list
    : /*#1245*/ event_assignment { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1246*/ event_assignment_list ',' event_assignment { YYGUARD; APPEND($1, $2, $3); }
    ;

event_assignment
    : /*#1247*/ simple_name Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1248*/ simple_name Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

event_object_name_list
    : /*#1249*/ event_object_name { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1250*/ event_object_name_list ',' event_object_name { YYGUARD; APPEND($1, $2, $3); }
    ;

/* An event, action or target: one to three dot-separated parts. */
event_object_name
    : /*#1251*/ dotted_identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

opt_target_add_list
    : /*#1252*/
    | /*#1253*/ target_add_list
    ;

target_add_list
    : /*#1254*/ target_add { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1255*/ target_add_list ',' target_add { YYGUARD; APPEND($1, $2, $3); }
    ;

target_add
    : /*#1256*/ ADD TARGET event_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1257*/ ADD TARGET event_object_name '(' SET event_assignment_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

event_change_list
    : /*#1258*/ event_change { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1259*/ event_change_list ',' event_change { YYGUARD; APPEND($1, $2, $3); }
    ;

event_change
    : /*#1260*/ event_add
    | /*#1261*/ DROP EVENT event_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

target_change_list
    : /*#1262*/ target_change { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1263*/ target_change_list ',' target_change { YYGUARD; APPEND($1, $2, $3); }
    ;

target_change
    : /*#1264*/ target_add
    | /*#1265*/ DROP TARGET event_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_event_session_options
    : /*#1266*/ %prec LOW_PRECEDENCE
    | /*#1267*/ WITH '(' event_session_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

event_session_option_list
    : /*#1268*/ event_session_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1269*/ event_session_option_list ',' event_session_option { YYGUARD; APPEND($1, $2, $3); }
    ;

event_session_option
    : /*#1270*/ MAX_MEMORY Equal IntegerLiteral opt_event_memory_unit { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1271*/ MAX_EVENT_SIZE Equal IntegerLiteral opt_event_memory_unit { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1272*/ MAX_DISPATCH_LATENCY Equal IntegerLiteral SECONDS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1273*/ MAX_DISPATCH_LATENCY Equal INFINITE_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1274*/ EVENT_RETENTION_MODE Equal ALLOW_SINGLE_EVENT_LOSS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1275*/ EVENT_RETENTION_MODE Equal ALLOW_MULTIPLE_EVENT_LOSS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1276*/ EVENT_RETENTION_MODE Equal NO_EVENT_LOSS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1277*/ MEMORY_PARTITION_MODE Equal NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1278*/ MEMORY_PARTITION_MODE Equal PER_NODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1279*/ MEMORY_PARTITION_MODE Equal PER_CPU { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1280*/ TRACK_CAUSALITY Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1281*/ STARTUP_STATE Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_event_memory_unit
    : /*#1282*/
    | /*#1283*/ KB_
    | /*#1284*/ MB
    ;

opt_event_session_state
    : /*#1285*/
    | /*#1286*/ STATE Equal START { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1287*/ STATE Equal STOP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
