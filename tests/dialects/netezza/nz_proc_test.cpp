// CREATE PROCEDURE and the procedure language between BEGIN_PROC and
// END_PROC: blocks, declarations, statements, loops, the handler, and
// the checks that run after the parse.
#include <string>

#include "nz_fixture.h"

namespace {

using zk7test::Case;
using zk7test::NzFixture;
using zk7test::RunCases;

// A procedure around a body.
std::string Proc(const std::string& body) {
  // The fixed text before the body is 68 characters long and all on one line, so a body starts at
  // column 69. Positions expected in messages count from there: changing this prefix shifts each
  // of them.
  return "CREATE PROCEDURE p() RETURNS INTEGER LANGUAGE NZPLSQL AS BEGIN_PROC " + body + " END_PROC";
}

// The tree of the body: what stands between BEGIN_PROC and END_PROC.
std::string BodyOf(const std::string& tree) {
  // Takes the first BEGIN_PROC and the last END_PROC, so the result runs from just after the
  // opening marker's space to just before the space that leads the closing one. For an empty block
  // that leaves StmtList(Stmt(Block(BEGIN END) ;)).
  const std::string open = "BEGIN_PROC ";
  std::size_t b = tree.find(open);
  std::size_t e = tree.rfind(" END_PROC");
  // A tree without both markers in order comes back whole, so a failed comparison shows what the
  // parser did build. The test of e against b also keeps the unsigned subtraction below from
  // wrapping when the closing marker comes first.
  if (b == std::string::npos || e == std::string::npos || e < b) return tree;
  return tree.substr(b + open.size(), e - b - open.size());
}

// One row of the body tables: the source goes through Proc, and the other three fields are
// compared as exact text, so an empty notes or messages field asserts that none were produced.
struct BodyCase {
  std::string body;
  std::string tree;  // between BEGIN_PROC and END_PROC
  std::string notes;
  std::string messages;
};

// Parses each body and compares all three results. The return value of Parse is not looked at,
// because some rows expect a complete tree together with an error message.
void RunBodies(NzFixture& f, const std::vector<BodyCase>& cases) {
  for (const BodyCase& c : cases) {
    // Tree, Notes and Messages are read right after this call, before the next row's Parse.
    f.Parse(Proc(c.body));
    // EXPECT rather than ASSERT lets the later rows still run after a mismatch, and the streamed
    // body tells which row failed.
    EXPECT_EQ(BodyOf(f.Tree()), c.tree) << c.body;
    EXPECT_EQ(f.Notes(), c.notes) << c.body;
    EXPECT_EQ(f.Messages(), c.messages) << c.body;
  }
}

// These rows need the whole tree, head included, so they go through RunCases instead of RunBodies.
// A quoted body stays a single literal after AS and its content is not broken down into
// statements, while a BEGIN_PROC body becomes a StmtList. Parameters are given as types without
// names, and an empty list has a node of its own, ParamDeclListEmpty.
TEST_F(NzFixture, ProcedureHeadAndOptions) {
  RunCases(*this, {
      {"CREATE OR REPLACE PROCEDURE p(INTEGER, VARCHAR(10)) RETURNS INTEGER EXECUTE AS OWNER LANGUAGE NZPLSQL "
       "AS 'begin end;'",
       "CreateProcedure(CREATE OR REPLACE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(DataType("
       "QName(INTEGER))) , ParamDeclItem(DataType(QName(VARCHAR) ( Size(10) )))) ) Returns(RETURNS DataType(QName(INTEGER))) "
       "Authid(EXECUTE AS OWNER) RoutineLanguage(LANGUAGE NZPLSQL) AS 'begin end;'))",
       "", ""},
      {"CREATE PROCEDURE p() LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN END; END_PROC",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( )) RoutineLanguage(LANGUAGE NZPLSQL) "
       "AS BEGIN_PROC StmtList(Stmt(Block(BEGIN END) ;)) END_PROC))",
       "", ""},
  });
}

// The two AS forms, a literal and BEGIN_PROC, count as the same kind of option, as the last text
// shows. The second text also shows that the repeats need not be adjacent.
TEST_F(NzFixture, ProcedureOptionsStandOnce) {
  // Each option kind once; the second one is reported where it stands.
  for (const char* text : {"CREATE PROCEDURE p() LANGUAGE NZPLSQL LANGUAGE NZPLSQL AS 'x'",
                           "CREATE PROCEDURE p() RETURNS INTEGER AS 'x' RETURNS INTEGER",
                           "CREATE PROCEDURE p() EXECUTE AS CALLER EXECUTE AS OWNER AS 'x'",
                           "CREATE PROCEDURE p() AS 'x' AS BEGIN_PROC BEGIN END; END_PROC"}) {
    Parse(text);
    std::string m = Messages();
    // The leading 1 is the number that errors carry.
    EXPECT_EQ(m.substr(0, 2), "1:") << text;
    // The first clause of each text stands at column 22.
    EXPECT_NE(m.find("(already) specified on line 1, col 22, offset 21"), std::string::npos) << text << " " << m;
    EXPECT_EQ(m.find('|'), std::string::npos) << text << " " << m;
  }
}

