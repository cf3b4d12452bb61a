REM Indexes, sequences, synonyms, views and materialized views
REM of the sales data warehouse.
SET ECHO ON
SET TIMING ON
SPOOL indexes_views.lst APPEND
WHENEVER SQLERROR CONTINUE NONE

PROMPT Indexes

CREATE INDEX customers_name_ix ON customers (last_name, first_name)
  TABLESPACE dw_index PCTFREE 10 INITRANS 4 NOLOGGING COMPUTE STATISTICS;

CREATE INDEX customers_upper_name_ix ON customers (UPPER(last_name), UPPER(first_name));
CREATE INDEX customers_email_dom_ix ON customers (SUBSTR(email, INSTR(email, '@') + 1));
CREATE UNIQUE INDEX customers_legacy_ux ON customers (legacy_key) COMPRESS 0 ONLINE;
CREATE INDEX customers_country_ix ON customers (country_id, customer_type) COMPRESS 1;
CREATE BITMAP INDEX customers_type_bix ON customers (customer_type) NOLOGGING;
CREATE INDEX customers_created_ix ON customers (created_at DESC) REVERSE;
CREATE INDEX customers_risk_ix ON customers (risk_score) INVISIBLE;
CREATE INDEX customers_nvl_ix ON customers (NVL(credit_limit, 0), customer_id) PARALLEL 4 NOLOGGING;
CREATE INDEX customers_case_ix ON customers (CASE WHEN customer_type = 'B' THEN company_name END);

CREATE BITMAP INDEX sales_channel_bix ON sales (channel_code) LOCAL NOLOGGING;
CREATE INDEX sales_customer_ix ON sales (customer_id, sale_date) LOCAL TABLESPACE dw_index;
CREATE INDEX sales_product_ix ON sales (product_id) LOCAL (
  PARTITION sales_product_p2009 TABLESPACE dw_hist,
  PARTITION sales_product_p2010 TABLESPACE dw_hist,
  PARTITION sales_product_p2011_01 TABLESPACE dw_index
);
CREATE UNIQUE INDEX sales_pk_ix ON sales (sale_id, sale_date) LOCAL;
ALTER TABLE sales ADD CONSTRAINT sales_pk PRIMARY KEY (sale_id, sale_date) USING INDEX sales_pk_ix;

CREATE INDEX orders_status_gix ON orders (status)
  GLOBAL PARTITION BY RANGE (status) (
    PARTITION osg_a VALUES LESS THAN ('C'),
    PARTITION osg_m VALUES LESS THAN ('N'),
    PARTITION osg_max VALUES LESS THAN (MAXVALUE)
  );

CREATE INDEX orders_customer_hix ON orders (customer_id)
  GLOBAL PARTITION BY HASH (customer_id) PARTITIONS 8 TABLESPACE dw_index;

CREATE INDEX shipments_carrier_ix ON shipments (carrier) LOCAL (
  PARTITION shp_2010_ix (SUBPARTITION shp_2010_n_ix, SUBPARTITION shp_2010_s_ix, SUBPARTITION shp_2010_o_ix),
  PARTITION shp_2011_ix,
  PARTITION shp_max_ix
);

CREATE BITMAP INDEX sales_cust_country_bjix
  ON sales (customers.country_id)
  FROM sales, customers
  WHERE sales.customer_id = customers.customer_id
  LOCAL NOLOGGING;

CREATE INDEX order_lines_product_ix ON order_lines (product_id) LOCAL;
CREATE INDEX web_sessions_cust_ix ON web_sessions (customer_id) TABLESPACE dw_index;
CREATE INDEX product_desc_text_ix ON product_descriptions (long_desc)
  INDEXTYPE IS ctxsys.context PARAMETERS ('SYNC (ON COMMIT)');
CREATE INDEX products_doc_ix ON products (EXTRACTVALUE(product_doc, '/product/@code'));
CREATE INDEX tmp_report_lines_ix ON tmp_report_lines (report_id, line_no);

