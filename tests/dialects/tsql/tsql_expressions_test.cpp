// The T-SQL expressions, search conditions, data types, object names,
// literals, function calls and CASE: trees, expression categories, version
// notes and messages, read from the operand of PRINT (an expression), the
// condition of IF or WHERE, a select item, the declaration of a batch
// parameter and the operands of EXECUTE, SET and parameter defaults.
#include "tsql_fixture.h"

#include "model/kind_names_enum.h"

namespace {

using zk7test::TSqlFixture;
using namespace ZK7NS;

// Expression category codes and flags as the trees carry them.
enum : unsigned int {
  // A category is a code in the low byte with flags or-ed in above it. For example x IS NOT NULL
  // is 110 | 0x80000000 = 0x8000006E, that is kIsNull | kNotBit.
  kWithinParens = 35, kEqual = 40, kNotEqual = 43, kLessThanOrEqual = 45, kGreaterThanOrEqual = 47,
  kBetween = 100, kIn = 102, kLike = 103, kIsNull = 110, kOr = 151, kNot = 154, kBitInvert = 158, kBitXor = 157,
  kPlus = 164, kMinus = 165, kUnaryMinus = 171, kInterval = 182, kFunctionCall = 201, kQName = 203, kStringLiteral = 209,
  kHexLiteral = 210, kBooleanLiteral = 211, kNumLiteral = 212, kMoneyLiteral = 213, kLocalVar = 220,
  kGlobalVar = 221, kBindVar = 222, kCollation = 178, kLeftOuterJoin = 186, kRightOuterJoin = 187, kExists = 101,
  kList = 225, kCase = 231, kDateLiteral = 238, kGuidLiteral = 240, kMethod = 243,
  kNonBoolean = 0x1000000, kCondition = 0x2000000, kCanBeEqual = 0x4000000, kAnyBit = 0x20000000,
  // This value does not fit a signed 32-bit int, so the enum needs its unsigned underlying type,
  // as do the variables that hold categories.
  kNotBit = 0x80000000u
};

// Several messages are joined with |, so comparing the whole text with this string also says that
// there is exactly one.
const char kAzure[] = "1:Restricted by SQL Azure compatibility subset of TSQL";
const char kOdbc[] = "1:ODBC syntax found, not supported unless appropriate language extension flag set";

// Adds access to single nodes: a test parses a whole statement but compares only the expression or
// type inside it. The helpers read the chunk of the last parse, so the tests use a node before
// they parse again.
struct TSqlExpressions : TSqlFixture {
  // Walks on from the root and returns the first node of this kind, or nullptr if there is none; a
  // missing root skips the loop. Where kinds can nest or repeat, only the first one met is seen.
  const Node* Find(unsigned int kind) {
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == kind) return n;
    return nullptr;
  }
  // The second child of the first node of `kind` after parsing `text`.
  const Node* Operand(const std::string& text, unsigned int kind) {
    // The result of Parse is not looked at. If the node is missing, nullptr goes back to the
    // caller and Cat turns it into 0, a category that no case expects, so the case still fails.
    Parse(text);
    const Node* n = Find(kind);
    // In IF a = b PRINT 1 the first child is the word IF and the condition comes next. A missing
    // node, or one without children, gives nullptr.
    return n != nullptr && n->GetFirstChildNode() != nullptr ? n->GetFirstChildNode()->GetNextSibling() : nullptr;
  }
  // The category without the bits the enclosing statement adds.
  static unsigned int Cat(const Node* n) {
    // The same expression gets different bits in PRINT, IF and WHERE; removing them lets one
    // expected value serve in each place. IF a = b carries 0x6000028, and 0x4000028 is left, which
    // is kEqual | kCanBeEqual. A missing node or category counts as 0.
    unsigned int v = n != nullptr && n->GetCat() != nullptr ? n->GetCat()->GetValue() : 0;
    return v & ~(kNonBoolean | kCondition);
  }
  // The tests use 1 for ODBC syntax, 16 for the Azure subset and 0 for neither. They call this
  // after Reset and before Parse, so the bits are in place when the text is read.
  void Extensions(unsigned int bits) { chunk->SetLanguageExtensions(bits); }
};

// A row holds the bare expression, and the Run function that takes it adds the statement around
// it. Notes and messages are those of the whole statement, so the surrounding text must not add
// its own.
struct ExprCase {
  std::string input;
  std::string tree;
  unsigned int cat;  // category of the expression's top node
  std::string notes;
  std::string messages;
};

// PRINT <expression>: the expression is the statement's second child.
void RunPrint(TSqlExpressions& f, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    // This parses, so it has to come before the checks: notes and messages are read from the same
    // parse as the node.
    const Node* n = f.Operand("PRINT " + c.input, RPN_PrintStmt);
    EXPECT_EQ(f.Shape(n), c.tree) << c.input;
    EXPECT_EQ(TSqlExpressions::Cat(n), c.cat) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

// <prefix><condition>: the condition is the second child of the WHERE clause.
void RunWhere(TSqlExpressions& f, const std::string& prefix, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    // The prefix brings everything up to and including WHERE. It can start a SELECT, a DELETE or
    // an UPDATE, since all three keep the condition in the same kind of node.
    const Node* n = f.Operand(prefix + c.input, RPN_Where);
    EXPECT_EQ(f.Shape(n), c.tree) << prefix << c.input;
    EXPECT_EQ(TSqlExpressions::Cat(n), c.cat) << prefix << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << prefix << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << prefix << c.input;
  }
}

