// TextRef: comparison, trimming and line counting on borrowed text.
#include <gtest/gtest.h>

#include <cstring>

#include "rusk/rk_string.h"
#include "rusk/rk_textref.h"

using namespace ZK7NSRK;

namespace {

// Checks a reference made of a length and a pointer, which may stop before the text it points into
// ends. The tests compare, trim and count within that length. Trimmed copies leave their source
// alone, while RTrim changes it.
TEST(TextRef, Comparison) {
  TextRef none;
  EXPECT_EQ(none.comp(nullptr), 0);
  EXPECT_EQ(none.comp(""), 0);
  EXPECT_EQ(none.comp("a"), 1);
  TextRef abc(3, "abc");
  EXPECT_EQ(abc.comp("abc"), 0);
  EXPECT_EQ(abc.comp("ab"), 1);
  // A nonzero result is no ordering: both "ab" and the longer "abcd" give 1.
  EXPECT_EQ(abc.comp("abcd"), 1);
  EXPECT_EQ(abc.comp(nullptr), 1);
  // Length 2 leaves out the 'c' that follows in memory, so "b" is the suffix.
  TextRef ab(2, "abc");
  EXPECT_EQ(ab.comp("ab"), 0);
  EXPECT_TRUE(ab.EndsWith("b"));
  EXPECT_FALSE(ab.EndsWith("c"));
  EXPECT_TRUE(ab.EndsWithCI("AB"));
  EXPECT_FALSE(ab.EndsWith("xab"));
  EXPECT_TRUE(none.BeginsWith(""));
  EXPECT_TRUE(abc.BeginsWith(""));
  EXPECT_TRUE(abc.BeginsWithCI("AB"));
  EXPECT_FALSE(ab.BeginsWith("abc"));
  TextRef sel(6, "SELECT");
  EXPECT_TRUE(sel.IsCIEqual(String("select")));
  EXPECT_FALSE(sel.IsCIEqual(String("selec")));
}

TEST(TextRef, Trimming) {
  TextRef t(5, "  x  ");
  TextRef l = t.LTrimmed();
  EXPECT_EQ(l.length, 3u);
  EXPECT_EQ(l.comp("x  "), 0);
  TextRef r = t.RTrimmed();
  EXPECT_EQ(r.length, 3u);
  EXPECT_EQ(r.comp("  x"), 0);
  EXPECT_EQ(t.length, 5u);
  TextRef blanks(4, "    ");
  EXPECT_EQ(blanks.LTrimmed().length, 0u);
  EXPECT_EQ(blanks.RTrimmed().length, 0u);
  TextRef set(7, "xxabcyy");
  EXPECT_EQ(set.LTrimmed("x").comp("abcyy"), 0);
  EXPECT_EQ(set.RTrimmed("yc").comp("xxab"), 0);
  EXPECT_EQ(set.RTrimmed("").length, 7u);
  set.RTrim("y");
  EXPECT_EQ(set.comp("xxabc"), 0);
}

TEST(TextRef, LeadingComments) {
  const char* a = " /* a */ /*b*/x";
  EXPECT_EQ(TextRef(strlen(a), a).LTrimmedCComments().comp("x"), 0);
  const char* b = "/* open";
  // An unclosed comment loses just its two opening bytes.
  EXPECT_EQ(TextRef(strlen(b), b).LTrimmedCComments().comp(" open"), 0);
  // The comment's end lies outside the stretch: the result stays inside it.
  const char* c = "/* x */y";
  TextRef cut = TextRef(5, c).LTrimmedCComments();
  EXPECT_EQ(cut.length, 3u);
  EXPECT_EQ(cut.text, c + 2);
}

TEST(TextRef, Newlines) {
  const char* t = "a\r\nb\rc\n";
  // CR LF counts once: the pair, the lone CR and the lone LF make 3.
  EXPECT_EQ(TextRef(7, t).TallyNewlines(), 3);
  EXPECT_EQ(TextRef(0, t).TallyNewlines(), 0);
  // The length ends between CR and LF, and the CR alone still counts.
  EXPECT_EQ(TextRef(2, t).TallyNewlines(), 1);
}

}  // namespace
