/* Name shapes of the DDL and utility statements: one-part names, names of
   two or three parts naming a column or constraint through its table,
   remote objects, database.table-space, server types, transform types,
   single columns; the keywords accepted as correlation names; the
   database-partition clauses; the keyword lists that
   name federated options (the keyword is the option's name and keeps its
   kind). */

name1
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

/* COMMENT ON COLUMN and COMMENT ON CONSTRAINT: the object through its table. */
column_through_table_name
    : identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

/* server.object or server.schema.object */
remote_object_name
    : identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

/* IN database.table-space of CREATE TABLE. */
database_tablespace_name
    : identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); WRAP($$, RPN_TablespaceAttribute); }
    ;

/* A name used as an expression. */
name_expression
    : qualified_name { YYGUARD; UDB_EXPR($1, UDB_QNAME); $$ = $1; }
    ;

/* One identifier as a column (LOCAL NAME, ADD SCOPE, ordered keys). */
single_column
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Column); $$ = $1; }
    ;

server_type_name
    : identifier
    | identifier '/' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

transform_type_name
    : identifier
    | identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* Keywords accepted as correlation names, with an information note. */
correlation_keyword
    : correlation_keyword_word { YYGUARD; UDB_KEYWORD_NOTE($1); RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

correlation_keyword_word
    : DO | EXCEPT | FETCH | FOR | GROUP | HAVING | INTERSECT | OPTIMIZE | ORDER | TABLESAMPLE | UNION | WITH | ONLY
    ;

/* ---- Database partitions ---- */

/* Partitions of CREATE DATABASE PARTITION GROUP. */
opt_partition_group_partitions
    : { }
    | ON ALL partition_keyword_plural { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ON partition_keyword_any '(' partition_number_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* Partitions of table-space containers. */
container_partitions
    : ON partition_keyword_any '(' partition_number_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* Partition groups of CREATE BUFFERPOOL. */
opt_bufferpool_partition_groups
    : { }
    | ALL partition_keyword_plural { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | partition_group_keyword partition_group_names { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

partition_group_keyword
    : DATABASE PARTITION GROUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | NODEGROUP
    ;

partition_group_names
    : name1 { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | partition_group_names ',' name1 { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- Federated option names ---- */

nickname_column_option
    : ALL_VALUES | DEFAULT | DELIMITER | DOCUMENT | ESCAPE_INPUT | FOREIGN_KEY | INDEX | IS_REPEATING
    | NUMERIC_STRING | PRIMARY_KEY | REMOTE_NAME | SOAPACTIONCOLUMN | TEMPLATE | URLCOLUMN
    | VARCHAR_NO_TRAILING_BLANKS | XPATH
    ;

function_mapping_option
    : DISABLE | INITIAL_INSTS | INITIAL_IOS | IOS_PER_ARGBYTE | IOS_PER_INVOC | INSTS_PER_ARGBYTE
    | INSTS_PER_INVOC | PERCENT_ARGBYTES | REMOTE_NAME
    ;

nickname_option
    : ALL_VERSIONS | APPLICATIONID | BUSOBJ_NAME | CATEGORY | COLUMN_DELIMITER | DATASOURCE | DIRECTORY_PATH
    | FILE_PATH | FOLDERS | HMMTYPE | INSTANCE_PARSE_TIME | IS_REG_TABLE | KEY_COLUMN | MAXHIT | NAMESPACES
    | NEXT_TIME | PARENT | PROCESSORS | RANGE | REMOTE_OBJECT | SOAPACTION | SORTED | SORTFIELD | SORTORDER
    | STREAMING | TEMPLATE | TOTALMAXHIT | TIMEOUT | URL | VALIDATE | VALIDATE_DATA_FILE | VERTICAL_TABLE | XPATH
    | XPATH_EVAL_TIME
    ;

/* Server option names: the keywords and any identifier, as RPN_QName. */
federated_server_option
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | server_option_keyword { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

server_option_keyword
    : CODEPAGE | COLLATING_SEQUENCE | COMM_RATE | CONNECTSTRING | CPU_RATIO | DATEFORMAT | DB2_MAXIMAL_PUSHDOWN
    | DBNAME | FOLD_ID | FOLD_PW | IFILE | INFORMIX_LOCK_MODE | IO_RATIO | IUD_APP_SVPT_ENFORCE | LOGIN_TIMEOUT
    | NODE | PACKET_SIZE | PASSWORD | PLAN_HINTS | PUSHDOWN | TIMEOUT | TIMEFORMAT | TIMESTAMPFORMAT
    | VARCHAR_NO_TRAILING_BLANKS | CASE_SENSITIVE | CONTENT_DIR | DAEMON_PORT | ES_HOST | ES_PORT | ES_TRACING
    | ES_TRACELEVEL | ES_TRACEFILENAME | HMMPFAM_OPTIONS | HMMSEARCH_OPTIONS | MAX_ROWS_NODE | OS_TYPE | PORT
    | PROCESSORS | PROXU_AUTHID | PROXY_PASSWORD | PROXY_SERVER_NAME | PROXY_SERVER_PORT | PROXY_TYPE | RDBMS_TYPE
    | SOCKET_TIMEOUT | TRANSACTIONS | USE_CLOB_SEQUENCE | APP_TYPE | FAULT_QUEUE | MQ_CONN_NAME | MQ_MANAGER
    | MQ_RESPONSE_TIMEOUT | MQ_SVRCONN_CHANNELNAME | REQUEST_QUEUE | RESPONSE_QUEUE
    ;
