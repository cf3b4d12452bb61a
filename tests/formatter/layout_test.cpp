// The layout engine on small statements: the default layout, the option
// families it honours, comments, deep trees, budgets and formatted positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatter/layout.h"
#include "formatter/layout_helpers.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "model/token.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Formatter;
using ZK7NS::Shell;

// Formats the first chunk of a script with the given INI options (or the
// defaults); returns the output, the status in `status`.
std::string format(const std::string& sql, const char* options, std::string* status = nullptr,
                   unsigned int language = 10) {
  Formatter f;
  load_options(&f, options);
  Shell shell(language, true);
  ChunkList* list = shell.SeparateChunks(0, sql.c_str(), 0);
  Chunk* c = list->GetFirstChunk();
  c->Format(&f);
  std::string out = str(c->Texts().m_formatted_text);
  if (status != nullptr) *status = str(f.m_status);
  list->Delete();
  return out;
}

TEST(Layout, DefaultLayout) {
  const struct {
    const char* sql;
    const char* out;
  } cases[] = {
      {"select a, b, count(*) from t1 left join t2 on t1.id = t2.id where t1.x = 1 and t2.y in (1,2,3) "
       "order by a desc;",
       "SELECT a, b, COUNT(*)\n  FROM t1 LEFT JOIN t2 ON t1.id = t2.id\n WHERE t1.x = 1 AND t2.y IN (1, 2, 3)\n"
       " ORDER BY a DESC;"},
      {"update t set a = 1, b = 2 where c = 3;", "UPDATE t\n   SET a = 1, b = 2\n WHERE c = 3;"},
      {"delete from t where a = 1;", "DELETE FROM t\n WHERE a = 1;"},
      {"select a from x union all select b from y;", "SELECT a\n  FROM x\nUNION ALL\nSELECT b\n  FROM y;"},
      {"select a from (select a from y) where exists (select 1 from z);",
       "SELECT a\n  FROM (SELECT a\n          FROM y)\n WHERE EXISTS (SELECT 1\n                 FROM z);"},
      // Conditions stack when they do not fit, the operators in the keyword column.
      {"select a from t where aaaaaaaaaaaaaaaaaaaa = 1 and bbbbbbbbbbbbbbbbbbbbbbbbb = 2 and cccccccccccccccccccc = 3;",
       "SELECT a\n  FROM t\n WHERE aaaaaaaaaaaaaaaaaaaa = 1\n   AND bbbbbbbbbbbbbbbbbbbbbbbbb = 2\n   AND cccccccccccccccccccc = 3;"},
      {"begin if x > 1 then y := 2; else loop null; end loop; end if; end;\n/",
       "BEGIN\n   IF x > 1\n   THEN\n      y := 2;\n   ELSE\n      LOOP\n         NULL;\n      END LOOP;\n   END IF;\n"
       "END;\n/\n"},
      // Declared names line their types up.
      {"declare a number; bb date; begin null; end;\n/",
       "DECLARE\n   a    number;\n   bb   date;\nBEGIN\n   NULL;\nEND;\n/\n"},
      // Program units in a package body get a blank line between them (none
      // before the package's END).
      {"create package body k is procedure p is begin null; end; procedure q is begin null; end; end;\n/",
       "CREATE PACKAGE BODY k IS\n   PROCEDURE p\n   IS\n   BEGIN\n      NULL;\n   END;\n\n   PROCEDURE q\n   IS\n"
       "   BEGIN\n      NULL;\n   END;\nEND;\n/\n"},
      {"create function f return number is begin return 1; end;\n/",
       "CREATE FUNCTION f RETURN number\nIS\nBEGIN\n   RETURN 1;\nEND;\n/\n"},
      // A CASE statement without a selector: every WHEN is a branch.
      {"begin case when x = 1 then null; else y := 2; end case; <<l>> null; end;\n/",
       "BEGIN\n   CASE\n      WHEN x = 1\n      THEN\n         NULL;\n      ELSE\n         y := 2;\n   END CASE;\n\n"
       "   <<l>>\n   NULL;\nEND;\n/\n"},
      {"create table t (a number(10) not null, b varchar2(20));",
       "CREATE TABLE t\n(\n   a number(10) NOT NULL,\n   b varchar2(20)\n);"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format(c.sql, nullptr, &status), c.out) << c.sql;
    EXPECT_EQ(status, "fully_formatted") << c.sql;
  }
}

