// Rules 200..599 of the Oracle grammar through the deep parse: table
// expressions, INTO lists, call arguments with their function-name checks,
// built-in type names, CREATE RESTORE POINT and CREATE TRIGGER. (Statements,
// names and expressions around them come from temporary stand-in rules until
// their own ranges are written.)
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "dialects/oracle/ora_parser.h"
#include "model/doc_chunk_access.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"
#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. The rows use
// the fixture's Case, whose columns run input, tree part, version notes, messages. The tests for
// rules 600 and up declare their own Case with messages ahead of notes, so a row moved between the
// two needs those columns swapped.
struct OraGrammar200 : zk7test::OraGrammarFixture {};
using zk7test::Case;
using zk7test::RunCases;

}  // namespace

// Each type is tried as the target of a CAST, so its own note follows the CAST note. The version
// can depend on how the name is qualified: sys.uritype is noted with 9.0.1 but uritype.foo with
// 10.1.0, while sys.anydata and anydata.foo share 9.0.1. A type can also draw a message without
// failing the parse, as rnumber does.
TEST_F(OraGrammar200, BuiltInTypeNamesCarryTheirVersions) {
  // The note that CAST itself leaves on AS. It opens the expected notes of every row, including
  // rows such as long raw that expect nothing after it.
  const char* cast_note = "/8.0.5///[XML]CAST ( expression AS type )@as";
  struct TypeCase {
    // Spliced into the SQL as written, so it may hold several words or a qualified name.
    const char* type;
    // A fragment of the printed tree. A name of several words sits in one Identifier inside the
    // QName, as in QName(Identifier(long raw)). A single word sits directly in the QName, and a
    // qualified name keeps its dot as a separate element, as in QName(sys . anydata).
    const char* tree_part;
    // Begins with the '|' that separates notes, because it is appended straight to the CAST note;
    // an empty string means the type adds none. In /0/8.1.5/Migrate to LOB/LONG VARCHAR the
    // slashes divide the supported version, the deprecated version, the hint and the text, after
    // an empty first field.
    const char* type_note;  // the type's own note, after the CAST note (on AS)
    // Compared as a whole, so an unexpected warning fails the row just as a missing one does.
    const char* messages;
  } cases[] = {
      {"character large object", "Param(Expr(QName(c1)) as DataType(QName(Identifier(character large object))))",
       "|/8.0.5///CHARACTER LARGE OBJECT@character large object", ""},
      {"clob", "Param(Expr(QName(c1)) as DataType(QName(clob)))", "|/8.0.5///CLOB@clob", ""},
      {"long", "Param(Expr(QName(c1)) as DataType(QName(long)))", "|/7.0.0/8.1.5/Migrate to LOB/LONG@long", ""},
      {"long varchar", "QName(Identifier(long varchar))", "|/0/8.1.5/Migrate to LOB/LONG VARCHAR@long varchar", ""},
      {"long raw", "QName(Identifier(long raw))", "", ""},
      {"sys.anydata", "QName(sys . anydata)", "|/9.0.1///ANYDATA@sys.anydata", ""},
      {"anydata.foo", "QName(anydata . foo)", "|/9.0.1///ANYDATA@anydata.foo", ""},
      {"uritype.foo", "QName(uritype . foo)", "|/10.1.0///URITYPE@uritype.foo", ""},
      {"sys.uritype", "QName(sys . uritype)", "|/9.0.1///URITYPE@sys.uritype", ""},
      {"pls", "QName(pls)", "|/7.3.0///PLS_INTEGER@pls", ""},
      {"rnumber", "QName(rnumber)", "", "2:Only allowed in Oracle forms"},
      {"national char varying", "QName(Identifier(national char varying))",
       "|/8.0.5///NATIONAL CHAR VARYING@national char varying", ""},
      {"simple_integer", "QName(simple_integer)", "|/11.1.0///SIMPLE_INTEGER@simple_integer", ""},
      {"double precision", "QName(Identifier(double precision))", "", ""},
  };
  for (const TypeCase& c : cases) {
    std::string input = std::string("select cast(c1 as ") + c.type + ") from tb";
    // EXPECT instead of ASSERT lets the remaining types run after one has failed. The input is
    // streamed into each check because all rows fail on the same source lines and could not be
    // told apart otherwise.
    EXPECT_TRUE(Parse(input)) << input << " " << Messages();
    // Contains answers with an empty string when the fragment is found, hence the comparison with
    // "" and not with true.
    EXPECT_EQ(Contains(c.tree_part), "") << input;
    // For clob the expected text becomes /8.0.5///[XML]CAST ( expression AS type
    // )@as|/8.0.5///CLOB@clob. cast_note is a plain pointer, so the right operand has to be a
    // std::string for + to join the two.
    EXPECT_EQ(Notes(), cast_note + std::string(c.type_note)) << input;
    EXPECT_EQ(Messages(), c.messages) << input;
  }
}