// SELECT <expression> FROM t: the expression is the first select item's child.
void RunItems(TSqlExpressions& f, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    f.Parse("SELECT " + c.input + " FROM t");
    // Operand does not fit here, because the expression is the item's first child and not the
    // second. Only the first item of the list is compared.
    const Node* item = f.Find(RPN_SelectItem);
    const Node* n = item != nullptr ? item->GetFirstChildNode() : nullptr;
    EXPECT_EQ(f.Shape(n), c.tree) << c.input;
    EXPECT_EQ(TSqlExpressions::Cat(n), c.cat) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

// IF <condition> PRINT 1: the condition is the statement's second child.
void RunIf(TSqlExpressions& f, const std::vector<ExprCase>& cases) {
  for (const ExprCase& c : cases) {
    // IF needs a statement behind its condition; PRINT 1 is one that adds no note or message.
    const Node* n = f.Operand("IF " + c.input + " PRINT 1", RPN_IfStmt);
    EXPECT_EQ(f.Shape(n), c.tree) << c.input;
    EXPECT_EQ(TSqlExpressions::Cat(n), c.cat) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

// Like ExprCase but without a category, since only the shape of the type is compared.
struct TypeCase {
  std::string input;
  std::string tree;
  std::string notes;
  std::string messages;
};

// (@v <type>) opening a batch: the first RPN_DataType of the tree.
void RunTypes(TSqlExpressions& f, const std::vector<TypeCase>& cases) {
  for (const TypeCase& c : cases) {
    // A parameter declaration in parentheses is enough for a batch, so no statement has to follow.
    // The type under test is the first DataType that Find meets.
    f.Parse("(@v " + c.input + ")");
    EXPECT_EQ(f.Shape(f.Find(RPN_DataType)), c.tree) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

TEST_F(TSqlExpressions, OperatorsTakeTheirCategoryFromTheOperatorToken) {
  // The category is that of the outermost node: in 1 + 2 * 3 the product is nested, so it is
  // kPlus. In x | y & z ^ w the ^ is applied last, so it is kBitXor. The blank in - -1 is needed,
  // as two minus signs in a row start a comment.
  RunPrint(*this, {
      {"1 + 2 * 3", "Expr(Expr(1) + Expr(Expr(2) * Expr(3)))", kPlus, "", ""},
      {"a % b - c", "Expr(Expr(Expr(QName(a)) % Expr(QName(b))) - Expr(QName(c)))", kMinus, "", ""},
      // The bitwise operators share the additive level, left to right.
      {"x | y & z ^ w", "Expr(Expr(Expr(Expr(QName(x)) | Expr(QName(y))) & Expr(QName(z))) ^ Expr(QName(w)))", kBitXor,
       "", ""},
      {"-x", "Expr(- Expr(QName(x)))", kUnaryMinus, "", ""},
      {"~x", "Expr(~ Expr(QName(x)))", kBitInvert, "", ""},
      {"- -1", "Expr(- Expr(- Expr(1)))", kUnaryMinus, "", ""},
      {"(1)", "Expr(( Expr(1) ))", kWithinParens, "", ""},
  });
}

TEST_F(TSqlExpressions, PrimariesAndLiterals) {
  // NULL has the category of a boolean literal. For a variable, a plain member leaves a kQName and
  // a parameter list makes it a kMethod, also when another member follows as in @v.M().N. The form
  // (@x).ToString() raises no note, and its empty parentheses are bare symbols instead of a
  // ParamListEmpty.
  RunPrint(*this, {
      {"@v", "Expr(QName(@v))", kLocalVar, "", ""},
      {"@@ROWCOUNT", "Expr(QName(@@ROWCOUNT))", kGlobalVar, "", ""},
      {"NULL", "Expr(NULL)", kBooleanLiteral, "", ""},
      {"0x1F", "Expr(0x1F)", kHexLiteral, "", ""},
      {"$12.50", "Expr($12.50)", kMoneyLiteral, "", ""},
      {"1.5", "Expr(1.5)", kNumLiteral, "", ""},
      {"1e3", "Expr(1e3)", kNumLiteral, "", ""},
      {"'abc'", "Expr('abc')", kStringLiteral, "", ""},
      {"?", "Expr(QName(HostVariable(?)))", kBindVar, "", ""},
      {"??", "Expr(QName(HostVariable(? ?)))", kBindVar, "", ""},
      // Members of a variable of a CLR type.
      {"@v.Attr", "Expr(QName(@v . Attr))", kQName, "/9.0.0//Calling to attribute or method of typed local variable",
       ""},
      {"@v.Method()", "Expr(QName(@v . Method ParamListEmpty(( ))))", kMethod,
       "/9.0.0//Calling to attribute or method of typed local variable", ""},
      {"@v.Method(1)", "Expr(QName(@v . Method ( ParamList(Param(Expr(1))) )))", kMethod,
       "/9.0.0//Calling to attribute or method of typed local variable", ""},
      {"@v.M().N", "Expr(QName(@v . M ParamListEmpty(( )) . N))", kMethod,
       "/9.0.0//Calling to attribute or method of typed local variable", ""},
      {"(@x).ToString()", "Expr(QName(( Expr(QName(@x)) ) . ToString ( )))", kMethod, "", ""},
  });
}

TEST_F(TSqlExpressions, HostVariablesReadAsHostIdentifiers) {
  Parse("PRINT ??");
  // The two question marks are separate symbols of one HostVariable, so the lookup goes by a
  // single one.
  EXPECT_EQ(KindOf("?"), "HostIdentifier");
}

TEST_F(TSqlExpressions, OdbcLiteralsNeedTheOdbcExtension) {
  // Each literal is built in full even when ODBC syntax is not enabled; the message is the only
  // difference. A sign before the interval text belongs to its Expr, and a precision such as
  // SECOND(3) goes into the node of its own field.
  const std::vector<ExprCase> literals = {
      {"{d '2010-01-01'}", "Expr({ DateLiteral(d '2010-01-01') })", kDateLiteral, "", kOdbc},
      {"{guid '12345678-1234-1234-1234-123456789012'}",
       "Expr({ GuidLiteral(guid '12345678-1234-1234-1234-123456789012') })", kGuidLiteral, "", kOdbc},
      {"{INTERVAL '1' DAY TO SECOND(3)}",
       "Expr({ INTERVAL Expr('1') IntervalAttributes(IntervalAttrHigh(DAY) TO IntervalAttrLow(SECOND ( 3 ))) })",
       kInterval, "", kOdbc},
      {"{INTERVAL -'1-2' YEAR(2) TO MONTH}",
       "Expr({ INTERVAL Expr(- Expr('1-2')) IntervalAttributes(IntervalAttrHigh(YEAR ( 2 )) TO IntervalAttrLow(MONTH)) })",
       kInterval, "", kOdbc},
  };
  RunPrint(*this, literals);
  // The second round sets the ODBC bit and checks only that the message is gone. Each input gets
  // its own Reset, because the bit has to be set again before the parse.
  for (const ExprCase& c : literals) {
    Reset("", 1);
    Extensions(1);
    Operand("PRINT " + c.input, RPN_PrintStmt);
    EXPECT_EQ(Messages(), "") << c.input;
  }
}

TEST_F(TSqlExpressions, ObjectNamesKeepTheirDotsAndFourPartsAreNotAzure) {
  struct NameCase {
    std::string name;
    std::string tree;
    bool four_parts;
  };
  // The number of dots decides, not the number of names: three dots make a name of four parts even
  // if some are empty. So ...t and .db..t are marked, while db..t and ..t with two dots are not.
  const std::vector<NameCase> names = {
      {"t", "Expr(QName(t))", false},
      {"dbo.t", "Expr(QName(dbo . t))", false},
      {"db.dbo.t", "Expr(QName(db . dbo . t))", false},
      {"db..t", "Expr(QName(db . . t))", false},
      {".t", "Expr(QName(. t))", false},
      {"..t", "Expr(QName(. . t))", false},
      {"srv.db.dbo.t", "Expr(QName(srv . db . dbo . t))", true},
      {"srv..dbo.t", "Expr(QName(srv . . dbo . t))", true},
      {"srv.db..t", "Expr(QName(srv . db . . t))", true},
      {"srv...t", "Expr(QName(srv . . . t))", true},
      {"..dbo.t", "Expr(QName(. . dbo . t))", true},
      {"...t", "Expr(QName(. . . t))", true},
      {".db..t", "Expr(QName(. db . . t))", true},
      {".db.dbo.t", "Expr(QName(. db . dbo . t))", true},
  };
  // Both rounds expect the same trees and categories; the Azure bit changes only the messages.
  for (unsigned int azure : {0u, 16u}) {
    for (const NameCase& c : names) {
      Reset("", 1);
      Extensions(azure);
      const Node* n = Operand("PRINT " + c.name, RPN_PrintStmt);
      EXPECT_EQ(Shape(n), c.tree) << c.name;
      EXPECT_EQ(Cat(n), kQName) << c.name;
      // && binds tighter than ?:, so the restriction is expected only with the Azure bit and a
      // name of four parts together.
      EXPECT_EQ(Messages(), azure != 0 && c.four_parts ? kAzure : "") << c.name << " azure " << azure;
    }
  }
}

TEST_F(TSqlExpressions, FunctionCalls) {
  // Empty parentheses are one ParamListEmpty, while a filled list leaves its parentheses beside
  // the ParamList. Names are matched without regard to case but keep their spelling, as cast, max
  // and CoUnT show. A call after a call, f(1).g(2), stays one QName with the category of a
  // function call.
  RunPrint(*this, {
      {"f()", "Expr(QName(f ParamListEmpty(( ))))", kFunctionCall, "", ""},
      {"dbo.f(1, 2)", "Expr(QName(dbo . f ( ParamList(Param(Expr(1)) , Param(Expr(2))) )))", kFunctionCall, "", ""},
      {"f(DEFAULT)", "Expr(QName(f ( ParamList(Param(Expr(Default(DEFAULT)))) )))", kFunctionCall, "", ""},
      {"CAST(x AS int)", "Expr(QName(CAST ( ParamList(Param(Expr(QName(x)) AS DataType(QName(int)))) )))",
       kFunctionCall, "", ""},
      {"cast(x AS int)", "Expr(QName(cast ( ParamList(Param(Expr(QName(x)) AS DataType(QName(int)))) )))",
       kFunctionCall, "", ""},
      // Only CAST takes `expression AS type`; the call is still built.
      {"f(x AS int)", "Expr(QName(f ( ParamList(Param(Expr(QName(x)) AS DataType(QName(int)))) )))", kFunctionCall, "",
       "1:Only CAST has 'AS data type' parameter"},
      // The style's list is spliced into the parameter list.
      {"CONVERT(int, x, 101)",
       "Expr(QName(CONVERT ( ParamList(Param(DataType(QName(int))) , Param(Expr(QName(x))) , Param(Expr(101))) )))",
       kFunctionCall, "", ""},
      {"f(1).g(2)", "Expr(QName(f ( ParamList(Param(Expr(1))) ) . g ( ParamList(Param(Expr(2))) )))", kFunctionCall, "",
       ""},
      // Aggregates with a window: the clause is the call's fifth child.
      {"SUM(x) OVER (PARTITION BY y)",
       "Expr(QName(SUM ( ParamList(Param(Expr(QName(x)))) ) "
       "AnalyticFunctionClause(OVER ( AnalyticFunctionQueryPartition(PARTITION BY Expr(QName(y))) ))))",
       kFunctionCall, "", ""},
      {"max(x) OVER ()", "Expr(QName(max ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(OVER ( ))))",
       kFunctionCall, "", ""},
      {"CoUnT(x) OVER (PARTITION BY a, b)",
       "Expr(QName(CoUnT ( ParamList(Param(Expr(QName(x)))) ) "
       "AnalyticFunctionClause(OVER ( AnalyticFunctionQueryPartition(PARTITION BY Expr(Expr(QName(a)) , Expr(QName(b)))) ))))",
       kFunctionCall, "", ""},
  });
}

TEST_F(TSqlExpressions, WindowCallsTakeOnlyTheirFunctionNames) {
  // Another name cannot take OVER: the aggregate reading is dropped and the
  // statement does not parse.
  EXPECT_FALSE(Parse("PRINT foo(x) OVER (PARTITION BY y)"));
  // The mixed case shows that the spelling does not matter, only the name.
  EXPECT_TRUE(Parse("PRINT Stdevp(x) OVER (PARTITION BY y)"));
}

TEST_F(TSqlExpressions, PartitionFunctionIsNotAzure) {
  // Both calls are silent without the Azure bit and restricted with it, with or without a database
  // name in front.
  const std::vector<ExprCase> calls = {
      {"$PARTITION.pf(5)", "Expr(QName($PARTITION . pf ( ParamList(Param(Expr(5))) )))", kFunctionCall, "", ""},
      {"db.$partition.pf(c)", "Expr(QName(db . $partition . pf ( ParamList(Param(Expr(QName(c)))) )))", kFunctionCall,
       "", ""},
  };
  RunPrint(*this, calls);
  // Reads the tree that RunPrint left behind, which is that of the last row with its lower-case
  // $partition. A row added at the end of the table would change what is looked up here.
  EXPECT_EQ(KindOf("$partition"), "KeywordIdentifier");
  for (const ExprCase& c : calls) {
    Reset("", 1);
    Extensions(16);
    Operand("PRINT " + c.input, RPN_PrintStmt);
    EXPECT_EQ(Messages(), kAzure) << c.input;
  }
}

TEST_F(TSqlExpressions, CaseExpressions) {
  // The second form has its operand directly behind CASE, before the first CaseWhen. Without an
  // ELSE there is no CaseElse node.
  RunPrint(*this, {
      {"CASE WHEN a = 1 THEN 'x' ELSE 'y' END",
       "Expr(Case(CASE CaseWhen(WHEN Expr(Expr(QName(a)) = Expr(1)) THEN Expr('x')) CaseElse(ELSE Expr('y')) END))", kCase,
       "", ""},
      {"CASE x WHEN 1 THEN 2 WHEN 3 THEN 4 END",
       "Expr(Case(CASE Expr(QName(x)) CaseWhen(WHEN Expr(1) THEN Expr(2)) CaseWhen(WHEN Expr(3) THEN Expr(4)) END))", kCase,
       "", ""},
  });
}

TEST_F(TSqlExpressions, ComparisonsAndPredicates) {
  // A negated comparison takes the category of its opposite: a !< b is kGreaterThanOrEqual with
  // the can-be-equal flag, which <> does not get. NOT in front of a comparison is a node of its
  // own with kNot, while NOT inside a predicate such as x NOT LIKE only sets kNotBit. AND binds
  // tighter than OR, so the mixed condition has kOr at the top.
  RunIf(*this, {
      {"a = b", "Expr(Expr(QName(a)) = Expr(QName(b)))", kEqual | kCanBeEqual, "", ""},
      // Not-equal as one token or as two.
      {"a <> b", "Expr(Expr(QName(a)) <> Expr(QName(b)))", kNotEqual, "", ""},
      {"a != b", "Expr(Expr(QName(a)) ! = Expr(QName(b)))", kNotEqual, "", ""},
      {"a < > b", "Expr(Expr(QName(a)) < > Expr(QName(b)))", kNotEqual, "", ""},
      {"a !< b", "Expr(Expr(QName(a)) ! < Expr(QName(b)))", kGreaterThanOrEqual | kCanBeEqual, "", ""},
      {"a !> b", "Expr(Expr(QName(a)) ! > Expr(QName(b)))", kLessThanOrEqual | kCanBeEqual, "", ""},
      {"a > = b", "Expr(Expr(QName(a)) > = Expr(QName(b)))", kGreaterThanOrEqual | kCanBeEqual, "", ""},
      {"x IS NOT NULL", "Expr(Expr(QName(x)) IS NOT NULL)", kIsNull | kNotBit, "", ""},
      {"x IS NULL", "Expr(Expr(QName(x)) IS NULL)", kIsNull, "", ""},
      {"x NOT LIKE 'a%'", "Expr(Expr(QName(x)) NOT LIKE Expr('a%'))", kLike | kNotBit, "", ""},
      {"x NOT IN (1, 2)", "Expr(Expr(QName(x)) NOT IN ( Expr(Expr(1) , Expr(2)) ))", kIn | kNotBit, "", ""},
      {"x IN (1)", "Expr(Expr(QName(x)) IN ( Expr(1) ))", kIn, "", ""},
      {"x BETWEEN 1 AND 2", "Expr(Expr(QName(x)) BETWEEN Expr(1) AND Expr(2))", kBetween, "", ""},
      {"NOT a = b", "Expr(NOT Expr(Expr(QName(a)) = Expr(QName(b))))", kNot, "", ""},
      {"a = 1 OR b = 2 AND c = 3",
       "Expr(Expr(Expr(QName(a)) = Expr(1)) OR Expr(Expr(Expr(QName(b)) = Expr(2)) AND Expr(Expr(QName(c)) = Expr(3))))",
       kOr, "", ""},
      {"x LIKE 'a!%' ESCAPE '!'", "Expr(Expr(QName(x)) LIKE Expr('a!%') Escape(ESCAPE Expr('!')))", kLike, "", ""},
      // The braced ESCAPE is ODBC syntax; an expression there is undocumented.
      {"x LIKE 'a!%' {ESCAPE '!'}", "Expr(Expr(QName(x)) LIKE Expr('a!%') Escape({ ESCAPE Expr('!') }))", kLike, "",
       kOdbc},
      {"x LIKE 'a!%' {ESCAPE @c}", "Expr(Expr(QName(x)) LIKE Expr('a!%') Escape({ ESCAPE Expr(QName(@c)) }))", kLike,
       "0///Expression instead of a single character literal", kOdbc},
  });
}

TEST_F(TSqlExpressions, ConditionsAndValuesCarryTheirBits) {
  // This test reads GetValue() directly, because Cat would remove the very bits it is about.
  const Node* condition = Operand("IF a = b PRINT 1", RPN_IfStmt);
  ASSERT_NE(condition, nullptr);
  // 40 with 0x4000000 and 0x2000000 makes 0x6000028: the code, the can-be-equal flag and the bit
  // that IF adds to its condition.
  EXPECT_EQ(condition->GetCat()->GetValue(), kEqual | kCanBeEqual | kCondition);
  // A value expression (here a window partition item) is marked nonboolean.
  Parse("PRINT SUM(x) OVER (PARTITION BY y)");
  const Node* partition = Find(RPN_AnalyticFunctionQueryPartition);
  ASSERT_NE(partition, nullptr);
  // The value is the last child, behind PARTITION and BY. A name as a value is 203 + 0x1000000 =
  // 16777419.
  EXPECT_EQ(partition->GetLastChildNode()->GetCat()->GetValue(), kQName | kNonBoolean);
}

// The same operator is accepted in the WHERE clauses tested further down, so the refusal comes
// from the place and not from the operator.
TEST_F(TSqlExpressions, OldStyleJoinsOnlyInWhere) { EXPECT_FALSE(Parse("IF a *= b PRINT 1")); }

TEST_F(TSqlExpressions, DataTypes) {
  // The first number is the Size, also for TIME(7), and the second the Scale. MAX takes the place
  // of a size and gives its note for a user type such as mytype too. Type names of several words
  // are joined in one Identifier node. XML is recognised in brackets and behind sys as well.
  RunTypes(*this, {
      {"int", "DataType(QName(int))", "", ""},
      {"BIGINT", "DataType(QName(BIGINT))", "/8.0.0//BIGINT datatype", ""},
      {"DECIMAL(10, 2)", "DataType(QName(DECIMAL) ( Size(10) , Scale(2) ))", "", ""},
      {"numeric(5)", "DataType(QName(numeric) ( Size(5) ))", "", ""},
      {"NVARCHAR(40)", "DataType(QName(NVARCHAR) ( Size(40) ))", "", ""},
      {"VARCHAR(MAX)", "DataType(QName(VARCHAR) ( Size(MAX) ))", "/9.0.0//'MAX' as data length", ""},
      {"mytype(MAX)", "DataType(QName(mytype) ( Size(MAX) ))", "/9.0.0//'MAX' as data length", ""},
      {"dbo.mytype(10, 2)", "DataType(QName(dbo . mytype) ( Size(10) , Scale(2) ))", "", ""},
      {"dbo.mytype", "DataType(QName(dbo . mytype))", "", ""},
      // A system type keyword before the dot names a schema.
      {"INT.mytype", "DataType(QName(INT . mytype))", "", ""},
      {"DOUBLE PRECISION", "DataType(QName(Identifier(DOUBLE PRECISION)))", "", ""},
      {"NATIONAL CHARACTER VARYING(10)", "DataType(QName(Identifier(NATIONAL CHARACTER VARYING)) ( Size(10) ))", "", ""},
      {"CHAR VARYING(MAX)", "DataType(QName(Identifier(CHAR VARYING)) ( Size(MAX) ))", "/9.0.0//'MAX' as data length", ""},
      {"sys.CHAR VARYING(MAX)", "DataType(QName(sys . Identifier(CHAR VARYING)) ( Size(MAX) ))",
       "/9.0.0//'MAX' as data length", ""},
      {"sys.NCHAR VARYING(MAX)", "DataType(QName(sys . Identifier(NCHAR VARYING)) ( Size(MAX) ))",
       "/9.0.0//'MAX_' as data length", ""},
      {"sys.NCHAR VARYING", "DataType(QName(sys . Identifier(NCHAR VARYING)))", "", ""},
      {"DATE", "DataType(QName(DATE))", "/10.0.0//DATE datatype", ""},
      {"TIME(7)", "DataType(QName(TIME) ( Size(7) ))", "/10.0.0//TIME datatype", ""},
      {"DATETIME2", "DataType(QName(DATETIME2))", "/10.0.0//DATETIME2 datatype", ""},
      {"DATETIMEOFFSET(3)", "DataType(QName(DATETIMEOFFSET) ( Size(3) ))", "/10.0.0//DATETIMEOFFSET datatype", ""},
      {"XML", "DataType(QName(XML))", "/9.0.0//XML data type", ""},
      {"XML(dbo.coll)", "DataType(QName(XML) ( XmlSchemaCollection(QName(dbo . coll)) ))", "/9.0.0//XML data type", ""},
      {"xml(DOCUMENT coll)", "DataType(QName(xml) ( XmlStructure(DOCUMENT) XmlSchemaCollection(QName(coll)) ))",
       "/9.0.0//XML data type", ""},
      {"[XML](CONTENT coll)", "DataType(QName([XML]) ( XmlStructure(CONTENT) XmlSchemaCollection(QName(coll)) ))",
       "/9.0.0//XML data type", ""},
      {"sys.[xml](coll)", "DataType(QName(sys . [xml]) ( XmlSchemaCollection(QName(coll)) ))",
       "/9.0.0//XML data type", ""},
  });
}

TEST_F(TSqlExpressions, TypeNamesReadAsNames) {
  // The words joined in the type name each keep the kind of a keyword used as a name.
  Parse("(@v NATIONAL CHAR VARYING(5))");
  EXPECT_EQ(KindOf("NATIONAL"), "KeywordIdentifier");
  EXPECT_EQ(KindOf("VARYING"), "KeywordIdentifier");
  Parse("(@v INT.mytype)");
  // Before a dot INT is the schema's name, so it reads as a plain identifier and no longer as the
  // system type.
  EXPECT_EQ(KindOf("INT"), "Identifier_");
}

TEST_F(TSqlExpressions, XmlAndHierarchyIdAreNotAzure) {
  // XML is restricted with and without a schema collection, and a single message is expected for
  // each type.
  for (const char* type : {"XML", "XML(coll)", "HIERARCHYID"}) {
    Reset("", 1);
    Extensions(16);
    Parse(std::string("(@v ") + type + ")");
    EXPECT_EQ(Messages(), kAzure) << type;
  }
}

TEST_F(TSqlExpressions, OldStyleOuterJoinsInWhereClauses) {
  const char kObsolete[] = "/0/9.0.0/Old style join syntax is obsolete since MS SQL 2005";
  // Four conditions under three statements: the note does not depend on the statement that owns
  // the WHERE clause. It is also raised when the join sits inside parentheses or behind NOT,
  // although the category is then that of the outer node.
  for (const char* prefix : {"SELECT * FROM a, b WHERE ", "DELETE FROM a WHERE ", "UPDATE a SET c = 1 WHERE "}) {
    RunWhere(*this, prefix, {
        {"a.id *= b.id", "Expr(Expr(QName(a . id)) *= Expr(QName(b . id)))", kLeftOuterJoin, kObsolete, ""},
        {"a =* b", "Expr(Expr(QName(a)) =* Expr(QName(b)))", kRightOuterJoin, kObsolete, ""},
        {"(a *= b)", "Expr(( Expr(Expr(QName(a)) *= Expr(QName(b))) ))", kWithinParens, kObsolete, ""},
        {"NOT a *= b", "Expr(NOT Expr(Expr(QName(a)) *= Expr(QName(b))))", kNot, kObsolete, ""},
    });
  }
}

TEST_F(TSqlExpressions, SubqueryPredicates) {
  // The subquery's tree without its parentheses. The predicate or expression around it holds these
  // as its own children, so the rows write them out.
  const std::string sub =
      "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(y)))))) "
      "From(FROM TableRefList(TableRef(Expr(QName(u))))))";
  // ANY adds a flag to the comparison and leaves its code alone: 40 with 0x4000000 and 0x20000000
  // makes 0x24000028.
  RunWhere(*this, "SELECT * FROM t WHERE ", {
      {"x = ANY (SELECT y FROM u)", "Expr(Expr(QName(x)) = ANY ( " + sub + " ))", kEqual | kCanBeEqual | kAnyBit, "", ""},
      {"EXISTS (SELECT y FROM u)", "Expr(EXISTS ( " + sub + " ))", kExists, "", ""},
      {"x NOT IN (SELECT y FROM u)", "Expr(Expr(QName(x)) NOT IN ( " + sub + " ))", kIn | kNotBit, "", ""},
  });
  // Outside a predicate a subquery is just an expression in parentheses and gets that category.
  RunItems(*this, {
      {"(SELECT y FROM u)", "Expr(( " + sub + " ))", kWithinParens, "", ""},
  });
}

TEST_F(TSqlExpressions, FullTextPredicatesAreNotAzure) {
  // The predicates are ordinary function calls in the tree. The * is a QName of its own, and a
  // column list in parentheses is a single parameter, which adds a version note.
  const std::vector<ExprCase> predicates = {
      {"CONTAINS(*, 'x')", "Expr(QName(CONTAINS ( ParamList(Param(Expr(QName(*))) , Param(Expr('x'))) )))", kFunctionCall,
       "", ""},
      {"CONTAINS(c, @s)", "Expr(QName(CONTAINS ( ParamList(Param(Expr(QName(c))) , Param(Expr(QName(@s)))) )))",
       kFunctionCall, "", ""},
      {"FREETEXT((a, b), 'x')",
       "Expr(QName(FREETEXT ( ParamList(Param(Expr(( Expr(Expr(QName(a)) , Expr(QName(b))) ))) , Param(Expr('x'))) )))",
       kFunctionCall, "/9.0.0//( column_list )", ""},
  };
  RunWhere(*this, "SELECT * FROM t WHERE ", predicates);
  // Parsed again because the table above ends with FREETEXT, so its last tree has neither CONTAINS
  // nor the *.
  Parse("SELECT * FROM t WHERE CONTAINS(*, 'x')");
  EXPECT_EQ(KindOf("CONTAINS"), "KeywordIdentifier");
  EXPECT_EQ(KindOf("*"), "Identifier_");
  for (const ExprCase& c : predicates) {
    Reset("", 1);
    Extensions(16);
    Parse("SELECT * FROM t WHERE " + c.input);
    EXPECT_EQ(Messages(), kAzure) << c.input;
  }
}

TEST_F(TSqlExpressions, AggregateAndRankingCallsInSelectLists) {
  // This is the complete list that the message names. COUNT_BIG is accepted without being in it,
  // so the text cannot serve as the list of names that take a quantifier.
  const char kNineNames[] = "1:Expecting: AVG, COUNT, MAX, MIN, STDEV, STDEVP, VAR, VARP, SUM";
  // The quantifier is a ParamMode in front of the expression, inside the same Param. For
  // FOO(DISTINCT x) the call is still built and only the message tells. Ranking functions without
  // arguments keep a ParamListEmpty before their OVER clause.
  RunItems(*this, {
      {"COUNT(DISTINCT x)", "Expr(QName(COUNT ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(x)))) )))", kFunctionCall,
       "", ""},
      // COUNT_BIG takes a quantifier, although the message does not name it.
      {"count_big(ALL x)", "Expr(QName(count_big ( ParamList(Param(ParamMode(ALL) Expr(QName(x)))) )))", kFunctionCall,
       "", ""},
      {"FOO(DISTINCT x)", "Expr(QName(FOO ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(x)))) )))", kFunctionCall, "",
       kNineNames},
      {"ROW_NUMBER() OVER (ORDER BY c)",
       "Expr(QName(ROW_NUMBER ParamListEmpty(( )) "
       "AnalyticFunctionClause(OVER ( OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(c))))) ))))",
       kFunctionCall, "", ""},
      {"NTILE(4) OVER (PARTITION BY a, b ORDER BY c)",
       "Expr(QName(NTILE ( ParamList(Param(Expr(4))) ) AnalyticFunctionClause(OVER ( "
       "AnalyticFunctionQueryPartition(PARTITION BY Expr(Expr(QName(a)) , Expr(QName(b)))) "
       "OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(c))))) ))))",
       kFunctionCall, "", ""},
      {"Dense_Rank() OVER (PARTITION BY a ORDER BY c DESC)",
       "Expr(QName(Dense_Rank ParamListEmpty(( )) AnalyticFunctionClause(OVER ( "
       "AnalyticFunctionQueryPartition(PARTITION BY Expr(QName(a))) "
       "OrderByClause(ORDER BY OrderByList(OrderByItem(Expr(QName(c)) DESC))) ))))",
       kFunctionCall, "", ""},
      {"x COLLATE Latin1_General_CI_AS", "Expr(Expr(QName(x)) Collation(COLLATE QName(Latin1_General_CI_AS)))",
       kCollation, "/8.0.0//COLLATE  collation_name", ""},
      {"{fn UCASE('a')}", "Expr(QName({ fn UCASE ( ParamList(Param(Expr('a'))) ) }))", kFunctionCall, "", kOdbc},
  });
}

TEST_F(TSqlExpressions, QuantifierAfterAFunctionThatTakesNone) {
  // A qualified name has no aggregate reading: the quantifier is reported.
  EXPECT_FALSE(Parse("SELECT dbo.f(DISTINCT x) FROM t"));
  // rfind at position 0 compares the beginning only. The | at the end of the searched text says
  // that at least one more message follows, whose wording is left open.
  EXPECT_EQ(Messages().rfind("1:Not expecting ALL or DISTINCT as function name|", 0), 0u) << Messages();
}

TEST_F(TSqlExpressions, SignedOperands) {
  // Parameter defaults: a minus or ~ before a string is refused, + is not.
  struct DefaultCase {
    std::string value;
    std::string tree;
    std::string messages;
  };
  for (const DefaultCase& c : std::vector<DefaultCase>{
           {"-'abc'", "Expr(- Expr('abc'))", "1:Wrong unary operation for a string"},
           {"~'abc'", "Expr(~ Expr('abc'))", "1:Wrong unary operation for a string"},
           {"+'abc'", "Expr(+ Expr('abc'))", ""},
           {"-5", "Expr(- Expr(5))", ""},
       }) {
    // The refused values still get their trees, so the message is raised about an operand that has
    // been built. A plus before the string builds the same shape without a message.
    const Node* n = Operand("CREATE PROCEDURE p @a varchar(5) = " + c.value + " AS SELECT 1", RPN_Default);
    EXPECT_EQ(Shape(n), c.tree) << c.value;
    EXPECT_EQ(Messages(), c.messages) << c.value;
  }
  // A negated number as an EXECUTE argument: unary minus over the literal's
  // own expression.
  for (const auto& number : std::vector<std::pair<std::string, unsigned int>>{
           {"5", kNumLiteral}, {"0x1F", kHexLiteral}, {"$2", kMoneyLiteral}}) {
    // Without a parameter name the minus stands directly before the literal, so the argument is
    // the first child of the only Param.
    Parse("EXEC p -" + number.first);
    const Node* param = Find(RPN_Param);
    ASSERT_NE(param, nullptr) << number.first;
    const Node* e = param->GetFirstChildNode();
    EXPECT_EQ(Shape(e), "Expr(- Expr(" + number.first + "))");
    EXPECT_EQ(Cat(e), kUnaryMinus) << number.first;
    // The inner literal keeps its own category, so -$2 is still recognisable as money below the
    // unary minus.
    EXPECT_EQ(Cat(e->GetLastChildNode()), number.second) << number.first;
  }
  Parse("SET DEADLOCK_PRIORITY -5");
  // A SET option has no expression around its number: the sign and the digits are two symbols in
  // an Integer node.
  EXPECT_EQ(Shape(Find(RPN_Integer)), "Integer(- 5)");
}

TEST_F(TSqlExpressions, TableTypeAndLists) {
  // The TABLE type of a table-valued function's result.
  Parse("CREATE FUNCTION f() RETURNS @t TABLE (a int) AS BEGIN RETURN END");
  // The result type is the first DataType in the text; the int of the column comes later, inside
  // the table type.
  const Node* type = Find(RPN_DataType);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(Shape(type), "DataType(Table(TABLE ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) )))");
  ASSERT_NE(type->GetCat(), nullptr);
  // The kind is checked along with the value, because the number alone is ambiguous: 45 is also
  // kLessThanOrEqual among the expression codes.
  EXPECT_EQ(type->GetCat()->GetKind(), 3u);
  EXPECT_EQ(type->GetCat()->GetValue(), 45u);
  EXPECT_EQ(Notes(), "/8.0.0//Datatype: TABLE ({column_definition | table_constraint} [ ,...n ])");
  // Column lists keep their commas; name lists dissolve into their holder.
  struct ListCase {
    std::string input;
    unsigned int kind;
    std::string tree;
  };
  // Each row names the node that should hold the list: a ColumnList, the UpdateStatistics
  // statement itself, or a ComputeClauseBy whose items share one Expr.
  for (const ListCase& c : std::vector<ListCase>{
           {"DECLARE c CURSOR FOR SELECT a FROM t FOR UPDATE OF a, dbo.t.b", RPN_ColumnList,
            "ColumnList(Column(QName(a)) , Column(QName(dbo . t . b)))"},
           {"UPDATE STATISTICS t (s1, s2)", RPN_UpdateStatistics,
            "UpdateStatistics(UPDATE STATISTICS QName(t) ( QName(s1) , QName(s2) ))"},
           {"SELECT a FROM t COMPUTE SUM(a) BY a, b", RPN_ComputeClauseBy,
            "ComputeClauseBy(BY Expr(Expr(QName(a)) , Expr(QName(b))))"},
       }) {
    Parse(c.input);
    EXPECT_EQ(Shape(Find(c.kind)), c.tree) << c.input;
    EXPECT_EQ(Messages(), "") << c.input;
  }
}

}  // namespace
