/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order. */
alter_procedure : ZZ_STANDIN_NEVER ;
alter_trigger : ZZ_STANDIN_NEVER ;
binary_value  /* working stand-in: the first-half rule (an expression or a checked hex literal) is not written yet */
    : expression
    ;
bulk_insert_statement : ZZ_STANDIN_NEVER ;
check_constraint  /* working stand-in: the table grammar of the definition statements is not written yet */
    : CHECK '(' search_condition ')' { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4); CONSTRAINT_CAT($$, 40); }
    ;
collate_clause  /* working stand-in: shared with the DDL clauses not written yet */
    : COLLATE collation_name { YYGUARD; BUILD($$, RPN_Collation, $1, $2); }
    ;
collation_name  /* working stand-in: shared with the DDL clauses not written yet */
    : identifier { YYGUARD; BUILD($$, RPN_QName, $1); }
    ;
column_item  /* working stand-in: shared with the DDL clauses not written yet */
    : simple_name { YYGUARD; BUILD($$, RPN_Column, $1); }
    ;
column_list  /* working stand-in: shared with the DDL clauses not written yet */
    : column_item { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | column_list ',' column_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
column_property  /* working stand-in: the table grammar of the definition statements is not written yet */
    : identity_spec opt_not_for_replication { YYGUARD; BUILD($$, RPN_Identity, $1, $2); }
    | ROWGUIDCOL { YYGUARD; NOT_SQL_AZURE($$); }
    | opt_constraint_name opt_not NULL_
      { YYGUARD; bool negated = !IS_EMPTY($2); BUILD($$, RPN_Constraint, $1, $2, $3);
        CONSTRAINT_CAT($$, negated ? (35u | NOT_BIT) : 35u); }
    ;
create_default_statement : ZZ_STANDIN_NEVER ;
create_rule_statement : ZZ_STANDIN_NEVER ;
create_view_statement : ZZ_STANDIN_NEVER ;
crypto_list : ZZ_STANDIN_NEVER ;
default_definition  /* working stand-in: the table grammar of the definition statements is not written yet */
    : DEFAULT value_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
definition_statement : ZZ_STANDIN_NEVER ;
expression_alias  /* working stand-in: the expression rule of the first half is not written yet */
    : expression
    ;
identity_spec  /* working stand-in: the table grammar of the definition statements is not written yet */
    : IDENTITY
    | IDENTITY '(' signed_integer ',' signed_integer ')'
      { YYGUARD; BUILD($3, RPN_Sequence, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); }
    ;
index_attribute  /* working stand-in: the index option lists of ALTER INDEX are not written yet */
    : PAD_INDEX Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | SORT_IN_TEMPDB Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | IGNORE_DUP_KEY Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | STATISTICS_NORECOMPUTE Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | online_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | ALLOW_ROW_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | ALLOW_PAGE_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | maxdop_option { YYGUARD; WRAP($$, RPN_IndexAttribute); NOT_SQL_AZURE($$); }
    | data_compression_option
      { YYGUARD; NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "DATA_COMPRESSION = { NONE | ROW | PAGE } [ON PARTITIONS...]"); }
    ;
index_attribute_list  /* working stand-in: the index option lists of ALTER INDEX are not written yet */
    : index_attribute { YYGUARD; WRAP($$, TMP_LIST2); }
    | index_attribute_list ',' index_attribute { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
index_option_value : ZZ_STANDIN_NEVER ;
integer_literal : IntegerLiteral ;  /* working stand-in: the option lists that own it are not written yet */
key_column  /* working stand-in: the table grammar of the definition statements is not written yet */
    : simple_name opt_sort_direction { YYGUARD; BUILD($$, RPN_Column, $1, $2); }
    ;
key_column_list  /* working stand-in: the table grammar of the definition statements is not written yet */
    : key_column { YYGUARD; WRAP($$, RPN_ColumnList); }
    | key_column_list ',' key_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
key_constraint  /* working stand-in: the table grammar of the definition statements is not written yet */
    : key_constraint_kind opt_constraint_clustering opt_key_column_list
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;
key_constraint_kind  /* working stand-in: the table grammar of the definition statements is not written yet */
    : PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    | UNIQUE { YYGUARD; CONSTRAINT_CAT($$, 36); }
    ;
key_or_check_constraint  /* working stand-in: the table grammar of the definition statements is not written yet */
    : key_constraint
    | check_constraint
    ;
notify_object : ZZ_STANDIN_NEVER ;
online_option  /* working stand-in: the index option lists of ALTER INDEX are not written yet */
    : ONLINE Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_constraint_clustering  /* working stand-in: the table grammar of the definition statements is not written yet */
    :
    | CLUSTERED { YYGUARD; WRAP($$, RPN_Clustered); }
    | NONCLUSTERED { YYGUARD; WRAP($$, RPN_Clustered); }
    ;
opt_constraint_name  /* working stand-in: the table grammar of the definition statements is not written yet */
    :
    | CONSTRAINT identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_key_column_list  /* working stand-in: the table grammar of the definition statements is not written yet */
    :
    | '(' key_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_not_for_replication  /* working stand-in: the table grammar of the definition statements is not written yet */
    :
    | NOT_ FOR REPLICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    ;
opt_paren_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | paren_column_list
    ;
opt_paren_target_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | paren_target_column_list
    ;
opt_primary  /* working stand-in: the first-half statements that own it are not written yet */
    :
    | PRIMARY
    ;
opt_sort_direction  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | sort_direction
    ;
opt_unique  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | UNIQUE
    ;
paren_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    : '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
paren_pivot_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    : '(' pivot_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
paren_target_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    : '(' target_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
percent_or_rows  /* working stand-in: shared with the DDL clauses not written yet */
    : PERCENT
    | ROWS
    ;
pivot_column  /* working stand-in: shared with the DDL clauses not written yet */
    : full_object_name { YYGUARD; BUILD($$, RPN_Column, $1); }
    ;
pivot_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    : pivot_column { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | pivot_column_list ',' pivot_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
rebuild_index_clause : ZZ_STANDIN_NEVER ;
receive_body : ZZ_STANDIN_NEVER ;
signature_module : ZZ_STANDIN_NEVER ;
sort_direction  /* working stand-in: shared with the DDL clauses not written yet */
    : ASC
    | DESC
    ;
string_literal_or_name  /* working stand-in: the first-half clauses that own it are not written yet */
    : StringLiteral
    | full_object_name
    ;
string_value  /* working stand-in: a string constant until the string expressions of these operands are written */
    : string_constant
    ;
target_column  /* working stand-in: shared with the DDL clauses not written yet */
    : simple_name { YYGUARD; BUILD($$, RPN_Column, $1); }
    ;
target_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    : target_column { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | target_column_list ',' target_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
