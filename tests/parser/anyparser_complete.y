/* A small query grammar for the common-parser tests. The error token is
   reachable only inside parentheses, so an error there is recovered by the
   grammar while an error elsewhere aborts (or is autocompleted). */
%token Identifier 300
%token SELECT 301
%token FROM 302
%token WHERE 303
%token IntegerLiteral 304
%%
script : query { SetRoot($1); }
       ;
query : SELECT cols FROM Identifier where_opt { $$ = Make(40100, $1, $2, $3, $4, $5); }
      | '{' commas '}' { $$ = Make(40105, $1, $3); }
      ;
/* More tokens than the autocompletion may inject. */
commas : ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ','
         ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ',' ','
         ',' ','
       ;
cols : col
     | cols ',' col { $$ = Make(40101, $1, $2, $3); }
     ;
col : Identifier
    | '(' Identifier ')' { $$ = Make(40102, $1, $2, $3); }
    | '(' error ')' { $$ = Make(40103, $1, $3); }
    | '[' col ']' { $$ = Make(40107, $1, $2, $3); }
    ;
where_opt : { $$ = Empty(); }
          | WHERE Identifier '=' IntegerLiteral { $$ = Make(40104, $1, $2, $3, $4); }
          | WHERE Identifier '"' IntegerLiteral { $$ = Make(40106, $1, $2, $3, $4); }
          ;
%%
