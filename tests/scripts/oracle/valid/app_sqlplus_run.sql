REM Month-end run driven from SQL*Plus.
SET SERVEROUTPUT ON SIZE UNLIMITED
SET TIMING ON
SET FEEDBACK OFF
SET LINESIZE 180
SET PAGESIZE 100
SET TRIMSPOOL ON
SET VERIFY OFF
WHENEVER SQLERROR EXIT FAILURE ROLLBACK

DEFINE run_month = '2024-01'
ACCEPT cust_id NUMBER PROMPT 'Customer id: '

VARIABLE g_order_id NUMBER
VARIABLE g_status VARCHAR2(20)
VARIABLE g_cur REFCURSOR
VARIABLE g_total NUMBER

COLUMN name FORMAT A30 HEADING 'Customer'
COLUMN total FORMAT 999,999,990.00
BREAK ON region SKIP 1
COMPUTE SUM OF total ON region
TTITLE CENTER 'Month-end report'

PROMPT Creating an order for customer &cust_id

EXEC :g_status := 'NEW'
EXECUTE order_api.create_order(&cust_id, :g_order_id, :g_status)
PRINT g_order_id g_status

BEGIN
  :g_total := order_api.order_total(:g_order_id);
  DBMS_OUTPUT.PUT_LINE('Total: ' || :g_total);
END;
/

DECLARE
  l_month DATE := TO_DATE('&run_month', 'YYYY-MM');
BEGIN
  DBMS_OUTPUT.PUT_LINE('Running month ' || TO_CHAR(l_month, 'Month YYYY'));
  load_staged_orders(p_batch_size => 1000);
  reprice_products('BOOKS', 3);
END;
/

BEGIN
  OPEN :g_cur FOR
    SELECT c.name, SUM(o.total_amount) AS total
      FROM customers c JOIN orders o ON o.customer_id = c.customer_id
     WHERE o.order_date >= TO_DATE('&run_month', 'YYYY-MM')
       AND o.order_date < ADD_MONTHS(TO_DATE('&run_month', 'YYYY-MM'), 1)
     GROUP BY c.name;
END;
/
PRINT g_cur

SELECT c.region, c.name, SUM(o.total_amount) AS total
  FROM customers c JOIN orders o ON o.customer_id = c.customer_id
 WHERE o.customer_id = &&cust_id
 GROUP BY c.region, c.name
 ORDER BY c.region, c.name
/

SPOOL month_end_&run_month..log
SELECT COUNT(*) FROM orders WHERE TO_CHAR(order_date, 'YYYY-MM') = '&run_month';
SPOOL OFF

DECLARE
  CURSOR c_depts IS SELECT department_id, department_name FROM departments;
  l_count PLS_INTEGER;
BEGIN
  FOR d IN c_depts LOOP
    SELECT COUNT(*) INTO l_count FROM employees WHERE department_id = d.department_id;
    DBMS_OUTPUT.PUT_LINE(RPAD(d.department_name, 30) || l_count);
  END LOOP;
END;
/

CLEAR BREAKS
CLEAR COMPUTES
TTITLE OFF
UNDEFINE cust_id
SET SERVEROUTPUT OFF
EXIT SUCCESS
