-- Warehouse batch: per subject area staging, loads, analytics, procedures and maintenance.
-- Subject area orders
CREATE TABLE dw.fact_orders (
    order_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_orders PRIMARY KEY (order_id)
)
DISTRIBUTE ON (order_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_orders SAMEAS dw.fact_orders
USING (
    DATAOBJECT ('/nzscratch/in/orders_2020.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/orders'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_orders (order_id, customer_id, store_id, event_ts, amount, status)
SELECT e.order_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_orders e
LEFT OUTER JOIN dw.fact_orders f ON f.order_id = e.order_id
WHERE f.order_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_orders f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_orders WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_orders
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_orders GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_orders_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_orders
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_orders(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_orders WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no orders', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'orders', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of orders failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_orders('2026-12-17');
SELECT customer_id, order_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_orders
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 0;
CREATE OR REPLACE VIEW dw.v_orders_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_orders
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_orders ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('orders', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_orders));
GENERATE STATISTICS ON dw.fact_orders;
GROOM TABLE dw.fact_orders RECORDS READY;
GRANT SELECT ON dw.fact_orders, dw.v_orders_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_orders IS 'Facts of orders; loaded nightly';
DROP TABLE stage.ext_orders, stage.agg_orders_day;
\echo done orders
-- Subject area shipments
CREATE TABLE dw.fact_shipments (
    shipment_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_shipments PRIMARY KEY (shipment_id)
)
DISTRIBUTE ON (shipment_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_shipments SAMEAS dw.fact_shipments
USING (
    DATAOBJECT ('/nzscratch/in/shipments_2021.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/shipments'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_shipments (shipment_id, customer_id, store_id, event_ts, amount, status)
SELECT e.shipment_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_shipments e
LEFT JOIN dw.fact_shipments f ON f.shipment_id = e.shipment_id
WHERE f.shipment_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_shipments f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_shipments WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS moving_avg,
       DENSE_RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_shipments
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_shipments GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_shipments_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_shipments
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_shipments(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_shipments WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no shipments', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'shipments', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of shipments failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_shipments('2026-12-17');
SELECT customer_id, shipment_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_shipments
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 1000;
CREATE OR REPLACE VIEW dw.v_shipments_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_shipments
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_shipments ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('shipments', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_shipments));
GENERATE STATISTICS ON dw.fact_shipments;
GROOM TABLE dw.fact_shipments RECORDS ALL;
GRANT SELECT ON dw.fact_shipments, dw.v_shipments_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_shipments IS 'Facts of shipments; loaded nightly';
DROP TABLE stage.ext_shipments, stage.agg_shipments_day;
\echo done shipments
-- Subject area returns
CREATE TABLE dw.fact_returns (
    return_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_returns PRIMARY KEY (return_id)
)
DISTRIBUTE ON (return_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_returns SAMEAS dw.fact_returns
USING (
    DATAOBJECT ('/nzscratch/in/returns_2022.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/returns'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_returns (return_id, customer_id, store_id, event_ts, amount, status)
SELECT e.return_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_returns e
FULL OUTER JOIN dw.fact_returns f ON f.return_id = e.return_id
WHERE f.return_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_returns f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_returns WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 1 PRECEDING AND 1 FOLLOWING) AS moving_avg,
       PERCENT_RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_returns
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_returns GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_returns_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_returns
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_returns(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_returns WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no returns', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'returns', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of returns failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_returns('2026-12-17');
SELECT customer_id, return_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_returns
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 2000;
CREATE OR REPLACE VIEW dw.v_returns_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_returns
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_returns ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('returns', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_returns));
GENERATE STATISTICS ON dw.fact_returns;
GROOM TABLE dw.fact_returns PAGES ALL;
GRANT SELECT ON dw.fact_returns, dw.v_returns_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_returns IS 'Facts of returns; loaded nightly';
DROP TABLE stage.ext_returns, stage.agg_returns_day;
\echo done returns
-- Subject area invoices
CREATE TABLE dw.fact_invoices (
    invoice_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_invoices PRIMARY KEY (invoice_id)
)
DISTRIBUTE ON (invoice_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_invoices SAMEAS dw.fact_invoices
USING (
    DATAOBJECT ('/nzscratch/in/invoices_2023.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/invoices'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_invoices (invoice_id, customer_id, store_id, event_ts, amount, status)
SELECT e.invoice_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_invoices e
LEFT OUTER JOIN dw.fact_invoices f ON f.invoice_id = e.invoice_id
WHERE f.invoice_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_invoices f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_invoices WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         RANGE UNBOUNDED PRECEDING) AS moving_avg,
       CUME_DIST() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_invoices
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_invoices GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_invoices_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_invoices
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_invoices(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_invoices WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no invoices', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'invoices', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of invoices failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_invoices('2026-12-17');
SELECT customer_id, invoice_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_invoices
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 3000;
CREATE OR REPLACE VIEW dw.v_invoices_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_invoices
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_invoices ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('invoices', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_invoices));
GENERATE STATISTICS ON dw.fact_invoices;
GROOM TABLE dw.fact_invoices VERSIONS;
GRANT SELECT ON dw.fact_invoices, dw.v_invoices_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_invoices IS 'Facts of invoices; loaded nightly';
DROP TABLE stage.ext_invoices, stage.agg_invoices_day;
\echo done invoices
-- Subject area payments
CREATE TABLE dw.fact_payments (
    payment_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_payments PRIMARY KEY (payment_id)
)
DISTRIBUTE ON (payment_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_payments SAMEAS dw.fact_payments
USING (
    DATAOBJECT ('/nzscratch/in/payments_2024.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/payments'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_payments (payment_id, customer_id, store_id, event_ts, amount, status)
SELECT e.payment_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_payments e
LEFT OUTER JOIN dw.fact_payments f ON f.payment_id = e.payment_id
WHERE f.payment_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_payments f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_payments WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_payments
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_payments GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_payments_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_payments
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_payments(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_payments WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no payments', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'payments', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of payments failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_payments('2026-12-17');
SELECT customer_id, payment_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_payments
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 4000;
CREATE OR REPLACE VIEW dw.v_payments_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_payments
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_payments ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('payments', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_payments));
GENERATE STATISTICS ON dw.fact_payments;
GROOM TABLE dw.fact_payments RECORDS READY;
GRANT SELECT ON dw.fact_payments, dw.v_payments_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_payments IS 'Facts of payments; loaded nightly';
DROP TABLE stage.ext_payments, stage.agg_payments_day;
\echo done payments
-- Subject area refunds
CREATE TABLE dw.fact_refunds (
    refund_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_refunds PRIMARY KEY (refund_id)
)
DISTRIBUTE ON (refund_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_refunds SAMEAS dw.fact_refunds
USING (
    DATAOBJECT ('/nzscratch/in/refunds_2025.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/refunds'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_refunds (refund_id, customer_id, store_id, event_ts, amount, status)
SELECT e.refund_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_refunds e
LEFT JOIN dw.fact_refunds f ON f.refund_id = e.refund_id
WHERE f.refund_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_refunds f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_refunds WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS moving_avg,
       DENSE_RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_refunds
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_refunds GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_refunds_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_refunds
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_refunds(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_refunds WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no refunds', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'refunds', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of refunds failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_refunds('2026-12-17');
SELECT customer_id, refund_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_refunds
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 5000;
CREATE OR REPLACE VIEW dw.v_refunds_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_refunds
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_refunds ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('refunds', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_refunds));
GENERATE STATISTICS ON dw.fact_refunds;
GROOM TABLE dw.fact_refunds RECORDS ALL;
GRANT SELECT ON dw.fact_refunds, dw.v_refunds_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_refunds IS 'Facts of refunds; loaded nightly';
DROP TABLE stage.ext_refunds, stage.agg_refunds_day;
\echo done refunds
-- Subject area visits
CREATE TABLE dw.fact_visits (
    visit_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_visits PRIMARY KEY (visit_id)
)
DISTRIBUTE ON (visit_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_visits SAMEAS dw.fact_visits
USING (
    DATAOBJECT ('/nzscratch/in/visits_2026.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/visits'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_visits (visit_id, customer_id, store_id, event_ts, amount, status)
SELECT e.visit_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_visits e
FULL OUTER JOIN dw.fact_visits f ON f.visit_id = e.visit_id
WHERE f.visit_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_visits f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_visits WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 1 PRECEDING AND 1 FOLLOWING) AS moving_avg,
       PERCENT_RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_visits
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_visits GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_visits_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_visits
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_visits(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_visits WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no visits', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'visits', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of visits failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_visits('2026-12-17');
SELECT customer_id, visit_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_visits
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 6000;
CREATE OR REPLACE VIEW dw.v_visits_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_visits
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_visits ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('visits', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_visits));
GENERATE STATISTICS ON dw.fact_visits;
GROOM TABLE dw.fact_visits PAGES ALL;
GRANT SELECT ON dw.fact_visits, dw.v_visits_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_visits IS 'Facts of visits; loaded nightly';
DROP TABLE stage.ext_visits, stage.agg_visits_day;
\echo done visits
-- Subject area bookings
CREATE TABLE dw.fact_bookings (
    booking_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_bookings PRIMARY KEY (booking_id)
)
DISTRIBUTE ON (booking_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_bookings SAMEAS dw.fact_bookings
USING (
    DATAOBJECT ('/nzscratch/in/bookings_2020.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/bookings'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_bookings (booking_id, customer_id, store_id, event_ts, amount, status)
SELECT e.booking_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_bookings e
LEFT OUTER JOIN dw.fact_bookings f ON f.booking_id = e.booking_id
WHERE f.booking_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_bookings f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_bookings WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         RANGE UNBOUNDED PRECEDING) AS moving_avg,
       CUME_DIST() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_bookings
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_bookings GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_bookings_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_bookings
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_bookings(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_bookings WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no bookings', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'bookings', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of bookings failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_bookings('2026-12-17');
SELECT customer_id, booking_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_bookings
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 7000;
CREATE OR REPLACE VIEW dw.v_bookings_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_bookings
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_bookings ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('bookings', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_bookings));
GENERATE STATISTICS ON dw.fact_bookings;
GROOM TABLE dw.fact_bookings VERSIONS;
GRANT SELECT ON dw.fact_bookings, dw.v_bookings_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_bookings IS 'Facts of bookings; loaded nightly';
DROP TABLE stage.ext_bookings, stage.agg_bookings_day;
\echo done bookings
-- Subject area claims
CREATE TABLE dw.fact_claims (
    claim_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_claims PRIMARY KEY (claim_id)
)
DISTRIBUTE ON (claim_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_claims SAMEAS dw.fact_claims
USING (
    DATAOBJECT ('/nzscratch/in/claims_2021.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/claims'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_claims (claim_id, customer_id, store_id, event_ts, amount, status)
SELECT e.claim_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_claims e
LEFT OUTER JOIN dw.fact_claims f ON f.claim_id = e.claim_id
WHERE f.claim_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_claims f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_claims WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_claims
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_claims GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_claims_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_claims
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_claims(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_claims WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no claims', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'claims', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of claims failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_claims('2026-12-17');
SELECT customer_id, claim_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_claims
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 8000;
CREATE OR REPLACE VIEW dw.v_claims_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_claims
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_claims ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('claims', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_claims));
GENERATE STATISTICS ON dw.fact_claims;
GROOM TABLE dw.fact_claims RECORDS READY;
GRANT SELECT ON dw.fact_claims, dw.v_claims_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_claims IS 'Facts of claims; loaded nightly';
DROP TABLE stage.ext_claims, stage.agg_claims_day;
\echo done claims
-- Subject area transfers
CREATE TABLE dw.fact_transfers (
    transfer_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_transfers PRIMARY KEY (transfer_id)
)
DISTRIBUTE ON (transfer_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_transfers SAMEAS dw.fact_transfers
USING (
    DATAOBJECT ('/nzscratch/in/transfers_2022.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/transfers'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_transfers (transfer_id, customer_id, store_id, event_ts, amount, status)
SELECT e.transfer_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_transfers e
LEFT JOIN dw.fact_transfers f ON f.transfer_id = e.transfer_id
WHERE f.transfer_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_transfers f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_transfers WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS moving_avg,
       DENSE_RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_transfers
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_transfers GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_transfers_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_transfers
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_transfers(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_transfers WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no transfers', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'transfers', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of transfers failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_transfers('2026-12-17');
SELECT customer_id, transfer_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_transfers
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 9000;
CREATE OR REPLACE VIEW dw.v_transfers_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_transfers
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_transfers ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('transfers', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_transfers));
GENERATE STATISTICS ON dw.fact_transfers;
GROOM TABLE dw.fact_transfers RECORDS ALL;
GRANT SELECT ON dw.fact_transfers, dw.v_transfers_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_transfers IS 'Facts of transfers; loaded nightly';
DROP TABLE stage.ext_transfers, stage.agg_transfers_day;
\echo done transfers
-- Subject area rentals
CREATE TABLE dw.fact_rentals (
    rental_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_rentals PRIMARY KEY (rental_id)
)
DISTRIBUTE ON (rental_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_rentals SAMEAS dw.fact_rentals
USING (
    DATAOBJECT ('/nzscratch/in/rentals_2023.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/rentals'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_rentals (rental_id, customer_id, store_id, event_ts, amount, status)
SELECT e.rental_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_rentals e
FULL OUTER JOIN dw.fact_rentals f ON f.rental_id = e.rental_id
WHERE f.rental_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_rentals f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_rentals WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 1 PRECEDING AND 1 FOLLOWING) AS moving_avg,
       PERCENT_RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_rentals
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_rentals GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_rentals_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_rentals
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_rentals(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_rentals WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no rentals', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'rentals', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of rentals failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_rentals('2026-12-17');
SELECT customer_id, rental_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_rentals
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 10000;
CREATE OR REPLACE VIEW dw.v_rentals_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_rentals
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_rentals ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('rentals', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_rentals));
GENERATE STATISTICS ON dw.fact_rentals;
GROOM TABLE dw.fact_rentals PAGES ALL;
GRANT SELECT ON dw.fact_rentals, dw.v_rentals_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_rentals IS 'Facts of rentals; loaded nightly';
DROP TABLE stage.ext_rentals, stage.agg_rentals_day;
\echo done rentals
-- Subject area repairs
CREATE TABLE dw.fact_repairs (
    repair_id       BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_repairs PRIMARY KEY (repair_id)
)
DISTRIBUTE ON (repair_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_repairs SAMEAS dw.fact_repairs
USING (
    DATAOBJECT ('/nzscratch/in/repairs_2024.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/repairs'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
BEGIN;
INSERT INTO dw.fact_repairs (repair_id, customer_id, store_id, event_ts, amount, status)
SELECT e.repair_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_repairs e
LEFT OUTER JOIN dw.fact_repairs f ON f.repair_id = e.repair_id
WHERE f.repair_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_repairs f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_repairs WHERE amount < 0 AND status IN ('VOID', 'TEST');
COMMIT;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         RANGE UNBOUNDED PRECEDING) AS moving_avg,
       CUME_DIST() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_repairs
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_repairs GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE TABLE stage.agg_repairs_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_repairs
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE OR REPLACE PROCEDURE sp_close_repairs(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_repairs WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no repairs', r.store_id;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'repairs', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of repairs failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_repairs('2026-12-17');
SELECT customer_id, repair_id, amount,
       ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY event_ts DESC) AS recency,
       LAG(amount, 1) OVER (PARTITION BY customer_id ORDER BY event_ts) AS previous_amount
FROM dw.fact_repairs
WHERE customer_id IN (SELECT customer_id FROM dw.dim_customer WHERE segment = 'B2B')
ORDER BY customer_id, recency
LIMIT 1000 OFFSET 11000;
CREATE OR REPLACE VIEW dw.v_repairs_month AS
SELECT store_id, DATE_TRUNC('month', event_ts) AS month_start, SUM(amount) AS total, COUNT(DISTINCT customer_id) AS buyers
FROM dw.fact_repairs
GROUP BY store_id, DATE_TRUNC('month', event_ts);
ALTER TABLE dw.fact_repairs ADD COLUMN batch_id BIGINT;
INSERT INTO dw.load_audit (subject, loaded_at, row_count) VALUES ('repairs', CURRENT_TIMESTAMP, (SELECT COUNT(*) FROM dw.fact_repairs));
GENERATE STATISTICS ON dw.fact_repairs;
GROOM TABLE dw.fact_repairs VERSIONS;
GRANT SELECT ON dw.fact_repairs, dw.v_repairs_month TO GROUP analysts;
COMMENT ON TABLE dw.fact_repairs IS 'Facts of repairs; loaded nightly';
DROP TABLE stage.ext_repairs, stage.agg_repairs_day;
\echo done repairs
GENERATE STATISTICS;
\echo batch finished
