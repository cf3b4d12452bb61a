// Chunk lists: the text copy in every width, the line-start table, lazy
// cutting with the white-space rule, navigation and deletion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_parsers.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

using namespace ZK7NS;
using zk7test::FakeParsers;
using zk7test::FakeParserScope;

namespace {

std::vector<unsigned long> line_starts(const ChunkList* list) {
  std::vector<unsigned long> v;
  for (unsigned int i = 0; i < list->GetLineStartCount(); ++i) v.push_back(list->GetLineStart(i));
  return v;
}

TEST(ChunkListText, LineStartsCountCrLfOnceAndStopAtTheEnd) {
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "a\r\nb\rc\n", 0);
  // The CR LF at 1 and 2 ends one line and the lone CR at 4 another. The last line feed, at 6,
  // would start a line at 7, where the text ends, so it adds no entry.
  EXPECT_EQ(line_starts(list), (std::vector<unsigned long>{0, 3, 5}));
  EXPECT_EQ(list->GetSourceCharOffset(2, 1), 3u);
  EXPECT_EQ(list->GetSourceCharOffset(3, 2), 6u);
  // A line beyond the table starts at 0.
  EXPECT_EQ(list->GetSourceCharOffset(9, 4), 3u);
  list->Delete();
}

// The scan reads eight bytes at a time: line ends at every place of a group,
// a CR LF pair split between two groups, control bytes next to CR and LF
// that end no line, and a line end as the last byte.
TEST(ChunkListText, LineStartsWhereverTheLineEndFalls) {
  struct Row {
    const char* text;
    std::vector<unsigned long> starts;
  };
  // In the row of control bytes only the line feed at 5 and the CR at 7 end lines, giving 6 and 8.
  // In the row that opens with two line feeds, the CR at 2 stands alone while the one at 3 pairs
  // with the line feed at 4, so 5 follows 3.
  const Row rows[] = {
      {"abcdefg\nh", {0, 8}},
      {"abcdefgh\ni", {0, 9}},
      {"abcdefg\r\nhij", {0, 9}},
      {"abcdefghijklmno\rp", {0, 16}},
      {"\t\x0b\x0c\x0e\x09\x0a\x01\x0dxyz\x0c", {0, 6, 8}},
      {"abcdefghijklmnopqrstuvw\n", {0}},
      {"\n\n\r\r\n\nabcdefgh\r", {0, 1, 2, 3, 5, 6}},
      {"0123456789abcdef0123456789abcdef", {0}},
  };
  Shell shell(10, false);
  for (const Row& row : rows) {
    ChunkList* list = shell.SeparateChunks(0, row.text, 0);
    EXPECT_EQ(line_starts(list), row.starts) << row.text;
    list->Delete();
  }
  // More lines than the table takes in one step.
  std::string many;
  std::vector<unsigned long> starts;
  // Each start is noted before its line is appended, so the line end that closes the text yields
  // no expected entry, in keeping with the table's rule.
  for (unsigned long k = 0; k < 700; ++k) {
    starts.push_back(many.size());
    many += k % 3 == 0 ? "ab\r\n" : "c\n";
  }
  ChunkList* list = shell.SeparateChunks(0, many.c_str(), 0);
  EXPECT_EQ(line_starts(list), starts);
  list->Delete();
}

TEST(ChunkListText, Utf8LineStartsCountCharacters) {
  // Two two-byte characters on line 1 lower the later entries by two.
  const char text[] = "\xc3\xa9\xc3\xa9x\nb\r\nc";
  Shell bytes_shell(10, false);
  ChunkList* bytes = bytes_shell.SeparateChunks(0, text, 0);
  // The first line is 4 bytes of accented letters, an x and a line feed, so b starts at byte 6; b,
  // CR and LF put c at 9. In characters the same line counts 4, which gives 4 and 7.
  EXPECT_EQ(line_starts(bytes), (std::vector<unsigned long>{0, 6, 9}));
  Shell chars_shell(10, true);
  ChunkList* chars = chars_shell.SeparateChunks(0, text, 0);
  EXPECT_EQ(line_starts(chars), (std::vector<unsigned long>{0, 4, 7}));
  EXPECT_EQ(chars->GetEncoding(), "UTF-8");
  EXPECT_EQ(bytes->GetEncoding(), "8-bit");
  bytes->Delete();
  chars->Delete();
}

