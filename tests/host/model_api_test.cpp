// Shells and chunk lists through the shipped library's entry points, each
// test in a child process that loads the library afresh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/host_harness.h"
#include "host/realistic_scripts.h"
#include "host/wide_text.h"

namespace {

using zk7host::ProcFn;

std::vector<std::string> g_texts;
int on_message(const void* text, const void*, unsigned int) {
  g_texts.push_back(static_cast<const char*>(text));
  return 6;
}

int g_fail = 0;
#define CHILD_CHECK(cond)                                                      \
  do {                                                                         \
    if (!(cond)) {                                                             \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++g_fail;                                                                \
    }                                                                          \
  } while (0)

void in_child(const std::function<void(ProcFn)>& body) {
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&on_message), 0);
        body(e.p8);
      },
      &g_fail);
}

bool reported(const std::string& part) {
  for (const std::string& t : g_texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

TEST(ModelApi, DeletedListAndShellGiveTheNeutralResultAndAReport) {
  char dir[] = "/tmp/zk7modelXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string log = std::string(dir) + "/check.txt";
  in_child([&](ProcFn p) {
    p(5021, nullptr, reinterpret_cast<long>(log.c_str()), 1);
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 60, 0));
    CHILD_CHECK(shell != nullptr);
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>("select 1;"), 0));
    CHILD_CHECK(list != nullptr);
    CHILD_CHECK(p(5233, list, 0, 0) == 60);
    CHILD_CHECK(p(5202, list, 0, 0) == 0);
    g_texts.clear();
    CHILD_CHECK(p(5234, list, 0, 0) == 0);
    CHILD_CHECK(reported("seems to point to a deleted ZK7 object of type CLS."));
    // A shell handle where a chunk is expected.
    g_texts.clear();
    CHILD_CHECK(p(5302, shell, 0, 0) == 0);
    CHILD_CHECK(reported("unexpected type SHL, expecting type CHK."));
    p(5101, shell, 0, 0);
    g_texts.clear();
    CHILD_CHECK(p(5139, shell, 0, 0) == 0);
    CHILD_CHECK(reported("seems to point to a deleted ZK7 object of type SHL."));
  });
  remove(log.c_str());
  rmdir(dir);
}

TEST(ModelApi, OracleChunksAreCutParsedAndTheirTokensWalked) {
  in_child([&](ProcFn p) {
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    const char* script = "select a from t;\nselect b from u;";
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script), 0));
    void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
    CHILD_CHECK(chunk != nullptr);
    if (chunk == nullptr) return;
    CHILD_CHECK(p(5302, chunk, 0, 0) == 140);  // Select
    p(5336, chunk, 0, 0);
    std::vector<std::string> texts;
    // Tokens that autocompletion injects have no text; the script's own
    // tokens come in their order.
    for (long t = p(5309, chunk, 0, 0); t != 0 && texts.size() < 20; t = p(5501, reinterpret_cast<void*>(t), 0, 0))
      if (p(5508, reinterpret_cast<void*>(t), 0, 0) != 0)
        texts.push_back(reinterpret_cast<const char*>(p(5504, reinterpret_cast<void*>(t), 0, 0)));
    CHILD_CHECK((texts == std::vector<std::string>{"select", "a", "from", "t"}));
    void* second = reinterpret_cast<void*>(p(5301, chunk, 0, 0));
    CHILD_CHECK(second != nullptr && p(5341, second, 0, 0) == 2);
    CHILD_CHECK(p(5301, second, 0, 0) == 0);
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  });
}

TEST(ModelApi, TokenChunkAndMessageOfADeletedListAreRefused) {
  char dir[] = "/tmp/zk7modelXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string log = std::string(dir) + "/check.txt";
  in_child([&](ProcFn p) {
    p(5021, nullptr, reinterpret_cast<long>(log.c_str()), 1);
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>("select a from t;"), 0));
    void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
    CHILD_CHECK(chunk != nullptr);
    if (chunk == nullptr) return;
    p(5336, chunk, 0, 0);
    void* token = reinterpret_cast<void*>(p(5309, chunk, 0, 0));
    void* message = reinterpret_cast<void*>(p(5308, chunk, 0, 0));
    CHILD_CHECK(token != nullptr);
    p(5202, list, 0, 0);
    g_texts.clear();
    // The token's memory went with its chunk's heap: refused unread.
    CHILD_CHECK(p(5503, token, 0, 0) == 0);
    CHILD_CHECK(reported("seems to point to a deleted ZK7 object of type TOK."));
    CHILD_CHECK(p(5341, chunk, 0, 0) == 0);
    if (message != nullptr) CHILD_CHECK(p(5403, message, 0, 0) == 0);
    CHILD_CHECK(!g_texts.empty());
    p(5101, shell, 0, 0);
  });
  remove(log.c_str());
  rmdir(dir);
}

// ---------------------------------------------------------------------------
// The three entry points side by side, with texts in every width.

struct Procs : zk7host::EntryPoints {
  long operator()(int width, int fn, const void* h = nullptr, long a = 0, long b = 0) const {
    return by_width(width)(fn, const_cast<void*>(h), a, b);
  }
};

const int kWidths[] = {0, 16, 32};

void in_child_all(const std::function<void(const Procs&)>& body) {
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&on_message), 0);
        body(Procs{e});
      },
      &g_fail);
}

