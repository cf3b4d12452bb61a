// The PostgreSQL grammar of DML, cursors and prepared statements, queries,
// FROM clauses and windows, EXPLAIN, types, expressions, function calls,
// literals and identifier recovery: trees, categories, notes and messages.
#include "pg_fixture.h"

namespace {

using zk7test::Case;
using zk7test::Inner;
using zk7test::PgFixture;
using zk7test::RunCases;

// The parentheses balance here, so a case that joins this text in closes only the wrappers it
// opened itself. It is a plain character pointer, and joining it to a literal with + does not
// compile, which is why the cases start from a std::string. A change in how SELECT 1 is built is
// made here once for each case that uses it.
const char* const kSelect1 = "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))))";

TEST_F(PgFixture, InsertUpdateDeleteAndTruncate) {
  // Each case gives the input, the expected tree, the notes and the messages, in that order.
  // Several notes are joined by '|' in the order they are expected: INSERT with RETURNING lists
  // the VALUES note first and the RETURNING note second. Blanks inside a note count as text, such
  // as the one that ends "RESTART IDENTITY ". SET (a, b) = (1, DEFAULT) makes one Assign whose Lhs
  // holds both names, while SET a = 1, b = DEFAULT makes two Assign nodes.
  RunCases(*this, {
      {"INSERT INTO t DEFAULT VALUES",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t))))) Expr(ValuesClause(Expr(DEFAULT VALUES))))", "", ""},
      {"INSERT INTO t (a, b) VALUES (1, 2)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t)))) ( ColumnList(Column(QName(a)) , "
       "Column(QName(b))) )) Expr(ValuesClause(VALUES ( Expr(Expr(1) , Expr(2)) ))))",
       "/8.2//VALUES statement", ""},
      {"INSERT INTO t VALUES (1) RETURNING id",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t))))) Expr(ValuesClause(VALUES ( Expr(Expr(1)) ))) "
       "ReturningIntoClause(RETURNING SelectList(SelectItem(Expr(QName(id))))))",
       "/8.2//VALUES statement|/8.2//RETURNING clause", ""},
      {"UPDATE ONLY t AS x SET (a, b) = (1, DEFAULT) WHERE CURRENT OF c",
       "Update(UPDATE ONLY TableRefList(TableRef(Expr(QName(t)) Alias(AS QName(x)))) SET AssignList(Assign(Lhs(( QName(a) , "
       "QName(b) )) = Rhs(Expr(( Expr(Expr(1) , Expr(Default(DEFAULT))) ))))) Where(WHERE CurrentOf(CURRENT OF QName(c))))",
       "", ""},
      {"UPDATE t SET a = 1, b = DEFAULT",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(t)))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1))) , "
       "Assign(Lhs(QName(b)) = Rhs(Expr(Default(DEFAULT))))))",
       "", ""},
      {"DELETE FROM ONLY t x USING u",
       "Delete(DELETE FROM TableRefList(TableRef(ONLY Expr(QName(t)) Alias(QName(x)))) UsingTables(USING "
       "TableRefList(TableRef(Expr(QName(u))))))",
       "", ""},
      {"TRUNCATE TABLE a, b RESTART IDENTITY CASCADE",
       "TruncateTable(TRUNCATE TABLE QName(a) , QName(b) RESTART IDENTITY CASCADE)", "/8.4//RESTART IDENTITY ", ""},
  });
}

