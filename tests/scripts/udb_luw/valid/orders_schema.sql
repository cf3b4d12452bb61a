-- Order management schema for DB2 LUW: storage, tables, indexes, views,
-- sequences, routines without bodies and the privileges of the application.
CREATE BUFFERPOOL bp_orders IMMEDIATE SIZE 4000 PAGESIZE 8K;
CREATE LARGE TABLESPACE ts_orders PAGESIZE 8K
  MANAGED BY AUTOMATIC STORAGE
BUFFERPOOL bp_orders;
CREATE TEMPORARY TABLESPACE ts_orders_tmp PAGESIZE 8K
  MANAGED BY AUTOMATIC STORAGE
BUFFERPOOL bp_orders;
CREATE SCHEMA ord AUTHORIZATION ordadm;
SET SCHEMA ord;
SET CURRENT PATH = SYSTEM PATH, ord;
/* Customers and their addresses */
CREATE TABLE ord.customer (
    cust_id      INTEGER NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1000),
    cust_name    VARCHAR(120) NOT NULL,
    email        VARCHAR(254),
    credit_limit DECIMAL(12, 2) NOT NULL WITH DEFAULT 0,
    created_at   TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_customer PRIMARY KEY (cust_id)
) IN ts_orders;
CREATE TABLE ord.address (
    addr_id   INTEGER NOT NULL,
    cust_id   INTEGER NOT NULL,
    line1     VARCHAR(200) NOT NULL,
    city      VARCHAR(80),
    country   CHAR(2) NOT NULL,
    CONSTRAINT pk_address PRIMARY KEY (addr_id),
    CONSTRAINT fk_address_cust FOREIGN KEY (cust_id)
      REFERENCES ord.customer (cust_id) ON DELETE CASCADE
) IN ts_orders;
CREATE TABLE ord.orders (
    order_id   BIGINT NOT NULL,
    cust_id    INTEGER NOT NULL,
    order_date DATE NOT NULL,
    status     CHAR(1) NOT NULL CHECK (status IN ('N', 'P', 'S', 'C')),
    total      DECIMAL(14, 2),
    note       CLOB(1M),
    PRIMARY KEY (order_id)
  )
  PARTITION BY RANGE (order_date)
    (STARTING '2025-01-01' ENDING '2026-12-31' EVERY 3 MONTHS)
IN ts_orders;
CREATE TABLE ord.order_line (
    order_id BIGINT NOT NULL,
    line_no  SMALLINT NOT NULL,
    item_id  INTEGER NOT NULL,
    qty      INTEGER NOT NULL,
    price    DECIMAL(12, 2) NOT NULL,
    PRIMARY KEY (order_id, line_no)
);
CREATE TABLE ord.order_audit LIKE ord.orders;
CREATE GLOBAL TEMPORARY TABLE ord.gtt_pending (order_id BIGINT, reason VARCHAR(100));
CREATE UNIQUE INDEX ord.ix_customer_email ON ord.customer (email) INCLUDE (cust_id);
CREATE INDEX ord.ix_orders_cust ON ord.orders (cust_id, order_date DESC) ALLOW REVERSE SCANS;
ALTER TABLE ord.order_line
ADD CONSTRAINT fk_line_order FOREIGN KEY (order_id) REFERENCES ord.orders (order_id);
ALTER TABLE ord.orders ADD COLUMN channel VARCHAR(10) DEFAULT 'WEB';
ALTER TABLE ord.orders ALTER COLUMN total SET DEFAULT 0;
CREATE SEQUENCE ord.seq_order AS BIGINT START WITH 1 INCREMENT BY 1 CACHE 50;
ALTER SEQUENCE ord.seq_order RESTART WITH 5000;
CREATE OR REPLACE VIEW ord.v_open_orders AS
  SELECT o.order_id, c.cust_name, o.order_date, o.total
    FROM ord.orders o JOIN ord.customer c ON c.cust_id = o.cust_id
WHERE o.status IN ('N', 'P');
CREATE VIEW ord.v_order_totals (order_id, line_count, amount) AS
  SELECT order_id, COUNT(*), SUM(qty * price)
    FROM ord.order_line
GROUP BY order_id;
CREATE ALIAS ord.cust FOR ord.customer;
CREATE DISTINCT TYPE ord.money AS DECIMAL(14, 2) WITH COMPARISONS;
CREATE VARIABLE ord.batch_date DATE DEFAULT CURRENT DATE;
CREATE ROLE order_clerk;
COMMENT ON TABLE ord.orders IS 'One row per customer order';
COMMENT ON COLUMN ord.orders.status IS 'N new, P picked, S shipped, C cancelled';
CREATE FUNCTION ord.order_amount (p_order BIGINT)
  RETURNS DECIMAL(14, 2)
  LANGUAGE SQL
  READS SQL DATA
  DETERMINISTIC
RETURN (SELECT SUM(qty * price) FROM ord.order_line WHERE order_id = p_order);
CREATE FUNCTION ord.vat (amount DECIMAL(14, 2), rate DECIMAL(5, 2))
  RETURNS DECIMAL(14, 2)
  LANGUAGE SQL
  CONTAINS SQL
  NO EXTERNAL ACTION
RETURN amount * rate / 100;
CREATE TRIGGER ord.trg_orders_audit
  AFTER UPDATE OF status ON ord.orders
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW
  WHEN (o.status <> n.status)
  INSERT INTO ord.order_audit (order_id, cust_id, order_date, status, total)
VALUES (n.order_id, n.cust_id, n.order_date, n.status, n.total);
CREATE TRIGGER ord.trg_line_total
  AFTER INSERT ON ord.order_line
  REFERENCING NEW AS nl
  FOR EACH ROW
  BEGIN ATOMIC
    UPDATE ord.orders
       SET total = COALESCE(total, 0) + nl.qty * nl.price
     WHERE order_id = nl.order_id;
END;
GRANT SELECT, INSERT, UPDATE ON TABLE ord.orders TO GROUP order_clerk;
GRANT SELECT ON ord.v_open_orders TO PUBLIC;
GRANT EXECUTE ON FUNCTION ord.order_amount TO GROUP order_clerk;
REVOKE DELETE ON TABLE ord.customer FROM USER guest;
RUNSTATS ON TABLE ord.orders WITH DISTRIBUTION AND DETAILED INDEXES ALL;
COMMIT;
