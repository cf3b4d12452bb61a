// The DB2 LUW grammar frame: empty, statement and comment chunks, the CALL
// note of the chunk root, the directives and their effects, and the
// per-chunk reset of the parser.
#include "udb_fixture.h"

#include "model/chunklist.h"
#include "model/shell.h"

namespace {

using zk7test::Case;
using zk7test::RunCases;
using zk7test::UdbFixture;
using namespace ZK7NS;

TEST_F(UdbFixture, ChunkRootOfEmptyStatementAndCommentChunks) {
  EXPECT_TRUE(Parse("  "));
  EXPECT_EQ(Tree(), "Chunk()");
  EXPECT_TRUE(Parse("SELECT A FROM T"));
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
                    "Expr(QName(A)))))) From(FROM TableRefList(TableRef(Expr(QName(T))))))))))");
  EXPECT_EQ(Messages(), "");
  EXPECT_TRUE(Parse("-- note", 4));
  EXPECT_EQ(Tree(), "Chunk(ChunkComment(-- note))");
  EXPECT_TRUE(Parse("/* a */ /* b */", 3));
  EXPECT_EQ(Tree(), "Chunk(ChunkComment(/* a */ /* b */))");
  // Outside comment chunks, comments never reach the grammar.
  EXPECT_TRUE(Parse("/* a */", 1));
  EXPECT_EQ(Tree(), "Chunk()");
}

TEST_F(UdbFixture, CallAtChunkLevelCarriesItsNote) {
  Parse("CALL p(1)");
  EXPECT_EQ(Notes(), "/8.1.0//Dynamically prepared CALL statement");
  EXPECT_EQ(Messages(), "");
}

TEST_F(UdbFixture, DirectiveTreesAndMessages) {
  RunCases(*this, {
      {"zk7pragma chunk_terminator '@'", "ZK7Pragma(zk7pragma chunk_terminator '@')", "", ""},
      {"zk7pragma string_delimiter 'xy'", "ZK7Pragma(zk7pragma string_delimiter 'xy')", "",
       "1:String delimiter can only be a single or double quote"},
      {"zk7pragma parameter_marker_prefix '::'", "ZK7Pragma(zk7pragma parameter_marker_prefix '::')", "",
       "2:Parameter marker prefix: only the first character is used"},
      {"zk7pragma parameter_marker_suffix 'ab'", "ZK7Pragma(zk7pragma parameter_marker_suffix 'ab')", "",
       "2:Parameter marker suffix: only the first character is used"},
      {"zk7pragma parameter_marker_escape 'ab'", "ZK7Pragma(zk7pragma parameter_marker_escape 'ab')", "",
       "2:Parameter marker escape: only the first character is used"},
      {"ZK7PRAGMA GENERATE_MESSAGE SEVERITY = TEST", "ZK7Pragma(ZK7PRAGMA GENERATE_MESSAGE SEVERITY = TEST)", "",
       "4:ZK7PRAGMA generated syntax message with severity TEST"},
      // Followed only by a comment, a directive still acts.
      {"zk7pragma generate_message severity = error -- why", "ZK7Pragma(zk7pragma generate_message severity = error)",
       "", "1:ZK7PRAGMA generated syntax message with severity ERROR"},
      {"zk7pragma extension db2_oracle_compatibility on",
       "ZK7Pragma(zk7pragma extension db2_oracle_compatibility on)", "", ""},
  });
  // The tree is built directly below the statement list.
  Parse("zk7pragma decimal_point_is_comma on");
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(ZK7Pragma(zk7pragma decimal_point_is_comma on))))");
  chunk->m_decimal_point_is_comma = false;
}

TEST_F(UdbFixture, MessagesCarryTheParserName) {
  Parse("zk7pragma generate_message severity = info");
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  EXPECT_STREQ(ap_chunk_MessageAt(chunk, 0)->m_source.data(), "zk7pragma Udb");
  Parse("'open");
  ASSERT_GE(ap_chunk_MessageCount(chunk), 1u);
  EXPECT_STREQ(ap_chunk_MessageAt(chunk, 0)->m_source.data(), "lexer Udb");
}