// FETCH and MOVE build the same FetchStmt node and are told apart only by the keyword kept as its
// first child.
TEST_F(PgFixture, CursorsAndPreparedStatements) {
  // The sign in FETCH ABSOLUTE -3 stays a separate token beside the number and does not become a
  // unary expression, as it does in OFFSET -5. Arguments of EXECUTE stand directly in ParamList as
  // Expr nodes, without the Param node that wraps arguments of a function call. In the DECLARE
  // case the two parentheses added after kSelect1 close CursorSpec and DeclSet.
  RunCases(*this, {
      {"FETCH c", "FetchStmt(FETCH QName(c))", "", ""},
      {"MOVE FORWARD ALL IN c", "FetchStmt(MOVE FORWARD ALL IN QName(c))", "", ""},
      {"FETCH ABSOLUTE -3 FROM c", "FetchStmt(FETCH ABSOLUTE - 3 FROM QName(c))", "", ""},
      {"DECLARE c BINARY INSENSITIVE NO SCROLL CURSOR WITH HOLD FOR SELECT 1",
       std::string("DeclSet(DECLARE CursorSpec(QName(c) CursorOptions(BINARY INSENSITIVE CursorScroll(NO SCROLL)) CURSOR "
                   "CursorWithHold(WITH HOLD) FOR ") + kSelect1 + "))",
       "", ""},
      {"EXECUTE p (1, 'x')", "ExecuteStmt(EXECUTE QName(p) ( ParamList(Expr(1) , Expr('x')) ))", "", ""},
      {"DEALLOCATE PREPARE ALL", "DeallocatePrepareStmt(DEALLOCATE PREPARE ALL)", "", ""},
  });
  // Two scroll options in one DECLARE are one clause given twice.
  Parse("DECLARE c SCROLL NO SCROLL CURSOR FOR SELECT 1");
  // Only a part of the message text is searched for, so its position prefix and other messages may
  // change without failing this check.
  EXPECT_NE(Messages().find("duplicate or conflicting clause"), std::string::npos);
  // The result of Parse is not tested here, but a parse that yields no tree still fails the
  // comparison that follows.
  Parse("PREPARE p (int, text) AS UPDATE t SET a = 1");
  // Inner is applied so that the comparison starts at the statement's own node. The types in the
  // parameter list are ParamDeclItem nodes holding only a DataType, since PREPARE gives no
  // parameter names. The prepared statement sits under a Stmt node of its own, as the explained
  // one does in EXPLAIN.
  EXPECT_EQ(Inner(Tree()),
            "PrepareStmt(PREPARE QName(p) ( ParamDeclList(ParamDeclItem(DataType(QName(int))) , "
            "ParamDeclItem(DataType(QName(text)))) ) AS Stmt(Update(UPDATE TableRefList(TableRef(Expr(QName(t)))) SET "
            "AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))))))");
}

// What follows a query belongs to the Expr around it: in (SELECT 1) ORDER BY 1 LIMIT 2 the
// parenthesised query is a complete inner Expr, and OrderByClause and LimitRows are its siblings
// in the outer one. Attaching them inside the parentheses would change which query is sorted and
// limited.
TEST_F(PgFixture, QueryShapesTailsAndWith) {
  // LIMIT ALL has no node of its own: ALL is read as a name, giving Expr(QName(ALL)). RECURSIVE is
  // stored in the CommonTableItem and not in the CommonTableClause. The note for the empty column
  // list in t() has 0 in its first field and 8.1 in its second, while the other notes have a
  // version in the first. In a VALUES query each row is an Expr with its own parentheses, whereas
  // the single row of an INSERT has its parentheses directly in ValuesClause.
  RunCases(*this, {
      {"SELECT 1", std::string("Select(") + kSelect1 + ")", "", ""},
      {"(SELECT 1) ORDER BY 1 LIMIT 2",
       std::string("Select(Expr(Expr(( ") + kSelect1 +
           " )) OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(1)))) LimitRows(LIMIT LimitRowsCount(Expr(2)))))",
       "", ""},
      {"SELECT 1 OFFSET -5 FOR SHARE OF a, b NOWAIT",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) OffsetClause(OFFSET Expr(- "
       "Expr(5))) ForUpdate(FOR SHARE OF TableRefList(TableRef(Expr(QName(a))) , TableRef(Expr(QName(b)))) "
       "LockWait(NOWAIT))))",
       "", ""},
      {"SELECT a FROM t LIMIT ALL",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) LimitRows(LIMIT LimitRowsCount(Expr(QName(ALL))))))",
       "", ""},
      {"WITH RECURSIVE t(a) AS (SELECT 1) SELECT a FROM t",
       std::string("Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(RECURSIVE QName(t) ( "
                   "ColumnList(Column(QName(a))) ) AS ( ") +
           kSelect1 +
           " )))) SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
           "TableRefList(TableRef(Expr(QName(t)))))))",
       "/8.4//Common Table Expression|/8.4//Recursive Query", ""},
      {"WITH t() AS (SELECT 1) SELECT 1",
       std::string("Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(t) ( ) AS ( ") + kSelect1 +
           " )))) SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))",
       "/8.4//Common Table Expression|/0/8.1/ ( ) ", ""},
      {"VALUES (1), (2)",
       "Select(Expr(Expr(ValuesClause(VALUES Expr(Expr(( Expr(Expr(1)) )) , Expr(( Expr(Expr(2)) )))))))", "", ""},
      {"TABLE t", "Select(Expr(TABLE TableRefList(TableRef(Expr(QName(t))))))", "", ""},
      // USING takes an operator name, one of several tokens too.
      {"SELECT a FROM t ORDER BY a USING ~<~, b USING >",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(a)) Todo(USING ~ < ~)) , OrderByItem(Expr(QName(b)) Todo(USING "
       ">))))))", "", ""},
  });
  // A trailing ORDER BY sorts the result of the whole UNION ALL, although it is written right
  // after the second SELECT. The tree has to show this by closing the second operand before the
  // OrderByClause begins.
  Parse("SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1");
  // The searched text starts at UNION ALL and ends with the opening of OrderByClause, so it pins
  // the right operand and the place of the ORDER BY. The left operand and the sort items are not
  // checked. The tree is printed on failure because a failed find alone says nothing about what
  // was built.
  EXPECT_NE(Tree().find("UNION ALL Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(b)))))) "
                        "From(FROM TableRefList(TableRef(Expr(QName(u))))))) OrderByClause("),
            std::string::npos)
      << Tree();
}

