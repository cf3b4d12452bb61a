/* ALTER CLUSTER and ALTER DIMENSION. Every inner rule of ALTER DIMENSION
   builds groups and list heads only, so its clauses end up as a flat run of
   tokens and names under the statement node. */

alter_cluster
    : ALTER CLUSTER qualified_name
      { YYGUARD; BUILD($1, RPN_AlterCluster, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | ALTER CLUSTER qualified_name aclu_item_list
      { YYGUARD; BUILD($1, RPN_AlterCluster, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

aclu_item_list
    : aclu_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aclu_item_list aclu_item { YYGUARD; APPEND($1, $2); }
    ;

/* cluster attributes (physical attributes, SIZE, parallel, cache) and the
   extent clauses */
aclu_item
    : cluster_physical_property
    | allocate_extent
    | deallocate_unused
    ;

alter_dimension
    : ALTER DIMENSION qualified_name adim_add_list
      { YYGUARD; BUILD($1, RPN_AlterDimension, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER DIMENSION qualified_name COMPILE adim_add_list
      { YYGUARD; BUILD($1, RPN_AlterDimension, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | ALTER DIMENSION qualified_name adim_drop_list
      { YYGUARD; BUILD($1, RPN_AlterDimension, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

adim_add_list
    : adim_add_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adim_add_list adim_add_clause { YYGUARD; APPEND($1, $2); }
    ;

adim_add_clause
    : ADD LEVEL name IS qualified_name opt_skip_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | ADD LEVEL name IS '(' adim_object_name_list ')' opt_skip_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | ADD HIERARCHY name '(' ident adim_child_of_chain adim_opt_join_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | ADD ATTRIBUTE name DETERMINES adim_dependent adim_opt_attribute_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | ADD ATTRIBUTE name LEVEL name DETERMINES adim_dependent adim_opt_level_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

adim_object_name_list
    : qualified_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adim_object_name_list ',' qualified_name { YYGUARD; APPEND($1, $2, $3); }
    ;

/* The first CHILD OF takes a name, every further one a bare identifier. */
adim_child_of_chain
    : CHILD OF name { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | adim_child_of_chain CHILD OF ident { YYGUARD; APPEND($1, $2, $3, $4); }
    ;

adim_opt_join_list
    : /* empty */
    | adim_join_list
    ;

adim_join_list
    : adim_join_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adim_join_list adim_join_clause { YYGUARD; APPEND($1, $2); }
    ;

adim_join_clause
    : JOIN KEY adim_dependent REFERENCES ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

adim_dependent
    : name_or_call
    | '(' column ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

adim_opt_attribute_list
    : /* empty */
    | adim_opt_attribute_list ATTRIBUTE name DETERMINES adim_dependent
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2, $3, $4, $5); else APPEND($1, $2, $3, $4, $5); }
    ;

adim_opt_level_list
    : /* empty */
    | adim_opt_level_list LEVEL name DETERMINES adim_dependent
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2, $3, $4, $5); else APPEND($1, $2, $3, $4, $5); }
    ;

adim_drop_list
    : adim_drop_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adim_drop_list adim_drop_clause { YYGUARD; APPEND($1, $2); }
    ;

adim_drop_clause
    : DROP LEVEL ident adim_opt_restrict_or_cascade { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP HIERARCHY ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ATTRIBUTE ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ATTRIBUTE ident adim_drop_level { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | COMPILE
    ;

adim_opt_restrict_or_cascade
    : /* empty */
    | RESTRICT
    | CASCADE
    ;

adim_drop_level
    : LEVEL ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LEVEL ident adim_drop_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

adim_drop_column_list
    : adim_drop_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adim_drop_column_list ',' adim_drop_column { YYGUARD; APPEND($1, $2, $3); }
    ;

adim_drop_column
    : COLUMN function_call { YYGUARD; WRAP($2, RPN_Column); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* SKIP WHEN NULL of a dimension level (also used by CREATE DIMENSION). */
opt_skip_clause
    : /* empty */
    | SKIP WHEN NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "SKIP WHEN NULL clause"); }
    ;
