REM ==========================================================================
REM  deploy_sales.sql - release 4.2 of the SALES schema
REM  usage: sqlplus sales@db @deploy_sales.sql <env> <release>
REM ==========================================================================
SET ECHO OFF
SET FEEDBACK ON
SET VERIFY OFF
SET SERVEROUTPUT ON SIZE UNLIMITED FORMAT WRAPPED
SET LINESIZE 200
SET PAGESIZE 50000
SET TRIMSPOOL ON
SET TERMOUT ON
SET DEFINE ON
SET SQLBLANKLINES ON
SET TIMING ON
SET HEADING ON
SET LONG 100000
SET SERVEROUTPUT ON

WHENEVER SQLERROR EXIT SQL.SQLCODE ROLLBACK
WHENEVER OSERROR EXIT FAILURE

DEFINE env = &1
DEFINE release = '&2'
DEFINE app_owner = SALES
DEFINE log_dir = /var/log/deploy

COLUMN log_name NEW_VALUE log_file NOPRINT
SELECT 'deploy_' || '&env' || '_' || TO_CHAR(SYSDATE, 'YYYYMMDD_HH24MISS') || '.log' AS log_name FROM dual;

SPOOL &log_dir/&log_file

PROMPT
PROMPT ==== Deploying release &release to &env as &_USER on &_CONNECT_IDENTIFIER ====
PROMPT

VARIABLE rc NUMBER
VARIABLE msg VARCHAR2(4000)
VARIABLE cur REFCURSOR

EXEC :rc := 0
EXECUTE DBMS_APPLICATION_INFO.SET_MODULE('deploy', 'release &release')

BEGIN
  SELECT COUNT(*) INTO :rc FROM user_objects WHERE status = 'INVALID';
  :msg := 'invalid objects before deploy: ' || :rc;
END;
/

PRINT msg

PROMPT -- schema changes
@@ddl/001_orders_channel.sql
@@ddl/002_audit_trail.sql
@ddl/003_indexes.sql &env

PROMPT -- packages
@@plsql/sales_engine.pks
@@plsql/sales_engine.pkb

ALTER SESSION SET CURRENT_SCHEMA = &app_owner;
ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD HH24:MI:SS';

INSERT INTO deploy_history (release, env, deployed_at, deployed_by)
VALUES ('&release', '&env', SYSDATE, '&_USER');

UPDATE app_settings
   SET value = '&&release'
 WHERE name = 'SCHEMA_VERSION';

COMMIT;

PROMPT -- recompiling
EXEC DBMS_UTILITY.COMPILE_SCHEMA(schema => '&app_owner', compile_all => FALSE);

COLUMN object_type FORMAT A20 HEADING 'Type'
COLUMN object_name FORMAT A40 HEADING 'Object|Name'
COLUMN status FORMAT A10
COLUMN cnt FORMAT 999,990 HEADING 'Count'
BREAK ON object_type SKIP 1 ON REPORT
COMPUTE COUNT LABEL 'Invalid' OF object_name ON object_type
COMPUTE SUM LABEL 'Total' OF cnt ON REPORT
TTITLE LEFT 'Invalid objects after release &release' SKIP 2
BTITLE CENTER 'end of report'

SELECT object_type, object_name, status, 1 cnt
  FROM user_objects
 WHERE status <> 'VALID'
 ORDER BY object_type, object_name;

TTITLE OFF
BTITLE OFF
CLEAR BREAKS
CLEAR COMPUTES
CLEAR COLUMNS

BEGIN
  OPEN :cur FOR
    SELECT release, env, deployed_at
      FROM (SELECT release, env, deployed_at FROM deploy_history ORDER BY deployed_at DESC)
     WHERE ROWNUM <= 5;
END;
/
PRINT cur

DECLARE
  l_invalid PLS_INTEGER;
BEGIN
  SELECT COUNT(*) INTO l_invalid FROM user_objects WHERE status = 'INVALID';
  IF l_invalid > 0 THEN
    DBMS_OUTPUT.PUT_LINE('WARNING: ' || l_invalid || ' invalid objects');
    :rc := 1;
  ELSE
    DBMS_OUTPUT.PUT_LINE('all objects valid');
  END IF;
END;
/

HOST echo "deploy of &release finished" >> &log_dir/history.txt
UNDEFINE env release
ACCEPT answer CHAR PROMPT 'Drop the staging tables (y/n)? ' DEFAULT n
PAUSE press return to continue
SET ECHO ON
SHOW USER
SHOW ERRORS
SPOOL OFF
WHENEVER SQLERROR CONTINUE
EXIT :rc
