-- Shop application: schema, maintenance and reports.
-- About a third of the statements use forms this grammar refuses:
-- newer releases' syntax, other dialects' forms, and typos.
SET search_path = app, public;


-- -------------------------------------------------------------------
-- orders
-- -------------------------------------------------------------------
CREATE TABLE app.orders (
    order_id        bigserial PRIMARY KEY,
    customer_id       bigint NOT NULL REFERENCES app.customers (customer_id),
    status        text NOT NULL DEFAULT 'new' CHECK (status IN ('new', 'open', 'late', 'closed')),
    created_at        timestamptz NOT NULL DEFAULT now(),
    total        numeric(12,2),
    region     varchar(8),
    attrs      jsonb NOT NULL DEFAULT '{}'::jsonb,
    note       text
);

CREATE TABLE app.orders_stage (
    order_id INT IDENTITY(1,1) PRIMARY KEY,
    status NVARCHAR(20) NOT NULL
);

CREATE INDEX orders_state_ix ON app.orders (status, created_at);
CREATE INDEX orders_attrs_ix ON app.orders USING gin (attrs);
CREATE INDEX CONCURRENTLY orders_open_ix ON app.orders (customer_id) WHERE status <> 'closed';
COMMENT ON TABLE app.orders IS 'one row per order';
ALTER TABLE app.orders ADD COLUMN IF NOT EXISTS priority smallint NOT NULL DEFAULT 5;
ALTER TABLE app.orders ALTER COLUMN note SET DATA TYPE varchar(400);
ALTER TABLE app.orders MODIFY note VARCHAR(400) NOT NULL;

INSERT INTO app.orders (customer_id, status, total, region)
VALUES (1, 'new', 120.50, 'eu-w'), (2, 'open', 75.00, 'us-e'), (3, 'open', 1999.99, 'ap-s')
RETURNING order_id;

INSERT INTO app.orders (order_id, customer_id, status)
VALUES (10, 1, 'open')
ON CONFLICT (order_id) DO UPDATE SET status = EXCLUDED.status;

INSERT INTO app.orders (customer_id, status) VALUES (4, 'new') ON DUPLICATE KEY UPDATE status = 'new';
INSERT INTO app.orders (customer_id, status, total) VALUES (5, 'new' 10.00);

BEGIN;
UPDATE app.orders
   SET status = 'late'
 WHERE status = 'open'
   AND created_at < now() - interval '30 days';
UPDATE app.orders AS x
   SET status = 'closed'
  FROM app.customers AS y
 WHERE y.customer_id = x.customer_id
   AND NOT y.active;
UPDATE app.orders SET total = total * 1.1 WHERE status = 'open' ORDER BY created_at LIMIT 100;
COMMIT;

SELECT x.customer_id,
       count(*)                      AS n_orders,
       sum(x.total)                    AS total_amount,
       max(x.created_at)                    AS last_order,
       count(*) FILTER (WHERE x.status = 'late') AS n_late
  FROM app.orders x
  JOIN app.customers y USING (customer_id)
 WHERE x.created_at >= date_trunc('month', now()) - interval '6 months'
 GROUP BY x.customer_id
HAVING sum(x.total) > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

EXPLAIN (COSTS OFF) SELECT order_id FROM app.orders WHERE status = 'open';

SELECT TOP 10 order_id, total FROM app.orders ORDER BY total DESC;

SELECT order_id, total FROM app.orders ORDER BY total DESC LIMIT 10, 20;

WITH monthly AS (
    SELECT date_trunc('month', created_at) AS month_start, sum(total) AS amount
      FROM app.orders
     GROUP BY 1
)
SELECT month_start,
       amount,
       amount - lag(amount) OVER (ORDER BY month_start) AS change_from_previous,
       rank() OVER (ORDER BY amount DESC) AS amount_rank
  FROM monthly
 ORDER BY month_start;

SELECT DISTINCT ON (customer_id) customer_id, order_id, created_at
  FROM app.orders
 ORDER BY customer_id, created_at DESC;

SELECT order_id,
       CASE WHEN total IS NULL THEN 'unpriced'
            WHEN total < 100 THEN 'small'
            ELSE 'large' END AS size_class,
       coalesce(attrs ->> 'channel', 'web') AS channel,
       to_char(created_at, 'YYYY-MM-DD') AS day
  FROM app.orders
 WHERE region ILIKE 'eu%'
   AND total BETWEEN 10 AND 500;

SELECT `order_id`, `status` FROM `app`.`orders` WHERE `status` = 'open';

