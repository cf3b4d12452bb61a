-- Order management application: schema, batch jobs and reports.
-- About a third of the statements use forms this grammar refuses:
-- newer releases' syntax, other dialects' forms, and typos.
SET SERVEROUTPUT ON
SET DEFINE OFF


-- ===================================================================
-- Module order: table sales_orders
-- ===================================================================
PROMPT creating sales_orders

CREATE TABLE sales_orders (
  order_id        NUMBER(12)     NOT NULL,
  customer_id       NUMBER(12)     NOT NULL,
  order_status        VARCHAR2(20)   DEFAULT 'NEW' NOT NULL,
  ordered_on        DATE           DEFAULT SYSDATE NOT NULL,
  order_total        NUMBER(14,2),
  region_code VARCHAR2(8),
  note        VARCHAR2(400),
  created_by  VARCHAR2(30)   DEFAULT USER,
  CONSTRAINT sales_orders_pk PRIMARY KEY (order_id),
  CONSTRAINT sales_orders_customers_fk FOREIGN KEY (customer_id) REFERENCES customers (customer_id)
);

DROP TABLE IF EXISTS sales_orders_stage;

CREATE TABLE IF NOT EXISTS sales_orders_stage (
  order_id NUMBER(12),
  order_status VARCHAR2(20),
  loaded_at TIMESTAMP DEFAULT SYSTIMESTAMP
);

CREATE INDEX sales_orders_status_ix ON sales_orders (order_status, ordered_on);
CREATE INDEX sales_orders_parent_ix ON sales_orders (customer_id);
CREATE SEQUENCE sales_orders_seq START WITH 1000 INCREMENT BY 1 CACHE 50;
COMMENT ON TABLE sales_orders IS 'One row per order; rows older than two years go to the archive';
COMMENT ON COLUMN sales_orders.order_status IS 'NEW, OPEN, LATE or CLOSED';

ALTER TABLE sales_orders ADD COLUMN IF NOT EXISTS priority NUMBER(2);
ALTER TABLE sales_orders ADD (priority NUMBER(2) DEFAULT 5);

CREATE OR REPLACE TRIGGER sales_orders_bi
  BEFORE INSERT ON sales_orders
  FOR EACH ROW
BEGIN
  IF :NEW.order_id IS NULL THEN
    :NEW.order_id := sales_orders_seq.NEXTVAL;
  END IF;
  :NEW.created_by := NVL(:NEW.created_by, USER);
END;
/

INSERT INTO sales_orders (order_id, customer_id, order_status, ordered_on, order_total, region_code)
VALUES (sales_orders_seq.NEXTVAL, 1, 'NEW', SYSDATE, 120.50, 'EU-W');
INSERT INTO sales_orders (order_id, customer_id, order_status, ordered_on, order_total, region_code)
VALUES (sales_orders_seq.NEXTVAL, 2, 'OPEN', SYSDATE - 3, 75.00, 'US-E');
INSERT INTO sales_orders (order_id, customer_id, order_status, ordered_on, order_total, region_code)
VALUES (sales_orders_seq.NEXTVAL, 3, 'OPEN', SYSDATE - 40, 1999.99, 'AP-S'),
       (sales_orders_seq.NEXTVAL, 4, 'NEW', SYSDATE, 12.00, 'EU-W');
INSERT INTO sales_orders_stage (order_id, order_status) VALUES (1, 'NEW') ON CONFLICT (order_id) DO NOTHING;
COMMIT;

UPDATE sales_orders
   SET order_status = 'LATE'
 WHERE order_status = 'OPEN'
   AND ordered_on < TRUNC(SYSDATE) - 30;

UPDATE sales_orders t
   SET order_status = 'CLOSED'
  FROM customers p
 WHERE p.customer_id = t.customer_id
   AND p.status = 'INACTIVE';

UPDATE sales_orders SET order_total = order_total * 1.1 WHERE order_id = = 1001;

SELECT x.customer_id,
       COUNT(*)               AS n_orders,
       SUM(x.order_total)             AS total_amount,
       MAX(x.ordered_on)             AS last_order
  FROM sales_orders x
  JOIN customers y ON y.customer_id = x.customer_id
 WHERE x.ordered_on >= ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -6)
 GROUP BY x.customer_id
HAVING SUM(x.order_total) > 1000
 ORDER BY total_amount DESC;

SELECT order_id, order_total FROM sales_orders ORDER BY order_total DESC LIMIT 10;

SELECT *
  FROM (SELECT x.*,
               ROW_NUMBER() OVER (PARTITION BY x.customer_id ORDER BY x.ordered_on DESC) AS rn
          FROM sales_orders x)
 WHERE rn = 1;

SELECT TOP 5 order_id, order_total FROM sales_orders WHERE order_status = 'OPEN';

SELECT order_id,
       CASE WHEN order_total IS NULL THEN 'unpriced'
            WHEN order_total < 100 THEN 'small'
            WHEN order_total < 1000 THEN 'medium'
            ELSE 'large' END                   AS size_class,
       DECODE(order_status, 'NEW', 1, 'OPEN', 2, 'LATE', 3, 9) AS status_rank,
       TO_CHAR(ordered_on, 'YYYY-MM-DD HH24:MI')      AS ordered_on_text
  FROM sales_orders
 WHERE region_code LIKE 'EU%'
 ORDER BY status_rank, ordered_on;

SELECT order_id::VARCHAR2(20) AS id_text FROM sales_orders;

WITH monthly AS (
  SELECT TRUNC(ordered_on, 'MM') AS month_start, SUM(order_total) AS amount
    FROM sales_orders
   GROUP BY TRUNC(ordered_on, 'MM')
)
SELECT month_start,
       amount,
       amount - LAG(amount) OVER (ORDER BY month_start) AS change_from_previous
  FROM monthly
 ORDER BY month_start;

SELECT region_code, order_status, COUNT(*) FROM sales_orders GROUP BY ALL;

MERGE INTO sales_orders tgt
USING (SELECT order_id, order_status FROM sales_orders_stage) src
   ON (tgt.order_id = src.order_id)
 WHEN MATCHED THEN UPDATE SET tgt.order_status = src.order_status
 WHEN NOT MATCHED THEN INSERT (order_id, customer_id, order_status) VALUES (src.order_id, 0, src.order_status);

DELETE FROM sales_orders x
 WHERE x.order_status = 'CLOSED'
   AND x.ordered_on < ADD_MONTHS(SYSDATE, -24)
   AND NOT EXISTS (SELECT 1 FROM sales_orders_stage s WHERE s.order_id = x.order_id);

DELETE sales_orders WHERE order_status = 'CLOSED' RETURNING order_id;

CREATE OR REPLACE VIEW sales_orders_open_v AS
SELECT x.order_id, x.customer_id, x.order_status, x.ordered_on, x.order_total
  FROM sales_orders x
 WHERE x.order_status IN ('NEW', 'OPEN', 'LATE')
  WITH READ ONLY;

CREATE JSON RELATIONAL DUALITY VIEW sales_orders_dv AS
  SELECT JSON {'_id' : x.order_id, 'status' : x.order_status} FROM sales_orders x WITH UPDATE;

CREATE OR REPLACE FUNCTION order_total (p_customer_id IN NUMBER) RETURN NUMBER IS
  v_total NUMBER := 0;
BEGIN
  SELECT NVL(SUM(order_total), 0)
    INTO v_total
    FROM sales_orders
   WHERE customer_id = p_customer_id
     AND order_status <> 'CLOSED';
  RETURN v_total;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END order_total;
/

CREATE OR REPLACE PROCEDURE close_old_orders (p_days IN PLS_INTEGER DEFAULT 90) IS
  CURSOR c_old IS
    SELECT order_id FROM sales_orders
     WHERE order_status = 'LATE' AND ordered_on < SYSDATE - p_days
       FOR UPDATE;
  v_count PLS_INTEGER := 0;
