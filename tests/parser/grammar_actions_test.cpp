// The grammar-action kit: node building takes temporary lists apart, empty
// values add nothing, notes on a list cover its items and move with them,
// categories merge, appends and renames work on the value's node; word
// lists match whole words in either case.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "parser/grammar_actions.h"
#include "model/categories.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk_fixture.h"

using namespace ZK7NS;

namespace {

struct ActionKit : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  std::string text = "a b c d";

  // A token value for the i-th letter of the text.
  AnyParserValue Tok(unsigned int i, unsigned int kind = RPT_Identifier_) {
    AnyParserValue v{};
    v.text = text.c_str() + 2 * i;
    v.len = 1;
    v.line = 1;
    v.bytecol = 1 + 2 * i;
    v.byteoffset = 2 * i;
    v.chunk = chunk;
    Token* t = new (chunk) Token(chunk);
    t->SetID(kind);
    t->SetText(v.text, v.len);
    chunk->AppendToken(t);
    v.token = t;
    v.node = t != nullptr ? new (chunk) Node(t, chunk) : nullptr;
    return v;
  }
  // The tree as kinds in brackets, e.g. "40001(10068,10068)".
  std::string Shape(const Node* n) {
    std::string s = std::to_string(n->GetID());
    if (n->GetChildCount() == 0) return s;
    s += "(";
    unsigned int i = 0;
    for (Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling(), ++i) s += (i ? "," : "") + Shape(c);
    return s + ")";
  }
};

TEST_F(ActionKit, TemporaryListsLandFlatUnderTheNodeThatTakesThem) {
  AnyParserValue a = Tok(0), b = Tok(1), c = Tok(2), empty{}, list{};
  ASSERT_TRUE(ora_act::Build(chunk, list, ora_act::LIST_KIND, {&a, &empty, &b}));
  AnyParserValue out{};
  ora_act::Build(chunk, out, RPN_Where, {&list, &c});
  EXPECT_EQ(Shape(out.node), std::to_string(RPN_Where) + "(10068,10068,10068)");
  EXPECT_EQ(ora_act::ChildCount(out), 3u);
  EXPECT_EQ(ora_act::Id(out), static_cast<unsigned int>(RPN_Where));
}

TEST_F(ActionKit, ChildlessGrammarNodeAndEmptyValueAddNothing) {
  AnyParserValue a = Tok(0), inner{}, empty{}, out{};
  ora_act::Build(chunk, inner, RPN_Alias, {&empty});
  ora_act::Build(chunk, out, RPN_Where, {&inner, &a, &empty});
  EXPECT_EQ(ora_act::ChildCount(out), 1u);
  EXPECT_EQ(ora_act::Id(empty), ora_act::EMPTY_KIND);
}

TEST_F(ActionKit, ListAppendRenameAndFrontInsertion) {
  AnyParserValue a = Tok(0), comma = Tok(1, RPT_Comma), b = Tok(2), d = Tok(3), list{};
  ora_act::Build(chunk, list, RPN_ColumnList, {&a});
  ora_act::Add(chunk, list, {&comma, &b});
  ora_act::AddBefore(chunk, list, d);
  EXPECT_EQ(ora_act::ChildCount(list), 4u);
  EXPECT_TRUE(ora_act::HasChildAt(list, 3, RPT_Comma));  // positions count from 1
  ora_act::Rename(b, RPT_KeywordIdentifier);
  EXPECT_TRUE(ora_act::HasChild(list, RPT_KeywordIdentifier));
}

TEST_F(ActionKit, NoteOnAListMovesIntoTheNodeThatTakesIt) {
  AnyParserValue a = Tok(0), b = Tok(1), list{}, out{};
  ora_act::Build(chunk, list, ora_act::LIST_KIND, {&a, &b});
  ora_act::AddVersion(chunk, list, "", "11.1.0", "", "", "PIVOT clause");
  ora_act::Build(chunk, out, RPN_TableRef, {&list});
  VersionDependency* d = out.node->GetFirstDependency();
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->m_supported.data(), "11.1.0");
  EXPECT_STREQ(d->m_text.data(), "PIVOT clause");
  EXPECT_EQ(d->m_first, a.node);
  EXPECT_EQ(d->m_last, b.node);
}

