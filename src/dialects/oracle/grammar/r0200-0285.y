/* Rules 200..285: aliases after table expressions, the table expression
   itself (names with database link, partition extension and SAMPLE clause,
   parenthesised subqueries, THE/TABLE collection expressions with an
   optional outer-join mark), the table list of LOCK TABLE, the exception
   section of PL/SQL blocks, parameter declaration lists (with conditional
   compilation and parameter directions) and INTO / BULK COLLECT INTO lists. */

opt_plain_alias
    : /*#200*/
    | /*#201*/ name { YYGUARD; BUILD($$, RPN_Alias, $1); }
    ;

opt_alias_or_keyword
    : /*#202*/
    | /*#203*/ alias_or_keyword
    ;

alias_or_keyword
    : /*#204*/ name { YYGUARD; BUILD($$, RPN_Alias, $1); }
    | /*#205*/ keyword_alias_word
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1); }
    ;

keyword_alias_word
    : /*#206*/ SUBPARTITION
    | /*#207*/ LOG
    | /*#208*/ return_or_returning
    ;

table_expression
    : /*#209*/ table_name_expr
    | /*#210*/ '(' query_with_tail ')'
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    | /*#211*/ THE '(' query_with_tail ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); RENAME($1, RPT_KeywordIdentifier);
        BUILD($1, RPN_QName, $1, $2, $3, $4); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 205);
        VERSION($$, "8.0.5", "8.1.5", "", "", "THE ( subquery )"); }
    | /*#212*/ TABLE '(' expr ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); RENAME($1, RPT_KeywordIdentifier);
        BUILD($1, RPN_QName, $1, $2, $3, $4); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 205);
        SUPPORTED($$, "8.0.5", "TABLE ( expression )"); }
    | /*#213*/ TABLE '(' query_expr ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); RENAME($1, RPT_KeywordIdentifier);
        BUILD($1, RPN_QName, $1, $2, $3, $4); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 205);
        SUPPORTED($$, "8.0.5", "TABLE ( query )"); }
    | /*#214*/ THE '(' query_with_tail ')' outer_join
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($1, RPN_QName, $1, $2, $3, $4); WRAP($1, RPN_Expr); EXPR_CAT($1, 205);
        BUILD($$, RPN_Expr, $1, $5); EXPR_CAT($$, 185);
        SUPPORTED($$, "8.0.5", "THE ( expression ) (+)"); }
    | /*#215*/ TABLE '(' expr ')' outer_join
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($1, RPN_QName, $1, $2, $3, $4); WRAP($1, RPN_Expr); EXPR_CAT($1, 205);
        BUILD($$, RPN_Expr, $1, $5); EXPR_CAT($$, 185);
        SUPPORTED($$, "8.0.5", "TABLE ( expression ) (+)"); }
    | /*#216*/ TABLE '(' query_expr ')' outer_join
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($1, RPN_QName, $1, $2, $3, $4); WRAP($1, RPN_Expr); EXPR_CAT($1, 205);
        BUILD($$, RPN_Expr, $1, $5); EXPR_CAT($$, 185);
        SUPPORTED($$, "8.0.5", "TABLE ( query ) (+)"); }
    ;

outer_join
    : /*#217*/ OuterJoin { YYGUARD; BUILD($$, RPN_OuterJoin, $1); }
    | /*#218*/ '(' '+' ')' { YYGUARD; BUILD($$, RPN_OuterJoin, $1, $2, $3); }
    ;

lock_table_ref_list
    : /*#219*/ lock_table_ref { YYGUARD; BUILD($$, RPN_TableRefList, $1); }
    | /*#220*/ lock_table_ref_list ',' lock_table_ref { YYGUARD; APPEND($1, $2, $3); }
    ;

lock_table_ref
    : /*#221*/ table_name_expr { YYGUARD; BUILD($$, RPN_TableRef, $1); }
    ;

table_name_expr
    : /*#222*/ table_qname opt_db_link
      { YYGUARD; APPEND($1, $2); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 205); }
    | /*#223*/ table_qname partition_extension opt_table_ref_sample_clause
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 205); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#224*/ table_qname table_ref_sample_clause
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 205); BUILD($$, TMP_LIST, $1, $2); }
    ;

table_qname
    : /*#225*/ qualified_name
    | /*#226*/ keyword_table_name { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

keyword_table_name
    : /*#227*/ ONLY
    | /*#228*/ THE
    | /*#229*/ XMLTABLE
    ;

partition_extension
    : /*#230*/ partition_p_or_subpartition_p '(' name ')'
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 203); BUILD($$, RPN_TableRefPartition, $1, $2, $3, $4);
        SUPPORTED($$, "8.0.5", "[SUB]PARTITION ( expression )"); }
    | /*#231*/ partition_or_subpartition FOR '(' expr_or_expr_list ')'
      { YYGUARD; WRAP($4, RPN_KeyValues); BUILD($$, RPN_TableRefPartition, $1, $2, $3, $4, $5);
        SUPPORTED($$, "11.1.0", "[SUB]PARTITION FOR ( key_values_list )"); }
    ;

opt_table_ref_sample_clause
    : /*#232*/
    | /*#233*/ table_ref_sample_clause
    ;

table_ref_sample_clause
    : /*#234*/ SAMPLE opt_block '(' table_ref_sample_adjoining ')' opt_table_ref_sample_seed
      { YYGUARD; BUILD($$, RPN_TableRefSampleClause, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "8.1.5", "SAMPLE [BLOCK] ( value )"); }
    ;

