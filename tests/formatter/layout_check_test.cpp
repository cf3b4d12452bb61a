// The layout engine's own check of its output: a body proved to hold the
// chunk's tokens, and the whole check (cut, proof, else the SQL comparison)
// catching lost, doubled, reordered, altered and merged tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatter/layout_check.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "model/token.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Shell;
using ZK7NS::Token;

size_t find_ci(const std::string& body, const Token* t, size_t from) {
  for (size_t at = from; at + t->m_textlen <= body.size(); ++at) {
    size_t i = 0;
    while (i < t->m_textlen && toupper(static_cast<unsigned char>(body[at + i])) ==
                                   toupper(static_cast<unsigned char>(t->m_text[i])))
      ++i;
    if (i == t->m_textlen) return at;
  }
  return body.size();
}

struct Outcome {
  bool proved;
  bool holds;
};

// Cuts and parses `input`, places its tokens in `body` in order (each at
// its next occurrence, any case), and runs the check on body + terminator.
Outcome check(unsigned int language, const std::string& input, const std::string& body) {
  Shell shell(language, true);
  ChunkList* list = shell.SeparateChunks(0, input.c_str(), 0);
  Chunk* chunk = list->GetFirstChunk();
  EXPECT_TRUE(chunk != nullptr && chunk->ParseChunk(false)) << input;
  std::vector<Token*> tokens;
  std::vector<size_t> offsets;
  size_t from = 0;
  for (Token* t = chunk->m_tokens.GetFirst(); t != nullptr; t = t->GetNextToken()) {
    if (t->m_textlen == 0) continue;
    tokens.push_back(t);
    offsets.push_back(find_ci(body, t, from));
    from = offsets.back() + t->m_textlen;
  }
  const ZK7NS::LaidOutBody laid{&body, &tokens, &offsets, false};
  std::string output = body + std::string(chunk->m_terminator.data(), chunk->m_terminator.length());
  Outcome o{ZK7NS::BodyProvablyHoldsTokens(chunk, laid), ZK7NS::OutputHoldsChunkSql(chunk, output.c_str(), laid)};
  list->Delete();
  return o;
}

TEST(LayoutCheck, CatchesLostDoubledReorderedAlteredAndMergedTokens) {
  const std::string q = "SELECT a, b FROM t WHERE x = 1;";
  const struct {
    unsigned int language;
    std::string input;
    std::string body;
    bool proved;
    bool holds;
  } cases[] = {
      {10, q, "SELECT a, b\n  FROM t\n WHERE x = 1", true, true},
      {10, q, "select A, B from T where X = 1", true, true},
      {10, "SELECT f (a), g ( b ) FROM t;", "SELECT f(a), g(b) FROM t", true, true},
      {10, q, "SELECT a FROM t WHERE x = 1", false, false},
      {10, q, "SELECT a, b, b FROM t WHERE x = 1", false, false},
      {10, q, "SELECT b, a FROM t WHERE x = 1", false, false},
      {10, q, "SELECT a, c FROM t WHERE x = 1", false, false},
      {10, q, "SELECT a, b FROMt WHERE x = 1", false, false},
      {10, "SELECT 'a' FROM t;", "SELECT 'A' FROM t", false, false},
      {10, "SELECT a - -1 FROM t;", "SELECT a --1 FROM t", false, false},
      {10, "SELECT a -- note\n, b FROM t;", "SELECT a -- note , b FROM t", false, false},
      {10, "SELECT a -- note\n, b FROM t;", "SELECT a -- note\n     , b\n  FROM t", true, true},
      // Set apart where the layout is not proved alike: the comparison decides.
      {10, "SELECT a.b FROM t;", "SELECT a . b FROM t", false, true},
      {30, "SET @x=1;", "SET @x = 1", false, true},
  };
  for (const auto& c : cases) {
    Outcome o = check(c.language, c.input, c.body);
    EXPECT_EQ(o.proved, c.proved) << c.body;
    EXPECT_EQ(o.holds, c.holds) << c.body;
  }
}

}  // namespace
