// The DB2 for z/OS data-change statements and search conditions: INSERT
// with its sources and the list-count check, DELETE in both forms, MERGE's
// frame, EXISTS with the condition bit, the isolation clauses.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

const char kSelectStarFromS[] =
    "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef("
    "Expr(QName(S)))))";

std::string Q(const std::string& s) { return "Expr(" + s + ")"; }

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

TEST_F(ZosFixture, DeleteAndConditions) {
  show_categories = true;
  Parse("DELETE FROM T WHERE EXISTS (SELECT * FROM S)");
  // EXISTS with the condition bit of a search condition.
  EXPECT_NE(Tree().find("Where(WHERE Expr#33554533(EXISTS ("), std::string::npos) << Tree();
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

}  // namespace
}  // namespace zk7test
