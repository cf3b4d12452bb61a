/* Arithmetic over numbers: conflict-free, rules numbered. */
%token NUM 300
%left '+' '-'
%left '*'
%%
/*#1*/ input : e { m_result = $1.num; ++m_actions; }
       ;
e : /*#2*/ e '+' e { $$.num = $1.num + $3.num; ++m_actions; }
  | /*#3*/ e '-' e { $$.num = $1.num - $3.num; ++m_actions; }
  | /*#4*/ e '*' e { $$.num = $1.num * $3.num; ++m_actions; }
  | /*#5*/ '(' e ')' { $$.num = $2.num; ++m_actions; }
  | /*#6*/ NUM { ++m_actions; }
  ;
%%
