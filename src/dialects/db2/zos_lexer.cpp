// The DB2 for z/OS deep lexer: parameter markers, strings, numbers (with
// blanks allowed between their parts), words with their reserved-word lookup
// and labels, host-language names, quoted identifiers, comments and
// operators with the NOT-sign forms.
#include <cstring>

#include "dialects/db2/db2_next_text.h"
#include "dialects/db2/zos_parser.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

namespace {

// Characters of a word that are stored; a longer word gets one message.
const unsigned int kMaxWord = 1000;
// Characters of a keyword key.
const unsigned int kMaxKey = 255;

// The characters that go on a word in host-name mode besides letters and digits.
constexpr char kHostNameChars[] = "[]{}<>=+-*&^\\|/%$#~?@`.:_";

// The stops of a run of word bytes: in host-name mode, of letters, digits
// and the host-name characters; otherwise of the DB2 word bytes (in 8-bit
// text the NOT signs stop it).
constexpr scan_kit::ByteSet kHostWordStops = scan_kit::Not(scan_kit::WordBytes(kHostNameChars, false, false));
constexpr scan_kit::ByteSet kWordStopsUtf8 = scan_kit::Not(scan_kit::kDb2WordBytesUtf8);
constexpr scan_kit::ByteSet kWordStops8Bit = scan_kit::Not(scan_kit::kDb2WordBytes8Bit);

// The first letters of a literal's one-letter (N, G, X) and two-letter (BX,
// UX, GX) prefixes.
constexpr scan_kit::ByteSet kOnePrefix = scan_kit::StopsAt("nNgGxX");
constexpr scan_kit::ByteSet kTwoPrefix = scan_kit::StopsAt("bBuUgG");

// How the lexer reads the comments of a chunk.
constexpr deep_lex::CommentRules kCommentRules = {true, true, zOSParser::Dash_Comment, zOSParser::Block_Comment};

}  // namespace

bool zOSParser::is_word_char(int c) const {
  if (!m_host_name_mode) return scan_kit::Db2WordByte(c, EightBitIsUTF8());
  return ScanIsLetter(c) || ScanIsDigit(c) || (c != 0 && c < 0x80 && std::strchr(kHostNameChars, c) != nullptr);
}

int zOSParser::yylex1() {
  for (;;) {
    if (!deep_lex::SkipToToken(*this)) return 0;
    BeginToken();
    int c = CurrentChar();
    if (deep_lex::ReadParamMarker(*this)) return BindIdentifier;
    unsigned char delim = static_cast<unsigned char>(GetStringDelimiterChar());
    if (delim != 0) {
      unsigned char n1 = at(cur() + 1), n2 = at(cur() + 2);
      if (c == delim) return deep_lex::LexString(*this, StringLiteral, RPT_StringLiteral);
      if (kOnePrefix.on[static_cast<unsigned char>(c)] && n1 == delim) {
        Getc();
        return (c == 'x' || c == 'X') ? deep_lex::LexString(*this, HexLiteral, RPT_HexLiteral)
                                      : deep_lex::LexString(*this, StringLiteral, RPT_StringLiteral);
      }
      if (kTwoPrefix.on[static_cast<unsigned char>(c)] && (n1 == 'x' || n1 == 'X') && n2 == delim) {
        Getc();
        Getc();
        return deep_lex::LexString(*this, StringLiteral, RPT_StringLiteral);
      }
    }
    if (ScanIsDigit(c)) return lex_number();
    if (scan_kit::Db2WordStart(c, EightBitIsUTF8())) return lex_word();
    if (deep_lex::AtComment(*this)) {
      if (int r = deep_lex::ReadComments(*this, c == '-', kCommentRules)) return r < 0 ? 0 : r;
      continue;
    }
    if ((c == '\'' || c == '"') && c != delim) return deep_lex::LexQuotedIdentifier(*this, c, Identifier);
    return lex_operator();
  }
}

// An exponent at the current "e" or "E": the letter, blanks, one sign,
// blanks, then digits. After blanks before the letter, the letter must not
// start a word of its own ("1 E1" is a number and its alias). True when the
// exponent was read; otherwise the reader is back on the letter.
bool zOSParser::read_exponent(bool after_blank) {
  int c = CurrentChar();
  if (c != 'e' && c != 'E') return false;
  if (after_blank && is_word_char(at(cur() + 1))) return false;
  YYPos e = GetSavepos();
  Getc();
  deep_lex::SkipBlanks(*this);
  if (CurrentChar() == '+' || CurrentChar() == '-') Getc();
  deep_lex::SkipBlanks(*this);
  if (ScanIsDigit(CurrentChar())) {
    while (!at_end() && ScanIsDigit(CurrentChar())) Getc();
    return true;
  }
  RestoreSavepos(e);
  return false;
}