// The NOT NULL rows show that the check leaves the tree complete and applies to variables and
// constants alike, while a constant with neither NOT NULL nor a value passes. Repeated DECLARE
// keywords gather in one DeclSet. The outermost block keeps its semicolon inside Stmt, whereas
// statements within a block have theirs beside it in the StmtList. An empty statement part gives
// no StmtList, both after BEGIN and after THEN.
TEST_F(NzFixture, ProcedureBlocksAndDeclarations) {
  RunBodies(*this, {
      {"BEGIN END;", "StmtList(Stmt(Block(BEGIN END) ;))", "", ""},
      {"DECLARE BEGIN END;", "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE))) BEGIN END) ;))", "", ""},
      {"DECLARE x INTEGER; DECLARE y CONSTANT INTEGER := 1; BEGIN END;",
       "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(x) DataType(QName(INTEGER))) ; DECLARE "
       "ConstantDecl(QName(y) CONSTANT DataType(QName(INTEGER)) Default(:= Expr(1))) ;))) BEGIN END) ;))",
       "", ""},
      {"DECLARE x INTEGER NOT NULL; BEGIN END;",
       "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(x) DataType(QName(INTEGER)) "
       "Constraint(NOT NULL)) ;))) BEGIN END) ;))",
       "", "1:variable declared NOT NULL cannot default to NULL"},
      {"DECLARE x INTEGER NOT NULL := 0; y INTEGER DEFAULT 0; z CONSTANT INTEGER; BEGIN END;",
       "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(x) DataType(QName(INTEGER)) "
       "Constraint(NOT NULL) Default(:= Expr(0))) ; VariableDecl(QName(y) DataType(QName(INTEGER)) "
       "Default(DEFAULT Expr(0))) ; ConstantDecl(QName(z) CONSTANT DataType(QName(INTEGER))) ;))) BEGIN END) ;))",
       "", ""},
      {"DECLARE c CONSTANT INTEGER NOT NULL; BEGIN END;",
       "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE ConstantDecl(QName(c) CONSTANT DataType(QName(INTEGER)) "
       "Constraint(NOT NULL)) ;))) BEGIN END) ;))",
       "", "1:variable declared NOT NULL cannot default to NULL"},
      {"DECLARE p ALIAS FOR $1; v VARRAY(5) OF INTEGER; BEGIN END;",
       "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE AliasDecl(QName(p) Alias(ALIAS FOR QName($1))) ; "
       "VariableDecl(QName(v) DataType(VARRAY ( Size(5) ) OF DataType(QName(INTEGER)))) ;))) BEGIN END) ;))",
       "", ""},
      // A keyword names a variable through the identifier recovery.
      {"DECLARE name INTEGER; BEGIN name := 1; END;",
       "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(name) DataType(QName(INTEGER))) ;))) BEGIN "
       "StmtList(Stmt(AssignStmt(AssignList(Assign(Lhs(QName(name)) := Rhs(Expr(1)))))) ;) END) ;))",
       "", ""},
      {"BEGIN EXCEPTION WHEN OTHERS THEN END;",
       "StmtList(Stmt(Block(BEGIN Stmt(ExceptionBlock(EXCEPTION Exception(WHEN OTHERS THEN))) END) ;))", "", ""},
      {"BEGIN RETURN 1; EXCEPTION WHEN OTHERS THEN RETURN 0; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1))) ;) Stmt(ExceptionBlock(EXCEPTION "
       "Exception(WHEN OTHERS THEN StmtList(Stmt(ReturnStmt(RETURN Expr(0))) ;)))) END) ;))",
       "", ""},
  });
}