#define CHILD_EQ(a, b)                                                                     \
  do {                                                                                     \
    auto va = (a);                                                                         \
    auto vb = (b);                                                                         \
    if (!(va == vb)) {                                                                     \
      fprintf(stderr, "%s:%d: %s == %s failed: '%s' != '%s'\n", __FILE__, __LINE__, #a, #b, \
              show(va).c_str(), show(vb).c_str());                                         \
      ++g_fail;                                                                            \
    }                                                                                      \
  } while (0)

std::string show(long v) { return std::to_string(v); }
std::string show(int v) { return std::to_string(v); }
std::string show(unsigned long v) { return std::to_string(v); }
std::string show(const std::string& v) { return v; }
std::string show(const char* v) { return v; }

// UTF-8 text in a width, and a result of a width back as UTF-8 ("" for no
// text).
using Text = zk7host::Arg;
std::string utf8_of(long r, int width) { return r == 0 || r == -1 ? std::string() : zk7host::text_in_width(r, width); }

void* H(long v) { return reinterpret_cast<void*>(v); }

// Every language id's shell defaults, read back in every width, and the
// setters with their edge cases.
TEST(ModelApi, ShellsOfEveryLanguageStartWithTheirDefaults) {
  struct Row {
    long language;
    const char* terminator;
    const char* delimiter;
    long double_quotes;
  };
  const Row rows[] = {{10, ";", "", 1},  {11, ";", "'", 1}, {12, "", "'", 1},  {20, "GO", "", 1},
                      {21, "GO", "", 1}, {30, ";", "", 0},  {40, ";", "'", 1}, {41, ";", "'", 1},
                      {50, "GO", "", 0}, {60, ";", "", 1},  {70, ";", "'", 1}, {99, "", "", 1}};
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      for (const Row& r : rows) {
        void* shell = H(p(w, 5005, nullptr, r.language));
        CHILD_CHECK(shell != nullptr);
        if (shell == nullptr) continue;
        CHILD_EQ(p(w, 5139, shell), r.language);
        CHILD_EQ(utf8_of(p(w, 5107, shell), w), std::string(r.terminator));
        CHILD_EQ(utf8_of(p(w, 5109, shell), w), std::string(r.delimiter));
        CHILD_EQ(p(w, 5156, shell), r.double_quotes);
        CHILD_EQ(p(w, 5157, shell), r.double_quotes);
        for (int getter : {5103, 5108, 5114, 5120, 5136, 5137, 5185, 5191}) CHILD_EQ(p(w, getter, shell), 0L);
        for (int getter : {5111, 5148, 5149, 5169}) CHILD_EQ(utf8_of(p(w, getter, shell), w), std::string());
        void* list = H(p(w, 5117, shell, Text("x", w).ptr()));
        CHILD_CHECK(list != nullptr && p(w, 5233, list) == r.language);
        p(w, 5202, list);
        p(w, 5101, shell);
      }
    }
  });
}

TEST(ModelApi, ShellSettersKeepWhatTheirRulesAllow) {
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      void* shell = H(p(w, 5005, nullptr, 10));
      p(w, 5104, shell, Text(std::string(150, 'x'), w).ptr());
      CHILD_EQ(utf8_of(p(w, 5107, shell), w), std::string(100, 'x'));
      p(w, 5104, shell, Text("/", w).ptr());
      CHILD_EQ(utf8_of(p(w, 5107, shell), w), std::string("/"));
      p(w, 5104, shell, Text("", w).ptr());  // an empty one would drop the script after it
      CHILD_EQ(utf8_of(p(w, 5107, shell), w), std::string("/"));
      p(w, 5106, shell, Text("\"", w).ptr());
      CHILD_EQ(utf8_of(p(w, 5109, shell), w), std::string("\""));
      p(w, 5106, shell, Text("`", w).ptr());
      CHILD_EQ(utf8_of(p(w, 5109, shell), w), std::string("\""));
      p(w, 5110, shell, Text(":x", w).ptr());
      CHILD_EQ(utf8_of(p(w, 5111, shell), w), std::string(":"));
      p(w, 5110, shell, 0);
      CHILD_EQ(utf8_of(p(w, 5111, shell), w), std::string());
      p(w, 5158, shell, Text("]", w).ptr());
      p(w, 5159, shell, Text("\\", w).ptr());
      CHILD_EQ(utf8_of(p(w, 5148, shell), w), std::string("]"));
      CHILD_EQ(utf8_of(p(w, 5149, shell), w), std::string("\\"));
      p(w, 5168, shell, Text(std::string(1200, 'r'), w).ptr());
      CHILD_EQ(utf8_of(p(w, 5169, shell), w).size(), 1000ul);
      for (int setter : {5102, 5105, 5133, 5134, 5190}) p(w, setter, shell, 1);
      for (int getter : {5103, 5108, 5136, 5137, 5191}) CHILD_EQ(p(w, getter, shell), 1L);
      p(w, 5163, shell, 0);
      CHILD_EQ(p(w, 5156, shell), 0L);
      p(w, 5154, shell, 1);
      CHILD_EQ(p(w, 5157, shell), 1L);
      p(w, 5113, shell, 0x5eed);
      CHILD_EQ(p(w, 5114, shell), 0x5eedL);
      p(w, 5184, shell, 1);  // Oracle does not keep all white space
      CHILD_EQ(p(w, 5185, shell), 0L);
      CHILD_EQ(p(w, 5117, shell, 0), 0L);
      CHILD_EQ(p(w, 5151, shell, Text("10.2.0", w).ptr()), 1L);
      CHILD_EQ(p(w, 5151, shell, Text("11.0", w).ptr()), 0L);
      p(w, 5101, shell);
    }
    // Target SQL versions are accepted per language.
    struct Version {
      long language;
      const char* text;
      long accepted;
    };
    const Version versions[] = {{20, "6.5.0", 0}, {20, "6.5", 1}, {41, "7.0.0", 0}, {41, "7.3.0", 1},
                                {30, "5.7.44", 1}, {30, "5.256", 0}, {99, "1.0.0", 0}};
    for (const Version& v : versions) {
      void* shell = H(p(0, 5005, nullptr, v.language));
      CHILD_EQ(p(16, 5151, shell, Text(v.text, 16).ptr()), v.accepted);
      void* list = H(p(0, 5117, shell, Text("x", 0).ptr()));
      CHILD_EQ(p(32, 5251, list, Text(v.text, 32).ptr()), v.accepted);
      p(0, 5202, list);
      p(0, 5101, shell);
    }
    // A TSQL-family shell can keep all white space, and takes an empty
    // terminator (a batch terminator that is never found) in every width.
    void* tsql = H(p(0, 5005, nullptr, 20));
    p(0, 5184, tsql, 1);
    CHILD_EQ(p(0, 5185, tsql), 1L);
    for (int w : kWidths) {
      p(w, 5104, tsql, Text("GO", w).ptr());
      p(w, 5104, tsql, Text("", w).ptr());
      CHILD_EQ(utf8_of(p(w, 5107, tsql), w), std::string());
    }
    p(0, 5101, tsql);
  });
}

