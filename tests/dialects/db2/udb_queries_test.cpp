// The DB2 LUW query and data-change grammar: SELECT with its clauses, set
// operations, common table expressions, VALUES, table references and
// joins, SELECT INTO, constants, INSERT, UPDATE, DELETE, MERGE, TRUNCATE,
// search conditions, predicates and operators, with their categories,
// notes, messages and list-count checks.
#include <string>

#include "dialects/clean_tree_shapes.h"
#include "dialects/db2/udb_query_actions.h"
#include "udb_fixture.h"

namespace {

using zk7test::Case;
using zk7test::Inner;
using zk7test::RunCases;
using zk7test::UdbFixture;

// Shapes of the operands the cases use.
std::string Col(const std::string& n) { return "Expr(QName(" + n + "))"; }
// Wraps a literal in a single Expr. The token has no QName around it, unlike the names built by
// Col, so Num("1") gives Expr(1) where Col("a") gives Expr(QName(a)).
std::string Num(const std::string& n) { return "Expr(" + n + ")"; }
// Takes the whole content of one select item, so an alias has to be joined to the operand before
// the call: Item(Col("cc") + " Alias(QName(y))") puts the alias inside SelectItem, beside the
// expression. Several items are joined by the caller with " , ", since commas appear in the tree
// as tokens of their own.
std::string Item(const std::string& e) { return "SelectItem(" + e + ")"; }
// Closes the three nodes it opens, so the result can stand alone or be followed by further
// clauses. SelectOf(Item(Col("a"))) opens SelectClause, SelectListClause, SelectList, SelectItem,
// Expr and QName and ends in six closing parentheses. There is no slot for a word such as UNIQUE,
// which stands between SelectListClause( and SelectList(; that case spells the clause out by hand.
std::string SelectOf(const std::string& items) {
  return "SelectClause(SELECT SelectListClause(SelectList(" + items + ")))";
}
// Builds a FROM clause with exactly one plain table and no correlation name. Cases with a
// schema-qualified table, an alias or several references write the TableRefList themselves.
std::string From(const std::string& t) { return "From(FROM TableRefList(TableRef(Expr(QName(" + t + ")))))"; }
// SELECT col FROM tab as a query node.
std::string Query(const std::string& col, const std::string& tab) {
  // The closing parenthesis ends the query node right after FROM. WHERE, ORDER BY, FETCH FIRST and
  // the like belong inside that same node, so cases with such clauses are put together from
  // SelectOf and From instead of from this helper.
  return "Expr(" + SelectOf(Item(Col(col))) + " " + From(tab) + ")";
}

// Being a character array, it can't be added to a string literal with +. Where it starts a longer
// list of messages it is first wrapped in std::string; the separate messages are then joined with
// "|".
const char kPlSql[] =
    "1:IBM DB2 UDB LUW 9.7 and later PL/SQL support found, not supported unless appropriate language extension flag set";

// Select-list aliases hold a QName with or without AS: "bb AS x" gives Alias(AS QName(x)) and "cc
// y" gives Alias(QName(y)). When a word could be either an alias or the start of FROM, the FROM
// reading has to win, or "SELECT a FROM tab" would lose its table.
TEST_F(UdbFixture, SelectListsAndAliases) {
  // Each case gives the statement, the expected tree, the notes and the messages, in that order.
  // The last two use the same text forms that the tests below compare with Notes() and Messages().
  RunCases(*this, {
      // The star of the select list is an identifier in a qualified name.
      {"SELECT * FROM tab", "Select(Expr(" + SelectOf(Item("Expr(QName(*))")) + " " + From("tab") + "))", "", ""},
      {"SELECT a, bb AS x, cc y, tab.* FROM ss.tab",
       "Select(Expr(" + SelectOf(Item(Col("a")) + " , " + Item(Col("bb") + " Alias(AS QName(x))") + " , " +
                                 Item(Col("cc") + " Alias(QName(y))") + " , " + Item("Expr(QName(tab . *))")) +
           " From(FROM TableRefList(TableRef(Expr(QName(ss . tab)))))))",
       "", ""},
      // FROM read as an alias dies while the FROM clause reading lives; another
      // keyword of the group is an alias with a note.
      {"SELECT a FROM tab", "Select(" + Query("a", "tab") + ")", "", ""},
      // One-letter words are keywords too: names through the recovery.
      {"SELECT A FROM T", "Select(" + Query("A", "T") + ")", "", ""},
      {"SELECT a ORDER FROM tab",
       "Select(Expr(" + SelectOf(Item(Col("a") + " Alias(QName(ORDER))")) + " " + From("tab") + "))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"SELECT UNIQUE a FROM tab",
       "Select(Expr(SelectClause(SELECT SelectListClause(UNIQUE SelectList(" + Item(Col("a")) + "))) " + From("tab") +
           "))",
       "9.5.1///UNIQUE", ""},
  });
  // The statement is parsed again because the last case of the table above was a different one,
  // and the token looked up must belong to the statement under test.
  Parse("SELECT * FROM tab");
  EXPECT_EQ(KindOf("*"), "Identifier_");
  // ORDER is a keyword that ends up as an alias. Besides the tree, the token itself must have
  // become an identifier, just as the star did above.
  Parse("SELECT a ORDER FROM tab");
  EXPECT_EQ(KindOf("ORDER"), "Identifier_");
}

// The clauses that follow FROM are siblings inside one query node, in the order in which they are
// written. The exception is a parenthesised operand: its query is already closed, so the ORDER BY
// after it gets an outer Expr. Misplaced hierarchical words such as PRIOR in a select list still
// give a full tree, with the error reported as a message beside it.
TEST_F(UdbFixture, SetOperationsAndQueryParts) {
  // Each of the three operands selects exactly one item, so the chain of UNION and EXCEPT built
  // from them gives the item-count check nothing to report.
  const std::string a = Query("a", "tab"), b = Query("bb", "uu"), c = Query("cc", "vv");
  // Positions in messages are one-based and include the last character. In the UNION case the
  // first query and the word UNION fill columns 1 to 23, so the 20 characters of "SELECT a, bb
  // FROM uu" run from 25 to 44: the warning covers the right operand, not the whole statement.
  // Notes are joined with "|", but a note may contain that sign itself, as in WITH RR|RS|CS|UR, so
  // the text can't simply be split there.
  RunCases(*this, {
      // The chain nests to the left.
      {"SELECT a FROM tab UNION SELECT bb FROM uu EXCEPT SELECT cc FROM vv",
       "Select(Expr(Expr(Expr(" + a + " UNION " + b + ") EXCEPT " + c + ")))", "", ""},
      // The right operand is checked against the left one.
      {"SELECT a FROM tab UNION SELECT a, bb FROM uu",
       "Select(Expr(Expr(" + a + " UNION Expr(" + SelectOf(Item(Col("a")) + " , " + Item(Col("bb"))) + " " +
           From("uu") + "))))",
       "", "2:WARNING line 1, col 25, ending_line 1, ending_col 44: Number or items in all parts of CONNECTED query does not match"},
      // A parenthesised operand takes ORDER BY in a query node of its own.
      {"(SELECT a FROM tab) ORDER BY a",
       "Select(Expr(Expr(( " + a + " )) OrderByClause(ORDER BY OrderByList(OrderByItem(" + Col("a") + ")))))", "", ""},
      {"SELECT a FROM tab ORDER BY a DESC FETCH FIRST 20 ROWS ONLY",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("tab") +
           " OrderByClause(ORDER BY OrderByList(OrderByItem(" + Col("a") +
           " DESC))) LimitRows(FETCH FIRST LimitRowsCount(Expr(20)) ROWS ONLY)))",
       "", ""},
      {"SELECT a FROM tab FETCH FIRST ROWS ONLY",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("tab") + " LimitRows(FETCH FIRST ROWS ONLY)))", "", ""},
      {"WITH cte (a, bb) AS (SELECT a, bb FROM tab) SELECT a FROM cte",
       "Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(cte) ( ColumnList(Column(QName(a)) , Column(QName(bb))) ) AS ( Expr(" +
           SelectOf(Item(Col("a")) + " , " + Item(Col("bb"))) + " " + From("tab") + ") )))) " + SelectOf(Item(Col("a"))) +
           " " + From("cte") + "))",
       "", ""},
      {"WITH cte () AS (SELECT a FROM tab) SELECT a FROM cte",
       "Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(cte) ( ) AS ( Expr(" + SelectOf(Item(Col("a"))) +
           " " + From("tab") + ") )))) " + SelectOf(Item(Col("a"))) + " " + From("cte") + "))",
       "/0/8.1.4/ ( ) ", ""},
      {"SELECT a FROM tab FOR UPDATE OF a OPTIMIZE FOR 10 ROWS WITH RS USE AND KEEP UPDATE LOCKS WAIT FOR OUTCOME",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("tab") +
           " ForUpdate(FOR UPDATE OF Column(QName(a))) OptimizeForRows(OPTIMIZE FOR 10 ROWS) "
           "IsolationClause(WITH RS LockRequestClause(USE AND KEEP UPDATE LOCKS)) WAIT FOR OUTCOME))",
       "/9.7.2//WAIT FOR OUTCOME|/7.2.0//WITH RR|RS|CS|UR|/8.2.0//USE AND KEEP SHARE|UPDATE|EXCLUSIVE LOCKS", ""},
      // SIBLINGS needs the PL/SQL extension and a hierarchical clause.
      {"SELECT a FROM tab ORDER SIBLINGS BY a",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("tab") +
           " OrderByClause(ORDER SIBLINGS BY OrderByList(OrderByItem(" + Col("a") + ")))))",
       "",
       std::string(kPlSql) +
           "|1:ERROR line 1, col 25, ending_line 1, ending_col 32: Hierarchical query construct 'SIBLINGS' is used out of context"},
      {"SELECT a FROM tab START WITH a = 1 CONNECT BY PRIOR a = bb",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("tab") + " StartWith(START WITH Expr(" + Col("a") + " = " +
           Num("1") + ")) ConnectBy(CONNECT BY Expr(Expr(PRIOR " + Col("a") + ") = " + Col("bb") + "))))",
       "/9.7.0//START WITH|/9.7.0//CONNECT BY", kPlSql},
      {"SELECT PRIOR a FROM tab", "Select(Expr(" + SelectOf(Item("Expr(PRIOR " + Col("a") + ")")) + " " + From("tab") + "))",
       "", "1:ERROR line 1, col 8, ending_line 1, ending_col 12: Hierarchical query construct 'PRIOR' is used out of context"},
  });
}

// The shape depends on the rows. Two or more rows share an outer Expr, and each row has an Expr of
// its own around its parentheses; a single parenthesised row puts its parentheses directly under
// ValuesClause; a bare item has an Expr and no parentheses. "VALUES (1, 2), (3)" has 2 items in
// the first row and 1 in the second, so the warning points at "(3)", columns 16 to 18.
TEST_F(UdbFixture, ValuesForms) {
  // The ambiguous cases matter most here. "VALUES (1)" could be a row, a parenthesised item or,
  // inside an expression, a call of a function named VALUES. Exactly one reading may survive, so a
  // grammar change that lets a second one live, or kills the wrong one, shows up as a different
  // tree.
  RunCases(*this, {
      {"VALUES (1, 2), (3, 4)",
       "Select(Expr(Expr(ValuesClause(VALUES Expr(Expr(( Expr(" + Num("1") + " , " + Num("2") + ") )) , Expr(( Expr(" +
           Num("3") + " , " + Num("4") + ") )))))))",
       "", ""},
      // Each further row is checked against the first.
      {"VALUES (1, 2), (3)",
       "Select(Expr(Expr(ValuesClause(VALUES Expr(Expr(( Expr(" + Num("1") + " , " + Num("2") + ") )) , Expr(( Expr(" +
           Num("3") + ") )))))))",
       "", "2:WARNING line 1, col 16, ending_line 1, ending_col 18: Number or items in all rows of VALUES clause does not match"},
      {"VALUES 1", "Select(Expr(Expr(ValuesClause(VALUES Expr(" + Num("1") + ")))))", "", ""},
      // (1) is read as a row and as a parenthesised item: the single item dies.
      {"VALUES (1)", "Select(Expr(Expr(ValuesClause(VALUES ( Expr(" + Num("1") + ") )))))", "", ""},
      {"VALUES (1, 2) INTO xx, yy",
       "ValuesInto(Expr(Expr(ValuesClause(VALUES ( Expr(" + Num("1") + " , " + Num("2") + ") )))) INTO QName(xx) , QName(yy))",
       "", ""},
      // A parenthesised VALUES inside an expression: the call reading of
      // VALUES and the single-item reading give way to the VALUES clause.
      {"SELECT a FROM t WHERE a IN (VALUES (1), (2))",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("t") + " Where(WHERE Expr(" + Col("a") +
           " IN Expr(( Expr(Expr(ValuesClause(VALUES Expr(Expr(( Expr(" + Num("1") + ") )) , Expr(( Expr(" + Num("2") +
           ") )))))) ))))))",
       "", ""},
      {"SELECT (VALUES (1, 2)) FROM t",
       "Select(Expr(" + SelectOf(Item("Expr(( Expr(Expr(ValuesClause(VALUES ( Expr(" + Num("1") + " , " + Num("2") +
                                     ") )))) ))")) + " " + From("t") + "))",
       "", ""},
      {"SELECT a FROM t WHERE a = (VALUES (1))",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("t") + " Where(WHERE Expr(" + Col("a") +
           " = Expr(( Expr(Expr(ValuesClause(VALUES ( Expr(" + Num("1") + ") )))) ))))))",
       "", ""},
      {"SELECT a FROM t WHERE a IN ((VALUES (1)))",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("t") + " Where(WHERE Expr(" + Col("a") +
           " IN Expr(( Expr(( Expr(Expr(ValuesClause(VALUES ( Expr(" + Num("1") + ") )))) )) ))))))",
       "", ""},
      // Alone the call reading stands.
      {"SELECT VALUES(1) FROM t",
       "Select(Expr(" + SelectOf(Item("Expr(QName(VALUES ( ParamList(Param(" + Num("1") + ")) )))")) + " " + From("t") + "))",
       "", "3:The name of the identifier might conflict with a keyword"},
  });
}

// The INTO clause stands between the select clause and FROM in the same query node, and its
// targets are bare QName nodes separated by commas, without a list node. The statement remains a
// Select, whereas VALUES with INTO becomes a ValuesInto node.
TEST_F(UdbFixture, SelectInto) {
  // BULK COLLECT and LIMIT each draw the language-extension message, which is why it is expected
  // twice. The warning of the LIMIT check covers "LIMIT 10", columns 31 to 38.
  RunCases(*this, {
      {"SELECT a INTO xx, yy FROM tab FOR FETCH ONLY",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " IntoListClause(INTO QName(xx) , QName(yy)) " + From("tab") +
           " WithReadOnly(FOR FETCH ONLY)))",
       "/0/9.7.0/FOR FETCH ONLY", ""},
      // BULK COLLECT and LIMIT are PL/SQL; LIMIT draws the warning of its check.
      {"SELECT a BULK COLLECT INTO xx LIMIT 10 FROM tab",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " IntoListClause(BULK COLLECT INTO QName(xx)) BulkLimit(LIMIT " +
           Num("10") + ") " + From("tab") + "))",
       "",
       std::string(kPlSql) + "|" + kPlSql +
           "|2:WARNING line 1, col 31, ending_line 1, ending_col 38: [LIMIT expression] documented but does not work on some "
           "IBM DB2 LUW servers"},
  });
}

// A wrong UESCAPE string is reported but does not change the tree: '!!' has two characters and
// draws the size message, yet gets the same Escape node as '!'. A doubled quote stands for one
// character, so '''' passes the check.
TEST_F(UdbFixture, Constants) {
  const std::string tail = ") " + From("tab") + "))";
  // In the two-byte escape case the closing quote ends the \xa9 sequence. C++ hex escapes take as
  // many hex digits as follow, so a character from 0-9 or a-f placed straight after it would
  // become part of the escape and change the input.
  RunCases(*this, {
      {"SELECT U&'x' UESCAPE '!' FROM tab", "Select(Expr(" + SelectOf(Item("Expr(U&'x' Todo(Escape(UESCAPE '!')))")) + " " +
           From("tab") + "))", "/9.5.0//Unicode string literal", ""},
      {"SELECT U&'x' UESCAPE '!!' FROM tab", "Select(Expr(" + SelectOf(Item("Expr(U&'x' Todo(Escape(UESCAPE '!!')))")) +
           " " + From("tab") + "))", "/9.5.0//Unicode string literal", "1:Wrong string constant (size<>1)"},
      // The escape is one character, however many bytes it takes.
      {"SELECT U&'x' UESCAPE '\xc3\xa9' FROM tab",
       "Select(Expr(" + SelectOf(Item("Expr(U&'x' Todo(Escape(UESCAPE '\xc3\xa9')))")) + " " + From("tab") + "))",
       "/9.5.0//Unicode string literal", ""},
      {"SELECT U&'x' UESCAPE '''' FROM tab",
       "Select(Expr(" + SelectOf(Item("Expr(U&'x' Todo(Escape(UESCAPE '''')))")) + " " + From("tab") + "))",
       "/9.5.0//Unicode string literal", ""},
      {"SELECT INF, X'0F' FROM tab",
       "Select(Expr(" + SelectOf(Item("Expr(INF)") + " , " + Item("Expr(X'0F')")) + " " + From("tab") + "))",
       "/9.5.0//DECFLOAT constant", ""},
  });
}

// TABLE and LATERAL are read as names with a parameter list, so their argument lies under
// ParamList and Param, while UNNEST holds its argument in a plain Expr. A parenthesised query is
// written directly into the TableRef. A correlation name is a bare token, as in Alias(AS q), but a
// keyword used as one is wrapped in a QName, as the LEFT case shows.
TEST_F(UdbFixture, TableReferences) {
  // Leaves four nodes open: Select, Expr, From and TableRefList. Each case appends its table
  // references and then the constant below.
  const std::string sel = "Select(Expr(" + SelectOf(Item(Col("a"))) + " From(FROM TableRefList(";
  // Closes the four nodes opened above. A case with a clause after FROM can't use this pair, since
  // From and TableRefList have to close before that clause; the LEFT case with its WHERE therefore
  // spells out the whole tree.
  const std::string end = "))))";
  // The inner query used as a table. Its text is the same whether it stands in plain parentheses
  // or as the argument of LATERAL.
  const std::string sub = Query("a", "tab");
  // A joined table is wrapped in a TableRef again to serve as the left operand of the next join.
  // For tab, uu and vv the inner JoinClause holds tab and uu, and the outer one holds that result
  // and vv. In a parenthesised join the parentheses sit in the TableRef, outside the JoinClause.
  RunCases(*this, {
      {"SELECT a FROM TABLE (func(1)) AS q",
       sel + "TableRef(Expr(QName(TABLE ( ParamList(Param(Expr(QName(func ( ParamList(Param(" + Num("1") +
           ")) ))))) ))) Alias(AS q))" + end,
       "", ""},
      // Without a correlation name: a note.
      {"SELECT a FROM TABLE (func(1))",
       sel + "TableRef(Expr(QName(TABLE ( ParamList(Param(Expr(QName(func ( ParamList(Param(" + Num("1") +
           ")) ))))) ))))" + end,
       "/9.5.0//Optional correlation_clause for TABLE function", ""},
      {"SELECT a FROM LATERAL (SELECT a FROM tab) AS q (x)",
       sel + "TableRef(Expr(QName(LATERAL ( ParamList(Param(" + sub + ")) ))) Alias(AS q ( ColumnList(Column(QName(x))) )))" + end, "", ""},
      {"SELECT a FROM (SELECT a FROM tab) q", sel + "TableRef(( " + sub + " ) Alias(q))" + end, "", ""},
      {"SELECT a FROM UNNEST(ar) WITH ORDINALITY AS q (x, y)",
       sel + "TableRef(Expr(QName(UNNEST ( Expr(" + Col("ar") +
           ") ))) WithOrdinality(WITH ORDINALITY) Alias(AS q ( ColumnList(Column(QName(x)) , Column(QName(y))) )))" + end,
       "/9.5.0//Collection derived table", ""},
      {"SELECT a FROM FINAL TABLE (INSERT INTO tab VALUES (1))",
       sel + "TableRef(TableRefDataChangeClause(FINAL TABLE ( Stmt(Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(tab))))) "
             "Expr(ValuesClause(VALUES ( Expr(" + Num("1") + ") ))))) )))" + end,
       "/8.1.4//FINAL|NEW|OLD TABLE ...", ""},
      {"SELECT a FROM OLD TABLE (DELETE FROM tab WHERE a = 1)",
       sel + "TableRef(TableRefDataChangeClause(OLD TABLE ( Stmt(Delete(DELETE FROM TableRefList(TableRef(Expr(QName(tab)))) "
             "Where(WHERE Expr(" + Col("a") + " = " + Num("1") + ")))) )))" + end,
       "/8.1.4//FINAL|NEW|OLD TABLE ...", ""},
      {"SELECT a FROM tab TABLESAMPLE BERNOULLI (10) REPEATABLE (5)",
       sel + "TableRef(Expr(QName(tab)) TableRefSampleClause(TABLESAMPLE BERNOULLI ( " + Num("10") +
           " ) TableRefSampleSeed(REPEATABLE ( " + Num("5") + " ))))" + end,
       "/8.1.2//TABLESAMPLE  BERNOULLI|SYSTEM ...", ""},
      {"SELECT a FROM ONLY (tab) AS q TABLESAMPLE SYSTEM (1)",
       sel + "TableRef(ONLY ( Expr(QName(tab)) ) Alias(AS q) TableRefSampleClause(TABLESAMPLE SYSTEM ( " + Num("1") + " )))" +
           end,
       "/8.1.2//TABLESAMPLE BERNOULLI|SYSTEM ...|0///ONLY|OUTER (table_name|nickname) ... TABLESAMPLE BERNOULLI|SYSTEM ...", ""},
      // Keywords as a table name and as a correlation name.
      {"SELECT a FROM TABLE", sel + "TableRef(Expr(QName(TABLE)))" + end, "",
       "3:The name of the identifier might conflict with a keyword"},
      {"SELECT a FROM tab AS LEFT WHERE a = 1",
       "Select(Expr(" + SelectOf(Item(Col("a"))) + " From(FROM TableRefList(TableRef(Expr(QName(tab)) Alias(AS QName(LEFT))))) "
       "Where(WHERE Expr(" + Col("a") + " = " + Num("1") + "))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      // Joins nest to the left; a parenthesised join is one reference.
      {"SELECT a FROM tab JOIN uu ON a = bb LEFT OUTER JOIN vv ON a = cc",
       sel + "TableRef(JoinClause(TableRef(JoinClause(TableRef(Expr(QName(tab))) JoinOperator(JOIN) TableRef(Expr(QName(uu))) "
             "JoinOnUsing(ON Expr(" + Col("a") + " = " + Col("bb") + ")))) JoinOperator(LEFT OUTER JOIN) "
             "TableRef(Expr(QName(vv))) JoinOnUsing(ON Expr(" + Col("a") + " = " + Col("cc") + "))))" + end,
       "", ""},
      {"SELECT a FROM (tab x), ((uu))",
       sel + "TableRef(( Expr(QName(tab)) Alias(x) )) , TableRef(( ( Expr(QName(uu)) ) ))" + end, "", ""},
      {"SELECT a FROM tab CROSS JOIN uu, (tab JOIN uu ON a = bb)",
       sel + "TableRef(JoinClause(TableRef(Expr(QName(tab))) JoinOperator(CROSS JOIN) TableRef(Expr(QName(uu))))) , "
             "TableRef(( JoinClause(TableRef(Expr(QName(tab))) JoinOperator(JOIN) TableRef(Expr(QName(uu))) JoinOnUsing(ON Expr(" +
           Col("a") + " = " + Col("bb") + "))) ))" + end,
       "", ""},
  });
  // Another function name there is neither UNNEST nor XMLTABLE: no reading
  // survives.
  EXPECT_FALSE(Parse("SELECT a FROM nest(ar) AS q"));
  // The message is matched by its beginning alone, so the list of what was expected at that point
  // can change with the grammar without breaking this test.
  EXPECT_NE(Messages().find("1:Expecting"), std::string::npos);
}

// The number of elements decides the shape inside ROLLUP and CUBE: "(a, bb)" gets an Expr around
// both names, while "(cc)" holds the column's own Expr and nothing more. The empty "()" becomes a
// GrandTotalGroup, and a bracketed group within GROUPING SETS opens a nested GroupingSetsItemList.
TEST_F(UdbFixture, GroupBy) {
  // Leaves Select, Expr and GroupBy open. The first case closes all three at its end; the second
  // closes GroupBy early, because Having is its sibling in the query node.
  const std::string head = "Select(Expr(" + SelectOf(Item(Col("a"))) + " " + From("tab") + " GroupBy(GROUP BY ";
  // WITH CUBE written after the columns applies to the whole list, so its CubeRollup follows
  // GroupByItemList instead of lying inside one of the items, as the ROLLUP (...) form does.
  RunCases(*this, {
      {"SELECT a FROM tab GROUP BY ROLLUP (a, bb), CUBE (cc), (), GROUPING SETS ((a, bb), ROLLUP (dd))",
       head + "GroupByItemList(GroupByItem(CubeRollup(ROLLUP ( Expr(" + Col("a") + " , " + Col("bb") +
           ") ))) , GroupByItem(CubeRollup(CUBE ( " + Col("cc") + " ))) , GroupByItem(GrandTotalGroup(Expr(( )))) , "
           "GroupByItem(GroupingSets(GROUPING SETS ( GroupingSetsItemList(GroupingSetsItem(( GroupingSetsItemList("
           "GroupingSetsItem(" + Col("a") + ") , GroupingSetsItem(" + Col("bb") + ")) )) , GroupingSetsItem(CubeRollup(ROLLUP ( " +
           Col("dd") + " )))) )))))))",
       "", ""},
      {"SELECT a FROM tab GROUP BY a, bb WITH CUBE HAVING a > 1",
       head + "GroupByItemList(GroupByItem(" + Col("a") + ") , GroupByItem(" + Col("bb") +
           ")) CubeRollup(WITH CUBE)) Having(HAVING Expr(" + Col("a") + " > " + Num("1") + "))))",
       "", ""},
  });
}

// The target of all three statements is a TableRefList, so aliases, ONLY (...) and parenthesised
// queries have the same shape here as in a FROM clause. Positioned forms reuse the Where node with
// CurrentOf in place of a condition. ONLY without parentheses after it is taken as the table's
// name and draws the keyword message.
TEST_F(UdbFixture, InsertUpdateDelete) {
  // Fits an INSERT without a column list. Where columns are given, they stand inside InsertInto
  // after the table list, so that case writes the node out.
  const std::string into = "InsertInto(INTO TableRefList(TableRef(Expr(QName(tab)))))";
  // The same text serves UPDATE and DELETE, both of which build their search condition as this
  // node.
  const std::string where = "Where(WHERE Expr(" + Col("a") + " = " + Num("1") + "))";
  // Optional words show up in the notes as well as in the tree: DELETE without FROM and TRUNCATE
  // without TABLE each add a compatibility note. An INCLUDE clause gets one note and, in DELETE,
  // the SET clause after it another. When changing what a clause records, check the other
  // statements that share it; the isolation note, for example, is expected for both UPDATE and
  // DELETE.
  RunCases(*this, {
      // The query node of a VALUES source dissolves into the statement.
      {"INSERT INTO tab VALUES (1, 2)",
       "Insert(INSERT " + into + " Expr(ValuesClause(VALUES ( Expr(" + Num("1") + " , " + Num("2") + ") ))))", "", ""},
      {"INSERT INTO tab (a, bb) SELECT a, bb FROM uu",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(tab)))) ( ColumnList(Column(QName(a)) , Column(QName(bb))) )) Expr(" +
           SelectOf(Item(Col("a")) + " , " + Item(Col("bb"))) + " " + From("uu") + "))",
       "", ""},
      {"INSERT INTO tab INCLUDE (q INTEGER) SELECT a FROM uu",
       "Insert(INSERT " + into + " IncludeColumns(INCLUDE ( RelationalProperties(ColumnSpec(QName(q) DataType(QName(INTEGER)))) )) " +
           Query("a", "uu") + ")",
       "/8.1.4//INCLUDE (column_list)", ""},
      {"INSERT INTO (SELECT a FROM tab) VALUES 1",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(( " + Query("a", "tab") + " )))) Expr(ValuesClause(VALUES Expr(" +
           Num("1") + "))))",
       "/8.1.4//INTO (fullselect)", ""},
      {"UPDATE tab AS q SET a = 1 WHERE a = 1 WITH CS",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(tab)) Alias(AS q))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(" + Num("1") + "))) " + where +
           " IsolationClause(WITH CS))",
       "/7.2.0//WITH RR|RS|CS|UR", ""},
      {"UPDATE tab SET a = 1 WHERE CURRENT OF c1",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(tab)))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(" + Num("1") + "))) Where(WHERE CurrentOf(CURRENT OF QName(c1))))",
       "", ""},
      {"UPDATE (SELECT a FROM tab) SET a = 1",
       "Update(UPDATE TableRefList(TableRef(( " + Query("a", "tab") + " ))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(" + Num("1") + "))))",
       "/8.1.4//DELETE FROM | UPDATE '(fullselect)'", ""},
      {"DELETE tab WHERE a = 1", "Delete(DELETE TableRefList(TableRef(Expr(QName(tab)))) " + where + ")",
       "/9.7.0//PL\\SQL compatibility: optional FROM keyword", ""},
      {"DELETE FROM tab WHERE a = 1", "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(tab)))) " + where + ")", "", ""},
      {"DELETE FROM tab WHERE a = 1 FETCH FIRST 10 ROWS ONLY WITH UR",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(tab)))) " + where +
           " LimitRows(FETCH FIRST LimitRowsCount(Expr(10)) ROWS ONLY) IsolationClause(WITH UR))",
       "/7.2.0//WITH RR|RS|CS|UR", ""},
      {"DELETE FROM tab q WHERE CURRENT OF c1",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(tab)) Alias(q))) Where(WHERE CurrentOf(CURRENT OF QName(c1))))",
       "/8.1.4//correlation-clause in positioned DELETE", ""},
      {"DELETE FROM ONLY (tab) WHERE a = 1",
       "Delete(DELETE FROM TableRefList(TableRef(ONLY ( Expr(QName(tab)) ))) " + where + ")", "", ""},
      {"DELETE FROM ONLY WHERE a = 1", "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(ONLY)))) " + where + ")", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"DELETE FROM tab INCLUDE (q INTEGER) SET q = 1 WHERE a = 1",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(tab)))) IncludeColumns(INCLUDE ( RelationalProperties("
       "ColumnSpec(QName(q) DataType(QName(INTEGER)))) )) SET AssignList(Assign(Lhs(QName(q)) = Rhs(" + Num("1") + "))) " + where + ")",
       "/8.1.4//INCLUDE (column_list)|/8.1.4//Assignment clause", ""},
      {"TRUNCATE TABLE tab IMMEDIATE", "TruncateTable(TRUNCATE TABLE QName(tab) IMMEDIATE)", "/9.7.0//TRUNCATE", ""},
      {"TRUNCATE tab REUSE STORAGE IGNORE DELETE TRIGGERS CONTINUE IDENTITY",
       "TruncateTable(TRUNCATE QName(tab) REUSE STORAGE IGNORE DELETE TRIGGERS CONTINUE IDENTITY)",
       "/9.7.0//Oracle-compatible form: see DB2_COMPATIBILITY_VECTOR 0x80|/9.7.0//TRUNCATE", ""},
  });
}

