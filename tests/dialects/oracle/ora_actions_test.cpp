// The grammar-action kit: node building takes temporary lists apart, empty
// values add nothing, notes on a list cover its items and move with them,
// categories merge, and a duplicated clause is reported once.
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/ora_actions.h"
#include "dialects/oracle/ora_actions_standin.h"

using namespace ZK7NS;

namespace {

// Checks the node-building actions of the grammar on hand-made token values, with no lexer or
// parser involved. A test makes leaves with Tok, joins them with calls such as Build and Add, and
// reads the result back as a tree shape, as child counts or as the notes, categories and events
// recorded for the chunk. The chunk handle, the text and the token counter are shared by all steps
// of a test, and SetUp registers the handle before the first Tok call.
struct ActionKit : ::testing::Test {
  // Just the address counts: it serves as the chunk pointer of the test. No Chunk lives there, so
  // calling a member of Chunk through it would be undefined.
  int chunk_storage = 0;
  Chunk* chunk = reinterpret_cast<Chunk*>(&chunk_storage);
  std::string text = "a b c d";
  // Grows by one per Tok call, so tokens are numbered in the order they are made, whatever letter
  // they point at.
  unsigned int next = 0;

  void SetUp() override { ap_chunk_Register_standin(chunk, 10, nullptr); }
  void TearDown() override {
    // The records are cleared while the chunk is still registered, so that no note is left under
    // this address for a later test.
    ora_action_records_clear_standin(chunk);
    ap_chunk_Release_standin(chunk);
  }
  // A token value for the i-th letter of the text.
  AnyParserValue Tok(unsigned int i, unsigned int kind = RPT_Identifier_) {
    AnyParserValue v{};
    // Letters sit at even offsets, so i = 2 gives 'c' at offset 4 and column 5. The valid range is
    // 0 to 3. The value points into text, which must stay unchanged while the value is in use.
    v.m_text = text.c_str() + 2 * i;
    v.m_textlen = 1;
    v.m_line = 1;
    v.m_column = 1 + 2 * i;
    v.m_offset = 2 * i;
    v.m_chunk = chunk;
    Token* t = ap_token_Create_standin(chunk, v, kind, next++);
    v.m_node = ap_node_CreateLeaf_standin(t, chunk);
    return v;
  }
  // The tree as kinds in brackets, e.g. "40001(10068,10068)".
  std::string Shape(const Node* n) {
    std::string s = std::to_string(ap_node_Kind_standin(n));
    unsigned int c = ap_node_ChildCount_standin(n);
    if (c == 0) return s;
    s += "(";
    for (unsigned int i = 0; i < c; ++i) s += (i ? "," : "") + Shape(ap_node_ChildAt_standin(n, i));
    return s + ")";
  }
};

TEST_F(ActionKit, TemporaryListsLandFlatUnderTheNodeThatTakesThem) {
  AnyParserValue a = Tok(0), b = Tok(1), c = Tok(2), empty{}, list{};
  ASSERT_TRUE(ora_act::Build(chunk, list, ora_act::LIST_KIND, {&a, &empty, &b}));
  AnyParserValue out{};
  ora_act::Build(chunk, out, RPN_Where, {&list, &c});
  // Two leaves come from the list and one is c itself; the list's own kind must not appear between
  // them.
  EXPECT_EQ(Shape(out.m_node), std::to_string(RPN_Where) + "(10068,10068,10068)");
  EXPECT_EQ(ora_act::ChildCount(out), 3u);
  EXPECT_EQ(ora_act::Id(out), static_cast<unsigned int>(RPN_Where));
  EXPECT_EQ(std::string(ora_act::Text(out).data()), "a b c");
}

TEST_F(ActionKit, ChildlessGrammarNodeAndEmptyValueAddNothing) {
  AnyParserValue a = Tok(0), inner{}, empty{}, out{};
  // inner is built from an empty value alone and has no children, so the next Build drops it and a
  // is the one child left.
  ora_act::Build(chunk, inner, RPN_Alias, {&empty});
  ora_act::Build(chunk, out, RPN_Where, {&inner, &a, &empty});
  EXPECT_EQ(ora_act::ChildCount(out), 1u);
  EXPECT_EQ(ora_act::Id(empty), ora_act::EMPTY_KIND);
}

TEST_F(ActionKit, ListAppendRenameAndFrontInsertion) {
  AnyParserValue a = Tok(0), comma = Tok(1, RPT_Comma), b = Tok(2), d = Tok(3), list{};
  ora_act::Build(chunk, list, RPN_ColumnList, {&a});
  ora_act::Add(chunk, list, {&comma, &b});
  // The list goes from a, comma, b to d, a, comma, b. The comma at index 2 proves the front
  // insertion, since d and a have the same kind.
  ora_act::AddBefore(chunk, list, d);
  EXPECT_EQ(ora_act::ChildCount(list), 4u);
  EXPECT_TRUE(ora_act::HasChildAt(list, 0, RPT_Identifier_));
  EXPECT_TRUE(ora_act::HasChildAt(list, 2, RPT_Comma));
  // b is already a child of the list, so the new kind has to show both on its token and when the
  // list is searched.
  ora_act::Rename(b, RPT_KeywordIdentifier);
  EXPECT_EQ(ap_token_Kind_standin(ap_node_FirstToken_standin(b.m_node)), static_cast<unsigned int>(RPT_KeywordIdentifier));
  EXPECT_TRUE(ora_act::HasChild(list, RPT_KeywordIdentifier));
  EXPECT_TRUE(ora_act::HasValueCI(a, "A"));
}

TEST_F(ActionKit, NoteOnAListCoversItsItemsAndMovesUp) {
  AnyParserValue a = Tok(0), b = Tok(1), list{}, out{};
  ora_act::Build(chunk, list, ora_act::LIST_KIND, {&a, &b});
  ora_act::AddVersion(chunk, list, "", "11.1.0", "", "", "PIVOT clause");
  // Taking the list apart must not lose its note: the note moves to the new node but keeps a and b
  // as the range it covers.
  ora_act::Build(chunk, out, RPN_TableRef, {&list});
  OraActionRecords_standin r = ora_action_records_standin(chunk);
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_EQ(r.notes[0].node, out.m_node);
  EXPECT_EQ(r.notes[0].from, a.m_node);
  EXPECT_EQ(r.notes[0].to, b.m_node);
  EXPECT_EQ(r.notes[0].supported, "11.1.0");
}

TEST_F(ActionKit, NotNullCategoriesMergeIntoOne) {
  AnyParserValue a = Tok(0), b = Tok(1), out{};
  ora_act::Build(chunk, out, RPN_Constraint, {&a, &b});
  ora_act::AddCat(chunk, out, ora_act::CAT_CONSTRAINT, 35);
  // A second value for the same category is or-ed into the existing record, so one record holds
  // both and a search for 35 still succeeds.
  ora_act::AddCat(chunk, out, ora_act::CAT_CONSTRAINT, ora_act::CAT_NOT_BIT);
  OraActionRecords_standin r = ora_action_records_standin(chunk);
  ASSERT_EQ(r.cats.size(), 1u);
  EXPECT_EQ(r.cats[0].value, 35u | ora_act::CAT_NOT_BIT);
  EXPECT_TRUE(ora_act::HasCat(chunk, out, ora_act::CAT_CONSTRAINT, 35));
}

TEST_F(ActionKit, DuplicateClauseBelow2000IsReportedOnceAtItsSecondOccurrence) {
  struct Case {
    unsigned int member;
    unsigned int messages;
  } cases[] = {{5, 1}, {2005, 0}};
  for (const Case& c : cases) {
    // Both cases run on one chunk where messages add up, so the difference is compared: member 5
    // gives one, member 2005 none.
    unsigned int before = ap_chunk_MessageCount_standin(chunk);
    AnyParserValue k1 = Tok(0), k2 = Tok(1), x{}, y{}, out{};
    ora_act::Build(chunk, x, RPN_Default, {&k1});
    ora_act::AddUSeq(chunk, x, c.member, 289001);
    ora_act::Build(chunk, y, RPN_Default, {&k2});
    ora_act::AddUSeq(chunk, y, c.member, 289001);
    ora_act::Build(chunk, out, RPN_Todo, {&x, &y});
    EXPECT_EQ(ap_chunk_MessageCount_standin(chunk) - before, c.messages) << c.member;
  }
}

TEST_F(ActionKit, CheckEventsSkipTemporaryLists) {
  AnyParserValue a = Tok(0), list{}, node{};
  ora_act::Build(chunk, list, ora_act::LIST_KIND, {&a});
  ora_act::Build(chunk, node, RPN_Authid, {&a});
  // Two events are requested but one is stored: the request on the temporary list is dropped.
  ora_act::AddCheckEvent(chunk, list, 2);
  ora_act::AddCheckEvent(chunk, node, 2);
  EXPECT_EQ(ora_action_records_standin(chunk).events.size(), 1u);
}

}  // namespace
