// The T-SQL administration statements: DBCC commands with their arguments
// and WITH options (trees, version notes, the database argument that takes
// 0 only, the SQL Azure checks of the documented commands).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlAdmin = TSqlFixture;
using AzureAdmin = AzureFixture;

// The rows follow one pattern through these tables: the input, the tree, the version notes joined
// by bars, and the messages with a number in front. Tree and message are independent, so a command
// that gets a message can still have a complete tree. Words keep the spelling of the input in the
// tree while the note has its own, as "dbcc stackdump" shows.
TEST_F(TSqlAdmin, DbccCommands) {
  // The 0 that stands for the default database is compared as text, not as a value: 00 gets
  // "Expecting: 0" just as 5 does. Notes are recorded per use, so TABLOCK written twice is noted
  // twice, and the note of a WITH clause can come before that of its command, as for
  // FREEPROCCACHE. Numbers are not uniform either: the -1 of CHECKIDENT is a single Integer, while
  // in TRACEON it is an expression around another.
  RunCases(*this, {
      {"DBCC CHECKALLOC (0)",
       "Dbcc(DBCC CHECKALLOC ( 0 ))", "/9.0.0//'0' as default database name", ""},
      {"DBCC CHECKALLOC (5)",
       "Dbcc(DBCC CHECKALLOC ( 5 ))", "/9.0.0//'0' as default database name", "1:Expecting: 0"},
      {"DBCC CHECKALLOC (00)",
       "Dbcc(DBCC CHECKALLOC ( 00 ))", "/9.0.0//'0' as default database name", "1:Expecting: 0"},
      {"DBCC CHECKALLOC ('db', REPAIR_FAST) WITH NO_INFOMSGS, TABLOCK",
       "Dbcc(DBCC CHECKALLOC ( 'db' , REPAIR_FAST ) WITH NO_INFOMSGS , TABLOCK)", "/8.0.0//TABLOCK", ""},
      {"DBCC CHECKALLOC",
       "Dbcc(DBCC CHECKALLOC)", "", ""},
      {"DBCC CHECKDB WITH TABLOCK, TABLOCK",
       "Dbcc(DBCC CHECKDB WITH TABLOCK , TABLOCK)", "/8.0.0//TABLOCK|/8.0.0//TABLOCK", ""},
      {"DBCC CHECKDB (@db, REPAIR) WITH DATA_PURITY",
       "Dbcc(DBCC CHECKDB ( QName(@db) , REPAIR ) WITH DATA_PURITY)", "/9.0.0//DATA_PURITY", ""},
      {"DBCC CHECKTABLE ('t', REPAIR)",
       "Dbcc(DBCC CHECKTABLE ( 't' , REPAIR ))", "/0/9.0.0/Removed from the BOL", ""},
      {"DBCC MEMUSAGE",
       "Dbcc(DBCC MEMUSAGE)", "0///MEMUSAGE", ""},
      {"dbcc stackdump",
       "Dbcc(dbcc stackdump)", "0///STACKDUMP", ""},
      {"DBCC SQLPERF (waitstats)",
       "Dbcc(DBCC SQLPERF ( waitstats ))", "0///WAITSTATS", ""},
      {"DBCC SQLPERF (LOGSPACE)",
       "Dbcc(DBCC SQLPERF ( LOGSPACE ))", "", ""},
      {"DBCC SHOWCONTIG WITH FAST, NO_INFOMSGS",
       "Dbcc(DBCC SHOWCONTIG WITH FAST , NO_INFOMSGS)", "/8.0.0//WITH showcontig_option|/9.0.0//NO_INFOMSGS", ""},
      {"DBCC FREEPROCCACHE",
       "Dbcc(DBCC FREEPROCCACHE)", "/8.0.0//DBCC FREEPROCCACHE", ""},
      {"DBCC FREEPROCCACHE WITH NO_INFOMSGS",
       "Dbcc(DBCC FREEPROCCACHE WITH NO_INFOMSGS)", "/9.0.0//WITH  NO_INFOMSGS|/8.0.0//DBCC FREEPROCCACHE", ""},
      {"DBCC FREESYSTEMCACHE ('ALL') WITH NO_INFOMSGS",
       "Dbcc(DBCC FREESYSTEMCACHE ( 'ALL' ) WITH NO_INFOMSGS)", "/9.0.0//FREESYSTEMCACHE ", ""},
      {"DBCC AUDITEVENT (1, 2, 3, 'a', 'b', 'c', NULL)",
       "Dbcc(DBCC AUDITEVENT ( Integer(1) , Integer(2) , Integer(3) , 'a' , 'b' , 'c' , NULL ))", "0///AUDITEVENT",
       ""},
      {"DBCC mylib (FREE)",
       "Dbcc(DBCC mylib ( FREE ))", "", ""},
      {"DBCC CHECKIDENT ('t', RESEED, -1) WITH NO_INFOMSGS",
       "Dbcc(DBCC CHECKIDENT ( 't' , RESEED , Integer(- 1) ) WITH NO_INFOMSGS)", "/9.0.0//WITH  NO_INFOMSGS", ""},
      {"DBCC TRACEON (1204, -1)",
       "Dbcc(DBCC TRACEON ( Expr(1204) , Expr(- Expr(1)) ))", "", ""},
      {"DBCC SHRINKFILE (2, 100, TRUNCATEONLY)",
       "Dbcc(DBCC SHRINKFILE ( 2 , Integer(100) , TRUNCATEONLY ))", "", ""},
      {"DBCC CONCURRENCYVIOLATION (DISPLAY)",
       "Dbcc(DBCC CONCURRENCYVIOLATION ( DISPLAY ))",
       "/8.0.0//DBCC CONCURRENCYVIOLATION|/0/10.0.0/Removed from the doc", ""},
      {"DBCC DBREPAIR (0, DROPDB)",
       "Dbcc(DBCC DBREPAIR ( 0 , DROPDB ))", "/0/8.0/DBREPAIR (...)|/9.0.0//'0' as default database name", ""},
      {"DBCC SHOWFILESTATS (1)",
       "Dbcc(DBCC SHOWFILESTATS ( 1 ))", "0///SHOWFILESTATS", ""},
      {"DBCC INDEXDEFRAG (0, 't', 'ix', 2)",
       "Dbcc(DBCC INDEXDEFRAG ( 0 , 't' , 'ix' , Expr(2) ))",
       "/8.0.0//DBCC INDEXDEFRAG|/9.0.0//DBCC INDEXDEFRAG with partition number", ""},
  });
}

