// The DB2 LUW label-based access control and audit statements: component
// definitions, policies, labels, audit policies and trusted contexts, their
// clauses flattened into the statement node, the notes of their releases.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// Parses access-control and audit statements through the DB2 LUW fixture and compares the outcome
// with literal strings. A row holds four of them in a fixed order: the SQL text, the expected
// tree, the expected release notes and the expected messages. The tree string spells out keywords
// and punctuation as well as nodes, so a clause that is lost, moved or wrapped in another node
// changes it. The last string is empty throughout, since these statements are expected to parse
// without a message. The two tests share no data: each hands the fixture and its own table to
// RunCases.
TEST_F(UdbFixture, SecurityCreateStatements) {
  // Two commas need care here. In CREATE SECURITY LABEL the comma after 'A' continues the values
  // of c1, while the one after 'B' is followed by COMPONENT and so opens the node for c2. In a
  // TREE list the parent of 'B' sits inside its element as TreeElementAncestor, but ROOT stays
  // outside the TreeElement it follows. The releases differ too: label components are noted with
  // 9.5.0, policies and labels with 9.1.0.
  RunCases(*this, {
      {"CREATE ROLE r", "CreateRole(CREATE ROLE QName(r))", "/9.5.0//CREATE ROLE", ""},
      {"CREATE SECURITY LABEL COMPONENT c TREE ('A' ROOT, 'B' UNDER 'A', 'C' UNDER 'B')",
       "CreateSecurityLabelComponent(CREATE SECURITY LABEL COMPONENT QName(c) SecurityLabelComponentTree(TREE ( "
       "TreeElement(Expr('A')) ROOT , TreeElement(Expr('B') UNDER TreeElementAncestor(Expr('A'))) , "
       "TreeElement(Expr('C') UNDER TreeElementAncestor(Expr('B'))) )))",
       "/9.5.0//CREATE SECURITY LABEL COMPONENT", ""},
      {"CREATE SECURITY LABEL COMPONENT c TREE ('A' ROOT)",
       "CreateSecurityLabelComponent(CREATE SECURITY LABEL COMPONENT QName(c) SecurityLabelComponentTree(TREE ( "
       "TreeElement(Expr('A')) ROOT )))",
       "/9.5.0//CREATE SECURITY LABEL COMPONENT", ""},
      {"CREATE SECURITY LABEL COMPONENT c SET {'X', 'Y'}",
       "CreateSecurityLabelComponent(CREATE SECURITY LABEL COMPONENT QName(c) SecurityLabelComponentSet(SET { "
       "Expr('X') , Expr('Y') }))",
       "/9.5.0//CREATE SECURITY LABEL COMPONENT", ""},
      {"CREATE SECURITY LABEL COMPONENT c ARRAY ['TOP', 'LOW']",
       "CreateSecurityLabelComponent(CREATE SECURITY LABEL COMPONENT QName(c) SecurityLabelComponentArray(ARRAY [ "
       "Expr('TOP') , Expr('LOW') ]))",
       "/9.5.0//CREATE SECURITY LABEL COMPONENT", ""},
      {"CREATE SECURITY POLICY p COMPONENTS c1, c2 WITH DB2LBACRULES",
       "CreateSecurityPolicy(CREATE SECURITY POLICY QName(p) COMPONENTS SecurityLabelComponent(QName(c1)) , "
       "SecurityLabelComponent(QName(c2)) WITH DB2LBACRULES)",
       "/9.1.0//CREATE SECURITY POLICY", ""},
      {"CREATE SECURITY POLICY p COMPONENTS c1 WITH DB2LBACRULES RESTRICT NOT AUTHORIZED WRITE SECURITY LABEL",
       "CreateSecurityPolicy(CREATE SECURITY POLICY QName(p) COMPONENTS SecurityLabelComponent(QName(c1)) WITH "
       "DB2LBACRULES SecurityLabelPolicy(RESTRICT NOT AUTHORIZED WRITE SECURITY LABEL))",
       "/9.1.0//CREATE SECURITY POLICY", ""},
      {"CREATE SECURITY LABEL p.lbl COMPONENT c1 'A', 'B', COMPONENT c2 'X'",
       "CreateSecurityLabel(CREATE SECURITY LABEL QName(p . lbl) SecurityLabelComponent(COMPONENT QName(c1) Expr('A') , "
       "Expr('B')) , SecurityLabelComponent(COMPONENT QName(c2) Expr('X')))",
       "/9.1.0//CREATE SECURITY LABEL", ""},
      {"CREATE AUDIT POLICY p CATEGORIES EXECUTE WITH DATA STATUS BOTH, AUDIT STATUS NONE ERROR TYPE AUDIT",
       "CreateAuditPolicy(CREATE AUDIT POLICY QName(p) CATEGORIES EXECUTE WITH DATA STATUS BOTH , AUDIT STATUS NONE "
       "ERROR TYPE AUDIT)",
       "/9.5.0//CREATE AUDIT POLICY", ""},
  });
}