SELECT order_id, NVL(total, 0) AS amount FROM app.orders WHERE ROWNUM <= 10 CONNECT BY PRIOR order_id = customer_id;

SELECT order_id FROM app.orders WHERE status = 'open' FOR UPDATE SKIP LOCKED;

MERGE INTO app.orders t
USING app.orders_stage s ON t.order_id = s.order_id
WHEN MATCHED THEN UPDATE SET status = s.status
WHEN NOT MATCHED THEN INSERT (order_id, customer_id, status) VALUES (s.order_id, 0, s.status);

SELECT order_id status FORM app.orders WHERE order_id = 3;

DELETE FROM app.orders x
 USING app.customers y
 WHERE y.customer_id = x.customer_id
   AND x.status = 'closed'
   AND x.created_at < now() - interval '2 years';

DELETE TOP (1000) FROM app.orders WHERE status = 'closed';

CREATE OR REPLACE VIEW app.orders_open_v AS
SELECT order_id, customer_id, status, created_at, total
  FROM app.orders
 WHERE status IN ('new', 'open', 'late');

CREATE OR REPLACE FUNCTION app.order_total(p_id bigint)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_total numeric := 0;
BEGIN
    SELECT coalesce(sum(total), 0) INTO v_total FROM app.orders WHERE customer_id = p_id;
    RETURN v_total;
END;
$$;

CREATE OR REPLACE FUNCTION app.close_old_orders(p_days integer DEFAULT 90)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_count integer := 0;
    r record;
BEGIN
    FOR r IN SELECT order_id FROM app.orders WHERE status = 'late' AND created_at < now() - make_interval(days => p_days) LOOP
        UPDATE app.orders SET status = 'closed' WHERE order_id = r.order_id;
        v_count := v_count + 1;
    END LOOP;
    RAISE NOTICE 'closed % orders', v_count;
    RETURN v_count;
END;
$$;

CREATE PROCEDURE app.archive_orders() LANGUAGE sql BEGIN ATOMIC DELETE FROM app.orders WHERE status = 'closed'; END;

SELECT app.close_old_orders(120);
GRANT SELECT, INSERT, UPDATE ON app.orders TO app_writer;
GRANT SELECT ON app.orders_open_v TO app_reader;
VACUUM (ANALYZE) app.orders;
ANALYZE app.orders;
TRUNCATE app.orders_stage RESTART IDENTITY;


-- -------------------------------------------------------------------
-- invoices
-- -------------------------------------------------------------------
CREATE TABLE app.invoices (
    invoice_id        bigserial PRIMARY KEY,
    order_id       bigint NOT NULL REFERENCES app.orders (order_id),
    state        text NOT NULL DEFAULT 'new' CHECK (state IN ('new', 'open', 'late', 'closed')),
    issued_at        timestamptz NOT NULL DEFAULT now(),
    amount_due        numeric(12,2),
    region     varchar(8),
    attrs      jsonb NOT NULL DEFAULT '{}'::jsonb,
    note       text
);

CREATE TABLE app.invoices_stage (
    invoice_id INT IDENTITY(1,1) PRIMARY KEY,
    state NVARCHAR(20) NOT NULL
);

CREATE INDEX invoices_state_ix ON app.invoices (state, issued_at);
CREATE INDEX invoices_attrs_ix ON app.invoices USING gin (attrs);
CREATE INDEX CONCURRENTLY invoices_open_ix ON app.invoices (order_id) WHERE state <> 'closed';
COMMENT ON TABLE app.invoices IS 'one row per invoice';
ALTER TABLE app.invoices ADD COLUMN IF NOT EXISTS priority smallint NOT NULL DEFAULT 5;
ALTER TABLE app.invoices ALTER COLUMN note SET DATA TYPE varchar(400);
ALTER TABLE app.invoices MODIFY note VARCHAR(400) NOT NULL;

INSERT INTO app.invoices (order_id, state, amount_due, region)
VALUES (1, 'new', 120.50, 'eu-w'), (2, 'open', 75.00, 'us-e'), (3, 'open', 1999.99, 'ap-s')
RETURNING invoice_id;

INSERT INTO app.invoices (invoice_id, order_id, state)
VALUES (10, 1, 'open')
ON CONFLICT (invoice_id) DO UPDATE SET state = EXCLUDED.state;

INSERT INTO app.invoices (order_id, state) VALUES (4, 'new') ON DUPLICATE KEY UPDATE state = 'new';
INSERT INTO app.invoices (order_id, state, amount_due) VALUES (5, 'new' 10.00);

