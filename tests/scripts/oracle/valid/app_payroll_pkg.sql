-- Payroll: a package whose body uses records of records, collections of
-- records, cursor variables, nested blocks and exception propagation.

CREATE OR REPLACE PACKAGE payroll
IS
  TYPE pay_line IS RECORD (
    code    VARCHAR2(10),
    amount  NUMBER(12,2),
    taxable BOOLEAN := TRUE
  );
  TYPE pay_lines IS TABLE OF pay_line INDEX BY PLS_INTEGER;
  TYPE payslip IS RECORD (
    employee_id  employees.employee_id%TYPE,
    period       DATE,
    lines        pay_lines,
    gross        NUMBER(12,2) := 0,
    net          NUMBER(12,2) := 0
  );
  TYPE payslip_list IS TABLE OF payslip INDEX BY PLS_INTEGER;
  TYPE rate_table IS TABLE OF NUMBER(5,4) INDEX BY VARCHAR2(10);

  c_tax_free CONSTANT NUMBER := 1000;
  g_rates    rate_table;

  e_period_closed EXCEPTION;

  FUNCTION build_payslip (p_employee_id IN NUMBER, p_period IN DATE) RETURN payslip;
  PROCEDURE run (p_period IN DATE, p_department_id IN NUMBER DEFAULT NULL);
  PROCEDURE close_period (p_period IN DATE);
END payroll;
/

CREATE OR REPLACE PACKAGE BODY payroll
IS
  FUNCTION tax_for (p_amount IN NUMBER) RETURN NUMBER
  IS
    l_rate NUMBER;
  BEGIN
    l_rate := CASE
                WHEN p_amount <= c_tax_free THEN 0
                WHEN p_amount <= 5000 THEN g_rates('LOW')
                ELSE g_rates('HIGH')
              END;
    RETURN ROUND(GREATEST(p_amount - c_tax_free, 0) * l_rate, 2);
  END tax_for;

  FUNCTION build_payslip (p_employee_id IN NUMBER, p_period IN DATE) RETURN payslip
  IS
    l_slip    payslip;
    l_taxable NUMBER := 0;
    l_idx     PLS_INTEGER := 0;
  BEGIN
    l_slip.employee_id := p_employee_id;
    l_slip.period := TRUNC(p_period, 'MM');

    FOR c IN (SELECT component_code, amount, taxable_flag
                FROM pay_components
               WHERE employee_id = p_employee_id
                 AND p_period BETWEEN valid_from AND NVL(valid_to, p_period)
               ORDER BY component_code)
    LOOP
      l_idx := l_idx + 1;
      l_slip.lines(l_idx).code := c.component_code;
      l_slip.lines(l_idx).amount := c.amount;
      l_slip.lines(l_idx).taxable := c.taxable_flag = 'Y';
      l_slip.gross := l_slip.gross + c.amount;
      IF l_slip.lines(l_idx).taxable THEN
        l_taxable := l_taxable + c.amount;
      END IF;
    END LOOP;

    l_slip.net := l_slip.gross - tax_for(l_taxable);
    RETURN l_slip;
  END build_payslip;

  PROCEDURE save (p_slip IN payslip)
  IS
  BEGIN
    INSERT INTO payslips (employee_id, period, gross, net)
    VALUES (p_slip.employee_id, p_slip.period, p_slip.gross, p_slip.net);
    FOR i IN 1 .. p_slip.lines.COUNT LOOP
      INSERT INTO payslip_lines (employee_id, period, line_no, code, amount)
      VALUES (p_slip.employee_id, p_slip.period, i, p_slip.lines(i).code, p_slip.lines(i).amount);
    END LOOP;
  END save;

  PROCEDURE run (p_period IN DATE, p_department_id IN NUMBER DEFAULT NULL)
  IS
    l_closed  NUMBER;
    l_slips   payslip_list;
    l_cur     SYS_REFCURSOR;
    l_emp_id  employees.employee_id%TYPE;
  BEGIN
    SELECT COUNT(*) INTO l_closed FROM closed_periods WHERE period = TRUNC(p_period, 'MM');
    IF l_closed > 0 THEN
      RAISE e_period_closed;
    END IF;

    IF p_department_id IS NULL THEN
      OPEN l_cur FOR SELECT employee_id FROM employees WHERE status = 'ACTIVE';
    ELSE
      OPEN l_cur FOR SELECT employee_id FROM employees
                      WHERE status = 'ACTIVE' AND department_id = p_department_id;
    END IF;

    LOOP
      FETCH l_cur INTO l_emp_id;
      EXIT WHEN l_cur%NOTFOUND;
      BEGIN
        l_slips(l_slips.COUNT + 1) := build_payslip(l_emp_id, p_period);
        save(l_slips(l_slips.COUNT));
      EXCEPTION
        WHEN DUP_VAL_ON_INDEX THEN
          DBMS_OUTPUT.PUT_LINE('payslip exists for ' || l_emp_id);
        WHEN OTHERS THEN
          DBMS_OUTPUT.PUT_LINE('employee ' || l_emp_id || ': ' || SQLERRM);
          RAISE;
      END;
    END LOOP;
    CLOSE l_cur;
  EXCEPTION
    WHEN e_period_closed THEN
      RAISE_APPLICATION_ERROR(-20300, 'period ' || TO_CHAR(p_period, 'YYYY-MM') || ' is closed');
  END run;

  PROCEDURE close_period (p_period IN DATE)
  IS
  BEGIN
    INSERT INTO closed_periods (period, closed_at, closed_by)
    VALUES (TRUNC(p_period, 'MM'), SYSDATE, USER);
  EXCEPTION
    WHEN DUP_VAL_ON_INDEX THEN
      NULL;
  END close_period;

BEGIN
  g_rates('LOW') := 0.15;
  g_rates('HIGH') := 0.42;
END payroll;
/

DECLARE
  l_slip payroll.payslip;
BEGIN
  l_slip := payroll.build_payslip(100, SYSDATE);
  DBMS_OUTPUT.PUT_LINE('gross ' || l_slip.gross || ' net ' || l_slip.net);
  IF l_slip.lines.COUNT > 0 THEN
    DBMS_OUTPUT.PUT_LINE('first line ' || l_slip.lines(l_slip.lines.FIRST).code);
  END IF;
  payroll.run(p_period => ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -1));
EXCEPTION
  WHEN payroll.e_period_closed THEN
    DBMS_OUTPUT.PUT_LINE('closed');
END;
/
