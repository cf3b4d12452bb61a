-- A small Oracle script: DDL, a PL/SQL unit, SQL*Plus commands and a query.
SET SERVEROUTPUT ON
PROMPT Creating the schema

CREATE TABLE departments (
  dept_id   NUMBER(6)     CONSTRAINT dept_pk PRIMARY KEY,
  name      VARCHAR2(100) NOT NULL,
  created   DATE          DEFAULT SYSDATE
);

CREATE OR REPLACE PROCEDURE add_department (p_id IN NUMBER, p_name IN VARCHAR2) AS
BEGIN
  INSERT INTO departments (dept_id, name) VALUES (p_id, p_name);
  IF SQL%ROWCOUNT = 0 THEN
    RAISE_APPLICATION_ERROR(-20001, 'not inserted');
  END IF;
END add_department;
/

BEGIN
  add_department(10, 'Accounting');
  COMMIT;
END;
/

SELECT d.name, COUNT(*) OVER (PARTITION BY d.created) AS same_day
  FROM departments d
 WHERE d.dept_id > 5
 ORDER BY d.name;