TEST_F(TSqlAdmin, DiskInitAndBackupDatabase) {
  // Notes need not follow the order of the options. In the last row COMPRESSION is written first,
  // but its note comes last. PASSWORD is the only option there whose value is an Expr; the sizes
  // and counts stay plain tokens. A device given as a variable becomes a QName, while a bare
  // device name stays a token.
  RunCases(*this, {
      {"DISK INIT NAME = 'd', PHYSNAME = 'd.dat', VDEVNO = 5, SIZE = 1000",
       "DiskInit(DISK INIT NAME = 'd' , PHYSNAME = 'd.dat' , VDEVNO = Integer(5) , SIZE = Integer(1000))",
       "/0/7.0.0/DISK INIT statement", ""},
      {"DUMP DATABASE db TO dev",
       "BackupDatabase(DUMP DATABASE db TO dev)", "/0/8.0.0/DUMP statement", ""},
      {"BACKUP DATABASE db TO dev",
       "BackupDatabase(BACKUP DATABASE db TO dev)", "", ""},
      {"BACKUP DATABASE db TO DISK = 'f.bak' MIRROR TO DISK = 'g.bak' WITH FORMAT",
       "BackupDatabase(BACKUP DATABASE db TO DISK = 'f.bak' MIRROR TO DISK = 'g.bak' WITH FORMAT)",
       "/9.0.0//MIRROR TO ...", ""},
      {"BACKUP DATABASE db TO DISK",
       "BackupDatabase(BACKUP DATABASE db TO DISK)", "", ""},
      {"BACKUP DATABASE db TO PIPE = 'p'",
       "BackupDatabase(BACKUP DATABASE db TO PIPE = 'p')", "/0/8.0.0/PIPE", ""},
      {"BACKUP DATABASE db FILEGROUP = 'fg', READ_WRITE_FILEGROUPS TO dev",
       "BackupDatabase(BACKUP DATABASE db FILEGROUP = 'fg' , READ_WRITE_FILEGROUPS TO dev)",
       "/9.0.0//READ_WRITE_FILEGROUPS", ""},
      {"BACKUP DATABASE db PAGE = '1:57' TO @dev",
       "BackupDatabase(BACKUP DATABASE db PAGE = '1:57' TO QName(@dev))", "/9.0.0//READ_WRITE_FILEGROUPS", ""},
      {"BACKUP DATABASE db TO dev WITH COMPRESSION, MAXTRANSFERSIZE = 65536, BUFFERCOUNT = 4, PASSWORD = 'pw'",
       "BackupDatabase(BACKUP DATABASE db TO dev WITH COMPRESSION , MAXTRANSFERSIZE = 65536 , BUFFERCOUNT = "
       "4 , PASSWORD = Expr('pw'))",
       "/10.0.0//MAXTRANSFERSIZE|/10.0.0//BUFFERCOUNT|/8.0.0//PASSWORD = {password | "
       "@password_variable}|/10.0.0//COMPRESSION",
       ""},
  });
}

