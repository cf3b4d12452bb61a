// The T-SQL query grammar: set operations and the query trailer, the SELECT
// clause and its list, the FROM clause with joins and the special table
// sources, table hints, GROUP BY, COMPUTE, FOR XML and the OPTION hints, with
// their version notes, name checks, deferred checks and the SQL Azure subset.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlQueries = TSqlFixture;
using AzureQueries = AzureFixture;

// Building blocks for the expected trees. Many queries below differ in one clause only, so
// FromStar() and SelATail() wrap these fixed parts around that clause. The strings have balanced
// parentheses, and an argument to either helper must be balanced too, or the surrounding
// Select(Expr( ... )) closes at the wrong place.
const std::string kSelStar = "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*))))))";
const std::string kSelA = "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a))))))";
const std::string kFromT = "From(FROM TableRefList(TableRef(Expr(QName(t)))))";
// SELECT * FROM <table references>.
std::string FromStar(const std::string& refs) { return "Select(Expr(" + kSelStar + " From(FROM TableRefList(" + refs + "))))"; }
// SELECT a FROM t followed by trailing clauses.
std::string SelATail(const std::string& tail) { return "Select(Expr(" + kSelA + " " + kFromT + " " + tail + "))"; }

TEST_F(TSqlQueries, SetOperationsAndTrailer) {
  // A set operation is an Expr with its operands, and around it stands one more Expr that can hold
  // a trailer: in the EXCEPT row this outer node takes the operation and then the OrderByClause,
  // so ORDER BY belongs to the whole and not to SELECT 2. In the last row the left list has one
  // item and the right one two; the warning covers the right operand from col 23, where its SELECT
  // starts, to col 40, its last character.
  RunCases(*this, {
      {"SELECT 1", "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))", "", ""},
      // A set operation without trailer is wrapped once more as the query.
      {"SELECT 1 UNION ALL SELECT 2",
       "Select(Expr(Expr(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) UNION ALL "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(2)))))))))",
       "", ""},
      // A single SELECT block takes ORDER BY as its last child.
      {"SELECT a FROM t ORDER BY a", SelATail("OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(a)))))"), "",
       ""},
      // A parenthesised query without trailer passes unchanged.
      {"(SELECT a FROM t)", "Select(Expr(( Expr(" + kSelA + " " + kFromT + ") )))", "", ""},
      {"(SELECT 1) EXCEPT SELECT 2 ORDER BY 1",
       "Select(Expr(Expr(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )) "
       "EXCEPT Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(2))))))) "
       "OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(1))))))",
       "/9.0.0//EXCEPT", ""},
      {"SELECT a FROM t INTERSECT (SELECT a FROM u)",
       "Select(Expr(Expr(Expr(" + kSelA + " " + kFromT + ") INTERSECT Expr(( Expr(" + kSelA +
           " From(FROM TableRefList(TableRef(Expr(QName(u)))))) )))))",
       "/9.0.0//INTERSECT", ""},
      // The right operand's select list is counted against the left one's.
      {"SELECT a FROM t UNION SELECT b, c FROM u",
       "Select(Expr(Expr(Expr(" + kSelA + " " + kFromT +
           ") UNION Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(b))) , "
           "SelectItem(Expr(QName(c)))))) From(FROM TableRefList(TableRef(Expr(QName(u)))))))))",
       "",
       "2:WARNING line 1, col 23, ending_line 1, ending_col 40: Number or items in all parts of CONNECTED query does "
       "not match"},
  });
}

// The kinds (without RPN_) of the children of the node reached from the root
// by taking the first child `depth` times.
std::string ChildKinds(const Node* n, int depth) {
  // A path that ends early leaves n null and the result is an empty string, so a missing level
  // shows as a failed comparison and not as a crash.
  for (int i = 0; i < depth && n != nullptr; ++i) n = n->GetFirstChildNode();
  std::string out;
  for (const Node* c = n != nullptr ? n->GetFirstChildNode() : nullptr; c != nullptr; c = c->GetNextSibling()) {
    std::string k = RpNameOfKind(c->GetID());
    if (k.rfind("RPN_", 0) == 0) k = k.substr(4);
    out += (out.empty() ? "" : " ") + k;
  }
  return out;
}

