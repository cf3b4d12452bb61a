-- Data maintenance of the warehouse: MERGE, multi-table inserts, updates with
-- subqueries, deletes with RETURNING and error logging.

MERGE INTO customers t
USING (SELECT customer_id, name, email, country, credit_limit
         FROM stage_customers
        WHERE load_id = :load_id) s
   ON (t.customer_id = s.customer_id)
 WHEN MATCHED THEN
   UPDATE SET t.name = s.name,
              t.email = s.email,
              t.country = s.country,
              t.credit_limit = GREATEST(t.credit_limit, s.credit_limit),
              t.last_update = SYSDATE
    WHERE t.status <> 'CLOSED'
   DELETE WHERE t.country = 'XX'
 WHEN NOT MATCHED THEN
   INSERT (customer_id, name, email, country, credit_limit, status, created_at)
   VALUES (s.customer_id, s.name, s.email, s.country, s.credit_limit, 'ACTIVE', SYSDATE)
    WHERE s.country IS NOT NULL;

MERGE /*+ APPEND */ INTO product_prices p
USING price_updates u
   ON (p.product_id = u.product_id AND p.valid_from = u.valid_from)
 WHEN MATCHED THEN UPDATE SET p.price = u.price;

MERGE INTO daily_totals d
USING dual
   ON (d.total_date = TRUNC(SYSDATE))
 WHEN NOT MATCHED THEN INSERT (total_date, amount) VALUES (TRUNC(SYSDATE), 0);

INSERT ALL
  INTO sales_by_channel (channel, sale_date, amount) VALUES ('WEB', sale_date, web_amount)
  INTO sales_by_channel (channel, sale_date, amount) VALUES ('SHOP', sale_date, shop_amount)
  INTO sales_by_channel (channel, sale_date, amount) VALUES ('PHONE', sale_date, phone_amount)
SELECT sale_date, web_amount, shop_amount, phone_amount
  FROM daily_sales
 WHERE sale_date >= DATE '2024-01-01';

INSERT FIRST
  WHEN total_amount > 10000 THEN
    INTO large_orders (order_id, customer_id, total_amount)
    VALUES (order_id, customer_id, total_amount)
  WHEN total_amount > 1000 THEN
    INTO medium_orders
  ELSE
    INTO small_orders (order_id, total_amount) VALUES (order_id, total_amount)
SELECT order_id, customer_id, total_amount FROM orders WHERE order_date > SYSDATE - 1;

INSERT ALL
  WHEN status = 'NEW' THEN INTO new_orders
  WHEN status = 'SHIPPED' THEN INTO shipped_orders
SELECT * FROM orders;

INSERT INTO order_archive (order_id, customer_id, order_date, total_amount)
SELECT order_id, customer_id, order_date, total_amount
  FROM orders
 WHERE order_date < ADD_MONTHS(SYSDATE, -24)
LOG ERRORS INTO err$_order_archive ('archive run') REJECT LIMIT UNLIMITED;

INSERT /*+ APPEND PARALLEL(t, 4) */ INTO sales_history t
SELECT * FROM sales PARTITION (sales_2023);

INSERT INTO orders (order_id, customer_id, status, order_date)
VALUES (orders_seq.NEXTVAL, 10, DEFAULT, SYSDATE)
RETURNING order_id, order_date INTO :new_id, :new_date;

INSERT INTO (SELECT order_id, status FROM orders WHERE status = 'NEW' WITH CHECK OPTION)
VALUES (999, 'NEW');

UPDATE employees e
   SET (salary, commission_pct) = (SELECT AVG(salary) * 1.05, AVG(commission_pct)
                                     FROM employees x
                                    WHERE x.department_id = e.department_id)
 WHERE e.department_id IN (SELECT department_id FROM departments WHERE location_id = 2400);

UPDATE orders o
   SET o.status = 'OVERDUE',
       o.last_update = SYSDATE
 WHERE o.status = 'NEW'
   AND o.order_date < SYSDATE - 30
   AND NOT EXISTS (SELECT NULL FROM payments p WHERE p.order_id = o.order_id)
RETURNING COUNT(*) INTO :overdue_count;

UPDATE (SELECT o.status, c.status AS customer_status
          FROM orders o JOIN customers c ON c.customer_id = o.customer_id
         WHERE c.status = 'BLOCKED')
   SET status = 'HOLD';

UPDATE products p
   SET p.list_price = ROUND(p.list_price * 1.1, 2),
       p.name = UPPER(p.name),
       p.type = 'STANDARD',
       p.value = DEFAULT
 WHERE p.category_id = 12;

UPDATE accounts PARTITION (accounts_eu) SET balance = 0 WHERE closed = 'Y';

DELETE FROM order_log
 WHERE logged_at < SYSTIMESTAMP - INTERVAL '90' DAY
RETURNING log_id BULK COLLECT INTO :ids;

DELETE FROM orders o
 WHERE o.status = 'CANCELLED'
   AND o.last_update < ADD_MONTHS(SYSDATE, -12)
RETURNING o.order_id, o.total_amount INTO :deleted_id, :deleted_amount;

DELETE orders WHERE ROWID IN (
  SELECT rid FROM (SELECT ROWID AS rid,
                          ROW_NUMBER() OVER (PARTITION BY reference ORDER BY order_id) AS rn
                     FROM orders)
   WHERE rn > 1);

DELETE FROM (SELECT * FROM order_lines WHERE quantity = 0);

DELETE FROM sessions WHERE status = 'EXPIRED' LOG ERRORS REJECT LIMIT 100;

LOCK TABLE orders IN EXCLUSIVE MODE NOWAIT;

LOCK TABLE customers, orders IN ROW SHARE MODE;

SAVEPOINT before_cleanup;

ROLLBACK TO before_cleanup;

COMMIT WORK;

COMMIT COMMENT 'nightly batch';

SET TRANSACTION READ ONLY NAME 'report';

SET TRANSACTION ISOLATION LEVEL SERIALIZABLE;

ROLLBACK;

CALL order_api.cancel_order(42, 'duplicate');

CALL stats_util.median(id_tab(1, 2, 3)) INTO :med;

EXPLAIN PLAN SET STATEMENT_ID = 'q1' INTO plan_table FOR
SELECT * FROM orders WHERE customer_id = 5;

SELECT * FROM TABLE(DBMS_XPLAN.DISPLAY('PLAN_TABLE', 'q1', 'TYPICAL'));

TRUNCATE TABLE tmp_order_totals;

TRUNCATE TABLE stage_orders REUSE STORAGE;

FLASHBACK TABLE orders TO TIMESTAMP SYSTIMESTAMP - INTERVAL '10' MINUTE;

FLASHBACK TABLE order_lines TO BEFORE DROP RENAME TO order_lines_restored;

PURGE RECYCLEBIN;

COMMENT ON TABLE orders IS 'Customer orders';

COMMENT ON COLUMN orders.status IS 'NEW, SHIPPED, CANCELLED, HOLD';

GRANT SELECT, INSERT, UPDATE ON orders TO app_user;

GRANT EXECUTE ON order_api TO app_user WITH GRANT OPTION;

REVOKE UPDATE ON orders FROM app_user;

CREATE SEQUENCE orders_seq START WITH 1000 INCREMENT BY 1 CACHE 50 NOCYCLE;

CREATE OR REPLACE SYNONYM ord FOR orders;

CREATE OR REPLACE VIEW active_customers_v (customer_id, name, email) AS
  SELECT customer_id, name, email FROM customers WHERE status = 'ACTIVE'
  WITH READ ONLY;
