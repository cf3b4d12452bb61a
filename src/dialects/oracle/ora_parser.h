// OraParser: the deep parser of Oracle SQL and PL/SQL chunks. It runs the
// GLR engine over the generated Oracle grammar (ora_decl.inc, from the
// fragments in grammar/) with its hand-written lexer (ora_lexer.cpp), and
// offers the identifier checks the grammar actions call.
#ifndef ZK7_DIALECTS_ORACLE_ORA_PARSER_H
#define ZK7_DIALECTS_ORACLE_ORA_PARSER_H

#include <cstdint>

#include "dialects/oracle/ora_family_base.h"
#include "parser/reserved_words.h"
#include "rusk/rk_array.h"

namespace ZK7NS {

// Expected-token list of the Oracle parser: the framework's display names.
class OraTokenList : public AnyParserTokenList {
 public:
  OraTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class OraParser : public AnyOracleParser {
#include "ora_decl.inc"
  OraParser();
  ~OraParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "ORACLE SQL-PLSQL"; }
  GLRExpectedTokenList* CreateTokenList() override { return new OraTokenList(); }
  void Init() override;
  int yylex1() override;
  const char* GetFreeTextModeDescription(int mode) const override;
  int GetCannedTokenID(unsigned int kind) override;

  // Conditional compilation.
  bool IsOracleSqlParser() const override { return true; }
  void SetCcCommentMode(bool on) override { conditional_comment_mode = on; }
  bool CC_KeywordsFound() const override { return conditional_keywords_seen; }
  void SetFoundCCKeywords();

  // 0 allowed; 1 reserved in SQL, 2 reserved in PL/SQL (for the chunk's
  // target version); 3, 4, 5 listed as reserved in SQL, PL/SQL, both.
  int ForbiddenIdentifier(const char* word);
  // Whether a type (in capitals) may key an associative array.
  static bool CheckIndexByDataType(const GLRString& type);

  // CASE decision and numbers (ora_lexer.cpp).
  bool CaseIsTheCASE(const char* position);
  void DetectCaseKeywords(const char*& cursor, bool outermost);
  std::uint32_t read_decimal_literal(bool starts_with_dot, int* token);

  // The keyword table and the reserved-word table built from it.
  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  // Builds the table unless it exists, once per process and safe against
  // concurrent callers; true when this call built it.
  static bool SetupOnce();
  static const char* const m_free_text_mode_description[4];

  // Lexer state read by the grammar actions.
  bool GetNewNamesType() const { return new_names_type; }
  void ClearNewNamesType() { new_names_type = false; }
  int GetBlockKeywordState() const { return block_keyword_state; }

 private:
  // Lexer steps (ora_lexer.cpp).
  int lex_string_literal();
  int lex_substitution_variable();
  int lex_name();
  // length: the word's bytes when they are all the token's text (read in
  // one run), 0 otherwise.
  int lex_keyword(const ResWord* w, const char* word_start, std::size_t length);
  // GetNextNoncommentString, which most keywords find right after them.
  const char* next_noncomment_string() const;
  int lex_hex_after_x(int quote);
  int lex_quoted_identifier();
  // 0: the comment became a chunk token, go on; otherwise the token to return (-1: end of input).
  bool lex_embedded_start_command();
  // Conditional-compilation keyword in comment mode: 0 to go on, else a token.
  int lex_cc_directive(int terminal, int kind);
  bool word_follows(const char* s, const char* word) const;
  bool lexer_at_input_end() const;
  bool inside_input(const char* p) const;
  int case_decision(const char* word_start, const char* s);

  ResWordTable::Iter reserved_word_cursor;
  int block_keyword_state;
  bool new_names_type;
  bool conditional_comment_mode;
  bool conditional_keywords_seen;
  ZK7NSRK::Bag<const char*>* case_keyword_positions;
  bool case_scan_complete;
};

}  // namespace ZK7NS

#endif
