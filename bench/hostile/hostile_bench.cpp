// Hostile input through the 8-bit entry point, as a careless or malicious
// script reaches the engine: nesting of every kind at 10,000 and 100,000
// levels, in Oracle scripts, in PostgreSQL queries and DO blocks, in network-names
// groups, in Netezza queries and NZPLSQL procedures, in DB2 for z/OS queries
// and SQL procedures, in T-SQL queries and batches (parentheses, CASE,
// BEGIN ... END, IF ... ELSE), in Sybase batches (the same four), CASE nests
// never closed (T-SQL, Azure, Sybase, Netezza: the deep parse fails at the
// end and autocompletion retries there on the whole depth), in DB2 LUW
// queries (parentheses, CASE, subqueries), SQL PL procedures and PL/SQL
// blocks (BEGIN, IF, LOOP), long T-SQL and DB2 LUW lists of 10,000 and
// 100,000 items (T-SQL index options, GRANT permissions and grantees, table
// columns; DB2 LUW columns, grantees and server options: time must grow
// linearly), and a 1 MB
// PL/pgSQL function (time must grow linearly: compare the per-byte figures), 1,000,000
// nested parentheses, 1,000,000 lines of `;` (Oracle and RMAN), 1,000,000 T-SQL `GO` lines, an
// unterminated quote in a 50 MB script (Oracle and network names, and RMAN quotes and RUN braces),
// a chain of 2,000 and 20,000 queries joined by UNION (time must grow
// linearly), the structure dump of 30,000 nested parentheses, the
// formatting and analysis of 4,000 and 8,000 nested calls and CASEs and the
// parse info of a 4 MB PL/SQL block. Each case runs once per repetition and
// reports the chunks, the messages, the longest message text, the size of
// the dump, parse info, formatted text or analysis, the peak heap of the run and its user CPU time.
// "NestedCost/..." is the CPU time per byte of a statement 10 times deeper
// than another of its shape (400 against 40 nested IFs, 200 against 20
// nested subqueries and CASEs, 2,000 against 200 parentheses), each parsed
// again and again as its own chunk list in a fresh child process.
// The Oracle nesting shapes and the unclosed CASE nests run once more each in a fresh child process
// ("FreshProcess/..."), so that the 10,000- and 100,000-level runs compare
// alike: in one process the small run reuses heap chunks the runs before it
// pooled while the large one faults its pages in. The library starts and
// every language is used once before the first case, so that no case
// carries the start-up (--benchmark_repetitions=N gives the median of N
// runs of each case).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <deque>
#include <utility>

#include "core/main.h"
#include "fuzz/fuzz_api.h"
#include "heap_meter.h"
#include "in_child.h"

