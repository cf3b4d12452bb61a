// The T-SQL administration statements: DBCC commands with their arguments
// and WITH options (trees, version notes, the database argument that takes
// 0 only, the SQL Azure checks of the documented commands).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlAdmin = TSqlFixture;
using AzureAdmin = AzureFixture;

TEST_F(TSqlAdmin, DbccCommands) {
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
       "Dbcc(DBCC AUDITEVENT ( Integer(1) , Integer(2) , Integer(3) , 'a' , 'b' , 'c' , NULL ))", "0///AUDITEVENT", ""},
      {"DBCC mylib (FREE)",
       "Dbcc(DBCC mylib ( FREE ))", "", ""},
      {"DBCC CHECKIDENT ('t', RESEED, -1) WITH NO_INFOMSGS",
       "Dbcc(DBCC CHECKIDENT ( 't' , RESEED , Integer(- 1) ) WITH NO_INFOMSGS)", "/9.0.0//WITH  NO_INFOMSGS", ""},
      {"DBCC TRACEON (1204, -1)",
       "Dbcc(DBCC TRACEON ( Expr(1204) , Expr(- Expr(1)) ))", "", ""},
      {"DBCC SHRINKFILE (2, 100, TRUNCATEONLY)",
       "Dbcc(DBCC SHRINKFILE ( 2 , Integer(100) , TRUNCATEONLY ))", "", ""},
      {"DBCC CONCURRENCYVIOLATION (DISPLAY)",
       "Dbcc(DBCC CONCURRENCYVIOLATION ( DISPLAY ))", "/8.0.0//DBCC CONCURRENCYVIOLATION|/0/10.0.0/Removed from the doc", ""},
      {"DBCC DBREPAIR (0, DROPDB)",
       "Dbcc(DBCC DBREPAIR ( 0 , DROPDB ))", "/0/8.0/DBREPAIR (...)|/9.0.0//'0' as default database name", ""},
      {"DBCC SHOWFILESTATS (1)",
       "Dbcc(DBCC SHOWFILESTATS ( 1 ))", "0///SHOWFILESTATS", ""},
      {"DBCC INDEXDEFRAG (0, 't', 'ix', 2)",
       "Dbcc(DBCC INDEXDEFRAG ( 0 , 't' , 'ix' , Expr(2) ))", "/8.0.0//DBCC INDEXDEFRAG|/9.0.0//DBCC INDEXDEFRAG with partition number", ""},
  });
}

TEST_F(TSqlAdmin, DbccRefusedForms) {
  for (const char* text : {"DBCC FREESYSTEMCACHE ('ALL') WITH NO_INFOMSGS, NO_INFOMSGS",
                           "DBCC CHECKDB WITH (TABLOCK)", "DBCC FOO"}) {
    Parse(text);
    EXPECT_NE(Messages(), "") << text;
  }
}

TEST_F(AzureAdmin, DbccSubsetChecks) {
  RunCases(*this, {
      {"DBCC CHECKDB",
       "Dbcc(DBCC CHECKDB)", "", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"DBCC PINTABLE (1, 2)",
       "Dbcc(DBCC PINTABLE ( Integer(1) , Integer(2) ))", "/0/9.0.0/DBCC PINTABLE", ""},
      {"DBCC STACKDUMP",
       "Dbcc(DBCC STACKDUMP)", "0///STACKDUMP", ""},
  });
}

}  // namespace
}  // namespace zk7test
