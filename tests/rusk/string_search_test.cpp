// String comparison, search, pieces, splitting and editing.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "rusk/rk_heap.h"
#include "rusk/rk_string.h"

using namespace ZK7NSRK;

namespace {

// Feeds short literal texts to String and compares each result with a value written out by hand,
// often from a table of cases. The split tests pass the list that a Breakup call returns to Items,
// which walks it with GetFirst and GetNext, copies each text into a vector and deletes the list,
// so a list can go through it only once. Items does not delete the elements itself and is given
// only lists built with true as the last argument. The one test that passes false deletes the
// elements on its own. The locale test changes state of the whole process and puts it back at its
// end.
std::vector<std::string> Items(DLList<String>* list) {
  std::vector<std::string> v;
  for (String* s = list->GetFirst(); s != nullptr; s = list->GetNext()) v.push_back(s->data());
  delete list;
  return v;
}

TEST(StringCompare, OrderingAndEquality) {
  String a("abc"), b("abd");
  EXPECT_LT(a.compstr(b), 0);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(b >= a);
  EXPECT_TRUE(a <= "abc");
  EXPECT_TRUE(a == "abc");
  EXPECT_TRUE(a != b);
  // The cast picks the const char* overload. A null pointer compares equal to an empty String here
  // and in comp below.
  EXPECT_TRUE(String() == static_cast<const char*>(nullptr));
  EXPECT_EQ(String().comp(nullptr), 0);
  EXPECT_TRUE(String("SeLeCt").IsCIEqual("select"));
  EXPECT_TRUE(String("SeLeCt").IsCIEqual(String("SELECT")));
  // Equal bytes up to the end of the shorter text are not enough; the lengths must agree too.
  EXPECT_FALSE(String("selec").IsCIEqual("select"));
  // Bytes above 0x7F are not folded and compare as unsigned.
  EXPECT_FALSE(String("\xC3\xA9").IsCIEqual("\xC3\x89"));
  // 0xC3 is 195 as an unsigned byte and sorts after 'a' (97); as a signed char it would be -61 and
  // sort before it.
  EXPECT_GT(String("\xC3").compi("a"), 0);
}

TEST(StringCompare, BeginsWith) {
  String s("SELECT x");
  EXPECT_TRUE(s.BeginsWith("SEL"));
  EXPECT_TRUE(s.BeginsWith(""));
  // A null prefix never counts as the empty prefix: "" matches, null does not.
  EXPECT_FALSE(s.BeginsWith(nullptr));
  EXPECT_FALSE(s.BeginsWith("sel"));
  EXPECT_TRUE(s.CIBeginsWith("sel"));
  // The count limits how much of the prefix is compared, so only "SEL" of "SELxx" matters. In the
  // next check three bytes are asked of a two-byte text, which fails.
  EXPECT_TRUE(s.BeginsWith("SELxx", 3));
  EXPECT_FALSE(String("ab").BeginsWith("abc", 3));
  EXPECT_TRUE(s.CIBeginsWith("selECT", 6));
}

// The hash multiplies the running value by 37 and adds the next byte, so "ab" gives 97 * 37 + 98 =
// 3687. A byte of -1 wraps to 4294967295, which leaves 0 under the modulus 0xFFFFFFFF, where an
// unsigned 255 would stay 255.
TEST(StringCompare, HashValueUsesSignedBytes) {
  EXPECT_EQ(String("").HashValue(997), 0u);
  EXPECT_EQ(String("a").HashValue(997), 97u);
  EXPECT_EQ(String("ab").HashValue(1000000), 97u * 37 + 98);
  // 0xFF counts as -1.
  EXPECT_EQ(String("\xFF").HashValue(0xFFFFFFFFu), 0xFFFFFFFFu % 0xFFFFFFFFu);
  EXPECT_EQ(String("\xFF").HashValue(7), 0xFFFFFFFFu % 7);
  // A table size of zero yields 0 instead of a division by zero.
  EXPECT_EQ(String("x").HashValue(0), 0u);
}

TEST(StringSearch, FindForms) {
  String s("a b c b");
  EXPECT_EQ(s.Find('b'), 2);
  EXPECT_EQ(s.Find('z'), -1);
  EXPECT_EQ(String().Find('a'), -1);
  // The third argument is a count of bytes from the start index. Start plus count would wrap round
  // to 1 here, yet the search must still reach the 'b' at index 6.
  EXPECT_EQ(s.Find('b', 3, static_cast<unsigned long>(-2)), 6);
  // The window covers indexes 3 and 4, " c", and so holds no 'b'.
  EXPECT_EQ(s.Find('b', 3, 2), -1);
  EXPECT_EQ(s.Find('b', 7, 5), -1);
  EXPECT_EQ(s.Find("b c"), 2);
  // An empty pattern is found at index 0, but only when there is text to search; in an empty
  // String it gives -1.
  EXPECT_EQ(s.Find(""), 0);
  EXPECT_EQ(String().Find(""), -1);
  // The whole pattern must lie inside the window: three bytes from index 4 hold "c b", two do not.
  EXPECT_EQ(s.Find("c b", 4, 3), 4);
  EXPECT_EQ(s.Find("c b", 4, 2), -1);
  EXPECT_EQ(s.ReverseFind('b'), 6);
  // The window is "a b c", so the last 'b' in it is at index 2, not 6.
  EXPECT_EQ(s.ReverseFind('b', 0, 5), 2);
  EXPECT_EQ(s.FindOneOf("cz"), 4);
  EXPECT_EQ(s.FindOneOf("xyz"), -1);
  // The spaces are at 1 and 3, before the start index, and the huge count must not wrap the end
  // back over them.
  EXPECT_EQ(String("a b c").FindOneOf(" ", 4, static_cast<unsigned long>(-2)), -1);
  EXPECT_EQ(String("  \tx").LengthEntirelyOf(" \t"), 3);
  // Counting begins at index 1 and ends at the first byte outside the set; a count that runs past
  // the end is cut to the text.
  EXPECT_EQ(String("x  y").LengthEntirelyOf(" ", 1, 5), 2);
  EXPECT_EQ(String("x").LengthEntirelyOf(" ", 5, 5), 0);
}

// Matches do not overlap: after a hit the scan goes on behind it, so six 'a's hold "aa" three
// times, not five. An empty or null pattern counts as 0.
TEST(StringSearch, TallyTable) {
  struct Case {
    const char* text;
    const char* pattern;
    long count;
  } cases[] = {{"abc", "abc", 1},          {"aBc", "abc", 0},         {" abc", "abc", 1},
               {"  abcc", "abc", 1},       {"abcabc", "abc", 2},      {"abc       abc", "abc", 2},
               {"abcabc  abc", "abc", 3},  {"aBcabc  aBc", "abc", 1}, {"ababcababcab", "abc", 2},
               {"aaaaaabbbbbb", "aa", 3},  {"aaaaaabbbbbb", "aaa", 2}, {"ababcababcab", "a", 5},
               {"abc", "", 0},             {"", "abc", 0}};
  for (const Case& c : cases) EXPECT_EQ(String(c.text).Tally(c.pattern), c.count) << c.text << "/" << c.pattern;
  EXPECT_EQ(String("abc").Tally(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(String("a.b.c").Tally('.'), 2);
  // The terminating NUL is not part of the text and is not counted.
  EXPECT_EQ(String("abc").Tally('\0'), 0);
  // "\r\n" counts as one newline, and a lone '\r' or '\n' as one each, which makes three.
  EXPECT_EQ(String("a\r\nb\rc\n").TallyNewlines(), 3);
}

TEST(StringPieces, LeftRightMid) {
  String s("hello");
  EXPECT_EQ(s.Left(2), "he");
  EXPECT_EQ(s.Left(0), "");
  EXPECT_EQ(s.Left(10), "hello");
  EXPECT_EQ(s.Right(10), "hello");
  EXPECT_EQ(s.Right(3), "llo");
  // A negative start counts from the end, so -2 in five bytes is index 3. The largest count means
  // the rest of the text.
  EXPECT_EQ(s.Mid(-2, static_cast<unsigned long>(-1)), "lo");
  EXPECT_EQ(s.Mid(10, 3), "");
  EXPECT_EQ(s.Mid(1, 3), "ell");
  // A negative start that reaches past the front becomes 0, and the count still applies in full.
  EXPECT_EQ(s.Mid(-10, 2), "he");
  EXPECT_EQ(s.Mid(1, 0), "");
  // The cut is made at '\n' alone, so the '\r' stays in the line.
  EXPECT_EQ(String("ab\r\ncd").GetFirstLine(), "ab\r");
  EXPECT_EQ(String("abc").GetFirstLine(), "abc");
}

TEST(StringPieces, Fields) {
  String s("  a  bb c");
  // Leading delimiters are skipped and a run of them separates only once, so field 1 is "bb" and
  // no field is empty.
  EXPECT_EQ(s.Substring(1, ' '), "bb");
  EXPECT_EQ(s.Substring(0, ' '), "a");
  EXPECT_EQ(s.Substring(2, ' '), "c");
  EXPECT_EQ(s.Substring(3, ' '), "");
  EXPECT_EQ(String("a,b;c").Substring(2, ",;"), "c");
  EXPECT_EQ(String("a,b,,c").AfterSubstring(0, ','), "b,,c");
  // Only the single delimiter behind the field is taken off, which leaves ",c". Field 2 is then
  // "c", since the run counts as one separator, and nothing follows it.
  EXPECT_EQ(String("a,b,,c").AfterSubstring(1, ','), ",c");
  EXPECT_EQ(String("a,b,,c").AfterSubstring(2, ','), "");
  EXPECT_EQ(String("a,b,,c").AfterSubstring(5, ','), "");
  // A delimiter between quotes does not split, and the quotes stay in the result. An unclosed
  // quote runs to the end of the text, as the third check shows.
  EXPECT_EQ(String("x 'a b' y").QuotedSubstring(1, ' '), "'a b'");
  EXPECT_EQ(String("x \"a b\" y").QuotedSubstring(2, ' '), "y");
  EXPECT_EQ(String("x 'a b").QuotedSubstring(1, ' '), "'a b");
  EXPECT_EQ(String("f(a) g(b\\)c) h(d").EmbracedSubstring(0, '(', ')', '\\'), "(a)");
  // The escape character keeps the first ')' from closing the pair, and it stays in the result.
  EXPECT_EQ(String("f(a) g(b\\)c) h(d").EmbracedSubstring(1, '(', ')', '\\'), "(b\\)c)");
  EXPECT_EQ(String("f(a) g(b\\)c) h(d").EmbracedSubstring(2, '(', ')', '\\'), "(d");
  EXPECT_EQ(String("f(a)").EmbracedSubstring(1, '(', ')', '\\'), "");
  // Starts at a nonzero value so that the check below proves that a failed lookup writes the
  // length too.
  unsigned long len = 9;
  EXPECT_EQ(String("a b").substr(5, ' ', &len), nullptr);
  EXPECT_EQ(len, 0u);
}

TEST(StringSplit, Breakup) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Items(String("").Breakup(" \t", true)), V());
  EXPECT_EQ(Items(String("  \t   ").Breakup(" \t", true)), V());
  EXPECT_EQ(Items(String("a b").Breakup(" ", true)), V({"a", "b"}));
  for (const char* t : {"aaa    bbb", "   aaa    bbb", "   aaa    bbb    ", " \t  aaa    bbb  \t  "})
    EXPECT_EQ(Items(String(t).Breakup(" \t", true)), V({"aaa", "bbb"})) << t;
}

// A newline ends a line and does not open a new one at the end of the text: "\n" is one line, and
// a space after the last '\n' makes one more. Unlike Breakup, empty lines are kept.
TEST(StringSplit, BreakupLinesCounts) {
  struct Case {
    const char* text;
    unsigned int count;
  } cases[] = {{"", 0},        {"  \t   ", 1}, {"  \n   ", 2},    {"aaa\nbbb", 2},
               {"\n", 1},      {"  \n   \n", 2}, {"  \n   \n ", 3}, {"  \n\n\n   ", 4}};
  for (const Case& c : cases) {
    DLList<String>* l = String(c.text).BreakupLines(true);
    EXPECT_EQ(l->GetCount(), c.count) << c.text;
    delete l;
  }
  EXPECT_EQ(Items(String("a\r\n\nb").BreakupLines(true)), std::vector<std::string>({"a\r", "", "b"}));
}

TEST(StringSplit, BreakupIncludingDelimiters) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Items(String("").BreakupIncludingDelimiters(" \t", true)), V());
  // Each delimiter byte becomes an element of its own, so runs are not merged: three spaces,
  // "aaa", four spaces, "bbb" and four spaces further down make 13.
  EXPECT_EQ(Items(String("  \t   ").BreakupIncludingDelimiters(" \t", true)).size(), 6u);
  EXPECT_EQ(Items(String("a b").BreakupIncludingDelimiters(" ", true)), V({"a", " ", "b"}));
  EXPECT_EQ(Items(String("aaa    bbb").BreakupIncludingDelimiters(" \t", true)).size(), 6u);
  EXPECT_EQ(Items(String("   aaa    bbb").BreakupIncludingDelimiters(" \t", true)).size(), 9u);
  EXPECT_EQ(Items(String("   aaa    bbb    ").BreakupIncludingDelimiters(" \t", true)).size(), 13u);
  EXPECT_EQ(Items(String(" \t  aaa    bbb  \t  ").BreakupIncludingDelimiters(" \t", true)),
            V({" ", "\t", " ", " ", "aaa", " ", " ", " ", " ", "bbb", " ", " ", "\t", " ", " "}));
}

