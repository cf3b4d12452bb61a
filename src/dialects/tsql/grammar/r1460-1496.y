/* Rules 1460..1496: CREATE and ALTER ENDPOINT with the endpoint's state
   and affinity, the TCP transport (a repeated TCP option is reported through
   the duplicate-clause entries its list takes over) and the TSQL,
   SERVICE_BROKER and DATABASE_MIRRORING payloads; ALTER ENDPOINT keeps its
   payload as a node of its own. The payload options continue in
   r1288-1297.y, r1043-1047.y and r1737-1744.y; the HTTP transport and the
   SOAP payload are in r0577-0650.y. Both statements are
   outside the SQL Azure subset and deprecated since SOAP endpoints are. */

definition_statement
    : /*#1460*/ CREATE ENDPOINT endpoint_name opt_crypto_owner endpoint_state_clause opt_endpoint_transport FOR
      endpoint_create_payload
      { YYGUARD; BUILD($1, RPN_CreateEndpoint, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE ENDPOINT");
        DEPRECATED($$, "10.0.0", "In SQL Server 2008, Native XML Web Services (SOAP/HTTP endpoints) is deprecated", "CREATE ENDPOINT"); }
    | /*#1461*/ ALTER ENDPOINT endpoint_name opt_endpoint_state_affinity opt_endpoint_transport opt_endpoint_alter_payload
      { YYGUARD; BUILD($1, RPN_AlterEndpoint, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER ENDPOINT");
        DEPRECATED($$, "10.0.0", "In SQL Server 2008, Native XML Web Services (SOAP/HTTP endpoints) is deprecated", "ALTER ENDPOINT"); }
    ;

endpoint_state_clause
    : /*#1462*/ STATE Equal STARTED { YYGUARD; BUILD($$, RPN_EndpointState, $1, $2, $3); }
    | /*#1463*/ STATE Equal STOPPED { YYGUARD; BUILD($$, RPN_EndpointState, $1, $2, $3); }
    | /*#1464*/ STATE Equal DISABLED { YYGUARD; BUILD($$, RPN_EndpointState, $1, $2, $3); }
    ;

/* The affinity mask is a number as the lexer reads it. */
endpoint_affinity_clause
    : /*#1465*/ AFFINITY Equal NONE { YYGUARD; BUILD($$, RPN_Affinity, $1, $2, $3); }
    | /*#1466*/ AFFINITY Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_Affinity, $1, $2, $3); }
    | /*#1467*/ AFFINITY Equal DecimalLiteral { YYGUARD; BUILD($$, RPN_Affinity, $1, $2, $3); }
    | /*#1468*/ AFFINITY Equal ADMIN_ { YYGUARD; BUILD($$, RPN_Affinity, $1, $2, $3); }
    ;

opt_endpoint_state_affinity
    : /*#1469*/
    | /*#1470*/ endpoint_state_clause
    | /*#1471*/ endpoint_affinity_clause
    | /*#1472*/ endpoint_state_clause ',' endpoint_affinity_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1473*/ endpoint_affinity_clause ',' endpoint_state_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_endpoint_transport
    : /*#1474*/
    | /*#1475*/ AS TCP '(' tcp_option_list ')'
      { YYGUARD; USEQ_DOMAIN($4, 289006); BUILD($2, RPN_EndpointNetworkProtocol, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
    ;

tcp_option_list
    : /*#1476*/ tcp_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1477*/ tcp_option_list ',' tcp_option { YYGUARD; APPEND($1, $2, $3); }
    ;

/* A dotted IPv4 address reaches the grammar as three decimal literals. */
tcp_option
    : /*#1478*/ LISTENER_PORT Equal IntegerLiteral
      { YYGUARD; TSQL_NODE_CAT($3, RPN_Expr, NUM_LITERAL, $3); BUILD($$, RPN_ListenerPort, $1, $2, $3); USEQ($$, 1001, 289006); }
    | /*#1479*/ LISTENER_IP Equal ALL { YYGUARD; BUILD($$, RPN_ListenerIp, $1, $2, $3); USEQ($$, 1002, 289006); }
    | /*#1480*/ LISTENER_IP Equal '(' DecimalLiteral DecimalLiteral DecimalLiteral ')'
      { YYGUARD; BUILD($4, RPN_IpV4, $4, $5, $6); BUILD($$, RPN_ListenerIp, $1, $2, $3, $4, $7); USEQ($$, 1002, 289006); }
    | /*#1481*/ LISTENER_IP Equal '(' string_constant ')'
      { YYGUARD; BUILD($$, RPN_ListenerIp, $1, $2, $3, $4, $5); USEQ($$, 1002, 289006); }
    ;

endpoint_payload
    : /*#1482*/ TSQL '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1483*/ SERVICE_BROKER '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1484*/ SERVICE_BROKER '(' broker_endpoint_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1485*/ DATABASE_MIRRORING '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1486*/ DATABASE_MIRRORING '(' mirroring_endpoint_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_endpoint_alter_payload
    : /*#1487*/
    | /*#1488*/ FOR endpoint_payload { YYGUARD; WRAP($2, RPN_LanguageOptions); BUILD($$, TMP_LIST, $1, $2); }
    ;

broker_endpoint_option_list
    : /*#1489*/ broker_endpoint_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1490*/ broker_endpoint_option_list ',' broker_endpoint_option { YYGUARD; APPEND($1, $2, $3); }
    ;

broker_endpoint_option
    : /*#1491*/ AUTHENTICATION Equal endpoint_authentication { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1492*/ MESSAGE_FORWARDING Equal ENABLED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1493*/ MESSAGE_FORWARDING Equal DISABLED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1494*/ MESSAGE_FORWARD_SIZE Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1495*/ endpoint_encryption
    ;

endpoint_certificate
    : /*#1496*/ simple_name { YYGUARD; WRAP($$, RPN_Todo); }
    ;
