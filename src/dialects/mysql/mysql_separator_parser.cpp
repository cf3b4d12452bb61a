// MySQL statement splitter: class, terminator tests, lexer and the helpers
// of the grammar actions (mysql_separator.y).
#include "dialects/mysql/mysql_separator_parser.h"

#include <cstring>
#include <mutex>

#include "dialects/mysql/mysql_backslash.h"
#include "dialects/mysql/mysql_separator_keywords.h"
#include "parser/table_once.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

namespace {

bool is_word_start(int c) { return ScanIsLetter(c) || c == '_' || c == '$' || c >= 0x80; }

// Longest word kept; the next byte is read and dropped and ends the word.
const unsigned int kMaxWord = 999;
// Bytes of a DELIMITER argument kept.
const unsigned int kMaxDelimiter = 999;

// The terminator in its case; one cut short by the end of the input or a
// NUL byte still counts; no word rule.
constexpr scan_kit::TerminatorRules kTerminatorRules = {false, true, true, nullptr, false, false};
// The bytes at which statement text may change: quotes, the starts of
// comments, backslashes (\g) and the terminator's first byte.
constexpr scan_kit::ByteSet kTextStopsBase = scan_kit::StopsAt("'\"`#-/\\");

}  // namespace

const char* const MySqlSeparatorParser::m_free_text_mode_description[6] = {
    "NONE",
    "TERMINATOR",
    "MYSQL COMMAND TEXT",
    "DELIMITER COMMAND TEXT",
    "DELIMITER COMMAND TEXT (with opt terminator)",
    "HELP or USE command, looking for delimiter or CR"};

ZK7_SPLITTER_DEFINITIONS(MySqlSeparatorParser, mysql_separator_keyword_rows)

MySqlSeparatorParser::MySqlSeparatorParser()
    : AnyMySqlParser(ZK7_GRAMMAR_TABLES, "MYSQL SEPARATOR"),
      m_in_extension_comment(false),
      m_labels_allowed(false),
      m_in_compound_body(false),
      m_pending(false),
      m_keyword_context(0),
      m_last_token(0),
      m_text_stops(kTextStopsBase) {
  ZK7_SPLITTER_SETUP(reserved_word_cursor);
}

void MySqlSeparatorParser::Init() {
  InitCut();
  m_keyword_context = 0;
  m_in_compound_body = false;
  m_pending = false;
  m_labels_allowed = false;
  m_in_extension_comment = false;
  m_last_token = 0;
}

int MySqlSeparatorParser::yylex() {
  // The unit ends with its terminator: nothing after it belongs to it.
  if (m_last_token == TerminatorToken) return 0;
  int t = yylex1();
  m_last_token = DeliverHeadToken(t);
  return t;
}

// ---------------------------------------------------------------------------
// Terminators

bool MySqlSeparatorParser::terminator_at(std::uint64_t p, std::uint64_t* after) const {
  unsigned char c = at(p);
  if (c == '\\' && (at(p + 1) == 'g' || at(p + 1) == 'G')) {
    *after = p + 2;
    return true;
  }
  // An empty terminator never matches: it would end every unit at once.
  return scan_kit::TerminatorAt(View(), p, GetTerminator(), kTerminatorRules, after);
}

bool MySqlSeparatorParser::have_terminator() const {
  if (at_end()) return false;
  if (m_in_compound_body && TerminatorIsSemicolon()) return false;
  std::uint64_t after;
  return terminator_at(cur(), &after);
}

void MySqlSeparatorParser::SkipTerminator() {
  std::uint64_t after;
  if (at_end() || !terminator_at(cur(), &after)) return;
  ReadToTerminatorEnd(after);
}

// Records the terminator at the current character (skipping it when asked
// and present; an empty one otherwise) and returns TerminatorToken.
int MySqlSeparatorParser::record_terminator(bool skip) {
  BeginToken();
  StoreTerminatorLocation();
  std::uint64_t after;
  if (skip && !at_end() && terminator_at(cur(), &after)) {
    m_pending_terminator.byte_size = after - cur();
    SkipTerminator();
  }
  m_value.len = static_cast<std::uint32_t>(m_pending_terminator.byte_size);
  return TerminatorToken;
}

