/* Rules 1..199: the chunk root, chunk bodies, in-script directives, statement
   wrappers, conditional compilation, shared clauses (DEFAULT, NOT NULL,
   aliases, AUTHID, WHERE, column lists) and the table references of FROM
   lists, joins, flashback queries, XMLTABLE, PIVOT/UNPIVOT and DML targets. */

startup_mark
    : /*#1*/ { YYGUARD; PUSH_LANG(0x40000, "Startup"); }
    ;

chunk
    : /*#2*/ startup_mark chunk_body
      { YYGUARD; BUILD($$, RPN_Chunk, $2); SET_ROOT($$); POP_LANG("Startup"); }
    ;

chunk_body
    : /*#3*/
    | /*#4*/ chunk_comment
    | /*#5*/ canned_chunk
    | /*#6*/ FROM table_ref_list { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | /*#7*/ where { YYGUARD; BUILD($$, RPN_Todo, $1); }
    | /*#8*/ order_clause { YYGUARD; BUILD($$, RPN_Todo, $1); }
    | /*#9*/ stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#10*/ pragma_stmt
    ;

chunk_comment
    : /*#11*/ comment_chunk_token { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
    ;

comment_chunk_token
    : /*#12*/ Block_Comment
    | /*#13*/ Dash_Comment
    ;

/* The canned token of a chunk not parsed as SQL; the rest of the chunk is
   read as one literal (free-text mode 3, set before the next token). */
canned_sqlplus_start
    : /*#14*/ { FREE_TEXT(3); }
    ;
canned_chunk
    : /*#15*/ ZK7_CANNED_SQLPLUS canned_sqlplus_start opt_stringliteral
      { YYGUARD; BUILD($$, RPN_CannedSqlPlus, $3); }
    ;
canned_slash_start
    : /*#16*/ { FREE_TEXT(3); }
    ;
canned_chunk
    : /*#17*/ ZK7_CANNED_SLASH canned_slash_start opt_stringliteral
      { YYGUARD; if (!IS_EMPTY($3)) BUILD($$, RPN_CannedSlash, $3); }
    ;
canned_other_start
    : /*#18*/ { FREE_TEXT(3); }
    ;
canned_chunk
    : /*#19*/ ZK7_CANNED_OTHER canned_other_start opt_stringliteral
      { YYGUARD; BUILD($$, RPN_CannedOther, $3); }
    ;

pragma_stmt
    : /*#20*/ zk7_pragma_item { YYGUARD; WRAP($1, RPN_Stmt); BUILD($$, RPN_StmtList, $1); }
    ;

zk7_pragma_item
    : /*#21*/ zk7_pragma
    ;

zk7_pragma
    : /*#22*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal ERROR_
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (AT_END) MESSAGE_FROM($3, SEV_ERROR, "ZK7PRAGMA generated syntax message with severity ERROR", "zk7pragma");
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#23*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal WARNING
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (AT_END) MESSAGE_FROM($3, SEV_WARNING, "ZK7PRAGMA generated syntax message with severity WARNING", "zk7pragma");
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#24*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal INFO
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (AT_END) MESSAGE_FROM($3, SEV_INFO, "ZK7PRAGMA generated syntax message with severity INFO", "zk7pragma");
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#25*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal TEST
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (AT_END) MESSAGE_FROM($3, SEV_TEST, "ZK7PRAGMA generated syntax message with severity TEST", "zk7pragma");
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#26*/ ZK7PRAGMA ident on_or_off { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#27*/ ZK7PRAGMA ident ident on_or_off { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3, $4); }
    | /*#28*/ ZK7PRAGMA ident ident { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#29*/ ZK7PRAGMA SQLPLUS_EMBEDDED_START_COMMAND_AS_COMMENT on_or_off
      { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3);
        if (AT_END) SET_EMBEDDED_START_AS_COMMENT(ID($3) == RPT_ON); }
    ;

stmt
    : /*#30*/ opt_labels declare_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#31*/ opt_labels begin_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#32*/ opt_labels package_spec_with_end ';' { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#33*/ opt_labels package_spec { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | /*#34*/ opt_labels package_body ';' { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#35*/ opt_labels package_body_2 { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | /*#36*/ opt_labels type_clause opt_semicolon { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#37*/ opt_labels type_body opt_semicolon { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#38*/ opt_labels type_body_2 { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | /*#39*/ opt_labels function_body ';' { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#40*/ opt_labels function_clause { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | /*#41*/ opt_labels procedure_body ';' { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#42*/ opt_labels procedure_clause { YYGUARD; WRAP($2, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); }
    | /*#43*/ sql_statement
    | /*#44*/ FORCEDIFFERENCE ';' { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | /*#45*/ FORCEDIFFERENCE { YYGUARD; BUILD($$, RPN_Todo, $1); }
    ;

cond_comp_if
    : /*#46*/ Dlr_IF condition Dlr_THEN cond_comp_item cond_comp_elsif cond_comp_else Dlr_END
      { YYGUARD; BUILD($1, RPN_CondCompIf, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    ;

cond_comp_elsif
    : /*#47*/
    | /*#48*/ cond_comp_elsif Dlr_ELSIF condition Dlr_THEN cond_comp_item
      { YYGUARD; BUILD($2, RPN_CondCompElsif, $2, $3, $4, $5);
        if (IS_EMPTY($1)) $$ = $2; else BUILD($$, TMP_LIST, $1, $2); }
    ;

cond_comp_else
    : /*#49*/
    | /*#50*/ Dlr_ELSE cond_comp_item { YYGUARD; BUILD($$, RPN_CondCompElse, $1, $2); }
    ;

cond_comp_item
    : /*#51*/ stmt_list { YYGUARD; BUILD($$, RPN_CondCompItem, $1); }
    | /*#52*/ dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1); }
    ;

stmt_list
    : /*#53*/ labelled_stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#54*/ stmt_list labelled_stmt { YYGUARD; APPEND($1, $2); }
    ;

labelled_stmt
    : /*#55*/ opt_labels plsql_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

end_label
    : /*#56*/
    | /*#57*/ ident { YYGUARD; BUILD($$, RPN_EndLabel, $1); }
    | /*#58*/ StringLiteral { YYGUARD; BUILD($$, RPN_EndLabel, $1); }
    ;

opt_default
    : /*#59*/
    | /*#60*/ default
    ;

default
    : /*#61*/ Assign expr_or_condition { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | /*#62*/ DEFAULT expr_or_condition { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

opt_constraint
    : /*#63*/
    | /*#64*/ constraint
    ;

constraint
    : /*#65*/ NOT_ NULL_
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 35); CONSTRAINT_CAT($$, NOT_BIT); }
    | /*#66*/ NULL_ { YYGUARD; BUILD($$, RPN_Constraint, $1); CONSTRAINT_CAT($$, 35); }
    ;

opt_set_quantifier
    : /*#67*/
    | /*#68*/ set_quantifier
    ;

opt_alias
    : /*#69*/
    | /*#70*/ alias
    ;

alias
    : /*#71*/ name { YYGUARD; BUILD($$, RPN_Alias, $1); }
    | /*#72*/ sample_or_join_word
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    ;

opt_name_alias
    : /*#73*/
    | /*#74*/ name_alias
    ;

name_alias
    : /*#75*/ name { YYGUARD; BUILD($$, RPN_Alias, $1); }
    ;

opt_authid
    : /*#76*/
    | /*#77*/ authid
    ;

authid
    : /*#78*/ AUTHID DEFINER { YYGUARD; BUILD($$, RPN_Authid, $1, $2); CHECK_EVENT($$, 2); }
    | /*#79*/ AUTHID CURRENT_USER { YYGUARD; BUILD($$, RPN_Authid, $1, $2); CHECK_EVENT($$, 2); }
    ;

routine_version
    : /*#80*/
    | /*#81*/ TIMESTAMP string_value { YYGUARD; BUILD($$, RPN_RoutineVersion, $1, $2); }
    ;

opt_where
    : /*#82*/
    | /*#83*/ where
    ;

where
    : /*#84*/ WHERE condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    | /*#85*/ WHERE CURRENT OF dotted_name
      { YYGUARD; BUILD($2, RPN_CurrentOf, $2, $3, $4); BUILD($$, RPN_Where, $1, $2); }
    ;

column_list
    : /*#86*/ q_name { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | /*#87*/ column_list ',' q_name { YYGUARD; APPEND($1, $2, $3); }
    ;

q_name
    : /*#88*/ ident { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Column, $1); }
    ;

column
    : /*#89*/ function_call { YYGUARD; WRAP($1, RPN_Column); BUILD($$, RPN_ColumnList, $1); }
    | /*#90*/ column ',' function_call { YYGUARD; WRAP($3, RPN_Column); APPEND($1, $2, $3); }
    ;

table_ref_list
    : /*#91*/ table_ref_item { YYGUARD; BUILD($$, RPN_TableRefList, $1); }
    | /*#92*/ table_ref_list ',' table_ref_item { YYGUARD; APPEND($1, $2, $3); }
    ;

table_ref_item
    : /*#93*/ table_ref
    ;

table_ref
    : /*#94*/ table_ref_primary
    | /*#95*/ join_clause { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

table_ref_primary
    : /*#96*/ table_expression_item opt_pivot flashback_clause opt_alias
      { YYGUARD;
        if (IS_EMPTY($2)) {
          BUILD($$, RPN_TableRef, $1, $3, $4);
        } else {
          WRAP($1, RPN_TableRef); BUILD($2, TMP_LIST, $2, $3, $4);
          BUILD($1, RPN_TableRefPivot, $1, $2); BUILD($$, RPN_TableRef, $1);
        } }
    | /*#97*/ paren_table_ref alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); }
    | /*#98*/ ONLY '(' table_expression ')' opt_pivot flashback_clause opt_alias
      { YYGUARD; VERSION($7, "9.0.1", "10.1.0", "", "", "alias");
        if (IS_EMPTY($5)) {
          BUILD($$, RPN_TableRef, $1, $2, $3, $4, $6, $7);
        } else {
          UNDOCUMENTED($5, "11.1.0", "PIVOT/UNPIVOT used with ONLY() expression");
          BUILD($1, RPN_TableRef, $1, $2, $3, $4); BUILD($5, TMP_LIST, $5, $6, $7);
          BUILD($1, RPN_TableRefPivot, $1, $5); BUILD($$, RPN_TableRef, $1);
        } }
    | /*#99*/ '(' table_ref ')'
      { YYGUARD;
        if (ID($2) != RPT_LeftParen && !HAS_CHILD($2, RPN_JoinClause))
          UNDOCUMENTED($1, "0", "Parentheses around table reference");
        WRAP($2, RPN_TableRefList); BUILD($$, RPN_TableRef, $1, $2, $3); }
    | /*#100*/ xmltable_call opt_alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); }
    | /*#101*/ '(' with_clause subquery ')'
      { YYGUARD;
        if (HAS_CAT($3, ::ZK7NS::ora_act::CAT_EXPR, 232)) {
          ADD_BEFORE($3, $2); $2 = $3;
        } else {
          BUILD($2, RPN_Expr, $2, $3); EXPR_CAT($2, 232);
        }
        BUILD($$, RPN_TableRef, $1, $2, $4); }
    ;

xmltable_call
    : /*#102*/ XMLTABLE '(' opt_xmlnamespaces_clause expr opt_passing_clause opt_columns_clause ')' db_vendor_garbage_tokens
      { YYGUARD; RENAME($1, RPT_Identifier_);
        WRAP($4, RPN_Param); BUILD($3, RPN_ParamList, $3, $4);
        if (!IS_EMPTY($5)) WRAP($5, RPN_XmlqueryArgsClause);
        CHECK_EVENT($4, 38);
        BUILD($1, RPN_QName, $1, $2, $3, $5, $6, $7); WRAP($1, RPN_Expr); EXPR_CAT($1, 201);
        BUILD($$, TMP_LIST, $1, $8); }
    ;

db_vendor_garbage_tokens
    : /*#103*/
    | /*#104*/ outer_join
      { YYGUARD; BUILD($$, RPN_DbVendorGarbageTokens, $1); UNDOCUMENTED($$, "0", "(+)"); }
    ;

table_expression_item
    : /*#105*/ table_expression
    ;

paren_table_ref
    : /*#106*/ '(' paren_table_ref ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#107*/ '(' inner_table_ref ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#108*/ '(' pivoted_inner_table_ref ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

pivoted_inner_table_ref
    : /*#109*/ table_expression pivot_or_unpivot flashback_clause
      { YYGUARD; WRAP($1, RPN_TableRef); BUILD($2, TMP_LIST, $2, $3);
        BUILD($1, RPN_TableRefPivot, $1, $2); BUILD($$, RPN_TableRef, $1); }
    ;

inner_table_ref
    : /*#110*/ table_expression flashback_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#111*/ xmltable_call
    | /*#112*/ ONLY '(' table_expression ')' opt_pivot flashback_clause
      { YYGUARD;
        if (IS_EMPTY($5)) {
          BUILD($$, TMP_LIST, $1, $2, $3, $4, $6);
        } else {
          BUILD($1, RPN_TableRef, $1, $2, $3, $4); BUILD($5, TMP_LIST, $5, $6);
          BUILD($1, RPN_TableRefPivot, $1, $5); BUILD($$, RPN_TableRef, $1);
        } }
    | /*#113*/ with_clause subquery
      { YYGUARD;
        if (HAS_CAT($2, ::ZK7NS::ora_act::CAT_EXPR, 232)) {
          ADD_BEFORE($2, $1); $$ = $2;
        } else {
          BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 232);
        } }
    ;

