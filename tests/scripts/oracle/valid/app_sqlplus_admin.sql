-- Schema maintenance run from SQL*Plus: substitution variables, bind
-- variables, script calls and error handling.
SET DEFINE ON
SET SQLBLANKLINES ON
SET HEADING OFF
SET TERMOUT ON
SET ECHO ON
SET LONG 100000
SET ARRAYSIZE 500
WHENEVER OSERROR EXIT 9
WHENEVER SQLERROR CONTINUE

DEFINE schema_name = APP
DEFINE days_to_keep = 30
COLUMN today NEW_VALUE run_date NOPRINT
SELECT TO_CHAR(SYSDATE, 'YYYYMMDD') AS today FROM dual;

VARIABLE rows_deleted NUMBER
VARIABLE msg VARCHAR2(200)

PROMPT Cleaning up &schema_name older than &days_to_keep days (run &run_date)

BEGIN
  DELETE FROM &schema_name..audit_trail
   WHERE logged_at < SYSDATE - &days_to_keep;
  :rows_deleted := SQL%ROWCOUNT;
  :msg := 'deleted ' || :rows_deleted || ' audit rows';
  COMMIT;
END;
/

PRINT rows_deleted
PRINT :msg

EXEC DBMS_STATS.GATHER_TABLE_STATS(ownname => '&schema_name', tabname => 'AUDIT_TRAIL', cascade => TRUE);
EXEC DBMS_OUTPUT.PUT_LINE('stats gathered')

SHOW ERRORS
SHOW USER

DESCRIBE orders
DESC customers

CREATE OR REPLACE PROCEDURE touch_config (p_name IN VARCHAR2) AS
BEGIN
  UPDATE app_config SET last_read = SYSDATE WHERE name = p_name;
END;
/
SHOW ERRORS PROCEDURE touch_config

SELECT object_name, object_type, status
  FROM user_objects
 WHERE status = 'INVALID'
 ORDER BY object_type, object_name;

BEGIN
  FOR r IN (SELECT object_name, object_type
              FROM user_objects
             WHERE status = 'INVALID'
               AND object_type IN ('PACKAGE', 'PACKAGE BODY', 'PROCEDURE', 'FUNCTION', 'TRIGGER', 'VIEW'))
  LOOP
    BEGIN
      IF r.object_type = 'PACKAGE BODY' THEN
        EXECUTE IMMEDIATE 'ALTER PACKAGE "' || r.object_name || '" COMPILE BODY';
      ELSE
        EXECUTE IMMEDIATE 'ALTER ' || r.object_type || ' "' || r.object_name || '" COMPILE';
      END IF;
    EXCEPTION
      WHEN OTHERS THEN
        DBMS_OUTPUT.PUT_LINE('failed: ' || r.object_type || ' ' || r.object_name || ' ' || SQLERRM);
    END;
  END LOOP;
END;
/

EXEC DBMS_UTILITY.COMPILE_SCHEMA(schema => USER, compile_all => FALSE)

@@create_views.sql
@/opt/app/sql/grants.sql &schema_name
START post_install.sql

HOST echo done
SPOOL OFF
SET ECHO OFF
UNDEFINE schema_name days_to_keep
EXIT
