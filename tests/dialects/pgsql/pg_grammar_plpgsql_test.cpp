// The PostgreSQL grammar of CREATE FUNCTION, routine bodies and PL/pgSQL:
// parameters, return types and attributes with their duplicate-clause
// messages, SQL and PL/pgSQL bodies in both quoting styles, declarations,
// control statements, dynamic SQL, cursors, RAISE, PERFORM, SELECT INTO,
// DO blocks and deep nesting.
#include <string>
#include <vector>

#include "pg_fixture.h"

namespace {

using zk7test::Case;
using zk7test::Inner;
using zk7test::PgFixture;

// Passed as the second argument of Parse. The tests of this file that read a routine body rely on
// it, since they expect statement nodes between the quotes.
constexpr unsigned int kCreateFunction = 50;  // chunk type: bodies read as code
// The counterpart for DO blocks, used by DoBlocks and by the later parts of DeepNesting.
constexpr unsigned int kDo = 150;

// Runs rows for a given chunk type, which RunCases has no argument for. Tree, notes and messages
// are compared as whole strings, so an empty field asserts that nothing was reported. The checks
// are EXPECT ones, so a failing row prints its input and the rows after it still run.
void RunTyped(PgFixture& f, unsigned int chunk_type, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    f.Parse(c.input, chunk_type);
    EXPECT_EQ(Inner(f.Tree()), c.tree) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

// The tree of the first statement inside a PL/pgSQL function body, from the
// RPN_StmtList of the block's statements on.
std::string BodyStatements(PgFixture& f, const std::string& statements, const std::string& declare = "") {
  // The declare text is joined directly to BEGIN, so a caller that passes one must end it with
  // white space. The statements get a space on both sides and must bring their own semicolons.
  f.Parse("CREATE FUNCTION f() RETURNS int AS $$ " + declare + "BEGIN " + statements + " END $$ LANGUAGE plpgsql",
          kCreateFunction);
  std::string tree = f.Tree();
  // The first BEGIN in the tree is the one of the function's own block, as long as the declare
  // text holds none. A block nested in the statements comes later and does not disturb the search.
  std::size_t at = tree.find("BEGIN ");
  // Without a block there is nothing to cut out. The raw tree and the messages are returned
  // instead, so the failing comparison shows why the parse went wrong.
  if (at == std::string::npos) return tree + " / " + f.Messages();
  // Searching from the end finds the END that closes the outer block, even if the statements
  // contain blocks of their own. Endings such as END IF or END LOOP do not match, because the
  // search text wants the parenthesis right after END.
  std::size_t end = tree.rfind(" END)");
  // The 6 is the length of "BEGIN " with its space. For RETURN; the tree holds BEGIN
  // StmtList(Stmt(ReturnStmt(RETURN)) ;) END) and the cut leaves StmtList(Stmt(ReturnStmt(RETURN))
  // ;). The statements must not be empty, since BEGIN and END would then share the single space
  // both searches rely on.
  std::string inner = tree.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
  // Messages are added after a slash, so a row without that part also asserts that the statements
  // gave no message. The row for RETURN FROM t; uses this to check the tree and the message in one
  // string.
  return f.Messages().empty() ? inner : inner + " / " + f.Messages();
}

// The text stops just before the column number, and each row adds its own, such as "47, offset
// 46". Being a plain pointer, it has to be turned into a std::string before a literal can be added
// to it.
const char* kDuplicate = "1:duplicate or conflicting clause, which is (already) specified on line 1, col ";

// The language decides what becomes of the AS string. For plpgsql it is opened up: the apostrophes
// turn into separate tokens with a statement list between them. For C it stays one literal, which
// is why the rows about parameters, return types and attributes use C with dummy bodies such as
// 'x'. It also allows the two-string form with an object file and a symbol.
TEST_F(PgFixture, CreateFunctionShapes) {
  // RETURNS may be left out, as the row with two OUT parameters shows. A parameter name may be
  // missing as well: IN t.col%TYPE has only a type, and its dotted name goes into DataTypeAnchor.
  // Defaults are accepted after DEFAULT and after an equals sign.
  RunTyped(*this, kCreateFunction, {
      {"CREATE FUNCTION f(a integer, OUT b text DEFAULT 'x') RETURNS integer AS 'BEGIN END' LANGUAGE plpgsql",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(QName(a) "
       "DataType(QName(integer))) , ParamDeclItem(OUT QName(b) DataType(QName(text)) Default(DEFAULT "
       "Expr('x')))) ) Returns(RETURNS DataType(QName(integer))) AS ' StmtList(Stmt(Block(BEGIN END))) ' "
       "RoutineLanguage(LANGUAGE plpgsql)))",
       "", ""},
      {"CREATE OR REPLACE FUNCTION f() RETURNS SETOF RECORD AS 'obj.so', 'sym' LANGUAGE C STRICT",
       "CreateFunction(CREATE OR REPLACE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(SETOF DataType(QName(RECORD)))) AS 'obj.so' , 'sym' RoutineLanguage(LANGUAGE C) STRICT))", "", ""},
      {"CREATE FUNCTION f(x integer, y text) RETURNS TABLE (x integer, y text) AS 'q' LANGUAGE c",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(QName(x) "
       "DataType(QName(integer))) , ParamDeclItem(QName(y) DataType(QName(text)))) ) Returns(RETURNS "
       "DataType(Table(TABLE ( RelationalProperties(ColumnSpec(QName(x) DataType(QName(integer))) , "
       "ColumnSpec(QName(y) DataType(QName(text)))) )))) AS 'q' RoutineLanguage(LANGUAGE c)))", "", ""},
      {"CREATE FUNCTION f(IN t.col%TYPE, r tab%ROWTYPE, VARIADIC v int[] = 1) RETURNS t.col%TYPE AS 'x' LANGUAGE c",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(IN "
       "DataType(DataTypeAnchor(QName(t . col) % TYPE))) , ParamDeclItem(QName(r) "
       "DataType(DataTypeAnchor(QName(tab) % ROWTYPE))) , ParamDeclItem(VARIADIC QName(v) "
       "DataType(DataType(QName(int)) ArrayBounds(EmptyBound([ ]))) Default(= Expr(1)))) ) Returns(RETURNS "
       "DataType(DataTypeAnchor(QName(t . col) % TYPE))) AS 'x' RoutineLanguage(LANGUAGE c)))", "", ""},
      {"CREATE FUNCTION f(OUT a int, OUT b int) AS 'x' LANGUAGE c",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(OUT QName(a) "
       "DataType(QName(int))) , ParamDeclItem(OUT QName(b) DataType(QName(int)))) ) AS 'x' "
       "RoutineLanguage(LANGUAGE c)))", "", ""},
      {"CREATE FUNCTION f() RETURNS int AS 'x' LANGUAGE c IMMUTABLE CALLED ON NULL INPUT EXTERNAL SECURITY "
       "DEFINER COST 10 ROWS 5 WINDOW WITH (isStrict, isCachable) SET search_path = public SET work_mem FROM CURRENT",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) AS 'x' RoutineLanguage(LANGUAGE c) IMMUTABLE OnNullInput(CALLED ON NULL INPUT) "
       "EXTERNAL SECURITY DEFINER COST 10 ROWS 5 WINDOW Todo(WITH ( isStrict , isCachable )) SET "
       "FunctionConfigOption(QName(search_path) = Expr(QName(public))) SET FunctionConfigOption(QName(work_mem) "
       "FROM CURRENT)))", "", ""},
  });
}

// Repeats are judged by what a clause sets, not by its wording: STRICT clashes with RETURNS NULL
// ON NULL INPUT, and SECURITY INVOKER with EXTERNAL SECURITY DEFINER. SET is the exception and may
// be repeated, even for the same name. Only messages are checked here, not trees.
TEST_F(PgFixture, RoutineAttributesRepeatedOnce) {
  // The attribute text is placed after a fixed function head, and the messages must match exactly.
  // An empty second field means that the list is accepted silently.
  struct Row {
    std::string attributes;
    std::string messages;
  };
  // Positions count from the start of the whole statement and point to the earlier clause. The
  // head built in the loop is 46 characters long with its final space, so the first attribute is
  // at column 47, offset 46. IMMUTABLE comes 13 characters later, after "LANGUAGE sql ", at offset
  // 59. A second AS clashes with the one in the head, at offset 32.
  const std::vector<Row> rows = {
      {"LANGUAGE sql IMMUTABLE VOLATILE",
       "1:using VOLATILE together with IMMUTABLE on line 1, col 60, offset 59 is not allowed"},
      {"LANGUAGE c LANGUAGE sql", std::string(kDuplicate) + "47, offset 46"},
      {"STRICT RETURNS NULL ON NULL INPUT", std::string(kDuplicate) + "47, offset 46"},
      {"LANGUAGE c AS 'y'", std::string(kDuplicate) + "33, offset 32"},
      {"COST 1 COST 2 ROWS 3", std::string(kDuplicate) + "47, offset 46"},
      {"WINDOW WINDOW", "1:duplicate keyword, WINDOW is already specified on line 1, col 47, offset 46"},
      {"SECURITY INVOKER EXTERNAL SECURITY DEFINER", std::string(kDuplicate) + "47, offset 46"},
      {"SET a = 1 SET b = 2 SET a TO 3 LANGUAGE c STABLE STRICT", ""},
  };
  for (const Row& r : rows) {
    // Changing this head, even by one space, shifts the columns and offsets expected in the rows
    // above.
    Parse("CREATE FUNCTION f() RETURNS int AS 'SELECT 1' " + r.attributes, kCreateFunction);
    EXPECT_EQ(Messages(), r.messages) << r.attributes;
  }
}

// In most rows the language comes only after the body, yet the body must already be read in that
// language; the last row has the opposite order and must give the same kind of body. An SQL body
// has a statement list without BEGIN and END, while a PL/pgSQL body is a block that may have a
// conflict option and a label before it.
TEST_F(PgFixture, RoutineBodies) {
  // A single SQL statement may omit its semicolon, but of two statements the last needs one too,
  // or the parse is expected to fail. In an apostrophe-quoted body the inner literals keep their
  // doubled quotes in the tree: ''a''''b'' is shown just as it was written. The semicolon after
  // the final END stands outside the StmtList, next to the closing quote.
  RunTyped(*this, kCreateFunction, {
      {"CREATE FUNCTION f() RETURNS int AS $$ SELECT 1 $$ LANGUAGE sql",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) AS $$ StmtList(Stmt(Block(StmtList(Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)))))))))))) $$ RoutineLanguage(LANGUAGE sql)))", "", ""},
      {"CREATE FUNCTION f() RETURNS void AS $b$ DELETE FROM t; SELECT 1; $b$ LANGUAGE sql",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(void))) AS $b$ StmtList(Stmt(Block(StmtList(Stmt(Delete(DELETE FROM "
       "TableRefList(TableRef(Expr(QName(t)))))) ; Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)))))))) ;)))) $b$ RoutineLanguage(LANGUAGE sql)))", "", ""},
      {"CREATE FUNCTION f() RETURNS void AS $$ DELETE FROM t; SELECT 1 $$ LANGUAGE sql",
       "-", "", "1:Expecting: "},
      {"CREATE FUNCTION f() RETURNS int AS $$ BEGIN END $$ LANGUAGE plpgsql",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) AS $$ StmtList(Stmt(Block(BEGIN END))) $$ RoutineLanguage(LANGUAGE plpgsql)))",
       "", ""},
      {"CREATE FUNCTION f() RETURNS int AS $$ #variable_conflict use_column <<outer>> DECLARE BEGIN RETURN 1; "
       "END outer; $$ LANGUAGE plpgsql",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) AS $$ VariableConflict(# variable_conflict QName(use_column)) Label(<< outer >>) "
       "StmtList(Stmt(Block(StmtList(Stmt(EmptyDeclSet(DECLARE))) BEGIN StmtList(Stmt(ReturnStmt(RETURN "
       "Expr(1))) ;) END EndLabel(outer)))) ; $$ RoutineLanguage(LANGUAGE plpgsql)))", "", ""},
      {"CREATE FUNCTION f() RETURNS text AS 'BEGIN RETURN ''a''''b''; END;' LANGUAGE plpgsql",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(text))) AS ' StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(''a''''b''))) "
       ";) END))) ; ' RoutineLanguage(LANGUAGE plpgsql)))", "", ""},
      {"CREATE FUNCTION f() RETURNS int LANGUAGE plpgsql AS 'BEGIN END'",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) RoutineLanguage(LANGUAGE plpgsql) AS ' StmtList(Stmt(Block(BEGIN END))) '))", "", ""},
  });
  // The tree already shows the label between its brackets, but not the kind of its token, so that
  // needs a lookup of its own.
  Parse("CREATE FUNCTION f() RETURNS int AS $$ <<lbl>> BEGIN RETURN 1; END $$ LANGUAGE plpgsql", kCreateFunction);
  EXPECT_EQ(KindOf("lbl"), "Label");
}

// Where the closing label goes depends on the depth. For a nested block it follows the finished
// Stmt in the enclosing list, whereas for the body's outermost block, as RoutineBodies shows, it
// lies inside Block right after END. The opening label comes before the Stmt and is not part of
// it.
TEST_F(PgFixture, NestedBlocksAndHandlers) {
  // One handler can name several conditions joined by OR, mixing condition names with SQLSTATE
  // codes, and each WHEN starts an Exception node of its own. The bare RAISE in the second handler
  // has no argument nodes.
  RunTyped(*this, kCreateFunction, {
      {"CREATE FUNCTION f() RETURNS int AS $$ BEGIN <<inner>> DECLARE x int; BEGIN x := 1; "
       "EXCEPTION WHEN division_by_zero OR SQLSTATE '22012' THEN NULL; WHEN OTHERS THEN RAISE; END inner; "
       "END $$ LANGUAGE plpgsql",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) AS $$ StmtList(Stmt(Block(BEGIN StmtList(Label(<< inner >>) "
       "Stmt(Block(StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(x) DataType(QName(int))) ;))) BEGIN "
       "StmtList(Stmt(AssignStmt(Assign(Lhs(QName(x)) := Rhs(Expr(1))))) ;) ExceptionBlock(EXCEPTION "
       "Exception(WHEN QName(division_by_zero) OR SQLSTATE '22012' THEN StmtList(Stmt(NullStmt(NULL)) ;)) "
       "Exception(WHEN OTHERS THEN StmtList(Stmt(RaiseStmt(RAISE)) ;))) END)) EndLabel(inner) ;) END))) $$ "
       "RoutineLanguage(LANGUAGE plpgsql)))", "", ""},
  });
  // A smaller body is enough for the kind check. Here the label names a block inside another,
  // while the check in RoutineBodies covers the label of the outermost block.
  Parse("CREATE FUNCTION f() RETURNS int AS $$ BEGIN <<inner>> BEGIN NULL; END inner; END $$ LANGUAGE plpgsql",
        kCreateFunction);
  EXPECT_EQ(KindOf("inner"), "Label");
}

// BodyStatements cannot serve here, since it returns what follows BEGIN and the declarations stand
// before it. These rows therefore use an empty block and cut out the part in front of BEGIN.
TEST_F(PgFixture, Declarations) {
  struct Row {
    std::string declare;
    std::string tree;  // the declare section's value
  };
  // A lone DECLARE gives an EmptyDeclSet in place of a DeclSet. When the word is repeated between
  // declarations, an EmptyDeclSet marks the spot inside the one DeclSet, and the declarations
  // after it stay in the same list. Variables, constants, aliases, renames and cursors each have
  // their own node type but share that list.
  const std::vector<Row> rows = {
      {"DECLARE", "StmtList(Stmt(EmptyDeclSet(DECLARE)))"},
      {"DECLARE a int; DECLARE b int;",
       "StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(a) DataType(QName(int))) ; EmptyDeclSet(DECLARE) "
       "VariableDecl(QName(b) DataType(QName(int))) ;)))"},
      {"DECLARE n integer NOT NULL := 0; c CONSTANT text DEFAULT 'x'; b boolean = t;",
       "StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(n) DataType(QName(integer)) Constraint(NOT NULL) "
       "Default(:= Expr(0))) ; ConstantDecl(QName(c) CONSTANT DataType(QName(text)) Default(DEFAULT Expr('x'))) ; "
       "VariableDecl(QName(b) DataType(QName(boolean)) Default(= t)) ;)))"},
      {"DECLARE v tab.col%TYPE; r RECORD; o ALIAS FOR p; RENAME old TO new;",
       "StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName(v) DataType(DataTypeAnchor(QName(tab . col) % TYPE))) ; "
       "VariableDecl(QName(r) DataType(QName(RECORD))) ; AliasDecl(QName(o) Alias(ALIAS FOR QName(p))) ; "
       "RenameAlias(RENAME QName(old) TO NewName(QName(new))) ;)))"},
      {"DECLARE c NO SCROLL CURSOR (a int, b text) IS SELECT a FROM t;",
       "StmtList(Stmt(DeclSet(DECLARE CursorSpec(QName(c) CursorScroll(NO SCROLL) CURSOR ( "
       "ParamDeclList(ParamDeclItem(QName(a) DataType(QName(int))) , ParamDeclItem(QName(b) "
       "DataType(QName(text)))) ) IS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
       "Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))) ;)))"},
  };
  for (const Row& r : rows) {
    Parse("CREATE FUNCTION f() RETURNS int AS $$ " + r.declare + " BEGIN END $$ LANGUAGE plpgsql", kCreateFunction);
    std::string tree = Tree();
    // The first Block is the body's own. Its declare section begins 6 characters further on, after
    // "Block(".
    std::size_t from = tree.find("Block(");
    // This marker relies on the empty body in the text above. With a statement in the block, BEGIN
    // would no longer be followed directly by END.
    std::size_t to = tree.find(" BEGIN END");
    // An ASSERT is used because the cut below makes no sense without a block: npos + 6 would wrap
    // round to a small index. It leaves the whole test, so the remaining rows are not tried after
    // such a failure.
    ASSERT_NE(from, std::string::npos) << r.declare << " " << Messages();
    EXPECT_EQ(tree.substr(from + 6, to - from - 6), r.tree) << r.declare;
    EXPECT_EQ(Messages(), "") << r.declare;
  }
}

// Several statements take an expression that may go on like a query without the word SELECT.
// RETURN count(*) FROM t WHERE c is wrapped in a SelectClause that has no SELECT token, and IF x
// FROM t keeps its From next to the condition. FROM without an expression before it still yields a
// tree, but with a message.
TEST_F(PgFixture, ControlStatements) {
  struct Row {
    std::string statements;
    std::string tree;  // the block's statement list
  };
  // What follows IN selects the node for FOR: a range with two dots gives ForStmt, while a cursor
  // call, a query, DELETE with RETURNING or EXECUTE gives CursorForStmt. ELSIF and ELSEIF are two
  // spellings of one Elsif node. EXIT l shows its target as EndLabel, the same node that END LOOP
  // l uses. In the UNION row, ORDER BY applies to the whole union and not to its second half.
  const std::vector<Row> rows = {
      {"RETURN;", "StmtList(Stmt(ReturnStmt(RETURN)) ;)"},
      {"DECLARE c CURSOR FOR SELECT 1; BEGIN NULL; END;",
       "StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE CursorSpec(QName(c) CURSOR FOR Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1))))))) ;))) BEGIN StmtList(Stmt(NullStmt(NULL)) ;) END)) ;)"},
      {"RETURN NEXT x;", "StmtList(Stmt(ReturnStmt(RETURN NEXT Expr(QName(x)))) ;)"},
      {"RETURN count(*) FROM t WHERE c;",
       "StmtList(Stmt(ReturnStmt(RETURN Expr(SelectClause(SelectListClause(SelectList(SelectItem(Expr(QName(count "
       "( ParamList(Param(Expr(QName(*)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t))))) Where(WHERE "
       "Expr(QName(c)))))) ;)"},
      {"RETURN FROM t;",
       "StmtList(Stmt(ReturnStmt(RETURN From(FROM TableRefList(TableRef(Expr(QName(t))))))) ;) / 1:Expression "
       "expected when FROM... is used"},
      {"RETURN QUERY EXECUTE 'select ' || n USING a;",
       "StmtList(Stmt(ReturnStmt(RETURN QUERY QueryExecute(EXECUTE Expr(Expr('select ') || Expr(QName(n))) USING "
       "ParamList(Param(Expr(QName(a))))))) ;)"},
      {"RETURN QUERY SELECT a FROM t;",
       "StmtList(Stmt(ReturnStmt(RETURN QUERY Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
       "Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))) ;)"},
      {"RETURN QUERY (SELECT 1) UNION SELECT 2 ORDER BY 1;",
       "StmtList(Stmt(ReturnStmt(RETURN QUERY Expr(Expr(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr(1)))))) )) UNION Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(2))))))) "
       "OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(1))))))) ;)"},
      {"IF x FROM t THEN NULL; ELSIF a THEN NULL; ELSEIF b THEN NULL; ELSE RETURN; END IF;",
       "StmtList(Stmt(IfStmt(IF Expr(QName(x)) From(FROM TableRefList(TableRef(Expr(QName(t))))) THEN "
       "StmtList(Stmt(NullStmt(NULL)) ;) Elsif(ELSIF Expr(QName(a)) THEN StmtList(Stmt(NullStmt(NULL)) ;)) "
       "Elsif(ELSEIF Expr(QName(b)) THEN StmtList(Stmt(NullStmt(NULL)) ;)) Else(ELSE StmtList(Stmt(ReturnStmt("
       "RETURN)) ;)) END IF)) ;)"},
      {"CASE k WHEN 1, 2 THEN NULL; ELSE NULL; END CASE;",
       "StmtList(Stmt(CaseStmt(CASE Expr(QName(k)) CaseStmtWhen(WHEN Expr(Expr(1) , Expr(2)) THEN "
       "StmtList(Stmt(NullStmt(NULL)) ;)) CaseStmtElse(ELSE StmtList(Stmt(NullStmt(NULL)) ;)) END CASE)) ;)"},
      {"CASE WHEN a > 1 THEN NULL; END CASE;",
       "StmtList(Stmt(CaseStmt(CASE CaseStmtWhen(WHEN Expr(Expr(QName(a)) > Expr(1)) THEN "
       "StmtList(Stmt(NullStmt(NULL)) ;)) END CASE)) ;)"},
      {"<<l>> LOOP EXIT l WHEN done; CONTINUE; END LOOP l;",
       "StmtList(Label(<< l >>) Stmt(LoopStmt(LOOP StmtList(Stmt(ExitStmt(EXIT EndLabel(l) ExitWhen(WHEN "
       "Expr(QName(done))))) ; Stmt(ContinueStmt(CONTINUE)) ;) END LOOP EndLabel(l))) ;)"},
      {"WHILE n < 10 LOOP CONTINUE WHEN n = 5; END LOOP;",
       "StmtList(Stmt(WhileStmt(WHILE Expr(Expr(QName(n)) < Expr(10)) LOOP StmtList(Stmt(ContinueStmt(CONTINUE "
       "ContinueWhen(WHEN Expr(Expr(QName(n)) = Expr(5))))) ;) END LOOP)) ;)"},
      {"FOR i IN REVERSE 10 .. 1 BY 2 LOOP NULL; END LOOP;",
       "StmtList(Stmt(ForStmt(FOR LoopIndexDecl(QName(i)) IN Reverse(REVERSE) Boundary(ForLoopRange("
       "RangeLow(Expr(10)) .. RangeHigh(Expr(1)))) LooopBy(BY Expr(2)) LOOP StmtList(Stmt(NullStmt(NULL)) ;) END "
       "LOOP)) ;)"},
      {"FOR r IN cur(1) LOOP NULL; END LOOP;",
       "StmtList(Stmt(CursorForStmt(FOR LoopIndexDecl(QName(r)) IN ForLoopCursor(Expr(QName(cur ( Expr(1) )))) "
       "LOOP StmtList(Stmt(NullStmt(NULL)) ;) END LOOP)) ;)"},
      {"FOR r IN SELECT a FROM t LOOP NULL; END LOOP;",
       "StmtList(Stmt(CursorForStmt(FOR LoopIndexDecl(QName(r)) IN ForLoopCursor(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName("
       "t))))))) LOOP StmtList(Stmt(NullStmt(NULL)) ;) END LOOP)) ;)"},
      {"FOR r IN DELETE FROM t RETURNING a LOOP NULL; END LOOP;",
       "StmtList(Stmt(CursorForStmt(FOR LoopIndexDecl(QName(r)) IN ForLoopCursor(Delete(DELETE FROM "
       "TableRefList(TableRef(Expr(QName(t)))) ReturningIntoClause(RETURNING SelectList(SelectItem(Expr(QName("
       "a))))))) LOOP StmtList(Stmt(NullStmt(NULL)) ;) END LOOP)) ;)"},
      {"FOR r IN EXECUTE q USING 1 LOOP NULL; END LOOP;",
       "StmtList(Stmt(CursorForStmt(FOR LoopIndexDecl(QName(r)) IN ForLoopCursor(ExecuteStmt(EXECUTE "
       "Expr(QName(q)) USING ParamList(Param(Expr(1))))) LOOP StmtList(Stmt(NullStmt(NULL)) ;) END LOOP)) ;)"},
  };
  // The comparison covers messages too, because BodyStatements appends them to the tree text.
  for (const Row& r : rows) EXPECT_EQ(BodyStatements(*this, r.statements), r.tree) << r.statements;
}

// INTO has to be recognized in several positions without confusing it with INSERT INTO, which
// keeps its own InsertInto node. It may follow the select list, follow FROM, or come directly
// after SELECT. In that last case the SELECT token and IntoListClause stand ahead of a
// SelectClause that has lost its keyword.
TEST_F(PgFixture, AssignmentDynamicSqlCursorsAndRaise) {
  struct Row {
    std::string statements;
    std::string tree;
  };
  // Assignment works with both := and =, and its right side may continue with FROM, which then
  // makes it a SelectClause. PERFORM is handled as a query whose SelectClause starts with PERFORM
  // in place of SELECT. FETCH and MOVE share FetchStmt. Arguments of an opened cursor are bare
  // Expr nodes inside the name, unlike those of an ordinary call, which are wrapped in a
  // ParamList.
  const std::vector<Row> rows = {
      {"x := a;", "StmtList(Stmt(AssignStmt(Assign(Lhs(QName(x)) := Rhs(Expr(QName(a)))))) ;)"},
      {"x := (r).f + (a, b);",
       "StmtList(Stmt(AssignStmt(Assign(Lhs(QName(x)) := Rhs(Expr(Expr(QName(Expr(( Expr(QName(r)) ) . f))) + "
       "Expr(( Expr(Expr(QName(a)) , Expr(QName(b))) ))))))) ;)"},
      {"r.f = a FROM t;",
       "StmtList(Stmt(AssignStmt(Assign(Lhs(QName(r . f)) = Rhs(Expr(SelectClause(SelectListClause(SelectList("
       "SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))))) ;)"},
      {"EXECUTE 'sql' INTO STRICT a, b USING 1, 2;",
       "StmtList(Stmt(ExecuteStmt(EXECUTE Expr('sql') IntoListClause(INTO STRICT a , b) USING "
       "ParamList(Param(Expr(1)) , Param(Expr(2))))) ;)"},
      {"GET DIAGNOSTICS n = ROW_COUNT, m = RESULT_OID;",
       "StmtList(Stmt(GetDiagnosticsStmt(GET DIAGNOSTICS AssignStmt(AssignList(Assign(Lhs(QName(n)) = "
       "Rhs(Expr(QName(ROW_COUNT)))) , Assign(Lhs(QName(m)) = Rhs(Expr(QName(RESULT_OID)))))))) ;)"},
      {"OPEN cur(1, 2);", "StmtList(Stmt(OpenStmt(OPEN Expr(QName(cur ( Expr(1) , Expr(2) ))))) ;)"},
      {"OPEN c SCROLL FOR EXECUTE q USING a;",
       "StmtList(Stmt(OpenStmt(OPEN QName(c) CursorScroll(SCROLL) ForExecute(FOR EXECUTE) Expr(QName(q)) USING "
       "ParamList(Param(Expr(QName(a)))))) ;)"},
      {"OPEN c FOR SELECT 1;",
       "StmtList(Stmt(OpenStmt(OPEN QName(c) FOR Expr(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr(1)))))))) ;)"},
      {"FETCH NEXT FROM c INTO a, b; MOVE LAST IN c; CLOSE c;",
       "StmtList(Stmt(FetchStmt(FETCH NEXT FROM QName(c) IntoListClause(INTO QName(a) , QName(b)))) ; "
       "Stmt(FetchStmt(MOVE LAST IN QName(c))) ; Stmt(CloseStmt(CLOSE QName(c))) ;)"},
      {"RAISE NOTICE 'x = %', x;",
       "StmtList(Stmt(RaiseStmt(RAISE QName(NOTICE) Todo('x = %' , Expr(QName(x))))) ;)"},
      {"RAISE EXCEPTION USING MESSAGE = 'm', ERRCODE = 'P0001';",
       "StmtList(Stmt(RaiseStmt(RAISE QName(EXCEPTION) Todo(USING ParamList(Param(ParamName(QName(MESSAGE) =) "
       "Expr('m')) , Param(ParamName(QName(ERRCODE) =) Expr('P0001')))))) ;)"},
      {"RAISE division_by_zero; RAISE SQLSTATE '22012' USING HINT = h;",
       "StmtList(Stmt(RaiseStmt(RAISE Todo(division_by_zero))) ; Stmt(RaiseStmt(RAISE Todo(SQLSTATE '22012' USING "
       "ParamList(Param(ParamName(QName(HINT) =) Expr(QName(h))))))) ;)"},
      {"PERFORM f(x) FROM t WHERE y;",
       "StmtList(Stmt(Perform(Expr(SelectClause(PERFORM SelectListClause(SelectList(SelectItem(Expr(QName(f ( "
       "ParamList(Param(Expr(QName(x)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t))))) Where(WHERE "
       "Expr(QName(y)))))) ;)"},
      {"SELECT a INTO v FROM t; SELECT a FROM t INTO v;",
       "StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) "
       "IntoListClause(INTO QName(v)) From(FROM TableRefList(TableRef(Expr(QName(t)))))))) ; "
       "Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t))))) IntoListClause(INTO QName(v))))) ;)"},
      {"SELECT a, b INTO STRICT v, r.f FROM t;",
       "StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a))) , "
       "SelectItem(Expr(QName(b)))))) IntoListClause(INTO STRICT QName(v) , QName(r . f)) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)))))))) ;)"},
      {"SELECT INTO STRICT v * FROM t;",
       "StmtList(Stmt(Select(Expr(SELECT IntoListClause(INTO STRICT QName(v)) SelectClause(SelectListClause(SelectList("
       "SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))) ;)"},
      {"SELECT INTO v * FROM t;",
       "StmtList(Stmt(Select(Expr(SELECT IntoListClause(INTO QName(v)) SelectClause(SelectListClause(SelectList("
       "SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))) ;)"},
      {"INSERT INTO t VALUES (1); UPDATE t SET a = 1; SET CONSTRAINTS ALL DEFERRED;",
       "StmtList(Stmt(Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(t))))) Expr(ValuesClause("
       "VALUES ( Expr(Expr(1)) ))))) ; Stmt(Update(UPDATE TableRefList(TableRef(Expr(QName(t)))) SET "
       "AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))))) ; Stmt(Set(SET CONSTRAINTS ALL DEFERRED)) ;)"},
  };
  for (const Row& r : rows) EXPECT_EQ(BodyStatements(*this, r.statements), r.tree) << r.statements;
  // The returned text is ignored. The call is made only to load a text with both words, so that
  // the two lookups below can work on the same parse.
  BodyStatements(*this, "RAISE NOTICE 'n'; RAISE EXCEPTION USING MESSAGE = 'm';");
  // Levels such as NOTICE and options such as MESSAGE have a fixed role in RAISE but must keep the
  // kind of ordinary names.
  EXPECT_EQ(KindOf("NOTICE"), "Identifier_");
  EXPECT_EQ(KindOf("MESSAGE"), "Identifier_");
}

// The body is read as a PL/pgSQL block whether or not a LANGUAGE clause is given. When there is
// one, it comes before the body in these rows. Dollar quotes and apostrophes must lead to the same
// block structure, and only the quote tokens and the doubled inner apostrophes differ.
TEST_F(PgFixture, DoBlocks) {
  RunTyped(*this, kDo, {
      {"DO $$ BEGIN NULL; END $$",
       "Do(DO $$ StmtList(Stmt(Block(BEGIN StmtList(Stmt(NullStmt(NULL)) ;) END))) $$)", "", ""},
      {"DO LANGUAGE plpgsql $$ DECLARE n int; BEGIN n := 1; END $$",
       "Do(DO RoutineLanguage(LANGUAGE plpgsql) $$ StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE "
       "VariableDecl(QName(n) DataType(QName(int))) ;))) BEGIN StmtList(Stmt(AssignStmt(Assign(Lhs(QName(n)) := "
       "Rhs(Expr(1))))) ;) END))) $$)", "", ""},
      // The body is the block of a routine body: ';' after END, label and
      // end label, exception section.
      {"DO $$ BEGIN NULL; END; $$",
       "Do(DO $$ StmtList(Stmt(Block(BEGIN StmtList(Stmt(NullStmt(NULL)) ;) END))) ; $$)", "", ""},
      {"DO $$ <<main>> BEGIN NULL; EXCEPTION WHEN OTHERS THEN RAISE; END main; $$",
       "Do(DO $$ Label(<< main >>) StmtList(Stmt(Block(BEGIN StmtList(Stmt(NullStmt(NULL)) ;) "
       "ExceptionBlock(EXCEPTION Exception(WHEN OTHERS THEN StmtList(Stmt(RaiseStmt(RAISE)) ;))) END EndLabel(main)))) "
       "; $$)", "", ""},
      // A quoted body whose closing apostrophe ends the chunk.
      {"DO 'BEGIN RAISE NOTICE ''x''; END;'",
       "Do(DO ' StmtList(Stmt(Block(BEGIN StmtList(Stmt(RaiseStmt(RAISE QName(NOTICE) Todo(''x''))) ;) END))) ; ')", "", ""},
      {"DO LANGUAGE plpgsql 'BEGIN END'",
       "Do(DO RoutineLanguage(LANGUAGE plpgsql) ' StmtList(Stmt(Block(BEGIN END))) ')", "", ""},
  });
}

// Deeply nested blocks and long bodies parse without exhausting the stack.
TEST_F(PgFixture, DeepNesting) {
  // With the block already in the surrounding text this makes 10001 blocks, the innermost of them
  // empty. Code that recursed once or more per level, in parsing or in building the tree, would be
  // under heavy strain here.
  std::string nested;
  const int depth = 10000;
  for (int i = 0; i < depth; ++i) nested += "BEGIN ";
  for (int i = 0; i < depth; ++i) nested += "END; ";
  Parse("CREATE FUNCTION f() RETURNS int AS $$ BEGIN " + nested + "END $$ LANGUAGE plpgsql", kCreateFunction);
  EXPECT_EQ(Messages(), "");
  // Only the existence of a root is checked, along with the absence of messages. The tree is not
  // compared as text in this test.
  EXPECT_NE(ap_chunk_Root(chunk), nullptr);

  // This part tests length, not depth. One copy of the text is 60 bytes, so the loop stops after
  // 17477 copies, just past the 1048576 bytes asked for, with 34954 statements side by side in one
  // list.
  std::string body;
  while (body.size() < (1u << 20)) body += "x := x + 1; IF x > 10 THEN RAISE NOTICE 'big %', x; END IF;\n";
  Parse("CREATE FUNCTION f() RETURNS int AS $$ DECLARE x int := 0; BEGIN " + body + "RETURN x; END $$ LANGUAGE plpgsql",
        kCreateFunction);
  EXPECT_EQ(Messages(), "");
  EXPECT_NE(ap_chunk_Root(chunk), nullptr);

  // Nested control statements, each wrapped around the next.
  struct Nest {
    const char* open;
    const char* close;
  };
  // Each row nests through a different branch of the grammar. The two IF rows descend through THEN
  // and ELSE, the two CASE rows through the forms without and with an operand. The last row uses
  // the same label on every level, which must not raise a message.
  const std::vector<Nest> nests = {
      {"IF x THEN ", "END IF; "},
      {"IF x THEN NULL; ELSE ", "END IF; "},
      {"CASE WHEN x THEN ", "END CASE; "},
      {"CASE x WHEN 1 THEN ", "END CASE; "},
      {"LOOP ", "END LOOP; "},
      {"WHILE x LOOP ", "END LOOP; "},
      {"FOR i IN 1..2 LOOP ", "END LOOP; "},
      {"<<l>> BEGIN ", "END l; "},
  };
  for (const Nest& n : nests) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += n.open;
    // The innermost level gets a real statement, so that no branch or loop body is left empty.
    // With two levels of LOOP the text would be LOOP LOOP NULL; END LOOP; END LOOP; and so on up
    // to the full depth.
    text += "NULL; ";
    for (int i = 0; i < depth; ++i) text += n.close;
    Parse("DO $$ DECLARE x int; BEGIN " + text + "END $$", kDo);
    // The opening text is printed on failure to tell which construct failed, since printing the
    // whole input would flood the log.
    EXPECT_EQ(Messages(), "") << n.open;
    EXPECT_NE(ap_chunk_Root(chunk), nullptr) << n.open;
  }

  // Expressions nest separately from statements, so they get their own check, ten times as deep as
  // the blocks. The right side of the assignment is the number 1 inside 100000 pairs of
  // parentheses.
  const int parens = 100000;
  Parse("DO $$ DECLARE x int; BEGIN x := " + std::string(parens, '(') + "1" + std::string(parens, ')') + "; END $$",
        kDo);
  EXPECT_EQ(Messages(), "");
  EXPECT_NE(ap_chunk_Root(chunk), nullptr);
}

}  // namespace
