// The engine's 8-bit texts as the UTF-16 units of a Java string: UTF-8,
// Java's modified UTF-8 and bytes that form no character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "java/java_text.h"

namespace {

TEST(JavaText, EveryTextBecomesWellFormedUtf16) {
  const struct {
    const char* text;
    std::vector<std::uint16_t> units;
  } cases[] = {
      {"a\xc3\xa9\xe4\xb8\xad", {'a', 0xE9, 0x4E2D}},
      {"\xf0\x9f\x98\x80", {0xD83D, 0xDE00}},
      // Modified UTF-8: a surrogate pair as two halves, NUL as C0 80.
      {"\xed\xa0\xbd\xed\xb8\x80!", {0xD83D, 0xDE00, '!'}},
      {"\xc0\x80", {0}},
      // A text cut inside a character, at its end and before other bytes.
      {"ab\xe4\xb8", {'a', 'b', 0xFFFD}},
      {"\xe4\xb8...'", {0xFFFD, '.', '.', '.', '\''}},
      {"\xf0\x9f\x98", {0xFFFD}},
      // A lone surrogate half, a byte that continues nothing, an overlong
      // form and bytes that lead nothing.
      {"\xed\xa0\xbd!", {0xFFFD, 0xFFFD, 0xFFFD, '!'}},
      {"\x80" "a", {0xFFFD, 'a'}},
      {"\xc1\xbf", {0xFFFD, 0xFFFD}},
      {"\xf5\xff", {0xFFFD, 0xFFFD}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(zk7_java::Utf16FromEngineText(c.text), c.units) << c.text;
  EXPECT_TRUE(zk7_java::Utf16FromEngineText(nullptr).empty());
}

}  // namespace