ALTER INDEX customers_name_ix REBUILD ONLINE;
ALTER INDEX customers_name_ix REBUILD TABLESPACE dw_index NOLOGGING PARALLEL 4;
ALTER INDEX customers_name_ix NOPARALLEL;
ALTER INDEX customers_name_ix LOGGING;
ALTER INDEX customers_country_ix REBUILD COMPRESS 2;
ALTER INDEX customers_created_ix REBUILD NOREVERSE;
ALTER INDEX sales_customer_ix REBUILD PARTITION sales_p2010 TABLESPACE dw_hist;
ALTER INDEX shipments_carrier_ix REBUILD SUBPARTITION shp_2010_n_ix;
ALTER INDEX sales_customer_ix MODIFY PARTITION sales_p2009 UNUSABLE;
ALTER INDEX customers_upper_name_ix UNUSABLE;
ALTER INDEX customers_risk_ix VISIBLE;
ALTER INDEX customers_risk_ix INVISIBLE;
ALTER INDEX customers_legacy_ux RENAME TO customers_legacy_uk_ix;
ALTER INDEX orders_status_gix RENAME PARTITION osg_a TO osg_abc;
ALTER INDEX orders_status_gix SPLIT PARTITION osg_max AT ('T') INTO (PARTITION osg_s, PARTITION osg_max);
ALTER INDEX orders_status_gix DROP PARTITION osg_s;
ALTER INDEX customers_name_ix COALESCE;
ALTER INDEX customers_name_ix MONITORING USAGE;
ALTER INDEX customers_name_ix NOMONITORING USAGE;
ALTER INDEX customers_name_ix DEALLOCATE UNUSED KEEP 1M;
ALTER INDEX customers_name_ix ALLOCATE EXTENT (SIZE 10M);
ALTER INDEX customers_name_ix SHRINK SPACE COMPACT;
ALTER INDEX products_doc_ix DISABLE;
ALTER INDEX products_doc_ix ENABLE;
ALTER INDEX customers_nvl_ix PARALLEL 8;
ALTER INDEX sales_product_ix MODIFY DEFAULT ATTRIBUTES TABLESPACE dw_index;
ALTER INDEX customers_name_ix UPDATE BLOCK REFERENCES;

PROMPT Sequences

CREATE SEQUENCE customers_seq START WITH 1 INCREMENT BY 1 NOCACHE NOCYCLE;
CREATE SEQUENCE orders_seq START WITH 100000 INCREMENT BY 1 CACHE 1000 ORDER;
CREATE SEQUENCE sales_seq MINVALUE 1 MAXVALUE 999999999999999999 START WITH 1 INCREMENT BY 1 CACHE 5000 NOORDER;
CREATE SEQUENCE batch_run_seq START WITH 1 MAXVALUE 9999 CYCLE CACHE 20;
CREATE SEQUENCE reverse_seq START WITH -1 INCREMENT BY -1 MINVALUE -999999 NOMAXVALUE;
ALTER SEQUENCE orders_seq INCREMENT BY 10;
ALTER SEQUENCE orders_seq INCREMENT BY 1 CACHE 500;
ALTER SEQUENCE batch_run_seq NOCYCLE MAXVALUE 99999;
ALTER SEQUENCE customers_seq NOMINVALUE NOMAXVALUE;

PROMPT Synonyms

CREATE SYNONYM cust FOR customers;
CREATE OR REPLACE SYNONYM prod FOR sales_dw.products;
CREATE PUBLIC SYNONYM dw_sales FOR sales_dw.sales;
CREATE OR REPLACE PUBLIC SYNONYM dw_customers FOR sales_dw.customers;
CREATE SYNONYM crm_accounts FOR crm.accounts@crm_link;
CREATE SYNONYM erp_invoices FOR invoices@erp_link;

PROMPT Views

CREATE OR REPLACE VIEW v_active_customers AS
  SELECT customer_id, first_name, last_name, email, country_id
    FROM customers
   WHERE customer_type = 'P'
     AND row_version > 0
  WITH CHECK OPTION CONSTRAINT v_active_customers_ck;

CREATE OR REPLACE FORCE VIEW v_customer_sales (customer_id, full_name, total_amount, last_sale) AS
  SELECT c.customer_id, c.first_name || ' ' || c.last_name, SUM(s.amount), MAX(s.sale_date)
    FROM customers c
    JOIN sales s ON s.customer_id = c.customer_id
   GROUP BY c.customer_id, c.first_name, c.last_name
  WITH READ ONLY;

CREATE OR REPLACE NOFORCE VIEW v_regions AS SELECT * FROM regions WITH CHECK OPTION;

CREATE VIEW v_country_list (
  country_id,
  country_name,
  CONSTRAINT v_country_list_pk PRIMARY KEY (country_id) RELY DISABLE NOVALIDATE
) AS SELECT country_id, country_name FROM countries;