TEST_F(TSqlQueries, WithClauseBeforeTheQuery) {
  struct Row {
    const char* input;
    const char* query_children;  // of the statement's query node
    const char* messages;
  };
  // The rows differ in what the WITH clause joins. A single SELECT gets the clause in front of its
  // SelectClause; for the UNION it goes into the outer Expr, beside the operation. The change
  // tracking form builds its tree in the same way and is only reported by a message.
  const Row rows[] = {
      // A query node takes the WITH clause as its first child.
      {"WITH c AS (SELECT 1 AS a) SELECT a FROM c", "CommonTableClause SelectClause From", ""},
      {"WITH c AS (SELECT 1 AS a) SELECT a FROM c UNION SELECT 2", "CommonTableClause Expr", ""},
      // A parenthesised query is no query node: a new one holds both.
      {"WITH c AS (SELECT 1 AS a) (SELECT a FROM c)", "CommonTableClause Expr", ""},
      {"WITH CHANGE_TRACKING_CONTEXT (0x01) SELECT a FROM t", "WithChangeTrackingContext SelectClause From",
       "2:The CHANGE_TRACKING_CONTEXT WITH clause cannot be used with a SELECT statement"},
  };
  for (const Row& r : rows) {
    // Parse() must succeed for the row with a message too: that message does not make the parse
    // fail.
    EXPECT_TRUE(Parse(r.input)) << r.input;
    // Chunk > StmtList > Stmt > Select > query.
    EXPECT_EQ(ChildKinds(ap_chunk_Root(chunk), 4), r.query_children) << r.input;
    EXPECT_EQ(Messages(), r.messages) << r.input;
  }
}

TEST_F(TSqlQueries, QueryCategories) {
  // With this flag the tree shows an Expr with its category as #number; the other nodes look the
  // same.
  show_categories = true;
  // A category packs a base value and higher bits: 268435700 is 244 plus 2 to the power of 28, the
  // all bit. The literals carry 16777428, which is 212 plus 2 to the power of 24. The numbers are
  // written out here, so renumbering the categories breaks these expectations.
  Parse("SELECT 1 UNION ALL SELECT 2");
  // q_union with the all bit on the operation, query on its wrapper and terms.
  EXPECT_EQ(Inner(Tree()),
            "Select(Expr#232(Expr#268435700(Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
            "Expr#16777428(1)))))) UNION ALL Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
            "Expr#16777428(2)))))))))");
  // The same literals inside VALUES carry the bare 212. A row such as (1) is an Expr of its own,
  // 35, holding the parentheses and the list 225; the two rows form the list 226 inside the
  // ValuesClause.
  Parse("SELECT * FROM (VALUES (1), (2)) AS v(a)");
  EXPECT_EQ(Inner(Tree()),
            "Select(Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#203(QName(*)))))) "
            "From(FROM TableRefList(TableRef(( Expr#232(Expr#36(ValuesClause(VALUES Expr#226(Expr#35(( "
            "Expr#225(Expr#212(1)) )) , Expr#35(( Expr#225(Expr#212(2)) )))))) ) Alias(AS QName(v) ( "
            "ColumnList(Column(QName(a))) )))))))");
}

TEST_F(TSqlQueries, SelectClauseAndList) {
  // The alias forms differ in the place of the Alias node: after the expression for a 'x' and b AS
  // y, before it and with its '=' for z = c. TOP and DISTINCT stand inside SelectListClause in
  // front of the SelectList, whereas INTO gets a node between SelectClause and From.
  RunCases(*this, {
      {"SELECT TOP 10 a FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(LimitRows(TOP LimitRowsCount(Expr(10))) "
       "SelectList(SelectItem(Expr(QName(a)))))) " + kFromT + "))",
       "/0/9.0.0/TOP clause without parens", ""},
      {"SELECT DISTINCT a FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(DISTINCT SelectList(SelectItem(Expr(QName(a)))))) " + kFromT +
           "))",
       "", ""},
      // A string alias builds no QName; an identifier alias does.
      {"SELECT a 'x', b AS y, z = c FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)) Alias('x')) , "
       "SelectItem(Expr(QName(b)) Alias(AS QName(y))) , SelectItem(Alias(QName(z) =) Expr(QName(c)))))) " + kFromT +
           "))",
       "", ""},
      {"SELECT t.$IDENTITY FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(t . $IDENTITY)))))) " +
           kFromT + "))",
       "/9.0.0//$IDENTITY", ""},
      {"SELECT a INTO x FROM t",
       "Select(Expr(" + kSelA + " BulkIntoTable(INTO QName(x)) " + kFromT + "))", "", ""},
      // Keywords as column names stay silent.
      {"SELECT name, type, value FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(name))) , "
       "SelectItem(Expr(QName(type))) , SelectItem(Expr(QName(value)))))) " + kFromT + "))",
       "", ""},
  });
  // Parsed again because the table above ended with another input. The tree shows only the text
  // $IDENTITY, so the kind of its token needs a check of its own.
  Parse("SELECT t.$IDENTITY FROM t");
  EXPECT_EQ(KindOf("$IDENTITY"), "Identifier_");
}

