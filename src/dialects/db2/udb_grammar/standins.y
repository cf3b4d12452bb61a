/* Temporary rules: each is kept by the join only while no fragment defines
   its nonterminal, so that fragments written side by side build alone.
   Lines are only added, in alphabetical order. */
comment_on_statement : ZZ_STANDIN_NEVER ;
remote_server_clause : ZZ_STANDIN_NEVER ;
routine_data_access : ZZ_STANDIN_NEVER ;
routine_dbinfo : ZZ_STANDIN_NEVER ;
routine_deterministic : ZZ_STANDIN_NEVER ;
routine_external_action : ZZ_STANDIN_NEVER ;
routine_fenced : ZZ_STANDIN_NEVER ;
routine_final_call : ZZ_STANDIN_NEVER ;
routine_inherit_special_registers : ZZ_STANDIN_NEVER ;
routine_language : ZZ_STANDIN_NEVER ;
routine_null_input : ZZ_STANDIN_NEVER ;
routine_parallel : ZZ_STANDIN_NEVER ;
routine_parameter_ccsid : ZZ_STANDIN_NEVER ;
routine_parameter_style : ZZ_STANDIN_NEVER ;
routine_scratchpad : ZZ_STANDIN_NEVER ;
routine_threadsafe : ZZ_STANDIN_NEVER ;
type_attribute_definition : ZZ_STANDIN_NEVER ;
type_method_specification : ZZ_STANDIN_NEVER ;