table_ref_sample_adjoining
    : /*#235*/ number_value
    | /*#236*/ number_value ',' number_value
      { YYGUARD; UNDOCUMENTED($3, "", "Number of adjoining rows or blocks");
        WRAP($3, RPN_TableRefSampleAdjoining); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_table_ref_sample_seed
    : /*#237*/
    | /*#238*/ SEED '(' number_value ')'
      { YYGUARD; BUILD($$, RPN_TableRefSampleSeed, $1, $2, $3, $4); SUPPORTED($$, "10.1.0", "SEED ( value )"); }
    | /*#239*/ SEED
      { YYGUARD; BUILD($$, RPN_TableRefSampleSeed, $1); SUPPORTED($$, "10.1.0", "SEED");
        UNDOCUMENTED($$, "", "SEED without seed_value"); }
    ;

opt_block
    : /*#240*/
    | /*#241*/ BLOCK
    ;

block_statements
    : /*#242*/ plsql_statement_list
    | /*#243*/ plsql_statement_list exception_block { YYGUARD; APPEND($1, $2); }
    ;

exception_block
    : /*#244*/ EXCEPTION named_exception_handler_list opt_others_handler
      { YYGUARD; BUILD($1, RPN_ExceptionBlock, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | /*#245*/ EXCEPTION others_handler
      { YYGUARD; BUILD($1, RPN_ExceptionBlock, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

named_exception_handler_list
    : /*#246*/ named_exception_handler { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#247*/ named_exception_handler_list named_exception_handler { YYGUARD; APPEND($1, $2); }
    ;

opt_others_handler
    : /*#248*/
    | /*#249*/ others_handler
    ;

others_handler
    : /*#250*/ WHEN OTHERS THEN handler_stmt_list { YYGUARD; BUILD($$, RPN_Exception, $1, $2, $3, $4); }
    ;

named_exception_handler
    : /*#251*/ WHEN exception_name_list THEN handler_stmt_list
      { YYGUARD; BUILD($$, RPN_Exception, $1, $2, $3, $4); }
    ;

exception_name_list
    : /*#252*/ dotted_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#253*/ exception_name_list OR dotted_name { YYGUARD; APPEND($1, $2, $3); }
    ;

handler_stmt_list
    : /*#254*/ labeled_stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#255*/ handler_stmt_list labeled_stmt { YYGUARD; APPEND($1, $2); }
    ;

labeled_stmt
    : /*#256*/ opt_labels handler_stmt { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

handler_stmt
    : /*#257*/ plsql_statement
    ;

opt_param_decl_list
    : /*#258*/
    | /*#259*/ '(' param_decl_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

param_decl_list
    : /*#260*/ param_decl_entry { YYGUARD; BUILD($$, RPN_ParamDeclList, $1); }
    | /*#261*/ param_decl_list ',' param_decl_entry { YYGUARD; APPEND($1, $2, $3); }
    ;

param_decl_entry
    : /*#262*/ param_decl_item
    | /*#263*/ param_decl_cond_comp_if
    ;

/* A $IF ... $END block takes the place of one declaration in the list. */
param_decl_cond_comp_if
    : /*#264*/ Dlr_IF condition Dlr_THEN param_decl_cond_comp_item param_decl_cond_comp_elsif param_decl_cond_comp_else Dlr_END
      { YYGUARD; BUILD($1, RPN_CondCompIf, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_ParamDeclItem, $1); }
    ;

/* Several $ELSIF parts nest: the earlier one is the first child of the next. */
param_decl_cond_comp_elsif
    : /*#265*/
    | /*#266*/ param_decl_cond_comp_elsif Dlr_ELSIF condition Dlr_THEN param_decl_cond_comp_item
      { YYGUARD; BUILD($$, RPN_CondCompElsif, $1, $2, $3, $4, $5); }
    ;

param_decl_cond_comp_else
    : /*#267*/
    | /*#268*/ Dlr_ELSE param_decl_cond_comp_item { YYGUARD; BUILD($$, RPN_CondCompElse, $1, $2); }
    ;

param_decl_cond_comp_item
    : /*#269*/ opt_dlr_error_clause param_decl_item opt_dlr_error_clause
      { YYGUARD; BUILD($$, RPN_CondCompItem, $1, $2, $3); }
    | /*#270*/ dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1); }
    ;

param_decl_item
    : /*#271*/ name opt_param_direction param_decl_type opt_default
      { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    ;

param_decl_type
    : /*#272*/ type_spec_or_cc_if
    | /*#273*/ NOCOPY
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
    ;

opt_param_direction
    : /*#274*/
    | /*#275*/ IN_
    | /*#276*/ OUT_ opt_nocopy { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($2, "8.1.5", "NOCOPY"); }
    | /*#277*/ IN_ OUT_ opt_nocopy { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($3, "8.1.5", "NOCOPY"); }
    ;

opt_nocopy
    : /*#278*/
    | /*#279*/ NOCOPY
    ;

opt_into_list_clause
    : /*#280*/
    | /*#281*/ into_list_clause
    ;

into_list_clause
    : /*#282*/ INTO into_target_list { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    | /*#283*/ BULK COLLECT INTO into_target_list
      { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2, $3, $4);
        SUPPORTED_RANGE($$, "8.1.5", $1, $3, "BULK COLLECT INTO"); }
    ;

into_target_list
    : /*#284*/ function_or_constructor_call { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#285*/ into_target_list ',' function_or_constructor_call { YYGUARD; APPEND($1, $2, $3); }
    ;
