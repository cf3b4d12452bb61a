// The layout of tokens whose treatment depends on their place in the parse
// tree rather than on their kind: the PostgreSQL cast operator, names that
// are built-ins in one place and columns in another, the parenthesis of a
// column list after a table name and signs after keywords.
#include <gtest/gtest.h>

#include <string>

#include "formatter/layout_helpers.h"

namespace {

using Case = LayoutCase;

void check(const Case* cases, size_t count) { check_layouts(cases, count); }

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
      // Slices: the bounds are written against their colon.
      {60, nullptr, "select tags[2 : 3], a[i + 1:n], arr[1:2][3 :4] from t;",
       "SELECT tags[2:3], a[i + 1:n], arr[1:2][3:4]\n  FROM t;"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

// Keyword case for keywords, identifier case for the names the tree uses as
// identifiers, built-in case for Oracle built-ins where they are called (or
// are ones Oracle calls without parentheses): value, type, first, limit,
// median and the like stay as written when they name a column, a field, a
// variable or a routine of the user's own.
TEST(LayoutRoles, CaseFollowsTheTokensRole) {
  const Case cases[] = {
      {10, nullptr, "select value, type, first, next, path from t where value > 1 and type = 'x';",
       "SELECT value, type, first, next, path\n  FROM t\n WHERE value > 1 AND type = 'x';"},
      {10, nullptr, "select value(p), count(*), nvl(a, b), sysdate, user, rownum from persons p;",
       "SELECT VALUE(p), COUNT(*), NVL(a, b), SYSDATE, USER, ROWNUM\n  FROM persons p;"},
      {10, nullptr, "update t set value = 1, limit = 2, type = upper(type);",
       "UPDATE t\n   SET value = 1, limit = 2, type = UPPER(type);"},
      {10, nullptr, "create table t (value number, type varchar2(10), data clob);",
       "CREATE TABLE t\n(\n   value number,\n   type varchar2(10),\n   data clob\n);"},
      // A routine of the user's own named like a built-in; a built-in package
      // before its member; qualified names are never built-ins.
      {10, nullptr, "function median(p in number) return number is begin return p; end;",
       "FUNCTION median(p IN number) RETURN number\nIS\nBEGIN\n   RETURN p;\nEND;\n"},
      {10, nullptr, "begin dbms_output.put_line(rec.value || t.count); x := sqlcode; end;",
       "BEGIN\n   DBMS_OUTPUT.PUT_LINE(rec.value || t.count);\n   x := SQLCODE;\nEND;\n"},
      // Identifier and built-in case options apart from the keyword case.
      {10, "KeywordCase=2\nVariableCase=1\nBuiltInCase=2\n", "SELECT Value, Count(*) FROM T;",
       "select VALUE, count(*)\n  from T;"},
      // MySQL and PostgreSQL: non-reserved words used as names keep the
      // identifier case.
      {30, nullptr, "select name, type, value, status from t where date = 1;",
       "SELECT name, type, value, status\n  FROM t\n WHERE date = 1;"},
      {60, nullptr, "update t set name = 1, type = 2, value = 3;", "UPDATE t\n   SET name = 1, type = 2, value = 3;"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

// MySQL and PostgreSQL built-ins take the built-in case where the tree shows
// them: MySQL's keywords called as functions, and in both the calls whose
// arguments take a built-in's own syntax (FROM, IN, AS, USING, SEPARATOR,
// ORDER BY, PLACING). The user's functions, qualified names and plain calls
// PostgreSQL's grammar cannot tell apart keep the identifier case.
TEST(LayoutRoles, MySqlAndPostgreSqlBuiltInCalls) {
  const Case cases[] = {
      {30, nullptr, "select count(*), if(a, 1, 2), myf(a), concat(a, b), t.left(a) from t;",
       "SELECT COUNT(*), IF(a, 1, 2), myf(a), concat(a, b), t.left(a)\n  FROM t;"},
      {30, nullptr, "insert into t (a) values (now()) on duplicate key update a = values(a);",
       "INSERT INTO t (a)\nVALUES (NOW())\n    ON DUPLICATE KEY UPDATE a = VALUES(a);"},
      {30, "BuiltInCase=2\n", "select COUNT(*), Left(a, 2), GROUP_CONCAT(a SEPARATOR ','), MyF(a) from t;",
       "SELECT count(*), left(a, 2), group_concat(a SEPARATOR ','), MyF(a)\n  FROM t;"},
      {30, "BuiltInCase=0\nVariableCase=2\n", "select Count(*), Now(), Sum(DISTINCT A), MyF(A) from T;",
       "SELECT Count(*), Now(), sum(DISTINCT a), myf(a)\n  FROM t;"},
      {30, "BuiltInCase=3\nVariableCase=1\n", "select trim(leading 'x' from a), convert(a using utf8), myf(b) from t;",
       "SELECT Trim(LEADING 'x' FROM A), Convert(A USING UTF8), MYF(B)\n  FROM T;"},
      {60, nullptr, "select substring(a from 2), position('a' in b), count(*), f(a), left(a, 2) from t;",
       "SELECT SUBSTRING(a FROM 2), POSITION('a' IN b), count(*), f(a), left(a, 2)\n  FROM t;"},
      {60, "BuiltInCase=2\n", "select EXTRACT(year from d), XMLAGG(x order by x), CAST(a as int), F(a) from t;",
       "SELECT extract(year FROM d), xmlagg(x ORDER BY x), cast(a AS int), F(a)\n  FROM t;"},
      {60, "BuiltInCase=3\nVariableCase=2\n", "select overlay(c placing 'x' from 2), xmlforest(a as b), My_F(A) from t;",
       "SELECT Overlay(c PLACING 'x' FROM 2), Xmlforest(a AS b), my_f(a)\n  FROM t;"},
      {60, "BuiltInCase=0\n", "select Trim(both ' ' from a), s.Substring(a) from t;",
       "SELECT Trim(BOTH ' ' FROM a), s.Substring(a)\n  FROM t;"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

// The ORDER BY of a call, of its analytic clause or of WITHIN GROUP stays
// inside the parentheses when it begins a line: never pulled back into the
// statement's keyword field left of what it continues.
TEST(LayoutRoles, OrderByInsideACallStaysInItsParentheses) {
  const Case cases[] = {
      {10, nullptr,
       "select rtrim(xmlagg(xmlelement(e, last_name, ',').extract('//text()') order by last_name).getclobval(), ',') "
       "from employees;",
       "SELECT RTRIM\n          (XMLAGG(XMLELEMENT(e, last_name, ',').extract('//text()')\n"
       "              ORDER BY last_name).getclobval(),\n           ',')\n  FROM employees;"},
      {10, nullptr,
       "delete orders where rowid in (select rid from (select rowid as rid, row_number() over (partition by "
       "reference order by order_id) as rn from orders) where rn > 1);",
       "DELETE orders\n WHERE ROWID IN (SELECT rid\n                   FROM (SELECT ROWID AS rid,\n"
       "                                ROW_NUMBER() OVER (PARTITION BY reference\n"
       "                                   ORDER BY order_id) AS rn\n                           FROM orders)\n"
       "                  WHERE rn > 1);"},
      // At the query's level ORDER BY keeps its place in the field.
      {10, nullptr, "select a from t order by a;", "SELECT a\n  FROM t\n ORDER BY a;"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

// "V45_paren_space_before" (the default) puts a blank between a table or
// method name and the column list after it; a call keeps its parenthesis.
TEST(LayoutRoles, ColumnListParenthesisSpacing) {
  const Case cases[] = {
      {10, nullptr, "insert into t(a, b) values (f(1), 2);", "INSERT INTO t (a, b)\nVALUES (f(1), 2);"},
      {30, nullptr, "insert into t(a, b) values (1, 2);", "INSERT INTO t (a, b)\nVALUES (1, 2);"},
      {30, nullptr, "create index ix on t(a, b);", "CREATE INDEX ix ON t (a, b);"},
      {60, nullptr, "create index i on t using btree(x, lower(y));",
       "CREATE INDEX i ON t USING btree (x, lower(y));"},
      {60, nullptr, "with w(a, b) as (select 1, 2) select * from w;",
       "  WITH w (a, b) AS\n          (SELECT 1, 2)\nSELECT *\n  FROM w;"},
      {10, nullptr, "with w(a) as (select 1 from dual) select * from w;",
       "  WITH w (a) AS (SELECT 1\n                   FROM DUAL)\nSELECT *\n  FROM w;"},
      // Without a blank before parentheses the list is written against its name.
      {10, "ParensStyle=0\n", "insert into t (a, b) values (1, 2);", "INSERT INTO t(a, b)\nVALUES(1, 2);"},
      {60, "ParensStyle=0\n", "create index i on t using btree (x);", "CREATE INDEX i ON t USING btree(x);"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

// A blank inside parentheses (ParensStyle 2, and 3 with the blank before
// a column list): wherever parentheses hold something, the template's own
// (VALUES, subqueries, conditions, casts) as well as calls and types;
// empty parentheses and Oracle's (+) stay as they are, and the "( " of a
// list on its own line takes no second blank.
TEST(LayoutRoles, ParenthesisSpaceInside) {
  const char* insert = "insert into t (a, b) values (1, f(2));";
  const Case cases[] = {
      {10, "ParensStyle=2\n", insert, "INSERT INTO t( a, b )\nVALUES( 1, f( 2 ) );"},
      {10, "ParensStyle=3\n", insert, "INSERT INTO t ( a, b )\nVALUES ( 1, f( 2 ) );"},
      {10, "ParensStyle=3\n", "select count(*), (select max(x) from u) from t where (a = 1 or b = 2) and c in (1, 2);",
       "SELECT COUNT( * ),\n       ( SELECT MAX( x )\n           FROM u )\n  FROM t\n WHERE ( a = 1 OR b = 2 ) AND c IN ( 1, 2 );"},
      {60, "ParensStyle=3\n", "select (x)::int, f(), cast(a as varchar(10)) from t;",
       "SELECT ( x )::int, f(), CAST( a AS varchar( 10 ) )\n  FROM t;"},
      {30, "ParensStyle=3\n", "insert into t values (1, 2), (3, 4);", "INSERT INTO t\nVALUES ( 1, 2 ), ( 3, 4 );"},
      {10, "ParensStyle=2\n", "select a from t, u where t.x = u.y (+);", "SELECT a\n  FROM t, u\n WHERE t.x = u.y (+);"},
      {10, "ParensStyle=3\nCreateTableListParens=4\n", "create table t (a number, b varchar2(10));",
       "CREATE TABLE t\n( a number,\n  b varchar2( 10 )\n);"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

// A sign after a keyword is binary where the tree has an operand before it
// (a CASE's END, a cursor attribute) and unary where the keyword stands
// alone (FETCH ABSOLUTE -1).
TEST(LayoutRoles, SignAfterAKeyword) {
  const Case cases[] = {
      {10, nullptr, "select case when a = 1 then 1 end - 1, rownum - 1, x - -1 from dual;",
       "SELECT CASE WHEN a = 1 THEN 1 END - 1, ROWNUM - 1, x - -1\n  FROM DUAL;"},
      {10, nullptr, "begin x := sql%rowcount + 1 - c%rowcount; end;",
       "BEGIN\n   x := sql%ROWCOUNT + 1 - c%ROWCOUNT;\nEND;\n"},
      {60, nullptr, "fetch absolute -1 in c;", "FETCH ABSOLUTE -1 IN c;"},
  };
  check(cases, sizeof cases / sizeof cases[0]);
}

}  // namespace
