// Several host threads at once, each with its own shells and chunk lists,
// cutting and deep-parsing every language that has parsers and writing its
// parse info, through each of the three entry points. Whatever the engine answers for a script must not
// depend on what other threads do meanwhile: every thread's results must
// equal those of a run on one thread. Built into the ordinary sanitizer suite
// and into the ThreadSanitizer build (tools/tsan.sh).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/language_names.h"
#include "core/main.h"
#include "fuzz/fuzz_api.h"
#include "model/parser_factory.h"

namespace {

using namespace zk7fuzz;

constexpr int kThreads = 4;
constexpr int kRounds = 2;

struct Width {
  Proc proc;
  int bits;  // 0 for 8-bit text
};
const Width kWidths[] = {{ZK7Proc8, 0}, {ZK7Proc16, 16}, {ZK7Proc32, 32}};

// UTF-8 to code points (the scripts here are valid UTF-8).
std::vector<uint32_t> code_points(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// A script in one width, zero-terminated.
std::vector<char> encode(const std::string& s, int bits) {
  std::vector<char> out;
  if (bits == 0) {
    out.assign(s.begin(), s.end());
    out.push_back('\0');
    return out;
  }
  std::vector<uint32_t> cps = code_points(s);
  if (bits == 32) {
    cps.push_back(0);
    out.resize(cps.size() * 4);
    std::memcpy(out.data(), cps.data(), out.size());
    return out;
  }
  std::vector<uint16_t> units;
  for (uint32_t cp : cps) {
    if (cp >= 0x10000) {
      units.push_back(static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(cp));
    }
  }
  units.push_back(0);
  out.resize(units.size() * 2);
  std::memcpy(out.data(), units.data(), out.size());
  return out;
}

// A text result of the width, as a string of its code units.
std::string text_of(long r, int bits) {
  std::string out;
  if (r == 0 || r == -1) return "<null>";
  if (bits == 0) return reinterpret_cast<const char*>(r);
  if (bits == 16) {
    for (const uint16_t* p = reinterpret_cast<const uint16_t*>(r); *p; ++p) out += std::to_string(*p) + ",";
  } else {
    for (const uint32_t* p = reinterpret_cast<const uint32_t*>(r); *p; ++p) out += std::to_string(*p) + ",";
  }
  return out;
}

void* handle(long r) { return (r == 0 || r == -1) ? nullptr : reinterpret_cast<void*>(r); }

// Cuts and deep-parses a script with a shell and chunk list of its own and
// writes down everything a host can read of the result.
std::string cut_and_parse(const Width& w, unsigned int language, const std::vector<char>& text) {
  std::ostringstream out;
  Proc p = w.proc;
  void* shell = handle(p(kCreateShell, nullptr, static_cast<long>(language), 0));
  if (shell == nullptr) return "<no shell>";
  p(kShellSetParseInfoVersion, shell, 32, 0);
  void* list = handle(p(kShellInitChunker, shell, reinterpret_cast<long>(text.data()), 0));
  if (list == nullptr) {
    p(kShellDelete, shell, 0, 0);
    return "<no list>";
  }
  for (void* c = handle(p(kListFirstChunk, list, 0, 0)); c != nullptr; c = handle(p(kChunkNext, c, 0, 0))) {
    out << "chunk type=" << p(kChunkType, c, 0, 0) << " line=" << p(kChunkLine, c, 0, 0)
        << " name=" << text_of(p(kChunkName, c, 0, 0), w.bits)
        << " term=" << text_of(p(kChunkTerminator, c, 0, 0), w.bits) << "\n"
        << text_of(p(kChunkText, c, 0, 0), w.bits) << "\n";
    out << "parsed=" << p(kChunkParse, c, 0, 0) << "\n";
    for (void* m = handle(p(kChunkFirstMessage, c, 0, 0)); m != nullptr; m = handle(p(kMsgNext, m, 0, 0)))
      out << "msg " << p(kMsgLine, m, 0, 0) << ":" << p(kMsgColumn, m, 0, 0) << " "
          << text_of(p(kMsgText, m, 0, 0), w.bits) << "\n";
    for (void* t = handle(p(kChunkFirstToken, c, 0, 0)); t != nullptr; t = handle(p(kTokNext, t, 0, 0)))
      out << "tok " << p(kTokId, t, 0, 0) << "@" << p(kTokCharOffset, t, 0, 0) << " "
          << text_of(p(kTokText, t, 0, 0), w.bits) << "\n";
    out << "ast\n" << text_of(p(kChunkAstDump, c, 1, 0), w.bits) << "\n";
    for (long flags : {0x0L, 0x27000000L, 0x7F8000E0L})
      out << "parse info\n" << text_of(p(kChunkParseInfoXml, c, flags, 0), w.bits) << "\n";
  }
  out << "chunks=" << p(kListChunkCount, list, 0, 0) << "\n";
  p(kListDelete, list, 0, 0);
  p(kShellDelete, shell, 0, 0);
  return out.str();
}

// One unit of work: a script in a language through one entry point.
struct Job {
  unsigned int language;
  const Width* width;
  std::vector<char> text;
  std::string expected;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Scripts mixing SQL, PL/SQL units and SQL*Plus commands, PostgreSQL,
// Netezza, T-SQL, Sybase and DB2 LUW batches, errors and non-ASCII text
// included.
std::vector<std::string> scripts() {
  std::vector<std::string> s;
  s.push_back(read_file(std::string(ZK7_SOURCE_DIR) + "/samples/oracle_sample.sql"));
  s.push_back(
      "SET DEFINE OFF\n"
      "CREATE TABLE t (id NUMBER PRIMARY KEY, name VARCHAR2(30) DEFAULT 'Zoë');\n"
      "INSERT INTO t VALUES (1, 'Größe €');\n"
      "SELECT id, name FROM t WHERE id IN (SELECT MAX(id) FROM t) ORDER BY 1;\n"
      "CREATE OR REPLACE PACKAGE pk AS\n"
      "  FUNCTION f (x IN NUMBER) RETURN NUMBER;\n"
      "END pk;\n"
      "/\n"
      "CREATE OR REPLACE PACKAGE BODY pk AS\n"
      "  FUNCTION f (x IN NUMBER) RETURN NUMBER IS\n"
      "  BEGIN\n"
      "    FOR i IN 1 .. x LOOP\n"
      "      IF MOD(i, 2) = 0 THEN CONTINUE; END IF;\n"
      "    END LOOP;\n"
      "    RETURN x * 2;\n"
      "  EXCEPTION WHEN OTHERS THEN RETURN NULL;\n"
      "  END f;\n"
      "END pk;\n"
      "/\n"
      "SELECT FROM WHERE;\n"
      "UPDATE t SET name = 'x' WHERE id = 1;\n"
      "PROMPT done\n");
  s.push_back(
      "SET search_path TO app;\n"
      "CREATE FUNCTION f(a int) RETURNS int AS $$ BEGIN RETURN a + 1; END; $$ LANGUAGE plpgsql;\n"
      "DO $$ BEGIN NULL; END $$;\n"
      "SELECT a, count(*) OVER (PARTITION BY b) FROM t WHERE c ~* 'x' AND d::int > 3 ORDER BY 1 LIMIT 5;\n"
      "COPY t (a, b) FROM stdin;\n1\tZo\xc3\xab\n\\.\n"
      "INSERT INTO t VALUES (1, 'Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac') RETURNING a;\n"
      "SELECT FROM WHERE;\n");
  s.push_back(
      "CREATE TABLE f (a INT NOT NULL, b VARCHAR(20) DEFAULT 'Zo\xc3\xab') DISTRIBUTE ON (a) ORGANIZE ON (b);\n"
      "CREATE PROCEDURE p(INTEGER) RETURNS INTEGER LANGUAGE NZPLSQL AS BEGIN_PROC\n"
      "DECLARE n ALIAS FOR $1; i INTEGER := 0;\n"
      "BEGIN WHILE i < n LOOP i := i + 1; END LOOP; RETURN i; END;\n"
      "END_PROC;\n"
      "SELECT a, SUM(a) OVER (PARTITION BY b ORDER BY a ROWS UNBOUNDED PRECEDING) FROM f WHERE b ILIKE 'x%';\n"
      "\\d f\n"
      "GROOM TABLE f RECORDS ALL;\n"
      "SELECT FROM WHERE;\n");
  s.push_back(
      "CREATE TABLE ORD.T (A INTEGER NOT NULL, B VARCHAR(20) NOT NULL WITH DEFAULT 'Zo\xc3\xab') IN DB1.TS1;\n"
      "CREATE PROCEDURE ORD.P (IN N INTEGER)\n"
      "  LANGUAGE SQL\n"
      "  BEGIN\n"
      "    DECLARE I INTEGER DEFAULT 0;\n"
      "    L1: LOOP SET I = I + 1; IF I > N THEN LEAVE L1; END IF; END LOOP L1;\n"
      "  END;\n"
      "SELECT A, CASE WHEN B = 'x' THEN 1 ELSE 2 END FROM ORD.T WHERE A IN (1, 2) FETCH FIRST 5 ROWS ONLY;\n"
      "-DISPLAY DATABASE(DB1)\n"
      "RUNSTATS INDEX (ORD.X1) REPORT YES;\n"
      "SELECT FROM WHERE;\n");
  s.push_back(
      "CREATE TABLE dbo.t (id int IDENTITY(1,1) PRIMARY KEY, name nvarchar(30) DEFAULT N'Zo\xc3\xab')\n"
      "GO\n"
      "CREATE PROCEDURE dbo.p @n int AS\n"
      "BEGIN\n"
      "  SET NOCOUNT ON;\n"
      "  DECLARE @i int = 0;\n"
      "  WHILE @i < @n BEGIN SET @i += 1; IF @i % 2 = 0 CONTINUE; END\n"
      "  BEGIN TRY INSERT INTO dbo.t (name) VALUES (N'Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac'); END TRY\n"
      "  BEGIN CATCH RAISERROR('failed', 16, 1); END CATCH\n"
      "END\n"
      "GO\n"
      "WITH c AS (SELECT TOP (5) id, name, ROW_NUMBER() OVER (ORDER BY id) AS rn FROM dbo.t)\n"
      "SELECT * FROM c WHERE rn > 1 OPTION (RECOMPILE)\n"
      "GO\n"
      "SELECT FROM WHERE\n"
      "GO\n");
  s.push_back(
      "create table accounts (id numeric(10,0) identity, name varchar(60) default 'Zo\xc3\xab' not null)\n"
      "lock datarows\n"
      "go\n"
      "create procedure post @id numeric(10,0), @amount money\n"
      "as\n"
      "begin\n"
      "  update accounts set balance = balance + @amount where id = @id\n"
      "  if @@rowcount = 0 raiserror 20001 'no such account'\n"
      "end\n"
      "go\n"
      "dump database ledger to '/backups/ledger.dmp' with compression = 101\n"
      "go\n"
      "dbcc checktable (accounts, skip_ncindex)\n"
      "go\n"
      "select name from accounts at isolation 4\n"
      "go\n");
  s.push_back(
      "CREATE TABLE ord.t (a INTEGER NOT NULL, b VARCHAR(20) DEFAULT 'Zo\xc3\xab') IN ts_data;\n"
      "CREATE PROCEDURE ord.p (IN n INTEGER)\n"
      "LANGUAGE SQL\n"
      "BEGIN\n"
      "  DECLARE i INTEGER DEFAULT 0;\n"
      "  l1: LOOP SET i = i + 1; IF i > n THEN LEAVE l1; END IF; END LOOP l1;\n"
      "END;\n"
      "SET SQLCOMPAT PLSQL;\n"
      "DECLARE v NUMBER := 0; BEGIN FOR i IN 1..3 LOOP v := v + i; END LOOP; END;\n"
      "SET SQLCOMPAT DB2;\n"
      "SELECT a, CASE WHEN b = 'x' THEN 1 ELSE 2 END FROM ord.t WHERE a IN (1, 2) FETCH FIRST 5 ROWS ONLY;\n"
      "UPDATE DBM CFG USING NUM_POOLAGENTS 10;\n"
      "SELECT FROM WHERE;\n");
  return s;
}

// Every (language, width, script) with its result on this thread.
std::vector<Job> reference_jobs() {
  std::vector<Job> jobs;
  std::vector<std::string> texts = scripts();
  for (const ZK7NS::LanguageEntry& lang : ZK7NS::g_languages) {
    if (ZK7NS::GetLanguageParsers(lang.id) == nullptr) continue;  // cuts nothing
    for (const Width& w : kWidths)
      for (const std::string& t : texts) {
        Job j{lang.id, &w, encode(t, w.bits), std::string()};
        j.expected = cut_and_parse(w, lang.id, j.text);
        jobs.push_back(std::move(j));
      }
  }
  return jobs;
}

// Runs every job on kThreads threads at once, each thread starting at a
// different job, and counts the results that differ from the reference.
int run_concurrently(const std::vector<Job>& jobs) {
  std::atomic<int> mismatches{0};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      for (int round = 0; round < kRounds; ++round)
        for (size_t k = 0; k < jobs.size(); ++k) {
          const Job& j = jobs[(k + static_cast<size_t>(t)) % jobs.size()];
          if (cut_and_parse(*j.width, j.language, j.text) != j.expected) mismatches.fetch_add(1);
        }
    });
  }
  for (std::thread& th : threads) th.join();
  return mismatches.load();
}

