-- Inbound and outbound files of the stock subject area: external tables,
-- transient external tables, staging by CTAS, table changes and upkeep.
CREATE TABLE stock.fact_stock (
    stock_day        DATE NOT NULL,
    warehouse_id     INTEGER NOT NULL,
    product_id       INTEGER NOT NULL,
    on_hand          INTEGER DEFAULT 0 NOT NULL,
    reserved         INTEGER DEFAULT 0,
    unit_cost        NUMERIC(12,4),
    valued_at        TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    CONSTRAINT pk_stock PRIMARY KEY (stock_day, warehouse_id, product_id),
    CONSTRAINT fk_stock_product FOREIGN KEY (product_id) REFERENCES dim_product (product_id) ON DELETE RESTRICT
)
DISTRIBUTE ON (product_id)
ORGANIZE ON (stock_day, warehouse_id);
CREATE TABLE stock.dim_warehouse (
    warehouse_id     INTEGER NOT NULL PRIMARY KEY,
    warehouse_code   CHAR(6) NOT NULL UNIQUE,
    warehouse_name   NATIONAL CHARACTER VARYING(120),
    region_id        SMALLINT REFERENCES dim_region (region_id),
    capacity_m3      DOUBLE PRECISION,
    opened_on        DATE,
    is_bonded        BOOLEAN DEFAULT FALSE,
    last_audit       TIMESTAMP,
    notes            VARCHAR(2000)
)
DISTRIBUTE ON (warehouse_id);
CREATE EXTERNAL TABLE stock.ext_stock_in (
    stock_day        DATE,
    warehouse_code   CHAR(6),
    product_id       INTEGER,
    on_hand          INTEGER,
    unit_cost        NUMERIC(12,4)
)
USING (
    DATAOBJECT ('/nzscratch/in/stock/stock_levels.csv')
    DELIMITER ';'
    SKIPROWS 1
    MAXERRORS 100
    NULLVALUE ''
    ESCAPECHAR '\'
    QUOTEDVALUE DOUBLE
    DATESTYLE 'DMY'
    DATEDELIM '.'
    FILLRECORD TRUE
    TRUNCSTRING TRUE
    CTRLCHARS 'yes'
    ENCODING UTF8
    LOGDIR '/nzscratch/log/stock'
);
CREATE EXTERNAL TABLE stock.ext_stock_gz SAMEAS stock.fact_stock
USING (
    DATAOBJECT ('/nzscratch/in/stock/stock_levels.dat.gz')
    FORMAT 'internal'
    COMPRESS TRUE
);
CREATE EXTERNAL TABLE stock.ext_cost_fixed (
    product_id       INTEGER,
    unit_cost        NUMERIC(12,4)
)
USING (
    DATAOBJECT ('/nzscratch/in/stock/costs.fix')
    FORMAT 'fixed'
    RECORDLENGTH 24
    LAYOUT (product_id INT4 BYTES 10, unit_cost CHAR(14) BYTES 14)
);
BEGIN;
TRUNCATE TABLE stock.stage_stock;
INSERT INTO stock.stage_stock
SELECT e.stock_day, w.warehouse_id, e.product_id, e.on_hand, 0, e.unit_cost, NOW()
FROM stock.ext_stock_in e
JOIN stock.dim_warehouse w ON w.warehouse_code = e.warehouse_code;
DELETE FROM stock.fact_stock f
WHERE f.stock_day IN (SELECT DISTINCT stock_day FROM stock.stage_stock);
INSERT INTO stock.fact_stock SELECT * FROM stock.stage_stock;
COMMIT;
INSERT INTO stock.fact_stock
SELECT * FROM EXTERNAL '/nzscratch/in/stock/late_arrivals.dat' SAMEAS stock.fact_stock USING (DELIMITER '|' REMOTESOURCE 'ODBC');
SELECT product_id, SUM(on_hand) AS units
FROM EXTERNAL '/nzscratch/in/stock/adhoc.csv' (product_id INTEGER, on_hand INTEGER) USING (DELIMITER ',' SKIPROWS 1)
GROUP BY product_id;
CREATE EXTERNAL TABLE '/nzscratch/out/stock/valuation_2026.csv'
USING (DELIMITER ',' INCLUDEZEROSECONDS TRUE REMOTESOURCE 'JDBC' ENCODING 'internal')
AS
SELECT s.stock_day, w.warehouse_code, SUM(s.on_hand * s.unit_cost) AS stock_value
FROM stock.fact_stock s JOIN stock.dim_warehouse w ON w.warehouse_id = s.warehouse_id
GROUP BY s.stock_day, w.warehouse_code;
CREATE TABLE stock.stage_valuation AS
SELECT warehouse_id, product_id, on_hand * unit_cost AS stock_value
FROM stock.fact_stock
WHERE stock_day = CURRENT_DATE - 1
DISTRIBUTE ON (product_id);
CREATE TEMP TABLE tmp_movers (product_id, moves) AS
SELECT product_id, COUNT(*) FROM stock.fact_stock GROUP BY product_id
DISTRIBUTE ON (product_id)
ORGANIZE ON NONE;
CREATE TABLE stock.fact_stock_history AS SELECT * FROM stock.fact_stock WHERE stock_day < '2026-01-01' ORGANIZE ON (stock_day);
COPY copy_target FROM '/nzscratch/in/stock/legacy.txt' USING DELIMITERS '|' WITH NULL AS '\N';
COPY copy_target TO '/nzscratch/out/stock/legacy_back.txt' DELIMITERS ',';
ALTER TABLE stock.fact_stock ADD COLUMN batch_id BIGINT;
ALTER TABLE stock.fact_stock ADD COLUMN source_code CHAR(2) DEFAULT 'EX', lot_no VARCHAR(32);
ALTER TABLE stock.fact_stock ADD CONSTRAINT uq_stock_batch UNIQUE (batch_id);
ALTER TABLE stock.fact_stock ALTER COLUMN reserved SET DEFAULT 1;
ALTER TABLE stock.fact_stock ALTER reserved DROP DEFAULT;
ALTER TABLE stock.dim_warehouse MODIFY COLUMN (notes VARCHAR(4000));
ALTER TABLE stock.dim_warehouse RENAME COLUMN notes TO remarks;
ALTER TABLE stock.fact_stock DROP COLUMN lot_no, source_code RESTRICT;
ALTER TABLE stock.fact_stock DROP CONSTRAINT uq_stock_batch CASCADE;
ALTER TABLE stock.fact_stock ORGANIZE ON (stock_day, product_id);
ALTER TABLE stock.stage_valuation OWNER TO etl_batch;
ALTER TABLE stock.stage_valuation SET PRIVILEGES TO fact_stock;
ALTER TABLE stock.stage_valuation RENAME TO stage_valuation_old;
CREATE SEQUENCE stock.batch_seq AS BIGINT START WITH 1 INCREMENT BY 1 MINVALUE 1 MAXVALUE 999999999999 NO CYCLE;
ALTER SEQUENCE stock.batch_seq INCREMENT BY 10;
ALTER SEQUENCE stock.batch_seq OWNER TO etl_batch;
CREATE OR REPLACE VIEW stock.v_low_stock AS
SELECT s.product_id, s.warehouse_id, s.on_hand - s.reserved AS available
FROM stock.fact_stock s
WHERE s.on_hand - s.reserved < 10
  AND s.stock_day = (SELECT MAX(stock_day) FROM stock.fact_stock)
