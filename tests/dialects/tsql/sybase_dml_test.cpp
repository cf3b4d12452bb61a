// The Sybase query and data-manipulation grammar and the shared names: query
// wrapping, UNION, parenthesised queries, the select list, SELECT INTO, the
// query clauses and their checks, joins and hints, DELETE, UPDATE, INSERT,
// the statistics statements, the text statements, object names with parts
// left out and member references.
#include <gtest/gtest.h>

#include <string>

#include "sybase_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using SybaseDml = SybaseFixture;

TEST_F(SybaseDml, QueryWrapping) {
  RunCases(*this, {
      // A plain query keeps the query node of its specification; trailing clauses join it.
      {"SELECT a FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)))))))",
       "", ""},
      {"SELECT a FROM t ORDER BY a DESC",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(a)) "
       "DESC)))))",
       "", ""},
      // A union and its clauses get a new query node; without clauses as well.
      {"SELECT 1 UNION SELECT 2 ORDER BY 1",
       "Select(Expr(Expr(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) UNION "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(2))))))) OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(1))))))",
       "", ""},
      {"SELECT 1 UNION ALL SELECT 2 UNION SELECT 3",
       "Select(Expr(Expr(Expr(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) UNION "
       "ALL Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(2))))))) UNION "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(3)))))))))",
       "", ""},
      // A parenthesised query stays as it is; with clauses it is wrapped; a union inside is wrapped first.
      {"(SELECT 1)",
       "Select(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )))",
       "", ""},
      {"(SELECT 1) ORDER BY 1",
       "Select(Expr(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )) "
       "OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(1))))))",
       "", ""},
      {"(SELECT 1 UNION SELECT 2)",
       "Select(Expr(( Expr(Expr(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) UNION "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(2)))))))) )))",
       "", ""},
      // TOP carries its mark on the row limit.
      {"SELECT DISTINCT TOP 5 a FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(DISTINCT LimitRows(TOP LimitRowsCount(Expr(5))) "
       "SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "/15.0.0//TOP unsigned_integer", ""},
      // Aliases in written order, star references as names.
      {"SELECT x = 1, 2 AS y, 3 'z', t.*, *",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Alias(QName(x) =) Expr(1)) , "
       "SelectItem(Expr(2) Alias(AS QName(y))) , SelectItem(Expr(3) Alias('z')) , SelectItem(Expr(QName(t . *))) , "
       "SelectItem(Expr(QName(*))))))))",
       "", ""},
      // The segment clause alone carries the mark.
      {"SELECT * INTO t2 ON seg FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) "
       "BulkIntoTable(INTO QName(t2) OnSegment(ON QName(seg))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "/15.0.0//ON serment_name", ""},
      {"SELECT a FROM t FOR READ ONLY",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) WithReadOnly(FOR READ ONLY)))",
       "", ""},
      {"SELECT a FROM t FOR UPDATE OF a, b",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) ForUpdate(FOR UPDATE OF ColumnList(Column(QName(a)) , "
       "Column(QName(b))))))",
       "", ""},
      {"SELECT a FROM t FOR BROWSE",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) ForBrowse(FOR BROWSE)))",
       "", ""},
      {"SELECT a FROM t AT ISOLATION 3",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) TransactionIsolationLevel(AT ISOLATION Expr(3))))",
       "", ""},
      // The level is compared as text: 4 and 01 are both out of range.
      {"SELECT a FROM t AT ISOLATION 4",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) TransactionIsolationLevel(AT ISOLATION Expr(4))))",
       "", "1:The isolation value 4 is out of range!"},
      {"SELECT a FROM t AT ISOLATION 01",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) TransactionIsolationLevel(AT ISOLATION Expr(01))))",
       "", "1:The isolation value 01 is out of range!"},
      {"SELECT a FROM t AT ISOLATION READ UNCOMMITTED",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) TransactionIsolationLevel(AT ISOLATION READ UNCOMMITTED)))",
       "", ""},
      {"SELECT a FROM t PLAN '(i_scan t)'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) QueryOptionHints(PLAN '(i_scan t)')))",
       "/12.5.1//PLAN  'abstract_plan'", ""},
  });
}

