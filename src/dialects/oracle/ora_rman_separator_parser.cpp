// RMAN statement splitter: class, terminator tests, the lexer of its four
// modes and the helpers of the grammar actions.
#include "dialects/oracle/ora_rman_separator_parser.h"

#include <cstring>
#include <mutex>

#include "dialects/oracle/ora_rman_separator_keywords.h"
#include "model/kind_names_enum.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// Characters of a word that make one token; a longer run starts the next.
const unsigned int kMaxWord = 999;

// The bytes of a word: letters, digits, '_', '$', '#' and the bytes of 0x80
// and above (in 8-bit text not the two NOT signs).
constexpr scan_kit::ByteSet kWordUtf8 = scan_kit::WordBytes("_$#", true, false);
constexpr scan_kit::ByteSet kWord8Bit = scan_kit::WordBytes("_$#", true, true);
constexpr scan_kit::ByteSet kWordStopsUtf8 = scan_kit::Not(kWordUtf8);
constexpr scan_kit::ByteSet kWordStops8Bit = scan_kit::Not(kWord8Bit);
// The whole terminator text in its case, never cut short; one that starts
// or ends with a word byte (of one character too) stands only as a whole word.
constexpr scan_kit::TerminatorRules kTerminatorUtf8 = {false, false, false, &kWordUtf8, true, false};
constexpr scan_kit::TerminatorRules kTerminator8Bit = {false, false, false, &kWord8Bit, true, false};
// The free text's quoted texts and comments: quotes ' and " with doubled
// quotes, no escapes; "#" to either line end; block comments do not nest.
constexpr scan_kit::FreeTextRules kFreeText = {&scan_kit::kQuotes, false, false, true, &scan_kit::kLineEnds, false};
constexpr scan_kit::ByteSet kFreeTextBase = scan_kit::StopsAt("'\"#/");

