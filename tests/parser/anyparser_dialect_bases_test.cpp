// Dialect bases and the Oracle family base: chunk settings and look-around.
#include <gtest/gtest.h>

#include "anyparser_chunk_fixture.h"
#include "anyparser_test_tables.h"
#include "dialects/oracle/ora_family_base.h"
#include "model/chunk.h"
#include "parser/dialect_bases.h"

using namespace ZK7NS;
using zk7test::Concrete;

namespace {

// Checks the dialect base parsers without running a grammar. Settings are written through a parser
// into its current chunk, so SetCurrentChunk() has to come first wherever a setting should last.
// The look-around tests call Load() with a text and the reader's start position, then ask what
// stands at that place or at a pointer into the text.
struct ChunkFixture : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
};

TEST_F(ChunkFixture, SettingsLiveInTheCurrentChunk) {
  Concrete<AnyMySqlParser> splitter, deep;
  splitter.SetCurrentChunk(chunk);
  deep.SetCurrentChunk(chunk);
  // One parser writes and the other one reads the setting, which works because both point to the
  // same chunk and keep no copy of their own.
  splitter.SetDoubleQuotedIdentifier(true);
  EXPECT_TRUE(deep.GetDoubleQuotedIdentifier());

  Concrete<AnyUdbParser> udb;
  EXPECT_FALSE(udb.GetDecimalPointIsComma());  // no chunk: neutral answers
  udb.SetDecimalPointIsComma(true);            // and nothing written
  udb.SetCurrentChunk(chunk);
  udb.SetDecimalPointIsComma(true);
  EXPECT_TRUE(udb.GetDecimalPointIsComma());
  EXPECT_FALSE(udb.HostIdentifiersEnabled());
  udb.EnableHostIdentifiers(true);
  EXPECT_TRUE(udb.HostIdentifiersEnabled());
}

TEST_F(ChunkFixture, NextStringDelimiterTakesOnlyQuotes) {
  Concrete<AnyzOSParser> p;
  p.SetCurrentChunk(chunk);
  Chunk* f = chunk;
  // The delimiter in force and the one for the next statement are separate settings; refused
  // values must leave the second one empty.
  f->EditSettings().string_delimiter = "'";
  EXPECT_EQ(p.GetStringDelimiterChar(), '\'');
  for (const char* bad : {"''", "`", "", "x"}) {
    p.SetNextStringDelimiter(bad);
    EXPECT_TRUE(f->Settings().next_string_delimiter.IsEmpty()) << bad;
  }
  p.SetNextStringDelimiter("\"");
  EXPECT_STREQ(f->Settings().next_string_delimiter.data(), "\"");
  f->EditSettings().string_delimiter = "";
  EXPECT_EQ(p.GetStringDelimiterChar(), 0);
}

TEST_F(ChunkFixture, KeywordTestUsesTheFamilyCharacters) {
  Concrete<AnyMySqlParser> mysql;
  Concrete<AnyOranamesParser> names;
  // The typed null picks the constructor that takes an AnyParserValue pointer.
  Concrete<AnyTSqlParser> tsql(static_cast<AnyParserValue*>(nullptr));
  mysql.Load("$begin", 0);
  names.Load("$begin", 0);
  // The character before the word decides. "$" can be part of a MySQL name, so "begin" is just the
  // tail of a longer word there, while for the names parser "$" ends a word and BEGIN stands
  // alone.
  EXPECT_FALSE(mysql.AtKeywordToken(mysql.GetInputStream() + 1, "BEGIN"));
  EXPECT_TRUE(names.AtKeywordToken(names.GetInputStream() + 1, "BEGIN"));
  tsql.Load("@go go ", 0);
  EXPECT_FALSE(tsql.AtKeywordToken(tsql.GetInputStream() + 1, "GO"));
  // Offset 1 is inside "@go", a variable name; offset 4 is the separate "go" after the blank.
  EXPECT_TRUE(tsql.AtKeywordToken(tsql.GetInputStream() + 4, "GO"));
  Concrete<AnyOracleParser> ora;
  ora.Load("a&begin", 0);
  EXPECT_FALSE(ora.AtKeywordToken(ora.GetInputStream() + 2, "BEGIN"));
}

