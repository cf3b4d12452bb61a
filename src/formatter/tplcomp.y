/* The formatter template language: definitions of templates, aliases and
   macros, directives, and template bodies of pattern elements, operators,
   conditions and macro calls. Actions build TPL_ trees on the template
   chunk, compute each value's pattern attributes (may be empty, minimum
   token count, maximum node count) and enter the definitions into the
   formatter. */
%{
#include "formatter/tplcomp_parser.h"
#include "parser/grammar_actions.h"
#define TPL(kind) ::ZK7NS::tpl::kind
#define ATTR(v, e, n, x) ::ZK7NS::TplCompParser::SetAttr((v), (e), (n), (x))
#define CHECK(expr)                 \
  do {                              \
    int tpl_rc_ = (expr);           \
    if (tpl_rc_ != 0) return tpl_rc_; \
  } while (0)
%}

%token WsBeforeHash Ws Ws2 IntegerLiteral Identifier Variable MacroDefinitionName
%token KeywordValue UnknownKeywordValue ChildTemplateName ChildTemplateAliasName StringLiteral
%token RightMargin LeftMargin InputTabsize IndentSize KeywordTemplate Macro Define End
%token TemplateName TemplateBase MacroDefinitionTplArg MacroDefinitionSubstArg MacroVariable
%token If MacroNameStart ASGN OP_ParameterStart
%token Esc_Hash Esc_Ampersand Esc_Asterisk Esc_PlusSign Esc_LessThan Esc_GreaterThan Esc_QuestionMark
%token Esc_LeftBracket Esc_Backslash Esc_RightBracket Esc_Caret Esc_LeftBrace Esc_VerticalBar
%token Esc_RightBrace Esc_Tilde Esc_DegreeSign
%token FormatString CaseInsensitive RegExp RequiredSpace WildCards
%token PLOMBA AmPm Dd Hh12 Hh24 Mm Mins Secs Wn Yyyy Month Day Version Version2 Version3 FYKE
%token Here CurrentMargin CurrentTemplate Parent Grandparent Greatgrandparent
%token OP_AlignColsStart OP_Comment OP_Copy OP_DeepCopy OP_BulkCopy OP_List OP_Local OP_TryLocal
%token OP_Lmargin OP_LmarginStart OP_LmarginCStart OP_Rmargin OP_RmarginStart OP_Right OP_Oneliner
%token OP_Wordwrap OP_SyncLists OP_Lower OP_Upper OP_InitCaps OP_MixedCaps OP_Source OP_MinStart OP_MaxStart
%token SOP_ColStart SOP_Sp SOP_Blankline SOP_BlanklineStart SOP_CopyBlanklines SOP_Newline SOP_Space
%token SOP_SpaceStart SOP_PreSpace SOP_PreSpaceStart SOP_Prompt SOP_PromptStart SOP_NewlineLimitStart
%token SOP_PushLmargin SOP_PushLmarginStart SOP_PopLmargin SOP_Fyke
%token Else Elsif Endif Nomatch When
%token BI_Identifier BI_Literal BI_Keyword BI_Label BI_Node BI_ChunkComment

%start template_text

%%

template_text
  : opt_separators definition_list                { YYGUARD; this->CompleteSet(); }
  | opt_separators definition_list WsBeforeHash   { YYGUARD; this->CompleteSet(); }
  | opt_separators definition_list separators     { YYGUARD; this->CompleteSet(); }
  | opt_separators WsBeforeHash                   { YYGUARD; this->CompleteSet(); }
  | opt_separators                                { YYGUARD; this->CompleteSet(); }
  ;

opt_separators
  : /* empty */ { YYGUARD; $$ = 0; }
  | separators
  ;

definition_list
  : definition
  | WsBeforeHash definition
  | definition_list WsBeforeHash definition
  ;

definition
  : template_definition
  | alias_definition
  | macro_definition
  | directive
  ;

template_definition
  : TemplateName separators body
      { YYGUARD; BUILD($$, TPL(TPL_Definition), $1, $2, $3); CHECK(this->DefineTemplate($$, $1, nullptr, nullptr, $3)); }
  | TemplateName fyke_mark separators body
      { YYGUARD; BUILD($$, TPL(TPL_Definition), $1, $2, $3, $4); CHECK(this->DefineTemplate($$, $1, &$2, nullptr, $4)); }
  ;

