// The Sybase administration statements: GRANT and REVOKE in all their forms,
// the DISK statements, DUMP and LOAD with their device and WITH options,
// CREATE PLAN and the DBCC commands (trees, version marks and the value
// checks of their arguments).
#include <gtest/gtest.h>

#include <string>

#include "sybase_fixture.h"

namespace zk7test {
namespace {

using SybaseAdmin = SybaseFixture;

// Key columns take ASC or DESC; PRIMARY KEY and UNIQUE give the constraint
// its category (37 primary_key, 36 unique).
TEST_F(SybaseAdmin, KeyColumnsAndConstraintKinds) {
  // Set before the parse so that the tree prints a category as # and a number after the node name.
  // The tests that leave it off expect the bare name, such as Constraint or Expr.
  show_categories = true;
  // Each case is a script, its expected tree, its version marks and its messages, with several
  // marks or messages joined by a bar. A mark such as /15.5.0//X carries a version before its
  // text, and ///X carries none. Here a column without a direction, like b, prints as a bare
  // Column. The UNIQUE written on a column hangs under its ColumnSpec without a ColumnList, yet
  // has the same category 36 as the table-level one.
  RunCases(*this, {
      {"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a DESC, b), UNIQUE (c ASC))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , "
           "Constraint#37(CONSTRAINT QName(pk) PRIMARY KEY ( ColumnList(Column(QName(a) DESC) , Column(QName(b))) )) , "
           "Constraint#36(UNIQUE ( ColumnList(Column(QName(c) ASC)) ))) ))",
       "", ""},
      {"CREATE TABLE t (a INT UNIQUE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) "
           "Constraint#36(UNIQUE))) ))",
       "", ""},
  });
}

// AS and the query form one node, whose deferred check compares the view's
// column list with the select list.
TEST_F(SybaseAdmin, CreateView) {
  // Two names against two items pass, one name against x and y gives the warning, and a view
  // without a column list has nothing to compare. The reported range is that of the CreateAs node:
  // column 19 is the A of AS and column 39 is the final t. WITH CHECK OPTION stays outside that
  // node, as its sibling.
  RunCases(*this, {
      {"CREATE VIEW v (a, b) AS SELECT 1, 2 WITH CHECK OPTION",
       "CreateView(CREATE VIEW QName(v) ( RelationalProperties(ColumnSpec(QName(a)) , ColumnSpec(QName(b))) ) "
           "CreateAs(AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)) , "
           "SelectItem(Expr(2))))))) WithCheckOption(WITH CHECK OPTION))",
       "", ""},
      {"CREATE VIEW v (a) AS SELECT x, y FROM t",
       "CreateView(CREATE VIEW QName(v) ( RelationalProperties(ColumnSpec(QName(a))) ) CreateAs(AS "
           "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x))) , "
           "SelectItem(Expr(QName(y)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "", "2:WARNING line 1, col 19, ending_line 1, ending_col 39: Number of items in alias-list and query does not match"},
      {"CREATE VIEW dbo.v AS SELECT x FROM t",
       "CreateView(CREATE VIEW QName(dbo . v) CreateAs(AS Expr(SelectClause(SELECT "
           "SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "", ""},
  });
}

// Columns can be given in two places and the tree keeps them apart: UPDATE (a, b) puts the list
// under the privilege, while ON t (c) puts it under the object. GRANT ROLE has two grantee lists,
// the first holding the granted roles and the second, after TO, those who receive them.
TEST_F(SybaseAdmin, GrantForms) {
  // The mark's text shows which form was recognised. SET TRACING inside a privilege list is marked
  // by its own name, but with RESTRICT ROLE the mark reads GRANT SET TRACING TO. Two marked
  // privileges in one list give two marks in the order written. In the DBCC form an ON part
  // belongs to the command before it, so CHECKDB ON ALL and TUNE come out as two privilege lists.
  RunCases(*this, {
      {"GRANT SELECT, UPDATE (a, b) ON t TO u1, u2 WITH GRANT OPTION",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT) , GrantPrivilege(UPDATE ( ColumnList(Column(QName(a)) , "
           "Column(QName(b))) ))) ON GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(QName(u1)) , "
           "Grantee(QName(u2))) WITH GrantOption(GRANT OPTION))",
       "", ""},
      // FROM is taken where TO is expected, in GRANT as well.
      {"GRANT SELECT ON t (c) FROM u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t) ( "
           "ColumnList(Column(QName(c))) ))) FROM GranteeList(Grantee(QName(u))))",
       "", ""},
      {"GRANT INSERT, DELETE, TRUNCATE TABLE, DELETE STATISTICS, EXEC ON t TO PUBLIC",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(INSERT) , GrantPrivilege(DELETE) , GrantPrivilege(TRUNCATE TABLE) "
           ", GrantPrivilege(DELETE STATISTICS) , GrantPrivilege(EXEC)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
           "GranteeList(Grantee(PUBLIC)))",
       "", ""},
      // Without ON it is the command-privilege form.
      {"GRANT ALL PRIVILEGES TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL PRIVILEGES)) TO GranteeList(Grantee(QName(u))))", "", ""},
      {"GRANT CREATE TABLE, SET TRACING, CREATE ENCRYPTION KEY TO @who",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(CREATE TABLE) , GrantPrivilege(SET TRACING) , "
           "GrantPrivilege(CREATE ENCRYPTION KEY)) TO GranteeList(Grantee(QName(@who))))",
       "/15.5.0//SET TRACING|/15.5.0//CREATE ENCRYPTION KEY", ""},
      {"GRANT ROLE r1, r2 TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ROLE)) GranteeList(Grantee(QName(r1)) , Grantee(QName(r2))) TO "
           "GranteeList(Grantee(QName(u))))",
       "/15.0.0//GRANT ROLE", ""},
      // RESTRICT ROLE makes SET PROXY the set form; without it SET PROXY is a
      // grantable command and carries no mark.
      {"GRANT SET PROXY TO u RESTRICT ROLE ALL",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SET PROXY)) TO GranteeList(Grantee(QName(u))) "
           "RestrictRole(RESTRICT ROLE GranteeList(Grantee(ALL))))",
       "/15.0.0//GRANT SET PROXY TO", ""},
      {"GRANT SET TRACING TO u, @r RESTRICT ROLE r1, r2",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SET TRACING)) TO GranteeList(Grantee(QName(u)) , "
           "Grantee(QName(@r))) RestrictRole(RESTRICT ROLE Grantee(QName(r1)) , Grantee(QName(r2))))",
       "/15.5.0//GRANT SET TRACING TO", ""},
      {"GRANT SET PROXY TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SET PROXY)) TO GranteeList(Grantee(QName(u))))", "", ""},
      {"GRANT DBCC CHECKDB ON ALL, DBCC TUNE TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(DBCC CHECKDB)) ON GrantOnObjects(GrantOnObject(ALL)) , "
           "GrantPrivilegeList(GrantPrivilege(DBCC TUNE)) TO GranteeList(Grantee(QName(u))))",
       "", ""},
      {"GRANT DEFAULT PERMISSIONS ON SYSTEM TABLES",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(DEFAULT PERMISSIONS)) ON "
           "GrantOnObjects(GrantObjectType(SYSTEM TABLES)))",
       "/15.0.0//GRANT DEFAULT PERMISSIONS ON SYSTEM TABLES", ""},
      {"GRANT SELECT ON BUILTIN f TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantObjectType(BUILTIN) "
           "GrantOnObject(QName(f))) TO GranteeList(Grantee(QName(u))))",
       "", ""},
      {"GRANT DECRYPT ON t TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(DECRYPT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
           "GranteeList(Grantee(QName(u))))",
       "/15.5.0//DECRYPT", ""},
  });
}

// REVOKE shares the privilege, object and grantee nodes of GRANT, so a change to those nodes shows
// in both tests. Its own parts are GRANT OPTION FOR, which comes before the privileges, and
// CASCADE, which comes after the grantees.
TEST_F(SybaseAdmin, RevokeForms) {
  // TO is taken where FROM is expected, the mirror of the GRANT case. Marks on a whole statement
  // name the verb, as in REVOKE ROLE, whereas the mark of DECRYPT names the privilege alone and so
  // reads the same under both verbs.
  RunCases(*this, {
      {"REVOKE GRANT OPTION FOR ALL ON t FROM PUBLIC CASCADE",
       "Revoke(REVOKE GrantOption(GRANT OPTION) FOR GrantPrivilegeList(GrantPrivilege(ALL)) ON "
           "GrantOnObjects(GrantOnObject(QName(t))) FROM GranteeList(Grantee(PUBLIC)) CascadeGrants(CASCADE))",
       "", ""},
      {"REVOKE SELECT (a) ON t TO u",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(SELECT ( ColumnList(Column(QName(a))) ))) ON "
           "GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(QName(u))))",
       "", ""},
      {"REVOKE DECRYPT ON t FROM u",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(DECRYPT)) ON GrantOnObjects(GrantOnObject(QName(t))) FROM "
           "GranteeList(Grantee(QName(u))))",
       "/15.5.0//DECRYPT", ""},
      {"REVOKE CREATE VIEW, SET SESSION AUTHORIZATION FROM u",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(CREATE VIEW) , GrantPrivilege(SET SESSION AUTHORIZATION)) "
           "FROM GranteeList(Grantee(QName(u))))",
       "", ""},
      {"REVOKE ROLE r FROM u",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(ROLE)) GranteeList(Grantee(QName(r))) FROM "
           "GranteeList(Grantee(QName(u))))",
       "/15.0.0//REVOKE ROLE", ""},
      {"REVOKE DEFAULT PERMISSIONS ON SYSTEM TABLES",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(DEFAULT PERMISSIONS)) ON "
           "GrantOnObjects(GrantObjectType(SYSTEM TABLES)))",
       "/15.0.0//REVOKE DEFAULT PERMISSIONS ON SYSTEM TABLES", ""},
      {"REVOKE SELECT ON BUILTIN f FROM u",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantObjectType(BUILTIN) "
           "GrantOnObject(QName(f))) FROM GranteeList(Grantee(QName(u))))",
       "", ""},
      {"REVOKE DBCC CHECKTABLE ON db FROM u",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(DBCC CHECKTABLE)) ON GrantOnObjects(GrantOnObject(QName(db))) "
           "FROM GranteeList(Grantee(QName(u))))",
       "", ""},
  });
}

