// Realistic Sybase scripts (tests/scripts/sybase/valid, bench/scripts/sybase)
// cut by the batch splitter: every batch parses through SybaseParser, as the
// library parses it and without the completion, with no message (so also
// with no ambiguity); every batch of the refused scripts
// (tests/scripts/sybase/refused) gets a message.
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
#include "sybase_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using SybaseScripts = SybaseFixture;

// The batches of the script, as the splitter cuts them, with their types.
std::vector<std::pair<std::string, unsigned int>> batches_of(const std::string& path) {
  std::vector<std::pair<std::string, unsigned int>> out;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string script = text.str();
  Shell shell(50, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), script.size());
  if (list == nullptr) return out;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c))
    out.emplace_back(c->GetText(0), c->m_type);
  list->Delete();
  return out;
}

TEST_F(SybaseScripts, EveryBatchParsesSilently) {
  const std::vector<std::string> paths = SqlScriptsIn({"/tests/scripts/sybase/valid", "/bench/scripts/sybase"});
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const auto batches = batches_of(path);
    ASSERT_FALSE(batches.empty()) << path;
    for (const auto& b : batches) {
      const std::string& batch = b.first;
      for (bool with_completion : {true, false}) {
        completing = with_completion;
        bool parsed = Parse(batch, b.second);
        const std::string messages = Messages();
        EXPECT_TRUE(parsed && messages.empty())
            << path << ": " << batch.substr(0, batch.find('\n')) << "\n  " << messages;
      }
    }
  }
}

TEST_F(SybaseScripts, EveryRefusedBatchGetsAMessage) {
  const std::vector<std::string> paths = SqlScriptsIn({"/tests/scripts/sybase/refused"});
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const auto batches = batches_of(path);
    ASSERT_FALSE(batches.empty()) << path;
    for (const auto& b : batches) {
      Parse(b.first, b.second);
      EXPECT_NE(Messages(), "") << path << ": " << b.first;
    }
  }
}

}  // namespace
}  // namespace zk7test