// PostgreSQL: dollar-quoted routine bodies and DO blocks start and end on
// lines of their own, labels and exception handlers sit as in PL/SQL.
TEST(Layout, PostgreSqlLayout) {
  const struct {
    const char* sql;
    const char* out;
  } cases[] = {
      {"create or replace function f(a integer) returns integer as $$ declare n integer := 0; begin "
       "n := a + 1; return n; end; $$ language plpgsql STABLE;",
       "CREATE OR REPLACE FUNCTION f(a integer) RETURNS integer AS $$\nDECLARE\n   n   integer := 0;\nBEGIN\n"
       "   n := a + 1;\n   RETURN n;\nEND;\n$$ LANGUAGE plpgsql STABLE;"},
      {"create function g(p numeric) returns numeric as $body$ begin return 1 / p; exception when "
       "division_by_zero then raise NOTICE 'zero %', p; return null; end $body$ language plpgsql;",
       "CREATE FUNCTION g(p numeric) RETURNS numeric AS $body$\nBEGIN\n   RETURN 1 / p;\nEXCEPTION\n"
       "   WHEN division_by_zero THEN\n      RAISE NOTICE 'zero %', p;\n      RETURN NULL;\nEND\n$body$ LANGUAGE plpgsql;"},
      {"create function h() returns setof integer as $$ select id from t where a > 1 $$ language sql;",
       "CREATE FUNCTION h() RETURNS SETOF integer AS $$\nSELECT id\n  FROM t\n WHERE a > 1\n$$ LANGUAGE sql;"},
      // The return type stays with RETURNS when the header wraps.
      {"create function long_function_name(p_first_parameter integer, p_second integer) returns integer as "
       "$$ begin return 1; end $$ language plpgsql;",
       "CREATE FUNCTION long_function_name(p_first_parameter   integer,\n"
       "                                   p_second            integer)\n   RETURNS integer AS $$\nBEGIN\n   RETURN 1;\nEND\n"
       "$$ LANGUAGE plpgsql;"},
      {"do $$ <<outer>> begin <<inner>> begin null; end inner; for i in 1 .. 3 loop return query select i; "
       "end loop; end outer $$;",
       "DO $$\n<<outer>>\nBEGIN\n   <<inner>>\n   BEGIN\n      NULL;\n   END inner;\n\n   FOR i IN 1 .. 3\n   LOOP\n"
       "      RETURN QUERY SELECT i;\n   END LOOP;\nEND outer\n$$;"},
      {"do language plpgsql $$ begin case when x is null then null; else raise EXCEPTION 'bad'; end case; end $$;",
       "DO LANGUAGE plpgsql $$\nBEGIN\n   CASE\n      WHEN x IS NULL\n      THEN\n         NULL;\n      ELSE\n"
       "         RAISE EXCEPTION 'bad';\n   END CASE;\nEND\n$$;"},
      {"select a from t order by a limit 10 offset 5;", "SELECT a\n  FROM t\n ORDER BY a\n LIMIT 10\nOFFSET 5;"},
      {"select a from t union select b from u order by 1;",
       "SELECT a\n  FROM t\nUNION\nSELECT b\n  FROM u\nORDER BY 1;"},
      {"select id from t window w as (partition by a order by id);",
       "SELECT id\n  FROM t\nWINDOW w AS (PARTITION BY a ORDER BY id);"},
      {"update only t as p set (a, b) = (1, default) where p.id = 7;",
       "UPDATE ONLY t AS p\n   SET (a, b) = (1, DEFAULT)\n WHERE p.id = 7;"},
      {"declare c scroll cursor for select * from t;", "DECLARE\n   c SCROLL CURSOR FOR\n      SELECT *\n        FROM t;"},
      {"with recursive r(id, depth) as (select 1, 0 union all select id, depth + 1 from r) select * from r;",
       "  WITH RECURSIVE r (id, depth) AS\n          (SELECT 1, 0\n           UNION ALL\n           SELECT id, depth + 1\n"
       "             FROM r)\nSELECT *\n  FROM r;"},
      {"create view v (a, b) as select x, y from t;", "CREATE VIEW v\n(\n   a,\n   b\n) AS\nSELECT x, y\n  FROM t;"},
      {"explain analyze select a from t;", "EXPLAIN ANALYZE SELECT a\n                  FROM t;"},
      {"explain analyze true, costs false update t set a = 0 where b = 1;",
       "EXPLAIN ANALYZE TRUE, COSTS FALSE\n   UPDATE t\n      SET a = 0\n    WHERE b = 1;"},
      {"update t set q = s.q from u s where t.i = s.i;", "UPDATE t\n   SET q = s.q\n  FROM u s\n WHERE t.i = s.i;"},
      {"delete from t using u where t.i = u.i;", "DELETE FROM t\n USING u\n WHERE t.i = u.i;"},
      {"insert into t (a, b) select a, b from u where c = 1 returning a;",
       "INSERT INTO t (a, b)\nSELECT a, b\n  FROM u\n WHERE c = 1\nRETURNING a;"},
      {"with w as (select a from t) select a from w join v on v.a = w.a union select 1;",
       "WITH w AS (SELECT a\n             FROM t)\nSELECT a\n  FROM w JOIN v ON v.a = w.a\nUNION\nSELECT 1;"},
      {"create table t (id serial primary key, name text not null);",
       "CREATE TABLE t\n(\n   id serial PRIMARY KEY,\n   name text NOT NULL\n);"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format(c.sql, nullptr, &status, 60), c.out) << c.sql;
    EXPECT_EQ(status, "fully_formatted") << c.sql;
  }
}