namespace {

using namespace zk7fuzz;  // the API function numbers

const long kOracle = 10;
const long kPgSql = 60;
const long kRMan = 11;
const long kTnsNames = 12;
const long kTSql = 20;
const long kNetezza = 70;
const long kZos = 41;
const long kSybase = 50;
const long kUdbLuw = 40;
const long kAzure = 21;
const int kHighestGeneratedPiVersion = 5122;
const long kAllTokenFlags = 0x07000000;  // parse info with every token flag

// Shapes named "pg_..." are PostgreSQL scripts, "rman_..." RMAN scripts, "tns_..."
// network-names files, "ts_..." T-SQL scripts, "az_..." Azure scripts, "nz_..."
// Netezza scripts, "zos_..." DB2 for z/OS scripts, "syb_..." Sybase scripts,
// "udb_..." DB2 LUW scripts, the others Oracle scripts.
long language_of(const std::string& shape) {
  if (shape.compare(0, 5, "rman_") == 0) return kRMan;
  if (shape.compare(0, 4, "tns_") == 0) return kTnsNames;
  if (shape.compare(0, 3, "ts_") == 0) return kTSql;
  if (shape.compare(0, 3, "az_") == 0) return kAzure;
  if (shape.compare(0, 3, "nz_") == 0) return kNetezza;
  if (shape.compare(0, 4, "zos_") == 0) return kZos;
  if (shape.compare(0, 4, "syb_") == 0) return kSybase;
  if (shape.compare(0, 4, "udb_") == 0) return kUdbLuw;
  return shape.compare(0, 3, "pg_") == 0 ? kPgSql : kOracle;
}

void* handle(long r) { return (r == 0 || r == -1) ? nullptr : reinterpret_cast<void*>(r); }

std::string repeat(const std::string& s, long n) {
  std::string out;
  out.reserve(s.size() * static_cast<size_t>(n));
  for (long i = 0; i < n; ++i) out += s;
  return out;
}

// n numbered items, "<before><i><after>", joined by ", ".
std::string numbered(const std::string& before, const std::string& after, long n) {
  std::string out;
  for (long i = 0; i < n; ++i) out += (i == 0 ? "" : ", ") + before + std::to_string(i) + after;
  return out;
}

// The nesting shapes, each n levels deep.
std::string nested(const std::string& shape, long n) {
  if (shape == "parens") return "SELECT " + repeat("(", n) + "1" + repeat(")", n) + " FROM dual;\n";
  if (shape == "calls") return "SELECT " + repeat("f(", n) + "1" + repeat(")", n) + " FROM dual;\n";
  if (shape == "subquery")
    return "SELECT * FROM " + repeat("(SELECT * FROM ", n) + "dual" + repeat(")", n) + ";\n";
  if (shape == "case")
    return "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", n) + "1" + repeat(" END", n) + " FROM dual;\n";
  if (shape == "begin") return repeat("BEGIN ", n) + "NULL;" + repeat(" END;", n) + "\n/\n";
  if (shape == "declare")
    return repeat("DECLARE x NUMBER; BEGIN ", n) + "NULL;" + repeat(" END;", n) + "\n/\n";
  if (shape == "if") return "BEGIN " + repeat("IF x THEN ", n) + "NULL;" + repeat(" END IF;", n) + " END;\n/\n";
  if (shape == "loop") return "BEGIN " + repeat("LOOP ", n) + "NULL;" + repeat(" END LOOP;", n) + " END;\n/\n";
  if (shape == "pg_parens") return "SELECT " + repeat("(", n) + "1" + repeat(")", n) + ";\n";
  if (shape == "pg_begin") return "DO $$ BEGIN " + repeat("BEGIN ", n) + "NULL;" + repeat(" END;", n) + " END $$;\n";
  if (shape == "pg_if") return "DO $$ BEGIN " + repeat("IF x THEN ", n) + "NULL;" + repeat(" END IF;", n) + " END $$;\n";
  if (shape == "pg_loop") return "DO $$ BEGIN " + repeat("LOOP ", n) + "NULL;" + repeat(" END LOOP;", n) + " END $$;\n";
  if (shape == "tns_groups") return "A =\n" + repeat("(G = ", n) + "x" + repeat(")", n) + "\nB = (ADDRESS = (HOST = b))\n";
  if (shape == "nz_parens") return "SELECT " + repeat("(", n) + "1" + repeat(")", n) + ";\n";
  if (shape == "nz_case") return "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", n) + "1" + repeat(" END", n) + ";\n";
  if (shape == "nz_if" || shape == "nz_loop")
    return "CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN " +
           (shape == "nz_if" ? repeat("IF x THEN ", n) + "x := 1;" + repeat(" END IF;", n)
                             : repeat("LOOP ", n) + "x := 1;" + repeat(" END LOOP;", n)) +
           " END; END_PROC;\n";
  if (shape == "zos_parens") return "SELECT " + repeat("(", n) + "1" + repeat(")", n) + " FROM SYSIBM.SYSDUMMY1;\n";
  if (shape == "zos_case")
    return "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", n) + "1" + repeat(" END", n) + " FROM SYSIBM.SYSDUMMY1;\n";
  if (shape == "zos_begin" || shape == "zos_if")
    return "CREATE PROCEDURE P () LANGUAGE SQL BEGIN " +
           (shape == "zos_begin" ? repeat("BEGIN ", n) + "SET X = 1;" + repeat(" END;", n)
                                 : repeat("IF X = 1 THEN ", n) + "SET X = 1;" + repeat(" END IF;", n)) +
           " END;\n";
  if (shape == "ts_parens") return "SELECT " + repeat("(", n) + "1" + repeat(")", n) + "\nGO\n";
  if (shape == "ts_case") return "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", n) + "1" + repeat(" END", n) + "\nGO\n";
  if (shape == "ts_begin") return repeat("BEGIN ", n) + "PRINT 1" + repeat(" END", n) + "\nGO\n";
  if (shape == "ts_if") return repeat("IF @x = 1 ", n) + "PRINT 1" + repeat(" ELSE PRINT 2", n) + "\nGO\n";
  // A CASE nest never closed: the parse fails at the end of the input, and
  // autocompletion retries there on the whole depth of the stack.
  if (shape == "ts_case_open" || shape == "az_case_open")
    return "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", n) + "1\nGO\n";
  if (shape == "syb_case_open") return "select " + repeat("case when 1 = 1 then ", n) + "1\ngo\n";
  if (shape == "nz_case_open") return "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", n) + "1;\n";
  if (shape == "syb_parens") return "select " + repeat("(", n) + "1" + repeat(")", n) + "\ngo\n";
  if (shape == "syb_case") return "select " + repeat("case when 1 = 1 then ", n) + "1" + repeat(" end", n) + "\ngo\n";
  if (shape == "syb_begin") return repeat("begin ", n) + "print 'x'" + repeat(" end", n) + "\ngo\n";
  if (shape == "syb_if") return repeat("if @x = 1 ", n) + "print 'x'" + repeat(" else print 'y'", n) + "\ngo\n";
  if (shape == "udb_parens") return "SELECT " + repeat("(", n) + "1" + repeat(")", n) + " FROM SYSIBM.SYSDUMMY1;\n";
  if (shape == "udb_case")
    return "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", n) + "1" + repeat(" END", n) + " FROM SYSIBM.SYSDUMMY1;\n";
  if (shape == "udb_subquery")
    return "SELECT * FROM " + repeat("(SELECT * FROM ", n) + "SYSIBM.SYSDUMMY1" + repeat(")", n) + ";\n";
  // SQL PL in a procedure, PL/SQL in an anonymous block after SET SQLCOMPAT
  // PLSQL (a chunk of its own, not deep-parsed).
  if (shape == "udb_begin" || shape == "udb_if" || shape == "udb_loop")
    return "CREATE PROCEDURE p () LANGUAGE SQL BEGIN DECLARE x INT DEFAULT 0; " +
           (shape == "udb_begin" ? repeat("BEGIN ", n) + "SET x = 1;" + repeat(" END;", n)
            : shape == "udb_if"  ? repeat("IF x = 1 THEN ", n) + "SET x = 1;" + repeat(" END IF;", n)
                                 : repeat("LOOP ", n) + "SET x = 1;" + repeat(" END LOOP;", n)) +
           " END;\n";
  if (shape == "udb_plsql_begin" || shape == "udb_plsql_if" || shape == "udb_plsql_loop")
    return "SET SQLCOMPAT PLSQL;\nDECLARE x INTEGER := 0; BEGIN " +
           (shape == "udb_plsql_begin" ? repeat("BEGIN ", n) + "x := 1;" + repeat(" END;", n)
            : shape == "udb_plsql_if"  ? repeat("IF x = 1 THEN ", n) + "x := 1;" + repeat(" END IF;", n)
                                       : repeat("LOOP ", n) + "x := 1;" + repeat(" END LOOP;", n)) +
           " END;\n";
  if (shape == "union") return "SELECT 1 FROM dual" + repeat(" UNION SELECT 1 FROM dual", n - 1) + ";\n";
  return std::string();
}

