// The T-SQL data-modification grammar: DELETE and UPDATE with their targets,
// hints, cursor positions and SET assignments, UPDATE STATISTICS, MERGE,
// INSERT with its VALUES rows, TRUNCATE TABLE and the text statements, the
// nested data-modification table sources, the list-count checks and the
// SQL Azure subset.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlDml = TSqlFixture;
using AzureDml = AzureFixture;

// A bare table t as the target of DELETE, UPDATE or INSERT. Its own parentheses are closed, so a
// case adds only what stands around it. Targets with table hints are spelled out in full, because
// TableRefHints sits inside TableRef and cannot be appended to this string.
const std::string kTargetT = "TableRefList(TableRef(Expr(QName(t))))";

// The table of whole trees comes first, then the kinds of single words. The categories are
// switched on last, because the trees in the table carry no category numbers.
TEST_F(TSqlDml, DeleteAndUpdate) {
  // A row is the input, the statement's tree, the version notes and the messages; an empty string
  // expects none. In SET, an assignment is an Assign with one Lhs per target, so @v = col = 1 has
  // two, while c.WRITE(...) is a Call placed directly in the AssignList.
  RunCases(*this, {
      // With or without FROM, the target is one table reference in a list.
      {"DELETE t", "Delete(DELETE " + kTargetT + ")", "", ""},
      {"DELETE FROM t WHERE a = 1", "Delete(DELETE FROM " + kTargetT + " Where(WHERE Expr(Expr(QName(a)) = Expr(1))))",
       "", ""},
      // Hints separated by blanks or by commas.
      {"DELETE FROM t WITH (TABLOCK HOLDLOCK)",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(t)) TableRefHints(WITH ( TABLOCK HOLDLOCK )))))", "", ""},
      {"UPDATE t WITH (TABLOCK, UPDLOCK) SET a = 1",
       "Update(UPDATE TableRefList(TableRef(Expr(QName(t)) TableRefHints(WITH ( TABLOCK , UPDLOCK )))) SET "
       "AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))))",
       "/8.0.0//UPDLOCK", ""},
      {"DELETE FROM t WHERE CURRENT OF GLOBAL c",
       "Delete(DELETE FROM " + kTargetT + " Where(WHERE CurrentOf(CURRENT OF GLOBAL QName(c))))", "", ""},
      // A cursor named GLOBAL.
      {"DELETE FROM t WHERE CURRENT OF GLOBAL",
       "Delete(DELETE FROM " + kTargetT + " Where(WHERE CurrentOf(CURRENT OF QName(GLOBAL))))", "", ""},
      {"UPDATE t SET @v = col = 1",
       "Update(UPDATE " + kTargetT + " SET AssignList(Assign(Lhs(QName(@v)) = Lhs(QName(col)) = Rhs(Expr(1)))))", "",
       ""},
      {"UPDATE t SET c.WRITE('x', 0, NULL)",
       "Update(UPDATE " + kTargetT +
           " SET AssignList(Call(QName(c . WRITE ( ParamList(Param(Expr('x')) , Param(Expr(0)) , Param(Expr(NULL))) "
           ")))))",
       "/9.0.0//column_name {.WRITE (expression, @Offset, @Length)}", ""},
      {"UPDATE t SET c = DEFAULT",
       "Update(UPDATE " + kTargetT + " SET AssignList(Assign(Lhs(QName(c)) = Rhs(Expr(Default(DEFAULT))))))", "", ""},
      {"UPDATE t SET a = 1 FROM t JOIN u ON t.x = u.x WHERE u.y = 2 OPTION (MAXDOP 1)",
       "Update(UPDATE " + kTargetT +
           " SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))) UsingTables(FROM TableRefList(TableRef(JoinClause("
           "TableRef(Expr(QName(t))) JoinOperator(JOIN) TableRef(Expr(QName(u))) JoinOnUsing(ON Expr(Expr(QName(t . "
           "x)) = Expr(QName(u . x)))))))) Where(WHERE Expr(Expr(QName(u . y)) = Expr(2))) QueryOptionHints(OPTION ( "
           "MAXDOP 1 )))",
       "", ""},
      // Empty catalog and schema parts.
      {"DELETE FROM OPENDATASOURCE('p', 's')...tbl",
       "Delete(DELETE FROM TableRefList(TableRef(Expr(QName(OPENDATASOURCE ( ParamList(Param(Expr('p')) , "
       "Param(Expr('s'))) ) . . . tbl)))))",
       "", ""},
  });
  // With no cursor name behind it, GLOBAL has to be the name itself and reads as a plain
  // identifier. The tree shows only QName(GLOBAL), so the kind of the word is checked separately.
  Parse("DELETE FROM t WHERE CURRENT OF GLOBAL");
  EXPECT_EQ(KindOf("GLOBAL"), "Identifier_");
  // Lower case here, upper case in the table above: the method name is recognised in either
  // spelling. It keeps the kind of a keyword used as a name, unlike GLOBAL as a cursor name.
  Parse("UPDATE t SET c.write('x', 0, NULL)");
  EXPECT_EQ(KindOf("write"), "KeywordIdentifier");
  // From here on Tree() prints a category as #number behind the node's name, so this line must
  // stay below the comparisons that expect none.
  show_categories = true;
  Parse("UPDATE t SET a = 1, b = DEFAULT");
  // 16777428 is 0x1000000 + 212, a numeric literal with the nonboolean bit that a value on the
  // right of an assignment gets. DEFAULT keeps the bare 218 and the table name the bare 203.
  EXPECT_EQ(Inner(Tree()),
            "Update(UPDATE TableRefList(TableRef(Expr#203(QName(t)))) SET AssignList#35(Assign(Lhs(QName(a)) = "
            "Rhs(Expr#16777428(1))) , Assign(Lhs(QName(b)) = Rhs(Expr#218(Default(DEFAULT))))))");
}

