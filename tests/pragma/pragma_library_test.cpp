// The library neither makes the directive parser nor builds its word table:
// after its start-up and after it cut and parsed directives through the API,
// the table is still missing (the parser's constructor would build it).
#include <gtest/gtest.h>

#include "core/main.h"
#include "dialects/oracle/ora_separator_parser.h"
#include "pragma/zk7_pragma_parser.h"

using namespace ZK7NS;

namespace {

long call(int f, long h, long a) { return ZK7Proc8(f, reinterpret_cast<void*>(h), a, 0); }

TEST(PragmaInLibrary, NeitherMadeNorTableBuilt) {
  if (Zk7PragmaParser::m_ResWordList != nullptr) GTEST_SKIP() << "another test of this process made the parser";
  const char* script = "select 1 from dual;\nzk7pragma foo on\n";
  long shell = call(5005, 0, 10);
  ASSERT_NE(shell, 0);
  long list = call(5117, shell, reinterpret_cast<long>(script));
  int directives = 0;
  for (long c = call(5201, list, 0); c != 0; c = call(5301, c, 0)) {
    call(5336, c, 0);
    if (call(5302, c, 0) == 295) ++directives;
  }
  EXPECT_EQ(directives, 1);
  EXPECT_NE(OraSeparatorParser::m_ResWordList, nullptr);
  EXPECT_EQ(Zk7PragmaParser::m_ResWordList, nullptr);
  call(5202, list, 0);
  call(5101, shell, 0);
  call(5099, 0, 0);
}

}  // namespace
