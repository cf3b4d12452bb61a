// The MySQL deep parser through the shipped library's entry points: the
// trees, categories, version notes and messages of statements of every
// kind, one table of statements per behaviour. Each test runs in a child
// that loads the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/script_checks.h"

namespace {

using namespace zk7host;

// Keeps what one deep parse yields after the library's handles are gone. Both members own their
// text, so the tests can compare them once parse_first has closed the chunk list and the shell.
// Both stay empty when no shell, list or chunk comes back.
struct Parsed {
  // One line for the whole chunk, taken from tree_of after the parse. It is compared as an exact
  // string, so spacing and the order of nodes count.
  std::string tree;
  // The chunk's messages as messages_of gives them, in one string. Two messages are joined by " |
  // ", as the expected text for the rows (1,2),(1),(1,2) shows, and no message gives an empty
  // string.
  std::string messages;
};

// Cuts the text as a MySQL script and deep-parses its first chunk.
Parsed parse_first(ProcFn p, const std::string& text) {
  // Filled only once a chunk has been parsed. The returns below hand back this same object, so a
  // failed step leaves empty strings rather than an error code.
  Parsed out;
  // The entry points share one function that takes a number for the call, a handle and two
  // integers, and returns a long. Handles therefore travel as long and are cast back to void* at
  // each step. The shell is the handle that the list is made with, so it comes first.
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, 30, 0));
  // Without a shell there is nothing to cut and nothing to release, which is why this return can
  // skip the two closing calls at the end.
  if (shell == nullptr) return out;
  // The text goes in as an address squeezed into a long, which compiles only where long is wide
  // enough for a pointer. The string behind it is the caller's and outlives this function's calls,
  // so the pointer stays valid until the list and the shell are closed, whether or not the library
  // copies the text.
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(text.c_str()), 0));
  // A missing list is turned into 0, the same value as "no chunk", so one test below covers both
  // cases and 5201 is not called with a null list.
  long c = list != nullptr ? p(5201, list, 0, 0) : 0;
  // Both 0 and -1 mean that there is no chunk. The check is made on the long, before the cast,
  // because -1 cast to a pointer would be non-null and would pass a null test.
  if (c != 0 && c != -1) {
    void* chunk = reinterpret_cast<void*>(c);
    // The deep parse has to run before the tree and the messages are read, since those are its
    // results. Its return value is dropped: a statement that fails to parse is judged by the
    // messages and the tree it leaves on the chunk.
    p(5336, chunk, 0, 0);
    // The tree and the messages are stored in out while the list is still open. The chunk handle
    // came from that list and must not be used after the list is closed below.
    out.tree = tree_of(p, chunk);
    out.messages = messages_of(p, chunk);
  }
  // Closing runs in the reverse order of creation: the list goes first, then the shell it was made
  // with. It sits outside the chunk test, so a list that turned out to hold no chunk is closed as
  // well.
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
  return out;
}

// One row of the tree table, with both expected texts written out in full. The members are plain
// pointers to string literals, so a row owns nothing and copying it into the vector is cheap.
struct TreeCase {
  const char* sql;
  // A node is written as its name with its children in parentheses; keywords stand bare and other
  // tokens stand in square brackets. "USE db" thus ends in UseDb(USE [db]). Version notes come in
  // angle brackets ahead of a node's children, as in Do(<support=...> DO ...), or in parentheses
  // straight after the token they belong to, as in [tr](<support=...>).
  const char* tree;      // the whole one-line tree
  const char* messages;  // "" for none
};

// Runs inside the child, with the entry point that in_child hands over. Every row gets a shell and
// a list of its own through parse_first, and both are closed before the next row starts, so rows
// can be added, removed or reordered without regard to their neighbours.
void check_trees(ProcFn p, const std::vector<TreeCase>& cases) {
  for (const TreeCase& c : cases) {
    // c.sql becomes a temporary std::string that lives until this statement ends, which is long
    // enough because parse_first closes its handles before it returns.
    Parsed got = parse_first(p, c.sql);
    // The third argument names the statement, since a table of this size gives no other hint of
    // which row differs. Tree and messages are compared apart, so the label also says which of the
    // two is wrong.
    CHILD_EQ(got.tree, std::string(c.tree), std::string("tree of ") + c.sql);
    CHILD_EQ(got.messages, std::string(c.messages), std::string("messages of ") + c.sql);
  }
}

