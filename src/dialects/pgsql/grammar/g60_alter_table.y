/* The ALTER statements: their group, the clauses many of them share (rename,
   owner and schema clauses), and ALTER TABLE with its column rename and its
   comma-separated table actions. */

alter_statement
    : alter_table_statement
    | alter_object_statement
    | alter_role_statement
    | alter_default_privileges_statement
    ;

/* ---- shared clauses ---- */
rename_clause
    : RENAME TO simple_name { YYGUARD; BUILD($$, RPN_RenameTo, $1, $2, $3); }
    ;
owner_clause
    : OWNER TO simple_name { YYGUARD; BUILD($$, RPN_OwnerTo, $1, $2, $3); }
    ;
set_schema_clause
    : SET SCHEMA simple_name { YYGUARD; BUILD($$, RPN_SetSchema, $1, $2, $3); }
    ;
rename_or_owner : rename_clause | owner_clause ;
opt_column : { } | COLUMN ;
/* An optionally signed integer as an expression. */
number_expression
    : signed_integer_plain { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::NUM_LITERAL); $$ = $1; }
    ;

/* ---- ALTER TABLE ---- */
alter_table_statement
    : alter_table_name rename_clause { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | alter_table_name set_schema_clause { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | alter_table_name column_rename { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | alter_table_target column_rename { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | alter_table_name table_actions { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | alter_table_target table_actions { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;
/* ALTER TABLE and a plain table name: every form takes it. */
alter_table_name
    : ALTER TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
/* ONLY or '*' with the table name: not for the table's rename or schema. */
alter_table_target
    : alter_table_name '*' { YYGUARD; APPEND($1, $2); $$ = $1; }
    | ALTER TABLE ONLY qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
column_rename
    : RENAME opt_column simple_name TO simple_name
      { YYGUARD; WRAP($5, RPN_NewName); BUILD($$, RPN_RenameColumn, $1, $2, $3, $4, $5); }
    ;
table_actions
    : table_action { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_actions ',' table_action { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
table_action
    : DROP opt_column opt_if_exists simple_name opt_drop_mode
      { YYGUARD; BUILD($2, RPN_DropColumn, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
    | ADD opt_column column_definition { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2, $3); }
    | ADD table_constraint { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2); }
    | DROP CONSTRAINT opt_if_exists simple_name opt_drop_mode
      { YYGUARD; WRAP($4, RPN_Constraint); CONSTRAINT_CAT($4, 34); BUILD($$, RPN_DropConstraint, $1, $2, $3, $4, $5); }
    | enable_or_disable TRIGGER trigger_target
      { YYGUARD; if (ID($1) == RPT_ENABLE) BUILD($$, RPN_EnableTrigger, $1, $2, $3); else BUILD($$, RPN_DisableTrigger, $1, $2, $3); }
    | ENABLE replica_or_always TRIGGER qualified_name
      [ if (UPPER_IN($4, "ALL USER")) {
          ::ZK7NS::GLRString t_ = PREFIX_TEXT("Wrong trigger name: \"", $4); t_ += "\""; PG_REJECT($4, t_); }
        YYGUARD; BUILD($$, RPN_EnableTrigger, $1, $2, $3, $4); SUPPORTED($$, "8.3", "ENABLE REPLICA|ALWAYS trigger"); ]
    | enable_or_disable RULE simple_name
      { YYGUARD; if (ID($1) == RPT_ENABLE) BUILD($2, RPN_EnableRule, $2, $3); else BUILD($2, RPN_DisableRule, $2, $3);
        BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.3", "ENABLE|DISABLE  rule"); }
    | ENABLE replica_or_always RULE simple_name
      { YYGUARD; BUILD($2, RPN_EnableRule, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "8.3", "ENABLE REPLICA|ALWAYS rule"); }
    | CLUSTER ON simple_name { YYGUARD; BUILD($$, RPN_SetCluster, $1, $2, $3); }
    | SET WITHOUT CLUSTER { YYGUARD; BUILD($2, RPN_SetCluster, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | SET WITHOUT OIDS { YYGUARD; BUILD($2, RPN_SetOids, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | owner_clause
    | SET TABLESPACE simple_name { YYGUARD; BUILD($$, RPN_SetTablespace, $1, $2, $3); }
    | INHERIT qualified_name { YYGUARD; BUILD($$, RPN_InheritTable, $1, $2); SUPPORTED($$, "8.1", "[NO] INHERIT table"); }
    | NO INHERIT qualified_name
      { YYGUARD; BUILD($$, RPN_InheritTable, $1, $2, $3); SUPPORTED($$, "8.1", "[NO] INHERIT table"); }
    | column_alteration
    ;
enable_or_disable : ENABLE | DISABLE ;
replica_or_always : REPLICA | ALWAYS ;
trigger_target : qualified_name | ALL | USER ;

/* ---- column alterations ---- */
column_alteration
    : ALTER opt_column simple_name column_change
      { YYGUARD; BUILD($3, RPN_ColumnSpec, $3, $4); BUILD($$, RPN_ModifyColumn, $1, $2, $3); }
    | ALTER opt_column simple_name column_drop
      { YYGUARD; WRAP($3, RPN_ColumnSpec); BUILD($$, RPN_ModifyColumn, $1, $2, $3, $4); }
    ;
column_drop
    : DROP DEFAULT { YYGUARD; BUILD($$, RPN_DropDefault, $1, $2); }
    | DROP NOT_ NULL_
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, 35); CONSTRAINT_CAT($2, NOT_BIT);
        BUILD($$, RPN_DropConstraint, $1, $2); }
    ;
column_change
    : opt_set_data TYPE data_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | opt_set_data TYPE data_type USING expression
      { YYGUARD; BUILD($4, RPN_Default, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SET DEFAULT expression { YYGUARD; BUILD($2, RPN_Default, $2, $3); BUILD($$, RPN_SetDefault, $1, $2); }
    | SET NOT_ NULL_
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, 35); CONSTRAINT_CAT($2, NOT_BIT);
        BUILD($$, RPN_SetConstraint, $1, $2); }
    | SET STATISTICS number_expression { YYGUARD; BUILD($$, RPN_SetColumnStatistics, $1, $2, $3); }
    | SET STORAGE storage_kind { YYGUARD; BUILD($$, RPN_SetColumnStorage, $1, $2, $3); }
    | attribute_options { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    ;
opt_set_data
    : { }
    | SET DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
storage_kind : PLAIN | EXTERNAL | EXTENDED | MAIN ;
attribute_options
    : SET '(' attribute_settings ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | RESET '(' attribute_names ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
attribute_settings
    : attribute_setting { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | attribute_settings ',' attribute_setting { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
attribute_setting
    : identifier Equal IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0", "SET a column attribute option"); }
    ;
attribute_names
    : attribute_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | attribute_names ',' attribute_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
attribute_name
    : identifier { YYGUARD; BUILD($$, TMP_LIST, $1); SUPPORTED($$, "9.0", "RESET a column attribute option"); }
    ;
