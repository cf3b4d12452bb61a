// The T-SQL grammar's conflict entries and its shift decisions: the tables
// keep only the conflicts the engine forks on, and wherever a shift was
// chosen the statements that need it parse with no message, T-SQL and Azure.
// A WITH right after a statement that takes WITH options opens them (a
// common table expression after such a statement needs a ';', as on the
// server); a '(' after a DBCC command, a sized type, an INSERT target or
// the other column-list places opens the parenthesised part; GRANT after
// CREATE SCHEMA is a schema element; FILESTREAM after a column type is the
// column's attribute; ELSE binds to the nearest IF; RETURN ( opens the
// returned expression.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

// Pairs (state, lookahead) with more than one action in the tables.
int ConflictEntries() {
  int n = 0;
  for (int s = 0; s < TSqlParser::yystate_count; ++s) {
    const int base = TSqlParser::yycindex[s];
    if (base == 0) continue;
    for (unsigned int t = 0; t <= TSqlParser::yymaxtoken; ++t) {
      const long i = static_cast<long>(base) + static_cast<long>(t);
      if (i >= 0 && i <= static_cast<long>(TSqlParser::yytablesize) &&
          TSqlParser::yycheck[i] == static_cast<int>(t))
        ++n;
    }
  }
  return n;
}

TEST(TSqlConflicts, TablesKeepOnlyTheForkingConflicts) {
  const int n = ConflictEntries();
  EXPECT_GE(n, 134);
  EXPECT_LE(n, 224);
}

template <class Base>
struct Decisions : Base {
  // The statements of the chunk's statement list (semicolons not counted).
  int Statements() {
    Node* root = ap_chunk_Root(this->chunk);
    Node* list = root != nullptr ? root->GetFirstChildNode() : nullptr;
    int n = 0;
    for (Node* c = list != nullptr ? list->GetFirstChildNode() : nullptr; c != nullptr; c = c->GetNextSibling())
      if (this->Shape(c).rfind("Stmt(", 0) == 0) ++n;
    return n;
  }
  // Parses text and expects it to give `statements` statements, no message.
  void Clean(const std::string& text, int statements) {
    EXPECT_TRUE(this->Parse(text)) << text;
    EXPECT_EQ(this->Messages(), "") << text;
    EXPECT_EQ(Statements(), statements) << text;
  }
};
using TSqlDecisions = Decisions<TSqlFixture>;
using AzureDecisions = Decisions<AzureFixture>;

// A statement that takes WITH options, and one WITH tail of it; `azure`
// when the statement belongs to the SQL Azure subset too.
struct WithCase {
  const char* statement;
  const char* with_tail;
  bool azure;
};

