-- Order processing database: tables, routines, loads, reports and upkeep
-- of the order, stock, billing, staff, shipping and ledger modules.
-- About a third of the statements use forms this grammar refuses: other
-- platforms' and dialects' forms, newer releases' syntax, and typos.
CONNECT TO opsdb;
SET CURRENT SCHEMA = ord;
-- ord.orders: tables, routines, loads, reports and upkeep
COMMENT ON TABLE ord.orders IS 'Rows of the orders module, kept seven years';
CREATE SEQUENCE ord.seq_orders AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
UPDATE ord.orders SET status = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND status = 'OPEN';
CREATE OR REPLACE PROCEDURE ord.report_orders (IN p_from DATE, IN p_to DATE)
LANGUAGE SQL
READS SQL DATA
DYNAMIC RESULT SETS 1
BEGIN
  DECLARE c1 CURSOR WITH RETURN FOR
    SELECT TOP 100 customer_id, COUNT(*) AS cnt, SUM(total) AS total
      FROM ord.orders
     WHERE DATE(created_at) BETWEEN p_from AND p_to
     GROUP BY customer_id
     ORDER BY total DESC;
  OPEN c1;
END;
WITH monthly AS (
  SELECT customer_id, INTEGER(created_at) / 100 AS yyyymm, SUM(total) AS total, COUNT(*) AS cnt
    FROM ord.orders
   WHERE created_at >= CURRENT TIMESTAMP - 12 MONTHS
   GROUP BY customer_id, INTEGER(created_at) / 100
),
ranked AS (
  SELECT customer_id, yyyymm, total, cnt, RANK() OVER (PARTITION BY yyyymm ORDER BY total DESC) AS rk
    FROM monthly
)
SELECT r.customer_id, r.yyyymm, r.total, r.cnt, r.rk
  FROM ranked r
 WHERE r.rk <= 10
 ORDER BY r.yyyymm, r.rk
 LIMIT 120, 20;
SELECT t.order_id, t.total, COALESCE(s.status, 'none') AS last_state
  FROM ord.orders t
  LEFT OUTER JOIN ord.orders_stage s ON s.order_id = t.order_id
 WHERE t.total BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
