// Copy on write under mixed use: a pool of strings, some on a pool heap,
// copied, assigned and edited at random (fixed seed) next to std::string
// models. Any write through a shared buffer or a buffer returned to the
// wrong heap shows as a mismatch or a sanitizer report.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rusk/rk_heap.h"
#include "rusk/rk_string.h"

using namespace ZK7NSRK;

namespace {

TEST(StringSharing, RandomEditsMatchModel) {
  RkHeap heap(1 << 14);
  const int kSlots = 8;
  String* s[kSlots];
  std::string m[kSlots];
  for (int i = 0; i < kSlots; ++i) {
    s[i] = new String();
    if (i % 2 == 0) s[i]->PreferHeap(&heap);
  }
  std::mt19937 rng(12345);
  auto pick = [&](int n) { return static_cast<int>(rng() % n); };
  const char* words[] = {"a", "bc", "defgh", "0123456789abcdefghijklmnopqrstuvwxyz", "--", " "};
  for (int step = 0; step < 20000; ++step) {
    int a = pick(kSlots), b = pick(kSlots);
    switch (pick(10)) {
      case 0:
        *s[a] = *s[b];
        m[a] = m[b];
        break;
      case 1: {
        const char* w = words[pick(6)];
        *s[a] += w;
        m[a] += w;
        break;
      }
      case 2: {
        long long n = pick(80) - 40;
        s[a]->Truncate(n);
        if (n >= 0) {
          if (static_cast<size_t>(n) < m[a].size()) m[a].resize(n);
        } else {
          m[a].resize(static_cast<size_t>(-n) >= m[a].size() ? 0 : m[a].size() + n);
        }
        break;
      }
      case 3: {
        if (a == b) break;
        delete s[a];
        s[a] = new String(*s[b]);
        m[a] = m[b];
        break;
      }
      case 4:
        *s[a] += *s[b];
        m[a] += m[b];
        break;
      case 5: {
        s[a]->ReplaceAll("a", "xyz");
        size_t p = 0;
        while ((p = m[a].find('a', p)) != std::string::npos) {
          m[a].replace(p, 1, "xyz");
          p += 3;
        }
        break;
      }
      case 6:
        s[a]->ToUpper();
        for (char& c : m[a])
          if (c >= 'a' && c <= 'z') c -= 32;
        break;
      case 7: {
        int pos = pick(50), cnt = pick(50);
        s[a]->Delete(pos, cnt);
        if (static_cast<size_t>(pos) < m[a].size()) m[a].erase(pos, cnt);
        break;
      }
      case 8:
        s[a]->LTrim(" 0");
        m[a].erase(0, m[a].find_first_not_of(" 0") == std::string::npos ? m[a].size()
                                                                          : m[a].find_first_not_of(" 0"));
        break;
      case 9:
        if (m[a].size() > 200) {
          *s[a] = "";
          m[a].clear();
        } else {
          *s[a] = s[b]->data();
          m[a] = m[b];
        }
        break;
    }
    for (int i : {a, b}) {
      ASSERT_EQ(std::string(s[i]->data()), m[i]) << "step " << step;
      ASSERT_EQ(s[i]->length(), m[i].size());
      ASSERT_TRUE(s[i]->CheckIntegrity()) << "step " << step;
    }
  }
  for (int i = 0; i < kSlots; ++i) delete s[i];
}

// Swap exchanges texts whole (inline ones, a heap buffer, one that another
// string shares) and leaves both strings editable on their own; strings
// that prefer different heaps are left as they were.
TEST(StringSharing, SwapExchangesBuffers) {
  RkHeap heap(1 << 14);
  const std::string long_text(100, 'x');
  const struct {
    const char* a;
    const char* b;
  } cases[] = {{"short", "tiny"}, {"short", long_text.c_str()}, {long_text.c_str(), ""}};
  for (const auto& c : cases) {
    String a(c.a), b(c.b);
    String shared(a);  // a's buffer held twice when it is on the heap
    ASSERT_TRUE(a.Swap(b));
    EXPECT_STREQ(a.data(), c.b);
    EXPECT_STREQ(b.data(), c.a);
    EXPECT_STREQ(shared.data(), c.a);
    b += "!";
    EXPECT_STREQ(shared.data(), c.a) << "an edit after the swap reached a shared buffer";
    EXPECT_TRUE(a.CheckIntegrity() && b.CheckIntegrity() && shared.CheckIntegrity());
  }
  String general(long_text.c_str());
  String pooled(long_text.c_str(), &heap);
  EXPECT_FALSE(general.Swap(pooled));
  EXPECT_EQ(general.GetHeap(), nullptr);
  EXPECT_EQ(pooled.GetHeap(), &heap);
  EXPECT_STREQ(pooled.data(), long_text.c_str());
}

}  // namespace
