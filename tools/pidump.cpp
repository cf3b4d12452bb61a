// pidump: the parse-info XML of every chunk of a set of SQL scripts, in
// several versions and flag sets, through the 8-bit entry point, so that the
// output of two builds can be compared byte for byte.
//
//   pidump <language id> <script.sql>...
//
// For each script, each parse-info version from 30 to the language's
// highest generated one and each flag set of a fixed list, the script is cut
// and every chunk deep-parsed and written; the XML goes to standard output
// between marker lines. A language without a generated version is written
// once with its default version.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/main.h"
#include "fuzz/fuzz_api.h"

namespace {

using namespace zk7fuzz;  // the API function numbers

enum : int { kShellSetPiVersion = 5121, kHighestGeneratedPiVersion = 5122 };

// Flag sets: none, each token kind, all token kinds, the location and node
// switches, messages off, categories, undelimited values, node locations,
// embedded SQL info alone and with node locations.
const unsigned long kFlagSets[] = {0x0,        0x01000000, 0x02000000, 0x04000000, 0x07000000,
                                   0x07000040, 0x07000020, 0x00000100, 0x07800000, 0x27000080,
                                   0x08000000, 0x10000000, 0x40000000, 0x28000000};

void* handle(long r) { return (r == 0 || r == -1) ? nullptr : reinterpret_cast<void*>(r); }

void dump(long language, long version, unsigned long flags, const std::string& text) {
  void* shell = handle(ZK7Proc8(kCreateShell, nullptr, language, 0));
  if (shell == nullptr) return;
  if (version > 0) ZK7Proc8(kShellSetPiVersion, shell, version, 0);
  void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
  if (list != nullptr) {
    unsigned int n = 0;
    for (void* c = handle(ZK7Proc8(kListFirstChunk, list, 0, 0)); c != nullptr;
         c = handle(ZK7Proc8(kChunkNext, c, 0, 0)), ++n) {
      ZK7Proc8(kChunkParse, c, 0, 0);
      long r = ZK7Proc8(kChunkParseInfoXml, c, static_cast<long>(flags), 0);
      const char* xml = (r == 0 || r == -1) ? "<none>" : reinterpret_cast<const char*>(r);
      std::printf("== chunk %u version %ld flags 0x%08lx\n%s\n", n, version, flags, xml);
    }
    ZK7Proc8(kListDelete, list, 0, 0);
  }
  ZK7Proc8(kShellDelete, shell, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pidump <language id> <script.sql>...\n");
    return 2;
  }
  long language = std::atol(argv[1]);
  long highest = ZK7Proc8(kHighestGeneratedPiVersion, nullptr, language, 0);
  for (int a = 2; a < argc; ++a) {
    std::ifstream in(argv[a], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "pidump: cannot read %s\n", argv[a]);
      return 2;
    }
    std::stringstream b;
    b << in.rdbuf();
    std::string text = b.str();
    std::string name = argv[a];
    std::size_t slash = name.rfind('/');
    std::printf("script %s\n", (slash == std::string::npos ? name : name.substr(slash + 1)).c_str());
    if (highest < 30) {
      for (unsigned long flags : kFlagSets) dump(language, 0, flags, text);
      continue;
    }
    for (long version = 30; version <= highest; ++version)
      for (unsigned long flags : kFlagSets) dump(language, version, flags, text);
  }
  return 0;
}
