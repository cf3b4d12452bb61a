// RMAN statement splitter: class, terminator tests, the lexer of its four
// modes and the helpers of the grammar actions.
#include "dialects/oracle/ora_rman_separator_parser.h"

#include <cstring>
#include <mutex>

#include "base/diag.h"
#include "dialects/oracle/ora_rman_separator_keywords.h"
#include "model/kind_names_enum.h"
#include "parser/anyparser_scan.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// Characters of a word that make one token; a longer run starts the next.
const unsigned int kMaxWord = 999;
// Characters of a keyword key.
const unsigned int kMaxKey = 255;

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool is_line_end(int c) { return c == '\n' || c == '\r'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

ResWordTable* OraRManSeparatorParser::m_ResWordList = nullptr;

const char* const OraRManSeparatorParser::m_free_text_mode_description[6] = {
    "NONE", "TERMINATOR", "COMMAND", "RUN", "SINGLE_LINE_COMMAND", "ZK7PRAGMA"};

void OraRManSeparatorParser::Setup() { SetupResWordList(m_ResWordList, ora_rman_separator_keyword_rows); }

bool OraRManSeparatorParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

OraRManSeparatorParser::OraRManSeparatorParser()
    : AnyOraRManParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                       yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array,
                       "RMAN SEPARATOR"),
      m_first_token(true),
      m_free_text_delivered(false),
      m_brace_kept(false) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

OraRManSeparatorParser::~OraRManSeparatorParser() {}

void OraRManSeparatorParser::Init() {
  AnyParser::Init();
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  m_first_token = true;
  m_brace_kept = false;
}

int OraRManSeparatorParser::yylex() {
  int t = yylex1();
  if (t == 0) {
    BeginToken();
    m_value.len = 0;
  }
  m_value.tokennum = t;
  m_value.node = nullptr;
  m_value.token = nullptr;
  m_value.chunk = m_current_chunk;
  SetCurrentTokenType(t);
  m_first_token = false;
  return t;
}

// ---------------------------------------------------------------------------
// Terminators

bool OraRManSeparatorParser::is_word_char(int c) const {
  if (is_letter(c) || is_digit(c) || c == '_' || c == '$' || c == '#') return true;
  if (c < 0x80) return false;
  return EightBitIsUTF8() || (c != 0xAA && c != 0xAC);
}

std::uint64_t OraRManSeparatorParser::get_pos_after_terminator() const {
  const char* term = GetTerminator();
  if (term == nullptr || term[0] == 0 || at_end()) return 0;
  ScanView v = View();
  std::uint64_t i = cur();
  std::size_t n = std::strlen(term);
  if (i + n > v.size || std::memcmp(v.input + i, term, n) != 0) return 0;
  // A terminator that begins or ends like a word stands only as a whole word.
  if (n > 1 || is_word_char(static_cast<unsigned char>(term[0]))) {
    if (is_word_char(static_cast<unsigned char>(term[0])) && i > 0 && is_word_char(v.At(i - 1))) return 0;
    if (is_word_char(static_cast<unsigned char>(term[n - 1])) && i + n < v.size && is_word_char(v.At(i + n))) return 0;
  }
  return i + n;
}

void OraRManSeparatorParser::SkipTerminator() {
  std::uint64_t after = get_pos_after_terminator();
  while (after != 0 && !at_end() && cur() + 1 < after) Getc();
}

void OraRManSeparatorParser::store_terminator_location() {
  m_pending_terminator.line = m_value.line;
  m_pending_terminator.byte_col = m_value.bytecol;
  m_pending_terminator.byte_offset = m_value.byteoffset;
  m_pending_terminator.byte_size = 0;
}

// A TerminatorToken starting at the current character: the terminator (when
// one stands there) is read to its last character, which stays current.
int OraRManSeparatorParser::terminator_token(bool record) {
  BeginToken();
  SkipTerminator();
  m_value.len = 0;
  SetTokenKind(RPT_StatementTerminator);
  if (record) store_terminator_location();
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  return TerminatorToken;
}

void OraRManSeparatorParser::skip_ML_comments() {
  if (at(cur() + 1) != '*') return;
  Getc();
  Getc();
  while (!at_end()) {
    if (CurrentChar() == '*' && at(cur() + 1) == '/') {
      Getc();
      return;
    }
    Getc();
  }
}

void OraRManSeparatorParser::skip_to_line_end() {
  while (!at_end() && !is_line_end(CurrentChar())) Getc();
}

// With the reader on an opening quote: reads past the closing one. A
// doubled quote stands for one when doubled_stays; the end of the input
// ends an unclosed string.
void OraRManSeparatorParser::skip_quoted(int quote, bool doubled_stays) {
  Getc();
  while (!at_end()) {
    if (CurrentChar() == quote) {
      Getc();
      if (doubled_stays && !at_end() && CurrentChar() == quote) {
        Getc();
        continue;
      }
      return;
    }
    Getc();
  }
}

