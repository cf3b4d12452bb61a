/* ---- the chunk: nothing (a comment chunk), one entry or one directive ---- */
chunk
    : { YYGUARD; SetEmptyRoot(); }
    | entry { YYGUARD; WRAP($1, RPN_Stmt); BUILD($$, RPN_StmtList, $1); BUILD($$, RPN_Chunk, $$); SET_ROOT($$); }
    | directive { YYGUARD; WRAP($1, RPN_Stmt); BUILD($$, RPN_StmtList, $1); BUILD($$, RPN_Chunk, $$); SET_ROOT($$); }
    ;

entry
    : NetServiceNameIdentifier Equal value
      { YYGUARD; CHECKED(CheckEntryName($1)); WRAP($1, RPN_QName); BUILD($1, RPN_ParamName, $1, $2);
        BUILD($$, RPN_Parameters, $1, $3); WRAP($$, RPN_TnsNameDefinition); }
    ;

value
    : description
    | description_list
    | address
    ;

directive
    : ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal generated_severity
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (NothingFollows()) MESSAGE_FROM($3, GeneratedSeverity($5), GeneratedText($5), "zk7pragma");
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

generated_severity
    : ERROR_
    | WARNING
    | INFO
    | TEST
    ;

/* ---- groups: ( KEY = item ... ), the items gathered in one RPN_ParamList ---- */
description_list
    : '(' DESCRIPTION_LIST Equal description_list_items ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    ;