DELETE FROM ord.orders WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
GRANT SELECT, INSERT, UPDATE ON TABLE ord.orders TO ROLE ord_clerk;
CALL SYSPROC.ADMIN_CMD('RUNSTATS ON TABLE ord.orders WITH DISTRIBUTION AND DETAILED INDEXES ALL');
CREATE OR REPLACE PROCEDURE ord.close_orders (IN p_as_of DATE, OUT p_closed INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_rows = -1;
  UPDATE ord.orders SET status = 'CLOSED'
   WHERE status = 'OPEN' AND DATE(created_at) < p_as_of;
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
CREATE OR REPLACE VIEW ord.v_orders_daily AS
SELECT DATE(created_at) AS day, customer_id, COUNT(*) AS cnt, SUM(total) AS total
FROM ord.orders
GROUP BY DATE(created_at), customer_id;
INSERT INTO ord.orders (customer_id, total, status)
SELECT customer_id, total, status FROM ord.orders_stage WHERE total <> 0;
WITH ranked AS (
  SELECT order_id, customer_id, total, ROW_NUMBER() OVER (PARTITION BY customer_id ORDER BY total DESC) AS rn
    FROM ord.orders
)
SELECT customer_id, order_id, total FROM ranked WHERE rn <= 5;
GRANT EXECUTE ON PROCEDURE ord.load_orders TO USER batch01;
CREATE OR REPLACE PROCEDURE ord.load_orders (IN p_day DATE, OUT p_rows INTEGER)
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
DROP TABLE IF EXISTS ord.orders_old;
SELECT order_id, status FROM ord.orders WHERE status ILIKE 'open%';
MERGE INTO ord.orders AS t
USING ord.orders_stage AS s ON t.order_id = s.order_id
WHEN MATCHED THEN UPDATE SET t.total = s.total, t.status = s.status
WHEN NOT MATCHED THEN INSERT (customer_id, total, status) VALUES (s.customer_id, s.total, s.status);
CREATE TABLE ord.orders_hist (order_id BIGINT NOT NULL, created_at DATE NOT NULL) ORGANIZE BY ROW;
GRANT SELECT ON ord.orders TO GROUP ord_reader;
CREATE INDEX ord.ix_orders_customer_id ON ord.orders (customer_id, created_at) ALLOW REVERSE SCANS;
ALTER TABLE ord.orders ADD CONSTRAINT ck_orders_total CHECK (total >= 0);
CREATE INDEX ord.ix_orders_open ON ord.orders (customer_id) WHERE status = 'OPEN';
-- ord.order_lines: tables, routines, loads, reports and upkeep
CALL SYSPROC.ADMIN_CMD('RUNSTATS ON TABLE ord.order_lines WITH DISTRIBUTION AND DETAILED INDEXES ALL');
CREATE TABLE ord.order_lines_hist (line_id BIGINT NOT NULL, created_at DATE NOT NULL) ORGANIZE BY ROW;
CREATE TABLE ord.order_lines (
    line_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    order_id       INTEGER NOT NULL,
    line_amount        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    state        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_order_lines PRIMARY KEY (line_id)
) IN ts_ord_data INDEX IN ts_ord_ix COMPRESS YES;
COMMENT ON TABLE ord.order_lines IS 'Rows of the order_lines module, kept seven years';
GRANT SELECT ON ord.order_lines TO GROUP ord_reader;
ALTER TABLE ord.order_lines ADD CONSTRAINT ck_order_lines_line_amount CHECK (line_amount >= 0);
CREATE STOGROUP sg_ord VOLUMES ('*') VCAT ordcat;
UPDATE ord.order_lines SET state = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND state = 'OPEN';
CREATE OR REPLACE PROCEDURE ord.archive_order_lines (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut TIMESTAMP;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT TIMESTAMP - p_keep_days DAYS;
  WHILE v_done = 0 DO
    INSERT INTO ord.order_lines_arch SELECT * FROM ord.order_lines WHERE created_at < v_cut FETCH FIRST 5000 ROWS ONLY;
    DELETE FROM ord.order_lines WHERE created_at < v_cut LIMIT 5000;
    IF NOT EXISTS (SELECT 1 FROM ord.order_lines WHERE created_at < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE;
END;
MERGE INTO ord.order_lines AS t
USING ord.order_lines_stage AS s ON t.line_id = s.line_id
WHEN MATCHED THEN UPDATE SET t.line_amount = s.line_amount, t.state = s.state
WHEN NOT MATCHED THEN INSERT (order_id, line_amount, state) VALUES (s.order_id, s.line_amount, s.state);
SELECT t.line_id, t.line_amount, COALESCE(s.state, 'none') AS last_state
  FROM ord.order_lines t
  LEFT OUTER JOIN ord.order_lines_stage s ON s.line_id = t.line_id
 WHERE t.line_amount BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
SELECT line_id FROM ord.order_lines WHERE state = 'OPEN' FOR UPDATE NOWAIT;
SELECT TOP 10 line_id, line_amount FROM ord.order_lines ORDER BY line_amount DESC;
CREATE INDEX ord.ix_order_lines_order_id ON ord.order_lines (order_id, created_at) ALLOW REVERSE SCANS;
DELETE FROM ord.order_lines WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
CALL ord.load_order_lines (CURRENT DATE - 1 DAY, ?);
WITH ranked AS (
  SELECT line_id, order_id, line_amount, ROW_NUMBER() OVER (PARTITION BY order_id ORDER BY line_amount DESC) AS rn
    FROM ord.order_lines
)
SELECT order_id, line_id, line_amount FROM ranked WHERE rn <= 5;
CREATE INDEX ord.ix_order_lines_open ON ord.order_lines (order_id) WHERE state = 'OPEN';
CALL SYSPROC.ADMIN_CMD('REORG TABLE ord.order_lines INPLACE ALLOW WRITE ACCESS');
CREATE OR REPLACE VIEW ord.v_order_lines_daily AS
SELECT DATE(created_at) AS day, order_id, COUNT(*) AS cnt, SUM(line_amount) AS total
FROM ord.order_lines
GROUP BY DATE(created_at), order_id;
DROP TABLE IF EXISTS ord.order_lines_old;
CREATE OR REPLACE FUNCTION ord.order_lines_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(line_amount), 0) FROM ord.order_lines WHERE order_id = p_id);
INSERT INTO ord.order_lines (order_id, line_amount) VALUES (1, 10.00) RETURNING line_id;
-- inv.stock_levels: tables, routines, loads, reports and upkeep
CREATE OR REPLACE VIEW inv.v_stock_levels_daily AS
SELECT DATE(created_at) AS day, warehouse_id, COUNT(*) AS cnt, SUM(on_hand) AS total
FROM inv.stock_levels
GROUP BY DATE(created_at), warehouse_id;
INSERT INTO inv.stock_levels (warehouse_id, on_hand, bin_code)
SELECT warehouse_id, on_hand, bin_code FROM inv.stock_levels_stage WHERE on_hand <> 0;
INSERT INTO inv.stock_levels (warehouse_id, on_hand) VALUES (1, 10.00) RETURNING stock_id;
CREATE TABLE inv.stock_levels_tmp (stock_id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40));
CREATE OR REPLACE PROCEDURE inv.report_stock_levels (IN p_from DATE, IN p_to DATE)
LANGUAGE SQL
READS SQL DATA
DYNAMIC RESULT SETS 1
BEGIN
  DECLARE c1 CURSOR WITH RETURN FOR
    SELECT TOP 100 warehouse_id, COUNT(*) AS cnt, SUM(on_hand) AS total
      FROM inv.stock_levels
     WHERE DATE(created_at) BETWEEN p_from AND p_to
     GROUP BY warehouse_id
     ORDER BY total DESC;
  OPEN c1;
