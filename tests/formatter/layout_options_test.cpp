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

// The first chunk of an Oracle script formatted with the given INI options
// (current options version) on top of the defaults.
std::string formatted(const char* options, const std::string& sql) {
  Formatter f;
  load_options(&f, options);
  Shell shell(10, true);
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

void check(const Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(formatted(cases[i].options, cases[i].sql), cases[i].out) << cases[i].options << cases[i].sql;
    // The layout is stable: formatting it again changes nothing.
    EXPECT_EQ(formatted(cases[i].options, cases[i].out), cases[i].out) << cases[i].options << cases[i].sql;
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
