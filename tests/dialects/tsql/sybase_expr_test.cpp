// The Sybase names, variables, data types, expressions, search conditions,
// function calls, CASE, the literal expressions and the identifier with its
// recovery: trees, expression categories, token kinds, version notes and
// messages, read from the operand of PRINT (a value), the condition of IF
// and the type of a DECLARE.
#include "sybase_fixture.h"

#include "model/kind_names_enum.h"

namespace {

using zk7test::SybaseFixture;
using namespace ZK7NS;

// Expression category codes and flags as the trees carry them.
enum : unsigned int {
  // The codes all stay below 256 while the marks sit in bits 24, 25, 26 and 31, so or-ing them
  // together never changes a code. NOT LIKE in a condition, for example, is 103 with kNotBit and
  // kCondition, which makes 0x82000067. The enum is fixed to unsigned int because kNotBit does not
  // fit a signed 32-bit value.
  kWithinParens = 35, kEqual = 40, kNotEqual = 43, kLessThanOrEqual = 45, kGreaterThanOrEqual = 47, kBetween = 100,
  kIn = 102, kLike = 103, kIsNull = 110, kAnd = 153, kNot = 154, kBitAnd = 156, kBitInvert = 158, kMul = 161,
  kPlus = 164, kConcat = 167, kModulus = 168, kUnaryMinus = 171, kFunctionCall = 201, kStringLiteral = 209,
  kHexLiteral = 210, kBooleanLiteral = 211, kNumLiteral = 212, kMoneyLiteral = 213, kLocalVar = 220,
  kGlobalVar = 221, kBindVar = 222, kList = 225, kCase = 231,
  kNonBoolean = 0x1000000, kCondition = 0x2000000, kCanBeEqual = 0x4000000, kNotBit = 0x80000000u
};

// Find and Operand hand back pointers into the tree of the chunk parsed last, so read a node
// before parsing again. GoogleTest builds a new fixture for each TEST_F, so a marker prefix or
// show_categories set in one test does not reach the next.
struct SybaseExpressions : SybaseFixture {
  // Returns the first node of the kind in the order of NextInSubtree. The step is asked of the
  // root and not of n, which keeps the walk inside the whole tree. A chunk without a root skips
  // the loop and yields null.
  const Node* Find(unsigned int kind) {
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == kind) return n;
    return nullptr;
  }
  // The second child of the first node of `kind` after parsing `text`.
  const Node* Operand(const std::string& text, unsigned int kind) {
    // The result of Parse is dropped on purpose: rows that expect a message still compare the
    // tree, and the runners check the messages themselves.
    Parse(text);
    const Node* n = Find(kind);
    // The first child of a PRINT or IF node is its keyword, so the sibling after it is the
    // expression. A missing or childless statement node gives null instead of a crash.
    return n != nullptr && n->GetFirstChildNode() != nullptr ? n->GetFirstChildNode()->GetNextSibling() : nullptr;
  }
  // Yields 0 for a missing node or a node without a category. No row expects 0, so a lost
  // expression shows up as a failed comparison.
  static unsigned int Cat(const Node* n) {
    return n != nullptr && n->GetCat() != nullptr ? n->GetCat()->GetValue() : 0;
  }
};

// One row of RunPrint or RunIf. Several notes are joined by '|', as in the OVERLAPS row; a message
// reads severity, colon, text, where severity 1 is an error. An empty string demands that there
// are none.
struct ExprCase {
  std::string input;
  std::string tree;
  unsigned int cat;  // the whole category of the expression's top node
  std::string notes;
  std::string messages;
};

