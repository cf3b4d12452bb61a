// The scanning kit: the terminator rules of each language, comments with and
// without nesting, quoted texts with their escapes, free text and head words;
// the run readers on the parsers' own character reader, which must stop
// where single steps stop with the same line, column and character.
#include "parser/scan_kit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "anyparser_test_reader.h"
#include "parser/lexer_input.h"
#include "parser/reserved_words.h"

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

// The parsers' character reader over a text of the given size (all of it
// by default), with the view the kit's readers take.
class LineReader : public GLRLexerInput {
 public:
  explicit LineReader(const std::string& text, std::uint64_t size = 0) : m_text(text) {
    SetInputStream(m_text.c_str(), size != 0 ? size : m_text.size());
  }
  ScanView View() const { return ScanView{GetInputStream(), GetInputByteSize(), ReadPosition()}; }

 private:
  std::string m_text;
};

// The kit's reader on it with single steps only: the reference.
class StepReader {
 public:
  explicit StepReader(LineReader& p) : m_p(p) {}
  int Cur() const { return m_p.CurrentChar(); }
  void Getc() { m_p.Getc(); }
  void GetcUntil(const bool* stop) {
    do m_p.Getc();
    while (!m_p.AtEnd() && !stop[static_cast<unsigned char>(m_p.CurrentChar())]);
  }
  bool AtEnd() const { return m_p.AtEnd(); }
  ScanView View() const { return m_p.View(); }

 private:
  LineReader& m_p;
};

std::string ReaderState(const LineReader& r) {
  return "char " + std::to_string(r.CurrentChar()) + " pos " + std::to_string(r.ReadPosition()) + " line " +
         std::to_string(r.CurrentLine()) + " col " + std::to_string(r.CurrentColumn()) + (r.AtEnd() ? " end" : "");
}