BEGIN
  FOR r IN c_old LOOP
    UPDATE sales_orders SET order_status = 'CLOSED' WHERE CURRENT OF c_old;
    v_count := v_count + 1;
    IF MOD(v_count, 500) = 0 THEN
      COMMIT;
    END IF;
  END LOOP;
  COMMIT;
  DBMS_OUTPUT.PUT_LINE('closed ' || v_count || ' orders');
EXCEPTION
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END close_old_orders;
/

CREATE OR REPLACE PROCEDURE flag_orders (p_limit IN NUMBER) IS
BEGIN
  FOR r IN (SELECT order_id, order_total FROM sales_orders WHERE order_status = 'OPEN') LOOP
    IF r.order_total > p_limit THEN
      UPDATE sales_orders SET priority = 1 WHERE order_id = r.order_id;
    ELSE IF r.order_total > p_limit / 2 THEN
      UPDATE sales_orders SET priority = 3 WHERE order_id = r.order_id;
    END IF;
  END LOOP;
END flag_orders;
/

BEGIN
  close_old_orders(120);
  DBMS_STATS.GATHER_TABLE_STATS(ownname => USER, tabname => 'SALES_ORDERS', cascade => TRUE);
END;
/

GRANT SELECT, INSERT, UPDATE ON sales_orders TO app_writer;
GRANT SELECT ON sales_orders_open_v TO app_reader;
GRANT EXECUTE ON close_old_orders TO app_batch;

SELECT x.order_id, x.order_total, y.customer_id
  FROM sales_orders x, customers y
 WHERE y.customer_id = x.customer_id(+)
   AND x.order_total BETWEEN 10 AND 500
   AND x.region_code IN (SELECT region_code FROM regions WHERE active = 'Y')
 ORDER BY x.order_total DESC
 FETCH FIRST 20 ROWS ONLY;

SELECT order_status, COUNT(*) AS n FROM sales_orders WHERE order_status ILIKE 'open%' GROUP BY order_status;

INSERT INTO sales_orders_stage (order_id, order_status) SELECT order_id, order_status FROM sales_orders WHERE ordered_on > SYSDATE - 1;
INSERT INTO sales_orders_stage (order_id, order_status) VALUES (1, 'NEW';

SELECT LEVEL, order_id, customer_id
  FROM sales_orders
 START WITH customer_id = 1
 CONNECT BY PRIOR order_id = customer_id
 ORDER SIBLINGS BY order_id;

SELECT order_id AS id, order_total AS amount FROM sales_orders WHERE order_total IS NOT NULL QUALIFY ROW_NUMBER() OVER (ORDER BY order_total DESC) <= 3;

TRUNCATE TABLE sales_orders_stage;
COMMIT;


-- ===================================================================
-- Module invoice: table invoices
-- ===================================================================
PROMPT creating invoices

CREATE TABLE invoices (
  invoice_id        NUMBER(12)     NOT NULL,
  order_id       NUMBER(12)     NOT NULL,
  invoice_status        VARCHAR2(20)   DEFAULT 'NEW' NOT NULL,
  issued_on        DATE           DEFAULT SYSDATE NOT NULL,
  amount_due        NUMBER(14,2),
  region_code VARCHAR2(8),
  note        VARCHAR2(400),
  created_by  VARCHAR2(30)   DEFAULT USER,
  CONSTRAINT invoices_pk PRIMARY KEY (invoice_id),
  CONSTRAINT invoices_sales_orders_fk FOREIGN KEY (order_id) REFERENCES sales_orders (order_id)
);

DROP TABLE IF EXISTS invoices_stage;

CREATE TABLE IF NOT EXISTS invoices_stage (
  invoice_id NUMBER(12),
  invoice_status VARCHAR2(20),
  loaded_at TIMESTAMP DEFAULT SYSTIMESTAMP
);

CREATE INDEX invoices_status_ix ON invoices (invoice_status, issued_on);
CREATE INDEX invoices_parent_ix ON invoices (order_id);
CREATE SEQUENCE invoices_seq START WITH 1000 INCREMENT BY 1 CACHE 50;
COMMENT ON TABLE invoices IS 'One row per invoice; rows older than two years go to the archive';
COMMENT ON COLUMN invoices.invoice_status IS 'NEW, OPEN, LATE or CLOSED';

ALTER TABLE invoices ADD COLUMN IF NOT EXISTS priority NUMBER(2);
ALTER TABLE invoices ADD (priority NUMBER(2) DEFAULT 5);

CREATE OR REPLACE TRIGGER invoices_bi
  BEFORE INSERT ON invoices
  FOR EACH ROW
BEGIN
  IF :NEW.invoice_id IS NULL THEN
    :NEW.invoice_id := invoices_seq.NEXTVAL;
  END IF;
  :NEW.created_by := NVL(:NEW.created_by, USER);
END;
/

INSERT INTO invoices (invoice_id, order_id, invoice_status, issued_on, amount_due, region_code)
VALUES (invoices_seq.NEXTVAL, 1, 'NEW', SYSDATE, 120.50, 'EU-W');
INSERT INTO invoices (invoice_id, order_id, invoice_status, issued_on, amount_due, region_code)
VALUES (invoices_seq.NEXTVAL, 2, 'OPEN', SYSDATE - 3, 75.00, 'US-E');
INSERT INTO invoices (invoice_id, order_id, invoice_status, issued_on, amount_due, region_code)
VALUES (invoices_seq.NEXTVAL, 3, 'OPEN', SYSDATE - 40, 1999.99, 'AP-S'),
       (invoices_seq.NEXTVAL, 4, 'NEW', SYSDATE, 12.00, 'EU-W');
INSERT INTO invoices_stage (invoice_id, invoice_status) VALUES (1, 'NEW') ON CONFLICT (invoice_id) DO NOTHING;
COMMIT;

UPDATE invoices
   SET invoice_status = 'LATE'
 WHERE invoice_status = 'OPEN'
   AND issued_on < TRUNC(SYSDATE) - 30;

UPDATE invoices t
   SET invoice_status = 'CLOSED'
  FROM sales_orders p
 WHERE p.order_id = t.order_id
   AND p.status = 'INACTIVE';

UPDATE invoices SET amount_due = amount_due * 1.1 WHERE invoice_id = = 1001;

SELECT x.order_id,
       COUNT(*)               AS n_invoices,
       SUM(x.amount_due)             AS total_amount,
       MAX(x.issued_on)             AS last_invoice
  FROM invoices x
  JOIN sales_orders y ON y.order_id = x.order_id
 WHERE x.issued_on >= ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -6)
 GROUP BY x.order_id
HAVING SUM(x.amount_due) > 1000
 ORDER BY total_amount DESC;

SELECT invoice_id, amount_due FROM invoices ORDER BY amount_due DESC LIMIT 10;

SELECT *
  FROM (SELECT x.*,
               ROW_NUMBER() OVER (PARTITION BY x.order_id ORDER BY x.issued_on DESC) AS rn
          FROM invoices x)
 WHERE rn = 1;

SELECT TOP 5 invoice_id, amount_due FROM invoices WHERE invoice_status = 'OPEN';

SELECT invoice_id,
       CASE WHEN amount_due IS NULL THEN 'unpriced'
            WHEN amount_due < 100 THEN 'small'
            WHEN amount_due < 1000 THEN 'medium'
            ELSE 'large' END                   AS size_class,
       DECODE(invoice_status, 'NEW', 1, 'OPEN', 2, 'LATE', 3, 9) AS status_rank,
       TO_CHAR(issued_on, 'YYYY-MM-DD HH24:MI')      AS issued_on_text
  FROM invoices
 WHERE region_code LIKE 'EU%'
 ORDER BY status_rank, issued_on;