TEST_F(NzFixture, ProcedureDeclarationCategoriesAndTokenKinds) {
  // From here on the printer writes a category number after a node's name, as in DataType#41. The
  // setting lasts for this test only, since each test gets a fresh fixture object.
  show_categories = true;
  Parse(Proc("DECLARE x INTEGER NOT NULL := 1; v VARRAY(2) OF INTEGER; a ALIAS FOR $1; BEGIN <<l>> LOOP EXIT l; "
             "END LOOP; END;"));
  std::string t = Tree();
  // The expected number is 35 with the top bit set, 2147483683 in decimal. The operands are
  // unsigned so that it prints as a positive number.
  EXPECT_NE(t.find("Constraint#" + std::to_string(35u | 0x80000000u) + "(NOT NULL)"), std::string::npos) << t;
  // This is the outer type node of v; the element type INTEGER is a second DataType inside it.
  EXPECT_NE(t.find("DataType#41(VARRAY"), std::string::npos) << t;
  // A parameter reference such as $1 counts as an ordinary identifier, while a label name gets a
  // kind of its own.
  EXPECT_EQ(KindOf("$1"), "Identifier_");
  EXPECT_EQ(KindOf("l"), "Label");
}

// Both := and = assign, and the tree keeps whichever was written; the same holds for ELSIF and
// ELSEIF under the one node Elsif. An element target such as a(1) reads as a name with a parameter
// list. The values after a RAISE format are gathered in one Expr, apart from the format. A label
// stands beside the block it names, not inside it.
TEST_F(NzFixture, ProcedureStatements) {
  RunBodies(*this, {
      {"BEGIN x := 1; s.t.c = 2; a(1) := 3; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(AssignStmt(AssignList(Assign(Lhs(QName(x)) := Rhs(Expr(1)))))) ; "
       "Stmt(AssignStmt(AssignList(Assign(Lhs(QName(s . t . c)) = Rhs(Expr(2)))))) ; "
       "Stmt(AssignStmt(AssignList(Assign(Lhs(QName(a ( ParamList(Param(Expr(1))) ))) := Rhs(Expr(3)))))) ;) END) ;))",
       "", ""},
      {"BEGIN EXECUTE IMMEDIATE 'drop table ' + t; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ExecuteStmt(EXECUTE IMMEDIATE Expr(Expr('drop table ') + Expr(QName(t)))))"
       " ;) END) ;))",
       "", ""},
      {"BEGIN IF a THEN ELSIF b THEN x := 1; ELSEIF c THEN ELSE RETURN; END IF; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(IfStmt(IF Expr(QName(a)) THEN Elsif(ELSIF Expr(QName(b)) THEN "
       "StmtList(Stmt(AssignStmt(AssignList(Assign(Lhs(QName(x)) := Rhs(Expr(1)))))) ;)) Elsif(ELSEIF Expr(QName(c)) "
       "THEN) Else(ELSE StmtList(Stmt(ReturnStmt(RETURN)) ;)) END IF)) ;) END) ;))",
       "", ""},
      {"BEGIN ITERATE l; END;", "StmtList(Stmt(Block(BEGIN StmtList(Stmt(IterateStmt(ITERATE l)) ;) END) ;))",
       "5.0.8///ITERATE", ""},
      {"BEGIN RAISE NOTICE 'v=%', a, b; RAISE EXCEPTION 'no'; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(RaiseStmt(RAISE NOTICE Expr('v=%') , Expr(Expr(QName(a)) , Expr(QName(b))))) "
       "; Stmt(RaiseStmt(RAISE EXCEPTION Expr('no'))) ;) END) ;))",
       "", ""},
      {"BEGIN EXIT; EXIT l WHEN a > 1; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ExitStmt(EXIT)) ; Stmt(ExitStmt(EXIT l ExitWhen(WHEN Expr(Expr(QName(a)) "
       "> Expr(1))))) ;) END) ;))",
       "", ""},
      {"BEGIN <<b>> DECLARE z INTEGER; BEGIN END; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Label(<< b >>) StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE "
       "VariableDecl(QName(z) DataType(QName(INTEGER))) ;))) BEGIN END))) ;) END) ;))",
       "", ""},
  });
}

