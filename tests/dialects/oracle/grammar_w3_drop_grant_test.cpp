// DROP statements, system privileges and GRANT/REVOKE through the deep
// parse: statement nodes, keyword leaves, option nodes and version notes.
// Names without a qualifier come from the temporary name rules until the
// name grammar lands.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {
using zk7test::Case;

// Checks how Oracle DROP, GRANT and REVOKE statements are parsed, by feeding tables of short
// statements to the fixture. Accepted statements are Case rows handed to zk7test::RunCases, with
// the expected tree given from the Stmt node downwards, followed by notes and messages. Rejected
// statements are plain strings for which Parse must return false. One further test looks up the
// kind assigned to a single word after a parse, because the tree text does not show it. Two
// fixture types with the same base keep the DROP tests and the GRANT/REVOKE tests in separate
// suites.
struct OraGrammarW3Drop : zk7test::OraGrammarFixture {};
// Adds nothing to the base fixture; the distinct type gives the GRANT and REVOKE tests their own
// suite name, which also lets both suites have tests called Statements and Rejected.
struct OraGrammarW3Grant : zk7test::OraGrammarFixture {};

}  // namespace

// Every DROP form; FORCE, PURGE, PRESERVE TABLE, VALIDATE and the statement notes.
TEST_F(OraGrammarW3Drop, Statements) {
  // Synonymous spellings share a node and differ only in their leaves: role and roles give
  // DropRole, snapshot and materialized view give DropMaterializedView, and "excluding contents"
  // still yields IncludingContents. Body forms do get their own nodes, such as DropPackageBody.
  // Notes depend on the statement around a word: force is noted for a table and a synonym but not
  // for a type or an index. The DROP VIEW note covers just "drop" in the plain form, yet the whole
  // statement once cascade constraint follows. Cascade is a bare leaf for profile and user but a
  // Cascade node for edition.
  const Case cases[] = {
      {"drop table emp",
       "Stmt(DropTable(drop table QName(emp)))",
       "", ""},
      {"drop table emp cascade constraints purge force",
       "Stmt(DropTable(drop table QName(emp) CascadeConstraints(cascade constraints) purge Force(force)))",
       "/10.1.0///PURGE@purge|////FORCE option@force", ""},
      {"drop view v1",
       "Stmt(DropView(drop view QName(v1)))",
       "/9.0.1///DROP VIEW@drop", ""},
      {"drop view v1 cascade constraint",
       "Stmt(DropView(drop view QName(v1) CascadeConstraints(cascade constraint)))",
       "/9.0.1///DROP VIEW@drop view v1 cascade constraint", ""},
      {"drop sequence sq",
       "Stmt(DropSequence(drop sequence QName(sq)))",
       "", ""},
      {"drop materialized view mv preserve table",
       "Stmt(DropMaterializedView(drop materialized view QName(mv) preserve table))",
       "/10.1.0///PRESERVE TABLE@preserve table", ""},
      {"drop snapshot mv",
       "Stmt(DropMaterializedView(drop snapshot QName(mv)))",
       "/0/8.1.5/USE \"MATERIALIZED VIEW\" instead/SNAPSHOT@snapshot", ""},
      {"drop materialized view log on emp",
       "Stmt(DropMaterializedViewLog(drop materialized view log on QName(emp)))",
       "", ""},
      {"drop snapshot log on emp",
       "Stmt(DropMaterializedViewLog(drop snapshot log on QName(emp)))",
       "/0/8.1.5/USE \"MATERIALIZED VIEW\" instead/SNAPSHOT@snapshot", ""},
      {"drop role r1",
       "Stmt(DropRole(drop role QName(r1)))",
       "", ""},
      {"drop roles r1",
       "Stmt(DropRole(drop roles QName(r1)))",
       "", ""},
      {"drop rollback segment rs",
       "Stmt(DropRollbackSegment(drop rollback segment QName(rs)))",
       "", ""},
      {"drop profile pf cascade",
       "Stmt(DropProfile(drop profile QName(pf) cascade))",
       "", ""},
      {"drop procedure pr",
       "Stmt(DropProcedure(drop procedure QName(pr)))",
       "", ""},
      {"drop function fn",
       "Stmt(DropFunction(drop function QName(fn)))",
       "", ""},
      {"drop package pk",
       "Stmt(DropPackage(drop package QName(pk)))",
       "", ""},
      {"drop package body pk",
       "Stmt(DropPackageBody(drop package body QName(pk)))",
       "", ""},
      {"drop type typ force",
       "Stmt(DropType(drop type QName(typ) Force(force)))",
       "", ""},
      {"drop type typ validate",
       "Stmt(DropType(drop type QName(typ) Validate(validate)))",
       "/9.0.1///VALIDATE@validate", ""},
      {"drop type body typ",
       "Stmt(DropTypeBody(drop type body QName(typ)))",
       "", ""},
      {"drop index idx force",
       "Stmt(DropIndex(drop index QName(idx) Force(force)))",
       "", ""},
      {"drop indextype it force",
       "Stmt(DropIndextype(drop indextype QName(it) Force(force)))",
       "", ""},
      {"drop operator op force",
       "Stmt(DropOperator(drop operator QName(op) Force(force)))",
       "", ""},
      {"drop outline ol",
       "Stmt(DropOutline(drop outline QName(ol)))",
       "", ""},
      {"drop database link lnk",
       "Stmt(DropDblink(drop database link QName(DbLink(DbLinkGlobalName(lnk)))))",
       "", ""},
      {"drop public database link a1.b1",
       "Stmt(DropDblink(drop public database link QName(DbLink(DbLinkGlobalName(a1 . b1)))))",
       "", ""},
      {"drop java source js",
       "Stmt(DropJava(drop java source QName(js)))",
       "", ""},
      {"drop java class jc",
       "Stmt(DropJava(drop java class QName(jc)))",
       "", ""},
      {"drop java resource jr",
       "Stmt(DropJava(drop java resource QName(jr)))",
       "", ""},
      {"drop user usr cascade",
       "Stmt(DropUser(drop user QName(usr) cascade))",
       "", ""},
      {"drop trigger tr",
       "Stmt(DropTrigger(drop trigger QName(tr)))",
       "", ""},
      {"drop restore point rp",
       "Stmt(DropRestorePoint(drop restore point QName(rp)))",
       "/10.2.0///DROP RESTORE POINT statement@drop restore point rp", ""},
      {"drop tablespace ts",
       "Stmt(DropTablespace(drop tablespace QName(ts)))",
       "", ""},
      {"drop cluster cl",
       "Stmt(DropCluster(drop cluster QName(cl)))",
       "", ""},
      {"drop context ctx",
       "Stmt(DropContext(drop context QName(ctx)))",
       "", ""},
      {"drop dimension dm",
       "Stmt(DropDimension(drop dimension QName(dm)))",
       "", ""},
      {"drop edition ed",
       "Stmt(DropEdition(drop edition QName(ed)))",
       "/11.2.0///DROP EDITION@drop edition ed", ""},
      {"drop edition ed cascade",
       "Stmt(DropEdition(drop edition QName(ed) Cascade(cascade)))",
       "/11.2.0///DROP EDITION@drop edition ed cascade", ""},
      {"drop directory dr",
       "Stmt(DropDirectory(drop directory QName(dr)))",
       "", ""},
      {"drop synonym sy force",
       "Stmt(DropSynonym(drop synonym QName(sy) Force(force)))",
       "/9.2.0///FORCE@force", ""},
      {"drop public synonym sy",
       "Stmt(DropSynonym(drop public synonym QName(sy)))",
       "", ""},
      {"drop library lb",
       "Stmt(DropLibrary(drop library QName(lb)))",
       "", ""},
      {"drop diskgroup dg",
       "Stmt(DropDiskgroup(drop diskgroup QName(dg)))",
       "/10.1.0///Drop Diskgroup Statement@drop diskgroup dg", ""},
      {"drop diskgroup dg excluding contents",
       "Stmt(DropDiskgroup(drop diskgroup QName(dg) IncludingContents(excluding contents)))",
       "/10.1.0///Drop Diskgroup Statement@drop diskgroup dg excluding contents", ""},
      {"drop database",
       "Stmt(DropDatabase(drop database))",
       "", ""},
      {"drop flashback archive fa",
       "Stmt(DropFlashbackArchive(drop flashback archive QName(fa)))",
       "", ""},
  };
  // All rows run on the one fixture object of this test, so a row must not rely on anything left
  // behind by the row before it.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// FORCE and VALIDATE of DROP TYPE are alternatives; incomplete statements fail.
TEST_F(OraGrammarW3Drop, Rejected) {
  // Several inputs sit next to an accepted row. Force and validate each work alone after "drop
  // type typ", public is accepted before synonym and database link but not before table, and the
  // plural roles still needs a name. "drop database" is complete by itself, so "drop database
  // link" checks that the word link commits the parser to the link form, where a name is required.
  const char* const inputs[] = {
      "drop type typ force validate",
      "drop",
      "drop table",
      "drop public table emp",
      "drop roles",
      "drop database link"
  };
  // Only the result of Parse is checked here, not the wording of a message, so these inputs may
  // fail for whatever reason the grammar gives. The tree is printed when one is accepted by
  // mistake.
  for (const char* in : inputs) EXPECT_FALSE(Parse(in)) << in << " " << Tree();
}

// System privileges (with their notes), roles, object privileges, grantees and options.
TEST_F(OraGrammarW3Grant, Statements) {
  // Multi-word privileges must be matched at full length: "update any cube" and "update any cube
  // build process" are separate privileges with separate notes, and "update (col1, col2)" is an
  // object privilege with columns. A name that is no known privilege, such as my_role, is wrapped
  // in GrantOnObjects inside the privilege list, while connect and dba stay GrantPrivilege leaves.
  // GRANT and REVOKE build different trees after ON: "directory dr" becomes GrantObjectType plus
  // GrantOnObject in a grant, but a bare keyword and QName in a revoke.
  const Case cases[] = {
      {"grant create session to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(create session)) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant create assembly to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(create assembly)) to GranteeList(Grantee(QName(u1)))))",
       "11.2.0////CREATE [ANY] ASSEMBLY@create assembly", ""},
      {"grant create any assembly to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(create any assembly)) to GranteeList(Grantee(QName(u1)))))",
       "11.2.0////CREATE [ANY] ASSEMBLY@create any assembly", ""},
      {"grant select any cube dimension to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(select any cube dimension)) to GranteeList(Grantee(QName(u1)))))",
       "/10.2.0///SELECT ANY CUBE DIMENSION@select any cube dimension", ""},
      {"grant dba to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(dba)) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant update any cube to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(update any cube)) to GranteeList(Grantee(QName(u1)))))",
       "/10.2.0///UPDATE ANY CUBE@update any cube", ""},
      {"grant update any cube build process to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(update any cube build process)) to GranteeList(Grantee(QName(u1)))))",
       "/10.2.0///UPDATE ANY CUBE BUILD PROCESS@update any cube build process", ""},
      {"grant manage file group to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(manage file group)) to GranteeList(Grantee(QName(u1)))))",
       "////MANAGE [ANY] FILE GROUP@manage file group", ""},
      {"grant under any table to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(under any table)) to GranteeList(Grantee(QName(u1)))))",
       "////UNDER ANY TABLE@under any table", ""},
      {"grant on commit refresh, query rewrite to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(on commit refresh) , GrantPrivilege(query rewrite)) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant select, update (col1, col2) on emp to u1, public with grant option",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(select) , GrantPrivilege(update ( ColumnList(Column(QName(col1)) , Column(QName(col2))) ))) on GrantOnObjects(GrantOnObject(QName(emp))) to GranteeList(Grantee(QName(u1)) , Grantee(public)) with GrantOption(grant option)))",
       "", ""},
      {"grant connect, my_role to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(connect) , GrantOnObjects(GrantOnObject(QName(my_role)))) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant r1 to hs_admin_role",
       "Stmt(Grant(grant GrantPrivilegeList(GrantOnObjects(GrantOnObject(QName(r1)))) to GranteeList(Grantee(QName(hs_admin_role)))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"grant hs_admin_role to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantOnObjects(GrantOnObject(QName(hs_admin_role)))) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant r1 to u1 identified by pw",
       "Stmt(Grant(grant GrantPrivilegeList(GrantOnObjects(GrantOnObject(QName(r1)))) to GranteeList(Grantee(QName(u1) identified by UserPassword(QName(pw))))))",
       "/9.0.1///IDENTIFIED BY password@u1 identified by pw", ""},
      {"grant read on directory dr to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(read)) on GrantOnObjects(GrantObjectType(directory) GrantOnObject(QName(dr))) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"revoke read on directory dr from u1",
       "Stmt(Revoke(revoke GrantPrivilegeList(GrantPrivilege(read)) on directory QName(dr) from GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"revoke all on emp from u1 cascade constraints force",
       "Stmt(Revoke(revoke GrantPrivilegeList(GrantPrivilege(all)) on QName(emp) from GranteeList(Grantee(QName(u1))) CascadeConstraints(cascade constraints) force))",
       "", ""},
      {"grant execute on pk to u1 with grant option with hierarchy option",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(execute)) on GrantOnObjects(GrantOnObject(QName(pk))) to GranteeList(Grantee(QName(u1))) with GrantOption(grant option) with HierarchyOption(hierarchy option)))",
       "/9.0.1///WITH HIERARCHY OPTION@hierarchy option", ""},
      {"grant execute on pk to u1 with hierarchy option",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(execute)) on GrantOnObjects(GrantOnObject(QName(pk))) to GranteeList(Grantee(QName(u1))) with HierarchyOption(hierarchy option)))",
       "/9.0.1///WITH HIERARCHY OPTION@hierarchy option", ""},
      {"grant execute on java source js to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(execute)) on GrantOnObjects(GrantObjectType(java source) GrantOnObject(QName(js))) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant use on edition ed to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(use)) on GrantOnObjects(GrantObjectType(edition) GrantOnObject(QName(ed))) to GranteeList(Grantee(QName(u1)))))",
       "/11.2.0///USE@use|/11.2.0///EDITION@edition", ""},
      {"revoke select on java resource jr from u1",
       "Stmt(Revoke(revoke GrantPrivilegeList(GrantPrivilege(select)) on java resource QName(jr) from GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant flashback, under, write on emp to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(flashback) , GrantPrivilege(under) , GrantPrivilege(write)) on GrantOnObjects(GrantOnObject(QName(emp))) to GranteeList(Grantee(QName(u1)))))",
       "////FLASHBACK@flashback|/9.0.1///UNDER@under|/9.0.1///WRITE@write", ""},
      {"grant all privileges to u1 with admin option",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(all)) privileges to GranteeList(Grantee(QName(u1))) with AdminOption(admin option)))",
       "", ""},
      {"grant all privileges (col1) on emp to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(all privileges ( ColumnList(Column(QName(col1))) ))) on GrantOnObjects(GrantOnObject(QName(emp))) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"grant all on emp to u1",
       "Stmt(Grant(grant GrantPrivilegeList(GrantPrivilege(all)) on GrantOnObjects(GrantOnObject(QName(emp))) to GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"revoke all privileges from u1",
       "Stmt(Revoke(revoke all privileges from GranteeList(Grantee(QName(u1)))))",
       "", ""},
      {"revoke create session, r1 from u1, public",
       "Stmt(Revoke(revoke GrantPrivilegeList(GrantPrivilege(create session) , GrantOnObjects(GrantOnObject(QName(r1)))) from GranteeList(Grantee(QName(u1)) , Grantee(public))))",
       "", ""},
  };
  // The rows for "all privileges" show why the tree text is compared in such detail, since the
  // word privileges moves. In "grant all privileges to u1" it follows the privilege list, with a
  // column list it sits inside GrantPrivilege, and in "revoke all privileges" there is no list at
  // all. The slot holding a version matters as well: the create assembly notes carry 11.2.0 in the
  // first slot, the cube notes carry 10.2.0 in the second, and "under any table" leaves both
  // empty.
  zk7test::RunCases(*this, std::begin(cases), std::end(cases));
}

