/* Rules 481..599: which statements may stand where one SQL statement is
   expected (no actions: each passes its statement up), CREATE RESTORE POINT,
   and CREATE TRIGGER with simple and compound trigger bodies, timing-point
   sections, edition, FOLLOWS and ENABLE/DISABLE clauses. */

sql_statement
    : /*#481*/ non_dml_statement
    | /*#482*/ select_statement
    | /*#483*/ update_clause
    | /*#484*/ insert_clause
    | /*#485*/ delete_clause
    | /*#486*/ merge_clause
    ;

non_dml_statement
    : /*#487*/ create_statement
    | /*#488*/ other_statement
    | /*#489*/ create_schema
    ;

create_statement
    : /*#490*/ create_statement_group_1
    | /*#491*/ create_statement_group_2
    | /*#492*/ create_view
    | /*#493*/ create_diskgroup
    | /*#494*/ create_context
    | /*#495*/ create_directory
    | /*#496*/ create_outline
    | /*#497*/ create_operator
    | /*#498*/ create_indextype
    | /*#499*/ create_user
    | /*#500*/ create_tablespace
    | /*#501*/ create_spfile
    | /*#502*/ create_sequence
    ;

create_statement_group_1
    : /*#503*/ create_table
    | /*#504*/ create_index_stmt
    | /*#505*/ create_restore_point
    | /*#506*/ create_cluster
    | /*#507*/ create_controlfile
    | /*#508*/ create_database
    | /*#509*/ create_database_link
    | /*#510*/ create_dimension
    | /*#511*/ create_materialized_view_log
    | /*#512*/ create_pfile
    | /*#513*/ create_profile
    | /*#514*/ create_rollback_segment
    | /*#515*/ create_role
    | /*#516*/ create_flashback_archive
    | /*#517*/ create_edition
    ;

create_statement_group_2
    : /*#518*/ create_clause
    | /*#519*/ create_clause_2
    | /*#520*/ create_clause_3
    | /*#521*/ create_clause_4
    | /*#522*/ create_clause_5
    | /*#523*/ create_clause_6
    | /*#524*/ create_trigger
    | /*#525*/ create_java
    | /*#526*/ create_library
    | /*#527*/ create_materialized_view
    | /*#528*/ create_synonym
    ;

other_statement
    : /*#529*/ alter_statement
    | /*#530*/ comment_clause
    | /*#531*/ commit_clause
    | /*#532*/ drop_statement
    | /*#533*/ grant_clause
    | /*#534*/ revoke_clause
    | /*#535*/ rollback_clause
    | /*#536*/ savepoint_clause
    | /*#537*/ truncate_clause
    | /*#538*/ rename_clause
    | /*#539*/ analyze_clause
    | /*#540*/ associate_clause
    | /*#541*/ disassociate_clause
    | /*#542*/ audit_clause
    | /*#543*/ noaudit_clause
    | /*#544*/ call_clause
    | /*#545*/ explain_clause
    | /*#546*/ lock_clause
    | /*#547*/ set_clause
    | /*#548*/ set_clause_2
    | /*#549*/ set_clause_3
    | /*#550*/ flashback_clause_2
    | /*#551*/ flashback_clause_3
    | /*#552*/ purge_clause
    ;
create_restore_point
    : /*#553*/ CREATE RESTORE POINT name opt_restore_point_as_of opt_guarantee_clause
      { YYGUARD; BUILD($1, RPN_CreateRestorePoint, $1, $2, $3, $4, $5, $6);
        SUPPORTED($1, "10.2.0", "CREATE RESTORE POINT statement"); BUILD($$, RPN_Stmt, $1); }
    ;

opt_guarantee_clause
    : /*#554*/
    | /*#555*/ GUARANTEE FLASHBACK DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#556*/ PRESERVE { YYGUARD; SUPPORTED($1, "11.1.0", "PRESERVE"); }
    ;

opt_restore_point_as_of
    : /*#557*/
    | /*#558*/ AS OF scn_or_timestamp expr
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "11.1.0", "AS OF SCN/TIMESTAMP"); }
    ;

