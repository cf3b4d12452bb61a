-- Regional order warehouse for DB2 LUW: staging, facts, maintenance
-- routines and the nightly command-line steps, one block per region.
CONNECT TO whse;
SET CURRENT SCHEMA = whse;
/* Region north: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_north (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_north PRIMARY KEY (sale_id)
) IN ts_whse_0 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_north_stage LIKE whse.sales_north;
CREATE INDEX whse.ix_north_date ON whse.sales_north (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_north_item ON whse.sales_north (item_id);
ALTER TABLE whse.sales_north ADD CONSTRAINT ck_north_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_north IS 'Point of sale lines of the north region';
CREATE OR REPLACE VIEW whse.v_north_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_north
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_north_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_north
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_north AS BIGINT START WITH 1000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_north (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_north
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_north WHERE sale_date = p_day;
  INSERT INTO whse.sales_north (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_north, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_north_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = 'no rows for north';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.north_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_north WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_north (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_north WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_north WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'north';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'north';
  END CASE;
END;
CREATE TRIGGER whse.trg_north_stage
NO CASCADE BEFORE INSERT ON whse.sales_north_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76000' SET MESSAGE_TEXT = 'negative amount in north';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_north TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_north TO GROUP whse_loader;
IMPORT FROM /data/in/north_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_north_stage;
CALL whse.load_north (CURRENT DATE - 1 DAY, ?);
DECLARE c_north CURSOR FOR SELECT * FROM whse.sales_north_stage WHERE qty > 0;
LOAD FROM c_north OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_north_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_north
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'north' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_north) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'north';
DELETE FROM whse.sales_north_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_north WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_north INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/north_week.del OF DEL
SELECT * FROM whse.v_north_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region south: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_south (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_south PRIMARY KEY (sale_id)
) IN ts_whse_1 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_south_stage LIKE whse.sales_south;
CREATE INDEX whse.ix_south_date ON whse.sales_south (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_south_item ON whse.sales_south (item_id);
ALTER TABLE whse.sales_south ADD CONSTRAINT ck_south_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_south IS 'Point of sale lines of the south region';
CREATE OR REPLACE VIEW whse.v_south_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_south
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_south_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_south
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_south AS BIGINT START WITH 2000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_south (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_south
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_south WHERE sale_date = p_day;
  INSERT INTO whse.sales_south (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_south, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_south_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'no rows for south';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.south_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_south WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_south (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_south WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_south WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'south';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'south';
  END CASE;
END;
CREATE TRIGGER whse.trg_south_stage
NO CASCADE BEFORE INSERT ON whse.sales_south_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76001' SET MESSAGE_TEXT = 'negative amount in south';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_south TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_south TO GROUP whse_loader;
IMPORT FROM /data/in/south_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_south_stage;
CALL whse.load_south (CURRENT DATE - 1 DAY, ?);
DECLARE c_south CURSOR FOR SELECT * FROM whse.sales_south_stage WHERE qty > 0;
LOAD FROM c_south OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_south_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_south
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'south' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_south) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'south';
DELETE FROM whse.sales_south_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_south WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_south INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/south_week.del OF DEL
SELECT * FROM whse.v_south_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region east: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_east (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_east PRIMARY KEY (sale_id)
) IN ts_whse_2 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_east_stage LIKE whse.sales_east;
CREATE INDEX whse.ix_east_date ON whse.sales_east (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_east_item ON whse.sales_east (item_id);
ALTER TABLE whse.sales_east ADD CONSTRAINT ck_east_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_east IS 'Point of sale lines of the east region';
CREATE OR REPLACE VIEW whse.v_east_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_east
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_east_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_east
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_east AS BIGINT START WITH 3000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_east (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_east
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_east WHERE sale_date = p_day;
  INSERT INTO whse.sales_east (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_east, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_east_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'no rows for east';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.east_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_east WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_east (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_east WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_east WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'east';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'east';
  END CASE;
END;
CREATE TRIGGER whse.trg_east_stage
NO CASCADE BEFORE INSERT ON whse.sales_east_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76002' SET MESSAGE_TEXT = 'negative amount in east';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_east TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_east TO GROUP whse_loader;
IMPORT FROM /data/in/east_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_east_stage;
CALL whse.load_east (CURRENT DATE - 1 DAY, ?);
DECLARE c_east CURSOR FOR SELECT * FROM whse.sales_east_stage WHERE qty > 0;
LOAD FROM c_east OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_east_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_east
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'east' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_east) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'east';
DELETE FROM whse.sales_east_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_east WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_east INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/east_week.del OF DEL
SELECT * FROM whse.v_east_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region west: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_west (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_west PRIMARY KEY (sale_id)
) IN ts_whse_0 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_west_stage LIKE whse.sales_west;
CREATE INDEX whse.ix_west_date ON whse.sales_west (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_west_item ON whse.sales_west (item_id);
ALTER TABLE whse.sales_west ADD CONSTRAINT ck_west_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_west IS 'Point of sale lines of the west region';
CREATE OR REPLACE VIEW whse.v_west_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_west
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_west_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_west
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_west AS BIGINT START WITH 4000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_west (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_west
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_west WHERE sale_date = p_day;
  INSERT INTO whse.sales_west (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_west, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_west_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75003' SET MESSAGE_TEXT = 'no rows for west';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.west_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_west WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_west (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_west WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_west WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'west';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'west';
  END CASE;
END;
CREATE TRIGGER whse.trg_west_stage
NO CASCADE BEFORE INSERT ON whse.sales_west_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76003' SET MESSAGE_TEXT = 'negative amount in west';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_west TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_west TO GROUP whse_loader;
IMPORT FROM /data/in/west_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_west_stage;
CALL whse.load_west (CURRENT DATE - 1 DAY, ?);
DECLARE c_west CURSOR FOR SELECT * FROM whse.sales_west_stage WHERE qty > 0;
LOAD FROM c_west OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_west_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_west
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'west' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_west) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'west';
DELETE FROM whse.sales_west_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_west WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_west INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/west_week.del OF DEL
SELECT * FROM whse.v_west_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region central: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_central (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_central PRIMARY KEY (sale_id)
) IN ts_whse_1 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_central_stage LIKE whse.sales_central;
CREATE INDEX whse.ix_central_date ON whse.sales_central (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_central_item ON whse.sales_central (item_id);
ALTER TABLE whse.sales_central ADD CONSTRAINT ck_central_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_central IS 'Point of sale lines of the central region';
CREATE OR REPLACE VIEW whse.v_central_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_central
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_central_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_central
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_central AS BIGINT START WITH 5000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_central (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_central
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_central WHERE sale_date = p_day;
  INSERT INTO whse.sales_central (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_central, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_central_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75004' SET MESSAGE_TEXT = 'no rows for central';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.central_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_central WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_central (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_central WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_central WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'central';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'central';
  END CASE;
END;
CREATE TRIGGER whse.trg_central_stage
NO CASCADE BEFORE INSERT ON whse.sales_central_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76004' SET MESSAGE_TEXT = 'negative amount in central';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_central TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_central TO GROUP whse_loader;
IMPORT FROM /data/in/central_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_central_stage;
CALL whse.load_central (CURRENT DATE - 1 DAY, ?);
DECLARE c_central CURSOR FOR SELECT * FROM whse.sales_central_stage WHERE qty > 0;
LOAD FROM c_central OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_central_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_central
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'central' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_central) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'central';
DELETE FROM whse.sales_central_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_central WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_central INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/central_week.del OF DEL
SELECT * FROM whse.v_central_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region coast: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_coast (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_coast PRIMARY KEY (sale_id)
) IN ts_whse_2 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_coast_stage LIKE whse.sales_coast;
CREATE INDEX whse.ix_coast_date ON whse.sales_coast (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_coast_item ON whse.sales_coast (item_id);
ALTER TABLE whse.sales_coast ADD CONSTRAINT ck_coast_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_coast IS 'Point of sale lines of the coast region';
CREATE OR REPLACE VIEW whse.v_coast_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_coast
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_coast_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_coast
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_coast AS BIGINT START WITH 6000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_coast (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_coast
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_coast WHERE sale_date = p_day;
  INSERT INTO whse.sales_coast (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_coast, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_coast_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75005' SET MESSAGE_TEXT = 'no rows for coast';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.coast_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_coast WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_coast (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_coast WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_coast WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'coast';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'coast';
  END CASE;
END;
CREATE TRIGGER whse.trg_coast_stage
NO CASCADE BEFORE INSERT ON whse.sales_coast_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76005' SET MESSAGE_TEXT = 'negative amount in coast';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_coast TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_coast TO GROUP whse_loader;
IMPORT FROM /data/in/coast_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_coast_stage;
CALL whse.load_coast (CURRENT DATE - 1 DAY, ?);
DECLARE c_coast CURSOR FOR SELECT * FROM whse.sales_coast_stage WHERE qty > 0;
LOAD FROM c_coast OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_coast_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_coast
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'coast' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_coast) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'coast';
DELETE FROM whse.sales_coast_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_coast WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_coast INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/coast_week.del OF DEL
SELECT * FROM whse.v_coast_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region alpine: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_alpine (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_alpine PRIMARY KEY (sale_id)
) IN ts_whse_0 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_alpine_stage LIKE whse.sales_alpine;
CREATE INDEX whse.ix_alpine_date ON whse.sales_alpine (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_alpine_item ON whse.sales_alpine (item_id);
ALTER TABLE whse.sales_alpine ADD CONSTRAINT ck_alpine_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_alpine IS 'Point of sale lines of the alpine region';
CREATE OR REPLACE VIEW whse.v_alpine_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_alpine
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_alpine_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_alpine
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_alpine AS BIGINT START WITH 7000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_alpine (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_alpine
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_alpine WHERE sale_date = p_day;
  INSERT INTO whse.sales_alpine (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_alpine, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_alpine_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75006' SET MESSAGE_TEXT = 'no rows for alpine';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.alpine_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_alpine WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_alpine (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_alpine WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_alpine WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'alpine';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'alpine';
  END CASE;
END;
CREATE TRIGGER whse.trg_alpine_stage
NO CASCADE BEFORE INSERT ON whse.sales_alpine_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76006' SET MESSAGE_TEXT = 'negative amount in alpine';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_alpine TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_alpine TO GROUP whse_loader;
IMPORT FROM /data/in/alpine_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_alpine_stage;
CALL whse.load_alpine (CURRENT DATE - 1 DAY, ?);
DECLARE c_alpine CURSOR FOR SELECT * FROM whse.sales_alpine_stage WHERE qty > 0;
LOAD FROM c_alpine OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_alpine_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_alpine
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'alpine' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_alpine) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'alpine';
DELETE FROM whse.sales_alpine_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_alpine WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_alpine INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/alpine_week.del OF DEL
SELECT * FROM whse.v_alpine_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region harbor: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_harbor (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_harbor PRIMARY KEY (sale_id)
) IN ts_whse_1 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_harbor_stage LIKE whse.sales_harbor;
CREATE INDEX whse.ix_harbor_date ON whse.sales_harbor (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_harbor_item ON whse.sales_harbor (item_id);
ALTER TABLE whse.sales_harbor ADD CONSTRAINT ck_harbor_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_harbor IS 'Point of sale lines of the harbor region';
CREATE OR REPLACE VIEW whse.v_harbor_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_harbor
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_harbor_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_harbor
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_harbor AS BIGINT START WITH 8000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_harbor (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_harbor
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_harbor WHERE sale_date = p_day;
  INSERT INTO whse.sales_harbor (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_harbor, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_harbor_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75007' SET MESSAGE_TEXT = 'no rows for harbor';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.harbor_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_harbor WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_harbor (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_harbor WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_harbor WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'harbor';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'harbor';
  END CASE;
END;
CREATE TRIGGER whse.trg_harbor_stage
NO CASCADE BEFORE INSERT ON whse.sales_harbor_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76007' SET MESSAGE_TEXT = 'negative amount in harbor';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_harbor TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_harbor TO GROUP whse_loader;
IMPORT FROM /data/in/harbor_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_harbor_stage;
CALL whse.load_harbor (CURRENT DATE - 1 DAY, ?);
DECLARE c_harbor CURSOR FOR SELECT * FROM whse.sales_harbor_stage WHERE qty > 0;
LOAD FROM c_harbor OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_harbor_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_harbor
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'harbor' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_harbor) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'harbor';
DELETE FROM whse.sales_harbor_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_harbor WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_harbor INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/harbor_week.del OF DEL
SELECT * FROM whse.v_harbor_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region valley: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_valley (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_valley PRIMARY KEY (sale_id)
) IN ts_whse_2 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_valley_stage LIKE whse.sales_valley;
CREATE INDEX whse.ix_valley_date ON whse.sales_valley (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_valley_item ON whse.sales_valley (item_id);
ALTER TABLE whse.sales_valley ADD CONSTRAINT ck_valley_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_valley IS 'Point of sale lines of the valley region';
CREATE OR REPLACE VIEW whse.v_valley_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_valley
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_valley_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_valley
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_valley AS BIGINT START WITH 9000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_valley (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_valley
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_valley WHERE sale_date = p_day;
  INSERT INTO whse.sales_valley (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_valley, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_valley_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75008' SET MESSAGE_TEXT = 'no rows for valley';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.valley_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_valley WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_valley (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_valley WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_valley WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'valley';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'valley';
  END CASE;
END;
CREATE TRIGGER whse.trg_valley_stage
NO CASCADE BEFORE INSERT ON whse.sales_valley_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76008' SET MESSAGE_TEXT = 'negative amount in valley';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_valley TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_valley TO GROUP whse_loader;
IMPORT FROM /data/in/valley_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_valley_stage;
CALL whse.load_valley (CURRENT DATE - 1 DAY, ?);
DECLARE c_valley CURSOR FOR SELECT * FROM whse.sales_valley_stage WHERE qty > 0;
LOAD FROM c_valley OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_valley_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_valley
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'valley' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_valley) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'valley';
DELETE FROM whse.sales_valley_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_valley WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_valley INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/valley_week.del OF DEL
SELECT * FROM whse.v_valley_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
/* Region metro: fact table, staging, indexes and the daily routines */
CREATE TABLE whse.sales_metro (
    sale_id    BIGINT NOT NULL,
    store_id   INTEGER NOT NULL,
    item_id    INTEGER NOT NULL,
    sale_date  DATE NOT NULL,
    qty        INTEGER NOT NULL WITH DEFAULT 1,
    amount     DECIMAL(14, 2) NOT NULL,
    discount   DECIMAL(5, 2),
    loaded_at  TIMESTAMP NOT NULL WITH DEFAULT CURRENT TIMESTAMP,
    CONSTRAINT pk_sales_metro PRIMARY KEY (sale_id)
) IN ts_whse_0 INDEX IN ts_whse_ix COMPRESS YES;
CREATE TABLE whse.sales_metro_stage LIKE whse.sales_metro;
CREATE INDEX whse.ix_metro_date ON whse.sales_metro (sale_date, store_id) ALLOW REVERSE SCANS;
CREATE INDEX whse.ix_metro_item ON whse.sales_metro (item_id);
ALTER TABLE whse.sales_metro ADD CONSTRAINT ck_metro_qty CHECK (qty > 0);
COMMENT ON TABLE whse.sales_metro IS 'Point of sale lines of the metro region';
CREATE OR REPLACE VIEW whse.v_metro_daily AS
SELECT sale_date, store_id, SUM(qty) AS units, SUM(amount) AS revenue,
       SUM(amount * COALESCE(discount, 0) / 100) AS rebate