// ---------------------------------------------------------------------------
// Grammar action helpers

int MySqlSeparatorParser::RoutineMarker(int type, bool compound, bool trial) {
  if (!trial) SetType(type);
  if (ExploringConflict() && TerminatorIsSemicolon() != compound) return GLR_KILL_THREAD_IF_OTHERS;
  return 0;
}

// ---------------------------------------------------------------------------
// Lexer

int MySqlSeparatorParser::yylex1() {
  switch (m_free_text_mode) {
    case 1: return lex_statement_text();
    case 2: return lex_command_line();
    case 3: return lex_delimiter_argument();
    case 5: return lex_client_command();
    default: return lex_none();
  }
}

void MySqlSeparatorParser::read_quoted_run() {
  // The runs of plain bytes between the stops are passed at once.
  scan_kit::RunReader<MySqlSeparatorParser> r(*this);
  scan_kit::ReadQuotedRun<true>(r, CurrentChar(), nullptr);
}

bool MySqlSeparatorParser::scan_text(const scan_kit::ByteSet& run, int first, bool semicolon_off) {
  const ScanView v = View();
  if (v.input == nullptr || v.pos == 0 || at_end() || first == '\n' || first == '\r') return false;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
  const std::uint64_t size = v.size;
  std::uint64_t i = v.pos - 1;  // the byte the reader would be at
  scan_kit::ScannedLines eol;
  for (bool entry = true;; entry = false) {
    if (i >= size) break;
    const unsigned char c = p[i];
    if (!entry) {
      if (c == '\n' || c == '\r') {  // after a quoted text: read as the current character
        i = eol.After(p, size, i);
        continue;
      }
      if (c == 0 || c == '#' || c == '-' || c == '/') break;
      std::uint64_t after;
      if ((c == '\\' || c == first) && !semicolon_off && terminator_at(i, &after)) break;
    }
    if (c == '\'' || c == '"' || c == '`') {
      // A quoted text: a backslash escapes, a doubled quote stands for one.
      // Its first run here, the rest from the stop that ends it.
      const scan_kit::ByteSet& q = *scan_kit::QuoteRunStops(c, true);
      i = scan_kit::ScanQuotedBody<true, true>(v, scan_kit::QuoteRunEnd(v, i + 1, q, c, true), q, c, eol).end;
      continue;
    }
    // Plain text up to the next stop, over its line ends.
    std::uint64_t k = scan_kit::RunEnd(v, i + 1, run);
    while (k < size && (p[k] == '\n' || p[k] == '\r')) k = scan_kit::RunEnd(v, eol.After(p, size, k), run);
    i = k;
  }
  GetcToAfterScannedRun(i, eol.lines, eol.last_eol);
  return true;
}

bool MySqlSeparatorParser::at_line_comment() const {
  int c = CurrentChar();
  if (c == '#') return true;
  if (c != '-') return false;
  std::uint64_t i = cur();
  if (at(i + 1) != '-') return false;
  int n = at(i + 2);
  if (n == ' ' || n == '\t' || n == '\n' || n == '\r') return true;
  return i == 0 || ScanIsLineEnd(at(i - 1));
}

// At a '/' of statement text: a block comment is passed over (the closing
// '/' becomes current); an extension comment's opener only sets the flag
// (its contents are statement text). Anything else leaves the '/' current.
void MySqlSeparatorParser::skip_block_comment_in_text() {
  std::uint64_t i = cur();
  if (at(i + 1) != '*') return;
  if (at(i + 2) == '!') {
    m_in_extension_comment = true;
    Getc();
    Getc();
    return;
  }
  SkipFlatComment();
}

