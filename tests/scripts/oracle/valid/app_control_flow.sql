-- Control flow in the HR batch code: CASE, labelled loops, GOTO, CONTINUE,
-- exceptions, records and cursor FOR loops.

CREATE OR REPLACE PROCEDURE grade_employees (p_department_id IN NUMBER) IS
  l_grade      VARCHAR2(1);
  l_bonus      NUMBER;
  l_emp        employees%ROWTYPE;
  l_count      PLS_INTEGER := 0;
  l_level      PLS_INTEGER;
  e_no_staff   EXCEPTION;
  CURSOR c_emps (p_dept NUMBER) IS
    SELECT employee_id, last_name, salary, commission_pct, hire_date, job_id
      FROM employees
     WHERE department_id = p_dept
     FOR UPDATE OF salary SKIP LOCKED;
  TYPE emp_info IS RECORD (id employees.employee_id%TYPE, name employees.last_name%TYPE);
  l_info emp_info;
BEGIN
  <<employees_loop>>
  FOR r IN c_emps(p_department_id) LOOP
    l_count := l_count + 1;
    CONTINUE WHEN r.salary IS NULL;

    CASE
      WHEN r.salary >= 15000 THEN l_grade := 'A';
      WHEN r.salary >= 8000 THEN l_grade := 'B';
      WHEN r.salary >= 4000 THEN l_grade := 'C';
      ELSE l_grade := 'D';
    END CASE;

    CASE l_grade
      WHEN 'A' THEN
        l_bonus := r.salary * 0.10;
      WHEN 'B' THEN
        l_bonus := r.salary * 0.05;
      ELSE
        l_bonus := 0;
    END CASE;

    l_bonus := l_bonus + CASE WHEN r.commission_pct IS NOT NULL
                              THEN r.salary * r.commission_pct
                              ELSE 0 END;

    l_level := CASE r.job_id WHEN 'AD_PRES' THEN 1 WHEN 'AD_VP' THEN 2 ELSE 3 END;

    UPDATE employees
       SET bonus = l_bonus, grade = l_grade
     WHERE CURRENT OF c_emps;

    IF l_count >= 1000 THEN
      EXIT employees_loop;
    END IF;
  END LOOP employees_loop;

  IF l_count = 0 THEN
    RAISE e_no_staff;
  END IF;

  l_info.id := 100;
  l_info.name := 'King';
  SELECT * INTO l_emp FROM employees WHERE employee_id = l_info.id;
EXCEPTION
  WHEN e_no_staff THEN
    DBMS_OUTPUT.PUT_LINE('no staff in department ' || p_department_id);
  WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN
    DBMS_OUTPUT.PUT_LINE('lookup failed: ' || SQLERRM);
  WHEN OTHERS THEN
    DBMS_OUTPUT.PUT_LINE(SQLCODE || ' ' || DBMS_UTILITY.FORMAT_ERROR_BACKTRACE);
    RAISE;
END grade_employees;
/

CREATE OR REPLACE PROCEDURE retry_transfer (p_from IN NUMBER, p_to IN NUMBER, p_amount IN NUMBER) IS
  l_attempt  PLS_INTEGER := 0;
  l_balance  accounts.balance%TYPE;
  e_deadlock EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_deadlock, -60);
BEGIN
  <<retry>>
  l_attempt := l_attempt + 1;
  BEGIN
    SAVEPOINT before_transfer;
    SELECT balance INTO l_balance FROM accounts WHERE account_id = p_from FOR UPDATE;
    IF l_balance < p_amount THEN
      GOTO insufficient;
    END IF;
    UPDATE accounts SET balance = balance - p_amount WHERE account_id = p_from;
    UPDATE accounts SET balance = balance + p_amount WHERE account_id = p_to;
    COMMIT;
    GOTO done;
  EXCEPTION
    WHEN e_deadlock THEN
      ROLLBACK TO SAVEPOINT before_transfer;
      IF l_attempt < 3 THEN
        DBMS_LOCK.SLEEP(1);
        GOTO retry;
      END IF;
      RAISE;
  END;

  <<insufficient>>
  RAISE_APPLICATION_ERROR(-20100, 'insufficient funds on account ' || p_from);

  <<done>>
  NULL;
END retry_transfer;
/

