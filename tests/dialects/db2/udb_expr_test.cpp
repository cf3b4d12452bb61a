// DB2 LUW names, data types, expression primaries, special registers,
// function calls, OLAP specifications and the XML functions: their trees,
// version notes and messages, read as the value of a VALUES statement.
#include "udb_fixture.h"

namespace {

using zk7test::UdbFixture;

// One table row: a value and the exact strings the fixture must report for it. The strings are
// compared whole, so an empty notes or messages field asserts that nothing was reported. Messages
// start with a severity digit: in this file 1 marks errors and 3 information notes.
struct ExprCase {
  const char* input;  // the value after VALUES
  // Holds "-" where a syntax error leaves no tree, as for CASTX(a AS CURSOR).
  const char* tree;   // the value's tree below the VALUES clause
  // Notes are joined by bars and divided inside by slashes: "/8.1.1//NEXT VALUE" has its version
  // in the second field, "/0/8.1.1/NEXTVAL" in the third and "9.7.0///VARCHAR2" in the first. Some
  // note texts contain bars themselves, as in "CLIENT ACCTNG|APPLNAME|USERID|WRKSTNNAME", so a bar
  // does not prove that a second note begins. The order of the notes counts too.
  const char* notes;
  const char* messages;
};

// The tree of `VALUES <expr>` below its VALUES clause.
std::string ValueTree(UdbFixture& f, const std::string& expr) {
  // Each parse replaces the fixture's tree, notes and messages, so whatever the caller reads next
  // belongs to this expression. Several tests call ValueTree for that effect alone, to set up
  // KindOf or Kinds.
  f.Parse("VALUES " + expr);
  std::string t = f.Tree();
  const std::string head = "ValuesClause(VALUES ";
  // The closing parentheses of the VALUES clause and of the nodes around it. If the tree gains a
  // level above the clause, this string must grow by one parenthesis, or every stripped value
  // keeps a stray one at its end.
  const std::string tail = ")))))))";
  std::size_t at = t.find(head);
  // The length test must come before compare: for a tree shorter than the tail, the unsigned
  // subtraction would wrap round and compare would throw. It also keeps head and tail from
  // overlapping. With the 20-character head found at position p, the value starts at p + 20 and
  // stops where the tail begins.
  if (at != std::string::npos && t.size() >= at + head.size() + tail.size() &&
      t.compare(t.size() - tail.size(), tail.size(), tail) == 0)
    return t.substr(at + head.size(), t.size() - at - head.size() - tail.size());
  // A tree without the expected wrapping comes back whole, which is how the "-" of a failed parse
  // reaches the comparison.
  return t;
}

void RunExprCases(UdbFixture& f, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    // ValueTree has to run first, as it does the parse whose notes and messages the next two lines
    // read. The checks are non-fatal and print the input, so one failing row does not hide the
    // others.
    EXPECT_EQ(ValueTree(f, c.input), c.tree) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

// A keyword accepted as a name gets this message, yet its tree is that of an ordinary name.
const char* const kKeywordNote = "3:The name of the identifier might conflict with a keyword";

TEST_F(UdbFixture, ColumnsKeywordNamesAndLiterals) {
  // Makes the printed trees carry node categories, as in Expr#225, which the rows below spell out.
  // Tests that do not set it compare the same nodes as plain Expr.
  show_categories = true;
  // The inner category differs between names, strings and the pair TRUE and NULL, so a word read
  // as the wrong sort of primary fails its row even when the text matches. Not every keyword draws
  // the note: order and months do, next does not.
  RunExprCases(*this, {
      {"s.t.c", "Expr#225(Expr#16777422(QName(s . t . c)))", "", ""},
      {"order", "Expr#225(Expr#16777422(QName(order)))", "", kKeywordNote},
      {"months", "Expr#225(Expr#16777422(QName(months)))", "", kKeywordNote},
      {"next", "Expr#225(Expr#16777422(QName(next)))", "", ""},
      {"TRUE", "Expr#225(Expr#16777427(TRUE))", "", ""},
      {"NULL", "Expr#225(Expr#16777427(NULL))", "", ""},
      {"'x'", "Expr#225(Expr#16777425('x'))", "", ""},
  });
  // The last row parsed was 'x', so months is parsed again before its token kind is looked up. The
  // kind is checked separately because the printed tree shows only the word.
  ValueTree(*this, "months");
  EXPECT_EQ(KindOf("months"), "Identifier_");
}

TEST_F(UdbFixture, CursorAttributesNeedPlSql) {
  show_categories = true;
  // Without the extension the attribute is still read in full: the tree has the same shape as in
  // the accepted case below, and only the message tells them apart.
  RunExprCases(*this, {{"c1%FOUND", "Expr#225(Expr#25166024(c1 % FOUND))", "",
                        "1:IBM DB2 UDB LUW 9.7 and later PL/SQL support found, not supported unless appropriate "
                        "language extension flag set"}});
  // The flags belong to the chunk and are consulted by the next parse, so they have to change
  // between the two runs.
  chunk->SetLanguageExtensions(8);
  RunExprCases(*this, {{"c1%NOTFOUND", "Expr#225(Expr#25166024(c1 % NOTFOUND))", "", ""}});
  chunk->SetLanguageExtensions(0);
}

TEST_F(UdbFixture, ArraysAndParentheses) {
  // A subscript on a name stays inside QName and may be followed by a field, so a[1].f earns two
  // notes. A bracketed list of two values is read as an array constructor whatever word precedes
  // it; the word is checked afterwards, so foo[1, 2] keeps its tree and gets an error. Parentheses
  // add their own Expr level, as the (a + 1) row shows.
  RunExprCases(*this, {
      {"a[1].f", "Expr(Expr(QName(a [ Index(Expr(1)) ] . f)))",
       "/9.5.0//Array element specification|/9.7.0//Array field reference", ""},
      {"array[1, 2]", "Expr(Expr(array [ Expr(1) , Expr(2) ]))", "/9.5.0//Array element specification", ""},
      {"ARRAY[]", "Expr(Expr(ARRAY [ ]))", "/9.5.0//Array element specification", ""},
      {"foo[1, 2]", "Expr(Expr(foo [ Expr(1) , Expr(2) ]))", "/9.5.0//Array element specification",
       "1:Expecting: ARRAY"},
      {"(a + 1) * 2", "Expr(Expr(Expr(( Expr(Expr(QName(a)) + Expr(1)) )) * Expr(2)))", "", ""},
      {"(SELECT 1 FROM t)",
       "Expr(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(t)))))) )))",
       "", ""},
  });
  // With one element the text looks just like the subscripted name a[1], so this form shows that
  // the word array, in lower case too, is still taken as the keyword.
  ValueTree(*this, "array[1]");
  EXPECT_EQ(KindOf("array"), "ARRAY");
}

TEST_F(UdbFixture, HostVariablesAndMarkers) {
  // The indicator word is checked after the host variable has been read: LABELX gives the same
  // tree as INDICATOR plus an error. The forms with "INDICATOR:" matter because the lexer reads a
  // word before a colon as a label, which the grammar must accept here as well.
  RunExprCases(*this, {
      {":h INDICATOR :i", "Expr(Expr(QName(HostVariable(: h INDICATOR : i))))", "", ""},
      {":h INDICATOR: i", "Expr(Expr(QName(HostVariable(: h INDICATOR : i))))", "", ""},
      {":h LABELX: i", "Expr(Expr(QName(HostVariable(: h LABELX : i))))", "", "1:Expecting: INDICATOR"},
      {":h:i", "Expr(Expr(QName(HostVariable(: h : i))))", "", ""},
      {"? ?", "Expr(Expr(QName(HostVariable(? ?))))", "", ""},
  });
  EXPECT_EQ(KindOf("?"), "HostIdentifier");
  // The check on "?" could use the parse left by the last row, but LABELX needs its own. The
  // misspelled word takes the kind INDICATOR, so a reader of the tree that goes by kind still
  // finds the indicator.
  ValueTree(*this, ":h LABELX: i");
  EXPECT_EQ(KindOf("LABELX"), "INDICATOR");
}

TEST_F(UdbFixture, SpecialRegisters) {
  // A register of several words is gathered into one Identifier node inside QName, while the
  // single token CURRENT_USER stands there directly. The shortened CURRENT MAINTAINED TYPES gets
  // the note that names the full register.
  RunExprCases(*this, {
      {"CLIENT USERID", "Expr(Expr(QName(Identifier(CLIENT USERID))))",
       "/7.1.0?//CLIENT ACCTNG|APPLNAME|USERID|WRKSTNNAME", ""},
      {"CURRENT DECFLOAT ROUNDING MODE", "Expr(Expr(QName(Identifier(CURRENT DECFLOAT ROUNDING MODE))))",
       "/9.5.0//DECFLOAT ROUNDING MODE", ""},
      {"CURRENT MAINTAINED TYPES", "Expr(Expr(QName(Identifier(CURRENT MAINTAINED TYPES))))",
       "/8.1.0//CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION", ""},
      {"CURRENT FUNCTION PATH", "Expr(Expr(QName(Identifier(CURRENT FUNCTION PATH))))",
       "/0/8.1.0/CURRENT FUNCTION PATH", ""},
      {"CURRENT TIMESTAMP", "Expr(Expr(QName(Identifier(CURRENT TIMESTAMP))))", "", ""},
      {"CURRENT_USER", "Expr(Expr(QName(CURRENT_USER)))", "/8.1.4//CURRENT_USER", ""},
      {"CURRENT SQLID", "Expr(Expr(QName(Identifier(CURRENT SQLID))))",
       "/0/8.1.0/Compatibility with DB2 for OS/390: SQLID", ""},
  });
  ValueTree(*this, "CURRENT DECFLOAT ROUNDING MODE");
  // All four words of the register change to KeywordIdentifier, not just the first; VALUES keeps
  // its own kind.
  EXPECT_EQ(Kinds(), "VALUES KeywordIdentifier KeywordIdentifier KeywordIdentifier KeywordIdentifier");
}

TEST_F(UdbFixture, CaseCastAndSequences) {
  // CAST is shaped like a function call, with its operand and type in one Param, whereas the
  // sequence and ROW CHANGE forms keep their keywords outside QName and wrap only the object's
  // name. In the two CASE rows, an operand after CASE becomes an Expr of its own before the first
  // CaseWhen.
  RunExprCases(*this, {
      {"CASE WHEN a = 1 THEN 2 END",
       "Expr(Expr(Case(CASE CaseWhen(WHEN Expr(Expr(QName(a)) = Expr(1)) THEN Expr(2)) END)))", "", ""},
      {"CASE a WHEN 1 THEN 'x' ELSE 'y' END",
       "Expr(Expr(Case(CASE Expr(QName(a)) CaseWhen(WHEN Expr(1) THEN Expr('x')) CaseElse(ELSE Expr('y')) END)))", "",
       ""},
      {"CAST(a AS CURSOR)", "Expr(Expr(QName(CAST ( ParamList(Param(Expr(QName(a)) AS DataType(QName(CURSOR)))) ))))",
       "/9.7.0//CURSOR", ""},
      {"cast(a AS CURSOR)", "Expr(Expr(QName(cast ( ParamList(Param(Expr(QName(a)) AS DataType(QName(CURSOR)))) ))))",
       "/9.7.0//CURSOR", ""},
      // Another name is no CAST: its AS has no reading left.
      {"CASTX(a AS CURSOR)", "-", "", "1:Expecting: "},
      {"NEXTVAL FOR s", "Expr(Expr(NEXTVAL FOR QName(s)))", "/7.2.0//Sequence reference|/0/8.1.1/NEXTVAL", ""},
      {"NEXT VALUE FOR s.q", "Expr(Expr(NEXT VALUE FOR QName(s . q)))",
       "/7.2.0//Sequence reference|/8.1.1//NEXT VALUE", ""},
      {"ROW CHANGE TIMESTAMP FOR t", "Expr(Expr(ROW CHANGE TIMESTAMP FOR QName(t)))", "/9.5.0//ROW CHANGE expression",
       ""},
  });
}

// Data types as CAST targets: the type group spliced into RPN_DataType.
TEST_F(UdbFixture, BuiltInDataTypes) {
  struct Row {
    const char* type;
    const char* tree;
    const char* notes;
    const char* messages;
  };
  // A large object type without a size gets the default-size note, and BLOB(2 M) does not. The
  // note order is not uniform: BINARY LARGE OBJECT reports the default size before the synonym,
  // CHAR LARGE OBJECT after it. The doubled blanks in the synonym texts are part of the expected
  // strings and must stay.
  const Row rows[] = {
      {"BLOB", "DataType(QName(BLOB))", "/8.1.2//Default size for LOB object", ""},
      {"BLOB(2 M)", "DataType(QName(BLOB) ( Size(2 M) ))", "", ""},
      {"SYSIBM.CLOB", "DataType(QName(SYSIBM . CLOB))", "/8.1.2//Default size for LOB object", ""},
      {"DECIMAL(10, 2)", "DataType(QName(DECIMAL) ( Size(10) , Scale(2) ))", "", ""},
      {"NUMBER(5)", "DataType(QName(NUMBER) ( Size(5) ))", "",
       "3:This Oracle datatype is not IBM native and will be mapped, see IBM documentation."},
      {"DOUBLE PRECISION", "DataType(QName(Identifier(DOUBLE PRECISION)))", "", ""},
      {"VARCHAR(10) FOR BIT DATA", "DataType(QName(VARCHAR) ( Size(10) ) FOR BIT DATA)", "", ""},
      {"TIMESTAMP(6)", "DataType(QName(TIMESTAMP) ( Size(6) ))", "/9.7.0//Size specification for TIMESTAMP datatype",
       ""},
      {"TIMESTAMP", "DataType(QName(TIMESTAMP))", "", ""},
      {"DECFLOAT(16)", "DataType(QName(DECFLOAT) ( Size(16) ))", "/9.5.0//DECFLOAT", ""},
      {"BINARY LARGE OBJECT", "DataType(QName(Identifier(BINARY LARGE OBJECT)))",
       "/8.1.2//Default size for LOB object|/8.1.0//BINARY  LARGE  OBJECT synonym for BLOB", ""},
      {"CHAR LARGE OBJECT", "DataType(QName(Identifier(CHAR LARGE OBJECT)))",
       "/8.1.0//CHAR  LARGE  OBJECT synonym for CLOB|/8.1.2//Default size for LOB object", ""},
      {"myschema.DB2SECURITYLABEL", "DataType(QName(myschema . DB2SECURITYLABEL))", "", "1:Expecting: SYSPROC"},
      {"SYSPROC.DB2SECURITYLABEL", "DataType(QName(SYSPROC . DB2SECURITYLABEL))", "", ""},
      {"REF(s.t)", "DataType(REF ( QName(s . t) ))", "", ""},
      {"LONG", "DataType(QName(LONG))", "", ""},
      {"ANCHOR DATA TYPE TO t.c", "DataType(DataTypeAnchor(ANCHOR DATA TYPE TO QName(t . c)))",
       "/9.7.0//ANCHOR (Anchored datatype)", ""},
      {"my.udt", "DataType(QName(my . udt))", "", ""},
      {"VARCHAR2(5)", "DataType(QName(VARCHAR2) ( Size(5) ))", "9.7.0///VARCHAR2", ""},
      {"SYSIBM.VARCHAR2(5)", "DataType(QName(SYSIBM . VARCHAR2) ( Size(5) ))", "9.7.0///VARCHAR2", ""},
  };
  for (const Row& r : rows) {
    // Each type is tested inside CAST(a AS ...), so a row needs to give only the DataType subtree;
    // the check below puts the constant tree of the cast around it.
    std::string tree = ValueTree(*this, std::string("CAST(a AS ") + r.type + ")");
    EXPECT_EQ(tree, std::string("Expr(Expr(QName(CAST ( ParamList(Param(Expr(QName(a)) AS ") + r.tree + ")) ))))")
        << r.type;
    EXPECT_EQ(Notes(), r.notes) << r.type;
    EXPECT_EQ(Messages(), r.messages) << r.type;
  }
  // The VARCHAR2 note sits on the type, or on its word when qualified.
  for (const char* type : {"VARCHAR2(5)", "SYSIBM.VARCHAR2(5)"}) {
    ValueTree(*this, std::string("CAST(a AS ") + type + ")");
    ZK7NS::Node* root = ZK7NS::ap_chunk_Root(chunk);
    std::string holder;
    // Both spellings yield the same note text, so Notes() cannot show which node owns it. The walk
    // covers the whole tree and keeps the kind of the last node that has a dependency; if none has
    // one, holder stays empty and the check fails.
    for (ZK7NS::Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetFirstDependency() != nullptr) holder = ZK7NS::RpNameOfKind(n->GetID());
    EXPECT_EQ(holder, std::string(type)[0] == 'S' ? "RPT_KeywordIdentifier" : "RPN_DataType") << type;
  }
  ValueTree(*this, "CAST(a AS DOUBLE PRECISION)");
  EXPECT_EQ(KindOf("PRECISION"), "KeywordIdentifier");
  ValueTree(*this, "CAST(a AS LONG)");
  EXPECT_EQ(KindOf("LONG"), "KeywordIdentifier");
}

TEST_F(UdbFixture, FunctionCalls) {
  // Qualification is limited: SYSIBM.LENGTH passes, but sysibm.a.b gets an error on its first
  // part. The form with USING is told apart by syntax alone, so CHARACTER_LENGTH(s, OCTETS) is an
  // ordinary call with two columns and carries no note. Wrong names in the special forms still
  // give full trees and version notes, because the name check only adds a message.
  RunExprCases(*this, {
      {"upper(x)", "Expr(Expr(QName(upper ( ParamList(Param(Expr(QName(x)))) ))))", "", ""},
      {"SYSIBM.LENGTH(x)", "Expr(Expr(QName(SYSIBM . LENGTH ( ParamList(Param(Expr(QName(x)))) ))))", "", ""},
      {"sysibm.a.b(x)", "Expr(Expr(QName(sysibm . a . b ( ParamList(Param(Expr(QName(x)))) ))))", "",
       "1:Not expecting SYSIBM"},
      {"f(DISTINCT)", "Expr(Expr(QName(f ( DISTINCT ))))", "", "1:Not expecting ALL or DISTINCT as function name"},
      {"{fn ucase(a)}", "Expr(Expr(QName({ fn ucase ( ParamList(Param(Expr(QName(a)))) ) })))", "", ""},
      {"COUNT(*)", "Expr(Expr(QName(COUNT ( ParamList(Param(Expr(QName(*)))) ))))", "", ""},
      {"sum(DISTINCT a)", "Expr(Expr(QName(sum ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(a)))) ))))", "", ""},
      {"CHARACTER_LENGTH(s USING OCTETS)",
       "Expr(Expr(QName(CHARACTER_LENGTH ( ParamList(Param(Expr(QName(s)) Todo(USING QName(OCTETS)))) ))))",
       "/9.5.0//CHARACTER_LENGTH function|/0/9.7.0/Old syntax for CHARACTER_LENGTH function", ""},
      {"CHAR_LENGTH(s USING CODEUNITS32)",
       "Expr(Expr(QName(CHAR_LENGTH ( ParamList(Param(Expr(QName(s)) Todo(USING QName(CODEUNITS32)))) ))))", "/9.5.0//CHARACTER_LENGTH function|/0/9.7.0/Old syntax for CHARACTER_LENGTH function", ""},
      // The USING form is chosen before its name is checked: a misspelled name gets the message.
      {"LENGTHX(s USING OCTETS)", "Expr(Expr(QName(LENGTHX ( ParamList(Param(Expr(QName(s)) Todo(USING QName(OCTETS)))) ))))",
       "/9.5.0//CHARACTER_LENGTH function|/0/9.7.0/Old syntax for CHARACTER_LENGTH function",
       "1:Expecting CHARACTER_LENGTH or CHAR_LENGTH"},
      {"SUBSTRINGX(s FROM 1 USING OCTETS)",
       "Expr(Expr(QName(SUBSTRINGX ( ParamList(Param(Expr(QName(s)) Todo(FROM Expr(1) USING QName(OCTETS)))) ))))",
       "/9.5.0//SUBSTRING function", "1:Expecting SUBSTRING"},
      {"POSITIONX('a' IN s USING OCTETS)",
       "Expr(Expr(QName(POSITIONX ( ParamList(Param(Expr('a') Todo(IN Expr(QName(s)) USING QName(OCTETS)))) ))))",
       "/9.5.0//POSITION function", "1:Expecting POSITION"},
      {"POSITION('a' IN s USING OCTETS)",
       "Expr(Expr(QName(POSITION ( ParamList(Param(Expr('a') Todo(IN Expr(QName(s)) USING QName(OCTETS)))) ))))",
       "/9.5.0//POSITION function", ""},
      // The name check ignores case, and takes whole words only (no prefix, no longer name).
      {"Char_Length(s USING OCTETS)",
       "Expr(Expr(QName(Char_Length ( ParamList(Param(Expr(QName(s)) Todo(USING QName(OCTETS)))) ))))",
       "/9.5.0//CHARACTER_LENGTH function|/0/9.7.0/Old syntax for CHARACTER_LENGTH function", ""},
      {"POSITIO('a' IN s USING OCTETS)",
       "Expr(Expr(QName(POSITIO ( ParamList(Param(Expr('a') Todo(IN Expr(QName(s)) USING QName(OCTETS)))) ))))",
       "/9.5.0//POSITION function", "1:Expecting POSITION"},
      {"CHAR_LENGTHS(s USING OCTETS)",
       "Expr(Expr(QName(CHAR_LENGTHS ( ParamList(Param(Expr(QName(s)) Todo(USING QName(OCTETS)))) ))))",
       "/9.5.0//CHARACTER_LENGTH function|/0/9.7.0/Old syntax for CHARACTER_LENGTH function",
       "1:Expecting CHARACTER_LENGTH or CHAR_LENGTH"},
      {"OVERLAYX(s PLACING 'a' FROM 1 USING OCTETS)",
       "Expr(Expr(QName(OVERLAYX ( ParamList(Param(Expr(QName(s)) Todo(PLACING Expr('a') FROM Expr(1) USING "
       "QName(OCTETS)))) ))))",
       "/9.5.0//OVERLAY function", "1:Expecting OVERLAY"},
      // The TRIM specification words stay column names in a call's arguments.
      {"f(b, l, t)", "Expr(Expr(QName(f ( ParamList(Param(Expr(QName(b))) , Param(Expr(QName(l))) , Param(Expr(QName(t)))) ))))",
       "", ""},
      {"CHARACTER_LENGTH(s, OCTETS)",
       "Expr(Expr(QName(CHARACTER_LENGTH ( ParamList(Param(Expr(QName(s))) , Param(Expr(QName(OCTETS)))) ))))", "", ""},
      {"TRIM(BOTH 'x' FROM s)", "Expr(Expr(QName(TRIM ( ParamList(Param(ParamMode(BOTH Expr('x') FROM) Expr(QName(s)))) ))))",
       "/9.5.0//TRIM function", ""},
      {"TRIM(L FROM s)", "Expr(Expr(QName(TRIM ( ParamList(Param(ParamMode(L FROM) Expr(QName(s)))) ))))",
       "/9.5.0//TRIM function", ""},
      {"OVERLAY(s PLACING 'ab' FROM 2 FOR 3 USING OCTETS)",
       "Expr(Expr(QName(OVERLAY ( ParamList(Param(Expr(QName(s)) Todo(PLACING Expr('ab') FROM Expr(2) FOR Expr(3) "
       "USING QName(OCTETS)))) ))))",
       "/9.5.0//OVERLAY function", ""},
      {"xmlagg(x)", "Expr(Expr(QName(xmlagg ( ParamList(Param(Expr(QName(x)))) ))))", "/8.1.0//XMLAGG function", ""},
  });
  // OCTETS after USING is a unit keyword and takes the keyword kind, although the tree wraps it in
  // QName just like a column.
  ValueTree(*this, "CHARACTER_LENGTH(s USING OCTETS)");
  EXPECT_EQ(KindOf("OCTETS"), "KeywordIdentifier");
}

TEST_F(UdbFixture, OlapSpecifications) {
  // A single bound such as ROWS 3 FOLLOWING is stored as OlapWindowEnd and noted, while BETWEEN
  // fills both OlapWindowStart and OlapWindowEnd without a note. Two partition columns share one
  // enclosing Expr; a lone column has no such extra level. With lagx the call is read first and
  // its name is rejected afterwards.
  RunExprCases(*this, {
      {"RANK() OVER (ORDER BY a DESC NULLS LAST)",
       "Expr(Expr(QName(RANK ParamListEmpty(( )) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY OrderByList("
       "OrderByItem(Expr(QName(a)) DESC NULLS LAST))) )))))",
       "/7.1.0?//DESC NULLS LAST", ""},
      {"lag(x) OVER (ORDER BY y)",
       "Expr(Expr(QName(lag ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(y))))) )))))",
       "/9.7.4//LAG function", ""},
      {"SUM(x) OVER (ROWS 3 FOLLOWING)",
       "Expr(Expr(QName(SUM ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(OVER ( OlapWindow(OlapRows("
       "ROWS OlapWindowEnd(3 FOLLOWING))) )))))",
       "/7.1.0?//RANGE|ROWS unsigned-constant FOLLOWING", ""},
      {"SUM(x) OVER (ROWS BETWEEN 3 FOLLOWING AND UNBOUNDED FOLLOWING)",
       "Expr(Expr(QName(SUM ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(OVER ( OlapWindow(OlapRows("
       "ROWS BETWEEN OlapWindowStart(3 FOLLOWING) AND OlapWindowEnd(UNBOUNDED FOLLOWING))) )))))",
       "", ""},
      {"lagx(x) OVER (ORDER BY y)",
       "Expr(Expr(QName(lagx ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(y))))) )))))",
       "", "1:Expecting: LAG, LEAD"},
      {"s.first_value(x) OVER (PARTITION BY y)",
       "Expr(Expr(QName(s . first_value ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(OVER ( "
       "AnalyticFunctionQueryPartition(PARTITION BY Expr(QName(y))) )))))",
       "/9.7.0//FIRST_VALUE function", ""},
      {"max(ALL a) OVER (PARTITION BY b, c)",
       "Expr(Expr(QName(max ( ParamList(Param(ParamMode(ALL) Expr(QName(a)))) ) AnalyticFunctionClause(OVER ( "
       "AnalyticFunctionQueryPartition(PARTITION BY Expr(Expr(QName(b)) , Expr(QName(c)))) )))))",
       "", ""},
  });
}

// A call's arguments are read once whatever the classes its name may
// belong to, so nested aggregates do not multiply the readings.
TEST_F(UdbFixture, NestedAggregatesParse) {
  std::string open, close;
  // At 200 levels, even two readings per level would mean 2 to the power 200 of them, so a grammar
  // that branches on the aggregate's name would never finish this test.
  for (int i = 0; i < 200; ++i) {
    open += "sum(";
    close += ")";
  }
  EXPECT_TRUE(Parse("VALUES " + open + "1" + close));
  EXPECT_EQ(Messages(), "");
}

TEST_F(UdbFixture, XmlFunctions) {
  // The version literal is compared as text, so '1.00' is refused although it equals 1.0 as a
  // number. XMLELEMENT with only a NAME rejects OPTION, and adding the content expression c
  // removes the error. Unqualified XMLFOREST and XMLROW have one more Expr level than the other
  // functions here; SYSIBM.XMLFOREST does not.
  RunExprCases(*this, {
      {"XmlQuery('$d/a' PASSING doc AS \"d\" RETURNING SEQUENCE EMPTY ON EMPTY)",
       "Expr(Expr(QName(XmlQuery ( ParamList(Param(Expr('$d/a'))) XmlqueryArgsClause(XmlPassingClause(PASSING "
       "XmlqueryArg(Expr(QName(doc)) Alias(AS QName(\"d\")))) XmlqueryReturningClause(RETURNING SEQUENCE) "
       "XmlqueryEmptySequence(EMPTY ON EMPTY)) ))))",
       "/9.1.0//XMLQUERY function", ""},
      {"XMLSERIALIZE(x AS CLOB(1M))",
       "Expr(Expr(QName(XMLSERIALIZE ( ParamList(Param(Expr(QName(x)) AS DataType(QName(CLOB) ( Size(1 M) )))) ))))",
       "/8.2.0//XMLSERIALIZE function|/9.1.0//Optional CONTENT keyword", ""},
      {"XMLSERIALIZE(CONTENT x AS CLOB(1K) VERSION '1.00')",
       "Expr(Expr(QName(XMLSERIALIZE ( ParamList(Param(ParamMode(CONTENT) Expr(QName(x)) AS DataType(QName(CLOB) ( "
       "Size(1 K) )))) XmlserializeDeclaration(VERSION '1.00') ))))",
       "/8.2.0//XMLSERIALIZE function|/9.1.0//{INCLUDING|EXCLUDING} XMLDECLARATION or VERSION '1.0' specification",
       "1:Expecting: '1.0'"},
      {"XML2CLOB(x)", "Expr(Expr(QName(XML2CLOB ( ParamList(Param(Expr(QName(x)))) ))))",
       "/8.1.0//XML2CLOB function|/0/8.2.0/XML2CLOB function", ""},
      {"SYSIBM.XMLFOREST(a)", "Expr(Expr(QName(SYSIBM . XMLFOREST ( ParamList(Param(Expr(QName(a)))) ))))",
       "/8.1.2//XMLFOREST function|/0/9.1.0/SYSIBM.XMLFOREST", ""},
      {"XMLFOREST(XMLNAMESPACES(DEFAULT 'u'), a)",
       "Expr(Expr(Expr(QName(XMLFOREST ( ParamList(Param(Expr(QName(XMLNAMESPACES ( ParamList(Param(ParamMode(DEFAULT) "
       "Expr('u'))) )))) , Param(Expr(QName(a)))) )))))",
       "/8.1.2//XMLFOREST function|/8.2.0//XMLNAMESPACES function", ""},
      {"XMLELEMENT(NAME e OPTION NULL ON NULL)",
       "Expr(Expr(QName(XMLELEMENT ( ParamList(Param(ParamMode(NAME) Expr(QName(e)))) XmlelementOptions(OPTION "
       "XmlelementOptionsItem(NULL ON NULL)) ))))",
       "/8.1.0//XMLELEMENT function|/9.1.0//OPTION clause",
       "1:The OPTION clause can only be specified if at least one xmlattributes-function or element-content-expression "
       "is specified"},
      {"XMLELEMENT(NAME e, c OPTION NULL ON NULL)",
       "Expr(Expr(QName(XMLELEMENT ( ParamList(Param(ParamMode(NAME) Expr(QName(e))) , Param(Expr(QName(c)))) "
       "XmlelementOptions(OPTION XmlelementOptionsItem(NULL ON NULL)) ))))",
       "/8.1.0//XMLELEMENT function|/9.1.0//OPTION clause", ""},
      {"TREAT(x AS VARCHAR)", "Expr(Expr(QName(TREAT ( ParamList(Param(Expr(QName(x)) AS DataType(QName(VARCHAR)))) ))))",
       "", kKeywordNote},
      {"XMLROW(a AS \"A\" OPTION ROW \"r\")",
       "Expr(Expr(Expr(QName(XMLROW ( ParamList(Param(Expr(QName(a)) Alias(AS QName(\"A\")))) XmlValueOptions(OPTION "
       "XmlValueOptionList(XmlValueOptionsItem(ROW Expr(QName(\"r\"))))) )))))",
       "/9.5.0//XMLROW function", ""},
  });
}

TEST_F(UdbFixture, XmlTableIsATableReference) {
  Parse("SELECT x.id FROM XMLTABLE('$d/a' PASSING doc AS \"d\" COLUMNS id INTEGER PATH '@id') AS x");
  // Only the table function's subtree is searched for, so changes in the surrounding SELECT tree
  // do not break the test. On failure the full tree is printed, as a bare npos would say nothing.
  EXPECT_NE(Tree().find("QName(XMLTABLE ( ParamList(Param(Expr('$d/a'))) XmlqueryArgsClause(XmlPassingClause(PASSING "
                        "XmlqueryArg(Expr(QName(doc)) Alias(AS QName(\"d\"))))) XmltableColumnSpecs(COLUMNS "
                        "ColumnSpec(QName(id) DataType(QName(INTEGER)) XmlPathClause(PATH Expr('@id')))) ))"),
            std::string::npos)
      << Tree();
  // Two notes are expected: one for using XMLTABLE in a FROM clause and one for the function
  // itself.
  EXPECT_EQ(Notes(), "/9.1.0//SELECT FROM XMLTABLE|/9.1.0//XMLTABLE function");
  EXPECT_EQ(Messages(), "");
}

TEST_F(UdbFixture, PartitionKeywordsCarryTheirNotes) {
  // Both spellings parse, and 8.1.0 moves from the third note field for NODE to the second for
  // DBPARTITIONNUM.
  Parse("CONNECT TO db IN EXCLUSIVE MODE ON SINGLE NODE");
  EXPECT_EQ(Notes(), "/0/8.1.0/NODE");
  Parse("CONNECT TO db IN EXCLUSIVE MODE ON SINGLE DBPARTITIONNUM");
  EXPECT_EQ(Notes(), "/8.1.0//DBPARTITIONNUM");
}

TEST_F(UdbFixture, IdentifierRecovery) {
  // A keyword where a name belongs becomes an identifier without a message.
  Parse("SELECT a FROM t AS rank");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(KindOf("rank"), "Identifier_");
  // The keywords that may follow a table reference stand as correlation
  // names with an information note.
  Parse("SELECT a FROM t AS order");
  EXPECT_EQ(Messages(), "3:The name of the identifier might conflict with a keyword");
  EXPECT_EQ(KindOf("order"), "Identifier_");
  // Without AS, order after the table must still open the ORDER BY clause. Had it been taken as a
  // correlation name, the keyword note would appear here.
  Parse("SELECT a FROM t ORDER BY a");
  EXPECT_EQ(Messages(), "");
  // A token that cannot be a name is taken as one after an error; so is a
  // label, which the lexer reads before a colon.
  EXPECT_TRUE(Parse("SELECT a FROM t AS 5"));
  // Parse returned true just above although an error was reported: a repaired name does not make
  // the parse fail.
  EXPECT_EQ(Messages(), "1:Invalid identifier: 5");
  EXPECT_EQ(KindOf("5"), "Identifier_");
  Parse("SELECT a FROM t AS x1:");
  // The first 24 characters are exactly "1:Invalid identifier: x1". The rest is left open because
  // the colon after the label may bring further text.
  EXPECT_EQ(Messages().substr(0, 24), "1:Invalid identifier: x1");
  // The code-completion stop word ends the parse with the expected tokens.
  EXPECT_FALSE(Parse("SELECT a FROM zk7_stop_parsing_here"));
  EXPECT_EQ(Messages(), "1:Expecting: ");
}

}  // namespace
