/* CREATE TABLE with its column definitions, column and table constraints,
   DISTRIBUTE ON, ORGANIZE ON and ON COMMIT; CREATE SEQUENCE and the
   sequence clauses that ALTER SEQUENCE shares. */

create_table_statement
    : CREATE opt_temporary TABLE table_name '(' table_elements ')' distribute_on_opt organize_on_opt on_commit_opt
      { YYGUARD; WRAP($6, RPN_RelationalProperties);
        BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); WRAP($$, RPN_Stmt); }
    | CREATE opt_temporary TABLE table_name AS query_expr distribute_on_opt organize_on_opt
      { YYGUARD; BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    | CREATE opt_temporary TABLE table_name column_list AS query_expr distribute_on_opt organize_on_opt
      { YYGUARD; BUILD($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); }
    ;

/* [ [GLOBAL | LOCAL] (TEMPORARY | TEMP) ] */
opt_temporary
    : { }
    | temporary_word
    | GLOBAL temporary_word
      { YYGUARD; MESSAGE($1, SEV_ERROR, "GLOBAL is not supported"); BUILD($$, TMP_LIST, $1, $2); }
    | LOCAL temporary_word { YYGUARD; UNDOCUMENTED($1, "0", "LOCAL"); BUILD($$, TMP_LIST, $1, $2); }
    ;

temporary_word
    : TEMPORARY
    | TEMP
    ;

table_elements
    : table_element { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_elements ',' table_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_element
    : column_definition
    | table_constraint
    ;

distribute_on_opt
    : { }
    | DISTRIBUTE ON column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

organize_on_opt
    : { }
    | organize_on
    ;

organize_on
    : ORGANIZE ON NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ORGANIZE ON column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

on_commit_opt
    : { }
    | ON COMMIT PRESERVE ROWS
      { YYGUARD; BUILD($$, RPN_OnCommit, $1, $2, $3, $4); UNDOCUMENTED($$, "0", "ON COMMIT action"); }
    | ON COMMIT DELETE_ ROWS
      { YYGUARD; MESSAGE($3, SEV_ERROR, "On commit of a transaction, inserted rows will be preserved and not deleted in Netezza");
        BUILD($$, RPN_OnCommit, $1, $2, $3, $4); UNDOCUMENTED($$, "0", "ON COMMIT action"); }
    ;

/* ---- column definitions ---- */
column_definition
    : column_name data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    | column_name data_type column_constraints { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

/* The column constraints, right-recursive and without a rule that ends an
   attribute list: after a constraint or an attribute a NOT can begin NOT
   DEFERRABLE or the next constraint's NOT NULL, and both are shifted in one
   state, so no look-ahead beyond NOT is needed. */
column_constraints
    : column_constraint_head { YYGUARD; BUILD($$, RPN_Constraint, $1); }
    | column_constraint_head column_constraints { YYGUARD; WRAP($1, RPN_Constraint); BUILD($$, TMP_LIST2, $1, $2); }
    | column_constraint_head constraint_attribute_list
      { YYGUARD; WRAP($2, RPN_ConstraintAttributes); USEQ_DOMAIN($2, 289004); BUILD($$, RPN_Constraint, $1, $2); }
    | column_constraint_head constraint_attribute_list column_constraints
      { YYGUARD; WRAP($2, RPN_ConstraintAttributes); USEQ_DOMAIN($2, 289004); BUILD($1, RPN_Constraint, $1, $2);
        BUILD($$, TMP_LIST2, $1, $3); }
    | column_default { YYGUARD; BUILD($$, RPN_Default, $1); }
    | column_default column_constraints { YYGUARD; WRAP($1, RPN_Default); BUILD($$, TMP_LIST2, $1, $2); }
    | column_default constraint_attribute_list
      { YYGUARD; WRAP($2, RPN_ConstraintAttributes); USEQ_DOMAIN($2, 289004); BUILD($$, RPN_Default, $1, $2); }
    | column_default constraint_attribute_list column_constraints
      { YYGUARD; WRAP($2, RPN_ConstraintAttributes); USEQ_DOMAIN($2, 289004); BUILD($1, RPN_Default, $1, $2);
        BUILD($$, TMP_LIST2, $1, $3); }
    ;

column_default
    : DEFAULT arith_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

column_constraint_head
    : column_constraint_kind
    | CONSTRAINT name1 column_constraint_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

column_constraint_kind
    : NULL_ { YYGUARD; CONSTRAINT_CAT($1, 35); }
    | NOT_ NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 35 | NOT_BIT); }
    | UNIQUE { YYGUARD; CONSTRAINT_CAT($1, 36); }
    | PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    | check_clause
    | references_clause
    ;

check_clause
    : CHECK '(' condition ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, 40);
        MESSAGE($$, SEV_ERROR, "NOTICE:  check constraints not supported"); }
    ;

