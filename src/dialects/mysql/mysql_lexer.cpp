// The hand-written lexer of the MySQL deep parser: literals, names,
// variables, operators, client backslash commands and comments, which it
// turns into comment tokens of the chunk itself.
#include <cstring>

#include "dialects/mysql/mysql_backslash.h"
#include "dialects/mysql/mysql_parser.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/deep_lexer_steps.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

namespace {

constexpr bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
constexpr bool is_eol(int c) { return c == '\n' || c == '\r'; }
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_word_start(int c) { return is_letter(c) || c == '_' || c == '$' || c >= 0x80; }
constexpr bool is_word_char(int c) { return is_word_start(c) || is_digit(c); }

// Bytes of a word kept for the keyword lookup and the too-long message.
const unsigned int kWordBuffer = 1000;
// Longest quoted identifier between its quotes.
const unsigned int kMaxQuotedIdentifier = 1000;

// The operators of more than one character and the punctuation that is a
// token of its own.
constexpr deep_lex::OperatorRow kOperatorRows[] = {
    ZK7_DEEP_LEX_COMPARISON_ROWS(MySqlParser),
    {"!=", MySqlParser::NotEqual, RPT_NotEqual},
    {"&&", MySqlParser::AmpersandAmpersand, RPT_AmpersandAmpersand},
    {"*=", MySqlParser::LEFTJOIN, RPT_LeftJoin},
    {":=", MySqlParser::Assign, RPT_Assign},
    {"<=>", MySqlParser::Equality, RPT_Equality},
    {"<>", MySqlParser::LessThanGreaterThan, RPT_LessThanGreaterThan},
    {"<<", MySqlParser::LessThanLessThan, RPT_LessThanLessThan},
    {"=*", MySqlParser::RIGHTJOIN, RPT_RightJoin},
    {">>", MySqlParser::GreaterThanGreaterThan, RPT_GreaterThanGreaterThan},
    {"||", MySqlParser::VerticalBarBar, RPT_VerticalBarBar}};
constexpr deep_lex::OperatorTable kOperators("!%&()*+,-./:;^{|}~", kOperatorRows);

// What a token's first byte starts, by one table: yylex1 takes the common
// tokens (quoted texts, numbers, words, variables) by one switch on it and
// reads the byte after it only where that decides (N'...', X'...', B'...'
// and the operators).
enum TokenStart : unsigned char { kOtherStart, kApostropheStart, kDoubleQuoteStart, kNStart, kXBStart, kDigitStart,
                                  kWordStart, kAtStart };
struct TokenStarts {
  TokenStart of[256];
  constexpr TokenStarts() : of() {
    for (int c = 0; c < 256; ++c) {
      TokenStart s = kOtherStart;
      if (is_word_start(c)) s = kWordStart;
      if (c == 'n' || c == 'N') s = kNStart;
      if (c == 'x' || c == 'X' || c == 'b' || c == 'B') s = kXBStart;
      if (is_digit(c)) s = kDigitStart;
      if (c == '\'') s = kApostropheStart;
      if (c == '"') s = kDoubleQuoteStart;
      if (c == '@') s = kAtStart;
      of[c] = s;
    }
  }
};
constexpr TokenStarts kTokenStarts;

}  // namespace

// A quoted run from the opening quote on: a backslash escapes, a doubled
// quote stands for one. False when the input ends first; *inner counts the
// bytes between the quotes as written.
// Read by the deep lexers' step on this parser's own reader, the first run
// inline (most texts close with it).
bool MySqlParser::read_quoted_run(std::uint64_t* inner) {
  return deep_lex::SkipQuotedBody(*this, CurrentChar(), inner, true);
}

