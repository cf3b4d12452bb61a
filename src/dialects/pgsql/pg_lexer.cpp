// Lexer of the PostgreSQL deep parser: strings with continuations, dollar
// quoting, numbers, words and keywords, operators, nested comments, and the
// routine-body switch that hands SQL and PL/pgSQL bodies to the grammar as
// code between PlBeginLabel and PlEndLabel.
#include <cstring>

#include "dialects/pgsql/pg_keywords.h"
#include "dialects/pgsql/pg_parser.h"
#include "dialects/pgsql/pg_scan.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"

namespace ZK7NS {

using pg_scan::IsDigit;
using pg_scan::IsLetter;
using pg_scan::IsSpace;
using pg_scan::IsWordChar;
using pg_scan::IsWordStart;

namespace {

const unsigned int kMaxWord = 999;          // characters of a word not reported as too long
const unsigned int kShortWord = 16;         // characters of a word on lex_word's own path
const std::uint64_t kMaxDollarTag = 65534;  // characters of a tag name
const unsigned int kMaxContinuation = 1024; // blanks between continued strings
const unsigned int kMaxLanguageWord = 61;   // characters of a language name
const std::uint64_t kMaxSkippedTag = 98;    // tag length the language look-ahead steps over

// Sets of terminals below kTerminalBitsLimit as one bit each.
constexpr int kTerminalBitsLimit = 1024;
struct TerminalBits {
  std::uint64_t bits[kTerminalBitsLimit / 64];
  constexpr bool Has(int t) const { return t >= 0 && t < kTerminalBitsLimit && (bits[t >> 6] >> (t & 63) & 1) != 0; }
};
template <class F>
constexpr TerminalBits make_terminal_bits(F in) {
  TerminalBits b{};
  for (int t = 0; t < kTerminalBitsLimit; ++t)
    if (in(t)) b.bits[t >> 6] |= std::uint64_t(1) << (t & 63);
  return b;
}

constexpr TerminalBits kCastType = make_terminal_bits(PgIsCastTypeKeyword);
constexpr bool is_cast_type_keyword(int terminal) {
  return terminal < kTerminalBitsLimit ? kCastType.Has(terminal) : PgIsCastTypeKeyword(terminal);
}

// Byte tables of the runs the lexer reads at once (the scanning kit's
// white space and word stops, and the digits' stops) and of the bytes that
// may start a string literal.
constexpr const scan_kit::ByteSet& kNotSpace = scan_kit::kSpaceStops;
constexpr const scan_kit::ByteSet& kNotWordChar = scan_kit::kSqlWordStops;
constexpr scan_kit::ByteSet kStringStart = scan_kit::With(scan_kit::ByteSet{}, "'NnEeUu");
// A string's bytes that the plain string read stops at: the apostrophe, a
// backslash, line ends and NUL; the white space a continuation may span.
constexpr scan_kit::ByteSet kPlainStringStops = scan_kit::StopsAt("'\\\n\r");
constexpr scan_kit::ByteSet kContinuationBlanks = scan_kit::With(scan_kit::ByteSet{}, " \t\n\r");
constexpr scan_kit::ByteSet kNotDigit = scan_kit::Not(scan_kit::With(scan_kit::ByteSet{}, "0123456789"));

// What step_over_word finds at a byte after a token, by one look-up: a
// byte it stops before (plain, no blank), a blank (space, tab, vertical tab,
// form feed) it may read, or one it does not step over (NUL, line ends).
enum StepByte : unsigned char { kStepNot = 0, kStepBlank, kStepOn };
struct StepByteTable {
  unsigned char of[256];
  constexpr StepByteTable() : of() {
    for (int c = 0; c < 256; ++c)
      of[c] = !kGLRPlainBytes.on[c] ? kStepNot : !kNotSpace.on[c] ? kStepBlank : kStepOn;
  }
};
constexpr StepByteTable kStepBytes;

// The index of the first byte from i on that ends a word, or the size.
inline std::uint64_t word_end(const ScanView& v, std::uint64_t i) { return pg_scan::RunEnd(v, i, kNotWordChar); }

// Language named by a word (letters and apostrophes, unquoted, any case),
// compared in place with the lower-case names.
int language_code(const char* word, std::size_t n) {
  if (n >= 2 && word[0] == '\'' && word[n - 1] == '\'') {
    ++word;
    n -= 2;
  }
  const auto is = [word, n](const char* name) {
    std::size_t k = 0;
    while (k < n && name[k] != 0 && (word[k] | 0x20) == name[k]) ++k;
    return k == n && name[k] == 0;
  };
  if (is("sql")) return 2;
  return is("c") || is("internal") ? 3 : is("plpgsql") ? 1 : -1;
}

}  // namespace

std::uint64_t PgSqlParser::next_text(std::uint64_t i) const { return pg_scan::SkipBlanksAndComments(View(), i); }

// The language named by the word (letters and apostrophes) at index i.
int PgSqlParser::language_of_word_at(std::uint64_t i) const {
  ScanView v = View();
  std::uint64_t k = i;
  while (k < v.size && (IsLetter(v.At(k)) || v.At(k) == '\'') && k - i <= kMaxLanguageWord) ++k;
  if (k == i || k - i > kMaxLanguageWord) return -1;
  return language_code(v.input + i, static_cast<std::size_t>(k - i));
}

__attribute__((noinline)) void PgSqlParser::skip_blank_run() { GetcUntil(kNotSpace.on); }

inline void PgSqlParser::skip_spaces() {
  if (at_end() || kNotSpace.on[static_cast<unsigned char>(CurrentChar())]) return;
  // Most runs are one blank: a single step ends them.
  if (kNotSpace.on[at(cur() + 1)]) Getc();
  else skip_blank_run();
}

void PgSqlParser::to_end() {
  if (!at_end()) GetcTo(View().size);
}

// ---------------------------------------------------------------------------
// The token reader

namespace {

// What the first byte of a token may start, found once for every byte: the
// reader tests it with one look-up instead of a chain of tests.
enum FirstByte : unsigned char {
  kOther = 0,         // an operator or punctuation
  kDollar,            // '$'
  kMayStartString,    // an apostrophe or a prefix letter (N, E, U)
  kDigit,
  kWordStart,         // any other letter, '_' or a byte from 0x80
  kBitStart,          // x, X, b, B: a bit string before an apostrophe, else a word
  kAt,                // '@'
  kSlash,             // '/'
  kDash,              // '-'
  kSpaceOrNul,        // white space or NUL: never the first byte of a token
};
struct FirstByteTable {
  unsigned char of[256];
  constexpr FirstByteTable() : of() {
    for (int c = 0; c < 256; ++c) {
      unsigned char k = kOther;
      if (c == 0 || !kNotSpace.on[c]) k = kSpaceOrNul;
      else if (c == '$') k = kDollar;
      else if (kStringStart.on[c]) k = kMayStartString;
      else if (IsDigit(c)) k = kDigit;
      else if ((c | 0x20) == 'x' || (c | 0x20) == 'b') k = kBitStart;
      else if (IsWordStart(c)) k = kWordStart;
      else if (c == '@') k = kAt;
      else if (c == '/') k = kSlash;
      else if (c == '-') k = kDash;
      of[c] = k;
    }
  }
};
constexpr FirstByteTable kFirstByte;

// The operators of more than one character (the longest that stands is
// read) and the punctuation that is a token of its own. The bytes that are
// always a token of one byte (no longer operator starts with them: the
// table's single bytes) go straight to lex_lone_byte.
constexpr deep_lex::OperatorRow kOperatorRows[] = {
    ZK7_DEEP_LEX_COMPARISON_ROWS(PgSqlParser),
    {"<<|", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"<<=", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"<->", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"<?>", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {">>=", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"&<|", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"|&>", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"|>>", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"?-|", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"?||", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"#<>", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"#<=", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"#>=", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"||/", PgSqlParser::CubeRoot, RPT_CubeRoot},
    {"!~*", PgSqlParser::ExclamationTildeAsterisk, RPT_ExclamationTildeAsterisk},
    {"<@", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"<^", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {">^", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"&&", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"&<", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"&>", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"?-", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"?#", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"?|", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"##", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"#<", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"#>", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"#=", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"~=", PgSqlParser::PgSqlComparisionOperator, RPT_PgSqlComparisionOperator},
    {"<<", PgSqlParser::LessThanLessThan, RPT_LessThanLessThan},
    {"<>", PgSqlParser::LessThanGreaterThan, RPT_LessThanGreaterThan},
    {">>", PgSqlParser::GreaterThanGreaterThan, RPT_GreaterThanGreaterThan},
    {"||", PgSqlParser::Cat, RPT_Cat},
    {"|/", PgSqlParser::SquareRoot, RPT_SquareRoot},
    {"!=", PgSqlParser::NotEqual, RPT_NotEqual},
    {"!!", PgSqlParser::DoubleExclamationMark, RPT_DoubleExclamationMark},
    {"!~", PgSqlParser::ExclamationTilde, RPT_ExclamationTilde},
    {"~*", PgSqlParser::TildeAsterisk, RPT_TildeAsterisk},
    {"=*", PgSqlParser::RIGHTJOIN, RPT_RightJoin},
    {"*=", PgSqlParser::LEFTJOIN, RPT_LeftJoin},
    {":=", PgSqlParser::Assign, RPT_Assign},
    {"::", PgSqlParser::ColonColon, RPT_ColonColon},
    {"..", PgSqlParser::DotDot, RPT_DotDot}};
constexpr const char kLoneOperators[] = "|!~*:.&?#/-();,+%[]^{}";
constexpr deep_lex::OperatorTable kOperators(kLoneOperators, kOperatorRows);

// What kOperators.Match finds at a byte c followed by a byte that no row of
// two or more bytes has after c: the first row of one byte c, else c as a
// lone punctuation byte, else nothing (kind 0). Built from the same rows, so
// that the operator of one byte is told without the match loop.
struct OperatorShortcuts {
  std::uint64_t second[128][4];  // bit d of row c: a longer row starts with c, d
  int token[128];
  std::uint32_t kind[128];
  constexpr OperatorShortcuts() : second(), token(), kind() {
    for (const deep_lex::OperatorRow& r : kOperatorRows) {
      const unsigned char c = static_cast<unsigned char>(r.text[0]);
      const unsigned char d = static_cast<unsigned char>(r.text[1]);
      if (c >= 128) continue;
      if (d != 0) {
        second[c][d >> 6] |= std::uint64_t(1) << (d & 63);
      } else if (kind[c] == 0) {
        token[c] = r.token;
        kind[c] = r.kind;
      }
    }
    for (const char* l = kLoneOperators; *l != 0; ++l) {
      const unsigned char c = static_cast<unsigned char>(*l);
      if (kind[c] == 0) {
        token[c] = c;
        kind[c] = deep_lex::PunctuationKind(c);
      }
    }
  }
  // The kind of the one-byte operator at c before d, or 0 when a longer
  // row may match or none of one byte exists.
  constexpr std::uint32_t OneByteKind(unsigned char c, unsigned char d) const {
    return c < 128 && (second[c][d >> 6] >> (d & 63) & 1) == 0 ? kind[c] : 0;
  }
};
constexpr OperatorShortcuts kOperatorShortcuts;

}  // namespace

void PgSqlParser::read_marker_prefix() {
  unsigned char prefix =
      m_current_chunk != nullptr ? static_cast<unsigned char>(m_current_chunk->Settings().param_marker_prefix.data()[0]) : 0;
  m_marker_prefix = prefix < 0x80 ? prefix : 0;
}

int PgSqlParser::end_of_input() {
  BeginToken();
  SetToken(RPT_EndOfFile);
  return 0;
}

// The token at a parameter marker prefix: a bind identifier, an error, or
// -1 when the prefix starts none and the byte is read as any other.
int PgSqlParser::lex_marker() {
  static const deep_lex::MarkerTokens kMarker = {BindIdentifier, RPT_Garbage, 0, RPT_Garbage, UnknownToken};
  return deep_lex::LexMarker(*this, kMarker);
}

// The warning quotes the "--" at the current character.
void PgSqlParser::warn_dash_dash() {
  LexerMessageAhead(GLRString("'--' without a space is not a comment but an expression with value -(-(...))"), 2, 2);
}

// The common tokens (a word, a number, an operator with no blank before
// it) go straight to their readers; every other case, and the loop over
// comments, is lex_token.
int PgSqlParser::yylex1() {
  const int c = CurrentChar();
  // White space and NUL are kSpaceOrNul: lex_token.
  if (!m_at_end && c != m_marker_prefix) {
    // A word is told by a direct test before the table's other cases: most
    // tokens are words.
    const unsigned char first = kFirstByte.of[static_cast<unsigned char>(c)];
    if (first == kWordStart) {
      BeginToken();
      return lex_word();
    }
    switch (first) {
      case kBitStart:
        if (at(cur() + 1) == '\'') break;  // x'...' or b'...'
        BeginToken();
        return lex_word();
      case kDigit:
        BeginToken();
        return lex_number();
      case kOther:
        BeginToken();
        if (std::uint32_t kind = kOperators.SingleKind(static_cast<unsigned char>(c))) return lex_lone_byte(kind);
        return lex_operator();
      case kMayStartString: {
        // An apostrophe before a byte starts a string; N, E and U start a
        // word unless an apostrophe (or U's '&') follows.
        const unsigned char next = at(cur() + 1);
        if (c == '\'' ? next == 0 : next == '\'' || next == '&') break;
        BeginToken();
        return c == '\'' ? lex_apostrophe_text() : lex_word();
      }
      case kDollar:
        BeginToken();
        return lex_dollar();
      default:
        break;
    }
  }
  return lex_token();
}

// A punctuation byte that is a token of its own (terminal token), and the
// white space after it when step_over_word takes it; the other cases are
// lex_byte_before_white, called last so that this path saves no registers.
__attribute__((noinline)) int PgSqlParser::lex_lone_byte(std::uint32_t kind) {
  const int c = CurrentChar();
  if (!step_over_word(cur() + 1)) return lex_byte_before_white(kind, c);
  m_value.len = 1;
  SetTokenKind(kind);
  return c;
}

// The token of one byte (kind, terminal token) at the current character
// that step_over_word does not step over: with the white space after it by
// step_over_lines, else the byte alone.
__attribute__((noinline)) int PgSqlParser::lex_byte_before_white(std::uint32_t kind, int token) {
  if (step_over_lines(cur() + 1)) {
    m_value.len = 1;
    SetTokenKind(kind);
  } else {
    Getc();
    SetTokenOfLength(kind, 1);
  }
  return token;
}

int PgSqlParser::lex_token() {
  for (;;) {
    if (at_end()) return end_of_input();
    skip_spaces();
    if (at_end()) return end_of_input();
    BeginToken();
    int c = CurrentChar();
    // The prefix is never NUL here: the current character is not.
    if (c == m_marker_prefix) {
      int r = lex_marker();
      if (r >= 0) return r;
    }
    switch (kFirstByte.of[static_cast<unsigned char>(c)]) {
      case kDollar:
        return lex_dollar();
      case kMayStartString:
        // The apostrophe that closes a quoted routine or DO body may be the
        // last character of the chunk, where no string can start.
        if (IsStringStarted() || (c == '\'' && m_pl_extension != 0)) {
          if (c != '\'') Getc();
          if (CurrentChar() == '&') Getc();
          return lex_apostrophe_text();
        }
        if (c != '\'') return lex_word();  // the prefix letters start words
        break;
      case kDigit:
        return lex_number();
      case kBitStart:
        if (at(cur() + 1) == '\'') return lex_bit_string();
        [[fallthrough]];
      case kWordStart:
        return lex_word();
      case kAt:
        return lex_at();
      case kSlash:
        if (at(cur() + 1) == '*') {
          if (lex_comments(false) == 0) continue;
          return 0;
        }
        break;
      case kDash:
        if (at(cur() + 1) == '-') {
          if (cur() > 0 || deep_lex::ChunkType(*this) == 4) {
            if (lex_comments(true) == 0) continue;
            return 0;
          }
          warn_dash_dash();
        }
        break;
      default:
        break;
    }
    return lex_operator();
  }
}

// ---------------------------------------------------------------------------
// Comments

// Comments nest; after a dash comment the input may end.
int PgSqlParser::lex_comments(bool dash) {
  if (!deep_lex::LexCommentToken(*this, dash, true)) return -1;
  return dash && at_end() ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Dollar tokens and routine bodies

int PgSqlParser::lex_dollar() {
  std::uint64_t i = cur();
  ScanView v = View();
  if (IsDigit(v.At(i + 1))) {
    Getc();
    while (!at_end() && (IsLetter(CurrentChar()) || IsDigit(CurrentChar()))) Getc();
    SetToken(RPT_Identifier_);
    return Identifier;
  }
  bool complete = false;
  std::uint64_t len = pg_scan::DollarTagAt(v, i, kMaxDollarTag + 1, &complete);
  if (len == 0) {
    to_end();
    SetToken(RPT_Garbage);
    return UnknownToken;
  }
  bool cut = !complete && len == kMaxDollarTag + 1;
  if (cut) {
    GLRString text("Token too long: '");
    text.add_string(v.input + i, static_cast<unsigned long>(len));
    text += "'";
    LexerError(text);
  }
  if (complete && m_pl_extension != 0) {
    GLRString tag(v.input + i, static_cast<unsigned long>(len));
    if (m_pl_extension == 1) {
      m_pl_extension = 2;
      m_dollar_tags.push_back(tag);
      for (std::uint64_t k = 0; k < len; ++k) Getc();
      SetToken(RPT_PlBeginLabel);
      return PlBeginLabel;
    }
    if (!m_dollar_tags.empty() && m_dollar_tags.back() == tag) {
      for (std::uint64_t k = 0; k < len; ++k) Getc();
      m_dollar_tags.pop_back();
      if (m_dollar_tags.empty()) m_pl_extension = 0;
      m_function_type = -1;
      SetToken(RPT_PlEndLabel);
      return PlEndLabel;
    }
  }
  std::uint64_t body = complete ? i + len : i + len + 1;
  std::uint64_t end = v.size;
  bool found = pg_scan::FindTagEnd(v, body, v.input + i, len, &end);
  if (!at_end()) GetcTo(end);
  if (!found) {
    to_end();
    SetToken(RPT_Garbage);
    return UnknownToken;
  }
  SetToken(cut ? RPT_Garbage : RPT_StringLiteral);
  return StringLiteral;
}

// Blanks, tabs and line ends with at least one line feed (at most 1,024 of
// them, carriage returns not counted), then an apostrophe (two when doubled).
bool PgSqlParser::continuation_follows(bool doubled, std::uint64_t* resume) const {
  ScanView v = View();
  std::uint64_t i = cur();
  unsigned int n = 0;
  bool line_feed = false;
  while (i < v.size) {
    unsigned char c = v.At(i);
    if (c == '\r') {
      ++i;
      continue;
    }
    if (c != ' ' && c != '\t' && c != '\n') break;
    if (c == '\n') line_feed = true;
    if (++n > kMaxContinuation) return false;
    ++i;
  }
  if (!line_feed || v.At(i) != '\'') return false;
  if (doubled && v.At(i + 1) != '\'') return false;
  *resume = i;
  return true;
}

int PgSqlParser::lex_apostrophe_text() {
  // The current character is the apostrophe.
  std::uint64_t i = cur();
  // Outside routine bodies most strings hold no backslash and no line end
  // and are followed by no second apostrophe and no continuation (a line
  // feed in the white space after them): read at once.
  if (m_pl_extension == 0 && m_dollar_tags.empty()) {
    const ScanView v = View();
    // Sixteen bytes a step; a run cut short at another control byte (a tab)
    // takes the steps below.
    const std::uint64_t q = scan_kit::QuoteRunEnd(v, i + 1, kPlainStringStops, '\'', true);
    const unsigned char b1 = v.At(q + 1);
    if (q < v.size && v.At(q) == '\'' && b1 != '\'' && b1 != '\n' && b1 != '\r' &&
        !((b1 == ' ' || b1 == '\t') && kContinuationBlanks.on[v.At(q + 2)])) {
      GetcToAfterPlainRun(q + 1);
      SetTokenOfLength(RPT_StringLiteral, q + 1 - i);
      return StringLiteral;
    }
  }
  bool doubled = at(i + 1) == '\'';
  bool in_quoted_body = !m_dollar_tags.empty() && m_dollar_tags.back() == "'";
  if (m_pl_extension != 0 && !doubled) {
    if (m_pl_extension == 1) {
      m_pl_extension = 2;
      m_dollar_tags.push_back(GLRString("'"));
      return CharToken(PlBeginLabel, RPT_PlBeginLabel);
    }
    if (in_quoted_body) {
      Getc();
      m_dollar_tags.pop_back();
      if (m_dollar_tags.empty()) m_pl_extension = 0;
      SetToken(RPT_PlEndLabel);
      return PlEndLabel;
    }
  }
  if (in_quoted_body && doubled) return lex_nested_literal();
  Getc();
  for (;;) {
    if (at_end()) {
      SetToken(RPT_StringLiteral);
      LexerError(GLRString("Unbalanced literal near end of chunk"));
      return StringLiteral;
    }
    int c = CurrentChar();
    if (c == '\\') {
      Getc();
      if (!at_end()) Getc();
      continue;
    }
    if (c != '\'') {  // up to the next apostrophe or backslash
      GetcUntil(pg_scan::kApostropheStops.on);
      continue;
    }
    Getc();
    if (CurrentChar() == '\'' && !at_end()) {
      Getc();
      continue;
    }
    std::uint64_t resume = 0;
    if (!at_end() && continuation_follows(false, &resume)) {
      while (!at_end() && cur() < resume) Getc();
      Getc();  // past the continuation's apostrophe
      continue;
    }
    SetToken(RPT_StringLiteral);
    return StringLiteral;
  }
}

// A string written with doubled apostrophes inside a body quoted with
// apostrophes: ''text'', where '''' stands for one apostrophe.
int PgSqlParser::lex_nested_literal() {
  Getc();
  Getc();
  for (;;) {
    if (at_end()) {
      SetToken(RPT_StringLiteral);
      LexerError(GLRString("Unbalanced nested literal near end of chunk"));
      return StringLiteral;
    }
    if (CurrentChar() != '\'') {
      GetcUntil(pg_scan::kApostropheOnlyStops.on);
      continue;
    }
    unsigned int run = 0;
    std::uint64_t start = cur();
    while (at(start + run) == '\'') ++run;
    if (run >= 4) {  // an apostrophe inside the nested literal
      for (int k = 0; k < 4; ++k) Getc();
      continue;
    }
    if (run == 1) {  // a lone apostrophe closes the body: the literal ends before it
      SetToken(RPT_StringLiteral);
      LexerError(GLRString("Unbalanced nested literal near end of chunk"));
      return StringLiteral;
    }
    Getc();
    Getc();
    std::uint64_t resume = 0;
    if (!at_end() && CurrentChar() != '\'' && continuation_follows(true, &resume)) {
      while (!at_end() && cur() < resume) Getc();
      Getc();
      Getc();
      continue;
    }
    SetToken(RPT_StringLiteral);
    if (at_end()) LexerError(GLRString("Unbalanced nested literal near end of chunk"));
    return StringLiteral;
  }
}

// ---------------------------------------------------------------------------
// Numbers

int PgSqlParser::lex_number() {
  // Most numbers are digits alone, followed by a byte that starts no
  // hexadecimal, decimal or exponent part: an integer, read at once with
  // the white space after it.
  const unsigned char point = GetDecimalPointIsComma() ? ',' : '.';
  const std::uint64_t start = cur();
  const std::uint64_t end = pg_scan::RunEnd(View(), start, kNotDigit);
  const unsigned char next = at(end);
  if ((next | 0x20) != 'x' && (next | 0x20) != 'e' && next != point && step_over_white(end)) {
    m_value.len = static_cast<std::uint32_t>(end - start);
    SetTokenKind(RPT_IntegerLiteral);
    return IntegerLiteral;
  }
  static constexpr deep_lex::NumberRules kRules = {true, false, false};
  static const deep_lex::NumberTokens kTokens = {IntegerLiteral, DecimalLiteral, FloatLiteral, VersionLiteral,
                                                 HexDigitLiteral};
  return deep_lex::LexNumber(*this, point, kRules, kTokens);
}

// ---------------------------------------------------------------------------
// Words and keywords

bool PgSqlParser::at_code_body_tag(std::uint64_t i) const {
  if (m_pl_extension != 2 || m_dollar_tags.empty()) return false;
  const GLRString& tag = m_dollar_tags.back();
  std::uint64_t n = tag.length();
  if (n == 0 || tag.data()[0] != '$' || i + n > View().size) return false;
  return std::memcmp(View().input + i, tag.data(), n) == 0;
}

// The common token of plain bytes (a word, a lone punctuation byte): its
// bytes [cur(), end) read at the token's start and followed by a byte that
// is not a blank, or by one blank (space, tab, vertical tab, form feed) and
// then such a byte, none of them a NUL or a line end. The reader moves at
// once to where reading the token and the blanks after it leaves it (that
// byte current) and true; false, unmoved, for every other case (longer
// runs and line ends are step_over_lines). Called right after BeginToken
// on the token's first byte, so that the token's text starts at the
// current index, one before the read position.
inline bool PgSqlParser::step_over_word(std::uint64_t end) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(m_input);
  if (end >= m_input_size) return false;
  std::uint64_t stop = end;
  unsigned char c = p[end];
  if (kStepBytes.of[c] != kStepOn) {
    if (kStepBytes.of[c] != kStepBlank || end + 1 >= m_input_size) return false;
    stop = end + 1;
    c = p[stop];
    if (kStepBytes.of[c] != kStepOn) return false;
  }
  m_column += stop + 1 - m_pos;
  m_pos = stop + 1;
  m_char = c;
  return true;
}

// step_over_word, and step_over_lines where that does not step.
inline bool PgSqlParser::step_over_white(std::uint64_t end) { return step_over_word(end) || step_over_lines(end); }

// step_over_word for any white space after the token, also more than one
// blank or with line ends. When a byte that is no blank and no NUL follows
// the run, the reader moves at once to where Getc over the token's last
// byte and GetcUntil over the run would leave it: that byte current, each
// line feed, carriage return, or carriage return and line feed one line,
// the column counted from the last line end. False, unmoved, when the run
// reaches the end of the input or a NUL.
__attribute__((noinline)) bool PgSqlParser::step_over_lines(std::uint64_t end) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(m_input);
  const std::uint64_t n = m_input_size;
  std::uint64_t i = end;
  std::uint32_t lines = 0;
  std::uint64_t last_eol = 0;
  for (; i < n; ++i) {
    const unsigned char c = p[i];
    if (kNotSpace.on[c]) break;
    if (c == '\n') {
      ++lines;
      last_eol = i;
    } else if (c == '\r') {
      ++lines;
      if (i + 1 < n && p[i + 1] == '\n') ++i;
      last_eol = i;
    }
  }
  if (i >= n || p[i] == 0) return false;
  if (lines == 0) {
    m_column += i + 1 - m_pos;
  } else {
    m_line += lines;
    m_column = i - last_eol;
  }
  m_pos = i + 1;
  m_char = p[i];
  return true;
}

// x'...' and b'...': the current character is the x or b. A text the input
// ends in keeps its token and is reported.
__attribute__((noinline)) int PgSqlParser::lex_bit_string() {
  int c = CurrentChar();
  bool hexa = c == 'x' || c == 'X';
  Getc();
  const bool closed = deep_lex::SkipToQuote(*this, '\'');
  SetToken(hexa ? RPT_HexLiteral : RPT_BitFieldLiteral);
  if (!closed)
    LexerError(GLRString(hexa ? "Unbalanced hex literal near end of chunk"
                              : "Unbalanced bit literal near end of chunk"));
  return hexa ? HexLiteral : BitFieldLiteral;
}

// The word from start read character by character, the blanks after it
// too: a word longer than the kept length, or one with a dollar sign that
// may close a code body. n counts the characters kept, at most kMaxWord; a
// longer word is still one token, reported once, its text quoted up to the
// first character past the kept ones. Returns n.
__attribute__((noinline)) unsigned int PgSqlParser::lex_long_word(std::uint64_t start) {
  unsigned int n = 0;
  bool too_long = false;
  while (!at_end() && IsWordChar(CurrentChar())) {
    if (CurrentChar() == '$' && at_code_body_tag(cur())) break;
    if (n < kMaxWord) {
      ++n;
    } else if (!too_long) {
      too_long = true;
      deep_lex::TokenTooLong(*this, View().input + start, kMaxWord + 1);
    }
    Getc();
  }
  SetToken(RPT_Identifier_);
  skip_spaces();
  return n;
}

// The word of n bytes before end that step_over_word does not take: the
// stop byte after it becomes current, then the blanks after it are read.
__attribute__((noinline)) void PgSqlParser::end_word_at(std::uint64_t end, unsigned int n) {
  GetcToAfterPlainRun(end);  // word bytes are never line ends
  SetTokenOfLength(RPT_Identifier_, n);
  skip_spaces();
}

// The token of the word of n kept bytes at start, read with the blanks
// after it: a label before a colon, a keyword, or an identifier. With
// kShort the word has 1 to kShortWord bytes.
template <bool kShort>
inline int PgSqlParser::word_token(std::uint64_t start, unsigned int n) {
  if (CurrentChar() == ':' && at(cur() + 1) != '=' && at(cur() + 1) != ':') {
    SetTokenKind(RPT_Label);
    return Label;
  }
  // A word longer than every keyword is found in none of the index's entries.
  const char* word = View().input + start;
  const PgKeywordIndex::Entry* w = kShort ? pg_keyword_index.FindShort(word, n) : pg_keyword_index.Find(word, n);
  if (w == nullptr) return Identifier;
  if (!w->mark) {
    // What lex_keyword does for such a keyword.
    SetTokenKind(static_cast<std::uint32_t>(w->kind));
    return w->token;
  }
  return lex_keyword(w->token, w->kind);
}

// Inside a code body: whether the word [start, end) holds a dollar sign
// (which may close the body) while a tag is open.
inline bool PgSqlParser::may_close_code_body(std::uint64_t start, std::uint64_t end) const {
  if (m_dollar_tags.empty()) return false;
  for (std::uint64_t k = start; k < end; ++k)
    if (m_input[k] == '$') return true;
  return false;
}

// The word [start, end) that lex_word does not read at once: inside a code
// body with a dollar sign, longer than kShortWord, or followed by more than
// one blank or by a line end.
__attribute__((noinline)) int PgSqlParser::lex_other_word(std::uint64_t start, std::uint64_t end) {
  // A word of kept length with no dollar sign that may close a code body is
  // read at once.
  unsigned int n;
  bool no_tag = m_pl_extension != 2 || m_dollar_tags.empty() ||
                std::memchr(View().input + start, '$', static_cast<std::size_t>(end - start)) == nullptr;
  if (end - start <= kMaxWord && no_tag) {
    n = static_cast<unsigned int>(end - start);
    // lex_word has tried step_over_word already; at the input's end (the
    // chunk's last word) no white space follows.
    if (end < m_input_size && step_over_lines(end)) {
      m_value.len = n;
      SetTokenKind(RPT_Identifier_);
    } else {
      end_word_at(end, n);
    }
  } else {
    n = lex_long_word(start);
  }
  return word_token<false>(start, n);
}

// Most words are of at most kShortWord bytes, with no dollar sign inside a
// code body, and followed by a byte that is no blank, or by one blank:
// their bytes and that blank are read at once, and the path needs no call
// but the keyword's own steps (longer words are lex_other_word's, whose
// step over the white space takes what step_over_word takes).
int PgSqlParser::lex_word() {
  const std::uint64_t start = cur();
  // The first byte, the current character, is a word byte: the run goes on
  // after it.
  const std::uint64_t end = word_end(View(), start + 1);
  if (end - start > kShortWord || (m_pl_extension == 2 && may_close_code_body(start, end)) || !step_over_word(end))
    return lex_other_word(start, end);
  // The word and the blank after it are read; the token is the word.
  const unsigned int n = static_cast<unsigned int>(end - start);
  m_value.len = n;
  SetTokenKind(RPT_Identifier_);
  return word_token<true>(start, n);
}

bool PgSqlParser::IsCastDatatype(int terminal) {
  if (!is_cast_type_keyword(terminal)) return false;
  // The reader stands after the word's blanks: the byte there is the next
  // text unless it may start a comment.
  const int c = CurrentChar();
  std::uint64_t i = !at_end() && c != '-' && c != '/' && !scan_kit::kSpaces.on[static_cast<unsigned char>(c)]
                        ? cur()
                        : next_text(cur());
  if (i >= View().size) return false;
  return View().At(i) == '(' || IsStringStarted(View().input + i);
}

int PgSqlParser::lex_keyword(int terminal, int kind) {
  int result = terminal;
  if (IsCastDatatype(terminal)) {
    result = PgDataType;
    kind = RPT_PgDataType;
  }
  SetTokenKind(static_cast<std::uint32_t>(kind));
  switch (terminal) {
    case FUNCTION: {
      int prev = GetPreviousTokenType(1);
      m_after_create_function = prev == CREATE || prev == REPLACE;
      break;
    }
    case AS:
      if (m_after_create_function && !at_end()) {
        int type = GetFunctionType();
        m_pl_extension = (type == 1 || type == 2) ? 1 : 0;
        m_after_create_function = false;
      }
      break;
    case LANGUAGE:
      if (deep_lex::ChunkType(*this) == 50) language_hook();
      break;
    case DO:
      do_hook();
      break;
    default:
      break;
  }
  return result;
}

void PgSqlParser::language_hook() {
  m_function_type = -1;
  std::uint64_t i = next_text(cur());
  if (i < View().size) m_function_type = language_of_word_at(i);
}

void PgSqlParser::do_hook() {
  m_after_create_function = false;
  m_pl_extension = 0;
  if (deep_lex::ChunkType(*this) != 150 || at_end()) return;
  ScanView v = View();
  std::uint64_t i = next_text(cur());
  if (pg_scan::WordAt(v, i, "language")) {
    std::uint64_t j = next_text(i + 8);
    if (pg_scan::WordAt(v, j, "sql")) {
      m_function_type = 2;
      m_pl_extension = 1;
    } else if (pg_scan::WordAt(v, j, "plpgsql")) {
      m_function_type = 1;
      m_pl_extension = 1;
    } else if (pg_scan::WordAt(v, j, "c") || pg_scan::WordAt(v, j, "internal")) {
      m_function_type = 3;
      m_pl_extension = 0;
    }
    return;
  }
  m_function_type = 1;
  m_pl_extension = 1;
}

// The language of the routine whose body starts at the current character:
// the body is stepped over and the LANGUAGE clause after it is read. The
// word LANGUAGE counts only as a whole word outside strings and comments.
int PgSqlParser::GetFunctionType() {
  if (m_function_type != -1) return m_function_type;
  ScanView v = View();
  std::uint64_t i = next_text(cur());
  unsigned char c = v.At(i);
  if (i >= v.size || (c != '\'' && c != '$')) return -1;
  std::uint64_t after;
  if (c == '\'') {
    std::uint64_t k = i + 1;
    for (;;) {
      if (k >= v.size) return -1;
      if (v.At(k) == '\'') {
        if (v.At(k + 1) == '\'' && k + 1 < v.size) {
          k += 2;
          continue;
        }
        break;
      }
      ++k;
    }
    after = k + 1;
  } else {
    std::uint64_t k = i + 1;
    while (k < v.size && v.At(k) != '$' && k - i + 1 < kMaxSkippedTag) ++k;
    if (k >= v.size || v.At(k) != '$') return -1;
    std::uint64_t len = k - i + 1;
    if (!pg_scan::FindTagEnd(v, k + 1, v.input + i, len, &after)) return -1;
  }
  if (after >= v.size) return -1;
  // The LANGUAGE clause after the body.
  std::uint64_t k = after;
  while (k < v.size) {
    k = next_text(k);
    if (k >= v.size) break;
    unsigned char d = v.At(k);
    if (d == '\'' || d == '"') {
      ++k;
      while (k < v.size && v.At(k) != d) ++k;
      ++k;
      continue;
    }
    if (d == '$') {
      bool complete = false;
      std::uint64_t len = pg_scan::DollarTagAt(v, k, kMaxSkippedTag, &complete);
      if (complete && len > 0) {
        std::uint64_t end = v.size;
        pg_scan::FindTagEnd(v, k + len, v.input + k, len, &end);
        k = end;
        continue;
      }
    }
    if (pg_scan::WordAt(v, k, "language")) {
      std::uint64_t j = k + 8;
      while (j < v.size && IsSpace(v.At(j))) ++j;
      m_function_type = language_of_word_at(j);
      return m_function_type;
    }
    if (IsWordChar(d)) {
      while (k < v.size && IsWordChar(v.At(k))) ++k;
    } else {
      ++k;
    }
  }
  return -1;
}

// ---------------------------------------------------------------------------
// Operators and punctuation

int PgSqlParser::lex_at() {
  std::uint64_t i = cur();
  unsigned char b = at(i + 1), d = at(i + 2);
  if ((b == '-' && d == '@') || b == '@') {
    Getc();
    Getc();
    if (b == '-') Getc();
    SetToken(RPT_PgSqlUnaryOperator);
    return PgSqlUnaryOperator;
  }
  Getc();
  if (b == '>') {
    return CharToken(PgSqlComparisionOperator, RPT_PgSqlComparisionOperator);
  }
  // Any white space after it reads as a blank does: a layout that turns a
  // tab or a line end into blanks keeps the token's kind.
  if (i + 1 < View().size && (IsLetter(b) || IsDigit(b) || IsSpace(b) || b == '(')) {
    SetToken(RPT_AtAbs);
    return AtAbs;
  }
  SetToken(RPT_PgSqlComparisionOperator);
  return PgSqlComparisionOperator;
}

// A name in double quotes (or backquotes): a backslash escapes, a doubled
// quote stands for one. A name the input ends in keeps its token and is
// reported.
int PgSqlParser::lex_quoted_identifier() {
  const bool closed =
      pg_scan::SkipPlainQuoted(*this) || deep_lex::SkipQuotedBody(*this, CurrentChar(), nullptr, true);
  SetToken(RPT_Identifier_);
  if (!closed) LexerError(GLRString("Unbalanced quoted identifier near end of chunk"));
  return Identifier;
}

int PgSqlParser::lex_operator() {
  std::uint64_t i = cur();
  int c = CurrentChar();
  if (c == '"' || c == '`') return lex_quoted_identifier();
  // NEW.* and OLD.*: the star is a name.
  if (c == '*' && GetPreviousTokenType(1) == '.' &&
      (GetPreviousTokenType(2) == NEW_ || GetPreviousTokenType(2) == OLD)) {
    return CharToken(Identifier, RPT_Identifier_);
  }
  if (c == '.' && IsDigit(at(i + 1)) && !(i > 0 && IsWordChar(at(i - 1))))
    return deep_lex::LexFraction(*this, false, FloatLiteral, DecimalLiteral);
  // An operator of the table is read with the white space after it, as
  // step_over_word reads a word; every other case is ReadOperator's.
  const unsigned char b = static_cast<unsigned char>(c);
  if (std::uint32_t kind = kOperatorShortcuts.OneByteKind(b, at(i + 1))) {
    if (!step_over_word(i + 1)) return lex_byte_before_white(kind, kOperatorShortcuts.token[b]);
    m_value.len = 1;
    SetTokenKind(kind);
    return kOperatorShortcuts.token[b];
  }
  const deep_lex::OperatorTable::Entry* e = kOperators.Match(View(), i, b);
  if (e != nullptr && step_over_white(i + e->len)) {
    m_value.len = e->len;
    SetTokenKind(e->kind);
    return e->token;
  }
  return deep_lex::ReadOperator(*this, kOperators);
}

}  // namespace ZK7NS
