// Realistic DB2 LUW scripts (tests/scripts/udb_luw/valid, bench/scripts/udb_luw)
// cut by the DB2 LUW splitter: every chunk of a parseable type deep-parses
// through UdbParser, with and without the completion, with no message (so
// also with no ambiguity); every such chunk of the refused scripts
// (tests/scripts/udb_luw/refused) gets a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "udb_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using UdbScripts = UdbFixture;

constexpr unsigned int kCommentChunk = 4;      // a comment between statements
constexpr unsigned int kDirectiveChunk = 295;  // zk7pragma chunk_terminator

// One chunk as the splitter cut it: its text, type and language extensions
// (SET SQLCOMPAT PLSQL turns on the PL/SQL one for the chunks after it).
struct ScriptChunk {
  std::string text;
  unsigned int type;
  unsigned int extensions;
};

// The chunks of the script that the library deep-parses.
std::vector<ScriptChunk> chunks_of(const std::string& path) {
  std::vector<ScriptChunk> out;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string script = text.str();
  Shell shell(40, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), script.size());
  if (list == nullptr) return out;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c))
    if (c->CanBeParsed()) out.push_back({c->GetText(0), c->m_type, c->GetLanguageExtensions()});
  list->Delete();
  return out;
}

TEST_F(UdbScripts, EveryChunkParsesSilently) {
  const std::vector<std::string> paths = SqlScriptsIn({"/tests/scripts/udb_luw/valid", "/bench/scripts/udb_luw"});
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const auto chunks = chunks_of(path);
    ASSERT_FALSE(chunks.empty()) << path;
    for (const ScriptChunk& c : chunks) {
      for (bool with_completion : {true, false}) {
        completing = with_completion;
        chunk->SetLanguageExtensions(c.extensions);
        bool parsed = Parse(c.text, c.type);
        const std::string messages = Messages();
        EXPECT_TRUE(parsed && messages.empty())
            << path << ": " << c.text.substr(0, c.text.find('\n')) << "\n  " << messages;
      }
    }
  }
}

TEST_F(UdbScripts, EveryRefusedChunkGetsAMessage) {
  const std::vector<std::string> paths = SqlScriptsIn({"/tests/scripts/udb_luw/refused"});
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const auto chunks = chunks_of(path);
    ASSERT_FALSE(chunks.empty()) << path;
    for (const ScriptChunk& c : chunks) {
      if (c.type == kCommentChunk || c.type == kDirectiveChunk) continue;
      chunk->SetLanguageExtensions(c.extensions);
      Parse(c.text, c.type);
      EXPECT_NE(Messages(), "") << path << ": " << c.text;
    }
  }
}

}  // namespace
}  // namespace zk7test