int MySqlParser::yylex1() {
  for (;;) {
    if (!deep_lex::SkipToToken(*this)) return 0;
    BeginToken();
    const int c = CurrentChar();

    // Parameter markers: an unbalanced or bad one is an unknown token.
    if (m_current_chunk != nullptr && m_current_chunk->Settings().param_marker_prefix.length() > 0) {
      unsigned char p0 = static_cast<unsigned char>(m_current_chunk->Settings().param_marker_prefix.data()[0]);
      static const deep_lex::MarkerTokens kMarker = {BindIdentifier, RPT_BindIdentifier, UnknownToken, 0, UnknownToken};
      if (p0 != 0 && p0 < 0x80 && c == p0) {
        int r = deep_lex::LexMarker(*this, kMarker);
        if (r >= 0) return r;
      }
    }

    // A string literal; whether double quotes quote names is read only where
    // a double quote decides.
    switch (kTokenStarts.of[static_cast<unsigned char>(c)]) {
      case kApostropheStart:
        return lex_quoted_string();
      case kDoubleQuoteStart:
        return GetDoubleQuotedIdentifier() ? lex_quoted_identifier() : lex_quoted_string();
      case kNStart: {
        const int q = at(cur() + 1);
        if (q == '\'' || (q == '"' && !GetDoubleQuotedIdentifier())) return lex_quoted_string();
        return lex_word();
      }
      case kXBStart:
        if (at(cur() + 1) == '\'') return lex_bit_text(c == 'x' || c == 'X');
        return lex_word();
      case kDigitStart:
        return lex_number();
      case kWordStart:
        return lex_word();
      case kAtStart:
        return lex_variable();
      case kOtherStart:
        break;
    }

    const int next = at(cur() + 1);
    switch (c) {
      case '*':
        if (m_in_extension_comment && next == '/') {
          Getc();
          Getc();
          m_in_extension_comment = false;
          deep_lex::KeepComment(*this, static_cast<std::uint32_t>(get_mysql_extension_comment_type()));
          continue;
        }
        break;
      case '-': {
        bool opens = next == '-' && (at(cur() + 2) == ' ' || at(cur() + 2) == '\t' || at(cur() + 2) == '\n' ||
                                     at(cur() + 2) == '\r' || cur() == 0 || is_eol(at(cur() - 1)));
        if (opens && (cur() != 0 || deep_lex::ChunkType(*this) == 4)) {
          int r = lex_comment('-');
          if (r == 0) continue;
          return r < 0 ? 0 : r;
        }
        // The warning quotes the "--" itself (the value still holds the
        // previous token's length and node).
        if (next == '-' && (cur() == 0 || at(cur() - 1) != '-'))
          LexerMessageAhead(GLRString("'--' without a space is not a comment but an expression with value -(-(...))"),
                            2, 2);
        break;
      }
      case '.':
        if (is_digit(next) && (cur() == 0 || !is_word_char(at(cur() - 1))))
          return deep_lex::LexFraction(*this, false, FloatLiteral, DecimalLiteral);
        break;
      case '/':
      case '#':
        if (c == '#' || next == '*') {
          int r = lex_comment(c);
          if (r == 0) continue;
          return r < 0 ? 0 : r;
        }
        break;
      case '`':
        return lex_quoted_identifier();
      case '\\': {
        Getc();
        if (AtEnd() || CurrentChar() == 0) {
          SetToken(RPT_OtherCharacter);
          return '\\';
        }
        static const int kCommands[kMySqlBackslashCount] = {
            BackSlash_P, BackSlash_R, BackSlash_T, BackSlash_c, BackSlash_d, BackSlash_e, BackSlash_h,
            BackSlash_n, BackSlash_p, BackSlash_q, BackSlash_r, BackSlash_s, BackSlash_t, BackSlash_u,
            BackSlash_Dot, BackSlash_ExclamationMark, BackSlash_QuestionMark, BackSlash_HashSign};
        int index = MySqlBackslashIndex(CurrentChar());
        int t = CurrentChar() == 'N' ? BackSlash_N : index >= 0 ? kCommands[index] : 0;
        Getc();
        if (t == 0) {
          SetToken(RPT_OtherCharacter);
          return UnknownToken;
        }
        SetToken(RPT_BackSlashChar);
        return t;
      }
      default:
        break;
    }
    return deep_lex::ReadOperator(*this, kOperators);
  }
}

