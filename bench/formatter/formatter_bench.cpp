// Formatting after parsing, on the Oracle bench scripts with the default
// options: every chunk is deep-parsed first (not timed), then formatted.
// Counters: bytes per second of chunk text, the slowest chunk in ms
// ("max_chunk_ms", meant to stay under 100), the share of chunks formatted,
// and the heap the formatting takes above the parsed chunks against their
// chunk heaps ("extra_heap_x", meant to stay at most 2).
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/heap_meter.h"
#include "../common/bench_scripts.h"
#include "core/main.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "rusk/rk_heap.h"

namespace {

using namespace ZK7NS;


void BM_FormatAfterParse(benchmark::State& state) {
  ZK7Proc8(5003, nullptr, 0, 0);  // the library's one-time tables
  std::vector<std::string> texts = zk7bench::OracleScripts();
  double max_ms = 0, bytes = 0, formatted = 0, chunks = 0, extra_x = 0;
  Formatter f;  // compiles the built-in template at its first use, as the application's formatter does
  for (auto _ : state) {
    state.PauseTiming();
    Shell shell(10, false);
    std::vector<ChunkList*> lists;
    std::vector<Chunk*> all;
    double heap = 0;
    for (const std::string& t : texts) {
      ChunkList* list = shell.SeparateChunks(0, t.c_str(), static_cast<unsigned long>(t.size()));
      lists.push_back(list);
      for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) {
        c->ParseChunk(false);
        if (ZK7NSRK::RkHeap* h = c->GetHeap(false)) heap += static_cast<double>(h->Total());
        all.push_back(c);
      }
    }
    zk7bench::HeapPeakReset();
    state.ResumeTiming();
    bytes = formatted = chunks = 0;
    for (Chunk* c : all) {
      auto t0 = std::chrono::steady_clock::now();
      c->Format(&f);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      max_ms = std::max(max_ms, ms);
      bytes += static_cast<double>(c->m_text.length);
      chunks += 1;
      if (f.m_status == "fully_formatted") formatted += 1;
    }
    state.PauseTiming();
    if (heap > 0) extra_x = std::max(extra_x, static_cast<double>(zk7bench::HeapPeakSinceReset()) / heap);
    for (ChunkList* l : lists) l->Delete();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["max_chunk_ms"] = max_ms;
  state.counters["formatted_pct"] = chunks > 0 ? 100.0 * formatted / chunks : 0;
  state.counters["extra_heap_x"] = extra_x;
}

BENCHMARK(BM_FormatAfterParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
