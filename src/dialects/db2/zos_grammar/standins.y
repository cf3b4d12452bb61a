/* Stand-ins: nonterminals used by a fragment before the fragment that
   defines them is written. The join keeps a line only while no fragment
   defines its name; ZZ_STANDIN_NEVER is a terminal the lexer never returns. */
assignment_clause : ZZ_STANDIN_NEVER ;
data_type : ZZ_STANDIN_NEVER ;
delete_statement : ZZ_STANDIN_NEVER ;
expression : ZZ_STANDIN_NEVER ;
expression_list : ZZ_STANDIN_NEVER ;
fullselect : ZZ_STANDIN_NEVER ;
function_call : ZZ_STANDIN_NEVER ;
host_variable : ZZ_STANDIN_NEVER ;
identifier : ZZ_STANDIN_NEVER ;
insert_statement : ZZ_STANDIN_NEVER ;
isolation_clause : ZZ_STANDIN_NEVER ;
merge_statement : ZZ_STANDIN_NEVER ;
qualified_name : ZZ_STANDIN_NEVER ;
search_condition : ZZ_STANDIN_NEVER ;
select_statement : ZZ_STANDIN_NEVER ;
sort_key : ZZ_STANDIN_NEVER ;
update_statement : ZZ_STANDIN_NEVER ;
xmlquery_passing : ZZ_STANDIN_NEVER ;
xmltable_function : ZZ_STANDIN_NEVER ;
