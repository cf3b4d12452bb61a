/* Rules 1737..1744: the AUTHENTICATION value of an endpoint's
   SERVICE_BROKER and DATABASE_MIRRORING options: Windows authentication
   with its method, a certificate, or both in either order (CREATE and ALTER
   ENDPOINT, r1460-1496.y). */

endpoint_authentication
    : /*#1737*/ WINDOWS opt_windows_auth_method { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1738*/ CERTIFICATE endpoint_certificate { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1739*/ WINDOWS opt_windows_auth_method CERTIFICATE endpoint_certificate { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1740*/ CERTIFICATE endpoint_certificate WINDOWS opt_windows_auth_method { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_windows_auth_method
    : /*#1741*/
    | /*#1742*/ NTLM
    | /*#1743*/ KERBEROS
    | /*#1744*/ NEGOTIATE
    ;