// Chunk lists from 8-, 16- and 32-bit text: texts, lines, columns,
// character and byte offsets and sizes over CR LF, lone CR and multi-byte
// UTF-8.
TEST(ModelApi, ChunkPositionsCountCharactersOverEveryLineEnd) {
  // "é" is two bytes, "€" three.
  const std::string script = "select '\xc3\xa9' from dual;\r\nselect 2 from dual;\rselect '\xe2\x82\xac' x\n from dual;";
  struct Expect {
    const char* text;
    long line, column, char_offset, byte_offset, chars, bytes;
  };
  const Expect chunks[] = {
      {"select '\xc3\xa9' from dual", 1, 1, 0, 0, 20, 21},
      {"select 2 from dual", 2, 1, 23, 24, 18, 18},
      {"select '\xe2\x82\xac' x\n from dual", 3, 1, 43, 44, 23, 25},
  };
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      for (int utf8 = 0; utf8 <= 1; ++utf8) {
        if (w != 0 && utf8 == 0) continue;  // wide text always reaches the list as UTF-8
        void* shell = H(p(w, 5005, nullptr, 10));
        p(0, 5140, shell, utf8);
        void* list = H(p(w, 5117, shell, Text(script, w).ptr()));
        CHILD_CHECK(list != nullptr);
        if (list == nullptr) continue;
        long chunk = p(w, 5201, list);
        for (const Expect& e : chunks) {
          CHILD_CHECK(chunk != 0);
          if (chunk == 0) break;
          bool chars = utf8 != 0 || w != 0;
          CHILD_EQ(utf8_of(p(w, 5321, H(chunk)), w), std::string(e.text));
          CHILD_EQ(utf8_of(p(w, 5332, H(chunk)), w), std::string(";"));
          CHILD_EQ(p(w, 5341, H(chunk)), e.line);
          CHILD_EQ(p(w, 5342, H(chunk)), e.column);
          CHILD_EQ(p(w, 5050, H(chunk)), e.byte_offset);
          // In byte mode character offsets are byte offsets.
          CHILD_EQ(p(w, 5343, H(chunk)), chars ? e.char_offset : e.byte_offset);
          CHILD_EQ(p(w, 5344, H(chunk)), chars ? e.chars : e.bytes);
          CHILD_EQ(p(w, 5304, H(chunk)), reinterpret_cast<long>(list));
          chunk = p(w, 5301, H(chunk));
        }
        CHILD_EQ(chunk, 0L);
        CHILD_EQ(p(w, 5234, list), 3L);
        p(w, 5202, list);
        p(w, 5101, shell);
      }
    }
  });
}

