// DB2 PL/SQL and inline SQL PL: blocks and their exception sections, array
// and anchored types, declarations and type definitions, control
// statements, the statements that reach the database, routines and
// packages, and BEGIN ATOMIC with its restricted statements: trees, notes,
// messages and the language-stack state they leave behind.
#include <fstream>
#include <sstream>

#include "dialects/clean_tree_shapes.h"
#include "udb_fixture.h"

namespace {

using zk7test::Inner;
using zk7test::RunCases;
using zk7test::UdbFixture;

// Passing this value turns PL/SQL on and passing 0 turns it off again. Several tests switch
// between the two in one fixture to compare both readings of a statement.
constexpr unsigned int kPlSql = 8;  // the chunk's DB2 PL/SQL extension bit

// A chunk with the DB2 PL/SQL extension.
struct UdbPlSqlTest : UdbFixture {
  // The test framework builds a new fixture and calls this before each test body, so a test that
  // sets the extensions to 0 halfway doesn't affect the tests after it.
  void SetUp() override { chunk->SetLanguageExtensions(kPlSql); }
};

// BEGIN item END and the tree of its block below Chunk(StmtList(Stmt(...))).
std::string InPlBlock(const std::string& item) { return "BEGIN " + item + " END"; }
// The items go into the StmtList as they are, so the caller has to supply the " ;" that follows a
// statement. That semicolon is a symbol of the list and not of the statement's own node.
std::string PlBlock(const std::string& items) { return "Block(BEGIN StmtList(" + items + ") END)"; }
// The closing " ;" is included, which lets the result be put straight into PlBlock or followed by
// a blank and the next statement.
std::string Null() { return "Stmt(NullStmt(NULL)) ;"; }
// Both sides are passed as finished subtrees. Assign("QName(x)", "Expr(1)") gives
// "Stmt(AssignStmt(Assign(Lhs(QName(x)) := Rhs(Expr(1))))) ;", the tree of "x := 1;". The SQL PL
// form with SET and "=" has a different tree and can't be built with this helper.
std::string Assign(const std::string& lhs, const std::string& rhs) {
  return "Stmt(AssignStmt(Assign(Lhs(" + lhs + ") := Rhs(" + rhs + ")))) ;";
}
// DECLARE decls BEGIN NULL; END, with its tree.
std::string InDeclare(const std::string& decls) { return "DECLARE " + decls + " BEGIN NULL; END"; }
// This is the expected tree for what InDeclare produces, so the two are used as a pair, one for
// the text and one for the tree.
std::string DeclBlock(const std::string& decls) {
  // The word DECLARE and all declarations share one DeclSet, and that set is a statement in a list
  // of its own in front of BEGIN. Each declaration passed in has to end with " ;", because the
  // semicolons are children of the set.
  return "Block(StmtList(Stmt(DeclSet(DECLARE " + decls + "))) BEGIN StmtList(" + Null() + ") END)";
}

// A label inside a block, <<l2>>, is a Label node standing beside the statement it marks, while a
// name after END is an EndLabel inside the Block. In the exception section each WHEN has its own
// Exception node, and names joined by OR share one.
TEST_F(UdbPlSqlTest, Blocks) {
  // The expected trees are put together from the helpers, so a change in how NULL or an assignment
  // is printed is made in one place.
  RunCases(*this, {
      {InPlBlock("x := 1;"), PlBlock(Assign("QName(x)", "Expr(1)")), "", ""},
      {"DECLARE x INTEGER; BEGIN x := 1; END",
       "Block(StmtList(Stmt(DeclSet(DECLARE VariableDecl(x DataType(QName(INTEGER))) ;))) BEGIN StmtList(" +
           Assign("QName(x)", "Expr(1)") + ") END)",
       "", ""},
      {"BEGIN NULL; EXCEPTION WHEN no_data_found OR too_many_rows THEN NULL; WHEN OTHERS THEN NULL; END l1",
       "Block(BEGIN StmtList(" + Null() + ") ExceptionBlock(EXCEPTION Exception(WHEN QName(no_data_found) OR "
       "QName(too_many_rows) THEN StmtList(" + Null() + ")) Exception(WHEN OTHERS THEN StmtList(" + Null() +
       "))) END EndLabel(l1))",
       "", ""},
      {InPlBlock("<<lbl>> PRAGMA AUTONOMOUS_TRANSACTION;"),
       PlBlock("Label(<< lbl >>) Pragma(PRAGMA AUTONOMOUS_TRANSACTION) ;"), "9.7.0///PRAGMA", ""},
      {InPlBlock("BEGIN NULL; END; <<l2>> NULL;"),
       PlBlock("Stmt(" + PlBlock(Null()) + ") ; Label(<< l2 >>) " + Null()), "", ""},
      // Without a blank before ":=" the target is read as a name all the same.
      {InPlBlock("x:=2;"), PlBlock(Assign("QName(x)", "Expr(2)")), "", ""},
  });
  // A block with its ";" is a temporary node of the statement and ";".
  Parse("BEGIN NULL; END;");
  // The last semicolon lies outside Stmt but inside StmtList. The rows above describe just what is
  // inside Stmt, so this case compares the full tree.
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(" + PlBlock(Null()) + ") ;))");
}

// Without the PL/SQL extension a block is still built, with the
// language-extension error on its statement.
TEST_F(UdbFixture, PlSqlBlockNeedsTheExtension) {
  // The test uses the plain fixture and sets the value itself, since it needs to see the parser
  // both without and with the extension.
  chunk->SetLanguageExtensions(0);
  Parse("BEGIN NULL; END");
  // The tree is the same one that the extension gives. Callers that work on trees get a complete
  // block even though an error was reported.
  EXPECT_EQ(Inner(Tree()), PlBlock(Null()));
  const std::string m = Messages();
  // rfind with start position 0 can match at the very beginning only, so this requires the first
  // message to have prefix 1. The plain find on the next line accepts the product text anywhere.
  EXPECT_EQ(m.rfind("1:", 0), 0u) << m;
  EXPECT_NE(m.find("IBM DB2 UDB LUW 9.7 and later PL/SQL support"), std::string::npos) << m;
  // The same text is parsed again in the same fixture. Empty messages now show that the extension
  // value alone made the difference and that nothing of the first error was kept.
  chunk->SetLanguageExtensions(kPlSql);
  Parse("BEGIN NULL; END");
  EXPECT_EQ(Messages(), "");
}