BEGIN;
UPDATE app.invoices
   SET state = 'late'
 WHERE state = 'open'
   AND issued_at < now() - interval '30 days';
UPDATE app.invoices AS x
   SET state = 'closed'
  FROM app.orders AS y
 WHERE y.order_id = x.order_id
   AND NOT y.active;
UPDATE app.invoices SET amount_due = amount_due * 1.1 WHERE state = 'open' ORDER BY issued_at LIMIT 100;
COMMIT;

SELECT x.order_id,
       count(*)                      AS n_invoices,
       sum(x.amount_due)                    AS total_amount,
       max(x.issued_at)                    AS last_invoice,
       count(*) FILTER (WHERE x.state = 'late') AS n_late
  FROM app.invoices x
  JOIN app.orders y USING (order_id)
 WHERE x.issued_at >= date_trunc('month', now()) - interval '6 months'
 GROUP BY x.order_id
HAVING sum(x.amount_due) > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

EXPLAIN (COSTS OFF) SELECT invoice_id FROM app.invoices WHERE state = 'open';

SELECT TOP 10 invoice_id, amount_due FROM app.invoices ORDER BY amount_due DESC;

SELECT invoice_id, amount_due FROM app.invoices ORDER BY amount_due DESC LIMIT 10, 20;

WITH monthly AS (
    SELECT date_trunc('month', issued_at) AS month_start, sum(amount_due) AS amount
      FROM app.invoices
     GROUP BY 1
)
SELECT month_start,
       amount,
       amount - lag(amount) OVER (ORDER BY month_start) AS change_from_previous,
       rank() OVER (ORDER BY amount DESC) AS amount_rank
  FROM monthly
 ORDER BY month_start;

SELECT DISTINCT ON (order_id) order_id, invoice_id, issued_at
  FROM app.invoices
 ORDER BY order_id, issued_at DESC;

SELECT invoice_id,
       CASE WHEN amount_due IS NULL THEN 'unpriced'
            WHEN amount_due < 100 THEN 'small'
            ELSE 'large' END AS size_class,
       coalesce(attrs ->> 'channel', 'web') AS channel,
       to_char(issued_at, 'YYYY-MM-DD') AS day
  FROM app.invoices
 WHERE region ILIKE 'eu%'
   AND amount_due BETWEEN 10 AND 500;

SELECT `invoice_id`, `state` FROM `app`.`invoices` WHERE `state` = 'open';

SELECT invoice_id, NVL(amount_due, 0) AS amount FROM app.invoices WHERE ROWNUM <= 10 CONNECT BY PRIOR invoice_id = order_id;

SELECT invoice_id FROM app.invoices WHERE state = 'open' FOR UPDATE SKIP LOCKED;

MERGE INTO app.invoices t
USING app.invoices_stage s ON t.invoice_id = s.invoice_id
WHEN MATCHED THEN UPDATE SET state = s.state
WHEN NOT MATCHED THEN INSERT (invoice_id, order_id, state) VALUES (s.invoice_id, 0, s.state);

SELECT invoice_id state FORM app.invoices WHERE invoice_id = 3;

DELETE FROM app.invoices x
 USING app.orders y
 WHERE y.order_id = x.order_id
   AND x.state = 'closed'
   AND x.issued_at < now() - interval '2 years';

DELETE TOP (1000) FROM app.invoices WHERE state = 'closed';

CREATE OR REPLACE VIEW app.invoices_open_v AS
SELECT invoice_id, order_id, state, issued_at, amount_due
  FROM app.invoices
 WHERE state IN ('new', 'open', 'late');

CREATE OR REPLACE FUNCTION app.invoice_total(p_id bigint)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_total numeric := 0;
BEGIN
    SELECT coalesce(sum(amount_due), 0) INTO v_total FROM app.invoices WHERE order_id = p_id;
    RETURN v_total;
END;
$$;

CREATE OR REPLACE FUNCTION app.close_old_invoices(p_days integer DEFAULT 90)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_count integer := 0;
    r record;
BEGIN
    FOR r IN SELECT invoice_id FROM app.invoices WHERE state = 'late' AND issued_at < now() - make_interval(days => p_days) LOOP
        UPDATE app.invoices SET state = 'closed' WHERE invoice_id = r.invoice_id;
        v_count := v_count + 1;
    END LOOP;
    RAISE NOTICE 'closed % invoices', v_count;
    RETURN v_count;
