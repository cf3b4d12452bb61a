// DDL forms of real schema scripts that the grammar once refused or found
// ambiguous: each parses with no message and with the clause where Oracle
// puts it.
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"
#include "dialects/oracle/splitter_harness.h"
#include "dialects/oracle/ora_sqlplus_parser.h"
#include "model/kind_names.h"
#include "model/message.h"

using namespace ZK7NS;

namespace {

struct OraGrammarDdl : zk7test::OraGrammarFixture {};

struct DdlCase {
  const char* input;
  const char* tree_part;  // a part of the tree
};

void RunDdlCases(OraGrammarDdl& g, const DdlCase* begin, const DdlCase* end) {
  for (const DdlCase* c = begin; c != end; ++c) {
    EXPECT_TRUE(g.Parse(c->input)) << c->input << " " << g.Messages();
    EXPECT_EQ(g.Messages(), "") << c->input;
    EXPECT_EQ(g.Contains(c->tree_part), "") << c->input << " lacks " << c->tree_part;
  }
}

}  // namespace

// Index properties after USING INDEX in ALTER TABLE may also be read as table
// properties; they belong to the index, with no ambiguity reported.
TEST_F(OraGrammarDdl, UsingIndexTakesTheIndexProperties) {
  const DdlCase cases[] = {
      {"alter table t add constraint pk primary key (a) using index pctfree 5",
       "UsingIndex(using index PhysicalAttribute(pctfree 5))"},
      {"alter table t modify primary key using index pctfree 5",
       "UsingIndex(using index PhysicalAttribute(pctfree 5))"},
      {"alter table t modify constraint c using index pctfree 20 initrans 4",
       "UsingIndex(using index PhysicalAttribute(pctfree 20) PhysicalAttribute(initrans 4))"},
      {"alter table t add constraint u unique (a) using index tablespace ts nologging parallel 2 enable",
       "UsingIndex(using index TablespaceAttribute(tablespace QName(ts)) LoggingClause(nologging) ParallelClause(parallel 2))"},
      {"alter table t add constraint pk primary key (a) using index pctfree 10 initrans 2 maxtrans 255 "
       "compute statistics storage (initial 64k next 1m) tablespace ts enable",
       "TablespaceAttribute(tablespace QName(ts))) Enable(enable)"},
      // Without index properties the table properties stay the table's.
      {"alter table t add constraint pk primary key (a) using index i1 pctfree 5",
       "UsingIndex(using index QName(i1))"},
  };
  RunDdlCases(*this, std::begin(cases), std::end(cases));
}

// QUERY REWRITE and ON COMMIT REFRESH are object privileges of a materialized
// view as well as system privileges.
TEST_F(OraGrammarDdl, MaterializedViewObjectPrivileges) {
  const DdlCase cases[] = {
      {"grant query rewrite on mv1 to u1",
       "Grant(grant GrantPrivilegeList(GrantPrivilege(query rewrite)) on GrantOnObjects("},
      {"grant on commit refresh on s.mv1 to u1",
       "Grant(grant GrantPrivilegeList(GrantPrivilege(on commit refresh)) on GrantOnObjects("},
      {"grant select, query rewrite on mv1 to u1",
       "GrantPrivilegeList(GrantPrivilege(select) , GrantPrivilege(query rewrite)) on"},
      {"grant query rewrite, select on mv1 to u1",
       "GrantPrivilegeList(GrantPrivilege(query rewrite) , GrantPrivilege(select)) on"},
      {"revoke on commit refresh on mv1 from u1",
       "Revoke(revoke GrantPrivilegeList(GrantPrivilege(on commit refresh)) on"},
      // The system privileges still parse as before.
      {"grant query rewrite, create table to u1",
       "GrantPrivilegeList(GrantPrivilege(query rewrite) , GrantPrivilege(create table)) to"},
      {"grant on commit refresh to u1",
       "Grant(grant GrantPrivilegeList(GrantPrivilege(on commit refresh)) to"},
  };
  RunDdlCases(*this, std::begin(cases), std::end(cases));
}

// SPLIT SUBPARTITION: the new subpartitions may be named without values, and a
// range subpartition splits AT a bound.
TEST_F(OraGrammarDdl, SplitSubpartition) {
  const DdlCase cases[] = {
      {"alter table t split subpartition s1 values ('UT') into (subpartition s_ut tablespace ts2, "
       "subpartition s1 tablespace ts3) parallel",
       "HashSubPartitionDescription(subpartition QName(s_ut)"},
      {"alter table t split subpartition s1 values ('UT') into (subpartition s_ut values ('UT'), subpartition s1)",
       "ListSubPartitionDescription(subpartition QName(s_ut)"},
      {"alter table t split subpartition s1 at (date '2012-01-01') into (subpartition a, subpartition b)",
       "Todo(split subpartition QName(s1) at ( Expr(DateLiteral(date '2012-01-01')) ) into ( "
       "HashSubPartitionDescription(subpartition QName(a)) , HashSubPartitionDescription(subpartition QName(b)) ))"},
      {"alter table t split subpartition s1 at (100) update indexes",
       "Todo(split subpartition QName(s1) at ( Expr(100) ) UpdateAllIndexesClause(update indexes))"},
  };
  RunDdlCases(*this, std::begin(cases), std::end(cases));
}

