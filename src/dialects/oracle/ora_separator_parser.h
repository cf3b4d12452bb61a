// OraSeparatorParser: the statement splitter of Oracle scripts. Each
// separator parse cuts one statement: the lexer reads the statement's head
// word by word, the grammar sets the chunk's type and name from it and
// switches the lexer into the free-text mode that finds the statement's end
// (SQL terminator, slash, block terminator, line end, blank line), PL/SQL
// units and blocks are followed through their nesting, and SQL*Plus SET
// commands change the settings of the chunks that follow.
#ifndef ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_PARSER_H

#include "dialects/oracle/ora_family_base.h"
#include "model/chunk.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class OraSeparatorTokenList : public AnyParserTokenList {
 public:
  OraSeparatorTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class OraSeparatorParser : public AnyOracleParser {
#include "ora_separator_decl.inc"
  OraSeparatorParser();

  ZK7_SPLITTER_MEMBERS(OraSeparatorParser, "ORACLE SEPARATOR", 9)
  GLRExpectedTokenList* CreateTokenList() override { return new OraSeparatorTokenList(); }

  void accept_sqlplus() { sqlplus_accepted = true; }
  void dont_accept_sqlplus() { sqlplus_accepted = false; }
  void MarkBeginningOfFreeTextToBeginningOfText() { m_free_text = m_input; }

  // Terminator tests on the current character; none of them moves the reader.
  // The SQL terminator character where it ends the statement (the rest of
  // its line blank or a comment); tested where it stands only.
  bool HaveSqlTerminator() const {
    int term = static_cast<unsigned char>(GetSqlTerm());
    if (term == 0 || at_end() || CurrentChar() != term) return false;
    return sql_terminator_ends(term);
  }
  bool have_terminating_character(bool at_line_start) const;
  bool HaveTerminatingSlash() const;
  // The block terminator alone on its line (tested where it stands only).
  bool HaveTerminatingDot() const {
    int block = static_cast<unsigned char>(GetBlockTerm());
    if (block == 0 || at_end() || CurrentChar() != block) return false;
    return have_terminating_character(true);
  }
  bool HaveTerminatingEmptyLine() const;
  bool WeSawEscapeChar() const;
  bool have_token(const char* word) const;
  void SetSqlPlusComtatibility(const GLRString& value);

  // Splitting options, changed by directives only.
  bool parse_plsql;
  bool process_comment_after_create;
  bool slash_terminates_always;
  bool middle_of_line_terminator;

  // Statement state.
  bool statement_start;
  bool in_plsql_block;
  bool plsql_block_complete;
  int comment_after_create_state;
  bool free_text_delivered;
  bool sqlplus_accepted;
  int block_keyword_state;
  GLRString block_stack;
  bool no_sql_terminator;

  // The chunk's type and name.
  int GetChunkType() const;
  const char* GetChunkName() const;

 private:
  bool sql_terminator_ends(int term) const;
  // Grammar action helpers.
  void StartStatement();
  void SetType(int type);
  void SetTypeView();
  void AppendName(const char* text);
  void AppendName(const AnyParserValue& value);
  void ClearTerminator();
  int StatementTerminator();
  void IdentifierHead(const AnyParserValue& value);
  void SqlPlusCommand(const AnyParserValue& value);
  void SetCommand(int option);
  void ApplySetOption(const AnyParserValue& value);
  int SetOption(const AnyParserValue& word, const AnyParserValue& value);
  int Trace(const AnyParserValue* path, const AnyParserValue& value);
  void UnitHead();
  void Push(char c) { block_stack.add_char(c); }
  void Pop();

  // Lexer parts.
  int ProcessFT_NONE();
  int process_none_step();
  bool run_fast_tokens(bool blank_line_ends, bool semicolons);
  int free_text_token();
  bool skip_quoted_literal();
  // A word; defc is the define character (0: none), read by the caller.
  int word_token(int defc);
  int retype_keyword(int token);
  void scan_mode1(bool sqlterm);
  // What a byte does to a free-text run of mode 1 or 3 (see run_stops).
  enum : unsigned char { kRunGoesOn = 0, kRunStops = 1 };
  const unsigned char* run_stops(int term, int block);
  void scan_mode2();
  void scan_mode5();
  void scan_mode6();
  void scan_mode7();
  int terminator_here();
  void skip_rest_of_line_after_block();
  // Reads on until the current character ends a line or the input ends.
  void skip_to_line_end();
  void skip_comment_runs();

  ResWordTable::Iter reserved_word_cursor;
  int set_option_token;
  int last_token;
  // Whether the block rules take the token only as one of their repeated
  // items (see yylex).
  static bool is_block_filler(int token);
  // The block statement openings the lexer retypes (IF2, LOOP2 ...).
  static bool opens_block_statement(int token);
  // The token handed over before last_token (0: none yet).
  int m_token_before_last;
  // The token read after a run of block fillers, handed over by the next
  // yylex call (-1: none), with its value and kind.
  int pending_token;
  AnyParserValue pending_value;
  std::uint32_t pending_kind;
  // While yylex reads the tokens after the first of a run of block fillers:
  // a word that can be no keyword with a state or token of its own is then
  // taken as a name without the keyword lookup (see word_token).
  bool m_in_block_run;
  // Where the tokens handed over stand in a PL/SQL unit's head or a
  // declaration section outside any block (see follow_unit_head).
  enum : unsigned char {
    kTrackNone, kTrackStart, kTrackCreate, kTrackOr, kTrackCreated, kTrackUnit, kTrackUnitBody, kTrackName,
    kTrackDots, kTrackWords, kTrackDeclarations
  };
  enum : unsigned char { kUnitSubprogram, kUnitPackage, kUnitPackageBody, kUnitType, kUnitTypeBody, kUnitTrigger };
  unsigned char m_unit_track;
  unsigned char m_unit_kind;
  void follow_unit_head(int t);
  void follow_unit_word(int t, bool created);
  // For each lower-cased first byte, the lengths of the keywords whose
  // reading inside such a run does more than a name's (bit n: n bytes).
  static const std::uint64_t* run_keyword_length_bits();
  const std::uint64_t* m_run_keyword_lengths;
  // run_stops' table and the terminator characters it was made for (-1:
  // not made yet).
  int m_run_stop_term;
  int m_run_stop_block;
  unsigned char m_run_stop[256];
};

}  // namespace ZK7NS

#endif
