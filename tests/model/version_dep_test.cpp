// Version dependencies: numeric codes to texts, accepted target versions,
// comparison, serialisation, spans over temporary lists and token marks.
#include "doc_fixture.h"
#include "model/version_dep.h"

namespace zk7test {

TEST(VersionVocabulary, NumbersToTexts) {
  // The text depends on both number and language: the unlisted number 123 gives "?" for language
  // 10 but an empty text for 30. The value with all bits set gives an empty text in each language
  // tried, unlike 0, which gives "0" for language 60.
  struct {
    unsigned int number, language;
    const char* text;
  } cases[] = {{815, 10, "8.1.5"}, {650, 10, "6.5"},   {123, 10, "?"},  {123, 30, ""},
               {0, 60, "0"},       {1020, 10, "10.2.0"}, {401, 30, "4.1.0"}, {900, 20, "9.0"},
               {0xFFFFFFFFu, 10, ""}, {0xFFFFFFFFu, 20, ""}, {0xFFFFFFFFu, 30, ""},
               {0xFFFFFFFFu, 50, ""}, {0xFFFFFFFFu, 60, ""}, {0, 21, "?"}, {815, 21, "?"},
               {815, 40, ""}};
  for (auto& c : cases)
    EXPECT_EQ(S(VersionDependency::convert_to_string(c.number, c.language)), c.text)
        << c.number << "/" << c.language;
}

TEST(VersionVocabulary, AcceptedTargetVersions) {
  // Acceptance goes by the exact text, not by numeric value: language 20 takes 8.0 but refuses
  // 8.0.0, although CompareVersions treats such a pair as equal. Languages 30 and 70 accept even
  // texts that are not versions, and 99 refuses a well-formed one.
  struct {
    const char* text;
    unsigned int language;
    bool ok;
  } cases[] = {{"11.2.0", 10, false}, {"10.2.0", 10, true}, {"0", 10, true},
               {"8.0", 20, true},     {"8.0.0", 20, false}, {"9.7.0", 40, false},
               {"9.2.0", 40, true},   {"anything", 30, true}, {"7.3.0", 41, true},
               {"7.2.0", 41, false},  {"x", 70, true},      {"8.0", 99, false}};
  for (auto& c : cases)
    EXPECT_EQ(VersionDependency::IsVersionValueOK(c.text, c.language), c.ok)
        << c.text << "/" << c.language;
}

TEST(VersionVocabulary, Comparison) {
  // Parts are compared as numbers, so 10 beats 9 where a text comparison would not. The last
  // argument limits how many parts count, and with 0 any two versions are equal. A missing part
  // counts as 0, and a dash or colon separates parts just as a period does.
  EXPECT_EQ(VersionDependency::CompareVersions("10.2.0", "9.2.0", 3), 1);
  EXPECT_EQ(VersionDependency::CompareVersions("8.1.7", "8.1", 3), 1);
  EXPECT_EQ(VersionDependency::CompareVersions("5.0", "5.0.0", 3), 0);
  EXPECT_EQ(VersionDependency::CompareVersions("1", "2", 0), 0);
  EXPECT_EQ(VersionDependency::CompareVersions("7-3:1", "7.3.2", 3), -1);
}

TEST(VersionVocabulary, CatalogueAndSupportedRange) {
  EXPECT_EQ(VersionDependency::m_VersionTagCount, 109u);
  const VersionTag* t = VersionDependency::m_VersionTagStringTable;
  unsigned int lowest = VersionDependency::GetLowestSupportedVersion(30);
  unsigned int highest = VersionDependency::GetHighestSupportedVersion(30);
  const char* low = nullptr;
  const char* high = nullptr;
  // The range functions return codes, so the texts have to be looked up; an entry with code 0 ends
  // the table. If a code is not found, its pointer stays null and the comparison below fails.
  for (unsigned int i = 0; t[i].code != 0; ++i) {
    if (t[i].code == lowest) low = t[i].version;
    if (t[i].code == highest) high = t[i].version;
  }
  EXPECT_STREQ(low, "3.2.3");
  EXPECT_STREQ(high, "5.1.24");
  EXPECT_EQ(VersionDependency::GetLowestSupportedVersion(12), 0x10001u);
  // Codes must be distinct, or a lookup by code like the one above would have more than one
  // answer.
  for (unsigned int i = 0; t[i].code != 0; ++i)
    for (unsigned int j = i + 1; t[j].code != 0; ++j) EXPECT_NE(t[i].code, t[j].code);
}

class VersionDependencyTest : public DocFixture {};

TEST_F(VersionDependencyTest, SerializeNamesTheSpannedNodes) {
  Script("a b");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* stmt = Inner(40277, {a, b});
  // The same node as first and last is printed once, while two different nodes are joined with an
  // ampersand. Empty version and action texts are left out, but txt is printed even when empty.
  VersionDependency one(chunk(), "", "9.0.1", "", "", stmt, stmt, "", 10);
  EXPECT_EQ(S(one.Serialize()), "support=\"9.0.1\", txt=\"\", RPN_Stmt");
  VersionDependency two(chunk(), "8.0", "", "9.0", "Use X", a, stmt, "T", 10);
  EXPECT_EQ(S(two.Serialize()),
            "undoc=\"8.0\", depr=\"9.0\", action=\"Use X\", txt=\"T\", RPT_Identifier_ & RPN_Stmt");
  // Without a first node the span is dropped altogether, so the last node given here is not kept
  // either.
  VersionDependency none(chunk(), "", "", "", "", nullptr, b, "t", 10);
  EXPECT_EQ(none.m_first, nullptr);
  EXPECT_EQ(none.m_last, nullptr);
  // The numeric form takes a single node, which becomes both ends of the span. Its numbers are
  // stored as texts: 1010 turns into 10.1.0, and the value with all bits set into an empty text.
  VersionDependency num(chunk(), 0xFFFFFFFFu, 1010u, 0xFFFFFFFFu, "", a, "n", 10);
  EXPECT_EQ(S(num.m_supported), "10.1.0");
  EXPECT_EQ(S(num.m_undoc), "");
  EXPECT_EQ(num.m_last, a);
}

// The five texts share one block: each reads back whole and apart from its
// neighbours, a missing one as "", a long one unshortened.
TEST_F(VersionDependencyTest, TextsReadBackAsGiven) {
  // The cases below keep bare pointers into this string, so it has to outlive them.
  const std::string longtext(300, 'x');
  const struct {
    const char* texts[5];  // undoc, supported, deprecated, action, text
  } cases[] = {
      {{"8.0", "9.0.1", "10.1", "Use Y", "the text"}},
      {{nullptr, nullptr, nullptr, nullptr, nullptr}},
      {{"", "", "", "", ""}},
      {{"", "11.2.0", nullptr, longtext.c_str(), "t"}},
      {{longtext.c_str(), "", longtext.c_str(), "", longtext.c_str()}},
  };
  Script("a");
  Node* a = Leaf(10068, "a");
  for (const auto& c : cases) {
    VersionDependency d(chunk(), c.texts[0], c.texts[1], c.texts[2], c.texts[3], a, a, c.texts[4], 10);
    const DepText* got[] = {&d.m_undoc, &d.m_supported, &d.m_deprecated, &d.m_action, &d.m_text};
    for (int i = 0; i < 5; ++i) {
      std::string want = c.texts[i] != nullptr ? c.texts[i] : "";
      // Even a text passed as null must give a readable pointer, since the next check reads it as
      // a terminated string.
      ASSERT_NE(got[i]->data(), nullptr) << i;
      // Reading up to the terminator shows whether a text runs on into its neighbour; length() is
      // checked separately because it could be wrong on its own.
      EXPECT_EQ(std::string(got[i]->data()), want) << i;
      EXPECT_EQ(got[i]->length(), want.size()) << i;
      EXPECT_EQ(got[i]->IsEmpty(), want.empty()) << i;
      EXPECT_EQ(S(*got[i]), want) << i;
    }
    std::string serialized = S(d.Serialize());
    EXPECT_NE(serialized.find("txt=\"" + std::string(c.texts[4] != nullptr ? c.texts[4] : "") + "\""),
              std::string::npos)
        << serialized;
  }
}

TEST_F(VersionDependencyTest, TemporaryListResolvesToTokenNodes) {
  Script("a b c");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* c = Leaf(10068, "c");
  // The nesting makes the search for the last node go down a level: the span must end at c, not at
  // the inner node around b and c. The end is passed as null, so both ends come from the temporary
  // list.
  Node* list = Inner(NODE_TEMP, {a, Inner(40470, {b, c})});
  VersionDependency d(chunk(), "", "1", "", "", list, nullptr, "", 10);
  EXPECT_EQ(d.m_first, a);
  EXPECT_EQ(d.m_last, c);
}

TEST_F(VersionDependencyTest, NodeOverloadsAndTokenMarks) {
  Script("a b c d");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* c = Leaf(10068, "c");
  Node* d = Leaf(10068, "d");
  Node* list = Inner(NODE_LIST, {b, c});
  // The span is resolved to b and c right away, so it does not depend on the list node once the
  // list is placed under root.
  list->AddDependency("", "9.2.0", "", "", "list");
  EXPECT_EQ(list->GetFirstDependency()->m_first, b);
  EXPECT_EQ(list->GetFirstDependency()->m_last, c);
  // The root already has one dependency without a call of its own, because the list's entry came
  // up with its children.
  Node* root = Inner(40275, {a, list, d});
  ASSERT_EQ(root->GetDependencyCount(), 1u);
  // With no node to attach to, the call adds nothing and the count stays at 1.
  root->AddDependency(0, 815, 0, "", nullptr, nullptr, "nothing");
  EXPECT_EQ(root->GetDependencyCount(), 1u);
  // A number 0 is stored as the text "0" and not as an empty one, which is why undoc and depr
  // appear in the output below.
  root->AddDependency(0, 815, 0, "", a, "num");
  EXPECT_EQ(root->GetDependencyCount(), 2u);
  EXPECT_EQ(S(root->SerializeVersionDependencies(1)),
            "\n    <support=\"9.2.0\", txt=\"list\", RPT_Identifier_ & RPT_Identifier_>"
            "\n    <undoc=\"0\", support=\"8.1.5\", depr=\"0\", txt=\"num\", RPT_Identifier_>");
  // Marking uses the supported version of the dependency whose span covers the token. Token d lies
  // outside both spans and reads "0".
  root->MarkTokensWithSqlVersion();
  EXPECT_EQ(S(a->m_first->GetSqlVersion()), "8.1.5");
  EXPECT_EQ(S(b->m_first->GetSqlVersion()), "9.2.0");
  EXPECT_EQ(S(c->m_first->GetSqlVersion()), "9.2.0");
  EXPECT_EQ(S(d->m_first->GetSqlVersion()), "0");
}

}  // namespace zk7test
