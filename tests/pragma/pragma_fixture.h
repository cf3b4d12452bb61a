// Fixture of the directive-parser tests: parses one directive into a chunk
// and shows its tokens, tree and messages as text.
#ifndef ZK7_TESTS_PRAGMA_PRAGMA_FIXTURE_H
#define ZK7_TESTS_PRAGMA_PRAGMA_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "model/kind_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"
#include "pragma/zk7_pragma_parser.h"

namespace zk7test {

using namespace ZK7NS;

// Feeds one directive to the parser and turns what the chunk then holds into plain strings that a
// test can compare whole. Parse comes first: it copies the input into the text member, so the
// buffer outlives the call, and hands parser, chunk and text to DeepParseText. Tokens, Tree and
// Messages then read the chunk of the latest Parse. Tests call Parse repeatedly on one fixture, so
// the strings match only if nothing of the previous input stays in the chunk.
struct PragmaFixture : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  Zk7PragmaParser p;
  std::string text;

  bool Parse(const std::string& t) {
    text = t;
    return DeepParseText(p, chunk, text);
  }
  static std::string KindName(unsigned int kind) {
    std::string k = RpNameOfKind(kind);
    // rfind with position 0 tests for a prefix; both prefixes have four characters, so one
    // substr(4) serves either.
    if (k.rfind("RPT_", 0) == 0 || k.rfind("RPN_", 0) == 0) k = k.substr(4);
    return k;
  }
  // "text:kind" per chunk token.
  std::string Tokens() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      Token* t = ap_chunk_TokenAt(chunk, i);
      if (!out.empty()) out += " ";
      out += std::string(t->GetTextPtr(), t->GetTextLength()) + ":" + KindName(t->GetID());
    }
    return out;
  }
  // Inner nodes as Kind(children); leaves as their text, with ":kind" when
  // with_kinds is set.
  std::string Shape(const Node* n, bool with_kinds) const {
    if (n == nullptr) return "-";
    unsigned int k = n->GetID();
    // A childless node of kind 40001 or above still prints as an inner node, "Kind()"; below that
    // it prints its token's text, or "?" without a token.
    if (n->GetChildCount() == 0 && k < 40001) {
      Token* t = n->GetFirstToken();
      std::string s = t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
      return with_kinds ? s + ":" + KindName(k) : s;
    }
    std::string s = KindName(k) + "(";
    unsigned int i = 0;
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch, with_kinds);
    return s + ")";
  }
  std::string Tree(bool with_kinds = false) { return Shape(ap_chunk_Root(chunk), with_kinds); }
  // The messages' last lines, as "source/severity:text".
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      std::string full = m->m_text.data();
      std::size_t nl = full.rfind('\n');
      std::string source = m->m_source.data();
      if (!out.empty()) out += "|";
      // The source is cut at its first blank, or kept whole without one; text "a\nb" shows as "b".
      out += source.substr(0, source.find(' ')) + "/" + std::to_string(m->GetSeverity()) + ":" +
             (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
};

}  // namespace zk7test

#endif
