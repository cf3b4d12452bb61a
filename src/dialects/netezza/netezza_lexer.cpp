// The Netezza lexer: strings, numbers, words and their reserved-word lookup,
// quoted identifiers, comments and operators, and the re-typing of a cast
// data-type keyword before a string literal.
#include <cstring>

#include "dialects/netezza/netezza_parser.h"
#include "dialects/netezza/netezza_scan.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"

namespace ZK7NS {

namespace {

using nz_scan::IsDigit;
using nz_scan::IsLetter;
using nz_scan::IsSpace;
using nz_scan::IsWordChar;
using nz_scan::IsWordStart;

// Characters of a word that form its text; a longer word gets one message.
const unsigned int kMaxWord = 1000;
// Characters of a keyword key.
const unsigned int kMaxKey = 255;

bool IsHexDigit(int c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool NetezzaParser::IsCastDatatype(int terminal) const {
  switch (terminal) {
    case BIGINT: case BIT: case BOOL_: case BOOLEAN: case BOX: case BYTEINT: case CHAR: case CHARACTER: case CIDR:
    case CIRCLE: case FLOAT4: case FLOAT8: case INET: case INT: case INT1: case INT2: case INT4: case INT8:
    case INTEGER: case LINE: case LSEG: case NUMERIC: case NVARCHAR: case REAL: case SMALLINT: case VARCHAR:
      break;
    default:
      return false;
  }
  const char* next = GetNextNoncommentStringFromPointer(View().CurPtr());
  return next != nullptr && IsStringStarted(next);
}

int NetezzaParser::yylex1() {
  for (;;) {
    if (!deep_lex::SkipToToken(*this)) return 0;
    BeginToken();
    int c = CurrentChar();
    if (deep_lex::ReadParamMarker(*this)) return BindIdentifier;
    signed char delim = GetStringDelimiterChar();
    if (delim != 0 && (c == delim || ((c == 'N' || c == 'n' || c == 'X' || c == 'x') &&
                                      at(cur() + 1) == static_cast<unsigned char>(delim)))) {
      bool hex = c == 'X' || c == 'x';
      if (c != delim) Getc();
      m_cast_memory = 0;
      return hex ? lex_string(HexLiteral, RPT_HexLiteral) : lex_string(StringLiteral, RPT_StringLiteral);
    }
    if (IsDigit(c)) {
      const char* p = View().CurPtr();
      if (!AtKeywordToken(p, "1_0") && !AtKeywordToken(p, "12hour") && !AtKeywordToken(p, "24hour")) return lex_number();
      return lex_word();
    }
    if (c == '$' && IsDigit(at(cur() + 1))) {
      Getc();
      while (!at_end() && IsDigit(CurrentChar())) Getc();
      SetToken(RPT_DollarSignIdentifier);
      return DollarSignIdentifier;
    }
    if (IsWordStart(c)) return lex_word();
    if (deep_lex::AtComment(*this)) {
      int r = lex_comment(c == '-');
      if (r == 0) continue;
      if (r < 0) return 0;
      return r;
    }
    if ((c == '\'' || c == '"') && c != delim) return lex_quoted_identifier(c);
    return lex_operator();
  }
}

int NetezzaParser::lex_string(int token, std::uint32_t kind) { return deep_lex::LexString(*this, token, kind); }

int NetezzaParser::lex_quoted_identifier(int quote) {
  m_cast_memory = 0;
  return deep_lex::LexQuotedIdentifier(*this, quote, Identifier);
}

int NetezzaParser::lex_operator() {
  int c = CurrentChar();
  unsigned char n1 = at(cur() + 1), n2 = at(cur() + 2), n3 = at(cur() + 3);
  int token = c;
  std::uint32_t kind = RPT_OtherCharacter;
  int len = 1;
  bool clears = true;
  switch (c) {
    case '!':
      if (n1 == '=') { token = NotEqual; kind = RPT_NotEqual; len = 2; }
      else if (n1 == '<') { token = GreaterThanOrEqual; kind = RPT_GreaterThanOrEqual; len = 2; }
      else if (n1 == '>') { token = LessThanOrEqual; kind = RPT_LessThanOrEqual; len = 2; }
      else if (n1 == '~' && n2 == '*') { token = ExclamationTildeAsterisk; kind = RPT_ExclamationTildeAsterisk; len = 3; clears = false; }
      else if (n1 == '~' && n2 == '~' && n3 == '*') { token = ExclamationTildeTildeAsterisk; kind = RPT_ExclamationTildeTildeAsterisk; len = 4; clears = false; }
      else kind = RPT_ExclamationMark;
      break;
    case '#': kind = RPT_HashSign; break;
    case '%': kind = RPT_PercentSign; break;
    case '(': kind = RPT_LeftParen; break;
    case ')': kind = RPT_RightParen; break;
    case '*':
      if (n1 == '*') { token = ExponentSign; kind = RPT_ExponentSign; len = 2; }
      else kind = RPT_MultiplySign;
      break;
    case '+': kind = RPT_PlusSign; break;
    case ',':
      if (GetDecimalPointIsComma() && IsDigit(n1)) return lex_fraction(true);
      kind = RPT_Comma;
      break;
    case '-': kind = RPT_MinusSign; clears = false; break;
    case '.':
      if (n1 == '.') { token = DotDot; kind = RPT_DotDot; len = 2; }
      else if (!GetDecimalPointIsComma() && IsDigit(n1)) { m_cast_memory = 0; return lex_fraction(false); }
      else kind = RPT_Dot;
      break;
    case '/': kind = RPT_DivideSign; break;
    case ':':
      if (n1 == '=') { token = Assign; kind = RPT_Assign; len = 2; }
      else if (n1 == ':') { token = ColonColon; kind = RPT_ColonColon; len = 2; }
      else if (HostIdentifiersEnabled() && IsWordStart(n1)) {
        Getc();
        while (!at_end() && IsWordChar(CurrentChar())) Getc();
        SetToken(RPT_HostIdentifier);
        m_cast_memory = 0;
        return HostIdentifier;
      } else kind = RPT_Colon;
      break;
    case ';': kind = RPT_Semicolon; break;
    case '<':
      if (n1 == '=') { token = LessThanOrEqual; kind = RPT_LessThanOrEqual; len = 2; }
      else if (n1 == '>') { token = NotEqual; kind = RPT_NotEqual; len = 2; }
      else if (n1 == '<') { token = LessThanLessThan; kind = RPT_LessThanLessThan; len = 2; }
      else { token = LessThan; kind = RPT_LessThan; }
      break;
    case '=': token = Equal; kind = RPT_Equal; break;
    case '>':
      if (n1 == '=') { token = GreaterThanOrEqual; kind = RPT_GreaterThanOrEqual; len = 2; }
      else if (n1 == '>') { token = GreaterThanGreaterThan; kind = RPT_GreaterThanGreaterThan; len = 2; }
      else { token = GreaterThan; kind = RPT_GreaterThan; }
      break;
    case '?': kind = RPT_QuestionMark; break;
    case '[': kind = RPT_LeftBracket; break;
    case ']': kind = RPT_RightBracket; break;
    case '^':
      if (n1 == '=') { token = NotEqual; kind = RPT_NotEqual; len = 2; }
      else if (n1 == '<') { token = GreaterThanOrEqual; kind = RPT_GreaterThanOrEqual; len = 2; }
      else if (n1 == '>') { token = LessThanOrEqual; kind = RPT_LessThanOrEqual; len = 2; }
      else kind = RPT_ExponentSign;
      break;
    case '{': kind = RPT_LeftBrace; break;
    case '}': kind = RPT_RightBrace; break;
    case '|':
      if (n1 == '|') { token = Cat; kind = RPT_Cat; len = 2; }
      else kind = RPT_VerticalBar;
      break;
    case '~':
      if (n1 == '*') { token = TildeAsterisk; kind = RPT_TildeAsterisk; len = 2; }
      else if (n1 == '~' && n2 == '*') { token = TildeTildeAsterisk; kind = RPT_TildeTildeAsterisk; len = 3; }
      else kind = RPT_Tilde;
      clears = false;
      break;
    default:
      clears = false;
      break;
  }
  for (int i = 0; i < len; ++i) Getc();
  SetToken(kind);
  if (token == ColonColon) m_cast_memory = ColonColon;
  else if (token == ';') m_cast_memory = ';';
  else if (clears) m_cast_memory = 0;
  return token;
}

// A number that starts at a separator followed by a digit: the digits, then
// an exponent.
int NetezzaParser::lex_fraction(bool comma) {
  return deep_lex::LexFraction(*this, true, FloatLiteral, DecimalLiteral);
}

// Digits, then after optional white space a decimal part, a version part,
// an exponent or a hexadecimal part. After white space an "e" or "x" joins
// the number only as a complete exponent, never as the start of a word.
int NetezzaParser::lex_number() {
  m_cast_memory = 0;
  bool comma = GetDecimalPointIsComma();
  int sep = comma ? ',' : '.';
  while (!at_end() && IsDigit(CurrentChar())) Getc();
  YYPos after_digits = GetSavepos();
  while (!at_end() && IsSpace(CurrentChar())) Getc();
  bool blank = GetSavepos().pos != after_digits.pos;
  int token = IntegerLiteral;
  std::uint32_t kind = RPT_IntegerLiteral;
  // With a decimal comma, the comma is a separator only between digits.
  if (CurrentChar() == sep && !(comma && (blank || !IsDigit(at(cur() + 1))))) {
    if (!comma && at(cur() + 1) == '.') {
      RestoreSavepos(after_digits);
      SetToken(kind);
      return token;
    }
    Getc();
    token = DecimalLiteral;
    kind = RPT_DecimalLiteral;
    blank = false;
    while (!at_end() && IsDigit(CurrentChar())) Getc();
    after_digits = GetSavepos();
    if (!comma && CurrentChar() == '.' && at(cur() + 1) != '.') {
      Getc();
      while (!at_end() && IsSpace(CurrentChar())) Getc();
      if (IsDigit(CurrentChar())) {
        while (!at_end() && IsDigit(CurrentChar())) Getc();
        SetToken(RPT_VersionLiteral);
        return VersionLiteral;
      }
      RestoreSavepos(after_digits);
    }
  } else if (blank) {
    // The blanks are no part of the number unless an exponent follows them.
    YYPos after_blanks = GetSavepos();
    if (CurrentChar() == 'e' || CurrentChar() == 'E') {
      Getc();
      if (CurrentChar() == '+' || CurrentChar() == '-') Getc();
      if (IsDigit(CurrentChar())) {
        while (!at_end() && IsDigit(CurrentChar())) Getc();
        if (!IsWordChar(CurrentChar())) {
          SetToken(RPT_FloatLiteral);
          return FloatLiteral;
        }
      }
    }
    (void)after_blanks;
    RestoreSavepos(after_digits);
    SetToken(kind);
    return token;
  }
  if (CurrentChar() == 'e' || CurrentChar() == 'E') {
    YYPos e = GetSavepos();
    Getc();
    if (CurrentChar() == '+' || CurrentChar() == '-') Getc();
    if (IsDigit(CurrentChar())) {
      while (!at_end() && IsDigit(CurrentChar())) Getc();
      SetToken(RPT_FloatLiteral);
      return FloatLiteral;
    }
    RestoreSavepos(e);
  } else if (token == IntegerLiteral && (CurrentChar() == 'x' || CurrentChar() == 'X')) {
    Getc();
    while (!at_end() && IsHexDigit(CurrentChar())) Getc();
    SetToken(RPT_HexDigitLiteral);
    return HexDigitLiteral;
  }
  SetToken(kind);
  return token;
}

int NetezzaParser::lex_word() {
  char key[kMaxKey + 1];
  unsigned int n = 0;
  std::uint64_t count = 0;
  const char* start = View().CurPtr();
  while (!at_end() && IsWordChar(CurrentChar())) {
    if (n < kMaxKey) key[n++] = static_cast<char>(CurrentChar());
    ++count;
    if (count == kMaxWord + 1) {
      GLRString text("Token too long: '");
      text += GLRString(start, static_cast<unsigned long>(kMaxWord + 1));
      text += GLRString("...'");
      LexerError(text);
    }
    Getc();
  }
  SetToken(RPT_Identifier_);
  const ResWord* w = LookupResWord(m_res_word_iter, key, n);
  if (w == nullptr) {
    m_cast_memory = 0;
    return Identifier;
  }
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  if (m_cast_memory != ColonColon && IsCastDatatype(w->token)) {
    SetTokenKind(RPT_PgDataType);
    return PgDataType;
  }
  return w->token;
}

int NetezzaParser::lex_comment(bool dash) {
  static const deep_lex::CommentRules kRules = {true, false, Dash_Comment, Block_Comment};
  return deep_lex::ReadComments(*this, dash, kRules);
}

}  // namespace ZK7NS
