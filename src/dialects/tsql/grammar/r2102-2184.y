/* Rules 2102..2184: ALTER TABLE with its actions (ALTER COLUMN, ADD of
   columns and constraints, DROP of columns and constraints, CHECK and
   NOCHECK CONSTRAINT, ENABLE and DISABLE TRIGGER and CHANGE_TRACKING,
   SWITCH, SET options, REBUILD), and the heads of ALTER TRIGGER, VIEW,
   FUNCTION and PROCEDURE over the bodies of their CREATE forms. */

alter_table
    : /*#2102*/ ALTER TABLE full_object_name alter_table_action
      { YYGUARD; BUILD($1, RPN_AlterTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

alter_table_action
    : /*#2103*/ alter_column_clause
    | /*#2104*/ opt_with_check_or_nocheck ADD add_item_list
      { YYGUARD; if (!IS_EMPTY($1)) WRAP($1, RPN_ValidateConstraint); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2105*/ DROP drop_item_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2106*/ DROP drop_constraint_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2107*/ DROP drop_constraint_list ',' drop_item_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#2108*/ opt_with_check_or_nocheck check_or_nocheck CONSTRAINT constraint_target
      { YYGUARD; SUPPORTED($1, "8.0.0", "WITH CHECK | WITH NOCHECK CHECK|NOCHECK CONSTRAINT"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#2109*/ enable_or_disable TRIGGER trigger_target { YYGUARD; BUILD($$, RPN_EnableTriggers, $1, $2, $3); }
    | /*#2110*/ enable_or_disable CHANGE_TRACKING opt_track_columns_updated
      { YYGUARD; BUILD($$, RPN_EnableChangeTracking, $1, $2, $3); NOT_SQL_AZURE($$);
        SUPPORTED($$, "10.0.0", "{ENABLE|DISABLE} CHANGE_TRACKING [WITH ( TRACK_COLUMNS_UPDATED = {ON|OFF})]"); }
    | /*#2111*/ SWITCH opt_partition_number TO two_part_name opt_partition_number
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$);
        SUPPORTED($$, "9.0.0", "SWITCH [PARTITION source_partition_number_expression] TO [schema_name.]target_table "
                                "[PARTITION target_partition_number_expression]"); }
    | /*#2112*/ table_set_option
    | /*#2113*/ rebuild_index_clause { YYGUARD; WRAP($$, RPN_Todo); SUPPORTED($$, "10.0.0", "REBUILD [rebuild options]"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_track_columns_updated
    : /*#2114*/ %prec LOW_PRECEDENCE
    | /*#2115*/ track_columns_updated_clause
    ;

track_columns_updated_clause
    : /*#2116*/ WITH '(' TRACK_COLUMNS_UPDATED Equal on_off ')'
      { YYGUARD; BUILD($3, RPN_TrackColumnsUpdated, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); }
    ;

table_set_option
    : /*#2117*/ SET '(' LOCK_ESCALATION Equal lock_escalation_mode ')'
      { YYGUARD; BUILD($3, RPN_LockEscalation, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); NOT_SQL_AZURE($$);
        SUPPORTED($$, "10.0.0", "SET ( LOCK_ESCALATION = {AUTO|TABLE|DISABLE})"); }
    | /*#2118*/ SET '(' FILESTREAM_ON Equal string_literal_or_name ')'
      { YYGUARD; BUILD($3, RPN_FilestreamOnFilegroup, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); NOT_SQL_AZURE($$);
        SUPPORTED($$, "10.0.0", "SET ( FILESTREAM_ON = filegroup)"); }
    ;

lock_escalation_mode
    : /*#2119*/ AUTO
    | /*#2120*/ TABLE
    | /*#2121*/ DISABLE
    ;

opt_partition_number
    : /*#2122*/
    | /*#2123*/ PARTITION expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_column_clause
    : /*#2124*/ ALTER COLUMN simple_name alter_column_change
      { YYGUARD; BUILD($3, RPN_ColumnSpec, $3, $4); BUILD($$, RPN_ModifyColumn, $1, $2, $3); }
    ;

alter_column_change
    : /*#2125*/ data_type opt_column_attribute_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2126*/ add_or_drop ROWGUIDCOL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#2127*/ add_or_drop PERSISTED { YYGUARD; SUPPORTED($2, "9.0.0", "PERSISTED"); BUILD($$, TMP_LIST, $1, $2); }
    | /*#2128*/ add_or_drop SPARSE
      { YYGUARD; SUPPORTED($2, "10.0.0", "SPARSE"); BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#2129*/ add_or_drop NOT_ FOR REPLICATION
      { YYGUARD; BUILD($2, RPN_ForReplication, $2, $3, $4); SUPPORTED($2, "10.0.0", "NOT FOR REPLICATION ");
        WRAP($2, RPN_Todo); BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    ;

opt_column_attribute_list
    : /*#2130*/
    | /*#2131*/ column_attribute_list
    ;

column_attribute_list
    : /*#2132*/ column_attribute { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2133*/ column_attribute_list column_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

column_attribute
    : /*#2134*/ collate_clause { YYGUARD; SUPPORTED($$, "8.0.0", "COLLATE collation_name"); }
    | /*#2135*/ opt_not NULL_
      { YYGUARD; bool negated = !IS_EMPTY($1); BUILD($$, RPN_Constraint, $1, $2);
        CONSTRAINT_CAT($$, negated ? (35u | NOT_BIT) : 35u); }
    | /*#2136*/ FILESTREAM { YYGUARD; WRAP($$, RPN_Filestream); UNDOCUMENTED($$, "0", "FILESTREAM"); NOT_SQL_AZURE($$); }
    ;

add_or_drop
    : /*#2137*/ ADD
    | /*#2138*/ DROP
    ;

drop_item_list
    : /*#2139*/ drop_item { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2140*/ drop_item_list ',' drop_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* After CONSTRAINT or COLUMN the names that follow keep that kind. */
drop_item
    : /*#2141*/ drop_named_constraint
    | /*#2142*/ drop_named_constraint ',' drop_constraint_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2143*/ drop_column_item
    | /*#2144*/ drop_column_item ',' bare_column_drop_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

bare_column_drop_list
    : /*#2145*/ bare_column_drop { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2146*/ bare_column_drop_list ',' bare_column_drop { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

bare_column_drop
    : /*#2147*/ simple_name { YYGUARD; WRAP($1, RPN_Column); BUILD($$, RPN_DropColumn, $1); }
    ;

drop_column_item
    : /*#2148*/ COLUMN simple_name { YYGUARD; WRAP($2, RPN_Column); BUILD($$, RPN_DropColumn, $1, $2); }
    ;

drop_constraint_list
    : /*#2149*/ drop_constraint_item { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2150*/ drop_constraint_list ',' drop_constraint_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

drop_constraint_item
    : /*#2151*/ simple_name opt_drop_index_options
      { YYGUARD; if (!IS_EMPTY($2)) { WRAP($2, RPN_Todo); SUPPORTED($2, "9.0.0", "Clustered constant option"); }
        BUILD($1, RPN_Constraint, $1, $2); CONSTRAINT_CAT($1, 34); BUILD($$, RPN_DropConstraint, $1); }
    ;

drop_named_constraint
    : /*#2152*/ CONSTRAINT simple_name opt_drop_index_options
      { YYGUARD; if (!IS_EMPTY($3)) { WRAP($3, RPN_Todo); SUPPORTED($3, "9.0.0", "Clustered constant option"); }
        BUILD($1, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($1, 34); BUILD($$, RPN_DropConstraint, $1); }
    ;

add_item_list
    : /*#2153*/ add_item { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2154*/ add_item_list ',' add_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

add_item
    : /*#2155*/ added_column_definition { YYGUARD; WRAP($$, RPN_AddColumn); }
    | /*#2156*/ add_constraint_or_default
    ;

add_constraint_or_default
    : /*#2157*/ named_constraint { YYGUARD; WRAP($$, RPN_AddConstraint); }
    | /*#2158*/ default_constraint { YYGUARD; WRAP($$, RPN_AddDefault); }
    ;

opt_persisted
    : /*#2159*/
    | /*#2160*/ PERSISTED
    ;

opt_for_column
    : /*#2161*/
    | /*#2162*/ FOR column_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_with_values
    : /*#2163*/ %prec LOW_PRECEDENCE
    | /*#2164*/ WITH VALUES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.0.0", "WITH VALUES"); }
    ;

opt_with_check_or_nocheck
    : /*#2165*/
    | /*#2166*/ with_check_or_nocheck
    ;

with_check_or_nocheck
    : /*#2167*/ WITH check_or_nocheck { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

constraint_target
    : /*#2168*/ ALL { YYGUARD; WRAP($$, RPN_ModifyConstraint); }
    | /*#2169*/ constraint_name_list
    ;

constraint_name_list
    : /*#2170*/ constraint_name { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2171*/ constraint_name_list ',' constraint_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

constraint_name
    : /*#2172*/ simple_name
      { YYGUARD; WRAP($1, RPN_Constraint); CONSTRAINT_CAT($1, 34); BUILD($$, RPN_ModifyConstraint, $1); }
    ;

trigger_target
    : /*#2173*/ ALL
    | /*#2174*/ simple_name_list
    ;

check_or_nocheck
    : /*#2175*/ CHECK
    | /*#2176*/ NOCHECK
    ;

enable_or_disable
    : /*#2177*/ ENABLE
    | /*#2178*/ DISABLE
    ;

/* The external forms end at their optional terminators, which stay beside
   the statement node. */
alter_trigger
    : /*#2179*/ ALTER trigger_definition
      { YYGUARD; WRAP($2, RPN_TriggerBody); BUILD($1, RPN_AlterTrigger, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#2180*/ ALTER trigger_definition_external opt_semicolons
      { YYGUARD; WRAP($2, RPN_TriggerBody); BUILD($1, RPN_AlterTrigger, $1, $2); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $3); }
    ;

alter_view
    : /*#2181*/ ALTER view_definition { YYGUARD; BUILD($1, RPN_AlterView, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

alter_function
    : /*#2182*/ ALTER function_definition
      { YYGUARD; WRAP($2, RPN_FunctionBody); BUILD($1, RPN_AlterFunction, $1, $2); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "8.0.0", "ALTER FUNCTION"); }
    ;

alter_procedure
    : /*#2183*/ ALTER procedure_head
      { YYGUARD; WRAP($2, RPN_ProcedureBody); BUILD($1, RPN_AlterProcedure, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#2184*/ ALTER procedure_head_external opt_semicolons
      { YYGUARD; WRAP($2, RPN_ProcedureBody); BUILD($1, RPN_AlterProcedure, $1, $2); WRAP($1, RPN_Stmt);
        BUILD($$, TMP_LIST, $1, $3); }
    ;