// The extra condition of a WHEN branch becomes a Where node that begins with AND instead of WHERE.
// The InsertInto of a MERGE has neither INTO nor a table, just the column list, and it disappears
// altogether when no columns are given.
TEST_F(UdbFixture, Merge) {
  // "VALUES (uu.a)" keeps its parentheses as tokens around the Expr, while "VALUES 1" has the Expr
  // directly after the keyword. These are the same two shapes that a separate VALUES statement
  // gives for one row.
  RunCases(*this, {
      {"MERGE INTO tab AS q USING uu ON q.a = uu.a WHEN MATCHED AND q.a > 1 THEN DELETE "
       "WHEN NOT MATCHED THEN INSERT (a) VALUES (uu.a) ELSE IGNORE",
       "Merge(MERGE MergeInto(INTO TableRef(Expr(QName(tab)) Alias(AS q))) MergeUsing(USING TableRef(Expr(QName(uu)))) "
       "MergeOn(ON Expr(" + Col("q . a") + " = " + Col("uu . a") + ")) MergeMatched(WHEN MATCHED Where(AND Expr(" +
           Col("q . a") + " > " + Num("1") + ")) THEN MergeDelete(DELETE)) MergeNotMatched(WHEN NOT MATCHED THEN "
           "MergeInsert(INSERT InsertInto(( ColumnList(Column(QName(a))) )) Expr(ValuesClause(VALUES ( Expr(" + Col("uu . a") +
           ") ))))) MergeElse(ELSE IGNORE))",
       "/8.1.2//MERGE statement", ""},
      // A single VALUES item without parentheses.
      {"MERGE INTO tab USING uu ON a = bb WHEN NOT MATCHED THEN INSERT VALUES 1",
       "Merge(MERGE MergeInto(INTO TableRef(Expr(QName(tab)))) MergeUsing(USING TableRef(Expr(QName(uu)))) MergeOn(ON Expr(" +
           Col("a") + " = " + Col("bb") + ")) MergeNotMatched(WHEN NOT MATCHED THEN MergeInsert(INSERT Expr(ValuesClause("
           "VALUES Expr(" + Num("1") + "))))))",
       "/8.1.2//MERGE statement", ""},
  });
}