// A bare DISK, TAPE or PIPE names a logical device; after Equal it stays
// the device kind.
TEST_F(TSqlAdmin, BareDeviceKindIsAName) {
  for (const char* word : {"DISK", "TAPE", "PIPE"}) {
    // The word is the last thing in the text, so nothing after it marks it as a device kind. The
    // assertion stops the test if the parse fails, because the token kinds would then say nothing.
    ASSERT_TRUE(Parse(std::string("BACKUP DATABASE db TO ") + word));
    EXPECT_EQ(KindOf(word), "Identifier_") << word;
    ASSERT_TRUE(Parse(std::string("BACKUP DATABASE db TO ") + word + " = 'f'"));
    // With an equals sign behind it the same word keeps its keyword kind, whose name is the word
    // itself. Both forms are tried for each word, as the choice depends only on what follows.
    EXPECT_EQ(KindOf(word), word) << word;
  }
}

TEST_F(TSqlAdmin, BackupLog) {
  // INIT, STANDBY and NORECOVERY are each wrapped in a BackupLogOption, but COMPRESSION stands
  // bare in the same list. Its note also comes first here, unlike in BACKUP DATABASE, where it
  // comes last. The TO clause may be left out, as in the DUMP TRANSACTION row.
  RunCases(*this, {
      {"BACKUP LOG db TO DISK = 'f'",
       "BackupLog(BACKUP LOG db TO DISK = 'f')", "", ""},
      {"BACKUP LOG db TO DISK = 'f' MIRROR TO DISK = 'g'",
       "BackupLog(BACKUP LOG db TO DISK = 'f' MIRROR TO DISK = 'g')", "/9.0.0//MIRROR TO ...", ""},
      {"DUMP TRANSACTION db WITH NO_LOG",
       "BackupLog(DUMP TRANSACTION db WITH NO_LOG)", "/0/10.0.0/Removed from the BOL", ""},
      {"BACKUP LOG db TO d WITH COMPRESSION, INIT, STANDBY = 'u.dat', NORECOVERY",
       "BackupLog(BACKUP LOG db TO d WITH COMPRESSION , BackupLogOption(INIT) , BackupLogOption(STANDBY = "
       "'u.dat') , BackupLogOption(NORECOVERY))",
       "/10.0.0//COMPRESSION|/8.0.0//STANDBY = undo_file_name|/8.0.0//NORECOVERY", ""},
  });
}

