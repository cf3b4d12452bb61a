// The T-SQL security and server-object statements: roles, users, schemas,
// credentials, logins, master keys, REVERT, CLR objects, types, synonyms, XML
// schema collections, trigger switches and KILL jobs (trees, version notes,
// categories, the SQL Azure checks and the deferred WITH LOGIN check).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlSecurity = TSqlFixture;
using AzureSecurity = AzureFixture;

// Expected text of the SQL Azure restriction, in the form Messages() returns it: a number, a
// colon, then the message. A row that expects the message twice joins two copies with a bare "|",
// and a row for an allowed statement leaves its last field empty.
const char* const kAzure = "1:Restricted by SQL Azure compatibility subset of TSQL";

// Similar clauses land in different nodes, and these rows pin which: NAME = r2 is a NewName under
// ALTER ROLE, but NAME = v is a UserItem under ALTER USER. The first two application role rows
// differ only in the order of DEFAULT_SCHEMA and PASSWORD, so both orders must parse and the tree
// keeps the order as written.
TEST_F(TSqlSecurity, PrincipalsAndSchemas) {
  // A row holds the input, the expected tree, the version notes and the messages, in that order.
  // Keywords and punctuation are part of the tree text, so d.o.t is expected as QName(d . o . t).
  // Notes are joined with "|", the statement first and then a clause with a note of its own:
  // CREATE CREDENTIAL gives 9.0.0 and FOR CRYPTOGRAPHIC_PROVIDER adds 10.0.0. ALTER USER gets a
  // second note for LOGIN = l but none for NAME = v.
  RunCases(*this, {
      {"CREATE ROLE r AUTHORIZATION o", "CreateRole(CREATE ROLE QName(r) AuthorizationOwner(AUTHORIZATION QName(o)))",
       "/9.0.0//CREATE ROLE", ""},
      {"ALTER ROLE r WITH NAME = r2", "AlterRole(ALTER ROLE QName(r) WITH NewName(NAME = QName(r2)))",
       "/9.0.0//ALTER ROLE", ""},
      {"ALTER SCHEMA s TRANSFER d.o.t",
       "AlterSchema(ALTER SCHEMA QName(s) MovedSchemaObject(TRANSFER QName(d . o . t)))", "/9.0.0//ALTER SCHEMA", ""},
      {"CREATE USER u FOR LOGIN l WITH DEFAULT_SCHEMA = s",
       "CreateUser(CREATE USER QName(u) FOR UserItem(LOGIN QName(l)) WITH DefaultSchema(DEFAULT_SCHEMA = QName(s)))",
       "/9.0.0//CREATE USER", ""},
      {"CREATE USER u WITHOUT LOGIN", "CreateUser(CREATE USER QName(u) UserItem(WITHOUT LOGIN))",
       "/9.0.0//CREATE USER", ""},
      {"CREATE USER u FROM ASYMMETRIC KEY k",
       "CreateUser(CREATE USER QName(u) FROM UserItem(ASYMMETRIC KEY QName(k)))", "/9.0.0//CREATE USER", ""},
      {"ALTER USER u WITH LOGIN = l, DEFAULT_SCHEMA = s",
       "AlterUser(ALTER USER QName(u) WITH UserItem(LOGIN = QName(l)) , DefaultSchema(DEFAULT_SCHEMA = QName(s)))",
       "/9.0.0//ALTER USER|/9.0.0//LOGIN", ""},
      {"ALTER USER u WITH NAME = v", "AlterUser(ALTER USER QName(u) WITH UserItem(NAME = QName(v)))",
       "/9.0.0//ALTER USER", ""},
      {"CREATE APPLICATION ROLE r WITH DEFAULT_SCHEMA = s, PASSWORD = 'p'",
       "CreateApplicationRole(CREATE APPLICATION ROLE QName(r) WITH DefaultSchema(DEFAULT_SCHEMA = QName(s)) , "
       "Password(PASSWORD = Expr('p')))",
       "/9.0.0//CREATE APPLICATION ROLE", ""},
      {"CREATE APPLICATION ROLE r WITH PASSWORD = 'p', DEFAULT_SCHEMA = s",
       "CreateApplicationRole(CREATE APPLICATION ROLE QName(r) WITH Password(PASSWORD = Expr('p')) , "
       "DefaultSchema(DEFAULT_SCHEMA = QName(s)))",
       "/9.0.0//CREATE APPLICATION ROLE", ""},
      {"CREATE CREDENTIAL c WITH IDENTITY = 'i', SECRET = 's' FOR CRYPTOGRAPHIC_PROVIDER p",
       "CreateCredential(CREATE CREDENTIAL QName(c) WITH IDENTITY = 'i' , CredentialSecret(SECRET = 's') FOR "
       "CRYPTOGRAPHIC_PROVIDER QName(p))",
       "/9.0.0//CREATE CREDENTIAL|/10.0.0//FOR CRYPTOGRAPHIC_PROVIDER", ""},
  });
}

