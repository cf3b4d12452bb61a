// DML keyword placement on small statements: the river, right-aligned but
// for the top line, left-aligned with what the keywords introduce lined up,
// on lines of their own, and the hanging indent; the positions and styles of
// AND/OR, addition and multiplication, and concatenation operators; where an
// assignment that does not fit breaks; the type offset of parameters.
#include <gtest/gtest.h>

#include <string>

#include "formatter/layout_helpers.h"
#include "formatter/tbf_v4options.h"

namespace {

using Case = LayoutCase;

void check(const Case* cases, size_t count) { check_layouts(cases, count); }

TEST(LayoutDmlKeywords, Placement) {
  const Case cases[] = {
      // The river: every keyword right-aligned, the top line's too.
      {10, "", "with w as (select a from t) select a from w where x = 1;",
       "  WITH w AS (SELECT a\n               FROM t)\nSELECT a\n  FROM w\n WHERE x = 1;"},
      // Right-aligned but for the top line, which starts where the statement does.
      {10, "DmlKeywordsLeftAligned=1\n", "with w as (select a from t) select a from w where x = 1;",
       "WITH w AS (SELECT a\n             FROM t)\nSELECT a\n  FROM w\n WHERE x = 1;"},
      {10, "DmlKeywordsLeftAligned=1\nDmlRhsAlignment=0\nDmlMiddleMargin=9\n", "select a from t where b = 1;",
       "SELECT a\n    FROM t\n   WHERE b = 1;"},
      {10, "DmlKeywordsLeftAligned=1\n",
       "merge into t using s on (t.id = s.id) when matched then update set t.a = s.a;",
       "MERGE INTO t\nUSING s\n   ON (t.id = s.id)\n WHEN MATCHED THEN\n   UPDATE SET t.a = s.a;"},
      {60, "DmlKeywordsLeftAligned=1\n", "with w as (select a from t) select a from w limit 5;",
       "WITH w AS (SELECT a\n             FROM t)\nSELECT a\n  FROM w\n LIMIT 5;"},
      // Left-aligned: what the keywords introduce lines up one keyword
      // field (the widest keyword, or the fixed column) and the extra space
      // right of them; a longer keyword keeps one blank.
      {10, "DmlKeywordsLeftAligned=2\n", "select a, b from t where x = 1 group by a;",
       "SELECT a, b\nFROM   t\nWHERE  x = 1\nGROUP BY a;"},
      {10, "DmlKeywordsLeftAligned=2\n", "select a from (select a from y) where b = 1;",
       "SELECT a\nFROM   (SELECT a\n        FROM   y)\nWHERE  b = 1;"},
      {10, "DmlKeywordsLeftAligned=2\nDmlRhsAlignment=0\nDmlMiddleMargin=9\n", "select a from t where b = 1;",
       "SELECT   a\nFROM     t\nWHERE    b = 1;"},
      {10, "DmlKeywordsLeftAligned=2\nDmlDynMinSpace=2\n", "select a from t where b = 1;",
       "SELECT  a\nFROM    t\nWHERE   b = 1;"},
      {30, "DmlKeywordsLeftAligned=2\n", "select a from t order by a limit 10;",
       "SELECT a\nFROM   t\nORDER BY a\nLIMIT  10;"},
      // A trailing comment does not move the next clause.
      {10, "DmlKeywordsLeftAligned=2\nRightMargin=30\n", "select a from t where b = 1 -- c\nand c = 2;",
       "SELECT a\nFROM   t\nWHERE  b = 1              -- c\n   AND c = 2;"},
      // The hanging indent: keyword lines after the top one stand further
      // right, and what every keyword introduces lines up.
      {10, "DmlKeywordsLeftAligned=2\nDmlHangingIndent=2\n", "update t set a = 1 where b = 2;",
       "UPDATE   t\n  SET    a = 1\n  WHERE  b = 2;"},
      // The river has no hanging indent.
      {10, "DmlHangingIndent=4\n", "select a from t where b = 1;", "SELECT a\n  FROM t\n WHERE b = 1;"},
      // Keywords on lines of their own, what they introduce at the fixed
      // column on the next; AND and OR stay with their conditions.
      {10, "DmlKeywordsLeftAligned=3\n", "select a from t where b = 1;",
       "SELECT\n       a\nFROM\n       t\nWHERE\n       b = 1;"},
      {10, "DmlKeywordsLeftAligned=3\nDmlHangingIndent=2\n", "select a from t where b = 1;",
       "SELECT\n         a\n  FROM\n         t\n  WHERE\n         b = 1;"},
      {10, "DmlKeywordsLeftAligned=3\nAndOrStyle=1\n", "select a from t where b = 1 and c = 2;",
       "SELECT\n       a\nFROM\n       t\nWHERE\n       b = 1\n   AND c = 2;"},
      {10, "DmlKeywordsLeftAligned=3\n", "insert into t (a, b) values (1, 2);",
       "INSERT\n       INTO t (a, b)\nVALUES\n       (1, 2);"},
      {10, "DmlKeywordsLeftAligned=3\n", "begin select a into b from t; end;\n/",
       "BEGIN\n   SELECT\n          a\n   INTO\n          b\n   FROM\n          t;\nEND;\n/\n"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// AND and OR: right-aligned in the keyword field, their conditions lined up
// (position 1), or at the column of the clause's keyword (position 2).
TEST(LayoutOperators, AndOrPositions) {
  const Case cases[] = {
      {10, "AndOrStyle=1\n", "select a from t where x = 1 and y = 2 or z = 3;",
       "SELECT a\n  FROM t\n WHERE x = 1\n   AND y = 2\n    OR z = 3;"},
      {10, "AndOrStyle=1\nAndOrOperatorPos=2\n", "select a from t where x = 1 and y = 2 or z = 3;",
       "SELECT a\n  FROM t\n WHERE x = 1\n AND   y = 2\n OR    z = 3;"},
      {10, "AndOrStyle=1\nAndOrOperatorPos=2\n", "select a from t group by a having count(*) > 1 and max(b) < 2;",
       "SELECT a\n  FROM t\n GROUP BY a\nHAVING COUNT(*) > 1\nAND    MAX(b) < 2;"},
      {10, "AndOrStyle=1\nAndOrOperatorPos=2\nDmlDynMinSpace=3\n", "select a from t where x = 1 and y = 2;",
       "SELECT   a\n  FROM   t\n WHERE   x = 1\n AND     y = 2;"},
      {10, "AndOrStyle=3\nAndOrOperatorPos=2\n", "select a from t where b = 1 or c = 2 and d = 3;",
       "SELECT a\n  FROM t\n WHERE b = 1\n OR    c = 2 AND d = 3;"},
      // With the keywords left-aligned.
      {10, "AndOrStyle=1\nDmlKeywordsLeftAligned=2\n", "select a from t where x = 1 and y = 2;",
       "SELECT a\nFROM   t\nWHERE  x = 1\n   AND y = 2;"},
      {10, "AndOrStyle=1\nAndOrOperatorPos=2\nDmlKeywordsLeftAligned=2\n", "select a from t where x = 1 and y = 2;",
       "SELECT a\nFROM   t\nWHERE  x = 1\nAND    y = 2;"},
      // Nested in parentheses or in a CASE, the conditions line up with the
      // one they continue.
      {10, "AndOrStyle=1\n", "select a from t where x = 1 and (y = 2 or z = 3);",
       "SELECT a\n  FROM t\n WHERE x = 1\n   AND (y = 2\n     OR z = 3);"},
      {10, "AndOrStyle=1\n", "select case when a = 1 and b = 2 then 1 end from t;",
       "SELECT CASE\n          WHEN a = 1\n           AND b = 2 THEN 1\n       END\n  FROM t;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Addition and multiplication, and concatenation: stacked, stacked when
// they do not fit (by default; multiplication then filled unless both
// stack), or filled; the operator before its operand's column (by
// default), at the operands' column, or at the end of the line.
TEST(LayoutOperators, AddMulAndConcat) {
  const Case cases[] = {
      {10, "RightMargin=30\n", "select aaaaaaaaa + bbbbbbbbbb * ccccccc - dddddddd + eeeeee from t;",
       "SELECT aaaaaaaaa\n     + bbbbbbbbbb * ccccccc\n     - dddddddd\n     + eeeeee\n  FROM t;"},
      {10, "RightMargin=30\nAddMulOperatorPos=0\n", "select aaaaaaaaa + bbbbbbbbbb - dddddddd from t;",
       "SELECT aaaaaaaaa\n       + bbbbbbbbbb\n       - dddddddd\n  FROM t;"},
      {10, "RightMargin=30\nAddMulOperatorPos=2\n", "select aaaaaaaaa + bbbbbbbbbb - dddddddd from t;",
       "SELECT aaaaaaaaa +\n       bbbbbbbbbb -\n       dddddddd\n  FROM t;"},
      {10, "RightMargin=30\n", "select aaaaaaaaa * bbbbbbbbbb * ccccccc * dddddd from t;",
       "SELECT aaaaaaaaa\n     * bbbbbbbbbb * ccccccc\n     * dddddd\n  FROM t;"},
      {10, "RightMargin=30\nAddMulStyle=3\n", "select aaaaaaaaa * bbbbbbbbbb * ccccccc * dddddd from t;",
       "SELECT aaaaaaaaa\n     * bbbbbbbbbb\n     * ccccccc\n     * dddddd\n  FROM t;"},
      {10, "AddMulStyle=1\n", "select a + b from t;", "SELECT a\n     + b\n  FROM t;"},
      {10, "RightMargin=30\nAddMulStyle=0\n", "select aaaaaaaaa + bbbbbbbbbb + dddddddd + eeeeee from t;",
       "SELECT aaaaaaaaa\n     + bbbbbbbbbb + dddddddd\n     + eeeeee\n  FROM t;"},
      {10, "", "select a + b, c || d from t where x = y * 2;", "SELECT a + b, c || d\n  FROM t\n WHERE x = y * 2;"},
      {10, "RightMargin=30\n", "begin x := aaaaaaaaaaa + bbbbbbbbbbbbb + cccccccc; end;\n/",
       "BEGIN\n   x := aaaaaaaaaaa\n      + bbbbbbbbbbbbb\n      + cccccccc;\nEND;\n/\n"},
      {30, "RightMargin=30\n", "select aaaaaaaaa + bbbbbbbbbb - dddddddd from t;",
       "SELECT aaaaaaaaa\n     + bbbbbbbbbb\n     - dddddddd\n  FROM t;"},
      {10, "RightMargin=30\n", "select aaaaaaaaa || bbbbbbbbbb || ccccccc || dddddddd from t;",
       "SELECT aaaaaaaaa\n    || bbbbbbbbbb\n    || ccccccc\n    || dddddddd\n  FROM t;"},
      {10, "RightMargin=30\nConcatOperatorPos=0\n", "select aaaaaaaaa || bbbbbbbbbb || ccccccc from t;",
       "SELECT aaaaaaaaa\n       || bbbbbbbbbb\n       || ccccccc\n  FROM t;"},
      {10, "RightMargin=30\nConcatOperatorPos=2\n", "select aaaaaaaaa || bbbbbbbbbb || ccccccc || dddddddd from t;",
       "SELECT aaaaaaaaa ||\n       bbbbbbbbbb ||\n       ccccccc ||\n       dddddddd\n  FROM t;"},
      {10, "RightMargin=30\nConcatStyle=0\n", "select aaaaaaaaa || bbbbbbbbbb || ccccccc || dddddddd from t;",
       "SELECT aaaaaaaaa\n    || bbbbbbbbbb || ccccccc\n    || dddddddd\n  FROM t;"},
      {60, "ConcatStyle=1\n", "select a || b from t;", "SELECT a\n    || b\n  FROM t;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Concatenation with line-break operands: after CHR(10), CHR(13) not
// followed by CHR(10), or a literal ending in a line end, the output line
// ends before the next operator (wrap left) or after it (wrap right),
// whatever the operator position; with a stacked style every operator
// begins (or ends) its line anyway.
TEST(LayoutOperators, ConcatNewlines) {
  const char* sql = "select 'a' || chr(10) || 'b' || chr(13) || chr(10) || 'c' from t;";
  const Case cases[] = {
      {10, "ConcatNewlines=1\nConcatStyle=0\n", sql, "SELECT 'a' || CHR(10)\n    || 'b' || CHR(13) || CHR(10)\n    || 'c'\n  FROM t;"},
      {10, "ConcatNewlines=2\nConcatStyle=0\n", sql, "SELECT 'a' || CHR(10) ||\n       'b' || CHR(13) || CHR(10) ||\n       'c'\n  FROM t;"},
      {10, "ConcatNewlines=1\nConcatStyle=0\nConcatOperatorPos=2\n", sql,
       "SELECT 'a' || CHR(10)\n       || 'b' || CHR(13) || CHR(10)\n       || 'c'\n  FROM t;"},
      {10, "ConcatNewlines=2\nConcatStyle=0\nConcatOperatorPos=0\n", sql,
       "SELECT 'a' || CHR(10) ||\n       'b' || CHR(13) || CHR(10) ||\n       'c'\n  FROM t;"},
      // Stacked on overflow: a chain with a line end in it does not fit.
      {10, "ConcatNewlines=1\n", "select 'a' || chr(10) || 'b' from t;", "SELECT 'a'\n    || CHR(10)\n    || 'b'\n  FROM t;"},
      {10, "ConcatNewlines=2\nConcatStyle=1\nConcatOperatorPos=2\n", "select 'a' || chr(10) || 'b' from t;",
       "SELECT 'a' ||\n       CHR(10) ||\n       'b'\n  FROM t;"},
      {10, "ConcatNewlines=0\nConcatStyle=0\n", sql, "SELECT 'a' || CHR(10) || 'b' || CHR(13) || CHR(10) || 'c'\n  FROM t;"},
      // Literals ending in a line end; a trailing CHR(10) has no operator after it.
      {60, "ConcatNewlines=1\nConcatStyle=0\n", "select 'x' || E'line\\n' || y from t;",
       "SELECT 'x' || E'line\\n'\n    || y\n  FROM t;"},
      {10, "ConcatNewlines=2\nConcatStyle=0\n", "select 'x' || q'[line\n]' || y, 'a' || chr(10) from t;",
       "SELECT 'x' ||\n       q'[line\n]' ||\n       y,\n       'a' || CHR(10)\n  FROM t;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// By default an assignment that does not fit keeps its right side on its
// line and wraps it; otherwise the line ends after the operator (before it
// with the operator left) when the whole right side does not fit.
TEST(LayoutAssignments, RatherWrapTheRightSide) {
  const char* plsql = "begin x := aaaaaaaaaaa + bbbbbbbbbbbbb + cccccccc; y := f(aaaaaaaaaaaa, bbbbbbbbbbbbbbb, cccccccc); "
                      "z := 1; end;\n/";
  const Case cases[] = {
      {10, "RightMargin=40\n", plsql,
       "BEGIN\n   x := aaaaaaaaaaa\n      + bbbbbbbbbbbbb\n      + cccccccc;\n   y := f(aaaaaaaaaaaa,\n          "
       "bbbbbbbbbbbbbbb,\n          cccccccc);\n   z := 1;\nEND;\n/\n"},
      {10, "RightMargin=40\nAssignFavorWrapping=0\n", plsql,
       "BEGIN\n   x :=\n      aaaaaaaaaaa\n    + bbbbbbbbbbbbb\n    + cccccccc;\n   y :=\n      f(aaaaaaaaaaaa,\n        "
       "bbbbbbbbbbbbbbb,\n        cccccccc);\n   z := 1;\nEND;\n/\n"},
      {10, "RightMargin=50\n", "update t set aaaaaaaaaa = bbbbbbbbbbbbbbbbbbbbb + ccccccccccccccc;",
       "UPDATE t\n   SET aaaaaaaaaa = bbbbbbbbbbbbbbbbbbbbb\n                  + ccccccccccccccc;"},
      {10, "RightMargin=50\nAssignFavorWrapping=0\n", "update t set aaaaaaaaaa = bbbbbbbbbbbbbbbbbbbbb + ccccccccccccccc;",
       "UPDATE t\n   SET aaaaaaaaaa =\n          bbbbbbbbbbbbbbbbbbbbb + ccccccccccccccc;"},
      {10, "RightMargin=50\nAssignFavorWrapping=0\nAssignAlignmentOperatorLeft=1\n",
       "update t set aaaaaaaaaa = bbbbbbbbbbbbbbbbbbbbb + ccccccccccccccc;",
       "UPDATE t\n   SET aaaaaaaaaa\n          = bbbbbbbbbbbbbbbbbbbbb\n          + ccccccccccccccc;"},
      // Where the line end gains nothing (a short left side), none is made.
      {10, "RightMargin=40\nAssignFavorWrapping=0\n", "update t set a = bbbbbbbbbbbbbbbbbbbbbbbbbb + cccccccccccccc;",
       "UPDATE t\n   SET a = bbbbbbbbbbbbbbbbbbbbbbbbbb\n         + cccccccccccccc;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// The options define the type offset of parameter declarations only as 0
// (types follow their mode); a host may give it a value through the
// template constants: types of parameters that line up then start that far
// from the parameter's start, unless the rest of the parameter would pass
// the margin there.
TEST(LayoutParamDecl, TypeOffsetFromTheConstants) {
  const std::string sql =
      "create procedure p (a in number, bbbb out date, c in out nocopy varchar2, d number default 1) is begin null; "
      "end;\n/";
  const struct {
    const char* options;
    int offset;  // -1: not defined by the host
    const char* out;
  } cases[] = {
      {"ParamDeclArrangement=S\nRightMargin=50\n", 20,
       "CREATE PROCEDURE p(a      IN           number,\n                   bbbb   OUT          date,\n"
       "                   c      IN OUT NOCOPY varchar2,\n                   d      number DEFAULT 1)\nIS\nBEGIN\n"
       "   NULL;\nEND;\n/\n"},
      {"ParamDeclArrangement=S\nRightMargin=60\nParamDeclAlignment=1\nParamDeclFixedModeOffset=8\n", 20,
       "CREATE PROCEDURE p(a       IN          number,\n                   bbbb    OUT         date,\n"
       "                   c       IN OUT NOCOPY varchar2,\n                   d                   number DEFAULT 1)\n"
       "IS\nBEGIN\n   NULL;\nEND;\n/\n"},
      // Alignment 0 defines the offset 0: types follow their mode.
      {"ParamDeclArrangement=S\nParamDeclAlignment=0\n", -1,
       "CREATE PROCEDURE p(a IN number,\n                   bbbb OUT date,\n                   c IN OUT NOCOPY varchar2,\n"
       "                   d number DEFAULT 1)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      // A list that fits on its line lines nothing up.
      {"RightMargin=200\n", 20,
       "CREATE PROCEDURE p(a IN number, bbbb OUT date, c IN OUT NOCOPY varchar2, d number DEFAULT 1)\nIS\nBEGIN\n"
       "   NULL;\nEND;\n/\n"},
  };
  for (const auto& c : cases) {
    ZK7NS::Formatter f;
    load_options(&f, c.options);
    if (c.offset >= 0) f.GetTplConstants()->InsertOrReplace("V45_paramdecl_align_type_offset", c.offset);
    for (const std::string& in : {sql, std::string(c.out)}) {
      ZK7NS::Shell shell(10, true);
      ZK7NS::ChunkList* list = shell.SeparateChunks(0, in.c_str(), 0);
      list->GetFirstChunk()->Format(&f);
      EXPECT_EQ(str(list->GetFirstChunk()->Texts().m_formatted_text), c.out) << c.options << c.offset << "\n" << in;
      list->Delete();
    }
  }
}

}  // namespace
