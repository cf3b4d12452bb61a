// The catalogue's one-time build from the built-in text, its documents, and
// the validation of a small chunk's parse info against it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "fuzz/fuzz_api.h"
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

// One chunk "select 1;" cut, deep-parsed and its parse info (version 32, all
// flags) made, through the entry points, with the shell's validation of
// generated parse info off (0) or on (1): the two should cost about the
// same once the catalogue is built (outside the measurement).
void BM_SmallChunkParseInfo(benchmark::State& state) {
  using namespace zk7fuzz;
  const long language = state.range(0);
  const long validate = state.range(1);
  static const char kScript[] = "select 1;\n";
  void* shell = as_handle(ZK7Proc8(kCreateShell, nullptr, language, 0));
  ZK7Proc8(kShellSetParseInfoVersion, shell, 32, 0);
  ZK7Proc8(kShellValidateParseInfo, shell, validate, 0);
  auto once = [shell] {
    void* list = as_handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(kScript), 0));
    void* chunk = as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0));
    ZK7Proc8(kChunkParse, chunk, 0, 0);
    long xml = ZK7Proc8(kChunkParseInfoXml, chunk, 0x7F8000E0, 0);
    ZK7Proc8(kListDelete, list, 0, 0);
    return xml;
  };
  once();
  for (auto _ : state) benchmark::DoNotOptimize(once());
  ZK7Proc8(kShellDelete, shell, 0, 0);
  state.SetLabel(validate ? "validated" : "not validated");
}
BENCHMARK(BM_SmallChunkParseInfo)
    ->ArgsProduct({{10, 60}, {0, 1}})
    ->ArgNames({"language", "validate"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
