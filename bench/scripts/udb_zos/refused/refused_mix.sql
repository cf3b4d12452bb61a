-- Order processing subsystem: storage, tables, routines, loads, reports and upkeep
-- of the order, stock, billing, staff, shipping and ledger modules.
-- About a third of the statements use forms this grammar refuses: other
-- platforms' and dialects' forms, newer releases' syntax, and typos.
SET CURRENT SQLID = 'OPSADM';
SET CURRENT SCHEMA = 'ORD';
-- ord.orders: tables, routines, loads, reports and upkeep
DROP TABLE IF EXISTS ord.orders_old;
COMMENT ON TABLE ord.orders IS 'Rows of the orders module, kept seven years';
SELECT t.order_id, t.total, COALESCE(s.status, 'none') AS last_state
  FROM ord.orders t
  LEFT OUTER JOIN ord.orders_stage s ON s.order_id = t.order_id
 WHERE t.total BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
UPDATE t SET t.total = s.total FROM ord.orders t JOIN ord.orders_stage s ON s.order_id = t.order_id;
CREATE TABLE ord.orders_hist (order_id BIGINT NOT NULL, created_at DATE NOT NULL) ORGANIZE BY ROW;
WITH ranked AS (
  SELECT order_id, customer_id, total, ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY total DESC) AS rn
    FROM ord.orders
)
SELECT customer_id, order_id, total FROM ranked WHERE rn <= 5;
CREATE DATABASE PARTITION GROUP pg_ord ON ALL DBPARTITIONNUMS;
GRANT EXECUTE ON PROCEDURE ord.load_orders TO BATCH01;
CREATE OR REPLACE VIEW ord.v_orders_open AS
  SELECT order_id, status
    FROM ord.orders
   WHERE status = 'OPEN';
CREATE TRIGGER ord.trg_orders_bi
  NO CASCADE BEFORE INSERT ON ord.orders
  REFERENCING NEW AS N
  FOR EACH ROW MODE DB2SQL
  WHEN (N.total < 0)
  SIGNAL SQLSTATE '76000' ('negative amount in orders');
CALL ord.load_orders (CURRENT DATE - 1 DAY, ?);
UPDATE ord.orders SET status = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND status = 'OPEN';
CREATE BUFFERPOOL BP32K SIZE 1000 PAGESIZE 32K;
CREATE VIEW ord.v_orders_daily AS
SELECT DATE(created_at) AS day, customer_id, COUNT(*) AS cnt, SUM(total) AS total
FROM ord.orders
GROUP BY DATE(created_at), customer_id;
CREATE INDEX ord.ix_orders_customer_id ON ord.orders (customer_id ASC, created_at DESC)
  USING STOGROUP SGORD PRIQTY 720 BUFFERPOOL BP2 CLOSE NO;