// 8-bit text declared UTF-8 with a malformed byte: every read of the
// chunk's size or of its texts in a wide width meets the error, and the
// chunk lists it once, however often the host reads between two parses,
// before the first parse, after a format and after a re-parse.
TEST(ModelApi, AnEncodingErrorIsListedOnceHoweverOftenTheChunkIsRead) {
  const std::string kError = "Found UTF encoding error in input text";
  in_child_all([&](const Procs& p) {
    void* shell = H(p(0, 5005, nullptr, 40));
    p(0, 5140, shell, 1);
    void* list = H(p(0, 5117, shell, reinterpret_cast<long>("SELECT 'x\xff' FROM t;\n")));
    void* chunk = list != nullptr ? H(p(0, 5201, list)) : nullptr;
    CHILD_CHECK(chunk != nullptr);
    if (chunk == nullptr) return;
    // The encoding errors and the other messages of the chunk's chain.
    auto count = [&](bool encoding) {
      long n = 0;
      for (long m = p(0, 5308, chunk); m != 0 && m != -1; m = p(0, 5401, H(m)))
        if ((utf8_of(p(0, 5412, H(m)), 0) == kError) == encoding) ++n;
      return n;
    };
    const long size = p(0, 5344, chunk);
    auto read_size = [&](int times) {
      for (int i = 0; i < times; ++i) CHILD_EQ(p(0, 5344, chunk), size);
    };
    // Text, terminator, name, chunk XML and the pieces' texts, sizes and XML
    // in the wide widths.
    auto read_wide = [&](int times) {
      for (int i = 0; i < times; ++i) {
        for (int w : {16, 32}) {
          for (int fn : {5321, 5332, 5333}) p(w, fn, chunk);
          p(w, 5345, chunk, 0);
          for (long piece = p(w, 5330, chunk); piece != 0 && piece != -1; piece = p(w, 5701, H(piece))) {
            p(w, 5721, H(piece));
            p(w, 5744, H(piece));
            p(w, 5745, H(piece), 0);
          }
        }
      }
    };
    read_size(10000);
    p(0, 5336, chunk);
    const long others = count(false);
    read_size(10000);
    read_wide(100);
    p(0, 5336, chunk);  // the standing parse: the chain is rebuilt
    CHILD_EQ(count(true), 1L);
    CHILD_EQ(count(false), others);
    CHILD_EQ(p(0, 5337, chunk), others + 1);
    CHILD_EQ(p(0, 5425, chunk), 1L);
    // Formatted in the wide widths, twice each (the second format starts
    // from an unparsed chunk), read and parsed.
    for (int w : {16, 32, 16, 32}) p(w, 5314, chunk, 0);
    read_size(1000);
    read_wide(10);
    p(0, 5336, chunk);
    CHILD_EQ(count(true), 1L);
    // A re-parse (after the alternate parse) drops the error of the parse
    // before; the reads after it list it once again.
    p(0, 5389, chunk);
    p(0, 5336, chunk);
    read_size(10000);
    read_wide(100);
    p(0, 5336, chunk);
    CHILD_EQ(count(true), 1L);
    CHILD_EQ(count(false), others);
    p(0, 5202, list);
    p(0, 5101, shell);
  });
}

TEST(ModelApi, ChunksSharingALineCountTheirColumnsInCharacters) {
  // Each start column goes on from the previous chunk's on the same line;
  // a new line and a new list start afresh.
  const struct {
    std::string script;
    std::vector<long> columns;
  } cases[] = {
      {"select '\xc3\xa9' from dual; select '\xe2\x82\xac' from dual; select 1 from dual;", {1, 23, 45}},
      {"select 1 from dual;  select '\xe2\x82\xac' from dual;\n  select 2 from dual; select 3 from dual;",
       {1, 22, 3, 23}},
      {"  select 1 from dual; select 2 from dual;", {3, 23}},
  };
  in_child_all([&](const Procs& p) {
    for (const auto& c : cases) {
      void* shell = H(p(0, 5005, nullptr, 10));
      p(0, 5140, shell, 1);
      void* list = H(p(0, 5117, shell, Text(c.script, 0).ptr()));
      CHILD_CHECK(list != nullptr);
      std::vector<long> columns;
      for (long chunk = list != nullptr ? p(0, 5201, list) : 0; chunk != 0 && chunk != -1; chunk = p(0, 5301, H(chunk)))
        columns.push_back(p(0, 5342, H(chunk)));
      CHILD_CHECK(columns == c.columns);
      if (list != nullptr) p(0, 5202, list);
      p(0, 5101, shell);
    }
  });
}

TEST(ModelApi, EmptyAndBlankScriptsGiveNoChunk) {
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      void* shell = H(p(w, 5005, nullptr, 10));
      for (const char* script : {"", " ", "  \n\t\r\n  \r", "\n\n\n"}) {
        void* list = H(p(w, 5117, shell, Text(script, w).ptr()));
        CHILD_CHECK(list != nullptr);
        CHILD_EQ(p(w, 5201, list), 0L);
        CHILD_EQ(p(w, 5234, list), 0L);
        p(w, 5202, list);
      }
      // Blank lines after the last statement leave no empty chunk.
      void* list = H(p(w, 5117, shell, Text("select 1 from dual;\n\n  \n", w).ptr()));
      long first = p(w, 5201, list);
      CHILD_CHECK(first != 0);
      CHILD_EQ(p(w, 5301, H(first)), 0L);
      CHILD_EQ(p(w, 5234, list), 1L);
      p(w, 5202, list);
      p(w, 5101, shell);
    }
    // A counted 8-bit text ends at its count, or at its zero byte.
    void* shell = H(p(0, 5005, nullptr, 10));
    const char* text = "select 1 from dual; select 2 from dual;";
    for (long count : {19L, 0L, 5000L}) {
      void* list = H(p(0, 5118, shell, reinterpret_cast<long>(text), count));
      long n = 0;
      for (long c = p(0, 5201, list); c != 0; c = p(0, 5301, H(c))) ++n;
      CHILD_EQ(n, count == 19 ? 1L : 2L);
      p(0, 5202, list);
    }
    p(0, 5101, shell);
  });
}