// What follows IN picks the node: a range gives ForStmt with a Boundary, a query or EXECUTE gives
// CursorForStmt. REVERSE may come before or after the range and keeps its place in the tree. In
// 1..n the number has to end before both dots, although a digit followed by a dot could begin a
// decimal.
TEST_F(NzFixture, ProcedureLoops) {
  RunBodies(*this, {
      {"BEGIN <<l>> LOOP EXIT; END LOOP; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Label(<< l >>) Stmt(LoopStmt(LOOP StmtList(Stmt(ExitStmt(EXIT)) ;) END LOOP)) "
       ";) END) ;))",
       "", ""},
      {"BEGIN WHILE a LOOP END LOOP; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(WhileStmt(WHILE Expr(QName(a)) LOOP END LOOP)) ;) END) ;))", "", ""},
      {"BEGIN FOR i IN REVERSE 1 .. 10 LOOP END LOOP; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ForStmt(FOR LoopIndexDecl(QName(i)) IN Reverse(REVERSE) "
       "Boundary(ForLoopRange(RangeLow(Expr(1)) .. RangeHigh(Expr(10)))) LOOP END LOOP)) ;) END) ;))",
       "", ""},
      {"BEGIN FOR i IN 1..n REVERSE LOOP END LOOP; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ForStmt(FOR LoopIndexDecl(QName(i)) IN "
       "Boundary(ForLoopRange(RangeLow(Expr(1)) .. RangeHigh(Expr(QName(n))))) Reverse(REVERSE) LOOP END LOOP)) ;) END) ;))",
       "", ""},
      {"BEGIN FOR r IN EXECUTE 'select 1' LOOP END LOOP; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(CursorForStmt(FOR LoopIndexDecl(QName(r)) IN "
       "ForLoopCursor(EXECUTE Expr('select 1')) LOOP END LOOP)) ;) END) ;))",
       "", ""},
  });
  // A cursor query, also in parentheses, which an arithmetic range could
  // start too: LOOP decides.
  for (const char* body : {"BEGIN FOR r IN SELECT a FROM t LOOP END LOOP; END;",
                           "BEGIN FOR r IN (SELECT a FROM t) LOOP END LOOP; END;"}) {
    EXPECT_TRUE(Parse(Proc(body))) << body;
    EXPECT_EQ(Messages(), "") << body;
    // Only the start of the loop is compared, because the two bodies differ inside ForLoopCursor
    // by the parentheses.
    EXPECT_NE(Tree().find("CursorForStmt(FOR LoopIndexDecl(QName(r)) IN ForLoopCursor("), std::string::npos) << Tree();
  }
  // The counterpart of the parenthesised query: the same opening parenthesis, but the two dots
  // make it a range, so the loop must come out as ForStmt.
  EXPECT_TRUE(Parse(Proc("BEGIN FOR i IN (1)..(2) LOOP END LOOP; END;")));
  EXPECT_NE(Tree().find("ForStmt(FOR LoopIndexDecl(QName(i)) IN Boundary("), std::string::npos) << Tree();
  // Switched on only now, because the searches above look for ForLoopCursor directly followed by
  // its parenthesis, and a category number would stand between them.
  show_categories = true;
  Parse(Proc("BEGIN FOR r IN EXECUTE 'select 1' LOOP END LOOP; END;"));
  EXPECT_NE(Tree().find("ForLoopCursor#203(EXECUTE"), std::string::npos) << Tree();
}

// Constructs the language refuses: a label before anything but a block or a
// loop, statements that only stand at the top level, a second handler.
TEST_F(NzFixture, ProcedureBodyRefuses) {
  // Beyond the cases named above, the list holds a handler for something other than OTHERS, an
  // outer block without its closing semicolon, and an assignment without one before END.
  for (const char* body : {"BEGIN <<l>> IF a THEN END IF; END;", "BEGIN <<l>> x := 1; END;", "BEGIN COMMIT; END;",
                           "BEGIN TRUNCATE t; END;", "BEGIN EXECUTE PROCEDURE q(); END;", "BEGIN REVERT; END;",
                           "BEGIN SET SESSION READ ONLY; END;", "BEGIN END",
                           "BEGIN EXCEPTION WHEN x THEN END;", "BEGIN x := 1 END;"}) {
    EXPECT_FALSE(Parse(Proc(body))) << body;
    // Twelve characters are exactly the length of "1:Expecting:", so the test pins the kind of
    // error and leaves the rest of the message open.
    EXPECT_EQ(Messages().substr(0, 12), "1:Expecting:") << body;
  }
}

// Statements of the other groups that a body accepts wrap themselves.
TEST_F(NzFixture, ProcedureBodyTakesOtherStatements) {
  // Each statement must show exactly one Stmt around its own node, with the semicolon outside.
  // LOCK is the only one of the seven that leaves a note.
  RunBodies(*this, {
      {"BEGIN CALL q(1); EXEC q(); GRANT SELECT ON t TO u; LOCK t; SET x = 1; SHOW x; RESET x; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(Call(CALL QName(q ( ParamList(Param(Expr(1))) )))) ; "
       "Stmt(Call(EXEC QName(q ParamListEmpty(( ))))) ; Stmt(Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON "
       "GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(QName(u))))) ; "
       "Stmt(LockTable(LOCK LockTableItem(TableRefList(TableRef(Expr(QName(t))))))) ; Stmt(Set(SET x = 1)) ; "
       "Stmt(Show(SHOW x)) ; Stmt(Reset(RESET x)) ;) END) ;))",
       "///LOCK TABLE", ""},
  });
}