// The restriction can depend on a clause and not just on the statement: CREATE USER passes with
// FOR LOGIN and is reported with FOR CERTIFICATE. The restricted rows still expect a full tree and
// their version notes, so a restriction adds messages without cutting the parse short.
TEST_F(AzureSecurity, PrincipalsOutsideTheSubset) {
  // The application role row expects two identical messages from one statement, so equal messages
  // must not be merged. Its PASSWORD = 0x01 also appears without the Expr node that wraps 'p' in
  // the CREATE APPLICATION ROLE rows of the previous test.
  RunCases(*this, {
      {"CREATE USER u FOR LOGIN l", "CreateUser(CREATE USER QName(u) FOR UserItem(LOGIN QName(l)))",
       "/9.0.0//CREATE USER", ""},
      {"CREATE USER u FOR CERTIFICATE c", "CreateUser(CREATE USER QName(u) FOR UserItem(CERTIFICATE QName(c)))",
       "/9.0.0//CREATE USER", kAzure},
      {"CREATE CREDENTIAL c WITH IDENTITY = 'i'", "CreateCredential(CREATE CREDENTIAL QName(c) WITH IDENTITY = 'i')",
       "/9.0.0//CREATE CREDENTIAL", kAzure},
      {"CREATE APPLICATION ROLE r WITH PASSWORD = 0x01",
       "CreateApplicationRole(CREATE APPLICATION ROLE QName(r) WITH Password(PASSWORD = 0x01))",
       "/9.0.0//CREATE APPLICATION ROLE", std::string(kAzure) + "|" + kAzure},
  });
}

// WITH LOGIN needs ALTER USER alone in its batch on SQL Azure (checked after
// the parse).
TEST_F(AzureSecurity, AlterUserWithLoginAloneInBatch) {
  // The tree text has the outermost Stmt( and its closing parenthesis stripped. With two
  // statements, the first Stmt therefore closes in the middle without a visible opening, and the
  // second one is left open at the end. The reported range covers LOGIN = l: in the input, LOGIN
  // starts at column 19 and l stands at column 27, so columns count from 1 and the end column is
  // inclusive.
  RunCases(*this, {
      {"ALTER USER u WITH LOGIN = l", "AlterUser(ALTER USER QName(u) WITH UserItem(LOGIN = QName(l)))",
       "/9.0.0//ALTER USER|/9.0.0//LOGIN", ""},
      {"ALTER USER u WITH LOGIN = l; REVERT",
       "AlterUser(ALTER USER QName(u) WITH UserItem(LOGIN = QName(l)))) ; Stmt(RevertStmt(REVERT)",
       "/9.0.0//ALTER USER|/9.0.0//LOGIN|/9.0.0//REVERT",
       "1:ERROR line 1, col 19, ending_line 1, ending_col 27: WITH LOGIN is only supported when ALTER USER is the only "
       "statement in the batch"},
  });
}

