/* TEMPORARY stand-in rules for the nonterminals that the PL/SQL block and
   statement rules use but whose own rules are not written yet (declarations,
   types, pragmas, the other PL/SQL statements, names and calls). A group
   drops out by itself once a fragment defines its nonterminal. A variable
   declaration and a dotted name as call or assignment target are given a
   small real-looking form (temporary lists only) so that blocks and
   statements can be tested. The others are ZZ_STANDIN_NEVER followed by a
   word of their own, so that they do not collide with one another. */

variable_declaration
    : ident type_spec ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

routine_name
    : qualified_name
    ;

return_clause
    : RETURN type_spec { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

result_cache_clause
    : ZZ_STANDIN_NEVER RESULT_CACHE
    ;

parallel_enable_clause
    : ZZ_STANDIN_NEVER PARALLEL_ENABLE
    ;

streaming_clause
    : ZZ_STANDIN_NEVER CLUSTER
    ;

constant_declaration
    : ZZ_STANDIN_NEVER CONSTANT
    ;

cursor_declaration
    : ZZ_STANDIN_NEVER CURSOR
    ;

exception_declaration
    : ZZ_STANDIN_NEVER EXCEPTION
    ;

subtype_declaration
    : ZZ_STANDIN_NEVER SUBTYPE
    ;

type_declaration
    : ZZ_STANDIN_NEVER TYPE
    ;

ref_cursor_type_declaration
    : ZZ_STANDIN_NEVER REF
    ;

record_type_declaration
    : ZZ_STANDIN_NEVER RECORD
    ;

table_type_definition
    : ZZ_STANDIN_NEVER TABLE
    ;

varray_type_definition
    : ZZ_STANDIN_NEVER VARRAY
    ;

pragma
    : ZZ_STANDIN_NEVER PRAGMA
    ;

close_statement
    : ZZ_STANDIN_NEVER CLOSE
    ;

execute_immediate_statement
    : ZZ_STANDIN_NEVER EXECUTE
    ;

fetch_statement
    : ZZ_STANDIN_NEVER FETCH
    ;

open_statement
    : ZZ_STANDIN_NEVER OPEN
    ;

name_or_call
    : dotted_name
    ;

plsql_lock_statement
    : ZZ_STANDIN_NEVER LOCK
    ;

plsql_rollback_statement
    : ZZ_STANDIN_NEVER ROLLBACK
    ;

plsql_savepoint_statement
    : ZZ_STANDIN_NEVER SAVEPOINT
    ;

plsql_set_transaction_statement
    : ZZ_STANDIN_NEVER TRANSACTION
    ;

pipe_row_statement
    : ZZ_STANDIN_NEVER PIPE
    ;

forall_clause
    : ZZ_STANDIN_NEVER FORALL
    ;

loop_statement
    : ZZ_STANDIN_NEVER LOOP
    ;

case_statement
    : ZZ_STANDIN_NEVER CASE
    ;

keyword_led_term
    : ZZ_STANDIN_NEVER GOTO
    ;

