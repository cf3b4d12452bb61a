// Parser values: values without node, children, renames, version marks,
// categories, uniqueness entries, counts, list comparison, language-extension
// checks and the alternate text.
#include "doc_fixture.h"
#include "model/altstring.h"
#include "model/categories.h"
#include "model/useq.h"
#include "model/version_dep.h"

namespace zk7test {

// Helpers for values made without a parse: Text gives one that has a text but no node, and Alt
// reads the alternate text back as a std::string so that it can be compared and printed.
class ParserValue : public DocFixture {
 protected:
  YYToken Text(const char* text) {
    YYToken v = Value(nullptr);
    // The value keeps a pointer to the caller's characters with the length beside it, so the
    // string must outlive the value. It must not be null either, as strlen reads through it.
    v.text = text;
    v.len = std::strlen(text);
    return v;
  }
  std::string Alt(const YYToken& v) { return S(v.AltGetString()); }
};

TEST_F(ParserValue, ValueWithoutNodeChangesNothing) {
  Script("x");
  Node* x = Leaf(10068, "x");
  YYToken v = Value(x);
  // Assigning a number clears both pointers and keeps the number for comparison: GetID then
  // answers YY_NO_NODE although the value equals 9911. The text span is not touched.
  v = 9911;
  EXPECT_EQ(v.node, nullptr);
  EXPECT_EQ(v.token, nullptr);
  EXPECT_EQ(v.GetID(), YY_NO_NODE);
  EXPECT_TRUE(v == 9911u);
  EXPECT_FALSE(v != 9911u);
  EXPECT_EQ(S(v.GetText()), "x") << "its own text span";
  YYToken child = Value(Leaf(10068, "x"));
  // Without a node each call must still hand the value back, or the chain would break, and the
  // child must not gain a parent.
  v.Add(child).AddBefore(child).AddSupported("9.0", "t").Rename(10069).YYAddCat(
      40368, new (chunk()) ExprCat(40));
  // The token count is held in the value itself and cut to its ceiling, so 300 becomes 127 even
  // without a node.
  v.AddUSeq(1, 40001).AddAstCheckEvent(1).SetMinTokenCount(300);
  EXPECT_EQ(v.mintokencount, 127u);
  EXPECT_EQ(child.node->m_parent, nullptr);
  EXPECT_FALSE(v.CheckUSeqPresence(1));
  EXPECT_FALSE(v.SetUSeqDomainFor(5));
  EXPECT_EQ(v.FindChildWithID(10068), nullptr);
  EXPECT_EQ(v.GetChildCount(), 0u);
  EXPECT_EQ(v.GetChildCount(), 0u);
  v.IsSqlAzureOnly();
  EXPECT_EQ(MessageCount(), 0u);
}

TEST_F(ParserValue, AssigningANodeDropsTheToken) {
  Script("select");
  Node* leaf = Leaf(RPT_SELECT, "select");
  YYToken v = Value(leaf);
  YYToken lexed = v;
  ASSERT_EQ(lexed.token, leaf->m_first);
  Token other(chunk());
  other.SetID(RPT_SELECT);
  // From here the value's token and the node's first token are different objects, which lets the
  // test tell which of them a rename reaches.
  lexed.token = &other;
  lexed.Rename(10069);
  EXPECT_EQ(other.m_id, 10069u) << "the value's own token is renamed as well";
  lexed = leaf;
  EXPECT_EQ(lexed.token, nullptr);
  lexed.Rename(10068);
  EXPECT_EQ(leaf->m_id, 10068u);
  EXPECT_EQ(leaf->m_first->m_id, 10068u) << "the node's first token follows";
  EXPECT_EQ(other.m_id, 10069u);
}

TEST_F(ParserValue, RenameForms) {
  Script("a b");
  Node* a = Leaf(10068, "a");
  Node* inner = Inner(40470, {a});
  YYToken v = Value(Inner(40368, {inner, Leaf(RPT_SELECT, "b")}));
  // The form with two numbers acts on a matching id only: the node is 40368, not 40001, so nothing
  // changes.
  v.Rename(40001, 40002);
  EXPECT_EQ(v.GetID(), 40368u);
  v.RenameWithChildren(10068, 10069);
  EXPECT_EQ(a->m_id, 10069u) << "descendants renamed although the value's node does not match";
  v.RenameKeywordsToKeywordIdentifier();
  EXPECT_EQ(v.node->CountChildrenWithID(10069), 1u);
  YYToken w = Value(inner);
  w.RenameWithChildrenInSubNode(40470, 40471, 40470);
  EXPECT_EQ(inner->m_id, 40471u);
}

TEST_F(ParserValue, TextComparisons) {
  YYToken v = Text("SELECT");
  EXPECT_TRUE(v.HasValueCI("select"));
  // A match of the whole text needs equal lengths, a match of the beginning at least the length of
  // the prefix: SE is too short for sel.
  EXPECT_FALSE(Text("SELECTED").HasValueCI("select"));
  EXPECT_TRUE(Text("SELECTED").BeginsWithCI("sel"));
  EXPECT_FALSE(Text("SE").BeginsWithCI("sel"));
}

TEST_F(ParserValue, VersionMarks) {
  Script("a b");
  YYToken a = Value(Leaf(10068, "a"));
  YYToken b = Value(Leaf(10068, "b"));
  YYToken none = Value(nullptr);
  YYToken v = Value(Inner(40368, {a.node, b.node}));
  v.AddDeprecated("9.0", "", "deprecated thing");
  VersionDependency* d = v.node->GetFirstDependency();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(S(d->m_undoc), "");
  EXPECT_EQ(S(d->m_supported), "0");
  EXPECT_EQ(S(d->m_deprecated), "9.0");
  // Without a start node there is nothing to mark, so both forms return without an entry and the
  // count stays at the one from the deprecation.
  v.AddSupported("8.1.5", none, none, "nothing");
  v.AddSupported("8.1.5", none, "nothing");
  EXPECT_EQ(v.node->GetDependencyCount(), 1u);
  v.AddUndocumented("7.0", a, b, "span");
  d = d->GetNext(0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->m_first, a.node);
  EXPECT_EQ(d->m_last, b.node);
  // A version can come as a number: 1010 becomes the text 10.1.0.
  v.AddDependency(-1, 1010, -1, "", b, "numeric");
  EXPECT_EQ(S(v.node->GetLastDependency()->m_supported), "10.1.0");
  // The count of 3 is made up of the deprecation, the undocumented span and the numeric entry; the
  // nonfunctional mark adds none.
  v.AddNonfunctional("x", "y");
  EXPECT_EQ(v.node->GetDependencyCount(), 3u);
}

TEST_F(ParserValue, CategoriesUniquenessAndCounts) {
  Script("a");
  YYToken v = Value(Inner(40368, {Leaf(10068, "a")}));
  NodeCat* first = new (chunk()) ExprCat(164);
  // A second category for the same id is merged into the first object: 164 is 0xA4, and with the
  // high bit it becomes 0x800000A4.
  v.YYAddCat(40368, first).YYAddCat(40368, new (chunk()) ExprCat(0x80000000u));
  EXPECT_EQ(v.GetCat(), first);
  EXPECT_EQ(first->m_value, 0x800000A4u);
  v.AddUSeq(7, 289002);
  EXPECT_TRUE(v.SetUSeqDomainFor(289002));
  EXPECT_TRUE(v.CheckUSeqPresence(7));
  v.SetMaxNodeCount(5).SetMinTokenCount(300);
  ASSERT_NE(v.node->GetZkf(), nullptr);
  EXPECT_EQ(v.node->GetZkf()->counter2, 5u);
  EXPECT_EQ(v.node->GetZkf()->counter1, 127u);
  YYToken at = Value(v.node->GetFirstChildNode());
  // The two checks are opposites. Entry 7 is there, so the first one reports; entry 8 is not, so
  // the second one does. Both place the message at the leaf a.
  v.CheckUSeqIsNotPresent(7, "KEY", at);
  EXPECT_EQ(MessageCount(), 1u);
  v.CheckUSeqIsPresent(8, "OTHER", at);
  EXPECT_EQ(MessageCount(), 2u);
  EXPECT_EQ(MessageText(1), "ERROR on line 1, col 1, offset 0:\nOTHER is missing");
}

TEST_F(ParserValue, EqualListCount) {
  Script("a b c d e f g *");
  // Builds a list node of 40495 with one 40497 per item. With star the first item is a 40470 over
  // the asterisk and the others keep their letters.
  auto list = [&](int items, bool star) {
    std::vector<Node*> children;
    for (int i = 0; i < items; ++i) {
      Node* leaf = (star && i == 0) ? Inner(40470, {Leaf(10068, "*")})
                                    : Leaf(10068, std::string(1, static_cast<char>('a' + i)).c_str());
      children.push_back(Inner(40497, {Inner(40368, {leaf})}));
    }
    return Value(Inner(40496, {Inner(40495, children)}));
  };
  YYToken three = list(3, false);
  YYToken three2 = list(3, false);
  YYToken four = list(4, false);
  YYToken starred = list(3, true);
  YYToken none = Value(nullptr);
  // The result is 1 when nothing is to be complained about, 2 when the counts differ and 0 when
  // the list id is not found. A starred list fits a list of any length in either position, and a
  // value without a node also gives 1.
  EXPECT_EQ(YYToken::CheckEqualListCount(three, 40495, 0, 3, 40497, 0, three2, 40495, 0, 3, 40497, 0), 1);
  EXPECT_EQ(YYToken::CheckEqualListCount(three, 40495, 0, 3, 40497, 0, four, 40495, 0, 3, 40497, 0), 2);
  EXPECT_EQ(YYToken::CheckEqualListCount(starred, 40495, 0, 3, 40497, 0, four, 40495, 0, 3, 40497, 0), 1);
  EXPECT_EQ(YYToken::CheckEqualListCount(four, 40495, 0, 3, 40497, 0, starred, 40495, 0, 3, 40497, 0), 1);
  EXPECT_EQ(YYToken::CheckEqualListCount(three, 40495, 0, 3, 40497, 0, starred, 40495, 0, 3, 40497, 0), 1);
  EXPECT_EQ(YYToken::CheckEqualListCount(none, 40495, 0, 3, 40497, 0, three, 40495, 0, 3, 40497, 0), 1);
  EXPECT_EQ(YYToken::CheckEqualListCount(three, 40111, 0, 3, 40497, 0, three, 40495, 0, 3, 40497, 0), 0);
}

TEST_F(ParserValue, LanguageExtensionChecks) {
  Use(21, 16, true);  // an Azure chunk always starts with the SQL Azure subset
  Script("x\n    top    ");
  YYToken v = Value(Inner(40368, {Leaf(10068, "x"), Leaf(10068, "top")}));
  v.IsNotSqlAzure();
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(0),
            "ERROR on line 1, col 1, offset 0:\nRestricted by SQL Azure compatibility subset of TSQL");
  Message* m = MessageAt(0);
  EXPECT_EQ(S(m->m_onelinetext),
            "ERROR on line 1, col 1, offset 0: Restricted by SQL Azure compatibility subset of TSQL");
  EXPECT_EQ(m->m_ending, Location(2, 7, 8));
  EXPECT_EQ(S(m->m_source), "language extensions");
  v.IsSqlAzureOnly();
  EXPECT_EQ(MessageCount(), 1u) << "the bit is set: the only-check is content";