flashback_clause
    : /*#114*/ flashback_versions flashback_as_of
      { YYGUARD; SUPPORTED($1, "10.1.0", "VERSIONS BETWEEN ... AND ...");
        SUPPORTED($2, "9.2.0", "Flashback Clause");
        if (!IS_EMPTY($1) || !IS_EMPTY($2)) BUILD($$, RPN_FlashbackClause, $1, $2); }
    ;

flashback_as_of
    : /*#115*/
    | /*#116*/ AS OF snapshot_clause expr { YYGUARD; BUILD($$, RPN_FlashbackAsOf, $1, $2, $3, $4); }
    ;

flashback_versions
    : /*#117*/
    | /*#118*/ VERSIONS BETWEEN scn_or_timestamp versions_low_bound AND versions_high_bound
      { YYGUARD; BUILD($$, RPN_FlashbackVersions, $1, $2, $3, $4, $5, $6); }
    ;

versions_low_bound
    : /*#119*/ expr
    | /*#120*/ MINVALUE
    ;

versions_high_bound
    : /*#121*/ expr
    | /*#122*/ MAXVALUE
    ;

scn_or_timestamp
    : /*#123*/ SCN
    | /*#124*/ TIMESTAMP
    ;

snapshot_clause
    : /*#125*/ SNAPSHOT { YYGUARD; UNDOCUMENTED($1, "", "SNAPSHOT"); }
    | /*#126*/ scn_or_timestamp
    ;

