/* A shift/reduce conflict on ')' right where an unfinished input ends:
   after "( ID" the parser may shift ')' (item : ID ')' ID) or reduce
   item : ID and then take ')'. The autocompletion's best token there is a
   conflict token. */
%token ID 300
%%
stmt : '(' item ')' { $$ = Make(40100, $1, $2, $3); SetRoot($$); }
     ;
item : ID
     | ID ')' ID { $$ = Make(40101, $1, $2, $3); }
     ;
%%