END;
ALTER TABLE inv.stock_levels ADD COLUMN IF NOT EXISTS note VARCHAR(200);
GRANT EXECUTE ON PROCEDURE inv.load_stock_levels TO USER batch01;
CALL SYSPROC.ADMIN_CMD('RUNSTATS ON TABLE inv.stock_levels WITH DISTRIBUTION AND DETAILED INDEXES ALL');
CREATE OR REPLACE PROCEDURE inv.load_stock_levels (IN p_day DATE, OUT p_rows INTEGER)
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
SELECT stock_id FROM inv.stock_levels WHERE bin_code = 'OPEN' FOR UPDATE NOWAIT;
ALTER TABLE inv.stock_levels ADD CONSTRAINT ck_stock_levels_on_hand CHECK (on_hand >= 0);
GRANT SELECT ON inv.stock_levels TO GROUP inv_reader;
MERGE INTO inv.stock_levels AS t
USING inv.stock_levels_stage AS s ON t.stock_id = s.stock_id
WHEN MATCHED THEN UPDATE SET t.on_hand = s.on_hand, t.bin_code = s.bin_code
WHEN NOT MATCHED THEN INSERT (warehouse_id, on_hand, bin_code) VALUES (s.warehouse_id, s.on_hand, s.bin_code);
CREATE OR REPLACE FUNCTION inv.stock_levels_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(on_hand), 0) FROM inv.stock_levels WHERE warehouse_id = p_id);
CALL SYSPROC.ADMIN_CMD('REORG TABLE inv.stock_levels INPLACE ALLOW WRITE ACCESS');
COMMENT ON TABLE inv.stock_levels IS 'Rows of the stock_levels module, kept seven years';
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
CREATE STOGROUP sg_inv VOLUMES ('*') VCAT invcat;
SELECT warehouse_id, COUNT(*) AS cnt, SUM(on_hand) AS total, AVG(on_hand) AS average
  FROM inv.stock_levels
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY warehouse_id
HAVING SUM(on_hand) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
CREATE TRIGGER inv.trg_stock_levels_bi
NO CASCADE BEFORE INSERT ON inv.stock_levels
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.on_hand < 0 THEN
    SIGNAL SQLSTATE '76000' SET MESSAGE_TEXT = 'negative amount in stock_levels';
  END IF;
