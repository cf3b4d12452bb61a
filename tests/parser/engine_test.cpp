// GLR engine behaviour on small grammars built through the grammar toolchain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "grammars/calc_parser.h"
#include "grammars/chain_parser.h"
#include "grammars/deep_parser.h"
#include "grammars/fork_parser.h"
#include "grammars/inplace_parser.h"
#include "model/message.h"

namespace ZK7NS {
namespace {

TEST(ConflictFreeGrammar, ParsesWithOneThreadAndRunsEachActionOnce) {
  CalcParser p;
  EXPECT_TRUE(p.ParseText("2 + 3 * ( 4 - 1 )"));
  EXPECT_EQ(11, p.m_result);
  // 4 numbers, 3 operators, 1 parenthesis, 1 start rule.
  EXPECT_EQ(9, p.m_actions);
  EXPECT_TRUE(p.m_messages.empty());
  EXPECT_EQ(0u, p.GetThreadCount());
}

TEST(ConflictFreeGrammar, ConflictTableIsEmpty) {
  EXPECT_EQ(0, CalcParser::yyctable[0]);
  EXPECT_STREQ("end-of-file", CalcParser::yyname[0]);
}

TEST(ConflictFreeGrammar, SyntaxErrorListsExpectedTokens) {
  CalcParser p;
  EXPECT_FALSE(p.ParseText("2 +"));
  ASSERT_EQ(1u, p.m_messages.size());
  const RecordedMessage& m = p.m_messages[0];
  EXPECT_EQ(1, m.type);
  EXPECT_EQ(1, m.severity);
  EXPECT_EQ("yacc CALC", m.source);
  EXPECT_EQ("Expecting: {etl}", m.text);
  EXPECT_TRUE(m.has_list);
  EXPECT_EQ((std::vector<std::string>{"'('", "NUM"}), m.expected);
  EXPECT_EQ((std::vector<int>{1, 1}), m.kinds);
}

TEST(ConflictFreeGrammar, TrailingInputExpectsOnlyEndOfFile) {
  CalcParser p;
  EXPECT_FALSE(p.ParseText("( 1 ) )"));
  ASSERT_EQ(1u, p.m_messages.size());
  // After "( 1 )" the parser expects an operator or the end of the input.
  const RecordedMessage& m = p.m_messages[0];
  EXPECT_EQ(")", m.token);
  EXPECT_NE(m.expected.end(), std::find(m.expected.begin(), m.expected.end(), "end-of-file"));
}

TEST(ConflictFreeGrammar, SecondErrorGivesNoSecondMessageAndSplitterGivesNone) {
  CalcParser p;
  p.m_type = 1;  // statement splitters build no expected-token messages
  EXPECT_FALSE(p.ParseText("1 + +"));
  EXPECT_TRUE(p.m_messages.empty());
}

TEST(ConflictFreeGrammar, EmptyInputParsesWithoutThreads) {
  CalcParser p;
  ZK7NSRK::TextRef span(3, "old");
  p.SetCopySpanTarget(&span);
  EXPECT_TRUE(p.ParseText(""));
  EXPECT_EQ(0, p.m_lex_calls);
  EXPECT_EQ(0u, span.length);
}

// The consumed input is noted as a stretch of the input itself, not copied.
TEST(ConflictFreeGrammar, ConsumedInputIsNotedInPlace) {
  CalcParser p;
  ZK7NSRK::TextRef span;
  p.SetCopySpanTarget(&span);
  EXPECT_TRUE(p.ParseText("1 + 2"));
  EXPECT_EQ("1 + 2", std::string(span.text, span.length));
  EXPECT_EQ(p.m_text.c_str(), span.text);
}

TEST(ConflictFreeGrammar, ActionsOffWhenNoActionSetIsSelected) {
  CalcParser p;
  p.SelectActionCode(0);
  EXPECT_EQ(0, p.GetActionCodeSelection());
  EXPECT_TRUE(p.ParseText("1 + 2"));
  EXPECT_EQ(0, p.m_actions);
  p.SelectActionCode(2);
  EXPECT_EQ(2, p.GetActionCodeSelection());
  p.SelectActionCode(1);
  EXPECT_EQ(1, p.GetActionCodeSelection());
}

TEST(ConflictFreeGrammar, StartTokenReplacesTheFirstToken) {
  CalcParser p;
  // The start token stands before the text's own tokens.
  EXPECT_TRUE(p.ParseText("+ 2", nullptr, CalcParser::NUM));
  EXPECT_EQ(2, p.m_result);
  EXPECT_FALSE(p.ParseText("+ 2", nullptr, 0));
}

TEST(ConflictFreeGrammar, NegativeLexerResultEndsInputWithoutEndHook) {
  CalcParser p;
  p.m_unknown_token = -5;
  EXPECT_TRUE(p.ParseText("1 + 2 junk"));
  EXPECT_EQ(0, p.m_end_of_input);
  EXPECT_TRUE(p.ParseText("1 + 2"));
  EXPECT_GE(p.m_end_of_input, 1);
}

struct ForkCase {
  const char* input;
  bool ok;
  int ForkParser::*counter;
  int count;
  int ForkParser::*other;
  int other_count;
};

class ForkSurvivor : public ::testing::TestWithParam<ForkCase> {};

TEST_P(ForkSurvivor, RightSurvivorRunsItsActionsOnce) {
  const ForkCase& c = GetParam();
  // With the plain tables, with their packed form, and with the packed form
  // and the action routines (actions that build in place and return control
  // codes take the engine's inline way then).
  for (int packed : {0, 1, 2}) {
    ForkParser p;
    if (packed == 1) p.UsePackedTables(ForkParser::yypacked);
    if (packed == 2) p.UsePackedTables(ForkParser::yypacked, ForkParser::yyroutines);
    EXPECT_EQ(c.ok, p.ParseText(c.input)) << c.input << " packed " << packed;
    EXPECT_EQ(c.count, p.*c.counter) << c.input << " packed " << packed;
    EXPECT_EQ(c.other_count, p.*c.other) << c.input << " packed " << packed;
    if (c.ok) {
      EXPECT_TRUE(p.m_messages.empty()) << c.input << " packed " << packed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Conflicts, ForkSurvivor,
    ::testing::Values(
        // reduce/reduce: the second token after the conflict decides
        ForkCase{"RR ID Y Y", true, &ForkParser::m_ra, 1, &ForkParser::m_rb, 0},
        ForkCase{"RR ID Y Z", true, &ForkParser::m_rb, 1, &ForkParser::m_ra, 0},
        ForkCase{"RR ID Y Z", true, &ForkParser::m_rr_b, 1, &ForkParser::m_rr_a, 0},
        // shift/reduce
        ForkCase{"SR ID Y", true, &ForkParser::m_c, 1, &ForkParser::m_sr_d, 0},
        ForkCase{"SR ID Y Z", true, &ForkParser::m_sr_d, 1, &ForkParser::m_c, 0},
        ForkCase{"SR2 ID Y ID Y Z", true, &ForkParser::m_sr_c, 1, &ForkParser::m_sr_d, 1},
        // shift-on-conflict dooms the reducing fork
        ForkCase{"SOC ID Y Z", true, &ForkParser::m_sr_d, 1, &ForkParser::m_c, 0},
        ForkCase{"SOC ID Y", false, &ForkParser::m_c, 0, &ForkParser::m_sr_d, 0},
        // different positive tickets: the later thread is dropped silently
        ForkCase{"TIK ID", true, &ForkParser::m_tx, 1, &ForkParser::m_ty, 0},
        // -93 from a trial action kills its thread
        ForkCase{"K93 ID", true, &ForkParser::m_k93b, 1, &ForkParser::m_alone, 0},
        // -96 keeps only the thread that returned it
        ForkCase{"K96 ID Y", true, &ForkParser::m_p96a, 1, &ForkParser::m_p96b, 0},
        // -97 kills its thread while others live
        ForkCase{"K97 ID Y", true, &ForkParser::m_q97b, 1, &ForkParser::m_q97a, 0},
        // -96 and -97 are ignored by a thread alone, which completes its reduction
        ForkCase{"K96A ID", true, &ForkParser::m_alone, 1, &ForkParser::m_ax, 0},
        ForkCase{"K97A ID", true, &ForkParser::m_alone, 1, &ForkParser::m_ax, 0}));

// The lexemes recorded while threads explore, read back in order however
// many blocks of records they fill, and a list emptied and filled again.
struct LexemeProbe : ForkParser {
  using ForkParser::append_lexeme;
  using ForkParser::clear_lexemelist;
  std::vector<int> Tokens() const {
    std::vector<int> out;
    for (const Lexeme<TestValue>* l = m_lex_first; l != nullptr; l = l->next) out.push_back(l->token);
    return out;
  }
};

TEST(LexemeRecords, KeepTheirOrderAcrossBlocksAndRefills) {
  for (int n : {1, 127, 128, 129, 300, 1000}) {
    LexemeProbe p;
    TestValue v{};
    std::vector<int> want;
    for (int round = 0; round < 2; ++round) {
      want.clear();
      for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(p.append_lexeme(v, round * 10000 + i));
        want.push_back(round * 10000 + i);
      }
      EXPECT_EQ(p.Tokens(), want) << n;
      p.clear_lexemelist();
      EXPECT_TRUE(p.Tokens().empty()) << n;
    }
  }
}

TEST(ForkingGrammar, ForksOnlyAtConflicts) {
  CalcParser calc;
  EXPECT_TRUE(calc.ParseText("1 + 2 * 3 - ( 4 + 5 ) * 6"));
  EXPECT_EQ(1u, calc.ThreadsCreated());
  ForkParser p;
  EXPECT_TRUE(p.ParseText("K98 ID"));
  EXPECT_EQ(1u, p.ThreadsCreated());
  EXPECT_TRUE(p.ParseText("RR ID Y Z"));
  EXPECT_EQ(2u, p.ThreadsCreated());
  EXPECT_TRUE(p.ParseText("SR2 ID Y ID Y Z"));
  EXPECT_EQ(3u, p.ThreadsCreated());
}

TEST(ForkingGrammar, EqualStacksWithoutTicketsReportAmbiguity) {
  ForkParser p;
  EXPECT_FALSE(p.ParseText("AMB ID"));
  ASSERT_EQ(1u, p.m_messages.size());
  const RecordedMessage& m = p.m_messages[0];
  EXPECT_EQ(1, m.type);
  EXPECT_EQ(1, m.severity);
  EXPECT_EQ("yacc FORK", m.source);
  EXPECT_EQ("This statement may be ambiguous, please report it to Velko Software\nParser: FORK\nOn line: 1\nContext: AMB ID",
            m.text);
  EXPECT_EQ(1, p.m_hard_aborts);
  EXPECT_EQ(0, p.m_ax + p.m_ay);
}

TEST(ForkingGrammar, EngineTextsComeFromTheMessageTable) {
  const char* dir = std::getenv("ZK7_TEST_TMP");
  std::string d = dir != nullptr ? dir : "/tmp";
  ASSERT_EQ(std::system(("mkdir -p '" + d + "'").c_str()), 0);
  std::FILE* f = std::fopen((d + "/ZK7messages_xx.txt").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("28 \"Erwartet: {etl}\"\n39 \"Mehrdeutig: %s / %d / %s\"\n", f);
  std::fclose(f);
  ASSERT_EQ(Message::SetLanguage("xx", d.c_str()), 0);
  ForkParser fork;
  EXPECT_FALSE(fork.ParseText("AMB ID"));
  CalcParser calc;
  EXPECT_FALSE(calc.ParseText("2 +"));
  Message::SetLanguage("zz", "/nonexistent");  // back to the built-in texts
  ASSERT_EQ(1u, fork.m_messages.size());
  EXPECT_EQ("Mehrdeutig: FORK / 1 / AMB ID", fork.m_messages[0].text);
  ASSERT_EQ(1u, calc.m_messages.size());
  EXPECT_EQ("Erwartet: {etl}", calc.m_messages[0].text);
}

TEST(ForkingGrammar, AmbiguityContextIsCutAt1000Bytes) {
  ForkParser p;
  std::string text = "AMB ID" + std::string(1200, ' ');
  EXPECT_FALSE(p.ParseText(text.c_str()));
  ASSERT_EQ(1u, p.m_messages.size());
  const std::string& t = p.m_messages[0].text;
  EXPECT_EQ("...", t.substr(t.size() - 3));
  EXPECT_EQ(1000u + 3u, t.size() - t.find("Context: ") - 9);
}

TEST(ForkingGrammar, KillOfTheLastThreadReportsExpectedTokens) {
  ForkParser p;
  EXPECT_FALSE(p.ParseText("K93X ID"));
  ASSERT_EQ(1u, p.m_messages.size());
  EXPECT_TRUE(p.m_messages[0].has_list);
}

TEST(ForkingGrammar, LastThreadDyingWhileExploringStillReportsTheError) {
  // Both interpretations of "RR ID Y" die at the end of the input; the
  // thread that dies last is still marked exploring. Its death recurs in the
  // replay, after the actions up to the error have run once.
  ForkParser p;
  EXPECT_FALSE(p.ParseText("RR ID Y"));
  ASSERT_EQ(1u, p.m_messages.size());
  EXPECT_TRUE(p.m_messages[0].has_list);
  EXPECT_FALSE(p.m_messages[0].expected.empty());
  EXPECT_EQ(1, p.m_ra + p.m_rb);
}

TEST(ForkingGrammar, HardAbortStopsTheParse) {
  ForkParser p;
  EXPECT_FALSE(p.ParseText("K94 ID"));
  EXPECT_EQ(1, p.m_hard_aborts);
  EXPECT_TRUE(p.m_messages.empty());
}

TEST(ForkingGrammar, AcceptFromAnActionStopsReading) {
  ForkParser p;
  EXPECT_TRUE(p.ParseText("K98 ID junk junk junk"));
  EXPECT_EQ(2, p.m_lex_calls);
}

TEST(ForkingGrammar, UnknownControlCodeGivesOneTestMessage) {
  ForkParser p;
  EXPECT_FALSE(p.ParseText("KBAD ID"));
  ASSERT_EQ(1u, p.m_messages.size());
  EXPECT_EQ(4, p.m_messages[0].severity);
  EXPECT_EQ("TEST: GLR Parser: using default case in action switch", p.m_messages[0].text);
  EXPECT_EQ(1, p.m_hard_aborts);
}

TEST(ForkingGrammar, ControlCodesActTheSameOnEveryTableForm) {
  // Actions returning control codes, alone and beside other threads, on the
  // packed tables without and with the action routines, against the plain
  // tables.
  const char* texts[] = {"K94 ID",     "K98 ID junk junk junk", "KBAD ID", "K93X ID", "K93 ID",
                         "K96 ID Y",   "K97 ID Y",              "K96A ID", "K97A ID", "K97 ID Z",
                         "ERR ID SEMI Y SEMI ID SEMI"};
  for (const char* text : texts) {
    ForkParser plain;
    const bool ok = plain.ParseText(text);
    for (int routines : {0, 1}) {
      ForkParser p;
      if (routines == 0) p.UsePackedTables(ForkParser::yypacked);
      else p.UsePackedTables(ForkParser::yypacked, ForkParser::yyroutines);
      EXPECT_EQ(ok, p.ParseText(text)) << text << " " << routines;
      EXPECT_EQ(plain.m_hard_aborts, p.m_hard_aborts) << text << " " << routines;
      EXPECT_EQ(plain.m_lex_calls, p.m_lex_calls) << text << " " << routines;
      EXPECT_EQ(plain.m_alone, p.m_alone) << text << " " << routines;
      EXPECT_EQ(plain.m_good, p.m_good) << text << " " << routines;
      EXPECT_EQ(plain.m_recovered, p.m_recovered) << text << " " << routines;
      ASSERT_EQ(plain.m_messages.size(), p.m_messages.size()) << text << " " << routines;
      for (std::size_t i = 0; i < plain.m_messages.size(); ++i) {
        EXPECT_EQ(plain.m_messages[i].text, p.m_messages[i].text) << text << " " << routines;
        EXPECT_EQ(plain.m_messages[i].severity, p.m_messages[i].severity) << text << " " << routines;
        EXPECT_EQ(plain.m_messages[i].token, p.m_messages[i].token) << text << " " << routines;
        EXPECT_EQ(plain.m_messages[i].expected, p.m_messages[i].expected) << text << " " << routines;
        EXPECT_EQ(plain.m_messages[i].reductions, p.m_messages[i].reductions) << text << " " << routines;
      }
    }
  }
}

TEST(ForkingGrammar, ErrorTokenRecoversOneBadToken) {
  ForkParser p;
  EXPECT_TRUE(p.ParseText("ERR ID SEMI Y SEMI ID SEMI"));
  EXPECT_EQ(2, p.m_good);
  EXPECT_EQ(1, p.m_recovered);
  EXPECT_TRUE(p.m_messages.empty());
}

TEST(ForkingGrammar, ResultValueStopsAtTheStartSymbol) {
  CalcParser p;
  TestValue result{};
  EXPECT_TRUE(p.ParseText("1 + 2", &result));
  EXPECT_EQ(3, result.num);
}

TEST(ForkingGrammar, ThreadLimitEndsTheParseWithAMessage) {
  ForkParser p;
  p.SetParseLimits(1, 1000);
  EXPECT_FALSE(p.ParseText("RR ID Y Z"));
  ASSERT_EQ(1u, p.m_messages.size());
  EXPECT_EQ("GLR Parser: too many parse threads", p.m_messages[0].text);
  EXPECT_EQ(1, p.m_hard_aborts);
}

TEST(ForkingGrammar, LexemeLimitEndsTheParseWithAMessage) {
  ForkParser p;
  p.SetParseLimits(4096, 2);
  EXPECT_FALSE(p.ParseText("RR ID Y Z"));
  ASSERT_EQ(1u, p.m_messages.size());
  EXPECT_EQ("GLR Parser: too many tokens recorded while resolving a conflict", p.m_messages[0].text);
}

TEST(ForkingGrammar, ParserIsReusableAfterEachOutcome) {
  ForkParser p;
  const char* inputs[] = {"AMB ID", "RR ID Y Z", "K94 ID", "SR ID Y Z", "RR ID Y", "SR ID Y"};
  bool expect[] = {false, true, false, true, false, true};
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expect[i], p.ParseText(inputs[i])) << inputs[i];
}

TEST(ExplicitExploreMode, ConflictWhileExploringExplicitlyQuits) {
  ForkParser p;
  p.ParseText("");
  EXPECT_FALSE(p.SwitchToReplayMode());
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

TEST(Replay, SurvivorActionsRunOnceInInputOrder) {
  ForkParser p;
  EXPECT_TRUE(p.ParseText("SR2 ID Y ID Y Z"));
  EXPECT_EQ("c sr_c sr_d ", p.m_log);
}

TEST(Replay, SameStateWithDifferentStacksKeepsBothThreads) {
  ForkParser p;
  EXPECT_TRUE(p.ParseText("DD ID W Z"));
  EXPECT_EQ("dd_b ", p.m_log);
  EXPECT_TRUE(p.ParseText("DD ID W Y"));
  EXPECT_EQ("dd_b dd_a ", p.m_log);
  EXPECT_TRUE(p.m_messages.empty());
}

TEST(Replay, ThreadsDyingAtTheSameTokenMergeTheirExpectations) {
  ForkParser p;
  EXPECT_FALSE(p.ParseText("RR ID Y W"));
  ASSERT_EQ(1u, p.m_messages.size());
  const RecordedMessage& m = p.m_messages[0];
  EXPECT_EQ("W", m.token);
  EXPECT_EQ(2u, m.expected.size());
  EXPECT_NE(m.expected.end(), std::find(m.expected.begin(), m.expected.end(), "Y"));
  EXPECT_NE(m.expected.end(), std::find(m.expected.begin(), m.expected.end(), "Z"));
}

TEST(ExplicitExploreMode, ConflictWhileExploringExplicitlyStopsTheParse) {
  ForkParser p;
  EXPECT_FALSE(p.ParseText("XPL ID Y"));
  EXPECT_TRUE(p.m_explore_switched);
  ASSERT_EQ(1u, p.m_messages.size());
  EXPECT_EQ(4, p.m_messages[0].severity);
  EXPECT_EQ("TEST: GLR Parser: FATAL: Explorer mode externally set, cannot explore to resolve the conflict",
            p.m_messages[0].text);
  // A new parse starts outside explore mode.
  EXPECT_TRUE(p.ParseText("SR ID Y"));
  EXPECT_FALSE(p.IsInExploreMode());
}

// The end of input's exploration as the common parser starts it for
// autocompletion (explored, then replayed when the exploration accepts),
// or straight to its replay where ReplayQuietEnd finds the outcome in the
// tables. `force` keeps the exploration.
template <class P>
struct EndExploreProbe : P {
  EndExploreProbe() { this->UsePackedTables(P::yypacked); }
  bool force = false;
  bool exploring_end = false;
  int quiet = 0;
  void OnEndOfInput() override {
    P::OnEndOfInput();
    if (this->IsExploring()) return;
    if (!force && this->ReplayQuietEnd()) {
      ++quiet;
      return;
    }
    exploring_end = this->SwitchToExploreMode();
  }
  bool OnAccept() override {
    if (exploring_end && this->IsExploring()) {
      exploring_end = false;
      this->SwitchToReplayMode();
      return false;
    }
    return true;
  }
};

std::string MessagesOf(const TestParserBase& p) {
  std::string out;
  for (const RecordedMessage& m : p.m_messages) {
    out += m.text + "|" + m.token + "|";
    for (const std::string& e : m.expected) out += e + ",";
    out += "\n";
  }
  return out;
}
std::string OutcomeOf(const EndExploreProbe<CalcParser>& p) {
  return std::to_string(p.m_result) + " " + std::to_string(p.m_actions) + " " + MessagesOf(p);
}
std::string OutcomeOf(const EndExploreProbe<ForkParser>& p) {
  return p.m_log + " " + std::to_string(p.m_normal) + " " + std::to_string(p.m_alt) + " " +
         std::to_string(p.m_tkg) + " " + std::to_string(p.m_tkx) + " " +
         std::to_string(p.m_tx) + " " + std::to_string(p.m_ty) + " " + std::to_string(p.m_alone) + " " +
         std::to_string(p.m_sr_c) + " " + std::to_string(p.m_sr_d) + " " + MessagesOf(p);
}

struct QuietEndCase {
  std::string text;
  bool quiet;  // the end goes straight to its replay
};

// Each text parses as it does with the end explored: the same outcome,
// actions run once, messages alike; the replay starts at once only where
// every reduction to acceptance has an action that does nothing while
// exploring and no conflict or error lies on the way.
template <class P>
void CheckQuietEnd(const std::vector<QuietEndCase>& cases) {
  for (const QuietEndCase& c : cases) {
    EndExploreProbe<P> quiet, explored;
    explored.force = true;
    const bool q = quiet.ParseText(c.text.c_str());
    const bool e = explored.ParseText(c.text.c_str());
    EXPECT_EQ(e, q) << c.text;
    EXPECT_EQ(OutcomeOf(explored), OutcomeOf(quiet)) << c.text;
    EXPECT_EQ(c.quiet ? 1 : 0, quiet.quiet) << c.text;
    // A parser that ended quietly parses an exploring end next, and back.
    EXPECT_EQ(e, quiet.ParseText(c.text.c_str())) << c.text;
    // The second parse finds the walk's legs kept from the first: the same answer.
    EXPECT_EQ(c.quiet ? 2 : 0, quiet.quiet) << c.text;
  }
}

// The rule records' trial flag: set for the [ ] actions that do more while
// exploring than take a conflict ticket before the guard.
template <class P>
int CountTrialRules() {
  int n = 0;
  for (int r = 0; r < P::yyrule_count; ++r) n += P::yypacked.rules[r].trial;
  return n;
}

TEST(QuietEnd, TrialFlagsMarkActionsThatRunWhileExploring) {
  EXPECT_EQ(0, CountTrialRules<CalcParser>());
  // Fork's [ ] actions but the ticket-and-guard one.
  EXPECT_EQ(13, CountTrialRules<ForkParser>());
}

TEST(QuietEnd, EndOfInputReplaysAtOnceOnlyWhereTheTablesTellTheOutcome) {
  CheckQuietEnd<CalcParser>({
      {"2 + 3 * ( 4 - 1 )", true},
      {"7", true},
      {"2 +", false},      // the end is an error
      {"( 1 ) )", false},  // an error before the end
      {"( 1", false},
  });
  CheckQuietEnd<ForkParser>({
      {"ALT ID", false},   // a [ ] action on the way to acceptance
      {"K96A ID", false},  // a [ ] action returning a control code
      {"TIK ID", false},   // a conflict on the end token
      {"SR ID Y", false},  // the threads of a conflict still explore at the end
      {"RR ID Y Z", false},  // a conflict settled at the last token: its replay reads the end
      {"KBAD ID", false},    // a default reduction's code ends the parse before the end
      {"ERR ID SEMI ID SEMI", true},  // the end token tells the list is complete
      {"ERR ID ID SEMI", false},      // an error before the end
      {"ERR ID SEMI ID", false},
      {"TKG ID ID", true},   // a [ ] action that takes a ticket and stops at its guard
      {"TKX ID ID", false},  // a [ ] action with code before its guard
  });
  // Acceptance pops the stack down to its bottom entry: the walk reads the
  // entries a fork above 64 entries froze into segments as well as its own.
  auto ids = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += " ID";
    return t;
  };
  CheckQuietEnd<ForkParser>({
      {"NST" + ids(200), true},                   // a deep stack of own entries
      {"NST" + ids(100) + " Y Z ID ID", true},    // the fork of the last ID froze the bottom
      {"NST ID Y Z" + ids(100), true},            // the fork near the bottom, the entries above it own
      {"NST" + ids(100) + " Y Z", false},         // the conflict settled at the last token
      {"NST" + ids(100) + " Y Z Y", false},       // an error at the end
  });
}

TEST(ExpectedTokenSimulation, GrowsPastTwentyStatesOfEmptyReductions) {
  DeepParser p;
  EXPECT_FALSE(p.ParseText("DEEP Z"));
  ASSERT_EQ(1u, p.m_messages.size());
  const RecordedMessage& m = p.m_messages[0];
  auto it = std::find(m.expected.begin(), m.expected.end(), "ID");
  ASSERT_NE(m.expected.end(), it);
  size_t i = static_cast<size_t>(it - m.expected.begin());
  EXPECT_EQ(2, m.kinds[i]);
  EXPECT_EQ(25, m.reductions[i]);
  EXPECT_EQ((std::vector<std::string>{"ID", "", "Y"}), m.ordered);
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

TEST(ActionSets, NormalAndAlternateActionsFollowTheSelection) {
  ForkParser p;
  EXPECT_TRUE(p.ParseText("ALT ID"));
  EXPECT_EQ(1, p.m_normal);
  EXPECT_EQ(0, p.m_alt);
  p.SelectActionCode(2);
  EXPECT_TRUE(p.ParseText("ALT ID"));
  EXPECT_EQ(1, p.m_normal);
  EXPECT_EQ(1, p.m_alt);
  p.SelectActionCode(3);
  EXPECT_TRUE(p.ParseText("ALT ID"));
  EXPECT_EQ(1, p.m_normal);
  EXPECT_EQ(1, p.m_alt);
}

// Where the generator lets an action build $$ in $1's own entry (packed
// tables, rule kind kRuleOwn) and where in a copy: a wrong choice changes the
// result, and the plain tables (always a copy) must agree.
TEST(InPlaceActions, OnlyActionsThatLeaveTheFirstValueAloneBuildInItsEntry) {
  struct Case {
    const char* text;
    long result;
    int rule;
    int kind;
  };
  const Case cases[] = {
      {"KA 3 4", 34, 12, kRuleCopy},     // $1 read after $$ is written
      {"KB 3 4", 34, 13, kRuleCopy},     // $$ named first
      {"KC 3 4", 4, 14, kRuleOwn},       // $1 only read by a reader
      {"KD 3 4", 7, 15, kRuleOwn},       // the builder
      {"KE 3 4", 11, 16, kRuleCopy},     // $1 read after the builder
      {"KF 3 4", 7, 17, kRuleCopy},      // $1 changed by a routine that is no reader
      {"KG 3 4", 3, 18, kRuleOwn},       // no value named
      {"KH 3 4", 4, 19, kRuleCopy},      // a loop
      {"KI 3 4", 9, 24, kRuleOwn},       // steps, then $$ = $1
      {"KJ 3 7", 3, 25, kRuleCopy},      // an exit after a step
      {"KJ 3 4", 4, 25, kRuleCopy},
      {"KK 3 4", 8, 26, kRuleOwn},       // the builder after a step
      {"KL 3 4", 45, 27, kRuleCopy},     // $1 named after $$ = $1
      {"KM 3 4", 3, 29, kRuleInPlace},   // an empty action
      {"KN 3 4", 3, 33, kRuleOwn},       // no $$, $1 only given to a node step
      {"KO 3 4", 3, 34, kRuleCopy},      // no $$, $1 changed by a step
      {"KP 3 4", 3, 35, kRuleCopy},      // no $$, $1 the builder's target
      {"KA 3 4 KD 1 2 KF 5 6", 34003011, 3, kRuleCopy},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.kind, InPlaceParser::yypacked.rules[c.rule].kind) << c.text;
    InPlaceParser plain, packed;
    packed.UsePackedTables(InPlaceParser::yypacked, InPlaceParser::yyroutines);
    EXPECT_TRUE(plain.ParseText(c.text)) << c.text;
    EXPECT_TRUE(packed.ParseText(c.text)) << c.text;
    EXPECT_EQ(c.result, plain.m_result) << c.text;
    EXPECT_EQ(c.result, packed.m_result) << c.text;
    EXPECT_EQ(plain.m_big, packed.m_big) << c.text;
  }
}

// Each state's combined row tells for every token (up to a state number or
// the error token: the padding covers all) what the plain shift, reduce and
// conflict rows tell: the check is the token plus the kind, the value the
// shift's target (past the chain rules from the shifting state: a state
// without chain side), the rule or the conflict's list, and no entry matches
// in any kind where none of the rows has one. The combined row's conflict
// entries are the plain conflict row's, and a state with a default
// reduction has none.
template <class P>
void ExpectCombinedRowsOfPlainTables() {
  const GLRPackedTables& t = P::yypacked;
  P p;
  p.UsePackedTables(t);
  const int top = static_cast<int>(std::max<unsigned int>({P::yymaxtoken, P::yystate_count - 1u, 256u}));
  int conflicts = 0;
  for (int s = 0; s < P::yystate_count; ++s) {
    for (int x = 0; x <= top; ++x) {
      int a = -7, b = -7;
      const bool in_conflict = p.PlainAction(P::yycindex[s], x, a);
      const GLRPackedEntry* row = P::yydefred[s] != 0 ? nullptr : &t.combined[t.states[s].aindex + x];
      const bool packed_conflict = row != nullptr && row->check == x + kCombinedConflict;
      if (packed_conflict) b = row->value;
      ASSERT_EQ(in_conflict, packed_conflict) << s << " " << x;
      ASSERT_EQ(a, b) << s << " " << x;
      int kind = -1;
      if (in_conflict) {
        kind = kCombinedConflict;
        ++conflicts;
      } else if (p.PlainAction(P::yysindex[s], x, a)) {
        kind = 0;
      } else if (p.PlainAction(P::yyrindex[s], x, a)) {
        kind = kCombinedReduce;
      }
      // A state with a default reduction has no row: its rule stands in
      // place of the base.
      if (P::yydefred[s] != 0) {
        ASSERT_EQ(~P::yydefred[s], t.states[s].aindex) << s;
        ASSERT_EQ(-1, kind) << s << " " << x;
        continue;
      }
      const GLRPackedEntry& e = t.combined[t.states[s].aindex + x];
      for (int k : {0, kCombinedReduce, kCombinedConflict})
        ASSERT_EQ(k == kind, e.check == x + k) << s << " " << x << " " << k;
      if (kind == 0) {
        for (int steps = 0; t.states[a].chain != 0; ++steps) {
          ASSERT_LT(steps, P::yystate_count) << s << " " << x;
          a = p.PlainGoto(s, t.states[a].chain);
        }
      }
      if (kind >= 0) ASSERT_EQ(a, e.value) << s << " " << x;
    }
    EXPECT_EQ(P::yydefred[s], t.states[s].defred) << s;
  }
  // The fork grammar's conflicts reach the conflict case.
  if (std::is_same<P, ForkParser>::value) EXPECT_LT(0, conflicts);
}

TEST(PackedLookup, CombinedRowsTellThePlainRows) {
  ExpectCombinedRowsOfPlainTables<CalcParser>();
  ExpectCombinedRowsOfPlainTables<DeepParser>();
  ExpectCombinedRowsOfPlainTables<InPlaceParser>();
  ExpectCombinedRowsOfPlainTables<ForkParser>();
  ExpectCombinedRowsOfPlainTables<ChainParser>();
}

TEST(PackedLookup, PackedTablesGiveTheSameParse) {
  // Incomplete packed tables (a grammar too large for them) leave the plain ones in use.
  const GLRPackedTables incomplete = {nullptr, CalcParser::yypacked.states, CalcParser::yypacked.rules,
                                      CalcParser::yypacked.gotos, CalcParser::yypacked.combined};
  for (const char* text : {"2 + 3 * ( 4 - 1 )", "2 +", "( 1 ) )", "1 + +"}) {
    CalcParser plain, packed;
    plain.UsePackedTables(incomplete);
    packed.UsePackedTables(CalcParser::yypacked);
    EXPECT_EQ(plain.ParseText(text), packed.ParseText(text)) << text;
    EXPECT_EQ(plain.m_result, packed.m_result) << text;
    EXPECT_EQ(plain.m_actions, packed.m_actions) << text;
    ASSERT_EQ(plain.m_messages.size(), packed.m_messages.size()) << text;
    for (std::size_t i = 0; i < plain.m_messages.size(); ++i) {
      EXPECT_EQ(plain.m_messages[i].text, packed.m_messages[i].text) << text;
      EXPECT_EQ(plain.m_messages[i].token, packed.m_messages[i].token) << text;
      EXPECT_EQ(plain.m_messages[i].expected, packed.m_messages[i].expected) << text;
    }
  }
  // Each packed lookup finds what the plain one finds: every state's
  // conflict row and combined row for every token (see
  // ExpectCombinedRowsOfPlainTables), every nonterminal's gotos from every
  // state.
  const GLRPackedTables& t = CalcParser::yypacked;
  CalcParser p;
  p.UsePackedTables(t);
  ExpectCombinedRowsOfPlainTables<CalcParser>();
  int nonterminals = 0;
  for (int r = 0; r < CalcParser::yyrule_count; ++r) nonterminals = std::max(nonterminals, CalcParser::yylhs[r] + 1);
  for (int lhs = 0; lhs < nonterminals; ++lhs)
    for (int u = 0; u < CalcParser::yystate_count; ++u) ASSERT_EQ(p.PlainGoto(u, lhs), p.PackedChainGoto(u, lhs)) << lhs;
  EXPECT_EQ(CalcParser::yylen[1], t.rules[1].len);
  EXPECT_EQ(CalcParser::yylhs[1], t.rules[1].lhs);
  EXPECT_EQ(CalcParser::yydgoto[0], t.gotos[0].dgoto);
}

// A state's chain side is the left side of its default reduction when that
// rule has one symbol and no action, else 0.
template <class P>
int CountChainStates() {
  const GLRPackedTables& t = P::yypacked;
  int chains = 0;
  for (int s = 0; s < P::yystate_count; ++s) {
    const int r = P::yydefred[s];
    const bool chain = r != 0 && t.rules[r].kind == kRuleUnit;
    EXPECT_EQ(chain ? t.rules[r].lhs : 0, t.states[s].chain) << s;
    if (chain) ++chains;
  }
  return chains;
}

// Each rule's kind tells what its reduction does: without action (no
// routine) unit or in place when it has one symbol or more and its side is
// not the start side, bare otherwise; with one a copy or the own entry, never the latter on the
// start side (whose reduction may accept).
template <class P>
void ExpectRuleKindsOfPlainTables() {
  const GLRPackedTables& t = P::yypacked;
  for (int r = 0; r < P::yyrule_count; ++r) {
    const bool action = P::yyroutines[r] != nullptr;
    const bool start = P::yylhs[r] == 0;
    const int k = t.rules[r].kind;
    if (!action) EXPECT_EQ(start || P::yylen[r] == 0 ? kRuleBare : P::yylen[r] == 1 ? kRuleUnit : kRuleInPlace, k) << r;
    else EXPECT_TRUE(k == kRuleCopy || (k == kRuleOwn && !start && P::yylen[r] >= 1)) << r;
  }
}

TEST(PackedLookup, RuleKindsTellTheReduction) {
  ExpectRuleKindsOfPlainTables<CalcParser>();
  ExpectRuleKindsOfPlainTables<DeepParser>();
  ExpectRuleKindsOfPlainTables<InPlaceParser>();
  ExpectRuleKindsOfPlainTables<ForkParser>();
  ExpectRuleKindsOfPlainTables<ChainParser>();
}

TEST(PackedLookup, ChainSidesFollowTheDefaultReductions) {
  // Calc's rules of one symbol have actions; Deep's rules have two or none.
  EXPECT_EQ(0, CountChainStates<CalcParser>());
  EXPECT_EQ(0, CountChainStates<DeepParser>());
  EXPECT_LT(0, CountChainStates<InPlaceParser>());
  EXPECT_LT(0, CountChainStates<ForkParser>());
  // num, atom, unary, prod; end_mark; x, xs, y, ys and stmts.
  EXPECT_LE(10, CountChainStates<ChainParser>());
}

// The generator writes each goto of the packed tables (entries and defaults)
// as the state the chain rules from it end in; the engine's goto, one
// lookup, must reach the state the plain goto and the chain sides' gotos from
// the same uncovered state reach, from every state to every side.
template <class P>
void ExpectChainGotosOfPlainTables() {
  P p;
  p.UsePackedTables(P::yypacked, P::yyroutines);
  const GLRPackedTables& t = P::yypacked;
  int nonterminals = 0;
  for (int r = 0; r < P::yyrule_count; ++r) nonterminals = std::max(nonterminals, P::yylhs[r] + 1);
  for (int lhs = 0; lhs < nonterminals; ++lhs) {
    // The default is a state without chain side too.
    EXPECT_EQ(0, t.states[t.gotos[lhs].dgoto].chain) << "side " << lhs;
    for (int u = 0; u < P::yystate_count; ++u) {
      int st = p.PlainGoto(u, lhs);
      for (int steps = 0; t.states[st].chain != 0; ++steps) {
        ASSERT_LT(steps, P::yystate_count) << lhs << " " << u;
        st = p.PlainGoto(u, t.states[st].chain);
      }
      ASSERT_EQ(st, p.PackedChainGoto(u, lhs)) << "side " << lhs << " from " << u;
    }
  }
}

TEST(PackedLookup, ChainGotosEndWhereThePlainGotosEnd) {
  ExpectChainGotosOfPlainTables<CalcParser>();
  ExpectChainGotosOfPlainTables<DeepParser>();
  ExpectChainGotosOfPlainTables<InPlaceParser>();
  ExpectChainGotosOfPlainTables<ForkParser>();
  ExpectChainGotosOfPlainTables<ChainParser>();
}

TEST(PackedLookup, ChainGotosGiveTheSameParse) {
  std::string deep;
  for (int i = 0; i < 150; ++i) deep += "( ";
  deep += "LIST 1 2 3 A";
  for (int i = 0; i < 150; ++i) deep += " )";
  std::string deep_error = deep.substr(0, deep.size() - 2) + " + ";
  struct Case {
    std::string text;
    bool ok;
    long result;
  };
  const Case cases[] = {
      {"1", true, 1},                          // a shift, then num atom unary prod in one step
      {"1 + 2 * 3", true, 7},
      {"( 1 + 2 ) * NEG 3", true, -9},         // a reduction with an action, then atom unary
      {"ID = 4 ; 5 !", true, 100905},           // an empty rule, then end_mark
      {"( ( 7 ) ! )", true, 507},
      {"LIST 1 2 3 A", true, 10006},            // forks: xnum or ynum, then x xs or y ys
      {"LIST 1 2 B", true, 20012},
      {deep, true, 10006},                      // the conflict above 150 entries (shared segments)
      {"LIST 1 2", false, 0},
      {"LIST 1 2 C", false, 0},
      {"LIST A", false, 0},
      {"1 +", false, 0},
      {"( 1 + 2", false, 0},
      {"1 2", false, 0},
      {"NEG", false, 0},
      {"ID = ;", false, 0},
      {"1 ! !", false, 0},
      {deep_error, false, 0},
  };
  for (const Case& c : cases) {
    ChainParser plain, packed;
    packed.UsePackedTables(ChainParser::yypacked, ChainParser::yyroutines);
    EXPECT_EQ(c.ok, plain.ParseText(c.text.c_str())) << c.text;
    EXPECT_EQ(c.ok, packed.ParseText(c.text.c_str())) << c.text;
    if (c.ok) {
      EXPECT_EQ(c.result, plain.m_result) << c.text;
      EXPECT_EQ(c.result, packed.m_result) << c.text;
    }
    ASSERT_EQ(plain.m_messages.size(), packed.m_messages.size()) << c.text;
    EXPECT_EQ(c.ok, packed.m_messages.empty()) << c.text;
    for (std::size_t i = 0; i < plain.m_messages.size(); ++i) {
      const RecordedMessage& a = plain.m_messages[i];
      const RecordedMessage& b = packed.m_messages[i];
      EXPECT_EQ(a.text, b.text) << c.text;
      EXPECT_EQ(a.token, b.token) << c.text;
      EXPECT_EQ(a.column, b.column) << c.text;
      EXPECT_EQ(a.expected, b.expected) << c.text;
      EXPECT_EQ(a.kinds, b.kinds) << c.text;
      EXPECT_EQ(a.reductions, b.reductions) << c.text;
      EXPECT_EQ(a.ordered, b.ordered) << c.text;
    }
  }
}

TEST(PackedLookup, TokensAboveThePaddingTakeThePlainTables) {
  // A lexer returning a number above every token: the packed tables are not
  // padded for it, and the parse goes on as on the plain tables.
  const int above[] = {static_cast<int>(CalcParser::yymaxtoken) + 1, CalcParser::yystate_count + 7, 40000};
  for (int token : above) {
    for (const char* text : {"2 + x", "x", "2 + 3 x 4", "( 1 x ) + 2"}) {
      CalcParser plain, packed;
      plain.m_unknown_token = packed.m_unknown_token = token;
      packed.UsePackedTables(CalcParser::yypacked);
      EXPECT_EQ(plain.ParseText(text), packed.ParseText(text)) << text << " " << token;
      EXPECT_EQ(plain.m_result, packed.m_result) << text << " " << token;
      ASSERT_EQ(plain.m_messages.size(), packed.m_messages.size()) << text << " " << token;
      for (std::size_t i = 0; i < plain.m_messages.size(); ++i) {
        EXPECT_EQ(plain.m_messages[i].text, packed.m_messages[i].text) << text;
        EXPECT_EQ(plain.m_messages[i].expected, packed.m_messages[i].expected) << text;
      }
    }
  }
}

TEST(PackedLookup, IndexesOutsideTheTableFindNothing) {
  CalcParser p;
  int idx = -1;
  EXPECT_FALSE(p.Lookup(0, 1, idx));
  EXPECT_FALSE(p.Lookup(-300, 5, idx));
  EXPECT_FALSE(p.Lookup(static_cast<int>(CalcParser::yytablesize), 1, idx));
  // State 0 shifts NUM.
  EXPECT_TRUE(p.Lookup(CalcParser::yysindex[0], CalcParser::NUM, idx));
  EXPECT_EQ(CalcParser::NUM, CalcParser::yycheck[idx]);
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

TEST(TokenStart, OffsetIsTheIndexOfTheCurrentCharacter) {
  CalcParser p;
  const char text[] = "abcdefghijk";
  p.SetInputStream(text, sizeof text - 1);
  p.BeginToken();
  EXPECT_EQ(0u, p.CurrentValue().offset);
  EXPECT_EQ(text, p.CurrentValue().text);
  p.Getc();
  p.BeginToken();
  EXPECT_EQ(0u, p.CurrentValue().offset);
  for (int i = 1; i < 10; ++i) p.Getc();
  p.BeginToken();
  EXPECT_EQ(9u, p.CurrentValue().offset);
  EXPECT_EQ('j', *p.CurrentValue().text);
  EXPECT_EQ(1u, p.ErrorLineno());
  EXPECT_EQ(10u, p.ErrorCol());
}

TEST(TokenStart, SyntaxErrorPointsAtTheReaderPosition) {
  CalcParser p;
  EXPECT_FALSE(p.ParseText("1 +\n  * 2"));
  ASSERT_EQ(1u, p.m_messages.size());
  EXPECT_EQ("*", p.m_messages[0].token);
  EXPECT_EQ(2u, p.m_messages[0].line);
  EXPECT_EQ(3u, p.m_messages[0].column);
}

// A cancel flag raised while the lexer reads: the parse stops before the
// next token is asked for, whichever token raised it, without a message.
struct CancellingCalc : CalcParser {
  int m_cancel_at = 0;  // lexer call that raises the flag (0: never)
  volatile unsigned char m_flag = 0;
  const volatile unsigned char* CancelFlag() override { return &m_flag; }
  int yylex() override {
    int t = CalcParser::yylex();
    if (m_lex_calls == m_cancel_at) m_flag = 1;
    return t;
  }
};

TEST(Cancel, FlagRaisedBetweenTokensStopsTheParseThere) {
  // "2 + 3 * 4" is 5 tokens and the end of input.
  for (int at : {0, 1, 2, 5, 6}) {
    CancellingCalc p;
    p.m_cancel_at = at;
    bool ok = p.ParseText("2 + 3 * 4");
    EXPECT_EQ(at == 0, ok) << at;
    EXPECT_EQ(at == 0 ? 6 : at, p.m_lex_calls) << at;
    EXPECT_TRUE(p.m_messages.empty()) << at;
  }
}

}  // namespace
}  // namespace ZK7NS