// Lines of plain ASCII are counted in bytes without decoding them: lines
// longer than eight bytes with a two-byte character in their first eight,
// in their last bytes or nowhere, a malformed byte, and a NUL in the text.
TEST(ChunkListText, Utf8LineStartsOfLongAndShortLines) {
  struct Row {
    std::string text;
    std::vector<unsigned long> starts;
  };
  // The \xff adds nothing to the count: k stands at byte 12 but its line starts at 11. In the last
  // row the count of the second line ends at the NUL, so z gets 11 + 2 = 13 although it stands at
  // byte 25.
  const Row rows[] = {
      {"abcdefghij\nk", {0, 11}},
      {"\xc3\xa9" "bcdefghij\nk", {0, 11}},
      {"abcdefghi\xc3\xa9\nk", {0, 11}},
      {"abcdefghijklmnop\xc3\xa9q\r\nabc\nx", {0, 20, 24}},
      {"abcdefghij\xff\nk", {0, 11}},
      {std::string("abcdefghij\nab\0cdefghijkl\nz", 26), {0, 11, 13}},
  };
  Shell shell(10, true);
  for (const Row& row : rows) {
    // The size must be passed, since a length of 0 would end the text at the NUL in the last row.
    ChunkList* list = shell.SeparateChunks(0, row.text.data(), static_cast<unsigned long>(row.text.size()));
    EXPECT_EQ(line_starts(list), row.starts) << row.text;
    list->Delete();
  }
}

TEST(ChunkListText, WideTextIsConvertedToUtf8) {
  Shell shell(10, false);
  const unsigned short utf16[] = {'a', 0xe9, '\n', 'b', 0};
  // The zero unit ends the text before the 99 units are used up. The result has 5 bytes, as the é
  // becomes two.
  ChunkList* list16 = shell.SeparateChunks(16, utf16, 99);
  EXPECT_EQ(list16->m_length, 5u);
  // Six bytes are compared so that the closing NUL is checked too.
  EXPECT_EQ(memcmp(list16->m_text, "a\xc3\xa9\nb", 6), 0);
  EXPECT_TRUE(list16->m_utf8);
  EXPECT_EQ(list16->GetEncoding(), "UTF-16");
  // The starts count characters although the shell was made for bytes, because converted text sets
  // the list's own UTF-8 flag.
  EXPECT_EQ(line_starts(list16), (std::vector<unsigned long>{0, 3}));
  const unsigned int utf32[] = {0x20ac, 'x', 0};
  ChunkList* list32 = shell.SeparateChunks(32, utf32, 0);
  // The euro sign takes three bytes and the x one.
  EXPECT_EQ(list32->m_length, 4u);
  EXPECT_EQ(list32->GetEncoding(), "UTF-32");
  list16->Delete();
  list32->Delete();
}

TEST(ChunkListText, EightBitTextOfGivenLengthIsCopied) {
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "abcdef", 3);
  EXPECT_EQ(list->m_length, 3u);
  EXPECT_STREQ(list->m_text, "abc");
  list->Delete();
}

TEST(ChunkListSettings, CopiedFromTheShell) {
  Shell azure(21, false);
  // For language 21 the delimiter set on the shell does not reach the list, which keeps an empty
  // one; language 40 below gets a single quote.
  azure.m_string_delimiter = "`";
  ChunkList* list = azure.SeparateChunks(0, "x", 0);
  EXPECT_EQ(list->GetLanguageExtensions() & 16u, 16u);
  EXPECT_STREQ(list->m_string_delimiter, "");
  EXPECT_STREQ(list->m_terminator, "GO");
  // The version keeps its major number above the low 16 bits: 9 * 65536 = 589824.
  EXPECT_EQ(list->GetTargetSqlVersion(), 589824u);
  list->Delete();

  Shell udb(40, false);
  ChunkList* udblist = udb.SeparateChunks(0, "x", 0);
  EXPECT_STREQ(udblist->m_string_delimiter, "'");
  EXPECT_EQ(udblist->GetLanguageExtensions(), 0u);
  udblist->Delete();
}