// Statistics named in parentheses get no list node: the parentheses, names and commas are direct
// children of UpdateStatistics. The WITH options are plain symbols too, and of those used here
// only RESAMPLE adds a note.
TEST_F(TSqlDml, UpdateStatistics) {
  RunCases(*this, {
      {"UPDATE STATISTICS t", "UpdateStatistics(UPDATE STATISTICS QName(t))", "", ""},
      {"UPDATE STATISTICS t ix WITH FULLSCAN, NORECOMPUTE",
       "UpdateStatistics(UPDATE STATISTICS QName(t) QName(ix) WITH FULLSCAN , NORECOMPUTE)", "", ""},
      {"UPDATE STATISTICS t (a, b) WITH SAMPLE 10 PERCENT, RESAMPLE",
       "UpdateStatistics(UPDATE STATISTICS QName(t) ( QName(a) , QName(b) ) WITH SAMPLE 10 PERCENT , RESAMPLE)",
       "/8.0.0//RESAMPLE", ""},
  });
}

// The trees are compared with the Chunk and StmtList around them, not through Inner(), since the
// place of the semicolon outside Stmt is part of what is tested.
TEST_F(TSqlDml, Merge) {
  // Start of the tree for MERGE t USING s ON t.a = s.a. It leaves Merge open, so each use appends
  // its WHEN branches and closes the node itself.
  const std::string head =
      "Merge(MERGE MergeInto(TableRef(Expr(QName(t)))) MergeUsing(USING TableRef(Expr(QName(s)))) "
      "MergeOn(ON Expr(Expr(QName(t . a)) = Expr(QName(s . a)))) ";
  // The terminating semicolon is the statement's sibling.
  Parse("MERGE t USING s ON t.a = s.a WHEN MATCHED THEN DELETE;");
  // The four parentheses after DELETE close MergeDelete, MergeMatched, Merge and Stmt; only then
  // comes the semicolon, as a child of StmtList.
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(" + head + "MergeMatched(WHEN MATCHED THEN MergeDelete(DELETE)))) ;))");
  EXPECT_EQ(Notes(), "/10.0.0//MERGE statement");
  // Without it MERGE is not a statement.
  EXPECT_FALSE(Parse("MERGE t USING s ON t.a = s.a WHEN MATCHED THEN DELETE"));

  Parse("MERGE INTO t AS x USING s ON x.a = s.a WHEN MATCHED AND s.b = 1 THEN UPDATE SET b = s.b "
        "WHEN NOT MATCHED THEN INSERT (a, b) VALUES (s.a, s.b) WHEN NOT MATCHED BY SOURCE THEN DELETE;");
  // The extra condition of WHEN MATCHED AND becomes a Where node whose first child is the word
  // AND. INSERT names no table here, so its InsertInto starts at the parenthesis of the column
  // list. BY SOURCE is what makes the last branch a MergeSourceNotMatched instead of a
  // MergeNotMatched.
  EXPECT_EQ(Tree(),
            "Chunk(StmtList(Stmt(Merge(MERGE MergeInto(INTO TableRef(Expr(QName(t)) Alias(AS QName(x)))) "
            "MergeUsing(USING TableRef(Expr(QName(s)))) MergeOn(ON Expr(Expr(QName(x . a)) = Expr(QName(s . a)))) "
            "MergeMatched(WHEN MATCHED Where(AND Expr(Expr(QName(s . b)) = Expr(1))) THEN MergeUpdate(UPDATE SET "
            "AssignList(Assign(Lhs(QName(b)) = Rhs(Expr(QName(s . b))))))) MergeNotMatched(WHEN NOT MATCHED THEN "
            "MergeInsert(INSERT InsertInto(( ColumnList(Column(QName(a)) , Column(QName(b))) )) "
            "Expr(ValuesClause(VALUES ( Expr(Expr(QName(s . a)) , Expr(QName(s . b))) ))))) "
            "MergeSourceNotMatched(WHEN NOT MATCHED BY SOURCE THEN MergeDelete(DELETE)))) ;))");
  // The note belongs to the statement, so three branches still give one.
  EXPECT_EQ(Notes(), "/10.0.0//MERGE statement");
  EXPECT_EQ(Messages(), "");

  // The TARGET and SOURCE spellings without BY are undocumented.
  Parse("MERGE t USING s ON t.a = s.a WHEN TARGET NOT MATCHED THEN INSERT DEFAULT VALUES "
        "WHEN SOURCE NOT MATCHED THEN DELETE;");
  // The two spellings build the same node kinds as the documented ones: TARGET gives
  // MergeNotMatched, SOURCE gives MergeSourceNotMatched. With DEFAULT VALUES and no column list
  // the INSERT has no InsertInto at all.
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(" + head +
                        "MergeNotMatched(WHEN TARGET NOT MATCHED THEN MergeInsert(INSERT "
                        "Expr(ValuesClause(Expr(DEFAULT VALUES))))) MergeSourceNotMatched(WHEN SOURCE NOT MATCHED "
                        "THEN MergeDelete(DELETE)))) ;))");
  // In the notes on the two spellings the version stands in the first field, while the MERGE note
  // has it in the second. Notes are joined with |, so this comparison fixes their order as well.
  EXPECT_EQ(Notes(),
            "/10.0.0//MERGE statement|10.0.0///WHEN TARGET in the NOT MATCHED clause|10.0.0///WHEN SOURCE in the NOT "
            "MATCHED clause");
}

