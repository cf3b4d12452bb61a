// Expected-token lists: ordering, grouping and display names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/expected_rows.h"
#include "parser/expected_tokens.h"

namespace ZK7NS {
namespace {

class NiceList : public GLRExpectedTokenList {
 public:
  GLRString NiceToken(GLRString name) const override { return AnyParserDisplayName(name); }
};

std::vector<std::string> Ordered(GLRExpectedTokenList& l) {
  std::vector<std::string> out;
  ZK7NSRK::DLList<GLRString>* o = l.GetOrderedTokenList();
  for (GLRString* s = o->GetFirst(); s != nullptr; s = o->GetNext()) out.push_back(s->data());
  return out;
}

TEST(ExpectedTokenOrder, ReducedTokensComeFirstInAlphabeticalGroups) {
  GLRExpectedTokenList l;
  l.AddToken("select", 1, 0, 1);
  l.AddToken("FROM", 2, 0, 1);
  l.AddToken("WHERE", 3, 1, 2);
  l.AddToken("AND", 4, 2, 2);
  l.AddToken("from", 5, 0, 1);  // same name ignoring case, same rank: one entry
  EXPECT_EQ((std::vector<std::string>{"AND", "", "WHERE", "", "FROM", "select"}), Ordered(l));
}

TEST(ExpectedTokenOrder, SameNameWithDifferentReductionsStandsInTwoGroups) {
  GLRExpectedTokenList l;
  l.AddToken("X", 1, 0, 1);
  l.AddToken("X", 2, 1, 2);
  EXPECT_EQ((std::vector<std::string>{"X", "", "X"}), Ordered(l));
}

TEST(ExpectedTokenOrder, LongGroupOfStatementsCollapses) {
  GLRExpectedTokenList l;
  const char* words[] = {"SELECT", "DELETE", "CREATE", "ALTER", "INSERT", "UPDATE", "MERGE", "DROP", "GRANT"};
  int t = 1;
  for (const char* w : words) l.AddToken(w, t++, 0, 1);
  l.AddToken("END", t++, 1, 2);
  EXPECT_EQ((std::vector<std::string>{"END", "", "a statement"}), Ordered(l));
}

TEST(ExpectedTokenOrder, ShortOrIncompleteGroupsStay) {
  GLRExpectedTokenList l;
  const char* words[] = {"SELECT", "DELETE", "CREATE", "ALTER"};
  int t = 1;
  for (const char* w : words) l.AddToken(w, t++, 0, 1);
  EXPECT_EQ(4u, Ordered(l).size());
  GLRExpectedTokenList m;
  const char* many[] = {"SELECT", "DELETE", "CREATE", "INSERT", "UPDATE", "MERGE", "DROP", "GRANT", "REVOKE"};
  for (const char* w : many) m.AddToken(w, t++, 0, 1);
  EXPECT_EQ(9u, Ordered(m).size());
}

TEST(ExpectedTokenOrder, DatatypeAndIntroducerGroups) {
  GLRExpectedTokenList l;
  const char* words[] = {"CHARACTER", "BINARY", "NUMBER", "VARCHAR", "INTEGER", "DECIMAL", "FLOAT", "DOUBLE"};
  int t = 1;
  for (const char* w : words) l.AddToken(w, t++, 0, 1);
  EXPECT_EQ((std::vector<std::string>{"a datatype"}), Ordered(l));
  NiceList n;
  const char* intro[] = {"_ASCII", "_LATIN1", "_UTF8", "_UTF16", "_UCS2", "_BIG5", "_SJIS", "_EUCKR"};
  for (const char* w : intro) n.AddToken(w, t++, 0, 1);
  EXPECT_EQ((std::vector<std::string>{"a character set introducer"}), Ordered(n));
}

TEST(ExpectedTokenOrder, EmptyListAndClearing) {
  GLRExpectedTokenList l;
  EXPECT_TRUE(Ordered(l).empty());
  l.AddToken("A", 1, 0, 1);
  l.SetState(7);
  EXPECT_EQ(1u, Ordered(l).size());
  l.ClearAll();
  EXPECT_EQ(0, l.GetState());
  EXPECT_EQ(0u, l.GetCount());
  EXPECT_TRUE(Ordered(l).empty());
}

// The ordering is kept between reads and made again after every change of
// the tokens (a message reads it for each of its texts).
TEST(ExpectedTokenOrder, KeptBetweenReadsAndRedoneAfterEachChange) {
  GLRExpectedTokenList l;
  l.AddToken("B", 1, 0, 1);
  l.AddToken("A", 2, 0, 1);
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Ordered(l));
  EXPECT_EQ(l.GetOrderedTokenList(), l.GetOrderedTokenList());
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Ordered(l));
  l.AddToken("C", 3, 1, 2);
  EXPECT_EQ((std::vector<std::string>{"C", "", "A", "B"}), Ordered(l));
  delete l.TakeToken(0);
  EXPECT_EQ((std::vector<std::string>{"C", "", "A"}), Ordered(l));
  l.AppendToken(new GLRExpectedToken("D", 4, 0, 1));
  EXPECT_EQ((std::vector<std::string>{"C", "", "A", "D"}), Ordered(l));
  l.ClearAll();
  EXPECT_TRUE(Ordered(l).empty());
  l.AddToken("E", 5, 0, 1);
  EXPECT_EQ((std::vector<std::string>{"E"}), Ordered(l));
}