int MySqlSeparatorParser::lex_none() {
  for (;;) {
    while (!at_end() && ScanIsSpace(CurrentChar())) Getc();
    if (at_end()) {
      if (m_pending) return 0;
      m_pending = true;
      return record_terminator(false);
    }
    BeginToken();
    if (have_terminator()) return record_terminator(true);
    int c = CurrentChar();
    if (is_word_start(c)) return lex_word();
    switch (c) {
      case '\'':
      case '"':
      case '`':
        read_quoted_run();
        SetToken(0);
        m_keyword_context = 0;
        return Identifier;
      case '#':
      case '-':
        if (at_line_comment()) {
          SkipLineRest();
          if (m_first_token) {
            SetToken(0);
            m_keyword_context = 0;
            return c == '#' ? Hash_Comment : Dash_Comment;
          }
          continue;
        }
        if (c == '#') break;
        m_keyword_context = 0;
        return CharToken('-', 0);
      case '/': {
        if (at(cur() + 1) == '*' && at(cur() + 2) != '!') {
          SkipFlatComment();  // the closing '/' is current
          if (m_first_token) {
            SetToken(0);
            m_keyword_context = 0;
            return Block_Comment;
          }
          if (!at_end()) Getc();
          continue;
        }
        Getc();
        if (at_end()) return 0;
        if (CurrentChar() != '*') {
          SetToken(0);
          m_keyword_context = 0;
          return '/';
        }
        // An extension comment ("/*!"): its contents are read as ordinary
        // input. The character after the version digits is passed over only
        // when it is white space, so that a statement written directly after
        // the digits keeps its first letter.
        m_in_extension_comment = true;
        Getc();
        Getc();
        while (!at_end() && ScanIsDigit(CurrentChar())) Getc();
        if (at_end()) return 0;
        if (ScanIsSpace(CurrentChar())) Getc();
        continue;
      }
      case '*':
        Getc();
        if (m_in_extension_comment && !at_end() && CurrentChar() == '/') {
          // The close of an extension comment is no part of the statement,
          // as its opener is not: the head read so far goes on with the
          // next comment's contents (mysqldump writes CREATE, DEFINER and
          // the object in three of them).
          m_in_extension_comment = false;
          Getc();
          continue;
        }
        SetToken(0);
        m_keyword_context = 0;
        return OtherToken;
      case '(':
      case ')':
      case ',':
      case '.':
      case '=':
      case '@':
      case '?':
        m_keyword_context = 0;
        return CharToken(c, 0);
      case ';':
        m_keyword_context = ';';
        return CharToken(';', 0);
      case ':':
        if (m_keyword_context != Label) m_keyword_context = 0;
        return CharToken(':', 0);
      case '\\': {
        Getc();
        m_keyword_context = 0;
        if (at_end()) {
          SetToken(0);
          return OtherToken;
        }
        static const int kCommands[kMySqlBackslashCount] = {
            BackSlash_P, BackSlash_R, BackSlash_T, BackSlash_c, BackSlash_d, BackSlash_e, BackSlash_h,
            BackSlash_n, BackSlash_p, BackSlash_q, BackSlash_r, BackSlash_s, BackSlash_t, BackSlash_u,
            BackSlash_Dot, BackSlash_ExclamationMark, BackSlash_QuestionMark, BackSlash_HashSign};
        int index = MySqlBackslashIndex(CurrentChar());
        return CharToken(index >= 0 ? kCommands[index] : OtherToken, 0);
      }
      default:
        break;
    }
    m_keyword_context = 0;
    return CharToken(OtherToken, 0);
  }
}

