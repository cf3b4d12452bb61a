// The PostgreSQL grammar: chunk structure and directives, transaction and
// setting statements, utility statements, COPY, DML, cursors and prepared
// statements, queries, FROM clauses, types, expressions, function calls,
// literals and identifier recovery, as trees, categories, notes and messages.
#include "pg_fixture.h"

namespace {

using zk7test::PgFixture;

// Pins the parser's results for whole inputs: each row holds an input and the exact tree, notes
// and messages expected, and RunTrees parses the rows in order on one shared fixture and compares
// all three. Chunk settings outlive a parse, so a directive in an earlier row or call still shows
// in later checks, while messages start afresh. Checks after the tables cover what a row cannot
// hold: settings, and inputs where only success or the presence of a message matters.
struct TreeCase {
  const char* input;
  // Nodes print as Name(children) with blanks between, and tokens keep their input spelling. The
  // operator === prints as Identifier(= = =), since it reaches the tree as three tokens.
  const char* tree;      // the whole tree
  // Slash-separated: two version places, then the text. The parenthesised COPY options give
  // "/9.0//...", the older spelling "/0/9.0/...". Empty means that no note may appear.
  const char* notes;     // all version notes
  // Each is written severity:text, with 1 for an error and 2 for a warning; empty means that none
  // may appear.
  const char* messages;  // all messages
};

// The chunk type changes how a text is read: the DO row that expects a Block inside its $$ body
// passes 150 instead of the default.
void RunTrees(PgFixture& f, const std::vector<TreeCase>& cases, unsigned int chunk_type = 1) {
  for (const TreeCase& c : cases) {
    // Must come first: the tree, notes and messages compared below are those of this parse. The
    // checks are non-fatal, so a failing row does not stop the rest.
    bool ok = f.Parse(c.input, chunk_type);
    EXPECT_EQ(f.Tree(), c.tree) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
    // Success is demanded only of rows that expect no error. A row with "1:", such as VACUUM FULL
    // with columns, leaves the result unchecked; a "2:" warning must still parse.
    if (std::string(c.messages).find("1:") == std::string::npos) EXPECT_TRUE(ok) << c.input;
  }
}

TEST_F(PgFixture, ChunkStructureAndDirectives) {
  // The second semicolon in "SELECT 1;;" adds a token to the list but no empty Stmt.
  RunTrees(*this, {
      {" ", "Chunk()", "", ""},  // (the engine does not run on an empty text)
      {"SELECT 1;;", "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))) ; ;))", "", ""},
      {"zk7pragma pgsql_ansi_quotes on", "Chunk(StmtList(Stmt(ZK7Pragma(zk7pragma pgsql_ansi_quotes on))))", "", ""},
      {"zk7pragma generate_message severity = test",
       "Chunk(StmtList(Stmt(ZK7Pragma(zk7pragma generate_message severity = test))))", "",
       "4:ZK7PRAGMA generated syntax message with severity TEST"},
      {"zk7pragma parameter_marker_prefix ':a'",
       "Chunk(StmtList(Stmt(ZK7Pragma(zk7pragma parameter_marker_prefix ':a'))))", "",
       "2:Parameter marker prefix: only the first character is used"},
  });
  // Set by the last row above: both characters are stored, although the warning says that only the
  // first is used.
  EXPECT_EQ(std::string(chunk->Settings().param_marker_prefix.data()), ":a");
  // Between the outer quotes stand a backslash and an apostrophe; only the backslash is expected
  // in the setting.
  Parse("zk7pragma parameter_marker_prefix '\\''");
  EXPECT_EQ(std::string(chunk->Settings().param_marker_prefix.data()), "\\");
  // Also shows that the ':a' warning did not carry over from the parse before.
  EXPECT_EQ(Messages(), "");
  Parse("zk7pragma chunk_terminator '//'");
  EXPECT_EQ(std::string(chunk->Settings().next_terminator.data()), "//");
  EXPECT_EQ(Messages(), "");
  // A directive followed by more text changes nothing.
  Parse("zk7pragma chunk_terminator '@@' SELECT");
  // The "//" comes from the previous directive, so that parse has to run first for this check to
  // tell anything.
  EXPECT_EQ(std::string(chunk->Settings().next_terminator.data()), "//");
}

TEST_F(PgFixture, TransactionAndSettingStatements) {
  // The value f is a keyword token, so it stands bare in Expr(f), whereas LOCAL after TIME ZONE
  // becomes a QName. DEFAULT is an expression after TIME ZONE but a plain token after SESSION
  // AUTHORIZATION.
  RunTrees(*this, {
      {"ROLLBACK WORK TO SAVEPOINT sp",
       "Chunk(StmtList(Stmt(Rollback(ROLLBACK WORK TransactionSavepointName(TO SAVEPOINT QName(sp))))))", "", ""},
      {"ROLLBACK TO sp", "Chunk(StmtList(Stmt(Rollback(ROLLBACK TransactionSavepointName(TO QName(sp))))))", "", ""},
      {"BEGIN ISOLATION LEVEL READ COMMITTED, READ ONLY",
       "Chunk(StmtList(Stmt(BeginTransaction(BEGIN ISOLATION LEVEL READ COMMITTED , READ ONLY))))", "", ""},
      {"SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE",
       "Chunk(StmtList(Stmt(SetTransaction(SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE))))", "", ""},
      {"SET LOCAL enable_seqscan TO f",
       "Chunk(StmtList(Stmt(Set(SET LOCAL QName(enable_seqscan) TO Expr(f)))))", "", ""},
      {"SET TIME ZONE LOCAL", "Chunk(StmtList(Stmt(Set(SET TIME ZONE Expr(QName(LOCAL))))))", "", ""},
      {"SET TIME ZONE DEFAULT", "Chunk(StmtList(Stmt(Set(SET TIME ZONE Expr(Default(DEFAULT))))))", "", ""},
      {"SET ROLE NONE", "Chunk(StmtList(Stmt(Set(SET ROLE QName(NONE)))))", "", ""},
      {"SET SESSION AUTHORIZATION DEFAULT", "Chunk(StmtList(Stmt(Set(SET SESSION AUTHORIZATION DEFAULT))))", "", ""},
      {"RESET TIME ZONE", "Chunk(StmtList(Stmt(Reset(RESET TIME ZONE))))", "", ""},
      {"SHOW ALL", "Chunk(StmtList(Stmt(Show(SHOW ALL))))", "", ""},
      {"COMMIT PREPARED 'x'", "Chunk(StmtList(Stmt(Commit(COMMIT PREPARED 'x'))))", "", ""},
      {"SET CONSTRAINTS ALL DEFERRED", "Chunk(StmtList(Stmt(Set(SET CONSTRAINTS ALL DEFERRED))))", "", ""},
  });
  // At least one transaction mode is required; only the failure is pinned, not the message.
  EXPECT_FALSE(Parse("SET TRANSACTION"));
}

TEST_F(PgFixture, UtilityStatements) {
  // VACUUM FULL with a column list still yields its complete tree next to the error, because the
  // column list is read before ANALYZE is found missing.
  RunTrees(*this, {
      {"VACUUM FULL t (a, b)",
       "Chunk(StmtList(Stmt(VacuumStmt(VACUUM FULL QName(t) ( ColumnList(Column(QName(a)) , Column(QName(b))) )))))", "",
       "1:Expecting: The ANALYZE option for (column [, ...] )"},
      {"VACUUM ANALYZE t (a)",
       "Chunk(StmtList(Stmt(VacuumStmt(VACUUM ANALYZE QName(t) ( ColumnList(Column(QName(a))) )))))", "", ""},
      {"VACUUM", "Chunk(StmtList(Stmt(VacuumStmt(VACUUM))))", "", ""},
      {"CLUSTER i ON t", "Chunk(StmtList(Stmt(ClusterTable(CLUSTER QName(i) ON QName(t)))))",
       "/0/8.3/Use CLUSTER [VERBOSE] table_name [ USING index_name ] instead", ""},
      {"UNLISTEN *", "Chunk(StmtList(Stmt(UnlistenStmt(UNLISTEN QName(*)))))", "", ""},
      {"COMMENT ON OPERATOR < (int, int) IS 'x'",
       "Chunk(StmtList(Stmt(CommentOn(COMMENT ON OPERATOR QName(Identifier(<)) ( DataType(QName(int)) , "
       "DataType(QName(int)) ) IS ObjectComment(Expr('x'))))))", "", ""},
      {"COMMENT ON OPERATOR s.=== (boolean, NONE) IS NULL",
       "Chunk(StmtList(Stmt(CommentOn(COMMENT ON OPERATOR QName(s . Identifier(= = =)) ( "
       "DataType(QName(boolean)) , NONE ) IS ObjectComment(Expr(NULL))))))", "", ""},
      {"COMMENT ON COLUMN t.c IS 'x'",
       "Chunk(StmtList(Stmt(CommentOn(COMMENT ON COLUMN Column(QName(t . c)) IS ObjectComment(Expr('x'))))))", "", ""},
      {"LOCK TABLE a, b IN SHARE ROW EXCLUSIVE MODE NOWAIT",
       "Chunk(StmtList(Stmt(LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr(QName(a))) , "
       "TableRef(Expr(QName(b)))) IN LockMode(SHARE ROW EXCLUSIVE) MODE LockWait(NOWAIT))))))", "", ""},
      {"DO LANGUAGE c $$ BEGIN NULL; END $$", "Chunk(StmtList(Stmt(Do(DO RoutineLanguage(LANGUAGE c) $$ BEGIN NULL; END $$))))", "", ""},
  });
  // In a DO chunk the body is read as code.
  RunTrees(*this, {{"DO $$ BEGIN NULL; END $$", "Chunk(StmtList(Stmt(Do(DO $$ StmtList(Stmt(Block(BEGIN StmtList(Stmt(NullStmt(NULL)) ;) END))) $$))))", "", ""}}, 150);
}

TEST_F(PgFixture, CopyStatements) {
  RunTrees(*this, {
      {"COPY t (a, b) FROM STDIN WITH (FORMAT 'csv', HEADER TRUE)",
       "Chunk(StmtList(Stmt(CopyTable(COPY QName(t) ( ColumnList(Column(QName(a)) , Column(QName(b))) ) FROM STDIN WITH "
       "( FORMAT 'csv' , HEADER TRUE )))))",
       "/9.0//COPY .... [ WITH ] ( option [, ...] )", ""},
      {"COPY t TO 'f' WITH CSV HEADER QUOTE AS 'x'",
       "Chunk(StmtList(Stmt(CopyTable(COPY QName(t) TO 'f' WITH CSV HEADER QUOTE AS 'x'))))",
       "/0/9.0/Use [ WITH ] ( option [, ...] ) instead", ""},
      {"COPY t FROM STDIN", "Chunk(StmtList(Stmt(CopyTable(COPY QName(t) FROM STDIN))))", "", ""},
  });
  // A repeated option must be reported, but the wording is left open.
  Parse("COPY t FROM 'f' (DELIMITER ';', DELIMITER ',')");
  EXPECT_NE(Messages(), "");
  // Old-style options are accepted without WITH and in this order; a version note would not fail
  // this check.
  Parse("COPY t FROM 'f' OIDS BINARY");
  EXPECT_EQ(Messages(), "");
  // A query can only be a source: the same parentheses fail before FROM and parse before TO.
  EXPECT_FALSE(Parse("COPY (SELECT 1) FROM 'f'"));
  EXPECT_TRUE(Parse("COPY (SELECT 1) TO STDOUT"));
}

}  // namespace