TEST_F(ChunkFixture, PostgresStringsAndAnsiQuotes) {
  Concrete<AnyPgSqlParser> pg;
  pg.Load("x U&'a'", 2);
  EXPECT_TRUE(pg.IsStringStarted());
  // The same question asked for the start of the text, the "x", and not for the reader's position
  // on "U".
  EXPECT_FALSE(pg.IsStringStarted(pg.GetInputStream()));
  // No chunk has been set for this parser, so the value has no place to go and the getter keeps
  // its neutral answer.
  pg.SetPgSqlAnsiQuotes(true);
  EXPECT_FALSE(pg.GetPgSqlAnsiQuotes());
  Concrete<AnyNetezzaParser> nz;
  nz.Load("e'a'", 0);
  EXPECT_FALSE(nz.IsStringStarted());
}

TEST_F(ChunkFixture, LabelScanOfTheParserReader) {
  Concrete<AnyzOSParser> zos;
  zos.Load("lbl: BEGIN ATOMIC", 3);
  EXPECT_TRUE(zos.ThisLabelFollowedBySuitableKeyword());
  zos.Load("lbl: SET x = 1", 3);
  EXPECT_FALSE(zos.ThisLabelFollowedBySuitableKeyword());
  Concrete<AnyOraRManParser> rman;
  // Nothing stands before the comma at position 0, which counts as neither digit nor space.
  rman.Load(",5", 0);
  EXPECT_FALSE(rman.PrecededByDigitOrSpace());
  rman.Load("1,5", 1);
  EXPECT_TRUE(rman.PrecededByDigitOrSpace());
}

TEST_F(ChunkFixture, SqlPlusSettings) {
  Concrete<AnyOracleParser> ora;
  ora.SetCurrentChunk(chunk);
  EXPECT_FALSE(ora.GetBlanklineTerm());
  // The setter takes the SQLBLANKLINES state and the getter tells whether a blank line ends the
  // statement, so the two are opposites.
  ora.SetBlanklineTerm(true);  // SQLBLANKLINES ON
  EXPECT_FALSE(ora.GetBlanklineTerm());
  ora.SetBlanklineTerm(false);
  EXPECT_TRUE(ora.GetBlanklineTerm());
  EXPECT_EQ(ora.GetSqlTerm(), ';');
  EXPECT_EQ(ora.GetBlockTerm(), '.');
  EXPECT_EQ(ora.GetDefineChar(), '&');
  EXPECT_EQ(ora.GetSqlplusVersion(), 90000);
  ora.SetSqlTerm('#');
  ora.SetEscape('\\');
  EXPECT_EQ(ora.GetSqlTerm(), '#');
  EXPECT_EQ(ora.GetEscape(), '\\');
  ora.SetCmdSep(0);
  EXPECT_EQ(ora.GetCmdSep(), 0);
}

TEST_F(ChunkFixture, OracleTerminatorsOnTheParserReader) {
  Concrete<AnyOracleParser> ora;
  ora.SetCurrentChunk(chunk);
  // Position 11 is the slash, alone on its line apart from blanks.
  ora.Load("select 1\n  /  \n", 11);
  EXPECT_TRUE(ora.HaveTerminatingSlash());
  ora.Load("select 1; -- x\n", 8);
  EXPECT_TRUE(ora.HaveSqlTerminator());
  ora.SetSqlTerm(0);  // SQLTERMINATOR OFF
  EXPECT_FALSE(ora.HaveSqlTerminator());
  // Position 9 is the hyphen; blanks between it and the newline do not stop it from continuing the
  // line.
  ora.Load("prompt a -  \nb", 9);
  EXPECT_TRUE(ora.AtContinuation(ora.GetInputStream() + 9));
  ora.SkipContinuation(false);
  EXPECT_EQ(ora.ReadCharacter(), 'b');
  EXPECT_STREQ(ora.WithoutContinuation(GLRString("PROMPT a -\n  b"), true).data(), "PROMPT a  b");
  ora.Load("x\n  q'[a]'", 4);
  EXPECT_TRUE(ora.HaveBeginingOfString());
  EXPECT_TRUE(ora.IsWhiteSpaceBeforeReadChar());
  // The inner $IF has its own $END, so the search has to count nesting and stop at the second
  // $END, the one followed by c.
  ora.Load("$ELSE $IF a $END b $END c", 0);
  ora.FindMatchingCCEnd();
  EXPECT_TRUE(ora.AtCIString("$END c"));
}

}  // namespace
