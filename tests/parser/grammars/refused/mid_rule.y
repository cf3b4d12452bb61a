/* An action in the middle of a rule. */
%token A B
%%
s : A { begin(); } B ;
%%
