// Expressions, conditions, predicates, names, literals, primaries and calls
// of the Oracle grammar through the deep parse: tree shapes, expression
// categories, version notes and messages. Statements around them come from
// the temporary stand-in SELECT ... FROM ... WHERE ... until written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dialects/oracle/ora_parser.h"
#include "model/categories.h"
#include "model/kind_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

using namespace ZK7NS;

namespace {

struct OraExpr : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  OraParser p;
  std::string text;
  bool Parse(const std::string& t) {
    text = t;
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(false, chunk, 0);
  }
  // The tree as kind names; tokens as their text; with cats, an expression
  // category is written after the kind as [hex].
  std::string Shape(const Node* n, bool cats) {
    if (n == nullptr) return "-";
    unsigned int c = n->GetChildCount();
    unsigned int k = n->GetID();
    if (c == 0 && k < 40001) {
      Token* t = n->GetFirstToken();
      return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
    }
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    if (cats && n->GetCat() != nullptr && n->GetCat()->GetKind() == 4) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "[%x]", n->GetCat()->GetValue());
      s += buf;
    }
    s += "(";
    unsigned int i = 0;
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch, cats);
    return s + ")";
  }
  // The WHERE condition of "select * from t where <cond>".
  const Node* Where() {
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      if (std::string(RpNameOfKind(n->GetID())) == "RPN_Where") {
        Node* c = n->GetFirstChildNode();
        return c != nullptr ? c->GetNextSibling() : nullptr;
      }
    return nullptr;
  }
  std::string Cond(const std::string& cond, bool cats = false) {
    if (!Parse("select * from t where " + cond)) return "PARSE FAILED: " + Messages();
    return Shape(Where(), cats);
  }
  // The select-list expression of "select <e> from t".
  std::string Sel(const std::string& e, bool cats = false) {
    if (!Parse("select " + e + " from t")) return "PARSE FAILED: " + Messages();
    Node* root = ap_chunk_Root(chunk);
    Node* list = root->GetFirstChildNode();  // StmtList
    Node* sel = list != nullptr ? list->GetFirstChildNode() : nullptr;
    Node* item = sel != nullptr ? sel->GetNextSibling() : nullptr;
    return Shape(item, cats);
  }
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      std::string full = m->m_text.data();
      std::size_t nl = full.rfind('\n');
      if (!out.empty()) out += "|";
      out += std::to_string(m->GetSeverity()) + ":" + (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_text.data();
      }
    }
    return out;
  }
};

TEST_F(OraExpr, Probe) {
  for (const char* c : {"a = 1", "a + b * c = 2", "x is not null", "x not in (1, 2)", "a or b and c",
                        "not a = b", "x between 1 and 2", "x like 'a%' escape '\\'", "f(1) = 2",
                        "count(*) > 1", "a.b.c = :v", "case when a = 1 then 2 else 3 end = 1",
                        "d = date '2001-01-01'", "-2 ** 2 = x", "x = any (1)", "a < > b", "e.x(+) = d.x",
                        "ts at time zone 'UTC' = 1", "a multiset union distinct b = c", "sql%rowcount = 1",
                        "interval '4 5:12' day to minute = x", "c%notfound", "(a, b) = 1", "x in y",
                        "v is not of type (only t1, t2)", "max(x) within group (order by y) = 1", "select = 1"}) {
    std::printf("%s\n  %s\n  %s\n  notes=%s\n", c, Cond(c, true).c_str(), Messages().c_str(), Notes().c_str());
  }
}

}  // namespace
