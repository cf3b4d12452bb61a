// PgSqlSeparatorParser: the statement splitter of PostgreSQL scripts. Each
// separator parse cuts one statement: the lexer reads the statement's head
// word by word, the grammar (pg_separator_rules.y) sets the chunk's type and
// name, and the rest of the statement is one free text up to the terminator
// (the chunk's terminator text, or \g as in psql). Quoted texts, dollar
// bodies, comments and the parenthesised action list of a rule definition
// never end a statement; inline COPY data stays with its COPY statement.
#ifndef ZK7_DIALECTS_PGSQL_PG_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_PGSQL_PG_SEPARATOR_PARSER_H

#include <cstdint>

#include "dialects/pgsql/pg_scan.h"
#include "model/chunk.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class PgSqlSeparatorParser : public AnyPgSqlParser {
#include "pg_separator_decl.inc"
  PgSqlSeparatorParser();

  ZK7_SPLITTER_MEMBERS(PgSqlSeparatorParser, "PGSQL SEPARATOR", 5)
  // A head that no production reads keeps its statement whole: the rest of
  // the statement is read up to its terminator as if it were free text.
  bool OnAbort() override;

  // Terminator tests at the current character; neither moves the reader.
  // Index just after a terminator starting there, or 0 for none.
  std::uint64_t get_pos_after_terminator() const {
    // Only a backslash or the terminator's first character (case ignored)
    // can start one; a terminator of one other character (mostly ';') ends
    // just after it.
    const unsigned char c = at(cur());
    if (c != '\\') {
      const unsigned char upper = c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
      if (m_terminator_first == 0 || upper != m_terminator_first) return 0;
      if (m_terminator[1] == 0) return cur() + 1;
    }
    return terminator_after(cur());
  }
  bool have_terminator() const { return get_pos_after_terminator() != 0; }
  void SkipTerminator();
  void skip_ML_comments();

  int GetChunkType() const;
  const char* GetChunkName() const;

 private:
  // get_pos_after_terminator at index i past its first test.
  std::uint64_t terminator_after(std::uint64_t i) const;

  // Grammar action helpers.
  void StartStatement();
  void RuleComplete() { m_do_paren_list = false; m_paren_depth = 0; }

  // Lexer parts.
  int head_token();
  int head_other_token(int c, bool in_action_list);
  void step_past_head_word(const ScanView& v, std::uint64_t end, bool same_line);
  std::uint64_t dotted_name_end(const ScanView& v, std::uint64_t start, std::uint64_t end);
  int free_text_token();
  int delimiter_text_token();
  int terminator_token();
  void look_for_rule_action_list();
  void skip_quoted();
  void skip_dollar_body();
  void skip_line_comment();
  void scan_to_terminator();
  void read_free_run(const bool* stops);
  // Built by note_terminator for the statement's terminator.
  const bool* scan_stops() const { return m_scan_stops; }
  void build_scan_stops();
  void note_terminator();
  void skip_spaces(bool same_line);
  void take_inline_copy_data();
  bool copy_from_stdin() const;
  // The last token ended the statement: its terminator, alone or after the free text.
  bool ended_by_terminator() const {
    return m_last_token == TerminatorToken || m_last_token == FreeTextWithTerminatorToken;
  }

  ResWordTable::Iter m_res_word_iter;
  bool m_do_paren_list;
  int m_paren_depth;
  bool m_free_text_delivered;
  int m_last_token;
  std::uint64_t m_statement_start;   // index of the statement's first character
  std::uint64_t m_terminator_index;  // index of the terminator's first character
  // The chunk's terminator text (it stays for the whole statement), and its
  // first character in upper case (0 for an empty terminator).
  const char* m_terminator;
  unsigned char m_terminator_first;
  // The last terminator test that could match: at which character, and the
  // index after the terminator there (0 for none). The statement's free text
  // and its terminator token ask at the same character.
  mutable bool m_terminator_test_kept;
  mutable std::uint64_t m_terminator_test_at;
  mutable std::uint64_t m_terminator_test_after;
  bool m_scan_stops_built;
  unsigned char m_scan_stops_first;  // the terminator character m_scan_stops is for
  bool m_scan_stops[256];
  // m_scan_stops with the line ends: where a run of free text pauses.
  pg_scan::RunStops m_run_stops;
};

}  // namespace ZK7NS

#endif
