-- Order management: package specifications and bodies with types, constants,
-- parameterised cursors, overloads, pipelined and deterministic functions,
-- autonomous logging and the usual pragmas.

CREATE OR REPLACE PACKAGE order_types AUTHID DEFINER AS
  c_status_new      CONSTANT VARCHAR2(10) := 'NEW';
  c_status_shipped  CONSTANT VARCHAR2(10) := 'SHIPPED';
  c_status_cancel   CONSTANT VARCHAR2(10) := 'CANCELLED';
  c_max_lines       CONSTANT PLS_INTEGER := 500;
  c_vat_rate        CONSTANT NUMBER(5,4) := 0.19;

  SUBTYPE money_t IS NUMBER(14,2);
  SUBTYPE flag_t IS CHAR(1);
  SUBTYPE short_name_t IS VARCHAR2(30) NOT NULL;

  TYPE order_rec IS RECORD (
    order_id     orders.order_id%TYPE,
    customer_id  orders.customer_id%TYPE,
    order_date   DATE := SYSDATE,
    status       VARCHAR2(10) DEFAULT 'NEW',
    total        money_t
  );
  TYPE order_tab IS TABLE OF order_rec;
  TYPE order_by_id IS TABLE OF order_rec INDEX BY PLS_INTEGER;
  TYPE name_by_code IS TABLE OF VARCHAR2(100) INDEX BY VARCHAR2(30);
  TYPE id_list IS VARRAY(100) OF NUMBER;
  TYPE order_cur IS REF CURSOR RETURN orders%ROWTYPE;
  TYPE any_cur IS REF CURSOR;

  e_order_locked EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_order_locked, -54);
  e_bad_status EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_bad_status, -20001);
END order_types;
/

CREATE OR REPLACE PACKAGE order_api AUTHID CURRENT_USER AS
  CURSOR c_open_orders (p_customer_id IN NUMBER, p_since IN DATE DEFAULT SYSDATE - 30)
    RETURN orders%ROWTYPE;

  FUNCTION get_order (p_order_id IN NUMBER) RETURN order_types.order_rec;
  FUNCTION get_order (p_reference IN VARCHAR2) RETURN order_types.order_rec;

  PROCEDURE create_order (p_customer_id IN  NUMBER,
                          p_order_id    OUT NUMBER,
                          p_status      IN OUT NOCOPY VARCHAR2);
  PROCEDURE cancel_order (p_order_id IN NUMBER, p_reason IN VARCHAR2 := NULL);
  PROCEDURE cancel_order (p_orders IN order_types.id_list);

  FUNCTION order_total (p_order_id IN NUMBER) RETURN NUMBER DETERMINISTIC;
  PRAGMA RESTRICT_REFERENCES (order_total, WNDS, WNPS, RNPS);

  FUNCTION open_orders (p_customer_id IN NUMBER)
    RETURN order_types.order_tab PIPELINED;

  FUNCTION format_amount (p_amount IN NUMBER, p_currency IN VARCHAR2 DEFAULT 'EUR')
    RETURN VARCHAR2 DETERMINISTIC PARALLEL_ENABLE;
END order_api;
/

