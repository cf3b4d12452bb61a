/* ANALYZE TABLE, INDEX and CLUSTER, and ASSOCIATE and DISASSOCIATE
   STATISTICS. Every clause is a group whose keywords and values become direct
   children of the statement node. */

analyze_clause
    : ANALYZE TABLE qualified_name anl_opt_partition_extension anl_action
      { YYGUARD; BUILD($$, RPN_AnalyzeTable, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | ANALYZE INDEX qualified_name anl_opt_partition_extension anl_action
      { YYGUARD; BUILD($$, RPN_AnalyzeIndex, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | ANALYZE CLUSTER qualified_name anl_action
      { YYGUARD; BUILD($$, RPN_AnalyzeCluster, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

anl_opt_partition_extension
    : /* empty */
    | partition_extension
    ;

anl_action
    : COMPUTE anl_opt_system STATISTICS anl_opt_for_list
      { YYGUARD; SUPPORTED($2, "9.0.1", "SYSTEM"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ESTIMATE anl_opt_system STATISTICS anl_opt_for_list anl_opt_sample
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | DELETE_ anl_opt_system STATISTICS
      { YYGUARD; SUPPORTED($2, "9.0.1", "SYSTEM"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | VALIDATE REF UPDATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | VALIDATE REF UPDATE SET DANGLING TO NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | VALIDATE STRUCTURE anl_opt_cascade anl_opt_into anl_opt_online
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | LIST CHAINED ROWS anl_opt_into { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

anl_opt_system
    : /* empty */
    | SYSTEM
    ;

anl_opt_for_list
    : /* empty */
    | anl_for_list
    ;

anl_for_list
    : FOR anl_for_target { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | anl_for_list FOR anl_for_target { YYGUARD; APPEND($1, $2, $3); }
    ;

anl_for_target
    : TABLE
    | ALL COLUMNS anl_opt_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALL INDEXED COLUMNS anl_opt_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | COLUMNS anl_opt_size anl_column_size_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALL INDEXES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL LOCAL INDEXES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

anl_opt_size
    : /* empty */
    | SIZE integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

anl_column_size_list
    : anl_column_size { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | anl_column_size_list ',' anl_column_size { YYGUARD; APPEND($1, $2, $3); }
    ;

anl_column_size
    : qualified_name anl_opt_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

anl_opt_sample
    : /* empty */
    | SAMPLE integer_value ROWS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SAMPLE integer_value PERCENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

anl_opt_cascade
    : /* empty */
    | CASCADE
    | CASCADE FAST { YYGUARD; SUPPORTED($2, "11.1.0", "FAST"); BUILD($$, TMP_LIST, $1, $2); }
    | CASCADE COMPLETE { YYGUARD; SUPPORTED($2, "11.1.0", "COMPLETE"); BUILD($$, TMP_LIST, $1, $2); }
    ;

anl_opt_into
    : /* empty */
    | INTO qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

anl_opt_online
    : /* empty */
    | online_or_offline { YYGUARD; SUPPORTED($1, "9.0.1", "ONLINE/OFFLINE"); }
    ;

associate_clause
    : ASSOCIATE STATISTICS WITH anl_association cmt_opt_storage_tables anl_opt_associate_force
      { YYGUARD; BUILD($$, RPN_AssociateStatistics, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

anl_association
    : COLUMNS column_name_list anl_using { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | anl_object_kind qualified_name_list anl_using { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | anl_object_kind qualified_name_list anl_default_cost anl_opt_comma_selectivity
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | anl_object_kind qualified_name_list anl_default_selectivity anl_opt_comma_cost
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

anl_object_kind
    : FUNCTIONS
    | PACKAGES
    | TYPES
    | INDEXES
    | INDEXTYPES
    ;

anl_using
    : USING qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | USING NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "NULL"); }
    ;

anl_default_cost
    : DEFAULT COST '(' integer_value ',' integer_value ',' integer_value ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

anl_default_selectivity
    : DEFAULT SELECTIVITY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

anl_opt_comma_selectivity
    : /* empty */
    | ',' anl_default_selectivity { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

anl_opt_comma_cost
    : /* empty */
    | ',' anl_default_cost { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

anl_opt_associate_force
    : /* empty */
    | FORCE { YYGUARD; UNDOCUMENTED($1, "", "FORCE"); }
    ;

disassociate_clause
    : DISASSOCIATE STATISTICS FROM anl_disassociate_target anl_opt_force_word
      { YYGUARD; BUILD($$, RPN_DisassociateStatistics, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

anl_disassociate_target
    : COLUMNS column_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | anl_object_kind qualified_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

anl_opt_force_word
    : /* empty */
    | FORCE
    ;
