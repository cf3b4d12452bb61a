// Script throughput per language, through the 8-bit entry point as a host
// uses it: "Split" cuts a script into chunks (walking every chunk, since
// cutting is lazy), "SplitParse" also deep-parses every chunk, and
// "SplitParseInfo" also writes every chunk's parse-info XML with all token
// flags, in the language's generated version. The scripts
// are the files in bench/scripts/<language>/ and bench/scripts/<language>/refused/
// (scripts in which about a third of the statements are refused) for every
// language that has parsers. Reported: MB/s of script text, tokens/s (the tokens of the deep
// parse), chunks, deep-parse messages, the peak heap of one run (bytes above
// the heap in use before it), the process's maximum resident set so far, and
// after a deep parse the chunk heaps against the chunk texts: the largest
// ratio of one chunk's heap to its text and the ratio of all heaps to all
// texts. The large cases (all scripts joined and repeated to about 10 MB, and
// a PL/SQL package body of about 2 MB) and a generated DB2 LUW SQL PL
// procedure of 2,000 lines are cases of their own; the large ones also report their first pass in a
// fresh process ("FirstPass/...", measured in a child started before the
// parent touches the library) beside the steady passes; "Passes/..." gives
// the first and the second pass of a fresh process over the Oracle scripts
// joined to about 3.5 and 14 MB against a steady pass of the same process.
// "ChunkCost/..." times each chunk's deep parse on its own and gives the
// costliest chunk's CPU time per byte against the script's average.
// "ResidentSet/..." is the growth of the resident set's peak over one split
// + deep parse of a script in a fresh process (the library's tables paged in
// and the chunks' heaps included), for the scripts of every language.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/language_names.h"
#include "core/main.h"
#include "fuzz/fuzz_api.h"
#include "model/chunk.h"
#include "model/parser_factory.h"
#include "rusk/rk_heap.h"
#include "heap_meter.h"
#include "in_child.h"

namespace {

using namespace zk7fuzz;  // the API function numbers

// The parse-info version functions.
enum : int { kShellSetPiVersion = 5121, kHighestGeneratedPiVersion = 5122 };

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
  void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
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
  double first_pass = -1;  // CPU seconds of a first split + deep parse in a fresh process
  double rss_growth_kb = -1;  // peak resident-set growth of that pass, KB
  double rss_peak_kb = -1;    // the fresh process's peak resident set at its end, KB
};

void BenchScript(benchmark::State& state, const Script* s, bool parse, bool parse_info) {
  for (auto _ : state) {
    RunCounts n = run_script(s->language, s->text, parse, false, parse_info);
    benchmark::DoNotOptimize(n.chunks);
  }
  // The peak heap of one more run, outside the timed loop.
  zk7bench::HeapPeakReset();
  run_script(s->language, s->text, parse, false, parse_info);
  double peak = static_cast<double>(zk7bench::HeapPeakSinceReset());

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
  state.counters["max_rss_MB"] = zk7bench::MaxRssMB();
}

