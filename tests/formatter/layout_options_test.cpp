// The layout engine's list arrangements, alignments, comment placement and
// list parentheses, each option family on small statements.
#include <gtest/gtest.h>

#include <string>

#include "formatter/layout_helpers.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Formatter;
using ZK7NS::Shell;

// The first chunk of a script (Oracle unless the language says otherwise)
// formatted with the given INI options (current options version) on top of
// the defaults.
std::string formatted(const char* options, const std::string& sql, unsigned int language = 10) {
  Formatter f;
  load_options(&f, options);
  Shell shell(language, true);
  ChunkList* list = shell.SeparateChunks(0, sql.c_str(), 0);
  Chunk* c = list->GetFirstChunk();
  std::string out;
  if (c != nullptr) {
    c->Format(&f);
    out = str(c->Texts().m_formatted_text);
  }
  list->Delete();
  return out;
}

struct Case {
  const char* options;
  const char* sql;
  const char* out;
};

void check(const Case* cases, size_t count, unsigned int language = 10) {
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(formatted(cases[i].options, cases[i].sql, language), cases[i].out) << cases[i].options << cases[i].sql;
    // The layout is stable: formatting it again changes nothing.
    EXPECT_EQ(formatted(cases[i].options, cases[i].out, language), cases[i].out) << cases[i].options << cases[i].sql;
  }
}