join_clause
    : /*#127*/ table_ref_item join_without_condition table_ref_primary
      { YYGUARD; BUILD($$, RPN_JoinClause, $1, $2, $3); }
    | /*#128*/ table_ref_item opt_partition_by_clause natural_join_operator table_ref_primary opt_partition_by_clause
      { YYGUARD;
        RESERVED_USE(!IS_EMPTY($2) && !IS_EMPTY($5), $1, SEV_ERROR,
                     "Partitioned tables on both sides of the PARTITIONED JOIN are not supported");
        SUPPORTED($2, "10.1.0", "PARTITION BY ..."); SUPPORTED($5, "10.1.0", "PARTITION BY ...");
        BUILD($$, RPN_JoinClause, $1, $2, $3, $4, $5); }
    | /*#129*/ table_ref_item opt_partition_by_clause join_with_condition table_ref_item opt_partition_by_clause join_on_using
      { YYGUARD;
        RESERVED_USE(!IS_EMPTY($2) && !IS_EMPTY($5), $1, SEV_ERROR,
                     "Partitioned tables on both sides of the PARTITIONED JOIN are not supported");
        SUPPORTED($2, "10.1.0", "PARTITION BY ..."); SUPPORTED($5, "10.1.0", "PARTITION BY ...");
        BUILD($$, RPN_JoinClause, $1, $2, $3, $4, $5, $6); }
    ;

