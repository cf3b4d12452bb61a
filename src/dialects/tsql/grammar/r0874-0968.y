/* CREATE and ALTER PARTITION SCHEME, and the Service Broker objects:
   queues, remote service bindings, routes, services, contracts and event
   notifications. Every statement is outside the SQL Azure subset; the
   clauses build groups and lists that dissolve into the statement node. */

definition_statement
    : /*#874*/ create_partition_scheme
    | /*#875*/ alter_partition_scheme
    | /*#876*/ create_queue
    | /*#877*/ alter_queue
    | /*#878*/ create_remote_service_binding
    | /*#879*/ alter_remote_service_binding
    | /*#880*/ create_route
    | /*#881*/ alter_route
    | /*#882*/ create_service
    | /*#883*/ alter_service
    | /*#884*/ create_contract
    | /*#885*/ create_event_notification
    ;

create_partition_scheme
    : /*#886*/ CREATE PARTITION SCHEME simple_name AS PARTITION simple_name partition_filegroups
      { YYGUARD; BUILD($6, RPN_Partition, $6, $7); BUILD($1, RPN_CreatePartitionScheme, $1, $2, $3, $4, $5, $6, $8);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "CREATE PARTITION SCHEME"); NOT_SQL_AZURE($$); }
    ;

partition_filegroups
    : /*#887*/ TO '(' scheme_filegroup_list ')' { YYGUARD; BUILD($$, RPN_PartitionFilegroup, $1, $2, $3, $4); }
    | /*#888*/ ALL TO '(' scheme_filegroup ')' { YYGUARD; BUILD($$, RPN_PartitionFilegroup, $1, $2, $3, $4, $5); }
    ;

