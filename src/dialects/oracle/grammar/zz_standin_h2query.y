/* TEMPORARY stand-ins for the nonterminals the query and DML fragments use
   whose own fragments are not written yet (hint token, MODEL clause, dotted
   names and calls). Each group drops out when its real rules land. */

hint
    : ZZ_STANDIN_NEVER
    ;

model_clause
    : ZZ_STANDIN_NEVER
    ;

name_or_call
    : ZZ_STANDIN_NEVER
    ;

zz_standin_h2query_call
    : zz_standin_0200_call
    ;
