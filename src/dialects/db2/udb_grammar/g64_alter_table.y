/* ALTER TABLE: the statement node over its alterations (a list without
   separators) and the table-level alterations: LOG INDEX BUILD, value
   compression and COMPRESS, VOLATILE, APPEND, LOCKSIZE, PCTFREE, ACTIVATE
   NOT LOGGED INITIALLY, DATA CAPTURE, the materialized-query clauses, the
   constraint clauses (DROP, ALTER, ADD and the old form without ADD),
   RESTRICT ON DROP, partitioning keys and distribution, security policies.
   The column clauses (g65) and the data-partition clauses (g66) add their
   own alternatives to alter_table_alteration. Every clause id of the
   statement has the domain RPN_AlterTable. */

statement
    : alter_table_statement
    ;

alter_table_statement
    : ALTER TABLE name2 alter_table_alterations
      { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

alter_table_alterations
    : alter_table_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_table_alterations alter_table_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_table_alteration
    : alter_table_attribute
    | alter_table_query_clause
    | alter_table_constraint_clause
    | alter_table_key_clause
    ;

/* ---- Table attributes ---- */
alter_table_attribute
    : LOG INDEX BUILD alter_log_index_value
      { YYGUARD; BUILD($$, RPN_LogIndexBuild, $1, $2, $3, $4); SUPPORTED($$, "8.2.0", "LOG INDEX BUILD NULL|IN|OFF");
        USEQ($$, 1020, RPN_AlterTable); }
    | alter_value_compression_word VALUE COMPRESSION
      { YYGUARD; BUILD($2, RPN_CompressionClause, $2, $3); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "8.1.?", "ACTIVATE/DEACTIVATE VALUE COMPRESSION"); USEQ($$, 1021, RPN_AlterTable); }
    | COMPRESS yes_or_no
      { YYGUARD; BUILD($$, RPN_CompressionClause, $1, $2); SUPPORTED($$, "9.1.0", "COMPRESS {NO|YES}");
        USEQ($$, 1039, RPN_AlterTable); }
    | VOLATILE opt_alter_cardinality { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1022, RPN_AlterTable); }
    | NOT_ VOLATILE opt_alter_cardinality { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1022, RPN_AlterTable); }
    | APPEND alter_on_or_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1023, RPN_AlterTable); }
    | LOCKSIZE alter_locksize_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1024, RPN_AlterTable); }
    | PCTFREE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1025, RPN_AlterTable); }
    | ACTIVATE NOT_ LOGGED INITIALLY opt_with_empty_table
      { YYGUARD; BUILD($2, RPN_LoggingClause, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5);
        USEQ($$, 1026, RPN_AlterTable); }
    | DATA CAPTURE capture_value opt_include_longvar
      { YYGUARD; BUILD($1, RPN_DataCapture, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); USEQ($$, 1027, RPN_AlterTable); }
    ;

alter_log_index_value
    : NULL_ | ON | OFF
    ;

alter_value_compression_word
    : ACTIVATE | DEACTIVATE
    ;

opt_alter_cardinality
    : { }
    | CARDINALITY
    ;

alter_on_or_off
    : ON | OFF
    ;

alter_locksize_value
    : ROW
    | TABLE
    | BLOCKINSERT { YYGUARD; SUPPORTED($1, "9.1.0", "BLOCKINSERT"); }
    ;

opt_with_empty_table
    : { }
    | WITH EMPTY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_include_longvar
    : { }
    | INCLUDE LONGVAR COLUMNS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Materialized queries ---- */
