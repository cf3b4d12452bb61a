// The Netezza query grammar: query statements, WITH, set operations, the
// SELECT clauses and the trailer, FROM with joins, the list-count checks of
// set operations and derived tables, the parenthesised-query readings,
// object names; INSERT, UPDATE and DELETE.
#include <cstring>
#include <initializer_list>
#include <string>

#include "nz_fixture.h"

namespace {

using zk7test::Case;
using zk7test::Inner;
using zk7test::NzFixture;
using zk7test::RunCases;
using namespace ZK7NS;

const std::string kSelA = "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a))))))";
const std::string kFromT = "From(FROM TableRefList(TableRef(Expr(QName(t)))))";

TEST_F(NzFixture, QueryClausesAndTrailer) {
  RunCases(*this, {
      {"SELECT 1", "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))", "", ""},
      // The trailer's clauses follow the last SELECT clause in the same query node.
      {"SELECT a, b FROM t WHERE a = 1 GROUP BY a, b HAVING a = 1 ORDER BY a DESC NULLS LAST, b FOR READ ONLY "
       "LIMIT 10",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a))) , "
       "SelectItem(Expr(QName(b)))))) " + kFromT + " Where(WHERE Expr(Expr(QName(a)) = Expr(1))) "
       "GroupBy(GROUP BY GroupByItemList(GroupByItem(Expr(QName(a))) , GroupByItem(Expr(QName(b))))) "
       "Having(HAVING Expr(Expr(QName(a)) = Expr(1))) "
       "OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(a)) DESC NULLS LAST) , OrderByItem(Expr(QName(b))))) "
       "ReadOnly(FOR READ ONLY) LimitRows(LIMIT LimitRowsCount(Expr(10)))))",
       "", ""},
      // A parenthesised query takes its trailer in a new query node.
      {"(SELECT a FROM t) ORDER BY a",
       "Select(Expr(( Expr(" + kSelA + " " + kFromT + ") ) OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(a)))))))",
       "", ""},
      {"((SELECT a FROM t))", "Select(( ( Expr(" + kSelA + " " + kFromT + ") ) ))", "", ""},
      {"WITH x AS (SELECT 1) SELECT * FROM x",
       "Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(x) AS ( "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )))) "
       "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) "
       "From(FROM TableRefList(TableRef(Expr(QName(x)))))))",
       "", ""},
      // WITH before a parenthesised query: a new query node over all parts.
      {"WITH x (c) AS (SELECT 1) (SELECT c FROM x)",
       "Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(x) ( ColumnList(Column(QName(c))) ) AS ( "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )))) ( "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(c)))))) "
       "From(FROM TableRefList(TableRef(Expr(QName(x)))))) )))",
       "", ""},
      {"SELECT UNIQUE a FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(UNIQUE SelectList(SelectItem(Expr(QName(a)))))) " + kFromT + "))",
       "///UNIQUE", ""},
      // INTO before the select list: the quantifier moves to the SELECT clause.
      {"SELECT DISTINCT INTO v, w a FROM t",
       "Select(Expr(SelectClause(SELECT DISTINCT) IntoListClause(INTO QName(v) , QName(w)) "
       "SelectListClause(SelectList(SelectItem(Expr(QName(a))))) " + kFromT + "))",
       "", ""},
      {"SELECT ALL a INTO v FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(ALL SelectList(SelectItem(Expr(QName(a)))))) "
       "IntoListClause(INTO QName(v)) " + kFromT + "))",
       "", ""},
      // Any number of LIMIT and OFFSET clauses in any order, one LimitRows node.
      {"SELECT a FROM t OFFSET 5 LIMIT 10 LIMIT ALL",
       "Select(Expr(" + kSelA + " " + kFromT + " LimitRows(OFFSET LimitRowsOffset(Expr(5)) LIMIT LimitRowsCount(Expr(10)) "
       "LIMIT LimitRowsCount(Expr(QName(ALL))))))",
       "", ""},
      {"SELECT a FROM t ORDER BY a USING < NULLS FIRST",
       "Select(Expr(" + kSelA + " " + kFromT + " OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(a)) "
       "Todo(USING <) NULLS FIRST)))))",
       "", ""},
      // Aliases with and without AS, a qualified star; a number directly
      // before a word starting with x is no hex literal.
      {"SELECT 1 xref, b AS c, s.* FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1) Alias(QName(xref))) , "
       "SelectItem(Expr(QName(b)) Alias(AS QName(c))) , SelectItem(Expr(QName(s . *)))))) " + kFromT + "))",
       "", ""},
  });
  Parse("SELECT a zk7_stop_parsing_here");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(KindOf("zk7_stop_parsing_here"), "Identifier_");
  Parse("SELECT * FROM t LIMIT ALL");
  EXPECT_EQ(KindOf("*"), "Identifier_");
  EXPECT_EQ(KindOf("ALL"), "Identifier_");
}

