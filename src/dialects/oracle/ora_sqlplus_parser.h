// OraSqlPlusParser: the deep parser of Oracle chunks that hold one SQL*Plus
// command (chunk type 291 "SqlPlus"). Its lexer (ora_sqlplus_parser.cpp)
// reads the command up to the end of its first line; the generated SQL*Plus
// grammar (sqlplus_grammar/) builds the RPN_SqlPlus* tree on the chunk.
// The parser only reads the chunk's SQL*Plus settings, it never changes them.
#ifndef ZK7_DIALECTS_ORACLE_ORA_SQLPLUS_PARSER_H
#define ZK7_DIALECTS_ORACLE_ORA_SQLPLUS_PARSER_H

#include <cstdint>

#include "dialects/oracle/ora_family_base.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class OraSqlPlusParser : public AnyOracleParser {
#include "ora_sqlplus_decl.inc"
  OraSqlPlusParser();
  ~OraSqlPlusParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "ORACLE SQLPLUS"; }
  void Init() override;
  int yylex1() override;
  const char* GetFreeTextModeDescription(int mode) const override;

  // The text of the last free-text token (empty after a mode-0 token).
  ZK7NSRK::TextRef GetFreeText() const { return free_text; }
  void SetParseParentheses(bool on) { parse_parentheses = on; }
  void SetFormatLiteralPending() { format_literal_pending = true; }
  // A command has begun: the next line end ends the input for the grammar.
  void start_command(const GLRString& name);
  int do_digit();

  bool CommandStarted() const { return command_started; }
  bool ParseParentheses() const { return parse_parentheses; }

  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  // Builds the table unless it exists, once per process and safe against
  // concurrent callers; true when this call built it.
  static bool SetupOnce();
  static const char* const m_free_text_mode_description[5];

  // Longest word the lexer collects (terminating byte included); longer
  // words keep their full token text but only this prefix is looked up.
  static const unsigned int kWordBufferSize = 1008;

 private:
  int peek(unsigned int ahead) const;
  bool at_line_end() const;
  bool command_end_char(int c) const;
  void continuation_comment();
  int lex_free_text();
  int lex_word();
  int lex_punctuation();
  void lex_number_tail();

  ResWordTable::Iter reserved_word_cursor;
  bool command_started;
  bool format_literal_pending;
  bool parse_parentheses;
  ZK7NSRK::TextRef free_text;
};

}  // namespace ZK7NS

#endif
