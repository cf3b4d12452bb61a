/* The third alternative claims rule 7 but is generated as rule 3. */
%token NUM 300
%%
/*#1*/ e : e '+' NUM
  | /*#2*/ e '-' NUM
  | /*#7*/ NUM
  ;
%%