// Categories in the tree as #value: the condition flag 0x2000000 on the
// whole condition, comparison and predicate codes with their flags.
TEST_F(UdbFixture, ConditionCategories) {
  // Makes the tree text carry the category after each Expr. Google Test creates a new fixture
  // object for every test, so the setting does not reach the tests that expect plain Expr nodes.
  show_categories = true;
  struct CatCase {
    const char* condition;
    const char* tree;
  };
  // The tree prints categories in decimal, so a flag has to be added to the code before comparing.
  // An AND is 153; as the whole condition it gets 0x2000000, or 33554432, and prints as 33554585.
  // Of two chained ANDs the outer one therefore shows 33554585 and the inner one 153. Negation
  // works the same way: IN is 102, and NOT IN adds 2147483648 to give 2147483750.
  const CatCase cases[] = {
      // OR over AND over NOT: 0x2000097 logical_or with condition, 0x80000064
      // NOT BETWEEN, 0x4000028 "=" with can_be_equal, 0x1200002B "<>" ALL.
      {"a NOT BETWEEN 1 AND 2 OR a = bb AND NOT (a <> ALL (SELECT bb FROM uu))",
       "Expr#33554583(Expr#2147483748(Expr#16777422(QName(a)) NOT BETWEEN Expr#16777428(1) AND Expr#16777428(2)) OR "
       "Expr#153(Expr#67108904(Expr#16777422(QName(a)) = Expr#16777422(QName(bb))) AND Expr#154(NOT Expr#35(( "
       "Expr#301989931(Expr#16777422(QName(a)) <> ALL ( Expr#232(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr#16777422(QName(bb)))))) From(FROM TableRefList(TableRef(Expr#203(QName(uu)))))) )) )))))"},
      {"a NOT IN (1, 2) AND (a, bb) IN (SELECT a, bb FROM uu) AND a NOT LIKE 'x' ESCAPE '!'",
       "Expr#33554585(Expr#153(Expr#2147483750(Expr#16777422(QName(a)) NOT IN Expr#35(( Expr#225(Expr#16777428(1) , "
       "Expr#16777428(2)) ))) AND Expr#102(Expr#35(( Expr#225(Expr#16777422(QName(a)) , Expr#16777422(QName(bb))) )) IN ( "
       "Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#16777422(QName(a))) , "
       "SelectItem(Expr#16777422(QName(bb)))))) From(FROM TableRefList(TableRef(Expr#203(QName(uu)))))) ))) AND "
       "Expr#2147483751(Expr#16777422(QName(a)) NOT LIKE Expr#16777425('x') Escape(ESCAPE Expr#16777425('!'))))"},
      {"a IS NOT NULL AND a IS OF (ONLY ty) AND EXISTS (SELECT 1 FROM uu) SELECTIVITY 0.5",
       "Expr#33554585(Expr#153(Expr#2147483758(Expr#16777422(QName(a)) IS NOT NULL) AND Expr#116(Expr#16777422(QName(a)) "
       "IS OF ( TypeItemList(TypeItem(ONLY DataType(QName(ty)))) ))) AND Expr#101(EXISTS ( Expr#232(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr#16777428(1))))) From(FROM TableRefList(TableRef(Expr#203(QName(uu)))))) "
       ") Todo(ConditionSelectivity(SELECTIVITY 0.5))))"},
      // 256 is_xml_validated, 203 for XMLEXISTS, 0x8000C8 for a cursor state.
      {"a IS VALIDATED AND XMLEXISTS ('$d/x' PASSING dd AS \"d\") AND cur IS NOT FOUND",
       "Expr#33554585(Expr#153(Expr#256(Expr#16777422(QName(a)) IS VALIDATED) AND Expr#203(QName(XMLEXISTS ( "
       "ParamList(Param('$d/x')) XmlqueryArgsClause(XmlPassingClause(PASSING XmlqueryArg(Expr#16777422(QName(dd)) "
       "Alias(AS QName(\"d\"))))) )))) AND "
       "Expr#8388808(cur IS NOT FOUND))"},
  };
  // Written out in full because Col, SelectOf and From produce nodes without categories. It ends
  // inside Where, leaving Select, the query node and Where open for the three parentheses added in
  // the loop.
  const std::string head = "Select(Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#16777422(QName(a)))))) "
                           "From(FROM TableRefList(TableRef(Expr#203(QName(tab))))) Where(WHERE ";
  // The conditions are parsed one at a time, and the condition is streamed into the failure text,
  // since the long trees alone make it hard to tell which case went wrong.
  for (const CatCase& c : cases) {
    Parse(std::string("SELECT a FROM tab WHERE ") + c.condition);
    EXPECT_EQ(Inner(Tree()), head + c.tree + ")))") << c.condition;
  }
  // The table above compares trees alone, so the notes of the IS predicates get a statement of
  // their own. It holds one of each kind, which also fixes the order of the notes as that of the
  // text.
  Parse("SELECT a FROM tab WHERE a IS VALIDATED AND cur IS NOT FOUND");
  EXPECT_EQ(Notes(), "/9.1.1//IS VALIDATED predicate|/9.7.0//IS [NOT] {OPEN|FOUND} predicate");
}

