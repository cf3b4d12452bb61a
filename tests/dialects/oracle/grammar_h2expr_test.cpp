// Expressions, conditions, predicates, names, literals, primaries and calls
// of the Oracle grammar through the deep parse: tree shapes, expression
// categories, version notes and messages, inside SELECT ... FROM ... WHERE.
#include <cstdio>
#include <string>

#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Cond and Sel parse one input and return its tree as text, while Notes and Messages read whatever
// the last parse left in the chunk, so a test must parse first and ask afterwards. Notes declared
// here hides the base fixture's function of the same name, which prints notes in another format
// and has to be called as OraGrammarFixture::Notes.
struct OraExpr : zk7test::OraGrammarFixture {
  // The tree as kind names; tokens as their text; with cats, an expression
  // category is written after the kind as [hex].
  std::string Shape(const Node* n, bool cats) {
    // A missing node prints as a dash, so a WHERE or select item that was not found gives a
    // readable mismatch instead of a null dereference.
    if (n == nullptr) return "-";
    unsigned int c = n->GetChildCount();
    unsigned int k = n->GetID();
    // Both conditions matter: a childless node whose kind is 40001 or higher is not printed as
    // token text but as its kind name with empty parentheses.
    if (c == 0 && k < 40001) {
      Token* t = n->GetFirstToken();
      return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
    }
    std::string s = RpNameOfKind(k);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test;
    // "RPN_Expr" becomes "Expr", and a name without the prefix stays whole.
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    // Categories of a kind other than 4 are left out even when cats is set, which is why QName(a)
    // carries no brackets in the expected strings while the Expr around it does.
    if (cats && n->GetCat() != nullptr && n->GetCat()->GetKind() == 4) {
      // The widest value is eight hex digits, which with two brackets and the terminator takes 11
      // bytes, so 16 are enough.
      char buf[16];
      std::snprintf(buf, sizeof buf, "[%x]", n->GetCat()->GetValue());
      s += buf;
    }
    s += "(";
    unsigned int i = 0;
    // Children are rendered depth first in sibling order, and the counter only suppresses the
    // space before the first one. For "a + b" the three children give "Expr(QName(a)) +
    // Expr(QName(b))" inside the parent's parentheses.
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch, cats);
    return s + ")";
  }
  // The WHERE condition of "select * from t where <cond>".
  const Node* Where() {
    Node* root = ap_chunk_Root(chunk);
    // The walk is asked of the root each time, so it stays inside the root's subtree and ends with
    // null; the first WHERE met wins, which matters for inputs with nested queries.
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (std::string(RpNameOfKind(n->GetID())) == "RPN_Where") {
        // The first child of the WHERE node is the keyword itself, so the condition is its next
        // sibling; a node without children yields null, which Shape prints as a dash.
        Node* c = n->GetFirstChildNode();
        return c != nullptr ? c->GetNextSibling() : nullptr;
      }
    return nullptr;
  }
  // A failed parse is returned as text instead of being asserted here. Positive tests then show
  // the parser's messages in the mismatch, and negative tests can search the result for the "PARSE
  // FAILED" prefix.
  std::string Cond(const std::string& cond, bool cats = false) {
    if (!Parse("select * from t where " + cond)) return "PARSE FAILED: " + Messages();
    return Shape(Where(), cats);
  }
  // The select-list expression of "select <e> from t".
  std::string Sel(const std::string& e, bool cats = false) {
    if (!Parse("select " + e + " from t")) return "PARSE FAILED: " + Messages();
    // The expression of the first select item.
    Node* root = ap_chunk_Root(chunk);
    // The search stops at the first select item and renders only its first child, so further items
    // and an alias after the expression do not show up in the result.
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (n->GetID() == ::ZK7NS::RPN_SelectItem) return Shape(n->GetFirstChildNode(), cats);
    return "-";
  }
  // Each note becomes three fields separated by slashes, in the order m_undoc, m_supported,
  // m_text, and notes are joined by a bar in tree order. "/9.0.1/LIKEC" therefore has an empty
  // first field, and "9.0.1//IN ..." has an empty second one. A tree without notes gives an empty
  // string.
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      // One node may hold a chain of dependencies, so the whole chain is emitted before the walk
      // moves on to the next node.
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_text.data();
      }
    }
    return out;
  }
};

