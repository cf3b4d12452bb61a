// The DB2 LUW SQL PL statements: assignments (also the SET list of UPDATE),
// SIGNAL, RESIGNAL and GET DIAGNOSTICS, the control statements and the
// compound statement, with their trees, notes and messages.
#include <cstring>

#include "udb_fixture.h"

namespace {

using zk7test::Inner;
using zk7test::RunCases;
using zk7test::UdbFixture;

// A compound statement is the body of a routine: a chunk written as
// BEGIN ... END is parsed as the body of "CREATE PROCEDURE p" on the line
// before it, and its tree, notes and messages are shown as those of the
// block itself (the procedure adds none of its own).
struct UdbBodyFixture : UdbFixture {
  static constexpr const char* kHead = "CREATE PROCEDURE p\n";
  // Set by each Reset and read by Tree and Messages, which therefore describe the chunk of the
  // latest Reset or Parse.
  bool in_body = false;

  // Only the first five characters decide, in upper case and with no leading blank. "BEGIN END"
  // gets the procedure heading, while "UPDATE tab ..." and "MERGE INTO ..." go to the base fixture
  // as they are.
  void Reset(const std::string& t, unsigned int chunk_type) {
    in_body = t.compare(0, 5, "BEGIN") == 0;
    UdbFixture::Reset(in_body ? kHead + t : t, chunk_type);
  }
  // Resets first, so that the flag and the chunk belong to the same text. The shape check is given
  // the caller's text t, without the heading, and runs whether or not the parse succeeded.
  bool Parse(const std::string& t, unsigned int chunk_type = 1) {
    Reset(t, chunk_type);
    bool ok = p.DeepParse(completing, chunk, 0);
    zk7test::ExpectCleanTreeShapes(chunk, ok, t);
    return ok;
  }
  // Peels the procedure's nodes off the tree by plain text. The head string opens six nodes that
  // are still open where the block starts (Chunk, StmtList, Stmt, CreateProcedure, ProcedureBody
  // and the inner StmtList), and the tail holds their six closing parentheses.
  std::string Tree() {
    std::string tree = UdbFixture::Tree();
    const std::string head = "Chunk(StmtList(Stmt(CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) StmtList(";
    const std::string tail = "))))))";
    // A tree that does not start with the expected head is returned whole, so a failing case shows
    // what was really built. The size test comes before the subtraction below, which is unsigned
    // and would wrap on a shorter tree.
    if (!in_body || tree.compare(0, head.size(), head) != 0 || tree.size() < head.size() + tail.size()) return tree;
    // The block is put back under Chunk(StmtList(...)), the shape of a chunk holding just the
    // block, so Inner and the expected trees need not know about the procedure.
    return "Chunk(StmtList(" + tree.substr(head.size(), tree.size() - head.size() - tail.size()) + "))";
  }
  // Locations on the block's line are shown as line 1.
  std::string Messages() {
    std::string out = UdbFixture::Messages();
    if (!in_body) return out;
    for (const char* from : {"line 2,", "ending_line 2,"}) {
      std::string to = from;
      to.replace(to.size() - 2, 1, "1");
      // The search goes on behind the replaced text, so each hit is handled once and the loop
      // ends.
      for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, std::strlen(from), to);
    }
    return out;
  }
};

// The statement inside BEGIN ... END, and the block's tree around it.
std::string InBlock(const std::string& stmt) { return "BEGIN " + stmt + "; END"; }
// Adds the semicolon that InBlock puts after the statement, so inner must come without its last
// one. Several statements are joined with " ; " by the caller, and a tree that does not fit this
// frame is written out in full.
std::string BlockTree(const std::string& inner) { return "Block(BEGIN StmtList(" + inner + " ;) END)"; }

// Covers a single assignment; lists of several are spelled out in the cases. Both sides are
// inserted as given, so the caller chooses the node: "Expr(1)" for a number, but bare "TRUE" for a
// keyword value, which has no Expr around it.
std::string Set(const std::string& lhs, const std::string& rhs) {
  return "Stmt(AssignStmt(SET AssignList(Assign(Lhs(" + lhs + ") = Rhs(" + rhs + ")))))";
}