// Tokens the list makes live in its blocks, tokens appended from outside on
// their own: over several blocks, refills, takes and appends every token
// keeps its fields, a taken token belongs to the caller (deleted here) and
// the list frees the rest (the sanitizer build sees a wrong delete or leak).
TEST(ExpectedTokenOrder, TokensOverSeveralBlocksKeepTheirFieldsAndOwners) {
  // A list keeps the names it is given (grammar constants): they outlive it.
  std::vector<std::string> names;
  for (int i = 0; i < 16 + 40 * 2; ++i) names.push_back("T" + std::to_string(i));
  GLRExpectedTokenList l;
  for (int round = 0; round < 3; ++round) {
    int count = 16 + 40 * round;  // the first block, then several
    for (int i = 0; i < count; ++i) l.AddToken(names[static_cast<std::size_t>(i)].c_str(), i, i % 3, 1 + i % 2);
    l.AppendToken(new GLRExpectedToken("OUT", 1000, 0, 1));
    ASSERT_EQ(static_cast<unsigned int>(count + 1), l.GetCount());
    for (int i = 0; i < count; ++i) {
      GLRExpectedToken* t = l.GetToken(static_cast<unsigned int>(i));
      EXPECT_EQ("T" + std::to_string(i), t->m_name.data());
      EXPECT_EQ(i, t->m_token);
      EXPECT_EQ(i % 3, t->m_reductions);
      EXPECT_EQ(1 + i % 2, t->m_kind);
    }
    GLRExpectedToken* taken = l.TakeToken(1);
    EXPECT_EQ(1, taken->m_token);
    EXPECT_STREQ("T1", taken->m_name.data());
    delete taken;
    delete l.TakeToken(static_cast<unsigned int>(count - 1));  // the appended one
    EXPECT_TRUE(l.HasToken(0));
    EXPECT_FALSE(l.HasToken(1));
    EXPECT_FALSE(l.HasToken(1000));
    l.AddToken("AFTER", 2000, 0, 1);  // refills the taken token's slot
    EXPECT_EQ(2000, l.GetToken(static_cast<unsigned int>(count - 1))->m_token);
    if (round < 2) l.ClearAll();
  }
  l.AppendToken(new GLRExpectedToken("LAST", 3000, 0, 1));
}

