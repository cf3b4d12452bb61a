// Everyday SQL through the whole deep grammar: queries with joins, subqueries,
// analytic functions, CASE, DECODE, date literals, outer-join markers and the
// usual predicates, and the DML statements. Each must parse with no message.
#include <iterator>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

namespace {

struct OraEverydaySql : zk7test::OraGrammarFixture {};

TEST_F(OraEverydaySql, ParsesWithoutMessages) {
  const char* statements[] = {
      "select e.empno, e.ename, d.dname from emp e join dept d on e.deptno = d.deptno where e.sal > 1000 order by e.ename",
      "select deptno, count(*), sum(sal), avg(sal) from emp group by deptno having count(*) > 2",
      "select * from emp where ename like 'S%' and deptno in (10, 20) and sal between 1000 and 3000",
      "select ename from emp e where exists (select 1 from dept d where d.deptno = e.deptno)",
      "select ename, case when sal > 2000 then 'high' when sal > 1000 then 'mid' else 'low' end as grade from emp",
      "select decode(deptno, 10, 'A', 20, 'B', 'C') from emp",
      "select ename, row_number() over (partition by deptno order by sal desc) rn from emp",
      "select ename, sum(sal) over (order by hiredate rows between unbounded preceding and current row) from emp",
      "select * from emp where hiredate >= date '2020-01-01' and hiredate < timestamp '2021-01-01 00:00:00'",
      "select e.ename, d.dname from emp e, dept d where e.deptno = d.deptno(+)",
      "select nvl(comm, 0) + sal total from emp",
      "select * from (select ename, sal from emp order by sal desc) where rownum <= 10",
      "select ename from emp where deptno not in (select deptno from dept where loc = 'X')",
      "select to_char(hiredate, 'YYYY-MM-DD'), to_number('12'), substr(ename, 1, 3) || '-' || lower(job) from emp",
      "select distinct job from emp",
      "select count(distinct deptno) from emp",
      "select ename from emp where comm is null or comm is not null",
      "select * from emp where sal > all (select sal from emp where deptno = 30)",
      "select * from emp where sal > any (10, 20)",
      "select e.* from emp e left outer join dept d on (e.deptno = d.deptno)",
      "select ename, lag(sal, 1, 0) over (partition by deptno order by hiredate) from emp",
      "select ename, rank() over (order by sal) from emp",
      "select level, ename from emp start with mgr is null connect by prior empno = mgr",
      "select sysdate - 1, systimestamp from dual",
      "select trim(both ' ' from ename) from emp",
      "select extract(year from hiredate) from emp",
      "with t as (select deptno, max(sal) m from emp group by deptno) select * from t where m > 100",
      "select ename from emp union all select dname from dept",
      "select a.x, b.y from a full outer join b using (id)",
      "insert into emp (empno, ename, sal) values (1, 'X', 100)",
      "insert into emp select * from emp_old where deptno = 10",
      "update emp set sal = sal * 1.1, comm = null where deptno = 10",
      "update emp e set (sal, comm) = (select sal, comm from emp2 where emp2.empno = e.empno)",
      "delete from emp where hiredate < add_months(sysdate, -12)",
      "delete emp where empno = 5",
      "merge into emp t using (select * from emp_new) s on (t.empno = s.empno) when matched then update set t.sal = s.sal when not matched then insert (empno, sal) values (s.empno, s.sal)",
      "select listagg(ename, ',') within group (order by ename) from emp",
      "select * from emp where upper(ename) = :name and deptno = :1",
      "select ename, -sal, mod(sal, 7), power(2, 3) from emp",
      "select cast(sal as number(10,2)) from emp",
      "select min(sal) keep (dense_rank first order by hiredate) from emp",
      "select ename from emp for update of sal nowait",
      "select nvl2(comm, 'y', 'n'), coalesce(comm, sal, 0), greatest(1, 2) from emp",
  };
  for (const char* sql : statements) {
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    EXPECT_EQ(Messages(), "") << sql;
    EXPECT_EQ(Tree().rfind("Chunk(StmtList(Stmt(", 0), 0u) << sql << " " << Tree();
  }
}

// A subquery stands as an operand: after IN, after a quantified comparison
// and on the right of a multi-column SET.
TEST_F(OraEverydaySql, ScalarSubqueriesAreOperands) {
  ASSERT_TRUE(Parse("select a from t where b in (select c from u)")) << Messages();
  EXPECT_NE(Tree().find("Expr(Expr(QName(b)) in Expr(( Expr(SelectClause("), std::string::npos) << Tree();
  ASSERT_TRUE(Parse("update t set (a, b) = (select c, d from u)")) << Messages();
  EXPECT_NE(Tree().find("Rhs(Expr(( Expr(SelectClause("), std::string::npos) << Tree();
  EXPECT_EQ(Messages(), "");
}

// Broken statements are reported, not taken.
TEST_F(OraEverydaySql, BrokenStatementsGiveMessages) {
  for (const char* sql : {"select a from t where", "select a, from t", "update t set = 1",
                          "select a from t where b in (select c from)", "delete from where a = 1"}) {
    EXPECT_FALSE(Parse(sql)) << sql;
    EXPECT_NE(Messages(), "") << sql;
  }
}

// ---- Data types ----------------------------------------------------------

const char kCast[] = "/8.0.5///[XML]CAST ( expression AS type )@as";

TEST_F(OraEverydaySql, DataTypesInCasts) {
  struct TypeCase {
    const char* type;
    const char* tree_part;
    const char* notes;  // after the CAST note
  } cases[] = {
      {"varchar2(30 char)", "as DataType(QName(varchar2) ( Size(30 char) ))", "|/9.0.1///BYTE|CHAR@char"},
      {"nvarchar2(30 char)", "as DataType(QName(nvarchar2) ( Size(30 char) ))", "|/8.0.5///NVARCHAR2@nvarchar2"},
      {"number(*, 2)", "as DataType(QName(number) ( Size(*) , Scale(SemanticInteger(2)) ))", ""},
      {"number(10, -2)", "as DataType(QName(number) ( Size(10) , Scale(SemanticInteger(- 2)) ))", ""},
      {"number(10,2)", "as DataType(QName(number) ( Size(10) , Scale(SemanticInteger(2)) ))", ""},
      {"number(5.2)", "as DataType(QName(number) ( Size(5.2) ))", "|////NUMBER (DD.D)@number(5.2)"},
      {"interval day(3) to second",
       "as DataType(interval IntervalAttributes(IntervalAttrHigh(day ( 3 )) to IntervalAttrLow(second)))",
       "|/9.0.1///INTERVAL DAY TO SECOND@interval day(3) to second"},
      {"interval day(3) to second(6)",
       "as DataType(interval IntervalAttributes(IntervalAttrHigh(day ( 3 )) to IntervalAttrLow(second ( 6 ))))",
       "|/9.0.1///INTERVAL DAY TO SECOND@interval day(3) to second(6)"},
      {"interval year to month",
       "as DataType(interval IntervalAttributes(IntervalAttrHigh(year) to IntervalAttrLow(month)))",
       "|/9.0.1///INTERVAL YEAR TO MONTH@interval year to month"},
      {"timestamp(6) with local time zone",
       "as DataType(QName(timestamp) ( Size(6) ) TimeZoneAttributes(with local time zone))",
       "|/9.0.1///TIMESTAMP@timestamp(6) with local time zone"},
      {"timestamp", "as DataType(QName(timestamp))", "|/9.0.1///TIMESTAMP@timestamp"},
      {"scott.t@lnk", "as DataType(QName(scott . t DbLink(@ DbLinkGlobalName(lnk))))", ""},
      {"my_t(5)", "as DataType(QName(my_t) ( Size(5) ))", "|/7.1.0///User Defined Subtype@my_t(5)"},
      {"sys.anydata", "as DataType(QName(sys . anydata))", "|/9.0.1///ANYDATA@sys.anydata"},
  };
  for (const TypeCase& c : cases) {
    std::string sql = std::string("select cast(c1 as ") + c.type + ") from tb";
    EXPECT_TRUE(Parse(sql)) << sql << " " << Messages();
    EXPECT_EQ(Contains(c.tree_part), "") << sql;
    EXPECT_EQ(Notes(), kCast + std::string(c.notes)) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
}

// A character-set clause is the type's sibling; anchors, REF and remote names.
TEST_F(OraEverydaySql, CharacterSetsAnchorsAndRefs) {
  ASSERT_TRUE(Parse("create table tb (c1 varchar2(10) character set any_cs, c2 number)")) << Messages();
  EXPECT_EQ(Contains("ColumnSpec(QName(c1) DataType(QName(varchar2) ( Size(10) )) CharacterSet(character set "
                     "QName(any_cs))) , ColumnSpec(QName(c2) DataType(QName(number)))"),
            "");
  ASSERT_TRUE(Parse("declare v emp.ename%type; r emp%rowtype; w sys.t%rowtype; x ref t; begin null; end;"))
      << Messages();
  EXPECT_EQ(Contains("VariableDecl(QName(v) DataType(DataTypeAnchor(QName(emp . ename) % type))) ; "
                     "VariableDecl(QName(r) DataType(DataTypeAnchor(QName(emp) % rowtype))) ; "
                     "VariableDecl(QName(w) DataType(DataTypeAnchor(QName(sys . t) % rowtype))) ; "
                     "VariableDecl(QName(x) DataType(ref QName(t))) ;"),
            "");
  EXPECT_EQ(Notes(), "/8.0.5///REF@ref t");
  EXPECT_EQ(Messages(), "");
  show_categories = true;
  ASSERT_TRUE(Parse("declare x ref t; c ref cursor; begin null; end;")) << Messages();
  EXPECT_EQ(Contains("VariableDecl(QName(x) DataType#40(ref QName(t))) ; VariableDecl(QName(c) DataType#39(ref cursor)) ;"), "");
}

// ---- Arguments of data-mining and XML functions ----------------------------

TEST_F(OraEverydaySql, MiningAndXmlArguments) {
  const zk7test::Case cases[] = {
      {"select prediction(m cost model using *) from tb",
       "MiningAttributeClause(MiningCostModel(cost model) using MiningAttribute(Expr(QName(*))))", "", ""},
      {"select prediction_probability(m, 'a' using a, b as bb, t.*) from tb",
       "ParamList(Param(Expr(QName(m))) , Param(Expr('a'))) MiningAttributeClause(using MiningAttribute(Expr(QName(a))) , "
       "MiningAttribute(Expr(QName(b)) Alias(as QName(bb))) , MiningAttribute(Expr(QName(t . *))))",
       "", ""},
      {"select feature_set(m, 3, 0.5 using *) from tb", "ParamList(Param(Expr(QName(m))) , Param(Expr(3)) , Param(Expr(0.5)))",
       "", ""},
      {"select xmlserialize(content x as varchar2(100 char)) from tb",
       "Param(ParamMode(content) Expr(QName(x)) as DataType(QName(varchar2) ( Size(100 char) )))", "/9.0.1///BYTE|CHAR@char",
       ""},
      {"select xmlserialize(content x as blob) from tb", "as DataType(QName(blob))", "/11.1.0///BLOB@blob", ""},
      {"select xmlparse(document x wellformed) from tb", "Param(ParamMode(document) Expr(QName(x)) ParamMode(wellformed))",
       "", ""},
      {"select xmlroot(x, version no value, standalone no value) from tb",
       "Param(ParamMode(version no value)) , Param(ParamMode(standalone no value))", "", ""},
      {"select xmlroot(x, version '1.0', standalone yes) from tb",
       "Param(ParamMode(version) Expr('1.0')) , Param(ParamMode(standalone yes))", "", ""},
      {"select xmlelement(name e, b as c) from tb",
       "ParamList(Param(ParamMode(name) Expr(QName(e))) , Param(Expr(QName(b)) Alias(as QName(c))))", "", ""},
      {"select xmlelement(name e) from tb", "ParamList(Param(ParamMode(name) Expr(QName(e))))", "", ""},
      {"select xmlelement(evalname 'e' || x, b) from tb",
       "Param(ParamMode(evalname) Expr(Expr('e') || Expr(QName(x))))", "", ""},
      {"select xmlquery('/a' passing by value x as y returning content) from tb",
       "XmlPassingClause(passing by value XmlqueryArg(Expr(QName(x)) Alias(as QName(y))))", "", ""},
      {"select * from xmltable(xmlnamespaces('urn:x' as p), '/r' passing t columns n for ordinality, "
       "v varchar2(10) path 'v' default 'z')",
       "Param(Expr(QName(xmlnamespaces ( ParamList(Param(Expr('urn:x') Alias(as QName(p)))) )))) , Param(Expr('/r'))) "
       "XmlqueryArgsClause(XmlPassingClause(passing XmlqueryArg(Expr(QName(t))))) XmltableColumnSpecs(columns "
       "ColumnSpec(QName(n) for ordinality) , ColumnSpec(QName(v) DataType(QName(varchar2) ( Size(10) )) "
       "XmlPathClause(path 'v') Default(default Expr('z'))))",
       "", ""},
  };
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

}  // namespace
