// The DB2 LUW GRANT and REVOKE statements: the common GRANT shape, the flat
// REVOKE forms with the sub-lists they share, the notes of later releases,
// keywords standing as grantees.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// This text goes in the last column of a row where a keyword was taken as a plain name. The
// leading 3 is part of the compared string. The refusals tested at the end of the file look for a
// message with 1 in that place, so a statement that earns this text still counts as accepted.
const char* const kKeywordNote = "3:The name of the identifier might conflict with a keyword";

// A row holds the statement, its tree, its notes and its messages, with an empty string where none
// is expected. The trees leave out the Chunk(StmtList(Stmt(...))) shell. A note is four parts
// joined by slashes, its text last, and a bar joins two notes. A bar can also belong to a note's
// own text: "/9.7.0//WITH|WITHOUT DATAACCESS" is one note, so the column can't be split at each
// bar.
TEST_F(UdbFixture, GrantForms) {
  // What follows a word decides its role. In TO USER u the word USER becomes GranteeType(USER),
  // while in TO USER with nothing behind it the same word is the grantee's name and earns the
  // keyword message. The grantee also affects the notes: USAGE ON SEQUENCE s has one note for
  // PUBLIC and a second one, 8.1.2, for the name u. The place of the grantee's type differs by
  // form: inside GranteeList for DATABASE, in front of it for RULE and SECURITY LABEL, and inside
  // Grantee for SETSESSIONUSER.
  RunCases(*this, {
      {"GRANT CONNECT, DBADM WITH DATAACCESS WITHOUT ACCESSCTRL ON DATABASE TO USER u, PUBLIC",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(CONNECT) , GrantPrivilege(DBADM WITH DATAACCESS WITHOUT "
       "ACCESSCTRL)) ON GrantOnObjects(GrantObjectType(DATABASE)) TO GranteeList(GranteeType(USER) Grantee(QName(u)) , "
       "Grantee(PUBLIC)))",
       "/9.7.0//WITH|WITHOUT DATAACCESS|/9.7.0//WITH|WITHOUT ACCESSCTRL", ""},
      {"GRANT LOAD ON SYSTEM TO g",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(LOAD)) ON GrantOnObjects(GrantObjectType(SYSTEM)) TO "
       "GranteeList(Grantee(QName(g))))",
       "/0/0/SYSTEM", ""},
      {"GRANT SELECT ON t TO USER",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
       "GranteeList(Grantee(QName(USER))))",
       "", kKeywordNote},
      {"GRANT SELECT ON t TO GROUP RESTRICT",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
       "GranteeList(GranteeType(GROUP) Grantee(QName(RESTRICT))))",
       "", kKeywordNote},
      {"GRANT USAGE, ALTER ON SEQUENCE s TO PUBLIC",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(USAGE) , GrantPrivilege(ALTER)) ON "
       "GrantOnObjects(GrantObjectType(SEQUENCE) GrantOnObject(QName(s))) TO GranteeList(Grantee(PUBLIC)))",
       "/7.2.0//GRANT USAGE ON SEQUENCE|/7.2.0//GRANT ALTER ON SEQUENCE", ""},
      {"GRANT USAGE ON SEQUENCE s TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(USAGE)) ON GrantOnObjects(GrantObjectType(SEQUENCE) "
       "GrantOnObject(QName(s))) TO GranteeList(Grantee(QName(u))))",
       "/7.2.0//GRANT USAGE ON SEQUENCE|/8.1.2//Authorization names in GRANT ... ON SEQUENCE", ""},
      {"GRANT EXECUTE ON FUNCTION s.* TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(FUNCTION) "
       "GrantOnObject(QName(s . *))) TO GranteeList(Grantee(QName(u))))",
       "/8.1.0//GRANT EXECUTE ON", ""},
      {"GRANT r1, r2 TO ROLE r3 WITH ADMIN OPTION",
       "Grant(GRANT GrantOnObjects(GrantOnObject(QName(r1)) , GrantOnObject(QName(r2))) TO "
       "GranteeList(GranteeType(ROLE) Grantee(QName(r3))) WITH AdminOption(ADMIN OPTION))",
       "/9.5.0//GRANT ROLE", ""},
      {"GRANT READ, WRITE ON VARIABLE v TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(READ)) , GrantPrivilege(WRITE) ON "
       "GrantOnObjects(GrantObjectType(VARIABLE) GrantOnObject(QName(v))) TO GranteeList(Grantee(QName(u))))",
       "/9.5.0//GRANT ON VARIABLE", ""},
      {"GRANT SELECT ON t TO PUBLIC AT ALL LOCATIONS",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO "
       "GranteeList(Grantee(PUBLIC AT ALL LOCATIONS)))",
       "/0/8.2.0/Compatibility with os390 and zOS: 'PUBLIC AT ALL LOCATIONS'", ""},
      {"GRANT ALL PRIVILEGES ON TABLE s.t TO u WITH GRANT OPTION",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(ALL PRIVILEGES)) ON GrantOnObjects(GrantObjectType(TABLE) "
       "GrantOnObject(QName(s . t))) TO GranteeList(Grantee(QName(u))) WITH GrantOption(GRANT OPTION))",
       "", ""},
      {"GRANT UPDATE (a, b), INSERT ON t TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(UPDATE ( Column(QName(a)) , Column(QName(b)) )) , "
       "GrantPrivilege(INSERT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(QName(u))))",
       "", ""},
      {"GRANT BIND, EXECUTE ON PACKAGE p TO u WITH GRANT OPTION",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(BIND) , GrantPrivilege(EXECUTE)) ON "
       "GrantOnObjects(GrantObjectType(PACKAGE) GrantOnObject(QName(p))) TO GranteeList(Grantee(QName(u))) WITH "
       "GrantOption(GRANT OPTION))",
       "/8.1.0//WITH GRANT OPTION", ""},
      {"GRANT EXEMPTION ON RULE ALL FOR p TO USER u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(EXEMPTION)) ON GrantOnObjects(GrantObjectType(RULE) "
       "GrantOnObject(QName(ALL) FOR Policy(QName(p)))) TO USER GranteeList(Grantee(QName(u))))",
       "/9.1.0//GRANT ... ON RULE", ""},
      {"GRANT SECURITY LABEL p.lbl TO USER u FOR WRITE ACCESS",
       "Grant(GRANT GrantOnObjects(GrantObjectType(SECURITY LABEL) GrantOnObject(QName(p . lbl))) TO USER "
       "GranteeList(Grantee(QName(u))) AccessType(FOR WRITE ACCESS))",
       "/9.1.0//GRANT SECURITY LABEL", ""},
      {"GRANT SETSESSIONUSER ON USER a, USER b TO GROUP g",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(SETSESSIONUSER)) ON GrantOnObjects(GrantObjectType(USER) "
       "GrantOnObject(QName(a)) , GrantObjectType(USER) GrantOnObject(QName(b))) TO GranteeList(Grantee(GROUP "
       "QName(g))))",
       "/9.1.0//GRANT SETSESSIONUSER", ""},
      {"GRANT EXECUTE ON METHOD m FOR t TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(EXECUTE)) ON GrantOnObjects(GrantObjectType(METHOD) "
       "GrantOnObject(QName(m)) Todo(FOR QName(t))) TO GranteeList(Grantee(QName(u))))",
       "/8.1.0//GRANT EXECUTE ON", ""},
      {"GRANT CREATE_NOT_FENCED ON DATABASE TO u",
       "Grant(GRANT GrantPrivilegeList(GrantPrivilege(CREATE_NOT_FENCED)) ON GrantOnObjects(GrantObjectType(DATABASE)) "
       "TO GranteeList(Grantee(QName(u))))",
       "/0/8.1.0/CREATE_NOT_FENCED", ""},
  });
}