alias_definition
  : TemplateName WsBeforeHash TemplateBase separators body
      { YYGUARD; BUILD($$, TPL(TPL_Definition), $1, $4, $5); CHECK(this->DefineTemplate($$, $1, nullptr, &$3, $5)); }
  | TemplateName fyke_mark WsBeforeHash TemplateBase separators body
      { YYGUARD; BUILD($$, TPL(TPL_Definition), $1, $5, $6); CHECK(this->DefineTemplate($$, $1, &$2, &$4, $6)); }
  ;

fyke_mark
  : ':' FYKE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;

macro_definition
  : Macro separators StringLiteral separators body
      { YYGUARD; BUILD($$, TPL(TPL_Definition), $1, $2, $3, $4, $5); CHECK(this->DefineMacro($$, $3, nullptr, $5)); }
  | Macro separators StringLiteral separators parameter_list separators body
      { YYGUARD; BUILD($$, TPL(TPL_Definition), $1, $2, $3, $4, $5, $6, $7); CHECK(this->DefineMacro($$, $3, &$5, $7)); }
  ;

parameter_list
  : macro_parameter                            { YYGUARD; BUILD($$, TPL(TPL_MacroParameters), $1); }
  | parameter_list separators macro_parameter  { YYGUARD; APPEND($$, $3); }
  ;

macro_parameter
  : MacroDefinitionTplArg
  | MacroDefinitionSubstArg
  ;

directive
  : RightMargin separators IntegerLiteral
      { YYGUARD; CHECK(this->CheckRightMargin($3)); BUILD($$, TPL(TPL_RightMargin), $1, $2, $3); }
  | LeftMargin separators IntegerLiteral    { YYGUARD; BUILD($$, TPL(TPL_LeftMargin), $1, $2, $3); }
  | InputTabsize separators IntegerLiteral  { YYGUARD; BUILD($$, TPL(TPL_InputTabsize), $1, $2, $3); }
  | IndentSize separators IntegerLiteral    { YYGUARD; BUILD($$, TPL(TPL_IndentSize), $1, $2, $3); }
  | KeywordTemplate separators keyword_target
      { YYGUARD; BUILD($$, TPL(TPL_KeywordTemplate), $1, $2, $3); }
  | KeywordTemplate separators operator keyword_target
      { YYGUARD; BUILD($$, TPL(TPL_KeywordTemplate), $1, $2, $3, $4); }
  | KeywordTemplate separators open_tag keyword_target close_tag
      { YYGUARD; BUILD($$, TPL(TPL_KeywordTemplate), $1, $2, $3, $4); }
  | KeywordTemplate separators open_tag operator keyword_target close_tag
      { YYGUARD; BUILD($$, TPL(TPL_KeywordTemplate), $1, $2, $3, $4, $5); }
  | Define separators ChildTemplateAliasName  { YYGUARD; BUILD($$, TPL(TPL_Define), $1, $2, $3); }
  | End  { YYGUARD; BUILD($$, TPL(TPL_End), $1); this->CompleteSet(); return GLR_ACCEPT; }
  ;

keyword_target
  : StringLiteral
  | BI_Keyword
  ;

separators
  : Ws2             { YYGUARD; BUILD($$, TMP_LIST2, $1); }
  | separators Ws2  { YYGUARD; APPEND($$, $2); }
  ;

/* ---- bodies */

body
  : sequence
  | alternatives
  ;

alternatives
  : sequence '|' sequence
      { YYGUARD; BUILD($$, TPL(TPL_Alternatives), $1, $2, $3); this->Alternative($$, $1, $3); }
  | alternatives '|' sequence
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($1); APPEND($$, $2, $3); this->AlternativeMore($$, a, $3); }
  ;

sequence
  : element           { YYGUARD; BUILD($$, TPL(TPL_Sequence), $1); ATTR($$, TplCompParser::E($1), TplCompParser::N($1), TplCompParser::X($1)); }
  | sequence element  { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($1); APPEND($$, $2); TplCompParser::SeqAppend($$, a, $2); }
  ;

element
  : Ws   { YYGUARD; ATTR($$, true, 0, 0); }
  | '^'  { YYGUARD; ATTR($$, true, 0, 0); }
  | item
  ;