// The word after % stays a child of DataTypeAnchor, so emp.salary%TYPE and emp%ROWTYPE share a
// node name and differ in that symbol. A constant without a value is still built as a ConstantDecl
// and gets a message with prefix 3. LONG RAW, a type name of two words, becomes one Identifier
// node inside the QName.
TEST_F(UdbPlSqlTest, ArrayAnchoredConstantAndExceptionTypes) {
  // The first row is a CREATE TYPE statement and the others are blocks. The type carries its NOT
  // NULL as a Constraint inside the DataType of the array, after the element type.
  RunCases(*this, {
      {"CREATE OR REPLACE TYPE arr AS VARRAY(10) OF INTEGER NOT NULL",
       "CreateType(CREATE OR REPLACE TypeSpec(TYPE QName(arr) AS DataType(VARRAY ( Size(10) ) OF "
       "DataType(QName(INTEGER)) Constraint(NOT NULL))))",
       "", "2:The does not work on a real 9.7.0 server"},
      {InDeclare("v emp.salary%TYPE;"),
       DeclBlock("VariableDecl(v DataType(DataTypeAnchor(QName(emp . salary) % TYPE))) ;"), "", ""},
      {InDeclare("r emp%ROWTYPE;"), DeclBlock("VariableDecl(r DataType(DataTypeAnchor(QName(emp) % ROWTYPE))) ;"), "", ""},
      {InDeclare("c CONSTANT INTEGER := 5;"),
       DeclBlock("ConstantDecl(c CONSTANT DataType(QName(INTEGER)) Default(:= Expr(5))) ;"), "", ""},
      {InDeclare("c CONSTANT INTEGER;"), DeclBlock("ConstantDecl(c CONSTANT DataType(QName(INTEGER))) ;"), "",
       "3:Only used in Oracle standard packages declarations"},
      {InDeclare("e EXCEPTION;"), DeclBlock("ExceptionDecl(e DataType(QName(EXCEPTION))) ;"), "", ""},
      {InDeclare("n PLS_INTEGER; r RAW(16); s NVARCHAR2(20); l LONG RAW;"),
       DeclBlock("VariableDecl(n DataType(QName(PLS_INTEGER))) ; VariableDecl(r DataType(QName(RAW) ( Size(16) ))) ; "
                 "VariableDecl(s DataType(QName(NVARCHAR2) ( Size(20) ))) ; "
                 "VariableDecl(l DataType(QName(Identifier(LONG RAW)))) ;"),
       "", ""},
  });
  // Categories: NOT NULL is the null constraint with the negation bit, the
  // exception type its own data-type category.
  show_categories = true;
  // With show_categories on, the printed trees contain category numbers such as DataType#50. The
  // rows above expect trees without them, so the switch must come after RunCases.
  Parse(InDeclare("e EXCEPTION;"));
  EXPECT_NE(Tree().find("DataType#50(QName(EXCEPTION))"), std::string::npos) << Tree();
  // The tree prints the word EXCEPTION the same way whatever its kind is. KindOf shows that it was
  // taken as a keyword serving as a name.
  EXPECT_EQ(KindOf("EXCEPTION"), "KeywordIdentifier");
  Parse("CREATE TYPE arr AS VARRAY(3) OF INTEGER NOT NULL");
  // Both numbers are combined into one unsigned value, so the tree has to contain
  // Constraint#2147483683. Without the high bit it would be Constraint#35.
  EXPECT_NE(Tree().find("Constraint#" + std::to_string(35u | 0x80000000u)), std::string::npos) << Tree();
}

// An ordinary variable name is printed bare, as in VariableDecl(v ...), while a keyword used as a
// name is wrapped, as in VariableDecl(QName(cursor) ...), and earns the keyword message. A
// record's fields accept the same NOT NULL and initial value as a variable but are ColumnSpec
// nodes.
TEST_F(UdbPlSqlTest, Declarations) {
  // The word that starts the value is kept, so Default holds either DEFAULT or ":=". For DEFAULT
  // (1 + 2) the parentheses are inside an Expr, unlike the same text in CREATE VARIABLE, where
  // they stand directly under Default.
  RunCases(*this, {
      {InDeclare("v INTEGER;"), DeclBlock("VariableDecl(v DataType(QName(INTEGER))) ;"), "", ""},
      {InDeclare("v INTEGER NOT NULL DEFAULT 0;"),
       DeclBlock("VariableDecl(v DataType(QName(INTEGER)) Constraint(NOT NULL) Default(DEFAULT Expr(0))) ;"), "", ""},
      {InDeclare("v INTEGER DEFAULT (1 + 2);"),
       DeclBlock("VariableDecl(v DataType(QName(INTEGER)) Default(DEFAULT Expr(( Expr(Expr(1) + Expr(2)) )))) ;"), "", ""},
      {InDeclare("cursor INTEGER := 1;"), DeclBlock("VariableDecl(QName(cursor) DataType(QName(INTEGER)) Default(:= Expr(1))) ;"),
       "", "3:The name of the identifier might conflict with a keyword"},
      {InDeclare("TYPE c IS REF CURSOR;"), DeclBlock("CursorDecl(TYPE c IS DataType(REF CURSOR)) ;"), "", ""},
      {InDeclare("TYPE c IS REF CURSOR RETURN emp%ROWTYPE;"),
       DeclBlock("CursorDecl(TYPE c IS DataType(REF CURSOR Returns(RETURN DataType(DataTypeAnchor(QName(emp) % ROWTYPE))))) ;"),
       "", ""},
      {InDeclare("TYPE r IS RECORD (a INTEGER NOT NULL := 1, b VARCHAR(10));"),
       DeclBlock("TypeSpec(TYPE r IS DataType(RECORD ( ColumnSpec(a DataType(QName(INTEGER)) Constraint(NOT NULL) "
                 "Default(:= Expr(1))) , ColumnSpec(b DataType(QName(VARCHAR) ( Size(10) ))) ))) ;"),
       "", ""},
      {InDeclare("TYPE a IS VARYING ARRAY (10) OF INTEGER;"),
       DeclBlock("TypeSpec(TYPE a IS DataType(VARYING ARRAY ( Size(10) ) OF DataType(QName(INTEGER)))) ;"), "", ""},
      {InDeclare("TYPE t IS TABLE OF INTEGER INDEX BY pls_integer;"),
       DeclBlock("TypeSpec(TYPE t IS DataType(TABLE OF DataType(QName(INTEGER)) Index(INDEX BY DataType(QName(pls_integer))))) ;"),
       "", ""},
      {InDeclare("TYPE t IS TABLE OF INTEGER INDEX BY VARCHAR2(10);"),
       DeclBlock("TypeSpec(TYPE t IS DataType(TABLE OF DataType(QName(INTEGER)) Index(INDEX BY DataType(QName(VARCHAR2) ( "
                 "Size(10) ))))) ;"),
       "", ""},
      {InDeclare("e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -1);"),
       DeclBlock("ExceptionDecl(e DataType(QName(EXCEPTION))) ; Pragma(PRAGMA EXCEPTION_INIT ( PragmaParamList(PragmaParam(e) , "
                 "PragmaParam(Integer(- 1))) )) ;"),
       "9.7.0///PRAGMA", ""},
      {InDeclare("CURSOR c (p IN INTEGER, q OUT NOCOPY INTEGER := 2) IS SELECT a FROM t;"),
       DeclBlock("CursorSpec(CURSOR c ( ParamDeclList(ParamDeclItem(p IN DataType(QName(INTEGER))) , ParamDeclItem(q OUT "
                 "NOCOPY DataType(QName(INTEGER)) Default(:= Expr(2)))) ) IS Expr(SelectClause(SELECT "
                 "SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))) ;"),
       "9.7.0///NOCOPY", ""},
  });
  // NOT NULL needs an initial value.
  Parse(InDeclare("v INTEGER NOT NULL;"));
  // The rows above contain the accepted counterpart, NOT NULL DEFAULT 0, so the missing value is
  // what has to cause this error.
  EXPECT_EQ(Messages().rfind("1:", 0), 0u) << Messages();
  // The categories of the type definitions.
  show_categories = true;
  // Some forms that look alike have different numbers. A RETURN after REF CURSOR changes 37 to 38,
  // and the index type of a table changes 43 for pls_integer to 44 for VARCHAR2. These numbers are
  // part of what the parser hands on, so a renumbering has to be made here too.
  const struct {
    const char* decl;
    unsigned int cat;
  } kinds[] = {
      {"TYPE c IS REF CURSOR;", 37},
      {"TYPE c IS REF CURSOR RETURN emp%ROWTYPE;", 38},
      {"TYPE r IS RECORD (a INTEGER);", 34},
      {"TYPE a IS VARRAY(10) OF INTEGER;", 41},
      {"TYPE t IS TABLE OF INTEGER INDEX BY pls_integer;", 43},
      {"TYPE t IS TABLE OF INTEGER INDEX BY VARCHAR2(10);", 44},
  };
  // These declarations are kept apart from the rows above because the category is the one thing
  // looked at, and the rest of the tree was compared already.
  for (const auto& k : kinds) {
    Parse(InDeclare(k.decl));
    // The opening parenthesis is part of the searched text so that the whole number has to match:
    // "DataType#37(" isn't found in "DataType#370(". Inner types, such as INTEGER in the record,
    // print numbers of their own, so this looks for the category anywhere in the tree.
    EXPECT_NE(Tree().find("DataType#" + std::to_string(k.cat) + "("), std::string::npos) << k.decl << " " << Tree();
  }
}

