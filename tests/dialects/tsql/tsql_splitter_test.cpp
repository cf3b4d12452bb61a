// The T-SQL and Sybase batch splitters: chunk types, subtypes, names, texts
// and terminators of batches, GO lines, comments, strings, brackets, user
// batch commands, directives and the statement heads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {
namespace {

// A plain copy of what a chunk holds, so results can be compared after the chunk list is gone. The
// cases fill it by position, so the order of the fields is part of every expected value below.
struct Cut {
  int type;
  std::string name, text, term;
  // A case that leaves out the fifth value still checks the subtype: it then expects 900.
  int subtype = 900;
  bool operator==(const Cut& o) const {
    // Takes in every field. A field added to the struct but not here would go unchecked in all
    // cases.
    return type == o.type && name == o.name && text == o.text && term == o.term && subtype == o.subtype;
  }
};

// GoogleTest picks this up by argument lookup when an expectation fails; without it a mismatch
// would show as raw bytes. Texts are written unescaped, so a line break inside a chunk shows as
// one.
std::ostream& operator<<(std::ostream& os, const Cut& c) {
  return os << "{" << c.type << ", \"" << c.name << "\", \"" << c.text << "\", \"" << c.term << "\", " << c.subtype
            << "}";
}

// What a test can change on the shell before it splits. The first four fields are written to the
// shell even when a test leaves them alone, so these defaults, not the shell's own, apply.
struct Settings {
  const char* user_batch = "";
  bool commented_terminator = false;
  bool batch_is_batch = false;
  bool top_item = false;
  // Null keeps the terminator the shell starts with. An empty string is a different setting: it is
  // assigned, and GO lines then end nothing.
  const char* terminator = nullptr;
};

// Runs one script through a fresh shell, so no setting or state passes from one case to the next.
// The result owns its strings and refers to neither the shell nor the chunk list.
std::vector<Cut> Split(const std::string& script, unsigned int language = 20, const Settings& s = Settings()) {
  Shell shell(language, true);
  shell.m_user_batch_regexp = s.user_batch;
  shell.m_commented_terminator = s.commented_terminator;
  shell.m_batch_is_batch = s.batch_is_batch;
  shell.m_batch_is_top_item = s.top_item;
  if (s.terminator != nullptr) shell.m_terminator = s.terminator;
  // The settings above have to be on the shell by now, because they steer how the script is cut.
  // The script outlives the list, so its buffer stays valid while the chunks are read.
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::vector<Cut> cuts;
  // The text is copied by pointer and length, not up to a zero byte. A null text pointer is
  // replaced by an empty literal, since a std::string must not be built from null. Names and
  // terminators are read as zero-terminated strings.
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c))
    cuts.push_back(Cut{static_cast<int>(c->m_type), std::string(c->Name().data()),
                       std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length),
                       std::string(c->m_terminator.data()), static_cast<int>(c->m_subtype)});
  // Must follow the loop, which reads the chunks of this list. By now each value has been copied
  // into the cuts.
  list->Delete();
  return cuts;
}

// One script with its expected chunks in source order. An empty vector means that the script
// yields no chunk at all.
struct SplitCase {
  const char* script;
  std::vector<Cut> cuts;
};

void RunCases(const std::vector<SplitCase>& cases, unsigned int language = 20, const Settings& s = Settings()) {
  // Comparing whole vectors also checks the number and order of the chunks. A failed expectation
  // does not stop the loop, and the script is printed to tell which case failed.
  for (const SplitCase& c : cases) EXPECT_EQ(Split(c.script, language, s), c.cuts) << c.script;
}

