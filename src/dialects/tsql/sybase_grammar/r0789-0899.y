/* ALTER TABLE (columns and constraints added, dropped and modified, column
   defaults replaced, DML logging, partitioning, triggers, lock scheme,
   expected row size) and the DROP statements. */

alter_table
    : /*#789*/ ALTER TABLE object_name alter_table_action_list opt_lock_scheme opt_with_exp_row_size
      { YYGUARD; BUILD($$, RPN_AlterTable, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | /*#790*/ ALTER TABLE object_name alter_table_partition_action
      { YYGUARD; BUILD($$, RPN_AlterTable, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

opt_lock_scheme
    : /*#791*/ { }
    | /*#792*/ lock_scheme
    ;

/* The actions follow each other without separators. */
alter_table_action_list
    : /*#793*/ alter_table_action
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#794*/ alter_table_action_list alter_table_action
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_table_action
    : /*#795*/ ADD added_item_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#796*/ DROP dropped_column_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#797*/ DROP dropped_constraint
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#798*/ MODIFY modified_column_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#799*/ REPLACE column_spec_name column_default
      { YYGUARD; APPEND($2, $3); WRAP($2, RPN_ModifyColumn); BUILD($$, TMP_LIST, $1, $2); }
    | /*#800*/ REPLACE column_spec_name decrypt_default_clause
      { YYGUARD; APPEND($2, $3); WRAP($2, RPN_ModifyColumn); BUILD($$, TMP_LIST, $1, $2); }
    | /*#801*/ REPLACE column_spec_name DROP DECRYPT_DEFAULT
      { YYGUARD; WRAP($4, RPN_DecryptDefault); BUILD($3, TMP_LIST, $3, $4);
        SUPPORTED($3, "15.5.0", "DROP DECRYPT_DEFAULT"); APPEND($2, $3); WRAP($2, RPN_ModifyColumn);
        BUILD($$, TMP_LIST, $1, $2); }
    | /*#802*/ SET dml_logging_setting
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_table_partition_action
    : /*#803*/ PARTITION IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#804*/ UNPARTITION
    | /*#805*/ table_partitioning
      { YYGUARD; SUPPORTED($$, "15.0.0", "PARTITION BY"); }
    | /*#806*/ add_table_partition
      { YYGUARD; SUPPORTED($$, "15.0.0", "ADD PARTITION"); }
    | /*#807*/ enable_or_disable TRIGGER
      { YYGUARD; BUILD($$, RPN_EnableTriggers, $1, $2); }
    | /*#808*/ lock_scheme
    | /*#809*/ drop_partition
    ;

drop_partition
    : /*#810*/ DROP PARTITION partition_name_list
      { YYGUARD; BUILD($$, RPN_DropPartition, $1, $2, $3); SUPPORTED($$, "15.5.0", "DROP PARTITION"); }
    ;

opt_with_exp_row_size
    : /*#811*/ { }
    | /*#812*/ WITH exp_row_size_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

add_table_partition
    : /*#813*/ ADD PARTITION range_partition_definitions
      { YYGUARD; BUILD($$, RPN_AddTablePartition, $1, $2, $3); }
    | /*#814*/ ADD PARTITION list_partition_definitions
      { YYGUARD; BUILD($$, RPN_AddTablePartition, $1, $2, $3); }
    ;

table_partitioning
    : /*#815*/ PARTITION BY RANGE parenthesized_column_list range_partition_definitions
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5); }
    | /*#816*/ PARTITION BY HASH parenthesized_column_list hash_partitions
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5); }
    | /*#817*/ PARTITION BY LIST parenthesized_column_list list_partition_definitions
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4, $5); }
    | /*#818*/ PARTITION BY ROUNDROBIN hash_partitions
      { YYGUARD; BUILD($$, RPN_TablePartitioning, $1, $2, $3, $4); }
    ;

list_partition_definitions
    : /*#819*/ '(' list_partition_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

list_partition_list
    : /*#820*/ list_partition
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#821*/ list_partition_list ',' list_partition
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

list_partition
    : /*#822*/ opt_partition_name VALUES '(' partition_value_list ')' opt_on_segment
      { YYGUARD; BUILD($2, RPN_PartitionValues, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $6); }
    ;

partition_value_list
    : /*#823*/ partition_value
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#824*/ partition_value_list ',' partition_value
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

partition_value
    : /*#825*/ numeric_literal
      { YYGUARD; BUILD($$, RPN_Expr, $1); }
    | /*#826*/ string_literal_expression
    ;

hash_partitions
    : /*#827*/ '(' hash_partition_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#828*/ IntegerLiteral opt_on_segment_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

hash_partition_list
    : /*#829*/ hash_partition
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#830*/ hash_partition_list ',' hash_partition
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

hash_partition
    : /*#831*/ partition_name opt_on_segment
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_on_segment_list
    : /*#832*/ { }
    | /*#833*/ ON '(' segment_name_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

segment_name_list
    : /*#834*/ segment_name
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#835*/ segment_name_list ',' segment_name
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

range_partition_definitions
    : /*#836*/ '(' range_partition_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

range_partition_list
    : /*#837*/ range_partition
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#838*/ range_partition_list ',' range_partition
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

range_partition
    : /*#839*/ opt_partition_name VALUES LessThanOrEqual '(' range_bound_list ')' opt_on_segment
      { YYGUARD; BUILD($2, RPN_PartitionValues, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2, $7); }
    ;

range_bound_list
    : /*#840*/ range_bound
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#841*/ range_bound_list ',' range_bound
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

range_bound
    : /*#842*/ partition_value
    | /*#843*/ MAX_
    ;

opt_partition_name
    : /*#844*/ { }
    | /*#845*/ partition_name
    ;