// Checks token kinds, which the printed trees cannot show because a token appears there as its
// text. KindOf and NoteHolder look at the latest parse, so each group of checks follows its own
// Parse. That Parse is under ASSERT, since lookups after a failed parse would say nothing about
// the type name.
TEST_F(OraGrammar200, TypeNameKeywordsBecomeKeywordIdentifiers) {
  ASSERT_TRUE(Parse("select cast(c1 as character large object) from tb"));
  // Every word of the multi-word type changes kind, not just the first one.
  for (const char* w : {"character", "large", "object"}) EXPECT_EQ(KindOf(w), RPT_KeywordIdentifier) << w;
  ASSERT_TRUE(Parse("select cast(c1 as sys.anydata) from tb"));
  EXPECT_EQ(KindOf("sys"), RPT_KeywordIdentifier);
  EXPECT_EQ(KindOf("anydata"), RPT_KeywordIdentifier);
  ASSERT_TRUE(Parse("select cast(c1 as anydata.foo) from tb"));
  EXPECT_EQ(KindOf("anydata"), RPT_KeywordIdentifier);
  // foo is a member name behind the type word and must not be turned into a keyword identifier
  // with it. The check is only that its kind differs, so the exact kind of an ordinary name is
  // left open.
  EXPECT_NE(KindOf("foo"), RPT_KeywordIdentifier);
  // LONG VARCHAR's note sits on the multi-word name, LONG's on the type name.
  ASSERT_TRUE(Parse("select cast(c1 as long varchar) from tb"));
  // NoteHolder finds a note by its text and gives the kind of the node that carries it. The
  // two-word name has an Identifier node to hold the note; the single word long has none, so there
  // the QName carries it.
  EXPECT_EQ(NoteHolder("LONG VARCHAR"), RPN_Identifier);
  ASSERT_TRUE(Parse("select cast(c1 as long) from tb"));
  EXPECT_EQ(NoteHolder("LONG"), RPN_QName);
}