// Whole trees: node kinds, tokens and version notes in order.
TEST(MySqlGrammar, StatementsGiveTheirTreesAndNotes) {
  // Notes depend on context, so similar statements differ here. LIMIT carries a note in UPDATE but
  // none in DELETE, and GRANT gains a note on its Stmt only inside a procedure body. Semicolons
  // that end a chunk leave no trace in the tree, while those inside a body appear as [;]. Two rows
  // expect messages and still have full trees: the INTO with two targets for one column, and the
  // buffer size 8k.
  const std::vector<TreeCase> cases = {
      {"SELECT 1;;",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr([1]))))))))))",
       ""},
      {"/* only a comment */",
       "Chunk(ChunkComment([/* only a comment */]))",
       ""},
      {"INSERT INTO t (a, b) VALUES (1, 2), (3, DEFAULT)",
       "Chunk(StmtList(Stmt(Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName([t])))) [(] ColumnList(Column(QName([a])) [,] Column(QName([b]))) [)]) Expr(ValuesClause(VALUES Expr(Expr([(] Expr(Expr([1]) [,] Expr([2])) [)]) [,] Expr([(] Expr(Expr([3]) [,] Expr(Default(DEFAULT))) [)]))))))))",
       ""},
      {"INSERT t VALUES ()",
       "Chunk(StmtList(Stmt(Insert(INSERT InsertInto(TableRefList(TableRef(Expr(QName([t]))))) Expr(ValuesClause(VALUES Expr([(] [)])))))))",
       ""},
      {"UPDATE LOW_PRIORITY IGNORE t SET a = 1 WHERE b = 2 ORDER BY c LIMIT 5",
       "Chunk(StmtList(Stmt(Update(UPDATE LOW_PRIORITY IGNORE TableRefList(TableRef(Expr(QName([t])))) SET AssignList(Assign(Lhs(QName([a])) [=] Rhs(Expr([1])))) Where(WHERE Expr(Expr(QName([b])) [=] Expr([2]))) OrderByClause(<support=\"4.0.0\", txt=\"ORDER BY Clause\", RPN_OrderByClause> ORDER BY OrderByList(OrderByItem(Expr(QName([c]))))) LimitRows(<support=\"3.2.3\", txt=\"LIMIT Clause\", RPN_LimitRows> LIMIT LimitRowsCount(Expr([5])))))))",
       ""},
      {"DELETE FROM t WHERE a = 1 LIMIT 1",
       "Chunk(StmtList(Stmt(Delete(DELETE FROM TableRefList(TableRef(Expr(QName([t])))) Where(WHERE Expr(Expr(QName([a])) [=] Expr([1]))) LimitRows(LIMIT LimitRowsCount(Expr([1])))))))",
       ""},
      {"DELETE t1.*, t2 FROM t1 JOIN t2 ON t1.a = t2.a",
       "Chunk(StmtList(Stmt(Delete(<support=\"4.0.0\", txt=\"multi-tables DELETE\", RPN_TableRefList & RPN_UsingTables> DELETE TableRefList(TableRef(Expr(QName([t1] [.] [*]))) [,] TableRef(Expr(QName([t2])))) UsingTables(FROM TableRefList(TableRef(JoinClause(TableRef(Expr(QName([t1]))) JoinOperator(JOIN(<support=\"4.0.11\", txt=\"JOIN condition\", RPT_JOIN>)) TableRef(Expr(QName([t2]))) JoinOnUsing(ON Expr(Expr(QName([t1] [.] [a])) [=] Expr(QName([t2] [.] [a]))))))))))))",
       ""},
      {"SET @v = 1, GLOBAL max_connections = 10",
       "Chunk(StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName([@v])) [=] Rhs(Expr([1]))) [,] Assign(Lhs(GLOBAL(<support=\"4.0.3\", txt=\"GLOBAL\", RPT_GLOBAL>) QName([max_connections](<support=\"5.0.0\", txt=\"Identifier as variable name in SET\", RPT_Identifier_>))) [=] Rhs(Expr([10]))))))))",
       ""},
      {"SET NAMES utf8",
       "Chunk(StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName([NAMES])) Rhs(Expr(QName([utf8])))))))))",
       ""},
      {"SET PASSWORD = 'p'",
       "Chunk(StmtList(Stmt(AssignStmt(SET AssignList(Assign(<undoc=\"0\", txt=\"SET PASSWORD without using PASSWORD ( string )\", RPN_Assign> Lhs(QName([PASSWORD])) [=] Rhs(Expr(String(['p'])))))))))",
       ""},
      {"DROP TABLE IF EXISTS a, b CASCADE",
       "Chunk(StmtList(Stmt(DropTable(<support=\"3.22.2\", txt=\"IF EXISTS\", RPT_IF & RPT_EXISTS> DROP TABLE IF EXISTS QName([a]) [,] QName([b]) CascadeConstraints(CASCADE(<support=\"3.23.29\", txt=\"CASCADE\", RPT_CASCADE>))))))",
       ""},
      {"DROP INDEX i ON t",
       "Chunk(StmtList(Stmt(DropIndex(DROP INDEX QName([i]) IndexOn(ON QName([t]))))))",
       ""},
      {"DROP TRIGGER tr",
       "Chunk(StmtList(Stmt(DropTrigger(<support=\"5.0.2\", txt=\"DROP TRIGGER Statement\", RPN_DropTrigger> DROP TRIGGER QName([tr](<support=\"5.0.11\", txt=\"Trigger name without table name\", RPT_Identifier_>))))))",
       ""},
      {"USE db",
       "Chunk(StmtList(Stmt(UseDb(USE [db]))))",
       ""},
      {"BEGIN WORK",
       "Chunk(StmtList(Stmt(BeginTransaction(<support=\"3.23.19\", txt=\"BEGIN WORK\", RPN_BeginTransaction> BEGIN WORK))))",
       ""},
      {"COMMIT WORK AND NO CHAIN NO RELEASE",
       "Chunk(StmtList(Stmt(Commit(<support=\"5.0.3\", txt=\"AND [NO] CHAIN\", RPT_AND & RPT_CHAIN> <support=\"5.0.3\", txt=\"[NO] RELEASE\", RPT_NO & RPT_RELEASE> COMMIT WORK(<support=\"5.0.3\", txt=\"WORK\", RPT_WORK>) AND NO CHAIN NO RELEASE))))",
       ""},
      {"ROLLBACK TO SAVEPOINT s",
       "Chunk(StmtList(Stmt(Rollback(ROLLBACK TransactionSavepointName(TO SAVEPOINT(<support=\"4.1.1\", txt=\"ROLLBACK TO SAVEPOINT name\", RPT_SAVEPOINT>) QName([s](<support=\"4.1.0\", txt=\"Name in SAVEPOINT\", RPT_Identifier_>)))))))",
       ""},
      {"LOCK TABLES t READ, u AS x LOW_PRIORITY WRITE",
       "Chunk(StmtList(Stmt(<support=\"0\", depr=\"5.0.12\", action=\"Remove LOCK from stored procedure\", txt=\"LOCK in stored procedure\", RPN_Stmt> LockTable(LOCK TABLES LockTableItem(TableRefList(TableRef(Expr(QName([t])))) LockMode(READ)) [,] LockTableItem(TableRefList(TableRef(Expr(QName([u])) Alias(AS QName([x])))) LockMode(LOW_PRIORITY WRITE))))))",
       ""},
      {"XA START 'x' JOIN",
       "Chunk(StmtList(Stmt(BeginTransaction(<support=\"5.0.3\", txt=\"XA transaction statement\", RPN_BeginTransaction> XA START String(['x']) JOIN(<support=\"0\", depr=\"5.1.0\", txt=\"JOIN | RESUME\", RPT_JOIN>)))))",
       ""},
      {"TRUNCATE t",
       "Chunk(StmtList(Stmt(TruncateTable(<support=\"3.23.28\", txt=\"TRUNCATE Statement\", RPN_TruncateTable> TRUNCATE QName([t])))))",
       ""},
      {"DO 1, 2",
       "Chunk(StmtList(Stmt(Do(<support=\"3.23.47\", txt=\"DO Statement\", RPN_Do> DO Expr(Expr([1]) [,] Expr([2]))))))",
       ""},
      {"CREATE TABLE t (a INT(11) UNSIGNED ZEROFILL NOT NULL, b DOUBLE PRECISION(10,2), c ENUM('a', 'b', x'0A'))",
       "Chunk(StmtList(Stmt(CreateTable(CREATE TABLE QName([t]) [(] RelationalProperties(ColumnSpec(QName([a]) DataType(QName([INT]) [(] Size([11]) [)] UNSIGNED ZEROFILL) Constraint(NOT NULL)) [,] ColumnSpec(QName([b]) DataType(QName(Identifier([DOUBLE] [PRECISION])) [(] Size([10]) [,] Scale([2]) [)])) [,] ColumnSpec(QName([c]) DataType(ENUM [(] String(['a']) [,] String(['b']) [,] Hex([x'0A']) [)]))) [)]))))",
       ""},
      {"CREATE TABLE t LIKE u",
       "Chunk(StmtList(Stmt(CreateTable(CREATE TABLE QName([t]) CreateLike(<support=\"4.1.0\", txt=\"LIKE table-name\", RPN_CreateLike> LIKE QName([u]))))))",
       ""},
      {"CREATE TABLE t (a INT) TYPE=MyISAM PARTITION BY HASH(a) PARTITIONS 2+2",
       "Chunk(StmtList(Stmt(CreateTable(CREATE TABLE QName([t]) [(] RelationalProperties(ColumnSpec(QName([a]) DataType(QName([INT])))) [)] EngineType(TYPE(<support=\"0\", depr=\"5.1.0\", action=\"Use ENGINE\", txt=\"TYPE\", RPT_TYPE>) [=] Expr(QName([MyISAM](<support=\"3.23.0\", txt=\"MYISAM\", RPT_Identifier_>)))) Todo(<support=\"5.1.1\", txt=\"PARTITION options\", RPN_Todo> PARTITION BY HASH [(] Expr(QName([a])) [)] PARTITIONS Expr(<support=\"0\", depr=\"5.1.12\", action=\"Integer literal must be used here\", txt=\"Expression\", RPN_Expr> Expr([2]) [+] Expr([2])))))))",
       ""},
      {"SELECT CAST(x AS SIGNED INTEGER), CAST(x AS CHAR(10)), CONVERT(x, SIGNED)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([CAST] [(] ParamList(Param(Expr(QName([x])) AS DataType(QName(Identifier([SIGNED] [INTEGER]))))) [)]))) [,] SelectItem(Expr(QName([CAST] [(] ParamList(Param(<support=\"4.0.6\", txt=\"[N]CHAR[ACTER] data-type\", RPN_DataType> Expr(QName([x])) AS DataType(QName([CHAR]) [(] Size([10]) [)]))) [)]))) [,] SelectItem(Expr(QName(<support=\"4.0.2\", txt=\"CONVERT( Expression, Type )\", RPN_QName> [CONVERT] [(] ParamList(Param(Expr(QName([x]))) [,] Param(DataType(QName([SIGNED])))) [)])))))))))))",
       ""},
      {"SELECT date '2001-01-01', NULL, \\N, TRUE",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(DateLiteral(DATE String(['2001-01-01'])))) [,] SelectItem(Expr(NULL)) [,] SelectItem(Expr([\\N])) [,] SelectItem(Expr(TRUE))))))))))",
       ""},
      {"SELECT @a := 1",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(Assign(Lhs(QName([@a])) [:=] Rhs(Expr([1])))))))))))))",
       ""},
      {"SELECT CASE x WHEN 1 THEN 'a' ELSE 'b' END, INTERVAL 5 DAY + d, INTERVAL(1, 2, 3)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(Case(CASE Expr(QName([x])) CaseWhen(WHEN Expr([1]) THEN Expr(String(['a']))) CaseElse(ELSE Expr(String(['b']))) END))) [,] SelectItem(Expr(Expr(INTERVAL Expr([5]) IntervalAttributes(DAY)) [+] Expr(QName([d])))) [,] SelectItem(Expr(QName([INTERVAL] [(] ParamList(Param(Expr([1])) [,] Param(Expr([2])) [,] Param(Expr([3]))) [)])))))))))))",
       ""},
      {"SELECT (1, 2), _utf8 0x41, 'x' 'y'",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr([(] Expr(Expr([1]) [,] Expr([2])) [)])) [,] SelectItem(Expr(CharSetIntroducer(_UTF8) [0x41])) [,] SelectItem(Expr(String(['x'] ['y'])))))))))))",
       ""},
      {"SELECT COUNT(DISTINCT a), NOW(), TRIM(LEADING 'x' FROM s), SUBSTRING(s FROM 2 FOR 3), CHAR(65, 66 USING utf8)",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([COUNT] [(] ParamList(Param(ParamMode(DISTINCT) Expr(QName([a])))) [)]))) [,] SelectItem(Expr(QName([NOW] ParamListEmpty([(] [)])))) [,] SelectItem(Expr(QName([TRIM] [(] ParamList(Param(ParamMode(LEADING Expr(String(['x'])) FROM) Expr(QName([s])))) [)]))) [,] SelectItem(Expr(QName([SUBSTRING] [(] ParamList(Param(Expr(QName([s])) ParamMode(FROM Expr([2]) FOR Expr([3])))) [)]))) [,] SelectItem(Expr(QName([CHAR] [(] ParamList(Param(Expr([65])) [,] Param(Expr([66]) CharacterSet(<support=\"5.0.15\", txt=\"USING clause\", RPN_CharacterSet> USING QName([utf8])))) [)])))))))))))",
       ""},
      {"SELECT MATCH (a, b) AGAINST ('x' IN BOOLEAN MODE) FROM t",
       "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_From> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(<support=\"4.0.1\", txt=\"IN BOOLEAN MODE\", RPT_IN & RPT_MODE> <support=\"3.23.23\", txt=\"MATCH ( column-list ) AGAINST ( ... )\", RPT_MATCH & RPT_RightParen> MATCH [(] ColumnList(Column(QName([a])) [,] Column(QName([b]))) [)] AGAINST [(] Expr(String(['x'])) IN BOOLEAN MODE [)]))))) From(FROM TableRefList(TableRef(Expr(QName([t]))))))))))",
       ""},
      {"(SELECT a FROM t) UNION SELECT b FROM u",
       "Chunk(StmtList(Stmt(Select(Expr(Expr(<support=\"4.0.1\", txt=\"UNION [ALL | DISTINCT]\", RPT_UNION> Expr([(] Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_From> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([a])))))) From(FROM TableRefList(TableRef(Expr(QName([t])))))) [)]) UNION Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_From> <support=\"5.1.24\", txt=\"Subquery enclosed in parenthesis is combined with non-enclosed one using UNION\", RPN_Expr> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([b])))))) From(FROM TableRefList(TableRef(Expr(QName([u]))))))))))))",
       ""},
      {"SELECT SQL_NO_CACHE DISTINCT SQL_BIG_RESULT x",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(HintList(SQL_NO_CACHE) DISTINCT(<support=\"4.0.17\", txt=\"DISTINCT\", RPT_DISTINCT>) HintList(SQL_BIG_RESULT) SelectList(SelectItem(Expr(QName([x])))))))))))",
       ""},
      {"SELECT 1 FROM DUAL WHERE 1 = 1",
       "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr([1]))))) From(<support=\"4.0.0\", txt=\"FROM DUAL\", RPN_From> FROM TableRefList(TableRef(Expr(QName([DUAL]))))) Where(<support=\"4.1.19\", txt=\"FROM DUAL  -> WHERE clause\", RPN_Where> WHERE Expr(Expr([1]) [=] Expr([1]))))))))",
       ""},
      {"SELECT a INTO x, @y FROM t",
       "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_From> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([a])))))) IntoListClause(INTO QName(<support=\"5.0.0\", txt=\"Identifier as variable name\", RPN_QName> [x]) [,] QName([@y])) From(FROM TableRefList(TableRef(Expr(QName([t]))))))))))",
       // One column into two targets: the deferred list-count check warns.
       "WARNING line 1, col 1, ending_line 1, ending_col 26: Number or items in the select_list and INTO clause are not "
       "match"},
      {"SELECT a FROM t1 LEFT JOIN t2 ON t1.a = t2.a",
       "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_From> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([a])))))) From(FROM TableRefList(TableRef(JoinClause(TableRef(Expr(QName([t1]))) JoinOperator(LEFT JOIN) TableRef(Expr(QName([t2]))) JoinOnUsing(ON Expr(Expr(QName([t1] [.] [a])) [=] Expr(QName([t2] [.] [a])))))))))))))",
       ""},
      {"SELECT a FROM t AS x USE INDEX (i1, i2)",
       "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_From> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([a])))))) From(FROM TableRefList(TableRef(Expr(QName([t])) Alias(AS QName([x])) HintList(Todo(USE(<support=\"3.23.0\", txt=\"USE hint in join clause\", RPT_USE>) INDEX [(] QName([i1]) [,] QName([i2]) [)]))))))))))",
       ""},
      {"SELECT a FROM t LIMIT 10, 20",
       "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_LimitRows> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([a])))))) From(FROM TableRefList(TableRef(Expr(QName([t]))))) LimitRows(LIMIT LimitRowsOffset(Expr([10])) [,] LimitRowsCount(Expr([20]))))))))",
       ""},
      {"SELECT a FROM t GROUP BY a DESC WITH ROLLUP",
       "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_GroupBy> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([a])))))) From(FROM TableRefList(TableRef(Expr(QName([t]))))) GroupBy(GROUP BY GroupByItemList(GroupByItem(Expr(QName([a])) DESC(<support=\"3.23.34\", txt=\"ASC | DESC in GROUP BY clause\", RPT_DESC>))) CubeRollup(<support=\"4.1.1\", txt=\"WITH ROLLUP clause\", RPN_CubeRollup> WITH ROLLUP)))))))",
       ""},
      {"SELECT name, status, level, data FROM t",
       "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", RPN_SelectClause & RPN_From> SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName([name]))) [,] SelectItem(Expr(QName([status]))) [,] SelectItem(Expr(QName([level]))) [,] SelectItem(Expr(QName([data])))))) From(FROM TableRefList(TableRef(Expr(QName([t]))))))))))",
       ""},
      {"ALTER TABLE t ADD COLUMN c INT AFTER b",
       "Chunk(StmtList(Stmt(AlterTable(ALTER TABLE QName([t]) AddColumnOrConstraint(ADD COLUMN ColumnSpec(QName([c]) DataType(QName([INT]))) ColumnPosition(AFTER QName([b])))))))",
       ""},
      {"ALTER TABLE t ADD FULLTEXT INDEX ft (a)",
       "Chunk(StmtList(Stmt(AlterTable(ALTER TABLE QName([t]) AddColumnOrConstraint(ADD Index(FULLTEXT(<support=\"3.23.23\", txt=\"FULLTEXT\", RPT_FULLTEXT>) INDEX QName([ft]) IndexOn([(] IndexItemList(IndexItem(Expr(QName([a])))) [)])))))))",
       ""},
      {"ALTER TABLE t ENGINE=InnoDB, ORDER BY a",
       "Chunk(StmtList(Stmt(AlterTable(ALTER TABLE QName([t]) Todo(EngineType(ENGINE(<support=\"4.0.18\", txt=\"ENGINE\", RPT_ENGINE>) [=] Expr(QName([InnoDB](<support=\"3.23.0\", txt=\"INNODB\", RPT_Identifier_>))))) [,] Todo(OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName([a]))))))))))",
       ""},
      {"ALTER TABLE t DROP FOREIGN KEY fk",
       "Chunk(StmtList(Stmt(AlterTable(ALTER TABLE QName([t]) Todo(<support=\"4.0.13\", txt=\"DROP FOREIGN KEY\", RPT_FOREIGN & RPN_QName> DROP FOREIGN KEY QName([fk]))))))",
       ""},
      {"CREATE UNIQUE INDEX i USING BTREE ON t (a)",
       "Chunk(StmtList(Stmt(CreateIndex(CREATE UNIQUE INDEX QName([i]) UsingIndexType(<support=\"4.1.0\", txt=\"{USING|TYPE} {BTREE|HASH}\", RPN_UsingIndexType> <support=\"0\", depr=\"5.1.10\", action=\"Use of the option in this position is deprecated\", txt=\"TYPE option before ON\", RPN_UsingIndexType> USING QName([BTREE])) IndexOn(ON QName([t]) [(] IndexItemList(IndexItem(Expr(QName([a])))) [)])))))",
       ""},
      {"CREATE INDEX i ON t (a) USING BTREE",
       "Chunk(StmtList(Stmt(CreateIndex(CREATE INDEX QName([i]) IndexOn(ON QName([t]) [(] IndexItemList(IndexItem(Expr(QName([a])))) [)]) UsingIndexType(<support=\"4.1.0\", txt=\"{USING|TYPE} {BTREE|HASH}\", RPN_UsingIndexType> <support=\"5.1.10\", txt=\"USING|TYPE option after ON\", RPN_UsingIndexType> USING QName([BTREE]))))))",
       ""},
      {"ALTER ONLINE TABLE t ADD INDEX (a)",
       "Chunk(StmtList(Stmt(AlterTable(ALTER ONLINE(<support=\"5.1.22\", txt=\"ONLINE\", RPT_ONLINE>) TABLE QName([t]) AddColumnOrConstraint(ADD Index(INDEX IndexOn([(] IndexItemList(IndexItem(Expr(QName([a])))) [)])))))))",
       ""},
      {"ALTER DATABASE",
       "Chunk(StmtList(Stmt(AlterDatabase(<support=\"4.1.1\", txt=\"ALTER DATABASE\", RPN_AlterDatabase> <support=\"4.1.8\", txt=\"Optional database_name\", RPN_AlterDatabase> ALTER(<support=\"4.1.1\", depr=\"5.1.21\", action=\"You must specify at least one option\", txt=\"Empty option list\", RPT_ALTER>) DATABASE))))",
       ""},
      {"ALTER SCHEMA db CHARACTER SET = utf8",
       "Chunk(StmtList(Stmt(AlterDatabase(<support=\"4.1.1\", txt=\"ALTER DATABASE\", RPN_AlterDatabase> ALTER SCHEMA(<support=\"5.0.2\", txt=\"SCHEMA synonym for  DATABASE keyword\", RPT_SCHEMA>) QName([db]) CharacterSet(CHARACTER SET [=] QName([utf8]))))))",
       ""},
      {"RENAME DATABASE a TO b",
       "Chunk(StmtList(Stmt(RenameDatabase(<support=\"5.1.7\", depr=\"5.1.23\", action=\"Use  ALTER DATABASE db_name UPGRADE DATA DIRECTORY NAME\", txt=\"RENAME DATABASE\", RPN_RenameDatabase> RENAME DATABASE QName([a]) TO QName([b])))))",
       ""},
      {"CREATE SCHEMA IF NOT EXISTS db DEFAULT COLLATE utf8_bin",
       "Chunk(StmtList(Stmt(CreateDatabase(<support=\"4.1.1\", txt=\"CREATE DATABASE\", RPN_CreateDatabase> CREATE SCHEMA(<support=\"5.0.2\", txt=\"SCHEMA synonym for  DATABASE keyword\", RPT_SCHEMA>) IF NOT EXISTS QName([db]) Collation(DEFAULT COLLATE QName([utf8_bin]))))))",
       ""},
      {"CREATE VIEW v AS SELECT 1",
       "Chunk(StmtList(Stmt(CreateView(<support=\"5.0.1\", txt=\"CREATE VIEW\", RPN_CreateView> CREATE VIEW QName([v]) CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr([1])))))))))))",
       ""},
      {"CREATE OR REPLACE ALGORITHM=MERGE DEFINER=CURRENT_USER SQL SECURITY INVOKER VIEW v (a, b) AS SELECT 1, 2 WITH LOCAL CHECK OPTION",
       "Chunk(StmtList(Stmt(CreateView(<support=\"5.0.1\", txt=\"CREATE VIEW\", RPN_CreateView> CREATE OR REPLACE ALGORITHM [=] MERGE Todo(<support=\"5.0.13\", txt=\"DEFINER = user | CURRENT_USER\", RPN_Todo> DEFINER [=] CURRENT_USER) SqlSecurity(<support=\"5.0.13\", txt=\"SQL SECURITY {DEFINER|INVOKER}\", RPN_SqlSecurity> SQL SECURITY INVOKER) VIEW QName([v]) [(] RelationalProperties(ColumnSpec(QName([a])) [,] ColumnSpec(QName([b]))) [)] CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr([1])) [,] SelectItem(Expr([2]))))))) WithCheckOption(WITH LOCAL CHECK OPTION)))))",
       ""},
      {"CALL p",
       "Chunk(StmtList(Stmt(Call(<support=\"5.1.13\", txt=\"No parentheses in a CALL statement\", RPN_Call> CALL QName([p])))))",
       ""},
      {"CALL p(1, @x)",
       "Chunk(StmtList(Stmt(Call(CALL QName([p] [(] ParamList(Param(Expr([1])) [,] Param(Expr(QName([@x])))) [)])))))",
       ""},
      {"EXECUTE s USING @a, @b",
       "Chunk(StmtList(Stmt(ExecutePreparedStmt(<support=\"4.1.0\", txt=\"[DEALLOCATE] PREPARE | EXECUTE\", RPN_ExecutePreparedStmt> EXECUTE QName([s]) USING [@a] [,] [@b]))))",
       ""},
      {"DEALLOCATE PREPARE s",
       "Chunk(StmtList(Stmt(DropPreparedStmt(<support=\"4.1.0\", txt=\"[DEALLOCATE] PREPARE | EXECUTE\", RPN_DropPreparedStmt> DEALLOCATE PREPARE QName([s])))))",
       ""},
      {"SHOW FULL COLUMNS IN t IN db LIKE 'a%'",
       "Chunk(StmtList(Stmt(Show(SHOW FULL(<support=\"3.23.32\", txt=\"FULL\", RPT_FULL>) COLUMNS IN(<undoc=\"0\", txt=\"IN\", RPT_IN>) QName([t]) IN QName([db]) LIKE Expr(String(['a%']))))))",
       ""},
      {"SHOW DATABASES WHERE x = 1",
       "Chunk(StmtList(Stmt(Show(SHOW DATABASES Where(<support=\"5.0.2\", txt=\"SHOW...WHERE\", RPN_Where> <undoc=\"0\", txt=\"WHERE 'condition' instead of LIKE 'pattern'\", RPN_Where> WHERE Expr(Expr(QName([x])) [=] Expr([1])))))))",
       ""},
      {"SHOW DATABASES name, size WHERE size > 1",
       "Chunk(StmtList(Stmt(Show(<undoc=\"5.0.0\", txt=\"SHOW DATABASES|SCHEMAS select-list [WHERE condition]\", RPN_Show> SHOW DATABASES SelectList(SelectItem(Expr(QName([name]))) [,] SelectItem(Expr(QName([size])))) Where(WHERE Expr(Expr(QName([size])) [>] Expr([1])))))))",
       ""},
      {"SHOW KEYS k WHERE k = 1",
       "Chunk(StmtList(Stmt(Show(SHOW KEYS SelectList(SelectItem(Expr(QName([k])))) Where(WHERE Expr(Expr(QName([k])) [=] Expr([1])))))))",
       ""},
      {"SHOW SESSION STATUS LIKE 'x'",
       "Chunk(StmtList(Stmt(Show(SHOW SESSION(<support=\"4.0.3\", txt=\"SESSION\", RPT_SESSION>) STATUS LIKE Expr(String(['x']))))))",
       ""},
      {"SHOW COUNT(*) WARNINGS",
       "Chunk(StmtList(Stmt(Show(<support=\"4.1.0\", txt=\"SHOW COUNT WARNINGS Statement\", RPN_Show> SHOW COUNT [(] [*] [)] WARNINGS))))",
       ""},
      {"SHOW SCHEDULER STATUS",
       "Chunk(StmtList(Stmt(Show(<support=\"5.1.11\", depr=\"5.1.12\", action=\"It is supported only in -debug builds of MySQL 5.1.11, and was removed in 5.1.12 and subsequent releases. \", txt=\"SHOW SCHEDULER STATUS\", RPN_Show> SHOW SCHEDULER STATUS))))",
       ""},
      {"EXPLAIN EXTENDED SELECT 1",
       "Chunk(StmtList(Stmt(Explain(EXPLAIN ExplainFor(EXTENDED Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr([1])))))))))))))",
       ""},
      {"DESCRIBE t c",
       "Chunk(StmtList(Stmt(Explain(DESCRIBE ExplainTable(QName([t]) Column(QName([c])))))))",
       ""},
      {"CHECK TABLE t FAST QUICK",
       "Chunk(StmtList(Stmt(CheckTable(<support=\"3.23.25\", txt=\"CHECK  TABLE|TABLES\", RPN_CheckTable> CHECK TABLE QName([t]) CheckTableOption(FAST(<support=\"3.23.23\", txt=\"FAST\", RPT_FAST>)) CheckTableOption(QUICK(<support=\"3.23.16\", txt=\"QUICK\", RPT_QUICK>))))))",
       ""},
      {"REPAIR NO_WRITE_TO_BINLOG TABLE t USE_FRM",
       "Chunk(StmtList(Stmt(RepairTable(REPAIR NO_WRITE_TO_BINLOG(<support=\"4.1.1\", txt=\"NO_WRITE_TO_BINLOG\", RPT_NO_WRITE_TO_BINLOG>) TABLE QName([t]) RepairOption(USE_FRM(<support=\"4.0.2\", txt=\"USE_FRM\", RPT_USE_FRM>))))))",
       ""},
      {"RENAME TABLE a TO b, c TO d",
       "Chunk(StmtList(Stmt(RenameTable(<support=\"3.23.23\", txt=\"RENAME TABLE|TABLES\", RPN_RenameTable> RENAME TABLE TableName(QName([a]) TO NewName(QName([b]))) [,] TableName(QName([c]) TO NewName(QName([d])))))))",
       ""},
      {"BACKUP TABLE t TO '/tmp'",
       "Chunk(StmtList(Stmt(BackupTable(<support=\"3.23.25\", txt=\"BACKUP TABLE|TABLES\", RPN_BackupTable> BACKUP TABLE QName([t]) TO Directory(Expr(String(['/tmp'])))))))",
       ""},
      {"CREATE PROCEDURE p(IN a INT, OUT b INT) BEGIN DECLARE x INT DEFAULT 0; DECLARE c CURSOR FOR SELECT 1; DECLARE CONTINUE HANDLER FOR NOT FOUND, SQLSTATE '02000' SET x = 1; lbl: LOOP IF x > 0 THEN LEAVE lbl; ELSEIF x < 0 THEN ITERATE lbl; ELSE SET x = 1; END IF; END LOOP lbl; OPEN c; FETCH c INTO x; CLOSE c; END",
       "Chunk(StmtList(Stmt(CreateProcedure(<support=\"5.0.0\", txt=\"CREATE PROCEDURE Statement\", RPN_CreateProcedure> CREATE ProcedureBody(PROCEDURE QName([p]) [(] ParamDeclList(ParamDeclItem(IN QName([a]) DataType(QName([INT]))) [,] ParamDeclItem(OUT QName([b]) DataType(QName([INT])))) [)] StmtList(Stmt(Block(<support=\"5.0.0\", txt=\"BEGIN ... END compound statement\", RPN_Block> BEGIN StmtList(Stmt(DeclSet(DECLARE VariableDecl(QName([x]) DataType(QName([INT])) Default(DEFAULT Expr([0]))) [;] DECLARE CursorSpec(QName([c]) CURSOR FOR Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr([1]))))))) [;] DECLARE ExceptionHandlerDecl(CONTINUE HANDLER FOR NOT FOUND [,] SQLSTATE Expr(String(['02000'])) Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName([x](<support=\"5.0.0\", txt=\"Identifier as variable name in SET\", RPT_Identifier_>))) [=] Rhs(Expr([1]))))))) [;])) Label([lbl] [:]) Stmt(LoopStmt(<support=\"5.0.0\", txt=\"LOOP Statement\", RPN_LoopStmt> LOOP StmtList(Stmt(IfStmt(<support=\"5.0.0\", txt=\"IF Statement\", RPN_IfStmt> IF Expr(Expr(QName([x])) [>] Expr([0])) THEN StmtList(Stmt(ExitStmt(<support=\"5.0.0\", txt=\"LEAVE Statement\", RPN_ExitStmt> LEAVE EndLabel([lbl]))) [;]) Elsif(ELSEIF Expr(Expr(QName([x])) [<] Expr([0])) THEN StmtList(Stmt(ContinueStmt(<support=\"5.0.0\", txt=\"ITERATE Statement\", RPN_ContinueStmt> ITERATE EndLabel([lbl]))) [;])) Else(ELSE StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName([x](<support=\"5.0.0\", txt=\"Identifier as variable name in SET\", RPT_Identifier_>))) [=] Rhs(Expr([1])))))) [;])) END IF)) [;]) END LOOP EndLabel([lbl]))) [;] Stmt(OpenStmt(OPEN(<support=\"5.0.0\", txt=\"OPEN Cursor\", RPT_OPEN>) QName([c]))) [;] Stmt(FetchStmt(<support=\"5.0.0\", txt=\"FETCH Cursor\", RPN_FetchStmt> FETCH QName([c]) IntoListClause(INTO QName([x])))) [;] Stmt(CloseStmt(<support=\"5.0.0\", txt=\"CLOSE Cursor\", RPN_CloseStmt> CLOSE QName([c]))) [;]) END))))))))",
       ""},
      {"CREATE FUNCTION f(a INT) RETURNS INT DETERMINISTIC RETURN a * 2",
       "Chunk(StmtList(Stmt(CreateFunction(<support=\"5.0.0\", txt=\"CREATE FUNCTION Statement\", RPN_CreateFunction> CREATE FunctionBody(FUNCTION QName([f]) [(] ParamDeclList(ParamDeclItem(QName([a]) DataType(QName([INT])))) [)] Returns(RETURNS DataType(QName([INT]))) Todo(DETERMINISTIC) StmtList(Stmt(ReturnStmt(<support=\"5.0.0\", txt=\"RETURN\", RPN_ReturnStmt> RETURN Expr(Expr(QName([a])) [*] Expr([2]))))))))))",
       ""},
      {"CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW SET NEW.a = 1",
       "Chunk(StmtList(Stmt(CreateTrigger(<support=\"5.0.2\", txt=\"CREATE TRIGGER Statement\", RPN_CreateTrigger> CREATE TriggerBody(TRIGGER QName([tr]) TriggerTiming(BEFORE) TriggerEvents(TriggerEvent(INSERT)) TriggerOn(ON QName([t])) TriggerType(FOR EACH ROW) StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName([NEW] [.](<support=\"5.0.0\", txt=\"identifier . identifier\", RPT_Dot>) [a])) [=] Rhs(Expr([1]))))))))))))",
       ""},
      {"CREATE PROCEDURE p2() BEGIN END",
       "Chunk(StmtList(Stmt(CreateProcedure(<support=\"5.0.0\", txt=\"CREATE PROCEDURE Statement\", RPN_CreateProcedure> CREATE ProcedureBody(PROCEDURE QName([p2]) [(] [)] StmtList(Stmt(Block(<support=\"5.0.0\", txt=\"BEGIN ... END compound statement\", RPN_Block> BEGIN END))))))))",
       ""},
      {"CREATE PROCEDURE p4() BEGIN CHECK TABLE t; END",
       "Chunk(StmtList(Stmt(CreateProcedure(<support=\"5.0.0\", txt=\"CREATE PROCEDURE Statement\", RPN_CreateProcedure> CREATE ProcedureBody(PROCEDURE QName([p4]) [(] [)] StmtList(Stmt(Block(<support=\"5.0.0\", txt=\"BEGIN ... END compound statement\", RPN_Block> BEGIN StmtList(Stmt(<support=\"0\", depr=\"5.0.12\", action=\"CHECK TABLE is disallowed in stored procedures\", txt=\"CHECK TABLE in stored procedure\", RPN_Stmt> CheckTable(<support=\"3.23.25\", txt=\"CHECK  TABLE|TABLES\", RPN_CheckTable> CHECK TABLE QName([t]))) [;]) END))))))))",
       ""},
      {"KILL QUERY 5",
       "Chunk(StmtList(Stmt(Kill(<support=\"3.22.9\", txt=\"KILL Statement\", RPN_Kill> KILL QUERY(<support=\"5.0.0\", txt=\"QUERY\", RPT_QUERY>) Expr([5])))))",
       ""},
      {"PURGE BINARY LOGS BEFORE '2013-01-01'",
       "Chunk(StmtList(Stmt(Purge(PURGE BINARY(<support=\"4.1.1\", txt=\"BINARY\", RPT_BINARY>) LOGS BEFORE(<support=\"4.1.0\", txt=\"BEFORE\", RPT_BEFORE>) Expr(String(['2013-01-01']))))))",
       ""},
      {"RESET MASTER, QUERY CACHE",
       "Chunk(StmtList(Stmt(Reset(<support=\"3.23.26\", txt=\"RESET Statement\", RPN_Reset> RESET MASTER [,] QUERY CACHE))))",
       ""},
      {"SLAVE STOP IO_THREAD",
       "Chunk(StmtList(Stmt(Stop(<support=\"0\", depr=\"4.0.5\", action=\"Use STOP SLAVE\", txt=\"SLAVE STOP Statement\", RPN_Stop> SLAVE STOP IO_THREAD))))",
       ""},
      {"START SLAVE UNTIL MASTER_LOG_FILE = 'f', MASTER_LOG_POS = 4",
       "Chunk(StmtList(Stmt(Start(<support=\"4.1.1\", txt=\"UNTIL Clause\", RPT_UNTIL & RPN_Expr> START SLAVE UNTIL MASTER_LOG_FILE [=] Expr(String(['f'])) [,] MASTER_LOG_POS [=] Expr([4])))))",
       ""},
      {"CHANGE MASTER TO MASTER_HOST = 'h', MASTER_PORT = 3306",
       "Chunk(StmtList(Stmt(ChangeMaster(<support=\"3.23.23\", txt=\"CHANGE MASTER\", RPN_ChangeMaster> CHANGE MASTER TO MASTER_HOST [=] Expr(String(['h'])) [,] MASTER_PORT [=] Expr([3306])))))",
       ""},
      {"FLUSH LOCAL TABLES WITH READ LOCK",
       "Chunk(StmtList(Stmt(Flush(FLUSH LOCAL(<support=\"4.1.1\", txt=\"LOCAL\", RPT_LOCAL>) TABLES WITH READ LOCK))))",
       ""},
      {"FLUSH MASTER",
       "Chunk(StmtList(Stmt(Flush(FLUSH MASTER(<support=\"0\", depr=\"3.23.26\", action=\"use RESET MASTER\", txt=\"FLUSH MASTER\", RPT_MASTER>)))))",
       ""},
      {"HANDLER t READ i >= (1, 2) LIMIT 1",
       "Chunk(StmtList(Stmt(Handler(<support=\"4.0.0\", txt=\"HANDLER Statement\", RPN_Handler> HANDLER QName([t]) READ QName([i]) [>=] Expr([(] Expr(Expr([1]) [,] Expr([2])) [)]) LimitRows(LIMIT LimitRowsCount(Expr([1])))))))",
       ""},
      {"CACHE INDEX t1, t2 INDEX (i) IN hot",
       "Chunk(StmtList(Stmt(CacheIndex(<support=\"4.1.0\", txt=\"CACHE INDEX Statement\", RPN_CacheIndex> CACHE INDEX CachedTable(QName([t1])) [,] CachedTable(QName([t2]) INDEX [(] IndexList(QName([i])) [)]) IN [hot]))))",
       ""},
      {"LOAD DATA LOCAL INFILE 'f' INTO TABLE t FIELDS TERMINATED BY ',' IGNORE 1 LINES (a, @b) SET c = @b",
       "Chunk(StmtList(Stmt(LoadDataInfile(LOAD DATA LOCAL(<support=\"3.22.0\", txt=\"LOCAL option\", RPT_LOCAL>) INFILE Expr(String(['f'])) INTO TABLE QName([t]) FIELDS TERMINATED BY Expr(String([','])) IGNORE Expr([1]) LINES [(] ColumnList(Column(QName([a])) [,] Column(QName([@b](<support=\"5.0.3\", txt=\"Variable as load destination\", RPT_AtIdentifier>)))) [)] SET AssignList(Assign(Lhs(QName([c])) [=] Rhs(Expr(QName([@b])))))))))",
       ""},
      {"LOAD TABLE t FROM MASTER",
       "Chunk(StmtList(Stmt(LoadTableFromMaster(<support=\"0\", depr=\"4.1.0\", action=\"use the tools mysqldump and mysqlhotcopy\", txt=\"LOAD DATA FROM MASTER\", RPN_LoadTableFromMaster> LOAD TABLE QName([t]) FROM MASTER))))",
       ""},
      {"GRANT SELECT (a, b), INSERT ON TABLE db.t TO 'u'@'%' IDENTIFIED BY 'p' REQUIRE SSL WITH GRANT OPTION MAX_QUERIES_PER_HOUR 10",
       "Chunk(StmtList(Stmt(Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT [(] ColumnList(Column(QName([a])) [,] Column(QName([b]))) [)]) [,] GrantPrivilege(INSERT)) ON GrantOnObjects(<support=\"5.0.4\", txt=\"object type option: TABLE, FUNCTION or PROCEDURE\", RPN_GrantOnObjects> GrantObjectType(TABLE) GrantOnObject(QName([db] [.] [t]))) TO GranteeList(Grantee(QName(['u'] [@'%']) Password(IDENTIFIED BY Expr(String(['p']))))) GrantRequiredOptions(REQUIRE SSL) WITH GrantOption(GRANT OPTION) MaxQueriesPerHour(<support=\"4.0.2\", txt=\"MAX_QUERIES_PER_HOUR\", RPN_MaxQueriesPerHour> MAX_QUERIES_PER_HOUR Expr([10]))))))",
       ""},
      {"REVOKE ALL PRIVILEGES, GRANT OPTION FROM u",
       "Chunk(StmtList(Stmt(Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(ALL PRIVILEGES) [,] GrantOption(GRANT OPTION)) FROM GranteeList(Grantee(QName([u])))))))",
       ""},
      {"GRANT ALL ON *.* TO a, b",
       "Chunk(StmtList(Stmt(Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL)) ON GrantOnObjects(GrantOnObject(QName([*] [.] [*]))) TO GranteeList(Grantee(QName([a])) [,] Grantee(QName([b])))))))",
       ""},
      {"RENAME USER a TO b, c TO d",
       "Chunk(StmtList(Stmt(RenameUser(<support=\"5.0.2\", txt=\"RENAME USER\", RPN_RenameUser> RENAME USER QName([a]) TO QName([b]) [,] QName([c]) TO QName([d])))))",
       ""},
      {"INSTALL PLUGIN p SONAME 'x.so'",
       "Chunk(StmtList(Stmt(InstallPluginStmt(<support=\"5.1.6\", txt=\"INSTALL  PLUGIN\", RPN_InstallPluginStmt> INSTALL PLUGIN QName([p]) SONAME Expr(String(['x.so']))))))",
       ""},
      {"CREATE USER u IDENTIFIED BY 'p'",
       "Chunk(StmtList(Stmt(CreateUser(<support=\"5.0.1\", txt=\"CREATE USER\", RPN_CreateUser> CREATE USER QName([u]) UserAuthentication(IDENTIFIED BY UserPassword(Expr(String(['p']))))))))",
       ""},
      {"CREATE PROCEDURE p() BEGIN GRANT ALL ON *.* TO u; LOAD TABLE t FROM MASTER; END",
       "Chunk(StmtList(Stmt(CreateProcedure(<support=\"5.0.0\", txt=\"CREATE PROCEDURE Statement\", RPN_CreateProcedure> CREATE ProcedureBody(PROCEDURE QName([p]) [(] [)] StmtList(Stmt(Block(<support=\"5.0.0\", txt=\"BEGIN ... END compound statement\", RPN_Block> BEGIN StmtList(Stmt(<support=\"0\", depr=\"5.1.23\", txt=\"GRANT and REVOKE are prohibited within stored functions and triggers\", RPN_Stmt> Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL)) ON GrantOnObjects(GrantOnObject(QName([*] [.] [*]))) TO GranteeList(Grantee(QName([u]))))) [;] Stmt(<support=\"0\", depr=\"5.0.12\", action=\"LOAD TABLE is disallowed within stored routines\", txt=\"LOAD TABLE in stored procedure\", RPN_Stmt> LoadTableFromMaster(<support=\"0\", depr=\"4.1.0\", action=\"use the tools mysqldump and mysqlhotcopy\", txt=\"LOAD DATA FROM MASTER\", RPN_LoadTableFromMaster> LOAD TABLE QName([t]) FROM MASTER)) [;]) END))))))))",
       ""},
      {"CREATE EVENT IF NOT EXISTS e ON SCHEDULE EVERY 1 HOUR STARTS NOW() ON COMPLETION NOT PRESERVE DISABLE ON SLAVE COMMENT 'c' DO DELETE FROM t",
       "Chunk(StmtList(Stmt(CreateEventStmt(<support=\"5.1.6\", txt=\"CREATE EVENT\", RPN_CreateEventStmt> CREATE EVENT IF NOT EXISTS QName([e]) EventSchedule(ON SCHEDULE EVERY Expr([1]) HOUR EventStarts(STARTS Expr(QName([NOW] ParamListEmpty([(] [)]))))) EventCompletion(ON COMPLETION NOT PRESERVE) DISABLE ON(<support=\"5.1.18\", txt=\"ON SLAVE\", RPT_ON & RPT_SLAVE>) SLAVE CommentClause(COMMENT Expr(String(['c']))) DO Stmt(Delete(DELETE FROM TableRefList(TableRef(Expr(QName([t]))))))))))",
       ""},
      {"ALTER EVENT e RENAME TO f ENABLE",
       "Chunk(StmtList(Stmt(AlterEventStmt(<support=\"5.1.6\", txt=\"ALTER EVENT\", RPN_AlterEventStmt> ALTER EVENT QName([e]) NewName(RENAME TO QName([f])) EnableDisable(ENABLE)))))",
       ""},
      {"DROP EVENT IF EXISTS e",
       "Chunk(StmtList(Stmt(DropEvent(<support=\"3.22.2\", txt=\"IF EXISTS\", RPT_IF & RPT_EXISTS> <support=\"5.1.6\", txt=\"DROP EVENT\", RPN_DropEvent> DROP EVENT IF EXISTS QName([e])))))",
       ""},
      {"CREATE TABLESPACE ts ADD DATAFILE 'f.dat' USE LOGFILE GROUP lg INITIAL_SIZE = 16M ENGINE = NDB",
       "Chunk(StmtList(Stmt(CreateTablespace(<support=\"5.1.6\", txt=\"CREATE TABLESPACE\", RPN_CreateTablespace> CREATE TABLESPACE QName([ts]) ADD DATAFILE Expr(String(['f.dat'])) USE LOGFILE GROUP QName([lg]) INITIAL_SIZE [=] Expr(QName([16M])) ENGINE [=] Expr(QName([NDB]))))))",
       ""},
      {"CREATE LOGFILE GROUP lg ADD UNDOFILE 'u.dat' UNDO_BUFFER_SIZE 8k ENGINE NDB",
       "Chunk(StmtList(Stmt(CreateLogfileGroup(<support=\"5.1.6\", txt=\"CREATE LOGFILE GROUP\", RPN_CreateLogfileGroup> CREATE LOGFILE GROUP QName([lg]) ADD UNDOFILE Expr(String(['u.dat'])) UNDO_BUFFER_SIZE Expr(QName([8k])) ENGINE Expr(QName([NDB]))))))",
       "ERROR line 1, col 63, ending_line 1, ending_col 64, Found '8k', Invalid buffer size"},
      {"DROP TABLESPACE ts ENGINE = NDB",
       "Chunk(StmtList(Stmt(DropTablespace(<support=\"5.1.6\", txt=\"DROP TABLESPACE\", RPN_DropTablespace> DROP TABLESPACE QName([ts]) EngineType(ENGINE [=] Expr(QName([NDB])))))))",
       ""},
  };
  // The whole table runs in one child. The lambda refers to cases by reference, so the vector has
  // to live until in_child returns, which it does as a local of this test.
  in_child([&](ProcFn p) { check_trees(p, cases); });
}