CREATE TABLE ord.orders (
    order_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    customer_id       INTEGER NOT NULL,
    total        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    status        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT,
    CONSTRAINT pk_orders PRIMARY KEY (order_id)
) IN DBORD.TSORD01;
MERGE INTO ord.orders AS t
USING (VALUES (:hv_id, :hv_amount, :hv_state)) AS s (order_id, total, status) ON t.order_id = s.order_id
WHEN MATCHED THEN UPDATE SET t.total = s.total, t.status = s.status
WHEN NOT MATCHED THEN INSERT (customer_id, total, status) VALUES (s.customer_id, s.total, s.status);
SELECT customer_id, COUNT(*) AS cnt, SUM(total) AS total, AVG(total) AS average
  FROM ord.orders
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY customer_id
HAVING SUM(total) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
CREATE FUNCTION ord.orders_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(total), 0) FROM ord.orders WHERE customer_id = p_id);
CREATE SEQUENCE ord.seq_orders AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
SELECT order_id, FROM ord.orders;
SELECT order_id FROM ord.orders ORDER BY order_id LIMIT 10 OFFSET FIRST;
INSERT INTO ord.orders (customer_id, total, status)
SELECT customer_id, total, status FROM ord.orders_stage WHERE total <> 0;
CREATE PROCEDURE ord.load_orders (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM ord.orders WHERE DATE(created_at) = p_day;
  INSERT INTO ord.orders (customer_id, total, status)
    SELECT customer_id, total, status FROM ord.orders_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
-- ord.order_lines: tables, routines, loads, reports and upkeep
CALL ord.load_order_lines (CURRENT DATE - 1 DAY, ?);
GRANT SELECT ON ord.order_lines TO ROLE ord_reader;
CREATE PROCEDURE ord.close_order_lines (IN p_as_of DATE, OUT p_closed INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_rows = -1;
  UPDATE ord.order_lines SET state = 'CLOSED'
   WHERE state = 'OPEN' AND DATE(created_at) < p_as_of;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_rows < 0 THEN
    ROLLBACK;
  ELSIF v_rows = 0 THEN
    SET p_closed = 0;
  ELSE
    COMMIT;
  END IF;
  SET p_closed = v_rows;
END;
INSERT INTO ord.order_lines (order_id, line_amount, state)
SELECT order_id, line_amount, state FROM ord.order_lines_stage WHERE line_amount <> 0;
CREATE PROCEDURE ord.load_order_lines (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM ord.order_lines WHERE DATE(created_at) = p_day;
  INSERT INTO ord.order_lines (order_id, line_amount, state)
    SELECT order_id, line_amount, state FROM ord.order_lines_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
UPDATE ord.order_lines SET state = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND state = 'OPEN';
SELECT order_id, COUNT(*) AS cnt, SUM(line_amount) AS total, AVG(line_amount) AS average
  FROM ord.order_lines
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY order_id
HAVING SUM(line_amount) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
CREATE VIEW ord.v_order_lines_daily AS
SELECT DATE(created_at) AS day, order_id, COUNT(*) AS cnt, SUM(line_amount) AS total
FROM ord.order_lines
GROUP BY DATE(created_at), order_id;
SELECT line_id, state FROM ord.order_lines WHERE state ILIKE 'open%';
CREATE FUNCTION ord.order_lines_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(line_amount), 0) FROM ord.order_lines WHERE order_id = p_id);
CREATE TABLE ord.order_lines_tmp (line_id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40));
CREATE SEQUENCE ord.seq_order_lines AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
CREATE BUFFERPOOL BP32K SIZE 1000 PAGESIZE 32K;
CREATE TABLE ord.order_lines (
    line_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    order_id       INTEGER NOT NULL,
    line_amount        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    state        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT,
    CONSTRAINT pk_order_lines PRIMARY KEY (line_id)
) IN DBORD.TSORD01;
CREATE INDEX ord.ix_order_lines_order_id ON ord.order_lines (order_id ASC, created_at DESC)
  USING STOGROUP SGORD PRIQTY 720 BUFFERPOOL BP2 CLOSE NO;
CREATE TABLESPACE TSORD03 IN DBORD
  USING STOGROUP SGORD PRIQTY 7200 SECQTY 720
  MAXPARTITIONS 10 SEGSIZE 32 LOCKSIZE ROW
  BUFFERPOOL BP1 CLOSE NO COMPRESS YES;
CREATE TABLE ord.order_lines_hash (line_id INTEGER) DISTRIBUTE BY HASH (line_id);
MERGE INTO ord.order_lines AS t
USING (VALUES (:hv_id, :hv_amount, :hv_state)) AS s (line_id, line_amount, state) ON t.line_id = s.line_id
WHEN MATCHED THEN UPDATE SET t.line_amount = s.line_amount, t.state = s.state
WHEN NOT MATCHED THEN INSERT (order_id, line_amount, state) VALUES (s.order_id, s.line_amount, s.state);
WITH monthly AS (
  SELECT order_id, INTEGER(created_at) / 100 AS yyyymm, SUM(line_amount) AS total, COUNT(*) AS cnt
    FROM ord.order_lines
   WHERE created_at >= CURRENT TIMESTAMP - 12 MONTHS
   GROUP BY order_id, INTEGER(created_at) / 100
),
ranked AS (
  SELECT order_id, yyyymm, total, cnt, RANK() OVER (PARTITION BY yyyymm ORDER BY total DESC) AS rk
    FROM monthly
)
SELECT r.order_id, r.yyyymm, r.total, r.cnt, r.rk
  FROM ranked r
 WHERE r.rk <= 10
 ORDER BY r.yyyymm, r.rk
 LIMIT 120, 20;
