// NetezzaParser: the deep parser of Netezza chunks. It runs the GLR engine
// over the generated Netezza grammar (netezza_decl.inc, from the fragments in
// grammar/) with its hand-written lexer (netezza_lexer.cpp).
#ifndef ZK7_DIALECTS_NETEZZA_NETEZZA_PARSER_H
#define ZK7_DIALECTS_NETEZZA_NETEZZA_PARSER_H

#include <cstdint>

#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the Netezza parser: the framework's display names.
class NetezzaTokenList : public AnyParserTokenList {
 public:
  NetezzaTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class NetezzaParser : public AnyNetezzaParser {
#include "netezza_decl.inc"
  NetezzaParser();
  ~NetezzaParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "NETEZZA"; }
  GLRExpectedTokenList* CreateTokenList() override { return new NetezzaTokenList(); }
  void Init() override;
  int yylex1() override;

  // A cast data-type keyword directly before a string literal (INT4 '5').
  bool IsCastDatatype(int terminal) const;
  // A reserved word of the chunk's own target version (the identifier recovery warns).
  bool ForbiddenIdentifier(const char* text, unsigned long len);

  // Directive effects (grammar actions). A directive acts only when nothing
  // but white space and comments follows its last token in the chunk.
  bool DirectiveEndsChunk() const;
  // STRING_DELIMITER: a single or a double quote becomes the next string
  // delimiter; 0 to go on, or the control code of the error message.
  int SetStringDelimiter(const AnyParserValue& literal);
  // PARAMETER_MARKER_PREFIX: sets the chunk's prefix as the other directives
  // set theirs, and the lexer reads it again: the comments after the
  // directive are lexed after its action and see the new prefix (with a
  // suffix of '-', a trailing "--x" is then a marker).
  int SetParameterMarkerPrefix(const AnyParserValue& literal);

  // The keyword table and the reserved-word table built from it.
  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

 private:
  // Lexer steps (netezza_lexer.cpp).
  int lex_number();
  int lex_word();
  int lex_quoted_identifier(int quote);
  int lex_operator();
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }
  bool at_end() const { return m_at_end || CurrentChar() == 0; }

  // The chunk's settings the lexer tests at every token, read at the start
  // of each parse (neither changes while a chunk is lexed, but for the
  // prefix that PARAMETER_MARKER_PREFIX sets): the first byte of the
  // parameter marker prefix (0 for none) and the string delimiter.
  void read_chunk_settings();

  ResWordTable::Iter m_res_word_iter;
  int m_cast_memory;  // ColonColon after "::", ';' after ';', else 0
  unsigned char m_marker_prefix = 0;
  signed char m_string_delimiter = 0;
};

}  // namespace ZK7NS

#endif
