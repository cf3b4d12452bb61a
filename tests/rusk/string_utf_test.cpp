// String encodings: UTF-16/32 to UTF-8 and back, byte-order marks, lack of
// room, malformed input and the UTF-8 measures.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "rusk/rk_string.h"

using namespace ZK7NSRK;

namespace {

// Converts text between UTF-8, UTF-16 and UTF-32 into caller buffers, String objects and new
// arrays, and checks the returned count, the error flag and the text. Passing kAll, the largest
// unsigned long, as the count leaves it to the zero unit to end the input. Many tests preset the
// error flag to the opposite of what they expect, so a call that leaves it alone is noticed. The
// byte-order-mark switch is shared by the whole process, which is why the tests that use it run in
// a fixture that turns it off again.
const unsigned long kAll = static_cast<unsigned long>(-1);

// Restores the process-wide byte-order-mark switch.
class StringUtf : public ::testing::Test {
 protected:
  // This runs after a failed assertion too, so a test that turned the switch on cannot add a unit
  // to the counts that later tests expect.
  void TearDown() override { String::m_include_BOM = false; }
};

// Converts up to the zero unit and returns the text without its terminator, while *result keeps
// the raw count. The 0x55 fill makes a terminator that was counted but not written show up as a
// stray 'U' at the end. The UTF-8 form must fit in 64 bytes.
std::string Utf8From16(std::vector<unsigned short> in, unsigned long* result, bool* error) {
  char out[64];
  memset(out, 0x55, sizeof out);
  *result = String::UTF16toUTF8(in.data(), kAll, out, sizeof out, error);
  // The test for a result above 0 comes first, so that out[-1] is not read when nothing was
  // written.
  return std::string(out, *result > 0 && out[*result - 1] == 0 ? *result - 1 : *result);
}

// Each result counts the terminator. A leading 0xFFFE is a byte-swapped mark, so 0x4100 after it
// reads as 0x41. A surrogate without a partner becomes three bytes. A high surrogate joins with
// the low ten bits of the nonzero unit after it: 0xD834 and 0x41 give 0x1D041. A zero unit ends
// the input even right after a high surrogate. None of these rows reports an error.
TEST_F(StringUtf, Utf16ToUtf8Table) {
  struct Case {
    std::vector<unsigned short> in;
    std::string out;
    unsigned long result;
    bool error;
  } cases[] = {
      {{0x41, 0}, "A", 2, false},
      {{0xE9, 0}, "\xC3\xA9", 3, false},
      {{0x20AC, 0}, "\xE2\x82\xAC", 4, false},
      {{0xD834, 0xDD1E, 0}, "\xF0\x9D\x84\x9E", 5, false},
      {{0xFFFE, 0x4100, 0}, "A", 2, false},
      {{0xFEFF, 0x41, 0}, "A", 2, false},
      {{0xDC00, 0}, "\xED\xB0\x80", 4, false},
      {{0xD834, 0x41, 0}, "\xF0\x9D\x81\x81", 5, false},
      {{0xD834, 0, 0x41, 0}, "\xED\xA0\xB4", 4, false},
  };
  for (const Case& c : cases) {
    unsigned long r;
    bool error = true;
    EXPECT_EQ(Utf8From16(c.in, &r, &error), c.out);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(error, c.error);
  }
}

// Null input and null output are errors, while a count of 0 or a room of 0 returns 0 with the flag
// cleared.
TEST_F(StringUtf, Utf16ArgumentChecks) {
  unsigned short a[] = {0x41, 0};
  char out[8];
  bool error = false;
  EXPECT_EQ(String::UTF16toUTF8(nullptr, kAll, out, 8, &error), 0u);
  EXPECT_TRUE(error);
  EXPECT_EQ(String::UTF16toUTF8(a, 0, out, 8, &error), 0u);
  EXPECT_FALSE(error);
  EXPECT_EQ(String::UTF16toUTF8(a, kAll, nullptr, 8, &error), 0u);
  EXPECT_TRUE(error);
  EXPECT_EQ(String::UTF16toUTF8(a, kAll, out, 0, &error), 0u);
  EXPECT_FALSE(error);
  // A null error flag is allowed.
  EXPECT_EQ(String::UTF16toUTF8(a, kAll, out, 8, nullptr), 2u);
  // The count is used up before the zero unit: no terminator.
  out[1] = 'z';
  EXPECT_EQ(String::UTF16toUTF8(a, 1, out, 8, &error), 1u);
  EXPECT_EQ(out[1], 'z');
}

TEST_F(StringUtf, LackOfRoomKeepsWholeCharacters) {
  unsigned short in[] = {0x41, 0x20AC, 0x42, 0};
  char out[8];
  bool error = false;
  // 'A' takes 1 byte, 0x20AC takes 3 and the terminator 1, which is 5 for a room of 4. The text
  // ends after 'A', and the result of 1 leaves out the terminator that was written.
  EXPECT_EQ(String::UTF16toUTF8(in, kAll, out, 4, &error), 1u);
  EXPECT_TRUE(error);
  EXPECT_STREQ(out, "A");
  EXPECT_EQ(String::UTF16toUTF8(in, kAll, out, 1, &error), 0u);
  EXPECT_TRUE(error);
  EXPECT_STREQ(out, "");
  unsigned short u16[4];
  // In this direction the result does count the terminator when room is short: the single unit
  // holds the zero, and 1 comes back.
  EXPECT_EQ(String::UTF8toUTF16("a", kAll, u16, 1, &error), 1u);
  EXPECT_TRUE(error);
  EXPECT_EQ(u16[0], 0);
}

TEST_F(StringUtf, Utf32ToUtf8) {
  unsigned int in[] = {0x41, 0xE9, 0x1D11E, 0};
  char out[16];
  bool error = true;
  // The bytes are 1 + 2 + 4, and the terminator makes 8.
  EXPECT_EQ(String::UTF32toUTF8(in, kAll, out, sizeof out, &error), 8u);
  EXPECT_FALSE(error);
  EXPECT_STREQ(out, "A\xC3\xA9\xF0\x9D\x84\x9E");
  // The mark is swapped across all four bytes, so 0x41000000 reads as 0x41.
  unsigned int swapped[] = {0xFFFE0000u, 0x41000000u, 0};
  EXPECT_EQ(String::UTF32toUTF8(swapped, kAll, out, sizeof out, &error), 2u);
  EXPECT_STREQ(out, "A");
  // Surrogate halves stored as two 32-bit units are joined into one four-byte character.
  unsigned int pair[] = {0xD834, 0xDD1E, 0};
  EXPECT_EQ(String::UTF32toUTF8(pair, kAll, out, sizeof out, &error), 5u);
  EXPECT_STREQ(out, "\xF0\x9D\x84\x9E");
  // The measure leaves out the terminator: 7 here against 8 from the conversion above.
  EXPECT_EQ(String::GetUTF8ByteSizeFromUTF32(in, kAll, &error), 7u);
}

TEST_F(StringUtf, Utf8ToUtf16WithAndWithoutMark) {
  unsigned short out[8];
  bool error = true;
  EXPECT_EQ(String::UTF8toUTF16("\xC3\xA9", kAll, out, 8, &error), 2u);
  EXPECT_FALSE(error);
  EXPECT_EQ(out[0], 0xE9);
  EXPECT_EQ(out[1], 0);
  String::m_include_BOM = true;
  // The mark takes a unit of its own, so the result grows from 2 to 3.
  EXPECT_EQ(String::UTF8toUTF16("\xC3\xA9", kAll, out, 8, &error), 3u);
  EXPECT_EQ(out[0], 0xFEFF);
  EXPECT_EQ(out[1], 0xE9);
  EXPECT_EQ(out[2], 0);
}

TEST_F(StringUtf, Utf8MalformedInput) {
  unsigned short out[8];
  bool error = false;
  // A continuation byte without a lead yields no unit, but the terminator is still written and
  // counted.
  EXPECT_EQ(String::UTF8toUTF16("\x80", kAll, out, 8, &error), 1u);
  EXPECT_TRUE(error);
  EXPECT_EQ(out[0], 0);
  // A sequence cut short by the zero byte ends the conversion.
  EXPECT_EQ(String::UTF8toUTF16("a\xE2\x82", kAll, out, 8, &error), 2u);
  EXPECT_TRUE(error);
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(out[1], 0);
  // ... and so does the end of the input count; nothing past it is read.
  const char cut[] = {'\xE2', '\x82', '\xAC'};
  EXPECT_EQ(String::UTF8toUTF16(cut, 2, out, 8, &error), 1u);
  EXPECT_TRUE(error);
}

TEST_F(StringUtf, Utf8ToUtf32FourByteFitsLastUnit) {
  unsigned int out[2];
  bool error = true;
  // Room is counted in output units, not input bytes: four bytes become one unit, and the
  // terminator takes the second.
  EXPECT_EQ(String::UTF8toUTF32("\xF0\x9D\x84\x9E", kAll, out, 2, &error), 2u);
  EXPECT_FALSE(error);
  EXPECT_EQ(out[0], 0x1D11Eu);
  EXPECT_EQ(out[1], 0u);
  unsigned short u16[4];
  EXPECT_EQ(String::UTF8toUTF16("\xF0\x9D\x84\x9E", kAll, u16, 4, &error), 3u);
  // 0x1D11E less 0x10000 is 0xD11E. Its upper ten bits, 0x34, give 0xD834, and its lower ten,
  // 0x11E, give 0xDD1E.
  EXPECT_EQ(u16[0], 0xD834);
  EXPECT_EQ(u16[1], 0xDD1E);
}

TEST_F(StringUtf, NoRoomSkipsLeadAndGoesOn) {
  // 'a', a surrogate pair and the terminator would need 1 + 2 + 1 = 4 units. With 3, the pair is
  // left out whole and the result is 'a' plus the terminator.
  unsigned short out[3];
  bool error = false;
  // "€" does not fit in two units before the terminator with "a" first... it
  // needs one unit; four-byte characters need two.
  EXPECT_EQ(String::UTF8toUTF16("a\xF0\x9D\x84\x9E", kAll, out, 3, &error), 2u);
  EXPECT_TRUE(error);
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(out[1], 0);
}

TEST_F(StringUtf, RoundTripsThroughStrings) {
  const char* texts[] = {"", "plain", "\xC3\xA9l\xC3\xA8ve", "\xE2\x82\xAC 5", "\xF0\x9D\x84\x9E clef",
                         "a much longer text with \xC3\xA9 and \xF0\x9F\x98\x80 inside it, past 31 bytes"};
  for (const char* t : texts) {
    String s(t);
    for (int width : {16, 32}) {
      bool error = true;
      String wide = s.UTF8AsUTF(width, &error);
      EXPECT_FALSE(error);
      // This constructor is given no length, so it relies on the zero unit that ends the wide
      // data.
      String back(width, wide.data());
      EXPECT_EQ(back, t) << width;
      EXPECT_TRUE(back.CheckIntegrity());
    }
  }
}

TEST_F(StringUtf, Utf8AsUtfLengthIncludesTerminatorAndMark) {
  bool error = true;
  String w = String("ab").UTF8AsUTF(16, &error);
  // The length is in bytes: 'a', 'b' and the zero unit at 2 bytes each.
  EXPECT_EQ(w.length(), 6u);
  EXPECT_EQ(w.DoubleByte(0), 'a');
  // The index counts units, not bytes: unit 2 is the terminator.
  EXPECT_EQ(w.DoubleByte(2), 0);
  String::m_include_BOM = true;
  String m = String("ab").UTF8AsUTF(32, &error);
  // Mark, two letters and terminator make 4 units of 4 bytes.
  EXPECT_EQ(m.length(), 16u);
  EXPECT_EQ(m.QuadByte(0), 0xFEFFu);
  m.SqueezeQuadZero();
  EXPECT_EQ(m.QuadByte(0), static_cast<unsigned int>('a'));
  // Width 8 returns the text as it is, without a mark although the switch is on.
  EXPECT_EQ(String("ab").UTF8AsUTF(8, &error), "ab");
  // An unknown width also returns the text unchanged, but sets the error flag.
  EXPECT_EQ(String("ab").UTF8AsUTF(12, &error), "ab");
  EXPECT_TRUE(error);
  // An empty string converts to no bytes at all, with neither mark nor terminator.
  EXPECT_EQ(String().UTF8AsUTF(16, &error).length(), 0u);
}

TEST_F(StringUtf, SetToUtf8ReusesPrivateBuffer) {
  String s("0123456789012345678901234567890123456789");
  // This copy is made before s is overwritten, so its 40 bytes must survive the conversion into s.
  String sharer(s);
  unsigned short in[] = {0x48, 0x49, 0};
  bool error = true;
  s.SetToUTF8FromUTF(16, in, &error);
  EXPECT_FALSE(error);
  EXPECT_EQ(s, "HI");
  EXPECT_EQ(sharer.length(), 40u);
  // Null input empties the string as well as setting the flag.
  s.SetToUTF8FromUTF(16, nullptr, &error);
  EXPECT_TRUE(error);
  EXPECT_EQ(s, "");
  s.SetToUTF8FromUTF(7, in, &error);
  EXPECT_TRUE(error);
}

TEST_F(StringUtf, NewArrayConversions) {
  bool error = true;
  unsigned short in16[] = {0x41, 0x20AC, 0};
  char* a = String::UTF16ToUTF8(in16, &error);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(error);
  EXPECT_STREQ(a, "A\xE2\x82\xAC");
  // The caller owns the returned array and must release it with delete[].
  delete[] a;
  unsigned int in32[] = {0x1D11E, 0};
  char* b = String::UTF32ToUTF8(in32, &error);
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b, "\xF0\x9D\x84\x9E");
  delete[] b;
  EXPECT_EQ(String::UTF16ToUTF8(nullptr, &error), nullptr);
  EXPECT_TRUE(error);
  // For this input the result is the same UTF-8 text that UTF16ToUTF8 gave, with three bytes for
  // 0x20AC.
  char* c = String::UTF16To8Bit(in16, 1252, &error);
  EXPECT_STREQ(c, "A\xE2\x82\xAC");
  delete[] c;
}