// A statement ending where its optional WITH clause may follow, then a
// common table expression after the semicolon.
TEST_F(TSqlSecurity, OptionalWithBeforeCommonTableExpression) {
  // After REVERT or CREATE USER, WITH can open an optional clause of that statement or, past the
  // semicolon, a new query. The first two texts need the parser to end the statement at the
  // semicolon; the third needs the opposite, with WITH COOKIE kept by REVERT although no semicolon
  // separates it from the PRINT statements around it.
  for (const char* text : {"REVERT; WITH c AS (SELECT 1 AS x) SELECT x FROM c",
                           "CREATE USER u FOR LOGIN l; WITH c AS (SELECT 1 AS x) SELECT x FROM c",
                           "PRINT 1 REVERT WITH COOKIE = @c PRINT 2"}) {
    // Messages() and Tree() read the result of the latest Parse, so both checks must come before
    // the next round of the loop.
    Parse(text);
    EXPECT_EQ(Messages(), "") << text;
    // An empty message list does not prove that every token found its place, so the tree is also
    // searched for a DanglingTokens node. The whole tree is printed on failure because the
    // position of that node shows where the statement was cut.
    EXPECT_EQ(Tree().find("DanglingTokens"), std::string::npos) << Tree();
  }
}

// Some spellings share a node, and the tokens inside tell them apart: ENABLE and DISABLE both give
// an Enable node, and LOAD SERVICE MASTER KEY gives RestoreServiceMasterKey with a note that says
// RESTORE. Code that reads these trees has to look at the token and not just at the node name.
TEST_F(TSqlSecurity, LoginsMasterKeysAndRevert) {
  RunCases(*this, {
      {"CREATE LOGIN l WITH PASSWORD = 'p', SID = 0x01",
       "CreateLogin(CREATE LOGIN QName(l) WITH Password(PASSWORD = Expr('p')) , Sid(SID = Expr(0x01)))",
       "/9.0.0//CREATE LOGIN", ""},
      {"CREATE LOGIN l FROM CERTIFICATE k",
       "CreateLogin(CREATE LOGIN QName(l) FROM LoginSource(Certificate(CERTIFICATE QName(k))))",
       "/9.0.0//CREATE LOGIN", ""},
      {"CREATE LOGIN l FROM WINDOWS WITH DEFAULT_LANGUAGE = en, DEFAULT_DATABASE = d",
       "CreateLogin(CREATE LOGIN QName(l) FROM LoginSource(WindowsLogin(WINDOWS)) WITH DefaultLanguage(DEFAULT_LANGUAGE "
       "= QName(en)) , DefaultDatabase(DEFAULT_DATABASE = QName(d)))",
       "/9.0.0//CREATE LOGIN", ""},
      {"ALTER LOGIN l ENABLE", "AlterLogin(ALTER LOGIN QName(l) Enable(ENABLE))", "/9.0.0//ALTER LOGIN", ""},
      {"ALTER LOGIN l DISABLE", "AlterLogin(ALTER LOGIN QName(l) Enable(DISABLE))", "/9.0.0//ALTER LOGIN", ""},
      {"ALTER LOGIN l WITH PASSWORD = 'p' OLD_PASSWORD = 'o', NO CREDENTIAL",
       "AlterLogin(ALTER LOGIN QName(l) WITH Password(PASSWORD = Expr('p') Todo(OLD_PASSWORD = Expr('o'))) , "
       "Credential(NO CREDENTIAL))",
       "/9.0.0//ALTER LOGIN", ""},
      {"ALTER LOGIN l DROP CREDENTIAL c", "AlterLogin(ALTER LOGIN QName(l) DropCredential(DROP CREDENTIAL QName(c)))",
       "/9.0.0//ALTER LOGIN|/10.0.0//DROP CREDENTIAL", ""},
      {"RESTORE MASTER KEY FROM FILE = 'f' DECRYPTION BY PASSWORD = 'd' ENCRYPTION BY PASSWORD = 'e' FORCE",
       "RestoreMasterKey(RESTORE MASTER KEY FROM FILE = Expr('f') Password(DECRYPTION BY PASSWORD = Expr('d')) "
       "Password(ENCRYPTION BY PASSWORD = Expr('e')) FORCE)",
       "/9.0.0//RESTORE MASTER KEY", ""},
      {"LOAD SERVICE MASTER KEY FROM FILE = 'f' DECRYPTION BY PASSWORD = 'd'",
       "RestoreServiceMasterKey(LOAD SERVICE MASTER KEY FROM FILE = Expr('f') Password(DECRYPTION BY PASSWORD = "
       "Expr('d')))",
       "/9.0.0//RESTORE SERVICE MASTER KEY", ""},
      {"CREATE MASTER KEY ENCRYPTION BY PASSWORD = 'p'",
       "CreateMasterKeyEncryption(CREATE MASTER KEY ENCRYPTION BY PASSWORD = 'p')", "/9.0.0//CREATE MASTER KEY", ""},
      {"ALTER MASTER KEY FORCE REGENERATE WITH ENCRYPTION BY PASSWORD = 'p'",
       "AlterMasterKey(ALTER MASTER KEY FORCE REGENERATE WITH ENCRYPTION BY PASSWORD = 'p')",
       "/9.0.0//ALTER MASTER KEY", ""},
      {"ALTER MASTER KEY ADD ENCRYPTION BY PASSWORD = 'p'",
       "AlterMasterKey(ALTER MASTER KEY ADD ENCRYPTION BY PASSWORD = 'p')", "/9.0.0//ALTER MASTER KEY", ""},
      {"ALTER MASTER KEY DROP ENCRYPTION BY SERVICE MASTER KEY",
       "AlterMasterKey(ALTER MASTER KEY DROP ENCRYPTION BY SERVICE MASTER KEY)", "/9.0.0//ALTER MASTER KEY", ""},
      {"REVERT", "RevertStmt(REVERT)", "/9.0.0//REVERT", ""},
      {"REVERT WITH COOKIE = @c", "RevertStmt(REVERT WITH COOKIE = @c)", "/9.0.0//REVERT", ""},
  });
}