SELECT invoice_id::VARCHAR2(20) AS id_text FROM invoices;

WITH monthly AS (
  SELECT TRUNC(issued_on, 'MM') AS month_start, SUM(amount_due) AS amount
    FROM invoices
   GROUP BY TRUNC(issued_on, 'MM')
)
SELECT month_start,
       amount,
       amount - LAG(amount) OVER (ORDER BY month_start) AS change_from_previous
  FROM monthly
 ORDER BY month_start;

SELECT region_code, invoice_status, COUNT(*) FROM invoices GROUP BY ALL;

MERGE INTO invoices tgt
USING (SELECT invoice_id, invoice_status FROM invoices_stage) src
   ON (tgt.invoice_id = src.invoice_id)
 WHEN MATCHED THEN UPDATE SET tgt.invoice_status = src.invoice_status
 WHEN NOT MATCHED THEN INSERT (invoice_id, order_id, invoice_status) VALUES (src.invoice_id, 0, src.invoice_status);

DELETE FROM invoices x
 WHERE x.invoice_status = 'CLOSED'
   AND x.issued_on < ADD_MONTHS(SYSDATE, -24)
   AND NOT EXISTS (SELECT 1 FROM invoices_stage s WHERE s.invoice_id = x.invoice_id);

DELETE invoices WHERE invoice_status = 'CLOSED' RETURNING invoice_id;

CREATE OR REPLACE VIEW invoices_open_v AS
SELECT x.invoice_id, x.order_id, x.invoice_status, x.issued_on, x.amount_due
  FROM invoices x
 WHERE x.invoice_status IN ('NEW', 'OPEN', 'LATE')
  WITH READ ONLY;

CREATE JSON RELATIONAL DUALITY VIEW invoices_dv AS
  SELECT JSON {'_id' : x.invoice_id, 'status' : x.invoice_status} FROM invoices x WITH UPDATE;

CREATE OR REPLACE FUNCTION invoice_total (p_order_id IN NUMBER) RETURN NUMBER IS
  v_total NUMBER := 0;
BEGIN
  SELECT NVL(SUM(amount_due), 0)
    INTO v_total
    FROM invoices
   WHERE order_id = p_order_id
     AND invoice_status <> 'CLOSED';
  RETURN v_total;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END invoice_total;
/

CREATE OR REPLACE PROCEDURE close_old_invoices (p_days IN PLS_INTEGER DEFAULT 90) IS
  CURSOR c_old IS
    SELECT invoice_id FROM invoices
     WHERE invoice_status = 'LATE' AND issued_on < SYSDATE - p_days
       FOR UPDATE;
  v_count PLS_INTEGER := 0;
BEGIN
  FOR r IN c_old LOOP
    UPDATE invoices SET invoice_status = 'CLOSED' WHERE CURRENT OF c_old;
    v_count := v_count + 1;
    IF MOD(v_count, 500) = 0 THEN
      COMMIT;
    END IF;
  END LOOP;
  COMMIT;
  DBMS_OUTPUT.PUT_LINE('closed ' || v_count || ' invoices');
EXCEPTION
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END close_old_invoices;
/

CREATE OR REPLACE PROCEDURE flag_invoices (p_limit IN NUMBER) IS
BEGIN
  FOR r IN (SELECT invoice_id, amount_due FROM invoices WHERE invoice_status = 'OPEN') LOOP
    IF r.amount_due > p_limit THEN
      UPDATE invoices SET priority = 1 WHERE invoice_id = r.invoice_id;
    ELSE IF r.amount_due > p_limit / 2 THEN
      UPDATE invoices SET priority = 3 WHERE invoice_id = r.invoice_id;
    END IF;
  END LOOP;
END flag_invoices;
/

BEGIN
  close_old_invoices(120);
  DBMS_STATS.GATHER_TABLE_STATS(ownname => USER, tabname => 'INVOICES', cascade => TRUE);
END;
/

GRANT SELECT, INSERT, UPDATE ON invoices TO app_writer;
GRANT SELECT ON invoices_open_v TO app_reader;
GRANT EXECUTE ON close_old_invoices TO app_batch;

SELECT x.invoice_id, x.amount_due, y.order_id
  FROM invoices x, sales_orders y
 WHERE y.order_id = x.order_id(+)
   AND x.amount_due BETWEEN 10 AND 500
   AND x.region_code IN (SELECT region_code FROM regions WHERE active = 'Y')
 ORDER BY x.amount_due DESC
 FETCH FIRST 20 ROWS ONLY;

SELECT invoice_status, COUNT(*) AS n FROM invoices WHERE invoice_status ILIKE 'open%' GROUP BY invoice_status;

INSERT INTO invoices_stage (invoice_id, invoice_status) SELECT invoice_id, invoice_status FROM invoices WHERE issued_on > SYSDATE - 1;
INSERT INTO invoices_stage (invoice_id, invoice_status) VALUES (1, 'NEW';

SELECT LEVEL, invoice_id, order_id
  FROM invoices
 START WITH order_id = 1
 CONNECT BY PRIOR invoice_id = order_id
 ORDER SIBLINGS BY invoice_id;

SELECT invoice_id AS id, amount_due AS amount FROM invoices WHERE amount_due IS NOT NULL QUALIFY ROW_NUMBER() OVER (ORDER BY amount_due DESC) <= 3;

TRUNCATE TABLE invoices_stage;
COMMIT;


-- ===================================================================
-- Module shipment: table shipments
-- ===================================================================
PROMPT creating shipments

CREATE TABLE shipments (
  shipment_id        NUMBER(12)     NOT NULL,
  order_id       NUMBER(12)     NOT NULL,
  ship_status        VARCHAR2(20)   DEFAULT 'NEW' NOT NULL,
  shipped_on        DATE           DEFAULT SYSDATE NOT NULL,
  freight_cost        NUMBER(14,2),
  region_code VARCHAR2(8),
  note        VARCHAR2(400),
  created_by  VARCHAR2(30)   DEFAULT USER,
  CONSTRAINT shipments_pk PRIMARY KEY (shipment_id),
  CONSTRAINT shipments_sales_orders_fk FOREIGN KEY (order_id) REFERENCES sales_orders (order_id)
);

DROP TABLE IF EXISTS shipments_stage;

CREATE TABLE IF NOT EXISTS shipments_stage (
  shipment_id NUMBER(12),
  ship_status VARCHAR2(20),
  loaded_at TIMESTAMP DEFAULT SYSTIMESTAMP
);

CREATE INDEX shipments_status_ix ON shipments (ship_status, shipped_on);
CREATE INDEX shipments_parent_ix ON shipments (order_id);
CREATE SEQUENCE shipments_seq START WITH 1000 INCREMENT BY 1 CACHE 50;
COMMENT ON TABLE shipments IS 'One row per shipment; rows older than two years go to the archive';
COMMENT ON COLUMN shipments.ship_status IS 'NEW, OPEN, LATE or CLOSED';

ALTER TABLE shipments ADD COLUMN IF NOT EXISTS priority NUMBER(2);
ALTER TABLE shipments ADD (priority NUMBER(2) DEFAULT 5);

CREATE OR REPLACE TRIGGER shipments_bi
  BEFORE INSERT ON shipments
  FOR EACH ROW
BEGIN
  IF :NEW.shipment_id IS NULL THEN
    :NEW.shipment_id := shipments_seq.NEXTVAL;
  END IF;
  :NEW.created_by := NVL(:NEW.created_by, USER);
END;
/

INSERT INTO shipments (shipment_id, order_id, ship_status, shipped_on, freight_cost, region_code)
VALUES (shipments_seq.NEXTVAL, 1, 'NEW', SYSDATE, 120.50, 'EU-W');
INSERT INTO shipments (shipment_id, order_id, ship_status, shipped_on, freight_cost, region_code)
VALUES (shipments_seq.NEXTVAL, 2, 'OPEN', SYSDATE - 3, 75.00, 'US-E');
INSERT INTO shipments (shipment_id, order_id, ship_status, shipped_on, freight_cost, region_code)
VALUES (shipments_seq.NEXTVAL, 3, 'OPEN', SYSDATE - 40, 1999.99, 'AP-S'),
       (shipments_seq.NEXTVAL, 4, 'NEW', SYSDATE, 12.00, 'EU-W');
INSERT INTO shipments_stage (shipment_id, ship_status) VALUES (1, 'NEW') ON CONFLICT (shipment_id) DO NOTHING;
COMMIT;

UPDATE shipments
   SET ship_status = 'LATE'
 WHERE ship_status = 'OPEN'
   AND shipped_on < TRUNC(SYSDATE) - 30;

UPDATE shipments t
   SET ship_status = 'CLOSED'
  FROM sales_orders p
 WHERE p.order_id = t.order_id
   AND p.status = 'INACTIVE';

UPDATE shipments SET freight_cost = freight_cost * 1.1 WHERE shipment_id = = 1001;

SELECT x.order_id,
       COUNT(*)               AS n_shipments,
       SUM(x.freight_cost)             AS total_amount,
       MAX(x.shipped_on)             AS last_shipment
  FROM shipments x
  JOIN sales_orders y ON y.order_id = x.order_id
 WHERE x.shipped_on >= ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -6)
 GROUP BY x.order_id
