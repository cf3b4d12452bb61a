-- Sales warehouse: schema objects, distribution and organisation keys.
\c salesdw
CREATE DATABASE salesdw;
CREATE SEQUENCE admin.order_seq AS BIGINT START WITH 1000 INCREMENT BY 1 NO CYCLE;
CREATE TABLE dim_customer (
    customer_id     INTEGER NOT NULL,
    customer_name   NVARCHAR(200),
    region_code     CHAR(3) DEFAULT 'UNK',
    signup_date     DATE,
    is_active       BOOLEAN DEFAULT TRUE,
    CONSTRAINT pk_customer PRIMARY KEY (customer_id)
)
DISTRIBUTE ON (customer_id);
CREATE TABLE fact_sales (
    sale_id         BIGINT NOT NULL,
    customer_id     INTEGER NOT NULL,
    product_id      INTEGER NOT NULL,
    sale_ts         TIMESTAMP NOT NULL,
    quantity        SMALLINT,
    amount          NUMERIC(12,2),
    note            VARCHAR(400) /* free text; may hold ';' */
)
DISTRIBUTE ON (customer_id)
ORGANIZE ON (sale_ts, product_id);
CREATE TEMP TABLE stage_sales AS SELECT * FROM fact_sales WHERE 1 = 0 DISTRIBUTE ON (customer_id);
CREATE TEMPORARY TABLE gtt_work (id INTEGER, val DOUBLE PRECISION);
CREATE OR REPLACE VIEW v_sales_by_region AS
SELECT c.region_code, SUM(s.amount) AS total_amount, COUNT(*) AS n_sales
FROM fact_sales s JOIN dim_customer c ON c.customer_id = s.customer_id
GROUP BY c.region_code;
CREATE MATERIALIZED VIEW mv_sales_day AS SELECT sale_id, sale_ts, amount FROM fact_sales ORDER BY sale_ts;
CREATE SYNONYM sales FOR fact_sales;
CREATE EXTERNAL TABLE ext_sales_load SAMEAS fact_sales
USING (
    DATAOBJECT ('/nzscratch/load/sales_2026.csv')
    DELIMITER ','
    SKIPROWS 1
    MAXERRORS 10
    LOGDIR '/nzscratch/log'
    NULLVALUE 'NULL'
    DATESTYLE 'YMD'
    DATEDELIM '-'
);
CREATE EXTERNAL TABLE '/nzscratch/unload/region.dat' USING (DELIMITER '|' REMOTESOURCE 'ODBC') AS
SELECT region_code, total_amount FROM v_sales_by_region;
ALTER TABLE dim_customer ADD COLUMN loyalty_tier CHAR(1);
ALTER TABLE fact_sales RENAME TO fact_sales_old;
ALTER TABLE fact_sales_old ORGANIZE ON NONE;
ALTER SEQUENCE order_seq RESTART WITH 5000;
ALTER VIEW v_sales_by_region OWNER TO analyst;
ALTER SYNONYM sales RENAME TO sales_all;
COMMENT ON TABLE dim_customer IS 'Customers; one row per account';
COMMENT ON COLUMN dim_customer.region_code IS 'ISO region code';
DROP SYNONYM sales_all;
DROP VIEW v_sales_by_region, mv_sales_day;
DROP TABLE stage_sales, gtt_work;