// PRINT <value>: a value expression, marked nonboolean.
void RunPrint(SybaseExpressions& f, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    // Operand does the parsing, so it has to come before Notes and Messages, which report on the
    // whole chunk and not just on the operand.
    const Node* n = f.Operand("PRINT " + c.input, RPN_PrintStmt);
    EXPECT_EQ(f.Shape(n), c.tree) << c.input;
    // The whole value is compared, so a surplus or missing mark fails the row just as a wrong code
    // does.
    EXPECT_EQ(SybaseExpressions::Cat(n), c.cat) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

// IF <condition> PRINT 1: a search condition, marked condition.
void RunIf(SybaseExpressions& f, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    // The trailing PRINT 1 is the statement that IF needs. It adds no notes or messages of its
    // own, so what the row lists comes from the condition.
    const Node* n = f.Operand("IF " + c.input + " PRINT 1", RPN_IfStmt);
    EXPECT_EQ(f.Shape(n), c.tree) << c.input;
    EXPECT_EQ(SybaseExpressions::Cat(n), c.cat) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

// There is no messages field because RunTypes demands that the type parses without any; types that
// must be refused need a test of their own.
struct TypeCase {
  std::string input;
  std::string tree;
  std::string kinds;  // kinds of the type's tokens
  std::string notes;
};

// DECLARE @v <type>: the first RPN_DataType of the tree and its tokens' kinds.
void RunTypes(SybaseExpressions& f, const std::vector<TypeCase>& cases) {
  for (const TypeCase& c : cases) {
    f.Parse("DECLARE @v " + c.input);
    // The type lies deeper than a direct child of the statement, so it is looked up by kind and
    // not through Operand.
    EXPECT_EQ(f.Shape(f.Find(RPN_DataType)), c.tree) << c.input;
    std::string kinds = f.Kinds();
    const std::string head = "DECLARE AtIdentifier ";
    // Cuts off the kinds of DECLARE and @v, which are the same in each row: "DECLARE AtIdentifier
    // Identifier_" becomes "Identifier_". If the tokens do not start that way, the full string is
    // compared, so the failure prints what was really there.
    EXPECT_EQ(kinds.compare(0, head.size(), head) == 0 ? kinds.substr(head.size()) : kinds, c.kinds) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), "") << c.input;
  }
}

TEST_F(SybaseExpressions, OperatorsTakeTheirCategoryFromTheOperatorToken) {
  // The code belongs to the operator applied last. In "@a % 2 * 3" the two operators share a level
  // and group from the left, so the top node is kMul, while "1 + 2 * 3" keeps kPlus on top because
  // * binds tighter. The blank in "- -1" matters, as two adjacent dashes would start a comment.
  RunPrint(*this, {
      {"1 + 2 * 3", "Expr(Expr(1) + Expr(Expr(2) * Expr(3)))", kPlus | kNonBoolean, "", ""},
      // The bitwise operators and || share the additive level, left to right.
      {"@a & @b + @c", "Expr(Expr(Expr(QName(@a)) & Expr(QName(@b))) + Expr(QName(@c)))", kPlus | kNonBoolean, "", ""},
      {"@a + @b & @c", "Expr(Expr(Expr(QName(@a)) + Expr(QName(@b))) & Expr(QName(@c)))", kBitAnd | kNonBoolean, "",
       ""},
      {"@a || 'x'", "Expr(Expr(QName(@a)) || Expr('x'))", kConcat | kNonBoolean, "", ""},
      {"@a % 2 * 3", "Expr(Expr(Expr(QName(@a)) % Expr(2)) * Expr(3))", kMul | kNonBoolean, "", ""},
      {"@a % 2", "Expr(Expr(QName(@a)) % Expr(2))", kModulus | kNonBoolean, "", ""},
      {"- -1", "Expr(- Expr(- Expr(1)))", kUnaryMinus | kNonBoolean, "", ""},
      {"~@a", "Expr(~ Expr(QName(@a)))", kBitInvert | kNonBoolean, "", ""},
      {"(1)", "Expr(( Expr(1) ))", kWithinParens | kNonBoolean, "", ""},
  });
}