double thread_cpu_ns() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// The deep-parse cost of each statement against the script's: every chunk's
// parse is timed on its own (in its script, so that directives and the
// terminator in effect apply) over all iterations; the counters give the
// costliest chunk's CPU time per byte against the script's average
// (`max_cost_x`, its first line as the label) and the same over the chunks
// of at least 200 bytes (`max_cost_x_200B`), where the fixed cost of a parse
// no longer dominates.
void BenchChunkCost(benchmark::State& state, const Script* s) {
  std::vector<double> ns;
  std::vector<double> bytes;
  std::vector<std::string> heads;
  for (auto _ : state) {
    void* shell = handle(ZK7Proc8(kCreateShell, nullptr, static_cast<long>(s->language), 0));
    void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(s->text.c_str()), 0));
    size_t i = 0;
    for (void* c = list != nullptr ? handle(ZK7Proc8(kListFirstChunk, list, 0, 0)) : nullptr; c != nullptr;
         c = handle(ZK7Proc8(kChunkNext, c, 0, 0)), ++i) {
      double t0 = thread_cpu_ns();
      ZK7Proc8(kChunkParse, c, 0, 0);
      double t = thread_cpu_ns() - t0;
      if (i == ns.size()) {
        const ZK7NS::Chunk* k = static_cast<const ZK7NS::Chunk*>(c);
        std::string text(k->m_text.text != nullptr ? k->m_text.text : "", k->m_text.length);
        ns.push_back(0);
        bytes.push_back(static_cast<double>(std::max<size_t>(text.size(), 1)));
        heads.push_back(text.substr(0, std::min(text.find('\n'), static_cast<size_t>(60))));
      }
      ns[i] += t;
    }
    if (list != nullptr) ZK7Proc8(kListDelete, list, 0, 0);
    ZK7Proc8(kShellDelete, shell, 0, 0);
  }
  double all_ns = 0, all_bytes = 0;
  for (size_t i = 0; i < ns.size(); ++i) {
    all_ns += ns[i];
    all_bytes += bytes[i];
  }
  if (all_ns <= 0) return;
  double average = all_ns / all_bytes;
  double worst = 0, worst_200 = 0;
  size_t at = 0;
  for (size_t i = 0; i < ns.size(); ++i) {
    double x = ns[i] / bytes[i] / average;
    if (x > worst) {
      worst = x;
      at = i;
    }
    if (bytes[i] >= 200) worst_200 = std::max(worst_200, x);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s->text.size()));
  state.counters["chunks"] = static_cast<double>(ns.size());
  state.counters["avg_ns_per_B"] = average / static_cast<double>(state.iterations());
  state.counters["max_cost_x"] = worst;
  state.counters["max_cost_x_200B"] = worst_200;
  state.SetLabel(heads[at]);
}