END;
$$;

CREATE PROCEDURE app.archive_invoices() LANGUAGE sql BEGIN ATOMIC DELETE FROM app.invoices WHERE state = 'closed'; END;

SELECT app.close_old_invoices(120);
GRANT SELECT, INSERT, UPDATE ON app.invoices TO app_writer;
GRANT SELECT ON app.invoices_open_v TO app_reader;
VACUUM (ANALYZE) app.invoices;
ANALYZE app.invoices;
TRUNCATE app.invoices_stage RESTART IDENTITY;


-- -------------------------------------------------------------------
-- shipments
-- -------------------------------------------------------------------
CREATE TABLE app.shipments (
    shipment_id        bigserial PRIMARY KEY,
    order_id       bigint NOT NULL REFERENCES app.orders (order_id),
    ship_state        text NOT NULL DEFAULT 'new' CHECK (ship_state IN ('new', 'open', 'late', 'closed')),
    shipped_at        timestamptz NOT NULL DEFAULT now(),
    freight        numeric(12,2),
    region     varchar(8),
    attrs      jsonb NOT NULL DEFAULT '{}'::jsonb,
    note       text
);

CREATE TABLE app.shipments_stage (
    shipment_id INT IDENTITY(1,1) PRIMARY KEY,
    ship_state NVARCHAR(20) NOT NULL
);

CREATE INDEX shipments_state_ix ON app.shipments (ship_state, shipped_at);
CREATE INDEX shipments_attrs_ix ON app.shipments USING gin (attrs);
CREATE INDEX CONCURRENTLY shipments_open_ix ON app.shipments (order_id) WHERE ship_state <> 'closed';
COMMENT ON TABLE app.shipments IS 'one row per shipment';
ALTER TABLE app.shipments ADD COLUMN IF NOT EXISTS priority smallint NOT NULL DEFAULT 5;
ALTER TABLE app.shipments ALTER COLUMN note SET DATA TYPE varchar(400);
ALTER TABLE app.shipments MODIFY note VARCHAR(400) NOT NULL;

INSERT INTO app.shipments (order_id, ship_state, freight, region)
VALUES (1, 'new', 120.50, 'eu-w'), (2, 'open', 75.00, 'us-e'), (3, 'open', 1999.99, 'ap-s')
RETURNING shipment_id;

INSERT INTO app.shipments (shipment_id, order_id, ship_state)
VALUES (10, 1, 'open')
ON CONFLICT (shipment_id) DO UPDATE SET ship_state = EXCLUDED.ship_state;

INSERT INTO app.shipments (order_id, ship_state) VALUES (4, 'new') ON DUPLICATE KEY UPDATE ship_state = 'new';
INSERT INTO app.shipments (order_id, ship_state, freight) VALUES (5, 'new' 10.00);

BEGIN;
UPDATE app.shipments
   SET ship_state = 'late'
 WHERE ship_state = 'open'
   AND shipped_at < now() - interval '30 days';
UPDATE app.shipments AS x
   SET ship_state = 'closed'
  FROM app.orders AS y
 WHERE y.order_id = x.order_id
   AND NOT y.active;
UPDATE app.shipments SET freight = freight * 1.1 WHERE ship_state = 'open' ORDER BY shipped_at LIMIT 100;
COMMIT;

SELECT x.order_id,
       count(*)                      AS n_shipments,
       sum(x.freight)                    AS total_amount,
       max(x.shipped_at)                    AS last_shipment,
       count(*) FILTER (WHERE x.ship_state = 'late') AS n_late
  FROM app.shipments x
  JOIN app.orders y USING (order_id)
 WHERE x.shipped_at >= date_trunc('month', now()) - interval '6 months'
 GROUP BY x.order_id
HAVING sum(x.freight) > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

EXPLAIN (COSTS OFF) SELECT shipment_id FROM app.shipments WHERE ship_state = 'open';

SELECT TOP 10 shipment_id, freight FROM app.shipments ORDER BY freight DESC;

SELECT shipment_id, freight FROM app.shipments ORDER BY freight DESC LIMIT 10, 20;

WITH monthly AS (
    SELECT date_trunc('month', shipped_at) AS month_start, sum(freight) AS amount
      FROM app.shipments
     GROUP BY 1
)
SELECT month_start,
       amount,
       amount - lag(amount) OVER (ORDER BY month_start) AS change_from_previous,
       rank() OVER (ORDER BY amount DESC) AS amount_rank
  FROM monthly
 ORDER BY month_start;