alter_table_query_clause
    : DROP QUERY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.1", "DROP [MATERIALIZED] QUERY");
        USEQ($$, 1028, RPN_AlterTable); }
    | DROP MATERIALIZED QUERY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.1.1", "DROP [MATERIALIZED] QUERY");
        USEQ($$, 1028, RPN_AlterTable); }
    | ADD alter_query_definition
      { YYGUARD; BUILD($$, RPN_AddMaterializedQuery, $1, $2); SUPPORTED($$, "8.1.1", "ADD MATERIALIZED QUERY"); }
    | ADD QUERY alter_query_definition
      { YYGUARD; BUILD($$, RPN_AddMaterializedQuery, $1, $2, $3); SUPPORTED($$, "8.1.1", "ADD MATERIALIZED QUERY"); }
    | ADD MATERIALIZED QUERY alter_query_definition
      { YYGUARD; BUILD($$, RPN_AddMaterializedQuery, $1, $2, $3, $4);
        SUPPORTED($$, "8.1.1", "ADD MATERIALIZED QUERY"); }
    | alter_set_query_words AS DEFINITION ONLY
      { YYGUARD; BUILD($3, RPN_DefinitionOnly, $3, $4); BUILD($2, RPN_CreateAs, $2, $3);
        BUILD($$, RPN_SetMaterializedQuery, $1, $2);
        DEPRECATED($$, "8.1.0", "Use: DROP MATERIALIZED QUERY", "SET SUMMARY/MATERIALIZED QUERY AS DEFINITION ONLY");
        USEQ($$, 1029, RPN_AlterTable); }
    | alter_set_query_words create_as alter_query_refresh
      { YYGUARD; BUILD($$, RPN_SetMaterializedQuery, $1, $2, $3);
        DEPRECATED($$, "8.1.0", "Use: ADD MATERIALIZED QUERY ...", "SET SUMMARY/MATERIALIZED QUERY AS materialized-query-definition");
        USEQ($$, 1030, RPN_AlterTable); }
    ;

alter_set_query_words
    : SET MATERIALIZED QUERY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SET SUMMARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ( fullselect ) and the refresh options of a materialized query table. */
alter_query_definition
    : '(' fullselect ')' alter_query_refresh { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

alter_query_refresh
    : DATA INITIALLY DEFERRED REFRESH refresh_timing opt_mqt_options
      { YYGUARD; BUILD($1, RPN_Initially, $1, $2, $3); BUILD($4, RPN_TableRefresh, $4, $5);
        BUILD($$, TMP_LIST, $1, $4, $6); }
    ;

/* ---- Constraints ---- */
alter_table_constraint_clause
    : DROP PRIMARY KEY
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, UDB_CONSTRAINT_PRIMARY_KEY);
        BUILD($$, RPN_DropConstraint, $1, $2); }
    | DROP FOREIGN KEY constraint_name
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4); CONSTRAINT_CAT($2, UDB_CONSTRAINT_FOREIGN_KEY);
        BUILD($$, RPN_DropConstraint, $1, $2); }
    | DROP CHECK dropped_constraint_name
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, UDB_CONSTRAINT_CHECK);
        BUILD($$, RPN_DropConstraint, $1, $2); }
    | DROP CONSTRAINT constraint_name
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, UDB_CONSTRAINT_UNKNOWN);
        BUILD($$, RPN_DropConstraint, $1, $2); }
    | DROP UNIQUE dropped_constraint_name
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, UDB_CONSTRAINT_UNIQUE);
        BUILD($$, RPN_DropConstraint, $1, $2); }
    | ALTER CHECK constraint_name alter_constraint_attributes
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4); CONSTRAINT_CAT($2, UDB_CONSTRAINT_CHECK);
        BUILD($$, RPN_AlterConstraint, $1, $2); SUPPORTED($$, "8.1.0", "ALTER CHECK|FOREIGN KEY"); }
    | ALTER FOREIGN KEY constraint_name alter_constraint_attributes
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4, $5); CONSTRAINT_CAT($2, UDB_CONSTRAINT_FOREIGN_KEY);
        BUILD($$, RPN_AlterConstraint, $1, $2); SUPPORTED($$, "8.1.0", "ALTER CHECK|FOREIGN KEY"); }
    | ADD table_constraint { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2); }
    | alter_constraint_without_add
      { YYGUARD;
        DEPRECATED($1, "", "Use 'ADD' before foreign key or unique/primary key constraint definition",
                   "Compatibility with Version 1, the optional ADD keyword");
        USEQ($1, 1032, RPN_AlterTable); WRAP($1, RPN_AddColumnOrConstraint); $$ = $1; }
    ;

