-- Reporting queries of the sales data mart: analytic functions, subquery
-- factoring, hierarchies, grouping sets, pivots, MODEL and flashback.

SELECT employee_id, department_id, salary,
       RANK() OVER (PARTITION BY department_id ORDER BY salary DESC) AS salary_rank,
       DENSE_RANK() OVER (PARTITION BY department_id ORDER BY salary DESC) AS dense_rank,
       ROW_NUMBER() OVER (ORDER BY hire_date, employee_id) AS seq,
       SUM(salary) OVER (PARTITION BY department_id) AS dept_total,
       ROUND(RATIO_TO_REPORT(salary) OVER (PARTITION BY department_id), 4) AS share,
       AVG(salary) OVER (ORDER BY hire_date ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       SUM(salary) OVER (ORDER BY hire_date RANGE BETWEEN INTERVAL '30' DAY PRECEDING AND CURRENT ROW) AS last_30_days,
       COUNT(*) OVER (ORDER BY salary RANGE BETWEEN 1000 PRECEDING AND 1000 FOLLOWING) AS similar_pay,
       LAG(salary, 1, 0) OVER (PARTITION BY department_id ORDER BY hire_date) AS prev_salary,
       LEAD(hire_date) OVER (PARTITION BY department_id ORDER BY hire_date) AS next_hire,
       FIRST_VALUE(last_name) OVER (PARTITION BY department_id ORDER BY salary DESC
                                    ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) AS top_earner,
       LAST_VALUE(last_name IGNORE NULLS) OVER (ORDER BY hire_date) AS last_hired,
       NTILE(4) OVER (ORDER BY salary) AS quartile,
       PERCENT_RANK() OVER (PARTITION BY department_id ORDER BY salary) AS pct_rank,
       CUME_DIST() OVER (ORDER BY salary) AS cume
  FROM employees
 WHERE department_id IS NOT NULL
 ORDER BY department_id, salary_rank;

SELECT department_id,
       MIN(salary) KEEP (DENSE_RANK FIRST ORDER BY hire_date) AS first_hire_salary,
       MAX(salary) KEEP (DENSE_RANK LAST ORDER BY hire_date) AS last_hire_salary,
       LISTAGG(last_name, ', ') WITHIN GROUP (ORDER BY last_name) AS staff,
       PERCENTILE_CONT(0.5) WITHIN GROUP (ORDER BY salary) AS median_salary,
       PERCENTILE_DISC(0.9) WITHIN GROUP (ORDER BY salary DESC) AS p90,
       RANK(5000) WITHIN GROUP (ORDER BY salary) AS rank_of_5000,
       STDDEV(salary) AS sd, VARIANCE(salary) AS var,
       MEDIAN(salary) AS med
  FROM employees
 GROUP BY department_id
HAVING COUNT(*) > 1;

SELECT department_id, job_id,
       LISTAGG(last_name, ';') WITHIN GROUP (ORDER BY hire_date)
         OVER (PARTITION BY department_id) AS dept_staff
  FROM employees;

WITH dept_costs AS (
       SELECT d.department_name, SUM(e.salary) AS dept_total
         FROM employees e JOIN departments d ON e.department_id = d.department_id
        GROUP BY d.department_name),
     avg_cost AS (
       SELECT SUM(dept_total) / COUNT(*) AS avg_total FROM dept_costs)
SELECT *
  FROM dept_costs
 WHERE dept_total > (SELECT avg_total FROM avg_cost)
 ORDER BY department_name;

WITH recent_orders AS (
  SELECT /*+ MATERIALIZE */ order_id, customer_id, total_amount
    FROM orders
   WHERE order_date >= ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -3)
)
SELECT c.name, COUNT(r.order_id) AS orders, NVL(SUM(r.total_amount), 0) AS revenue
  FROM customers c LEFT OUTER JOIN recent_orders r ON r.customer_id = c.customer_id
 GROUP BY c.name
 ORDER BY revenue DESC NULLS LAST;

SELECT LPAD(' ', 2 * (LEVEL - 1)) || last_name AS org_chart,
       employee_id, manager_id, LEVEL,
       SYS_CONNECT_BY_PATH(last_name, '/') AS path,
       CONNECT_BY_ROOT last_name AS top_boss,
       CONNECT_BY_ISLEAF AS is_leaf
  FROM employees
 START WITH manager_id IS NULL
CONNECT BY PRIOR employee_id = manager_id
 ORDER SIBLINGS BY last_name;

SELECT employee_id, manager_id, LEVEL, CONNECT_BY_ISCYCLE AS in_cycle
  FROM employees
 WHERE department_id = 80