join_without_condition
    : /*#130*/ NATURAL INNER JOIN_operator { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
    | /*#131*/ CROSS JOIN_operator { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
    ;

join_with_condition
    : /*#132*/ JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1); }
    | /*#133*/ INNER JOIN_operator { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
    | /*#134*/ join_side opt_outer JOIN_operator { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3); }
    ;

natural_join_operator
    : /*#135*/ NATURAL opt_join_side opt_outer JOIN_operator { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2, $3, $4); }
    ;

opt_outer
    : /*#136*/
    | /*#137*/ OUTER
    ;

opt_join_side
    : /*#138*/
    | /*#139*/ join_side
    ;

join_side
    : /*#140*/ FULL
    | /*#141*/ LEFT
    | /*#142*/ RIGHT
    ;

join_on_using
    : /*#143*/ ON condition { YYGUARD; BUILD($$, RPN_JoinOnUsing, $1, $2); }
    | /*#144*/ USING '(' column ')' { YYGUARD; BUILD($$, RPN_JoinOnUsing, $1, $2, $3, $4); }
    ;

opt_partition_by_clause
    : /*#145*/
    | /*#146*/ partition_by_clause
    ;

partition_by_clause
    : /*#147*/ PARTITION BY expr { YYGUARD; BUILD($$, RPN_PartitionByClause, $1, $2, $3); }
    ;

