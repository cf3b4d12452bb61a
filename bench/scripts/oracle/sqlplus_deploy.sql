REM Release 4.2 deployment script, run with SQL*Plus as the application owner.
SET ECHO OFF
SET FEEDBACK ON
SET SERVEROUTPUT ON SIZE 1000000
SET LINESIZE 200
SET PAGESIZE 50
SET VERIFY OFF
SET DEFINE ON
WHENEVER SQLERROR EXIT SQL.SQLCODE ROLLBACK
WHENEVER OSERROR EXIT FAILURE
SPOOL deploy_release.log

DEFINE app_owner = 'SHOP'
DEFINE tbs_data = 'SHOP_DATA'
COLUMN table_name FORMAT A30
COLUMN num_rows FORMAT 999,999,990

PROMPT === Checking the schema
SELECT table_name, num_rows
  FROM user_tables
 ORDER BY table_name;

PROMPT === Creating the audit table
CREATE TABLE order_audit (
  audit_id    NUMBER NOT NULL,
  order_id    NUMBER(12)   NOT NULL,
  changed_by  VARCHAR2(30) DEFAULT USER,
  changed_at  TIMESTAMP    DEFAULT SYSTIMESTAMP,
  old_status  VARCHAR2(16),
  new_status  VARCHAR2(16)
) TABLESPACE &tbs_data;

CREATE INDEX order_audit_order_ix ON order_audit (order_id) TABLESPACE &tbs_data;

PROMPT === Trigger
CREATE OR REPLACE TRIGGER orders_status_audit
  AFTER UPDATE OF status ON orders
  FOR EACH ROW
  WHEN (NEW.status <> OLD.status)
BEGIN
  INSERT INTO order_audit (order_id, old_status, new_status)
  VALUES (:OLD.order_id, :OLD.status, :NEW.status);
END;
/
SHOW ERRORS TRIGGER orders_status_audit

PROMPT === Reference data
INSERT INTO order_status (code, label) VALUES ('NEW', 'New order');
INSERT INTO order_status (code, label) VALUES ('PAID', 'Paid');
INSERT INTO order_status (code, label) VALUES ('SHIPPED', 'Shipped');
INSERT INTO order_status (code, label) VALUES ('CANCELLED', 'Cancelled');
COMMIT;

VARIABLE v_count NUMBER
BEGIN
  SELECT COUNT(*) INTO :v_count FROM order_status;
END;
/
PRINT v_count

EXECUTE DBMS_STATS.GATHER_TABLE_STATS(USER, 'ORDERS');
EXEC DBMS_STATS.GATHER_TABLE_STATS(USER, 'ORDER_AUDIT');

@@grants.sql
@create_synonyms.sql &app_owner

DESCRIBE order_audit

SET SERVEROUTPUT ON
DECLARE
  v_invalid PLS_INTEGER := 0;
BEGIN
  FOR o IN (SELECT object_name, object_type
              FROM user_objects
             WHERE status = 'INVALID') LOOP
    v_invalid := v_invalid + 1;
    DBMS_OUTPUT.PUT_LINE('invalid: ' || o.object_type || ' ' || o.object_name);
  END LOOP;
  IF v_invalid > 0 THEN
    RAISE_APPLICATION_ERROR(-20001, v_invalid || ' invalid objects');
  END IF;
END;
/

PROMPT === Recompiling
ALTER PACKAGE billing COMPILE;
ALTER PACKAGE billing COMPILE BODY;
ALTER TRIGGER orders_status_audit ENABLE;

SET SQLBLANKLINES ON
SELECT o.order_id,

       o.status
  FROM orders o
 WHERE o.status = 'NEW';
SET SQLBLANKLINES OFF

HOST echo deployment finished
SPOOL OFF
SET FEEDBACK OFF
UNDEFINE app_owner
UNDEFINE tbs_data
EXIT SUCCESS
