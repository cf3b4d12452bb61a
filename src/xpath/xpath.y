/* XPath 2.0 expression grammar over the parse-info vocabulary. The lexer
   (xpath_lexer.cpp) decides between the readings of '*' and '+', so the
   tables have no conflicts and the engine never forks. Actions build the
   expression tree the evaluators read; constructs the evaluators do not
   support are refused with a message. */
%{
#include "xpath/xpath_actions.h"
%}
%token ColonColon 257
%token SlashSlash__first_slash DotDot Equal NotEqual LessThan LessThanOrEqual LessThanLessThan
%token GreaterThan GreaterThanOrEqual GreaterThanGreaterThan
%token Identifier DollarIdentifier StringLiteral IntegerLiteral DecimalLiteral FloatLiteral UnknownToken
%token NameTestAsterisk OccurenceAsterisk OccurencePlusSign
%token Block_Comment LOW_PRECEDENCE HIGH_PRECEDENCE
%token ANCESTOR ANCESTOR_OR_SELF AND AS ATTRIBUTE CAST CASTABLE CHILD COMMENT DESCENDANT
%token DESCENDANT_OR_SELF DIV DOCUMENT_NODE ELEMENT ELSE EMPTY_SEQUENCE EQ EVERY EXCEPT FOLLOWING
%token FOLLOWING_SIBLING FOR GE GT IDIV IF IN_ INSTANCE INTERSECT IS ITEM LE LT MOD NAMESPACE NE NEQ
%token NODE OF OR PARENT PRECEDING PRECEDING_SIBLING PROCESSING_INSTRUCTION RETURN SATISFIES
%token SCHEMA_ELEMENT SELF SOME TEXT_ THEN TO TREAT UNION
%start xpath
%%
xpath
    : /* empty */
    | expr { YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;
expr
    : expr_single
    | expr_list
    ;
expr_list
    : expr_single ',' expr_single { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 225); }
    | expr_list ',' expr_single { YYGUARD; APPEND($1, $2, $3); }
    ;
expr_single
    : or_expr
    | for_expr
    | quantified_expr
    | if_expr
    ;
for_expr
    : FOR var_in_list RETURN expr_single { XP_REFUSE($1, "FOR expressions not supported."); }
    ;
quantified_expr
    : SOME var_in_list SATISFIES expr_single { XP_REFUSE($1, "SOME expressions not supported."); }
    | EVERY var_in_list SATISFIES expr_single { XP_REFUSE($1, "EVERY expressions not supported."); }
    ;
var_in_list
    : var_in
    | var_in_list ',' var_in
    ;
var_in
    : DollarIdentifier IN_ expr_single
    ;
if_expr
    : IF '(' expr ')' THEN expr_single ELSE expr_single { XP_REFUSE($1, "IF expressions not supported."); }
    ;
or_expr
    : and_expr
    | or_expr OR and_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 151); }
    ;
and_expr
    : comparison_expr
    | and_expr AND comparison_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 153); }
    ;
comparison_expr
    : range_expr
    | range_expr comparison_op range_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | range_expr node_comp range_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;
comparison_op
    : EQ { XP_OP($$, 40); }
    | NE { XP_OP($$, 43); }
    | NEQ { XP_OP($$, 43); }
    | LT { XP_OP($$, 44); }
    | LE { XP_OP($$, 45); }
    | GT { XP_OP($$, 46); }
    | GE { XP_OP($$, 47); }
    | Equal { XP_OP($$, 72); }
    | NotEqual { XP_OP($$, 73); }
    | LessThan { XP_OP($$, 74); }
    | LessThanOrEqual { XP_OP($$, 75); }
    | GreaterThan { XP_OP($$, 76); }
    | GreaterThanOrEqual { XP_OP($$, 77); }
    ;
node_comp
    : IS
    | LessThanLessThan
    | GreaterThanGreaterThan
    ;
range_expr
    : additive_expr
    | additive_expr TO additive_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 183); }
    ;
additive_expr
    : multiplicative_expr
    | additive_expr '+' multiplicative_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 164); }
    | additive_expr '-' multiplicative_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 165); }
    ;
multiplicative_expr
    : union_expr
    | multiplicative_expr '*' union_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 161); }
    | multiplicative_expr DIV union_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 162); }
    | multiplicative_expr IDIV union_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 163); }
    | multiplicative_expr MOD union_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 168); }
    ;
union_expr
    : intersect_except_expr
    | union_expr UNION intersect_except_expr { XP_REFUSE($1, "Union operator not supported. Please work around using the comma operator (nonsorting)."); }
    | union_expr '|' intersect_except_expr { XP_REFUSE($1, "Union operator not supported. Please work around using the comma operator (nonsorting)."); }
    ;
