-- Nightly load: external data in, merge, statistics and grooming.
BEGIN;
INSERT INTO fact_sales (sale_id, customer_id, product_id, sale_ts, quantity, amount, note)
SELECT NEXT VALUE FOR order_seq, e.customer_id, e.product_id, e.sale_ts, e.quantity, e.amount, 'load;2026'
FROM ext_sales_load e
WHERE e.amount > 0;
UPDATE dim_customer SET is_active = FALSE
WHERE customer_id NOT IN (SELECT customer_id FROM fact_sales WHERE sale_ts > NOW() - INTERVAL '2 years');
DELETE FROM fact_sales WHERE quantity IS NULL OR quantity <= 0;
COMMIT;
/* Statistics after the load */
GENERATE STATISTICS ON fact_sales;
GENERATE EXPRESS STATISTICS ON dim_customer (customer_id, region_code);
GROOM TABLE fact_sales RECORDS ALL;
GROOM TABLE dim_customer VERSIONS;
TRUNCATE TABLE stage_sales;
LOCK TABLE fact_sales IN EXCLUSIVE MODE;
ROLLBACK;
SET DATESTYLE TO 'ISO';
SET RANDOM_SEED = 42;
SET ENABLE_SQL_PRIVILEGES = 1;
SHOW SESSION;
RESET DATESTYLE;
ALTER SESSION SET PRIORITY TO HIGH;
EXPLAIN VERBOSE SELECT * FROM fact_sales WHERE customer_id = 42;
GRANT SELECT, INSERT ON fact_sales TO GROUP etl_users;
GRANT LIST, SELECT ON fact_sales TO analyst WITH GRANT OPTION;
REVOKE DELETE ON fact_sales FROM analyst;
CREATE USER etl_user WITH PASSWORD 'S3cret;pw' VALID UNTIL '2027-12-31';
CREATE GROUP etl_users WITH USER etl_user;
ALTER USER etl_user WITH ROWSETLIMIT 100000;
ALTER GROUP etl_users ADD USER analyst;
DROP USER old_etl;
DROP GROUP old_group;
\echo load finished
\! date
CALL sp_refresh_sales(2026);
EXECUTE PROCEDURE sp_audit('nightly');
