// Queries and the clauses around a query block through the deep parse: set
// operators, query blocks, select lists with aliases, ORDER BY and FOR UPDATE,
// WITH (SEARCH, CYCLE), START WITH / CONNECT BY, GROUP BY and HAVING. Node
// shapes show an expression category as #code (a: the ALL flag).
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_parser.h"
#include "model/doc_chunk_access.h"
#include "model/categories.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"
#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

struct OraGrammarQueries : zk7test::OraGrammarFixture {
  OraGrammarQueries() { show_categories = true; }
};
using zk7test::Case;

inline void RunQueryCases(OraGrammarQueries& g, const Case* begin, const Case* end) {
  zk7test::RunCases(g, begin, end);
}

}  // namespace

TEST_F(OraGrammarQueries, QueryShapes) {
  const Case cases[] = {
      {"select * from t1",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#203(QName(*)))))) "
       "From(from TableRefList(TableRef(Expr#205(QName(t1))))))))",
       "", ""},
      {"select ca from t1 union all select cb from u1",
       "Stmt(Select(Expr#232(Expr#244a(Expr#232(SelectClause(", "", ""},
      {"select ca from t1 union all select cb from u1", "TableRef(Expr#205(QName(t1)))))) union all Expr#232(", "", ""},
      {"select ca from t1 union select cb from u1 minus select cc from v1",
       "Select(Expr#232(Expr#246(Expr#244(Expr#232(", "", ""},
      {"(select ca from t1)", "Stmt(Select(Expr#35(( Expr#232(SelectClause(", "", ""},
      {"(select ca from t1) order by ca",
       "Stmt(Select(Expr#232(Expr#35(( Expr#232(", "", ""},
      {"(select ca from t1) order by ca",
       "Stmt(Select(Expr#232(Expr#35(( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1)))))) )) OrderByClause(order by OrderByList(OrderByItem(Expr#204(QName(ca))))))))", "", ""},
      {"select ca x, cb as y from t1",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)) Alias(QName(x))) , SelectItem(Expr#204(QName(cb)) Alias(as QName(y)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))))))",
       "/7.1.0///Alias@x|/7.1.0///Alias@y", ""},
      {"select ca day from t1",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)) Alias(QName(day)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))))))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"select distinct ca from t1", "SelectListClause(distinct SelectList(", "", ""},
      {"select ca from t1 order by ca desc nulls last, cb",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) OrderByClause(order by OrderByList(OrderByItem(Expr#204(QName(ca)) desc nulls last) , OrderByItem(Expr#204(QName(cb))))))))", "", ""},
      {"select ca from t1 order siblings by ca", "OrderByClause(order siblings by", "/9.0.1///SIBLINGS@siblings", ""},
      {"select ca from t1 for update of ca, cb wait 5", "ForUpdate(for update of ColumnList(",
       "/9.0.1///WIAT integer@wait 5", ""},
      {"select ca from t1 for update skip locked", "ForUpdate(for update skip locked)",
       "/11.1.0///SKIP LOCKED@skip locked|0////SKIP LOCKED@skip locked", ""},
      {"select ca from t1 for update nowait skip locked", "ForUpdate(for update nowait skip locked)",
       "0////NOWAIT SKIP LOCKED@nowait skip locked", ""},
      {"select ca from t1 order by ca for update order by cb",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) OrderByClause(order by OrderByList(OrderByItem(Expr#204(QName(ca))))) ForUpdate(for update) OrderByClause(order by OrderByList(OrderByItem(Expr#204(QName(cb))))))))",
       "", ""},
  };
  RunQueryCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(OraGrammarQueries, SetOperatorRegistersTheSelectListCheck) {
  unsigned long before = EventsRegistered();
  ASSERT_TRUE(Parse("select ca from t1 union select cb from u1 intersect select cc from v1"));
  EXPECT_EQ(EventsRegistered(), before + 2);
}

TEST_F(OraGrammarQueries, ClausesAroundTheQueryBlock) {
  const Case cases[] = {
      {"with w1 as (select ca from t1) select ca from w1 order by ca",
       "Stmt(Select(Expr#232(CommonTableClause(with CommonTableList(CommonTableItem(QName(w1) as ( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1)))))) )))) SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(w1))))) OrderByClause(order by OrderByList(OrderByItem(Expr#204(QName(ca))))))))",
       "/9.0.1///Subquery Factoring Clause@with w1 as (select ca from t1)", ""},
      {"with w1 as (select ca from t1) select ca from w1 order by ca",
       "Stmt(Select(Expr#232(CommonTableClause(with CommonTableList(CommonTableItem(QName(w1) as ( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1)))))) )))) SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(w1))))) OrderByClause(order by OrderByList(OrderByItem(Expr#204(QName(ca))))))))",
       "/9.0.1///Subquery Factoring Clause@with w1 as (select ca from t1)", ""},
      {"with w1 (x, y) as (select ca, cb from t1) select x from w1",
       "Stmt(Select(Expr#232(CommonTableClause(with CommonTableList(CommonTableItem(QName(w1) ( AliasList(Alias(QName(QName(x))) , Alias(QName(QName(y)))) ) as ( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca))) , SelectItem(Expr#204(QName(cb)))))) From(from TableRefList(TableRef(Expr#205(QName(t1)))))) )))) SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(x)))))) From(from TableRefList(TableRef(Expr#205(QName(w1))))))))",
       "/9.0.1///Subquery Factoring Clause@with w1 (x, y) as (select ca, cb from t1)|/11.2.0///Alias list@(x, y)", ""},
      {"with w1 as (select ca from t1 order by ca with read only) select ca from w1",
       "Stmt(Select(Expr#232(CommonTableClause(with CommonTableList(CommonTableItem(QName(w1) as ( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) OrderByClause(order by OrderByList(OrderByItem(Expr#204(QName(ca))))) WithReadOnly(with read only)) )))) SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(w1))))))))",
       "/9.0.1///Subquery Factoring Clause@with w1 as (select ca from t1 order by ca with read only)|"
       "/11.1.0///ORDER BY + WITH CHECK OPTION/WITH READ ONLY in CTE@order by ca with read only",
       ""},
      {"with w1 as (select ca from t1 with check option constraint cc) select ca from w1",
       "Stmt(Select(Expr#232(CommonTableClause(with CommonTableList(CommonTableItem(QName(w1) as ( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) WithCheckOption(with check option Constraint#40(constraint QName(cc)))) )))) SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(w1))))))))", "/9.0.1///Subquery Factoring Clause@with w1 as "
       "(select ca from t1 with check option constraint cc)", ""},
      {"with w1 as (select ca from t1) search depth first by ca desc, cb set o select ca from w1",
       "Stmt(Select(Expr#232(CommonTableClause(with CommonTableList(CommonTableItem(QName(w1) as ( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1)))))) ) SubquerySearchClause(search depth first by SearchAliasList(SearchAliasItem(QName(QName(ca)) desc) , SearchAliasItem(QName(QName(cb)))) set QName(QName(o)))))) SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(w1))))))))",
       "/9.0.1///Subquery Factoring Clause@with w1 as (select ca from t1) search depth first by ca desc, cb set o|"
       "/11.2.0///SEARCH clause@search depth first by ca desc, cb set o",
       ""},
      {"with w1 as (select ca from t1) cycle ca set mk to 'Y' default 'N' select ca from w1",
       "Stmt(Select(Expr#232(CommonTableClause(with CommonTableList(CommonTableItem(QName(w1) as ( Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1)))))) ) SubqueryCycleClause(cycle AliasList(Alias(QName(QName(ca)))) set QName(QName(mk)) to 'Y' default 'N')))) SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(w1))))))))",
       "/9.0.1///Subquery Factoring Clause@with w1 as (select ca from t1) cycle ca set mk to 'Y' default 'N'|"
       "/11.2.0///CYCLE clause@cycle ca set mk to 'Y' default 'N'",
       ""},
      {"with w1 as (select ca from t1) cycle ca set mk to 'YES' default &n select ca from w1", "SubqueryCycleClause(",
       "/9.0.1///Subquery Factoring Clause@with w1 as (select ca from t1) cycle ca set mk to 'YES' default &n|"
       "/11.2.0///CYCLE clause@cycle ca set mk to 'YES' default &n",
       "2:cycle_value should be character string of length 1|2:no_cycle_value should be character string of length 1"},
      {"with w1 as (select ca from t1) cycle ca set mk to '\xC3\xA9' default 'N' select ca from w1", "SubqueryCycleClause(",
       "/9.0.1///Subquery Factoring Clause@with w1 as (select ca from t1) cycle ca set mk to '\xC3\xA9' default 'N'|"
       "/11.2.0///CYCLE clause@cycle ca set mk to '\xC3\xA9' default 'N'",
       ""},
      {"select ca from t1 connect by nocycle ca = cb start with ca = 1",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) ConnectBy(connect by nocycle Expr#40(Expr#204(QName(ca)) = Expr#204(QName(cb)))) StartWith(start with Expr#40(Expr#204(QName(ca)) = Expr#212(1))))))", "/10.1.0///NOCYCLE@nocycle", ""},
      {"select ca from t1 start with ca = 1 connect by ca = cb",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) StartWith(start with Expr#40(Expr#204(QName(ca)) = Expr#212(1))) ConnectBy(connect by Expr#40(Expr#204(QName(ca)) = Expr#204(QName(cb)))))))",
       "", ""},
      {"select ca from t1 group by rollup (ca, cb), ()",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) GroupBy(group by GroupByItemList(GroupByItem(CubeRollup(rollup ( Expr#225(Expr#204(QName(ca)) , Expr#204(QName(cb))) ))) , GroupByItem(GrandTotalGroup(Expr#228(( )))))))))",
       "", ""},
      {"select ca from t1 group by grouping sets (cb, cube (ca), ())",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) GroupBy(group by GroupByItemList(GroupByItem(GroupingSets(grouping sets ( GroupingSetsItemList(GroupingSetsItem(Expr#204(QName(cb))) , GroupingSetsItem(CubeRollup(cube ( Expr#204(QName(ca)) ))) , GroupingSetsItem(GrandTotalGroup(Expr#228(( ))))) ))))))))",
       "", ""},
      {"select ca from t1 where ca = 1 group by ca having ca = 2",
       "Stmt(Select(Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#204(QName(ca)))))) From(from TableRefList(TableRef(Expr#205(QName(t1))))) Where(where Expr#40(Expr#204(QName(ca)) = Expr#212(1))) GroupBy(group by GroupByItemList(GroupByItem(Expr#204(QName(ca))))) Having(having Expr#40(Expr#204(QName(ca)) = Expr#212(2))))))", "", ""},
  };
  RunQueryCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(OraGrammarQueries, DeleteUpdateInsert) {
  const Case cases[] = {
      {"delete from t1 where current of cur",
       "Stmt(Delete(delete from TableRefList(TableRef(Expr#205(QName(t1)))) Where(where CurrentOf(current of QName(cur)))))", "", ""},
      {"delete t1 where x = 1", "Stmt(Delete(delete TableRefList(", "", ""},
      {"update t1 set x = 1, y = default where z = 2",
       "Stmt(Update(update TableRefList(TableRef(Expr#205(QName(t1)))) set AssignList(Assign(Lhs(QName(x)) = Rhs(Expr#212(1))) , Assign(Lhs(QName(y)) = Rhs(Expr#218(Default(default))))) Where(where Expr#40(Expr#204(QName(z)) = Expr#212(2)))))",
       "", ""},
      {"update t1 set (x, y) = 1",
       "Stmt(Update(update TableRefList(TableRef(Expr#205(QName(t1)))) set AssignList(Assign(Lhs(( QName(x) , QName(y) )) = Rhs(Expr#212(1))))))", "", ""},
      {"update t1 set value = 1",
       "Stmt(Update(update TableRefList(TableRef(Expr#205(QName(t1)))) set AssignList(Assign(Lhs(QName(value)) = Rhs(Expr#212(1))))))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"update t1 set value(x) = 1",
       "Stmt(Update(update TableRefList(TableRef(Expr#205(QName(t1)))) set AssignList(Assign(Lhs(ObjectValueReference(value ( Alias(QName(QName(x))) ))) = Rhs(Expr#212(1))))))", "", ""},
      {"insert into t1 values (1, default)",
       "Stmt(Insert(insert InsertInto(into TableRefList(TableRef(Expr#205(QName(t1))))) Expr#36(ValuesClause(values ( Expr#225(Expr#212(1) , Expr#218(Default(default))) )))))",
       "", ""},
      {"insert into t1 (x, y) select 1, 2 from dual",
       "Stmt(Insert(insert InsertInto(into TableRefList(TableRef(Expr#205(QName(t1)))) ( ColumnList(Column(QName(x)) , Column(QName(y))) )) Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#212(1)) , SelectItem(Expr#212(2))))) From(from TableRefList(TableRef(Expr#205(QName(dual))))))))",
       "", ""},
      {"insert into t1 values (1) returning x into y log errors into errs ('tag') reject limit unlimited",
       "Stmt(Insert(insert InsertInto(into TableRefList(TableRef(Expr#205(QName(t1))))) Expr#36(ValuesClause(values ( Expr#225(Expr#212(1)) ))) ReturningIntoClause(returning SelectList(SelectItem(Expr#204(QName(x)))) IntoListClause(into QName(y))) LoggingErrorsClause(log errors into QName(errs) ( Expr#209('tag') ) TableRejectLimit(reject limit unlimited))))",
       "/8.0.5///Returning Clause@returning x into y|"
       "/10.2.0///LOG ERRORS clause@log errors into errs ('tag') reject limit unlimited",
       ""},
      {"insert into t1 values (1) log errors reject limit 10",
       "LoggingErrorsClause(log errors TableRejectLimit(reject limit 10))", "/10.2.0///LOG ERRORS clause@log errors "
       "reject limit 10", ""},
      {"insert all into t1 values (1) into u1 (x) values (2) select * from dual",
       "Insert(insert all InsertInto(into TableRefList(TableRef(Expr#205(QName(t1))))) Expr#36(",
       "/9.0.1///Multi-table Insert@all into t1 values (1) into u1 (x) values (2) select * from dual", ""},
      {"insert first when x = 1 then into t1 values (1) else into u1 values (2) select * from dual",
       "Stmt(Insert(insert first InsertWhen(when Expr#40(Expr#204(QName(x)) = Expr#212(1)) then InsertInto(into TableRefList(TableRef(Expr#205(QName(t1))))) Expr#36(ValuesClause(values ( Expr#225(Expr#212(1)) )))) InsertElse(else InsertInto(into TableRefList(TableRef(Expr#205(QName(u1))))) Expr#36(ValuesClause(values ( Expr#225(Expr#212(2)) )))) Expr#232(SelectClause(select SelectListClause(SelectList(SelectItem(Expr#203(QName(*)))))) From(from TableRefList(TableRef(Expr#205(QName(dual))))))))", "/9.0.1///Multi-table Insert@first when x = 1 "
       "then into t1 values (1) else into u1 values (2) select * from dual", ""},
      {"insert first when x = 1 then into t1 values (1) else into u1 values (2) select * from dual",
       "InsertElse(else InsertInto(into TableRefList(TableRef(Expr#205(QName(u1))))) Expr#36(", "/9.0.1///Multi-table "
       "Insert@first when x = 1 then into t1 values (1) else into u1 values (2) select * from dual", ""},
  };
  RunQueryCases(*this, std::begin(cases), std::end(cases));
}

TEST_F(OraGrammarQueries, InsertRegistersItsCountChecks) {
  unsigned long before = EventsRegistered();
  ASSERT_TRUE(Parse("insert into t1 (x, y) values (1)"));
  EXPECT_EQ(EventsRegistered(), before + 1);
  before = EventsRegistered();
  ASSERT_TRUE(Parse("insert all into t1 values (1) into u1 values (2) select * from dual"));
  EXPECT_EQ(EventsRegistered(), before + 2);
}

TEST_F(OraGrammarQueries, Merge) {
  const Case cases[] = {
      {"merge into t1 using s1 on (x = y) when matched then update set v = w",
       "Stmt(Merge(merge MergeInto(into TableRef(Expr#205(QName(t1)))) MergeUsing(using TableRef(Expr#203(QName(s1)))) MergeOn(on Expr#35(( Expr#40(Expr#204(QName(x)) = Expr#204(QName(y))) ))) MergeMatched(when matched then MergeUpdate(update set AssignList(Assign(Lhs(QName(v)) = Rhs(Expr#204(QName(w)))))))))",
       "/9.0.1///Merge Statement@merge into t1 using s1 on (x = y) when matched then update set v = w", ""},
      {"merge into t1 using s1 on (x = y)", "Stmt(Merge(",
       "9.2.0/10.1.0/0//Merge without WHEN [NOT] MATCHED THEN ...@merge into t1 using s1 on (x = y)|"
       "/9.0.1///Merge Statement@merge into t1 using s1 on (x = y)",
       ""},
      {"merge into t1 using s1 on (x = y) when not matched then insert values (1) when matched then update set v = "
       "default where z = 1 delete where z = 2",
       "MergeNotMatched(when not matched then MergeInsert(insert Expr#36(",
       "/9.0.1///Merge Statement@merge into t1 using s1 on (x = y) when not matched then insert values (1) when "
       "matched then update set v = default where z = 1 delete where z = 2|"
       "9.0.1/10.1.0///Missing INSERT column list@when not matched then insert values (1)|"
       "/10.1.0///WHERE clause@where z = 1|/10.1.0///DELETE WHERE clause@delete where z = 2",
       ""},
      {"merge into t1 tt using (select * from s1) ss on (x = y) when not matched then insert (x) values (1) where "
       "z = 1",
       "MergeUsing(using TableRef(( Expr#232(", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    if (*c.notes != 0) EXPECT_EQ(Notes(), c.notes) << c.input;
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

// Statements whose readings meet in GLR conflicts: each must end with one
// tree and without an ambiguity or syntax message.
TEST_F(OraGrammarQueries, ConflictingReadingsResolveToOneTree) {
  const char* const statements[] = {
      "select x from t1 where x = 1 order by x for update nowait",
      "select x from (select y from t1) where x = 1",
      "select x from t1, (select y from u1) v1",
      "select x from ((select y from t1))",
      "with w1 as (select x from t1), w2 as (select y from w1) select * from w2 union select * from w1",
      "select x from t1 group by x, y having x = 1 order by x",
      "(select x from t1 union select y from u1) order by x",
      "((select x from t1)) union (select y from u1)",
      "update t1 set x = 1 returning x into y",
      "delete from t1 log errors",
      "insert into t1 (select * from u1)",
      "insert into t1 (x) (select y from u1)",
      "insert into t1 select x from u1 union select y from v1",
      "insert all into t1 into u1 (x) values (1) select * from dual",
      "merge into t1 using (select * from s1) on (x = y) when matched then update set x = 1",
      "merge into t1 using s1 on (x = y) when not matched then insert (x, y) values (1, 2)",
  };
  for (const char* s : statements) {
    EXPECT_TRUE(Parse(s)) << s << " " << Messages();
    EXPECT_EQ(Messages(), "") << s;
    EXPECT_NE(Tree().rfind("Chunk(StmtList(Stmt(", 0), std::string::npos) << s << " " << Tree();
  }
}
