// TplCompParser: the compiler of formatter templates. Its lexer reads the
// template language (directives, definitions, pattern elements, operators,
// conditions, macro calls, tags, comments); its grammar (tplcomp.y) builds
// TPL_ trees on the chunk that holds the template text and enters template
// and macro definitions into a formatter.
#ifndef ZK7_FORMATTER_TPLCOMP_PARSER_H
#define ZK7_FORMATTER_TPLCOMP_PARSER_H

#include <string>
#include <vector>

#include "parser/anyparser.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class Formatter;

namespace tpl {

// Node kinds of template trees (above the grammar node kinds of SQL).
enum TplKind : unsigned int {
  TPL_Alternatives = 42034, TPL_Optional = 42036, TPL_ZeroOrMore = 42037, TPL_OneOrMore = 42038,
  TPL_ZeroOrMoreLazy = 42039, TPL_OneOrMoreLazy = 42040, TPL_OpenTag = 42041, TPL_Group = 42042,
  TPL_If = 42043, TPL_Then = 42044, TPL_Else = 42045, TPL_Branch = 42046, TPL_EmptyBranch = 42047,
  TPL_CloseTag = 42048, TPL_SpacingOperator = 42049, TPL_Sequence = 42050, TPL_Definition = 42051,
  TPL_MacroName = 42052, TPL_MacroBodyArgument = 42053, TPL_MacroTextArgument = 42054,
  TPL_MacroArguments = 42055, TPL_MacroParameters = 42056, TPL_MacroCall = 42057, TPL_RightMargin = 42058,
  TPL_LeftMargin = 42059, TPL_InputTabsize = 42060, TPL_IndentSize = 42061, TPL_KeywordTemplate = 42062,
  TPL_Operated = 42063, TPL_Loop = 42064, TPL_Operators = 42065, TPL_Expression = 42066, TPL_Define = 42068,
  TPL_End = 42069, TPL_Parameters = 42070, TPL_When = 42071, TPL_AlignCols = 42072, TPL_Copy = 42074,
  TPL_DeepCopy = 42075, TPL_BulkCopy = 42076, TPL_List = 42077, TPL_Local = 42078, TPL_TryLocal = 42079,
  TPL_Lmargin = 42080, TPL_LmarginC = 42081, TPL_Rmargin = 42082, TPL_Parameter = 42083,
  TPL_Oneliner = 42084, TPL_Wordwrap = 42085, TPL_Right = 42086, TPL_SyncLists = 42087, TPL_Lower = 42088,
  TPL_Upper = 42089, TPL_InitCaps = 42090, TPL_MixedCaps = 42091, TPL_Source = 42092, TPL_Min = 42093,
  TPL_Max = 42094, TPL_Column = 42095, TPL_Sp = 42096, TPL_Blankline = 42097, TPL_CopyBlanklines = 42098,
  TPL_NewlineLimit = 42099, TPL_Newline = 42100, TPL_Space = 42101, TPL_PreSpace = 42102,
  TPL_Prompt = 42103, TPL_PushLmargin = 42104, TPL_PopLmargin = 42105, TPL_Fyke = 42106
};

// Name of a template node kind ("TPL_Sequence"); null for other kinds.
const char* KindName(unsigned int kind);

}  // namespace tpl

// Expected tokens of template syntax messages, with their display names.
class TplCompTokenList : public AnyParserTokenList {
 public:
  TplCompTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override;
};

class TplCompParser : public AnyParser {
#include "tplcomp_decl.inc"
  TplCompParser(Chunk* chunk, Formatter* formatter);
  ~TplCompParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "TPLCOMP"; }
  void Init() override;
  int yylex1() override;
  GLRExpectedTokenList* CreateTokenList() override { return new TplCompTokenList(); }
  void yyerror() {}

  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

  // Pattern attributes of a value: may be empty, minimum token count,
  // maximum node count (127 unbounded).
  struct Attrs {
    bool e;
    int n;
    int x;
  };
  static void SetAttr(AnyParserValue& v, bool e, int n, int x);
  static bool E(const AnyParserValue& v) { return v.spare != 0; }
  static int N(const AnyParserValue& v) { return v.mintokencount; }
  static int X(const AnyParserValue& v) { return v.maxnodecount; }
  static Attrs Get(const AnyParserValue& v) { return Attrs{E(v), N(v), X(v)}; }
  static void SeqAppend(AnyParserValue& seq, const Attrs& before, const AnyParserValue& element);
  static void SetEither(AnyParserValue& v, const Attrs& a, const Attrs& b);
  void Alternative(AnyParserValue& v, const AnyParserValue& a, const AnyParserValue& b);
  void AlternativeMore(AnyParserValue& v, const Attrs& before, const AnyParserValue& b);
  static int ListCount(const AnyParserValue& v) { return v.maxnodecount; }
  static void SetCount(AnyParserValue& v, int n) { v.maxnodecount = static_cast<unsigned char>(n > 127 ? 127 : n); }

  // Semantic checks and definition actions; each returns the engine's
  // control code of the message it raised (0 to go on).
  int Error(const AnyParserValue& at, const char* text);
  int DefineTemplate(AnyParserValue& definition, AnyParserValue& name, AnyParserValue* fyke, AnyParserValue* base,
                     AnyParserValue& body);
  int DefineMacro(AnyParserValue& definition, AnyParserValue& name, AnyParserValue* parameters,
                  AnyParserValue& body);
  int CheckRightMargin(const AnyParserValue& number);
  int CheckLoop(const AnyParserValue& atom);
  int CheckLiteral(const AnyParserValue& literal);
  int CheckMacroCall(AnyParserValue& call, AnyParserValue& name, AnyParserValue* arguments);
  void CompleteSet();

 private:
  int peek(unsigned int ahead) const;
  int lex_identifier();
  int lex_hash();
  int lex_bracket();
  int lex_escape();
  int whitespace();
  // Lexer errors end the token stream with terminal 0.
  int lexer_error(const char* text);
  void note_header_token(int terminal);

  ResWordTable::Iter m_reserved_cursor;
  GLRString m_previous_template;
  bool m_macro_name_expected;
  bool m_variable_expected;
  bool m_tag_mode;
  Formatter* m_formatter;
  bool m_fyke_group;
  int m_newline_count;
  bool m_body_whitespace;
  // What the last '#' word began: 0 a body, 1 a template header, 2 a macro
  // header, 3 a directive.
  int m_header;
  bool m_macro_name_seen;
  // Brace depth and the depths at which macro invocations stand open.
  int m_brace_depth;
  std::vector<int> m_invocations;
  // Newline count in force at each template name, in text order, and the
  // next one a definition action takes.
  std::vector<int> m_name_newlines;
  size_t m_next_name;
};

}  // namespace ZK7NS

#endif
