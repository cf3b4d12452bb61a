/* Statements whose first word is resolved only two tokens later: every
   statement forks at a reduce/reduce conflict and replays its survivor. */
%token NUM 300
%token ID SEMI Y Z
%%
script : stmt | script stmt ;
stmt : a Y list Y SEMI { ++m_statements; }
     | b Y list Z SEMI { ++m_statements; }
     ;
a : ID ;
b : ID ;
list : item | list item ;
item : ID | NUM ;
%%