TEST_F(TSqlQueries, EmptySelectListAndOrderByInSubqueries) {
  struct Row {
    const char* input;
    const char* messages;
  };
  // The check concerns subqueries: a top-level ORDER BY without TOP is silent in the set operation
  // test. In the third row 31 characters stand before ORDER, so the range runs from col 32 to col
  // 41, the last character of ORDER BY b. The fourth row is the same subquery with TOP 1 and must
  // stay silent; the fifth has the subquery inside an IN predicate.
  const Row rows[] = {
      {"SELECT FROM t", "1:Empty select-list is not allowed"},
      {"SELECT ALL FROM t", "1:Empty select-list is not allowed"},
      // A subquery's ORDER BY needs TOP or FOR XML (deferred check).
      {"SELECT a FROM (SELECT b FROM t ORDER BY b) x",
       "1:ERROR line 1, col 32, ending_line 1, ending_col 41: ORDER BY requires a TOP or FOR XML clause"},
      {"SELECT a FROM (SELECT TOP 1 b FROM t ORDER BY b) x", ""},
      {"SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b)",
       "1:ERROR line 1, col 45, ending_line 1, ending_col 54: ORDER BY requires a TOP or FOR XML clause"},
  };
  for (const Row& r : rows) {
    Parse(r.input);
    EXPECT_EQ(Messages(), r.messages) << r.input;
  }
  // An empty list still gives a tree: SelectClause holds the keyword alone, without a
  // SelectListClause, and the From clause follows as usual.
  Parse("SELECT FROM t");
  EXPECT_EQ(Inner(Tree()), "Select(Expr(SelectClause(SELECT) " + kFromT + "))");
}

TEST_F(TSqlQueries, JoinsAndDerivedTables) {
  const std::string onAx = "JoinOnUsing(ON Expr(Expr(QName(a . x)) = Expr(QName(b . x))))";
  // A join is one JoinClause inside a TableRef, with both sides as TableRefs and JoinOnUsing after
  // them where there is a condition; CROSS JOIN and CROSS APPLY have none. Plain parentheses stay
  // outside the JoinClause, while the ODBC braces with OJ go inside it. The alias of an applied
  // function belongs to the right side, not to the join. The TABLESAMPLE note has a '|' within its
  // own text, so that sign does not always divide two notes.
  RunCases(*this, {
      {"SELECT * FROM t AS x", FromStar("TableRef(Expr(QName(t)) Alias(AS QName(x)))"), "", ""},
      {"SELECT * FROM a JOIN b ON a.x = b.x",
       FromStar("TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(JOIN) TableRef(Expr(QName(b))) " + onAx +
                "))"),
       "", ""},
      {"SELECT * FROM (a JOIN b ON a.x = b.x)",
       FromStar("TableRef(( JoinClause(TableRef(Expr(QName(a))) JoinOperator(JOIN) TableRef(Expr(QName(b))) " + onAx +
                ") ))"),
       "", ""},
      {"SELECT * FROM t FULL OUTER MERGE JOIN u ON t.a = u.a",
       FromStar("TableRef(JoinClause(TableRef(Expr(QName(t))) JoinOperator(FULL OUTER MERGE JOIN) "
                "TableRef(Expr(QName(u))) JoinOnUsing(ON Expr(Expr(QName(t . a)) = Expr(QName(u . a))))))"),
       "", ""},
      {"SELECT * FROM t CROSS JOIN u",
       FromStar("TableRef(JoinClause(TableRef(Expr(QName(t))) JoinOperator(CROSS JOIN) TableRef(Expr(QName(u)))))"),
       "", ""},
      {"SELECT * FROM t CROSS APPLY f(t.a) AS x",
       FromStar("TableRef(JoinClause(TableRef(Expr(QName(t))) JoinOperator(CROSS APPLY) "
                "TableRef(Expr(QName(f ( ParamList(Param(Expr(QName(t . a)))) ))) Alias(AS QName(x)))))"),
       "", ""},
      // The ODBC outer join keeps its braces and OJ.
      {"SELECT * FROM { OJ a LEFT OUTER JOIN b ON a.x = b.x }",
       FromStar("TableRef(JoinClause({ OJ TableRef(Expr(QName(a))) JoinOperator(LEFT OUTER JOIN) "
                "TableRef(Expr(QName(b))) " + onAx + " }))"),
       "", "1:ODBC syntax found, not supported unless appropriate language extension flag set"},
      {"SELECT * FROM @tv", FromStar("TableRef(Expr(QName(@tv)))"),
       "0///local variable in FROM clause|/10.0.0//Usage of a table variable in a FROM clause", ""},
      {"SELECT * FROM t TABLESAMPLE (10 PERCENT)",
       FromStar("TableRef(Expr(QName(t)) TableRefSampleClause(TABLESAMPLE ( Expr(10) PERCENT )))"),
       "/9.0.0//TABLESAMPLE [SYSTEM] (sample_number [PERCENT|ROWS]) [REPEATABLE (seed)]", ""},
  });
}