TEST(TSqlSplitter, GoLinesEndBatches) {
  // The line break before GO goes into neither the text nor the terminator, and the blanks around
  // it are dropped: "  Go  " gives "Go", in the case the source uses. A GO with nothing before it
  // still makes a chunk, with empty text.
  RunCases({
      {"SELECT 1\nGO\nSELECT 2\ngo\n", {{140, "", "SELECT 1", "GO"}, {140, "", "SELECT 2", "go"}}},
      {"SELECT 1\n  Go  \nPRINT 'x'", {{140, "", "SELECT 1", "Go"}, {786, "", "PRINT 'x'", ""}}},
      // Text before GO on its line, GO; GOTO and GO( are no terminators.
      {"SELECT 1 GO\nGO", {{140, "", "SELECT 1 GO", "GO"}}},
      {"SELECT 1\nGO;\nGOTO done\nGO(\nGO", {{140, "", "SELECT 1\nGO;\nGOTO done\nGO(", "GO"}}},
      // The rest of the line belongs to the terminator; a dash comment after it starts the next cut.
      {"SELECT 1\nGO 5\nSELECT 2", {{140, "", "SELECT 1", "GO 5"}, {140, "", "SELECT 2", ""}}},
      {"SELECT 1\nGO -- end\nSELECT 2", {{140, "", "SELECT 1", "GO"}, {140, "", "-- end\nSELECT 2", ""}}},
      // A lone G at the very end is the start of a terminator; G with a line break is not.
      {"SELECT 1\nG", {{140, "", "SELECT 1", "G"}}},
      {"SELECT 1\nG\n", {{140, "", "SELECT 1\nG", ""}}},
      // Several statements stay one batch typed by the first.
      {"SELECT 1; SELECT 2\nGO", {{140, "", "SELECT 1; SELECT 2", "GO"}}},
      {"GO\n", {{2, "", "", "GO"}}},
      {"", {}},
      {"  \n\t", {}},
  });
}

TEST(TSqlSplitter, QuotesBracketsAndCommentsHideTerminators) {
  // A GO line inside an open quote, bracket or comment is plain text. A doubled closing character
  // does not close: after "]]" the bracket runs on to the next "]". One that is never closed runs
  // to the end of the script, so "SELECT [a\nGO\n" is one chunk without terminator.
  RunCases({
      {"SELECT 'a\nGO\nb'\nGO", {{140, "", "SELECT 'a\nGO\nb'", "GO"}}},
      {"SELECT [a\nGO\n]]b]\nGO", {{140, "", "SELECT [a\nGO\n]]b]", "GO"}}},
      {"SELECT 'a''\nGO\n'\nGO", {{140, "", "SELECT 'a''\nGO\n'", "GO"}}},
      {"SELECT [a\nGO\n", {{140, "", "SELECT [a\nGO", ""}}},
      {"SELECT 1 /* x\nGO\n*/\nGO", {{140, "", "SELECT 1 /* x\nGO\n*/", "GO"}}},
      // Nested block comments end at the outer "*/".
      {"SELECT 1 /* a /* b */\nGO\n*/\nGO", {{140, "", "SELECT 1 /* a /* b */\nGO\n*/", "GO"}}},
      {"SELECT \"a\nGO\nb\"\nGO", {{140, "", "SELECT \"a\nGO\nb\"", "GO"}}},
      // Leading comments are read over; the first statement types the batch.
      {"/* c */\nGO\n-- d\nGO", {{2, "", "/* c */", "GO"}, {2, "", "-- d", "GO"}}},
      {"/* c */ -- d\n/* e */ UPDATE t SET a = 1\nGO", {{146, "", "/* c */ -- d\n/* e */ UPDATE t SET a = 1", "GO"}}},
  });
  Settings commented;
  // Now GO lines count inside strings and comments as well. The first script, one chunk in the
  // cases above, becomes two: "SELECT 'a" and "b'", the second typed afresh from its own first
  // word.
  commented.commented_terminator = true;
  RunCases({
      {"SELECT 'a\nGO\nb'\nGO", {{140, "", "SELECT 'a", "GO"}, {38, "", "b'", "GO"}}},
      {"SELECT 1 /* x\nGO\n*/", {{140, "", "SELECT 1 /* x", "GO"}, {1, "", "*/", ""}}},
  }, 20, commented);
}

