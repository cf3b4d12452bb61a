// The DB2 LUW workload-management statements: service classes, workloads,
// histogram templates, thresholds, work class and work action sets and
// ALTER TRUSTED CONTEXT (trees, release notes, duplicate clauses, the
// threshold conditions as comparison expressions, the work action
// warnings), and the realistic workload script parsing silently.

#include "udb_fixture.h"

namespace {

using zk7test::Inner;
using zk7test::ForEachScriptStatement;
using zk7test::RunCases;
using zk7test::UdbFixture;

// Parses DB2 LUW workload-management SQL and compares the printed tree, the version notes and the
// messages with exact strings. Most tests hand RunCases a table of four-string rows: statement,
// tree, notes, messages. The threshold-condition test calls Parse itself, because it glues one
// fixed head to a list of conditions, and the last test walks whole scripts and checks just the
// start of the tree and the lack of messages. Refused statements share the constant declared here:
// severity 1 with nothing named after the colon, paired in the tables with the tree "-" and no
// notes.
const char kNotParsed[] = "1:Expecting: ";

// The UNDER clause decides which grammar applies, so several rows come in pairs that differ mainly
// by it. Node wrapping differs between the two verbs too: CREATE puts COLLECT ACTIVITY DATA ON ALL
// WITH DETAILS in a CollectData node, while ALTER prints the same words straight under
// AlterServiceClass and keeps CollectData for the NONE form. ON ALL without a DETAILS part is
// refused in ALTER.
TEST_F(UdbFixture, ServiceClassesAndHistogramTemplates) {
  // A signed number is a unary minus over a constant, so -10 prints as Expr(- Expr(10)) and not as
  // one literal. Notes are joined with "|": BUFFERPOOL PRIORITY adds its 9.7.0 note after the
  // statement's own 9.5.0 one, and a refused row expects no notes at all.
  RunCases(*this, {
      {"CREATE SERVICE CLASS s AGENT PRIORITY -10 PREFETCH PRIORITY HIGH",
       "CreateServiceClass(CREATE SERVICE CLASS QName(s) AGENT PRIORITY Expr(- Expr(10)) PREFETCH PRIORITY HIGH)",
       "/9.5.0//CREATE SERVICE CLASS", ""},
      {"CREATE SERVICE CLASS s", "CreateServiceClass(CREATE SERVICE CLASS QName(s))", "/9.5.0//CREATE SERVICE CLASS", ""},
      // Only the form with a parent takes a histogram-template list.
      {"CREATE SERVICE CLASS s AGENT PRIORITY -10 ACTIVITY LIFETIME HISTOGRAM TEMPLATE h", "-", "", kNotParsed},
      {"CREATE SERVICE CLASS s UNDER p BUFFERPOOL PRIORITY LOW OUTBOUND CORRELATOR NONE ACTIVITY LIFETIME HISTOGRAM "
       "TEMPLATE h REQUEST EXECUTETIME HISTOGRAM TEMPLATE SYSDEFAULTHISTOGRAM DISABLE",
       "CreateServiceClass(CREATE SERVICE CLASS QName(s) UNDER QName(p) BUFFERPOOL PRIORITY LOW OUTBOUND CORRELATOR "
       "NONE HistogramTemplateList(HistogramTemplate(ACTIVITY LIFETIME HISTOGRAM TEMPLATE h) "
       "HistogramTemplate(REQUEST EXECUTETIME HISTOGRAM TEMPLATE SYSDEFAULTHISTOGRAM) DISABLE))",
       "/9.5.0//CREATE SERVICE CLASS|/9.7.0//BUFFERPOOL PRIORITY", ""},
      {"CREATE SERVICE CLASS s COLLECT ACTIVITY DATA ON ALL WITH DETAILS COLLECT AGGREGATE ACTIVITY DATA COLLECT "
       "AGGREGATE REQUEST DATA BASE",
       "CreateServiceClass(CREATE SERVICE CLASS QName(s) CollectData(COLLECT ACTIVITY DATA ON ALL WITH DETAILS) "
       "CollectData(COLLECT AGGREGATE ACTIVITY DATA) CollectData(COLLECT AGGREGATE REQUEST DATA BASE))",
       "/9.5.0//CREATE SERVICE CLASS", ""},
      // COLLECT ACTIVITY DATA NONE is an alteration of the form with a parent only.
      {"ALTER SERVICE CLASS s COLLECT ACTIVITY DATA NONE", "-", "", kNotParsed},
      {"ALTER SERVICE CLASS s UNDER p COLLECT ACTIVITY DATA NONE",
       "AlterServiceClass(ALTER SERVICE CLASS QName(s) UNDER QName(p) CollectData(COLLECT ACTIVITY DATA NONE))",
       "/9.5.0//ALTER SERVICE CLASS", ""},
      // The full COLLECT ACTIVITY DATA of an alteration is a group; the
      // histogram alteration carries its own note.
      {"ALTER SERVICE CLASS s UNDER p COLLECT ACTIVITY DATA ON ALL WITH DETAILS, SECTION AND VALUES ACTIVITY QUEUETIME "
       "HISTOGRAM TEMPLATE h ENABLE",
       "AlterServiceClass(ALTER SERVICE CLASS QName(s) UNDER QName(p) COLLECT ACTIVITY DATA ON ALL WITH DETAILS , "
       "SECTION AND VALUES ACTIVITY QUEUETIME HISTOGRAM TEMPLATE h ENABLE)",
       "/9.5.0//ALTER SERVICE CLASS|/9.7.0//SECTION|/9.7.0//ACTIVITY {option} HISTOGRAM TEMPLATE", ""},
      {"ALTER SERVICE CLASS s UNDER p COLLECT ACTIVITY DATA ON ALL", "-", "", kNotParsed},
      {"ALTER SERVICE CLASS s OUTBOUND CORRELATOR 'x' COLLECT REQUEST METRICS EXTENDED DISABLE",
       "AlterServiceClass(ALTER SERVICE CLASS QName(s) OUTBOUND CORRELATOR Expr('x') COLLECT REQUEST METRICS EXTENDED "
       "DISABLE)",
       "/9.5.0//ALTER SERVICE CLASS|/9.7.0//COLLECT REQUEST METRICS", ""},
      {"CREATE HISTOGRAM TEMPLATE t HIGH BIN VALUE -5",
       "CreateHistogramTemplate(CREATE HISTOGRAM TEMPLATE QName(t) HIGH BIN VALUE Expr(- Expr(5)))",
       "/9.5.0//CREATE HISTOGRAM TEMPLATE", ""},
      {"ALTER HISTOGRAM TEMPLATE t HIGH BIN VALUE 50000",
       "AlterHistogramTemplate(ALTER HISTOGRAM TEMPLATE QName(t) HIGH BIN VALUE Expr(50000))",
       "/9.5.0//ALTER HISTOGRAM TEMPLATE", ""},
  });
}

// Repeated clauses do not stop the parse: the tree still holds both and the statement's note is
// still recorded, with a severity 1 message added. ENABLE against DISABLE has its own wording,
// other repeats share the general one, and either message gives the position of the earlier
// clause, not of the one that clashes with it.
TEST_F(UdbFixture, CreateWorkloadAttributesAndDuplicates) {
  // Columns count from 1 and offsets from 0. In the first row "CREATE WORKLOAD w " takes 18
  // characters, "SESSION_USER ROLE " another 18 and "('a','b') " 10, so DISABLE starts at offset
  // 46, column 47. In the POSITION row the first POSITION starts at 18 + 9 + 6 = 33, column 34.
  // Changing the text before such a clause means recounting both numbers.
  RunCases(*this, {
      {"CREATE WORKLOAD w SESSION_USER ROLE ('a','b') DISABLE ENABLE",
       "CreateWorkload(CREATE WORKLOAD QName(w) SESSION_USER ROLE ( Expr('a') , Expr('b') ) DISABLE ENABLE)",
       "/9.5.0//CREATE WORKLOAD", "1:using ENABLE together with DISABLE on line 1, col 47, offset 46 is not allowed"},
      // Different ids are never compared.
      {"CREATE WORKLOAD w APPLNAME ('x') SERVICE CLASS SYSDEFAULTUSERCLASS SERVICE CLASS s",
       "CreateWorkload(CREATE WORKLOAD QName(w) APPLNAME ( Expr('x') ) SERVICE CLASS SYSDEFAULTUSERCLASS SERVICE CLASS "
       "QName(s))",
       "/9.5.0//CREATE WORKLOAD", ""},
      {"CREATE WORKLOAD w APPLNAME ('x') POSITION LAST POSITION AT 1",
       "CreateWorkload(CREATE WORKLOAD QName(w) APPLNAME ( Expr('x') ) POSITION LAST POSITION AT 1)",
       "/9.5.0//CREATE WORKLOAD",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 34, offset 33"},
      // The histogram list carries its note only when written.
      {"CREATE WORKLOAD w ADDRESS ('1.2.3.4') COLLECT ACTIVITY DATA ACTIVITY LIFETIME HISTOGRAM TEMPLATE h ACTIVITY "
       "QUEUETIME HISTOGRAM TEMPLATE SYSDEFAULTHISTOGRAM",
       "CreateWorkload(CREATE WORKLOAD QName(w) ADDRESS ( Expr('1.2.3.4') ) CollectData(COLLECT ACTIVITY DATA) ACTIVITY "
       "LIFETIME HISTOGRAM TEMPLATE h ACTIVITY QUEUETIME HISTOGRAM TEMPLATE SYSDEFAULTHISTOGRAM)",
       "/9.5.0//CREATE WORKLOAD|/9.7.0//ADDRESS|/9.7.0//HISTOGRAM TEMPLATE", ""},
      {"CREATE WORKLOAD w CURRENT CLIENT_USERID ('u') COLLECT DEADLOCK DATA WITH HISTORY COLLECT LOCK WAIT DATA FOR "
       "LOCKS WAITING MORE THAN 5 SECONDS WITH HISTORY AND VALUES COLLECT UNIT OF WORK DATA BASE",
       "CreateWorkload(CREATE WORKLOAD QName(w) CURRENT CLIENT_USERID ( Expr('u') ) COLLECT DEADLOCK DATA WITH HISTORY "
       "COLLECT LOCK WAIT DATA FOR LOCKS WAITING MORE THAN 5 SECONDS WITH HISTORY AND VALUES COLLECT UNIT OF WORK DATA "
       "BASE)",
       "/9.5.0//CREATE WORKLOAD|/9.7.0//COLLECT DEADLOCK DATA|/9.7.0//COLLECT LOCK WAIT DATA|/9.7.0//COLLECT UNIT OF "
       "WORK DATA",
       ""},
      {"CREATE WORKLOAD w SYSTEM_USER ('u') COLLECT ACTIVITY METRICS COLLECT AGGREGATE ACTIVITY DATA NONE COLLECT LOCK "
       "TIMEOUT DATA NONE",
       "CreateWorkload(CREATE WORKLOAD QName(w) SYSTEM_USER ( Expr('u') ) COLLECT ACTIVITY METRICS "
       "CollectData(COLLECT AGGREGATE ACTIVITY DATA NONE) COLLECT LOCK TIMEOUT DATA NONE)",
       "/9.5.0//CREATE WORKLOAD|/9.7.0//COLLECT ACTIVITY METRICS|/9.7.0//COLLECT LOCK TIMEOUT DATA|/9.7.0//COLLECT "
       "AGGREGATE ACTIVITY",
       ""},
      // A connection attribute is required; DEADLOCK needs its history here.
      {"CREATE WORKLOAD w ENABLE", "-", "", kNotParsed},
      {"CREATE WORKLOAD w APPLNAME ('x') COLLECT DEADLOCK DATA", "-", "", kNotParsed},
  });
}

// ALTER is looser than CREATE in ways these rows pin down. It needs no connection attribute, it
// takes ENABLE and DISABLE together without a message, and it accepts COLLECT DEADLOCK DATA with
// no history part, which CREATE WORKLOAD refuses.
TEST_F(UdbFixture, AlterWorkloadAlterations) {
  // Notes are compared in the order they are recorded, which is not always the order of the text.
  // In the last row COLLECT ACTIVITY DATA is written first, yet its note comes after those for
  // ADDRESS and the histogram template. The double blanks inside that note are part of the
  // expected string.
  RunCases(*this, {
      // Alterations record no duplicate ids.
      {"ALTER WORKLOAD w ENABLE DISABLE", "AlterWorkload(ALTER WORKLOAD QName(w) ENABLE DISABLE)",
       "/9.5.0//ALTER WORKLOAD", ""},
      {"ALTER WORKLOAD w COLLECT DEADLOCK DATA", "AlterWorkload(ALTER WORKLOAD QName(w) COLLECT DEADLOCK DATA)",
       "/9.5.0//ALTER WORKLOAD|/9.7.0//COLLECT DEADLOCK DATA", ""},
      {"ALTER WORKLOAD w COLLECT LOCK TIMEOUT DATA WITHOUT HISTORY DISALLOW DB ACCESS POSITION BEFORE w2 SERVICE CLASS "
       "s UNDER p",
       "AlterWorkload(ALTER WORKLOAD QName(w) COLLECT LOCK TIMEOUT DATA WITHOUT HISTORY DISALLOW DB ACCESS POSITION "
       "BEFORE QName(w2) SERVICE CLASS QName(s) UNDER QName(p))",
       "/9.5.0//ALTER WORKLOAD|/9.7.0//COLLECT LOCK TIMEOUT DATA", ""},
      {"ALTER WORKLOAD w COLLECT ACTIVITY DATA ON COORDINATOR WITHOUT DETAILS ADD APPLNAME ('a') DROP ADDRESS ('h') "
       "COLLECT AGGREGATE ACTIVITY DATA BASE ACTIVITY EXECUTETIME HISTOGRAM TEMPLATE h",
       "AlterWorkload(ALTER WORKLOAD QName(w) CollectData(COLLECT ACTIVITY DATA ON COORDINATOR WITHOUT DETAILS) ADD "
       "APPLNAME ( Expr('a') ) DROP ADDRESS ( Expr('h') ) CollectData(COLLECT AGGREGATE ACTIVITY DATA BASE) ACTIVITY "
       "EXECUTETIME HISTOGRAM TEMPLATE h)",
       "/9.5.0//ALTER WORKLOAD|/9.7.0//ADDRESS|/9.7.0//ACTIVITY {option} HISTOGRAM TEMPLATE|/9.7.0//COLLECT  ACTIVITY  "
       "DATA|/9.7.0//COLLECT AGGREGATE ACTIVITY",
       ""},
  });
}

// The rest of the statement is held constant while the condition varies, so a failure points at
// the condition grammar. A condition is one comparison or two parts joined by AND, and UNBOUNDED
// forms an expression of its own without an operator.
TEST_F(UdbFixture, ThresholdConditionsAreComparisons) {
  // Makes the printed tree add "#" and a number to each Expr, so a condition with the right shape
  // but the wrong expression kind fails as well. GoogleTest builds a new fixture for each test, so
  // the setting does not leak into the other tables, which expect a plain Expr.
  show_categories = true;
  // The trailing blank matters, as the condition is appended directly. The action is added after
  // the condition because a threshold without one is refused, as the last row of
  // ThresholdStatements shows.
  const std::string head = "CREATE THRESHOLD t FOR DATABASE ACTIVITIES ENFORCEMENT DATABASE WHEN ";
  // The printed form of head, left open inside ThresholdPredicate. The loop closes both nodes with
  // "))" after the action, so this text must change together with head.
  const std::string frame = "CreateThreshold(CREATE THRESHOLD QName(t) FOR ThresholdDomain(DATABASE) ACTIVITIES ENFORCEMENT "
                            "DATABASE ThresholdPredicate(WHEN ";
  struct Condition {
    const char* condition;
    const char* tree;  // the predicate's children after WHEN, before the action
    // Appended to the note of CREATE THRESHOLD, so a value that is not empty has to begin with
    // "|". Empty means that the condition adds no note of its own.
    const char* notes;
  };
  // Where the unit lands depends on the condition. For SQLTEMPSPACE > 10 M the bare number and its
  // unit both sit inside the comparison: Expr#46(... > 10 M). For ACTIVITYTOTALTIME > 1 DAY the
  // number is an expression and DAY follows the closed comparison: Expr#46(... > Expr#212(1)) DAY.
  const std::vector<Condition> cases = {
      {"SQLROWSRETURNED > 1000", "Expr#46(Expr#203(QName(SQLROWSRETURNED)) > Expr#212(1000))", ""},
      {"CONCURRENTDBCOORDACTIVITIES > 5 AND QUEUEDACTIVITIES UNBOUNDED",
       "Expr#153(Expr#46(Expr#203(QName(CONCURRENTDBCOORDACTIVITIES)) > Expr#212(5)) AND "
       "Expr#112(Expr#203(QName(QUEUEDACTIVITIES)) UNBOUNDED))",
       ""},
      {"TOTALSCPARTITIONCONNECTIONS > 5 AND QUEUEDCONNECTIONS > 3",
       "Expr#153(Expr#46(Expr#203(QName(TOTALSCPARTITIONCONNECTIONS)) > Expr#212(5)) AND "
       "Expr#46(Expr#203(QName(QUEUEDCONNECTIONS)) > Expr#212(3)))",
       ""},
      // Size and idle-time units: the number stays a plain token.
      {"SQLTEMPSPACE > 10 M", "Expr#46(Expr#203(QName(SQLTEMPSPACE)) > 10 M)", ""},
      {"AGGSQLTEMPSPACE > 5 G", "Expr#46(Expr#203(QName(AGGSQLTEMPSPACE)) > 5 G)", "|/9.7.0//AGGSQLTEMPSPACE"},
      {"CONNECTIONIDLETIME > 5 HOURS", "Expr#46(Expr#203(QName(CONNECTIONIDLETIME)) > 5 HOURS)", ""},
      // Trailing items follow the comparison.
      {"ACTIVITYTOTALTIME > 1 DAY", "Expr#46(Expr#203(QName(ACTIVITYTOTALTIME)) > Expr#212(1)) DAY", ""},
      {"CPUTIME > 30 SECONDS", "Expr#46(Expr#203(QName(CPUTIME)) > Expr#212(30)) SECONDS", "|/9.7.0//CPUTIME"},
      {"CPUTIMEINSC > 5 MINUTES CHECKING EVERY 10 SECONDS",
       "Expr#46(Expr#203(QName(CPUTIMEINSC)) > Expr#212(5)) MINUTES CheckingPeriod(CHECKING EVERY 10 SECONDS)",
       "|/9.7.0//CPUTIMEINSC"},
      {"SQLROWSREADINSC > 5", "Expr#46(Expr#203(QName(SQLROWSREADINSC)) > Expr#212(5))", "|/9.7.0//SQLROWSREADINSC"},
  };
  for (const Condition& c : cases) {
    // Tree, Notes and Messages report on the latest Parse, so each condition must be checked
    // before the next one is parsed.
    Parse(head + c.condition + " STOP EXECUTION");
    // Inner leaves out the Chunk, StmtList and Stmt wrappers that the full tree starts with, so
    // the expected text can begin at CreateThreshold. The failure output names the condition,
    // since the shared head would not tell the rows apart.
    EXPECT_EQ(Inner(Tree()), frame + c.tree + " STOP EXECUTION))") << c.condition;
    EXPECT_EQ(Notes(), std::string("/9.5.0//CREATE THRESHOLD") + c.notes) << c.condition;
    EXPECT_EQ(Messages(), "") << c.condition;
  }
  // The condition keyword is read as a name.
  Parse(head + "SQLROWSRETURNED > 1000 STOP EXECUTION");
  // KindOf looks at the latest parse too. The loop ended on SQLROWSREADINSC, so this statement has
  // to be parsed again before its condition word can be looked up.
  EXPECT_EQ(KindOf("SQLROWSRETURNED"), "KeywordIdentifier");
  // Conditions take the operator the grammar lists, nothing else.
  Parse(head + "SQLROWSRETURNED < 1000 STOP EXECUTION");
  // Only the operator differs from the accepted statement just above, so the refusal can come from
  // nothing but "<".
  EXPECT_EQ(Messages(), kNotParsed);
  Parse(head + "SQLTEMPSPACE > 10 STOP EXECUTION");
  // The unit is mandatory here: the same condition with "10 M" is accepted in the table above,
  // while a bare 10 is a syntax error.
  EXPECT_EQ(Messages(), kNotParsed);
}

// CREATE holds one ThresholdPredicate directly, and a DISABLE written before WHEN stays a plain
// word. ALTER wraps everything in a ThresholdPredicateList, where a trailing ENABLE or DISABLE
// becomes a ThresholdPredicate of its own next to the WHEN one. Code that walks both trees has to
// expect the extra level.
TEST_F(UdbFixture, ThresholdStatements) {
  // LOG EVENT MONITOR RECORD nests inside RemapActivity, because it belongs to the remapping and
  // not to the threshold. In ALTER only COLLECT ACTIVITY DATA NONE gets a CollectData node; the ON
  // ALL form prints as plain words.
  RunCases(*this, {
      {"CREATE THRESHOLD t FOR SERVICE CLASS s UNDER p ACTIVITIES ENFORCEMENT DATABASE PARTITION DISABLE WHEN "
       "ESTIMATEDSQLCOST > 5 CONTINUE",
       "CreateThreshold(CREATE THRESHOLD QName(t) FOR ThresholdDomain(SERVICE CLASS QName(s) UNDER QName(p)) ACTIVITIES "
       "ENFORCEMENT DATABASE PARTITION DISABLE ThresholdPredicate(WHEN Expr(Expr(QName(ESTIMATEDSQLCOST)) > Expr(5)) "
       "CONTINUE))",
       "/9.5.0//CREATE THRESHOLD", ""},
      {"CREATE THRESHOLD t FOR WORKLOAD w ACTIVITIES ENFORCEMENT WORKLOAD OCCURRENCE WHEN CONCURRENTWORKLOADACTIVITIES > "
       "2 COLLECT ACTIVITY DATA WITH DETAILS REMAP ACTIVITY TO s2 LOG EVENT MONITOR RECORD",
       "CreateThreshold(CREATE THRESHOLD QName(t) FOR ThresholdDomain(WORKLOAD QName(w)) ACTIVITIES ENFORCEMENT "
       "WORKLOAD OCCURRENCE ThresholdPredicate(WHEN Expr(Expr(QName(CONCURRENTWORKLOADACTIVITIES)) > Expr(2)) "
       "CollectData(COLLECT ACTIVITY DATA WITH DETAILS) RemapActivity(REMAP ACTIVITY TO QName(s2) "
       "EventMonitorRecord(LOG EVENT MONITOR RECORD))))",
       "/9.5.0//CREATE THRESHOLD|/9.7.0//REMAP ACTIVITY TO", ""},
      {"ALTER THRESHOLD t WHEN EXCEEDED STOP EXECUTION ENABLE",
       "AlterThreshold(ALTER THRESHOLD QName(t) ThresholdPredicateList(ThresholdPredicate(WHEN EXCEEDED STOP EXECUTION) "
       "ThresholdPredicate(ENABLE)))",
       "/9.5.0//ALTER THRESHOLD|/9.7.0//EXCEEDED", ""},
      {"ALTER THRESHOLD t WHEN SQLROWSREAD > 10 PERFORM ACTION",
       "AlterThreshold(ALTER THRESHOLD QName(t) ThresholdPredicateList(ThresholdPredicate(WHEN "
       "Expr(Expr(QName(SQLROWSREAD)) > Expr(10)) PERFORM ACTION)))",
       "/9.5.0//ALTER THRESHOLD|/9.7.0//SQLROWSREAD|/9.7.0//PERFORM ACTION", ""},
      // Either ALTER form of COLLECT ACTIVITY DATA, before or after the action.
      {"ALTER THRESHOLD t WHEN TOTALDBPARTITIONCONNECTIONS > 2 COLLECT ACTIVITY DATA ON ALL DATABASE PARTITIONS WITH "
       "DETAILS STOP EXECUTION",
       "AlterThreshold(ALTER THRESHOLD QName(t) ThresholdPredicateList(ThresholdPredicate(WHEN "
       "Expr(Expr(QName(TOTALDBPARTITIONCONNECTIONS)) > Expr(2)) COLLECT ACTIVITY DATA ON ALL DATABASE PARTITIONS "
       "WITH DETAILS STOP EXECUTION)))",
       "/9.5.0//ALTER THRESHOLD", ""},
      {"ALTER THRESHOLD t WHEN CONCURRENTWORKLOADOCCURRENCES > 2 CONTINUE COLLECT ACTIVITY DATA NONE DISABLE",
       "AlterThreshold(ALTER THRESHOLD QName(t) ThresholdPredicateList(ThresholdPredicate(WHEN "
       "Expr(Expr(QName(CONCURRENTWORKLOADOCCURRENCES)) > Expr(2)) CONTINUE CollectData(COLLECT ACTIVITY DATA NONE)) "
       "ThresholdPredicate(DISABLE)))",
       "/9.5.0//ALTER THRESHOLD", ""},
      {"CREATE THRESHOLD t FOR DATABASE ACTIVITIES ENFORCEMENT DATABASE WHEN SQLROWSRETURNED > 1", "-", "", kNotParsed},
  });
}

// The words WORK CLASS are optional before a class name, both in the CREATE list and after ADD and
// DROP, and the tree keeps whichever form was written. ROUTINES IN SCHEMA depends on the work
// type: it is accepted after WORK TYPE ALL with a range and refused after WORK TYPE DDL.
TEST_F(UdbFixture, WorkClassSets) {
  // Range bounds and positions stay bare numbers, as in FROM 5 TO 10, and are not wrapped in Expr.
  // In ALTER a comma continues the current ADD, while the next ALTER or DROP starts without one.
  RunCases(*this, {
      {"CREATE WORK CLASS SET c", "CreateWorkClassSet(CREATE WORK CLASS SET QName(c))", "/9.5.0//CREATE WORK CLASS SET",
       ""},
      {"CREATE WORK CLASS SET c (WORK CLASS a WORK TYPE READ FOR TIMERONCOST FROM 1 TO UNBOUNDED POSITION LAST, b WORK "
       "TYPE ALL FOR CARDINALITY FROM 5 TO 10 ROUTINES IN SCHEMA s, d WORK TYPE CALL)",
       "CreateWorkClassSet(CREATE WORK CLASS SET QName(c) ( WORK CLASS QName(a) WORK TYPE READ FOR TIMERONCOST FROM 1 "
       "TO UNBOUNDED POSITION LAST , QName(b) WORK TYPE ALL FOR CARDINALITY FROM 5 TO 10 ROUTINES IN SCHEMA QName(s) , "
       "QName(d) WORK TYPE CALL ))",
       "/9.5.0//CREATE WORK CLASS SET", ""},
      {"CREATE WORK CLASS SET c (a WORK TYPE DDL ROUTINES IN SCHEMA s)", "-", "", kNotParsed},
      {"ALTER WORK CLASS SET c ADD WORK CLASS d WORK TYPE DDL, e WORK TYPE LOAD ALTER a FOR CARDINALITY FROM 1 TO 9 ALL "
       "UNITS UNBOUNDED ALL POSITION AT 3 DROP WORK CLASS b DROP f",
       "AlterWorkClassSet(ALTER WORK CLASS SET QName(c) ADD WORK CLASS QName(d) WORK TYPE DDL , QName(e) WORK TYPE LOAD "
       "ALTER QName(a) FOR CARDINALITY FROM 1 TO 9 ALL UNITS UNBOUNDED ALL POSITION AT 3 DROP WORK CLASS QName(b) DROP "
       "QName(f))",
       "/9.5.0//ALTER WORK CLASS SET", ""},
  });
}

// Severity 2 messages are warnings: the tree and the notes are expected in full beside them. The
// name after FOR SERVICE CLASS prints without a QName and keeps the spelling of the text, while
// the default names are recognised in any mix of case, so SysDefaultUserClass still warns. The
// same SQLTEMPSPACE condition that CREATE THRESHOLD takes silently warns inside a work action.
TEST_F(UdbFixture, WorkActionSets) {
  // In the note on MAP the version stands one field later than in the usual notes: "/0/9.7.0/"
  // against "/9.5.0//". CREATE gathers histogram templates in a HistogramTemplateList, while ALTER
  // prints the same words directly. TOTALDBPARTITIONCONNECTIONS is refused here although ALTER
  // THRESHOLD accepts it, so the two places do not share one list of conditions.
  RunCases(*this, {
      // A default superclass after FOR SERVICE CLASS: a warning with the name in lower case.
      {"CREATE WORK ACTION SET a FOR SERVICE CLASS SysDefaultUserClass USING WORK CLASS SET c",
       "CreateWorkActionSet(CREATE WORK ACTION SET QName(a) FOR SERVICE CLASS SysDefaultUserClass USING WORK CLASS SET "
       "QName(c))",
       "/9.5.0//CREATE WORK ACTION SET", "2:Service superclass name can not have sysdefaultuserclass class name"},
      {"CREATE WORK ACTION SET a FOR SERVICE CLASS SYSDEFAULTMAINTENANCECLASS USING WORK CLASS SET c",
       "CreateWorkActionSet(CREATE WORK ACTION SET QName(a) FOR SERVICE CLASS SYSDEFAULTMAINTENANCECLASS USING WORK "
       "CLASS SET QName(c))",
       "/9.5.0//CREATE WORK ACTION SET", "2:Service superclass name can not have sysdefaultmaintenanceclass class name"},
      {"CREATE WORK ACTION SET a FOR SERVICE CLASS sales USING WORK CLASS SET c",
       "CreateWorkActionSet(CREATE WORK ACTION SET QName(a) FOR SERVICE CLASS sales USING WORK CLASS SET QName(c))",
       "/9.5.0//CREATE WORK ACTION SET", ""},
      // MAP without ACTIVITY is deprecated; SQLTEMPSPACE in a work action warns.
      {"CREATE WORK ACTION SET a FOR DATABASE USING WORK CLASS SET c (WORK ACTION x ON WORK CLASS y MAP TO sc, WORK "
       "ACTION z ON WORK CLASS y WHEN SQLTEMPSPACE > 1 G STOP EXECUTION) DISABLE",
       "CreateWorkActionSet(CREATE WORK ACTION SET QName(a) FOR DATABASE USING WORK CLASS SET QName(c) ( WORK ACTION "
       "QName(x) ON WORK CLASS QName(y) MAP TO QName(sc) , WORK ACTION QName(z) ON WORK CLASS QName(y) WHEN "
       "Expr(Expr(QName(SQLTEMPSPACE)) > 1 G) STOP EXECUTION ) DISABLE)",
       "/9.5.0//CREATE WORK ACTION SET|/0/9.7.0/MAP without ACTIVITY following", "2:Does not work on  UDB LUW 9.5.1"},
      // The work action's ENABLE follows its histogram list.
      {"CREATE WORK ACTION SET a FOR DATABASE USING WORK CLASS SET c (WORK ACTION x ON WORK CLASS y MAP ACTIVITY "
       "WITHOUT NESTED TO sc ACTIVITY LIFETIME HISTOGRAM TEMPLATE h ENABLE)",
       "CreateWorkActionSet(CREATE WORK ACTION SET QName(a) FOR DATABASE USING WORK CLASS SET QName(c) ( WORK ACTION "
       "QName(x) ON WORK CLASS QName(y) MAP ACTIVITY WITHOUT NESTED TO QName(sc) "
       "HistogramTemplateList(HistogramTemplate(ACTIVITY LIFETIME HISTOGRAM TEMPLATE h)) ENABLE ))",
       "/9.5.0//CREATE WORK ACTION SET", ""},
      // One list before ENABLE, one after; ", SECTION" against the next work action.
      {"CREATE WORK ACTION SET a FOR DATABASE USING WORK CLASS SET c (WORK ACTION x ON WORK CLASS y COUNT ACTIVITY) "
       "ENABLE (WORK ACTION v ON WORK CLASS y COLLECT ACTIVITY DATA ON COORDINATOR WITH DETAILS, SECTION, WORK ACTION w "
       "ON WORK CLASS y COLLECT AGGREGATE ACTIVITY DATA EXTENDED)",
       "CreateWorkActionSet(CREATE WORK ACTION SET QName(a) FOR DATABASE USING WORK CLASS SET QName(c) ( WORK ACTION "
       "QName(x) ON WORK CLASS QName(y) COUNT ACTIVITY ) ENABLE ( WORK ACTION QName(v) ON WORK CLASS QName(y) "
       "CollectData(COLLECT ACTIVITY DATA ON COORDINATOR WITH DETAILS , SECTION) , WORK ACTION QName(w) ON WORK CLASS "
       "QName(y) CollectData(COLLECT AGGREGATE ACTIVITY DATA EXTENDED) ))",
       "/9.5.0//CREATE WORK ACTION SET|/9.7.0//SECTION", ""},
      {"CREATE WORK ACTION SET a FOR DATABASE USING WORK CLASS SET c (WORK ACTION x ON WORK CLASS y WHEN "
       "TOTALDBPARTITIONCONNECTIONS > 1 STOP EXECUTION)",
       "-", "", kNotParsed},
      {"ALTER WORK ACTION SET s ENABLE", "AlterWorkActionSet(ALTER WORK ACTION SET QName(s) ENABLE)",
       "/9.5.0//ALTER WORK ACTION SET", ""},
      {"ALTER WORK ACTION SET s ADD x ON WORK CLASS y WHEN EXCEEDED CONTINUE ALTER WORK ACTION z SET WORK CLASS y COUNT "
       "ACTIVITY ACTIVITY LIFETIME HISTOGRAM TEMPLATE SYSDEFAULTHISTOGRAM DISABLE DROP q",
       "AlterWorkActionSet(ALTER WORK ACTION SET QName(s) ADD QName(x) ON WORK CLASS QName(y) WHEN EXCEEDED CONTINUE "
       "ALTER WORK ACTION QName(z) SET WORK CLASS QName(y) COUNT ACTIVITY ACTIVITY LIFETIME HISTOGRAM TEMPLATE "
       "SYSDEFAULTHISTOGRAM DISABLE DROP QName(q))",
       "/9.5.0//ALTER WORK ACTION SET|/9.7.0//EXCEEDED", ""},
      // The reaction is explored past STOP EXECUTION: the warning still comes once.
      {"ALTER WORK ACTION SET s ALTER x WHEN SQLTEMPSPACE > 1 K STOP EXECUTION COLLECT ACTIVITY DATA ON ALL WITHOUT "
       "DETAILS",
       "AlterWorkActionSet(ALTER WORK ACTION SET QName(s) ALTER QName(x) WHEN Expr(Expr(QName(SQLTEMPSPACE)) > 1 K) "
       "STOP EXECUTION COLLECT ACTIVITY DATA ON ALL WITHOUT DETAILS)",
       "/9.5.0//ALTER WORK ACTION SET", "2:Does not work on  UDB LUW 9.5.1"},
      {"ALTER WORK ACTION SET s ADD WORK ACTION x ON WORK CLASS y WHEN CPUTIME > 1 HOUR PERFORM ACTION ENABLE",
       "AlterWorkActionSet(ALTER WORK ACTION SET QName(s) ADD WORK ACTION QName(x) ON WORK CLASS QName(y) WHEN "
       "Expr(Expr(QName(CPUTIME)) > Expr(1)) HOUR PERFORM ACTION ENABLE)",
       "/9.5.0//ALTER WORK ACTION SET|/9.7.0//CPUTIME|/9.7.0//PERFORM ACTION", ""},
  });
}

// Several alterations may follow each other without commas, since a comma only continues the
// current list of attributes or users. Two ADDRESS entries in one list raise no duplicate message.
TEST_F(UdbFixture, AlterTrustedContext) {
  // User and role names become QName nodes while PUBLIC stays a plain word, and attribute values
  // are wrapped in Expr. The z/OS tests expect bare strings and bare user names for similar text,
  // so expected trees cannot be copied between the two dialects.
  RunCases(*this, {
      {"ALTER TRUSTED CONTEXT c DROP ATTRIBUTES (ADDRESS 'a', ADDRESS 'b')",
       "AlterTrustedContext(ALTER TRUSTED CONTEXT QName(c) DROP ATTRIBUTES ( ADDRESS Expr('a') , ADDRESS Expr('b') ))",
       "/9.5.0//ALTER TRUSTED CONTEXT", ""},
      {"ALTER TRUSTED CONTEXT c ALTER SYSTEM AUTHID u NO DEFAULT ROLE ENABLE ATTRIBUTES (ENCRYPTION 'LOW') ADD "
       "ATTRIBUTES (ADDRESS 'h' WITH ENCRYPTION 'HIGH') ADD USE FOR joe ROLE r WITH AUTHENTICATION REPLACE USE FOR "
       "PUBLIC DROP USE FOR PUBLIC, sam",
       "AlterTrustedContext(ALTER TRUSTED CONTEXT QName(c) ALTER SYSTEM AUTHID QName(u) NO DEFAULT ROLE ENABLE "
       "ATTRIBUTES ( ENCRYPTION Expr('LOW') ) ADD ATTRIBUTES ( ADDRESS Expr('h') WITH ENCRYPTION Expr('HIGH') ) ADD "
       "USE FOR QName(joe) ROLE QName(r) WITH AUTHENTICATION REPLACE USE FOR PUBLIC DROP USE FOR PUBLIC , QName(sam))",
       "/9.5.0//ALTER TRUSTED CONTEXT", ""},
      // Only addresses are dropped.
      {"ALTER TRUSTED CONTEXT c DROP ATTRIBUTES (ENCRYPTION 'LOW')", "-", "", kNotParsed},
  });
}

// Every statement of the realistic workload scripts parses with a tree and
// no message (a statement ends with the line that ends with ";").
TEST_F(UdbFixture, WorkloadScriptsParseSilently) {
  for (const char* script : {"tests/scripts/udb_luw/valid/udb_workload.sql", "bench/scripts/udb_luw/workload_regions.sql"}) {
    // The callback runs once per statement and captures the fixture to reach Parse and the result
    // helpers. The checks inside are non-fatal, so one bad statement does not hide the later ones.
    int parsed = ForEachScriptStatement(script, [this](const std::string& s) {
      Parse(s);
      // Compares just the first 20 characters, 6 + 9 + 5 for "Chunk(", "StmtList(" and "Stmt(", so
      // any kind of statement passes as long as one was built. An empty tree gives a nonzero
      // result and fails; the call does not throw, because position 0 is valid in an empty string.
      EXPECT_EQ(Tree().compare(0, 20, "Chunk(StmtList(Stmt("), 0) << s;
      EXPECT_EQ(Messages(), "") << s;
    });
    // Without this check a script that yields no statements would pass, since the callback and its
    // expectations would not run at all.
    EXPECT_GT(parsed, 0) << script;
  }
}

}  // namespace
