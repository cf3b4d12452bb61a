// Stream comparison of an input and its formatted text: what counts as a
// difference, how many are reported, the positions in the block headers
// (also past column 999) and the context lines with their marker.
#include <gtest/gtest.h>

#include <string>

#include "analysis/stream_compare.h"

namespace {

using ZK7NSRK::String;

// Moves on by one character after a hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const char kNoFurther[] = "NO FURTHER DIFFERENCES FOUND";

// Blanks and letter case do not count between tokens, but token borders do: "10m" equals "10 m"
// because a number ends at the letter, while "m10" is one name and differs from "m 10". After a
// difference, comparing resumes behind the next ";", so "x = 1; y = 2;" against "x = 9; y = 2;"
// gives one block.
TEST(StreamCompare, DifferencesAndLimits) {
  struct Case {
    const char* input;
    const char* formatted;
    // The limit ends the run as soon as it is reached: "a;" against "b;" with 1 quits after its
    // only difference, and 0 quits even on equal texts.
    int max;
    size_t blocks;
    const char* ending;  // "" none, "nofurther", or the quitting line's count
  };
  const Case cases[] = {
      {"select a,b from t;", "SELECT a , b\n  FROM   t ;", 5, 0, ""},
      {"a,b", "a , b", 5, 0, ""},
      {"10m", "10 m", 5, 0, ""},
      {"m10", "m 10", 5, 1, "nofurther"},
      {"a b", "ab", 5, 1, "nofurther"},
      {"x = 1; y = 2;", "x = 9; y = 2;", 5, 1, "nofurther"},
      {"a;b;c;d;e;f;", "u;v;w;x;y;z;", 5, 5, "5"},
      {"a;", "b;", 1, 1, "1"},
      {"a;", "a;", 0, 0, "0"},
      {"", "", 5, 0, ""},
  };
  for (const Case& c : cases) {
    CStreamCompare cmp;
    std::string report = cmp.FindDifferences(c.input, c.formatted, c.max).data();
    EXPECT_EQ(count_of(report, "END OF DIFFERENCE, resyncing on ';'"), c.blocks) << c.input << "\n" << report;
    std::string ending = c.ending;
    // Equal texts print neither closing line. Otherwise the report says either that nothing
    // further differs or that it quit, naming the limit.
    if (ending.empty()) {
      EXPECT_EQ(report.find(kNoFurther), std::string::npos) << c.input;
      EXPECT_EQ(report.find("QUITTING"), std::string::npos) << c.input;
    } else if (ending == "nofurther") {
      EXPECT_NE(report.find(kNoFurther), std::string::npos) << c.input;
    } else {
      EXPECT_NE(report.find("QUITTING, more than " + ending + " differences found"), std::string::npos) << report;
    }
  }
}

TEST(StreamCompare, BlockNamesFirstAndNextDifference) {
  CStreamCompare cmp;
  std::string report = cmp.FindDifferences("a;\nb;", "x;\ny;", 5).data();
  EXPECT_EQ(count_of(report, "CONTENT DIFFERENCE FOUND BETWEEN OUTPUT AND INPUT"), 1u);
  EXPECT_EQ(count_of(report, "NEXT CONTENT DIFFERENCE"), 1u);
  EXPECT_NE(report.find("@@@@@@@@@@@@@  INPUT FILE  @LINE 2  COL 1 @"), std::string::npos) << report;
  // The two headers are spaced differently: the formatted side has two blanks after COL, the input
  // side one.
  EXPECT_NE(report.find("@@@@@@@@@@@@@  FORMATTED FILE  @LINE 2  COL  1 @"), std::string::npos) << report;
}

// Columns of 1,000 and more stay columns instead of carrying into the line.
TEST(StreamCompare, HeaderGivesRealLineAndColumnPastColumn999) {
  std::string input = "\n" + std::string(1200, 'a') + " b;";
  std::string formatted = "\n" + std::string(1200, 'a') + " c;";
  CStreamCompare cmp;
  std::string report = cmp.FindDifferences(input.c_str(), formatted.c_str(), 5).data();
  EXPECT_NE(report.find("INPUT FILE  @LINE 2  COL 1202 "), std::string::npos) << report.substr(0, 400);
  EXPECT_NE(report.find("FORMATTED FILE  @LINE 2  COL  1202 "), std::string::npos);
}

// The first call reads both texts to their end; the second must begin at the start of its own
// texts, where a leading blank is no difference.
TEST(StreamCompare, ReusedObjectStartsAfresh) {
  CStreamCompare cmp;
  EXPECT_STREQ(cmp.FindDifferences("select a", "select a", 5).data(), "");
  EXPECT_STREQ(cmp.FindDifferences(" b", "b", 5).data(), "");
}

TEST(StreamCompare, ShowLocationMarksTheColumnAndKeepsToTheText) {
  const std::string dashes44(44, '-'), dashes47(47, '-');
  struct Case {
    const char* text;
    unsigned long offset;
    const char* note;
    std::string expected;
  };
  const Case cases[] = {
      // Fewer lines before than asked: from the start of the text.
      {"l1\nl2\nl3 x\nl4\n", 9, "", "l1\nl2\nl3 x\n---^--" + dashes44 + "\nl4\n\n^--" + dashes47 + "\n"},
      {"a\tb\n", 2, "", "a b\n--^--" + std::string(45, '-') + "\n\n^--" + dashes47 + "\n"},
      {"x", 0, "see", "x\n^--" + dashes47 + "\nsee\n" + std::string(50, '-') + "\n\n"},
      {"1\n2\n3\n4\n5\n6\n7 y\n8\n9\n10\n11\n", 14, "",
       "\n3\n4\n5\n6\n7 y\n--^--" + std::string(45, '-') + "\n8\n9\n10\n\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(CStreamCompare::ShowLocation(c.text, c.offset, 5, 3, c.note).data()), c.expected) << c.text;
}

}  // namespace
