-- Inventory: stock movements, reservations and the reorder job.

CREATE OR REPLACE PACKAGE inventory_pkg AS
  TYPE stock_rec IS RECORD (
    product_id   NUMBER(10),
    warehouse_id NUMBER(6),
    quantity     NUMBER(12,3) := 0,
    reserved     NUMBER(12,3) := 0,
    location     VARCHAR2(20)
  );
  TYPE stock_tab IS TABLE OF stock_rec INDEX BY BINARY_INTEGER;
  TYPE movement_rec IS RECORD (
    movement_id  NUMBER,
    kind         VARCHAR2(10),
    stock        stock_rec,
    moved_at     TIMESTAMP WITH TIME ZONE,
    comments     VARCHAR2(4000)
  );
  TYPE movement_cur IS REF CURSOR RETURN movement_rec;
  TYPE warehouse_set IS TABLE OF BOOLEAN INDEX BY VARCHAR2(10);

  g_default_warehouse NUMBER(6) := 1;
  g_trace             BOOLEAN := FALSE;

  e_out_of_stock EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_out_of_stock, -20200);

  FUNCTION available (p_product_id IN NUMBER, p_warehouse_id IN NUMBER DEFAULT NULL) RETURN NUMBER;
  PROCEDURE reserve (p_product_id IN NUMBER, p_quantity IN NUMBER, p_order_id IN NUMBER);
  PROCEDURE release (p_order_id IN NUMBER);
  PROCEDURE move_stock (p_product_id IN NUMBER, p_from IN NUMBER, p_to IN NUMBER, p_quantity IN NUMBER);
  FUNCTION movements (p_product_id IN NUMBER, p_since IN DATE) RETURN movement_cur;
  PROCEDURE reorder_job;
END inventory_pkg;
/

CREATE OR REPLACE PACKAGE BODY inventory_pkg AS

  PROCEDURE trace (p_text IN VARCHAR2) IS
  BEGIN
    IF g_trace THEN
      DBMS_OUTPUT.PUT_LINE(TO_CHAR(SYSTIMESTAMP, 'HH24:MI:SS.FF3') || ' ' || p_text);
    END IF;
  END trace;

  FUNCTION available (p_product_id IN NUMBER, p_warehouse_id IN NUMBER DEFAULT NULL) RETURN NUMBER IS
    l_available NUMBER;
  BEGIN
    SELECT NVL(SUM(s.quantity - s.reserved), 0)
      INTO l_available
      FROM stock s
     WHERE s.product_id = p_product_id
       AND (p_warehouse_id IS NULL OR s.warehouse_id = p_warehouse_id);
    RETURN l_available;
  END available;

  PROCEDURE reserve (p_product_id IN NUMBER, p_quantity IN NUMBER, p_order_id IN NUMBER) IS
    l_left  NUMBER := p_quantity;
    l_take  NUMBER;
  BEGIN
    IF available(p_product_id) < p_quantity THEN
      RAISE_APPLICATION_ERROR(-20200, 'product ' || p_product_id || ' is out of stock');
    END IF;
    FOR s IN (SELECT s.ROWID AS rid, s.warehouse_id, s.quantity - s.reserved AS free
                FROM stock s
               WHERE s.product_id = p_product_id
                 AND s.quantity > s.reserved
               ORDER BY s.warehouse_id
                 FOR UPDATE) LOOP
      l_take := LEAST(s.free, l_left);
      UPDATE stock SET reserved = reserved + l_take WHERE ROWID = s.rid;
      INSERT INTO reservations (order_id, product_id, warehouse_id, quantity)
      VALUES (p_order_id, p_product_id, s.warehouse_id, l_take);
      l_left := l_left - l_take;
      EXIT WHEN l_left <= 0;
    END LOOP;
    trace('reserved ' || p_quantity || ' of ' || p_product_id);
  END reserve;

  PROCEDURE release (p_order_id IN NUMBER) IS
  BEGIN
    FOR r IN (SELECT product_id, warehouse_id, quantity FROM reservations WHERE order_id = p_order_id) LOOP
      UPDATE stock
         SET reserved = GREATEST(reserved - r.quantity, 0)
       WHERE product_id = r.product_id
         AND warehouse_id = r.warehouse_id;
    END LOOP;
    DELETE FROM reservations WHERE order_id = p_order_id;
  END release;

  PROCEDURE move_stock (p_product_id IN NUMBER, p_from IN NUMBER, p_to IN NUMBER, p_quantity IN NUMBER) IS
    l_from stock%ROWTYPE;
  BEGIN
    SELECT * INTO l_from
      FROM stock
     WHERE product_id = p_product_id AND warehouse_id = p_from
       FOR UPDATE;
    IF l_from.quantity - l_from.reserved < p_quantity THEN
      RAISE e_out_of_stock;
    END IF;
    UPDATE stock SET quantity = quantity - p_quantity
     WHERE product_id = p_product_id AND warehouse_id = p_from;
    MERGE INTO stock t
    USING (SELECT p_product_id AS product_id, p_to AS warehouse_id FROM dual) s
       ON (t.product_id = s.product_id AND t.warehouse_id = s.warehouse_id)
     WHEN MATCHED THEN UPDATE SET t.quantity = t.quantity + p_quantity
     WHEN NOT MATCHED THEN INSERT (product_id, warehouse_id, quantity, reserved)
                           VALUES (s.product_id, s.warehouse_id, p_quantity, 0);
    INSERT INTO stock_movements (movement_id, product_id, from_warehouse, to_warehouse, quantity, moved_at)
    VALUES (stock_movements_seq.NEXTVAL, p_product_id, p_from, p_to, p_quantity, SYSTIMESTAMP);
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      RAISE e_out_of_stock;
  END move_stock;

  FUNCTION movements (p_product_id IN NUMBER, p_since IN DATE) RETURN movement_cur IS
    l_cur movement_cur;
  BEGIN
    OPEN l_cur FOR
      SELECT m.movement_id, 'MOVE', m.product_id, m.to_warehouse, m.quantity, 0, NULL,
             m.moved_at, NULL
        FROM stock_movements m
       WHERE m.product_id = p_product_id
         AND m.moved_at >= p_since;
    RETURN l_cur;
  END movements;

  PROCEDURE reorder_job IS
    CURSOR c_low IS
      SELECT p.product_id, p.name, p.reorder_level, p.reorder_qty, s.total
        FROM products p
        JOIN (SELECT product_id, SUM(quantity) AS total FROM stock GROUP BY product_id) s
          ON s.product_id = p.product_id
       WHERE s.total < p.reorder_level;
    l_low c_low%ROWTYPE;
    l_po  NUMBER;
  BEGIN
    OPEN c_low;
    LOOP
      FETCH c_low INTO l_low;
      EXIT WHEN c_low%NOTFOUND;
      INSERT INTO purchase_orders (po_id, product_id, quantity, status, created_at)
      VALUES (po_seq.NEXTVAL, l_low.product_id, l_low.reorder_qty, 'DRAFT', SYSDATE)
      RETURNING po_id INTO l_po;
      trace('reorder ' || l_low.name || ' as ' || l_po);
    END LOOP;
    trace(c_low%ROWCOUNT || ' products reordered');
    CLOSE c_low;
    COMMIT;
  END reorder_job;

