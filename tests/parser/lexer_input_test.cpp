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

// The reader state a run must leave exactly as single steps leave it.
void ExpectSameState(Reader& want, Reader& got) {
  EXPECT_EQ(want.CurrentChar(), got.CurrentChar());
  EXPECT_EQ(want.ReadPosition(), got.ReadPosition());
  EXPECT_EQ(want.CurrentLine(), got.CurrentLine());
  EXPECT_EQ(want.CurrentColumn(), got.CurrentColumn());
  EXPECT_EQ(want.AtEnd(), got.AtEnd());
}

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
      ExpectSameState(slow, fast);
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

// Moving to an index at once ends exactly where single steps up to it end,
// across line ends of every kind, a NUL byte and the end of the text.
TEST(Reader, MovingToAnIndexMatchesSingleSteps) {
  struct Case {
    const char* name;
    std::string text;
    std::uint64_t first;   // single steps before the move
    std::uint64_t target;  // index to move to
    bool plain;            // no NUL or line end between the reader and the target
  };
  const Case cases[] = {
      {"plain bytes", "abcdef", 1, 4, true},
      {"plain run to a line end", "abc\r\nd", 1, 3, true},
      {"plain run of one byte", "ab cd", 1, 1, true},
      {"line feeds", "a\nb\nc", 1, 4, false},
      {"lone carriage return", "a\rb\rc", 1, 3, false},
      {"carriage return and line feed are one step", "ab\r\ncd", 1, 2, true},
      {"target inside a line end pair", "ab\r\ncd", 1, 3, false},
      {"NUL byte ends the text", std::string("ab\0cd", 5), 1, 4, false},
      {"past the end", "abc", 1, 10, true},
      {"from the start", "a\nbc", 0, 2, false},
      {"nothing read and index 0", "abc", 0, 0, true},
      {"target behind the reader", "abcdef", 4, 1, true},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reader fast(c.text), slow(c.text);
    for (std::uint64_t k = 0; k < c.first; ++k) {
      fast.Getc();
      slow.Getc();
    }
    fast.GetcTo(c.target);
    // A run known to be plain is counted instead of read, with the same end.
    Reader counted(c.text);
    for (std::uint64_t k = 0; k < c.first; ++k) counted.Getc();
    if (c.plain) counted.GetcToAfterPlainRun(c.target);
    auto index = [](const Reader& r) { return r.ReadPosition() > 0 ? r.ReadPosition() - 1 : 0; };
    while (!slow.AtEnd() && index(slow) < c.target) slow.Getc();
    for (int step = 0; step < 3; ++step) {
      ExpectSameState(slow, fast);
      if (c.plain) {
        ExpectSameState(slow, counted);
        counted.Getc();
      }
      slow.Getc();
      fast.Getc();
    }
  }
}

// Reading on to the first byte of a table ends where single steps that test
// each character read end: a carriage return and line feed are one
// character, the line feed, and a NUL byte or the end stops the run.
TEST(Reader, ReadingUntilATableByteMatchesSingleSteps) {
  struct Case {
    const char* name;
    std::string text;
    std::uint64_t first;  // single steps before the run
    const char* stops;    // the table's bytes besides NUL
  };
  const Case cases[] = {
      {"plain run", "abc;d", 1, ";"},
      {"the next byte stops", "a;b", 1, ";"},
      {"line ends are counted", "a\nb\r\nc\rd;e", 1, ";"},
      {"a line feed after a carriage return stops as one", "ab\r\ncd", 1, "\n"},
      {"a carriage return stops only where no line feed follows", "a\r\nb\rc", 1, "\r"},
      {"NUL byte ends the text", std::string("ab\0c;", 5), 1, ";"},
      {"no stop before the end", "abc", 1, ";"},
      {"from the start", "ab;c", 0, ";"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool stop[256] = {};
    stop[0] = true;
    for (const char* p = c.stops; *p != 0; ++p) stop[static_cast<unsigned char>(*p)] = true;
    Reader fast(c.text), slow(c.text);
    for (std::uint64_t k = 0; k < c.first; ++k) {
      fast.Getc();
      slow.Getc();
    }
    fast.GetcUntil(stop);
    do {
      slow.Getc();
    } while (!slow.AtEnd() && !stop[static_cast<unsigned char>(slow.CurrentChar())]);
    for (int step = 0; step < 3; ++step) {
      ExpectSameState(slow, fast);
      slow.Getc();
      fast.Getc();
    }
  }
}

}  // namespace
}  // namespace ZK7NS
