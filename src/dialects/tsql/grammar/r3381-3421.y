/* Rules 3381..3421: CREATE STATISTICS with its options, and the column lists
   and names other statements share: parenthesised column lists (plain, of
   dotted target names, of object names), names of one to three parts and
   the column list of a view. A statistics option given twice is caught by
   the duplicate-clause entries the statement node takes over. */

create_statistics
    : /*#3381*/ CREATE STATISTICS full_object_name ON full_object_name paren_column_list opt_filter_where opt_statistics_with
      { YYGUARD; BUILD($4, RPN_StatisticsOn, $4, $5, $6); BUILD($1, RPN_CreateStatistics, $1, $2, $3, $4, $7, $8);
        USEQ_DOMAIN($1, 289010); BUILD($$, RPN_Stmt, $1); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_statistics_with
    : /*#3382*/ %prec LOW_PRECEDENCE
    | /*#3383*/ WITH create_statistics_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_statistics_option_list
    : /*#3384*/ create_statistics_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#3385*/ create_statistics_option_list ',' create_statistics_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* STATS_STREAM is internal to the server: a warning, never a dropped reading. */
create_statistics_option
    : /*#3386*/ FULLSCAN { YYGUARD; WRAP($$, RPN_StatisticsOption); USEQ($$, 1001, 289010); }
    | /*#3387*/ SAMPLE IntegerLiteral percent_or_rows
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); BUILD($$, RPN_StatisticsOption, $1, $2, $3); USEQ($$, 1002, 289010); }
    | /*#3388*/ NORECOMPUTE { YYGUARD; WRAP($$, RPN_StatisticsOption); USEQ($$, 1003, 289010); }
    | /*#3389*/ STATS_STREAM Equal HexDigitLiteral
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 210); BUILD($$, RPN_StatisticsOption, $1, $2, $3); USEQ($$, 1004, 289010);
        if (!EXPLORING) MESSAGE($$, SEV_WARNING, "Syntax not supported, for internal SQL Server use only"); }
    ;

percent_or_rows
    : /*#3390*/ PERCENT
    | /*#3391*/ ROWS
    ;

/* Where these lists may stand a '(' always opens them. */
opt_paren_target_column_list
    : /*#3392*/ %prec LOW_PRECEDENCE
    | /*#3393*/ paren_target_column_list
    ;

opt_paren_column_list
    : /*#3394*/ %prec LOW_PRECEDENCE
    | /*#3395*/ paren_column_list
    ;

paren_column_list
    : /*#3396*/ '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

paren_target_column_list
    : /*#3397*/ '(' target_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

target_column_list
    : /*#3398*/ target_column { YYGUARD; WRAP($$, RPN_ColumnList); }
    | /*#3399*/ target_column_list ',' target_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

column_list
    : /*#3400*/ column_item { YYGUARD; WRAP($$, RPN_ColumnList); }
    | /*#3401*/ column_list ',' column_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

paren_pivot_column_list
    : /*#3402*/ '(' pivot_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

pivot_column_list
    : /*#3403*/ pivot_column { YYGUARD; WRAP($$, RPN_ColumnList); }
    | /*#3404*/ pivot_column_list ',' pivot_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

column_item
    : /*#3405*/ simple_name { YYGUARD; WRAP($$, RPN_Column); }
    ;

pivot_column
    : /*#3406*/ full_object_name { YYGUARD; WRAP($$, RPN_Column); }
    ;

target_column
    : /*#3407*/ dotted_column_name { YYGUARD; WRAP($$, RPN_Column); }
    ;

/* A dotted target name is one qualified name over all its names and dots. */
dotted_column_name
    : /*#3408*/ dotted_name_prefix identifier
      { YYGUARD; if (IS_EMPTY($1)) { WRAP($2, RPN_QName); $$ = $2; } else { APPEND($1, $2); $$ = $1; } }
    ;

dotted_name_prefix
    : /*#3409*/
    | /*#3410*/ dotted_name_prefix dotted_name_part
      { YYGUARD; if (IS_EMPTY($1)) { WRAP($2, RPN_QName); $$ = $2; } else { APPEND($1, $2); $$ = $1; } }
    ;

dotted_name_part
    : /*#3411*/ identifier
    | /*#3412*/ '.'
    ;

three_part_name
    : /*#3413*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    | /*#3414*/ identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#3415*/ identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

opt_view_column_list
    : /*#3416*/
    | /*#3417*/ view_column_list
    ;

view_column_list
    : /*#3418*/ '(' view_column_spec_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

view_column_spec_list
    : /*#3419*/ view_column_spec { YYGUARD; WRAP($$, RPN_RelationalProperties); }
    | /*#3420*/ view_column_spec_list ',' view_column_spec { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

view_column_spec
    : /*#3421*/ simple_name { YYGUARD; WRAP($$, RPN_ColumnSpec); }
    ;