TEST_F(TSqlQueries, PivotAndUnpivot) {
  // The source table is kept as a TableRef inside TableRefPivot, and the alias names the pivoted
  // result, so it is a child of TableRefPivot and not of the source. PIVOT holds a call such as
  // SUM(x), UNPIVOT just the name v. The function is not limited to known names: f(x, y) reports
  // nothing, and its second argument only adds the 10.0.0 note.
  RunCases(*this, {
      {"SELECT * FROM t PIVOT (SUM(x) FOR c IN ([a], [b])) AS p",
       FromStar("TableRef(TableRefPivot(TableRef(Expr(QName(t))) PIVOT PivotClause(( Expr(QName(SUM ( "
                "ParamList(Param(Expr(QName(x)))) ))) PivotForClause(FOR Column(QName(c))) PivotInClause(IN ( "
                "ColumnList(Column(QName([a])) , Column(QName([b]))) )) )) Alias(AS QName(p))))"),
       "/9.0.0//Pivoted table", ""},
      // Two value columns carry the later version's mark.
      {"SELECT * FROM t PIVOT (f(x, y) FOR c IN (a)) p",
       FromStar("TableRef(TableRefPivot(TableRef(Expr(QName(t))) PIVOT PivotClause(( Expr(QName(f ( "
                "ParamList(Param(Expr(QName(x))) , Param(Expr(QName(y)))) ))) PivotForClause(FOR Column(QName(c))) "
                "PivotInClause(IN ( ColumnList(Column(QName(a))) )) )) Alias(QName(p))))"),
       "/9.0.0//Pivoted table|/10.0.0//More than one 'value_column'", ""},
      {"SELECT * FROM t UNPIVOT (v FOR c IN (a, b)) AS u",
       FromStar("TableRef(TableRefPivot(TableRef(Expr(QName(t))) UNPIVOT UnPivotClause(( Expr(QName(v)) "
                "PivotForClause(FOR Column(QName(c))) UnPivotInClause(IN ( ColumnList(Column(QName(a)) , "
                "Column(QName(b))) )) )) Alias(AS QName(u))))"),
       "/9.0.0//Unpivoted table", ""},
  });
}

