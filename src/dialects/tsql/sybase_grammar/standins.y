/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order; only added to. */
admin_stmt : ZZ_STANDIN_NEVER ;
all_or_distinct  /* working stand-in: the query clauses are not written yet */
    : ALL
    | DISTINCT
    ;
alter_database : ZZ_STANDIN_NEVER ;
alter_encryption_key : ZZ_STANDIN_NEVER ;
alter_role : ZZ_STANDIN_NEVER ;
alter_table : ZZ_STANDIN_NEVER ;
any_expression  /* working stand-in: the expressions are not written yet (variables and constants, one comparison) */
    : value_expression
    | search_condition
    ;
argument : ZZ_STANDIN_NEVER ;
at_location : ZZ_STANDIN_NEVER ;
client_application_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
client_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
column_default : ZZ_STANDIN_NEVER ;
column_definition : ZZ_STANDIN_NEVER ;
column_encryption : ZZ_STANDIN_NEVER ;
column_list : ZZ_STANDIN_NEVER ;
column_list_item : ZZ_STANDIN_NEVER ;
column_name_list : ZZ_STANDIN_NEVER ;
column_spec_name : ZZ_STANDIN_NEVER ;
committed_or_uncommitted : ZZ_STANDIN_NEVER ;
compute_keyword : ZZ_STANDIN_NEVER ;
conditional_stmt : ZZ_STANDIN_NEVER ;
connect_stmt : ZZ_STANDIN_NEVER ;
connection_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
convert_call : ZZ_STANDIN_NEVER ;
create_encryption_key : ZZ_STANDIN_NEVER ;
create_existing_table_statement : ZZ_STANDIN_NEVER ;
create_index_statement : ZZ_STANDIN_NEVER ;
create_plan_statement : ZZ_STANDIN_NEVER ;
create_proxy_table_statement : ZZ_STANDIN_NEVER ;
create_role : ZZ_STANDIN_NEVER ;
create_schema_statement : ZZ_STANDIN_NEVER ;
create_table_statement : ZZ_STANDIN_NEVER ;
create_trigger : ZZ_STANDIN_NEVER ;
create_view_statement : ZZ_STANDIN_NEVER ;
cursor_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
cursor_query  /* working stand-in: the queries are not written yet (SELECT of one value) */
    : SELECT value_expression { YYGUARD; BUILD($$, RPN_Select, $1, $2); }
    ;
cursor_stmt : ZZ_STANDIN_NEVER ;
dangling_set_quantifier : ZZ_STANDIN_NEVER ;
data_type  /* working stand-in: the data types are not written yet (a few built-in types) */
    : INT { YYGUARD; WRAP($$, RPN_DataType); }
    | INTEGER { YYGUARD; WRAP($$, RPN_DataType); }
    | VARCHAR '(' IntegerLiteral ')' { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    ;
database_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
database_name_list  /* working stand-in: the names and variables are not written yet */
    : database_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | database_name_list ',' database_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
dbcc_statement : ZZ_STANDIN_NEVER ;
ddl_stmt : ZZ_STANDIN_NEVER ;
declare_stmt : ZZ_STANDIN_NEVER ;
decrypt_default_clause : ZZ_STANDIN_NEVER ;
determinism : ZZ_STANDIN_NEVER ;
default_location_value : ZZ_STANDIN_NEVER ;
disconnect_stmt : ZZ_STANDIN_NEVER ;
disk_init_statement : ZZ_STANDIN_NEVER ;
disk_mirror_statement : ZZ_STANDIN_NEVER ;
disk_refit_statement : ZZ_STANDIN_NEVER ;
disk_reinit_statement : ZZ_STANDIN_NEVER ;
disk_remirror_statement : ZZ_STANDIN_NEVER ;
disk_resize_statement : ZZ_STANDIN_NEVER ;
disk_unmirror_statement : ZZ_STANDIN_NEVER ;
dml_logging_setting : ZZ_STANDIN_NEVER ;
dml_statement : ZZ_STANDIN_NEVER ;
dotted_routine_name : ZZ_STANDIN_NEVER ;
drop_statement : ZZ_STANDIN_NEVER ;
dump_statement : ZZ_STANDIN_NEVER ;
durability_option : ZZ_STANDIN_NEVER ;
exec_keyword : ZZ_STANDIN_NEVER ;
exec_stmt : ZZ_STANDIN_NEVER ;
exp_row_size_option : ZZ_STANDIN_NEVER ;
expression_or_list  /* working stand-in: the expressions are not written yet (variables and constants, one comparison) */
    : value_expression
    | expression_or_list ',' value_expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
flow_stmt : ZZ_STANDIN_NEVER ;
from_or_to : ZZ_STANDIN_NEVER ;
function_arguments : ZZ_STANDIN_NEVER ;
function_keyword  /* working stand-in: the DROP statements are not written yet */
    : FUNC
    | FUNCTION
    ;
global_variable  /* working stand-in: the names and variables are not written yet */
    : AtAtIdentifier { YYGUARD; WRAP($$, RPN_QName); }
    ;
grant_statement : ZZ_STANDIN_NEVER ;
hash_partition_list : ZZ_STANDIN_NEVER ;
identifier  /* working stand-in: the names and variables are not written yet */
    : Identifier
    | CrossIdentifier
    | CrossCrossIdentifier
    ;
identifier_or_string : ZZ_STANDIN_NEVER ;
implicit_call_stmt : ZZ_STANDIN_NEVER ;
indexed_column  /* working stand-in: the key columns are not written yet */
    : simple_name opt_sort_order { YYGUARD; BUILD($$, RPN_Column, $1, $2); }
    ;
integer_literal_expression  /* working stand-in: the literal expressions are not written yet */
    : IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    ;
isolation_level  /* working stand-in: the isolation values are not written yet (a number only) */
    : integer_literal_expression
    ;
java_name : ZZ_STANDIN_NEVER ;
key_constraint_kind  /* working stand-in: the key constraint kinds are not written yet */
    : PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37u); }
    | UNIQUE { YYGUARD; CONSTRAINT_CAT($$, 36u); }
    ;
