// The T-SQL index maintenance and Service Broker grammar: ALTER INDEX with
// its actions and option lists, CREATE and ALTER PARTITION FUNCTION and
// SCHEME, the Service Broker objects (queues, bindings, routes, services,
// contracts, event notifications), the conversation statements and
// RECEIVE, and the SQL Azure subset checks.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlBroker = TSqlFixture;
using AzureBroker = AzureFixture;

// The complete expected text when a statement draws exactly one restriction. Several messages are
// joined with "|", so a test that expects two has to build the longer string itself.
const char kAzure[] = "1:Restricted by SQL Azure compatibility subset of TSQL";

TEST_F(TSqlBroker, AlterIndex) {
  RunCases(*this, {
      {"ALTER INDEX ALL ON t REBUILD",
       "AlterIndex(ALTER INDEX QName(ALL) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD))", "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON dbo.t REBUILD PARTITION = ALL",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(dbo . t)) RebuildIndexClause(REBUILD PARTITION = ALL))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD WITH (PAD_INDEX = ON, FILLFACTOR = 80)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "IndexAttribute(PAD_INDEX = ON) , IndexAttribute(FILLFACTOR = 80) ))))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD PARTITION = ALL WITH (ONLINE = ON, MAXDOP = 4)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PARTITION = ALL "
           "IndexAttributeList(WITH ( IndexAttribute(ONLINE = ON) , IndexAttribute(MAXDOP = 4) ))))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD WITH (DATA_COMPRESSION = PAGE)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "TableDataCompression(DATA_COMPRESSION = PAGE) ))))",
       "/9.0.0//ALTER INDEX|/10.0.0//DATA_COMPRESSION = { NONE | ROW | PAGE } [ON PARTITIONS...]", ""},
      {"ALTER INDEX i ON t REBUILD PARTITION = 3 WITH (SORT_IN_TEMPDB = ON, DATA_COMPRESSION = ROW)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PartitionDescription(PARTITION "
           "= Expr(3)) WITH ( IndexAttribute(SORT_IN_TEMPDB = ON) , Todo(DATA_COMPRESSION = ROW) )))",
       "/9.0.0//ALTER INDEX|/10.0.0//DATA_COMPRESSION = { NONE | ROW | PAGE }", ""},
      {"ALTER INDEX db.dbo.i ON t DISABLE",
       "AlterIndex(ALTER INDEX QName(db . dbo . i) IndexOn(ON QName(t)) EnableDisable(DISABLE))", "/9.0.0//ALTER INDEX",
       ""},
      {"ALTER INDEX i ON t REORGANIZE PARTITION = 2 WITH (LOB_COMPACTION = OFF)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) ReorganizeIndexClause(REORGANIZE "
           "PartitionDescription(PARTITION = Expr(2)) WITH ( IndexAttribute(LOB_COMPACTION = OFF) )))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REORGANIZE",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) ReorganizeIndexClause(REORGANIZE))", "/9.0.0//ALTER INDEX",
       ""},
      {"ALTER INDEX i ON t SET (IGNORE_DUP_KEY = ON, ALLOW_PAGE_LOCKS = OFF)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) SET ( IndexAttribute(IGNORE_DUP_KEY = ON) , "
           "IndexAttribute(ALLOW_PAGE_LOCKS = OFF) ))",
       "/9.0.0//ALTER INDEX", ""},
  });
  // The tree prints ALL as QName(ALL), just as it prints an ordinary index name, so the rows above
  // cannot tell how the word was classified. This parse lets the next line ask for its kind.
  Parse("ALTER INDEX ALL ON t REBUILD");
  // ALL must remain a keyword used as a name. MASTER in BrokerObjects is the opposite case and has
  // to come out as Identifier_.
  EXPECT_EQ(KindOf("ALL"), "KeywordIdentifier");
}