TEST(StringSplit, ListElementsTakeTheGivenHeap) {
  // A typed null pointer selects the overload that takes a heap; its elements then report no heap
  // of their own.
  RkHeap* none = nullptr;
  DLList<String>* l = String("a b").Breakup(none, " ", true);
  EXPECT_EQ(l->GetFirst()->GetHeap(), nullptr);
  delete l;
  DLList<String>* k = String("a b").Breakup(" ", false);
  // With false the elements outlive the list, so the caller deletes them. GetNext runs after the
  // current element is gone, so the list must keep its place without reading that element.
  for (String* s = k->GetFirst(); s != nullptr; s = k->GetNext()) delete s;
  delete k;
}

// Covers replacements of equal, shorter and longer size. Inserted text is not searched again, so
// "aaa" with a->aa stops at six letters. An empty pattern changes nothing.
TEST(StringEdit, ReplaceAllTable) {
  struct Case {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* result;
  } cases[] = {{"hello", "el", "al", "hallo"},
               {"helloo", "oo", "zz", "hellzz"},
               {"hello", "o", "z", "hellz"},
               {"hello", "e", "zz", "hzzllo"},
               {"hello", "h", "zz", "zzello"},
               {"hello", "o", "zz", "hellzz"},
               {"helloo", "oo", "zzz", "hellzzz"},
               {"helloo", "oo", "z", "hellz"},
               {"hello", "ello", "z", "hz"},
               {"hellohello", "el", "al", "hallohallo"},
               {"helloohelloohelloo", "oo", "z", "hellzhellzhellz"},
               {"hellohellohello", "ello", "z", "hzhzhz"},
               {"hello", "yy", "z", "hello"},
               {"hello", "", "z", "hello"},
               {"hello", "helloo", "z", "hello"},
               {"", "a", "b", ""},
               {"aaa", "a", "aa", "aaaaaa"},
               {"abab", "ab", "", ""}};
  for (const Case& c : cases) {
    String s(c.text);
    s.ReplaceAll(c.pattern, c.replacement);
    EXPECT_EQ(s, c.result) << c.text << " " << c.pattern << "->" << c.replacement;
    EXPECT_TRUE(s.CheckIntegrity());
    EXPECT_EQ(String(c.text).ReplacedAll(c.pattern, c.replacement), c.result);
  }
}