// Each case gives the text, its tree, its notes and its messages, in that order. The count warning
// covers the right side with its parentheses: in "UPDATE tab SET (a, bb) = (1, 2, 3)" these stand
// at columns 26 and 34, and two targets face three values. The array element a[1] takes (1, 2)
// without a warning, since its target is not a parenthesised list.
TEST_F(UdbBodyFixture, AssignmentStatement) {
  // Multiple assignments get the note in a procedure only; the parenthesised
  // forms build the within_parens value and the deferred count check.
  RunCases(*this, {
      {InBlock("SET a = 1, b = 2"),
       BlockTree("Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1))) , Assign(Lhs(QName(b)) = "
                 "Rhs(Expr(2))))))"),
       "/9.5.0//Multiply assignments in a single SET statement in a procedure", ""},
      {InBlock("SET (a, b) = (1, 2, 3)"), BlockTree(Set("( QName(a) , QName(b) )", "Expr(( Expr(Expr(1) , Expr(2) , Expr(3)) ))")),
       "", "2:WARNING line 1, col 20, ending_line 1, ending_col 28: Number of items in right and left sides of the SET statement does not match"},
      {InBlock("SET (a, b) = (SELECT x, y FROM t)"),
       BlockTree(Set("( QName(a) , QName(b) )",
                     "Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x))) , "
                     "SelectItem(Expr(QName(y)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))) ))")),
       "", ""},
      {InBlock("SET (a) = 1"), BlockTree(Set("( QName(a) )", "Expr(1)")), "", ""},
      {InBlock("SET a = default"), BlockTree(Set("QName(a)", "Expr(Default(default))")), "", ""},
      {InBlock("SET a = TRUE"), BlockTree(Set("QName(a)", "TRUE")), "", ""},
      // Only the whole words DEFAULT, TRUE and FALSE (any case) are the keyword values.
      {InBlock("SET a = False"), BlockTree(Set("QName(a)", "False")), "", ""},
      {InBlock("SET a = TRU"), BlockTree(Set("QName(a)", "Expr(QName(TRU))")), "", ""},
      {InBlock("SET a = falsey"), BlockTree(Set("QName(a)", "Expr(QName(falsey))")), "", ""},
      {InBlock("SET a = t.true"), BlockTree(Set("QName(a)", "Expr(QName(t . true))")), "", ""},
      {InBlock("SET isolation = 1"), BlockTree(Set("QName(isolation)", "Expr(1)")), "",
       "3:The name of the identifier might conflict with a keyword"},
      {InBlock("SET v = x > 1"), BlockTree(Set("QName(v)", "Expr(Expr(QName(x)) > Expr(1))")),
       "/9.7.0//Boolean expression in an assignment statement", ""},
      {InBlock("SET a..attr..b = 1"), BlockTree(Set("QName(a .. attr .. b)", "Expr(1)")), "", ""},
      {InBlock("SET x = (VALUES (1))"),
       BlockTree(Set("QName(x)", "Expr(( Expr(Expr(ValuesClause(VALUES ( Expr(Expr(1)) )))) ))")), "", ""},
      // A cursor variable takes a cursor value constructor.
      {InBlock("SET c = CURSOR FOR SELECT a FROM t"),
       BlockTree(Set("QName(c)", "Expr(CURSOR FOR Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
                                 "Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))")),
       "/9.7.0//CURSOR", ""},
      {InBlock("SET c = CURSOR WITH HOLD FOR s1"),
       BlockTree(Set("QName(c)", "Expr(CURSOR CursorWithHold(WITH HOLD) FOR QName(s1))")), "/9.7.0//CURSOR", ""},
      {InBlock("SET a[1] = (1, 2)"), BlockTree(Set("QName(a [ Index(Expr(1)) ])", "Expr(( Expr(Expr(1) , Expr(2)) ))")),
       "/9.5.0//Array element specification", ""},
      // The SET list of UPDATE: the same list, no note.
      {"UPDATE tab SET a = 1, (b, c) = (2, 3)",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(tab)))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1))) , "
       "Assign(Lhs(( QName(b) , QName(c) )) = Rhs(Expr(( Expr(Expr(2) , Expr(3)) ))))))",
       "", ""},
      {"UPDATE tab SET (a, bb) = (1, 2, 3)",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(tab)))) SET AssignList(Assign(Lhs(( QName(a) , QName(bb) )) = "
       "Rhs(Expr(( Expr(Expr(1) , Expr(2) , Expr(3)) ))))))",
       "", "2:WARNING line 1, col 26, ending_line 1, ending_col 34: Number of items in right and left sides of the SET statement does not match"},
  });
}

