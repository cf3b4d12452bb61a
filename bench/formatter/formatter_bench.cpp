// Formatting after parsing, on the Oracle bench scripts with the default
// options: every chunk is deep-parsed first (not timed), then formatted.
// Counters: bytes per second of chunk text, the slowest chunk in ms
// ("max_chunk_ms", meant to stay under 100), the share of chunks formatted,
// and the heap the formatting takes above the parsed chunks against their
// chunk heaps ("extra_heap_x", meant to stay at most 2).
//
// `LongChunk/<language>/<n>`: one chunk of n statements in each language
// that holds statements in one chunk (a T-SQL batch, a PL/SQL block, an
// RMAN RUN block, a procedure body...), and `Scripts/<language>`: every
// bench script of the language. Each iteration cuts and deep-parses the
// text, then formats every chunk; the time is that of the formatting,
// `parse_ms` the split + deep parse, `of_parse` formatting against it,
// `ns_per_byte` formatting per byte of chunk text (the same whatever n when
// formatting is linear), `formatted_pct` the share of chunks fully
// formatted and `peak_heap_MB` the heap the formatting takes above the
// parsed chunks. `NestedIf/<n>` (n IFs nested in an Oracle block) and
// `AndChain/<n>` (a WHERE of n AND terms) show the heap formatting takes per
// node and its cost against the parse where the tree is deep or one chain
// is long.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <time.h>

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

double cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

std::string repeat(const std::string& s, long n) {
  std::string out;
  out.reserve(s.size() * static_cast<size_t>(n));
  for (long i = 0; i < n; ++i) out += s;
  return out;
}

struct LongChunk {
  const char* name;
  unsigned int language;
  const char* head;
  const char* statement;
  const char* tail;
};

// One chunk of statements per language (the MySQL procedure and the DB2
// z/OS one come after a chunk of their own: DELIMITER, none).
const LongChunk kLongChunks[] = {
    {"oracle", 10, "BEGIN\n", "  x := 1;\n", "END;\n/\n"},
    {"rman", 11, "RUN {\n", "  BACKUP DATAFILE 1;\n", "}\n"},
    {"tsql", 20, "", "SELECT 1 FROM t;\n", "GO\n"},
    {"azure", 21, "", "SELECT 1 FROM t;\n", "GO\n"},
    {"mysql", 30, "DELIMITER //\nCREATE PROCEDURE p()\nBEGIN\n", "  SET x = 1;\n", "END//\nDELIMITER ;\n"},
    {"udb_luw", 40, "CREATE PROCEDURE p () LANGUAGE SQL\nBEGIN\n  DECLARE x INT DEFAULT 0;\n", "  SET X = 1;\n",
     "END;\n"},
    {"udb_zos", 41, "CREATE PROCEDURE P () LANGUAGE SQL\nBEGIN\n", "  SET X = 1;\n", "END;\n"},
    {"sybase", 50, "", "select 1 from t\n", "go\n"},
    {"pgsql", 60, "DO $$\nBEGIN\n", "  PERFORM 1;\n", "END\n$$;\n"},
    {"netezza", 70, "CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS\nBEGIN_PROC\nBEGIN\n", "  x := 1;\n",
     "END;\nEND_PROC;\n"},
};

struct ScriptSet {
  const char* name;
  unsigned int language;
  const char* folder;
};

const ScriptSet kScriptSets[] = {
    {"oracle", 10, "oracle"},   {"rman", 11, "rman"},       {"tnsnames", 12, "tnsnames"}, {"tsql", 20, "tsql"},
    {"azure", 21, "azure"},     {"mysql", 30, "mysql"},     {"udb_luw", 40, "udb_luw"},   {"udb_zos", 41, "udb_zos"},
    {"sybase", 50, "sybase"},   {"pgsql", 60, "pgsql"},     {"netezza", 70, "netezza"},
};

std::vector<std::string> scripts_in(const std::string& folder) { return zk7bench::ScriptsIn(folder, {".sql", ".ora"}); }

// Formats every chunk of the texts once: the formatter compiles its
// template and keeps what it reads of its constants for the language.
void warm_up(Formatter* f, unsigned int language, const std::vector<std::string>& texts) {
  Shell shell(language, false);
  for (const std::string& t : texts) {
    ChunkList* list = shell.SeparateChunks(0, t.c_str(), static_cast<unsigned long>(t.size()));
    for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) {
      c->ParseChunk(false);
      c->Format(f);
    }
    list->Delete();
  }
}

