// String storage: inline texts, capacity rule, sharing and copy on write,
// pool heaps, truncation, filling and the binary accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rusk/rk_heap.h"
#include "rusk/rk_string.h"

using namespace ZK7NSRK;

namespace {

// Checks where String keeps its text by looking at capacity, ShareCount, GetHeap and the address
// that data returns. Texts of up to 31 bytes can sit inside the object, with a capacity of 0;
// longer ones take a heap buffer that copies share until one of them changes. Bytes makes a text
// of a chosen length, and that length decides which kind of storage a test starts from. Wherever a
// pool heap is used, it is declared before its strings, so that it is destroyed after them and
// their buffers can still go back to it.
std::string Bytes(unsigned long n, char c = 'x') { return std::string(n, c); }

// A heap capacity is the first power of two greater than the length plus its NUL: 62 + 1 = 63 fits
// 64, but 63 + 1 = 64 already takes 128.
TEST(StringStorage, CapacityFollowsPowerOfTwoRule) {
  struct Case {
    unsigned long length;
    unsigned long capacity;
  } cases[] = {{0, 0}, {31, 0}, {32, 64}, {62, 64}, {63, 128}, {126, 128}, {127, 256}, {1000, 1024}};
  for (const Case& c : cases) {
    String s(Bytes(c.length).c_str());
    EXPECT_EQ(s.capacity(), c.capacity) << c.length;
    EXPECT_EQ(s.length(), c.length);
    EXPECT_TRUE(s.CheckIntegrity());
  }
}

TEST(StringStorage, CopyOfLongTextSharesUntilChanged) {
  String a(Bytes(40).c_str());
  String b(a);
  // Equal addresses prove that the copy took no buffer of its own.
  EXPECT_EQ(a.data(), b.data());
  EXPECT_EQ(a.ShareCount(), 2);
  // The write must first give b a private buffer, or a would change with it; both counts then drop
  // to 1.
  b.add_char('y');
  EXPECT_NE(a.data(), b.data());
  EXPECT_EQ(a.ShareCount(), 1);
  EXPECT_EQ(b.ShareCount(), 1);
  EXPECT_EQ(std::string(a.data()), Bytes(40));
  EXPECT_EQ(std::string(b.data()), Bytes(40) + "y");
  EXPECT_TRUE(a.CheckIntegrity());
  EXPECT_TRUE(b.CheckIntegrity());
}

TEST(StringStorage, CopyOfShortHeapStringIsInline) {
  String a(Bytes(40).c_str());
  // Truncating keeps the heap buffer, so a short text can still have a capacity. The copy goes by
  // the length, 5, and lands inline.
  a.Truncate(5);
  EXPECT_NE(a.capacity(), 0u);
  String b(a);
  EXPECT_EQ(b.capacity(), 0u);
  EXPECT_EQ(b, "xxxxx");
}

TEST(StringStorage, SelfAndSharedAssignmentChangeNothing) {
  String a(Bytes(50).c_str());
  String& ra = a;
  // Self-assignment must not let go of the buffer before taking it again, since this is its only
  // holder.
  a = ra;
  EXPECT_EQ(a.ShareCount(), 1);
  String b(a);
  // Both strings already hold the same buffer, so these assignments must leave the count at 2.
  b = a;
  a = b;
  EXPECT_EQ(a.data(), b.data());
  EXPECT_EQ(a.ShareCount(), 2);
  EXPECT_TRUE(a.CheckIntegrity());
}

TEST(StringStorage, AssignmentSharesOnlyWithinOneHeap) {
  RkHeap heap(4096);
  String plain(Bytes(40).c_str());
  {
    String pooled;
    pooled.PreferHeap(&heap);
    // The target keeps its own heap. A buffer has to go back to the heap it came from, so across
    // heaps the text is copied and both counts stay at 1.
    pooled = plain;
    EXPECT_NE(pooled.data(), plain.data());
    EXPECT_EQ(pooled.GetHeap(), &heap);
    EXPECT_EQ(pooled.ShareCount(), 1);
    EXPECT_EQ(plain.ShareCount(), 1);
    EXPECT_EQ(pooled, plain);
    String other(Bytes(45, 'z').c_str(), &heap);
    other = pooled;  // same heap: shared
    EXPECT_EQ(other.data(), pooled.data());
    EXPECT_EQ(pooled.ShareCount(), 2);
  }
  String inherits(plain);
  EXPECT_EQ(inherits.GetHeap(), nullptr);
}

TEST(StringStorage, EmptyAssignmentOverSharedBufferGoesInline) {
  String a(Bytes(40).c_str());
  String b(a);
  // A shared buffer is released rather than emptied, because a still reads from it.
  b = "";
  EXPECT_EQ(b.capacity(), 0u);
  EXPECT_EQ(a.ShareCount(), 1);
  // A null pointer is assigned as an empty text.
  a = static_cast<const char*>(nullptr);
  EXPECT_NE(a.capacity(), 0u);  // held alone: the buffer stays
  EXPECT_EQ(a.length(), 0u);
  EXPECT_TRUE(a.CheckIntegrity());
}

TEST(StringStorage, AssignFromOwnText) {
  String a("0123456789012345678901234567890123456789");
  // The source lies inside the buffer being written, so it must be read before it is overwritten
  // or released; the last ten of 40 digits remain.
  a = a.data() + 30;
  EXPECT_EQ(a, "0123456789");
  String b(a);
  String c(Bytes(70).c_str());
  String d(c);
  // The source is in the buffer that c and d share. d gets 70 - 3 = 67 bytes, and c must keep its
  // 70.
  d = c.data() + 3;
  EXPECT_EQ(d.length(), 67u);
  EXPECT_EQ(c.length(), 70u);
}

TEST(StringStorage, ConstructorsCutAndStop) {
  // The third argument is added only when the text was really cut; a text of exactly five bytes is
  // not.
  EXPECT_EQ(String("hello", 5ul, "..."), "hello");
  EXPECT_EQ(String("hello world", 5ul, "..."), "hello...");
  EXPECT_EQ(String("hello", 3ul), "hel");
  // The largest length means no limit.
  EXPECT_EQ(String("hello", static_cast<unsigned long>(-1), "..."), "hello");
  // The copy stops at a NUL even if the given length reaches further.
  EXPECT_EQ(String("he\0llo", 5ul).length(), 2u);
  EXPECT_EQ(String(static_cast<const char*>(nullptr), 5ul), "");
  // The second text is a set of stop characters, and the result ends before the first one found.
  EXPECT_EQ(String("key=value", "=:"), "key");
  EXPECT_EQ(String("novalue", "=:"), "novalue");
  EXPECT_EQ(String(static_cast<const char*>(nullptr)), "");
}

TEST(StringStorage, NumberConstructors) {
  // Written as a subtraction because 2147483648 does not fit an int and would make the literal a
  // wider type, which selects another constructor.
  EXPECT_EQ(String(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(String(1.5), "1.500000");
  EXPECT_EQ(String(42u), "42");
  EXPECT_EQ(String(-7L), "-7");
  EXPECT_EQ(String(18446744073709551615UL), "18446744073709551615");
  EXPECT_EQ(String(-9LL), "-9");
  // 301 digits, the point and six decimals make 308.
  EXPECT_EQ(String(1e300).length(), 308u);
  // A literal 0 could also be a null pointer, but the exact match with int wins, so the text is
  // "0" and not empty.
  EXPECT_EQ(String(0), "0");
  EXPECT_EQ(String(-9223372036854775807LL - 1), "-9223372036854775808");
  EXPECT_EQ(String(-9223372036854775807L - 1), "-9223372036854775808");
  EXPECT_EQ(String(18446744073709551615ULL), "18446744073709551615");
  EXPECT_EQ(String(4294967295u), "4294967295");
}

TEST(StringStorage, AppendingGrowsThroughCapacityRule) {
  String s;
  for (int i = 0; i < 1000; ++i) s.add_char(static_cast<char>('a' + i % 26));
  EXPECT_EQ(s.length(), 1000u);
  EXPECT_EQ(s.capacity(), 1024u);
  EXPECT_TRUE(s.CheckIntegrity());
  String t("ab");
  t += t;
  t += "cd";
  // Only the first two bytes are appended. A null source and a fill of zero characters add
  // nothing.
  t.add_string("efgh", 2);
  t.add_string(nullptr, 3);
  t.AddFill('-', 3);
  t.AddFill('-', 0);
  EXPECT_EQ(t, "ababcdef---");
  EXPECT_EQ(String("ab") + String("cd"), "abcd");
  EXPECT_EQ((String() + String()).length(), 0u);
  String big = String(Bytes(20).c_str()) + String(Bytes(20).c_str());
  EXPECT_EQ(big.capacity(), 64u);
}

TEST(StringStorage, AppendToOwnTextAcrossGrowth) {
  String s(Bytes(30).c_str());
  // The result of 60 bytes no longer fits inline, so the source address points into storage that
  // the string is leaving and must stay readable until the copy is done. The second append does
  // the same from a 64-byte buffer to a larger one.
  s.add_string(s.data(), 30);
  EXPECT_EQ(std::string(s.data()), Bytes(60));
  s.add_string(s.data(), 60);
  EXPECT_EQ(s.length(), 120u);
  EXPECT_TRUE(s.CheckIntegrity());
}

// A negative number takes that many bytes off the end: -3 leaves "he". Going past either limit
// gives the whole text or an empty one.
TEST(StringStorage, TruncateTable) {
  struct Case {
    long long n;
    const char* result;
  } cases[] = {{3, "hel"},  {1, "h"},     {0, ""},   {100, "hello"}, {999999999, "hello"}, {-1, "hell"},
               {-3, "he"},  {-4, "h"},    {-5, ""},  {-100, ""},     {-999999999, ""}};
  for (const Case& c : cases) {
    String s("hello");
    s.Truncate(c.n);
    EXPECT_EQ(s, c.result) << c.n;
    EXPECT_TRUE(s.CheckIntegrity());
  }
}

TEST(StringStorage, TruncateMakesSharedBufferPrivate) {
  String a(Bytes(40).c_str());
  String b(a);
  // Shortening writes into the buffer, so b needs its own first. It remains a heap buffer although
  // two bytes would fit inline.
  b.Truncate(2);
  EXPECT_EQ(a.length(), 40u);
  EXPECT_EQ(b, "xx");
  EXPECT_NE(b.capacity(), 0u);
}

TEST(StringStorage, TruncateOn) {
  String s("key=value");
  // Cuts before the first match and reports whether there was one; without a match the text stays.
  EXPECT_TRUE(s.TruncateOn('='));
  EXPECT_EQ(s, "key");
  EXPECT_FALSE(s.TruncateOn('='));
  String e;
  EXPECT_FALSE(e.TruncateOn('x'));
  String t("abc--def");
  EXPECT_TRUE(t.TruncateOn("--"));
  EXPECT_EQ(t, "abc");
  EXPECT_FALSE(t.TruncateOn("zz"));
}

TEST(StringStorage, FillSequence) {
  String s;
  s.Fill('a', 1);
  EXPECT_EQ(s, "a");
  // Fill replaces the text instead of adding to it, so the result has three letters, not four.
  s.Fill('a', 3);
  EXPECT_EQ(s, "aaa");
  s.Fill('a', 100);
  EXPECT_EQ(s.length(), 100u);
  s = "a";
  EXPECT_EQ(s, "a");
  s.Fill('a', 3);
  EXPECT_EQ(s, "aaa");
  // The buffer for the 100 letters is gone by now: the short text is inline again.
  EXPECT_EQ(s.capacity(), 0u);
  EXPECT_TRUE(s.CheckIntegrity());
}

TEST(StringStorage, ReserveAndAdjustLength) {
  String s("abc");
  s.ReserveMemory(100);
  EXPECT_EQ(s.capacity(), 128u);
  EXPECT_EQ(s, "abc");
  // A smaller request never shrinks the buffer.
  s.ReserveMemory(10);
  EXPECT_EQ(s.capacity(), 128u);
  // Writing through data is possible only within the reserved capacity, and it does not update the
  // stored length.
  strcpy(s.data(), "a much longer text written directly");
  // The largest value has the length measured up to the NUL. Another number is taken as the length
  // itself, cut to one below the capacity, here 127, or to 31 for an inline text.
  s.AdjustLengthToContent(static_cast<unsigned long>(-1));
  EXPECT_EQ(s.length(), 35u);
  s.AdjustLengthToContent(500);
  EXPECT_EQ(s.length(), 127u);
  String in;
  in.AdjustLengthToContent(40);
  EXPECT_EQ(in.length(), 31u);
}

TEST(StringStorage, BinaryAccessors) {
  String s;
  int x = 0;
  s.AddPointer(&x);
  s.AddPointer(nullptr);
  EXPECT_EQ(s.Pointer(0), &x);
  // Negative indexes count from the end in units of the stored type, so -2 of two pointers is the
  // first.
  EXPECT_EQ(s.Pointer(-2), &x);
  // A stored null and an index out of range both read as null, so the result alone cannot tell
  // them apart.
  EXPECT_EQ(s.Pointer(1), nullptr);
  EXPECT_EQ(s.Pointer(2), nullptr);
  EXPECT_EQ(s.Pointer(-3), nullptr);
  String seven("1234567");
  // Seven bytes do not hold a full 64-bit pointer.
  EXPECT_EQ(seven.Pointer(0), nullptr);
  unsigned int unit = 0x12345678;
  String quad;
  quad.AddBinary(&unit, 4);
  EXPECT_EQ(quad.QuadByte(-1), 0x12345678u);
  EXPECT_EQ(quad.QuadByte(0), 0x12345678u);
  EXPECT_EQ(quad.QuadByte(1), 0u);
  unsigned short units[3] = {1, 0, 0xFFFF};
  String dbl;
  dbl.AddBinary(units, 6);
  // Binary data may contain zero bytes, and the length counts them all.
  EXPECT_EQ(dbl.length(), 6u);
  EXPECT_EQ(dbl.DoubleByte(2), 0xFFFFu);
  EXPECT_EQ(dbl.DoubleByte(-3), 1u);
  EXPECT_EQ(dbl.DoubleByte(3), 0u);
  String sq("abcdefgh");
  // Each of the two calls takes the first four bytes off.
  sq.SqueezeQuadZero();
  EXPECT_EQ(sq, "efgh");
  sq.SqueezeQuadZero();
  EXPECT_EQ(sq, "");
}

TEST(StringStorage, HashKeyIsOwnText) {
  String s("key");
  char buf[4];
  // The key is the string's own text and not a copy in buf, so it is good only as long as that
  // text stays in place.
  EXPECT_EQ(s.GetHashKey(buf, 4), s.data());
}

TEST(StringStorage, IntegrityOfEmptyAndCopiedEmpty) {
  String e;
  String c(e);
  EXPECT_TRUE(e.CheckIntegrity());
  EXPECT_TRUE(c.CheckIntegrity());
  EXPECT_EQ(e.data()[0], 0);
}

TEST(StringStorage, PooledStringsReturnBuffersToTheirHeap) {
  RkHeap heap(1 << 16);
  {
    String a(Bytes(100).c_str(), &heap);
    String b(a);
    b.add_string(Bytes(200).c_str(), 200);
    String c;
    c.PreferHeap(&heap);
    c = b;
    // Sharing needs one common heap, so this also shows that b took over the heap of a when it was
    // copied.
    EXPECT_EQ(c.data(), b.data());
    String d(Bytes(3).c_str(), &heap);
    d.PreferHeap(nullptr);
    EXPECT_EQ(d.GetHeap(), nullptr);
    EXPECT_TRUE(c.CheckIntegrity());
  }
}

// A large buffer held alone on the general heap grows in place by about an
// eighth (so a large text such as a document never holds twice its size
// while it grows); a shared buffer (once, then it is held alone) or one of a
// pool heap takes a new buffer by the power-of-two rule, and every holder
// keeps its text.
TEST(StringStorage, LargeBufferGrowsInPlaceOnlyWhenHeldAloneOnTheGeneralHeap) {
  const unsigned long kLarge = 16UL << 20;  // where growth in place starts
  enum Holding { kAlone, kShared, kPooled, kAloneSelfAppend, kAloneReserved };
  struct Case {
    Holding holding;
    int new_buffers;  // growths (of three) that take a new buffer of a power of two
  } cases[] = {{kAlone, 0}, {kShared, 1}, {kPooled, 3}, {kAloneSelfAppend, 0}, {kAloneReserved, 0}};
  std::string pattern(kLarge, 'x');
  // A repeating alphabet makes bytes that land in the wrong place visible, which a run of one
  // letter would not.
  for (unsigned long i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<char>('a' + i % 26);
  for (const Case& c : cases) {
    RkHeap heap(1 << 16);
    String s(pattern.c_str(), kLarge, c.holding == kPooled ? &heap : nullptr);
    ASSERT_EQ(s.capacity(), 2 * kLarge) << c.holding;
    // Shortening keeps the buffer of twice kLarge, so every case starts with the same capacity and
    // spare room.
    s.Truncate(static_cast<long long>(kLarge - 1000));
    String copy;
    if (c.holding == kShared) copy = s;
    std::string want(pattern, 0, kLarge - 1000);
    // Past the capacity: appended from outside, from the own text or reserved first.
    for (int round = 0; round < 3; ++round) {
      // Fills the spare room and goes 4096 bytes beyond it, which forces growth.
      unsigned long add = s.capacity() - s.length() + 4096;
      if (c.holding == kAloneSelfAppend) {
        // The own text can supply no more than its length. The first round therefore ends at 2 *
        // 16776216 = 33552432 bytes, still inside 33554432, and growth begins in the second.
        add = s.length() < add ? s.length() : add;
        want.append(want, 0, add);
        s.add_string(s.data(), add);
      } else if (c.holding == kAloneReserved) {
        s.ReserveMemory(s.length() + add);
        // Strictly greater, since the NUL needs a byte as well.
        EXPECT_GT(s.capacity(), s.length() + add);
        want.append(add, 'r');
        s.AddFill('r', add);
      } else {
        std::string more(add, static_cast<char>('A' + round));
        want += more;
        s.add_string(more.data(), add);
      }
      unsigned long cap = s.capacity();
      EXPECT_GT(cap, s.length()) << c.holding;
      // A power of two has a single bit set, so cap & (cap - 1) is 0. Growth in place is instead
      // held to the needed size plus an eighth and 64 KB.
      if (round < c.new_buffers)
        EXPECT_EQ(cap & (cap - 1), 0u) << c.holding << " " << cap;
      else
        EXPECT_LE(cap, s.length() + 1 + (s.length() + 1) / 8 + 65536) << c.holding << " " << cap;
    }
    ASSERT_EQ(s.length(), want.size()) << c.holding;
    EXPECT_EQ(std::memcmp(s.data(), want.data(), want.size()), 0) << c.holding;
    EXPECT_TRUE(s.CheckIntegrity()) << c.holding;
    EXPECT_EQ(s.ShareCount(), 1) << c.holding;
    if (c.holding == kShared) {
      EXPECT_EQ(copy.length(), kLarge - 1000);
      EXPECT_EQ(std::memcmp(copy.data(), pattern.data(), kLarge - 1000), 0);
      // s let go of the common buffer when it grew, which leaves copy as the only holder.
      EXPECT_EQ(copy.ShareCount(), 1);
    }
  }
}

}  // namespace
