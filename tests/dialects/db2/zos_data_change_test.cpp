// The DB2 for z/OS data-change statements and search conditions: INSERT
// with its sources and the list-count check, DELETE in both forms, MERGE's
// frame, EXISTS with the condition bit, the isolation clauses.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// This is the tree of SELECT * FROM S without the Expr around it, because some cases need further
// nodes inside that Expr.
const char kSelectStarFromS[] =
    "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef("
    "Expr(QName(S)))))";

// Wraps a subtree in a plain Expr without a category number, so it fits only trees printed while
// show_categories is off.
std::string Q(const std::string& s) { return "Expr(" + s + ")"; }

// The isolation clause of the first case belongs to the INSERT and stands beside the query's Expr,
// not inside it. The count warning covers the INTO clause and not the values: columns 8 to 20 run
// from INTO to the parenthesis that closes (A, B), which names two columns against one DEFAULT.
TEST_F(ZosFixture, InsertSources) {
  RunCases(*this, {
      {"INSERT INTO T SELECT * FROM S WITH CS QUERYNO 3",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(T))))) " + Q(kSelectStarFromS) +
           " IsolationClause(WITH CS) QUERYNO 3)", "", ""},
      {"INSERT INTO T (A, B) VALUES (DEFAULT, DEFAULT)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(T)))) ( ColumnList(Column(QName(A)) ,"
       " Column(QName(B))) )) Expr(ValuesClause(VALUES ( Expr(Expr(Default(DEFAULT)) , Expr(Default(DEFAULT))) ))))", "", ""},
      // The source's row is counted against the column list after the parse.
      {"INSERT INTO T (A, B) VALUES (DEFAULT)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(T)))) ( ColumnList(Column(QName(A)) ,"
       " Column(QName(B))) )) Expr(ValuesClause(VALUES ( Expr(Expr(Default(DEFAULT))) ))))", "",
       "2:WARNING line 1, col 8, ending_line 1, ending_col 20: Number of items in INTO and VALUES clauses does not match"},
      // After WITH, the subselect's own node is spliced away.
      {"INSERT INTO T WITH X AS (SELECT * FROM S) SELECT * FROM X",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(T))))) Expr(CommonTableClause(WITH "
       "CommonTableList(CommonTableItem(QName(X) AS ( " + Q(kSelectStarFromS) + " )))) SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(X)))))))",
       "", ""},
  });
}

// The number for EXISTS is 0x2000000 + 101 = 33554533. In the table, NOT is an Expr of its own
// around the EXISTS one. The last case builds its tree from the bare constant, since WITH RS of a
// SELECT goes inside the query's Expr, unlike WITH CS after an INSERT source.
TEST_F(ZosFixture, DeleteAndConditions) {
  show_categories = true;
  Parse("DELETE FROM T WHERE EXISTS (SELECT * FROM S)");
  // EXISTS with the condition bit of a search condition.
  EXPECT_NE(Tree().find("Where(WHERE Expr#33554533(EXISTS ("), std::string::npos) << Tree();
  // The trees in the table below have no category numbers, so the switch has to go off before they
  // are compared.
  show_categories = false;
  RunCases(*this, {
      {"DELETE FROM T X WHERE CURRENT OF C1 FOR ROW 2 OF ROWSET",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(T)) Alias(QName(X)))) Where(WHERE CurrentOf(CURRENT OF"
       " QName(C1))) ForRowClause(FOR ROW 2 OF ROWSET))", "", ""},
      {"DELETE FROM T WHERE NOT EXISTS (SELECT * FROM S) SKIP LOCKED DATA QUERYNO 1",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(T)))) Where(WHERE Expr(NOT Expr(EXISTS ( " +
           Q(kSelectStarFromS) + " )))) SkipLockedData(SKIP LOCKED DATA) QUERYNO 1)",
       "/9.1.0//SKIP LOCKED DATA", ""},
      {"SELECT * FROM S WITH RS USE AND KEEP UPDATE LOCKS",
       "Select(Expr(" + std::string(kSelectStarFromS) +
           " IsolationClause(WITH RS LockRequestClause(USE AND KEEP UPDATE LOCKS))))", "", ""},
  });
}

