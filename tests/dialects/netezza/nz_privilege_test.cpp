// GRANT and REVOKE, the routine DROP forms, SET AUTHENTICATION and SET
// CONNECTION with their value checks, REVERT, EXPLAIN, the calls and COPY.
#include "nz_fixture.h"

namespace {

using zk7test::Case;
using zk7test::NzFixture;
using zk7test::RunCases;

// GROUP stands beside its Grantee node, while PUBLIC is the content of one and has no QName. A
// three-part object name passes here without the extra dot warning that DROP VIEW gives.
TEST_F(NzFixture, GrantAndRevoke) {
  RunCases(*this, {
      {"GRANT SELECT, INSERT ON t1, s.t2 TO u, GROUP g, PUBLIC WITH GRANT OPTION",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT) , GrantPrivilege(INSERT)) ON "
       "GrantOnObjects(GrantOnObject(QName(t1)) , GrantOnObject(QName(s . t2))) TO "
       "GranteeList(Grantee(QName(u)) , GROUP Grantee(QName(g)) , Grantee(PUBLIC)) WITH GrantOption(GRANT OPTION))",
       "", ""},
      {"GRANT CREATE TABLE, MANAGE SYSTEM, ALL ADMIN, TEMP TABLE TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(CREATE TABLE) , GrantPrivilege(MANAGE SYSTEM) , "
       "GrantPrivilege(ALL ADMIN) , GrantPrivilege(TEMP TABLE)) TO GranteeList(Grantee(QName(u))))",
       "", ""},
      {"GRANT ALL ON d.s.t TO GROUP g",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL)) ON GrantOnObjects(GrantOnObject(QName(d . s . t))) TO "
       "GranteeList(GROUP Grantee(QName(g))))",
       "", ""},
      {"REVOKE GRANT OPTION FOR ALL ON t FROM u",
       "Revoke(REVOKE GrantOption(GRANT OPTION) FOR GrantPrivilegeList(GrantPrivilege(ALL)) ON "
       "GrantOnObjects(GrantOnObject(QName(t))) FROM GranteeList(Grantee(QName(u))))",
       "", ""},
      {"REVOKE BACKUP, CREATE MATERIALIZED VIEW FROM PUBLIC",
       "Revoke(REVOKE GrantPrivilegeList(GrantPrivilege(BACKUP) , GrantPrivilege(CREATE MATERIALIZED VIEW)) FROM "
       "GranteeList(Grantee(PUBLIC)))",
       "", ""},
  });
  // Object privileges need ON, administration privileges refuse it, and
  // the two kinds do not mix.
  for (const char* text : {"GRANT SELECT TO u", "GRANT CREATE TABLE ON t TO u", "GRANT SELECT, BACKUP ON t TO u",
                           "REVOKE SELECT ON t TO u", "GRANT SELECT ON t TO u WITH GRANT"}) {
    // The last two texts fail for other reasons: REVOKE takes FROM and not TO, and WITH GRANT
    // lacks its OPTION.
    EXPECT_FALSE(Parse(text)) << text;
    // The first 12 characters are exactly "1:Expecting:", so whatever follows the colon is left
    // open.
    EXPECT_EQ(Messages().substr(0, 12), "1:Expecting:") << text;
  }
}

// The parameter list is part of the routine's name here. An empty pair of parentheses has a node
// of its own, ParamDeclListEmpty, and the size in VARCHAR(5) stays inside its parameter's
// DataType.
TEST_F(NzFixture, RoutineDropForms) {
  RunCases(*this, {
      {"DROP FUNCTION f(INTEGER, VARCHAR(5))",
       "DropFunction(DROP FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER))) , "
       "ParamDeclItem(DataType(QName(VARCHAR) ( Size(5) )))) ))",
       "", ""},
      {"DROP PROCEDURE p()", "DropProcedure(DROP PROCEDURE QName(p) ParamDeclListEmpty(( )))", "", ""},
      {"DROP AGGREGATE a(INTEGER)",
       "DropAggregate(DROP AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) ))", "", ""},
  });
  // Without parentheses the statement is a syntax error, even for a routine that takes no
  // parameters.
  EXPECT_FALSE(Parse("DROP PROCEDURE p"));
}