TEST_F(StringUtf, CharacterCountingAndMeasuring) {
  bool error = true;
  EXPECT_EQ(String("a\xC3\xA9\xE2\x82\xAC").UTF8CharSize(&error), 3u);
  EXPECT_FALSE(error);
  // The stray byte is flagged and not counted as a character.
  EXPECT_EQ(String("a\x80").UTF8CharSize(&error), 1u);
  EXPECT_TRUE(error);
  EXPECT_EQ(String().UTF8CharSize(&error), 0u);
  EXPECT_EQ(String::UTF8CharSize("abc", 2, &error), 2u);
  // The 3 is two bytes for the first character plus the terminator. The literal is split because
  // 'a' is a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(String::UTF8ByteSizeOfCharacters("\xC3\xA9" "a", 1, &error), 3u);
  EXPECT_FALSE(error);
  EXPECT_EQ(String::UTF8ByteSizeOfCharacters("ab", 0, &error), 1u);
  // The cut-off character is left out: one byte for 'a' plus the terminator.
  EXPECT_EQ(String::UTF8ByteSizeOfCharacters("a\xC3", 5, &error), 2u);
  EXPECT_TRUE(error);
}

TEST_F(StringUtf, WideHelpers) {
  unsigned short ab[] = {'a', 'b', 0}, abc[] = {'a', 'b', 'c', 0}, hi[] = {0xFFFF, 0};
  unsigned int empty[] = {0};
  EXPECT_EQ(String::strcmp16(ab, abc), -1);
  EXPECT_EQ(String::strcmp16(abc, ab), 1);
  EXPECT_EQ(String::strcmp16(ab, ab), 0);
  // Units compare as unsigned: as a signed short, 0xFFFF would be -1 and sort below 'a'.
  EXPECT_EQ(String::strcmp16(hi, ab), 1);
  EXPECT_EQ(String::strlen32(empty), 0u);
  EXPECT_EQ(String::strlen16(abc), 3u);
  unsigned short sw[2];
  String::Swab16(ab, sw, 2);
  EXPECT_EQ(sw[0], 0x6100);
  unsigned int q = 0x11223344, qs;
  String::Swab32(&q, &qs, 1);
  EXPECT_EQ(qs, 0x44332211u);
}

