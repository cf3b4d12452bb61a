// Tokens: categories, comment types, ending locations over CR LF, lone CR
// and multi-byte UTF-8, texts in each width, copies and SQL version marks,
// placement from the lexer's values.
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
  EXPECT_EQ(e.offset, crlf->CharOffset() + crlf->CharSize() - 1);
  EXPECT_EQ(crlf->GetEndingCharLoc(false).column, 8u) << "bytes after the line break";
  EXPECT_EQ(lonecr->GetEndingCharLoc(true).line, 3u) << "a lone CR ends a line too";
  EXPECT_EQ(lonecr->GetEndingCharLoc(true).column, 5u);

  Token empty(chunk());
  empty.SetPosition(4, 0, 0, 9, 0, 30);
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
    t->SetText(text.data(), text.size());
    t->SetPosition(3, 0, 12, 4, 10, 40);
    t->Extra()->fline = 7;
    t->MarkWithSqlVersion("9.2.0");
    copy = new (other) Token(other, *t);
    text.assign("XXXXXXXXXX");
    m_list->DeleteChunk(src);
  }
  EXPECT_EQ(copy->m_id, 10068u);
  EXPECT_EQ(copy->GetCharLoc(), Location(3, 4, 40));
  EXPECT_EQ(copy->FLine(), 7u);
  EXPECT_EQ(copy->ByteOffset(), 12u);
  EXPECT_EQ(S(copy->GetSqlVersion()), "9.2.0");
  EXPECT_EQ(copy->GetNode(), nullptr);
  EXPECT_EQ(S(*copy->GetText(0)), "identifier");
}

// A token has no vtable: the word of its chunk, side record and leaf-node
// bit comes first, where a guarded object's vtable pointer is, and every
// way it changes leaves the handle guard readable as a live token's.
TEST_F(TokenTest, HandleGuardStaysLiveWhateverTheChunkWordHolds) {
  Script("a");
  Token* t = Tok(10068, "a");
  Node* leaf = new (chunk()) Node(t, chunk());  // elsewhere than after the token: the side record holds it
  const struct {
    const char* what;
    void (*change)(Token*, Chunk*, Node*);
  } steps[] = {
      {"made", [](Token*, Chunk*, Node*) {}},
      {"positions kept in the side record", [](Token* tok, Chunk*, Node*) { tok->Side(); }},
      {"chunk set again", [](Token* tok, Chunk* c, Node*) { tok->SetChunk(c); }},
      {"leaf node set again", [](Token* tok, Chunk*, Node* n) { tok->SetNode(n); }},
  };
  for (const auto& s : steps) {
    s.change(t, chunk(), leaf);
    EXPECT_EQ(GuardOf(t)->GetCookie(), GUARD_LIVE) << s.what;
    EXPECT_EQ(GuardOf(t)->GetClassType(), static_cast<unsigned int>(HT_TOK)) << s.what;
    EXPECT_FALSE(GuardOf(t)->IsKilled()) << s.what;
    EXPECT_EQ(t->GetChunk(), chunk()) << s.what;
    EXPECT_EQ(t->GetNode(), leaf) << s.what;
  }
  t->~Token();
  EXPECT_EQ(GuardOf(t)->GetCookie(), GUARD_DEAD);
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
  // The extra record the positions made holds no version: it reads "0",
  // in a copy as well.
  EXPECT_EQ(S(b->GetSqlVersion()), "0");
  Token* copy = new (chunk()) Token(chunk(), *b);
  EXPECT_EQ(copy->FLine(), 2u);
  EXPECT_EQ(S(copy->GetSqlVersion()), "0");
  b->MarkWithSqlVersion("9.2.0");
  EXPECT_EQ(S(b->GetSqlVersion()), "9.2.0");
  EXPECT_EQ(S(copy->GetSqlVersion()), "0");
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
    t->SetText(script + c.byteoffset, std::strlen(c.text));
    ASSERT_EQ(std::string(t->m_text, t->m_textlen), c.text);
    chunk()->AppendToken(t);
    YYToken v = Value(nullptr);
    v.line = c.line;
    v.bytecol = c.bytecol;
    v.byteoffset = c.byteoffset;
    t->UpdateLineColSizeOffset(v);
    EXPECT_EQ(t->GetCharLoc(), c.chars) << c.text;
    EXPECT_EQ(t->CharSize(), c.size) << c.text;
    EXPECT_EQ(t->ByteOffset(), c.byteoffset) << c.text;
    EXPECT_EQ(t->m_bytecol, c.bytecol);
  }
}

}  // namespace zk7test

