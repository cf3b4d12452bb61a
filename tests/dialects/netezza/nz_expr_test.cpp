// The Netezza expressions, conditions, data types, literals, function calls
// and analytic functions, and the identifier with its error recovery: trees,
// expression categories, version notes and messages, read from the select
// item (or the WHERE condition) of a query.
#include "nz_fixture.h"

#include "model/kind_names_enum.h"

namespace {

using zk7test::Inner;
using zk7test::NzFixture;
using namespace ZK7NS;

// Expression category codes and flags as the trees carry them.
enum : unsigned int {
  // The codes on these lines all stay below 256 and the flags start at bit 24, so a code and its
  // flags can be ORed without touching each other: kEqual | kCanBeEqual is 0x28 + 0x4000000 =
  // 0x4000028. The tests compare the whole value, so a missing or an extra flag fails a case just
  // as a wrong code does.
  kWithinParens = 35, kEqual = 40, kLessThan = 44, kLessThanOrEqual = 45, kBetween = 100, kExists = 101, kIn = 102,
  kLike = 103, kIsNull = 110, kIsTrue = 113, kIsFalse = 114, kOr = 151, kAnd = 153, kNot = 154, kBitXor = 157,
  kBitInvert = 158, kMul = 161, kPlus = 164, kConcat = 167, kUnaryMinus = 171, kUnaryPlus = 172, kCast = 174,
  kExpon = 180, kInterval = 182, kFunctionCall = 201, kOdbc = 202, kQName = 203, kColumn = 206, kRegister = 208,
  kStringLiteral = 209, kHexLiteral = 210, kBooleanLiteral = 211, kNumLiteral = 212, kTimeLiteral = 215,
  kList = 225, kCase = 231, kSequenceRef = 234, kDateLiteral = 238, kFactorial = 252, kOverlaps = 255,
  kNonBoolean = 0x1000000, kCondition = 0x2000000, kCanBeEqual = 0x4000000, kAllBit = 0x10000000,
  // The top bit fits because the underlying type is fixed to unsigned int. ORing enumerators
  // therefore gives an unsigned int as well, the type that Cat returns.
  kAnyBit = 0x20000000, kNotBit = 0x80000000u
};

// Item and Where parse a new query and then search its tree through Find, so a later Find, KindOf
// or Messages speaks of the query parsed last. Take what you need from a returned node before the
// next parse; the tests here never use a node across one.
struct NzExprFixture : NzFixture {
  // The first node of the kind in pre-order, or null.
  const Node* Find(unsigned int kind) {
    Node* root = ap_chunk_Root(chunk);
    // The walk starts at the root itself and stops at the first match, so with several nodes of a
    // kind the caller gets the outermost and leftmost one. A null root skips the loop and yields
    // null.
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == kind) return n;
    return nullptr;
  }
  // The expression of the query's first select item.
  const Node* Item(const std::string& expression) {
    // The result of Parse is not looked at here; a failed parse shows in the returned node or in
    // Messages().
    Parse("SELECT " + expression);
    const Node* item = Find(RPN_SelectItem);
    return item != nullptr ? item->GetFirstChildNode() : nullptr;
  }
  // The condition of the query's WHERE clause.
  const Node* Where(const std::string& condition) {
    Parse("SELECT 1 FROM t WHERE " + condition);
    const Node* where = Find(RPN_Where);
    // The keyword WHERE is the first child of the clause, so the condition is the sibling behind
    // it. Each step is checked because a failed parse may leave no clause at all.
    return where != nullptr && where->GetFirstChildNode() != nullptr ? where->GetFirstChildNode()->GetNextSibling()
                                                                      : nullptr;
  }
  // Zero stands both for a null node and for a node without a category; no code in the enum is
  // zero, so the two cannot be confused with a real category.
  static unsigned int Cat(const Node* n) { return n != nullptr && n->GetCat() != nullptr ? n->GetCat()->GetValue() : 0; }
};

struct ExprCase {
  std::string input;
  // The text that Shape prints: a node is its name with its children in parentheses, a token is
  // its source text, and blanks separate siblings. Parentheses of the query are tokens too, so (1)
  // reads "Expr(( Expr(1) ))".
  std::string tree;
  unsigned int cat;  // category of the expression's top node
  // The complete text of Messages(), joined with "|" when there are several; an empty text demands
  // a parse without messages.
  std::string messages;
};