// Like TreeCase but without a tree, for statements where the wording and the position of the
// messages are what matters. That also suits rows whose SQL is built at run time, whose trees
// would be very long.
struct MessageCase {
  // Points to a literal or into one of the named strings of the test. The row does not own the
  // text, so a generated statement needs a named string that outlives the table. Calling c_str()
  // on an unnamed concatenation would leave the pointer dangling as soon as the table is built.
  const char* sql;
  // The complete text expected, positions included, with several messages joined by " | ". An
  // empty string means that the statement must pass without a message, which makes it the
  // counterpart of a neighbouring row that warns.
  const char* messages;
};

// Messages of the lexer and of the grammar's checks, one line each.
TEST(MySqlGrammar, ChecksAndTheLexerReportTheirMessages) {
  // Lists longer than a search keeps in place: nine rows, ten wide items.
  std::string nine_rows;
  // Each turn adds the six characters "(1,2),", giving 54 in total. The comma at the end is kept
  // on purpose, so that a tenth row can be appended directly.
  for (int i = 0; i < 9; ++i) nine_rows += "(1,2),";
  std::string ten_items;
  // The separator goes in front of each item but the first, so the list has no stray comma. One
  // item is 19 characters long and counts as a single select item despite its nested parentheses;
  // ten of them with nine separators make 208 characters. The end columns expected below depend on
  // that length.
  for (int i = 0; i < 10; ++i) ten_items += std::string(i > 0 ? ", " : "") + "((1)+(2))*((3)+(4))";
  // Only the tenth row is wrong. The text before the rows takes 28 characters and the nine good
  // rows 54, so the bad row starts at column 83 and, being seven characters long, ends at 89. The
  // column list agrees with the first row, two against two, so no second warning is expected.
  const std::string wide_rows_short_last = "INSERT INTO t (a, b) VALUES " + nine_rows + "(1,2,3)";
  // Here the rows agree with one another and the column list is the odd one: three columns against
  // two values. The warning is placed on "INTO t (a, b, c)", columns 8 to 23, so its position does
  // not depend on how many rows follow.
  const std::string wide_rows_short_columns = "INSERT INTO t (a, b, c) VALUES " + nine_rows + "(1,2)";
  // The outer query has ten items and no INTO of its own, so the count is made against the single
  // target @v in the subquery. The warning covers the outer statement: 7 characters for "SELECT ",
  // 208 for the items and 44 for the rest give the end column 259.
  const std::string wide_select_inner_into = "SELECT " + ten_items + " FROM t WHERE a IN (SELECT b INTO @v FROM u)";
  // The same ten items with an INTO at their own level: ten against two. The end column 234 is 7
  // for "SELECT ", 208 for the items and 19 for " INTO @a, @b FROM t".
  const std::string wide_select_into = "SELECT " + ten_items + " INTO @a, @b FROM t";
  // Two columns against ten items that come from a query instead of a VALUES clause. The expected
  // wording still speaks of INTO and VALUES, as it does for the short INSERT ... SELECT 1, 2, 3.
  const std::string wide_insert_select = "INSERT INTO t (a, b) SELECT " + ten_items + " FROM u";
  const std::vector<MessageCase> cases = {
      // The list-count checks: columns against the first row or the select
      // list, each row against the one before it, a select list against its
      // INTO targets (the shallowest INTO below it, a subquery's too).
      {"INSERT INTO t (a, b) VALUES (1, 2, 3)",
       "WARNING line 1, col 8, ending_line 1, ending_col 20: Number of items in INTO and VALUES clauses does not match"},
      {wide_rows_short_last.c_str(),
       "WARNING line 1, col 83, ending_line 1, ending_col 89: Number or items in all rows of VALUES clause does not "
       "match"},
      {"INSERT INTO t VALUES (1,2),(1,2,3)",
       "WARNING line 1, col 28, ending_line 1, ending_col 34: Number or items in all rows of VALUES clause does not "
       "match"},
      {wide_rows_short_columns.c_str(),
       "WARNING line 1, col 8, ending_line 1, ending_col 23: Number of items in INTO and VALUES clauses does not match"},
      {"INSERT INTO t (a, b) VALUES (DEFAULT, (1)), (1, 2)", ""},
      // A short row in the middle differs from the row before and the row
      // after it; a short first row only from the second.
      {"INSERT INTO t VALUES (1,2),(1),(1,2)",
       "WARNING line 1, col 28, ending_line 1, ending_col 30: Number or items in all rows of VALUES clause does not "
       "match | WARNING line 1, col 32, ending_line 1, ending_col 36: Number or items in all rows of VALUES clause does "
       "not match"},
      {"INSERT INTO t VALUES (1),(1,2),(3,4)",
       "WARNING line 1, col 26, ending_line 1, ending_col 30: Number or items in all rows of VALUES clause does not "
       "match"},
      {"REPLACE INTO t (a) VALUES (1, 2)",
       "WARNING line 1, col 9, ending_line 1, ending_col 18: Number of items in INTO and VALUES clauses does not match"},
      {"INSERT INTO t (a, b) SELECT 1, 2, 3",
       "WARNING line 1, col 8, ending_line 1, ending_col 20: Number of items in INTO and VALUES clauses does not match"},
      {wide_insert_select.c_str(),
       "WARNING line 1, col 8, ending_line 1, ending_col 20: Number of items in INTO and VALUES clauses does not match"},
      {"SELECT a, b INTO @x FROM t",
       "WARNING line 1, col 1, ending_line 1, ending_col 26: Number or items in the select_list and INTO clause are not "
       "match"},
      {"SELECT a INTO @x FROM (SELECT 1, 2) d", ""},
      // The INTO of a query written after one without it, in one body.
      {"CREATE PROCEDURE p() BEGIN SELECT a, b FROM t; SELECT a, b INTO @x FROM t; END",
       "WARNING line 1, col 48, ending_line 1, ending_col 73: Number or items in the select_list and INTO clause are "
       "not match"},
      {wide_select_inner_into.c_str(),
       "WARNING line 1, col 1, ending_line 1, ending_col 259: Number or items in the select_list and INTO clause are "
       "not match"},
      {wide_select_into.c_str(),
       "WARNING line 1, col 1, ending_line 1, ending_col 234: Number or items in the select_list and INTO clause are "
       "not match"},
      // Quoted texts over line ends of each form: the lines and columns after
      // them.
      {"SELECT 'a\r\nb\nc\rd' FROM t WHERE b = foo 'x'",
       "ERROR line 4, col 21, ending_line 4, ending_col 23, Found 'foo', Expecting: DATE, TIME, TIMESTAMP"},
      {"SELECT \"a\\\"b\r\n\" FROM t WHERE b = foo 'x'",
       "ERROR line 2, col 20, ending_line 2, ending_col 22, Found 'foo', Expecting: DATE, TIME, TIMESTAMP"},
      {"USE db garbage text", "WARNING line 1, col 8, ending_line 1, ending_col 19, Found 'garbage', Text is ignored"},
      {"SELECT a FROM t WHERE b = foo 'x'", "ERROR line 1, col 27, ending_line 1, ending_col 29, Found 'foo', Expecting: DATE, TIME, TIMESTAMP"},
      {"SELECT t.*, a.b.c.d FROM t", "ERROR on line 1, col 13, offset 12: NORV ONLY extensions found, not supported unless appropriate language extension flag set"},
      {"SELECT a FROM t ORDER BY a UNION SELECT b FROM u", "ERROR line 1, col 28, ending_line 1, ending_col 32, Found 'UNION', Incorrect usage of UNION and ORDER BY"},
      {"SELECT 1--1", "WARNING line 1, col 9, ending_line 1, ending_col 9, Found '--', '--' without a space is not a comment but an expression with value -(-(...))"},
      {"SELECT 'abc", "ERROR line 1, col 8, ending_line 1, ending_col 8, Found ''abc', Unbalanced string literal near end of chunk"},
      {"/*!40101 SELECT 1", "ERROR line 1, col 10, ending_line 1, ending_col 17, Found 'SELECT', Unbalanced extension comments /*!...*/ in the statement."},
      {"zk7pragma parameter_marker_prefix '::'", "WARNING line 1, col 35, ending_line 1, ending_col 38, Found ''::'', Parameter marker prefix: only the first character is used"},
      {"SELECT `abc", "ERROR line 1, col 8, ending_line 1, ending_col 8, Found '`abc', Unbalanced back quoted identifier near end of chunk"},
      {"SELECT 12abc, 1e5x, 1..2 FROM t", "ERROR line 1, col 22, ending_line 1, ending_col 22, Found '.', Invalid identifier: . | ERROR line 1, col 23, ending_line 1, ending_col 24, Found '.2', Expecting: end-of-input   -or-   ;   -or-   UNION   -or-   FOR  LOCK   -or-   LIMIT   -or-   FROM  INTO  ORDER   -or-   ,"},
      {"zk7pragma generate_message severity = error",
       "ERROR line 1, col 28, ending_line 1, ending_col 43, Found 'severity', ZK7PRAGMA generated syntax message with severity ERROR"},
      {"zk7pragma generate_message severity = warning",
       "WARNING line 1, col 28, ending_line 1, ending_col 45, Found 'severity', ZK7PRAGMA generated syntax message with severity WARNING"},
      {"CREATE TABLE t (a INT) CHECKSUM=2",
       "ERROR line 1, col 33, ending_line 1, ending_col 33, Found '2', Only 1 or 0 are allowed"},
      {"CREATE TABLE t (a INT) CHECKSUM=1", ""},
      // A view's column list is counted against its query's select list.
      {"create view v (a, b) as select x, y, z from t",
       "WARNING line 1, col 22, ending_line 1, ending_col 45: Number of items in alias-list and query does not match"},
      {"alter view v (a, b) as select x, y, z from t",
       "WARNING line 1, col 21, ending_line 1, ending_col 44: Number of items in alias-list and query does not match"},
      {"create or replace view v (a, b, c) as select x, y, z from t", ""},
      {"create procedure p() create view v (a) as select 1, 2",
       "WARNING line 1, col 40, ending_line 1, ending_col 53: Number of items in alias-list and query does not match"},
      // Routine DDL is no statement of a stored program.
      {"CREATE PROCEDURE p3() BEGIN CREATE PROCEDURE q() SELECT 1; END",
       "ERROR line 1, col 36, ending_line 1, ending_col 44, Found 'PROCEDURE', Expecting: VIEW   -or-   SQL   -or-   "
       "DEFINER  INDEX   -or-   ALGORITHM  FULLTEXT  SPATIAL  TABLE  UNIQUE   -or-   DATABASE  OFFLINE  ONLINE  OR  "
       "SCHEMA  TEMPORARY  USER"},
      // The character after the version digits of an extension comment is
      // passed over only when it is white space.
      {"/*!SET x=1*/", ""},
      {"/*!50001CREATE VIEW v AS SELECT 1*/", ""},
  };
  // The table holds pointers into the strings built above, and both are captured by reference.
  // They are locals declared ahead of this call, so they are alive while the child walks through
  // the rows.
  in_child([&](ProcFn p) {
    // Only the messages are compared here. The tree that parse_first also collects is dropped, so
    // a change in the shape of a tree does not touch this test.
    for (const MessageCase& c : cases)
      CHILD_EQ(parse_first(p, c.sql).messages, std::string(c.messages), std::string("messages of ") + c.sql);
  });
}

