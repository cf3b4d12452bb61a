// The layout of tokens whose treatment depends on their place in the
// statement: the PostgreSQL cast operator and array brackets.
#include <gtest/gtest.h>

#include <string>

#include "formatter/layout_helpers.h"

namespace {

struct Case {
  unsigned int language;
  const char* options;  // INI lines, or nullptr for the defaults
  const char* sql;
  const char* out;
};

void check(const Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Case& c = cases[i];
    std::string status;
    EXPECT_EQ(format_first_chunk(c.language, c.options, c.sql, &status), c.out) << c.sql;
    EXPECT_EQ(status, "fully_formatted") << c.sql;
    // Formatting the output again changes nothing.
    EXPECT_EQ(format_first_chunk(c.language, c.options, c.out), c.out) << c.sql;
  }
}

TEST(LayoutRoles, CastOperatorTakesNoBlanks) {
  const Case cases[] = {
      {60, nullptr, "select amount :: numeric from t;", "SELECT amount::numeric\n  FROM t;"},
      {60, nullptr, "select x::int + 1, '1'::text, (a + b)::bigint, f(y)::numeric(10, 2) from t;",
       "SELECT x::int + 1, '1'::text, (a + b)::bigint, f(y)::numeric(10, 2)\n  FROM t;"},
      {60, nullptr, "select a from t where x :: int > 1 and y::varchar[] = z;",
       "SELECT a\n  FROM t\n WHERE x::int > 1 AND y::varchar[] = z;"},
      // Array types and subscripts are written against their brackets.
      {60, nullptr, "select a [1], array [1, 2], b::int [] from t;",
       "SELECT a[1], array[1, 2], b::int[]\n  FROM t;"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

}  // namespace