// Navigation and deletion of chunks; with the runtime checker on, a deleted
// chunk's handle is refused with its report.
TEST(ModelApi, ChunksAreWalkedAndDeleted) {
  char dir[] = "/tmp/zk7modelXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string log = std::string(dir) + "/check.txt";
  in_child_all([&](const Procs& p) {
    p(0, 5021, nullptr, reinterpret_cast<long>(log.c_str()), 1);
    void* shell = H(p(0, 5005, nullptr, 10));
    void* list = H(p(0, 5117, shell, Text("select 1 from dual;\nselect 2 from dual;\nselect 3 from dual;", 0).ptr()));
    long first = p(0, 5201, list);
    CHILD_EQ(p(0, 5234, list), 1L);  // cut lazily
    CHILD_EQ(p(0, 5201, list), first);
    long second = p(0, 5301, H(first));
    long third = p(0, 5301, H(second));
    CHILD_CHECK(first != 0 && second != 0 && third != 0);
    CHILD_EQ(p(0, 5301, H(third)), 0L);
    CHILD_EQ(p(0, 5234, list), 3L);
    CHILD_EQ(p(0, 5301, H(first)), second);  // already cut: no new chunk
    CHILD_EQ(p(0, 5234, list), 3L);
    // Deleting the middle chunk links its neighbours.
    CHILD_EQ(p(0, 5305, H(second)), 0L);
    CHILD_EQ(p(0, 5234, list), 2L);
    CHILD_EQ(p(0, 5301, H(first)), third);
    g_texts.clear();
    CHILD_EQ(p(0, 5341, H(second)), 0L);
    CHILD_CHECK(reported("seems to point to a deleted ZK7 object of type CHK."));
    // With its first chunk gone the list still hands out the one it holds.
    p(0, 5305, H(first));
    CHILD_EQ(p(0, 5201, list), third);
    p(0, 5305, H(third));
    // Every chunk was handed out and deleted: nothing is cut again.
    CHILD_EQ(p(0, 5201, list), 0L);
    CHILD_EQ(p(0, 5234, list), 0L);
    p(0, 5202, list);
    p(0, 5101, shell);
  });
  remove(log.c_str());
  rmdir(dir);
}

// A syntax error's message: one-line and full text, the expected tokens as
// text (groups joined by "   -or-   ") and as XML, in every width.
TEST(ModelApi, SyntaxErrorMessagesListTheExpectedTokens) {
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      void* shell = H(p(w, 5005, nullptr, 10));
      void* list = H(p(w, 5117, shell, Text("select x y z from w;", w).ptr()));
      void* chunk = H(p(w, 5201, list));
      CHILD_CHECK(chunk != nullptr);
      if (chunk == nullptr) continue;
      CHILD_EQ(p(w, 5336, chunk), 0L);
      CHILD_EQ(p(w, 5425, chunk), 1L);
      CHILD_CHECK(p(w, 5337, chunk) >= 1);
      void* msg = H(p(w, 5308, chunk));
      CHILD_CHECK(msg != nullptr);
      if (msg == nullptr) continue;
      CHILD_EQ(p(w, 5415, msg), 1L);
      CHILD_EQ(p(w, 5421, msg), 1L);  // syntax
      CHILD_EQ(p(w, 5403, msg), 1L);
      std::string full = utf8_of(p(w, 5402, msg), w);
      std::string one = utf8_of(p(w, 5412, msg), w);
      std::string etl = utf8_of(p(w, 5413, msg), w);
      std::string xml = utf8_of(p(w, 5414, msg), w);
      CHILD_CHECK(!one.empty() && one.find('\n') == std::string::npos);
      CHILD_CHECK(!etl.empty() && full.find(etl) != std::string::npos);
      // Groups of expected tokens are separated in the text and in the XML.
      CHILD_CHECK(etl.find("   -or-   ") != std::string::npos && etl.find("FROM") != std::string::npos);
      CHILD_CHECK(one.find("Expecting: " + etl) != std::string::npos);
      CHILD_CHECK(xml.find("<EXPECTED_TOKENS>") == 0);
      CHILD_CHECK(xml.find("<SEPARATOR />") != std::string::npos);
      CHILD_CHECK(xml.find("<TOKEN value=\"") != std::string::npos);
      CHILD_EQ(utf8_of(p(w, 5416, msg), w), std::string("z"));
      CHILD_EQ(p(w, 5404, msg), 12L);
      CHILD_EQ(p(w, 5405, msg), 11L);
      CHILD_EQ(p(w, 5422, msg), 1L);
      CHILD_EQ(p(w, 5423, msg), 12L);
      CHILD_EQ(p(w, 5424, msg), 11L);
      CHILD_EQ(p(w, 5401, msg), 0L);
      p(w, 5202, list);
      p(w, 5101, shell);
    }
  });
}