int MySqlParser::lex_quoted_string() {
  const std::uint64_t start = cur();
  if (CurrentChar() == 'n' || CurrentChar() == 'N') Getc();
  // Most texts are in apostrophes: that quote's steps are chosen here.
  const bool closed = CurrentChar() == '\'' ? deep_lex::SkipQuotedBody(*this, '\'', nullptr, true)
                                            : read_quoted_run(nullptr);
  if (closed) {
    set_token_from(RPT_StringLiteral, start);  // it ends with its quote
    return StringLiteral;
  }
  SetToken(RPT_StringLiteral);
  LexerError(GLRString("Unbalanced string literal near end of chunk"));
  return StringLiteral;
}

int MySqlParser::lex_quoted_identifier() {
  bool backquote = CurrentChar() == '`';
  std::uint64_t inner = 0;
  bool closed = read_quoted_run(&inner);
  SetToken(RPT_Identifier_);
  if (closed && inner > kMaxQuotedIdentifier) LexerError(GLRString("Identifier too long"));
  if (!closed)
    LexerError(GLRString(backquote ? "Unbalanced back quoted identifier near end of chunk"
                                   : "Unbalanced quoted identifier near end of chunk"));
  return Identifier;
}

int MySqlParser::lex_number() {
  enum { INTEGER, DECIMAL, FLOAT, HEX, IDENT } kind = INTEGER;
  // A number's bytes are digits, letters, '_', '$', '.', '+' and '-'.
  const std::uint64_t start = cur();
  int first = CurrentChar();
  Getc();
  int c = CurrentChar();
  if (c == '.' || c == 'e' || c == 'E' || is_digit(c)) {
    while (is_digit(CurrentChar())) Getc();
    if (CurrentChar() == '.' && at(cur() + 1) != '.') {
      Getc();
      while (is_digit(CurrentChar())) Getc();
      kind = DECIMAL;
    }
    if (CurrentChar() == 'e' || CurrentChar() == 'E') {
      Getc();
      if ((CurrentChar() == '+' || CurrentChar() == '-') && is_digit(at(cur() + 1))) Getc();
      if (is_digit(CurrentChar())) {
        while (is_digit(CurrentChar())) Getc();
        kind = FLOAT;
      } else {
        kind = IDENT;
      }
    }
  } else if (first == '0' && (c == 'x' || c == 'X')) {
    Getc();
    deep_lex::SkipHexDigits(*this);
    kind = HEX;
  }
  int n = CurrentChar();
  if (is_letter(n) || n == '_' || n == '$') kind = IDENT;
  if (kind == IDENT) {
    while (is_word_char(CurrentChar())) Getc();
    set_token_from(RPT_Identifier_, start);
    return Identifier;
  }
  switch (kind) {
    case DECIMAL: set_token_from(RPT_DecimalLiteral, start); return DecimalLiteral;
    case FLOAT: set_token_from(RPT_FloatLiteral, start); return FloatLiteral;
    case HEX: set_token_from(RPT_HexDigitLiteral, start); return HexDigitLiteral;
    default: set_token_from(RPT_IntegerLiteral, start); return IntegerLiteral;
  }
}

int MySqlParser::lex_bit_text(bool hex) {
  Getc();
  bool closed = deep_lex::SkipToQuote(*this, '\'');
  SetToken(hex ? RPT_HexLiteral : RPT_BitFieldLiteral);
  if (!closed)
    LexerError(GLRString(hex ? "Unbalanced hex literal near end of chunk" : "Unbalanced bit literal near end of chunk"));
  return hex ? HexLiteral : BitFieldLiteral;
}