item
  : matched_item
  | '~'            { YYGUARD; ATTR($$, false, 1, 1); }
  | wildcard
  | comment_block  { YYGUARD; ATTR($$, true, 0, 0); }
  ;

wildcard
  : '~' '*'      { YYGUARD; BUILD($$, TPL(TPL_ZeroOrMore), $1, $2); ATTR($$, true, 0, 127); }
  | '~' '+'      { YYGUARD; BUILD($$, TPL(TPL_OneOrMore), $1, $2); ATTR($$, false, 1, 127); }
  | '~' '*' '?'  { YYGUARD; BUILD($$, TPL(TPL_ZeroOrMoreLazy), $1, $2, $3); ATTR($$, true, 0, 127); }
  | '~' '+' '?'  { YYGUARD; BUILD($$, TPL(TPL_OneOrMoreLazy), $1, $2, $3); ATTR($$, false, 1, 127); }
  | '~' '?'      { YYGUARD; BUILD($$, TPL(TPL_Optional), $1, $2); ATTR($$, true, 0, 1); }
  ;

matched_item
  : operators atom
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($2); BUILD($$, TPL(TPL_Operated), $1, $2); ATTR($$, a.e, a.n, a.x); }
  | operators atom '?'
      { YYGUARD; int x = TplCompParser::X($2); BUILD($2, TPL(TPL_Optional), $2, $3); BUILD($$, TPL(TPL_Operated), $1, $2); ATTR($$, true, 0, x); }
  | atom
  | atom '?'
      { YYGUARD; int x = TplCompParser::X($1); BUILD($$, TPL(TPL_Optional), $1, $2); ATTR($$, true, 0, x); }
  | spacing_operator
      { YYGUARD; BUILD($$, TPL(TPL_SpacingOperator), $1); ATTR($$, true, 0, 0); }
  | loop
  | bounds loop
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($2); BUILD($$, TPL(TPL_Loop), $1, $2); ATTR($$, a.e, a.n, a.x); }
  | date_word  { YYGUARD; ATTR($$, false, 1, 1); }
  ;

loop
  : atom '*'      { YYGUARD; CHECK(this->CheckLoop($1)); BUILD($$, TPL(TPL_ZeroOrMore), $1, $2); ATTR($$, true, 0, 127); }
  | atom '+'      { YYGUARD; CHECK(this->CheckLoop($1)); bool e = TplCompParser::E($1); int n = TplCompParser::N($1); BUILD($$, TPL(TPL_OneOrMore), $1, $2); ATTR($$, e, n, 127); }
  | atom '*' '?'  { YYGUARD; CHECK(this->CheckLoop($1)); BUILD($$, TPL(TPL_ZeroOrMoreLazy), $1, $2, $3); ATTR($$, true, 0, 127); }
  | atom '+' '?'  { YYGUARD; CHECK(this->CheckLoop($1)); bool e = TplCompParser::E($1); int n = TplCompParser::N($1); BUILD($$, TPL(TPL_OneOrMoreLazy), $1, $2, $3); ATTR($$, e, n, 127); }
  ;

date_word
  : Yyyy | Mm | Dd | Month | Day | Wn | Hh12 | Hh24 | AmPm | Mins | Secs
  ;

atom
  : KeywordValue           { YYGUARD; ATTR($$, false, 1, 1); }
  | UnknownKeywordValue    { YYGUARD; ATTR($$, false, 1, 1); }
  | StringLiteral          { YYGUARD; CHECK(this->CheckLiteral($1)); ATTR($$, false, 1, 1); }
  | literal_modifiers StringLiteral
      { YYGUARD; CHECK(this->CheckLiteral($2)); BUILD($$, TMP_LIST, $1, $2); ATTR($$, false, 1, 1); }
  | punctuation            { YYGUARD; ATTR($$, false, 1, 1); }
  | silent_escape          { YYGUARD; ATTR($$, false, 0, 0); }
  | ChildTemplateName      { YYGUARD; ATTR($$, false, 1, 1); }
  | ChildTemplateAliasName { YYGUARD; ATTR($$, false, 1, 1); }
  | MacroVariable          { YYGUARD; RENAME($$, 10246); ATTR($$, false, 0, 127); }
  | BI_Identifier          { YYGUARD; ATTR($$, false, 1, 1); }
  | BI_Keyword             { YYGUARD; ATTR($$, false, 1, 1); }
  | BI_Node                { YYGUARD; ATTR($$, false, 1, 1); }
  | BI_Literal             { YYGUARD; ATTR($$, false, 1, 1); }
  | BI_Label               { YYGUARD; ATTR($$, false, 1, 1); }
  | BI_ChunkComment        { YYGUARD; ATTR($$, false, 1, 1); }
  | '{' body '}'
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($2); BUILD($$, TPL(TPL_Group), $1, $2, $3); ATTR($$, a.e, a.n, a.x); }
  | '{' '}'                { YYGUARD; BUILD($$, TPL(TPL_Group), $1, $2); ATTR($$, true, 0, 0); }
  | macro_call
  | condition
  | open_tag
  | close_tag
  ;