// Runs each case as a select item of its own. The checks do not abort, so one failing row does not
// hide the next, and the appended input names the row. When it returns, the fixture still holds
// the last row's query, which some tests go on to inspect.
void RunItems(NzExprFixture& f, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    const Node* n = f.Item(c.input);
    EXPECT_EQ(f.Shape(n), c.tree) << c.input;
    EXPECT_EQ(NzExprFixture::Cat(n), c.cat) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

TEST_F(NzExprFixture, ComparisonsAndBooleanLevels) {
  // Different spellings of one predicate share a category while the tree keeps the words: NOT LIKE
  // and !~* are both kLike with kNotBit, 0x67 + 0x80000000 = 0x80000067. A leading NOT is an
  // operator with the code kNot and does not set the bit. kCanBeEqual goes with = and <= but not
  // with <.
  RunItems(*this, {
      {"a = b", "Expr(Expr(QName(a)) = Expr(QName(b)))", kEqual | kCanBeEqual, ""},
      {"a <= b", "Expr(Expr(QName(a)) <= Expr(QName(b)))", kLessThanOrEqual | kCanBeEqual, ""},
      {"a < b", "Expr(Expr(QName(a)) < Expr(QName(b)))", kLessThan, ""},
      // OR binds looser than AND; NOT takes a predicate.
      {"a = 1 OR b = 2 AND NOT c = 3",
       "Expr(Expr(Expr(QName(a)) = Expr(1)) OR Expr(Expr(Expr(QName(b)) = Expr(2)) AND Expr(NOT Expr(Expr(QName(c)) = Expr(3)))))",
       kOr, ""},
      {"NOT (NOT a)", "Expr(NOT Expr(( Expr(NOT Expr(QName(a))) )))", kNot, ""},
      {"x NOT BETWEEN 1 AND 2", "Expr(Expr(QName(x)) NOT BETWEEN Expr(1) AND Expr(2))", kBetween | kNotBit, ""},
      {"x NOTNULL", "Expr(Expr(QName(x)) NOTNULL)", kIsNull | kNotBit, ""},
      {"x IS NOT NULL", "Expr(Expr(QName(x)) IS NOT NULL)", kIsNull | kNotBit, ""},
      {"x ISNULL", "Expr(Expr(QName(x)) ISNULL)", kIsNull, ""},
      {"x IS TRUE", "Expr(Expr(QName(x)) IS TRUE)", kIsTrue, ""},
      {"x IS NOT FALSE", "Expr(Expr(QName(x)) IS NOT FALSE)", kIsFalse | kNotBit, ""},
      {"a ILIKE 'x%' ESCAPE '!'", "Expr(Expr(QName(a)) ILIKE Expr('x%') Escape(ESCAPE Expr('!')))", kLike, ""},
      {"a NOT LIKE 'x'", "Expr(Expr(QName(a)) NOT LIKE Expr('x'))", kLike | kNotBit, ""},
      {"a !~* 'x'", "Expr(Expr(QName(a)) !~* Expr('x'))", kLike | kNotBit, ""},
      {"a ~~* 'x'", "Expr(Expr(QName(a)) ~~* Expr('x'))", kLike, ""},
      {"a IN (1, 2)", "Expr(Expr(QName(a)) IN Expr(( Expr(Expr(1) , Expr(2)) )))", kIn, ""},
      {"a NOT IN (1)", "Expr(Expr(QName(a)) NOT IN Expr(( Expr(1) )))", kIn | kNotBit, ""},
      {"(a, b) OVERLAPS (c, d)",
       "Expr(Expr(( Expr(Expr(QName(a)) , Expr(QName(b))) )) OVERLAPS Expr(( Expr(Expr(QName(c)) , Expr(QName(d))) )))",
       kOverlaps, ""},
      {"(a, b) = (c, d)", "Expr(Expr(( Expr(Expr(QName(a)) , Expr(QName(b))) )) = Expr(( Expr(Expr(QName(c)) , Expr(QName(d))) )))",
       kEqual | kCanBeEqual, ""},
  });
}

TEST_F(NzExprFixture, SubqueriesInPredicates) {
  // The quantifier adds kAnyBit or kAllBit to the code of the comparison. The trees differ by the
  // left side: after a single value the parentheses of the subquery are direct children of the
  // comparison, after a row such as (a, b) they get an Expr of their own.
  RunItems(*this, {
      {"a = ANY (SELECT x FROM t)",
       "Expr(Expr(QName(a)) = ANY ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))) ))",
       kEqual | kCanBeEqual | kAnyBit, ""},
      {"(a, b) = (SELECT x, y FROM t)",
       "Expr(Expr(( Expr(Expr(QName(a)) , Expr(QName(b))) )) = Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x))) , "
       "SelectItem(Expr(QName(y)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))) )))",
       kEqual | kCanBeEqual, ""},
      {"a NOT IN (SELECT 1)",
       "Expr(Expr(QName(a)) NOT IN Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )))",
       kIn | kNotBit, ""},
      {"(a, b) IN (SELECT 1, 2)",
       "Expr(Expr(( Expr(Expr(QName(a)) , Expr(QName(b))) )) IN Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr(1)) , SelectItem(Expr(2)))))) )))",
       kIn, ""},
      {"(a, b) <= ALL (SELECT 1, 2)",
       "Expr(Expr(( Expr(Expr(QName(a)) , Expr(QName(b))) )) <= ALL Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr(1)) , SelectItem(Expr(2)))))) )))",
       kLessThanOrEqual | kCanBeEqual | kAllBit, ""},
      {"EXISTS (SELECT 1)", "Expr(EXISTS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) ))", kExists, ""},
      {"(SELECT 1)", "Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) ))", kWithinParens, ""},
  });
  // This reads the tree of the last row, (SELECT 1). The first Expr in pre-order is the one around
  // the whole query, not the select item's, and its first child is the SelectClause, which carries
  // no category.
  EXPECT_EQ(Cat(Find(RPN_Expr)->GetFirstChildNode()), 0u);
}

// The category depends on where an expression stands: as a WHERE condition the AND is 0x99 +
// 0x2000000 = 0x2000099, while the boolean select items of the tests above carry no kCondition.
TEST_F(NzExprFixture, ConditionFlag) {
  const Node* n = Where("a = 1 AND b = 2");
  EXPECT_EQ(Shape(n), "Expr(Expr(Expr(QName(a)) = Expr(1)) AND Expr(Expr(QName(b)) = Expr(2)))");
  EXPECT_EQ(Cat(n), kAnd | kCondition);
  // The operands of a predicate are arithmetic values.
  EXPECT_EQ(Cat(n->GetFirstChildNode()->GetFirstChildNode()), kColumn | kNonBoolean);
  // An arithmetic expression standing alone as a truth value is not flagged.
  EXPECT_EQ(Cat(Where("a")), kColumn | kCondition);
}

TEST_F(NzExprFixture, ArithmeticLevels) {
  // The nesting of the expected trees shows the binding: 2 ^ 3 * 4 is 2 ^ (3 * 4), a || b + c is
  // (a || b) + c, and + 5 * 2 is (+ 5) * 2. Casts chain to the left, so x :: INT :: TEXT casts the
  // result of the first cast.
  RunItems(*this, {
      // ^ binds like + and -.
      {"2 ^ 3 * 4", "Expr(Expr(2) ^ Expr(Expr(3) * Expr(4)))", kExpon, ""},
      {"a || b + c", "Expr(Expr(Expr(QName(a)) || Expr(QName(b))) + Expr(QName(c)))", kPlus, ""},
      {"a # b", "Expr(Expr(QName(a)) # Expr(QName(b)))", kBitXor, ""},
      {"- - 5", "Expr(- Expr(- Expr(5)))", kUnaryMinus, ""},
      {"~ 5", "Expr(~ Expr(5))", kBitInvert, ""},
      {"+ 5 * 2", "Expr(Expr(+ Expr(5)) * Expr(2))", kMul, ""},
      {"5 !", "Expr(Expr(5) !)", kFactorial, ""},
      {"x :: INT :: TEXT", "Expr(Expr(Expr(QName(x)) :: DataType(QName(INT))) :: DataType(QName(TEXT)))", kCast | kNonBoolean, ""},
      {"a || 'b'", "Expr(Expr(QName(a)) || Expr('b'))", kConcat, ""},
  });
  const Node* n = Item("- - 5");
  // The first child is the outer minus sign and its sibling the inner - 5. An operand of an
  // arithmetic operator stays without kNonBoolean, unlike the operands of the comparison in
  // ConditionFlag.
  EXPECT_EQ(Cat(n->GetFirstChildNode()->GetNextSibling()), kUnaryMinus);
  // The factorial takes no second ! and no cast; NOT takes no NOT.
  EXPECT_FALSE(Parse("SELECT 1 FROM t WHERE 5 ! ! = 1"));
  EXPECT_FALSE(Parse("SELECT 1 FROM t WHERE 5 ! :: INT = 1"));
  // With parentheses the double negation is accepted, as the case NOT (NOT a) in
  // ComparisonsAndBooleanLevels shows.
  EXPECT_FALSE(Parse("SELECT 1 FROM t WHERE NOT NOT a"));
}

TEST_F(NzExprFixture, DataTypesAsColumnTypes) {
  struct TypeCase {
    std::string type;
    std::string tree;
    // The printed tree is the same for a keyword taken as a type name and for a plain identifier,
    // so the difference has to be checked on the token. The name is written without its
    // four-character prefix.
    std::string first_kind;  // kind of the first word token
  };
  // Type names of several words are mostly gathered in an Identifier node inside the QName, but
  // NATIONAL CHAR stays two tokens directly below it. Time zone words and interval ranges follow
  // the QName as siblings.
  const std::vector<TypeCase> cases = {
      {"VARCHAR(10)", "DataType(QName(VARCHAR) ( Size(10) ))", "KeywordIdentifier"},
      {"NUMERIC(10, 2)", "DataType(QName(NUMERIC) ( Size(10) , Scale(2) ))", "KeywordIdentifier"},
      {"NUMERIC(-5)", "DataType(QName(NUMERIC) ( Size(- 5) ))", "KeywordIdentifier"},
      {"CHARACTER VARYING(20)", "DataType(QName(Identifier(CHARACTER VARYING)) ( Size(20) ))", "KeywordIdentifier"},
      {"DOUBLE PRECISION", "DataType(QName(Identifier(DOUBLE PRECISION)))", "KeywordIdentifier"},
      {"NATIONAL CHAR(5)", "DataType(QName(NATIONAL CHAR) ( Size(5) ))", "KeywordIdentifier"},
      {"NATIONAL CHARACTER VARYING", "DataType(QName(Identifier(NATIONAL CHARACTER VARYING)))", "KeywordIdentifier"},
      {"CHAR(ANY)", "DataType(QName(CHAR) ( Size(ANY) ))", "KeywordIdentifier"},
      {"FLOAT(8)", "DataType(QName(FLOAT) ( Size(8) ))", "KeywordIdentifier"},
      {"BOOL", "DataType(QName(BOOL))", "KeywordIdentifier"},
      {"TIMESTAMP WITH TIME ZONE", "DataType(QName(TIMESTAMP) TimeZoneAttributes(WITH TIME ZONE))", "Identifier_"},
      {"TIME WITHOUT TIME ZONE", "DataType(QName(TIME) TimeZoneAttributes(WITHOUT TIME ZONE))", "Identifier_"},
      {"INTERVAL DAY TO SECOND", "DataType(QName(INTERVAL) Todo(DAY TO SECOND))", "Identifier_"},
      {"XID", "DataType(QName(XID))", "Identifier_"},
      // A type without a family of its own is an object name, taken as an identifier.
      {"DATE", "DataType(QName(DATE))", "Identifier_"},
      {"s.my_type", "DataType(QName(s . my_type))", "Identifier_"},
  };
  for (const TypeCase& c : cases) {
    const Node* n = Item("x :: " + c.type);
    // This check has to end the test when it fails, since the next line dereferences the node.
    ASSERT_NE(n, nullptr) << c.type;
    // The children of the cast are the operand, the :: token and the type, so the type is the
    // third.
    const Node* type = n->GetFirstChildNode()->GetNextSibling()->GetNextSibling();
    EXPECT_EQ(Shape(type), c.tree) << c.type;
    EXPECT_EQ(Messages(), "") << c.type;
    Token* first = type->GetFirstToken();
    std::string kind = RpNameOfKind(first->GetID());
    // Cuts the four-character prefix off the kind name; substr would throw for a name shorter than
    // that.
    EXPECT_EQ(kind.substr(4), c.first_kind) << c.type;
  }
  // INTERVAL takes a range as in DAY TO SECOND; a single field or a range from SECOND to SECOND is
  // refused.
  for (const char* bad : {"INTERVAL SECOND TO SECOND", "INTERVAL DAY", "REFTABLE(t)"})
    EXPECT_FALSE(Parse(std::string("SELECT x :: ") + bad)) << bad;
}

TEST_F(NzExprFixture, CastTargets) {
  // CAST is read as a function whose one parameter holds the value, AS and the type. Its category
  // is therefore kFunctionCall, whereas the :: operator gives kCast.
  RunItems(*this, {
      {"CAST(a AS VARCHAR(3))",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(a)) AS DataType(QName(VARCHAR) ( Size(3) )))) )))", kFunctionCall, ""},
      {"CAST(a AS TIMESTAMP WITHOUT TIME ZONE)",
       "Expr(QName(CAST ( ParamList(Param(Expr(QName(a)) AS DataType(QName(TIMESTAMP) TimeZoneAttributes(WITHOUT TIME ZONE)))) )))",
       kFunctionCall, ""},
  });
  EXPECT_EQ(KindOf("CAST"), "Identifier_");
  // A varying type without a length is no cast target.
  EXPECT_FALSE(Parse("SELECT CAST(a AS VARCHAR)"));
  // The :: operator reads its target by the wider rules for column types, so the type that CAST
  // has just refused passes here.
  EXPECT_TRUE(Parse("SELECT a :: VARCHAR"));
}