literal  /* working stand-in: the literal expressions are not written yet */
    : IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | StringLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 209); }
    ;
load_statement : ZZ_STANDIN_NEVER ;
local_variable  /* working stand-in: the names and variables are not written yet */
    : AtIdentifier { YYGUARD; WRAP($$, RPN_QName); }
    ;
local_variable_expression  /* working stand-in: the literal expressions are not written yet */
    : AtIdentifier { YYGUARD; WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 220); }
    ;
local_variable_list  /* working stand-in: the names and variables are not written yet */
    : local_variable { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | local_variable_list ',' local_variable { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
lock_scheme : ZZ_STANDIN_NEVER ;
lock_table : ZZ_STANDIN_NEVER ;
lock_wait : ZZ_STANDIN_NEVER ;
materialized_clause : ZZ_STANDIN_NEVER ;
modifies_sql_data : ZZ_STANDIN_NEVER ;
mount_database : ZZ_STANDIN_NEVER ;
name_identifier  /* working stand-in: the names and variables are not written yet */
    : identifier
    ;
name_or_string_expr : ZZ_STANDIN_NEVER ;
named_function_call : ZZ_STANDIN_NEVER ;
null_literal : ZZ_STANDIN_NEVER ;
new_instance : ZZ_STANDIN_NEVER ;
numbered_procedure_name  /* working stand-in: the procedure definitions are not written yet */
    : routine_name
    | routine_name ';' IntegerLiteral { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
numeric_literal  /* working stand-in: the literal expressions are not written yet */
    : IntegerLiteral { YYGUARD; EXPR_CAT($$, 212); }
    ;
numeric_literal_expression  /* working stand-in: the literal expressions are not written yet */
    : IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    ;
object_name  /* working stand-in: the names and variables are not written yet (one or two parts here) */
    : identifier { YYGUARD; WRAP($$, RPN_QName); }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;
on_or_off : ZZ_STANDIN_NEVER ;
online_database : ZZ_STANDIN_NEVER ;
opt_all_or_distinct  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_as : ZZ_STANDIN_NEVER ;
opt_column_list : ZZ_STANDIN_NEVER ;
opt_cursor_for_clause : ZZ_STANDIN_NEVER ;
opt_for_load_or_proxy_update  /* working stand-in: the database options are not written yet (absent only) */
    : /* nothing */
    ;
opt_from_clause  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_from_keyword  /* working stand-in: the FETCH and DELETE clauses are not written yet */
    : /* nothing */
    | FROM
    ;
opt_group_by  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_having  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_log_on  /* working stand-in: the database devices are not written yet (absent only) */
    : /* nothing */
    ;
opt_materialized : ZZ_STANDIN_NEVER ;
opt_not : ZZ_STANDIN_NEVER ;
opt_on_devices  /* working stand-in: the database devices are not written yet (absent only) */
    : /* nothing */
    ;
opt_on_segment : ZZ_STANDIN_NEVER ;
opt_order_by  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_partition_clause : ZZ_STANDIN_NEVER ;
opt_plan  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_procedure_parameters  /* working stand-in: the procedure definitions are not written yet (absent only) */
    : /* nothing */
    ;
opt_sort_order : ZZ_STANDIN_NEVER ;
opt_table_lock_scheme : ZZ_STANDIN_NEVER ;
opt_table_partitioning : ZZ_STANDIN_NEVER ;
opt_table_with_clause : ZZ_STANDIN_NEVER ;
opt_sort_order  /* working stand-in: the sort orders are not written yet */
    : /* nothing */
    | ASC
    | DESC
    ;
opt_top  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_view_column_list : ZZ_STANDIN_NEVER ;
opt_where  /* working stand-in: the query clauses are not written yet (absent only) */
    : /* nothing */
    ;
opt_with_key_name  /* working stand-in: the key names are not written yet */
    : /* nothing */
    | WITH object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_with_recompile  /* working stand-in: the procedure definitions are not written yet (absent only) */
    : /* nothing */
    ;
output_keyword : ZZ_STANDIN_NEVER ;
parenthesized_column_list : ZZ_STANDIN_NEVER ;
partition_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
partition_name_list : ZZ_STANDIN_NEVER ;
plan_group_name : ZZ_STANDIN_NEVER ;
print_stmt : ZZ_STANDIN_NEVER ;
procedure_characteristic : ZZ_STANDIN_NEVER ;
procedure_definition : ZZ_STANDIN_NEVER ;
procedure_keyword  /* working stand-in: the procedure definitions are not written yet */
    : PROCEDURE
    | PROC
    ;
qname_expression  /* working stand-in: the literal expressions are not written yet */
    : simple_name { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
    ;
qualified_method_call : ZZ_STANDIN_NEVER ;
query_term : ZZ_STANDIN_NEVER ;
quiesce_database : ZZ_STANDIN_NEVER ;
raiserror_stmt : ZZ_STANDIN_NEVER ;
reconfigure : ZZ_STANDIN_NEVER ;
revoke_statement : ZZ_STANDIN_NEVER ;
role_name : ZZ_STANDIN_NEVER ;
routine_name : ZZ_STANDIN_NEVER ;
search_condition  /* working stand-in: the expressions are not written yet (variables and constants, one comparison) */
    : value_expression Equal value_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 40); }
    | value_expression GreaterThan value_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 46); }
    ;