// Room reserved ahead, on a new list and on one refilled after ClearAll,
// fewer or more tokens added than reserved, the last block full or not: the
// records keep their fields, and each is made and destroyed once.
TEST(ExpectedTokenOrder, ReservedRoomHoldsTokensAsAddedOnes) {
  std::vector<std::string> names;
  for (int i = 0; i < 400; ++i) names.push_back("R" + std::to_string(i));
  struct Step {
    unsigned int reserve;
    int add;
  };
  struct Case {
    const char* what;
    std::vector<std::vector<Step>> rounds;  // ClearAll between rounds
  };
  const std::vector<Case> cases = {
      {"exact room on a new list", {{{30, 30}}}},
      {"fewer tokens than reserved", {{{100, 3}}, {{100, 100}}}},
      {"more tokens than reserved", {{{5, 40}}}},
      {"nothing reserved", {{{0, 20}}, {{0, 50}}}},
      {"full first block, then room", {{{0, 8}, {100, 100}}}},
      {"room asked with the last block half used", {{{0, 3}, {100, 100}}, {{200, 200}}}},
      {"refilled lists grow past their records", {{{10, 10}}, {{60, 60}}, {{300, 300}}, {{1, 2}}}},
  };
  for (const Case& c : cases) {
    GLRExpectedTokenList l;
    for (const std::vector<Step>& round : c.rounds) {
      int n = 0;
      for (const Step& step : round) {
        l.Reserve(step.reserve);
        for (int i = 0; i < step.add; ++i, ++n) l.AddToken(names[static_cast<std::size_t>(n)].c_str(), n, n % 5, 1 + n % 4);
      }
      ASSERT_EQ(static_cast<unsigned int>(n), l.GetCount()) << c.what;
      for (int i = 0; i < n; ++i) {
        GLRExpectedToken* t = l.GetToken(static_cast<unsigned int>(i));
        EXPECT_EQ(names[static_cast<std::size_t>(i)], t->m_name.data()) << c.what;
        EXPECT_EQ(i, t->m_token) << c.what;
        EXPECT_EQ(i % 5, t->m_reductions) << c.what;
        EXPECT_EQ(1 + i % 4, t->m_kind) << c.what;
      }
      l.ClearAll();
    }
    l.AddToken("KEPT", 7, 0, 1);  // the list goes with a token in it
  }
}

// The group name against its plain definition: the entries joined, each
// with a blank on either side, and the words searched in the joined text.
TEST(ExpectedTokenOrder, GroupNameAsTheJoinedTextShowsIt) {
  auto plain = [](const std::vector<std::string>& e) -> const char* {
    std::string j;
    for (const std::string& t : e) j += " " + t + " ";
    if (j.size() <= 50) return nullptr;
    auto has = [&j](const char* w) { return j.find(w) != std::string::npos; };
    if (has(" SELECT") && has(" DELETE ") && has(" CREATE ") && has(" ALTER ")) return "a statement";
    if (has(" _ASCII ") && has(" _LATIN1 ") && has(" _UTF8 ")) return "a character set introducer";
    if (has(" CHARACTER ") && has(" BINARY ") && has(" NUMBER ")) return "a datatype";
    return nullptr;
  };
  const std::vector<std::vector<std::string>> groups = {
      {"SELECT", "DELETE", "CREATE", "ALTER", "UPDATE", "INSERT", "MERGE"},
      {"SELECTIVITY", "DELETE", "CREATE", "ALTER", "UPDATE", "INSERT", "MERGE"},  // a word starting SELECT
      {"SELECT", "DELETED", "CREATE", "ALTER", "UPDATE", "INSERT", "MERGE"},      // DELETE must be whole
      {"SELECT", "DELETE", "CREATE", "ALTERING", "UPDATE", "INSERT", "MERGE"},
      {"SELECT", "DELETE", "CREATE", "ALTER"},                                    // 50 bytes or fewer
      {"WITH SELECT", "DELETE ALL", "OR CREATE OR", "ALTER", "UPDATE", "INSERT"},  // words inside entries
      {"XSELECT", "DELETE", "CREATE", "ALTER", "UPDATE", "INSERT", "MERGE", "X"},
      {" SELECT", "DELETE ", "  CREATE  ", "ALTER", "UPDATE", "INSERT", "MERGE"},  // blanks around entries
      {"_ASCII", "_LATIN1", "_UTF8", "_UTF16", "_BIG5", "_EUCJPMS", "_KOI8R"},
      {"_ASCII", "_LATIN1", "_UTF8MB4", "_UTF16", "_BIG5", "_EUCJPMS", "_KOI8R"},
      {"CHARACTER", "BINARY", "NUMBER", "VARCHAR2", "DATE", "TIMESTAMP", "CLOB"},
      {"CHARACTER VARYING", "BINARY", "NUMBER", "VARCHAR2", "DATE", "TIMESTAMP"},  // CHARACTER then a blank
      {"SELECT", "DELETE", "CREATE", "ALTER", "CHARACTER", "BINARY", "NUMBER", "_ASCII", "_LATIN1", "_UTF8"},
      {"CHARACTER", "BINARY", "NUMBER", "_ASCII", "_LATIN1", "_UTF8", "VARCHAR2"},
      {"select", "delete", "create", "alter", "update", "insert", "merge", "upsert"},  // case kept
      {"", "SELECT", "", "DELETE", "CREATE", "ALTER", "", "UPDATE", "INSERT", "MERGE"},
  };
  for (const std::vector<std::string>& g : groups) {
    std::vector<const char*> texts;
    std::vector<unsigned long> lengths;
    texts.push_back("BEFORE");  // the group is a range of the entries
    lengths.push_back(6);
    for (const std::string& t : g) {
      texts.push_back(t.c_str());
      lengths.push_back(t.size());
    }
    const char* want = plain(g);
    const char* got = ExpectedTokenGroupName(texts.data(), lengths.data(), 1, texts.size());
    std::string label = g.front() + " " + g.back();
    if (want == nullptr) {
      EXPECT_EQ(nullptr, got) << label;
    } else {
      EXPECT_STREQ(want, got) << label;
    }
  }
}

