// The T-SQL endpoint grammar: CREATE and ALTER ENDPOINT with state,
// affinity, the HTTP and TCP transports (their duplicate-clause checks) and
// the SOAP (web methods), TSQL, SERVICE_BROKER and DATABASE_MIRRORING
// payloads, the two version notes of every endpoint statement and the SQL
// Azure restriction.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlEndpoints = TSqlFixture;
using AzureEndpoints = AzureFixture;

// Two notes joined with |: the first has 9.0.0 in its second field, the other 10.0.0 in its third.
// The CREATE cases share this string whatever their transport or payload.
const char kCreateNotes[] = "/9.0.0//CREATE ENDPOINT|/0/10.0.0/CREATE ENDPOINT";
// The same pair under the name of ALTER. Even ALTER ENDPOINT e without any clause gets both.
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
  // State, affinity, transport and payload can each be left out of ALTER; the last case has none
  // of them and is still silent. The comma between state and affinity stays in the tree, and the
  // word FOR stands before LanguageOptions, not inside it.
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

// The HTTP transport and the SOAP payload: every HTTP option and SOAP option
// its node; CREATE keeps HEADER_LIMIT as plain symbols, ALTER builds a node.
TEST_F(TSqlEndpoints, HttpAndSoap) {
  // Options that take a word or a value appear in both forms, such as AUTH_REALM = NONE and
  // AUTH_REALM = 'r': a value is wrapped in an Expr, a word stays bare. SCHEMA gives a
  // WebmethodSchema inside a web method and an EndpointSchema outside. The last case gives WSDL
  // twice and expects no message, so a repeated SOAP option of this kind is not treated like a
  // repeated HTTP option.
  RunCases(*this, {
      {"CREATE ENDPOINT sql_ep STATE = STARTED AS HTTP (PATH = '/sql', AUTHENTICATION = (INTEGRATED, NTLM), "
       "PORTS = (CLEAR, SSL), SITE = 'srv1', CLEAR_PORT = 80, SSL_PORT = 443, AUTH_REALM = NONE, "
       "DEFAULT_LOGON_DOMAIN = 'corp', COMPRESSION = ENABLED) "
       "FOR SOAP (WEBMETHOD 'urn:a'.'GetOrders' (NAME = 'db.dbo.get_orders', SCHEMA = STANDARD, FORMAT = "
       "ROWSETS_ONLY), BATCHES = DISABLED, WSDL = DEFAULT, SESSIONS = ENABLED, LOGIN_TYPE = MIXED, "
       "SESSION_TIMEOUT = 60, DATABASE = 'db', NAMESPACE = 'urn:a', SCHEMA = NONE, CHARACTER_SET = XML, "
       "HEADER_LIMIT = 1)",
       "CreateEndpoint(CREATE ENDPOINT QName(sql_ep) EndpointState(STATE = STARTED) AS "
           "EndpointNetworkProtocol(HTTP ( HttpPath(PATH = Expr('/sql')) , AUTHENTICATION = ( "
           "HttpAuthenticationList(HttpAuthenticationItem(INTEGRATED) , HttpAuthenticationItem(NTLM)) ) , "
           "HttpPorts(PORTS = ( HttpPort(CLEAR) , HttpPort(SSL) )) , WebSite(SITE = Expr('srv1')) , "
           "HttpPort(CLEAR_PORT = Expr(80)) , HttpPort(SSL_PORT = Expr(443)) , AuthRealm(AUTH_REALM = NONE) , "
           "DefaultLogonDomain(DEFAULT_LOGON_DOMAIN = Expr('corp')) , HttpCompression(COMPRESSION = ENABLED) )) "
           "FOR SOAP ( Webmethod(WEBMETHOD Namespace(Expr('urn:a')) . Alias('GetOrders') ( WebmethodName(NAME = "
           "Expr('db.dbo.get_orders')) , WebmethodSchema(SCHEMA = STANDARD) , WebmethodFormat(FORMAT = "
           "ROWSETS_ONLY) )) , Batches(BATCHES = DISABLED) , Wsdl(WSDL = DEFAULT) , Sessions(SESSIONS = ENABLED) "
           ", LoginType(LOGIN_TYPE = MIXED) , SessionTimeout(SESSION_TIMEOUT = Expr(60)) , "
           "EndpointDatabaseClause(DATABASE = Expr('db')) , Namespace(NAMESPACE = Expr('urn:a')) , "
           "EndpointSchema(SCHEMA = NONE) , EndpointCharacterSet(CHARACTER_SET = XML) , HEADER_LIMIT = 1 ))",
       kCreateNotes, ""},
      {"CREATE ENDPOINT e STATE = STOPPED AS HTTP (PATH = '/x', PORTS = (SSL, CLEAR), AUTHENTICATION = (BASIC), "
       "AUTH_REALM = 'r', DEFAULT_LOGON_DOMAIN = NONE, COMPRESSION = DISABLED) FOR SOAP ()",
       "CreateEndpoint(CREATE ENDPOINT QName(e) EndpointState(STATE = STOPPED) AS "
           "EndpointNetworkProtocol(HTTP ( HttpPath(PATH = Expr('/x')) , HttpPorts(PORTS = ( HttpPort(SSL) , "
           "HttpPort(CLEAR) )) , AUTHENTICATION = ( HttpAuthenticationList(HttpAuthenticationItem(BASIC)) ) , "
           "AuthRealm(AUTH_REALM = Expr('r')) , DefaultLogonDomain(DEFAULT_LOGON_DOMAIN = NONE) , "
           "HttpCompression(COMPRESSION = DISABLED) )) FOR SOAP ( ))", kCreateNotes, ""},
      {"CREATE ENDPOINT e STATE = DISABLED AS HTTP (PORTS = (CLEAR)) FOR SOAP (WEBMETHOD 'm' (NAME = 'db.dbo.m', "
       "SCHEMA = DEFAULT, FORMAT = NONE), WSDL = 'db.dbo.wsdl', CHARACTER_SET = SQL, SESSION_TIMEOUT = NEVER, "
       "DATABASE = DEFAULT, NAMESPACE = DEFAULT, SCHEMA = STANDARD, LOGIN_TYPE = WINDOWS, BATCHES = ENABLED, "
       "WSDL = NONE, SESSIONS = DISABLED)",
       "CreateEndpoint(CREATE ENDPOINT QName(e) EndpointState(STATE = DISABLED) AS "
           "EndpointNetworkProtocol(HTTP ( HttpPorts(PORTS = ( HttpPort(CLEAR) )) )) FOR SOAP ( "
           "Webmethod(WEBMETHOD Alias('m') ( WebmethodName(NAME = Expr('db.dbo.m')) , WebmethodSchema(SCHEMA = "
           "DEFAULT) , WebmethodFormat(FORMAT = NONE) )) , Wsdl(WSDL = Expr('db.dbo.wsdl')) , "
           "EndpointCharacterSet(CHARACTER_SET = SQL) , SessionTimeout(SESSION_TIMEOUT = NEVER) , "
           "EndpointDatabaseClause(DATABASE = DEFAULT) , Namespace(NAMESPACE = DEFAULT) , EndpointSchema(SCHEMA "
           "= STANDARD) , LoginType(LOGIN_TYPE = WINDOWS) , Batches(BATCHES = ENABLED) , Wsdl(WSDL = NONE) , "
           "Sessions(SESSIONS = DISABLED) ))", kCreateNotes, ""},
  });
}