// Cuts and deep-parses the texts (CPU time in `parse_s`), then formats
// every chunk (the benchmark's time), with a formatter warmed up on
// `warm` first.
void format_texts(benchmark::State& state, unsigned int language, const std::vector<std::string>& texts,
                  const std::vector<std::string>& warm) {
  ZK7Proc8(5003, nullptr, 0, 0);
  Formatter f;
  warm_up(&f, language, warm);
  double parse_s = 0, format_s = 0, bytes = 0, formatted = 0, chunks = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bytes = formatted = chunks = 0;
    double t0 = cpu_seconds();
    Shell shell(language, false);
    std::vector<ChunkList*> lists;
    std::vector<Chunk*> all;
    for (const std::string& t : texts) {
      ChunkList* list = shell.SeparateChunks(0, t.c_str(), static_cast<unsigned long>(t.size()));
      lists.push_back(list);
      for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) {
        c->ParseChunk(false);
        all.push_back(c);
      }
    }
    parse_s += cpu_seconds() - t0;
    zk7bench::HeapPeakReset();
    state.ResumeTiming();
    double t1 = cpu_seconds();
    for (Chunk* c : all) {
      c->Format(&f);
      bytes += static_cast<double>(c->m_text.length);
      chunks += 1;
      if (f.m_status == "fully_formatted") formatted += 1;
    }
    format_s += cpu_seconds() - t1;
    state.PauseTiming();
    peak = std::max(peak, static_cast<double>(zk7bench::HeapPeakSinceReset()));
    for (ChunkList* l : lists) l->Delete();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(n * bytes));
  state.counters["parse_ms"] = parse_s * 1e3 / n;
  state.counters["format_ms"] = format_s * 1e3 / n;
  state.counters["of_parse"] = parse_s > 0 ? format_s / parse_s : 0;
  state.counters["ns_per_byte"] = bytes > 0 ? format_s * 1e9 / (n * bytes) : 0;
  state.counters["formatted_pct"] = chunks > 0 ? 100.0 * formatted / chunks : 0;
  state.counters["chunks"] = chunks;
  state.counters["peak_heap_MB"] = peak / 1e6;
}

void BM_LongChunk(benchmark::State& state, const LongChunk* shape, long n) {
  std::vector<std::string> texts{std::string(shape->head) + repeat(shape->statement, n) + shape->tail};
  format_texts(state, shape->language, texts, {std::string(shape->head) + repeat(shape->statement, 10) + shape->tail});
}

// Nested IFs of an Oracle block, and one condition of n AND terms: the
// heap formatting takes per node (peak_heap_MB) and the time against the
// parse.
void BM_NestedIf(benchmark::State& state, long n) {
  std::vector<std::string> texts{"BEGIN " + repeat("IF x THEN ", n) + "NULL;" + repeat(" END IF;", n) + " END;\n/\n"};
  format_texts(state, 10, texts, {"BEGIN IF x THEN IF x THEN NULL; END IF; END IF; END;\n/\n"});
}

void BM_AndChain(benchmark::State& state, long n) {
  std::vector<std::string> texts{"SELECT 1 FROM t WHERE a = 1" + repeat(" AND a = 1", n - 1) + ";\n"};
  format_texts(state, 10, texts, {"SELECT 1 FROM t WHERE a = 1 AND a = 1;\n"});
}

void BM_Scripts(benchmark::State& state, const ScriptSet* set) {
  std::vector<std::string> texts = scripts_in(set->folder);
  format_texts(state, set->language, texts, texts);
}

int register_all() {
  for (const LongChunk& shape : kLongChunks)
    for (long n : {1000L, 8000L, 64000L})
      benchmark::RegisterBenchmark((std::string("LongChunk/") + shape.name + "/" + std::to_string(n)).c_str(),
                                   BM_LongChunk, &shape, n)
          ->Unit(benchmark::kMillisecond);
  for (const ScriptSet& set : kScriptSets)
    benchmark::RegisterBenchmark((std::string("Scripts/") + set.name).c_str(), BM_Scripts, &set)
        ->Unit(benchmark::kMillisecond);
  for (long n : {10000L, 100000L})
    benchmark::RegisterBenchmark(("NestedIf/" + std::to_string(n)).c_str(), BM_NestedIf, n)
        ->Unit(benchmark::kMillisecond);
  for (long n : {50000L, 200000L})
    benchmark::RegisterBenchmark(("AndChain/" + std::to_string(n)).c_str(), BM_AndChain, n)
        ->Unit(benchmark::kMillisecond);
  return 0;
}

const int registered = register_all();

}  // namespace

BENCHMARK_MAIN();