END;
CREATE SEQUENCE inv.seq_stock_levels AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
CREATE UNIQUE INDEX inv.ux_stock_levels_bin_code ON inv.stock_levels (bin_code) EXCLUDE NULL KEYS;
CALL inv.load_stock_levels (CURRENT DATE - 1 DAY, ?);
-- bil.invoices: tables, routines, loads, reports and upkeep
CALL bil.load_invoices (CURRENT DATE - 1 DAY, ?);
GRANT SELECT ON bil.invoices TO GROUP bil_reader;
CREATE INDEX bil.ix_invoices_order_id ON bil.invoices (order_id, created_at) ALLOW REVERSE SCANS;
SELECT t.invoice_id, t.amount_due, COALESCE(s.state, 'none') AS last_state
  FROM bil.invoices t
  LEFT OUTER JOIN bil.invoices_stage s ON s.invoice_id = t.invoice_id
 WHERE t.amount_due BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
COMMENT ON TABLE bil.invoices IS 'Rows of the invoices module, kept seven years';
CREATE OR REPLACE PROCEDURE bil.close_invoices (IN p_as_of DATE, OUT p_closed INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_rows = -1;
  UPDATE bil.invoices SET state = 'CLOSED'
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
CREATE OR REPLACE PROCEDURE bil.report_invoices (IN p_from DATE, IN p_to DATE)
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
CREATE OR REPLACE PROCEDURE bil.load_invoices (IN p_day DATE, OUT p_rows INTEGER)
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
CREATE TABLE bil.invoices_hist (invoice_id BIGINT NOT NULL, created_at DATE NOT NULL) ORGANIZE BY ROW;
MERGE INTO bil.invoices AS t
USING bil.invoices_stage AS s ON t.invoice_id = s.invoice_id
WHEN MATCHED THEN UPDATE SET t.amount_due = s.amount_due, t.state = s.state
WHEN NOT MATCHED THEN INSERT (order_id, amount_due, state) VALUES (s.order_id, s.amount_due, s.state);
WITH ranked AS (
  SELECT invoice_id, order_id, amount_due, ROW_NUMBER() OVER (PARTITION BY order_id ORDER BY amount_due DESC) AS rn
    FROM bil.invoices
)
SELECT order_id, invoice_id, amount_due FROM ranked WHERE rn <= 5;
DELETE FROM bil.invoices WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
SELECT TOP 10 invoice_id, amount_due FROM bil.invoices ORDER BY amount_due DESC;
ALTER TABLE bil.invoices ADD COLUMN IF NOT EXISTS note VARCHAR(200);
CREATE OR REPLACE FUNCTION bil.invoices_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount_due), 0) FROM bil.invoices WHERE order_id = p_id);
CREATE TABLE bil.invoices (
    invoice_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    order_id       INTEGER NOT NULL,
    amount_due        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    state        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_invoices PRIMARY KEY (invoice_id)
) IN ts_bil_data INDEX IN ts_bil_ix COMPRESS YES;
SELECT invoice_id FROM bil.invoices ORDER BY invoice_id LIMIT 5, 10;
GRANT SELECT, INSERT, UPDATE ON TABLE bil.invoices TO ROLE bil_clerk;
CREATE OR REPLACE PROCEDURE bil.archive_invoices (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut TIMESTAMP;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT TIMESTAMP - p_keep_days DAYS;
  WHILE v_done = 0 DO
    INSERT INTO bil.invoices_arch SELECT * FROM bil.invoices WHERE created_at < v_cut FETCH FIRST 5000 ROWS ONLY;
    DELETE FROM bil.invoices WHERE created_at < v_cut LIMIT 5000;
    IF NOT EXISTS (SELECT 1 FROM bil.invoices WHERE created_at < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE;
END;
SELECT order_id, COUNT(*) AS cnt, SUM(amount_due) AS total, AVG(amount_due) AS average
  FROM bil.invoices
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY order_id
HAVING SUM(amount_due) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
CALL SYSPROC.ADMIN_CMD('RUNSTATS ON TABLE bil.invoices WITH DISTRIBUTION AND DETAILED INDEXES ALL');
CREATE OR REPLACE VIEW bil.v_invoices_daily AS
SELECT DATE(created_at) AS day, order_id, COUNT(*) AS cnt, SUM(amount_due) AS total
FROM bil.invoices
GROUP BY DATE(created_at), order_id;
CREATE TRIGGER bil.trg_invoices_bi
NO CASCADE BEFORE INSERT ON bil.invoices
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount_due < 0 THEN
    SIGNAL SQLSTATE '76000' SET MESSAGE_TEXT = 'negative amount in invoices';
  END IF;
END;
-- hr.employees: tables, routines, loads, reports and upkeep
GRANT EXECUTE ON PROCEDURE hr.load_employees TO USER batch01;
CREATE TABLE hr.employees (
    employee_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    dept_id       INTEGER NOT NULL,
    salary        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    grade        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_employees PRIMARY KEY (employee_id)
) IN ts_hr_data INDEX IN ts_hr_ix COMPRESS YES;
SELECT t.employee_id, t.salary, COALESCE(s.grade, 'none') AS last_state
  FROM hr.employees t
  LEFT OUTER JOIN hr.employees_stage s ON s.employee_id = t.employee_id
 WHERE t.salary BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
CREATE OR REPLACE PROCEDURE hr.load_employees (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM hr.employees WHERE DATE(created_at) = p_day;
  INSERT INTO hr.employees (dept_id, salary, grade)
    SELECT dept_id, salary, grade FROM hr.employees_stage WHERE DATE(created_at) = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
UPDATE hr.employees SET grade = 'CLOSED' WHERE;
CREATE SEQUENCE hr.seq_employees AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
COMMENT ON TABLE hr.employees IS 'Rows of the employees module, kept seven years';
SELECT dept_id, COUNT(*) AS cnt, SUM(salary) AS total, AVG(salary) AS average
  FROM hr.employees
 WHERE created_at >= CURRENT DATE - 3 MONTHS
 GROUP BY dept_id
HAVING SUM(salary) > 1000
 ORDER BY total DESC
 FETCH FIRST 20 ROWS ONLY;
CREATE STOGROUP sg_hr VOLUMES ('*') VCAT hrcat;
CREATE INDEX hr.ix_employees_open ON hr.employees (dept_id) WHERE grade = 'OPEN';
UPDATE hr.employees SET grade = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND grade = 'OPEN';
CREATE OR REPLACE FUNCTION hr.employees_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(salary), 0) FROM hr.employees WHERE dept_id = p_id);
SELECT employee_id FROM hr.employees ORDER BY employee_id LIMIT 5, 10;
SELECT employee_id, FROM hr.employees;
CALL SYSPROC.ADMIN_CMD('REORG TABLE hr.employees INPLACE ALLOW WRITE ACCESS');
INSERT INTO hr.employees (dept_id, salary, grade)
SELECT dept_id, salary, grade FROM hr.employees_stage WHERE salary <> 0;
MERGE INTO hr.employees AS t
USING hr.employees_stage AS s ON t.employee_id = s.employee_id
WHEN MATCHED THEN UPDATE SET t.salary = s.salary, t.grade = s.grade
WHEN NOT MATCHED THEN INSERT (dept_id, salary, grade) VALUES (s.dept_id, s.salary, s.grade);
DELETE FROM hr.employees WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
GRANT SELECT, INSERT, UPDATE ON TABLE hr.employees TO ROLE hr_clerk;
CREATE TRIGGER hr.trg_employees_bi
NO CASCADE BEFORE INSERT ON hr.employees
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.salary < 0 THEN
    SIGNAL SQLSTATE '76000' SET MESSAGE_TEXT = 'negative amount in employees';
  END IF;
END;
CREATE OR REPLACE PROCEDURE hr.report_employees (IN p_from DATE, IN p_to DATE)
LANGUAGE SQL
READS SQL DATA
DYNAMIC RESULT SETS 1
BEGIN
  DECLARE c1 CURSOR WITH RETURN FOR
    SELECT TOP 100 dept_id, COUNT(*) AS cnt, SUM(salary) AS total
      FROM hr.employees
     WHERE DATE(created_at) BETWEEN p_from AND p_to
     GROUP BY dept_id
     ORDER BY total DESC;
  OPEN c1;
END;
SELECT TOP 10 employee_id, salary FROM hr.employees ORDER BY salary DESC;
CALL hr.load_employees (CURRENT DATE - 1 DAY, ?);
-- shp.shipments: tables, routines, loads, reports and upkeep
MERGE INTO shp.shipments AS t
USING shp.shipments_stage AS s ON t.shipment_id = s.shipment_id
WHEN MATCHED THEN UPDATE SET t.weight_kg = s.weight_kg, t.route = s.route
WHEN NOT MATCHED THEN INSERT (carrier_id, weight_kg, route) VALUES (s.carrier_id, s.weight_kg, s.route);
UPDATE shp.shipments SET route = 'CLOSED' WHERE;
ALTER TABLE shp.shipments ADD CONSTRAINT ck_shipments_weight_kg CHECK (weight_kg >= 0);
CREATE TABLE shp.shipments (
    shipment_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    carrier_id       INTEGER NOT NULL,
    weight_kg        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    route        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_shipments PRIMARY KEY (shipment_id)
) IN ts_shp_data INDEX IN ts_shp_ix COMPRESS YES;
DELETE FROM shp.shipments WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
CREATE INDEX shp.ix_shipments_carrier_id ON shp.shipments (carrier_id, created_at) ALLOW REVERSE SCANS;
CREATE UNIQUE INDEX shp.ux_shipments_route ON shp.shipments (route) EXCLUDE NULL KEYS;
SELECT t.shipment_id, t.weight_kg, COALESCE(s.route, 'none') AS last_state
  FROM shp.shipments t
  LEFT OUTER JOIN shp.shipments_stage s ON s.shipment_id = t.shipment_id
 WHERE t.weight_kg BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
GRANT SELECT ON shp.shipments TO GROUP shp_reader;
CREATE SEQUENCE shp.seq_shipments AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE shp.report_shipments (IN p_from DATE, IN p_to DATE)
LANGUAGE SQL
READS SQL DATA
DYNAMIC RESULT SETS 1
BEGIN
  DECLARE c1 CURSOR WITH RETURN FOR
    SELECT TOP 100 carrier_id, COUNT(*) AS cnt, SUM(weight_kg) AS total
      FROM shp.shipments
     WHERE DATE(created_at) BETWEEN p_from AND p_to
     GROUP BY carrier_id
     ORDER BY total DESC;
  OPEN c1;
END;
CALL SYSPROC.ADMIN_CMD('RUNSTATS ON TABLE shp.shipments WITH DISTRIBUTION AND DETAILED INDEXES ALL');
SELECT shipment_id FROM shp.shipments WHERE route = 'OPEN' FOR UPDATE NOWAIT;
SELEC shipment_id, weight_kg FROM shp.shipments WHERE carrier_id = 7;
COMMENT ON TABLE shp.shipments IS 'Rows of the shipments module, kept seven years';
CALL SYSPROC.ADMIN_CMD('REORG TABLE shp.shipments INPLACE ALLOW WRITE ACCESS');
CALL shp.load_shipments (CURRENT DATE - 1 DAY, ?);
CREATE TABLE shp.shipments_hist (shipment_id BIGINT NOT NULL, created_at DATE NOT NULL) ORGANIZE BY ROW;
INSERT INTO shp.shipments (carrier_id, weight_kg, route)
SELECT carrier_id, weight_kg, route FROM shp.shipments_stage WHERE weight_kg <> 0;
SELECT TOP 10 shipment_id, weight_kg FROM shp.shipments ORDER BY weight_kg DESC;
CREATE OR REPLACE VIEW shp.v_shipments_daily AS
SELECT DATE(created_at) AS day, carrier_id, COUNT(*) AS cnt, SUM(weight_kg) AS total
FROM shp.shipments
GROUP BY DATE(created_at), carrier_id;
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
CREATE OR REPLACE PROCEDURE shp.load_shipments (IN p_day DATE, OUT p_rows INTEGER)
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
-- crm.contacts: tables, routines, loads, reports and upkeep
CREATE OR REPLACE FUNCTION crm.contacts_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(score), 0) FROM crm.contacts WHERE account_id = p_id);
SELECT contact_id, channel FROM crm.contacts WHERE channel ILIKE 'open%';
CREATE SEQUENCE crm.seq_contacts AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE crm.load_contacts (IN p_day DATE, OUT p_rows INTEGER)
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
WITH monthly AS (
  SELECT account_id, INTEGER(created_at) / 100 AS yyyymm, SUM(score) AS total, COUNT(*) AS cnt
    FROM crm.contacts
   WHERE created_at >= CURRENT TIMESTAMP - 12 MONTHS
   GROUP BY account_id, INTEGER(created_at) / 100
),
ranked AS (
  SELECT account_id, yyyymm, total, cnt, RANK() OVER (PARTITION BY yyyymm ORDER BY total DESC) AS rk
    FROM monthly
)
SELECT r.account_id, r.yyyymm, r.total, r.cnt, r.rk
  FROM ranked r
 WHERE r.rk <= 10
 ORDER BY r.yyyymm, r.rk
 LIMIT 120, 20;
