/* CREATE INDEX: the index items with operator class and orders, and the
   trailing attributes in any order. */

create_index_statement
    : CREATE opt_unique INDEX opt_concurrently qualified_name ON qualified_name opt_index_access_method
      '(' index_item_list ')' opt_index_attributes
      { YYGUARD; BUILD($6, RPN_IndexOn, $6, $7, $8, $9, $10, $11);
        BUILD($1, RPN_CreateIndex, $1, $2, $3, $4, $5, $6, $12); BUILD($$, RPN_Stmt, $1); }
    ;
opt_unique : { } | UNIQUE ;
opt_concurrently
    : { }
    | CONCURRENTLY { YYGUARD; SUPPORTED($1, "8.2", "CONCURRENTLY"); $$ = $1; }
    ;
opt_index_access_method
    : { }
    | USING simple_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;
index_item_list
    : index_item { YYGUARD; WRAP($1, RPN_IndexItemList); $$ = $1; }
    | index_item_list ',' index_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
index_item
    : expression opt_operator_class opt_exclusion_direction opt_nulls_order
      { YYGUARD; BUILD($$, RPN_IndexItem, $1, $2, $3, $4); }
    ;
opt_operator_class : { } | qualified_name ;
opt_index_attributes
    : { }
    | index_attributes
    ;
index_attributes
    : index_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | index_attributes index_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
index_attribute
    : tablespace_clause
    | where_clause
    | WITH '(' storage_parameter_list ')'
      { YYGUARD; BUILD($$, RPN_StorageClause, $1, $2, $3, $4); SUPPORTED($$, "8.4", "WITH(storage parameters list)"); }
    ;
