--------------------------------------------------------------------------
-- install.sql - master install script of the sales data warehouse.
-- Usage: sqlplus system/<pwd>@DWH @install.sql <owner> <env>
--------------------------------------------------------------------------
SET ECHO OFF
SET VERIFY OFF
SET SERVEROUTPUT ON
SET LINESIZE 180 PAGESIZE 100
SET LONG 100000
SET AUTOCOMMIT OFF
WHENEVER SQLERROR EXIT SQL.SQLCODE
DEFINE owner = &1
DEFINE env = &2
ACCEPT confirm CHAR PROMPT 'Install into &owner on &env? (Y/N) ' DEFAULT N
VARIABLE rc NUMBER
VARIABLE msg VARCHAR2(200)
SPOOL install_&owner._&env..log

PROMPT ==== Installing &owner on &env ====

@@ddl_01_storage_setup.sql
@@ddl_02_tables.sql
@ddl_03_indexes_views.sql
START ddl_04_alter_maintenance.sql
@@ddl_05_grants_cleanup.sql &owner

CONNECT &owner/&owner._pwd@&env

PROMPT Object types and typed tables

CREATE OR REPLACE TYPE money_t AS OBJECT (
  amount    NUMBER(16,2),
  currency  CHAR(3),
  MEMBER FUNCTION to_eur RETURN NUMBER
) NOT FINAL;
/

CREATE OR REPLACE TYPE phone_list_t AS VARRAY(5) OF VARCHAR2(30);
/

CREATE OR REPLACE TYPE tag_tab_t AS TABLE OF VARCHAR2(50);
/

CREATE OR REPLACE TYPE segment_t AS OBJECT (
  segment_code VARCHAR2(10),
  segment_name VARCHAR2(100)
);
/

CREATE TABLE customer_profiles (
  customer_id NUMBER(12) PRIMARY KEY,
  phones      phone_list_t,
  tags        tag_tab_t,
  balance     money_t
)
NESTED TABLE tags STORE AS customer_profiles_tags_nt
VARRAY phones STORE AS LOB customer_profiles_phones_lob;

CREATE TABLE segment_tab OF segment_t (
  CONSTRAINT segment_tab_pk PRIMARY KEY (segment_code)
);

PROMPT Dimensions

CREATE DIMENSION time_dim
  LEVEL day_lvl   IS calendar.day_id
  LEVEL month_lvl IS calendar.month_id
  LEVEL year_lvl  IS calendar.year_id
  HIERARCHY cal_rollup (day_lvl CHILD OF month_lvl CHILD OF year_lvl)
  ATTRIBUTE day_lvl DETERMINES (calendar.day_name)
  ATTRIBUTE month_lvl DETERMINES (calendar.month_name);

ALTER DIMENSION time_dim ADD LEVEL quarter_lvl IS calendar.quarter_id;
ALTER DIMENSION time_dim DROP ATTRIBUTE month_lvl;
ALTER DIMENSION time_dim COMPILE;

PROMPT Triggers

CREATE OR REPLACE TRIGGER customers_biu_trg
  BEFORE INSERT OR UPDATE ON customers
  FOR EACH ROW
BEGIN
  IF INSERTING AND :new.customer_id IS NULL THEN
    :new.customer_id := customers_seq.NEXTVAL;
  END IF;
  :new.row_version := NVL(:old.row_version, 0) + 1;
END customers_biu_trg;
/

ALTER TRIGGER customers_biu_trg DISABLE;
ALTER TRIGGER customers_biu_trg ENABLE;
ALTER TRIGGER customers_biu_trg COMPILE;

PROMPT Editions of procedural objects

ALTER PROCEDURE refresh_rates COMPILE;
ALTER FUNCTION fx_rate COMPILE REUSE SETTINGS;
ALTER PACKAGE sales_ctx_pkg COMPILE BODY;
ALTER PACKAGE sales_ctx_pkg COMPILE PACKAGE;
ALTER TYPE money_t COMPILE SPECIFICATION;
ALTER TYPE money_t ADD ATTRIBUTE (rate_date DATE) CASCADE;
ALTER TYPE money_t ADD MEMBER FUNCTION to_usd RETURN NUMBER CASCADE;
ALTER TYPE phone_list_t MODIFY LIMIT 10 CASCADE;
ALTER TYPE money_t NOT FINAL;

PROMPT Outlines, operators, Java and libraries

CREATE OR REPLACE OUTLINE old_plan_outline FOR CATEGORY reporting ON
  SELECT customer_id, SUM(amount) FROM sales GROUP BY customer_id;
ALTER OUTLINE old_plan_outline CHANGE CATEGORY TO legacy;
ALTER OUTLINE old_plan_outline REBUILD;

CREATE OR REPLACE LIBRARY crypto_lib AS '/u01/app/lib/libcrypto_ext.so';
/

CREATE OR REPLACE AND COMPILE JAVA SOURCE NAMED "RateLoader" AS
public class RateLoader {
  public static String version() { return "1.0"; }
};
/

CREATE OR REPLACE OPERATOR contains_any
  BINDING (VARCHAR2, VARCHAR2) RETURN NUMBER USING text_fns.contains_any;

PROMPT Scheduler and reporting

DECLARE
  l_exists NUMBER;
BEGIN
  SELECT COUNT(*) INTO l_exists FROM user_scheduler_jobs WHERE job_name = 'REFRESH_MV_JOB';
  IF l_exists = 0 THEN
    DBMS_SCHEDULER.CREATE_JOB(
      job_name        => 'REFRESH_MV_JOB',
      job_type        => 'PLSQL_BLOCK',
      job_action      => 'BEGIN DBMS_MVIEW.REFRESH(''MV_SALES_BY_MONTH'', ''C''); END;',
      repeat_interval => 'FREQ=DAILY;BYHOUR=2',
      enabled         => TRUE);
  END IF;
  :rc := 0;
EXCEPTION
  WHEN OTHERS THEN
    :rc := SQLCODE;
    :msg := SUBSTR(SQLERRM, 1, 200);
END;
/
PRINT rc
PRINT msg

SELECT object_type, COUNT(*) AS cnt
  FROM user_objects
 WHERE status = 'INVALID'
 GROUP BY object_type
 ORDER BY object_type;

SELECT table_name, partition_name, high_value
  FROM user_tab_partitions
 WHERE table_name IN ('SALES', 'ORDERS', 'SHIPMENTS')
 ORDER BY table_name, partition_position;

SELECT constraint_name, constraint_type, status, deferrable, validated
  FROM user_constraints
 WHERE table_name = UPPER('&owner')
   AND constraint_type IN ('P', 'U', 'R', 'C');

ALTER SYSTEM FLUSH SHARED_POOL;
ALTER SESSION SET EVENTS '10046 trace name context forever, level 12';
ALTER SESSION SET EVENTS '10046 trace name context off';
ALTER SESSION SET RECYCLEBIN = OFF;
ALTER SESSION CLOSE DATABASE LINK crm_link;

HOST echo install finished
SPOOL OFF
DISCONNECT
EXIT
