// Steps that several hand-written deep lexers share: the start of a token
// after blanks, the next text by index, parameter markers, quoted bodies with
// doubled quotes, the comments of a chunk, words read at once, numbers and
// the operator table. Free functions over the parser's reader, so that each
// lexer keeps only its own rules.
#ifndef ZK7_PARSER_DEEP_LEXER_STEPS_H
#define ZK7_PARSER_DEEP_LEXER_STEPS_H

#include <cstddef>
#include <cstdint>

#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parser/anyparser.h"
#include "parser/scan_kit.h"

namespace ZK7NS {
namespace deep_lex {

using scan_kit::kSpaces;

// The end of the input for a deep lexer: the reader's end or a NUL byte.
inline bool AtEnd(const AnyParser& p) { return p.AtEnd() || p.CurrentChar() == 0; }

// The index of the first character from i on that is neither white space
// nor inside a "--" comment (up to a line end of line_ends: kLineEnds, or
// kLineFeed where only a line feed ends one) or a "/* */" comment (nested as
// asked); with nul_ends a NUL byte ends the text (as the lexers read it),
// otherwise only the view's end does (PostgreSQL's look-ahead).
inline std::uint64_t NextText(const ScanView& v, std::uint64_t i, bool nested,
                              const scan_kit::ByteSet& line_ends = scan_kit::kLineEnds, bool nul_ends = true) {
  while (i < v.size) {
    unsigned char c = v.At(i);
    if (c == 0 && nul_ends) return i;
    if (scan_kit::kSpaces.on[c]) {
      ++i;
    } else if (c == '-' && v.At(i + 1) == '-') {
      while (i < v.size && !(v.At(i) == 0 ? nul_ends : line_ends.on[v.At(i)])) ++i;
    } else if (c == '/' && v.At(i + 1) == '*') {
      unsigned long depth = 1;
      i += 2;
      while (i < v.size && !(v.At(i) == 0 && nul_ends) && depth > 0) {
        if (v.At(i) == '*' && v.At(i + 1) == '/') {
          --depth;
          i += 2;
        } else if (nested && v.At(i) == '/' && v.At(i + 1) == '*') {
          ++depth;
          i += 2;
        } else {
          ++i;
        }
      }
    } else {
      return i;
    }
  }
  return i;
}

// The current chunk's type (1 without a chunk).
inline int ChunkType(const AnyParser& p) {
  const Chunk* chunk = p.GetCurrentChunk();
  return chunk != nullptr ? static_cast<int>(chunk->m_type) : 1;
}

// No tokens are kept: there is no chunk, or the chunk is in its alternate
// mode.
inline bool NoTokenMode(const AnyParser& p) {
  const Chunk* chunk = p.GetCurrentChunk();
  return chunk == nullptr || chunk->m_alternate_mode;
}

// The comment the lexer has read, from the token's start to the current
// character, becomes a comment token of this kind in the chunk (none in the
// no-token mode).
void KeepComment(AnyParser& p, std::uint32_t kind);

// Skips white space (blank, tab, line breaks, vertical tab, form feed).
inline void SkipBlanks(AnyParser& p) {
  while (!AtEnd(p) && kSpaces.on[static_cast<unsigned char>(p.CurrentChar())]) p.Getc();
}

// Skips the blanks before the next token. At the end of the input the
// end-of-file token is set and the answer is false; otherwise the token
// is not begun yet.
inline bool SkipToToken(AnyParser& p) {
  if (!AtEnd(p)) SkipBlanks(p);
  if (AtEnd(p)) {
    p.BeginToken();
    p.SetToken(RPT_EndOfFile);
    return false;
  }
  return true;
}

// Reads the parameter marker at the current character, the chunk's prefix.
bool ReadParamMarkerAtPrefix(AnyParser& p);

// At the chunk's parameter-marker prefix: reads the marker and sets its
// token (with a message when it is unbalanced). True when a marker was read.
inline bool ReadParamMarker(AnyParser& p) {
  const Chunk* chunk = p.GetCurrentChunk();
  unsigned char prefix =
      chunk != nullptr ? static_cast<unsigned char>(chunk->Settings().param_marker_prefix.data()[0]) : 0;
  return prefix != 0 && p.CurrentChar() == prefix && ReadParamMarkerAtPrefix(p);
}

// What a lexer answers for a parameter marker by what ReadBindIdentifier
// makes of it: a marker read (the terminal), an unbalanced one (its kind and
// terminal, with the message) or a bad one (its kind, 0 for none, and
// terminal; -1 when the prefix is read on as other text).
struct MarkerTokens {
  int read;
  std::uint32_t unbalanced_kind;
  int unbalanced;
  std::uint32_t bad_kind;
  int bad;
};

// At a parameter-marker prefix: reads the marker and answers its terminal
// by t, its kind set; -1 when no marker starts here (nothing read).
int LexMarker(AnyParser& p, const MarkerTokens& t);

// From the opening quote on the current character: *inner counts the
// characters between the quotes (a doubled quote counting as two; with
// backslash, as in MySQL, a backslash and the character after it count as
// two and never close). The reader ends after the closing quote, or at the
// end of the input; true when the closing quote was found. The bytes up to
// the next quote, backslash or line end are passed in one step
// (scan_kit::ReadQuotedRun); P is the parser (AnyParser or a lexer's own).
template <class P>
__attribute__((always_inline)) inline bool SkipQuotedBody(P& p, int quote, std::uint64_t* inner,
                                                          bool backslash = false) {
  scan_kit::RunReader<P> r(p);
  return backslash ? scan_kit::ReadQuotedRun<true>(r, quote, inner) : scan_kit::ReadQuotedRun<false>(r, quote, inner);
}

// From the opening quote on the current character: reads to the next quote
// (no doubling, no escapes) and past it; false when the input ends first.
bool SkipToQuote(AnyParser& p, int quote);

// A string literal from its opening quote on the current character: sets
// the kind (with the message unbalanced when it is unclosed) and answers
// token.
int LexString(AnyParser& p, int token, std::uint32_t kind,
              const char* unbalanced = "Unbalanced literal near end of chunk");

// A quoted identifier from its opening character up to quote, the closing
// one: sets the identifier kind, with the message unbalanced when it is
// unclosed or one when it is longer than 1000 characters between the
// quotes, and answers token.
int LexQuotedIdentifier(AnyParser& p, int quote, int token,
                        const char* unbalanced = "Unbalanced quoted identifier near end of chunk");

// How a lexer treats the comments of a chunk.
struct CommentRules {
  // In a comment chunk an unclosed comment is still the chunk's token
  // (with its message); otherwise only a closed one is.
  bool unclosed_chunk_token;
  // A following comment of either kind is read on; otherwise only one of
  // the same kind.
  bool either_kind_follows;
  // The grammar tokens of a comment chunk's comment.
  int dash_token;
  int block_token;
};

// Reads the comment at the current "--" (dash) or "/*" and those right
// after it: in a comment chunk the comment is the token; elsewhere each one
// is appended to the chunk as a comment token. 0: lex the next token; -1:
// the input ends (after the comments, or inside one); otherwise the comment
// chunk's token, which is set.
int ReadComments(AnyParser& p, bool dash, const CommentRules& rules);

// From the '/' of a "/*" comment: reads past its closing '/' (comments do
// not nest); false when the input ends first.
bool SkipBlockComment(AnyParser& p);

// The comment at the current "--" (dash: to either line end) or "/*" (to
// its close; comments do not nest). In a comment chunk the comment is the
// chunk's token: its kind set, dash_token or block_token answered.
// Otherwise it becomes a comment token of the chunk and 0 is answered;
// after an unclosed one, with the message, -1.
int LexComment(AnyParser& p, bool dash, int dash_token, int block_token);

// The comment at the current "--" (to either line end) or "/*" (to its
// close, nested as asked) becomes a comment token of the chunk. False, with
// the message, when the input ends inside it.
bool LexCommentToken(AnyParser& p, bool dash, bool nested);

// At "--" or "/*".
inline bool AtComment(const AnyParser& p) {
  ScanView v = p.View();
  int c = p.CurrentChar();
  unsigned char n1 = v.At(v.CurIndex() + 1);
  return (c == '-' && n1 == '-') || (c == '/' && n1 == '*');
}

// Where TokenTooLong finds the bytes after its quote: the quote lies in the
// input, and they follow it there.
constexpr std::uint64_t kQuoteInInput = ~std::uint64_t{0};

// The "Token too long" message, quoting the n bytes of text, or fewer: a
// quote never ends inside a UTF-8 character nor between the halves of a
// surrogate pair (it ends before them). A quote copied out of the input
// gives the input index of the byte that follows its last one as next.
void TokenTooLong(AnyParser& p, const char* text, std::size_t n, std::uint64_t next = kQuoteInInput);
// ReadWordRun's step for a word longer than max_word: read to its
// (max_word + 1)th byte and the message given.
void ReadWordRunTooLong(AnyParser& p, std::uint64_t start, std::uint64_t max_word, const char* quote,
                        std::size_t quote_len);

// Reads a word's bytes at once: from the current character (index start)
// to the first byte in stops (word bytes are never NUL or line ends). A
// word longer than max_word gets the "Token too long" message at its
// (max_word + 1)th byte, quoting quote_len bytes from quote (by default
// those max_word + 1 bytes of the word). Answers the word's length.
// Always inline, with its rare too-long step out of line: a call per word
// would cost more than the run read.
__attribute__((always_inline)) inline std::uint64_t ReadWordRun(AnyParser& p, std::uint64_t start,
                                                                const scan_kit::ByteSet& stops, std::uint64_t max_word,
                                                                const char* quote = nullptr,
                                                                std::size_t quote_len = 0) {
  const std::uint64_t end = scan_kit::RunEnd(p.View(), start, stops);
  if (__builtin_expect(end - start > max_word, 0)) ReadWordRunTooLong(p, start, max_word, quote, quote_len);
  if (end > start) p.GetcToAfterPlainRun(end);
  return end - start;
}

// At a ':' of DB2 LUW or z/OS text: with host identifiers on (host) and a
// DB2 word after the blanks that follow, the colon, the blanks and the word
// are a host identifier (host_token answered); otherwise the colon and the
// blanks after it are the colon token ':'.
inline int LexHostIdentifierOrColon(AnyParser& p, bool host, int host_token) {
  const bool utf8 = p.EightBitIsUTF8();
  std::uint64_t i = p.cur() + 1;
  while (kSpaces.on[p.at(i)]) ++i;
  if (host && scan_kit::Db2WordStart(p.at(i), utf8)) {
    while (!AtEnd(p) && p.cur() < i) p.Getc();
    while (!AtEnd(p) && scan_kit::Db2WordByte(p.CurrentChar(), utf8)) p.Getc();
    p.SetToken(RPT_HostIdentifier);
    return host_token;
  }
  p.Getc();
  SkipBlanks(p);
  p.SetToken(RPT_Colon);
  return ':';
}

// Digits from the current character on.
void SkipDigits(AnyParser& p);

constexpr bool IsHexDigit(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Hexadecimal digits from the current character on.
inline void SkipHexDigits(AnyParser& p) {
  while (!AtEnd(p) && IsHexDigit(p.CurrentChar())) p.Getc();
}

// At "e" or "E": the letter, an optional sign and digits. With
// digits_needed and no digit after the sign, the reader goes back to the
// letter. True when an exponent was read.
bool ReadExponent(AnyParser& p, bool digits_needed);

// Where the number readers of PostgreSQL and RMAN differ on purpose.
struct NumberRules {
  // An x after the digits starts a hexadecimal part (PostgreSQL).
  bool hex;
  // RMAN: a lower-case e starts an exponent once, and no exponent follows a
  // version part; PostgreSQL: a lower-case e before the first exponent, an
  // upper-case E at any time.
  bool rman_exponent;
  // The point of a version part needs a digit after it (RMAN).
  bool version_needs_digit;
};

// The terminals of a number's readings.
struct NumberTokens {
  int integer, decimal, floating, version, hex;
};

// Digits from the current character, then a decimal part after point (the
// decimal point or comma; one that no digit follows is given back when it is
// a comma or ".." follows), a version part, an exponent (its sign and digits)
// or a hexadecimal part by the rules. Sets the kind and answers the terminal.
// Inline, so that a lexer's constant rules fold into its reader.
inline int LexNumber(AnyParser& p, int point, const NumberRules& rules, const NumberTokens& t) {
  bool decimal = false, exponent = false, version = false, hex = false, lower_e = false;
  for (;;) {
    int c = p.CurrentChar();
    if (AtEnd(p)) break;
    if (c >= '0' && c <= '9') {
      p.Getc();
      continue;
    }
    const ScanView v = p.View();
    const unsigned char next = v.At(v.CurIndex() + 1);
    const bool digit_next = next >= '0' && next <= '9';
    if (rules.hex && (c == 'x' || c == 'X') && !decimal && !exponent) {
      hex = true;
      p.Getc();
      SkipHexDigits(p);
      break;
    }
    if (!exponent && !decimal && c == point) {
      if (!digit_next && (point == ',' || next == '.')) break;  // 1,a and 1..5
      decimal = true;
      p.Getc();
      continue;
    }
    const bool starts_exponent = rules.rman_exponent ? (c == 'E' || (c == 'e' && !lower_e)) && !version
                                                     : (c == 'e' && !exponent) || c == 'E';
    if (starts_exponent) {
      if (c == 'e') lower_e = true;
      exponent = true;
      p.Getc();
      if (next != '+' && next != '-' && !digit_next) break;
      p.Getc();
      continue;
    }
    if (c == '.' && decimal && !exponent && !version && (digit_next || !rules.version_needs_digit)) {
      version = true;
      p.Getc();
      continue;
    }
    break;
  }
  if (exponent) {
    p.SetToken(RPT_FloatLiteral);
    return t.floating;
  }
  if (decimal) {
    p.SetToken(version ? RPT_VersionLiteral : RPT_DecimalLiteral);
    return version ? t.version : t.decimal;
  }
  p.SetToken(hex ? RPT_HexDigitLiteral : RPT_IntegerLiteral);
  return hex ? t.hex : t.integer;
}

// A number that starts at a separator (a point or a decimal comma) before
// digits: the separator, the digits and an exponent. Sets the float or
// decimal literal kind and answers float_token or decimal_token.
int LexFraction(AnyParser& p, bool exponent_needs_digits, int float_token, int decimal_token);

// The kind of a punctuation character that is a token of its own, its
// terminal the character itself; RPT_OtherCharacter for any other byte.
constexpr std::uint32_t PunctuationKind(unsigned char c) {
  switch (c) {
    case '(': return RPT_LeftParen;
    case ')': return RPT_RightParen;
    case '[': return RPT_LeftBracket;
    case ']': return RPT_RightBracket;
    case '{': return RPT_LeftBrace;
    case '}': return RPT_RightBrace;
    case '+': return RPT_PlusSign;
    case '-': return RPT_MinusSign;
    case '*': return RPT_MultiplySign;
    case '/': return RPT_DivideSign;
    case '%': return RPT_PercentSign;
    case '?': return RPT_QuestionMark;
    case ';': return RPT_Semicolon;
    case ',': return RPT_Comma;
    case '.': return RPT_Dot;
    case ':': return RPT_Colon;
    case '|': return RPT_VerticalBar;
    case '&': return RPT_Ampersand;
    case '^': return RPT_Caret;
    case '~': return RPT_Tilde;
    case '!': return RPT_ExclamationMark;
    case '#': return RPT_HashSign;
    case '@': return RPT_AtSign;
    default: return RPT_OtherCharacter;
  }
}

// An operator of one to four characters, its terminal and its kind.
struct OperatorRow {
  const char* text;
  int token;
  std::uint32_t kind;
};

// A lexer's operators, found by their first byte: the rows that start with
// a byte are tried longest first (in the order given among those of one
// length), then the byte as a punctuation token of its own where the lexer
// lists it among its lone characters. The bytes of not_signs take the rows
// of '!' (the NOT signs of DB2 and Oracle: "^=" and "!=" are one operator).
class OperatorTable {
 public:
  struct Entry {
    unsigned char text[4] = {};
    unsigned char len = 0;
    int token = 0;
    std::uint32_t kind = 0;
  };

  template <std::size_t N>
  constexpr OperatorTable(const char* lone, const OperatorRow (&rows)[N], const char* not_signs = "")
      : m_entries(), m_begin(), m_end(), m_single_kind(), m_single_token() {
    unsigned char n = 0;
    for (int c = 1; c < 256; ++c) {
      m_begin[c] = n;
      const int first = Contains(not_signs, c) ? '!' : c;
      for (int len = 4; len >= 1; --len) {
        for (std::size_t r = 0; r < N; ++r) {
          const char* t = rows[r].text;
          if (static_cast<unsigned char>(t[0]) != first || Length(t) != len) continue;
          Entry& e = m_entries[n++];
          for (int k = 0; k < len; ++k) e.text[k] = static_cast<unsigned char>(t[k]);
          e.len = static_cast<unsigned char>(len);
          e.token = rows[r].token;
          e.kind = rows[r].kind;
        }
      }
      if (Contains(lone, c)) {
        Entry& e = m_entries[n++];
        e.text[0] = static_cast<unsigned char>(c);
        e.len = 1;
        e.token = c;
        e.kind = PunctuationKind(static_cast<unsigned char>(c));
      }
      m_end[c] = n;
      // Longest first: when the first entry has one byte, it always matches.
      if (n > m_begin[c] && m_entries[m_begin[c]].len == 1) {
        m_single_kind[c] = m_entries[m_begin[c]].kind;
        m_single_token[c] = m_entries[m_begin[c]].token;
      }
    }
  }

  // The kind and terminal of a byte that is an operator of one byte and
  // starts no longer one (most punctuation); kind 0 for every other byte.
  std::uint32_t SingleKind(unsigned char c) const { return m_single_kind[c]; }
  int SingleToken(unsigned char c) const { return m_single_token[c]; }

  // The operator that stands at index i of v, its first byte first;
  // nullptr when none does.
  const Entry* Match(const ScanView& v, std::uint64_t i, unsigned char first) const {
    if (v.input == nullptr || i >= v.size) return nullptr;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(v.input) + i;
    const std::uint64_t left = v.size - i;
    for (unsigned int k = m_begin[first]; k < m_end[first]; ++k) {
      const Entry& e = m_entries[k];
      if (e.len > left) continue;
      unsigned int n = 1;
      while (n < e.len && at[n] == e.text[n]) ++n;
      if (n == e.len) return &e;
    }
    return nullptr;
  }

 private:
  static constexpr bool Contains(const char* chars, int c) {
    for (const char* p = chars; *p != 0; ++p)
      if (static_cast<unsigned char>(*p) == c) return true;
    return false;
  }
  static constexpr int Length(const char* t) {
    int n = 0;
    while (t[n] != 0) ++n;
    return n;
  }

  Entry m_entries[96];
  unsigned char m_begin[256];
  unsigned char m_end[256];
  // For a byte that is a token of one byte and starts no longer one, its
  // kind and terminal; 0 for every other byte.
  std::uint32_t m_single_kind[256];
  int m_single_token[256];
};

// The rows of the comparison operators that every deep grammar names alike
// (P: the parser class whose terminals they are).
#define ZK7_DEEP_LEX_COMPARISON_ROWS(P)                                                           \
  {"<=", P::LessThanOrEqual, RPT_LessThanOrEqual}, {"<", P::LessThan, RPT_LessThan},             \
      {">=", P::GreaterThanOrEqual, RPT_GreaterThanOrEqual}, {">", P::GreaterThan, RPT_GreaterThan}, \
      {"=", P::Equal, RPT_Equal}

// The NOT signs that DB2 and Oracle read besides '!': '^' and the two 8-bit
// ones (which in UTF-8 text never reach the operators: they start words).
inline constexpr char kNotSigns[] = "^\xAA\xAC";

// Reads the operator of the table at the current character and sets its
// token; where none stands there, the character is a token of its own
// (RPT_OtherCharacter, its code) and *other is set when given. Answers the
// terminal.
inline int ReadOperator(AnyParser& p, const OperatorTable& table, bool* other = nullptr) {
  const unsigned char c = static_cast<unsigned char>(p.CurrentChar());
  if (std::uint32_t kind = table.SingleKind(c)) {
    p.Getc();
    p.SetTokenOfLength(kind, 1);
    return table.SingleToken(c);
  }
  ScanView v = p.View();
  const OperatorTable::Entry* e = table.Match(v, v.CurIndex(), c);
  if (e == nullptr) {
    p.Getc();
    p.SetToken(RPT_OtherCharacter);
    if (other != nullptr) *other = true;
    return c;
  }
  for (unsigned int k = 0; k < e->len; ++k) p.Getc();
  p.SetTokenOfLength(e->kind, e->len);
  return e->token;
}

}  // namespace deep_lex
}  // namespace ZK7NS

#endif
