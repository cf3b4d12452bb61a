/* TEMPORARY stand-in rules for the nonterminals that the ALTER statements of
   this branch use but whose own rules are written elsewhere. Each group drops
   out by itself once a fragment defines its nonterminal. */

opt_cascade
    : /* empty */
    | CASCADE
    ;

add_or_drop
    : ADD
    | DROP
    ;

wait_or_nowait
    : WAIT
    | NOWAIT
    ;

including_keyword
    : INCLUDING_u
    | INCLUDING
    ;

inheritance_clauses
    : zz_standin_w2_inheritance_item { YYGUARD; BUILD($$, RPN_InheritanceList, $1); }
    | inheritance_clauses zz_standin_w2_inheritance_item { YYGUARD; APPEND($1, $2); }
    ;

zz_standin_w2_inheritance_item
    : FINAL { YYGUARD; WRAP($$, RPN_InheritanceItem); }
    | NOT_ FINAL { YYGUARD; BUILD($$, RPN_InheritanceItem, $1, $2); }
    | INSTANTIABLE { YYGUARD; WRAP($$, RPN_InheritanceItem); }
    | NOT_ INSTANTIABLE { YYGUARD; BUILD($$, RPN_InheritanceItem, $1, $2); }
    ;

map_or_order
    : MAP
    | ORDER
    ;

member_or_static
    : MEMBER
    | STATIC
    ;

deterministic_option
    : /* empty */
    | DETERMINISTIC { YYGUARD; WRAP($$, RPN_Deterministic); }
    ;

type_reference
    : type_spec
    ;

constructor_spec
    : ZZ_STANDIN_NEVER
    ;

call_spec
    : ZZ_STANDIN_NEVER
    ;

user_list
    : name
    | user_list ',' name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

proxy_clause
    : GRANT CONNECT THROUGH ident { YYGUARD; BUILD($1, RPN_ProxyClause, $1, $2, $3, $4); BUILD($$, RPN_UserItem, $1); }
    ;