TEST_F(TSqlEndpoints, AlterSoap) {
  // ADD, ALTER and DROP each get a node of their own around an ordinary Webmethod, which for DROP
  // has no option list. A name in two parts splits into Namespace and Alias; a single name is only
  // an Alias.
  RunCases(*this, {
      {"ALTER ENDPOINT e FOR SOAP (BATCHES = ENABLED)",
       "AlterEndpoint(ALTER ENDPOINT QName(e) FOR LanguageOptions(SOAP ( Batches(BATCHES = ENABLED) )))", kAlterNotes,
       ""},
      {"ALTER ENDPOINT e AS HTTP (PATH = '/b') FOR SOAP (ADD WEBMETHOD 'm' (NAME = 'db.dbo.m'), "
       "ALTER WEBMETHOD 'urn:x'.'n' (FORMAT = ALL_RESULTS), DROP WEBMETHOD 'urn:x'.'old', DROP WEBMETHOD 'o2', "
       "HEADER_LIMIT = 1, SESSION_TIMEOUT = 30)",
       "AlterEndpoint(ALTER ENDPOINT QName(e) AS EndpointNetworkProtocol(HTTP ( HttpPath(PATH = Expr('/b')) "
           ")) FOR LanguageOptions(SOAP ( AddWebmethod(ADD Webmethod(WEBMETHOD Alias('m') ( WebmethodName(NAME = "
           "Expr('db.dbo.m')) ))) , AlterWebmethod(ALTER Webmethod(WEBMETHOD Namespace(Expr('urn:x')) . "
           "Alias('n') ( WebmethodFormat(FORMAT = ALL_RESULTS) ))) , DropWebmethod(DROP Webmethod(WEBMETHOD "
           "Namespace(Expr('urn:x')) . Alias('old'))) , DropWebmethod(DROP Webmethod(WEBMETHOD Alias('o2'))) , "
           "HeaderLimit(HEADER_LIMIT = Expr(1)) , SessionTimeout(SESSION_TIMEOUT = Expr(30)) )))", kAlterNotes, ""},
      {"ALTER ENDPOINT e STATE = STARTED FOR SOAP ()",
       "AlterEndpoint(ALTER ENDPOINT QName(e) EndpointState(STATE = STARTED) FOR LanguageOptions(SOAP ( )))",
       kAlterNotes, ""},
  });
  // A bare web method of CREATE is refused in ALTER, which adds or alters one.
  Parse("ALTER ENDPOINT e FOR SOAP (WEBMETHOD 'm' (NAME = 'db.dbo.m'))");
  // The wording is left open; what counts is that the form raises a message at all.
  EXPECT_NE(Messages(), "");
}