HAVING SUM(x.freight_cost) > 1000
 ORDER BY total_amount DESC;

SELECT shipment_id, freight_cost FROM shipments ORDER BY freight_cost DESC LIMIT 10;

SELECT *
  FROM (SELECT x.*,
               ROW_NUMBER() OVER (PARTITION BY x.order_id ORDER BY x.shipped_on DESC) AS rn
          FROM shipments x)
 WHERE rn = 1;

SELECT TOP 5 shipment_id, freight_cost FROM shipments WHERE ship_status = 'OPEN';

SELECT shipment_id,
       CASE WHEN freight_cost IS NULL THEN 'unpriced'
            WHEN freight_cost < 100 THEN 'small'
            WHEN freight_cost < 1000 THEN 'medium'
            ELSE 'large' END                   AS size_class,
       DECODE(ship_status, 'NEW', 1, 'OPEN', 2, 'LATE', 3, 9) AS status_rank,
       TO_CHAR(shipped_on, 'YYYY-MM-DD HH24:MI')      AS shipped_on_text
  FROM shipments
 WHERE region_code LIKE 'EU%'
 ORDER BY status_rank, shipped_on;

SELECT shipment_id::VARCHAR2(20) AS id_text FROM shipments;

WITH monthly AS (
  SELECT TRUNC(shipped_on, 'MM') AS month_start, SUM(freight_cost) AS amount
    FROM shipments
   GROUP BY TRUNC(shipped_on, 'MM')
)
SELECT month_start,
       amount,
       amount - LAG(amount) OVER (ORDER BY month_start) AS change_from_previous
  FROM monthly
 ORDER BY month_start;

SELECT region_code, ship_status, COUNT(*) FROM shipments GROUP BY ALL;

MERGE INTO shipments tgt
USING (SELECT shipment_id, ship_status FROM shipments_stage) src
   ON (tgt.shipment_id = src.shipment_id)
 WHEN MATCHED THEN UPDATE SET tgt.ship_status = src.ship_status
 WHEN NOT MATCHED THEN INSERT (shipment_id, order_id, ship_status) VALUES (src.shipment_id, 0, src.ship_status);

DELETE FROM shipments x
 WHERE x.ship_status = 'CLOSED'
   AND x.shipped_on < ADD_MONTHS(SYSDATE, -24)
   AND NOT EXISTS (SELECT 1 FROM shipments_stage s WHERE s.shipment_id = x.shipment_id);

DELETE shipments WHERE ship_status = 'CLOSED' RETURNING shipment_id;

CREATE OR REPLACE VIEW shipments_open_v AS
SELECT x.shipment_id, x.order_id, x.ship_status, x.shipped_on, x.freight_cost
  FROM shipments x
 WHERE x.ship_status IN ('NEW', 'OPEN', 'LATE')
  WITH READ ONLY;

CREATE JSON RELATIONAL DUALITY VIEW shipments_dv AS
  SELECT JSON {'_id' : x.shipment_id, 'status' : x.ship_status} FROM shipments x WITH UPDATE;

CREATE OR REPLACE FUNCTION shipment_total (p_order_id IN NUMBER) RETURN NUMBER IS
  v_total NUMBER := 0;
BEGIN
  SELECT NVL(SUM(freight_cost), 0)
    INTO v_total
    FROM shipments
   WHERE order_id = p_order_id
     AND ship_status <> 'CLOSED';
  RETURN v_total;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END shipment_total;
/

CREATE OR REPLACE PROCEDURE close_old_shipments (p_days IN PLS_INTEGER DEFAULT 90) IS
  CURSOR c_old IS
    SELECT shipment_id FROM shipments
     WHERE ship_status = 'LATE' AND shipped_on < SYSDATE - p_days
       FOR UPDATE;
  v_count PLS_INTEGER := 0;
BEGIN
  FOR r IN c_old LOOP
    UPDATE shipments SET ship_status = 'CLOSED' WHERE CURRENT OF c_old;
    v_count := v_count + 1;
    IF MOD(v_count, 500) = 0 THEN
      COMMIT;
    END IF;
  END LOOP;
  COMMIT;
  DBMS_OUTPUT.PUT_LINE('closed ' || v_count || ' shipments');
EXCEPTION
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END close_old_shipments;
/

CREATE OR REPLACE PROCEDURE flag_shipments (p_limit IN NUMBER) IS
BEGIN
  FOR r IN (SELECT shipment_id, freight_cost FROM shipments WHERE ship_status = 'OPEN') LOOP
    IF r.freight_cost > p_limit THEN
      UPDATE shipments SET priority = 1 WHERE shipment_id = r.shipment_id;
    ELSE IF r.freight_cost > p_limit / 2 THEN
      UPDATE shipments SET priority = 3 WHERE shipment_id = r.shipment_id;
    END IF;
  END LOOP;
END flag_shipments;
/

BEGIN
  close_old_shipments(120);
  DBMS_STATS.GATHER_TABLE_STATS(ownname => USER, tabname => 'SHIPMENTS', cascade => TRUE);
END;
/

GRANT SELECT, INSERT, UPDATE ON shipments TO app_writer;
GRANT SELECT ON shipments_open_v TO app_reader;
GRANT EXECUTE ON close_old_shipments TO app_batch;

SELECT x.shipment_id, x.freight_cost, y.order_id
  FROM shipments x, sales_orders y
 WHERE y.order_id = x.order_id(+)
   AND x.freight_cost BETWEEN 10 AND 500
   AND x.region_code IN (SELECT region_code FROM regions WHERE active = 'Y')
 ORDER BY x.freight_cost DESC
 FETCH FIRST 20 ROWS ONLY;

SELECT ship_status, COUNT(*) AS n FROM shipments WHERE ship_status ILIKE 'open%' GROUP BY ship_status;