// The tree shows how each value was read. A quoted device name becomes a QName inside an Expr, but
// a quoted SIZE such as '10M' stays a plain string. VSTART = -5 is a minus applied to Expr(5), and
// CNTRLTYPE is an Integer and not an expression.
TEST_F(SybaseAdmin, DiskStatements) {
  // Marks follow the order of the options in the script, and options without a mark, such as
  // VDEVNO and SIZE, add nothing between them. The mark of CONTIGUOUS fills both version fields,
  // with 0 and 15.0.0. A quoted SIDE is checked without regard to case: 'Primary' passes, and
  // 'first' is reported but kept in the tree. The bare keyword SECONDARY gives no message.
  RunCases(*this, {
      {"DISK INIT NAME = 'd1', PHYSNAME = '/dev/x', SIZE = 1024",
       "DiskInit(DISK INIT NAME = Expr(QName('d1')) , PHYSNAME = Expr(QName('/dev/x')) , SIZE = Expr(1024))", "", ""},
      {"DISK INIT NAME = d1, PHYSNAME = 'p', SKIP_ALLOC = TRUE, VDEVNO = @n, SIZE = '10M', TYPE = 'inmemory', "
       "VSTART = -5, CNTRLTYPE = 2, CONTIGUOUS, DSYNC = 'false', DIRECTIO = FALSE, INSTANCE = 'i1'",
       "DiskInit(DISK INIT NAME = Expr(QName(d1)) , PHYSNAME = Expr(QName('p')) , SKIP_ALLOC = Expr(TRUE) , "
           "VDEVNO = Expr(QName(@n)) , SIZE = Expr('10M') , TYPE = Expr(QName('inmemory')) , VSTART = Expr(- Expr(5)) , "
           "CNTRLTYPE = Integer(2) , CONTIGUOUS , DSYNC = Expr('false') , DIRECTIO = Expr(FALSE) , "
           "INSTANCE = Expr(QName('i1')))",
       "/15.5.0//SKIP_ALLOC = {TRUE|FALSE}|/15.5.0//TYPE = 'type_value'|/0/15.0.0/CONTIGUOUS|"
           "/12.5.1//DSYNC = {TRUE|FALSE}|/15.0.0//DIRECTIO = {TRUE|FALSE}|/15.5.0//INSTANCE = 'instance_name'",
       ""},
      // REINIT marks CONTIGUOUS undocumented as well.
      {"DISK REINIT NAME = 'd', PHYSNAME = 'p', SIZE = 10, CONTIGUOUS",
       "DiskReinit(DISK REINIT NAME = Expr(QName('d')) , PHYSNAME = Expr(QName('p')) , SIZE = Expr(10) , CONTIGUOUS)",
       "///CONTIGUOUS|/0/15.0.0/CONTIGUOUS", ""},
      {"DISK MIRROR NAME = 'd', MIRROR = 'm', WRITES = NOSERIAL, CLEAR = TRUE",
       "DiskMirror(DISK MIRROR NAME = Expr(QName('d')) , MIRROR = Expr(QName('m')) , WRITES = NOSERIAL , "
           "CLEAR = Expr(TRUE))",
       "/15.5.0//CLEAR = {TRUE|FALSE}", ""},
      {"DISK UNMIRROR NAME = 'd', SIDE = 'Primary', MODE = REMOVE",
       "DiskUnmirror(DISK UNMIRROR NAME = Expr(QName('d')) , SIDE = 'Primary' , MODE = REMOVE)", "", ""},
      {"DISK UNMIRROR NAME = 'd', SIDE = 'first'", "DiskUnmirror(DISK UNMIRROR NAME = Expr(QName('d')) , SIDE = 'first')",
       "", "1:Expecting: PRIMARY"},
      {"DISK UNMIRROR NAME = 'd', SIDE = SECONDARY",
       "DiskUnmirror(DISK UNMIRROR NAME = Expr(QName('d')) , SIDE = SECONDARY)", "", ""},
      {"DISK REMIRROR NAME = 'd'", "DiskRemirror(DISK REMIRROR NAME = Expr(QName('d')))", "", ""},
      {"DISK REFIT", "DiskRefit(DISK REFIT)", "", ""},
      {"DISK RESIZE NAME = 'd', SIZE = '10M'", "DiskResize(DISK RESIZE NAME = Expr(QName('d')) , SIZE = Expr('10M'))",
       "", ""},
  });
}