  Use(20, 0, true);
  v.IsSqlAzureOnly();
  ASSERT_EQ(MessageCount(), 2u);
  EXPECT_EQ(MessageText(1),
            "ERROR on line 1, col 1, offset 0:\nSQL Azure ONLY extensions found, not supported "
            "unless appropriate language extension flag set");
  v.IsNotSqlAzure();
  v.IsSybaseClustered();
  EXPECT_EQ(MessageCount(), 2u);
  // With all these bits set the only-checks stay quiet, and IsNotNORV is the one call that still
  // adds a message.
  Use(20, 16 | 64 | 1 | 2 | 4 | 8, true);
  v.IsSqlAzureOnly();
  v.IsODBC();
  v.IsEmbedded();
  v.IsDbInternal();
  v.IsDB2PlSql();
  v.IsNORVOnly();
  EXPECT_EQ(MessageCount(), 2u);
  v.IsNotNORV();
  EXPECT_EQ(MessageCount(), 3u);
}

TEST_F(ParserValue, OneCharacterNodeStartsAndEndsAtOnePlace) {
  Use(20, 0, true);
  Script("  x");
  YYToken v = Value(Leaf(10068, "x"));
  v.IsODBC();
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageAt(0)->m_start, MessageAt(0)->m_ending);
}