TEST_F(TSqlAdmin, Restore) {
  // The note for an option depends on the statement and on the operand. FILE = 1 has an 8.0.0 note
  // under HEADERONLY, a different one under LABELONLY, and none under FILELISTONLY or RESTORE
  // DATABASE. STANDBY with a string has no note, but with a variable it has one, and the variable
  // becomes a QName. RESTORE LOG is accepted without a FROM clause.
  RunCases(*this, {
      {"LOAD DATABASE db FROM DISK = 'f'",
       "RestoreDatabase(LOAD DATABASE db FROM DISK = 'f')", "/0/8.0.0/Backward compatibility: LOAD", ""},
      {"RESTORE DATABASE db FROM DATABASE_SNAPSHOT = 's'",
       "RestoreDatabase(RESTORE DATABASE db FROM DATABASE_SNAPSHOT = 's')", "", ""},
      {"RESTORE LOG db WITH RECOVERY, KEEP_REPLICATION",
       "RestoreLog(RESTORE LOG db WITH RECOVERY , KEEP_REPLICATION)", "/8.0.0//KEEP_REPLICATION", ""},
      {"RESTORE HEADERONLY FROM DISK = 'f' WITH FILE = 1",
       "RestoreHeaderOnly(RESTORE HEADERONLY FROM DISK = 'f' WITH FILE = 1)", "/8.0.0//FILE = file_number", ""},
      {"RESTORE LABELONLY FROM DISK = 'f' WITH FILE = 1",
       "RestoreLabelOnly(RESTORE LABELONLY FROM DISK = 'f' WITH FILE = 1)", "0///FILE = value", ""},
      {"RESTORE FILELISTONLY FROM DISK = 'f' WITH FILE = 1",
       "RestoreFilelistonly(RESTORE FILELISTONLY FROM DISK = 'f' WITH FILE = 1)", "", ""},
      {"RESTORE DATABASE db FROM d WITH FILE = 1, STANDBY = 'undo.dat'",
       "RestoreDatabase(RESTORE DATABASE db FROM d WITH FILE = 1 , STANDBY = 'undo.dat')", "", ""},
      {"RESTORE DATABASE db FROM d WITH STANDBY = @undo, MOVE 'a' TO 'b', KEEP_CDC",
       "RestoreDatabase(RESTORE DATABASE db FROM d WITH STANDBY = QName(@undo) , MOVE 'a' TO 'b' , KEEP_CDC)",
       "/8.0.0//STANDBY = @undo_file_name_var|/10.0.0//KEEP_CDC", ""},
      {"RESTORE REWINDONLY FROM TAPE = 't' WITH NOUNLOAD",
       "RestoreRewindonly(RESTORE REWINDONLY FROM TAPE = 't' WITH NOUNLOAD)", "/9.0.0//RESTORE REWINDONLY", ""},
      {"RESTORE LOG db FROM d WITH STOPATMARK = 'm' AFTER '2008-01-01'",
       "RestoreLog(RESTORE LOG db FROM d WITH STOPATMARK = 'm' AFTER '2008-01-01')", "/8.0.0//STOPATMARK", ""},
  });
}

TEST_F(TSqlAdmin, BulkInsert) {
  // In the ORDER list the direction is optional for each column: a has ASC and b has none. Options
  // are noted one by one, so a single WITH list can mix versions, as ERRORFILE and FIRE_TRIGGERS
  // do.
  RunCases(*this, {
      {"BULK INSERT t FROM 'f.dat'",
       "BulkInsert(BULK INSERT QName(t) FROM 'f.dat')", "", ""},
      {"BULK INSERT t FROM 'f.dat' WITH (FIELDTERMINATOR = ',', ORDER (a ASC, b))",
       "BulkInsert(BULK INSERT QName(t) FROM 'f.dat' WITH ( FIELDTERMINATOR = ',' , ORDER ( a ASC , b ) ))", "", ""},
      {"BULK INSERT t FROM 'f.dat' WITH (ERRORFILE = 'e.txt', FIRE_TRIGGERS)",
       "BulkInsert(BULK INSERT QName(t) FROM 'f.dat' WITH ( ERRORFILE = 'e.txt' , FIRE_TRIGGERS ))",
       "/9.0.0//ERRORFILE = 'file_name'|/8.0.0//FIRE_TRIGGERS", ""},
  });
}

