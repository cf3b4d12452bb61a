/* Temporary rules: each is kept by the join only while no fragment defines
   its nonterminal, so that fragments written side by side build alone.
   Lines are only added, in alphabetical order. */

