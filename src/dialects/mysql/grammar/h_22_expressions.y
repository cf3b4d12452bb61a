/* Expressions: the logical, predicate, bit, shift, additive,
   multiplicative and unary levels, each operator application an RPN_Expr
   whose expression category names the operator; then the operands
   (literals, variables, parenthesised expressions and subqueries, EXISTS,
   CASE, INTERVAL), column references and function calls with the special
   argument forms of CAST, CONVERT, TRIM, SUBSTRING, POSITION, EXTRACT, CHAR
   and GROUP_CONCAT, and MATCH ... AGAINST. */

expression : or_expression [ SetShiftOnConflict(false); ] ;
condition : or_expression [ SetShiftOnConflict(false); if (!yytrial) { EXPR_CAT($$, 1u << 25); } ] ;
simple_expression : bit_or_expression [ SetShiftOnConflict(false); if (!yytrial) { EXPR_CAT($$, 1u << 24); } ] ;
expression_list : expression | multi_expression_list ;
multi_expression_list : expression_items2 { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 225); } ;
expression_items2
  : expression ',' expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | expression_items2 ',' expression { YYGUARD; APPEND($$, $2, $3); }
  ;

or_expression
  : and_expression
  | or_expression or_operator and_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 151); }
  | or_expression XOR and_expression
      { YYGUARD; SUPPORTED($2, "4.1.0", "expression XOR expression"); BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 152); }
  ;
or_operator : OR | VerticalBarBar ;
and_expression
  : not_expression
  | and_expression and_operator not_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 153); }
  ;
and_operator : AND | AmpersandAmpersand ;
not_expression
  : predicate
  | NOT_ not_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 154); }
  ;

predicate
  : bit_or_expression
  | bit_or_expression comparison_operator bit_or_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
  | bit_or_expression IS predicate_not is_target { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); }
  | bit_or_expression predicate_not LIKE bit_or_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 103); }
  | bit_or_expression predicate_not LIKE bit_or_expression escape_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 103); }
  | bit_or_expression predicate_not regexp_operator bit_or_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); }
  | bit_or_expression predicate_not BETWEEN predicate AND predicate
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 100); }
  | bit_or_expression IN_ '(' expression_list ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 102); }
  | bit_or_expression NOT_ IN_ '(' expression_list ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 102 | NOT_BIT); }
  | bit_or_expression IN_ '(' query_expression ')'
      { YYGUARD; IntoCheck($4); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, 102); }
  | bit_or_expression NOT_ IN_ '(' query_expression ')'
      { YYGUARD; IntoCheck($5); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 102 | NOT_BIT); }
  | bit_or_expression comparison_operator quantifier '(' query_expression ')'
      { YYGUARD; IntoCheck($5); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); }
  | bit_or_expression SOUNDS LIKE bit_or_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 109); }
  ;
predicate_not
  :
  | NOT_ { YYGUARD; EXPR_CAT($$, NOT_BIT); }
  ;
escape_clause : ESCAPE simple_expression { YYGUARD; BUILD($$, RPN_Escape, $1, $2); } ;
is_target
  : null_keyword { YYGUARD; EXPR_CAT($$, 110); }
  | UNKNOWN { YYGUARD; EXPR_CAT($$, 110); }
  | TRUE_ { YYGUARD; EXPR_CAT($$, 113); }
  | FALSE_ { YYGUARD; EXPR_CAT($$, 114); }
  ;
null_keyword : NULL_ | BackSlash_N ;
quantifier
  : ALL { YYGUARD; EXPR_CAT($$, 1u << 28); }
  | ANY { YYGUARD; EXPR_CAT($$, 1u << 29); }
  | SOME { YYGUARD; EXPR_CAT($$, 1u << 30); }
  ;
regexp_operator
  : RLIKE { YYGUARD; EXPR_CAT($$, 108); }
  | REGEXP { YYGUARD; EXPR_CAT($$, 108); }
  ;
comparison_operator
  : Equality { YYGUARD; EXPR_CAT($$, 42 | (1u << 26)); }
  | Equal { YYGUARD; EXPR_CAT($$, 40 | (1u << 26)); }
  | NotEqual { YYGUARD; EXPR_CAT($$, 43); }
  | LessThanGreaterThan { YYGUARD; EXPR_CAT($$, 43); }
  | LessThan GreaterThan { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 43); }
  | LessThan { YYGUARD; EXPR_CAT($$, 44); }
  | GreaterThan { YYGUARD; EXPR_CAT($$, 46); }
  | LessThanOrEqual { YYGUARD; EXPR_CAT($$, 45 | (1u << 26)); }
  | GreaterThanOrEqual { YYGUARD; EXPR_CAT($$, 47 | (1u << 26)); }
  ;

