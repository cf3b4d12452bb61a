/* SET: one MARKUP HTML clause or a list of options */
set_start
    : /*#330*/ { START_CMD("SET"); }
    ;
set_body
    : /*#331*/ set_start sql_plus_markup_html { YYGUARD; $$ = $2; }
    ;
sql_plus_markup_html
    : /*#332*/ MARKUP HTML opt_markup_option_list { YYGUARD; BUILD($$, RPN_SqlPlusMarkupHtml, $1, $2, $3); }
    | /*#333*/ MARKUP HTML on_off opt_markup_option_list { YYGUARD; BUILD($$, RPN_SqlPlusMarkupHtml, $1, $2, $3, $4); }
    | /*#334*/ set_option_list
    ;
set_character_option
    : /*#335*/ CMDSEP one_char_or_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#336*/ RECSEPCHAR one_char_or_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#337*/ BLOCKTERMINATOR one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#338*/ CONCAT one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#339*/ DEF one_char_value { YYGUARD; RENAME($1, RPT_DEFINE); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#340*/ DEFINE one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#341*/ ESCAPE one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#342*/ HEADSEP one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#343*/ SQLPREFIX one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#344*/ SQLTERMINATOR one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#345*/ UNDERLINE one_char_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#346*/ COLSEP text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    ;
set_option_list
    : /*#347*/ set_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#348*/ set_option_list set_option { YYGUARD; APPEND($1, $2); }
    ;
