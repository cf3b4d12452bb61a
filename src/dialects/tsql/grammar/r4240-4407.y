/* Rules 4240..4407: the arguments and WITH options of the DBCC commands.
   Lists are second-form list nodes spliced into RPN_Dbcc; the option lists
   take any order and repetition, except FREESYSTEMCACHE's fixed choice. */

/* Object names and argument values of the DBCC commands. */
dbcc_object_name
    : /*#4240*/ string_or_identifier
    | /*#4241*/ AtIdentifier
    ;

opt_comma_dbcc_value
    : /*#4242*/
    | /*#4243*/ ',' dbcc_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_comma_integer_or_variable_expr_list
    : /*#4244*/
    | /*#4245*/ ',' integer_or_variable_expr_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dbcc_value_list
    : /*#4246*/ dbcc_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4247*/ dbcc_value_list ',' dbcc_value { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_comma_integer_or_variable
    : /*#4248*/
    | /*#4249*/ ',' signed_integer_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

integer_variable_or_null
    : /*#4250*/ signed_integer_or_variable
    | /*#4251*/ NULL_
    ;

opt_empty_parens
    : /*#4252*/
    | /*#4253*/ '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* SQLPERF: LOGSPACE is documented, the statistics words are not. */
sqlperf_option
    : /*#4254*/ LOGSPACE
    | /*#4255*/ UMSSTATS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4256*/ WAITSTATS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4257*/ IOSTATS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4258*/ RASTATS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4259*/ THREADS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    ;

opt_page_print_options
    : /*#4260*/
    | /*#4261*/ ',' signed_integer_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#4262*/ ',' signed_integer_or_variable ',' signed_integer_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4263*/ ',' signed_integer_or_variable ',' signed_integer_or_variable ',' signed_integer_or_variable
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_show_statistics_with_options
    : /*#4264*/ %prec LOW_PRECEDENCE
    | /*#4265*/ WITH show_statistics_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

show_statistics_option_list
    : /*#4266*/ show_statistics_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4267*/ show_statistics_option_list ',' show_statistics_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

show_statistics_option
    : /*#4268*/ STAT_HEADER
    | /*#4269*/ DENSITY_VECTOR
    | /*#4270*/ HISTOGRAM
    | /*#4271*/ NO_INFOMSGS
    ;

/* FREESYSTEMCACHE: a fixed choice, each option at most once. */
/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_freesystemcache_with_options
    : /*#4272*/ %prec LOW_PRECEDENCE
    | /*#4273*/ WITH MARK_IN_USE_FOR_REMOVAL ',' NO_INFOMSGS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4274*/ WITH NO_INFOMSGS ',' MARK_IN_USE_FOR_REMOVAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4275*/ WITH NO_INFOMSGS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#4276*/ WITH MARK_IN_USE_FOR_REMOVAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

updateusage_object_spec
    : /*#4277*/ dbcc_value
    | /*#4278*/ dbcc_value ',' dbcc_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_updateusage_with_options
    : /*#4279*/ %prec LOW_PRECEDENCE
    | /*#4280*/ WITH updateusage_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

updateusage_option_list
    : /*#4281*/ updateusage_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4282*/ updateusage_option_list ',' updateusage_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

updateusage_option
    : /*#4283*/ COUNT_ROWS
    | /*#4284*/ NO_INFOMSGS
    ;

trace_command
    : /*#4285*/ TRACEON
    | /*#4286*/ TRACEOFF
    | /*#4287*/ TRACESTATUS
    ;

shrinkfile_argument_list
    : /*#4288*/ shrinkfile_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4289*/ shrinkfile_argument_list ',' shrinkfile_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

shrinkfile_argument
    : /*#4290*/ signed_integer_or_variable
    | /*#4291*/ EMPTYFILE
    | /*#4292*/ notruncate_or_truncateonly
    ;

shrinkdatabase_argument
    : /*#4293*/ signed_integer_or_variable
    | /*#4294*/ notruncate_or_truncateonly
    | /*#4295*/ signed_integer_or_variable ',' notruncate_or_truncateonly { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

notruncate_or_truncateonly
    : /*#4296*/ NOTRUNCATE
    | /*#4297*/ TRUNCATEONLY
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_showcontig_with_options
    : /*#4298*/ %prec LOW_PRECEDENCE
    | /*#4299*/ WITH showcontig_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.0.0", "WITH showcontig_option"); }
    ;

showcontig_option_list
    : /*#4300*/ showcontig_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4301*/ showcontig_option_list ',' showcontig_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

showcontig_option
    : /*#4302*/ ALL_INDEXES
    | /*#4303*/ FAST
    | /*#4304*/ TABLERESULTS
    | /*#4305*/ ALL_LEVELS
    | /*#4306*/ NO_INFOMSGS { YYGUARD; SUPPORTED($$, "9.0.0", "NO_INFOMSGS"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_opentran_with_options
    : /*#4307*/ %prec LOW_PRECEDENCE
    | /*#4308*/ WITH opentran_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opentran_option_list
    : /*#4309*/ opentran_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4310*/ opentran_option_list ',' opentran_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opentran_option
    : /*#4311*/ TABLERESULTS
    | /*#4312*/ NO_INFOMSGS
    ;

dbreindex_index_spec
    : /*#4313*/ string_or_identifier
    | /*#4314*/ string_or_identifier ',' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

concurrencyviolation_option
    : /*#4315*/ DISPLAY
    | /*#4316*/ RESET
    | /*#4317*/ STARTLOG
    | /*#4318*/ STOPLOG
    ;

checktable_index_or_repair
    : /*#4319*/ NOINDEX
    | /*#4320*/ IntegerLiteral
    | /*#4321*/ REPAIR { YYGUARD; DEPRECATED($$, "9.0.0", "REPAIR", "Removed from the BOL"); }
    | /*#4322*/ REPAIR_ALLOW_DATA_LOSS
    | /*#4323*/ REPAIR_FAST
    | /*#4324*/ REPAIR_REBUILD
    | /*#4325*/ AtIdentifier
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_checktable_with_options
    : /*#4326*/ %prec LOW_PRECEDENCE
    | /*#4327*/ WITH checktable_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

checktable_option_list
    : /*#4328*/ checktable_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4329*/ checktable_option_list ',' checktable_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

checktable_option
    : /*#4330*/ ALL_ERRORMSGS
    | /*#4331*/ NO_INFOMSGS
    | /*#4332*/ TABLOCK { YYGUARD; SUPPORTED($$, "8.0.0", "TABLOCK"); }
    | /*#4333*/ ESTIMATEONLY { YYGUARD; SUPPORTED($$, "8.0.0", "ESTIMATEONLY"); }
    | /*#4334*/ PHYSICAL_ONLY { YYGUARD; SUPPORTED($$, "8.0.0", "PHYSICAL_ONLY"); }
    | /*#4335*/ EXTENDED_LOGICAL_CHECKS { YYGUARD; SUPPORTED($$, "10.0.0", "EXTENDED_LOGICAL_CHECKS"); }
    | /*#4336*/ DATA_PURITY { YYGUARD; SUPPORTED($$, "9.0.0", "DATA_PURITY"); }
    ;

checkident_reseed_option
    : /*#4337*/ NORESEED
    | /*#4338*/ RESEED
    | /*#4339*/ RESEED ',' signed_integer_or_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_dbcc_value
    : /*#4340*/
    | /*#4341*/ dbcc_value
    ;

dbcc_value
    : /*#4342*/ string_or_variable
    | /*#4343*/ IntegerLiteral
    | /*#4344*/ HexDigitLiteral
    | /*#4345*/ global_variable
    | /*#4346*/ identifier
    | /*#4347*/ NULL_
    ;

iotrace_argument_list
    : /*#4348*/ iotrace_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4349*/ iotrace_argument_list ',' iotrace_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

iotrace_argument
    : /*#4350*/ string_or_variable
    | /*#4351*/ signed_integer_expression
    | /*#4352*/ name_expr
    ;

name_expr
    : /*#4353*/ simple_name { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    ;

integer_or_variable_expr_list
    : /*#4354*/ integer_or_variable_expr { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4355*/ integer_or_variable_expr_list ',' integer_or_variable_expr { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

signed_integer_or_variable
    : /*#4356*/ signed_integer
    | /*#4357*/ local_variable
    ;

integer_or_variable_expr
    : /*#4358*/ signed_integer_expression
    | /*#4359*/ local_variable_expression
    ;

/* The empty WITH part yields to a '(' (the '(' opens the command's arguments)
   and to a WITH (it opens these options, never a following statement). */
opt_checkfilegroup_with_options
    : /*#4360*/ %prec LOW_PRECEDENCE
    | /*#4361*/ WITH checkfilegroup_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

checkfilegroup_option_list
    : /*#4362*/ checkfilegroup_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4363*/ checkfilegroup_option_list ',' checkfilegroup_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

checkfilegroup_option
    : /*#4364*/ NO_INFOMSGS
    | /*#4365*/ ALL_ERRORMSGS
    | /*#4366*/ PHYSICAL_ONLY { YYGUARD; SUPPORTED($$, "8.0.0", "PHYSICAL_ONLY"); }
    | /*#4367*/ ESTIMATEONLY { YYGUARD; SUPPORTED($$, "8.0.0", "ESTIMATEONLY"); }
    | /*#4368*/ TABLOCK { YYGUARD; SUPPORTED($$, "8.0.0", "TABLOCK"); }
    ;

checkdb_repair_options
    : /*#4369*/ repair_option_list
    ;

/* The empty WITH part yields to a '(' (the '(' opens the command's arguments)
   and to a WITH (it opens these options, never a following statement). */
opt_checkdb_with_options
    : /*#4370*/ %prec LOW_PRECEDENCE
    | /*#4371*/ WITH checkdb_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

checkdb_option_list
    : /*#4372*/ checkdb_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4373*/ checkdb_option_list ',' checkdb_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

checkdb_option
    : /*#4374*/ NO_INFOMSGS
    | /*#4375*/ ALL_ERRORMSGS
    | /*#4376*/ PHYSICAL_ONLY { YYGUARD; SUPPORTED($$, "8.0.0", "PHYSICAL_ONLY"); }
    | /*#4377*/ ESTIMATEONLY { YYGUARD; SUPPORTED($$, "8.0.0", "ESTIMATEONLY"); }
    | /*#4378*/ TABLOCK { YYGUARD; SUPPORTED($$, "8.0.0", "TABLOCK"); }
    | /*#4379*/ DATA_PURITY { YYGUARD; SUPPORTED($$, "9.0.0", "DATA_PURITY"); }
    | /*#4380*/ EXTENDED_LOGICAL_CHECKS { YYGUARD; SUPPORTED($$, "10.0.0", "EXTENDED_LOGICAL_CHECKS"); }
    ;

/* The empty WITH part yields to a '(' (the '(' opens the command's arguments)
   and to a WITH (it opens these options, never a following statement). */
opt_checkconstraints_with_options
    : /*#4381*/ %prec LOW_PRECEDENCE
    | /*#4382*/ WITH checkconstraints_option_list opt_comma_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_comma_no_infomsgs
    : /*#4383*/
    | /*#4384*/ ',' NO_INFOMSGS { YYGUARD; SUPPORTED($2, "9.0.0", "NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2); }
    ;

checkconstraints_option_list
    : /*#4385*/ checkconstraints_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4386*/ checkconstraints_option_list ',' checkconstraints_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

checkconstraints_option
    : /*#4387*/ ALL_CONSTRAINTS
    | /*#4388*/ ALL_ERRORMSGS
    ;

repair_option_list
    : /*#4389*/ repair_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4390*/ repair_option_list ',' repair_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

repair_option
    : /*#4391*/ NOINDEX
    | /*#4392*/ REPAIR
    | /*#4393*/ REPAIR_ALLOW_DATA_LOSS
    | /*#4394*/ REPAIR_FAST
    | /*#4395*/ REPAIR_REBUILD
    | /*#4396*/ FAST
    | /*#4397*/ NO_INDEX
    ;

/* The empty WITH part yields to a '(' (after SHOWFILESTATS the '(' opens
   the arguments) and to a WITH (it opens the option, never a following
   statement). */
opt_with_no_infomsgs
    : /*#4398*/ %prec LOW_PRECEDENCE
    | /*#4399*/ WITH NO_INFOMSGS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The empty WITH part yields to a '(' (the '(' opens the command's arguments)
   and to a WITH (it opens these options, never a following statement). */
opt_checkalloc_with_options
    : /*#4400*/ %prec LOW_PRECEDENCE
    | /*#4401*/ WITH checkalloc_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

checkalloc_option_list
    : /*#4402*/ checkalloc_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#4403*/ checkalloc_option_list ',' checkalloc_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

checkalloc_option
    : /*#4404*/ NO_INFOMSGS
    | /*#4405*/ ALL_ERRORMSGS
    | /*#4406*/ ESTIMATEONLY { YYGUARD; SUPPORTED($$, "8.0.0", "ESTIMATEONLY"); }
    | /*#4407*/ TABLOCK { YYGUARD; SUPPORTED($$, "8.0.0", "TABLOCK"); }
    ;
