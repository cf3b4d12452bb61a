// The T-SQL audit grammar: CREATE and ALTER SERVER AUDIT with their file and
// audit options, the server and database audit specifications with their
// entries and changes, the duplicate-option checks and the SQL Azure
// restriction.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlAudit = TSqlFixture;
using AzureAudit = AzureFixture;

// An option given twice within its list is reported once; options of the
// file list and of the audit list never clash.
TEST_F(TSqlAudit, ServerAudits) {
  // The prefix ends at "col " so that each row can add the position it expects. That position is
  // where the first of the two options starts, not the repeated one: in the first row FILEPATH
  // follows 31 characters, which gives "32, offset 31" (columns count from 1, offsets from 0).
  const std::string dup = "1:duplicate or conflicting clause, which is (already) specified on line 1, col ";
  // Each row holds the input, the expected tree, the expected feature entry and the expected
  // messages. Both copies of a repeated option stay in the tree, so a duplicate costs a message
  // and not the parse. The check goes by option name and not by value: MAXSIZE = 10 MB clashes
  // with MAXSIZE = UNLIMITED, and QUEUE_DELAY = 1000 with QUEUE_DELAY = 0.
  RunCases(*this, {
      {"CREATE SERVER AUDIT a TO FILE (FILEPATH = 'a', FILEPATH = 'b')",
       "CreateServerAudit(CREATE SERVER AUDIT QName(a) TO FILE ( FILEPATH = 'a' , FILEPATH = 'b' ))",
       "/10.0.0//CREATE SERVER AUDIT", dup + "32, offset 31"},
      {"CREATE SERVER AUDIT a TO FILE (MAXSIZE = 10 MB, MAXSIZE = UNLIMITED)",
       "CreateServerAudit(CREATE SERVER AUDIT QName(a) TO FILE ( MaxSize(MAXSIZE = Size(10 MB)) , MaxSize(MAXSIZE = "
           "Size(UNLIMITED)) ))",
       "/10.0.0//CREATE SERVER AUDIT", dup + "32, offset 31"},
      {"CREATE SERVER AUDIT a TO FILE (MAX_ROLLOVER_FILES = 5, RESERVE_DISK_SPACE = OFF) WITH (QUEUE_DELAY = 1000, "
           "ON_FAILURE = SHUTDOWN, AUDIT_GUID = 'g')",
       "CreateServerAudit(CREATE SERVER AUDIT QName(a) TO FILE ( Todo(MAX_ROLLOVER_FILES = Size(5)) , "
           "Todo(RESERVE_DISK_SPACE = OFF) ) WITH ( QUEUE_DELAY = 1000 , ON_FAILURE = SHUTDOWN , AUDIT_GUID = "
           "Expr('g') ))",
       "/10.0.0//CREATE SERVER AUDIT", ""},
      {"CREATE SERVER AUDIT a TO APPLICATION_LOG WITH (QUEUE_DELAY = 1000, QUEUE_DELAY = 0)",
       "CreateServerAudit(CREATE SERVER AUDIT QName(a) TO APPLICATION_LOG WITH ( QUEUE_DELAY = 1000 , QUEUE_DELAY = "
           "0 ))",
       "/10.0.0//CREATE SERVER AUDIT", dup + "48, offset 47"},
      {"ALTER SERVER AUDIT a WITH (QUEUE_DELAY = 1000, QUEUE_DELAY = 0)",
       "AlterServerAudit(ALTER SERVER AUDIT QName(a) WITH ( QUEUE_DELAY = 1000 , QUEUE_DELAY = 0 ))",
       "/10.0.0//ALTER SERVER AUDIT", dup + "28, offset 27"},
      {"ALTER SERVER AUDIT a TO SECURITY_LOG WITH (STATE = ON)",
       "AlterServerAudit(ALTER SERVER AUDIT QName(a) TO SECURITY_LOG WITH ( STATE = ON ))", "/10.0.0//ALTER SERVER AUDIT",
       ""},
      {"ALTER SERVER AUDIT a MODIFY NAME = b", "AlterServerAudit(ALTER SERVER AUDIT QName(a) MODIFY NAME = QName(b))",
       "/10.0.0//ALTER SERVER AUDIT", ""},
  });
}