TEST(ScanKitRuns, QuotedTextsEndWhereSingleStepsEnd) {
  struct C {
    std::string text;
    std::uint64_t size;  // of the input (0: all of the text)
    bool backslash;
    bool doubled;
    bool closed;
    std::uint64_t inner;  // the characters between the quotes
  } cases[] = {
      {"'abc'x", 0, false, true, true, 3},
      {"'a long body past four bytes, read in runs'x", 0, false, true, true, 41},
      // Stops past the first sixteen bytes of a body: a line end, a
      // backslash, a NUL byte, a quote at the sixteenth byte.
      {"'0123456789abcdef\nghijklmnopqrstuvwxyz' z", 0, false, true, true, 37},
      {"'0123456789abcdefghij\\'klmnopqrstuvwxyz0123' z", 0, true, true, true, 42},
      {std::string("'0123456789abcdefghij\0klmnopqrstuvwxyz' z", 41), 0, false, true, false, 20},
      {"'0123456789abcde'fghijklmnopqrstuvwxyz z", 0, false, true, true, 15},
      // Control bytes that are no stops (tab, vertical tab, form feed, bell)
      // in the first sixteen bytes and after them: the body goes on.
      {"'ab\tcd\v\f\aefghijklmnopqrstu\tvw\fxyz' z", 0, false, true, true, 32},
      {"'0123456789abcdefghij\tk\\'l\tmnopqrstuvwxyz\t' z", 0, true, true, true, 41},
      {"'a''b'x", 0, false, true, true, 4},
      {"'a''b'x", 0, false, false, true, 1},  // a doubled quote closes
      {"'a\\'b'x", 0, true, true, true, 4},
      {"'a\\'b'x", 0, false, true, true, 2},  // no escapes: the backslash is a byte
      {"\"x\\\"\"\"y\" z", 0, true, true, true, 6},
      {"`id``x` z", 0, true, true, true, 5},
      {"[a]]b] z", 0, false, true, true, 4},  // the bracket's closing quote
      // A carriage return and line feed are one character and one line end;
      // a lone carriage return or line feed is one as well.
      {"'ab\r\ncd\ref\ngh' z", 0, false, true, true, 11},
      {"'\r\n\r\n' z", 0, false, true, true, 2},
      {"'ab\r", 0, false, true, false, 3},
      {"'ab\\\r\nc' z", 0, true, true, true, 5},  // the escaped line end counts one
      // Unclosed: by the end, a backslash at the end, a NUL byte, the end of
      // a shorter input.
      {"'open text", 0, false, true, false, 9},
      {"'abc\\", 0, true, true, false, 4},
      {std::string("'ab\0cd' z", 9), 0, false, true, false, 2},
      {"'abcdefgh' z", 5, false, true, false, 4},
      // Escapes and doubled quotes after the first run, read in the buffer
      // up to the closing quote: several in a row, past the first sixteen
      // bytes, around tabs, an escaped quote before a closing one, a
      // doubled quote on each side of a line end.
      {"'l\\'item;1\\\\x\\'y' z", 0, true, true, true, 15},
      {"'a''''b''' z", 0, false, true, true, 8},
      {"'0123456789abcdefghij''klmnopqrstuvwxyz''0123456789abcdefgh' z", 0, false, true, true, 58},
      {"'ab\\\tc\t\\'d' z", 0, true, true, true, 9},
      {"'ab\\''c' z", 0, true, true, true, 4},
      {"'ab''\n''c' z", 0, false, true, true, 8},
      // An escape or doubled quote cut short: by the end, by a shorter
      // input, by a NUL byte; line ends after backslashes.
      {"'ab\\'", 0, true, true, false, 4},
      {"'ab''", 0, false, true, false, 4},
      {"'ab''cd' z", 5, false, true, false, 4},
      {"'ab\\'cd' z", 5, true, true, false, 4},
      {std::string("'ab\\\0c' z", 9), 0, true, true, false, 3},
      {"'ab\\x\\\ncd\\\r\nef' z", 0, true, true, true, 12},
      // Escaped and plain line ends after the first run, the last one
      // escaped or followed by a tab: the line and column where it ends;
      // a NUL byte after an escaped line end.
      {"'a\\\nb\r\ncd\\\r\n' z", 0, true, true, true, 9},
      {"'ab\\x\ncd\\\r\nef\tg' z", 0, true, true, true, 13},
      {std::string("'a\\\nb\0c' z", 10), 0, true, true, false, 4},
      // A closing quote the kit has no table for: single steps.
      {"{ab\ncd} z", 0, false, true, false, 8},
  };
  for (const C& c : cases) {
    LineReader want(c.text, c.size);
    LineReader got(c.text, c.size);
    want.Getc();
    got.Getc();
    const int quote = c.text[0] == '[' ? ']' : c.text[0];
    StepReader step(want);
    kit::RunReader<LineReader> run(got);
    std::uint64_t inner = 99;
    bool closed = false;
    if (c.backslash) {
      kit::SkipQuoted<true>(step, quote);
      closed = kit::ReadQuotedRun<true>(run, quote, &inner);
    } else if (c.doubled) {
      kit::SkipQuoted<false>(step, quote);
      closed = kit::ReadQuotedRun<false>(run, quote, &inner);
    } else {
      kit::SkipQuoted<false, false>(step, quote);
      closed = kit::ReadQuotedRun<false, false>(run, quote, &inner);
    }
    EXPECT_EQ(ReaderState(got), ReaderState(want)) << c.text;
    EXPECT_EQ(closed, c.closed) << c.text;
    EXPECT_EQ(inner, c.inner) << c.text;
  }
}