ALTER TABLE ord.order_lines ADD CONSTRAINT ck_order_lines_line_amount CHECK (line_amount >= 0);
CREATE INDEX ord.ix_order_lines_open ON ord.order_lines (order_id) WHERE state = 'OPEN';
DELETE FROM ord.order_lines WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
RUNSTATS TABLESPACE DBORD.TSORD01 TABLE(ALL) INDEX(ALL) UPDATE ALL;
SELECT TOP 10 line_id, line_amount FROM ord.order_lines ORDER BY line_amount DESC;
-- inv.stock_levels: tables, routines, loads, reports and upkeep
SELECT TOP 10 stock_id, on_hand FROM inv.stock_levels ORDER BY on_hand DESC;
GRANT EXECUTE ON PROCEDURE inv.load_stock_levels TO BATCH01;
CREATE VIEW inv.v_stock_levels_daily AS
SELECT DATE(created_at) AS day, warehouse_id, COUNT(*) AS cnt, SUM(on_hand) AS total
FROM inv.stock_levels
GROUP BY DATE(created_at), warehouse_id;
WITH ranked AS (
  SELECT stock_id, warehouse_id, on_hand, ROW_NUMBER() OVER (PARTITION BY warehouse_id ORDER BY on_hand DESC) AS rn
    FROM inv.stock_levels
)
SELECT warehouse_id, stock_id, on_hand FROM ranked WHERE rn <= 5;
SELECT CURRENT DATE + 1 DAY;
ALTER TABLE inv.stock_levels ADD CONSTRAINT ck_stock_levels_on_hand CHECK (on_hand >= 0);
SELECT warehouse_id, COUNT(*) AS cnt, SUM(on_hand) AS total, AVG(on_hand) AS average
  FROM inv.stock_levels
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY warehouse_id
HAVING SUM(on_hand) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
SELECT t.stock_id, t.on_hand, COALESCE(s.bin_code, 'none') AS last_state
  FROM inv.stock_levels t
  LEFT OUTER JOIN inv.stock_levels_stage s ON s.stock_id = t.stock_id
 WHERE t.on_hand BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
DROP TABLE IF EXISTS inv.stock_levels_old;
INSERT INTO inv.stock_levels (warehouse_id, on_hand) VALUES (1, 10.00) RETURNING stock_id;
CREATE TABLE inv.stock_levels_cols (stock_id INTEGER, note VARCHAR(40)) ORGANIZE BY COLUMN;
COMMENT ON TABLE inv.stock_levels IS 'Rows of the stock_levels module, kept seven years';
CREATE PROCEDURE inv.load_stock_levels (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM inv.stock_levels WHERE DATE(created_at) = p_day;
  INSERT INTO inv.stock_levels (warehouse_id, on_hand, bin_code)
    SELECT warehouse_id, on_hand, bin_code FROM inv.stock_levels_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE INDEX inv.ix_stock_levels_warehouse_id ON inv.stock_levels (warehouse_id ASC, created_at DESC)
  USING STOGROUP SGINV PRIQTY 720 BUFFERPOOL BP2 CLOSE NO;
CREATE FUNCTION inv.stock_levels_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(on_hand), 0) FROM inv.stock_levels WHERE warehouse_id = p_id);
GRANT SELECT ON inv.stock_levels TO ROLE inv_reader;
CREATE INDEX inv.ix_stock_levels_open ON inv.stock_levels (warehouse_id) WHERE bin_code = 'OPEN';
CALL inv.load_stock_levels (CURRENT DATE - 1 DAY, ?);
WITH monthly AS (
  SELECT warehouse_id, INTEGER(created_at) / 100 AS yyyymm, SUM(on_hand) AS total, COUNT(*) AS cnt
    FROM inv.stock_levels
   WHERE created_at >= CURRENT TIMESTAMP - 12 MONTHS
   GROUP BY warehouse_id, INTEGER(created_at) / 100
),
ranked AS (
  SELECT warehouse_id, yyyymm, total, cnt, RANK() OVER (PARTITION BY yyyymm ORDER BY total DESC) AS rk
    FROM monthly
)
SELECT r.warehouse_id, r.yyyymm, r.total, r.cnt, r.rk
  FROM ranked r
 WHERE r.rk <= 10
 ORDER BY r.yyyymm, r.rk
 LIMIT 120, 20;
CREATE SEQUENCE inv.seq_stock_levels AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
MERGE INTO inv.stock_levels AS t
USING (VALUES (:hv_id, :hv_amount, :hv_state)) AS s (stock_id, on_hand, bin_code) ON t.stock_id = s.stock_id
WHEN MATCHED THEN UPDATE SET t.on_hand = s.on_hand, t.bin_code = s.bin_code
WHEN NOT MATCHED THEN INSERT (warehouse_id, on_hand, bin_code) VALUES (s.warehouse_id, s.on_hand, s.bin_code);
CREATE TRIGGER inv.trg_stock_levels_bi
  NO CASCADE BEFORE INSERT ON inv.stock_levels
  REFERENCING NEW AS N
  FOR EACH ROW MODE DB2SQL
  WHEN (N.on_hand < 0)
  SIGNAL SQLSTATE '76000' ('negative amount in stock_levels');
