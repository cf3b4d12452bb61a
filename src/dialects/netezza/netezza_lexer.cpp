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

// How the lexer reads the comments of a chunk.
constexpr deep_lex::CommentRules kCommentRules = {true, false, NetezzaParser::Dash_Comment, NetezzaParser::Block_Comment};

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
    if (m_marker_prefix != 0 && c == m_marker_prefix && deep_lex::ReadParamMarkerAtPrefix(*this)) return BindIdentifier;
    const signed char delim = m_string_delimiter;
    if (delim != 0 && (c == delim || ((c == 'N' || c == 'n' || c == 'X' || c == 'x') &&
                                      at(cur() + 1) == static_cast<unsigned char>(delim)))) {
      bool hex = c == 'X' || c == 'x';
      if (c != delim) Getc();
      m_cast_memory = 0;
      return hex ? deep_lex::LexString(*this, HexLiteral, RPT_HexLiteral)
                 : deep_lex::LexString(*this, StringLiteral, RPT_StringLiteral);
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
      if (int r = deep_lex::ReadComments(*this, c == '-', kCommentRules)) return r < 0 ? 0 : r;
      continue;
    }
    if ((c == '\'' || c == '"') && c != delim) return lex_quoted_identifier(c);
    return lex_operator();
  }
}

int NetezzaParser::lex_quoted_identifier(int quote) {
  m_cast_memory = 0;
  return deep_lex::LexQuotedIdentifier(*this, quote, Identifier);
}

namespace {

// The operators of more than one character and the punctuation that is a
// token of its own.
constexpr deep_lex::OperatorRow kOperatorRows[] = {
    ZK7_DEEP_LEX_COMPARISON_ROWS(NetezzaParser),
    {"!=", NetezzaParser::NotEqual, RPT_NotEqual},
    {"!<", NetezzaParser::GreaterThanOrEqual, RPT_GreaterThanOrEqual},
    {"!>", NetezzaParser::LessThanOrEqual, RPT_LessThanOrEqual},
    {"!~*", NetezzaParser::ExclamationTildeAsterisk, RPT_ExclamationTildeAsterisk},
    {"!~~*", NetezzaParser::ExclamationTildeTildeAsterisk, RPT_ExclamationTildeTildeAsterisk},
    {"**", NetezzaParser::ExponentSign, RPT_ExponentSign},
    {"..", NetezzaParser::DotDot, RPT_DotDot},
    {":=", NetezzaParser::Assign, RPT_Assign},
    {"::", NetezzaParser::ColonColon, RPT_ColonColon},
    {"<>", NetezzaParser::NotEqual, RPT_NotEqual},
    {"<<", NetezzaParser::LessThanLessThan, RPT_LessThanLessThan},
    {">>", NetezzaParser::GreaterThanGreaterThan, RPT_GreaterThanGreaterThan},
    {"^=", NetezzaParser::NotEqual, RPT_NotEqual},
    {"^<", NetezzaParser::GreaterThanOrEqual, RPT_GreaterThanOrEqual},
    {"^>", NetezzaParser::LessThanOrEqual, RPT_LessThanOrEqual},
    {"^", '^', RPT_ExponentSign},
    {"||", NetezzaParser::Cat, RPT_Cat},
    {"~*", NetezzaParser::TildeAsterisk, RPT_TildeAsterisk},
    {"~~*", NetezzaParser::TildeTildeAsterisk, RPT_TildeTildeAsterisk}};
constexpr deep_lex::OperatorTable kOperators("!#%()*+,-./:;?[]{}|~", kOperatorRows);

// The tokens after which a cast data-type keyword is still re-typed: the
// pattern operators, the minus sign and other characters.
bool KeepsCastMemory(int token) {
  switch (token) {
    case NetezzaParser::ExclamationTildeAsterisk:
    case NetezzaParser::ExclamationTildeTildeAsterisk:
    case NetezzaParser::TildeAsterisk:
    case NetezzaParser::TildeTildeAsterisk:
    case '-':
    case '~':
      return true;
    default:
      return false;
  }
}

}  // namespace

int NetezzaParser::lex_operator() {
  int c = CurrentChar();
  unsigned char n1 = at(cur() + 1);
  // A number that starts at a separator before a digit: the digits, then an
  // exponent with digits.
  // The setting is read only before a digit: most commas and dots stand before none.
  if (c == ',' && IsDigit(n1) && GetDecimalPointIsComma())
    return deep_lex::LexFraction(*this, true, FloatLiteral, DecimalLiteral);
  if (c == '.' && IsDigit(n1) && !GetDecimalPointIsComma()) {
    m_cast_memory = 0;
    return deep_lex::LexFraction(*this, true, FloatLiteral, DecimalLiteral);
  }
  if (c == ':' && n1 != '=' && n1 != ':' && HostIdentifiersEnabled() && IsWordStart(n1)) {
    Getc();
    while (!at_end() && IsWordChar(CurrentChar())) Getc();
    SetToken(RPT_HostIdentifier);
    m_cast_memory = 0;
    return HostIdentifier;
  }
  bool other = false;
  int token = deep_lex::ReadOperator(*this, kOperators, &other);
  if (other) return token;
  if (token == ColonColon) m_cast_memory = ColonColon;
  else if (token == ';') m_cast_memory = ';';
  else if (!KeepsCastMemory(token)) m_cast_memory = 0;
  return token;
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
    deep_lex::SkipHexDigits(*this);
    SetToken(RPT_HexDigitLiteral);
    return HexDigitLiteral;
  }
  SetToken(kind);
  return token;
}

int NetezzaParser::lex_word() {
  const std::uint64_t start = cur();
  const std::uint64_t count = deep_lex::ReadWordRun(*this, start, scan_kit::kSqlWordStops, kMaxWord);
  // The word's bytes, all of them read, end at the current character.
  SetTokenOfLength(RPT_Identifier_, count);
  const unsigned int n = static_cast<unsigned int>(count < kMaxKey ? count : kMaxKey);
  const ResWord* w = LookupResWordInline(m_res_word_iter, View().input + start, n);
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

}  // namespace ZK7NS