TEST_F(StringUtf, TimingHookSeesTimedConversions) {
  // The variable is static because a lambda without captures cannot use an automatic local. It is
  // set to 0 separately so that a repeated run starts afresh.
  static unsigned long seen;
  seen = 0;
  SetStringUtfTimingHook([](long long elapsed, unsigned long count) {
    EXPECT_GE(elapsed, 0);
    seen += count;
  });
  bool error;
  String("abc").UTF8AsUTF(16, &error);
  SetStringUtfTimingHook(nullptr);
  // The three letters and the terminator are counted.
  EXPECT_EQ(seen, 4u);
}

}  // namespace

namespace {

// Random valid code points survive UTF-8 -> 16/32 -> UTF-8; random bytes and
// random units never make a conversion write or read outside exact-sized
// buffers (the sanitizer build checks), and the measures match the output.
TEST_F(StringUtf, RandomRoundTripsAndMalformedInput) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 rng(777);
  for (int round = 0; round < 2000; ++round) {
    std::vector<unsigned int> cps;
    int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) {
      unsigned int cp;
      // The range is 1 to 0x10FFFF: a zero would end the text early, and surrogates are drawn
      // again because they are not valid code points.
      do cp = 1 + rng() % 0x10FFFF;
      while (cp >= 0xD800 && cp <= 0xDFFF);
      cps.push_back(cp);
    }
    cps.push_back(0);
    bool error = true;
    unsigned long size = String::GetUTF8ByteSizeFromUTF32(cps.data(), kAll, &error);
    std::vector<char> utf8(size + 1);
    EXPECT_EQ(String::UTF32toUTF8(cps.data(), kAll, utf8.data(), size + 1, &error), size + 1);
    ASSERT_FALSE(error);
    String s(utf8.data());
    String w16 = s.UTF8AsUTF(16, &error);
    ASSERT_FALSE(error);
    String back16(16, w16.data());
    ASSERT_EQ(back16, s) << round << " n=" << n << " len=" << s.length() << " w16=" << w16.length() << " b=" << back16.length() << " cp0=" << cps[0];
    String w32 = s.UTF8AsUTF(32, &error);
    // An empty text converts to length 0 rather than to a lone terminator, so the size check below
    // would not hold. The rest of the round is skipped as well.
    if (n == 0) {
      EXPECT_EQ(w32.length(), 0u);
      continue;
    }
    ASSERT_EQ(w32.length(), 4 * cps.size());
    for (size_t i = 0; i < cps.size(); ++i) ASSERT_EQ(w32.QuadByte(static_cast<long long>(i)), cps[i]);

