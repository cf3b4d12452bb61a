/* ALTER TRIGGER ... [NOT] SECURED, ALTER TABLESPACE with its option list
   and partitions, ALTER VIEW ... REGENERATE, FREE LOCATOR and LABEL ON. */

statement
    : alter_object_statement
    ;

alter_object_statement
    : ALTER TRIGGER qualified_name secured_clause
      { YYGUARD; BUILD($$, RPN_AlterTrigger, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "ALTER TRIGGER"); WRAP($$, RPN_Stmt); }
    | ALTER TABLESPACE tablespace_name ts_alter_options
      { YYGUARD; ZOS_STMT($$, RPN_AlterTablespace, $1, $2, $3, $4); }
    | ALTER TABLESPACE tablespace_name ts_alter_partitions
      { YYGUARD; ZOS_STMT($$, RPN_AlterTablespace, $1, $2, $3, $4); }
    | ALTER TABLESPACE tablespace_name ts_alter_options ts_alter_partitions
      { YYGUARD; ZOS_STMT($$, RPN_AlterTablespace, $1, $2, $3, $4, $5); }
    | ALTER VIEW qualified_name REGENERATE { YYGUARD; ZOS_STMT($$, RPN_AlterView, $1, $2, $3, $4); }
    | FREE LOCATOR locator_variables { YYGUARD; ZOS_STMT($$, RPN_FreeLocatorStmt, $1, $2, $3); }
    | LABEL_ ON label_target { YYGUARD; ZOS_STMT($$, RPN_CreateLableStmt, $1, $2, $3); }
    ;

/* ---- ALTER TABLESPACE ---- */
ts_alter_options
    : ts_alter_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | ts_alter_options ts_alter_option { YYGUARD; APPEND($1, $2); }
    ;

/* The table-space options; the options of a partition follow its
   PARTITION clause, so the partitions come last. */
ts_alter_option
    : tablespace_space_option
    | BUFFERPOOL identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | type_ccsid_clause { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | CLOSE yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | dssize_clause { YYGUARD; SUPPORTED($1, "10.0.0", "DSSIZE option for ALTER TABLESPACE"); }
    | SEGSIZE_ IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "10.0.0", "SEGSIZE option for ALTER TABLESPACE"); }
    | DROP PENDING CHANGES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "DROP PENDING CHANGES"); }
    | ts_shared_option
    ;

/* Options that CREATE TABLESPACE takes as well. */
ts_shared_option
    : SUBPAGES IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "0", "SUBPAGES"); }
    | MAXROWS IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOG yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOGGED { YYGUARD; SUPPORTED($1, "9.1.0", "[NOT]  LOGGED"); }
    | NOT_ LOGGED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "[NOT]  LOGGED"); }
    | LOCKSIZE locksize_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOCKMAX SYSTEM { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOCKMAX IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MEMBER CLUSTER yes_no_word
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "MEMBER CLUSTER {YES|NO}"); }
    | MAXPARTITIONS IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "MAXPARTITIONS"); }
    | LOCKPART yes_no_word
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.1.0", "It has no effect", "LOCKPART"); }
    ;

/* DSSIZE n unit: only G is documented. */
dssize_clause
    : DSSIZE IntegerLiteral lob_size_unit
      { YYGUARD; if (!HAS_VALUE_CI($3, "G")) MESSAGE($3, SEV_WARNING, "Only 'G' is documented");
        BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

ts_alter_partitions
    : ts_alter_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | ts_alter_partitions ts_alter_partition { YYGUARD; APPEND($1, $2); }
    ;

ts_alter_partition
    : tablespace_part_word IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | tablespace_part_word IntegerLiteral partition_space_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER tablespace_part_word IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER tablespace_part_word IntegerLiteral partition_space_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* ---- FREE LOCATOR ---- */
locator_variables
    : host_variable { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | locator_variables ',' host_variable { YYGUARD; APPEND($1, $2, $3); }
    ;

/* ---- LABEL ON ---- */
label_target
    : TABLE qualified_name IS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ALIAS qualified_name IS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | COLUMN qualified_name IS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | qualified_name '(' column_labels ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

column_labels
    : column_label { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_labels ',' column_label { YYGUARD; APPEND($1, $2, $3); }
    ;

column_label
    : identifier IS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