TEST(Layout, OptionFamilies) {
  const struct {
    const char* options;
    const char* sql;
    const char* out;
  } cases[] = {
      {"KeywordCase=2\n", "SELECT a FROM t;", "select a\n  from t;"},
      {"KeywordCase=3\n", "select a from t;", "Select a\n  From t;"},
      {"KeywordCase=0\n", "select a FROM t;", "select a\n  FROM t;"},
      {"VariableCase=1\n", "select a from t;", "SELECT A\n  FROM T;"},
      // Literals, quoted names and comments keep their case.
      {"KeywordCase=1\nVariableCase=1\nCommentsRightJustifyTrailing=0\n", "select 'abc', \"Mixed\" from t -- low\n;",
       "SELECT 'abc', \"Mixed\"\n  FROM T -- low\n;"},
      {"IndentTHENonSameLine=1\n", "begin if x then null; end if; end;\n/",
       "BEGIN\n   IF x THEN\n      NULL;\n   END IF;\nEND;\n/\n"},
      {"IndentLOOPonSameLine=1\n", "begin while x loop null; end loop; end;\n/",
       "BEGIN\n   WHILE x LOOP\n      NULL;\n   END LOOP;\nEND;\n/\n"},
      {"IndentSize=2\n", "begin null; end;\n/", "BEGIN\n  NULL;\nEND;\n/\n"},
      {"DmlKeywordsLeftAligned=2\n", "select a from t where b = 1;", "SELECT a\nFROM   t\nWHERE  b = 1;"},
      {"DmlRhsAlignment=0\nDmlMiddleMargin=9\n", "select a from t;", "  SELECT a\n    FROM t;"},
      {"SelectListArrangement=S\n", "select a, b from t;", "SELECT a,\n       b\n  FROM t;"},
      {"OrderByArrangement=S\n", "select a from t order by a, b;", "SELECT a\n  FROM t\n ORDER BY a,\n          b;"},
      {"PassedParamArrangement=S\n", "select f(a, b) from t;", "SELECT f(a,\n         b)\n  FROM t;"},
      {"TableRefArrangement=S\n", "select a from t, u;", "SELECT a\n  FROM t,\n       u;"},
      {"AndOrStyle=1\n", "select a from t where b = 1 and c = 2;", "SELECT a\n  FROM t\n WHERE b = 1\n   AND c = 2;"},
      {"ParensStyle=2\n", "select f(a) from t;", "SELECT f( a )\n  FROM t;"},
      {"CommaStyle=2\nSelectListArrangement=S\n", "select a, b from t;", "SELECT a\n       , b\n  FROM t;"},
      {"RightMargin=20\n", "select aaaa + bbbbbbb + ccccccccc + ddddd from t;",
       "SELECT aaaa\n     + bbbbbbb\n     + ccccccccc\n     + ddddd\n  FROM t;"},
      {"VarDeclAlignment=0\n", "declare a number; bb date; begin null; end;\n/",
       "DECLARE\n   a number;\n   bb date;\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"VarDeclAlignment=1\nVarDeclFixedMinOffset=6\n", "declare a number; bb date; begin null; end;\n/",
       "DECLARE\n   a     number;\n   bb    date;\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"LF_PUBody=0\n", "create package body k is procedure p is begin null; end; procedure q is begin null; end; end;\n/",
       "CREATE PACKAGE BODY k IS\n   PROCEDURE p\n   IS\n   BEGIN\n      NULL;\n   END;\n   PROCEDURE q\n   IS\n"
       "   BEGIN\n      NULL;\n   END;\nEND;\n/\n"},
      {"CaseAllowFlat=0\n", "select case when a = 1 then 'x' else 'y' end from t;",
       "SELECT CASE\n          WHEN a = 1 THEN 'x'\n          ELSE 'y'\n       END\n  FROM t;"},
      {"AndOrStyle=1\nAndOrOperatorPos=3\n", "select a from t where b = 1 and c = 2;",
       "SELECT a\n  FROM t\n WHERE b = 1 AND\n       c = 2;"},
      // Wrapped conditions fill each line, the next one under the first.
      {"AndOrStyle=0\nRightMargin=40\n", "select a from t where bbbb = 1 and cccc = 2 and dddd = 3 and eeee = 4;",
       "SELECT a\n  FROM t\n WHERE bbbb = 1 AND cccc = 2\n       AND dddd = 3 AND eeee = 4;"},
      {"AndOrStyle=0\n", "select a from t where b = 1 and c = 2;", "SELECT a\n  FROM t\n WHERE b = 1 AND c = 2;"},
      {"AndOrStyle=3\n", "select a from t where b = 1 or c = 2 and d = 3;",
       "SELECT a\n  FROM t\n WHERE b = 1\n    OR c = 2 AND d = 3;"},
      {"IndentISonSameLine=1\n", "create procedure p is begin null; end;\n/",
       "CREATE PROCEDURE p IS\nBEGIN\n   NULL;\nEND;\n/\n"},
      {"RightMargin=30\n", "select a from t where b between 100000 and 200000000 and c = 1;",
       "SELECT a\n  FROM t\n WHERE b BETWEEN 100000\n       AND 200000000\n   AND c = 1;"},
      {"RightMargin=40\n", "select a from t where b between 100000 and 200000000 and c = 1;",
       "SELECT a\n  FROM t\n WHERE b BETWEEN 100000 AND 200000000\n   AND c = 1;"},
      {"CreateTableListParens=0\n", "create table t (a number, b number);", "CREATE TABLE t (a number,\n                b number);"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.sql, c.options), c.out) << c.options << c.sql;
}