// The number of messages is part of what is tested: MUST_CHANGE brings one on CREATE LOGIN but two
// on ALTER LOGIN. A change that reports a restriction once per statement would break the ALTER
// LOGIN rows that expect two.
TEST_F(AzureSecurity, LoginChecks) {
  // Two copies joined the way Messages() joins its entries, for the MUST_CHANGE and ADD CREDENTIAL
  // rows of ALTER LOGIN.
  const std::string twice = std::string(kAzure) + "|" + kAzure;
  RunCases(*this, {
      {"CREATE LOGIN l WITH PASSWORD = 'p'", "CreateLogin(CREATE LOGIN QName(l) WITH Password(PASSWORD = Expr('p')))",
       "/9.0.0//CREATE LOGIN", ""},
      {"CREATE LOGIN l WITH PASSWORD = 'p' MUST_CHANGE",
       "CreateLogin(CREATE LOGIN QName(l) WITH Password(PASSWORD = Expr('p') MUST_CHANGE))", "/9.0.0//CREATE LOGIN",
       kAzure},
      {"CREATE LOGIN l FROM WINDOWS", "CreateLogin(CREATE LOGIN QName(l) FROM LoginSource(WindowsLogin(WINDOWS)))",
       "/9.0.0//CREATE LOGIN", kAzure},
      {"ALTER LOGIN l WITH PASSWORD = 'p' OLD_PASSWORD = 'o'",
       "AlterLogin(ALTER LOGIN QName(l) WITH Password(PASSWORD = Expr('p') Todo(OLD_PASSWORD = Expr('o'))))",
       "/9.0.0//ALTER LOGIN", kAzure},
      {"ALTER LOGIN l WITH PASSWORD = 'p' MUST_CHANGE",
       "AlterLogin(ALTER LOGIN QName(l) WITH Password(PASSWORD = Expr('p') MUST_CHANGE))", "/9.0.0//ALTER LOGIN",
       twice},
      {"ALTER LOGIN l ADD CREDENTIAL c", "AlterLogin(ALTER LOGIN QName(l) AddCredential(ADD CREDENTIAL QName(c)))",
       "/9.0.0//ALTER LOGIN|/10.0.0//ADD CREDENTIAL", twice},
      {"REVERT", "RevertStmt(REVERT)", "/9.0.0//REVERT", ""},
  });
}

