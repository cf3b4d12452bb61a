// The T-SQL index maintenance and Service Broker grammar: ALTER INDEX with
// its actions and option lists, CREATE and ALTER PARTITION FUNCTION, and
// the SQL Azure subset checks these statements make option by option.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlBroker = TSqlFixture;
using AzureBroker = AzureFixture;

const char kAzure[] = "1:Restricted by SQL Azure compatibility subset of TSQL";

TEST_F(TSqlBroker, AlterIndex) {
  RunCases(*this, {
      {"ALTER INDEX ALL ON t REBUILD",
       "AlterIndex(ALTER INDEX QName(ALL) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD))", "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON dbo.t REBUILD PARTITION = ALL",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(dbo . t)) RebuildIndexClause(REBUILD PARTITION = ALL))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD WITH (PAD_INDEX = ON, FILLFACTOR = 80)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "IndexAttribute(PAD_INDEX = ON) , IndexAttribute(FILLFACTOR = 80) ))))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD PARTITION = ALL WITH (ONLINE = ON, MAXDOP = 4)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PARTITION = ALL "
           "IndexAttributeList(WITH ( IndexAttribute(ONLINE = ON) , IndexAttribute(MAXDOP = 4) ))))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD WITH (DATA_COMPRESSION = PAGE)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "TableDataCompression(DATA_COMPRESSION = PAGE) ))))",
       "/9.0.0//ALTER INDEX|/10.0.0//DATA_COMPRESSION = { NONE | ROW | PAGE } [ON PARTITIONS...]", ""},
      {"ALTER INDEX i ON t REBUILD PARTITION = 3 WITH (SORT_IN_TEMPDB = ON, DATA_COMPRESSION = ROW)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PartitionDescription(PARTITION "
           "= Expr(3)) WITH ( IndexAttribute(SORT_IN_TEMPDB = ON) , Todo(DATA_COMPRESSION = ROW) )))",
       "/9.0.0//ALTER INDEX|/10.0.0//DATA_COMPRESSION = { NONE | ROW | PAGE }", ""},
      {"ALTER INDEX db.dbo.i ON t DISABLE",
       "AlterIndex(ALTER INDEX QName(db . dbo . i) IndexOn(ON QName(t)) EnableDisable(DISABLE))", "/9.0.0//ALTER INDEX",
       ""},
      {"ALTER INDEX i ON t REORGANIZE PARTITION = 2 WITH (LOB_COMPACTION = OFF)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) ReorganizeIndexClause(REORGANIZE "
           "PartitionDescription(PARTITION = Expr(2)) WITH ( IndexAttribute(LOB_COMPACTION = OFF) )))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REORGANIZE",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) ReorganizeIndexClause(REORGANIZE))", "/9.0.0//ALTER INDEX",
       ""},
      {"ALTER INDEX i ON t SET (IGNORE_DUP_KEY = ON, ALLOW_PAGE_LOCKS = OFF)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) SET ( IndexAttribute(IGNORE_DUP_KEY = ON) , "
           "IndexAttribute(ALLOW_PAGE_LOCKS = OFF) ))",
       "/9.0.0//ALTER INDEX", ""},
  });
  Parse("ALTER INDEX ALL ON t REBUILD");
  EXPECT_EQ(KindOf("ALL"), "KeywordIdentifier");
}

TEST_F(TSqlBroker, RejectedIndexOptions) {
  // Options of one list are not options of another.
  for (const char* sql : {"ALTER INDEX i ON t SET (FILLFACTOR = 80)", "ALTER INDEX i ON t SET (ONLINE = ON)",
                          "ALTER INDEX i ON t REBUILD PARTITION = 1 WITH (PAD_INDEX = ON)",
                          "ALTER INDEX i ON t REORGANIZE WITH (ONLINE = ON)", "ALTER INDEX ON t REBUILD"}) {
    EXPECT_FALSE(Parse(sql)) << sql;
  }
}

