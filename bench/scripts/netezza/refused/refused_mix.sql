-- Warehouse appliance batch: staging, loads, analytics, procedures and
-- upkeep of the orders, returns, web, stock, payments, claims, calls and
-- loyalty subject areas. About a third of the statements use forms this
-- grammar refuses: newer releases' syntax, other dialects' forms, and typos.
-- Subject area orders
CREATE VIEW dw.v_orders_open AS
SELECT order_id, customer_id, amount, event_ts FROM dw.fact_orders WHERE status = 'OPEN';
WITH recent AS (
    SELECT customer_id, MAX(event_ts) AS last_ts FROM dw.fact_orders GROUP BY customer_id
)
SELECT r.customer_id, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r
WHERE r.last_ts < NOW() - INTERVAL '90 days';
INSERT INTO dw.fact_orders (order_id, customer_id, event_ts) VALUES (1, 10, NOW()), (2, 11, NOW());
SELECT * FROM dw.fact_orders FOR SYSTEM_TIME AS OF '2026-12-01 00:00:00' WHERE customer_id = 7;
CREATE EXTERNAL TABLE stage.ext_orders SAMEAS dw.fact_orders
USING (
    DATAOBJECT ('/nzscratch/in/orders.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/orders'
    DATESTYLE 'YMD'
);
UPDATE dw.fact_orders SET status = 'CLOSED' WHERE;
GRANT SELECT ON dw.fact_orders TO GROUP dw_readers;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank
FROM dw.fact_orders
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
SELEC order_id, amount FROM dw.fact_orders WHERE customer_id = 7;
MERGE INTO dw.fact_orders f USING stage.ext_orders s ON f.order_id = s.order_id
WHEN MATCHED THEN UPDATE SET amount = s.amount
WHEN NOT MATCHED THEN INSERT (order_id, customer_id) VALUES (s.order_id, s.customer_id);
GROOM TABLE dw.fact_orders RECORDS ALL;
SELECT TOP 10 order_id, amount FROM dw.fact_orders ORDER BY amount DESC;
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
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'orders', r.total);
            n := n + 1;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of orders failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
COMMENT ON TABLE dw.fact_orders IS 'One row per orders event, loaded nightly';
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(amount) AS total,
       COUNT(*) AS n_rows,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(amount) DESC) AS store_rank
FROM dw.fact_orders FOR SYSTEM_TIME AS OF '2026-12-01 00:00:00'
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
UPDATE dw.fact_orders f SET status = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
INSERT INTO dw.fact_orders (order_id, customer_id, store_id, event_ts, amount, status)
SELECT e.order_id, e.customer_id, e.store_id, e.event_ts, COALESCE(e.amount, 0), UPPER(TRIM(e.status))
FROM stage.ext_orders e
LEFT OUTER JOIN dw.fact_orders f ON f.order_id = e.order_id
WHERE f.order_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
SELECT f.customer_id, COUNT(DISTINCT f.order_id) AS events, SUM(f.amount) AS total
FROM dw.fact_orders f
JOIN dw.dim_store s ON s.store_id = f.store_id
WHERE s.region = 'EU' AND f.event_ts >= NOW() - INTERVAL '30 days'
GROUP BY f.customer_id
ORDER BY total DESC
LIMIT 100;
ALTER TABLE dw.fact_orders ADD COLUMN load_batch INTEGER;
DELETE dw.fact_orders FROM dw.fact_orders JOIN stage.ext_orders s ON s.order_id = dw.fact_orders.order_id;
CALL sp_close_orders(CURRENT_DATE - 1);
DROP TABLE stage.agg_orders_day;
CREATE TABLE stage.agg_orders_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(amount) AS total, COUNT(*) AS n_rows
FROM dw.fact_orders
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
-- Subject area returns
MERGE INTO dw.fact_returns AS f
USING (
    SELECT e.return_id, e.order_id, e.store_id, e.event_ts, COALESCE(e.refund, 0) AS refund, UPPER(TRIM(e.reason)) AS reason
    FROM stage.ext_returns e
    WHERE e.event_ts >= '2026-01-01'::DATE
) AS s
ON f.return_id = s.return_id
WHEN MATCHED AND f.refund <> s.refund THEN
    UPDATE SET refund = s.refund, reason = s.reason
WHEN NOT MATCHED THEN
    INSERT (return_id, order_id, store_id, event_ts, refund, reason)
    VALUES (s.return_id, s.order_id, s.store_id, s.event_ts, s.refund, s.reason);