// ---------------------------------------------------------------------------
// Lexer

int OraRManSeparatorParser::yylex1() {
  switch (m_free_text_mode) {
    case 3: return ProcessFT_RUN();
    case 4: return single_line_command();
    case 1: return free_text_to_terminator();
    case 0: return token_mode0();
    default:
      BeginToken();
      SetToken(RPT_Garbage);
      return UnknownToken;
  }
}

int OraRManSeparatorParser::word_token() {
  int c = CurrentChar();
  if ((c == 'x' || c == 'X') && at(cur() + 1) == '\'') {
    Getc();
    Getc();
    while (!at_end() && CurrentChar() != '\'') Getc();
    if (!at_end()) Getc();
    SetToken(RPT_HexLiteral);
    return HexLiteral;
  }
  std::uint64_t start = cur();
  unsigned int n = 0;
  while (!at_end() && is_word_char(CurrentChar()) && n < kMaxWord) {
    if (n > 0 && have_terminator()) break;
    ++n;
    Getc();
  }
  SetToken(RPT_Identifier_);
  while (!at_end() && (CurrentChar() == ' ' || CurrentChar() == '\t')) Getc();
  const ResWord* w = LookupResWord(m_res_word_iter, View().input + start, n < kMaxKey ? n : kMaxKey);
  if (w == nullptr) return Identifier;
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

// Digits, an optional fraction and version part, an optional exponent.
int OraRManSeparatorParser::number_token() {
  int result = IntegerLiteral;
  char point = GetDecimalPointIsComma() ? ',' : '.';
  while (!at_end() && is_digit(CurrentChar())) Getc();
  if (CurrentChar() == point && at(cur() + 1) != '.' && is_digit(at(cur() + 1))) {
    Getc();
    while (!at_end() && is_digit(CurrentChar())) Getc();
    result = DecimalLiteral;
    if (CurrentChar() == '.' && is_digit(at(cur() + 1))) {
      Getc();
      while (!at_end() && is_digit(CurrentChar())) Getc();
      result = VersionLiteral;
    }
  }
  if (result != VersionLiteral && (CurrentChar() == 'e' || CurrentChar() == 'E')) {
    std::uint64_t i = cur() + 1;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (is_digit(at(i))) {
      while (cur() < i) Getc();
      while (!at_end() && is_digit(CurrentChar())) Getc();
      result = FloatLiteral;
    }
  }
  SetToken(result == IntegerLiteral ? RPT_IntegerLiteral : RPT_DecimalLiteral);
  return result;
}

int OraRManSeparatorParser::token_mode0() {
  for (;;) {
    while (!at_end() && is_space(CurrentChar())) Getc();
    if (at_end()) {
      if (m_free_text_delivered) return 0;
      m_free_text_delivered = true;
      BeginToken();
      m_value.len = 0;
      SetTokenKind(RPT_StatementTerminator);
      store_terminator_location();
      return TerminatorToken;
    }
    BeginToken();
    if (have_terminator()) return terminator_token(true);
    int c = CurrentChar();
    int delimiter = GetStringDelimiterChar();
    if (delimiter == 0) delimiter = '\'';
    if (c == delimiter || ((c == 'n' || c == 'N' || c == 'g' || c == 'G') && at(cur() + 1) == delimiter)) {
      if (c != delimiter) Getc();
      skip_quoted(delimiter, true);
      SetToken(RPT_StringLiteral);
      return StringLiteral;
    }
    if (is_digit(c)) return number_token();
    if (is_word_char(c) && c != '#') return word_token();
    switch (c) {
      case '!':
      case '(':
      case ')':
        Getc();
        SetToken(RPT_OtherCharacter);
        return c;
      case '"':
        skip_quoted('"', true);
        SetToken(RPT_Identifier_);
        return Identifier;
      case '#':
        skip_to_line_end();
        if (m_first_token) {
          SetToken(RPT_HashLeadingCommentField);
          return Hash_Comment;
        }
        continue;
      case '%': case '*': case '-': case '<': case '=': case '>': case '?':
      case '[': case ']': case '^': case '{': case '|': case '}':
        skip_to_line_end();
        SetToken(RPT_Garbage);
        return UnknownToken;
      case '.':
        Getc();
        if (CurrentChar() == '.') {
          Getc();
          SetToken(RPT_DotDot);
          return DotDot;
        }
        SetToken(RPT_Dot);
        return '.';
      case '/':
        if (at(cur() + 1) == '*') {
          skip_ML_comments();
          if (m_first_token) {
            SetToken(RPT_BlockChunkCommentField);
            return Block_Comment;
          }
          if (!at_end()) Getc();
          continue;
        }
        Getc();
        SetToken(RPT_OtherCharacter);
        return '/';
      case ':':
        Getc();
        while (!at_end() && is_space(CurrentChar())) Getc();
        if (HostIdentifiersEnabled() && !at_end() && is_word_char(CurrentChar()) && !is_digit(CurrentChar())) {
          while (!at_end() && is_word_char(CurrentChar())) Getc();
          SetToken(RPT_HostIdentifier);
          return HostIdentifier;
        }
        SetToken(RPT_Colon);
        return ':';
      case ';':
        Getc();
        SetToken(RPT_Semicolon);
        return ';';
      case '@':
        Getc();
        if (CurrentChar() == '@') {
          Getc();
          SetToken(RPT_AtAtSign);
          return AtAtSign;
        }
        SetToken(RPT_AtSign);
        return '@';
      default:
        Getc();
        SetToken(RPT_OtherCharacter);
        return OtherToken;
    }
  }
}

// Mode 1: the rest of the command up to its terminator; quoted strings and
// comments never end it.
int OraRManSeparatorParser::free_text_to_terminator() {
  if (m_free_text_delivered) return terminator_token(true);
  BeginToken();
  MarkBeginningOfFreeText();
  while (!at_end() && !have_terminator()) {
    int c = CurrentChar();
    if (c == '\'' || c == '"') {
      skip_quoted(c, true);
    } else if (c == '#') {
      skip_to_line_end();
    } else if (c == '/' && at(cur() + 1) == '*') {
      skip_ML_comments();
      if (!at_end()) Getc();
    } else {
      Getc();
    }
  }
  SetToken(RPT_FreeText_);
  m_free_text_delivered = true;
  return FreeTextToken;
}

// Mode 4: a client command that ends with its line or at the terminator;
// a quoted string on the line never ends it.
int OraRManSeparatorParser::single_line_command() {
  BeginToken();
  while (!at_end() && !is_line_end(CurrentChar())) {
    if (have_terminator()) {
      SetToken(RPT_FreeText_);
      m_free_text_delivered = true;
      m_free_text_mode = 1;
      return FreeTextToken;
    }
    int c = CurrentChar();
    if (c == '\'' || c == '"') {
      Getc();
      while (!at_end() && !is_line_end(CurrentChar()) && CurrentChar() != c) Getc();
      if (!at_end() && CurrentChar() == c) Getc();
      continue;
    }
    Getc();
  }
  SetToken(RPT_FreeText_);
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  return RManCommandText;
}

// Mode 3: the text before a block in braces and the block.
int OraRManSeparatorParser::ProcessFT_RUN() {
  if (m_free_text_delivered) {
    BeginToken();
    m_value.len = 0;
    SetTokenKind(RPT_StatementTerminator);
    if (!m_brace_kept) store_terminator_location();
    m_free_text_mode = 0;
    m_free_text_delivered = false;
    return TerminatorToken;
  }
  while (!at_end() && is_space(CurrentChar())) Getc();
  BeginToken();
  MarkBeginningOfFreeText();
  m_free_text_delivered = true;
  while (!at_end() && CurrentChar() != '{') {
    if (have_terminator()) {
      // A command without its block ends at the terminator, which stays
      // apart from the command's text.
      SetToken(RPT_FreeText_);
      AnyParserValue text = m_value;
      BeginToken();
      store_terminator_location();
      m_value = text;
      return FreeTextToken;
    }
    int c = CurrentChar();
    if (c == '\'' || c == '"') {
      skip_quoted(c, true);
    } else if (c == '#') {
      skip_to_line_end();
    } else {
      Getc();
    }
  }
  if (at_end()) {
    SetToken(RPT_FreeText_);
    return FreeTextToken;
  }
  int depth = 0;
  while (!at_end()) {
    int c = CurrentChar();
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0) break;
    } else if (c == '\'' || c == '"') {
      Getc();
      while (!at_end() && CurrentChar() != c) {
        if (CurrentChar() == '\\') Getc();
        if (!at_end()) Getc();
      }
      if (at_end()) break;
    } else if (c == '#') {
      skip_to_line_end();
      continue;
    }
    Getc();
  }
  if (!at_end()) {
    GetcU();
    if (!at_end() && !is_line_end(CurrentChar())) {
      Ungetc();
      m_brace_kept = true;
    }
  }
  SetToken(RPT_FreeText_);
  return FreeTextToken;
}

// ---------------------------------------------------------------------------
// Grammar action helpers

void OraRManSeparatorParser::StartSplit() { Diag::Instance()->BeepBegin(Diag::BEEP_C); }

void OraRManSeparatorParser::SetType(int type) {
  if (m_current_chunk != nullptr) m_current_chunk->m_type = static_cast<unsigned int>(type);
}

}  // namespace ZK7NS
