// Chunk positions of tokens in characters, the offset maps between input and
// formatted text, blanks turned into tabs and formattability.
#include <gtest/gtest.h>

#include "formatter/tbf.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fake_parsers.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/shell.h"
#include "model/token.h"

using namespace ZK7NS;

namespace {

struct Fixture {
  zk7test::FakeParserScope parsers;
  Shell shell;
  ChunkList* list;
  Chunk* chunk;
  Fixture(unsigned int language, bool utf8, const char* script) : shell(language, utf8) {
    list = shell.SeparateChunks(0, script, 0);
    chunk = list->GetFirstChunk();
  }
  ~Fixture() { list->Delete(); }
  // A token over the bytes [from, from+len) of the chunk text at a line and byte column.
  Token* token(unsigned int id, unsigned long from, unsigned long len, unsigned int line, unsigned long bytecol) {
    Token* t = new (chunk) Token(chunk);
    t->m_id = id;
    t->SetText(chunk->m_text.text + from, len);
    t->m_line = line;
    t->m_bytecol = bytecol;
    chunk->AppendToken(t);
    unsigned long col = 0, size = 0, offset = 0;
    chunk->ComputeCharColSizeOffset(t, from, &col, &size, &offset);
    t->SetPosition(line, bytecol, from, col, size, offset);
    return t;
  }
};

TEST(ChunkPositions, CharacterColumnsAfterMultiByteTextAndLineBreaks) {
  // Line 1: "é x", then a block comment over a CR LF, then "y" on line 2.
  const char script[] = "\xc3\xa9 x /*a\r\n\xc3\xa9*/ y";
  Fixture f(10, true, script);
  ASSERT_NE(f.chunk, nullptr);
  Token* e = f.token(10068, 0, 2, 1, 1);
  Token* x = f.token(10068, 3, 1, 1, 4);
  Token* c = f.token(10011, 5, 9, 1, 6);
  Token* y = f.token(10068, 15, 1, 2, 6);
  EXPECT_EQ(e->CharCol(), 1u);
  EXPECT_EQ(e->CharSize(), 1u);
  EXPECT_EQ(x->CharCol(), 3u);
  EXPECT_EQ(x->CharOffset(), 2u);
  EXPECT_EQ(c->CharSize(), 8u);
  // After the comment's line break: "é*/ " lies before y on line 2.
  EXPECT_EQ(y->CharCol(), 5u);
  EXPECT_EQ(y->CharOffset(), 4u + 8 + 1);
}

TEST(ChunkPositions, BytesWhenTheTextIsNotUtf8) {
  const char script[] = "\xc3\xa9 x";
  Fixture f(10, false, script);
  Token* e = f.token(10068, 0, 2, 1, 1);
  Token* x = f.token(10068, 3, 1, 1, 4);
  EXPECT_EQ(e->CharSize(), 2u);
  EXPECT_EQ(x->CharCol(), 4u);
  EXPECT_EQ(x->CharOffset(), 3u);
}

TEST(ChunkPositions, LoneCarriageReturnEndsALine) {
  const char script[] = "'a\rb' z";
  Fixture f(10, false, script);
  f.token(10050, 0, 5, 1, 1);
  Token* z = f.token(10068, 6, 1, 2, 4);
  EXPECT_EQ(z->CharCol(), 4u);
  EXPECT_EQ(z->CharOffset(), 6u);
}

TEST(ChunkOffsetMaps, InputToFormattedAndBack) {
  Fixture f(10, false, "select  abc");
  Token* s = f.token(20001, 0, 6, 1, 1);
  Token* a = f.token(10068, 8, 3, 1, 9);
  s->UpdateFormattedLineColSizeOffset(1, 1, 0);
  a->UpdateFormattedLineColSizeOffset(2, 3, 9);
  EXPECT_EQ(f.chunk->GetSourceOffsetInput2Formatted(2), 2u);
  // Between the tokens: the following token's formatted offset.
  EXPECT_EQ(f.chunk->GetSourceOffsetInput2Formatted(7), a->FCharOffset());
  EXPECT_EQ(f.chunk->GetSourceOffsetInput2Formatted(9), a->FCharOffset() + 1);
  EXPECT_EQ(f.chunk->GetSourceOffsetInput2Formatted(50), ~0ul);
  EXPECT_EQ(f.chunk->GetSourceOffsetFormatted2Input(a->FCharOffset() + 2), 10u);
  EXPECT_EQ(f.chunk->GetSourceOffsetFormatted2Input(1), 1u);
}

TEST(ChunkOffsetMaps, TokenWithoutFormattedPositionMapsNowhere) {
  Fixture f(10, false, "abc");
  f.token(10068, 0, 3, 1, 1);
  EXPECT_EQ(f.chunk->GetSourceOffsetInput2Formatted(1), ~0ul);
}

// The chunk's tokens are the stretches of the text that stay as they are;
// the blanks between them become tabs at the stops of width 4, and the text
// after the last token (the terminator) is kept too.
TEST(ChunkFormatting, BlanksBecomeTabsBetweenTokensOnly) {
  struct Case {
    const char* in;
    std::vector<std::pair<unsigned long, unsigned long>> tokens;  // offset and length
    const char* out;
  } cases[] = {
      {"    x", {{4, 1}}, "\tx"},
      {"abc x", {{0, 3}, {4, 1}}, "abc x"},
      {"a  \nb", {{0, 1}, {4, 1}}, "a\nb"},
      {"'a    b'", {{0, 8}}, "'a    b'"},
      {"-- a    b\n    c", {{0, 9}, {14, 1}}, "-- a    b\n\tc"},
      {"/*    */    x", {{0, 8}, {12, 1}}, "/*    */\tx"},
      {"q'[    ]'    y", {{0, 9}, {13, 1}}, "q'[    ]'\t y"},
      // A backslash before a closing quote is the literal's: the next
      // literal is a token of its own.
      {"'C:\\'    'a    b'", {{0, 5}, {9, 8}}, "'C:\\'\t 'a    b'"},
      {"$q$ a    b $q$    x", {{0, 14}, {18, 1}}, "$q$ a    b $q$\t  x"},
      // A literal over two lines moves the column on (as its other bytes
      // do): the blanks after it reach the stop at 12.
      {"'a\n  b'     x", {{0, 7}, {12, 1}}, "'a\n  b' \tx"},
      // The terminator and what it holds.
      {"x\n;\n1    2\n\\.", {{0, 1}}, "x\n;\n1    2\n\\."},
      // A token the text does not hold where it should: the rest stays.
      {"a    b    c", {{0, 1}, {10, 1}}, "a\t b    c"},
  };
  for (const Case& c : cases) {
    Fixture f(10, false, c.in);
    ASSERT_NE(f.chunk, nullptr) << c.in;
    for (const auto& t : c.tokens) f.token(10068, t.first, t.second, 1, t.first + 1);
    EXPECT_STREQ(f.chunk->BlanksToTabs(c.in, 4), c.out) << c.in;
  }
  // The output may write a word in the other case and a line end as
  // another line end.
  Fixture words(10, false, "'a\nb'    SELECT    x");
  words.token(10050, 0, 5, 1, 1);
  words.token(20001, 9, 6, 2, 7);
  words.token(10068, 19, 1, 2, 17);
  EXPECT_STREQ(words.chunk->BlanksToTabs("'a\r\nb'    select    x", 4), "'a\r\nb'\t  select\tx");
  // Without tokens nothing after the leading line ends is changed.
  Fixture none(10, false, "prompt a    b");
  EXPECT_STREQ(none.chunk->BlanksToTabs("\n\nprompt a    b", 4), "\n\nprompt a    b");
}

TEST(ChunkFormatting, FormattableStatements) {
  Fixture mysql(30, false, "help;");
  mysql.chunk->m_type = 176;
  EXPECT_FALSE(mysql.chunk->IsFormattableStatement());
  mysql.chunk->m_type = 3;
  EXPECT_FALSE(mysql.chunk->IsFormattableStatement());
  mysql.chunk->m_type = 140;
  EXPECT_TRUE(mysql.chunk->IsFormattableStatement());
  Fixture oracle(10, false, "/;");
  oracle.chunk->m_type = 292;
  EXPECT_TRUE(oracle.chunk->IsFormattableStatement());
}

TEST(ChunkFormatting, UnformattableChunkKeepsItsTextWithoutMessage) {
  Fixture f(30, false, "help;");
  f.chunk->m_type = 176;
  String& out = f.chunk->ApiFormat(nullptr, 0);
  // Unformatted output: a ";" terminator follows the text on its line.
  EXPECT_STREQ(out, "help;");
  EXPECT_TRUE(f.chunk->Side().m_formatting_messages.IsEmpty());
}

TEST(ChunkFormatting, WrapOfUnformattableChunkKeepsItsTerminator) {
  Fixture f(30, false, "help;");
  f.chunk->m_type = 176;
  // The wrap leaves the terminator out; the verification then finds the
  // output different from the statement and puts the unformatted text back.
  EXPECT_STREQ(f.chunk->ApiWrap(nullptr, 0), "help;");
}

}  // namespace

