// Look-around and lexing helpers of the common parser and the dialect bases.
#include "parser/anyparser_scan.h"

#include <cstring>

namespace ZK7NS {

namespace {

// Answers lexing questions about the text around the current character, and tidies terminator and
// continuation text, without moving the reader. The look-around tests work on indexes into a
// ScanView, whose At gives 0 outside the input, so a scan that stops on 0 ends alike at a NUL and
// at the end of the buffer. Nothing is remembered between calls except the trailing-comment
// column, which the caller holds and passes back in.
bool IsLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }

bool InSet(unsigned char c, const char* set) {
  if (c == 0 || set == nullptr) return false;
  for (; *set != 0; ++set)
    if (static_cast<unsigned char>(*set) == c) return true;
  return false;
}

// The lengths are compared first, so a mere prefix fails: LOOPX has 5 bytes against 4 for LOOP.
bool WordEqualsCI(const ScanView& v, std::uint64_t start, std::uint64_t end, const char* word) {
  std::size_t n = std::strlen(word);
  if (end - start != n) return false;
  for (std::size_t k = 0; k < n; ++k)
    if (ScanLower(v.At(start + k)) != ScanLower(static_cast<unsigned char>(word[k]))) return false;
  return true;
}

}  // namespace

int ChooseCommentKind(const CommentContext& c, int leading, int trailing, std::int64_t& trailing_col) {
  if (!c.has_last) {
    trailing_col = 0;
    return leading;
  }
  if (c.last_kind < 10011 || c.last_kind > 10031) trailing_col = 0;
  if (c.last_line == c.comment_line) {
    if (c.last_kind != trailing) trailing_col = c.comment_col;
    return trailing;
  }
  if (trailing_col == c.comment_col) return trailing;
  trailing_col = 0;
  return leading;
}

// The result points into text and is not cut with a NUL, so len must be used. " ; go" followed by
// a line feed gives length 4, or 1 with first_word.
const char* CleanTerminator(const char* text, std::size_t& len, bool first_word) {
  len = 0;
  if (text == nullptr) return "";
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  while (*text != 0 && blank(*text)) ++text;
  std::size_t n = std::strlen(text);
  while (n > 0 && blank(text[n - 1])) --n;
  if (first_word)
    for (std::size_t k = 0; k < n; ++k)
      if (blank(text[k])) {
        n = k;
        break;
      }
  len = n;
  return text;
}

bool CharInWordEndingAt(const ScanView& v, const char* p, char c) {
  if (v.input == nullptr || p < v.input || static_cast<std::uint64_t>(p - v.input) >= v.size) return false;
  std::uint64_t i = static_cast<std::uint64_t>(p - v.input);
  for (;;) {
    unsigned char b = v.At(i);
    if (b == 0 || ScanIsSpace(b)) return false;
    if (b == static_cast<unsigned char>(c)) return true;
    // Tested after the byte at 0 has been compared, and before the unsigned index would wrap.
    if (i == 0) return false;
    --i;
  }
}

bool KeywordAt(const ScanView& v, const char* p, const char* word, const char* extra) {
  if (word == nullptr || word[0] == 0 || v.input == nullptr || p < v.input) return false;
  std::uint64_t i = static_cast<std::uint64_t>(p - v.input);
  std::uint64_t n = std::strlen(word);
  // Checking i first keeps the subtraction from wrapping, and subtracting avoids an overflow in i
  // + n.
  if (i >= v.size || n > v.size - i) return false;
  auto ident = [extra](unsigned char b) { return ScanIsAlnum(b) || b == '_' || InSet(b, extra); };
  if (i > 0 && ident(v.At(i - 1))) return false;
  if (ident(v.At(i + n))) return false;
  return WordEqualsCI(v, i, i + n, word);
}

