-- Object grants, auditing, recovery of dropped objects and cleanup
-- of the sales data warehouse. Called from the master script:
--   @@ddl_05_grants_cleanup.sql SALES_DW
SET ECHO OFF
SET FEEDBACK OFF
SET HEADING OFF
SET TRIMSPOOL ON
SET DEFINE '&'
WHENEVER SQLERROR EXIT 1
DEFINE owner = &1
COLUMN dt NEW_VALUE run_date NOPRINT
SELECT TO_CHAR(SYSDATE, 'YYYYMMDD_HH24MI') dt FROM dual;
SPOOL grants_&run_date..log

PROMPT Object privileges for &owner

GRANT SELECT ON &owner..customers TO dw_read;
GRANT SELECT, INSERT, UPDATE, DELETE ON &owner..orders TO dw_write;
GRANT SELECT, INSERT ON &owner..order_lines TO dw_write;
GRANT UPDATE (email, credit_limit), REFERENCES (customer_id) ON &owner..customers TO sales_app;
GRANT INSERT (order_id, order_date, customer_id) ON &owner..orders TO sales_app;
GRANT ALL ON &owner..tmp_order_ids TO PUBLIC;
GRANT ALL PRIVILEGES ON &owner..tmp_report_lines TO dw_write;
GRANT SELECT ON &owner..orders_seq TO dw_write;
GRANT ALTER ON &owner..orders_seq TO dw_admin;
GRANT EXECUTE ON &owner..sales_ctx_pkg TO sales_app;
GRANT DEBUG ON &owner..sales_ctx_pkg TO dw_admin;
GRANT SELECT ON &owner..v_customer_sales TO dw_read WITH GRANT OPTION;
GRANT SELECT ON &owner..mv_sales_by_month TO dw_read;
GRANT INDEX, ALTER ON &owner..products TO dw_admin;
GRANT FLASHBACK ON &owner..orders TO dw_admin;
GRANT QUERY REWRITE ON &owner..mv_sales_by_month TO dw_read;
GRANT ON COMMIT REFRESH ON &owner..mv_sales_by_month TO dw_admin;
GRANT UNDER ON &owner..segment_t TO dw_admin;
GRANT READ ON DIRECTORY dw_load_dir TO dw_read;
GRANT EXECUTE ON &owner..segment_t TO dw_read;
GRANT SELECT ANY TABLE, INSERT ANY TABLE TO dw_admin;
GRANT ALTER SESSION, CREATE JOB TO dw_batch;
GRANT MANAGE SCHEDULER TO dw_batch;
GRANT dw_batch TO ops$batch;
GRANT ANALYZE ANY, ADVISOR TO dw_admin;

REVOKE UPDATE ON &owner..customers FROM sales_app;
REVOKE REFERENCES ON &owner..customers FROM sales_app CASCADE CONSTRAINTS;
REVOKE ALL ON &owner..tmp_order_ids FROM PUBLIC;
REVOKE SELECT ON &owner..v_customer_sales FROM dw_read;
REVOKE INSERT ANY TABLE FROM dw_admin;
REVOKE EXECUTE ON &owner..sales_ctx_pkg FROM sales_app FORCE;
REVOKE READ ON DIRECTORY dw_load_dir FROM dw_read;

SET ROLE dw_read, dw_write;
SET ROLE ALL EXCEPT dw_admin;
SET ROLE NONE;
SET ROLE dw_admin IDENTIFIED BY "Adm1n_role";

PROMPT Auditing

AUDIT SELECT TABLE, UPDATE TABLE BY sales_app BY ACCESS;
AUDIT DELETE ON &owner..orders BY ACCESS WHENEVER SUCCESSFUL;
AUDIT ALTER, GRANT ON &owner..customers;
AUDIT SESSION WHENEVER NOT SUCCESSFUL;
AUDIT CREATE TABLE BY &owner;
AUDIT ALL ON &owner..products BY SESSION;
NOAUDIT SELECT TABLE BY sales_app;
NOAUDIT DELETE ON &owner..orders;
NOAUDIT SESSION;

PROMPT Recycle bin and flashback

