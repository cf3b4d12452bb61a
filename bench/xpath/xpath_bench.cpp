// XPath evaluation through the entry points over one Oracle chunk whose
// parse-info tree has about the given number of elements (a select list of
// that many columns divided by three: each column gives a select item, a
// qualified name and an identifier). "CountAll" runs count(//*), "Search" a
// descendant search with a predicate on an attribute; each iteration makes
// an iterator, takes every item and deletes the iterator. The reported
// complexity should be linear in the number of elements.
#include <benchmark/benchmark.h>

#include <string>

#include "fuzz/fuzz_api.h"

namespace {

using namespace zk7fuzz;

struct Chunk {
  void* shell;
  void* list;
  void* chunk;
  void* object;
  std::string script;
  Chunk(long elements, const char* expr) {
    script = "select ";
    for (long i = 0; i < elements / 3; ++i) script += (i ? ", c" : "c") + std::to_string(i);
    script += " from t;";
    shell = as_handle(ZK7Proc8(kCreateShell, nullptr, 10, 0));
    list = as_handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()), 0));
    chunk = as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0));
    ZK7Proc8(5312, chunk, 32, 0);
    object = as_handle(ZK7Proc8(5901, shell, 0, 0));
    ZK7Proc8(5903, object, reinterpret_cast<long>(expr), 1);
  }
  ~Chunk() {
    ZK7Proc8(5193, object, 0, 0);
    ZK7Proc8(kListDelete, list, 0, 0);
    ZK7Proc8(kShellDelete, shell, 0, 0);
  }
  long run() {
    void* it = as_handle(ZK7Proc8(5086, chunk, reinterpret_cast<long>(object), 0));
    long n = 0;
    for (long i = ZK7Proc8(5197, it, 0, 0); i != 0; i = ZK7Proc8(5198, it, 0, 0)) ++n;
    ZK7Proc8(5194, it, 0, 0);
    return n;
  }
};

void run(benchmark::State& state, const char* expr) {
  Chunk c(state.range(0), expr);
  c.run();  // the parse and the tree are made once, outside the measurement
  for (auto _ : state) benchmark::DoNotOptimize(c.run());
  state.SetComplexityN(state.range(0));
  state.counters["elements"] = static_cast<double>(state.range(0));
}

void CountAll(benchmark::State& state) { run(state, "count(//*)"); }
void Search(benchmark::State& state) { run(state, "//SELECT_ITEM[QNAME/@value = 'c7']"); }

BENCHMARK(CountAll)->RangeMultiplier(3)->Range(1000, 30000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(Search)->RangeMultiplier(3)->Range(1000, 30000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
