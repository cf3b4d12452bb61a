// The DB2 for z/OS OLAP, aggregate and XML functions, sort keys, ROW CHANGE,
// sequence references and the character CAST types, with their name checks.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// The select item of "SELECT <e> FROM T".
std::string Item(ZosFixture& f, const std::string& e) {
  // Adding FROM T makes a complete statement and also supplies the From node that ends the cut
  // below.
  f.Parse("SELECT " + e + " FROM T");
  std::string t = Inner(f.Tree());
  // The tail starts with the brackets that close SelectItem, SelectList, SelectListClause and
  // SelectClause, so the expression keeps its own closing brackets.
  const std::string head = "SelectItem(", tail = ")))) From(FROM ";
  std::size_t b = t.find(head), x = t.rfind(tail);
  // Searching for the tail from the end keeps a FROM inside the expression from ending the cut
  // early. Without both marks in the right order the full tree comes back, so a failed row shows
  // everything that was parsed.
  return b != std::string::npos && x != std::string::npos && x > b ? t.substr(b + head.size(), x - b - head.size()) : t;
}

// One row for Item: the text put after SELECT, the cut-out tree, and the notes and messages of the
// whole statement.
struct ItemCase {
  std::string expr, tree, notes, messages;
};

// Which OLAP names pass depends on the OVER clause. With ORDER BY inside, RANK, DENSE_RANK,
// DENSERANK and ROW_NUMBER pass and RANKS gets a message; without it RANK() OVER () is refused, as
// ROW_NUMBER or ROWNUMBER is expected. Aggregates are checked the same way: ALL needs a name from
// the listed set, and * needs COUNT or COUNT_BIG. A refused name still yields the full tree and,
// for OLAP calls, the note.
TEST_F(ZosFixture, OlapAggregatesAndReferences) {
  // Small differences in shape matter here. PARTITION BY A, B wraps both keys in an outer Expr,
  // while PARTITION BY A has just the one Expr. The empty brackets of an OLAP call form
  // ParamListEmpty, unlike those of a plain call such as S.F(), which print as ( ). A length sits
  // in Size for VARCHAR and CHARACTER LARGE OBJECT but stays bare for CLOB, and CODEUNITS32 brings
  // a note where OCTETS brings none.
  const std::vector<ItemCase> cases = {
      {"ROW_NUMBER() OVER (PARTITION BY A, B ORDER BY C DESC NULLS LAST)",
       "Expr(QName(ROW_NUMBER ParamListEmpty(( )) AnalyticFunctionClause(OVER ( AnalyticFunctionQueryPartition("
       "PARTITION BY Expr(Expr(QName(A)) , Expr(QName(B)))) OrderByClause(ORDER BY OrderByList(OrderByItem("
       "Expr(QName(C)) DESC NULLS LAST))) ))))", "/9.1.0//OLAP-specification", ""},
      {"RANK() OVER (ORDER BY C)",
       "Expr(QName(RANK ParamListEmpty(( )) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY OrderByList("
       "OrderByItem(Expr(QName(C))))) ))))", "/9.1.0//OLAP-specification", ""},
      {"RANK() OVER ()", "Expr(QName(RANK ParamListEmpty(( )) AnalyticFunctionClause(OVER ( ))))",
       "/9.1.0//OLAP-specification", "1:Expecting: ROW_NUMBER, ROWNUMBER"},
      // SYSIBM in front: the name after the dot is the one checked.
      {"SYSIBM.ROW_NUMBER() OVER (ORDER BY C)",
       "Expr(QName(SYSIBM . ROW_NUMBER ParamListEmpty(( )) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(C))))) ))))", "/9.1.0//OLAP-specification", ""},
      {"SYSIBM.RANK() OVER (ORDER BY C)",
       "Expr(QName(SYSIBM . RANK ParamListEmpty(( )) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(C))))) ))))", "/9.1.0//OLAP-specification", ""},
      {"SYSIBM.DENSE_RANK() OVER (PARTITION BY A ORDER BY C)",
       "Expr(QName(SYSIBM . DENSE_RANK ParamListEmpty(( )) AnalyticFunctionClause(OVER ( "
       "AnalyticFunctionQueryPartition(PARTITION BY Expr(QName(A))) OrderByClause(ORDER BY OrderByList(OrderByItem("
       "Expr(QName(C))))) ))))", "/9.1.0//OLAP-specification", ""},
      {"SYSIBM.DENSERANK() OVER (ORDER BY C)",
       "Expr(QName(SYSIBM . DENSERANK ParamListEmpty(( )) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(C))))) ))))", "/9.1.0//OLAP-specification", ""},
      {"SYSIBM.ROWNUMBER() OVER ()",
       "Expr(QName(SYSIBM . ROWNUMBER ParamListEmpty(( )) AnalyticFunctionClause(OVER ( ))))",
       "/9.1.0//OLAP-specification", ""},
      {"SYSIBM.RANK() OVER ()", "Expr(QName(SYSIBM . RANK ParamListEmpty(( )) AnalyticFunctionClause(OVER ( ))))",
       "/9.1.0//OLAP-specification", "1:Expecting: ROW_NUMBER, ROWNUMBER"},
      {"SYSIBM.RANKS() OVER (ORDER BY C)",
       "Expr(QName(SYSIBM . RANKS ParamListEmpty(( )) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(C))))) ))))", "/9.1.0//OLAP-specification",
       "1:Expecting: RANK, DENSE_RANK, DENSERANK"},
      {"STDDEV_SAMP(ALL A)", "Expr(QName(STDDEV_SAMP ( ParamList(Param(ParamMode(ALL) Expr(QName(A)))) )))",
       "/9.1.0//STDDEV_SAMP", ""},
      {"F(ALL A)", "Expr(QName(F ( ParamList(Param(ParamMode(ALL) Expr(QName(A)))) )))", "",
       "1:Expecting: AVG, COVARIANCE, COVARIANCE_SAMP, STDDEV, STDDEV_SAMP, MAX, MIN, SUM, VAR, VARIANCE, VARIANCE_SAMP"},
      {"F(*)", "Expr(QName(F ( ParamList(Param(Expr(QName(*)))) )))", "", "1:Expecting: COUNT, COUNT_BIG"},
      {"NEXT VALUE FOR S.Q", "Expr(NEXT VALUE FOR QName(S . Q))", "", ""},
      {"ROW CHANGE TOKEN FOR T", "Expr(ROW CHANGE TOKEN FOR Expr(QName(T)))", "/9.1.0//ROW CHANGE expression", ""},
      {"CAST(A AS VARCHAR(10 CODEUNITS32) CCSID UNICODE)",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(VARCHAR) ( Size(10 CODEUNITS32) ) CCSID "
       "UNICODE))) )))", "/9.1.0//CODEUNITS32", ""},
      {"CAST(A AS SYSIBM.CHAR VARYING(5))",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(SYSIBM . Identifier(CHAR VARYING)) ( "
       "Size(5) )))) )))", "", ""},
      // The large-object length holds its multiplier and units.
      {"CAST(A AS SYSIBM.CHARACTER LARGE OBJECT(1 M CODEUNITS32))",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(SYSIBM . Identifier(CHARACTER LARGE "
       "OBJECT)) ( Size(1 M CODEUNITS32) )))) )))", "/9.1.0//CODEUNITS32", ""},
      {"XMLCAST(A AS SYSIBM.CHAR LARGE OBJECT CCSID UNICODE FOR MIXED DATA)",
       "Expr(QName(XMLCAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(SYSIBM . Identifier(CHAR LARGE "
       "OBJECT)) CCSID UNICODE FOR MIXED DATA))) )))", "/9.1.0//XMLCAST", ""},
      {"CAST(A AS SYSIBM.CLOB(2 K OCTETS))",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(SYSIBM . CLOB) ( 2 K OCTETS )))) )))", "",
       ""},
  };
  // Item has to run first in each round, because Notes and Messages report on the parse it has
  // just made. The expression is added to each check so that a failure names its row.
  for (const ItemCase& c : cases) {
    EXPECT_EQ(Item(*this, c.expr), c.tree) << c.expr;
    EXPECT_EQ(Notes(), c.notes) << c.expr;
    EXPECT_EQ(Messages(), c.messages) << c.expr;
  }
  // The table compares text only, and token kinds do not show in it. These calls parse again to
  // check the kind that the parser leaves on single words.
  Item(*this, "CAST(A AS VARCHAR(1))");
  EXPECT_EQ(KindOf("VARCHAR"), "KeywordIdentifier");
  // The kind of SYSIBM depends on what follows it. Before a large object type of several words it
  // stays Identifier_, and the type's own last word becomes KeywordIdentifier.
  Item(*this, "CAST(A AS SYSIBM.CHARACTER LARGE OBJECT(1 M CODEUNITS32))");
  EXPECT_EQ(KindOf("SYSIBM"), "Identifier_");
  EXPECT_EQ(KindOf("OBJECT"), "KeywordIdentifier");
  // Before VARCHAR, and before RANK below, the same qualifier becomes KeywordIdentifier instead.
  Item(*this, "CAST(A AS SYSIBM.VARCHAR(10))");
  EXPECT_EQ(KindOf("SYSIBM"), "KeywordIdentifier");
  Item(*this, "SYSIBM.RANK() OVER (ORDER BY C)");
  EXPECT_EQ(KindOf("SYSIBM"), "KeywordIdentifier");
}