// Nearly every option here is valid elsewhere in AlterIndex: FILLFACTOR and PAD_INDEX in a REBUILD
// without a partition number, ONLINE in a REBUILD with PARTITION = ALL. Merging the option rules
// into one shared list would therefore keep AlterIndex passing and break only this test. The last
// input leaves out the index name, and ON must not be taken for it.
TEST_F(TSqlBroker, RejectedIndexOptions) {
  // Options of one list are not options of another.
  for (const char* sql : {"ALTER INDEX i ON t SET (FILLFACTOR = 80)", "ALTER INDEX i ON t SET (ONLINE = ON)",
                          "ALTER INDEX i ON t REBUILD PARTITION = 1 WITH (PAD_INDEX = ON)",
                          "ALTER INDEX i ON t REORGANIZE WITH (ONLINE = ON)", "ALTER INDEX ON t REBUILD"}) {
    EXPECT_FALSE(Parse(sql)) << sql;
  }
}

TEST_F(TSqlBroker, PartitionFunction) {
  // The boundary list may be empty, and LEFT or RIGHT may be left out. Two values nest, as in
  // Expr(Expr(1) , Expr(100)), but a single value gets one Expr with no inner layer. The date
  // parameter adds a second feature entry for its data type, behind the one for the statement.
  // ALTER repeats the function name with empty parentheses, which stay in the tree, and then takes
  // one SPLIT or MERGE, whose boundary may be a variable.
  RunCases(*this, {
      {"CREATE PARTITION FUNCTION f (int) AS RANGE FOR VALUES ()",
       "CreatePartitionFunction(CREATE PARTITION FUNCTION QName(f) ( DataType(QName(int)) ) AS "
           "PartitionValues(RANGE FOR VALUES ( )))",
       "/9.0.0//CREATE PARTITION FUNCTION", ""},
      {"CREATE PARTITION FUNCTION f (int) AS RANGE LEFT FOR VALUES (1, 100)",
       "CreatePartitionFunction(CREATE PARTITION FUNCTION QName(f) ( DataType(QName(int)) ) AS "
           "PartitionValues(RANGE LEFT FOR VALUES ( Expr(Expr(1) , Expr(100)) )))",
       "/9.0.0//CREATE PARTITION FUNCTION", ""},
      {"CREATE PARTITION FUNCTION f (date) AS RANGE RIGHT FOR VALUES ('2020-01-01')",
       "CreatePartitionFunction(CREATE PARTITION FUNCTION QName(f) ( DataType(QName(date)) ) AS "
           "PartitionValues(RANGE RIGHT FOR VALUES ( Expr('2020-01-01') )))",
       "/9.0.0//CREATE PARTITION FUNCTION|/10.0.0//DATE datatype", ""},
      {"ALTER PARTITION FUNCTION f () SPLIT RANGE (10)",
       "AlterPartitionFunction(ALTER PARTITION FUNCTION QName(f) ( ) SplitPartition(SPLIT PartitionValues(RANGE ( "
           "Expr(10) ))))",
       "/9.0.0//ALTER PARTITION FUNCTION", ""},
      {"ALTER PARTITION FUNCTION f () MERGE RANGE (@v)",
       "AlterPartitionFunction(ALTER PARTITION FUNCTION QName(f) ( ) MergePartition(MERGE PartitionValues(RANGE ( "
           "Expr(QName(@v)) ))))",
       "/9.0.0//ALTER PARTITION FUNCTION", ""},
  });
}