// Privileges stand here as bare words under Revoke, as in "REVOKE SELECT , UPDATE ON", where GRANT
// wraps them in GrantPrivilege nodes. Code that walks both statements can't look for the same
// privilege nodes in the two trees. The grantee part has the same shape in both, a GranteeList of
// Grantee nodes.
TEST_F(UdbFixture, RevokeForms) {
  // The object part has several shapes. TABLE t sits in GrantOnObjects, FUNCTION f has
  // GrantObjectType and GrantOnObject directly under the statement, ROLE r1 has a GrantOnObject
  // alone, SEQUENCE s and WORKLOAD w are a keyword and a QName, and DATABASE is a single word.
  // Note texts are compared as they are, so the WORKLOAD row expects one that says GRANT although
  // the statement is a REVOKE.
  RunCases(*this, {
      {"REVOKE SELECT, UPDATE ON TABLE t FROM USER u BY ALL",
       "Revoke(REVOKE SELECT , UPDATE ON GrantOnObjects(GrantObjectType(TABLE) GrantOnObject(QName(t))) FROM "
       "GranteeList(GranteeType(USER) Grantee(QName(u))) BY ALL)",
       "/8.1.0//BY ALL", ""},
      {"REVOKE ALTER, USAGE ON SEQUENCE s FROM PUBLIC RESTRICT",
       "Revoke(REVOKE ALTER , USAGE ON SEQUENCE QName(s) FROM GranteeList(Grantee(PUBLIC)) RESTRICT)",
       "/8.1.2//REVOKE ALTER|USAGE ON SEQUENCE", ""},
      {"REVOKE USAGE ON WORKLOAD w FROM PUBLIC",
       "Revoke(REVOKE USAGE ON WORKLOAD QName(w) FROM GranteeList(Grantee(PUBLIC)))", "/9.5.0//GRANT USAGE ON WORKLOAD",
       ""},
      {"REVOKE ADMIN OPTION FOR ROLE r1 FROM USER u",
       "Revoke(REVOKE ADMIN OPTION FOR ROLE GrantOnObject(QName(r1)) FROM GranteeList(GranteeType(USER) "
       "Grantee(QName(u))))",
       "/9.5.0//REVOKE ROLE", ""},
      {"REVOKE EXECUTE ON FUNCTION f FROM u RESTRICT",
       "Revoke(REVOKE EXECUTE ON GrantObjectType(FUNCTION) GrantOnObject(QName(f)) FROM GranteeList(Grantee(QName(u))) "
       "RESTRICT)",
       "/8.1.0//REVOKE EXECUTE", ""},
      {"REVOKE DBADM, ACCESSCTRL ON DATABASE FROM u",
       "Revoke(REVOKE DBADM , ACCESSCTRL ON DATABASE FROM GranteeList(Grantee(QName(u))))", "/9.7.0//ACCESSCTRL", ""},
  });
}

// The inputs are near copies of accepted statements. UPDATE with a column list passes in
// GrantForms, and REVOKE EXECUTE ON FUNCTION f FROM u passes in RevokeForms once RESTRICT is
// added. A grammar change that shares more rules between GRANT and REVOKE would show up here
// first.
TEST_F(UdbFixture, RevokeRefusesWhatOnlyGrantTakes) {
  // No column lists, RESTRICT required after a routine, no DBADM options.
  for (const char* text : {"REVOKE UPDATE (c1) ON t FROM u", "REVOKE EXECUTE ON FUNCTION f FROM u",
                           "REVOKE DBADM WITH DATAACCESS ON DATABASE FROM u"}) {
    // The result of the parse is left aside, because the messages alone decide whether the
    // statement was refused.
    Parse(text);
    // The prefix may stand anywhere in the joined messages, so the check also holds when another
    // message comes first. The wording is left open. EXPECT lets the loop go on to the next
    // statement after a failure, and the streamed text tells which statement it was.
    EXPECT_NE(Messages().find("1:"), std::string::npos) << text << ": " << Messages();
  }
}

}  // namespace
