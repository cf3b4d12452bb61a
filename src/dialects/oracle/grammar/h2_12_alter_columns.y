/* ALTER TABLE column and constraint clauses (ADD, MODIFY, SET UNUSED, DROP,
   nested table, varray and external-table storage, REJECT LIMIT, PROJECT
   COLUMN, constraint renames, drops and state changes) and the two RENAME
   forms. A few keywords are accepted as column names with a note. */

column_clause
    : ADD atab_column_item { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2); }
    | ADD '(' atab_column_items ')' { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2, $3, $4); }
    | MODIFY atab_modified_column { YYGUARD; BUILD($$, RPN_ModifyColumn, $1, $2); }
    | MODIFY '(' atab_modified_columns atab_opt_modify_lob atab_opt_modify_schemas ')'
      { YYGUARD; BUILD($$, RPN_ModifyColumn, $1, $2, $3, $4, $5, $6); }
    | MODIFY COLUMN name column_substitution_clause opt_force
      { YYGUARD; SUPPORTED($1, "9.2.0", "COLUMN ... SUBSTITUTABLE ... LEVELS [FORCE]");
        if (!IS_EMPTY($5)) { WRAP($5, RPN_Force); APPEND($4, $5); }
        BUILD($$, RPN_ModifyColumn, $1, $2, $3, $4); }
    | atab_drop_column_clause
    | column_property
    | xmlschema_spec
    | MODIFY NESTED TABLE object_name return_locator_or_value
      { YYGUARD; BUILD($$, RPN_ModifyNestedTableColumnProperties, $1, $2, $3, $4, $5); }
    | modify_lob_storage_clause
    | MODIFY VARRAY name '(' lobs_storage_parameters ')'
      { YYGUARD; BUILD($$, RPN_ModifyVarrayColumnProperties, $1, $2, $3, $4, $5, $6); }
    | external_data_properties
    | REJECT LIMIT integer_value { YYGUARD; BUILD($$, RPN_RejectLimit, $1, $2, $3); SUPPORTED($$, "9.0.1", "REJECT LIMIT integer"); }
    | REJECT LIMIT UNLIMITED { YYGUARD; BUILD($$, RPN_RejectLimit, $1, $2, $3); SUPPORTED($$, "9.0.1", "REJECT LIMIT UNLIMITED"); }
    | PROJECT COLUMN ALL
      { YYGUARD; BUILD($$, RPN_ProjectColumn, $1, $2, $3); SUPPORTED($$, "10.1.0", "PROJECT COLUMN ALL|REFERENCED"); }
    | PROJECT COLUMN REFERENCED
      { YYGUARD; BUILD($$, RPN_ProjectColumn, $1, $2, $3); SUPPORTED($$, "10.1.0", "PROJECT COLUMN ALL|REFERENCED"); }
    | MODIFY '(' ref_constraint ')' { YYGUARD; BUILD($$, RPN_ModifyConstraint, $1, $2, $3, $4); }
    ;

atab_opt_modify_lob
    : /* empty */
    | lob_columns_storage
    ;

atab_opt_modify_schemas
    : /* empty */
    | add_remove_modify xmlschema_spec_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

atab_column_items
    : atab_column_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_column_items ',' atab_column_item { YYGUARD; APPEND($1, $2, $3); }
    ;

/* SORT is no data type: the reading that takes it as one ends while
   threads explore, and is reported otherwise. */
atab_column_item
    : atab_column_name_or_keyword atab_opt_data_type column_definition_rest
      [ if (UPPER_IS($2, "SORT")) MESSAGE($2, SEV_ERROR, "Not expecting SORT as datatype");
        YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); if (!IS_EMPTY($2)) CHECK_EVENT($$, 6); ]
    | out_of_line_constraint
    | ref_constraint
    ;

atab_opt_data_type
    : /* empty */
    | type_spec
    ;

atab_column_name_or_keyword
    : name
    | atab_column_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

atab_column_keyword
    : REF
    | PRIMARY
    | FOREIGN
    | ELEMENT
    | XMLSCHEMAS
    | SUPPLEMENTAL
    ;

atab_modified_columns
    : atab_modified_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | atab_modified_columns ',' atab_modified_column { YYGUARD; APPEND($1, $2, $3); }
    ;

