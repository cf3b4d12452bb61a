/* TEMPORARY stand-ins for the nonterminals that the DROP, GRANT, AUDIT,
   ANALYZE, transaction and ALTER SYSTEM/DATABASE fragments use but that other
   fragments own and that are not written on this branch yet. Each group drops
   out by itself once a fragment defines its nonterminal. The plain forms give
   the tests input that reaches the statements; the rest never match. */

alter_statement
    : alter_profile
    | alter_system
    | alter_database
    | alter_indextype
    ;

cascade_constraints
    : /* empty */
    | CASCADE constraint_keyword { YYGUARD; BUILD($$, RPN_CascadeConstraints, $1, $2); }
    ;

opt_cascade
    : /* empty */
    | CASCADE { YYGUARD; BUILD($$, RPN_Cascade, $1); }
    ;

including_or_excluding
    : INCLUDING
    | EXCLUDING
    ;

online_or_offline
    : ONLINE
    | OFFLINE
    ;

name_list
    : ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | name_list ',' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

file_name_list
    : string_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | file_name_list ',' string_value { YYGUARD; APPEND($1, $2, $3); }
    ;

redo_log_file_specification
    : string_value
    | '(' file_name_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

autoextend_clause
    : AUTOEXTEND OFF { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUTOEXTEND ON { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

constraint_name_list
    : qualified_name opt_db_link { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | qualified_name_list ',' qualified_name opt_db_link { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

alter_index
    : ZZ_STANDIN_NEVER
    ;