// The list shapes, each n items long: T-SQL index options, a GRANT's
// permissions and grantees, a table's columns; DB2 LUW columns, grantees
// and server options.
std::string long_list(const std::string& shape, long n) {
  std::string items;
  if (shape == "ts_options") {
    const char* options[] = {"FILLFACTOR = 80", "PAD_INDEX = ON", "SORT_IN_TEMPDB = ON", "ALLOW_ROW_LOCKS = ON"};
    for (long i = 0; i < n; ++i) items += std::string(i ? ", " : "") + options[i % 4];
    return "CREATE INDEX ix ON dbo.t (a) WITH (" + items + ")\nGO\n";
  }
  if (shape == "ts_grant") {
    const char* permissions[] = {"SELECT", "INSERT", "UPDATE", "DELETE"};
    std::string grantees;
    for (long i = 0; i < n / 2; ++i) items += std::string(i ? ", " : "") + permissions[i % 4];
    for (long i = 0; i < n - n / 2; ++i) grantees += (i ? ", u" : "u") + std::to_string(i);
    return "GRANT " + items + " ON dbo.t TO " + grantees + "\nGO\n";
  }
  if (shape == "ts_columns") {
    for (long i = 0; i < n; ++i) items += (i ? ",\n  c" : "\n  c") + std::to_string(i) + " int NULL";
    return "CREATE TABLE dbo.t (" + items + "\n)\nGO\n";
  }
  if (shape == "udb_columns") return "CREATE TABLE t (" + numbered("c", " INTEGER", n) + ");\n";
  if (shape == "udb_grantees") return "GRANT SELECT ON TABLE t TO " + numbered("USER u", "", n) + ";\n";
  if (shape == "udb_options")
    return "CREATE SERVER s TYPE DB2/UDB VERSION 9.7 WRAPPER drda OPTIONS (" + numbered("o", " 'v'", n) + ");\n";
  return std::string();
}

