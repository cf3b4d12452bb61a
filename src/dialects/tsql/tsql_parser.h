// TSqlParser: the deep parser of Transact-SQL and Azure chunks (languages 20
// and 21). It runs the GLR engine over the generated T-SQL grammar
// (tsql_decl.inc, joined from the numbered fragments in grammar/) with the
// family lexer of tsql_lexer.h. Azure chunks differ only by their extension
// bit 16 (set by their chunk list), which the SQL Azure checks read.
#ifndef ZK7_DIALECTS_TSQL_TSQL_PARSER_H
#define ZK7_DIALECTS_TSQL_TSQL_PARSER_H

#include "dialects/tsql/tsql_lexer.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the T-SQL parser: the framework's display names.
class TSqlTokenList : public AnyParserTokenList {
 public:
  TSqlTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class TSqlParser : public TSqlFamilyLexer<AnyTSqlParser> {
#include "tsql_decl.inc"
  TSqlParser();
  ~TSqlParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "T-SQL"; }
  GLRExpectedTokenList* CreateTokenList() override { return new TSqlTokenList(); }
  void Init() override;
  int yylex1() override { return lex(); }

  // A word reserved in the current chunk's own target version (the
  // identifier recovery reports it); false when the chunk has none.
  bool ForbiddenIdentifier(const char* text);
  bool ForbiddenIdentifier(const char* text, unsigned long len);

  // Directive effects (grammar actions) act only when nothing but white
  // space and comments follows the directive's last token in the chunk.
  bool DirectiveEndsChunk() const;

  // The tree root of the statement sequence: set at the first statement,
  // its last token moved along as statements are appended.
  void StartRoot(AnyParserValue& list);
  void ExtendRoot(const AnyParserValue& list);

  // The reserved-word table built from tsql_keyword_rows.
  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

 private:
  // The parser's empty value, handed to the engine for empty rules.
  AnyParserValue default_token;
  Node* m_root;  // the chunk node set by StartRoot in this parse
};

}  // namespace ZK7NS

#endif