literal_modifiers
  : literal_modifier                    { YYGUARD; BUILD($$, TMP_LIST2, $1); }
  | literal_modifiers literal_modifier  { YYGUARD; APPEND($$, $2); }
  ;

literal_modifier
  : CaseInsensitive | RegExp | WildCards | FormatString
  ;

punctuation
  : '.' | ',' | ';' | ')' | '(' | '=' | '!' | '-' | '/' | '%'
  | Esc_Hash | Esc_VerticalBar | Esc_Ampersand | Esc_Asterisk | Esc_PlusSign | Esc_QuestionMark
  | Esc_DegreeSign | Esc_Tilde | Esc_Caret | Esc_LessThan | Esc_GreaterThan | Esc_Backslash
  ;

silent_escape
  : Esc_LeftBracket | Esc_RightBracket | Esc_LeftBrace | Esc_RightBrace | RequiredSpace
  ;

open_tag
  : '<' Identifier '>'      { YYGUARD; BUILD($$, TPL(TPL_OpenTag), $1, $2, $3); }
  ;

close_tag
  : '<' '/' Identifier '>'  { YYGUARD; BUILD($$, TPL(TPL_CloseTag), $1, $2, $3, $4); }
  ;

blanks
  : Ws         { YYGUARD; BUILD($$, TMP_LIST2, $1); ATTR($$, true, 0, 0); }
  | blanks Ws  { YYGUARD; APPEND($$, $2); ATTR($$, true, 0, 0); }
  ;

opt_blanks
  : /* empty */ { YYGUARD; $$ = 0; }
  | blanks
  ;

/* ---- conditions */

condition
  : If blanks Variable opt_blanks branch opt_blanks Endif
      { YYGUARD; int x = TplCompParser::X($5); BUILD($5, TPL(TPL_Then), $5); BUILD($$, TPL(TPL_If), $1, $2, $3, $4, $5, $6, $7); ATTR($$, true, 0, x); }
  | If blanks Variable opt_blanks branch opt_blanks else_or_elsif Endif
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($5), b = TplCompParser::Get($7); BUILD($5, TPL(TPL_Then), $5); BUILD($$, TPL(TPL_If), $1, $2, $3, $4, $5, $6, $7, $8); TplCompParser::SetEither($$, a, b); }
  | If blanks Variable blanks Nomatch blanks else_or_elsif Endif
      { YYGUARD; TplCompParser::Attrs b = TplCompParser::Get($7); BUILD($5, TPL(TPL_Then), $5); BUILD($$, TPL(TPL_If), $1, $2, $3, $4, $5, $6, $7, $8); ATTR($$, b.e, b.n, b.x); }
  ;

else_or_elsif
  : else_part
  | elsif_part
  ;

elsif_part
  : Elsif blanks Variable opt_blanks branch opt_blanks
      { YYGUARD; int x = TplCompParser::X($5); bool e = TplCompParser::E($5); BUILD($5, TPL(TPL_Then), $5); BUILD($$, TPL(TPL_If), $1, $2, $3, $4, $5, $6); ATTR($$, e, 0, x); }
  | Elsif blanks Variable opt_blanks branch opt_blanks else_or_elsif
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($5), b = TplCompParser::Get($7); BUILD($5, TPL(TPL_Then), $5); BUILD($$, TPL(TPL_If), $1, $2, $3, $4, $5, $6, $7); TplCompParser::SetEither($$, a, b); }
  | Elsif blanks Variable blanks Nomatch blanks else_part
      { YYGUARD; TplCompParser::Attrs b = TplCompParser::Get($7); BUILD($5, TPL(TPL_Then), $5); BUILD($$, TPL(TPL_If), $1, $2, $3, $4, $5, $6, $7); ATTR($$, b.e, b.n, b.x); }
  ;