CREATE OR REPLACE PACKAGE BODY order_api AS
  g_last_order_id  NUMBER;
  g_cache          order_types.order_by_id;

  CURSOR c_open_orders (p_customer_id IN NUMBER, p_since IN DATE DEFAULT SYSDATE - 30)
    RETURN orders%ROWTYPE IS
    SELECT *
      FROM orders o
     WHERE o.customer_id = p_customer_id
       AND o.order_date >= p_since
       AND o.status NOT IN (order_types.c_status_shipped, order_types.c_status_cancel);

  CURSOR c_lines (p_order_id NUMBER) IS
    SELECT l.line_no, l.product_id, l.quantity, l.unit_price,
           l.quantity * l.unit_price AS line_total
      FROM order_lines l
     WHERE l.order_id = p_order_id
     ORDER BY l.line_no;

  PROCEDURE log_event (p_order_id IN NUMBER, p_text IN VARCHAR2) IS
    PRAGMA AUTONOMOUS_TRANSACTION;
  BEGIN
    INSERT INTO order_log (log_id, order_id, logged_at, message, logged_by)
    VALUES (order_log_seq.NEXTVAL, p_order_id, SYSTIMESTAMP, SUBSTR(p_text, 1, 4000), USER);
    COMMIT;
  EXCEPTION
    WHEN OTHERS THEN
      ROLLBACK;
  END log_event;

  FUNCTION get_order (p_order_id IN NUMBER) RETURN order_types.order_rec IS
    l_rec order_types.order_rec;
  BEGIN
    IF g_cache.EXISTS(p_order_id) THEN
      RETURN g_cache(p_order_id);
    END IF;
    SELECT o.order_id, o.customer_id, o.order_date, o.status, o.total_amount
      INTO l_rec
      FROM orders o
     WHERE o.order_id = p_order_id;
    g_cache(p_order_id) := l_rec;
    RETURN l_rec;
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      RETURN NULL;
  END get_order;

  FUNCTION get_order (p_reference IN VARCHAR2) RETURN order_types.order_rec IS
    l_id orders.order_id%TYPE;
  BEGIN
    SELECT order_id INTO l_id FROM orders WHERE reference = UPPER(TRIM(p_reference));
    RETURN get_order(l_id);
  END get_order;

  PROCEDURE create_order (p_customer_id IN  NUMBER,
                          p_order_id    OUT NUMBER,
                          p_status      IN OUT NOCOPY VARCHAR2) IS
    l_credit customers.credit_limit%TYPE;
  BEGIN
    SELECT credit_limit INTO l_credit
      FROM customers
     WHERE customer_id = p_customer_id
       FOR UPDATE OF credit_limit NOWAIT;

    INSERT INTO orders (order_id, customer_id, order_date, status, total_amount)
    VALUES (orders_seq.NEXTVAL, p_customer_id, SYSDATE, order_types.c_status_new, 0)
    RETURNING order_id INTO p_order_id;

    g_last_order_id := p_order_id;
    p_status := order_types.c_status_new;
    log_event(p_order_id, 'created for customer ' || p_customer_id);
  EXCEPTION
    WHEN order_types.e_order_locked THEN
      p_status := 'LOCKED';
    WHEN NO_DATA_FOUND THEN
      RAISE_APPLICATION_ERROR(-20002, 'Unknown customer ' || p_customer_id);
  END create_order;

  PROCEDURE cancel_order (p_order_id IN NUMBER, p_reason IN VARCHAR2 := NULL) IS
  BEGIN
    UPDATE orders
       SET status = order_types.c_status_cancel,
           cancel_reason = NVL(p_reason, 'not given'),
           last_update = SYSDATE
     WHERE order_id = p_order_id
       AND status <> order_types.c_status_shipped;
    IF SQL%ROWCOUNT = 0 THEN
      RAISE order_types.e_bad_status;
    END IF;
    g_cache.DELETE(p_order_id);
    log_event(p_order_id, 'cancelled: ' || p_reason);
  END cancel_order;

  PROCEDURE cancel_order (p_orders IN order_types.id_list) IS
  BEGIN
    FOR i IN 1 .. p_orders.COUNT LOOP
      cancel_order(p_order_id => p_orders(i), p_reason => 'bulk cancel');
    END LOOP;
  END cancel_order;

  FUNCTION order_total (p_order_id IN NUMBER) RETURN NUMBER DETERMINISTIC IS
    l_total NUMBER := 0;
  BEGIN
    FOR r IN c_lines(p_order_id) LOOP
      l_total := l_total + r.line_total;
    END LOOP;
    RETURN ROUND(l_total * (1 + order_types.c_vat_rate), 2);
  END order_total;

  FUNCTION open_orders (p_customer_id IN NUMBER)
    RETURN order_types.order_tab PIPELINED IS
    l_rec order_types.order_rec;
  BEGIN
    FOR r IN c_open_orders(p_customer_id) LOOP
      l_rec.order_id    := r.order_id;
      l_rec.customer_id := r.customer_id;
      l_rec.order_date  := r.order_date;
      l_rec.status      := r.status;
      l_rec.total       := r.total_amount;
      PIPE ROW (l_rec);
    END LOOP;
    RETURN;
  END open_orders;

  FUNCTION format_amount (p_amount IN NUMBER, p_currency IN VARCHAR2 DEFAULT 'EUR')
    RETURN VARCHAR2 DETERMINISTIC PARALLEL_ENABLE IS
  BEGIN
    RETURN TO_CHAR(p_amount, 'FM999G999G990D00') || ' ' || p_currency;
  END format_amount;

BEGIN
  g_last_order_id := NULL;
END order_api;
/

CREATE OR REPLACE PACKAGE session_state IS
  PRAGMA SERIALLY_REUSABLE;
  g_user_name   VARCHAR2(30);
  g_batch_size  PLS_INTEGER := 1000;
  PROCEDURE init (p_user IN VARCHAR2);
END session_state;
/

CREATE OR REPLACE PACKAGE BODY session_state IS
  PRAGMA SERIALLY_REUSABLE;
  PROCEDURE init (p_user IN VARCHAR2) IS
  BEGIN
    g_user_name := p_user;
  END init;