// A routine of about the given size: its head, the statements of the body
// repeated, its tail.
std::string sized_routine(size_t bytes, const std::string& head, const std::string& body, const std::string& tail) {
  std::string out = head;
  while (out.size() < bytes) out += body;
  return out + tail;
}

// A PL/SQL block of about the given size.
std::string plsql_block(size_t bytes) {
  return sized_routine(bytes, "DECLARE\n  v_total NUMBER := 0;\n  v_count NUMBER;\nBEGIN\n",
                       "  v_total := v_total + 1;\n"
                       "  IF v_total > 10 THEN\n    dbms_output.put_line('big ' || v_total);\n  END IF;\n"
                       "  SELECT COUNT(*) INTO v_count FROM emp WHERE deptno = v_total;\n",
                       "END;\n/\n");
}

// A PL/pgSQL function of about the given size.
std::string plpgsql_function(size_t bytes) {
  return sized_routine(bytes,
                       "CREATE FUNCTION f() RETURNS int AS $$\n  DECLARE\n    v_total int := 0;\n    v_count int;\n"
                       "  BEGIN\n",
                       "    v_total := v_total + 1;\n"
                       "    IF v_total > 10 THEN\n      RAISE NOTICE 'big %', v_total;\n    END IF;\n"
                       "    SELECT count(*) INTO v_count FROM emp WHERE deptno = v_total;\n",
                       "    RETURN v_total;\n  END;\n$$ LANGUAGE plpgsql;\n");
}

