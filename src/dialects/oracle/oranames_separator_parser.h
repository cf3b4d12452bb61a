// OranamesSeparatorParser: the splitter of network-names files (language 12,
// tnsnames style). Each separator parse cuts one chunk: an entry "name =
// (...)" (type 1170, named after the entry), one '#' comment line (4), one
// directive line (295) or the rest of an unrecognised line (1). An entry ends
// by layout, not by counting parentheses: at a ')' after which the next line
// holding anything but blanks and comments begins with something other than a
// parenthesis (or only blanks and comments follow), or earlier where its
// outermost group closes.
//
// Every token leaves the reader on its own last character and the next call
// steps past it first, so a chunk that ends at a token ends exactly there.
#ifndef ZK7_DIALECTS_ORACLE_ORANAMES_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_ORACLE_ORANAMES_SEPARATOR_PARSER_H

#include <cstdint>

#include "model/chunk.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class OranamesSeparatorParser : public AnyOranamesParser {
#include "oranames_separator_decl.inc"
  OranamesSeparatorParser();

  ZK7_SPLITTER_MEMBERS(OranamesSeparatorParser, "ORANAMES SEPARATOR", 2)

  // True when the ')' at the current character ends the entry.
  bool HaveTerminator() const;

 private:
  // Lexer parts.
  int entry_start_token();
  int word_token();
  int free_text_token();
  bool at_line_start() const;
  // Reads on while the byte after the current character satisfies keep.
  template <class Keep>
  void read_while_next(Keep keep);
  // Ends the token on the current character.
  void end_token(std::uint32_t kind);

  ResWordTable::Iter m_res_word_iter;
  bool m_statement_start;  // the chunk's first token is being read
  bool m_step_pending;     // the current character belongs to the last token
};

}  // namespace ZK7NS

#endif
