/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order. */
alter_procedure : ZZ_STANDIN_NEVER ;
alter_trigger : ZZ_STANDIN_NEVER ;
argument_list : ZZ_STANDIN_NEVER ;
assignment_statement : ZZ_STANDIN_NEVER ;
bulk_insert_statement : ZZ_STANDIN_NEVER ;
call_without_exec : ZZ_STANDIN_NEVER ;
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
column_name_list : ZZ_STANDIN_NEVER ;
column_property : ZZ_STANDIN_NEVER ;
create_default_statement : ZZ_STANDIN_NEVER ;
create_function_statement : ZZ_STANDIN_NEVER ;
create_procedure_statement : ZZ_STANDIN_NEVER ;
create_rule_statement : ZZ_STANDIN_NEVER ;
create_trigger_statement : ZZ_STANDIN_NEVER ;
create_view_statement : ZZ_STANDIN_NEVER ;
cte_query : ZZ_STANDIN_NEVER ;
data_type : ZZ_STANDIN_NEVER ;
database_name : ZZ_STANDIN_NEVER ;
default_definition : ZZ_STANDIN_NEVER ;
definition_statement : ZZ_STANDIN_NEVER ;
dotted_identifier : ZZ_STANDIN_NEVER ;
execute_statement : ZZ_STANDIN_NEVER ;
expression : ZZ_STANDIN_NEVER ;
full_object_name : ZZ_STANDIN_NEVER ;
global_variable : ZZ_STANDIN_NEVER ;
if_statement : ZZ_STANDIN_NEVER ;
index_option_value : ZZ_STANDIN_NEVER ;
key_or_check_constraint : ZZ_STANDIN_NEVER ;
linked_server_name : ZZ_STANDIN_NEVER ;
local_variable : ZZ_STANDIN_NEVER ;
local_variable_list : ZZ_STANDIN_NEVER ;
opt_all_or_distinct : ZZ_STANDIN_NEVER ;
opt_argument_list : ZZ_STANDIN_NEVER ;
opt_from_clause : ZZ_STANDIN_NEVER ;
opt_group_by : ZZ_STANDIN_NEVER ;
opt_having : ZZ_STANDIN_NEVER ;
opt_order_by : ZZ_STANDIN_NEVER ;
opt_paren_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | paren_column_list
    ;
opt_paren_target_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | paren_target_column_list
    ;
opt_percent : ZZ_STANDIN_NEVER ;
opt_query_option_clause : ZZ_STANDIN_NEVER ;
opt_sort_direction  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | sort_direction
    ;
opt_top_clause : ZZ_STANDIN_NEVER ;
opt_unique  /* working stand-in: shared with the DDL clauses not written yet */
    :
    | UNIQUE
    ;
opt_where : ZZ_STANDIN_NEVER ;
opt_with_ties : ZZ_STANDIN_NEVER ;
order_by_list : ZZ_STANDIN_NEVER ;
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
query_body : ZZ_STANDIN_NEVER ;
query_body_2 : ZZ_STANDIN_NEVER ;
query_or_dml_statement : ZZ_STANDIN_NEVER ;
query_or_dml_statement_2 : ZZ_STANDIN_NEVER ;
receive_body : ZZ_STANDIN_NEVER ;
search_condition : ZZ_STANDIN_NEVER ;
select_statement_2 : ZZ_STANDIN_NEVER ;
server_command_statement : ZZ_STANDIN_NEVER ;
set_statement : ZZ_STANDIN_NEVER ;
signed_integer : ZZ_STANDIN_NEVER ;
signed_literal : ZZ_STANDIN_NEVER ;
signed_number_expression : ZZ_STANDIN_NEVER ;
simple_name : ZZ_STANDIN_NEVER ;
sort_direction  /* working stand-in: shared with the DDL clauses not written yet */
    : ASC
    | DESC
    ;
string_constant : ZZ_STANDIN_NEVER ;
string_value  /* working stand-in: a string constant until the string expressions of these operands are written */
    : string_constant
    ;
table_data_type : ZZ_STANDIN_NEVER ;
target_column  /* working stand-in: shared with the DDL clauses not written yet */
    : simple_name { YYGUARD; BUILD($$, RPN_Column, $1); }
    ;
target_column_list  /* working stand-in: shared with the DDL clauses not written yet */
    : target_column { YYGUARD; BUILD($$, RPN_ColumnList, $1); }
    | target_column_list ',' target_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
transaction_statement : ZZ_STANDIN_NEVER ;
value_expression : ZZ_STANDIN_NEVER ;
while_statement : ZZ_STANDIN_NEVER ;