ORDER BY available;
CREATE MATERIALIZED VIEW stock.mv_stock_by_product AS
SELECT product_id, stock_day, on_hand FROM stock.fact_stock ORDER BY product_id, stock_day;
ALTER VIEW stock.mv_stock_by_product MATERIALIZE REFRESH;
ALTER VIEWS ON fact_stock MATERIALIZE SUSPEND;
ALTER VIEW stock.v_low_stock RENAME TO v_stock_alerts;
COMMENT ON VIEW stock.v_stock_alerts IS 'Products with fewer than ten units free';
COMMENT ON SEQUENCE stock.batch_seq IS 'Load batches of the stock area';
COMMENT ON TABLE stock.fact_stock IS 'Daily stock per warehouse and product';
CREATE OR REPLACE FUNCTION fn_ean_check(VARCHAR(13))
RETURNS INT4
LANGUAGE CPP
PARAMETER STYLE NPSGENERIC
NOT FENCED
DETERMINISTIC
RETURNS NULL ON NULL INPUT
EXTERNAL CLASS NAME 'EanCheck'
EXTERNAL HOST OBJECT '/nz/udx/ean_check.o_x86'
EXTERNAL SPU OBJECT '/nz/udx/ean_check.o_spu10';
CREATE OR REPLACE AGGREGATE agg_weighted_avg(NUMERIC(12,4), INTEGER)
RETURNS NUMERIC(18,6)
STATE (NUMERIC(18,6), BIGINT)
TYPE ANY
LANGUAGE CPP
PARAMETER STYLE NPSGENERIC
EXTERNAL CLASS NAME 'WeightedAvg'
EXTERNAL HOST OBJECT '/nz/udx/wavg.o_x86'
EXTERNAL SPU OBJECT '/nz/udx/wavg.o_spu10';
CREATE LIBRARY lib_stock_math AUTOMATIC LOAD EXTERNAL HOST OBJECT '/nz/udx/libmath.so' EXTERNAL SPU OBJECT '/nz/udx/libmath_spu.so';
ALTER FUNCTION fn_ean_check(VARCHAR(13)) FENCED;
ALTER AGGREGATE agg_weighted_avg(NUMERIC(12,4), INTEGER) OWNER TO etl_batch;
SELECT product_id, agg_weighted_avg(unit_cost, on_hand) AS avg_cost
FROM stock.fact_stock
WHERE fn_ean_check(ean_code) = 1
GROUP BY product_id;
LOCK TABLE stock.fact_stock IN ACCESS EXCLUSIVE MODE;
GROOM TABLE stock.fact_stock RECORDS ALL;
GROOM TABLE stock.fact_stock PAGES ALL RECLAIM BACKUPSET NONE;
GROOM TABLE stock.fact_stock_history VERSIONS;
GROOM TABLE stock.dim_warehouse RECORDS READY RECLAIM BACKUPSET DEFAULT;
GENERATE STATISTICS;
GENERATE STATISTICS ON stock.fact_stock;
GENERATE STATISTICS ON stock.dim_warehouse (warehouse_id, region_id);
GENERATE EXPRESS STATISTICS ON stock.fact_stock_history;
DROP FUNCTION fn_ean_check(VARCHAR(13));
DROP AGGREGATE agg_weighted_avg(NUMERIC(12,4), INTEGER);
DROP LIBRARY lib_stock_math;
DROP SEQUENCE stock.batch_seq;
DROP VIEW stock.v_stock_alerts, stock.mv_stock_by_product;
DROP TABLE tmp_movers, stock.stage_valuation_old, stock.fact_stock_history;