SELECT DISTINCT ON (order_id) order_id, shipment_id, shipped_at
  FROM app.shipments
 ORDER BY order_id, shipped_at DESC;

SELECT shipment_id,
       CASE WHEN freight IS NULL THEN 'unpriced'
            WHEN freight < 100 THEN 'small'
            ELSE 'large' END AS size_class,
       coalesce(attrs ->> 'channel', 'web') AS channel,
       to_char(shipped_at, 'YYYY-MM-DD') AS day
  FROM app.shipments
 WHERE region ILIKE 'eu%'
   AND freight BETWEEN 10 AND 500;

SELECT `shipment_id`, `ship_state` FROM `app`.`shipments` WHERE `ship_state` = 'open';

SELECT shipment_id, NVL(freight, 0) AS amount FROM app.shipments WHERE ROWNUM <= 10 CONNECT BY PRIOR shipment_id = order_id;

SELECT shipment_id FROM app.shipments WHERE ship_state = 'open' FOR UPDATE SKIP LOCKED;

MERGE INTO app.shipments t
USING app.shipments_stage s ON t.shipment_id = s.shipment_id
WHEN MATCHED THEN UPDATE SET ship_state = s.ship_state
WHEN NOT MATCHED THEN INSERT (shipment_id, order_id, ship_state) VALUES (s.shipment_id, 0, s.ship_state);

SELECT shipment_id ship_state FORM app.shipments WHERE shipment_id = 3;

DELETE FROM app.shipments x
 USING app.orders y
 WHERE y.order_id = x.order_id
   AND x.ship_state = 'closed'
   AND x.shipped_at < now() - interval '2 years';

DELETE TOP (1000) FROM app.shipments WHERE ship_state = 'closed';

CREATE OR REPLACE VIEW app.shipments_open_v AS
SELECT shipment_id, order_id, ship_state, shipped_at, freight
  FROM app.shipments
 WHERE ship_state IN ('new', 'open', 'late');

CREATE OR REPLACE FUNCTION app.shipment_total(p_id bigint)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_total numeric := 0;
BEGIN
    SELECT coalesce(sum(freight), 0) INTO v_total FROM app.shipments WHERE order_id = p_id;
    RETURN v_total;
END;
$$;

CREATE OR REPLACE FUNCTION app.close_old_shipments(p_days integer DEFAULT 90)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_count integer := 0;
    r record;
BEGIN
    FOR r IN SELECT shipment_id FROM app.shipments WHERE ship_state = 'late' AND shipped_at < now() - make_interval(days => p_days) LOOP
        UPDATE app.shipments SET ship_state = 'closed' WHERE shipment_id = r.shipment_id;
        v_count := v_count + 1;
    END LOOP;
    RAISE NOTICE 'closed % shipments', v_count;
    RETURN v_count;
END;
$$;

CREATE PROCEDURE app.archive_shipments() LANGUAGE sql BEGIN ATOMIC DELETE FROM app.shipments WHERE ship_state = 'closed'; END;

SELECT app.close_old_shipments(120);
GRANT SELECT, INSERT, UPDATE ON app.shipments TO app_writer;
GRANT SELECT ON app.shipments_open_v TO app_reader;
VACUUM (ANALYZE) app.shipments;
ANALYZE app.shipments;
TRUNCATE app.shipments_stage RESTART IDENTITY;


-- -------------------------------------------------------------------
-- payments
-- -------------------------------------------------------------------
CREATE TABLE app.payments (
    payment_id        bigserial PRIMARY KEY,
    invoice_id       bigint NOT NULL REFERENCES app.invoices (invoice_id),
    pay_state        text NOT NULL DEFAULT 'new' CHECK (pay_state IN ('new', 'open', 'late', 'closed')),
    paid_at        timestamptz NOT NULL DEFAULT now(),
    paid        numeric(12,2),
    region     varchar(8),
    attrs      jsonb NOT NULL DEFAULT '{}'::jsonb,
    note       text
);

CREATE TABLE app.payments_stage (
    payment_id INT IDENTITY(1,1) PRIMARY KEY,
    pay_state NVARCHAR(20) NOT NULL
);