// What expected holds depends on the test that uses it: the complete tree, the joined notes or the
// joined messages. It is compared for equality, so a partial string would not match.
struct Case {
  const char* input;
  const char* expected;
};

// The nesting of Expr shows the binding. "a || b + c" groups as (a || b) + c, so both operators
// share one level and associate to the left, while "a + b * c" puts the product inside the sum.
// The AND of BETWEEN belongs to the predicate, and only the following AND joins conditions.
TEST_F(OraExpr, OperatorLevelsBuildLeftAssociativeNodes) {
  const Case cases[] = {
      {"a + b * c = 2", "Expr(Expr(Expr(QName(a)) + Expr(Expr(QName(b)) * Expr(QName(c)))) = Expr(2))"},
      {"a - b - c = 0", "Expr(Expr(Expr(Expr(QName(a)) - Expr(QName(b))) - Expr(QName(c))) = Expr(0))"},
      {"a || b + c = d", "Expr(Expr(Expr(Expr(QName(a)) || Expr(QName(b))) + Expr(QName(c))) = Expr(QName(d)))"},
      {"-a * b = 1", "Expr(Expr(Expr(- Expr(QName(a))) * Expr(QName(b))) = Expr(1))"},
      {"a * -b = 1", "Expr(Expr(Expr(QName(a)) * Expr(- Expr(QName(b)))) = Expr(1))"},
      {"a mod 2 = 1", "Expr(Expr(Expr(QName(a)) mod Expr(2)) = Expr(1))"},
      {"a or b and c", "Expr(Expr(QName(a)) or Expr(Expr(QName(b)) and Expr(QName(c))))"},
      {"a or b or c", "Expr(Expr(Expr(QName(a)) or Expr(QName(b))) or Expr(QName(c)))"},
      {"not a = b", "Expr(not Expr(Expr(QName(a)) = Expr(QName(b))))"},
      {"a between 1 and 2 and 3 > 1",
       "Expr(Expr(Expr(QName(a)) between Expr(1) and Expr(2)) and Expr(Expr(3) > Expr(1)))"},
      {"prior a = b", "Expr(Expr(prior Expr(QName(a))) = Expr(QName(b)))"},
      {"x", "Expr(QName(x))"},
  };
  // The input is streamed into the failure text because all cases share this one line, and the
  // line number alone would not tell them apart.
  for (const Case& c : cases) EXPECT_EQ(Cond(c.input), c.expected) << c.input;
}

