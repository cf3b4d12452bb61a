// The DB2 for z/OS expressions: operators and their categories, primaries,
// typed strings, host variables, special registers with their notes,
// function calls with their guards, CAST, EXTRACT and CASE.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// The expression of "SELECT <e> FROM T" as a tree, its notes and messages.
struct ExprCase {
  // The tree field holds only what stands inside SelectItem(...), while notes and messages are
  // compared for the whole statement.
  std::string expr, tree, notes, messages;
};

// Parses each expression as a select item and cuts its subtree out of the full tree. The search
// takes the first head and the last tail, so the row "(SELECT * FROM S)", which contains both
// marks itself, keeps its inner query whole. If a mark is absent the uncut tree is compared, so
// the row fails with all of it on show.
void RunExprCases(ZosFixture& f, const std::vector<ExprCase>& cases) {
  const std::string head = "SelectItem(";
  // The four closing brackets end SelectItem, SelectList, SelectListClause and SelectClause.
  // Brackets in front of them belong to the expression and must stay in the cut.
  const std::string tail = ")))) From(FROM ";
  for (const ExprCase& c : cases) {
    f.Parse("SELECT " + c.expr + " FROM T");
    std::string t = Inner(f.Tree());
    std::size_t b = t.find(head), e = t.rfind(tail);
    // For the input NULL this leaves Expr(NULL). The check e > b comes first because the length is
    // unsigned and would wrap if the tail stood before the head.
    if (b != std::string::npos && e != std::string::npos && e > b) t = t.substr(b + head.size(), e - b - head.size());
    EXPECT_EQ(t, c.tree) << c.expr;
    EXPECT_EQ(f.Notes(), c.notes) << c.expr;
    EXPECT_EQ(f.Messages(), c.messages) << c.expr;
  }
}

// Checks how operators nest as well as their numbers. The product B * C sits below the sum, the
// minus binds to 1 before || joins the string, and DAYS attaches to 3 and not to the sum. In
// numbers, 16777380 is 16777216 + 164 and 16777383 is 16777216 + 167, while 161 on the product
// lacks the large part.
TEST_F(ZosFixture, OperatorCategories) {
  // Makes the tree text carry a number after each Expr; the other tests expect plain Expr( and
  // would not match with it on.
  show_categories = true;
  // plus with the nonboolean bit over mul alone.
  RunExprCases(*this, {
      {"A + B * C", "Expr#16777380(Expr#206(QName(A)) + Expr#161(Expr#206(QName(B)) * Expr#206(QName(C))))", "", ""},
      {"- 1 || 'x'", "Expr#16777383(Expr#171(- Expr#212(1)) || Expr#209('x'))", "", ""},
      {"D + 3 DAYS", "Expr#16777380(Expr#206(QName(D)) + Expr#182(Expr#212(3) IntervalAttributes(DAYS)))", "", ""},
  });
}