// Covers XML calls whose arguments go beyond a plain list. PASSING opens an XmlqueryArgsClause
// behind the ParamList, and the ORDER BY of XMLAGG likewise stands after the ParamList but inside
// the call's brackets. With PASSING, XMLQUERY gets its own note and no message, whereas
// XMLQUERY(A) in the expression tests is refused as a normal function.
TEST_F(ZosFixture, XmlFunctions) {
  // XMLPARSE has a ParamMode on both sides of its operand, DOCUMENT before and STRIP WHITESPACE
  // after, so the order of children in Param carries meaning.
  const std::vector<ItemCase> cases = {
      {"XMLQUERY('/a' PASSING D AS \"x\" EMPTY ON EMPTY)",
       "Expr(QName(XMLQUERY ( ParamList(Param(Expr('/a'))) XmlqueryArgsClause(XmlPassingClause(PASSING XmlqueryArg("
       "Expr(QName(D)) Alias(AS QName(\"x\")))) XmlqueryEmptySequence(EMPTY ON EMPTY)) )))",
       "/9.1.0//XMLQUERY function", ""},
      {"XMLPARSE(DOCUMENT D STRIP WHITESPACE)",
       "Expr(QName(XMLPARSE ( ParamList(Param(ParamMode(DOCUMENT) Expr(QName(D)) ParamMode(STRIP WHITESPACE))) )))",
       "/9.1.0//XMLPARSE function", ""},
      {"SYSIBM.XML2CLOB(D)", "Expr(QName(SYSIBM . XML2CLOB ( ParamList(Param(Expr(QName(D)))) )))", "", ""},
      {"XMLAGG(D ORDER BY E DESC)",
       "Expr(QName(XMLAGG ( ParamList(Param(Expr(QName(D)))) OrderByClause(ORDER BY OrderByList(OrderByItem("
       "Expr(QName(E)) DESC))) )))", "", ""},
  };
  // The checks do not stop the test on a mismatch, so one run reports every row that differs.
  for (const ItemCase& c : cases) {
    EXPECT_EQ(Item(*this, c.expr), c.tree) << c.expr;
    EXPECT_EQ(Notes(), c.notes) << c.expr;
    EXPECT_EQ(Messages(), c.messages) << c.expr;
  }
  // These rows are whole statements, because Item fixes the text to FROM T and keeps only the
  // select item, which would hide XMLTABLE in a FROM clause and XMLEXISTS in a WHERE clause. The
  // XMLTABLE row expects two notes in a set order, the one for the SELECT before the one for the
  // function. Its columns print flat within XmltableColumnSpecs: N has FOR ORDINALITY and no type,
  // V has a type, a Size and a PATH.
  RunCases(*this, {
      {"SELECT X.* FROM XMLTABLE('/r' PASSING D COLUMNS N FOR ORDINALITY, V VARCHAR(9) PATH '@v') AS X",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(X . *)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(XMLTABLE ( ParamList(Param(Expr('/r'))) XmlqueryArgsClause(XmlPassingClause("
       "PASSING XmlqueryArg(Expr(QName(D))))) XmltableColumnSpecs(COLUMNS QName(N) FOR ORDINALITY , QName(V) "
       "QName(VARCHAR) ( Size(9) ) PATH '@v') ))) Alias(AS QName(X)))))))",
       "/9.1.0//SELECT FROM XMLTABLE|/9.1.0//XMLTABLE function", ""},
      {"SELECT * FROM T WHERE XMLEXISTS('/a' PASSING D)",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(T))))) Where(WHERE Expr(Expr(QName(XMLEXISTS ( ParamList(Param(Expr('/a'))) "
       "XmlqueryArgsClause(XmlPassingClause(PASSING XmlqueryArg(Expr(QName(D))))) )))))))",
       "/9.1.0//XMLEXISTS predicate", ""},
      {"SELECT * FROM T ORDER BY A DESC, B",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(T))))) OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(A)) DESC) , "
       "OrderByItem(Expr(QName(B)))))))", "", ""},
  });
}

}  // namespace
}  // namespace zk7test

