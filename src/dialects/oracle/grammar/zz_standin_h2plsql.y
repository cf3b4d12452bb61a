/* TEMPORARY stand-in rules for the nonterminals that the PL/SQL block and
   statement rules use but whose own rules are not written yet (declarations,
   types, pragmas, the other PL/SQL statements, names and calls). A group
   drops out by itself once a fragment defines its nonterminal. A variable
   declaration and a dotted name as call or assignment target are given a
   small real-looking form (temporary lists only) so that blocks and
   statements can be tested. The others are ZZ_STANDIN_NEVER followed by a
   word of their own, so that they do not collide with one another. */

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

case_statement
    : ZZ_STANDIN_NEVER CASE
    ;

keyword_led_term
    : ZZ_STANDIN_NEVER GOTO
    ;

host_variable
    : ZZ_STANDIN_NEVER RAISE
    ;
