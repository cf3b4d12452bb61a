/* Actions that may or may not build $$ in $1's own entry (the grammar
   generator decides); each would give another result if it decided wrong. */
%token NUM 300
%token KA KB KC KD KE KF KG KH KI KJ KK KL KM KN KO KP
%%
/*#1*/ input : list { m_result = $1.num; }
       ;
list : /*#2*/ item
     | /*#3*/ list item { $$.num = $1.num * 1000 + $2.num; }
     ;
item : /*#4*/ KA pa { $$.num = $2.num; }
     | /*#5*/ KB pb { $$.num = $2.num; }
     | /*#6*/ KC pc { $$.num = $2.num; }
     | /*#7*/ KD pd { $$.num = $2.num; }
     | /*#8*/ KE pe { $$.num = $2.num; }
     | /*#9*/ KF pf { $$.num = $2.num; }
     | /*#10*/ KG pg { $$.num = $2.num; }
     | /*#11*/ KH ph { $$.num = $2.num; }
     ;
/* $1 read after $$ is written. */
/*#12*/ pa : NUM NUM { $$.num = $2.num; $$.num += $1.num * 10; }
        ;
/* $$ named before $1, though only written after it is read. */
/*#13*/ pb : NUM NUM { $$.num = Num($1) * 10 + $2.num; }
        ;
/* $1 only read by a reader before $$ is written. */
/*#14*/ pc : NUM NUM { if (Num($1) > 5) ++m_big; $$.num = $2.num; }
        ;
/* The builder reads its values before it writes $$. */
/*#15*/ pd : NUM NUM { SUM($$, $1, $2); }
        ;
/* $1 read after the builder wrote $$. */
/*#16*/ pe : NUM NUM { SUM($$, $2, $2); $$.num += $1.num; }
        ;
/* $1 changed by a routine that is no reader. */
/*#17*/ pf : NUM NUM { Bump($1); $$.num += $2.num; }
        ;
/* An action that names no value. */
/*#18*/ pg : NUM NUM { ++m_big; }
        ;
/* $1 read in a loop. */
/*#19*/ ph : NUM NUM { for (int i = 0; i < 2; ++i) m_big += Num($1); $$.num = $2.num; }
        ;
item : /*#20*/ KI pi { $$.num = $2.num; }
     | /*#21*/ KJ pj { $$.num = $2.num; }
     | /*#22*/ KK pk { $$.num = $2.num; }
     | /*#23*/ KL pl { $$.num = $2.num; }
     ;
/* $1 changed by steps, then $$ = $1. */
/*#24*/ pi : NUM NUM { BUMP($1); BUMP($1); $$ = $1; $$.num += $2.num; }
        ;
/* An exit after a step changed $1: $$ is still the old $1 there. */
/*#25*/ pj : NUM NUM { BUMP($1); if (Num($2) > 5) break; $$ = $1; }
        ;
/* The builder after a step. */
/*#26*/ pk : NUM NUM { BUMP($1); SUM($$, $1, $2); }
        ;
/* $1 named again after $$ = $1. */
/*#27*/ pl : NUM NUM { BUMP($1); $$ = $1; BUMP($$); $$.num += $1.num * 10; }
        ;
item : /*#28*/ KM pm { $$.num = $2.num; }
     ;
/* An empty action is none: $$ is $1. */
/*#29*/ pm : NUM NUM { }
        ;
item : /*#30*/ KN pn { $$.num = $2.num; }
     | /*#31*/ KO po { $$.num = $2.num; }
     | /*#32*/ KP pp { $$.num = $2.num; }
     ;
/* No $$ named; $1 given to a node step only. */
/*#33*/ pn : NUM NUM { NOTE($1, $2); NOTE($2, $1); }
        ;
/* No $$ named; $1 changed by a step that is no node step. */
/*#34*/ po : NUM NUM { BUMP($1); }
        ;
/* No $$ named; $1 the builder's target. */
/*#35*/ pp : NUM NUM { SUM($1, $1, $2); }
        ;
%%
