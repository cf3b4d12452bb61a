// The T-SQL grammar of server objects: application roles, assemblies and
// ownership changes (with the duplicate-clause checks of ALTER ASSEMBLY and
// the SQL Azure restriction of the securable classes), the resource
// governor, event sessions, broker priorities (with the list written without
// commas), cryptographic providers, database encryption keys and message
// types.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlServerObjects = TSqlFixture;
using AzureServerObjects = AzureFixture;

TEST_F(TSqlServerObjects, AlterAssembly) {
  // Ends in "col " so that a row can append the position of the earlier clause. Column counts from
  // 1 and offset from 0, hence pairs such as 24 and 23.
  const std::string dup = "1:duplicate or conflicting clause, which is (already) specified on line 1, col ";
  // The position named is that of the first clause of the pair: in the PERMISSION_SET row the
  // first one starts at column 24, in the DROP FILE row at column 19. Both clauses stay in the
  // tree in spite of the message. The note text has two spaces in "ALTER  ASSEMBLY", which an edit
  // must keep. Two FROM values, 0x12 and 0x34, get an extra Expr around the list that a single
  // value does not have.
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

// An AuthorizationEntity holds the class words and the :: when they are written, and just the name
// when they are not. The new owner is either the keyword pair SCHEMA OWNER or a QName, both inside
// AuthorizationOwner, with TO left outside in the statement node.
TEST_F(TSqlServerObjects, AlterAuthorizationAndApplicationRole) {
  // The password of ALTER APPLICATION ROLE is a bare string under Password, without an Expr node
  // around it.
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

TEST_F(TSqlServerObjects, ResourceGovernor) {
  // Shared by the four ALTER RESOURCE GOVERNOR rows; the pool and workload group rows spell out
  // their own notes.
  const std::string gov = "/10.0.0//ALTER RESOURCE GOVERNOR";
  // Options have no nodes of their own: name, equals sign and value are direct children of the
  // statement, and only names such as dbo.f or the pool after USING become a QName.
  // CLASSIFIER_FUNCTION = NULL keeps NULL as a keyword. The ALTER rows for pool p and group g
  // leave out the WITH list, which has to be accepted without a message.
  RunCases(*this, {
      {"ALTER RESOURCE GOVERNOR RECONFIGURE", "AlterResourceGovernor(ALTER RESOURCE GOVERNOR RECONFIGURE)", gov, ""},
      {"ALTER RESOURCE GOVERNOR RESET STATISTICS", "AlterResourceGovernor(ALTER RESOURCE GOVERNOR RESET STATISTICS)",
       gov, ""},
      {"ALTER RESOURCE GOVERNOR WITH (CLASSIFIER_FUNCTION = dbo.f)",
       "AlterResourceGovernor(ALTER RESOURCE GOVERNOR WITH ( CLASSIFIER_FUNCTION = QName(dbo . f) ))", gov, ""},
      {"ALTER RESOURCE GOVERNOR WITH (CLASSIFIER_FUNCTION = NULL)",
       "AlterResourceGovernor(ALTER RESOURCE GOVERNOR WITH ( CLASSIFIER_FUNCTION = NULL ))", gov, ""},
      {"CREATE RESOURCE POOL p WITH (MIN_CPU_PERCENT = 10, MAX_CPU_PERCENT = 50)",
       "CreateResourcePool(CREATE RESOURCE POOL QName(p) WITH ( MIN_CPU_PERCENT = 10 , MAX_CPU_PERCENT = 50 ))",
       "/10.0.0//CREATE RESOURCE POOL", ""},
      {"ALTER RESOURCE POOL p", "AlterResourcePool(ALTER RESOURCE POOL QName(p))", "/10.0.0//ALTER RESOURCE POOL", ""},
      {"CREATE WORKLOAD GROUP g WITH (IMPORTANCE = HIGH, MAX_DOP = 4, GROUP_MAX_REQUESTS = 0) USING p",
       "CreateWorkloadGroup(CREATE WORKLOAD GROUP QName(g) WITH ( IMPORTANCE = HIGH , MAX_DOP = 4 , "
           "GROUP_MAX_REQUESTS = 0 ) USING QName(p))",
       "/10.0.0//CREATE WORKLOAD GROUP", ""},
      {"ALTER WORKLOAD GROUP g USING p", "AlterWorkloadGroup(ALTER WORKLOAD GROUP QName(g) USING QName(p))",
       "/10.0.0//ALTER WORKLOAD GROUP", ""},
  });
}

// The clauses of an event session dissolve into the statement node; the
// file name of a target is a string and nothing more.
TEST_F(TSqlServerObjects, EventSessions) {
  // Events are separated by commas, but the first ADD TARGET follows the last event without one.
  // Parentheses after an event may hold SET, ACTION and WHERE parts, and of these only the WHERE
  // condition becomes an Expr. ALTER EVENT SESSION with nothing after SERVER is valid, and one
  // ALTER may mix DROP EVENT and ADD EVENT in the same list, followed by WITH and STATE.
  RunCases(*this, {
      {"CREATE EVENT SESSION s ON SERVER ADD EVENT a.b (ACTION (c.d) WHERE x = 1) ADD TARGET e.f",
       "CreateEventSession(CREATE EVENT SESSION QName(s) ON SERVER ADD EVENT QName(a . b) ( ACTION ( QName(c . d) ) "
           "WHERE Expr(Expr(QName(x)) = Expr(1)) ) ADD TARGET QName(e . f))",
       "/10.0.0//CREATE EVENT SESSION", ""},
      {"CREATE EVENT SESSION s ON SERVER ADD EVENT sqlserver.rpc_completed (SET collect_statement = 1 "
       "ACTION (sqlserver.sql_text, sqlserver.client_app_name)), ADD EVENT x.y.z "
       "ADD TARGET package0.event_file (SET filename = 'c:\\x.xel', max_file_size = 5) "
       "WITH (MAX_MEMORY = 4 MB, MAX_DISPATCH_LATENCY = 30 SECONDS, EVENT_RETENTION_MODE = NO_EVENT_LOSS, "
       "MEMORY_PARTITION_MODE = PER_CPU, TRACK_CAUSALITY = ON, STARTUP_STATE = OFF)",
       "CreateEventSession(CREATE EVENT SESSION QName(s) ON SERVER ADD EVENT QName(sqlserver . rpc_completed) ( SET "
           "QName(collect_statement) = 1 ACTION ( QName(sqlserver . sql_text) , QName(sqlserver . client_app_name) ) ) "
           ", ADD EVENT QName(x . y . z) ADD TARGET QName(package0 . event_file) ( SET QName(filename) = 'c:\\x.xel' , "
           "QName(max_file_size) = 5 ) WITH ( MAX_MEMORY = 4 MB , MAX_DISPATCH_LATENCY = 30 SECONDS , "
           "EVENT_RETENTION_MODE = NO_EVENT_LOSS , MEMORY_PARTITION_MODE = PER_CPU , TRACK_CAUSALITY = ON , "
           "STARTUP_STATE = OFF ))",
       "/10.0.0//CREATE EVENT SESSION", ""},
      {"ALTER EVENT SESSION s ON SERVER", "AlterEventSession(ALTER EVENT SESSION QName(s) ON SERVER)",
       "/10.0.0//ALTER EVENT SESSION", ""},
      {"ALTER EVENT SESSION s ON SERVER DROP EVENT a.b, ADD EVENT c WITH (MAX_EVENT_SIZE = 1 KB) STATE = START",
       "AlterEventSession(ALTER EVENT SESSION QName(s) ON SERVER DROP EVENT QName(a . b) , ADD EVENT QName(c) WITH ( "
           "MAX_EVENT_SIZE = 1 KB ) STATE = START)",
       "/10.0.0//ALTER EVENT SESSION", ""},
      {"ALTER EVENT SESSION s ON SERVER DROP TARGET p.t STATE = STOP",
       "AlterEventSession(ALTER EVENT SESSION QName(s) ON SERVER DROP TARGET QName(p . t) STATE = STOP)",
       "/10.0.0//ALTER EVENT SESSION", ""},
  });
}

// A comma before the targets, and events changed together with targets,
// do not match the statement.
TEST_F(TSqlServerObjects, EventSessionErrors) {
  // The third text has no comma problem: CREATE needs at least one event, unlike ALTER, which the
  // previous test accepts with nothing after SERVER.
  for (const char* in : {"CREATE EVENT SESSION s ON SERVER ADD EVENT a.b, ADD TARGET e.f",
                         "ALTER EVENT SESSION s ON SERVER ADD EVENT a, DROP TARGET t",
                         "CREATE EVENT SESSION s ON SERVER"}) {
    Parse(in);
    // Looks only for the "1:" that starts an error, so the wording and number of messages may
    // change without breaking this test. The comma warning of the broker priority options starts
    // with "2:" and would not satisfy it.
    EXPECT_NE(Messages().find("1:"), std::string::npos) << in;
  }
}

// Option values keep their kind: ANY and DEFAULT stay keywords, a contract name becomes a QName, a
// remote service name stays a string and a level stays a number. The whole SET list may be
// missing, as the last row shows.
TEST_F(TSqlServerObjects, BrokerPriorities) {
  RunCases(*this, {
      {"ALTER BROKER PRIORITY p FOR CONVERSATION SET (CONTRACT_NAME = ANY, PRIORITY_LEVEL = 5)",
       "AlterBrokerPriority(ALTER BROKER PRIORITY QName(p) FOR CONVERSATION SET ( CONTRACT_NAME = ANY , "
           "PRIORITY_LEVEL = 5 ))",
       "/10.0.0//ALTER BROKER PRIORITY", ""},
      {"CREATE BROKER PRIORITY p FOR CONVERSATION SET (CONTRACT_NAME = c, LOCAL_SERVICE_NAME = ANY, "
       "REMOTE_SERVICE_NAME = '//x/y', PRIORITY_LEVEL = DEFAULT)",
       "CreateBrokerPriority(CREATE BROKER PRIORITY QName(p) FOR CONVERSATION SET ( CONTRACT_NAME = QName(c) , "
           "LOCAL_SERVICE_NAME = ANY , REMOTE_SERVICE_NAME = '//x/y' , PRIORITY_LEVEL = DEFAULT ))",
       "/10.0.0//CREATE BROKER PRIORITY", ""},
      {"CREATE BROKER PRIORITY p FOR CONVERSATION", "CreateBrokerPriority(CREATE BROKER PRIORITY QName(p) FOR CONVERSATION)",
       "/10.0.0//CREATE BROKER PRIORITY", ""},
  });
}

// An option without its comma is kept, with a warning at that option.
TEST_F(TSqlServerObjects, ContractOptionsWithoutComma) {
  // The prefix is 2 here, where the errors in this file carry 1.
  const std::string warning = "2:Items in the list must be separated by comma";
  Parse("ALTER BROKER PRIORITY p FOR CONVERSATION SET (CONTRACT_NAME = ANY PRIORITY_LEVEL = 5)");
  // The tree is the one for the same options with a comma, except that the comma token is absent.
  // Nothing is invented in its place, so code that walks the list cannot count on a separator
  // between two options.
  EXPECT_EQ(Inner(Tree()),
            "AlterBrokerPriority(ALTER BROKER PRIORITY QName(p) FOR CONVERSATION SET ( CONTRACT_NAME = ANY "
            "PRIORITY_LEVEL = 5 ))");
  // A fatal check, because the next line reads message 0 and must not run when there is none.
  ASSERT_EQ(Messages(), warning);
  // Column 67, counted from 1, is the P of PRIORITY_LEVEL: the parenthesis stands at 46,
  // CONTRACT_NAME starts at 47 and ANY ends at 65. The warning therefore points at the option
  // after the gap and not at the gap or the end of ANY.
  EXPECT_EQ(ap_chunk_MessageAt(chunk, 0)->m_start.column, 67u);
  Parse("CREATE BROKER PRIORITY p FOR CONVERSATION SET (CONTRACT_NAME = c LOCAL_SERVICE_NAME = ANY "
        "PRIORITY_LEVEL = 1)");
  // Three options with two gaps give two warnings, one for each missing comma. The exact match
  // also shows that the warning of the first Parse is not carried over into the second.
  EXPECT_EQ(Messages(), warning + "|" + warning);
}

// Provider and encryption key statements are noted as 10.0.0, message types as 9.0.0. A bracketed
// name such as [//a/m] keeps its brackets in the QName, so code that compares names has to deal
// with them itself.
TEST_F(TSqlServerObjects, ProvidersKeysAndMessageTypes) {
  // In CREATE MESSAGE TYPE the AUTHORIZATION keyword lies inside AuthorizationOwner, whereas
  // VALIDATION and its value are direct children of the statement.
  RunCases(*this, {
      {"CREATE CRYPTOGRAPHIC PROVIDER p FROM FILE = 'c:\\p.dll'",
       "CreateCryptographicProvider(CREATE CRYPTOGRAPHIC PROVIDER QName(p) FROM FILE = 'c:\\p.dll')",
       "/10.0.0//CREATE CRYPTOGRAPHIC PROVIDER", ""},
      // A file name is text in the tree, whatever it holds; nothing opens it.
      {"CREATE CRYPTOGRAPHIC PROVIDER p FROM FILE = '%s%n/../../etc/passwd'",
       "CreateCryptographicProvider(CREATE CRYPTOGRAPHIC PROVIDER QName(p) FROM FILE = '%s%n/../../etc/passwd')",
       "/10.0.0//CREATE CRYPTOGRAPHIC PROVIDER", ""},
      {"CREATE DATABASE ENCRYPTION KEY WITH ALGORITHM = AES_256 ENCRYPTION BY SERVER CERTIFICATE c",
       "CreateDatabaseEncryptionKey(CREATE DATABASE ENCRYPTION KEY WITH ALGORITHM = AES_256 ENCRYPTION BY SERVER "
           "CERTIFICATE QName(c))",
       "/10.0.0//CREATE DATABASE ENCRYPTION KEY", ""},
      {"CREATE MESSAGE TYPE m VALIDATION = VALID_XML WITH SCHEMA COLLECTION dbo.c",
       "CreateMessageType(CREATE MESSAGE TYPE QName(m) VALIDATION = VALID_XML WITH SCHEMA COLLECTION QName(dbo . c))",
       "/9.0.0//CREATE MESSAGE TYPE", ""},
      {"CREATE MESSAGE TYPE [//a/m] AUTHORIZATION o VALIDATION = EMPTY",
       "CreateMessageType(CREATE MESSAGE TYPE QName([//a/m]) AuthorizationOwner(AUTHORIZATION QName(o)) VALIDATION = "
           "EMPTY)",
       "/9.0.0//CREATE MESSAGE TYPE", ""},
      {"ALTER MESSAGE TYPE m VALIDATION = WELL_FORMED_XML",
       "AlterMessageType(ALTER MESSAGE TYPE QName(m) VALIDATION = WELL_FORMED_XML)", "/9.0.0//ALTER MESSAGE TYPE", ""},
  });
}

// A deployment batch of these statements without semicolons (but before a
// common table expression): each statement ends where the next one begins,
// with no message.
TEST_F(TSqlServerObjects, DeploymentBatch) {
  // Entries that span two source lines are adjacent literals joined by the compiler, so the first
  // half needs its trailing space and no comma. The order matters: several statements end where an
  // optional clause could still follow, such as ALTER RESOURCE POOL reports before SELECT 1. The
  // semicolon before WITH recent keeps that WITH from being read as part of the ALTER FULLTEXT
  // INDEX statement.
  const char* statements[] = {
      "CREATE RESOURCE POOL reports WITH (MIN_CPU_PERCENT = 0, MAX_CPU_PERCENT = 30, MAX_MEMORY_PERCENT = 40)",
      "CREATE WORKLOAD GROUP reporting WITH (IMPORTANCE = LOW, REQUEST_MAX_CPU_TIME_SEC = 60) USING reports",
      "ALTER RESOURCE GOVERNOR WITH (CLASSIFIER_FUNCTION = dbo.classify)",
      "ALTER RESOURCE GOVERNOR RECONFIGURE",
      "CREATE EVENT SESSION long_queries ON SERVER ADD EVENT sqlserver.sql_statement_completed "
      "(ACTION (sqlserver.sql_text) WHERE duration > 1000000) ADD TARGET package0.ring_buffer",
      "ALTER EVENT SESSION long_queries ON SERVER STATE = START",
      "CREATE MESSAGE TYPE [//app/request] VALIDATION = WELL_FORMED_XML",
      "CREATE BROKER PRIORITY urgent FOR CONVERSATION SET (PRIORITY_LEVEL = 8)",
      "CREATE ENDPOINT broker STATE = STARTED AS TCP (LISTENER_PORT = 4022) FOR SERVICE_BROKER "
      "(AUTHENTICATION = WINDOWS, ENCRYPTION = REQUIRED)",
      "CREATE FULLTEXT CATALOG docs AS DEFAULT",
      "CREATE FULLTEXT INDEX ON dbo.documents (body LANGUAGE 1033) KEY INDEX pk_documents ON docs "
      "WITH CHANGE_TRACKING OFF, NO POPULATION",
      "ALTER FULLTEXT INDEX ON dbo.documents START FULL POPULATION;",
      "WITH recent AS (SELECT id FROM dbo.documents) SELECT COUNT(*) FROM recent",
      "ALTER RESOURCE POOL reports",
      "SELECT 1",
  };
  std::string batch;
  // Only a newline is put between the statements, so the parser has to find each boundary from the
  // grammar. It also keeps the last word of one entry from running into the first word of the
  // next.
  for (const char* st : statements) batch += std::string(st) + "\n";
  EXPECT_TRUE(Parse(batch));
  EXPECT_EQ(Messages(), "");
  // The statement list is the first child of the root. The null test on the root lets a failed
  // parse end in the assertion below and not in a crash.
  Node* list = ap_chunk_Root(chunk) != nullptr ? ap_chunk_Root(chunk)->GetFirstChildNode() : nullptr;
  // Fatal, since the loop reads through this pointer.
  ASSERT_NE(list, nullptr);
  unsigned int n = 0;
  // Adds 1 for each direct child that is a statement and 0 for other siblings, such as the
  // semicolon after the full-text statement. Nested nodes are not visited.
  for (Node* st = list->GetFirstChildNode(); st != nullptr; st = st->GetNextSibling()) n += st->GetID() == RPN_Stmt;
  // The expected number comes from the array, 15 entries at present, so a new statement needs no
  // change here. A statement swallowed by the one before it would lower the count, and one broken
  // in two would raise it, even if no message was reported.
  EXPECT_EQ(n, sizeof statements / sizeof statements[0]);
}

// A class word as the first part of a name becomes an identifier.
TEST_F(TSqlServerObjects, ClassWordAsName) {
  // ROLE may open a class prefix as in ROLE::name, but here a dot follows and not ::, so the
  // parser has to treat the word as the first part of a two-part name.
  Parse("ALTER AUTHORIZATION ON role.t TO u");
  EXPECT_EQ(Inner(Tree()),
            "AlterAuthorization(ALTER AUTHORIZATION ON AuthorizationEntity(QName(role . t)) TO "
            "AuthorizationOwner(QName(u)))");
  // The tree text prints the word the same way whether it is a keyword or an identifier, so the
  // kind of the token is checked separately.
  EXPECT_EQ(KindOf("role"), "Identifier_");
  EXPECT_EQ(Messages(), "");
}

// Only some securable classes, and the role and assembly statements, are
// outside the SQL Azure subset.
TEST_F(AzureServerObjects, Restrictions) {
  // One copy is expected for each restricted row. The comparison is exact, so a second copy of the
  // same message would fail the row.
  const std::string restricted = "1:Restricted by SQL Azure compatibility subset of TSQL";
  // Holds just the input and the messages, because trees and version notes are not compared in
  // this test. In the ALTER AUTHORIZATION rows the class decides: SCHEMA, OBJECT and a name
  // without a class pass, while ASSEMBLY, SYMMETRIC KEY and REMOTE SERVICE BINDING are reported.
  // Several rows use the shortest form of a statement, such as CREATE RESOURCE POOL p, which shows
  // that no option is needed to bring on the message.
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
      {"ALTER RESOURCE GOVERNOR DISABLE", restricted},
      {"CREATE RESOURCE POOL p", restricted},
      {"CREATE WORKLOAD GROUP g", restricted},
      {"CREATE EVENT SESSION s ON SERVER ADD EVENT a", restricted},
      {"ALTER EVENT SESSION s ON SERVER", restricted},
      {"ALTER BROKER PRIORITY p FOR CONVERSATION SET (PRIORITY_LEVEL = 1)", restricted},
      {"CREATE BROKER PRIORITY p FOR CONVERSATION", restricted},
      {"CREATE CRYPTOGRAPHIC PROVIDER p FROM FILE = 'p.dll'", restricted},
      {"CREATE DATABASE ENCRYPTION KEY WITH ALGORITHM = AES_128 ENCRYPTION BY SERVER CERTIFICATE c", restricted},
      {"CREATE MESSAGE TYPE m", restricted},
      {"ALTER MESSAGE TYPE m VALIDATION = NONE", restricted},
  };
  for (const auto& c : cases) {
    Parse(c.input);
    // A non-fatal check that prints the input, so one failing row does not hide the results of the
    // rows after it.
    EXPECT_EQ(Messages(), c.messages) << c.input;
  }
}

}  // namespace
}  // namespace zk7test