set_option
    : /*#349*/ APPINFO on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#350*/ APPINFO text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#351*/ ARRAYSIZE_ IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#352*/ AUTOCOMMIT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#353*/ AUTOCOMMIT IMMEDIATE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#354*/ AUTOCOMMIT IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#355*/ AUTOPRINT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#356*/ AUTORECOVERY { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#357*/ AUTORECOVERY on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#358*/ AUTOTRACE on_off autotrace_report { YYGUARD; BUILD($$, RPN_SqlPlusSetAutotrace, $1, $2, $3); }
    | /*#359*/ AUTOTRACE TRACEONLY autotrace_report { YYGUARD; BUILD($$, RPN_SqlPlusSetAutotrace, $1, $2, $3); }
    | /*#360*/ BUFFER identifier { YYGUARD; DEPRECATED($1, "10.0.0", "", "BUFFER"); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#361*/ CLOSECURSOR on_off { YYGUARD; DEPRECATED($1, "10.0.0", "", "CLOSECURSOR"); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#362*/ CMDSEP on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#363*/ BLOCKTERMINATOR on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#364*/ CONCAT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#365*/ COPYTYPECHECK on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#366*/ DEFINE on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#367*/ ECHO on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#368*/ EMBEDDED on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#369*/ ESCAPE on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#370*/ FEEDBACK on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#371*/ FLUSH on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#372*/ HEADING on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#373*/ HEADSEP on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#374*/ PAUSE on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#375*/ SHOWMODE on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#376*/ SQLBLANKLINES on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#377*/ SQLNUMBER on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#378*/ SQLTERMINATOR on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#379*/ TAB on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#380*/ TERMOUT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#381*/ TIME on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#382*/ TIMING on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#383*/ TRIMOUT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#384*/ TRIMSPOOL on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#385*/ UNDERLINE on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#386*/ VERIFY_ on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#387*/ WRAP on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#388*/ DEF on_off { YYGUARD; RENAME($1, RPT_DEFINE); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#389*/ HEAD on_off { YYGUARD; RENAME($1, RPT_HEADING); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#390*/ SHOW on_off { YYGUARD; RENAME($1, RPT_SHOWMODE); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#391*/ WRA on_off { YYGUARD; RENAME($1, RPT_WRAP); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#392*/ DOCUMENT on_off { YYGUARD; DEPRECATED($1, "10.0.0", "", "DOCUMENT"); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#393*/ SCAN on_off { YYGUARD; DEPRECATED($1, "10.0.0", "", "SCAN"); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#394*/ TRUNCATE on_off { YYGUARD; DEPRECATED($1, "10.0.0", "", "TRUNCATE"); BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#395*/ COMP compatibility_word { YYGUARD; RENAME($1, RPT_COMPATIBILITY); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#396*/ COMPATIBILITY compatibility_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#397*/ COPYCOMMIT IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#398*/ FEEDBACK IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#399*/ LINESIZE IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#400*/ LOBOFFSET IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#401*/ LONG IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#402*/ LONGCHUNKSIZE IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#403*/ NEWPAGE IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#404*/ NUMWIDTH IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#405*/ NUM IntegerLiteral { YYGUARD; RENAME($1, RPT_NUMWIDTH); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#406*/ PAGESIZE_ IntegerLiteral { YYGUARD; RENAME($1, RPT_PAGESIZE); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#407*/ MAXDATA IntegerLiteral { YYGUARD; DEPRECATED($1, "10.0.0", "", "MAXDATA"); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#408*/ SPACE IntegerLiteral { YYGUARD; DEPRECATED($1, "10.0.0", "", "SPACE"); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#409*/ PAGESIZE_ { YYGUARD; RENAME($1, RPT_PAGESIZE); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#410*/ INSTANCE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#411*/ LOGSOURCE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#412*/ SPACE { YYGUARD; DEPRECATED($1, "10.0.0", "", "SPACE"); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#413*/ DESCRIBE describe_option_list { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1, $2); }
    | /*#414*/ EDITFILE free_text_name { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#415*/ ERRORLOGGING on_off opt_errorlogging_table opt_errorlogging_truncate opt_errorlogging_identifier
      { YYGUARD; SUPPORTED($1, "11.0.0", "ERRORLOGGING"); BUILD($1, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    | /*#416*/ ESCCHAR text_value { YYGUARD; SUPPORTED($1, "11.0.0", "ESCCHAR"); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#417*/ ESCCHAR OFF { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#418*/ FLAGGER flagger_level { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#419*/ INSTANCE LOCAL { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#420*/ NEWPAGE NONE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#421*/ RECSEP recsep_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#422*/ SHIFTINOUT VISIBLE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#423*/ SHIFTINOUT INVISIBLE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#424*/ SQLCASE sqlcase_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#425*/ INSTANCE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#426*/ LOGSOURCE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#427*/ NULL_ text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#428*/ SQLCONTINUE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#429*/ SUFFIX text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#430*/ NUMFORMAT numformat_literal_mark FORMAT_LITERAL { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $3); }
    | /*#431*/ PAUSE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenValueTrimmedText, $1, $2); }
    | /*#432*/ SERVEROUTPUT on_off opt_serveroutput_option_list { YYGUARD; BUILD($$, RPN_SqlPlusServeroutput, $1, $2, $3); }
    | /*#433*/ SQLPLUSCOMPATIBILITY name_text_mark EOFT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $3); }
    | /*#434*/ SQLPROMPT sql_plus_expression_text { YYGUARD; SUPPORTED($1, "10.0.0", "SQLPROMPT"); BUILD($$, RPN_SqlPlusTokenValueTrimmedText, $1, $2); }
    | /*#435*/ set_character_option
    | /*#436*/ set_xquery_clause
    ;
numformat_literal_mark
    : /*#437*/ { FORMAT_PENDING(); }
    ;
set_xquery_clause
    : /*#438*/ XQUERY sql_plus_xquery_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
sql_plus_xquery_list
    : /*#439*/ sql_plus_xquery { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#440*/ sql_plus_xquery_list sql_plus_xquery { YYGUARD; APPEND($1, $2); }
    ;
sql_plus_xquery
    : /*#441*/ BASEURI text_value { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY BASEURI"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    | /*#442*/ ORDERING xquery_ordering_word { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY ORDERING"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    | /*#443*/ NODE xquery_node_word { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY NODE"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    | /*#444*/ CONTEXT text_value { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY CONTEXT"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    ;
xquery_ordering_word
    : /*#445*/ ORDERED
    | /*#446*/ UNORDERED
    | /*#447*/ DEFAULT
    ;
xquery_node_word
    : /*#448*/ BYVALUE
    | /*#449*/ BYREFERENCE
    | /*#450*/ DEFAULT
    ;
autotrace_report
    : /*#451*/
    | /*#452*/ EXPLAIN { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#453*/ STATISTICS { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#454*/ EXPLAIN STATISTICS { YYGUARD; BUILD($$, RPN_SqlPlusOptionExplainStatistics, $1, $2); }
    ;
compatibility_word
    : /*#455*/ V7
    | /*#456*/ V8
    | /*#457*/ NATIVE
    ;
describe_option_list
    : /*#458*/ describe_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#459*/ describe_option_list describe_option { YYGUARD; APPEND($1, $2); }
    ;
describe_option
    : /*#460*/ DEPTH IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#461*/ DEPTH ALL { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#462*/ LINENUM on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#463*/ INDENT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    ;
flagger_level
    : /*#464*/ OFF
    | /*#465*/ ENTRY
    | /*#466*/ INTERMEDIATE
    | /*#467*/ FULL
    ;
opt_markup_option_list
    : /*#468*/
    | /*#469*/ markup_option_list
    ;
markup_option_list
    : /*#470*/ markup_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#471*/ markup_option_list markup_option { YYGUARD; APPEND($1, $2); }
    ;
markup_option
    : /*#472*/ HEAD text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenValueTrimmedText, $1, $2); }
    | /*#473*/ BODY text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#474*/ TABLE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#475*/ ENTMAP on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#476*/ SPOOL on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#477*/ PREFORMAT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    ;
recsep_word
    : /*#478*/ WR { YYGUARD; RENAME($1, RPT_WRAPPED); }
    | /*#479*/ WRA { YYGUARD; RENAME($1, RPT_WRAPPED); }
    | /*#480*/ WRAP { YYGUARD; RENAME($1, RPT_WRAPPED); }
    | /*#481*/ WRAPPED
    | /*#482*/ EACH
    | /*#483*/ OFF
    ;
opt_serveroutput_option_list
    : /*#484*/
    | /*#485*/ serveroutput_option_list
    ;
serveroutput_option_list
    : /*#486*/ serveroutput_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#487*/ serveroutput_option_list serveroutput_option { YYGUARD; APPEND($1, $2); }
    ;
serveroutput_option
    : /*#488*/ SIZE IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#489*/ SIZE UNLIMITED { YYGUARD; SUPPORTED($1, "11.0.0", "SIZE UNLIMITED"); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#490*/ FORMAT WRA { YYGUARD; RENAME($2, RPT_WRAPPED); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#491*/ FORMAT WRAP { YYGUARD; RENAME($2, RPT_WRAPPED); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#492*/ FORMAT WRAPPED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#493*/ FORMAT WORD_WRAPPED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#494*/ FORMAT TRUNCATED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    ;
sqlcase_word
    : /*#495*/ MIXED
    | /*#496*/ LOWER
    | /*#497*/ UPPER
    ;
opt_errorlogging_table
    : /*#498*/
    | /*#499*/ TABLE file_name { YYGUARD; WRAP($1, RPN_SqlPlusTokenTextOption); BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_errorlogging_truncate
    : /*#500*/
    | /*#501*/ TRUNCATE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
opt_errorlogging_identifier
    : /*#502*/
    | /*#503*/ IDENTIFIER identifier { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    ;

/* Rule numbers 504..504: kept free, never reduced. */
sqlplus_free_rules_0504
    : /*#504*/ Mu
    ;