TEST_F(UdbFixture, DirectiveSettingsAct) {
  Parse("zk7pragma chunk_terminator ''");
  EXPECT_STREQ(chunk->Settings().next_terminator.data(), "\n");
  Parse("zk7pragma string_delimiter '\"'");
  EXPECT_STREQ(chunk->Settings().next_string_delimiter.data(), "\"");
  chunk->EditSettings().next_string_delimiter = "";
  Parse("zk7pragma string_delimiter '\"\"'");
  EXPECT_STREQ(chunk->Settings().next_string_delimiter.data(), "");
  Parse("zk7pragma parameter_marker_prefix '#$'");
  EXPECT_STREQ(chunk->Settings().param_marker_prefix.data(), "#$");
  chunk->EditSettings().param_marker_prefix = "";
  Parse("zk7pragma decimal_point_is_comma on");
  EXPECT_TRUE(chunk->m_decimal_point_is_comma);
  // Not at the end of its chunk: nothing changes, the surplus is an error.
  Parse("zk7pragma decimal_point_is_comma off x");
  EXPECT_TRUE(chunk->m_decimal_point_is_comma);
  EXPECT_NE(Messages(), "");
  chunk->m_decimal_point_is_comma = false;
}

TEST_F(UdbFixture, OracleCompatibilityTouchesOnlyItsBit) {
  const unsigned int plsql = 8, embedded = 2;
  chunk->SetLanguageExtensions(embedded);
  Parse("zk7pragma extension db2_oracle_compatibility on");
  EXPECT_EQ(chunk->GetLanguageExtensions(), embedded | plsql);
  Parse("zk7pragma extension db2_oracle_compatibility off");
  EXPECT_EQ(chunk->GetLanguageExtensions(), embedded);
  chunk->SetLanguageExtensions(0);
}

TEST_F(UdbFixture, InitResetsTheLanguageStack) {
  // A block that failed half-way must not leave its PL/SQL entry behind.
  p.PushLang(0x140000, "block");
  Parse("SELECT 1 FROM t");
  EXPECT_FALSE(p.ParsingPlSql());
  EXPECT_EQ(Lex("1..2"), "IntegerLiteral[1] DotDot[..] IntegerLiteral[2]");
}

TEST_F(UdbFixture, ParametersMarkersFollowThePrefix) {
  chunk->EditSettings().param_marker_prefix = "#";
  EXPECT_EQ(Lex("#p1 + x"), "BindIdentifier[#p1] '+'[+] Identifier[x]");
  // With a suffix, a marker runs to it; one that never ends is reported.
  chunk->EditSettings().param_marker_suffix = "#";
  EXPECT_EQ(Lex("#a b# #open"), "BindIdentifier[#a b#] BindIdentifier[#open]");
  EXPECT_EQ(Messages(), "1:Unbalanced parameter marker near end of chunk");
  chunk->EditSettings().param_marker_prefix = "";
  chunk->EditSettings().param_marker_suffix = "";
}

// The chunk list applies a directive before it cuts the next statement.
// The library does not give DB2 LUW its deep parser yet, so the list is
// handed a UdbParser (which it owns and deletes) before its first cut.
TEST(UdbDirectives, DirectivesReachTheFollowingChunks) {
  Shell shell(40, true);
  std::string script =
      "zk7pragma chunk_terminator '@';\nSELECT 1 FROM t@\nzk7pragma string_delimiter '\"'@\n"
      "SELECT \"text\" FROM t@\n";
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  ASSERT_EQ(list->GetStandardDeepParser(), nullptr);
  list->m_standard_parser = new UdbParser();
  list->m_standard_parser->SetOwningChunkList(list);
  std::vector<std::string> out;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) {
    std::string text(c->m_text.text, c->m_text.length);
    std::string kinds;
    if (text.rfind("SELECT", 0) == 0) {
      c->ParseChunk(false);
      for (unsigned int i = 0; i < ap_chunk_TokenCount(c); ++i)
        kinds += std::string(i ? " " : "") + RpNameOfKind(ap_chunk_TokenAt(c, i)->GetID());
    }
    out.push_back(text + "|" + c->m_terminator.data() + "|" + kinds);
  }
  list->Delete();
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[1], "SELECT 1 FROM t|@|RPT_SELECT RPT_IntegerLiteral RPT_FROM RPT_Identifier_");
  EXPECT_EQ(out[3], "SELECT \"text\" FROM t|@|RPT_SELECT RPT_StringLiteral RPT_FROM RPT_Identifier_");
}

}  // namespace
