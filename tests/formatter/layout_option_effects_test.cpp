// Option families whose effect shows only in particular shapes of code:
// blanks between consecutive parentheses and how far a CASE expression
// that does not fit on one line is expanded.
#include <gtest/gtest.h>

#include "formatter/layout_helpers.h"

namespace {

// ParensSpaceBetween: a blank between two opening or two closing
// parentheses in a row, whatever else the parenthesis style asks for;
// a single pair, empty parentheses and a "(" after a name keep their
// spacing.
TEST(LayoutOptionEffects, BlankBetweenConsecutiveParentheses) {
  const LayoutCase cases[] = {
      {10, "ParensSpaceBetween=1\n", "select ((a)) from t;", "SELECT ( (a) )\n  FROM t;"},
      {10, "ParensSpaceBetween=1\n", "select f((a + 1) * 2, g(h(x)), k()) from t where (b = 1);",
       "SELECT f( (a + 1) * 2, g(h(x) ), k() )\n  FROM t\n WHERE (b = 1);"},
      {10, "ParensSpaceBetween=1\n", "begin x := (((1))); end;", "BEGIN\n   x := ( ( (1) ) );\nEND;\n"},
      {60, "ParensSpaceBetween=1\n", "select ((x))::int from t;", "SELECT ( (x) )::int\n  FROM t;"},
      // With blanks inside every pair the consecutive ones are apart anyway.
      {10, "ParensSpaceBetween=1\nParensStyle=3\n", "select ((a)), f(g(x)) from t;",
       "SELECT ( ( a ) ), f( g( x ) )\n  FROM t;"},
      // Without the option nothing changes.
      {10, nullptr, "select ((a)), f(g(x)) from t;", "SELECT ((a)), f(g(x))\n  FROM t;"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

// CaseAllowHalfExpanded: a CASE that does not fit on one line puts each
// WHEN on a line of its own; half expanded (the default) keeps its THEN
// and result there, otherwise THEN moves below its WHEN: where the WHEN
// does not fit on its line while CASE may stay flat, always when it may not.
TEST(LayoutOptionEffects, CaseExpansion) {
  const char* sql = "select case when a = 1 then 'one' when b = 2 then 'two' else 'other' end, c from t;";
  const LayoutCase cases[] = {
      {10, "RightMargin=50\n", sql,
       "SELECT CASE\n          WHEN a = 1 THEN 'one'\n          WHEN b = 2 THEN 'two'\n          ELSE 'other'\n"
       "       END,\n       c\n  FROM t;"},
      {10, "CaseAllowFlat=0\nCaseAllowHalfExpanded=0\n", sql,
       "SELECT CASE\n          WHEN a = 1\n          THEN 'one'\n          WHEN b = 2\n          THEN 'two'\n"
       "          ELSE 'other'\n       END,\n       c\n  FROM t;"},
      {10, "CaseAllowHalfExpanded=0\n", "select case when a = 1 then 'one' else 'other' end from t;",
       "SELECT CASE WHEN a = 1 THEN 'one' ELSE 'other' END\n  FROM t;"},
      {10, "CaseAllowHalfExpanded=0\nRightMargin=32\n",
       "select case when a = 1 then 'one' when b = 2 then 'longer text' end from t;",
       "SELECT CASE\n          WHEN a = 1 THEN 'one'\n          WHEN b = 2\n          THEN 'longer text'\n"
       "       END\n  FROM t;"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

}  // namespace
