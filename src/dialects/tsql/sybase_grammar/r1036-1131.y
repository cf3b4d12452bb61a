/* DELETE and UPDATE with their FROM tables and WHERE CURRENT OF, INSERT,
   DELETE STATISTICS and the forms of UPDATE STATISTICS, TRUNCATE TABLE,
   RECONFIGURE, READTEXT, WRITETEXT and AT ISOLATION. */

delete_statement
    : /*#1036*/ DELETE_ opt_top opt_from_keyword target_table opt_from_tables opt_where_or_current_of opt_plan
      { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

opt_from_tables
    : /*#1037*/ { }
    | /*#1038*/ FROM from_table_list
      { YYGUARD; BUILD($$, RPN_UsingTables, $1, $2); }
    ;

opt_from_keyword
    : /*#1039*/ { }
    | /*#1040*/ FROM
    ;

target_table
    : /*#1041*/ table_name_expression
      { YYGUARD; WRAP($1, RPN_TableRef); BUILD($$, RPN_TableRefList, $1); }
    ;

from_table_list
    : /*#1042*/ from_table
      { YYGUARD; BUILD($$, RPN_TableRefList, $1); }
    | /*#1043*/ from_table_list ',' from_table
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

from_table
    : /*#1044*/ from_table_primary
    | /*#1045*/ from_joined_table
      { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

from_joined_table
    : /*#1046*/ from_join_expression
    ;

from_join_expression
    : /*#1047*/ from_qualified_join
    | /*#1048*/ '(' from_join_expression ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

from_qualified_join
    : /*#1049*/ from_table join_operator from_table ON search_condition
      { YYGUARD; BUILD($4, RPN_JoinOnUsing, $4, $5); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    ;

from_table_primary
    : /*#1050*/ object_name opt_table_alias opt_table_hints opt_readpast
      { YYGUARD; if (!IS_EMPTY($3) || !IS_EMPTY($4)) BUILD($3, RPN_TableRefHints, $3, $4);
        WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_TableRef, $1, $2, $3); }
    ;

prefetch_hint
    : /*#1051*/ PREFETCH integer_literal_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

cache_strategy_hint
    : /*#1052*/ LRU
    | /*#1053*/ MRU
    ;

opt_from_clause
    : /*#1054*/ { }
    | /*#1055*/ from_clause
    ;

opt_where_or_current_of
    : /*#1056*/ { }
    | /*#1057*/ where_clause
    | /*#1058*/ WHERE CURRENT OF identifier
      { YYGUARD; WRAP($4, RPN_QName); BUILD($2, RPN_CurrentOf, $2, $3, $4); BUILD($$, RPN_Where, $1, $2); }
    ;

update_statement
    : /*#1059*/ UPDATE opt_top target_table SET assignment_list opt_from_tables opt_where_or_current_of opt_plan
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

assignment_list
    : /*#1060*/ assignment
      { YYGUARD; BUILD($$, RPN_AssignList, $1); NODE_CAT($$, 35); }
    | /*#1061*/ assignment_list ',' assignment
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

assignment
    : /*#1062*/ object_name Equal assigned_value
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    | /*#1063*/ local_variable Equal value_expression
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    ;

assigned_value
    : /*#1064*/ value_expression
    | /*#1065*/ DEFAULT
      { YYGUARD; WRAP($1, RPN_Default); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 218); }
    ;

delete_statistics
    : /*#1066*/ DELETE_ opt_shared STATISTICS object_name opt_partition_clause opt_column_list
      { YYGUARD; BUILD($$, RPN_DropStatistics, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt);
        SUPPORTED($$, "12.5.1", "DELETE STATISTICS"); }
    ;

opt_shared
    : /*#1067*/ { }
    | /*#1068*/ SHARED
    ;

update_statistics
    : /*#1069*/ UPDATE STATISTICS object_name update_statistics_target opt_using_step_values opt_statistics_with
      { YYGUARD; BUILD($$, RPN_UpdateStatistics, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

update_statistics_target
    : /*#1070*/ opt_partition_clause opt_column_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1071*/ object_name opt_partition_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

update_all_statistics
    : /*#1072*/ UPDATE ALL STATISTICS object_name opt_partition_clause
      { YYGUARD; SUPPORTED($5, "15.0.0", "PARTITION data_partition_name");
        BUILD($$, RPN_UpdateStatistics, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

update_table_statistics
    : /*#1073*/ UPDATE TABLE STATISTICS object_name opt_partition_clause opt_statistics_index
      { YYGUARD; if (!IS_EMPTY($5) && !IS_EMPTY($6)) MESSAGE($6, SEV_ERROR, SYB_STATISTICS_INDEX_TEXT);
        BUILD($$, RPN_UpdateStatistics, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt);
        SUPPORTED($$, "15.0.0", "UPDATE  TABLE  STATISTICS"); }
    ;

opt_statistics_index
    : /*#1074*/ { }
    | /*#1075*/ object_name opt_partition_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "15.5.0", "Index specification"); }
    ;

update_partition_statistics
    : /*#1076*/ UPDATE PARTITION STATISTICS object_name
      { YYGUARD; BUILD($$, RPN_UpdateStatistics, $1, $2, $3, $4); WRAP($$, RPN_Stmt); SYB_PARTITION_STATISTICS_NOTES($$); }
    | /*#1077*/ UPDATE PARTITION STATISTICS object_name integer_literal_expression
      { YYGUARD; BUILD($$, RPN_UpdateStatistics, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); SYB_PARTITION_STATISTICS_NOTES($$); }
    ;

update_index_statistics
    : /*#1078*/ UPDATE INDEX STATISTICS object_name index_statistics_target opt_using_step_values opt_statistics_with
      { YYGUARD; BUILD($$, RPN_UpdateStatistics, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt);
        SUPPORTED($$, "15.0.0", "UPDATE INDEX STATISTICS"); }
    ;

opt_statistics_with
    : /*#1079*/ { }
    | /*#1080*/ WITH statistics_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

statistics_options
    : /*#1081*/ consumers_option
    | /*#1082*/ sampling_option
    | /*#1083*/ consumers_option ',' sampling_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1084*/ sampling_option ',' consumers_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

sampling_option
    : /*#1085*/ SAMPLING Equal integer_literal_expression PERCENT
      { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3, $4); SUPPORTED($$, "15.0.0", "SAMPLING = N PERCENT"); }
    | /*#1086*/ SAMPLING Equal integer_literal_expression
      { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); SUPPORTED($$, "15.0.0", "SAMPLING = N [PERCENT]"); }
    ;

consumers_option
    : /*#1087*/ CONSUMERS Equal integer_literal_expression
      { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    ;

opt_using_step_values
    : /*#1088*/ { }
    | /*#1089*/ USING integer_literal_expression VALUES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

index_statistics_target
    : /*#1090*/ opt_partition_clause
      { YYGUARD; SUPPORTED($1, "15.0.0", "PARTITION partition_name"); }
    | /*#1091*/ object_name opt_partition_clause
      { YYGUARD; SUPPORTED($2, "15.0.0", "PARTITION partition_name"); BUILD($$, TMP_LIST, $1, $2); }
    ;

insert_statement
    : /*#1092*/ INSERT opt_into_keyword table_name_expression opt_column_list insert_source
      { YYGUARD; WRAP($3, RPN_TableRef); WRAP($3, RPN_TableRefList); BUILD($2, RPN_InsertInto, $2, $3, $4);
        CHECK_EVENT($2, 113); BUILD($$, RPN_Insert, $1, $2, $5); WRAP($$, RPN_Stmt); }
    ;

opt_into_keyword
    : /*#1093*/ { }
    | /*#1094*/ INTO
    ;

insert_source
    : /*#1095*/ VALUES '(' insert_value_list ')'
      { YYGUARD; BUILD($$, RPN_ValuesClause, $1, $2, $3, $4); WRAP($$, RPN_Expr); EXPR_CAT($$, 36); }
    | /*#1096*/ select_query
    ;

insert_value_list
    : /*#1097*/ insert_value
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 225); }
    | /*#1098*/ insert_value_list ',' insert_value
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