// The two statements build different trees: SIGNAL groups its parts under SqlState and
// SignalMessage, while RESIGNAL keeps the same words directly under ResignalStmt. Position decides
// between keyword and name. In "VALUE VALUE" the second word is the variable, and EXCEPTION before
// "=" is a variable but before "1 m =" starts the exception form. A keyword taken as a name gives
// the conflict message.
TEST_F(UdbBodyFixture, ConditionStatements) {
  // The MERGE case does not start with BEGIN and so is parsed without the procedure heading. It
  // shows that SIGNAL builds the same statement node there as in a block.
  RunCases(*this, {
      {InBlock("SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = 'x'"),
       BlockTree("Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE Expr('75000')) SignalMessage(SET MESSAGE_TEXT = Expr('x'))))"),
       "", ""},
      {InBlock("SIGNAL SQLSTATE v"), BlockTree("Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE Expr(QName(v)))))"),
       "/8.2.0//Variable name", ""},
      {InBlock("SIGNAL SQLSTATE VALUE VALUE"),
       BlockTree("Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE VALUE Expr(QName(VALUE)))))"), "/8.2.0//Variable name",
       "3:The name of the identifier might conflict with a keyword"},
      {InBlock("SIGNAL overflow"), BlockTree("Stmt(SignalStmt(SIGNAL SqlState(Expr(QName(overflow)))))"), "", ""},
      {InBlock("RESIGNAL"), BlockTree("Stmt(ResignalStmt(RESIGNAL))"), "", ""},
      {InBlock("RESIGNAL SQLSTATE VALUE '75000' SET MESSAGE_TEXT = 'x'"),
       BlockTree("Stmt(ResignalStmt(RESIGNAL SQLSTATE VALUE Expr('75000') SET MESSAGE_TEXT = Expr('x')))"), "", ""},
      {InBlock("RESIGNAL c1 SET MESSAGE_TEXT = m"),
       BlockTree("Stmt(ResignalStmt(RESIGNAL QName(c1) SET MESSAGE_TEXT = Expr(QName(m))))"), "", ""},
      // GET DIAGNOSTICS is not wrapped in a statement node.
      {InBlock("GET DIAGNOSTICS rc = RETURN_STATUS"), BlockTree("Todo(GET DIAGNOSTICS QName(rc) = RETURN_STATUS)"),
       "/0/8.1.1/Compatibility with previous versions of DB2: RETURN_STATUS", ""},
      {InBlock("GET DIAGNOSTICS rc = DB2_RETURN_STATUS"), BlockTree("Todo(GET DIAGNOSTICS QName(rc) = DB2_RETURN_STATUS)"),
       "/8.1.1//DB2_RETURN_STATUS", ""},
      {InBlock("GET DIAGNOSTICS EXCEPTION = ROW_COUNT"), BlockTree("Todo(GET DIAGNOSTICS QName(EXCEPTION) = ROW_COUNT)"),
       "", "3:The name of the identifier might conflict with a keyword"},
      {InBlock("GET DIAGNOSTICS EXCEPTION 1 m = MESSAGE_TEXT, t = DB2_TOKEN_STRING"),
       BlockTree("Todo(GET DIAGNOSTICS EXCEPTION 1 QName(m) = MESSAGE_TEXT , QName(t) = DB2_TOKEN_STRING)"),
       "/7.2.2//EXCEPTION ...", ""},
      // SIGNAL as the action of MERGE.
      {"MERGE INTO t USING s ON t.a = s.a WHEN MATCHED THEN SIGNAL SQLSTATE '75000'",
       "Merge(MERGE MergeInto(INTO TableRef(Expr(QName(t)))) MergeUsing(USING TableRef(Expr(QName(s)))) "
       "MergeOn(ON Expr(Expr(QName(t . a)) = Expr(QName(s . a)))) MergeMatched(WHEN MATCHED THEN "
       "Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE Expr('75000'))))))",
       "/8.1.2//MERGE statement", ""},
  });
}

