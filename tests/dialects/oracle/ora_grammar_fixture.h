// Deep-parse fixture of the Oracle grammar tests: parses one statement into a
// chunk and shows the tree, its version notes and its messages as text.
#ifndef ZK7_TESTS_DIALECTS_ORACLE_ORA_GRAMMAR_FIXTURE_H
#define ZK7_TESTS_DIALECTS_ORACLE_ORA_GRAMMAR_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "dialects/clean_tree_shapes.h"
#include "dialects/oracle/ora_parser.h"
#include "model/categories.h"
#include "model/doc_chunk_access.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

namespace zk7test {

using namespace ZK7NS;

struct OraGrammarFixture : ::testing::Test {
  // Shapes show a node's expression category as #code (a: the ALL flag).
  bool show_categories = false;

  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  OraParser p;
  std::string text;

  // start_token: a canned token the parse starts with (0: none).
  bool Parse(const std::string& t, int start_token = 0) {
    text = t;
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    bool ok = p.DeepParse(false, chunk, start_token);
    zk7test::ExpectCleanTreeShapes(chunk, ok, t);
    events_registered += chunk->GetAstCheckEventCount();
    return ok;
  }
  // Deferred checks the parses of this fixture registered so far.
  unsigned long events_registered = 0;
  unsigned long EventsRegistered() const { return events_registered; }
  // The tree as kind names; tokens as their text.
  std::string Shape(const Node* n) const {
    if (n == nullptr) return "-";
    unsigned int c = n->GetChildCount();
    unsigned int k = n->GetID();
    if (c == 0 && k < 40001) {
      Token* t = n->GetFirstToken();
      return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
    }
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    if (show_categories && n->GetCat() != nullptr) {
      unsigned int v = n->GetCat()->GetValue();
      s += "#" + std::to_string(v & 0xFFFu) + ((v & 0x10000000u) ? "a" : "");
    }
    s += "(";
    unsigned int i = 0;
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch);
    return s + ")";
  }
  std::string Tree() { return Shape(ap_chunk_Root(chunk)); }
  static std::string Span(const Node* from, const Node* to) {
    Token* a = from->GetFirstToken();
    Token* b = to->GetLastToken();
    if (a == nullptr || b == nullptr) return "?";
    const char* s = a->GetTextPtr();
    const char* e = b->GetTextPtr() + b->GetTextLength();
    return e >= s ? std::string(s, static_cast<std::size_t>(e - s)) : "?";
  }
  // The node kind of the first leaf with this text (0: none).
  unsigned int KindOf(const std::string& word) {
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      Token* t = n->GetFirstToken();
      if (n->GetChildCount() == 0 && t != nullptr && std::string(t->GetTextPtr(), t->GetTextLength()) == word)
        return n->GetID();
    }
    return 0;
  }
  std::string Messages() { return MessageList(false); }
  // Messages with the first word of their source, as "yacc/1:text".
  std::string SourcedMessages() { return MessageList(true); }
  std::string MessageList(bool with_source) {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      std::string full = m->m_text.data();
      std::size_t nl = full.rfind('\n');
      if (!out.empty()) out += "|";
      if (with_source) {
        std::string source = m->m_source.data();
        out += source.substr(0, source.find(' ')) + "/";
      }
      out += std::to_string(m->GetSeverity()) + ":" + (nl == std::string::npos ? full : full.substr(nl + 1));
    }
    return out;
  }
  // Version notes of the tree in pre-order, as
  // undocumented/supported/deprecated/hint/text@covered text[kind of the node holding it].
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        const Node* from = d->m_first != nullptr ? d->m_first : n;
        const Node* to = d->m_last != nullptr ? d->m_last : n;
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_deprecated.data() + "/" +
               d->m_action.data() + "/" + d->m_text.data() + "@" + Span(from, to);
      }
    }
    return out;
  }
  // The kind of the node holding the version note with this construct text.
  unsigned int NoteHolder(const char* text) {
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0))
        if (std::string(d->m_text.data()) == text) return n->GetID();
    return 0;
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

inline void RunCases(OraGrammarFixture& g, const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_TRUE(g.Parse(c->input)) << c->input << " " << g.Messages();
    EXPECT_EQ(g.Contains(c->tree_part), "") << c->input << " lacks " << c->tree_part;
    EXPECT_EQ(g.Notes(), c->notes) << c->input;
    EXPECT_EQ(g.Messages(), c->messages) << c->input;
  }
}

}  // namespace zk7test

#endif