// Categories that a statement's structure dump must show beside its nodes.
struct PartCase {
  // A literal in every row of this table, so its address can be passed to the library directly,
  // without a std::string in between.
  const char* sql;
  // Pieces of text that must each occur somewhere in the dump. Their order, their number of
  // occurrences and whatever else the dump holds play no part, so the dump may grow without
  // breaking a row. A few entries, such as "Escape" and "Constraint", carry no "cat" prefix.
  std::vector<const char*> parts;
  // Compared as a whole, unlike the parts. Each row of the table expects an empty string, so these
  // statements must parse without a message as well as show their categories.
  const char* messages;
};

// Categories are shown by the structure dump beside each node.
TEST(MySqlGrammar, OperatorsAndOperandsCarryTheirCategories) {
  // A category is written as "cat" and a name, with its flags in parentheses after it. The flags
  // hold what the operator's name alone does not tell: NOT LIKE is "like" with not_bit, and = ANY
  // is "equal" with two flags joined by a plus, can_be_equal_bit and any_bit. UNION DISTINCT is
  // likewise q_union with distinct_bit.
  const std::vector<PartCase> cases = {
      {"SELECT a = b, a <> b, a < > b", {"cat equal (can_be_equal_bit)", "cat not_equal"}, ""},
      {"SELECT a NOT LIKE 'x%' ESCAPE '!'", {"cat like (not_bit)", "Escape"}, ""},
      {"SELECT a IS NOT UNKNOWN", {"cat is_null (not_bit)"}, ""},
      {"SELECT a = ANY (SELECT b FROM u)", {"cat equal (can_be_equal_bit + any_bit)"}, ""},
      {"SELECT 1, 2 IN (1, 2, 3)", {"cat in", "cat list"}, ""},
      {"SELECT BINARY x, -x, ~x", {"cat binary_cast", "cat unary_minus", "cat bit_invert"}, ""},
      {"SELECT date '2001-01-01', NULL, \\N, TRUE", {"cat date_literal", "cat boolean_literal"}, ""},
      {"SELECT @a := 1, @@version, ?", {"cat assign", "cat global_var", "cat bind_var"}, ""},
      {"SELECT CASE x WHEN 1 THEN 'a' END, INTERVAL 5 DAY", {"cat case_", "cat interval"}, ""},
      {"SELECT (1, 2), (SELECT 1), EXISTS (SELECT 1)", {"cat within_parens", "cat exists"}, ""},
      {"SELECT COUNT(*), t.* FROM t", {"cat function_call", "cat qname"}, ""},
      {"SELECT a FROM t UNION DISTINCT SELECT b FROM u", {"cat q_union (distinct_bit)"}, ""},
      {"INSERT INTO t VALUES (1), (2)", {"cat values_clause", "cat rowlist", "cat within_parens"}, ""},
      {"CREATE TABLE t (a INT NOT NULL, b INT NULL, c ENUM('x'))", {"cat enum_", "Constraint"}, ""},
  };
  in_child([&](ProcFn p) {
    for (const PartCase& c : cases) {
      // The calls of parse_first are written out again because this test needs the chunk itself
      // for the structure dump. parse_first returns only strings, and its chunk is gone by then.
      void* shell = reinterpret_cast<void*>(p(5005, nullptr, 30, 0));
      void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(c.sql), 0));
      void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
      // The dump is taken after the deep parse so that it describes the parsed statement with its
      // categories, not just the text that was cut.
      p(5336, chunk, 0, 0);
      // Fetched once per statement and held as a string, since all the parts of a row are looked
      // up in the same dump.
      std::string dump = text_of(p, 5311, chunk);
      // A find result cannot say much when it fails, so the comparison is arranged to show the
      // evidence. If the part is present it is compared with itself and passes; if it is missing,
      // the whole dump takes the place of the actual value and differs from the part, so the
      // failure can show what was there instead.
      for (const char* part : c.parts)
        CHILD_EQ(dump.find(part) != std::string::npos ? std::string(part) : dump, std::string(part),
                 std::string("category in the dump of ") + c.sql);
      // Read before the list is closed, because messages_of needs the chunk handle.
      CHILD_EQ(messages_of(p, chunk), std::string(c.messages), std::string("messages of ") + c.sql);
      // List first and shell second, as in parse_first. This happens once per row, so the handles
      // do not pile up over the table.
      p(5202, list, 0, 0);
      p(5101, shell, 0, 0);
    }
  });
}


