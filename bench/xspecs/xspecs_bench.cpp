// The catalogue's one-time build from the built-in text, and its documents.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "xspecs/xspecs_engine.h"

namespace {

using ZK7NS::XSpecsEngine;

void BM_CatalogueBuild(benchmark::State& state) {
  for (auto _ : state) {
    XSpecsEngine e;
    XSpecsEngine::Scope scope(&e);
    bool ok = e.Parse();
    e.AfterParse();
    benchmark::DoNotOptimize(ok);
    state.counters["items"] = static_cast<double>(e.Catalogue().GetCount());
  }
}
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMillisecond);

void BM_CatalogueHtml(benchmark::State& state) {
  XSpecsEngine e;
  XSpecsEngine::Scope scope(&e);
  e.Parse();
  e.AfterParse();
  e.SetParameters("ora 32 info");
  for (auto _ : state) {
    ZK7NS::String html = e.PrintHTML("");
    state.counters["bytes"] = static_cast<double>(html.length());
  }
}
BENCHMARK(BM_CatalogueHtml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
