// Script throughput per language, through the 8-bit entry point as a host
// uses it: "Split" cuts a script into chunks (walking every chunk, since
// cutting is lazy), "SplitParse" also deep-parses every chunk, and
// "SplitParseInfo" also writes every chunk's parse-info XML with all token
// flags, in the language's generated version. The scripts
// are the files in bench/scripts/<language>/ for every language that has
// parsers. Reported: MB/s of script text, tokens/s (the tokens of the deep
// parse), chunks, deep-parse messages, the peak heap of one run (bytes above
// the heap in use before it), the process's maximum resident set so far, and
// after a deep parse the chunk heaps against the chunk texts: the largest
// ratio of one chunk's heap to its text and the ratio of all heaps to all
// texts.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/language_names.h"
#include "core/main.h"
#include "model/chunk.h"
#include "model/parser_factory.h"
#include "rusk/rk_heap.h"

// Heap accounting: every allocation of the process goes through these, so
// the bytes in use and their peak can be read around one run.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long long> g_heap_in_use{0};
std::atomic<long long> g_heap_peak{0};

inline void heap_add(void* p) {
  if (p == nullptr) return;
  long long now = g_heap_in_use.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                  static_cast<long long>(malloc_usable_size(p));
  long long peak = g_heap_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_heap_peak.compare_exchange_weak(peak, now)) {
  }
}

inline void heap_sub(void* p) {
  if (p != nullptr) g_heap_in_use.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
}

}  // namespace

extern "C" {
void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  heap_add(p);
  return p;
}
void* calloc(size_t n, size_t m) {
  void* p = __libc_calloc(n, m);
  heap_add(p);
  return p;
}
void* realloc(void* old, size_t n) {
  heap_sub(old);
  void* p = __libc_realloc(old, n);
  heap_add(p != nullptr ? p : (n == 0 ? nullptr : old));
  return p;
}
void free(void* p) {
  heap_sub(p);
  __libc_free(p);
}
void* memalign(size_t a, size_t n) {
  void* p = __libc_memalign(a, n);
  heap_add(p);
  return p;
}
void* aligned_alloc(size_t a, size_t n) { return memalign(a, n); }
int posix_memalign(void** out, size_t a, size_t n) {
  void* p = memalign(a, n);
  if (p == nullptr) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}