TEST_F(SybaseExpressions, PrimariesAndLiterals) {
  // NULL shares the code of boolean literals, and integers, decimals and exponent forms share
  // kNumLiteral, while money has its own code. One or two question marks make a single
  // HostVariable node of category kBindVar.
  RunPrint(*this, {
      {"@v", "Expr(QName(@v))", kLocalVar | kNonBoolean, "", ""},
      {"@@rowcount", "Expr(QName(@@rowcount))", kGlobalVar | kNonBoolean, "", ""},
      {"NULL", "Expr(NULL)", kBooleanLiteral | kNonBoolean, "", ""},
      {"0x1F", "Expr(0x1F)", kHexLiteral | kNonBoolean, "", ""},
      {"$12.50", "Expr($12.50)", kMoneyLiteral | kNonBoolean, "", ""},
      {"1.5", "Expr(1.5)", kNumLiteral | kNonBoolean, "", ""},
      {"1e3", "Expr(1e3)", kNumLiteral | kNonBoolean, "", ""},
      {"'abc'", "Expr('abc')", kStringLiteral | kNonBoolean, "", ""},
      {"?", "Expr(QName(HostVariable(?)))", kBindVar | kNonBoolean, "", ""},
      {"??", "Expr(QName(HostVariable(? ?)))", kBindVar | kNonBoolean, "", ""},
  });
  // The last row left a chunk with two markers, so the single marker is parsed anew before its
  // token kind is read.
  Parse("PRINT ?");
  EXPECT_EQ(KindOf("?"), "HostIdentifier");
}

// Parameter markers, once a prefix is set: one or two markers in a row make
// one bind variable.
TEST_F(SybaseExpressions, BindVariables) {
  // The directive needs a Parse of its own, since it acts only when nothing but blanks or comments
  // follows it. The prefix then stays set for the parses that RunPrint makes, which is what lets
  // ":p" become a marker.
  Parse("zk7pragma parameter_marker_prefix ':'");
  RunPrint(*this, {
      {":p", "Expr(QName(BindVariable(:p)))", kBindVar | kNonBoolean, "", ""},
      {":p :q", "Expr(QName(BindVariable(:p :q)))", kBindVar | kNonBoolean, "", ""},
  });
}

TEST_F(SybaseExpressions, ComparisonsCarryTheOperatorAndItsEqualBit) {
  // The negated forms take the code of their meaning: "!<" is "not less", so it gets
  // kGreaterThanOrEqual with kCanBeEqual, 0x0600002F in all with kCondition. Both spellings of
  // "not equal" go without kCanBeEqual. The tree still shows how the operator was split into
  // tokens, though the category does not.
  RunIf(*this, {
      {"@a = @b", "Expr(Expr(QName(@a)) = Expr(QName(@b)))", kEqual | kCanBeEqual | kCondition, "", ""},
      {"@a != @b", "Expr(Expr(QName(@a)) ! = Expr(QName(@b)))", kNotEqual | kCondition, "", ""},
      {"@a < > @b", "Expr(Expr(QName(@a)) < > Expr(QName(@b)))", kNotEqual | kCondition, "", ""},
      {"@a !< @b", "Expr(Expr(QName(@a)) ! < Expr(QName(@b)))", kGreaterThanOrEqual | kCanBeEqual | kCondition, "",
       ""},
      {"@a !> @b", "Expr(Expr(QName(@a)) ! > Expr(QName(@b)))", kLessThanOrEqual | kCanBeEqual | kCondition, "", ""},
      // The spaced form reads as the single token does.
      {"@a > = @b", "Expr(Expr(QName(@a)) > = Expr(QName(@b)))", kGreaterThanOrEqual | kCanBeEqual | kCondition, "",
       ""},
      {"@a >= @b", "Expr(Expr(QName(@a)) >= Expr(QName(@b)))", kGreaterThanOrEqual | kCanBeEqual | kCondition, "",
       ""},
      // OVERLAPS has no category of its own, only its two marks.
      {"@a OVERLAPS @b", "Expr(Expr(QName(@a)) OVERLAPS Expr(QName(@b)))", kCondition,
       "/12.5.1//OVERLAPS|/0/15.0.0/OVERLAPS", ""},
  });
}

