/* Administration and replication: HANDLER, FLUSH, CACHE INDEX, LOAD INDEX,
   LOAD DATA INFILE and the loads from a master, KILL, PURGE, RESET,
   CHANGE MASTER and starting and stopping the slave threads. */

handler_statement
  : HANDLER handler_action { YYGUARD; BUILD($$, RPN_Handler, $1, $2); SUPPORTED($$, "4.0.0", "HANDLER Statement"); WRAP($$, RPN_Stmt); }
  ;
handler_action
  : table_name OPEN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | table_name OPEN optional_as identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | table_name READ first_or_next where_clause limit_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  | table_name CLOSE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | table_name READ simple_name index_position where_clause limit_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
  ;
first_or_next : FIRST | NEXT ;
index_position
  : handler_comparison expression_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | FIRST | NEXT | PREV | LAST
  ;
handler_comparison : Equal | GreaterThanOrEqual | LessThanOrEqual | LessThan | GreaterThan ;

flush_statement
  : FLUSH binlog_option flush_options { YYGUARD; BUILD($$, RPN_Flush, $1, $2, $3); WRAP($$, RPN_Stmt); }
  | FLUSH binlog_option flush_options ',' table_keyword table_name_list
      { YYGUARD; BUILD($$, RPN_Flush, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
  | FLUSH binlog_option table_keyword table_name_list { YYGUARD; BUILD($$, RPN_Flush, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
  ;
flush_options
  : flush_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | flush_options ',' flush_option { YYGUARD; APPEND($$, $2, $3); }
  ;
flush_option
  : DES_KEY_FILE | HOSTS | LOGS | PRIVILEGES | STATUS | USER_RESOURCES | table_keyword
  | MASTER { YYGUARD; DEPRECATED($$, "3.23.26", "use RESET MASTER", "FLUSH MASTER"); }
  | SLAVE { YYGUARD; DEPRECATED($$, "3.23.26", "use RESET SLAVE", "FLUSH SLAVE"); }
  | QUERY CACHE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | TABLES WITH READ LOCK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  ;

cache_index_statement
  : CACHE INDEX cached_tables IN_ key_cache_name
      { YYGUARD; BUILD($$, RPN_CacheIndex, $1, $2, $3, $4, $5); SUPPORTED($$, "4.1.0", "CACHE INDEX Statement"); WRAP($$, RPN_Stmt); }
  ;
key_cache_name : identifier | DEFAULT ;
cached_tables
  : cached_table { YYGUARD; WRAP($$, TMP_LIST2); }
  | cached_tables ',' cached_table { YYGUARD; APPEND($$, $2, $3); }
  ;
cached_table
  : table_name { YYGUARD; WRAP($$, RPN_CachedTable); }
  | table_name '(' index_name_items ')' { YYGUARD; WRAP($3, RPN_IndexList); BUILD($$, RPN_CachedTable, $1, $2, $3, $4); }
  | table_name index_keyword '(' index_name_items ')'
      { YYGUARD; WRAP($4, RPN_IndexList); BUILD($$, RPN_CachedTable, $1, $2, $3, $4, $5); }
  ;
index_name_items
  : simple_name { YYGUARD; WRAP($$, TMP_LIST2); }
  | index_name_items ',' simple_name { YYGUARD; APPEND($$, $2, $3); }
  ;
load_index_statement
  : LOAD INDEX INTO CACHE cached_tables { YYGUARD; BUILD($$, RPN_LoadIndexIntoCache, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
  | LOAD INDEX INTO CACHE cached_tables IGNORE_ LEAVES
      { YYGUARD; BUILD($6, TMP_LIST, $6, $7); BUILD($$, RPN_LoadIndexIntoCache, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
  ;

load_data_statement
  : LOAD DATA load_priority load_local INFILE string_expression duplicate_handling INTO TABLE table_name load_character_set fields_clause lines_clause ignore_lines load_columns load_assignments
      { YYGUARD; if (!IS_EMPTY($4)) { SUPPORTED($4, "3.22.0", "LOCAL option"); }
        BUILD($$, RPN_LoadDataInfile, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16); WRAP($$, RPN_Stmt); }
  ;
load_priority : | LOW_PRIORITY | CONCURRENT ;
load_local : | LOCAL ;
load_character_set
  :
  | character_set_keyword charset_name
      { YYGUARD; BUILD($$, RPN_CharacterSet, $1, $2); SUPPORTED($$, "5.1.17", "CHARACTER SET charset"); }
  ;
ignore_lines : | IGNORE_ IntegerLiteral LINES { YYGUARD; LIMIT_NUMBER($2); BUILD($$, TMP_LIST, $1, $2, $3); } ;
load_columns
  :
  | '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | '(' load_column_items ')' { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
load_column_items
  : load_column { YYGUARD; WRAP($$, TMP_LIST2); }
  | load_column_items ',' load_column { YYGUARD; APPEND($$, $2, $3); }
  ;
load_column
  : column_name { YYGUARD; WRAP($$, RPN_Column); }
  | AtIdentifier { YYGUARD; SUPPORTED($1, "5.0.3", "Variable as load destination"); WRAP($$, RPN_QName); WRAP($$, RPN_Column); }
  ;
load_assignments : | SET assignment_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;
load_master_statement
  : LOAD DATA FROM MASTER
      { YYGUARD; BUILD($$, RPN_LoadDataFromMaster, $1, $2, $3, $4);
        DEPRECATED($$, "4.1.0", "use the tools mysqldump and mysqlhotcopy", "LOAD DATA FROM MASTER"); WRAP($$, RPN_Stmt); }
  | LOAD TABLE table_name FROM MASTER
      { YYGUARD; BUILD($$, RPN_LoadTableFromMaster, $1, $2, $3, $4, $5);
        DEPRECATED($$, "4.1.0", "use the tools mysqldump and mysqlhotcopy", "LOAD DATA FROM MASTER"); WRAP($$, RPN_Stmt); }
  ;

kill_statement
  : KILL expression { YYGUARD; BUILD($$, RPN_Kill, $1, $2); SUPPORTED($$, "3.22.9", "KILL Statement"); WRAP($$, RPN_Stmt); }
  | KILL QUERY expression
      { YYGUARD; SUPPORTED($2, "5.0.0", "QUERY"); BUILD($$, RPN_Kill, $1, $2, $3); SUPPORTED($$, "3.22.9", "KILL Statement"); WRAP($$, RPN_Stmt); }
  | KILL CONNECTION expression
      { YYGUARD; SUPPORTED($2, "5.0.0", "CONNECTION"); BUILD($$, RPN_Kill, $1, $2, $3); SUPPORTED($$, "3.22.9", "KILL Statement");
        WRAP($$, RPN_Stmt); }
  ;
purge_statement
  : PURGE log_kind LOGS purge_limit expression
      { YYGUARD; if ($2.tokennum == BINARY) { SUPPORTED($2, "4.1.1", "BINARY"); }
        if ($4.tokennum == BEFORE) { SUPPORTED($4, "4.1.0", "BEFORE"); }
        BUILD($$, RPN_Purge, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
  ;
log_kind : MASTER | BINARY ;
purge_limit : TO | BEFORE ;
reset_statement
  : RESET reset_options { YYGUARD; BUILD($$, RPN_Reset, $1, $2); SUPPORTED($$, "3.23.26", "RESET Statement"); WRAP($$, RPN_Stmt); }
  ;
reset_options
  : reset_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | reset_options ',' reset_option { YYGUARD; APPEND($$, $2, $3); }
  ;
reset_option
  : MASTER
  | QUERY CACHE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | SLAVE { YYGUARD; SUPPORTED($$, "3.23.26", "RESET SLAVE Statement"); }
  ;
change_master_statement
  : CHANGE MASTER TO master_options
      { YYGUARD; BUILD($$, RPN_ChangeMaster, $1, $2, $3, $4); SUPPORTED($$, "3.23.23", "CHANGE MASTER"); WRAP($$, RPN_Stmt); }
  ;
master_options
  : master_option { YYGUARD; WRAP($$, TMP_LIST2); }
  | master_options ',' master_option { YYGUARD; APPEND($$, $2, $3); }
  ;
master_option
  : master_text_option Equal string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | master_number_option Equal IntegerLiteral { YYGUARD; LIMIT_NUMBER($3); BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
master_text_option
  : MASTER_BIND { YYGUARD; SUPPORTED($$, "5.1.22", "MASTER_BIND"); }
  | MASTER_HOST | MASTER_USER | MASTER_PASSWORD | MASTER_LOG_FILE
  | RELAY_LOG_FILE { YYGUARD; SUPPORTED($$, "4.0.2", "RELAY_LOG_FILE"); }
  | MASTER_SSL_CA { YYGUARD; SUPPORTED($$, "4.1.1", "MASTER_SSL_CA"); }
  | MASTER_SSL_CAPATH { YYGUARD; SUPPORTED($$, "4.1.1", "MASTER_SSL_CAPATH"); }
  | MASTER_SSL_CERT { YYGUARD; SUPPORTED($$, "4.1.1", "MASTER_SSL_CERT"); }
  | MASTER_SSL_KEY { YYGUARD; SUPPORTED($$, "4.1.1", "MASTER_SSL_KEY"); }
  | MASTER_SSL_CIPHER { YYGUARD; SUPPORTED($$, "4.1.1", "MASTER_SSL_CIPHER"); }
  ;
master_number_option
  : MASTER_PORT | MASTER_CONNECT_RETRY | MASTER_LOG_POS
  | RELAY_LOG_POS { YYGUARD; SUPPORTED($$, "4.0.2", "RELAY_LOG_POS"); }
  | MASTER_SSL { YYGUARD; SUPPORTED($$, "4.1.1", "MASTER_SSL"); }
  | MASTER_SSL_VERIFY_SERVER_CERT { YYGUARD; SUPPORTED($$, "5.1.18", "MASTER_SSL_VERIFY_SERVER_CERT"); }
  | MASTER_HEARTBEAT_PERIOD { YYGUARD; SUPPORTED($$, "5.1.22", "MASTER_HEARTBEAT_PERIOD"); }
  ;
slave_statement
  : start_slave thread_list { YYGUARD; BUILD($$, RPN_Start, $1, $2); WRAP($$, RPN_Stmt); }
  | start_slave until_clause { YYGUARD; BUILD($$, RPN_Start, $1, $2); WRAP($$, RPN_Stmt); }
  | start_slave SQL_THREAD until_clause { YYGUARD; BUILD($$, RPN_Start, $1, $2, $3); WRAP($$, RPN_Stmt); }
  | stop_slave thread_list { YYGUARD; APPEND($$, $2); WRAP($$, RPN_Stmt); }
  ;
start_slave
  : START SLAVE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | SLAVE START { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "4.0.5", "Use START SLAVE", "SLAVE START Statement"); }
  ;
stop_slave
  : STOP SLAVE { YYGUARD; BUILD($$, RPN_Stop, $1, $2); }
  | SLAVE STOP { YYGUARD; BUILD($$, RPN_Stop, $1, $2); DEPRECATED($$, "4.0.5", "Use STOP SLAVE", "SLAVE STOP Statement"); }
  ;
thread_list
  :
  | thread_items
  ;
thread_items
  : thread_kind { YYGUARD; WRAP($$, TMP_LIST2); }
  | thread_items ',' thread_kind { YYGUARD; APPEND($$, $2, $3); }
  ;
thread_kind : IO_THREAD | SQL_THREAD ;
until_clause
  : UNTIL MASTER_LOG_FILE Equal string_expression ',' MASTER_LOG_POS Equal IntegerLiteral
      { YYGUARD; LIMIT_NUMBER($8); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); SUPPORTED($$, "4.1.1", "UNTIL Clause"); }
  | UNTIL RELAY_LOG_FILE Equal string_expression ',' RELAY_LOG_POS Equal IntegerLiteral
      { YYGUARD; LIMIT_NUMBER($8); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); SUPPORTED($$, "4.1.1", "UNTIL Clause"); }
  ;