FROM whse.sales_metro
GROUP BY sale_date, store_id;
CREATE TABLE whse.mqt_metro_month AS (
    SELECT INTEGER(sale_date) / 100 AS yyyymm, store_id, SUM(amount) AS revenue
      FROM whse.sales_metro
     GROUP BY INTEGER(sale_date) / 100, store_id)
DATA INITIALLY DEFERRED REFRESH DEFERRED;
CREATE SEQUENCE whse.seq_metro AS BIGINT START WITH 10000 INCREMENT BY 1 CACHE 100;
CREATE OR REPLACE PROCEDURE whse.load_metro (IN p_day DATE, OUT p_rows INTEGER)
LANGUAGE SQL
SPECIFIC whse_load_metro
MODIFIES SQL DATA
BEGIN
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE v_err INTEGER DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v_err = 1;
  DELETE FROM whse.sales_metro WHERE sale_date = p_day;
  INSERT INTO whse.sales_metro (sale_id, store_id, item_id, sale_date, qty, amount, discount)
    SELECT NEXT VALUE FOR whse.seq_metro, store_id, item_id, sale_date, qty, amount, discount
      FROM whse.sales_metro_stage
     WHERE sale_date = p_day;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  IF v_err = 1 THEN
    ROLLBACK;
    SET p_rows = -1;
  ELSEIF v_rows = 0 THEN
    SIGNAL SQLSTATE '75009' SET MESSAGE_TEXT = 'no rows for metro';
  ELSE
    COMMIT;
    SET p_rows = v_rows;
  END IF;