TEST(AltstringCapacity, PowersOfTwo) {
  struct {
    unsigned long n, cap;
  } cases[] = {{0, 32}, {32, 32}, {33, 64}, {63, 64}, {64, 128}, {1000, 1024}};
  // The result is a capacity. 32 is the least; above that it is the next power of two greater than
  // n, so 63 gives 64 but 64 gives 128.
  for (auto& c : cases) EXPECT_EQ(Altstring::alloc(c.n), c.cap) << c.n;
}

TEST_F(ParserValue, AlternateTextBuilding) {
  YYToken v = Value(nullptr);
  v.AltSetString("x", false);
  v.AltSetString("ab", true);
  EXPECT_EQ(Alt(v), "\"ab\"");
  v.AltSetString("a\"b\\", true);
  EXPECT_EQ(Alt(v), "\"a\\\"b\\\\\"");
  v.AltSetString("", false);
  EXPECT_FALSE(v.AltHaveString());
  // Nothing is added for an empty or null text, not even a pair of quotes.
  v.AltAddString("", true);
  v.AltAddString(nullptr, false);
  EXPECT_EQ(Alt(v), "");

  YYToken g = Value(nullptr);
  g.AltSetString("[g]{", false);
  YYToken x = Value(nullptr);
  x.AltSetString("x", false);
  YYToken y = Value(nullptr);
  y.AltSetString("y", false);
  // The comma is left out right after an opening brace, so x follows it directly and y gets one.
  // The absorbed value loses its text.
  g.AltAbsorbToList(x).AltAbsorbToList(y);
  EXPECT_EQ(Alt(g), "[g]{x,y");
  EXPECT_FALSE(x.AltHaveString());

  YYToken u = Value(nullptr);
  u.AltSetString("[g]{x}", false);
  y.AltSetString("y", false);
  // The new item goes in before the last closing brace, with a comma only if the braces already
  // hold something.
  u.AltAbsorbToUpperLevelList(y);
  EXPECT_EQ(Alt(u), "[g]{x,y}");
  u.AltSetString("[g]{}", false);
  y.AltSetString("y", false);
  u.AltAbsorbToUpperLevelList(y);
  EXPECT_EQ(Alt(u), "[g]{y}");
  u.AltSetString("open", false);
  y.AltSetString("y", false);
  u.AltAbsorbToUpperLevelList(y);  // no brace: must still end
  EXPECT_EQ(Alt(u), "open,y");

  YYToken d = Value(nullptr);
  d.AltSetString("t", false);
  YYToken empty = Value(nullptr);
  d.AltAbsorbAfterDot(empty);
  EXPECT_EQ(Alt(d), "t.");
  y.AltSetString("c", false);
  d.AltAbsorbAfterDot(y).AltAbsorbAlias(x);
  EXPECT_EQ(Alt(d), "t..c") << "the dot comes always";
  x.AltSetString("al", false);
  d.AltAbsorbAlias(x);
  EXPECT_EQ(Alt(d), "t..c al");

  YYToken n = Value(nullptr);
  n.AltBeginGroup("n").AltEndGroup();
  EXPECT_EQ(Alt(n), "[n]{}");
  // Beginning a group replaces the old text, and an empty name leaves out the brackets.
  n.AltBeginGroup("");
  EXPECT_EQ(Alt(n), "{");
  x.AltSetString("a,b", false);
  YYToken shared = x;  // a copy shares the text object
  x.AltPutInGroup("cols-values");
  EXPECT_EQ(Alt(x), "[cols-values]{a,b}");
  EXPECT_EQ(Alt(shared), "a,b") << "the previous object keeps its text";
  empty.AltPutInGroup("g");
  EXPECT_EQ(Alt(empty), "");

  YYToken grp = Value(nullptr);
  y.AltSetString("v", false);
  grp.AltAbsorbAsGroup("k", y);
  y.AltSetString("w", false);
  grp.AltAbsorbAsGroup("k", y);
  EXPECT_EQ(Alt(grp), "[k]{v},[k]{w}");

  YYToken many = Value(nullptr);
  YYToken p = Value(nullptr), q = Value(nullptr);
  p.AltSetString("p", false);
  q.AltSetString("q", false);
  many.AltAbsorb(p, q);
  EXPECT_EQ(Alt(many), "pq");
  EXPECT_FALSE(p.AltHaveString());
}

