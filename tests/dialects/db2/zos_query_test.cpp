// The DB2 for z/OS queries: SELECT statements, fullselects with UNION and
// ORDER BY, the query clauses, table references and their version notes,
// and the tablespace-name checks.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// Each row gives the SQL, the expected tree, the expected version notes and the expected messages;
// an empty string in the last two fields means that nothing may be reported. The tree text prints
// a node as its name with its children in parentheses and a plain token as itself, so moving a
// word into or out of a node changes the expectation even when the same SQL is accepted.
TEST_F(ZosFixture, SelectListsAndTableReferences) {
  // Three shapes are easy to break here. DISTINCT stands beside SelectList inside
  // SelectListClause, not in the first item. FINAL and OLD, keywords elsewhere, must still read as
  // table names. TABLE (SELECT ...) is read like a function call, with the query as a Param inside
  // the name's QName, while a plain (SELECT ...) keeps its parentheses directly under TableRef.
  RunCases(*this, {
      {"SELECT * FROM T", "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))"
                          " From(FROM TableRefList(TableRef(Expr(QName(T)))))))", "", ""},
      {"SELECT DISTINCT T.* FROM S.T AS X (A, B)",
       "Select(Expr(SelectClause(SELECT SelectListClause(DISTINCT SelectList(SelectItem(Expr(QName(T . *))))))"
       " From(FROM TableRefList(TableRef(Expr(QName(S . T)) Alias(AS QName(X) ( ColumnList(Column(QName(A)) ,"
       " Column(QName(B))) )))))))", "", ""},
      {"SELECT S.T.* FROM FINAL, OLD O",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(S . T . *))))))"
       " From(FROM TableRefList(TableRef(Expr(QName(FINAL))) , TableRef(Expr(QName(OLD)) Alias(QName(O)))))))", "",
       ""},
      {"SELECT * FROM TABLE (SELECT * FROM T) AS X",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))"
       " From(FROM TableRefList(TableRef(Expr(QName(TABLE ( ParamList(Param(Expr(SelectClause(SELECT"
       " SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(T))))))))"
       " ))) Alias(AS QName(X)))))))", "", ""},
      {"SELECT * FROM (SELECT * FROM T) X",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))"
       " From(FROM TableRefList(TableRef(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr("
       "QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(T)))))) ) Alias(QName(X)))))))", "", ""},
  });
  // KindOf looks into the parse that the last row left behind, so this check depends on that row
  // containing the star.
  EXPECT_EQ(KindOf("*"), "Identifier_");
  // The last row has no TABLE word, hence a parse of its own before the kind is asked for. TABLE
  // must have become an ordinary identifier, which fits its place as the name in a call-like
  // QName.
  Parse("SELECT * FROM TABLE (SELECT * FROM T) AS X");
  EXPECT_EQ(KindOf("TABLE"), "Identifier_");
}

TEST_F(ZosFixture, UnionCarriesItsCategoryAndCheck) {
  // Must be set before the tree is printed: it adds "#number" to the nodes that carry a category.
  show_categories = true;
  // The chain groups as (A UNION ALL B) UNION C. Its outer node prints 244 and its inner one
  // 268435700, which is 244 plus 2 to the power of 28, so the two operations differ in a single
  // bit.
  Parse("SELECT * FROM A UNION ALL SELECT * FROM B UNION SELECT * FROM C");
  // The query over the left-nested chain; only the inner operation has ALL.
  EXPECT_EQ(Tree().substr(0, 69), "Chunk(StmtList(Stmt(Select(Expr#232(Expr#244(Expr#268435700(Expr#232(");
  EXPECT_EQ(Messages(), "");
}

// The trailing clauses each get a node of their own, apart from QUERYNO 7, which stays as two bare
// tokens under the query's Expr. LimitRowsCount appears just when a number is written: FETCH FIRST
// ROW ONLY has none, FETCH FIRST 3 ROWS ONLY wraps the 3.
TEST_F(ZosFixture, QueryClausesAndOrdering) {
  // ORDER OF T and INPUT SEQUENCE both become OrderByItem nodes, but ORDER OF alone brings a
  // version note, so the row that orders by INPUT SEQUENCE by itself expects an empty note field.
  RunCases(*this, {
      {"SELECT * FROM T FOR READ ONLY FETCH FIRST ROW ONLY SKIP LOCKED DATA",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))"
       " From(FROM TableRefList(TableRef(Expr(QName(T))))) WithReadOnly(FOR READ ONLY) LimitRows(FETCH FIRST ROW ONLY)"
       " SkipLockedData(SKIP LOCKED DATA)))", "/9.1.0//SKIP LOCKED DATA", ""},
      {"SELECT * FROM T OPTIMIZE FOR 5 ROWS FETCH FIRST 3 ROWS ONLY QUERYNO 7 FOR UPDATE OF A",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))"
       " From(FROM TableRefList(TableRef(Expr(QName(T))))) OptimizeForRows(OPTIMIZE FOR 5 ROWS)"
       " LimitRows(FETCH FIRST LimitRowsCount(Expr(3)) ROWS ONLY) QUERYNO 7 ForUpdate(FOR UPDATE OF Column(QName(A)))))",
       "", ""},
      {"SELECT * FROM T ORDER BY ORDER OF T, INPUT SEQUENCE",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))"
       " From(FROM TableRefList(TableRef(Expr(QName(T))))) OrderByClause(ORDER BY OrderByList(OrderByItem(ORDER OF"
       " TableRef(Expr(QName(T)))) , OrderByItem(INPUT SEQUENCE)))))", "/9.1.0//ORDER OF table-designator", ""},
      // A parenthesized fullselect with ORDER BY gets a query node of its own.
      {"(SELECT * FROM T) ORDER BY INPUT SEQUENCE FOR FETCH ONLY",
       "Select(Expr(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))"
       " From(FROM TableRefList(TableRef(Expr(QName(T)))))) )) OrderByClause(ORDER BY OrderByList(OrderByItem(INPUT"
       " SEQUENCE))) WithReadOnly(FOR FETCH ONLY)))", "", ""},
      {"WITH C (A) AS (SELECT * FROM T) SELECT * FROM C",
       "Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(C) ( ColumnList(Column(QName(A))) )"
       " AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM"
       " TableRefList(TableRef(Expr(QName(T)))))) )))) SelectClause(SELECT SelectListClause(SelectList(SelectItem("
       "Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(C)))))))", "", ""},
  });
}

}  // namespace
}  // namespace zk7test

namespace zk7test {
namespace {

// The items of a select list are siblings under RPN_SelectList, so the
// INSERT column-count check sees them all.
TEST_F(ZosFixture, SelectListItemsAreSiblings) {
  // Two target columns meet two select items, so no message is expected. Were Y nested below X
  // instead of standing beside it, a count of SelectList's direct children would give one.
  RunCases(*this, {
                      {"INSERT INTO T (A, B) SELECT X, Y FROM S",
                       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(T)))) ( "
                       "ColumnList(Column(QName(A)) , Column(QName(B))) )) Expr(SelectClause(SELECT "
                       "SelectListClause(SelectList(SelectItem(Expr(QName(X))) , SelectItem(Expr(QName(Y)))))) "
                       "From(FROM TableRefList(TableRef(Expr(QName(S)))))))",
                       "", ""},
                  });
}

}  // namespace
}  // namespace zk7test
