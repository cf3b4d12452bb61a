// The layout engine near the right margin: lists with leading commas end
// their lines before the commas, indentation deeper than half the margin is
// kept where the lines of its level fit there, and lines that cannot keep
// their indentation still end before the margin.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "formatter/layout_helpers.h"

namespace {

using Case = LayoutCase;

void check(const Case* cases, size_t count) { check_layouts(cases, count); }

TEST(LayoutMargin, LeadingCommasEndNoLineAfterTheComma) {
  const Case cases[] = {
      {10, "CommaStyle=2\nRightMargin=40\n", "select f(aaaa, bbbbbb, cccccc, dddddd, eeeeee) from t;",
       "SELECT f(aaaa\n         , bbbbbb\n         , cccccc\n         , dddddd\n         , eeeeee)\n  FROM t;"},
      {10, "CommaStyle=2\nRightMargin=40\n", "begin p(aaaaaaaa, bbbbbbbbbb, cccccccccc, dddddddd, eeeeeeee); end;\n/",
       "BEGIN\n   p(aaaaaaaa\n     , bbbbbbbbbb\n     , cccccccccc\n     , dddddddd\n     , eeeeeeee);\nEND;\n/\n"},
      {10, "CommaStyle=2\n", "select id, name, status, description, mode_code, result_code, key_value, data, flags from t;",
       "SELECT id\n       , name\n       , status\n       , description\n       , mode_code\n       , result_code\n"
       "       , key_value\n       , data\n       , flags\n  FROM t;"},
      // A list that fits keeps its commas on the line.
      {10, "CommaStyle=2\n", "select f(a, b) from t;", "SELECT f(a, b)\n  FROM t;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(LayoutMargin, DeepIndentationKeptWhereItsLinesFit) {
  const Case cases[] = {
      // The river of a subquery that starts past half the margin.
      {10, "",
       "select a from t where b in (select c from u where d in (select e from employees group by department_id));",
       "SELECT a\n  FROM t\n WHERE b IN (SELECT c\n               FROM u\n              WHERE d IN (SELECT e\n"
       "                            FROM employees\n                           GROUP BY department_id));"},
      // A table's rows past half the margin, a cell too wide for them there.
      {10, "RightMargin=50\nSelectListArrangement=T\nSelectListArrangeOnCol=3\n",
       "select a from t where (x, y, z) in (select aaaaaaa, bbbbbbbbbbbbbbbbbbbbbb, ccccccccccccccc from u);",
       "SELECT a\n  FROM t\n WHERE (x, y, z) IN (SELECT aaaaaaa,\n                        bbbbbbbbbbbbbbbbbbbbbb,\n"
       "                        ccccccccccccccc\n                       FROM u);"},
      // Operands of a concatenation line up with the first one (the "(" kept
      // after the name).
      {10, "RightMargin=60\nPassedParamOverflowListParens=3\n",
       "begin for i in 1 .. 10 loop if x(i) = 0 then dbms_output.put_line('order ' || l_ids(i) || ' not marked'); "
       "end if; end loop; end;\n/",
       "BEGIN\n   FOR i IN 1 .. 10\n   LOOP\n      IF x(i) = 0\n      THEN\n         DBMS_OUTPUT.PUT_LINE('order '\n"
       "                           || l_ids(i)\n                           || ' not marked');\n      END IF;\n"
       "   END LOOP;\nEND;\n/\n"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// An operand too long for any line begins its own line; the operator (or
// leading comma) before it ends the line before.
TEST(LayoutMargin, OperatorBeforeLongOperandEndsTheLine) {
  const Case cases[] = {
      {10, "",
       "begin execute immediate 'insert into t (a, b) ' || 'select customer_id, sum(total_amount) from orders where "
       "customer_id = :cid group by customer_id' using p_id; end;\n/",
       "BEGIN\n   EXECUTE IMMEDIATE 'insert into t (a, b) ' ||\n                     'select customer_id, "
       "sum(total_amount) from orders where customer_id = :cid group by customer_id'\n      USING p_id;\nEND;\n/\n"},
      {10, "AssignAlignmentOperatorLeft=1\nAssignFavorWrapping=0\n",
       "begin l_sql := 'SELECT order_id, status FROM orders WHERE customer_id = :c AND order_date > :d'; end;\n/",
       "BEGIN\n   l_sql :=\n      'SELECT order_id, status FROM orders WHERE customer_id = :c AND order_date > :d';\n"
       "END;\n/\n"},
      {10, "CommaStyle=1\nRightMargin=50\n", "begin p(a, 'a literal that is longer than any line of the margin'); end;\n/",
       "BEGIN\n   p(a,\n     'a literal that is longer than any line of the margin');\nEND;\n/\n"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Narrow margins: shapes that kept a line past the margin.
TEST(LayoutMargin, NarrowMarginShapes) {
  const Case cases[] = {
      // A BETWEEN kept flat that does not fit ends its line before AND, or
      // after BETWEEN where not even its first operand fits.
      {10, "RightMargin=50\n", "select a from t where placed_on_the_date between '2010-01-01' and '2010-12-31' and b = 1;",
       "SELECT a\n  FROM t\n WHERE placed_on_the_date BETWEEN '2010-01-01'\n       AND '2010-12-31'\n   AND b = 1;"},
      // FOR UPDATE OF fills its lines, lined up after FOR.
      {10, "RightMargin=50\n",
       "declare cursor c_lock is select order_id, status from orders where order_date between l_first and l_last and "
       "status <> 'CLOSED' for update of status nowait; begin null; end;\n/",
       "DECLARE\n   CURSOR c_lock IS SELECT order_id, status\n                      FROM orders\n"
       "                     WHERE order_date BETWEEN\n                           l_first AND l_last\n"
       "                       AND status <> 'CLOSED'\n                       FOR UPDATE OF status\n"
       "                           NOWAIT;\nBEGIN\n   NULL;\nEND;\n/\n"},
      // A CREATE head with a long name puts the name on the next line.
      {10, "RightMargin=50\n",
       "create or replace force view \"SALES\".\"V_CUSTOMER_TOTALS\" (\"CUSTOMER_ID\", \"ORDERS\") as select "
       "customer_id, orders from t;",
       "CREATE OR REPLACE FORCE VIEW\n   \"SALES\".\"V_CUSTOMER_TOTALS\"\n(\n   \"CUSTOMER_ID\",\n   \"ORDERS\"\n) AS\n"
       "SELECT customer_id, orders\n  FROM t;"},
      {10, "RightMargin=50\n",
       "create global temporary table \"SALES\".\"GTT_ORDER_IDS\" (\"ORDER_ID\" number) on commit delete rows;",
       "CREATE GLOBAL TEMPORARY TABLE\n   \"SALES\".\"GTT_ORDER_IDS\"\n(\n   \"ORDER_ID\" number\n)\nON COMMIT DELETE ROWS;"},
      // Where not even the operator fits after a literal too long for any
      // line, it stands on a line of its own before the next long operand.
      {10, "RightMargin=50\n",
       "begin execute immediate 'INSERT INTO tmp_order_totals (customer_id, total) ' || 'SELECT customer_id, "
       "SUM(total_amount) FROM orders GROUP BY customer_id' using p_customer_id; end;\n/",
       "BEGIN\n   EXECUTE IMMEDIATE\n         'INSERT INTO tmp_order_totals (customer_id, total) '\n   ||\n"
       "      'SELECT customer_id, SUM(total_amount) FROM orders GROUP BY customer_id'\n      USING p_customer_id;\n"
       "END;\n/\n"},
      // A "(" glued to a call whose first argument does not fit after it
      // ends its line.
      {10, "RightMargin=55\n",
       "begin if x then begin log_event('month close skipped: orders locked', 2); end; end if; end;\n/",
       "BEGIN\n   IF x\n   THEN\n      BEGIN\n         log_event(\n            'month close skipped: orders locked', 2);\n"
       "      END;\n   END IF;\nEND;\n/\n"},
      // A hint that leaves no room for the first select item: the item
      // begins the next line, lined up with the hint.
      {10, "RightMargin=50\n",
       "select /*+ INDEX(o orders_customer_ix) */ o.order_id from orders o where o.customer_id = :cust_id;",
       "SELECT /*+ INDEX(o orders_customer_ix) */\n       o.order_id\n  FROM orders o\n WHERE o.customer_id = :cust_id;"},
      // Keywords on lines of their own at a narrow margin, the statement
      // under FORALL: what each keyword introduces begins the next line.
      {10, "AssignAlignment=2\nDmlKeywordsLeftAligned=3\nRightMargin=50\n",
       "begin forall k in values of l_pick update products set list_price = list_price * 2 where product_id = "
       "l_ids(k); end;\n/",
       "BEGIN\n   FORALL k IN VALUES OF l_pick\n      UPDATE\n             products\n      SET\n"
       "             list_price = list_price * 2\n      WHERE\n             product_id = l_ids(k);\nEND;\n/\n"},
      // SET on a line of its own far right: its assignments start at half
      // the margin where the first does not fit at the keyword's column.
      {10, "AssignAlignment=2\nDmlKeywordsLeftAligned=3\nRightMargin=50\n",
       "begin if c0 then if c1 then if c2 then if c3 then if c4 then if c5 then if c6 then if c7 then if c8 then "
       "if c9 then update products set list_price = list_price * 2 where product_id = l_ids(k); end if; end if; "
       "end if; end if; end if; end if; end if; end if; end if; end if; end;\n/",
       "BEGIN\n   IF c0\n   THEN\n      IF c1\n      THEN\n         IF c2\n         THEN\n"
       "            IF c3\n            THEN\n               IF c4\n               THEN\n"
       "                  IF c5\n                  THEN\n                     IF c6\n"
       "                     THEN\n                        IF c7\n                        THEN\n"
       "                           IF c8\n                           THEN\n"
       "                              IF c9\n                              THEN\n"
       "                                 UPDATE\n                                        products\n"
       "                                 SET\n                         list_price = list_price\n"
       "                                    * 2\n                                 WHERE\n"
       "                                        product_id\n"
       "                                           =\n"
       "                                        l_ids(k);\n                              END IF;\n"
       "                           END IF;\n                        END IF;\n"
       "                     END IF;\n                  END IF;\n               END IF;\n"
       "            END IF;\n         END IF;\n      END IF;\n   END IF;\nEND;\n/\n"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(LayoutMargin, MultiTableInsert) {
  const Case cases[] = {
      {10, "", "insert all into a (x) values (y) into b values (z) into c select y, z from t;",
       "INSERT ALL\n   INTO a (x) VALUES (y)\n   INTO b VALUES (z)\n   INTO c\nSELECT y, z\n  FROM t;"},
      {10, "",
       "insert first when total_amount > 10000 then into large_orders (order_id, customer_id) values (order_id, "
       "customer_id) when total_amount > 1000 then into medium_orders else into small_orders (order_id) values "
       "(order_id) select order_id, customer_id from orders;",
       "INSERT FIRST\n   WHEN total_amount > 10000 THEN\n      INTO large_orders (order_id, customer_id)\n      VALUES "
       "(order_id, customer_id)\n   WHEN total_amount > 1000 THEN\n      INTO medium_orders\n   ELSE\n"
       "      INTO small_orders (order_id) VALUES (order_id)\nSELECT order_id, customer_id\n  FROM orders;"},
      {10, "", "insert all when status = 'NEW' then into new_orders select * from orders;",
       "INSERT ALL\n   WHEN status = 'NEW' THEN\n      INTO new_orders\nSELECT *\n  FROM orders;"},
      // An INTO with its VALUES that does not fit puts VALUES below INTO.
      {10, "RightMargin=55\n",
       "insert all into sales_by_channel (channel, sale_date, amount) values ('WEB', sale_date, web_amount) "
       "select sale_date, web_amount from t;",
       "INSERT ALL\n   INTO sales_by_channel (channel, sale_date, amount)\n   VALUES ('WEB', sale_date, web_amount)\n"
       "SELECT sale_date, web_amount\n  FROM t;"},
      {10, "DmlKeywordsLeftAligned=3\n", "insert all into a (x) values (y) select y from t;",
       "INSERT ALL\n   INTO a (x) VALUES (y)\nSELECT\n       y\nFROM\n       t;"},
  };
  check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Shapes whose lines cannot all keep their indentation: every line ends
// before the margin (a single token too long for any line aside), and the
// layout is stable.
TEST(LayoutMargin, NoLinePastTheMargin) {
  struct Shape {
    unsigned int language;
    const char* options;
    int margin;
    const char* sql;
  };
  const Shape shapes[] = {
      {30, "RightMargin=60\n", 60,
       "insert into stock values (1, 1301, 2324, 1758, '2013-12-08 15:00:00', '2013-01-01 00:00:00'), (2, 1358, "
       "900, 662, '2013-08-26 22:00:00', '2013-01-01 00:00:00'), (3, 4597, 856, 2675, '2013-06-04 12:00:00', "
       "'2013-01-01 00:00:00');"},
      {30, "RightMargin=100\n", 100,
       "insert into stock values (1, 1301, 2324, 1758, '2013-12-08 15:00:00', '2013-01-01 00:00:00'), (2, 1358, "
       "900, 662, '2013-08-26 22:00:00', '2013-01-01 00:00:00'), (3, 4597, 856, 2675, '2013-06-04 12:00:00', "
       "'2013-01-01 00:00:00'), (4, 3232, 705, 3458, '2013-11-01 11:00:00', '2013-01-01 00:00:00');"},
      {10, "CommaStyle=1\nRightMargin=50\n", 50,
       "select to_number('1,234.50', '9,999.99'), to_date('01-JAN-2024', 'DD-MON-YYYY'), dump(name, 16) from t;"},
      {10, "RightMargin=60\n", 60,
       "begin forall i in 1 .. l_ids.count save exceptions insert into emp_copy (employee_id, last_name, hire_date) "
       "values (l_ids(i), l_names(i), l_dates(i)); end;\n/"},
  };
  for (const Shape& s : shapes) {
    std::string out = format_first_chunk(s.language, s.options, s.sql);
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) EXPECT_LE(line.size(), static_cast<size_t>(s.margin)) << s.sql << "\n" << out;
    EXPECT_EQ(format_first_chunk(s.language, s.options, out), out) << s.sql;
  }
}

}  // namespace