TEST_F(TSqlQueries, SpecialTableSources) {
  // The grammar accepts more than the checks let pass in silence. foo(...) WITH (...) builds the
  // same nodes as OPENXML but gets the message that OPENXML is expected. In the CHANGETABLE
  // VERSION row two columns stand against one value, and the warning points at col 44, the comma
  // between the two lists. Named options of OPENROWSET become a Param with a ParamName; ORDER (
  // ... ) UNIQUE is a Param without one. Colons written apart stay two signs in the tree and carry
  // a note, while '::' has none.
  RunCases(*this, {
      {"SELECT * FROM CHANGETABLE(CHANGES t, 0) AS c",
       FromStar("TableRef(Changetable(CHANGETABLE ( CHANGES QName(t) , SyncVersion(Expr(0)) )) Alias(AS QName(c)))"),
       "/10.0.0//CHANGETABLE function call", ""},
      {"SELECT * FROM CHANGETABLE(VERSION t, (a, b), (1)) AS c",
       FromStar("TableRef(Changetable(CHANGETABLE ( VERSION QName(t) , ( ColumnList(Column(QName(a)) , "
                "Column(QName(b))) ) , ( Expr(Expr(1)) ) )) Alias(AS QName(c)))"),
       "/10.0.0//CHANGETABLE function call",
       "2:WARNING line 1, col 44, ending_line 1, ending_col 44: Number of items in column_list and values_list does "
       "not match"},
      {"SELECT * FROM OPENROWSET(BULK 'f', SINGLE_BLOB) AS b",
       FromStar("TableRef(Expr(QName(OPENROWSET ( ParamList(Param(ParamMode(BULK) Expr('f')) , "
                "Param(Expr(QName(SINGLE_BLOB)))) ))) Alias(AS QName(b)))"),
       "", ""},
      {"SELECT * FROM OPENROWSET(BULK 'f', FORMATFILE = 'ff', FIRSTROW = 2, ORDER (a DESC) UNIQUE) AS b",
       FromStar("TableRef(Expr(QName(OPENROWSET ( ParamList(Param(ParamMode(BULK) Expr('f')) , "
                "Param(ParamName(QName(FORMATFILE) =) Expr('ff')) , Param(ParamName(QName(FIRSTROW) =) Expr(2)) , "
                "Param(OrderByClause(ORDER ( OrderByList(OrderByItem(Expr(QName(a)) DESC)) )) UNIQUE)) ))) "
                "Alias(AS QName(b)))"),
       "/10.0.0//OPENROWSET ... ORDER ( ... ) [UNIQUE]", ""},
      {"SELECT * FROM OPENXML(@h, '/r', 2) WITH (a int)",
       FromStar("TableRef(Expr(QName(OPENXML ( ParamList(Param(Expr(QName(@h))) , Param(Expr('/r')) , "
                "Param(Expr(2))) ) OpenxmlWith(WITH ( RelationalProperties(ColumnSpec(QName(a) "
                "DataType(QName(int)))) )))))"),
       "", ""},
      {"SELECT * FROM foo(@h, '/r') WITH (a int)",
       FromStar("TableRef(Expr(QName(foo ( ParamList(Param(Expr(QName(@h))) , Param(Expr('/r'))) ) "
                "OpenxmlWith(WITH ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) )))))"),
       "", "1:Expecting: OPENXML"},
      {"SELECT * FROM : : fn_x()", FromStar("TableRef(Expr(QName(: : fn_x ParamListEmpty(( )))))"),
       "/0/9.0.0/Separated colons", ""},
      {"SELECT * FROM { IROWSET 0x0102 }", FromStar("TableRef(Expr({ IROWSET Expr(0x0102) }))"), "",
       "2:Does not work in scripts (Internal database syntax)"},
      {"SELECT * FROM ::fn_x(1)", FromStar("TableRef(Expr(QName(:: fn_x ( ParamList(Param(Expr(1))) ))))"), "", ""},
      {"SELECT * FROM @v.nodes('/r') AS x(c)",
       FromStar("TableRef(Expr(QName(@v . nodes ( ParamList(Param(Expr('/r'))) ))) Alias(AS QName(x) ( "
                "ColumnList(Column(QName(c))) )))"),
       "/9.0.0//XQuery expression in FROM clause", ""},
  });
  Parse("SELECT * FROM changetable(CHANGES t, 0) AS c");
  EXPECT_EQ(KindOf("changetable"), "CHANGETABLE");
  // In the tree both words look like ordinary names in a QName; the difference shows only in the
  // token kind KeywordIdentifier.
  Parse("SELECT * FROM OPENROWSET(BULK 'f', SINGLE_CLOB) AS b");
  EXPECT_EQ(KindOf("OPENROWSET"), "KeywordIdentifier");
  EXPECT_EQ(KindOf("SINGLE_CLOB"), "KeywordIdentifier");
}