std::string lower(const char* s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The body of a PL/SQL package of about the given size: procedures of the
// shapes a package body holds (cursor loops, DML, IF and CASE, exception
// handlers), numbered so that no two are alike.
std::string plsql_package_body(size_t bytes) {
  std::string out = "CREATE OR REPLACE PACKAGE BODY big_pkg AS\n  g_count NUMBER := 0;\n\n";
  for (int i = 0; out.size() < bytes; ++i) {
    std::string n = std::to_string(i);
    out += "  PROCEDURE proc_" + n + " (p_id IN NUMBER, p_name IN VARCHAR2 DEFAULT NULL) IS\n"
           "    v_total NUMBER := 0;\n    v_text VARCHAR2(200);\n"
           "    CURSOR c_rows IS SELECT id, amount, status FROM orders_" + n + " WHERE customer_id = p_id;\n"
           "  BEGIN\n"
           "    FOR r IN c_rows LOOP\n"
           "      IF r.status = 'OPEN' AND r.amount > 100 THEN\n"
           "        v_total := v_total + r.amount * 1.19;\n"
           "      ELSIF r.status = 'CLOSED' THEN\n"
           "        v_total := v_total - NVL(r.amount, 0);\n"
           "      END IF;\n"
           "    END LOOP;\n"
           "    v_text := CASE WHEN v_total > 1000 THEN 'big' WHEN v_total > 0 THEN 'small' ELSE 'none' END;\n"
           "    UPDATE customers SET total_" + n + " = v_total, label = v_text WHERE id = p_id;\n"
           "    INSERT INTO audit_log (id, text, at) VALUES (audit_seq.NEXTVAL, p_name || ': ' || v_text, SYSDATE);\n"
           "    g_count := g_count + 1;\n"
           "  EXCEPTION\n"
           "    WHEN NO_DATA_FOUND THEN\n      NULL;\n"
           "    WHEN OTHERS THEN\n      RAISE_APPLICATION_ERROR(-20001, 'proc_" + n + " failed: ' || SQLERRM);\n"
           "  END proc_" + n + ";\n\n";
  }
  out += "END big_pkg;\n/\n";
  return out;
}

// The large cases of a language: its scripts joined and repeated to about
// 10 MB, and (Oracle) a PL/SQL package body of about 2 MB.
// A DB2 LUW SQL PL procedure of the given number of lines: declarations,
// then IF, WHILE, FOR and CASE blocks with DML and assignments, numbered so
// that no two are alike.
std::string sqlpl_procedure(int lines) {
  std::string out =
      "CREATE PROCEDURE big.refresh_totals (IN p_region INTEGER, OUT p_rows INTEGER)\n"
      "LANGUAGE SQL\n"
      "BEGIN\n"
      "  DECLARE v_count INTEGER DEFAULT 0;\n"
      "  DECLARE v_total DECIMAL(14, 2) DEFAULT 0;\n"
      "  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_count = -1;\n";
  int n = 6;
  for (int i = 0; n < lines - 2; ++i, n += 16) {
    std::string k = std::to_string(i);
    out += "  IF p_region = " + k + " THEN\n"
           "    UPDATE big.totals SET amount = amount + " + k + " WHERE region_id = p_region AND bucket = " + k + ";\n"
           "    SET v_count = v_count + 1;\n"
           "  ELSEIF p_region > " + k + " THEN\n"
           "    SET v_total = (SELECT COALESCE(SUM(amount), 0) FROM big.sales WHERE region_id = " + k + ");\n"
           "  END IF;\n"
           "  WHILE v_count < " + k + " DO\n"
           "    SET v_count = v_count + 2;\n"
           "  END WHILE;\n"
           "  FOR r" + k + " AS SELECT sale_id, amount FROM big.sales WHERE bucket = " + k + " DO\n"
           "    INSERT INTO big.audit (sale_id, amount, step) VALUES (r" + k + ".sale_id, r" + k + ".amount, " + k + ");\n"
           "  END FOR;\n"
           "  SET v_total = CASE WHEN v_count > " + k + " THEN v_total * 2\n"
           "                     ELSE v_total END;\n"
           "  DELETE FROM big.audit WHERE step = " + k + " - 100;\n"
           "  COMMIT;\n";
  }
  return out + "  SET p_rows = v_count;\nEND;\n";
}

void add_large_cases(std::vector<Script*>& scripts, unsigned int language, const std::string& lang,
                     const std::string& all) {
  if (all.empty()) return;
  std::string large;
  while (large.size() < 10000000) large += all;
  scripts.push_back(new Script{language, lang + "/joined_10MB", large, RunCounts()});
  if (language == 10) scripts.push_back(new Script{language, lang + "/plsql_body_2MB", plsql_package_body(2000000), RunCounts()});
  if (language == 40) scripts.push_back(new Script{language, lang + "/procedure_2000_lines", sqlpl_procedure(2000), RunCounts()});
}

bool is_large(const Script* s) {
  return s->name.find("_10MB") != std::string::npos || s->name.find("_2MB") != std::string::npos;
}

double cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The CPU time of one split + deep parse of the script in a fresh child
// process (the library not yet used there), or -1.
double first_pass_seconds(const Script* s) {
  return zk7bench::InChild<double>(
      [&] {
        double start = cpu_seconds();
        run_script(s->language, s->text, true, false);
        double t = cpu_seconds() - start;
        return t;
      }, -1.0);
}

// A "VmRSS:" or "VmHWM:" figure of /proc/self/status in KB, or -1.
long status_kb(const char* key) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kb = -1;
  size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, key, n) == 0) {
      kb = std::strtol(line + n, nullptr, 10);
      break;
    }
  }
  std::fclose(f);
  return kb;
}

// The growth of the peak resident set over one split + deep parse in a
// fresh child process: the child resets its peak to its resident set
// (clear_refs 5), runs the pass and reads the peak again. Both figures in
// KB, -1 when the system does not give them.
struct ResidentSet {
  double growth_kb = -1;
  double peak_kb = -1;
};

