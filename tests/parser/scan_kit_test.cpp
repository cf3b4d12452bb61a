// The scanning kit: the terminator rules of each language, comments with and
// without nesting, quoted texts with their escapes, free text and head words.
#include "parser/scan_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "anyparser_test_reader.h"

namespace {

using namespace ZK7NS;
namespace kit = ZK7NS::scan_kit;

// The test reader with the bulk step the kit uses: single steps until the
// current character is a stop.
class KitReader : public zk7test::TestReader {
 public:
  explicit KitReader(std::string text) : TestReader(std::move(text)) {}
  void GetcUntil(const bool* stop) {
    do Getc();
    while (!AtEnd() && !stop[static_cast<unsigned char>(Cur())]);
  }
};

constexpr kit::TerminatorRules kNetezza = {false, true, true, &kit::kSqlWordBytes, false, true};
constexpr kit::TerminatorRules kWholeWord = {false, false, false, &kit::kSqlWordBytes, true, false};
constexpr kit::TerminatorRules kAnyCase = {true, true, false, nullptr, false, false};

struct TermCase {
  const char* text;
  std::uint64_t at;
  const char* terminator;
  const kit::TerminatorRules* rules;
  bool found;
  std::uint64_t after;
};

TEST(ScanKitTerminator, EachLanguagesRules) {
  const TermCase cases[] = {
      {"a;b", 1, ";", &kNetezza, true, 2},
      {"/*", 0, "/", &kNetezza, false, 0},        // a slash before '*' opens a comment
      {"xGOy", 1, "GO", &kNetezza, false, 0},     // inside a word
      {"x GOy", 2, "GO", &kNetezza, false, 0},    // touches the next word
      {"x GO", 2, "GO", &kNetezza, true, 4},
      {"x G", 2, "GO", &kNetezza, true, 3},       // cut short by the end
      {"x go", 2, "GO", &kNetezza, false, 0},     // case counts
      {"x G", 2, "GO", &kWholeWord, false, 0},    // no prefix at the end
      {"ab", 1, "b", &kWholeWord, false, 0},      // one word byte: whole word too
      {"a!", 1, "!", &kWholeWord, true, 2},
      {"x go", 2, "GO", &kAnyCase, true, 4},
      {"x ;", 2, "", &kNetezza, false, 0},        // an empty terminator never matches
      {"x", 5, ";", &kNetezza, false, 0},         // past the end
  };
  for (const TermCase& c : cases) {
    const std::string text = c.text;
    ScanView v{text.c_str(), text.size(), 0};
    std::uint64_t after = 0;
    bool found = kit::TerminatorAt(v, c.at, c.terminator, *c.rules, &after);
    EXPECT_EQ(found, c.found) << c.text << " at " << c.at << " for " << c.terminator;
    if (found) EXPECT_EQ(after, c.after) << c.text;
  }
}

TEST(ScanKitTerminator, NulByteCutsShortWhereTheRuleSaysSo) {
  const std::string text("x G\0O", 5);
  ScanView v{text.data(), text.size(), 0};
  std::uint64_t after = 0;
  EXPECT_TRUE(kit::TerminatorAt(v, 2, "GO", kNetezza, &after));
  EXPECT_EQ(after, 3u);
  EXPECT_FALSE(kit::TerminatorAt(v, 2, "GO", kAnyCase, &after));
}

TEST(ScanKitComments, NestedOrNotAndUnclosed) {
  struct C {
    const char* text;
    bool nested;
    unsigned long long pos;  // read position after the skip (closing '/' current)
  } cases[] = {
      {"/* a /* b */ c */x", false, 12},
      {"/* a /* b */ c */x", true, 17},
      {"/**/x", false, 4},
      {"/*/ x */", false, 8},  // the '/' after "/*" closes nothing
      {"/* never", false, 9},  // unclosed: to the end
      {"/x", false, 1},        // no comment: nothing read
  };
  for (const C& c : cases) {
    KitReader r(c.text);
    r.Getc();
    kit::SkipBlockComment(r, c.nested);
    EXPECT_EQ(r.Pos(), c.pos) << c.text << (c.nested ? " nested" : "");
  }
}

TEST(ScanKitLines, LineCommentsAndBlanksStopWhereTheLanguageSays) {
  struct C {
    const char* text;
    bool line_feed_only;  // DB2 for z/OS: a lone carriage return ends no comment
    int after;
  } comments[] = {
      {"-- a\rb\nc", false, '\r'},
      {"-- a\rb\nc", true, '\n'},
      {"-- a\r\nb", false, '\n'},  // a carriage return and line feed read as one
      {"-- to the end", false, 0},
  };
  for (const C& c : comments) {
    KitReader r(c.text);
    r.Getc();
    kit::SkipToLineEnd(r, c.line_feed_only ? kit::kLineFeed : kit::kLineEnds);
    EXPECT_EQ(r.Cur(), c.after) << c.text;
  }
  KitReader spaces(" \t\n x");
  spaces.Getc();
  kit::SkipSpaces(spaces);
  EXPECT_EQ(spaces.Cur(), 'x');
  KitReader blanks(" \t\n x");
  blanks.Getc();
  kit::SkipSpaces(blanks, kit::kBlankStops);
  EXPECT_EQ(blanks.Cur(), '\n');
}

TEST(ScanKitQuotes, DoubledQuotesAndBackslashes) {
  struct C {
    const char* text;
    bool backslash;
    bool doubled;
    int after;  // the character current after the quoted text
  } cases[] = {
      {"'a''b'x", false, true, 'x'},
      {"'a''b'x", false, false, '\''},  // a doubled quote closes and opens
      {"'a\\'b'x", true, true, 'x'},
      {"'a\\'b'x", false, true, 'b'},
      {"\"a\"\"\"x", false, true, 'x'},
      {"'open", false, true, 0},
  };
  for (const C& c : cases) {
    KitReader r(c.text);
    r.Getc();
    if (c.backslash) kit::SkipQuoted<true>(r, c.text[0]);
    else if (c.doubled) kit::SkipQuoted<false>(r, c.text[0]);
    else kit::SkipQuoted<false, false>(r, c.text[0]);
    EXPECT_EQ(r.Cur(), c.after) << c.text;
  }
}

TEST(ScanKitFreeText, QuotesAndCommentsNeverEndIt) {
  static constexpr kit::ByteSet quotes = kit::StopsAt("'\"");
  const kit::FreeTextRules rules = {&quotes, false, true, false, &kit::kLineEnds, false};
  kit::FreeTextStops stops(kit::StopsAt("'\"-/"));
  const std::string text = "a ';' -- ;\n /* ; */ \"x;\" b; c";
  KitReader r(text);
  r.Getc();
  kit::SkipFreeText(r, rules, stops.For(";"), [&r] { return r.Cur() == ';'; });
  EXPECT_EQ(r.Pos() - 1, text.find("b;") + 1);
}

TEST(ScanKitHeadWord, TerminatorInsideAndLongWords) {
  const std::string text = "selectGO x";
  ScanView v{text.c_str(), text.size(), 0};
  kit::FreeTextStops stops(kit::StopsAt(""));
  std::uint64_t kept = 0;
  auto go_at = [&v](std::uint64_t k) { return v.At(k) == 'G' && v.At(k + 1) == 'O'; };
  EXPECT_EQ(kit::HeadWordEnd(v, 0, kit::kSqlWordStops, 999, stops.For("GO"), go_at, &kept), 6u);
  EXPECT_EQ(kept, 6u);
  // A terminator's first byte at the word's first byte does not cut it.
  EXPECT_EQ(kit::HeadWordEnd(v, 6, kit::kSqlWordStops, 999, stops.For("GO"), go_at, &kept), 8u);
  // The byte after the longest word is read with it and dropped.
  const std::string word(12, 'w');
  ScanView w{word.c_str(), word.size(), 0};
  EXPECT_EQ(kit::HeadWordEnd(w, 0, kit::kSqlWordStops, 10, nullptr, go_at, &kept), 11u);
  EXPECT_EQ(kept, 10u);
}

}  // namespace
