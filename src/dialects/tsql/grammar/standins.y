/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order. */
alter_procedure : ZZ_STANDIN_NEVER ;
alter_trigger : ZZ_STANDIN_NEVER ;
bulk_insert_statement : ZZ_STANDIN_NEVER ;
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
column_property : ZZ_STANDIN_NEVER ;
create_default_statement : ZZ_STANDIN_NEVER ;
create_rule_statement : ZZ_STANDIN_NEVER ;
create_view_statement : ZZ_STANDIN_NEVER ;
default_definition : ZZ_STANDIN_NEVER ;
definition_statement : ZZ_STANDIN_NEVER ;
index_option_value : ZZ_STANDIN_NEVER ;
key_or_check_constraint : ZZ_STANDIN_NEVER ;
opt_paren_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | paren_column_list
    ;
opt_paren_target_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | paren_target_column_list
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
receive_body : ZZ_STANDIN_NEVER ;
sort_direction  /* working stand-in: shared with the DDL clauses not written yet */
    : ASC
    | DESC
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