TEST_F(TSqlAdmin, AdminRefusedForms) {
  // Several of these differ only slightly from forms accepted above. One NO_INFOMSGS after
  // FREESYSTEMCACHE is fine but two are not; CHECKDB takes TABLOCK only without parentheses;
  // KEEP_CDC is allowed for RESTORE DATABASE but not for RESTORE LOG; NORECOVERY is allowed for
  // BACKUP LOG but not for BACKUP DATABASE. Making such statements share an option list would let
  // these through.
  for (const char* text : {"DBCC FREESYSTEMCACHE ('ALL') WITH NO_INFOMSGS, NO_INFOMSGS",
                           "DBCC CHECKDB WITH (TABLOCK)", "DBCC FOO",
                           "BACKUP DATABASE db TO d WITH NORECOVERY",
                           "RESTORE LOG db WITH KEEP_CDC", "RESTORE LOG db WITH PARTIAL",
                           "BULK INSERT t FROM 'f' WITH (BATCHSIZE = @n)",
                           "BULK INSERT t FROM 'f' WITH (FIRSTROW = -1)"}) {
    // The result of Parse is not checked, because a refusal is defined here by its message; the
    // database number check above shows that a message and a full tree can occur together.
    Parse(text);
    EXPECT_NE(Messages(), "") << text;
  }
}

// Maintenance job scripts (checks, index upkeep, backups, restore
// rehearsals, staging loads), cut by the splitter: every batch parses
// without a message.
TEST_F(TSqlAdmin, MaintenanceScriptsParseSilently) {
  // The number beside each script is its exact count of batches. It has to be updated whenever a
  // batch is added to or removed from the script.
  const std::pair<const char*, int> scripts[] = {{"/tests/scripts/tsql/valid/maintenance_jobs.sql", 30},
                                                 {"/bench/scripts/tsql/nightly_maintenance.sql", 150}};
  for (const auto& script_case : scripts) {
    std::ifstream in(std::string(ZK7_SOURCE_DIR) + script_case.first);
    // An unreadable file would otherwise give an empty script, and the failure would then look
    // like a fault of the splitter.
    ASSERT_TRUE(in.good()) << script_case.first;
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    Shell shell(20, true);
    ChunkList* list = shell.SeparateChunks(0, script.c_str(), script.size());
    ASSERT_NE(list, nullptr);
    int batches = 0;
    // The count grows in the loop's step, together with the move to the next chunk, so it equals
    // the number of chunks visited when the loop ends.
    for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c), ++batches) {
      const std::string batch = c->GetText(0);
      // Both checks are EXPECTs, so a failing batch does not hide the ones after it. An ASSERT
      // inside the loop would leave the test before the list is deleted.
      EXPECT_TRUE(Parse(batch)) << batch;
      EXPECT_EQ(Messages(), "") << batch;
    }
    // The loop walks chunks that belong to the list, so the list can be deleted only after the
    // last one has been visited.
    list->Delete();
    // Without this check, a splitter that joined batches or lost some at the end could still pass,
    // since the loop would just run fewer times.
    EXPECT_EQ(batches, script_case.second) << script_case.first;
  }
}

// Commands outside the SQL Azure checks parse in an Azure chunk without the
// subset message.
TEST_F(AzureAdmin, DbccCommandsWithoutSubsetCheck) {
  // These contrast with DBCC CHECKDB, which gets the subset message in the same kind of chunk.
  // Only messages are compared, so a version note on one of these commands does not matter here.
  for (const char* text : {"DBCC CONCURRENCYVIOLATION (RESET)", "DBCC DBREPAIR (db, DROPDB, NOINIT)",
                           "DBCC FLUSHPROCINDB (5)", "DBCC LOGINFO", "DBCC PERFMON",
                           "DBCC SHOW_STATISTICS ('t', s) WITH HISTOGRAM", "DBCC TEXTALLOC ('t')",
                           "DBCC UNPINTABLE (1, 2)", "DBCC PAGE (0, 1, 1, 3)"}) {
    EXPECT_TRUE(Parse(text)) << text;
    EXPECT_EQ(Messages(), "") << text;
  }
}

