// The DB2 for z/OS ALTER TRIGGER, ALTER TABLESPACE (options, the DSSIZE unit
// check, partitions last; CREATE TABLESPACE shares the options), ALTER VIEW,
// FREE LOCATOR and LABEL ON statements.
#include "zos_fixture.h"

namespace zk7test {
namespace {

// Runs DB2 for z/OS statements through RunCases and compares tree, notes and messages with the
// exact strings in each row. The first table covers triggers, views and tablespaces, the second
// locators and labels. Tablespace options appear under both ALTER and CREATE because the two share
// them, though not each note: DSSIZE has a note only in ALTER, while its unit warning comes in
// both. That warning has severity 2 and leaves the tree complete.
TEST_F(ZosFixture, AlterTriggerViewAndTablespace) {
  // The unit check ignores case: "4 g" is silent, while "4096 M" and "64 M" warn. Notes do not
  // follow the text strictly. SEGSIZE is written before DROP PENDING CHANGES but its note comes
  // after, and the [NOT] SECURED note precedes the one for ALTER TRIGGER.
  RunCases(*this,
           {
               {"ALTER TRIGGER TR1 NOT SECURED", "AlterTrigger(ALTER TRIGGER QName(TR1) NOT SECURED)",
                "/10.0.0//[NOT] SECURED|/10.0.0//ALTER TRIGGER", ""},
               // [NOT] SECURED carries its note in CREATE TRIGGER as well.
               {"CREATE TRIGGER TR1 AFTER INSERT ON T FOR EACH ROW MODE DB2SQL SECURED UPDATE S SET A = 1",
                "CreateTrigger(CREATE TriggerBody(TRIGGER QName(TR1) TriggerTiming(AFTER) "
                "TriggerEvents(TriggerEvent(INSERT)) TriggerOn(ON QName(T)) TriggerType(FOR EACH ROW) "
                "ModeDb2sql(MODE DB2SQL) SECURED StmtList(Stmt(Update(UPDATE TableRefList(TableRef(Expr(QName(S)))) "
                "SET AssignList(Assign(Lhs(QName(A)) = Rhs(Expr(1)))))))))",
                "/10.0.0//[NOT] SECURED", ""},
               {"ALTER VIEW V1 REGENERATE", "AlterView(ALTER VIEW QName(V1) REGENERATE)", "", ""},
               {"ALTER TABLESPACE DB1.TS1 BUFFERPOOL BP1 LOCKSIZE ROW NOT LOGGED",
                "AlterTablespace(ALTER TABLESPACE QName(DB1 . TS1) Todo(BUFFERPOOL BP1) LOCKSIZE ROW NOT LOGGED)",
                "/9.1.0//[NOT]  LOGGED", ""},
               {"ALTER TABLESPACE TS1 DSSIZE 4096 M", "AlterTablespace(ALTER TABLESPACE QName(TS1) DSSIZE 4096 M)",
                "/10.0.0//DSSIZE option for ALTER TABLESPACE", "2:Only 'G' is documented"},
               {"ALTER TABLESPACE TS1 DSSIZE 4 g SEGSIZE 32 DROP PENDING CHANGES",
                "AlterTablespace(ALTER TABLESPACE QName(TS1) DSSIZE 4 g Todo(SEGSIZE 32) DROP PENDING CHANGES)",
                "/10.0.0//DSSIZE option for ALTER TABLESPACE|/10.0.0//DROP PENDING CHANGES|/10.0.0//SEGSIZE option "
                "for ALTER TABLESPACE",
                ""},
               {"ALTER TABLESPACE TS1 LOCKPART YES MEMBER CLUSTER NO MAXPARTITIONS 10",
                "AlterTablespace(ALTER TABLESPACE QName(TS1) LOCKPART YES MEMBER CLUSTER NO MAXPARTITIONS 10)",
                "/0/8.1.0/LOCKPART|/10.0.0//MEMBER CLUSTER {YES|NO}|/9.1.0//MAXPARTITIONS", ""},
               // CREATE TABLESPACE shares these options with their notes and checks.
               {"CREATE TABLESPACE TS1 IN DB1 DSSIZE 64 M NOT LOGGED SUBPAGES 4 LOCKSIZE ANY",
                "CreateTablespace(CREATE TABLESPACE QName(TS1) IN DB1 DSSIZE 64 M NOT LOGGED SUBPAGES 4 LOCKSIZE ANY)",
                "/9.1.0//[NOT]  LOGGED|0///SUBPAGES", "2:Only 'G' is documented"},
               // The options after a PARTITION clause are the partition's.
               {"ALTER TABLESPACE TS1 PRIQTY 10 ALTER PARTITION 1 PRIQTY 20 SECQTY 5 PARTITION 2 FREEPAGE 3",
                "AlterTablespace(ALTER TABLESPACE QName(TS1) PRIQTY 10 ALTER PARTITION 1 PRIQTY 20 SECQTY 5 "
                "PARTITION 2 FREEPAGE 3)",
                "", ""},
           });
}

// These statements carry no version notes and no messages, so the trees are the whole check. LABEL
// ON expects the node name CreateLableStmt, spelled exactly so.
TEST_F(ZosFixture, FreeLocatorAndLabelOn) {
  // A host variable prints its colon as a separate token, so :L1 becomes HostVariable(: L1) inside
  // a QName. In the list form of LABEL ON the table is a QName, but the column names stay bare
  // words.
  RunCases(*this, {
                      {"FREE LOCATOR :L1, :L2",
                       "FreeLocatorStmt(FREE LOCATOR QName(HostVariable(: L1)) , QName(HostVariable(: L2)))", "", ""},
                      {"LABEL ON TABLE T1 IS 'Employees'", "CreateLableStmt(LABEL ON TABLE QName(T1) IS 'Employees')",
                       "", ""},
                      {"LABEL ON COLUMN T1.C1 IS 'Name'", "CreateLableStmt(LABEL ON COLUMN QName(T1 . C1) IS 'Name')",
                       "", ""},
                      {"LABEL ON T1 (C1 IS 'A', C2 IS 'B')",
                       "CreateLableStmt(LABEL ON QName(T1) ( C1 IS 'A' , C2 IS 'B' ))", "", ""},
                  });
}

}  // namespace
}  // namespace zk7test