TEST_F(TSqlQueries, TableHints) {
  // INDEX takes a list in parentheses or '=' with one value; '=' together with parentheses still
  // gets its tree, but also a message. Index names inside a hint are bare words, ix and not
  // QName(ix). KEEPIDENTITY has its version in the first field of the note and FORCESEEK in the
  // second, so the leading slash matters; the SAMPLE note has no version at all.
  RunCases(*this, {
      {"SELECT * FROM t WITH (NOLOCK, INDEX(ix))",
       FromStar("TableRef(Expr(QName(t)) TableRefHints(WITH ( TableRefHint(NOLOCK) , TableRefHint(INDEX ( ix )) )))"),
       "", ""},
      // Hints separated by blanks only: the same nodes without the comma.
      {"SELECT * FROM t WITH (NOLOCK INDEX(ix))",
       FromStar("TableRef(Expr(QName(t)) TableRefHints(WITH ( TableRefHint(NOLOCK) TableRefHint(INDEX ( ix )) )))"),
       "", ""},
      // The old form without WITH: the table reading wins over a call of t.
      {"SELECT * FROM t (NOLOCK)", FromStar("TableRef(Expr(QName(t)) TableRefHints(( TableRefHint(NOLOCK) )))"), "", ""},
      {"SELECT * FROM t x (NOLOCK)",
       FromStar("TableRef(Expr(QName(t)) Alias(QName(x)) TableRefHints(( TableRefHint(NOLOCK) )))"), "", ""},
      {"SELECT * FROM t WITH (INDEX = (1))",
       FromStar("TableRef(Expr(QName(t)) TableRefHints(WITH ( TableRefHint(INDEX = ( 1 )) )))"), "",
       "2:Does not work on the server but documented in BOL 2008"},
      {"SELECT * FROM t WITH (INDEX = 1)",
       FromStar("TableRef(Expr(QName(t)) TableRefHints(WITH ( TableRefHint(INDEX = 1) )))"), "", ""},
      {"SELECT * FROM t WITH (INDEX(1, 2))",
       FromStar("TableRef(Expr(QName(t)) TableRefHints(WITH ( TableRefHint(INDEX ( 1 , 2 )) )))"), "", ""},
      {"SELECT * FROM t WITH (FORCESEEK, KEEPIDENTITY)",
       FromStar("TableRef(Expr(QName(t)) TableRefHints(WITH ( TableRefHint(FORCESEEK) , TableRefHint(KEEPIDENTITY) )))"),
       "/10.0.0//FORCESEEK|9.0.0///KEEPIDENTITY", ""},
      {"SELECT * FROM t WITH (SAMPLE 1e1 PERCENT)",
       FromStar("TableRef(Expr(QName(t)) TableRefHints(WITH ( TableRefHint(SAMPLE 1e1 PERCENT) )))"),
       "///SAMPLE float-literal PERCENT", "2:Does not work in scripts (Internal database syntax)"},
  });
}