description_list_items
    : description_list_item { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | description_list_items description_list_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
description_list_item
    : description
    | p_failover
    | p_load_balance
    | p_source_route
    | unknown_param
    ;

description
    : '(' DESCRIPTION Equal description_items ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    ;
description_items
    : description_item { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | description_items description_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
description_item
    : address
    | address_list
    | connect_data
    | p_source_route
    | p_enable
    | p_failover
    | p_load_balance
    | p_sdu
    | p_send_buf_size
    | p_recv_buf_size
    | p_type_of_service
    | security
    | p_connect_timeout
    | p_retry_count
    | p_transport_connect_timeout
    | p_scan_retries
    | unknown_param
    ;

address_list
    : '(' ADDRESS_LIST Equal address_list_items ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    ;
address_list_items
    : address_list_item { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | address_list_items address_list_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
address_list_item
    : address
    | p_load_balance
    | p_failover
    | p_source_route
    | unknown_param
    ;

/* The two buffer sizes may close an address, each once, in either order. */
address
    : '(' ADDRESS Equal address_items ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    | '(' ADDRESS Equal address_items address_buffers ')'
      { YYGUARD; APPEND($4, $5); PARAM($$, $1, $2, $3, $4, $6); }
    ;
address_items
    : address_item { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | address_items address_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
address_item
    : p_protocol
    | p_port
    | p_host
    | p_key
    | p_pipe
    | p_server
    | p_community
    | p_node
    | p_object
    | p_service
    | p_program
    | p_argv0
    | p_args
    | unknown_param
    ;
address_buffers
    : p_recv_buf_size
    | p_send_buf_size
    | p_recv_buf_size p_send_buf_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | p_send_buf_size p_recv_buf_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

connect_data
    : '(' CONNECT_DATA Equal connect_data_items ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    ;
connect_data_items
    : connect_data_item { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | connect_data_items connect_data_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
connect_data_item
    : p_service_name
    | p_sid
    | p_server
    | p_instance_name
    | p_instance_role
    | p_global_name
    | p_rdb_database
    | p_server_name
    | p_service
    | p_presentation
    | p_hs
    | failover_mode
    | unknown_param
    ;

failover_mode
    : '(' FAILOVER_MODE Equal failover_mode_items ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    ;
failover_mode_items
    : failover_mode_item { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | failover_mode_items failover_mode_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
failover_mode_item
    : p_type
    | p_method
    | p_backup
    | p_retries
    | p_delay
    | unknown_param
    ;

security
    : '(' SECURITY Equal p_ssl_server_cert_dn ')'
      { YYGUARD; BUILD($4, RPN_ParamList, $4); PARAM($$, $1, $2, $3, $4, $5); }
    ;

/* Any other ( name = name ): accepted with a warning. The name before '='
   has rules of its own, so that a value's words read on to its ')'. */
unknown_param
    : '(' param_name Equal name ')'
      { YYGUARD; WRAP($2, RPN_QName); BUILD($2, RPN_ParamName, $2, $3); BUILD($4, RPN_Param, $2, $4);
        MESSAGE($4, SEV_WARNING, "Unknown or undocumented parameter, check spelling");
        BUILD($$, TMP_LIST, $1, $4, $5); }
    ;

/* ---- leaf parameters with a yes-or-no value ---- */
p_source_route : '(' SOURCE_ROUTE Equal yes_no ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_load_balance : '(' LOAD_BALANCE Equal yes_no ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_failover : '(' FAILOVER Equal yes_no ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
yes_no
    : ON
    | OFF
    | YES
    | NO
    | TRUE_
    | FALSE_
    ;

/* ---- leaf parameters with a number ---- */
p_port : '(' PORT Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_sdu : '(' SDU Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_send_buf_size : '(' SEND_BUF_SIZE Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_recv_buf_size : '(' RECV_BUF_SIZE Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_connect_timeout : '(' CONNECT_TIMEOUT Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_retry_count : '(' RETRY_COUNT Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_retries : '(' RETRIES Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
/* RETRIES of a description (not of FAILOVER_MODE) came with the SCAN listeners. */
p_scan_retries
    : '(' RETRIES Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); SUPPORTED($$, "11g SCAN", "RETRIES"); }
    ;
p_delay : '(' DELAY Equal number ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
number
    : identifier { YYGUARD; CHECKED(CheckNumber($1)); BUILD($$, RPN_QName, $1); }
    ;

/* ---- leaf parameters with a name ---- */
p_host : '(' HOST Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_key : '(' KEY Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_pipe : '(' PIPE Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_community : '(' COMMUNITY Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_node : '(' NODE Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_object : '(' OBJECT Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_service : '(' SERVICE Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_program : '(' PROGRAM Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_argv0 : '(' ARGV0 Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_args : '(' ARGS Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_service_name : '(' SERVICE_NAME Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_sid : '(' SID_ Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_instance_name : '(' INSTANCE_NAME Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_global_name : '(' GLOBAL_NAME Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_rdb_database : '(' RDB_DATABASE Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_server_name : '(' SERVER_NAME Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_presentation : '(' PRESENTATION Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_backup : '(' BACKUP Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_type_of_service : '(' TYPE_OF_SERVICE Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_transport_connect_timeout
    : '(' TRANSPORT_CONNECT_TIMEOUT Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    ;
p_ssl_server_cert_dn : '(' SSL_SERVER_CERT_DN Equal name ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;

/* ---- leaf parameters with fixed values ---- */
p_enable : '(' ENABLE Equal BROKEN ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_hs : '(' HS Equal OK ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
p_server
    : '(' SERVER Equal server_value ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    | '(' SRVR Equal server_value ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); }
    ;
server_value
    : DEDICATED
    | SHARED
    | POOLED
    | NT_CLUSTER
    | name
    ;
p_instance_role : '(' INSTANCE_ROLE Equal instance_role_value ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
instance_role_value
    : PRIMARY
    | SECONDARY
    | ANY
    ;
p_type : '(' TYPE Equal failover_type ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
failover_type
    : SESSION
    | SELECT
    | NONE
    ;
p_method : '(' METHOD Equal failover_method ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
failover_method
    : BASIC
    | PRECONNECT
    ;
p_protocol : '(' PROTOCOL Equal protocol_value ')' { YYGUARD; PARAM($$, $1, $2, $3, $4, $5); } ;
protocol_value
    : IPC
    | NMP
    | SDP
    | TCP
    | TCPS
    | SPX
    | DECNET
    | BEQ
    | name
    ;

/* ---- values ---- */
name
    : name_words { YYGUARD; BUILD($$, RPN_QName, $1); }
    ;
name_words
    : StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | identifier { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | name_words identifier { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

param_name
    : param_name_words { YYGUARD; BUILD($$, RPN_QName, $1); }
    ;
param_name_words
    : StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | identifier { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | param_name_words identifier { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* Any token where a name belongs is taken as one: keywords silently, other
   tokens with an error (the identifier fallback). */
identifier
    : Identifier
    | error [ CHECKED(IdentifierFallback($1)); YYGUARD; RENAME($$, RPT_Identifier_); ]
    ;