// Special argument forms are parsed even for functions that do not allow them, and a check on the
// function name then adds a message. So chr(c1 using nchar_cs) and upper(c1 using nchar_cs) give
// trees of the same shape, and only the second has the USING message. Version notes do not depend
// on that check: max(c1 ignore nulls) gets its 10.1.0 note as well as the message.
TEST_F(OraGrammar200, CallArgumentsAndTheirFunctionNameChecks) {
  // The function name decides how the same tokens are read: c1 as x1 gives DataType(QName(x1)) in
  // cast but Alias(as QName(x1)) in xmlforest. One call can collect several messages, joined by
  // '|'. For xmlFoo(entityescaping name x1) the alias message comes first and the one about the
  // function second, with the name in upper case although the input is mixed. A row may give the
  // whole statement or just the fragment that matters.
  const Case cases[] = {
      {"select xmlforest(c1 as x1, c2 as y1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(xmlforest ( ParamList(Param(Expr(QName(c1)) Alias(as QName(x1))) , Param(Expr(QName(c2)) Alias(as QName(y1)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select xmlforest(c1 x1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(xmlforest ( ParamList(Param(Expr(QName(c1)) Alias(QName(x1)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "////alias without AS@x1", ""},
      {"select upper(c1 x1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(upper ( ParamList(Param(Expr(QName(c1)) Alias(QName(x1)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "////alias without AS@x1",
       "1:an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)"},
      // AS and a name in a call that takes no alias: the same tokens read as
      // AS EVALNAME and, for a first argument, as CAST or TREAT with a type;
      // when no reading fits the function the alias error is the one given.
      {"select upper(c1 as x1) from tb", "QName(upper ( ParamList(Param(Expr(QName(c1)) Alias(as QName(x1)))) ))", "",
       "1:AS followed by an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)"},
      {"select upper(c1, c2 as x1) from tb",
       "ParamList(Param(Expr(QName(c1))) , Param(Expr(QName(c2)) Alias(as QName(x1))))", "",
       "1:AS followed by an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)"},
      {"select upper(c1 as evalname x1) from tb", "Param(Expr(QName(c1)) Alias(as Expr(evalname Expr(QName(x1)))))", "",
       "1:AS followed by an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)"},
      {"begin p1(c1 as x1); end;", "Param(Expr(QName(c1)) Alias(as QName(x1)))", "",
       "1:AS followed by an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)"},
      {"select cast(c1 as x1) from tb", "QName(cast ( ParamList(Param(Expr(QName(c1)) as DataType(QName(x1)))) ))",
       "/8.0.5///[XML]CAST ( expression AS type )@as", ""},
      {"select xmlforest(c1 as x1) from tb", "Param(Expr(QName(c1)) Alias(as QName(x1)))", "", ""},
      {"select xmlattributes(entityescaping c1 as evalname x1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(xmlattributes ( Entityescaping(entityescaping) ParamList(Param(Expr(QName(c1)) Alias(as Expr(evalname Expr(QName(x1)))))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select upper(entityescaping c1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(upper ( Entityescaping(entityescaping) ParamList(Param(Expr(QName(c1)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "",
       "1:UPPER is not expected here"},
      {"select xmlFoo(entityescaping name x1) from tb", "QName(xmlFoo (", "////alias without AS@x1",
       "1:an alias is not allowed here (reserved for XMLCOLATTVAL, XMLFOREST and XMLATTRIBUTES only)|"
       "1:XMLFOO is not expected here"},
      {"select f(p1 => 1, p2 => 2) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(f ( ParamList(Param(ParamName(QName(p1) =>) Expr(1)) , Param(ParamName(QName(p2) =>) Expr(2))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))",
       "", ""},
      {"select f(cursor => 1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(f ( ParamList(Param(ParamName(QName(cursor) =>) Expr(1))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "",
       "3:The name of the identifier might conflict with a keyword"},
      {"select f(distinct c1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(f ( ParamList(Param(ParamMode(distinct) Expr(QName(c1)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select f() from tb", "f ParamListEmpty(( ))", "", ""},
      {"select xmlelement() from tb", "xmlelement ParamListEmpty(( ))", "",
       "1:XMLELEMENT or EVALNAME as a function name are not expected here"},
      {"select first_value(c1 ignore nulls) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(first_value ( ParamList(Param(Expr(QName(c1)) ParamMode(ignore nulls))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))",
       "/10.1.0///first_value ( expression IGNORE NULLS )@ignore nulls", ""},
      {"select max(c1 ignore nulls) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(max ( ParamList(Param(Expr(QName(c1)) ParamMode(ignore nulls))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))",
       "/10.1.0///max ( expression IGNORE NULLS )@ignore nulls",
       "1:Only FIRST_VALUE and LAST_VALUE are valid with IGNORE NULLS"},
      {"select treat(c1 as number) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(treat ( ParamList(Param(Expr(QName(c1)) as DataType(QName(number)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "/9.0.1///TREAT ( expression AS type )@as", ""},
      {"select chr(c1 using nchar_cs) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(chr ( ParamList(Param(Expr(QName(c1)) CharacterSet(using QName(nchar_cs)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select upper(c1 using nchar_cs) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(upper ( ParamList(Param(Expr(QName(c1)) CharacterSet(using QName(nchar_cs)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "",
       "1:USING not allowed here (reserved for CHR and TRANSLATE only)"},
      {"select decompose(c1 canonical) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(decompose ( ParamList(Param(Expr(QName(c1)) ParamMode(canonical))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select upper(c1 compatibility) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(upper ( ParamList(Param(Expr(QName(c1)) ParamMode(compatibility))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "",
       "1:CANONICAL or COMPATIBILITY not allowed here (reserved for DECOMPOSE only)"},
      {"select trim(c1 from s1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(trim ( ParamList(Param(ParamMode(Expr(QName(c1)) from) Expr(QName(s1)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select trim(leading 'x' from s1) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(trim ( ParamList(Param(ParamMode(leading Expr('x') from) Expr(QName(s1)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select substr(c1 from c2) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(substr ( ParamList(Param(ParamMode(Expr(QName(c1)) from) Expr(QName(c2)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "",
       "1:FROM not allowed here (reserved for TRIM and EXTRACT only)"},
      {"select cluster_id(m1 using *) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(cluster_id ( ParamList(Param(Expr(QName(m1)))) MiningAttributeClause(using MiningAttribute(Expr(QName(*)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select feature_set(m1 using *) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(feature_set ( ParamList(Param(Expr(QName(m1)))) MiningAttributeClause(using MiningAttribute(Expr(QName(*)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select feature_set(m1, 3 using *) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(feature_set ( ParamList(Param(Expr(QName(m1))) , Param(Expr(3))) MiningAttributeClause(using MiningAttribute(Expr(QName(*)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select prediction(m1 cost model using *) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(prediction ( ParamList(Param(Expr(QName(m1)))) MiningAttributeClause(MiningCostModel(cost model) using MiningAttribute(Expr(QName(*)))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select xmlparse(content c1 wellformed) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(xmlparse ( ParamList(Param(ParamMode(content) Expr(QName(c1)) ParamMode(wellformed))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "",
       ""},
      {"select xmlagg(c1 order by c2) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(xmlagg ( ParamList(Param(Expr(QName(c1)))) OrderByClause(order by OrderByList(OrderByItem(Expr(QName(c2))))) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select xmlserialize(content c1 encoding 'UTF-8') from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(xmlserialize ( ParamList(Param(ParamMode(content) Expr(QName(c1)))) XmlserializeOptions(encoding Expr('UTF-8')) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))",
       "/11.1.0///ENCODING {xml_encoding_spec}@encoding 'UTF-8'", "1:ENCODING clause with a datatype other than BLOB"},
      {"select xmlserialize(content c1 as blob encoding 'UTF-8' indent size = 2 hide defaults) from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(xmlserialize ( ParamList(Param(ParamMode(content) Expr(QName(c1)) as DataType(QName(blob)))) XmlserializeOptions(encoding Expr('UTF-8') indent size = 2 hide defaults) ))))))) From(from TableRefList(TableRef(Expr(QName(tb))))))))",
       "/11.1.0///BLOB@blob|/11.1.0///ENCODING {xml_encoding_spec}@encoding 'UTF-8'|/11.1.0///INDENT params@indent size = "
       "2|/11.1.0///{HIDE|SHOW} DEFAULTS@hide defaults",
       ""},
  };
  // The last two rows belong together: ENCODING without an AS type draws the message about a
  // datatype other than BLOB, and adding as blob removes it while each further option contributes
  // a note of its own.
  RunCases(*this, std::begin(cases), std::end(cases));
}

// Three words that are keywords elsewhere end up with three different kinds, depending on the part
// they play in the argument.
TEST_F(OraGrammar200, KeywordWordsOfArgumentsGetTheirKinds) {
  ASSERT_TRUE(Parse("select trim(leading 'x' from s1) from tb"));
  // LEADING is syntax of TRIM here and keeps its own keyword kind.
  EXPECT_EQ(KindOf("leading"), RPT_LEADING);
  ASSERT_TRUE(Parse("select f(cursor => 1) from tb"));
  // In front of => the word is a parameter name, so CURSOR becomes a plain identifier. The same
  // input draws the warning that the name might conflict with a keyword.
  EXPECT_EQ(KindOf("cursor"), RPT_Identifier_);
  ASSERT_TRUE(Parse("select chr(c1 using nchar_cs) from tb"));
  // The character set after USING stands inside a QName like a name, yet its token is marked as a
  // keyword identifier and not as a plain one.
  EXPECT_EQ(KindOf("nchar_cs"), RPT_KeywordIdentifier);
}

TEST_F(OraGrammar200, TableExpressionsAndIntoLists) {
  // An outer join mark wraps the table expression in one more Expr, and with blanks in it, as in (
  // + ), the blanks stay visible in tree and note. The note text tells TABLE ( expression ) from
  // TABLE ( query ). SEED without a value gets two notes, one for SEED and one for the absent
  // value, while seed (3) gets one. The note for THE starts with 8.0.5 and not with a slash, so
  // its first field is filled too.
  const Case cases[] = {
      {"from tb sample block (10, 5) seed",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(tb)) TableRefSampleClause(sample block ( Expr(10) , TableRefSampleAdjoining(Expr(5)) ) TableRefSampleSeed(seed))))))",
       "/8.1.5///SAMPLE [BLOCK] ( value )@sample block (10, 5) seed|////Number of adjoining rows or blocks@5|"
       "/10.1.0///SEED@seed|////SEED without seed_value@seed",
       ""},
      {"from tb sample (10) seed (3)",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(tb)) TableRefSampleClause(sample ( Expr(10) ) TableRefSampleSeed(seed ( Expr(3) )))))))",
       "/8.1.5///SAMPLE [BLOCK] ( value )@sample (10) seed (3)|/10.1.0///SEED ( value )@seed (3)", ""},
      {"from table(x) (+)",
       "Chunk(Todo(from TableRefList(TableRef(Expr(Expr(QName(table ( ParamList(Param(Expr(QName(x)))) ))) OuterJoin((+)))))))",
       "/8.0.5///TABLE ( expression ) (+)@table(x) (+)", ""},
      {"from table(x) ( + )",
       "Chunk(Todo(from TableRefList(TableRef(Expr(Expr(QName(table ( ParamList(Param(Expr(QName(x)))) ))) OuterJoin(( + )))))))",
       "/8.0.5///TABLE ( expression ) (+)@table(x) ( + )", ""},
      {"from table(x)",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(table ( ParamList(Param(Expr(QName(x)))) )))))))", "/8.0.5///TABLE ( expression )@table(x)",
       ""},
      {"from the(select x from tb)",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(the ( ParamList(Param(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(from TableRefList(TableRef(Expr(QName(tb)))))))) )))))))",
       "8.0.5/8.1.5///THE ( subquery )@the(select x from tb)", ""},
      {"from table(select x from tb) (+)", "OuterJoin((+))", "/8.0.5///TABLE ( query ) (+)@table(select x from tb) (+)", ""},
      {"from tb partition (p1)",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(tb)) TableRefPartition(partition ( Expr(QName(p1)) ))))))",
       "/8.0.5///[SUB]PARTITION ( expression )@partition (p1)", ""},
      {"from tb partition for (1, 2)",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(tb)) TableRefPartition(partition for ( KeyValues(Expr(Expr(1) , Expr(2))) ))))))",
       "/11.1.0///[SUB]PARTITION FOR ( key_values_list )@partition for (1, 2)", ""},
      {"from tb@lnk",
       "Chunk(Todo(from TableRefList(TableRef(Expr(QName(tb DbLink(@ DbLinkGlobalName(lnk))))))))", "", ""},
      {"lock table tb, tc in exclusive mode", "TableRefList(TableRef(Expr(QName(tb))) , TableRef(Expr(QName(tc))))", "",
       ""},
      {"select c1 into v1, v2 from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) IntoListClause(into QName(v1) , QName(v2)) From(from TableRefList(TableRef(Expr(QName(tb))))))))", "", ""},
      {"select c1 bulk collect into v1 from tb",
       "Stmt(Select(Expr(SelectClause(select SelectListClause(SelectList(SelectItem(Expr(QName(c1)))))) IntoListClause(bulk collect into QName(v1)) From(from TableRefList(TableRef(Expr(QName(tb))))))))",
       "/8.1.5///BULK COLLECT INTO@bulk collect into", ""},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
  // The rows above leave the tree of the last row behind, so the kind of THE needs a parse of its
  // own.
  ASSERT_TRUE(Parse("from the(select x from tb)"));
  EXPECT_EQ(KindOf("the"), RPT_KeywordIdentifier);
}

