/* Rules 577..650: the HTTP transport and the SOAP payload of CREATE and
   ALTER ENDPOINT (r1460-1496.y): the HTTP options with their duplicate-clause
   items, the SOAP options both statements share, the web methods of CREATE
   and the ADD, ALTER and DROP WEBMETHOD forms of ALTER. Paths, sites, realms,
   domains and WSDL names are kept as text: nothing resolves or opens them. */

/* The HTTP transport beside the TCP one of r1460-1496.y. */
opt_endpoint_transport
    : /*#577*/ AS HTTP '(' http_option_list ')'
      { YYGUARD; USEQ_DOMAIN($4, 289005); BUILD($2, RPN_EndpointNetworkProtocol, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
    ;

http_option_list
    : /*#578*/ http_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#579*/ http_option_list ',' http_option { YYGUARD; APPEND($1, $2, $3); }
    ;

/* Every HTTP option records its item in the list's domain, so that a repeated
   option is reported as a duplicate clause. */
http_option
    : /*#580*/ PATH Equal string_literal_expr { YYGUARD; BUILD($$, RPN_HttpPath, $1, $2, $3); USEQ($$, 1001, 289005); }
    | /*#581*/ PORTS Equal '(' http_ports ')'
      { YYGUARD; BUILD($$, RPN_HttpPorts, $1, $2, $3, $4, $5); USEQ($$, 1002, 289005); }
    | /*#582*/ SITE Equal string_literal_expr { YYGUARD; BUILD($$, RPN_WebSite, $1, $2, $3); USEQ($$, 1003, 289005); }
    | /*#583*/ CLEAR_PORT Equal IntegerLiteral
      { YYGUARD; TSQL_NODE_CAT($3, RPN_Expr, NUM_LITERAL, $3); BUILD($$, RPN_HttpPort, $1, $2, $3); USEQ($$, 1004, 289005); }
    | /*#584*/ SSL_PORT Equal IntegerLiteral
      { YYGUARD; TSQL_NODE_CAT($3, RPN_Expr, NUM_LITERAL, $3); BUILD($$, RPN_HttpPort, $1, $2, $3); USEQ($$, 1005, 289005); }
    | /*#585*/ AUTHENTICATION Equal '(' http_authentication_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); USEQ($$, 1006, 289005); }
    | /*#586*/ AUTH_REALM Equal string_literal_expr
      { YYGUARD; BUILD($$, RPN_AuthRealm, $1, $2, $3); USEQ($$, 1007, 289005); }
    | /*#587*/ AUTH_REALM Equal NONE { YYGUARD; BUILD($$, RPN_AuthRealm, $1, $2, $3); USEQ($$, 1007, 289005); }
    | /*#588*/ DEFAULT_LOGON_DOMAIN Equal string_literal_expr
      { YYGUARD; BUILD($$, RPN_DefaultLogonDomain, $1, $2, $3); USEQ($$, 1008, 289005); }
    | /*#589*/ DEFAULT_LOGON_DOMAIN Equal NONE
      { YYGUARD; BUILD($$, RPN_DefaultLogonDomain, $1, $2, $3); USEQ($$, 1008, 289005); }
    | /*#590*/ COMPRESSION Equal ENABLED
      { YYGUARD; BUILD($$, RPN_HttpCompression, $1, $2, $3); USEQ($$, 1009, 289005); }
    | /*#591*/ COMPRESSION Equal DISABLED
      { YYGUARD; BUILD($$, RPN_HttpCompression, $1, $2, $3); USEQ($$, 1009, 289005); }
    ;