else_part
  : Else opt_blanks branch opt_blanks
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($3); BUILD($$, TPL(TPL_Else), $1, $2, $3, $4); ATTR($$, a.e, a.n, a.x); }
  | Else blanks Nomatch blanks
      { YYGUARD; BUILD($$, TPL(TPL_Else), $1, $2, $3, $4); ATTR($$, false, 127, 0); }
  ;

branch
  : '{' body '}'
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($2); BUILD($2, TPL(TPL_Branch), $2); BUILD($$, TMP_LIST, $1, $2, $3); ATTR($$, a.e, a.n, a.x); }
  | '{' '}'    { YYGUARD; BUILD($$, TPL(TPL_EmptyBranch), $1, $2); ATTR($$, true, 0, 0); }
  | condition
      { YYGUARD; TplCompParser::Attrs a = TplCompParser::Get($1); BUILD($$, TPL(TPL_Branch), $1); ATTR($$, a.e, a.n, a.x); }
  ;

/* ---- macro calls */

macro_call
  : MacroNameStart opt_blanks '%'
      { YYGUARD; BUILD($1, TPL(TPL_MacroName), $1); BUILD($$, TPL(TPL_MacroCall), $1, $2, $3); CHECK(this->CheckMacroCall($$, $1, nullptr)); }
  | MacroNameStart macro_arguments opt_blanks '%'
      { YYGUARD; BUILD($1, TPL(TPL_MacroName), $1); BUILD($$, TPL(TPL_MacroCall), $1, $2, $3, $4); CHECK(this->CheckMacroCall($$, $1, &$2)); }
  ;

macro_arguments
  : macro_argument                  { YYGUARD; BUILD($$, TPL(TPL_MacroArguments), $1); }
  | macro_arguments macro_argument  { YYGUARD; APPEND($$, $2); }
  ;

macro_argument
  : blanks '{' body '}'
      { YYGUARD; if (TplCompParser::E($3)) CHECK(this->Error($1, "Macro subtemplate argument contains empty paths"));
        BUILD($2, TPL(TPL_Group), $2, $3, $4); BUILD($$, TPL(TPL_MacroBodyArgument), $2); }
  | blanks StringLiteral  { YYGUARD; BUILD($$, TPL(TPL_MacroTextArgument), $2); }
  ;

/* ---- operators and expressions */

operators
  : operator            { YYGUARD; BUILD($$, TPL(TPL_Operators), $1); }
  | operators operator  { YYGUARD; APPEND($$, $2); }
  ;