TEST(ConcurrentParsing, ThreadsGetTheResultsOfASingleThread) {
  std::vector<Job> jobs = reference_jobs();
  ASSERT_FALSE(jobs.empty());
  bool oracle = false, pgsql = false, netezza = false, zos = false, tsql = false, sybase = false, udb = false;
  for (const Job& j : jobs) {
    if (j.language == 60) pgsql = true;
    if (j.language == 70) netezza = true;
    if (j.language == 41) zos = true;
    // Splitters record no messages: a T-SQL message comes from the deep parse.
    if (j.language == 20 && j.expected.find("\nmsg ") != std::string::npos) tsql = true;
    if (j.language == 50 && j.expected.find("\nmsg ") != std::string::npos) sybase = true;
    if (j.language == 40 && j.expected.find("\nmsg ") != std::string::npos) udb = true;
    if (j.language != 10 && j.language != 60) continue;
    oracle = oracle || j.language == 10;
    // The scripts are cut into several chunks and parsed.
    EXPECT_NE(j.expected.find("chunks="), std::string::npos);
    EXPECT_EQ(j.expected.find("chunks=0\n"), std::string::npos);
  }
  EXPECT_TRUE(oracle);
  EXPECT_TRUE(pgsql);
  EXPECT_TRUE(netezza);
  EXPECT_TRUE(zos);
  EXPECT_TRUE(tsql);
  EXPECT_TRUE(sybase);
  EXPECT_TRUE(udb);
  EXPECT_EQ(run_concurrently(jobs), 0);
}

// After a clean-up, the first calls of several threads at once make the
// application object and the results are still those of one thread.
TEST(ConcurrentParsing, FirstCallsAfterCleanupFromManyThreads) {
  std::vector<Job> jobs = reference_jobs();
  ASSERT_FALSE(jobs.empty());
  ZK7Proc8(kCleanup, nullptr, 0, 0);
  EXPECT_EQ(run_concurrently(jobs), 0);
}

}  // namespace
