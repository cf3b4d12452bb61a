-- File export package: writes the daily order extract for the warehouse.

CREATE OR REPLACE PACKAGE sales_export
AUTHID CURRENT_USER
IS
  PRAGMA SERIALLY_REUSABLE;

  SUBTYPE t_line IS VARCHAR2(32767);
  SUBTYPE t_flag IS PLS_INTEGER RANGE 0 .. 1;

  TYPE t_line_tab IS TABLE OF t_line;

  c_sep CONSTANT CHAR(1) := ';';

  PROCEDURE export_day (p_day IN DATE DEFAULT TRUNC(SYSDATE) - 1, p_dir IN VARCHAR2 := 'SALES_DIR');
  FUNCTION build_line (p_order IN orders%ROWTYPE) RETURN t_line;
  PROCEDURE archive_orders (p_before IN DATE);
END sales_export;
/

CREATE OR REPLACE PACKAGE BODY sales_export
IS
  PRAGMA SERIALLY_REUSABLE;

  g_written PLS_INTEGER := 0;

  FUNCTION quote (p_text IN VARCHAR2) RETURN VARCHAR2
  IS
  BEGIN
    RETURN '"' || REPLACE(p_text, '"', '""') || '"';
  END quote;

  FUNCTION build_line (p_order IN orders%ROWTYPE) RETURN t_line
  IS
    l_line t_line;
  BEGIN
    l_line := p_order.order_id || c_sep
           || TO_CHAR(p_order.order_date, 'YYYY-MM-DD') || c_sep
           || quote(p_order.status) || c_sep
           || TO_CHAR(p_order.total, 'FM9999999990D00', 'NLS_NUMERIC_CHARACTERS=''.,''');
    $IF $$debug_export $THEN
      DBMS_OUTPUT.PUT_LINE('line: ' || l_line);
    $END
    RETURN l_line;
  END build_line;

  PROCEDURE export_day (p_day IN DATE DEFAULT TRUNC(SYSDATE) - 1, p_dir IN VARCHAR2 := 'SALES_DIR')
  IS
    l_file  UTL_FILE.FILE_TYPE;
    l_name  VARCHAR2(100) := 'orders_' || TO_CHAR(p_day, 'YYYYMMDD') || '.csv';
    l_lines t_line_tab := t_line_tab();
    l_clob  CLOB;
    l_order orders%ROWTYPE;

    CURSOR c_orders (cp_day DATE) IS
      SELECT * FROM orders WHERE order_date >= cp_day AND order_date < cp_day + 1 ORDER BY order_id;
  BEGIN
    DBMS_LOB.CREATETEMPORARY(l_clob, TRUE, DBMS_LOB.CALL);
    l_file := UTL_FILE.FOPEN(p_dir, l_name, 'w', 32767);
    UTL_FILE.PUT_LINE(l_file, 'order_id;order_date;status;total');

    OPEN c_orders(p_day);
    LOOP
      FETCH c_orders INTO l_order;
      EXIT WHEN c_orders%NOTFOUND;
      l_lines.EXTEND;
      l_lines(l_lines.LAST) := build_line(l_order);
      UTL_FILE.PUT_LINE(l_file, l_lines(l_lines.LAST));
      DBMS_LOB.WRITEAPPEND(l_clob, LENGTH(l_lines(l_lines.LAST)) + 1, l_lines(l_lines.LAST) || CHR(10));
    END LOOP;
    g_written := g_written + c_orders%ROWCOUNT;
    CLOSE c_orders;

    UTL_FILE.FCLOSE(l_file);

    INSERT INTO export_log (file_name, line_count, content, created_at)
    VALUES (l_name, l_lines.COUNT, l_clob, SYSTIMESTAMP);
    DBMS_LOB.FREETEMPORARY(l_clob);
  EXCEPTION
    WHEN UTL_FILE.INVALID_PATH OR UTL_FILE.INVALID_OPERATION THEN
      IF UTL_FILE.IS_OPEN(l_file) THEN
        UTL_FILE.FCLOSE(l_file);
      END IF;
      RAISE_APPLICATION_ERROR(-20100, 'cannot write ' || l_name || ' to ' || p_dir);
  END export_day;

  PROCEDURE archive_orders (p_before IN DATE)
  IS
    TYPE t_rowid_tab IS TABLE OF ROWID INDEX BY PLS_INTEGER;
    TYPE t_order_tab IS TABLE OF orders%ROWTYPE INDEX BY PLS_INTEGER;
    l_rowids t_rowid_tab;
    l_rows   t_order_tab;
    l_rec    orders%ROWTYPE;
    l_new_id orders.order_id%TYPE;
  BEGIN
    SAVEPOINT before_archive;
    SET TRANSACTION READ WRITE NAME 'archive orders';

    SELECT ROWID, o.* BULK COLLECT INTO l_rowids, l_rows
      FROM orders o WHERE o.order_date < p_before AND o.status = 'CLOSED';
  EXCEPTION
    WHEN OTHERS THEN
      ROLLBACK TO SAVEPOINT before_archive;
      RAISE;
  END archive_orders;

END sales_export;
/

CREATE OR REPLACE PROCEDURE copy_order (p_id IN NUMBER, p_new_id OUT NUMBER)
IS
  l_rec orders%ROWTYPE;
BEGIN
  SELECT * INTO l_rec FROM orders WHERE order_id = p_id;
  l_rec.order_id := order_seq.NEXTVAL;
  l_rec.status   := 'NEW';
  INSERT INTO orders VALUES l_rec RETURNING order_id INTO p_new_id;
  l_rec.total := l_rec.total * 2;
  UPDATE orders SET ROW = l_rec WHERE order_id = p_new_id;
  EXECUTE IMMEDIATE 'UPDATE orders SET total = total + 1 WHERE order_id = :1 RETURNING total INTO :2'
    USING p_new_id RETURNING INTO l_rec.total;
END copy_order;
/

CREATE OR REPLACE FUNCTION order_count (p_status IN VARCHAR2 DEFAULT NULL)
  RETURN PLS_INTEGER
  PARALLEL_ENABLE
IS
  l_n PLS_INTEGER;
BEGIN
  SELECT /*+ PARALLEL(o 4) */ COUNT(*) INTO l_n FROM orders o
   WHERE (p_status IS NULL OR o.status = p_status);
  RETURN l_n;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END order_count;
/