// The second parameter of the aggregate is what brings in the 10.0.0 note; the statement itself is
// noted as 9.0.0. CREATE TYPE shows its two shapes here: FROM int gives a DataType that holds the
// FROM keyword and an inner DataType, while EXTERNAL NAME gives an ExternalName node directly
// under TypeSpec.
TEST_F(TSqlSecurity, ClrObjectsTypesAndSynonyms) {
  // The doubled backslash is C++ escaping, so the parser sees 'c:\a.dll' with a single one. In the
  // trigger rows the names are direct children of the statement, and TriggerOn holds the target:
  // the DATABASE or ALL SERVER keywords, or a QName for a table.
  RunCases(*this, {
      {"CREATE AGGREGATE a (@x int, @y int) RETURNS int EXTERNAL NAME asm.cls",
       "CreateAggregate(CREATE FunctionBody(AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(QName(@x) DataType(QName(int))) , "
       "ParamDeclItem(QName(@y) DataType(QName(int)))) ) Returns(RETURNS DataType(QName(int))) ExternalName(EXTERNAL NAME "
       "QName(asm . cls))))",
       "/9.0.0//CREATE AGGREGATE|/10.0.0//More than one parameter in CREATE AGGREGATE", ""},
      {"CREATE ASSEMBLY a AUTHORIZATION o FROM 'c:\\a.dll' WITH PERMISSION_SET = SAFE",
       "CreateAssembly(CREATE ASSEMBLY QName(a) AuthorizationOwner(AUTHORIZATION QName(o)) "
       "AssemblyPathOrBits(FROM Expr('c:\\a.dll')) WITH AssemblyPersmissionSet(PERMISSION_SET = SAFE))",
       "/9.0.0//CREATE ASSEMBLY", ""},
      {"CREATE TYPE t FROM int", "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(FROM DataType(QName(int)))))",
       "/9.0.0//CREATE TYPE", ""},
      {"CREATE TYPE t EXTERNAL NAME asm.cls",
       "CreateType(CREATE TypeSpec(TYPE QName(t) ExternalName(EXTERNAL NAME QName(asm . cls))))", "/9.0.0//CREATE TYPE",
       ""},
      {"CREATE SYNONYM s.x FOR srv.db.dbo.t",
       "CreateSynonym(CREATE SYNONYM QName(s . x) SynonymFor(FOR QName(srv . db . dbo . t)))", "/9.0.0//CREATE SYNONYM",
       ""},
      {"CREATE XML SCHEMA COLLECTION c AS @x",
       "CreateXmlSchemaCollection(CREATE XML SCHEMA COLLECTION QName(c) AS @x)", "/9.0.0//CREATE XML SCHEMA COLLECTION",
       ""},
      {"ALTER XML SCHEMA COLLECTION d.c ADD ('<x/>')",
       "AlterXmlSchemaCollection(ALTER XML SCHEMA COLLECTION QName(d . c) ADD AddedXmlElement(( '<x/>' )))",
       "/9.0.0//ALTER XML SCHEMA COLLECTION", ""},
      {"DISABLE TRIGGER ALL ON DATABASE", "DisableTrigger(DISABLE TRIGGER ALL TriggerOn(ON DATABASE))",
       "/9.0.0//DISABLE TRIGGER", ""},
      {"ENABLE TRIGGER s.t1, t2 ON ALL SERVER",
       "EnableTrigger(ENABLE TRIGGER QName(s . t1) , QName(t2) TriggerOn(ON ALL SERVER))", "/9.0.0//ENABLE TRIGGER",
       ""},
      {"DISABLE TRIGGER t ON dbo.tab", "DisableTrigger(DISABLE TRIGGER QName(t) TriggerOn(ON QName(dbo . tab)))",
       "/9.0.0//DISABLE TRIGGER", ""},
      {"KILL QUERY NOTIFICATION SUBSCRIPTION ALL",
       "KillQueryNotification(KILL QUERY NOTIFICATION SUBSCRIPTION ALL)", "/9.0.0//KILL QUERY NOTIFICATION", ""},
      {"KILL QUERY NOTIFICATION SUBSCRIPTION 5",
       "KillQueryNotification(KILL QUERY NOTIFICATION SUBSCRIPTION 5)", "/9.0.0//KILL QUERY NOTIFICATION", ""},
      {"KILL STATS JOB 7", "KillStatsJob(KILL STATS JOB 7)", "/9.0.0//KILL STATS JOB", ""},
  });
}