TEST_F(AzureBroker, IndexAndPartitionChecks) {
  // The std::string around the first kAzure is needed because two character arrays cannot be
  // joined with +.
  const std::string two = std::string(kAzure) + "|" + kAzure;
  // These rows count the restrictions. PARTITION = 3 and SORT_IN_TEMPDB each cost one message on
  // their own, yet together they still cost one, so options after a single partition add nothing.
  // Without a partition the options are judged one by one: the row with four of them expects two
  // messages, so two of the four pass. Plain REBUILD and the SET row expect none, while REORGANIZE
  // is refused even without options. The tree is complete in every case, refused or not.
  RunCases(*this, {
      {"ALTER INDEX ALL ON t REBUILD",
       "AlterIndex(ALTER INDEX QName(ALL) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD))", "/9.0.0//ALTER INDEX", ""},
      {"ALTER INDEX i ON t REBUILD PARTITION = 3",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PartitionDescription(PARTITION "
           "= Expr(3))))",
       "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t REBUILD WITH (SORT_IN_TEMPDB = ON)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "IndexAttribute(SORT_IN_TEMPDB = ON) ))))",
       "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t REBUILD PARTITION = 3 WITH (SORT_IN_TEMPDB = ON, MAXDOP = 2)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD PartitionDescription(PARTITION "
           "= Expr(3)) WITH ( IndexAttribute(SORT_IN_TEMPDB = ON) , IndexAttribute(MAXDOP = 2) )))",
       "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t REBUILD WITH (IGNORE_DUP_KEY = ON, ONLINE = ON, ALLOW_ROW_LOCKS = ON, MAXDOP = 2)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) RebuildIndexClause(REBUILD IndexAttributeList(WITH ( "
           "IndexAttribute(IGNORE_DUP_KEY = ON) , IndexAttribute(ONLINE = ON) , IndexAttribute(ALLOW_ROW_LOCKS = ON) , "
           "IndexAttribute(MAXDOP = 2) ))))",
       "/9.0.0//ALTER INDEX", two},
      {"ALTER INDEX i ON t REORGANIZE", "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) "
           "ReorganizeIndexClause(REORGANIZE))", "/9.0.0//ALTER INDEX", kAzure},
      {"ALTER INDEX i ON t SET (STATISTICS_NORECOMPUTE = ON)",
       "AlterIndex(ALTER INDEX QName(i) IndexOn(ON QName(t)) SET ( IndexAttribute(STATISTICS_NORECOMPUTE = ON) ))",
       "/9.0.0//ALTER INDEX", ""},
      {"ALTER PARTITION FUNCTION f () MERGE RANGE (1)",
       "AlterPartitionFunction(ALTER PARTITION FUNCTION QName(f) ( ) MergePartition(MERGE PartitionValues(RANGE ( "
           "Expr(1) ))))",
       "/9.0.0//ALTER PARTITION FUNCTION", kAzure},
  });
}