TEST(ChunkListSettings, UserBatchExpressionIsCompiled) {
  Shell shell(20, false);
  shell.m_user_batch_regexp = "^go[0-9]+$";
  ChunkList* list = shell.SeparateChunks(0, "x", 0);
  EXPECT_STREQ(list->m_user_batch_regexp, "^go[0-9]+$");
  EXPECT_TRUE(list->m_user_batch_re.Match("go12"));
  // The plus sign asks for at least one digit, so a bare go is no batch line.
  EXPECT_FALSE(list->m_user_batch_re.Match("go"));
  list->Delete();
}

TEST(ChunkListCutting, LanguageWithoutParsersCutsNothing) {
  // The registry outlives this test, so the creator it returns is kept and put back at the end.
  // The checks between are of the kind that lets the test run on after a failure.
  LanguageParserCreator saved = RegisterLanguageParsers(41, nullptr);
  Shell shell(41, false);
  ChunkList* list = shell.SeparateChunks(0, "select 1;", 0);
  EXPECT_EQ(list->GetFirstChunk(), nullptr);
  EXPECT_EQ(list->GetLastChunk(), nullptr);
  EXPECT_EQ(list->GetChunkCount(), 0u);
  list->Delete();
  RegisterLanguageParsers(41, saved);
}

TEST(ChunkListCutting, EmptyAndBlankScriptsGiveNoChunk) {
  FakeParserScope parsers;
  Shell shell(10, false);
  // In both scripts the cut comes out with neither text nor terminator, and such a chunk is
  // dropped and not counted.
  for (const char* text : {"", "  \r\n\t\n  "}) {
    ChunkList* list = shell.SeparateChunks(0, text, 0);
    EXPECT_EQ(list->GetFirstChunk(), nullptr) << text;
    EXPECT_EQ(list->GetChunkCount(), 0u);
    list->Delete();
  }
}

TEST(ChunkListCutting, KeepAllWhitespaceTrimsOnlyBlanks) {
  FakeParserScope parsers;
  // With raw set, the splitter leaves white space in the cut, so the chunk list's own rule decides
  // what remains. The flag is static and must be cleared again for later tests.
  zk7test::FakeSplitter::raw = true;
  Shell shell(20, false);
  ChunkList* blanks = shell.SeparateChunks(0, "  \n  ", 0);
  EXPECT_EQ(blanks->GetFirstChunk(), nullptr);
  blanks->Delete();
  // The setting is read when a list is made, so it affects the next lists only. A text with a line
  // feed is then kept whole, while one of blanks alone still gives no chunk.
  shell.m_keep_all_whitespace = true;
  ChunkList* kept = shell.SeparateChunks(0, "  \n  ", 0);
  Chunk* chunk = kept->GetFirstChunk();
  ASSERT_NE(chunk, nullptr);
  EXPECT_STREQ(chunk->GetText(0), "  \n  ");
  kept->Delete();
  ChunkList* only_blanks = shell.SeparateChunks(0, "    ", 0);
  EXPECT_EQ(only_blanks->GetFirstChunk(), nullptr);
  only_blanks->Delete();
  zk7test::FakeSplitter::raw = false;
}

TEST(ChunkListCutting, StatementsAreCutOneAtATime) {
  FakeParserScope parsers;
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "select 1;\nselect 2;\n\n\n", 0);
  Chunk* first = list->GetFirstChunk();
  ASSERT_NE(first, nullptr);
  // One cut so far: the second statement stays uncut until the next chunk is asked for.
  EXPECT_EQ(FakeParsers::splitter->cuts, 1);
  EXPECT_STREQ(first->GetText(0), "select 1");
  EXPECT_STREQ(first->m_terminator, ";");
  Chunk* second = list->GetNextChunk(first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_start_line, 2u);
  // Already cut: no second cut.
  EXPECT_EQ(list->GetNextChunk(first), second);
  EXPECT_EQ(FakeParsers::splitter->cuts, 2);
  // Trailing blank lines leave no empty chunk.
  EXPECT_EQ(list->GetNextChunk(second), nullptr);
  EXPECT_EQ(list->GetChunkCount(), 2u);
  EXPECT_EQ(list->GetLastChunk(), second);
  EXPECT_EQ(list->GetFirstChunk(), first);
  list->Delete();
}