TEST_F(NzExprFixture, Literals) {
  // Time literals sit in an Expr of their own below the item, with or without AT TIME ZONE, while
  // a DATE literal hangs directly below it. NULL shares the category of TRUE and OFF. A typed
  // literal such as INT4 '5' counts as a cast and has the same category as x :: INT.
  RunItems(*this, {
      {"12", "Expr(12)", kNumLiteral, ""},
      {"1.5e3", "Expr(1.5e3)", kNumLiteral, ""},
      {"'s'", "Expr('s')", kStringLiteral, ""},
      {"X'1F'", "Expr(X'1F')", kHexLiteral, ""},
      {"DATE '2020-01-01'", "Expr(DateLiteral(DATE '2020-01-01'))", kDateLiteral, ""},
      {"TIMESTAMP '2020-01-01 10:00' AT TIME ZONE 'UTC'",
       "Expr(Expr(TimeLiteral(TIMESTAMP '2020-01-01 10:00')) TimeZoneAttributes(AT TIME ZONE Expr('UTC')))",
       kTimeLiteral, ""},
      {"TIMETZ '10:00'", "Expr(Expr(TimeLiteral(TIMETZ '10:00')))", kTimeLiteral, ""},
      {"TIME WITH TIME ZONE '10:00'", "Expr(Expr(TimeLiteral(TIME TimeZoneAttributes(WITH TIME ZONE) '10:00')))",
       kTimeLiteral, ""},
      {"INTERVAL '1 day'", "Expr(INTERVAL IntervalAttributes(Expr('1 day')))", kInterval, ""},
      {"NULL", "Expr(NULL)", kBooleanLiteral, ""},
      {"TRUE", "Expr(TRUE)", kBooleanLiteral, ""},
      {"OFF", "Expr(OFF)", kBooleanLiteral, ""},
      // Typed literals: the data-type word before a string.
      {"INT4 '5'", "Expr(DataType(QName(INT4)) Expr('5'))", kCast | kNonBoolean, ""},
      {"DOUBLE PRECISION '1.5'", "Expr(DataType(QName(Identifier(DOUBLE PRECISION))) Expr('1.5'))", kCast | kNonBoolean, ""},
      {"CHARACTER VARYING(3) 'abc'", "Expr(DataType(QName(Identifier(CHARACTER VARYING)) ( Size(3) )) Expr('abc'))",
       kCast | kNonBoolean, ""},
  });
  // KindOf looks at the query parsed last, so each word needs its own parse before it is asked
  // for. INT4 turns into an identifier here, but DATE in front of a string keeps its keyword kind.
  Item("INT4 '5'");
  EXPECT_EQ(KindOf("INT4"), "Identifier_");
  Item("DATE '2020-01-01'");
  EXPECT_EQ(KindOf("DATE"), "DATE");
  const Node* n = Item("TIMESTAMP '2020-01-01' AT TIME ZONE 'UTC'");
  // The inner Expr around the literal has the same category as the outer one that adds the time
  // zone.
  EXPECT_EQ(Cat(n->GetFirstChildNode()), kTimeLiteral);
}