delete_target
    : /*#148*/ delete_target_name
    | /*#149*/ ONLY '(' table_expression ')' opt_alias
      { YYGUARD; BUILD($1, RPN_TableRef, $1, $2, $3, $4, $5);
        SUPPORTED($1, "9.0.1", "ONLY ( query_table_expression ) [alias]");
        BUILD($$, RPN_TableRefList, $1); }
    ;

update_target
    : /*#150*/ update_target_name
    | /*#151*/ ONLY '(' table_expression ')' opt_alias
      { YYGUARD; BUILD($1, RPN_TableRef, $1, $2, $3, $4, $5);
        SUPPORTED($1, "9.0.1", "ONLY ( query_table_expression ) [alias]");
        BUILD($$, RPN_TableRefList, $1); }
    | /*#152*/ '(' with_query ')' opt_alias
      { YYGUARD; SUPPORTED($2, "11.1.0", "Using a query");
        BUILD($1, RPN_TableRef, $1, $2, $3, $4); BUILD($$, RPN_TableRefList, $1); }
    ;

insert_target
    : /*#153*/ dml_target
    ;

delete_target_name
    : /*#154*/ dml_target
    ;

update_target_name
    : /*#155*/ table_expression opt_plain_alias
      { YYGUARD; BUILD($1, RPN_TableRef, $1, $2); BUILD($$, RPN_TableRefList, $1); }
    ;

dml_target
    : /*#156*/ table_expression opt_alias_or_keyword
      { YYGUARD; BUILD($1, RPN_TableRef, $1, $2); BUILD($$, RPN_TableRefList, $1); }
    | /*#157*/ '(' with_query ')' opt_alias_or_keyword
      { YYGUARD; SUPPORTED($2, "11.1.0", "Using a query");
        BUILD($1, RPN_TableRef, $1, $2, $3, $4); BUILD($$, RPN_TableRefList, $1); }
    ;

opt_pivot
    : /*#158*/
    | /*#159*/ pivot_or_unpivot
    ;

pivot_or_unpivot
    : /*#160*/ pivot_clause
    | /*#161*/ un_pivot_clause
    ;

pivot_clause
    : /*#162*/ PIVOT opt_xml '(' pivot_aggregate_list pivot_for_clause pivot_in_clause ')'
      { YYGUARD; BUILD($3, RPN_PivotClause, $3, $4, $5, $6, $7); BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "11.1.0", "PIVOT clause"); }
    ;

opt_xml
    : /*#163*/
    | /*#164*/ XML
    ;

