/* Rules 1043..1047: the algorithm of an endpoint's encryption option
   (CREATE and ALTER ENDPOINT, r1460-1496.y). */

opt_endpoint_algorithm
    : /*#1043*/
    | /*#1044*/ ALGORITHM RC4 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1045*/ ALGORITHM AES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1046*/ ALGORITHM AES RC4 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1047*/ ALGORITHM RC4 AES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