intersect_except_expr
    : instanceof_expr
    | intersect_except_expr INTERSECT instanceof_expr { XP_REFUSE($1, "INTERSECT operator not supported."); }
    | intersect_except_expr EXCEPT instanceof_expr { XP_REFUSE($1, "EXCEPT operator not supported."); }
    ;
instanceof_expr
    : treat_expr
    | treat_expr INSTANCE OF occurrence_on sequence_type { XP_OCCURRENCE(false); XP_REFUSE($1, "INSTANCE OF not supported."); }
    ;
treat_expr
    : castable_expr
    | castable_expr TREAT AS occurrence_on sequence_type { XP_OCCURRENCE(false); XP_REFUSE($1, "TREAT AS not supported."); }
    ;
occurrence_on
    : /* empty */ { XP_OCCURRENCE(true); }
    ;
castable_expr
    : cast_expr
    | cast_expr CASTABLE AS single_type { XP_REFUSE($1, "CASTABLE AS not supported."); }
    ;
cast_expr
    : unary_expr
    | unary_expr CAST AS single_type { XP_REFUSE($1, "CAST AS not supported."); }
    ;
unary_expr
    : path_expr
    | '-' path_expr { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 171); }
    | '+' path_expr { YYGUARD; $$ = $2; }
    ;
single_type
    : qname
    | qname '?'
    ;
sequence_type
    : EMPTY_SEQUENCE '(' ')'
    | item_type
    | item_type occurrence_indicator
    ;
occurrence_indicator
    : OccurenceAsterisk
    | '?'
    | OccurencePlusSign
    ;
item_type
    : kind_test
    | ITEM '(' ')'
    | qname
    ;
path_expr
    : '/' { YYGUARD; WRAP($1, RPN_XP_RootNodeContext); XP_PATH($$, $1); }
    | '/' relative_path { YYGUARD; WRAP($1, RPN_XP_RootNodeContext); BUILD($$, TMP_LIST, $1, $2); XP_PATH($$, $$); }
    | SlashSlash__first_slash '/' relative_path
      { YYGUARD; WRAP($1, RPN_XP_RootNodeContext); RENAME($2, RPT_SlashSlash__second_slash); WRAP($2, RPN_XP_Step);
        BUILD($$, TMP_LIST, $1, $2, $3); XP_PATH($$, $$); }
    | axis_path { YYGUARD; XP_PATH($$, $1); }
    | filter_expr
    ;
