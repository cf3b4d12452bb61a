// UdbSeparatorParser: the statement splitter of DB2 LUW scripts. Each
// separator parse cuts one statement, DB2 command or directive: the lexer
// reads the statement's head word by word and hands the rest of an ordinary
// statement over as one free text up to the terminator; the grammar
// (udb_separator_rules.y) sets the chunk's type and name. Routine bodies,
// compound statements, anonymous blocks and packages are read token by token:
// the lexer turns the block keywords into block tokens where they start a
// statement, the grammar keeps the block stack, and ";" is no terminator
// while a body is open.
#ifndef ZK7_DIALECTS_DB2_UDB_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_DB2_UDB_SEPARATOR_PARSER_H

#include <cstdint>
#include <string>

#include "model/chunk.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

class UdbSeparatorParser : public AnyUdbParser {
#include "udb_separator_decl.inc"
  UdbSeparatorParser();

  ZK7_SPLITTER_MEMBERS(UdbSeparatorParser, "UDB SEPARATOR", 6)

  // Terminator tests at the current character; neither moves the reader.
  // Index just after a terminator that starts there, or 0 for none.
  std::uint64_t get_pos_after_terminator() const;
  // The same at index p.
  std::uint64_t terminator_at(std::uint64_t p) const;
  // A terminator is there, and it is not a suspended ";".
  bool have_terminator() const;

 private:
  // Grammar action helpers.
  void StartStatement();
  int Type() const;
  // The value's text equals the word, ASCII case ignored.
  static bool TextIs(const AnyParserValue& value, const char* word);
  void SetPlSql(bool on);
  void ApplyTerminatorDirective(const AnyParserValue& literal, const AnyParserValue& rest);
  void SetSemicolonSuspended(bool on) { m_semicolon_suspended = on; }
  void SetExtendedWords(bool on) { m_extended_words = on; }
  void SetBlockClosed() { m_block_closed = true; }
  void EndDeclaration() {
    m_extended_words = false;
    m_semicolon_suspended = false;
    SetType(77);
  }
  void PushBlock(char letter) { m_blocks.push_back(letter); }
  void PopBlock() {
    if (!m_blocks.empty()) m_blocks.pop_back();
  }
  void StartRoutine() {
    m_score = 0;
    m_routine_items = 0;
  }
  void AddScore(int n) {
    m_score += n;
    ++m_routine_items;
  }
  void NextRoutineItem() { ++m_routine_items; }
  int RoutineItemCount() const { return m_routine_items; }
  int Score() const { return m_score; }

  // Lexer parts.
  int next_token();
  int head_token();
  int closed_block_token();
  int free_text_token();
  int template_text_token();
  int end_of_text_token();
  int terminator_token();
  int string_token(int delimiter);
  int number_token();
  int word_token();
  int extended_word_token();
  unsigned int extended_word(char* key);
  int word_kind(const ResWord* w);
  int keyword_token(int token, const char* next);
  // Whether token is one keyword_token has a case for (the others keep
  // their terminal and leave no context without the call).
  static bool has_keyword_rule(int token);
  // The test that keyword_token's cases and has_keyword_rule's list agree.
  friend struct UdbSeparatorKeywordProbe;
  int end_token(const char* next);
  // In free text: up to the terminator, over quoted texts and comments.
  void skip_free_text();
  void record_marker(std::uint64_t size);
  static bool in_statement_start(int ctx);
  bool is_word_start(int c) const;
  bool is_word_char(int c) const;
  bool at_terminator_byte() const;
  // The same for terminator t, read beforehand.
  bool at_terminator_byte(const char* t) const;
  bool line_end_ahead(std::uint64_t i) const;

  ResWordTable::Iter m_res_word_iter;
  std::string m_blocks;  // the block stack: B C F I L R W
  bool m_semicolon_suspended;
  bool m_pending;
  bool m_block_closed;
  bool m_extended_words;
  int m_keyword_context;
  // The chunk's string delimiter byte, read by Init.
  int m_delim;
  // The chunk terminator's first byte (0 for none) and whether it is ";"
  // alone, read by Init.
  int m_term_first;
  bool m_term_semicolon;
  int m_score;
  int m_routine_items;
  // Where the last ";" token started: the statement ends there when a
  // closing ";" of a block is followed by other text.
  struct {
    std::uint32_t line;
    std::uint64_t byte_col, byte_offset;
  } m_semicolon;
  // A run of one-character terminators already found to be no terminator:
  // any position inside it gives the same answer, so a long run is walked once.
  mutable std::uint64_t m_run_from, m_run_to;
  // The last line-end search (line_end_ahead): from `from` in the text
  // `text` of `size` bytes, the first line end, NUL or end is at `end`.
  struct LineScan {
    const char* text = nullptr;
    std::uint64_t size = 0, from = 0, end = 0;
  };
  mutable LineScan m_line;
  // The free text's stop bytes for the current terminator.
  scan_kit::FreeTextStops m_free_text_stops;
};

}  // namespace ZK7NS

#endif