// A string initial value longer than the declared length is found after
// the parse.
TEST_F(UdbPlSqlTest, StringInitialValueCheck) {
  // The two inputs stand on either side of the limit. The literal 'abcd' has four characters, one
  // too many for a length of 3 and just enough for a length of 4. The quotes don't count towards
  // the length.
  Parse(InDeclare("v VARCHAR2(3) := 'abcd';"));
  EXPECT_NE(Messages().find("String initializer too long"), std::string::npos) << Messages();
  Parse(InDeclare("v VARCHAR2(4) := 'abcd';"));
  // An exact comparison with the empty string makes sure that a value which fills the variable
  // completely causes neither this message nor another one.
  EXPECT_EQ(Messages(), "");
}

// The header of a FOR loop decides its node. A range like 1..10 gives ForStmt with a Boundary,
// while a query in parentheses or a cursor call such as c(1) gives CursorForStmt with a
// ForLoopCursor. Both declare the loop name through LoopIndexDecl.
TEST_F(UdbPlSqlTest, ControlStatements) {
  // The same assignment fills the four branches of the IF case and the body of the WHILE, so its
  // tree is built once.
  const std::string x1 = Assign("QName(x)", "Expr(1)");
  // Notes and messages are repeated per statement: the loop with two CONTINUE statements expects
  // the note twice and the message twice. The label in EXIT l1 and the one after END LOOP are both
  // EndLabel nodes, while the <<l1>> in front is a Label beside the loop. The DELETE under FORALL
  // sits in a StmtList of one statement.
  RunCases(*this, {
      {InPlBlock("IF a THEN x := 1; ELSIF b THEN x := 1; ELSIF c THEN x := 1; ELSE x := 1; END IF;"),
       PlBlock("Stmt(IfStmt(IF Expr(QName(a)) THEN StmtList(" + x1 + ") Elsif(ELSIF Expr(QName(b)) THEN StmtList(" + x1 +
               ")) Elsif(ELSIF Expr(QName(c)) THEN StmtList(" + x1 + ")) Else(ELSE StmtList(" + x1 + ")) END IF)) ;"),
       "", ""},
      {InPlBlock("CASE v WHEN 1 THEN NULL; ELSE NULL; END CASE;"),
       PlBlock("Stmt(CaseStmt(CASE Expr(QName(v)) CaseStmtWhen(WHEN Expr(1) THEN StmtList(" + Null() +
               ")) CaseStmtElse(ELSE StmtList(" + Null() + ")) END CASE)) ;"),
       "", ""},
      {InPlBlock("FOR i IN REVERSE 1..10 LOOP NULL; END LOOP;"),
       PlBlock("Stmt(ForStmt(FOR LoopIndexDecl(i) IN Reverse(REVERSE) Boundary(ForLoopRange(RangeLow(Expr(1)) .. "
               "RangeHigh(Expr(10)))) LOOP StmtList(" + Null() + ") END LOOP)) ;"),
       "", ""},
      {InPlBlock("FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP;"),
       PlBlock("Stmt(CursorForStmt(FOR LoopIndexDecl(r) IN ForLoopCursor(Expr(( Expr(SelectClause(SELECT "
               "SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))) "
               "))) LOOP StmtList(" + Null() + ") END LOOP)) ;"),
       "", ""},
      {InPlBlock("FOR r IN c(1) LOOP NULL; END LOOP;"),
       PlBlock("Stmt(CursorForStmt(FOR LoopIndexDecl(r) IN ForLoopCursor(Expr(QName(c ( ParamList(Param(Expr(1))) )))) LOOP "
               "StmtList(" + Null() + ") END LOOP)) ;"),
       "", ""},
      {InPlBlock("<<l1>> LOOP EXIT l1 WHEN done; END LOOP l1;"),
       PlBlock("Label(<< l1 >>) Stmt(LoopStmt(LOOP StmtList(Stmt(ExitStmt(EXIT EndLabel(l1) ExitWhen(WHEN Expr(QName(done))))) ;) "
               "END LOOP EndLabel(l1))) ;"),
       "", ""},
      {InPlBlock("WHILE x < 3 LOOP x := 1; END LOOP;"),
       PlBlock("Stmt(WhileStmt(WHILE Expr(Expr(QName(x)) < Expr(3)) LOOP StmtList(" + x1 + ") END LOOP)) ;"), "", ""},
      {InPlBlock("LOOP CONTINUE WHEN x > 1; CONTINUE; EXIT; END LOOP;"),
       PlBlock("Stmt(LoopStmt(LOOP StmtList(Stmt(ContinueStmt(CONTINUE ContinueWhen(WHEN Expr(Expr(QName(x)) > Expr(1))))) ; "
               "Stmt(ContinueStmt(CONTINUE)) ; Stmt(ExitStmt(EXIT)) ;) END LOOP)) ;"),
       "9.7.0///CONTINUE|9.7.0///CONTINUE",
       "2:CONTINUE statement has differencies in execution between IBM and ORACLE PL\\SQL|"
       "2:CONTINUE statement has differencies in execution between IBM and ORACLE PL\\SQL"},
      {InPlBlock("FORALL i IN INDICES OF a BETWEEN 1 AND 5 SAVE EXCEPTIONS DELETE FROM t WHERE c = a(i);"),
       PlBlock("Stmt(ForallStmt(FORALL LoopIndexDecl(i) IN Boundary(BoundaryIndicesOf(INDICES OF QName(a)) "
               "ForLoopRange(BETWEEN RangeLow(Expr(1)) AND RangeHigh(Expr(5)))) SAVE EXCEPTIONS StmtList(Stmt(Delete(DELETE "
               "FROM TableRefList(TableRef(Expr(QName(t)))) Where(WHERE Expr(Expr(QName(c)) = Expr(QName(a ( "
               "ParamList(Param(Expr(QName(i)))) )))))))))) ;"),
       "", "2:The statement is documented but does not actually work at 9.7.0"},
      {InPlBlock("RAISE app.e; RAISE; GOTO l; RETURN 1;"),
       PlBlock("Stmt(RaiseStmt(RAISE QName(app . e))) ; Stmt(RaiseStmt(RAISE)) ; Stmt(GotoStmt(GOTO l)) ; "
               "Stmt(ReturnStmt(RETURN Expr(1))) ;"),
       "", ""},
  });
}