int MySqlParser::lex_word() {
  // The word's bytes are found in the buffer and passed in one step (none
  // is NUL or a line end), then the blanks after it byte by byte; the word
  // is looked up where it stands. The reader stays after the blanks: where
  // a statement ends early, the place of what it lacks is taken from there.
  const ScanView v = View();
  const std::uint64_t start = cur();
  const std::uint64_t n = scan_kit::RunEnd(v, start, scan_kit::kSqlWordStops) - start;
  const char* word = v.input + start;
  GetcToAfterPlainRun(start + n);
  while (!AtEnd() && is_space(CurrentChar())) Getc();
  if (n > kWordBuffer) deep_lex::TokenTooLong(*this, word, static_cast<std::size_t>(kWordBuffer + 1));
  if (CurrentChar() == ':' && at(cur() + 1) != '=') {
    SetToken(RPT_Label);
    return Label;
  }
  ResWord* w = LookupResWord(reserved_word_cursor, word, n < 255 ? n : 255);
  if (w == nullptr) {
    SetToken(RPT_Identifier_);
    return Identifier;
  }
  SetToken(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

int MySqlParser::lex_variable() {
  Getc();  // the '@'
  if (CurrentChar() == '@') {
    Getc();
    if (CurrentChar() == '`') {
      bool closed = read_quoted_run(nullptr);
      SetToken(RPT_AtAtIdentifier);
      if (!closed) LexerError(GLRString("Unbalanced @@identifier near end of chunk"));
      return AtAtIdentifier;
    }
    while (is_letter(CurrentChar()) || is_digit(CurrentChar()) || CurrentChar() == '_') Getc();
    SetToken(RPT_AtAtIdentifier);
    return AtAtIdentifier;
  }
  int c = CurrentChar();
  if (c == '\'' || c == '"' || c == '`') {
    bool closed = read_quoted_run(nullptr);
    SetToken(RPT_AtIdentifier);
    if (!closed) LexerError(GLRString("Unbalanced quoted variable near end of chunk"));
    return AtIdentifier;
  }
  while (is_word_char(CurrentChar()) || CurrentChar() == '.') Getc();
  SetToken(RPT_AtIdentifier);
  return AtIdentifier;
}

// Comments: '/' block or extension comment, '-' dash comment, '#' hash comment.
int MySqlParser::lex_comment(int opener) {
  if (opener == '/') {
    if (at(cur() + 2) == '!') {
      // An extension comment: its contents are ordinary input. The
      // character after the version digits is passed over only when it is
      // white space, so that a statement written directly after the digits
      // keeps its first letter.
      m_in_extension_comment = true;
      Getc();
      Getc();
      Getc();
      while (is_digit(CurrentChar())) Getc();
      if (AtEnd() || CurrentChar() == 0) return -1;
      if (is_space(CurrentChar())) Getc();
      deep_lex::KeepComment(*this, static_cast<std::uint32_t>(get_mysql_extension_comment_type()));
      return 0;
    }
    return deep_lex::LexComment(*this, false, Dash_Comment, Block_Comment);
  }
  if (opener == '-') return deep_lex::LexComment(*this, true, Dash_Comment, Block_Comment);
  Reader r(*this);
  scan_kit::SkipToLineEnd(r);
  if (deep_lex::ChunkType(*this) == 5) return -1;  // a hash comment chunk has nothing for the grammar
  deep_lex::KeepComment(*this, static_cast<std::uint32_t>(get_hash_comment_type()));
  return 0;
}

bool MySqlParser::IsCharsetSpecifier(GLRString text) {
  static const char* const kNames[] = {
      "_armscii8", "_ascii", "_big5", "_binary", "_cp1250", "_cp1251", "_cp1256", "_cp1257", "_cp850",
      "_cp852", "_cp866", "_dec8", "_euckr", "_gb2312", "_gbk", "_geostd8", "_greek", "_hebrew", "_hp8",
      "_keybcs2", "_koi8r", "_koi8u", "_latin1", "_latin2", "_latin5", "_latin7", "_macce", "_macroman", "_sjis",
      "_swe7", "_tis620", "_ucs2", "_ujis", "_utf8"};
  std::size_t n = text.length();
  const char* s = text.data();
  if (n < 4 || n > 9 || s[0] != '_') return false;
  char lower[10];
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    lower[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  lower[n] = 0;
  if (std::strchr("fijnopqrvwxyz", lower[1]) != nullptr) return false;
  for (const char* name : kNames)
    if (std::strcmp(lower, name) == 0) return true;
  return false;
}

}  // namespace ZK7NS
