/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order. */
alter_procedure : ZZ_STANDIN_NEVER ;
alter_trigger : ZZ_STANDIN_NEVER ;
assignment_statement : ZZ_STANDIN_NEVER ;
call_without_exec : ZZ_STANDIN_NEVER ;
collate_clause : ZZ_STANDIN_NEVER ;
column_name_list : ZZ_STANDIN_NEVER ;
column_property : ZZ_STANDIN_NEVER ;
create_default_statement : ZZ_STANDIN_NEVER ;
create_function_statement : ZZ_STANDIN_NEVER ;
create_procedure_statement : ZZ_STANDIN_NEVER ;
create_rule_statement : ZZ_STANDIN_NEVER ;
create_trigger_statement : ZZ_STANDIN_NEVER ;
create_view_statement : ZZ_STANDIN_NEVER ;
data_type : ZZ_STANDIN_NEVER ;
default_definition : ZZ_STANDIN_NEVER ;
definition_statement : ZZ_STANDIN_NEVER ;
expression : ZZ_STANDIN_NEVER ;
full_object_name : ZZ_STANDIN_NEVER ;
global_variable : ZZ_STANDIN_NEVER ;
key_or_check_constraint : ZZ_STANDIN_NEVER ;
local_variable : ZZ_STANDIN_NEVER ;
local_variable_list : ZZ_STANDIN_NEVER ;
query_or_dml_statement : ZZ_STANDIN_NEVER ;
query_or_dml_statement_2 : ZZ_STANDIN_NEVER ;
receive_body : ZZ_STANDIN_NEVER ;
search_condition : ZZ_STANDIN_NEVER ;
select_statement_2 : ZZ_STANDIN_NEVER ;
simple_name : ZZ_STANDIN_NEVER ;