atab_modified_column
    : atab_modify_name_or_keyword atab_opt_data_type opt_default column_constraint_list
      { YYGUARD; if (UPPER_IS($2, "SORT")) MESSAGE($2, SEV_ERROR, "don't expect SORT as datatype");
        BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    ;

atab_modify_name_or_keyword
    : name
    | REF { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | XMLSCHEMAS { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

atab_drop_column_clause
    : SET UNUSED atab_dropped_columns
      { YYGUARD; BUILD($1, RPN_SetUnused, $1, $2); BUILD($$, RPN_DropColumn, $1, $3); SUPPORTED($$, "8.1.5", "Drop Column Clause"); }
    | DROP atab_drop_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.5", "Drop Column Clause"); }
    | DROP atab_drop_target CHECKPOINT integer_value
      { YYGUARD; BUILD($3, RPN_ColumnCheckpointInterval, $3, $4); APPEND($2, $3);
        BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.5", "Drop Column Clause"); }
    ;

atab_drop_target
    : atab_dropped_columns { YYGUARD; BUILD($$, RPN_DropColumn, $1); }
    | UNUSED COLUMNS { YYGUARD; BUILD($$, RPN_DropUnusedColumns, $1, $2); }
    | COLUMNS CONTINUE { YYGUARD; BUILD($$, RPN_DropColumnsContinue, $1, $2); }
    ;

atab_dropped_columns
    : COLUMN object_name atab_opt_drop_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' qualified_name_list ')' atab_opt_drop_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

atab_opt_drop_option
    : /* empty */
    | atab_cascade_constraints
    | INVALIDATE { YYGUARD; WRAP($1, RPN_Invalidate); $$ = $1; }
    | atab_cascade_constraints INVALIDATE { YYGUARD; WRAP($2, RPN_Invalidate); BUILD($$, TMP_LIST, $1, $2); }
    | INVALIDATE atab_cascade_constraints { YYGUARD; WRAP($1, RPN_Invalidate); BUILD($$, TMP_LIST, $1, $2); }
    ;

atab_cascade_constraints
    : CASCADE constraint_keyword { YYGUARD; BUILD($$, RPN_CascadeConstraints, $1, $2); }
    ;

constraint_clause
    : RENAME CONSTRAINT name TO name
      { YYGUARD; WRAP($5, RPN_NewName); BUILD($$, RPN_RenameConstraint, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.2.0", "RENAME  CONSTRAINT Clause"); }
    | DROP PRIMARY KEY opt_cascade opt_keep_clause
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, 37);
        SUPPORTED($4, "9.0.1", "CASCADE"); BUILD($$, RPN_DropConstraint, $1, $2, $4, $5); }
    | DROP UNIQUE '(' qualified_name_list ')' opt_cascade opt_keep_clause
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4, $5); CONSTRAINT_CAT($2, 36);
        BUILD($$, RPN_DropConstraint, $1, $2, $6, $7); }
    | DROP constraint_keyword name opt_cascade
      { YYGUARD; if (UPPER_IS($2, "CONSTRAINTS")) UNDOCUMENTED($2, "", "CONSTRAINTS");
        BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, 34);
        SUPPORTED($4, "9.0.1", "CASCADE"); BUILD($$, RPN_DropConstraint, $1, $2, $4); }
    | MODIFY CONSTRAINT name opt_constraint_attributes
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4); CONSTRAINT_CAT($2, 34); BUILD($$, RPN_ModifyConstraint, $1, $2); }
    | MODIFY PRIMARY KEY opt_constraint_attributes
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4); CONSTRAINT_CAT($2, 37); BUILD($$, RPN_ModifyConstraint, $1, $2);
        SUPPORTED($$, "10.1.0", "MODIFY PRIMARY KEY"); }
    | MODIFY UNIQUE paren_column_list opt_constraint_attributes
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3, $4); CONSTRAINT_CAT($2, 36); BUILD($$, RPN_ModifyConstraint, $1, $2);
        SUPPORTED($$, "10.1.0", "MODIFY UNIQUE ( ... )"); }
    ;

opt_cascade
    : /* empty */
    | CASCADE { YYGUARD; WRAP($1, RPN_Cascade); $$ = $1; }
    ;

opt_keep_clause
    : /* empty */
    | KEEP INDEX { YYGUARD; BUILD($$, RPN_IndexDisposition, $1, $2); SUPPORTED($$, "9.0.1", "KEEP INDEX"); }
    | DROP INDEX { YYGUARD; BUILD($$, RPN_IndexDisposition, $1, $2); SUPPORTED($$, "9.0.1", "DROP INDEX"); }
    ;

opt_not_
    : /* empty */
    | NOT_
    ;

atab_rename_clause
    : RENAME TO object_name { YYGUARD; WRAP($3, RPN_NewName); BUILD($$, TMP_LIST, $1, $2, $3); }
    | RENAME COLUMN object_name TO object_name
      { YYGUARD; WRAP($5, RPN_NewName); BUILD($$, RPN_RenameColumn, $1, $2, $3, $4, $5); SUPPORTED($$, "9.2.0", "RENAME COLUMN"); }
    ;
