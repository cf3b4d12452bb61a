// MySqlSeparatorParser: the statement splitter of MySQL scripts. Each
// separator parse cuts one unit: a statement up to its terminator, a client
// command, a DELIMITER command, a directive or a comment before a
// statement. The lexer reads the unit's head word by word and its rest as
// free text; the grammar (mysql_separator.y) sets the chunk's type and name
// and follows the nesting of routine bodies while the terminator is ";".
#ifndef ZK7_DIALECTS_MYSQL_MYSQL_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_MYSQL_MYSQL_SEPARATOR_PARSER_H

#include <cstdint>

#include "model/chunk.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

class MySqlSeparatorParser : public AnyMySqlParser {
#include "mysql_separator_decl.inc"
  MySqlSeparatorParser();

  ZK7_SPLITTER_MEMBERS(MySqlSeparatorParser, "MYSQL SEPARATOR", 6)

  // Terminator tests at the current character; none moves the reader.
  bool have_terminator() const;
  // Whether a terminator starts at index p (the body flag not consulted);
  // *after is the index just past it.
  bool terminator_at(std::uint64_t p, std::uint64_t* after) const;
  // Reads up to the last byte of the terminator at the current character.
  void SkipTerminator();

 private:
  // Grammar action helpers.
  // The routine markers: plain (terminator not ";") or compound (";").
  int RoutineMarker(int type, bool compound, bool trial);

  // Lexer parts.
  int lex_none();
  int lex_word();
  int retype_keyword(int token);
  int lex_statement_text();
  int lex_command_line();
  int lex_delimiter_argument();
  int lex_client_command();
  int record_terminator(bool skip);
  void read_quoted_run();
  // Reads statement text from the current character (no comment start) as
  // lex_statement_text's steps would, in the buffer: quoted texts and plain
  // text with their line ends, up to a byte that may start a comment, a
  // terminator, a NUL byte or the end, where the reader then moves in one
  // step; false (nothing read) when it cannot start.
  bool scan_text(const scan_kit::ByteSet& run, int first, bool semicolon_off);
  bool at_line_comment() const;
  void skip_block_comment_in_text();

  ResWordTable::Iter reserved_word_cursor;
  bool m_in_extension_comment;
  bool m_labels_allowed;
  bool m_in_compound_body;
  bool m_pending;
  int m_keyword_context;
  int m_last_token;
  // The statement text's stops for the current terminator.
  scan_kit::FreeTextStops m_text_stops;
};

}  // namespace ZK7NS

#endif
