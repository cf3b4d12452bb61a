// Look-around and lexing helpers shared by the common dialect parser, the
// dialect bases and the Oracle family base. The look-around tests read the
// input buffer directly and never move the reader; the skipping helpers move
// a reader given as a template argument, so the same code serves the parser's
// built-in reader and small readers in tests.
//
// A reader R offers: int Cur() const (the current character, 0 at the end),
// void Getc(), void GetcU(), void Ungetc(), bool AtEnd() const, and View()
// returning the ScanView of its buffer and read position.
//
// Every access is bounded by the input size and by the first NUL byte: no
// helper reads before the start of the input or past its end.
#ifndef ZK7_PARSER_ANYPARSER_SCAN_H
#define ZK7_PARSER_ANYPARSER_SCAN_H

#include <cstddef>
#include <cstdint>

namespace ZK7NS {

// The reader's buffer and read position (bytes consumed; the current
// character is the byte at pos - 1, the first byte while pos is 0).
struct ScanView {
  const char* input;
  std::uint64_t size;
  std::uint64_t pos;

  // Index of the current character.
  std::uint64_t CurIndex() const { return pos > 0 ? pos - 1 : 0; }
  const char* CurPtr() const { return input + CurIndex(); }
  // The byte at index i, 0 outside the input.
  unsigned char At(std::uint64_t i) const {
    return (input != nullptr && i < size) ? static_cast<unsigned char>(input[i]) : 0;
  }
  // Index of a pointer into the input; size for a pointer outside it.
  std::uint64_t IndexOf(const char* p) const {
    if (input == nullptr || p < input || static_cast<std::uint64_t>(p - input) > size) return size;
    return static_cast<std::uint64_t>(p - input);
  }
};

inline bool ScanIsSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool ScanIsAlnum(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
inline bool ScanIsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool ScanIsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool ScanIsLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }
inline unsigned char ScanLower(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// ---------------------------------------------------------------------------
// Token ends and comments

// Length of a token that starts at text and ends before the current
// character: a CR before a current LF is left out; with trim, trailing white
// space is removed too.
// Inline: every token of every lexer ends through here.
// The text's start as an index: a null text, one before the input or one
// after the current character all give an index past the current one, so a
// single unsigned test turns them away.
inline std::uint64_t TokenLengthBeforeCurrent(const ScanView& v, const char* text, bool trim) {
  if (v.input == nullptr) return 0;
  const std::uint64_t cur = v.CurIndex();
  const std::uint64_t start = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text) -
                                                         reinterpret_cast<std::uintptr_t>(v.input));
  if (start > cur) return 0;
  std::uint64_t len = cur - start;
  if (len > 0 && cur < v.size && v.input[cur] == '\n' && text[len - 1] == '\r') --len;
  if (trim)
    while (len > 0 && ScanIsSpace(static_cast<unsigned char>(text[len - 1]))) --len;
  return len;
}

// With the current character on '-': true after reading a "--" comment up to
// its line end (or the end); otherwise the reader steps back and false.
template <class R>
bool SkipLineComment(R& r) {
  r.GetcU();
  if (r.Cur() != '-') {
    r.Ungetc();
    return false;
  }
  do {
    r.Getc();
  } while (r.Cur() != 0 && r.Cur() != '\n' && r.Cur() != '\r');
  return true;
}

// With the current character on '/': true after reading a "/*" comment up to
// its closing '/' (or the end); comments do not nest. Otherwise steps back.
template <class R>
bool SkipBlockComment(R& r) {
  r.GetcU();
  if (r.Cur() != '*') {
    r.Ungetc();
    return false;
  }
  int prev = 0;
  for (;;) {
    r.Getc();
    int c = r.Cur();
    if (c == 0) break;
    if (prev == '*' && c == '/') break;
    prev = c;
  }
  return true;
}

// Reads over a run of comments and white space starting at the current
// character. The Oracle splitter's countdown drops from 1 to 0 at a comment
// while its switch is on.
template <class R>
void SkipCommentRun(R& r, unsigned char splitter_switch, int& splitter_countdown) {
  if (r.Cur() == 0) return;
  for (;;) {
    if (r.Cur() == '-') {
      if (!SkipLineComment(r)) return;
      if (!r.AtEnd()) r.Getc();
    } else if (r.Cur() == '/') {
      if (!SkipBlockComment(r)) return;
      if (!r.AtEnd()) r.Getc();
    } else {
      return;
    }
    if (splitter_switch != 0 && splitter_countdown == 1) splitter_countdown = 0;
    while (r.Cur() != 0 && ScanIsSpace(static_cast<unsigned char>(r.Cur()))) r.Getc();
    if (r.Cur() == 0) return;
  }
}