TEST(StringEdit, ReplaceAllOnSharedLongText) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += "key=value;";
  String a(text.c_str());
  String b(a);
  // One copy shrinks and the other grows, and the original must keep its 500 bytes through both
  // edits.
  b.ReplaceAll("value", "v");
  String c(a);
  c.ReplaceAll("=", " := ");
  EXPECT_EQ(std::string(a.data()), text);
  EXPECT_EQ(b.Tally("key=v;"), 50);
  EXPECT_EQ(c.Tally(" := "), 50);
  // Each of the 50 '=' turns into four bytes, which adds 3 * 50 = 150.
  EXPECT_EQ(c.length(), text.size() + 150);
}

TEST(StringEdit, ReplaceFirstOnlyAndReplace) {
  String s("a-b-c");
  s.ReplaceFirstOnly("-", "+");
  EXPECT_EQ(s, "a+b-c");
  // Here an empty pattern matches at the front, so the replacement is inserted there; ReplaceAll
  // leaves the text alone in that case.
  s.ReplaceFirstOnly("", ">");
  EXPECT_EQ(s, ">a+b-c");
  EXPECT_EQ(String("xyz").ReplacedFirstOnly("q", "w"), "xyz");
  String r("hello");
  // The three bytes from index 1 give way to two, so the text gets shorter.
  r.Replace(1, 3, "EL");
  EXPECT_EQ(r, "hELo");
  // A replacement longer than the range it should fill leaves the text as it was.
  r.Replace(3, 1, "zz");
  EXPECT_EQ(r, "hELo");
  String e;
  e.Replace(0, 1, "x");
  EXPECT_EQ(e, "");
}