END session_state;
/

CREATE OR REPLACE PACKAGE stats_util AS
  TYPE number_tab IS TABLE OF NUMBER;
  TYPE stat_row IS RECORD (name VARCHAR2(30), value NUMBER);
  TYPE stat_tab IS TABLE OF stat_row;

  FUNCTION median (p_values IN number_tab) RETURN NUMBER;
  FUNCTION split (p_list IN VARCHAR2, p_sep IN VARCHAR2 DEFAULT ',')
    RETURN sys.odcivarchar2list PIPELINED;
  FUNCTION summary (p_cur IN SYS_REFCURSOR) RETURN stat_tab PIPELINED;
END stats_util;
/

CREATE OR REPLACE PACKAGE BODY stats_util AS
  FUNCTION median (p_values IN number_tab) RETURN NUMBER IS
    l_sorted number_tab;
    l_count  PLS_INTEGER;
  BEGIN
    IF p_values IS NULL OR p_values.COUNT = 0 THEN
      RETURN NULL;
    END IF;
    SELECT COLUMN_VALUE BULK COLLECT INTO l_sorted
      FROM TABLE(p_values)
     ORDER BY COLUMN_VALUE;
    l_count := l_sorted.COUNT;
    IF MOD(l_count, 2) = 1 THEN
      RETURN l_sorted((l_count + 1) / 2);
    ELSE
      RETURN (l_sorted(l_count / 2) + l_sorted(l_count / 2 + 1)) / 2;
    END IF;
  END median;

  FUNCTION split (p_list IN VARCHAR2, p_sep IN VARCHAR2 DEFAULT ',')
    RETURN sys.odcivarchar2list PIPELINED IS
    l_start PLS_INTEGER := 1;
    l_pos   PLS_INTEGER;
  BEGIN
    IF p_list IS NULL THEN
      RETURN;
    END IF;
    LOOP
      l_pos := INSTR(p_list, p_sep, l_start);
      IF l_pos = 0 THEN
        PIPE ROW (SUBSTR(p_list, l_start));
        EXIT;
      END IF;
      PIPE ROW (SUBSTR(p_list, l_start, l_pos - l_start));
      l_start := l_pos + LENGTH(p_sep);
    END LOOP;
    RETURN;
  END split;

  FUNCTION summary (p_cur IN SYS_REFCURSOR) RETURN stat_tab PIPELINED IS
    l_value NUMBER;
    l_sum   NUMBER := 0;
    l_n     PLS_INTEGER := 0;
    l_row   stat_row;
  BEGIN
    LOOP
      FETCH p_cur INTO l_value;
      EXIT WHEN p_cur%NOTFOUND;
      l_sum := l_sum + l_value;
      l_n := l_n + 1;
    END LOOP;
    CLOSE p_cur;
    l_row.name := 'count';
    l_row.value := l_n;
    PIPE ROW (l_row);
    l_row.name := 'sum';
    l_row.value := l_sum;
    PIPE ROW (l_row);
    RETURN;
  END summary;
END stats_util;
/

CREATE OR REPLACE FUNCTION business_days_between (p_from IN DATE, p_to IN DATE)
  RETURN PLS_INTEGER DETERMINISTIC
IS
  l_days PLS_INTEGER := 0;
  l_day  DATE := TRUNC(p_from);
BEGIN
  WHILE l_day < TRUNC(p_to) LOOP
    IF TO_CHAR(l_day, 'DY', 'NLS_DATE_LANGUAGE=ENGLISH') NOT IN ('SAT', 'SUN') THEN
      l_days := l_days + 1;
    END IF;
    l_day := l_day + 1;
  END LOOP;
  RETURN l_days;
END business_days_between;
/

CREATE OR REPLACE PROCEDURE purge_order_log (p_keep_days IN PLS_INTEGER DEFAULT 90)
  AUTHID DEFINER
AS
  PRAGMA AUTONOMOUS_TRANSACTION;
  l_deleted PLS_INTEGER;
BEGIN
  DELETE FROM order_log WHERE logged_at < SYSTIMESTAMP - NUMTODSINTERVAL(p_keep_days, 'DAY');
  l_deleted := SQL%ROWCOUNT;
  COMMIT;
  DBMS_OUTPUT.PUT_LINE('purged ' || l_deleted || ' rows');
END purge_order_log;
/

SELECT * FROM TABLE(order_api.open_orders(1001));

SELECT COLUMN_VALUE AS item FROM TABLE(stats_util.split('a,b,c'));

SELECT s.name, s.value
  FROM TABLE(stats_util.summary(CURSOR(SELECT total_amount FROM orders))) s;
