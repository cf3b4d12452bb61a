-- Bulk processing and dynamic SQL in the nightly load jobs.

CREATE OR REPLACE PROCEDURE load_staged_orders (p_batch_size IN PLS_INTEGER DEFAULT 500) IS
  CURSOR c_stage IS
    SELECT s.order_id, s.customer_id, s.order_date, s.amount, s.status
      FROM stage_orders s
     WHERE s.processed = 'N'
     ORDER BY s.order_id;

  TYPE stage_tab IS TABLE OF c_stage%ROWTYPE;
  TYPE id_tab IS TABLE OF stage_orders.order_id%TYPE INDEX BY PLS_INTEGER;

  l_rows     stage_tab;
  l_ids      id_tab;
  l_errors   PLS_INTEGER;
  e_dml_errors EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_dml_errors, -24381);
BEGIN
  OPEN c_stage;
  LOOP
    FETCH c_stage BULK COLLECT INTO l_rows LIMIT p_batch_size;
    EXIT WHEN l_rows.COUNT = 0;

    BEGIN
      FORALL i IN 1 .. l_rows.COUNT SAVE EXCEPTIONS
        INSERT INTO orders (order_id, customer_id, order_date, total_amount, status)
        VALUES (l_rows(i).order_id, l_rows(i).customer_id, l_rows(i).order_date,
                l_rows(i).amount, l_rows(i).status);
    EXCEPTION
      WHEN e_dml_errors THEN
        l_errors := SQL%BULK_EXCEPTIONS.COUNT;
        FOR j IN 1 .. l_errors LOOP
          INSERT INTO load_errors (order_id, error_code, error_text, logged_at)
          VALUES (l_rows(SQL%BULK_EXCEPTIONS(j).ERROR_INDEX).order_id,
                  SQL%BULK_EXCEPTIONS(j).ERROR_CODE,
                  SQLERRM(-SQL%BULK_EXCEPTIONS(j).ERROR_CODE),
                  SYSDATE);
        END LOOP;
    END;

    FOR i IN 1 .. l_rows.COUNT LOOP
      l_ids(i) := l_rows(i).order_id;
    END LOOP;

    FORALL i IN INDICES OF l_ids
      UPDATE stage_orders SET processed = 'Y' WHERE order_id = l_ids(i);

    DBMS_OUTPUT.PUT_LINE(SQL%ROWCOUNT || ' staged rows marked');
    FOR i IN 1 .. l_ids.COUNT LOOP
      IF SQL%BULK_ROWCOUNT(i) = 0 THEN
        DBMS_OUTPUT.PUT_LINE('order ' || l_ids(i) || ' not marked');
      END IF;
    END LOOP;
    l_ids.DELETE;
    COMMIT;
  END LOOP;
  CLOSE c_stage;
EXCEPTION
  WHEN OTHERS THEN
    IF c_stage%ISOPEN THEN
      CLOSE c_stage;
    END IF;
    ROLLBACK;
    RAISE;
END load_staged_orders;
/

CREATE OR REPLACE PROCEDURE reprice_products (p_category IN VARCHAR2, p_pct IN NUMBER) IS
  TYPE product_ids IS TABLE OF products.product_id%TYPE;
  TYPE prices IS TABLE OF products.list_price%TYPE;
  TYPE pick_tab IS TABLE OF PLS_INTEGER INDEX BY PLS_INTEGER;
  l_ids     product_ids;
  l_prices  prices;
  l_new     prices;
  l_pick    pick_tab;
BEGIN
  SELECT product_id, list_price
    BULK COLLECT INTO l_ids, l_prices
    FROM products
   WHERE category = p_category;

  FOR i IN 1 .. l_ids.COUNT LOOP
    IF l_prices(i) > 100 THEN
      l_pick(l_pick.COUNT + 1) := i;
    END IF;
  END LOOP;

  FORALL k IN VALUES OF l_pick
    UPDATE products
       SET list_price = list_price * (1 + p_pct / 100)
     WHERE product_id = l_ids(k)
    RETURNING list_price BULK COLLECT INTO l_new;

  FORALL i IN l_ids.FIRST .. l_ids.LAST
    DELETE FROM price_cache WHERE product_id = l_ids(i);
END reprice_products;
/

CREATE OR REPLACE FUNCTION count_rows (p_table IN VARCHAR2, p_where IN VARCHAR2 DEFAULT NULL)
  RETURN NUMBER