operator
  : OP_AlignColsStart blanks '@' Variable ']'              { YYGUARD; BUILD($$, TPL(TPL_AlignCols), $1, $2, $3, $4, $5); }
  | OP_AlignColsStart blanks '@' Variable when_clause ']'  { YYGUARD; BUILD($$, TPL(TPL_AlignCols), $1, $2, $3, $4, $5, $6); }
  | OP_Lmargin                                  { YYGUARD; BUILD($$, TPL(TPL_Lmargin), $1); }
  | OP_LmarginStart blanks ']'                  { YYGUARD; BUILD($$, TPL(TPL_Lmargin), $1, $2, $3); }
  | OP_LmarginStart opt_blanks position ']'     { YYGUARD; BUILD($$, TPL(TPL_Lmargin), $1, $2, $3, $4); }
  | OP_LmarginStart opt_blanks position when_clause ']'  { YYGUARD; BUILD($$, TPL(TPL_LmarginC), $1, $2, $3, $4, $5); }
  | OP_LmarginCStart opt_blanks position ']'    { YYGUARD; BUILD($$, TPL(TPL_LmarginC), $1, $2, $3, $4); }
  | OP_LmarginCStart opt_blanks position when_clause ']'  { YYGUARD; BUILD($$, TPL(TPL_LmarginC), $1, $2, $3, $4, $5); }
  | OP_Rmargin                                  { YYGUARD; BUILD($$, TPL(TPL_Rmargin), $1); }
  | OP_RmarginStart blanks ']'                  { YYGUARD; BUILD($$, TPL(TPL_Rmargin), $1, $2, $3); }
  | OP_RmarginStart opt_blanks position ']'     { YYGUARD; BUILD($$, TPL(TPL_Rmargin), $1, $2, $3, $4); }
  | OP_ParameterStart opt_blanks parameter_assignments ']'  { YYGUARD; BUILD($$, TPL(TPL_Parameter), $1, $2, $3, $4); }
  | OP_ParameterStart opt_blanks parameter_assignments when_clause ']'  { YYGUARD; BUILD($$, TPL(TPL_Parameter), $1, $2, $3, $4, $5); }
  | OP_SyncLists   { YYGUARD; BUILD($$, TPL(TPL_SyncLists), $1); }
  | OP_List        { YYGUARD; BUILD($$, TPL(TPL_List), $1); }
  | OP_Right       { YYGUARD; BUILD($$, TPL(TPL_Right), $1); }
  | OP_Copy        { YYGUARD; BUILD($$, TPL(TPL_Copy), $1); }
  | OP_DeepCopy    { YYGUARD; BUILD($$, TPL(TPL_DeepCopy), $1); }
  | OP_BulkCopy    { YYGUARD; BUILD($$, TPL(TPL_BulkCopy), $1); }
  | OP_Upper       { YYGUARD; BUILD($$, TPL(TPL_Upper), $1); }
  | OP_Lower       { YYGUARD; BUILD($$, TPL(TPL_Lower), $1); }
  | OP_InitCaps    { YYGUARD; BUILD($$, TPL(TPL_InitCaps), $1); }
  | OP_MixedCaps   { YYGUARD; BUILD($$, TPL(TPL_MixedCaps), $1); }
  | OP_Source      { YYGUARD; BUILD($$, TPL(TPL_Source), $1); }
  | OP_TryLocal    { YYGUARD; BUILD($$, TPL(TPL_TryLocal), $1); }
  | OP_Local       { YYGUARD; BUILD($$, TPL(TPL_Local), $1); }
  | OP_Oneliner    { YYGUARD; BUILD($$, TPL(TPL_Oneliner), $1); }
  | OP_Wordwrap    { YYGUARD; BUILD($$, TPL(TPL_Wordwrap), $1); }
  ;

when_clause
  : blanks When blanks Variable opt_blanks  { YYGUARD; BUILD($$, TPL(TPL_When), $1, $2, $3, $4, $5); }
  ;