TEST_F(ActionKit, NotNullCategoriesMergeIntoOne) {
  AnyParserValue a = Tok(0), b = Tok(1), out{};
  ora_act::Build(chunk, out, RPN_Constraint, {&a, &b});
  ora_act::AddCat(chunk, out, ora_act::CAT_CONSTRAINT, 35);
  ora_act::AddCat(chunk, out, ora_act::CAT_CONSTRAINT, ora_act::CAT_NOT_BIT);
  ASSERT_NE(out.node->GetCat(), nullptr);
  EXPECT_EQ(out.node->GetCat()->GetValue(), 35u | ora_act::CAT_NOT_BIT);
  EXPECT_TRUE(ora_act::HasCat(chunk, out, ora_act::CAT_CONSTRAINT, 35));
}

// The word-list tests of the actions: the list read at each call (UpperIn)
// and the table UPPER_IN makes of a literal answer alike.
struct WordListRow {
  const char* text;  // null: a value without text
  std::size_t len;
  const char* words;
  bool (*table)(const AnyParserValue&);
  bool expected;
};
#define WORD_ROW(text, words, expected) \
  { (text), sizeof(text) - 1, (words), [](const AnyParserValue& v) { return UPPER_IN(v, words); }, (expected) }
#define LONG_WORD "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQR"  // 70 letters

TEST(ActionWordLists, UpperInAndItsTableAgree) {
  const WordListRow rows[] = {
      WORD_ROW("count", "MAX MIN COUNT", true),          // either case
      WORD_ROW("COUN", "COUNT", false),                  // a prefix of a word
      WORD_ROW("COUNTS", "COUNT", false),                // a word is a prefix of the text
      WORD_ROW("AX", "MAX", false),                      // a suffix
      WORD_ROW("MIN", "  MAX   MIN  ", true),            // blanks before, between and after
      WORD_ROW("", "MAX", false),                        // empty text
      WORD_ROW("MAX", "", false),                        // empty list
      WORD_ROW("MAX", "   ", false),                     // blanks only
      WORD_ROW("MAX MIN", "MAX MIN", false),             // the text is never split
      WORD_ROW("q_1", "P_1 Q_1", true),                  // digits and '_' as they are
      WORD_ROW("Q_1", "p_1 q_1", true),                  // a list in small letters
      WORD_ROW("H", "H M", true),                        // one letter
      WORD_ROW("N", "H M", false),                       // same length, other first letter
      WORD_ROW("LAG", "LEAD LAG", true),                 // same first letter, other length first
      WORD_ROW("LAF", "LAG LAH", false),                 // same length and first letter, last differs
      WORD_ROW("\xe4X", "\xc4X", false),                 // only ASCII letters fold
      WORD_ROW("A\tB", "A\tB", true),                    // only blanks separate words
      WORD_ROW("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr", "MAX " LONG_WORD, true),
      WORD_ROW("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqs", LONG_WORD, false),
      WORD_ROW("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL", LONG_WORD, false),  // 64: same bit
  };
  for (const WordListRow& row : rows) {
    AnyParserValue v{};
    v.text = row.text;
    v.len = row.len;
    EXPECT_EQ(ora_act::UpperIn(v, row.words), row.expected) << row.text << " in " << row.words;
    EXPECT_EQ(row.table(v), row.expected) << row.text << " in the table of " << row.words;
  }
  AnyParserValue none{};
  EXPECT_FALSE(ora_act::UpperIn(none, "MAX"));
  EXPECT_FALSE(UPPER_IN(none, "MAX"));
  EXPECT_FALSE(ora_act::UpperIn(none, nullptr));
}

}  // namespace
