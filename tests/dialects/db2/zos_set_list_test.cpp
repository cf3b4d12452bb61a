// The DB2 for z/OS SET list of UPDATE (searched and positioned), of DELETE
// ... INCLUDE (...) SET and of the matched branch of MERGE: one assignment
// list with its assignments, the multiple-assignment forms included.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

TEST_F(ZosFixture, SetListOfDataChange) {
  RunCases(*this,
           {
               {"UPDATE T SET A = 1, B = DEFAULT WHERE C = 2",
                "Update(UPDATE TableRefList(TableRef(Expr(QName(T)))) SET AssignList(Assign(Lhs(QName(A)) = "
                "Rhs(Expr(1))) , Assign(Lhs(QName(B)) = Rhs(Expr(Default(DEFAULT))))) Where(WHERE "
                "Expr(Expr(QName(C)) = Expr(2))))",
                "", ""},
               {"UPDATE T X SET (A, B) = (1, 2) WHERE CURRENT OF C1",
                "Update(UPDATE TableRefList(TableRef(Expr(QName(T)) Alias(QName(X)))) SET AssignList(Assign(Lhs(( "
                "QName(A) , QName(B) )) = Rhs(Expr(( Expr(Expr(1) , Expr(2)) ))))) Where(WHERE CurrentOf(CURRENT "
                "OF QName(C1))))",
                "", ""},
               {"MERGE INTO T USING (VALUES 1) X (A) ON 1 = 1 WHEN MATCHED THEN UPDATE SET A = X.A",
                "Merge(MERGE MergeInto(INTO TableRef(Expr(QName(T)))) MergeUsing(USING ( Expr(ValuesClause(VALUES "
                "Expr(Expr(1)))) ) Alias(QName(X) ( ColumnList(Column(QName(A))) ))) MergeOn(ON Expr(Expr(1) = "
                "Expr(1))) MergeMatched(WHEN MATCHED THEN MergeUpdate(UPDATE SET AssignList(Assign(Lhs(QName(A)) = "
                "Rhs(Expr(QName(X . A))))))))",
                "/9.1.0//MERGE statement", ""},
               {"DELETE FROM T INCLUDE (C INT) SET C = 1 WHERE A = 1",
                "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(T)))) IncludeColumns(INCLUDE ( "
                "RelationalProperties(ColumnSpec(QName(C) QName(INT))) )) SET AssignList(Assign(Lhs(QName(C)) = "
                "Rhs(Expr(1)))) Where(WHERE Expr(Expr(QName(A)) = Expr(1))))",
                "/9.1.0//INCLUDE (column_list)|/9.1.0//Assignment clause", ""},
           });
}

// Every SET list carries the "parallel" assignment category.
TEST_F(ZosFixture, SetListIsParallel) {
  show_categories = true;
  ASSERT_TRUE(Parse("UPDATE T SET A = 1"));
  EXPECT_NE(Tree().find(" AssignList#35("), std::string::npos) << Tree();
  EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace zk7test
