// Regular expressions: syntax, match semantics, groups, substitution, error
// texts, and patterns built to make a backtracking matcher explode.
#include <gtest/gtest.h>

#include <string>

#include "rusk/rk_regexp.h"

using namespace ZK7NSRK;

namespace {

// The whole match, or "<none>" when there is none.
std::string MatchOf(const char* pattern, const char* text, int group = 0) {
  Regexp re;
  // Compile errors come back as text too, so a bad pattern shows up as a plain mismatch in the
  // caller's EXPECT_EQ.
  if (!re.Compile(pattern)) return std::string("<error: ") + re.GetErrors() + ">";
  if (!re.Match(text)) return "<none>";
  // A null start means the group took no part, which differs from a group that matched the empty
  // text and yields "".
  if (re.group_start[group] == nullptr) return "<unset>";
  return std::string(re.group_start[group], re.group_end[group]);
}

// Position beats length: "a*" on "baa" gives the empty match at 0, not "aa". Repetition applies to
// one byte, so the UTF-8 pair C3 A9 followed by '+' repeats A9 alone and stops before the next C3.
TEST(RegexpMatchTest, FindsTheLeftmostMatchWithOrderedBacktracking) {
  const struct {
    const char* pattern;
    const char* text;
    const char* match;
  } cases[] = {
      {"b+", "abbc", "bb"},
      {"a(b+)c", "xabbcx", "abbc"},
      {"^[A-Za-z0-9]+=.+$", "KEY=value", "KEY=value"},
      {"^[A-Za-z0-9]+=.+$", "=value", "<none>"},
      {"^[A-Za-z0-9]+=.+$", "KEY=", "<none>"},
      {"a*?b", "aaab", "aaab"},
      {"a*?b", "xb", "b"},
      {"a+?", "aaa", "a"},
      {"a+", "aaa", "aaa"},
      {"a*", "baa", ""},
      {"\\<ab", "x ab", "ab"},
      {"\\<ab", "xab", "<none>"},
      {"ab\\>", "ab.", "ab"},
      {"ab\\>", "abc", "<none>"},
      {"ab\\>", "ab", "ab"},
      {"[]a]", "]", "]"},
      {"[]a]", "xa", "a"},
      {"[a-]", "x-", "-"},
      {"[^0-9]", "123", "<none>"},
      {"[^0-9]", "12x", "x"},
      {"[a-c]+", "xxbcaz", "bca"},
      {"a\\nb", "a\nb", "a\nb"},
      {".", "\n", "\n"},
      {"a.c", "abc", "abc"},
      {"^b", "ab", "<none>"},
      {"a|^b", "ab", "a"},
      {"x|^b", "bx", "b"},
      {"a$", "aba", "a"},
      {"a$", "ab", "<none>"},
      {"", "abc", ""},
      {"ab|cd", "xxcd", "cd"},
      {"(a|ab)c", "abc", "abc"},
      {"a?b", "b", "b"},
      {"ab?c", "ac", "ac"},
      {"x??y", "xy", "xy"},
      {"a\\.b", "axb a.b", "a.b"},
      {"a\\*", "a*", "a*"},
      {"[\\]", "\\", "\\"},
      {"(ab)+", "ababx", "abab"},
      {"(ab)*?c", "ababc", "ababc"},
      {"abc*", "abccc", "abccc"},
      {"ab*c", "xabbbcx", "abbbc"},
      {"\xc3\xa9+", "x\xc3\xa9\xc3\xa9", "\xc3\xa9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchOf(c.pattern, c.text), c.match) << c.pattern << " on " << c.text;
  }
}

// The texts hold a two-byte UTF-8 letter. A word may start right after it and end right before it,
// as with punctuation.
TEST(RegexpMatchTest, NonAsciiBytesAreNotWordBytes) {
  EXPECT_EQ(MatchOf("\\<x", "\xc3\xa9x"), "x");
  EXPECT_EQ(MatchOf("a\\>", "a\xc3\xa9"), "a");
}

TEST(RegexpGroupTest, GroupsReportTheirTextAndLastPass) {
  EXPECT_EQ(MatchOf("a(b+)c", "xabbcx", 1), "bb");
  EXPECT_EQ(MatchOf("(a|b)*c", "abbc", 1), "b");
  EXPECT_EQ(MatchOf("(x)|(y)", "y", 1), "<unset>");
  EXPECT_EQ(MatchOf("(x)|(y)", "y", 2), "y");
  EXPECT_EQ(MatchOf("((a)(b))", "ab", 3), "b");
  EXPECT_EQ(MatchOf("(a*)b", "aab", 1), "aa");
  // A group on a failed path leaves no trace.
  EXPECT_EQ(MatchOf("(ab)c|abd", "abd", 1), "<unset>");
  EXPECT_EQ(MatchOf("(a)?b", "b", 1), "<unset>");
}

TEST(RegexpGroupTest, NineGroupsCompileTenDoNot) {
  Regexp re;
  EXPECT_TRUE(re.Compile("(a)(b)(c)(d)(e)(f)(g)(h)(i)"));
  ASSERT_TRUE(re.Match("abcdefghi"));
  EXPECT_EQ(std::string(re.group_start[9], re.group_end[9]), "i");
  EXPECT_FALSE(re.Compile("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)"));
  EXPECT_STREQ(re.GetErrors(), "regexp: too many ()");
}

TEST(RegexpCompileTest, ErrorTexts) {
  const struct {
    const char* pattern;
    const char* error;
  } cases[] = {
      {"a**", "regexp: nested *?+"},
      {"a*+", "regexp: nested *?+"},
      {"a???", "regexp: nested *?+"},
      {"()*", "regexp: *+ operand could be empty"},
      {"(a*)+", "regexp: *+ operand could be empty"},
      {"(a", "regexp: unmatched ()"},
      {"a)", "regexp: unmatched ()"},
      {"[z-a]", "regexp: invalid [] range"},
      {"[ab", "regexp: unmatched []"},
      {"*a", "regexp: ?+* follows nothing"},
      {"a|?", "regexp: ?+* follows nothing"},
      {"ab\\", "regexp: trailing \\"},
  };
  for (const auto& c : cases) {
    // A new object per row keeps errors from piling up and leaves no earlier program behind, which
    // the IsCompiled check depends on.
    Regexp re;
    EXPECT_FALSE(re.Compile(c.pattern)) << c.pattern;
    EXPECT_STREQ(re.GetErrors(), c.error) << c.pattern;
    EXPECT_FALSE(re.IsCompiled());
  }
  Regexp re;
  EXPECT_TRUE(re.Compile("()?x"));  // "?" may follow an empty operand
}

TEST(RegexpCompileTest, TooBigProgramIsRefused) {
  std::string pattern;
  for (int i = 0; i < 12000; i++) pattern += "a|";
  pattern += "a";
  Regexp re;
  EXPECT_FALSE(re.Compile(pattern.c_str()));
  EXPECT_STREQ(re.GetErrors(), "regexp: regexp too big");
}

TEST(RegexpCompileTest, FailedCompileKeepsTheEarlierProgram) {
  Regexp re;
  ASSERT_TRUE(re.Compile("b+"));
  EXPECT_FALSE(re.Compile("(b"));
  ASSERT_TRUE(re.Match("abbc"));
  EXPECT_EQ(std::string(re.group_start[0], re.group_end[0]), "bb");
}

// A true result does not prove a match here: without a program the positions stay null, so a
// caller has to know that Compile succeeded before reading them.
TEST(RegexpMatchTest, WithoutProgramMatchAnswersTrueAndLeavesPositions) {
  Regexp re;
  EXPECT_TRUE(re.Match("anything"));
  EXPECT_EQ(re.group_start[0], nullptr);
}

TEST(RegexpMatchTest, NullTextIsAnError) {
  Regexp re;
  ASSERT_TRUE(re.Compile("a"));
  // False is also the answer for a plain miss; the error text tells the two apart.
  EXPECT_FALSE(re.Match(nullptr));
  EXPECT_STREQ(re.GetErrors(), "regexp: NULL parameter");
}

// GetErrors joins the waiting messages with LF and empties the collection, so the second read
// shows just the "[z-a]" error.
TEST(RegexpErrorTest, ErrorsCollectUntilRead) {
  Regexp re;
  EXPECT_FALSE(re.Compile("a**"));
  EXPECT_FALSE(re.Compile("(a"));
  EXPECT_STREQ(re.GetErrors(), "regexp: nested *?+\nregexp: unmatched ()");
  EXPECT_FALSE(re.Compile("[z-a]"));
  EXPECT_STREQ(re.GetErrors(), "regexp: invalid [] range");
}

// 400 messages of 20 bytes with an LF between them would need 8399 bytes. At most 195 whole ones
// fit in 4095 (195 * 20 + 194 = 4094), and the check of the last 20 bytes shows that the final
// message is not cut.
TEST(RegexpErrorTest, CollectionStopsGrowingAtItsSize) {
  Regexp re;
  for (int i = 0; i < 400; i++) EXPECT_FALSE(re.Compile("(a"));
  std::string errors = re.GetErrors();
  EXPECT_LE(errors.size(), 4095u);
  EXPECT_GT(errors.size(), 4000u);
  EXPECT_EQ(errors.substr(errors.size() - 20), "regexp: unmatched ()");
}

TEST(RegexpSubstituteTest, ReplacesGroupReferences) {
  Regexp re;
  ASSERT_TRUE(re.Compile("a(b+)c"));
  ASSERT_TRUE(re.Match("abbc"));
  char out[64];
  re.Substitute("<\\1>", out, sizeof out);
  EXPECT_STREQ(out, "<bb>");
  // The size includes the closing NUL, so 3 leaves room for "<b".
  re.Substitute("<\\1>", out, 3);
  EXPECT_STREQ(out, "<b");
  // In order: the whole match, an escaped backslash, an unknown escape kept as written, a plain
  // '&', and an unset group that adds nothing.
  re.Substitute("\\0|\\\\|\\x|&|\\5", out, sizeof out);
  EXPECT_STREQ(out, "abbc|\\|\\x|&|");
  out[0] = 'z';
  re.Substitute("abc", out, 0);
  EXPECT_EQ(out[0], 'z');
}

TEST(RegexpSubstituteTest, RefusesMissingArgumentsAndProgram) {
  Regexp re;
  char out[8] = "keep";
  re.Substitute("x", out, sizeof out);
  EXPECT_STREQ(out, "keep");
  EXPECT_STREQ(re.GetErrors(), "regexp: damaged regexp fed to regsub");
  ASSERT_TRUE(re.Compile("x"));
  re.Substitute(nullptr, out, sizeof out);
  EXPECT_STREQ(re.GetErrors(), "regexp: NULL parm to regsub");
}

// Patterns that make a plain backtracker take exponential time or recurse
// once per byte. They must finish promptly with the right answer.
TEST(RegexpHostileTest, NestedAlternativesOnLongMisses) {
  // The leading "x" keeps the quick pre-checks from deciding: the matcher
  // itself has to see that nothing matches.
  std::string text = "x" + std::string(5000, 'a') + "!bcy";
  // The '!' cuts the a's off from the later b and c, and the text has no z, so these patterns
  // fail. "(a|aa)*" can split 5000 a's in a Fibonacci number of ways, which a plain backtracker
  // would try one by one.
  const char* patterns[] = {"x(a|aa)*b",      "x(a|a)*b",           "x(aa|a)+$",
                            "x((a|b)+)+c",    "x(a|b|ab)*c",        "xa*a*a*a*a*[bc]",
                            "x(.*)(.*)(.*)(.*)z", "x(a*?)(a*?)(a*?)b", "x([ab]+)*c"};
  for (const char* p : patterns) {
    Regexp re;
    ASSERT_TRUE(re.Compile(p)) << p;
    EXPECT_FALSE(re.Match(text.c_str())) << p;
  }
  Regexp re;
  ASSERT_TRUE(re.Compile("x(a|aa)*!"));
  ASSERT_TRUE(re.Match(text.c_str()));
  // One 'x', 5000 a's and the '!' make 5002. Since "a" comes before "aa" in the group, each pass
  // takes one byte and the last one reports "a".
  EXPECT_EQ(re.group_end[0] - re.group_start[0], 5002);
  EXPECT_EQ(std::string(re.group_start[1], re.group_end[1]), "a");
}

TEST(RegexpHostileTest, LongTextsDoNotExhaustTheStack) {
  std::string text;
  for (int i = 0; i < 200000; i++) text += (i % 2) ? 'b' : 'a';
  Regexp re;
  // One group pass per byte means 200000 passes; a matcher that recursed per pass would need as
  // many nested calls.
  ASSERT_TRUE(re.Compile("^(a|b)*$"));
  EXPECT_TRUE(re.Match(text.c_str()));
  ASSERT_TRUE(re.Compile("(ab)+c"));
  EXPECT_FALSE(re.Match(text.c_str()));
  ASSERT_TRUE(re.Compile("[ab]*?x"));
  EXPECT_FALSE(re.Match(text.c_str()));
}

TEST(RegexpHostileTest, TooDeepMatchIsGivenUpWithAnError) {
  // Each repetition of the group leaves a choice behind; far more of them than
  // the matcher keeps gives a clear failure instead of unbounded memory.
  std::string text(3000000, 'a');
  Regexp re;
  ASSERT_TRUE(re.Compile("^(a|b)*$"));
  // The text does fit the pattern, so false here means that the matcher gave up; a caller must
  // read the errors to tell this from a miss. The 200000 passes of the test before stay within the
  // limit.
  EXPECT_FALSE(re.Match(text.c_str()));
  EXPECT_STREQ(re.GetErrors(), "regexp: match too complex");
}

}  // namespace