TEST(ChunkListCutting, TerminatorAloneStaysAChunk) {
  FakeParserScope parsers;
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, " ; ", 0);
  Chunk* chunk = list->GetFirstChunk();
  ASSERT_NE(chunk, nullptr);
  // The splitter skips the blank and meets the terminator at once. The text is empty, yet the
  // terminator is enough to keep the chunk, unlike a blank script.
  EXPECT_EQ(chunk->m_text.length, 0u);
  EXPECT_STREQ(chunk->m_terminator, ";");
  list->Delete();
}

TEST(ChunkListCutting, DirectiveIsParsedAtOnceAndItsTerminatorReachesTheNextChunk) {
  FakeParserScope parsers;
  Shell shell(30, false);
  ChunkList* list = shell.SeparateChunks(0, "pragma x;select 1$select 2$", 0);
  Chunk* pragma = list->GetFirstChunk();
  ASSERT_NE(pragma, nullptr);
  EXPECT_EQ(pragma->m_type, CHUNKTYPE_ZK7PRAGMA);
  EXPECT_EQ(FakeParsers::standard->parses, 1);
  // The directive itself was still cut with the semicolon; the new terminator holds from the
  // following chunk on.
  EXPECT_STREQ(pragma->Settings().terminator_in_effect, ";");
  Chunk* next = list->GetNextChunk(pragma);
  ASSERT_NE(next, nullptr);
  EXPECT_STREQ(next->Settings().terminator_in_effect, "$");
  // Had the dollar sign not been passed on, the splitter would have looked for a semicolon and
  // taken the whole rest as one text.
  EXPECT_STREQ(next->GetText(0), "select 1");
  Chunk* third = list->GetNextChunk(next);
  ASSERT_NE(third, nullptr);
  // Nothing sets a terminator in the second chunk, so the third inherits the one in effect there.
  EXPECT_STREQ(third->Settings().terminator_in_effect, "$");
  list->Delete();
}

TEST(ChunkListCutting, DeletedChunksAreNotCutAgain) {
  FakeParserScope parsers;
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "a;b;", 0);
  Chunk* a = list->GetFirstChunk();
  Chunk* b = list->GetNextChunk(a);
  ASSERT_NE(b, nullptr);
  list->DeleteChunk(b);
  EXPECT_EQ(list->GetChunkCount(), 1u);
  EXPECT_EQ(list->GetFirstChunk(), a);
  list->DeleteChunk(a);
  // Both chunks had been handed out, so an empty list does not send the cutting back to the start
  // of the script.
  EXPECT_EQ(list->GetFirstChunk(), nullptr);
  list->Delete();
}

TEST(ChunkListCutting, FirstChunkDeletedBeforeBeingHandedOutIsCutAgain) {
  FakeParserScope parsers;
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "a;b;", 0);
  // This call yields the chunk without marking it as handed out. Deleting it then lets
  // GetFirstChunk begin again at the start, which the text "a" proves: going on from the old place
  // would give "b".
  Chunk* a = list->get_first_chunk();
  ASSERT_NE(a, nullptr);
  list->DeleteChunk(a);
  Chunk* again = list->GetFirstChunk();
  ASSERT_NE(again, nullptr);
  EXPECT_STREQ(again->GetText(0), "a");
  list->Delete();
}

TEST(ChunkListVersions, ParseInfoVersionStoredEvenWhenInvalid) {
  Shell shell(20, false);
  ChunkList* list = shell.SeparateChunks(0, "x", 0);
  EXPECT_TRUE(list->SetDefaultParseInfoVersion(30));
  // The return value only tells whether the version is valid; 20 is refused yet replaces the 30
  // stored before.
  EXPECT_FALSE(list->SetDefaultParseInfoVersion(20));
  EXPECT_EQ(list->GetDefaultParseInfoVersion(), 20u);
  EXPECT_FALSE(list->SetTargetSqlVersion("6.5.0"));
  EXPECT_TRUE(list->SetTargetSqlVersion("8.0"));
  // The refused "6.5.0" has no effect on the later call, and "8.0" gives major 8 with nothing in
  // the low 16 bits.
  EXPECT_EQ(list->GetTargetSqlVersion(), 8u * 65536);
  list->Delete();
}

}  // namespace
