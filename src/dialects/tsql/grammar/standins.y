/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order. */
alter_procedure : ZZ_STANDIN_NEVER ;
alter_trigger : ZZ_STANDIN_NEVER ;
assignment_statement : ZZ_STANDIN_NEVER ;
call_without_exec : ZZ_STANDIN_NEVER ;
common_statement : ZZ_STANDIN_NEVER ;
create_default_statement : ZZ_STANDIN_NEVER ;
create_function_statement : ZZ_STANDIN_NEVER ;
create_procedure_statement : ZZ_STANDIN_NEVER ;
create_rule_statement : ZZ_STANDIN_NEVER ;
create_trigger_statement : ZZ_STANDIN_NEVER ;
create_view_statement : ZZ_STANDIN_NEVER ;
data_type : ZZ_STANDIN_NEVER ;
definition_statement : ZZ_STANDIN_NEVER ;
global_variable : ZZ_STANDIN_NEVER ;
if_statement : ZZ_STANDIN_NEVER ;
local_variable : ZZ_STANDIN_NEVER ;
query_or_dml_statement : ZZ_STANDIN_NEVER ;
query_or_dml_statement_2 : ZZ_STANDIN_NEVER ;
while_statement : ZZ_STANDIN_NEVER ;