TEST_F(SybaseExpressions, PredicatesAndLogicalOperators) {
  // A NOT inside a predicate sets kNotBit on that predicate's category, whereas a leading NOT
  // builds a node of its own with code kNot and no bit. A single value in IN stands directly
  // between the parentheses; two values are wrapped in one more expression.
  RunIf(*this, {
      {"@a NOT LIKE @b ESCAPE '!'", "Expr(Expr(QName(@a)) NOT LIKE Expr(QName(@b)) Escape(ESCAPE Expr('!')))",
       kLike | kNotBit | kCondition, "", ""},
      {"@a IS NOT NULL", "Expr(Expr(QName(@a)) IS NOT NULL)", kIsNull | kNotBit | kCondition, "", ""},
      {"@a IS NULL", "Expr(Expr(QName(@a)) IS NULL)", kIsNull | kCondition, "", ""},
      {"NOT @a = @b", "Expr(NOT Expr(Expr(QName(@a)) = Expr(QName(@b))))", kNot | kCondition, "", ""},
      // BETWEEN takes the first AND.
      {"@a BETWEEN 1 AND 2 AND @c = 1",
       "Expr(Expr(Expr(QName(@a)) BETWEEN Expr(1) AND Expr(2)) AND Expr(Expr(QName(@c)) = Expr(1)))", kAnd | kCondition,
       "", ""},
      {"@a NOT BETWEEN 1 AND 2", "Expr(Expr(QName(@a)) NOT BETWEEN Expr(1) AND Expr(2))",
       kBetween | kNotBit | kCondition, "", ""},
      {"@x IN (1)", "Expr(Expr(QName(@x)) IN ( Expr(1) ))", kIn | kCondition, "", ""},
      {"@x NOT IN (1, 2)", "Expr(Expr(QName(@x)) NOT IN ( Expr(Expr(1) , Expr(2)) ))", kIn | kNotBit | kCondition, "",
       ""},
      // A parenthesised comparison is a primary of the next one.
      {"(@a = @b) = @c", "Expr(Expr(( Expr(Expr(QName(@a)) = Expr(QName(@b))) )) = Expr(QName(@c)))",
       kEqual | kCanBeEqual | kCondition, "", ""},
  });
  // The list inside IN is one expression of category list.
  show_categories = true;
  // Category printing is switched on after the table has run, because Shape then writes Expr#code
  // and the trees in the table carry no codes.
  const Node* n = Operand("IF @x IN (1, 2) PRINT 1", RPN_IfStmt);
  // A substring is searched for, so this check rests on the list (225) and its two numbers (212)
  // and not on the codes printed around them.
  EXPECT_NE(Shape(n).find("Expr#" + std::to_string(kList) + "(Expr#212(1) , Expr#212(2))"), std::string::npos)
      << Shape(n);
}

TEST_F(SybaseExpressions, OuterJoinComparisonsOnlyInWhereConditions) {
  // IF shows the refusal: the outer join operator must bring some message there. Its wording is
  // left open.
  Parse("IF @a *= @b PRINT 1");
  EXPECT_NE(Messages(), "");
}

