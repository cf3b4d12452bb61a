/* ARCHIVE LOG */
archive_log_option
    : /*#116*/ LIST { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#117*/ STOP { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    | /*#118*/ START sql_plus_archive_dest { YYGUARD; WRAP($1, RPN_SqlPlusTokenTextOption); BUILD($$, TMP_LIST, $1, $2); }
    | /*#119*/ NEXT sql_plus_archive_dest { YYGUARD; WRAP($1, RPN_SqlPlusTokenTextOption); BUILD($$, TMP_LIST, $1, $2); }
    | /*#120*/ ALL sql_plus_archive_dest { YYGUARD; WRAP($1, RPN_SqlPlusTokenTextOption); BUILD($$, TMP_LIST, $1, $2); }
    | /*#121*/ IntegerLiteral sql_plus_archive_dest { YYGUARD; WRAP($1, RPN_SqlPlusLogSequenceOption); BUILD($$, TMP_LIST, $1, $2); }
    ;
sql_plus_archive_dest
    : /*#122*/
    | /*#123*/ text_value { YYGUARD; BUILD($$, RPN_SqlPlusArchiveDest, $1); }
    | /*#124*/ TO text_value { YYGUARD; BUILD($$, RPN_SqlPlusArchiveDest, $1, $2); }
    ;
