// The T-SQL database statements: CREATE DATABASE in its four forms, CREATE
// DEFAULT, CREATE RULE and ALTER DATABASE with its file, filegroup and SET
// options (trees, version notes, the SQL Azure checks).
#include <gtest/gtest.h>

#include "tsql_fixture.h"

namespace zk7test {
namespace {

using TSqlDatabase = TSqlFixture;
using AzureDatabase = AzureFixture;

// A version note is written as fields between slashes, with versions in the second and third and
// the text last. Here they are 0 and 7.0.0, while a note such as /9.0.0//OFFLINE fills just the
// second. Notes are joined by '|', and the case with both ON and LOG ON devices expects this one
// twice: once for each clause, not once for each of its three devices.
const char kDiskInit[] = "/0/7.0.0/see Devices (Level 3) in SQL Server Backward Compatibility Details.";
// Expected outside Azure for the parenthesised (MAXSIZE = 10 GB) of CREATE and ALTER DATABASE. The
// tree is built all the same, so a case with this message still compares a full tree.
const char kAzureOnly[] =
    "1:SQL Azure ONLY extensions found, not supported unless appropriate language extension flag set";
// The opposite case: a statement or form that the Azure fixture reports and the plain T-SQL
// fixture takes silently.
const char kRestricted[] = "1:Restricted by SQL Azure compatibility subset of TSQL";

// The file list is noted differently by form. ON (...) LOG ON (...) gives the filespec_list note
// twice, once for each clause, and a list with a FILEGROUP gives one combined note. The FOR ATTACH
// and AS SNAPSHOT OF forms take the same parenthesised files with no filespec_list note, so that
// note can be settled only once the end of the statement tells which form it is.
TEST_F(TSqlDatabase, CreateDatabase) {
  // Notes do not always follow the source order: in the COLLATE ... FOR LOAD WITH case the WITH
  // note comes first although WITH is written last. A filegroup's files are not children of its
  // FileGroup node; the Filespec stands beside it in DataStorage. A second MAXSIZE in one file is
  // kept as a second MaxSize node with no message, whereas a repeated DB_CHAINING after WITH is
  // refused in RefusedForms.
  RunCases(*this, {
      {"CREATE DATABASE db1", "CreateDatabase(CREATE DATABASE QName(db1))", "", ""},
      {"CREATE DATABASE encryption", "CreateDatabase(CREATE DATABASE QName(encryption))", "", ""},
      {"CREATE DATABASE db1 ON PRIMARY (NAME = a, FILENAME = 'a.mdf', SIZE = 10 MB, FILEGROWTH = 10 %) "
       "LOG ON (FILENAME = 'a.ldf')",
       "CreateDatabase(CREATE DATABASE QName(db1) DataStorage(ON Filespec(PrimaryFile(PRIMARY) ( NAME = QName(a) , "
       "PhysicalName(FILENAME = 'a.mdf') , InitialSize(SIZE = Size(10 MB)) , Growth(FILEGROWTH = Size(10 %)) ))) "
       "LogStorage(LOG ON Filespec(( PhysicalName(FILENAME = 'a.ldf') ))))",
       "/7.0.0//ON filespec_list|/7.0.0//ON filespec_list", ""},
      {"CREATE DATABASE db1 ON (FILENAME = 'a.mdf', MAXSIZE = UNLIMITED, MAXSIZE = 5, OFFLINE), "
       "FILEGROUP fg CONTAINS FILESTREAM DEFAULT (FILENAME = 'b')",
       "CreateDatabase(CREATE DATABASE QName(db1) DataStorage(ON Filespec(( PhysicalName(FILENAME = 'a.mdf') , "
       "MaxSize(MAXSIZE = Size(UNLIMITED)) , MaxSize(MAXSIZE = Size(5)) , Online(OFFLINE) )) , "
       "FileGroup(FILEGROUP QName(fg) ContainsFilestream(CONTAINS FILESTREAM) DEFAULT) "
       "Filespec(( PhysicalName(FILENAME = 'b') ))))",
       "/7.0.0//ON filespec_list , filegroup_list|/9.0.0//OFFLINE|/10.0.0//CONTAINS FILESTREAM|"
       "/9.0.0//FILEGROUP filegroup_name DEFAULT", ""},
      {"CREATE DATABASE db1 ON DEFAULT", "CreateDatabase(CREATE DATABASE QName(db1) DataStorage(ON DEFAULT))",
       kDiskInit, ""},
      {"CREATE DATABASE db1 ON dev1 = 5, dev2 LOG ON dev3",
       "CreateDatabase(CREATE DATABASE QName(db1) DataStorage(ON Device(QName(dev1) = Size(5)) , Device(QName(dev2))) "
       "LogStorage(LOG ON Device(QName(dev3))))",
       std::string(kDiskInit) + "|" + kDiskInit, ""},
      {"CREATE DATABASE db1 COLLATE Latin1_General_CI_AS FOR LOAD WITH TRUSTWORTHY ON, DB_CHAINING OFF",
       "CreateDatabase(CREATE DATABASE QName(db1) Collation(COLLATE QName(Latin1_General_CI_AS)) ForLoad(FOR LOAD) "
       "WITH Trustworthy(TRUSTWORTHY ON) , DbChaining(DB_CHAINING OFF))",
       "/9.0.0//WITH <external_access_option>|/8.0.0//COLLATE collation_name|/0/9.0.0/FOR LOAD", ""},
      {"CREATE DATABASE snap ON PRIMARY (NAME = a, FILENAME = 's.ss'), (NAME = b, FILENAME = 't.ss') "
       "AS SNAPSHOT OF db1",
       "CreateDatabase(CREATE DATABASE QName(snap) DataStorage(ON Filespec(PrimaryFile(PRIMARY) ( NAME = QName(a) , "
       "PhysicalName(FILENAME = 's.ss') )) , Filespec(( NAME = QName(b) , PhysicalName(FILENAME = 't.ss') ))) "
       "SnapshotSource(AS SNAPSHOT OF QName(db1)))",
       "0///PRIMARY|/9.0.0//AS SNAPSHOT OF", ""},
      {"CREATE DATABASE db1 ON (FILENAME = 'a.mdf') FOR ATTACH",
       "CreateDatabase(CREATE DATABASE QName(db1) DataStorage(ON Filespec(( PhysicalName(FILENAME = 'a.mdf') ))) "
       "ForAttach(FOR ATTACH))", "", ""},
      {"CREATE DATABASE db1 ON (FILENAME = 'a.mdf') FOR ATTACH WITH NEW_BROKER",
       "CreateDatabase(CREATE DATABASE QName(db1) DataStorage(ON Filespec(( PhysicalName(FILENAME = 'a.mdf') ))) "
       "ForAttach(FOR ATTACH WITH ServiceBroker(NEW_BROKER)))",
       "/9.0.0//ATTACH WITH <service_broker_option>|/9.0.0//NEW_BROKER", ""},
      {"CREATE DATABASE db1 ON (FILENAME = 'a.mdf') FOR ATTACH_REBUILD_LOG",
       "CreateDatabase(CREATE DATABASE QName(db1) DataStorage(ON Filespec(( PhysicalName(FILENAME = 'a.mdf') ))) "
       "ForAttach(FOR ATTACH_REBUILD_LOG))", "/9.0.0//ATTACH_REBUILD_LOG", ""},
      {"CREATE DATABASE db1 (MAXSIZE = 10 GB)", "CreateDatabase(CREATE DATABASE QName(db1) ( MAXSIZE = 10 GB ))", "",
       kAzureOnly},
  });
}

TEST_F(AzureDatabase, AzureChecks) {
  // The checks turn round under Azure: CREATE DATABASE with (MAXSIZE = 10 GB) is silent and the
  // bare form is reported. ALTER DATABASE is judged by its action, so MODIFY NAME passes while
  // REMOVE FILE and FOR LOAD do not. Notes and messages are independent of each other: the FOR
  // LOAD case expects its version note and the restriction together.
  RunCases(*this, {
      {"CREATE DATABASE db1 (MAXSIZE = 10 GB)", "CreateDatabase(CREATE DATABASE QName(db1) ( MAXSIZE = 10 GB ))", "", ""},
      {"CREATE DATABASE db1", "CreateDatabase(CREATE DATABASE QName(db1))", "", kRestricted},
      {"ALTER DATABASE d MODIFY (MAXSIZE = 10 GB)", "AlterDatabase(ALTER DATABASE QName(d) MODIFY ( MAXSIZE = 10 GB ))",
       "", ""},
      {"ALTER DATABASE d MODIFY NAME = e", "AlterDatabase(ALTER DATABASE QName(d) NewName(MODIFY NAME = QName(e)))",
       "/8.0.0//MODIFY NAME", ""},
      {"ALTER DATABASE d REMOVE FILE f", "AlterDatabase(ALTER DATABASE QName(d) DropFile(REMOVE FILE QName(f)))", "",
       kRestricted},
      {"ALTER DATABASE d FOR LOAD", "AlterDatabase(ALTER DATABASE QName(d) ForLoad(FOR LOAD))",
       "/0/7.0.0/Old version of ALTER DATABASE", kRestricted},
  });
}

TEST_F(AzureDatabase, BoundObjects) {
  // The trees have the same shape as under plain T-SQL in the next test; the fixture decides
  // whether the message comes. The names here have one part, so the restriction is due to the
  // statement and not to a qualified name.
  RunCases(*this, {
      {"CREATE RULE r1 AS @v > 0", "CreateRule(CREATE RULE QName(r1) AS Expr(Expr(QName(@v)) > Expr(0)))", "",
       kRestricted},
      {"CREATE DEFAULT d1 AS 0", "CreateDefault(CREATE DEFAULT QName(d1) AS Expr(0))", "", kRestricted},
  });
}

TEST_F(TSqlDatabase, BoundObjects) {
  RunCases(*this, {
      {"CREATE RULE r1 AS @v > 0", "CreateRule(CREATE RULE QName(r1) AS Expr(Expr(QName(@v)) > Expr(0)))", "", ""},
      {"CREATE DEFAULT dbo.d1 AS 0", "CreateDefault(CREATE DEFAULT QName(dbo . d1) AS Expr(0))", "", ""},
  });
}

TEST_F(TSqlDatabase, AlterDatabaseFiles) {
  // The old ON form needs a size for its device: dev1 = 10 is taken here and a bare dev1 is
  // refused in RefusedForms, although CREATE DATABASE takes dev2 without one. MODIFY FILE and ADD
  // FILE wrap their files in a FilespecList, even a single one, but ADD LOG FILE holds its
  // Filespec directly. 10% without a space still gives two tokens. The Termination after MODIFY
  // FILEGROUP hangs on AlterDatabase, not inside ModifyFilegroup, so code looking for it must
  // search one level up.
  RunCases(*this, {
      {"ALTER DATABASE d ON dev1 = 10, dev2 = 20 FOR LOAD",
       "AlterDatabase(ALTER DATABASE QName(d) ON Device(QName(dev1) = Size(10)) , Device(QName(dev2) = Size(20)) "
       "ForLoad(FOR LOAD))", "/0/7.0.0/Old version of ALTER DATABASE", ""},
      {"ALTER DATABASE d MODIFY FILE (NAME = f, SIZE = 10 MB, FILEGROWTH = 10%)",
       "AlterDatabase(ALTER DATABASE QName(d) ModifyFile(MODIFY FILE FilespecList(Filespec(( NAME = QName(f) , "
       "InitialSize(SIZE = Size(10 MB)) , Growth(FILEGROWTH = Size(10 %)) )))))", "", ""},
      {"ALTER DATABASE d ADD FILE (NAME = f, FILENAME = 'f.ndf'), (NAME = g, NEWNAME = h) TO FILEGROUP fg",
       "AlterDatabase(ALTER DATABASE QName(d) AddFile(ADD FILE FilespecList(Filespec(( NAME = QName(f) , "
       "PhysicalName(FILENAME = 'f.ndf') )) , Filespec(( NAME = QName(g) , NewName(NEWNAME = QName(h)) ))) "
       "FileGroup(TO FILEGROUP QName(fg))))",
       "/8.0.0//NEWNAME = new_logical_name in ALTER DATABASE <filespec>", ""},
      {"ALTER DATABASE d ADD LOG FILE (FILENAME = 'l.ldf')",
       "AlterDatabase(ALTER DATABASE QName(d) AddLogFile(ADD LOG FILE Filespec(( PhysicalName(FILENAME = 'l.ldf') ))))",
       "", ""},
      {"ALTER DATABASE d ADD FILEGROUP fg CONTAINS FILESTREAM",
       "AlterDatabase(ALTER DATABASE QName(d) AddFilegroup(ADD FILEGROUP QName(fg) "
       "ContainsFilestream(CONTAINS FILESTREAM)))", "/10.0.0//CONTAINS FILESTREAM", ""},
      {"ALTER DATABASE d REMOVE FILEGROUP 'fg'",
       "AlterDatabase(ALTER DATABASE QName(d) DropFilegroup(REMOVE FILEGROUP 'fg'))", "", ""},
      {"ALTER DATABASE d MODIFY FILEGROUP fg READ_ONLY WITH ROLLBACK IMMEDIATE",
       "AlterDatabase(ALTER DATABASE QName(d) ModifyFilegroup(MODIFY FILEGROUP QName(fg) UpdateOption(READ_ONLY)) "
       "WITH Termination(ROLLBACK IMMEDIATE))", "0///WITH in MODIFY FILEGROUP", ""},
      {"ALTER DATABASE d MODIFY FILEGROUP fg NAME = fg2",
       "AlterDatabase(ALTER DATABASE QName(d) ModifyFilegroup(MODIFY FILEGROUP QName(fg) NewName(NAME = QName(fg2))))",
       "/8.0.0//MODIFY FILEGROUP filegroup_name NAME = new_filegroup_name", ""},
      {"ALTER DATABASE d MODIFY FILEGROUP fg DEFAULT",
       "AlterDatabase(ALTER DATABASE QName(d) ModifyFilegroup(MODIFY FILEGROUP QName(fg) FilegroupDefault(DEFAULT)))",
       "", ""},
      {"ALTER DATABASE d COLLATE Latin1_General_BIN",
       "AlterDatabase(ALTER DATABASE QName(d) Collation(COLLATE QName(Latin1_General_BIN)))",
       "/8.0.0//COLLATE collation_name", ""},
      {"ALTER DATABASE d MODIFY (MAXSIZE = 10 GB)",
       "AlterDatabase(ALTER DATABASE QName(d) MODIFY ( MAXSIZE = 10 GB ))", "", kAzureOnly},
  });
}

// The SET database options note comes once for a statement, however many options it lists, and
// mostly first; with SUPPLEMENTAL_LOGGING it comes after that option's own note. Some note texts
// hold a '|' themselves, as in SAFETY FULL|OFF, so an expected string cannot be split into notes
// at every '|'. The double spaces in texts such as PARTNER  <partner_option> are part of the text
// and must stay.
TEST_F(TSqlDatabase, AlterDatabaseSet) {
  // A comma has two meanings after CHANGE_TRACKING = ON. In AUTO_CLEANUP = ON, CHANGE_RETENTION =
  // 2 DAYS, SINGLE_USER the first comma continues the tracking options, and the second returns to
  // the SET list, so UserAccess is a sibling of ChangeTracking. SAFETY FULL without the word
  // PARTNER still builds a Partner node but has a note of its own. SUPPLEMENTAL_LOGGING ON gets no
  // node and stays as two loose tokens.
  RunCases(*this, {
      {"ALTER DATABASE d SET ANSI_NULLS ON, ANSI_PADDING OFF WITH NO_WAIT",
       "AlterDatabase(ALTER DATABASE QName(d) SET AnsiNulls(ANSI_NULLS ON) , AnsiPadding(ANSI_PADDING OFF) WITH "
       "Termination(NO_WAIT))", "/8.0.0//SET database options", ""},
      {"ALTER DATABASE d SET PARTNER = 'server'",
       "AlterDatabase(ALTER DATABASE QName(d) SET Mirroring(Partner(PARTNER = 'server')))",
       "/8.0.0//SET database options|/9.0.0//PARTNER  <partner_option>", ""},
      {"ALTER DATABASE d SET SAFETY FULL, PARTNER SAFETY OFF, WITNESS OFF",
       "AlterDatabase(ALTER DATABASE QName(d) SET Mirroring(Partner(SAFETY FULL)) , "
       "Mirroring(Partner(PARTNER SAFETY OFF)) , Mirroring(Witness(WITNESS OFF)))",
       "/8.0.0//SET database options|/9.0.0//SAFETY FULL|OFF|/9.0.0//PARTNER  <partner_option>|"
       "/9.0.0//WITNESS  <witness_option>", ""},
      {"ALTER DATABASE d SET EMERGENCY", "AlterDatabase(ALTER DATABASE QName(d) SET State(EMERGENCY))",
       "/8.0.0//SET database options|/9.0.0//EMERGENCY", ""},
      {"ALTER DATABASE d SET CHANGE_TRACKING = ON",
       "AlterDatabase(ALTER DATABASE QName(d) SET ChangeTracking(CHANGE_TRACKING = ON))",
       "/8.0.0//SET database options|/10.0.0//CHANGE_TRACKING", ""},
      {"ALTER DATABASE d SET CHANGE_TRACKING = ON AUTO_CLEANUP = ON, CHANGE_RETENTION = 2 DAYS, SINGLE_USER",
       "AlterDatabase(ALTER DATABASE QName(d) SET ChangeTracking(CHANGE_TRACKING = ON AutoCleanup(AUTO_CLEANUP = ON) , "
       "ChangeRetention(CHANGE_RETENTION = Expr(2) DAYS)) , UserAccess(SINGLE_USER))",
       "/8.0.0//SET database options|/10.0.0//CHANGE_TRACKING", ""},
      {"ALTER DATABASE d SET SUPPLEMENTAL_LOGGING ON, READ_WRITE",
       "AlterDatabase(ALTER DATABASE QName(d) SET SUPPLEMENTAL_LOGGING ON , UpdateOption(READ_WRITE))",
       "/9.0.0//SUPPLEMENTAL_LOGGING  {ON|OFF}|/8.0.0//SET database options", ""},
      {"ALTER DATABASE d SET READ_COMMITTED_SNAPSHOT ON, ALLOW_SNAPSHOT_ISOLATION OFF",
       "AlterDatabase(ALTER DATABASE QName(d) SET ReadCommittedSnapshot(READ_COMMITTED_SNAPSHOT ON) , "
       "AllowSnapshotIsolation(ALLOW_SNAPSHOT_ISOLATION OFF))",
       "/8.0.0//SET database options|/8.0.0//SET READ_COMMITTED_SNAPSHOT|/9.0.0//SET ALLOW_SNAPSHOT_ISOLATION", ""},
      {"ALTER DATABASE d SET TORN_PAGE_DETECTION ON, PAGE_VERIFY CHECKSUM, RECOVERY BULK_LOGGED",
       "AlterDatabase(ALTER DATABASE QName(d) SET TornPageDetection(TORN_PAGE_DETECTION ON) , "
       "PageVerify(PAGE_VERIFY CHECKSUM) , Recovery(RECOVERY BULK_LOGGED))",
       "/8.0.0//SET database options|/0/9.0.0/TORN_PAGE_DETECTION ON|OFF|"
       "/9.0.0//PAGE_VERIFY {CHECKSUM | TORN_PAGE_DETECTION | NONE}", ""},
      {"ALTER DATABASE d SET AUTO_UPDATE_STATISTICS_ASYNC ON, CURSOR_DEFAULT LOCAL, COMPATIBILITY_LEVEL = 100",
       "AlterDatabase(ALTER DATABASE QName(d) SET AutoUpdateStatisticsAsync(AUTO_UPDATE_STATISTICS_ASYNC ON) , "
       "CursorDefault(CURSOR_DEFAULT LOCAL) , CompatibilityLevel(COMPATIBILITY_LEVEL = 100))",
       "/8.0.0//SET database options|/9.0.0//AUTO_UPDATE_STATISTICS_ASYNC", ""},
      {"ALTER DATABASE d SET DISABLE_BROKER, HONOR_BROKER_PRIORITY ON WITH ROLLBACK AFTER 5 SECONDS",
       "AlterDatabase(ALTER DATABASE QName(d) SET ServiceBroker(DISABLE_BROKER) , "
       "ServiceBroker(HONOR_BROKER_PRIORITY ON) WITH Termination(ROLLBACK AFTER 5 SECONDS))",
       "/8.0.0//SET database options|/9.0.0//DISABLE_BROKER|/10.0.0//HONOR_BROKER_PRIORITY", ""},
      {"ALTER DATABASE d SET CURSOR_CLOSE_ON_COMMIT ON, READ_ONLY, OFFLINE",
       "AlterDatabase(ALTER DATABASE QName(d) SET CursorCloseOnCommit(CURSOR_CLOSE_ON_COMMIT ON) , "
       "UpdateOption(READ_ONLY) , State(OFFLINE))", "/8.0.0//SET database options", ""},
      {"ALTER DATABASE d SET ENCRYPTION ON, PARAMETERIZATION FORCED, DATE_CORRELATION_OPTIMIZATION OFF",
       "AlterDatabase(ALTER DATABASE QName(d) SET DatabaseEncryption(ENCRYPTION ON) , "
       "Parameterization(PARAMETERIZATION FORCED) , DateCorrelationOptimization(DATE_CORRELATION_OPTIMIZATION OFF))",
       "/8.0.0//SET database options|/10.0.0//ENCRYPTION|/9.0.0//PARAMETERIZATION FORCED|"
       "/9.0.0//DATE_CORRELATION_OPTIMIZATION  {ON|OFF}", ""},
  });
}

// Statements as scripts write them: no message.
TEST_F(TSqlDatabase, ScriptForms) {
  // These inputs cover spellings the tree tests above leave out, such as SIZE = 5MB with no space
  // and CHANGE_RETENTION written before AUTO_CLEANUP. Adjacent string literals join into one, so a
  // comma lost between two entries would silently merge two statements into a single input.
  for (const char* input : {
           "CREATE DATABASE Sales ON PRIMARY (NAME = Sales_dat, FILENAME = 'C:\\data\\saledat.mdf', SIZE = 10, "
           "MAXSIZE = 50, FILEGROWTH = 5) LOG ON (NAME = Sales_log, FILENAME = 'C:\\data\\salelog.ldf', "
           "SIZE = 5MB, MAXSIZE = 25MB, FILEGROWTH = 5MB)",
           "CREATE DATABASE Archive ON PRIMARY (NAME = Arch1, FILENAME = 'a1.mdf', SIZE = 100GB), "
           "(NAME = Arch2, FILENAME = 'a2.ndf'), FILEGROUP FileStreamGroup1 CONTAINS FILESTREAM "
           "(NAME = Arch3, FILENAME = 'c:\\fs') LOG ON (NAME = Archlog1, FILENAME = 'l.ldf') "
           "COLLATE SQL_Latin1_General_CP1_CI_AS WITH DB_CHAINING ON",
           "ALTER DATABASE AdventureWorks SET SINGLE_USER WITH ROLLBACK IMMEDIATE",
           "ALTER DATABASE [My DB] SET CHANGE_TRACKING = ON CHANGE_RETENTION = 2 DAYS, AUTO_CLEANUP = ON",
           "ALTER DATABASE AdventureWorks SET RECOVERY FULL, PAGE_VERIFY CHECKSUM, AUTO_SHRINK OFF",
           "ALTER DATABASE AdventureWorks MODIFY FILE (NAME = test1dat3, SIZE = 200MB)",
           "ALTER DATABASE db ADD FILEGROUP Test1FG1; ALTER DATABASE db MODIFY FILEGROUP Test1FG1 DEFAULT",
       }) {
    // Only the messages are checked, not the trees or the version notes, and the input is printed
    // on failure because the loop gives no other sign of which entry failed.
    Parse(input);
    EXPECT_EQ(Messages(), "") << input;
  }
}

// Forms the statements do not take: a syntax error, never a tree that hides it.
TEST_F(TSqlDatabase, RefusedForms) {
  // Each entry is close to a form accepted above. PRIMARY may head the ON list but not follow a
  // comma; a snapshot's file takes NAME and FILENAME but no SIZE; MODIFY FILE does not take a lone
  // FILENAME; and a SET list may not end in a comma. CURSOR_CLOSE_ON_COMMIT is an ALTER DATABASE
  // option and must not be accepted among the options of DECLARE CURSOR, though both places deal
  // with cursors.
  for (const char* input : {
           "CREATE DATABASE s ON (NAME = a, FILENAME = 's'), PRIMARY (NAME = b, FILENAME = 't') AS SNAPSHOT OF d",
           "CREATE DATABASE s ON (NAME = a, FILENAME = 's', SIZE = 5) AS SNAPSHOT OF d",
           "CREATE DATABASE d WITH DB_CHAINING ON, DB_CHAINING OFF",
           "ALTER DATABASE d MODIFY FILE (FILENAME = 'x')",
           "ALTER DATABASE d ON dev1",
           "ALTER DATABASE d SET ANSI_NULLS ON,",
           "DECLARE c CURSOR CURSOR_CLOSE_ON_COMMIT ON FOR SELECT 1",
       }) {
    Parse(input);
    // rfind with position 0 matches only at the start, so this is a prefix test: an empty string
    // gives npos and fails. The wording after 1: is left open, and the actual text is printed when
    // the check fails.
    EXPECT_EQ(Messages().rfind("1:", 0), 0u) << input << " -> " << Messages();
  }
}

}  // namespace
}  // namespace zk7test
