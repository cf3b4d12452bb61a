// Realistic Netezza scripts (tests/scripts/netezza/valid, bench/scripts/netezza)
// cut by the splitter, then every statement deep-parsed with NetezzaParser
// directly, as the library does with the completion: none may give an error
// or a warning (the grammar's messages and the deferred checks alike).
#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/chunklist.h"
#include "model/shell.h"
#include "nz_fixture.h"

namespace {

using namespace ZK7NS;

// Chunk types the library never deep-parses: the nzsql backslash commands
// (1148) and shell commands (220).
bool deep_parsed(unsigned int type) { return type != 1148 && type != 220; }

// The .sql files of the folders (relative to the source tree), each folder's
// files in name order.
std::vector<std::string> sql_files(const std::vector<const char*>& dirs) {
  std::vector<std::string> names;
  for (const char* dir : dirs) {
    std::vector<std::string> in_dir;
    if (DIR* d = opendir((std::string(ZK7_SOURCE_DIR) + "/" + dir).c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) in_dir.push_back(std::string(dir) + "/" + n);
      }
      closedir(d);
    }
    std::sort(in_dir.begin(), in_dir.end());
    names.insert(names.end(), in_dir.begin(), in_dir.end());
  }
  return names;
}

std::string file_text(const std::string& relative) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The chunks the splitter cuts, as type and text.
std::vector<std::pair<unsigned int, std::string>> cut(const std::string& script) {
  Shell shell(70, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::vector<std::pair<unsigned int, std::string>> chunks;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c))
    chunks.emplace_back(c->m_type, std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length));
  list->Delete();
  return chunks;
}

struct NzRealisticScript : zk7test::NzFixture, ::testing::WithParamInterface<std::string> {};

TEST_P(NzRealisticScript, StatementsDeepParseWithoutMessages) {
  const std::string script = file_text(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  completing = true;
  int parsed = 0;
  for (const auto& c : cut(script)) {
    if (!deep_parsed(c.first)) continue;
    ++parsed;
    Parse(c.second, c.first);
    // Errors and warnings only: information and test notes may stand.
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      EXPECT_GE(m->GetSeverity(), Message::SEV_INFO) << GetParam() << ": " << m->m_text.data() << " [in: " << c.second
                                                     << "]";
    }
  }
  EXPECT_GT(parsed, 0) << GetParam() << ": no statement";
}

INSTANTIATE_TEST_SUITE_P(Scripts, NzRealisticScript,
                         ::testing::ValuesIn(sql_files({"tests/scripts/netezza/valid", "bench/scripts/netezza"})),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(info.param.rfind('/') + 1);
                           name = name.substr(0, name.size() - 4);
                           std::string out = info.param.compare(0, 5, "bench") == 0 ? "bench_" : "";
                           for (char ch : name) out += isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return out;
                         });

}  // namespace
