-- Ad-hoc queries from the support desk: predicates of every kind, literals,
-- joins, collection tables, flashback versions, MODEL and PIVOT variants.

SELECT * FROM employees WHERE hire_date > DATE '2020-01-01' AND ROWNUM <= 5 ORDER BY hire_date;

SELECT e.*
  FROM employees e
 WHERE e.salary > (SELECT AVG(salary) FROM employees WHERE department_id = e.department_id);

INSERT INTO top_customers (customer_id)
WITH ranked AS (SELECT customer_id, RANK() OVER (ORDER BY total DESC) AS rnk FROM customer_totals)
SELECT customer_id FROM ranked WHERE rnk <= 10;

UPDATE customers c
   SET c.segment = (WITH t AS (SELECT SUM(total_amount) AS total FROM orders o WHERE o.customer_id = c.customer_id)
                    SELECT CASE WHEN total > 10000 THEN 'GOLD' ELSE 'STANDARD' END FROM t)
 WHERE c.status = 'ACTIVE';

MERGE INTO customer_totals ct
USING (WITH totals AS (SELECT customer_id, SUM(total_amount) AS total FROM orders GROUP BY customer_id)
       SELECT customer_id, total FROM totals) s
   ON (ct.customer_id = s.customer_id)
 WHEN MATCHED THEN UPDATE SET ct.total = s.total
 WHEN NOT MATCHED THEN INSERT (customer_id, total) VALUES (s.customer_id, s.total);

SELECT c.customer_id
  FROM customers c
 WHERE EXISTS (WITH recent AS (SELECT customer_id FROM orders WHERE order_date > SYSDATE - 30)
               SELECT 1 FROM recent r WHERE r.customer_id = c.customer_id);

CREATE OR REPLACE VIEW recent_orders_v AS
  WITH recent AS (SELECT * FROM orders WHERE order_date > SYSDATE - 30)
  SELECT order_id, customer_id, total_amount FROM recent;

DELETE FROM order_lines WHERE (order_id, line_no) IN (SELECT order_id, line_no FROM cancelled_lines);

SELECT * FROM orders WHERE customer_id = :1 AND status = :"Status";

SELECT TO_CHAR(1234.5, '9G999D99', 'NLS_NUMERIC_CHARACTERS='',.''') AS formatted FROM dual;

SELECT CAST(NULL AS VARCHAR2(10)) AS empty_text, CAST('1.5' AS NUMBER(5,2)) AS num, CAST(SYSDATE AS DATE) AS today
  FROM dual;

SELECT TRIM(' x '), TRIM(BOTH 'x' FROM 'xax'), TRIM(TRAILING FROM 'a  '), LTRIM(reference, '0')
  FROM orders;

SELECT CONVERT(name, 'US7ASCII', 'WE8ISO8859P1'), TRANSLATE(name USING NCHAR_CS), CHR(196 USING NCHAR_CS)
  FROM customers;

SELECT SYS_EXTRACT_UTC(SYSTIMESTAMP), TZ_OFFSET('Europe/Berlin'), DUMP(name, 16), VSIZE(name)
  FROM customers;

SELECT reading_id FROM sensor_readings WHERE value IS NAN OR value IS INFINITE;

SELECT order_id
  FROM orders
 WHERE total_amount NOT BETWEEN 1 AND 2
   AND reference NOT LIKE 'TMP%'
   AND status NOT IN ('CANCELLED', 'HOLD')
   AND ship_date IS NOT NULL
   AND NOT status = 'X';

SELECT order_id
  FROM orders
 WHERE customer_id = ANY (SELECT customer_id FROM vip_customers)
    OR total_amount > SOME (1000, 2000)
    OR customer_id <> ALL (SELECT customer_id FROM blocked_customers);

SELECT order_id FROM orders WHERE status != 'A' AND status ^= 'B' AND status <> 'C';

SELECT DECODE(SIGN(total_amount - 1000), 1, 'above', -1, 'below', 'equal') AS band FROM orders;

SELECT quantity || ' x ' || unit_price AS label, quantity * unit_price - discount / 100 AS net,
       -discount AS neg, MOD(quantity, 12) AS loose, POWER(quantity, 2) AS sq, SQRT(quantity) AS root
  FROM order_lines;

