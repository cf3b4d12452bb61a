/* Temporary rules: each is kept by the join only while no fragment defines
   its nonterminal, so that fragments written side by side build alone.
   Lines are only added, in alphabetical order. */
remote_server_clause : ZZ_STANDIN_NEVER ;
type_attribute_definition : ZZ_STANDIN_NEVER ;
type_method_specification : ZZ_STANDIN_NEVER ;
