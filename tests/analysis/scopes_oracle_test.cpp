// Scope analysis of Oracle trees: the scope tree with its declarations and
// usages before and after resolution, and a second analysis starting afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "analysis/scopes.h"
#include "dialects/oracle/ora_grammar_fixture.h"

using namespace ZK7NS;

namespace {

// Runs the scope analysis over one parsed statement at a time and searches the text it returns.
// After does the parsing and the analysis and keeps only the part after resolution, so most tests
// see names already bound to their declarations. Addresses change from run to run and are replaced
// first. If the resolution heading is missing, the whole text is returned, so that a failing test
// prints what there was.
struct Scopes : zk7test::OraGrammarFixture {
  // The analysis text with addresses as "@" and the part after the resolution only.
  std::string After(const std::string& sql) {
    Parse(sql);
    std::string text = ChunkAnalysis(chunk);
    text = std::regex_replace(text, std::regex("0x(0x[0-9a-f]+|\\(nil\\))"), "@");
    size_t at = text.find("********* AFTER RESOLUTION");
    return at == std::string::npos ? text : text.substr(at);
  }
};

TEST_F(Scopes, BlockDeclarationsAndUsagesBind) {
  // The source writes x in lower case, and the text shows "X" both for the declaration and for the
  // usages bound to it.
  std::string out = After("DECLARE x NUMBER; BEGIN x := x + 1; END;");
  EXPECT_NE(out.find("**SCOPE**: command:"), std::string::npos) << out;
  EXPECT_NE(out.find("**SCOPE**: block:<anonymous>"), std::string::npos) << out;
  EXPECT_NE(out.find(" -VarDecl:\n\t\t\"X\""), std::string::npos) << out;
  EXPECT_NE(out.find("component:  VarDecl         \"X\""), std::string::npos) << out;
}

TEST_F(Scopes, UnknownNamesStayUnknownAndQueriesNegateIds) {
  std::string out = After("DECLARE x NUMBER; BEGIN SELECT a INTO x FROM t WHERE a = x; END;");
  // Nothing in the block declares a, so it stays unknown after resolution.
  EXPECT_NE(out.find("component:  unknown         \"A\""), std::string::npos) << out;
  std::smatch m;
  // The pattern insists on a minus sign after "#": a usage of X inside the query must carry a
  // negative id.
  EXPECT_TRUE(std::regex_search(out, m, std::regex("component:  VarDecl         \"X\" +#-[0-9]+"))) << out;
}

TEST_F(Scopes, RecordFieldsResolveToTheirMembers) {
  std::string out = After("DECLARE TYPE rt IS RECORD (f NUMBER, g NUMBER); r rt; BEGIN r.g := 1; END;");
  EXPECT_NE(out.find("component:  VarDecl         \"R\""), std::string::npos) << out;
  // For r.g the two parts are bound in different ways: R to the variable, and G to the member of
  // the record type rt that R was declared with.
  EXPECT_NE(out.find("component:  MemberDecl      \"G\""), std::string::npos) << out;
}

TEST_F(Scopes, SecondAnalysisStartsAfresh) {
  Parse("BEGIN NULL; END;");
  // Copied into a string at once, so the comparison does not depend on the first result still
  // being valid after the second call.
  std::string first = ChunkAnalysis(chunk);
  std::string second = ChunkAnalysis(chunk);
  auto count = [](const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(first, "**SCOPE**"), count(second, "**SCOPE**"));
  // Two tabs before a command scope would mean that the new root had been hung below the one left
  // from the first analysis.
  EXPECT_EQ(second.find("\t\t**SCOPE**: command"), std::string::npos) << second;  // not nested under the old root
}

// The first case wants the assigned column to be absent from the text, since a target is not read.
// The other two want names after the UPDATE to be recorded, Y as a variable and B as unknown,
// which fails if the analysis stops at that statement.
TEST_F(Scopes, TargetsOfUpdateAreNoUsagesAndTheBlockGoesOnAfterIt) {
  const struct {
    const char* sql;
    const char* text;
    bool present;
  } cases[] = {
      {"DECLARE x NUMBER; BEGIN UPDATE t SET a = x; END;", "\"A\"", false},
      {"DECLARE x NUMBER; y NUMBER; BEGIN UPDATE t SET a = x; y := 1; END;", "component:  VarDecl         \"Y\"", true},
      {"DECLARE y NUMBER; BEGIN UPDATE t SET a = 1; b := y; END;", "component:  unknown         \"B\"", true},
  };
  for (const auto& c : cases) {
    std::string out = After(c.sql);
    EXPECT_EQ(out.find(c.text) != std::string::npos, c.present) << c.sql << "\n" << out;
  }
}

TEST_F(Scopes, NoTreeGivesTheEmptyText) {
  Parse("BEGIN NULL; END;");
  ap_chunk_CleanupAstAndTokens(chunk);
  // A chunk without a tree gives an empty text and not a null pointer, which EXPECT_STREQ would
  // tell apart.
  EXPECT_STREQ(ChunkAnalysis(chunk), "");
}

TEST_F(Scopes, DeeplyNestedBlocksCostNoStack) {
  std::string sql;
  // With 3000 levels, an analysis or printout that called itself once per block would use stack in
  // step with the nesting.
  for (int i = 0; i < 3000; ++i) sql += "BEGIN ";
  sql += "NULL;";
  for (int i = 0; i < 3000; ++i) sql += " END;";
  Parse(sql);
  std::string out = ChunkAnalysis(chunk);
  EXPECT_FALSE(out.empty());
}

// A usage's text is cut after 1,000 bytes with "...", so that nested calls
// do not repeat the whole nest once per level; shorter texts stay whole.
TEST_F(Scopes, LongUsageTextsAreCut) {
  struct {
    int depth;
    bool cut;
  } const cases[] = {{3, false}, {300, false}, {2000, true}};
  for (const auto& c : cases) {
    // Makes room for all "f(" pairs at once and fills it pair by pair. Depth 3 gives f(f(f(1))),
    // and the length is 3 * depth + 1: 901 bytes at depth 300, which stays whole, and 6001 at
    // depth 2000, which is cut.
    std::string call = std::string(static_cast<size_t>(c.depth) * 2, ' ');
    for (int i = 0; i < c.depth; ++i) call.replace(static_cast<size_t>(i) * 2, 2, "f(");
    call += "1" + std::string(static_cast<size_t>(c.depth), ')');
    std::string out = After("SELECT " + call + " FROM dual");
    EXPECT_EQ(Messages(), "") << c.depth;
    std::string shown = c.cut ? call.substr(0, 1000) + "..." : call;
    EXPECT_NE(out.find("\t\t" + shown + " {1,8} "), std::string::npos) << c.depth;
    size_t longest = 0;
    // Measures the longest line of the output; a last line without a newline ends at the end of
    // the text. The limit of 1100 leaves room for 1000 bytes of text, the dots, the indent and the
    // position, so no line may repeat the full call.
    for (size_t at = 0, end; at < out.size(); at = end + 1) {
      end = out.find('\n', at);
      if (end == std::string::npos) end = out.size();
      longest = std::max(longest, end - at);
    }
    EXPECT_LT(longest, 1100u) << c.depth;
  }
}

}  // namespace