namespace zk7test {

// After a deep parse a token keeps beside itself only the positions its
// line, byte column and text do not give: character positions after a
// multi-byte character on its line, its own character size when its text
// holds one. Every other token has no side record until one is asked for.
TEST(TokenSideRecord, MadeOnlyWherePositionsDiffer) {
  struct Expect {
    const char* text;
    bool side;
    unsigned int line, bytecol, byteoffset, charcol, charsize, charoffset;
  };
  struct Case {
    bool utf8;
    const char* script;
    std::vector<Expect> tokens;  // the tokens of the first chunk checked, by text
  };
  const std::vector<Case> cases = {
      {true, "select a from t;", {{"select", false, 1, 1, 0, 1, 6, 0}, {"t", false, 1, 15, 14, 15, 1, 14}}},
      {true,
       "select '\xC3\xA9', b\n  from t;",
       {{"'\xC3\xA9'", true, 1, 8, 7, 8, 3, 7},
        {"b", true, 1, 14, 13, 13, 1, 12},
        {"from", false, 2, 3, 17, 3, 4, 16},
        {"t", false, 2, 8, 22, 8, 1, 21}}},
      {false, "select '\xC3\xA9', b\n  from t;", {{"'\xC3\xA9'", false, 1, 8, 7, 8, 4, 7}, {"b", false, 1, 14, 13, 14, 1, 13}}},
      {true,
       "select 1 from dual;\n-- \xE2\x82\xAC\nselect x from y;",
       {{"x", false, 3, 8, 7, 8, 1, 32}, {"y", false, 3, 15, 14, 15, 1, 39}}},
      // Tokens that start later lines: after a word, after CR LF, after a
      // comment that holds a line end, after an empty line.
      {false,
       "select a,\r\n  b\n/* x\ny */ c from\n\n t;",
       {{"b", false, 2, 3, 13, 3, 1, 13}, {"c", false, 4, 6, 25, 6, 1, 25}, {"t", false, 6, 2, 34, 2, 1, 34}}},
  };
  for (const Case& c : cases) {
    Shell shell(10, c.utf8);
    struct Owned {
      ChunkList* list;
      ~Owned() { list->Delete(); }
    } owned{shell.SeparateChunks(0, c.script, 0)};
    // The last chunk: the one after the others' multi-byte characters.
    Chunk* chunk = owned.list->GetFirstChunk();
    while (chunk != nullptr && owned.list->GetNextChunk(chunk) != nullptr) chunk = owned.list->GetNextChunk(chunk);
    ASSERT_NE(chunk, nullptr) << c.script;
    ASSERT_TRUE(chunk->ParseChunk(false)) << c.script;
    for (const Expect& e : c.tokens) {
      Token* t = chunk->m_tokens.GetFirst();
      while (t != nullptr && std::string(t->m_text, t->m_textlen) != e.text) t = t->GetNextToken();
      ASSERT_NE(t, nullptr) << c.script << " / " << e.text;
      EXPECT_EQ(t->SideIfMade() != nullptr, e.side) << c.script << " / " << e.text;
      EXPECT_EQ(t->m_line, e.line) << e.text;
      EXPECT_EQ(t->ByteCol(), e.bytecol) << e.text;
      EXPECT_EQ(t->ByteOffset(), e.byteoffset) << e.text;
      EXPECT_EQ(t->CharCol(), e.charcol) << e.text;
      EXPECT_EQ(t->CharSize(), e.charsize) << e.text;
      EXPECT_EQ(t->CharOffset(), e.charoffset) << e.text;
      // The word that holds the chunk holds the side record once it is
      // made: the chunk reads the same either way, and after an extra
      // record is made too.
      EXPECT_EQ(t->GetChunk(), chunk) << e.text;
      // The lexer's leaf node lies right after its token: no word for it.
      Node* leaf = t->GetNode();
      ASSERT_NE(leaf, nullptr) << e.text;
      EXPECT_EQ(leaf->GetFirstToken(), t) << e.text;
      EXPECT_EQ(reinterpret_cast<const char*>(leaf), reinterpret_cast<const char*>(t) + sizeof(Token)) << e.text;
      ASSERT_NE(t->Extra(), nullptr) << e.text;
      EXPECT_NE(t->SideIfMade(), nullptr) << e.text;
      EXPECT_EQ(t->GetChunk(), chunk) << e.text;
      EXPECT_EQ(t->GetNode(), leaf) << e.text;
      EXPECT_EQ(t->CharOffset(), e.charoffset) << e.text;
      // A leaf node made elsewhere is kept in the side record, until the
      // one right after the token is its leaf again.
      Node* other = new (chunk) Node(t, chunk);
      EXPECT_EQ(t->GetNode(), other) << e.text;
      EXPECT_EQ(t->GetChunk(), chunk) << e.text;
      t->SetNode(leaf);
      EXPECT_EQ(t->GetNode(), leaf) << e.text;
      t->SetNode(nullptr);
      EXPECT_EQ(t->GetNode(), nullptr) << e.text;
      t->SetNode(leaf);
      EXPECT_EQ(t->GetNode(), leaf) << e.text;
      EXPECT_EQ(t->GetChunk(), chunk) << e.text;
    }
  }
}

// Placing a token again replaces what its side record held, and a value
// that now follows from the token's fields is no longer kept apart.
TEST_F(TokenTest, PlacingAgainReplacesKeptPositions) {
  Script("ab cd");
  Token* t = Tok(10068, "cd");
  EXPECT_EQ(t->GetCharLoc(), Location(1, 4, 3));
  t->SetPosition(2, 5, 3, 9, 7, 30);
  EXPECT_EQ(t->GetCharLoc(), Location(2, 9, 30));
  EXPECT_EQ(t->CharSize(), 7u);
  t->SetPosition(1, 4, 3, 4, 2, 3);
  EXPECT_EQ(t->GetCharLoc(), Location(1, 4, 3));
  EXPECT_EQ(t->CharSize(), 2u);
  EXPECT_EQ(t->ByteOffset(), 3u);
  Token unplaced(chunk());
  EXPECT_EQ(unplaced.GetCharLoc(), Location(0, 0, 0));
  EXPECT_EQ(unplaced.CharSize(), 0u);
  EXPECT_EQ(unplaced.ByteOffset(), 0u);
}

}  // namespace zk7test

