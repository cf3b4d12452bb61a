/* Temporary rules: each is kept by the join only while no fragment defines
   its nonterminal, so that fragments written side by side build alone.
   Lines are only added, in alphabetical order. */
assignment_clause : qualified_name Equal expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } | assignment_clause ',' qualified_name Equal expression { YYGUARD; APPEND($1, $2, $3, $4, $5); } ; /* temporary until the SQL PL assignment rules arrive */
call_statement : ZZ_STANDIN_NEVER ;
column_name_list : ZZ_STANDIN_NEVER ;
data_type : ZZ_STANDIN_NEVER ;
expression : ZZ_STANDIN_NEVER ;
expression_list : ZZ_STANDIN_NEVER ;
expression_primary : ZZ_STANDIN_NEVER ;
fullselect : ZZ_STANDIN_NEVER ;
function_call : ZZ_STANDIN_NEVER ;
host_variable : ZZ_STANDIN_NEVER ;
identifier : ZZ_STANDIN_NEVER ;
predicate : ZZ_STANDIN_NEVER ;
qualified_name : ZZ_STANDIN_NEVER ;
search_condition : ZZ_STANDIN_NEVER ;
select_statement : ZZ_STANDIN_NEVER ;
signal_statement : ZZ_STANDIN_NEVER ;
sql_procedure_statement : ZZ_STANDIN_NEVER ;
statement : ZZ_STANDIN_NEVER ;
subselect : ZZ_STANDIN_NEVER ;
xmltable_function : ZZ_STANDIN_NEVER ;