DELETE FROM inv.stock_levels WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
SELECT stock_id FROM inv.stock_levels ORDER BY stock_id LIMIT 10 OFFSET FIRST;
-- bil.invoices: tables, routines, loads, reports and upkeep
SELECT t.invoice_id, t.amount_due, COALESCE(s.state, 'none') AS last_state
  FROM bil.invoices t
  LEFT OUTER JOIN bil.invoices_stage s ON s.invoice_id = t.invoice_id
 WHERE t.amount_due BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
CREATE PROCEDURE bil.report_invoices (IN p_from DATE, IN p_to DATE)
LANGUAGE SQL
READS SQL DATA
DYNAMIC RESULT SETS 1
BEGIN
  DECLARE c1 CURSOR WITH RETURN FOR
    SELECT TOP 100 order_id, COUNT(*) AS cnt, SUM(amount_due) AS total
      FROM bil.invoices
     WHERE DATE(created_at) BETWEEN p_from AND p_to
     GROUP BY order_id
     ORDER BY total DESC;
  OPEN c1;
END;
CREATE TRIGGER bil.trg_invoices_bi
  NO CASCADE BEFORE INSERT ON bil.invoices
  REFERENCING NEW AS N
  FOR EACH ROW MODE DB2SQL
  WHEN (N.amount_due < 0)
  SIGNAL SQLSTATE '76000' ('negative amount in invoices');
CREATE TABLESPACE TSBIL05 IN DBBIL
  USING STOGROUP SGBIL PRIQTY 7200 SECQTY 720
  MAXPARTITIONS 10 SEGSIZE 32 LOCKSIZE ROW
  BUFFERPOOL BP1 CLOSE NO COMPRESS YES;
CALL bil.load_invoices (CURRENT DATE - 1 DAY, ?);
INSERT INTO bil.invoices (order_id, amount_due, state)
SELECT order_id, amount_due, state FROM bil.invoices_stage WHERE amount_due <> 0;
ALTER TABLE bil.invoices ADD COLUMN IF NOT EXISTS note VARCHAR(200);
GRANT SELECT ON bil.invoices TO ROLE bil_reader;
WITH monthly AS (
  SELECT order_id, INTEGER(created_at) / 100 AS yyyymm, SUM(amount_due) AS total, COUNT(*) AS cnt
    FROM bil.invoices
   WHERE created_at >= CURRENT TIMESTAMP - 12 MONTHS
   GROUP BY order_id, INTEGER(created_at) / 100
),
ranked AS (
  SELECT order_id, yyyymm, total, cnt, RANK() OVER (PARTITION BY yyyymm ORDER BY total DESC) AS rk
    FROM monthly
)
SELECT r.order_id, r.yyyymm, r.total, r.cnt, r.rk
  FROM ranked r
 WHERE r.rk <= 10
 ORDER BY r.yyyymm, r.rk
 LIMIT 120, 20;
CREATE TABLE bil.invoices (
    invoice_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    order_id       INTEGER NOT NULL,
    amount_due        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    state        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT,
    CONSTRAINT pk_invoices PRIMARY KEY (invoice_id)
) IN DBBIL.TSBIL01;
COMMENT ON TABLE bil.invoices IS 'Rows of the invoices module, kept seven years';
SELECT invoice_id, state FROM bil.invoices WHERE state ILIKE 'open%';
SELECT invoice_id FROM bil.invoices ORDER BY invoice_id LIMIT 5, 10;
CREATE PROCEDURE bil.load_invoices (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM bil.invoices WHERE DATE(created_at) = p_day;
  INSERT INTO bil.invoices (order_id, amount_due, state)
    SELECT order_id, amount_due, state FROM bil.invoices_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
DELETE FROM bil.invoices WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
CREATE FUNCTION bil.invoices_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount_due), 0) FROM bil.invoices WHERE order_id = p_id);
ALTER TABLE bil.invoices ADD CONSTRAINT ck_invoices_amount_due CHECK (amount_due >= 0);
CREATE UNIQUE INDEX bil.ux_invoices_state ON bil.invoices (state) EXCLUDE NULL KEYS;
WITH ranked AS (
  SELECT invoice_id, order_id, amount_due, ROW_NUMBER() OVER (PARTITION BY order_id ORDER BY amount_due DESC) AS rn
    FROM bil.invoices
)
SELECT order_id, invoice_id, amount_due FROM ranked WHERE rn <= 5;
SELECT order_id, COUNT(*) AS cnt, SUM(amount_due) AS total, AVG(amount_due) AS average
  FROM bil.invoices
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY order_id
HAVING SUM(amount_due) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
CREATE TABLE bil.invoices_cols (invoice_id INTEGER, note VARCHAR(40)) ORGANIZE BY COLUMN;
CREATE SEQUENCE bil.seq_invoices AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
RUNSTATS TABLESPACE DBBIL.TSBIL01 TABLE(ALL) INDEX(ALL) UPDATE ALL;
DROP TABLE IF EXISTS bil.invoices_old;
-- hr.employees: tables, routines, loads, reports and upkeep
GRANT EXECUTE ON PROCEDURE hr.load_employees TO BATCH01;
CREATE TABLE hr.employees_tmp (employee_id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40));
UPDATE hr.employees SET grade = 'CLOSED' WHERE;
RUNSTATS TABLESPACE DBHR.TSHR01 TABLE(ALL) INDEX(ALL) UPDATE ALL;
INSERT INTO hr.employees (dept_id, salary, grade)
SELECT dept_id, salary, grade FROM hr.employees_stage WHERE salary <> 0;
SELECT t.employee_id, t.salary, COALESCE(s.grade, 'none') AS last_state
  FROM hr.employees t
  LEFT OUTER JOIN hr.employees_stage s ON s.employee_id = t.employee_id
 WHERE t.salary BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
