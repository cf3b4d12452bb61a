/* The identification clause that ends CREATE ROLE. */

opt_not_clause
    : /* empty */
    | NOT_ IDENTIFIED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IDENTIFIED BY name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IDENTIFIED USING qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IDENTIFIED EXTERNALLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IDENTIFIED GLOBALLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
