/* SHOW */
show_start
    : /*#505*/ { START_CMD("SHOW"); }
    ;
show_body
    : /*#506*/ show_start show_item_list { YYGUARD; $$ = $2; }
    ;
show_item_list
    : /*#507*/ show_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#508*/ show_item_list show_item { YYGUARD; APPEND($1, $2); }
    ;
show_item
    : /*#509*/ show_word { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#510*/ show_item_with_value
    ;
show_word
    : /*#511*/ ALL
    | /*#512*/ APPINFO
    | /*#513*/ ARRAYSIZE_
    | /*#514*/ AUTOCOMMIT
    | /*#515*/ AUTOPRINT
    | /*#516*/ AUTORECOVERY
    | /*#517*/ AUTOTRACE
    | /*#518*/ BLOCKTERMINATOR
    | /*#519*/ BUFFER { YYGUARD; DEPRECATED($1, "10.0.0", "", "BUFFER"); }
    | /*#520*/ CLOSECURSOR { YYGUARD; DEPRECATED($1, "10.0.0", "", "CLOSECURSOR"); }
    | /*#521*/ CMDSEP
    | /*#522*/ COLSEP
    | /*#523*/ COMP { YYGUARD; RENAME($1, RPT_COMPATIBILITY); }
    | /*#524*/ COMPATIBILITY
    | /*#525*/ CONCAT
    | /*#526*/ COPYCOMMIT
    | /*#527*/ COPYTYPECHECK
    | /*#528*/ DEFINE
    | /*#529*/ DESCRIBE
    | /*#530*/ DOCUMENT
    | /*#531*/ ECHO
    | /*#532*/ EDITFILE
    | /*#533*/ EMBEDDED
    | /*#534*/ ESCAPE
    | /*#535*/ FEEDBACK
    | /*#536*/ FLAGGER
    | /*#537*/ FLUSH
    | /*#538*/ HEAD { YYGUARD; RENAME($1, RPT_HEADING); }
    | /*#539*/ HEADING
    | /*#540*/ HEADSEP
    | /*#541*/ INSTANCE
    | /*#542*/ LINESIZE
    | /*#543*/ LOBOFFSET
    | /*#544*/ LOGSOURCE
    | /*#545*/ LONG
    | /*#546*/ LONGCHUNKSIZE
    | /*#547*/ MARKUP
    | /*#548*/ MAXDATA { YYGUARD; DEPRECATED($1, "10.0.0", "", "MAXDATA"); }
    | /*#549*/ NEWPAGE
    | /*#550*/ NULL_
    | /*#551*/ NUM
    | /*#552*/ NUMFORMAT
    | /*#553*/ NUMWIDTH
    | /*#554*/ PAGESIZE_
    | /*#555*/ PAUSE
    | /*#556*/ RECSEP
    | /*#557*/ RECSEPCHAR
    | /*#558*/ SCAN { YYGUARD; DEPRECATED($1, "10.0.0", "", "SCAN"); }
    | /*#559*/ SERVEROUTPUT
    | /*#560*/ SHIFTINOUT
    | /*#561*/ SHOW { YYGUARD; RENAME($1, RPT_SHOWMODE); }
    | /*#562*/ SHOWMODE
    | /*#563*/ SPACE { YYGUARD; DEPRECATED($1, "10.0.0", "", "SPACE"); }
    | /*#564*/ SQLBLANKLINES
    | /*#565*/ SQLCASE
    | /*#566*/ SQLCONTINUE
    | /*#567*/ SQLNUMBER
    | /*#568*/ SQLPLUSCOMPATIBILITY
    | /*#569*/ SQLPREFIX
    | /*#570*/ SQLPROMPT
    | /*#571*/ SQLTERMINATOR
    | /*#572*/ SUFFIX
    | /*#573*/ TAB
    | /*#574*/ TERMOUT
    | /*#575*/ TIME
    | /*#576*/ TIMING
    | /*#577*/ TRIMOUT
    | /*#578*/ TRIMSPOOL
    | /*#579*/ TRUNCATE { YYGUARD; DEPRECATED($1, "10.0.0", "", "TRUNCATE"); }
    | /*#580*/ UNDERLINE
    | /*#581*/ VERIFY_
    | /*#582*/ WRA { YYGUARD; RENAME($1, RPT_WRAP); }
    | /*#583*/ WRAP
    | /*#584*/ BTITLE
    | /*#585*/ LABEL { YYGUARD; DEPRECATED($1, "10.0.0", "", "LABEL"); }
    | /*#586*/ LNO
    | /*#587*/ PARAMETERS
    | /*#588*/ PNO
    | /*#589*/ RELEASE
    | /*#590*/ REPFOOTER
    | /*#591*/ REPHEADER
    | /*#592*/ SGA
    | /*#593*/ SPOO { YYGUARD; RENAME($1, RPT_SPOOL); }
    | /*#594*/ SPOOL
    | /*#595*/ SQLCODE
    | /*#596*/ TTITLE
    | /*#597*/ USER
    ;
show_item_with_value
    : /*#598*/ ERRORS sql_plus_object { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1, $2); }
    | /*#599*/ PARAMETERS identifier { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    | /*#600*/ RECYCLEBIN name { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    ;
sql_plus_object
    : /*#601*/
    | /*#602*/ FUNCTION name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2); }
    | /*#603*/ PROCEDURE name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2); }
    | /*#604*/ PACKAGE name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2); }
    | /*#605*/ TRIGGER name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2); }
    | /*#606*/ VIEW name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2); }
    | /*#607*/ TYPE name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2); }
    | /*#608*/ DIMENSION name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2); }
    | /*#609*/ PACKAGE BODY name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2, $3); }
    | /*#610*/ TYPE BODY name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2, $3); }
    | /*#611*/ JAVA CLASS name { YYGUARD; BUILD($$, RPN_SqlPlusObject, $1, $2, $3); }
    ;

/* Rule numbers 612..612: kept free, never reduced. */
sqlplus_free_rules_0612
    : /*#612*/ Mu
    ;
