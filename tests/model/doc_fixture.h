// Test fixture for tokens, nodes and parser values: a chunk with its heap,
// a token list over one script text, and helpers that build leaf nodes and
// parser values the way the lexer does.
#ifndef ZK7_TESTS_MODEL_DOC_FIXTURE_H
#define ZK7_TESTS_MODEL_DOC_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/doc_chunk_access.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/shell.h"
#include "model/token.h"
#include "model/yytoken.h"

namespace zk7test {

using namespace ZK7NS;

class DocFixture : public ::testing::Test {
 protected:
  DocFixture() : m_shell(10, true) {}
  void SetUp() override {
    m_list = m_shell.SeparateChunks(0, "x", 0);
    m_chunk = m_list->CreateChunk();
  }
  void TearDown() override { m_list->Delete(); }

  Chunk* chunk() { return m_chunk; }

  // The language, extension mask and UTF-8 flag in force for the chunk.
  void Use(unsigned int language, unsigned int extensions, bool utf8) {
    m_list->m_language = language;
    m_list->m_utf8 = utf8;
    m_chunk->SetLanguageExtensions(extensions);
  }

  // Sets the script text; tokens then cover stretches of it.
  void Script(const char* text) {
    m_script = text;
    m_searchfrom = 0;
  }

  // A token of the kind over the next occurrence of `text` in the script
  // (searched from the end of the previous token), positions computed from
  // the script: line, byte column, byte offset, and characters as UTF-8.
  Token* Tok(unsigned int kind, const char* text) {
    size_t at = m_script.find(text, m_searchfrom);
    if (at == std::string::npos) at = m_script.find(text);  // out of text order
    EXPECT_NE(at, std::string::npos) << text;
    if (at == std::string::npos) at = 0;
    m_searchfrom = at + std::strlen(text);
    Token* t = new (chunk()) Token(chunk());
    t->m_id = kind;
    t->SetText(m_script.data() + at, std::strlen(text));
    unsigned int line = 1;
    size_t linestart = 0;
    for (size_t i = 0; i < at; ++i) {
      if (m_script[i] == '\n' || (m_script[i] == '\r' && (i + 1 >= m_script.size() || m_script[i + 1] != '\n'))) {
        ++line;
        linestart = i + 1;
      }
    }
    t->SetPosition(line, at - linestart + 1, at, chars(linestart, at) + 1, chars(at, at + t->m_textlen), chars(0, at));
    m_tokens.AddTail(t);
    return t;
  }

  // A leaf node for a new token.
  Node* Leaf(unsigned int kind, const char* text) {
    return new (chunk()) Node(Tok(kind, text), chunk());
  }

  // An inner node of the kind with the given children added in order.
  Node* Inner(unsigned int kind, std::vector<Node*> children) {
    Node* n = new (chunk()) Node(kind, chunk());
    for (Node* c : children) n->Add(c, false);
    return n;
  }

  YYToken Value(Node* n) {
    YYToken v;
    std::memset(static_cast<void*>(&v), 0, sizeof(v));
    v.node = n;
    v.chunk = chunk();
    if (n != nullptr && n->m_first != nullptr && n->IsTokenNode()) {
      v.token = n->m_first;
      v.text = n->m_first->m_text;
      v.len = n->m_first->m_textlen;
    }
    return v;
  }

  unsigned int MessageCount() { return m_chunk->SyntaxMessages().GetCount(); }
  Message* MessageAt(unsigned int i) {
    Message* m = m_chunk->SyntaxMessages().GetFirst();
    for (; m != nullptr && i > 0; --i) m = m->GetNext(0);
    return m;
  }
  std::string MessageText(unsigned int i) {
    Message* m = MessageAt(i);
    return m != nullptr ? std::string(m->m_text.data()) : std::string("<none>");
  }

 protected:
  Shell m_shell;
  ChunkList* m_list = nullptr;
  Chunk* m_chunk = nullptr;

 private:
  unsigned long chars(size_t from, size_t to) {
    unsigned long n = 0;
    for (size_t i = from; i < to; ++i)
      if ((static_cast<unsigned char>(m_script[i]) & 0xC0) != 0x80) ++n;
    return n;
  }

  std::string m_script;
  size_t m_searchfrom = 0;
  ZK7NSRK::DLLHeader<Token, 0> m_tokens;
};

inline std::string S(const ZK7NSRK::String& s) { return std::string(s.data(), s.length()); }

}  // namespace zk7test

#endif