TEST_F(SybaseDml, ComputeAggregates) {
  RunCases(*this, {
      // The name test ignores case and accepts COUNT_BIG, which the message does not name.
      {"SELECT a FROM t COMPUTE sum(a), count_big(a) BY a",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) ComputeClauseList(ComputeClause(COMPUTE Expr(QName(sum ( "
       "ParamList(Param(Expr(QName(a)))) ))) , Expr(QName(count_big ( ParamList(Param(Expr(QName(a)))) ))) "
       "ComputeClauseBy(BY Expr(QName(a)))))))",
       "", ""},
      {"SELECT a FROM t COMPUTE median(a)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) ComputeClauseList(ComputeClause(COMPUTE Expr(QName(median ( "
       "ParamList(Param(Expr(QName(a)))) )))))))",
       "", "1:Only AVG,COUNT,MAX,MIN,STDEV,STDEVP,VAR,VARP or SUM are allowed with COMPUTE"},
  });
}

TEST_F(SybaseDml, FromClause) {
  RunCases(*this, {
      {"SELECT 1 FROM a LEFT OUTER JOIN b ON a.x = b.x",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(LEFT OUTER JOIN) "
       "TableRef(Expr(QName(b))) JoinOnUsing(ON Expr(Expr(QName(a . x)) = Expr(QName(b . x))))))))))",
       "", ""},
      {"SELECT 1 FROM a JOIN b ON a.x = b.x, c",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(JOIN) TableRef(Expr(QName(b))) "
       "JoinOnUsing(ON Expr(Expr(QName(a . x)) = Expr(QName(b . x)))))) , TableRef(Expr(QName(c)))))))",
       "", ""},
      // Hints follow each other without commas; hints and locking options form one node.
      {"SELECT 1 FROM t x (INDEX i PREFETCH 16 MRU) HOLDLOCK",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)) Alias(QName(x)) TableRefHints(( INDEX QName(i) PREFETCH Expr(16) MRU ) "
       "HOLDLOCK))))))",
       "", ""},
      {"SELECT 1 FROM t (PARALLEL 2)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)) TableRefHints(( PARALLEL Expr(2) )))))))",
       "", ""},
      {"SELECT 1 FROM t HOLDLOCK READPAST",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)) TableRefHints(HOLDLOCK READPAST))))))",
       "", ""},
      // The column list of a derived table joins its alias.
      {"SELECT 1 FROM (SELECT 1 a) d (c)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1) "
       "Alias(QName(a))))))) ) Alias(QName(d) ( ColumnList(Column(QName(c))) )))))))",
       "", ""},
      {"SELECT a FROM t WHERE a > 1 GROUP BY ALL a, b HAVING count(*) > 1",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) Where(WHERE Expr(Expr(QName(a)) > Expr(1))) GroupBy(GROUP BY ALL "
       "GroupByItemList(GroupByItem(Expr(QName(a))) , GroupByItem(Expr(QName(b))))) Having(HAVING "
       "Expr(Expr(QName(count ( ParamList(Param(Expr(QName(*)))) ))) > Expr(1)))))",
       "", ""},
  });
}