TEST_F(SybaseExpressions, DataTypesAndTheKindsOfTheirWords) {
  // A name of several words is gathered under one Identifier node and its words stay
  // KeywordIdentifier, while CHAR alone ends as Identifier_. VARCHAR and NCHAR keep the keyword
  // kind even alone. The tokens are read after the parse, so the column shows the kinds the parser
  // leaves behind.
  RunTypes(*this, {
      {"INT", "DataType(QName(INT))", "Identifier_", ""},
      {"BIGINT", "DataType(QName(BIGINT))", "Identifier_", "/15.0.0//BIGINT datatype"},
      {"UNITEXT", "DataType(QName(UNITEXT))", "Identifier_", "/15.0.0//UNITEXT"},
      {"UNSIGNED SMALLINT", "DataType(QName(Identifier(UNSIGNED SMALLINT)))", "KeywordIdentifier KeywordIdentifier",
       "/15.0.0//UNSIGNED datatype"},
      {"DOUBLE PRECISION", "DataType(QName(Identifier(DOUBLE PRECISION)))", "KeywordIdentifier KeywordIdentifier", ""},
      {"NUMERIC(10, 2)", "DataType(QName(NUMERIC) ( Size(10) , Scale(2) ))",
       "Identifier_ LeftParen IntegerLiteral Comma IntegerLiteral RightParen", ""},
      {"DEC(5)", "DataType(QName(DEC) ( Size(5) ))", "Identifier_ LeftParen IntegerLiteral RightParen", ""},
      {"NATIONAL CHARACTER VARYING(20)", "DataType(QName(Identifier(NATIONAL CHARACTER VARYING)) ( Size(20) ))",
       "KeywordIdentifier KeywordIdentifier KeywordIdentifier LeftParen IntegerLiteral RightParen", ""},
      {"CHAR(5)", "DataType(QName(CHAR) ( Size(5) ))", "Identifier_ LeftParen IntegerLiteral RightParen", ""},
      {"CHAR VARYING(5)", "DataType(QName(Identifier(CHAR VARYING)) ( Size(5) ))",
       "KeywordIdentifier KeywordIdentifier LeftParen IntegerLiteral RightParen", ""},
      {"VARCHAR(30)", "DataType(QName(VARCHAR) ( Size(30) ))", "KeywordIdentifier LeftParen IntegerLiteral RightParen", ""},
      // NCHAR alone stays a keyword identifier, UNICHAR alone ends as an identifier.
      {"NCHAR", "DataType(QName(NCHAR))", "KeywordIdentifier", ""},
      {"UNICHAR", "DataType(QName(UNICHAR))", "Identifier_", ""},
      {"BINARY VARYING(8)", "DataType(QName(Identifier(BINARY VARYING)) ( Size(8) ))",
       "KeywordIdentifier KeywordIdentifier LeftParen IntegerLiteral RightParen", ""},
      {"FLOAT(8)", "DataType(QName(FLOAT) ( Size(8) ))", "Identifier_ LeftParen IntegerLiteral RightParen", ""},
      // A user type takes a size, or a size and a scale.
      {"money_t", "DataType(QName(money_t))", "Identifier_", ""},
      {"money_t(10, 2)", "DataType(QName(money_t) ( Size(10) , Scale(2) ))",
       "Identifier_ LeftParen IntegerLiteral Comma IntegerLiteral RightParen", ""},
  });
}

TEST_F(SybaseExpressions, FixedAndCharacterTypesTakeNoScale) {
  // INT takes no size at all, while FLOAT and VARCHAR take a size but no second number. NUMERIC
  // and user types accept both, so a built-in name must not slip through as a user type.
  for (const char* type : {"INT(5)", "FLOAT(8, 2)", "VARCHAR(10, 2)"}) {
    Parse(std::string("DECLARE @v ") + type);
    EXPECT_NE(Messages(), "") << type;
  }
}

TEST_F(SybaseExpressions, FunctionCallsAndTheirChecks) {
  // The check on ALL and DISTINCT goes by the function's name regardless of case, so "count(all
  // @x)" passes. It reports an error but does not stop the tree. The COUNT_BIG rows show that the
  // version note comes with DISTINCT and not with a plain argument.
  const std::string kAggregate = "1:Only AVG,COUNT,COUNT_BIG,MAX,MIN or SUM can be used with ALL/DISTINCT";
  RunPrint(*this, {
      {"COUNT(DISTINCT @x)", "Expr(QName(COUNT ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(@x)))) )))",
       kFunctionCall | kNonBoolean, "", ""},
      {"count(all @x)", "Expr(QName(count ( ParamList(Param(ParamMode(all) Expr(QName(@x)))) )))",
       kFunctionCall | kNonBoolean, "", ""},
      // The tree is built all the same after the message.
      {"MYFUNC(DISTINCT @x)", "Expr(QName(MYFUNC ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(@x)))) )))",
       kFunctionCall | kNonBoolean, "", kAggregate},
      {"COUNT_BIG(DISTINCT @x)", "Expr(QName(COUNT_BIG ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(@x)))) )))",
       kFunctionCall | kNonBoolean, "/15.0.0//COUNT_BIG", ""},
      {"COUNT_BIG(@x)", "Expr(QName(COUNT_BIG ( ParamList(Param(Expr(QName(@x)))) )))", kFunctionCall | kNonBoolean,
       "", ""},
      {"CAST(@x AS INT)", "Expr(QName(CAST ( ParamList(Param(Expr(QName(@x)) AS DataType(QName(INT)))) )))",
       kFunctionCall | kNonBoolean, "", ""},
      {"myfunc(@x AS INT)", "Expr(QName(myfunc ( ParamList(Param(Expr(QName(@x)) AS DataType(QName(INT)))) )))",
       kFunctionCall | kNonBoolean, "", "1:Only CAST has 'AS data type' parameter"},
      {"f()", "Expr(QName(f ParamListEmpty(( ))))", kFunctionCall | kNonBoolean, "", ""},
      {"f(1, @x)", "Expr(QName(f ( ParamList(Param(Expr(1)) , Param(Expr(QName(@x)))) )))",
       kFunctionCall | kNonBoolean, "", ""},
      {"CONVERT(VARCHAR(10) NOT NULL, @x, 101)",
       "Expr(QName(CONVERT ( ParamList(Param(DataType(QName(VARCHAR) ( Size(10) )) ParamMode(NOT NULL)) , "
       "Param(Expr(QName(@x))) , Param(Expr(101))) )))",
       kFunctionCall | kNonBoolean, "", ""},
      {"CONVERT(INT, @x)", "Expr(QName(CONVERT ( ParamList(Param(DataType(QName(INT))) , Param(Expr(QName(@x)))) )))",
       kFunctionCall | kNonBoolean, "", ""},
  });
  // Parsed again so that the kind check does not depend on which row of the table comes last.
  Parse("PRINT CONVERT(INT, @x)");
  EXPECT_EQ(KindOf("CONVERT"), "Identifier_");
}