IS
  l_sql   VARCHAR2(4000);
  l_count NUMBER;
BEGIN
  l_sql := 'SELECT COUNT(*) FROM ' || DBMS_ASSERT.SQL_OBJECT_NAME(p_table);
  IF p_where IS NOT NULL THEN
    l_sql := l_sql || ' WHERE ' || p_where;
  END IF;
  EXECUTE IMMEDIATE l_sql INTO l_count;
  RETURN l_count;
END count_rows;
/

CREATE OR REPLACE PROCEDURE dynamic_examples (p_customer_id IN NUMBER) IS
  TYPE order_cur_t IS REF CURSOR;
  l_cur        order_cur_t;
  l_rc         SYS_REFCURSOR;
  l_order_id   NUMBER;
  l_total      NUMBER;
  l_status     VARCHAR2(20);
  l_name       customers.name%TYPE;
  l_ids        DBMS_SQL.NUMBER_TABLE;
  l_sql        VARCHAR2(2000);
  l_cursor_id  INTEGER;
  l_rows       INTEGER;
  l_desc       DBMS_SQL.DESC_TAB;
  l_col_count  INTEGER;
BEGIN
  EXECUTE IMMEDIATE 'TRUNCATE TABLE tmp_order_totals';

  EXECUTE IMMEDIATE
    'INSERT INTO tmp_order_totals (customer_id, total) ' ||
    'SELECT customer_id, SUM(total_amount) FROM orders WHERE customer_id = :cid GROUP BY customer_id'
    USING p_customer_id;

  EXECUTE IMMEDIATE 'SELECT name FROM customers WHERE customer_id = :1'
    INTO l_name USING IN p_customer_id;

  EXECUTE IMMEDIATE
    'UPDATE orders SET status = :s WHERE order_id = :id RETURNING total_amount INTO :t'
    USING 'HOLD', 42 RETURNING INTO l_total;

  EXECUTE IMMEDIATE 'BEGIN order_api.create_order(:c, :o, :s); END;'
    USING IN p_customer_id, OUT l_order_id, IN OUT l_status;

  EXECUTE IMMEDIATE 'SELECT order_id FROM orders WHERE customer_id = :c'
    BULK COLLECT INTO l_ids USING p_customer_id;

  OPEN l_cur FOR
    SELECT order_id, total_amount FROM orders WHERE customer_id = p_customer_id;
  LOOP
    FETCH l_cur INTO l_order_id, l_total;
    EXIT WHEN l_cur%NOTFOUND;
    DBMS_OUTPUT.PUT_LINE(l_order_id || ' ' || l_total);
  END LOOP;
  CLOSE l_cur;

  l_sql := 'SELECT order_id, status FROM orders WHERE customer_id = :c AND order_date > :d';
  OPEN l_rc FOR l_sql USING p_customer_id, SYSDATE - 7;
  FETCH l_rc INTO l_order_id, l_status;
  CLOSE l_rc;

  l_cursor_id := DBMS_SQL.OPEN_CURSOR;
  DBMS_SQL.PARSE(l_cursor_id, 'SELECT order_id, status FROM orders WHERE customer_id = :c', DBMS_SQL.NATIVE);
  DBMS_SQL.BIND_VARIABLE(l_cursor_id, ':c', p_customer_id);
  DBMS_SQL.DESCRIBE_COLUMNS(l_cursor_id, l_col_count, l_desc);
  DBMS_SQL.DEFINE_COLUMN(l_cursor_id, 1, l_order_id);
  DBMS_SQL.DEFINE_COLUMN(l_cursor_id, 2, l_status, 20);
  l_rows := DBMS_SQL.EXECUTE(l_cursor_id);
  WHILE DBMS_SQL.FETCH_ROWS(l_cursor_id) > 0 LOOP
    DBMS_SQL.COLUMN_VALUE(l_cursor_id, 1, l_order_id);
    DBMS_SQL.COLUMN_VALUE(l_cursor_id, 2, l_status);
  END LOOP;
  DBMS_SQL.CLOSE_CURSOR(l_cursor_id);
EXCEPTION
  WHEN OTHERS THEN
    IF DBMS_SQL.IS_OPEN(l_cursor_id) THEN
      DBMS_SQL.CLOSE_CURSOR(l_cursor_id);
    END IF;
    RAISE;
END dynamic_examples;
/