bool is_line_end(int c) { return c == '\n' || c == '\r'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

const char* const OraRManSeparatorParser::m_free_text_mode_description[6] = {
    "NONE", "TERMINATOR", "COMMAND", "RUN", "SINGLE_LINE_COMMAND", "ZK7PRAGMA"};

ZK7_SPLITTER_DEFINITIONS(OraRManSeparatorParser, ora_rman_separator_keyword_rows)

OraRManSeparatorParser::OraRManSeparatorParser()
    : AnyOraRManParser(ZK7_GRAMMAR_TABLES, "RMAN SEPARATOR"),
      m_free_text_delivered(false),
      m_brace_kept(false),
      m_free_text_stops(kFreeTextBase) {
  ZK7_SPLITTER_SETUP(m_res_word_iter);
}

void OraRManSeparatorParser::Init() {
  InitCut();
  m_free_text_delivered = false;
  m_brace_kept = false;
}

ZK7_HEAD_SPLITTER_YYLEX(OraRManSeparatorParser)

// ---------------------------------------------------------------------------
// Terminators

bool OraRManSeparatorParser::is_word_char(int c) const {
  return c >= 0 && c < 256 && (EightBitIsUTF8() ? kWordUtf8 : kWord8Bit).on[c];
}

std::uint64_t OraRManSeparatorParser::get_pos_after_terminator() const {
  if (at_end()) return 0;
  return terminator_at(cur());
}

std::uint64_t OraRManSeparatorParser::terminator_at(std::uint64_t i) const {
  std::uint64_t after = 0;
  bool found = scan_kit::TerminatorAt(View(), i, GetTerminator(), EightBitIsUTF8() ? kTerminatorUtf8 : kTerminator8Bit,
                                      &after);
  return found ? after : 0;
}

// A TerminatorToken starting at the current character: the terminator (when
// one stands there) is read to its last character, which stays current.
int OraRManSeparatorParser::terminator_token(bool record) {
  BeginToken();
  ReadToTerminatorEnd(get_pos_after_terminator());
  m_value.len = 0;
  SetTokenKind(RPT_StatementTerminator);
  if (record) StoreTerminatorLocation();
  m_free_text_mode = 0;
  m_free_text_delivered = false;
  return TerminatorToken;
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
  if (ReadHexText(true, RPT_HexLiteral)) return HexLiteral;
  // The word's bytes are found in the buffer and read at once. Not
  // ReadHeadWord: the longest word ends before the next byte, which starts
  // the next token, and the blanks after it are read before the lookup.
  const ScanView v = View();
  const std::uint64_t start = cur();
  std::uint64_t n = 0;
  std::uint64_t end = scan_kit::HeadWordEnd(
      v, start, EightBitIsUTF8() ? kWordStopsUtf8 : kWordStops8Bit, kMaxWord, m_free_text_stops.For(GetTerminator()),
      [this](std::uint64_t k) { return terminator_at(k) != 0; }, &n);
  if (end > start + n) end = start + n;
  GetcToAfterPlainRun(end);
  SetToken(RPT_Identifier_);
  while (!at_end() && (CurrentChar() == ' ' || CurrentChar() == '\t')) Getc();
  return KeywordOr(LookupResWordInline(m_res_word_iter, View().input + start, n < kMaxHeadKey ? n : kMaxHeadKey),
                   Identifier);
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
    SkipBlanks();
    if (at_end()) {
      if (m_free_text_delivered) return 0;
      m_free_text_delivered = true;
      BeginToken();
      m_value.len = 0;
      SetTokenKind(RPT_StatementTerminator);
      StoreTerminatorLocation();
      return TerminatorToken;
    }
    BeginToken();
    if (have_terminator()) return terminator_token(true);
    int c = CurrentChar();
    int delimiter = GetStringDelimiterChar();
    if (delimiter == 0) delimiter = '\'';
    if (c == delimiter || ((c == 'n' || c == 'N' || c == 'g' || c == 'G') && at(cur() + 1) == delimiter)) {
      if (c != delimiter) Getc();
      return QuotedToken(delimiter, StringLiteral, RPT_StringLiteral);
    }
    if (is_digit(c)) return number_token();
    if (is_word_char(c) && c != '#') return word_token();
    switch (c) {
      case '!':
      case '(':
      case ')':
        return CharToken(c, RPT_OtherCharacter);
      case '"':
        return QuotedToken('"', Identifier, RPT_Identifier_);
      case '#':
        SkipLineRest();
        if (m_first_token) {
          SetToken(RPT_HashLeadingCommentField);
          return Hash_Comment;
        }
        continue;
      case '%': case '*': case '-': case '<': case '=': case '>': case '?':
      case '[': case ']': case '^': case '{': case '|': case '}':
        SkipLineRest();
        SetToken(RPT_Garbage);
        return UnknownToken;
      case '.':
        Getc();
        if (CurrentChar() == '.') {
          return CharToken(DotDot, RPT_DotDot);
        }
        SetToken(RPT_Dot);
        return '.';
      case '/':
        if (at(cur() + 1) == '*') {
          SkipFlatComment();
          if (m_first_token) {
            SetToken(RPT_BlockChunkCommentField);
            return Block_Comment;
          }
          if (!at_end()) Getc();
          continue;
        }
        return CharToken('/', RPT_OtherCharacter);
      case ':':
        Getc();
        SkipBlanks();
        if (HostIdentifiersEnabled() && !at_end() && is_word_char(CurrentChar()) && !is_digit(CurrentChar())) {
          while (!at_end() && is_word_char(CurrentChar())) Getc();
          SetToken(RPT_HostIdentifier);
          return HostIdentifier;
        }
        SetToken(RPT_Colon);
        return ':';
      case ';':
        return CharToken(';', RPT_Semicolon);
      case '@':
        Getc();
        if (CurrentChar() == '@') {
          return CharToken(AtAtSign, RPT_AtAtSign);
        }
        SetToken(RPT_AtSign);
        return '@';
      default:
        return CharToken(OtherToken, RPT_OtherCharacter);
    }
  }
}

// Mode 1: the rest of the command up to its terminator; quoted strings and
// comments never end it.
int OraRManSeparatorParser::free_text_to_terminator() {
  if (m_free_text_delivered) return terminator_token(true);
  BeginToken();
  MarkBeginningOfFreeText();
  Reader r(*this);
  scan_kit::SkipFreeText(r, kFreeText, m_free_text_stops.For(GetTerminator()), [this] { return have_terminator(); });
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
    if (!m_brace_kept) StoreTerminatorLocation();
    m_free_text_mode = 0;
    m_free_text_delivered = false;
    return TerminatorToken;
  }
  SkipBlanks();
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
      StoreTerminatorLocation();
      m_value = text;
      return FreeTextToken;
    }
    int c = CurrentChar();
    if (c == '\'' || c == '"') {
      SkipQuotedText(c);
    } else if (c == '#') {
      SkipLineRest();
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
      SkipLineRest();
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

}  // namespace ZK7NS
