/* Rules 1..77: the chunk (the batch) and its statement sequence with the
   semicolons, the batch parameter declaration, the statement sets of a
   sequence and of IF/WHILE bodies, and the in-script directives. */

chunk
    : /*#1*/
    | /*#2*/ stmt_sequence { YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    | /*#3*/ batch_parameter_declaration stmt_sequence
      { YYGUARD; WRAP($1, RPN_Stmt); ADD_BEFORE($2, $1); BUILD($$, RPN_Chunk, $2); SET_ROOT($$); }
    | /*#4*/ call_without_exec stmt_sequence
      { YYGUARD; ADD_BEFORE($2, $1); BUILD($$, RPN_Chunk, $2); SET_ROOT($$); }
    | /*#5*/ batch_parameter_declaration
      { YYGUARD; WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    | /*#6*/ call_without_exec opt_semicolons
      { YYGUARD; BUILD($1, RPN_StmtList, $1, $2); BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    | /*#7*/ batch_alone_statement
      { YYGUARD; WRAP($1, RPN_StmtList); BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    | /*#8*/ directive_statement
      { YYGUARD; WRAP($1, RPN_StmtList); BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    | /*#9*/ semicolons
      { YYGUARD; WRAP($1, RPN_StmtList); BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    | /*#10*/ '*' { TSQL_INVALID_IDENTIFIER($1); YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    | /*#11*/ '+' { TSQL_INVALID_IDENTIFIER($1); YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;

/* The statements of the batch: the list and the root start at the first
   statement; later statements are appended and move the root's end. */
stmt_sequence
    : /*#12*/ stmt_item { YYGUARD; BUILD($$, RPN_StmtList, $1); TSQL_START_ROOT($$); }
    | /*#13*/ semicolons stmt_item { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); TSQL_START_ROOT($$); }
    | /*#14*/ stmt_sequence stmt_item { YYGUARD; APPEND($1, $2); $$ = $1; TSQL_EXTEND_ROOT($$); }
    ;

/* The statements of a BEGIN ... END, TRY or CATCH block: the same list,
   without the root. */
block_stmt_list
    : /*#15*/ stmt_item { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#16*/ semicolons stmt_item { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
    | /*#17*/ block_stmt_list stmt_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* A statement with the semicolons after it, as one group; IF and WHILE
   take none of their own (their inner statement carries them). */
stmt_item
    : /*#18*/ statement opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#19*/ if_statement
    | /*#20*/ while_statement
    ;

opt_semicolons
    : /*#21*/
    | /*#22*/ semicolons
    ;

semicolons
    : /*#23*/ ';' { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#24*/ semicolons ';' { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* A statement of a sequence: WITH there is the statement-start WITH_sc. */
statement
    : /*#25*/ query_or_dml_statement
    | /*#26*/ other_statement
    ;

/* The statement of an IF, ELSE or WHILE body, as one statement list with
   its semicolons; a nested IF or WHILE carries none of its own. */
inner_statement_list
    : /*#27*/ inner_statement opt_semicolons { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
    | /*#28*/ if_statement { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#29*/ while_statement { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    ;

inner_statement
    : /*#30*/ query_or_dml_statement_2
    | /*#31*/ other_statement
    ;

/* The statements both sets share: assignments, the common statements and
   the definition and administration statements. */
other_statement
    : /*#32*/ assignment_statement
    | /*#33*/ common_statement
    | /*#34*/ definition_statement
    ;

/* Statements that stand alone in their batch; those that take the rest of
   the batch as their body pass through. */
batch_alone_statement
    : /*#35*/ create_default_statement opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#36*/ create_function_statement opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#37*/ create_rule_statement opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#38*/ create_view_statement opt_semicolons { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#39*/ create_procedure_statement
    | /*#40*/ create_trigger_statement
    | /*#41*/ alter_procedure
    | /*#42*/ alter_trigger
    ;

/* ( [@name [AS] type ..., ...] ) opening a batch. */
batch_parameter_declaration
    : /*#43*/ '(' ')' { YYGUARD; BUILD($$, RPN_BatchParameterDeclaration, $1, $2); }
    | /*#44*/ '(' batch_parameter_list ')'
      { YYGUARD; WRAP($2, RPN_BatchParameterList); BUILD($$, RPN_BatchParameterDeclaration, $1, $2, $3); }
    ;

batch_parameter_list
    : /*#45*/ batch_parameter { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#46*/ batch_parameter_list ',' batch_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

batch_parameter
    : /*#47*/ local_variable opt_as data_type batch_parameter_option
      { YYGUARD; SUPPORTED($2, "8.0.0", "AS"); BUILD($$, RPN_VariableDecl, $1, $2, $3, $4); }
    | /*#48*/ local_variable opt_as data_type Equal batch_parameter_default opt_output
      { YYGUARD; SUPPORTED($2, "8.0.0", "AS"); BUILD($4, RPN_Default, $4, $5);
        BUILD($$, RPN_VariableDecl, $1, $2, $3, $4, $6); }
    ;

batch_parameter_option
    : /*#49*/
    | /*#50*/ READONLY
    | /*#51*/ OUTPUT
    ;

opt_output
    : /*#52*/
    | /*#53*/ OUTPUT
    ;

opt_as
    : /*#54*/
    | /*#55*/ AS
    ;

/* The default of a batch parameter; a bare name is taken as a string. */
batch_parameter_default
    : /*#56*/ HexDigitLiteral
    | /*#57*/ string_literal_expr
    | /*#58*/ DEFAULT
      { YYGUARD; WRAP($1, RPN_Default); WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::DEFAULT_); $$ = $1; }
    | /*#59*/ local_variable { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::LOCAL_VAR); $$ = $1; }
    | /*#60*/ global_variable { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::GLOBAL_VAR); $$ = $1; }
    | /*#61*/ Identifier
      { YYGUARD; RENAME($1, RPT_StringLiteral); UNDOCUMENTED($1, "", "string constant without quotes");
        WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::STRING_LITERAL); $$ = $1; }
    ;

on_off
    : /*#62*/ ON
    | /*#63*/ OFF
    ;

opt_global
    : /*#64*/
    | /*#65*/ GLOBAL
    ;

/* ---- In-script directives: each acts only when it ends its chunk. ---- */
directive_statement
    : /*#66*/ directive { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;

directive
    : /*#67*/ ZK7PRAGMA EXTENSION SQL_AZURE on_off
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) ::ZK7NS::tsql_act::SetSqlAzure(*this, ID($4) == RPT_ON);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3, $4); }
    | /*#68*/ ZK7PRAGMA SET_QUOTED_IDENTIFIER on_off
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) SetDoubleQuotedIdentifier(ID($3) == RPT_ON);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#69*/ ZK7PRAGMA CHUNK_TERMINATOR StringLiteral
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) ::ZK7NS::directive_act::SetNextTerminator(*this, $3, false);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#70*/ ZK7PRAGMA PARAMETER_MARKER_PREFIX StringLiteral
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) { int rc = ::ZK7NS::directive_act::SetParameterMarker(*this, 0, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#71*/ ZK7PRAGMA PARAMETER_MARKER_SUFFIX StringLiteral
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) { int rc = ::ZK7NS::directive_act::SetParameterMarker(*this, 1, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#72*/ ZK7PRAGMA PARAMETER_MARKER_ESCAPE StringLiteral
      { YYGUARD; if (DIRECTIVE_ENDS_CHUNK) { int rc = ::ZK7NS::directive_act::SetParameterMarker(*this, 2, $3); if (rc != 0) return rc; }
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    | /*#73*/ ZK7PRAGMA GENERATE_MESSAGE_ SEVERITY Equal generated_severity
      { YYGUARD;
        if (DIRECTIVE_ENDS_CHUNK)
          GenerateMessage(::ZK7NS::directive_act::GeneratedText($5), 1, ::ZK7NS::directive_act::GeneratedSeverity($5),
                          GLRString("zk7pragma"), $3);
        BUILD($$, RPN_ZK7Pragma, $1, $2, $3, $4, $5); }
    ;

generated_severity
    : /*#74*/ ERROR_
    | /*#75*/ WARNING
    | /*#76*/ INFO
    | /*#77*/ TEST
    ;
