// The DB2 for z/OS CREATE ROLE, ALIAS and SYNONYM, STOGROUP, DATABASE,
// [DISTINCT] TYPE, MASK and PERMISSION statements: trees, version notes,
// duplicate-clause entries and the warnings on names and source types.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

constexpr char kDuplicate[] = "1:duplicate or conflicting clause, which is (already) specified on line 1, ";

// A synonym shares the CreateAlias node with an alias and differs only in its keyword. The name
// limit is pinned from both sides: DATACLAS ABCDEFGH with eight characters passes, and ABCDEFGHI
// with nine gets the warning.
TEST_F(ZosFixture, CreateRoleAliasStogroupDatabase) {
  // The position in a duplicate message is that of the earlier clause: the first DATACLAS starts
  // at column 31, offset 30. AS WORKFILE and AS TEMP count as one option despite their different
  // words, so the second clashes with the AS at column 21.
  RunCases(*this,
           {
               {"CREATE ROLE R1", "CreateRole(CREATE ROLE QName(R1))", "/9.1.0//CREATE ROLE", ""},
               {"CREATE ALIAS A1 FOR DB.T1", "CreateAlias(CREATE ALIAS QName(A1) ForObject(FOR QName(DB . T1)))", "",
                ""},
               {"CREATE SYNONYM S1 FOR T1", "CreateAlias(CREATE SYNONYM QName(S1) ForObject(FOR QName(T1)))", "", ""},
               {"CREATE STOGROUP SG1 VOLUMES ('V1', V2) VCAT CAT1 DATACLAS ABCDEFGHI",
                "CreateStogroup(CREATE STOGROUP QName(SG1) VOLUMES ( 'V1' , V2 ) VCAT CAT1 DATACLAS ABCDEFGHI)", "",
                "2:Name is too long"},
               {"CREATE STOGROUP SG1 VCAT CAT1 DATACLAS ABCDEFGH DATACLAS B PASSWORD P",
                "CreateStogroup(CREATE STOGROUP QName(SG1) VCAT CAT1 DATACLAS ABCDEFGH DATACLAS B Todo(PASSWORD P))",
                "0///PASSWORD identifier", std::string(kDuplicate) + "col 31, offset 30"},
               // STOGROUP SYSDEFLT and STOGROUP name are different options.
               {"CREATE DATABASE DB1 STOGROUP SYSDEFLT STOGROUP SG1 BUFFERPOOL BP1 INDEXBP BP2 CCSID UNICODE",
                "CreateDatabase(CREATE DATABASE QName(DB1) STOGROUP SYSDEFLT STOGROUP SG1 Todo(BUFFERPOOL BP1) "
                "INDEXBP BP2 CCSID UNICODE)",
                "", ""},
               {"CREATE DATABASE DB2 AS WORKFILE FOR M1 AS TEMP",
                "CreateDatabase(CREATE DATABASE QName(DB2) AS WORKFILE FOR M1 AS TEMP)", "",
                std::string(kDuplicate) + "col 21, offset 20"},
           });
}

// The note on WITH COMPARISONS comes with the clause whatever the source type is, while the
// warning depends on the type: CLOB(1M) gets both and INTEGER only the note. Neither changes the
// tree.
TEST_F(ZosFixture, CreateTypeMaskPermission) {
  // Notes need not follow the source order: DISTINCT stands first in its statement, yet its note
  // comes after the one for INLINE LENGTH.
  RunCases(
      *this,
      {
          {"CREATE TYPE T AS CLOB(1M) WITH COMPARISONS",
           "CreateType(CREATE TypeSpec(TYPE QName(T) AS DataType(QName(CLOB) ( Size(1 M) )) WITH COMPARISONS))",
           "/0/9.1.0/WITH COMPARISONS", "2:Wrong data type for WITH COMPARISONS clause"},
          {"CREATE TYPE T AS INTEGER WITH COMPARISONS",
           "CreateType(CREATE TypeSpec(TYPE QName(T) AS DataType(QName(INTEGER)) WITH COMPARISONS))",
           "/0/9.1.0/WITH COMPARISONS", ""},
          {"CREATE DISTINCT TYPE T AS VARCHAR(10) INLINE LENGTH 10",
           "CreateType(CREATE TypeSpec(DISTINCT TYPE QName(T) AS DataType(QName(VARCHAR) ( Size(10) )) INLINE LENGTH "
           "10))",
           "/10.0.0//INLINE LENGTH|/0/9.1.0/DISTINCT", ""},
          {"CREATE MASK M1 ON T1 AS X FOR COLUMN C1 RETURN CASE WHEN 1 = 1 THEN C1 ELSE NULL END ENABLE",
           "CreateMask(CREATE MASK QName(M1) ON QName(T1) Alias(AS X) FOR COLUMN C1 RETURN Expr(Case(CASE "
           "CaseWhen(WHEN Expr(Expr(1) = Expr(1)) THEN Expr(QName(C1))) CaseElse(ELSE Expr(NULL)) END)) ENABLE)",
           "/10.0.0//CREATE MASK", ""},
          {"CREATE PERMISSION P1 ON T1 FOR ROWS WHERE C1 = 1 ENFORCED FOR ALL ACCESS ENABLE",
           "CreatePermission(CREATE PERMISSION QName(P1) ON QName(T1) FOR ROWS WHERE Expr(Expr(QName(C1)) = "
           "Expr(1)) ENFORCED FOR ALL ACCESS ENABLE)",
           "/10.0.0//CREATE PERMISSION", ""},
      });
}

}  // namespace
}  // namespace zk7test