// Both count checks only warn, and the tree is still complete. In (1, 2), (3) the warning covers
// columns 25 to 27, the row (3). In t (a, b) VALUES (1) it covers 8 to 15, the target with its
// column list, not the values. Columns count from 1 and the end column is included.
TEST_F(TSqlDml, InsertAndValues) {
  RunCases(*this, {
      // A single row: its parentheses and item list are direct children.
      {"INSERT t VALUES (1)", "Insert(INSERT InsertInto(" + kTargetT + ") Expr(ValuesClause(VALUES ( Expr(Expr(1)) ))))",
       "", ""},
      // Rows of different lengths (checked on the second and later rows).
      {"INSERT t VALUES (1, 2), (3)",
       "Insert(INSERT InsertInto(" + kTargetT +
           ") Expr(ValuesClause(VALUES Expr(Expr(( Expr(Expr(1) , Expr(2)) )) , Expr(( Expr(Expr(3)) ))))))",
       "", "2:WARNING line 1, col 25, ending_line 1, ending_col 27: Number or items in all rows of VALUES clause does not match"},
      {"INSERT t DEFAULT VALUES", "Insert(INSERT InsertInto(" + kTargetT + ") Expr(ValuesClause(Expr(DEFAULT VALUES))))",
       "", ""},
      // Column list and values counted against each other.
      {"INSERT t (a, b) VALUES (1)",
       "Insert(INSERT InsertInto(" + kTargetT +
           " ( ColumnList(Column(QName(a)) , Column(QName(b))) )) Expr(ValuesClause(VALUES ( Expr(Expr(1)) ))))",
       "", "2:WARNING line 1, col 8, ending_line 1, ending_col 15: Number of items in INTO and VALUES clauses does not match"},
      {"INSERT INTO t (a, b) SELECT a, b FROM u",
       "Insert(INSERT InsertInto(INTO " + kTargetT +
           " ( ColumnList(Column(QName(a)) , Column(QName(b))) )) Expr(SelectClause(SELECT SelectListClause("
           "SelectList(SelectItem(Expr(QName(a))) , SelectItem(Expr(QName(b)))))) From(FROM TableRefList(TableRef("
           "Expr(QName(u)))))))",
       "", ""},
      {"INSERT INTO OPENQUERY(srv, 'select 1') VALUES (1)",
       "Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(OPENQUERY ( ParamList(Param(Expr(QName(srv))) , "
       "Param(Expr('select 1'))) )))))) Expr(ValuesClause(VALUES ( Expr(Expr(1)) ))))",
       "", ""},
  });
  show_categories = true;
  // The inner 2097380 is 0x200000 + 228, the default-values bit and the code of the empty list.
  // The Expr around the ValuesClause has 36 without that bit.
  Parse("INSERT t DEFAULT VALUES");
  // values_clause over the DEFAULT VALUES expression: empty_list with the default-values bit.
  EXPECT_EQ(Inner(Tree()),
            "Insert(INSERT InsertInto(TableRefList(TableRef(Expr#203(QName(t))))) Expr#36(ValuesClause("
            "Expr#2097380(DEFAULT VALUES))))");
}