CREATE INDEX crm.ix_contacts_account_id ON crm.contacts (account_id, created_at) ALLOW REVERSE SCANS;
COMMENT ON TABLE crm.contacts IS 'Rows of the contacts module, kept seven years';
SELECT t.contact_id, t.score, COALESCE(s.channel, 'none') AS last_state
  FROM crm.contacts t
  LEFT OUTER JOIN crm.contacts_stage s ON s.contact_id = t.contact_id
 WHERE t.score BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
SELECT TOP 10 contact_id, score FROM crm.contacts ORDER BY score DESC;
SELECT contact_id, FROM crm.contacts;
ALTER TABLE crm.contacts ADD CONSTRAINT ck_contacts_score CHECK (score >= 0);
CALL SYSPROC.ADMIN_CMD('REORG TABLE crm.contacts INPLACE ALLOW WRITE ACCESS');
ALTER TABLE crm.contacts ADD COLUMN IF NOT EXISTS note VARCHAR(200);
GRANT EXECUTE ON PROCEDURE crm.load_contacts TO USER batch01;
CREATE TRIGGER crm.trg_contacts_bi
NO CASCADE BEFORE INSERT ON crm.contacts
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.score < 0 THEN
    SIGNAL SQLSTATE '76000' SET MESSAGE_TEXT = 'negative amount in contacts';
  END IF;