INSERT INTO shipments_stage (shipment_id, ship_status) SELECT shipment_id, ship_status FROM shipments WHERE shipped_on > SYSDATE - 1;
INSERT INTO shipments_stage (shipment_id, ship_status) VALUES (1, 'NEW';

SELECT LEVEL, shipment_id, order_id
  FROM shipments
 START WITH order_id = 1
 CONNECT BY PRIOR shipment_id = order_id
 ORDER SIBLINGS BY shipment_id;

SELECT shipment_id AS id, freight_cost AS amount FROM shipments WHERE freight_cost IS NOT NULL QUALIFY ROW_NUMBER() OVER (ORDER BY freight_cost DESC) <= 3;

TRUNCATE TABLE shipments_stage;
COMMIT;


-- ===================================================================
-- Module payment: table payments
-- ===================================================================
PROMPT creating payments

CREATE TABLE payments (
  payment_id        NUMBER(12)     NOT NULL,
  invoice_id       NUMBER(12)     NOT NULL,
  pay_status        VARCHAR2(20)   DEFAULT 'NEW' NOT NULL,
  paid_on        DATE           DEFAULT SYSDATE NOT NULL,
  paid_amount        NUMBER(14,2),
  region_code VARCHAR2(8),
  note        VARCHAR2(400),
  created_by  VARCHAR2(30)   DEFAULT USER,
  CONSTRAINT payments_pk PRIMARY KEY (payment_id),
  CONSTRAINT payments_invoices_fk FOREIGN KEY (invoice_id) REFERENCES invoices (invoice_id)
);

DROP TABLE IF EXISTS payments_stage;

CREATE TABLE IF NOT EXISTS payments_stage (
  payment_id NUMBER(12),
  pay_status VARCHAR2(20),
  loaded_at TIMESTAMP DEFAULT SYSTIMESTAMP
);

CREATE INDEX payments_status_ix ON payments (pay_status, paid_on);
CREATE INDEX payments_parent_ix ON payments (invoice_id);
CREATE SEQUENCE payments_seq START WITH 1000 INCREMENT BY 1 CACHE 50;
COMMENT ON TABLE payments IS 'One row per payment; rows older than two years go to the archive';
COMMENT ON COLUMN payments.pay_status IS 'NEW, OPEN, LATE or CLOSED';

ALTER TABLE payments ADD COLUMN IF NOT EXISTS priority NUMBER(2);
ALTER TABLE payments ADD (priority NUMBER(2) DEFAULT 5);

CREATE OR REPLACE TRIGGER payments_bi
  BEFORE INSERT ON payments
  FOR EACH ROW
BEGIN
  IF :NEW.payment_id IS NULL THEN
    :NEW.payment_id := payments_seq.NEXTVAL;
  END IF;
  :NEW.created_by := NVL(:NEW.created_by, USER);
END;
/

INSERT INTO payments (payment_id, invoice_id, pay_status, paid_on, paid_amount, region_code)
VALUES (payments_seq.NEXTVAL, 1, 'NEW', SYSDATE, 120.50, 'EU-W');
INSERT INTO payments (payment_id, invoice_id, pay_status, paid_on, paid_amount, region_code)
VALUES (payments_seq.NEXTVAL, 2, 'OPEN', SYSDATE - 3, 75.00, 'US-E');
INSERT INTO payments (payment_id, invoice_id, pay_status, paid_on, paid_amount, region_code)
VALUES (payments_seq.NEXTVAL, 3, 'OPEN', SYSDATE - 40, 1999.99, 'AP-S'),
       (payments_seq.NEXTVAL, 4, 'NEW', SYSDATE, 12.00, 'EU-W');
INSERT INTO payments_stage (payment_id, pay_status) VALUES (1, 'NEW') ON CONFLICT (payment_id) DO NOTHING;
COMMIT;

UPDATE payments
   SET pay_status = 'LATE'
 WHERE pay_status = 'OPEN'
   AND paid_on < TRUNC(SYSDATE) - 30;

UPDATE payments t
   SET pay_status = 'CLOSED'
  FROM invoices p
 WHERE p.invoice_id = t.invoice_id
   AND p.status = 'INACTIVE';

UPDATE payments SET paid_amount = paid_amount * 1.1 WHERE payment_id = = 1001;

SELECT x.invoice_id,
       COUNT(*)               AS n_payments,
       SUM(x.paid_amount)             AS total_amount,
       MAX(x.paid_on)             AS last_payment
  FROM payments x
  JOIN invoices y ON y.invoice_id = x.invoice_id
 WHERE x.paid_on >= ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -6)
 GROUP BY x.invoice_id
HAVING SUM(x.paid_amount) > 1000
 ORDER BY total_amount DESC;

SELECT payment_id, paid_amount FROM payments ORDER BY paid_amount DESC LIMIT 10;

SELECT *
  FROM (SELECT x.*,
               ROW_NUMBER() OVER (PARTITION BY x.invoice_id ORDER BY x.paid_on DESC) AS rn
          FROM payments x)
 WHERE rn = 1;

SELECT TOP 5 payment_id, paid_amount FROM payments WHERE pay_status = 'OPEN';

SELECT payment_id,
       CASE WHEN paid_amount IS NULL THEN 'unpriced'
            WHEN paid_amount < 100 THEN 'small'
            WHEN paid_amount < 1000 THEN 'medium'
            ELSE 'large' END                   AS size_class,
       DECODE(pay_status, 'NEW', 1, 'OPEN', 2, 'LATE', 3, 9) AS status_rank,
       TO_CHAR(paid_on, 'YYYY-MM-DD HH24:MI')      AS paid_on_text
  FROM payments
 WHERE region_code LIKE 'EU%'
 ORDER BY status_rank, paid_on;

SELECT payment_id::VARCHAR2(20) AS id_text FROM payments;

WITH monthly AS (
  SELECT TRUNC(paid_on, 'MM') AS month_start, SUM(paid_amount) AS amount
    FROM payments
   GROUP BY TRUNC(paid_on, 'MM')
)
SELECT month_start,
       amount,
       amount - LAG(amount) OVER (ORDER BY month_start) AS change_from_previous
  FROM monthly
 ORDER BY month_start;

SELECT region_code, pay_status, COUNT(*) FROM payments GROUP BY ALL;

MERGE INTO payments tgt
USING (SELECT payment_id, pay_status FROM payments_stage) src
   ON (tgt.payment_id = src.payment_id)
 WHEN MATCHED THEN UPDATE SET tgt.pay_status = src.pay_status
 WHEN NOT MATCHED THEN INSERT (payment_id, invoice_id, pay_status) VALUES (src.payment_id, 0, src.pay_status);

DELETE FROM payments x
 WHERE x.pay_status = 'CLOSED'
   AND x.paid_on < ADD_MONTHS(SYSDATE, -24)
   AND NOT EXISTS (SELECT 1 FROM payments_stage s WHERE s.payment_id = x.payment_id);

DELETE payments WHERE pay_status = 'CLOSED' RETURNING payment_id;

CREATE OR REPLACE VIEW payments_open_v AS
SELECT x.payment_id, x.invoice_id, x.pay_status, x.paid_on, x.paid_amount
  FROM payments x
 WHERE x.pay_status IN ('NEW', 'OPEN', 'LATE')
  WITH READ ONLY;

CREATE JSON RELATIONAL DUALITY VIEW payments_dv AS
  SELECT JSON {'_id' : x.payment_id, 'status' : x.pay_status} FROM payments x WITH UPDATE;

CREATE OR REPLACE FUNCTION payment_total (p_invoice_id IN NUMBER) RETURN NUMBER IS
  v_total NUMBER := 0;
BEGIN
  SELECT NVL(SUM(paid_amount), 0)
    INTO v_total
    FROM payments
   WHERE invoice_id = p_invoice_id
     AND pay_status <> 'CLOSED';
  RETURN v_total;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END payment_total;
/

CREATE OR REPLACE PROCEDURE close_old_payments (p_days IN PLS_INTEGER DEFAULT 90) IS
  CURSOR c_old IS
    SELECT payment_id FROM payments
     WHERE pay_status = 'LATE' AND paid_on < SYSDATE - p_days
       FOR UPDATE;
  v_count PLS_INTEGER := 0;