TEST_F(SybaseExpressions, CaseExpressions) {
  // Covers the form with an operand after CASE and the form without one; the second also shows
  // that ELSE may be left out. RunPrint compares the category of the outer node alone, so the
  // marks inside the branches need the separate check below.
  RunPrint(*this, {
      {"CASE @x WHEN 1 THEN 'a' ELSE 'b' END",
       "Expr(Case(CASE Expr(QName(@x)) CaseWhen(WHEN Expr(1) THEN Expr('a')) CaseElse(ELSE Expr('b')) END))",
       kCase | kNonBoolean, "", ""},
      {"CASE WHEN @a = 1 THEN 1 WHEN @a = 2 THEN 2 END",
       "Expr(Case(CASE CaseWhen(WHEN Expr(Expr(QName(@a)) = Expr(1)) THEN Expr(1)) "
       "CaseWhen(WHEN Expr(Expr(QName(@a)) = Expr(2)) THEN Expr(2)) END))",
       kCase | kNonBoolean, "", ""},
  });
  // The WHEN value is read as a search condition.
  Parse("PRINT CASE @x WHEN 1 THEN 'a' END");
  const Node* when = Find(RPN_CaseWhen);
  // An assertion that ends the test, because the next line dereferences the node.
  ASSERT_NE(when, nullptr);
  // The child after the WHEN keyword is the value. Even the plain number 1 carries kCondition
  // here, not kNonBoolean as it would in PRINT.
  EXPECT_EQ(Cat(when->GetFirstChildNode()->GetNextSibling()), kNumLiteral | kCondition);
}

TEST_F(SybaseExpressions, AnyTokenStandsWhereANameMayStand) {
  struct RecoveryCase {
    // Serves both as the text after DECLARE @v and as the token text that KindOf looks up, so a
    // row has to hold a single token.
    std::string type;
    std::string tree;
    std::string kind;
    std::string messages;
  };
  for (const RecoveryCase& c : std::vector<RecoveryCase>{
           // A reserved word is a name without a message.
           {"TABLE", "DataType(QName(TABLE))", "Identifier_", ""},
           // A number or a punctuation token is a name with a message.
           {"5", "DataType(QName(5))", "Identifier_", "1:Invalid identifier: 5"},
           {"%", "DataType(QName(%))", "Identifier_", "1:Invalid identifier: %"},
           // "*" alone is a name without a message.
           {"*", "DataType(QName(*))", "Identifier_", ""},
       }) {
    Parse("DECLARE @v " + c.type);
    EXPECT_EQ(Shape(Find(RPN_DataType)), c.tree) << c.type;
    // The parser rewrites the token's kind as well as building the name, so even the number 5 ends
    // as Identifier_.
    EXPECT_EQ(KindOf(c.type), c.kind) << c.type;
    EXPECT_EQ(Messages(), c.messages) << c.type;
  }
}

