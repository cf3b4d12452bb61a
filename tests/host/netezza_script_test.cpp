// Netezza scripts cut through the shipped library's 8-bit entry point: the
// chunk types and names a host reads for the statement heads of language 70;
// then the messages and version notes of parsed statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"
#include "host/script_checks.h"

namespace {

using namespace zk7host;

// One chunk as the host sees it, its type number beside its name. Keeping the two together lets a
// whole script be compared as a single ordered list.
struct Head {
  long type;
  std::string name;
  bool operator==(const Head& o) const { return type == o.type && name == o.name; }
};

TEST(NetezzaScript, HostSeesChunkTypesAndNames) {
  using namespace zk7fuzz;
  // Twelve chunks in a row. The semicolons inside the procedure body must not cut it, and each
  // comment or backslash command is a chunk of its own although it has no semicolon.
  const std::string script =
      "CREATE TABLE a.b.c (x int);\nDROP TABLE a, b.c;\nCREATE;\n-- note\n/* block */\n\\d t\n\\! ls\n"
      "CREATE PROCEDURE p() RETURNS int LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN RETURN 1; END; END_PROC;\n"
      "TRUNCATE t;\nGROOM TABLE t;\nGENERATE STATISTICS ON t;\nzk7pragma decimal_point_is_comma on;\n";
  // Matched by position with the script. DROP TABLE a, b.c stays one chunk, whose name holds both
  // tables separated by a newline. The bare CREATE has a head that names no statement, so it gets
  // type 1 and no name.
  const std::vector<Head> expected = {{69, "a.b.c"}, {107, "a\nb.c"}, {1, ""},   {4, ""},   {3, ""},
                                      {1148, ""},    {220, ""},       {57, "p"}, {145, "t"}, {1171, "t"},
                                      {1147, ""},    {295, ""}};
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        void* shell = zk7host::result_handle(e.p8, kCreateShell, nullptr, 70);
        ASSERT_NE(shell, nullptr);
        // The text's address travels as a long. The string lives outside the lambda, so it
        // outlasts the list and the shell.
        void* list = zk7host::result_handle(e.p8, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
        std::vector<Head> got;
        // A null list skips the loop and leaves got empty, so the comparison below fails instead
        // of a null handle being walked.
        for (void* c = list ? zk7host::result_handle(e.p8, kListFirstChunk, list) : nullptr; c;
             c = zk7host::result_handle(e.p8, kChunkNext, c))
          got.push_back(Head{e.p8(kChunkType, c, 0, 0), zk7host::result_text(e.p8, kChunkName, c)});
        EXPECT_TRUE(got == expected);
        if (!(got == expected)) ++failures;
        // The list goes before the shell it was made from.
        if (list) e.p8(kListDelete, list, 0, 0);
        e.p8(kShellDelete, shell, 0, 0);
      },
      &failures);
}

// Statements whose grammar actions report, each beside a form that must not:
// the host reads one message holding the text, with its severity, or none.
TEST(NetezzaScript, StatementMessagesAsTheHostReadsThem) {
  if (!zk7host::library_deep_parses(70)) GTEST_SKIP() << "the library does not deep-parse Netezza yet";
  struct Case {
    const char* script;
    const char* text;  // "" for no message
    long severity;
  };
  // The clean forms have severity 0, the value the loop below leaves when a chunk has no message.
  const Case cases[] = {
      {"ALTER FUNCTION f(INT) LANGUAGE CPP;", "Can't specify LANGUAGE", 1},
      {"ALTER FUNCTION f(INT) FENCED;", "", 0},
      {"CREATE SEQUENCE s START WITH 1 START WITH 2;", "duplicate or conflicting clause, which is (already) specified", 1},
      {"CREATE SEQUENCE s START WITH 1 INCREMENT BY 2;", "", 0},
      {"ALTER GROUP g WITH ROWSETLIMIT -5;", "The value should be positive", 1},
      {"ALTER GROUP g WITH ROWSETLIMIT 0;", "", 0},
      {"CREATE GLOBAL TEMP TABLE t (a INT);", "GLOBAL is not supported", 1},
      {"CREATE LOCAL TEMPORARY TABLE t (a INT);", "", 0},
      {"CREATE TABLE t (a INT CHECK (a > 0));", "NOTICE:  check constraints not supported", 1},
      {"CREATE TABLE db.sch.t (a INT);", "Probably an extra dot in the name", 2},
      {"CREATE TABLE sch.t (a INT);", "", 0},
      {"CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS BEGIN_PROC DECLARE x INTEGER NOT NULL; BEGIN RETURN 1; "
       "END; END_PROC;",
       "variable declared NOT NULL cannot default to NULL", 1},
      {"CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS BEGIN_PROC DECLARE x INTEGER NOT NULL := 0; BEGIN "
       "RETURN x; END; END_PROC;",
       "", 0},
  };
  zk7host::in_child([&](ProcFn p) {
    for (const Case& c : cases) {
      void* shell = reinterpret_cast<void*>(p(5005, nullptr, 70, 0));
      void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(c.script), 0));
      void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
      // The chunk is parsed here; its messages are read only afterwards.
      p(5336, chunk, 0, 0);
      std::string got = zk7host::messages_of(p, chunk);
      long severity = 0;
      // Either 0 or -1 ends the chain. The last message's severity wins, which is the only one
      // when the text check below passes.
      for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0))
        severity = p(5415, reinterpret_cast<void*>(m), 0, 0);
      // A joined " | " means more than one message, so the expected text alone is not enough. On a
      // mismatch the next line compares the full text received, which puts it in the failure
      // report.
      bool one = *c.text == 0 ? got.empty() : got.find(c.text) != std::string::npos && got.find(" | ") == std::string::npos;
      CHILD_EQ(one ? std::string(c.text) : got, std::string(c.text), c.script);
      CHILD_EQ(severity, c.severity, std::string("severity: ") + c.script);
      p(5202, list, 0, 0);
      p(5101, shell, 0, 0);
    }
  });
}

// ITERATE carries its undocumented note with the version it appeared in.
TEST(NetezzaScript, IterateCarriesItsVersionNote) {
  if (!zk7host::library_deep_parses(70)) GTEST_SKIP() << "the library does not deep-parse Netezza yet";
  zk7host::in_child([](ProcFn p) {
    // The loop carries the label l, so ITERATE l has a loop to name.
    const char* script =
        "CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN <<l>> LOOP ITERATE l; END LOOP; END; "
        "END_PROC;";
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, 70, 0));
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script), 0));
    void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
    p(5336, chunk, 0, 0);
    CHILD_EQ(zk7host::messages_of(p, chunk), std::string(), "no message");
    // The note is looked for in the structure dump, because the check above demands that ITERATE
    // raise no message at all.
    std::string dump = zk7host::text_of(p, 5311, chunk);
    CHILD_EQ(static_cast<long>(dump.find("5.0.8") != std::string::npos && dump.find("ITERATE") != std::string::npos), 1L,
             "the note in the dump: " + dump.substr(0, 400));
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  });
}

}  // namespace