TEST(ScanKitRuns, ReadUntilStopsWhereGetcUntilStops) {
  struct C {
    std::string text;
    const char* stops;
    std::uint64_t first_reads;  // Getc calls before the run (0: none yet)
  } cases[] = {
      {"select a, b from t; x", "';", 1},
      {"abc\r\ndef\nghi\rjk;", ";", 1},
      {"ab\r\n;", ";", 1},
      {"ab\ncd", "\n", 1},  // a line end that is a stop
      {"ab\r\ncd", "\n", 1},  // the pair read as its line feed
      {"no stop at all in this text", ";", 1},
      {std::string("ab\0cd;", 6), ";", 1},
      {";", ";", 1},
      {"a;", ";", 0},  // nothing read yet: single steps
      {"abcdefgh;", ";", 3},
  };
  for (const C& c : cases) {
    kit::FreeTextStops stops(kit::StopsAt(c.stops));
    LineReader want(c.text);
    LineReader got(c.text);
    for (std::uint64_t i = 0; i < c.first_reads; ++i) {
      want.Getc();
      got.Getc();
    }
    want.GetcUntil(stops.For(nullptr));
    kit::RunReader<LineReader> run(got);
    kit::ReadUntil(run, stops.For(nullptr), stops.RunFor(nullptr));
    EXPECT_EQ(ReaderState(got), ReaderState(want)) << c.text;
  }
}

// The run stops of chars and NUL, the list filled with repeats of NUL.
kit::RunStops RunStopsOf(const char* chars) {
  kit::RunStops s{};
  s.on[0] = true;
  int n = 0;
  s.bytes[n++] = 0;
  for (const char* c = chars; *c != 0; ++c) {
    s.on[static_cast<unsigned char>(*c)] = true;
    s.bytes[n++] = static_cast<unsigned char>(*c);
  }
  while (n < 12) s.bytes[n++] = 0;
  s.count = 12;
  kit::SetRunStopLanes(s);
  return s;
}

// The first stop must be found wherever it lies against the sixteen-byte
// steps and the bytes after the last full step, from any start and in views
// cut short of the buffer; with eight bytes listed (the last lanes repeating
// the first) and with twelve.
TEST(ScanKitRuns, NextRunStopFindsTheFirstStopAtAnyDistance) {
  for (const char* list : {"';\n\r$", "';\n\r$-/\\\"`a"}) {
    const kit::RunStops stops = RunStopsOf(list);
    const std::string stop_bytes = std::string(list) + '\0';
    for (char stop : stop_bytes) {
      for (std::uint64_t size = 0; size <= 48; ++size) {
        for (std::uint64_t start = 0; start <= size; ++start) {
          for (std::uint64_t at = start; at <= size + 1; ++at) {
            std::string text(size + 2, 'x');
            if (at < text.size()) text[at] = stop;
            ScanView v{text.data(), size, start};
            const std::uint64_t want = at < size ? at : size;
            ASSERT_EQ(kit::NextRunStop(v, start, stops), want)
                << list << " " << int(stop) << " " << size << " " << start << " " << at;
          }
        }
      }
    }
  }
  // A table test only where the list is not of twelve lanes.
  kit::RunStops few = RunStopsOf("';\n\r$");
  few.count = 3;
  const std::string text = std::string(40, 'x') + "$b";
  EXPECT_EQ(kit::NextRunStop(ScanView{text.data(), text.size(), 0}, 0, few), 40u);
  EXPECT_EQ(kit::NextRunStop(ScanView{nullptr, 5, 0}, 0, few), 5u);
}

}  // namespace

// The compile-time keyword index finds what the reserved-word table finds
// (the same row for every word, none for the rest), for words of every
// length class, in either case, listed twice, too long to be listed, or
// differing from a key in one byte only (also a letter's case-free twin
// such as '@' for '`' or a high byte), up to the longest key an entry holds.
constexpr GLRNAMES kIndexRows[] = {
    {"a", 1, 11, 0, 0},       {"as", 2, 12, 0, 0},        {"and", 3, 13, 0, 0},
    {"cast", 4, 14, 0, 0},    {"int4", 5, 15, 0, 0},      {"ab_c$", 6, 16, 0, 0},
    {"between", 7, 17, 0, 0}, {"absolute", 8, 18, 0, 0},  {"Sequence", 9, 19, 0, 0},
    {"as", 10, 20, 0, 0},     {"characteristics", 11, 21, 0, 0},
    {"chunk_terminator", 12, 22, 0, 0},
    {"parameter_marker_prefix", 13, 23, 0, 0},
    {"a_word_of_sixty_four_bytes_is_longer_than_any_entry_can_hold_xyz", 14, 24, 0, 0},
    {"a_word_of_sixty_three_bytes_is_the_longest_that_an_entry_holds_", 16, 26, 0, 0},
    {"zk7_stop_parsing_here", 15, 25, 0, 0},
    {"", 0, 0, 0, 0}};