pivot_aggregate_list
    : /*#165*/ pivot_aggregate { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#166*/ pivot_aggregate_list ',' pivot_aggregate { YYGUARD; APPEND($1, $2, $3); }
    ;

pivot_aggregate
    : /*#167*/ aggregate_call opt_aggregate_alias
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 204); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_aggregate_alias
    : /*#168*/
    | /*#169*/ AS ident
      { YYGUARD; SUPPORTED($2, "7.1.0", "Alias"); WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    | /*#170*/ ident
      { YYGUARD; SUPPORTED($1, "7.1.0", "Alias"); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    ;

aggregate_call
    : /*#171*/ ident param_list_empty opt_over_clause
      { RESERVED_USE(UPPER_IS($1, "MEDIAN"), $1, SEV_ERROR, TEXT_PLUS($1, " is not expected here"));
        YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

count_star_check
    : /*#172*/
      { RESERVED_USE(!HAS_VALUE_CI($0, "COUNT"), $0, SEV_ERROR, EXPECTING_TEXT("COUNT")); }
    ;

aggregate_call
    : /*#173*/ ident count_star_check '(' '*' ')' opt_over_clause
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); WRAP($4, RPN_Expr); EXPR_CAT($4, 203);
        WRAP($4, RPN_Param); WRAP($4, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $3, $4, $5, $6); }
    | /*#174*/ ident param_list_empty KEEP_leftparen '(' DENSE_RANK first_or_last order_clause ')' opt_over_clause
      { YYGUARD; BUILD($3, RPN_KeepDenseRank, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_QName, $1, $2, $3, $9);
        SUPPORTED($$, "9.0.1", "KEEP DENSE_RANK Clause");
        RESERVED_USE(!UPPER_IN($1, "MAX MIN SUM AVG COUNT VARIANCE STDDEV"), $1, SEV_ERROR,
                     "Only MAX, MIN, SUM, AVG, COUNT, VARIANCE and STDDEV are valid with DENSE_RANK"); }
    ;

pivot_for_clause
    : /*#175*/ FOR column_name { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, RPN_PivotForClause, $1, $2); }
    | /*#176*/ FOR paren_column_list { YYGUARD; BUILD($$, RPN_PivotForClause, $1, $2); }
    ;

pivot_in_clause
    : /*#177*/ IN_ '(' pivot_in_list ')' { YYGUARD; BUILD($$, RPN_PivotInClause, $1, $2, $3, $4); }
    | /*#178*/ IN_ '(' query_term ')' { YYGUARD; BUILD($$, RPN_PivotInClause, $1, $2, $3, $4); }
    ;

pivot_in_list
    : /*#179*/ pivot_in_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#180*/ pivot_in_list ',' pivot_in_item { YYGUARD; APPEND($1, $2, $3); }
    ;

pivot_in_item
    : /*#181*/ ANY
    | /*#182*/ expr opt_pivot_in_alias { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_pivot_in_alias
    : /*#183*/
    | /*#184*/ AS ident
      { YYGUARD; SUPPORTED($2, "7.1.0", "Alias"); WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    | /*#185*/ ident
      { YYGUARD; SUPPORTED($1, "7.1.0", "Alias"); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    ;

un_pivot_clause
    : /*#186*/ UNPIVOT opt_unpivot_nulls '(' unpivot_columns pivot_for_clause un_pivot_in_clause ')'
      { YYGUARD; BUILD($3, RPN_UnPivotClause, $3, $4, $5, $6, $7); BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "11.1.0", "PIVOT clause"); }
    ;

unpivot_columns
    : /*#187*/ column_name { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | /*#188*/ paren_column_list
    ;

opt_unpivot_nulls
    : /*#189*/
    | /*#190*/ include_or_exclude NULLS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

un_pivot_in_clause
    : /*#191*/ IN_ '(' unpivot_in_list ')' { YYGUARD; BUILD($$, RPN_UnPivotInClause, $1, $2, $3, $4); }
    ;

unpivot_in_list
    : /*#192*/ unpivot_in_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#193*/ unpivot_in_list ',' unpivot_in_item { YYGUARD; APPEND($1, $2, $3); }
    ;

unpivot_in_item
    : /*#194*/ column_name { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | /*#195*/ column_name AS expr { YYGUARD; WRAP($1, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#196*/ paren_column_list
    | /*#197*/ paren_column_list AS expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

include_or_exclude
    : /*#198*/ INCLUDE
    | /*#199*/ EXCLUDE
    ;
