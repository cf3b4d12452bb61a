/* Stand-ins: nonterminals used by a fragment before the fragment that
   defines them is written. The join keeps a line only while no fragment
   defines its name; ZZ_STANDIN_NEVER is a terminal the lexer never returns. */
assignment_clause : ZZ_STANDIN_NEVER ;