int MySqlSeparatorParser::lex_word() {
  std::uint64_t start = cur();
  if (ReadHexText(false, 0)) return OtherToken;
  // The word's bytes are found in the buffer (the byte after the longest
  // word is dropped); the reader goes to its last byte at once and reads
  // the next by GetcU, as a step per byte would leave it.
  const ScanView v = View();
  const bool semicolon_in_body = m_in_compound_body && TerminatorIsSemicolon();
  std::uint64_t n = 0;
  std::uint64_t end = scan_kit::HeadWordEnd(
      v, start, scan_kit::kSqlWordStops, kMaxWord, m_text_stops.For(GetTerminator()),
      [this, semicolon_in_body](std::uint64_t k) {
        std::uint64_t after;
        return !semicolon_in_body && terminator_at(k, &after);
      },
      &n);
  const char* key = v.input + start;
  const unsigned int kept = static_cast<unsigned int>(n < 255 ? n : 255);
  GetcToAfterPlainRun(end - 1);
  GetcU();
  SetToken(0);
  // The white space after the word; the first line end is remembered so that
  // a DELIMITER command ends with its own line.
  bool crossed_line = false;
  YYPos line_end{};
  while (!at_end() && ScanIsSpace(CurrentChar())) {
    if (!crossed_line && ScanIsLineEnd(CurrentChar())) {
      crossed_line = true;
      line_end = GetSavepos();
    }
    GetcU();
  }
  if (m_labels_allowed && !at_end() && CurrentChar() == ':') {
    m_keyword_context = Label;
    return Label;
  }
  ResWord* w = LookupResWord(reserved_word_cursor, key, kept);
  if (w == nullptr) {
    m_keyword_context = 0;
    return Identifier;
  }
  if (w->token == DELIMITER && crossed_line) RestoreSavepos(line_end);
  return retype_keyword(w->token);
}

int MySqlSeparatorParser::retype_keyword(int token) {
  int ctx = m_keyword_context;
  bool in_s = ctx == ';' || ctx == Label || ctx == THEN || ctx == ELSE || ctx == LOOP2 || ctx == REPEAT2 ||
              ctx == DO || ctx == ATOMIC2 || ctx == BEGIN || ctx == BEGIN2;
  auto any = [ctx](std::initializer_list<int> set) {
    for (int s : set)
      if (s == ctx) return true;
    return false;
  };
  int out = token;
  int next = 0;
  switch (token) {
    case BEGIN: out = in_s ? BEGIN2 : BEGIN; next = out; break;
    case LOOP: out = in_s ? LOOP2 : LOOP; next = out; break;
    case REPEAT: out = in_s ? REPEAT2 : REPEAT; next = out; break;
    case IF: out = in_s ? IF2 : IF; break;
    case CASE: out = in_s ? CASE2 : CASE; break;
    case WHILE: out = in_s ? WHILE2 : WHILE; break;
    case FOR: out = in_s ? FOR2 : FOR; break;
    case END:
      if (any({';', Label, THEN, ELSE, DO, LOOP, ATOMIC2, BEGIN, BEGIN2})) out = END2;
      break;
    case ENDIF:
      if (any({';', THEN, ELSE})) out = ENDIF2;
      break;
    case ENDCASE:
      if (any({';', THEN, ELSE})) out = ENDCASE2;
      break;
    case ENDLOOP:
      if (any({';', BEGIN})) out = ENDLOOP2;
      break;
    case ENDFOR:
      if (any({';', DO, BEGIN})) out = ENDFOR2;
      break;
    case ENDWHILE:
      if (any({';', DO})) out = ENDWHILE2;
      break;
    case UNTIL:
      if (any({';', REPEAT2, ATOMIC2})) out = UNTIL2;
      break;
    case NOT:
      if (any({BEGIN, BEGIN2})) out = NOT2;
      next = NOT2;
      break;
    case ATOMIC:
      if (any({NOT2, BEGIN, BEGIN2})) out = ATOMIC2;
      next = ATOMIC2;
      break;
    case DO:
    case THEN:
    case ELSE:
      next = token;
      break;
    default:
      break;
  }
  m_keyword_context = next;
  return out;
}

