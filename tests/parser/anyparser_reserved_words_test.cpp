// Reserved-word tables: building from keyword rows and case-insensitive lookup.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "model/parser_factory.h"
#include "parser/reserved_words.h"

using namespace ZK7NS;

namespace {

const GLRNAMES kRows[] = {
    {"select", 300, 21500, 0, 0},
    {"block", 301, 20100, 0x30008, 0x10008},
    {"block", 302, 20101, 0, 0},  // listed twice: the first row wins
    {"\xc3\xa9t\xc3\xa9", 303, 20102, 0, 0},
    {"", 0, 0, 0, 0},
    {"afterend", 304, 20103, 0, 0},  // behind the end row: never read
};

struct TableFixture : ::testing::Test {
  ResWordTable* table = nullptr;
  void SetUp() override { SetupResWordList(table, kRows); }
  void TearDown() override { delete table; }
  ResWord* Find(const std::string& w) {
    ResWordTable::Iter it(table);
    return LookupResWord(it, w.data(), w.size());
  }
};

TEST_F(TableFixture, AnyAsciiCaseFindsTheRow) {
  for (const char* w : {"select", "SELECT", "SeLeCt"}) {
    ResWord* r = Find(w);
    ASSERT_NE(r, nullptr) << w;
    EXPECT_EQ(r->token, 300);
    EXPECT_EQ(r->kind, 21500);
  }
  EXPECT_EQ(Find("selec"), nullptr);
  EXPECT_EQ(Find("selects"), nullptr);
}

TEST_F(TableFixture, NonAsciiLettersCompareExactly) {
  EXPECT_NE(Find("\xc3\xa9t\xc3\xa9"), nullptr);
  EXPECT_EQ(Find("\xc3\x89T\xc3\x89"), nullptr);  // upper-case E acute
}

TEST_F(TableFixture, DuplicateWordResolvesToFirstRowAndCarriesNumbers) {
  ResWord* r = Find("BLOCK");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->token, 301);
  EXPECT_EQ(r->reserved, 0x30008u);
  EXPECT_EQ(r->reserved2, 0x10008u);
}

TEST_F(TableFixture, EmptyWordRowEndsTheTable) {
  EXPECT_EQ(Find("afterend"), nullptr);
  EXPECT_EQ(Find(""), nullptr);
}

TEST_F(TableFixture, LongWordsAreNotFound) {
  EXPECT_EQ(Find(std::string(64, 'a')), nullptr);
  EXPECT_EQ(Find("select" + std::string(300, 'x')), nullptr);
  EXPECT_EQ(Find(std::string("sel\0ect", 7)), nullptr);
}

TEST(ResWordTest, OverlongTableWordIsLeftOut) {
  std::string w64(64, 'q'), w63(63, 'q');
  const GLRNAMES rows[] = {{w64.c_str(), 1, 2, 0, 0}, {w63.c_str(), 3, 4, 0, 0}, {"", 0, 0, 0, 0}};
  ResWordTable* t = nullptr;
  SetupResWordList(t, rows);
  ResWordTable::Iter it(t);
  EXPECT_EQ(LookupResWord(it, w64.data(), w64.size()), nullptr);
  ResWord* r = LookupResWord(it, w63.data(), w63.size());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->token, 3);
  delete t;
}

TEST(ResWordTest, MakeHashKeyCutsAndLowers) {
  char buf[8];
  EXPECT_STREQ(ResWord::MakeHashKey("ABCdefGHIJ", buf, 8), "abcdefg");
  EXPECT_STREQ(ResWord::MakeHashKey("\xc3\x89Z", buf, 8), "\xc3\x89z");
  EXPECT_STREQ(ResWord::MakeHashKey("x", buf, 1), "");
}

int g_setup_calls = 0;
void CountingSetup() { ++g_setup_calls; }

