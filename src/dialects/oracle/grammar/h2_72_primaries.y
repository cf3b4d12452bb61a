/* Primary expressions: names and calls, host variables, literals,
   parenthesised lists, CASE, typed DATE/TIMESTAMP/INTERVAL literals, cursor
   attributes, SQL% attributes, model cell references and NEW type
   constructors. Every primary is an RPN_Expr whose expression category
   tells its kind. Then the calls themselves (function_call): one flat
   RPN_QName over name, database link, argument lists and trailing clauses. */

primary
    : function_call { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 204); }
    | host_variable { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 222); }
    | NEW_alpha function_call
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 224); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 188);
        SUPPORTED($$, "9.2.0", "Type constructor expression (NEW)"); }
    | NULL_ { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 211); }
    | TRUE_ { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 211); }
    | FALSE_ { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 211); }
    | string_literal
    | IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | DecimalLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | FloatLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | ForcedFloatLiteral
      { YYGUARD; SUPPORTED($1, "10.1.0", "Data-type modifier D or F"); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 212); }
    | '(' expr_or_condition_list ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    | '(' expr_or_condition_list ')' member_access
      { YYGUARD; BUILD($1, RPN_Expr, $1, $2, $3); EXPR_CAT($1, 35); BUILD($$, RPN_QName, $1, $4); WRAP($$, RPN_Expr);
        EXPR_CAT($$, 201); }
    | '(' name_or_call AS name_or_call ')'
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 203); WRAP($4, RPN_DataType); BUILD($2, RPN_Expr, $2, $3, $4);
        EXPR_CAT($2, 174); BUILD($$, RPN_Expr, $1, $2, $5); EXPR_CAT($$, 35); }
    | '(' name_or_call AS name_or_call ')' member_access
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 203); WRAP($4, RPN_DataType); BUILD($2, RPN_Expr, $2, $3, $4);
        EXPR_CAT($2, 174); BUILD($1, RPN_Expr, $1, $2, $5); EXPR_CAT($1, 35); BUILD($$, RPN_QName, $1, $6);
        WRAP($$, RPN_Expr); EXPR_CAT($$, 201); }
    | scalar_subquery
    | function_call '%' cursor_attribute
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 200 | 0x800000); }
    | CASE case_body END { YYGUARD; BUILD($$, RPN_Case, $1, $2, $3); WRAP($$, RPN_Expr); EXPR_CAT($$, 231); }
    | CASE case_body ELSE case_result END
      { YYGUARD; BUILD($3, RPN_CaseElse, $3, $4); BUILD($$, RPN_Case, $1, $2, $3, $5); WRAP($$, RPN_Expr);
        EXPR_CAT($$, 231); }
    | ident StringLiteral
      [ RESERVED_USE(!UPPER_IS($1, "DATE") && !UPPER_IS($1, "TIMESTAMP"), $2, SEV_ERROR,
                     "A string literal can only follow TIMESTAMP or DATE");
        YYGUARD;
        if (UPPER_IS($1, "DATE")) {
          RENAME($1, RPT_DATE); BUILD($$, RPN_DateLiteral, $1, $2); WRAP($$, RPN_Expr); EXPR_CAT($$, 238);
          SUPPORTED($$, "9.0.1", "DATE string");
        } else if (UPPER_IS($1, "TIMESTAMP")) {
          RENAME($1, RPT_TIMESTAMP); BUILD($$, RPN_TimestampLiteral, $1, $2); WRAP($$, RPN_Expr); EXPR_CAT($$, 239);
          SUPPORTED($$, "9.0.1", "TIMESTAMP string");
        } else {
          CHECK_EVENT($2, 18); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 34);
        } ]
    | DATE StringLiteral
      { YYGUARD; BUILD($$, RPN_DateLiteral, $1, $2); WRAP($$, RPN_Expr); EXPR_CAT($$, 238);
        SUPPORTED($$, "9.0.1", "DATE string"); }
    | INTERVAL string_operand interval_qualifier
      { YYGUARD; RENAME($1, RPT_INTERVAL); BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 182);
        SUPPORTED($$, "9.0.1", "INTERVAL string interval-attributes"); }
    | SQL_ '%' cursor_attribute
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, RPN_Expr, $1, $2, $3);
        EXPR_CAT($$, 230); }
    | SQL_ '%' BULK_ROWCOUNT '(' expr ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($5, RPN_SqlAttrSubscript);
        BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 229); SUPPORTED($$, "8.1.5", "BULK_ROWCOUNT"); }
    | SQL_ '%' BULK_EXCEPTIONS '(' expr ')' '.' ident
      { RESERVED_USE(!UPPER_IS($8, "ERROR_INDEX") && !UPPER_IS($8, "ERROR_CODE"), $8, SEV_ERROR,
                     EXPECTING_TEXT("ERROR_INDEX, ERROR_CODE"));
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($5, RPN_SqlAttrSubscript);
        BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7, $8);
        if (UPPER_IS($8, "ERROR_CODE")) {
          EXPR_CAT($$, 236); SUPPORTED($$, "8.1.5", "BULK_EXCEPTIONS.ERROR_CODE");
        } else {
          EXPR_CAT($$, 235); SUPPORTED($$, "8.1.5", "BULK_EXCEPTIONS.ERROR_INDEX");
        } }
    | SQL_ '%' BULK_EXCEPTIONS '.' COUNT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName);
        BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 237); SUPPORTED($$, "8.1.5", "BULK_EXCEPTIONS.COUNT"); }
    | function_call '[' expr_or_condition_list ']'
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 241);
        CHECK_EVENT($$, 39); }
    ;

