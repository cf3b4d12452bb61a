/* TEMPORARY stand-ins for the nonterminals that the DROP, GRANT, AUDIT,
   ANALYZE, transaction and ALTER SYSTEM/DATABASE fragments use but that other
   fragments own and that are not written on this branch yet. Each group drops
   out by itself once a fragment defines its nonterminal. The plain forms give
   the tests input that reaches the statements; the rest never match. */

including_or_excluding
    : INCLUDING
    | EXCLUDING
    ;