BEGIN
  FOR r IN c_old LOOP
    UPDATE payments SET pay_status = 'CLOSED' WHERE CURRENT OF c_old;
    v_count := v_count + 1;
    IF MOD(v_count, 500) = 0 THEN
      COMMIT;
    END IF;
  END LOOP;
  COMMIT;
  DBMS_OUTPUT.PUT_LINE('closed ' || v_count || ' payments');
EXCEPTION
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END close_old_payments;
/

CREATE OR REPLACE PROCEDURE flag_payments (p_limit IN NUMBER) IS
BEGIN
  FOR r IN (SELECT payment_id, paid_amount FROM payments WHERE pay_status = 'OPEN') LOOP
    IF r.paid_amount > p_limit THEN
      UPDATE payments SET priority = 1 WHERE payment_id = r.payment_id;
    ELSE IF r.paid_amount > p_limit / 2 THEN
      UPDATE payments SET priority = 3 WHERE payment_id = r.payment_id;
    END IF;
  END LOOP;
END flag_payments;
/

BEGIN
  close_old_payments(120);
  DBMS_STATS.GATHER_TABLE_STATS(ownname => USER, tabname => 'PAYMENTS', cascade => TRUE);
END;
/

GRANT SELECT, INSERT, UPDATE ON payments TO app_writer;
GRANT SELECT ON payments_open_v TO app_reader;
GRANT EXECUTE ON close_old_payments TO app_batch;

SELECT x.payment_id, x.paid_amount, y.invoice_id
  FROM payments x, invoices y
 WHERE y.invoice_id = x.invoice_id(+)
   AND x.paid_amount BETWEEN 10 AND 500
   AND x.region_code IN (SELECT region_code FROM regions WHERE active = 'Y')
 ORDER BY x.paid_amount DESC
 FETCH FIRST 20 ROWS ONLY;

SELECT pay_status, COUNT(*) AS n FROM payments WHERE pay_status ILIKE 'open%' GROUP BY pay_status;

INSERT INTO payments_stage (payment_id, pay_status) SELECT payment_id, pay_status FROM payments WHERE paid_on > SYSDATE - 1;
INSERT INTO payments_stage (payment_id, pay_status) VALUES (1, 'NEW';

SELECT LEVEL, payment_id, invoice_id
  FROM payments
 START WITH invoice_id = 1
 CONNECT BY PRIOR payment_id = invoice_id
 ORDER SIBLINGS BY payment_id;

SELECT payment_id AS id, paid_amount AS amount FROM payments WHERE paid_amount IS NOT NULL QUALIFY ROW_NUMBER() OVER (ORDER BY paid_amount DESC) <= 3;

TRUNCATE TABLE payments_stage;
COMMIT;


-- ===================================================================
-- Module return: table return_requests
-- ===================================================================
PROMPT creating return_requests

CREATE TABLE return_requests (
  return_id        NUMBER(12)     NOT NULL,
  order_id       NUMBER(12)     NOT NULL,
  return_status        VARCHAR2(20)   DEFAULT 'NEW' NOT NULL,
  requested_on        DATE           DEFAULT SYSDATE NOT NULL,
  refund_amount        NUMBER(14,2),
  region_code VARCHAR2(8),
  note        VARCHAR2(400),
  created_by  VARCHAR2(30)   DEFAULT USER,
  CONSTRAINT return_requests_pk PRIMARY KEY (return_id),
  CONSTRAINT return_requests_sales_orders_fk FOREIGN KEY (order_id) REFERENCES sales_orders (order_id)
);

DROP TABLE IF EXISTS return_requests_stage;

CREATE TABLE IF NOT EXISTS return_requests_stage (
  return_id NUMBER(12),
  return_status VARCHAR2(20),
  loaded_at TIMESTAMP DEFAULT SYSTIMESTAMP
);

CREATE INDEX return_requests_status_ix ON return_requests (return_status, requested_on);
CREATE INDEX return_requests_parent_ix ON return_requests (order_id);
CREATE SEQUENCE return_requests_seq START WITH 1000 INCREMENT BY 1 CACHE 50;
COMMENT ON TABLE return_requests IS 'One row per return; rows older than two years go to the archive';
COMMENT ON COLUMN return_requests.return_status IS 'NEW, OPEN, LATE or CLOSED';

ALTER TABLE return_requests ADD COLUMN IF NOT EXISTS priority NUMBER(2);
ALTER TABLE return_requests ADD (priority NUMBER(2) DEFAULT 5);

CREATE OR REPLACE TRIGGER return_requests_bi
  BEFORE INSERT ON return_requests
  FOR EACH ROW
BEGIN
  IF :NEW.return_id IS NULL THEN
    :NEW.return_id := return_requests_seq.NEXTVAL;
  END IF;
  :NEW.created_by := NVL(:NEW.created_by, USER);
END;
/

INSERT INTO return_requests (return_id, order_id, return_status, requested_on, refund_amount, region_code)
VALUES (return_requests_seq.NEXTVAL, 1, 'NEW', SYSDATE, 120.50, 'EU-W');
INSERT INTO return_requests (return_id, order_id, return_status, requested_on, refund_amount, region_code)
VALUES (return_requests_seq.NEXTVAL, 2, 'OPEN', SYSDATE - 3, 75.00, 'US-E');
INSERT INTO return_requests (return_id, order_id, return_status, requested_on, refund_amount, region_code)
VALUES (return_requests_seq.NEXTVAL, 3, 'OPEN', SYSDATE - 40, 1999.99, 'AP-S'),
       (return_requests_seq.NEXTVAL, 4, 'NEW', SYSDATE, 12.00, 'EU-W');
INSERT INTO return_requests_stage (return_id, return_status) VALUES (1, 'NEW') ON CONFLICT (return_id) DO NOTHING;
COMMIT;

UPDATE return_requests
   SET return_status = 'LATE'
 WHERE return_status = 'OPEN'
   AND requested_on < TRUNC(SYSDATE) - 30;

UPDATE return_requests t
   SET return_status = 'CLOSED'
  FROM sales_orders p
 WHERE p.order_id = t.order_id
   AND p.status = 'INACTIVE';

UPDATE return_requests SET refund_amount = refund_amount * 1.1 WHERE return_id = = 1001;

SELECT x.order_id,
       COUNT(*)               AS n_returns,
       SUM(x.refund_amount)             AS total_amount,
       MAX(x.requested_on)             AS last_return
  FROM return_requests x
  JOIN sales_orders y ON y.order_id = x.order_id
 WHERE x.requested_on >= ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -6)
 GROUP BY x.order_id
HAVING SUM(x.refund_amount) > 1000
 ORDER BY total_amount DESC;

SELECT return_id, refund_amount FROM return_requests ORDER BY refund_amount DESC LIMIT 10;

SELECT *
  FROM (SELECT x.*,
               ROW_NUMBER() OVER (PARTITION BY x.order_id ORDER BY x.requested_on DESC) AS rn
          FROM return_requests x)
 WHERE rn = 1;

SELECT TOP 5 return_id, refund_amount FROM return_requests WHERE return_status = 'OPEN';

SELECT return_id,
       CASE WHEN refund_amount IS NULL THEN 'unpriced'
            WHEN refund_amount < 100 THEN 'small'
            WHEN refund_amount < 1000 THEN 'medium'
            ELSE 'large' END                   AS size_class,
       DECODE(return_status, 'NEW', 1, 'OPEN', 2, 'LATE', 3, 9) AS status_rank,
       TO_CHAR(requested_on, 'YYYY-MM-DD HH24:MI')      AS requested_on_text
  FROM return_requests
 WHERE region_code LIKE 'EU%'
 ORDER BY status_rank, requested_on;

SELECT return_id::VARCHAR2(20) AS id_text FROM return_requests;

WITH monthly AS (
  SELECT TRUNC(requested_on, 'MM') AS month_start, SUM(refund_amount) AS amount
    FROM return_requests
   GROUP BY TRUNC(requested_on, 'MM')
)
SELECT month_start,
       amount,
       amount - LAG(amount) OVER (ORDER BY month_start) AS change_from_previous
  FROM monthly
 ORDER BY month_start;