TEST_F(NzFixture, QueryAndSetOperatorCategories) {
  show_categories = true;
  // q_union with all_bit (0x10000000 + 244), q_except 247, q_intersect 245;
  // the chain is wrapped once more as the query (232).
  Parse("SELECT a UNION ALL SELECT b EXCEPT SELECT c INTERSECT DISTINCT SELECT d");
  const std::string sel = "Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#206(QName(";
  EXPECT_EQ(Inner(Tree()), "Select(Expr#232(Expr#245(Expr#247(Expr#268435700(" + sel + "a))))))) UNION ALL " + sel +
                               "b)))))))) EXCEPT " + sel + "c)))))))) INTERSECT DISTINCT " + sel + "d))))))))))");
  Parse("SELECT a EXCEPT ALL SELECT b");
  EXPECT_EQ(Inner(Tree()).substr(0, 35), "Select(Expr#232(Expr#268435703(Expr");
  // LIMIT's integer is a num_literal (212); OFFSET's signed integer an
  // expression, here a unary minus (171).
  Parse("SELECT a LIMIT 10 OFFSET -5");
  EXPECT_NE(Tree().find("LimitRows(LIMIT LimitRowsCount(Expr#212(10)) OFFSET LimitRowsOffset(Expr#171(- Expr#212(5))))"),
            std::string::npos)
      << Tree();
  // A parenthesised query alone keeps its group, which dissolves into the statement.
  Parse("(SELECT a)");
  EXPECT_EQ(Inner(Tree()), "Select#35(( " + sel + "a))))))) ))");
}

TEST_F(NzFixture, SetOperationAndDerivedTableListCounts) {
  RunCases(*this, {
      {"SELECT a, b FROM t UNION SELECT c FROM u",
       "Select(Expr(Expr(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a))) , "
       "SelectItem(Expr(QName(b)))))) " + kFromT + ") UNION Expr(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr(QName(c)))))) From(FROM TableRefList(TableRef(Expr(QName(u)))))))))",
       "", "2:WARNING line 1, col 26, ending_line 1, ending_col 40: Number or items in all parts of CONNECTED query does not match"},
  });
  struct Count {
    const char* input;
    const char* messages;
  };
  const char* kConnected = "Number or items in all parts of CONNECTED query does not match";
  const char* kAlias = "Number of items in alias-list and query does not match";
  for (const Count& c : std::initializer_list<Count>{
           // Two-word operator: two places before the term is its first word, no list there.
           {"SELECT a, b FROM t UNION ALL SELECT c FROM u", ""},
           {"SELECT a, b FROM t INTERSECT DISTINCT SELECT c FROM u", ""},
           {"SELECT a, b FROM t EXCEPT SELECT c FROM u", kConnected},
           // An open-ended first list needs at least as many items on the right.
           {"SELECT * FROM t UNION SELECT c, d FROM u", ""},
           {"SELECT *, x FROM t UNION SELECT c FROM u", kConnected},
           {"SELECT a FROM t UNION SELECT t.* FROM u", ""},
           // The third term is compared with the first list of the chain so far.
           {"SELECT a FROM t UNION SELECT b FROM u UNION SELECT c, d FROM v", kConnected},
           {"SELECT * FROM (SELECT a, b FROM t) AS s(x)", kAlias},
           {"SELECT * FROM (SELECT a, b FROM t) s (x, y)", ""},
           {"SELECT * FROM (SELECT a, b FROM t) AS s", ""},
       }) {
    Parse(c.input);
    std::string m = Messages();
    if (*c.messages == 0)
      EXPECT_EQ(m, "") << c.input;
    else
      EXPECT_TRUE(m.rfind("2:WARNING line 1, col ", 0) == 0 && m.size() > std::strlen(c.messages) &&
                  m.compare(m.size() - std::strlen(c.messages), std::string::npos, c.messages) == 0)
          << c.input << " gives " << m;
  }
  // The warning of a derived table spans its alias.
  Parse("SELECT * FROM (SELECT a, b FROM t) AS s(x)");
  EXPECT_EQ(Messages(), std::string("2:WARNING line 1, col 36, ending_line 1, ending_col 42: ") + kAlias);
}

