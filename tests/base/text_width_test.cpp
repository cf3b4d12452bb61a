// Results in the API's widths: the 16- and 32-bit conversion writes the
// byte-order mark as the string library's setting stands, once, in front of
// the text it gives with the mark off; 8-bit results never carry one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/text_width.h"
#include "rusk/rk_string.h"

namespace ZK7NS {
namespace {

// The units of a converted result up to its zero unit.
std::u32string units(const char* text, int width) {
  std::u32string out;
  for (size_t i = 0;; ++i) {
    char32_t u;
    if (width == 16) {
      char16_t v;
      std::memcpy(&v, text + 2 * i, 2);
      u = v;
    } else {
      std::memcpy(&u, text + 4 * i, 4);
    }
    if (u == 0) return out;
    out += u;
  }
}

class TextWidth : public ::testing::Test {
 protected:
  void TearDown() override { ZK7NSRK::String::m_include_BOM = false; }
};

TEST_F(TextWidth, WideResultsStartWithOneMarkWhileItIsOn) {
  struct Case {
    const char* utf8;
    std::u32string utf16, utf32;
  };
  const Case cases[] = {
    {"Azure", U"Azure", U"Azure"},
    {"s\xC3\xA9\xE2\x82\xAC", U"s\u00E9\u20AC", U"s\u00E9\u20AC"},
    {"\xF0\x9D\x84\x9E", {0xD834, 0xDD1E}, U"\U0001D11E"},
    // A text that starts with U+FEFF of its own keeps it after the mark.
    {"\xEF\xBB\xBF" "a", U"\uFEFF" "a", U"\uFEFF" "a"},
  };
  for (const Case& c : cases) {
    for (int width : {16, 32}) {
      const std::u32string& expected = width == 16 ? c.utf16 : c.utf32;
      std::string off, on;
      ZK7NSRK::String::m_include_BOM = false;
      EXPECT_EQ(units(UTF8ToWidth(c.utf8, width, off), width), expected) << c.utf8 << " " << width;
      ZK7NSRK::String::m_include_BOM = true;
      EXPECT_EQ(units(UTF8ToWidth(c.utf8, width, on), width), U"\uFEFF" + expected) << c.utf8 << " " << width;
      // Four zero bytes close the text, so the buffer reads as ended in every width.
      EXPECT_EQ(on.size(), off.size() + width / 8);
      EXPECT_EQ(on.compare(on.size() - 4, 4, std::string(4, '\0')), 0);
    }
  }
}

TEST_F(TextWidth, EmptyAndEightBitResultsCarryNoMark) {
  ZK7NSRK::String::m_include_BOM = true;
  std::string out;
  for (int width : {16, 32}) {
    UTF8ToWidth("", width, out);
    EXPECT_EQ(out, std::string(4, '\0')) << width;
  }
  EXPECT_STREQ(UTF8ToWidth("Oracle", 0, out), "Oracle");
  EXPECT_EQ(out, std::string("Oracle") + std::string(4, '\0'));
}

}  // namespace
}  // namespace ZK7NS
