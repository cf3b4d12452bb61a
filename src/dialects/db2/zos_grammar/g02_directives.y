/* In-script directives: ZK7PRAGMA, an option and its value. The settings
   change only when nothing but blanks and comments follows the value. */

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
      { YYGUARD; if (DirectiveEndsChunk()) ::ZK7NS::directive_act::SetParameterMarker(*this, 0, $3);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_SUFFIX StringLiteral
      { YYGUARD; if (DirectiveEndsChunk()) ::ZK7NS::directive_act::SetParameterMarker(*this, 1, $3);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | ZK7PRAGMA PARAMETER_MARKER_ESCAPE StringLiteral
      { YYGUARD; if (DirectiveEndsChunk()) ::ZK7NS::directive_act::SetParameterMarker(*this, 2, $3);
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