create_trigger
    : /*#559*/ CREATE trigger_body { YYGUARD; BUILD($1, RPN_CreateTrigger, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#560*/ CREATE OR REPLACE trigger_body
      { YYGUARD; BUILD($1, RPN_CreateTrigger, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

/* The lexer reads the trigger's statements in the "trigger text" language state. */
trigger_text_start
    : /*#561*/ { YYGUARD; PUSH_LANG(0x140000, "trigger text"); }
    ;

trigger_body
    : /*#562*/ TRIGGER qualified_name trigger_timing trigger_on trigger_referencing trigger_type trigger_edition opt_trigger_follows opt_enable trigger_when trigger_text_start trigger_action_stmt_list
      { YYGUARD; BUILD($$, RPN_TriggerBody, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $12);
        POP_LANG("trigger text"); }
    ;

compound_trigger_text_start
    : /*#563*/ { YYGUARD; PUSH_LANG(0x140000, "trigger text"); }
    ;

trigger_body
    : /*#564*/ TRIGGER qualified_name FOR compound_trigger_on trigger_referencing trigger_edition opt_trigger_follows opt_enable COMPOUND TRIGGER compound_trigger_text_start compound_trigger_body
      { YYGUARD; BUILD($9, RPN_CompoundTrigger, $9, $10); SUPPORTED($9, "11.1.0", "Compound trigger");
        BUILD($$, RPN_TriggerBody, $1, $2, $3, $4, $5, $6, $7, $8, $9, $12); POP_LANG("trigger text"); }
    ;

opt_enable
    : /*#565*/
    | /*#566*/ enable_disable_keyword { YYGUARD; BUILD($$, RPN_Enable, $1); SUPPORTED($$, "11.1.0", "ENABLE/DISABLE"); }
    ;

compound_trigger_on
    : /*#567*/ dml_event_list ON qualified_name
      { YYGUARD; BUILD($2, RPN_TriggerOn, $2, $3); WRAP($1, RPN_TriggerEvents); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* An end label is checked against the trigger's name after the parse. */
compound_trigger_body
    : /*#568*/ decl_set timing_point_section_list END end_label ';'
      { YYGUARD; BUILD($1, RPN_StmtList, $1, $2); if (!IS_EMPTY($4)) CHECK_EVENT($4, 17);
        BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    | /*#569*/ decl_set instead_of_section END end_label ';'
      { YYGUARD; BUILD($1, RPN_StmtList, $1, $2); if (!IS_EMPTY($4)) CHECK_EVENT($4, 17);
        BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    ;

timing_point_section_list
    : /*#570*/ timing_point_section { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#571*/ timing_point_section_list timing_point_section { YYGUARD; APPEND($1, $2); }
    ;

/* Each opening timing is closed by the same words. */
timing_point_section
    : /*#572*/ after_each_row_timing IS block after_each_row_end ';'
      { YYGUARD; BUILD($1, RPN_TimedBlock, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | /*#573*/ before_each_row_timing IS block before_each_row_end ';'
      { YYGUARD; BUILD($1, RPN_TimedBlock, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | /*#574*/ after_statement_timing IS block after_statement_end ';'
      { YYGUARD; BUILD($1, RPN_TimedBlock, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | /*#575*/ before_statement_timing IS block before_statement_end ';'
      { YYGUARD; BUILD($1, RPN_TimedBlock, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    ;

instead_of_section
    : /*#576*/ instead_of_each_row_timing IS block instead_of_each_row_end ';'
      { YYGUARD; BUILD($1, RPN_TimedBlock, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    ;

after_each_row_timing
    : /*#577*/ AFTER EACH ROW
      { YYGUARD; WRAP($1, RPN_TriggerTiming); BUILD($2, RPN_TriggerType, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

before_each_row_timing
    : /*#578*/ BEFORE EACH ROW
      { YYGUARD; WRAP($1, RPN_TriggerTiming); BUILD($2, RPN_TriggerType, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

after_statement_timing
    : /*#579*/ AFTER STATEMENT
      { YYGUARD; WRAP($1, RPN_TriggerTiming); WRAP($2, RPN_TriggerType); BUILD($$, TMP_LIST, $1, $2); }
    ;

before_statement_timing
    : /*#580*/ BEFORE STATEMENT
      { YYGUARD; WRAP($1, RPN_TriggerTiming); WRAP($2, RPN_TriggerType); BUILD($$, TMP_LIST, $1, $2); }
    ;

instead_of_each_row_timing
    : /*#581*/ INSTEAD OF EACH ROW
      { YYGUARD; BUILD($1, RPN_TriggerTiming, $1, $2); BUILD($3, RPN_TriggerType, $3, $4); BUILD($$, TMP_LIST, $1, $3); }
    ;

after_each_row_end
    : /*#582*/ AFTER EACH ROW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

before_each_row_end
    : /*#583*/ BEFORE EACH ROW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

after_statement_end
    : /*#584*/ AFTER STATEMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

before_statement_end
    : /*#585*/ BEFORE STATEMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

instead_of_each_row_end
    : /*#586*/ INSTEAD OF EACH ROW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* An empty declaration part builds nothing. */
decl_set
    : /*#587*/ plsql_declarations_2
      { YYGUARD; if (!IS_EMPTY($1)) { WRAP($1, RPN_DeclSet); BUILD($$, RPN_Stmt, $1); } }
    ;

block_start
    : /*#588*/
    ;

block
    : /*#589*/ BEGIN block_start block_statements END
      { YYGUARD; BUILD($1, RPN_Block, $1, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

trigger_edition
    : /*#590*/
    | /*#591*/ crossedition_clause
      { YYGUARD; BUILD($$, RPN_TriggerEdition, $1); SUPPORTED($$, "11.2.0", "Trigger edition"); }
    ;

crossedition_clause
    : /*#592*/ CROSSEDITION
    | /*#593*/ crossedition_direction CROSSEDITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

crossedition_direction
    : /*#594*/ FORWARD
    | /*#595*/ REVERSE
    ;

opt_trigger_follows
    : /*#596*/
    | /*#597*/ trigger_follows
    ;

trigger_follows
    : /*#598*/ FOLLOWS qualified_name_list
      { YYGUARD; BUILD($$, RPN_TriggerFollows, $1, $2); SUPPORTED($$, "11.1.0", "FOLLOWS"); }
    ;

trigger_timing
    : /*#599*/ BEFORE { YYGUARD; BUILD($$, RPN_TriggerTiming, $1); }
    ;