// The lexer's tokens of a text: "kind[text]" each, the kinds by their names.
std::string tokens_of(ProcFn p, const std::string& text) {
  // Grows by one entry per token and stays empty when there is no chunk, the same result as for a
  // chunk without tokens.
  std::string out;
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, 30, 0));
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(text.c_str()), 0));
  // 0 stands for a missing list as well as for a list without chunks, so both skip the walk and go
  // on to the closing calls.
  long c = list != nullptr ? p(5201, list, 0, 0) : 0;
  if (c != 0 && c != -1) {
    void* chunk = reinterpret_cast<void*>(c);
    // The same step that parse_first takes before it reads its results. The tokens listed are
    // therefore those of a chunk that has been through the deep parse, also for texts that are not
    // meant to be valid statements.
    p(5336, chunk, 0, 0);
    // 5309 gives the first token of the chunk and 5501 the one after a given token. The walk ends
    // at 0 or -1, tested on the long before the cast for the same reason as with chunks. Each pass
    // reads its token before stepping on, and the list stays open until the walk is over.
    for (long t = p(5309, chunk, 0, 0); t != 0 && t != -1; t = p(5501, reinterpret_cast<void*>(t), 0, 0)) {
      // The kind comes back as a bare number. It is translated to a name below so that the
      // expected lists can be read and do not depend on the numbering.
      long id = p(5503, reinterpret_cast<void*>(t), 0, 0);
      // This call works on the number alone: the handle is null and the id travels in the third
      // argument.
      long name = p(5007, nullptr, id, 0);
      // A kind without a name shows up as its number, so the token still appears in the list and a
      // mismatch can be traced. The test also keeps 0 and -1 from being read as the address of a
      // string.
      std::string kind = name == 0 || name == -1 ? std::to_string(id) : std::string(reinterpret_cast<const char*>(name));
      // Drops the prefix, so that RPT_Comma is listed as Comma. The comparison starts at position
      // 0 and copes with shorter text, so a number of one or two digits passes through unchanged.
      if (kind.compare(0, 4, "RPT_") == 0) kind = kind.substr(4);
      // The blank goes in front of each entry except the first, so the result has no blank at
      // either end and matches the expected text exactly.
      if (!out.empty()) out += " ";
      // The text is the token as it was written, next to its kind. For null and NULL this gives
      // NULL[null] and NULL[NULL]: one kind, but the case of the source is kept.
      out += kind + "[" + text_of(p, 5504, reinterpret_cast<void*>(t)) + "]";
    }
  }
  // Closing comes after the walk, since the token and chunk handles were reached through this
  // list. The texts needed are already in out.
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
  return out;
}