// Oracle's built-in functions and packages take the built-in case options,
// other names the identifier case; a qualified name is never a built-in,
// except the member of a built-in package, which follows its package.
TEST(Layout, BuiltInNameCase) {
  const struct {
    const char* options;
    const char* sql;
    const char* out;
  } cases[] = {
      {nullptr, "select count(*), nvl(a, 0), t.count from t;", "SELECT COUNT(*), NVL(a, 0), t.count\n  FROM t;"},
      {"BuiltInCase=2\n", "select Count(*), NVL(a, 0) from t;", "SELECT count(*), nvl(a, 0)\n  FROM t;"},
      {"BuiltInCase=0\n", "select Count(*), nvl(a, 0) from t;", "SELECT Count(*), nvl(a, 0)\n  FROM t;"},
      {"BuiltInCase=3\nVariableCase=1\n", "select count(*), a from t;", "SELECT Count(*), A\n  FROM T;"},
      {nullptr, "begin dbms_output.put_line('x'); end;\n/", "BEGIN\n   DBMS_OUTPUT.PUT_LINE('x');\nEND;\n/\n"},
      {"BuiltInPackageCase=2\n", "begin DBMS_OUTPUT.PUT_LINE('x'); end;\n/",
       "BEGIN\n   dbms_output.put_line('x');\nEND;\n/\n"},
      // A schema-qualified package and a record's field are not built-ins.
      {nullptr, "begin sys.dbms_output.put_line(rec.put_line); end;\n/",
       "BEGIN\n   sys.dbms_output.put_line(rec.put_line);\nEND;\n/\n"},
      {"BuiltInPackageCase=2\n", "begin DBMS_OUTPUT.put_line('x'); end;\n/",
       "BEGIN\n   dbms_output.put_line('x');\nEND;\n/\n"},
      {"BuiltInPackageCase=0\n", "begin Dbms_Output.put_line('x'); end;\n/",
       "BEGIN\n   Dbms_Output.put_line('x');\nEND;\n/\n"},
      // Quoted names keep their case.
      {nullptr, "select \"count\"(a) from t;", "SELECT \"count\"(a)\n  FROM t;"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.sql, c.options), c.out) << (c.options ? c.options : "") << c.sql;
}