// A numeric FOR range reads "1..10" in every PL/SQL container.
TEST_F(UdbPlSqlTest, RangeInEveryContainer) {
  // The difficulty is in "1..10". A number directly followed by one point is read as a decimal, as
  // "1. x" shows in the lexer tests, so the lexer has to look past the first point to leave 1 and
  // ".." as separate tokens.
  const char* loop = "FOR i IN 1..10 LOOP NULL; END LOOP;";
  // The containers reach the loop through different statements: plain and nested blocks, a declare
  // section, a procedure, a function, a package body with a routine or with an initialisation
  // part, and triggers with and without DECLARE. A new construct that can hold PL/SQL code should
  // get a line here. The std::string around the first piece is needed because two plain C strings
  // can't be joined with +.
  const std::string containers[] = {
      std::string("BEGIN ") + loop + " END",
      std::string("DECLARE x INTEGER; BEGIN ") + loop + " END",
      std::string("CREATE PROCEDURE p IS BEGIN ") + loop + " END",
      std::string("CREATE FUNCTION f RETURN INTEGER IS BEGIN ") + loop + " RETURN 1; END",
      std::string("CREATE PACKAGE BODY pk AS PROCEDURE p IS BEGIN ") + loop + " END; END",
      std::string("CREATE PACKAGE BODY pk AS x INTEGER; BEGIN ") + loop + " END",
      std::string("BEGIN BEGIN ") + loop + " END; END",
      std::string("CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW BEGIN ") + loop + " END",
      std::string("CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW DECLARE n INTEGER; BEGIN ") + loop + " END",
  };
  // The container is added to each failure text, since the loop itself is the same in all of them.
  for (const std::string& c : containers) {
    // The return value, the messages and the tree are all checked, because a block can be built
    // and still carry an error, as the test without the extension shows.
    EXPECT_TRUE(Parse(c)) << c;
    EXPECT_EQ(Messages(), "") << c;
    // A search is used instead of a full comparison, as the tree around the loop is different for
    // each container.
    EXPECT_NE(Tree().find("ForLoopRange(RangeLow(Expr(1)) .. RangeHigh(Expr(10)))"), std::string::npos) << c << " " << Tree();
  }
}

// These statements are SQL PL statements too: a NULL; first makes the block
// a PL/SQL block only.
std::string InPl(const std::string& item) { return "BEGIN NULL; " + item + " END"; }
// The expected items must leave out the leading NULL statement, because it is added here together
// with the blank that separates it from them. It matches the text made by InPl, so a case that
// uses one of the two needs the other.
std::string Pl(const std::string& items) { return PlBlock(Null() + " " + items); }

