/* The chunk: nothing, one statement, or one comment token (comment chunks);
   the in-script directives, which act only when they end the chunk. */

chunk
    : statement_list { YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;

statement_list
    : { }
    | statement { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | chunk_comment
    ;

chunk_comment
    : Block_Comment { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
    | Dash_Comment { YYGUARD; BUILD($$, RPN_ChunkComment, $1); }
    ;

statement
    : directive_statement
    | generate_statistics_statement
    | transaction_statement
    | lock_statement
    | truncate_statement
    | groom_statement
    | show_statement
    | drop_statement
    | set_statement
    | reset_statement
    | alter_statement
    | create_statement
    | comment_on_statement
    | grant_statement
    | revoke_statement
    | revert_statement
    | call_statement
    | explain_statement
    | create_procedure_statement
    | copy_statement
    | select_statement
    | insert_statement
    | update_statement
    | delete_statement
    ;

/* ---- directives ---- */
directive_statement
    : directive { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;

directive
    : ZK7PRAGMA SET_RECOGNITION_CHARACTER StringLiteral { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA SET_RECOGNITION_CHARACTER Identifier { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA CHUNK_TERMINATOR StringLiteral
      { YYGUARD; if (DirectiveEndsChunk()) ::ZK7NS::directive_act::SetNextTerminator(*this, $3, true);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA DECIMAL_POINT_IS_COMMA ON
      { YYGUARD; if (DirectiveEndsChunk()) SetDecimalPointIsComma(true); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA DECIMAL_POINT_IS_COMMA OFF
      { YYGUARD; if (DirectiveEndsChunk()) SetDecimalPointIsComma(false); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA STRING_DELIMITER StringLiteral
      { YYGUARD; if (DirectiveEndsChunk()) { int rc = SetStringDelimiter($3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_PREFIX StringLiteral
      { YYGUARD; if (DirectiveEndsChunk()) { int rc = SetParameterMarkerPrefix($3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_SUFFIX StringLiteral
      { YYGUARD; if (DirectiveEndsChunk()) { int rc = ::ZK7NS::directive_act::SetParameterMarker(*this, 1, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_ESCAPE StringLiteral
      { YYGUARD; if (DirectiveEndsChunk()) { int rc = ::ZK7NS::directive_act::SetParameterMarker(*this, 2, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal generated_severity
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5);
        if (DirectiveEndsChunk())
          GenerateMessage(::ZK7NS::directive_act::GeneratedText($5), 1, ::ZK7NS::directive_act::GeneratedSeverity($5),
                          GLRString("zk7pragma"), $3);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

generated_severity
    : ERROR_
    | WARNING
    | INFO
    | TEST
    ;