namespace {

bool not_formatted_status(const ZK7NS::String& status) {
  return status == "cannot_be_deep_parsed" || status == "no_AST_created" || status == "no_match";
}

TEST(ChunkFormatting, EngineFailureAddsTheNoteExceptOnSqlPlusChunks) {
  Fixture f(10, false, "select a from where ) x;");
  ZK7NS::Formatter fmt;
  f.chunk->ApiFormat(&fmt, 0);
  // A statement that cannot be parsed is not laid out.
  EXPECT_TRUE(not_formatted_status(fmt.m_status)) << fmt.m_status.data();
  // The options' constants were brought up to date.
  EXPECT_FALSE(fmt.m_optionTags->m_changed);
  ASSERT_EQ(f.chunk->Side().m_formatting_messages.GetCount(), 1u);
  Message* m = f.chunk->Side().m_formatting_messages.GetFirst();
  EXPECT_STREQ(m->m_text, "Text not formatted");
  EXPECT_EQ(m->m_severity, Message::SEV_INFO);
  EXPECT_EQ(m->m_type, Message::TYPE_FORMATTER);
  EXPECT_STREQ(m->m_source, "formatter");
  EXPECT_EQ(f.chunk->AllMessages().GetLast(), m);
  // A second formatting replaces the message.
  f.chunk->ApiFormat(&fmt, 0);
  EXPECT_EQ(f.chunk->Side().m_formatting_messages.GetCount(), 1u);

  // SQL*Plus commands are left as they are, without a note.
  Fixture g(10, false, "set echo on;");
  g.chunk->m_type = CHUNKTYPE_SQLPLUS;
  g.chunk->ApiFormat(&fmt, 0);
  EXPECT_STREQ(fmt.m_status, "fully_formatted");
  EXPECT_TRUE(g.chunk->Side().m_formatting_messages.IsEmpty());
}

TEST(ChunkFormatting, UnformattableStatusText) {
  Fixture f(30, false, "help;");
  f.chunk->m_type = 176;
  ZK7NS::Formatter fmt;
  f.chunk->ApiFormat(&fmt, 0);
  EXPECT_STREQ(fmt.m_status, "not_formattable;");
}

}  // namespace
