// The Sybase definition grammar: procedures and triggers, encryption keys,
// roles, TRANSFER and LOCK TABLE, the database statements, ALTER TABLE and
// DROP, and the size unit check of the device lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialects/tsql/sybase_ddl_actions.h"
#include "model/chunk.h"
#include "model/node.h"
#include "sybase_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

// A value over a bare text, as a token's value before it has a node.
YYToken TextValue(const char* text) {
  YYToken v;
  std::memset(&v, 0, sizeof v);
  v.text = text;
  v.len = static_cast<std::uint32_t>(std::strlen(text));
  return v;
}

TEST(SybaseSizeUnit, LastCharacterInsideTheQuotes) {
  struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"'10m'", true}, {"'2G'", true}, {"'512k'", true},
      {"'100'", false}, {"'10MB'", false}, {"''", false},
      // A lone quote at the end of a chunk: too short to hold a unit.
      {"'", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(syb_ddl::SizeUnitOk(TextValue(c.text)), c.ok) << c.text;
}

using SybaseDdl = SybaseFixture;

TEST_F(SybaseDdl, Procedures) {
  RunCases(*this, {
      // AS before a parameter's type warns at AS.
      {"CREATE PROCEDURE p @a AS int = 5 OUTPUT AS SELECT 1",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclList(ParamDeclItem(QName(@a) AS "
       "DataType(QName(int)) Default(= Expr(5)) OUTPUT)) AS StmtList(Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "", "2:AS is not supported by some servers"},
      // A bare name as a default becomes a string literal with its undocumented mark.
      {"CREATE PROCEDURE p @a int, @b varchar(10) = abc AS SELECT 1",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclList(ParamDeclItem(QName(@a) "
       "DataType(QName(int))) , ParamDeclItem(QName(@b) DataType(QName(varchar) ( Size(10) )) Default(= "
       "Expr(abc)))) AS StmtList(Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "///string constant without quotes", ""},
      // The group number joins the name's own node.
      {"CREATE PROC p;2 WITH RECOMPILE AS SELECT 1",
       "CreateProcedure(CREATE ProcedureBody(PROC QName(p ; 2) WITH Recompile(RECOMPILE) AS "
       "StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "", ""},
      {"CREATE PROCEDURE p (@a int) AS EXTERNAL NAME 'lib.fn'",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(QName(@a) "
       "DataType(QName(int)))) ) AS ExternalName(EXTERNAL NAME 'lib.fn')))",
       "", ""},
  });
}

TEST_F(SybaseDdl, Triggers) {
  RunCases(*this, {
      {"CREATE TRIGGER tr ON t FOR INSERT, UPDATE AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON QName(t)) TriggerTiming(FOR) "
       "TriggerEvents(TriggerEvent(INSERT) , TriggerEvent(UPDATE)) AS StmtList(Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "", ""},
      {"CREATE TRIGGER dbo.tr ON t INSTEAD OF DELETE AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(dbo . tr) TriggerOn(ON QName(t)) INSTEAD OF "
       "TriggerEvents(TriggerEvent(DELETE)) AS StmtList(Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "/15.5.0//INSTEAD OF", ""},
  });
}

TEST_F(SybaseDdl, EncryptionKeys) {
  RunCases(*this, {
      // Key options follow each other without commas.
      {"CREATE ENCRYPTION KEY k AS DEFAULT FOR AES WITH KEYLENGTH 256 PAD RANDOM",
       "CreateEncryptionKey(CREATE ENCRYPTION KEY QName(k) AS DEFAULT FOR AES WITH KEYLENGTH Expr(256) PAD RANDOM)",
       "/15.5.0//CREATE ENCRYPTION KEY", ""},
      {"CREATE ENCRYPTION KEY k WITH PASSWD 'secret' INIT_VECTOR NULL",
       "CreateEncryptionKey(CREATE ENCRYPTION KEY QName(k) WITH PASSWD 'secret' INIT_VECTOR NULL)",
       "/15.5.0//CREATE ENCRYPTION KEY", ""},
      {"ALTER ENCRYPTION KEY k AS NOT DEFAULT",
       "AlterEncryptionKey(ALTER ENCRYPTION KEY QName(k) AS NOT DEFAULT)",
       "/15.5.0//ALTER ENCRYPTION KEY", ""},
      {"ALTER ENCRYPTION KEY k MODIFY OWNER 'u'",
       "AlterEncryptionKey(ALTER ENCRYPTION KEY QName(k) MODIFY OWNER 'u')",
       "/15.5.0//ALTER ENCRYPTION KEY", ""},
      // The password sources that are documented but do not work warn.
      {"ALTER ENCRYPTION KEY k WITH PASSWD LOGIN_PASSWORD MODIFY ENCRYPTION WITH PASSWD 'x' FOR RECOVERY",
       "AlterEncryptionKey(ALTER ENCRYPTION KEY QName(k) WITH PASSWD LOGIN_PASSWORD MODIFY ENCRYPTION WITH PASSWD "
       "'x' FOR RECOVERY)",
       "/15.5.0//ALTER ENCRYPTION KEY", "2:Documented but does not work: LOGIN_PASSWORD"},
      {"ALTER ENCRYPTION KEY k WITH PASSWD 'a' ADD ENCRYPTION WITH PASSWD 'b' FOR USER u",
       "AlterEncryptionKey(ALTER ENCRYPTION KEY QName(k) WITH PASSWD 'a' ADD ENCRYPTION WITH PASSWD 'b' FOR USER "
       "QName(u))",
       "/15.5.0//ALTER ENCRYPTION KEY", ""},
  });
}

TEST_F(SybaseDdl, Roles) {
  RunCases(*this, {
      // A role name and nothing after it.
      {"ALTER ROLE r",
       "AlterRole(ALTER ROLE QName(r))",
       "", "1:Expecting: ALTER ROLE option"},
      {"ALTER ROLE r LOCK",
       "AlterRole(ALTER ROLE QName(r) RoleSecurity(LOCK))",
       "", ""},
      // LOCK or UNLOCK after a password change warns at the keyword.
      {"ALTER ROLE r ADD PASSWD 'pw' LOCK",
       "AlterRole(ALTER ROLE QName(r) RoleSecurity(ADD PASSWD Expr(QName('pw')) LOCK))",
       "", "2:[LOCK|UNLOCK] might be unacceptable for some Sybase servers"},
      {"ALTER ROLE r ADD PASSWD 'pw'",
       "AlterRole(ALTER ROLE QName(r) RoleSecurity(ADD PASSWD Expr(QName('pw'))))",
       "", ""},
      {"ALTER ROLE r DROP PASSWD UNLOCK",
       "AlterRole(ALTER ROLE QName(r) RoleSecurity(DROP PASSWD UNLOCK))",
       "", "2:[LOCK|UNLOCK] might be unacceptable for some Sybase servers"},
      {"ALTER ROLE r1 ADD EXCLUSIVE MEMBERSHIP r2",
       "AlterRole(ALTER ROLE QName(r1) RoleSecurity(ADD EXCLUSIVE MEMBERSHIP QName(r2)))",
       "", ""},
      {"ALTER ROLE r SET PASSWD EXPIRATION 30",
       "AlterRole(ALTER ROLE QName(r) RoleSecurity(SET PASSWD EXPIRATION Expr(30)))",
       "", ""},
      {"CREATE ROLE r WITH PASSWD 'pw', PASSWD EXPIRATION 5, MAX FAILED_LOGINS 3",
       "CreateRole(CREATE ROLE QName(r) WITH PASSWD Expr(QName('pw')) , PASSWD EXPIRATION Expr(5) , MAX "
       "FAILED_LOGINS Expr(3))",
       "", ""},
      // Role names written as strings, in either quotes, are names without a message.
      {"DROP ROLE 'r' WITH OVERRIDE",
       "DropRole(DROP ROLE QName('r') WITH OVERRIDE)",
       "", ""},
      {"DROP ROLE \"r\"",
       "DropRole(DROP ROLE QName(\"r\"))",
       "", ""},
  });
}

TEST_F(SybaseDdl, TransferAndLockTable) {
  RunCases(*this, {
      // The table nests as a table reference list; a signed integer keeps its sign.
      {"TRANSFER TABLE t TO 'file' FOR CSV WITH SYNC = 'true', RESEND = -5",
       "TransferTable(TRANSFER TABLE TableRefList(TableRef(Expr(QName(t)))) TO 'file' FOR CSV WITH SYNC = 'true' , "
       "RESEND = Integer(- 5))",
       "/15.5.0//TRANSFER TABLE", ""},
      {"LOCK TABLE t IN SHARE MODE WAIT 5",
       "LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr(QName(t)))) IN LockMode(SHARE) MODE "
       "LockWait(WAIT Expr(5))))",
       "", ""},
  });
}

TEST_F(SybaseDdl, DatabaseStatements) {
  RunCases(*this, {
      // Absent clauses leave no child.
      {"ALTER DATABASE db",
       "AlterDatabase(ALTER DATABASE QName(db))",
       "", ""},
      // A unit in lower case passes; a bare integer or a variable has no unit to test.
      {"ALTER DATABASE db ON dev1 = '10m', dev2 = 50 LOG ON logdev = @sz WITH OVERRIDE FOR LOAD",
       "AlterDatabase(ALTER DATABASE QName(db) ON QName(dev1) = Expr('10m') , QName(dev2) = Expr(50) LOG ON "
       "QName(logdev) = Expr(QName(@sz)) WITH OVERRIDE FOR LOAD)",
       "", ""},
      // The last character inside the quotes must be G, M or K.
      {"ALTER DATABASE db ON dev1 = '100'",
       "AlterDatabase(ALTER DATABASE QName(db) ON QName(dev1) = Expr('100'))",
       "", "1:Invalid size"},
      {"ALTER DATABASE db ON dev1 = '10MB'",
       "AlterDatabase(ALTER DATABASE QName(db) ON QName(dev1) = Expr('10MB'))",
       "", "1:Invalid size"},
      {"ALTER DATABASE db ON dev1 = ''",
       "AlterDatabase(ALTER DATABASE QName(db) ON QName(dev1) = Expr(''))",
       "", "1:Invalid size"},
      // A lone quote at the end of the chunk has no unit either.
      {"ALTER DATABASE db ON d = '",
       "AlterDatabase(ALTER DATABASE QName(db) ON QName(d) = Expr('))",
       "", "1:Unbalanced string literal near end of chunk|1:Invalid size"},
      {"ALTER DATABASE db SET DML_LOGGING = MINIMAL, TEMPLATE = tdb",
       "AlterDatabase(ALTER DATABASE QName(db) SET DML_LOGGING = MINIMAL , TEMPLATE = Expr(QName(tdb)))",
       "/15.5.0//DML_LOGGING|/15.5.0//SET <options>", ""},
      // ALL carries no mark; a mapping list carries one over the list and one on each AS.
      {"MOUNT DATABASE ALL FROM 'f'",
       "MountDatabase(MOUNT DATABASE ALL FROM Expr(QName('f')))",
       "", ""},
      {"MOUNT DATABASE a AS b, c = d FROM 'f' WITH LISTONLY",
       "MountDatabase(MOUNT DATABASE QName(a) AS Expr(QName(b)) , QName(c) = Expr(QName(d)) FROM Expr(QName('f')) "
       "WITH LISTONLY)",
       "/15.5.0//Database mappings|/15.5.0//AS", ""},
      {"UNMOUNT DATABASE db1, db2 TO 'f'",
       "UnmountDatabase(UNMOUNT DATABASE QName(db1) , QName(db2) TO Expr(QName('f')))",
       "", ""},
      // The HOLD tag is a bare identifier, the RELEASE tag a name.
      {"QUIESCE DATABASE tag HOLD db1, db2 FOR EXTERNAL DUMP TO 'm' WITH OVERRIDE",
       "QuiesceDatabase(QUIESCE DATABASE tag HOLD QName(db1) , QName(db2) FOR EXTERNAL DUMP TO 'm' WITH OVERRIDE)",
       "", ""},
      {"QUIESCE DATABASE tag RELEASE",
       "QuiesceDatabase(QUIESCE DATABASE QName(tag) RELEASE)",
       "", ""},
      {"ONLINE DATABASE db FOR STANDBY_ACCESS",
       "OnlineDatabase(ONLINE DATABASE QName(db) FOR STANDBY_ACCESS)",
       "", ""},
  });
}

TEST_F(SybaseDdl, AlterTable) {
  RunCases(*this, {
      // The data type form carries no mark; the computed form does, also when it is empty.
      {"ALTER TABLE t MODIFY c int",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(ColumnSpec(QName(c) DataType(QName(int)))))",
       "", ""},
      {"ALTER TABLE t MODIFY c NULL",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(ColumnSpec(QName(c) Constraint(NULL))))",
       "/15.0.0//Computed column alteration", ""},
      {"ALTER TABLE t MODIFY c NOT NULL",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(ColumnSpec(QName(c) Constraint(NOT NULL))))",
       "/15.0.0//Computed column alteration", ""},
      {"ALTER TABLE t MODIFY c",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(ColumnSpec(QName(c))))",
       "/15.0.0//Computed column alteration", "1:Incorrect syntax"},
      {"ALTER TABLE t MODIFY c DECRYPT",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(ColumnSpec(QName(c) ColumnEncrypt(DECRYPT))))",
       "/15.0.0//Computed column alteration|/15.5.0//DECRYPT", ""},
      // Actions follow each other without commas; items of one action are separated by commas.
      {"ALTER TABLE t ADD c int NULL DROP d, e",
       "AlterTable(ALTER TABLE QName(t) ADD AddColumn(ColumnSpec(QName(c) DataType(QName(int)) Constraint(NULL))) "
       "DROP DropColumn(Column(QName(d))) , DropColumn(Column(QName(e))))",
       "", ""},
      {"ALTER TABLE t REPLACE c DEFAULT 5",
       "AlterTable(ALTER TABLE QName(t) REPLACE ModifyColumn(ColumnSpec(QName(c) Default(DEFAULT Expr(5)))))",
       "", ""},
      {"ALTER TABLE t REPLACE c DROP DECRYPT_DEFAULT",
       "AlterTable(ALTER TABLE QName(t) REPLACE ModifyColumn(ColumnSpec(QName(c) DROP "
       "DecryptDefault(DECRYPT_DEFAULT))))",
       "/15.5.0//DROP DECRYPT_DEFAULT", ""},
      {"ALTER TABLE t DROP CONSTRAINT ck",
       "AlterTable(ALTER TABLE QName(t) DROP DropConstraint(Constraint(CONSTRAINT QName(ck))))",
       "", ""},
      // A numeric bound is wrapped, a string bound is already an expression, MAX is a bound.
      {"ALTER TABLE t PARTITION BY RANGE (a) (p1 VALUES <= (10, 'x'), p2 VALUES <= (MAX))",
       "AlterTable(ALTER TABLE QName(t) TablePartitioning(PARTITION BY RANGE ( ColumnList(Column(QName(a))) ) ( "
       "QName(p1) PartitionValues(VALUES <= ( Expr(10) , Expr('x') )) , QName(p2) PartitionValues(VALUES <= ( MAX "
       ")) )))",
       "/15.0.0//PARTITION BY", ""},
      {"ALTER TABLE t PARTITION BY LIST (a) (p1 VALUES (0x1f, $5))",
       "AlterTable(ALTER TABLE QName(t) TablePartitioning(PARTITION BY LIST ( ColumnList(Column(QName(a))) ) ( "
       "QName(p1) PartitionValues(VALUES ( Expr(0x1f) , Expr($5) )) )))",
       "/15.0.0//PARTITION BY", ""},
      {"ALTER TABLE t PARTITION BY HASH (a) 4 ON (s1, s2)",
       "AlterTable(ALTER TABLE QName(t) TablePartitioning(PARTITION BY HASH ( ColumnList(Column(QName(a))) ) 4 ON ( "
       "QName(s1) , QName(s2) )))",
       "/15.0.0//PARTITION BY", ""},
      {"ALTER TABLE t PARTITION BY ROUNDROBIN (p1 ON s1, p2)",
       "AlterTable(ALTER TABLE QName(t) TablePartitioning(PARTITION BY ROUNDROBIN ( QName(p1) OnSegment(ON "
       "QName(s1)) , QName(p2) )))",
       "/15.0.0//PARTITION BY", ""},
      {"ALTER TABLE t ADD PARTITION (p3 VALUES <= (20))",
       "AlterTable(ALTER TABLE QName(t) AddTablePartition(ADD PARTITION ( QName(p3) PartitionValues(VALUES <= ( "
       "Expr(20) )) )))",
       "/15.0.0//ADD PARTITION", ""},
      {"ALTER TABLE t DROP PARTITION p1, p2",
       "AlterTable(ALTER TABLE QName(t) DropPartition(DROP PARTITION QName(p1) , QName(p2)))",
       "/15.5.0//DROP PARTITION", ""},
      {"ALTER TABLE t ENABLE TRIGGER",
       "AlterTable(ALTER TABLE QName(t) EnableTriggers(ENABLE TRIGGER))",
       "", ""},
      {"ALTER TABLE t PARTITION 4",
       "AlterTable(ALTER TABLE QName(t) PARTITION 4)",
       "", ""},
      {"ALTER TABLE t SET DML_LOGGING = FULL",
       "AlterTable(ALTER TABLE QName(t) SET DML_LOGGING = FULL)",
       "/15.5.0//DML_LOGGING", ""},
  });
}

TEST_F(SybaseDdl, DropStatements) {
  RunCases(*this, {
      // Each DROP statement builds its own node over a list of names.
      {"DROP FUNCTION f1, dbo.f2",
       "DropFunction(DROP FUNCTION QName(f1) , QName(dbo . f2))",
       "/8.0.0//DROP FUNCTION", ""},
      {"DROP ENCRYPTION KEY k",
       "DropEncryptionKey(DROP ENCRYPTION KEY QName(k))",
       "/15.5.0//DROP ENCRYPTION KEY", ""},
      {"DROP SERVICE s",
       "DropService(DROP SERVICE QName(s))",
       "/15.5.0//DROP SERVICE", ""},
      {"DROP TABLE a, b",
       "DropTable(DROP TABLE QName(a) , QName(b))",
       "", ""},
      {"DROP PROC p",
       "DropProcedure(DROP PROC QName(p))",
       "", ""},
      {"DROP TRIGGER tr",
       "DropTrigger(DROP TRIGGER QName(tr))",
       "", ""},
      {"DROP INDEX t.i",
       "DropIndex(DROP INDEX QName(t . i))",
       "", ""},
  });
}

// DROP FUNCTION keeps its mark on the statement wrapper, the newer DROP
// statements on the statement node inside it.
TEST_F(SybaseDdl, WhereStatementMarksSit) {
  struct {
    const char* input;
    bool on_wrapper;
  } cases[] = {{"DROP FUNCTION f", true}, {"DROP ENCRYPTION KEY k", false}, {"DROP SERVICE s", false},
               {"TRANSFER TABLE t TO 'f'", false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Parse(c.input)) << c.input;
    Node* list = ap_chunk_Root(chunk)->GetFirstChildNode();
    ASSERT_NE(list, nullptr) << c.input;
    Node* stmt = list->GetFirstChildNode();
    ASSERT_EQ(stmt->GetID(), static_cast<unsigned int>(RPN_Stmt)) << c.input;
    EXPECT_EQ(stmt->GetFirstDependency() != nullptr, c.on_wrapper) << c.input;
    EXPECT_EQ(stmt->GetFirstChildNode()->GetFirstDependency() != nullptr, !c.on_wrapper) << c.input;
  }
}

// Names written as strings change their token kind.
TEST_F(SybaseDdl, RenamedTokens) {
  struct {
    const char* input;
    const char* word;
    const char* kind;
  } cases[] = {
      {"CREATE PROCEDURE p @b int = abc AS SELECT 1", "abc", "StringLiteral"},
      {"ALTER ENCRYPTION KEY k MODIFY OWNER 'u'", "'u'", "Identifier_"},
      {"DROP ROLE 'r'", "'r'", "Identifier_"},
  };
  for (const auto& c : cases) {
    Parse(c.input);
    EXPECT_EQ(KindOf(c.word), c.kind) << c.input;
  }
}

}  // namespace
}  // namespace zk7test
