/* Conflict-free statement list: assignments of arithmetic expressions. */
%token NUM 300
%token ID SEMI
%left '+' '-'
%left '*'
%%
script : stmt | script stmt ;
stmt : ID '=' e SEMI { ++m_statements; } ;
e : e '+' e { $$.num = $1.num + $3.num; }
  | e '-' e { $$.num = $1.num - $3.num; }
  | e '*' e { $$.num = $1.num * $3.num; }
  | '(' e ')' { $$.num = $2.num; }
  | NUM
  | ID
  ;
%%