// Statements that hand back values share their nodes: INTO is an IntoListClause in FETCH, SELECT
// and RETURNING, and RETURNING is the same ReturningIntoClause in UPDATE and EXECUTE IMMEDIATE.
// The note for RETURNING is expected on the dynamic statement but not on UPDATE.
TEST_F(UdbPlSqlTest, DatabaseStatements) {
  // Empty parentheses are kept apart from a missing list: OPEN c() has a ParamListEmpty node,
  // while CLOSE c has nothing. In the call pk.p(1, x => 2) the named argument gets a ParamName
  // inside its Param. An element in round brackets, a(1), is built as a name with parameters, and
  // one in square brackets, b[2], has an Index node.
  RunCases(*this, {
      {InPl("EXECUTE IMMEDIATE 'DELETE FROM t WHERE c = :1' USING v RETURNING c INTO x;"),
       Pl("Stmt(ExecuteStmt(EXECUTE IMMEDIATE Expr('DELETE FROM t WHERE c = :1') USING ParamList(Param(Expr(QName(v)))) "
               "ReturningIntoClause(RETURNING QName(c) IntoListClause(INTO QName(x))))) ;"),
       "9.7.0///RETURING clause", ""},
      {InPl("EXECUTE IMMEDIATE s USING IN a, OUT b, IN OUT c;"),
       Pl("Stmt(ExecuteStmt(EXECUTE IMMEDIATE Expr(QName(s)) USING ParamList(Param(IN Expr(QName(a))) , Param(OUT "
               "Expr(QName(b))) , Param(IN OUT Expr(QName(c)))))) ;"),
       "", ""},
      {InPl("OPEN c FOR SELECT a FROM t;"),
       Pl("Stmt(OpenStmt(OPEN QName(c) FOR Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) "
               "From(FROM TableRefList(TableRef(Expr(QName(t)))))))) ;"),
       "9.7.0///FOR", ""},
      {InPl("OPEN c(1, TRUE); OPEN c(); FETCH c INTO a, b; CLOSE c;"),
       Pl("Stmt(OpenStmt(OPEN QName(c) ( ParamList(Param(Expr(1)) , Param(Expr(TRUE))) ))) ; "
               "Stmt(OpenStmt(OPEN QName(c) ParamListEmpty(( )))) ; "
               "Stmt(FetchStmt(FETCH QName(c) IntoListClause(INTO QName(a) , QName(b)))) ; Stmt(CloseStmt(CLOSE QName(c))) ;"),
       "", ""},
      {InPl("ROLLBACK WORK TO SAVEPOINT s; ROLLBACK;"),
       Pl("Stmt(Rollback(ROLLBACK WORK TransactionSavepointName(TO SAVEPOINT QName(s)))) ; Stmt(Rollback(ROLLBACK)) ;"),
       "", ""},
      {InPl("COMMIT; LOCK TABLE t IN SHARE MODE;"),
       Pl("Stmt(Commit(COMMIT)) ; Stmt(LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr(QName(t)))) IN "
               "LockMode(SHARE) MODE))) ;"),
       "9.7.0///COMMIT|9.7.0///LOCK TABLE statement (using SQL PL version)", ""},
      {InPl("UPDATE t SET a = 1 WHERE b = 2 RETURNING a INTO x;"),
       Pl("Stmt(Update(UPDATE TableRefList(TableRef(Expr(QName(t)))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))) "
               "Where(WHERE Expr(Expr(QName(b)) = Expr(2))) ReturningIntoClause(RETURNING QName(a) IntoListClause(INTO "
               "QName(x))))) ;"),
       "", ""},
      {InPl("SELECT a INTO x FROM t;"),
       Pl("Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) "
               "IntoListClause(INTO QName(x)) From(FROM TableRefList(TableRef(Expr(QName(t)))))))) ;"),
       "", ""},
      {InPl("p; pk.p(1, x => 2); year(3);"),
       Pl("Stmt(Call(QName(p))) ; Stmt(Call(QName(pk . p ( ParamList(Param(Expr(1)) , Param(ParamName(x =>) Expr(2))) )))) ; "
               "Stmt(Call(QName(year ( ParamList(Param(Expr(3))) )))) ;"),
       "", "3:The name of the identifier might conflict with a keyword"},
      {InPl("a(1) := 2; r.f := :h:ind; b[2] := 3;"),
       Pl(Assign("QName(a ( ParamList(Param(Expr(1))) ))", "Expr(2)") + " " +
               Assign("QName(r . f)", "Expr(QName(HostVariable(: h : ind)))") + " " +
               Assign("QName(b [ Index(Expr(2)) ])", "Expr(3)")),
       "", ""},
  });
  // CONTINUE alone is the CONTINUE statement, never a call.
  Parse(InPlBlock("LOOP CONTINUE; END LOOP;"));
  // "CONTINUE;" has the same form as "p;", a word followed by a semicolon, which the rows above
  // expect as Call(QName(p)). The parser has to prefer the keyword in this position.
  EXPECT_EQ(Tree().find("Call("), std::string::npos) << Tree();
}

// A collection element as a target: the index check after the parse, the
// language-extension check on the target (twice for a field of it).
TEST_F(UdbFixture, PlSqlElementReferences) {
  // The plain fixture is used because the extension is switched off later in the same test.
  chunk->SetLanguageExtensions(kPlSql);
  // Two indices are given where one is expected. The grammar accepts the text, because it has the
  // form of a parameter list, so the error has to come from the later check.
  Parse(InPlBlock("a(1, 2) := 3;"));
  // The positions cover the target alone. "BEGIN " is six characters, so a is in column 7, and the
  // seven characters of "a(1, 2)" end in column 13, which is counted in.
  EXPECT_EQ(Messages(), "1:ERROR line 1, col 7, ending_line 1, ending_col 13: Wrong PL/SQL table index");
  Parse(InPlBlock("a(i) := 3;"));
  // With a single index the same target passes, so the message above depends on the number of
  // indices and not on the element form.
  EXPECT_EQ(Messages(), "");
  // Outside PL/SQL mode the SQL PL block reads the element target.
  chunk->SetLanguageExtensions(0);
  // The target is a field of an element, f(x).fld, the form for which the error is expected twice.
  Parse("BEGIN f(x).fld := 1; END");
  const std::string m = Messages();
  std::size_t first = m.find("IBM DB2 UDB LUW 9.7 and later PL/SQL support");
  // This must be an ASSERT. If the text were missing, first would be npos, first + 1 would wrap to
  // 0, and the next search would start again at the beginning.
  ASSERT_NE(first, std::string::npos) << m;
  // Starting one character after the first hit finds a second occurrence. The check asks for at
  // least two and doesn't look at what else was reported.
  EXPECT_NE(m.find("IBM DB2 UDB LUW 9.7 and later PL/SQL support", first + 1), std::string::npos) << m;
}

