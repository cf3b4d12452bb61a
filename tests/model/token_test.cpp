// Tokens: categories, comment types, ending locations over CR LF, lone CR
// and multi-byte UTF-8, texts in each width, copies and SQL version marks.
#include "doc_fixture.h"

namespace zk7test {

class TokenTest : public DocFixture {};

TEST(TokenCategory, ByIdRange) {
  struct {
    unsigned int id;
    int cat;
  } cases[] = {{20000, 2}, {20001, 1}, {39999, 1}, {40000, 2}, {40001, 2}, {10076, 2},
               {10075, 3}, {10062, 3}, {10061, 4}, {10050, 4}, {10049, 8}, {10048, 6},
               {10047, 5}, {10046, 8}, {10040, 8}, {10033, 8}, {10032, 7}, {10007, 7},
               {10006, 8}, {0, 8}};
  for (auto& c : cases) EXPECT_EQ(Token::CategoryOf(c.id), c.cat) << c.id;
  EXPECT_STREQ(Token::CategoryName(7), "other");
  EXPECT_STREQ(Token::CategoryName(1), "keyword");
  EXPECT_STREQ(Token::CategoryName(42), "other");
}

TEST_F(TokenTest, CommentTypes) {
  Token t(chunk());
  struct {
    unsigned int id;
    const char* type;
  } cases[] = {{10007, "block"}, {10024, "block"}, {10012, "dash"}, {10026, "hash"},
               {10018, "conditional_compilation"}, {10028, "continuation"},
               {10020, "mysql_extension"}, {10030, "sqlplus_inlined_start"},
               {10022, ""}, {10010, ""}, {10068, ""}};
  for (auto& c : cases) {
    t.SetID(c.id);
    EXPECT_EQ(S(t.GetCommentType()), c.type) << c.id;
  }
}

TEST_F(TokenTest, EndingLocations) {
  Script("ab\xC3\xA9\xC3\xA9zq /* x\r\n\xC3\xA9t\xC3\xA9 */ /* a\rbc */");
  Token* single = Tok(10068, "\xC3\xA9\xC3\xA9zq");  // 4 characters at column 3, offset 2
  Token* crlf = Tok(10011, "/* x\r\n\xC3\xA9t\xC3\xA9 */");
  Token* lonecr = Tok(10011, "/* a\rbc */");
  EXPECT_EQ(single->GetCharLoc(), Location(1, 3, 2));
  EXPECT_EQ(single->GetEndingCharLoc(true), Location(1, 6, 5));
  Location e = crlf->GetEndingCharLoc(true);
  EXPECT_EQ(e.line, 2u);
  EXPECT_EQ(e.column, 6u) << "characters after the line break";
  EXPECT_EQ(e.offset, crlf->m_charoffset + crlf->m_charsize - 1);
  EXPECT_EQ(crlf->GetEndingCharLoc(false).column, 8u) << "bytes after the line break";
  EXPECT_EQ(lonecr->GetEndingCharLoc(true).line, 3u) << "a lone CR ends a line too";
  EXPECT_EQ(lonecr->GetEndingCharLoc(true).column, 5u);

  Token empty(chunk());
  empty.m_line = 4;
  empty.m_charcol = 9;
  empty.m_charoffset = 30;
  EXPECT_EQ(empty.GetEndingCharLoc(true), Location(4, 9, 30));
}

TEST_F(TokenTest, TextInEachWidth) {
  Script("caf\xC3\xA9");
  Token* t = Tok(10068, "caf\xC3\xA9");
  String* narrow = t->GetText(0);
  EXPECT_EQ(S(*narrow), "caf\xC3\xA9");
  String* wide = t->GetText(16);
  EXPECT_EQ(wide->DoubleByte(3), 0xE9);
  EXPECT_EQ(t->GetText(16), wide) << "the same string object each time";
  String* w32 = t->GetText(32);
  EXPECT_EQ(w32, wide) << "one converted cache for 16 and 32";
  EXPECT_EQ(w32->QuadByte(3), 0xE9u);
  t->m_textlen = 3;
  EXPECT_EQ(S(*t->GetText(0)), "caf") << "follows the token's current text";
}

TEST_F(TokenTest, CopyIntoAnotherChunkOutlivesTheOriginal) {
  Chunk* other = m_list->CreateChunk();
  Token* copy = nullptr;
  {
    Chunk* src = m_list->CreateChunk();
    std::string text = "identifier";
    Token* t = new (src) Token(src);
    t->m_id = 10068;
    t->m_text = text.data();
    t->m_textlen = text.size();
    t->m_line = 3;
    t->m_charcol = 4;
    t->m_charoffset = 40;
    t->m_charsize = 10;
    t->Side()->fline = 7;
    t->m_seqno = 12;
    t->MarkWithSqlVersion("9.2.0");
    copy = new (other) Token(other, *t);
    text.assign("XXXXXXXXXX");
    m_list->DeleteChunk(src);
  }
  EXPECT_EQ(copy->m_id, 10068u);
  EXPECT_EQ(copy->GetCharLoc(), Location(3, 4, 40));
  EXPECT_EQ(copy->FLine(), 7u);
  EXPECT_EQ(copy->m_seqno, 12u);
  EXPECT_EQ(S(copy->GetSqlVersion()), "9.2.0");
  EXPECT_EQ(copy->m_node, nullptr);
  EXPECT_EQ(S(*copy->GetText(0)), "identifier");
}

TEST_F(TokenTest, SqlVersionOnlyRises) {
  Token t(chunk());
  EXPECT_EQ(S(t.GetSqlVersion()), "0");
  t.MarkWithSqlVersion("9.0.1");
  t.MarkWithSqlVersion("8.1.7");
  EXPECT_EQ(S(t.GetSqlVersion()), "9.0.1");
  t.MarkWithSqlVersion("9.0.1.5");
  EXPECT_EQ(S(t.GetSqlVersion()), "9.0.1") << "three fields compared";
  t.MarkWithSqlVersion("10.1.0");
  EXPECT_EQ(S(t.GetSqlVersion()), "10.1.0");
}

TEST_F(TokenTest, FormattedPositions) {
  Script("a  bb");
  Token* a = Tok(10068, "a");
  Token* b = Tok(10068, "bb");
  a->UpdateFormattedLineColSizeOffset(1, 1, 0);
  b->UpdateFormattedLineColSizeOffset(2, 5, 6);
  EXPECT_EQ(a->FCharSize(), 1u);
  EXPECT_EQ(a->FCharOffset(), 0u);
  EXPECT_EQ(b->FLine(), 2u);
  EXPECT_EQ(b->FCharSize(), 2u);
  EXPECT_EQ(b->FCharOffset(), 1u + 0u + (6u - 0u - 1u));
}

TEST(TokenLineBreaks, CountsEachKindOnce) {
  EXPECT_EQ(CountLineBreaks("a\r\nb\rc\nd", 8), 3u);
  EXPECT_EQ(CountLineBreaks("\r\r\n\n", 4), 3u);
  EXPECT_EQ(CountLineBreaks(nullptr, 4), 0u);
}

}  // namespace zk7test