/* The name after DROP CHECK or DROP UNIQUE: RESTRICT and CASCADE are
   refused, so that DROP UNIQUE RESTRICT drops the column UNIQUE. */
dropped_constraint_name
    : constraint_name
    | RESTRICT [ UDB_ALTER_CONSTRAINT_NAME_CHECK($1); YYGUARD; WRAP($1, RPN_QName); $$ = $1; ]
    | CASCADE [ UDB_ALTER_CONSTRAINT_NAME_CHECK($1); YYGUARD; WRAP($1, RPN_QName); $$ = $1; ]
    ;

alter_constraint_attributes
    : enforced_words
    | query_optimization_phrase
    | enforced_words query_optimization_phrase { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | query_optimization_phrase enforced_words { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The old form of ADD: a key or a referential constraint alone. */
alter_constraint_without_add
    : UNIQUE '(' key_column_list ')' { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4); }
    | PRIMARY KEY '(' key_column_list ')' { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5); }
    | foreign_key_part { YYGUARD; WRAP($1, RPN_Constraint); CONSTRAINT_CAT($1, UDB_CONSTRAINT_FOREIGN_KEY); $$ = $1; }
    ;

/* ---- RESTRICT ON DROP, partitioning keys, distribution, security ---- */
alter_table_key_clause
    : ADD alter_restrict_on_drop { YYGUARD; BUILD($$, RPN_AddRestrictOnDrop, $1, $2); }
    | DROP alter_restrict_on_drop { YYGUARD; BUILD($$, RPN_DropRestrictOnDrop, $1, $2); }
    | ADD PARTITIONING KEY '(' key_column_list ')' opt_using_hashing
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5, $6); BUILD($2, RPN_PartitioningKey, $2, $3, $4, $7);
        BUILD($$, RPN_AddPartitioningKey, $1, $2); }
    | DROP PARTITIONING KEY { YYGUARD; BUILD($$, RPN_DropDistribution, $1, $2, $3); }
    | ADD alter_distribute_by
      { YYGUARD; SUPPORTED($2, "9.1.0", "DISTRIBUTE  BY clause"); BUILD($$, RPN_AddDistribution, $1, $2); }
    | DROP DISTRIBUTION
      { YYGUARD; BUILD($$, RPN_DropDistribution, $1, $2); SUPPORTED($$, "9.1.0", "DROP DISTRIBUTION");
        USEQ($$, 1038, RPN_AlterTable); }
    | ADD SECURITY POLICY security_policy_name
      { YYGUARD; BUILD($$, RPN_AddSecurityPolicy, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "ADD SECURITY POLICY");
        USEQ($$, 1033, RPN_AlterTable); }
    | DROP SECURITY POLICY
      { YYGUARD; BUILD($$, RPN_DropSecurityPolicy, $1, $2, $3); SUPPORTED($$, "9.1.0", "DROP SECURITY POLICY");
        USEQ($$, 1034, RPN_AlterTable); }
    ;

alter_restrict_on_drop
    : RESTRICT ON DROP
      { YYGUARD; BUILD($$, RPN_RestrictOnDrop, $1, $2, $3); SUPPORTED($$, "8.1.1", "RESTRICT ON DROP"); }
    ;

alter_distribute_by
    : DISTRIBUTE BY '(' key_column_list ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_TableDistribution, $1, $2, $3); }
    | DISTRIBUTE BY HASH '(' key_column_list ')'
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5, $6); BUILD($$, RPN_TableDistribution, $1, $2, $3, $4); }
    ;
