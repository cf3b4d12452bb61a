/* Rules 1288..1297: the DATABASE_MIRRORING options of an endpoint and
   the encryption option it shares with the SERVICE_BROKER options (CREATE
   and ALTER ENDPOINT, r1460-1496.y). */

mirroring_endpoint_option_list
    : /*#1288*/ mirroring_endpoint_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1289*/ mirroring_endpoint_option_list ',' mirroring_endpoint_option { YYGUARD; APPEND($1, $2, $3); }
    ;

mirroring_endpoint_option
    : /*#1290*/ AUTHENTICATION Equal endpoint_authentication { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1291*/ ROLE Equal WITNESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1292*/ ROLE Equal PARTNER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1293*/ ROLE Equal ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1294*/ endpoint_encryption
    ;

endpoint_encryption
    : /*#1295*/ ENCRYPTION Equal DISABLED opt_endpoint_algorithm { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1296*/ ENCRYPTION Equal SUPPORTED opt_endpoint_algorithm { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1297*/ ENCRYPTION Equal REQUIRED opt_endpoint_algorithm { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
