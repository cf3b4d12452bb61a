// Fixture of the Sybase grammar tests: one chunk of a Sybase shell
// (language 50), lexed token by token or deep-parsed by SybaseParser, shown
// as text. Outline() shows the tree with every expression and data type as
// its kind and source text (Expr{@a = 1}), so that a test of a statement's
// shape does not depend on how the expression below it is built.
#ifndef ZK7_TESTS_DIALECTS_TSQL_SYBASE_FIXTURE_H
#define ZK7_TESTS_DIALECTS_TSQL_SYBASE_FIXTURE_H

#include <string>

#include "dialects/dialect_fixture.h"
#include "dialects/tsql/sybase_parser.h"

namespace zk7test {

struct SybaseFixture : DialectFixture<ZK7NS::SybaseParser, 50> {
  // The node's tokens' texts, blank-separated.
  static std::string Source(const ZK7NS::Node* n) {
    std::string out;
    for (ZK7NS::Token* t = n->GetFirstToken(); t != nullptr; t = t->GetNextToken()) {
      if (!out.empty()) out += " ";
      out += std::string(t->GetTextPtr(), t->GetTextLength());
      if (t == n->GetLastToken()) break;
    }
    return out;
  }
  std::string OutlineOf(const ZK7NS::Node* n) const {
    if (n == nullptr) return "-";
    unsigned int k = n->GetID();
    if (k == ZK7NS::RPN_Expr || k == ZK7NS::RPN_DataType) {
      std::string s = k == ZK7NS::RPN_Expr ? "Expr" : "DataType";
      return s + "{" + Source(n) + "}";
    }
    if (n->GetChildCount() == 0 && k < 40001) {
      ZK7NS::Token* t = n->GetFirstToken();
      return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
    }
    std::string s = ZK7NS::RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    s += "(";
    unsigned int i = 0;
    for (ZK7NS::Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + OutlineOf(ch);
    return s + ")";
  }
  std::string Outline() { return OutlineOf(ap_chunk_Root(chunk)); }
};

// One statement: its outline below Chunk(StmtList(Stmt(...))), its version
// notes and its messages.
struct SybaseCase {
  std::string input;
  std::string outline;
  std::string notes;
  std::string messages;
};

inline void RunOutlines(SybaseFixture& f, const std::vector<SybaseCase>& cases) {
  for (const SybaseCase& c : cases) {
    EXPECT_TRUE(f.Parse(c.input)) << c.input << "\n" << f.Messages();
    EXPECT_EQ(Inner(f.Outline()), c.outline) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

}  // namespace zk7test

#endif