TEST_F(NzExprFixture, PrimariesCaseAndRegisters) {
  // A parameter like $1 is categorised as a column, and CURRENT_DATE, though also a QName, as a
  // register. In the form CASE a WHEN the compared value is an Expr in front of the first
  // CaseWhen; without it the WHEN follows CASE directly.
  RunItems(*this, {
      {"s.t.c", "Expr(QName(s . t . c))", kColumn, ""},
      {"$1", "Expr(QName($1))", kColumn, ""},
      {"CURRENT_DATE", "Expr(QName(CURRENT_DATE))", kRegister, ""},
      {"(1)", "Expr(( Expr(1) ))", kWithinParens, ""},
      {"CASE WHEN a = 1 THEN 'x' WHEN a = 2 THEN 'y' ELSE 'z' END",
       "Expr(Case(CASE CaseWhen(WHEN Expr(Expr(QName(a)) = Expr(1)) THEN Expr('x')) "
       "CaseWhen(WHEN Expr(Expr(QName(a)) = Expr(2)) THEN Expr('y')) CaseElse(ELSE Expr('z')) END))",
       kCase, ""},
      {"CASE a WHEN 1 THEN 2 END", "Expr(Case(CASE Expr(QName(a)) CaseWhen(WHEN Expr(1) THEN Expr(2)) END))",
       kCase, ""},
      {"NEXT VALUE FOR s.q", "Expr(NEXT VALUE FOR QName(s . q))", kSequenceRef, ""},
  });
  Item("CURRENT_USER");
  EXPECT_EQ(KindOf("CURRENT_USER"), "KeywordIdentifier");
  // The WHEN condition carries the condition flag.
  const Node* n = Item("CASE WHEN a THEN 1 END");
  // The path runs from the item to Case, past the CASE token to CaseWhen, and past the WHEN token
  // to the condition.
  EXPECT_EQ(Cat(n->GetFirstChildNode()->GetFirstChildNode()->GetNextSibling()->GetFirstChildNode()->GetNextSibling()),
            kColumn | kCondition);
}