namespace zk7test {

// Tokens appended and placed from the lexer's values, in 8-bit text whose
// chunk list holds the script: each gets what the chunk's general
// computation gives, whether the values agree with the list's line table
// (nothing kept beside the token) or not (the positions that differ kept in
// the side record).
TEST(TokenAppendAndPlace, LexerValuesAgainstTheLineTable) {
  struct Tok {
    const char* text;  // the next occurrence in the script
    bool placed;       // false: appended without a place
    unsigned int line, bytecol, byteoffset;
    // What the token reads afterwards (a token appended without a place
    // is not checked).
    unsigned int charcol, charsize, charoffset, readbyteoffset;
    bool side;
  };
  struct Case {
    const char* name;
    const char* script;
    std::vector<Tok> tokens;
    // Where the chunk starts in the script (0: not set); the lexer's byte
    // offsets count from there.
    unsigned int startline = 0, startcol = 0;
  };
  const std::vector<Case> cases = {
      {"on one line, on later lines, after an empty line, after a token holding a line end",
       "ab cd\nef\n\ngh 'i\nj' k",
       {{"ab", true, 1, 1, 0, 1, 2, 0, 0, false},
        {"cd", true, 1, 4, 3, 4, 2, 3, 3, false},
        {"ef", true, 2, 1, 6, 1, 2, 6, 6, false},
        {"gh", true, 4, 1, 10, 1, 2, 10, 10, false},
        {"'i\nj'", true, 4, 4, 13, 4, 5, 13, 13, false},
        {"k", true, 5, 4, 19, 4, 1, 19, 19, false}}},
      {"a later line's column the line table contradicts",
       "ab\ncd",
       {{"ab", true, 1, 1, 0, 1, 2, 0, 0, false}, {"cd", true, 2, 3, 3, 3, 2, 3, 3, true}}},
      {"a later line's column after a token holding a line end, contradicted",
       "'a\nb' c",
       {{"'a\nb'", true, 1, 1, 0, 1, 5, 0, 0, false}, {"c", true, 2, 2, 6, 2, 1, 6, 6, true}}},
      {"a byte offset where the text does not lie",
       "ab\ncd",
       {{"ab", true, 1, 1, 0, 1, 2, 0, 0, false}, {"cd", true, 2, 1, 4, 1, 2, 4, 4, true}}},
      {"a column on the same line the text does not match",
       "ab cd",
       {{"ab", true, 1, 1, 0, 1, 2, 0, 0, false}, {"cd", true, 1, 5, 3, 5, 2, 3, 3, true}}},
      {"on the line of a token that keeps positions of its own, the column stepping as the text",
       "ab cd ef",
       {{"ab", true, 1, 1, 0, 1, 2, 0, 0, false},
        {"cd", true, 1, 5, 3, 5, 2, 3, 3, true},
        {"ef", true, 1, 8, 6, 8, 2, 6, 6, true}}},
      {"after a token appended without a place",
       "ab cd\nef",
       {{"ab", true, 1, 1, 0, 1, 2, 0, 0, false},
        {"cd", false, 0, 0, 0, 0, 0, 0, 0, false},
        {"ef", true, 2, 1, 6, 1, 2, 4, 6, true}}},
      {"a chunk that starts on a later line",
       "ab\ncd ef",
       {{"cd", true, 2, 1, 0, 1, 2, 3, 0, false}, {"ef", true, 2, 4, 3, 4, 2, 6, 3, false}},
       2, 1},
      {"a chunk start the first token's line and column contradict",
       "ab\ncd ef",
       {{"cd", true, 2, 1, 0, 1, 2, 4, 0, true}, {"ef", true, 2, 4, 3, 4, 2, 7, 3, true}},
       2, 2},
  };
  for (const Case& c : cases) {
    Shell shell(10, false);
    struct Owned {
      ChunkList* list;
      ~Owned() { list->Delete(); }
    } owned{shell.SeparateChunks(0, c.script, 0)};
    ChunkList* list = owned.list;
    Chunk* chunk = list->CreateChunk();
    chunk->m_start_line = c.startline;
    chunk->m_start_col = c.startcol;
    const std::string script(list->m_text, list->m_length);
    ASSERT_EQ(script, c.script) << c.name;
    std::size_t from = 0;
    for (const Tok& e : c.tokens) {
      const std::size_t at = script.find(e.text, from);
      ASSERT_NE(at, std::string::npos) << c.name << " / " << e.text;
      from = at + std::strlen(e.text);
      Token* t = new (chunk) Token(chunk, RPT_Identifier_, list->m_text + at, std::strlen(e.text));
      if (!e.placed) {
        chunk->AppendToken(t);
        continue;
      }
      YYToken v;
      std::memset(static_cast<void*>(&v), 0, sizeof(v));
      v.text = t->m_text;
      v.len = t->m_textlen;
      v.line = e.line;
      v.bytecol = e.bytecol;
      v.byteoffset = e.byteoffset;
      v.token = t;
      v.chunk = chunk;
      t->AppendAndPlace(chunk, v);
      EXPECT_EQ(chunk->m_tokens.GetLast(), t) << c.name << " / " << e.text;
      EXPECT_EQ(t->GetChunk(), chunk) << c.name << " / " << e.text;
      EXPECT_EQ(t->m_line, e.line) << c.name << " / " << e.text;
      EXPECT_EQ(t->ByteCol(), e.bytecol) << c.name << " / " << e.text;
      EXPECT_EQ(t->ByteOffset(), e.readbyteoffset) << c.name << " / " << e.text;
      EXPECT_EQ(t->CharCol(), e.charcol) << c.name << " / " << e.text;
      EXPECT_EQ(t->CharSize(), e.charsize) << c.name << " / " << e.text;
      EXPECT_EQ(t->CharOffset(), e.charoffset) << c.name << " / " << e.text;
      EXPECT_EQ(t->SideIfMade() != nullptr, e.side) << c.name << " / " << e.text;
    }
  }
}

}  // namespace zk7test