namespace zk7test {

// Character positions computed by the chunk from the lexer's byte positions,
// over CR LF, a lone CR and multi-byte characters.
TEST_F(TokenTest, CharacterPositionsFromBytePositions) {
  static const char script[] = "a\r\nb\xC3\xA9 c\rd\xC3\xA9\xC3\xA9 e";
  struct {
    const char* text;
    unsigned int line;
    unsigned long bytecol, byteoffset;
    Location chars;
    unsigned long size;
  } cases[] = {
      {"a", 1, 1, 0, Location(1, 1, 0), 1},
      {"b\xC3\xA9", 2, 1, 3, Location(2, 1, 3), 2},
      {"c", 2, 5, 7, Location(2, 4, 6), 1},
      {"d\xC3\xA9\xC3\xA9", 3, 1, 9, Location(3, 1, 8), 3},
      {"e", 3, 7, 15, Location(3, 5, 12), 1},
  };
  for (auto& c : cases) {
    Token* t = new (chunk()) Token(chunk());
    t->m_id = 10068;
    t->m_text = script + c.byteoffset;
    t->m_textlen = std::strlen(c.text);
    ASSERT_EQ(std::string(t->m_text, t->m_textlen), c.text);
    chunk()->AppendToken(t);
    YYToken v = Value(nullptr);
    v.line = c.line;
    v.bytecol = c.bytecol;
    v.byteoffset = c.byteoffset;
    t->UpdateLineColSizeOffset(v);
    EXPECT_EQ(t->GetCharLoc(), c.chars) << c.text;
    EXPECT_EQ(t->m_charsize, c.size) << c.text;
    EXPECT_EQ(t->m_bytecol, c.bytecol);
  }
}

}  // namespace zk7test