// A word in front of a string is read as a type modifier first and checked by name second, so foo
// 'x' still gives a tree beside its message. Blanks between a host variable and its indicator make
// no difference to the tree. AT 'UTC' without TIME ZONE is kept too, with a message of level 2
// where foo gets level 1.
TEST_F(ZosFixture, Primaries) {
  RunExprCases(*this, {
      {"NULL", "Expr(NULL)", "", ""},
      {"date 'x'", "Expr(DateLiteral(date 'x'))", "/10.0.0//DATE type modifier", ""},
      {"foo 'x'", "Expr(foo 'x')", "", "1:Expecting: DATE, TIME, TIMESTAMP type modifiers"},
      {":H :I", "Expr(QName(HostVariable(: H : I)))", "", ""},
      {":H:I", "Expr(QName(HostVariable(: H : I)))", "", ""},
      {":H INDICATOR :I", "Expr(QName(HostVariable(: H INDICATOR : I)))", "", ""},
      {":H INDIC:I", "Expr(QName(HostVariable(: H INDIC : I)))", "", "1:Expecting: INDICATOR"},
      {"?", "Expr(QName(HostVariable(?)))", "", ""},
      {"(SELECT * FROM S)",
       "Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(S)))))) ))", "", ""},
      {"X AT 'UTC'", "Expr(Expr(QName(X)) TimeZoneAttributes(AT Expr('UTC')))", "/10.0.0//Time zone specific expressions",
       "2:LOCAL, TIME or TIMEZONE expected"},
      {"X AT TIME ZONE 'UTC'", "Expr(Expr(QName(X)) TimeZoneAttributes(AT TIME ZONE Expr('UTC')))",
       "/10.0.0//Time zone specific expressions", ""},
  });
  Parse("SELECT date 'x' FROM T");
  EXPECT_EQ(KindOf("date"), "DATE");
  // The misspelt INDIC has raised its message, yet its token ends up with the kind of the expected
  // keyword.
  Parse("SELECT :H INDIC:I FROM T");
  EXPECT_EQ(KindOf("INDIC"), "INDICATOR");
}

// Registers of several words fold into one Identifier node, including the size in CURRENT
// TIMESTAMP(6), while CURRENT_DATE and SESSION_USER stay plain names. SESSION TIMEZONE collects
// two notes.
TEST_F(ZosFixture, SpecialRegisters) {
  RunExprCases(*this, {
      {"CURRENT TIMEZONE", "Expr(QName(Identifier(CURRENT TIMEZONE)))", "", ""},
      {"CURRENT TIME ZONE", "Expr(QName(Identifier(CURRENT TIME ZONE)))", "/10.0.0//TIME ZONE instead of TIMEZONE", ""},
      {"CURRENT TIMESTAMP", "Expr(QName(Identifier(CURRENT TIMESTAMP)))", "", ""},
      {"CURRENT TIMESTAMP(6)", "Expr(QName(Identifier(CURRENT TIMESTAMP ( 6 ))))", "/10.0.0//Size modifier for TIMESTAMP",
       ""},
      {"SESSION TIMEZONE", "Expr(QName(Identifier(SESSION TIMEZONE)))", "10.0.0///TIMEZONE|/10.0.0//SESSION TIME ZONE",
       ""},
      {"CURRENT FUNCTION PATH", "Expr(QName(Identifier(CURRENT FUNCTION PATH)))",
       "/0/9.1.0/FUNCTION PATH", ""},
      {"CURRENT_DATE", "Expr(QName(CURRENT_DATE))", "", ""},
      {"SESSION_USER", "Expr(QName(SESSION_USER))", "/9.1.0//SESSION_USER", ""},
  });
  Parse("SELECT CURRENT TIME ZONE FROM T");
  EXPECT_EQ(KindOf("ZONE"), "KeywordIdentifier");
}

