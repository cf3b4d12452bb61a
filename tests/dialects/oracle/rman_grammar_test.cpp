// The RMAN lexer and command grammar: tokens, trees, version notes and
// messages of representative commands, errors with their expected tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rman_fixture.h"

namespace zk7test {
namespace {

// Runs single RMAN commands through one fixture and compares what comes out as text. Lex gives the
// tokens as kind and spelling; Parse deep-parses the command into the fixture's chunk, whose
// messages and settings the tests then read. RunCases takes rows of command, expected tree,
// version notes and messages, where an empty string means that none are expected.
struct RManLexer : RManFixture {};
struct RManGrammar : RManFixture {};

TEST_F(RManLexer, Tokens) {
  // A doubled quote is no escape here: the literal closes at the second quote and a new one opens
  // right after it.
  EXPECT_EQ(Lex("'it''s'"), "StringLiteral['it'] StringLiteral['s']");
  EXPECT_EQ(Lex("10.2.0 10.2.0.4 1..5 1.5 2e3"),
            "VersionLiteral[10.2.0] VersionLiteral[10.2.0] DecimalLiteral[.4] IntegerLiteral[1] DotDot[..] "
            "IntegerLiteral[5] DecimalLiteral[1.5] FloatLiteral[2e3]");
  EXPECT_EQ(Lex("&1 & <> != >= <= || x'0f'"),
            "SUBST_LITERAL[&1] SUBST_LITERAL[&] NotEqual[<>] NotEqual[!=] GreaterThanOrEqual[>=] "
            "LessThanOrEqual[<=] Cat[||] HexLiteral[x'0f']");
  // No dash comments in RMAN; '#' comments become comment tokens.
  EXPECT_EQ(Lex("-- a # b\nc"), "'-'[-] '-'[-] Identifier[a] Identifier[c]");
  // The word right after SET comes out as an Identifier, the next one as the DB_NAME keyword; the
  // two also differ in case.
  EXPECT_EQ(Lex("SET DB_NAME db_name"), "SET[SET] Identifier[DB_NAME] DB_NAME[db_name]");
}

TEST_F(RManLexer, ErrorsKeepTheToken) {
  Parse("SQL 'open");
  EXPECT_EQ(Messages(), "1:Unbalanced string near end of chunk");
  Parse("CATALOG BACKUPPIECE x'0f");
  // Searching instead of comparing leaves room for further messages beside this one.
  EXPECT_NE(Messages().find("Unbalanced hex literal near end of chunk"), std::string::npos);
  Parse("HOST " + std::string(1000, 'a'));
  // The message quotes 999 of the 1000 letters and then three dots. Position 0 makes it the first
  // message, so those of the earlier Parse calls must be gone by now.
  EXPECT_EQ(Messages().find("1:Token too long: '" + std::string(999, 'a') + "...'"), 0u);
}

TEST_F(RManGrammar, ClientAndInstanceCommands) {
  // A version note has four fields parted by slashes, the last of them naming the feature. Several
  // notes are joined by a bar, as in the DUPLICATE row further down.
  RunCases(*this, {
      {"CONNECT TARGET", "Connect(CONNECT TARGET)", "", ""},
      {"CONNECT TARGET sys/pw@prod.world", "Connect(CONNECT TARGET ConnectStringSpec(sys / pw @ prod . world))", "", ""},
      {"@/u01/a.b/c.rman x 2", "RunScript(@ /u01/a.b/c.rman x 2)", "", ""},
      {"STARTUP FORCE PFILE = /u01/init.ora",
       "Startup(STARTUP StartupList(StartupItem(FORCE) StartupItem(PFILE = /u01/init.ora)))", "", ""},
      {"SPOOL LOG TO '/tmp/a b.log' APPEND", "Spool(SPOOL LOG TO '/tmp/a b.log' APPEND)", "", ""},
      {"ALTER CLONE DATABASE OPEN RESETLOGS",
       "AlterDatabase(ALTER CLONE DATABASE AlterDatabaseOption(OPEN RESETLOGS))", "0///CLONE", ""},
      {"DEBUG ON", "Debug(DEBUG ON)", "/0/9.0.0/DEBUG command", ""},
      {"SQL CHANNEL c1 'alter system switch logfile'",
       "Sql(SQL Channel(CHANNEL c1) Expr('alter system switch logfile'))", "", ""},
  });
}

TEST_F(RManGrammar, RunBlocksAndDirectives) {
  // DEBUG ON gives the same note inside a RUN block as at top level, and the last statement before
  // the brace needs no semicolon.
  RunCases(*this, {
      {"RUN { BACKUP DATABASE; DEBUG ON }",
       "Run(RUN { StmtList(Stmt(BackupDatabase(BACKUP BackupSpecList(BackupSpecItem(DATABASE)))) ; Stmt(Debug(DEBUG ON))) })",
       "/0/9.0.0/DEBUG command", ""},
      {"ZK7PRAGMA GENERATE_MESSAGE SEVERITY = WARNING", "ZK7Pragma(ZK7PRAGMA GENERATE_MESSAGE SEVERITY = WARNING)", "",
       "2:ZK7PRAGMA generated syntax message with severity WARNING"},
  });
  Parse("ZK7PRAGMA CHUNK_TERMINATOR '/' # then");
  // The directive works through the chunk's settings, and the comment behind it does not disturb
  // the value.
  EXPECT_EQ(std::string(chunk->Settings().next_terminator.data()), "/");
}

TEST_F(RManGrammar, ChannelsAndIdentifiers) {
  // A keyword such as backup may name a restore point. The number 5 may not, yet its tree is built
  // in full, so the message alone tells the two rows apart.
  RunCases(*this, {
      {"RUN { ALLOCATE CHANNEL c2 TYPE = sbt DEBUG 5; }",
       "Run(RUN { StmtList(Stmt(AllocateChannel(ALLOCATE CHANNEL c2 DeviceType(TYPE = DeviceSpecifier(sbt)) "
       "AllocOperandList(AllocOperandItem(DEBUG Expr(5))))) ;) })",
       "/0/9.0.1/ALLOCATE CHANNEL", ""},
      {"ALLOCATE CHANNEL FOR MAINTENANCE DEVICE TYPE DISK",
       "AllocateChannel(ALLOCATE CHANNEL FOR MAINTENANCE DeviceType(DEVICE TYPE DeviceSpecifier(DISK)))", "", ""},
      {"BACKUP DATABASE KEEP FOREVER RESTORE POINT backup",
       "BackupDatabase(BACKUP BackupSpecList(BackupSpecItem(DATABASE BackupSpecOperandList(BackupSpecOperandItem("
       "KeepOption(KEEP FOREVER RestorePoint(RESTORE POINT backup)))))))",
       "/11.1.0//RESTORE POINT", ""},
      {"BACKUP DATABASE KEEP FOREVER RESTORE POINT 5",
       "BackupDatabase(BACKUP BackupSpecList(BackupSpecItem(DATABASE BackupSpecOperandList(BackupSpecOperandItem("
       "KeepOption(KEEP FOREVER RestorePoint(RESTORE POINT 5)))))))",
       "/11.1.0//RESTORE POINT", "1:Invalid identifier: 5"},
  });
  // A channel with a name stands only in a RUN block: at top level only FOR
  // MAINTENANCE is expected.
  EXPECT_FALSE(Parse("ALLOCATE CHANNEL c1 DEVICE TYPE DISK"));
  // Stops the test before the message at index 0 is read when there is none.
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  EXPECT_EQ(std::string(ap_chunk_MessageAt(chunk, 0)->MakeExpectedTokenListText().data()), "FOR");
}

TEST_F(RManGrammar, BackupNotes) {
  // The literal level 2 brings a version note; the substitution &1, whose value is not in the
  // text, brings none. Bracketed groups do not nest: both DATAFILE items are children of one
  // BackupSpecList.
  RunCases(*this, {
      {"BACKUP INCREMENTAL LEVEL 2 DATABASE",
       "BackupDatabase(BACKUP BackupOperandList(BackupOperandItem(INCREMENTAL LEVEL Expr(2))) "
       "BackupSpecList(BackupSpecItem(DATABASE)))",
       "/0/10.0.1/INCREMENTAL LEVEL", ""},
      {"BACKUP INCREMENTAL LEVEL &1 DATABASE",
       "BackupDatabase(BACKUP BackupOperandList(BackupOperandItem(INCREMENTAL LEVEL Expr(&1))) "
       "BackupSpecList(BackupSpecItem(DATABASE)))",
       "", ""},
      {"BACKUP ( DATAFILE 1 ) ( DATAFILE 2 )",
       "BackupDatabase(BACKUP BackupSpecList(( BackupSpecItem(DATAFILE DataFileSpecList(DataFileSpecItem(Expr(1)))) ) "
       "( BackupSpecItem(DATAFILE DataFileSpecList(DataFileSpecItem(Expr(2)))) )))",
       "", ""},
      {"VALIDATE CHECK LOGICAL NOEXCLUDE DATABASE",
       "Validate(VALIDATE ValidatedOperand(CHECK LOGICAL) ValidatedOperand(NOEXCLUDE) ValidatedObject(DATABASE))", "", ""},
  });
  // The operands of the last row above, moved behind the object, no longer parse.
  EXPECT_FALSE(Parse("VALIDATE DATABASE CHECK LOGICAL NOEXCLUDE"));
}

TEST_F(RManGrammar, RestoreRecoverAndCatalog) {
  // In the BLOCKRECOVER row, 10 TO 12 is one list item and 20 the next. In the LIST row,
  // ARCHIVELOG ALL stands beside the object list and not in it.
  RunCases(*this, {
      {"RESTORE ( DATAFILE 1 CHANNEL c1 ) PREVIEW SUMMARY",
       "Restore(RESTORE ( RestoreObjectList(RestoreObjectItem(DATAFILE DataFileSpecList(DataFileSpecItem(Expr(1))))) "
       "RestoreOperandList(RestoreOperandItem(CHANNEL c1)) ) RestoreOptionList(RestoreOptionItem(PREVIEW SUMMARY)))",
       "", ""},
      {"BLOCKRECOVER DATAFILE 4 BLOCK 10 TO 12, 20",
       "Recover(BLOCKRECOVER RecoverSpecification(BblockObjectList(BblockObjectItem(DATAFILE DataFileSpecItem(Expr(4)) BLOCK "
       "BblockNumberList(BblockNumberItem(10 TO Expr(12)) , BblockNumberItem(20))))))",
       "/0/11.1.0/Recover database", ""},
      {"LIST BACKUP OF DATABASE ARCHIVELOG ALL",
       "List(LIST BACKUP OF ListObjList(ListObjItem(DATABASE)) ArchivelogRecordSpecifier(ARCHIVELOG ALL))", "", ""},
      {"EXECUTE GLOBAL SCRIPT s1 USING 'a' 2 &1", "ExecuteScript(EXECUTE GLOBAL SCRIPT s1 USING VarList('a' 2 &1))", "", ""},
      {"CREATE SCRIPT s1 COMMENT 'daily' { BACKUP DATABASE; }",
       "CreateScript(CREATE SCRIPT s1 CommentClause(COMMENT Expr('daily')) { StmtList(Stmt(BackupDatabase(BACKUP "
       "BackupSpecList(BackupSpecItem(DATABASE)))) ;) })",
       "", ""},
      {"DUPLICATE DATABASE TO dup NOREDO NORESUME",
       "DuplicateDatabase(DUPLICATE DATABASE TO dup DuplicateOptionList(DuplicateOptionItem(NOREDO) DuplicateOptionItem(NORESUME)))",
       "/11.2.0//NOREDO|/11.2.0//NORESUME", ""},
  });
}

}  // namespace
}  // namespace zk7test