// The clauses can be newer than the statement: AS OF SCN and PRESERVE are noted with 11.1.0,
// CREATE RESTORE POINT with 10.2.0. GUARANTEE FLASHBACK DATABASE adds no note, which leaves the
// second row with the statement note alone.
TEST_F(OraGrammar200, RestorePoints) {
  const Case cases[] = {
      {"create restore point r as of scn 100 preserve",
       "Stmt(CreateRestorePoint(create restore point QName(r) as of scn Expr(100) preserve))",
       "/11.1.0///AS OF SCN/TIMESTAMP@as of scn 100|"
       "/10.2.0///CREATE RESTORE POINT statement@create restore point r as of scn 100 preserve|/11.1.0///PRESERVE@preserve",
       ""},
      {"create restore point r guarantee flashback database",
       "Stmt(CreateRestorePoint(create restore point QName(r) guarantee flashback database))",
       "/10.2.0///CREATE RESTORE POINT statement@create restore point r guarantee flashback database", ""},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

// Covers a simple trigger and two compound ones. In the simple trigger the closing semicolon
// belongs to the StmtList behind the block. In a compound trigger it comes after END and the
// optional label, directly in the TriggerBody.
TEST_F(OraGrammar200, Triggers) {
  // The declaration v number becomes the first statement of the compound trigger's list, as a
  // DeclSet, followed by a TimedBlock for each timing point. The timing words are nodes at the
  // head of a TimedBlock but plain tokens after its END: TriggerTiming(before)
  // TriggerType(statement) opens the block and before statement closes it. The third row has the
  // optional clauses in the order edition, FOLLOWS, ENABLE, each with its own version note.
  const Case cases[] = {
      {"create or replace trigger tr before insert on x begin null; end;",
       "Chunk(StmtList(Stmt(CreateTrigger(create or replace TriggerBody(trigger QName(tr) TriggerTiming(before) "
       "TriggerEvents(TriggerEvent(insert)) TriggerOn(on QName(x)) StmtList(Stmt(Block(begin StmtList(Stmt(NullStmt(null)) ;) end)) ;))))))",
       "", ""},
      {"create trigger tr for insert on x compound trigger v number; before statement is begin null; end before "
       "statement; after each row is begin null; end after each row; end tr;",
       "Stmt(CreateTrigger(create TriggerBody(trigger QName(tr) for TriggerEvents(TriggerEvent(insert)) TriggerOn(on QName(x)) CompoundTrigger(compound trigger) StmtList(Stmt(DeclSet(VariableDecl(QName(v) DataType(QName(number))) ;)) Stmt(TimedBlock(TriggerTiming(before) TriggerType(statement) is Stmt(Block(begin StmtList(Stmt(NullStmt(null)) ;) end)) before statement)) ; Stmt(TimedBlock(TriggerTiming(after) TriggerType(each row) is Stmt(Block(begin StmtList(Stmt(NullStmt(null)) ;) end)) after each row)) ;) end EndLabel(tr) ;)))",
       "/11.1.0///Compound trigger@compound trigger", ""},
      {"create trigger tr for insert or update on x forward crossedition follows p1, q1.c1 enable compound trigger "
       "instead of each row is begin null; end instead of each row; end;",
       "TriggerBody(trigger QName(tr) for TriggerEvents(TriggerEvent(insert) or TriggerEvent(update)) TriggerOn(on QName(x)) "
       "TriggerEdition(forward crossedition) TriggerFollows(follows QName(p1) , QName(q1 . c1)) Enable(enable) "
       "CompoundTrigger(compound trigger) StmtList(Stmt(TimedBlock(TriggerTiming(instead of) TriggerType(each row) is "
       "Stmt(Block(begin StmtList(Stmt(NullStmt(null)) ;) end)) instead of each row)) ;) end ;)",
       "/11.2.0///Trigger edition@forward crossedition|/11.1.0///FOLLOWS@follows p1, q1.c1|"
       "/11.1.0///ENABLE/DISABLE@enable|/11.1.0///Compound trigger@compound trigger",
       ""},
  };
  RunCases(*this, std::begin(cases), std::end(cases));
}

// A label after the last END registers one check event, and a trigger without a label registers
// none. The parse itself gives no verdict on the label here; the test only shows that the check
// has been queued.
TEST_F(OraGrammar200, CompoundTriggerEndLabelIsCheckedLater) {
  // EventsRegistered is a running total over several parses, so it is read before each parse and
  // only the difference counts.
  unsigned long before = EventsRegistered();
  ASSERT_TRUE(Parse("create trigger tr for delete on x compound trigger before statement is begin null; end before "
                    "statement; end tr;"));
  // Exactly one more event: the timing point's own END, which repeats before statement, must not
  // add a second one.
  EXPECT_EQ(EventsRegistered(), before + 1);
  EXPECT_EQ(Contains("end EndLabel(tr) ;"), "");
  // Taken again because the first parse has already raised the total.
  before = EventsRegistered();
  ASSERT_TRUE(Parse("create trigger tr for delete on x compound trigger before statement is begin null; end before "
                    "statement; end;"));
  // The same trigger without the label leaves the total unchanged, so the extra event above comes
  // from the label and not from the compound trigger.
  EXPECT_EQ(EventsRegistered(), before);
  // No declarations: no declaration set in the statement list.
  EXPECT_EQ(Contains("StmtList(Stmt(TimedBlock("), "");
}