// Operators: the operator's code passes to its node; the whole expression
// is nonboolean (0x1000000).
TEST_F(UdbFixture, OperatorCategories) {
  // The printed numbers are the point of the first half of this test, so the operand helpers,
  // which print none, can't be used until the setting is switched off again.
  show_categories = true;
  Parse("SELECT a + bb * cc - dd / 2, a || bb CONCAT cc, -a, a + 1 DAYS, a (+) FROM tab");
  // The flag 0x1000000, or 16777216, sits on the outermost node of each item and not on the
  // operands below it. In "a + bb * cc - dd / 2" the minus is applied last, so its code 165 prints
  // as 16777381, while the inner plus stays 164, the product 161 and the quotient 162. The item "a
  // + 1 DAYS" has a plus outermost, which prints as 164 + 16777216 = 16777380.
  EXPECT_EQ(Inner(Tree()),
            "Select(Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#16777381(Expr#164("
            "Expr#206(QName(a)) + Expr#161(Expr#206(QName(bb)) * Expr#206(QName(cc)))) - Expr#162(Expr#206(QName(dd)) / "
            "Expr#212(2)))) , SelectItem(Expr#16777383(Expr#167(Expr#206(QName(a)) || Expr#206(QName(bb))) CONCAT "
            "Expr#206(QName(cc)))) , SelectItem(Expr#16777387(- Expr#206(QName(a)))) , SelectItem(Expr#16777380("
            "Expr#206(QName(a)) + Expr#182(Expr#212(1) IntervalAttributes(DAYS)))) , SelectItem(Expr#16777401("
            "Expr#206(QName(a)) OuterJoin((+))))))) From(FROM TableRefList(TableRef(Expr#203(QName(tab)))))))");
  // The message comes from the (+) mark in the last item, one of the forms that the extension test
  // further down parses without any message.
  EXPECT_EQ(Messages(), kPlSql);
  // From here on the trees are built with Col, Num and From, whose text has no category numbers.
  show_categories = false;
  Parse("SELECT a -> ff (1), a..gg FROM tab");
  // The operand before "->" or ".." becomes an Expr inside the QName, not a plain name part, so
  // the result differs from the dotted form "tab . *". The method call after the arrow has the
  // usual ParamList.
  EXPECT_EQ(Inner(Tree()), "Select(Expr(" +
                               SelectOf(Item("Expr(QName(" + Col("a") + " -> ff ( ParamList(Param(" + Num("1") + ")) )))") +
                                        " , " + Item("Expr(QName(" + Col("a") + " .. gg))")) +
                               " " + From("tab") + "))");
}

