// The SQL*Plus lexer through the parser: the chunk tokens (text and kind)
// it makes for word prefixes, numbers, literals, comments and free texts.
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/ora_sqlplus_parser.h"
#include "model/kind_names.h"
#include "model/token.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

using namespace ZK7NS;

namespace {

// Runs one command text at a time through the SQL*Plus parser and compares the tokens left in the
// chunk, written as text:kind pairs, with an expected list. Parse clears the chunk, feeds the
// parser and returns its verdict; Tokens then reads the same chunk, so it describes the latest
// Parse. Chunk and parser live as long as the test, so a loop over cases also runs them one after
// another on the same objects.
struct SqlPlusLexer : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  OraSqlPlusParser p;
  std::string text;
  bool Parse(const std::string& t) {
    // The parser receives a bare pointer and length, so the bytes are kept in the fixture, where
    // they outlive the argument.
    text = t;
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(false, chunk, 0);
  }
  // "text:kind" per chunk token, kinds without their RPT_ prefix.
  std::string Tokens() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      Token* t = ap_chunk_TokenAt(chunk, i);
      std::string k = RpNameOfKind(t->GetID());
      if (k.rfind("RPT_", 0) == 0) k = k.substr(4);
      if (!out.empty()) out += " ";
      out += std::string(t->GetTextPtr(), t->GetTextLength()) + ":" + k;
    }
    return out;
  }
};

TEST_F(SqlPlusLexer, TokenForms) {
  struct Case {
    const char* input;
    const char* tokens;
  } cases[] = {
      // LIST, DEL, PAGESIZE and COLUMN prefixes.
      {"l 2", "l:LIST 2:CommandTail"},
      {"l", "l:LIST"},
      {"del3", "del:DEL 3:CommandTail"},
      {"set pages 0", "set:SET pages:PAGESIZE 0:IntegerLiteral"},
      {"col x", "col:COLUMN x:SqlPlusLiteral"},
      {"set colsep |", "set:SET colsep:COLSEP |:OtherCharacter"},
      // REMARK ends at its stop bytes.
      {"rem***", "rem:REMARK ***:CommandTail"},
      // Numbers.
      {"exit -1", "exit:EXIT -1:IntegerLiteral"},
      {"exit 1.5e+3", "exit:EXIT 1.5e+3:IntegerLiteral"},
      {"exit 2e", "exit:EXIT 2e:IntegerLiteral"},
      // Literals.
      {"define x = N'it''s'", "define:DEFINE x:Identifier_ =:Equal N'it''s':StringLiteral"},
      {"define x = a'b,c\"d", "define:DEFINE x:Identifier_ =:Equal a'b,c\"d:Identifier_"},
      {"undefine \"my var\"", "undefine:UNDEFINE \"my var\":Identifier_"},
      // Host commands and script calls.
      {"!ls", "!:HOST ls:CommandTail"},
      {"@@x.sql", "@@:AtAtSign x.sql:SqlPlusLiteral"},
      {"start a.sql;", "start:START a.sql;:SqlPlusLiteral"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input;
    EXPECT_EQ(Tokens(), c.tokens) << c.input;
  }
}

// One letter after the full word makes it a plain identifier, and SET then rejects it. The tokens
// can still be read after the failed parse.
TEST_F(SqlPlusLexer, PagesizePrefixNeedsItsEnd) {
  EXPECT_FALSE(Parse("set pagesizex 0"));
  EXPECT_EQ(Tokens(), "set:SET pagesizex:Identifier_ 0:IntegerLiteral");
}

// The token keeps the semicolon and has eight characters, while the free text reported by the
// parser has seven.
TEST_F(SqlPlusLexer, FreeTextStopsBeforeTheTerminator) {
  EXPECT_TRUE(Parse("spool out.lst;"));
  EXPECT_EQ(Tokens(), "spool:SPOOL out.lst;:SqlPlusLiteral");
  ZK7NSRK::TextRef ft = p.GetFreeText();
  EXPECT_EQ(std::string(ft.text, ft.length), "out.lst");
}

// The blank between the quotes does not split the name, and the quotes stay in the token text. The
// 1 after the closing quote is a token of its own.
TEST_F(SqlPlusLexer, QuotedNameKeepsBlanks) {
  EXPECT_TRUE(Parse("@\"my dir/x.sql\" 1"));
  EXPECT_EQ(Tokens(), "@:AtSign \"my dir/x.sql\":SqlPlusLiteral 1:IntegerLiteral");
}

// Both dashes come out as MinusSign tokens and b is still read.
TEST_F(SqlPlusLexer, DashesInsideALineAreNoComment) {
  EXPECT_TRUE(Parse("break on a -- b"));
  EXPECT_EQ(Tokens(), "break:BREAK on:ON a:Identifier_ -:MinusSign -:MinusSign b:Identifier_");
}

// At the start of the input the same two dashes turn the whole line into one token, and the parse
// succeeds.
TEST_F(SqlPlusLexer, CommentAloneIsACommand) {
  EXPECT_TRUE(Parse("-- just a note"));
  EXPECT_EQ(Tokens(), "-- just a note:bad_ID");
}

TEST_F(SqlPlusLexer, LoneUnderscoreDoesNotParse) { EXPECT_FALSE(Parse("_")); }

}  // namespace