TEST(TSqlSplitter, OtherTerminators) {
  Settings semi;
  semi.terminator = ";";
  // The terminator has to stand on its own line here too. The semicolon right after "SELECT 1"
  // stays in the text, and the one on the next line ends the batch.
  RunCases({{"SELECT 1;\n;\nPRINT 2", {{140, "", "SELECT 1;", ";"}, {786, "", "PRINT 2", ""}}}}, 20, semi);
  Settings none;
  none.terminator = "";
  RunCases({{"SELECT 1\nGO\nSELECT 2", {{140, "", "SELECT 1\nGO\nSELECT 2", ""}}}}, 20, none);
}

TEST(TSqlSplitter, UserBatchCommands) {
  Settings run;
  run.user_batch = "RUN";
  // A matching line at the start of a line is a chunk of its own with an empty terminator. It also
  // ends the batch before it, which then has no terminator either.
  RunCases({
      {"--RUN x\nSELECT 1\nGO", {{294, "", "--RUN x", ""}, {140, "", "SELECT 1", "GO"}}},
      {"SELECT 1\n--RUN x\nSELECT 2", {{140, "", "SELECT 1", ""}, {294, "", "--RUN x", ""}, {140, "", "SELECT 2", ""}}},
      // With a blank before the dashes inside a batch the line stays in it.
      {"SELECT 1\n --RUN x\nGO", {{140, "", "SELECT 1\n --RUN x", "GO"}}},
  }, 20, run);
  // An expression that does not compile matches nothing.
  Settings bad;
  // An unclosed group. The comment line stays in the batch and GO must still end it.
  bad.user_batch = "(";
  RunCases({{"SELECT 1\n--x\nGO", {{140, "", "SELECT 1\n--x", "GO"}}}}, 20, bad);
}

TEST(TSqlSplitter, BatchAndTopItemSettings) {
  Settings batch;
  // The first statement no longer decides the type. The second GO gives an empty batch of type
  // 1030, where the default setting gives 2.
  batch.batch_is_batch = true;
  RunCases({{"SELECT 1\nGO\nGO\n", {{1030, "", "SELECT 1", "GO"}, {1030, "", "", "GO"}}}}, 20, batch);
  Settings top;
  // The comment at the top decides the type: 3 for a block comment, 4 for a dash comment. By
  // default both scripts would be 140, from their SELECT.
  top.top_item = true;
  RunCases({
      {"/* c */ SELECT 1\nGO", {{3, "", "/* c */ SELECT 1", "GO"}}},
      {"-- c\nSELECT 1\nGO", {{4, "", "-- c\nSELECT 1", "GO"}}},
  }, 20, top);
}

