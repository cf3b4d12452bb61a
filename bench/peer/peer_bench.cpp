// ZK7 against libpg_query (the PostgreSQL server's own parser packaged as a
// C library) on the same PostgreSQL statements: those of the PostgreSQL
// bench scripts and of the valid PostgreSQL test scripts that both accept
// (ZK7: a deep parse without messages; libpg_query: a raw parse without an
// error), joined into one script. "Peer/zk7/SplitParse" cuts and
// deep-parses it through the 8-bit entry point as a host does,
// "Peer/zk7/Split" only cuts it, "Peer/libpg_query/RawParse" raw-parses it
// in one call and frees the tree (its memory context), and "Peer/Ratio"
// runs both in turn and reports their CPU time per byte side by side.
// With --callgrind-passes=N the program runs N passes of each (zk7_pass,
// zk7_split_pass, pg_pass) and nothing else, for instruction counts under
// callgrind (the difference between two values of N over the passes added
// is the steady cost of one pass).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <pg_query.h>

#include "core/main.h"
#include "fuzz/fuzz_api.h"

// libpg_query's raw parse and memory contexts (its internal header needs the
// PostgreSQL headers, which the package does not ship; the tree is opaque here).
extern "C" {
struct PgRawParse {
  void* tree;
  char* stderr_buffer;
  PgQueryError* error;
};
PgRawParse pg_query_raw_parse(const char* input);
void pg_query_free_error(PgQueryError* error);
void* pg_query_enter_memory_context();
void pg_query_exit_memory_context(void* ctx);
}

namespace {

using namespace zk7fuzz;  // the API function numbers

const long kPgSql = 60;

void* handle(long r) { return (r == 0 || r == -1) ? nullptr : reinterpret_cast<void*>(r); }

double cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// A raw parse in its own memory context, freed with it; true without error.
bool pg_parse(const char* text) {
  void* ctx = pg_query_enter_memory_context();
  PgRawParse r = pg_query_raw_parse(text);
  benchmark::DoNotOptimize(r.tree);
  bool ok = r.error == nullptr;
  if (r.error != nullptr) pg_query_free_error(r.error);
  free(r.stderr_buffer);
  pg_query_exit_memory_context(ctx);
  return ok;
}

// Split (and deep parse when asked) as a host does; the chunks cut.
long zk7_run(const std::string& text, bool parse) {
  long chunks = 0;
  void* shell = handle(ZK7Proc8(kCreateShell, nullptr, kPgSql, 0));
  void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
  for (void* c = handle(ZK7Proc8(kListFirstChunk, list, 0, 0)); c != nullptr; c = handle(ZK7Proc8(kChunkNext, c, 0, 0))) {
    ++chunks;
    if (parse) ZK7Proc8(kChunkParse, c, 0, 0);
  }
  ZK7Proc8(kListDelete, list, 0, 0);
  ZK7Proc8(kShellDelete, shell, 0, 0);
  return chunks;
}

__attribute__((noinline)) void zk7_pass(const std::string& text) { benchmark::DoNotOptimize(zk7_run(text, true)); }
__attribute__((noinline)) void zk7_split_pass(const std::string& text) { benchmark::DoNotOptimize(zk7_run(text, false)); }
__attribute__((noinline)) void pg_pass(const std::string& text) { benchmark::DoNotOptimize(pg_parse(text.c_str())); }

std::vector<std::string> sql_files(const std::string& dir) {
  std::vector<std::string> files;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return files;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".sql") == 0) files.push_back(dir + "/" + name);
  }
  closedir(d);
  std::sort(files.begin(), files.end());
  return files;
}

struct Corpus {
  std::string text;  // the statements both accept, each ended by its terminator and a line break
  long statements = 0;
  long zk7_refused = 0;
  long pg_refused = 0;
};