axis_path
    : axis_step
    | axis_path '/' step_expr { YYGUARD; ADD_BEFORE($3, $2); BUILD($$, TMP_LIST, $1, $3); }
    | axis_path SlashSlash__first_slash '/' step_expr
      { YYGUARD; RENAME($3, RPT_SlashSlash__second_slash); BUILD($2, RPN_XP_Step, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;
relative_path
    : step_expr
    | relative_path '/' step_expr { YYGUARD; ADD_BEFORE($3, $2); BUILD($$, TMP_LIST, $1, $3); }
    | relative_path SlashSlash__first_slash '/' step_expr
      { YYGUARD; RENAME($3, RPT_SlashSlash__second_slash); BUILD($2, RPN_XP_Step, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;
step_expr
    : axis_step
    | filter_expr { YYGUARD; WRAP($$, RPN_XP_Step); }
    ;
axis_step
    : forward_step { YYGUARD; WRAP($$, RPN_XP_Step); }
    | forward_step predicate_list { YYGUARD; BUILD($$, RPN_XP_Step, $1, $2); }
    | reverse_step { YYGUARD; WRAP($$, RPN_XP_Step); }
    | reverse_step predicate_list { YYGUARD; BUILD($$, RPN_XP_Step, $1, $2); }
    ;
forward_step
    : forward_axis node_test { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NAMESPACE ColonColon node_test
      { if (!EXPLORING) { XP_MESSAGE($1, SEV_WARNING, "Namespace axis not supported"); }
        YYGUARD; WRAP($1, RPN_XP_NotSupported); BUILD($$, TMP_LIST, $1, $3); }
    | '@' node_test { YYGUARD; WRAP($1, RPN_XP_Axis); BUILD($$, TMP_LIST, $1, $2); }
    | '.' { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | node_test
    ;
forward_axis
    : CHILD ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | DESCENDANT ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | ATTRIBUTE ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | SELF ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | DESCENDANT_OR_SELF ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | FOLLOWING_SIBLING ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | FOLLOWING ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    ;
reverse_step
    : reverse_axis node_test { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DotDot { YYGUARD; WRAP($$, RPN_XP_Axis); }
    ;
reverse_axis
    : PARENT ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | ANCESTOR ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | PRECEDING_SIBLING ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | PRECEDING ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    | ANCESTOR_OR_SELF ColonColon { YYGUARD; WRAP($$, RPN_XP_Axis); }
    ;
node_test
    : kind_test
    | name_test { YYGUARD; WRAP($$, RPN_XP_NameTest); WRAP($$, RPN_XP_NodeTest); }
    ;
name_test
    : qname
    | NameTestAsterisk
    | ncname ':' '*' { YYGUARD; XP_PREFIX($$, $1, $2, $3); }
    | NameTestAsterisk ':' ncname { YYGUARD; XP_PREFIX($$, $1, $2, $3); }
    ;
kind_test
    : DOCUMENT_NODE '(' ')'
    | DOCUMENT_NODE '(' element_test ')'
    | DOCUMENT_NODE '(' schema_element_test ')'
    | element_test
    | schema_element_test
    | attribute_test
    | PROCESSING_INSTRUCTION
      { XP_REFUSE($1, "Processing instruction nodes not supported"); YYGUARD; WRAP($$, RPN_XP_NotSupported); }
    | PROCESSING_INSTRUCTION '(' ')'
      { XP_REFUSE($1, "Processing instructions not supported"); YYGUARD; WRAP($$, RPN_XP_NotSupported); }
    | PROCESSING_INSTRUCTION '(' StringLiteral ')'
      { XP_REFUSE($1, "Processing instructions not supported"); YYGUARD; WRAP($$, RPN_XP_NotSupported); }
    | PROCESSING_INSTRUCTION '(' ncname ')'
      { XP_REFUSE($1, "Processing instructions not supported"); YYGUARD; WRAP($$, RPN_XP_NotSupported); }
    | COMMENT '(' ')' { XP_REFUSE($1, "Comment nodes not supported"); YYGUARD; WRAP($$, RPN_XP_NotSupported); }
    | TEXT_ '(' ')' { YYGUARD; WRAP($1, RPN_XP_NodeType); BUILD($$, RPN_XP_NodeTest, $1, $2, $3); }
    | NODE '(' ')' { YYGUARD; WRAP($1, RPN_XP_NodeType); BUILD($$, RPN_XP_NodeTest, $1, $2, $3); }
    ;
element_test
    : ELEMENT '(' ')'
    | ELEMENT '(' element_name_or_wildcard ')'
    | ELEMENT '(' element_name_or_wildcard ',' qname ')'
    | ELEMENT '(' element_name_or_wildcard ',' qname '?' ')'
    ;
element_name_or_wildcard
    : qname
    | '*'
    ;
schema_element_test
    : SCHEMA_ELEMENT '(' qname ')'
    ;
attribute_test
    : ATTRIBUTE '(' ')'
    | ATTRIBUTE '(' element_name_or_wildcard ')'
    | ATTRIBUTE '(' element_name_or_wildcard ',' qname ')'
    ;
predicate_list
    : predicate { YYGUARD; BUILD($$, RPN_XP_PredicateList, $1); CHECK_EVENT($$, 40); }
    | predicate_list predicate { YYGUARD; APPEND($1, $2); }
    ;
predicate
    : '[' expr ']' { YYGUARD; WRAP($2, RPN_XP_Predicate); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
filter_expr
    : primary_expr
    | primary_expr predicate_list { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 78); }
    ;
primary_expr
    : DollarIdentifier
    | '(' ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 71); }
    | '(' expr ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    | StringLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 209); }
    | IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 216); }
    | DecimalLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 217); }
    | FloatLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 217); }
    | function_call { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 201); }
    ;
function_call
    : qname '(' ')' { YYGUARD; BUILD($$, RPN_XP_FunctionCall, $1, $2, $3); }
    | qname '(' param_list ')' { YYGUARD; BUILD($$, RPN_XP_FunctionCall, $1, $2, $3, $4); }
    ;
param_list
    : expr_single { YYGUARD; WRAP($1, RPN_XP_Param); BUILD($$, TMP_LIST, $1); }
    | param_list ',' expr_single { YYGUARD; WRAP($3, RPN_XP_Param); APPEND($1, $2, $3); }
    ;
qname
    : ncname
    | ncname ':' ncname { YYGUARD; XP_PREFIX($$, $1, $2, $3); }
    ;
ncname
    : Identifier
    | error [ XP_CLEARIN(); if (!yytrial) XP_RECOVERED_NAME($1); ]
    ;
%%