TEST_F(NzExprFixture, IdentifierRecovery) {
  // A keyword where a name belongs becomes an identifier without a message.
  RunItems(*this, {
      {"name + 1", "Expr(Expr(QName(name)) + Expr(1))", kPlus, ""},
      {"t.type", "Expr(QName(t . type))", kColumn, ""},
  });
  Item("t.type");
  EXPECT_EQ(KindOf("type"), "Identifier_");
  // Punctuation and literals become identifiers with an error.
  Parse("SELECT t.'x'");
  EXPECT_EQ(Messages(), "1:Invalid identifier: 'x'");
  EXPECT_EQ(KindOf("'x'"), "Identifier_");
  // The quoted text is cut, and a "%" in it is no format.
  std::string big = "'%s%n" + std::string(3000, 'x') + "'";
  Parse("SELECT t." + big);
  // The token has 3006 characters. The message keeps the first 1000, which are the opening quote,
  // the four characters %s%n and 995 times x, so the closing quote is gone.
  EXPECT_EQ(Messages(), "1:Invalid identifier: " + big.substr(0, 1000));
  // The stop word ends the parse where no name may stand directly.
  Parse("SELECT t.zk7_stop_parsing_here");
  // Twelve characters are exactly the length of "1:Expecting:"; the rest of the message is left
  // open.
  EXPECT_EQ(Messages().substr(0, 12), "1:Expecting:");
  // As a column it is taken as an identifier.
  Parse("SELECT zk7_stop_parsing_here");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(KindOf("zk7_stop_parsing_here"), "Identifier_");
}