DECLARE
  l_total    NUMBER := 0;
  l_i        PLS_INTEGER := 0;
  l_text     VARCHAR2(200);
  l_date     DATE := DATE '2024-01-31';
  l_ts       TIMESTAMP := TIMESTAMP '2024-01-31 10:00:00';
  l_flag     BOOLEAN := TRUE;
  l_interval INTERVAL DAY TO SECOND := INTERVAL '1 12:00:00' DAY TO SECOND;
  l_months   INTERVAL YEAR TO MONTH := INTERVAL '1-6' YEAR TO MONTH;
  TYPE matrix_t IS TABLE OF NUMBER INDEX BY PLS_INTEGER;
  l_m matrix_t;
BEGIN
  <<outer_loop>>
  FOR i IN 1 .. 10 LOOP
    <<inner_loop>>
    FOR j IN REVERSE 1 .. i LOOP
      CONTINUE outer_loop WHEN MOD(i * j, 7) = 0;
      EXIT outer_loop WHEN i * j > 50;
      l_total := l_total + i * j;
    END LOOP inner_loop;
  END LOOP outer_loop;

  WHILE l_i < 10 AND l_flag LOOP
    l_i := l_i + 1;
    IF l_i = 5 THEN
      CONTINUE;
    ELSIF l_i = 8 THEN
      l_flag := FALSE;
    END IF;
    l_m(l_i) := l_i * l_i;
  END LOOP;

  LOOP
    l_i := l_i - 1;
    EXIT WHEN l_i <= 0;
  END LOOP;

  l_text := CASE
              WHEN l_total > 100 THEN 'large'
              WHEN l_total BETWEEN 50 AND 100 THEN 'medium'
              ELSE 'small'
            END;

  DBMS_OUTPUT.PUT_LINE(TO_CHAR(l_date + l_interval, 'YYYY-MM-DD HH24:MI') || ' ' || l_text);
  DBMS_OUTPUT.PUT_LINE(TO_CHAR(ADD_MONTHS(l_date, 18)) || ' ' || TO_CHAR(l_ts + l_months));

  FOR r IN (SELECT department_id, COUNT(*) AS cnt
              FROM employees
             GROUP BY department_id
            HAVING COUNT(*) > 5) LOOP
    DBMS_OUTPUT.PUT_LINE(r.department_id || ': ' || r.cnt);
  END LOOP;

  BEGIN
    l_total := 1 / 0;
  EXCEPTION
    WHEN ZERO_DIVIDE THEN
      l_total := NULL;
    WHEN VALUE_ERROR OR INVALID_NUMBER THEN
      NULL;
  END;

  DECLARE
    l_name  employees.last_name%TYPE;
    l_row   departments%ROWTYPE;
  BEGIN
    SELECT last_name INTO l_name FROM employees WHERE ROWNUM = 1;
    SELECT * INTO l_row FROM departments WHERE department_id = 10;
    l_row.department_name := 'Administration';
    UPDATE departments SET ROW = l_row WHERE department_id = l_row.department_id;
    INSERT INTO departments_copy VALUES l_row;
  EXCEPTION
    WHEN DUP_VAL_ON_INDEX THEN
      DBMS_OUTPUT.PUT_LINE('already copied');
  END;
END;
/

CREATE OR REPLACE FUNCTION safe_to_number (p_text IN VARCHAR2, p_default IN NUMBER DEFAULT NULL)
  RETURN NUMBER
IS
BEGIN
  RETURN TO_NUMBER(p_text);
EXCEPTION
  WHEN VALUE_ERROR THEN
    RETURN p_default;
END safe_to_number;
/

CREATE OR REPLACE PROCEDURE raise_examples (p_code IN PLS_INTEGER) IS
  e_custom EXCEPTION;
BEGIN
  CASE p_code
    WHEN 1 THEN RAISE e_custom;
    WHEN 2 THEN RAISE NO_DATA_FOUND;
    WHEN 3 THEN RAISE_APPLICATION_ERROR(-20003, 'code three', TRUE);
    ELSE NULL;
  END CASE;
EXCEPTION
  WHEN e_custom THEN
    DBMS_OUTPUT.PUT_LINE('custom');
  WHEN CASE_NOT_FOUND THEN
    DBMS_OUTPUT.PUT_LINE('case not found');
END raise_examples;
/
