/* The frame: one command, an optional ';', the chunk's tree. */
startup_mark
    : /*#1*/ { YYGUARD; PUSH_LANG(0x80000, "Startup"); }
    ;
chunk
    : /*#2*/ startup_mark sql_plus { YYGUARD; POP_LANG("Startup"); BUILD($$, RPN_Chunk, $2); SET_ROOT($$); }
    ;
sql_plus
    : /*#3*/ sql_plus_command opt_semicolon
      { YYGUARD; WRAP($1, RPN_SqlPlus); WRAP($1, RPN_Stmt); BUILD($$, RPN_StmtList, $1, $2); }
    ;
opt_semicolon
    : /*#4*/
    | /*#5*/ ';'
    ;