TEST_F(NzExprFixture, FunctionCalls) {
  // An empty argument list is one ParamListEmpty node that holds both parentheses, while around a
  // filled ParamList they are its siblings. Words in front of an argument, such as distinct or
  // year from, go into a ParamMode. The {fn ...} form keeps braces and call in one QName and is
  // told apart by the category kOdbc.
  RunItems(*this, {
      {"f()", "Expr(QName(f ParamListEmpty(( ))))", kFunctionCall, ""},
      {"s.f(1, 'a')", "Expr(QName(s . f ( ParamList(Param(Expr(1)) , Param(Expr('a'))) )))", kFunctionCall, ""},
      {"SYSTEM.f(1)", "Expr(QName(SYSTEM . f ( ParamList(Param(Expr(1))) )))", kFunctionCall, ""},
      {"count(*)", "Expr(QName(count ( ParamList(Param(Expr(QName(*)))) )))", kFunctionCall, ""},
      {"SYSTEM.count(*)", "Expr(QName(SYSTEM . count ( ParamList(Param(Expr(QName(*)))) )))",
       kFunctionCall, ""},
      {"sum(distinct x)", "Expr(QName(sum ( ParamList(Param(ParamMode(distinct) Expr(QName(x)))) )))",
       kFunctionCall, ""},
      {"Count(ALL x)", "Expr(QName(Count ( ParamList(Param(ParamMode(ALL) Expr(QName(x)))) )))",
       kFunctionCall, ""},
      {"sum(x)", "Expr(QName(sum ( ParamList(Param(Expr(QName(x)))) )))", kFunctionCall, ""},
      {"extract(year from d)", "Expr(QName(extract ( ParamList(Param(ParamMode(year from) Expr(QName(d)))) )))",
       kFunctionCall, ""},
      {"{fn lcase(a)}", "Expr(QName({ fn lcase ( ParamList(Param(Expr(QName(a)))) ) }))", kOdbc, ""},
      {"{fn max(distinct a)}", "Expr(QName({ fn max ( ParamList(Param(ParamMode(distinct) Expr(QName(a)))) ) }))",
       kOdbc, ""},
  });
  Item("SYSTEM.f(1)");
  EXPECT_EQ(KindOf("SYSTEM"), "Identifier_");
  Item("SYSTEM.sum(x) OVER ()");
  // The kind of SYSTEM depends on the form of the call: an identifier before a plain call, a
  // keyword identifier before one with OVER. The printed trees show the same word for both, so
  // only the kind reveals which reading was taken.
  EXPECT_EQ(KindOf("SYSTEM"), "KeywordIdentifier");
  Item("count(*)");
  EXPECT_EQ(KindOf("*"), "Identifier_");
  // The star is a QName with the category kQName and not kColumn. This has to run before the next
  // Item call, which replaces the tree.
  EXPECT_EQ(Cat(Find(RPN_Param)->GetFirstChildNode()), kQName);
  Item("extract(year from d)");
  EXPECT_EQ(KindOf("extract"), "Identifier_");
}