// The other DISK cases print TRUE as Expr(TRUE) with no category, so they would not notice if the
// value stopped being typed as a boolean.
TEST_F(SybaseAdmin, DiskTrueFalseIsBoolean) {
  // Has to come before Parse, as the tree is expected to show the category.
  show_categories = true;
  Parse("DISK INIT NAME = 'd', PHYSNAME = 'p', SIZE = 1, DSYNC = TRUE");
  // Only the fragment for DSYNC is searched, so the test does not depend on the categories of the
  // other options. The whole tree is printed on failure to show what came instead.
  EXPECT_NE(Tree().find("DSYNC = Expr#211(TRUE)"), std::string::npos) << Tree();
}

// A yes-or-no option written as a string must read true or false, in any case.
TEST_F(SybaseAdmin, TrueFalseString) {
  // 'TRUE' and 'False' pass in different case, while 'yes' gives one message. The refused value
  // stays in the tree as written, and the mark of the statement does not depend on the outcome of
  // the check.
  RunCases(*this, {
      {"TRANSFER TABLE t TO 'f' WITH ENCRYPTION = 'TRUE', SYNC = 'False'",
       "TransferTable(TRANSFER TABLE TableRefList(TableRef(Expr(QName(t)))) TO 'f' WITH ENCRYPTION = 'TRUE' , "
           "SYNC = 'False')",
       "/15.5.0//TRANSFER TABLE", ""},
      {"TRANSFER TABLE t TO 'f' WITH ENCRYPTION = 'yes'",
       "TransferTable(TRANSFER TABLE TableRefList(TableRef(Expr(QName(t)))) TO 'f' WITH ENCRYPTION = 'yes')",
       "/15.5.0//TRANSFER TABLE", "1:Wrong value"},
  });
}

