/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order; only added to. */
admin_stmt : ZZ_STANDIN_NEVER ;
conditional_stmt : ZZ_STANDIN_NEVER ;
connect_stmt : ZZ_STANDIN_NEVER ;
create_schema_statement : ZZ_STANDIN_NEVER ;
cursor_stmt : ZZ_STANDIN_NEVER ;
dbcc_statement : ZZ_STANDIN_NEVER ;
ddl_stmt : ZZ_STANDIN_NEVER ;
declare_stmt : ZZ_STANDIN_NEVER ;
disconnect_stmt : ZZ_STANDIN_NEVER ;
dml_statement : ZZ_STANDIN_NEVER ;
exec_stmt : ZZ_STANDIN_NEVER ;
flow_stmt : ZZ_STANDIN_NEVER ;
implicit_call_stmt : ZZ_STANDIN_NEVER ;
print_stmt : ZZ_STANDIN_NEVER ;
raiserror_stmt : ZZ_STANDIN_NEVER ;
set_or_select_stmt : ZZ_STANDIN_NEVER ;
standalone_create_stmt : ZZ_STANDIN_NEVER ;
transaction_stmt : ZZ_STANDIN_NEVER ;
transfer_table : ZZ_STANDIN_NEVER ;
use_stmt : ZZ_STANDIN_NEVER ;