DECLARE
  TYPE emp_tab IS TABLE OF employees%ROWTYPE INDEX BY PLS_INTEGER;
  TYPE name_tab IS TABLE OF employees.last_name%TYPE;
  l_emps   emp_tab;
  l_names  name_tab;
  l_cur    SYS_REFCURSOR;
BEGIN
  SELECT * BULK COLLECT INTO l_emps FROM employees WHERE department_id = 50;

  DELETE FROM employees
   WHERE department_id = 99
  RETURNING last_name BULK COLLECT INTO l_names;

  OPEN l_cur FOR 'SELECT last_name FROM employees WHERE salary > :s' USING 10000;
  FETCH l_cur BULK COLLECT INTO l_names LIMIT 100;
  CLOSE l_cur;

  FOR i IN 1 .. l_names.COUNT LOOP
    DBMS_OUTPUT.PUT_LINE(l_names(i));
  END LOOP;

  FORALL i IN l_emps.FIRST .. l_emps.LAST
    INSERT INTO employees_hist VALUES l_emps(i);

  FORALL i IN INDICES OF l_emps BETWEEN 1 AND 10
    UPDATE employees SET ROW = l_emps(i) WHERE employee_id = l_emps(i).employee_id;
END;
/

-- Bulk binds over several collections with indexed records.

DECLARE
  PRAGMA AUTONOMOUS_TRANSACTION;
  TYPE emp_by_dept IS TABLE OF employees%ROWTYPE INDEX BY VARCHAR2(30);
  TYPE emp_by_id IS TABLE OF employees%ROWTYPE INDEX BY employees.email%TYPE;
  TYPE limited IS VARRAY(10) OF NUMBER NOT NULL;
  TYPE nn_tab IS TABLE OF NUMBER NOT NULL;
  TYPE rec IS RECORD (emp employees%ROWTYPE, dept departments.department_name%TYPE, n NUMBER NOT NULL := 0);
  TYPE rec_tab IS TABLE OF rec INDEX BY PLS_INTEGER;
  l_x NUMBER := NULL;
  c_five CONSTANT NUMBER NOT NULL := 5;
  l_ids DBMS_SQL.NUMBER_TABLE;
  l_names DBMS_SQL.VARCHAR2_TABLE;
  l_dates DBMS_SQL.DATE_TABLE;
  l_map emp_by_dept;
  l_recs rec_tab;
  l_idx DBMS_SQL.NUMBER_TABLE;
  CURSOR c IS SELECT employee_id, last_name, hire_date FROM employees;
  e_bulk EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_bulk, -24381);
BEGIN
  OPEN c;
  FETCH c BULK COLLECT INTO l_ids, l_names, l_dates LIMIT 100;
  CLOSE c;
  FORALL i IN 1 .. l_ids.COUNT SAVE EXCEPTIONS
    INSERT INTO emp_copy (employee_id, last_name, hire_date) VALUES (l_ids(i), l_names(i), l_dates(i));
  FORALL i IN VALUES OF l_idx
    DELETE FROM emp_copy WHERE employee_id = l_ids(i);
  l_recs(l_recs.COUNT + 1).n := 1;
  l_recs(NVL(l_recs.LAST, 0) + 1).dept := 'IT';
  l_recs(1).emp.salary := 100;
  l_map('IT').last_name := 'King';
  IF l_map.EXISTS('IT') AND l_map('IT').last_name = 'King' THEN
    l_map.DELETE('IT');
  END IF;
  FOR i IN 1 .. CEIL(l_ids.COUNT / 2) LOOP
    l_x := NVL(l_x, 0) + l_ids(i);
  END LOOP;
  COMMIT;
EXCEPTION
  WHEN e_bulk THEN
    FOR j IN 1 .. SQL%BULK_EXCEPTIONS.COUNT LOOP
      DBMS_OUTPUT.PUT_LINE(SQL%BULK_EXCEPTIONS(j).ERROR_INDEX || ': ' || SQLERRM(-1 * SQL%BULK_EXCEPTIONS(j).ERROR_CODE));
    END LOOP;
    ROLLBACK;
  WHEN OTHERS THEN
    DBMS_OUTPUT.PUT_LINE(DBMS_UTILITY.FORMAT_ERROR_STACK || DBMS_UTILITY.FORMAT_CALL_STACK);
    BEGIN
      ROLLBACK;
    EXCEPTION
      WHEN OTHERS THEN NULL;
    END;
    RAISE order_types.e_bad_status;
END;
/