TEST(LayoutOptions, ListsAsTables) {
  const Case cases[] = {
      {"SelectListArrangement=T\nSelectListArrangeOnCol=2\n", "select a, bbb, cc, d, e from t;",
       "SELECT a, bbb,\n       cc, d,\n       e\n  FROM t;"},
      {"SelectListArrangement=TA\nSelectListArrangeOnCol=2\n", "select a, bbb, cc, d, e from t;",
       "SELECT a,  bbb,\n       cc, d,\n       e\n  FROM t;"},
      {"SelectListArrangement=TC\nSelectListArrangeOnCol=4\nRightMargin=30\n",
       "select aaaaaa, bbbbbbb, cc, ddddddd, e, ffff from t;",
       "SELECT aaaaaa, bbbbbbb, cc,\n       ddddddd, e, ffff\n  FROM t;"},
      {"SelectListArrangement=TAC\nSelectListArrangeOnCol=4\nRightMargin=30\n",
       "select aaaaaa, bbbbbbb, cc, ddddddd, e, ffff from t;",
       "SELECT aaaaaa,  bbbbbbb, cc,\n       ddddddd, e,       ffff\n  FROM t;"},
      // A row ends early where the next cell does not fit; an adjusted table
      // whose rows fit in no count of two or more columns is stacked.
      {"SelectListArrangement=T\nSelectListArrangeOnCol=3\nRightMargin=24\n",
       "select aaaaaa, bbbbbbb, cc, ddddddd from t;", "SELECT aaaaaa, bbbbbbb,\n       cc, ddddddd\n  FROM t;"},
      {"SelectListArrangement=TC\nSelectListArrangeOnCol=3\nRightMargin=20\n",
       "select aaaaaaaaa, bbbbbbbbb, cc from t;", "SELECT aaaaaaaaa,\n       bbbbbbbbb,\n       cc\n  FROM t;"},
      {"DefaultArrangement=T\nDefaultArrangeOnCol=3\n", "select f(a, b, c, d) from t;",
       "SELECT f(a, b, c,\n         d)\n  FROM t;"},
      {"PassedParamArrangement=TA\nPassedParamArrangeOnCol=2\n", "begin p(aaa, b, cc, dddd); end;\n/",
       "BEGIN\n   p(aaa, b,\n     cc,  dddd);\nEND;\n/\n"},
      {"GroupByArrangement=T\nGroupByArrangeOnCol=2\n", "select a from t group by a, b, c;",
       "SELECT a\n  FROM t\n GROUP BY a, b,\n          c;"},
      {"OrderByArrangement=TA\nOrderByArrangeOnCol=2\n", "select a from t order by aaa, b, c desc;",
       "SELECT a\n  FROM t\n ORDER BY aaa,   b,\n          c DESC;"},
      // A column that would push a cell past the margin is given up.
      {"SelectListArrangement=TA\nSelectListArrangeOnCol=2\nRightMargin=28\n",
       "select aaaaaaaaaaaaaaaaaaa, b, c, d from t;", "SELECT aaaaaaaaaaaaaaaaaaa,\n       b, c,\n       d\n  FROM t;"},
      {"GroupingSetsArrangement=T\nGroupingSetsArrangeOnCol=2\n",
       "select a from t group by grouping sets ((a, b), c, (d));",
       "SELECT a\n  FROM t\n GROUP BY GROUPING SETS ((a, b), c,\n                         (d));"},
      {"TableRefArrangement=T\nTableRefArrangeOnCol=2\n", "select a from t1, t2, t3;",
       "SELECT a\n  FROM t1, t2,\n       t3;"},
      {"DefaultArrangement=TA\nDefaultArrangeOnCol=2\n", "update t set a = 1, bbb = 2, c = 3;",
       "UPDATE t\n   SET a = 1, bbb = 2,\n       c = 3;"},
      {"ParamDeclArrangement=T\nParamDeclArrangeOnCol=2\n",
       "create procedure p (a number, b date, c number) is begin null; end;\n/",
       "CREATE PROCEDURE p(a number, b date,\n                   c number)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"ColumnArrangement=T\nColumnArrangeOnCol=2\n", "insert into t (a, b, c) values (1, 2, 3);",
       "INSERT INTO t (a, b,\n               c)\nVALUES (1, 2, 3);"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(LayoutOptions, Alignments) {
  const Case cases[] = {
      // By default a list that overflows lines up what follows the names.
      {"",
       "create procedure p (a in number, bbbb out date, cc in out nocopy varchar2, ddddddd in number) is begin null; "
       "end;\n/",
       "CREATE PROCEDURE p(a         IN number,\n                   bbbb      OUT date,\n                   cc        "
       "IN OUT NOCOPY varchar2,\n                   ddddddd   IN number)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"", "begin pppppppppppppppppppp(aaaaaaaaaaaa => 1, bbbb => 2, cccccccccccccccccc => 3, d => 4); end;\n/",
       "BEGIN\n   pppppppppppppppppppp(aaaaaaaaaaaa         => 1,\n                        bbbb                 => "
       "2,\n                        cccccccccccccccccc   => 3,\n                        d                    => "
       "4);\nEND;\n/\n"},
      {"", "create procedure p (a in number, bbbb out date, cc in out nocopy varchar2) is begin null; end;\n/",
       "CREATE PROCEDURE p(a IN number, bbbb OUT date, cc IN OUT NOCOPY varchar2)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"ParamDeclArrangement=S\n", "create procedure p (a in number, bbbb out date) is begin null; end;\n/",
       "CREATE PROCEDURE p(a      IN number,\n                   bbbb   OUT date)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"ParamDeclArrangement=S\nParamDeclAlignment=1\nParamDeclFixedModeOffset=8\n",
       "create procedure p (a in number, bbbb out date) is begin null; end;\n/",
       "CREATE PROCEDURE p(a       IN number,\n                   bbbb    OUT date)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"ParamDeclArrangement=S\nParamDeclAlignment=0\n",
       "create procedure p (a in number, bbbb out date) is begin null; end;\n/",
       "CREATE PROCEDURE p(a IN number,\n                   bbbb OUT date)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"PassedParamArrangement=S\n", "begin p(a => 1, bbbb => 2); end;\n/",
       "BEGIN\n   p(a      => 1,\n     bbbb   => 2);\nEND;\n/\n"},
      {"PassedParamArrangement=S\nPassedParamOperatorLeft=1\n", "begin p(a => 1, bbbb => 2); end;\n/",
       "BEGIN\n   p(a =>      1,\n     bbbb =>   2);\nEND;\n/\n"},
      {"PassedParamArrangement=S\nPassedParamAlignment=0\n", "begin p(a => 1, bbbb => 2); end;\n/",
       "BEGIN\n   p(a => 1,\n     bbbb => 2);\nEND;\n/\n"},
      {"PassedParamArrangement=S\nPassedParamAlignment=1\nPassedParamAlignmentFixedOffset=8\n",
       "begin p(a => 1, bbbb => 2); end;\n/", "BEGIN\n   p(a       => 1,\n     bbbb    => 2);\nEND;\n/\n"},
      // Nor does an alignment push an item past the margin.
      {"PassedParamArrangement=S\nPassedParamAlignment=1\nPassedParamAlignmentFixedOffset=40\nRightMargin=40\n",
       "begin p(a => 1, bbbb => 2); end;\n/", "BEGIN\n   p(a => 1,\n     bbbb => 2);\nEND;\n/\n"},
      // The place where a field's type lines up counts as the blank it writes.
      {"RecordTypeArrangement=W\nRecordTypeListParens=2\nRightMargin=25\n",
       "declare type r is record (aa number, bb number); begin null; end;\n/",
       "DECLARE\n   TYPE r IS RECORD (\n      aa number,\n      bb number\n   );\nBEGIN\n   NULL;\nEND;\n/\n"},
      // A trailing comment does not stop a declaration from lining up.
      {"RightMargin=40\n", "declare a number; -- note\n bb date; begin null; end;\n/",
       "DECLARE\n   a    number;                  -- note\n   bb   date;\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"", "begin x := 1; yyyy := 2; end;\n/", "BEGIN\n   x := 1;\n   yyyy := 2;\nEND;\n/\n"},
      {"AssignAlignment=2\n", "begin x := 1; yyyy := 2; if a then b := 1; end if; zz := 3; end;\n/",
       "BEGIN\n   x      := 1;\n   yyyy   := 2;\n\n   IF a\n   THEN\n      b := 1;\n   END IF;\n\n   zz := "
       "3;\nEND;\n/\n"},
      {"AssignAlignment=2\nAssignAlignmentDynMinSpace=1\nAssignAlignmentOperatorLeft=1\n",
       "begin x := 1; yyyy := 2; end;\n/", "BEGIN\n   x :=    1;\n   yyyy := 2;\nEND;\n/\n"},
      {"AssignAlignment=1\nAssignAlignmentFixedOffset=6\n", "begin x := 1; yyyy := 2; end;\n/",
       "BEGIN\n   x     := 1;\n   yyyy  := 2;\nEND;\n/\n"},
      // The blanks after right-aligned keywords: what they introduce lines up.
      {"DmlDynMinSpace=3\n", "select a, b from t where x = 1 and y = 2 group by a, b;",
       "SELECT   a, b\n  FROM   t\n WHERE   x = 1 AND y = 2\n GROUP BY   a, b;"},
      {"DmlDynMinSpace=2\nAndOrStyle=1\n", "update t set a = 1 where x = 1 and y = 2;",
       "UPDATE  t\n   SET  a = 1\n WHERE  x = 1\n   AND  y = 2;"},
      // AND and OR left, the conditions not lined up after them.
      {"AndOrOperatorPos=0\nAndOrStyle=1\n", "select a from t where x = 1 and y = 2 or z = 3;",
       "SELECT a\n  FROM t\n WHERE x = 1\n       AND y = 2\n       OR z = 3;"},
      {"AndOrOperatorPos=0\nAndOrStyle=3\n", "select a from t where x = 1 and y = 2 or z = 3;",
       "SELECT a\n  FROM t\n WHERE x = 1 AND y = 2\n       OR z = 3;"},
      {"AssignAlignment=2\nDefaultArrangement=S\n", "update t set a = 1, bbb = 2;",
       "UPDATE t\n   SET a     = 1,\n       bbb   = 2;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(LayoutOptions, CommentPlacement) {
  const Case cases[] = {
      // By default a trailing comment ends at the right margin (here 30).
      {"RightMargin=30\n", "select a, -- first\n b from t;", "SELECT a,             -- first\n       b\n  FROM t;"},
      {"RightMargin=30\n", "begin\n  x := 1; /* one */\nend;\n/", "BEGIN\n   x := 1;           /* one */\nEND;\n/\n"},
      // One that does not fit stays a blank after its code.
      {"RightMargin=30\n", "select aaaaaaaaaaaaaaaa from t -- a much longer comment\n;",
       "SELECT aaaaaaaaaaaaaaaa\n  FROM t -- a much longer comment\n;"},
      {"RightMargin=30\nCommentsRightJustifyTrailing=0\n", "select a, -- first\n b from t;",
       "SELECT a, -- first\n       b\n  FROM t;"},
      // A comment between code on one line is not trailing.
      {"RightMargin=30\n", "select a /* x */ + b from t;", "SELECT a /* x */ + b\n  FROM t;"},
      // A stand-alone comment that starts in the first column stays there.
      {"", "begin\n  if x then\n-- note\n    null;\n  end if;\nend;\n/",
       "BEGIN\n   IF x\n   THEN\n-- note\n      NULL;\n   END IF;\nEND;\n/\n"},
      {"CommentsStandaloneLeaveCol1=0\n", "begin\n  if x then\n-- note\n    null;\n  end if;\nend;\n/",
       "BEGIN\n   IF x\n   THEN\n      -- note\n      NULL;\n   END IF;\nEND;\n/\n"},
      {"", "begin\n  if x then\n     -- note\n    null;\n  end if;\nend;\n/",
       "BEGIN\n   IF x\n   THEN\n      -- note\n      NULL;\n   END IF;\nEND;\n/\n"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// VALUES, partition, attribute and object-type lists take their own
// groups' arrangements and parentheses; a comma expression elsewhere does
// not take the VALUES arrangement.
TEST(LayoutOptions, ValuesPartitionAttributeAndTypeLists) {
  const char* values = "insert into t (a, b, c, d, e) values (1, 222, 33, 4, 5);";
  const char* partitions =
      "create table t (a number) partition by list (a) (partition p1 values (1), partition p2 values (2));";
  const Case cases[] = {
      {"ValuesArrangement=T\nValuesArrangeOnCol=2\n", values,
       "INSERT INTO t (a, b, c, d, e)\nVALUES (1, 222,\n        33, 4,\n        5);"},
      {"ValuesArrangement=TA\nValuesArrangeOnCol=2\n", values,
       "INSERT INTO t (a, b, c, d, e)\nVALUES (1,  222,\n        33, 4,\n        5);"},
      {"ValuesArrangement=S\n", values, "INSERT INTO t (a, b, c, d, e)\nVALUES (1,\n        222,\n        33,\n        4,\n        5);"},
      // Parentheses on lines of their own stand where what VALUES introduces does.
      {"ValuesListParens=4\n", values, "INSERT INTO t (a, b, c, d, e)\nVALUES\n       ( 1, 222, 33, 4, 5\n       );"},
      {"ValuesArrangement=T\nValuesArrangeOnCol=2\n", "select a from t where (a, b, c) in ((1, 2, 3));",
       "SELECT a\n  FROM t\n WHERE (a, b, c) IN ((1, 2, 3));"},
      // By default a VALUES list that does not fit is stacked.
      {"", "insert into t (a, b) values (aaaaaaaaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbbbbb, ccccccccccccccccccccccc);",
       "INSERT INTO t (a, b)\nVALUES (aaaaaaaaaaaaaaaaaaaaaa,\n        bbbbbbbbbbbbbbbbbbbbbbb,\n        ccccccccccccccccccccccc);"},
      {"PartitionArrangement=S\n", partitions,
       "CREATE TABLE t\n(\n   a number\n)\nPARTITION BY LIST (a) (PARTITION p1 VALUES (1),\n                       PARTITION p2 "
       "VALUES (2));"},
      {"PartitionListParens=5\n", partitions,
       "CREATE TABLE t\n(\n   a number\n)\nPARTITION BY LIST (a)\n(\n   PARTITION p1 VALUES (1), PARTITION p2 VALUES "
       "(2)\n);"},
      {"PartitionArrangement=T\nPartitionArrangeOnCol=2\n",
       "create table t (a number) partition by list (a) (partition p1 values (1), partition p2 values (2), partition p3 "
       "values (3));",
       "CREATE TABLE t\n(\n   a number\n)\nPARTITION BY LIST (a) (PARTITION p1 VALUES (1), PARTITION p2 VALUES (2),\n "
       "                      PARTITION p3 VALUES (3));"},
      // Object types: by default stacked between parentheses on lines of
      // their own, the attributes' types lined up.
      {"", "create type t as object (a number, bbb varchar2(10), member function f return number);",
       "CREATE TYPE t AS OBJECT\n(\n   a     number,\n   bbb   varchar2(10),\n   MEMBER FUNCTION f RETURN number\n);\n"},
      {"CreateTypeListParens=0\nCreateTypeArrangement=T\nCreateTypeArrangeOnCol=2\n",
       "create type t as object (a number, bbb varchar2(10), c date);",
       "CREATE TYPE t AS OBJECT (a number, bbb varchar2(10),\n                         c date);\n"},
      {"", "create type t under s (c number) not final;", "CREATE TYPE t UNDER s\n(\n   c   number\n) NOT FINAL;\n"},
      {"AttributeArrangement=S\n", "alter type t modify attribute (a varchar2(20), bbbb varchar2(30));",
       "ALTER TYPE t MODIFY ATTRIBUTE (a varchar2(20),\n                               bbbb varchar2(30));"},
      {"AttributeArrangement=TA\nAttributeArrangeOnCol=2\n", "alter type t add attribute (a number, bbbb date, c date) cascade;",
       "ALTER TYPE t ADD ATTRIBUTE (a number, bbbb date,\n                            c date) CASCADE;"},
      {"AttributeArrangement=S\nAttributeListParens=5\n", "alter type t drop attribute (a, bbbb);",
       "ALTER TYPE t DROP ATTRIBUTE\n(\n   a,\n   bbbb\n);"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// MySQL rows of a VALUES list: one row a line when they do not fit, each
// row's values arranged as the VALUES group says.
TEST(LayoutOptions, ValuesRows) {
  const Case cases[] = {
      {"", "insert into t (a, b, c) values (1, 222, 33), (4, 5, 6);",
       "INSERT INTO t (a, b, c)\nVALUES (1, 222, 33), (4, 5, 6);"},
      {"RightMargin=30\n", "insert into t (a, b, c) values (1, 222, 33), (4, 5, 6), (7, 8, 9);",
       "INSERT INTO t (a, b, c)\nVALUES (1, 222, 33),\n       (4, 5, 6),\n       (7, 8, 9);"},
      {"ValuesArrangement=T\nValuesArrangeOnCol=2\n", "insert into t (a, b, c) values (1, 222, 33), (4, 5, 6);",
       "INSERT INTO t (a, b, c)\nVALUES (1, 222,\n        33), (4, 5,\n              6);"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]), 30);
}

// CREATE TABLE and CREATE VIEW column lists (one node kind) follow their
// own groups.
TEST(LayoutOptions, TableAndViewColumnLists) {
  const char* table = "create table t (a number, bbbbb date, c varchar2(10));";
  const char* view = "create view v (a, bb, c, d) as select 1, 2, 3, 4 from dual;";
  const Case cases[] = {
      {"", table, "CREATE TABLE t\n(\n   a number,\n   bbbbb date,\n   c varchar2(10)\n);"},
      {"CreateTableArrangement=T\nCreateTableArrangeOnCol=2\nCreateTableListParens=0\n", table,
       "CREATE TABLE t (a number, bbbbb date,\n                c varchar2(10));"},
      {"CreateTableArrangement=T\nCreateTableArrangeOnCol=2\nCreateTableListParens=0\n", view,
       "CREATE VIEW v\n(\n   a,\n   bb,\n   c,\n   d\n) AS\nSELECT 1, 2, 3, 4\n  FROM DUAL;"},
      {"CreateViewArrangement=SO\nCreateViewListParens=0\n", view, "CREATE VIEW v (a, bb, c, d) AS\nSELECT 1, 2, 3, 4\n  FROM DUAL;"},
      {"CreateViewArrangement=SO\nCreateViewListParens=0\n", table,
       "CREATE TABLE t\n(\n   a number,\n   bbbbb date,\n   c varchar2(10)\n);"},
      {"CreateTableArrangement=W\n", table, "CREATE TABLE t\n(\n   a number, bbbbb date, c varchar2(10)\n);"},
      {"CreateViewArrangement=TA\nCreateViewArrangeOnCol=3\n", view,
       "CREATE VIEW v\n(\n   a, bb, c,\n   d\n) AS\nSELECT 1, 2, 3, 4\n  FROM DUAL;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Leading commas: a list's line (a table's row) ends before the comma and
// the next begins with it, in every arrangement. Code 1 writes the item
// right after the comma, code 2 a blank between them, code 3 hangs the
// comma left of the items' column so that every item starts there. A list
// that fits keeps ", " inside its line.
TEST(LayoutOptions, LeadingCommas) {
  const char* select = "select a, bbb, cc, d, e from t group by a, bbb, cc;";
  const char* stacked = "select a, b from t, u;";
  const char* table = "create table t (a number, b date);";
  const char* values = "insert into t values (aaaaaaaaaa, bbbbbbbbbbbb, ccccccccccc);";
  const char* decl = "create procedure p(a number, bbbb date) is begin null; end;\n/";
  const Case cases[] = {
      // Stacked lists.
      {"CommaStyle=1\nSelectListArrangement=S\nTableRefArrangement=S\n", stacked, "SELECT a\n       ,b\n  FROM t\n       ,u;"},
      {"CommaStyle=2\nSelectListArrangement=S\nTableRefArrangement=S\n", stacked,
       "SELECT a\n       , b\n  FROM t\n       , u;"},
      {"CommaStyle=3\nSelectListArrangement=S\nTableRefArrangement=S\n", stacked, "SELECT a\n     , b\n  FROM t\n     , u;"},
      {"CommaStyle=1\n", table, "CREATE TABLE t\n(\n   a number\n   ,b date\n);"},
      {"CommaStyle=3\n", table, "CREATE TABLE t\n(\n   a number\n , b date\n);"},
      // Parameter declarations keep their types lined up.
      {"CommaStyle=1\nParamDeclArrangement=S\n", decl,
       "CREATE PROCEDURE p(a       number\n                   ,bbbb   date)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"CommaStyle=3\nParamDeclArrangement=S\n", decl,
       "CREATE PROCEDURE p(a      number\n                 , bbbb   date)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      // Stacked on overflow (VALUES).
      {"CommaStyle=1\nRightMargin=40\n", values,
       "INSERT INTO t\nVALUES (aaaaaaaaaa\n        ,bbbbbbbbbbbb\n        ,ccccccccccc);"},
      {"CommaStyle=3\nRightMargin=40\n", values,
       "INSERT INTO t\nVALUES (aaaaaaaaaa\n      , bbbbbbbbbbbb\n      , ccccccccccc);"},
      {"CommaStyle=1\nRightMargin=30\n", "insert into t (aaaaaa, bbbbbb, cccccc, dddddd) values (1, 2, 3, 4);",
       "INSERT INTO t\n          (aaaaaa\n           ,bbbbbb\n           ,cccccc\n           ,dddddd)\nVALUES (1, 2, 3, 4);"},
      // Tables: aligned columns line their commas up.
      {"CommaStyle=1\nSelectListArrangement=T\nSelectListArrangeOnCol=2\n", select,
       "SELECT a, bbb\n       ,cc, d\n       ,e\n  FROM t\n GROUP BY a, bbb, cc;"},
      {"CommaStyle=2\nSelectListArrangement=TA\nSelectListArrangeOnCol=2\n", select,
       "SELECT a   , bbb\n       , cc, d\n       , e\n  FROM t\n GROUP BY a, bbb, cc;"},
      {"CommaStyle=3\nGroupByArrangement=T\nGroupByArrangeOnCol=2\n", select,
       "SELECT a, bbb, cc, d, e\n  FROM t\n GROUP BY a, bbb\n        , cc;"},
      {"CommaStyle=1\nSelectListArrangement=TC\nSelectListArrangeOnCol=4\nRightMargin=30\n",
       "select aaaaaa, bbbbbbb, cc, ddddddd, e, ffff from t;", "SELECT aaaaaa, bbbbbbb, cc\n       ,ddddddd, e, ffff\n  FROM t;"},
      // Wrapped.
      {"CommaStyle=1\nSelectListArrangement=W\nRightMargin=30\n", "select aaaaaa, bbbbbbbbb, cccccccc, dddddddd, ee from t;",
       "SELECT aaaaaa, bbbbbbbbb\n       ,cccccccc, dddddddd\n       ,ee\n  FROM t;"},
      {"CommaStyle=3\nSelectListArrangement=W\nRightMargin=30\n", "select aaaaaa, bbbbbbbbb, cccccccc, dddddddd, ee from t;",
       "SELECT aaaaaa, bbbbbbbbb\n     , cccccccc, dddddddd, ee\n  FROM t;"},
      // Arguments; a list that fits.
      {"CommaStyle=3\nRightMargin=40\n", "begin p(aaaaaaaaaa, bbbbbbbbbbbb, ccccccccccccc); end;\n/",
       "BEGIN\n   p(aaaaaaaaaa\n   , bbbbbbbbbbbb\n   , ccccccccccccc);\nEND;\n/\n"},
      {"CommaStyle=1\n", "select a, b from t where x in (1, 2);", "SELECT a, b\n  FROM t\n WHERE x IN (1, 2);"},
      // A line comment after the comma keeps the comma before it.
      {"CommaStyle=1\nSelectListArrangement=S\nCommentsRightJustifyTrailing=0\n", "select a, -- note\n b from t;",
       "SELECT a, -- note\n       b\n  FROM t;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// List-parenthesis options 1 to 6 (INI values 0 to 5).
TEST(LayoutOptions, ListParentheses) {
  const Case cases[] = {
      {"CreateTableListParens=0\n", "create table t (a number, b date);",
       "CREATE TABLE t (a number,\n                b date);"},
      {"CreateTableListParens=1\n", "create table t (a number, b date);",
       "CREATE TABLE t (a number,\n                b date\n);"},
      {"CreateTableListParens=2\n", "create table t (a number, b date);",
       "CREATE TABLE t (\n   a number,\n   b date\n);"},
      {"CreateTableListParens=3\n", "create table t (a number, b date);", "CREATE TABLE t\n(a number,\n b date);"},
      {"CreateTableListParens=4\n", "create table t (a number, b date);", "CREATE TABLE t\n( a number,\n  b date\n);"},
      {"CreateTableListParens=5\n", "create table t (a number, b date);",
       "CREATE TABLE t\n(\n   a number,\n   b date\n);"},
      // The defaults of views and record types: parentheses on lines of their
      // own, the items stacked (the fields of a record lined up).
      {"", "create view v (a, bb) as select 1, 2 from dual;",
       "CREATE VIEW v\n(\n   a,\n   bb\n) AS\nSELECT 1, 2\n  FROM DUAL;"},
      {"", "declare type r is record (a number, bbb date); begin null; end;\n/",
       "DECLARE\n   TYPE r IS RECORD\n   (\n      a     number,\n      bbb   date\n   );\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"RecordTypeListParens=0\nRecordTypeArrangement=SO\n",
       "declare type r is record (a number, bbb date); begin null; end;\n/",
       "DECLARE\n   TYPE r IS RECORD (a number, bbb date);\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"", "create or replace view v (a, bb) as select 1, 2 from dual;",
       "CREATE OR REPLACE VIEW v\n(\n   a,\n   bb\n) AS\nSELECT 1, 2\n  FROM DUAL;"},
      {"", "create or replace force view \"HR\".\"V\" (a, bb) as select 1, 2 from dual with read only;",
       "CREATE OR REPLACE FORCE VIEW \"HR\".\"V\"\n(\n   a,\n   bb\n) AS\nSELECT 1, 2\n  FROM DUAL WITH READ ONLY;"},
      {"CreateViewListParens=3\n", "create view v (a, bb) as select 1, 2 from dual;",
       "CREATE VIEW v\n(a,\n bb) AS\nSELECT 1, 2\n  FROM DUAL;"},
      {"GroupingSetsListParens=5\n", "select a from t group by grouping sets (a, b);",
       "SELECT a\n  FROM t\n GROUP BY GROUPING SETS\n          (\n             a, b\n          );"},
      {"PassedParamListParens=0\n", "begin p(a, b); end;\n/", "BEGIN\n   p(a, b);\nEND;\n/\n"},
      {"PassedParamListParens=1\n", "begin p(a, b); end;\n/", "BEGIN\n   p(a, b\n   );\nEND;\n/\n"},
      {"PassedParamListParens=2\n", "begin p(a, b); end;\n/", "BEGIN\n   p(\n      a, b\n   );\nEND;\n/\n"},
      {"PassedParamListParens=3\n", "begin p(a, b); end;\n/", "BEGIN\n   p\n   (a, b);\nEND;\n/\n"},
      {"PassedParamListParens=4\n", "begin p(a, b); end;\n/", "BEGIN\n   p\n   ( a, b\n   );\nEND;\n/\n"},
      {"PassedParamListParens=5\n", "begin p(a, b); end;\n/", "BEGIN\n   p\n   (\n      a, b\n   );\nEND;\n/\n"},
      {"ParamDeclListParens=1\n", "create procedure p (a number, bb date) is begin null; end;\n/",
       "CREATE PROCEDURE p(a number, bb date\n)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"ParamDeclListParens=4\n", "create procedure p (a number, bb date) is begin null; end;\n/",
       "CREATE PROCEDURE p\n( a number, bb date\n)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"ParamDeclListParens=5\n", "create procedure p (a number, bb date) is begin null; end;\n/",
       "CREATE PROCEDURE p\n(\n   a number, bb date\n)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"ColumnListParens=5\n", "insert into t (a, b) values (1, 2);",
       "INSERT INTO t\n       (\n          a, b\n       )\nVALUES (1, 2);"},
      // Parentheses that are not the list's own keep their places.
      {"DefaultListParens=5\n", "select (a + b) from t;", "SELECT (a + b)\n  FROM t;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Overflow options 4 to 6 (INI values 0 to 2; 3 none) of lists under
// options 1 to 3: where the items after the "(" would pass the margin or
// half of it, the "(" moves as the overflow option says (by default 4, on
// the next line, as a continuation line where the list continues one).
TEST(LayoutOptions, OverflowListParentheses) {
  const char* far = "begin x := pkg.some_long_function_name_here(aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, cccccccccc, d); "
                    "end;\n/";
  const char* wide = "begin log_message('a message text that is long', 3); end;\n/";
  const char* proc = "create procedure a_rather_long_procedure_name (p_first in number, p_second in varchar2) is begin "
                     "null; end;\n/";
  const Case cases[] = {
      {"", far, "BEGIN\n   x := pkg.some_long_function_name_here\n      (aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, "
                "cccccccccc, d);\nEND;\n/\n"},
      {"PassedParamOverflowListParens=1\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here\n      ( aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, cccccccccc, "
       "d\n      );\nEND;\n/\n"},
      {"PassedParamOverflowListParens=2\nRightMargin=60\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here\n      (\n         aaaaaaaaaaaaaaaa,\n         "
       "bbbbbbbbbbbbbbbbbbbb,\n         cccccccccc,\n         d\n      );\nEND;\n/\n"},
      // None: the items stay after the "(", lined up there where they fit.
      {"PassedParamOverflowListParens=3\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here(aaaaaaaaaaaaaaaa,\n                                         "
       "bbbbbbbbbbbbbbbbbbbb,\n                                         cccccccccc,\n                                "
       "         d);\nEND;\n/\n"},
      // Option 2 overflowing takes option 4: ")" after the last item.
      {"PassedParamListParens=1\nPassedParamArrangement=S\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here\n      (aaaaaaaaaaaaaaaa,\n       bbbbbbbbbbbbbbbbbbbb,\n    "
       "   cccccccccc,\n       d);\nEND;\n/\n"},
      {"PassedParamListParens=1\nRightMargin=40\n", "begin p(a, b); end;\n/", "BEGIN\n   p(a, b\n   );\nEND;\n/\n"},
      // Option 3 puts its items on lines of their own: nothing overflows.
      {"PassedParamListParens=2\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here(\n      aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, cccccccccc, "
       "d\n   );\nEND;\n/\n"},
      // An item wider than the room after the "(".
      {"RightMargin=40\n", wide, "BEGIN\n   log_message\n      ('a message text that is long',\n       3);\nEND;\n/\n"},
      // A list that breaks with its items fitting after the "(" stays.
      {"", "begin p(aaaaaaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbbbb, cccccccccccccccccccccc, ddddddddddddddddddddddd); end;\n/",
       "BEGIN\n   p(aaaaaaaaaaaaaaaaaaaa,\n     bbbbbbbbbbbbbbbbbbbbbb,\n     cccccccccccccccccccccc,\n     "
       "ddddddddddddddddddddddd);\nEND;\n/\n"},
      {"RightMargin=50\n", proc,
       "CREATE PROCEDURE a_rather_long_procedure_name\n(p_first IN number, p_second IN varchar2)\nIS\nBEGIN\n   "
       "NULL;\nEND;\n/\n"},
      {"RightMargin=50\nDefaultOverflowListParens=2\nDefaultArrangement=S\n", proc,
       "CREATE PROCEDURE a_rather_long_procedure_name\n(\n   p_first    IN number,\n   p_second   IN varchar2\n)\nIS\n"
       "BEGIN\n   NULL;\nEND;\n/\n"},
      // Options 4 to 6 have no overflow option.
      {"PassedParamListParens=3\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here\n   (aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, cccccccccc, "
       "d);\nEND;\n/\n"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Deeply nested lists under every new option family: formatted or left to
// the fallback, never a crash (the engine keeps explicit stacks).
TEST(LayoutOptions, DeepListsNeedNoStack) {
  const int depth = 500;
  std::string calls = "begin x := ";
  for (int i = 0; i < depth; ++i) calls += "f(a => 1, b, ";
  calls += "0";
  for (int i = 0; i < depth; ++i) calls += ")";
  calls += "; end;\n/";
  for (const char* options : {"DefaultArrangement=TAC\nDefaultArrangeOnCol=4\nDefaultListParens=5\n",
                              "DefaultArrangement=S\nAssignAlignment=2\nDefaultListParens=2\n"}) {
    std::string out = formatted(options, calls);
    EXPECT_FALSE(out.empty()) << options;
  }
}

}  // namespace

// One formatter kept from chunk to chunk lays each chunk out by the options
// it holds at the time: the table arrangements and list parentheses it keeps
// between chunks are read again once its options change.
TEST(LayoutOptions, OneFormatterFollowsItsOptionsFromChunkToChunk) {
  const char* far = "begin x := pkg.some_long_function_name_here(aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, cccccccccc, d); "
                    "end;\n/";
  const Case steps[] = {
      {"SelectListArrangement=T\nSelectListArrangeOnCol=2\n", "select a, bbb, cc, d, e from t;",
       "SELECT a, bbb,\n       cc, d,\n       e\n  FROM t;"},
      {nullptr, "select a, bbb, cc, d, e from t;", "SELECT a, bbb,\n       cc, d,\n       e\n  FROM t;"},
      {"SelectListArrangement=T\nSelectListArrangeOnCol=3\n", "select a, bbb, cc, d, e from t;",
       "SELECT a, bbb, cc,\n       d, e\n  FROM t;"},
      {"", "select a, bbb, cc, d, e from t;", "SELECT a, bbb, cc, d, e\n  FROM t;"},
      {"ParamDeclListParens=4\n", "create procedure p (a number, b date) is begin null; end;\n/",
       "CREATE PROCEDURE p\n( a number, b date\n)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"", "create procedure p (a number, b date) is begin null; end;\n/",
       "CREATE PROCEDURE p(a number, b date)\nIS\nBEGIN\n   NULL;\nEND;\n/\n"},
      // The overflow option is kept with the parenthesis option.
      {"PassedParamOverflowListParens=1\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here\n      ( aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, cccccccccc, "
       "d\n      );\nEND;\n/\n"},
      {nullptr, far,
       "BEGIN\n   x := pkg.some_long_function_name_here\n      ( aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, cccccccccc, "
       "d\n      );\nEND;\n/\n"},
      {"PassedParamOverflowListParens=3\n", far,
       "BEGIN\n   x := pkg.some_long_function_name_here(aaaaaaaaaaaaaaaa,\n                                         "
       "bbbbbbbbbbbbbbbbbbbb,\n                                         cccccccccc,\n                                "
       "         d);\nEND;\n/\n"},
      {"", far,
       "BEGIN\n   x := pkg.some_long_function_name_here\n      (aaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, "
       "cccccccccc, d);\nEND;\n/\n"},
      {"ValuesListParens=4\n", "insert into t (a, b, c, d, e) values (1, 222, 33, 4, 5);",
       "INSERT INTO t (a, b, c, d, e)\nVALUES\n       ( 1, 222, 33, 4, 5\n       );"},
      {"", "insert into t (a, b, c, d, e) values (1, 222, 33, 4, 5);",
       "INSERT INTO t (a, b, c, d, e)\nVALUES (1, 222, 33, 4, 5);"},
  };
  Formatter f;
  for (const Case& step : steps) {
    if (step.options != nullptr) {
      std::string ini = std::string("[Zk7FormatterOptions]\nVersion=145\n") + step.options;
      f.m_optionTags->ReadIniText(true, ini.c_str());
    }
    Shell shell(10, true);
    ChunkList* list = shell.SeparateChunks(0, step.sql, 0);
    Chunk* c = list->GetFirstChunk();
    ASSERT_NE(c, nullptr) << step.sql;
    c->Format(&f);
    EXPECT_EQ(str(c->Texts().m_formatted_text), step.out) << (step.options != nullptr ? step.options : "(same)");
    list->Delete();
    // As a formatter made for the chunk lays it out.
    if (step.options != nullptr) EXPECT_EQ(formatted(step.options, step.sql), step.out) << step.options;
  }
}