TEST_F(NzExprFixture, MisplacedQuantifierAndNameChecks) {
  // Only the plain reading fits: the call ends with the quantifier, which
  // is reported; what follows it is a syntax error.
  EXPECT_TRUE(Parse("SELECT f(DISTINCT"));
  // The tree holds the opening parenthesis and no closing one, yet Parse returned true. A true
  // result therefore does not mean that there are no messages, and both need a check.
  EXPECT_EQ(Inner(Tree()), "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( DISTINCT))))))))");
  EXPECT_EQ(Messages(), "1:Not expecting ALL or DISTINCT as function name");
  EXPECT_FALSE(Parse("SELECT s.f(ALL x)"));
  // The x after ALL adds the syntax error, so Parse fails and the two messages appear in the order
  // in which they arose.
  EXPECT_EQ(Messages(), "1:Not expecting ALL or DISTINCT as function name|1:Expecting: ");
  // UNIQUE there carries its note.
  Parse("SELECT f(UNIQUE");
  EXPECT_EQ(Notes(), "///UNIQUE");
  // A name that fits no class of a special form: the plain reading dies at
  // the token that follows, and only the syntax error is reported.
  Parse("SELECT foo() OVER (ORDER BY x)");
  EXPECT_EQ(Messages(), "1:Expecting: ");
  Parse("SELECT f(x) WITHIN GROUP (ORDER BY x)");
  EXPECT_EQ(Messages(), "1:Expecting: ");
  // The checks ignore case.
  EXPECT_TRUE(Parse("SELECT Rank() OVER (ORDER BY x), ROW_NUMBER() OVER (ORDER BY x)"));
  EXPECT_EQ(Messages(), "");
  // Only a whole word of a class fits: one a letter shorter or longer, or
  // with another first letter, does not.
  struct NameCase {
    const char* sql;
    bool parses;
  };
  // Each refused name is one edit away from an accepted one, for example stddev_po and xtddev_pop
  // against stddev_pop. RowNumber without the underscore is a word of its class in its own right.
  const NameCase names[] = {
      {"SELECT PERCENTILE_DISC(0.5) WITHIN GROUP (ORDER BY x)", true},
      {"SELECT percentile_con(0.5) WITHIN GROUP (ORDER BY x)", false},
      {"SELECT percentile_conts(0.5) WITHIN GROUP (ORDER BY x)", false},
      {"SELECT Stddev_Pop(x) OVER ()", true},
      {"SELECT stddev_po(x) OVER ()", false},
      {"SELECT xtddev_pop(x) OVER ()", false},
      {"SELECT RowNumber() OVER (ORDER BY x)", true},
      {"SELECT row_numbe() OVER (ORDER BY x)", false},
      {"SELECT ran() OVER (ORDER BY x)", false},
      {"SELECT Cume_Dist() OVER (ORDER BY x)", true},
  };
  for (const NameCase& c : names) {
    EXPECT_EQ(Parse(c.sql), c.parses) << c.sql;
    // The one flag decides both checks: a refused name must leave exactly the syntax error, with
    // no extra message about the name.
    EXPECT_EQ(Messages(), c.parses ? "" : "1:Expecting: ") << c.sql;
  }
}

TEST_F(NzExprFixture, AnalyticFunctions) {
  // The OVER or WITHIN GROUP clause is a child of the QName behind the arguments, so the item
  // stays a kFunctionCall. A window with a single bound has just an OlapWindowStart; BETWEEN adds
  // the OlapWindowEnd.
  RunItems(*this, {
      {"sum(x) over ()", "Expr(QName(sum ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( ))))",
       kFunctionCall, ""},
      {"rank() over (order by x)",
       "Expr(QName(rank ParamListEmpty(( )) AnalyticFunctionClause(over ( OrderByClause(order by OrderByList(OrderByItem(Expr(QName(x))))) ))))",
       kFunctionCall, ""},
      {"avg(x) over (partition by a, b order by c desc nulls last, d asc)",
       "Expr(QName(avg ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( "
       "AnalyticFunctionQueryPartition(partition by Expr(Expr(QName(a)) , Expr(QName(b)))) "
       "OrderByClause(order by OrderByList(OrderByItem(Expr(QName(c)) desc nulls last) , OrderByItem(Expr(QName(d)) asc))) ))))",
       kFunctionCall, ""},
      {"count(*) over (partition by a)",
       "Expr(QName(count ( ParamList(Param(Expr(QName(*)))) ) AnalyticFunctionClause(over ( "
       "AnalyticFunctionQueryPartition(partition by Expr(QName(a))) ))))",
       kFunctionCall, ""},
      {"sum(x) over (order by y rows between unbounded preceding and current row)",
       "Expr(QName(sum ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( "
       "OrderByClause(order by OrderByList(OrderByItem(Expr(QName(y))))) "
       "OlapWindow(OlapRows(rows between OlapWindowStart(unbounded preceding) and OlapWindowEnd(current row))) ))))",
       kFunctionCall, ""},
      {"max(x) over (order by y range 2 preceding)",
       "Expr(QName(max ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( "
       "OrderByClause(order by OrderByList(OrderByItem(Expr(QName(y))))) OlapWindow(OlapRange(range OlapWindowStart(Expr(2) preceding))) ))))",
       kFunctionCall, ""},
      {"percentile_cont(0.5) within group (order by x)",
       "Expr(QName(percentile_cont ( ParamList(Param(Expr(0.5))) ) WithinGroup(within group ( "
       "OrderByClause(order by OrderByList(OrderByItem(Expr(QName(x))))) ))))",
       kFunctionCall, ""},
      {"SYSTEM.row_number() over (order by x)",
       "Expr(QName(SYSTEM . row_number ParamListEmpty(( )) AnalyticFunctionClause(over ( "
       "OrderByClause(order by OrderByList(OrderByItem(Expr(QName(x))))) ))))",
       kFunctionCall, ""},
  });
  Item("sum(x) over (partition by a, b)");
  // The children of the partition are the tokens partition and by and then the expression, hence
  // two siblings on. Several columns are joined into one Expr of category kList; a single column
  // stands there directly, as in the count(*) case above.
  EXPECT_EQ(Cat(Find(RPN_AnalyticFunctionQueryPartition)->GetFirstChildNode()->GetNextSibling()->GetNextSibling()), kList);
  // The rank form needs ORDER BY; a single FOLLOWING bound stands only inside BETWEEN.
  EXPECT_FALSE(Parse("SELECT rank() over ()"));
  // A single PRECEDING bound is accepted, as in range 2 preceding above.
  EXPECT_FALSE(Parse("SELECT sum(x) over (order by y rows 2 following)"));
  EXPECT_TRUE(Parse("SELECT sum(x) over (order by y rows between 1 following and unbounded following)"));
}

}  // namespace

