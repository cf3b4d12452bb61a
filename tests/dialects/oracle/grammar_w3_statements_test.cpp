// Transaction control (SQL and PL/SQL forms), FLASHBACK, PURGE, TRUNCATE,
// RENAME, LOCK TABLE, CALL, EXPLAIN PLAN, AUDIT/NOAUDIT and ANALYZE with the
// statistics associations through the deep parse.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {
using zk7test::Case;

// TEST_F uses its first argument both as the base class and as the suite name. An empty struct per
// statement group therefore lets the test names Statements and Rejected be used again in all four
// groups without a clash. The structs add no state; parsing, tree text and case running come from
// the shared fixture, and the unnamed namespace keeps these names local to this source.
struct OraGrammarW3Transactions : zk7test::OraGrammarFixture {};
struct OraGrammarW3Short : zk7test::OraGrammarFixture {};
struct OraGrammarW3Audit : zk7test::OraGrammarFixture {};
struct OraGrammarW3Analyze : zk7test::OraGrammarFixture {};

}  // namespace

// COMMIT options, ROLLBACK, SAVEPOINT, SET TRANSACTION/ROLE/CONSTRAINTS, and the PL/SQL forms with LOCK TABLE.
TEST_F(OraGrammarW3Transactions, Statements) {
  // A row holds the input, the expected tree text, the version notes and the messages, with an
  // empty string where nothing is expected. The tree writes a node as its name with the children
  // in parentheses, and source words stay in place, so "commit force '1.2.3', 42" reads
  // ForceClause(force '1.2.3' , 42). A note puts the source text it covers after the @, and a bar
  // parts two notes, as in the block that has both NAME and WAIT. Slashes also occur inside a
  // label, so a note cannot simply be split on them.
  const Case cases[] = {
      {"commit",
       "Stmt(Commit(commit))",
       "", ""},
      {"commit work comment 'x' write batch nowait",
       "Stmt(Commit(commit work CommitComentClause(comment 'x') CommitWriteClause(write batch nowait)))",
       "/10.1.0///WRITE [IMMEDIATE/BATCH [NO]WAIT]@write batch nowait", ""},
      {"commit force '1.2.3', 42",
       "Stmt(Commit(commit ForceClause(force '1.2.3' , 42)))",
       "", ""},
      {"commit force corrupt_xid 'x'",
       "Stmt(Commit(commit ForceClause(force corrupt_xid 'x')))",
       "/11.1.0///CORRUPT_XID@corrupt_xid", ""},
      {"commit write",
       "Stmt(Commit(commit CommitWriteClause(write)))",
       "/10.1.0///WRITE [IMMEDIATE/BATCH [NO]WAIT]@write", ""},
      {"rollback",
       "Stmt(Rollback(rollback))",
       "", ""},
      {"rollback work to savepoint sp",
       "Stmt(Rollback(rollback work TransactionSavepointName(to savepoint QName(sp))))",
       "", ""},
      {"rollback to sp",
       "Stmt(Rollback(rollback TransactionSavepointName(to QName(sp))))",
       "", ""},
      {"rollback force 'x'",
       "Stmt(Rollback(rollback ForceClause(force 'x')))",
       "", ""},
      {"savepoint sp",
       "Stmt(Savepoint(savepoint QName(sp)))",
       "", ""},
      {"set transaction read only",
       "Stmt(SetTransaction(set transaction TransactionMode(read only)))",
       "", ""},
      {"set transaction read only name 'x'",
       "Stmt(SetTransaction(set transaction TransactionMode(read only) NameClause(name 'x')))",
       "/9.0.1///NAME string@name 'x'", ""},
      {"set transaction isolation level read committed",
       "Stmt(SetTransaction(set transaction TransactionIsolationLevel(isolation level read committed)))",
       "", ""},
      {"set transaction name 'x'",
       "Stmt(SetTransaction(set transaction NameClause(name 'x')))",
       "/9.0.1///NAME string@name 'x'", ""},
      {"set transaction use rollback segment rs",
       "Stmt(SetTransaction(set transaction TransactionRollbackSegment(use rollback segment rs)))",
       "", ""},
      {"set role r1 identified by pw, r2",
       "Stmt(SetRole(set role r1 identified by pw , r2))",
       "", ""},
      {"set role all except r1, r2",
       "Stmt(SetRole(set role all except r1 , r2))",
       "", ""},
      {"set role none",
       "Stmt(SetRole(set role none))",
       "", ""},
      {"set constraints all deferred",
       "Stmt(SetConstraint(set constraints all deferred))",
       "", ""},
      {"set constraint c1, c2 immediate",
       "Stmt(SetConstraint(set constraint QName(c1) , QName(c2) immediate))",
       "", ""},
      {"begin rollback; savepoint sp; rollback work to sp; set transaction read only; set transaction isolation level read committed name 'x'; lock table emp in row exclusive mode wait 10; lock table emp in share mode nowait; commit; end;",
       "Stmt(Block(begin StmtList(Stmt(Rollback(rollback)) ; Stmt(Savepoint(savepoint QName(sp))) ; Stmt(Rollback(rollback work TransactionSavepointName(to QName(sp)))) ; Stmt(SetTransaction(set transaction read only)) ; Stmt(SetTransaction(set transaction TransactionIsolationLevel(isolation level read committed) name 'x')) ; Stmt(LockTable(lock table LockTableItem(TableRefList(TableRef(Expr(QName(emp)))) in LockMode(row exclusive) mode LockWait(wait Expr(10))))) ; Stmt(LockTable(lock table LockTableItem(TableRefList(TableRef(Expr(QName(emp)))) in LockMode(share) mode LockWait(nowait)))) ; Stmt(Commit(commit)) ;) end)) ;",
       "/9.0.1///NAME string@name 'x'|/11.1.0///WAIT integer@wait 10", ""},
      {"lock table emp in exclusive mode",
       "Stmt(LockTable(lock table LockTableItem(TableRefList(TableRef(Expr(QName(emp)))) in LockMode(exclusive) mode)))",
       "", ""},
      {"lock table emp, dept in share row exclusive mode nowait",
       "Stmt(LockTable(lock table LockTableItem(TableRefList(TableRef(Expr(QName(emp))) , TableRef(Expr(QName(dept)))) in LockMode(share row exclusive) mode LockWait(nowait))))",
       "", ""},
      {"commit work",
       "Stmt(Commit(commit work))",
       "", ""},
      {"commit comment 'x'",
       "Stmt(Commit(commit CommitComentClause(comment 'x')))",
       "", ""},
      {"commit write immediate wait",
       "Stmt(Commit(commit CommitWriteClause(write immediate wait)))",
       "/10.1.0///WRITE [IMMEDIATE/BATCH [NO]WAIT]@write immediate wait", ""},
      {"commit write nowait",
       "Stmt(Commit(commit CommitWriteClause(write nowait)))",
       "/10.1.0///WRITE [IMMEDIATE/BATCH [NO]WAIT]@write nowait", ""},
      {"commit force corrupt_xid_all",
       "Stmt(Commit(commit ForceClause(force corrupt_xid_all)))",
       "/11.1.0///CORRUPT_XID_ALL@corrupt_xid_all", ""},
      {"set transaction read write",
       "Stmt(SetTransaction(set transaction TransactionMode(read write)))",
       "", ""},
      {"set transaction isolation level serializable name 'x'",
       "Stmt(SetTransaction(set transaction TransactionIsolationLevel(isolation level serializable) NameClause(name 'x')))",
       "/9.0.1///NAME string@name 'x'", ""},
      {"begin set transaction isolation only; set transaction read level serializable; set transaction use rollback segment rs name 'n'; end;",
       "Stmt(Block(begin StmtList(Stmt(SetTransaction(set transaction TransactionIsolationLevel(isolation only))) ; Stmt(SetTransaction(set transaction read level serializable)) ; Stmt(SetTransaction(set transaction TransactionRollbackSegment(use rollback segment rs) name 'n')) ;) end)) ;",
       "/9.0.1///NAME string@name 'n'", ""},
      {"begin rollback work; rollback to savepoint sp; lock table emp in share update mode; end;",
       "Stmt(Block(begin StmtList(Stmt(Rollback(rollback work)) ; Stmt(Rollback(rollback TransactionSavepointName(to savepoint QName(sp)))) ; Stmt(LockTable(lock table LockTableItem(TableRefList(TableRef(Expr(QName(emp)))) in LockMode(share update) mode))) ;) end)) ;",
       "", ""},
      {"lock table emp in row share mode wait 5",
       "Stmt(LockTable(lock table LockTableItem(TableRefList(TableRef(Expr(QName(emp)))) in LockMode(row share) mode LockWait(wait Expr(5)))))",
       "/11.1.0///WAIT integer@wait 5", ""},
  };
  // The SQL and the block form of a statement give different trees, which these rows pin down. As
  // SQL, "set transaction read only name 'x'" wraps its parts in TransactionMode and NameClause;
  // inside BEGIN ... END the words read only and name 'x' hang straight under SetTransaction.
  // TransactionIsolationLevel and TransactionRollbackSegment appear in both forms. The block rows
  // also accept the mixes "isolation only" and "read level serializable".
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// PL/SQL SET TRANSACTION needs an option; one wait and one batch word at most; incomplete statements fail.
TEST_F(OraGrammarW3Transactions, Rejected) {
  // Several inputs differ by one word from an accepted row. ROLLBACK FORCE 'x' and SET TRANSACTION
  // NAME 'x' pass as SQL and fail here because they stand in a block. ROW mode lacks SHARE or
  // EXCLUSIVE, ALL EXCEPT lacks a role, and SET CONSTRAINTS ALL lacks DEFERRED or IMMEDIATE.
  // COMMIT WRITE NOWAIT is accepted, whereas WAIT and NOWAIT together are not.
  const char* const inputs[] = {
      "begin set transaction name 'x'; end;",
      "commit write wait nowait",
      "set role all except",
      "lock table emp in row mode",
      "begin rollback force 'x'; end;",
      "savepoint",
      "set constraints all"
  };
  // Parse must return false; neither the text nor the number of messages is compared, so a change
  // of wording does not break these rows. EXPECT_FALSE lets the loop go on to the next input after
  // a failure, and googletest evaluates the streamed Tree() just when the check fails, where it
  // shows what was built from input that should have been refused.
  for (const char* in : inputs) EXPECT_FALSE(Parse(in)) << in << " " << Tree();
}

// FLASHBACK DATABASE/TABLE, PURGE, TRUNCATE (database link in the name), RENAME, CALL and EXPLAIN PLAN.
TEST_F(OraGrammarW3Short, Statements) {
  // The span after the @ differs between related notes and is part of the expected text. For
  // FLASHBACK DATABASE ... RESTORE POINT it is the whole statement, while for FLASHBACK TABLE it
  // is the two words restore point. A link after a name becomes a child of that name: emp@lnk
  // gives QName(emp DbLink(@ DbLinkGlobalName(lnk))). A user is not a QName: PURGE TABLESPACE ts
  // USER u1 keeps u1 as a bare word beside QName(ts).
  const Case cases[] = {
      {"flashback standby database to before scn 42",
       "Stmt(FlashbackDatabase(flashback standby database to before scn Expr(42)))",
       "", ""},
      {"flashback database db1 to before resetlogs",
       "Stmt(FlashbackDatabase(flashback database QName(db1) to before resetlogs))",
       "/10.2.0///FLASHBACK DATABASE ... RESETLOGS@flashback database db1 to before resetlogs", ""},
      {"flashback database to restore point rp",
       "Stmt(FlashbackDatabase(flashback database to restore point Expr(QName(rp))))",
       "/10.2.0///FLASHBACK DATABASE ... RESTORE POINT@flashback database to restore point rp", ""},
      {"flashback table t1, t2 to before drop rename to t3",
       "Stmt(FlashbackTable(flashback table QName(t1) , QName(t2) to before drop rename to QName(t3)))",
       "", ""},
      {"flashback table t1 to timestamp 5 enable triggers",
       "Stmt(FlashbackTable(flashback table QName(t1) to timestamp Expr(5) enable triggers))",
       "", ""},
      {"flashback table t1 to restore point rp disable triggers",
       "Stmt(FlashbackTable(flashback table QName(t1) to restore point Expr(QName(rp)) disable triggers))",
       "/10.2.0///FLASHBACK TABLE ... RESTORE POINT@restore point", ""},
      {"purge dba_recyclebin",
       "Stmt(Purge(purge dba_recyclebin))",
       "", ""},
      {"purge recyclebin",
       "Stmt(Purge(purge recyclebin))",
       "", ""},
      {"purge table emp",
       "Stmt(Purge(purge table QName(emp)))",
       "", ""},
      {"purge tablespace ts user u1",
       "Stmt(Purge(purge tablespace QName(ts) user u1))",
       "", ""},
      {"truncate table emp",
       "Stmt(TruncateTable(truncate table QName(emp)))",
       "", ""},
      {"truncate table emp@lnk preserve materialized view log reuse storage",
       "Stmt(TruncateTable(truncate table QName(emp DbLink(@ DbLinkGlobalName(lnk))) preserve materialized view log reuse storage))",
       "", ""},
      {"truncate table emp purge snapshot log drop storage",
       "Stmt(TruncateTable(truncate table QName(emp) purge snapshot log drop storage))",
       "/0/8.1.5/USE \"MATERIALIZED VIEW\" instead/SNAPSHOT@snapshot", ""},
      {"truncate cluster cl drop storage",
       "Stmt(TruncateCluster(truncate cluster QName(cl) drop storage))",
       "", ""},
      {"rename t1 to t2",
       "Stmt(Rename(rename QName(t1) to QName(t2)))",
       "", ""},
      {"call pr",
       "Stmt(Call(call QName(pr)))",
       "", ""},
      {"explain plan for select 1 from dual",
       "Stmt(Explain(explain plan for ExplainFor(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(1))))) From(from TableRefList(TableRef(Expr(QName(dual)))))))))))",
       "", ""},
      {"explain plan set statement_id = 'x' into sc.pt@lnk for select 1 from dual",
       "Stmt(Explain(explain plan ExplainStatementId(set statement_id = Expr('x')) ExplainInto(into QName(sc . pt DbLink(@ DbLinkGlobalName(lnk)))) for ExplainFor(Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(1))))) From(from TableRefList(TableRef(Expr(QName(dual)))))))))))",
       "", ""},
      {"explain plan into pt for delete from emp",
       "Stmt(Explain(explain plan ExplainInto(into QName(pt)) for ExplainFor(Stmt(Delete(delete from TableRefList(TableRef(Expr(QName(emp)))))))))",
       "", ""},
  };
  // EXPLAIN PLAN nests a full statement: ExplainFor holds a Stmt(Select(...)) or
  // Stmt(Delete(...)), so a change to the tree of a SELECT or DELETE shows up in these rows as
  // well. SET STATEMENT_ID comes before INTO, and both may be left out. For TRUNCATE, the words
  // PURGE SNAPSHOT LOG and PRESERVE MATERIALIZED VIEW LOG stay flat under TruncateTable; the
  // SNAPSHOT spelling adds a note that carries the advice on its replacement.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// Incomplete short statements fail.
TEST_F(OraGrammarW3Short, Rejected) {
  // Most of these stop inside a clause that has been opened: TO BEFORE stops short of DROP,
  // TRUNCATE ... DROP short of STORAGE, PLAN FOR short of a statement. The last input instead
  // joins two accepted forms. FLASHBACK DATABASE TO RESTORE POINT rp and TO BEFORE SCN 42 both
  // parse, but BEFORE in front of RESTORE POINT does not.
  const char* const inputs[] = {
      "flashback table t1 to before",
      "purge",
      "truncate table emp drop",
      "explain plan for",
      "rename t1",
      "flashback database to before restore point rp"
  };
  // The inputs run one after another on the same fixture object with no reset in this loop, so
  // Parse has to start afresh after whatever the preceding refused input left behind.
  for (const char* in : inputs) EXPECT_FALSE(Parse(in)) << in << " " << Tree();
}

// Audited items, targets, BY SESSION/ACCESS, WHENEVER and the version notes.
TEST_F(OraGrammarW3Audit, Statements) {
  // Audited items remain flat words, however many there are: CREATE ANY TABLE adds no node of its
  // own. An object after ON becomes QName(emp), while DEFAULT stays a bare word and MINING MODEL
  // gets its own MiningModel node. ON is not a sure sign of a target, though, since in "noaudit on
  // commit refresh" it is the first word of the item itself.
  const Case cases[] = {
      {"audit select table, update table by session whenever not successful",
       "Stmt(Audit(audit select table , update table by session whenever not successful))",
       "", ""},
      {"audit select on emp by access",
       "Stmt(Audit(audit select on QName(emp) by access))",
       "", ""},
      {"audit select table by u1 on behalf of any",
       "Stmt(Audit(audit select table by u1 on behalf of any))",
       "/0/10.1.0//ON BEHALF OF ...@on behalf of any", ""},
      {"audit alter on mining model mm",
       "Stmt(Audit(audit alter on MiningModel(mining model QName(mm))))",
       "/11.1.0///MINING MODEL@mining model mm", ""},
      {"noaudit all statements",
       "Stmt(Noaudit(noaudit all statements))",
       "/11.2.0///STATEMENTS@statements", ""},
      {"audit all privileges",
       "Stmt(Audit(audit all privileges))",
       "", ""},
      {"audit execute assembly",
       "Stmt(Audit(audit execute assembly))",
       "11.2.0////EXECUTE ANY ASSEMBLY@execute assembly", ""},
      {"audit session in session current",
       "Stmt(Audit(audit session in session current))",
       "/11.2.0///IN SESSION CURRENT@in session current", ""},
      {"audit select on default",
       "Stmt(Audit(audit select on default))",
       "", ""},
      {"audit read on directory dd",
       "Stmt(Audit(audit read on directory QName(dd)))",
       "", ""},
      {"noaudit select table by u1, u2 by session",
       "Stmt(Noaudit(noaudit select table by u1 , u2 by session))",
       "", ""},
      {"audit create session by u1 whenever successful",
       "Stmt(Audit(audit create session by u1 whenever successful))",
       "", ""},
      {"audit execute assembly",
       "Stmt(Audit(audit execute assembly))",
       "11.2.0////EXECUTE ANY ASSEMBLY@execute assembly", ""},
      {"audit all",
       "Stmt(Audit(audit all))",
       "", ""},
      {"audit all statements by u1 by access whenever not successful",
       "Stmt(Audit(audit all statements by u1 by access whenever not successful))",
       "/11.2.0///STATEMENTS@statements", ""},
      {"audit alter system, create any table, drop user",
       "Stmt(Audit(audit alter system , create any table , drop user))",
       "", ""},
      {"audit lock, rename, network on emp",
       "Stmt(Audit(audit lock , rename , network on QName(emp)))",
       "", ""},
      {"audit public database link, system grant, not exists",
       "Stmt(Audit(audit public database link , system grant , not exists))",
       "", ""},
      {"noaudit on commit refresh",
       "Stmt(Noaudit(noaudit on commit refresh))",
       "", ""},
      {"audit select table by u1, u2 on behalf of u3, u4 by access",
       "Stmt(Audit(audit select table by u1 , u2 on behalf of u3 , u4 by access))",
       "/0/10.1.0//ON BEHALF OF ...@on behalf of u3, u4", ""},
  };
  // BY has two uses that can meet in one statement. In "audit all statements by u1 by access" the
  // first BY opens the user list and the second sets the grouping, and both print without a node.
  // The version number has to stand in the right slash field of a note: 11.2.0 comes in the first
  // field for EXECUTE ANY ASSEMBLY and in the second for STATEMENTS, and 10.1.0 comes in the third
  // for ON BEHALF OF.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// IN SESSION CURRENT is for AUDIT only; incomplete statements fail.
TEST_F(OraGrammarW3Audit, Rejected) {
  // The NOAUDIT input is complete and fails on its option alone, as AUDIT SESSION IN SESSION
  // CURRENT is accepted and NOAUDIT SELECT TABLE with BY SESSION is too. The other three stop
  // where a word is still due: an item after AUDIT, an object after ON, and SUCCESSFUL or NOT
  // SUCCESSFUL after WHENEVER.
  const char* const inputs[] = {
      "audit",
      "noaudit select table in session current",
      "audit select on",
      "audit select table whenever"
  };
  for (const char* in : inputs) EXPECT_FALSE(Parse(in)) << in << " " << Tree();
}

// ANALYZE actions, FOR lists, ASSOCIATE and DISASSOCIATE STATISTICS.
TEST_F(OraGrammarW3Analyze, Statements) {
  // FOR parts follow one another without a comma, as in FOR TABLE FOR ALL INDEXES, whereas the
  // columns of one FOR COLUMNS list are parted by commas. SIZE belongs to the column before it:
  // "c1 size 5, c2" prints QName(c1) size 5 , QName(c2). A partition given by name yields
  // Expr(QName(p1)), and PARTITION FOR (5) yields KeyValues(Expr(5)); both sit in
  // TableRefPartition and bring different version notes.
  const Case cases[] = {
      {"analyze table emp compute statistics for table for all indexes",
       "Stmt(AnalyzeTable(analyze table QName(emp) compute statistics for table for all indexes))",
       "", ""},
      {"analyze table emp estimate system statistics sample 10 percent",
       "Stmt(AnalyzeTable(analyze table QName(emp) estimate system statistics sample 10 percent))",
       "", ""},
      {"analyze table emp delete system statistics",
       "Stmt(AnalyzeTable(analyze table QName(emp) delete system statistics))",
       "/9.0.1///SYSTEM@system", ""},
      {"analyze index i1 validate structure cascade fast online",
       "Stmt(AnalyzeIndex(analyze index QName(i1) validate structure cascade fast online))",
       "/11.1.0///FAST@fast|/9.0.1///ONLINE/OFFLINE@online", ""},
      {"analyze table emp partition (p1) compute statistics for all indexed columns size 10",
       "Stmt(AnalyzeTable(analyze table QName(emp) TableRefPartition(partition ( Expr(QName(p1)) )) compute statistics for all indexed columns size 10))",
       "/8.0.5///[SUB]PARTITION ( expression )@partition (p1)", ""},
      {"analyze table emp compute statistics for columns c1 size 5, c2",
       "Stmt(AnalyzeTable(analyze table QName(emp) compute statistics for columns QName(c1) size 5 , QName(c2)))",
       "", ""},
      {"analyze cluster cl list chained rows into ct",
       "Stmt(AnalyzeCluster(analyze cluster QName(cl) list chained rows into QName(ct)))",
       "", ""},
      {"analyze table emp validate ref update set dangling to null",
       "Stmt(AnalyzeTable(analyze table QName(emp) validate ref update set dangling to null))",
       "", ""},
      {"associate statistics with functions f1, f2 default selectivity 5, default cost (1, 2, 3) force",
       "Stmt(AssociateStatistics(associate statistics with functions QName(f1) , QName(f2) default selectivity 5 , default cost ( 1 , 2 , 3 ) force))",
       "////FORCE@force", ""},
      {"associate statistics with packages p1 using null",
       "Stmt(AssociateStatistics(associate statistics with packages QName(p1) using null))",
       "/9.0.1///NULL@using null", ""},
      {"associate statistics with types t1 using st with system managed storage tables",
       "Stmt(AssociateStatistics(associate statistics with types QName(t1) using QName(st) with system managed storage tables))",
       "/11.1.0///WITH SYSTEM/USER MANAGED STORAGE TABLES@with system managed storage tables", ""},
      {"disassociate statistics from functions f1 force",
       "Stmt(DisassociateStatistics(disassociate statistics from functions QName(f1) force))",
       "", ""},
      {"analyze table emp compute system statistics",
       "Stmt(AnalyzeTable(analyze table QName(emp) compute system statistics))",
       "/9.0.1///SYSTEM@system", ""},
      {"analyze table emp estimate statistics for all columns size 5 sample 100 rows",
       "Stmt(AnalyzeTable(analyze table QName(emp) estimate statistics for all columns size 5 sample 100 rows))",
       "", ""},
      {"analyze index i1 delete statistics",
       "Stmt(AnalyzeIndex(analyze index QName(i1) delete statistics))",
       "", ""},
      {"analyze table emp validate structure cascade complete into tb offline",
       "Stmt(AnalyzeTable(analyze table QName(emp) validate structure cascade complete into QName(tb) offline))",
       "/11.1.0///COMPLETE@complete|/9.0.1///ONLINE/OFFLINE@offline", ""},
      {"analyze table emp validate ref update",
       "Stmt(AnalyzeTable(analyze table QName(emp) validate ref update))",
       "", ""},
      {"analyze index i1 validate structure",
       "Stmt(AnalyzeIndex(analyze index QName(i1) validate structure))",
       "", ""},
      {"analyze table emp list chained rows",
       "Stmt(AnalyzeTable(analyze table QName(emp) list chained rows))",
       "", ""},
      {"analyze table emp compute statistics for all local indexes",
       "Stmt(AnalyzeTable(analyze table QName(emp) compute statistics for all local indexes))",
       "", ""},
      {"analyze index i1 partition for (5) compute statistics",
       "Stmt(AnalyzeIndex(analyze index QName(i1) TableRefPartition(partition for ( KeyValues(Expr(5)) )) compute statistics))",
       "/11.1.0///[SUB]PARTITION FOR ( key_values_list )@partition for (5)", ""},
      {"associate statistics with indexes i1 default cost (1, 2, 3), default selectivity 4",
       "Stmt(AssociateStatistics(associate statistics with indexes QName(i1) default cost ( 1 , 2 , 3 ) , default selectivity 4))",
       "", ""},
      {"associate statistics with indextypes it using st",
       "Stmt(AssociateStatistics(associate statistics with indextypes QName(it) using QName(st)))",
       "", ""},
      {"disassociate statistics from types t1, t2",
       "Stmt(DisassociateStatistics(disassociate statistics from types QName(t1) , QName(t2)))",
       "", ""},
      {"disassociate statistics from packages p1",
       "Stmt(DisassociateStatistics(disassociate statistics from packages QName(p1)))",
       "", ""},
  };
  // Similar wording does not mean equal notes. COMPUTE SYSTEM STATISTICS and DELETE SYSTEM
  // STATISTICS bring the SYSTEM note, while the ESTIMATE row expects none. FORCE brings a note
  // without a version on ASSOCIATE and none on DISASSOCIATE. DEFAULT COST and DEFAULT SELECTIVITY
  // may come in either order after the names, and the three cost values print as flat numbers, not
  // as Expr nodes.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// An action is required; clusters have no partition; an association needs USING or a default.
TEST_F(OraGrammarW3Analyze, Rejected) {
  // These are accepted forms with one part taken away or added. SAMPLE 10 lacks PERCENT or ROWS,
  // both of which parse in the table above. USING NULL is accepted after ASSOCIATE ... PACKAGES p1
  // and refused after DISASSOCIATE, which in the accepted rows takes a list of names and at most a
  // FORCE.
  const char* const inputs[] = {
      "analyze table emp",
      "analyze cluster cl partition (p1) compute statistics",
      "associate statistics with functions f1",
      "disassociate statistics from functions f1 using null",
      "analyze table emp estimate statistics sample 10"
  };
  for (const char* in : inputs) EXPECT_FALSE(Parse(in)) << in << " " << Tree();
}