SELECT region_code, return_status, COUNT(*) FROM return_requests GROUP BY ALL;

MERGE INTO return_requests tgt
USING (SELECT return_id, return_status FROM return_requests_stage) src
   ON (tgt.return_id = src.return_id)
 WHEN MATCHED THEN UPDATE SET tgt.return_status = src.return_status
 WHEN NOT MATCHED THEN INSERT (return_id, order_id, return_status) VALUES (src.return_id, 0, src.return_status);

DELETE FROM return_requests x
 WHERE x.return_status = 'CLOSED'
   AND x.requested_on < ADD_MONTHS(SYSDATE, -24)
   AND NOT EXISTS (SELECT 1 FROM return_requests_stage s WHERE s.return_id = x.return_id);

DELETE return_requests WHERE return_status = 'CLOSED' RETURNING return_id;

CREATE OR REPLACE VIEW return_requests_open_v AS
SELECT x.return_id, x.order_id, x.return_status, x.requested_on, x.refund_amount
  FROM return_requests x
 WHERE x.return_status IN ('NEW', 'OPEN', 'LATE')
  WITH READ ONLY;

CREATE JSON RELATIONAL DUALITY VIEW return_requests_dv AS
  SELECT JSON {'_id' : x.return_id, 'status' : x.return_status} FROM return_requests x WITH UPDATE;

CREATE OR REPLACE FUNCTION return_total (p_order_id IN NUMBER) RETURN NUMBER IS
  v_total NUMBER := 0;
BEGIN
  SELECT NVL(SUM(refund_amount), 0)
    INTO v_total
    FROM return_requests
   WHERE order_id = p_order_id
     AND return_status <> 'CLOSED';
  RETURN v_total;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END return_total;
/

CREATE OR REPLACE PROCEDURE close_old_returns (p_days IN PLS_INTEGER DEFAULT 90) IS
  CURSOR c_old IS
    SELECT return_id FROM return_requests
     WHERE return_status = 'LATE' AND requested_on < SYSDATE - p_days
       FOR UPDATE;
  v_count PLS_INTEGER := 0;
BEGIN
  FOR r IN c_old LOOP
    UPDATE return_requests SET return_status = 'CLOSED' WHERE CURRENT OF c_old;
    v_count := v_count + 1;
    IF MOD(v_count, 500) = 0 THEN
      COMMIT;
    END IF;
  END LOOP;
  COMMIT;
  DBMS_OUTPUT.PUT_LINE('closed ' || v_count || ' returns');
EXCEPTION
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END close_old_returns;
/

CREATE OR REPLACE PROCEDURE flag_returns (p_limit IN NUMBER) IS
BEGIN
  FOR r IN (SELECT return_id, refund_amount FROM return_requests WHERE return_status = 'OPEN') LOOP
    IF r.refund_amount > p_limit THEN
      UPDATE return_requests SET priority = 1 WHERE return_id = r.return_id;
    ELSE IF r.refund_amount > p_limit / 2 THEN
      UPDATE return_requests SET priority = 3 WHERE return_id = r.return_id;
    END IF;
  END LOOP;
END flag_returns;
/

BEGIN
  close_old_returns(120);
  DBMS_STATS.GATHER_TABLE_STATS(ownname => USER, tabname => 'RETURN_REQUESTS', cascade => TRUE);
END;
/

GRANT SELECT, INSERT, UPDATE ON return_requests TO app_writer;
GRANT SELECT ON return_requests_open_v TO app_reader;
GRANT EXECUTE ON close_old_returns TO app_batch;

SELECT x.return_id, x.refund_amount, y.order_id
  FROM return_requests x, sales_orders y
 WHERE y.order_id = x.order_id(+)
   AND x.refund_amount BETWEEN 10 AND 500
   AND x.region_code IN (SELECT region_code FROM regions WHERE active = 'Y')
 ORDER BY x.refund_amount DESC
 FETCH FIRST 20 ROWS ONLY;

SELECT return_status, COUNT(*) AS n FROM return_requests WHERE return_status ILIKE 'open%' GROUP BY return_status;

INSERT INTO return_requests_stage (return_id, return_status) SELECT return_id, return_status FROM return_requests WHERE requested_on > SYSDATE - 1;
INSERT INTO return_requests_stage (return_id, return_status) VALUES (1, 'NEW';

SELECT LEVEL, return_id, order_id
  FROM return_requests
 START WITH order_id = 1
 CONNECT BY PRIOR return_id = order_id
 ORDER SIBLINGS BY return_id;

SELECT return_id AS id, refund_amount AS amount FROM return_requests WHERE refund_amount IS NOT NULL QUALIFY ROW_NUMBER() OVER (ORDER BY refund_amount DESC) <= 3;

TRUNCATE TABLE return_requests_stage;
COMMIT;


-- ===================================================================
-- Module ticket: table support_tickets
-- ===================================================================
PROMPT creating support_tickets

CREATE TABLE support_tickets (
  ticket_id        NUMBER(12)     NOT NULL,
  customer_id       NUMBER(12)     NOT NULL,
  ticket_status        VARCHAR2(20)   DEFAULT 'NEW' NOT NULL,
  opened_on        DATE           DEFAULT SYSDATE NOT NULL,
  credit_given        NUMBER(14,2),
  region_code VARCHAR2(8),
  note        VARCHAR2(400),
  created_by  VARCHAR2(30)   DEFAULT USER,
  CONSTRAINT support_tickets_pk PRIMARY KEY (ticket_id),
  CONSTRAINT support_tickets_customers_fk FOREIGN KEY (customer_id) REFERENCES customers (customer_id)
);

DROP TABLE IF EXISTS support_tickets_stage;

CREATE TABLE IF NOT EXISTS support_tickets_stage (
  ticket_id NUMBER(12),
  ticket_status VARCHAR2(20),
  loaded_at TIMESTAMP DEFAULT SYSTIMESTAMP
);

CREATE INDEX support_tickets_status_ix ON support_tickets (ticket_status, opened_on);
CREATE INDEX support_tickets_parent_ix ON support_tickets (customer_id);
CREATE SEQUENCE support_tickets_seq START WITH 1000 INCREMENT BY 1 CACHE 50;
COMMENT ON TABLE support_tickets IS 'One row per ticket; rows older than two years go to the archive';
COMMENT ON COLUMN support_tickets.ticket_status IS 'NEW, OPEN, LATE or CLOSED';

ALTER TABLE support_tickets ADD COLUMN IF NOT EXISTS priority NUMBER(2);
ALTER TABLE support_tickets ADD (priority NUMBER(2) DEFAULT 5);

CREATE OR REPLACE TRIGGER support_tickets_bi
  BEFORE INSERT ON support_tickets
  FOR EACH ROW
BEGIN
  IF :NEW.ticket_id IS NULL THEN
    :NEW.ticket_id := support_tickets_seq.NEXTVAL;
  END IF;
  :NEW.created_by := NVL(:NEW.created_by, USER);
END;
/

INSERT INTO support_tickets (ticket_id, customer_id, ticket_status, opened_on, credit_given, region_code)
VALUES (support_tickets_seq.NEXTVAL, 1, 'NEW', SYSDATE, 120.50, 'EU-W');
INSERT INTO support_tickets (ticket_id, customer_id, ticket_status, opened_on, credit_given, region_code)
VALUES (support_tickets_seq.NEXTVAL, 2, 'OPEN', SYSDATE - 3, 75.00, 'US-E');
INSERT INTO support_tickets (ticket_id, customer_id, ticket_status, opened_on, credit_given, region_code)
VALUES (support_tickets_seq.NEXTVAL, 3, 'OPEN', SYSDATE - 40, 1999.99, 'AP-S'),
       (support_tickets_seq.NEXTVAL, 4, 'NEW', SYSDATE, 12.00, 'EU-W');
INSERT INTO support_tickets_stage (ticket_id, ticket_status) VALUES (1, 'NEW') ON CONFLICT (ticket_id) DO NOTHING;
COMMIT;

UPDATE support_tickets
   SET ticket_status = 'LATE'
 WHERE ticket_status = 'OPEN'
   AND opened_on < TRUNC(SYSDATE) - 30;

UPDATE support_tickets t
   SET ticket_status = 'CLOSED'
  FROM customers p
 WHERE p.customer_id = t.customer_id
   AND p.status = 'INACTIVE';

UPDATE support_tickets SET credit_given = credit_given * 1.1 WHERE ticket_id = = 1001;

SELECT x.customer_id,
       COUNT(*)               AS n_tickets,
       SUM(x.credit_given)             AS total_amount,
       MAX(x.opened_on)             AS last_ticket
  FROM support_tickets x
  JOIN customers y ON y.customer_id = x.customer_id
 WHERE x.opened_on >= ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -6)
 GROUP BY x.customer_id