ResidentSet resident_set_in_child(const Script* s) {
  return zk7bench::InChild<ResidentSet>(
      [&] {
        ResidentSet c;
        FILE* clear = std::fopen("/proc/self/clear_refs", "w");
        if (clear != nullptr) {
          std::fputs("5", clear);
          std::fclose(clear);
        }
        long before = status_kb("VmRSS:");
        run_script(s->language, s->text, true, false);
        long peak = status_kb("VmHWM:");
        if (before >= 0 && peak >= 0) {
          c.growth_kb = static_cast<double>(peak - before);
          c.peak_kb = static_cast<double>(peak);
        }
        return c;
      });
}

void BenchResidentSet(benchmark::State& state, const Script* s) {
  for (auto _ : state) state.SetIterationTime(0);
  state.counters["rss_growth_MB"] = s->rss_growth_kb / 1024.0;
  state.counters["child_peak_rss_MB"] = s->rss_peak_kb / 1024.0;
  state.counters["KB"] = static_cast<double>(s->text.size()) / 1024.0;
}

// The passes of one process over a large script: the first and the second
// split + deep parse in a fresh child process, then kSteadyPasses more,
// whose fastest is the steady pass they are compared with (CPU seconds,
// user and system: the system's share is the faulting in of fresh memory,
// which the first and second pass also give on their own).
const int kSteadyPasses = 3;

struct Passes {
  double first = -1;
  double second = -1;
  double steady = -1;
  double first_sys = -1;
  double second_sys = -1;
};

// The system's CPU seconds of this process so far.
double sys_seconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_stime.tv_sec) + static_cast<double>(u.ru_stime.tv_usec) / 1e6;
}

Passes passes_in_child(const Script* s) {
  return zk7bench::InChild<Passes>(
      [&] {
        Passes c;
        for (int i = 0; i < 2 + kSteadyPasses; ++i) {
          double start = cpu_seconds();
          double sys_start = sys_seconds();
          run_script(s->language, s->text, true, false);
          double t = cpu_seconds() - start;
          double sys = sys_seconds() - sys_start;
          if (i == 0) {
            c.first = t;
            c.first_sys = sys;
          } else if (i == 1) {
            c.second = t;
            c.second_sys = sys;
          } else if (c.steady < 0 || t < c.steady)
            c.steady = t;
        }
        return c;
      });
}

// Reports the first pass as the time, the second and the steady pass, and
// the first and second against the steady one.
void BenchPasses(benchmark::State& state, const Script* s, const Passes* p) {
  for (auto _ : state) state.SetIterationTime(p->first);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s->text.size()));
  state.counters["MB"] = static_cast<double>(s->text.size()) / 1e6;
  state.counters["first_ms"] = p->first * 1e3;
  state.counters["second_ms"] = p->second * 1e3;
  state.counters["first_sys_ms"] = p->first_sys * 1e3;
  state.counters["second_sys_ms"] = p->second_sys * 1e3;
  state.counters["steady_ms"] = p->steady * 1e3;
  if (p->steady > 0) {
    state.counters["first_x"] = p->first / p->steady;
    state.counters["second_x"] = p->second / p->steady;
  }
}

// The Oracle scripts joined and repeated to about the given size.
std::string repeated_to(const std::string& all, size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += all;
  return out;
}

void BenchFirstPass(benchmark::State& state, const Script* s, double seconds) {
  for (auto _ : state) state.SetIterationTime(seconds);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s->text.size()));
}

// The names of the script files of a folder (.sql, and .ora for the
// network-names files), in name order, each with the prefix.
std::vector<std::string> sql_names(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n.size() > 4 && n[0] != '.' &&
        (n.compare(n.size() - 4, 4, ".sql") == 0 || n.compare(n.size() - 4, 4, ".ora") == 0))
      names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  for (std::string& n : names) n = prefix + n;
  return names;
}

