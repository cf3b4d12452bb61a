/* The chunk: nothing, one statement, a CALL statement (with its version
   note), one or more comment tokens (comment chunks), or one directive. */

chunk
    : chunk_content
      { YYGUARD; if (!IS_EMPTY($1) && ID($1) != RPN_ChunkComment) WRAP($1, RPN_StmtList);
        BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;

chunk_content
    : { }
    | statement
    | call_statement { YYGUARD; SUPPORTED($1, "8.1.0", "Dynamically prepared CALL statement"); }
    | chunk_comment
    | directive { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;

chunk_comment
    : comment_token { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
    | chunk_comment comment_token { YYGUARD; APPEND($1, $2); }
    ;

comment_token
    : Block_Comment
    | Dash_Comment
    ;