HAVING SUM(x.credit_given) > 1000
 ORDER BY total_amount DESC;

SELECT ticket_id, credit_given FROM support_tickets ORDER BY credit_given DESC LIMIT 10;

SELECT *
  FROM (SELECT x.*,
               ROW_NUMBER() OVER (PARTITION BY x.customer_id ORDER BY x.opened_on DESC) AS rn
          FROM support_tickets x)
 WHERE rn = 1;

SELECT TOP 5 ticket_id, credit_given FROM support_tickets WHERE ticket_status = 'OPEN';

SELECT ticket_id,
       CASE WHEN credit_given IS NULL THEN 'unpriced'
            WHEN credit_given < 100 THEN 'small'
            WHEN credit_given < 1000 THEN 'medium'
            ELSE 'large' END                   AS size_class,
       DECODE(ticket_status, 'NEW', 1, 'OPEN', 2, 'LATE', 3, 9) AS status_rank,
       TO_CHAR(opened_on, 'YYYY-MM-DD HH24:MI')      AS opened_on_text
  FROM support_tickets
 WHERE region_code LIKE 'EU%'
 ORDER BY status_rank, opened_on;

SELECT ticket_id::VARCHAR2(20) AS id_text FROM support_tickets;

WITH monthly AS (
  SELECT TRUNC(opened_on, 'MM') AS month_start, SUM(credit_given) AS amount
    FROM support_tickets
   GROUP BY TRUNC(opened_on, 'MM')
)
SELECT month_start,
       amount,
       amount - LAG(amount) OVER (ORDER BY month_start) AS change_from_previous
  FROM monthly
 ORDER BY month_start;

SELECT region_code, ticket_status, COUNT(*) FROM support_tickets GROUP BY ALL;

MERGE INTO support_tickets tgt
USING (SELECT ticket_id, ticket_status FROM support_tickets_stage) src
   ON (tgt.ticket_id = src.ticket_id)
 WHEN MATCHED THEN UPDATE SET tgt.ticket_status = src.ticket_status
 WHEN NOT MATCHED THEN INSERT (ticket_id, customer_id, ticket_status) VALUES (src.ticket_id, 0, src.ticket_status);

DELETE FROM support_tickets x
 WHERE x.ticket_status = 'CLOSED'
   AND x.opened_on < ADD_MONTHS(SYSDATE, -24)
   AND NOT EXISTS (SELECT 1 FROM support_tickets_stage s WHERE s.ticket_id = x.ticket_id);

DELETE support_tickets WHERE ticket_status = 'CLOSED' RETURNING ticket_id;

CREATE OR REPLACE VIEW support_tickets_open_v AS
SELECT x.ticket_id, x.customer_id, x.ticket_status, x.opened_on, x.credit_given
  FROM support_tickets x
 WHERE x.ticket_status IN ('NEW', 'OPEN', 'LATE')
  WITH READ ONLY;

CREATE JSON RELATIONAL DUALITY VIEW support_tickets_dv AS
  SELECT JSON {'_id' : x.ticket_id, 'status' : x.ticket_status} FROM support_tickets x WITH UPDATE;

CREATE OR REPLACE FUNCTION ticket_total (p_customer_id IN NUMBER) RETURN NUMBER IS
  v_total NUMBER := 0;
BEGIN
  SELECT NVL(SUM(credit_given), 0)
    INTO v_total
    FROM support_tickets
   WHERE customer_id = p_customer_id
     AND ticket_status <> 'CLOSED';
  RETURN v_total;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END ticket_total;
/

CREATE OR REPLACE PROCEDURE close_old_tickets (p_days IN PLS_INTEGER DEFAULT 90) IS
  CURSOR c_old IS
    SELECT ticket_id FROM support_tickets
     WHERE ticket_status = 'LATE' AND opened_on < SYSDATE - p_days
       FOR UPDATE;
  v_count PLS_INTEGER := 0;
BEGIN
  FOR r IN c_old LOOP
    UPDATE support_tickets SET ticket_status = 'CLOSED' WHERE CURRENT OF c_old;
    v_count := v_count + 1;
    IF MOD(v_count, 500) = 0 THEN
      COMMIT;
    END IF;
  END LOOP;
  COMMIT;
  DBMS_OUTPUT.PUT_LINE('closed ' || v_count || ' tickets');
EXCEPTION
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END close_old_tickets;
/

CREATE OR REPLACE PROCEDURE flag_tickets (p_limit IN NUMBER) IS
BEGIN
  FOR r IN (SELECT ticket_id, credit_given FROM support_tickets WHERE ticket_status = 'OPEN') LOOP
    IF r.credit_given > p_limit THEN
      UPDATE support_tickets SET priority = 1 WHERE ticket_id = r.ticket_id;
    ELSE IF r.credit_given > p_limit / 2 THEN
      UPDATE support_tickets SET priority = 3 WHERE ticket_id = r.ticket_id;
    END IF;
  END LOOP;
END flag_tickets;
/

BEGIN
  close_old_tickets(120);
  DBMS_STATS.GATHER_TABLE_STATS(ownname => USER, tabname => 'SUPPORT_TICKETS', cascade => TRUE);
END;
/

GRANT SELECT, INSERT, UPDATE ON support_tickets TO app_writer;
GRANT SELECT ON support_tickets_open_v TO app_reader;
GRANT EXECUTE ON close_old_tickets TO app_batch;

SELECT x.ticket_id, x.credit_given, y.customer_id
  FROM support_tickets x, customers y
 WHERE y.customer_id = x.customer_id(+)
   AND x.credit_given BETWEEN 10 AND 500
   AND x.region_code IN (SELECT region_code FROM regions WHERE active = 'Y')
 ORDER BY x.credit_given DESC
 FETCH FIRST 20 ROWS ONLY;

SELECT ticket_status, COUNT(*) AS n FROM support_tickets WHERE ticket_status ILIKE 'open%' GROUP BY ticket_status;

INSERT INTO support_tickets_stage (ticket_id, ticket_status) SELECT ticket_id, ticket_status FROM support_tickets WHERE opened_on > SYSDATE - 1;
INSERT INTO support_tickets_stage (ticket_id, ticket_status) VALUES (1, 'NEW';

SELECT LEVEL, ticket_id, customer_id
  FROM support_tickets
 START WITH customer_id = 1
 CONNECT BY PRIOR ticket_id = customer_id
 ORDER SIBLINGS BY ticket_id;

SELECT ticket_id AS id, credit_given AS amount FROM support_tickets WHERE credit_given IS NOT NULL QUALIFY ROW_NUMBER() OVER (ORDER BY credit_given DESC) <= 3;

TRUNCATE TABLE support_tickets_stage;
COMMIT;
