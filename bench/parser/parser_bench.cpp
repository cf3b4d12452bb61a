// Engine throughput (tokens per second) on a conflict-free and a forking
// grammar, and the heap memory a parser holds after one parse.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench_parsers.h"

namespace ZK7NS {
namespace {

// n statements "x = 1 + 2 * ( 3 - y ) ;": 12 tokens each.
std::string ListInput(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "x = 1 + 2 * ( 3 - y ) SEMI\n";
  return s;
}

// n statements of 12 tokens, alternating the two interpretations.
std::string ForkInput(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i % 2 == 0) ? "ID Y a b c d e f 1 2 Y SEMI\n" : "ID Y a b c d e f 1 2 Z SEMI\n";
  return s;
}

template <class P>
void RunParse(benchmark::State& state, const std::string& text, long tokens) {
  P p;
  p.m_unknown_token = P::ID;  // words that are not token names are identifiers
  for (auto _ : state) {
    bool ok = p.ParseText(text.c_str());
    if (!ok) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(p.m_statements);
  }
  state.SetItemsProcessed(state.iterations() * tokens);
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(state.iterations() * tokens),
                                                  benchmark::Counter::kIsRate);
}

void BM_ConflictFreeGrammar(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  RunParse<BenchListParser>(state, ListInput(n), 12L * n);
}
BENCHMARK(BM_ConflictFreeGrammar)->Arg(100)->Arg(10000);

void BM_ForkingGrammar(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  RunParse<BenchForkParser>(state, ForkInput(n), 12L * n);
}
BENCHMARK(BM_ForkingGrammar)->Arg(100)->Arg(10000);

// Heap bytes a fresh parser holds after one parse (its recycled threads with
// their stacks); the lexemes of an exploration are freed when it ends.
template <class P>
void MemoryPerParse(benchmark::State& state, const std::string& text) {
  double retained = 0;
  for (auto _ : state) {
    std::size_t before = mallinfo2().uordblks;
    P* p = new P;
    p->m_unknown_token = P::ID;
    p->ParseText(text.c_str());
    p->m_text.clear();
    p->m_text.shrink_to_fit();
    p->m_messages.clear();
    std::size_t after = mallinfo2().uordblks;
    retained = static_cast<double>(after - before);
    delete p;
  }
  state.counters["bytes_per_parser"] = retained;
}

void BM_MemoryConflictFree(benchmark::State& state) { MemoryPerParse<BenchListParser>(state, ListInput(1000)); }
BENCHMARK(BM_MemoryConflictFree);

void BM_MemoryForking(benchmark::State& state) { MemoryPerParse<BenchForkParser>(state, ForkInput(1000)); }
BENCHMARK(BM_MemoryForking);

}  // namespace
}  // namespace ZK7NS

BENCHMARK_MAIN();
