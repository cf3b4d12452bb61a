// Argument forms of the XML functions whose first word (NAME, EVALNAME,
// DOCUMENT, CONTENT) is a plain identifier to the lexer: each call must keep
// the reading its function takes, so valid calls parse without a message and
// a wrong word is reported once, in the function's own terms. Also the
// one-time build of the Oracle parsers' reserved-word tables.
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "dialects/oracle/ora_grammar_fixture.h"
#include "dialects/oracle/ora_separator_parser.h"
#include "dialects/oracle/ora_sqlplus_parser.h"
#include "dialects/pgsql/pg_parser.h"
#include "dialects/pgsql/pg_separator_parser.h"
#include "model/parser_factory.h"
#include "xspecs/xspecs_parser.h"
#include "xpath/xpath_parser.h"

namespace zk7test {
namespace {

// Checks how the Oracle parser reads the arguments of XML function calls, and that reserved-word
// tables are built once when two threads ask for them together. The call tests parse one statement
// at a time and then compare parts of the tree, the messages and notes, the tokens these stand at,
// or the keyword kind given to a word. All of these describe the latest parse, so each input must
// be checked before the next one is parsed. The table test uses no fixture: it runs in a child
// process that reports through its exit code, because the tables are static and stay built for the
// life of a process.
struct OraXmlArgs : OraGrammarFixture {
  // The tokens the messages stand at, in order.
  std::string At() {
    // Builds one string from all tokens, so a single comparison checks their number, order and
    // text at once.
    std::string out;
    // The separator goes before every token but the first: tokens a and b give "a|b", and a lone
    // token gives just its own text. Wrapping the separator in std::string makes the additions
    // string concatenation, since two plain C strings cannot be added.
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
      out += std::string(i ? "|" : "") + ap_chunk_MessageAt(chunk, i)->m_errortoken.data();
    return out;
  }
};

// Tree parts are the select item's call; every call ends in ") from dual".
const Case kValidForms[] = {
    {"select xmlparse(document '<a/>' wellformed) from dual",
     "xmlparse ( ParamList(Param(ParamMode(document) Expr('<a/>') ParamMode(wellformed))) )", "", ""},
    {"select xmlparse(content c1) from dual", "xmlparse ( ParamList(Param(ParamMode(content) Expr(QName(c1)))) )", "",
     ""},
    {"select xmlpi(name x) from dual", "xmlpi ( ParamList(Param(ParamMode(name) Expr(QName(x)))) )", "", ""},
    {"select xmlpi(name \"php\", 'echo') from dual",
     "xmlpi ( ParamList(Param(ParamMode(name) Expr(QName(\"php\"))) , Param(Expr('echo'))) )", "", ""},
    {"select xmlpi(evalname x) from dual", "xmlpi ( ParamList(Param(ParamMode(evalname) Expr(Expr(QName(x))))) )", "",
     ""},
    {"select xmlpi(evalname 'a' || x, 'v') from dual",
     "xmlpi ( ParamList(Param(ParamMode(evalname) Expr(Expr(Expr('a') || Expr(QName(x))))) , Param(Expr('v'))) )", "",
     ""},
    {"select xmlelement(name e) from dual", "xmlelement ( ParamList(Param(ParamMode(name) Expr(QName(e)))) )", "", ""},
    {"select xmlelement(name e, a, b as c) from dual",
     "xmlelement ( ParamList(Param(ParamMode(name) Expr(QName(e))) , Param(Expr(QName(a))) , "
     "Param(Expr(QName(b)) Alias(as QName(c)))) )",
     "", ""},
    {"select xmlelement(name e, a as x, b c) from dual",
     "Param(Expr(QName(a)) Alias(as QName(x))) , Param(Expr(QName(b)) Alias(QName(c)))", "////Alias without a preceding AS@c",
     ""},
    {"select xmlelement(evalname 'e' || x, a) from dual",
     "xmlelement ( ParamList(Param(ParamMode(evalname) Expr(Expr('e') || Expr(QName(x)))) , Param(Expr(QName(a)))) )",
     "", ""},
    {"select xmlelement(evalname x) from dual", "xmlelement ( ParamList(Param(ParamMode(evalname) Expr(QName(x)))) )",
     "", ""},
    {"select xmlelement(e, a) from dual", "xmlelement ( ParamList(Param(Expr(QName(e))) , Param(Expr(QName(a)))) )", "",
     ""},
    {"select xmlelement(noentityescaping e, a) from dual",
     "xmlelement ( Entityescaping(noentityescaping) ParamList(Param(Expr(QName(e))) , Param(Expr(QName(a)))) )", "", ""},
    {"select xmlelement(noentityescaping name e, a) from dual",
     "xmlelement ( Entityescaping(noentityescaping) ParamList(Param(ParamMode(name) Expr(QName(e))) , "
     "Param(Expr(QName(a)))) )",
     "", ""},
    {"select xmlelement(entityescaping evalname 'e' || x) from dual",
     "xmlelement ( Entityescaping(entityescaping) ParamList(Param(ParamMode(evalname) Expr(Expr('e') || "
     "Expr(QName(x))))) )",
     "", ""},
    {"select xmlelement(name e, xmlattributes(a as \"x\", b), c d) from dual",
     "Param(Expr(QName(xmlattributes ( ParamList(Param(Expr(QName(a)) Alias(as QName(\"x\"))) , Param(Expr(QName(b)))) "
     ")))) , Param(Expr(QName(c)) Alias(QName(d)))",
     "////Alias without a preceding AS@d", ""},
    {"select xmlelement(name \"My Elem\", xmlforest(a, b as \"B\")) from dual",
     "xmlforest ( ParamList(Param(Expr(QName(a))) , Param(Expr(QName(b)) Alias(as QName(\"B\")))) )", "", ""},
    {"select xmlserialize(content x as varchar2(100 char)) from dual",
     "xmlserialize ( ParamList(Param(ParamMode(content) Expr(QName(x)) as DataType(QName(varchar2) ( Size(100 char) "
     ")))) )",
     "/9.0.1///BYTE|CHAR@char", ""},
    {"select xmlserialize(document x as blob encoding 'UTF-8') from dual",
     "xmlserialize ( ParamList(Param(ParamMode(document) Expr(QName(x)) as DataType(QName(blob)))) "
     "XmlserializeOptions(encoding Expr('UTF-8')) )",
     "/11.1.0///BLOB@blob|/11.1.0///ENCODING {xml_encoding_spec}@encoding 'UTF-8'", ""},
    {"select xmlserialize(content xmlelement(name e) as clob) from dual",
     "xmlserialize ( ParamList(Param(ParamMode(content) Expr(QName(xmlelement ( ParamList(Param(ParamMode(name) "
     "Expr(QName(e)))) ))) as DataType(QName(clob)))) )",
     "", ""},
    {"select xmlroot(x, version '1.0') from dual",
     "xmlroot ( ParamList(Param(Expr(QName(x))) , Param(ParamMode(version) Expr('1.0'))) )", "", ""},
    {"select xmlroot(x, version no value, standalone no value) from dual",
     "xmlroot ( ParamList(Param(Expr(QName(x))) , Param(ParamMode(version no value)) , "
     "Param(ParamMode(standalone no value))) )",
     "", ""},
    {"select xmlroot(xmltype('<a/>'), version '1.0', standalone yes) from dual",
     ", Param(ParamMode(version) Expr('1.0')) , Param(ParamMode(standalone yes))) )", "", ""},
    {"select xmlforest(a as x, b c) from dual",
     "xmlforest ( ParamList(Param(Expr(QName(a)) Alias(as QName(x))) , Param(Expr(QName(b)) Alias(QName(c)))) )",
     "////alias without AS@c", ""},
    {"select xmlforest(a, b as evalname 'x' || c) from dual",
     "Param(Expr(QName(b)) Alias(as Expr(evalname Expr(Expr('x') || Expr(QName(c))))))", "", ""},
    {"select xmlforest(a as evalname) from dual", "Param(Expr(QName(a)) Alias(as QName(evalname)))", "", ""},
    {"select xmlcolattval(a as x, b) from dual",
     "xmlcolattval ( ParamList(Param(Expr(QName(a)) Alias(as QName(x))) , Param(Expr(QName(b)))) )", "", ""},
    {"select xmlcolattval(a x) from dual", "Param(Expr(QName(a)) Alias(QName(x)))", "////alias without AS@x", ""},
    {"select xmlagg(x order by y) from dual", "xmlagg ( ParamList(Param(Expr(QName(x)))) OrderByClause(", "", ""},
};

// Some valid forms still carry a note, which is kept apart from the messages. A note ends with @
// and the text it stands at, and several are joined by a bar. The wording depends on the function:
// a bare alias c gives "Alias without a preceding AS@c" in XMLELEMENT but "alias without AS@c" in
// XMLFOREST, so the rows also pin which function's rule was applied.
TEST_F(OraXmlArgs, ValidFormsKeepTheirFunctionsReadingWithoutAMessage) {
  // Passes the fixture itself along with the whole array, so a row added to the table is run
  // without a change here.
  RunCases(*this, std::begin(kValidForms), std::end(kValidForms));
}

// Has its own row type because these cases also state the token that the message must stand at.
// The fields are filled by position and share one type, so the compiler does not notice values in
// the wrong order.
struct WrongWord {
  const char* input;
  // A fragment of the tree, enough to show where the rejected word ended up: for xmlparse(doc x)
  // it still sits in ParamMode, as a valid DOCUMENT would.
  const char* tree_part;
  // Compared with the complete message text, so a second report for the same word makes the row
  // fail.
  const char* message;
  // Compared with the joined token list. A value without a bar, such as "doc", therefore also
  // requires that there is exactly one message.
  const char* at;
};

// A word that fits no reading is reported once, by the reading of the call's
// own function, and keeps its place in that reading's tree.
const WrongWord kWrongWords[] = {
    {"select xmlparse(doc x) from dual", "xmlparse ( ParamList(Param(ParamMode(doc) Expr(QName(x)))) )",
     "1:Expecting: {etl}DOCUMENT, CONTENT", "doc"},
    {"select xmlparse(name x) from dual", "xmlparse ( ParamList(Param(ParamMode(name) Expr(QName(x)))) )",
     "1:Expecting: {etl}DOCUMENT, CONTENT", "name"},
    {"select xmlserialize(doc x) from dual", "xmlserialize ( ParamList(Param(ParamMode(doc) Expr(QName(x)))) )",
     "1:Expecting: {etl}DOCUMENT, CONTENT", "doc"},
    {"select xmlserialize(evalname x as clob) from dual",
     "xmlserialize ( ParamList(Param(ParamMode(evalname) Expr(QName(x)) as DataType(QName(clob)))) )",
     "1:Expecting: {etl}DOCUMENT, CONTENT", "evalname"},
    {"select xmlpi(nam x) from dual", "xmlpi ( ParamList(Param(ParamMode(nam) Expr(QName(x)))) )",
     "1:Expecting: {etl}NAME", "nam"},
    {"select xmlpi(nam x, 'v') from dual", "xmlpi ( ParamList(Param(ParamMode(nam) Expr(QName(x))) , Param(Expr('v'))) )",
     "1:Expecting: {etl}NAME", "nam"},
    {"select xmlpi(document x) from dual", "xmlpi ( ParamList(Param(ParamMode(document) Expr(QName(x)))) )",
     "1:Expecting: {etl}NAME", "document"},
    {"select xmlelement(nam e) from dual", "xmlelement ( ParamList(Param(ParamMode(nam) Expr(QName(e)))) )",
     "1:Expecting: {etl}NAME", "nam"},
    {"select xmlelement(nam e, a) from dual",
     "xmlelement ( ParamList(Param(ParamMode(nam) Expr(QName(e))) , Param(Expr(QName(a)))) )", "1:Expecting: {etl}NAME",
     "nam"},
    {"select xmlforest(a as foo bar) from dual", "Param(Expr(QName(a)) Alias(as Expr(foo Expr(QName(bar)))))",
     "1:Expecting: {etl}EVALNAME", "foo"},
    {"select f(name x) from dual", "f ( ParamList(Param(Expr(QName(name)) Alias(QName(x)))) )",
     "1:an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)", "x"},
};

// The same word can be right in one call and wrong in another: document is accepted by XMLPARSE,
// but XMLPI reports it and asks for NAME. The rows therefore test the choice of reading, not just
// the spelling of the word.
TEST_F(OraXmlArgs, AWrongWordIsReportedOnceByTheFunctionsOwnReading) {
  for (const WrongWord& c : kWrongWords) {
    // A wrong word does not make the parse fail. The call is still read to its end and the problem
    // appears only as a message, which is why success is expected here.
    EXPECT_TRUE(Parse(c.input)) << c.input << " " << Messages();
    EXPECT_EQ(Contains(c.tree_part), "") << c.input << " lacks " << c.tree_part;
    EXPECT_EQ(Messages(), c.message) << c.input;
    // For "a as foo bar" the report must stand at foo, the word in EVALNAME's place, and not at
    // bar. For f(name x) it stands at the alias x, because name is an ordinary column there.
    EXPECT_EQ(At(), c.at) << c.input;
  }
}

// In XMLELEMENT's aliased list only a later argument may drop AS before its
// alias; a bare alias on the first one is a syntax error at the alias.
TEST_F(OraXmlArgs, AliasedListTakesABareAliasOnlyAfterItsFirstArgument) {
  // Stops the test on failure, because the next two checks read the tree and notes of this parse.
  ASSERT_TRUE(Parse("select xmlelement(name e, a as x, b c, d) from dual")) << Messages();
  // The argument after the bare alias must remain a parameter of its own: c closes b's parameter
  // and d starts a new one.
  EXPECT_EQ(Contains("Param(Expr(QName(b)) Alias(QName(c))) , Param(Expr(QName(d)))"), "");
  // Just one note is expected, at c. The alias x has its AS and must not be noted.
  EXPECT_EQ(Notes(), "////Alias without a preceding AS@c");
  // The bare first alias is tried with and without a later argument, so the error cannot depend on
  // what follows it.
  for (const char* input : {"select xmlelement(name e, a x, b c) from dual", "select xmlelement(name e, a x) from dual"}) {
    // Unlike a wrong leading word, this is a real syntax error, so the parse itself must fail.
    EXPECT_FALSE(Parse(input)) << input;
    // The first input has another bare alias, c, further on, but only x may be reported.
    EXPECT_EQ(At(), "x") << input;
    EXPECT_EQ(Messages(), "1:Expecting: {etl}") << input;
  }
}

// Looks at the tokens rather than the tree. A word that fits its function's reading gets the kind
// of that keyword, while one that does not, such as doc or nam, is marked as not converted. The
// tree alone cannot show this, as both sit in ParamMode.
TEST_F(OraXmlArgs, WordsTakeTheirKeywordKindsOrStayUnconverted) {
  const struct {
    const char* input;
    // Found by its text, so it should occur as a token only once in the input.
    const char* word;
    unsigned int kind;
  } cases[] = {
      {"select xmlparse(document x) from dual", "document", RPT_DOCUMENT},
      {"select xmlserialize(content x) from dual", "content", RPT_CONTENT},
      {"select xmlparse(doc x) from dual", "doc", RPT_IdentifierNotConvertedToKeyword},
      {"select xmlpi(name x) from dual", "name", RPT_NAME},
      {"select xmlpi(evalname x) from dual", "evalname", RPT_EVALNAME},
      {"select xmlelement(name e) from dual", "name", RPT_NAME},
      {"select xmlelement(evalname e) from dual", "evalname", RPT_EVALNAME},
      {"select xmlforest(a as evalname b) from dual", "evalname", RPT_EVALNAME},
      {"select xmlpi(nam x) from dual", "nam", RPT_IdentifierNotConvertedToKeyword},
      {"select xmlelement(nam e) from dual", "nam", RPT_IdentifierNotConvertedToKeyword},
  };
  for (const auto& c : cases) {
    // Stops at the first input that fails to parse, because looking up a token's kind makes sense
    // only after a successful parse. The rows with doc and nam must also get past this line.
    ASSERT_TRUE(Parse(c.input)) << c.input;
    EXPECT_EQ(KindOf(c.word), c.kind) << c.input;
  }
}

// The core builds the tables on the first API call; a parser made on another
// thread at that moment must neither build a second table nor see half of
// one. Exits 0 when each table was built once, by one side.
void RaceCoreAndParser() {
  // Start gate for the two threads: each adds one and then spins until the count reaches 2, so
  // neither begins building before the other is running.
  std::atomic<int> ready(0);
  // Plain variables are enough for the results, because each is written by one thread and read
  // only after both joins.
  bool core_built = false;
  // The slots follow the order of the SetupOnce calls in the host thread, and the later check
  // needs all six when the core reports no build.
  bool host_built[6] = {false, false, false, false, false, false};
  // Captures the locals by reference, which is valid because both threads are joined before the
  // function ends.
  std::thread core([&] {
    ++ready;
    // Spins instead of sleeping so that both threads leave the gate at nearly the same moment,
    // which makes the builds likely to overlap.
    while (ready.load() < 2) {
    }
    core_built = BuildBuiltinReservedWordTables();
  });
  std::thread host([&] {
    ++ready;
    while (ready.load() < 2) {
    }
    // Each call tells whether it built the table itself. False means the table was already
    // provided, here by the core thread.
    host_built[0] = OraSeparatorParser::SetupOnce();
    host_built[1] = OraSqlPlusParser::SetupOnce();
    host_built[2] = OraParser::SetupOnce();
    host_built[3] = PgSqlSeparatorParser::SetupOnce();
    host_built[4] = PgSqlParser::SetupOnce();
    host_built[5] = XSpecsParser::SetupOnce();
    // Constructs a parser while the core thread may still be building, so that construction is
    // part of the race too.
    OraParser p;
  });
  // Both joins must come before the checks below, which read the results and the static tables
  // without any locking.
  core.join();
  host.join();
  // Whichever side won, the tables must exist by now.
  bool ok = OraSeparatorParser::m_ResWordList != nullptr && OraSqlPlusParser::m_ResWordList != nullptr &&
            OraParser::m_ResWordList != nullptr && XSpecsParser::m_ResWordList != nullptr;
  // The core builds the other built-in languages' tables too, so it may
  // report a build even when this thread built every table it asked for.
  ok = ok && (core_built || (host_built[0] && host_built[1] && host_built[2] && host_built[3] && host_built[4] &&
                             host_built[5]));
  // Asking again must build nothing. A true result here would mean that a table was built a second
  // time, or had not been finished during the race.
  ok = ok && !OraSeparatorParser::SetupOnce() && !OraSqlPlusParser::SetupOnce() && !OraParser::SetupOnce();
  // Neither thread asks for the XPath table by name, so finding it built shows that one of the
  // calls above set it up as part of its own work.
  ok = ok && XPathParser::m_ResWordList != nullptr && !XPathParser::SetupOnce();
  ok = ok && !PgSqlSeparatorParser::SetupOnce() && !PgSqlParser::SetupOnce() && !XSpecsParser::SetupOnce();
  // Checked last: with every table in place, the core's own entry point must also report that it
  // had nothing left to build.
  ok = ok && !BuildBuiltinReservedWordTables();
  // Ends the child process here, and the exit code is the only result the parent test sees. Both
  // threads have already been joined, so none is still running at exit.
  std::exit(ok ? 0 : 1);
}

// Run in a fresh process, where no table exists yet.
TEST(OraParserTables, ParserMadeDuringTheCoresFirstBuildSharesItsTables) {
  // The "threadsafe" style starts the test program anew for the child. A plain fork would inherit
  // the tables that earlier tests had built, every build call would then return false, and the
  // check that one side did the building would fail.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child has to end through a normal exit with code 0, so a crash inside the race fails the
  // test just as a wrong result does.
  EXPECT_EXIT(RaceCoreAndParser(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zk7test