TEST_F(TSqlAudit, AuditSpecifications) {
  RunCases(*this, {
      {"CREATE SERVER AUDIT SPECIFICATION s FOR SERVER AUDIT a ADD (FAILED_LOGIN_GROUP), ADD (g2) WITH (STATE = ON)",
       "CreateServerAuditSpecification(CREATE SERVER AUDIT SPECIFICATION QName(s) FOR SERVER AUDIT QName(a) ADD ( "
           "QName(FAILED_LOGIN_GROUP) ) , ADD ( QName(g2) ) WITH ( STATE = ON ))",
       "/10.0.0//CREATE SERVER AUDIT SPECIFICATION", ""},
      {"ALTER SERVER AUDIT SPECIFICATION s FOR SERVER AUDIT a DROP (g1), ADD (g2)",
       "AlterServerAuditSpecification(ALTER SERVER AUDIT SPECIFICATION QName(s) FOR SERVER AUDIT QName(a) DROP ( "
           "QName(g1) ) , ADD ( QName(g2) ))",
       "/10.0.0//ALTER SERVER AUDIT SPECIFICATION", ""},
      {"CREATE DATABASE AUDIT SPECIFICATION s ADD (SELECT, INSERT ON dbo.t BY u)",
       "CreateDatabaseAuditSpecification(CREATE DATABASE AUDIT SPECIFICATION QName(s) ADD ( SELECT , INSERT ON "
           "QName(dbo . t) BY QName(u) ))",
       "/10.0.0//CREATE DATABASE AUDIT SPECIFICATION", ""},
      {"CREATE DATABASE AUDIT SPECIFICATION s FOR SERVER AUDIT a ADD (SELECT ON k::dbo.t BY u, v), ADD (grp) WITH "
           "(STATE = OFF)",
       "CreateDatabaseAuditSpecification(CREATE DATABASE AUDIT SPECIFICATION QName(s) FOR SERVER AUDIT QName(a) ADD ( "
           "SELECT ON Todo(QName(k) :: QName(dbo . t)) BY QName(u) , QName(v) ) , ADD ( QName(grp) ) WITH ( STATE = "
           "OFF ))",
       "/10.0.0//CREATE DATABASE AUDIT SPECIFICATION", ""},
      {"ALTER DATABASE AUDIT SPECIFICATION s DROP (UPDATE (c1, c2) ON OBJECT::dbo.t (c1) BY public), ADD (x.y.z ON t "
           "BY u)",
       "AlterDatabaseAuditSpecification(ALTER DATABASE AUDIT SPECIFICATION QName(s) DROP ( UPDATE ( "
           "ColumnList(Column(QName(c1)) , Column(QName(c2))) ) ON Todo(QName(OBJECT) :: QName(dbo . t) ( "
           "ColumnList(Column(QName(c1))) )) BY QName(public) ) , ADD ( QName(x . y . z) ON QName(t) BY QName(u) ))",
       "/10.0.0//ALTER DATABASE AUDIT SPECIFICATION", ""},
  });
}

TEST_F(AzureAudit, Restricted) {
  // The inputs take in audits and specifications, server and database, CREATE and ALTER, since
  // each statement has to raise the restriction itself.
  const char* inputs[] = {
      "CREATE SERVER AUDIT a TO APPLICATION_LOG",
      "ALTER SERVER AUDIT a MODIFY NAME = b",
      "CREATE SERVER AUDIT SPECIFICATION s FOR SERVER AUDIT a",
      "ALTER DATABASE AUDIT SPECIFICATION s WITH (STATE = ON)",
  };
  for (const char* in : inputs) {
    // The result of the parse is not looked at here; the test rests on the messages alone.
    Parse(in);
    // The whole message text is compared, so a restriction raised twice for one statement would
    // fail as surely as a missing one.
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << in;
  }
}

}  // namespace
}  // namespace zk7test
