// Autocompletion that picks a conflict token: the unfinished input ends in a
// state with a shift/reduce conflict on the token it completes with.
#if __has_include("test_autoconflict_decl.inc")
#include <gtest/gtest.h>

#include <string>

#include "anyparser_chunk_fixture.h"
#include "grammars/autoconflict_parser.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"

using namespace ZK7NS;

namespace {

// Runs a parser whose grammar holds a shift/reduce conflict over one chunk and checks what
// autocompletion leaves there. Parse() copies the input into the fixture before handing its
// pointer to the parser, so the bytes outlive the call; the tests then read tokens, messages and
// root back from the chunk. TestMessages() picks out the messages of severity 4, the level of the
// "TEST:" notes. Neither helper clears the chunk, so what an earlier parse left there is still
// present when the next one starts.
struct AutoConflict : ::testing::Test {
  zk7test::ParserChunk real{40};
  Chunk* chunk = real.chunk();
  AutoConflictParser p;
  std::string text;
  bool Parse(const std::string& t, bool autocompletion) {
    text = t;
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(autocompletion, chunk, 0);
  }
  std::vector<std::string> TestMessages() {
    std::vector<std::string> out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      if (m->m_severity == 4) out.push_back(m->m_text.data());
    }
    return out;
  }
};

TEST_F(AutoConflict, ConflictTokenIsNamedInATestMessageAndCompletesTheParse) {
  ASSERT_NE(0, AutoConflictParser::yyctable[0]);  // the grammar has its conflict
  EXPECT_TRUE(Parse("( a", true));
  EXPECT_TRUE(p.IsAutocompleted());
  EXPECT_EQ(p.GetAutocompletionRetryCount(), 1);
  std::vector<std::string> tests = TestMessages();
  ASSERT_EQ(tests.size(), 1u);
  const std::string expected = "\nTEST: Using best autocompletion CONFLICT token ')'!";
  // The front of the message is left open and just its tail is compared. A text shorter than the
  // tail has to stop here, because the subtraction below would wrap and substr() would throw.
  ASSERT_GE(tests[0].size(), expected.size());
  EXPECT_EQ(tests[0].substr(tests[0].size() - expected.size()), expected);
  Message* m = nullptr;
  for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
    if (ap_chunk_MessageAt(chunk, i)->m_severity == 4) m = ap_chunk_MessageAt(chunk, i);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->m_type, 1);
  EXPECT_STREQ(m->m_source.data(), "yacc AUTOCONFLICT");
  // The reduce reading survives: "( a" and the ghost ')' under the statement.
  ASSERT_EQ(ap_chunk_TokenCount(chunk), 3u);
  // "(" and "a" are tokens 0 and 1, so index 2 is the completed ")", which has no input text and
  // therefore length 0.
  Token* ghost = ap_chunk_TokenAt(chunk, 2);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->m_textlen, 0u);
  Node* root = ap_chunk_Root(chunk);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetID(), 40100u);
  EXPECT_EQ(p.m_nodes_made, 1);  // the statement's action ran once, the other reading's never
}

TEST_F(AutoConflict, CompleteInputAndDisabledAutocompletionGiveNoTestMessage) {
  EXPECT_TRUE(Parse("( a ) b )", true));
  EXPECT_FALSE(p.IsAutocompleted());
  EXPECT_TRUE(TestMessages().empty());
  EXPECT_EQ(p.m_nodes_made, 2);
  // A second parser brings its own flags and counters, so the answers below cannot stem from the
  // first run, although both write to the same chunk.
  AutoConflictParser q;
  std::string t = "( a";
  q.SetInputStream(t.c_str(), t.size());
  q.SetStartLineno(1);
  q.SetStartByteCol(1);
  EXPECT_FALSE(q.DeepParse(false, chunk, 0));
  EXPECT_FALSE(q.IsAutocompleted());
}

}  // namespace
#endif