// HS_ADMIN_ROLE becomes a keyword identifier both as a grantee (with the
// information note) and as a role granted (without it).
TEST_F(OraGrammarW3Grant, HsAdminRoleIsKeywordIdentifier) {
  // ASSERT is used for the parse because the kind lookup below only makes sense on a statement
  // that was accepted; a failure ends the test here.
  ASSERT_TRUE(Parse("grant r1 to hs_admin_role"));
  // The tree prints the grantee as QName(hs_admin_role), the same shape as an ordinary name like
  // u1, so the keyword kind has to be asked for separately.
  EXPECT_EQ(KindOf("hs_admin_role"), static_cast<unsigned int>(RPT_KeywordIdentifier));
  // The second parse replaces the first as the source for KindOf and Messages, so each lookup must
  // stay directly behind the parse it belongs to.
  ASSERT_TRUE(Parse("grant hs_admin_role to u1"));
  // The word now stands on the privilege side, where the tree wraps it in GrantOnObjects. Its kind
  // must be the same as on the grantee side even though the two positions differ in their
  // messages.
  EXPECT_EQ(KindOf("hs_admin_role"), static_cast<unsigned int>(RPT_KeywordIdentifier));
  // The earlier grantee statement does produce the keyword conflict message, as its row in the
  // Statements test shows. An empty result here therefore also requires that Parse discards the
  // messages of the previous input.
  EXPECT_EQ(Messages(), "");
}

// WITH GRANT OPTION comes first; REVOKE has no options and no EDITION; GRANT needs privileges.
TEST_F(OraGrammarW3Grant, Rejected) {
  // These are near misses of accepted statements. Grant option followed by hierarchy option passes
  // in the other test, and so does hierarchy option alone, so the first input fails on order only.
  // Admin option is accepted after "grant all privileges to u1" but not after a grant on emp.
  // Edition works as an object type in "grant use on edition ed", yet not in a revoke. Force is
  // allowed after "revoke all on emp" with cascade constraints, but not after "revoke all
  // privileges from u1".
  const char* const inputs[] = {
      "grant execute on pk to u1 with hierarchy option with grant option",
      "revoke execute on pk from u1 with grant option",
      "revoke select on edition ed from u1",
      "grant select on emp to u1 with admin option",
      "revoke all privileges from u1 force",
      "grant to u1"
  };
  // A false result is enough for these inputs, and no particular message is demanded. EXPECT keeps
  // the loop going, so a single run lists each statement that is wrongly accepted, together with
  // the tree built for it.
  for (const char* in : inputs) EXPECT_FALSE(Parse(in)) << in << " " << Tree();
}
