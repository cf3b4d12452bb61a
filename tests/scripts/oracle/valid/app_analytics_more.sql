-- More reporting: date handling, regular expressions, row generators,
-- partition-extended names, remote objects and XML publishing.

SELECT TRUNC(order_date, 'Q') AS quarter_start,
       ROUND(order_date, 'MONTH') AS nearest_month,
       LAST_DAY(order_date) AS month_end,
       NEXT_DAY(order_date, 'MONDAY') AS next_monday,
       MONTHS_BETWEEN(SYSDATE, order_date) AS months_old,
       order_date + 1/24 AS plus_one_hour,
       order_date + INTERVAL '2:30' HOUR TO MINUTE AS plus_150_min,
       SYSTIMESTAMP - INTERVAL '5' MINUTE AS five_min_ago,
       CAST(order_date AS TIMESTAMP WITH LOCAL TIME ZONE) AS local_ts,
       EXTRACT(TIMEZONE_REGION FROM SYSTIMESTAMP) AS tz_region,
       (SYSTIMESTAMP - CAST(order_date AS TIMESTAMP)) DAY(3) TO SECOND(0) AS age,
       NUMTODSINTERVAL(90, 'MINUTE') AS ninety_min,
       TO_TIMESTAMP_TZ('2024-01-01 10:00 +02:00', 'YYYY-MM-DD HH24:MI TZH:TZM') AS ts_tz,
       TO_CHAR(order_date, 'Day, DD Month YYYY', 'NLS_DATE_LANGUAGE = GERMAN') AS german
  FROM orders
 WHERE order_date >= TRUNC(SYSDATE) - 7;

SELECT REGEXP_SUBSTR(email, '[^@]+', 1, 1) AS mailbox,
       REGEXP_SUBSTR(email, '@(.+)$', 1, 1, 'i', 1) AS domain,
       REGEXP_REPLACE(phone_number, '[^0-9]', '') AS digits,
       REGEXP_INSTR(address, '[0-9]{5}') AS zip_pos,
       REGEXP_COUNT(notes, 'urgent', 1, 'i') AS urgent_count,
       LNNVL(credit_limit > 1000) AS low_or_null,
       WIDTH_BUCKET(credit_limit, 0, 10000, 10) AS bucket,
       INITCAP(LOWER(name)) AS nice_name,
       LPAD(customer_id, 8, '0') AS padded,
       SOUNDEX(name) AS sound
  FROM customers
 WHERE REGEXP_LIKE(email, '^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$');

SELECT TRIM(REGEXP_SUBSTR(:csv, '[^,]+', 1, LEVEL)) AS item
  FROM dual
CONNECT BY REGEXP_SUBSTR(:csv, '[^,]+', 1, LEVEL) IS NOT NULL;

SELECT id, TRIM(REGEXP_SUBSTR(tags, '[^;]+', 1, LEVEL)) AS tag
  FROM articles
CONNECT BY LEVEL <= REGEXP_COUNT(tags, ';') + 1
       AND PRIOR id = id
       AND PRIOR SYS_GUID() IS NOT NULL;

SELECT ADD_MONTHS(DATE '2024-01-01', ROWNUM - 1) AS month_start
  FROM all_objects
 WHERE ROWNUM <= 12;

SELECT * FROM sales PARTITION (sales_q1_2024) s WHERE s.amount > 100;

SELECT * FROM sales PARTITION FOR (DATE '2024-02-15');

SELECT * FROM sales SUBPARTITION (sales_q1_2024_east);

SELECT o.order_id, c.name
  FROM orders@sales_link o
  JOIN customers@crm_link c ON c.customer_id = o.customer_id;

SELECT crm_pkg.customer_name@crm_link(42) FROM dual;

SELECT orders_seq.NEXTVAL, orders_seq.CURRVAL FROM dual;

SELECT COUNT(DISTINCT customer_id) AS buyers, COUNT(ALL status) AS with_status,
       SUM(DISTINCT total_amount) AS distinct_totals
  FROM orders;

SELECT UNIQUE department_id FROM employees;

SELECT DISTINCT e.job_id, j.job_title
  FROM employees e, jobs j
 WHERE j.job_id = e.job_id
   AND (e.department_id, e.job_id) IN ((10, 'AD_ASST'), (20, 'MK_MAN'))
 ORDER BY 1, 2 DESC;

SELECT *
  FROM employees e
 WHERE (e.department_id, e.salary) IN (SELECT department_id, MAX(salary)
                                         FROM employees
                                        GROUP BY department_id);

SELECT department_id, job_id, SUM(salary)
  FROM employees
 GROUP BY GROUPING SETS (ROLLUP (department_id), CUBE (job_id))
 ORDER BY department_id NULLS FIRST, job_id;

SELECT department_id, SUM(salary) AS total
  FROM employees
 GROUP BY department_id
HAVING SUM(salary) > ALL (SELECT AVG(salary) * 10 FROM employees GROUP BY department_id)
 ORDER BY CASE WHEN department_id = 90 THEN 0 ELSE 1 END, total DESC;

SELECT a.order_id, b.order_id AS next_order
  FROM orders a
  LEFT JOIN orders b ON b.customer_id = a.customer_id AND b.order_date > a.order_date
 RIGHT JOIN customers c ON c.customer_id = a.customer_id
 CROSS JOIN (SELECT MAX(order_date) AS max_date FROM orders) m;

SELECT e.last_name, d.department_name
  FROM employees e, departments d
 WHERE d.department_id(+) = e.department_id
   AND d.location_id(+) = 1700
   AND e.commission_pct IS NULL;