std::vector<Script*> load_scripts(std::vector<Script*>& pass_scripts, std::vector<Passes>& passes) {
  std::vector<Script*> scripts;
  for (const ZK7NS::LanguageEntry& lang : ZK7NS::g_languages) {
    if (ZK7NS::GetLanguageParsers(lang.id) == nullptr) continue;
    std::string dir = std::string(ZK7_BENCH_SCRIPTS) + "/" + lower(lang.name);
    // The scripts of the folder, then those of its "refused" folder (scripts
    // with statements the grammar refuses, which the tests that read the
    // folder as valid scripts do not see).
    std::vector<std::string> files = sql_names(dir, "");
    for (const std::string& f : sql_names(dir + "/refused", "refused/")) files.push_back(f);
    if (files.empty()) {
      std::fprintf(stderr, "no scripts for %s in %s\n", lang.name, dir.c_str());
      continue;
    }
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
    // All of the language's scripts as one, for a larger input, and that
    // twice over, to show how the cost grows with the input.
    if (files.size() > 1) {
      scripts.push_back(new Script{lang.id, lower(lang.name) + "/all", all, RunCounts()});
      scripts.push_back(new Script{lang.id, lower(lang.name) + "/all_twice", all + all, RunCounts()});
    }
    add_large_cases(scripts, lang.id, lower(lang.name), all);
    // Oracle: first, second and steady passes over about 3.5 and 14 MB.
    if (lang.id == 10 && !all.empty()) {
      pass_scripts.push_back(new Script{lang.id, "oracle/joined_3.5MB", repeated_to(all, 3500000), RunCounts()});
      pass_scripts.push_back(new Script{lang.id, "oracle/joined_14MB", repeated_to(all, 14000000), RunCounts()});
    }
  }
  // First passes, each in a fresh process, before this process parses.
  for (Script* s : scripts)
    if (is_large(s)) s->first_pass = first_pass_seconds(s);
  for (Script* s : scripts) {
    if (is_large(s)) continue;
    ResidentSet r = resident_set_in_child(s);
    s->rss_growth_kb = r.growth_kb;
    s->rss_peak_kb = r.peak_kb;
  }
  for (Script* s : pass_scripts) passes.push_back(passes_in_child(s));
  for (Script* s : scripts) s->counts = run_script(s->language, s->text, true, true);
  return scripts;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Script*> pass_scripts;
  std::vector<Passes> passes;  // each in a fresh child process before this process parses
  std::vector<Script*> scripts = load_scripts(pass_scripts, passes);
  for (Script* s : scripts) {
    benchmark::RegisterBenchmark(("Split/" + s->name).c_str(), BenchScript, s, false, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SplitParse/" + s->name).c_str(), BenchScript, s, true, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SplitParseInfo/" + s->name).c_str(), BenchScript, s, true, true)
        ->Unit(benchmark::kMillisecond);
    if (!is_large(s))
      benchmark::RegisterBenchmark(("ChunkCost/" + s->name).c_str(), BenchChunkCost, s)->Unit(benchmark::kMillisecond);
    if (s->first_pass > 0)
      benchmark::RegisterBenchmark(("FirstPass/SplitParse/" + s->name).c_str(), BenchFirstPass, s, s->first_pass)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(1);
    if (s->rss_growth_kb >= 0)
      benchmark::RegisterBenchmark(("ResidentSet/SplitParse/" + s->name).c_str(), BenchResidentSet, s)
          ->UseManualTime()
          ->Iterations(1);
  }
  for (size_t i = 0; i < pass_scripts.size(); ++i)
    benchmark::RegisterBenchmark(("Passes/SplitParse/" + pass_scripts[i]->name).c_str(), BenchPasses, pass_scripts[i],
                                 &passes[i])
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ZK7Proc8(5099, nullptr, 0, 0);
  for (Script* s : scripts) delete s;
  for (Script* s : pass_scripts) delete s;
  return 0;
}
