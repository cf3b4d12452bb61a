-- Billing: a package with its body, an object type, a trigger, a standalone
-- function and the anonymous blocks that drive a monthly run.

CREATE OR REPLACE TYPE money_t AS OBJECT (
  amount    NUMBER(14,2),
  currency  VARCHAR2(3),
  MEMBER FUNCTION add_to (other IN money_t) RETURN money_t,
  MEMBER FUNCTION to_text RETURN VARCHAR2
);
/

CREATE OR REPLACE TYPE BODY money_t AS
  MEMBER FUNCTION add_to (other IN money_t) RETURN money_t IS
  BEGIN
    IF other.currency <> currency THEN
      RAISE_APPLICATION_ERROR(-20010, 'currency mismatch');
    END IF;
    RETURN money_t(amount + other.amount, currency);
  END add_to;

  MEMBER FUNCTION to_text RETURN VARCHAR2 IS
  BEGIN
    RETURN TO_CHAR(amount, 'FM999G999G990D00') || ' ' || currency;
  END to_text;
END;
/

CREATE OR REPLACE PACKAGE billing AS
  c_default_currency CONSTANT VARCHAR2(3) := 'EUR';

  TYPE invoice_rec IS RECORD (
    invoice_id   NUMBER,
    customer_id  NUMBER,
    amount       NUMBER(14,2),
    due_date     DATE
  );
  TYPE invoice_tab IS TABLE OF invoice_rec INDEX BY PLS_INTEGER;

  e_credit_exceeded EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_credit_exceeded, -20100);

  PROCEDURE run_month (p_month IN DATE, p_dry_run IN BOOLEAN DEFAULT FALSE);
  FUNCTION invoice_total (p_invoice_id IN NUMBER) RETURN NUMBER;
  FUNCTION open_invoices (p_customer_id IN NUMBER) RETURN invoice_tab;
  PROCEDURE apply_payment (p_invoice_id IN NUMBER, p_amount IN NUMBER,
                           p_remaining OUT NUMBER);
END billing;
/

CREATE OR REPLACE PACKAGE BODY billing AS
  g_run_id NUMBER;

  CURSOR c_due (p_month DATE) IS
    SELECT o.order_id, o.customer_id, o.total_amount
      FROM orders o
     WHERE o.status = 'SHIPPED'
       AND o.ship_date >= TRUNC(p_month, 'MM')
       AND o.ship_date < ADD_MONTHS(TRUNC(p_month, 'MM'), 1);

  PROCEDURE log_line (p_text IN VARCHAR2) IS
    PRAGMA AUTONOMOUS_TRANSACTION;
  BEGIN
    INSERT INTO billing_log (run_id, logged_at, text)
    VALUES (g_run_id, SYSTIMESTAMP, SUBSTR(p_text, 1, 4000));
    COMMIT;
  END log_line;

  FUNCTION invoice_total (p_invoice_id IN NUMBER) RETURN NUMBER IS
    v_total NUMBER := 0;
  BEGIN
    SELECT NVL(SUM(amount), 0)
      INTO v_total
      FROM invoice_lines
     WHERE invoice_id = p_invoice_id;
    RETURN v_total;
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      RETURN 0;
  END invoice_total;

  FUNCTION open_invoices (p_customer_id IN NUMBER) RETURN invoice_tab IS
    v_result invoice_tab;
    v_index  PLS_INTEGER := 0;
  BEGIN
    FOR r IN (SELECT invoice_id, customer_id, amount, due_date
                FROM invoices
               WHERE customer_id = p_customer_id
                 AND paid_at IS NULL
               ORDER BY due_date) LOOP
      v_index := v_index + 1;
      v_result(v_index).invoice_id := r.invoice_id;
      v_result(v_index).customer_id := r.customer_id;
      v_result(v_index).amount := r.amount;
      v_result(v_index).due_date := r.due_date;
    END LOOP;
    RETURN v_result;
  END open_invoices;

  PROCEDURE apply_payment (p_invoice_id IN NUMBER, p_amount IN NUMBER,
                           p_remaining OUT NUMBER) IS
    v_due NUMBER;
  BEGIN
    SELECT amount - NVL(paid_amount, 0)
      INTO v_due
      FROM invoices
     WHERE invoice_id = p_invoice_id
       FOR UPDATE;
    IF p_amount >= v_due THEN
      UPDATE invoices
         SET paid_amount = amount, paid_at = SYSDATE
       WHERE invoice_id = p_invoice_id;
      p_remaining := p_amount - v_due;
    ELSIF p_amount > 0 THEN
      UPDATE invoices
         SET paid_amount = NVL(paid_amount, 0) + p_amount
       WHERE invoice_id = p_invoice_id;
      p_remaining := 0;
    ELSE
      RAISE VALUE_ERROR;
    END IF;
  END apply_payment;

  PROCEDURE run_month (p_month IN DATE, p_dry_run IN BOOLEAN DEFAULT FALSE) IS
    v_count   PLS_INTEGER := 0;
    v_invoice NUMBER;
    v_limit   NUMBER;
  BEGIN
    SELECT billing_run_seq.NEXTVAL INTO g_run_id FROM dual;
    log_line('run started for ' || TO_CHAR(p_month, 'YYYY-MM'));
    FOR r IN c_due(p_month) LOOP
      SELECT credit_limit INTO v_limit FROM customers WHERE customer_id = r.customer_id;
      IF r.total_amount > v_limit THEN
        log_line('credit exceeded for customer ' || r.customer_id);
        CONTINUE;
      END IF;
      IF NOT p_dry_run THEN
        INSERT INTO invoices (invoice_id, customer_id, amount, due_date)
        VALUES (invoices_seq.NEXTVAL, r.customer_id, r.total_amount, p_month + 30)
        RETURNING invoice_id INTO v_invoice;
        INSERT INTO invoice_lines (invoice_id, order_id, amount)
        VALUES (v_invoice, r.order_id, r.total_amount);
      END IF;
      v_count := v_count + 1;
    END LOOP;
    CASE
      WHEN v_count = 0 THEN log_line('nothing to invoice');
      WHEN v_count < 100 THEN log_line(v_count || ' invoices');
      ELSE log_line('large run: ' || v_count || ' invoices');
    END CASE;
    IF NOT p_dry_run THEN
      COMMIT;
    ELSE
      ROLLBACK;
    END IF;
  EXCEPTION
    WHEN e_credit_exceeded THEN
      log_line('run aborted: ' || SQLERRM);
      ROLLBACK;
      RAISE;
    WHEN OTHERS THEN
      log_line('run failed: ' || SQLERRM);
      ROLLBACK;
      RAISE;
  END run_month;