/* Members selected on a parenthesised expression or cast: (t.c).a,
   (v).m(1).n, (SELF AS t).m(). */
member_access
    : '.' ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '.' ident param_list_empty { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | member_access '.' ident { YYGUARD; APPEND($1, $2, $3); }
    | member_access '.' ident param_list_empty { YYGUARD; APPEND($1, $2, $3, $4); }
    ;

cursor_attribute
    : FOUND
    | NOTFOUND
    | ISOPEN
    | ROWCOUNT
    ;

/* CASE: searched (WHEN condition THEN result ...) or simple (operand WHEN
   value THEN result ...). */
case_body
    : case_when_list { YYGUARD; SUPPORTED($$, "8.1.6", "Searched Case Expression"); }
    | expr_or_condition case_when_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "Simple Case Expression"); }
    ;

case_when_list
    : case_when { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | case_when_list case_when { YYGUARD; APPEND($1, $2); }
    ;

case_when
    : WHEN case_condition THEN case_result { YYGUARD; BUILD($$, RPN_CaseWhen, $1, $2, $3, $4); }
    ;

/* Interval qualifiers of INTERVAL literals. */
interval_qualifier
    : year_month_field TO year_month_field
      { YYGUARD; WRAP($1, RPN_IntervalAttrHigh); WRAP($3, RPN_IntervalAttrLow); BUILD($$, RPN_IntervalAttributes, $1, $2, $3); }
    | year_month_field interval_precision TO year_month_field
      { YYGUARD; BUILD($1, RPN_IntervalAttrHigh, $1, $2); WRAP($4, RPN_IntervalAttrLow);
        BUILD($$, RPN_IntervalAttributes, $1, $3, $4); }
    | year_month_field { YYGUARD; WRAP($$, RPN_IntervalAttrHigh); WRAP($$, RPN_IntervalAttributes); }
    | year_month_field interval_precision
      { YYGUARD; BUILD($$, RPN_IntervalAttrHigh, $1, $2); WRAP($$, RPN_IntervalAttributes); }
    | day_time_field TO day_time_low
      { YYGUARD; WRAP($1, RPN_IntervalAttrHigh); BUILD($$, RPN_IntervalAttributes, $1, $2, $3); }
    | day_time_field interval_precision TO day_time_low
      { YYGUARD; BUILD($1, RPN_IntervalAttrHigh, $1, $2); BUILD($$, RPN_IntervalAttributes, $1, $3, $4); }
    | day_time_field { YYGUARD; WRAP($$, RPN_IntervalAttrHigh); WRAP($$, RPN_IntervalAttributes); }
    | day_time_field interval_precision
      { YYGUARD; BUILD($$, RPN_IntervalAttrHigh, $1, $2); WRAP($$, RPN_IntervalAttributes); }
    | SECOND { YYGUARD; WRAP($$, RPN_IntervalAttrHigh); WRAP($$, RPN_IntervalAttributes); }
    | SECOND second_precision
      { YYGUARD; BUILD($$, RPN_IntervalAttrHigh, $1, $2); WRAP($$, RPN_IntervalAttributes); }
    ;

year_month_field
    : YEAR
    | MONTH
    ;

day_time_field
    : DAY
    | HOUR
    | MINUTE
    ;

day_time_low
    : day_time_field { YYGUARD; WRAP($$, RPN_IntervalAttrLow); }
    | SECOND { YYGUARD; WRAP($$, RPN_IntervalAttrLow); }
    | SECOND second_precision { YYGUARD; BUILD($$, RPN_IntervalAttrLow, $1, $2); }
    ;

interval_precision
    : '(' integer_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

second_precision
    : '(' integer_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' integer_value ',' integer_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* Names and calls. A database link ends a name: the member chain a.b(1).c
   continues only names without a link, so a '.' after a link always belongs
   to the link's global name. */
function_call
    : name_or_call
    | function_name_word '@' db_link_name
      { YYGUARD; BUILD($2, RPN_DbLink, $2, $3); BUILD($$, RPN_QName, $1, $2); }
    | name_or_call '.' ident '@' db_link_name
      { YYGUARD; BUILD($4, RPN_DbLink, $4, $5); APPEND($1, $2, $3, $4); }
    ;

name_or_call
    : function_name_word { YYGUARD; WRAP($$, RPN_QName); }
    | function_name_word opt_db_link special_arg_list opt_over_clause
      [ if (!IS_EMPTY($4) && UPPER_IS($1, "MEDIAN") && EXPLORING) DIE_IF_OTHERS;
        YYGUARD;
        if (!IS_EMPTY($4) && UPPER_IS($1, "NTH_VALUE")) SUPPORTED($1, "11.2.0", "NTH_VALUE");
        BUILD($$, RPN_QName, $1, $2, $3, $4); ]
    | function_name_word opt_db_link special_arg_list nulls_clause over_clause
      [ if (!UPPER_IN($1, "NTH_VALUE LAG LEAD FIRST_VALUE LAST_VALUE")) {
          GLRString fn = TEXT($1);
          fn.ToUpper();
          fn += " function can't be used with [FROM {FIRST|LAST}] [{RESPECT | IGNORE} NULLS] clauses";
          MESSAGE($1, SEV_ERROR, fn);
        }
        YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); SUPPORTED($$, "11.2.0", "NTH_VALUE"); ]
    | function_name_word opt_db_link special_arg_list OVER '(' ')'
      [ RESERVED_USE(!UPPER_IS($1, "MEDIAN"), $1, SEV_ERROR, "Only MEDIAN is valid with OVER ( query_partition_clause )");
        YYGUARD; BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6); BUILD($$, RPN_QName, $1, $2, $3, $4);
        SUPPORTED($$, "10.1.0", "MEDIAN ( expr ) OVER([PARTITION BY expression_list])"); ]
    | function_name_word opt_db_link special_arg_list OVER '(' analytic_partition_clause ')'
      [ RESERVED_USE(!UPPER_IS($1, "MEDIAN"), $1, SEV_ERROR, "Only MEDIAN is valid with OVER ( query_partition_clause )");
        YYGUARD; BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7); BUILD($$, RPN_QName, $1, $2, $3, $4);
        SUPPORTED($$, "10.1.0", "MEDIAN ( expr ) OVER([PARTITION BY expression_list])"); ]
    | ident count_star_check '(' '*' ')' opt_over_clause
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); WRAP($4, RPN_Expr); EXPR_CAT($4, 203);
        WRAP($4, RPN_Param); WRAP($4, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $3, $4, $5, $6); }
    | function_name_word opt_db_link special_arg_list WITHIN GROUP '(' order_clause ')' opt_over_clause
      [ RESERVED_USE(!UPPER_IN($1, "LISTAGG CUME_DIST DENSE_RANK PERCENT_RANK RANK PERCENTILE_CONT PERCENTILE_DISC"), $1,
                     SEV_ERROR,
                     "Only LISTAGG, CUME_DIST, DENSE_RANK, PERCENT_RANK, RANK, PERCENTILE_CONT and PERCENTILE_DISC are valid with WITHIN GROUP");
        YYGUARD; BUILD($4, RPN_WithinGroup, $4, $5, $6, $7, $8); BUILD($$, RPN_QName, $1, $2, $3, $4, $9);
        if (UPPER_IS($1, "LISTAGG")) SUPPORTED($$, "11.2.0", "LISTAGG");
        SUPPORTED($$, "9.0.1", "WITHIN GROUP Clause"); ]
    | function_name_word opt_db_link special_arg_list KEEP_leftparen '(' DENSE_RANK first_or_last order_clause ')' opt_over_clause
      [ RESERVED_USE(!UPPER_IN($1, "MAX MIN SUM AVG COUNT VARIANCE STDDEV"), $1, SEV_ERROR,
                     "Only MAX, MIN, SUM, AVG, COUNT, VARIANCE and STDDEV are valid with DENSE_RANK");
        YYGUARD; BUILD($4, RPN_KeepDenseRank, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_QName, $1, $2, $3, $4, $10);
        SUPPORTED($$, "9.0.1", "KEEP DENSE_RANK Clause"); ]
    | name_or_call '.' ident { YYGUARD; APPEND($1, $2, $3); }
    | name_or_call '.' ROWID { YYGUARD; RENAME($3, RPT_Identifier_); APPEND($1, $2, $3); }
    | name_or_call '.' ident opt_db_link param_list_empty_list opt_over_clause
      { YYGUARD; APPEND($1, $2, $3, $4); APPEND($1, $5, $6); }
    ;

