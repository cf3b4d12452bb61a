// Statements of the realistic Oracle scripts that the grammar once refused:
// each case parses with no message and builds the shape shown.
#include <gtest/gtest.h>

#include <iterator>

#include "dialects/oracle/ora_grammar_fixture.h"

namespace {

using zk7test::Case;

struct OraGrammarScriptSuite : zk7test::OraGrammarFixture {};

}  // namespace

// A parenthesised subquery with WITH READ ONLY or WITH CHECK OPTION as an
// inline view and as the target of INSERT, UPDATE and DELETE.
TEST_F(OraGrammarScriptSuite, RestrictedSubqueryAsTableExpression) {
  const Case cases[] = {
      {"insert into (select order_id, status from orders where status = 'NEW' with check option) values (9, 'NEW')",
       "WithCheckOption(with check option)", "", ""},
      {"insert into (select a from t with check option constraint t_chk) x values (1)",
       "WithCheckOption(with check option Constraint(constraint", "", ""},
      {"update (select status from orders where status = 'NEW' with check option) set status = 'NEW'",
       "WithCheckOption(with check option)", "", ""},
      {"delete from (select * from orders where status = 'NEW' with check option) where order_id = 1",
       "WithCheckOption(with check option)", "", ""},
      {"select * from (select * from t with read only) x", "WithReadOnly(with read only)", "", ""},
      {"select * from (select a from t order by a with read only)", "OrderByClause(order by", "", ""},
      {"insert all into (select a from t with check option) values (1) select * from dual",
       "WithCheckOption(with check option)", "/9.0.1///Multi-table Insert@all into (select a from t with check option) values (1) select * from dual", ""},
  };
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// A subquery that begins with a WITH clause as the operand of EXISTS and as
// the source of MERGE: the WITH clause is the query's first child.
TEST_F(OraGrammarScriptSuite, FactoredSubqueryInExistsAndMergeSource) {
  const Case cases[] = {
      {"select 1 from dual where exists (with x as (select c from u) select c from x)",
       "Where(where Expr(exists ( Expr(CommonTableClause(with CommonTableList(CommonTableItem(QName(x) as",
       "/9.0.1///Subquery Factoring Clause@with x as (select c from u)", ""},
      {"select 1 from dual where not exists (with x as (select c from u) select c from x order by c)",
       "From(from TableRefList(TableRef(Expr(QName(x))))) OrderByClause(order by",
       "/9.0.1///Subquery Factoring Clause@with x as (select c from u)", ""},
      {"merge into t using (with x as (select id from u) select id from x) s on (t.id = s.id) "
       "when matched then update set t.v = 1",
       "MergeUsing(using TableRef(( Expr(CommonTableClause(with",
       "/9.0.1///Merge Statement@merge into t using (with x as (select id from u) select id from x) s on (t.id = s.id) "
       "when matched then update set t.v = 1|/9.0.1///Subquery Factoring Clause@with x as (select id from u)",
       ""},
  };
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// COLLECT orders the collection it builds; another function with an ordered
// argument that is not XMLAGG is still refused.
TEST_F(OraGrammarScriptSuite, CollectWithOrderBy) {
  const Case cases[] = {
      {"select cast(collect(last_name order by hire_date) as name_tab) from employees",
       "QName(collect ( ParamList(Param(Expr(QName(last_name)))) OrderByClause(order by",
       "/8.0.5///[XML]CAST ( expression AS type )@as", ""},
      {"select xmlagg(xmlelement(e, last_name) order by last_name) from employees",
       "OrderByClause(order by", "", ""},
  };
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
  Parse("select max(last_name order by hire_date) from employees");
  EXPECT_EQ(Messages(), "1:Expecting: {etl}COLLECT, XMLAGG");
}