// A declaration in a routine has no DECLARE word, so its DeclSet starts with the VariableDecl. The
// name after the final END belongs to the innermost open construct: for a routine it is the
// EndLabel of its Block, for a package specification it is a child of PackageSpec, and for a
// package body with an initialisation part it is in that part's Block.
TEST_F(UdbPlSqlTest, RoutinesAndPackages) {
  // This is the body for routines that contain just a NULL statement. It is wrapped in a list and
  // a statement of its own, and rows with declarations, a RETURN or an end label write their
  // bodies out.
  const std::string body = "StmtList(Stmt(Block(BEGIN StmtList(" + Null() + ") END)))";
  // The options between the name and IS each become a node in the order written, such as Authid,
  // ProcedureSqlState and Deterministic. The wrapped procedure takes everything after its version
  // word as it stands, so the semicolon in "abcd 1 2 ; x" doesn't end the statement.
  RunCases(*this, {
      {"CREATE OR REPLACE PROCEDURE p IS BEGIN NULL; END",
       "CreateProcedure(CREATE OR REPLACE ProcedureBody(PROCEDURE QName(p) IS " + body + "))", "", ""},
      {"CREATE PROCEDURE p (a IN INTEGER) AUTHID DEFINER AS x INTEGER; BEGIN NULL; END p",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(a IN DataType(QName(INTEGER)))) ) "
       "Authid(AUTHID DEFINER) AS StmtList(Stmt(Block(StmtList(Stmt(DeclSet(VariableDecl(x DataType(QName(INTEGER))) ;))) BEGIN "
       "StmtList(" + Null() + ") END EndLabel(p))))))",
       "9.7.0///Authid clause", ""},
      {"CREATE FUNCTION f RETURN INTEGER MODIFIES SQL DATA DETERMINISTIC IS BEGIN RETURN 1; END",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) Returns(RETURN DataType(QName(INTEGER))) ProcedureSqlState(MODIFIES "
       "SQL DATA) Deterministic(DETERMINISTIC) IS StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1))) ;) END)))))",
       "", "3:This clause is a DB2 extension of PL/SQL"},
      // The SQL procedure's wrapped body reads the same text: the WRAPPED
      // head keeps that reading, which carries no version note.
      {"CREATE PROCEDURE p WRAPPED a000000 abcd 1 2 ; x",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) Wrapped(WRAPPED ServerVersion(a000000) abcd 1 2 ; x)))",
       "", ""},
      {"CREATE PACKAGE pk AS PROCEDURE p; FUNCTION f RETURN INTEGER; END pk",
       "CreatePackage(CREATE PackageSpec(PACKAGE QName(pk) AS StmtList(Stmt(DeclSet(ProcedureSpec(PROCEDURE QName(p)) ; "
       "FunctionSpec(FUNCTION QName(f) Returns(RETURN DataType(QName(INTEGER)))) ;))) END EndLabel(pk)))",
       "", ""},
      {"CREATE PACKAGE BODY pk AS PROCEDURE p IS BEGIN NULL; END; BEGIN NULL; END pk",
       "CreatePackageBody(CREATE PackageBody(PACKAGE BODY QName(pk) AS StmtList(Stmt(DeclSet(ProcedureBody(PROCEDURE QName(p) IS " +
           body + ") ;)) Stmt(Block(BEGIN StmtList(" + Null() + ") END EndLabel(pk))))))",
       "", ""},
      {"DROP PACKAGE BODY pk", "DropPackageBody(DROP PACKAGE BODY QName(pk))", "", ""},
  });
  // The wrapped text is one token of kind Text_ after the version word.
  Parse("CREATE FUNCTION f WRAPPED a000000 xyz");
  // The tree shows the version word and the wrapped text as plain words, so their kinds are
  // checked separately.
  EXPECT_EQ(KindOf("a000000"), "VersionLiteral");
  EXPECT_EQ(KindOf("xyz"), "Text_");
}

// Each procedure option once; the END label must name its package.
TEST_F(UdbPlSqlTest, RoutineChecks) {
  // The option is repeated directly, with nothing else wrong in the statement.
  Parse("CREATE PROCEDURE p DETERMINISTIC DETERMINISTIC IS BEGIN NULL; END");
  // Both occurrences leave a note, so the second one is still read and recorded before it is
  // reported. The three slashes show notes that carry a text and no version.
  EXPECT_EQ(Notes(), "///DETERMINISTIC|///DETERMINISTIC");
  EXPECT_EQ(Messages().rfind("1:", 0), 0u) << Messages();
  // AUTHID is a different option with the same rule, so the check isn't tied to DETERMINISTIC.
  Parse("CREATE PROCEDURE p AUTHID DEFINER AUTHID DEFINER IS BEGIN NULL; END");
  EXPECT_EQ(Messages().rfind("1:", 0), 0u) << Messages();
  // Two different options together are fine, which shows that the count is kept for each option
  // and not for options as a whole.
  Parse("CREATE PROCEDURE p DETERMINISTIC AUTHID DEFINER IS BEGIN NULL; END");
  EXPECT_EQ(Messages(), "");
  // The label differs from the package name in more than case. The message prints both names in
  // capitals although the input has them in small letters.
  Parse("CREATE PACKAGE pk AS x INTEGER; END other");
  EXPECT_EQ(Messages(),
            "1:ERROR line 1, col 37, ending_line 1, ending_col 41: END label \"OTHER\" must match the routine name \"PK\"");
  // With the matching label the same package passes, so the message above comes from the label
  // alone.
  Parse("CREATE PACKAGE pk AS x INTEGER; END pk");
  EXPECT_EQ(Messages(), "");
  // Without the extension: the statement is built, with the error.
  chunk->SetLanguageExtensions(0);
  // The extension is off from here to the end of the test. This statement has a body in PL/SQL
  // form, so it needs the extension.
  Parse("CREATE OR REPLACE PROCEDURE p IS BEGIN NULL; END;");
  EXPECT_NE(Messages().find("IBM DB2 UDB LUW 9.7 and later PL/SQL support"), std::string::npos) << Messages();
  // A wrapped procedure passes without the extension, because its text is also a valid SQL
  // procedure head and nothing in it has to be read as PL/SQL.
  Parse("CREATE PROCEDURE p WRAPPED a000000 abcd");
  EXPECT_EQ(Messages(), "");
}

// A package body is read in PL/SQL mode as a whole, its initialisation
// part included.
TEST_F(UdbPlSqlTest, PackageBodyInitialisationPart) {
  // The range 1..3 comes after the BEGIN of the package itself, with no routine before it. It's
  // read as a range only if the PL/SQL mode is already on at that point.
  EXPECT_TRUE(Parse("CREATE PACKAGE BODY pk AS BEGIN FOR i IN 1..3 LOOP NULL; END LOOP; END;"));
  EXPECT_EQ(Messages(), "");
  // The stack of languages must be back at 0 after the parse. A level left over would mean that a
  // mode was entered and not left, and the next text would start in it.
  EXPECT_EQ(p.GetLangStackTop(), 0);
}

