// String cleaning: trimming, comments, case, classes, quoting, newlines,
// word wrapping, printf and reading numbers and truth values.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "rusk/rk_string.h"

using namespace ZK7NSRK;

namespace {

TEST(StringTrim, LeftAndRight) {
  EXPECT_EQ(String("xxabcxx").LTrimmed('x'), "abcxx");
  EXPECT_EQ(String("xxabcxx").RTrimmed('x'), "xxabc");
  EXPECT_EQ(String("abc").LTrimmed('x'), "abc");
  EXPECT_EQ(String(" \tabc\t ").LTrimmed(" \t"), "abc\t ");
  EXPECT_EQ(String(" \tabc\t ").RTrimmed(" \t"), " \tabc");
  EXPECT_EQ(String("").RTrimmed(" "), "");
  String all("0123456789012345678901234567890123456789");
  all.LTrim("0123456789");
  EXPECT_EQ(all, "");
  EXPECT_EQ(all.capacity(), 0u);  // back inline
  String r("                                        ");
  r.RTrim(' ');
  EXPECT_EQ(r.capacity(), 0u);
  String shared("   abcdefghijklmnopqrstuvwxyz0123456789");
  // Trimming works in place and must leave the copy made before it alone: keep stays at 39 bytes
  // while shared loses its 3 blanks and drops to 36.
  String keep(shared);
  shared.LTrim(' ');
  EXPECT_EQ(keep.length(), 39u);
  EXPECT_EQ(shared.length(), 36u);
}

TEST(StringTrim, TrailingWhitespace) {
  EXPECT_EQ(String("abc \t\r\n\v\f").WithoutTrailingWhitespace(), "abc");
  EXPECT_EQ(String("abc \n ").StrippedSize(), 3u);
  // Blanks before a line break and at the end of the text go, while the break itself stays as it
  // was: CR LF is not turned into LF.
  EXPECT_EQ(String("a  \nb\t \r\nc  ").WithoutEmbeddedTrailingWhitespace(), "a\nb\r\nc");
  EXPECT_EQ(String("a b\t c").WithoutEmbeddedTrailingWhitespace(), "a b\t c");
}

TEST(StringComments, LeadingBlockComments) {
  EXPECT_EQ(String(" /* a */ /*b*/x").LTrimmedCComments(), "x");
  EXPECT_EQ(String("/* open").LTrimmedCComments(), " open");
  EXPECT_EQ(String(" /*").LTrimmedCComments(), " /*");  // shorter than 4 bytes
}

TEST(StringComments, RemovalTable) {
  // sql picks the method, and prefix marks comments to keep: one whose text starts with it right
  // after the marker, like "--doc", stays. A "--" comment leaves an LF behind even at the end of
  // the text, where "//" adds none.
  struct Case {
    bool sql;
    const char* prefix;
    const char* text;
    const char* result;
  } cases[] = {
      {true, nullptr, "select 1 -- x\nfrom /* y */ t", "select 1 \nfrom  t"},
      {true, nullptr, "a -- b", "a \n"},
      {true, nullptr, "a - b -- c", "a - b \n"},
      {true, nullptr, "x '--no' y", "x '--no' y"},
      {true, "doc", "x --doc", "x --doc\n"},
      {false, nullptr, "a // b", "a "},
      {false, nullptr, "'//x'", "'//x'"},
      {false, nullptr, "\"a\\\"//\" b", "\"a\\\"//\" b"},
      {false, "doc", "/*doc note*/", "/*doc note*/"},
      {false, "doc", "a/* other */b", "ab"},
      {false, nullptr, "a /* x **/ b", "a  b"},
      {false, nullptr, "a /* open", "a "},
      {false, nullptr, "x/'y'", "x/'y'"},
      {false, nullptr, "ab/", "ab/"},
  };
  for (const Case& c : cases) {
    String s(c.text);
    if (c.sql)
      s.RemoveSqlComments(c.prefix);
    else
      s.RemoveCppComments(c.prefix);
    EXPECT_EQ(s, c.result) << c.text;
    EXPECT_TRUE(s.CheckIntegrity());
  }
  EXPECT_EQ(String("a--b").SqlCommentsRemoved(), "a\n");
  EXPECT_EQ(String("a//b").CppCommentsRemoved(), "a");
}

TEST(StringComments, KeptCommentAtEndOfFullInlineBuffer) {
  // 31 bytes, kept comment at the end: the added LF must not overflow.
  String s("0123456789012345678901234--doc");
  ASSERT_EQ(s.length(), 30u);
  s.add_char('x');
  s.RemoveSqlComments("doc");
  EXPECT_EQ(s, "0123456789012345678901234--docx\n");
  EXPECT_TRUE(s.CheckIntegrity());
}

TEST(StringCase, AsciiOnly) {
  // C3 89 and C3 A9 are the two cases of one accented letter in UTF-8; both pass unchanged,
  // because just the ASCII letters are mapped.
  EXPECT_EQ(String("MiXeD \xC3\x89").InLowercase(), "mixed \xC3\x89");
  EXPECT_EQ(String("MiXeD \xC3\xA9").InUppercase(), "MIXED \xC3\xA9");
  String a("0123456789012345678901234567890123456789abc");
  String b(a);
  b.ToUpper();
  EXPECT_TRUE(a.BeginsWith("0123"));
  EXPECT_EQ(a.Right(3), "abc");
  EXPECT_EQ(b.Right(3), "ABC");
}

// The empty text counts as numeric, signs do not, and "1.2.3" passes the dot form. A true answer
// thus means that the bytes are of the right class, not that the text is one number.
TEST(StringClasses, Table) {
  for (const char* t : {"", "0", "1"}) EXPECT_TRUE(String(t).IsNumeric()) << t;
  for (const char* t : {"-3", "+4", "10a", "1 0", " "}) EXPECT_FALSE(String(t).IsNumeric()) << t;
  for (const char* t : {"", "0", "1.", ".", "5.7", ".8", "1.2.3"}) EXPECT_TRUE(String(t).IsNumericDot()) << t;
  for (const char* t : {"+45", "10a", "1 0", " ", ". ", "1.0a"}) EXPECT_FALSE(String(t).IsNumericDot()) << t;
  EXPECT_TRUE(String("abcXYZ").IsAlpha());
  EXPECT_FALSE(String("ab\xC3\xA9").IsAlpha());
  EXPECT_TRUE(String("ab12").IsAlphaNumeric());
  EXPECT_FALSE(String("ab_12").IsAlphaNumeric());
  EXPECT_TRUE(String("ab_12").IsAlphaNumericUnderline());
}

TEST(StringQuoting, QuoteAndUnquote) {
  EXPECT_EQ(String("a\"b\\c").Quoted(), "\"a\\\"b\\\\c\"");
  // Five bytes, two quotes and two backslashes make 9. The empty text below stays empty instead of
  // becoming a pair of quotes.
  EXPECT_EQ(String("a\"b\\c").Quoted().length(), 9u);
  EXPECT_EQ(String("").Quoted(), "");
  // Outer blanks go just when a matching pair of quotes is found inside them; "   " and "'abc"
  // come back unchanged.
  struct Case {
    const char* text;
    const char* unquoted;
  } cases[] = {{"  'abc'  ", "abc"}, {"'abc", "'abc"}, {"x", "x"}, {"\"a b\"", "a b"},
               {"'a\"", "'a\""},     {"   ", "   "},   {"''", ""}};
  for (const Case& c : cases) EXPECT_EQ(String(c.text).Unquoted(), c.unquoted) << c.text;
  EXPECT_EQ(String("'it''s'").UnquotedUndoubled(), "it's");
  EXPECT_EQ(String("\"a\"\"\"").UnquotedUndoubled(), "a\"");
  EXPECT_EQ(String(" ' ").UnquotedUndoubled(), "");
  EXPECT_EQ(String(" (a (b)) ").Unbracketed(), "a (b)");
  EXPECT_EQ(String("[x]").Unbracketed(), "x");
  EXPECT_EQ(String("'x'").Unbracketed(), "'x'");
  EXPECT_EQ(String("{x}").Undelimited(), "x");
  EXPECT_EQ(String("{x)").Undelimited(), "{x)");
  EXPECT_EQ(String("\"x\"").Undelimited(), "x");
}

TEST(StringQuoting, IsQuoted) {
  EXPECT_TRUE(String("`a`").IsQuoted());
  // In a one-byte text the first and last byte are the same, so a lone quote counts as quoted.
  // Code that strips both ends after this check needs its own length test.
  EXPECT_TRUE(String("'").IsQuoted());
  EXPECT_FALSE(String(" 'a'").IsQuoted());
  EXPECT_FALSE(String("").IsQuoted());
  EXPECT_FALSE(String("'a\"").IsQuoted());
}

TEST(StringLines, NormalizeNewlines) {
  String s("a\r\nb\rc\nd");
  s.NormalizeNewlines();
  EXPECT_EQ(s, "a\nb\nc\nd");
  EXPECT_EQ(s.length(), 7u);
  EXPECT_EQ(String("\r\r\n").WithNormalizedNewlines(), "\n\n");
}

TEST(StringLines, BlockWidthTable) {
  struct Case {
    const char* text;
    unsigned long width;
  } cases[] = {{"abc", 3},        {"", 0},          {"abc\nd", 3},     {"a\nbcd", 3},       {"a\nbcd\nef", 3},
               {"a\nbc\ndef", 3}, {"a\nbc\ndef\n", 3}, {"\na\nbc\ndef", 3}, {"\n", 0},        {"\n\n", 0},
               {"\n\n\n", 0},     {"\n\n\nA", 1},   {"\n\n\nbbbbb", 5}};
  for (const Case& c : cases) EXPECT_EQ(String(c.text).BlockWidth(0), c.width) << c.text;
  EXPECT_EQ(String(std::string(100, 'x').c_str()).BlockWidth(0), 100u);
  // The argument is an indent taken off the lines after the first: "  abcd" counts 6 - 2 = 4. In
  // the next case "ab" keeps its full 2, and the empty line after it must not wrap below zero.
  EXPECT_EQ(String("ab\n  abcd\n  x").BlockWidth(2), 4u);
  EXPECT_EQ(String("ab\n").BlockWidth(5), 2u);
}

TEST(StringLines, Wordwrap) {
  // "  aaa bbb" is 9 wide and " ccc" would make it 13, over the limit of 12, so the line breaks
  // there. A negative indent, as in the next case, applies from the second line on.
  EXPECT_EQ(String("aaa bbb ccc ddd").WordwrappedBetween(2, 12), "  aaa bbb\n  ccc ddd");
  EXPECT_EQ(String("aaa bbb ccc ddd").WordwrappedBetween(-2, 12), "aaa bbb\n  ccc ddd");
  EXPECT_EQ(String("a\n\nb").WordwrappedBetween(2, 12), "  a\n  \n  b");
  // A word wider than the limit is not split; it moves to a line of its own, which leaves an empty
  // first line here.
  EXPECT_EQ(String("abcdefghijkl xy").WordwrappedBetween(0, 5), "\nabcdefghijkl\nxy");
  String s("one two");
  s.WordwrapBetween(0, 3);
  EXPECT_EQ(s, "one\ntwo");
  String e;
  e.WordwrapBetween(4, 10);
  EXPECT_EQ(e, "");
}

TEST(StringFormat, PrintfAppends) {
  String s("n=");
  // The result counts the bytes added, "42/x", not the new length of 6.
  EXPECT_EQ(s.printf("%d/%s", 42, "x"), 4);
  EXPECT_EQ(s, "n=42/x");
  std::string big(20000, 'q');
  String b;
  EXPECT_EQ(b.printf("%s", big.c_str()), 20000);
  EXPECT_EQ(b.length(), 20000u);
  EXPECT_TRUE(b.CheckIntegrity());
}

TEST(StringFormat, NumbersIgnoreHostLocale) {
  const char* old = setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string behind the returned pointer.
  // The locale is process-wide, so it is put back at the end.
  std::string saved = old != nullptr ? old : "C";
  // Takes effect where such a locale is installed; the checks hold either way.
  if (setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  String s;
  // Under a locale with a decimal comma the C library's own printf would give "2,5"; the expected
  // text has a point either way.
  s.printf("%.1f", 2.5);
  EXPECT_EQ(s, "2.5");
  EXPECT_EQ(String(0.25), "0.250000");
  EXPECT_DOUBLE_EQ(String("2.5").AsFloat(), 2.5);
  setlocale(LC_NUMERIC, saved.c_str());
}

TEST(StringValues, Integers) {
  EXPECT_EQ(String(" 42abc").AsInt(), 42);
  EXPECT_EQ(String("").AsInt(), 0);
  EXPECT_EQ(String("-17").AsInt(), -17);
  EXPECT_EQ(String("abc").AsInt(), 0);
  // 4294967297 is 2^32 + 1, so the low 32 bits are 1. AsLong instead stops at the ends of the long
  // range, as the next two checks show.
  EXPECT_EQ(String("4294967297").AsInt(), 1);  // cut to 32 bits
  EXPECT_EQ(String("99999999999999999999").AsLong(), 9223372036854775807L);
  EXPECT_EQ(String("-99999999999999999999").AsLong(), -9223372036854775807L - 1);
  EXPECT_EQ(String("-1").AsSize(), static_cast<unsigned long>(-1));
  bool ok = false;
  // ok reports whether the whole text was read; the leading 42 is returned even when it is false.
  // The empty text gives 0 and counts as read.
  EXPECT_EQ(String("42abc").AsLong(ok), 42);
  EXPECT_FALSE(ok);
  EXPECT_EQ(String("42").AsLong(ok), 42);
  EXPECT_TRUE(ok);
  ok = false;
  EXPECT_EQ(String("").AsLong(ok), 0);
  EXPECT_TRUE(ok);
}

TEST(StringValues, Floats) {
  bool ok = false;
  EXPECT_DOUBLE_EQ(String("1.5e2").AsFloat(ok), 150.0);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(String("1.5x").AsFloat(ok), 1.5);
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(String("").AsFloat(ok), 0.0);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(String("abc").AsFloat(), 0.0);
}

TEST(StringValues, TruthValues) {
  bool ok = true;
  EXPECT_TRUE(String("true").AsBool(ok));
  EXPECT_TRUE(String("1").AsBool(ok));
  EXPECT_FALSE(String("0").AsBool(ok));
  EXPECT_TRUE(ok);
  // AsBool is case-sensitive and flags "TRUE" as unreadable, while IsTrue below accepts it.
  EXPECT_FALSE(String("TRUE").AsBool(ok));
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_FALSE(String("").AsBool(ok));
  EXPECT_TRUE(ok);
  for (const char* t : {"TRUE", "Yes", "1", "y", "ok", "ON"}) EXPECT_TRUE(String(t).IsTrue()) << t;
  // IsTrue and IsFalse are not opposites: the empty text is neither, so a false answer from one
  // does not settle the other. Case matters in part, with "y" accepted and "Y" not.
  for (const char* t : {"Y", "", "2", "yess"}) EXPECT_FALSE(String(t).IsTrue()) << t;
  for (const char* t : {"NOK", "Off", "0", "n", "false", "No"}) EXPECT_TRUE(String(t).IsFalse()) << t;
  for (const char* t : {"N", "", "x"}) EXPECT_FALSE(String(t).IsFalse()) << t;
}

}  // namespace
