/* ALTER TRUSTED CONTEXT: its options, the addresses added to or dropped
   from its attributes and the users added, replaced or dropped. The
   attributes and users are those of CREATE TRUSTED CONTEXT
   (g55_security.y); every alteration is a temporary node, so the statement
   node holds one flat run of their tokens, commas included. */

statement
    : alter_trusted_context_statement
    ;

alter_trusted_context_statement
    : ALTER TRUSTED CONTEXT name1 trusted_context_alterations
      { YYGUARD; BUILD($1, RPN_AlterTrustedContext, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER TRUSTED CONTEXT"); }
    ;

trusted_context_alterations
    : trusted_context_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | trusted_context_alterations trusted_context_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

trusted_context_alteration
    : ALTER trusted_context_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD ATTRIBUTES '(' added_context_addresses ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | DROP ATTRIBUTES '(' dropped_context_addresses ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | ADD USE FOR trusted_users { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | REPLACE USE FOR trusted_users { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP USE FOR dropped_context_users { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

trusted_context_options
    : trusted_context_option { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | trusted_context_options trusted_context_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

trusted_context_option
    : SYSTEM AUTHID name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | NO DEFAULT ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DEFAULT ROLE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ENABLE
    | DISABLE
    | ATTRIBUTES '(' trusted_attributes ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

added_context_addresses
    : added_context_address { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | added_context_addresses ',' added_context_address { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

added_context_address
    : ADDRESS expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADDRESS expression WITH ENCRYPTION string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

dropped_context_addresses
    : dropped_context_address { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | dropped_context_addresses ',' dropped_context_address { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dropped_context_address
    : ADDRESS expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dropped_context_users
    : dropped_context_user { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | dropped_context_users ',' dropped_context_user { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dropped_context_user
    : name1
    | PUBLIC
    ;
