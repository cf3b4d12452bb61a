// OraRManParser: the deep parser of RMAN chunks (language 11). It runs the
// GLR engine over the generated RMAN grammar (ora_rman_decl.inc, from the
// fragments in rman_grammar/) with its hand-written lexer (ora_rman_lexer.cpp).
#ifndef ZK7_DIALECTS_ORACLE_ORA_RMAN_PARSER_H
#define ZK7_DIALECTS_ORACLE_ORA_RMAN_PARSER_H

#include <cstdint>

#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the RMAN parser: the framework's display names.
class OraRManTokenList : public AnyParserTokenList {
 public:
  OraRManTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class OraRManParser : public AnyOraRManParser {
#include "ora_rman_decl.inc"
  OraRManParser();
  ~OraRManParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "RMAN"; }
  GLRExpectedTokenList* CreateTokenList() override { return new OraRManTokenList(); }
  void Init() override;
  int yylex1() override;

  // Grammar action helpers.
  // The directive's effect: the literal's text without its quotes (at most
  // 100 bytes) becomes the terminator of the following chunks.
  void SetChunkTerminator(const AnyParserValue& literal);
  static int GeneratedSeverity(const AnyParserValue& word);
  static GLRString GeneratedText(const AnyParserValue& word);
  // Nothing but white space and '#' comments after the reader: a directive
  // acts only when it ends its chunk.
  bool OnlyCommentsFollow() const;
  // Identifier recovery on the error token: 0 to go on, -93 or -94.
  int RecoverIdentifier(const AnyParserValue& bad);
  // The level after INCREMENTAL as a decimal integer (0 for a variable).
  static int LevelValue(const AnyParserValue& value);

  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();
  static const char* const m_free_text_mode_description[2];

 private:
  int lex_file_name();
  int lex_string(int quote);
  int lex_number();
  int lex_fraction();
  int lex_word();
  int lex_hash_comment();
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }
  bool at_end() const { return m_at_end || CurrentChar() == 0; }
  bool is_word_char(int c) const;

  int m_previous_literal;  // DecimalLiteral or FloatLiteral after such a literal, else 0
  ResWordTable::Iter m_res_word_iter;
};

}  // namespace ZK7NS

#endif