END;
CREATE INDEX crm.ix_contacts_open ON crm.contacts (account_id) WHERE channel = 'OPEN';
MERGE INTO crm.contacts AS t
USING crm.contacts_stage AS s ON t.contact_id = s.contact_id
WHEN MATCHED THEN UPDATE SET t.score = s.score, t.channel = s.channel
WHEN NOT MATCHED THEN INSERT (account_id, score, channel) VALUES (s.account_id, s.score, s.channel);
CALL SYSPROC.ADMIN_CMD('RUNSTATS ON TABLE crm.contacts WITH DISTRIBUTION AND DETAILED INDEXES ALL');
CREATE OR REPLACE PROCEDURE crm.close_contacts (IN p_as_of DATE, OUT p_closed INTEGER)
LANGUAGE SQL
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_rows = -1;
  UPDATE crm.contacts SET channel = 'CLOSED'
   WHERE channel = 'OPEN' AND DATE(created_at) < p_as_of;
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
UPDATE t SET t.score = s.score FROM crm.contacts t JOIN crm.contacts_stage s ON s.contact_id = t.contact_id;
CREATE OR REPLACE VIEW crm.v_contacts_daily AS
SELECT DATE(created_at) AS day, account_id, COUNT(*) AS cnt, SUM(score) AS total
FROM crm.contacts
GROUP BY DATE(created_at), account_id;
UPDATE crm.contacts SET channel = 'LATE' WHERE created_at < CURRENT TIMESTAMP - 30 DAYS AND channel = 'OPEN';
CREATE TABLE crm.contacts (
    contact_id        BIGINT NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1),
    account_id       INTEGER NOT NULL,
    score        DECIMAL(14, 2) NOT NULL WITH DEFAULT 0,
    channel        VARCHAR(20),
    created_at TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_contacts PRIMARY KEY (contact_id)
) IN ts_crm_data INDEX IN ts_crm_ix COMPRESS YES;
-- fin.ledger_entries: tables, routines, loads, reports and upkeep
SELECT t.entry_id, t.amount, COALESCE(s.source, 'none') AS last_state
  FROM fin.ledger_entries t
  LEFT OUTER JOIN fin.ledger_entries_stage s ON s.entry_id = t.entry_id
 WHERE t.amount BETWEEN 100 AND 5000
 ORDER BY t.created_at DESC
 FETCH FIRST 50 ROWS ONLY
  WITH UR;