// Name checks leave the tree intact: XMLQUERY(A) is built like a normal call and then gets a
// message, while MYXML(A) shows that XML inside a name is not enough to trigger it. EXTRACT folds
// "TIMEZONE_HOUR FROM" into ParamMode. A CLOB length prints bare as ( 1 M ), a BLOB length inside
// Size. A simple CASE has its operand as an Expr before the first CaseWhen; a searched CASE has
// none.
TEST_F(ZosFixture, FunctionCalls) {
  RunExprCases(*this, {
      {"COUNT(*)", "Expr(QName(COUNT ( ParamList(Param(Expr(QName(*)))) )))", "", ""},
      {"F(A, 1)", "Expr(QName(F ( ParamList(Param(Expr(QName(A))) , Param(Expr(1))) )))", "", ""},
      {"S.F()", "Expr(QName(S . F ( )))", "", ""},
      {"SYSIBM.SUM(DISTINCT A)", "Expr(QName(SYSIBM . SUM ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(A)))) )))", "",
       ""},
      {"F(DISTINCT)", "Expr(QName(F ( DISTINCT )))", "", "1:Not expecting ALL or DISTINCT as function name"},
      {"XMLQUERY(A)", "Expr(QName(XMLQUERY ( ParamList(Param(Expr(QName(A)))) )))", "",
       "1:Not expecting a normal function when reading  XMLPARSE, XMLAGG, XMLELEMENT, XML2CLOB, XMLATTRIBUTES or "
       "XMLFOREST"},
      {"MYXML(A)", "Expr(QName(MYXML ( ParamList(Param(Expr(QName(A)))) )))", "", ""},
      {"{fn F(A)}", "Expr(QName({ fn F ( ParamList(Param(Expr(QName(A)))) ) }))", "", ""},
      {"EXTRACT(TIMEZONE_HOUR FROM X)",
       "Expr(QName(EXTRACT ( ParamList(Param(ParamMode(TIMEZONE_HOUR FROM) Expr(QName(X)))) )))",
       "/10.0.0//TIMEZONE_HOUR", ""},
      {"CAST(A AS CLOB(1 M))", "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(CLOB) ( 1 M )))) )))",
       "", ""},
      {"XMLCAST(A AS CLOB)", "Expr(QName(XMLCAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(CLOB)))) )))",
       "/9.1.0//XMLCAST", ""},
      // Binary large objects, ROWID, XML and distinct types as targets.
      {"CAST(A AS BLOB(2G))",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(BLOB) ( Size(2 G) )))) )))", "", ""},
      {"CAST(A AS BINARY LARGE OBJECT(1M))",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(Identifier(BINARY LARGE OBJECT)) ( "
       "Size(1 M) )))) )))", "", ""},
      {"CAST(A AS SYSIBM.BLOB)", "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(SYSIBM . BLOB)))) )))",
       "", ""},
      {"CAST(A AS ROWID)", "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(ROWID)))) )))", "", ""},
      {"XMLCAST(A AS XML)", "Expr(QName(XMLCAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(XML)))) )))",
       "/9.1.0//XMLCAST", ""},
      {"CAST(A AS MYSCHEMA.MYTYPE)",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(MYSCHEMA . MYTYPE)))) )))", "", ""},
      {"CAST(NULL AS MYTYPE)", "Expr(QName(CAST ( ParamList(Param(Expr(NULL) AS DataType(QName(MYTYPE)))) )))", "", ""},
      {"XMLCAST(A AS S.T)", "Expr(QName(XMLCAST ( ParamList(Param(Expr(QName(A)) AS DataType(QName(S . T)))) )))",
       "/9.1.0//XMLCAST", ""},
      {"CASE WHEN A = 1 THEN NULL ELSE 2 END",
       "Expr(Case(CASE CaseWhen(WHEN Expr(Expr(QName(A)) = Expr(1)) THEN Expr(NULL)) CaseElse(ELSE Expr(2)) END))", "",
       ""},
      {"CASE A WHEN 1 THEN 2 END", "Expr(Case(CASE Expr(QName(A)) CaseWhen(WHEN Expr(1) THEN Expr(2)) END))", "", ""},
  });
  Parse("SELECT CAST(A AS CLOB) FROM T");
  EXPECT_EQ(KindOf("CAST"), "Identifier_");
  EXPECT_EQ(KindOf("CLOB"), "KeywordIdentifier");
  // Target types do not share one token kind: BLOB and CLOB become KeywordIdentifier, whereas
  // ROWID and XML end up as Identifier_.
  Parse("SELECT CAST(A AS ROWID), XMLCAST(B AS XML), CAST(C AS BLOB) FROM T");
  EXPECT_EQ(KindOf("ROWID"), "Identifier_");
  EXPECT_EQ(KindOf("XML"), "Identifier_");
  EXPECT_EQ(KindOf("BLOB"), "KeywordIdentifier");
}

}  // namespace
}  // namespace zk7test