bit_or_expression
  : bit_and_expression
  | bit_or_expression '|' bit_and_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 155); }
  ;
bit_and_expression
  : shift_expression
  | bit_and_expression '&' shift_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 156); }
  ;
shift_expression
  : additive_expression
  | shift_expression shift_operator additive_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
  ;
shift_operator
  : GreaterThanGreaterThan { YYGUARD; EXPR_CAT($$, 160); }
  | LessThanLessThan { YYGUARD; EXPR_CAT($$, 159); }
  ;
additive_expression
  : multiplicative_expression
  | additive_expression additive_operator multiplicative_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
  ;
additive_operator
  : '+' { YYGUARD; EXPR_CAT($$, 164); }
  | '-' { YYGUARD; EXPR_CAT($$, 165); }
  ;
multiplicative_expression
  : xor_expression
  | multiplicative_expression multiplicative_operator xor_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
  ;
multiplicative_operator
  : '*' { YYGUARD; EXPR_CAT($$, 161); }
  | '/' { YYGUARD; EXPR_CAT($$, 162); }
  | MOD { YYGUARD; EXPR_CAT($$, 168); SUPPORTED($$, "4.1.0", "expression MOD expression"); }
  | '%' { YYGUARD; EXPR_CAT($$, 168); }
  | DIV { YYGUARD; EXPR_CAT($$, 163); SUPPORTED($$, "4.1.0", "expression DIV expression"); }
  ;
xor_expression
  : unary_expression
  | xor_expression '^' unary_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 157); SUPPORTED($$, "4.0.2", "expression ^ expression"); }
  ;
unary_expression
  : collated_operand
  | unary_operator unary_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
  ;
unary_operator
  : '+' { YYGUARD; EXPR_CAT($$, 172); }
  | '-' { YYGUARD; EXPR_CAT($$, 171); }
  | '~' { YYGUARD; EXPR_CAT($$, 158); }
  | BINARY { YYGUARD; EXPR_CAT($$, 173); SUPPORTED($$, "3.23.0", "BINARY cast"); }
  | '!' { YYGUARD; EXPR_CAT($$, 154); }
  ;
collated_operand
  : primary [ SetShiftOnConflict(true); ]
  | collated_operand collation_clause { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 178); }
  ;
collation_clause : COLLATE collation_name { YYGUARD; BUILD($$, RPN_Collation, $1, $2); } ;
collation_name : simple_name | string_literal ;

/* ---- operands ---- */
primary
  : column_reference { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
  | function_call { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); }
  | match_expression
  | interval_expression
  | literal
  | null_literal
  | variable
  | bind_variable
  | host_variable
  | interval_function { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 201); }
  | '(' expression ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
  | '(' multi_expression_list ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
  | '(' query_expression conflict_ticket ')' { YYGUARD; IntoCheck($2); BUILD($$, RPN_Expr, $1, $2, $4); EXPR_CAT($$, 35); }
  | EXISTS '(' query_expression ')' { YYGUARD; IntoCheck($3); BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, 101); }
  | CASE case_body END { YYGUARD; BUILD($$, RPN_Case, $1, $2, $3); WRAP($$, RPN_Expr); EXPR_CAT($$, 231); }
  | CASE case_body ELSE expression END
      { YYGUARD; BUILD($3, RPN_CaseElse, $3, $4); BUILD($$, RPN_Case, $1, $2, $3, $5); WRAP($$, RPN_Expr); EXPR_CAT($$, 231); }
  | user_variable Assign expression
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); WRAP($$, RPN_Expr); EXPR_CAT($$, 150); }
  ;
conflict_ticket : [ AssignNextConflictTicket(); ] ;
case_body
  : when_clauses
  | expression when_clauses { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
when_clauses
  : when_clause { YYGUARD; WRAP($$, TMP_LIST2); }
  | when_clauses when_clause { YYGUARD; APPEND($$, $2); }
  ;
when_clause : WHEN expression THEN expression { YYGUARD; BUILD($$, RPN_CaseWhen, $1, $2, $3, $4); } ;

interval_expression
  : INTERVAL expression interval_unit_any
      { YYGUARD; WRAP($3, RPN_IntervalAttributes); BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 182); }
  ;
interval_function
  : INTERVAL '(' interval_arguments ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4); }
  ;