// The options come in one order only; VSTART needs its CNTRLTYPE.
TEST_F(SybaseAdmin, DiskOptionOrder) {
  // DISK INIT takes VDEVNO before SIZE, so the first script has it too late. The second gives
  // VSTART without CNTRLTYPE, and the third swaps SIZE and PHYSNAME. REINIT refuses SKIP_ALLOC
  // even at the place where INIT takes it, straight after PHYSNAME. The last puts CLEAR ahead of
  // MIRROR, where DISK MIRROR expects it at the end.
  for (const char* bad : {"DISK INIT NAME = 'd', PHYSNAME = 'p', SIZE = 10, VDEVNO = 2",
                          "DISK INIT NAME = 'd', PHYSNAME = 'p', SIZE = 10, VSTART = 4",
                          "DISK INIT NAME = 'd', SIZE = 10, PHYSNAME = 'p'",
                          "DISK REINIT NAME = 'd', PHYSNAME = 'p', SKIP_ALLOC = TRUE, SIZE = 10",
                          "DISK MIRROR NAME = 'd', CLEAR = TRUE, MIRROR = 'm'"}) {
    // One fixture object parses all the scripts in turn, so the check below speaks for this script
    // only if Messages() holds nothing from the one before.
    Parse(bad);
    // Any message will do, because the point is that the order is refused and not how the error is
    // worded.
    EXPECT_NE(Messages(), "") << bad;
  }
}

// DUMP DATABASE and DUMP TRAN build different trees. The first prints its database as a QName and
// its options directly; the second keeps the bare name or variable and wraps options in
// BackupLogOption. TRUNCATE_ONLY, which comes without a device, is not wrapped.
TEST_F(SybaseAdmin, DumpStatements) {
  // A device given as a string is printed as it is, and one given as a name becomes a QName.
  // DENSITY, CAPACITY and DUMPVOLUME are written here before WITH, as part of the device, and the
  // remaining options after it. COMPRESSION is taken with or without a value. RETAINDAYS = 30 has
  // no mark, while a string or an identifier there is accepted without a message and gets a mark
  // that says which of the two was used.
  RunCases(*this, {
      {"DUMP DATABASE db TO 'dev1' STRIPE ON 'dev2' WITH INIT, COMPRESSION = 5",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'dev1' STRIPE ON 'dev2' WITH INIT , COMPRESSION = Expr(5))", "",
       ""},
      {"DUMP DATABASE db TO tape1 AT bs1 DENSITY = 6250, CAPACITY = 10, DUMPVOLUME = vol123 WITH PASSWD = 'p', "
       "VERIFY = FULL, COMPRESSION, NOTIFY = CLIENT, RETAINDAYS = 30",
       "BackupDatabase(DUMP DATABASE QName(db) TO QName(tape1) AT Expr(QName(bs1)) DENSITY = Expr(6250) , CAPACITY = "
           "Expr(10) , DUMPVOLUME = QName(vol123) WITH PASSWD = 'p' , VERIFY = FULL , COMPRESSION , NOTIFY = CLIENT , "
           "RETAINDAYS = Expr(30))",
       "/15.0.0//PASSWD = string|/15.0.0//VERIFY", ""},
      {"DUMP DATABASE db TO 'd' WITH RETAINDAYS = 'x'",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' WITH RETAINDAYS = Expr('x'))",
       "///String as a RETAINDAYS value", ""},
      {"DUMP DATABASE db TO 'd' WITH RETAINDAYS = abc",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' WITH RETAINDAYS = Expr(QName(abc)))",
       "///Identifier as a RETAINDAYS value", ""},
      {"DUMP TRAN db WITH TRUNCATE_ONLY", "BackupLog(DUMP TRAN db WITH TRUNCATE_ONLY)", "", ""},
      {"DUMP TRANSACTION @db TO 'd' WITH NO_TRUNCATE, STANDBY_ACCESS",
       "BackupLog(DUMP TRANSACTION @db TO 'd' WITH BackupLogOption(NO_TRUNCATE) , BackupLogOption(STANDBY_ACCESS))", "",
       ""},
      {"DUMP TRAN db TO 'd' WITH DENSITY = 1600, UNLOAD",
       "BackupLog(DUMP TRAN db TO 'd' WITH BackupLogOption(DENSITY = Expr(1600)) , BackupLogOption(UNLOAD))", "", ""},
  });
}