// A large script with one unterminated string, quoted identifier or comment
// near its start.
std::string unterminated_quote(size_t bytes, const std::string& shape) {
  if (shape.compare(0, 5, "rman_") == 0) {
    // A string or a RUN block never closed, then backup commands to the end.
    std::string out = "BACKUP DATABASE;\n";
    out += shape == "rman_brace" ? "RUN {\n" : "SQL 'no end;\n";
    std::string line = "BACKUP AS COMPRESSED BACKUPSET DATAFILE 4 FORMAT '/u01/bkp/%U' TAG 'daily';\n";
    while (out.size() < bytes) out += line;
    return out;
  }
  if (shape == "nz_string") {
    std::string out = "SELECT 1;\nSELECT 'no end;\n";
    std::string line = "INSERT INTO t (a, b) VALUES (1, 'text of the row');\n";
    while (out.size() < bytes) out += line;
    return out;
  }
  std::string opening = shape == "comment" ? "SELECT 1 /* no end" : shape == "identifier" ? "SELECT \"no end" : "SELECT 'no end";
  std::string out = "SELECT 1 FROM dual;\n" + opening + " FROM dual;\n";
  std::string line = "INSERT INTO t (a, b) VALUES (1, 'text of the row');\n";
  if (shape == "tns_string") {
    out = "A = (ADDRESS = (HOST = a))\nB = (ADDRESS = (HOST = 'no end))\n";
    line = "C = (ADDRESS = (PROTOCOL = TCP)(HOST = c)(PORT = 1521))\n";
  }
  while (out.size() < bytes) out += line;
  return out;
}

struct Run {
  long chunks = 0;
  long messages = 0;
  long longest_message = 0;  // bytes of the longest text, one-line text or token of a message
  long output = 0;           // bytes of the structure dump or parse info
};

enum Extra { kNone, kDump, kParseInfo, kFormat, kAnalysis };

Run run_script(const std::string& text, Extra extra, long language) {
  Run r;
  void* shell = handle(ZK7Proc8(kCreateShell, nullptr, language, 0));
  if (shell == nullptr) return r;
  // Parse info is written only in a version the language generates.
  if (extra == kParseInfo)
    ZK7Proc8(kShellSetParseInfoVersion, shell, ZK7Proc8(kHighestGeneratedPiVersion, nullptr, language, 0), 0);
  void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
  long formatter = extra == kFormat ? ZK7Proc8(kBuiltinFormatter, nullptr, 0, 0) : 0;
  if (list != nullptr) {
    for (void* c = handle(ZK7Proc8(kListFirstChunk, list, 0, 0)); c != nullptr;
         c = handle(ZK7Proc8(kChunkNext, c, 0, 0))) {
      ++r.chunks;
      ZK7Proc8(kChunkParse, c, 0, 0);
      for (void* m = handle(ZK7Proc8(kChunkFirstMessage, c, 0, 0)); m != nullptr;
           m = handle(ZK7Proc8(kMsgNext, m, 0, 0))) {
        ++r.messages;
        for (int f : {kMsgText, kMsgTextOneLine, kMsgToken}) {
          const char* t = reinterpret_cast<const char*>(ZK7Proc8(f, m, 0, 0));
          if (t != nullptr && static_cast<long>(std::strlen(t)) > r.longest_message)
            r.longest_message = static_cast<long>(std::strlen(t));
        }
      }
      int fn = extra == kDump        ? kChunkAstDump
               : extra == kParseInfo ? kChunkParseInfoXml
               : extra == kFormat    ? kChunkFormat
               : extra == kAnalysis  ? kChunkAnalyze
                                     : 0;
      long arg = extra == kDump ? 1 : extra == kParseInfo ? kAllTokenFlags : extra == kFormat ? formatter : 0;
      if (fn != 0) {
        const char* t = reinterpret_cast<const char*>(ZK7Proc8(fn, c, arg, 0));
        if (t != nullptr) r.output += static_cast<long>(std::strlen(t));
      }
    }
    ZK7Proc8(kListDelete, list, 0, 0);
  }
  ZK7Proc8(kShellDelete, shell, 0, 0);
  return r;
}

// User CPU seconds of the process so far: the engine's own work, without
// the kernel's time for page faults, which follows the machine's load and
// memory state more than the input.
double user_seconds() {
  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec) + static_cast<double>(ru.ru_utime.tv_usec) / 1e6;
}