// The line tokenizer through 5511/5513/5514/5515 and token categories (5510).
TEST(ModelApi, TokenizerSplitsLinesIntoCategorisedTokens) {
  struct Tok {
    const char* text;
    long kind, column, category;
  };
  struct Line {
    const char* text;
    std::vector<Tok> tokens;
  };
  const Line lines[] = {
      {"  select a,b FROM t1",
       {{"select", 21783, 3, 1}, {"a", 10068, 10, 3}, {"b", 10068, 12, 3}, {"FROM", 20806, 14, 1}, {"t1", 10068, 19, 3}}},
      {"12.5.3x y", {{"12.5.3", 10054, 1, 4}, {"y", 10068, 9, 3}}},
      {"(a) ;", {{"(a)", 10092, 1, 2}, {";", 10092, 5, 2}}},
      {"   ", {}},
      {"", {}},
      {"Select", {{"Select", 21783, 1, 1}}},
  };
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      void* shell = H(p(w, 5005, nullptr, 10));
      void* tkz = H(p(w, 5511, shell));
      CHILD_CHECK(tkz != nullptr);
      long state = 7;
      for (const Line& line : lines) {
        CHILD_EQ(p(w, 5513, tkz, Text(line.text, w).ptr(), state), 0L);
        CHILD_EQ(p(w, 5514, tkz), state + 1);
        state = p(w, 5514, tkz);
        size_t i = 0;
        long prev = 0;
        for (long t = p(w, 5515, tkz); t != 0; t = p(w, 5501, H(t)), ++i) {
          CHILD_CHECK(i < line.tokens.size());
          if (i >= line.tokens.size()) break;
          CHILD_EQ(utf8_of(p(w, 5504, H(t)), w), std::string(line.tokens[i].text));
          CHILD_EQ(p(w, 5503, H(t)), line.tokens[i].kind);
          CHILD_EQ(p(w, 5506, H(t)), line.tokens[i].column);
          CHILD_EQ(p(w, 5507, H(t)), line.tokens[i].column - 1);
          CHILD_EQ(p(w, 5505, H(t)), 1L);
          CHILD_EQ(p(w, 5510, H(t)), line.tokens[i].category);
          CHILD_EQ(p(w, 5502, H(t)), prev);
          prev = t;
        }
        CHILD_EQ(i, line.tokens.size());
      }
      p(w, 5512, tkz);
      p(w, 5101, shell);
    }
  });
}

// Categories of the tokens a real parse leaves in a chunk.
TEST(ModelApi, ParsedTokensCarryTheirCategories) {
  in_child_all([&](const Procs& p) {
    void* shell = H(p(0, 5005, nullptr, 10));
    void* list = H(p(0, 5117, shell, Text("select x, 'x', 12 /* c */ from y;", 0).ptr()));
    void* chunk = H(p(0, 5201, list));
    p(0, 5336, chunk);
    std::vector<std::pair<std::string, long>> seen;
    for (long t = p(0, 5309, chunk); t != 0; t = p(0, 5501, H(t)))
      if (p(0, 5508, H(t)) != 0) seen.push_back({utf8_of(p(0, 5504, H(t)), 0), p(0, 5510, H(t))});
    const std::vector<std::pair<std::string, long>> expected = {
        {"select", 1}, {"x", 3}, {",", 2}, {"'x'", 4}, {",", 2}, {"12", 4}, {"/* c */", 7}, {"from", 1}, {"y", 3}};
    CHILD_CHECK(seen == expected);
    if (seen != expected)
      for (auto& s : seen) fprintf(stderr, "  token '%s' category %ld\n", s.first.c_str(), s.second);
    p(0, 5202, list);
    p(0, 5101, shell);
  });
}

// SQL rebuilt from token XML (5124) in every width.
TEST(ModelApi, SqlIsRebuiltFromTokenXml) {
  struct Case {
    const char* xml;
    const char* sql;
  };
  const Case cases[] = {
      {"<TOKEN line=\"1\" col=\"1\" value=\"SELECT\"/><TOKEN line=\"1\" col=\"8\" value=\"x\"/>", "SELECT x"},
      {"<TOKEN line=\"1\" col=\"1\" value=\"a\"/><TOKEN line=\"3\" col=\"3\" value=\"b\"/>", "a\n\n  b"},
      {"<TOKEN line=\"1\" col=\"5\" value=\"abc\"/><TOKEN line=\"1\" col=\"6\" value=\"d\"/>", "    abc d"},
      {"<TOKEN line=\"2\" col=\"1\" value=\"a\"/><TOKEN line=\"1\" col=\"3\" value=\"b\"/>", "\na\n  b"},
      {"<TOKEN line=\"1\" col=\"1\" value=\"a\"/><COMMENT>--c</COMMENT>", "a--c"},
      {"<TOKEN line=\"1\" col=\"1\">content</TOKEN><TOKEN line=\"1\" col=\"9\" value=\"v\">w</TOKEN>", "content v"},
      {"<TOKEN line=\"1\" col=\"1\" value=\"a &lt; b &amp;\"/>", "a < b &"},
      {"<TOKENS line=\"1\" col=\"1\" value=\"no\"/><TOKEN_LIST line=\"1\" col=\"1\" value=\"no\"/>", ""},
      {"", ""},
      {"<TOKEN line=\"1\" col=\"1\" value=\"\xc3\xa9\"/><TOKEN line=\"1\" col=\"3\" value=\"z\"/>", "\xc3\xa9 z"},
  };
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      void* shell = H(p(w, 5005, nullptr, 10));
      p(0, 5140, shell, 1);  // 8-bit text is UTF-8, as wide text always is
      for (const Case& c : cases) CHILD_EQ(utf8_of(p(w, 5124, shell, Text(c.xml, w).ptr()), w), std::string(c.sql));
      // Absurd positions are capped: the answer stays bounded.
      std::string huge = utf8_of(
          p(w, 5124, shell, Text("<TOKEN line=\"4000000000\" col=\"4000000000\" value=\"x\"/>", w).ptr()), w);
      CHILD_CHECK(huge.size() < 2000000 && huge.back() == 'x');
      std::string negative =
          utf8_of(p(w, 5124, shell, Text("<TOKEN line=\"-1\" col=\"-5\" value=\"y\"/>", w).ptr()), w);
      CHILD_EQ(negative, std::string("\ny"));  // read as line 0: before the output line
      p(w, 5101, shell);
    }
    // Without UTF-8 mode a two-byte character counts two columns.
    void* shell = H(p(0, 5005, nullptr, 10));
    p(0, 5140, shell, 0);
    CHILD_EQ(utf8_of(p(0, 5124, shell, Text(cases[9].xml, 0).ptr()), 0), std::string("\xc3\xa9z"));
    p(0, 5101, shell);
  });
}