CONNECT BY NOCYCLE PRIOR employee_id = manager_id AND LEVEL <= 4
 START WITH employee_id = 100;

SELECT LEVEL AS day_no, TRUNC(SYSDATE) + LEVEL - 1 AS calendar_date
  FROM dual
CONNECT BY LEVEL <= 31;

SELECT category_id, parent_id, name
  FROM categories
 START WITH parent_id IS NULL
CONNECT BY parent_id = PRIOR category_id;

SELECT department_id, job_id, SUM(salary) AS total,
       GROUPING(department_id) AS g_dept, GROUPING(job_id) AS g_job,
       GROUPING_ID(department_id, job_id) AS gid
  FROM employees
 GROUP BY ROLLUP (department_id, job_id);

SELECT channel_id, product_id, TO_CHAR(sale_date, 'YYYY') AS year, SUM(amount) AS amount
  FROM sales
 GROUP BY CUBE (channel_id, product_id, TO_CHAR(sale_date, 'YYYY'));

SELECT region, country, city, SUM(amount) AS amount
  FROM sales_by_location
 GROUP BY GROUPING SETS ((region, country, city), (region, country), region, ());

SELECT region, SUM(amount)
  FROM sales_by_location
 GROUP BY region, ROLLUP (country, city);

SELECT *
  FROM (SELECT department_id, job_id, salary FROM employees)
 PIVOT (SUM(salary) AS total, COUNT(*) AS cnt
        FOR job_id IN ('IT_PROG' AS it, 'SA_REP' AS sales, 'ST_CLERK' AS clerk));

SELECT *
  FROM (SELECT TO_CHAR(order_date, 'Q') AS quarter, region, total_amount FROM orders_v)
 PIVOT (SUM(total_amount) FOR quarter IN ('1' AS q1, '2' AS q2, '3' AS q3, '4' AS q4))
 ORDER BY region;

SELECT *
  FROM quarterly_sales
UNPIVOT INCLUDE NULLS (amount FOR quarter IN (q1 AS 'Q1', q2 AS 'Q2', q3 AS 'Q3', q4 AS 'Q4'));

SELECT product_id, measure, value
  FROM product_stats
UNPIVOT ((value) FOR measure IN ((units_sold) AS 'UNITS', (returns) AS 'RETURNS'));

SELECT country, product, year, sales
  FROM sales_view
 WHERE country IN ('Italy', 'Spain')
 MODEL
   PARTITION BY (country)
   DIMENSION BY (product, year)
   MEASURES (sales)
   RULES UPSERT (
     sales['Bounce', 2002] = sales['Bounce', 2001] * 1.1,
     sales['Y Box', 2002] = AVG(sales)['Y Box', year BETWEEN 1999 AND 2001],
     sales[ANY, 2003] = sales[CV(product), 2002] * 1.05
   )
 ORDER BY country, product, year;

SELECT month_no, forecast
  FROM dual
 MODEL
   DIMENSION BY (0 AS month_no)
   MEASURES (100 AS forecast)
   RULES ITERATE (11) (
     forecast[ITERATION_NUMBER + 1] = forecast[ITERATION_NUMBER] * 1.02
   );

SELECT order_id, status, total_amount
  FROM orders AS OF TIMESTAMP (SYSTIMESTAMP - INTERVAL '15' MINUTE)
 WHERE order_id = 42;

SELECT order_id, status
  FROM orders AS OF SCN 1234567
 WHERE customer_id = 7;

SELECT versions_startscn, versions_endscn, versions_operation, versions_xid,
       order_id, status
  FROM orders VERSIONS BETWEEN TIMESTAMP SYSTIMESTAMP - INTERVAL '1' HOUR AND SYSTIMESTAMP
 WHERE order_id = 42
 ORDER BY versions_startscn;

SELECT e.last_name, d.department_name, l.city
  FROM employees e, departments d, locations l
 WHERE e.department_id = d.department_id(+)
   AND d.location_id = l.location_id(+)
   AND e.salary > 3000;

SELECT e.last_name, d.department_name
  FROM employees e
  FULL OUTER JOIN departments d ON d.department_id = e.department_id
 WHERE e.employee_id IS NULL OR d.department_id IS NULL;

SELECT d.department_name, e.last_name
  FROM departments d
  LEFT JOIN employees e PARTITION BY (e.job_id) ON e.department_id = d.department_id;

SELECT e.last_name, j.job_title
  FROM employees e NATURAL JOIN jobs j;

SELECT e.last_name, d.department_name
  FROM employees e JOIN departments d USING (department_id)
 WHERE location_id = 1700;

