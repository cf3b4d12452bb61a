// SybaseParser: the deep parser of Sybase chunks (language 50). It runs the
// GLR engine over the generated Sybase grammar (sybase_decl.inc, joined from
// the numbered fragments in sybase_grammar/) with the family lexer of
// tsql_lexer.h in its Sybase form. The grammar is its own: start symbol,
// statement lists, directives and tables; it shares with T-SQL only the
// action kit, the node kinds and the categories.
#ifndef ZK7_DIALECTS_TSQL_SYBASE_PARSER_H
#define ZK7_DIALECTS_TSQL_SYBASE_PARSER_H

#include "dialects/tsql/tsql_lexer.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the Sybase parser: the framework's display names.
class SybaseTokenList : public AnyParserTokenList {
 public:
  SybaseTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class SybaseParser : public TSqlFamilyLexer<AnySybaseParser> {
#include "sybase_decl.inc"
  SybaseParser();
  ~SybaseParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "SYBASE"; }
  GLRExpectedTokenList* CreateTokenList() override { return new SybaseTokenList(); }
  void Init() override;
  int yylex1() override { return lex(); }

  // Directive effects (grammar actions) act only when nothing but white
  // space and comments follows the directive's last token in the chunk.
  bool DirectiveEndsChunk() const;

  // The root of the batch's statement list: set at the first statement (a
  // chunk node over the list), its last token moved to the end of the
  // list's last statement as statements are appended.
  void StartRoot(AnyParserValue& list);
  void ExtendRoot();

  // The reserved-word table built from sybase_keyword_rows.
  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

 private:
  Node* m_root;  // the chunk node set by StartRoot in this parse
};

}  // namespace ZK7NS

#endif