TEST_F(TSqlDml, TruncateAndTextStatements) {
  // Only the string written by WRITETEXT is wrapped in an Expr; numbers, NULL and the hexadecimal
  // pointer stay bare symbols. A text pointer given as a variable is a QName.
  RunCases(*this, {
      {"TRUNCATE TABLE dbo.t", "TruncateTable(TRUNCATE TABLE QName(dbo . t))", "", ""},
      {"RECONFIGURE", "Reconfigure(RECONFIGURE)", "", ""},
      {"RECONFIGURE WITH OVERRIDE", "Reconfigure(RECONFIGURE WITH OVERRIDE)", "", ""},
      {"READTEXT t.c @p 0 10 HOLDLOCK", "Readtext(READTEXT QName(t . c) QName(@p) 0 10 HOLDLOCK)", "", ""},
      {"WRITETEXT t.c 0x0102 'text'", "Writetext(WRITETEXT QName(t . c) 0x0102 Expr('text'))", "", ""},
      // Source column and text pointer: both direct children.
      {"UPDATETEXT t.c @p NULL 0 WITH LOG src @q",
       "Updatetext(UPDATETEXT QName(t . c) QName(@p) NULL 0 WITH LOG src QName(@q))", "", ""},
  });
}

// RECONFIGURE after the call that changes an option, and after PRINT, each
// with its semicolon: one statement of the batch's list like the others.
TEST_F(TSqlDml, ReconfigureInAStatementList) {
  struct Row {
    const char* input;
    const char* tree;
  };
  // The trees include Chunk and StmtList because the number of Stmt nodes and the place of the
  // semicolons are the point: each semicolon follows its Stmt as a sibling, also at the end of the
  // batch.
  const Row rows[] = {
      {"EXEC sp_configure 'show advanced options', 1; RECONFIGURE;",
       "Chunk(StmtList(Stmt(Call(EXEC QName(sp_configure ParamList(Param(Expr('show advanced options')) , "
       "Param(Expr(1)))))) ; Stmt(Reconfigure(RECONFIGURE)) ;))"},
      {"PRINT 1; RECONFIGURE WITH OVERRIDE;",
       "Chunk(StmtList(Stmt(PrintStmt(PRINT Expr(1))) ; Stmt(Reconfigure(RECONFIGURE WITH OVERRIDE)) ;))"},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    EXPECT_EQ(Tree(), r.tree) << r.input;
    // Checked besides the result of Parse, which can be true for a text that raised a message, as
    // the next test shows.
    EXPECT_EQ(Messages(), "") << r.input;
  }
}

