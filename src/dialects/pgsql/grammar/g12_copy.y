/* COPY with the parenthesised option list (since 9.0) and the older option
   words; a repeated option is reported by the clause-uniqueness check. */

copy_statement
    : COPY copy_source copy_from_part new_copy_options
      { YYGUARD; BUILD($1, RPN_CopyTable, $1, $2, $3, $4); SUPPORTED($1, "9.0", "COPY .... [ WITH ] ( option [, ...] )");
        BUILD($$, RPN_Stmt, $1); }
    | COPY copy_target copy_to_part new_copy_options
      { YYGUARD; BUILD($1, RPN_CopyTable, $1, $2, $3, $4); SUPPORTED($1, "9.0", "COPY .... [ WITH ] ( option [, ...] )");
        BUILD($$, RPN_Stmt, $1); }
    | COPY copy_source copy_from_part opt_old_copy_options
      { YYGUARD; BUILD($1, RPN_CopyTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | COPY copy_target copy_to_part opt_old_copy_options
      { YYGUARD; BUILD($1, RPN_CopyTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

copy_source
    : qualified_name
    | qualified_name '(' column_name_list ')' { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    ;
copy_target
    : copy_source
    | '(' select_statement_query ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
copy_from_part
    : FROM StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FROM STDIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
copy_to_part
    : TO StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TO STDOUT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

new_copy_options
    : opt_with '(' new_copy_option_list ')'
      { YYGUARD; USEQ_DOMAIN($3, 289023); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
opt_with : { } | WITH ;
new_copy_option_list
    : new_copy_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | new_copy_option_list ',' new_copy_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
new_copy_option
    : FORMAT StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, 289023); }
    | OIDS opt_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, 289023); }
    | DELIMITER StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, 289023); }
    | NULL_ StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, 289023); }
    | HEADER opt_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, 289023); }
    | QUOTE StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, 289023); }
    | ESCAPE StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1007, 289023); }
    | FORCE_QUOTE '(' column_name_list ')'
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1008, 289023); }
    | FORCE_QUOTE star_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1009, 289023); }
    | FORCE_NOT_NULL '(' column_name_list ')'
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1010, 289023); }
    ;
opt_boolean : { } | TRUE_ | FALSE_ ;
star_column_list
    : '*' { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Column); WRAP($1, RPN_ColumnList); $$ = $1; }
    ;

opt_old_copy_options
    : { }
    | opt_with old_copy_option_list
      { YYGUARD; USEQ_DOMAIN($2, 289023); BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "9.0", "", "Use [ WITH ] ( option [, ...] ) instead"); }
    ;
old_copy_option_list
    : old_copy_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | old_copy_option_list old_copy_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
old_copy_option
    : OIDS { YYGUARD; USEQ($$, 1001, 289023); }
    | BINARY { YYGUARD; USEQ($$, 1002, 289023); }
    | DELIMITER opt_as StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1003, 289023); }
    | NULL_ opt_as StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1004, 289023); }
    | CSV { YYGUARD; BUILD($$, TMP_LIST, $1); USEQ($$, 1005, 289023); }
    | CSV csv_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, 289023); }
    ;
opt_as : { } | AS ;
csv_option_list
    : csv_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | csv_option_list csv_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
csv_option
    : HEADER
    | QUOTE opt_as StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1015, 289023); }
    | ESCAPE opt_as StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1016, 289023); }
    | FORCE NOT_ NULL_ column_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1017, 289023); }
    | FORCE QUOTE column_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1018, 289023); }
    | FORCE QUOTE star_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1019, 289023); }
    ;