// The rows of many states of one grammar (more than the cache's first
// table holds) are found, kept and found again unchanged: state s shifts the
// tokens 0 to s % 8 (its row starts at 1 + 8 * (s % 8)).
TEST(ExpectedRows, ManyStatesFoundOnceAndKept) {
  static int check[80];
  static int table[80];
  static const char* names[8] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (int i = 0; i < 80; ++i) check[i] = -1;
  for (int b = 0; b < 8; ++b)
    for (int k = 0; k <= b; ++k) check[1 + 8 * b + k] = k;
  const int kStates = 20000;
  static std::vector<int> sindex(kStates), zero(kStates, 0);
  for (int s = 0; s < kStates; ++s) sindex[static_cast<std::size_t>(s)] = 1 + 8 * (s % 8);
  GLRRowTables t{sindex.data(), zero.data(), zero.data(), table, check, table, names, 7, 72};
  std::vector<int> scratch;
  std::vector<const int*> first(kStates);
  for (int round = 0; round < 2; ++round) {
    for (int s = 0; s < kStates; ++s) {
      GLRExpectedRows rows;
      GLRFindExpectedRows(t, s, rows, scratch);
      ASSERT_EQ(0u, rows.conflict_count);
      ASSERT_EQ(0u, rows.reduce_count);
      ASSERT_EQ(static_cast<unsigned int>(s % 8 + 1), rows.shift_count) << s;
      for (unsigned int k = 0; k < rows.shift_count; ++k) ASSERT_EQ(static_cast<int>(k), rows.shift[k]);
      if (round == 0)
        first[static_cast<std::size_t>(s)] = rows.shift;
      else
        ASSERT_EQ(first[static_cast<std::size_t>(s)], rows.shift) << s;  // kept, not found again
    }
  }
}

// Short and long lists (sorted two ways) keep the first of names equal but
// for case, and order ranks and names alike.
TEST(ExpectedTokenOrder, FirstOfEqualNamesKeptInShortAndLongLists) {
  for (int filler : {0, 3, 40}) {
    GLRExpectedTokenList l;
    int t = 1;
    l.AddToken("from", t++, 0, 1);
    std::vector<std::string> names;  // outlive the list, which keeps them
    for (int i = 0; i < filler; ++i) names.push_back("K" + std::to_string(100 + i));
    for (int i = 0; i < filler; ++i) l.AddToken(names[static_cast<std::size_t>(i)].c_str(), t++, 0, 1);
    l.AddToken("FROM", t++, 0, 1);
    l.AddToken("From", t++, 1, 2);
    l.AddToken("AND", t++, 0, 1);
    std::vector<std::string> expected{"From", "", "AND", "from"};
    for (int i = 0; i < filler; ++i) expected.push_back("K" + std::to_string(100 + i));
    EXPECT_EQ(expected, Ordered(l)) << filler;
  }
}

