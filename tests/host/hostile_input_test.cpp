// Hostile input through the shipped library's entry points: deep nesting of
// every kind parses without messages, a script of nothing but `;` lines is
// cut and parsed, an unterminated quote in a large script gives a message of
// bounded size that keeps its location, and the structure dump of a deeply
// nested statement caps its indentation and says so once, and a long chain of
// one operator is flattened for the formatter in place. The sizes stay
// small enough for the sanitizer build; the benchmark bench_hostile runs the
// large ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "host/host_harness.h"

namespace {

using zk7host::ProcFn;
using zk7host::messages_of;
using zk7host::text_of;

int g_fail = 0;
#define CHILD_EXPECT(cond, what)                                                   \
  do {                                                                             \
    if (!(cond)) {                                                                 \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, std::string(what).c_str()); \
      ++g_fail;                                                                    \
    }                                                                              \
  } while (0)

int quiet(const void*, const void*, unsigned int) { return 6; }

void in_child(const std::function<void(ProcFn)>& body) {
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        body(e.p8);
      },
      &g_fail);
}


std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Cuts an Oracle script and hands each chunk, deep-parsed, to the visitor;
// returns the number of chunks.
long for_each_chunk(ProcFn p, const std::string& script, const std::function<void(void*)>& visit) {
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
  long n = 0;
  for (long c = list != nullptr ? p(5201, list, 0, 0) : 0; c != 0 && c != -1;
       c = p(5301, reinterpret_cast<void*>(c), 0, 0)) {
    ++n;
    p(5336, reinterpret_cast<void*>(c), 0, 0);
    visit(reinterpret_cast<void*>(c));
  }
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
  return n;
}


const int kDepth = 3000;

TEST(HostileInput, DeepNestingOfEveryKindParsesWithoutMessages) {
  const struct {
    const char* shape;
    std::string script;
  } cases[] = {
      {"parentheses", "SELECT " + repeat("(", kDepth) + "1" + repeat(")", kDepth) + " FROM dual;\n"},
      {"subqueries", "SELECT * FROM " + repeat("(SELECT * FROM ", kDepth) + "dual" + repeat(")", kDepth) + ";\n"},
      {"CASE", "SELECT " + repeat("CASE WHEN 1 = 1 THEN ", kDepth) + "1" + repeat(" END", kDepth) + " FROM dual;\n"},
      {"BEGIN", repeat("BEGIN ", kDepth) + "NULL;" + repeat(" END;", kDepth) + "\n/\n"},
      {"DECLARE", repeat("DECLARE x NUMBER; BEGIN ", kDepth) + "NULL;" + repeat(" END;", kDepth) + "\n/\n"},
      {"IF", "BEGIN " + repeat("IF x THEN ", kDepth) + "NULL;" + repeat(" END IF;", kDepth) + " END;\n/\n"},
      {"LOOP", "BEGIN " + repeat("LOOP ", kDepth) + "NULL;" + repeat(" END LOOP;", kDepth) + " END;\n/\n"},
  };
  in_child([&](ProcFn p) {
    for (const auto& c : cases) {
      long chunks = for_each_chunk(p, c.script, [&](void* chunk) {
        CHILD_EXPECT(p(5317, chunk, 0, 0) == 1, std::string(c.shape) + ": a tree");
        std::string m = messages_of(p, chunk);
        CHILD_EXPECT(m.empty(), std::string(c.shape) + ": no messages, got " + m.substr(0, 300));
      });
      CHILD_EXPECT(chunks == 1, std::string(c.shape) + ": one chunk, got " + std::to_string(chunks));
    }
  });
}

TEST(HostileInput, ScriptOfSemicolonLinesIsCutAndParsed) {
  in_child([&](ProcFn p) {
    long messages = 0;
    long chunks = for_each_chunk(p, repeat(";\n", 20000), [&](void* chunk) {
      for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0))
        ++messages;
    });
    CHILD_EXPECT(chunks >= 1, "chunks of the semicolon lines");
    CHILD_EXPECT(messages <= chunks, "at most one message per chunk");
  });
}

TEST(HostileInput, UnterminatedQuoteGivesABoundedMessageThatKeepsItsPlace) {
  const struct {
    const char* what;
    std::string opening;
  } cases[] = {
      {"string", "SELECT 'no end"},
      {"quoted identifier", "SELECT \"no end"},
      {"comment", "SELECT 1 /* no end"},
  };
  in_child([&](ProcFn p) {
    for (const auto& c : cases) {
      std::string script = "SELECT 1 FROM dual;\n" + c.opening + repeat(" FROM t WHERE a = 'x';\n", 20000);
      bool at_opening = false;
      std::string lines;
      for_each_chunk(p, script, [&](void* chunk) {
        for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0)) {
          void* msg = reinterpret_cast<void*>(m);
          for (int f : {5402, 5412, 5416})
            CHILD_EXPECT(text_of(p, f, msg).size() < 2000,
                         std::string(c.what) + ": text " + std::to_string(f) + " of " +
                             std::to_string(text_of(p, f, msg).size()) + " bytes");
          lines += " " + std::to_string(p(5403, msg, 0, 0));
          if (p(5403, msg, 0, 0) == 2) at_opening = true;
        }
      });
      CHILD_EXPECT(at_opening, std::string(c.what) + ": a message where the quote opens, on line 2; lines:" + lines);
    }
  });
}

TEST(HostileInput, StructureDumpOfDeepNestingCapsItsIndentationOnce) {
  in_child([&](ProcFn p) {
    std::string script = "SELECT " + repeat("(", kDepth) + "1" + repeat(")", kDepth) + " FROM dual;\n";
    for_each_chunk(p, script, [&](void* chunk) {
      std::string dump = text_of(p, 5311, chunk, 1);
      size_t lines = 1, widest = 0, at = 0;
      for (size_t i = 0; i <= dump.size(); ++i) {
        if (i == dump.size() || dump[i] == '\n') {
          size_t text = dump.find_first_not_of(' ', at);
          size_t blanks = (text == std::string::npos || text > i ? i : text) - at;
          if (blanks > widest) widest = blanks;
          at = i + 1;
          if (i < dump.size()) ++lines;
        }
      }
      CHILD_EXPECT(lines > static_cast<size_t>(kDepth), "a line per node");
      CHILD_EXPECT(widest <= 100, "indentation capped, widest " + std::to_string(widest));
      size_t note = dump.find("are indented as level");
      CHILD_EXPECT(note != std::string::npos, "the cap is noted");
      CHILD_EXPECT(dump.find("are indented as level", note + 1) == std::string::npos, "noted once");
      // The leaf check walks the deep tree too and finds every token in place.
      std::string checked = text_of(p, 5311, chunk, 1, 1);
      CHILD_EXPECT(checked.size() >= dump.size() && checked.find("*** AST") == std::string::npos,
                   "leaf check without findings");
    });
  });
}

TEST(HostileInput, LongOperatorChainIsFlattenedForTheFormatter) {
  // A chain of one operator nests as deep as it is long; this one is deeper
  // than a call stack holds one frame per level.
  in_child([&](ProcFn p) {
    std::string script = "SELECT 1" + repeat(" + 1", 200000) + " FROM dual;\n";
    for_each_chunk(p, script, [&](void* chunk) {
      CHILD_EXPECT(p(5317, chunk, 0, 0) == 1, "a tree");
      p(5210, chunk, 0, 0);
      CHILD_EXPECT(p(5317, chunk, 0, 0) == 1, "a tree after the transformation");
    });
  });
}

}  // namespace