SELECT employee_id FROM hr.employees ORDER BY employee_id LIMIT 10 OFFSET FIRST;
CALL hr.load_employees (CURRENT DATE - 1 DAY, ?);
CREATE TABLE hr.employees_cols (employee_id INTEGER, note VARCHAR(40)) ORGANIZE BY COLUMN;
CREATE VIEW hr.v_employees_daily AS
SELECT DATE(created_at) AS day, dept_id, COUNT(*) AS cnt, SUM(salary) AS total
FROM hr.employees
GROUP BY DATE(created_at), dept_id;
COMMENT ON TABLE hr.employees IS 'Rows of the employees module, kept seven years';
DELETE FROM hr.employees WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
CREATE FUNCTION hr.employees_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(salary), 0) FROM hr.employees WHERE dept_id = p_id);
UPDATE t SET t.salary = s.salary FROM hr.employees t JOIN hr.employees_stage s ON s.employee_id = t.employee_id;
MERGE INTO hr.employees AS t
USING (VALUES (:hv_id, :hv_amount, :hv_state)) AS s (employee_id, salary, grade) ON t.employee_id = s.employee_id
WHEN MATCHED THEN UPDATE SET t.salary = s.salary, t.grade = s.grade
WHEN NOT MATCHED THEN INSERT (dept_id, salary, grade) VALUES (s.dept_id, s.salary, s.grade);
UPDATE hr.employees SET grade = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND grade = 'OPEN';
INSERT INTO hr.employees (dept_id, salary) VALUES (1, 10.00) RETURNING employee_id;
SELECT employee_id FROM hr.employees WHERE grade = 'OPEN' FOR UPDATE NOWAIT;
CREATE INDEX hr.ix_employees_dept_id ON hr.employees (dept_id ASC, created_at DESC)
  USING STOGROUP SGHR PRIQTY 720 BUFFERPOOL BP2 CLOSE NO;
CREATE SEQUENCE hr.seq_employees AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
CREATE TABLE hr.employees (
    employee_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    dept_id       INTEGER NOT NULL,
    salary        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    grade        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT,
    CONSTRAINT pk_employees PRIMARY KEY (employee_id)
) IN DBHR.TSHR01;
CREATE TABLESPACE TSHR06 IN DBHR
  USING STOGROUP SGHR PRIQTY 7200 SECQTY 720
  MAXPARTITIONS 10 SEGSIZE 32 LOCKSIZE ROW
  BUFFERPOOL BP1 CLOSE NO COMPRESS YES;
