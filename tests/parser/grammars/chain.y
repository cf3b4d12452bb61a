/* Rules of one symbol without action between the tokens and the rules that
   act on them, after shifts, after reductions with and without actions and
   after empty rules, also where threads fork (LIST: xs or ys up to A or B). */
%token NUM 300
%token ID NEG LIST
%%
input : stmts { m_result = $1.num; }
      ;
stmts : stmt
      | stmts ';' stmt { $$.num = $1.num * 100 + $3.num; }
      ;
stmt : sum end_mark { $$.num = $1.num + $2.num; }
     | ID '=' sum { $$.num = $3.num + 1000; }
     | LIST xs 'A' { $$.num = $2.num + 10000; }
     | LIST ys 'B' { $$.num = $2.num + 20000; }
     ;
end_mark : bang
         ;
bang :
     | '!' { $$.num = 500; }
     ;
sum : prod
    | sum '+' prod { $$.num = $1.num + $3.num; }
    ;
prod : unary
     | prod '*' unary { $$.num = $1.num * $3.num; }
     ;
unary : atom
      | NEG unary { $$.num = -$2.num; }
      ;
atom : num
     | '(' stmt ')' { $$.num = $2.num; }
     ;
num : NUM
    ;
xs : x
   | xs x { $$.num = $1.num + $2.num; }
   ;
ys : y
   | ys y { $$.num = $1.num * 10 + $2.num; }
   ;
x : xnum
  ;
xnum : num
     ;
y : ynum
  ;
ynum : num
     ;
%%