SELECT TO_NUMBER('1,234.50', '9,999.99'), TO_DATE('01-JAN-2024', 'DD-MON-YYYY') FROM dual;

SELECT o.*, ROWID FROM orders o;

SELECT order_id FROM orders ORDER BY order_date ASC NULLS LAST, total_amount DESC NULLS FIRST;

SELECT status, COUNT(*) FROM orders GROUP BY status HAVING COUNT(*) > 1 ORDER BY COUNT(*) DESC;

SELECT 1 FROM dual WHERE SYSDATE BETWEEN TRUNC(SYSDATE) AND TRUNC(SYSDATE) + 1 - 1/86400;

SELECT SYSDATE - INTERVAL '1' YEAR, SYSDATE + INTERVAL '3' MONTH, INTERVAL '10' SECOND,
       INTERVAL '1 02:03:04.5' DAY TO SECOND(1), INTERVAL '123-2' YEAR(3) TO MONTH,
       TIMESTAMP '2024-01-01 00:00:00.000'
  FROM dual;

SELECT 1e10, 1.5e-3, 0.5, .5, 5., 1.0f, 2.0d FROM dual;

SELECT o.order_id
  FROM orders o
  JOIN customers c ON c.customer_id = o.customer_id
  JOIN countries k ON k.code = c.country
  LEFT JOIN regions r ON r.region_id = k.region_id;

SELECT * FROM order_lines INNER JOIN orders USING (order_id);

SELECT * FROM (orders o JOIN customers c ON c.customer_id = o.customer_id);

SELECT * FROM orders NATURAL LEFT OUTER JOIN order_status_names;

SELECT c.contact_id, t.COLUMN_VALUE FROM contacts c, TABLE(c.tags) t;

SELECT COLUMN_VALUE FROM TABLE(sys.odcinumberlist(1, 2, 3));

SELECT * FROM THE (SELECT tags FROM contacts WHERE contact_id = 1);

SELECT * FROM TABLE(SELECT c.tags FROM contacts c WHERE c.contact_id = 1);

SELECT * FROM orders VERSIONS BETWEEN SCN MINVALUE AND MAXVALUE WHERE order_id = 1;

SELECT * FROM orders AS OF TIMESTAMP TO_TIMESTAMP('2024-01-01 10:00', 'YYYY-MM-DD HH24:MI') o;

SELECT ORA_ROWSCN, SCN_TO_TIMESTAMP(ORA_ROWSCN) FROM orders;

SELECT *
  FROM (SELECT channel, region, amount FROM sales)
 PIVOT (SUM(amount) AS total, AVG(amount) AS average
        FOR (channel, region) IN (('WEB', 'EU') AS web_eu, ('SHOP', 'US') AS shop_us));

SELECT *
  FROM product_prices
UNPIVOT ((price, currency) FOR tier IN ((retail_price, retail_cur) AS 'RETAIL', (list_price, list_cur) AS 'LIST'));

SELECT * FROM quarterly_sales UNPIVOT EXCLUDE NULLS (amount FOR quarter IN (q1, q2, q3, q4));

SELECT year, amount
  FROM yearly_sales
 MODEL PARTITION BY (region) DIMENSION BY (year) MEASURES (amount, 0 AS growth) IGNORE NAV
   RULES (growth[ANY] = PRESENTV(amount[CV() - 1], amount[CV()] - amount[CV() - 1], 0),
          amount[year > 2020] = amount[CV()] * 1.02);

SELECT year, amount
  FROM yearly_sales
 MODEL REFERENCE rates ON (SELECT year, rate FROM exchange_rates) DIMENSION BY (year) MEASURES (rate)
   MAIN m DIMENSION BY (year) MEASURES (amount)
   RULES (amount[2024] = amount[2024] * rates.rate[2024]);

SELECT day_no, amount
  FROM daily_plan
 MODEL DIMENSION BY (day_no) MEASURES (amount)
   RULES (amount[FOR day_no FROM 1 TO 10 INCREMENT 1] = 0);

SELECT id FROM categories CONNECT BY id = PRIOR parent_id START WITH id = 5;

SELECT CONNECT_BY_ROOT id AS root_id, SYS_CONNECT_BY_PATH(name, ' > ') AS path
  FROM categories
 WHERE CONNECT_BY_ISLEAF = 1
 START WITH parent_id IS NULL