TEST(Layout, CommentsStayWhereTheyWere) {
  const struct {
    const char* sql;
    const char* out;
  } cases[] = {
      {"select a, -- first\n b from t;", "SELECT a, -- first\n       b\n  FROM t;"},
      {"select a\n-- lead\nfrom t;", "SELECT a\n-- lead\n  FROM t;"},
      {"select a /* x */ from t;", "SELECT a /* x */\n  FROM t;"},
      {"begin\n  null;\n\n  -- note\n  null;\nend;\n/", "BEGIN\n   NULL;\n\n   -- note\n   NULL;\nEND;\n/\n"},
      {"select /* two\n lines */ a from t;", "SELECT /* two\n lines */ a\n  FROM t;"},
      // A line comment after a statement breaks nothing inside it.
      {"begin\n  x := 1; -- one\n  return 0; -- done\nend;", "BEGIN\n   x := 1; -- one\n   RETURN 0; -- done\nEND;\n"},
      {"begin\n  if a = 1 then -- yes\n    b := 2;\n  end if; -- done\nend;",
       "BEGIN\n   IF a = 1\n   THEN -- yes\n      b := 2;\n   END IF; -- done\nEND;\n"},
      {"select a from t -- c\nwhere x = 1;", "SELECT a\n  FROM t -- c\n WHERE x = 1;"},
  };
  // (Trailing comments stay after their code: not moved to the margin.)
  for (const auto& c : cases) EXPECT_EQ(format(c.sql, "CommentsRightJustifyTrailing=0\n"), c.out) << c.sql;
}

TEST(Layout, DeepTreesNeedNoStack) {
  const int depth = 3000;
  std::string ands = "select 1 from t where a0 = 0";
  for (int i = 1; i < depth; ++i) ands += " and a" + std::to_string(i) + " = " + std::to_string(i);
  std::string parens = "select " + std::string(depth, '(') + "1" + std::string(depth, ')') + " from t";
  std::string cases = "select ";
  for (int i = 0; i < 500; ++i) cases += "case when x = " + std::to_string(i) + " then ";
  cases += "1";
  for (int i = 0; i < 500; ++i) cases += " end";
  cases += " from t";
  for (const std::string& sql : {ands, parens, cases}) {
    std::string status;
    std::string out = format(sql + ";", nullptr, &status);
    // Formatted or honestly left to the fallback; never a crash.
    EXPECT_FALSE(out.empty());
    EXPECT_NE(status, "unknown_formatter_status");
  }
}

