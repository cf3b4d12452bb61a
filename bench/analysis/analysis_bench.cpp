// Cost of code analysis next to the deep parse, on the Oracle bench scripts:
// "DeepParse" parses every chunk (the deferred checks run at its end, as
// always), "AstChecks" runs only the deferred checks of every parsed chunk
// again, "CompareOwnText" compares every chunk with its own text under the
// formatter's options 14 (which cuts and parses that text once more). The
// counter "of_parse" is the time of one run against that of the deep parse:
// the checks are meant to stay within 5% of it. "Advice" runs the advice walk
// and "ScopeAnalysis" the scope analysis of every parsed chunk: each is meant
// to stay within twice the parse ("of_parse" at most 2). "CFGBuildAndDump"
// builds and dumps the control-flow graph of every parsed chunk.
// "ScopeAnalysisOfChain" runs the scope analysis of one statement whose
// condition chains n comparisons: its cost is meant to grow with n, not with
// n squared.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/advice.h"
#include "analysis/cfg.h"
#include "analysis/scopes.h"
#include "../common/bench_scripts.h"
#include "core/main.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/shell.h"

namespace {

using namespace ZK7NS;


// The bench scripts cut into chunk lists, every chunk deep-parsed once.
struct ParsedScripts {
  ParsedScripts() : shell(10, false) {
    ZK7Proc8(5003, nullptr, 0, 0);  // the library's one-time tables
    for (const std::string& t : zk7bench::OracleScripts()) {
      ChunkList* list = shell.SeparateChunks(0, t.c_str(), static_cast<unsigned long>(t.size()));
      lists.push_back(list);
      for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) chunks.push_back(c);
    }
  }
  ~ParsedScripts() {
    for (ChunkList* l : lists) l->Delete();
  }
  double parse_seconds() {
    auto t0 = std::chrono::steady_clock::now();
    for (Chunk* c : chunks) {
      c->CleanupAstAndTokenlistAndDependencies();
      c->ParseChunk(false);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  Shell shell;
  std::vector<ChunkList*> lists;
  std::vector<Chunk*> chunks;
};

ParsedScripts& scripts() {
  static ParsedScripts* s = new ParsedScripts();
  return *s;
}

void DeepParse(benchmark::State& state) {
  ParsedScripts& s = scripts();
  for (auto _ : state) benchmark::DoNotOptimize(s.parse_seconds());
  state.counters["chunks"] = static_cast<double>(s.chunks.size());
}

// Removes the check messages a repeated run added, keeping the parse's own.
void drop_check_messages(Chunk* c) {
  Message* m = c->SyntaxMessages().GetFirst();
  while (m != nullptr) {
    Message* next = m->GetNext(0);
    if (m->m_source == "AST (ACE)") {
      c->SyntaxMessages().Remove(m);
      m->Delete();
    }
    m = next;
  }
}

void AstChecks(benchmark::State& state) {
  ParsedScripts& s = scripts();
  double parse = s.parse_seconds();
  double total = 0;
  long runs = 0, events = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (Chunk* c : s.chunks) c->ExecAstCheckEvents();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++runs;
    state.PauseTiming();
    for (Chunk* c : s.chunks) drop_check_messages(c);
    state.ResumeTiming();
  }
  for (Chunk* c : s.chunks) events += c->GetAstCheckEventCount();
  state.counters["events"] = static_cast<double>(events);
  state.counters["of_parse"] = runs > 0 && parse > 0 ? total / runs / parse : 0;
}

void CompareOwnText(benchmark::State& state) {
  ParsedScripts& s = scripts();
  double parse = s.parse_seconds();
  double total = 0;
  long runs = 0, equal = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    equal = 0;
    for (Chunk* c : s.chunks) {
      const Token* d1;
      const Token* d2;
      int k1, k2;
      String text(c->m_text.text, c->m_text.length);
      equal += c->CompareWithSQL(text, 14, d1, d2, k1, k2) ? 1 : 0;
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++runs;
  }
  state.counters["equal"] = static_cast<double>(equal);
  state.counters["of_parse"] = runs > 0 && parse > 0 ? total / runs / parse : 0;
}

// Times `run` over every parsed chunk against the deep parse.
template <class Run>
void relative_to_parse(benchmark::State& state, Run run) {
  ParsedScripts& s = scripts();
  double parse = s.parse_seconds();
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (Chunk* c : s.chunks) run(c);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++runs;
  }
  state.counters["of_parse"] = runs > 0 && parse > 0 ? total / runs / parse : 0;
}

void Advice(benchmark::State& state) { relative_to_parse(state, [](Chunk* c) { CreateAdvice(c); }); }

void ScopeAnalysis(benchmark::State& state) {
  relative_to_parse(state, [](Chunk* c) { benchmark::DoNotOptimize(ChunkAnalysis(c)); });
}

void ScopeAnalysisOfChain(benchmark::State& state) {
  std::string text = "SELECT 1 FROM t WHERE a = 1";
  for (long i = 1; i < state.range(0); ++i) text += " AND a = 1";
  text += ";\n";
  ChunkList* list = scripts().shell.SeparateChunks(0, text.c_str(), static_cast<unsigned long>(text.size()));
  Chunk* c = list->GetFirstChunk();
  c->ParseChunk(false);
  for (auto _ : state) benchmark::DoNotOptimize(ChunkAnalysis(c));
  state.SetComplexityN(state.range(0));
  list->Delete();
}

void CFGBuildAndDump(benchmark::State& state) {
  relative_to_parse(state, [](Chunk* c) {
    ReleaseCodeAnalysis(c);
    CreateCFG(c);
    String out;
    DumpCFG(c, out);
    benchmark::DoNotOptimize(out.length());
  });
}

BENCHMARK(DeepParse)->Unit(benchmark::kMillisecond);
BENCHMARK(Advice)->Unit(benchmark::kMillisecond);
BENCHMARK(ScopeAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(CFGBuildAndDump)->Unit(benchmark::kMillisecond);
BENCHMARK(AstChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(CompareOwnText)->Unit(benchmark::kMillisecond);
BENCHMARK(ScopeAnalysisOfChain)->RangeMultiplier(4)->Range(1000, 16000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
