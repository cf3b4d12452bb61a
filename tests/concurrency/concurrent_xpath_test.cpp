// XPath on four host threads at once: each thread compiles its own objects
// and runs iterators over its own chunks, in every width; the texts every
// thread reads must equal those of a run on one thread. Built into the
// ordinary sanitizer suite and into the ThreadSanitizer build.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/fuzz_api.h"

namespace {

using namespace zk7fuzz;

constexpr int kThreads = 4;
constexpr int kRounds = 3;

const char* const kScript =
    "select a, b from t where c = 1 and d in (select e from f);\n"
    "update t set a = 2 where b > 3;\n";

const char* const kExpressions[] = {
    "//SELECT", "count(//*)", "//QNAME/@value", "(1 to 5)[position() > 2]", "//EXPR[LITERAL]/name()",
    "1 eq (1, 2)", "//UPDATE//QNAME[1]", "name()",
};

// A text argument or result in a width (the texts here are ASCII).
std::vector<char> arg(const std::string& s, int bits) {
  std::vector<char> out;
  size_t unit = bits == 0 ? 1 : bits / 8;
  for (char c : s) {
    uint32_t v = static_cast<unsigned char>(c);
    out.insert(out.end(), reinterpret_cast<const char*>(&v), reinterpret_cast<const char*>(&v) + unit);
  }
  out.insert(out.end(), 4, '\0');
  return out;
}

std::string text(long r, int bits) {
  std::string out;
  if (r == 0) return "<null>";
  size_t unit = bits == 0 ? 1 : bits / 8;
  for (const char* p = reinterpret_cast<const char*>(r);; p += unit) {
    uint32_t v = 0;
    std::memcpy(&v, p, unit);
    if (v == 0) break;
    out += static_cast<char>(v);
  }
  return out;
}

// Every expression over every chunk of the script, through one width.
std::string run(Proc p, int bits) {
  std::string out;
  std::vector<char> script = arg(kScript, bits);
  void* shell = as_handle(p(kCreateShell, nullptr, 10, 0));
  void* list = as_handle(p(kShellInitChunker, shell, reinterpret_cast<long>(script.data()), 0));
  void* object = as_handle(p(5901, shell, 0, 0));
  long value = 1;
  for (const char* e : kExpressions) p(5903, object, reinterpret_cast<long>(arg(e, bits).data()), value++);
  for (void* chunk = as_handle(p(kListFirstChunk, list, 0, 0)); chunk != nullptr;
       chunk = as_handle(p(kChunkNext, chunk, 0, 0))) {
    p(5312, chunk, 32, 0);
    void* it = as_handle(p(5086, chunk, reinterpret_cast<long>(object), 0));
    for (long i = p(5197, it, 0, 0); i != 0; i = p(5198, it, 0, 0)) {
      void* item = as_handle(i);
      out += std::to_string(p(5522, item, 0, 0)) + ":" + text(p(5521, item, 0, 0), bits) + ":" +
             text(p(5523, item, 0, 0), bits) + ":" +
             std::to_string(p(5282, item, 0, 0)) + "\n";
      if (long m = p(5207, it, 0, 0)) out += text(p(kMsgText, as_handle(m), 0, 0), bits) + "\n";
    }
    p(5194, it, 0, 0);
  }
  p(5193, object, 0, 0);
  p(kListDelete, list, 0, 0);
  p(kShellDelete, shell, 0, 0);
  return out;
}

TEST(ConcurrentXPath, FourThreadsGetTheResultsOfOne) {
  const Proc procs[] = {ZK7Proc8, ZK7Proc16, ZK7Proc32};
  const int bits[] = {0, 16, 32};
  std::string expected[3];
  for (int w = 0; w < 3; ++w) expected[w] = run(procs[w], bits[w]);
  EXPECT_NE(expected[0].find("SELECT"), std::string::npos);
  EXPECT_EQ(expected[0], expected[1]);
  EXPECT_EQ(expected[0], expected[2]);
  std::atomic<int> mismatches{0};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      for (int round = 0; round < kRounds; ++round) {
        int w = (t + round) % 3;
        if (run(procs[w], bits[w]) != expected[w]) mismatches.fetch_add(1);
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
