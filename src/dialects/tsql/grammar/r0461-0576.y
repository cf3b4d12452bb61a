/* SET options (other than variable assignment), transactions and the
   server and session commands KILL, SETUSER, USE, CHECKPOINT, SHUTDOWN. */

/* SETUSER 'name' yields to a WITH: it opens WITH NORESET, never a following statement. */
set_statement
    : /*#461*/ SET set_statement_choice
      { YYGUARD; RT_SET_STATEMENT($$, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#462*/ SET TEXTSIZE local_variable
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); DEPRECATED($$, "8.0.0", "Use: SET TEXTSIZE number", "SET TEXTSIZE @local_variable"); WRAP($$, RPN_Stmt); }
    | /*#463*/ SET CONTEXT_INFO HexDigitLiteral
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#464*/ SET CONTEXT_INFO local_variable
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#465*/ SET OFFSETS offsets_keyword_list on_off
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#466*/ SET NO_BROWSETABLE on_off
      { YYGUARD; UNDOCUMENTED($2, "0", "NO_BROWSETABLE"); SUPPORTED($2, "9.0.0", "NO_BROWSETABLE"); BUILD($$, RPN_Set, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | /*#467*/ SETUSER
      { YYGUARD; WRAP($$, RPN_Set); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#468*/ SETUSER string_constant %prec LOW_PRECEDENCE
      { YYGUARD; BUILD($$, RPN_Set, $1, $2); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#469*/ SETUSER string_constant WITH NORESET
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#470*/ SETUSER local_variable
      { YYGUARD; BUILD($$, RPN_Set, $1, $2); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    ;

offsets_keyword_list
    : /*#471*/ offsets_keyword
      { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#472*/ offsets_keyword_list ',' offsets_keyword
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

offsets_keyword
    : /*#473*/ SELECT
    | /*#474*/ FROM
    | /*#475*/ ORDER
    | /*#476*/ COMPUTE
    | /*#477*/ TABLE
    | /*#478*/ PROCEDURE
    | /*#479*/ STATEMENT
    | /*#480*/ PARAM
    | /*#481*/ EXECUTE
    ;

/* The SET statement forms whose node the statement rule completes: the
   isolation level gives RPN_SetTransaction, every other form RPN_Set. */
set_statement_choice
    : /*#482*/ set_option_list on_off
      { YYGUARD; RT_QUOTED_IDENTIFIER($1, $2); BUILD($$, TMP_LIST, $1, $2); }
    | /*#483*/ QUERY_GOVERNOR_COST_LIMIT set_numeric_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#484*/ ROWCOUNT integer_or_local
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#485*/ TEXTSIZE IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#486*/ FIPS_FLAGGER fips_flagger_level
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#487*/ set_session_value
    | /*#488*/ DEADLOCK_PRIORITY deadlock_priority_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#489*/ tran_keyword ISOLATION LEVEL isolation_level
      { YYGUARD; BUILD($$, RPN_SetTransaction, $1, $2, $3, $4); }
    ;

/* The option list of SET option [, option ...] ON | OFF; the statement
   switches the chunk's double-quoted-identifier flag when the list holds
   the QUOTED_IDENTIFIER item. */
set_option_list
    : /*#490*/ set_option_item
      { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#491*/ set_option_list ',' set_option_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

set_option_item
    : /*#492*/ ANSI_DEFAULTS { YYGUARD; $$.IsNotSqlAzure(); }
    | /*#493*/ ANSI_NULLS { YYGUARD; WRAP($$, RPN_AnsiNulls); $$.IsNotSqlAzure(); }
    | /*#494*/ ANSI_PADDING { YYGUARD; WRAP($$, RPN_AnsiPadding); $$.IsNotSqlAzure(); }
    | /*#495*/ ANSI_WARNINGS { YYGUARD; WRAP($$, RPN_AnsiWarnings); }
    | /*#496*/ ARITHABORT { YYGUARD; WRAP($$, RPN_Arithabort); }
    | /*#497*/ CONCAT_NULL_YIELDS_NULL { YYGUARD; WRAP($$, RPN_ConcatNullYieldsNull); $$.IsNotSqlAzure(); }
    | /*#498*/ QUOTED_IDENTIFIER { YYGUARD; WRAP($$, RPN_QuotedIdentifier); }
    | /*#499*/ DISABLE_DEF_CNST_CHK
      { YYGUARD; $$.IsNotSqlAzure(); DEPRECATED($$, "8.0.0", "Use: ADD_DEPENDENCY", "SET DISABLE_DEF_CNST_CHK"); }
    | /*#500*/ REMOTE_PROC_TRANSACTIONS { YYGUARD; $$.IsNotSqlAzure(); }
    | /*#501*/ SHOWPLAN_XML { YYGUARD; SUPPORTED($$, "9.0.0", "SHOWPLAN_XML"); }
    | /*#502*/ IDENTITY_INSERT full_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#503*/ STATISTICS IO { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#504*/ STATISTICS PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#505*/ STATISTICS TIME { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#506*/ STATISTICS XML
      { YYGUARD; SUPPORTED_RANGE($1, "9.0.0", $1, $2, "STATISTICS XML"); BUILD($$, TMP_LIST, $1, $2); }
    | /*#507*/ ANSI_NULL_DFLT_OFF
    | /*#508*/ ANSI_NULL_DFLT_ON
    | /*#509*/ ARITHIGNORE
    | /*#510*/ FMTONLY
    | /*#511*/ NOCOUNT
    | /*#512*/ NOEXEC
    | /*#513*/ NUMERIC_ROUNDABORT
    | /*#514*/ PARSEONLY
    | /*#515*/ CURSOR_CLOSE_ON_COMMIT
    | /*#516*/ FORCEPLAN
    | /*#517*/ SHOWPLAN_ALL
    | /*#518*/ SHOWPLAN_TEXT
    | /*#519*/ IMPLICIT_TRANSACTIONS
    | /*#520*/ XACT_ABORT
    ;

set_numeric_value
    : /*#521*/ signed_number_expression
    | /*#522*/ local_variable
    ;

integer_or_local
    : /*#523*/ IntegerLiteral
    | /*#524*/ local_variable
    ;

fips_flagger_level
    : /*#525*/ string_constant
      [ RT_FIPS_LEVEL_CHECK($1); ]
    | /*#526*/ OFF
    ;

set_session_value
    : /*#527*/ LANGUAGE string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#528*/ LANGUAGE identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#529*/ LANGUAGE local_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#530*/ DATEFIRST integer_or_local { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#531*/ DATEFORMAT identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#532*/ DATEFORMAT local_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#533*/ LOCK_TIMEOUT signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

deadlock_priority_value
    : /*#534*/ LOW
    | /*#535*/ NORMAL
    | /*#536*/ HIGH
      { YYGUARD; SUPPORTED($$, "9.0.0", "HIGH"); }
    | /*#537*/ string_constant
      [ RT_DEADLOCK_PRIORITY_CHECK($1); YYGUARD; RT_DEADLOCK_PRIORITY_NOTE($$); ]
    | /*#538*/ local_variable
    | /*#539*/ signed_integer
    ;

isolation_level
    : /*#540*/ READ COMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#541*/ READ UNCOMMITTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#542*/ REPEATABLE READ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#543*/ SERIALIZABLE
    | /*#544*/ SNAPSHOT
      { YYGUARD; SUPPORTED($$, "9.0.0", "SNAPSHOT"); }
    ;

tran_keyword
    : /*#545*/ TRAN
    | /*#546*/ TRANSACTION
    ;

/* Transactions. */
transaction_statement
    : /*#547*/ BEGIN tran_keyword opt_with_mark
      { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | /*#548*/ BEGIN tran_keyword transaction_name opt_with_mark
      { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | /*#549*/ BEGIN DISTRIBUTED tran_keyword
      { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2, $3); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#550*/ BEGIN DISTRIBUTED tran_keyword transaction_name
      { YYGUARD; BUILD($$, RPN_BeginTransaction, $1, $2, $3, $4); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#551*/ COMMIT
      { YYGUARD; WRAP($$, RPN_Commit); WRAP($$, RPN_Stmt); }
    | /*#552*/ COMMIT WORK
      { YYGUARD; BUILD($$, RPN_Commit, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#553*/ COMMIT tran_keyword
      { YYGUARD; BUILD($$, RPN_Commit, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#554*/ COMMIT tran_keyword transaction_name
      { YYGUARD; BUILD($$, RPN_Commit, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | /*#555*/ ROLLBACK
      { YYGUARD; WRAP($$, RPN_Rollback); WRAP($$, RPN_Stmt); }
    | /*#556*/ ROLLBACK WORK
      { YYGUARD; BUILD($$, RPN_Rollback, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#557*/ ROLLBACK tran_keyword
      { YYGUARD; BUILD($$, RPN_Rollback, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#558*/ ROLLBACK tran_keyword transaction_name
      { YYGUARD; BUILD($$, RPN_Rollback, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | /*#559*/ SAVE tran_keyword
      { YYGUARD; BUILD($$, RPN_Savepoint, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#560*/ SAVE tran_keyword identifier_or_variable
      { YYGUARD; WRAP($3, RPN_QName); BUILD($$, RPN_Savepoint, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

transaction_name
    : /*#561*/ identifier_or_variable
      { YYGUARD; WRAP($$, RPN_QName); WRAP($$, RPN_TransactionSavepointName); }
    ;

identifier_or_variable
    : /*#562*/ identifier
    | /*#563*/ AtIdentifier
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_with_mark
    : /*#564*/ %prec LOW_PRECEDENCE { }
    | /*#565*/ WITH MARK
      { YYGUARD; BUILD($$, RPN_WithMark, $1, $2); }
    | /*#566*/ WITH MARK string_constant
      { YYGUARD; BUILD($$, RPN_WithMark, $1, $2, $3); }
    | /*#567*/ WITH MARK local_variable
      { YYGUARD; BUILD($$, RPN_WithMark, $1, $2, $3); }
    ;

/* Server and session commands. */
/* KILL id and SHUTDOWN yield to a WITH: it opens their WITH option, never a following statement. */
server_command_statement
    : /*#568*/ KILL kill_id %prec LOW_PRECEDENCE
      { YYGUARD; BUILD($$, RPN_Kill, $1, $2); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#569*/ KILL kill_id WITH STATUSONLY
      { YYGUARD; SUPPORTED_RANGE($3, "8.0.0", $3, $4, "WITH STATUSONLY"); BUILD($$, RPN_Kill, $1, $2, $3, $4); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#570*/ USE database_name
      { YYGUARD; BUILD($$, RPN_UseDb, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#571*/ CHECKPOINT
      { YYGUARD; WRAP($$, RPN_Checkpoint); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#572*/ CHECKPOINT IntegerLiteral
      { YYGUARD; SUPPORTED($2, "9.0.0", "Duration in CHECKPOINT statement"); BUILD($$, RPN_Checkpoint, $1, $2); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#573*/ SHUTDOWN %prec LOW_PRECEDENCE
      { YYGUARD; WRAP($$, RPN_Shutdown); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    | /*#574*/ SHUTDOWN WITH NOWAIT
      { YYGUARD; BUILD($$, RPN_Shutdown, $1, $2, $3); $$.IsNotSqlAzure(); WRAP($$, RPN_Stmt); }
    ;

kill_id
    : /*#575*/ IntegerLiteral
    | /*#576*/ string_constant
      { YYGUARD; SUPPORTED($$, "8.0.0", "UOW in KILL statement"); }
    ;