bounds
  : min_bound
  | max_bound
  | min_bound max_bound  { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;

min_bound
  : OP_MinStart opt_blanks bound_expression ']'  { YYGUARD; BUILD($$, TPL(TPL_Min), $1, $2, $3, $4); }
  ;

max_bound
  : OP_MaxStart opt_blanks bound_expression ']'  { YYGUARD; BUILD($$, TPL(TPL_Max), $1, $2, $3, $4); }
  ;

bound_expression
  : bound_term opt_blanks                        { YYGUARD; BUILD($$, TPL(TPL_Expression), $1, $2); }
  | sign bound_term opt_blanks                   { YYGUARD; BUILD($$, TPL(TPL_Expression), $1, $2, $3); }
  | bound_expression sign bound_term opt_blanks  { YYGUARD; APPEND($$, $2, $3, $4); }
  ;

bound_term
  : IntegerLiteral | Variable | MacroVariable
  ;

sign
  : '+' opt_blanks  { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | '-' opt_blanks  { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;

position
  : position_term opt_blanks                { YYGUARD; BUILD($$, TPL(TPL_Expression), $1, $2); }
  | sign position_term opt_blanks           { YYGUARD; BUILD($$, TPL(TPL_Expression), $1, $2, $3); }
  | position sign position_term opt_blanks  { YYGUARD; APPEND($$, $2, $3, $4); }
  ;

position_term
  : '^'
  | position_operand blanks '^'  { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | position_operand '^'         { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | position_operand
  ;

position_operand
  : IntegerLiteral
  | '@' Variable  { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | Variable | MacroVariable | CurrentTemplate | Parent | Grandparent | Greatgrandparent | CurrentMargin | Here
  ;

parameter_assignments
  : parameter_assignment  { YYGUARD; BUILD($$, TPL(TPL_Parameters), $1); }
  | parameter_assignments ';' opt_blanks '@' parameter_assignment  { YYGUARD; APPEND($$, $2, $3, $4, $5); }
  ;

parameter_assignment
  : Variable opt_blanks '=' opt_blanks           { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | Variable opt_blanks '=' opt_blanks position  { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
  ;

spacing_operator
  : SOP_Blankline        { YYGUARD; BUILD($$, TPL(TPL_Blankline), $1); }
  | SOP_CopyBlanklines   { YYGUARD; BUILD($$, TPL(TPL_CopyBlanklines), $1); }
  | SOP_Newline          { YYGUARD; BUILD($$, TPL(TPL_Newline), $1); }
  | SOP_Sp               { YYGUARD; BUILD($$, TPL(TPL_Sp), $1); }
  | SOP_Prompt           { YYGUARD; BUILD($$, TPL(TPL_Prompt), $1); }
  | SOP_Space            { YYGUARD; BUILD($$, TPL(TPL_Space), $1); }
  | SOP_PreSpace         { YYGUARD; BUILD($$, TPL(TPL_PreSpace), $1); }
  | SOP_PushLmargin      { YYGUARD; BUILD($$, TPL(TPL_PushLmargin), $1); }
  | SOP_PopLmargin       { YYGUARD; BUILD($$, TPL(TPL_PopLmargin), $1); }
  | SOP_Fyke             { YYGUARD; BUILD($$, TPL(TPL_Fyke), $1); }
  | SOP_BlanklineStart opt_blanks position ']'      { YYGUARD; BUILD($$, TPL(TPL_Blankline), $1, $2, $3, $4); }
  | SOP_NewlineLimitStart opt_blanks position ']'   { YYGUARD; BUILD($$, TPL(TPL_NewlineLimit), $1, $2, $3, $4); }
  | SOP_ColStart opt_blanks position ']'            { YYGUARD; BUILD($$, TPL(TPL_Column), $1, $2, $3, $4); }
  | SOP_SpaceStart opt_blanks position ']'          { YYGUARD; BUILD($$, TPL(TPL_Space), $1, $2, $3, $4); }
  | SOP_PreSpaceStart opt_blanks position ']'       { YYGUARD; BUILD($$, TPL(TPL_PreSpace), $1, $2, $3, $4); }
  | SOP_PromptStart opt_blanks StringLiteral ']'    { YYGUARD; BUILD($$, TPL(TPL_Prompt), $1, $2, $3, $4); }
  | SOP_PushLmarginStart blanks ']'                 { YYGUARD; BUILD($$, TPL(TPL_PushLmargin), $1, $2, $3); }
  | SOP_PushLmarginStart opt_blanks position ']'    { YYGUARD; BUILD($$, TPL(TPL_PushLmargin), $1, $2, $3, $4); }
  ;

/* ---- comment blocks */

comment_block
  : OP_Comment '{' comment_items '}'  { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  ;

comment_items
  : comment_item                { YYGUARD; BUILD($$, TMP_LIST2, $1); }
  | comment_items comment_item  { YYGUARD; APPEND($$, $2); }
  ;

comment_item
  : StringLiteral | Yyyy | Mm | Dd | Wn | Hh12 | Hh24 | Mins | Secs | Version | Version2 | Version3 | Ws
  | Month '(' name_list ')'
      { if (TplCompParser::ListCount($3) != 12) return GLR_KILL_THREAD; YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | Day '(' name_list ')'
      { if (TplCompParser::ListCount($3) != 7) return GLR_KILL_THREAD; YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
  | AmPm '(' name_word ',' name_word ')'  { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
  ;

name_list
  : name_word                { TplCompParser::SetCount($$, 1); YYGUARD; BUILD($$, TMP_LIST2, $1); TplCompParser::SetCount($$, 1); }
  | name_list ',' name_word  { int n = TplCompParser::ListCount($1) + 1; TplCompParser::SetCount($$, n); YYGUARD; APPEND($$, $2, $3); TplCompParser::SetCount($$, n); }
  ;

name_word
  : Identifier | ChildTemplateAliasName | ChildTemplateName | KeywordValue | UnknownKeywordValue
  ;

%%