http_ports
    : /*#592*/ CLEAR { YYGUARD; WRAP($$, RPN_HttpPort); }
    | /*#593*/ SSL { YYGUARD; WRAP($$, RPN_HttpPort); }
    | /*#594*/ CLEAR ',' SSL
      { YYGUARD; WRAP($1, RPN_HttpPort); WRAP($3, RPN_HttpPort); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#595*/ SSL ',' CLEAR
      { YYGUARD; WRAP($1, RPN_HttpPort); WRAP($3, RPN_HttpPort); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The kinds stay in a list node of their own. */
http_authentication_list
    : /*#596*/ http_authentication_kind { YYGUARD; WRAP($$, RPN_HttpAuthenticationList); }
    | /*#597*/ http_authentication_list ',' http_authentication_kind { YYGUARD; APPEND($1, $2, $3); }
    ;

http_authentication_kind
    : /*#598*/ BASIC { YYGUARD; WRAP($$, RPN_HttpAuthenticationItem); }
    | /*#599*/ DIGEST { YYGUARD; WRAP($$, RPN_HttpAuthenticationItem); }
    | /*#600*/ NTLM { YYGUARD; WRAP($$, RPN_HttpAuthenticationItem); }
    | /*#601*/ KERBEROS { YYGUARD; WRAP($$, RPN_HttpAuthenticationItem); }
    | /*#602*/ INTEGRATED { YYGUARD; WRAP($$, RPN_HttpAuthenticationItem); }
    ;

/* The payload of CREATE ENDPOINT: the payloads ALTER shares, or SOAP with
   its web methods. */
endpoint_create_payload
    : /*#603*/ endpoint_payload
    | /*#604*/ SOAP '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#605*/ SOAP '(' soap_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* The SOAP payload of ALTER ENDPOINT adds, alters and drops web methods. */
opt_endpoint_alter_payload
    : /*#606*/ FOR SOAP '(' ')' { YYGUARD; BUILD($2, RPN_LanguageOptions, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#607*/ FOR SOAP '(' alter_soap_option_list ')'
      { YYGUARD; BUILD($2, RPN_LanguageOptions, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
    ;

soap_option_list
    : /*#608*/ soap_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#609*/ soap_option_list ',' soap_option { YYGUARD; APPEND($1, $2, $3); }
    ;

/* HEADER_LIMIT of CREATE stays three plain symbols; ALTER builds a node. */
soap_option
    : /*#610*/ webmethod_clause
    | /*#611*/ soap_common_option
    | /*#612*/ HEADER_LIMIT Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

alter_soap_option_list
    : /*#613*/ alter_soap_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#614*/ alter_soap_option_list ',' alter_soap_option { YYGUARD; APPEND($1, $2, $3); }
    ;

alter_soap_option
    : /*#615*/ ADD webmethod_clause { YYGUARD; BUILD($$, RPN_AddWebmethod, $1, $2); }
    | /*#616*/ ALTER webmethod_clause { YYGUARD; BUILD($$, RPN_AlterWebmethod, $1, $2); }
    | /*#617*/ DROP WEBMETHOD webmethod_name
      { YYGUARD; BUILD($2, RPN_Webmethod, $2, $3); BUILD($$, RPN_DropWebmethod, $1, $2); }
    | /*#618*/ soap_common_option
    | /*#619*/ HEADER_LIMIT Equal IntegerLiteral
      { YYGUARD; TSQL_NODE_CAT($3, RPN_Expr, NUM_LITERAL, $3); BUILD($$, RPN_HeaderLimit, $1, $2, $3); }
    ;

/* The SOAP options CREATE and ALTER share. */
soap_common_option
    : /*#620*/ BATCHES Equal ENABLED { YYGUARD; BUILD($$, RPN_Batches, $1, $2, $3); }
    | /*#621*/ BATCHES Equal DISABLED { YYGUARD; BUILD($$, RPN_Batches, $1, $2, $3); }
    | /*#622*/ WSDL Equal NONE { YYGUARD; BUILD($$, RPN_Wsdl, $1, $2, $3); }
    | /*#623*/ WSDL Equal string_literal_expr { YYGUARD; BUILD($$, RPN_Wsdl, $1, $2, $3); }
    | /*#624*/ WSDL Equal DEFAULT { YYGUARD; BUILD($$, RPN_Wsdl, $1, $2, $3); }
    | /*#625*/ SESSIONS Equal ENABLED { YYGUARD; BUILD($$, RPN_Sessions, $1, $2, $3); }
    | /*#626*/ SESSIONS Equal DISABLED { YYGUARD; BUILD($$, RPN_Sessions, $1, $2, $3); }
    | /*#627*/ LOGIN_TYPE Equal MIXED { YYGUARD; BUILD($$, RPN_LoginType, $1, $2, $3); }
    | /*#628*/ LOGIN_TYPE Equal WINDOWS { YYGUARD; BUILD($$, RPN_LoginType, $1, $2, $3); }
    | /*#629*/ SESSION_TIMEOUT Equal IntegerLiteral
      { YYGUARD; TSQL_NODE_CAT($3, RPN_Expr, NUM_LITERAL, $3); BUILD($$, RPN_SessionTimeout, $1, $2, $3); }
    | /*#630*/ SESSION_TIMEOUT Equal NEVER { YYGUARD; BUILD($$, RPN_SessionTimeout, $1, $2, $3); }
    | /*#631*/ DATABASE Equal string_literal_expr { YYGUARD; BUILD($$, RPN_EndpointDatabaseClause, $1, $2, $3); }
    | /*#632*/ DATABASE Equal DEFAULT { YYGUARD; BUILD($$, RPN_EndpointDatabaseClause, $1, $2, $3); }
    | /*#633*/ NAMESPACE Equal string_literal_expr { YYGUARD; BUILD($$, RPN_Namespace, $1, $2, $3); }
    | /*#634*/ NAMESPACE Equal DEFAULT { YYGUARD; BUILD($$, RPN_Namespace, $1, $2, $3); }
    | /*#635*/ SCHEMA Equal NONE { YYGUARD; BUILD($$, RPN_EndpointSchema, $1, $2, $3); }
    | /*#636*/ SCHEMA Equal STANDARD { YYGUARD; BUILD($$, RPN_EndpointSchema, $1, $2, $3); }
    | /*#637*/ CHARACTER_SET Equal SQL_ { YYGUARD; BUILD($$, RPN_EndpointCharacterSet, $1, $2, $3); }
    | /*#638*/ CHARACTER_SET Equal XML { YYGUARD; BUILD($$, RPN_EndpointCharacterSet, $1, $2, $3); }
    ;

webmethod_clause
    : /*#639*/ WEBMETHOD webmethod_name '(' webmethod_option_list ')'
      { YYGUARD; USEQ_DOMAIN($4, 289007); BUILD($$, RPN_Webmethod, $1, $2, $3, $4, $5); }
    ;

webmethod_option_list
    : /*#640*/ webmethod_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#641*/ webmethod_option_list ',' webmethod_option { YYGUARD; APPEND($1, $2, $3); }
    ;

/* The three schema values share one item, so two SCHEMA options clash
   whatever their values. */
webmethod_option
    : /*#642*/ NAME Equal string_literal_expr
      { YYGUARD; BUILD($$, RPN_WebmethodName, $1, $2, $3); USEQ($$, 1010, 289007); }
    | /*#643*/ SCHEMA Equal NONE { YYGUARD; BUILD($$, RPN_WebmethodSchema, $1, $2, $3); USEQ($$, 1011, 289007); }
    | /*#644*/ SCHEMA Equal STANDARD { YYGUARD; BUILD($$, RPN_WebmethodSchema, $1, $2, $3); USEQ($$, 1011, 289007); }
    | /*#645*/ SCHEMA Equal DEFAULT { YYGUARD; BUILD($$, RPN_WebmethodSchema, $1, $2, $3); USEQ($$, 1011, 289007); }
    | /*#646*/ FORMAT Equal ALL_RESULTS { YYGUARD; BUILD($$, RPN_WebmethodFormat, $1, $2, $3); USEQ($$, 1012, 289007); }
    | /*#647*/ FORMAT Equal ROWSETS_ONLY
      { YYGUARD; BUILD($$, RPN_WebmethodFormat, $1, $2, $3); USEQ($$, 1012, 289007); }
    | /*#648*/ FORMAT Equal NONE { YYGUARD; BUILD($$, RPN_WebmethodFormat, $1, $2, $3); USEQ($$, 1012, 289007); }
    ;

/* A method name with its namespace part: 'namespace'.'method'. */
webmethod_name
    : /*#649*/ StringLiteral { YYGUARD; WRAP($$, RPN_Alias); }
    | /*#650*/ StringLiteral '.' StringLiteral
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::STRING_LITERAL); WRAP($1, RPN_Namespace); WRAP($3, RPN_Alias); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