// An empty body leaves no StmtList node at all: "ELSEIF a = 3 THEN ELSE" gives an Elsif that ends
// at THEN. A label in front of a loop is a sibling placed before the Stmt, whereas the one after
// END LOOP is an EndLabel inside the loop's node. "END WHILE w" without an opening label parses
// with no message.
TEST_F(UdbBodyFixture, ControlStatements) {
  // The semicolon belongs to the StmtList, so the cases add none after this text.
  const std::string set_b1 = "StmtList(" + Set("QName(b)", "Expr(1)") + " ;)";
  const std::string set_b2 = "StmtList(" + Set("QName(b)", "Expr(2)") + " ;)";
  // Left open on purpose: the caller appends the number and two parentheses. With "1))" it becomes
  // Expr(Expr(QName(a)) = Expr(1)).
  const std::string a_is = "Expr(Expr(QName(a)) = Expr(";
  // The tree of "SELECT a FROM t", balanced in itself, so it can be placed under ForLoopCursor,
  // after RETURN or between parentheses.
  const std::string query = "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) "
                            "From(FROM TableRefList(TableRef(Expr(QName(t))))))";
  RunCases(*this, {
      // ELSEIF parts in order, an empty one without a body, before ELSE.
      {InBlock("IF a = 1 THEN SET b = 1; ELSEIF a = 2 THEN SET b = 2; ELSEIF a = 3 THEN ELSE SET b = 1; END IF"),
       BlockTree("Stmt(IfStmt(IF " + a_is + "1)) THEN " + set_b1 + " Elsif(ELSEIF " + a_is + "2)) THEN " + set_b2 +
                 ") Elsif(ELSEIF " + a_is + "3)) THEN) Else(ELSE " + set_b1 + ") END IF))"),
       "", ""},
      {InBlock("IF a THEN END IF"), BlockTree("Stmt(IfStmt(IF Expr(QName(a)) THEN END IF))"), "", ""},
      {InBlock("CASE WHEN a = 1 THEN SET b = 1; ELSE SET b = 2; END CASE"),
       BlockTree("Stmt(CaseStmt(CASE CaseStmtWhen(WHEN " + a_is + "1)) THEN " + set_b1 + ") CaseStmtElse(ELSE " + set_b2 +
                 ") END CASE))"),
       "", ""},
      {InBlock("CASE a WHEN 1 THEN SET b = 1; WHEN 2 THEN SET b = 2; END CASE"),
       BlockTree("Stmt(CaseStmt(CASE Expr(QName(a)) CaseStmtWhen(WHEN Expr(1) THEN " + set_b1 +
                 ") CaseStmtWhen(WHEN Expr(2) THEN " + set_b2 + ") END CASE))"),
       "", ""},
      {InBlock("l1: LOOP LEAVE l1; END LOOP l1"),
       "Block(BEGIN StmtList(Label(l1 :) Stmt(LoopStmt(LOOP StmtList(Stmt(LeaveStmt(LEAVE l1)) ;) END LOOP EndLabel(l1))) ;) END)",
       "", ""},
      {InBlock("WHILE a < 10 DO END WHILE w"),
       BlockTree("Stmt(WhileStmt(WHILE Expr(Expr(QName(a)) < Expr(10)) DO END WHILE EndLabel(w)))"), "", ""},
      {InBlock("REPEAT SET b = 1; UNTIL a = 1 END REPEAT"),
       BlockTree("Stmt(RepeatUntilStmt(REPEAT " + set_b1 + " UNTIL " + a_is + "1)) END REPEAT))"), "", ""},
      {InBlock("FOR r AS SELECT a FROM t DO SET b = 1; END FOR"),
       BlockTree("Stmt(CursorForStmt(FOR LoopIndexDecl(QName(r)) AS ForLoopCursor(" + query + ") DO " + set_b1 +
                 " END FOR))"),
       "", ""},
      {InBlock("FOR r AS c1 CURSOR WITH HOLD FOR SELECT a FROM t DO END FOR"),
       BlockTree("Stmt(CursorForStmt(FOR LoopIndexDecl(QName(r)) AS ForLoopCursor(CursorForClause(QName(c1) CURSOR WITH "
                 "HOLD FOR) " + query + ") DO END FOR))"),
       "/8.1.2//WITH HOLD", ""},
      {"BEGIN ITERATE l1; GOTO l2; RETURN; RETURN a > 1; RETURN SELECT a FROM t; END",
       "Block(BEGIN StmtList(Stmt(IterateStmt(ITERATE l1)) ; Stmt(GotoStmt(GOTO l2)) ; Stmt(ReturnStmt(RETURN)) ; "
       "Stmt(ReturnStmt(RETURN Expr(Expr(QName(a)) > Expr(1)))) ; Stmt(ReturnStmt(RETURN " + query + ")) ;) END)",
       "/9.7.1//BOOLEAN expression to be returned", ""},
      {InBlock("RETURN (SELECT a FROM t)"), BlockTree("Stmt(ReturnStmt(RETURN Expr(( " + query + " ))))"), "", ""},
      {InBlock("RETURN (VALUES (1))"),
       BlockTree("Stmt(ReturnStmt(RETURN Expr(( Expr(Expr(ValuesClause(VALUES ( Expr(Expr(1)) )))) ))))"), "", ""},
  });
}