// The alias type carries the nullability as its last child, marked as a
// NULL constraint (with the not flag for NOT NULL).
TEST_F(TSqlSecurity, AliasTypeNullability) {
  // Has to be set before RunCases, since it adds the "#number" suffixes that the expected trees
  // below contain. The other tests leave it alone and expect plain node names.
  show_categories = true;
  // The two Constraint numbers differ only by the not flag: 2147483683 is 2147483648 + 35, the top
  // bit of a 32-bit value added to the 35 that plain NULL carries. The outer DataType shows 35 in
  // both rows, so only the Constraint child tells NULL from NOT NULL.
  RunCases(*this, {
      {"CREATE TYPE t FROM varchar(10) NOT NULL",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType#35(FROM DataType(QName(varchar) ( Size(10) )) "
       "Constraint#2147483683(NOT NULL))))",
       "/9.0.0//CREATE TYPE", ""},
      {"CREATE TYPE t FROM int NULL",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType#35(FROM DataType(QName(int)) Constraint#35(NULL))))",
       "/9.0.0//CREATE TYPE", ""},
  });
}

// The table form has a note of its own, 10.0.0, in place of the 9.0.0 CREATE TYPE note of the
// alias and CLR forms, followed by the note of the TABLE data type.
TEST_F(TSqlSecurity, TableType) {
  // The "|" inside {column_definition | table_constraint} belongs to the note text; only the bare
  // one before /8.0.0/ separates two notes. Splitting this field at each "|" would give wrong
  // pieces.
  RunCases(*this, {
      {"CREATE TYPE t AS TABLE (c int)",
       "CreateType(CREATE TypeSpec(TYPE QName(t) AS DataType(Table(TABLE ( RelationalProperties(ColumnSpec(QName(c) "
       "DataType(QName(int)))) )))))",
       "/10.0.0//CREATE TYPE <type_name> AS TABLE|/8.0.0//Datatype: TABLE ({column_definition | table_constraint} [ "
       ",...n ])",
       ""},
  });
}

// CREATE TYPE is divided by its form: FROM int stays allowed, EXTERNAL NAME is reported. CREATE
// AGGREGATE brings no message even with two parameters, and keeps its 10.0.0 note, so version
// notes and Azure restrictions are independent of each other.
TEST_F(AzureSecurity, ClrObjectsOutsideTheSubset) {
  RunCases(*this, {
      {"CREATE AGGREGATE a (@x int, @y int) RETURNS int EXTERNAL NAME asm.cls",
       "CreateAggregate(CREATE FunctionBody(AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(QName(@x) DataType(QName(int))) , "
       "ParamDeclItem(QName(@y) DataType(QName(int)))) ) Returns(RETURNS DataType(QName(int))) ExternalName(EXTERNAL NAME "
       "QName(asm . cls))))",
       "/9.0.0//CREATE AGGREGATE|/10.0.0//More than one parameter in CREATE AGGREGATE", ""},
      {"CREATE TYPE t FROM int", "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(FROM DataType(QName(int)))))",
       "/9.0.0//CREATE TYPE", ""},
      {"CREATE TYPE t EXTERNAL NAME asm.cls",
       "CreateType(CREATE TypeSpec(TYPE QName(t) ExternalName(EXTERNAL NAME QName(asm . cls))))", "/9.0.0//CREATE TYPE",
       kAzure},
      {"KILL STATS JOB 7", "KillStatsJob(KILL STATS JOB 7)", "/9.0.0//KILL STATS JOB", kAzure},
      {"DISABLE TRIGGER ALL ON ALL SERVER", "DisableTrigger(DISABLE TRIGGER ALL TriggerOn(ON ALL SERVER))",
       "/9.0.0//DISABLE TRIGGER", kAzure},
  });
}

}  // namespace
}  // namespace zk7test