// A start at or past the end deletes nothing, and a count past the end is cut. A negative start
// means 0 and not a distance from the end as in Mid: -3 with count 2 removes "he".
TEST(StringEdit, DeleteTable) {
  struct Case {
    long pos, count;
    const char* result;
  } cases[] = {{5555, 1555, "hello"}, {0, 0, "hello"}, {3, 0, "hello"}, {5, 1, "hello"}, {5, 5, "hello"},
               {4, 1, "hell"},        {4, 5, "hell"},  {3, 1, "helo"},  {3, 2, "hel"},   {3, 5, "hel"},
               {2, 1, "helo"},        {2, 2, "heo"},   {2, 3, "he"},    {2, 5, "he"},    {1, 1, "hllo"},
               {1, 2, "hlo"},         {1, 3, "ho"},    {1, 4, "h"},     {1, 5, "h"},     {0, 1, "ello"},
               {0, 2, "llo"},         {0, 3, "lo"},    {0, 4, "o"},     {0, 5, ""},      {-3, 2, "llo"}};
  for (const Case& c : cases) {
    String s("hello");
    s.Delete(c.pos, c.count);
    EXPECT_EQ(s, c.result) << c.pos << "," << c.count;
  }
}

TEST(StringEdit, InsertPinchPrepend) {
  String s("helo");
  // Positions count from one: 4 puts the new text before the fourth byte, 'o'. Too large a
  // position appends, and one below the first inserts at the front.
  s.Insert(4, "l");
  EXPECT_EQ(s, "hello");
  s.Insert(100, "!");
  EXPECT_EQ(s, "hello!");
  s.Insert(-5, ">");
  EXPECT_EQ(s, ">hello!");
  s.Pinch(1);
  EXPECT_EQ(s, "hello!");
  // Taking more bytes off the front than there are empties the text.
  s.Pinch(99);
  EXPECT_EQ(s, "");
  String p("world");
  p.Prepend("hello ");
  EXPECT_EQ(p, "hello world");
  p.Prepend(String(">"));
  EXPECT_EQ(p, ">hello world");
}

