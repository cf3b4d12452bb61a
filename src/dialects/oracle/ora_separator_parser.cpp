// Oracle statement splitter: class, terminator tests, lexer and the helpers
// of the grammar actions (ora_separator.y).
#include "dialects/oracle/ora_separator_parser.h"

#include <cstring>
#include <mutex>
#include <string>

#include "base/diag.h"
#include "model/model_services.h"
#include "dialects/oracle/ora_separator_keywords.h"
#include "parser/table_once.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

namespace {

// Line ends count as white space here, so a scan that must stop at one tests is_eol first, as the
// terminator tests below do.
bool is_ws(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_eol(int c) { return c == '\n' || c == '\r'; }
bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
// Expects a byte value from 0 to 255. A plain char that is negative would fail the test for 128
// and above, and a name with non-ASCII letters would be cut in two.
bool is_name_char(int c) { return is_alpha(c) || is_digit(c) || c == '_' || c == '$' || c == '@' || c == '#' || c >= 128; }

// Changes ASCII letters only and does not depend on the locale; other bytes stay as they are.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

// Takes off one pair of equal quotes: 'abc' gives abc, while 'abc" stays whole. The size test
// keeps a lone quote from counting as both opener and closer.
std::string unquoted(const std::string& s) {
  if (s.size() >= 2 && (s[0] == '\'' || s[0] == '"') && s.back() == s[0]) return s.substr(1, s.size() - 2);
  return s;
}

// A token's text is bounded by its length, not by a closing zero, so both go into the copy. A
// token without text gives an empty string.
std::string value_text(const AnyParserValue& v) {
  if (v.text == nullptr) return std::string();
  return std::string(v.text, static_cast<std::size_t>(v.len));
}

}  // namespace

// The position is the free-text mode number: mode 6, which SqlPlusCommand and SetCommand switch
// on, is SQLPLUS.
const char* const OraSeparatorParser::m_free_text_mode_description[9] = {
    "NONE", "SLASH", "SLASH2", "SLASH or SQLTERM", "SLASH_or_BLANKLINE", "NEWLINE", "SQLPLUS", "JAVA",
    "TPL_ZK7PRAGMA"};

// SetupOnce is the one way to the table for the core and for parsers made
// without it.
ZK7_SPLITTER_DEFINITIONS(OraSeparatorParser, ora_separator_keyword_rows)

OraSeparatorParser::OraSeparatorParser()
    : AnyOracleParser(ZK7_GRAMMAR_TABLES, "ORA-SEPARATOR"),
      parse_plsql(true),
      process_comment_after_create(false),
      slash_terminates_always(false),
      middle_of_line_terminator(true),
      statement_start(true),
      in_plsql_block(false),
      plsql_block_complete(false),
      comment_after_create_state(2),
      free_text_delivered(false),
      sqlplus_accepted(false),
      block_keyword_state(0),
      no_sql_terminator(false),
      set_option_token(0),
      last_token(0),
      m_token_before_last(0),
      pending_token(-1),
      pending_value(),
      pending_kind(0),
      m_in_block_run(false),
      m_unit_track(kTrackStart),
      m_unit_kind(kUnitSubprogram),
      m_run_keyword_lengths(run_keyword_length_bits()),
      m_run_stop_term(-1),
      m_run_stop_block(-1),
      m_run_stop() {
  ZK7_SPLITTER_SETUP(reserved_word_cursor);
}

// Resets what belongs to one statement. The four splitting options are left out on purpose of
// their role: a directive in the script has to hold for the statements after it. The run_stops
// table also stays, since it carries the terminators it was made for.
void OraSeparatorParser::Init() {
  AnyParser::Init();
  free_text_delivered = false;
  block_stack = "";
  block_keyword_state = 0;
  plsql_block_complete = false;
  in_plsql_block = false;
  no_sql_terminator = false;
  statement_start = true;
  comment_after_create_state = 2;
  set_option_token = 0;
  last_token = 0;
  m_token_before_last = 0;
  // With -1 here pending_value and pending_kind mean nothing, so they need no reset.
  pending_token = -1;
  m_in_block_run = false;
  m_unit_track = kTrackStart;
}

// Without a chunk this gives 1, the type IdentifierHead sets for an ordinary head.
int OraSeparatorParser::GetChunkType() const {
  return m_current_chunk != nullptr ? static_cast<int>(m_current_chunk->m_type) : 1;
}

const char* OraSeparatorParser::GetChunkName() const {
  return m_current_chunk != nullptr ? m_current_chunk->Name().data() : "";
}

// ---------------------------------------------------------------------------
// Terminator tests

bool OraSeparatorParser::sql_terminator_ends(int term) const {
  std::uint64_t i = cur() + 1;
  for (;;) {
    int c = at(i);
    if (c == 0 || is_eol(c)) return true;
    if (c == '-' && at(i + 1) == '-') return true;
    if (c == '/' && at(i + 1) == '*') {
      std::uint64_t j = i + 1;  // from the opener's star on
      for (;;) {
        // A comment that is still open at the end of the input leaves nothing after the
        // terminator, so the statement ends.
        if (at(j) == 0) return true;
        if (at(j) == '*' && at(j + 1) == '/') break;
        ++j;
      }
      i = j + 2;
      continue;
    }
    if (is_ws(c)) {
      ++i;
      continue;
    }
    // Other text follows on the line, so the option decides. When the terminator is the line feed
    // (SQLTERMINATOR OFF), the text looked at is the next line, and text there means that the
    // statement goes on, whatever the option says.
    return middle_of_line_terminator && term != '\n';
  }
}

// Tests for a slash or block terminator with nothing else on its line. With at_line_start it must
// be in the first column; otherwise blanks may stand before it. Blanks after it are accepted in
// both cases.
bool OraSeparatorParser::have_terminating_character(bool at_line_start) const {
  if (at_end()) return false;
  int c = CurrentChar();
  int block = static_cast<unsigned char>(GetBlockTerm());
  // A block terminator of 0 means that none is set; the slash is still accepted then.
  if (c != '/' && (block == 0 || c != block)) return false;
  std::uint64_t i = cur();
  if (at_line_start) {
    if (i > 0 && !is_eol(at(i - 1))) return false;
  } else {
    std::uint64_t j = i;
    while (j > 0 && !is_eol(at(j - 1))) {
      if (!is_ws(at(j - 1))) return false;
      --j;
    }
  }
  // The 0 that at() gives counts as the end of the input, so a slash on a last line without a line
  // end is found too.
  for (std::uint64_t j = i + 1;; ++j) {
    int d = at(j);
    if (d == 0 || is_eol(d)) return true;
    if (!is_ws(d)) return false;
  }
}

bool OraSeparatorParser::HaveTerminatingSlash() const {
  if (at_end() || CurrentChar() != '/') return false;
  // SetSqlPlusComtatibility turns 8.1.7 into 80107. Up to that version the slash must be in the
  // first column; above it blanks may come before the slash.
  if (!have_terminating_character(GetSqlplusVersion() <= 80107)) return false;
  // In an unfinished block a slash alone on its line may be a division sign in an expression. It
  // therefore ends the statement only when block_keyword_state shows a semicolon, BEGIN or END.
  // Turning parse_plsql off or slash_terminates_always on lifts this.
  if (in_plsql_block && !plsql_block_complete && parse_plsql && !slash_terminates_always)
    return block_keyword_state == ';' || block_keyword_state == BEGIN || block_keyword_state == BEGIN2 ||
           block_keyword_state == END || block_keyword_state == END2;
  return true;
}

bool OraSeparatorParser::HaveTerminatingEmptyLine() const {
  if (in_plsql_block || !GetBlanklineTerm()) return false;
  if (at_end() || !is_eol(CurrentChar())) return false;
  std::uint64_t i = cur();
  // Without this step the CR of the same line end would pass for the end of the line before, and
  // each CR LF would look like a blank line. For "a\r\n" the scan now meets the a and answers
  // false.
  if (at(i) == '\n' && i > 0 && at(i - 1) == '\r') --i;  // one CR LF line end
  while (i > 0) {
    int c = at(i - 1);
    if (is_eol(c)) return true;
    if (!is_ws(c)) return false;
    --i;
  }
  return false;  // the first line of the text has no line end before it
}

bool OraSeparatorParser::WeSawEscapeChar() const {
  int esc = static_cast<unsigned char>(GetEscape());
  return esc != 0 && cur() > 0 && at(cur() - 1) == esc;
}

// The word must be given in lower case, because only the text is folded.
bool OraSeparatorParser::have_token(const char* word) const {
  std::uint64_t i = cur();
  // Keeps "end" from being found inside a name such as "append".
  if (i > 0 && is_name_char(at(i - 1))) return false;
  std::size_t n = std::strlen(word);
  for (std::size_t k = 0; k < n; ++k) {
    int c = at(i + k);
    if (c == 0) return false;
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if (c != static_cast<unsigned char>(word[k])) return false;
  }
  std::uint64_t j = i + n;
  if (at(j) == 0) return true;
  if (is_name_char(at(j))) return false;
  // END needs no look at what follows. The other words are refused when a > comes next, even after
  // blanks, as in the label <<loop>>.
  if (std::strcmp(word, "end") == 0) return true;
  while (at(j) != 0 && is_ws(at(j))) ++j;
  if (at(j) == 0) return false;
  return at(j) != '>';
}

// Reads either a packed number or a dotted version, after leading blanks. Text without a leading
// digit gives version 0.
void OraSeparatorParser::SetSqlPlusComtatibility(const GLRString& value) {
  std::string v(value.data());
  std::size_t i = 0;
  while (i < v.size() && is_ws(static_cast<unsigned char>(v[i]))) ++i;
  long whole = 0;
  // The limit stops the number at nine digits, so it fits an int.
  std::size_t k = i;
  while (k < v.size() && is_digit(v[k]) && whole < 100000000) whole = whole * 10 + (v[k++] - '0');
  int version;
  // From 100 up the number is already packed, as in 80107. Below that it is the first part of a
  // dotted version: 10.2 gives 10 * 10000 + 2 * 100 + 0 = 100200. Parts after the third are
  // ignored and absent ones count as 0.
  if (whole >= 100) {
    version = static_cast<int>(whole);
  } else {
    long part[3] = {0, 0, 0};
    int n = 0;
    std::size_t p = i;
    while (n < 3) {
      long x = 0;
      while (p < v.size() && is_digit(v[p]) && x < 10000) x = x * 10 + (v[p++] - '0');
      part[n++] = x;
      if (p < v.size() && v[p] == '.') {
        ++p;
        continue;
      }
      break;
    }
    version = static_cast<int>(part[0] * 10000 + part[1] * 100 + part[2]);
  }
  SetSqlplusVersion(version);
}

// ---------------------------------------------------------------------------
// Grammar action helpers

void OraSeparatorParser::StartStatement() {
  AnyParser::StartStatement();
  MarkBeginningOfFreeTextToBeginningOfText();
  // Init does not touch sqlplus_accepted, so it is set here for the new statement.
  accept_sqlplus();
  MarkBeginningOfFreeText();
}

// Its own, not AnyParser's (as AppendName): SetCommand, SetTypeView and
// the SQL*Plus commands take them inline.
void OraSeparatorParser::SetType(int type) {
  if (m_current_chunk != nullptr) m_current_chunk->m_type = static_cast<unsigned int>(type);
}

void OraSeparatorParser::AppendName(const char* text) {
  if (m_current_chunk != nullptr) m_current_chunk->AppendName(text);
}

void OraSeparatorParser::AppendName(const AnyParserValue& value) {
  if (m_current_chunk != nullptr && value.text != nullptr) m_current_chunk->AppendName(value.text, value.len);
}

void OraSeparatorParser::SetTypeView() {
  // A type of 64 or 65 set earlier in the head is kept; any other becomes 73.
  int t = GetChunkType();
  if (t != 64 && t != 65) SetType(73);
}

void OraSeparatorParser::ClearTerminator() {
  // A size of 0 leaves the chunk with no recorded terminator text.
  m_pending_terminator.line = 0;
  m_pending_terminator.byte_col = 0;
  m_pending_terminator.byte_offset = 0;
  m_pending_terminator.byte_size = 0;
}

int OraSeparatorParser::StatementTerminator() {
  // Both ways end in GLR_ACCEPT; only the recorded terminator differs. It is dropped when the
  // block is complete, no terminating slash stands here and terminators in mid-line are off.
  if (plsql_block_complete && !HaveTerminatingSlash() && !middle_of_line_terminator) ClearTerminator();
  return GLR_ACCEPT;
}

void OraSeparatorParser::IdentifierHead(const AnyParserValue& value) {
  // A head that starts with $ gets 291, the type of the SQL*Plus commands, and $ as its name.
  if (value.text != nullptr && value.len > 0 && value.text[0] == '$') {
    SetType(291);
    AppendName("$");
  } else {
    SetType(1);
  }
}

void OraSeparatorParser::SqlPlusCommand(const AnyParserValue& value) {
  SetFreeTextMode(6);
  SetType(291);
  switch (value.tokennum) {
    case '!': AppendName("!"); break;
    case '?': AppendName("HELP"); break;
    case '@': AppendName("@"); break;
    // In SQL*Plus a semicolon alone lists the buffer, and a line number alone shows that line, so
    // both are named LIST.
    case ';': AppendName("LIST"); break;
    case AtAtSign: AppendName("@@"); break;
    case IntegerLiteral: AppendName("LIST"); break;
    case C_: AppendName("CHANGE"); break;
    case IN_: AppendName("INPUT"); break;
    case SQLPLUS_: AppendName("SQLPLUS"); break;
    default:
      // The token number is checked against the name table before it is used as an index; a token
      // without a name leaves the chunk's name alone.
      if (value.tokennum > 0 && static_cast<unsigned int>(value.tokennum) <= yymaxtoken && yyname[value.tokennum] != nullptr)
        AppendName(yyname[value.tokennum]);
      break;
  }
}

void OraSeparatorParser::SetCommand(int option) {
  SetType(291);
  AppendName("SET");
  SetFreeTextMode(6);
  // Kept until ApplySetOption gets the value that belongs to this option.
  set_option_token = option;
}

void OraSeparatorParser::ApplySetOption(const AnyParserValue& value) {
  int option = set_option_token;
  // Cleared before any return, so that a further value is not applied to the same option.
  set_option_token = 0;
  if (option == 0) return;
  std::string raw = value_text(value);
  if (option == SQLPLUSCOMPATIBILITY) {
    AppendName(raw.c_str());
    SetSqlPlusComtatibility(GLRString(raw.c_str()));
    return;
  }
  std::string v = lower(unquoted(trim(raw)));
  // Any value but ON, in either case and with or without quotes, turns blank-line termination off.
  if (option == SQLBLANKLINES) {
    SetBlanklineTerm(v == "on");
    return;
  }
  unsigned char first = v.empty() ? 0 : static_cast<unsigned char>(v[0]);
  // Only a sign can become a special character. A letter, digit or blank is ignored and the old
  // setting stays, because it would cut ordinary text.
  bool first_char = first != 0 && !is_alpha(first) && !is_digit(first) && !is_ws(first);
  char c = static_cast<char>(first);
  switch (option) {
    case ESCAPE:
      // Here an empty value changes nothing, whereas for the options below it brings back the
      // default character.
      if (v == "on" || v == "\\") SetEscape('\\');
      else if (v == "off") SetEscape(0);
      else if (first_char) SetEscape(c);
      break;
    case DEFINE:
      if (v == "on" || v == "&" || v.empty()) SetDefineChar('&');
      else if (v == "off") SetDefineChar(0);
      else if (first_char) SetDefineChar(c);
      break;
    case CMDSEP:
      if (v == "on" || v == ";" || v.empty()) SetCmdSep(';');
      else if (v == "off") SetCmdSep(0);
      else if (first_char) SetCmdSep(c);
      break;
    case SQLTERMINATOR:
      // OFF stores a line feed and not 0, since HaveSqlTerminator takes 0 as no terminator at all.
      if (v == "on" || v == ";" || v.empty()) SetSqlTerm(';');
      else if (v == "off") SetSqlTerm('\n');
      else if (first_char) SetSqlTerm(c);
      break;
    case BLOCKTERMINATOR:
      // OFF stores 0, which switches the block terminator off and leaves the slash working.
      if (v == "on" || v == "." || v.empty()) SetBlockTerm('.');
      else if (v == "off") SetBlockTerm(0);
      else if (first_char) SetBlockTerm(c);
      break;
    default:
      break;
  }
}

int OraSeparatorParser::SetOption(const AnyParserValue& word, const AnyParserValue& value) {
  // ON and YES in either case switch the option on; any other value, an empty one included,
  // switches it off.
  std::string v = upper(value_text(value));
  bool on = v == "ON" || v == "YES";
  switch (word.tokennum) {
    case PARSE_PLSQL: parse_plsql = on; break;
    case PROCESS_COMMENT_AFTER_CREATE: process_comment_after_create = on; break;
    case SLASH_TERMINATES_ALWAYS: slash_terminates_always = on; break;
    case MIDDLE_OF_LINE_TERMINATOR: middle_of_line_terminator = on; break;
    default: break;
  }
  return GLR_ACCEPT;
}

int OraSeparatorParser::Trace(const AnyParserValue* path, const AnyParserValue& value) {
  bool on = upper(value_text(value)) == "ON";
  // Without a path the trace gets a fixed name. Quotes around a given path are taken off first.
  std::string requested = path != nullptr ? unquoted(value_text(*path)) : std::string("zk7pragma_");
  // Script text never picks where files go: the trace confines the path to
  // a plain file name inside its configured directory.
  trace_EnableConfined(requested.c_str(), on, "by ZK7PRAGMA");
  return GLR_ACCEPT;
}

void OraSeparatorParser::UnitHead() {
  // Init sets the state to 2, so a unit head normally stops semicolons from ending the statement;
  // state 0 leaves them in force.
  if (comment_after_create_state != 0) no_sql_terminator = true;
}

void OraSeparatorParser::Pop() {
  // Takes back the last Push. The length test makes a surplus END harmless to the stack.
  if (block_stack.length() > 0) block_stack.Truncate(-1);
}

}  // namespace ZK7NS