// The token's text is the message's argument, never its format, and at
// most 1000 of its bytes are quoted.
TEST_F(SybaseExpressions, InvalidIdentifierQuotesTheTokenAsData) {
  // A string literal where a type name belongs takes the invalid identifier path. If its text were
  // used as a format, the conversions in it would be expanded and the message would no longer
  // match the input.
  Parse("DECLARE @v '%s%n%x'");
  EXPECT_EQ(Messages(), "1:Invalid identifier: '%s%n%x'");
  // The literal is 1502 bytes long with its quotes. The quoted part is its first 1000 bytes: the
  // opening quote and 999 letters, without the closing quote.
  const std::string literal = "'" + std::string(1500, 'q') + "'";
  Parse("DECLARE @v " + literal);
  EXPECT_EQ(Messages(), "1:Invalid identifier: " + literal.substr(0, 1000));
}

TEST_F(SybaseExpressions, TheStopWordEndsTheParseWithTheExpectedTokens) {
  // Stands where a type name could stand, yet it is not taken as a name the way other tokens are:
  // the parse fails.
  EXPECT_FALSE(Parse("DECLARE @v zk7_stop_parsing_here INT"));
  std::string m = Messages();
  // Messages are joined by '|', so its absence means there is no second one. The next check asks
  // that the text starts with severity 1; the list of expected tokens is not pinned, as it may
  // change with the grammar.
  EXPECT_EQ(m.find('|'), std::string::npos) << m;
  EXPECT_EQ(m.rfind("1:", 0), 0u) << m;
  // The word keeps its own token kind, which proves that name recovery did not turn it into
  // Identifier_.
  EXPECT_EQ(KindOf("zk7_stop_parsing_here"), "Zk7StopParsingHere");
}

// The small literal expressions of option values and arguments.
TEST_F(SybaseExpressions, LiteralExpressionsOfOptionValues) {
  // Must be set before the cases run, since their trees spell out the codes. A sign makes an outer
  // expression around the number: 171 for minus and 172 for plus, with 212 inside.
  show_categories = true;
  zk7test::RunCases(*this, {
      {"KILL -5", "Kill(KILL Expr#171(- Expr#212(5)))", "", ""},
      {"KILL +5", "Kill(KILL Expr#172(+ Expr#212(5)))", "", ""},
      {"KILL 5", "Kill(KILL Expr#212(5))", "", ""},
      {"SET PARALLEL_DEGREE 1.5", "Set(SET PARALLEL_DEGREE Expr#212(1.5))", "", ""},
      {"SET PARALLEL_DEGREE 1e3", "Set(SET PARALLEL_DEGREE Expr#212(1e3))", "", ""},
      {"SET ROWCOUNT 10", "Set(SET ROWCOUNT Expr#212(10))", "", ""},
      {"RAISERROR 20001 @msg", "RaiseStmt(RAISERROR Expr#212(20001) Expr#220(QName(@msg)))", "", ""},
      {"RAISERROR 20001 'text'", "RaiseStmt(RAISERROR Expr#212(20001) Expr#209('text'))", "", ""},
  });
}

// A list of names is spliced into the node that takes it.
TEST_F(SybaseExpressions, NameListsSpliceIntoTheTakingNode) {
  // The names and their commas are direct children of Checkpoint and IntoListClause, with no list
  // node in between. Code that walks these nodes therefore has to step over the comma tokens.
  zk7test::RunCases(*this, {
      {"CHECKPOINT db1, db2", "Checkpoint(CHECKPOINT QName(db1) , QName(db2))",
       "/15.0.0//DB-names in CHECKPOINT statement", ""},
      {"FETCH c INTO @a, @b", "FetchStmt(FETCH QName(c) IntoListClause(INTO QName(@a) , QName(@b)))", "", ""},
  });
}

}  // namespace