CONNECT BY NOCYCLE PRIOR id = parent_id;

SELECT region, GROUPING_ID(region, country), GROUP_ID()
  FROM sales_by_location
 GROUP BY region, CUBE (country, city)
HAVING GROUPING(region) = 0;

SELECT region FROM sales_by_location GROUP BY ROLLUP ((region, country), city);

SELECT COUNT(*) FROM employees WHERE department_id = 10 GROUP BY ();

SELECT FIRST_VALUE(salary IGNORE NULLS) OVER (ORDER BY hire_date) FROM employees;

SELECT LAG(salary, 1) IGNORE NULLS OVER (ORDER BY hire_date) FROM employees;

SELECT MAX(salary) KEEP (DENSE_RANK FIRST ORDER BY hire_date DESC) OVER (PARTITION BY department_id)
  FROM employees;

SELECT STATS_MODE(department_id) FROM employees;

SELECT RTRIM(XMLAGG(XMLELEMENT(e, last_name, ',').EXTRACT('//text()') ORDER BY last_name).GetClobVal(), ',')
  FROM employees;

-- Support desk, second batch.

MERGE INTO customers t USING stage_customers s ON (t.customer_id = s.customer_id)
 WHEN MATCHED THEN UPDATE SET t.name = s.name
 LOG ERRORS INTO err$_customers ('merge') REJECT LIMIT 10;

LOCK TABLE sales PARTITION (sales_2024) IN ROW EXCLUSIVE MODE;

SELECT * FROM orders WHERE order_id = ANY (SELECT COLUMN_VALUE FROM TABLE(:ids));

SELECT * FROM contacts c WHERE 'vip' MEMBER OF c.tags;

SELECT * FROM orders ORDER BY DBMS_RANDOM.VALUE;

SELECT * FROM orders SAMPLE BLOCK (1);

SELECT CASE WHEN EXISTS (SELECT 1 FROM payments p WHERE p.order_id = o.order_id) THEN 'paid' ELSE 'open' END FROM orders o;

SELECT (SELECT COUNT(*) FROM orders) + 1 AS next_no FROM dual;

SELECT * FROM orders WHERE NOT (status = 'NEW' OR status = 'HOLD');

(SELECT customer_id FROM orders UNION SELECT customer_id FROM invoices) MINUS SELECT customer_id FROM blocked_customers;

SELECT * FROM (SELECT * FROM orders ORDER BY order_date DESC) WHERE ROWNUM <= 10 ORDER BY total_amount;

SELECT a.order_id FROM orders a, order_lines b WHERE a.order_id = b.order_id(+) AND b.quantity(+) > 0;

SELECT e.last_name FROM employees e WHERE e.hire_date >= ADD_MONTHS(SYSDATE, -12) AND e.department_id IN (SELECT department_id FROM departments d WHERE d.location_id IN (SELECT location_id FROM locations WHERE country_id = 'US'));

SELECT COUNT(CASE WHEN status = 'NEW' THEN 1 END) AS new_orders, SUM(DECODE(status, 'SHIPPED', 1, 0)) AS shipped FROM orders;

SELECT SUBSTR(name, 1, 10) name10, LENGTH(name) len, UPPER(name) up, INSTR(name, ' ', -1) lastspace FROM customers;

SELECT * FROM orders WHERE TRUNC(order_date) = TRUNC(SYSDATE) - 1;

SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS'), TO_CHAR(SYSTIMESTAMP, 'YYYY-MM-DD"T"HH24:MI:SS.FF3TZH:TZM') FROM dual;

SELECT order_id, total_amount, AVG(total_amount) OVER (ORDER BY order_date RANGE BETWEEN INTERVAL '7' DAY PRECEDING AND INTERVAL '7' DAY FOLLOWING) FROM orders;

SELECT NVL(MAX(order_id), 0) + 1 INTO :next_id FROM orders;

SELECT status, COUNT(*) cnt FROM orders GROUP BY status ORDER BY cnt DESC;

SELECT * FROM v$session WHERE username IS NOT NULL;

SELECT * FROM sys.dba_objects WHERE object_name LIKE 'ORD%';

SELECT * FROM "Mixed Case Table" WHERE "Column One" = 1;

SELECT name FROM customers WHERE name = 'O''Reilly' OR name LIKE '%\_%' ESCAPE '\';

