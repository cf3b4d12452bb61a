// NetezzaSeparatorParser: the statement splitter of Netezza scripts. Each
// separator parse cuts one statement: the lexer reads the statement's head
// word by word, the grammar (netezza_separator_rules.y) sets the chunk's type
// and name, and the rest of the statement is one free text up to the
// terminator. Quoted texts and comments never end a statement; a procedure
// body between BEGIN_PROC and END_PROC keeps its semicolons; a backslash
// command ends at its line end.
#ifndef ZK7_DIALECTS_NETEZZA_NETEZZA_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_NETEZZA_NETEZZA_SEPARATOR_PARSER_H

#include <cstdint>

#include "model/chunk.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

class NetezzaSeparatorParser : public AnyNetezzaParser {
#include "netezza_separator_decl.inc"
  NetezzaSeparatorParser();

  ZK7_SPLITTER_MEMBERS(NetezzaSeparatorParser, "NETEZZA SEPARATOR", 5)

  // Terminator tests at the current character; neither moves the reader.
  // Index just after a terminator starting there, or 0 for none.
  std::uint64_t get_pos_after_terminator() const;
  // A terminator is there, and it is not a ";" inside a procedure body.
  bool have_terminator() const;

 private:
  // Grammar action helpers.
  void SetProcedureBody(bool on) { m_procedure_body = on; }

  // Lexer parts.
  int head_token();
  int number_token(bool leading_separator);
  int word_token();
  int free_text_token();
  int command_text_token();
  int terminator_token();

  ResWordTable::Iter m_res_word_iter;
  bool m_procedure_body;
  bool m_free_text_delivered;
  // The free text's stops for the current terminator.
  scan_kit::FreeTextStops m_free_text_stops;
  // The same stops and the line ends, for the search sixteen bytes at a
  // time, made from the stops for the first byte in m_run_stops_first.
  const scan_kit::RunStops* run_stops_for(const bool* stops, int first);
  scan_kit::RunStops m_run_stops;
  int m_run_stops_first = -1;
  bool m_run_stops_fit = false;
};

}  // namespace ZK7NS

#endif