TEST(ExpectedTokenOrder, HiddenTokensAreLeftOut) {
  NiceList l;
  l.AddToken("SubstitutionVariable", 1, 0, 1);
  l.AddToken("ZK7PRAGMA", 2, 0, 1);
  l.AddToken("___", 3, 0, 1);
  l.AddToken("SELECT", 4, 0, 1);
  l.AddToken("end-of-file", 0, 0, 0);
  EXPECT_EQ((std::vector<std::string>{"end-of-input", "SELECT"}), Ordered(l));
}

TEST(DisplayName, CommonParserNames) {
  const char* cases[][2] = {
      {"'~'", "~"},
      {"'('", "("},
      {"ABSOLUTE_", "ABSOLUTE"},
      {"C_", "C"},
      {"___", ""},
      {"SubstitutionVariable", ""},
      {"ZK7_CANNED_SLASH", ""},
      {"Hash_Comment", "Hash_Comment"},
      {"Dash_Comment", "--single-line-comment"},
      {"Block_Comment", "/*multi-line-comment*/"},
      {"end-of-file", "end-of-input"},
      {"UnicodeStringLiteral", "unicode-string"},
      {"UnknownToken", "UNKNOWNTOKEN"},
      {"plsql_DotDot", "PLSQL_DOTDOT"},
      {"_ASCII", "_ASCII"},
      {"Assign", ":="},
      {"PgSqlUnaryOperator", "@-@  @@"},
      {"BackSlash_N", "\\N"},
      {"CASE_when", "CASE"},
      {"SELECT", "SELECT"},
      {"Identifier", "identifier"},
      {"BinaryStringLiteral", "BinaryStringLiteral"},
      {"", ""},
      // Neighbours of table names in the lookup's order: a prefix, an
      // extension and the first and last names match only themselves.
      {"Cat", "||"},
      {"Ca", "Ca"},
      {"Cats", "Cats"},
      {"CaretAndAssign__", "^="},
      {"AtIdentifie", "AtIdentifie"},
      {"AtAtIdentifier", "global-variable"},
      {"AmpersandAmpersand", "&&"},
      {"Ampersand", "Ampersand"},
      {"ZK7_OTHER", ""},
      {"ZK7_OTHERS", "ZK7_OTHERS"},
      {"ZK7_OTHE", "ZK7_OTHE"},
      {"WITH_sc", "WITH"},
      {"WITH_s", "WITH_s"},
      // Upper-cased into the view's scratch: past its inline room, and a
      // pair of quotes with nothing between them.
      {"a_lower_case_token_name_that_is_longer_than_sixty_four_bytes_in_all",
       "A_LOWER_CASE_TOKEN_NAME_THAT_IS_LONGER_THAN_SIXTY_FOUR_BYTES_IN_ALL"},
      {"''", ""},
      {"'", "'"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(c[1], AnyParserDisplayName(GLRString(c[0])).data()) << c[0];
    // The view tells the same name, a hidden one by a null text (it may
    // point into the name, which therefore outlives it).
    const GLRString name(c[0]);
    DisplayNameScratch scratch;
    DisplayNameView view = AnyParserDisplayNameView(name, scratch);
    if (c[1][0] == '\0') {
      EXPECT_EQ(nullptr, view.text) << c[0];
    } else {
      ASSERT_NE(nullptr, view.text) << c[0];
      EXPECT_EQ(std::string(c[1]), std::string(view.text, view.length)) << c[0];
    }
  }
  // A name is compared up to a zero byte, as a C text.
  EXPECT_STREQ("||", AnyParserDisplayName(GLRString("Cat\0x", 5)).data());
  // Plain lists show grammar names unchanged.
  GLRExpectedTokenList plain;
  EXPECT_STREQ("end-of-file", plain.NiceToken(GLRString("end-of-file")).data());
  // A plain list's view is its NiceToken: shown to the first zero byte,
  // hidden only when empty.
  DisplayNameScratch scratch;
  const GLRString cat("Cat\0x", 5);
  DisplayNameView view = plain.NiceTokenView(cat, scratch);
  ASSERT_NE(nullptr, view.text);
  EXPECT_EQ(std::string("Cat"), std::string(view.text, view.length));
  EXPECT_EQ(nullptr, plain.NiceTokenView(GLRString(""), scratch).text);
}

TEST(DisplayName, TableHoldsEveryListedName) {
  EXPECT_EQ(109u, AnyParserDisplayNameCount());
}

}  // namespace
}  // namespace ZK7NS
