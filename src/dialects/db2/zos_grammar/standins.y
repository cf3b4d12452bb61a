/* Stand-ins: nonterminals used by a fragment before the fragment that
   defines them is written. The join keeps a line only while no fragment
   defines its name; ZZ_STANDIN_NEVER is a terminal the lexer never returns.
   Every nonterminal of the grammar is written now, so none is left. */