SELECT 'It''s ' || name || '''s order' AS phrase,
       q'[O'Brien]' AS irish,
       N'Grüße' AS greeting,
       '' AS empty_string
  FROM customers
 WHERE name LIKE :pattern ESCAPE '\';

SELECT *
  FROM (SELECT department_id, job_id, salary FROM employees)
 PIVOT XML (SUM(salary) AS total FOR job_id IN (ANY));

SELECT *
  FROM (SELECT product_id, channel, amount FROM sales)
 PIVOT (SUM(amount) FOR channel IN ('WEB', 'SHOP'))
 WHERE product_id < 100;

SELECT country, year, sales
  FROM sales_summary
 MODEL RETURN UPDATED ROWS
   PARTITION BY (country)
   DIMENSION BY (year)
   MEASURES (sales)
   RULES AUTOMATIC ORDER (
     sales[2025] = sales[2024] * 1.1,
     sales[2024] = NVL(sales[2024], sales[2023])
   );

SELECT product, year, amount
  FROM sales_summary
 MODEL
   DIMENSION BY (product, year)
   MEASURES (amount)
   RULES SEQUENTIAL ORDER (
     amount[FOR product IN ('A', 'B'), 2025] = amount[CV(), 2024] + 10,
     UPDATE amount[ANY, 2024] = ROUND(amount[CV(), CV()], 0)
   );

SELECT XMLROOT(XMLELEMENT("customers",
                 XMLAGG(XMLELEMENT("customer",
                          XMLCOLATTVAL(c.customer_id AS "id", c.name AS "name"))
                        ORDER BY c.name)),
               VERSION '1.0', STANDALONE YES) AS doc
  FROM customers c;

SELECT XMLCONCAT(XMLELEMENT("a", 1), XMLCOMMENT('generated'), XMLELEMENT("b", 2))
  FROM dual;

SELECT XMLCAST(XMLQUERY('/order/total/text()' PASSING doc RETURNING CONTENT) AS NUMBER) AS total
  FROM order_docs
 WHERE XMLEXISTS('/order[status="NEW"]' PASSING doc);

SELECT VALUE(x).getStringVal()
  FROM order_docs d, TABLE(XMLSEQUENCE(EXTRACT(d.doc, '/order/line'))) x;

SELECT XMLPARSE(DOCUMENT '<a/>' WELLFORMED) FROM dual;

SELECT x.*
  FROM XMLTABLE(XMLNAMESPACES(DEFAULT 'http://example.com/po'),
                '/orders/order'
                PASSING XMLTYPE(:doc)
                COLUMNS seq      FOR ORDINALITY,
                        order_id NUMBER       PATH '@id',
                        customer VARCHAR2(50) PATH 'customer' DEFAULT 'unknown',
                        lines    XMLTYPE      PATH 'lines') x;

SELECT /*+ PARALLEL(o, 4) FULL(o) */ COUNT(*) FROM orders o;

SELECT /*+ LEADING(c o) USE_HASH(o) */ c.name, o.order_id
  FROM customers c, orders o
 WHERE o.customer_id = c.customer_id;

WITH tree (id, parent_id, name, depth) AS (
  SELECT id, parent_id, name, 1 FROM categories WHERE parent_id IS NULL
  UNION ALL
  SELECT c.id, c.parent_id, c.name, t.depth + 1
    FROM categories c JOIN tree t ON c.parent_id = t.id
)
SEARCH DEPTH FIRST BY name SET order_seq
CYCLE id SET is_cycle TO 'Y' DEFAULT 'N'
SELECT LPAD(' ', depth * 2) || name AS indented FROM tree ORDER BY order_seq;

WITH
  q1 AS (SELECT customer_id, SUM(total_amount) AS total FROM orders GROUP BY customer_id),
  q2 AS (SELECT customer_id, total, NTILE(10) OVER (ORDER BY total DESC) AS decile FROM q1)
SELECT c.name, q2.total, q2.decile
  FROM q2 JOIN customers c ON c.customer_id = q2.customer_id
 WHERE q2.decile = 1;

SELECT order_id,
       CASE
         WHEN total_amount IS NULL THEN 'none'
         WHEN total_amount < 100 THEN
           CASE status WHEN 'NEW' THEN 'small new' ELSE 'small' END
         ELSE 'large'
       END AS bucket,
       (SELECT MAX(p.paid_at) FROM payments p WHERE p.order_id = o.order_id) AS paid_at
  FROM orders o
 WHERE o.status IN ('NEW', 'HOLD')
    OR (o.status = 'SHIPPED' AND o.ship_date > SYSDATE - 1);

SELECT employee_id, salary,
       SUM(salary) OVER (ORDER BY employee_id ROWS UNBOUNDED PRECEDING) AS running,
       AVG(salary) OVER (PARTITION BY department_id ORDER BY hire_date
                         RANGE BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS avg_so_far,
       MAX(salary) OVER (PARTITION BY department_id ORDER BY hire_date
                         ROWS BETWEEN 1 FOLLOWING AND 3 FOLLOWING) AS next_three_max,
       NTH_VALUE(salary, 2) FROM FIRST IGNORE NULLS
         OVER (PARTITION BY department_id ORDER BY salary DESC
               ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) AS second_highest,
       MEDIAN(salary) OVER (PARTITION BY department_id) AS dept_median,
       COUNT(*) OVER () AS total_rows,
       REGR_SLOPE(salary, employee_id) OVER () AS slope,
       CORR(salary, commission_pct) OVER (PARTITION BY job_id) AS corr_pct
  FROM employees;
