-- Sales engine package: order import, pricing, reporting feeds.
-- Deployed by deploy_sales.sql after the schema baseline.

CREATE OR REPLACE PACKAGE sales_engine
AUTHID DEFINER
AS
  -- Types shared with the reporting layer.
  TYPE t_order_rec IS RECORD (
    order_id    orders.order_id%TYPE,
    customer_id orders.customer_id%TYPE,
    order_date  orders.order_date%TYPE,
    total       orders.total%TYPE
  );
  TYPE t_order_tab  IS TABLE OF t_order_rec;
  TYPE t_id_tab     IS TABLE OF NUMBER INDEX BY PLS_INTEGER;
  TYPE t_name_map   IS TABLE OF VARCHAR2(200) INDEX BY VARCHAR2(30);
  TYPE t_rev_row    IS RECORD (region VARCHAR2(4), month DATE, revenue NUMBER);
  TYPE t_rev_tab    IS TABLE OF t_rev_row;
  TYPE t_order_cur  IS REF CURSOR RETURN orders%ROWTYPE;

  c_batch_size CONSTANT PLS_INTEGER := 500;
  g_trace      BOOLEAN := FALSE;

  e_order_locked EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_order_locked, -54);

  PROCEDURE import_orders (p_batch_id IN NUMBER, p_rows OUT PLS_INTEGER);
  PROCEDURE reprice (p_ids IN t_id_tab, p_pct IN NUMBER DEFAULT 0);
  FUNCTION open_orders (p_customer_id IN NUMBER) RETURN SYS_REFCURSOR;
  FUNCTION revenue_feed (p_from DATE, p_to DATE) RETURN t_rev_tab PIPELINED;
  FUNCTION orders_of (p_cur t_order_cur) RETURN t_order_tab PIPELINED;
  PROCEDURE log_event (p_text IN VARCHAR2, p_level IN PLS_INTEGER := 1);
  FUNCTION count_rows (p_table IN VARCHAR2, p_where IN VARCHAR2 DEFAULT NULL) RETURN NUMBER;
  PROCEDURE close_month (p_month IN DATE);
END sales_engine;
/

