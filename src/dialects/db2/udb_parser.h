// UdbParser: the deep parser of DB2 LUW chunks. It runs the GLR engine over
// the generated DB2 LUW grammar (udb_decl.inc, from the fragments in
// udb_grammar/) with its hand-written lexer (udb_lexer.cpp).
#ifndef ZK7_DIALECTS_DB2_UDB_PARSER_H
#define ZK7_DIALECTS_DB2_UDB_PARSER_H

#include <cstdint>

#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the DB2 LUW parser: the framework's display names.
class UdbTokenList : public AnyParserTokenList {
 public:
  UdbTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class UdbParser : public AnyUdbParser {
#include "udb_decl.inc"
  UdbParser();
  ~UdbParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "UDB"; }
  GLRExpectedTokenList* CreateTokenList() override { return new UdbTokenList(); }
  void Init() override;
  int yylex1() override;

  // Lexer switches the grammar actions set: the extended word mode (cursor
  // names of OPEN, FETCH and CLOSE, the names after DECLARE in a
  // declaration chunk) and the labels-off flag (set with a PL/SQL entry on
  // the language stack; only Init clears it).
  void SetExtendedWords(bool on) { m_extended_words = on; }
  void SetExtendedWordMode(bool on) { m_extended_words = on; }
  bool ExtendedWords() const { return m_extended_words; }
  void SetLabelsOff() { m_labels_off = 1; }
  bool LabelsOff() const { return m_labels_off != 0; }

  // Directive effects (grammar actions). A directive acts only when nothing
  // but white space and comments follows its last token in the chunk.
  bool DirectiveEndsChunk() const;
  // STRING_DELIMITER: a single or a double quote becomes the next string
  // delimiter; 0 to go on, or the control code of the error message.
  int SetStringDelimiter(const AnyParserValue& literal);
  // EXTENSION DB2_ORACLE_COMPATIBILITY ON/OFF: bit 8 of the chunk's language
  // extensions, the other bits kept.
  void SetOracleCompatibility(bool on);

  // The keyword table and the reserved-word table built from it.
  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

  // Keyword contexts the lexer remembers between tokens.
  enum KeywordContext : int {
    CTX_NONE = 0, CTX_LPAREN, CTX_COMMA, CTX_DECIMAL, CTX_FLOAT, CTX_AS, CTX_SELECT, CTX_VALUES, CTX_SET,
    CTX_FROM, CTX_INNER, CTX_FULL, CTX_LEFT, CTX_RIGHT, CTX_FUNCTION
  };

 private:
  // Lexer steps (udb_lexer.cpp).
  int lex_literal(int prefix_len, int token, std::uint32_t kind);
  int lex_number();
  int lex_word();
  int lex_extended_word();
  unsigned int extended_word(char* word);
  int word_token(const char* key, unsigned int keylen);
  int lex_quoted_identifier(int quote);
  int lex_punctuation();
  int keyword_rules(int token, const char* next, unsigned char next_char, bool next_in_input);
  // Whether token is one keyword_rules has a case for (the others keep
  // their terminal and leave no context without the call).
  static bool has_keyword_rule(int token);
  // The test that keyword_rules' cases and has_keyword_rule's list agree.
  friend struct UdbKeywordRulesProbe;
  bool not_sign(int c) const;
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }
  bool at_end() const { return m_at_end || CurrentChar() == 0; }

  ResWordTable::Iter m_res_word_iter;
  int m_keyword_context;
  int m_labels_off;
  // The chunk's string delimiter byte, read by Init.
  int m_delim;
  bool m_extended_words;
};

}  // namespace ZK7NS

#endif