// Long option lists build their lists by appending: a thousand options
// parse cleanly.
TEST_F(TSqlAdmin, LongOptionLists) {
  // Each text starts with one option already in place, so every round can append a comma and
  // another option. After the loop each list has 1001 options.
  std::string dbcc = "DBCC CHECKDB WITH NO_INFOMSGS";
  std::string backup = "BACKUP DATABASE db TO dev WITH INIT";
  std::string bulk = "BULK INSERT t FROM 'f' WITH (TABLOCK";
  for (int i = 0; i < 1000; ++i) {
    // Repeating the same option is accepted in these three lists, unlike NO_INFOMSGS after
    // FREESYSTEMCACHE, which may be written only once.
    dbcc += ", ALL_ERRORMSGS";
    backup += ", NOSKIP";
    bulk += ", KEEPNULLS";
  }
  // Only the BULK INSERT list is enclosed in parentheses, so it alone needs closing once the
  // options are complete.
  bulk += ")";
  for (const std::string& text : {dbcc, backup, bulk}) {
    // The failure text is cut to 40 characters, enough to tell the three statements apart without
    // printing a thousand options.
    EXPECT_TRUE(Parse(text)) << text.substr(0, 40);
    EXPECT_EQ(Messages(), "") << text.substr(0, 40);
  }
}

// A backup password is an expression; a lone binary constant there is
// outside the SQL Azure subset, a variable or a string is not.
TEST_F(AzureAdmin, BinaryPasswordOutsideSubset) {
  const std::string restricted = "Restricted by SQL Azure compatibility subset of TSQL";
  // Returns how many times the subset message occurs after parsing the text. Each search starts
  // one character past the previous hit, so the loop moves forward and ends when nothing more is
  // found.
  auto count = [&](const std::string& in) {
    Parse(in);
    std::string m = Messages();
    int n = 0;
    for (std::size_t at = m.find(restricted); at != std::string::npos; at = m.find(restricted, at + 1)) ++n;
    return n;
  };
  // The statement may be restricted for reasons of its own, so the count with a variable as
  // password serves as the base, and the later checks look only at what the password adds.
  const int base = count("BACKUP DATABASE db TO dev WITH PASSWORD = @p");
  EXPECT_EQ(count("BACKUP DATABASE db TO dev WITH PASSWORD = 'pw'"), base);
  EXPECT_EQ(count("BACKUP DATABASE db TO dev WITH PASSWORD = 0x0102"), base + 1);
  // Each binary constant is counted separately, and MEDIAPASSWORD is treated like PASSWORD: two
  // constants give exactly two more messages than the base.
  EXPECT_EQ(count("BACKUP DATABASE db TO dev WITH MEDIAPASSWORD = 0x01, PASSWORD = 0x02"), base + 2);
  Parse("BACKUP DATABASE db TO dev WITH MEDIAPASSWORD = 0x01");
  // The Expr around the constant shows that the media password goes through the expression rules
  // too, rather than being kept as a plain token like the other option values.
  EXPECT_NE(Inner(Tree()).find("MEDIAPASSWORD = Expr(0x01)"), std::string::npos) << Tree();
}

TEST_F(AzureAdmin, DbccSubsetChecks) {
  // The subset message and the version notes do not depend on each other. DUMP TRANSACTION expects
  // both, CHECKDB only the message, and PINTABLE and STACKDUMP only a note. The exact comparison
  // also fixes that the message is given once per statement.
  RunCases(*this, {
      {"DBCC CHECKDB",
       "Dbcc(DBCC CHECKDB)", "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DBCC PINTABLE (1, 2)",
       "Dbcc(DBCC PINTABLE ( Integer(1) , Integer(2) ))", "/0/9.0.0/DBCC PINTABLE", ""},
      {"BACKUP LOG db TO d",
       "BackupLog(BACKUP LOG db TO d)", "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DUMP TRANSACTION db WITH NO_LOG",
       "BackupLog(DUMP TRANSACTION db WITH NO_LOG)", "/0/10.0.0/Removed from the BOL",
       "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"RESTORE DATABASE db FROM d",
       "RestoreDatabase(RESTORE DATABASE db FROM d)", "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"BULK INSERT t FROM 'f'",
       "BulkInsert(BULK INSERT QName(t) FROM 'f')", "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DBCC STACKDUMP",
       "Dbcc(DBCC STACKDUMP)", "0///STACKDUMP", ""},
  });
}

}  // namespace
}  // namespace zk7test