SELECT product_id FROM inventories
UNION
SELECT product_id FROM order_items
MINUS
SELECT product_id FROM discontinued_products
INTERSECT
SELECT product_id FROM product_information
UNION ALL
SELECT product_id FROM special_orders;

SELECT c.customer_id, c.name,
       (SELECT COUNT(*) FROM orders o WHERE o.customer_id = c.customer_id) AS order_count,
       (SELECT MAX(o.order_date) FROM orders o WHERE o.customer_id = c.customer_id) AS last_order
  FROM customers c
 WHERE EXISTS (SELECT 1 FROM orders o WHERE o.customer_id = c.customer_id AND o.status = 'NEW')
   AND c.customer_id NOT IN (SELECT customer_id FROM blocked_customers WHERE customer_id IS NOT NULL)
   AND c.credit_limit > ALL (SELECT credit_limit FROM customers WHERE country = 'DE')
   AND c.rating = ANY ('A', 'B');

SELECT *
  FROM (SELECT o.*, ROW_NUMBER() OVER (ORDER BY o.total_amount DESC) AS rn
          FROM orders o)
 WHERE rn BETWEEN 11 AND 20;

SELECT *
  FROM (SELECT order_id, total_amount FROM orders ORDER BY total_amount DESC)
 WHERE ROWNUM <= 10;

SELECT name, value, type, status, "DATE", level_code
  FROM app_settings
 WHERE type = 'SYSTEM' AND status = 'ACTIVE';

SELECT s.name, s.value, s.description, s.comments
  FROM app_settings s
 WHERE s.name LIKE 'MAIL\_%' ESCAPE '\'
   AND REGEXP_LIKE(s.value, '^[0-9]+$')
   AND s.type IN (SELECT t.type FROM setting_types t);

SELECT XMLELEMENT("order",
         XMLATTRIBUTES(o.order_id AS "id", o.status AS "status"),
         XMLELEMENT("customer", c.name),
         XMLFOREST(o.order_date AS "date", o.total_amount AS "total"),
         XMLAGG(XMLELEMENT("line", XMLATTRIBUTES(l.line_no AS "no"), l.product_id)
                ORDER BY l.line_no)) AS order_xml
  FROM orders o
  JOIN customers c ON c.customer_id = o.customer_id
  JOIN order_lines l ON l.order_id = o.order_id
 GROUP BY o.order_id, o.status, c.name, o.order_date, o.total_amount;

SELECT EXTRACTVALUE(x.doc, '/order/@id') AS order_id,
       EXTRACT(x.doc, '/order/customer').getStringVal() AS customer,
       XMLQUERY('/order/line' PASSING x.doc RETURNING CONTENT) AS lines
  FROM order_docs x
 WHERE EXISTSNODE(x.doc, '/order[@status="NEW"]') = 1;

SELECT t.line_no, t.product_id
  FROM order_docs d,
       XMLTABLE('/order/line' PASSING d.doc
                COLUMNS line_no    NUMBER       PATH '@no',
                        product_id VARCHAR2(20) PATH 'text()') t;

SELECT XMLSERIALIZE(CONTENT XMLTYPE('<a>1</a>') AS CLOB) FROM dual;

SELECT DECODE(status, 'NEW', 1, 'SHIPPED', 2, 0) AS status_code,
       NVL2(ship_date, 'shipped', 'open') AS shipping,
       COALESCE(ship_date, promised_date, order_date) AS relevant_date,
       NULLIF(total_amount, 0) AS nonzero_total,
       EXTRACT(YEAR FROM order_date) AS order_year,
       TO_CHAR(order_date, 'YYYY-MM-DD"T"HH24:MI:SS') AS iso_date,
       CAST(total_amount AS NUMBER(10)) AS rounded,
       TRIM(LEADING '0' FROM reference) AS ref,
       order_date AT TIME ZONE 'UTC' AS utc_date,
       SYSDATE - order_date AS age_days,
       TRUNC(order_date, 'IW') AS week_start
  FROM orders;

SELECT order_id, total_amount
  FROM orders SAMPLE (10) SEED (42);

SELECT /*+ INDEX(o orders_customer_ix) */ o.order_id
  FROM orders o
 WHERE o.customer_id = :cust_id
   FOR UPDATE OF o.status WAIT 5;

SELECT ROWID, ROWNUM, order_id FROM orders WHERE ROWID = CHARTOROWID('AAAR3sAAEAAAACXAAA');

SELECT department_id,
       CAST(COLLECT(last_name ORDER BY hire_date) AS tag_list_t) AS names_by_seniority
  FROM employees
 GROUP BY department_id;
