// Advice walk over Oracle trees: the findings each rule records, their spans,
// the rule filter, the cancel flag and the results document of a chunk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/advice.h"
#include "analysis/code_analysis_results.h"
#include "dialects/oracle/ora_grammar_fixture.h"
#include "model/chunklist.h"

using namespace ZK7NS;

namespace {

// Parses short Oracle snippets, runs the advice walk on the resulting chunk and compares the
// recorded findings as text. Findings() parses, walks and formats in that order, and
// RunAdviceCases feeds it rows of input and expected lines. The fixture's chunk list carries over
// between calls in one test, so a rule list or cancel flag set on it also governs the later walks.
struct Advice : zk7test::OraGrammarFixture {
  // The findings of a fresh walk, sorted, one per line as
  // "<rule> <line>:<col> <size> <text of the span>".
  std::string Findings(const std::string& sql) {
    Parse(sql);
    CreateAdvice(chunk);
    std::vector<std::string> lines;
    // A null table reads as no findings, so an expected "" matches it as well as an empty table.
    if (const CRecommendations* found = RecommendationsOf(chunk))
      found->ForEach([&](const CRecommendation& r) {
        // The end offset is inclusive, hence the + 1: offsets 19 to 33 give the 15 characters of
        // "a IN OUT NUMBER".
        std::string span = text.substr(r.begin.offset, r.end.offset - r.begin.offset + 1);
        lines.push_back(std::to_string(r.rule) + " " + std::to_string(r.begin.line) + ":" +
                        std::to_string(r.begin.column) + "-" + std::to_string(r.end.line) + ":" +
                        std::to_string(r.end.column) + " " + span);
      });
    // Sorting compares text, not numbers, so expected lines must stand in string order; the order
    // in which the walk records findings has no effect.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
  }
};

struct AdviceCase {
  const char* input;
  const char* expected;  // Findings()
};

void RunAdviceCases(Advice& f, const AdviceCase* begin, const AdviceCase* end) {
  for (const AdviceCase* c = begin; c != end; ++c) EXPECT_EQ(f.Findings(c->input), c->expected) << c->input << "\n" << f.Tree();
}

#define RUN_CASES(cases) RunAdviceCases(*this, std::begin(cases), std::end(cases))

// A repeated declaration is reported once for each earlier one of the same name: the third x has
// two before it, hence its two identical lines.
TEST_F(Advice, UnusedSubprogramsAndRepeatedDeclarations) {
  static const AdviceCase cases[] = {
      {"DECLARE PROCEDURE p IS BEGIN NULL; END; BEGIN NULL; END;", "5603 1:19-1:19 p\n"},
      {"DECLARE PROCEDURE p IS BEGIN NULL; END; BEGIN p; END;", ""},
      {"DECLARE x NUMBER; x NUMBER; BEGIN NULL; END;", "6401 1:19-1:26 x NUMBER\n"},
      {"DECLARE x NUMBER; x NUMBER; x NUMBER; BEGIN NULL; END;",
       "6401 1:19-1:26 x NUMBER\n6401 1:29-1:36 x NUMBER\n6401 1:29-1:36 x NUMBER\n"},
  };
  RUN_CASES(cases);
}

TEST_F(Advice, LoopsLiteralsAndLabels) {
  static const AdviceCase cases[] = {
      {"BEGIN FOR i IN 1..10 LOOP NULL; END LOOP; END;", "4806 1:11-1:11 i\n"},
      {"BEGIN FOR i IN 1..10 LOOP x := i; END LOOP; END;", ""},
      {"BEGIN x := 'a\nbc'; END;", "4601 1:12-2:3 'a\nbc'\n"},
      {"BEGIN x := 'a\tb'; END;", ""},
      {"BEGIN <<l>> x := l; END;", "6401 1:18-1:18 l\n"},
  };
  RUN_CASES(cases);
}

TEST_F(Advice, Queries) {
  static const AdviceCase cases[] = {
      {"SELECT COUNT(x) FROM t", "5804 1:8-1:15 COUNT(x)\n"},
      {"SELECT COUNT(x), y FROM t", ""},
      {"SELECT a FROM t1, t2", "5809 1:8-1:8 a\n"},
      {"SELECT t1.a FROM t1, t2", ""},
      {"SELECT a FROM t WHERE b = f(1)", "5808 1:29-1:29 1\n"},
      {"SELECT a FROM t WHERE b = f(g(1))", ""},
  };
  RUN_CASES(cases);
}

// For an IN OUT parameter the rule depends on its use: only read gives 5401, only written 5402,
// neither 5406, and both gives no finding. A raised exception gives 3007 with a handler in the
// same block and 3005 without one.
TEST_F(Advice, ParametersAndExceptions) {
  static const AdviceCase cases[] = {
      {"CREATE PROCEDURE p(a IN OUT NUMBER) IS BEGIN x := a; END;", "5401 1:20-1:34 a IN OUT NUMBER\n"},
      {"CREATE PROCEDURE p(a IN OUT NUMBER) IS BEGIN a := 1; END;", "5402 1:20-1:34 a IN OUT NUMBER\n"},
      {"CREATE PROCEDURE p(a IN OUT NUMBER) IS BEGIN NULL; END;", "5406 1:20-1:34 a IN OUT NUMBER\n"},
      {"CREATE PROCEDURE p(a IN OUT NUMBER) IS BEGIN a := a + 1; END;", ""},
      {"CREATE FUNCTION f(a NUMBER) RETURN NUMBER IS BEGIN RETURN 1; END;", "5406 1:19-1:26 a NUMBER\n"},
      {"DECLARE e EXCEPTION; BEGIN RAISE e; EXCEPTION WHEN e THEN NULL; END;", "3007 1:28-1:34 RAISE e\n"},
      {"DECLARE e EXCEPTION; BEGIN RAISE e; END;", "3005 1:28-1:34 RAISE e\n"},
  };
  RUN_CASES(cases);
}

TEST_F(Advice, RuleFilterAndCancelFlag) {
  ChunkList* list = chunk->m_chunklist;
  ASSERT_NE(list, nullptr);
  const std::string two = "CREATE PROCEDURE p(a IN OUT NUMBER) IS BEGIN a := 1; END;";
  struct FilterCase {
    const char* rules;
    const char* expected;
  } cases[] = {
      {"", "5402 1:20-1:34 a IN OUT NUMBER\n"},  // before any rule list: every rule
      {"5402", "5402 1:20-1:34 a IN OUT NUMBER\n"},
      {"*, -5402", ""},
      {"-5402", ""},
      {"*", "5402 1:20-1:34 a IN OUT NUMBER\n"},
      {"4601 abc", ""},
      {"5402 12000 -20000 99999999999", "5402 1:20-1:34 a IN OUT NUMBER\n"},  // out of range: ignored
  };
  for (const FilterCase& c : cases) {
    // The empty row sets no list and must stay first, because each later row leaves its rule list
    // in force.
    if (*c.rules != 0) SetCodeAnalysisRuleList(list, String(c.rules));
    EXPECT_EQ(Findings(two), c.expected) << c.rules;
  }
  // With every rule on again, the empty result below can come only from the cancel flag.
  SetCodeAnalysisRuleList(list, String("*"));
  list->m_cancel = 1;
  EXPECT_EQ(Findings(two), "");
  list->m_cancel = 0;
}

TEST_F(Advice, AddingTablesCopiesFindings) {
  CRecommendations a, b;
  CRecommendation r;
  r.rule = 4601;
  r.key = 40368;
  a.Add(r);
  b += a;
  // Source and target are the same table here: its one finding must become exactly two.
  b += b;
  a.Clear();  // b's findings are its own
  EXPECT_EQ(b.GetCount(), 2u);
  unsigned int rules = 0;
  b.ForEach([&](const CRecommendation& x) { rules += x.rule == 4601; });
  EXPECT_EQ(rules, 2u);
}

TEST_F(Advice, FindingAsXmlItem) {
  Findings("CREATE PROCEDURE p(a IN OUT NUMBER) IS BEGIN a := 1; END;");
  const CRecommendations* found = RecommendationsOf(chunk);
  ASSERT_NE(found, nullptr);
  // The handle is the chunk list's address in decimal, which can differ between runs, so the
  // expected text is built around it.
  std::string handle = std::to_string(reinterpret_cast<uintptr_t>(chunk->m_chunklist));
  EXPECT_EQ(std::string(found->OutputXML(10).data()),
            "<ITEM rule=\"5402\">\n  <LOC chunklist_handle=\"" + handle +
                "\" line=\"1\" col=\"20\" offset=\"19\" size=\"15\" origin=\"sk\" />\n</ITEM>\n");
}

}  // namespace