namespace {

using zk7test::NzFixture;

// Expressions of everyday queries parse without a message: keywords as
// column names, nested calls, analytic functions beside aggregates.
TEST_F(NzFixture, EverydayExpressionsParseWithoutMessages) {
  // No trees are compared here; the queries mix features that the tests above take one at a time.
  for (const char* q : {
           "SELECT a, sum(b) AS total FROM t WHERE c BETWEEN 1 AND 10 AND d LIKE 'x%' GROUP BY a HAVING count(*) > 1",
           "SELECT date_part('year', d), extract(month from d), d + interval '1 day', now() - 1",
           "SELECT row_number() over (partition by a order by b), lag(x, 1) over (order by d) FROM t",
           "SELECT x::varchar(10) || '-' || y::int, cast(a as numeric(10,2)) FROM t",
           "SELECT * FROM t WHERE a IN (SELECT b FROM u) AND NOT EXISTS (SELECT 1 FROM v WHERE v.k = t.k)",
           "SELECT a.b.c, name, value, type, key, year, user FROM t",
           "SELECT max(sum(x)) over (partition by a) FROM t GROUP BY a",
           "SELECT bool '1', int8 '5', double precision '2', time with time zone '10:00', timespan '1 day'",
       }) {
    EXPECT_TRUE(Parse(q)) << q;
    // Needed beside the result, because Parse can return true and still leave a message, as with
    // f(DISTINCT above.
    EXPECT_EQ(Messages(), "") << q;
  }
}

// Deep nesting parses without exhausting a stack (no tree walk here: the
// fixture's printer is recursive).
TEST_F(NzFixture, DeepNestingParses) {
  const int depth = 10000;
  // The innermost 1 lies inside 10000 pairs of parentheses, a text of 7 + 10000 + 1 + 10000 =
  // 20008 characters.
  std::string parens = "SELECT " + std::string(depth, '(') + "1" + std::string(depth, ')');
  EXPECT_TRUE(Parse(parens));
  std::string cases = "SELECT ";
  // Each CASE opens inside the THEN branch of the one before, so the END words must follow the 1
  // in the same number.
  for (int i = 0; i < depth; ++i) cases += "CASE WHEN a = 1 THEN ";
  cases += "1";
  for (int i = 0; i < depth; ++i) cases += " END";
  EXPECT_TRUE(Parse(cases));
  std::string minus = "SELECT ";
  // The blank after each minus matters: two adjacent minus signs would start an SQL comment and
  // swallow the rest of the line.
  for (int i = 0; i < depth; ++i) minus += "- ";
  minus += "1";
  EXPECT_TRUE(Parse(minus));
  std::string calls = "SELECT ";
  for (int i = 0; i < depth; ++i) calls += "f(";
  calls += "1" + std::string(depth, ')');
  EXPECT_TRUE(Parse(calls));
  // This covers only the nested calls, the last query parsed; the three before it are judged by
  // the result of Parse alone.
  EXPECT_EQ(Messages(), "");
}

}  // namespace