// An empty block has no StmtList and gives two notes, shown in one string with "|" between them.
// The empty IF, WHILE and FOR bodies in ControlStatements give none. A nested block is wrapped in
// Stmt, while the outermost one stands directly under the list.
TEST_F(UdbBodyFixture, CompoundStatement) {
  RunCases(*this, {
      {"BEGIN END", "Block(BEGIN END)", "0///Empty statement-list|/9.1.0//Empty statement-list", ""},
      {"BEGIN lbl : SET a = 1; END",
       "Block(BEGIN StmtList(Label(lbl :) " + Set("QName(a)", "Expr(1)") + " ;) END)", "", ""},
      {"BEGIN NOT ATOMIC BEGIN ATOMIC SET a = 1; END; END l1",
       "Block(BEGIN NOT ATOMIC StmtList(Stmt(Block(BEGIN ATOMIC StmtList(" + Set("QName(a)", "Expr(1)") +
           " ;) END)) ;) END EndLabel(l1))",
       "", ""},
  });
}

// A DB2 PL/SQL element target needs the PL/SQL extension; other targets do not.
TEST_F(UdbBodyFixture, PlSqlElementTarget) {
  // The first target, a(1), has the PL/SQL form and the second, b, is a plain name, so the one
  // text covers both kinds.
  const char* in = "BEGIN SET a(1) = 2; SET b = 3; END";
  Parse(in);
  // The element target gets its full tree even without the extension; the setting shows in the
  // messages, not in the tree.
  EXPECT_EQ(Inner(Tree()), BlockTree("Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(a ( Expr(Expr(1)) ))) = Rhs(Expr(2))))))"
                                     " ; " + Set("QName(b)", "Expr(3)")));
  // Taken before the Reset below starts the second run, and printed if the check fails. The check
  // looks only for the "1:" prefix, not for the wording.
  const std::string without = Messages();
  EXPECT_NE(without.find("1:"), std::string::npos) << without;
  // Parse would reset and parse in one call, leaving no point at which to change the chunk. Here
  // the extension has to be set after Reset and before DeepParse.
  Reset(in, 1);
  // The bit is added to the extensions already set, so the others stay as they were.
  chunk->SetLanguageExtensions(chunk->GetLanguageExtensions() | 8);
  EXPECT_TRUE(p.DeepParse(false, chunk, 0));
  // No message at all may remain, neither for a(1) nor for b.
  EXPECT_EQ(Messages(), "");
}

