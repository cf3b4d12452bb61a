// Two host threads formatting at once with one formatter: its compiled
// templates, the layout engine's caches and its status are shared, so every
// run takes the formatter lock, whether through the API's format call (which
// holds it already) or a chunk's format run called directly. Each thread's
// outputs must equal those of a run on one thread. Built into the ordinary
// sanitizer suite and into the ThreadSanitizer build (tools/tsan.sh).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Formatter;
using ZK7NS::Shell;

struct Script {
  unsigned int language;
  const char* text;
};

// A few statements of each language, enough to fill the caches of every
// language the formatter keeps.
const Script kScripts[] = {
    {10,
     "select a, count(*) from t1 left join t2 on t1.id = t2.id where x = 1 group by a;\n"
     "begin for r in (select * from t) loop dbms_output.put_line(r.a); end loop; end;\n/\n"
     "update t set a = nvl(b, 0) where c in (1, 2, 3);\n"},
    {30,
     "select a, if(b, 1, 2), group_concat(c separator ',') from t group by a;\n"
     "insert into t (a) values (now()) on duplicate key update a = values(a);\n"},
    {60,
     "select extract(year from d), count(*) over (partition by b) from t order by 1 limit 5;\n"
     "create function f(a int) returns int as $$ begin return a + 1; end; $$ language plpgsql;\n"},
};

enum Path { CHUNK_FORMAT, API_FORMAT };

// The output of every chunk of every script, formatted along `path`.
std::vector<std::string> format_all(Formatter* f, Path path) {
  std::vector<std::string> out;
  for (const Script& s : kScripts) {
    Shell shell(s.language, true);
    ChunkList* list = shell.SeparateChunks(0, s.text, 0);
    for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) {
      if (path == API_FORMAT) {
        const ZK7NS::String& text = c->ApiFormat(f, 0);
        out.emplace_back(text.data(), text.length());
      } else {
        c->Format(f);
        const ZK7NS::String& text = c->Texts().m_formatted_text;
        out.emplace_back(text.data(), text.length());
      }
    }
    list->Delete();
  }
  return out;
}

// One thread formats along the API path, the other calls the chunk's format
// run itself, both with one fresh formatter (so that the first runs also
// race to compile its built-in template and fill its caches); then both
// along the chunk's own run.
TEST(ConcurrentFormatting, OneFormatterOnTwoThreads) {
  std::vector<std::string> expected;
  {
    Formatter reference;
    expected = format_all(&reference, CHUNK_FORMAT);
    EXPECT_EQ(format_all(&reference, API_FORMAT), expected);
  }
  ASSERT_GE(expected.size(), 7u);
  const Path pairs[][2] = {{API_FORMAT, CHUNK_FORMAT}, {CHUNK_FORMAT, CHUNK_FORMAT}};
  for (const auto& pair : pairs) {
    Formatter shared;
    std::atomic<int> ready{0};
    std::vector<std::string> got[2];
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
      threads.emplace_back([&, t] {
        ready.fetch_add(1);
        while (ready.load() < 2) std::this_thread::yield();
        for (int round = 0; round < 3; ++round) {
          got[t] = format_all(&shared, pair[t]);
          if (got[t] != expected) return;
        }
      });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(got[0], expected);
    EXPECT_EQ(got[1], expected);
  }
}

}  // namespace
