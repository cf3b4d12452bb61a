// The hand-written lexer of OraRManParser: one grammar token per call, with
// file names read as one token where the grammar asks for one (free-text
// mode 1) and '#' comments made into comment tokens of the chunk.
#include <cstdint>

#include "dialects/oracle/ora_rman_parser.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/anyparser_scan.h"
#include "parser/deep_lexer_steps.h"

namespace ZK7NS {

namespace {

// A word is one token however long; the first kMaxWord characters are
// quoted when it is too long, the first kMaxKey are looked up.
const unsigned int kMaxWord = 999;
const unsigned int kMaxKey = 255;

bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The operators of more than one character and the punctuation that is a
// token of its own.
constexpr deep_lex::OperatorRow kOperatorRows[] = {
    ZK7_DEEP_LEX_COMPARISON_ROWS(OraRManParser),
    {"..", OraRManParser::DotDot, RPT_DotDot},
    {"<>", OraRManParser::NotEqual, RPT_NotEqual},
    {"||", OraRManParser::Cat, RPT_Cat},
    {"@@", OraRManParser::AtAtSign, RPT_AtAtSign},
    // The NOT signs, each of them read as '!'.
    {"!=", OraRManParser::NotEqual, RPT_NotEqual},
    {"!<", OraRManParser::GreaterThanOrEqual, RPT_GreaterThanOrEqual},
    {"!>", OraRManParser::LessThanOrEqual, RPT_LessThanOrEqual}};
constexpr deep_lex::OperatorTable kOperators("()[]{}+-*%?;,.|@", kOperatorRows, deep_lex::kNotSigns);

}  // namespace

bool OraRManParser::is_word_char(int c) const {
  if (is_letter(c) || is_digit(c) || c == '_' || c == '$') return true;
  if (c < 0x80) return false;
  return EightBitIsUTF8() || (c != 0xAA && c != 0xAC);
}

int OraRManParser::yylex1() {
  for (;;) {
    if (!deep_lex::SkipToToken(*this)) return 0;
    BeginToken();
    if (deep_lex::ReadParamMarker(*this)) return BindIdentifier;
    if (m_free_text_mode == 1) return lex_file_name();
    int c = CurrentChar();
    int result = 0;
    if (c == '\'' || c == '"') {
      result = lex_string(c);
    } else if (is_digit(c)) {
      return lex_number();
    } else if ((c == 'x' || c == 'X') && at(cur() + 1) == '\'') {
      Getc();
      bool closed = deep_lex::SkipToQuote(*this, '\'');
      SetToken(RPT_HexLiteral);
      if (!closed) LexerError(GLRString("Unbalanced hex literal near end of chunk"));
      result = HexLiteral;
    } else if (is_word_char(c)) {
      return lex_word();
    } else if (c == '#') {
      if (lex_hash_comment() < 0) {
        BeginToken();
        SetToken(RPT_EndOfFile);
        return 0;
      }
      continue;
    } else if (c == '&') {
      Getc();
      while (!at_end() && is_digit(CurrentChar())) Getc();
      SetToken(RPT_SubstitutionVariable);
      result = SUBST_LITERAL;
    } else if (c == ',' && GetDecimalPointIsComma() && m_previous_literal == 0 && is_digit(at(cur() + 1)) &&
               cur() >= 1 && (is_digit(at(cur() - 1)) || is_space(at(cur() - 1)))) {
      return lex_fraction();
    } else if (c == '.' && !GetDecimalPointIsComma() && is_digit(at(cur() + 1))) {
      return lex_fraction();
    } else if (c == ':') {
      Getc();
      while (!at_end() && is_space(CurrentChar())) Getc();
      if (HostIdentifiersEnabled() && !at_end() && is_word_char(CurrentChar()) && !is_digit(CurrentChar())) {
        while (!at_end() && is_word_char(CurrentChar())) Getc();
        SetToken(RPT_HostIdentifier);
        result = HostIdentifier;
      } else {
        SetToken(RPT_Colon);
        result = ':';
      }
    } else {
      bool other = false;
      result = deep_lex::ReadOperator(*this, kOperators, &other);
      // Any other character, a lone NOT sign among them: the literal before
      // it still counts for a decimal comma after it.
      if (other) return result;
    }
    m_previous_literal = 0;
    return result;
  }
}

// A number that starts at its separator before a digit: the digits, then
// an exponent that has digits.
int OraRManParser::lex_fraction() {
  m_previous_literal = deep_lex::LexFraction(*this, true, FloatLiteral, DecimalLiteral);
  return m_previous_literal;
}

// The comment up to the line end becomes a comment token of the chunk
// (not in the alternate mode). -1 at the end of the input.
int OraRManParser::lex_hash_comment() {
  while (!at_end() && CurrentChar() != '\n' && CurrentChar() != '\r') Getc();
  deep_lex::KeepComment(*this, static_cast<std::uint32_t>(get_hash_comment_type()));
  return at_end() ? -1 : 0;
}

// A string up to the next quote of its kind; a doubled quote ends one
// string and starts another.
int OraRManParser::lex_string(int quote) {
  bool closed = deep_lex::SkipToQuote(*this, quote);
  SetToken(RPT_StringLiteral);
  if (!closed) LexerError(GLRString("Unbalanced string near end of chunk"));
  return StringLiteral;
}

// A file name after the marker of the grammar: '=', a quoted name or a run
// up to the next white space.
int OraRManParser::lex_file_name() {
  int c = CurrentChar();
  m_previous_literal = 0;
  if (c == '=') {
    return CharToken(Equal, RPT_Equal);
  }
  m_free_text_mode = 0;
  if (c == '\'' || c == '"') {
    std::uint64_t inner = 0;
    bool closed = deep_lex::SkipQuotedBody(*this, c, &inner);
    SetToken(RPT_OsFileNameLiteral);
    if (!closed) LexerError(GLRString("Unbalanced string near end of chunk"));
    return OsFileNameLiteral;
  }
  while (!at_end() && !is_space(CurrentChar())) Getc();
  SetToken(RPT_OsFileNameLiteral);
  return OsFileNameLiteral;
}

int OraRManParser::lex_number() {
  static constexpr deep_lex::NumberRules kRules = {false, true, true};
  static const deep_lex::NumberTokens kTokens = {IntegerLiteral, DecimalLiteral, FloatLiteral, VersionLiteral, 0};
  int result = deep_lex::LexNumber(*this, GetDecimalPointIsComma() ? ',' : '.', kRules, kTokens);
  m_previous_literal = result == DecimalLiteral || result == FloatLiteral ? result : 0;
  return result;
}

int OraRManParser::lex_word() {
  std::uint64_t start = cur();
  unsigned int n = 0;
  bool too_long = false;
  while (!at_end() && is_word_char(CurrentChar())) {
    if (n < kMaxWord) ++n;
    Getc();
    if (n == kMaxWord && !too_long) {
      too_long = true;
      deep_lex::TokenTooLong(*this, View().input + start, kMaxWord);
    }
  }
  SetToken(RPT_Identifier_);
  const ResWord* w = LookupResWordInline(m_res_word_iter, View().input + start, n < kMaxKey ? n : kMaxKey);
  if (w == nullptr) {
    m_previous_literal = 0;
    return Identifier;
  }
  switch (w->token) {
    case COMPATIBLE:
    case DB_FILE_NAME_CONVERT:
    case DB_NAME:
    case DB_RECOVERY_FILE_DEST:
    case DB_UNIQUE_NAME:
    case THREAD:
      if (GetPreviousTokenType(1) == SET) return Identifier;
      SetTokenKind(static_cast<std::uint32_t>(w->kind));
      return w->token;
    default:
      break;
  }
  m_previous_literal = 0;
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

}  // namespace ZK7NS
