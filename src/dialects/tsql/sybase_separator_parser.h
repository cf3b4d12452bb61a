// SybaseSeparatorParser: the statement splitter of Sybase scripts (language 50). One cut is one batch up to its
// terminator or a user batch command line, typed from the head of its first
// statement by the grammar sybase_separator_rules.y; the lexer and the
// terminator tests are BatchSplitter's (tsql_batch_splitter.h).
#ifndef ZK7_DIALECTS_TSQL_SYBASE_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_TSQL_SYBASE_SEPARATOR_PARSER_H

#include "dialects/tsql/tsql_batch_splitter.h"

namespace ZK7NS {

class SybaseSeparatorParserTokenList : public AnyParserTokenList {
 public:
  SybaseSeparatorParserTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class SybaseSeparatorParser : public BatchSplitter<AnySybaseParser> {
#include "sybase_separator_decl.inc"
  SybaseSeparatorParser();
  ~SybaseSeparatorParser() override;

  static ResWordTable* m_ResWordList;
  static void Setup();
  // Builds the table unless it exists, once per process and safe against
  // concurrent callers; true when this call built it.
  static bool SetupOnce();
  static const char* const m_free_text_mode_description[2];

  int yylex() override { return next_token(); }
  const char* GetName() const override { return "SYBASE SEPARATOR"; }
  void Init() override { init_cut(); }
  int yylex1() override { return lex(); }
  const char* GetFreeTextModeDescription(int mode) const override {
    return mode >= 0 && mode <= 1 ? m_free_text_mode_description[mode] : "";
  }
  int GetCannedTokenID(unsigned int code) override { return code == 4 ? BATCH_CHUNK_TYPE_IS_BATCH : 0; }
};

}  // namespace ZK7NS

#endif