// Cuts every file with ZK7 and keeps the statements both parsers accept.
Corpus load_corpus() {
  Corpus c;
  std::vector<std::string> files = sql_files(std::string(ZK7_BENCH_SCRIPTS) + "/pgsql");
  for (const std::string& f : sql_files(std::string(ZK7_TEST_SCRIPTS) + "/pgsql/valid")) files.push_back(f);
  void* shell = handle(ZK7Proc8(kCreateShell, nullptr, kPgSql, 0));
  for (const std::string& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
    for (void* ch = handle(ZK7Proc8(kListFirstChunk, list, 0, 0)); ch != nullptr;
         ch = handle(ZK7Proc8(kChunkNext, ch, 0, 0))) {
      const char* body = reinterpret_cast<const char*>(ZK7Proc8(kChunkText, ch, 0, 0));
      const char* term = reinterpret_cast<const char*>(ZK7Proc8(kChunkTerminator, ch, 0, 0));
      if (body == nullptr || *body == '\0') continue;
      std::string stmt = std::string(body) + (term != nullptr ? term : "");
      ZK7Proc8(kChunkParse, ch, 0, 0);
      bool zk7_ok = ZK7Proc8(kChunkMessageCount, ch, 0, 0) == 0;
      bool pg_ok = pg_parse(stmt.c_str());
      if (!zk7_ok) ++c.zk7_refused;
      if (!pg_ok) ++c.pg_refused;
      if (!zk7_ok || !pg_ok) continue;
      c.text += stmt + "\n";
      ++c.statements;
    }
    ZK7Proc8(kListDelete, list, 0, 0);
  }
  ZK7Proc8(kShellDelete, shell, 0, 0);
  return c;
}

void set_common(benchmark::State& state, const Corpus& c) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(c.text.size()));
  state.counters["statements"] = static_cast<double>(c.statements);
  state.counters["KB"] = static_cast<double>(c.text.size()) / 1024.0;
}

void BenchZk7(benchmark::State& state, const Corpus* c, bool parse) {
  for (auto _ : state) benchmark::DoNotOptimize(zk7_run(c->text, parse));
  set_common(state, *c);
}

void BenchPg(benchmark::State& state, const Corpus* c) {
  for (auto _ : state) pg_pass(c->text);
  set_common(state, *c);
}

// Both in turn; CPU nanoseconds per byte of each and their ratio.
void BenchRatio(benchmark::State& state, const Corpus* c) {
  double zk7 = 0, pg = 0;
  for (auto _ : state) {
    double t0 = cpu_seconds();
    zk7_pass(c->text);
    double t1 = cpu_seconds();
    pg_pass(c->text);
    zk7 += t1 - t0;
    pg += cpu_seconds() - t1;
  }
  double bytes = static_cast<double>(c->text.size()) * static_cast<double>(state.iterations());
  set_common(state, *c);
  state.counters["zk7_ns_per_byte"] = zk7 * 1e9 / bytes;
  state.counters["pg_ns_per_byte"] = pg * 1e9 / bytes;
  if (pg > 0) state.counters["zk7_to_pg"] = zk7 / pg;
}

}  // namespace

int main(int argc, char** argv) {
  static Corpus corpus = load_corpus();
  std::fprintf(stderr, "peer corpus: %ld statements both accept, %zu bytes (ZK7 refused %ld, libpg_query %ld)\n",
               corpus.statements, corpus.text.size(), corpus.zk7_refused, corpus.pg_refused);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--callgrind-passes=", 19) == 0) {
      int n = std::atoi(argv[i] + 19);
      for (int k = 0; k < n; ++k) zk7_pass(corpus.text);
      for (int k = 0; k < n; ++k) zk7_split_pass(corpus.text);
      for (int k = 0; k < n; ++k) pg_pass(corpus.text);
      ZK7Proc8(kCleanup, nullptr, 0, 0);
      return 0;
    }
  benchmark::RegisterBenchmark("Peer/zk7/Split", BenchZk7, &corpus, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Peer/zk7/SplitParse", BenchZk7, &corpus, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Peer/libpg_query/RawParse", BenchPg, &corpus)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Peer/Ratio", BenchRatio, &corpus)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ZK7Proc8(kCleanup, nullptr, 0, 0);
  pg_query_exit();
  return 0;
}
