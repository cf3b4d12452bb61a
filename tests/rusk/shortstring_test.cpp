// ShortString and TinyString: texts built by assignment and appending across
// the inline limits (14 and 6 bytes), texts that come from the field itself,
// and equality.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rusk/rk_shortstring.h"

using namespace ZK7NSRK;

namespace {

// Both text fields hold the same texts: only where the text lives differs.
template <class T>
class TextField : public ::testing::Test {};
using TextFieldTypes = ::testing::Types<ShortString, TinyString>;
TYPED_TEST_SUITE(TextField, TextFieldTypes);

// Each step assigns (append false) or appends its text; the field then
// holds `expected`.
struct Step {
  bool append;
  const char* text;
};
struct BuildCase {
  const char* name;
  std::vector<Step> steps;
  std::string expected;
};

TYPED_TEST(TextField, AssignAndAppendAcrossTheInlineLimit) {
  const BuildCase cases[] = {
      {"never set", {}, ""},
      {"empty", {{false, ""}}, ""},
      {"null", {{false, nullptr}}, ""},
      {"one byte", {{false, ";"}}, ";"},
      {"six bytes", {{false, "abcdef"}}, "abcdef"},
      {"seven bytes", {{false, "abcdefg"}}, "abcdefg"},
      {"appends up to six", {{false, "abc"}, {true, "def"}}, "abcdef"},
      {"append crosses six", {{false, "abcd"}, {true, "efg"}}, "abcdefg"},
      {"appends after seven", {{false, "abcdefg"}, {true, "h"}, {true, "ij"}}, "abcdefghij"},
      {"seven bytes replaced by one", {{false, "abcdefg"}, {false, ";"}}, ";"},
      {"fourteen bytes stay inside", {{false, "abcdefghijklmn"}}, "abcdefghijklmn"},
      {"fifteen bytes are held apart", {{false, "abcdefghijklmno"}}, "abcdefghijklmno"},
      {"appends inside", {{true, "ab"}, {true, "cd"}}, "abcd"},
      {"append crosses the limit", {{false, "abcdefghij"}, {true, "klmnopq"}}, "abcdefghijklmnopq"},
      {"held text appended", {{false, "abcdefghijklmnop"}, {true, "q"}}, "abcdefghijklmnopq"},
      {"held text shrinks", {{false, "abcdefghijklmnop"}, {false, "/"}}, "/"},
      {"held text emptied", {{false, "abcdefghijklmnop"}, {false, ""}}, ""},
      {"inline text replaced", {{false, "GO"}, {false, "$$"}}, "$$"},
  };
  for (const BuildCase& c : cases) {
    TypeParam s;
    for (const Step& step : c.steps) {
      if (step.append)
        s += step.text;
      else
        s = step.text;
    }
    EXPECT_EQ(std::string(s.data(), s.length()), c.expected) << c.name;
    EXPECT_EQ(s.data()[s.length()], '\0') << c.name;
    EXPECT_EQ(s.IsEmpty(), c.expected.empty()) << c.name;
    EXPECT_EQ(std::string(s.Str().data(), s.Str().length()), c.expected) << c.name;
  }
}

TYPED_TEST(TextField, TextsOfTheFieldItself) {
  struct Case {
    const char* start;
    bool append;  // append the field to itself, else assign it to itself
    std::string expected;
  };
  const Case cases[] = {
      {"abc", true, "abcabc"},
      {"a", true, "aa"},
      {"abcd", true, "abcdabcd"},  // crosses the tiny field's limit
      {"abcdefgh", true, "abcdefghabcdefgh"},                // crosses the limit
      {"abcdefghijklmnop", true, "abcdefghijklmnopabcdefghijklmnop"},  // held
      {"abc", false, "abc"},
      {"abcdefghijklmnop", false, "abcdefghijklmnop"},
  };
  for (const Case& c : cases) {
    TypeParam s;
    s = c.start;
    if (c.append)
      s.add_string(s.data(), s.length());
    else
      s = s.data();
    EXPECT_EQ(std::string(s.data(), s.length()), c.expected) << c.start;
  }
}

TYPED_TEST(TextField, EqualityComparesTheBytes) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"", "", true},         {";", ";", true},     {";", "/", false},
      {"GO", "GO ", false},   {"abcdefghijklmnop", "abcdefghijklmnop", true},
      {"abcdefghijklmnop", "abcdefghijklmnoq", false},
      {"abcdef", "abcdefg", false},  {"abcdefg", "abcdefg", true},
  };
  for (const Case& c : cases) {
    TypeParam a, b;
    a = c.a;
    b = c.b;
    EXPECT_EQ(a == b, c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(a != b, !c.equal) << c.a << " / " << c.b;
  }
}

// A text with a NUL inside keeps its length (appended as bytes).
TYPED_TEST(TextField, BytesAfterANulAreKept) {
  TypeParam s;
  s.add_string("a\0b", 3);
  EXPECT_EQ(s.length(), 3u);
  EXPECT_EQ(std::string(s.data(), 3), std::string("a\0b", 3));
}

}  // namespace