// Comment kind choice: leading or trailing, by the last token of the chunk.
struct CommentContext {
  bool has_last;        // the chunk has a last token
  int last_kind;        // its kind
  int last_line;        // its line
  int comment_line;     // line of the comment's first character
  std::int64_t comment_col;  // its column
};
int ChooseCommentKind(const CommentContext& c, int leading, int trailing, std::int64_t& trailing_col);

// ---------------------------------------------------------------------------
// Parameter markers

// Longest name a parameter marker may have.
const int kBindNameLimit = 98;

// Reads the name of a parameter marker after its prefix (the current
// character). suffix: the closing character, 0 for none; escape: 0 for none.
// 1: a name was read; 0: unterminated or too long; 2: no name follows (the
// reader is back on the prefix).
template <class R>
int ReadBindName(R& r, unsigned char suffix, unsigned char escape, bool utf8) {
  r.GetcU();
  if (suffix != 0) {
    if (r.Cur() == 0) return 0;
    if (r.Cur() == suffix) {
      r.Getc();
      return 1;
    }
    for (int i = 0; i < kBindNameLimit; ++i) {
      if (escape != 0 && r.Cur() == escape) {
        r.Getc();
        if (r.Cur() != 0) r.Getc();
      } else {
        r.Getc();
      }
      if (r.Cur() == 0 || r.Cur() == suffix) break;
    }
    if (r.Cur() != 0 && r.Cur() == suffix) {
      r.Getc();
      return 1;
    }
    return 0;
  }
  auto in_name = [utf8](int c) {
    unsigned char b = static_cast<unsigned char>(c);
    if (c == 0) return false;
    if (ScanIsAlnum(b) || b == '_' || b == '@' || b == '$' || b == '#') return true;
    if (b >= 0x80) return utf8 || (b != 0xAA && b != 0xAC);
    return false;
  };
  unsigned char first = static_cast<unsigned char>(r.Cur());
  if (r.Cur() == 0 || !(ScanIsAlnum(first) || first == '_' || first == '@' || first == '$' || first == '#')) {
    r.Ungetc();
    return 2;
  }
  int n = 1;
  for (;;) {
    r.Getc();
    if (!in_name(r.Cur())) break;
    if (++n >= kBindNameLimit + 1) {
      r.Getc();
      return 0;
    }
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Small state kept by the common parser

// The types of the five latest tokens in a ring. The ring has eight
// entries so that a step is a mask, not a test (once per token); only the
// five latest are ever read.
class TokenTypeRing {
 public:
  TokenTypeRing() { Clear(); }
  void Clear() {
    for (int& e : m_types) e = 0;
    m_index = 0;
  }
  void Record(int type) {
    m_index = (m_index + 1) & kMask;
    m_types[m_index] = type;
  }
  // n = 1 is the latest; 0 for n outside 1..5.
  int Previous(unsigned int n) const {
    if (n < 1 || n > 5) return 0;
    return m_types[(m_index - (n - 1)) & kMask];
  }

 private:
  static const unsigned int kMask = 7;
  int m_types[kMask + 1];
  unsigned int m_index;
};

// The stack of language and keyword-set masks, with a fixed number of
// entries. Pushes beyond the last entry are counted, not stored, so that the
// matching pops keep the stack balanced.
class LangStack {
 public:
  static const int kEntries = 200;
  LangStack() { Reset(); }
  void Reset() {
    m_top = 0;
    m_overflow = 0;
    m_masks[0] = 0;
  }
  void Push(int mask) {
    if (m_top + 1 >= kEntries) {
      ++m_overflow;
      return;
    }
    m_masks[++m_top] = mask;
  }
  void Pop() {
    if (m_overflow > 0) {
      --m_overflow;
      return;
    }
    if (m_top > 0) --m_top;
  }
  bool Have(int mask) const { return (m_masks[m_top] & mask) != 0; }
  bool ParsingPlSql() const {
    for (int i = 1; i <= m_top; ++i)
      if (m_masks[i] & 0x100000) return true;
    return false;
  }
  int Top() const { return m_top; }
  void SetTop(int top) {
    m_top = top < 0 ? 0 : (top >= kEntries ? kEntries - 1 : top);
    m_overflow = 0;
  }
  int Overflow() const { return m_overflow; }

 private:
  int m_masks[kEntries];
  int m_top;
  int m_overflow;
};

// ---------------------------------------------------------------------------
// Texts

// Cleans a terminator text read from a directive: blanks, tabs and line feeds
// removed at both ends (carriage returns stay), with first_word only up to
// the first blank, tab or line feed. Returns the start; length in len.
const char* CleanTerminator(const char* text, std::size_t& len, bool first_word);

// Whether c occurs in the word that ends at p (p included), looking back to
// white space, a NUL byte or the beginning of the input.
bool CharInWordEndingAt(const ScanView& v, const char* p, char c);

// ---------------------------------------------------------------------------
// Dialect look-ahead

// Whether word stands at p as a whole word (ASCII case ignored); letters,
// digits, '_' and the characters of extra are identifier characters.
bool KeywordAt(const ScanView& v, const char* p, const char* word, const char* extra);

// Whether a string literal starts at p (N'..' and, for PostgreSQL, E'..' and
// U&'..' too). A null p means the current character.
bool StringStartsAt(const ScanView& v, const char* p, bool pgsql);

// Whether the byte before the current character is a digit or white space;
// false at the first character of the input, where there is none.
bool PrecededByDigitOrSpaceAt(const ScanView& v);

// Whether the label at the current character is followed by a loop or block
// keyword (BEGIN, FOR, LOOP, REPEAT, WHILE) or a comment.
bool LabelFollowedByBlockKeyword(const ScanView& v, bool utf8, bool netezza);

// ---------------------------------------------------------------------------
// Oracle look-around

// A slash or dot alone on its line.
bool TerminatingSlashAt(const ScanView& v);
// The SQL terminator followed on its line only by white space and comments.
bool SqlTerminatorAt(const ScanView& v, char sqlterm);
// A '-', then blanks and tabs, then a line end, starting at p.
bool ContinuationAt(const ScanView& v, const char* p);
// An Oracle string literal start at the current character (inline: the
// splitter asks at every character of a block).
inline bool OracleStringStartsAt(const ScanView& v) {
  std::uint64_t i = v.CurIndex();
  unsigned char b0 = v.At(i);
  if (b0 == '\'') return true;
  bool nu = b0 == 'N' || b0 == 'n' || b0 == 'U' || b0 == 'u';
  if (!nu && b0 != 'Q' && b0 != 'q') return false;
  unsigned char b1 = v.At(i + 1);
  if (b1 == '\'') return true;
  return nu && (b1 == 'Q' || b1 == 'q') && v.At(i + 2) == '\'';
}
// Only white space between the start of the current character's line and it.
bool WhiteSpaceBeforeCurrent(const ScanView& v);

// Writes text without SQL*Plus continuation marks into out (room for len
// bytes: the result is never longer). Returns the result length.
std::size_t RemoveContinuations(const char* text, std::size_t len, bool keep_space, char* out);

// Case-insensitive prefix test at the current character (the reader's
// AtCIString), bounded by the input.
bool KeywordPrefixAt(const ScanView& v, const char* text);

// With the current character on '-': reads past it and the blanks and tabs
// after it, up to the line end or the end of input.
template <class R>
void SkipContinuationMark(R& r) {
  if (r.Cur() != '-') return;
  do {
    r.Getc();
  } while (r.Cur() == ' ' || r.Cur() == '\t');
}

// Moves the reader to the $END that closes the conditional-compilation block
// the reader is in (started on its $ELSE or $ELSIF), or to the end.
template <class R>
void FindCCEnd(R& r) {
  int depth = 0;
  auto at = [&r](const char* w) { return KeywordPrefixAt(r.View(), w); };
  while (r.Cur() != 0) {
    int c = r.Cur();
    if (c == '"' || c == '\'') {
      int q = c;
      for (;;) {
        r.Getc();
        if (r.Cur() == 0 || r.Cur() == q) break;
        if (r.Cur() == '\\') {
          r.Getc();
          if (r.Cur() == 0) break;
        }
      }
      if (r.Cur() == 0) return;
    } else if (c == '$') {
      if (at("$IF")) {
        ++depth;
      } else if (at("$END")) {
        if (depth == 0) return;
        --depth;
      } else if (at("$ELSIF")) {
      } else if (at("$ERROR")) {
        ++depth;
      }
    } else if (c == '-' && r.View().At(r.View().CurIndex() + 1) == '-') {
      do {
        r.Getc();
      } while (r.Cur() != 0 && r.Cur() != '\n');
      if (r.Cur() == 0) return;
    } else if (c == '/' && r.View().At(r.View().CurIndex() + 1) == '*') {
      r.Getc();  // the '*'
      int prev = 0;
      for (;;) {
        r.Getc();
        if (r.Cur() == 0) return;
        if (prev == '*' && r.Cur() == '/') break;
        prev = r.Cur();
      }
    }
    r.Getc();
  }
}

}  // namespace ZK7NS

#endif