// One row of the lexer table. There is no field for messages, because tokens_of returns the token
// list alone.
struct TokenCase {
  const char* text;
  // The whole list in source order, entries parted by one blank. Comments count as tokens and
  // appear in it; the white space between tokens has no entry.
  const char* tokens;
};

// Compares full token lists, so a row checks where tokens are split as well as their kinds. A
// wrong split shows at once: 12abc has to stay one Identifier_[12abc] and must not become a number
// followed by a name.
TEST(MySqlLexer, TokensGetTheirKinds) {
  // Rows put near neighbours side by side. 1.5 is a DecimalLiteral, while 1.5E-3 with its exponent
  // is a FloatLiteral; 1e has no digits after the e and is an Identifier_. @@session.sql_mode
  // splits into three tokens at the dot, but @a.b.c stays one. A comment's kind depends on its
  // place: "-- d" follows code on its line and is trailing, "# e" starts its line and is leading.
  // Doubled and backslashed quotes stay inside one StringLiteral.
  const std::vector<TokenCase> cases = {
      {"SELECT 12.5, 1.5, 1e5, 1.5E-3, .5e2, 0x1F, x'0A', b'01', 12abc, 0x1g, 1e, 1ex", 
       "SELECT[SELECT] DecimalLiteral[12.5] Comma[,] DecimalLiteral[1.5] Comma[,] FloatLiteral[1e5] Comma[,] FloatLiteral[1.5E-3] Comma[,] FloatLiteral[.5e2] Comma[,] HexDigitLiteral[0x1F] Comma[,] HexLiteral[x'0A'] Comma[,] BitFieldLiteral[b'01'] Comma[,] Identifier_[12abc] Comma[,] Identifier_[0x1g] Comma[,] Identifier_[1e] Comma[,] Identifier_[1ex]"},
      {"select N'abc', 'it''s', 'a\\'b', \"dq\"", 
       "SELECT[select] StringLiteral[N'abc'] Comma[,] StringLiteral['it''s'] Comma[,] StringLiteral['a\\'b'] Comma[,] StringLiteral[\"dq\"]"},
      {"SELECT @@session.sql_mode, @a.b.c, @'my var', @@`x`", 
       "SELECT[SELECT] AtAtIdentifier[@@session] Dot[.] Identifier_[sql_mode] Comma[,] AtIdentifier[@a.b.c] Comma[,] AtIdentifier[@'my var'] Comma[,] AtAtIdentifier[@@`x`]"},
      {"SELECT @a := 1, a <=> b, a <> b, a != b, a << 2, a >> 2, a || b, a && b", 
       "SELECT[SELECT] AtIdentifier[@a] Assign[:=] IntegerLiteral[1] Comma[,] Identifier_[a] Equality[<=>] Identifier_[b] Comma[,] Identifier_[a] LessThanGreaterThan[<>] Identifier_[b] Comma[,] Identifier_[a] NotEqual[!=] Identifier_[b] Comma[,] Identifier_[a] LessThanLessThan[<<] IntegerLiteral[2] Comma[,] Identifier_[a] GreaterThanGreaterThan[>>] IntegerLiteral[2] Comma[,] Identifier_[a] VerticalBarBar[||] Identifier_[b] Comma[,] Identifier_[a] AmpersandAmpersand[&&] Identifier_[b]"},
      {"SELECT null, NULL, zk7_stop_parsing_here", 
       "SELECT[SELECT] NULL[null] Comma[,] NULL[NULL] Comma[,] Zk7StopParsingHere[zk7_stop_parsing_here]"},
      {"SELECT 1 /* c */ -- d\n# e\n FROM t", 
       "SELECT[SELECT] IntegerLiteral[1] BlockTrailingCommentField[/* c */] DashTrailingCommentField[-- d] HashLeadingCommentField[# e] FROM[FROM] Identifier_[t]"},
  };
  // One child serves the whole table, while tokens_of opens and closes a shell for each text.
  in_child([&](ProcFn p) {
    for (const TokenCase& c : cases)
      CHILD_EQ(tokens_of(p, c.text), std::string(c.tokens), std::string("tokens of ") + c.text);
  });
}