scheme_filegroup_list
    : /*#889*/ scheme_filegroup { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#890*/ scheme_filegroup_list ',' scheme_filegroup { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

scheme_filegroup
    : /*#891*/ string_constant
    | /*#892*/ simple_name
    ;

alter_partition_scheme
    : /*#893*/ ALTER PARTITION SCHEME simple_name NEXT USED
      { YYGUARD; BUILD($5, RPN_NextUsedFilegroup, $5, $6); BUILD($1, RPN_AlterPartitionScheme, $1, $2, $3, $4, $5);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "ALTER PARTITION SCHEME"); NOT_SQL_AZURE($$); }
    | /*#894*/ ALTER PARTITION SCHEME simple_name NEXT USED scheme_filegroup
      { YYGUARD; WRAP($7, RPN_PartitionFilegroup); BUILD($5, RPN_NextUsedFilegroup, $5, $6, $7);
        BUILD($1, RPN_AlterPartitionScheme, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER PARTITION SCHEME"); NOT_SQL_AZURE($$); }
    ;

create_queue
    : /*#895*/ CREATE QUEUE full_object_name opt_queue_options opt_queue_filegroup
      { YYGUARD; BUILD($1, RPN_CreateQueue, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE QUEUE"); NOT_SQL_AZURE($$); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_queue_options
    : /*#896*/ %prec LOW_PRECEDENCE { }
    | /*#897*/ WITH queue_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

queue_option_list
    : /*#898*/ queue_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#899*/ queue_option_list ',' queue_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

queue_option
    : /*#900*/ STATUS Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#901*/ RETENTION Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#902*/ ACTIVATION '(' activation_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

activation_option_list
    : /*#903*/ activation_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#904*/ activation_option_list ',' activation_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

activation_option
    : /*#905*/ STATUS Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#906*/ PROCEDURE_NAME Equal full_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#907*/ MAX_QUEUE_READERS Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#908*/ EXECUTE AS activation_principal { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

activation_principal
    : /*#909*/ SELF
    | /*#910*/ string_constant
    | /*#911*/ OWNER
    ;

opt_queue_filegroup
    : /*#912*/ { }
    | /*#913*/ ON scheme_filegroup { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_queue
    : /*#914*/ ALTER QUEUE full_object_name WITH alter_queue_option_list
      { YYGUARD; BUILD($1, RPN_AlterQueue, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER QUEUE"); NOT_SQL_AZURE($$); }
    ;

alter_queue_option_list
    : /*#915*/ alter_queue_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#916*/ alter_queue_option_list ',' alter_queue_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

alter_queue_option
    : /*#917*/ queue_option
    | /*#918*/ ACTIVATION '(' DROP ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

create_remote_service_binding
    : /*#919*/ CREATE REMOTE SERVICE BINDING remote_service_binding_name opt_broker_owner TO SERVICE
             string_constant WITH binding_options
      { YYGUARD; BUILD($1, RPN_CreateRemoteServiceBinding, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "CREATE REMOTE SERVICE BINDING"); NOT_SQL_AZURE($$); }
    ;

alter_remote_service_binding
    : /*#920*/ ALTER REMOTE SERVICE BINDING remote_service_binding_name WITH binding_options
      { YYGUARD; BUILD($1, RPN_AlterRemoteServiceBinding, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER REMOTE SERVICE BINDING"); NOT_SQL_AZURE($$); }
    ;

binding_options
    : /*#921*/ binding_user
    | /*#922*/ binding_user ',' binding_anonymous { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#923*/ binding_anonymous ',' binding_user { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

binding_user
    : /*#924*/ USER Equal simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

binding_anonymous
    : /*#925*/ ANONYMOUS Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

create_route
    : /*#926*/ CREATE ROUTE simple_name opt_broker_owner WITH route_option_list
      { YYGUARD; BUILD($1, RPN_CreateRoute, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE ROUTE"); NOT_SQL_AZURE($$); }
    ;

alter_route
    : /*#927*/ ALTER ROUTE simple_name WITH route_option_list
      { YYGUARD; BUILD($1, RPN_AlterRoute, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER ROUTE"); NOT_SQL_AZURE($$); }
    ;

route_option_list
    : /*#928*/ route_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#929*/ route_option_list ',' route_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

route_option
    : /*#930*/ SERVICE_NAME Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#931*/ BROKER_INSTANCE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#932*/ LIFETIME Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#933*/ LIFETIME Equal local_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#934*/ ADDRESS Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#935*/ MIRROR_ADDRESS Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

create_service
    : /*#936*/ CREATE SERVICE simple_name opt_broker_owner ON QUEUE full_object_name opt_service_contracts
      { YYGUARD; BUILD($1, RPN_CreateService, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE SERVICE"); NOT_SQL_AZURE($$); }
    ;

opt_service_contracts
    : /*#937*/ { }
    | /*#938*/ '(' service_contract_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

service_contract_list
    : /*#939*/ identifier { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#940*/ service_contract_list ',' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

alter_service
    : /*#941*/ ALTER SERVICE alter_service_name opt_service_queue opt_contract_changes
      { YYGUARD; BUILD($1, RPN_AlterService, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER SERVICE"); NOT_SQL_AZURE($$); }
    ;

/* MASTER names the master service here, not the key of ALTER SERVICE MASTER KEY. */
alter_service_name
    : /*#942*/ simple_name
    | /*#943*/ MASTER { YYGUARD; RENAME($$, RPT_Identifier_); WRAP($$, RPN_QName); }
    ;

opt_service_queue
    : /*#944*/ { }
    | /*#945*/ ON QUEUE two_part_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_contract_changes
    : /*#946*/ { }
    | /*#947*/ '(' contract_change_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

contract_change_list
    : /*#948*/ contract_change { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#949*/ contract_change_list ',' contract_change { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

contract_change
    : /*#950*/ ADD CONTRACT simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#951*/ DROP CONTRACT simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

create_contract
    : /*#952*/ CREATE CONTRACT simple_name opt_broker_owner '(' contract_message_list ')'
      { YYGUARD; BUILD($1, RPN_CreateContract, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE CONTRACT"); NOT_SQL_AZURE($$); }
    ;

contract_message_list
    : /*#953*/ contract_message { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#954*/ contract_message_list ',' contract_message { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

contract_message
    : /*#955*/ identifier SENT BY message_sender { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

message_sender
    : /*#956*/ INITIATOR
    | /*#957*/ TARGET
    | /*#958*/ ANY
    ;

create_event_notification
    : /*#959*/ CREATE EVENT NOTIFICATION simple_name ON notify_object opt_fan_in FOR event_list TO SERVICE string_constant
             ',' string_constant
      { YYGUARD; BUILD($1, RPN_CreateEventNotification, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "CREATE EVENT NOTIFICATION"); NOT_SQL_AZURE($$); }
    ;

notify_object
    : /*#960*/ SERVER { YYGUARD; WRAP($$, RPN_NotifyObject); }
    | /*#961*/ DATABASE { YYGUARD; WRAP($$, RPN_NotifyObject); }
    | /*#962*/ QUEUE full_object_name { YYGUARD; BUILD($$, RPN_NotifyObject, $1, $2); }
    ;

opt_fan_in
    : /*#963*/ { }
    | /*#964*/ WITH FAN_IN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

event_list
    : /*#965*/ simple_name { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#966*/ event_list ',' simple_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_broker_owner
    : /*#967*/ { }
    | /*#968*/ authorization_owner
    ;