namespace {

enum : int {
  kCreateShell = 5005,
  kShellDelete = 5101,
  kInitChunker = 5117,
  kListFirstChunk = 5201,
  kListDelete = 5202,
  kChunkNext = 5301,
  kChunkFirstToken = 5309,
  kChunkParse = 5336,
  kChunkMessageCount = 5337,
  kTokNext = 5501,
  kShellSetPiVersion = 5121,
  kHighestGeneratedPiVersion = 5122,
  kChunkParseInfoXml = 5313,
};

// DATA_TOKENS, LANGUAGE_TOKENS and COMMENTS.
constexpr long kAllTokenFlags = 0x07000000;

void* handle(long r) { return (r == 0 || r == -1) ? nullptr : reinterpret_cast<void*>(r); }

struct RunCounts {
  long chunks = 0;
  long tokens = 0;
  long messages = 0;
  double max_heap_ratio = 0;  // largest chunk heap / chunk text
  double heap_bytes = 0;      // of all chunk heaps
  double text_bytes = 0;      // of all chunk texts with a heap
};

// The chunk's heap (bytes taken from the C library) against its text, after
// its deep parse.
void count_chunk_heap(void* chunk, RunCounts& n) {
  ZK7NS::Chunk* c = static_cast<ZK7NS::Chunk*>(chunk);
  ZK7NSRK::RkHeap* heap = c->GetHeap(false);
  if (heap == nullptr || c->m_text.length == 0) return;
  double heap_bytes = static_cast<double>(heap->Total());
  double text_bytes = static_cast<double>(c->m_text.length);
  n.max_heap_ratio = std::max(n.max_heap_ratio, heap_bytes / text_bytes);
  n.heap_bytes += heap_bytes;
  n.text_bytes += text_bytes;
}

// One run as a host does it: shell, chunk list, every chunk (deep-parsed
// when asked), then everything deleted.
RunCounts run_script(unsigned int language, const std::string& text, bool parse, bool count_tokens,
                     bool parse_info = false) {
  RunCounts n;
  void* shell = handle(ZK7Proc8(kCreateShell, nullptr, static_cast<long>(language), 0));
  if (shell == nullptr) return n;
  if (parse_info)
    ZK7Proc8(kShellSetPiVersion, shell, ZK7Proc8(kHighestGeneratedPiVersion, nullptr, static_cast<long>(language), 0), 0);
  void* list = handle(ZK7Proc8(kInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
  if (list != nullptr) {
    for (void* c = handle(ZK7Proc8(kListFirstChunk, list, 0, 0)); c != nullptr;
         c = handle(ZK7Proc8(kChunkNext, c, 0, 0))) {
      ++n.chunks;
      if (!parse) continue;
      ZK7Proc8(kChunkParse, c, 0, 0);
      if (parse_info) benchmark::DoNotOptimize(ZK7Proc8(kChunkParseInfoXml, c, kAllTokenFlags, 0));
      n.messages += ZK7Proc8(kChunkMessageCount, c, 0, 0);
      if (count_tokens) {
        for (void* t = handle(ZK7Proc8(kChunkFirstToken, c, 0, 0)); t != nullptr;
             t = handle(ZK7Proc8(kTokNext, t, 0, 0)))
          ++n.tokens;
        count_chunk_heap(c, n);
      }
    }
    ZK7Proc8(kListDelete, list, 0, 0);
  }
  ZK7Proc8(kShellDelete, shell, 0, 0);
  return n;
}

struct Script {
  unsigned int language;
  std::string name;  // <language>/<file>
  std::string text;
  RunCounts counts;  // of one full run with tokens counted
};

double max_rss_mb() {
  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kB on Linux
}

void BenchScript(benchmark::State& state, const Script* s, bool parse, bool parse_info) {
  for (auto _ : state) {
    RunCounts n = run_script(s->language, s->text, parse, false, parse_info);
    benchmark::DoNotOptimize(n.chunks);
  }
  // The peak heap of one more run, outside the timed loop.
  long long before = g_heap_in_use.load();
  g_heap_peak.store(before);
  run_script(s->language, s->text, parse, false, parse_info);
  double peak = static_cast<double>(g_heap_peak.load() - before);

  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s->text.size()));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(state.iterations() * s->counts.tokens),
                                                  benchmark::Counter::kIsRate);
  state.counters["tokens"] = static_cast<double>(s->counts.tokens);
  state.counters["chunks"] = static_cast<double>(s->counts.chunks);
  if (parse) {
    state.counters["messages"] = static_cast<double>(s->counts.messages);
    state.counters["chunk_heap_max_x"] = s->counts.max_heap_ratio;
    if (s->counts.text_bytes > 0) state.counters["chunk_heap_all_x"] = s->counts.heap_bytes / s->counts.text_bytes;
  }
  state.counters["peak_heap_KB"] = peak / 1024.0;
  state.counters["max_rss_MB"] = max_rss_mb();
}

std::string lower(const char* s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::vector<Script*> load_scripts() {
  std::vector<Script*> scripts;
  for (const ZK7NS::LanguageEntry& lang : ZK7NS::g_languages) {
    if (ZK7NS::GetLanguageParsers(lang.id) == nullptr) continue;
    std::string dir = std::string(ZK7_BENCH_SCRIPTS) + "/" + lower(lang.name);
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) {
      std::fprintf(stderr, "no scripts for %s in %s\n", lang.name, dir.c_str());
      continue;
    }
    std::vector<std::string> files;
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') files.push_back(e->d_name);
    closedir(d);
    std::sort(files.begin(), files.end());
    std::string all;
    for (const std::string& f : files) {
      std::ifstream in(dir + "/" + f, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      Script* s = new Script{lang.id, lower(lang.name) + "/" + f, text.str(), RunCounts()};
      all += s->text;
      all += "\n";
      scripts.push_back(s);
    }
    // All of the language's scripts as one, for a larger input.
    if (files.size() > 1) scripts.push_back(new Script{lang.id, lower(lang.name) + "/all", all, RunCounts()});
  }
  for (Script* s : scripts) s->counts = run_script(s->language, s->text, true, true);
  return scripts;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Script*> scripts = load_scripts();
  for (Script* s : scripts) {
    benchmark::RegisterBenchmark(("Split/" + s->name).c_str(), BenchScript, s, false, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SplitParse/" + s->name).c_str(), BenchScript, s, true, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SplitParseInfo/" + s->name).c_str(), BenchScript, s, true, true)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ZK7Proc8(5099, nullptr, 0, 0);
  for (Script* s : scripts) delete s;
  return 0;
}