CREATE PROCEDURE hr.close_employees (IN p_as_of DATE, OUT p_closed INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_rows = -1;
  UPDATE hr.employees SET grade = 'CLOSED'
   WHERE grade = 'OPEN' AND DATE(created_at) < p_as_of;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_rows < 0 THEN
    ROLLBACK;
  ELSIF v_rows = 0 THEN
    SET p_closed = 0;
  ELSE
    COMMIT;
  END IF;
  SET p_closed = v_rows;
END;
WITH ranked AS (
  SELECT employee_id, dept_id, salary, ROW_NUMBER() OVER (PARTITION BY dept_id ORDER BY salary DESC) AS rn
    FROM hr.employees
)
SELECT dept_id, employee_id, salary FROM ranked WHERE rn <= 5;
-- shp.shipments: tables, routines, loads, reports and upkeep
RUNSTATS TABLESPACE DBSHP.TSSHP01 TABLE(ALL) INDEX(ALL) UPDATE ALL;
WITH ranked AS (
  SELECT shipment_id, carrier_id, weight_kg, ROW_NUMBER() OVER (PARTITION BY carrier_id ORDER BY weight_kg DESC) AS rn
    FROM shp.shipments
)
SELECT carrier_id, shipment_id, weight_kg FROM ranked WHERE rn <= 5;
UPDATE t SET t.weight_kg = s.weight_kg FROM shp.shipments t JOIN shp.shipments_stage s ON s.shipment_id = t.shipment_id;
SELECT carrier_id, COUNT(*) AS cnt, SUM(weight_kg) AS total, AVG(weight_kg) AS average
  FROM shp.shipments
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY carrier_id
HAVING SUM(weight_kg) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
SELECT shipment_id, route FROM shp.shipments WHERE route ILIKE 'open%';
CREATE TRIGGER shp.trg_shipments_bi
  NO CASCADE BEFORE INSERT ON shp.shipments
  REFERENCING NEW AS N
  FOR EACH ROW MODE DB2SQL
  WHEN (N.weight_kg < 0)
  SIGNAL SQLSTATE '76000' ('negative amount in shipments');
SELECT TOP 10 shipment_id, weight_kg FROM shp.shipments ORDER BY weight_kg DESC;
CREATE PROCEDURE shp.load_shipments (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM shp.shipments WHERE DATE(created_at) = p_day;
  INSERT INTO shp.shipments (carrier_id, weight_kg, route)
    SELECT carrier_id, weight_kg, route FROM shp.shipments_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE PROCEDURE shp.close_shipments (IN p_as_of DATE, OUT p_closed INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_rows = -1;
  UPDATE shp.shipments SET route = 'CLOSED'
   WHERE route = 'OPEN' AND DATE(created_at) < p_as_of;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_rows < 0 THEN
    ROLLBACK;
  ELSIF v_rows = 0 THEN
    SET p_closed = 0;
  ELSE
    COMMIT;
  END IF;
  SET p_closed = v_rows;
END;
DELETE FROM shp.shipments WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
SELECT t.shipment_id, t.weight_kg, COALESCE(s.route, 'none') AS last_state
  FROM shp.shipments t
  LEFT OUTER JOIN shp.shipments_stage s ON s.shipment_id = t.shipment_id
 WHERE t.weight_kg BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
ALTER TABLE shp.shipments ADD CONSTRAINT ck_shipments_weight_kg CHECK (weight_kg >= 0);
MERGE INTO shp.shipments AS t
USING (VALUES (:hv_id, :hv_amount, :hv_state)) AS s (shipment_id, weight_kg, route) ON t.shipment_id = s.shipment_id
WHEN MATCHED THEN UPDATE SET t.weight_kg = s.weight_kg, t.route = s.route
WHEN NOT MATCHED THEN INSERT (carrier_id, weight_kg, route) VALUES (s.carrier_id, s.weight_kg, s.route);
SELECT CURRENT DATE + 1 DAY;
INSERT INTO shp.shipments (carrier_id, weight_kg, route)
SELECT carrier_id, weight_kg, route FROM shp.shipments_stage WHERE weight_kg <> 0;
CREATE PROCEDURE shp.archive_shipments (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut TIMESTAMP;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT TIMESTAMP - p_keep_days DAYS;
  WHILE v_done = 0 DO
    INSERT INTO shp.shipments_arch SELECT * FROM shp.shipments WHERE created_at < v_cut FETCH FIRST 5000 ROWS ONLY;
    DELETE FROM shp.shipments WHERE created_at < v_cut LIMIT 5000;
    IF NOT EXISTS (SELECT 1 FROM shp.shipments WHERE created_at < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE;
END;
CREATE SEQUENCE shp.seq_shipments AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
WITH monthly AS (
  SELECT carrier_id, INTEGER(created_at) / 100 AS yyyymm, SUM(weight_kg) AS total, COUNT(*) AS cnt
    FROM shp.shipments
   WHERE created_at >= CURRENT TIMESTAMP - 12 MONTHS
   GROUP BY carrier_id, INTEGER(created_at) / 100
),
ranked AS (
  SELECT carrier_id, yyyymm, total, cnt, RANK() OVER (PARTITION BY yyyymm ORDER BY total DESC) AS rk
    FROM monthly
)
SELECT r.carrier_id, r.yyyymm, r.total, r.cnt, r.rk
  FROM ranked r
 WHERE r.rk <= 10
 ORDER BY r.yyyymm, r.rk
 LIMIT 120, 20;
COMMENT ON TABLE shp.shipments IS 'Rows of the shipments module, kept seven years';
GRANT EXECUTE ON PROCEDURE shp.load_shipments TO BATCH01;
CREATE TABLE shp.shipments (
    shipment_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    carrier_id       INTEGER NOT NULL,
    weight_kg        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    route        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT,
    CONSTRAINT pk_shipments PRIMARY KEY (shipment_id)
) IN DBSHP.TSSHP01;
SELEC shipment_id, weight_kg FROM shp.shipments WHERE carrier_id = 7;
CREATE INDEX shp.ix_shipments_carrier_id ON shp.shipments (carrier_id ASC, created_at DESC)
  USING STOGROUP SGSHP PRIQTY 720 BUFFERPOOL BP2 CLOSE NO;
CALL shp.load_shipments (CURRENT DATE - 1 DAY, ?);
-- crm.contacts: tables, routines, loads, reports and upkeep
WITH ranked AS (
  SELECT contact_id, account_id, score, ROW_NUMBER() OVER (PARTITION BY account_id ORDER BY score DESC) AS rn
    FROM crm.contacts
)
SELECT account_id, contact_id, score FROM ranked WHERE rn <= 5;
ALTER TABLE crm.contacts ADD CONSTRAINT ck_contacts_score CHECK (score >= 0);
CREATE TRIGGER crm.trg_contacts_bi
  NO CASCADE BEFORE INSERT ON crm.contacts
  REFERENCING NEW AS N
  FOR EACH ROW MODE DB2SQL
  WHEN (N.score < 0)
  SIGNAL SQLSTATE '76000' ('negative amount in contacts');
CREATE INDEX crm.ix_contacts_open ON crm.contacts (account_id) WHERE channel = 'OPEN';
CREATE OR REPLACE VIEW crm.v_contacts_open AS
  SELECT contact_id, channel
    FROM crm.contacts
   WHERE channel = 'OPEN';
CALL crm.load_contacts (CURRENT DATE - 1 DAY, ?);
CREATE TABLE crm.contacts (
    contact_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    account_id       INTEGER NOT NULL,
    score        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    channel        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT,
    CONSTRAINT pk_contacts PRIMARY KEY (contact_id)
) IN DBCRM.TSCRM01;
CREATE TABLE crm.contacts_tmp (contact_id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40));
RUNSTATS TABLESPACE DBCRM.TSCRM01 TABLE(ALL) INDEX(ALL) UPDATE ALL;
CREATE VIEW crm.v_contacts_daily AS
SELECT DATE(created_at) AS day, account_id, COUNT(*) AS cnt, SUM(score) AS total
FROM crm.contacts
GROUP BY DATE(created_at), account_id;
CREATE INDEX crm.ix_contacts_account_id ON crm.contacts (account_id ASC, created_at DESC)
  USING STOGROUP SGCRM PRIQTY 720 BUFFERPOOL BP2 CLOSE NO;
ALTER TABLE crm.contacts ADD COLUMN IF NOT EXISTS note VARCHAR(200);
DELETE FROM crm.contacts WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
SELECT account_id, COUNT(*) AS cnt, SUM(score) AS total, AVG(score) AS average
  FROM crm.contacts
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY account_id
HAVING SUM(score) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
UPDATE crm.contacts SET channel = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND channel = 'OPEN';
SELECT t.contact_id, t.score, COALESCE(s.channel, 'none') AS last_state
  FROM crm.contacts t
  LEFT OUTER JOIN crm.contacts_stage s ON s.contact_id = t.contact_id
 WHERE t.score BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
SELEC contact_id, score FROM crm.contacts WHERE account_id = 7;
UPDATE crm.contacts SET channel = 'CLOSED' WHERE;
CREATE PROCEDURE crm.load_contacts (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM crm.contacts WHERE DATE(created_at) = p_day;
  INSERT INTO crm.contacts (account_id, score, channel)
    SELECT account_id, score, channel FROM crm.contacts_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
GRANT EXECUTE ON PROCEDURE crm.load_contacts TO BATCH01;
GRANT SELECT ON crm.contacts TO ROLE crm_reader;
SELECT contact_id FROM crm.contacts ORDER BY contact_id LIMIT 5, 10;
CREATE FUNCTION crm.contacts_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(score), 0) FROM crm.contacts WHERE account_id = p_id);
DROP TABLE IF EXISTS crm.contacts_old;
-- fin.ledger_entries: tables, routines, loads, reports and upkeep
MERGE INTO fin.ledger_entries AS t
USING (VALUES (:hv_id, :hv_amount, :hv_state)) AS s (entry_id, amount, source) ON t.entry_id = s.entry_id
WHEN MATCHED THEN UPDATE SET t.amount = s.amount, t.source = s.source
WHEN NOT MATCHED THEN INSERT (account_id, amount, source) VALUES (s.account_id, s.amount, s.source);
RUNSTATS TABLESPACE DBFIN.TSFIN01 TABLE(ALL) INDEX(ALL) UPDATE ALL;
UPDATE fin.ledger_entries SET source = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND source = 'OPEN';
SELECT entry_id FROM fin.ledger_entries WHERE source = 'OPEN' FOR UPDATE NOWAIT;
CREATE FUNCTION fin.ledger_entries_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM fin.ledger_entries WHERE account_id = p_id);
CREATE PROCEDURE fin.load_ledger_entries (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM fin.ledger_entries WHERE DATE(created_at) = p_day;
  INSERT INTO fin.ledger_entries (account_id, amount, source)
    SELECT account_id, amount, source FROM fin.ledger_entries_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE DATABASE PARTITION GROUP pg_fin ON ALL DBPARTITIONNUMS;
CREATE TABLE fin.ledger_entries (
    entry_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    account_id       INTEGER NOT NULL,
    amount        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    source        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT,
    CONSTRAINT pk_ledger_entries PRIMARY KEY (entry_id)
) IN DBFIN.TSFIN01;
GRANT SELECT ON fin.ledger_entries TO ROLE fin_reader;
CREATE VIEW fin.v_ledger_entries_daily AS
SELECT DATE(created_at) AS day, account_id, COUNT(*) AS cnt, SUM(amount) AS total
FROM fin.ledger_entries
GROUP BY DATE(created_at), account_id;
CREATE PROCEDURE fin.close_ledger_entries (IN p_as_of DATE, OUT p_closed INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_rows = -1;
  UPDATE fin.ledger_entries SET source = 'CLOSED'
   WHERE source = 'OPEN' AND DATE(created_at) < p_as_of;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_rows < 0 THEN
    ROLLBACK;
  ELSIF v_rows = 0 THEN
    SET p_closed = 0;
  ELSE
    COMMIT;
  END IF;
  SET p_closed = v_rows;
END;
INSERT INTO fin.ledger_entries (account_id, amount, source)
SELECT account_id, amount, source FROM fin.ledger_entries_stage WHERE amount <> 0;
CREATE UNIQUE INDEX fin.ux_ledger_entries_source ON fin.ledger_entries (source) EXCLUDE NULL KEYS;
WITH ranked AS (
  SELECT entry_id, account_id, amount, ROW_NUMBER() OVER (PARTITION BY account_id ORDER BY amount DESC) AS rn
    FROM fin.ledger_entries
)
SELECT account_id, entry_id, amount FROM ranked WHERE rn <= 5;
COMMENT ON TABLE fin.ledger_entries IS 'Rows of the ledger_entries module, kept seven years';
CALL fin.load_ledger_entries (CURRENT DATE - 1 DAY, ?);
DELETE FROM fin.ledger_entries WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
CREATE TRIGGER fin.trg_ledger_entries_bi
  NO CASCADE BEFORE INSERT ON fin.ledger_entries
  REFERENCING NEW AS N
  FOR EACH ROW MODE DB2SQL
  WHEN (N.amount < 0)
  SIGNAL SQLSTATE '76000' ('negative amount in ledger_entries');
CREATE INDEX fin.ix_ledger_entries_account_id ON fin.ledger_entries (account_id ASC, created_at DESC)
  USING STOGROUP SGFIN PRIQTY 720 BUFFERPOOL BP2 CLOSE NO;
SELECT CURRENT DATE + 1 DAY;
DROP TABLE IF EXISTS fin.ledger_entries_old;
CREATE PROCEDURE fin.report_ledger_entries (IN p_from DATE, IN p_to DATE)
LANGUAGE SQL
READS SQL DATA
DYNAMIC RESULT SETS 1
BEGIN
  DECLARE c1 CURSOR WITH RETURN FOR
    SELECT TOP 100 account_id, COUNT(*) AS cnt, SUM(amount) AS total
      FROM fin.ledger_entries
     WHERE DATE(created_at) BETWEEN p_from AND p_to
     GROUP BY account_id
     ORDER BY total DESC;
  OPEN c1;
END;
CREATE TABLESPACE TSFIN09 IN DBFIN
  USING STOGROUP SGFIN PRIQTY 7200 SECQTY 720
  MAXPARTITIONS 10 SEGSIZE 32 LOCKSIZE ROW
  BUFFERPOOL BP1 CLOSE NO COMPRESS YES;
CREATE TABLE fin.ledger_entries_tmp (entry_id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40));
