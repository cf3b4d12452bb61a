-- Everyday column and variable names that are also Oracle keywords or
-- function names: name, value, type, status, level, date-like columns,
-- comment, size, mode, result, key, data and the like.

SELECT id, name, value, type, status, description, mode_code, result, key, data,
       "SIZE", "LEVEL", "COMMENT", "DATE", "USER", position, owner, source, priority
  FROM app_config
 WHERE status = 'A'
 ORDER BY position;

SELECT t.name, t.type, t.owner, t.status, t.created, t.last_ddl_time
  FROM all_objects t
 WHERE t.owner = USER AND t.object_type IN ('TABLE', 'VIEW');

SELECT a.name AS attr_name, a.value AS attr_value, a.type
  FROM attributes a
 WHERE a.entity_id = :id;

SELECT e.first_name, e.last_name, e.hire_date, e.start_date, e.end_date, e.birth_date,
       e.email, e.phone_number, e.salary, e.manager_id, e.department_id
  FROM employees e
 WHERE e.hire_date BETWEEN DATE '2020-01-01' AND DATE '2020-12-31';

SELECT p.name, p.version, p.language, p.format, p.length, p.label, p.text
  FROM documents p
 WHERE p.language = 'EN';

SELECT s.session_id, s.module, s.action, s.program, s.machine, s.terminal, s.state, s.event
  FROM sessions s;

SELECT c.code, c.category, c.region, c.country, c.currency, c.zone, c.timezone
  FROM countries c;

SELECT r.id, r.parent_id, r.path, r.depth, r.sequence, r.rank, r.score, r.weight, r.count
  FROM ranking r;

SELECT x.year, x.month, x.day, x.hour, x.minute, x.second, x.quarter, x.week
  FROM calendar x
 WHERE x.year = 2024;

SELECT i.item_id, i.title, i.summary, i.content, i.url, i.hash, i.checksum, i.flags
  FROM items i;

UPDATE app_config
   SET value = 'Y', status = 'ACTIVE', type = 'BOOL', description = 'switch'
 WHERE name = 'FEATURE_X';

INSERT INTO app_config (id, name, value, type, status)
VALUES (app_config_seq.NEXTVAL, 'MAX_ROWS', '500', 'NUMBER', 'ACTIVE');

DELETE FROM app_config WHERE name LIKE 'TMP%' AND type = 'TEXT';

DECLARE
  name       VARCHAR2(30);
  value      NUMBER;
  status     VARCHAR2(10);
  result     BOOLEAN;
  l_level    PLS_INTEGER;
  l_type     VARCHAR2(10);
  counter    PLS_INTEGER := 0;
  data       VARCHAR2(100);
  key        VARCHAR2(30);
  message    VARCHAR2(200);
  position   PLS_INTEGER;
  total      NUMBER := 0;
BEGIN
  SELECT c.name, TO_NUMBER(c.value), c.status
    INTO name, value, status
    FROM app_config c
   WHERE c.name = 'MAX_ROWS';
  result := value > 100;
  FOR r IN (SELECT LEVEL AS lvl FROM dual CONNECT BY LEVEL <= 3) LOOP
    l_level := r.lvl;
    counter := counter + 1;
    total := total + l_level;
  END LOOP;
  message := name || '=' || value;
  position := INSTR(message, '=');
  data := SUBSTR(message, position + 1);
  key := UPPER(name);
  l_type := CASE WHEN result THEN 'BIG' ELSE 'SMALL' END;
  DBMS_OUTPUT.PUT_LINE(key || ' ' || data || ' ' || l_type || ' ' || status || ' ' || total);
END;
/

CREATE OR REPLACE FUNCTION get_setting (name IN VARCHAR2, default_value IN VARCHAR2 DEFAULT NULL)
  RETURN VARCHAR2
IS
  value app_config.value%TYPE;
BEGIN
  SELECT c.value INTO value FROM app_config c WHERE c.name = get_setting.name;
  RETURN value;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN default_value;
END get_setting;
/

SELECT get_setting('MAX_ROWS') AS max_rows, get_setting(name => 'X', default_value => '0') AS x
  FROM dual;

SELECT department_id AS dept, COUNT(*) AS total, MAX(salary) AS max_salary, MIN(hire_date) AS first_hire
  FROM employees
 GROUP BY department_id;

SELECT USER, UID, SYSDATE, SYSTIMESTAMP, CURRENT_DATE, CURRENT_TIMESTAMP, LOCALTIMESTAMP,
       SESSIONTIMEZONE, DBTIMEZONE, USERENV('LANG'), SYS_GUID(), ORA_HASH('x')
  FROM dual;

SELECT owner, table_name, column_name, data_type, data_length, nullable
  FROM all_tab_columns
 WHERE owner = 'HR' AND table_name = 'EMPLOYEES'
 ORDER BY column_id;