CREATE INDEX payments_state_ix ON app.payments (pay_state, paid_at);
CREATE INDEX payments_attrs_ix ON app.payments USING gin (attrs);
CREATE INDEX CONCURRENTLY payments_open_ix ON app.payments (invoice_id) WHERE pay_state <> 'closed';
COMMENT ON TABLE app.payments IS 'one row per payment';
ALTER TABLE app.payments ADD COLUMN IF NOT EXISTS priority smallint NOT NULL DEFAULT 5;
ALTER TABLE app.payments ALTER COLUMN note SET DATA TYPE varchar(400);
ALTER TABLE app.payments MODIFY note VARCHAR(400) NOT NULL;

INSERT INTO app.payments (invoice_id, pay_state, paid, region)
VALUES (1, 'new', 120.50, 'eu-w'), (2, 'open', 75.00, 'us-e'), (3, 'open', 1999.99, 'ap-s')
RETURNING payment_id;

INSERT INTO app.payments (payment_id, invoice_id, pay_state)
VALUES (10, 1, 'open')
ON CONFLICT (payment_id) DO UPDATE SET pay_state = EXCLUDED.pay_state;

INSERT INTO app.payments (invoice_id, pay_state) VALUES (4, 'new') ON DUPLICATE KEY UPDATE pay_state = 'new';
INSERT INTO app.payments (invoice_id, pay_state, paid) VALUES (5, 'new' 10.00);

BEGIN;
UPDATE app.payments
   SET pay_state = 'late'
 WHERE pay_state = 'open'
   AND paid_at < now() - interval '30 days';
UPDATE app.payments AS x
   SET pay_state = 'closed'
  FROM app.invoices AS y
 WHERE y.invoice_id = x.invoice_id
   AND NOT y.active;
UPDATE app.payments SET paid = paid * 1.1 WHERE pay_state = 'open' ORDER BY paid_at LIMIT 100;
COMMIT;

SELECT x.invoice_id,
       count(*)                      AS n_payments,
       sum(x.paid)                    AS total_amount,
       max(x.paid_at)                    AS last_payment,
       count(*) FILTER (WHERE x.pay_state = 'late') AS n_late
  FROM app.payments x
  JOIN app.invoices y USING (invoice_id)
 WHERE x.paid_at >= date_trunc('month', now()) - interval '6 months'
 GROUP BY x.invoice_id
HAVING sum(x.paid) > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

EXPLAIN (COSTS OFF) SELECT payment_id FROM app.payments WHERE pay_state = 'open';

SELECT TOP 10 payment_id, paid FROM app.payments ORDER BY paid DESC;

SELECT payment_id, paid FROM app.payments ORDER BY paid DESC LIMIT 10, 20;

WITH monthly AS (
    SELECT date_trunc('month', paid_at) AS month_start, sum(paid) AS amount
      FROM app.payments
     GROUP BY 1
)
SELECT month_start,
       amount,
       amount - lag(amount) OVER (ORDER BY month_start) AS change_from_previous,
       rank() OVER (ORDER BY amount DESC) AS amount_rank
  FROM monthly
 ORDER BY month_start;

SELECT DISTINCT ON (invoice_id) invoice_id, payment_id, paid_at
  FROM app.payments
 ORDER BY invoice_id, paid_at DESC;

SELECT payment_id,
       CASE WHEN paid IS NULL THEN 'unpriced'
            WHEN paid < 100 THEN 'small'
            ELSE 'large' END AS size_class,
       coalesce(attrs ->> 'channel', 'web') AS channel,
       to_char(paid_at, 'YYYY-MM-DD') AS day
  FROM app.payments
 WHERE region ILIKE 'eu%'
   AND paid BETWEEN 10 AND 500;

SELECT `payment_id`, `pay_state` FROM `app`.`payments` WHERE `pay_state` = 'open';

SELECT payment_id, NVL(paid, 0) AS amount FROM app.payments WHERE ROWNUM <= 10 CONNECT BY PRIOR payment_id = invoice_id;

SELECT payment_id FROM app.payments WHERE pay_state = 'open' FOR UPDATE SKIP LOCKED;

MERGE INTO app.payments t
USING app.payments_stage s ON t.payment_id = s.payment_id
WHEN MATCHED THEN UPDATE SET pay_state = s.pay_state
WHEN NOT MATCHED THEN INSERT (payment_id, invoice_id, pay_state) VALUES (s.payment_id, 0, s.pay_state);

SELECT payment_id pay_state FORM app.payments WHERE payment_id = 3;

DELETE FROM app.payments x
 USING app.invoices y
 WHERE y.invoice_id = x.invoice_id
   AND x.pay_state = 'closed'
   AND x.paid_at < now() - interval '2 years';

DELETE TOP (1000) FROM app.payments WHERE pay_state = 'closed';

