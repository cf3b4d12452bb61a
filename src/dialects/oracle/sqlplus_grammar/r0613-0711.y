/* SPOOL */
spool_start
    : /*#613*/ { START_CMD("SPOOL"); }
    ;
spool_body
    : /*#614*/ spool_start name_text_mark EOFT opt_spool_mode
      { YYGUARD;
        if (UPPER_IS($3, "ON")) { RENAME($3, RPT_ON); WRAP($3, RPN_SqlPlusTokenTextName); }
        else if (UPPER_IS($3, "OFF")) { RENAME($3, RPT_OFF); WRAP($3, RPN_SqlPlusTokenTextName); }
        else WRAP($3, RPN_SqlPlusName);
        BUILD($$, TMP_LIST, $3, $4); }
    ;
opt_spool_mode
    : /*#615*/
    | /*#616*/ CREATE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#617*/ REPLACE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#618*/ APPEND { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
/* START */
start_script_start
    : /*#619*/ { START_CMD("START"); }
    ;
start_body
    : /*#620*/ start_script_start name_text_mark EOFT opt_sql_plust_arg_list { YYGUARD; BUILD($$, RPN_SqlPlusNameArgs, $3, $4); }
    ;
/* STORE */
store_start
    : /*#621*/ { START_CMD("STORE"); }
    ;
store_body
    : /*#622*/ store_start SET file_name opt_store_mode { YYGUARD; BUILD($$, TMP_LIST, $2, $3, $4); }
    ;
opt_store_mode
    : /*#623*/
    | /*#624*/ CREATE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#625*/ REPLACE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#626*/ APPEND { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
/* TIMING */
timing_start
    : /*#627*/ { START_CMD("TIMING"); }
    ;
timing_body
    : /*#628*/ timing_start opt_timing_action { YYGUARD; if (!IS_EMPTY($2)) $$ = $2; }
    ;
opt_timing_action
    : /*#629*/
    | /*#630*/ timing_action
    ;
timing_action
    : /*#631*/ START text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#632*/ START { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#633*/ SHOW { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#634*/ STOP { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
/* TTITLE */
ttitle_start
    : /*#635*/ { START_CMD("TTITLE"); }
    ;
ttitle_body
    : /*#636*/ ttitle_start ttitle_spec { YYGUARD; $$ = $2; }
    ;
ttitle_spec
    : /*#637*/ opt_sql_plus_printspec_text_list opt_on_off
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2)) BUILD($$, TMP_LIST, $1, $2); }
    ;
/* UNDEFINE */
undefine_start
    : /*#638*/ { START_CMD("UNDEFINE"); }
    ;
undefine_body
    : /*#639*/ undefine_start opt_undefine_name_list { YYGUARD; if (!IS_EMPTY($2)) $$ = $2; }
    ;
opt_undefine_name_list
    : /*#640*/
    | /*#641*/ undefine_name_list
    ;
undefine_name_list
    : /*#642*/ undefine_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#643*/ undefine_name_list undefine_name { YYGUARD; APPEND($1, $2); }
    ;
undefine_name
    : /*#644*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#645*/ IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#646*/ StringLiteral { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    ;
/* VARIABLE */
variable_start
    : /*#647*/ { START_CMD("VARIABLE"); }
    ;
variable_body
    : /*#648*/ variable_start variable_spec { PARENS(false); YYGUARD; if (!IS_EMPTY($2)) $$ = $2; }
    ;
variable_spec
    : /*#649*/
    | /*#650*/ identifier parentheses_on sql_plus_data_type { YYGUARD; WRAP($1, RPN_SqlPlusName); BUILD($$, TMP_LIST, $1, $3); }
    ;
parentheses_on
    : /*#651*/ { PARENS(true); }
    ;