END;
CREATE OR REPLACE FUNCTION whse.metro_revenue (p_from DATE, p_to DATE)
RETURNS DECIMAL(16, 2)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN (SELECT COALESCE(SUM(amount), 0) FROM whse.sales_metro WHERE sale_date BETWEEN p_from AND p_to);
CREATE OR REPLACE PROCEDURE whse.purge_metro (IN p_keep_days INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v_cut DATE;
  DECLARE v_done SMALLINT DEFAULT 0;
  SET v_cut = CURRENT DATE - p_keep_days DAYS;
  purge_loop: WHILE v_done = 0 DO
    DELETE FROM (SELECT 1 FROM whse.sales_metro WHERE sale_date < v_cut FETCH FIRST 5000 ROWS ONLY);
    IF NOT EXISTS (SELECT 1 FROM whse.sales_metro WHERE sale_date < v_cut) THEN
      SET v_done = 1;
    END IF;
    COMMIT;
  END WHILE purge_loop;
  CASE
    WHEN p_keep_days > 365 THEN
      UPDATE whse.region_stats SET long_retention = 'Y' WHERE region = 'metro';
    ELSE
      UPDATE whse.region_stats SET long_retention = 'N' WHERE region = 'metro';
  END CASE;
END;
CREATE TRIGGER whse.trg_metro_stage
NO CASCADE BEFORE INSERT ON whse.sales_metro_stage
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.amount < 0 THEN
    SIGNAL SQLSTATE '76009' SET MESSAGE_TEXT = 'negative amount in metro';
  END IF;
  SET n.discount = COALESCE(n.discount, 0);
END;
GRANT SELECT ON whse.sales_metro TO GROUP whse_reader;
GRANT EXECUTE ON PROCEDURE whse.load_metro TO GROUP whse_loader;
IMPORT FROM /data/in/metro_sales.del OF DEL
MODIFIED BY COLDEL; DATEFORMAT="YYYY-MM-DD"
COMMITCOUNT 5000
INSERT INTO whse.sales_metro_stage;
CALL whse.load_metro (CURRENT DATE - 1 DAY, ?);
DECLARE c_metro CURSOR FOR SELECT * FROM whse.sales_metro_stage WHERE qty > 0;
LOAD FROM c_metro OF CURSOR INSERT INTO whse.sales_all NONRECOVERABLE;
SET INTEGRITY FOR whse.sales_all IMMEDIATE CHECKED;
REFRESH TABLE whse.mqt_metro_month;
SELECT store_id, SUM(amount) AS revenue, COUNT(*) AS lines
FROM whse.sales_metro
WHERE sale_date >= CURRENT DATE - 7 DAYS
GROUP BY store_id
HAVING SUM(amount) > 1000
ORDER BY revenue DESC
FETCH FIRST 10 ROWS ONLY;
MERGE INTO whse.region_stats s
USING (SELECT 'metro' AS region, COUNT(*) AS n, MAX(sale_date) AS last_day FROM whse.sales_metro) x
ON s.region = x.region
WHEN MATCHED THEN UPDATE SET s.row_count = x.n, s.last_day = x.last_day
WHEN NOT MATCHED THEN INSERT (region, row_count, last_day) VALUES (x.region, x.n, x.last_day);
UPDATE whse.region_stats SET checked_at = CURRENT TIMESTAMP WHERE region = 'metro';
DELETE FROM whse.sales_metro_stage WHERE sale_date < CURRENT DATE - 3 DAYS;
COMMIT;
RUNSTATS ON TABLE whse.sales_metro WITH DISTRIBUTION AND SAMPLED DETAILED INDEXES ALL;
REORG TABLE whse.sales_metro INPLACE ALLOW WRITE ACCESS;
EXPORT TO /data/out/metro_week.del OF DEL
SELECT * FROM whse.v_metro_daily WHERE sale_date >= CURRENT DATE - 7 DAYS;
UPDATE DB CFG FOR whse USING LOGFILSIZ 8192;
BACKUP DATABASE whse ONLINE TO /backup/whse COMPRESS INCLUDE LOGS;
LIST HISTORY BACKUP ALL FOR whse;
PRUNE HISTORY 20250101;
CONNECT RESET;
TERMINATE;