// Mode 1: the rest of an ordinary statement, then its terminator.
int MySqlSeparatorParser::lex_statement_text() {
  BeginToken();
  if (m_pending) {
    m_free_text_mode = 0;
    m_pending = false;
    return record_terminator(true);
  }
  if (!have_terminator()) {
    // The terminator's first byte, read once: the text's settings do not
    // change while it is read.
    const char* terminator = GetTerminator();
    const bool* stops = m_text_stops.For(terminator);
    const scan_kit::ByteSet& run = m_text_stops.RunFor(terminator);
    const int first = terminator != nullptr ? static_cast<unsigned char>(terminator[0]) : 0;
    scan_kit::RunReader<MySqlSeparatorParser> r(*this);
    const bool semicolon_off = m_in_compound_body && TerminatorIsSemicolon();
    while (!at_end()) {
      int c = CurrentChar();
      if (c != '#' && c != '-' && c != '/' && scan_text(run, first, semicolon_off)) {
        // Stopped at a comment's possible start, a terminator or the end;
        // the terminator test below was made where it stopped.
      } else if (c == '\'' || c == '"' || c == '`') {
        read_quoted_run();
      } else if (at_line_comment()) {
        SkipLineRest();
      } else if (c == '/') {
        skip_block_comment_in_text();
        if (!at_end()) Getc();
      } else {
        // It and the bytes after it that open no quote or comment and start
        // no terminator: the tests above would pass each of them by.
        scan_kit::ReadUntil(r, stops, run);
      }
      // A terminator starts only at a backslash (\g) or the terminator's
      // first byte: the test is made there alone (not at every quote).
      const int now = CurrentChar();
      if ((now == '\\' || now == first) && now != 0 && have_terminator()) break;
    }
  }
  SetToken(RPT_FreeText_);
  m_pending = true;
  return FreeTextToken;
}

// Mode 2: the rest of the line of a backslash command.
int MySqlSeparatorParser::lex_command_line() {
  BeginToken();
  while (!at_end() && !ScanIsLineEnd(CurrentChar())) Getc();
  SetToken(RPT_MySqlCommandText);
  m_free_text_mode = 0;
  m_pending = false;
  return MysqlCommandText;
}

// Mode 3: the argument of DELIMITER (or \d) up to the line end becomes the
// terminator of the following chunks.
int MySqlSeparatorParser::lex_delimiter_argument() {
  BeginToken();
  char arg[kMaxDelimiter + 1];
  unsigned int n = 0;
  bool in_double = false, in_single = false, quoted = false, ended = false, started = false;
  while (!at_end() && !ScanIsLineEnd(CurrentChar())) {
    int c = CurrentChar();
    if (!ended) {
      if (c == '"' && !in_single) {
        quoted = true;
        if (in_double) ended = true;
        in_double = !in_double;
      } else if (c == '\'' && !in_double) {
        quoted = true;
        if (in_single) ended = true;
        in_single = !in_single;
      } else if (c == '"' || c == '\'') {
        // the other quote inside quotes: never stored
      } else if (ScanIsSpace(c) && !in_double && !in_single) {
        if (started) ended = true;
      } else {
        started = true;
        if (n < kMaxDelimiter) arg[n++] = static_cast<char>(c);
      }
    }
    Getc();
  }
  arg[n] = 0;
  if (n > 0) {
    CacheNewTerminatorAfterCleaning(arg, !quoted);
    SetNewTerminator();
  }
  SetToken(RPT_MySqlCommandText);
  m_free_text_mode = 0;
  m_pending = false;
  return MysqlCommandText;
}

// Mode 5: a client command's argument, ended by its line or a terminator.
int MySqlSeparatorParser::lex_client_command() {
  Ungetc();
  BeginToken();
  bool quoted = false;
  while (!at_end()) {
    int c = CurrentChar();
    if (ScanIsLineEnd(c) && !quoted) {
      m_pending = false;
      SetToken(RPT_MySqlCommandText);
      return MysqlCommandText;
    }
    if (have_terminator()) {
      BeginToken();
      StoreTerminatorLocation();
      std::uint64_t after;
      m_pending_terminator.byte_size = terminator_at(cur(), &after) ? after - cur() : 0;
      m_free_text_mode = 0;
      m_pending = false;
      SkipTerminator();
      return FreeTextToken;
    }
    if (c == '"' || c == '\'') {
      quoted = true;
      Getc();
      while (!at_end()) {
        int d = CurrentChar();
        if (d == '\\') {
          Getc();
          if (!at_end()) Getc();
          continue;
        }
        Getc();
        if (d == '"' || d == '\'') break;
      }
      continue;
    }
    Getc();
  }
  m_free_text_mode = 0;
  m_pending = false;
  return FreeTextToken;
}

}  // namespace ZK7NS