const std::vector<WithCase>& WithCases() {
  static const std::vector<WithCase> cases = {
      // Statements of the first grammar half.
      {"REVERT", "WITH COOKIE = @c", false},
      {"SHUTDOWN", "WITH NOWAIT", false},
      {"KILL 52", "WITH STATUSONLY", false},
      {"SETUSER 'u'", "WITH NORESET", false},
      {"BEGIN TRAN", "WITH MARK", true},
      {"BEGIN TRANSACTION t1", "WITH MARK 'm'", true},
      {"EXEC p 1", "WITH RECOMPILE", true},
      {"EXECUTE @r = p", "WITH RECOMPILE", true},
      {"EXECUTE AS LOGIN = 'l'", "WITH NO REVERT", false},
      {"EXECUTE AS USER = 'u'", "WITH NO REVERT", true},
      {"RAISERROR ('m', 16, 1)", "WITH LOG", true},
      {"END CONVERSATION @h", "WITH CLEANUP", false},
      {"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't'", "WITH ENCRYPTION = OFF", false},
      {"CREATE QUEUE q", "WITH STATUS = ON", false},
      {"CREATE USER u FOR LOGIN l", "WITH DEFAULT_SCHEMA = dbo", true},
      {"CREATE LOGIN [d\\u] FROM WINDOWS", "WITH DEFAULT_DATABASE = master", false},
      {"CREATE ASSEMBLY a FROM 'c:\\a.dll'", "WITH PERMISSION_SET = SAFE", false},
      {"ALTER ASSEMBLY a FROM 'c:\\a.dll'", "WITH PERMISSION_SET = SAFE", false},
      {"DROP ASSEMBLY a, b", "WITH NO DEPENDENTS", false},
      {"CREATE RESOURCE POOL p", "WITH (MAX_CPU_PERCENT = 50)", false},
      {"ALTER RESOURCE POOL p", "WITH (MAX_CPU_PERCENT = 50)", false},
      {"CREATE WORKLOAD GROUP g", "WITH (IMPORTANCE = LOW)", false},
      {"ALTER WORKLOAD GROUP g", "WITH (IMPORTANCE = LOW)", false},
      {"ALTER INDEX ix ON t REBUILD", "WITH (ONLINE = ON)", true},
      {"ALTER INDEX ix ON t REBUILD PARTITION = ALL", "WITH (ONLINE = ON)", false},
      {"ALTER INDEX ix ON t REBUILD PARTITION = 1", "WITH (DATA_COMPRESSION = PAGE)", false},
      {"ALTER INDEX ix ON t REORGANIZE", "WITH (LOB_COMPACTION = ON)", false},
      {"CREATE DATABASE d", "WITH DB_CHAINING ON", false},
      {"CREATE DATABASE d ON (NAME = d, FILENAME = 'd.mdf') FOR ATTACH", "WITH ENABLE_BROKER", false},
      {"CREATE FULLTEXT CATALOG c", "WITH ACCENT_SENSITIVITY = ON", false},
      {"CREATE FULLTEXT CATALOG c AS DEFAULT", "WITH ACCENT_SENSITIVITY = ON", false},
      {"ALTER FULLTEXT CATALOG c REBUILD", "WITH ACCENT_SENSITIVITY = OFF", false},
      {"ALTER FULLTEXT INDEX ON t ADD (c)", "WITH NO POPULATION", false},
      {"ALTER FULLTEXT INDEX ON t DROP (c)", "WITH NO POPULATION", false},
      {"ALTER FULLTEXT INDEX ON t SET STOPLIST = OFF", "WITH NO POPULATION", false},
      {"CREATE FULLTEXT INDEX ON t (c) KEY INDEX pk", "WITH CHANGE_TRACKING AUTO", false},
      {"CREATE ASYMMETRIC KEY k FROM FILE = 'k.snk'", "WITH ALGORITHM = RSA_2048", false},
      {"OPEN SYMMETRIC KEY k DECRYPTION BY CERTIFICATE c", "WITH PASSWORD = 'p'", false},
      {"OPEN SYMMETRIC KEY k DECRYPTION BY ASYMMETRIC KEY a", "WITH PASSWORD = 'p'", false},
      {"ADD SIGNATURE TO p BY CERTIFICATE c", "WITH PASSWORD = 'p'", false},
      {"BACKUP CERTIFICATE c TO FILE = 'c.cer'",
       "WITH PRIVATE KEY (FILE = 'c.pvk', ENCRYPTION BY PASSWORD = 'p')", false},
      {"CREATE CERTIFICATE c FROM FILE = 'c.cer'",
       "WITH PRIVATE KEY (FILE = 'c.pvk', DECRYPTION BY PASSWORD = 'p')", false},
      {"CREATE SERVER AUDIT a TO APPLICATION_LOG", "WITH (QUEUE_DELAY = 1000)", false},
      {"ALTER SERVER AUDIT a", "WITH (STATE = ON)", false},
      {"CREATE SERVER AUDIT SPECIFICATION s FOR SERVER AUDIT a ADD (FAILED_LOGIN_GROUP)", "WITH (STATE = ON)",
       false},
      {"ALTER SERVER AUDIT SPECIFICATION s ADD (FAILED_LOGIN_GROUP)", "WITH (STATE = ON)", false},
      {"CREATE DATABASE AUDIT SPECIFICATION s FOR SERVER AUDIT a ADD (SELECT ON t BY dbo)", "WITH (STATE = ON)",
       false},
      {"ALTER DATABASE AUDIT SPECIFICATION s ADD (SELECT ON t BY dbo)", "WITH (STATE = ON)", false},
      {"CREATE EVENT SESSION s ON SERVER ADD EVENT sqlserver.e ADD TARGET package0.f", "WITH (MAX_MEMORY = 4 MB)",
       false},
      {"ALTER EVENT SESSION s ON SERVER ADD EVENT sqlserver.e", "WITH (MAX_MEMORY = 4 MB)", false},
      {"ALTER DATABASE d SET RECOVERY SIMPLE", "WITH ROLLBACK IMMEDIATE", false},
      {"ALTER DATABASE d MODIFY FILEGROUP fg READ_ONLY", "WITH ROLLBACK IMMEDIATE", false},
      // Statements of the second half.
      {"ALTER TABLE t DROP CONSTRAINT c", "WITH (ONLINE = ON)", false},
      {"ALTER TABLE t DROP pk", "WITH (ONLINE = ON)", false},
      {"DROP INDEX ix ON t", "WITH (ONLINE = ON)", false},
      {"ALTER TABLE t ENABLE CHANGE_TRACKING", "WITH (TRACK_COLUMNS_UPDATED = ON)", false},
      {"ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a)", "WITH FILLFACTOR = 80", false},
      {"ALTER TABLE t ADD CONSTRAINT d DEFAULT 0 FOR a", "WITH VALUES", true},
      {"CREATE TABLE t (a int)", "WITH (DATA_COMPRESSION = PAGE)", false},
      {"CREATE INDEX ix ON t (a) WHERE a > 0", "WITH (ONLINE = ON)", false},
      {"CREATE INDEX ix ON t (a) INCLUDE (b)", "WITH (ONLINE = ON)", false},
      {"CREATE XML INDEX ix ON t (x)", "WITH (PAD_INDEX = ON)", false},
      {"CREATE SPATIAL INDEX ix ON t (g) USING GEOGRAPHY_GRID", "WITH (GRIDS = (LOW, LOW, MEDIUM, HIGH))", false},
      {"CREATE STATISTICS s ON t (a)", "WITH FULLSCAN", true},
      {"UPDATE STATISTICS t", "WITH FULLSCAN", true},
      {"UPDATE STATISTICS t (s)", "WITH FULLSCAN", true},
      {"GRANT CREATE TABLE TO u", "WITH GRANT OPTION", true},
      {"GRANT CONTROL SERVER TO l", "WITH GRANT OPTION", false},
      {"GRANT SELECT ON t TO u, v", "WITH GRANT OPTION", true},
      {"DELETE t", "WITH (ROWLOCK)", true},
      {"BULK INSERT t FROM 'f.csv'", "WITH (FIELDTERMINATOR = ',')", false},
      {"UPDATETEXT t.c @p NULL 0", "WITH LOG", false},
      {"RECONFIGURE", "WITH OVERRIDE", false},
      {"BACKUP DATABASE d TO DISK = 'd.bak'", "WITH INIT", false},
      {"BACKUP LOG d TO DISK = 'd.trn'", "WITH INIT", false},
      {"RESTORE DATABASE d FROM DISK = 'd.bak'", "WITH RECOVERY", false},
      {"RESTORE LOG d FROM DISK = 'd.trn'", "WITH NORECOVERY", false},
      {"RESTORE FILELISTONLY FROM DISK = 'd.bak'", "WITH FILE = 1", false},
      {"RESTORE HEADERONLY FROM DISK = 'd.bak'", "WITH FILE = 1", false},
      {"RESTORE LABELONLY FROM DISK = 'd.bak'", "WITH NOUNLOAD", false},
      {"RESTORE REWINDONLY FROM TAPE = '\\\\.\\tape0'", "WITH NOUNLOAD", false},
      {"RESTORE VERIFYONLY FROM DISK = 'd.bak'", "WITH CHECKSUM", false},
      // DBCC: every command whose options begin with WITH, bare and with its
      // arguments.
      {"DBCC CHECKALLOC", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKALLOC (0)", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKALLOC ('db', REPAIR_FAST)", "WITH TABLOCK", false},
      {"DBCC CHECKCATALOG ('db')", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKCONSTRAINTS", "WITH ALL_CONSTRAINTS", false},
      {"DBCC CHECKCONSTRAINTS ('t')", "WITH ALL_CONSTRAINTS", false},
      {"DBCC CHECKDB", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKDB ('db')", "WITH NO_INFOMSGS, DATA_PURITY", false},
      {"DBCC CHECKDB ('db', REPAIR_REBUILD)", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKFILEGROUP", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKFILEGROUP (1)", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKFILEGROUP (1, NOINDEX)", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKIDENT ('t')", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKIDENT ('t', RESEED, 10)", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKTABLE ('t')", "WITH NO_INFOMSGS", false},
      {"DBCC CHECKTABLE ('t', NOINDEX)", "WITH NO_INFOMSGS", false},
      {"DBCC CLEANTABLE ('db', 't')", "WITH NO_INFOMSGS", false},
      {"DBCC CLEANTABLE ('db', 't', 1000)", "WITH NO_INFOMSGS", false},
      {"DBCC DBREINDEX ('t')", "WITH NO_INFOMSGS", false},
      {"DBCC DBREINDEX ('t', '', 80)", "WITH NO_INFOMSGS", false},
      {"DBCC DBREINDEXALL ('db')", "WITH NO_INFOMSGS", false},
      {"DBCC DBREINDEXALL ('db', 80)", "WITH NO_INFOMSGS", false},
      {"DBCC DROPCLEANBUFFERS", "WITH NO_INFOMSGS", false},
      {"DBCC DROPCLEANBUFFERS ()", "WITH NO_INFOMSGS", false},
      {"DBCC xp_sample (FREE)", "WITH NO_INFOMSGS", false},
      {"DBCC FLUSHPROCINDB (5)", "WITH NO_INFOMSGS", false},
      {"DBCC FREEPROCCACHE", "WITH NO_INFOMSGS", false},
      {"DBCC FREEPROCCACHE ()", "WITH NO_INFOMSGS", false},
      {"DBCC FREEPROCCACHE ('default')", "WITH NO_INFOMSGS", false},
      {"DBCC FREESESSIONCACHE", "WITH NO_INFOMSGS", false},
      {"DBCC FREESESSIONCACHE ()", "WITH NO_INFOMSGS", false},
      {"DBCC FREESYSTEMCACHE ('ALL')", "WITH MARK_IN_USE_FOR_REMOVAL", false},
      {"DBCC FREESYSTEMCACHE ('ALL', 'default')", "WITH NO_INFOMSGS", false},
      {"DBCC HELP ('CHECKDB')", "WITH NO_INFOMSGS", false},
      {"DBCC INDEXDEFRAG ('db', 't', 'ix')", "WITH NO_INFOMSGS", false},
      {"DBCC LOGINFO", "WITH NO_INFOMSGS", false},
      {"DBCC LOGINFO ()", "WITH NO_INFOMSGS", false},
      {"DBCC MEMORYSTATUS", "WITH NO_INFOMSGS", false},
      {"DBCC MEMORYSTATUS ()", "WITH NO_INFOMSGS", false},
      {"DBCC OPENTRAN", "WITH TABLERESULTS", false},
      {"DBCC OPENTRAN ()", "WITH TABLERESULTS, NO_INFOMSGS", false},
      {"DBCC OPENTRAN ('db')", "WITH TABLERESULTS", false},
      {"DBCC OUTPUTBUFFER (52)", "WITH NO_INFOMSGS", false},
      {"DBCC OUTPUTBUFFER (52, 1)", "WITH NO_INFOMSGS", false},
      {"DBCC PAGE ('db', 1)", "WITH TABLERESULTS", false},
      {"DBCC PERFMON", "WITH NO_INFOMSGS", false},
      {"DBCC PERFMON ()", "WITH NO_INFOMSGS", false},
      {"DBCC PROCCACHE", "WITH NO_INFOMSGS", false},
      {"DBCC PROCCACHE ()", "WITH NO_INFOMSGS", false},
      {"DBCC SHOW_STATISTICS ('t', s)", "WITH HISTOGRAM", false},
      {"DBCC SHOWCONTIG", "WITH FAST", false},
      {"DBCC SHOWCONTIG ()", "WITH FAST", false},
      {"DBCC SHOWCONTIG ('t')", "WITH ALL_INDEXES", false},
      {"DBCC SHOWCONTIG ('t', 'ix')", "WITH TABLERESULTS", false},
      {"DBCC SHOWFILESTATS", "WITH NO_INFOMSGS", false},
      {"DBCC SHOWFILESTATS (1)", "WITH NO_INFOMSGS", false},
      {"DBCC SHRINKDATABASE ('db')", "WITH NO_INFOMSGS", false},
      {"DBCC SHRINKDATABASE ('db', 10)", "WITH NO_INFOMSGS", false},
      {"DBCC SHRINKFILE ('f')", "WITH NO_INFOMSGS", false},
      {"DBCC SHRINKFILE ('f', 10)", "WITH NO_INFOMSGS", false},
      {"DBCC SQLPERF (LOGSPACE)", "WITH NO_INFOMSGS", false},
      {"DBCC SQLPERF ('sys.dm_os_wait_stats', CLEAR)", "WITH NO_INFOMSGS", false},
      {"DBCC TEXTALL", "WITH NO_INFOMSGS", false},
      {"DBCC TEXTALL ('db')", "WITH NO_INFOMSGS", false},
      {"DBCC TEXTALL ('db', REPAIR_FAST)", "WITH NO_INFOMSGS", false},
      {"DBCC TEXTALLOC ('t')", "WITH NO_INFOMSGS", false},
      {"DBCC TEXTALLOC ('t', REPAIR_FAST)", "WITH NO_INFOMSGS", false},
      {"DBCC TRACESTATUS", "WITH NO_INFOMSGS", false},
      {"DBCC TRACESTATUS ()", "WITH NO_INFOMSGS", false},
      {"DBCC TRACEON (1204, -1)", "WITH NO_INFOMSGS", false},
      {"DBCC UNPINTABLE (5, 7)", "WITH NO_INFOMSGS", false},
      {"DBCC UPDATEUSAGE (0)", "WITH COUNT_ROWS", false},
      {"DBCC UPDATEUSAGE ('db', 't')", "WITH NO_INFOMSGS", false},
      {"DBCC USEROPTIONS", "WITH NO_INFOMSGS", false},
      {"DBCC USEROPTIONS ()", "WITH NO_INFOMSGS", false},
      {"DBCC CACHESTATS", "WITH NO_INFOMSGS", false},
      {"DBCC CACHESTATS ()", "WITH NO_INFOMSGS", false},
      {"DBCC ERRORLOG", "WITH NO_INFOMSGS", false},
      {"DBCC ERRORLOG ()", "WITH NO_INFOMSGS", false},
      {"DBCC SQLMGRSTATS", "WITH NO_INFOMSGS", false},
      {"DBCC SQLMGRSTATS ()", "WITH NO_INFOMSGS", false},
  };
  return cases;
}

const char* const kCte = "WITH c AS (SELECT 1 AS a) SELECT a FROM c";

// Each statement alone, with its WITH tail, followed by a statement, and
// before a common table expression after a ';': all clean. Without the ';'
// the WITH is the statement's own, so the expression there is refused.
TEST_F(TSqlDecisions, WithAfterAStatementOpensItsOptions) {
  for (const WithCase& c : WithCases()) {
    const std::string s = c.statement;
    Clean(s, 1);
    Clean(s + " " + c.with_tail, 1);
    Clean(s + " " + c.with_tail + " PRINT 1", 2);
    Clean(s + "; " + kCte, 2);
    Clean(s + " " + c.with_tail + "; " + kCte, 2);
    Parse(s + " " + kCte);
    EXPECT_NE(Messages(), "") << s;
  }
}

TEST_F(AzureDecisions, WithAfterAStatementOpensItsOptions) {
  for (const WithCase& c : WithCases()) {
    if (!c.azure) continue;
    const std::string s = c.statement;
    Clean(s + " " + c.with_tail, 1);
    Clean(s + " " + c.with_tail + " PRINT 1", 2);
    Clean(s + "; " + kCte, 2);
  }
}

// A view stands alone in its batch: its WITH CHECK OPTION is taken after
// the query. The WITH places that stay forked still parse: after a table
// source and after GROUP BY a WITH may also be the view's WITH CHECK OPTION,
// after a key's columns it may begin WITH FILLFACTOR or the index options.
TEST_F(TSqlDecisions, WithAfterTableSourceOrGroupByStaysOpen) {
  Clean("CREATE VIEW v AS SELECT a FROM t WHERE a > 0 WITH CHECK OPTION", 1);
  Parse(std::string("CREATE VIEW v AS SELECT a FROM t WHERE a > 0 ") + kCte);
  EXPECT_NE(Messages(), "");
  Clean("CREATE VIEW v AS SELECT a FROM t WITH CHECK OPTION", 1);
  Clean("CREATE VIEW v AS SELECT a FROM t GROUP BY a WITH CHECK OPTION", 1);
  Clean("SELECT a FROM t WITH (NOLOCK) GROUP BY a WITH ROLLUP", 1);
  Clean(std::string("SELECT a FROM t GROUP BY a; ") + kCte, 2);
  // After the key columns a WITH opens WITH FILLFACTOR or the index options.
  Clean("ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a) WITH FILLFACTOR = 80", 1);
  Clean("ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a) WITH (ONLINE = ON)", 1);
  Clean("CREATE TABLE t (a int, CONSTRAINT pk PRIMARY KEY (a) WITH (PAD_INDEX = OFF) ON [PRIMARY])", 1);
}

// The '(' decisions: a '(' after the command, type or target opens its
// parenthesised part, with or without the WITH options after it.
TEST_F(TSqlDecisions, ParenthesisOpensTheArgumentsOrList) {
  for (const char* text : {
           "DBCC CHECKALLOC ('db') WITH NO_INFOMSGS", "DBCC CHECKCONSTRAINTS ('t')", "DBCC CHECKDB (0)",
           "DBCC CHECKFILEGROUP (1) WITH NO_INFOMSGS", "DBCC SHOWFILESTATS (1)", "DBCC ACTIVECURSORS (1)",
           "DBCC ACTIVECURSORS", "DBCC BUFCOUNT (10)", "DBCC DBINFO ('db')", "DBCC LOCK ('db')", "DBCC PSS (1, 2)",
           "DBCC STACKDUMP (1, 2)", "DBCC USEPLAN (1)", "DBCC TEC (1)", "DBCC DES ('db', 1)",
           "DBCC EXTENTINFO ('db')", "DBCC MEMOBJLIST ('x')", "DBCC DETACHDB ('db')",
           "DECLARE @a varchar(10), @b nvarchar(max), @c decimal(10, 2), @d numeric(5), @e char varying(4)",
           "DECLARE @a national character varying(20), @b varbinary(max), @c sys.varchar(3)",
           "SELECT CAST(x AS nvarchar(30)), CONVERT(varchar(5), y) FROM t",
           "INSERT INTO t (a, b) VALUES (1, 2)", "INSERT t (a) SELECT a FROM u",
           "SELECT * FROM OPENROWSET(BULK 'f.dat', SINGLE_BLOB) AS r (b)",
           "SELECT * FROM (SELECT 1 AS a) AS d (x)",
           "CREATE TABLE t (id int IDENTITY (1, 1), b varbinary(max) FILESTREAM NULL)",
           "CREATE FUNCTION f() RETURNS int AS BEGIN RETURN (1) END",
       })
    Clean(text, 1);
}

// GRANT after CREATE SCHEMA is one more schema element; ELSE binds to the
// nearest IF.
TEST_F(TSqlDecisions, GrantInSchemaAndElseToNearestIf) {
  Clean("CREATE SCHEMA s CREATE TABLE t (a int) GRANT SELECT ON t TO u", 1);
  Clean("CREATE SCHEMA s AUTHORIZATION dbo GRANT SELECT TO u", 1);
  Clean("CREATE SCHEMA s; GRANT SELECT TO u", 2);
  Clean("IF 1 = 1 IF 2 = 2 PRINT 1 ELSE PRINT 2", 1);
  EXPECT_EQ(Inner(Tree()),
            "IfStmt(IF Expr(Expr(1) = Expr(1)) StmtList(Stmt(IfStmt(IF Expr(Expr(2) = Expr(2)) "
            "StmtList(Stmt(PrintStmt(PRINT Expr(1)))) Else(ELSE StmtList(Stmt(PrintStmt(PRINT Expr(2)))))))))");
}

TEST_F(AzureDecisions, ParenthesisAndSchemaDecisions) {
  for (const char* text : {"DECLARE @a varchar(10), @b nvarchar(max), @c decimal(10, 2)",
                           "INSERT INTO t (a, b) VALUES (1, 2)",
                           "CREATE SCHEMA s CREATE TABLE t (a int) GRANT SELECT ON t TO u",
                           "IF 1 = 1 IF 2 = 2 PRINT 1 ELSE PRINT 2"})
    Clean(text, 1);
}

}  // namespace
}  // namespace zk7test