// Names at and past their limits: 1,000 characters between the quotes of a
// quoted identifier (a doubled quote counting two) and 1,000 bytes of a word;
// the tokens after a long word keep their lines and columns.
TEST(MySqlLexer, LongNamesAreReportedPastTheirLimits) {
  // Declared inside the test because no other test needs it. Its sql member owns the text, unlike
  // the other case types, since these statements are built by concatenation right in the table and
  // have no named string to point to.
  struct LongCase {
    std::string sql;
    const char* want;  // a text of the messages; "" for no "too long" message
  };
  // Exactly at the limit for a quoted name. The rows below use it as it is, or with one more "a"
  // to step over the limit.
  const std::string a1000(1000, 'a');
  const std::vector<LongCase> cases = {
      {"SELECT `" + a1000 + "` FROM t", ""},
      {"SELECT `" + a1000 + "a` FROM t", "Identifier too long"},
      {"SELECT `a``" + std::string(997, 'a') + "` FROM t", ""},
      {"SELECT `a``" + std::string(998, 'a') + "` FROM t", "Identifier too long"},
      {"SELECT \"" + a1000 + "a\" FROM t", ""},  // a string, not a name
      {"SELECT " + std::string(1000, 'w') + " FROM t", ""},
      {"SELECT " + std::string(1001, 'w') + " FROM t", "Token too long"},
      {"SELECT " + std::string(1001, 'w') + "\r\n FROM t WHERE b = foo 'x'",
       "ERROR line 2, col 19, ending_line 2, ending_col 21, Found 'foo'"},
  };
  in_child([&](ProcFn p) {
    for (const LongCase& c : cases) {
      // Kept by value, because both branches below search the text and may also show it as the
      // actual value.
      const std::string messages = parse_first(p, c.sql).messages;
      // Only the first 20 characters go into the label, as the statements run to a thousand bytes
      // and more. The size tells rows with the same beginning apart: the quoted name at its limit
      // gives 1016 bytes, the one past it 1017.
      const std::string what = "messages of " + c.sql.substr(0, 20) + "... (" + std::to_string(c.sql.size()) + " bytes)";
      // The messages themselves where the text is missing (or present).
      const std::string want(c.want);
      // An empty want does not ask for an empty message text, only for one without "too long",
      // which covers both "Identifier too long" and "Token too long". When the words are absent,
      // want is compared with itself and passes; otherwise the messages take its place and are
      // shown.
      if (want.empty()) CHILD_EQ(messages.find("too long") == std::string::npos ? want : messages, want, what);
      else CHILD_EQ(messages.find(want) != std::string::npos ? want : messages, want, what);
    }
  });
}

