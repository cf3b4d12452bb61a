/* Rules 1..60: the chunk and its root, the batch and its statement lists with
   the semicolons, the statement classes, and the in-script directives (each
   acts only when it ends its chunk). */

chunk
    : /*#1*/ chunk_body
    ;

/* A call without EXEC may open the batch: it joins the batch's statement
   list as its first statement, inside the root the list has set. */
chunk_body
    : /*#2*/
    | /*#3*/ batch
    | /*#4*/ implicit_call_stmt batch { YYGUARD; ADD_BEFORE($2, $1); }
    | /*#5*/ single_item_chunk { YYGUARD; BUILD($1, RPN_Chunk, $1); SET_ROOT($1); }
    ;

/* Chunks of one special item: their root is set when the item is reduced. */
single_item_chunk
    : /*#6*/ implicit_call_stmt opt_semicolons
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_StmtList, $1); }
    | /*#7*/ standalone_create_stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#8*/ directive_stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#9*/ stray_operator { YYGUARD; SYB_INVALID_IDENTIFIER($1); }
    | /*#10*/ semicolons { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    ;

stray_operator
    : /*#11*/ '*'
    | /*#12*/ '+'
    ;

batch
    : /*#13*/ opt_semicolons top_stmt_list { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; }
    ;

/* The batch's statements: the first one starts the list and the root, every
   further one is appended and moves the root's last token along. */
top_stmt_list
    : /*#14*/ stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); SYB_START_ROOT($$); }
    | /*#15*/ top_stmt_list stmt { YYGUARD; APPEND($1, $2); $$ = $1; SYB_EXTEND_ROOT(); }
    ;

/* The statements of BEGIN ... END: the same list, without the root. */
stmt_block_body
    : /*#16*/ opt_semicolons stmt_list { YYGUARD; ADD_BEFORE($2, $1); $$ = $2; }
    ;

stmt_list
    : /*#17*/ stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#18*/ stmt_list stmt { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* Semicolons after a statement belong to it: a ';' is shifted rather than
   ending the optional list, also after the last statement of a body. */
opt_semicolons
    : /*#19*/ %prec LOW_PRECEDENCE
    | /*#20*/ semicolons %prec LOW_PRECEDENCE
    ;

semicolons
    : /*#21*/ ';' { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#22*/ semicolons ';' { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* A statement with its trailing semicolons; IF and WHILE end in a nested
   statement and take none of their own. */
stmt
    : /*#23*/ simple_stmt opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#24*/ compound_stmt
    ;

compound_stmt
    : /*#25*/ create_schema_statement opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#26*/ conditional_stmt
    | /*#27*/ flow_stmt opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

simple_stmt
    : /*#28*/ dml_statement
    | /*#29*/ set_or_select_stmt
    | /*#30*/ command_stmt
    ;

command_stmt
    : /*#31*/ ddl_stmt
    | /*#32*/ cursor_stmt
    | /*#33*/ dbcc_statement
    | /*#34*/ declare_stmt
    | /*#35*/ exec_stmt
    | /*#36*/ print_stmt
    | /*#37*/ raiserror_stmt
    | /*#38*/ admin_stmt
    | /*#39*/ transaction_stmt
    | /*#40*/ use_stmt
    | /*#41*/ transfer_table
    | /*#42*/ connect_stmt
    | /*#43*/ disconnect_stmt
    ;

/* ---- In-script directives ---- */
directive_stmt
    : /*#44*/ directive { YYGUARD; WRAP($$, RPN_Stmt); }
    ;

directive
    : /*#45*/ chunk_terminator_directive
    | /*#46*/ parameter_marker_prefix_directive
    | /*#47*/ parameter_marker_suffix_directive
    | /*#48*/ parameter_marker_escape_directive
    | /*#49*/ generate_message_directive
    | /*#50*/ quoted_identifier_directive
    ;

quoted_identifier_directive
    : /*#51*/ ZK7PRAGMA SET_QUOTED_IDENTIFIER ON
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) SetDoubleQuotedIdentifier(true); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#52*/ ZK7PRAGMA SET_QUOTED_IDENTIFIER OFF
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) SetDoubleQuotedIdentifier(false); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

chunk_terminator_directive
    : /*#53*/ ZK7PRAGMA CHUNK_TERMINATOR StringLiteral
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) ::ZK7NS::directive_act::SetNextTerminator(*this, $3, false);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

parameter_marker_prefix_directive
    : /*#54*/ ZK7PRAGMA PARAMETER_MARKER_PREFIX StringLiteral
      { YYGUARD; SYB_PARAMETER_MARKER(0, $3); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

parameter_marker_suffix_directive
    : /*#55*/ ZK7PRAGMA PARAMETER_MARKER_SUFFIX StringLiteral
      { YYGUARD; SYB_PARAMETER_MARKER(1, $3); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

parameter_marker_escape_directive
    : /*#56*/ ZK7PRAGMA PARAMETER_MARKER_ESCAPE StringLiteral
      { YYGUARD; SYB_PARAMETER_MARKER(2, $3); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;

/* The message is located at SEVERITY, Equal and the level together. */
generate_message_directive
    : /*#57*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal ERROR_
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); SYB_GENERATED_MESSAGE($3, $5); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#58*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal WARNING
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); SYB_GENERATED_MESSAGE($3, $5); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#59*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal INFO
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); SYB_GENERATED_MESSAGE($3, $5); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#60*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal TEST
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); SYB_GENERATED_MESSAGE($3, $5); BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;