TEST(StringEdit, TranslateAndSqueeze) {
  EXPECT_EQ(String("a-b_c").Translated("-._."), "a.b.c");
  // A byte changed by one pair meets the later pairs too.
  EXPECT_EQ(String("abc").Translated("abbc"), "ccc");
  // The last byte of an odd-length table has no partner and is ignored, so only a->b applies.
  EXPECT_EQ(String("abc").Translated("abx"), "bbc");
  EXPECT_EQ(String().Translated("ab"), "");
  String h("hello");
  EXPECT_EQ(h.Squeezed(""), "hello");
  EXPECT_EQ(h.Squeezed(nullptr), "hello");
  EXPECT_EQ(h.Squeezed("e"), "hllo");
  EXPECT_EQ(h.Squeezed("oe"), "hll");
  EXPECT_EQ(h.Squeezed("l"), "heo");
  EXPECT_EQ(h.Squeezed("ll"), "heo");
  EXPECT_EQ(h.Squeezed("oleh"), "");
  EXPECT_EQ(String(" h e l l o ").Squeezed(" "), "hello");
  EXPECT_EQ(String(" hello   ").Squeezed(" \t\n\r\v"), "hello");
  EXPECT_EQ(String(" h\t\tel\nlo\r   ").Squeezed(" \t\n\r\v"), "hello");
  String a("abc");
  // Bytes repeated in the set make no difference, and the set is case-sensitive, as the next case
  // shows.
  a.Squeeze("aacc");
  EXPECT_EQ(a, "b");
  String b("Abc");
  b.Squeeze("ac");
  EXPECT_EQ(b, "Ab");
}

TEST(StringCompare, CaseFoldingIgnoresHostLocale) {
  const char* old = setlocale(LC_ALL, nullptr);
  // A later setlocale call may overwrite the string that the pointer refers to, so the name is
  // copied first.
  std::string saved = old != nullptr ? old : "C";
  // The second locale is tried only if the first is not installed. A failed call changes nothing,
  // so the skip has nothing to restore.
  if (setlocale(LC_ALL, "tr_TR.ISO-8859-9") == nullptr && setlocale(LC_ALL, "C.UTF-8") == nullptr) {
    GTEST_SKIP() << "no other locale installed";
  }
  EXPECT_TRUE(String("FILE").IsCIEqual("file"));
  EXPECT_TRUE(String("I").IsCIEqual("i"));
  EXPECT_FALSE(String("\xDD").IsCIEqual("i"));
  // The checks above are EXPECTs, which do not leave the test on failure, so this line still runs
  // and later tests see the old locale.
  setlocale(LC_ALL, saved.c_str());
}

}  // namespace