constexpr bool kIndexMark(int token) { return token % 2 == 0; }
constexpr kit::KeywordIndex<sizeof kIndexRows / sizeof kIndexRows[0], 64> kIndex(kIndexRows, kIndexMark);

TEST(ScanKitKeywords, IndexFindsWhatTheTableFinds) {
  ResWordTable table;
  table.init_list(kIndexRows);
  std::vector<std::string> words = {"", "b", "ass", "an", "andd", "x", "as$", "_", "int", "int44", "ab_c"};
  for (const GLRNAMES* r = kIndexRows; r->word[0] != 0; ++r) {
    std::string w = r->word;
    std::string upper = w, mixed = w;
    for (std::size_t k = 0; k < w.size(); ++k) {
      upper[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[k])));
      if (k % 2 == 0) mixed[k] = upper[k];
    }
    words.insert(words.end(), {w, upper, mixed, w + "s", w.substr(1), w.substr(0, w.size() - 1)});
    for (std::size_t k = 0; k < w.size(); ++k)
      for (char c : {'@', '`', '\x7f', '_', '0', '\0', '\xc1', '\xe1'}) {
        std::string v = w;
        v[k] = c;
        words.push_back(v);
      }
  }
  for (const std::string& w : words) {
    const ResWord* expected = table.Find(w.data(), w.size());
    const auto* found = kIndex.Find(w.data(), w.size());
    ASSERT_EQ(found != nullptr, expected != nullptr) << "'" << w << "'";
    if (found == nullptr) continue;
    EXPECT_EQ(found->token, expected->token) << w;
    EXPECT_EQ(found->kind, expected->kind) << w;
    EXPECT_EQ(found->mark, kIndexMark(found->token)) << w;
  }
}

// A cut after n bytes moves before a character of several bytes or a
// surrogate pair of modified UTF-8 that it would split; bytes that form no
// character, or a sequence the text's end cuts short, leave it where it is.
// The text is held in a buffer of exactly its size, so that a read past its
// end would show under the address checker.
TEST(ScanKitUtf8, CutMovesBeforeTheCharacterItSplits) {
  const struct {
    std::string text;
    std::uint64_t n;
    std::uint64_t cut;
  } cases[] = {
      {"ab\xc3\xa9", 3, 2},
      {"ab\xc3\xa9", 4, 4},
      {"ab\xe4\xb8\xad", 3, 2},
      {"ab\xe4\xb8\xad", 4, 2},
      {"ab\xf0\x9f\x98\x80", 5, 2},
      {"ab\xf0\x9f\x98\x80", 6, 6},
      {"ab\xed\xa0\xbd\xed\xb8\x80", 5, 2},
      {"ab\xed\xa0\xbd\xed\xb8\x80", 7, 2},
      {"ab\xed\xa0\xbd\xed\xb8\x80", 8, 8},
      {"ab\xc0\x80", 3, 2},
      // No character: cut short by the end, a wrong second byte, a lead
      // that begins none, a lone continuation byte.
      {"ab\xe4\xb8", 3, 3},
      {"ab\xe4" "a", 3, 3},
      {"ab\xe0\x80\x80", 3, 3},
      {"ab\xff\x80", 3, 3},
      {"a\x80\x80\x80", 3, 3},
      {"abc", 2, 2},
  };
  for (const auto& c : cases) {
    std::vector<char> buffer(c.text.begin(), c.text.end());
    const ScanView v{buffer.data(), buffer.size(), 0};
    EXPECT_EQ(kit::Utf8CutBefore(kit::ViewBytes{v}, c.n), c.cut) << c.text << " at " << c.n;
  }
}