segment_name : ZZ_STANDIN_NEVER ;
select_list : ZZ_STANDIN_NEVER ;
select_query : ZZ_STANDIN_NEVER ;
server_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
server_or_host_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
set_or_select_stmt : ZZ_STANDIN_NEVER ;
signed_integer  /* working stand-in: the literal expressions are not written yet */
    : IntegerLiteral { YYGUARD; WRAP($$, RPN_Integer); }
    ;
signed_integer_expression  /* working stand-in: the literal expressions are not written yet */
    : IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    ;
signed_literal  /* working stand-in: the literal expressions are not written yet */
    : literal
    ;
simple_name  /* working stand-in: the names and variables are not written yet */
    : identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;
standalone_create_stmt : ZZ_STANDIN_NEVER ;
static_member_access : ZZ_STANDIN_NEVER ;
static_member_reference : ZZ_STANDIN_NEVER ;
string_constant  /* working stand-in: the literal expressions are not written yet */
    : StringLiteral
    ;
string_literal_expression  /* working stand-in: the literal expressions are not written yet */
    : StringLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 209); }
    ;
string_value : ZZ_STANDIN_NEVER ;
table_constraint : ZZ_STANDIN_NEVER ;
table_partitioning : ZZ_STANDIN_NEVER ;
trace_flag_list : ZZ_STANDIN_NEVER ;
tran_keyword : ZZ_STANDIN_NEVER ;
transaction_name : ZZ_STANDIN_NEVER ;
transaction_stmt : ZZ_STANDIN_NEVER ;
transfer_table : ZZ_STANDIN_NEVER ;
true_false_string : ZZ_STANDIN_NEVER ;
unmount_database : ZZ_STANDIN_NEVER ;
use_stmt : ZZ_STANDIN_NEVER ;
use_target : ZZ_STANDIN_NEVER ;
user_name  /* working stand-in: the names and variables are not written yet */
    : simple_name
    ;
user_type_name : ZZ_STANDIN_NEVER ;
value_expression  /* working stand-in: the expressions are not written yet (variables and constants, one comparison) */
    : local_variable { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 220); }
    | global_variable { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 221); }
    | IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | StringLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 209); }
    ;
value_or_list  /* working stand-in: the expressions are not written yet (variables and constants, one comparison) */
    : value_expression
    ;
where_condition : ZZ_STANDIN_NEVER ;
with_password : ZZ_STANDIN_NEVER ;