TEST(ResWordTest, TablesAreBuiltOnceOnly) {
  const ResWordSetupFn setups[] = {CountingSetup, CountingSetup};
  bool first = BuildReservedWordTablesOnce(setups, 2);
  bool second = BuildReservedWordTablesOnce(setups, 2);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(g_setup_calls, 2);
  EXPECT_TRUE(ReservedWordTablesBuilt());
}

// Words alike at both ends and in length, and a table large enough to wrap
// its index, are each found as their own row.
TEST(ResWordTest, AlikeWordsAndLargeTablesFindTheirOwnRow) {
  std::vector<std::string> words = {"abxxxyz", "abqqqyz", "ab_yz", "abyz", "a", "b", "ab", "ba", "aa"};
  for (int i = 0; i < 600; ++i) words.push_back("w" + std::to_string(i * 7919) + "_k");
  std::vector<GLRNAMES> rows;
  for (std::size_t i = 0; i < words.size(); ++i) rows.push_back({words[i].c_str(), static_cast<int>(i) + 1, 0, 0, 0});
  rows.push_back({"", 0, 0, 0, 0});
  ResWordTable* t = nullptr;
  SetupResWordList(t, rows.data());
  ResWordTable::Iter it(t);
  EXPECT_EQ(words.size(), t->GetCount());
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string upper = words[i];
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& w : {words[i], upper}) {
      ResWord* r = LookupResWord(it, w.data(), w.size());
      ASSERT_NE(r, nullptr) << w;
      EXPECT_EQ(static_cast<int>(i) + 1, r->token) << w;
    }
  }
  const struct {
    const char* word;
  } misses[] = {{"abxxqyz"}, {"abxxxy"}, {"abxxxyzz"}, {"w7919_"}, {"w7919_kk"}, {"ab_yZ_"}};
  for (const auto& m : misses) EXPECT_EQ(LookupResWord(it, m.word, std::strlen(m.word)), nullptr) << m.word;
  // A lookup reads only the given bytes: a prefix of a longer text.
  EXPECT_NE(LookupResWord(it, "abyzzz", 4), nullptr);
  delete t;
}

// The plain search a lookup must agree with: the first row, in order, whose
// word fits an entry and equals the text with ASCII letters of either case
// (the rows kept per length, so that many texts can be searched).
class LinearSearch {
 public:
  explicit LinearSearch(const GLRNAMES* rows) : by_length_(ResWord::kWordSize) {
    for (; rows->word != nullptr && rows->word[0] != 0; ++rows) {
      std::size_t n = std::strlen(rows->word);
      if (n < ResWord::kWordSize) by_length_[n].push_back(rows);
    }
  }
  const GLRNAMES* Find(const std::string& w) const {
    if (w.size() >= by_length_.size()) return nullptr;
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; };
    for (const GLRNAMES* row : by_length_[w.size()]) {
      std::size_t i = 0;
      while (i < w.size() && lower(static_cast<unsigned char>(row->word[i])) == lower(static_cast<unsigned char>(w[i])))
        ++i;
      if (i == w.size()) return row;
    }
    return nullptr;
  }

 private:
  std::vector<std::vector<const GLRNAMES*>> by_length_;
};