// Unlike DUMP DATABASE, LOAD DATABASE prints its database name bare. WITH may appear twice when
// there is a stripe: once after the first device and again after the last.
TEST_F(SybaseAdmin, LoadStatements) {
  // COMPRESSION on LOAD is valid syntax and gives a message that starts with 2, like the warning
  // in CreateView, where refused values and syntax errors start with 1. The number in front is
  // part of the expected text. CREATE PLAN takes the query and the plan as two separate strings,
  // and the variable after AND SET is printed bare.
  RunCases(*this, {
      {"LOAD DATABASE db FROM 'd' WITH VERIFY ONLY = HEADER STRIPE ON 'e' WITH LISTONLY = FULL, OVERRIDE, PASSWD = 'p'",
       "RestoreDatabase(LOAD DATABASE db FROM 'd' WITH VERIFY ONLY = HEADER STRIPE ON 'e' WITH LISTONLY = FULL , "
           "OVERRIDE , PASSWD = 'p')",
       "/15.5.0//OVERRIDE", ""},
      {"LOAD DATABASE db FROM 'd' WITH COMPRESSION",
       "RestoreDatabase(LOAD DATABASE db FROM 'd' WITH COMPRESSION)", "",
       "2:COMPRESSION is not valid for some Sybase servers"},
      {"LOAD TRAN db FROM 'd' DENSITY = 800 WITH UNTIL_TIME = 'jan 1 2020', HEADERONLY",
       "RestoreLog(LOAD TRAN db FROM 'd' DENSITY = Expr(800) WITH UNTIL_TIME = Expr('jan 1 2020') , HEADERONLY)", "",
       ""},
      {"CREATE PLAN 'select 1' '(plan)' INTO grp AND SET @id",
       "CreatePlan(CREATE PLAN 'select 1' '(plan)' INTO QName(grp) AND SET @id)", "", ""},
  });
}