TEST_F(SybaseDml, DataManipulation) {
  RunCases(*this, {
      // The first FROM stays a plain token; a second one with tables is the FROM list.
      {"DELETE FROM t",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(t)))))",
       "", ""},
      {"DELETE t FROM t a, u WHERE a.x = u.x",
       "Delete(DELETE TableRefList(TableRef(Expr(QName(t)))) UsingTables(FROM TableRefList(TableRef(Expr(QName(t)) "
       "Alias(QName(a))) , TableRef(Expr(QName(u))))) Where(WHERE Expr(Expr(QName(a . x)) = Expr(QName(u . x)))))",
       "", ""},
      {"DELETE t WHERE CURRENT OF c",
       "Delete(DELETE TableRefList(TableRef(Expr(QName(t)))) Where(WHERE CurrentOf(CURRENT OF QName(c))))",
       "", ""},
      // TOP has the same mark in DELETE and UPDATE.
      {"UPDATE TOP 5 t SET a = 1, @v = 2 FROM t, u",
       "Update(UPDATE LimitRows(TOP LimitRowsCount(Expr(5))) TableRefList(TableRef(Expr(QName(t)))) SET "
       "AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1))) , Assign(Lhs(QName(@v)) = Rhs(Expr(2)))) UsingTables(FROM "
       "TableRefList(TableRef(Expr(QName(t))) , TableRef(Expr(QName(u))))))",
       "/15.0.0//TOP unsigned_integer", ""},
      {"UPDATE t SET a = DEFAULT",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(t)))) SET AssignList(Assign(Lhs(QName(a)) = "
       "Rhs(Expr(Default(DEFAULT))))))",
       "", ""},
      // The values are one list expression; DEFAULT is a default expression.
      {"INSERT t VALUES (1, DEFAULT)",
       "Insert(INSERT InsertInto(TableRefList(TableRef(Expr(QName(t))))) Expr(ValuesClause(VALUES ( Expr(Expr(1) , "
       "Expr(Default(DEFAULT))) ))))",
       "", ""},
      {"INSERT INTO t (a, b) SELECT 1, 2",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t)))) ( ColumnList(Column(QName(a)) , "
       "Column(QName(b))) )) Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)) , "
       "SelectItem(Expr(2)))))))",
       "", ""},
      {"TRUNCATE TABLE t PARTITION p",
       "TruncateTable(TRUNCATE TABLE QName(t) Todo(PARTITION QName(p)))",
       "", ""},
      {"RECONFIGURE", "Reconfigure(RECONFIGURE)", "", ""},
      {"READTEXT t.c @p 0 10 HOLDLOCK USING CHARS AT ISOLATION 1",
       "Readtext(READTEXT QName(t . c) QName(@p) 0 10 HOLDLOCK USING CHARS TransactionIsolationLevel(AT ISOLATION "
       "Expr(1)))",
       "", ""},
      {"WRITETEXT t.c 0x10 WITH LOG 'x'",
       "Writetext(WRITETEXT QName(t . c) 0x10 WITH LOG Expr('x'))",
       "", ""},
  });
}

TEST_F(SybaseDml, Statistics) {
  RunCases(*this, {
      {"DELETE STATISTICS t (a)",
       "DropStatistics(DELETE STATISTICS QName(t) ( ColumnList(Column(QName(a))) ))",
       "/12.5.1//DELETE STATISTICS", ""},
      {"UPDATE STATISTICS t i",
       "UpdateStatistics(UPDATE STATISTICS QName(t) QName(i))",
       "", ""},
      // A partition and an index together are refused, each alone is fine.
      {"UPDATE TABLE STATISTICS t PARTITION p i",
       "UpdateStatistics(UPDATE TABLE STATISTICS QName(t) Todo(PARTITION QName(p)) QName(i))",
       "/15.0.0//UPDATE  TABLE  STATISTICS|/15.5.0//Index specification",
       "1:Index name is not allowed in UPDATE STATISTICS statement when a data partition name is specified"},
      {"UPDATE TABLE STATISTICS t PARTITION p",
       "UpdateStatistics(UPDATE TABLE STATISTICS QName(t) Todo(PARTITION QName(p)))",
       "/15.0.0//UPDATE  TABLE  STATISTICS", ""},
      // Supported since 12.5.1 and deprecated since 15.0.0, both on the statement.
      {"UPDATE PARTITION STATISTICS t 2",
       "UpdateStatistics(UPDATE PARTITION STATISTICS QName(t) Expr(2))",
       "/12.5.1//UPDATE  PARTITION  STATISTICS|/0/15.0.0/UPDATE  PARTITION  STATISTICS", ""},
      // The two options in either order.
      {"UPDATE INDEX STATISTICS t i USING 20 VALUES WITH CONSUMERS = 2, SAMPLING = 10 PERCENT",
       "UpdateStatistics(UPDATE INDEX STATISTICS QName(t) QName(i) USING Expr(20) VALUES WITH "
       "IndexAttribute(CONSUMERS = Expr(2)) , IndexAttribute(SAMPLING = Expr(10) PERCENT))",
       "/15.0.0//UPDATE INDEX STATISTICS|/15.0.0//SAMPLING = N PERCENT", ""},
      {"UPDATE STATISTICS t WITH SAMPLING = 10 PERCENT, CONSUMERS = 2",
       "UpdateStatistics(UPDATE STATISTICS QName(t) WITH IndexAttribute(SAMPLING = Expr(10) PERCENT) , "
       "IndexAttribute(CONSUMERS = Expr(2)))",
       "/15.0.0//SAMPLING = N PERCENT", ""},
      {"UPDATE ALL STATISTICS t PARTITION p",
       "UpdateStatistics(UPDATE ALL STATISTICS QName(t) Todo(PARTITION QName(p)))",
       "/15.0.0//PARTITION data_partition_name", ""},
  });
}

