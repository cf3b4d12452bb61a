/* TEMPORARY stand-ins for the nonterminals that the MODEL, CASE and ALTER
   TABLE fragments use but whose own rules are not written yet: the other
   ALTER statements, and the first-half table, LOB and partition clauses
   that are not in the tree yet. Each group drops out once a fragment defines
   its nonterminal. Small real-looking forms (building temporary lists only)
   where the tests need input to reach the rules; ZZ_STANDIN_NEVER with a
   distinct second token elsewhere, so the stand-ins do not conflict with
   one another. */

object_name_list
    : object_name
    | object_name_list ',' object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;