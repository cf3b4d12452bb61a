// The ordering messages make of their expected tokens, against the list's
// own ordering, over lists of every shape the ordering treats apart.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "model/message.h"
#include "parser/expected_tokens.h"

namespace ZK7NS {
namespace {

class NiceList : public GLRExpectedTokenList {
 public:
  GLRString NiceToken(GLRString name) const override { return AnyParserDisplayName(name); }
};

// A list that hands out its names as views, as the dialects' lists do:
// into the display table, into the name, or into the scratch.
class ViewList : public GLRExpectedTokenList {
 public:
  GLRString NiceToken(GLRString name) const override { return AnyParserDisplayName(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

// Token-name tables as a grammar has them: they live as long as the process.
const char* const* GrammarNames(const std::vector<std::string>& names) {
  static std::deque<std::vector<std::string>> texts;
  static std::deque<std::vector<const char*>> tables;
  texts.push_back(names);
  tables.emplace_back();
  for (const std::string& n : texts.back()) tables.back().push_back(n.c_str());
  return tables.back().data();
}

std::vector<std::string> FromList(GLRExpectedTokenList& l) {
  std::vector<std::string> out;
  ZK7NSRK::DLList<GLRString>* o = l.GetOrderedTokenList();
  for (GLRString* s = o->GetFirst(); s != nullptr; s = o->GetNext()) out.push_back(s->data());
  return out;
}

std::vector<std::string> FromOrder(const GLRExpectedTokenList& l) {
  ExpectedTokenOrder order(&l);
  std::vector<std::string> out;
  for (unsigned int i = 0; i < order.Count(); ++i) {
    EXPECT_EQ(order.Length(i), std::string(order.Entry(i)).size());
    out.push_back(order.Entry(i));
  }
  return out;
}

struct Token {
  std::string name;
  int reductions;
};

// Lists of n generated tokens: names of a given length, reductions cycling.
std::vector<Token> Generated(int n, int name_length, int reduction_cycle) {
  std::vector<Token> out;
  for (int i = 0; i < n; ++i) {
    std::string name = "T" + std::to_string((i * 7919) % 1000);
    if (static_cast<int>(name.size()) < name_length) name.append(name_length - name.size(), 'x');
    out.push_back({name, reduction_cycle > 0 ? i % reduction_cycle : 0});
  }
  return out;
}

TEST(MessageExpectedOrder, SameEntriesAsTheListsOwnOrdering) {
  const std::vector<std::vector<Token>> cases = {
      {},
      {{"A", 0}},
      {{"select", 0}, {"FROM", 0}, {"WHERE", 1}, {"AND", 2}, {"from", 0}},  // duplicate ignoring case
      {{"X", 0}, {"X", 1}},                                                 // same name in two groups
      {{" B", 0}, {"A", 0}, {"  a", 0}},                                     // leading blanks skipped
      {{"A", 120}, {"B", -5}, {"C", 100}, {"D", 0}},                          // ranks outside two digits
      {{"SELECTABLE", 0}, {"selectablE", 0}, {"SELECTABLY", 0}, {"SELECTAB", 0}, {"SELECTA", 0},
       {"selectab", 0}, {"SELECTABLE_X", 1}, {"Selectable_x", 1}},          // alike past the first bytes
      {{"SELECT", 0}, {"DELETE", 0}, {"CREATE", 0}, {"ALTER", 0}, {"INSERT", 0}, {"UPDATE", 0},
       {"MERGE", 0}, {"DROP", 0}, {"GRANT", 0}, {"END", 1}},                  // a named group
      {{"CHARACTER", 0}, {"BINARY", 0}, {"NUMBER", 0}, {"VARCHAR", 0}, {"INTEGER", 0}, {"DECIMAL", 0},
       {"FLOAT", 0}, {"DOUBLE", 0}},
      {{"_ASCII", 0}, {"_LATIN1", 0}, {"_UTF8", 0}, {"_UTF16", 0}, {"_UCS2", 0}, {"_BIG5", 0},
       {"_SJIS", 0}, {"_EUCKR", 0}, {"Identifier", 3}, {"EOS", 3}, {"BEGIN2", 0}},  // hidden and display names
      Generated(33, 4, 3),     // sorted by merging
      Generated(65, 4, 0),     // more tokens than the ordering holds in place
      Generated(40, 60, 2),    // keys longer than its text buffer
      Generated(300, 30, 5),   // both
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    NiceList l;
    int number = 1;
    for (const Token& t : cases[c]) l.AddToken(t.name.c_str(), number++, t.reductions, 1);
    EXPECT_EQ(FromList(l), FromOrder(l)) << "case " << c;
    // The same tokens named from a grammar's table of display names, with
    // both kinds of list (each its own grammar: a table is made through the
    // grammar's list); the last token's name is a copy, not the grammar's
    // text, and one number is past the table's end: both found without it.
    std::vector<std::string> grammar{"end-of-file"};
    for (const Token& t : cases[c]) grammar.push_back(t.name);
    const unsigned int count = static_cast<unsigned int>(grammar.size());
    std::string copy = grammar.back();
    // Also every token the table's own, in the list's order and backwards.
    const char* const* made_names = GrammarNames(grammar);
    const char* const* viewed_names = GrammarNames(grammar);
    auto fill = [&](GLRExpectedTokenList& g, const char* const* names, bool own, bool backwards) {
      g.SetDisplayNames(DisplayNameTable::ForGrammar(names, count, g));
      EXPECT_NE(g.DisplayNames(), nullptr) << "case " << c;
      for (unsigned int k = 1; k < count; ++k) {
        const unsigned int t = backwards ? count - k : k;
        g.AddToken(!own && t + 1 == count ? copy.c_str() : names[t], static_cast<int>(t),
                   cases[c][t - 1].reductions, 1);
      }
      if (!own && count > 1) g.AddToken(names[1], static_cast<int>(count) + 5, 2, 1);
    };
    for (int shape = 0; shape < 3; ++shape) {
      const bool own = shape > 0, backwards = shape == 2;
      NiceList made;
      fill(made, made_names, own, backwards);
      EXPECT_EQ(FromList(made), FromOrder(made)) << "case " << c << " shape " << shape;
      ViewList viewed;
      fill(viewed, viewed_names, own, backwards);
      EXPECT_EQ(FromList(viewed), FromOrder(viewed)) << "case " << c << " shape " << shape;
    }
    Message m;
    GLRExpectedTokenList* owned = new NiceList;
    for (const Token& t : cases[c]) owned->AddToken(t.name.c_str(), number++, t.reductions, 1);
    m.SetExpectedTokens(owned);
    EXPECT_EQ(std::string(Message::FormatExpectedTokenText(owned->GetOrderedTokenList()).data()),
              std::string(m.MakeExpectedTokenListText().data()))
        << "case " << c;
    EXPECT_EQ(std::string(Message::FormatExpectedTokenXml(owned->GetOrderedTokenList()).data()),
              std::string(m.MakeExpectedTokenListXml().data()))
        << "case " << c;
  }
}

TEST(MessageExpectedOrder, DisplayNameTableOfAGrammar) {
  const char* const* names = GrammarNames({"end-of-file", "Identifier", "BEGIN2", "select", "'x'", "FROM_"});
  ViewList l;
  const DisplayNameTable* table = DisplayNameTable::ForGrammar(names, 6, l);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table, DisplayNameTable::ForGrammar(names, 6, l));  // made once
  EXPECT_EQ(DisplayNameTable::ForGrammar(names, 5, l), nullptr);  // not the grammar's count
  struct Row {
    int token;
    const char* shown;  // null: hidden
  };
  const Row rows[] = {{0, "end-of-input"}, {1, "identifier"}, {2, nullptr}, {3, "SELECT"}, {4, "X"}, {5, "FROM"}};
  for (const Row& r : rows) {
    const DisplayNameEntry* e = table->Find(r.token, names[r.token]);
    ASSERT_NE(e, nullptr) << r.token;
    if (r.shown == nullptr) {
      EXPECT_EQ(e->text, nullptr) << r.token;
      continue;
    }
    ASSERT_NE(e->text, nullptr) << r.token;
    EXPECT_EQ(std::string(e->text, e->length), r.shown) << r.token;
  }
  std::string copy = names[3];
  EXPECT_EQ(table->Find(3, copy.c_str()), nullptr);  // a name that is not the grammar's own
  EXPECT_EQ(table->Find(-1, names[0]), nullptr);
  EXPECT_EQ(table->Find(6, names[0]), nullptr);
}

TEST(MessageExpectedOrder, DisplayNameTableMadeOnceAcrossThreads) {
  const char* const* names = GrammarNames({"end-of-file", "Identifier", "select", "from"});
  ViewList l;
  std::vector<const DisplayNameTable*> found(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < found.size(); ++i)
    threads.emplace_back([&, i]() { found[i] = DisplayNameTable::ForGrammar(names, 4, l); });
  for (std::thread& t : threads) t.join();
  ASSERT_NE(found[0], nullptr);
  for (const DisplayNameTable* t : found) EXPECT_EQ(t, found[0]);
}

TEST(MessageExpectedOrder, NoListNoEntries) {
  ExpectedTokenOrder none(nullptr);
  EXPECT_FALSE(none.HasList());
  EXPECT_EQ(0u, none.Count());
  Message m;
  EXPECT_EQ(std::string(m.MakeExpectedTokenListText().data()), "");
  EXPECT_EQ(std::string(m.MakeExpectedTokenListXml().data()), "");
}

}  // namespace
}  // namespace ZK7NS