// The declaration section: an RPN_Stmt over RPN_DeclSet first in the body.
std::string Decls(const std::string& decls, const std::string& rest = "") {
  // Unlike BlockTree, this adds no semicolon: decls carries its own inside DeclSet. A non-empty
  // rest must begin with a blank and end with its semicolon, as in " " + Set(...) + " ;".
  return "Block(BEGIN StmtList(Stmt(DeclSet(" + decls + "))" + rest + ") END)";
}

// The word CURSOR leads to two trees: "c CURSOR" alone declares a variable of that type and gives
// a note, while "c1 CURSOR ... FOR" with a query is a CursorSpec and gives none. Where such a
// variable is also assigned a cursor value, the note appears twice, once for each place. A handler
// gets the notes about mixed conditions for SQLEXCEPTION together with NOT FOUND, but not for
// SQLEXCEPTION alone or for an SQLSTATE value with a condition name.
TEST_F(UdbBodyFixture, CompoundDeclarations) {
  // The action of a handler lies inside its ExceptionHandlerDecl and has no semicolon of its own;
  // the one that follows closes the declaration in DeclSet.
  const std::string set_flag = Set("QName(flag)", "Expr(1)");
  RunCases(*this, {
      {"BEGIN DECLARE x INT DEFAULT 0; SET x = 1; END",
       Decls("DECLARE VariableDecl(x DataType(QName(INT)) Default(DEFAULT Expr(0))) ;", " " + Set("QName(x)", "Expr(1)") + " ;"),
       "", ""},
      {"BEGIN DECLARE a, b INTEGER; END", Decls("DECLARE VariableDecl(a , b DataType(QName(INTEGER))) ;"), "", ""},
      // DEFAULT before "(" reaches the parser as a name.
      {"BEGIN DECLARE x INT DEFAULT (a * 2); END",
       Decls("DECLARE VariableDecl(x DataType(QName(INT)) Default(DEFAULT Expr(( Expr(Expr(QName(a)) * Expr(2)) )))) ;"), "",
       ""},
      {"BEGIN DECLARE c CURSOR; SET c = CURSOR FOR SELECT a FROM t; END",
       Decls("DECLARE VariableDecl(c DataType(QName(CURSOR))) ;",
             " " + Set("QName(c)", "Expr(CURSOR FOR Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
                                   "Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))") + " ;"),
       "/9.7.0//CURSOR|/9.7.0//CURSOR", ""},
      // A string default is a constant, not a name taken by the identifier recovery.
      {"BEGIN DECLARE SQLSTATE CHAR(5) DEFAULT '00000'; END",
       Decls("DECLARE VariableDecl(SQLSTATE DataType(QName(CHAR) ( Size(5) )) Default(DEFAULT Expr('00000'))) ;"), "", ""},
      {"BEGIN DECLARE c INT CONSTANT 5; END", Decls("DECLARE ConstantDecl(c DataType(QName(INT)) Default(CONSTANT Expr(5))) ;"),
       "/9.7.0//CONSTANT", ""},
      {"BEGIN DECLARE rs RESULT_SET_LOCATOR VARYING; END",
       Decls("DECLARE VariableDecl(rs DataType(QName(Identifier(RESULT_SET_LOCATOR VARYING)))) ;"), "", ""},
      {"BEGIN DECLARE s1 STATEMENT; END", Decls("DECLARE StatementDecl(s1 STATEMENT) ;"), "", ""},
      {"BEGIN DECLARE c1 CURSOR WITH HOLD FOR SELECT a FROM t; END",
       Decls("DECLARE CursorSpec(QName(c1) CURSOR CursorWithHold(WITH HOLD) FOR Expr(SelectClause(SELECT "
             "SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))) ;"),
       "", ""},
      {"BEGIN DECLARE CONTINUE HANDLER FOR SQLEXCEPTION, NOT FOUND SET flag = 1; END",
       Decls("DECLARE ExceptionHandlerDecl(CONTINUE HANDLER FOR ConditionValue(SQLEXCEPTION) , ConditionValue(NOT FOUND) " +
             set_flag + ") ;"),
       "0///More than one of (SQLEXCEPTION, SQLWARNING, NOT FOUND) in HANDLER declaration|"
       "/9.1.0//More than one of (SQLEXCEPTION, SQLWARNING, NOT FOUND) in HANDLER declaration",
       ""},
      {"BEGIN DECLARE EXIT HANDLER FOR SQLEXCEPTION SET flag = 1; END",
       Decls("DECLARE ExceptionHandlerDecl(EXIT HANDLER FOR ConditionValue(SQLEXCEPTION) " + set_flag + ") ;"), "", ""},
      {"BEGIN DECLARE EXIT HANDLER FOR SQLSTATE '23505', overflow SET flag = 1; END",
       Decls("DECLARE ExceptionHandlerDecl(EXIT HANDLER FOR ConditionValue(SQLSTATE Expr('23505')) , "
             "ConditionValue(Expr(overflow)) " + set_flag + ") ;"),
       "", ""},
      {"BEGIN DECLARE UNDO HANDLER FOR federated, c1 BEGIN END; END",
       Decls("DECLARE ExceptionHandlerDecl(UNDO HANDLER FOR ConditionValue(QName(federated)) , "
             "ConditionValue(Expr(c1)) Stmt(Block(BEGIN END))) ;"),
       "0///Empty statement-list|/9.1.0//Empty statement-list",
       "3:The name of the identifier might conflict with a keyword"},
  });
  // The keywords taken as names become identifiers.
  Parse("BEGIN DECLARE EXIT HANDLER FOR federated, SQLSTATE RESIGNAL; END");
  // KindOf looks at the result of the latest Parse, so these checks must stay directly after it.
  // SQLSTATE is followed by RESIGNAL here instead of a state value, so it is read as a condition
  // name, unlike in "SQLSTATE '23505'" above.
  EXPECT_EQ(KindOf("federated"), "Identifier_");
  EXPECT_EQ(KindOf("SQLSTATE"), "Identifier_");
  // One message for each of the two words, joined with "|".
  EXPECT_EQ(Messages(), "3:The name of the identifier might conflict with a keyword|"
                        "3:The name of the identifier might conflict with a keyword");
}

