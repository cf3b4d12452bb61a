/* Throw-away scaffold of OR REPLACE, which the CREATE statements of another
   grammar branch share; deleted when that branch is merged. */

opt_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