// Directives change the chunks after them: the NORV subset restricts every
// statement but the four DML statements, and the chunk terminator changes.
TEST(MySqlGrammar, DirectivesGovernTheChunksAfterThem) {
  // All statements are in one script, cut with one shell into one list, because a directive is
  // tested by its effect on later chunks. SHOW TABLES appears twice, once with the subset on and
  // once after it is off, so the second one shows that the restriction is lifted again. Each
  // directive is a chunk of its own, which gives seven chunks.
  const std::string script =
      "zk7pragma extension norv_queries on;\nSHOW TABLES;\nSELECT a FROM db.t;\n"
      "zk7pragma extension norv_queries off;\nSHOW TABLES;\n"
      "zk7pragma mysql_ansi_quotes on;\nSELECT \"a b\" FROM t;\n";
  const std::vector<std::string> want = {
      "", "ERROR on line 2, col 1, offset 37: Restricted by NORV compatibility subset of MySQL", "", "", "", "",
      ""};
  // Runs parallel to want and must have as many entries, because the loop checks its index against
  // want alone. An empty entry means that the tree of that chunk is not compared. Only the last
  // one is: with mysql_ansi_quotes on, "a b" appears as a name, QName(["a b"]), whereas without
  // the directive double quotes give a string.
  const std::vector<std::string> trees = {"", "", "", "", "", "",
                                          "Chunk(StmtList(Stmt(Select(Expr(<support=\"4.1.0\", txt=\"SUBQUERY clause\", "
                                          "RPN_SelectClause & RPN_From> SelectClause(SELECT SelectListClause(SelectList("
                                          "SelectItem(Expr(QName([\"a b\"])))))) From(FROM TableRefList(TableRef(Expr("
                                          "QName([t]))))))))))"};
  in_child([&](ProcFn p) {
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 30, 0));
    // The text is passed by address, so script has to stay alive while the list is in use. It is a
    // local of the test, captured by reference.
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
    // Declared outside the loop because the number of chunks is checked after it.
    size_t i = 0;
    // 5301 gives the chunk after a given one, and the loop ends at 0 or -1. The index moves in the
    // same step as the chunk, so the two cannot drift apart.
    for (long c = p(5201, list, 0, 0); c != 0 && c != -1; c = p(5301, reinterpret_cast<void*>(c), 0, 0), ++i) {
      void* chunk = reinterpret_cast<void*>(c);
      // Every chunk is parsed in script order, directives too, even where no expected text is left
      // for it. A directive has thus been through the parser before the statements it governs.
      p(5336, chunk, 0, 0);
      // Keeps the two tables from being read past their end if the script is cut into more chunks
      // than expected. The extra chunks are still walked and counted, so the check after the loop
      // reports them.
      if (i < want.size()) {
        // Chunks are numbered from 1 in the labels, one more than the index into the tables.
        CHILD_EQ(messages_of(p, chunk), want[i], "messages of chunk " + std::to_string(i + 1));
        if (!trees[i].empty()) CHILD_EQ(tree_of(p, chunk), trees[i], "tree of chunk " + std::to_string(i + 1));
      }
    }
    // Catches a script that is cut into too few chunks, where the loop would simply end early with
    // the later entries unchecked, and one cut into too many. Both counts are cast to long so that
    // values of the same type are compared.
    CHILD_EQ(static_cast<long>(i), static_cast<long>(want.size()), "number of chunks");
    // Closed after the loop, since each chunk is reached from the one before it while the list is
    // open. The shell follows last.
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  });
}

}  // namespace