void BenchHostile(benchmark::State& state, std::string (*make)(long, const std::string&), std::string shape,
                  long n, Extra extra) {
  std::string text = make(n, shape);
  Run r;
  long long peak = 0;
  double user = 0;
  for (auto _ : state) {
    zk7bench::HeapPeakReset();
    double start = user_seconds();
    r = run_script(text, extra, language_of(shape));
    user += user_seconds() - start;
    long long p = zk7bench::HeapPeakSinceReset();
    if (p > peak) peak = p;
  }
  state.counters["user_ms"] = user * 1e3 / static_cast<double>(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["ns_per_byte"] =
      benchmark::Counter(static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["chunks"] = static_cast<double>(r.chunks);
  state.counters["messages"] = static_cast<double>(r.messages);
  state.counters["longest_msg_B"] = static_cast<double>(r.longest_message);
  if (extra != kNone) state.counters["output_MB"] = static_cast<double>(r.output) / 1e6;
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["max_rss_MB"] = zk7bench::MaxRssMB();
}

// One cut and deep parse of a text in a child process forked before this
// process touches the library, so that both sizes of a nesting shape start
// alike: no heap chunks pooled by earlier runs, every page faulted in afresh.
struct FreshRun {
  double wall = -1;  // seconds
  double cpu = -1;   // user and system seconds
  double peak_mb = -1;
};

double clock_seconds(clockid_t clock) {
  timespec ts;
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

FreshRun fresh_run(const std::string& text, long language) {
  return zk7bench::InChild<FreshRun>(
      [&] {
        FreshRun c;
        zk7bench::HeapPeakReset();
        double wall = clock_seconds(CLOCK_MONOTONIC);
        double cpu = clock_seconds(CLOCK_PROCESS_CPUTIME_ID);
        run_script(text, kNone, language);
        c.cpu = clock_seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
        c.wall = clock_seconds(CLOCK_MONOTONIC) - wall;
        c.peak_mb = static_cast<double>(zk7bench::HeapPeakSinceReset()) / 1e6;
        return c;
      });
}

void BenchFresh(benchmark::State& state, const FreshRun* f, size_t bytes) {
  for (auto _ : state) state.SetIterationTime(f->wall);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  state.counters["cpu_ms"] = f->cpu * 1e3;
  state.counters["peak_heap_MB"] = f->peak_mb;
}

std::string make_nested(long n, const std::string& shape) { return nested(shape, n); }
std::string make_list(long n, const std::string& shape) { return long_list(shape, n); }
std::string make_semicolons(long n, const std::string&) { return repeat(";\n", n); }
std::string make_go_lines(long n, const std::string&) { return repeat("GO\n", n); }
std::string make_quote(long n, const std::string& shape) { return unterminated_quote(static_cast<size_t>(n), shape); }
std::string make_plsql(long n, const std::string&) { return plsql_block(static_cast<size_t>(n)); }
std::string make_plpgsql(long n, const std::string&) { return plpgsql_function(static_cast<size_t>(n)); }

// The cost per byte of one n-level statement parsed again and again as a
// host parses statement by statement (one shell, a chunk list per
// statement), in a fresh child process, so that the C library's heap is in
// the state of a small host and not in that of this program: a pass is
// one list of the statement; the fastest of the passes of half a second of
// CPU time and their mean. To be compared with the same shape at a
// tenth of the depth: a deep statement should cost no more per byte than a
// shallow one (no cliff from memory that every parse takes from and gives
// back to the system).
struct NestedCost {
  double best_ns_per_byte = -1;
  double mean_ns_per_byte = -1;
  long passes = 0;
  long messages = 0;
};

NestedCost nested_cost_in_child(const std::string& shape, long n) {
  return zk7bench::InChild<NestedCost>(
      [&] {
        std::string text = nested(shape, n);
        double bytes = static_cast<double>(text.size());
        void* shell = handle(ZK7Proc8(kCreateShell, nullptr, language_of(shape), 0));
        NestedCost c;
        double total = 0;
        while (total < 0.5 || c.passes < 3) {
          double start = clock_seconds(CLOCK_PROCESS_CPUTIME_ID);
          c.messages = 0;
          void* list = handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()), 0));
          for (void* ch = handle(ZK7Proc8(kListFirstChunk, list, 0, 0)); ch != nullptr;
               ch = handle(ZK7Proc8(kChunkNext, ch, 0, 0))) {
            ZK7Proc8(kChunkParse, ch, 0, 0);
            c.messages += ZK7Proc8(kChunkMessageCount, ch, 0, 0);
          }
          if (list != nullptr) ZK7Proc8(kListDelete, list, 0, 0);
          double t = clock_seconds(CLOCK_PROCESS_CPUTIME_ID) - start;
          total += t;
          ++c.passes;
          double per_byte = t * 1e9 / bytes;
          if (c.best_ns_per_byte < 0 || per_byte < c.best_ns_per_byte) c.best_ns_per_byte = per_byte;
        }
        c.mean_ns_per_byte = total * 1e9 / (bytes * static_cast<double>(c.passes));
        return c;
      });
}