TEST_F(TSqlBroker, BrokerObjects) {
  // Similar clauses do not print alike, so a new row should be modelled on its own statement.
  // Contracts in CREATE SERVICE stay bare tokens ([DEFAULT] , c2), but ALTER SERVICE wraps them as
  // QName(c1). Filegroups may be names or strings, and NEXT USED may stand without one. Queue
  // settings may come in the order STATUS, ACTIVATION or the reverse. ALTER SERVICE MASTER ON
  // QUEUE is there because T-SQL also has ALTER SERVICE MASTER KEY: here MASTER has to be read as
  // the name of a service.
  RunCases(*this, {
      {"CREATE PARTITION SCHEME s AS PARTITION f TO (fg1, 'fg2', [PRIMARY])",
       "CreatePartitionScheme(CREATE PARTITION SCHEME QName(s) AS Partition(PARTITION QName(f)) "
           "PartitionFilegroup(TO ( QName(fg1) , 'fg2' , QName([PRIMARY]) )))",
       "/9.0.0//CREATE PARTITION SCHEME", ""},
      {"CREATE PARTITION SCHEME s AS PARTITION f ALL TO ([PRIMARY])",
       "CreatePartitionScheme(CREATE PARTITION SCHEME QName(s) AS Partition(PARTITION QName(f)) "
           "PartitionFilegroup(ALL TO ( QName([PRIMARY]) )))",
       "/9.0.0//CREATE PARTITION SCHEME", ""},
      {"ALTER PARTITION SCHEME s NEXT USED fg",
       "AlterPartitionScheme(ALTER PARTITION SCHEME QName(s) NextUsedFilegroup(NEXT USED "
           "PartitionFilegroup(QName(fg))))",
       "/9.0.0//ALTER PARTITION SCHEME", ""},
      {"ALTER PARTITION SCHEME s NEXT USED",
       "AlterPartitionScheme(ALTER PARTITION SCHEME QName(s) NextUsedFilegroup(NEXT USED))",
       "/9.0.0//ALTER PARTITION SCHEME", ""},
      {"CREATE QUEUE q", "CreateQueue(CREATE QUEUE QName(q))", "/9.0.0//CREATE QUEUE", ""},
      {"CREATE QUEUE q WITH STATUS = ON, ACTIVATION (STATUS = OFF, MAX_QUEUE_READERS = 5)",
       "CreateQueue(CREATE QUEUE QName(q) WITH STATUS = ON , ACTIVATION ( STATUS = OFF , MAX_QUEUE_READERS = 5 ))",
       "/9.0.0//CREATE QUEUE", ""},
      {"CREATE QUEUE db.dbo.q WITH ACTIVATION (PROCEDURE_NAME = dbo.p, EXECUTE AS 'u'), RETENTION = OFF ON fg",
       "CreateQueue(CREATE QUEUE QName(db . dbo . q) WITH ACTIVATION ( PROCEDURE_NAME = QName(dbo . p) , EXECUTE AS "
           "'u' ) , RETENTION = OFF ON QName(fg))",
       "/9.0.0//CREATE QUEUE", ""},
      {"ALTER QUEUE q WITH ACTIVATION (DROP), STATUS = OFF",
       "AlterQueue(ALTER QUEUE QName(q) WITH ACTIVATION ( DROP ) , STATUS = OFF)", "/9.0.0//ALTER QUEUE", ""},
      {"CREATE REMOTE SERVICE BINDING b AUTHORIZATION o TO SERVICE '//s' WITH USER = u, ANONYMOUS = ON",
       "CreateRemoteServiceBinding(CREATE REMOTE SERVICE BINDING QName(b) AuthorizationOwner(AUTHORIZATION QName(o)) "
           "TO SERVICE '//s' WITH USER = QName(u) , ANONYMOUS = ON)",
       "/9.0.0//CREATE REMOTE SERVICE BINDING", ""},
      {"ALTER REMOTE SERVICE BINDING b WITH ANONYMOUS = OFF, USER = u",
       "AlterRemoteServiceBinding(ALTER REMOTE SERVICE BINDING QName(b) WITH ANONYMOUS = OFF , USER = QName(u))",
       "/9.0.0//ALTER REMOTE SERVICE BINDING", ""},
      {"CREATE ROUTE r WITH SERVICE_NAME = 's', ADDRESS = 'TCP://h:4022', LIFETIME = 60",
       "CreateRoute(CREATE ROUTE QName(r) WITH SERVICE_NAME = 's' , ADDRESS = 'TCP://h:4022' , LIFETIME = 60)",
       "/9.0.0//CREATE ROUTE", ""},
      {"ALTER ROUTE r WITH LIFETIME = @l, MIRROR_ADDRESS = 'TCP://m:4022'",
       "AlterRoute(ALTER ROUTE QName(r) WITH LIFETIME = QName(@l) , MIRROR_ADDRESS = 'TCP://m:4022')",
       "/9.0.0//ALTER ROUTE", ""},
      {"CREATE SERVICE s ON QUEUE dbo.q ([DEFAULT], c2)",
       "CreateService(CREATE SERVICE QName(s) ON QUEUE QName(dbo . q) ( [DEFAULT] , c2 ))", "/9.0.0//CREATE SERVICE",
       ""},
      {"ALTER SERVICE s ON QUEUE dbo.q (ADD CONTRACT c1, DROP CONTRACT c2)",
       "AlterService(ALTER SERVICE QName(s) ON QUEUE QName(dbo . q) ( ADD CONTRACT QName(c1) , DROP CONTRACT "
           "QName(c2) ))",
       "/9.0.0//ALTER SERVICE", ""},
      {"ALTER SERVICE MASTER ON QUEUE dbo.q", "AlterService(ALTER SERVICE QName(MASTER) ON QUEUE QName(dbo . q))",
       "/9.0.0//ALTER SERVICE", ""},
      {"CREATE CONTRACT c AUTHORIZATION o (m1 SENT BY INITIATOR, [m2] SENT BY ANY)",
       "CreateContract(CREATE CONTRACT QName(c) AuthorizationOwner(AUTHORIZATION QName(o)) ( m1 SENT BY INITIATOR , "
           "[m2] SENT BY ANY ))",
       "/9.0.0//CREATE CONTRACT", ""},
      {"CREATE EVENT NOTIFICATION n ON QUEUE q WITH FAN_IN FOR QUEUE_ACTIVATION, BROKER_QUEUE_DISABLED TO SERVICE "
       "'s', 'current database'",
       "CreateEventNotification(CREATE EVENT NOTIFICATION QName(n) ON NotifyObject(QUEUE QName(q)) WITH FAN_IN FOR "
           "QName(QUEUE_ACTIVATION) , QName(BROKER_QUEUE_DISABLED) TO SERVICE 's' , 'current database')",
       "/9.0.0//CREATE EVENT NOTIFICATION", ""},
      {"CREATE EVENT NOTIFICATION n ON SERVER FOR CREATE_DATABASE TO SERVICE 's', 'i'",
       "CreateEventNotification(CREATE EVENT NOTIFICATION QName(n) ON NotifyObject(SERVER) FOR QName(CREATE_DATABASE) "
           "TO SERVICE 's' , 'i')",
       "/9.0.0//CREATE EVENT NOTIFICATION", ""},
  });
  // Parsed again so that the kind of MASTER can be checked, which QName(MASTER) in the tree does
  // not reveal.
  Parse("ALTER SERVICE MASTER ON QUEUE dbo.q");
  // In the position of a service name MASTER counts as an ordinary identifier, unlike ALL in ALTER
  // INDEX, which stays a KeywordIdentifier.
  EXPECT_EQ(KindOf("MASTER"), "Identifier_");
  // The target of a DROP EVENT NOTIFICATION reads the same way.
  EXPECT_TRUE(Parse("DROP EVENT NOTIFICATION n1, n2 ON DATABASE"));
  EXPECT_FALSE(Parse("CREATE QUEUE q WITH ACTIVATION (DROP)"));  // only ALTER QUEUE drops the activation
  // ANONYMOUS cannot stand alone. The binding rows above that parse all carry USER as well, before
  // or after it.
  EXPECT_FALSE(Parse("ALTER REMOTE SERVICE BINDING b WITH ANONYMOUS = ON"));
}

