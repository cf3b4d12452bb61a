// OranamesParser: the deep parser of network-names chunks (language 12). Its
// lexer (oranames_parser.cpp) reads the entry's name as the chunk's first
// token, '#' comments straight into the chunk, and the parameter words of the
// reserved-word table; the generated grammar (oranames_grammar/) builds the
// RPN_TnsNameDefinition tree, re-types parameter keywords and numbers, and
// warns about suspicious names, values and parameters.
#ifndef ZK7_DIALECTS_ORACLE_ORANAMES_PARSER_H
#define ZK7_DIALECTS_ORACLE_ORANAMES_PARSER_H

#include <cstdint>

#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class OranamesTokenList : public AnyParserTokenList {
 public:
  OranamesTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class OranamesParser : public AnyOranamesParser {
#include "oranames_decl.inc"
  OranamesParser();
  ~OranamesParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "ORANAMES"; }
  GLRExpectedTokenList* CreateTokenList() override { return new OranamesTokenList(); }
  void Init() override;
  int yylex1() override;

  // Checks of the grammar actions; each returns 0 or the action's control code.
  // The entry's name: wrong characters, a glued entry, a parameter keyword.
  int CheckEntryName(const AnyParserValue& name);
  // A number value: anything but digits warns; all digits make an integer.
  int CheckNumber(AnyParserValue& value);
  // A token standing where a name belongs is taken as one.
  int IdentifierFallback(AnyParserValue& token);
  // The root of a chunk without a statement: an empty RPN_Chunk spanning the
  // chunk's comment tokens.
  void SetEmptyRoot();
  // Only blanks and '#' comments follow the current token in the chunk.
  bool NothingFollows() const;
  static int GeneratedSeverity(const AnyParserValue& word);
  static GLRString GeneratedText(const AnyParserValue& word);

  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  // Builds the table unless it exists, once per process and safe against
  // concurrent callers; true when this call built it.
  static bool SetupOnce();

  // Longest word kept for its lookup and for the too-long message.
  static const unsigned int kMaxWord = 1001;
  // Longest input text quoted in a message.
  static const unsigned int kMaxQuoted = 1000;

 private:
  int lex_comments();
  int lex_word();
  int lex_string();
  bool no_token_mode() const;
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }
  bool at_end() const { return m_at_end || CurrentChar() == 0; }

  ResWordTable::Iter m_res_word_iter;
  bool m_statement_start;
};

}  // namespace ZK7NS

#endif