// Digits, then after optional blanks a decimal part, a version part, an
// exponent or a hexadecimal part; the token's text ends at its last
// non-blank character. With a decimal comma, the comma belongs to the number
// only directly between two digits.
int zOSParser::lex_number() {
  bool comma = GetDecimalPointIsComma();
  int sep = comma ? ',' : '.';
  while (!at_end() && ScanIsDigit(CurrentChar())) Getc();
  YYPos last = GetSavepos();  // just after the last character of the token
  deep_lex::SkipBlanks(*this);
  bool blank = GetSavepos().pos != last.pos;
  int token = IntegerLiteral;
  std::uint32_t kind = RPT_IntegerLiteral;
  bool sep_here = CurrentChar() == sep && !(comma && (blank || !ScanIsDigit(at(cur() + 1))));
  if (sep_here && !comma && at(cur() + 1) == '.') {
    // 1..5: the integer, then ".." of its own
    RestoreSavepos(last);
    SetToken(kind);
    return token;
  }
  if (sep_here) {
    Getc();
    token = DecimalLiteral;
    kind = RPT_DecimalLiteral;
    last = GetSavepos();
    if (!comma) deep_lex::SkipBlanks(*this);
    if (ScanIsDigit(CurrentChar())) {
      while (!at_end() && ScanIsDigit(CurrentChar())) Getc();
      last = GetSavepos();
    }
    deep_lex::SkipBlanks(*this);
    blank = GetSavepos().pos != last.pos;
    if (!comma && CurrentChar() == '.' && at(cur() + 1) != '.') {
      YYPos q = GetSavepos();
      Getc();
      deep_lex::SkipBlanks(*this);
      if (ScanIsDigit(CurrentChar())) {
        while (!at_end() && ScanIsDigit(CurrentChar())) Getc();
        SetToken(RPT_VersionLiteral);
        return VersionLiteral;
      }
      RestoreSavepos(q);
    }
  }
  if (read_exponent(blank)) {
    SetToken(RPT_FloatLiteral);
    return FloatLiteral;
  }
  int c = CurrentChar();
  if (token == IntegerLiteral && (c == 'x' || c == 'X')) {
    // After blanks the x joins only as a hexadecimal part that ends there
    // ("12 x1F"), never as an alias ("1 X", "1 xyz").
    bool take = !blank;
    if (blank) {
      std::uint64_t i = cur() + 1;
      while (deep_lex::IsHexDigit(at(i))) ++i;
      take = i > cur() + 1 && !is_word_char(at(i));
    }
    if (take) {
      Getc();
      deep_lex::SkipHexDigits(*this);
      SetToken(RPT_HexDigitLiteral);
      return HexDigitLiteral;
    }
  }
  RestoreSavepos(last);
  SetToken(kind);
  return token;
}

// A number that starts at the point: blanks, digits, blanks, then an exponent.
int zOSParser::lex_point_fraction() {
  Getc();
  deep_lex::SkipBlanks(*this);
  while (!at_end() && ScanIsDigit(CurrentChar())) Getc();
  YYPos last = GetSavepos();
  deep_lex::SkipBlanks(*this);
  bool blank = GetSavepos().pos != last.pos;
  if (read_exponent(blank)) {
    SetToken(RPT_FloatLiteral);
    return FloatLiteral;
  }
  RestoreSavepos(last);
  SetToken(RPT_DecimalLiteral);
  return DecimalLiteral;
}

int zOSParser::lex_word() {
  const std::uint64_t first = cur();
  const scan_kit::ByteSet& stops =
      m_host_name_mode ? kHostWordStops : EightBitIsUTF8() ? kWordStopsUtf8 : kWordStops8Bit;
  const std::uint64_t count = deep_lex::ReadWordRun(*this, first, stops, kMaxWord);
  const char* key = View().input + first;
  const unsigned int n = static_cast<unsigned int>(count < kMaxKey ? count : kMaxKey);
  const bool direct_colon = CurrentChar() == ':';
  // No word byte is a blank, so the token's length is the word's.
  SetTokenOfLength(RPT_Identifier_, count);
  // A label: the next text that is no blank and no comment is a colon that
  // directly follows the word or has a blank after it.
  const ScanView v = View();
  const std::uint64_t i = db2_split::NextTextIndex(*this, v);
  if (i < v.size && v.input[i] == ':' && (direct_colon || ScanIsSpace(v.At(i + 1)))) {
    SetTokenKind(RPT_Label);
    return Label;
  }
  const ResWord* w = LookupResWordInline(m_res_word_iter, key, n);
  if (w == nullptr) return Identifier;
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

namespace {

// The operators of more than one character and the punctuation that is a
// token of its own.
constexpr deep_lex::OperatorRow kOperatorRows[] = {
    ZK7_DEEP_LEX_COMPARISON_ROWS(zOSParser),
    {"<>", zOSParser::NotEqual, RPT_NotEqual},
    {"||", zOSParser::Cat, RPT_Cat},
    {"->", zOSParser::Dereference, RPT_Dereference},
    {"..", zOSParser::DotDot, RPT_DotDot},
    // The NOT signs, each of them read as '!'.
    {"!=", zOSParser::NotEqual, RPT_NotEqual},
    {"!<", zOSParser::GreaterThanOrEqual, RPT_GreaterThanOrEqual},
    {"!>", zOSParser::LessThanOrEqual, RPT_LessThanOrEqual},
    {"!!", zOSParser::Cat, RPT_Cat}};
constexpr deep_lex::OperatorTable kOperators("()[]{}+*%?;/|-.,", kOperatorRows, deep_lex::kNotSigns);

}  // namespace

int zOSParser::lex_operator() {
  int c = CurrentChar();
  unsigned char n1 = at(cur() + 1);
  switch (c) {
    case '.': {
      if (n1 == '.' || GetDecimalPointIsComma()) break;
      // Blanks may stand between the point and the digits.
      std::uint64_t i = cur() + 1;
      while (ScanIsSpace(at(i))) ++i;
      if (ScanIsDigit(at(i))) return lex_point_fraction();
      break;
    }
    case ',':
      // The digits directly after the comma, then an e with an optional sign
      // and its digits (a float even without them).
      if (GetDecimalPointIsComma() && ScanIsDigit(n1))
        return deep_lex::LexFraction(*this, false, FloatLiteral, DecimalLiteral);
      break;
    case ':':
      // The name has the characters of normal mode, in host-name mode too.
      return deep_lex::LexHostIdentifierOrColon(*this, HostIdentifiersEnabled(), HostIdentifier);
    default:
      break;
  }
  return deep_lex::ReadOperator(*this, kOperators);
}

}  // namespace ZK7NS