bool StringStartsAt(const ScanView& v, const char* p, bool pgsql) {
  std::uint64_t i;
  if (p == nullptr) {
    i = v.CurIndex();
  } else {
    if (v.input == nullptr || p < v.input) return false;
    i = static_cast<std::uint64_t>(p - v.input);
  }
  unsigned char b0 = v.At(i), b1 = v.At(i + 1);
  // At least one byte must follow the opening quote, here and in the prefixed forms below, so a
  // lone quote at the end of the input is no literal start.
  if (b0 == 0 || b1 == 0) return false;
  if (b0 == '\'') return true;
  if ((b0 == 'N' || b0 == 'n') && b1 == '\'' && v.At(i + 2) != 0) return true;
  if (pgsql) {
    if ((b0 == 'E' || b0 == 'e') && b1 == '\'' && v.At(i + 2) != 0) return true;
    if ((b0 == 'U' || b0 == 'u') && b1 == '&' && v.At(i + 2) == '\'' && v.At(i + 3) != 0) return true;
  }
  return false;
}

bool PrecededByDigitOrSpaceAt(const ScanView& v) {
  if (v.pos < 2) return false;
  unsigned char b = v.At(v.pos - 2);
  return (b >= '0' && b <= '9') || ScanIsSpace(b);
}

// Goes from word to word, passing over comments, other characters and a colon after a word. In
// "lbl: LOOP x" the colon moves the scan past lbl, and LOOP followed by the word start x gives
// true.
bool LabelFollowedByBlockKeyword(const ScanView& v, bool utf8, bool netezza) {
  auto starts_word = [utf8, netezza](unsigned char b) {
    bool alpha = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
    if (netezza) return alpha || b == '_' || b >= 0x80;
    if (alpha || b == '#' || b == '$' || b == '@' || b == '_') return true;
    return b >= 0x80 && (utf8 || (b != 0xAA && b != 0xAC));
  };
  auto word_char = [](unsigned char b) {
    return ScanIsAlnum(b) || b == '#' || b == '$' || b == '@' || b == '_';
  };
  std::uint64_t i = v.CurIndex();
  for (;;) {
    unsigned char b = v.At(i);
    if (i >= v.size || b == 0) return false;
    if (!starts_word(b)) {
      if (b == '-' && v.At(i + 1) == '-') {
        i += 2;
        while (v.At(i) != 0 && !IsLineEnd(v.At(i))) ++i;
        if (v.At(i) == 0) return false;
        ++i;
      } else if (b == '/' && v.At(i + 1) == '*') {
        i += 2;
        for (;;) {
          if (v.At(i) == 0) return false;
          if (v.At(i) == '*' && v.At(i + 1) == '/') break;
          ++i;
        }
        i += 2;
      } else {
        ++i;
      }
      continue;
    }
    std::uint64_t ws = i++;
    while (word_char(v.At(i))) ++i;
    std::uint64_t we = i;
    while (ScanIsSpace(v.At(i))) ++i;
    if (v.At(i) == 0) return false;
    // With a single byte left, the next round can only end in false.
    if (v.size - i < 2) continue;
    if (v.At(i) == ':') {
      ++i;
      continue;
    }
    unsigned char n0 = v.At(i), n1 = v.At(i + 1);
    if ((WordEqualsCI(v, ws, we, "BEGIN") || WordEqualsCI(v, ws, we, "FOR") || WordEqualsCI(v, ws, we, "LOOP") ||
         WordEqualsCI(v, ws, we, "REPEAT")) &&
        starts_word(n0))
      return true;
    // A comment right after a word is enough, whichever word it is.
    if ((n0 == '-' && n1 == '-') || (n0 == '/' && n1 == '*')) return true;
    // A comparison sign after WHILE means it is used as a name, so "while = 3" is no loop.
    if (WordEqualsCI(v, ws, we, "WHILE") && n0 != '<' && n0 != '=' && n0 != '>') return true;
    return false;
  }
}

bool TerminatingSlashAt(const ScanView& v) {
  std::uint64_t ci = v.CurIndex();
  unsigned char c = v.At(ci);
  if (c != '/' && c != '.') return false;
  for (std::uint64_t i = ci; i > 0;) {
    unsigned char b = v.At(--i);
    if (IsLineEnd(b)) break;
    if (!ScanIsSpace(b)) return false;
  }
  for (std::uint64_t i = ci + 1;; ++i) {
    unsigned char b = v.At(i);
    if (i >= v.size || b == 0 || IsLineEnd(b)) return true;
    if (!ScanIsSpace(b)) return false;
  }
}