TEST(Layout, LongChunksFormatAsTheirShortCopies) {
  // Chunks long enough that the matcher's memo, the document and the
  // build's stack take blocks of several megabytes (asked for on huge
  // pages): each statement is laid out as in a chunk of one or two.
  const struct {
    unsigned int language;
    const char* head;
    const char* statement;
    const char* tail;
    size_t count;
  } cases[] = {
      {60, "DO $$\nBEGIN\n", "  PERFORM 1;\n", "END\n$$;\n", 20000},
      {11, "RUN {\n", "  BACKUP DATAFILE 1;\n", "}\n", 20000},
      {10, "BEGIN\n", "  x := 1;\n", "END;\n", 20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    auto script = [&](size_t n) {
      std::string s = c.head;
      for (size_t i = 0; i < n; ++i) s += c.statement;
      return s + c.tail;
    };
    std::string status1, status2, status_long;
    const std::string one = format_first_chunk(c.language, "", script(1), &status1);
    const std::string two = format_first_chunk(c.language, "", script(2), &status2);
    ASSERT_EQ(status1, "fully_formatted");
    ASSERT_EQ(status2, "fully_formatted");
    ASSERT_GT(two.size(), one.size());
    // The second statement's text: what the chunk of two holds more.
    size_t common = 0;
    while (common < one.size() && one[common] == two[common]) ++common;
    const std::string unit = two.substr(common, two.size() - one.size());
    ASSERT_EQ(two, one.substr(0, common) + unit + one.substr(common));
    std::string expected = one.substr(0, common);
    for (size_t i = 1; i < c.count; ++i) expected += unit;
    expected += one.substr(common);
    const std::string out = format_first_chunk(c.language, "", script(c.count), &status_long);
    EXPECT_EQ(status_long, "fully_formatted");
    EXPECT_TRUE(out == expected) << "lengths " << out.size() << " and " << expected.size();
  }
}

TEST(Layout, FormattedPositionsMapOffsets) {
  Formatter f;
  Shell shell(10, true);
  ChunkList* list = shell.SeparateChunks(0, "select a from t;", 0);
  Chunk* c = list->GetFirstChunk();
  c->Format(&f);
  std::string out = str(c->Texts().m_formatted_text);
  ASSERT_EQ(out, "SELECT a\n  FROM t;");
  // "t" is at input offset 14 and output offset 16.
  EXPECT_EQ(c->GetSourceOffsetInput2Formatted(14), 16u);
  EXPECT_EQ(c->GetSourceOffsetFormatted2Input(16), 14u);
  EXPECT_EQ(c->GetSourceOffsetInput2Formatted(0), 0u);
  list->Delete();
}

// A host template for DELETE statements, one directive at a time.
TEST(Layout, TemplateDirectives) {
  const struct {
    const char* body;  // the body of #Delete
    const char* out;
  } cases[] = {
      {"DELETE ~*", "DELETE FROM t WHERE a = 1;"},
      {"DELETE FROM ~[nl]~", "DELETE FROM t\nWHERE a = 1;"},
      {"DELETE ~ ~[bl]~", "DELETE FROM t\n\nWHERE a = 1;"},
      {"DELETE FROM ~<i>[nl]~</i>", "DELETE FROM t\n   WHERE a = 1;"},
      {"[lower]DELETE [lower]FROM ~ ~", "delete from t WHERE a = 1;"},
      {"[initcaps]{DELETE FROM} ~ ~", "Delete From t WHERE a = 1;"},
      {"<dml>[r]DELETE FROM ~[nl][r]{~}</dml>", "DELETE FROM t\n WHERE a = 1;"},
      {"DELETE [lm]{FROM ~[nl]~}", "DELETE FROM t\n       WHERE a = 1;"},
      {"%if V45_keywords_uppercase {DELETE FROM ~[nl]~} else {~*} endif%", "DELETE FROM t\nWHERE a = 1;"},
      // A body that does not match leaves the generic layout.
      {"DELETE ~ ~ ~ ~ ~", "DELETE FROM t WHERE a = 1;"},
  };
  for (const auto& c : cases) {
    Formatter f;
    std::string tpl = std::string("#Delete\n") + c.body + "\n";
    ASSERT_TRUE(f.CompileTemplateText(tpl.c_str())) << c.body;
    Shell shell(10, true);
    ChunkList* list = shell.SeparateChunks(0, "delete from t where a = 1;", 0);
    Chunk* chunk = list->GetFirstChunk();
    chunk->Format(&f);
    EXPECT_EQ(str(chunk->Texts().m_formatted_text), c.out) << c.body;
    list->Delete();
  }
}

TEST(Layout, TemplatesWithoutMatchAndBudgets) {
  // A formatter whose only template is for another node kind lays the
  // chunk out generically; an empty template set is "no_match".
  Formatter f;
  ASSERT_TRUE(f.CompileTemplateText("#Update\nUPDATE ~*\n"));
  Shell shell(10, true);
  ChunkList* list = shell.SeparateChunks(0, "select a from t;", 0);
  Chunk* c = list->GetFirstChunk();
  c->Format(&f);
  EXPECT_EQ(str(f.m_status), "fully_formatted");
  EXPECT_EQ(str(c->Texts().m_formatted_text), "SELECT a FROM t;");
  list->Delete();
}

// The output of the first chunk of a script in the language, formatted by `f`.
std::string format_with(Formatter* f, unsigned int language, const char* sql) {
  Shell shell(language, true);
  ChunkList* list = shell.SeparateChunks(0, sql, 0);
  Chunk* chunk = list->GetFirstChunk();
  chunk->Format(f);
  std::string out = str(chunk->Texts().m_formatted_text);
  list->Delete();
  return out;
}

// One formatter over several chunks follows its options and templates as
// they change between chunks: what it keeps from chunk to chunk is renewed.
TEST(Layout, FormatterFollowsChangedOptionsAndTemplates) {
  const struct {
    const char* options;    // INI lines loaded before the chunk, or null
    const char* templates;  // template text added before the chunk, or null
    const char* sql;
    const char* out;
  } steps[] = {
      {nullptr, "#Delete\n%if V45_keywords_lowercase {DELETE FROM ~[nl]~} else {DELETE ~*} endif%\n",
       "delete from t where a = 1;", "DELETE FROM t WHERE a = 1;"},
      {"KeywordCase=2\n", nullptr, "delete from t where a = 1;", "delete from t\nwhere a = 1;"},
      {nullptr, nullptr, "update t set a = 1;", "update t set a = 1;"},
      {nullptr, "#Update\nUPDATE ~<i>{[nl]~}*</i>\n", "update t set a = 1;", "update t\n   set\n   a = 1;"},
      {"KeywordCase=1\n", nullptr, "delete from t where a = 1;", "DELETE FROM t WHERE a = 1;"},
  };
  Formatter f;
  for (const auto& s : steps) {
    load_options(&f, s.options);
    if (s.templates != nullptr) ASSERT_TRUE(f.CompileTemplateText(s.templates)) << s.templates;
    EXPECT_EQ(format_with(&f, 10, s.sql), s.out) << s.sql;
  }
}

// A template none of whose alternatives can take the node's children is
// passed over for the next one; which branch of a condition counts follows
// the chunk's language, chunk by chunk on one formatter.
TEST(Layout, TemplatesThatCannotMatchArePassedOver) {
  const char* templates =
      "#Delete\n{DELETE FROM ~ RETURNING ~}|{~ UPDATE ~}\n"
      "#Delete\n%if _lang_mysql {DELETE FROM ~[nl]~} else {DELETE ~ RETURNING ~} endif%\n"
      "#Delete\nDELETE FROM ~ <i>[nl]~</i>\n";
  const struct {
    unsigned int language;
    const char* sql;
    const char* out;
  } steps[] = {
      {10, "delete from t where a = 1;", "DELETE FROM t\n   WHERE a = 1;"},
      {30, "delete from t where a = 1;", "DELETE FROM t\nWHERE a = 1;"},
      {10, "delete from t where a = 1;", "DELETE FROM t\n   WHERE a = 1;"},
  };
  Formatter f;
  ASSERT_TRUE(f.CompileTemplateText(templates));
  for (const auto& s : steps) {
    EXPECT_EQ(format_with(&f, s.language, s.sql), s.out) << s.language;
  }
}

}  // namespace

namespace {

// A node its parent takes through an alias is laid out by the alias's body,
// one alike taken otherwise by its own kind's template, in either order and
// from chunk to chunk of one formatter.
TEST(Layout, AliasChosenByTheParentAgainstTheNodesOwnTemplate) {
  const char* templates =
      "#EqAlias #Expr\n  ~ [nl]= ~\n\n\n"
      "#Where\n  WHERE EqAlias\n\n\n"
      "#Expr\n  ~ = [nl]~\n";
  const struct {
    const char* sql;
    const char* out;
  } steps[] = {
      {"select b = 2 from t where b = 2;", "SELECT b =\n2 FROM t WHERE b\n= 2;"},
      {"select b = 2 from t where c = 3;", "SELECT b =\n2 FROM t WHERE c\n= 3;"},
      {"select a from t where b = 2;", "SELECT a FROM t WHERE b\n= 2;"},
      {"select b = 2 from t;", "SELECT b =\n2 FROM t;"},
  };
  Formatter f;
  ASSERT_TRUE(f.CompileTemplateText(templates));
  for (const auto& s : steps) EXPECT_EQ(format_with(&f, 30, s.sql), s.out) << s.sql;
}

}  // namespace