interval_arguments
  : interval_argument ',' interval_argument { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | interval_arguments ',' interval_argument { YYGUARD; APPEND($$, $2, $3); }
  ;
interval_argument : expression { YYGUARD; WRAP($$, RPN_Param); } ;
interval_unit_any : microsecond_unit | interval_unit ;
microsecond_unit
  : MICROSECOND { YYGUARD; SUPPORTED($$, "4.1.1", "MICROSECOND"); }
  | SECOND_MICROSECOND { YYGUARD; SUPPORTED($$, "4.1.1", "SECOND_MICROSECOND"); }
  | HOUR_MICROSECOND { YYGUARD; SUPPORTED($$, "4.1.1", "HOUR_MICROSECOND"); }
  | MINUTE_MICROSECOND { YYGUARD; SUPPORTED($$, "4.1.1", "MINUTE_MICROSECOND"); }
  | DAY_MICROSECOND { YYGUARD; SUPPORTED($$, "4.1.1", "DAY_MICROSECOND"); }
  ;
interval_unit
  : SECOND | MINUTE | HOUR | DAY
  | WEEK { YYGUARD; SUPPORTED($$, "5.0.0", "WEEK"); }
  | MONTH
  | QUARTER { YYGUARD; SUPPORTED($$, "5.0.0", "QUARTER"); }
  | YEAR | MINUTE_SECOND | HOUR_SECOND | HOUR_MINUTE | DAY_SECOND | DAY_MINUTE | DAY_HOUR | YEAR_MONTH
  ;

variable
  : user_variable { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 220); }
  | system_variable { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 221); }
  ;
bind_variable
  : BindIdentifier { YYGUARD; BUILD($$, RPN_BindVariable, $1); WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 222); }
  | BindIdentifier BindIdentifier
      { YYGUARD; BUILD($$, RPN_BindVariable, $1, $2); WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 222); }
  ;
host_variable
  : '?' { YYGUARD; RENAME($1, RPT_HostIdentifier); BUILD($$, RPN_HostVariable, $1); WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 222); }
  | '?' '?'
      { YYGUARD; RENAME($1, RPT_HostIdentifier); RENAME($2, RPT_HostIdentifier); BUILD($$, RPN_HostVariable, $1, $2);
        WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 222); }
  ;

null_literal : null_keyword { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 211); } ;
literal
  : IntegerLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 212); }
  | DecimalLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 212); }
  | FloatLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 212); }
  | charset_string { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 209); }
  | HexLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 210); }
  | HexDigitLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 210); }
  | charset_introducer HexLiteral { YYGUARD; WRAP($1, RPN_CharSetIntroducer); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 210); }
  | charset_introducer HexDigitLiteral
      { YYGUARD; WRAP($1, RPN_CharSetIntroducer); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 210); }
  | BitFieldLiteral
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 214); SUPPORTED($$, "5.0.3", "Bit Field Literal"); }
  | TRUE_ { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 211); }
  | FALSE_ { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 211); }
  | typed_literal
  ;
typed_literal : identifier charset_string [ return TypedLiteral($$, $1, $2, yytrial); ] ;

/* ---- column references and function calls ---- */
column_reference
  : identifier [ int rc = TypeWordBeforeString($1); if (rc != 0) return rc; YYGUARD; BUILD($$, RPN_QName, $1); ]
  | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
  | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
  | identifier '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7); NorvOnly($$); }
  | identifier '.' identifier '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7, $8, $9); NorvOnly($$); }
  | '*' { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
  | identifier '.' '*' { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); }
  | identifier '.' identifier '.' '*' { YYGUARD; RENAME($5, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
  ;

function_call
  : identifier generic_mark arguments { YYGUARD; BUILD($$, RPN_QName, $1, $3); }
  | identifier '.' identifier arguments { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); }
  | identifier group_concat_mark '(' group_concat_arguments ')' { YYGUARD; CALL_FORM($$, $1, $3, $4, $5); }
  | identifier trim_mark '(' trim_arguments ')' { YYGUARD; CALL_FORM($$, $1, $3, $4, $5); }
  | identifier substring_mark '(' substring_arguments ')' { YYGUARD; CALL_FORM($$, $1, $3, $4, $5); }
  | identifier position_mark '(' simple_expression IN_ expression ')'
      { YYGUARD; BUILD($4, RPN_ParamMode, $4, $5); BUILD($4, RPN_Param, $4, $6); CALL_FORM($$, $1, $3, $4, $7); }
  | identifier extract_mark '(' interval_unit_any FROM expression ')'
      { YYGUARD; BUILD($4, RPN_ParamMode, $4, $5); BUILD($4, RPN_Param, $4, $6); SUPPORTED($4, "3.23.0", "EXTRACT function");
        CALL_FORM($$, $1, $3, $4, $7); }
  | identifier cast_mark '(' expression AS cast_type ')'
      { YYGUARD; BUILD($4, RPN_Param, $4, $5, $6); CALL_FORM($$, $1, $3, $4, $7); }
  | identifier convert_mark '(' expression USING charset_name ')'
      { YYGUARD; BUILD($5, RPN_CharacterSet, $5, $6); BUILD($4, RPN_Param, $4, $5); CALL_FORM($$, $1, $3, $4, $7);
        SUPPORTED($$, "4.1.0", "CONVERT( Expression USING Transcoding-name )"); }
  | identifier convert_mark2 '(' expression ',' cast_type ')'
      { YYGUARD; WRAP($4, RPN_Param); WRAP($6, RPN_Param); BUILD($4, RPN_ParamList, $4, $5, $6);
        BUILD($$, RPN_QName, $1, $3, $4, $7); SUPPORTED($$, "4.0.2", "CONVERT( Expression, Type )"); }
  | identifier char_mark '(' char_arguments USING charset_name ')'
      { YYGUARD; BUILD($5, RPN_CharacterSet, $5, $6); SUPPORTED($5, "5.0.15", "USING clause"); CharUsing($4, $5);
        WRAP($4, RPN_ParamList); BUILD($$, RPN_QName, $1, $3, $4, $7); }
  ;
generic_mark : [ return CallMarker($0, nullptr); ] ;
group_concat_mark : [ return CallMarker($0, "GROUP_CONCAT"); ] ;
trim_mark : [ return CallMarker($0, "TRIM"); ] ;
substring_mark : [ return CallMarker($0, "SUBSTRING"); ] ;
position_mark : [ return CallMarker($0, "POSITION"); ] ;
extract_mark : [ return CallMarker($0, "EXTRACT"); ] ;
cast_mark : [ return CallMarker($0, "CAST"); ] ;
convert_mark : [ return CallMarker($0, "CONVERT"); ] ;
convert_mark2 : [ return CallMarker($0, "CONVERT"); ] ;
char_mark : [ return CallMarker($0, "CHAR"); ] ;
arguments
  : '(' argument_items ')' { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2, $3); }
  | empty_parentheses
  ;
