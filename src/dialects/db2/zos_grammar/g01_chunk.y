/* The chunk: nothing, one statement, or one comment token (comment chunks);
   the statement choice, to which each fragment adds its statements; the
   in-script directives, which act only when they end the chunk. */

chunk
    : chunk_contents
      { YYGUARD;
        if (!IS_EMPTY($1) && ID($1) != RPN_ChunkComment) BUILD($1, RPN_StmtList, $1);
        BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;

chunk_contents
    : { }
    | statement
    | chunk_comment
    ;

chunk_comment
    : Block_Comment { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
    | Dash_Comment { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
    ;

statement
    : directive_statement
    ;