// Deep nesting is read by the parser's stacks: no action recurses over it.
TEST_F(UdbBodyFixture, DeepNesting) {
  // Levels inside the outer block added below, so the BEGIN text holds 301 blocks in all.
  const int depth = 300;
  std::string begin_in, if_in, loop_in;
  for (int i = 0; i < depth; ++i) {
    begin_in += "BEGIN ";
    if_in += "IF a = 1 THEN ";
    loop_in += "LOOP ";
  }
  // The innermost body needs a statement: an empty block would add notes.
  begin_in += "SET a = 1;";
  if_in += "SET a = 1;";
  // No label l is declared in this text, and the parse is still expected to give no message.
  loop_in += "LEAVE l;";
  // Each nested END carries a semicolon, since it ends a statement of the level around it. With a
  // depth of 2 the finished text is "BEGIN BEGIN BEGIN SET a = 1; END; END; END".
  for (int i = 0; i < depth; ++i) {
    begin_in += " END;";
    if_in += " END IF;";
    loop_in += " END LOOP;";
  }
  for (const std::string& body : {begin_in, if_in, loop_in}) {
    // The outer block makes the IF and LOOP texts start with BEGIN too, so all three are parsed as
    // a procedure body. Its END has no semicolon, as in the other cases.
    const std::string in = "BEGIN " + body + " END";
    // Only success and the absence of messages are compared, not the tree, though Parse still runs
    // its shape check. The texts run to thousands of characters, and the first 40 are enough to
    // tell which of the three failed.
    EXPECT_TRUE(Parse(in)) << body.substr(0, 40);
    EXPECT_EQ(Messages(), "") << body.substr(0, 40);
  }
}

}  // namespace