CALL SYSPROC.ADMIN_CMD('RUNSTATS ON TABLE fin.ledger_entries WITH DISTRIBUTION AND DETAILED INDEXES ALL');
SELECT entry_id, source FROM fin.ledger_entries WHERE source ILIKE 'open%';
INSERT INTO fin.ledger_entries (account_id, amount, source)
SELECT account_id, amount, source FROM fin.ledger_entries_stage WHERE amount <> 0;
CREATE TRIGGER fin.trg_ledger_entries_bi
NO CASCADE BEFORE INSERT ON fin.ledger_entries
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76000' SET MESSAGE_TEXT = 'negative amount in ledger_entries';
  END IF;
END;
GRANT EXECUTE ON PROCEDURE fin.load_ledger_entries TO USER batch01;
CREATE OR REPLACE PROCEDURE fin.report_ledger_entries (IN p_from DATE, IN p_to DATE)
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
GRANT SELECT ON fin.ledger_entries TO GROUP fin_reader;
SELEC entry_id, amount FROM fin.ledger_entries WHERE account_id = 7;
WITH ranked AS (
  SELECT entry_id, account_id, amount, ROW_NUMBER() OVER (PARTITION BY account_id ORDER BY amount DESC) AS rn
    FROM fin.ledger_entries
)
SELECT account_id, entry_id, amount FROM ranked WHERE rn <= 5;
CREATE SEQUENCE fin.seq_ledger_entries AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
CREATE TABLE fin.ledger_entries_tmp (entry_id INT NOT NULL AUTO_INCREMENT, note VARCHAR(40));
CALL SYSPROC.ADMIN_CMD('REORG TABLE fin.ledger_entries INPLACE ALLOW WRITE ACCESS');
MERGE INTO fin.ledger_entries AS t
USING fin.ledger_entries_stage AS s ON t.entry_id = s.entry_id
WHEN MATCHED THEN UPDATE SET t.amount = s.amount, t.source = s.source
WHEN NOT MATCHED THEN INSERT (account_id, amount, source) VALUES (s.account_id, s.amount, s.source);
CREATE INDEX fin.ix_ledger_entries_open ON fin.ledger_entries (account_id) WHERE source = 'OPEN';
DELETE FROM fin.ledger_entries WHERE created_at < CURRENT TIMESTAMP - 7 YEARS;
CREATE OR REPLACE FUNCTION fin.ledger_entries_total (p_id INTEGER)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM fin.ledger_entries WHERE account_id = p_id);
DROP TABLE IF EXISTS fin.ledger_entries_old;
CALL fin.load_ledger_entries (CURRENT DATE - 1 DAY, ?);
COMMENT ON TABLE fin.ledger_entries IS 'Rows of the ledger_entries module, kept seven years';
CREATE UNIQUE INDEX fin.ux_ledger_entries_source ON fin.ledger_entries (source) EXCLUDE NULL KEYS;
CREATE TABLESPACE ts_ledger_entries IN db_fin USING STOGROUP sg_fin PRIQTY 720 SECQTY 720;
CREATE OR REPLACE PROCEDURE fin.load_ledger_entries (IN p_day DATE, OUT p_rows INTEGER)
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