// Covers the ALTER forms and the trusted context, whose clauses stay flat: names become QName,
// strings become Expr, and the keywords around them stand directly in the statement node. The
// RESTRICT clause is the exception and keeps the SecurityLabelPolicy node it has in CREATE
// SECURITY POLICY.
TEST_F(UdbFixture, SecurityAlterAndTrustedContext) {
  // Repeated words are told apart by their place. In the trusted context, ENCRYPTION after WITH
  // belongs to the address 'h', while ENCRYPTION after the comma is an attribute of its own.
  // PUBLIC stays a keyword where joe becomes a QName. In ADD ELEMENT the comma before OVER 'C'
  // carries on the same element, and the row with 'X' alone shows that UNDER and OVER may be left
  // out.
  RunCases(*this, {
      {"ALTER SECURITY POLICY p ADD SECURITY LABEL COMPONENT c USE ROLE AUTHORIZATIONS",
       "AlterSecurityPolicy(ALTER SECURITY POLICY QName(p) ADD SECURITY LABEL COMPONENT QName(c) USE ROLE "
       "AUTHORIZATIONS)",
       "/9.5.0//ALTER SECURITY POLICY", ""},
      {"ALTER SECURITY POLICY p RESTRICT NOT AUTHORIZED WRITE SECURITY LABEL",
       "AlterSecurityPolicy(ALTER SECURITY POLICY QName(p) SecurityLabelPolicy(RESTRICT NOT AUTHORIZED WRITE SECURITY "
       "LABEL))",
       "/9.5.0//ALTER SECURITY POLICY", ""},
      {"ALTER SECURITY LABEL COMPONENT c ADD ELEMENT 'X' UNDER 'A' OVER 'B', OVER 'C'",
       "AlterSecurityLabelComponent(ALTER SECURITY LABEL COMPONENT QName(c) ADD ELEMENT Expr('X') UNDER Expr('A') OVER "
       "Expr('B') , OVER Expr('C'))",
       "/9.5.0//ALTER SECURITY LABEL COMPONENT", ""},
      {"ALTER SECURITY LABEL COMPONENT c ADD ELEMENT 'X'",
       "AlterSecurityLabelComponent(ALTER SECURITY LABEL COMPONENT QName(c) ADD ELEMENT Expr('X'))",
       "/9.5.0//ALTER SECURITY LABEL COMPONENT", ""},
      {"ALTER AUDIT POLICY p CATEGORIES ALL STATUS FAILURE ERROR TYPE NORMAL",
       "AlterAuditPolicy(ALTER AUDIT POLICY QName(p) CATEGORIES ALL STATUS FAILURE ERROR TYPE NORMAL)",
       "/9.5.0//ALTER AUDIT POLICY", ""},
      {"CREATE TRUSTED CONTEXT ctx BASED UPON CONNECTION USING SYSTEM AUTHID app ATTRIBUTES (ADDRESS 'h' WITH "
       "ENCRYPTION 'HIGH', ENCRYPTION 'NONE') WITH USE FOR PUBLIC WITHOUT AUTHENTICATION, joe ROLE r ENABLE",
       "CreateTrustedContext(CREATE TRUSTED CONTEXT QName(ctx) BASED UPON CONNECTION USING SYSTEM AUTHID QName(app) "
       "ATTRIBUTES ( ADDRESS Expr('h') WITH ENCRYPTION Expr('HIGH') , ENCRYPTION Expr('NONE') ) WITH USE FOR PUBLIC "
       "WITHOUT AUTHENTICATION , QName(joe) ROLE QName(r) ENABLE)",
       "/9.5.0//CREATE TRUSTED CONTEXT", ""},
  });
}

}  // namespace
