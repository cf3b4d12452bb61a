// Text sink: appending, formatting of long texts, trimming.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "rusk/rk_channel.h"

using namespace ZK7NSRK;

namespace {

TEST(ChannelTest, PrintfAppendsLongResultsWhole) {
  CChannel ch;
  std::string big(20000, 'x');
  EXPECT_EQ(ch.printf("%s", big.c_str()), 20000);
  // The return value counts one call, DataSize the whole text: 20000 + 3000002 = 3020002.
  EXPECT_EQ(ch.DataSize(), 20000u);
  std::string huge(3000000, 'y');
  EXPECT_EQ(ch.printf("<%s>", huge.c_str()), 3000002);
  EXPECT_EQ(ch.DataSize(), 3020002u);
  EXPECT_EQ(ch.GetLastChar(), '>');
}

TEST(ChannelTest, PrintfFormatsNumbersInTheCLocale) {
  const char* previous = setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string behind the returned pointer.
  std::string saved = previous ? previous : "C";
  // Fails where the German locale is not installed; the test then still runs, but under the locale
  // already set, without the comma to guard against.
  bool switched = setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  CChannel ch;
  ch.printf("%.1f|%d", 1.5, 42);
  EXPECT_STREQ(ch, "1.5|42");
  if (switched) setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ChannelTest, AppendingOperations) {
  CChannel ch;
  EXPECT_EQ(ch.GetLastChar(), '\0');
  // The 3 includes the literal's ending zero. It counts in the result but does not stay in the
  // text, or the final comparison would stop after "ab".
  EXPECT_EQ(ch.printn("ab", 3), 3);
  EXPECT_EQ(ch.prints("cd"), 2);
  EXPECT_EQ(ch.printc('e'), 'e');
  ch += String("f");
  CChannel other;
  other.prints("gh");
  ch += other;
  EXPECT_STREQ(ch, "abcdefgh");
  CChannel copy(ch);
  EXPECT_STREQ(copy, "abcdefgh");
  ch.Clear();
  EXPECT_EQ(ch.DataSize(), 0u);
  EXPECT_STREQ(copy, "abcdefgh");
  EXPECT_TRUE(ch.Close());
}

TEST(ChannelTest, StripTrailingWhiteSpaceKeepsTheFirstByte) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"ab  \n", "ab"}, {"   ", " "}, {"", ""}, {"a \t\r\n\v\f", "a"}, {"a b", "a b"}};
  // Text of blanks alone shrinks to one blank, not to nothing.
  for (const auto& c : cases) {
    CChannel ch;
    ch.prints(c.in);
    ch.StripTrailingWhiteSpace();
    EXPECT_STREQ(ch, c.out) << c.in;
  }
}

}  // namespace
