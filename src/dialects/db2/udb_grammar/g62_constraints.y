/* Constraints of table and column definitions: unique and primary keys,
   referential constraints with REFERENCES and their ON DELETE / ON UPDATE
   actions, check constraints (with functional dependencies) and the
   constraint attributes ([NOT] ENFORCED, ENABLE or DISABLE QUERY
   OPTIMIZATION), with their constraint, referential-action and expression
   categories. */

table_constraint
    : unique_constraint
    | referential_constraint
    | check_constraint
    ;

/* ---- Unique and primary keys ---- */
unique_constraint
    : unique_key_words '(' key_column_list ')' { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4); }
    | CONSTRAINT constraint_name unique_key_words '(' key_column_list ')'
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); }
    ;

unique_key_words
    : UNIQUE { YYGUARD; CONSTRAINT_CAT($1, UDB_CONSTRAINT_UNIQUE); }
    | PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_PRIMARY_KEY); }
    ;

constraint_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

/* One-part column names with their commas. */
key_column_list
    : single_column { YYGUARD; WRAP($1, RPN_ColumnList); $$ = $1; }
    | key_column_list ',' single_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- Referential constraints ---- */
referential_constraint
    : foreign_key_part { YYGUARD; WRAP($1, RPN_Constraint); CONSTRAINT_CAT($1, UDB_CONSTRAINT_FOREIGN_KEY); $$ = $1; }
    | CONSTRAINT constraint_name foreign_key_part
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, UDB_CONSTRAINT_FOREIGN_KEY); }
    ;

foreign_key_part
    : FOREIGN KEY '(' key_column_list ')' references_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | FOREIGN KEY constraint_name '(' key_column_list ')' references_clause
      { YYGUARD;
        DEPRECATED($3, "", "Use: CONSTRAINT constraint-name FOREIGN KEY", "Compatibility with Version 1: FOREIGN KEY constraint-name");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

/* REFERENCES with its attributes: RPN_References, then the attribute node
   as its next sibling. */
references_clause
    : references_spec opt_constraint_attributes
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "8.1.0", "Referential constraint's attribute");
        BUILD($$, TMP_LIST, $1, $2); }
    ;

references_spec
    : REFERENCES qualified_name opt_references_columns opt_references_actions
      { YYGUARD; BUILD($$, RPN_References, $1, $2, $3, $4); }
    ;

opt_references_columns
    : { }
    | '(' column_name_list ')' { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_references_actions
    : { }
    | references_action_list
    ;

references_action_list
    : references_action { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | references_action_list references_action { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

references_action
    : ON DELETE_ delete_rule { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
    | ON UPDATE update_rule { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
    ;

delete_rule
    : no_action_rule
    | restrict_rule
    | CASCADE { YYGUARD; REFACTION_CAT($1, UDB_REFACTION_CASCADE); }
    | SET NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, UDB_REFACTION_SET_NULL); }
    ;

update_rule
    : no_action_rule
    | restrict_rule
    ;

no_action_rule
    : NO ACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, UDB_REFACTION_NO_ACTION); }
    ;

restrict_rule
    : RESTRICT { YYGUARD; REFACTION_CAT($1, UDB_REFACTION_RESTRICT); }
    ;

/* ---- Check constraints ---- */
check_constraint
    : check_part opt_constraint_attributes
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_CHECK); }
    ;

check_part
    : CHECK check_condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONSTRAINT constraint_name CHECK check_condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

check_condition
    : '(' search_condition ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    | '(' functional_dependency ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    ;

functional_dependency
    : dependency_columns DETERMINED BY dependency_columns
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_FUNCTIONAL_DEPENDENCY);
        SUPPORTED($$, "8.2.0", "Functional dependency"); }
    ;

dependency_columns
    : single_column { YYGUARD; WRAP($1, RPN_ColumnList); $$ = $1; }
    | '(' key_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Constraint attributes ---- */
opt_constraint_attributes
    : { }
    | constraint_attributes
    ;

constraint_attributes
    : enforced_words
      { YYGUARD; SUPPORTED($1, "8.1.0", "Constraint attributes"); WRAP($1, RPN_ConstraintAttributes); $$ = $1; }
    | query_optimization_phrase
      { YYGUARD; WRAP($1, RPN_EnableQueryOptimization); SUPPORTED($1, "8.1.0", "Constraint attributes");
        WRAP($1, RPN_ConstraintAttributes); $$ = $1; }
    | enforced_words query_optimization_phrase
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "Constraint attributes");
        WRAP($$, RPN_ConstraintAttributes); }
    | query_optimization_phrase enforced_words
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "Constraint attributes");
        WRAP($$, RPN_ConstraintAttributes); }
    ;

enforced_words
    : ENFORCED { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | NOT_ ENFORCED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

query_optimization_phrase
    : ENABLE QUERY OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DISABLE QUERY OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Inline constraints of a column ---- */
column_constraint
    : column_constraint_body { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    | CONSTRAINT constraint_name column_constraint_body
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

/* The body carries its category, taken over by the RPN_Constraint node. */
column_constraint_body
    : PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_PRIMARY_KEY); }
    | UNIQUE { YYGUARD; CONSTRAINT_CAT($1, UDB_CONSTRAINT_UNIQUE); }
    | references_spec opt_constraint_attributes
      { YYGUARD; CONSTRAINT_CAT($1, UDB_CONSTRAINT_FOREIGN_KEY);
        if (!IS_EMPTY($2)) SUPPORTED($2, "8.1.0", "Referential constraint's attribute");
        BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_FOREIGN_KEY); }
    | CHECK check_condition opt_constraint_attributes
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); CONSTRAINT_CAT($$, UDB_CONSTRAINT_CHECK); }
    ;
