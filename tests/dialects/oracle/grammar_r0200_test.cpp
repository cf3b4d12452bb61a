// Rules 200..599 of the Oracle grammar through the deep parse: table
// expressions, INTO lists, call arguments with their function-name checks,
// built-in type names, CREATE RESTORE POINT and CREATE TRIGGER. (Statements,
// names and expressions around them come from temporary stand-in rules until
// their own ranges are written.)
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/ora_actions_standin.h"
#include "dialects/oracle/ora_parser.h"
#include "model/kind_names.h"

using namespace ZK7NS;

namespace {

struct OraGrammar200 : ::testing::Test {
  int chunk_storage = 0;
  Chunk* chunk = reinterpret_cast<Chunk*>(&chunk_storage);
  OraParser p;
  std::string text;

  void SetUp() override { ap_chunk_Register_standin(chunk, 10, nullptr); }
  void TearDown() override {
    ora_action_records_clear_standin(chunk);
    ap_chunk_Release_standin(chunk);
  }
  bool Parse(const std::string& t) {
    text = t;
    ora_action_records_clear_standin(chunk);
    ap_chunk_RemoveMessages_standin(chunk);
    ap_chunk_CleanupAstAndTokens_standin(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(false, chunk, 0);
  }
  // The tree as kind names; tokens as their text.
  static std::string Shape(const Node* n) {
    if (n == nullptr) return "-";
    unsigned int c = ap_node_ChildCount_standin(n);
    unsigned int k = ap_node_Kind_standin(n);
    if (c == 0 && k < 40001) {
      Token* t = ap_node_FirstToken_standin(n);
      return t != nullptr ? std::string(ap_token_Text_standin(t), ap_token_TextLength_standin(t)) : "?";
    }
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    s += "(";
    for (unsigned int i = 0; i < c; ++i) s += (i ? " " : "") + Shape(ap_node_ChildAt_standin(n, i));
    return s + ")";
  }
  std::string Tree() { return Shape(ap_chunk_Root_standin(chunk)); }
  // The token kind of the first token with this text (0: none).
  unsigned int KindOf(const std::string& word) {
    for (unsigned int i = 0; i < ap_chunk_TokenCount_standin(chunk); ++i) {
      Token* t = ap_chunk_TokenAt_standin(chunk, i);
      if (std::string(ap_token_Text_standin(t), ap_token_TextLength_standin(t)) == word) return ap_token_Kind_standin(t);
    }
    return 0;
  }
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount_standin(chunk); ++i) {
      Message* m = ap_chunk_MessageAt_standin(chunk, i);
      std::string full = ap_message_Text_standin(m);
      std::size_t nl = full.rfind('\n');
      if (!out.empty()) out += "|";
      out += std::to_string(ap_message_Severity_standin(m)) + ":" + (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
  // Version notes as undocumented/supported/deprecated/hint/text@covered text.
  std::string Notes() {
    std::string out;
    for (const auto& n : ora_action_records_standin(chunk).notes) {
      if (!out.empty()) out += "|";
      out += n.undocumented + "/" + n.supported + "/" + n.deprecated + "/" + n.hint + "/" + n.text + "@" + Span(n);
    }
    return out;
  }
  static std::string Span(const OraVersionNote_standin& n) {
    const Node* from = n.from != nullptr ? n.from : n.node;
    const Node* to = n.to != nullptr ? n.to : n.node;
    Token* a = ap_node_FirstToken_standin(from);
    Token* b = ap_node_LastToken_standin(to);
    if (a == nullptr || b == nullptr) return "?";
    const char* s = ap_token_Text_standin(a);
    const char* e = ap_token_Text_standin(b) + ap_token_TextLength_standin(b);
    return e >= s ? std::string(s, static_cast<std::size_t>(e - s)) : "?";
  }
  std::string Contains(const std::string& part) {
    std::string t = Tree();
    return t.find(part) != std::string::npos ? "" : t;
  }
};

struct Case {
  const char* input;
  const char* tree_part;  // a part of the tree
  const char* notes;      // all version notes
  const char* messages;   // all messages
};

void RunCases(OraGrammar200& g, const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_TRUE(g.Parse(c->input)) << c->input << " " << g.Messages();
    EXPECT_EQ(g.Contains(c->tree_part), "") << c->input << " lacks " << c->tree_part;
    EXPECT_EQ(g.Notes(), c->notes) << c->input;
    EXPECT_EQ(g.Messages(), c->messages) << c->input;
  }
}

}  // namespace

TEST_F(OraGrammar200, Probe) {
  for (const char* s : {
      "select cast(x as number) from tb",
      "select cast(x as long) from tb",
      "select cast(x as long varchar) from tb",
      "select cast(x as long raw) from tb",
      "select cast(x as sys.anydata) from tb",
      "select cast(x as anydata.foo) from tb",
      "select cast(x as uritype.foo) from tb",
      "select cast(x as sys.uritype) from tb",
      "select cast(x as pls) from tb",
      "select cast(x as rnumber) from tb",
      "select cast(x as number) from tb",
      "select treat(x as number) from tb",
      "select upper(x as number) from tb",
      "select xmlforest(a as x, b as y) from tb",
      "select upper(a as x) from tb",
      "select upper(a x) from tb",
      "select xmlforest(a x) from tb",
      "select first_value(x ignore nulls) from tb",
      "select max(x ignore nulls) from tb",
      "select f(a => 1, b => 2) from tb",
      "select f(distinct x) from tb",
      "select chr(x using nchar_cs) from tb",
      "select upper(x using nchar_cs) from tb",
      "select decompose(x canonical) from tb",
      "select upper(x canonical) from tb",
      "select substr(a from b) from tb",
      "select extract(x from b) from tb",
      "select cluster_id(m using *) from tb",
      "select prediction(m cost model using *) from tb",
      "select feature_set(m using *) from tb",
      "select upper(m using *) from tb",
      "select xmlattributes(entityescaping a, b) from tb",
      "select upper(entityescaping a) from tb",
      "select xmlelement() from tb",
      "select f() from tb",
      "select x into a, b from tb",
      "select x bulk collect into a from tb",
      "from tb sample block (10, 5) seed",
      "from tb sample (10) seed (3)",
      "from table(x) (+)",
      "from table(x)",
      "from the(select x from tb)",
      "from table(select x from tb) (+)",
      "from tb partition (p1)",
      "from tb partition for (1, 2)",
      "from tb@lnk",
      "lock table tb, tc in exclusive mode",
      "create restore point r as of scn 100 preserve",
      "create restore point r guarantee flashback database",
      "create or replace trigger tr before insert on x begin null; end;",
      "create trigger tr for insert on x compound trigger v number; before statement is begin null; end before statement; after each row is begin null; end after each row; end tr;",
      "create trigger tr for insert or update on x forward crossedition follows a, b.c enable compound trigger instead of each row is begin null; end instead of each row; end;",
      "select xmlserialize(content x encoding 'UTF-8') from tb",
      "select xmlserialize(content x as blob encoding 'UTF-8' indent size = 2 hide defaults) from tb",
      "select xmlparse(content x wellformed) from tb"}) {
    bool ok = Parse(s);
    std::printf("IN %s\n OK %d\n TREE %s\n NOTES %s\n MSG %s\n", s, ok, Tree().c_str(), Notes().c_str(), Messages().c_str());
  }
}
