// The T-SQL endpoint grammar: CREATE and ALTER ENDPOINT with state,
// affinity, the TCP transport (its duplicate-clause checks) and the TSQL,
// SERVICE_BROKER and DATABASE_MIRRORING payloads, the two version notes of
// every endpoint statement and the SQL Azure restriction.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlEndpoints = TSqlFixture;
using AzureEndpoints = AzureFixture;

const char kCreateNotes[] = "/9.0.0//CREATE ENDPOINT|/0/10.0.0/CREATE ENDPOINT";
const char kAlterNotes[] = "/9.0.0//ALTER ENDPOINT|/0/10.0.0/ALTER ENDPOINT";

TEST_F(TSqlEndpoints, Create) {
  RunCases(*this, {
      {"CREATE ENDPOINT e AUTHORIZATION o STATE = STARTED AS TCP (LISTENER_PORT = 4022, LISTENER_IP = ALL) "
       "FOR SERVICE_BROKER (AUTHENTICATION = WINDOWS KERBEROS CERTIFICATE c, MESSAGE_FORWARDING = ENABLED, "
       "MESSAGE_FORWARD_SIZE = 10, ENCRYPTION = REQUIRED ALGORITHM AES RC4)",
       "CreateEndpoint(CREATE ENDPOINT QName(e) AuthorizationOwner(AUTHORIZATION QName(o)) EndpointState(STATE = "
           "STARTED) AS EndpointNetworkProtocol(TCP ( ListenerPort(LISTENER_PORT = Expr(4022)) , ListenerIp(LISTENER_IP "
           "= ALL) )) FOR SERVICE_BROKER ( AUTHENTICATION = WINDOWS KERBEROS CERTIFICATE Todo(QName(c)) , "
           "MESSAGE_FORWARDING = ENABLED , MESSAGE_FORWARD_SIZE = 10 , ENCRYPTION = REQUIRED ALGORITHM AES RC4 ))",
       kCreateNotes, ""},
      // A dotted address reaches the grammar as three decimal literals.
      {"CREATE ENDPOINT m STATE = STOPPED AS TCP (LISTENER_PORT = 5022, LISTENER_IP = (127.0.0.1)) "
       "FOR DATABASE_MIRRORING (ROLE = PARTNER, AUTHENTICATION = CERTIFICATE c WINDOWS, ENCRYPTION = SUPPORTED)",
       "CreateEndpoint(CREATE ENDPOINT QName(m) EndpointState(STATE = STOPPED) AS EndpointNetworkProtocol(TCP ( "
           "ListenerPort(LISTENER_PORT = Expr(5022)) , ListenerIp(LISTENER_IP = ( IpV4(127.0 .0 .1) )) )) FOR "
           "DATABASE_MIRRORING ( ROLE = PARTNER , AUTHENTICATION = CERTIFICATE Todo(QName(c)) WINDOWS , ENCRYPTION = "
           "SUPPORTED ))",
       kCreateNotes, ""},
      {"CREATE ENDPOINT t STATE = DISABLED AS TCP (LISTENER_IP = ('::1')) FOR TSQL ()",
       "CreateEndpoint(CREATE ENDPOINT QName(t) EndpointState(STATE = DISABLED) AS EndpointNetworkProtocol(TCP ( "
           "ListenerIp(LISTENER_IP = ( '::1' )) )) FOR TSQL ( ))",
       kCreateNotes, ""},
      {"CREATE ENDPOINT b STATE = STARTED FOR SERVICE_BROKER ()",
       "CreateEndpoint(CREATE ENDPOINT QName(b) EndpointState(STATE = STARTED) FOR SERVICE_BROKER ( ))", kCreateNotes,
       ""},
  });
}

// ALTER keeps its payload as an RPN_LanguageOptions node.
TEST_F(TSqlEndpoints, Alter) {
  RunCases(*this, {
      {"ALTER ENDPOINT e STATE = STOPPED, AFFINITY = ADMIN",
       "AlterEndpoint(ALTER ENDPOINT QName(e) EndpointState(STATE = STOPPED) , Affinity(AFFINITY = ADMIN))",
       kAlterNotes, ""},
      {"ALTER ENDPOINT e AFFINITY = 3 AS TCP (LISTENER_PORT = 1)",
       "AlterEndpoint(ALTER ENDPOINT QName(e) Affinity(AFFINITY = 3) AS EndpointNetworkProtocol(TCP ( "
           "ListenerPort(LISTENER_PORT = Expr(1)) )))",
       kAlterNotes, ""},
      {"ALTER ENDPOINT e FOR DATABASE_MIRRORING (ROLE = ALL, AUTHENTICATION = WINDOWS NEGOTIATE)",
       "AlterEndpoint(ALTER ENDPOINT QName(e) FOR LanguageOptions(DATABASE_MIRRORING ( ROLE = ALL , AUTHENTICATION = "
           "WINDOWS NEGOTIATE )))",
       kAlterNotes, ""},
      {"ALTER ENDPOINT e", "AlterEndpoint(ALTER ENDPOINT QName(e))", kAlterNotes, ""},
  });
}

// A TCP option given twice is reported once; two different options are not.
TEST_F(TSqlEndpoints, DuplicateTcpOptions) {
  Parse("ALTER ENDPOINT e AS TCP (LISTENER_PORT = 1, LISTENER_PORT = 2)");
  EXPECT_EQ(Messages(), "1:duplicate or conflicting clause, which is (already) specified on line 1, col 26, offset 25");
  Parse("ALTER ENDPOINT e AS TCP (LISTENER_IP = ALL, LISTENER_IP = ('::1'))");
  EXPECT_NE(Messages(), "");
  Parse("ALTER ENDPOINT e AS TCP (LISTENER_PORT = 1, LISTENER_IP = ALL)");
  EXPECT_EQ(Messages(), "");
}

// A certificate named in a failing statement is not echoed by any message.
TEST_F(TSqlEndpoints, CertificateNotEchoed) {
  Parse("CREATE ENDPOINT e STATE = STARTED FOR SERVICE_BROKER (AUTHENTICATION = CERTIFICATE secret_cert, ROLE = ALL)");
  EXPECT_NE(Messages(), "");
  EXPECT_EQ(Messages().find("secret_cert"), std::string::npos);
}

TEST_F(AzureEndpoints, Restricted) {
  for (const char* in : {"CREATE ENDPOINT t STATE = STARTED FOR TSQL ()", "ALTER ENDPOINT e STATE = STOPPED"}) {
    Parse(in);
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << in;
  }
}

}  // namespace
}  // namespace zk7test
