// The DB2 LUW DROP, RENAME, AUDIT and TRANSFER OWNERSHIP statements: one
// node per object kind over the symbols of the form, the notes of later
// releases, keywords read as names, the authorities an AUDIT statement may
// name once.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;
using ZK7NS::Node;

// Different spellings of one object kind lead to one node: NODEGROUP g and DATABASE PARTITION
// GROUP g both give DropDatabasePartitionGroup, and TRANSFORM and TRANSFORMS both give
// DropTransform. The words themselves stay in the tree, so the spelling can still be told apart.
// In the other direction, DROP INDEX extension drops an index with that name, while DROP INDEX
// EXTENSION e gives DropIndexExtension, because a further name follows. TABLE HIERARCHY works the
// same way.
TEST_F(UdbFixture, DropStatementsAndTheirNotes) {
  // RESTRICT changes the notes in different ways. DROP SEQUENCE s has an 8.1.0 note for the
  // missing word and, with RESTRICT, a 7.2.0 note instead. DROP FUNCTION f has no note until
  // RESTRICT adds one. For WORK CLASS SET the note stays the same and a message with prefix 2
  // appears. DROP SCHEMA s RESTRICT has no note at all, since the word is a required part of that
  // form.
  RunCases(*this, {
      {"DROP SEQUENCE s", "DropSequence(DROP SEQUENCE QName(s))", "/8.1.0//DROP SEQUENCE without RESTRICT keyword", ""},
      {"DROP SEQUENCE s RESTRICT", "DropSequence(DROP SEQUENCE QName(s) RESTRICT)",
       "/7.2.0//DROP SEQUENCE sequence-name RESTRICT", ""},
      {"DROP WORK CLASS SET w RESTRICT", "DropWorkClassSet(DROP WORK CLASS SET QName(w) RESTRICT)",
       "/9.5.0//DROP WORK CLASS SET", "2:Documented but does not work on DB2 UDB"},
      {"DROP WORK CLASS SET w", "DropWorkClassSet(DROP WORK CLASS SET QName(w))", "/9.5.0//DROP WORK CLASS SET", ""},
      {"DROP FUNCTION f", "DropFunction(DROP FUNCTION QName(f))", "", ""},
      {"DROP FUNCTION s.f (INTEGER) RESTRICT",
       "DropFunction(DROP FUNCTION QName(s . f) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) ) RESTRICT)", "/8.1.0//RESTRICT",
       ""},
      {"DROP SPECIFIC PROCEDURE p1 RESTRICT", "DropProcedure(DROP SPECIFIC PROCEDURE QName(p1) RESTRICT)",
       "/8.1.0//RESTRICT", ""},
      {"DROP PUBLIC ALIAS a FOR SEQUENCE", "DropAlias(DROP PUBLIC ALIAS QName(a) AliasType(FOR SEQUENCE))",
       "/9.7.0//PUBLIC|/9.7.0//FOR SEQUENCE", ""},
      {"DROP ALIAS a", "DropAlias(DROP ALIAS QName(a))", "", ""},
      {"DROP TABLESPACES t1, t2", "DropTablespace(DROP TABLESPACES QName(t1) , QName(t2))", "", ""},
      {"DROP INDEX extension", "DropIndex(DROP INDEX QName(extension))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"DROP INDEX EXTENSION e RESTRICT", "DropIndexExtension(DROP INDEX EXTENSION QName(e) RESTRICT)", "", ""},
      {"DROP TABLE HIERARCHY", "DropTable(DROP TABLE QName(HIERARCHY))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"DROP TABLE HIERARCHY h", "DropTableHierarchy(DROP TABLE HIERARCHY QName(h))", "", ""},
      {"DROP VIEW s.v", "DropView(DROP VIEW QName(s . v))", "", ""},
      {"DROP DATABASE PARTITION GROUP g", "DropDatabasePartitionGroup(DROP DATABASE PARTITION GROUP QName(g))", "", ""},
      {"DROP NODEGROUP g", "DropDatabasePartitionGroup(DROP NODEGROUP QName(g))", "", ""},
      {"DROP PACKAGE a.b VERSION v1", "DropPackage(DROP PACKAGE QName(a . b) RoutineVersion(VERSION v1))",
       "/8.1.0//VERSION", ""},
      {"DROP SERVICE CLASS sc UNDER top RESTRICT", "DropServiceClass(DROP SERVICE CLASS QName(sc) Todo(UNDER QName(top)) RESTRICT)",
       "/9.5.0//DROP SERVICE CLASS", ""},
      {"DROP TRANSFORMS ALL FOR t", "DropTransform(DROP TRANSFORMS ALL FOR QName(t))", "", ""},
      {"DROP TRANSFORM g1 FOR s.t", "DropTransform(DROP TRANSFORM QName(g1) FOR QName(s . t))", "", ""},
      {"DROP DISTINCT TYPE money RESTRICT", "DropType(DROP DISTINCT TYPE QName(money) RESTRICT)", "/8.1.0//RESTRICT", ""},
      {"DROP TYPE MAPPING m", "DropTypeMapping(DROP TYPE MAPPING QName(m))", "", ""},
      {"DROP USER MAPPING FOR USER SERVER srv", "DropUserMapping(DROP USER MAPPING FOR USER SERVER QName(srv))", "", ""},
      {"DROP MODULE m", "DropModule(DROP MODULE QName(m))", "/9.7.0//DROP MODULE", ""},
      {"DROP SECURITY LABEL p.l RESTRICT", "DropSecurityLabel(DROP SECURITY LABEL QName(p . l) RESTRICT)",
       "/9.1.0//DROP SECURITY LABEL", ""},
      {"DROP METHOD m (INTEGER) FOR t RESTRICT",
       "DropMethod(DROP METHOD QName(m) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) ) FOR QName(t) RESTRICT)",
       "/8.1.0//RESTRICT", ""},
      {"DROP SCHEMA s RESTRICT", "DropSchema(DROP SCHEMA QName(s) RESTRICT)", "", ""},
      {"DROP XSROBJECT x", "DropXsrobject(DROP XSROBJECT QName(x))", "/9.1.0//DROP XSROBJECT", ""},
  });
}

// The word TABLE may be left out: RENAME s.a TO b still gives RenameTable, with one symbol less.
// RENAME INDEX is parsed apart from the table of cases because its note is looked up on a
// particular node, which the joined note text of a row doesn't show.
TEST_F(UdbFixture, RenameStatements) {
  // The RENAME INDEX note stands on the statement node itself.
  RunCases(*this, {
      {"RENAME TABLE a TO b", "RenameTable(RENAME TABLE QName(a) TO QName(b))", "", ""},
      {"RENAME s.a TO b", "RenameTable(RENAME QName(s . a) TO QName(b))", "", ""},
      {"RENAME TABLESPACE t1 TO t2", "RenameTablespace(RENAME TABLESPACE QName(t1) TO QName(t2))", "", ""},
  });
  // The tree, the node and its note are all read from this one parse, so no other parse may come
  // before the last check.
  Parse("RENAME INDEX i1 TO i2");
  // Tree() returns the whole tree, so the Chunk, StmtList and Stmt shell that the rows above leave
  // out is written out here. The steps down to the node below depend on this shape.
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(RenameIndex(RENAME INDEX QName(i1) TO QName(i2)))))");
  // From the root, printed as Chunk, the first step down reaches StmtList and the second reaches
  // Stmt. The note is therefore expected on Stmt, the parent of RenameIndex, and one more step
  // down would look at the wrong node.
  Node* stmt = ap_chunk_Root(chunk)->GetFirstChildNode()->GetFirstChildNode();
  // This is an ASSERT because the next two lines read through the pointer. With no note on the
  // node the test must stop here and not dereference null.
  ASSERT_NE(stmt->GetFirstDependency(), nullptr);
  // The version and the text are the two filled parts of a note that a row would write as
  // "/8.1.0//RENAME INDEX".
  EXPECT_STREQ(stmt->GetFirstDependency()->m_supported.data(), "8.1.0");
  EXPECT_STREQ(stmt->GetFirstDependency()->m_text.data(), "RENAME INDEX");
}