// CPU time (user and system) per byte, reported as the time of a byte.
void BenchNestedCost(benchmark::State& state, const NestedCost* cost) {
  const NestedCost& c = *cost;
  for (auto _ : state) state.SetIterationTime(c.best_ns_per_byte / 1e9);
  state.counters["cpu_ns_per_byte"] = c.best_ns_per_byte;
  state.counters["mean_ns_per_byte"] = c.mean_ns_per_byte;
  state.counters["passes"] = static_cast<double>(c.passes);
  state.counters["messages"] = static_cast<double>(c.messages);
}

void add(const std::string& name, std::string (*make)(long, const std::string&), const std::string& shape, long n,
         Extra extra) {
  benchmark::RegisterBenchmark(name.c_str(), BenchHostile, make, shape, n, extra)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  // The cost per byte of deep statements against a tenth of their depth,
  // measured first: a child forked after this process has held and freed
  // large blocks inherits a C library that no longer gives memory back.
  static std::deque<NestedCost> costs;  // stays in place as it grows
  for (auto sd : {std::make_pair("if", 40L), std::make_pair("if", 400L), std::make_pair("subquery", 20L),
                  std::make_pair("subquery", 200L), std::make_pair("case", 20L), std::make_pair("case", 200L),
                  std::make_pair("parens", 200L), std::make_pair("parens", 2000L)}) {
    costs.push_back(nested_cost_in_child(sd.first, sd.second));
    benchmark::RegisterBenchmark((std::string("NestedCost/") + sd.first + "/" + std::to_string(sd.second)).c_str(),
                                 BenchNestedCost, &costs.back())
        ->Unit(benchmark::kNanosecond)
        ->Iterations(1)
        ->UseManualTime();
  }
  for (const char* shape :
       {"parens", "calls", "begin", "if", "case", "declare", "loop", "subquery", "pg_parens", "pg_begin", "pg_if",
        "pg_loop", "tns_groups", "nz_parens", "nz_case", "nz_if", "nz_loop", "zos_parens", "zos_case", "zos_begin",
        "zos_if", "ts_parens", "ts_case", "ts_begin", "ts_if", "ts_case_open", "az_case_open", "syb_case_open",
        "nz_case_open", "syb_parens", "syb_case", "syb_begin", "syb_if", "udb_parens", "udb_case", "udb_subquery", "udb_begin",
        "udb_if", "udb_loop", "udb_plsql_begin", "udb_plsql_if", "udb_plsql_loop"})
    for (long n : {10000L, 100000L})
      add(std::string("Nested/") + shape + "/" + std::to_string(n), make_nested, shape, n, kNone);
  // Long lists: ten times the items should cost about ten times the time.
  for (const char* shape : {"ts_options", "ts_grant", "ts_columns", "udb_columns", "udb_grantees", "udb_options"})
    for (long n : {10000L, 100000L}) add(std::string("List/") + shape + "/" + std::to_string(n), make_list, shape, n, kNone);
  // The same shapes, each size in a fresh process (measured before anything
  // else runs here; see fresh_run).
  static std::deque<FreshRun> fresh;  // stays in place as it grows
  for (const char* shape : {"parens", "calls", "begin", "if", "case", "declare", "loop", "subquery", "ts_case_open",
                            "az_case_open", "syb_case_open", "nz_case_open"})
    for (long n : {10000L, 100000L}) {
      std::string text = nested(shape, n);
      fresh.push_back(fresh_run(text, language_of(shape)));
      benchmark::RegisterBenchmark((std::string("FreshProcess/Nested/") + shape + "/" + std::to_string(n)).c_str(),
                                   BenchFresh, &fresh.back(), text.size())
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1)
          ->UseManualTime();
    }
  add("Nested/parens/1000000", make_nested, "parens", 1000000, kNone);
  add("SemicolonLines/1000000", make_semicolons, "", 1000000, kNone);
  add("SemicolonLines/rman/1000000", make_semicolons, "rman_semicolons", 1000000, kNone);
  add("GoLines/1000000", make_go_lines, "ts_go", 1000000, kNone);
  for (const char* shape : {"string", "identifier", "comment", "rman_string", "rman_brace", "tns_string", "nz_string"})
    add(std::string("Unterminated/") + shape + "/50MB", make_quote, shape, 50000000, kNone);
  // A chain of set operations, n queries long: the checks of each operation
  // compare its two operands' select lists, the left one holding the chain.
  for (long n : {2000L, 20000L}) add("UnionChain/" + std::to_string(n), make_nested, "union", n, kNone);
  add("StructureDump/parens/30000", make_nested, "parens", 30000, kDump);
  // Formatting and analysis of nested calls and CASE expressions.
  for (const char* shape : {"calls", "case"})
    for (long n : {4000L, 8000L}) {
      add(std::string("Format/") + shape + "/" + std::to_string(n), make_nested, shape, n, kFormat);
      add(std::string("Analysis/") + shape + "/" + std::to_string(n), make_nested, shape, n, kAnalysis);
    }
  add("ParseInfo/plsql/4MB", make_plsql, "", 4000000, kParseInfo);
  add("Function/pg_plpgsql/1MB", make_plpgsql, "pg_plpgsql", 1000000, kNone);
  // The library's start-up and each language's first use (one-time tables,
  // the first parser) happen here, on one level of every nesting shape,
  // after the children above were forked and before any case is measured:
  // else the first case of a run carries them.
  for (const char* shape : {"parens", "calls", "begin", "if", "case", "declare", "loop", "subquery", "pg_parens",
                            "pg_begin", "pg_if", "pg_loop", "tns_groups", "nz_parens", "nz_case", "nz_if", "nz_loop",
                            "zos_parens", "zos_case", "zos_begin", "zos_if", "ts_parens", "ts_case", "ts_begin",
                            "ts_if", "ts_case_open", "az_case_open", "syb_case_open", "nz_case_open",
                            "syb_parens", "syb_case", "syb_begin", "syb_if", "udb_parens", "udb_case", "udb_subquery",
                            "udb_begin", "udb_if", "udb_loop", "udb_plsql_begin", "udb_plsql_if", "udb_plsql_loop"})
    run_script(nested(shape, 1), kNone, language_of(shape));
  for (const char* shape : {"ts_options", "ts_grant", "ts_columns", "udb_columns", "udb_grantees", "udb_options"})
    run_script(long_list(shape, 1), kNone, language_of(shape));
  run_script(make_go_lines(1, ""), kNone, kTSql);
  run_script(make_semicolons(1, ""), kNone, kRMan);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ZK7Proc8(5099, nullptr, 0, 0);
  return 0;
}