CREATE OR REPLACE PACKAGE BODY sales_engine
AS
  g_names t_name_map;

  CURSOR c_pending (cp_batch NUMBER) IS
    SELECT s.order_id, s.customer_id, s.order_date, s.total
      FROM stg_orders s
     WHERE s.batch_id = cp_batch
       AND NOT EXISTS (SELECT 1 FROM orders o WHERE o.order_id = s.order_id);

  PROCEDURE log_event (p_text IN VARCHAR2, p_level IN PLS_INTEGER := 1)
  IS
    PRAGMA AUTONOMOUS_TRANSACTION;
  BEGIN
    INSERT INTO app_log (id, logged_at, lvl, text)
    VALUES (app_log_seq.NEXTVAL, SYSTIMESTAMP, p_level, SUBSTR(p_text, 1, 4000));
    COMMIT;
  EXCEPTION
    WHEN OTHERS THEN
      ROLLBACK;
  END log_event;

  PROCEDURE import_orders (p_batch_id IN NUMBER, p_rows OUT PLS_INTEGER)
  IS
    l_rows     t_order_tab;
    l_errors   PLS_INTEGER;
    e_dml_errors EXCEPTION;
    PRAGMA EXCEPTION_INIT(e_dml_errors, -24381);
  BEGIN
    p_rows := 0;
    OPEN c_pending(p_batch_id);
    LOOP
      FETCH c_pending BULK COLLECT INTO l_rows LIMIT c_batch_size;
      EXIT WHEN l_rows.COUNT = 0;

      BEGIN
        FORALL i IN 1 .. l_rows.COUNT SAVE EXCEPTIONS
          INSERT INTO orders (order_id, customer_id, order_date, total, status)
          VALUES (l_rows(i).order_id, l_rows(i).customer_id, l_rows(i).order_date,
                  l_rows(i).total, 'NEW');
      EXCEPTION
        WHEN e_dml_errors THEN
          l_errors := SQL%BULK_EXCEPTIONS.COUNT;
          FOR j IN 1 .. l_errors LOOP
            log_event('import ' || p_batch_id || ': row '
                      || SQL%BULK_EXCEPTIONS(j).ERROR_INDEX || ' failed with '
                      || SQLERRM(-SQL%BULK_EXCEPTIONS(j).ERROR_CODE), 3);
          END LOOP;
      END;
      p_rows := p_rows + l_rows.COUNT;
    END LOOP;
    CLOSE c_pending;

    DELETE FROM stg_orders WHERE batch_id = p_batch_id
    RETURNING COUNT(*) INTO l_errors;
  EXCEPTION
    WHEN OTHERS THEN
      IF c_pending%ISOPEN THEN
        CLOSE c_pending;
      END IF;
      log_event(DBMS_UTILITY.FORMAT_ERROR_BACKTRACE, 4);
      RAISE;
  END import_orders;

  PROCEDURE reprice (p_ids IN t_id_tab, p_pct IN NUMBER DEFAULT 0)
  IS
    TYPE t_total_tab IS TABLE OF orders.total%TYPE INDEX BY PLS_INTEGER;
    l_new_totals t_total_tab;
    l_idx PLS_INTEGER;
  BEGIN
    IF p_ids.COUNT = 0 THEN
      RETURN;
    END IF;

    FORALL i IN INDICES OF p_ids
      UPDATE orders
         SET total = ROUND(total * (1 + p_pct / 100), 2)
       WHERE order_id = p_ids(i)
      RETURNING total BULK COLLECT INTO l_new_totals;

    l_idx := l_new_totals.FIRST;
    WHILE l_idx IS NOT NULL LOOP
      IF l_new_totals(l_idx) < 0 THEN
        RAISE_APPLICATION_ERROR(-20010, 'negative total after repricing');
      END IF;
      l_idx := l_new_totals.NEXT(l_idx);
    END LOOP;
  END reprice;

  FUNCTION open_orders (p_customer_id IN NUMBER) RETURN SYS_REFCURSOR
  IS
    l_cur SYS_REFCURSOR;
  BEGIN
    OPEN l_cur FOR
      SELECT order_id, order_date, total,
             SUM(total) OVER (ORDER BY order_date
                              ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) running_total,
             RANK() OVER (PARTITION BY TRUNC(order_date, 'MM') ORDER BY total DESC NULLS LAST) month_rank,
             LAG(total, 1, 0) OVER (ORDER BY order_date) prev_total,
             FIRST_VALUE(order_date) OVER (PARTITION BY customer_id ORDER BY order_date) first_order
        FROM orders
       WHERE customer_id = p_customer_id
         AND status IN ('NEW', 'HOLD')
       ORDER BY order_date;
    RETURN l_cur;
  END open_orders;

  FUNCTION revenue_feed (p_from DATE, p_to DATE) RETURN t_rev_tab PIPELINED
  IS
    l_row t_rev_row;
  BEGIN
    FOR r IN (SELECT l.region, TRUNC(o.order_date, 'MM') month,
                     SUM(l.qty * l.unit_price) revenue
                FROM orders o
                JOIN order_lines l ON l.order_id = o.order_id
               WHERE o.order_date >= p_from
                 AND o.order_date <  p_to
               GROUP BY ROLLUP (l.region, TRUNC(o.order_date, 'MM')))
    LOOP
      l_row.region  := NVL(r.region, 'ALL');
      l_row.month   := r.month;
      l_row.revenue := r.revenue;
      PIPE ROW (l_row);
    END LOOP;
    RETURN;
  END revenue_feed;

  FUNCTION orders_of (p_cur t_order_cur) RETURN t_order_tab PIPELINED
  IS
    l_in  orders%ROWTYPE;
    l_out t_order_rec;
  BEGIN
    LOOP
      FETCH p_cur INTO l_in;
      EXIT WHEN p_cur%NOTFOUND;
      l_out.order_id    := l_in.order_id;
      l_out.customer_id := l_in.customer_id;
      l_out.order_date  := l_in.order_date;
      l_out.total       := l_in.total;
      PIPE ROW (l_out);
    END LOOP;
    CLOSE p_cur;
    RETURN;
  EXCEPTION
    WHEN NO_DATA_NEEDED THEN
      CLOSE p_cur;
  END orders_of;

  FUNCTION count_rows (p_table IN VARCHAR2, p_where IN VARCHAR2 DEFAULT NULL) RETURN NUMBER
  IS
    l_count NUMBER;
  BEGIN
    EXECUTE IMMEDIATE 'SELECT COUNT(*) FROM ' || DBMS_ASSERT.ENQUOTE_NAME(p_table, FALSE)
                      || CASE WHEN p_where IS NOT NULL THEN ' WHERE ' || p_where END
      INTO l_count;
    RETURN l_count;
  END count_rows;

  PROCEDURE close_month (p_month IN DATE)
  IS
    l_cursor  INTEGER;
    l_rows    INTEGER;
    l_first   DATE := TRUNC(p_month, 'MM');
    l_last    DATE := LAST_DAY(TRUNC(p_month, 'MM'));
    l_closed  NUMBER;

    CURSOR c_lock IS
      SELECT order_id, status
        FROM orders
       WHERE order_date BETWEEN l_first AND l_last
         AND status <> 'CLOSED'
         FOR UPDATE OF status NOWAIT;
  BEGIN
    FOR r IN c_lock LOOP
      UPDATE orders SET status = 'CLOSED' WHERE CURRENT OF c_lock;
    END LOOP;

    EXECUTE IMMEDIATE
      'UPDATE month_status SET closed_at = SYSDATE, closed_by = :who WHERE month = :m'
      USING USER, l_first;

    EXECUTE IMMEDIATE
      'BEGIN :n := sales_engine.count_rows(''ORDERS'', ''status = ''''CLOSED''''''); END;'
      USING OUT l_closed;

    l_cursor := DBMS_SQL.OPEN_CURSOR;
    DBMS_SQL.PARSE(l_cursor, 'DELETE FROM gtt_order_ids', DBMS_SQL.NATIVE);
    l_rows := DBMS_SQL.EXECUTE(l_cursor);
    DBMS_SQL.CLOSE_CURSOR(l_cursor);

    MERGE INTO month_totals t
    USING (SELECT customer_id, SUM(total) revenue
             FROM orders
            WHERE order_date BETWEEN l_first AND l_last
            GROUP BY customer_id) s
       ON (t.customer_id = s.customer_id AND t.month = l_first)
     WHEN MATCHED THEN
       UPDATE SET t.revenue = s.revenue, t.updated_at = SYSDATE
       DELETE WHERE t.revenue = 0
     WHEN NOT MATCHED THEN
       INSERT (customer_id, month, revenue, updated_at)
       VALUES (s.customer_id, l_first, s.revenue, SYSDATE)
       WHERE s.revenue > 0;

    log_event('month ' || TO_CHAR(l_first, 'YYYY-MM') || ' closed, ' || l_closed || ' orders');
  EXCEPTION
    WHEN e_order_locked THEN
      log_event('month close skipped: orders locked', 2);
      RAISE_APPLICATION_ERROR(-20020, 'orders of ' || TO_CHAR(l_first, 'YYYY-MM') || ' are locked', TRUE);
    WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN
      NULL;
  END close_month;

BEGIN
  g_names('R') := 'Retail';
  g_names('W') := 'Wholesale';
  g_names('G') := 'Government';
END sales_engine;
/

SHOW ERRORS PACKAGE BODY sales_engine

-- Reporting queries used by the feeds.

SELECT LPAD(' ', 2 * (LEVEL - 1)) || e.last_name AS org_chart,
       e.employee_id, e.manager_id, LEVEL AS depth,
       SYS_CONNECT_BY_PATH(e.last_name, '/') AS path,
       CONNECT_BY_ISLEAF AS is_leaf,
       CONNECT_BY_ROOT e.last_name AS top_boss
  FROM employees e
 START WITH e.manager_id IS NULL
CONNECT BY NOCYCLE PRIOR e.employee_id = e.manager_id
 ORDER SIBLINGS BY e.last_name;

WITH monthly AS (
  SELECT region, TRUNC(o.order_date, 'MM') mon, SUM(l.qty * l.unit_price) amt
    FROM orders o JOIN order_lines l ON l.order_id = o.order_id
   GROUP BY region, TRUNC(o.order_date, 'MM')
)
SELECT *
  FROM (SELECT region, TO_CHAR(mon, 'MON') m, amt FROM monthly)
 PIVOT (SUM(amt) FOR m IN ('JAN' AS jan, 'FEB' AS feb, 'MAR' AS mar))
 ORDER BY region;

SELECT region, quarter, amount
  FROM quarterly_sales
UNPIVOT INCLUDE NULLS (amount FOR quarter IN (q1 AS 'Q1', q2 AS 'Q2', q3 AS 'Q3', q4 AS 'Q4'));

SELECT region, yr, amt
  FROM yearly_sales
 MODEL
   PARTITION BY (region)
   DIMENSION BY (yr)
   MEASURES (amt)
   RULES (
     amt[2021] = amt[2020] * 1.05,
     amt[2022] = amt[2021] * 1.05
   )
 ORDER BY region, yr;

SELECT customer_id,
       LISTAGG(order_id, ',') WITHIN GROUP (ORDER BY order_date) AS order_list,
       PERCENTILE_CONT(0.5) WITHIN GROUP (ORDER BY total) AS median_total,
       MAX(status) KEEP (DENSE_RANK LAST ORDER BY order_date) AS last_status,
       RATIO_TO_REPORT(SUM(total)) OVER () AS share
  FROM orders
 GROUP BY customer_id
HAVING COUNT(*) > 1;

SELECT /*+ LEADING(o) USE_HASH(c) */ o.order_id, c.cust_name
  FROM orders PARTITION (p_2019) o, customers c
 WHERE c.customer_id (+) = o.customer_id
   AND o.order_date > ADD_MONTHS(SYSDATE, -12)
   FOR UPDATE SKIP LOCKED;

SELECT order_id, total
  FROM orders AS OF TIMESTAMP (SYSTIMESTAMP - INTERVAL '15' MINUTE)
 WHERE order_id = 42;

SELECT * FROM TABLE(sales_engine.revenue_feed(DATE '2020-01-01', DATE '2021-01-01'));

SELECT * FROM TABLE(sales_engine.orders_of(CURSOR(SELECT * FROM orders WHERE status = 'NEW')));

INSERT ALL
  WHEN total >= 10000 THEN INTO big_orders (order_id, total) VALUES (order_id, total)
  WHEN total < 10000 THEN INTO small_orders (order_id, total) VALUES (order_id, total)
SELECT order_id, total FROM orders WHERE order_date >= TRUNC(SYSDATE) - 1;

SELECT order_id, total
  FROM (SELECT order_id, total, ROW_NUMBER() OVER (ORDER BY total DESC) rn FROM orders)
 WHERE rn BETWEEN 11 AND 20;
