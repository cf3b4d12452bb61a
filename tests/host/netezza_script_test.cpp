// Netezza scripts cut through the shipped library's 8-bit entry point: the
// chunk types and names a host reads for the statement heads of language 70.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"

namespace {

struct Head {
  long type;
  std::string name;
  bool operator==(const Head& o) const { return type == o.type && name == o.name; }
};

TEST(NetezzaScript, HostSeesChunkTypesAndNames) {
  using namespace zk7fuzz;
  const std::string script =
      "CREATE TABLE a.b.c (x int);\nDROP TABLE a, b.c;\nCREATE;\n-- note\n/* block */\n\\d t\n\\! ls\n"
      "CREATE PROCEDURE p() RETURNS int LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN RETURN 1; END; END_PROC;\n"
      "TRUNCATE t;\nGROOM TABLE t;\nGENERATE STATISTICS ON t;\nzk7pragma decimal_point_is_comma on;\n";
  const std::vector<Head> expected = {{69, "a.b.c"}, {107, "a\nb.c"}, {1, ""},   {4, ""},   {3, ""},
                                      {1148, ""},    {220, ""},       {57, "p"}, {145, "t"}, {1171, "t"},
                                      {1147, ""},    {295, ""}};
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        void* shell = zk7host::result_handle(e.p8, kCreateShell, nullptr, 70);
        ASSERT_NE(shell, nullptr);
        void* list = zk7host::result_handle(e.p8, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
        std::vector<Head> got;
        for (void* c = list ? zk7host::result_handle(e.p8, kListFirstChunk, list) : nullptr; c;
             c = zk7host::result_handle(e.p8, kChunkNext, c))
          got.push_back(Head{e.p8(kChunkType, c, 0, 0), zk7host::result_text(e.p8, kChunkName, c)});
        EXPECT_TRUE(got == expected);
        if (!(got == expected)) ++failures;
        if (list) e.p8(kListDelete, list, 0, 0);
        e.p8(kShellDelete, shell, 0, 0);
      },
      &failures);
}

}  // namespace