TEST_F(TSqlQueries, GroupByComputeAndFor) {
  // CubeRollup appears in two places: ROLLUP(a, b) is an item within the list, while WITH ROLLUP
  // stands beside the list and has no note. An empty pair of parentheses is a GrandTotalGroup,
  // both directly and inside GROUPING SETS, where a group such as (a, b) is a nested item list.
  // The notes for PATH and ROOT come before the one for XML, the note for XSINIL after it, and
  // this order is compared. COMPUTE foo(x) keeps its tree in spite of the message about the name.
  RunCases(*this, {
      {"SELECT a FROM t GROUP BY ROLLUP(a, b)",
       SelATail("GroupBy(GROUP BY GroupByItemList(GroupByItem(CubeRollup(ROLLUP ( Expr(Expr(QName(a)) , "
                "Expr(QName(b))) )))))"),
       "/10.0.0//Super groups (ROLLUP(..), CUBE(), grand total)", ""},
      {"SELECT a FROM t GROUP BY ()",
       SelATail("GroupBy(GROUP BY GroupByItemList(GroupByItem(GrandTotalGroup(Expr(( ))))))"),
       "/10.0.0//Super groups (ROLLUP(..), CUBE(), grand total)", ""},
      {"SELECT a FROM t GROUP BY a WITH ROLLUP",
       SelATail("GroupBy(GROUP BY GroupByItemList(GroupByItem(Expr(QName(a)))) CubeRollup(WITH ROLLUP))"), "", ""},
      {"SELECT a FROM t GROUP BY GROUPING SETS ((a, b), a, ())",
       SelATail("GroupBy(GROUP BY GroupByItemList(GroupByItem(GroupingSets(GROUPING SETS ( "
                "GroupingSetsItemList(GroupingSetsItem(( GroupingSetsItemList(GroupingSetsItem(Expr(QName(a))) , "
                "GroupingSetsItem(Expr(QName(b)))) )) , GroupingSetsItem(Expr(QName(a))) , "
                "GroupingSetsItem(GrandTotalGroup(Expr(( ))))) )))))"),
       "/10.0.0//GROUPING SETS", ""},
      {"SELECT a FROM t COMPUTE SUM(x) BY a",
       SelATail("ComputeClauseList(ComputeClause(COMPUTE Expr(QName(SUM ( ParamList(Param(Expr(QName(x)))) ))) "
                "ComputeClauseBy(BY Expr(QName(a)))))"),
       "", ""},
      {"SELECT a FROM t COMPUTE foo(x)",
       SelATail("ComputeClauseList(ComputeClause(COMPUTE Expr(QName(foo ( ParamList(Param(Expr(QName(x)))) )))))"), "",
       "1:Expecting: AVG, COUNT, MAX, MIN, STDEV, STDEVP, VAR, VARP, SUM"},
      // COUNT_BIG is accepted although the message does not list it.
      {"SELECT a FROM t COMPUTE count_big(x)",
       SelATail("ComputeClauseList(ComputeClause(COMPUTE Expr(QName(count_big ( ParamList(Param(Expr(QName(x)))) )))))"),
       "", ""},
      {"SELECT a FROM t FOR BROWSE", SelATail("ForBrowse(FOR BROWSE)"), "", ""},
      {"SELECT a FROM t FOR XML PATH('r')", SelATail("ForXml(FOR XML PATH ( 'r' ))"),
       "/9.0.0//PATH [('ElementName')]|/8.0.0//XML {RAW | AUTO | EXPLICIT}...", ""},
      // No null mode, no mark; XSINIL carries it.
      {"SELECT a FROM t FOR XML RAW, ELEMENTS", SelATail("ForXml(FOR XML RAW , ELEMENTS)"),
       "/8.0.0//XML {RAW | AUTO | EXPLICIT}...", ""},
      {"SELECT a FROM t FOR XML RAW, ELEMENTS XSINIL", SelATail("ForXml(FOR XML RAW , ELEMENTS XSINIL)"),
       "/8.0.0//XML {RAW | AUTO | EXPLICIT}...|/9.0.0//XSINIL | ABSENT", ""},
      {"SELECT a FROM t FOR XML AUTO, TYPE, ROOT('r'), XMLSCHEMA",
       SelATail("ForXml(FOR XML AUTO , TYPE , ROOT ( 'r' ) , XMLSCHEMA)"),
       "/9.0.0//ROOT ('RootName')|/8.0.0//XML {RAW | AUTO | EXPLICIT}...", ""},
      {"SELECT a FROM t FOR XML EXPLICIT, XMLDATA, BINARY BASE64",
       SelATail("ForXml(FOR XML EXPLICIT , XMLDATA , BINARY BASE64)"), "/8.0.0//XML {RAW | AUTO | EXPLICIT}...", ""},
  });
}