CREATE OR REPLACE VIEW v_sales_by_channel AS
WITH monthly AS (
  SELECT channel_code, TRUNC(sale_date, 'MM') AS mon, SUM(amount) AS amt
    FROM sales
   GROUP BY channel_code, TRUNC(sale_date, 'MM')
)
SELECT channel_code, mon, amt,
       SUM(amt) OVER (PARTITION BY channel_code ORDER BY mon ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS amt_3m
  FROM monthly;

CREATE OR REPLACE VIEW v_remote_accounts AS
  SELECT account_id, account_name FROM crm.accounts@crm_link WHERE active = 'Y';

ALTER VIEW v_customer_sales COMPILE;
ALTER VIEW v_country_list ADD CONSTRAINT v_country_list_uk UNIQUE (country_name) DISABLE NOVALIDATE;
ALTER VIEW v_country_list DROP CONSTRAINT v_country_list_uk;

PROMPT Materialized view logs and materialized views

CREATE MATERIALIZED VIEW LOG ON sales
  TABLESPACE dw_data
  WITH ROWID, SEQUENCE (sale_date, customer_id, product_id, amount, quantity)
  INCLUDING NEW VALUES;

CREATE MATERIALIZED VIEW LOG ON customers WITH PRIMARY KEY, ROWID;
CREATE MATERIALIZED VIEW LOG ON products WITH ROWID (category_code, list_price) INCLUDING NEW VALUES;
CREATE MATERIALIZED VIEW LOG ON regions PURGE REPEAT INTERVAL '5' DAY;

ALTER MATERIALIZED VIEW LOG ON customers ADD SEQUENCE;
ALTER MATERIALIZED VIEW LOG ON products ADD (status) INCLUDING NEW VALUES;

CREATE MATERIALIZED VIEW mv_sales_by_month
  TABLESPACE dw_data
  PARALLEL 4
  BUILD IMMEDIATE
  REFRESH FAST ON COMMIT
  ENABLE QUERY REWRITE
AS
SELECT TRUNC(s.sale_date, 'MM') AS sale_month, s.product_id,
       COUNT(*) AS cnt, SUM(s.amount) AS amount, COUNT(s.amount) AS amount_cnt
  FROM sales s
 GROUP BY TRUNC(s.sale_date, 'MM'), s.product_id;

CREATE MATERIALIZED VIEW mv_customer_summary
  BUILD DEFERRED
  REFRESH COMPLETE ON DEMAND
  DISABLE QUERY REWRITE
AS SELECT customer_id, COUNT(*) AS orders FROM orders GROUP BY customer_id;

CREATE MATERIALIZED VIEW mv_remote_accounts
  REFRESH FORCE START WITH SYSDATE NEXT SYSDATE + 1/24
  WITH PRIMARY KEY
AS SELECT * FROM crm.accounts@crm_link;

CREATE MATERIALIZED VIEW mv_country_prebuilt
  ON PREBUILT TABLE WITH REDUCED PRECISION
  REFRESH FAST ON DEMAND
AS SELECT country_id, country_name, region_id FROM countries;

CREATE MATERIALIZED VIEW mv_rates
  NOLOGGING CACHE
  REFRESH COMPLETE NEXT TRUNC(SYSDATE) + 1 + 6/24
  USING DEFAULT LOCAL ROLLBACK SEGMENT
AS SELECT currency_code, currency_name FROM currencies;

CREATE MATERIALIZED VIEW mv_region_sales
  PARTITION BY LIST (region_id) (
    PARTITION mvr_1 VALUES (1),
    PARTITION mvr_2 VALUES (2),
    PARTITION mvr_x VALUES (DEFAULT)
  )
  REFRESH ON DEMAND
AS SELECT c.region_id, SUM(s.amount) AS amount
     FROM sales s, customers cu, countries c
    WHERE s.customer_id = cu.customer_id AND cu.country_id = c.country_id
    GROUP BY c.region_id;

CREATE MATERIALIZED VIEW mv_never NEVER REFRESH AS SELECT * FROM lookup_codes;

ALTER MATERIALIZED VIEW mv_sales_by_month REFRESH COMPLETE;
ALTER MATERIALIZED VIEW mv_sales_by_month DISABLE QUERY REWRITE;
ALTER MATERIALIZED VIEW mv_sales_by_month ENABLE QUERY REWRITE;
ALTER MATERIALIZED VIEW mv_customer_summary COMPILE;
ALTER MATERIALIZED VIEW mv_remote_accounts REFRESH NEXT SYSDATE + 2/24;
ALTER MATERIALIZED VIEW mv_rates CONSIDER FRESH;
ALTER MATERIALIZED VIEW mv_customer_summary NOPARALLEL;

CREATE MATERIALIZED VIEW LOG ON orders WITH ROWID, PRIMARY KEY INCLUDING NEW VALUES;
DROP MATERIALIZED VIEW LOG ON orders;
DROP MATERIALIZED VIEW mv_never;
DROP MATERIALIZED VIEW mv_country_prebuilt PRESERVE TABLE;

PROMPT Comments

COMMENT ON TABLE customers IS 'Customers of all channels, one row per legal person';
COMMENT ON COLUMN customers.customer_type IS 'P = private person, B = business';
COMMENT ON COLUMN customers.full_name IS 'Virtual: first and last name';
COMMENT ON COLUMN sales_dw.sales.amount IS 'Net amount in the sale currency';
COMMENT ON TABLE sales IS '';
COMMENT ON MATERIALIZED VIEW mv_sales_by_month IS 'Monthly sales per product; refreshed on commit';
COMMENT ON COLUMN v_active_customers.email IS 'Primary e-mail address';
COMMENT ON OPERATOR sales_dw.contains_any IS 'Text search helper';
COMMENT ON INDEXTYPE sales_dw.geo_index IS 'Spatial lookup';

SPOOL OFF
SET TIMING OFF