// Some of these inputs are also the shortest forms of their statements, such as ALTER SERVICE
// MASTER with no ON QUEUE and CREATE SERVICE with no contract list, so the test shows that these
// parse too.
TEST_F(AzureBroker, BrokerObjectsRefused) {
  for (const char* sql : {"CREATE PARTITION SCHEME s AS PARTITION f ALL TO ([PRIMARY])", "ALTER PARTITION SCHEME s NEXT USED",
                          "CREATE QUEUE q", "ALTER QUEUE q WITH STATUS = ON", "CREATE ROUTE r WITH ADDRESS = 'LOCAL'",
                          "CREATE SERVICE s ON QUEUE q", "ALTER SERVICE MASTER", "CREATE CONTRACT c (m SENT BY TARGET)",
                          "CREATE REMOTE SERVICE BINDING b TO SERVICE 's' WITH USER = u",
                          "CREATE EVENT NOTIFICATION n ON DATABASE FOR x TO SERVICE 's', 'i'"}) {
    // A restriction is a message and not a syntax error, so the parse must still succeed.
    EXPECT_TRUE(Parse(sql)) << sql;
    // Equality with the single text means one message for the whole statement, however many
    // clauses it has.
    EXPECT_EQ(Messages(), kAzure) << sql;
  }
}