// Deeply nested blocks parse or fail cleanly and leave nothing behind for
// the next chunk.
TEST_F(UdbPlSqlTest, DeepNesting) {
  // The text is built in a loop because its depth is what matters: 300 BEGIN words, one NULL
  // statement and 300 END words, each with its semicolon.
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "BEGIN ";
  deep += "NULL; ";
  for (int i = 0; i < 300; ++i) deep += "END; ";
  // The result is kept so that the messages can be printed if the parse fails. At this depth the
  // parse is required to succeed.
  bool ok = Parse(deep);
  EXPECT_TRUE(ok) << Messages();
  // A leftover here would point to a level that was entered for an inner block and not left at its
  // END.
  EXPECT_EQ(p.GetLangStackTop(), 0);
  // The same parser object now reads a short block, whose messages and tree must be those of a
  // fresh start.
  Parse(InPlBlock("x := 1;"));
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Inner(Tree()), PlBlock(Assign("QName(x)", "Expr(1)")));
}

// In BEGIN ATOMIC each declaration repeats the word DECLARE, yet all of them are collected in one
// DeclSet, with the word in front of each. A label is written "l1:" and its node keeps the colon,
// in contrast to the << >> form of the PL/SQL blocks.
TEST_F(UdbPlSqlTest, InlineCompound) {
  // SET with several targets makes one AssignStmt whose AssignList holds an Assign for each,
  // joined by "=" and not ":=". A condition declared without FOR has a 9.7.0 note, and the row
  // with FOR SQLSTATE doesn't. SQLSTATE declared as a variable is a keyword used as a name and
  // earns the message.
  RunCases(*this, {
      {"BEGIN ATOMIC DECLARE c CONDITION; SIGNAL SQLSTATE '75000' ('x'); END",
       "Block(BEGIN ATOMIC StmtList(Stmt(DeclSet(DECLARE ExceptionConditionDecl(c CONDITION) ;)) Stmt(SignalStmt(SIGNAL "
       "SqlState(SQLSTATE Expr('75000')) ( SignalMessage(Expr('x')) ))) ;) END)",
       "/9.7.0//Optional FOR clause|/0/7.1.0/SIGNAL with 'diagnostic-string-constant' in parens, allowed in triggers only", ""},
      {"BEGIN ATOMIC DECLARE c CONDITION FOR SQLSTATE VALUE '01234'; DECLARE x SYSPROC; DECLARE SQLSTATE CHAR(5); "
       "SIGNAL SQLSTATE '75000' ('x'); END",
       "Block(BEGIN ATOMIC StmtList(Stmt(DeclSet(DECLARE ExceptionConditionDecl(c CONDITION FOR ConditionValue(SQLSTATE VALUE "
       "Expr('01234'))) ; DECLARE VariableDecl(x DataType(QName(SYSPROC))) ; DECLARE VariableDecl(QName(SQLSTATE) "
       "DataType(QName(CHAR) ( Size(5) ))) ;)) Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE Expr('75000')) ( "
       "SignalMessage(Expr('x')) ))) ;) END)",
       "/0/7.1.0/SIGNAL with 'diagnostic-string-constant' in parens, allowed in triggers only",
       "3:The name of the identifier might conflict with a keyword"},
      {"BEGIN ATOMIC DECLARE x INT DEFAULT (a * 2); SET b = x; END",
       "Block(BEGIN ATOMIC StmtList(Stmt(DeclSet(DECLARE VariableDecl(x DataType(QName(INT)) Default(DEFAULT Expr(( "
       "Expr(Expr(QName(a)) * Expr(2)) )))) ;)) Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(b)) = "
       "Rhs(Expr(QName(x))))))) ;) END)",
       "", ""},
      {"BEGIN ATOMIC DECLARE v VARCHAR(8) DEFAULT 'new'; SET a = v; END",
       "Block(BEGIN ATOMIC StmtList(Stmt(DeclSet(DECLARE VariableDecl(v DataType(QName(VARCHAR) ( Size(8) )) "
       "Default(DEFAULT Expr('new'))) ;)) Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(QName(v))))))) ;)"
       " END)",
       "", ""},
      {"BEGIN ATOMIC l1: WHILE c < 10 DO SET c = c + 1, d = 2; END WHILE l1; SIGNAL SQLSTATE '75000' ('x'); END",
       "Block(BEGIN ATOMIC StmtList(Label(l1 :) Stmt(WhileStmt(WHILE Expr(Expr(QName(c)) < Expr(10)) DO "
       "StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(c)) = Rhs(Expr(Expr(QName(c)) + Expr(1)))) , "
       "Assign(Lhs(QName(d)) = Rhs(Expr(2)))))) ;) END WHILE EndLabel(l1))) ; Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE "
       "Expr('75000')) ( SignalMessage(Expr('x')) ))) ;) END)",
       "/0/7.1.0/SIGNAL with 'diagnostic-string-constant' in parens, allowed in triggers only", ""},
  });
  // BEGIN ATOMIC END: empty, with its notes.
  Parse("BEGIN ATOMIC END");
  // There is no StmtList node at all, so code that looks for the list in a Block must be ready for
  // its absence.
  EXPECT_EQ(Inner(Tree()), "Block(BEGIN ATOMIC END)");
  // Two notes with the same text are expected, and they differ in which of the four parts is
  // filled: the first part in one and the second in the other. Both have to be there, in this
  // order.
  EXPECT_EQ(Notes(), "0///Empty statement-list|/9.1.0//Empty statement-list");
  // The parenthesised SIGNAL is no statement of procedure bodies.
  Parse("BEGIN NOT ATOMIC SIGNAL SQLSTATE '75000' ('x'); END");
  // The same SIGNAL passes in the rows above inside BEGIN ATOMIC, so the kind of block is what
  // decides.
  EXPECT_EQ(Messages().rfind("1:", 0), 0u) << Messages();
}