// The list-count checks of correlation column lists and INSERT columns, run
// after the parse.
TEST_F(UdbFixture, ListCountChecks) {
  struct CountCase {
    const char* input;
    const char* messages;
  };
  // The reported range is the clause that holds the list, not the query it is compared with. In
  // the first case "AS q (x, y)" fills columns 41 to 51 and names 2 columns for a query of 1 item.
  // For INSERT the range begins at INTO: "INTO tab (a, bb)" is columns 8 to 23. With INCLUDE the
  // range still ends at the INTO columns, at 19, and 1 column against 2 values is reported.
  const CountCase cases[] = {
      {"SELECT a FROM TABLE (SELECT a FROM tab) AS q (x, y)",
       "2:WARNING line 1, col 41, ending_line 1, ending_col 51: Number of items in alias-list and query does not match"},
      {"SELECT a FROM (SELECT a FROM tab) AS q (x, y)",
       "2:WARNING line 1, col 35, ending_line 1, ending_col 45: Number of items in alias-list and query does not match"},
      {"SELECT a FROM (SELECT a, bb FROM tab) AS q (x, y)", ""},
      {"INSERT INTO tab (a, bb) VALUES (1)",
       "2:WARNING line 1, col 8, ending_line 1, ending_col 23: Number of items in INTO and VALUES clauses does not match"},
      {"INSERT INTO tab (a) INCLUDE (q INTEGER) VALUES (1, 2)",
       "2:WARNING line 1, col 8, ending_line 1, ending_col 19: Number of items in INTO and VALUES clauses does not match"},
      {"INSERT INTO tab (a, bb) VALUES (1, 2)", ""},
      {"UPDATE (SELECT a FROM tab) AS q (x, y) SET x = 1",
       "2:WARNING line 1, col 28, ending_line 1, ending_col 38: Number of items in alias-list and query does not match"},
  };
  // Messages are compared as a whole, so a matching pair of lists must draw no message at all, and
  // a mismatch must draw exactly one.
  for (const CountCase& c : cases) {
    Parse(c.input);
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

// With the DB2 PL/SQL extension the hierarchical and PL/SQL forms draw no
// language-extension message.
TEST_F(UdbFixture, PlSqlExtension) {
  // Each statement uses a form that draws a message elsewhere in these tests: the hierarchical
  // clause, BULK COLLECT and the (+) mark. SIBLINGS is in its proper context here because CONNECT
  // BY comes before it; without such a clause it would draw the out-of-context error, which is
  // separate from the extension message.
  const char* inputs[] = {"SELECT a FROM tab CONNECT BY PRIOR a = bb ORDER SIBLINGS BY a",
                          "SELECT a BULK COLLECT INTO xx FROM tab", "SELECT a FROM tab WHERE a (+) = bb"};
  for (const char* in : inputs) {
    // Loading the text and parsing it are done as two steps here, instead of by one call of Parse,
    // so that the extension can be set on the chunk in between.
    Reset(in, 1);
    // The bit is added with an OR, which keeps the extensions that are already set. It has to be
    // in place before DeepParse, because the messages checked below arise during that call.
    chunk->SetLanguageExtensions(chunk->GetLanguageExtensions() | 8);
    bool ok = p.DeepParse(false, chunk, 0);
    EXPECT_TRUE(ok) << in;
    // The shape check takes the parse result along with the chunk, so it has to come after
    // DeepParse and before the next round of the loop resets the text.
    zk7test::ExpectCleanTreeShapes(chunk, ok, in);
    EXPECT_EQ(Messages(), "") << in;
  }
}

// The alternate information of an INSERT: a plain SELECT source gives none,
// any other text is grouped as the column values, none stays none.
TEST_F(UdbFixture, InsertAlternateText) {
  // Any valid statement would do: it is parsed so that there is a chunk for the two parser values
  // below to refer to.
  Parse("INSERT INTO tab VALUES (1)");
  struct AltCase {
    const char* source;
    const char* result;
    const char* expected;
  };
  // The second and third rows show that both arguments count. With the result text "abc", a source
  // marked as a plain SELECT clears it; with the source "abc", a result without text gains no
  // group, so "[cols-values]{}" must not appear.
  const AltCase cases[] = {
      {"abc", "abc", "[cols-values]{abc}"},
      {"[op-r-SELECT]{}", "abc", ""},
      {"abc", "", ""},
  };
  for (const AltCase& c : cases) {
    // Both values are created anew for each case, so the text that one call leaves in the result
    // can't influence the next. They get their chunk before any alternate text is stored in them.
    ZK7NS::AnyParserValue source{}, result{};
    source.chunk = result.chunk = chunk;
    source.AltSetString(c.source, false);
    result.AltSetString(c.result, false);
    // The result is both input and output: it carries its own text into the call and is read again
    // afterwards, which is why it is filled before the call.
    ZK7NS::udb_query::InsertAlternateText(result, source);
    EXPECT_EQ(std::string(result.AltGetString().data()), c.expected) << c.source << " / " << c.result;
  }
}

}  // namespace