modified_column_list
    : /*#846*/ modified_column
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#847*/ modified_column_list ',' modified_column
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

modified_column
    : /*#848*/ simple_name data_type opt_null_constraint opt_column_encryption_change
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); WRAP($$, RPN_ModifyColumn); }
    | /*#849*/ simple_name opt_computed_column_change opt_column_encryption_change
      { YYGUARD; if (IS_EMPTY($2) && IS_EMPTY($3)) MESSAGE($1, SEV_ERROR, "Incorrect syntax");
        BUILD($$, RPN_ColumnSpec, $1, $2, $3); WRAP($$, RPN_ModifyColumn);
        SUPPORTED($$, "15.0.0", "Computed column alteration"); }
    ;

opt_column_encryption_change
    : /*#850*/ { }
    | /*#851*/ column_encryption
    | /*#852*/ DECRYPT
      { YYGUARD; SUPPORTED($1, "15.5.0", "DECRYPT"); BUILD($$, RPN_ColumnEncrypt, $1); }
    ;

opt_computed_column_change
    : /*#853*/ { }
    | /*#854*/ null_constraint
    | /*#855*/ materialized_clause opt_null_constraint
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#856*/ compute_keyword value_expression opt_materialized opt_null_constraint
      { YYGUARD; BUILD($1, RPN_ComputeClause, $1, $2); WRAP($1, RPN_ComputeClauseList); BUILD($$, TMP_LIST, $1, $3, $4); }
    ;

opt_null_constraint
    : /*#857*/ { }
    | /*#858*/ null_constraint
    ;

null_constraint
    : /*#859*/ opt_not NULL_
      { YYGUARD; bool negated = !IS_EMPTY($1); BUILD($$, RPN_Constraint, $1, $2);
        CONSTRAINT_CAT($$, negated ? (35u | NOT_BIT) : 35u); }
    ;

add_or_drop
    : /*#860*/ ADD
    | /*#861*/ DROP
    ;

dropped_column_list
    : /*#862*/ dropped_column
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#863*/ dropped_column_list ',' dropped_column
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dropped_column
    : /*#864*/ simple_name
      { YYGUARD; WRAP($1, RPN_Column); BUILD($$, RPN_DropColumn, $1); }
    ;

dropped_constraint
    : /*#865*/ CONSTRAINT simple_name
      { YYGUARD; BUILD($1, RPN_Constraint, $1, $2); CONSTRAINT_CAT($1, 34u); BUILD($$, RPN_DropConstraint, $1); }
    ;

added_item_list
    : /*#866*/ added_item
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#867*/ added_item_list ',' added_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

added_item
    : /*#868*/ column_definition
      { YYGUARD; BUILD($$, RPN_AddColumn, $1); }
    | /*#869*/ added_constraint
    ;

added_constraint
    : /*#870*/ table_constraint
      { YYGUARD; BUILD($$, RPN_AddConstraint, $1); }
    ;

enable_or_disable
    : /*#871*/ ENABLE
    | /*#872*/ DISABLE
    ;

drop_statement
    : /*#873*/ drop_database
    | /*#874*/ drop_default
    | /*#875*/ drop_function
    | /*#876*/ drop_index
    | /*#877*/ drop_procedure
    | /*#878*/ drop_rule
    | /*#879*/ drop_table
    | /*#880*/ drop_trigger
    | /*#881*/ drop_view
    | /*#882*/ drop_role
    | /*#883*/ drop_encryption_key
    | /*#884*/ drop_service
    ;

drop_encryption_key
    : /*#885*/ DROP ENCRYPTION KEY object_name
      { YYGUARD; BUILD($$, RPN_DropEncryptionKey, $1, $2, $3, $4); SUPPORTED($$, "15.5.0", "DROP ENCRYPTION KEY");
        WRAP($$, RPN_Stmt); }
    ;

drop_service
    : /*#886*/ DROP SERVICE object_name
      { YYGUARD; BUILD($$, RPN_DropService, $1, $2, $3); SUPPORTED($$, "15.5.0", "DROP SERVICE"); WRAP($$, RPN_Stmt); }
    ;

drop_database
    : /*#887*/ DROP DATABASE database_name_list
      { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

drop_default
    : /*#888*/ DROP DEFAULT object_name_list
      { YYGUARD; BUILD($$, RPN_DropDefault, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

/* The version note of DROP FUNCTION goes on the statement node itself. */
drop_function
    : /*#889*/ DROP function_keyword routine_name_list
      { YYGUARD; BUILD($$, RPN_DropFunction, $1, $2, $3); WRAP($$, RPN_Stmt); SUPPORTED($$, "8.0.0", "DROP FUNCTION"); }
    ;

function_keyword
    : /*#890*/ FUNC
    | /*#891*/ FUNCTION
    ;

routine_name_list
    : /*#892*/ routine_name
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#893*/ routine_name_list ',' routine_name
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

drop_index
    : /*#894*/ DROP INDEX object_name_list
      { YYGUARD; BUILD($$, RPN_DropIndex, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

drop_procedure
    : /*#895*/ DROP procedure_keyword object_name_list
      { YYGUARD; BUILD($$, RPN_DropProcedure, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

drop_rule
    : /*#896*/ DROP RULE object_name_list
      { YYGUARD; BUILD($$, RPN_DropRule, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

drop_table
    : /*#897*/ DROP TABLE object_name_list
      { YYGUARD; BUILD($$, RPN_DropTable, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

drop_trigger
    : /*#898*/ DROP TRIGGER routine_name_list
      { YYGUARD; BUILD($$, RPN_DropTrigger, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

drop_view
    : /*#899*/ DROP VIEW object_name_list
      { YYGUARD; BUILD($$, RPN_DropView, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;