// The name tables: chunk types (5064, 5063, 5065) and kinds (5007, 5006).
TEST(ModelApi, NameTablesAnswerInEveryWidth) {
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      CHILD_EQ(utf8_of(p(w, 5064, nullptr, 140), w), std::string("Select"));
      CHILD_EQ(p(w, 5065, nullptr, Text("select", w).ptr()), 140L);
      CHILD_EQ(p(w, 5065, nullptr, Text("ZK7Pragma", w).ptr()), 295L);
      CHILD_EQ(utf8_of(p(w, 5064, nullptr, 295), w), std::string("ZK7Pragma"));
      CHILD_EQ(utf8_of(p(w, 5064, nullptr, 99999), w), std::string("bad_ID"));
      CHILD_EQ(utf8_of(p(w, 5007, nullptr, 21783), w), std::string("RPT_SELECT"));
      CHILD_EQ(utf8_of(p(w, 5007, nullptr, 10054), w), std::string("RPT_IntegerLiteral"));
      CHILD_EQ(utf8_of(p(w, 5007, nullptr, 10000), w), std::string("bad_ID"));
      CHILD_EQ(utf8_of(p(w, 5007, nullptr, 99988), w), std::string("RPN_list_node"));
      CHILD_EQ(p(w, 5006, nullptr, Text("RPT_FROM", w).ptr()), 20806L);
      CHILD_EQ(p(w, 5006, nullptr, Text("RPN_list_node", w).ptr()), -1L);
      CHILD_EQ(p(w, 5006, nullptr, Text("bad_ID", w).ptr()), -1L);
      // Every kind name maps back to its number.
      for (long kind : {10001L, 10068L, 20001L, 23709L, 40001L, 42033L}) {
        std::string name = utf8_of(p(w, 5007, nullptr, kind), w);
        CHILD_EQ(p(w, 5006, nullptr, Text(name, w).ptr()), kind);
      }
    }
  });
}

// 5026 starts canceling and 5027 ends it; 5221, like 5121 and 5312,
// answers whether the parse-info version is one the language generates.
TEST(ModelApi, CancelFlagClearsAndVersionSettersAnswerValidity) {
  in_child_all([&](const Procs& p) {
    void* shell = H(p(0, 5005, nullptr, 10));
    void* list = H(p(0, 5117, shell, Text("select a from t;\nselect b from u;", 0).ptr()));
    void* first = H(p(0, 5201, list));
    void* second = H(p(0, 5301, first));
    CHILD_CHECK(first != nullptr && second != nullptr);
    p(0, 5026, list);
    CHILD_EQ(p(0, 5336, first), 0L);
    CHILD_EQ(p(0, 5317, first), 0L);
    p(0, 5027, list);
    CHILD_EQ(p(0, 5336, second), 1L);
    CHILD_EQ(p(0, 5317, second), 1L);
    long highest = p(0, 5177, shell);
    CHILD_CHECK(highest > 0);
    CHILD_EQ(p(0, 5121, shell, highest), 1L);
    CHILD_EQ(p(0, 5121, shell, 999999), 0L);
    CHILD_EQ(p(0, 5221, list, highest), 1L);
    CHILD_EQ(p(0, 5261, list), highest);
    CHILD_EQ(p(0, 5221, list, 999999), 0L);
    CHILD_EQ(p(0, 5261, list), 999999L);  // stored all the same
    CHILD_EQ(p(0, 5312, first, highest), 1L);
    CHILD_EQ(p(0, 5312, first, 999999), 0L);
    p(0, 5202, list);
    p(0, 5101, shell);
  });
}