// Documented partition forms: a partition added to a composite-partitioned
// table with its subpartitions, LOB (c) in the attributes of MODIFY PARTITION,
// and SEGMENT CREATION in a partition's description.
TEST_F(OraGrammarDdl, PartitionForms) {
  const DdlCase cases[] = {
      {"alter table t add partition p3 values less than (30) subpartitions 4",
       "SubPartitionsByQuantity(subpartitions SubpartitionQuantity(Expr(4)))"},
      {"alter table t add partition p3 values less than (30) tablespace x (subpartition a, subpartition b) "
       "update indexes",
       "SubPartitionDescriptionList(HashSubPartitionDescription(subpartition QName(a)) ,"},
      {"alter table t add partition p3 values ('D') (subpartition a values (1), subpartition b values (default))",
       "SubPartitionDescriptionList(ListSubPartitionDescription(subpartition QName(a)"},
      {"alter table t modify partition p1 lob (b) (nocache retention)",
       "LobPartitioningStorage(lob ( QName(b) ) ( "},
      {"alter table t modify partition p1 lob b (nocache)", "LobPartitioningStorage(lob QName(b) "},
      {"create table t (a number, b date) partition by range (b) (partition p1 values less than (maxvalue) "
       "segment creation immediate pctfree 10 tablespace users)",
       "DeferredSegmentCreation(segment creation immediate)"},
  };
  RunDdlCases(*this, std::begin(cases), std::end(cases));
}

// MODIFY gives a virtual column a new expression; ALTER TABLESPACE ... DEFAULT
// may set the compression alone.
TEST_F(OraGrammarDdl, ColumnAndTablespaceDefaults) {
  const DdlCase cases[] = {
      {"alter table t modify (b as (a * 3))", "ColumnSpec(QName(b) GeneratedColumn(as ( "},
      {"alter table t modify (b number generated always as (a * 3) virtual)",
       "ColumnSpec(QName(b) DataType("},
      {"alter table t modify b as (a + 1)", "ModifyColumn(modify ColumnSpec(QName(b) GeneratedColumn("},
      {"alter tablespace ts default compress for oltp", "default"},
      {"alter tablespace ts default nocompress storage (initial 1m)", "default"},
  };
  RunDdlCases(*this, std::begin(cases), std::end(cases));
}

// A partitioned materialized view log is maintained with the partition
// operations of ALTER TABLE, each noting its clause.
TEST_F(OraGrammarDdl, MaterializedViewLogPartitionOperations) {
  struct {
    const char* input;
    const char* tree_part;
    const char* note;
  } const cases[] = {
      {"alter materialized view log on t drop partition p1", "DropPartition(drop partition QName(p1))",
       "DROP PARTITION clause"},
      {"alter materialized view log on t add partition p5 values less than (100)", "AddTablePartition(add partition",
       "ADD RANGE|HASH|LIST PARTITION clause"},
      {"alter materialized view log on t modify partition p1 nologging", "ModifyPartition(modify partition",
       "MODIFY PARTITION clause"},
      {"alter materialized view log on t truncate partition p1 including new values",
       "TruncatePartition(truncate partition", "TRUNCATE PARTITION clause"},
      {"alter materialized view log on t move partition p1 tablespace ts", "MovePartition(move partition",
       "MOVE PARTITION clause"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Messages(), "") << c.input;
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    EXPECT_NE(NoteHolder(c.note), 0u) << c.input << " " << Notes();
  }
  // The log's own ADD still takes its items.
  EXPECT_TRUE(Parse("alter materialized view log on t add rowid (a) including new values"));
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Contains("AddMVLogOptions(add"), "");
}

// Big-integer parameters take the unit G as well as K and M.
TEST_F(OraGrammarDdl, AlterSystemSizeUnits) {
  const DdlCase cases[] = {
      {"alter system set sga_target = 8G scope = spfile", "Size(8 G) scope = spfile"},
      {"alter system set pga_aggregate_target = 512M", "Size(512 M)"},
  };
  RunDdlCases(*this, std::begin(cases), std::end(cases));
}

// DEFINE takes an unquoted path as its value.
TEST(OraSqlPlusDdl, DefineValueMayBeAPath) {
  const char* const inputs[] = {"DEFINE data_dir = /u02/oradata/DWH", "DEFINE log = /tmp/x.log"};
  for (const char* input : inputs) {
    zk7test::ParserChunk real{10};
    Chunk* chunk = real.chunk();
    OraSqlPlusParser p;
    std::string text = input;
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    bool ok = p.DeepParse(false, chunk, 0);
    EXPECT_TRUE(ok) << input;
    zk7test::ExpectCleanTreeShapes(chunk, ok, input);
    EXPECT_EQ(ap_chunk_MessageCount(chunk), 0u) << input;
  }
}

// The splitter types CREATE INDEX without UNIQUE or BITMAP, and a NOFORCE
// [EDITIONING] VIEW, as their statements.
TEST(OraSplitterDdl, CreateIndexAndNoforceViewHeads) {
  struct {
    const char* script;
    Cut cut;
  } const cases[] = {
      {"create index i on t (a);", {51, "i", "create index i on t (a)", ";"}},
      {"CREATE INDEX s.i ON s.t (a) LOCAL;", {51, "s.i", "CREATE INDEX s.i ON s.t (a) LOCAL", ";"}},
      {"create unique index i on t (a);", {51, "i", "create unique index i on t (a)", ";"}},
      {"create or replace noforce view v as select 1 from dual;",
       {73, "v", "create or replace noforce view v as select 1 from dual", ";"}},
      {"create noforce editioning view v as select 1 from dual;",
       {73, "v", "create noforce editioning view v as select 1 from dual", ";"}},
  };
  for (const auto& c : cases) {
    SplitterHarness h;
    std::vector<Cut> cuts = h.Split(c.script);
    ASSERT_EQ(cuts.size(), 1u) << c.script;
    EXPECT_EQ(cuts[0], c.cut) << c.script;
  }
}