TEST_F(NzFixture, FromTablesAndJoins) {
  const std::string sel = "Select(Expr(" + kSelA + " From(FROM TableRefList(";
  RunCases(*this, {
      {"SELECT a FROM b CROSS JOIN c",
       sel + "TableRef(JoinClause(TableRef(Expr(QName(b))) JoinOperator(CROSS JOIN) TableRef(TableRef(Expr(QName(c))))))))))",
       "", ""},
      {"SELECT a FROM t1 LEFT OUTER JOIN t2 ON 1 NATURAL INNER t3",
       sel + "TableRef(JoinClause(TableRef(JoinClause(TableRef(Expr(QName(t1))) JoinOperator(LEFT OUTER JOIN) "
             "TableRef(Expr(QName(t2))) JoinOnUsing(ON Expr(1)))) JoinOperator(NATURAL INNER) "
             "TableRef(TableRef(Expr(QName(t3))))))))))",
       "", ""},
      // Parenthesised joins nest; USING columns take up to three parts.
      {"SELECT a FROM (t1 JOIN t2 USING (c, s.d)) JOIN ((t3 NATURAL JOIN t4)) ON 1",
       sel + "TableRef(JoinClause(TableRef(( JoinClause(TableRef(Expr(QName(t1))) JoinOperator(JOIN) "
             "TableRef(Expr(QName(t2))) JoinOnUsing(USING ( ColumnList(Column(QName(c)) , Column(QName(s . d))) ))) )) "
             "JoinOperator(JOIN) TableRef(( TableRef(( JoinClause(TableRef(Expr(QName(t3))) JoinOperator(NATURAL JOIN) "
             "TableRef(TableRef(Expr(QName(t4))))) )) )) JoinOnUsing(ON Expr(1))))))))",
       "", ""},
      // A join on the right of JOIN before its own ON.
      {"SELECT a FROM t1 JOIN t2 RIGHT JOIN t3 ON 1 ON 2",
       sel + "TableRef(JoinClause(TableRef(Expr(QName(t1))) JoinOperator(JOIN) TableRef(JoinClause(TableRef(Expr(QName(t2))) "
             "JoinOperator(RIGHT JOIN) TableRef(Expr(QName(t3))) JoinOnUsing(ON Expr(1)))) JoinOnUsing(ON Expr(2))))))))",
       "", ""},
      {"SELECT a FROM ONLY t x, ONLY (s.t) AS y (c), t * z",
       sel + "TableRef(ONLY Expr(QName(t)) Alias(QName(x))) , TableRef(ONLY ( Expr(QName(s . t)) ) "
             "Alias(AS QName(y) ( ColumnList(Column(QName(c))) ))) , TableRef(Expr(QName(t)) * Alias(QName(z)))))))",
       "", ""},
      // Three parts in FROM are no table name of a definition: no warning.
      {"SELECT a FROM db.sch.t", sel + "TableRef(Expr(QName(db . sch . t)))))))", "", ""},
      {"SELECT a FROM EXTERNAL 'f.dat' USING (DELIM '|')",
       sel + "TableRef(EXTERNAL Expr('f.dat') USING ( DELIM Expr('|') ))))))", "", ""},
      {"SELECT a FROM EXTERNAL e 'f.dat' SAMEAS s.t USING (DELIM '|')",
       sel + "TableRef(EXTERNAL QName(e) Expr('f.dat') SAMEAS QName(s . t) USING ( DELIM Expr('|') ))))))", "", ""},
  });
  EXPECT_TRUE(Parse("SELECT a FROM EXTERNAL 'f.dat' (c int) USING (DELIM '|')"));
  EXPECT_NE(Tree().find("TableRef(EXTERNAL Expr('f.dat') ( RelationalProperties("), std::string::npos) << Tree();
  EXPECT_EQ(Messages(), "");
  EXPECT_FALSE(Parse("SELECT a FROM (SELECT 1)"));  // a derived table needs its alias
  EXPECT_FALSE(Parse("SELECT a FROM t EXCEPT DISTINCT SELECT b FROM u"));
}

// A parenthesised query in an expression or in FROM reads two ways until a
// later token decides; where both readings give the same expression the
// conflict tickets end one silently.
TEST_F(NzFixture, ParenthesisedQueryReadings) {
  for (const char* input : {"SELECT ((SELECT 1))", "SELECT a FROM t WHERE a = ((SELECT 1)) + 1",
                            "SELECT ((SELECT 1) UNION SELECT 2)", "SELECT a FROM ((SELECT 1) UNION (SELECT 2)) x",
                            "SELECT a FROM ((SELECT 1) x JOIN y ON 1)", "INSERT INTO t ((SELECT 1))"}) {
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_EQ(Messages(), "") << input;
  }
  Parse("SELECT a FROM ((SELECT 1) x JOIN y ON 1)");
  EXPECT_EQ(Inner(Tree()), "Select(Expr(" + kSelA + " From(FROM TableRefList(TableRef(( JoinClause(TableRef(( "
                           "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) ) Alias(QName(x))) "
                           "JoinOperator(JOIN) TableRef(Expr(QName(y))) JoinOnUsing(ON Expr(1))) ))))))");
}