TEST_F(TSqlBroker, Conversations) {
  // Optional parts appear both present and absent: the word CONVERSATION after BEGIN DIALOG, the
  // TIMEOUT of GET, the message type and body of SEND. The feature entry reads BEGIN DIALOG with
  // or without CONVERSATION. Options of BEGIN DIALOG sit in BeginDialogWithItem, where a variable
  // stays a bare token (RELATED_CONVERSATION = @r), whereas ALTER ROUTE prints LIFETIME =
  // QName(@l). END CONVERSATION takes either an error with its description or CLEANUP after WITH.
  RunCases(*this, {
      {"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 'target'",
       "BeginDialog(BEGIN DIALOG QName(@h) FROM SERVICE QName(s) TO SERVICE 'target')", "/9.0.0//BEGIN DIALOG", ""},
      {"BEGIN DIALOG CONVERSATION @h FROM SERVICE s TO SERVICE @t, 'CURRENT DATABASE' ON CONTRACT c "
       "WITH RELATED_CONVERSATION = @r, LIFETIME = 600, ENCRYPTION = OFF",
       "BeginDialog(BEGIN DIALOG CONVERSATION QName(@h) FROM SERVICE QName(s) TO SERVICE QName(@t) , "
           "'CURRENT DATABASE' ON CONTRACT QName(c) WITH BeginDialogWithItem(RELATED_CONVERSATION = @r) , "
           "BeginDialogWithItem(LIFETIME = 600) , BeginDialogWithItem(ENCRYPTION = OFF))",
       "/9.0.0//BEGIN DIALOG", ""},
      {"BEGIN CONVERSATION TIMER (@h) TIMEOUT = 120",
       "BeginConversation(BEGIN CONVERSATION TIMER ( QName(@h) ) TIMEOUT = 120)", "/9.0.0//BEGIN CONVERSATION TIMER",
       ""},
      {"GET CONVERSATION GROUP @g FROM q, TIMEOUT 100",
       "GetConversation(GET CONVERSATION GROUP QName(@g) FROM QName(q) , TIMEOUT 100)",
       "/9.0.0//GET CONVERSATION GROUP", ""},
      {"GET CONVERSATION GROUP @g FROM dbo.q", "GetConversation(GET CONVERSATION GROUP QName(@g) FROM QName(dbo . q))",
       "/9.0.0//GET CONVERSATION GROUP", ""},
      {"SEND ON CONVERSATION @h MESSAGE TYPE m (@body)",
       "SendOnConversation(SEND ON CONVERSATION QName(@h) MESSAGE TYPE QName(m) ( Expr(QName(@body)) ))",
       "/9.0.0//SEND ON CONVERSATION", ""},
      {"SEND ON CONVERSATION @h", "SendOnConversation(SEND ON CONVERSATION QName(@h))", "/9.0.0//SEND ON CONVERSATION",
       ""},
      {"END CONVERSATION @h WITH ERROR = 31472 DESCRIPTION = 'failed'",
       "EndConversation(END CONVERSATION QName(@h) WITH ERROR = 31472 DESCRIPTION = 'failed')",
       "/9.0.0//END CONVERSATION", ""},
      {"END CONVERSATION @h WITH CLEANUP", "EndConversation(END CONVERSATION QName(@h) WITH CLEANUP)",
       "/9.0.0//END CONVERSATION", ""},
      {"MOVE CONVERSATION @h TO @g", "MoveConversation(MOVE CONVERSATION QName(@h) TO QName(@g))",
       "/9.0.0//MOVE CONVERSATION", ""},
  });
}

TEST_F(TSqlBroker, Receive) {
  // A column is either a SelectItem, with an alias that may omit AS, or an assignment to a
  // variable, which becomes Assign with Lhs and Rhs. The assignment adds a feature entry of its
  // own, with no version in front ("///Assignment ..."). The queue goes through the general FROM
  // clause and so appears as a TableRef inside a TableRefList. In the last row the comma before
  // TIMEOUT follows the WHERE condition and must end it instead of continuing it.
  RunCases(*this, {
      {"RECEIVE message_body FROM q",
       "Receive(RECEIVE SelectItem(Expr(QName(message_body))) From(FROM TableRefList(TableRef(Expr(QName(q))))))",
       "/9.0.0//RECEIVE", ""},
      {"RECEIVE TOP (5) @m = message_body FROM q",
       "Receive(RECEIVE LimitRows(TOP LimitRowsCount(Expr(( Expr(5) )))) Assign(Lhs(QName(@m)) = "
           "Rhs(Expr(QName(message_body)))) From(FROM TableRefList(TableRef(Expr(QName(q))))))",
       "/9.0.0//RECEIVE|///Assignment of a local variable inside of RECEIVE statement", ""},
      {"RECEIVE *, message_type_name AS t, 'x' b FROM dbo.q INTO @tab WHERE conversation_handle = @h, TIMEOUT 50",
       "Receive(RECEIVE SelectItem(Expr(QName(*))) , SelectItem(Expr(QName(message_type_name)) Alias(AS QName(t))) , "
           "SelectItem(Expr('x') Alias(QName(b))) From(FROM TableRefList(TableRef(Expr(QName(dbo . q))))) INTO "
           "QName(@tab) Where(WHERE Expr(Expr(QName(conversation_handle)) = Expr(QName(@h)))) , TIMEOUT 50)",
       "/9.0.0//RECEIVE", ""},
  });
  // The body is also the inner statement of WAITFOR.
  EXPECT_TRUE(Parse("WAITFOR (RECEIVE TOP (1) message_body FROM q), TIMEOUT 1000"));
  // Only a fragment is searched for, because the point is the nesting: RECEIVE has to sit in a
  // Stmt node within WAITFOR, with its TOP clause still parsed as LimitRows.
  EXPECT_NE(Tree().find("Stmt(Receive(RECEIVE LimitRows("), std::string::npos) << Tree();
  // Adds the category number to each Expr, as in Expr#35. It has to come after RunCases, whose
  // expected trees are written without numbers.
  show_categories = true;
  Parse("RECEIVE TOP (5) m FROM q");
  // The parentheses around the TOP count are an expression of their own: 35 for the outer one and
  // 212 for the constant 5, the same number that 1033 gets in LanguageTerm.
  EXPECT_NE(Tree().find("Expr#35(( Expr#212(5) ))"), std::string::npos) << Tree();
  // The queue name carries 203, as the plain name English does in LanguageTerm.
  EXPECT_NE(Tree().find("TableRef(Expr#203(QName(q)))"), std::string::npos) << Tree();
}