// The third input fails for another reason than the missing RESTRICT: after "t1," a further name
// has to follow. DROP TABLESPACES t1, t2 is the complete form and passes in the drop cases, as do
// the first two inputs once RESTRICT is added.
TEST_F(UdbFixture, DropFormsThatNeedTheirKeywords) {
  // RESTRICT is required after DROP SCHEMA and DROP INDEX EXTENSION.
  for (const char* text : {"DROP SCHEMA s", "DROP INDEX EXTENSION e", "DROP TABLESPACE t1,"}) {
    // Each input is parsed in the same fixture, and the messages are read before the next parse
    // begins.
    Parse(text);
    // Only the presence of a message with prefix 1 is required, so the wording of a syntax error
    // can change without touching this test.
    EXPECT_NE(Messages().find("1:"), std::string::npos) << text << ": " << Messages();
  }
}

}  // namespace

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// In the duplicate case the message points back at the first SYSADM. "AUDIT " takes six
// characters, so that word has column 7, counted from 1, and offset 6, counted from 0. The tree
// still keeps both SYSADM words, so a duplicate is reported without dropping anything. USER u1
// given twice passes with no message, because the check covers authorities and not named objects.
TEST_F(UdbFixture, AuditStatement) {
  // Each authority may be named once per statement; tables and users may
  // repeat. The list and clause groups dissolve into the statement node.
  RunCases(*this, {
      {"AUDIT DATABASE, SYSADM, TABLE t USING POLICY p",
       "Audit(AUDIT DATABASE , SYSADM , TABLE QName(t) USING POLICY QName(p))", "", ""},
      {"AUDIT SYSADM, DBADM, SYSADM REMOVE POLICY", "Audit(AUDIT SYSADM , DBADM , SYSADM REMOVE POLICY)", "",
       "1:duplicate keyword, SYSADM is already specified on line 1, col 7, offset 6"},
      {"AUDIT USER u1, USER u1 USING POLICY p", "Audit(AUDIT USER QName(u1) , USER QName(u1) USING POLICY QName(p))", "",
       ""},
      {"AUDIT WLMADM REPLACE POLICY p", "Audit(AUDIT WLMADM REPLACE POLICY QName(p))", "/9.7.0//WLMADM", ""},
      {"AUDIT SYSMON REPLACE POLICY p", "Audit(AUDIT SYSMON REPLACE POLICY QName(p))", "", ""},
      {"AUDIT TRUSTED CONTEXT c, ROLE r, GROUP g REMOVE POLICY",
       "Audit(AUDIT TRUSTED CONTEXT QName(c) , ROLE QName(r) , GROUP QName(g) REMOVE POLICY)", "", ""},
  });
}

}  // namespace

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// In FUNCTION MAPPING TO TO USER u the first TO is the mapping's name and the second the keyword,
// which is why the name earns the keyword message. The notes of the PUBLIC ALIAS row don't follow
// the order of the words: the one for the statement comes first, then "FOR TABLE|SEQUENCE", which
// is a single note with a bar in its text, and PUBLIC last. The comparison depends on that order.
TEST_F(UdbFixture, TransferOwnership) {
  // The designator's and owner's symbols stand directly under the statement.
  RunCases(*this, {
      {"TRANSFER OWNERSHIP OF TABLE s.t TO USER u PRESERVE PRIVILEGES",
       "TransferOwnership(TRANSFER OWNERSHIP OF TABLE QName(s . t) TO USER QName(u) PRESERVE PRIVILEGES)",
       "/9.1.0//TRANSFER OWNERSHIP", ""},
      {"TRANSFER OWNERSHIP OF PUBLIC ALIAS a FOR SEQUENCE TO SESSION_USER PRESERVE PRIVILEGES",
       "TransferOwnership(TRANSFER OWNERSHIP OF PUBLIC ALIAS QName(a) FOR SEQUENCE TO SESSION_USER PRESERVE PRIVILEGES)",
       "/9.1.0//TRANSFER OWNERSHIP|/9.7.0//FOR TABLE|SEQUENCE|/9.7.0//PUBLIC", ""},
      {"TRANSFER OWNERSHIP OF ALIAS a TO SYSTEM_USER PRESERVE PRIVILEGES",
       "TransferOwnership(TRANSFER OWNERSHIP OF ALIAS QName(a) TO SYSTEM_USER PRESERVE PRIVILEGES)",
       "/9.1.0//TRANSFER OWNERSHIP", ""},
      {"TRANSFER OWNERSHIP OF FUNCTION MAPPING TO TO USER u PRESERVE PRIVILEGES",
       "TransferOwnership(TRANSFER OWNERSHIP OF FUNCTION MAPPING QName(TO) TO USER QName(u) PRESERVE PRIVILEGES)",
       "/9.1.0//TRANSFER OWNERSHIP", "3:The name of the identifier might conflict with a keyword"},
      {"TRANSFER OWNERSHIP OF METHOD m (INTEGER) FOR t TO USER u PRESERVE PRIVILEGES",
       "TransferOwnership(TRANSFER OWNERSHIP OF METHOD QName(m) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) "
       ") FOR QName(t) TO USER QName(u) PRESERVE PRIVILEGES)",
       "/9.1.0//TRANSFER OWNERSHIP", ""},
  });
}

}  // namespace

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// The event monitor's name stands in the tree as a bare word, while variables and locators are
// QName nodes. A locator such as :a becomes a HostVariable inside a QName, with the colon as a
// symbol of its own.
TEST_F(UdbFixture, FlushFreeLocatorAndGlobalVariables) {
  // The parentheses after DEFAULT or CONSTANT are direct children of the Default node, around
  // either an expression or a CURSOR FOR query, so both kinds of value share one outer shape.
  // Notes add up by what is used: a cursor variable with a cursor value has the CREATE VARIABLE
  // note and two of 9.7.0, and CONSTANT in place of DEFAULT adds a fourth.
  RunCases(*this, {
      {"FLUSH EVENT MONITOR m BUFFER", "FlushEventMonitorStmt(FLUSH EVENT MONITOR m BUFFER)", "", ""},
      {"FLUSH EVENT MONITOR m", "FlushEventMonitorStmt(FLUSH EVENT MONITOR m)", "", ""},
      {"FLUSH PACKAGE CACHE DYNAMIC", "FlashPackageStmt(FLUSH PACKAGE CACHE DYNAMIC)", "/8.1.0//FLUSH PACKAGE CACHE", ""},
      {"FREE LOCATOR :a, :b", "FreeLocatorStmt(FREE LOCATOR QName(HostVariable(: a)) , QName(HostVariable(: b)))", "",
       ""},
      {"CREATE OR REPLACE VARIABLE v INTEGER DEFAULT 5",
       "CreateVariable(CREATE OR REPLACE VARIABLE QName(v) DataType(QName(INTEGER)) Default(DEFAULT Expr(5)))",
       "/9.5.0//CREATE VARIABLE", ""},
      {"CREATE VARIABLE s.v VARCHAR(10)", "CreateVariable(CREATE VARIABLE QName(s . v) DataType(QName(VARCHAR) ( Size(10) )))",
       "/9.5.0//CREATE VARIABLE", ""},
      // DEFAULT before "(" reaches the parser as a name.
      {"CREATE VARIABLE v INT DEFAULT (1 + 2)",
       "CreateVariable(CREATE VARIABLE QName(v) DataType(QName(INT)) Default(DEFAULT ( Expr(Expr(1) + Expr(2)) )))",
       "/9.5.0//CREATE VARIABLE", ""},
      {"CREATE VARIABLE c CURSOR DEFAULT (CURSOR FOR SELECT * FROM t)",
       "CreateVariable(CREATE VARIABLE QName(c) DataType(QName(CURSOR)) Default(DEFAULT ( CURSOR FOR "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)))))) )))",
       "/9.5.0//CREATE VARIABLE|/9.7.0//CURSOR|/9.7.0//Cursor value constructor", ""},
      {"CREATE VARIABLE v INT DEFAULT other_var",
       "CreateVariable(CREATE VARIABLE QName(v) DataType(QName(INT)) Default(DEFAULT Expr(QName(other_var))))",
       "/9.5.0//CREATE VARIABLE", ""},
      {"CREATE VARIABLE c CURSOR CONSTANT (CURSOR FOR SELECT * FROM t)",
       "CreateVariable(CREATE VARIABLE QName(c) DataType(QName(CURSOR)) Default(CONSTANT ( CURSOR FOR "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)))))) )))",
       "/9.5.0//CREATE VARIABLE|/9.7.0//CURSOR|/9.7.0//Cursor value constructor|/9.7.0//CONSTANT", ""},
  });
}

}  // namespace