// A repeated HTTP or web-method option is one duplicate-clause message; the
// items of one list never meet those of another.
TEST_F(TSqlEndpoints, DuplicateHttpAndMethodOptions) {
  struct Row {
    const char* input;
    // True expects the duplicate-clause message; false expects no message of any kind.
    bool duplicate;
  };
  const char kSoap[] = " FOR SOAP (BATCHES = ENABLED)";
  // CLEAR_PORT and SSL_PORT both build HttpPort nodes yet count as different options, so that row
  // is silent. In the row with two web methods NAME and FORMAT occur twice, but once in each
  // method, which is no duplicate either.
  const Row rows[] = {
      {"CREATE ENDPOINT e STATE = STARTED AS HTTP (PATH = '/a', PATH = '/b')", true},
      {"CREATE ENDPOINT e STATE = STARTED AS HTTP (CLEAR_PORT = 80, SSL_PORT = 443)", false},
      {"CREATE ENDPOINT e STATE = STARTED AS HTTP (AUTH_REALM = NONE, AUTH_REALM = 'r')", true},
      {"CREATE ENDPOINT e STATE = STARTED AS HTTP (PORTS = (CLEAR), PORTS = (SSL))", true},
      {"CREATE ENDPOINT e STATE = STARTED AS HTTP (AUTHENTICATION = (NTLM), AUTHENTICATION = (BASIC))", true},
      {"CREATE ENDPOINT e STATE = STARTED AS HTTP (PATH = '/a') FOR SOAP (WEBMETHOD 'm' (SCHEMA = NONE, "
       "SCHEMA = DEFAULT))", true},
      {"CREATE ENDPOINT e STATE = STARTED AS HTTP (PATH = '/a') FOR SOAP (WEBMETHOD 'm' (NAME = 'p', "
       "SCHEMA = NONE, FORMAT = NONE), WEBMETHOD 'n' (NAME = 'q', FORMAT = ALL_RESULTS))", false},
      {"ALTER ENDPOINT e FOR SOAP (ADD WEBMETHOD 'm' (FORMAT = NONE, FORMAT = ROWSETS_ONLY))", true},
  };
  for (const Row& r : rows) {
    std::string in = r.input;
    // rfind with position 0 tests for a prefix. A CREATE row without a payload gets one here, so
    // that the repeated option is the only thing left to report. ALTER rows stay as written, since
    // ALTER parses without FOR.
    if (in.find("FOR SOAP") == std::string::npos && in.rfind("CREATE", 0) == 0) in += kSoap;
    Parse(in);
    // Only the fixed words of the message are searched for, because its tail gives the position of
    // the earlier clause and so depends on the row. The gtest macros are built to stand in an
    // if/else without braces.
    if (r.duplicate)
      EXPECT_NE(Messages().find("duplicate or conflicting clause"), std::string::npos) << in;
    else
      EXPECT_EQ(Messages(), "") << in;
  }
}

// A TCP option given twice is reported once; two different options are not.
TEST_F(TSqlEndpoints, DuplicateTcpOptions) {
  Parse("ALTER ENDPOINT e AS TCP (LISTENER_PORT = 1, LISTENER_PORT = 2)");
  // The position is that of the first LISTENER_PORT: column 26 counted from 1, offset 25 counted
  // from 0.
  EXPECT_EQ(Messages(), "1:duplicate or conflicting clause, which is (already) specified on line 1, col 26, offset 25");
  // ALL and a quoted address are different values of one option. The check goes by the option, so
  // the pair conflicts all the same.
  Parse("ALTER ENDPOINT e AS TCP (LISTENER_IP = ALL, LISTENER_IP = ('::1'))");
  EXPECT_NE(Messages(), "");
  Parse("ALTER ENDPOINT e AS TCP (LISTENER_PORT = 1, LISTENER_IP = ALL)");
  EXPECT_EQ(Messages(), "");
}