END inventory_pkg;
/

BEGIN
  DBMS_SCHEDULER.CREATE_JOB(
    job_name        => 'INVENTORY_REORDER',
    job_type        => 'PLSQL_BLOCK',
    job_action      => 'BEGIN inventory_pkg.reorder_job; END;',
    start_date      => SYSTIMESTAMP,
    repeat_interval => 'FREQ=DAILY;BYHOUR=2',
    enabled         => TRUE,
    comments        => 'nightly reorder');
END;
/

DECLARE
  l_job BINARY_INTEGER;
BEGIN
  DBMS_JOB.SUBMIT(l_job, 'inventory_pkg.reorder_job;', TRUNC(SYSDATE) + 1 + 2/24, 'TRUNC(SYSDATE) + 1 + 2/24');
  COMMIT;
END;
/

DECLARE
  l_cur   inventory_pkg.movement_cur;
  l_rec   inventory_pkg.movement_rec;
  l_seen  inventory_pkg.warehouse_set;
  l_key   VARCHAR2(10);
BEGIN
  l_cur := inventory_pkg.movements(p_product_id => 100, p_since => SYSDATE - 7);
  LOOP
    FETCH l_cur INTO l_rec;
    EXIT WHEN l_cur%NOTFOUND;
    l_seen(TO_CHAR(l_rec.stock.warehouse_id)) := TRUE;
  END LOOP;
  CLOSE l_cur;
  l_key := l_seen.FIRST;
  WHILE l_key IS NOT NULL LOOP
    DBMS_OUTPUT.PUT_LINE('warehouse ' || l_key);
    l_key := l_seen.NEXT(l_key);
  END LOOP;
END;
/

ALTER PACKAGE inventory_pkg COMPILE BODY;

ALTER PACKAGE inventory_pkg COMPILE DEBUG PACKAGE;

ALTER PROCEDURE load_staged_orders COMPILE REUSE SETTINGS;

ALTER FUNCTION count_rows COMPILE;

DROP PACKAGE BODY inventory_pkg;

DROP PACKAGE inventory_pkg;

DROP PROCEDURE purge_order_log;

DROP FUNCTION business_days_between;

DROP TYPE circle_t FORCE;

DROP TYPE BODY person_t;
