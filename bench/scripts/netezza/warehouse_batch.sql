-- Warehouse batch: per subject area staging, loads, analytics, procedures and maintenance.
-- Subject area orders
CREATE TABLE dw.fact_orders (
    order_id          BIGINT NOT NULL,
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
INSERT INTO dw.fact_orders (order_id, customer_id, store_id, event_ts, amount, status)
SELECT e.order_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_orders e
LEFT OUTER JOIN dw.fact_orders f ON f.order_id = e.order_id
WHERE f.order_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_orders f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_orders WHERE amount < 0 AND status IN ('VOID', 'TEST');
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
CREATE OR REPLACE PROCEDURE dw.sp_close_orders(DATE)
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
                CONTINUE;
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
CALL dw.sp_close_orders('2026-12-17');
GENERATE STATISTICS ON dw.fact_orders;
GROOM TABLE dw.fact_orders RECORDS READY;
GRANT SELECT ON dw.fact_orders TO GROUP analysts;
COMMENT ON TABLE dw.fact_orders IS 'Facts of orders; loaded nightly';
DROP TABLE stage.ext_orders, stage.tmp_orders;
\echo done orders
-- Subject area shipments
CREATE TABLE dw.fact_shipments (
    shipment_id          BIGINT NOT NULL,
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
INSERT INTO dw.fact_shipments (shipment_id, customer_id, store_id, event_ts, amount, status)
SELECT e.shipment_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_shipments e
LEFT OUTER JOIN dw.fact_shipments f ON f.shipment_id = e.shipment_id
WHERE f.shipment_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_shipments f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_shipments WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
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
CREATE OR REPLACE PROCEDURE dw.sp_close_shipments(DATE)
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
                CONTINUE;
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
CALL dw.sp_close_shipments('2026-12-17');
GENERATE STATISTICS ON dw.fact_shipments;
GROOM TABLE dw.fact_shipments RECORDS READY;
GRANT SELECT ON dw.fact_shipments TO GROUP analysts;
COMMENT ON TABLE dw.fact_shipments IS 'Facts of shipments; loaded nightly';
DROP TABLE stage.ext_shipments, stage.tmp_shipments;
\echo done shipments
-- Subject area returns
CREATE TABLE dw.fact_returns (
    return_id          BIGINT NOT NULL,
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
INSERT INTO dw.fact_returns (return_id, customer_id, store_id, event_ts, amount, status)
SELECT e.return_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_returns e
LEFT OUTER JOIN dw.fact_returns f ON f.return_id = e.return_id
WHERE f.return_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_returns f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_returns WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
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
CREATE OR REPLACE PROCEDURE dw.sp_close_returns(DATE)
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
                CONTINUE;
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
CALL dw.sp_close_returns('2026-12-17');
GENERATE STATISTICS ON dw.fact_returns;
GROOM TABLE dw.fact_returns RECORDS READY;
GRANT SELECT ON dw.fact_returns TO GROUP analysts;
COMMENT ON TABLE dw.fact_returns IS 'Facts of returns; loaded nightly';
DROP TABLE stage.ext_returns, stage.tmp_returns;
\echo done returns
-- Subject area invoices
CREATE TABLE dw.fact_invoices (
    invoice_id          BIGINT NOT NULL,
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
INSERT INTO dw.fact_invoices (invoice_id, customer_id, store_id, event_ts, amount, status)
SELECT e.invoice_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_invoices e
LEFT OUTER JOIN dw.fact_invoices f ON f.invoice_id = e.invoice_id
WHERE f.invoice_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_invoices f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_invoices WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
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
CREATE OR REPLACE PROCEDURE dw.sp_close_invoices(DATE)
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
                CONTINUE;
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
CALL dw.sp_close_invoices('2026-12-17');
GENERATE STATISTICS ON dw.fact_invoices;
GROOM TABLE dw.fact_invoices RECORDS READY;
GRANT SELECT ON dw.fact_invoices TO GROUP analysts;
COMMENT ON TABLE dw.fact_invoices IS 'Facts of invoices; loaded nightly';
DROP TABLE stage.ext_invoices, stage.tmp_invoices;
\echo done invoices
-- Subject area payments
CREATE TABLE dw.fact_payments (
    payment_id          BIGINT NOT NULL,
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
INSERT INTO dw.fact_payments (payment_id, customer_id, store_id, event_ts, amount, status)
SELECT e.payment_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_payments e
LEFT OUTER JOIN dw.fact_payments f ON f.payment_id = e.payment_id
WHERE f.payment_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_payments f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_payments WHERE amount < 0 AND status IN ('VOID', 'TEST');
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
CREATE OR REPLACE PROCEDURE dw.sp_close_payments(DATE)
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
                CONTINUE;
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
CALL dw.sp_close_payments('2026-12-17');
GENERATE STATISTICS ON dw.fact_payments;
GROOM TABLE dw.fact_payments RECORDS READY;
GRANT SELECT ON dw.fact_payments TO GROUP analysts;
COMMENT ON TABLE dw.fact_payments IS 'Facts of payments; loaded nightly';
DROP TABLE stage.ext_payments, stage.tmp_payments;
\echo done payments
-- Subject area web_clicks
CREATE TABLE dw.fact_web_clicks (
    web_click_id          BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_web_clicks PRIMARY KEY (web_click_id)
)
DISTRIBUTE ON (web_click_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_web_clicks SAMEAS dw.fact_web_clicks
USING (
    DATAOBJECT ('/nzscratch/in/web_clicks_2025.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/web_clicks'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
INSERT INTO dw.fact_web_clicks (web_click_id, customer_id, store_id, event_ts, amount, status)
SELECT e.web_click_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_web_clicks e
LEFT OUTER JOIN dw.fact_web_clicks f ON f.web_click_id = e.web_click_id
WHERE f.web_click_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_web_clicks f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_web_clicks WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_web_clicks
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_web_clicks GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE OR REPLACE PROCEDURE dw.sp_close_web_clicks(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_web_clicks WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                CONTINUE;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'web_clicks', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of web_clicks failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL dw.sp_close_web_clicks('2026-12-17');
GENERATE STATISTICS ON dw.fact_web_clicks;
GROOM TABLE dw.fact_web_clicks RECORDS READY;
GRANT SELECT ON dw.fact_web_clicks TO GROUP analysts;
COMMENT ON TABLE dw.fact_web_clicks IS 'Facts of web_clicks; loaded nightly';
DROP TABLE stage.ext_web_clicks, stage.tmp_web_clicks;
\echo done web_clicks
-- Subject area store_visits
CREATE TABLE dw.fact_store_visits (
    store_visit_id          BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_store_visits PRIMARY KEY (store_visit_id)
)
DISTRIBUTE ON (store_visit_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_store_visits SAMEAS dw.fact_store_visits
USING (
    DATAOBJECT ('/nzscratch/in/store_visits_2026.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/store_visits'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
INSERT INTO dw.fact_store_visits (store_visit_id, customer_id, store_id, event_ts, amount, status)
SELECT e.store_visit_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_store_visits e
LEFT OUTER JOIN dw.fact_store_visits f ON f.store_visit_id = e.store_visit_id
WHERE f.store_visit_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_store_visits f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_store_visits WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_store_visits
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_store_visits GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE OR REPLACE PROCEDURE dw.sp_close_store_visits(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_store_visits WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                CONTINUE;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'store_visits', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of store_visits failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL dw.sp_close_store_visits('2026-12-17');
GENERATE STATISTICS ON dw.fact_store_visits;
GROOM TABLE dw.fact_store_visits RECORDS READY;
GRANT SELECT ON dw.fact_store_visits TO GROUP analysts;
COMMENT ON TABLE dw.fact_store_visits IS 'Facts of store_visits; loaded nightly';
DROP TABLE stage.ext_store_visits, stage.tmp_store_visits;
\echo done store_visits
-- Subject area inventory_moves
CREATE TABLE dw.fact_inventory_moves (
    inventory_move_id          BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_inventory_moves PRIMARY KEY (inventory_move_id)
)
DISTRIBUTE ON (inventory_move_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_inventory_moves SAMEAS dw.fact_inventory_moves
USING (
    DATAOBJECT ('/nzscratch/in/inventory_moves_2027.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/inventory_moves'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
INSERT INTO dw.fact_inventory_moves (inventory_move_id, customer_id, store_id, event_ts, amount, status)
SELECT e.inventory_move_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_inventory_moves e
LEFT OUTER JOIN dw.fact_inventory_moves f ON f.inventory_move_id = e.inventory_move_id
WHERE f.inventory_move_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_inventory_moves f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_inventory_moves WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_inventory_moves
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_inventory_moves GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE OR REPLACE PROCEDURE dw.sp_close_inventory_moves(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_inventory_moves WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                CONTINUE;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'inventory_moves', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of inventory_moves failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL dw.sp_close_inventory_moves('2026-12-17');
GENERATE STATISTICS ON dw.fact_inventory_moves;
GROOM TABLE dw.fact_inventory_moves RECORDS READY;
GRANT SELECT ON dw.fact_inventory_moves TO GROUP analysts;
COMMENT ON TABLE dw.fact_inventory_moves IS 'Facts of inventory_moves; loaded nightly';
DROP TABLE stage.ext_inventory_moves, stage.tmp_inventory_moves;
\echo done inventory_moves
-- Subject area promotions
CREATE TABLE dw.fact_promotions (
    promotion_id          BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_promotions PRIMARY KEY (promotion_id)
)
DISTRIBUTE ON (promotion_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_promotions SAMEAS dw.fact_promotions
USING (
    DATAOBJECT ('/nzscratch/in/promotions_2028.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/promotions'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
INSERT INTO dw.fact_promotions (promotion_id, customer_id, store_id, event_ts, amount, status)
SELECT e.promotion_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_promotions e
LEFT OUTER JOIN dw.fact_promotions f ON f.promotion_id = e.promotion_id
WHERE f.promotion_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_promotions f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_promotions WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_promotions
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_promotions GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE OR REPLACE PROCEDURE dw.sp_close_promotions(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_promotions WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                CONTINUE;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'promotions', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of promotions failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL dw.sp_close_promotions('2026-12-17');
GENERATE STATISTICS ON dw.fact_promotions;
GROOM TABLE dw.fact_promotions RECORDS READY;
GRANT SELECT ON dw.fact_promotions TO GROUP analysts;
COMMENT ON TABLE dw.fact_promotions IS 'Facts of promotions; loaded nightly';
DROP TABLE stage.ext_promotions, stage.tmp_promotions;
\echo done promotions
-- Subject area call_events
CREATE TABLE dw.fact_call_events (
    call_event_id          BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_call_events PRIMARY KEY (call_event_id)
)
DISTRIBUTE ON (call_event_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_call_events SAMEAS dw.fact_call_events
USING (
    DATAOBJECT ('/nzscratch/in/call_events_2029.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/call_events'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
INSERT INTO dw.fact_call_events (call_event_id, customer_id, store_id, event_ts, amount, status)
SELECT e.call_event_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_call_events e
LEFT OUTER JOIN dw.fact_call_events f ON f.call_event_id = e.call_event_id
WHERE f.call_event_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_call_events f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_call_events WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_call_events
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_call_events GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE OR REPLACE PROCEDURE dw.sp_close_call_events(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_call_events WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                CONTINUE;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'call_events', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of call_events failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL dw.sp_close_call_events('2026-12-17');
GENERATE STATISTICS ON dw.fact_call_events;
GROOM TABLE dw.fact_call_events RECORDS READY;
GRANT SELECT ON dw.fact_call_events TO GROUP analysts;
COMMENT ON TABLE dw.fact_call_events IS 'Facts of call_events; loaded nightly';
DROP TABLE stage.ext_call_events, stage.tmp_call_events;
\echo done call_events
-- Subject area claims
CREATE TABLE dw.fact_claims (
    claim_id          BIGINT NOT NULL,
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
    DATAOBJECT ('/nzscratch/in/claims_2030.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/claims'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
INSERT INTO dw.fact_claims (claim_id, customer_id, store_id, event_ts, amount, status)
SELECT e.claim_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_claims e
LEFT OUTER JOIN dw.fact_claims f ON f.claim_id = e.claim_id
WHERE f.claim_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_claims f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_claims WHERE amount < 0 AND status IN ('VOID', 'TEST');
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
CREATE OR REPLACE PROCEDURE dw.sp_close_claims(DATE)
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
                CONTINUE;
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
CALL dw.sp_close_claims('2026-12-17');
GENERATE STATISTICS ON dw.fact_claims;
GROOM TABLE dw.fact_claims RECORDS READY;
GRANT SELECT ON dw.fact_claims TO GROUP analysts;
COMMENT ON TABLE dw.fact_claims IS 'Facts of claims; loaded nightly';
DROP TABLE stage.ext_claims, stage.tmp_claims;
\echo done claims
-- Subject area subscriptions
CREATE TABLE dw.fact_subscriptions (
    subscription_id          BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    store_id        SMALLINT,
    event_ts        TIMESTAMP NOT NULL,
    amount          NUMERIC(14,2) DEFAULT 0,
    status          VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_subscriptions PRIMARY KEY (subscription_id)
)
DISTRIBUTE ON (subscription_id)
ORGANIZE ON (event_ts, store_id);
CREATE EXTERNAL TABLE stage.ext_subscriptions SAMEAS dw.fact_subscriptions
USING (
    DATAOBJECT ('/nzscratch/in/subscriptions_2031.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    ENCODING 'internal'
    LOGDIR '/nzscratch/log/subscriptions'
    DATESTYLE 'YMD'
    TIMESTYLE '24HOUR'
    BOOLSTYLE 'Y_N'
);
INSERT INTO dw.fact_subscriptions (subscription_id, customer_id, store_id, event_ts, amount, status)
SELECT e.subscription_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_subscriptions e
LEFT OUTER JOIN dw.fact_subscriptions f ON f.subscription_id = e.subscription_id
WHERE f.subscription_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
UPDATE dw.fact_subscriptions f SET status = 'LATE; CHECK'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
DELETE FROM dw.fact_subscriptions WHERE amount < 0 AND status IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       AVG(amount) OVER (PARTITION BY store_id ORDER BY DATE_TRUNC('month', event_ts)
                         ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS moving_avg,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank,
       CASE WHEN SUM(amount) > 100000 THEN 'high' WHEN SUM(amount) > 10000 THEN 'mid' ELSE 'low' END AS band
FROM dw.fact_subscriptions
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_subscriptions GROUP BY customer_id
)
SELECT c.customer_name, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r INNER JOIN dw.dim_customer c ON c.customer_id = r.customer_id
WHERE r.last_ts < NOW() - INTERVAL '90 days'
UNION ALL
SELECT 'unknown', NULL, NULL;
CREATE OR REPLACE PROCEDURE dw.sp_close_subscriptions(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(amount) AS total FROM dw.fact_subscriptions WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                CONTINUE;
            ELSIF r.total > 50000 THEN
                RAISE NOTICE 'store % closed high: %', r.store_id, r.total;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'subscriptions', r.total);
            n := n + 1;
        END LOOP;
        WHILE n > 1000 LOOP
            n := n - 1000;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of subscriptions failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL dw.sp_close_subscriptions('2026-12-17');
GENERATE STATISTICS ON dw.fact_subscriptions;
GROOM TABLE dw.fact_subscriptions RECORDS READY;
GRANT SELECT ON dw.fact_subscriptions TO GROUP analysts;
COMMENT ON TABLE dw.fact_subscriptions IS 'Facts of subscriptions; loaded nightly';
DROP TABLE stage.ext_subscriptions, stage.tmp_subscriptions;
\echo done subscriptions
