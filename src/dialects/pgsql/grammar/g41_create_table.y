/* CREATE TABLE in its four shapes (columns, temporary, typed OF a type, AS a
   query or EXECUTE), the clauses they share, and the column and table
   constraints with their references, attributes and index clauses. */

create_statement
    : create_table_statement
    | create_sequence_statement
    | create_index_statement
    | create_object_statement
    ;

create_table_statement
    : table_head '(' opt_table_elements ')' opt_inherits opt_storage_options opt_tablespace
      { YYGUARD; if (IS_EMPTY($3) && IS_EMPTY($5)) PG_REJECT($3, "An empty column list is allowed for inherited tables only");
        BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | temp_table_head '(' opt_table_elements ')' opt_inherits opt_storage_options opt_on_commit opt_tablespace
      { YYGUARD; if (IS_EMPTY($3) && IS_EMPTY($5)) PG_REJECT($3, "An empty column list is allowed for inherited tables only");
        BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | table_head OF type_reference opt_typed_elements opt_storage_options opt_tablespace
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0", "CREATE table OF object"); }
    | temp_table_head OF type_reference opt_typed_elements opt_storage_options opt_on_commit opt_tablespace
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0", "CREATE table OF object"); }
    | create_table_as_statement
    ;

create_table_as_statement
    : table_head opt_as_column_names opt_storage_options AS table_query opt_with_data
      { YYGUARD; if (ID($5) == RPN_ExecuteStmt && !IS_EMPTY($2))
          PG_REJECT($2, "With an EXECUTE command, a column name list cannot be specified");
        BUILD($4, RPN_CreateAs, $4, $5, $6); BUILD($1, RPN_CreateTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | temp_table_head opt_as_column_names opt_storage_options opt_on_commit AS table_query opt_with_data
      { YYGUARD; if (ID($6) == RPN_ExecuteStmt && !IS_EMPTY($2))
          PG_REJECT($2, "With an EXECUTE command, a column name list cannot be specified");
        BUILD($5, RPN_CreateAs, $5, $6, $7); BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

table_head
    : CREATE TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
temp_table_head
    : CREATE temporary TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CREATE GLOBAL temporary TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CREATE LOCAL temporary TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
temporary : TEMPORARY | TEMP ;

type_reference
    : qualified_name { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;
opt_typed_elements
    : { }
    | '(' typed_element_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
typed_element_list
    : typed_element { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | typed_element_list ',' typed_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
typed_element
    : simple_name WITH OPTIONS opt_column_constraints { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    | table_constraint
    ;

/* ---- table elements ---- */
opt_table_elements : { } | table_element_list ;
table_element_list
    : table_element { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | table_element_list ',' table_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
table_element
    : column_definition
    | table_constraint
    | LIKE qualified_name opt_like_options { YYGUARD; BUILD($$, RPN_CreateLike, $1, $2, $3); }
    ;
opt_like_options
    : { }
    | like_options { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    ;
like_options
    : like_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | like_options like_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
like_option
    : INCLUDING like_subject { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXCLUDING like_subject { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
like_subject
    : DEFAULTS
    | CONSTRAINTS { YYGUARD; SUPPORTED($1, "8.2", "CONSTRAINTS"); $$ = $1; }
    | INDEXES { YYGUARD; SUPPORTED($1, "8.4", "INDEXES"); $$ = $1; }
    | STORAGE { YYGUARD; SUPPORTED($1, "9.0", "STORAGE"); $$ = $1; }
    | COMMENTS { YYGUARD; SUPPORTED($1, "9.0", "COMMENTS"); $$ = $1; }
    | ALL { YYGUARD; SUPPORTED($1, "9.0", "ALL"); $$ = $1; }
    ;
column_definition
    : simple_name data_type opt_column_constraints { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

/* ---- AS a query ---- */
opt_as_column_names
    : { }
    | '(' as_column_names ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
as_column_names
    : simple_name { YYGUARD; WRAP($1, RPN_ColumnSpec); WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | as_column_names ',' simple_name { YYGUARD; WRAP($3, RPN_ColumnSpec); APPEND($1, $2, $3); $$ = $1; }
    ;
table_query
    : select_statement_query { YYGUARD; WRAP($1, RPN_Select); $$ = $1; }
    | execute_call
    ;
opt_with_data
    : { }
    | WITH DATA { YYGUARD; BUILD($$, RPN_WithNoData, $1, $2); }
    | WITH NO DATA { YYGUARD; BUILD($$, RPN_WithNoData, $1, $2, $3); }
    ;

/* ---- shared clauses ---- */
opt_inherits
    : { }
    | INHERITS '(' name_list ')' { YYGUARD; BUILD($$, RPN_TableInheritance, $1, $2, $3, $4); }
    ;
opt_storage_options : { } | storage_options ;
storage_options
    : with_or_without OIDS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.4", "Use WITH (storage parameters)", "WITH[OUT] OIDS"); }
    | WITH '(' storage_parameter_list ')'
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); SUPPORTED($$, "8.4", "WITH(storage parameters list)"); }
    ;
with_or_without : WITH | WITHOUT ;
storage_parameter_list
    : storage_parameter { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | storage_parameter_list ',' storage_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
storage_parameter
    : storage_parameter_name { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | storage_parameter_name Equal storage_parameter_value { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;
storage_parameter_value : TRUE_ | FALSE_ | DecimalLiteral | IntegerLiteral ;
storage_parameter_name
    : identifier
    | TOAST '.' identifier { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_on_commit
    : { }
    | ON COMMIT DELETE_ ROWS { YYGUARD; BUILD($$, RPN_OnCommit, $1, $2, $3, $4); }
    | ON COMMIT PRESERVE ROWS { YYGUARD; BUILD($$, RPN_OnCommit, $1, $2, $3, $4); }
    | ON COMMIT DROP { YYGUARD; BUILD($$, RPN_OnCommit, $1, $2, $3); }
    ;
opt_tablespace : { } | tablespace_clause ;
tablespace_clause
    : TABLESPACE simple_name { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1, $2); }
    ;

/* ---- column constraints ---- */
opt_column_constraints : { } | column_constraints ;
column_constraints
    : column_constraint { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_constraints column_constraint { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
column_constraint
    : column_constraint_body { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    | CONSTRAINT simple_name column_constraint_body { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    | DEFAULT value_expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;
column_constraint_body
    : null_constraint
    | check_constraint
    | UNIQUE { YYGUARD; BUILD($$, TMP_LIST, $1); CONSTRAINT_CAT($$, 36); }
    | UNIQUE column_index_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 36); }
    | PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    | PRIMARY KEY column_index_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); CONSTRAINT_CAT($$, 37); }
    | column_reference_target opt_match_clause opt_referential_actions opt_constraint_attributes
      { YYGUARD; BUILD($1, RPN_References, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1); CONSTRAINT_CAT($$, 39); }
    ;
column_reference_target
    : REFERENCES qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REFERENCES qualified_name '(' simple_name ')'
      { YYGUARD; WRAP($4, RPN_Column); WRAP($4, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
column_index_clause
    : index_tablespace_clause { YYGUARD; WRAP($1, RPN_ConstraintAttributes); $$ = $1; }
    ;
index_tablespace_clause
    : USING INDEX tablespace_clause { YYGUARD; BUILD($$, RPN_UsingIndex, $1, $2, $3); }
    ;
null_constraint
    : NULL_ { YYGUARD; CONSTRAINT_CAT($1, 35); $$ = $1; }
    | NOT_ NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 35); CONSTRAINT_CAT($$, NOT_BIT); }
    ;
check_constraint
    : CHECK '(' condition ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, 40); }
    ;

/* ---- table constraints ---- */
table_constraint
    : table_constraint_body { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    | CONSTRAINT simple_name table_constraint_body { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;
table_constraint_body
    : UNIQUE constraint_columns opt_index_parameters
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); CONSTRAINT_CAT($$, 36); }
    | PRIMARY KEY constraint_columns opt_index_parameters
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, 37); }
    | check_constraint
    | FOREIGN KEY constraint_columns references_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, 39); }
    | EXCLUDE opt_index_method '(' exclusion_elements ')' opt_index_parameters opt_where_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); CONSTRAINT_CAT($$, 45);
        SUPPORTED($$, "9.0", "EXCLUDE constraints"); }
    ;
constraint_columns
    : '(' constraint_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
constraint_column_list
    : simple_name { YYGUARD; WRAP($1, RPN_Column); WRAP($1, RPN_ColumnList); $$ = $1; }
    | constraint_column_list ',' simple_name { YYGUARD; WRAP($3, RPN_Column); APPEND($1, $2, $3); $$ = $1; }
    ;
opt_index_parameters : { } | index_parameters ;
index_parameters
    : WITH '(' storage_parameter_list ')'
      { YYGUARD; BUILD($$, RPN_StorageClause, $1, $2, $3, $4); WRAP($$, RPN_ConstraintAttributes);
        SUPPORTED($$, "8.4", "WITH(storage parameters list)"); }
    | index_tablespace_clause { YYGUARD; WRAP($1, RPN_ConstraintAttributes); $$ = $1; }
    ;
opt_index_method
    : { }
    | USING simple_name { YYGUARD; BUILD($$, RPN_UsingIndex, $1, $2); }
    ;
exclusion_elements
    : exclusion_element { YYGUARD; WRAP($1, RPN_ColumnList); $$ = $1; }
    | exclusion_elements ',' exclusion_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
exclusion_element
    : value_expression opt_exclusion_direction opt_nulls_order WITH operator_name_chars
      { YYGUARD; BUILD($4, RPN_WithOperator, $4, $5); BUILD($$, RPN_Column, $1, $2, $3, $4); }
    ;
opt_exclusion_direction : { } | ASC | DESC ;

/* ---- references ---- */
references_clause
    : reference_target opt_match_clause opt_referential_actions opt_constraint_attributes
      { YYGUARD; BUILD($1, RPN_References, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    ;
reference_target
    : REFERENCES qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REFERENCES qualified_name constraint_columns { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_match_clause
    : { }
    | MATCH FULL { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
    | MATCH PARTIAL { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
    | MATCH SIMPLE { YYGUARD; BUILD($$, RPN_ReferencesMatch, $1, $2); }
    ;
opt_referential_actions : { } | referential_actions ;
referential_actions
    : referential_action { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | referential_actions referential_action { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
referential_action
    : ON DELETE_ action_kind { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
    | ON UPDATE action_kind { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
    ;
action_kind
    : CASCADE { YYGUARD; REFACTION_CAT($1, 35); $$ = $1; }
    | NO ACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 37); }
    | SET NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 36); }
    | SET DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 38); }
    | RESTRICT { YYGUARD; BUILD($$, TMP_LIST, $1); REFACTION_CAT($$, 34); }
    ;

/* ---- constraint attributes: each kind once per list ---- */
opt_constraint_attributes
    : { }
    | constraint_attributes { YYGUARD; USEQ_DOMAIN($1, 289004); $$ = $1; }
    ;
constraint_attributes
    : constraint_attribute { YYGUARD; WRAP($1, RPN_ConstraintAttributes); $$ = $1; }
    | constraint_attributes constraint_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
constraint_attribute
    : DEFERRABLE { YYGUARD; WRAP($1, RPN_Deferrable); USEQ($1, 1001, 289004); SUPPORTED($1, "8.1", "Initial constraint's state"); $$ = $1; }
    | NOT_ DEFERRABLE
      { YYGUARD; BUILD($$, RPN_Deferrable, $1, $2); USEQ($$, 1001, 289004); SUPPORTED($$, "8.1", "Initial constraint's state"); }
    | INITIALLY DEFERRED
      { YYGUARD; BUILD($$, RPN_Initially, $1, $2); USEQ($$, 1002, 289004); SUPPORTED($$, "8.1", "Initial constraint's state"); }
    | INITIALLY IMMEDIATE
      { YYGUARD; BUILD($$, RPN_Initially, $1, $2); USEQ($$, 1002, 289004); SUPPORTED($$, "8.1", "Initial constraint's state"); }
    ;
