// Token-stream SQL comparison and search on Oracle chunks: letter case,
// quoting, operators written as one or several tokens, comments under the
// options, pattern texts of several statements or another terminator, piece
// and snippet searches; and the comment comparison rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis/sql_compare.h"
#include "analysis/sqlcompare_selftest.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/piece.h"
#include "model/shell.h"
#include "model/snippet.h"
#include "model/token.h"

using namespace ZK7NS;

namespace {

// Holds one Oracle text, split into chunks, for the length of a test. The list is deleted in the
// destructor body, while the shell member that made it still exists. Chunks, pieces, snippets and
// tokens reached through first() are read only while this object is in scope.
struct OracleScript {
  explicit OracleScript(const char* text) : shell(10, true) {
    list = shell.SeparateChunks(0, text, static_cast<unsigned long>(strlen(text)));
  }
  ~OracleScript() { list->Delete(); }
  Chunk* first() { return list->GetFirstChunk(); }
  Shell shell;
  ChunkList* list;
};

// Copies by length from the token's text. A null token reads as "-", and so does a real minus
// token: the row expecting "(+)|-" cannot tell the two apart.
std::string text_of(const Token* t) { return t != nullptr ? std::string(t->m_text, t->m_textlen) : "-"; }

// The differing tokens and kinds a comparison reports.
struct Diff {
  // Side 1 is the chunk and side 2 the text it is compared with. Null and 0 are the starting
  // values, so a comparison that reports kinds alone leaves "-|-" once the tokens go through
  // text_of.
  const Token* d1 = nullptr;
  const Token* d2 = nullptr;
  int k1 = 0, k2 = 0;
};

TEST(SqlCompare, ChunkAgainstText) {
  struct Case {
    const char* chunk;
    const char* text;
    unsigned int options;
    bool equal;
    const char* diff;  // "text1|text2" of the reported tokens when they differ
  };
  const Case cases[] = {
      {"select a from t", "SELECT   A\nFROM T", 0, true, ""},
      {"select 'a' from t", "select 'A' from t", 0, false, "'a'|'A'"},
      {"select \"a\" from t", "select \"A\" from t", 0, false, "\"a\"|\"A\""},
      {"select a from t where a != 1", "select a from t where a ! = 1", 0, true, ""},
      // One operator token of the same kind compares by its text.
      {"select a from t where a != 1", "select a from t where a ^= 1", 0, false, "!=|^="},
      {"select a from t where a ! = 1", "select a from t where a != 1", 0, true, ""},
      {"select a from t where a = b(+)", "select a from t where a = b ( + )", 0, true, ""},
      {"select a from t where a = b(+)", "select a from t where a = b ( - )", 0, false, "(+)|-"},
      {"select a from t", "select a from t -- note", 0, false, "t|t"},
      {"select a from t", "select a from t -- note", 1, true, ""},
      {"select a /* x */ from t", "select a from t", 1, true, ""},
      {"select a /* x */ from t", "select a /*x*/ from t", 2, true, ""},
      {"select a /* x */ from t", "select a /*x*/ from t", 0, false, "/* x */|/*x*/"},
      {"select a from t", "select a from t; select b from t;", 1, false, "-|-"},
      {"select a from t", "select a, b from t", 0, false, "from|,"},
      // A keyword against a name: only the kinds are reported.
      {"select a from t", "select a b from t", 0, false, "-|-"},
      {"select a from t", "", 0, false, "-|-"},
      {"-- only", "", 1, true, ""},
      {"-- only", "", 0, false, "-|-"},
  };
  for (const Case& c : cases) {
    OracleScript s(c.chunk);
    Diff d;
    bool eq = s.first()->CompareWithSQL(c.text, c.options, d.d1, d.d2, d.k1, d.k2);
    EXPECT_EQ(eq, c.equal) << c.chunk << " / " << c.text;
    // The joined text contains a "|" in every case, so it could never match the empty diff of an
    // equal row; that is why only unequal rows are checked.
    if (!c.equal) EXPECT_EQ(text_of(d.d1) + "|" + text_of(d.d2), c.diff) << c.chunk << " / " << c.text;
  }
}

// The chunk ends in ";" and the first text in "/" on its own line. The plain comparison accepts
// that pair and the terminator variant refuses it. With ";" on both sides the variant passes, even
// under different keyword case. Diff is reused because only the return values matter here.
TEST(SqlCompare, TerminatorCountsOnlyWhenAsked) {
  OracleScript s("select a from t;\n");
  Diff d;
  EXPECT_TRUE(s.first()->CompareWithSQL("select a from t\n/\n", 0, d.d1, d.d2, d.k1, d.k2));
  EXPECT_FALSE(s.first()->CompareWithSQLAndTerminator("select a from t\n/\n", 0, d.d1, d.d2, d.k1, d.k2));
  EXPECT_TRUE(s.first()->CompareWithSQLAndTerminator("SELECT a FROM t;", 14, d.d1, d.d2, d.k1, d.k2));
}

TEST(SqlCompare, IdentifierAgainstKeywordReportsKindsOnly) {
  OracleScript s("select a from t");
  Diff d;
  EXPECT_FALSE(s.first()->CompareWithSQL("select null from t", 0, d.d1, d.d2, d.k1, d.k2));
  EXPECT_EQ(d.d1, nullptr);
  EXPECT_EQ(d.d2, nullptr);
  // Both kinds start at 0, so unequal values prove that the comparison wrote at least one of them.
  EXPECT_NE(d.k1, d.k2);
}

TEST(SqlCompare, TheDifferingTokenOfTheTextOutlivesItsChunkList) {
  OracleScript s("select a from t");
  Diff d;
  ASSERT_FALSE(s.first()->CompareWithSQL("select b from t", 0, d.d1, d.d2, d.k1, d.k2));
  ASSERT_NE(d.d2, nullptr);
  // The text was parsed only for the call, yet its token "b" is still read afterwards. It names
  // the compared chunk as its chunk, not one made from the text.
  EXPECT_EQ(d.d2->GetChunk(), s.first());
  EXPECT_EQ(text_of(d.d2), "b");
}

// A search yields a piece or null. The chunk matches its own statement once, so the next search
// from that piece ends in null. A pattern of two statements finds nothing, although each of them
// alone would match.
TEST(SqlCompare, PieceSearchAndSnippetSearch) {
  OracleScript s("select a from t");
  Piece* p = s.first()->FindFirstSQL("SELECT a FROM t", 0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->FindNextSQL(), nullptr);
  EXPECT_EQ(s.first()->FindFirstSQL("select b from t", 0), nullptr);
  EXPECT_EQ(s.first()->FindFirstSQL("select a from t; select a from t;", 0), nullptr);
  EXPECT_TRUE(p->CompareWithSQL("select A from T", 0));
  EXPECT_FALSE(p->CompareWithSQL("select A from T, u", 0));
  EXPECT_TRUE(p->CompareWithSQL(p, 0));
  // The cast selects the overload that takes a piece instead of a text. A null piece compares as
  // unequal.
  EXPECT_FALSE(p->CompareWithSQL(static_cast<Piece*>(nullptr), 0));
}

TEST(SqlCompare, SnippetsAreFoundInTextOrderAndReplacedByANewSearch) {
  OracleScript s("begin\n  update t set a = 1;\n  null;\n  UPDATE t SET a = 1;\nend;\n");
  Snippet* first = s.first()->FindFirstSnippet("update t set a = 1", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_line, 2u);
  // Lines and columns count from 1: two blanks of indent put the statement at column 3.
  EXPECT_EQ(first->m_column, 3u);
  Snippet* second = first->FindNextSnippet();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_line, 4u);
  EXPECT_EQ(second->FindNextSnippet(), nullptr);
  // Both matches are kept in the chunk's own list. The failed search below empties that list, so
  // first and second are not used after it.
  EXPECT_EQ(s.first()->Side().m_snippets.GetCount(), 2u);
  EXPECT_EQ(s.first()->FindFirstSnippet("update u set a = 1", 0), nullptr);
  EXPECT_EQ(s.first()->Side().m_snippets.GetCount(), 0u);
}

TEST(SqlCompare, CommentTexts) {
  struct Case {
    const char* a;
    const char* b;
    unsigned int options;
    bool equal;
  };
  const Case cases[] = {
      {"-- a  b", "--a b", 2, true},
      {"-- a  b", "--a b", 0, false},
      {"# x", "#x", 2, true},
      {"$IF a $THEN", "$IF  a\n$THEN", 4, true},
      {"$IF a $THEN", "$IF  a\n$THEN", 2, false},
      {"", "", 2, true},
      {"/*", "/**/", 2, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Chunk::comment_compare(c.a, c.b, c.options), c.equal) << c.a << " / " << c.b << " / " << c.options;
}

TEST(SqlCompare, SelfTestGroupPasses) {
  TestSqlCompare group;
  ZK7NSRK::String report;
  EXPECT_TRUE(group.Test(report)) << report.data();
  // A passing run prints its headings and nothing between them, so one extra line of output fails
  // here even if Test returns true.
  EXPECT_STREQ(report.data(),
               "===== Begin SQL COMPARE test =====\n\n************** Comment Compare **************\n"
               "\n===== End SQL COMPARE test =====\n\n");
}

}  // namespace