bool SqlTerminatorAt(const ScanView& v, char sqlterm) {
  // At also gives 0 past the end, so a terminator of 0 would match there.
  if (sqlterm == 0) return false;
  std::uint64_t ci = v.CurIndex();
  if (v.At(ci) != static_cast<unsigned char>(sqlterm)) return false;
  std::uint64_t i = ci + 1;
  for (;;) {
    unsigned char b = v.At(i);
    if (i >= v.size || b == 0 || IsLineEnd(b)) return true;
    if (b == '-' && v.At(i + 1) == '-') return true;
    if (b == '/' && v.At(i + 1) == '*') {
      i += 2;
      for (;;) {
        if (v.At(i) == 0) return true;
        if (v.At(i) == '*' && v.At(i + 1) == '/') break;
        ++i;
      }
      i += 2;
      continue;
    }
    if (!ScanIsSpace(b)) return false;
    ++i;
  }
}

bool ContinuationAt(const ScanView& v, const char* p) {
  if (v.input == nullptr || p < v.input) return false;
  std::uint64_t i = static_cast<std::uint64_t>(p - v.input);
  if (v.At(i) != '-') return false;
  ++i;
  while (v.At(i) == ' ' || v.At(i) == '\t') ++i;
  return IsLineEnd(v.At(i));
}

bool WhiteSpaceBeforeCurrent(const ScanView& v) {
  if (v.pos <= 1) return true;
  // Two steps back from pos lead to the character before the current one; a CR LF pair counts as
  // one step.
  std::uint64_t i = v.pos;
  for (int step = 0; step < 2 && i > 0; ++step) {
    --i;
    if (v.At(i) == '\n' && i > 0 && v.At(i - 1) == '\r') --i;
  }
  for (;;) {
    unsigned char b = v.At(i);
    if (IsLineEnd(b)) return true;
    if (!ScanIsSpace(b)) return false;
    if (i == 0) return true;
    --i;
  }
}

// With keep_space a mark and the blanks that start the next line become one space: "a -", a line
// feed and "  b" give "a  b", 4 bytes from 7. Without it those blanks stay, giving 5.
std::size_t RemoveContinuations(const char* text, std::size_t len, bool keep_space, char* out) {
  if (text == nullptr || out == nullptr) return 0;
  std::size_t i = 0, o = 0;
  while (i < len) {
    char c = text[i];
    if (c != '-') {
      out[o++] = c;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < len && (text[j] == ' ' || text[j] == '\t')) ++j;
    if (j < len && (text[j] == '\n' || text[j] == '\r')) {
      std::size_t k = j + 1;
      if (k < len && text[k] == '\r') ++k;
      if (keep_space) {
        out[o++] = ' ';
        while (k < len && (text[k] == ' ' || text[k] == '\t')) ++k;
      }
      i = k;
      continue;
    }
    // Not a mark: the hyphen, the blanks and the byte that ended them are copied together, so the
    // second hyphen of "--" is not tested as a mark.
    std::size_t stop = j < len ? j + 1 : len;
    for (; i < stop; ++i) out[o++] = text[i];
  }
  return o;
}

// Tests no word boundary, so "$IF" also matches the start of "$IFX"; KeywordAt tests whole words.
// A null or empty text matches anywhere.
bool KeywordPrefixAt(const ScanView& v, const char* text) {
  if (text == nullptr || text[0] == 0) return true;
  if (v.pos > v.size) return false;
  std::uint64_t i = v.CurIndex();
  for (std::size_t k = 0; text[k] != 0; ++k) {
    unsigned char b = v.At(i + k);
    if (b == 0) return false;
    if (ScanLower(b) != ScanLower(static_cast<unsigned char>(text[k]))) return false;
  }
  return true;
}

}  // namespace ZK7NS