// Taking 0x2000000 (33554432) off the top number leaves the predicate's own part: 100 for BETWEEN,
// 102 for IN and 43 for <>. The NOT forms add 0x80000000, so NOT BETWEEN is 33554532 + 2147483648
// = 2181038180. That is beyond a signed 32-bit integer, so categories must be held and printed as
// unsigned or wider.
TEST_F(ZosFixture, PredicateCategories) {
  show_categories = true;
  // The second field is a fragment to search for and may be cut off, as in the IN case, which ends
  // in the middle of the value list.
  struct CategoryCase {
    std::string condition, where;
  };
  // The condition bit 0x2000000 joins the predicate's own category at the top.
  const std::vector<CategoryCase> cases = {
      {"A = B", "Where(WHERE Expr#100663336(Expr#16777422(QName(A)) = Expr#16777422(QName(B))))"},
      {"A <> B", "Where(WHERE Expr#33554475(Expr#16777422(QName(A)) <> Expr#16777422(QName(B))))"},
      {"A NOT BETWEEN 1 AND 2",
       "Where(WHERE Expr#2181038180(Expr#16777422(QName(A)) NOT BETWEEN Expr#16777428(1) AND Expr#16777428(2)))"},
      {"A BETWEEN 1 AND 2",
       "Where(WHERE Expr#33554532(Expr#16777422(QName(A)) BETWEEN Expr#16777428(1) AND Expr#16777428(2)))"},
      {"A IS NOT NULL", "Where(WHERE Expr#2181038190(Expr#16777422(QName(A)) IS NOT NULL))"},
      {"(A, B) IN (SELECT * FROM S)", "Where(WHERE Expr#33554534(Expr#35(( Expr#225(Expr#16777422(QName(A)) ,"},
  };
  // The condition is put in each failure text because all cases go through the same checks, which
  // would otherwise not tell which one failed.
  for (const CategoryCase& c : cases) {
    Parse("DELETE FROM T WHERE " + c.condition);
    EXPECT_NE(Tree().find(c.where), std::string::npos) << c.condition << "\n" << Tree();
    EXPECT_EQ(Messages(), "") << c.condition;
  }
  // The expected number is that of A = B plus 0x20000000: 100663336 + 536870912 = 637534248.
  Parse("DELETE FROM T WHERE A = ANY (SELECT * FROM S)");
  // equal, can_be_equal and any in one value, plus the condition bit.
  EXPECT_NE(Tree().find("Where(WHERE Expr#637534248("), std::string::npos) << Tree();
}

// The place of the parentheses tells the readings apart. In INSERT ... VALUES (1) they are direct
// children of ValuesClause. In the list 1, (2) they move into the Expr of the second row, and in
// VALUES (1) INTO :H they also sit inside an Expr, there with a single Expr around the value.
TEST_F(ZosFixture, SingleValueReadingGivesWay) {
  // VALUES (1) reads as one parenthesized row, never as a parenthesized value.
  RunCases(*this, {
      {"INSERT INTO T VALUES (1)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(T))))) Expr(ValuesClause(VALUES ( Expr(Expr(1)) ))))",
       "", ""},
      {"INSERT INTO T VALUES 1, (2)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(T))))) Expr(ValuesClause(VALUES Expr(Expr(Expr(1))"
       " , Expr(( Expr(Expr(2)) ))))))", "", ""},
      {"VALUES (1) INTO :H", "Todo(Expr(Expr(ValuesClause(VALUES Expr(Expr(( Expr(1) )))))) INTO QName(HostVariable(: H)))", "", ""},
  });
}

// Two checks are told apart here: the number of values against the column list, and the rows
// against each other.
TEST_F(ZosFixture, InsertCountsAndMergeValues) {
  Parse("INSERT INTO T (A, B) VALUES (1, 2)");
  EXPECT_EQ(Messages(), "");
  // The first row matches the two columns, so only the uneven rows are reported. The range is that
  // of the odd row: columns 37 to 45 span (3, 4, 5).
  Parse("INSERT INTO T (A, B) VALUES (1, 2), (3, 4, 5)");
  EXPECT_EQ(Messages(), "2:WARNING line 1, col 37, ending_line 1, ending_col 45: Number or items in all rows of VALUES "
                        "clause does not match");
  // The INSERT of a MERGE has no INTO keyword, yet its column list still sits in an InsertInto
  // node; without a column list, as in the second case, that node is absent. VALUES without
  // parentheses is accepted both as the source and in the insert.
  RunCases(*this, {
      {"MERGE INTO T AS X USING (VALUES (1, 2)) AS S (A, B) ON X.A = S.A WHEN NOT MATCHED THEN INSERT (A) VALUES (S.A)",
       "Merge(MERGE MergeInto(INTO TableRef(Expr(QName(T)) Alias(AS QName(X)))) MergeUsing(USING ( Expr(ValuesClause("
       "VALUES ( Expr(Expr(1) , Expr(2)) ))) ) Alias(AS QName(S) ( ColumnList(Column(QName(A)) , Column(QName(B))) ))) "
       "MergeOn(ON Expr(Expr(QName(X . A)) = Expr(QName(S . A)))) MergeNotMatched(WHEN NOT MATCHED THEN MergeInsert("
       "INSERT InsertInto(( ColumnList(Column(QName(A))) )) Expr(ValuesClause(VALUES ( Expr(Expr(QName(S . A))) ))))))",
       "/9.1.0//MERGE statement", ""},
      {"MERGE INTO T USING (VALUES 1) X ON 1 = 1 WHEN NOT MATCHED THEN INSERT VALUES 1",
       "Merge(MERGE MergeInto(INTO TableRef(Expr(QName(T)))) MergeUsing(USING ( Expr(ValuesClause(VALUES Expr(Expr(1)))) )"
       " Alias(QName(X))) MergeOn(ON Expr(Expr(1) = Expr(1))) MergeNotMatched(WHEN NOT MATCHED THEN MergeInsert(INSERT "
       "Expr(ValuesClause(VALUES Expr(Expr(1)))))))", "/9.1.0//MERGE statement", ""},
  });
}

}  // namespace
}  // namespace zk7test
