// The character reader and its look-around services.
#include <gtest/gtest.h>

#include <string>

#include "parser/lexer_input.h"

namespace ZK7NS {
namespace {

class Reader : public GLRLexerInput {
 public:
  explicit Reader(const std::string& text, std::uint64_t size = 0) : m_text(text) {
    SetInputStream(m_text.c_str(), size != 0 ? size : m_text.size());
  }
  using GLRLexerInput::m_copy_origin;
  std::string m_text;
};

TEST(Reader, CarriageReturnLineFeedReadsAsOneLineEnd) {
  Reader r("a\r\nb");
  r.GetcU();
  EXPECT_EQ('a', r.CurrentChar());
  EXPECT_EQ(1u, r.CurrentLine());
  EXPECT_EQ(1u, r.CurrentColumn());
  EXPECT_EQ(1u, r.ReadPosition());
  r.GetcU();
  EXPECT_EQ('\n', r.CurrentChar());
  EXPECT_EQ(2u, r.CurrentLine());
  EXPECT_EQ(0u, r.CurrentColumn());
  EXPECT_EQ(3u, r.ReadPosition());
  r.GetcU();
  EXPECT_EQ('b', r.CurrentChar());
  EXPECT_EQ(2u, r.CurrentLine());
  EXPECT_EQ(1u, r.CurrentColumn());
  EXPECT_EQ(4u, r.ReadPosition());
  // One step back is exact, across the line end too.
  r.Ungetc();
  EXPECT_EQ('\n', r.CurrentChar());
  EXPECT_EQ(3u, r.ReadPosition());
  EXPECT_EQ(2u, r.CurrentLine());
  EXPECT_EQ(0u, r.CurrentColumn());
}

TEST(Reader, LoneCarriageReturnAndTab) {
  Reader r("\r\tx");
  r.Getc();
  EXPECT_EQ(13, r.CurrentChar());
  EXPECT_EQ(2u, r.CurrentLine());
  r.Getc();
  EXPECT_EQ(1u, r.CurrentColumn());
  r.Getc();
  EXPECT_EQ(2u, r.CurrentColumn());
}

TEST(Reader, NulByteEndsTheInput) {
  std::string s("ab");
  s += '\0';
  s += "cd";
  Reader r(s);
  r.Getc();
  r.Getc();
  EXPECT_FALSE(r.AtEnd());
  r.Getc();
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(0, r.CurrentChar());
}

TEST(Reader, ReadingPastTheEndStopsAndOneStepBackReturns) {
  Reader r("ab");
  r.Getc();
  r.Getc();
  r.GetcU();
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(3u, r.ReadPosition());
  r.Getc();
  r.Getc();
  EXPECT_EQ(3u, r.ReadPosition());
  EXPECT_EQ(0, r.CurrentChar());
  r.Ungetc();
  EXPECT_FALSE(r.AtEnd());
  EXPECT_EQ(2u, r.ReadPosition());
  EXPECT_EQ('b', r.CurrentChar());
}

TEST(Reader, StartColumn) {
  const std::uint64_t cols[][2] = {{0, 1}, {1, 1}, {7, 7}};
  for (const auto& c : cols) {
    Reader r("x");
    r.SetStartByteCol(c[0]);
    r.Getc();
    EXPECT_EQ(c[1], r.CurrentColumn()) << c[0];
  }
}

TEST(Reader, NextNoncommentStringSkipsBlanksAndComments) {
  Reader r("  -- note\n/* block */ SELECT");
  EXPECT_EQ('S', *r.GetNextNoncommentString());
  Reader m("-1");
  EXPECT_EQ('-', *m.GetNextNoncommentString());
  Reader open("/* never closed");
  EXPECT_EQ(0, *open.GetNextNoncommentString());
}

// The input may be a stretch of a longer text (a chunk of its list's text):
// the scan ends at the stretch's end, whatever follows it.
TEST(Reader, NextNoncommentStringEndsAtTheEndOfTheInput) {
  struct Case {
    const char* text;
    std::uint64_t size;  // the stretch read
    char expected;       // first byte of the result
  };
  const Case cases[] = {
      {"x   ) y", 4, 0},             // blanks up to the end, then ')'
      {"x -- c\n) y", 6, 0},         // a line comment to the end
      {"x /* c */ ) y", 9, 0},       // a closed block comment to the end
      {"x /* c */ ) y", 7, 0},       // a block comment cut by the end
      {"x -", 3, '-'},               // a lone '-' at the end is text
      {"x   ) y", 6, ')'},           // inside the stretch
  };
  for (const Case& c : cases) {
    Reader r(c.text, c.size);
    const char* s = r.GetNextNoncommentStringFromPointer(r.m_text.c_str() + 1);
    ASSERT_NE(s, nullptr) << c.text;
    EXPECT_EQ(c.expected, *s) << c.text << " / " << c.size;
  }
}

TEST(Reader, AtStringStopsAtTheInputSize) {
  Reader r("xab", 3);
  r.Getc();
  r.Getc();
  r.Getc();
  EXPECT_TRUE(r.AtString("b"));
  EXPECT_FALSE(r.AtString("bc"));
  EXPECT_TRUE(r.AtString(""));
  Reader s("SeLeCt 1");
  s.Getc();
  EXPECT_TRUE(s.AtCIString("select"));
  EXPECT_FALSE(s.AtString("select"));
  r.Getc();  // past the end
  EXPECT_FALSE(r.AtString("b"));
  EXPECT_TRUE(r.AtString(""));
}

TEST(Reader, LookAroundServices) {
  Reader r("  ab \n  cd  \nx");
  for (int i = 0; i < 3; ++i) r.Getc();  // on 'a'
  EXPECT_TRUE(r.HaveAllWhiteSpaceBeforeReadChar());
  EXPECT_FALSE(r.RestOfLineIsWhiteSpace());
  r.Getc();  // on 'b'
  EXPECT_FALSE(r.HaveAllWhiteSpaceBeforeReadChar());
  EXPECT_TRUE(r.RestOfLineIsWhiteSpace());
  EXPECT_EQ('c', *r.FindNextNonWhitespaceString());
  EXPECT_EQ('x', *r.FindCIStringAhead("X"));
  EXPECT_EQ(nullptr, r.FindCIStringAhead("zz"));
  EXPECT_EQ('a', r.GetPreviousChar());
  EXPECT_FALSE(r.IsAtBeginOfLine());
}

TEST(Reader, SavedPositionRestoresAllFields) {
  Reader r("ab\ncd");
  r.Getc();
  r.Getc();
  YYPos p = r.GetSavepos();
  r.Getc();
  r.Getc();
  r.RestoreSavepos(p);
  EXPECT_EQ(2u, r.ReadPosition());
  EXPECT_EQ('b', r.CurrentChar());
  EXPECT_EQ(1u, r.CurrentLine());
  EXPECT_EQ(2u, r.CurrentColumn());
}

TEST(Reader, SpanOfConsumedInputNeverReachesPastTheEnd) {
  Reader r("abc");
  ZK7NSRK::TextRef target(3, "old");
  r.SetCopySpanTarget(&target);
  r.m_copy_origin = 1;
  for (int i = 0; i < 6; ++i) r.Getc();
  r.copy_input_buffer();
  EXPECT_EQ("bc", std::string(target.text, target.length));
}

// A run read at once leaves the reader exactly where reading the same bytes
// one by one does, and stops unread at what a single step treats specially.
TEST(Reader, RunReadingMatchesReadingByteByByte) {
  struct Case {
    const char* name;
    std::string text;
    std::uint64_t size;  // 0: the whole text
    char stop;           // the predicate holds for every byte but this one
    std::uint64_t run;   // bytes the run reads after the first character
  };
  const Case cases[] = {
      {"to the end", "abcd", 0, 0, 3},
      {"tab is a plain step", "a\tb c", 0, 0, 4},
      {"line feed stops", "ab\ncd", 0, 0, 1},
      {"carriage return stops", "ab\r\ncd", 0, 0, 1},
      {"NUL stops", std::string("ab\0cd", 5), 0, 0, 1},
      {"predicate stops", "abXcd", 0, 'X', 1},
      {"size shorter than the text", "abcdef", 3, 0, 2},
      {"high bytes are plain", "a\xc3\xa9z", 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reader fast(c.text, c.size), slow(c.text, c.size);
    fast.Getc();
    slow.Getc();
    char stop = c.stop;
    std::uint64_t run = fast.GetcWhile([&](std::uint64_t i) { return fast.m_text[i] != stop; });
    EXPECT_EQ(c.run, run);
    for (std::uint64_t k = 0; k < c.run; ++k) slow.Getc();
    for (int step = 0; step < 3; ++step) {
      EXPECT_EQ(slow.CurrentChar(), fast.CurrentChar());
      EXPECT_EQ(slow.ReadPosition(), fast.ReadPosition());
      EXPECT_EQ(slow.CurrentLine(), fast.CurrentLine());
      EXPECT_EQ(slow.CurrentColumn(), fast.CurrentColumn());
      EXPECT_EQ(slow.AtEnd(), fast.AtEnd());
      slow.Getc();
      fast.Getc();
    }
  }
}

TEST(Reader, RunReadsNothingPastTheEnd) {
  Reader r("ab");
  r.Getc();
  EXPECT_EQ(0u, r.GetcWhile([](std::uint64_t) { return false; }));
  EXPECT_EQ(1u, r.ReadPosition());
  r.Getc();
  r.Getc();
  ASSERT_TRUE(r.AtEnd());
  EXPECT_EQ(0u, r.GetcWhile([](std::uint64_t) { return true; }));
  EXPECT_EQ(3u, r.ReadPosition());
  EXPECT_EQ(0, r.CurrentChar());
}

}  // namespace
}  // namespace ZK7NS