// Values are in hex, so cc is 204 and d4 is 212. A lone "x" is 20000cc because it is the whole
// condition, yet plain cc below an operator. The negated forms also carry 80000000: "x in (1, 2)"
// gives 2000066 elsewhere in these tests, and "x not in (1, 2)" gives 82000066 here. The three
// spellings of inequality share one value, and only the token text keeps them apart.
TEST_F(OraExpr, CategoriesNameEveryNode) {
  const Case cases[] = {
      // condition bit on the top, can_be_equal on =, qname call 204, number 212
      {"a = 1", "Expr[6000028](Expr[cc](QName(a)) = Expr[d4](1))"},
      {"x", "Expr[20000cc](QName(x))"},
      {"a + b = c", "Expr[6000028](Expr[a4](Expr[cc](QName(a)) + Expr[cc](QName(b))) = Expr[cc](QName(c)))"},
      {"a or b", "Expr[2000097](Expr[cc](QName(a)) or Expr[cc](QName(b)))"},
      {"not a", "Expr[200009a](not Expr[cc](QName(a)))"},
      {"x is not null", "Expr[8200006e](Expr[cc](QName(x)) is not null)"},
      {"x not in (1, 2)", "Expr[82000066](Expr[cc](QName(x)) not in Expr[23](( Expr[e1](Expr[d4](1) , Expr[d4](2)) )))"},
      {"x = any (1)", "Expr[26000028](Expr[cc](QName(x)) = any Expr[23](( Expr[d4](1) )))"},
      {"x > all (1)", "Expr[1200002e](Expr[cc](QName(x)) > all Expr[23](( Expr[d4](1) )))"},
      {"x >= 1", "Expr[600002f](Expr[cc](QName(x)) >= Expr[d4](1))"},
      {"x <> 1", "Expr[200002b](Expr[cc](QName(x)) <> Expr[d4](1))"},
      {"x != 1", "Expr[200002b](Expr[cc](QName(x)) != Expr[d4](1))"},
      {"x ^= 1", "Expr[200002b](Expr[cc](QName(x)) ^= Expr[d4](1))"},
      {"x not like 'a%' escape '!'",
       "Expr[82000067](Expr[cc](QName(x)) not like Expr[d1]('a%') Escape(escape Expr[10000d1]('!')))"},
      {"n is nan", "Expr[2000077](Expr[cc](QName(n)) is nan)"},
      {"n is not infinite", "Expr[82000078](Expr[cc](QName(n)) is not infinite)"},
      {"v is not of type (only t1, t2)",
       "Expr[82000074](Expr[cc](QName(v)) is not of type ( TypeItemList(TypeItem(only DataType(QName(t1))) , TypeItem(DataType(QName(t2)))) ))"},
      {"-2 ** 2 = x", "Expr[6000028](Expr[ab](- Expr[b4](Expr[d4](2) ** Expr[d4](2))) = Expr[cc](QName(x)))"},
      {"a multiset union distinct b = c",
       "Expr[6000028](Expr[8000032](Expr[cc](QName(a)) multiset union distinct Expr[cc](QName(b))) = Expr[cc](QName(c)))"},
      {"a multiset union b multiset intersect c = d",
       "Expr[6000028](Expr[33](Expr[cc](QName(a)) multiset union Expr[cc](QName(b)) multiset intersect Expr[cc](QName(c))) = "
       "Expr[cc](QName(d)))"},
      {"e.x(+) = d.x", "Expr[6000028](Expr[b9](Expr[cc](QName(e . x)) OuterJoin((+))) = Expr[cc](QName(d . x)))"},
      {"c%notfound", "Expr[28000c8](QName(c) % notfound)"},
      {"sql%rowcount = 1", "Expr[6000028](Expr[e6](QName(sql) % rowcount) = Expr[d4](1))"},
      {"(a, b) = 1", "Expr[6000028](Expr[23](( Expr[e1](Expr[cc](QName(a)) , Expr[cc](QName(b))) )) = Expr[d4](1))"},
      {"a.b.c = :v", "Expr[6000028](Expr[cc](QName(a . b . c)) = Expr[de](QName(HostVariable(: v))))"},
      {":v indicator :i = :1",
       "Expr[6000028](Expr[de](QName(HostVariable(: v indicator : i))) = Expr[de](QName(HostVariable(: 1))))"},
      {"x = null", "Expr[6000028](Expr[cc](QName(x)) = Expr[d3](null))"},
      {"x = 1.5", "Expr[6000028](Expr[cc](QName(x)) = Expr[d4](1.5))"},
  };
  // Passing true turns on the bracketed categories; without it these expected strings could not
  // match.
  for (const Case& c : cases) EXPECT_EQ(Cond(c.input, true), c.expected) << c.input;
}