// Each word of the table, in other cases and slightly changed, plus texts
// that are no word at all: found or missed as the plain search says.
void ExpectLookupsAsLinearSearch(const GLRNAMES* rows, const char* name) {
  ResWordTable* t = nullptr;
  SetupResWordList(t, rows);
  ResWordTable::Iter it(t);
  std::vector<std::string> probes = {"", std::string(63, 'a'), std::string(64, 'a'), std::string(200, 'e'),
                                     std::string("\0", 1), "@", "[", "`", "{", "\xc1", "\xda"};
  for (const GLRNAMES* r = rows; r->word != nullptr && r->word[0] != 0; ++r) {
    std::string w = r->word;
    std::string up = w, mixed = w;
    for (std::size_t i = 0; i < w.size(); ++i) {
      up[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[i])));
      if (i % 2 == 0) mixed[i] = up[i];
    }
    probes.insert(probes.end(), {w, up, mixed, w.substr(0, w.size() - 1), w + "x", w + "_", "x" + w, w + w});
    // One byte changed at each place: to the bytes next to the letters'
    // ranges, a letter's high-bit twin, a NUL and a non-ASCII byte.
    for (std::size_t i = 0; i < w.size(); ++i)
      for (unsigned char c : {0x40, 0x5b, 0x60, 0x7b, 0x00, 0xc3, 0x80}) {
        std::string v = w;
        v[i] = static_cast<char>(c);
        probes.push_back(v);
        v[i] = static_cast<char>(static_cast<unsigned char>(up[i]) ^ 0x80);
        probes.push_back(v);
      }
  }
  const LinearSearch reference(rows);
  for (const std::string& p : probes) {
    const GLRNAMES* want = reference.Find(p);
    ResWord* got = LookupResWord(it, p.data(), p.size());
    ASSERT_EQ(want != nullptr, got != nullptr) << name << " '" << p << "'";
    if (want == nullptr) continue;
    EXPECT_STREQ(want->word, got->word) << name;
    EXPECT_EQ(want->token, got->token) << name << " " << p;
    EXPECT_EQ(want->type_id, got->kind) << name << " " << p;
    EXPECT_EQ(want->flags, got->reserved) << name << " " << p;
    EXPECT_EQ(want->extra, got->reserved2) << name << " " << p;
  }
  delete t;
}

TEST(ResWordTest, EveryLanguageTableAgreesWithLinearSearch) {
  const struct {
    unsigned int language;
    const char* name;
  } languages[] = {{10, "oracle"}, {11, "rman"}, {12, "tnsnames"}, {20, "tsql"}, {30, "mysql"},
                   {50, "sybase"}, {60, "pgsql"}, {70, "netezza"}};
  for (const auto& l : languages) {
    const GLRNAMES* rows = GetLanguageKeywords(l.language);
    ASSERT_NE(rows, nullptr) << l.name;
    ExpectLookupsAsLinearSearch(rows, l.name);
  }
}

// Words of every length up to the longest an entry holds, alike at their
// ends, with bytes next to the letters' ranges and non-ASCII bytes.
TEST(ResWordTest, EveryLengthAndByteClassAgreesWithLinearSearch) {
  std::vector<std::string> words = {"a@b", "a[b", "a`b", "a{b", "\xc1\xda", "\xe1\xfa", "Mixed_Case", "_"};
  for (std::size_t n = 1; n <= 64; ++n) {
    words.push_back(std::string(n, 'k'));
    if (n >= 3) words.push_back("k" + std::string(n - 2, 'q') + "k");
  }
  std::vector<GLRNAMES> rows;
  for (std::size_t i = 0; i < words.size(); ++i)
    rows.push_back({words[i].c_str(), static_cast<int>(i) + 1, static_cast<int>(i) * 3, 0, 0});
  rows.push_back({"", 0, 0, 0, 0});
  ExpectLookupsAsLinearSearch(rows.data(), "lengths");
}

TEST(ResWordTest, UnattachedCursorFindsNothing) {
  ResWordTable::Iter it;
  EXPECT_EQ(LookupResWord(it, "select", 6), nullptr);
}

// A table without rows has no slots: every length, 0 and 1 among them, must
// be turned away before a slot is read.
TEST(ResWordTest, TableWithoutRowsFindsNothing) {
  const GLRNAMES rows[] = {{"", 0, 0, 0, 0}};
  ResWordTable table;
  table.init_list(rows);
  for (const char* w : {"", "a", "select", "a_word_longer_than_sixteen"}) {
    EXPECT_EQ(table.Find(w, std::strlen(w)), nullptr) << w;
    EXPECT_EQ(table.FindInline(w, std::strlen(w)), nullptr) << w;
  }
}

}  // namespace