DROP TABLE customers_bak;
FLASHBACK TABLE customers_bak TO BEFORE DROP;
FLASHBACK TABLE customers_bak TO BEFORE DROP RENAME TO customers_bak_restored;
FLASHBACK TABLE orders, order_lines TO TIMESTAMP SYSTIMESTAMP - INTERVAL '15' MINUTE;
FLASHBACK TABLE orders TO TIMESTAMP TO_TIMESTAMP('2011-06-01 08:00:00', 'YYYY-MM-DD HH24:MI:SS') ENABLE TRIGGERS;
FLASHBACK TABLE customers TO SCN 8457612;
FLASHBACK TABLE customers TO RESTORE POINT before_release_4_3;
CREATE RESTORE POINT before_release_4_4 GUARANTEE FLASHBACK DATABASE;
CREATE RESTORE POINT quick_point;
DROP RESTORE POINT quick_point;
CREATE FLASHBACK ARCHIVE fda_5years TABLESPACE dw_hist QUOTA 10G RETENTION 5 YEAR;
CREATE FLASHBACK ARCHIVE DEFAULT fda_1year TABLESPACE dw_hist RETENTION 1 YEAR;
ALTER FLASHBACK ARCHIVE fda_5years ADD TABLESPACE dw_data QUOTA 5G;
ALTER FLASHBACK ARCHIVE fda_5years MODIFY RETENTION 7 YEAR;
ALTER FLASHBACK ARCHIVE fda_1year PURGE BEFORE TIMESTAMP (SYSTIMESTAMP - INTERVAL '1' DAY);
ALTER FLASHBACK ARCHIVE fda_1year PURGE ALL;

PURGE TABLE customers_bak_restored;
PURGE TABLE "BIN$1X8Lq2HkQ+ngQAB/AQBUeQ==$0";
PURGE INDEX customers_name_ix;
PURGE TABLESPACE dw_data;
PURGE TABLESPACE dw_data USER &owner;
PURGE RECYCLEBIN;
PURGE DBA_RECYCLEBIN;

PROMPT Cleanup of obsolete objects

DROP TABLE sales_2010_summary PURGE;
DROP TABLE customer_types CASCADE CONSTRAINTS;
DROP TABLE customer_flags CASCADE CONSTRAINTS PURGE;
DROP TABLE &owner..ext_sales_dump;
DROP VIEW v_remote_accounts;
DROP VIEW v_country_list CASCADE CONSTRAINTS;
DROP INDEX customers_case_ix;
DROP INDEX customers_nvl_ix;
DROP INDEX customers_upper_name_ix FORCE;
DROP SEQUENCE reverse_seq;
DROP SYNONYM erp_invoices;
DROP SYNONYM cust FORCE;
DROP PUBLIC SYNONYM dw_sales;
DROP DATABASE LINK legacy_link;
DROP PUBLIC DATABASE LINK erp_link;
DROP DIRECTORY dw_bad_dir;
DROP CONTEXT hr_ctx;
DROP CLUSTER lang_cluster;
DROP CLUSTER customer_cluster INCLUDING TABLES CASCADE CONSTRAINTS;
DROP MATERIALIZED VIEW mv_region_sales;
DROP TYPE segment_t FORCE;
DROP TYPE BODY money_t;
DROP PROCEDURE refresh_rates;
DROP FUNCTION fx_rate;
DROP PACKAGE BODY sales_ctx_pkg;
DROP PACKAGE sales_ctx_pkg;
DROP TRIGGER customers_biu_trg;
DROP ROLE dw_batch;
DROP PROFILE batch_profile CASCADE;
DROP USER ops$batch CASCADE;
DROP TABLESPACE dw_lob INCLUDING CONTENTS AND DATAFILES CASCADE CONSTRAINTS;
DROP TABLESPACE undotbs2 INCLUDING CONTENTS KEEP DATAFILES;
DROP FLASHBACK ARCHIVE fda_1year;
DROP INDEXTYPE geo_index FORCE;
DROP OPERATOR contains_any FORCE;
DROP OUTLINE old_plan_outline;
DROP LIBRARY crypto_lib;
DROP JAVA SOURCE "RateLoader";
DROP DIMENSION time_dim;

TRUNCATE TABLE tmp_report_lines;
TRUNCATE TABLE sales_archive DROP STORAGE;
TRUNCATE TABLE audit_trail REUSE STORAGE;
TRUNCATE TABLE customers_bak PURGE MATERIALIZED VIEW LOG;
TRUNCATE CLUSTER session_hash_cluster;

LOCK TABLE orders IN EXCLUSIVE MODE NOWAIT;
LOCK TABLE order_lines, orders IN ROW EXCLUSIVE MODE;
LOCK TABLE sales PARTITION (sales_p2010) IN SHARE MODE WAIT 10;
COMMIT;

SPOOL OFF
SET FEEDBACK ON
SET HEADING ON
UNDEFINE owner
EXIT SUCCESS