// Values the device and option checks refuse still parse into the tree.
TEST_F(SybaseAdmin, DumpValueChecks) {
  // A volume name of seven characters, vol1234, is refused, while the six of vol123 pass in
  // DumpStatements. Density is checked against certain values and not against a range: 38000 and
  // 6250 pass, but 3200, which lies between 1600 and 6250, does not. The last number is too large
  // for 64 bits, so the check must also refuse a value that does not fit the integer it is
  // converted to.
  RunCases(*this, {
      {"DUMP DATABASE db TO 'd' DUMPVOLUME = vol1234",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' DUMPVOLUME = QName(vol1234))", "",
       "1:Invalid volume name size in VOLUME clause"},
      {"DUMP DATABASE db TO 'd' DENSITY = 38000",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' DENSITY = Expr(38000))", "", ""},
      {"DUMP DATABASE db TO 'd' DENSITY = 3200",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' DENSITY = Expr(3200))", "", "1:Wrong value for DENSITY"},
      // The password is a token of the tree and appears in no message.
      {"DUMP DATABASE db TO 'd' DENSITY = 3200 WITH PASSWD = 'hunter2'",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' DENSITY = Expr(3200) WITH PASSWD = 'hunter2')",
       "/15.0.0//PASSWD = string", "1:Wrong value for DENSITY"},
      // 2^32 + 6250: a number that only wraps to an allowed density.
      {"DUMP DATABASE db TO 'd' DENSITY = 4294973546",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' DENSITY = Expr(4294973546))", "", "1:Wrong value for DENSITY"},
      {"DUMP DATABASE db TO 'd' DENSITY = 99999999999999999999999999",
       "BackupDatabase(DUMP DATABASE QName(db) TO 'd' DENSITY = Expr(99999999999999999999999999))", "",
       "1:Wrong value for DENSITY"},
  });
}

// Options that belong to another statement are syntax errors.
TEST_F(SybaseAdmin, DumpLoadOptionPlaces) {
  // Each option is valid elsewhere in these tests: CAPACITY and COMPRESSION = 1 on DUMP DATABASE,
  // PASSWD on DUMP DATABASE and LOAD DATABASE, OVERRIDE on LOAD DATABASE, and NO_TRUNCATE on DUMP
  // TRAN. The third script instead combines VERIFY ONLY with a second VERIFY. Moving an option
  // into a rule shared by these statements would make one of the scripts parse.
  for (const char* bad : {"LOAD DATABASE db FROM 'd' CAPACITY = 10", "LOAD DATABASE db FROM 'd' WITH COMPRESSION = 1",
                          "LOAD DATABASE db FROM 'd' WITH VERIFY ONLY, VERIFY", "DUMP TRAN db TO 'd' WITH PASSWD = 'p'",
                          "LOAD TRAN db FROM 'd' WITH OVERRIDE", "DUMP DATABASE db TO 'd' WITH NO_TRUNCATE"}) {
    Parse(bad);
    // Looks for a message that starts with 1 and not just for any message, because COMPRESSION on
    // LOAD already gives one that starts with 2 when it is used correctly.
    EXPECT_NE(Messages().find("1:"), std::string::npos) << bad << " " << Messages();
  }
}

// Commands whose arguments are keywords, numbers, variables and literals.
TEST_F(SybaseAdmin, DbccCommandForms) {
  // An object may be given by its number, as in TABLEALLOC(5, ...), and arguments are printed as
  // written without a wrapping node. A mark can depend on the arguments as well as on the command:
  // TABLEALLOC gets the partition mark only when the fourth argument is there, so the form with
  // three has none. PRINTOLOG and SQLTEXT carry the same mark with and without their argument.
  RunCases(*this, {
      {"DBCC TRACEON(3604, 302)", "Dbcc(DBCC TRACEON ( 3604 , 302 ))", "", ""},
      {"DBCC NODETRACEON(3604)", "Dbcc(DBCC NODETRACEON ( 3604 ))", "/15.5.0//NODETRACEON", ""},
      {"DBCC NODETRACEOFF(3604)", "Dbcc(DBCC NODETRACEOFF ( 3604 ))", "/15.5.0//NODETRACEOFF", ""},
      {"DBCC CHECKALLOC", "Dbcc(DBCC CHECKALLOC)", "", ""},
      {"DBCC CHECKINDEX(5, 2, bottom_up, 3)", "Dbcc(DBCC CHECKINDEX ( 5 , 2 , bottom_up , 3 ))",
       "/15.0.0//CHECKINDEX", ""},
      {"DBCC TABLEALLOC(5, full, fix, 7)", "Dbcc(DBCC TABLEALLOC ( 5 , full , fix , 7 ))",
       "/15.0.0//[partition_name | partition_id]", ""},
      {"DBCC TABLEALLOC(5, optimized, null)", "Dbcc(DBCC TABLEALLOC ( 5 , optimized , null ))", "", ""},
      {"DBCC TEXTALLOC(@id, fast)", "Dbcc(DBCC TEXTALLOC ( @id , fast ))", "/15.5.0//DBCC TEXTALLOC", ""},
      {"DBCC INDEXALLOC(@t, 2)", "Dbcc(DBCC INDEXALLOC ( @t , 2 ))", "", ""},
      {"DBCC UPGRADE_OBJECT", "Dbcc(DBCC UPGRADE_OBJECT)", "/15.0.0//UPGRADE_OBJECT", ""},
      {"DBCC UPGRADE_OBJECT(4, 'dbo.p', force)", "Dbcc(DBCC UPGRADE_OBJECT ( 4 , 'dbo.p' , force ))",
       "/15.0.0//UPGRADE_OBJECT", ""},
      {"DBCC PRINTOLOG(@msg)", "Dbcc(DBCC PRINTOLOG ( @msg ))", "///PRINTOLOG", ""},
      {"DBCC PRINTOLOG", "Dbcc(DBCC PRINTOLOG)", "///PRINTOLOG", ""},
      {"DBCC SQLTEXT(12)", "Dbcc(DBCC SQLTEXT ( 12 ))", "///SQLTEXT", ""},
      {"DBCC SQLTEXT", "Dbcc(DBCC SQLTEXT)", "///SQLTEXT", ""},
      {"DBCC TRACEFLAGS", "Dbcc(DBCC TRACEFLAGS)", "///TRACEFLAGS", ""},
      {"DBCC SERVERLIMITS", "Dbcc(DBCC SERVERLIMITS)", "/15.0.0//SERVERLIMITS", ""},
      {"DBCC STACKUSED", "Dbcc(DBCC STACKUSED)", "/15.0.0//STACKUSED", ""},
      {"DBCC QUORUM", "Dbcc(DBCC QUORUM)", "/15.5.0//QUORUM", ""},
      {"DBCC MEMUSAGE", "Dbcc(DBCC MEMUSAGE)", "", ""},
      {"DBCC PRAVAILABLETEMPDBS", "Dbcc(DBCC PRAVAILABLETEMPDBS)", "", ""},
      {"DBCC CHECKSTORAGE", "Dbcc(DBCC CHECKSTORAGE)", "", ""},
      {"DBCC ENGINE(offline, 2)", "Dbcc(DBCC ENGINE ( offline , 2 ))", "", ""},
      {"DBCC MONITOR(reset, spinlock_s)", "Dbcc(DBCC MONITOR ( reset , spinlock_s ))", "/15.0.0//MONITOR", ""},
      {"DBCC TUNE(cleanup, 1)", "Dbcc(DBCC TUNE ( cleanup , 1 ))", "", ""},
  });
}

// Checked values: a wrong one is reported at itself and stays in the tree;
// words are compared without quotes and in any case, numbers as written.
TEST_F(SybaseAdmin, DbccValueChecks) {
  // The quoted 'Force' passes as the bare word force does in DbccCommandForms. 01 is refused
  // although its value is 1, since the text is compared and only 0 and 1 match. The mark of a
  // command stays when its value is refused, so the cases with a wrong scope expect both a mark
  // and a message.
  RunCases(*this, {
      {"DBCC SET_SCOPE_IN_CLUSTER('Instance')", "Dbcc(DBCC SET_SCOPE_IN_CLUSTER ( 'Instance' ))",
       "/15.5.0//SET_SCOPE_IN_CLUSTER", ""},
      {"DBCC SET_SCOPE_IN_CLUSTER('node')", "Dbcc(DBCC SET_SCOPE_IN_CLUSTER ( 'node' ))",
       "/15.5.0//SET_SCOPE_IN_CLUSTER", "1:Expecting: 'CLUSTER', 'INSTANCE' or 'SCOPE'"},
      // An empty string and a lone quote read as no word.
      {"DBCC SET_SCOPE_IN_CLUSTER('')", "Dbcc(DBCC SET_SCOPE_IN_CLUSTER ( '' ))", "/15.5.0//SET_SCOPE_IN_CLUSTER",
       "1:Expecting: 'CLUSTER', 'INSTANCE' or 'SCOPE'"},
      {"DBCC UPGRADE_OBJECT(4, 'p', 'Force')", "Dbcc(DBCC UPGRADE_OBJECT ( 4 , 'p' , 'Force' ))",
       "/15.0.0//UPGRADE_OBJECT", ""},
      {"DBCC UPGRADE_OBJECT(4, 'p', 'now')", "Dbcc(DBCC UPGRADE_OBJECT ( 4 , 'p' , 'now' ))",
       "/15.0.0//UPGRADE_OBJECT", "1:Expecting: 'FORCE'"},
      {"DBCC TUNE(cleanup, 2)", "Dbcc(DBCC TUNE ( cleanup , 2 ))", "", "1:The value should be 0 or 1."},
      {"DBCC TUNE(doneinproc, 01)", "Dbcc(DBCC TUNE ( doneinproc , 01 ))", "", "1:The value should be 0 or 1."},
      {"DBCC TUNE(doneinproc, 0)", "Dbcc(DBCC TUNE ( doneinproc , 0 ))", "", ""},
  });
}

// Commands with names, strings and signed numbers as arguments.
TEST_F(SybaseAdmin, DbccNamedArguments) {
  // A partition given by name is wrapped in a QName, while the number 7 in DbccCommandForms is
  // printed bare; both forms get the same partition mark. CHECKALLOC with fix has one mark, and
  // nofix adds a second of its own. A signed argument is one Integer(- 1), unlike VSTART in DISK
  // INIT, which is an expression. The numbers of PAGE are Integer nodes as well, but the second
  // argument of LOG is bare.
  RunCases(*this, {
      {"DBCC CHECKDB(mydb, skip_ncindex)", "Dbcc(DBCC CHECKDB ( mydb , skip_ncindex ))", "", ""},
      {"DBCC CHECKALLOC(db, nofix)", "Dbcc(DBCC CHECKALLOC ( db , nofix ))", "/15.0.0//FIX | NOFIX|///NOFIX", ""},
      {"DBCC CHECKALLOC(db, fix)", "Dbcc(DBCC CHECKALLOC ( db , fix ))", "/15.0.0//FIX | NOFIX", ""},
      {"DBCC CHECKCATALOG('db')", "Dbcc(DBCC CHECKCATALOG ( 'db' ))", "", ""},
      {"DBCC CHECKINDEX(t, 2, bottom_up, p1)", "Dbcc(DBCC CHECKINDEX ( t , 2 , bottom_up , QName(p1) ))",
       "/15.0.0//CHECKINDEX", ""},
      {"DBCC CHECKVERIFY(db)", "Dbcc(DBCC CHECKVERIFY ( db ))", "", ""},
      {"DBCC CHECKVERIFY(db, t, 1)", "Dbcc(DBCC CHECKVERIFY ( db , t , 1 ))", "/15.0.0//Table_name in DBCC CHECKVERIFY",
       ""},
      {"DBCC TABLEALLOC(t, full, fix, p1)", "Dbcc(DBCC TABLEALLOC ( t , full , fix , QName(p1) ))",
       "/15.0.0//[partition_name | partition_id]", ""},
      {"DBCC TABLEALLOC(t, full, fix)", "Dbcc(DBCC TABLEALLOC ( t , full , fix ))", "", ""},
      {"DBCC REBUILD_TEXT('t', c, 12, 3)", "Dbcc(DBCC REBUILD_TEXT ( 't' , c , 12 , 3 ))",
       "/15.0.0//[partition_name | partition_id]", ""},
      {"DBCC CHECKTABLE(t, skip_ncindex, p2)", "Dbcc(DBCC CHECKTABLE ( t , skip_ncindex , QName(p2) ))",
       "/15.0.0//[partition_name | partition_id]", ""},
      {"DBCC PAGE(db, 1, 2, 3, 4, x)", "Dbcc(DBCC PAGE ( db , Integer(1) , Integer(2) , Integer(3) , Integer(4) , x ))",
       "///PAGE", ""},
      {"DBCC LOG(db, 1, 0, 0, -1, @a, 0)",
       "Dbcc(DBCC LOG ( db , 1 , Integer(0) , Integer(0) , Integer(- 1) , QName(@a) , Integer(0) ))", "///LOG", ""},
      {"DBCC FLUSHSTATS(db, 't')", "Dbcc(DBCC FLUSHSTATS ( db , 't' ))", "///FLUSHSTATS", ""},
      {"DBCC DBREPAIR(db, dropdb)", "Dbcc(DBCC DBREPAIR ( db , dropdb ))", "", ""},
      {"DBCC TUNE(des_bind, 5, dbo.t)", "Dbcc(DBCC TUNE ( des_bind , 5 , QName(dbo . t) ))", "", ""},
      {"DBCC TUNE(log_prealloc, 5, 'on')", "Dbcc(DBCC TUNE ( log_prealloc , 5 , 'on' ))", "///LOG_PREALLOC", ""},
      {"DBCC TUNE(deviochar, -1, '8')", "Dbcc(DBCC TUNE ( deviochar , Integer(- 1) , '8' ))", "", ""},
      {"DBCC TRACEON(3604, flag_name)", "Dbcc(DBCC TRACEON ( 3604 , flag_name ))", "", ""},
  });
}

// These strings are checked after the grammar has accepted them, so a wrong one still gives the
// full tree. The message lists the accepted words in upper case, although the comparison ignores
// case.
TEST_F(SybaseAdmin, DbccStringChecks) {
  // COMPLETE_XACT depends on how many arguments it has. With two, either COMMIT or ROLLBACK
  // passes; with a third, the second must be COMMIT and the third 1PC. The two are checked
  // independently, so 'rollback' with '2pc' gives two messages in argument order. The mark comes
  // from having a third argument, whatever its text. ENGINE with a single string takes only
  // ONLINE; the form with offline also names an engine number. TUNE limits the number to 0 or 1
  // for ascinserts, while cpuaffinity takes 2.
  RunCases(*this, {
      {"DBCC TUNE(ascinserts, 1, 'tab')", "Dbcc(DBCC TUNE ( ascinserts , 1 , 'tab' ))", "", ""},
      {"DBCC TUNE(ascinserts, 2, 'tab')", "Dbcc(DBCC TUNE ( ascinserts , 2 , 'tab' ))", "",
       "1:The value should be 0 or 1."},
      {"DBCC TUNE(cpuaffinity, 2, 'Off')", "Dbcc(DBCC TUNE ( cpuaffinity , Integer(2) , 'Off' ))", "", ""},
      {"DBCC TUNE(cpuaffinity, 2, 'yes')", "Dbcc(DBCC TUNE ( cpuaffinity , Integer(2) , 'yes' ))", "",
       "1:Expecting: ON, OFF"},
      {"DBCC COMPLETE_XACT('x', 'commit', '1pc')", "Dbcc(DBCC COMPLETE_XACT ( 'x' , 'commit' , '1pc' ))",
       "/15.0.0//'1pc' in  DBCC COMPLETE_XACT", ""},
      {"DBCC COMPLETE_XACT('x', 'rollback', '1pc')", "Dbcc(DBCC COMPLETE_XACT ( 'x' , 'rollback' , '1pc' ))",
       "/15.0.0//'1pc' in  DBCC COMPLETE_XACT", "1:Expecting: COMMIT"},
      {"DBCC COMPLETE_XACT('x', 'commit', '2pc')", "Dbcc(DBCC COMPLETE_XACT ( 'x' , 'commit' , '2pc' ))",
       "/15.0.0//'1pc' in  DBCC COMPLETE_XACT", "1:Expecting: 1PC"},
      {"DBCC COMPLETE_XACT('x', 'rollback', '2pc')", "Dbcc(DBCC COMPLETE_XACT ( 'x' , 'rollback' , '2pc' ))",
       "/15.0.0//'1pc' in  DBCC COMPLETE_XACT", "1:Expecting: COMMIT|1:Expecting: 1PC"},
      {"DBCC COMPLETE_XACT(x, 'ROLLBACK')", "Dbcc(DBCC COMPLETE_XACT ( x , 'ROLLBACK' ))", "", ""},
      {"DBCC COMPLETE_XACT(x, 'abort')", "Dbcc(DBCC COMPLETE_XACT ( x , 'abort' ))", "", "1:Expecting: COMMIT, ROLLBACK"},
      {"DBCC FORGET_XACT('x')", "Dbcc(DBCC FORGET_XACT ( 'x' ))", "", ""},
      {"DBCC ENGINE('online')", "Dbcc(DBCC ENGINE ( 'online' ))", "", ""},
      {"DBCC ENGINE('offline')", "Dbcc(DBCC ENGINE ( 'offline' ))", "", "1:Expecting: ONLINE"},
      {"DBCC CHECKTABLE(t, 'check spacebits')", "Dbcc(DBCC CHECKTABLE ( t , 'check spacebits' ))",
       "/15.0.0//Check spacebits", ""},
      {"DBCC CHECKTABLE(t, 'check')", "Dbcc(DBCC CHECKTABLE ( t , 'check' ))", "/15.0.0//Check spacebits",
       "1:Expecting: CHECK SPACEBITS"},
      {"DBCC MONITOR(increment, 'all')", "Dbcc(DBCC MONITOR ( increment , 'all' ))", "/15.0.0//MONITOR", ""},
      {"DBCC MONITOR(reset, 'x')", "Dbcc(DBCC MONITOR ( reset , 'x' ))", "/15.0.0//MONITOR",
       "1:Expecting: ALL, SPINLOCK_S, APPL"},
  });
}

// The arity of PAGE and LOG is fixed by the grammar.
TEST_F(SybaseAdmin, DbccArgumentCounts) {
  // The valid PAGE in DbccNamedArguments has six arguments, and here it gets seven and then one.
  // LOG has seven there and six here. CHECKINDEX takes a partition only as its fourth argument,
  // after a word such as bottom_up, so p1 in third place is refused.
  for (const char* bad : {"DBCC PAGE(db, 1, 2, 3, 4, 5, 6)", "DBCC LOG(db, 1, 2, 3, 4, 5)", "DBCC PAGE(db)",
                          "DBCC CHECKINDEX(t, 1, p1)"}) {
    // A wrong count is a syntax error, so these scripts are only parsed and no tree is expected of
    // them.
    Parse(bad);
    EXPECT_NE(Messages(), "") << bad;
  }
}

// A host parse (with the completion, which explores and replays) gives the
// checked string of CHECKTABLE one mark and at most one message.
TEST_F(SybaseAdmin, HostParseMarksCheckedStringOnce) {
  // Has to be set before RunCases parses. The two cases and their results are the same as in
  // DbccStringChecks, so the only difference is the way of parsing.
  completing = true;
  // The whole lists of marks and messages are compared, so a check that ran once while exploring
  // and again on replay would show as a second entry after a bar.
  RunCases(*this, {
      {"DBCC CHECKTABLE(t, 'check spacebits')", "Dbcc(DBCC CHECKTABLE ( t , 'check spacebits' ))",
       "/15.0.0//Check spacebits", ""},
      {"DBCC CHECKTABLE(t, 'check')", "Dbcc(DBCC CHECKTABLE ( t , 'check' ))", "/15.0.0//Check spacebits",
       "1:Expecting: CHECK SPACEBITS"},
  });
}

}  // namespace
}  // namespace zk7test
