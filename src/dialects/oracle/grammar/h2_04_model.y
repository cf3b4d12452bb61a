/* The MODEL clause of a query block: cell reference options, RETURN ROWS,
   reference models, the main model with its PARTITION BY, DIMENSION BY and
   MEASURES columns, and the rules with their cell assignments, ITERATE and
   FOR loops. Nearly every piece is a temporary group, so its tokens and
   nodes end up directly under the named node that holds them. */

model_clause
    : MODEL mdl_opt_cell_ref_options mdl_opt_return_rows mdl_opt_reference_models mdl_main_model
      { YYGUARD; BUILD($$, RPN_ModelClause, $1, $2, $3, $4, $5); SUPPORTED($$, "10.1.0", "Model Clause"); }
    ;

mdl_opt_cell_ref_options
    : /* empty */
    | mdl_nav_option
    | mdl_unique_option
    | mdl_nav_option mdl_unique_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

mdl_nav_option
    : IGNORE_ NAV { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | KEEP NAV { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

mdl_unique_option
    : UNIQUE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UNIQUE SINGLE REFERENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

mdl_opt_return_rows
    : /* empty */
    | RETURN UPDATED ROWS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RETURN ALL ROWS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

mdl_opt_reference_models
    : /* empty */
    | mdl_reference_models
    ;

mdl_reference_models
    : mdl_reference_model { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | mdl_reference_models mdl_reference_model { YYGUARD; APPEND($1, $2); }
    ;

mdl_reference_model
    : REFERENCE ident ON '(' subquery ')' mdl_columns mdl_opt_cell_ref_options
      { YYGUARD; BUILD($$, RPN_ReferenceModel, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

mdl_main_model
    : mdl_opt_main mdl_columns mdl_opt_cell_ref_options mdl_rules
      { YYGUARD; BUILD($$, RPN_MainModel, $1, $2, $3, $4); }
    ;

mdl_opt_main
    : /* empty */
    | MAIN name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

mdl_columns
    : mdl_dimension_measures { YYGUARD; BUILD($$, RPN_ModelColumnClauses, $1); }
    | mdl_partition_by mdl_dimension_measures { YYGUARD; BUILD($$, RPN_ModelColumnClauses, $1, $2); }
    ;

mdl_partition_by
    : PARTITION BY '(' mdl_partition_items ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_PartitionByClause, $1, $2, $3); }
    ;

mdl_dimension_measures
    : DIMENSION BY '(' mdl_items ')' MEASURES '(' mdl_items ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

mdl_partition_items
    : mdl_partition_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | mdl_partition_items ',' mdl_partition_item { YYGUARD; APPEND($1, $2, $3); }
    ;

mdl_items
    : mdl_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | mdl_items ',' mdl_item { YYGUARD; APPEND($1, $2, $3); }
    ;

/* An alias that is the word NEW directly before ')' or ',' keeps this
   reading alone while threads explore; the NEW flag is cleared once the
   item is built. */
mdl_partition_item
    : expr
    | expr alias
      [ if (this->GetNewNamesType() && EXPLORING) {
          const char* s_ = this->GetNextNoncommentString();
          if (s_ != nullptr && (*s_ == ')' || *s_ == ',')) ONLY_ME;
        }
        YYGUARD; this->ClearNewNamesType(); BUILD($$, TMP_LIST, $1, $2); ]
    ;

mdl_item
    : expr
    | expr alias
      [ if (this->GetNewNamesType() && EXPLORING) {
          const char* s_ = this->GetNextNoncommentString();
          if (s_ != nullptr && (*s_ == ')' || *s_ == ',')) ONLY_ME;
        }
        YYGUARD; this->ClearNewNamesType(); BUILD($$, TMP_LIST, $1, $2); ]
    | expr AT
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); WRAP($2, RPN_Alias); BUILD($$, TMP_LIST, $1, $2); }
    | expr AS name
      { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

mdl_rules
    : mdl_opt_rules_options mdl_opt_iterate '(' mdl_rule_list ')'
      { YYGUARD; BUILD($$, RPN_ModelRulesClause, $1, $2, $3, $4, $5); }
    ;

mdl_opt_rules_options
    : /* empty */
    | RULES mdl_opt_update_keyword mdl_opt_rule_order { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

mdl_opt_update_keyword
    : /* empty */
    | UPSERT
    | UPDATE
    ;

mdl_opt_rule_order
    : /* empty */
    | AUTOMATIC ORDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SEQUENTIAL ORDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

mdl_opt_iterate
    : /* empty */
    | ITERATE '(' integer_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ITERATE '(' integer_value ')' UNTIL condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

mdl_rule_list
    : mdl_rule { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | mdl_rule_list ',' mdl_rule { YYGUARD; APPEND($1, $2, $3); }
    ;

mdl_rule
    : mdl_opt_update_keyword mdl_cell_assignment opt_order_clause Equal expr
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

mdl_cell_assignment
    : column_name '[' mdl_cell_indexes ']'
      { YYGUARD; BUILD($$, RPN_CellAssignment, $1, $2, $3, $4); }
    ;

mdl_cell_indexes
    : mdl_cell_index { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | mdl_cell_indexes ',' mdl_cell_index { YYGUARD; APPEND($1, $2, $3); }
    ;

/* FOR over several dimensions when the loop expression is (or holds) a
   parenthesised list; over one dimension otherwise. */
mdl_cell_index
    : expr_or_condition
    | FOR expr mdl_for_source
      { YYGUARD;
        if ($2.FindSubChildWithIDAndCatMaxDept(RPN_Expr, 225, 2) != nullptr) BUILD($$, RPN_MultiColumnForLoop, $1, $2, $3);
        else BUILD($$, RPN_SingleColumnForLoop, $1, $2, $3); }
    ;

mdl_for_source
    : IN_ '(' subquery ')'
      { YYGUARD; SUPPORTED($3, "11.1.0", "Using Subquery Factoring Clause in MODEL expression");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | IN_ '(' expr_or_expr_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | mdl_opt_like FROM expr TO expr mdl_increment_keyword expr
      [ if (HAS_CAT($3, 4, 182)) MESSAGE($3, SEV_ERROR, "Illegal dimension in cell reference predicate");
        YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); ]
    ;

mdl_opt_like
    : /* empty */
    | LIKE expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

mdl_increment_keyword
    : INCREMENT
    | DECREMENT
    ;