/* REFERENCES name [column-list] [MATCH FULL | PARTIAL] [action ...]: a
   grammar node of its own, which keeps the foreign-key category. */
references_clause
    : REFERENCES name2 references_columns_opt references_match_opt references_actions_opt
      { YYGUARD; BUILD($$, RPN_References, $1, $2, $3, $4, $5); CONSTRAINT_CAT($$, 39); }
    ;

references_columns_opt
    : { }
    | column_list
    ;

references_match_opt
    : { }
    | MATCH FULL { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
    | MATCH PARTIAL { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
    ;

references_actions_opt
    : { }
    | references_actions
    ;

references_actions
    : references_action { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | references_actions references_action { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

references_action
    : ON delete_or_update referential_action { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
    ;

delete_or_update
    : DELETE_
    | UPDATE
    ;

referential_action
    : CASCADE { YYGUARD; REFACTION_CAT($1, 35); }
    | NO ACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 37); }
    | SET NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 36); }
    | SET DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 38); }
    | RESTRICT { YYGUARD; REFACTION_CAT($1, 34); }
    ;

/* The attributes of one constraint: each kind once (a temporary domain
   that becomes the attribute node's own once the list is complete). */
constraint_attributes
    : constraint_attribute_list
      { YYGUARD; WRAP($1, RPN_ConstraintAttributes); USEQ_DOMAIN($1, 289004); $$ = $1; }
    ;

constraint_attribute_list
    : constraint_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | constraint_attribute_list constraint_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

constraint_attribute
    : DEFERRABLE { YYGUARD; BUILD($$, RPN_Deferrable, $1); USEQ($$, 1001, 289004); }
    | NOT_ DEFERRABLE { YYGUARD; BUILD($$, RPN_Deferrable, $1, $2); USEQ($$, 1001, 289004); }
    | INITIALLY DEFERRED { YYGUARD; BUILD($$, RPN_Initially, $1, $2); USEQ($$, 1002, 289004); }
    | INITIALLY IMMEDIATE { YYGUARD; BUILD($$, RPN_Initially, $1, $2); USEQ($$, 1002, 289004); }
    ;

/* ---- table constraints ---- */
table_constraint
    : table_constraint_head { YYGUARD; BUILD($$, RPN_Constraint, $1); }
    | table_constraint_head constraint_attributes { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); }
    ;

table_constraint_head
    : table_constraint_kind
    | CONSTRAINT name1 table_constraint_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

table_constraint_kind
    : UNIQUE column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 36); }
    | PRIMARY KEY column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); CONSTRAINT_CAT($$, 37); }
    | check_clause
    | FOREIGN KEY column_list references_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, 39); }
    ;

/* ---- CREATE SEQUENCE ---- */
create_sequence_statement
    : CREATE SEQUENCE name2 { YYGUARD; BUILD($$, RPN_CreateSequence, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | CREATE SEQUENCE name2 create_sequence_options
      { YYGUARD; WRAP($4, RPN_Sequence); BUILD($$, RPN_CreateSequence, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

create_sequence_options
    : create_sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | create_sequence_options create_sequence_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

create_sequence_option
    : AS data_type_sequence { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, RPN_CreateSequence); }
    | START WITH sequence_value
      { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); USEQ($$, 1002, RPN_CreateSequence); }
    | sequence_increment { YYGUARD; USEQ($$, 1003, RPN_CreateSequence); }
    | sequence_minvalue { YYGUARD; USEQ($$, 1004, RPN_CreateSequence); }
    | sequence_maxvalue { YYGUARD; USEQ($$, 1005, RPN_CreateSequence); }
    | sequence_cycle { YYGUARD; USEQ($$, 1006, RPN_CreateSequence); }
    ;

sequence_increment
    : INCREMENT BY sequence_value { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); }
    ;

sequence_minvalue
    : NO MINVALUE { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); }
    | MINVALUE sequence_value { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); }
    ;

sequence_maxvalue
    : NO MAXVALUE { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); }
    | MAXVALUE sequence_value { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); }
    ;

sequence_cycle
    : NO CYCLE { YYGUARD; BUILD($$, RPN_Cycle, $1, $2); }
    | CYCLE { YYGUARD; BUILD($$, RPN_Cycle, $1); }
    ;

/* An integer with an optional minus: RPN_Expr [nonboolean, num_literal];
   with the sign, RPN_Expr over the minus (unary_minus) and that node. */
sequence_value
    : IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 212 | 0x1000000); $$ = $1; }
    | '-' IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212 | 0x1000000); EXPR_CAT($1, 171); BUILD($$, RPN_Expr, $1, $2); }
    ;