TEST(TSqlSplitter, StatementHeads) {
  // Many heads need more than the first word. "SELECT @total" is 140 until an "=" follows the
  // variable, which makes it 695, also behind DISTINCT and TOP. After WITH, the bracketed queries
  // are passed over and the main statement gives the type. "LOAD xyz" and "DISK x" fall back to
  // 38, the type of a procedure call.
  RunCases({
      {"SELECT @total = 0", {{695, "", "SELECT @total = 0", ""}}},
      {"SELECT DISTINCT TOP 5 PERCENT @v = a FROM t", {{695, "", "SELECT DISTINCT TOP 5 PERCENT @v = a FROM t", ""}}},
      {"SELECT @total\nGO", {{140, "", "SELECT @total", "GO"}}},
      {"SELECT TOP 5 * FROM t", {{140, "", "SELECT TOP 5 * FROM t", ""}}},
      {"((SELECT 1))", {{140, "", "((SELECT 1))", ""}}},
      {"WITH c AS (SELECT 1 AS n) DELETE FROM t", {{78, "", "WITH c AS (SELECT 1 AS n) DELETE FROM t", ""}}},
      {"WITH c (a) AS (SELECT (1)), d AS (SELECT 2) SELECT * FROM c", {{140, "", "WITH c (a) AS (SELECT (1)), d AS (SELECT 2) SELECT * FROM c", ""}}},
      {"WITH CHANGE_TRACKING_CONTEXT (@c) UPDATE t SET a = 1", {{146, "", "WITH CHANGE_TRACKING_CONTEXT (@c) UPDATE t SET a = 1", ""}}},
      {"WITH XMLNAMESPACES ('u' AS x) SELECT 1", {{391, "", "WITH XMLNAMESPACES ('u' AS x) SELECT 1", ""}}},
      {"EXEC sp_who", {{38, "", "EXEC sp_who", ""}}},
      {"sp_who\nGO", {{38, "", "sp_who", "GO"}}},
      {"EXEC ('SELECT 1')", {{203, "", "EXEC ('SELECT 1')", ""}}},
      {"EXECUTE AS USER = 'u'", {{298, "", "EXECUTE AS USER = 'u'", ""}}},
      {"{call p}", {{38, "", "{call p}", ""}}},
      {"UPDATE STATISTICS t", {{147, "", "UPDATE STATISTICS t", ""}}},
      {"SET @a = 1", {{192, "", "SET @a = 1", ""}}},
      {"SET @x.m(1)", {{38, "", "SET @x.m(1)", ""}}},
      {"SET NOCOUNT ON", {{141, "", "SET NOCOUNT ON", ""}}},
      {"SET TRANSACTION ISOLATION LEVEL SERIALIZABLE", {{202, "", "SET TRANSACTION ISOLATION LEVEL SERIALIZABLE", ""}}},
      {"BEGIN TRY SELECT 1 END TRY BEGIN CATCH END CATCH", {{36, "", "BEGIN TRY SELECT 1 END TRY BEGIN CATCH END CATCH", ""}}},
      {"BEGIN TRAN", {{35, "", "BEGIN TRAN", ""}}},
      {"END CONVERSATION @h", {{313, "", "END CONVERSATION @h", ""}}},
      {"OPEN MASTER KEY DECRYPTION BY PASSWORD = 'p'", {{320, "", "OPEN MASTER KEY DECRYPTION BY PASSWORD = 'p'", ""}}},
      {"CLOSE ALL SYMMETRIC KEYS", {{312, "", "CLOSE ALL SYMMETRIC KEYS", ""}}},
      {"CLOSE c1", {{211, "", "CLOSE c1", ""}}},
      {"BACKUP LOG db TO d", {{34, "", "BACKUP LOG db TO d", ""}}},
      {"RESTORE HEADERONLY FROM d", {{217, "", "RESTORE HEADERONLY FROM d", ""}}},
      {"LOAD xyz", {{38, "", "LOAD xyz", ""}}},
      {"BULK INSERT t FROM 'f'", {{37, "", "BULK INSERT t FROM 'f'", ""}}},
      {"RECEIVE TOP (1) * FROM q", {{300, "", "RECEIVE TOP (1) * FROM q", ""}}},
      {"KILL STATS JOB 5", {{318, "", "KILL STATS JOB 5", ""}}},
      {"KILL 52", {{164, "", "KILL 52", ""}}},
      {"DISK INIT name = 'x'", {{719, "", "DISK INIT name = 'x'", ""}}},
      {"DISK x", {{38, "", "DISK x", ""}}},
      {"ADD SIGNATURE TO p BY CERTIFICATE c", {{299, "", "ADD SIGNATURE TO p BY CERTIFICATE c", ""}}},
      {"done:\nPRINT 1", {{216, "", "done:\nPRINT 1", ""}}},
      {"zk7pragma chunk_terminator ;", {{295, "", "zk7pragma chunk_terminator ;", ""}}},
      {"; ;\nGO", {{2, "", "; ;", "GO"}}},
      {";SELECT 1", {{140, "", ";SELECT 1", ""}}},
      {"+ 1", {{1, "", "+ 1", ""}}},
  });
}