TEST_F(AzureBroker, ConversationChecks) {
  // BEGIN DIALOG is inside the subset; RECEIVE is refused once, at its body.
  for (const char* sql : {"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 'target'"}) {
    // The statement has to parse as well, since an empty message text alone would not show that it
    // was accepted.
    EXPECT_TRUE(Parse(sql)) << sql;
    EXPECT_EQ(Messages(), "") << sql;
  }
  // The timer is refused although it also begins with BEGIN, so the check cannot hang on that
  // first word. The WAITFOR input covers a RECEIVE that is reached through another statement.
  for (const char* sql : {"RECEIVE message_body FROM q", "WAITFOR (RECEIVE m FROM q)", "BEGIN CONVERSATION TIMER (@h) TIMEOUT = 1",
                          "GET CONVERSATION GROUP @g FROM q", "SEND ON CONVERSATION @h", "END CONVERSATION @h",
                          "MOVE CONVERSATION @h TO @g"}) {
    EXPECT_TRUE(Parse(sql)) << sql;
    // For the WAITFOR input this also shows that the wrapper adds no second message to the one
    // from the RECEIVE inside it.
    EXPECT_EQ(Messages(), kAzure) << sql;
  }
}

TEST_F(TSqlBroker, LanguageTerm) {
  // The LANGUAGE value of a full-text predicate, one category per form.
  show_categories = true;
  // Each pair holds the text after LANGUAGE and the node expected for it. The number matters most
  // for the last two: English and @lang both print as a QName, so only 203 against 220 tells a
  // name from a variable. Likewise 1033 and 0x409 are both numeric literals but fall into
  // different categories, 212 and 210.
  const std::pair<const char*, const char*> cases[] = {
      {"1033", "Expr#212(1033)"}, {"0x409", "Expr#210(0x409)"}, {"'English'", "Expr#209('English')"},
      {"English", "Expr#203(QName(English))"}, {"@lang", "Expr#220(QName(@lang))"}};
  for (const auto& c : cases) {
    // For the first pair this builds SELECT a FROM t WHERE CONTAINS(a, 'x', LANGUAGE 1033).
    std::string sql = std::string("SELECT a FROM t WHERE CONTAINS(a, 'x', LANGUAGE ") + c.first + ")";
    EXPECT_TRUE(Parse(sql)) << sql;
    // The text searched for starts with the parenthesis that closes the node holding LANGUAGE and
    // ends with the one after the term, for example "LANGUAGE) Expr#212(1033))". This pins the
    // term as the next sibling of that node and the last item of its parent, with no extra layer
    // around it.
    EXPECT_NE(Tree().find(std::string("LANGUAGE) ") + c.second + ")"), std::string::npos) << Tree();
  }
}

}  // namespace
}  // namespace zk7test