TEST_F(TSqlBroker, PartitionFunction) {
  RunCases(*this, {
      {"CREATE PARTITION FUNCTION f (int) AS RANGE FOR VALUES ()",
       "CreatePartitionFunction(CREATE PARTITION FUNCTION QName(f) ( DataType(QName(int)) ) AS "
           "PartitionValues(RANGE FOR VALUES ( )))",
       "/9.0.0//CREATE PARTITION FUNCTION", ""},
      {"CREATE PARTITION FUNCTION f (int) AS RANGE LEFT FOR VALUES (1, 100)",
       "CreatePartitionFunction(CREATE PARTITION FUNCTION QName(f) ( DataType(QName(int)) ) AS "
           "PartitionValues(RANGE LEFT FOR VALUES ( Expr(Expr(1) , Expr(100)) )))",
       "/9.0.0//CREATE PARTITION FUNCTION", ""},
      {"CREATE PARTITION FUNCTION f (date) AS RANGE RIGHT FOR VALUES ('2020-01-01')",
       "CreatePartitionFunction(CREATE PARTITION FUNCTION QName(f) ( DataType(QName(date)) ) AS "
           "PartitionValues(RANGE RIGHT FOR VALUES ( Expr('2020-01-01') )))",
       "/9.0.0//CREATE PARTITION FUNCTION|/10.0.0//DATE datatype", ""},
      {"ALTER PARTITION FUNCTION f () SPLIT RANGE (10)",
       "AlterPartitionFunction(ALTER PARTITION FUNCTION QName(f) ( ) SplitPartition(SPLIT PartitionValues(RANGE ( "
           "Expr(10) ))))",
       "/9.0.0//ALTER PARTITION FUNCTION", ""},
      {"ALTER PARTITION FUNCTION f () MERGE RANGE (@v)",
       "AlterPartitionFunction(ALTER PARTITION FUNCTION QName(f) ( ) MergePartition(MERGE PartitionValues(RANGE ( "
           "Expr(QName(@v)) ))))",
       "/9.0.0//ALTER PARTITION FUNCTION", ""},
  });
}

TEST_F(AzureBroker, IndexAndPartitionChecks) {
  const std::string two = std::string(kAzure) + "|" + kAzure;
  RunCases(*this, {
      {"ALTER INDEX ALL ON t REBUILD",
       "AlterIndex(ALTER INDEX QName(ALL) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD))", "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD PARTITION = 3",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PartitionDescription(PARTITION "
           "= Expr(3))))",
       "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t REBUILD WITH (SORT_IN_TEMPDB = ON)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "IndexAttribute(SORT_IN_TEMPDB = ON) ))))",
       "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t REBUILD PARTITION = 3 WITH (SORT_IN_TEMPDB = ON, MAXDOP = 2)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PartitionDescription(PARTITION "
           "= Expr(3)) WITH ( IndexAttribute(SORT_IN_TEMPDB = ON) , IndexAttribute(MAXDOP = 2) )))",
       "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t REBUILD WITH (IGNORE_DUP_KEY = ON, ONLINE = ON, ALLOW_ROW_LOCKS = ON, MAXDOP = 2)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "IndexAttribute(IGNORE_DUP_KEY = ON) , IndexAttribute(ONLINE = ON) , IndexAttribute(ALLOW_ROW_LOCKS = ON) , "
           "IndexAttribute(MAXDOP = 2) ))))",
       "/9.0.0//ALTER INDEX", two},
      {"ALTER INDEX i ON t REORGANIZE", "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) "
           "ReorganizeIndexClause(REORGANIZE))", "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t SET (STATISTICS_NORECOMPUTE = ON)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) SET ( IndexAttribute(STATISTICS_NORECOMPUTE = ON) ))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER PARTITION FUNCTION f () MERGE RANGE (1)",
       "AlterPartitionFunction(ALTER PARTITION FUNCTION QName(f) ( ) MergePartition(MERGE PartitionValues(RANGE ( "
           "Expr(1) ))))",
       "/9.0.0//ALTER PARTITION FUNCTION", kAzure},
  });
}

}  // namespace
}  // namespace zk7test
