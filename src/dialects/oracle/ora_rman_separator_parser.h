// OraRManSeparatorParser: the statement splitter of RMAN scripts (language
// 11). Each separator parse cuts one command: the lexer reads the command's
// first one or two words, the grammar (ora_rman_separator_rules.y) sets the
// chunk type, and the rest is one free text read up to the terminator, up to
// the end of the line (client commands such as CONNECT or EXIT) or over a
// block in braces (RUN and stored scripts).
#ifndef ZK7_DIALECTS_ORACLE_ORA_RMAN_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_ORACLE_ORA_RMAN_SEPARATOR_PARSER_H

#include <cstdint>

#include "model/chunk.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

class RManSeparatorTokenList : public AnyParserTokenList {
 public:
  RManSeparatorTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class OraRManSeparatorParser : public AnyOraRManParser {
#include "ora_rman_separator_decl.inc"
  OraRManSeparatorParser();

  ZK7_SPLITTER_MEMBERS(OraRManSeparatorParser, "RMAN SEPARATOR", 6)

  // The terminator at the current character: the whole terminator text,
  // exact case; a terminator that starts or ends with a word character does
  // not match inside a word. Index just after it, or 0 for none.
  std::uint64_t get_pos_after_terminator() const;
  bool have_terminator() const { return get_pos_after_terminator() != 0; }

 private:
  // Lexer parts: one per free-text mode.
  int token_mode0();
  int free_text_to_terminator();
  int single_line_command();
  int ProcessFT_RUN();
  int terminator_token(bool record);
  int word_token();
  int number_token();
  // get_pos_after_terminator for a terminator starting at index i.
  std::uint64_t terminator_at(std::uint64_t i) const;
  bool is_word_char(int c) const;

  ResWordTable::Iter m_res_word_iter;
  bool m_free_text_delivered;
  // A block whose closing brace had text after it on its line: the brace
  // stays the chunk's last character, no terminator is recorded.
  bool m_brace_kept;
  // The free text's stops for the current terminator.
  scan_kit::FreeTextStops m_free_text_stops;
};

}  // namespace ZK7NS

#endif
