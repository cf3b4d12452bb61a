// The T-SQL grammar of application roles, assemblies and ownership changes
// (ALTER APPLICATION ROLE, ALTER ASSEMBLY, ALTER AUTHORIZATION), with the
// duplicate-clause checks of ALTER ASSEMBLY and the SQL Azure restriction of
// the securable classes.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlServerObjects = TSqlFixture;
using AzureServerObjects = AzureFixture;

TEST_F(TSqlServerObjects, AlterAssembly) {
  const std::string dup = "1:duplicate or conflicting clause, which is (already) specified on line 1, col ";
  RunCases(*this, {
      {"ALTER ASSEMBLY a1 FROM 'c:\\path\\a1.dll' WITH PERMISSION_SET = SAFE",
       "AlterAssembly(ALTER ASSEMBLY QName(a1) AssemblyPathOrBits(FROM Expr('c:\\path\\a1.dll')) WITH "
           "AssemblyPersmissionSet(PERMISSION_SET = SAFE))",
       "/9.0.0//ALTER  ASSEMBLY", ""},
      {"ALTER ASSEMBLY a1 FROM 0x12, 0x34 WITH VISIBILITY = ON, UNCHECKED DATA ADD FILE FROM 'x' AS 'y.pdb', @v",
       "AlterAssembly(ALTER ASSEMBLY QName(a1) AssemblyPathOrBits(FROM Expr(Expr(0x12) , Expr(0x34))) WITH "
           "AssemblyVisibility(VISIBILITY = ON) , AssemblyUncheckedData(UNCHECKED DATA) AssemblyAddFile(ADD FILE FROM "
           "AssemblyFile(Expr('x') Alias(AS 'y.pdb')) , AssemblyFile(Expr(QName(@v)))))",
       "/9.0.0//ALTER  ASSEMBLY", ""},
      // A clause kind given twice is reported; two ADD FILE clauses are not.
      {"ALTER ASSEMBLY a1 WITH PERMISSION_SET = SAFE, PERMISSION_SET = UNSAFE",
       "AlterAssembly(ALTER ASSEMBLY QName(a1) WITH AssemblyPersmissionSet(PERMISSION_SET = SAFE) , "
           "AssemblyPersmissionSet(PERMISSION_SET = UNSAFE))",
       "/9.0.0//ALTER  ASSEMBLY", dup + "24, offset 23"},
      {"ALTER ASSEMBLY a1 DROP FILE 'a', 'b' DROP FILE ALL",
       "AlterAssembly(ALTER ASSEMBLY QName(a1) AssemblyDropFile(DROP FILE 'a' , 'b') AssemblyDropFile(DROP FILE ALL))",
       "/9.0.0//ALTER  ASSEMBLY", dup + "19, offset 18"},
      {"ALTER ASSEMBLY a1 ADD FILE FROM 'x' ADD FILE FROM 'y'",
       "AlterAssembly(ALTER ASSEMBLY QName(a1) AssemblyAddFile(ADD FILE FROM AssemblyFile(Expr('x'))) "
           "AssemblyAddFile(ADD FILE FROM AssemblyFile(Expr('y'))))",
       "/9.0.0//ALTER  ASSEMBLY", ""},
  });
}

TEST_F(TSqlServerObjects, AlterAuthorizationAndApplicationRole) {
  RunCases(*this, {
      {"ALTER AUTHORIZATION ON OBJECT::dbo.t TO SCHEMA OWNER",
       "AlterAuthorization(ALTER AUTHORIZATION ON AuthorizationEntity(OBJECT :: QName(dbo . t)) TO "
           "AuthorizationOwner(SCHEMA OWNER))",
       "/9.0.0//ALTER AUTHORIZATION", ""},
      {"ALTER AUTHORIZATION ON XML SCHEMA COLLECTION::dbo.x TO u",
       "AlterAuthorization(ALTER AUTHORIZATION ON AuthorizationEntity(XML SCHEMA COLLECTION :: QName(dbo . x)) TO "
           "AuthorizationOwner(QName(u)))",
       "/9.0.0//ALTER AUTHORIZATION", ""},
      {"ALTER AUTHORIZATION ON dbo.t TO u",
       "AlterAuthorization(ALTER AUTHORIZATION ON AuthorizationEntity(QName(dbo . t)) TO AuthorizationOwner(QName(u)))",
       "/9.0.0//ALTER AUTHORIZATION", ""},
      {"ALTER APPLICATION ROLE r WITH NAME = r2, DEFAULT_SCHEMA = s",
       "AlterApplicationRole(ALTER APPLICATION ROLE QName(r) WITH NewName(NAME = QName(r2)) , "
           "DefaultSchema(DEFAULT_SCHEMA = QName(s)))",
       "/9.0.0//ALTER APPLICATION ROLE", ""},
      {"ALTER APPLICATION ROLE r WITH PASSWORD = 'p'",
       "AlterApplicationRole(ALTER APPLICATION ROLE QName(r) WITH Password(PASSWORD = 'p'))",
       "/9.0.0//ALTER APPLICATION ROLE", ""},
  });
}

// A class word as the first part of a name becomes an identifier.
TEST_F(TSqlServerObjects, ClassWordAsName) {
  Parse("ALTER AUTHORIZATION ON role.t TO u");
  EXPECT_EQ(Inner(Tree()),
            "AlterAuthorization(ALTER AUTHORIZATION ON AuthorizationEntity(QName(role . t)) TO "
            "AuthorizationOwner(QName(u)))");
  EXPECT_EQ(KindOf("role"), "Identifier_");
  EXPECT_EQ(Messages(), "");
}

// Only some securable classes, and the role and assembly statements, are
// outside the SQL Azure subset.
TEST_F(AzureServerObjects, Restrictions) {
  const std::string restricted = "1:Restricted by SQL Azure compatibility subset of TSQL";
  const struct {
    const char* input;
    std::string messages;
  } cases[] = {
      {"ALTER AUTHORIZATION ON SCHEMA::sales TO dbo", ""},
      {"ALTER AUTHORIZATION ON OBJECT::t TO dbo", ""},
      {"ALTER AUTHORIZATION ON dbo.t TO u", ""},
      {"ALTER AUTHORIZATION ON ASSEMBLY::a1 TO dbo", restricted},
      {"ALTER AUTHORIZATION ON SYMMETRIC KEY::k TO dbo", restricted},
      {"ALTER AUTHORIZATION ON REMOTE SERVICE BINDING::b TO dbo", restricted},
      {"ALTER ASSEMBLY a1 WITH UNCHECKED DATA", restricted},
      {"ALTER APPLICATION ROLE r WITH NAME = r2", restricted},
  };
  for (const auto& c : cases) {
    Parse(c.input);
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

}  // namespace
}  // namespace zk7test