TEST(TSqlSplitter, BatchParameterLists) {
  // A leading parameter list is passed over and the statement after it gives the type; a list
  // alone is 660. The parentheses in "decimal(10, 2)" must not end the list early.
  RunCases({
      {"(@p int) SELECT @p\nGO", {{140, "", "(@p int) SELECT @p", "GO"}}},
      {"(@p int)\nGO", {{660, "", "(@p int)", "GO"}}},
      {"(@p decimal(10, 2), @q int) EXEC p @p\nGO", {{38, "", "(@p decimal(10, 2), @q int) EXEC p @p", "GO"}}},
      {"((x", {{1, "", "((x", ""}}},
  });
}

TEST(TSqlSplitter, DbccSubtypes) {
  // The command word sets the subtype, with or without a parameter list. A name starting with
  // "xp_" gives 910, while the unknown "mine" keeps 900.
  RunCases({
      {"DBCC SHOW_STATISTICS ('t', ix)", {{74, "", "DBCC SHOW_STATISTICS ('t', ix)", "", 988}}},
      {"DBCC xp_mine (FREE)", {{74, "", "DBCC xp_mine (FREE)", "", 910}}},
      {"DBCC mine", {{74, "", "DBCC mine", "", 900}}},
      {"DBCC CHECKDB x", {{74, "", "DBCC CHECKDB x", "", 965}}},
      {"() sp_who x", {{38, "", "() sp_who x", ""}}},
  });
}

TEST(TSqlSplitter, NamesOfCreateAlterDrop) {
  // Names are put together from tokens, so "[dbo] . [orders]" loses its blanks in the name but not
  // in the text. Several dropped objects are joined by line breaks, yet "DROP INDEX t.ix1, t.ix2"
  // names only the first. Words such as ENCRYPTION or master are names unless the rest of the key
  // phrase follows.
  RunCases({
      {"CREATE PROCEDURE dbo.p;2 AS SELECT 1", {{57, "dbo.p;2", "CREATE PROCEDURE dbo.p;2 AS SELECT 1", ""}}},
      {"CREATE TABLE t\nGO", {{69, "t", "CREATE TABLE t", "GO"}}},
      {"CREATE TABLE [dbo] . [orders] (a int)", {{69, "[dbo].[orders]", "CREATE TABLE [dbo] . [orders] (a int)", ""}}},
      {"DROP TABLE db..t, x::y;", {{107, "db..t\nx::y", "DROP TABLE db..t, x::y;", ""}}},
      {"DROP INDEX ix1 ON t1, ix2 ON t2", {{89, "ix1\nix2", "DROP INDEX ix1 ON t1, ix2 ON t2", ""}}},
      {"DROP INDEX t.ix1, t.ix2\nGO", {{89, "t.ix1", "DROP INDEX t.ix1, t.ix2", "GO"}}},
      {"CREATE UNIQUE CLUSTERED INDEX ix ON t (a)", {{51, "ix", "CREATE UNIQUE CLUSTERED INDEX ix ON t (a)", ""}}},
      {"CREATE DATABASE ENCRYPTION KEY WITH ALGORITHM = AES_128", {{803, "", "CREATE DATABASE ENCRYPTION KEY WITH ALGORITHM = AES_128", ""}}},
      {"ALTER DATABASE ENCRYPTION SET x", {{6, "ENCRYPTION", "ALTER DATABASE ENCRYPTION SET x", ""}}},
      {"ALTER SERVICE MASTER KEY REGENERATE", {{343, "", "ALTER SERVICE MASTER KEY REGENERATE", ""}}},
      {"ALTER SERVICE master WITH x", {{342, "master", "ALTER SERVICE master WITH x", ""}}},
      {"CREATE SERVER AUDIT SPECIFICATION s FOR SERVER AUDIT a", {{1028, "s", "CREATE SERVER AUDIT SPECIFICATION s FOR SERVER AUDIT a", ""}}},
      {"DROP FULLTEXT INDEX ON t", {{378, "t", "DROP FULLTEXT INDEX ON t", ""}}},
      {"CREATE XML SCHEMA COLLECTION c AS 'x'", {{367, "c", "CREATE XML SCHEMA COLLECTION c AS 'x'", ""}}},
      {"DROP SIGNATURE FROM p BY CERTIFICATE c", {{407, "p", "DROP SIGNATURE FROM p BY CERTIFICATE c", ""}}},
      {"CREATE SCHEMA AUTHORIZATION u", {{62, "", "CREATE SCHEMA AUTHORIZATION u", ""}}},
      {"CREATE FOO x", {{1, "", "CREATE FOO x", ""}}},
  });
}

