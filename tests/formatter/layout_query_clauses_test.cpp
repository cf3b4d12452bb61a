// Layouts of query clauses nested in expressions: an analytic function's
// window (OVER) breaks between its PARTITION BY, ORDER BY and frame, lines
// them up after its "(", and keeps each ORDER BY item with its direction
// and NULLS order; PIVOT and UNPIVOT begin a line under their table when
// they do not fit after it, their aggregates, FOR and IN lined up; MODEL
// stands in the keyword column, its clauses and rules lined up after it.
#include <gtest/gtest.h>

#include "formatter/layout_helpers.h"

namespace {

using Case = LayoutCase;

TEST(LayoutQueryClauses, WindowBreaksBetweenItsParts) {
  const char* ranked =
      "select customer_name, order_count, rank() over (partition by region order by total_amount desc nulls last, "
      "customer_name) as sales_rank from sales;";
  const char* running =
      "select region_name, sum(amount) over (partition by region_name order by sold_at rows between unbounded "
      "preceding and current row) as running_total from sales;";
  const Case cases[] = {
      // A window that fits stays on its line.
      {10, "", "select id, rank() over (partition by a order by b desc) as r from t;",
       "SELECT id, RANK() OVER (PARTITION BY a ORDER BY b DESC) AS r\n  FROM t;"},
      {60, "", "select id, rank() over (partition by a order by b desc) as r from t;",
       "SELECT id, rank() OVER (PARTITION BY a ORDER BY b DESC) AS r\n  FROM t;"},
      // One that does not puts each part on a line of its own after "(".
      {10, "", ranked,
       "SELECT customer_name,\n       order_count,\n       RANK() OVER (PARTITION BY region\n"
       "                    ORDER BY total_amount DESC NULLS LAST, customer_name) AS\n          sales_rank\n"
       "  FROM sales;"},
      {60, "", ranked,
       "SELECT customer_name,\n       order_count,\n       rank() OVER (PARTITION BY region\n"
       "                    ORDER BY total_amount DESC NULLS LAST, customer_name) AS\n          sales_rank\n"
       "  FROM sales;"},
      {10, "", running,
       "SELECT region_name,\n       SUM(amount) OVER (PARTITION BY region_name\n                         ORDER BY sold_at\n"
       "                         ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS\n          running_total\n"
       "  FROM sales;"},
      // At margin 60 the ORDER BY list breaks too, its items lined up.
      {10, "RightMargin=60\n", ranked,
       "SELECT customer_name,\n       order_count,\n       RANK() OVER (PARTITION BY region\n"
       "                    ORDER BY total_amount DESC NULLS LAST,\n                             customer_name) AS "
       "sales_rank\n  FROM sales;"},
      {60, "RightMargin=60\n", running,
       "SELECT region_name,\n       sum(amount) OVER (PARTITION BY region_name\n                         ORDER BY sold_at\n"
       "                         ROWS BETWEEN UNBOUNDED PRECEDING\n                            AND CURRENT ROW) AS\n"
       "          running_total\n  FROM sales;"},
      // A window far right: the ORDER BY item keeps its NULLS order.
      {10, "",
       "select xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx, rank() over (partition by region order by total_amount "
       "desc nulls last, other_col asc nulls first) as r from sales;",
       "SELECT xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx,\n       RANK() OVER (PARTITION BY region\n"
       "                    ORDER BY total_amount DESC NULLS LAST,\n                             other_col ASC NULLS "
       "FIRST) AS r\n  FROM sales;"},
      // Without PARTITION BY, and nested in a subquery.
      {10, "",
       "select * from (select id, row_number() over (partition by customer_identifier order by order_date_time "
       "desc nulls last) as rn from orders) where rn = 1;",
       "SELECT *\n  FROM (SELECT id,\n               ROW_NUMBER() OVER (PARTITION BY customer_identifier\n"
       "                                  ORDER BY order_date_time DESC NULLS LAST)\n                  AS rn\n"
       "          FROM orders)\n"
       " WHERE rn = 1;"},
      {10, "RightMargin=60\n",
       "select id, count(*) over () as n, avg(salary) over (order by hire_date rows between 2 preceding and current "
       "row) as moving_avg from t;",
       "SELECT id,\n       COUNT(*) OVER () AS n,\n       AVG(salary) OVER (ORDER BY hire_date\n"
       "                         ROWS BETWEEN 2 PRECEDING AND\n                            CURRENT ROW) AS moving_avg\n  FROM t;"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

TEST(LayoutQueryClauses, PivotAndUnpivot) {
  const Case cases[] = {
      // A clause that fits stays after its table.
      {10, "", "select * from t pivot (sum(a) for b in (1, 2));", "SELECT *\n  FROM t PIVOT (SUM(a) FOR b IN (1, 2));"},
      {10, "",
       "select * from (select department_id, job_id, salary from employees) pivot (sum(salary) as total, count(*) as "
       "cnt for job_id in ('IT_PROG' as it, 'SA_REP' as sales, 'ST_CLERK' as clerk));",
       "SELECT *\n  FROM (SELECT department_id, job_id, salary\n          FROM employees)\n"
       "       PIVOT (SUM(salary) AS total, COUNT(*) AS cnt\n              FOR job_id\n"
       "              IN ('IT_PROG' AS it, 'SA_REP' AS sales, 'ST_CLERK' AS clerk));"},
      {10, "",
       "select * from (select department_id, job_id, salary from employees) pivot xml (sum(salary) as total for "
       "job_id in (select job_id from jobs));",
       "SELECT *\n  FROM (SELECT department_id, job_id, salary\n          FROM employees)\n"
       "       PIVOT XML (SUM(salary) AS total\n                  FOR job_id\n"
       "                  IN (SELECT job_id\n                        FROM jobs));"},
      {10, "",
       "select * from quarterly_sales unpivot exclude nulls (amount for quarter in (q1, q2, q3, q4));",
       "SELECT *\n  FROM quarterly_sales\n       UNPIVOT EXCLUDE NULLS (amount FOR quarter IN (q1, q2, q3, q4));"},
      // The IN list fills its lines, each item whole.
      {10, "",
       "select * from product_prices unpivot include nulls ((price, currency) for tier in ((retail_price, "
       "retail_cur) as 'RETAIL', (list_price, list_cur) as 'LIST'));",
       "SELECT *\n  FROM product_prices\n       UNPIVOT INCLUDE NULLS ((price, currency)\n"
       "                              FOR tier\n"
       "                              IN ((retail_price, retail_cur) AS 'RETAIL',\n"
       "                                  (list_price, list_cur) AS 'LIST'));"},
      {10, "RightMargin=60\n",
       "select * from quarterly_sales unpivot include nulls (amount for quarter in (q1 as 'Q1', q2 as 'Q2', q3 as "
       "'Q3', q4 as 'Q4'));",
       "SELECT *\n  FROM quarterly_sales\n       UNPIVOT INCLUDE NULLS (amount\n"
       "                              FOR quarter\n                              IN (q1 AS 'Q1', q2 AS 'Q2',\n"
       "                                  q3 AS 'Q3', q4 AS 'Q4'));"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

TEST(LayoutQueryClauses, Model) {
  const Case cases[] = {
      {10, "",
       "select year, amount from yearly_sales model partition by (region) dimension by (year) measures (amount, 0 "
       "as growth) ignore nav rules (growth [any] = amount [cv()] * 1.5, amount [year > 2020] = amount [cv()] * "
       "1.02);",
       "SELECT year, amount\n  FROM yearly_sales\n MODEL PARTITION BY (region)\n       DIMENSION BY (year)\n"
       "       MEASURES (amount, 0 AS growth)\n"
       "       IGNORE NAV RULES (growth [ any ] = amount [ CV() ] * 1.5,\n"
       "                         amount [ year > 2020 ] = amount [ CV() ] * 1.02);"},
      // A reference model on lines of its own, the main model after it.
      {10, "",
       "select year, amount from yearly_sales model reference rates on (select year, rate from exchange_rates) "
       "dimension by (year) measures (rate) main m dimension by (year) measures (amount) rules (amount [2024] = "
       "amount [2024] * rates.rate [2024]);",
       "SELECT year, amount\n  FROM yearly_sales\n MODEL REFERENCE rates ON (SELECT year, rate\n"
       "                             FROM exchange_rates)\n          DIMENSION BY (year) MEASURES (rate)\n"
       "       MAIN m\n       DIMENSION BY (year) MEASURES (amount)\n"
       "       RULES (amount [ 2024 ] = amount [ 2024 ] * rates.rate [ 2024 ]);"},
      // One rule a line; the clause after MODEL keeps the keyword column.
      {10, "",
       "select region, yr, amt from yearly_sales model partition by (region) dimension by (yr) measures (amt) rules "
       "(amt [2021] = amt [2020] * 1.05, amt [2022] = amt [2021] * 1.05) order by region, yr;",
       "SELECT region, yr, amt\n  FROM yearly_sales\n MODEL PARTITION BY (region) DIMENSION BY (yr) MEASURES (amt)\n"
       "       RULES (amt [ 2021 ] = amt [ 2020 ] * 1.05,\n              amt [ 2022 ] = amt [ 2021 ] * 1.05)\n"
       " ORDER BY region, yr;"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

}  // namespace