// A wrong value is a warning of severity 2, given after the text has parsed, so the tree is
// complete in these cases too. Letter case does not matter: 'SUB' and 'LowerCase' pass. A value
// may be a word, a quoted name or a string, and a string is checked like a word: both yes and
// 'yes' are wrong for SSL.
TEST_F(NzFixture, SetAuthenticationAndConnectionCheckValues) {
  const std::string wrong = "2:Wrong value for the parameter";
  RunCases(*this, {
      {"SET AUTHENTICATION LOCAL", "Set(SET AUTHENTICATION LOCAL)", "", ""},
      {"SET AUTHENTICATION LDAP", "Set(SET AUTHENTICATION LDAP)", "", ""},
      {"SET AUTHENTICATION LDAP BASE 'dc=x' SERVER srv SCOPE 'SUB' SSL \"ON\" NAMECASE 'LowerCase'",
       "Set(SET AUTHENTICATION LDAP BASE Expr('dc=x') SERVER srv SCOPE Expr('SUB') SSL \"ON\" NAMECASE "
       "Expr('LowerCase'))",
       "", ""},
      // Keywords as values come through the identifier recovery, silently.
      {"SET AUTHENTICATION LDAP SSL on SCOPE base NAMECASE uppercase",
       "Set(SET AUTHENTICATION LDAP SSL on SCOPE base NAMECASE uppercase)", "", ""},
      {"SET AUTHENTICATION LDAP SSL yes", "Set(SET AUTHENTICATION LDAP SSL yes)", "", wrong},
      {"SET AUTHENTICATION LDAP SCOPE 'subtree'", "Set(SET AUTHENTICATION LDAP SCOPE Expr('subtree'))", "", wrong},
      {"SET AUTHENTICATION LDAP SSL 'yes'", "Set(SET AUTHENTICATION LDAP SSL Expr('yes'))", "", wrong},
      {"SET AUTHENTICATION LDAP NAMECASE mixed PORT '389'",
       "Set(SET AUTHENTICATION LDAP NAMECASE mixed PORT Expr('389'))", "", wrong},
      {"SET CONNECTION HOST DATABASE db1", "Set(SET CONNECTION HOST DATABASE db1)", "", wrong},
      {"SET CONNECTION HOSTSSL DATABASE 'db1' IPADDR \"1.2.3.4\" IPMASK '255.0.0.0'",
       "Set(SET CONNECTION HOSTSSL DATABASE Expr('db1') IPADDR \"1.2.3.4\" IPMASK Expr('255.0.0.0'))", "", ""},
      {"SET CONNECTION LOCAL IPADDR a IPMASK b", "Set(SET CONNECTION LOCAL IPADDR a IPMASK b)", "", wrong + "|" + wrong},
  });
  // HOST needs at least one setting after it, whereas SET AUTHENTICATION LDAP may stand alone.
  EXPECT_FALSE(Parse("SET CONNECTION HOST"));
}

// CALL, EXEC and EXECUTE PROCEDURE all build a Call node and differ in the keyword tokens kept in
// it. The arguments hang inside the QName of the procedure. EXPLAIN holds the complete tree of the
// statement it explains.
TEST_F(NzFixture, RevertExplainAndCalls) {
  RunCases(*this, {
      {"REVERT", "Revert(REVERT)", "", "1:REVERT is currently not supported"},
      {"EXPLAIN VERBOSE SELECT 1", "Explain(EXPLAIN VERBOSE ExplainFor(Stmt(Select(Expr(SelectClause(SELECT "
                                   "SelectListClause(SelectList(SelectItem(Expr(1))))))))))",
       "", ""},
      {"EXECUTE PROCEDURE p()", "Call(EXECUTE PROCEDURE QName(p ParamListEmpty(( ))))", "", ""},
      {"CALL p(1, 'a')", "Call(CALL QName(p ( ParamList(Param(Expr(1)) , Param(Expr('a'))) )))", "", ""},
      {"EXEC p()", "Call(EXEC QName(p ParamListEmpty(( ))))", "", ""},
  });
  // As with DROP PROCEDURE, the parentheses are required even when there is nothing to pass.
  EXPECT_FALSE(Parse("CALL p"));
}

// Grammar messages name the parser after their source; both kinds of
// message leave the statement's tree whole.
TEST_F(NzFixture, GrammarMessagesComeFromYaccNetezza) {
  // The texts cover both kinds: an unsupported statement, which is severity 1, and a wrong value,
  // which is severity 2.
  for (const char* text : {"REVERT", "SET CONNECTION HOST DATABASE db1", "DROP CATEGORY c"}) {
    EXPECT_TRUE(Parse(text)) << text;
    // The next line reads message 0, so the count must hold first. A failure here ends the whole
    // test, not just this round of the loop.
    ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u) << text;
    EXPECT_STREQ(ap_chunk_MessageAt(chunk, 0)->m_source.data(), "yacc Netezza") << text;
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the prefix. The trees given to RunCases leave out this outer frame.
    EXPECT_EQ(Tree().rfind("Chunk(StmtList(Stmt(", 0), 0u) << text;
  }
}

// A name right after COPY starts both forms; FROM or TO decides.
TEST_F(NzFixture, CopyFromAndTo) {
  // A file name in quotes stays a plain token, while the bare name src becomes an expression.
  // USING may be left out before DELIMITERS.
  RunCases(*this, {
      {"COPY t FROM 'f.dat' USING DELIMITERS '|' WITH NULL AS ''",
       "CopyTable(COPY QName(t) FROM 'f.dat' USING DELIMITERS '|' WITH NULL AS '')", "", ""},
      {"COPY BINARY t FROM src", "CopyTable(COPY BINARY QName(t) FROM Expr(QName(src)))", "", ""},
      {"COPY t TO 'f.dat' DELIMITERS ','", "CopyTable(COPY QName(t) TO 'f.dat' DELIMITERS ',')", "", ""},
  });
  // BINARY goes with FROM but not with TO, a direction is required, and WITH NULL needs its AS.
  for (const char* text : {"COPY BINARY t TO 'f'", "COPY t", "COPY t FROM 'f' WITH NULL ''"}) {
    EXPECT_FALSE(Parse(text)) << text;
    EXPECT_EQ(Messages().substr(0, 12), "1:Expecting:") << text;
  }
}

}  // namespace
