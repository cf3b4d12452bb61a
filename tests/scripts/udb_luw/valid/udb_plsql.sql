-- DB2 PL/SQL of the payroll application: packages, routines and blocks,
-- and the inline SQL PL of the audit triggers' dynamic compound statements.
zk7pragma chunk_terminator '@';
SET SQLCOMPAT PLSQL@
CREATE OR REPLACE PACKAGE pay.pkg_payroll AUTHID DEFINER AS
  c_max_rate CONSTANT DECIMAL(5, 2) := 99.5;
  e_no_employee EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_no_employee, -20001);
  TYPE t_emp_cursor IS REF CURSOR RETURN pay.employees%ROWTYPE;
  TYPE t_rates IS TABLE OF DECIMAL(5, 2) INDEX BY PLS_INTEGER;
  TYPE t_names IS TABLE OF VARCHAR(40) INDEX BY VARCHAR2(20);
  TYPE t_slip IS RECORD (emp_id INTEGER NOT NULL := 0, gross DECIMAL(12, 2), note VARCHAR(100));
  PROCEDURE raise_salary (p_emp_id IN INTEGER, p_pct IN DECIMAL DEFAULT 5);
  FUNCTION net_pay (p_emp_id IN INTEGER) RETURN DECIMAL;
END pkg_payroll;
@
CREATE OR REPLACE PACKAGE BODY pay.pkg_payroll AS
  g_calls INTEGER := 0;
  CURSOR c_dept (p_dept IN INTEGER) IS SELECT emp_id, salary FROM pay.employees WHERE dept_id = p_dept;
  PROCEDURE log_call (p_text IN VARCHAR2) IS
    PRAGMA AUTONOMOUS_TRANSACTION;
  BEGIN
    INSERT INTO pay.call_log (logged_at, text) VALUES (CURRENT TIMESTAMP, p_text);
    COMMIT;
  END log_call;
  PROCEDURE raise_salary (p_emp_id IN INTEGER, p_pct IN DECIMAL DEFAULT 5) IS
    v_salary pay.employees.salary%TYPE;
  BEGIN
    SELECT salary INTO v_salary FROM pay.employees WHERE emp_id = p_emp_id;
    IF v_salary IS NULL THEN
      RAISE e_no_employee;
    ELSIF p_pct > c_max_rate THEN
      RAISE_APPLICATION_ERROR(-20002, 'rate too high');
    ELSE
      UPDATE pay.employees SET salary = salary * (1 + p_pct / 100) WHERE emp_id = p_emp_id;
    END IF;
    g_calls := g_calls + 1;
  EXCEPTION
    WHEN e_no_employee THEN
      log_call('no employee ' || p_emp_id);
    WHEN OTHERS THEN
      ROLLBACK;
      RAISE;
  END raise_salary;
  FUNCTION net_pay (p_emp_id IN INTEGER) RETURN DECIMAL IS
    v_gross DECIMAL(12, 2);
    v_tax DECIMAL(12, 2) := 0;
  BEGIN
    SELECT salary INTO v_gross FROM pay.employees WHERE emp_id = p_emp_id;
    CASE
      WHEN v_gross > 10000 THEN v_tax := v_gross * 0.4;
      WHEN v_gross > 5000 THEN v_tax := v_gross * 0.3;
      ELSE v_tax := v_gross * 0.2;
    END CASE;
    RETURN v_gross - v_tax;
  END net_pay;
BEGIN
  FOR i IN 1..3 LOOP
    g_calls := g_calls + 0;
  END LOOP;
END pkg_payroll;
@
CREATE OR REPLACE PROCEDURE pay.close_month (p_month IN INTEGER, p_count OUT INTEGER) IS
  v_emp pay.employees%ROWTYPE;
  v_cur SYS_REFCURSOR;
  v_sql VARCHAR(200) := 'UPDATE pay.slips SET closed = 1 WHERE month_no = ?';
BEGIN
  p_count := 0;
  OPEN v_cur FOR SELECT * FROM pay.employees WHERE active = 1;
  LOOP
    FETCH v_cur INTO v_emp;
    EXIT WHEN v_cur%NOTFOUND;
    p_count := p_count + 1;
  END LOOP;
  CLOSE v_cur;
  EXECUTE IMMEDIATE v_sql USING p_month;
  <<outer>>
  FOR r IN (SELECT dept_id FROM pay.departments) LOOP
    WHILE p_count > 1000 LOOP
      p_count := p_count - 1000;
    END LOOP;
    EXIT outer WHEN r.dept_id > 90;
  END LOOP outer;
  DELETE FROM pay.slips WHERE month_no = p_month - 12 RETURNING emp_id INTO v_emp.emp_id;
END close_month;
@
CREATE OR REPLACE FUNCTION pay.bonus (p_emp_id IN INTEGER, p_base IN DECIMAL := 100) RETURN DECIMAL IS
  v_years INTEGER;
BEGIN
  SELECT service_years INTO v_years FROM pay.employees WHERE emp_id = p_emp_id;
  FOR y IN REVERSE 1..v_years LOOP
    IF MOD(y, 5) = 0 THEN
      RETURN p_base * y;
    END IF;
  END LOOP;
  RETURN p_base;
END bonus;
@
CREATE OR REPLACE PROCEDURE pay.archive_all WRAPPED a000000 1 abcd 2 efgh 3 ijkl@
DECLARE
  v_total DECIMAL(14, 2) := 0;
  v_rate DECIMAL(5, 2);
BEGIN
  FOR r IN pay.pkg_payroll.c_dept(10) LOOP
    v_total := v_total + r.salary;
  END LOOP;
  IF v_total > 0 THEN
    pay.pkg_payroll.raise_salary(p_emp_id => 7, p_pct => 2);
  END IF;
  SAVEPOINT before_close ON ROLLBACK RETAIN CURSORS;
  pay.close_month(12, v_rate);
  ROLLBACK TO SAVEPOINT before_close;
END;
@
BEGIN
  NULL;
END;
@
DROP PACKAGE BODY pay.pkg_payroll@
SET SQLCOMPAT DB2@
BEGIN ATOMIC
  DECLARE v_count INTEGER DEFAULT 0;
  DECLARE e_overflow CONDITION FOR SQLSTATE '22003';
  FOR r AS SELECT emp_id FROM pay.employees WHERE active = 0 DO
    SET v_count = v_count + 1;
  END FOR;
  IF v_count > 100 THEN
    SIGNAL SQLSTATE '75001' ('too many inactive employees');
  END IF;
END@
zk7pragma chunk_terminator ';'@
COMMIT;