// Queries, DML and COMMENT ON in a body keep their own statement wrappers.
TEST_F(NzFixture, ProcedureBodyTakesQueriesDmlAndComments) {
  // The tree would be long, so only the opening of each statement is searched for. EXPLAIN holds a
  // complete DELETE, wrapper included, which is why its part reads ExplainFor(Stmt(Delete(.
  Parse(Proc("BEGIN SELECT a FROM t; INSERT INTO t SELECT b FROM u; UPDATE t SET a = 1; DELETE FROM t; "
             "EXPLAIN DELETE FROM t; COMMENT ON TABLE t IS 'x'; END;"));
  EXPECT_EQ(Messages(), "");
  std::string t = Tree();
  for (const char* part : {"Stmt(Select(", "Stmt(Insert(", "Stmt(Update(", "Stmt(Delete(", "ExplainFor(Stmt(Delete(",
                           "Stmt(CommentOn("})
    EXPECT_NE(t.find(part), std::string::npos) << part << " in " << t;
}

// The query value of an assignment or RETURN must give one value; the check
// runs after the parse and reports at the select list.
TEST_F(NzFixture, QueryValueReturnsOneValue) {
  // Such a value is a select list and its clauses without the word SELECT, so the tree has a
  // SelectListClause but no SelectClause. The columns follow from Proc: the body starts at column
  // 69 and "BEGIN y := " takes 11 characters, so the list a, b covers columns 80 to 83, the last
  // one included. "BEGIN RETURN " takes 13, which gives 82 to 85.
  RunBodies(*this, {
      {"BEGIN y := a FROM t WHERE k = 1; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(AssignStmt(AssignList(Assign(Lhs(QName(y)) := Rhs(Expr(SelectListClause("
       "SelectList(SelectItem(Expr(QName(a))))) From(FROM TableRefList(TableRef(Expr(QName(t))))) Where(WHERE "
       "Expr(Expr(QName(k)) = Expr(1))))))))) ;) END) ;))",
       "", ""},
      {"BEGIN y := a, b FROM t; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(AssignStmt(AssignList(Assign(Lhs(QName(y)) := Rhs(Expr(SelectListClause("
       "SelectList(SelectItem(Expr(QName(a))) , SelectItem(Expr(QName(b))))) From(FROM TableRefList(TableRef(Expr("
       "QName(t))))))))))) ;) END) ;))",
       "", "1:ERROR line 1, col 80, ending_line 1, ending_col 83: Query does not return a single value"},
      {"BEGIN RETURN a, b FROM t; END;",
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(SelectListClause(SelectList(SelectItem(Expr("
       "QName(a))) , SelectItem(Expr(QName(b))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))) ;) END) ;))",
       "", "1:ERROR line 1, col 82, ending_line 1, ending_col 85: Query does not return a single value"},
  });
  // The message comes from the deferred check, spans the select list.
  Parse(Proc("BEGIN y := a, b FROM t; END;"));
  // ASSERT ends the test here when the count is wrong, since the lines below read the message at
  // index 0.
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  ZK7NS::Message* m = ap_chunk_MessageAt(chunk, 0);
  // The source text is what tells this check apart from the parser's own errors; Messages does not
  // show it in the rows above.
  EXPECT_STREQ(m->m_source.data(), "AST (ACE)");
}

// Nesting depth costs parser stack only: deep IF and LOOP nests parse.
TEST_F(NzFixture, DeepNestingParses) {
  // Gives 180,000 characters of IF text and 150,000 of LOOP text, each with an empty innermost
  // body.
  const int depth = 10000;
  std::string ifs, loops;
  // All openers come first and all closers after them, so the constructs nest instead of following
  // one another. Each closer brings its own semicolon, which the enclosing level needs to end its
  // statement.
  for (int i = 0; i < depth; ++i) ifs += "IF a THEN ";
  for (int i = 0; i < depth; ++i) ifs += "END IF; ";
  for (int i = 0; i < depth; ++i) loops += "LOOP ";
  for (int i = 0; i < depth; ++i) loops += "END LOOP; ";
  for (const std::string* nest : {&ifs, &loops}) {
    // Only the result and the messages are checked. Do not add a Tree call here: the fixture's
    // printer recurses, and at this depth it could exhaust the call stack.
    EXPECT_TRUE(Parse(Proc("BEGIN " + *nest + "END;")));
    EXPECT_EQ(Messages(), "");
  }
}

}  // namespace
