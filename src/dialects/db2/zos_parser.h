// zOSParser: the deep parser of DB2 for z/OS chunks. It runs the GLR engine
// over the generated z/OS grammar (zos_decl.inc, from the fragments in
// zos_grammar/) with its hand-written lexer (zos_lexer.cpp).
#ifndef ZK7_DIALECTS_DB2_ZOS_PARSER_H
#define ZK7_DIALECTS_DB2_ZOS_PARSER_H

#include <cstdint>

#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the z/OS parser: the framework's display names.
class zOSTokenList : public AnyParserTokenList {
 public:
  zOSTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class zOSParser : public AnyzOSParser {
#include "zos_decl.inc"
  zOSParser();
  ~zOSParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "ZOS"; }
  GLRExpectedTokenList* CreateTokenList() override { return new zOSTokenList(); }
  void Init() override;
  int yylex1() override;

  // Host-name mode: while on, a word goes on with the special characters of
  // host-language names (COBOL names with hyphens and the like). Switched by
  // the embedded-statement actions; off after Init.
  void SetHostNameMode(bool on) { m_host_name_mode = on; }
  bool InHostNameMode() const { return m_host_name_mode; }

  // A reserved word of a chunk with a target version of its own (the
  // identifier recovery refuses it).
  bool ForbiddenIdentifier(const char* text, unsigned long len);

  // The tablespace-name messages come once per name and parse: true the
  // first time for the name's text, false when it was reported already (a
  // completion that explores past the end of the input reduces the last
  // name again when it replays). Forgotten by Init.
  bool FirstTablespaceReport(const char* name) {
    if (name == m_tablespace_reported) return false;
    m_tablespace_reported = name;
    return true;
  }

  // Directive effects (grammar actions). A directive acts only when nothing
  // but white space and comments follows its last token in the chunk.
  bool DirectiveEndsChunk() const;
  // STRING_DELIMITER: a single or a double quote becomes the next string
  // delimiter; 0 to go on, or the control code of the error message.
  int SetStringDelimiter(const AnyParserValue& literal);

  // The keyword table and the reserved-word table built from it.
  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

 private:
  // Lexer steps (zos_lexer.cpp).
  int lex_number();
  int lex_point_fraction();
  int lex_word();
  int lex_operator();
  bool read_exponent(bool after_blank);
  bool is_word_char(int c) const;
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }
  bool at_end() const { return m_at_end || CurrentChar() == 0; }

  ResWordTable::Iter m_res_word_iter;
  bool m_host_name_mode;
  const char* m_tablespace_reported;
};

}  // namespace ZK7NS

#endif