INSERT INTO dw.fact_returns (return_id, order_id, store_id, event_ts, refund, reason)
SELECT e.return_id, e.order_id, e.store_id, e.event_ts, COALESCE(e.refund, 0), UPPER(TRIM(e.reason))
FROM stage.ext_returns e
LEFT OUTER JOIN dw.fact_returns f ON f.return_id = e.return_id
WHERE f.return_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
SELEC return_id, refund FROM dw.fact_returns WHERE order_id = 7;
CREATE INDEX ix_returns_order_id ON dw.fact_returns (order_id);
CREATE SCHEMA returns_work AUTHORIZATION dw_owner;
UPDATE dw.fact_returns f SET reason = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
UPDATE dw.fact_returns SET reason = 'CLOSED' WHERE;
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
        FOR r IN SELECT store_id, SUM(refund) AS total FROM dw.fact_returns WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no returns', r.store_id;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'returns', r.total);
            n := n + 1;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of returns failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CALL sp_close_returns(CURRENT_DATE - 1);
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(refund) AS total,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(refund) DESC) AS store_rank
FROM dw.fact_returns
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
CREATE TABLE stage.returns_ids (return_id BIGINT NOT NULL AUTO_INCREMENT, note VARCHAR(40)) DISTRIBUTE ON (return_id);
GRANT SELECT ON dw.fact_returns TO GROUP dw_readers;
GROOM TABLE dw.fact_returns RECORDS ALL;
CREATE EXTERNAL TABLE stage.ext_returns SAMEAS dw.fact_returns
USING (
    DATAOBJECT ('/nzscratch/in/returns.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/returns'
    DATESTYLE 'YMD'
);
GENERATE STATISTICS ON dw.fact_returns;
CREATE TABLE dw.fact_returns (
    return_id        BIGINT NOT NULL,
    order_id       INTEGER NOT NULL,
    store_id   SMALLINT,
    event_ts   TIMESTAMP NOT NULL,
    refund        NUMERIC(14,2) DEFAULT 0,
    reason        VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_returns PRIMARY KEY (return_id)
)
DISTRIBUTE ON (return_id)
ORGANIZE ON (event_ts, store_id);
DELETE dw.fact_returns FROM dw.fact_returns JOIN stage.ext_returns s ON s.return_id = dw.fact_returns.return_id;
CREATE VIEW dw.v_returns_open AS
SELECT return_id, order_id, refund, event_ts FROM dw.fact_returns WHERE reason = 'OPEN';
SELECT * FROM dw.fact_returns FOR SYSTEM_TIME AS OF '2026-12-01 00:00:00' WHERE order_id = 7;
SELECT f.order_id, COUNT(DISTINCT f.return_id) AS events, SUM(f.refund) AS total
FROM dw.fact_returns f
JOIN dw.dim_store s ON s.store_id = f.store_id
WHERE s.region = 'EU' AND f.event_ts >= NOW() - INTERVAL '30 days'
GROUP BY f.order_id
ORDER BY total DESC
LIMIT 100;
DELETE FROM dw.fact_returns WHERE refund < 0 AND reason IN ('VOID', 'TEST');
COMMENT ON TABLE dw.fact_returns IS 'One row per returns event, loaded nightly';
DROP TABLE stage.agg_returns_day;
-- Subject area web_sessions
CREATE OR REPLACE PROCEDURE sp_archive_web_sessions(INTEGER)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_keep ALIAS FOR $1;
        n INTEGER := 0;
    BEGIN
        INSERT INTO dw.arch_web_sessions SELECT * FROM dw.fact_web_sessions WHERE event_ts < NOW() - p_keep;
        DELETE FROM dw.fact_web_sessions WHERE event_ts < NOW() - p_keep;
        GET DIAGNOSTICS n = ROW_COUNT;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'archive of web_sessions failed: %', SQLERRM;
        RETURN -1;
    END
END_PROC;
CREATE INDEX ix_web_sessions_visitor_id ON dw.fact_web_sessions (visitor_id);
WITH recent AS (
    SELECT visitor_id, MAX(event_ts) AS last_ts FROM dw.fact_web_sessions GROUP BY visitor_id
)
SELECT r.visitor_id, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r
WHERE r.last_ts < NOW() - INTERVAL '90 days';
CREATE OR REPLACE PROCEDURE sp_skip_web_sessions(INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_days ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT session_id, duration_s FROM dw.fact_web_sessions WHERE event_ts > NOW() - p_days LOOP
            IF r.duration_s IS NULL THEN
                CONTINUE;
            END IF;
            UPDATE dw.fact_web_sessions SET channel = 'CHECKED' WHERE session_id = r.session_id;
            n := n + 1;
        END LOOP;
        RETURN n;
    END;
END_PROC;
CREATE TABLE dw.fact_web_sessions (
    session_id        BIGINT NOT NULL,
    visitor_id       INTEGER NOT NULL,
    store_id   SMALLINT,
    event_ts   TIMESTAMP NOT NULL,
    duration_s        NUMERIC(14,2) DEFAULT 0,
    channel        VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_web_sessions PRIMARY KEY (session_id)
)
DISTRIBUTE ON (session_id)
ORGANIZE ON (event_ts, store_id);
DROP TABLE stage.agg_web_sessions_day;
SELECT visitor_id, SUM(duration_s) AS total FROM dw.fact_web_sessions GROUP BY visitor_id ORDER BY total DESC,;
GROOM TABLE dw.fact_web_sessions RECORDS ALL;
CREATE OR REPLACE PROCEDURE sp_close_web_sessions(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(duration_s) AS total FROM dw.fact_web_sessions WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no web_sessions', r.store_id;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'web_sessions', r.total);
            n := n + 1;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of web_sessions failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
MERGE INTO dw.fact_web_sessions AS f
USING (
    SELECT e.session_id, e.visitor_id, e.store_id, e.event_ts, COALESCE(e.duration_s, 0) AS duration_s, UPPER(TRIM(e.channel)) AS channel
    FROM stage.ext_web_sessions e
    WHERE e.event_ts >= '2026-01-01'::DATE
) AS s
ON f.session_id = s.session_id
WHEN MATCHED AND f.duration_s <> s.duration_s THEN
    UPDATE SET duration_s = s.duration_s, channel = s.channel
WHEN NOT MATCHED THEN
    INSERT (session_id, visitor_id, store_id, event_ts, duration_s, channel)
    VALUES (s.session_id, s.visitor_id, s.store_id, s.event_ts, s.duration_s, s.channel);
INSERT INTO dw.fact_web_sessions (session_id, visitor_id, store_id, event_ts, duration_s, channel)
SELECT e.session_id, e.visitor_id, e.store_id, e.event_ts, COALESCE(e.duration_s, 0), UPPER(TRIM(e.channel))
FROM stage.ext_web_sessions e
LEFT OUTER JOIN dw.fact_web_sessions f ON f.session_id = e.session_id
WHERE f.session_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
SELECT f.visitor_id, COUNT(DISTINCT f.session_id) AS events, SUM(f.duration_s) AS total
FROM dw.fact_web_sessions f
JOIN dw.dim_store s ON s.store_id = f.store_id
WHERE s.region = 'EU' AND f.event_ts >= NOW() - INTERVAL '30 days'
GROUP BY f.visitor_id
ORDER BY total DESC
LIMIT 100;
GENERATE STATISTICS ON dw.fact_web_sessions;
CREATE EXTERNAL TABLE stage.ext_web_sessions SAMEAS dw.fact_web_sessions
USING (
    DATAOBJECT ('/nzscratch/in/web_sessions.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/web_sessions'
    DATESTYLE 'YMD'
);
UPDATE dw.fact_web_sessions f SET channel = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
CREATE VIEW dw.v_web_sessions_open AS
SELECT session_id, visitor_id, duration_s, event_ts FROM dw.fact_web_sessions WHERE channel = 'OPEN';
DROP TABLE IF EXISTS stage.web_sessions_old;
CALL sp_close_web_sessions(CURRENT_DATE - 1);
UPDATE dw.fact_web_sessions SET channel = 'CLOSED' WHERE;
ALTER TABLE dw.fact_web_sessions ALTER COLUMN channel TYPE VARCHAR(32);
ALTER TABLE dw.fact_web_sessions ADD COLUMN load_batch INTEGER;
DELETE FROM dw.fact_web_sessions WHERE duration_s < 0 AND channel IN ('VOID', 'TEST');
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(duration_s) AS total,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(duration_s) DESC) AS store_rank
FROM dw.fact_web_sessions
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
-- Subject area inventory
ALTER TABLE dw.fact_inventory DATA_VERSION_RETENTION_TIME 30;
SELECT product_id, SUM(on_hand) AS total FROM dw.fact_inventory GROUP BY product_id ORDER BY total DESC,;
ALTER TABLE dw.fact_inventory ADD COLUMN load_batch INTEGER;
INSERT INTO dw.fact_inventory (snapshot_id, product_id, event_ts) VALUES (1, 10, NOW()), (2, 11, NOW());
UPDATE dw.fact_inventory f SET bin = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
CREATE TABLE dw.fact_inventory (
    snapshot_id        BIGINT NOT NULL,
    product_id       INTEGER NOT NULL,
    store_id   SMALLINT,
    event_ts   TIMESTAMP NOT NULL,
    on_hand        NUMERIC(14,2) DEFAULT 0,
    bin        VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_inventory PRIMARY KEY (snapshot_id)
)
DISTRIBUTE ON (snapshot_id)
ORGANIZE ON (event_ts, store_id);
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(on_hand) AS total,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(on_hand) DESC) AS store_rank
FROM dw.fact_inventory
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
DROP TABLE stage.agg_inventory_day;
INSERT INTO dw.fact_inventory (snapshot_id, product_id, event_ts) SELECT snapshot_id, product_id, event_ts FROM stage.ext_inventory
ON CONFLICT (snapshot_id) DO NOTHING;
WITH recent AS (
    SELECT product_id, MAX(event_ts) AS last_ts FROM dw.fact_inventory GROUP BY product_id
)
SELECT r.product_id, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r
WHERE r.last_ts < NOW() - INTERVAL '90 days';
CALL sp_close_inventory(CURRENT_DATE - 1);
DELETE FROM dw.fact_inventory WHERE on_hand < 0 AND bin IN ('VOID', 'TEST');
GENERATE STATISTICS ON dw.fact_inventory;
CREATE OR REPLACE PROCEDURE sp_close_inventory(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(on_hand) AS total FROM dw.fact_inventory WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no inventory', r.store_id;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'inventory', r.total);
            n := n + 1;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of inventory failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
COMMENT ON TABLE dw.fact_inventory IS 'One row per inventory event, loaded nightly';
INSERT INTO dw.fact_inventory (snapshot_id, product_id, store_id, event_ts, on_hand, bin)
SELECT e.snapshot_id, e.product_id, e.store_id, e.event_ts, COALESCE(e.on_hand, 0), UPPER(TRIM(e.bin))
FROM stage.ext_inventory e
LEFT OUTER JOIN dw.fact_inventory f ON f.snapshot_id = e.snapshot_id
WHERE f.snapshot_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
CREATE TABLE stage.agg_inventory_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(on_hand) AS total, COUNT(*) AS n_rows
FROM dw.fact_inventory
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE EXTERNAL TABLE stage.ext_inventory SAMEAS dw.fact_inventory
USING (
    DATAOBJECT ('/nzscratch/in/inventory.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/inventory'
    DATESTYLE 'YMD'
);
CREATE VIEW dw.v_inventory_open AS
SELECT snapshot_id, product_id, on_hand, event_ts FROM dw.fact_inventory WHERE bin = 'OPEN';
DELETE dw.fact_inventory FROM dw.fact_inventory JOIN stage.ext_inventory s ON s.snapshot_id = dw.fact_inventory.snapshot_id;
UPDATE dw.fact_inventory SET bin = 'CLOSED' WHERE;
CREATE TABLE stage.inventory_ids (snapshot_id BIGINT NOT NULL AUTO_INCREMENT, note VARCHAR(40)) DISTRIBUTE ON (snapshot_id);
CREATE TABLE stage.inventory_random (snapshot_id BIGINT, payload VARCHAR(200)) DISTRIBUTE ON RANDOM;
-- Subject area payments
CREATE VIEW dw.v_payments_open AS
SELECT payment_id, invoice_id, paid, event_ts FROM dw.fact_payments WHERE method = 'OPEN';
INSERT INTO dw.fact_payments (payment_id, invoice_id, event_ts) SELECT payment_id, invoice_id, event_ts FROM stage.ext_payments
ON CONFLICT (payment_id) DO NOTHING;
CREATE TABLE stage.payments_random (payment_id BIGINT, payload VARCHAR(200)) DISTRIBUTE ON RANDOM;
UPDATE dw.fact_payments f SET method = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
CALL sp_close_payments(CURRENT_DATE - 1);
DELETE dw.fact_payments FROM dw.fact_payments JOIN stage.ext_payments s ON s.payment_id = dw.fact_payments.payment_id;
GROOM TABLE dw.fact_payments RECORDS ALL;
SELECT f.invoice_id, COUNT(DISTINCT f.payment_id) AS events, SUM(f.paid) AS total
FROM dw.fact_payments f
JOIN dw.dim_store s ON s.store_id = f.store_id
WHERE s.region = 'EU' AND f.event_ts >= NOW() - INTERVAL '30 days'
GROUP BY f.invoice_id
ORDER BY total DESC
LIMIT 100;
DELETE FROM dw.fact_payments WHERE paid < 0 AND method IN ('VOID', 'TEST');
CREATE OR REPLACE PROCEDURE sp_skip_payments(INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_days ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT payment_id, paid FROM dw.fact_payments WHERE event_ts > NOW() - p_days LOOP
            IF r.paid IS NULL THEN
                CONTINUE;
            END IF;
            UPDATE dw.fact_payments SET method = 'CHECKED' WHERE payment_id = r.payment_id;
            n := n + 1;
        END LOOP;
        RETURN n;
    END;
END_PROC;
GENERATE STATISTICS ON dw.fact_payments;
CREATE SCHEMA payments_work AUTHORIZATION dw_owner;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(paid) AS total,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(paid) DESC) AS store_rank
FROM dw.fact_payments
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT invoice_id, MAX(event_ts) AS last_ts FROM dw.fact_payments GROUP BY invoice_id
)
SELECT r.invoice_id, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r
WHERE r.last_ts < NOW() - INTERVAL '90 days';
ALTER TABLE dw.fact_payments ADD COLUMN load_batch INTEGER;
ALTER TABLE dw.fact_payments DATA_VERSION_RETENTION_TIME 30;
SELECT * FROM dw.fact_payments FOR SYSTEM_TIME AS OF '2026-12-01 00:00:00' WHERE invoice_id = 7;
CREATE TABLE stage.payments_ids (payment_id BIGINT NOT NULL AUTO_INCREMENT, note VARCHAR(40)) DISTRIBUTE ON (payment_id);
CREATE EXTERNAL TABLE stage.ext_payments SAMEAS dw.fact_payments
USING (
    DATAOBJECT ('/nzscratch/in/payments.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/payments'
    DATESTYLE 'YMD'
);
COMMENT ON TABLE dw.fact_payments IS 'One row per payments event, loaded nightly';
DROP TABLE stage.agg_payments_day;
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
        FOR r IN SELECT store_id, SUM(paid) AS total FROM dw.fact_payments WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no payments', r.store_id;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'payments', r.total);
            n := n + 1;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of payments failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CREATE TABLE dw.fact_payments (
    payment_id        BIGINT NOT NULL,
    invoice_id       INTEGER NOT NULL,
    store_id   SMALLINT,
    event_ts   TIMESTAMP NOT NULL,
    paid        NUMERIC(14,2) DEFAULT 0,
    method        VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_payments PRIMARY KEY (payment_id)
)
DISTRIBUTE ON (payment_id)
ORGANIZE ON (event_ts, store_id);
-- Subject area claims
CREATE OR REPLACE PROCEDURE sp_skip_claims(INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_days ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT claim_id, claimed FROM dw.fact_claims WHERE event_ts > NOW() - p_days LOOP
            IF r.claimed IS NULL THEN
                CONTINUE;
            END IF;
            UPDATE dw.fact_claims SET state = 'CHECKED' WHERE claim_id = r.claim_id;
            n := n + 1;
        END LOOP;
        RETURN n;
    END;
END_PROC;
INSERT INTO dw.fact_claims (claim_id, policy_id, store_id, event_ts, claimed, state)
SELECT e.claim_id, e.policy_id, e.store_id, e.event_ts, COALESCE(e.claimed, 0), UPPER(TRIM(e.state))
FROM stage.ext_claims e
LEFT OUTER JOIN dw.fact_claims f ON f.claim_id = e.claim_id
WHERE f.claim_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
SELECT TOP 10 claim_id, claimed FROM dw.fact_claims ORDER BY claimed DESC;
WITH recent AS (
    SELECT policy_id, MAX(event_ts) AS last_ts FROM dw.fact_claims GROUP BY policy_id
)
SELECT r.policy_id, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r
WHERE r.last_ts < NOW() - INTERVAL '90 days';
CALL sp_close_claims(CURRENT_DATE - 1);
MERGE INTO dw.fact_claims AS f
USING (
    SELECT e.claim_id, e.policy_id, e.store_id, e.event_ts, COALESCE(e.claimed, 0) AS claimed, UPPER(TRIM(e.state)) AS state
    FROM stage.ext_claims e
    WHERE e.event_ts >= '2026-01-01'::DATE
) AS s
ON f.claim_id = s.claim_id
WHEN MATCHED AND f.claimed <> s.claimed THEN
    UPDATE SET claimed = s.claimed, state = s.state
WHEN NOT MATCHED THEN
    INSERT (claim_id, policy_id, store_id, event_ts, claimed, state)
    VALUES (s.claim_id, s.policy_id, s.store_id, s.event_ts, s.claimed, s.state);
GROOM TABLE dw.fact_claims RECORDS ALL;
CREATE SCHEMA claims_work AUTHORIZATION dw_owner;
GENERATE STATISTICS ON dw.fact_claims;
ALTER TABLE dw.fact_claims ALTER COLUMN state TYPE VARCHAR(32);
UPDATE dw.fact_claims SET state = 'CLOSED' WHERE;
COMMENT ON TABLE dw.fact_claims IS 'One row per claims event, loaded nightly';
CREATE VIEW dw.v_claims_open AS
SELECT claim_id, policy_id, claimed, event_ts FROM dw.fact_claims WHERE state = 'OPEN';
SELECT policy_id, SUM(claimed) AS total FROM dw.fact_claims GROUP BY policy_id ORDER BY total DESC,;
CREATE EXTERNAL TABLE stage.ext_claims SAMEAS dw.fact_claims
USING (
    DATAOBJECT ('/nzscratch/in/claims.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/claims'
    DATESTYLE 'YMD'
);
GRANT SELECT ON dw.fact_claims TO GROUP dw_readers;
MERGE INTO dw.fact_claims f USING stage.ext_claims s ON f.claim_id = s.claim_id
WHEN MATCHED THEN UPDATE SET claimed = s.claimed
WHEN NOT MATCHED THEN INSERT (claim_id, policy_id) VALUES (s.claim_id, s.policy_id);
SELECT f.policy_id, COUNT(DISTINCT f.claim_id) AS events, SUM(f.claimed) AS total
FROM dw.fact_claims f
JOIN dw.dim_store s ON s.store_id = f.store_id
WHERE s.region = 'EU' AND f.event_ts >= NOW() - INTERVAL '30 days'
GROUP BY f.policy_id
ORDER BY total DESC
LIMIT 100;
DROP TABLE stage.agg_claims_day;
ALTER TABLE dw.fact_claims ADD COLUMN load_batch INTEGER;
CREATE TABLE stage.agg_claims_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(claimed) AS total, COUNT(*) AS n_rows
FROM dw.fact_claims
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE TABLE dw.fact_claims (
    claim_id        BIGINT NOT NULL,
    policy_id       INTEGER NOT NULL,
    store_id   SMALLINT,
    event_ts   TIMESTAMP NOT NULL,
    claimed        NUMERIC(14,2) DEFAULT 0,
    state        VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_claims PRIMARY KEY (claim_id)
)
DISTRIBUTE ON (claim_id)
ORGANIZE ON (event_ts, store_id);
UPDATE dw.fact_claims f SET state = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
-- Subject area calls
CREATE TABLE stage.agg_calls_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(talk_s) AS total, COUNT(*) AS n_rows
FROM dw.fact_calls
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
CREATE EXTERNAL TABLE stage.ext_calls SAMEAS dw.fact_calls
USING (
    DATAOBJECT ('/nzscratch/in/calls.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/calls'
    DATESTYLE 'YMD'
);
CREATE OR REPLACE PROCEDURE sp_close_calls(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(talk_s) AS total FROM dw.fact_calls WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no calls', r.store_id;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'calls', r.total);
            n := n + 1;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of calls failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
CREATE OR REPLACE PROCEDURE sp_skip_calls(INTEGER)
RETURNS INTEGER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_days ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT call_id, talk_s FROM dw.fact_calls WHERE event_ts > NOW() - p_days LOOP
            IF r.talk_s IS NULL THEN
                CONTINUE;
            END IF;
            UPDATE dw.fact_calls SET queue = 'CHECKED' WHERE call_id = r.call_id;
            n := n + 1;
        END LOOP;
        RETURN n;
    END;
END_PROC;
INSERT INTO dw.fact_calls (call_id, agent_id, store_id, event_ts, talk_s, queue)
SELECT e.call_id, e.agent_id, e.store_id, e.event_ts, COALESCE(e.talk_s, 0), UPPER(TRIM(e.queue))
FROM stage.ext_calls e
LEFT OUTER JOIN dw.fact_calls f ON f.call_id = e.call_id
WHERE f.call_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
SELECT f.agent_id, COUNT(DISTINCT f.call_id) AS events, SUM(f.talk_s) AS total
FROM dw.fact_calls f
JOIN dw.dim_store s ON s.store_id = f.store_id
WHERE s.region = 'EU' AND f.event_ts >= NOW() - INTERVAL '30 days'
GROUP BY f.agent_id
ORDER BY total DESC
LIMIT 100;
CALL sp_close_calls(CURRENT_DATE - 1);
SELECT TOP 10 call_id, talk_s FROM dw.fact_calls ORDER BY talk_s DESC;
SELEC call_id, talk_s FROM dw.fact_calls WHERE agent_id = 7;
GROOM TABLE dw.fact_calls RECORDS ALL;
DELETE dw.fact_calls FROM dw.fact_calls JOIN stage.ext_calls s ON s.call_id = dw.fact_calls.call_id;
DELETE FROM dw.fact_calls WHERE talk_s < 0 AND queue IN ('VOID', 'TEST');
ALTER TABLE dw.fact_calls ADD COLUMN load_batch INTEGER;
CREATE TABLE stage.calls_random (call_id BIGINT, payload VARCHAR(200)) DISTRIBUTE ON RANDOM;
GENERATE STATISTICS ON dw.fact_calls;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(talk_s) AS total,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(talk_s) DESC) AS store_rank
FROM dw.fact_calls
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
WITH recent AS (
    SELECT agent_id, MAX(event_ts) AS last_ts FROM dw.fact_calls GROUP BY agent_id
)
SELECT r.agent_id, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r
WHERE r.last_ts < NOW() - INTERVAL '90 days';
GRANT SELECT ON dw.fact_calls TO GROUP dw_readers;
MERGE INTO dw.fact_calls AS f
USING (
    SELECT e.call_id, e.agent_id, e.store_id, e.event_ts, COALESCE(e.talk_s, 0) AS talk_s, UPPER(TRIM(e.queue)) AS queue
    FROM stage.ext_calls e
    WHERE e.event_ts >= '2026-01-01'::DATE
) AS s
ON f.call_id = s.call_id
WHEN MATCHED AND f.talk_s <> s.talk_s THEN
    UPDATE SET talk_s = s.talk_s, queue = s.queue
WHEN NOT MATCHED THEN
    INSERT (call_id, agent_id, store_id, event_ts, talk_s, queue)
    VALUES (s.call_id, s.agent_id, s.store_id, s.event_ts, s.talk_s, s.queue);
CREATE OR REPLACE PROCEDURE sp_archive_calls(INTEGER)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_keep ALIAS FOR $1;
        n INTEGER := 0;
    BEGIN
        INSERT INTO dw.arch_calls SELECT * FROM dw.fact_calls WHERE event_ts < NOW() - p_keep;
        DELETE FROM dw.fact_calls WHERE event_ts < NOW() - p_keep;
        GET DIAGNOSTICS n = ROW_COUNT;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'archive of calls failed: %', SQLERRM;
        RETURN -1;
    END
END_PROC;
UPDATE dw.fact_calls f SET queue = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
COMMENT ON TABLE dw.fact_calls IS 'One row per calls event, loaded nightly';
DROP TABLE IF EXISTS stage.calls_old;
-- Subject area loyalty
CREATE OR REPLACE PROCEDURE sp_close_loyalty(DATE)
RETURNS INTEGER
EXECUTE AS OWNER
LANGUAGE NZPLSQL AS
BEGIN_PROC
    DECLARE
        p_day ALIAS FOR $1;
        n INTEGER := 0;
        r RECORD;
    BEGIN
        FOR r IN SELECT store_id, SUM(points) AS total FROM dw.fact_loyalty WHERE event_ts::DATE = p_day GROUP BY store_id LOOP
            IF r.total IS NULL THEN
                RAISE NOTICE 'store % has no loyalty', r.store_id;
            END IF;
            INSERT INTO dw.daily_close VALUES (p_day, r.store_id, 'loyalty', r.total);
            n := n + 1;
        END LOOP;
        RETURN n;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'close of loyalty failed: %', SQLERRM;
        RETURN -1;
    END;
END_PROC;
INSERT INTO dw.fact_loyalty (txn_id, member_id, event_ts) VALUES (1, 10, NOW()), (2, 11, NOW());
SELECT f.member_id, COUNT(DISTINCT f.txn_id) AS events, SUM(f.points) AS total
FROM dw.fact_loyalty f
JOIN dw.dim_store s ON s.store_id = f.store_id
WHERE s.region = 'EU' AND f.event_ts >= NOW() - INTERVAL '30 days'
GROUP BY f.member_id
ORDER BY total DESC
LIMIT 100;
SELEC txn_id, points FROM dw.fact_loyalty WHERE member_id = 7;
DROP TABLE stage.agg_loyalty_day;
COMMENT ON TABLE dw.fact_loyalty IS 'One row per loyalty event, loaded nightly';
CREATE TABLE stage.loyalty_random (txn_id BIGINT, payload VARCHAR(200)) DISTRIBUTE ON RANDOM;
CREATE TABLE stage.agg_loyalty_day AS
SELECT store_id, event_ts::DATE AS event_day, SUM(points) AS total, COUNT(*) AS n_rows
FROM dw.fact_loyalty
GROUP BY store_id, event_ts::DATE
DISTRIBUTE ON (store_id);
SELECT * FROM dw.fact_loyalty FOR SYSTEM_TIME AS OF '2026-12-01 00:00:00' WHERE member_id = 7;
MERGE INTO dw.fact_loyalty f USING stage.ext_loyalty s ON f.txn_id = s.txn_id
WHEN MATCHED THEN UPDATE SET points = s.points
WHEN NOT MATCHED THEN INSERT (txn_id, member_id) VALUES (s.txn_id, s.member_id);
WITH recent AS (
    SELECT member_id, MAX(event_ts) AS last_ts FROM dw.fact_loyalty GROUP BY member_id
)
SELECT r.member_id, r.last_ts, EXTRACT(DAY FROM NOW() - r.last_ts) AS idle_days
FROM recent r
WHERE r.last_ts < NOW() - INTERVAL '90 days';
CREATE VIEW dw.v_loyalty_open AS
SELECT txn_id, member_id, points, event_ts FROM dw.fact_loyalty WHERE tier = 'OPEN';
DELETE FROM dw.fact_loyalty WHERE points < 0 AND tier IN ('VOID', 'TEST');
GENERATE STATISTICS ON dw.fact_loyalty;
UPDATE dw.fact_loyalty SET tier = 'CLOSED' WHERE;
UPDATE dw.fact_loyalty f SET tier = 'LATE'
FROM dw.dim_store d
WHERE d.store_id = f.store_id AND f.event_ts < d.opened_on - INTERVAL '1 day';
CREATE TABLE dw.fact_loyalty (
    txn_id        BIGINT NOT NULL,
    member_id       INTEGER NOT NULL,
    store_id   SMALLINT,
    event_ts   TIMESTAMP NOT NULL,
    points        NUMERIC(14,2) DEFAULT 0,
    tier        VARCHAR(16) DEFAULT 'NEW',
    CONSTRAINT pk_loyalty PRIMARY KEY (txn_id)
)
DISTRIBUTE ON (txn_id)
ORGANIZE ON (event_ts, store_id);
ALTER TABLE dw.fact_loyalty ADD COLUMN load_batch INTEGER;
CREATE EXTERNAL TABLE stage.ext_loyalty SAMEAS dw.fact_loyalty
USING (
    DATAOBJECT ('/nzscratch/in/loyalty.csv')
    DELIMITER '|'
    SKIPROWS 1
    MAXERRORS 25
    LOGDIR '/nzscratch/log/loyalty'
    DATESTYLE 'YMD'
);
CREATE INDEX ix_loyalty_member_id ON dw.fact_loyalty (member_id);
INSERT INTO dw.fact_loyalty (txn_id, member_id, store_id, event_ts, points, tier)
SELECT e.txn_id, e.member_id, e.store_id, e.event_ts, COALESCE(e.points, 0), UPPER(TRIM(e.tier))
FROM stage.ext_loyalty e
LEFT OUTER JOIN dw.fact_loyalty f ON f.txn_id = e.txn_id
WHERE f.txn_id IS NULL AND e.event_ts >= '2026-01-01'::DATE;
DROP TABLE IF EXISTS stage.loyalty_old;
SELECT store_id,
       DATE_TRUNC('month', event_ts) AS month_start,
       SUM(points) AS total,
       RANK() OVER (PARTITION BY DATE_TRUNC('month', event_ts) ORDER BY SUM(points) DESC) AS store_rank
FROM dw.fact_loyalty
WHERE event_ts BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY store_id, DATE_TRUNC('month', event_ts)
HAVING COUNT(*) > 10
ORDER BY store_id, month_start
LIMIT 500;