// Every statement of the realistic PL/SQL script parses with no message.
// A statement ends where a line that does not start with a blank ends with
// the terminator; the script's directives set the terminator and SET
// SQLCOMPAT the PL/SQL extension, as the splitter does.
TEST_F(UdbFixture, RealisticPlSqlScriptParsesSilently) {
  // The path starts at ZK7_SOURCE_DIR, so the test finds the script from whatever directory it is
  // run in.
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/tests/scripts/udb_luw/valid/udb_plsql.sql");
  // The loop below would simply not run on a stream that failed to open, so the test stops here.
  ASSERT_TRUE(in.good());
  // The terminator is a string and may be longer than one character. stmt collects lines until a
  // statement is complete, and it is empty exactly between two statements.
  std::string terminator = ";", line, stmt;
  // The setting stays in force for all following statements until a later directive changes it.
  unsigned int extensions = 0;
  int parsed = 0;
  while (std::getline(in, line)) {
    // A comment line is dropped only between statements. Inside a statement it stays in the text
    // and is read by the parser.
    if (stmt.empty() && line.compare(0, 2, "--") == 0) continue;
    // getline removes the line break, so it is put back. Without it a "--" comment inside a
    // statement would run on into the next line.
    stmt += line + "\n";
    // The length test has to come before the subtraction below it, because with a line shorter
    // than the terminator the unsigned difference would wrap to a huge position. A line such as "
    // x := 1;" starts with a blank and so stays within its block.
    if (line.empty() || line[0] == ' ' || line.size() < terminator.size() ||
        line.compare(line.size() - terminator.size(), terminator.size(), terminator) != 0)
      continue;
    // The last terminator is cut off together with the line break behind it: "COMMIT;\n" becomes
    // "COMMIT". Earlier semicolons inside the statement are kept, because the search runs from the
    // end.
    std::string text = stmt.substr(0, stmt.rfind(terminator));
    // The buffer is emptied before the directives are looked at, since both of them leave this
    // round of the loop early.
    stmt.clear();
    if (text.compare(0, 9, "zk7pragma") == 0) {
      std::size_t q = text.find('\'');
      // The new terminator is what stands between the first two single quotes. With quotes at
      // positions 10 and 12 the length is 12 - 10 - 1, one character starting at 11.
      terminator = text.substr(q + 1, text.find('\'', q + 1) - q - 1);
      continue;
    }
    // The compared prefix is 14 characters long, its last blank included, so the value begins at
    // position 14.
    if (text.compare(0, 14, "SET SQLCOMPAT ") == 0) {
      // Any value that doesn't begin with PLSQL switches the extension off, so the script can
      // change modes in both directions.
      extensions = text.compare(14, 5, "PLSQL") == 0 ? kPlSql : 0;
      continue;
    }
    Reset(text, 1);
    // The extensions have to be set before the parse, since they decide which messages it gives.
    chunk->SetLanguageExtensions(extensions);
    // DeepParse is called directly, and its result is needed twice, for the check and for the look
    // at the tree's shape.
    bool ok = p.DeepParse(false, chunk, 0);
    EXPECT_TRUE(ok) << text;
    zk7test::ExpectCleanTreeShapes(chunk, ok, text);
    EXPECT_EQ(Messages(), "") << text;
    // One parser object reads the whole script, so the stack is checked after every statement. A
    // level left behind is then reported at the statement that caused it.
    EXPECT_EQ(p.GetLangStackTop(), 0) << text;
    ++parsed;
  }
  // With no parsed statement none of the checks in the loop would have run, for example if the
  // script held nothing but directives, so at least one is required.
  EXPECT_GT(parsed, 0);
}

// NOCOPY has two readings in one parameter list. In "a NOCOPY" no type follows, so the word is the
// type's name and earns the keyword message. In "b IN OUT NOCOPY INTEGER" a type follows, so it is
// the option, which has the 9.7.0 note.
TEST_F(UdbPlSqlTest, MoreDeclarationsAndNames) {
  RunCases(*this, {
      {InDeclare("e EXCEPTION; PRAGMA EXCEPTION_INIT(e, '23505');"),
       DeclBlock("ExceptionDecl(e DataType(QName(EXCEPTION))) ; Pragma(PRAGMA EXCEPTION_INIT ( PragmaParamList(PragmaParam(e) , "
                 "PragmaParam('23505')) )) ;"),
       "9.7.0///PRAGMA", ""},
      // A pragma of a package specification carries no note.
      {"CREATE PACKAGE pk AS PRAGMA AUTONOMOUS_TRANSACTION; END",
       "CreatePackage(CREATE PackageSpec(PACKAGE QName(pk) AS StmtList(Stmt(DeclSet(Pragma(PRAGMA AUTONOMOUS_TRANSACTION) ;))) "
       "END))",
       "", ""},
      {"CREATE PROCEDURE p (a NOCOPY, b IN OUT NOCOPY INTEGER) IS BEGIN NULL; END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(a DataType(QName(NOCOPY))) , "
       "ParamDeclItem(b IN OUT NOCOPY DataType(QName(INTEGER)))) ) IS StmtList(Stmt(Block(BEGIN StmtList(" + Null() +
       ") END)))))",
       "9.7.0///NOCOPY", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE FUNCTION f (s VARCHAR2, c CHAR VARYING) RETURN PLS_INTEGER IS BEGIN RETURN 1; END",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(s DataType(QName(VARCHAR2))) , "
       "ParamDeclItem(c DataType(QName(Identifier(CHAR VARYING))))) ) Returns(RETURN DataType(QName(PLS_INTEGER))) IS "
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1))) ;) END)))))",
       "", ""},
      {"CREATE PACKAGE pk WRAPPED a000000 text",
       "CreatePackage(CREATE PackageSpec(PACKAGE QName(pk) Wrapped(WRAPPED ServerVersion(a000000) text)))",
       "/9.7.2//WRAPPED ...", ""},
      {InPlBlock("CASE WHEN a > 1 THEN NULL; END CASE;"),
       PlBlock("Stmt(CaseStmt(CASE CaseStmtWhen(WHEN Expr(Expr(QName(a)) > Expr(1)) THEN StmtList(" + Null() + ")) END CASE)) ;"),
       "", ""},
  });
  // The ARRAY word before "[" is no array reference: alone, that reading
  // reports it.
  Parse(InPlBlock("array[1] := 2;"));
  // An ordinary name in the same place, b[2] := 3, passes without a message in DatabaseStatements,
  // so the word array is what causes this one.
  EXPECT_NE(Messages().find("ARRAY is not expected here"), std::string::npos) << Messages();
}

// Labels stay off for the rest of the parse once PL/SQL code was read; the
// next parse starts with them on.
TEST_F(UdbPlSqlTest, LabelsOffAfterPlSqlCode) {
  // Both targets are directly followed by a colon, the character that would also end a label, and
  // neither may be taken for one.
  Parse(InPlBlock("x:=1; y:=2;"));
  EXPECT_EQ(Messages(), "");
  // The flag is read after the parse has ended, so it shows the state that was left behind. It
  // must still be set here, which makes the check after the next parse meaningful.
  EXPECT_TRUE(p.LabelsOff());
  Parse("SELECT a FROM t");
  // A plain query contains no PL/SQL code that would turn labels off again, so the flag shows what
  // the start of a parse sets.
  EXPECT_FALSE(p.LabelsOff());
}

}  // namespace