TEST_F(TSqlDml, NestedDataModificationAsTableSource) {
  struct Row {
    const char* input;
    const char* messages;
  };
  // A missing OUTPUT clause is reported by a message but does not fail the parse. In the last row
  // the nested DELETE feeds the SELECT of an INSERT, and the alias has its own column list.
  const Row rows[] = {
      {"SELECT * FROM (DELETE FROM t) AS x", "1:A nested INSERT, UPDATE, DELETE, or MERGE statement must have an OUTPUT clause."},
      {"SELECT * FROM (INSERT t OUTPUT inserted.a VALUES (1)) AS x", ""},
      {"INSERT u SELECT * FROM (DELETE FROM t OUTPUT deleted.a) AS x (a)", ""},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    EXPECT_EQ(Messages(), r.messages) << r.input;
    // The note is searched for instead of compared whole, so other notes of the same statement do
    // not matter. It is also expected where OUTPUT is missing.
    EXPECT_NE(Notes().find(
                  "/10.0.0//Nested INSERT, UPDATE, DELETE, or MERGE statement with an OUTPUT clause as a source for a SELECT"),
              std::string::npos)
        << r.input;
  }
}

TEST_F(AzureDml, ConstructsOutsideTheAzureSubset) {
  const char* const outside[] = {
      "DELETE FROM OPENDATASOURCE('p', 's')...tbl",
      "INSERT INTO OPENQUERY(srv, 'select 1') VALUES (1)",
      "READTEXT t.c @p 0 10 HOLDLOCK",
      "WRITETEXT t.c 0x0102 'text'",
      "UPDATETEXT t.c @p NULL 0 WITH LOG src @q",
      "RECONFIGURE",
      "RECONFIGURE WITH OVERRIDE",
      "EXEC sp_configure 'show advanced options', 1; RECONFIGURE;",
  };
  for (const char* input : outside) {
    EXPECT_TRUE(Parse(input)) << input;
    // The whole text is compared, so one restricted construct gives one message; the row with two
    // statements also gets a single one.
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << input;
  }
  // The counterpart: on plain tables these statements stay silent, so the restriction hangs on the
  // remote sources, not on DELETE as such.
  for (const char* input : {"DELETE FROM t WHERE a = 1", "TRUNCATE TABLE t", "UPDATE t SET a = 1"}) {
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_EQ(Messages(), "") << input;
  }
}

}  // namespace
}  // namespace zk7test