// Deep nesting parses without recursion in the actions (the tree is not
// printed: the fixture's printer recurses).
TEST_F(NzFixture, DeeplyNestedQueriesParse) {
  const int n = 10000;
  std::string derived = "SELECT * FROM ", scalar = "SELECT a FROM t WHERE a = ", terms, closing;
  for (int i = 0; i < n; ++i) {
    derived += "(SELECT * FROM ";
    scalar += "(SELECT ";
    terms += "(";
  }
  derived += "t";
  scalar += "1";
  terms += "SELECT 1";
  for (int i = 0; i < n; ++i) {
    derived += ") a";
    scalar += ")";
    terms += ")";
  }
  for (const std::string* s : {&derived, &scalar, &terms}) {
    EXPECT_TRUE(Parse(*s)) << s->substr(0, 40);
    EXPECT_EQ(Messages(), "") << s->substr(0, 40);
  }
}

TEST_F(NzFixture, ObjectAndTableNames) {
  // A three-part table name warns at its second dot and keeps its name.
  Parse("TRUNCATE a.b.c");
  EXPECT_EQ(Inner(Tree()), "TruncateTable(TRUNCATE QName(a . b . c))");
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  EXPECT_EQ(std::string(ap_chunk_MessageAt(chunk, 0)->m_text.data()).rfind("WARNING line 1, col 13,", 0), 0u)
      << ap_chunk_MessageAt(chunk, 0)->m_text.data();
  EXPECT_EQ(Messages(), "2:Probably an extra dot in the name");
  // Object names of statements take three parts silently; four are too many.
  RunCases(*this, {
      {"DELETE FROM a.b.c", "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(a . b . c)))))", "", ""},
      {"SELECT a.b.c FROM t", "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a . b . c)))))) " +
                                  kFromT + "))", "", ""},
  });
  EXPECT_FALSE(Parse("SELECT a FROM a.b.c.d"));
}

TEST_F(NzFixture, InsertUpdateDelete) {
  const std::string into = "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t)))))";
  RunCases(*this, {
      {"INSERT INTO t DEFAULT VALUES", into + " Expr(ValuesClause(Expr(DEFAULT VALUES))))", "", ""},
      {"INSERT INTO t (a, b) VALUES (1, 2)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t)))) ( ColumnList(Column(QName(a)) , "
       "Column(QName(b))) )) Expr(ValuesClause(VALUES ( Expr(Expr(1) , Expr(2)) ))))",
       "", ""},
      {"INSERT INTO t WITH x AS (SELECT 1) SELECT * FROM x",
       into + " Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(x) AS ( "
              "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )))) "
              "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) "
              "From(FROM TableRefList(TableRef(Expr(QName(x)))))))",
       "", ""},
      {"INSERT INTO t (a) SELECT a FROM u",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t)))) ( ColumnList(Column(QName(a))) )) "
       "Expr(" + kSelA + " From(FROM TableRefList(TableRef(Expr(QName(u)))))))",
       "", ""},
      // ONLY beside the table list in UPDATE, inside the table reference in DELETE.
      {"UPDATE ONLY t SET a = 1",
       "Update(UPDATE ONLY TableRefList(TableRef(Expr(QName(t)))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))))", "",
       ""},
      {"DELETE FROM ONLY t", "Delete(DELETE FROM TableRefList(TableRef(ONLY Expr(QName(t)))))", "", ""},
      {"UPDATE t x SET a = 1, s.t.b = 2 FROM u WHERE x.id = u.id",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(t)) Alias(QName(x)))) SET AssignList(Assign(Lhs(QName(a)) = "
       "Rhs(Expr(1))) , Assign(Lhs(QName(s . t . b)) = Rhs(Expr(2)))) UsingTables(FROM TableRefList(TableRef(Expr(QName(u))))) "
       "Where(WHERE Expr(Expr(QName(x . id)) = Expr(QName(u . id)))))",
       "", ""},
      {"DELETE FROM t x WHERE x.a = 1",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(t)) Alias(QName(x)))) Where(WHERE Expr(Expr(QName(x . a)) = Expr(1))))",
       "", ""},
      {"DELETE FROM t", "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(t)))))", "", ""},
  });
  EXPECT_FALSE(Parse("INSERT INTO t VALUES (1, 2), (3, 4)"));  // one row only
  EXPECT_FALSE(Parse("UPDATE t AS x SET a = 1"));
  show_categories = true;
  Parse("INSERT INTO t DEFAULT VALUES");  // values_clause 36; default_values 0x200000 with empty_list 228
  EXPECT_EQ(Inner(Tree()), "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr#203(QName(t))))) "
                           "Expr#36(ValuesClause(Expr#2097380(DEFAULT VALUES))))");
  Parse("UPDATE t SET a = b");  // the assignment list is parallel (35)
  EXPECT_NE(Tree().find("SET AssignList#35(Assign("), std::string::npos) << Tree();
}

}  // namespace