TEST(TSqlSplitter, LongWordsAndAzure) {
  std::string word(1200, 'a');
  std::vector<Cut> cuts = Split("SELECT " + word + "\nGO", 21);
  // Stops the test here on a wrong count, since the next lines read the first element.
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].type, 140);
  EXPECT_EQ(cuts[0].term, "GO");
  // A long first word still names a call.
  cuts = Split(word + "\nGO");
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].type, 38);
}

TEST(SybaseSplitter, BatchesAndHeads) {
  // Several scripts differ on purpose from their T-SQL results: "DROP INDEX t.i1, t.i2" names both
  // indexes, and a leading parameter list gives type 1 instead of that of the SELECT behind it.
  RunCases({
      {"SELECT @n >> 1\nGO", {{695, "", "SELECT @n >> 1", "GO"}}},
      {"SELECT @n\nGO", {{140, "", "SELECT @n", "GO"}}},
      {"DELETE FROM t", {{78, "", "DELETE FROM t", ""}}},
      {"DELETE @t", {{1, "", "DELETE @t", ""}}},
      {"UPDATE INDEX STATISTICS t", {{147, "", "UPDATE INDEX STATISTICS t", ""}}},
      {"UPDATE ALL STATISTICS t", {{147, "", "UPDATE ALL STATISTICS t", ""}}},
      {"DUMP xyz", {{1, "", "DUMP xyz", ""}}},
      {"CREATE TEMPORARY DATABASE tmp1 ON d", {{44, "tmp1", "CREATE TEMPORARY DATABASE tmp1 ON d", ""}}},
      {"CREATE ARCHIVE x", {{44, "", "CREATE ARCHIVE x", ""}}},
      {"DROP INDEX t.i1, t.i2\nGO", {{89, "t.i1\nt.i2", "DROP INDEX t.i1, t.i2", "GO"}}},
      {"SET CONNECTION c1", {{760, "", "SET CONNECTION c1", ""}}},
      {"DBCC CHECKSTORAGE (db)", {{74, "", "DBCC CHECKSTORAGE (db)", "", 1195}}},
      {"sp_who\nGO", {{38, "", "sp_who", "GO"}}},
      {"CREATE PROC p;2 AS SELECT 1\nGO", {{57, "p;2", "CREATE PROC p;2 AS SELECT 1", "GO"}}},
      // A line GO inside a comment or string never ends a Sybase batch.
      {"SELECT '\nGO\n' /*\nGO\n*/\nGO", {{140, "", "SELECT '\nGO\n' /*\nGO\n*/", "GO"}}},
      // No batch parameter lists: the head stops, the batch stays whole.
      {"(@p int) SELECT @p\nGO\nPRINT 1", {{1, "", "(@p int) SELECT @p", "GO"}, {786, "", "PRINT 1", ""}}},
  }, 50);
  Settings commented;
  // The same setting and script give two chunks in language 20. Here the string still hides the GO
  // line, so one chunk is expected.
  commented.commented_terminator = true;
  RunCases({{"SELECT 'a\nGO\nb'\nGO", {{140, "", "SELECT 'a\nGO\nb'", "GO"}}}}, 50, commented);
}

}  // namespace
}  // namespace ZK7NS