TEST_F(SybaseDml, NamesAndMembers) {
  RunCases(*this, {
      // Parts left out leave only their dot.
      {"SELECT 1 FROM db..t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(db . . t)))))))",
       "", ""},
      {"SELECT 1 FROM .t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(. t)))))))",
       "", ""},
      {"SELECT 1 FROM a.b.c.d",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(a . b . c . d)))))))",
       "", ""},
      // A member name in single quotes is refused, in double quotes taken as a name.
      {"SELECT @x >> 'm'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(@x >> 'm'))))))))",
       "", "1:Not expecting a string"},
      {"SELECT @x >> \"m\"",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(@x >> \"m\"))))))))",
       "", ""},
      {"SELECT @x >> m(1)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(@x >> m ( "
       "ParamList(Param(Expr(1))) )))))))))",
       "", ""},
      // NEW builds a type constructor over the call, with the member appended to the call.
      {"SELECT NEW Foo() >> bar",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(Expr(NEW Expr(QName(Foo "
       "ParamListEmpty(( )) >> bar))))))))))",
       "", ""},
      {"SELECT NEW Foo(1)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(NEW Expr(QName(Foo ( "
       "ParamList(Param(Expr(1))) ))))))))))",
       "", ""},
  });
}

// The categories the rules attach, shown as #value after the node kind.
TEST_F(SybaseDml, Categories) {
  show_categories = true;
  RunCases(*this, {
      // UNION ALL adds the all flag to the union's category; WHERE adds the condition flag.
      {"SELECT 1 UNION ALL SELECT 2",
       "Select(Expr#232(Expr#268435700(Expr#232(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr#16777428(1)))))) UNION ALL Expr#232(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr#16777428(2)))))))))",
       "", ""},
      {"SELECT 1 UNION SELECT 2",
       "Select(Expr#232(Expr#244(Expr#232(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr#16777428(1)))))) UNION Expr#232(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr#16777428(2)))))))))",
       "", ""},
      {"SELECT a FROM t WHERE a > 1",
       "Select(Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#16777419(QName(a)))))) "
       "From(FROM TableRefList(TableRef(Expr#203(QName(t))))) Where(WHERE Expr#33554478(Expr#203(QName(a)) > "
       "Expr#212(1)))))",
       "", ""},
      // Hex, money and decimal partition values keep their literal categories.
      {"ALTER TABLE t PARTITION BY LIST (a) (p1 VALUES (0x1f, $5, 1.5))",
       "AlterTable(ALTER TABLE QName(t) TablePartitioning(PARTITION BY LIST ( ColumnList(Column(QName(a))) ) ( "
       "QName(p1) PartitionValues(VALUES ( Expr#210(0x1f) , Expr#213($5) , Expr#212(1.5) )) )))",
       "/15.0.0//PARTITION BY", ""},
      // NOT NULL sets the not flag on the null category; a dropped constraint is of unknown kind.
      {"ALTER TABLE t MODIFY c NOT NULL",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(ColumnSpec(QName(c) Constraint#2147483683(NOT NULL))))",
       "/15.0.0//Computed column alteration", ""},
      {"ALTER TABLE t DROP CONSTRAINT ck",
       "AlterTable(ALTER TABLE QName(t) DROP DropConstraint(Constraint#34(CONSTRAINT QName(ck))))",
       "", ""},
      // Every assignment list is parallel, also with one assignment.
      {"UPDATE t SET a = 1",
       "Update(UPDATE TableRefList(TableRef(Expr#203(QName(t)))) SET AssignList#35(Assign(Lhs(QName(a)) = "
       "Rhs(Expr#16777428(1)))))",
       "", ""},
      {"INSERT t VALUES (1, DEFAULT)",
       "Insert(INSERT InsertInto(TableRefList(TableRef(Expr#203(QName(t))))) Expr#36(ValuesClause(VALUES ( "
       "Expr#225(Expr#16777428(1) , Expr#218(Default(DEFAULT))) ))))",
       "", ""},
      // The table of LOCK TABLE is a table expression.
      {"LOCK TABLE t IN SHARE MODE",
       "LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr#205(QName(t)))) IN LockMode(SHARE) MODE))",
       "", ""},
      {"SELECT NEW Foo(1)",
       "Select(Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#16777404(NEW "
       "Expr#201(QName(Foo ( ParamList(Param(Expr#212(1))) ))))))))))",
       "", ""},
      {"CREATE PROCEDURE p @b varchar(10) = abc AS SELECT 1",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclList(ParamDeclItem(QName(@b) "
       "DataType(QName(varchar) ( Size(10) )) Default(= Expr#209(abc)))) AS "
       "StmtList(Stmt(Select(Expr#232(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr#16777428(1)))))))))))",
       "///string constant without quotes", ""},
  });
}

// Forms the grammar refuses.
TEST_F(SybaseDml, Refused) {
  for (const char* input : {"SELECT 1 FROM a.b.c.d.e", "UPDATE STATISTICS t WITH SAMPLING = 10, SAMPLING = 20"}) {
    Parse(input);
    EXPECT_EQ(Tree(), "-") << input;
    EXPECT_EQ(Messages().substr(0, 2), "1:") << input;
  }
}

// The deferred list-count checks: each right-hand term of a UNION against
// the one before it, and the columns of INSERT against its values or query.
TEST_F(SybaseDml, ListCountEvents) {
  struct {
    const char* input;
    const char* messages;
  } cases[] = {
      {"SELECT 1, 2 UNION SELECT 3, 4", ""},
      {"SELECT 1, 2 UNION SELECT 3",
       "2:WARNING line 1, col 19, ending_line 1, ending_col 26: Number or items in all parts of CONNECTED query does "
       "not match"},
      // The first term carries no event: only the third one is reported.
      {"SELECT 1 UNION SELECT 2 UNION SELECT 3, 4",
       "2:WARNING line 1, col 31, ending_line 1, ending_col 41: Number or items in all parts of CONNECTED query does "
       "not match"},
      {"INSERT t (a, b) VALUES (1, 2)", ""},
      {"INSERT t (a, b) VALUES (1)",
       "2:WARNING line 1, col 8, ending_line 1, ending_col 15: Number of items in INTO and VALUES clauses does not "
       "match"},
      {"INSERT t (a, b) SELECT 1",
       "2:WARNING line 1, col 8, ending_line 1, ending_col 15: Number of items in INTO and VALUES clauses does not "
       "match"},
  };
  for (const auto& c : cases) {
    Parse(c.input);
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

// A query deep inside parentheses: the test for a query below parentheses
// walks down without recursion.
TEST_F(SybaseDml, DeeplyParenthesisedQuery) {
  const std::string open(3000, '('), close(3000, ')');
  for (const std::string& input : {open + "SELECT 1" + close, open + "SELECT 1" + close + " ORDER BY 1"}) {
    EXPECT_TRUE(Parse(input));
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Tree().rfind("Chunk(StmtList(Stmt(Select(Expr(", 0), 0u);
  }
}

// A star in the select list and a quoted member name become identifier tokens.
TEST_F(SybaseDml, RenamedTokens) {
  struct {
    const char* input;
    const char* word;
    const char* kind;
  } cases[] = {
      {"SELECT * FROM t", "*", "Identifier_"},
      {"SELECT t.* FROM t", "*", "Identifier_"},
      {"SELECT @x >> 'm'", "'m'", "Identifier_"},
      {"SELECT @x >> \"m\"", "\"m\"", "Identifier_"},
  };
  for (const auto& c : cases) {
    Parse(c.input);
    EXPECT_EQ(KindOf(c.word), c.kind) << c.input;
  }
}

}  // namespace
}  // namespace zk7test