TEST_F(TSqlQueries, QueryHints) {
  // The hints stay as words and literals directly under QueryOptionHints, in source order; only
  // TABLE HINT brings nodes, a QName for the table and the TableRefHint also used after WITH.
  // OPTIMIZE FOR UNKNOWN and OPTIMIZE FOR ( ... ) have separate notes, 10.0.0 and 9.0.0, and only
  // the first gets a message, even though the second row also has UNKNOWN for a variable.
  RunCases(*this, {
      {"SELECT a FROM t OPTION (OPTIMIZE FOR UNKNOWN)", SelATail("QueryOptionHints(OPTION ( OPTIMIZE FOR UNKNOWN ))"),
       "/10.0.0//OPTIMIZE FOR UNKNOWN", "2:IS NOT SUPPORTED BY THE TEST SERVER!"},
      {"SELECT a FROM t OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = 5))",
       SelATail("QueryOptionHints(OPTION ( OPTIMIZE FOR ( @a UNKNOWN , @b = 5 ) ))"),
       "/9.0.0//OPTIMIZE FOR (@variable_name = literal_constant [, n])", ""},
      {"SELECT a FROM t OPTION (RECOMPILE, MAXDOP 2)", SelATail("QueryOptionHints(OPTION ( RECOMPILE , MAXDOP 2 ))"),
       "/9.0.0//RECOMPILE", ""},
      {"SELECT a FROM t OPTION (BYPASS OPTIMIZER_QUEUE)",
       SelATail("QueryOptionHints(OPTION ( BYPASS OPTIMIZER_QUEUE ))"), "///BYPASS OPTIMIZER_QUEUE",
       "2:Does not work in scripts (Internal database syntax)"},
      {"SELECT a FROM t OPTION (TABLE HINT(t, NOLOCK), USE PLAN N'<x/>', HASH GROUP, CONCAT UNION, LOOP JOIN)",
       SelATail("QueryOptionHints(OPTION ( TABLE HINT ( QName(t) , TableRefHint(NOLOCK) ) , USE PLAN N'<x/>' , "
                "HASH GROUP , CONCAT UNION , LOOP JOIN ))"),
       "/10.0.0//TABLE HINT|/9.0.0//USE PLAN N'xml_plan'", ""},
  });
}

// With the alternate actions selected the query rules build nothing; a
// string alias only feeds the alternate text.
TEST_F(TSqlQueries, AlternateActionsBuildNoTree) {
  // Selects the alternate actions for the Parse() that follows. Going back to 1 further down shows
  // that the same parser then builds its tree again.
  p.SelectActionCode(2);
  Parse("SELECT a 'x', b AS y FROM t WITH (NOLOCK) ORDER BY a");
  EXPECT_EQ(Tree(), "-");
  EXPECT_EQ(Messages(), "");
  p.SelectActionCode(1);
  Parse("SELECT a 'x' FROM t");
  EXPECT_EQ(Inner(Tree()), "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)) "
                           "Alias('x'))))) " + kFromT + "))");
}

// The batches of the realistic query and data-change script, one by one.
TEST_F(TSqlQueries, RealisticQueryScriptParsesSilently) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/tests/scripts/tsql/valid/sales_queries.sql");
  ASSERT_TRUE(in.good());
  // Starts with one empty batch, so that back() is valid for the first line.
  std::vector<std::string> batches(1);
  for (std::string line; std::getline(in, line);) {
    // A batch ends only at a line that is exactly GO, in capitals and without blanks or a carriage
    // return.
    if (line == "GO")
      batches.emplace_back();
    else
      batches.back() += line + "\n";
  }
  // The last GO opens a batch that stays empty. The script therefore has to end with GO: a batch
  // after it would be removed here without being parsed.
  batches.pop_back();  // after the last GO
  // Guards against a script that is cut short or not split at GO, which the loop alone could pass
  // with few checks.
  EXPECT_GT(batches.size(), 20u);
  for (const std::string& b : batches) {
    EXPECT_TRUE(Parse(b)) << b;
    EXPECT_EQ(Messages(), "") << b;
  }
}

TEST_F(AzureQueries, ConstructsOutsideTheAzureSubset) {
  // The SELECT INTO, OPENROWSET BULK, OPENXML and CHANGETABLE inputs also stand in the tests above
  // with an empty message, so the report comes from the Azure fixture. OPENROWSET is listed twice
  // because its BULK form and its form with three strings are both restricted.
  const char* const outside[] = {
      "SELECT a INTO x FROM t",
      "SELECT * FROM CONTAINSTABLE(t, c, 'w') AS k",
      "SELECT * FROM OPENROWSET(BULK 'f', SINGLE_BLOB) AS b",
      "SELECT * FROM OPENROWSET('SQLNCLI', 'Server=x;', 'SELECT 1') AS r",
      "SELECT * FROM OPENXML(@h, '/r', 2) WITH (a int)",
      "SELECT * FROM CHANGETABLE(CHANGES t, 0) AS c",
  };
  // The restriction does not stop the parse: Parse() has to return true although a message is
  // there.
  for (const char* input : outside) {
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << input;
  }
  // The counter-check: an ordinary query with a table hint and ORDER BY must stay silent, so a
  // fixture that reported every statement would fail here.
  Parse("SELECT a FROM t WITH (NOLOCK) ORDER BY a");
  EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace zk7test