insert_value
    : /*#1099*/ DEFAULT
      { YYGUARD; WRAP($1, RPN_Default); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 218); }
    | /*#1100*/ value_expression
    ;

truncate_table
    : /*#1101*/ TRUNCATE TABLE object_name opt_partition_clause
      { YYGUARD; BUILD($$, RPN_TruncateTable, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

reconfigure
    : /*#1102*/ RECONFIGURE
      { YYGUARD; BUILD($$, RPN_Reconfigure, $1); WRAP($$, RPN_Stmt); }
    ;

text_statement
    : /*#1103*/ readtext_statement
    | /*#1104*/ writetext_statement
    ;

readtext_statement
    : /*#1105*/ READTEXT text_column_name text_pointer text_offset_or_size text_offset_or_size opt_holdlock opt_readpast opt_using_units opt_at_isolation
      { YYGUARD; BUILD($$, RPN_Readtext, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); }
    ;

opt_at_isolation
    : /*#1106*/ { }
    | /*#1107*/ AT ISOLATION isolation_level
      { YYGUARD; BUILD($$, RPN_TransactionIsolationLevel, $1, $2, $3); }
    ;

/* The level is compared as written: 01 is out of range as well as 4. */
isolation_level
    : /*#1108*/ integer_literal_expression
      { YYGUARD; if (!SYB_ISOLATION_IN_RANGE($1)) MESSAGE($1, SEV_ERROR, SYB_ISOLATION_TEXT($1)); }
    | /*#1109*/ READ committed_or_uncommitted
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1110*/ REPEATABLE READ
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1111*/ SERIALIZABLE
    ;

opt_using_units
    : /*#1112*/ { }
    | /*#1113*/ USING BYTES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1114*/ USING CHARS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1115*/ USING CHARACTERS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_readpast
    : /*#1116*/ { }
    | /*#1117*/ READPAST
    ;

text_offset_or_size
    : /*#1118*/ IntegerLiteral
    | /*#1119*/ local_variable
    | /*#1120*/ HexDigitLiteral
    ;

opt_holdlock
    : /*#1121*/ { }
    | /*#1122*/ HOLDLOCK
    | /*#1123*/ NOHOLDLOCK
    ;

writetext_statement
    : /*#1124*/ WRITETEXT text_column_name text_pointer opt_readpast opt_with_log value_expression
      { YYGUARD; BUILD($$, RPN_Writetext, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

opt_with_log
    : /*#1125*/ { }
    | /*#1126*/ WITH LOG
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

text_pointer
    : /*#1127*/ HexDigitLiteral
    | /*#1128*/ local_variable
    ;

text_column_name
    : /*#1129*/ object_name
    ;

/* Never reduced: kept so that the rule numbers after it stay in place. */
never_reduced_pair
    : /*#1130*/ ZZ_PAD_NEVER
    | /*#1131*/ ZZ_PAD_NEVER ZZ_PAD_NEVER
    ;