TEST_F(ParserValue, AlternateTextKeepsOnlyQueryGroups) {
  YYToken v = Value(nullptr);
  v.AltSetString(
      "[ins]{[op-r-SELECT]{a,[op-r-SELECT]{b}},x,[cols]{\"}\",[op-r-SELECT]{\"}{\",c}}}", false);
  // Only the outermost query groups are kept, joined by commas; a nested one stays inside its
  // parent. Braces between quotes do not count as group ends.
  v.AltExtractInlineSelects();
  EXPECT_EQ(Alt(v), "[op-r-SELECT]{a,[op-r-SELECT]{b}},[op-r-SELECT]{\"}{\",c}");
  v.AltSetString("[g]{x}", false);
  v.AltExtractInlineSelects();
  EXPECT_EQ(Alt(v), "");
}

TEST_F(ParserValue, LongAlternateTextGrows) {
  YYToken v = Value(nullptr);
  std::string expect;
  for (int i = 0; i < 200; ++i) {
    v.AltAddString("abcdefg", false);
    expect += "abcdefg";
  }
  EXPECT_EQ(Alt(v), expect);
  // 200 times 7 characters make 1400, and the next power of two above that is 2048.
  EXPECT_EQ(v.alt->m_capacity, 2048u);
}

}  // namespace zk7test

#include "parser/parserGLR.h"

namespace zk7test {

TEST(ParserValueTraits, EngineReachesTextAndPosition) {
  typedef ZK7NS::GLRValueTraits<YYToken> Traits;
  YYToken v{};
  EXPECT_EQ(v.node, nullptr) << "a value-initialised value is all zero";
  Traits::SetTokenNumber(v, 42);
  Traits::SetTextAndPosition(v, "abc", 3, 7, 120);
  // The length is not part of SetTextAndPosition, so it is set by hand before TextLength is asked.
  v.len = 3;
  EXPECT_EQ(v.tokennum, 42);
  EXPECT_EQ(Traits::Line(v), 3u);
  EXPECT_EQ(Traits::Column(v), 7u);
  EXPECT_EQ(Traits::Offset(v), 120u);
  EXPECT_EQ(Traits::TextLength(v), 3u);
  Traits::SetLineColumn(v, 4, 1);
  EXPECT_EQ(v.line, 4u);
  EXPECT_EQ(v.bytecol, 1u);
  EXPECT_STREQ(v.text, "abc");
}

}  // namespace zk7test