// Calls and qualifiers stay flat in a single QName: "a.b(1).c(2)" keeps both argument lists as
// siblings of the name parts instead of nesting one call in the other. An interval qualifier after
// a parenthesised difference adds an outer Expr, whose children are the parenthesised Expr and the
// IntervalAttributes node.
TEST_F(OraExpr, PrimariesCallsAndCase) {
  const Case cases[] = {
      {"f(1) = 2", "Expr(Expr(QName(f ( ParamList(Param(Expr(1))) ))) = Expr(2))"},
      {"a.b(1).c(2) = 0", "Expr(Expr(QName(a . b ( ParamList(Param(Expr(1))) ) . c ( ParamList(Param(Expr(2))) ))) = Expr(0))"},
      {"t@remote.world = 1", "Expr(Expr(QName(t DbLink(@ DbLinkGlobalName(remote . world)))) = Expr(1))"},
      {"t@remote@conn = 1",
       "Expr(Expr(QName(t DbLink(@ DbLinkGlobalName(remote) @ DbLinkConnectionQualifier(conn)))) = Expr(1))"},
      {"count(*) > 1", "Expr(Expr(QName(count ( ParamList(Param(Expr(QName(*)))) ))) > Expr(1))"},
      {"case when a = 1 then 2 else 3 end = 1",
       "Expr(Expr(Case(case CaseWhen(when Expr(Expr(QName(a)) = Expr(1)) then Expr(2)) CaseElse(else Expr(3)) end)) = "
       "Expr(1))"},
      {"case a when 1 then 2 end = 1",
       "Expr(Expr(Case(case Expr(QName(a)) CaseWhen(when Expr(1) then Expr(2)) end)) = Expr(1))"},
      {"d = date '2001-01-01'", "Expr(Expr(QName(d)) = Expr(DateLiteral(date '2001-01-01')))"},
      {"d = timestamp '2001-01-01 10:00:00'",
       "Expr(Expr(QName(d)) = Expr(TimestampLiteral(timestamp '2001-01-01 10:00:00')))"},
      {"interval '4 5:12' day to minute = x",
       "Expr(Expr(interval Expr('4 5:12') IntervalAttributes(IntervalAttrHigh(day) to IntervalAttrLow(minute))) = "
       "Expr(QName(x)))"},
      {"interval '30.12345' second(2,3) = x",
       "Expr(Expr(interval Expr('30.12345') IntervalAttributes(IntervalAttrHigh(second ( 2 , 3 )))) = Expr(QName(x)))"},
      {"(d2 - d1) day to second = x",
       "Expr(Expr(Expr(( Expr(Expr(QName(d2)) - Expr(QName(d1))) )) IntervalAttributes(IntervalAttrHigh(day) to "
       "IntervalAttrLow(second))) = Expr(QName(x)))"},
      {"(d2 - d1) day(9) to second(3) = x",
       "Expr(Expr(Expr(( Expr(Expr(QName(d2)) - Expr(QName(d1))) )) IntervalAttributes(IntervalAttrHigh(day ( 9 )) to "
       "IntervalAttrLow(second ( 3 )))) = Expr(QName(x)))"},
      {"sql%bulk_exceptions(i).error_code = 1",
       "Expr(Expr(QName(sql) % bulk_exceptions ( SqlAttrSubscript(Expr(QName(i))) ) . error_code) = Expr(1))"},
      {"max(sal) keep (dense_rank first order by h) = 1",
       "Expr(Expr(QName(max ( ParamList(Param(Expr(QName(sal)))) ) KeepDenseRank(keep ( dense_rank first OrderByClause(order by OrderByList(OrderByItem(Expr(QName(h))))) )))) = Expr(1))"},
      {"s['x'] = 1", "Expr(Expr(Expr(QName(s)) [ Expr('x') ]) = Expr(1))"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cond(c.input), c.expected) << c.input;
}

// Several entries come in pairs that mark where a note begins or ends: "x in y" is noted but "x in
// (y)" is not, and "year to month" is noted but "year(4) to month" is not. The LISTAGG case has
// two notes, so its expected string also fixes their order.
TEST_F(OraExpr, VersionNotes) {
  const Case cases[] = {
      {"a < > b", "/9.0.1/Whitespace in the middle of the operator"},
      {"a <= b", ""},
      {"x is dangling", "/8.1.5/IS [NOT] DANGLING"},
      {"x likec 'a'", "/9.0.1/LIKEC"},
      {"x in y", "9.0.1//IN  expr  (without parentheses around expr)"},
      {"x in (y)", ""},
      {"v member c", "/10.1.0/[NOT] MEMBER [OF] expression"},
      {"v not submultiset of c", "/10.1.0/[NOT] SUBMULTISET [OF] expression"},
      {"v is empty", "/10.1.0/IS [NOT] EMPTY"},
      {"v is not a set", "/10.1.0/IS [NOT] A SET"},
      {"v is of (t)", "/9.0.1/IS [NOT] OF [TYPE] (...)"},
      {"connect_by_root n = 1", "/10.1.0/CONNECT_BY_ROOT"},
      {"a multiset except all b = c", "/10.1.0/MULTISET Expression"},
      {"ts at local = 1", "/9.0.1/AT LOCAL"},
      {"ts at time zone dbtimezone = 1", "/9.0.1/AT TIME ZONE DBTIMEZONE"},
      {"ts at time zone sessiontimezone = 1", "/9.0.1/AT TIME ZONE SESSIONTIMZEZONE"},
      {"ts at time zone 'UTC' = 1", "/9.0.1/AT TIME ZONE string"},
      {"ts at time zone tz = 1", "/9.0.1/AT TIME ZONE"},
      {"(d2 - d1) year to month = x", "/9.0.1/YEAR TO MONTH"},
      {"(d2 - d1) year(4) to month = x", ""},
      {"x = 1.5f", "/10.1.0/Data-type modifier D or F"},
      {"x = date '2001-01-01'", "/9.0.1/DATE string"},
      {"x = interval '1' year", "/9.0.1/INTERVAL string interval-attributes"},
      {"case when a = 1 then 2 end = 1", "/8.1.6/Searched Case Expression"},
      {"case a when 1 then 2 end = 1", "/9.0.1/Simple Case Expression"},
      {"sql%bulk_rowcount(1) = 1", "/8.1.5/BULK_ROWCOUNT"},
      {"sql%bulk_exceptions.count = 1", "/8.1.5/BULK_EXCEPTIONS.COUNT"},
      {"listagg(e) within group (order by e) = 'x'", "/11.2.0/LISTAGG|/9.0.1/WITHIN GROUP Clause"},
      {"new t(1) = x", "/9.2.0/Type constructor expression (NEW)"},
  };
  for (const Case& c : cases) {
    // The parse has to come before Notes, which walks the tree that this call leaves in the chunk.
    std::string tree = Cond(c.input);
    // Success is checked separately because some cases expect no notes at all, and a failed parse
    // could otherwise pass for one of them.
    EXPECT_EQ(tree.find("PARSE FAILED"), std::string::npos) << c.input << " " << tree;
    EXPECT_EQ(Notes(), c.expected) << c.input;
  }
}

// These inputs still produce a tree; the check adds a message, written as severity, colon, text.
// Reported columns count the whole statement: "select * from t where " has 22 characters, so
// s['x'] starts at column 23 and its six characters end at 28. An empty expectation means the
// input is accepted silently, as for the host variable after AT TIME ZONE.
TEST_F(OraExpr, MessagesOfChecks) {
  const Case cases[] = {
      {"a < > b", "2:Whitespace found in the middle of the operator, not supported by PL/SQL of 8.1.7 and older"},
      {"a ~ = b", "1:Space(s) between '~' and '='"},
      {"x ** 2 = 4", "1:Exponentiation not supported in SQL"},
      {"x is present", "1:IS PRESENT only valid in model expressions"},
      // Outside a MODEL clause the deferred check reports the cell reference.
      {"s['x'] is present",
       "1:ERROR line 1, col 23, ending_line 1, ending_col 28: The expression \"s['x']\" can be used only in a MODEL clause"},
      {"ts at time zone 5 = 1", "1:Wrong expression type"},
      {"ts at time zone :z = 1", ""},
      {"max(x) within group (order by y) = 1",
       "1:Only LISTAGG, CUME_DIST, DENSE_RANK, PERCENT_RANK, RANK, PERCENTILE_CONT and PERCENTILE_DISC are valid with "
       "WITHIN GROUP"},
      {"foo(x) keep (dense_rank last order by z) = 1",
       "1:Only MAX, MIN, SUM, AVG, COUNT, VARIANCE and STDDEV are valid with DENSE_RANK"},
      {"$abc = 1", "1:Invalid identifier: $abc"},
      {"$$plsql_line = 1", ""},
      {"select = 1", "1:Invalid identifier: select"},
      {"Select = 1", "1:Invalid identifier: Select"},
      {"rowid = 1", ""},
  };
  for (const Case& c : cases) {
    // Messages belong to the latest parse, so the tree is taken first and the messages are read
    // from the same run below.
    std::string tree = Cond(c.input);
    EXPECT_EQ(tree.find("PARSE FAILED"), std::string::npos) << c.input << " " << tree;
    EXPECT_EQ(Messages(), c.expected) << c.input;
  }
  // The message names the string literal that follows a wrong word; the tree
  // keeps an error expression.
  EXPECT_EQ(Sel("x 'total'"), "Expr(x 'total')");
  // "select " takes seven characters and "x " two more, so the literal 'total' covers columns 10
  // to 16. The two messages have different severities and are joined by a bar in the order they
  // were raised.
  EXPECT_EQ(Messages(), "1:A string literal can only follow TIMESTAMP or DATE|3:INFO line 1, col 10, ending_line 1, "
                        "ending_col 16: You may want to use double quotes to create an alias");
}

// Unlike the cases with messages, these fail the parse outright. Comparison and ** do not chain,
// and a unary minus or NOT cannot directly follow another one. The last two inputs apply a further
// operator to a multiset expression and to an outer-join column.
TEST_F(OraExpr, InputsWithoutProductionAreSyntaxErrors) {
  for (const char* c : {"a = b = c", "- - a = 1", "2 ** 3 ** 2 = x", "not not a", "a multiset union b + 1 = c",
                        "e.x(+) at local = 1"}) {
    // Only the prefix is looked for, so the wording of the syntax error can change without
    // breaking this test.
    EXPECT_NE(Cond(c).find("PARSE FAILED"), std::string::npos) << c;
  }
}

// Commas mean two different things here: in the select list they separate items, each with its own
// expression, while inside parentheses they build one flat list node, whatever the number of
// values.
TEST_F(OraExpr, ExpressionListsAreOneNode) {
  EXPECT_EQ(Sel("1, 2, 3"), "Expr(1)");  // each select item is its own expression
  // Three values are direct children of a single e1 node; a left-nested list would show an e1
  // inside another e1.
  EXPECT_EQ(Cond("x in (1, 2, 3)", true),
            "Expr[2000066](Expr[cc](QName(x)) in Expr[23](( Expr[e1](Expr[d4](1) , Expr[d4](2) , Expr[d4](3)) )))");
}

// The OVER clause is a child of the call's QName, next to the parameter list. A single partition
// expression is stored directly, whereas "a, b" gets a list node around it. A window without
// BETWEEN has just an OlapWindowStart, and with BETWEEN an OlapWindowEnd follows it.
TEST_F(OraExpr, AnalyticClauses) {
  const Case cases[] = {
      {"row_number() over () = 1", "Expr(Expr(QName(row_number ParamListEmpty(( )) AnalyticFunctionClause(over ( )))) = Expr(1))"},
      {"sum(x) over (partition by a, b order by c rows between unbounded preceding and current row) = 1",
       "Expr(Expr(QName(sum ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( AnalyticFunctionQueryPartition(partition by Expr(Expr(QName(a)) , Expr(QName(b)))) OrderByClause(order by OrderByList(OrderByItem(Expr(QName(c))))) OlapWindow(OlapRows(rows between OlapWindowStart(unbounded preceding) and OlapWindowEnd(current row))) )))) = Expr(1))"},
      {"sum(x) over (order by c range 5 preceding) = 1",
       "Expr(Expr(QName(sum ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( OrderByClause(order by OrderByList(OrderByItem(Expr(QName(c))))) OlapWindow(OlapRange(range OlapWindowStart(Expr(5) preceding))) )))) = Expr(1))"},
      {"avg(x) over (partition by d) = 1",
       "Expr(Expr(QName(avg ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( AnalyticFunctionQueryPartition(partition by Expr(QName(d))) )))) = Expr(1))"},
      {"count(*) over () > 1",
       "Expr(Expr(QName(count ( ParamList(Param(Expr(QName(*)))) ) AnalyticFunctionClause(over ( )))) > Expr(1))"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cond(c.input), c.expected) << c.input;
  // The result is dropped on purpose: the loop left the tree of its last case in the chunk, and
  // this call replaces it so that Notes sees the input meant here.
  Cond("row_number() over () = 1");
  EXPECT_EQ(Notes(), "/8.1.6/Analytic Function");
  // The partition list is one node with the list category.
  EXPECT_NE(Cond("sum(x) over (partition by a, b) = 1", true).find("partition by Expr[e1](Expr[10000cc](QName(a)) , "),
            std::string::npos);
}

// Each form is checked on three sides at once: tree, messages and notes. AVG with RESPECT NULLS
// shows that a function unfit for the clause still gets the full tree and both notes and only adds
// a message, and MEDIAN replaces the general analytic note with one of its own.
TEST_F(OraExpr, FunctionFormsCheckTheirNames) {
  // tree_part is only a fragment that must occur somewhere in the tree, while messages and notes
  // must match completely.
  struct Form {
    const char* input;
    const char* tree_part;
    const char* messages;
    const char* notes;
  } forms[] = {
      {"lag(x) ignore nulls over (order by y) = 1", "RespectIgnoreNulls(ignore nulls) AnalyticFunctionClause(", "",
       "/11.2.0/NTH_VALUE|/8.1.6/Analytic Function"},
      {"nth_value(x) from last over (order by y) = 1", "FromFirstLast(from last) AnalyticFunctionClause(", "",
       "/11.2.0/NTH_VALUE|/8.1.6/Analytic Function"},
      {"avg(x) respect nulls over (order by y) = 1", "RespectIgnoreNulls(respect nulls)",
       "1:AVG function can't be used with [FROM {FIRST|LAST}] [{RESPECT | IGNORE} NULLS] clauses",
       "/11.2.0/NTH_VALUE|/8.1.6/Analytic Function"},
      {"median(x) over (partition by d) = 1",
       "QName(median ( ParamList(Param(Expr(QName(x)))) ) AnalyticFunctionClause(over ( AnalyticFunctionQueryPartition(partition by "
       "Expr(QName(d))) )))",
       "", "/10.1.0/MEDIAN ( expr ) OVER([PARTITION BY expression_list])"},
      {"avg(x) over (partition by d) = 1", "AnalyticFunctionClause(over ( AnalyticFunctionQueryPartition(", "",
       "/8.1.6/Analytic Function"},
      {"sum(x) = 1", "QName(sum ( ParamList(Param(Expr(QName(x)))) ))", "", ""},
  };
  for (const Form& f : forms) {
    // One parse serves all three checks, since the messages and notes below are read from the
    // chunk it filled.
    std::string tree = Cond(f.input);
    EXPECT_NE(tree.find(f.tree_part), std::string::npos) << f.input << " " << tree;
    EXPECT_EQ(Messages(), f.messages) << f.input;
    EXPECT_EQ(Notes(), f.notes) << f.input;
  }
  // A call before FROM is not taken for FROM FIRST/LAST.
  EXPECT_EQ(Sel("f(x)"), "Expr(QName(f ( ParamList(Param(Expr(QName(x)))) )))");
  // This reads the messages of the Sel call just above, so no other parse may come between the
  // two.
  EXPECT_EQ(Messages(), "");
}

// OVERLAPS takes two parenthesised pairs of values and no left operand: one
// node of seven children whose second and sixth are the pairs (list nodes),
// with the undocumented 9.0.1 note on the whole predicate.
TEST_F(OraExpr, OverlapsComparesTwoPairsOfValues) {
  // Alone the predicate is 20000ff, but under NOT it is plain ff, because the condition value sits
  // on the topmost node, here the AND with 2000099. The parentheses are direct children of the
  // OVERLAPS node, whereas the IN case wraps each pair in a 23 node of its own.
  const Case shapes[] = {
      {"(a, b) overlaps (c, d)",
       "Expr[20000ff](( Expr[e1](Expr[cc](QName(a)) , Expr[cc](QName(b))) ) overlaps "
       "( Expr[e1](Expr[cc](QName(c)) , Expr[cc](QName(d))) ))"},
      {"(t.s, t.s + 1) OVERLAPS (:f, date '2001-01-01')",
       "Expr[20000ff](( Expr[e1](Expr[cc](QName(t . s)) , Expr[a4](Expr[cc](QName(t . s)) + Expr[d4](1))) ) OVERLAPS "
       "( Expr[e1](Expr[de](QName(HostVariable(: f))) , Expr[ee](DateLiteral(date '2001-01-01'))) ))"},
      // A predicate among the logical levels: NOT and AND build their own nodes.
      {"not (a, b) overlaps (c, d) and x = 1",
       "Expr[2000099](Expr[9a](not Expr[ff](( Expr[e1](Expr[cc](QName(a)) , Expr[cc](QName(b))) ) overlaps "
       "( Expr[e1](Expr[cc](QName(c)) , Expr[cc](QName(d))) ))) and Expr[4000028](Expr[cc](QName(x)) = Expr[d4](1)))"},
      // Without OVERLAPS a parenthesised pair stays one primary.
      {"(a, b) in ((1, 2))",
       "Expr[2000066](Expr[23](( Expr[e1](Expr[cc](QName(a)) , Expr[cc](QName(b))) )) in "
       "Expr[23](( Expr[23](( Expr[e1](Expr[d4](1) , Expr[d4](2)) )) )))"},
  };
  // The messages are checked too, so a pair that parses correctly but raises a complaint would
  // still fail.
  for (const Case& c : shapes) {
    EXPECT_EQ(Cond(c.input, true), c.expected) << c.input;
    EXPECT_EQ(Messages(), "") << c.input;
  }
  // Parse is called directly because the checks below need the notes and their holder, not the
  // rendered tree; ASSERT stops the test if there is no tree to inspect.
  ASSERT_TRUE(Parse("select a from t where (a, b) overlaps (c, d)"));
  // The qualified call is needed because OraExpr::Notes hides the base version. The base format
  // has more fields and appends, after the at sign, the source text of the node that holds the
  // note, which proves that the note covers the whole predicate and not just the keyword.
  EXPECT_EQ(OraGrammarFixture::Notes(), "9.0.1////OVERLAPS clause@(a, b) overlaps (c, d)");
  EXPECT_EQ(NoteHolder("OVERLAPS clause"), RPN_Expr);
  // The same predicate in a PL/SQL condition.
  ASSERT_TRUE(Parse("begin if (a, b) overlaps (c, d) then null; end if; end;")) << Messages();
  EXPECT_EQ(OraGrammarFixture::Notes(), "9.0.1////OVERLAPS clause@(a, b) overlaps (c, d)");
}

// The inputs vary one thing at a time: operands without parentheses, one or three values instead
// of two, a condition as a member of a pair, the predicate as the right side of a comparison, and
// a chain of two OVERLAPS.
TEST_F(OraExpr, OverlapsTakesOnlyPairsOfValues) {
  for (const char* c : {"a overlaps b", "(a) overlaps (b)", "(a, b, c) overlaps (d, e, f)", "(a, b) overlaps c",
                        "(a, b) overlaps (c, d, e)", "(a = 1, b) overlaps (c, d)", "x = (a, b) overlaps (c, d)",
                        "(a, b) overlaps (c, d) overlaps (e, f)"}) {
    EXPECT_NE(Cond(c).find("PARSE FAILED"), std::string::npos) << c;
  }
}

// OVERLAPS is no reserved word of SQL: it still names columns and aliases.
TEST_F(OraExpr, OverlapsStaysAName) {
  // The word must work in three places: as a selected column, as the left side of a comparison,
  // and as an alias without AS.
  EXPECT_EQ(Sel("overlaps"), "Expr(QName(overlaps))");
  // This looks at the token from the Sel call above and requires it to be an ordinary identifier,
  // not a keyword.
  EXPECT_EQ(KindOf("overlaps"), RPT_Identifier_);
  EXPECT_EQ(Cond("overlaps = 1"), "Expr(Expr(QName(overlaps)) = Expr(1))");
  ASSERT_TRUE(Parse("select a overlaps from t"));
  EXPECT_EQ(Contains("SelectItem(Expr(QName(a)) Alias(QName(overlaps)))"), "");
  EXPECT_EQ(Messages(), "");
}

}  // namespace
