// Option families whose effect shows only in particular shapes of code:
// blanks between consecutive parentheses, how far a CASE expression that
// does not fit on one line is expanded, joins stacked one a line, the
// select list wrapped, and the blank-line flags each on its own.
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

// FlattenNestedJoins: every join of a FROM item begins a line of its own,
// lined up under the first table (and a parenthesised join under its own
// first table); a join that fits keeps its ON or USING on its line.
TEST(LayoutOptionEffects, JoinsStackedVertically) {
  const char* chain = "select a from t1 join t2 on t1.id = t2.id left join t3 on t3.x = t2.x where a = 1;";
  const LayoutCase cases[] = {
      {10, nullptr, chain, "SELECT a\n  FROM t1 JOIN t2 ON t1.id = t2.id LEFT JOIN t3 ON t3.x = t2.x\n WHERE a = 1;"},
      {10, "FlattenNestedJoins=1\n", chain,
       "SELECT a\n  FROM t1\n       JOIN t2 ON t1.id = t2.id\n       LEFT JOIN t3 ON t3.x = t2.x\n WHERE a = 1;"},
      {10, "FlattenNestedJoins=1\n", "select a from t1 join (t2 join t3 on t3.x = t2.x) on t1.id = t2.id;",
       "SELECT a\n  FROM t1\n       JOIN (t2\n             JOIN t3 ON t3.x = t2.x)\n       ON t1.id = t2.id;"},
      {30, "FlattenNestedJoins=1\n", "select a from t1 join t2 using (x);",
       "SELECT a\n  FROM t1\n       JOIN t2 USING (x);"},
      {60, "FlattenNestedJoins=1\n", "select a from t1 natural join t2 cross join t3;",
       "SELECT a\n  FROM t1\n       NATURAL JOIN t2\n       CROSS JOIN t3;"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

// A select list under "WF" (item wrapped, flat only) fills its lines as
// under "W", like every other list kind, instead of stacking.
TEST(LayoutOptionEffects, SelectListWrapped) {
  const char* sql = "select aaaaaaaa, bbbbbbbb, cccccccc, dddddddd, eeeeeeee from t;";
  const LayoutCase cases[] = {
      {10, "SelectListArrangement=WF\nRightMargin=40\n", sql,
       "SELECT aaaaaaaa, bbbbbbbb, cccccccc,\n       dddddddd, eeeeeeee\n  FROM t;"},
      {10, "SelectListArrangement=W\nRightMargin=40\n", sql,
       "SELECT aaaaaaaa, bbbbbbbb, cccccccc,\n       dddddddd, eeeeeeee\n  FROM t;"},
      {10, "RightMargin=40\n", sql,
       "SELECT aaaaaaaa,\n       bbbbbbbb,\n       cccccccc,\n       dddddddd,\n       eeeeeeee\n  FROM t;"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

// "WF" ends a line before an item that does not fit whole on the rest of
// it; "W" starts it there and breaks it inside (a concatenation, an
// inline view), in every list kind.
TEST(LayoutOptionEffects, WrappedFlatOnlyMovesItemsWhole) {
  const char* concat = "select aaaaaaaa, bbbbbbbb, cccccccc || dddddddd || eeeeeeee, ffff from t;";
  const char* view = "select * from t, (select a from u order by a) w;";
  const LayoutCase cases[] = {
      {10, "DefaultArrangement=W\nRightMargin=40\n", concat,
       "SELECT aaaaaaaa, bbbbbbbb, cccccccc\n                        || dddddddd\n                        || eeeeeeee,\n"
       "       ffff\n  FROM t;"},
      {10, "DefaultArrangement=WF\nRightMargin=40\n", concat,
       "SELECT aaaaaaaa, bbbbbbbb,\n       cccccccc\n    || dddddddd\n    || eeeeeeee, ffff\n  FROM t;"},
      {10, "TableRefArrangement=W\n", view, "SELECT *\n  FROM t, (SELECT a\n             FROM u\n            ORDER BY a) w;"},
      {10, "TableRefArrangement=WF\n", view, "SELECT *\n  FROM t,\n       (SELECT a\n          FROM u\n         ORDER BY a) w;"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

// SelectPreferFlat: on (the default) a query in parentheses (scalar,
// EXISTS, IN, an inline view) begins on the line of its "("; off it begins
// the next line, indented once from its context, in clause lines as before.
TEST(LayoutOptionEffects, NestedQueryOnItsOwnLines) {
  const LayoutCase cases[] = {
      {10, "", "select (select max(x) from u) m from t where exists (select 1 from u where u.id = t.id);",
       "SELECT (SELECT MAX(x)\n          FROM u) m\n  FROM t\n WHERE EXISTS (SELECT 1\n                 FROM u\n"
       "                WHERE u.id = t.id);"},
      {10, "SelectPreferFlat=0\n", "select (select max(x) from u) m from t where exists (select 1 from u where u.id = t.id);",
       "SELECT (\n          SELECT MAX(x)\n            FROM u) m\n  FROM t\n WHERE EXISTS (\n          SELECT 1\n"
       "            FROM u\n           WHERE u.id = t.id);"},
      {10, "", "select a from t, (select b from u) v where a not in (select c from u union select d from w);",
       "SELECT a\n  FROM t,\n       (SELECT b\n          FROM u) v\n WHERE a NOT IN (SELECT c\n                   FROM u\n"
       "                 UNION\n                 SELECT d\n                   FROM w);"},
      {10, "SelectPreferFlat=0\n", "select a from t, (select b from u) v where a not in (select c from u union select d from w);",
       "SELECT a\n  FROM t,\n       (\n          SELECT b\n            FROM u) v\n WHERE a NOT IN (\n          SELECT c\n"
       "            FROM u\n          UNION\n          SELECT d\n            FROM w);"},
      // A parenthesised expression that is no query keeps its layout.
      {10, "SelectPreferFlat=0\n", "select (a + 1) * 2 from t where b in (1, 2);",
       "SELECT (a + 1) * 2\n  FROM t\n WHERE b IN (1, 2);"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

// The blank-line flags, each turned off alone: a statement of its family
// loses the blank lines around it (the neighbours' own flags keep theirs);
// with LF_NoBlanklineOnIndent off a blank line stands where the
// indentation grows and before it shrinks back.
TEST(LayoutOptionEffects, BlankLineFlags) {
  const char* body = "begin x := 1; insert into t values (1); y := 2; if a = 1 then null; end if; z := 3; goto l; "
                     "w := 4; <<l>> null; end;\n/";
  const char* package_head = "create package k is g number; type r is record (a number); cursor c is select 1 from dual; "
                     "procedure p; function f return number; h number; end;\n/";
  const char* pkg = "create package body k is procedure p is begin null; end; end;\n/";
  const LayoutCase cases[] = {
      {10, nullptr, body,
       "BEGIN\n   x := 1;\n\n   INSERT INTO t\n   VALUES (1);\n\n   y := 2;\n\n   IF a = 1\n   THEN\n      NULL;\n"
       "   END IF;\n\n   z := 3;\n   GOTO l;\n\n   w := 4;\n\n   <<l>>\n   NULL;\nEND;\n/\n"},
      {10, "LF_DMLStmts=0\n", body,
       "BEGIN\n   x := 1;\n   INSERT INTO t\n   VALUES (1);\n   y := 2;\n\n   IF a = 1\n   THEN\n      NULL;\n"
       "   END IF;\n\n   z := 3;\n   GOTO l;\n\n   w := 4;\n\n   <<l>>\n   NULL;\nEND;\n/\n"},
      {10, "LF_IF=0\n", body,
       "BEGIN\n   x := 1;\n\n   INSERT INTO t\n   VALUES (1);\n\n   y := 2;\n   IF a = 1\n   THEN\n      NULL;\n"
       "   END IF;\n   z := 3;\n   GOTO l;\n\n   w := 4;\n\n   <<l>>\n   NULL;\nEND;\n/\n"},
      {10, "LF_AfterGoto=0\nLF_Label=0\n", body,
       "BEGIN\n   x := 1;\n\n   INSERT INTO t\n   VALUES (1);\n\n   y := 2;\n\n   IF a = 1\n   THEN\n      NULL;\n"
       "   END IF;\n\n   z := 3;\n   GOTO l;\n   w := 4;\n   <<l>>\n   NULL;\nEND;\n/\n"},
      {10, nullptr, package_head,
       "CREATE PACKAGE k IS\n   g   number;\n\n   TYPE r IS RECORD\n   (\n      a   number\n   );\n\n"
       "   CURSOR c IS SELECT 1\n                 FROM DUAL;\n\n   PROCEDURE p;\n\n   FUNCTION f RETURN number;\n\n"
       "   h   number;\nEND;\n/\n"},
      {10, "LF_PUDecl=0\n", package_head,
       "CREATE PACKAGE k IS\n   g   number;\n\n   TYPE r IS RECORD\n   (\n      a   number\n   );\n\n"
       "   CURSOR c IS SELECT 1\n                 FROM DUAL;\n\n   PROCEDURE p;\n   FUNCTION f RETURN number;\n"
       "   h   number;\nEND;\n/\n"},
      {10, "LF_Type=0\nLF_CursorBody=0\nLF_PUDecl=0\n", package_head,
       "CREATE PACKAGE k IS\n   g   number;\n   TYPE r IS RECORD\n   (\n      a   number\n   );\n"
       "   CURSOR c IS SELECT 1\n                 FROM DUAL;\n   PROCEDURE p;\n   FUNCTION f RETURN number;\n"
       "   h   number;\nEND;\n/\n"},
      {10, nullptr, pkg, "CREATE PACKAGE BODY k IS\n   PROCEDURE p\n   IS\n   BEGIN\n      NULL;\n   END;\nEND;\n/\n"},
      {10, "LF_NoBlanklineOnIndent=0\n", pkg,
       "CREATE PACKAGE BODY k IS\n\n   PROCEDURE p\n   IS\n   BEGIN\n      NULL;\n   END;\n\nEND;\n/\n"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

}  // namespace
