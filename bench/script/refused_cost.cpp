// The cost of refused statements against clean ones, for callgrind: cuts a
// script and deep-parses every chunk through the 8-bit entry point as
// bench_script does, once to warm up and to sort the chunks into clean ones
// and refused ones (a chunk with an error after its deep parse), then again
// over a fresh chunk list of the same script the given number of times, each
// chunk's deep parse through parse_clean or parse_refused. Run under
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measured_pass*'
// the inclusive costs of parse_clean and parse_refused, divided by the bytes
// this program prints, give the instructions per byte of each kind; that of
// measured_pass the whole split + deep parse. With a fourth argument (parse-info
// flags) every chunk of the measured passes also has its parse-info XML
// written in the language's generated version, through write_parse_info.
//   bench_refused_cost <language id> <script.sql> [passes [parse-info flags]]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"

namespace {

using namespace zk7fuzz;

enum : int { kChunkHasErrors = 5425, kChunkSize = 5344, kShellSetPiVersion = 5121, kHighestGeneratedPiVersion = 5122 };

// The parse-info flags of the measured passes; -1 writes none.
long g_pi_flags = -1;

void* handle(long r) { return (r == 0 || r == -1) ? nullptr : reinterpret_cast<void*>(r); }

// Two functions of different bodies (the counters), so that the compiler
// does not fold them into one.
volatile long g_clean_parses = 0, g_refused_parses = 0;
__attribute__((noinline)) void parse_clean(void* c) {
  ZK7Proc8(kChunkParse, c, 0, 0);
  g_clean_parses = g_clean_parses + 1;
}
__attribute__((noinline)) void parse_refused(void* c) {
  ZK7Proc8(kChunkParse, c, 0, 0);
  g_refused_parses = g_refused_parses + 2;
}

volatile long g_pi_bytes = 0;
__attribute__((noinline)) void write_parse_info(void* c) {
  long r = ZK7Proc8(kChunkParseInfoXml, c, g_pi_flags, 0);
  g_pi_bytes = g_pi_bytes + (r != 0 && r != -1 ? 1 : 0);
}

// One split + deep parse; `refused` holds one flag per chunk (filled when
// empty), `bytes` the chunk sizes of each kind.
__attribute__((noinline)) void run_pass(unsigned int language, const std::string& text, std::vector<char>& refused,
                                        bool classify, long bytes[2]) {
  void* shell = handle(ZK7Proc8(kCreateShell, nullptr, static_cast<long>(language), 0));
  if (shell == nullptr) return;
  if (!classify && g_pi_flags >= 0)
    ZK7Proc8(kShellSetPiVersion, shell, ZK7Proc8(kHighestGeneratedPiVersion, nullptr, static_cast<long>(language), 0), 0);
  void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
  std::size_t i = 0;
  for (void* c = list != nullptr ? handle(ZK7Proc8(kListFirstChunk, list, 0, 0)) : nullptr; c != nullptr;
       c = handle(ZK7Proc8(kChunkNext, c, 0, 0)), ++i) {
    if (classify) {
      ZK7Proc8(kChunkParse, c, 0, 0);
      char r = ZK7Proc8(kChunkHasErrors, c, 0, 0) == 1 ? 1 : 0;
      refused.push_back(r);
      bytes[static_cast<int>(r)] += ZK7Proc8(kChunkSize, c, 0, 0);
    } else if (i < refused.size() && refused[i]) {
      parse_refused(c);
    } else {
      parse_clean(c);
    }
    if (!classify && g_pi_flags >= 0) write_parse_info(c);
  }
  if (list != nullptr) ZK7Proc8(kListDelete, list, 0, 0);
  ZK7Proc8(kShellDelete, shell, 0, 0);
}

// The warm-up pass, which sorts the chunks, and the measured passes.
__attribute__((noinline)) void warm_pass(unsigned int language, const std::string& text, std::vector<char>& refused,
                                         long bytes[2]) {
  run_pass(language, text, refused, true, bytes);
}
__attribute__((noinline)) void measured_pass(unsigned int language, const std::string& text,
                                             std::vector<char>& refused) {
  long unused[2] = {0, 0};
  run_pass(language, text, refused, false, unused);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_refused_cost <language id> <script.sql> [passes [parse-info flags]]\n");
    return 2;
  }
  unsigned int language = static_cast<unsigned int>(std::atoi(argv[1]));
  int passes = argc > 3 ? std::atoi(argv[3]) : 3;
  if (argc > 4) g_pi_flags = std::strtol(argv[4], nullptr, 0);
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[2]);
    return 2;
  }
  std::stringstream b;
  b << in.rdbuf();
  std::string text = b.str();
  std::vector<char> refused;
  long bytes[2] = {0, 0};
  warm_pass(language, text, refused, bytes);
  long chunks[2] = {0, 0};
  for (char r : refused) ++chunks[static_cast<int>(r)];
  for (int p = 0; p < passes; ++p) measured_pass(language, text, refused);
  std::printf("script bytes %zu, passes %d\n", text.size(), passes);
  std::printf("clean chunks %ld, %ld bytes; refused chunks %ld, %ld bytes\n", chunks[0], bytes[0], chunks[1], bytes[1]);
  return 0;
}