CREATE OR REPLACE VIEW app.payments_open_v AS
SELECT payment_id, invoice_id, pay_state, paid_at, paid
  FROM app.payments
 WHERE pay_state IN ('new', 'open', 'late');

CREATE OR REPLACE FUNCTION app.payment_total(p_id bigint)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_total numeric := 0;
BEGIN
    SELECT coalesce(sum(paid), 0) INTO v_total FROM app.payments WHERE invoice_id = p_id;
    RETURN v_total;
END;
$$;

CREATE OR REPLACE FUNCTION app.close_old_payments(p_days integer DEFAULT 90)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_count integer := 0;
    r record;
BEGIN
    FOR r IN SELECT payment_id FROM app.payments WHERE pay_state = 'late' AND paid_at < now() - make_interval(days => p_days) LOOP
        UPDATE app.payments SET pay_state = 'closed' WHERE payment_id = r.payment_id;
        v_count := v_count + 1;
    END LOOP;
    RAISE NOTICE 'closed % payments', v_count;
    RETURN v_count;
END;
$$;

CREATE PROCEDURE app.archive_payments() LANGUAGE sql BEGIN ATOMIC DELETE FROM app.payments WHERE pay_state = 'closed'; END;

SELECT app.close_old_payments(120);
GRANT SELECT, INSERT, UPDATE ON app.payments TO app_writer;
GRANT SELECT ON app.payments_open_v TO app_reader;
VACUUM (ANALYZE) app.payments;
ANALYZE app.payments;
TRUNCATE app.payments_stage RESTART IDENTITY;


-- -------------------------------------------------------------------
-- tickets
-- -------------------------------------------------------------------
CREATE TABLE app.tickets (
    ticket_id        bigserial PRIMARY KEY,
    customer_id       bigint NOT NULL REFERENCES app.customers (customer_id),
    ticket_state        text NOT NULL DEFAULT 'new' CHECK (ticket_state IN ('new', 'open', 'late', 'closed')),
    opened_at        timestamptz NOT NULL DEFAULT now(),
    credit        numeric(12,2),
    region     varchar(8),
    attrs      jsonb NOT NULL DEFAULT '{}'::jsonb,
    note       text
);

CREATE TABLE app.tickets_stage (
    ticket_id INT IDENTITY(1,1) PRIMARY KEY,
    ticket_state NVARCHAR(20) NOT NULL
);

CREATE INDEX tickets_state_ix ON app.tickets (ticket_state, opened_at);
CREATE INDEX tickets_attrs_ix ON app.tickets USING gin (attrs);
CREATE INDEX CONCURRENTLY tickets_open_ix ON app.tickets (customer_id) WHERE ticket_state <> 'closed';
COMMENT ON TABLE app.tickets IS 'one row per ticket';
ALTER TABLE app.tickets ADD COLUMN IF NOT EXISTS priority smallint NOT NULL DEFAULT 5;
ALTER TABLE app.tickets ALTER COLUMN note SET DATA TYPE varchar(400);
ALTER TABLE app.tickets MODIFY note VARCHAR(400) NOT NULL;

INSERT INTO app.tickets (customer_id, ticket_state, credit, region)
VALUES (1, 'new', 120.50, 'eu-w'), (2, 'open', 75.00, 'us-e'), (3, 'open', 1999.99, 'ap-s')
RETURNING ticket_id;

INSERT INTO app.tickets (ticket_id, customer_id, ticket_state)
VALUES (10, 1, 'open')
ON CONFLICT (ticket_id) DO UPDATE SET ticket_state = EXCLUDED.ticket_state;

INSERT INTO app.tickets (customer_id, ticket_state) VALUES (4, 'new') ON DUPLICATE KEY UPDATE ticket_state = 'new';
INSERT INTO app.tickets (customer_id, ticket_state, credit) VALUES (5, 'new' 10.00);

BEGIN;
UPDATE app.tickets
   SET ticket_state = 'late'
 WHERE ticket_state = 'open'
   AND opened_at < now() - interval '30 days';
UPDATE app.tickets AS x
   SET ticket_state = 'closed'
  FROM app.customers AS y
 WHERE y.customer_id = x.customer_id
   AND NOT y.active;
UPDATE app.tickets SET credit = credit * 1.1 WHERE ticket_state = 'open' ORDER BY opened_at LIMIT 100;
COMMIT;

