/* Stand-ins: nonterminals used by a fragment before the fragment that
   defines them is written. The join keeps a line only while no fragment
   defines its name; ZZ_STANDIN_NEVER is a terminal the lexer never returns. */
data_type : ZZ_STANDIN_NEVER ;
expression : ZZ_STANDIN_NEVER ;
expression_list : ZZ_STANDIN_NEVER ;
fullselect : ZZ_STANDIN_NEVER ;
host_variable : ZZ_STANDIN_NEVER ;
identifier : ZZ_STANDIN_NEVER ;
qualified_name : ZZ_STANDIN_NEVER ;
search_condition : ZZ_STANDIN_NEVER ;
select_statement : ZZ_STANDIN_NEVER ;