nulls_clause
    : from_first_last
    | respect_ignore_nulls
    | from_first_last respect_ignore_nulls { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

from_first_last
    : FROM first_or_last { YYGUARD; BUILD($$, RPN_FromFirstLast, $1, $2); }
    ;

respect_ignore_nulls
    : RESPECT NULLS { YYGUARD; BUILD($$, RPN_RespectIgnoreNulls, $1, $2); }
    | IGNORE_ NULLS { YYGUARD; BUILD($$, RPN_RespectIgnoreNulls, $1, $2); }
    ;

function_name_word
    : ident
    | ColonIdentifier
    | rv_pseudocolumn_word
    ;

/* LEVEL, ROWID and USER are reserved words that stand as pseudocolumns or a
   function in expressions: they are read here, so that a target version
   that reserves them does not refuse them there, and get the same name
   token as a keyword taken as a name. */
rv_pseudocolumn_word
    : LEVEL { YYGUARD; RENAME($1, RPT_Identifier_); }
    | ROWID { YYGUARD; RENAME($1, RPT_Identifier_); }
    | USER { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

param_list_empty_list
    : param_list_empty
    | param_list_empty_list param_list_empty { YYGUARD; APPEND($1, $2); }
    ;

/* The target of CALL, and a variable target (INTO lists). */
routine_call
    : function_call
    | keyword_led_term
    ;

function_or_constructor_call
    : function_call
    | host_variable
    ;

variable_target
    : name_or_call
    | host_variable
    ;

/* Terms led by a word the grammar knows as a keyword: the CURSOR, THE and
   MULTISET subquery constructors, the keywords CONTINUE, CURSOR, THE,
   MULTISET, FORALL, MERGE and EXECUTE used as function or object names,
   TRUE and FALSE called with arguments, the word SQL, and member selections
   on them. A keyword read as a name gets an information note. As with
   function_call, a database link without arguments after it ends the term,
   so that a '.' after a link always belongs to the link's global name. */
keyword_led_term
    : sx_kl_term_led
    | sx_kl_term_linked
    | SQL_ { YYGUARD; KEYWORD_NAME_AS($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

sx_kl_term_led
    : sx_kl_term_led '.' ident param_list_empty_list { YYGUARD; APPEND($1, $2, $3, $4); }
    | sx_kl_term_led '.' ident { YYGUARD; APPEND($1, $2, $3); }
    | sx_kl_term_led '.' ident sx_kl_db_link param_list_empty_list { YYGUARD; APPEND($1, $2, $3, $4); APPEND($1, $5); }
    | CURSOR '(' subquery ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "CURSOR ( query )"); WRAP($$, RPN_Expr);
        EXPR_CAT($$, 257); }
    | THE '(' query_expr ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $4); VERSION($$, "0", "8.0.5", "8.1.5", "", "THE ( query )"); }
    | MULTISET '(' query_with_tail ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $4); SUPPORTED($$, "8.0.5", "MULTISET ( query )"); }
    | sx_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | sx_keyword_name special_arg_list { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1, $2); }
    | sx_keyword_name sx_kl_db_link special_arg_list { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1, $2, $3); }
    | TRUE_ opt_db_link special_arg_list { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1, $2, $3); }
    | FALSE_ opt_db_link special_arg_list { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

sx_kl_term_linked
    : sx_kl_term_led '.' ident sx_kl_db_link { YYGUARD; APPEND($1, $2, $3, $4); }
    | sx_keyword_name sx_kl_db_link { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1, $2); }
    ;

sx_kl_db_link
    : '@' db_link_name { YYGUARD; BUILD($$, RPN_DbLink, $1, $2); }
    ;

sx_keyword_name
    : CONTINUE
    | CURSOR
    | THE
    | MULTISET
    | FORALL
    | MERGE
    | EXECUTE
    ;
