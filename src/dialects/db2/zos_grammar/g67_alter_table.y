/* ALTER TABLE: added columns and constraints, column and identity
   alterations, dropped constraints, clones, versioning, access control and
   the table-level attributes. */

statement
    : alter_table_statement
    ;

alter_table_statement
    : ALTER TABLE qualified_name table_alterations { YYGUARD; ZOS_STMT($$, RPN_AlterTable, $1, $2, $3, $4); }
    ;

table_alterations
    : table_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_alterations table_alteration { YYGUARD; APPEND($1, $2); }
    ;

table_alteration
    : ADD column_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD COLUMN column_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ADD table_constraint { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER identifier column_alteration { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER COLUMN identifier column_alteration { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP dropped_constraint { YYGUARD; BUILD($$, RPN_DropConstraint, $1, $2); }
    | ADD CLONE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "ADD CLONE"); }
    | DROP CLONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "DROP CLONE"); }
    | RENAME COLUMN identifier TO identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.1.0", "RENAME COLUMN"); }
    | ADD VERSIONING USE HISTORY TABLE qualified_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.0.0", "ADD VERSIONING"); }
    | DROP VERSIONING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "DROP VERSIONING"); }
    | activate_word row_column_word ACCESS CONTROL
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        SUPPORTED($$, "10.0.0", "{ACTIVATE|DEACTIVATE} {ROW|COLUMN} ACCESS CONTROL"); }
    | VALIDPROC identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VALIDPROC NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUDIT table_audit_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATA CAPTURE table_capture_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | VOLATILE
    | VOLATILE CARDINALITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOT_ VOLATILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOT_ VOLATILE CARDINALITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | APPEND yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD PARTITION opt_index_boundary { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ADD PARTITION IntegerLiteral opt_index_boundary
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); MESSAGE($3, SEV_WARNING, "Some servers reject the integer parameter"); }
    | ALTER PARTITION IntegerLiteral opt_index_boundary { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ROTATE PARTITION FIRST TO LAST opt_index_boundary RESET
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | ROTATE PARTITION IntegerLiteral TO LAST opt_index_boundary RESET
      { YYGUARD; SUPPORTED($3, "10.0.0", "First partition number"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | ADD RESTRICT ON DROP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP RESTRICT ON DROP { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); }
    | DROP ORGANIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "DROP ORGANIZATION"); }
    | DROP QUERY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP MATERIALIZED QUERY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ADD PERIOD period_kind '(' identifier ',' identifier ')'
      { YYGUARD; BUILD($5, RPN_ColumnList, $5, $6, $7); BUILD($2, RPN_Constraint, $2, $3, $4, $5, $8);
        CONSTRAINT_CAT($2, 46); SUPPORTED($2, "10.0.0", "PERIOD"); BUILD($$, TMP_LIST, $1, $2); }
    ;

period_kind
    : SYSTEM_TIME { YYGUARD; WRAP($1, RPN_SystemTime); $$ = $1; }
    | BUSINESS_TIME { YYGUARD; WRAP($1, RPN_BusinessTime); $$ = $1; }
    ;

activate_word
    : ACTIVATE
    | DEACTIVATE
    ;

row_column_word
    : ROW
    | COLUMN
    ;

table_audit_word
    : NONE
    | CHANGES
    | ALL
    ;

table_capture_word
    : NONE
    | CHANGES
    ;

/* The constraint a DROP names, with its category. */
dropped_constraint
    : PRIMARY KEY { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 37); }
    | FOREIGN KEY identifier { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, 39); }
    | CHECK identifier { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 40); }
    | CONSTRAINT identifier { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 34); }
    | UNIQUE identifier { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 36); }
    ;

/* ---- column alterations ---- */
column_alteration
    : SET DATA TYPE column_data_type { YYGUARD; ZOS_ALTER_TYPE_NOTE($4); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "DROP DEFAULT"); }
    | identity_alterations
    ;

/* Identity alterations, side by side or separated by commas, each with
   its duplicate-clause entry: RESTART and RESTART WITH n count apart. */
identity_alterations
    : identity_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | identity_alterations identity_alteration { YYGUARD; APPEND($1, $2); }
    | identity_alterations ',' identity_alteration { YYGUARD; APPEND($1, $2, $3); }
    ;

identity_alteration
    : RESTART { YYGUARD; USEQ($1, 1001, RPN_AlterTable); }
    | RESTART WITH signed_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1002, RPN_AlterTable); }
    | SET INCREMENT BY signed_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1003, RPN_AlterTable); }
    | SET sequence_minvalue { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, RPN_AlterTable); }
    | SET sequence_maxvalue { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, RPN_AlterTable); }
    | SET sequence_cycle { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_AlterTable); }
    | SET sequence_cache { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1007, RPN_AlterTable); }
    | SET sequence_order { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1008, RPN_AlterTable); }
    ;
