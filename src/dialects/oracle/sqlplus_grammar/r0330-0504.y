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
    ;
numformat_literal_mark
    : /*#401*/ { FORMAT_PENDING(); }
    ;
set_option
    : /*#402*/ LONG IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#403*/ LONGCHUNKSIZE IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#404*/ NEWPAGE IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#405*/ NUMWIDTH IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#406*/ NUM IntegerLiteral { YYGUARD; RENAME($1, RPT_NUMWIDTH); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#407*/ PAGESIZE_ IntegerLiteral { YYGUARD; RENAME($1, RPT_PAGESIZE); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#408*/ MAXDATA IntegerLiteral { YYGUARD; DEPRECATED($1, "10.0.0", "", "MAXDATA"); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#409*/ SPACE IntegerLiteral { YYGUARD; DEPRECATED($1, "10.0.0", "", "SPACE"); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#410*/ PAGESIZE_ { YYGUARD; RENAME($1, RPT_PAGESIZE); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#411*/ INSTANCE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#412*/ LOGSOURCE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#413*/ SPACE { YYGUARD; DEPRECATED($1, "10.0.0", "", "SPACE"); BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#414*/ DESCRIBE describe_option_list { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1, $2); }
    | /*#415*/ EDITFILE free_text_name { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#416*/ ERRORLOGGING on_off opt_errorlogging_table opt_errorlogging_truncate opt_errorlogging_identifier
      { YYGUARD; SUPPORTED($1, "11.0.0", "ERRORLOGGING"); BUILD($1, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    | /*#417*/ ESCCHAR text_value { YYGUARD; SUPPORTED($1, "11.0.0", "ESCCHAR"); BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#418*/ ESCCHAR OFF { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#419*/ FLAGGER flagger_level { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#420*/ INSTANCE LOCAL { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#421*/ NEWPAGE NONE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#422*/ RECSEP recsep_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#423*/ SHIFTINOUT VISIBLE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#424*/ SHIFTINOUT INVISIBLE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#425*/ SQLCASE sqlcase_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#426*/ INSTANCE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#427*/ LOGSOURCE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#428*/ NULL_ text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#429*/ SQLCONTINUE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#430*/ SUFFIX text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#431*/ NUMFORMAT numformat_literal_mark FORMAT_LITERAL { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $3); }
    | /*#432*/ PAUSE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenValueTrimmedText, $1, $2); }
    | /*#433*/ SERVEROUTPUT on_off opt_serveroutput_option_list { YYGUARD; BUILD($$, RPN_SqlPlusServeroutput, $1, $2, $3); }
    | /*#434*/ SQLPLUSCOMPATIBILITY name_text_mark EOFT { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $3); }
    | /*#435*/ SQLPROMPT sql_plus_expression_text { YYGUARD; SUPPORTED($1, "10.0.0", "SQLPROMPT"); BUILD($$, RPN_SqlPlusTokenValueTrimmedText, $1, $2); }
    | /*#436*/ set_character_option
    | /*#437*/ set_xquery_clause
    ;

/* Rule number 438: kept free, never reduced. */
sqlplus_free_rules_0438
    : /*#438*/ Mu
    ;
set_xquery_clause
    : /*#439*/ XQUERY sql_plus_xquery_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
sql_plus_xquery_list
    : /*#440*/ sql_plus_xquery { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#441*/ sql_plus_xquery_list sql_plus_xquery { YYGUARD; APPEND($1, $2); }
    ;
sql_plus_xquery
    : /*#442*/ BASEURI text_value { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY BASEURI"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    | /*#443*/ ORDERING xquery_ordering_word { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY ORDERING"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    | /*#444*/ NODE xquery_node_word { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY NODE"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    | /*#445*/ CONTEXT text_value { YYGUARD; SUPPORTED($1, "11.0.0", "XQUERY CONTEXT"); BUILD($$, RPN_SqlPlusXquery, $1, $2); }
    ;
xquery_ordering_word
    : /*#446*/ ORDERED
    | /*#447*/ UNORDERED
    | /*#448*/ DEFAULT
    ;
xquery_node_word
    : /*#449*/ BYVALUE
    | /*#450*/ BYREFERENCE
    | /*#451*/ DEFAULT
    ;
autotrace_report
    : /*#452*/
    | /*#453*/ EXPLAIN { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#454*/ STATISTICS { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#455*/ EXPLAIN STATISTICS { YYGUARD; BUILD($$, RPN_SqlPlusOptionExplainStatistics, $1, $2); }
    ;
compatibility_word
    : /*#456*/ V7
    | /*#457*/ V8
    | /*#458*/ NATIVE
    ;
describe_option_list
    : /*#459*/ describe_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#460*/ describe_option_list describe_option { YYGUARD; APPEND($1, $2); }
    ;
describe_option
    : /*#461*/ DEPTH IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#462*/ DEPTH ALL { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#463*/ LINENUM on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#464*/ INDENT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    ;
flagger_level
    : /*#465*/ OFF
    | /*#466*/ ENTRY
    | /*#467*/ INTERMEDIATE
    | /*#468*/ FULL
    ;
opt_markup_option_list
    : /*#469*/
    | /*#470*/ markup_option_list
    ;
markup_option_list
    : /*#471*/ markup_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#472*/ markup_option_list markup_option { YYGUARD; APPEND($1, $2); }
    ;
markup_option
    : /*#473*/ HEAD text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenValueTrimmedText, $1, $2); }
    | /*#474*/ BODY text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#475*/ TABLE text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#476*/ ENTMAP on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#477*/ SPOOL on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    | /*#478*/ PREFORMAT on_off { YYGUARD; BUILD($$, RPN_SqlPlusOptionValueLc, $1, $2); }
    ;
recsep_word
    : /*#479*/ WR { YYGUARD; RENAME($1, RPT_WRAPPED); }
    | /*#480*/ WRA { YYGUARD; RENAME($1, RPT_WRAPPED); }
    | /*#481*/ WRAP { YYGUARD; RENAME($1, RPT_WRAPPED); }
    | /*#482*/ WRAPPED
    | /*#483*/ EACH
    | /*#484*/ OFF
    ;
opt_serveroutput_option_list
    : /*#485*/
    | /*#486*/ serveroutput_option_list
    ;
serveroutput_option_list
    : /*#487*/ serveroutput_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#488*/ serveroutput_option_list serveroutput_option { YYGUARD; APPEND($1, $2); }
    ;
serveroutput_option
    : /*#489*/ SIZE IntegerLiteral { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#490*/ SIZE UNLIMITED { YYGUARD; SUPPORTED($1, "11.0.0", "SIZE UNLIMITED"); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#491*/ FORMAT WRA { YYGUARD; RENAME($2, RPT_WRAPPED); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#492*/ FORMAT WRAP { YYGUARD; RENAME($2, RPT_WRAPPED); BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#493*/ FORMAT WRAPPED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#494*/ FORMAT WORD_WRAPPED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    | /*#495*/ FORMAT TRUNCATED { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionValue, $1, $2); }
    ;
sqlcase_word
    : /*#496*/ MIXED
    | /*#497*/ LOWER
    | /*#498*/ UPPER
    ;
opt_errorlogging_table
    : /*#499*/
    | /*#500*/ TABLE file_name { YYGUARD; WRAP($1, RPN_SqlPlusTokenTextOption); BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_errorlogging_truncate
    : /*#501*/
    | /*#502*/ TRUNCATE { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
opt_errorlogging_identifier
    : /*#503*/
    | /*#504*/ IDENTIFIER identifier { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    ;
