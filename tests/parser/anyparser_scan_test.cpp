// Lexing and look-around helpers of the common parser and the dialect bases.
#include <gtest/gtest.h>

#include <string>

#include "anyparser_test_reader.h"
#include "parser/anyparser_scan.h"

using namespace ZK7NS;
using zk7test::TestReader;

namespace {

// A view whose current character is the byte at index at.
ScanView ViewAt(const std::string& s, std::size_t at) { return {s.c_str(), s.size(), at + 1}; }

TEST(TokenEnd, TrailingBlanksAndCarriageReturnAreLeftOut) {
  std::string s = "abc  \nx";
  ScanView v = ViewAt(s, 5);  // on the line feed
  EXPECT_EQ(TokenLengthBeforeCurrent(v, s.c_str(), true), 3u);
  EXPECT_EQ(TokenLengthBeforeCurrent(v, s.c_str(), false), 5u);
  std::string crlf = "ab\r\nx";
  // The reader reports the pair as one line feed at the LF byte.
  EXPECT_EQ(TokenLengthBeforeCurrent(ViewAt(crlf, 3), crlf.c_str(), false), 2u);
  // A text pointer after the current character gives an empty token.
  EXPECT_EQ(TokenLengthBeforeCurrent(ViewAt(s, 0), s.c_str() + 2, false), 0u);
}

// Texts outside the stretch up to the current character give 0, whatever
// their address; a token may end at the input's end (past its last byte).
TEST(TokenEnd, TextsOutsideTheReadStretch) {
  static const char kBuffer[] = "0123456789ab \r\ncd";
  const char* const kInput = kBuffer + 10;  // the input is "ab \r\ncd"
  const std::uint64_t size = 7;
  struct Row {
    const char* what;
    const char* input;
    std::uint64_t pos;  // the reader's position: the current character is at pos - 1
    const char* text;
    bool trim;
    std::uint64_t len;
  } rows[] = {
      {"null text", kInput, 3, nullptr, false, 0},
      {"no input", nullptr, 3, kInput, false, 0},
      {"text one before the input", kInput, 3, kInput - 1, false, 0},
      {"text far before the input", kInput, 3, kBuffer, false, 0},
      {"text on the current character", kInput, 3, kInput + 2, false, 0},
      {"text one after the current character", kInput, 3, kInput + 3, false, 0},
      {"nothing read yet", kInput, 0, kInput, false, 0},
      {"up to the blank", kInput, 3, kInput, false, 2},
      {"the blank kept", kInput, 4, kInput, false, 3},
      {"the blank trimmed", kInput, 4, kInput, true, 2},
      {"CR before the current LF left out", kInput, 5, kInput, false, 3},
      {"CR and blank trimmed", kInput, 5, kInput, true, 2},
      {"to the input's end", kInput, size + 1, kInput + 5, false, 2},
  };
  for (const Row& r : rows) {
    ScanView v{r.input, size, r.pos};
    EXPECT_EQ(TokenLengthBeforeCurrent(v, r.text, r.trim), r.len) << r.what;
  }
}

TEST(Comments, LineAndBlockCommentsAreSkippedOrLeftAlone) {
  TestReader r("--x\ny");
  r.Getc();
  EXPECT_TRUE(SkipLineComment(r));
  EXPECT_EQ(r.Cur(), '\n');

  TestReader minus("-1");
  minus.Getc();
  EXPECT_FALSE(SkipLineComment(minus));
  EXPECT_EQ(minus.Cur(), '-');
  EXPECT_EQ(minus.Pos(), 1u);

  TestReader block("/*/ a */b");
  block.Getc();
  EXPECT_TRUE(SkipBlockComment(block));
  EXPECT_EQ(block.Cur(), '/');
  EXPECT_EQ(block.Pos(), 8u);

  TestReader open("/* never closed");
  open.Getc();
  EXPECT_TRUE(SkipBlockComment(open));
  EXPECT_EQ(open.Cur(), 0);
}

TEST(Comments, CommentRunStopsAtFirstOtherCharacter) {
  TestReader r("-- a\n  /* b */  \n-- c\nSELECT");
  r.Getc();
  unsigned char sw = 1;
  int countdown = 1;
  SkipCommentRun(r, sw, countdown);
  EXPECT_EQ(r.Cur(), 'S');
  EXPECT_EQ(countdown, 0);

  TestReader minus("- 1");
  minus.Getc();
  countdown = 1;
  SkipCommentRun(minus, 0, countdown);
  EXPECT_EQ(minus.Cur(), '-');
  EXPECT_EQ(countdown, 1);
}

TEST(Comments, LeadingOrTrailingKindFollowsTheLastToken) {
  const int kLead = 10016, kTrail = 10025;
  std::int64_t col = 0;
  // First comment of a chunk.
  EXPECT_EQ(ChooseCommentKind({false, 0, 0, 1, 5}, kLead, kTrail, col), kLead);
  // After code on the same line: trailing, its column remembered.
  EXPECT_EQ(ChooseCommentKind({true, 10068, 1, 1, 12}, kLead, kTrail, col), kTrail);
  EXPECT_EQ(col, 12);
  // Next line, same column: continues the trailing comment.
  EXPECT_EQ(ChooseCommentKind({true, kTrail, 1, 2, 12}, kLead, kTrail, col), kTrail);
  // Own line in another column: leading.
  EXPECT_EQ(ChooseCommentKind({true, kTrail, 2, 3, 1}, kLead, kTrail, col), kLead);
  EXPECT_EQ(col, 0);
}

struct BindCase {
  const char* text;  // starts with the prefix
  unsigned char suffix, escape;
  int result;
  int cur_after;
};

TEST(BindNames, ResultsAndReaderPositions) {
  const BindCase cases[] = {
      {"[a!]b]x", ']', '!', 1, 'x'},
      {"[abc", ']', 0, 0, 0},
      {"[]z", ']', 0, 1, 'z'},
      {"[", ']', 0, 0, 0},
      {":abc+1", 0, 0, 1, '+'},
      {": x", 0, 0, 2, ':'},
      {":", 0, 0, 2, ':'},
  };
  for (const BindCase& c : cases) {
    TestReader r(c.text);
    r.Getc();
    EXPECT_EQ(ReadBindName(r, c.suffix, c.escape, true), c.result) << c.text;
    EXPECT_EQ(r.Cur(), c.cur_after) << c.text;
  }
}

TEST(BindNames, NameLimitIs98Bytes) {
  TestReader ok(":" + std::string(98, 'n') + " ");
  ok.Getc();
  EXPECT_EQ(ReadBindName(ok, 0, 0, true), 1);
  EXPECT_EQ(ok.Cur(), ' ');
  TestReader longer(":" + std::string(99, 'n') + "xyz");
  longer.Getc();
  EXPECT_EQ(ReadBindName(longer, 0, 0, true), 0);
  EXPECT_EQ(longer.Pos(), 101u);  // on the 100th character after the prefix
  // 8-bit input that is not UTF-8 ends a name at 0xAA.
  TestReader latin(":ab\xaa" "c");
  latin.Getc();
  EXPECT_EQ(ReadBindName(latin, 0, 0, false), 1);
  EXPECT_EQ(latin.Cur(), 0xAA);
}

TEST(TokenTypes, RingKeepsTheFiveLatest) {
  TokenTypeRing ring;
  ring.Record(7);
  ring.Record(8);
  ring.Record(9);
  EXPECT_EQ(ring.Previous(1), 9);
  EXPECT_EQ(ring.Previous(3), 7);
  EXPECT_EQ(ring.Previous(0), 0);
  EXPECT_EQ(ring.Previous(6), 0);
  for (int t = 1; t <= 6; ++t) ring.Record(t);
  EXPECT_EQ(ring.Previous(5), 2);
}

// Each of the five latest after any number of tokens (past the ring's
// wrap more than once), 0 where fewer were recorded; a cleared ring
// answers 0 again.
TEST(TokenTypes, RingAfterEveryCount) {
  const int counts[] = {0, 1, 4, 5, 6, 7, 8, 9, 15, 16, 17, 40};
  for (int count : counts) {
    TokenTypeRing ring;
    for (int t = 1; t <= count; ++t) ring.Record(100 + t);
    for (unsigned int n = 1; n <= 5; ++n) {
      const int want = static_cast<int>(n) <= count ? 100 + count - static_cast<int>(n) + 1 : 0;
      EXPECT_EQ(ring.Previous(n), want) << count << " recorded, n = " << n;
    }
    ring.Clear();
    for (unsigned int n = 1; n <= 5; ++n) EXPECT_EQ(ring.Previous(n), 0) << count << " recorded, cleared";
  }
}

TEST(LangStackTest, PushPopAndPlSql) {
  LangStack s;
  s.Pop();
  EXPECT_EQ(s.Top(), 0);
  s.Push(0x40000);
  EXPECT_FALSE(s.ParsingPlSql());
  EXPECT_TRUE(s.Have(0x40000));
  s.Push(0x140000);
  s.Push(0x40000);
  EXPECT_TRUE(s.ParsingPlSql());
  s.Pop();
  s.Pop();
  EXPECT_FALSE(s.ParsingPlSql());
}

TEST(LangStackTest, DeepNestingStaysInsideAndBalances) {
  LangStack s;
  s.Push(0x140000);
  for (int i = 0; i < 500; ++i) s.Push(0x40000);
  EXPECT_EQ(s.Top(), LangStack::kEntries - 1);
  for (int i = 0; i < 500; ++i) s.Pop();
  EXPECT_EQ(s.Top(), 1);
  EXPECT_TRUE(s.Have(0x100000));
}

TEST(Terminators, CleaningKeepsFirstWordOrAll) {
  std::size_t n = 0;
  const char* p = CleanTerminator("  $$ go\n", n, true);
  EXPECT_EQ(std::string(p, n), "$$");
  p = CleanTerminator("  $$ go\n", n, false);
  EXPECT_EQ(std::string(p, n), "$$ go");
  p = CleanTerminator(" // \r", n, false);
  EXPECT_EQ(std::string(p, n), "// \r");
  p = CleanTerminator(" \t\n", n, true);
  EXPECT_EQ(n, 0u);
}

TEST(IdentifierChars, WordEndingAtPosition) {
  std::string s = "x a&b.c";
  ScanView v{s.c_str(), s.size(), 1};
  EXPECT_TRUE(CharInWordEndingAt(v, s.c_str() + 6, '&'));
  EXPECT_FALSE(CharInWordEndingAt(v, s.c_str() + 6, 'x'));
  EXPECT_TRUE(CharInWordEndingAt(v, s.c_str(), 'x'));
  EXPECT_FALSE(CharInWordEndingAt(v, s.c_str() + s.size(), 'c'));
}

struct KwCase {
  std::string text;
  std::size_t at;
  const char* word;
  const char* extra;
  bool expected;
};

TEST(KeywordTest, WholeWordsWithDialectCharacters) {
  const KwCase cases[] = {
      {"x begin;", 2, "BEGIN", "$", true},
      {"x beginner", 2, "BEGIN", "$", false},
      {"_begin", 1, "BEGIN", "$", false},
      {"$begin", 1, "BEGIN", "$", false},  // MySQL
      {"$begin", 1, "BEGIN", "", true},    // network names
      {"begin", 0, "BEGIN", "$", true},    // whole input
      {"begi", 0, "BEGIN", "$", false},    // longer than the rest
      {"@go", 1, "GO", "#$@", false},
      {"go ", 0, "GO", "#$@", true},
      {"a&b", 0, "A", "$_#&", false},
  };
  for (const KwCase& c : cases) {
    ScanView v{c.text.c_str(), c.text.size(), 1};
    EXPECT_EQ(KeywordAt(v, c.text.c_str() + c.at, c.word, c.extra), c.expected) << c.text;
  }
}

TEST(StringStart, PlainNationalAndPostgres) {
  struct C {
    const char* text;
    bool pg, expected;
  } cases[] = {
      {"'a", false, true}, {"'", false, false},   {"N'", false, false}, {"n'a", false, true},
      {"e'a", false, false}, {"e'a", true, true}, {"U&'a", true, true}, {"U&'", true, false},
      {"U&a", true, false}, {"", false, false},
      // Each first byte of a string in both cases, and bytes that differ
      // from one only in their case bit or their high bit.
      {"N'a", false, true}, {"E'a", true, true}, {"E'a", false, false}, {"u&'a", true, true},
      {"U&'a", false, false}, {"x'a", true, false}, {"\xce'a", true, false}, {"\x0e'a", true, false},
      {"\xc5'a", true, false}, {"n", false, false}, {"\x07'a", false, false},
  };
  for (const C& c : cases) {
    std::string s = c.text;
    ScanView v{s.c_str(), s.size(), 1};
    EXPECT_EQ(StringStartsAt(v, nullptr, c.pg), c.expected) << c.text << " pg=" << c.pg;
  }
}

TEST(DecimalComma, ByteBeforeCurrent) {
  std::string s = "1,2 ,x,";
  EXPECT_FALSE(PrecededByDigitOrSpaceAt(ViewAt(s, 0)));  // nothing before the first byte
  EXPECT_TRUE(PrecededByDigitOrSpaceAt(ViewAt(s, 1)));
  EXPECT_TRUE(PrecededByDigitOrSpaceAt(ViewAt(s, 4)));
  EXPECT_FALSE(PrecededByDigitOrSpaceAt(ViewAt(s, 6)));
}

TEST(LabelScan, BlockKeywordsAfterALabel) {
  struct C {
    const char* text;
    bool netezza, expected;
  } cases[] = {
      {": BEGIN ATOMIC", false, true}, {": WHILE x < 1", false, true}, {": WHILE = 1", false, false},
      {": SET x = 1", false, false},   {": foo -- c\n", false, true},  {": loop1: LOOP x;", false, true}, {": LOOP x", false, false},
      {": /* open", false, false},     {": $x", true, false},          {":", false, false},
  };
  for (const C& c : cases) {
    std::string s = c.text;
    EXPECT_EQ(LabelFollowedByBlockKeyword(ViewAt(s, 0), true, c.netezza), c.expected) << c.text;
  }
}

TEST(OracleLookAround, TerminatingSlash) {
  struct C {
    const char* text;
    std::size_t at;
    bool expected;
  } cases[] = {
      {"x\n/\ny", 2, true},   {"x\n  /  \ny", 4, true}, {"x\n.\n", 2, true}, {"x\n/ y\n", 2, false},
      {"x /\n", 2, false},    {"x\n/", 2, true},        {"/", 0, true},      {"x\na\n", 2, false},
  };
  for (const C& c : cases) {
    std::string s = c.text;
    EXPECT_EQ(TerminatingSlashAt(ViewAt(s, c.at)), c.expected) << c.text;
  }
}

TEST(OracleLookAround, SqlTerminator) {
  struct C {
    const char* text;
    bool expected;
  } cases[] = {
      {"; -- done\n", true}, {"; /* c */  \nx", true}, {"; select 1", false},
      {";", true},           {"; /* open", true},      {"x", false},
  };
  for (const C& c : cases) {
    std::string s = c.text;
    EXPECT_EQ(SqlTerminatorAt(ViewAt(s, 0), ';'), c.expected) << c.text;
  }
  std::string s = "x";
  EXPECT_FALSE(SqlTerminatorAt(ScanView{s.c_str(), s.size(), 2}, 0));  // terminator off
}

TEST(OracleLookAround, ContinuationMarks) {
  std::string a = "-  \nx", b = "-x\n", c = "--\n", d = "-";
  ScanView va{a.c_str(), a.size(), 1}, vb{b.c_str(), b.size(), 1}, vc{c.c_str(), c.size(), 1},
      vd{d.c_str(), d.size(), 1};
  EXPECT_TRUE(ContinuationAt(va, a.c_str()));
  EXPECT_FALSE(ContinuationAt(vb, b.c_str()));
  EXPECT_FALSE(ContinuationAt(vc, c.c_str()));
  EXPECT_FALSE(ContinuationAt(vd, d.c_str()));

  TestReader r("- \t\nx");
  r.Getc();
  SkipContinuationMark(r);
  EXPECT_EQ(r.Cur(), '\n');
}

TEST(OracleLookAround, RemovingContinuations) {
  std::string t = "PROMPT a -\n  b";
  char out[64];
  EXPECT_EQ(std::string(out, RemoveContinuations(t.data(), t.size(), false, out)), "PROMPT a   b");
  EXPECT_EQ(std::string(out, RemoveContinuations(t.data(), t.size(), true, out)), "PROMPT a  b");
  std::string minus = "a - b -";
  EXPECT_EQ(std::string(out, RemoveContinuations(minus.data(), minus.size(), false, out)), "a - b -");
}

TEST(OracleLookAround, StringStarts) {
  for (const char* yes : {"'x'", "q'[x]'", "Q'", "n'x'", "U'x'", "nq'[", "Uq'"}) {
    std::string s = yes;
    EXPECT_TRUE(OracleStringStartsAt(ViewAt(s, 0))) << yes;
  }
  for (const char* no : {"N", "nq", "x'", "qq'"}) {
    std::string s = no;
    EXPECT_FALSE(OracleStringStartsAt(ViewAt(s, 0))) << no;
  }
}

TEST(OracleLookAround, WhiteSpaceBeforeCurrentOnItsLine) {
  std::string s = "  x y\n  z\r\n w";
  EXPECT_TRUE(WhiteSpaceBeforeCurrent(ViewAt(s, 0)));
  EXPECT_TRUE(WhiteSpaceBeforeCurrent(ViewAt(s, 2)));   // indented first line
  EXPECT_FALSE(WhiteSpaceBeforeCurrent(ViewAt(s, 4)));  // after x
  EXPECT_TRUE(WhiteSpaceBeforeCurrent(ViewAt(s, 8)));
  EXPECT_TRUE(WhiteSpaceBeforeCurrent(ViewAt(s, 12)));  // after a CR LF pair
}

TEST(OracleLookAround, ConditionalCompilationEnd) {
  struct C {
    const char* text;
    std::size_t end_at;  // index of the '$' of the matching $END
  };
  std::string nested = "$ELSE x $IF a $THEN b $END c $END d";
  std::string quoted = "$ELSIF '$END' -- $END\n /* $END */ $ELSE y $END";
  std::string error = "$ELSE $ERROR 'x' $END z $END";
  for (const std::string& s : {nested, quoted, error}) {
    TestReader r(s);
    r.Getc();
    FindCCEnd(r);
    EXPECT_EQ(r.Pos() - 1, s.rfind("$END")) << s;
    EXPECT_EQ(r.Cur(), '$');
  }
  TestReader open("$ELSE $IF x $END");
  open.Getc();
  FindCCEnd(open);
  EXPECT_EQ(open.Cur(), 0);
  EXPECT_TRUE(open.AtEnd());
}

TEST(OracleLookAround, CaseInsensitivePrefix) {
  std::string s = "SeLeCt";
  EXPECT_TRUE(KeywordPrefixAt(ViewAt(s, 0), "select"));
  EXPECT_FALSE(KeywordPrefixAt(ViewAt(s, 5), "tx"));
  EXPECT_TRUE(KeywordPrefixAt(ScanView{s.c_str(), s.size(), s.size() + 1}, ""));
  EXPECT_FALSE(KeywordPrefixAt(ScanView{s.c_str(), s.size(), s.size() + 1}, "t"));
}

}  // namespace