empty_parentheses : '(' ')' { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); } ;
optional_empty_parentheses : | empty_parentheses ;
argument_items
  : argument { YYGUARD; WRAP($$, TMP_LIST2); }
  | argument_items ',' argument { YYGUARD; APPEND($$, $2, $3); }
  ;
argument
  : expression { YYGUARD; WRAP($$, RPN_Param); }
  | DISTINCT expression { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $2); }
  | ALL expression { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $2); }
  ;
group_concat_arguments
  : DISTINCT expression_list order_by_clause group_concat_separator
      { YYGUARD; WRAP($1, RPN_ParamMode); BUILD($$, RPN_Param, $1, $2, $3, $4); }
  | expression_list order_by_clause group_concat_separator { YYGUARD; BUILD($$, RPN_Param, $1, $2, $3); }
  ;
group_concat_separator
  :
  | SEPARATOR string_or_hex { YYGUARD; BUILD($$, RPN_GroupConcatFunctionSeparator, $1, $2); }
  ;
trim_arguments
  : expression FROM expression { YYGUARD; BUILD($1, RPN_ParamMode, $1, $2); BUILD($$, RPN_Param, $1, $3); }
  | trim_side FROM expression { YYGUARD; BUILD($1, RPN_ParamMode, $1, $2); BUILD($$, RPN_Param, $1, $3); }
  | trim_side expression FROM expression { YYGUARD; BUILD($1, RPN_ParamMode, $1, $2, $3); BUILD($$, RPN_Param, $1, $4); }
  ;
trim_side : LEADING | TRAILING | BOTH ;
substring_arguments
  : expression FROM expression { YYGUARD; BUILD($2, RPN_ParamMode, $2, $3); BUILD($$, RPN_Param, $1, $2); }
  | expression FROM expression FOR expression
      { YYGUARD; BUILD($2, RPN_ParamMode, $2, $3, $4, $5); BUILD($$, RPN_Param, $1, $2); }
  ;
char_arguments
  : expression { YYGUARD; WRAP($$, RPN_Param); WRAP($$, TMP_LIST2); }
  | char_arguments ',' expression { YYGUARD; WRAP($3, RPN_Param); APPEND($$, $2, $3); }
  ;

match_expression
  : MATCH match_mark match_columns AGAINST '(' simple_expression search_modifier ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "3.23.23", "MATCH ( column-list ) AGAINST ( ... )"); WRAP($$, RPN_Expr); EXPR_CAT($$, 124); }
  ;
match_mark : [ return CallMarker($0, "MATCH"); ] ;
match_columns : column_list | parenthesized_column_list ;
search_modifier
  :
  | IN_ BOOLEAN MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "4.0.1", "IN BOOLEAN MODE"); }
  | IN_ NATURAL LANGUAGE MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "5.1.7", "IN NATURAL LANGUAGE MODE"); }
  | IN_ NATURAL LANGUAGE MODE WITH QUERY EXPANSION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "5.1.7", "IN NATURAL LANGUAGE MODE"); }
  | WITH QUERY EXPANSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "4.1.1", "WITH QUERY EXPANSION"); }
  ;
