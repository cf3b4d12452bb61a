// The Netezza grammar frame: empty and comment chunks, the directives and
// their effects, GENERATE STATISTICS, and statements not yet in the grammar.
#include "nz_fixture.h"

#include "model/chunklist.h"
#include "model/shell.h"

namespace {

using zk7test::Case;
using zk7test::NzFixture;
using zk7test::RunCases;
using namespace ZK7NS;

// The second argument of Parse is the chunk type, here 4 for a dash comment and 3 for a block
// comment. In a chunk of such a type the comment is the content itself and becomes a ChunkComment
// node. Blanks give a bare Chunk frame with no statement list in it.
TEST_F(NzFixture, FrameOfEmptyAndCommentChunks) {
  EXPECT_TRUE(Parse("  "));
  EXPECT_EQ(Tree(), "Chunk()");
  EXPECT_TRUE(Parse("-- note", 4));
  EXPECT_EQ(Tree(), "Chunk(ChunkComment(-- note))");
  EXPECT_TRUE(Parse("/* note */", 3));
  EXPECT_EQ(Tree(), "Chunk(ChunkComment(/* note */))");
  // Messages holds those of the latest parse, so this looks at the block comment chunk.
  EXPECT_EQ(Messages(), "");
}

// The number before the colon of a message is its severity: severity = info comes back as 3 and
// warning as 2, while errors carry 1. A message does not cost the statement its tree, as the
// refused delimiter 'x' shows. The name s.t passes silently, but d.s.t draws the warning about an
// extra dot.
TEST_F(NzFixture, DirectivesAndGenerateStatistics) {
  RunCases(*this, {
      {"zk7pragma chunk_terminator '/'", "ZK7Pragma(zk7pragma chunk_terminator '/')", "", ""},
      {"zk7pragma string_delimiter 'x'", "ZK7Pragma(zk7pragma string_delimiter 'x')", "",
       "1:String delimiter can only be a single or double quote"},
      {"zk7pragma parameter_marker_prefix '::'", "ZK7Pragma(zk7pragma parameter_marker_prefix '::')", "",
       "2:Parameter marker prefix: only the first character is used"},
      {"zk7pragma generate_message severity = info", "ZK7Pragma(zk7pragma generate_message severity = info)", "",
       "3:ZK7PRAGMA generated syntax message with severity INFO"},
      // Followed only by a comment, a directive still acts.
      {"zk7pragma generate_message severity = warning -- why", "ZK7Pragma(zk7pragma generate_message severity = warning)",
       "", "2:ZK7PRAGMA generated syntax message with severity WARNING"},
      {"GENERATE STATISTICS", "Todo(GENERATE STATISTICS)", "", ""},
      {"GENERATE EXPRESS STATISTICS ON s.t (a, b)",
       "Todo(GENERATE EXPRESS STATISTICS ON QName(s . t) ( ColumnList(Column(QName(a)) , Column(QName(b))) ))", "", ""},
      {"GENERATE STATISTICS ON d.s.t", "Todo(GENERATE STATISTICS ON QName(d . s . t))", "",
       "2:Probably an extra dot in the name"},
  });
}

// TABLE may be left out after LOCK and TRUNCATE, and the tree then simply lacks the token. The
// third text of a LOCK row stays the same with or without it.
TEST_F(NzFixture, TransactionsLocksTruncateAndGroom) {
  RunCases(*this, {
      {"BEGIN", "BeginTransaction(BEGIN)", "", ""},
      {"COMMIT WORK", "Commit(COMMIT WORK)", "", ""},
      {"ROLLBACK TRANSACTION", "Rollback(ROLLBACK TRANSACTION)", "", ""},
      {"LOCK t", "LockTable(LOCK LockTableItem(TableRefList(TableRef(Expr(QName(t))))))", "///LOCK TABLE", ""},
      {"LOCK TABLE s.t IN ACCESS EXCLUSIVE MODE",
       "LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr(QName(s . t)))) IN LockMode(ACCESS EXCLUSIVE) MODE))",
       "///LOCK TABLE", ""},
      {"TRUNCATE TABLE t", "TruncateTable(TRUNCATE TABLE QName(t))", "", ""},
      {"TRUNCATE s.t", "TruncateTable(TRUNCATE QName(s . t))", "", ""},
      {"GROOM TABLE t RECORDS ALL RECLAIM BACKUPSET DEFAULT",
       "GroomTable(GROOM TABLE QName(t) RECORDS ALL RECLAIM BACKUPSET DEFAULT)", "", ""},
      {"GROOM TABLE t VERSIONS", "GroomTable(GROOM TABLE QName(t) VERSIONS)", "", ""},
  });
  // Lock modes are not free text: ACCESS EXCLUSIVE parses above, but this run of words is a syntax
  // error.
  Parse("LOCK TABLE t IN SHARE UPDATE EXCLUSIVE MODE");
  EXPECT_EQ(Messages(), "1:Expecting: ");
}

// SHOW keeps the names it is given as plain tokens, not as QName nodes. CATEGORY and COHORT are
// parsed in full and then reported as not supported, so a message of severity 1 does not by itself
// mean that the text failed to parse.
TEST_F(NzFixture, ShowStatements) {
  RunCases(*this, {
      {"SHOW SESSION ALL VERBOSE", "Show(SHOW SESSION ALL VERBOSE)", "", ""},
      {"SHOW PROCEDURE p", "Show(SHOW PROCEDURE p)", "", ""},
      {"SHOW SYSTEM DEFAULT MATERIALIZE REFRESH THRESHOLD", "Show(SHOW SYSTEM DEFAULT MATERIALIZE REFRESH THRESHOLD)", "", ""},
      {"SHOW TIME ZONE", "Show(SHOW TIME ZONE)", "", ""},
      {"SHOW my_var", "Show(SHOW my_var)", "", ""},
      {"SHOW CATEGORY ALL", "Show(SHOW CATEGORY ALL)", "", "1:SHOW CATEGORY is currently not supported"},
      {"SHOW COHORT NAME c HIERARCHY", "Show(SHOW COHORT NAME c HIERARCHY)", "", "1:SHOW COHORT is currently not supported"},
      // A crypto key by keystore and key, each ALL or a name.
      {"SHOW CRYPTO KEY ALL.ALL", "Show(SHOW CRYPTO KEY ALL . ALL)", "", ""},
      {"SHOW CRYPTO KEY ks.k1", "Show(SHOW CRYPTO KEY ks . k1)", "", ""},
      {"SHOW CRYPTO KEY ks.ALL", "Show(SHOW CRYPTO KEY ks . ALL)", "", ""},
      {"SHOW CRYPTO KEY ALL . k1", "Show(SHOW CRYPTO KEY ALL . k1)", "", ""},
  });
  // The key needs its keystore.
  Parse("SHOW CRYPTO KEY k1");
  EXPECT_EQ(Messages(), "1:Expecting: ");
}

// The names of one DROP TABLE share a single DropTable node, with the comma kept between them. The
// node does not always carry the name of the object: HISTORY CONFIGURATION comes out as DropGroup.
TEST_F(NzFixture, DropStatements) {
  RunCases(*this, {
      {"DROP TABLE a, b.c", "DropTable(DROP TABLE QName(a) , QName(b . c))", "", ""},
      {"DROP VIEW d.s.v", "DropView(DROP VIEW QName(d . s . v))", "", "2:Probably an extra dot in the name"},
      {"DROP SEQUENCE s.q", "DropSequence(DROP SEQUENCE QName(s . q))", "", ""},
      {"DROP HISTORY CONFIGURATION h", "DropGroup(DROP HISTORY CONFIGURATION QName(h))", "", ""},
      {"DROP CRYPTO KEY k1.k2", "DropCryptoKey(DROP CRYPTO KEY k1 . k2)", "", ""},
      {"DROP KEYSTORE ks PASSWORD 'pw'", "DropKeystore(DROP KEYSTORE QName(ks) PASSWORD Expr('pw'))", "", ""},
      {"DROP SESSION 42", "DropSession(DROP SESSION 42)", "", ""},
      {"DROP COHORT c", "DropCohort(DROP COHORT QName(c))", "", "1:DROP COHORT is currently not supported"},
  });
  // The three-part limit differs by statement. DROP VIEW d.s.v parses with a warning, while a
  // synonym of three parts is a syntax error.
  Parse("DROP SYNONYM a.b.c");
  EXPECT_EQ(Messages(), "1:Expecting: ");
}

// A negative threshold is two tokens, so -5 is shown as "- 5". The value of DATESTYLE is wrapped
// in an Expr node, but the value in enable_x = 1 stays a plain token.
TEST_F(NzFixture, SetAndResetStatements) {
  RunCases(*this, {
      {"SET TRANSACTION ISOLATION LEVEL READ COMMITTED", "Set(SET TRANSACTION ISOLATION LEVEL READ COMMITTED)", "", ""},
      {"SET SESSION READ ONLY", "Set(SET SESSION READ ONLY)", "", ""},
      {"SET SYSTEM DEFAULT QUERYTIMEOUT TO UNLIMITED", "Set(SET SYSTEM DEFAULT QUERYTIMEOUT TO UNLIMITED)", "", ""},
      {"SET SYSTEM DEFAULT MATERIALIZE THRESHOLD TO -5", "Set(SET SYSTEM DEFAULT MATERIALIZE THRESHOLD TO - 5)", "", ""},
      {"SET DATESTYLE TO 'ISO'", "Set(SET DATESTYLE TO Expr('ISO'))", "", ""},
      {"SET enable_x = 1", "Set(SET enable_x = 1)", "", ""},
      {"SET TIME ZONE LOCAL", "Set(SET TIME ZONE LOCAL)", "", ""},
      {"RESET TIME ZONE", "Reset(RESET TIME ZONE)", "", ""},
      {"RESET my_var", "Reset(RESET my_var)", "", ""},
  });
  // DEFPRIORITY refuses a plain number, whereas MATERIALIZE THRESHOLD above takes one, even with a
  // sign.
  Parse("SET SYSTEM DEFAULT DEFPRIORITY TO 3");
  EXPECT_EQ(Messages(), "1:Expecting: ");
}

// Parsing a directive writes its value to the chunk. The terminator and the string delimiter go to
// the next_ texts of the settings, but the decimal comma flag is set on the chunk directly. The
// checks therefore read the chunk after each parse, not the tree.
TEST_F(NzFixture, DirectiveSettingsAct) {
  Parse("zk7pragma chunk_terminator ''");
  EXPECT_STREQ(chunk->Settings().next_terminator.data(), "\n");
  Parse("zk7pragma chunk_terminator '" + std::string(150, '#') + "'");
  // A terminator is cut to 100 characters: of the 150 given, the first 100 are kept and the rest
  // dropped.
  EXPECT_EQ(std::string(chunk->Settings().next_terminator.data()), std::string(100, '#'));
  Parse("zk7pragma string_delimiter '\"'");
  // The double quote is one of the two delimiters allowed, so it is stored, here as the setting
  // for what follows.
  EXPECT_STREQ(chunk->Settings().next_string_delimiter.data(), "\"");
  Parse("zk7pragma decimal_point_is_comma on");
  EXPECT_TRUE(chunk->m_decimal_point_is_comma);
  Parse("zk7pragma decimal_point_is_comma off x");  // not at the end: no effect, a syntax error
  // The flag is still on from the parse before. Had the directive acted before the stray x was
  // seen, it would be off here.
  EXPECT_TRUE(chunk->m_decimal_point_is_comma);
  EXPECT_NE(Messages(), "");
  // A parse does not reset the flag, so it is switched off by hand.
  chunk->m_decimal_point_is_comma = false;
}

// Parse returns false on a syntax error. It returns true for a statement that is recognised but
// reported as not supported, such as REVERT.
TEST_F(NzFixture, StatementsNotInTheGrammarAreSyntaxErrors) {
  EXPECT_FALSE(Parse("VACUUM t"));
  EXPECT_EQ(Messages(), "1:Expecting: ");
}

// The chunk list applies a directive before it cuts the next statement.
// The library gives Netezza no deep parser yet, so the list is handed a
// NetezzaParser (which it owns and deletes) before its first cut.
TEST(NzDirectives, TerminatorDirectiveCutsTheFollowingChunks) {
  // 70 is the same value that the fixture is built with. The test uses a real shell in place of
  // the fixture because it is the chunk list that does the cutting.
  Shell shell(70, true);
  std::string script = "zk7pragma chunk_terminator '/';\nselect 1; select 2\n/\nselect 3/";
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  // The line below overwrites this pointer, so the test stops here if the list already has a
  // parser.
  ASSERT_EQ(list->GetStandardDeepParser(), nullptr);
  list->m_standard_parser = new NetezzaParser();
  // The parser must know its list before GetFirstChunk starts the cutting, or the directive in the
  // first chunk could not change how the rest is cut.
  list->m_standard_parser->SetOwningChunkList(list);
  std::vector<std::string> texts;
  // The chunks are taken strictly in order, since a directive acts on those after it. The text of
  // a chunk is read by its length, not up to a closing zero.
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c))
    texts.push_back(std::string(c->m_text.text, c->m_text.length) + "|" + c->m_terminator.data());
  // The texts are copies, so they can still be compared once the list is gone. Neither the list,
  // its chunks nor the parser may be used after this call.
  list->Delete();
  // The directive itself still ends at the semicolon. From then on the slash cuts, so the
  // semicolon in "select 1; select 2" is ordinary text of one chunk. The terminator and the line
  // breaks around a statement are not part of its text.
  EXPECT_EQ(texts, (std::vector<std::string>{"zk7pragma chunk_terminator '/'|;", "select 1; select 2|/", "select 3|/"}));
}

}  // namespace