// A JoinClause holds the left TableRef, the JoinOperator, the right TableRef and, where a
// condition is written, a JoinOnUsing. NATURAL and CROSS joins have no JoinOnUsing. A join in
// parentheses is a TableRef that contains the parentheses and a nested JoinClause, so the ON or
// USING after the closing parenthesis belongs to the outer join.
TEST_F(PgFixture, FromClauseJoinsAndWindows) {
  RunCases(*this, {
      {"SELECT * FROM a JOIN b ON a.x = b.x",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(JOIN) TableRef(Expr(QName(b))) "
       "JoinOnUsing(ON Expr(Expr(QName(a . x)) = Expr(QName(b . x))))))))))",
       "", ""},
      {"SELECT * FROM a LEFT OUTER JOIN b USING (x)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(LEFT OUTER JOIN) TableRef(Expr(QName(b))) "
       "JoinOnUsing(USING ( ColumnList(Column(QName(x))) ))))))))",
       "", ""},
      {"SELECT * FROM a NATURAL JOIN b",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(NATURAL JOIN) TableRef(Expr(QName(b)))))))))",
       "", ""},
      // A parenthesised join without alias on the right, and CROSS joins in
      // parentheses: each reads several ways and builds one tree.
      {"SELECT * FROM a LEFT JOIN (b JOIN c ON b.x = c.x) ON a.y = b.y",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(LEFT JOIN) TableRef(( "
       "JoinClause(TableRef(Expr(QName(b))) JoinOperator(JOIN) TableRef(Expr(QName(c))) JoinOnUsing(ON "
       "Expr(Expr(QName(b . x)) = Expr(QName(c . x))))) )) JoinOnUsing(ON Expr(Expr(QName(a . y)) = "
       "Expr(QName(b . y))))))))))", "", ""},
      {"SELECT * FROM a JOIN (b CROSS JOIN c) ON a.y = b.y",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(JOIN) TableRef(( "
       "JoinClause(TableRef(Expr(QName(b))) JoinOperator(CROSS JOIN) TableRef(Expr(QName(c)))) )) "
       "JoinOnUsing(ON Expr(Expr(QName(a . y)) = Expr(QName(b . y))))))))))", "", ""},
      {"SELECT * FROM (a CROSS JOIN b)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(( JoinClause(TableRef(Expr(QName(a))) JoinOperator(CROSS JOIN) "
       "TableRef(Expr(QName(b)))) ))))))", "", ""},
      {"SELECT * FROM a JOIN (b JOIN c USING (x)) USING (x)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(JOIN) TableRef(( "
       "JoinClause(TableRef(Expr(QName(b))) JoinOperator(JOIN) TableRef(Expr(QName(c))) JoinOnUsing(USING ( "
       "ColumnList(Column(QName(x))) ))) )) JoinOnUsing(USING ( ColumnList(Column(QName(x))) ))))))))", "", ""},
      // The operator after USING ends at a blank: the '-' starts the frame.
      {"SELECT rank() OVER (ORDER BY x USING < -1 PRECEDING) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(rank ( ) "
       "AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(x)) Todo(USING <)))) "
       "Todo(OlapWindowStart(Expr(- Expr(1)) PRECEDING)) )))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))", "/8.4//Window Function", ""},
      {"SELECT sum(x) OVER (ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(sum ( ParamList(Param(Expr(QName(x)))) "
       ") AnalyticFunctionClause(OVER ( OlapWindow(OlapRows(ROWS BETWEEN OlapWindowStart(UNBOUNDED PRECEDING) AND "
       "OlapWindowEnd(CURRENT ROW))) )))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "/8.4//Window Function", ""},
  });
}

// The alias of a table primary: a name, column definitions with or without
// types, or AS with column definitions alone; a parenthesised join keeps its
// own alias form.
TEST_F(PgFixture, FromAliasWithColumnDefinitions) {
  const std::string star = "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) ";
  RunCases(*this, {
      {"SELECT * FROM t x", star + "From(FROM TableRefList(TableRef(Expr(QName(t)) Todo(QName(x)))))))", "", ""},
      {"SELECT * FROM ONLY t AS x", star + "From(FROM TableRefList(TableRef(ONLY Expr(QName(t)) Todo(AS QName(x)))))))",
       "", ""},
      {"SELECT * FROM f() AS (a int, b text)",
       star + "From(FROM TableRefList(TableRef(Expr(QName(f ParamListEmpty(( )))) Todo(AS ( "
       "RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) , ColumnSpec(QName(b) DataType(QName(text)))) "
       ")))))))", "", ""},
      {"SELECT * FROM f() AS r(a int, b)",
       star + "From(FROM TableRefList(TableRef(Expr(QName(f ParamListEmpty(( )))) Todo(AS QName(r) ( "
       "RelationalProperties(ColumnSpec(QName(a) DataType(QName(int))) , ColumnSpec(QName(b))) )))))))", "", ""},
      {"SELECT * FROM t r (a, b)",
       star + "From(FROM TableRefList(TableRef(Expr(QName(t)) Todo(QName(r) ( "
       "RelationalProperties(ColumnSpec(QName(a)) , ColumnSpec(QName(b))) )))))))", "", ""},
      {"SELECT * FROM a JOIN (b CROSS JOIN c) AS j ON true",
       star + "From(FROM TableRefList(TableRef(JoinClause(TableRef(Expr(QName(a))) JoinOperator(JOIN) TableRef(( "
       "JoinClause(TableRef(Expr(QName(b))) JoinOperator(CROSS JOIN) TableRef(Expr(QName(c)))) ) Alias(AS QName(j))) "
       "JoinOnUsing(ON Expr(true))))))))", "", ""},
  });
}

// The explained statement hangs under ExplainFor and Stmt, so the four parentheses after kSelect1
// close Select, Stmt, ExplainFor and Explain. The options stay plain tokens in Explain, including
// the commas between them.
TEST_F(PgFixture, ExplainOptionsAndNotes) {
  // The 9.0 note is expected for a bare EXPLAIN as well as for the list with commas. ANALYZE TRUE,
  // FORMAT JSON also shows that the last option ends at its value: SELECT must start the statement
  // and not be taken as one more option.
  RunCases(*this, {
      {"EXPLAIN SELECT 1", std::string("Explain(EXPLAIN ExplainFor(Stmt(Select(") + kSelect1 + "))))",
       "/9.0//EXPLAIN explain_option [,...]", ""},
      {"EXPLAIN ANALYZE VERBOSE SELECT 1",
       std::string("Explain(EXPLAIN ANALYZE VERBOSE ExplainFor(Stmt(Select(") + kSelect1 + "))))", "", ""},
      {"EXPLAIN ANALYZE TRUE, FORMAT JSON SELECT 1",
       std::string("Explain(EXPLAIN ANALYZE TRUE , FORMAT JSON ExplainFor(Stmt(Select(") + kSelect1 + "))))",
       "/9.0//EXPLAIN explain_option [,...]", ""},
  });
  // Options separated by commas are checked for repeats as well, and the same word given twice is
  // enough to raise the message.
  Parse("EXPLAIN VERBOSE, VERBOSE SELECT 1");
  // This is the same text the DECLARE test looks for when SCROLL and NO SCROLL meet, so rewording
  // the message affects both tests.
  EXPECT_NE(Messages().find("duplicate or conflicting clause"), std::string::npos);
}

// Expressions with their categories: the low 12 bits are the name, the high
// bits the flags.
TEST_F(PgFixture, ExpressionCategories) {
  // This must be set before the trees are read: it adds the number after each Expr, as in
  // Expr#203, which the fragments below contain. The trees expected by the other tests have no
  // numbers.
  show_categories = true;
  // To read a number, split off the low 12 bits. 67108904 is 67108864 + 40, so the name is 40 and
  // bit 26 is set. 603979816, for = ANY, is 536870912 + 67108864 + 40: the same name with bit 29
  // set too. The name after WHEN has 33554635, which is 33554432 + 203, so it keeps the 203 of any
  // plain name here and gains bit 25. Numbers such as 2147483751 use bit 31 and exceed the signed
  // 32-bit range, so they have to be printed as unsigned.
  struct CatCase {
    // Each input is a whole statement and must parse successfully, even where only a small piece
    // of its tree is compared.
    const char* input;
    // This is a fragment to be found anywhere in the tree. One that stops at an open parenthesis,
    // such as "Expr#2147483753(", pins the category and leaves the operands unchecked. The last
    // two contain no category at all and test only how the operator name is split: ||/ and !~*
    // stay whole, while === in the case before them prints as three tokens.
    const char* part;
  } cases[] = {
      {"SELECT a = b", "Expr#67108904(Expr#203(QName(a)) = Expr#203(QName(b)))"},
      {"SELECT a NOT LIKE b ESCAPE '!'", "Expr#2147483751(Expr#203(QName(a)) NOT LIKE Expr#203(QName(b))"},
      {"SELECT x !~* 'p'", "Expr#2147483753("},
      {"SELECT a NOTNULL", "Expr#2147483758("},
      {"SELECT a = ANY (SELECT 1)", "Expr#603979816("},
      {"SELECT x::int::text", "Expr#16777390(Expr#16777390(Expr#203(QName(x)) :: DataType(QName(int))) :: DataType(QName(text)))"},
      {"SELECT @ 5", "Expr#166(@ Expr#212(5))"},
      {"SELECT 5 !", "Expr#252(Expr#212(5) !)"},
      {"SELECT CASE WHEN a THEN 1 END", "Expr#231(Case(CASE CaseWhen(WHEN Expr#33554635(QName(a)) THEN Expr#212(1)) END))"},
      {"SELECT NULL, TRUE", "Expr#211(NULL)"},
      {"SELECT INTERVAL '1 day'", "Expr#182(INTERVAL Expr#209('1 day'))"},
      {"SELECT TIME '10:00'", "Expr#215(TimeLiteral(TIME '10:00'))"},
      // DATE before a string is a type keyword of a typed literal.
      {"SELECT DATE '2010-01-01'", "Expr#16777390(DataType(QName(DATE)) '2010-01-01')"},
      // OPERATOR(...) takes the operator name of every other statement.
      {"SELECT a OPERATOR(===) b", "Expr#184(Expr#203(QName(a)) Operator(OPERATOR ( QName(= = =) )) Expr#203(QName(b)))"},
      {"SELECT 3 OPERATOR(pg_catalog.||/) 4", "Operator(OPERATOR ( QName(pg_catalog . ||/) ))"},
      {"SELECT a OPERATOR(s.!~*) b", "Operator(OPERATOR ( QName(s . !~*) ))"},
  };
  // The checks in this loop are EXPECT and not ASSERT, so one failing case does not hide the
  // results of those after it.
  for (const CatCase& c : cases) {
    // The messages are printed beside the input because they tell why a statement was refused;
    // notes and messages are not otherwise compared here.
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    // This check also runs after a failed parse, so one bad input can report twice.
    EXPECT_NE(Tree().find(c.part), std::string::npos) << c.input << "\n" << Tree();
  }
}

// A type name followed by parentheses reads in two ways, decided by what comes after them. With a
// string behind, as in numeric(10,2) '1.5', the numbers are Size and Scale inside the DataType.
// With none, as in int4(x + 1), the DataType ends at the name and the parentheses hold an
// expression to convert.
TEST_F(PgFixture, TypesCastsAndTheirChecks) {
  RunCases(*this, {
      {"SELECT numeric(10,2) '1.5'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(DataType(QName(numeric) ( Size(10) , "
       "Scale(2) )) '1.5')))))))",
       "", ""},
      {"SELECT int4(10,2) '1'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(DataType(QName(int4) ( Size(10) , "
       "Scale(2) )) '1')))))))",
       "", "1:Expecting: NUMERIC"},
      {"SELECT int4(x + 1)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(DataType(QName(int4)) ( "
       "Expr(Expr(QName(x)) + Expr(1)) ))))))))",
       "", ""},
      {"SELECT DOUBLE PRECISION '1'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(DataType(QName(Identifier(DOUBLE "
       "PRECISION))) '1')))))))",
       "", ""},
      {"SELECT TIMESTAMP WITH TIME ZONE '2020-01-01' AT TIME ZONE 'UTC'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(TimeLiteral(TIMESTAMP Todo(WITH TIME "
       "ZONE) Expr('2020-01-01') TimeZoneAttributes(AT TIME ZONE Expr('UTC'))))))))))",
       "", ""},
      {"SELECT x::INTEGER[]",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(Expr(QName(x)) :: "
       "DataType(DataType(QName(INTEGER)) ArrayBounds(EmptyBound([ ]))))))))))",
       "", ""},
      {"SELECT x::TIMESTAMP(3) WITH TIME ZONE",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(Expr(QName(x)) :: "
       "DataType(QName(TIMESTAMP) ( Size(3) ) TimeZoneAttributes(WITH TIME ZONE)))))))))",
       "", ""},
      {"SELECT x::INTERVAL DAY TO SECOND",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(Expr(QName(x)) :: "
       "DataType(QName(INTERVAL) IntervalAttributes(IntervalAttrHigh(DAY) TO IntervalAttrLow(SECOND))))))))))",
       "", ""},
  });
}

// The special argument forms are tied to certain function names, and the check runs on top of the
// parse: a form used with the wrong name gives a message and still yields a full tree. The
// parentheses and arguments are children of the function's QName, so the name node of a call is
// more than a name.
TEST_F(PgFixture, FunctionCallsAndTheirNameChecks) {
  RunCases(*this, {
      {"SELECT f(x := 1)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( ParamList(Param(ParamName(QName(x) "
       ":=) Expr(1))) )))))))))",
       "/9.0//Using named notation", ""},
      {"SELECT count(*)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(count ( "
       "ParamList(Param(Expr(QName(*)))) )))))))))",
       "", ""},
      {"SELECT rank() OVER w",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(rank ( ) "
       "AnalyticFunctionClause(OVER QName(w))))))))))",
       "/8.4//Window Function", ""},
      {"SELECT convert(s USING conv)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(convert ( "
       "ParamList(Param(Expr(QName(s)) CharacterSet(USING QName(conv)))) )))))))))",
       "", ""},
      {"SELECT extract(year FROM d)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(extract ( "
       "ParamList(Param(ParamMode(Expr(QName(year)) FROM) Expr(QName(d)))) )))))))))",
       "", ""},
      {"SELECT trim(BOTH 'x' FROM s)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(trim ( ParamList(Param(ParamMode(BOTH "
       "Expr('x') FROM) Expr(QName(s)))) )))))))))",
       "", ""},
      {"SELECT xmlroot(x, y)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(xmlroot ( "
       "ParamList(Param(Expr(QName(x))) , Param(Expr(QName(y)))) )))))))))",
       "", "1:XMLROOT not expected here"},
      {"SELECT xmlroot(x, VERSION '1.0', STANDALONE NO VALUE)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(xmlroot ( "
       "ParamList(Param(Expr(QName(x))) Todo(, VERSION '1.0' , STANDALONE NO VALUE)) )))))))))",
       "", ""},
      {"SELECT xmlelement(NAME foo, a, b)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(xmlelement ( "
       "ParamList(Param(ParamMode(NAME) Expr(QName(foo))) , Param(Expr(QName(a))) , Param(Expr(QName(b)))) )))))))))",
       "", ""},
      // A special form after another name is built and reported at the name.
      {"SELECT substr(s FROM 2)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(substr ( "
       "ParamList(Param(Expr(QName(s)) ParamMode(FROM Expr(2)))) )))))))))",
       "", "1:Expecting: SUBSTRING"},
      {"SELECT xmlforest(NAME foo)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(xmlforest ( "
       "ParamList(Param(ParamMode(NAME) Expr(QName(foo)))) )))))))))",
       "", "1:Expecting: XMLELEMENT or XMLPI"},
      {"SELECT cast(a AS int)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(cast ( ParamList(Param(Expr(QName(a)) "
       "AS DataType(QName(int)))) )))))))))",
       "", ""},
      // A query fills the call's parentheses alone, with or without
      // parentheses of its own; its select items stay its own.
      {"SELECT ARRAY(SELECT a FROM t)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(ARRAY ( "
       "ParamList(Param(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) "
       "From(FROM TableRefList(TableRef(Expr(QName(t)))))))) )))))))))", "", ""},
      {"SELECT f(SELECT a, b FROM t ORDER BY 1)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( "
       "ParamList(Param(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a))) , "
       "SelectItem(Expr(QName(b)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))) OrderByClause(ORDER "
       "BY OrderByList(OrderByItem(Expr(1))))))) )))))))))", "", ""},
      {"SELECT f(VALUES (1), (2))",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( "
       "ParamList(Param(Expr(Expr(ValuesClause(VALUES Expr(Expr(( Expr(Expr(1)) )) , Expr(( Expr(Expr(2)) "
       ")))))))) )))))))))", "", ""},
      {"SELECT f(WITH q AS (SELECT 1) SELECT * FROM q)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( "
       "ParamList(Param(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(q) AS ( "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )))) "
       "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(q)))))))) )))))))))", "/8.4//Common Table Expression", ""},
      {"SELECT f((SELECT 1))",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( "
       "ParamList(Param(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) "
       ")))) )))))))))", "", ""},
      {"SELECT f((SELECT 1), 2)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( "
       "ParamList(Param(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) "
       "))) , Param(Expr(2))) )))))))))", "", ""},
  });
}

// Most of these inputs break a rule or use a word in an unusual place, and the tree must keep the
// offending token as written so that later steps can still work with the statement.
TEST_F(PgFixture, LiteralsAndIdentifierRecovery) {
  // UESCAPE is checked twice: the string before it must be a U& string, and the escape text must
  // be one character, so '!!' is reported. An alias that cannot be a name, such as 5, still
  // becomes Alias(AS QName(5)) along with its message. The alias '%s%n' must come back unchanged
  // in the message; if the identifier were used as a printf format, its conversions would be
  // expanded and the text would differ.
  RunCases(*this, {
      {"SELECT 'abc' UESCAPE '!'", "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr('abc' UESCAPE '!')))))))",
       "", "1:Expecting: A Unicode escape string (U&'string...) expected"},
      {"SELECT U&'x' UESCAPE '!!'", "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(U&'x' UESCAPE '!!')))))))",
       "", "1:Expecting: The escape character can be only a single character"},
      {"SELECT U&'d0061t' UESCAPE '!'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(U&'d0061t' UESCAPE '!')))))))", "", ""},
      // Reserved words stand as names where a name belongs.
      {"SELECT user, date FROM table AS select",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(user))) , SelectItem(Expr(QName(date)))))) "
       "From(FROM TableRefList(TableRef(Expr(QName(table)) Todo(AS QName(select)))))))",
       "", ""},
      {"SELECT 1 AS 5", "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1) Alias(AS QName(5))))))))",
       "", "1:Invalid identifier: 5"},
      {"SELECT 1 AS '%s%n'",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1) Alias(AS QName('%s%n'))))))))", "",
       "1:Invalid identifier: '%s%n'"},
  });
  // Unlike the recovered inputs above, which report a message and keep their tree, this one has to
  // make Parse itself return false.
  EXPECT_FALSE(Parse("SELECT a FROM zk7_stop_parsing_here"));
  // A single dash is what Tree gives when the parse has left no tree, so no partly built statement
  // may show up here.
  EXPECT_EQ(Tree(), "-");
}

}  // namespace