SELECT x.customer_id,
       count(*)                      AS n_tickets,
       sum(x.credit)                    AS total_amount,
       max(x.opened_at)                    AS last_ticket,
       count(*) FILTER (WHERE x.ticket_state = 'late') AS n_late
  FROM app.tickets x
  JOIN app.customers y USING (customer_id)
 WHERE x.opened_at >= date_trunc('month', now()) - interval '6 months'
 GROUP BY x.customer_id
HAVING sum(x.credit) > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

EXPLAIN (COSTS OFF) SELECT ticket_id FROM app.tickets WHERE ticket_state = 'open';

SELECT TOP 10 ticket_id, credit FROM app.tickets ORDER BY credit DESC;

SELECT ticket_id, credit FROM app.tickets ORDER BY credit DESC LIMIT 10, 20;

WITH monthly AS (
    SELECT date_trunc('month', opened_at) AS month_start, sum(credit) AS amount
      FROM app.tickets
     GROUP BY 1
)
SELECT month_start,
       amount,
       amount - lag(amount) OVER (ORDER BY month_start) AS change_from_previous,
       rank() OVER (ORDER BY amount DESC) AS amount_rank
  FROM monthly
 ORDER BY month_start;

SELECT DISTINCT ON (customer_id) customer_id, ticket_id, opened_at
  FROM app.tickets
 ORDER BY customer_id, opened_at DESC;

SELECT ticket_id,
       CASE WHEN credit IS NULL THEN 'unpriced'
            WHEN credit < 100 THEN 'small'
            ELSE 'large' END AS size_class,
       coalesce(attrs ->> 'channel', 'web') AS channel,
       to_char(opened_at, 'YYYY-MM-DD') AS day
  FROM app.tickets
 WHERE region ILIKE 'eu%'
   AND credit BETWEEN 10 AND 500;

SELECT `ticket_id`, `ticket_state` FROM `app`.`tickets` WHERE `ticket_state` = 'open';

SELECT ticket_id, NVL(credit, 0) AS amount FROM app.tickets WHERE ROWNUM <= 10 CONNECT BY PRIOR ticket_id = customer_id;

SELECT ticket_id FROM app.tickets WHERE ticket_state = 'open' FOR UPDATE SKIP LOCKED;

MERGE INTO app.tickets t
USING app.tickets_stage s ON t.ticket_id = s.ticket_id
WHEN MATCHED THEN UPDATE SET ticket_state = s.ticket_state
WHEN NOT MATCHED THEN INSERT (ticket_id, customer_id, ticket_state) VALUES (s.ticket_id, 0, s.ticket_state);

SELECT ticket_id ticket_state FORM app.tickets WHERE ticket_id = 3;

DELETE FROM app.tickets x
 USING app.customers y
 WHERE y.customer_id = x.customer_id
   AND x.ticket_state = 'closed'
   AND x.opened_at < now() - interval '2 years';

DELETE TOP (1000) FROM app.tickets WHERE ticket_state = 'closed';

CREATE OR REPLACE VIEW app.tickets_open_v AS
SELECT ticket_id, customer_id, ticket_state, opened_at, credit
  FROM app.tickets
 WHERE ticket_state IN ('new', 'open', 'late');

CREATE OR REPLACE FUNCTION app.ticket_total(p_id bigint)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_total numeric := 0;
BEGIN
    SELECT coalesce(sum(credit), 0) INTO v_total FROM app.tickets WHERE customer_id = p_id;
    RETURN v_total;
END;
$$;

CREATE OR REPLACE FUNCTION app.close_old_tickets(p_days integer DEFAULT 90)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_count integer := 0;
    r record;
BEGIN
    FOR r IN SELECT ticket_id FROM app.tickets WHERE ticket_state = 'late' AND opened_at < now() - make_interval(days => p_days) LOOP
        UPDATE app.tickets SET ticket_state = 'closed' WHERE ticket_id = r.ticket_id;
        v_count := v_count + 1;
    END LOOP;
    RAISE NOTICE 'closed % tickets', v_count;
    RETURN v_count;
END;
$$;

CREATE PROCEDURE app.archive_tickets() LANGUAGE sql BEGIN ATOMIC DELETE FROM app.tickets WHERE ticket_state = 'closed'; END;

SELECT app.close_old_tickets(120);
GRANT SELECT, INSERT, UPDATE ON app.tickets TO app_writer;
GRANT SELECT ON app.tickets_open_v TO app_reader;
VACUUM (ANALYZE) app.tickets;
ANALYZE app.tickets;
TRUNCATE app.tickets_stage RESTART IDENTITY;