// The chunk types a shell's language lists: TNS names its four types in
// their fixed order, every other language the types its splitter can give
// in ascending order (Azure the T-SQL list itself), each name list in the
// order of its id list; a language without a list answers null and the
// empty text.
TEST(ModelApi, ChunkTypeListsOfTheShellsLanguage) {
  in_child_all([&](const Procs& p) {
    for (int w : kWidths) {
      void* tns = H(p(w, 5005, nullptr, 12));
      const unsigned int* ids = reinterpret_cast<const unsigned int*>(p(w, 5152, tns));
      CHILD_CHECK(ids != nullptr);
      if (ids != nullptr) {
        std::vector<unsigned int> got;
        for (const unsigned int* id = ids; *id != 0 && got.size() < 10; ++id) got.push_back(*id);
        CHILD_CHECK((got == std::vector<unsigned int>{4, 295, 1170, 1}));
      }
      CHILD_EQ(p(w, 5165, tns), reinterpret_cast<long>(ids));
      std::string names = utf8_of(p(w, 5153, tns), w);
      CHILD_EQ(names.substr(0, names.find('\n')), std::string("DashComment"));
      CHILD_EQ(std::count(names.begin(), names.end(), '\n'), 3L);
      CHILD_EQ(names.substr(names.rfind('\n') + 1), std::string("Unknown"));
      CHILD_EQ(p(w, 5153, tns), p(w, 5166, tns));  // kept: the same text every time
      std::string friendly = utf8_of(p(w, 5155, tns), w);
      CHILD_EQ(friendly.substr(0, friendly.find('\n')), std::string("Dash Comment"));
      for (long language : {10, 11, 20, 21, 30, 40, 41, 50, 60, 70}) {
        void* shell = H(p(w, 5005, nullptr, language));
        const unsigned int* list = reinterpret_cast<const unsigned int*>(p(w, 5152, shell));
        CHILD_CHECK(list != nullptr);
        if (list == nullptr) continue;
        std::vector<unsigned int> got;
        for (const unsigned int* id = list; *id != 0 && got.size() <= 1203; ++id) got.push_back(*id);
        CHILD_CHECK(got.size() > 1 && got.size() <= 1203);
        CHILD_CHECK(std::adjacent_find(got.begin(), got.end(), std::greater_equal<unsigned int>()) == got.end());
        CHILD_CHECK(got.back() <= 1203);
        CHILD_CHECK(std::find(got.begin(), got.end(), 1u) != got.end());  // what no action types stays Unknown
        CHILD_EQ(p(w, 5165, shell), reinterpret_cast<long>(list));
        std::string expected, expected_friendly;
        for (unsigned int id : got) {
          if (!expected.empty()) {
            expected += '\n';
            expected_friendly += '\n';
          }
          expected += utf8_of(p(w, 5064, nullptr, id), w);
          expected_friendly += utf8_of(p(w, 5063, nullptr, id), w);
        }
        CHILD_EQ(utf8_of(p(w, 5153, shell), w), expected);
        CHILD_EQ(utf8_of(p(w, 5167, shell), w), expected_friendly);
        CHILD_EQ(p(w, 5155, shell), p(w, 5167, shell));
        if (language == 21) {
          void* tsql = H(p(w, 5005, nullptr, 20));
          CHILD_EQ(p(w, 5152, shell), p(w, 5152, tsql));
          CHILD_EQ(p(w, 5166, shell), p(w, 5166, tsql));
          p(w, 5101, tsql);
        }
        p(w, 5101, shell);
      }
      void* none = H(p(w, 5005, nullptr, 99));
      CHILD_EQ(p(w, 5152, none), 0L);
      CHILD_EQ(utf8_of(p(w, 5153, none), w), std::string());
      CHILD_EQ(utf8_of(p(w, 5167, none), w), std::string());
      p(w, 5101, none);
      p(w, 5101, tns);
    }
  });
}

// A host offers the list as a statement-type filter: every chunk type that
// a test or bench script of a language is cut into stands in that
// language's list.
TEST(ModelApi, EveryChunkTypeOfTheScriptsStandsInTheLanguagesList) {
  const std::pair<const char*, long> folders[] = {
    {"oracle", 10}, {"rman", 11}, {"tnsnames", 12}, {"tsql", 20}, {"azure", 21}, {"mysql", 30},
    {"udb_luw", 40}, {"udb_zos", 41}, {"sybase", 50}, {"pgsql", 60}, {"netezza", 70},
  };
  in_child([&](ProcFn p) {
    p(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
    for (const auto& folder : folders) {
      const std::string name = folder.first;
      const std::vector<std::string> files = zk7host::sql_files(
          {("tests/scripts/" + name + "/valid").c_str(), ("tests/scripts/" + name + "/refused").c_str(),
           ("bench/scripts/" + name).c_str(), ("bench/scripts/" + name + "/refused").c_str()});
      CHILD_CHECK(!files.empty());
      void* shell = H(p(5005, nullptr, folder.second, 0));
      std::set<unsigned int> listed;
      for (auto id = reinterpret_cast<const unsigned int*>(p(5152, shell, 0, 0)); id != nullptr && *id != 0; ++id)
        listed.insert(*id);
      long chunks = 0;
      for (const std::string& file : files) {
        const std::string script = zk7host::file_text(file);
        void* list = H(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
        for (void* c = H(p(5201, list, 0, 0)); c != nullptr; c = H(p(5301, c, 0, 0)), ++chunks) {
          unsigned int type = static_cast<unsigned int>(p(5302, c, 0, 0));
          if (listed.count(type) == 0) {
            std::string text = zk7host::result_text(p, 5321, c);
            fprintf(stderr, "%s: chunk type %u (%s) is not in the list of language %ld: %s\n", file.c_str(), type,
                    reinterpret_cast<const char*>(p(5064, nullptr, type, 0)), folder.second,
                    text.substr(0, text.find('\n')).c_str());
            ++g_fail;
          }
        }
        p(5202, list, 0, 0);
      }
      CHILD_CHECK(chunks > 0);
      p(5101, shell, 0, 0);
    }
  });
}

}  // namespace