namespace {

// One node type can serve several statements: DROP OWNED BY and DROP ROLE both give DropRole and
// differ only in the keywords kept in it. CASCADE and RESTRICT are wrapped in DropMode, whereas
// TRUNCATE keeps CASCADE as a bare token.
TEST_F(PgFixture, DropStatements) {
  // An operator name is wrapped in an Identifier here, as in QName(s . Identifier(||)), but not in
  // the OPERATOR(...) form of an expression, where the tokens stand directly in the QName. NONE
  // fills the place of an absent operand type and stays a bare token, so it must not be turned
  // into a DataType. The empty parentheses of DROP FUNCTION f ( ) get a node of their own,
  // ParamDeclListEmpty.
  RunCases(*this, {
      {"DROP TABLE IF EXISTS a, b CASCADE", "DropTable(DROP TABLE IF EXISTS QName(a) , QName(b) DropMode(CASCADE))",
       "/8.2//IF EXISTS", ""},
      {"DROP TABLE a", "DropTable(DROP TABLE QName(a))", "", ""},
      {"DROP OWNED BY r1, r2", "DropRole(DROP OWNED BY QName(r1) , QName(r2))", "/8.2//DROP OWNED", ""},
      {"DROP ROLE r1", "DropRole(DROP ROLE QName(r1))", "", ""},
      {"DROP TRIGGER IF EXISTS t ON s.x RESTRICT",
       "DropTrigger(DROP TRIGGER IF EXISTS QName(t) TriggerOn(ON QName(s . x)) DropMode(RESTRICT))", "/8.2//IF EXISTS", ""},
      {"DROP FUNCTION f ( )", "DropFunction(DROP FUNCTION QName(f) ParamDeclListEmpty(( )))", "", ""},
      {"DROP TEXT SEARCH PARSER p", "DropTextSearch(DROP TEXT SEARCH PARSER QName(p))", "/8.3//DROP TEXT SEARCH PARSER", ""},
      {"DROP USER MAPPING FOR PUBLIC SERVER s", "DropUserMapping(DROP USER MAPPING FOR QName(PUBLIC) SERVER QName(s))", "", ""},
      {"DROP OPERATOR === (boolean, boolean)",
       "DropOperator(DROP OPERATOR QName(Identifier(= = =)) ( DataType(QName(boolean)) , "
       "DataType(QName(boolean)) ))", "", ""},
      {"DROP OPERATOR IF EXISTS s.|| (text, NONE) CASCADE",
       "DropOperator(DROP OPERATOR IF EXISTS QName(s . Identifier(||)) ( DataType(QName(text)) , NONE ) "
       "DropMode(CASCADE))", "/8.2//IF EXISTS", ""},
      {"DROP AGGREGATE IF EXISTS med(numeric, int)",
       "DropAggregate(DROP AGGREGATE IF EXISTS QName(med) ( DataType(QName(numeric)) , DataType(QName(int)) ))",
       "/8.2//IF EXISTS", ""},
  });
  // The statement is parsed again because KindOf looks at the latest parse, and the table above
  // ends with a different statement.
  Parse("DROP USER MAPPING FOR PUBLIC SERVER s");
  // The printed tree shows only QName(PUBLIC), which looks like any other name. The kind has to be
  // asked for separately to see that the word was taken as a keyword standing in for an
  // identifier.
  EXPECT_EQ(KindOf("PUBLIC"), "KeywordIdentifier");
}

}  // namespace