    // Random bytes: exact-sized input without terminator, small outputs.
    std::vector<char> bytes(1 + rng() % 10);
    for (char& c : bytes) c = static_cast<char>(rng());
    std::vector<unsigned short> o16(1 + rng() % 6);
    std::vector<unsigned int> o32(1 + rng() % 6);
    unsigned long r16 = String::UTF8toUTF16(bytes.data(), bytes.size(), o16.data(), o16.size(), &error);
    EXPECT_LE(r16, o16.size());
    unsigned long r32 = String::UTF8toUTF32(bytes.data(), bytes.size(), o32.data(), o32.size(), &error);
    EXPECT_LE(r32, o32.size());
    String::UTF8CharSize(bytes.data(), bytes.size(), &error);

    // Random 16-bit units (surrogates included), zero-terminated.
    std::vector<unsigned short> units(1 + rng() % 8);
    // About a third of the units are drawn from 0xD800 to 0xDFFF, so lone, reversed and paired
    // halves all turn up often.
    for (unsigned short& u : units) u = static_cast<unsigned short>(rng() % 3 == 0 ? 0xD800 + rng() % 0x800 : rng());
    units.back() = 0;
    unsigned long need = String::GetUTF8ByteSizeFromUTF16(units.data(), kAll, &error);
    std::vector<char> out(need + 1);
    EXPECT_EQ(String::UTF16toUTF8(units.data(), kAll, out.data(), need + 1, &error), need + 1);
    EXPECT_FALSE(error);
    // One byte less than text and terminator need. When need is 0 the single byte is enough for
    // the terminator, so no error is expected then.
    std::vector<char> tight(need > 0 ? need : 1);
    String::UTF16toUTF8(units.data(), kAll, tight.data(), tight.size(), &error);
    if (need > 0) EXPECT_TRUE(error);
  }
}

}  // namespace