namespace zk7test {
namespace {

// Covers the constructors, where AS can mean two things. In XMLFOREST and XMLATTRIBUTES it gives
// an Alias, so A AS B names a column, while in XMLSERIALIZE it leads to a DataType. A grammar
// change that lets one reading win everywhere breaks rows on the other side.
TEST_F(ZosFixture, XmlConstructors) {
  // OPTION is checked against the arguments before it: the first row has XMLATTRIBUTES and B and
  // passes, the second has only NAME E and gets a message, though its tree and both notes are
  // still complete. VERSION is checked by value, so '2.0' is kept in the tree and reported. As in
  // CAST, the CLOB length prints bare and the BLOB length inside Size.
  const std::vector<ItemCase> cases = {
      {"XMLELEMENT(NAME \"e\", XMLATTRIBUTES(A AS \"a\"), B OPTION NULL ON NULL)",
       "Expr(QName(XMLELEMENT ( ParamList(Param(ParamMode(NAME) Expr(QName(\"e\"))) , Param(Expr(QName(XMLATTRIBUTES ( "
       "ParamList(Param(Expr(QName(A)) Alias(AS QName(\"a\")))) )))) , Param(Expr(QName(B)))) "
       "XmlelementOptions(OPTION XmlelementOptionsItem(NULL ON NULL)) )))",
       "/8.1.0//XMLELEMENT function|/9.1.0//OPTION clause", ""},
      {"XMLELEMENT(NAME E OPTION EMPTY ON NULL)",
       "Expr(QName(XMLELEMENT ( ParamList(Param(ParamMode(NAME) Expr(QName(E)))) XmlelementOptions(OPTION "
       "XmlelementOptionsItem(EMPTY ON NULL)) )))", "/8.1.0//XMLELEMENT function|/9.1.0//OPTION clause",
       "1:The OPTION clause can only be specified if at least one xmlattributes-function or element-content-expression "
       "is specified"},
      {"XMLPI(NAME P, 'x')",
       "Expr(QName(XMLPI ( ParamList(Param(ParamMode(NAME) Expr(QName(P))) , Param(Expr('x'))) )))",
       "/9.1.0//XMLPI function", ""},
      {"XMLSERIALIZE(CONTENT D AS CLOB(1 M) VERSION '1.0')",
       "Expr(QName(XMLSERIALIZE ( ParamList(Param(ParamMode(CONTENT) Expr(QName(D)) AS DataType(QName(CLOB) ( 1 M )) "
       "XmlserializeDeclaration(VERSION '1.0'))) )))", "/9.1.0//XMLSERIALIZE function", ""},
      {"XMLSERIALIZE(D AS CLOB VERSION '2.0')",
       "Expr(QName(XMLSERIALIZE ( ParamList(Param(Expr(QName(D)) AS DataType(QName(CLOB)) XmlserializeDeclaration("
       "VERSION '2.0'))) )))", "/9.1.0//XMLSERIALIZE function", "1:Expecting: '1.0'"},
      {"SYSIBM.XMLFOREST(A AS \"a\", B)",
       "Expr(QName(SYSIBM . XMLFOREST ( ParamList(Param(Expr(QName(A)) Alias(AS QName(\"a\"))) , Param(Expr(QName(B)))) )))",
       "", ""},
      {"XMLMODIFY(D)", "Expr(QName(XMLMODIFY ( ParamList(Param(Expr(QName(D)))) )))", "/10.0.0//XMLMODIFY", ""},
      // An alias reads as no XMLCAST target of a distinct type.
      {"XMLFOREST(A AS B)", "Expr(QName(XMLFOREST ( ParamList(Param(Expr(QName(A)) Alias(AS QName(B)))) )))", "", ""},
      {"XMLSERIALIZE(D AS BLOB(1 M))",
       "Expr(QName(XMLSERIALIZE ( ParamList(Param(Expr(QName(D)) AS DataType(QName(BLOB) ( Size(1 M) )))) )))",
       "/9.1.0//XMLSERIALIZE function", ""},
  };
  // The same three checks as for the other Item tables: tree first, then the notes and messages of
  // that parse.
  for (const ItemCase& c : cases) {
    EXPECT_EQ(Item(*this, c.expr), c.tree) << c.expr;
    EXPECT_EQ(Notes(), c.notes) << c.expr;
    EXPECT_EQ(Messages(), c.messages) << c.expr;
  }
}

TEST_F(ZosFixture, IdentifierRecovery) {
  // A keyword where a name belongs becomes an identifier; a reserved one is
  // refused only in a chunk with a target version of its own.
  Parse("SELECT CHAR(A) FROM T");
  EXPECT_EQ(Messages(), "");
  // CHAR ends as Identifier_ here, unlike a type name such as VARCHAR in a CAST, which becomes
  // KeywordIdentifier.
  EXPECT_EQ(KindOf("CHAR"), "Identifier_");
  // A version other than 0 makes it the chunk's own, so the same statement now brings a level 2
  // message for CHAR.
  chunk->SetOwnTargetSqlVersion(1);
  Parse("SELECT CHAR(A) FROM T");
  EXPECT_EQ(Messages(), "2:Invalid identifier (it's in reserved words list): CHAR");
  // Back to 0, so that the reserved word check plays no part in the completion step.
  chunk->SetOwnTargetSqlVersion(0);
  // The completion stop word reports what may stand there and ends the parse.
  EXPECT_FALSE(Parse("SELECT * FROM T WHERE zk7_stop_parsing_here"));
  // Only the first 12 characters, the exact length of "1:Expecting:", are compared. The list of
  // words behind them may change with the grammar without breaking this test.
  EXPECT_EQ(Messages().substr(0, 12), "1:Expecting:");
}

}  // namespace
}  // namespace zk7test