sql_plus_data_type
    : /*#652*/
    | /*#653*/ NUMBER { YYGUARD; BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#654*/ BLOB { YYGUARD; SUPPORTED($1, "11.0.0", "BLOB"); BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#655*/ BFILE { YYGUARD; SUPPORTED($1, "11.0.0", "BFILE"); BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#656*/ CLOB { YYGUARD; BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#657*/ NCLOB { YYGUARD; BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#658*/ REFCURSOR { YYGUARD; BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#659*/ BINARY_FLOAT { YYGUARD; SUPPORTED($1, "11.0.0", "BINARY_FLOAT"); BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#660*/ BINARY_DOUBLE { YYGUARD; SUPPORTED($1, "11.0.0", "BINARY_DOUBLE"); BUILD($$, RPN_SqlPlusDataType, $1); }
    | /*#661*/ CHAR sql_plus_data_size { YYGUARD; WRAP($1, RPN_SqlPlusDataType); BUILD($$, TMP_LIST, $1, $2); }
    | /*#662*/ NCHAR sql_plus_data_size { YYGUARD; WRAP($1, RPN_SqlPlusDataType); BUILD($$, TMP_LIST, $1, $2); }
    | /*#663*/ VARCHAR2 sql_plus_data_size { YYGUARD; WRAP($1, RPN_SqlPlusDataType); BUILD($$, TMP_LIST, $1, $2); }
    | /*#664*/ NVARCHAR2 sql_plus_data_size { YYGUARD; WRAP($1, RPN_SqlPlusDataType); BUILD($$, TMP_LIST, $1, $2); }
    ;
sql_plus_data_size
    : /*#665*/
    | /*#666*/ '(' IntegerLiteral ')' { YYGUARD; WRAP($2, RPN_SqlPlusDataSize); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#667*/ '(' IntegerLiteral length_semantics ')'
      { YYGUARD; WRAP($2, RPN_SqlPlusDataSize); WRAP($3, RPN_SqlPlusDataSizeLengthQualifier); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
length_semantics
    : /*#668*/ CHAR
    | /*#669*/ BYTE
    ;
/* WHENEVER */
whenever_oserror_start
    : /*#670*/ { START_CMD("WHENEVER_OSERROR"); }
    ;
whenever_sqlerror_start
    : /*#671*/ { START_CMD("WHENEVER_SQLERROR"); }
    ;
whenever_body
    : /*#672*/ OSERROR whenever_oserror_start oserror_action { YYGUARD; BUILD($$, TMP_LIST, $1, $3); }
    | /*#673*/ SQLERROR whenever_sqlerror_start sqlerror_action { YYGUARD; BUILD($$, TMP_LIST, $1, $3); }
    ;
oserror_action
    : /*#674*/ EXIT oserror_exit_code opt_commit_or_rollback { YYGUARD; BUILD($$, RPN_SqlPlusErrorOption, $1, $2, $3); }
    | /*#675*/ CONTINUE continue_action { YYGUARD; BUILD($$, RPN_SqlPlusErrorOption, $1, $2); }
    ;
sqlerror_action
    : /*#676*/
    | /*#677*/ EXIT exit_code opt_commit_or_rollback { YYGUARD; BUILD($$, RPN_SqlPlusErrorOption, $1, $2, $3); }
    | /*#678*/ CONTINUE continue_action { YYGUARD; BUILD($$, RPN_SqlPlusErrorOption, $1, $2); }
    ;
oserror_exit_code
    : /*#679*/
    | /*#680*/ SUCCESS { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#681*/ FAILURE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#682*/ IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#683*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#684*/ ':' identifier { YYGUARD; BUILD($$, RPN_SqlPlusBindVarName, $1, $2); }
    ;
exit_code
    : /*#685*/
    | /*#686*/ SUCCESS { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#687*/ FAILURE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#688*/ WARNING { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#689*/ IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#690*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    | /*#691*/ ':' identifier { YYGUARD; BUILD($$, RPN_SqlPlusBindVarName, $1, $2); }
    ;
opt_commit_or_rollback
    : /*#692*/
    | /*#693*/ COMMIT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#694*/ ROLLBACK { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
continue_action
    : /*#695*/
    | /*#696*/ COMMIT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#697*/ ROLLBACK { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#698*/ NONE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
/* "@" and "@@" */
at_start
    : /*#699*/ { START_CMD("@"); }
    ;
atat_start
    : /*#700*/ { START_CMD("@@"); }
    ;
at_body
    : /*#701*/ at_start name_text_mark EOFT opt_sql_plust_arg_list { YYGUARD; BUILD($$, RPN_SqlPlusNameArgs, $3, $4); }
    ;
atat_body
    : /*#702*/ atat_start name_text_mark EOFT opt_sql_plust_arg_list { YYGUARD; BUILD($$, RPN_SqlPlusNameArgs, $3, $4); }
    ;
opt_sql_plust_arg_list
    : /*#703*/
    | /*#704*/ sql_plust_arg_list
    ;
sql_plust_arg_list
    : /*#705*/ sql_plust_arg { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#706*/ sql_plust_arg_list sql_plust_arg { YYGUARD; APPEND($1, $2); }
    ;
sql_plust_arg
    : /*#707*/ identifier { YYGUARD; BUILD($$, RPN_SqlPlustArg, $1); }
    | /*#708*/ IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlustArg, $1); }
    | /*#709*/ StringLiteral { YYGUARD; BUILD($$, RPN_SqlPlustArg, $1); }
    | /*#710*/ '-' { YYGUARD; BUILD($$, RPN_SqlPlustArg, $1); }
    ;
/* A comment standing as a command */
comment_start
    : /*#711*/ { START_CMD("COMMENT"); }
    ;