END billing;
/

CREATE OR REPLACE TRIGGER orders_biu
  BEFORE INSERT OR UPDATE ON orders
  FOR EACH ROW
BEGIN
  IF INSERTING AND :NEW.order_id IS NULL THEN
    :NEW.order_id := orders_seq.NEXTVAL;
  END IF;
  IF UPDATING ('STATUS') AND :NEW.status = 'SHIPPED' AND :NEW.ship_date IS NULL THEN
    :NEW.ship_date := SYSDATE;
  END IF;
END orders_biu;
/

CREATE OR REPLACE FUNCTION working_days (p_from IN DATE, p_to IN DATE)
  RETURN NUMBER
IS
  v_day   DATE := TRUNC(p_from);
  v_count NUMBER := 0;
BEGIN
  WHILE v_day <= TRUNC(p_to) LOOP
    IF TO_CHAR(v_day, 'DY', 'NLS_DATE_LANGUAGE=ENGLISH') NOT IN ('SAT', 'SUN') THEN
      v_count := v_count + 1;
    END IF;
    v_day := v_day + 1;
  END LOOP;
  RETURN v_count;
END working_days;
/

CREATE OR REPLACE PROCEDURE archive_orders (p_before IN DATE) AS
  TYPE id_list IS TABLE OF orders.order_id%TYPE;
  v_ids id_list;
BEGIN
  SELECT order_id BULK COLLECT INTO v_ids
    FROM orders
   WHERE order_date < p_before
     AND status IN ('SHIPPED', 'CANCELLED');
  FORALL i IN 1 .. v_ids.COUNT
    INSERT INTO orders_archive SELECT * FROM orders WHERE order_id = v_ids(i);
  FORALL i IN 1 .. v_ids.COUNT
    DELETE FROM orders WHERE order_id = v_ids(i);
  DBMS_OUTPUT.PUT_LINE(v_ids.COUNT || ' orders archived');
END archive_orders;
/

DECLARE
  v_month DATE := TRUNC(ADD_MONTHS(SYSDATE, -1), 'MM');
  v_left  NUMBER;
  v_open  billing.invoice_tab;
BEGIN
  billing.run_month(v_month, p_dry_run => TRUE);
  v_open := billing.open_invoices(42);
  FOR i IN 1 .. v_open.COUNT LOOP
    billing.apply_payment(v_open(i).invoice_id, 100, v_left);
    EXIT WHEN v_left = 0;
  END LOOP;
  <<retry>>
  FOR attempt IN 1 .. 3 LOOP
    BEGIN
      archive_orders(ADD_MONTHS(SYSDATE, -24));
      EXIT retry;
    EXCEPTION
      WHEN DUP_VAL_ON_INDEX THEN
        DBMS_OUTPUT.PUT_LINE('attempt ' || attempt || ' failed');
    END;
  END LOOP retry;
END;
/

BEGIN
  DBMS_SCHEDULER.CREATE_JOB(job_name        => 'MONTHLY_BILLING',
                            job_type        => 'PLSQL_BLOCK',
                            job_action      => 'BEGIN billing.run_month(SYSDATE); END;',
                            repeat_interval => 'FREQ=MONTHLY;BYMONTHDAY=1',
                            enabled         => TRUE);
END;
/