// A certificate named in a failing statement is not echoed by any message.
TEST_F(TSqlEndpoints, CertificateNotEchoed) {
  // The other cases give ROLE only to DATABASE_MIRRORING. Here it follows the certificate in a
  // SERVICE_BROKER payload, so the name already stands before the place that breaks the statement.
  Parse("CREATE ENDPOINT e STATE = STARTED FOR SERVICE_BROKER (AUTHENTICATION = CERTIFICATE secret_cert, ROLE = ALL)");
  // Without a message the search in the next line would succeed on an empty text and prove
  // nothing.
  EXPECT_NE(Messages(), "");
  EXPECT_EQ(Messages().find("secret_cert"), std::string::npos);
}

// A deployment script of web services and server endpoints, cut by the
// splitter: every batch parses without a message.
TEST_F(TSqlEndpoints, DeploymentScriptParsesSilently) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/tests/scripts/tsql/valid/web_services_deploy.sql");
  // Stops the test when the script cannot be opened; reading on would give an empty text. The path
  // is built on the source directory macro, so it does not depend on the working directory.
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  const std::string script = text.str();
  Shell shell(20, true);
  // The text is passed with its length. The string behind the pointer outlives the list, which is
  // deleted at the end of the test.
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), script.size());
  ASSERT_NE(list, nullptr);
  int batches = 0;
  // The counter goes up with the step to the next chunk, so after the loop it is the number of
  // chunks seen.
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c), ++batches) {
    const std::string batch = c->GetText(0);
    EXPECT_TRUE(Parse(batch)) << batch;
    EXPECT_EQ(Messages(), "") << batch;
  }
  // Released through its own Delete() after the last use of its chunks. EXPECT failures in the
  // loop do not leave the test, so this line is reached after them too.
  list->Delete();
  // Pins the number of batches. A splitter that returned fewer chunks, or none, would otherwise
  // get through the loop without a failure.
  EXPECT_EQ(batches, 9);
}

// Realms, logon domains, paths and method names are text only: a failing
// statement's messages never echo them.
TEST_F(TSqlEndpoints, HttpTextsNotEchoed) {
  // Each statement breaks at another place: PATH without a value, NAME with nothing after the
  // equals sign, and a stray x behind the dropped method. The text to be kept out is a realm, then
  // a logon domain and a method name, then a method name.
  for (const char* in : {"CREATE ENDPOINT e STATE = STARTED AS HTTP (AUTH_REALM = 'secret_realm', PATH) FOR SOAP ()",
                         "CREATE ENDPOINT e STATE = STARTED AS HTTP (DEFAULT_LOGON_DOMAIN = 'secret_realm', "
                         "PATH = '/%s%n') FOR SOAP (WEBMETHOD 'secret_realm' (NAME = ))",
                         "ALTER ENDPOINT e AS HTTP (PATH = '/%s%n') FOR SOAP (DROP WEBMETHOD 'secret_realm' x)"}) {
    Parse(in);
    EXPECT_NE(Messages(), "") << in;
    EXPECT_EQ(Messages().find("secret_realm"), std::string::npos) << in;
    // The %s comes from the path '/%s%n', so finding it would mean that the path text had reached
    // a message.
    EXPECT_EQ(Messages().find("%s"), std::string::npos) << in;
  }
}

TEST_F(AzureEndpoints, Restricted) {
  // CREATE and ALTER, with and without a transport or payload: the restriction is reported once
  // per statement, not once per clause.
  for (const char* in : {"CREATE ENDPOINT t STATE = STARTED FOR TSQL ()", "ALTER ENDPOINT e STATE = STOPPED",
                         "CREATE ENDPOINT s STATE = STARTED AS HTTP (PATH = '/s', PORTS = (CLEAR)) FOR SOAP "
                         "(WEBMETHOD 'm' (NAME = 'db.dbo.m'))",
                         "ALTER ENDPOINT s AS HTTP (SITE = 'w') FOR SOAP (DROP WEBMETHOD 'm')"}) {
    Parse(in);
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << in;
  }
}

}  // namespace
}  // namespace zk7test
