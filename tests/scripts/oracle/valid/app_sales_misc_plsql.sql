-- Triggers, utilities and ad-hoc maintenance for the SALES schema.

CREATE OR REPLACE TRIGGER orders_biu
  BEFORE INSERT OR UPDATE OF status, total ON orders
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW
  WHEN (n.total IS NOT NULL)
DECLARE
  l_limit customers.credit_limit%TYPE;
BEGIN
  IF INSERTING THEN
    :n.status := NVL(:n.status, 'NEW');
  ELSIF UPDATING('STATUS') AND :o.status = 'CLOSED' THEN
    RAISE_APPLICATION_ERROR(-20001, 'closed orders cannot change');
  END IF;
  SELECT credit_limit INTO l_limit FROM customers WHERE customer_id = :n.customer_id;
  IF :n.total > l_limit THEN
    :n.status := 'HOLD';
  END IF;
END orders_biu;
/

CREATE OR REPLACE TRIGGER order_lines_audit
  FOR INSERT OR UPDATE OR DELETE ON order_lines
  COMPOUND TRIGGER
  TYPE t_ids IS TABLE OF order_lines.order_id%TYPE;
  g_ids t_ids := t_ids();

  AFTER EACH ROW IS
  BEGIN
    g_ids.EXTEND;
    g_ids(g_ids.LAST) := NVL(:new.order_id, :old.order_id);
  END AFTER EACH ROW;

  AFTER STATEMENT IS
  BEGIN
    FORALL i IN 1 .. g_ids.COUNT
      UPDATE orders o
         SET o.total = (SELECT SUM(qty * unit_price) FROM order_lines l WHERE l.order_id = o.order_id)
       WHERE o.order_id = g_ids(i);
  END AFTER STATEMENT;
END order_lines_audit;
/

CREATE OR REPLACE TRIGGER sales_ddl_guard
  BEFORE DROP OR TRUNCATE ON SCHEMA
BEGIN
  IF ORA_DICT_OBJ_NAME IN ('ORDERS', 'CUSTOMERS') THEN
    RAISE_APPLICATION_ERROR(-20900, 'protected table ' || ORA_DICT_OBJ_NAME);
  END IF;
END;
/

CREATE OR REPLACE FUNCTION split_list (
  p_list  IN VARCHAR2,
  p_delim IN VARCHAR2 DEFAULT ','
) RETURN sys.odcivarchar2list
  DETERMINISTIC
  RESULT_CACHE
IS
  l_out  sys.odcivarchar2list := sys.odcivarchar2list();
  l_pos  PLS_INTEGER := 1;
  l_next PLS_INTEGER;
BEGIN
  IF p_list IS NULL THEN
    RETURN l_out;
  END IF;
  <<scan>>
  LOOP
    l_next := INSTR(p_list, p_delim, l_pos);
    l_out.EXTEND;
    IF l_next = 0 THEN
      l_out(l_out.COUNT) := TRIM(SUBSTR(p_list, l_pos));
      EXIT scan;
    END IF;
    l_out(l_out.COUNT) := TRIM(SUBSTR(p_list, l_pos, l_next - l_pos));
    l_pos := l_next + LENGTH(p_delim);
    CONTINUE scan WHEN l_pos <= LENGTH(p_list);
    EXIT;
  END LOOP scan;
  RETURN l_out;
END split_list;
/

CREATE OR REPLACE PROCEDURE rebuild_unusable_indexes (p_owner IN VARCHAR2 DEFAULT USER)
AUTHID CURRENT_USER
IS
  TYPE t_stmt_tab IS TABLE OF VARCHAR2(1000);
  l_stmts t_stmt_tab;
  l_done  SIMPLE_INTEGER := 0;

  PROCEDURE run (p_sql IN VARCHAR2) IS
  BEGIN
    DBMS_OUTPUT.PUT_LINE(p_sql);
    EXECUTE IMMEDIATE p_sql;
    l_done := l_done + 1;
  EXCEPTION
    WHEN OTHERS THEN
      DBMS_OUTPUT.PUT_LINE('  failed: ' || SQLERRM);
  END run;
BEGIN
  SELECT 'ALTER INDEX "' || owner || '"."' || index_name || '" REBUILD ONLINE'
    BULK COLLECT INTO l_stmts
    FROM all_indexes
   WHERE owner = UPPER(p_owner)
     AND status = 'UNUSABLE'
  UNION ALL
  SELECT 'ALTER INDEX "' || index_owner || '"."' || index_name || '" REBUILD PARTITION ' || partition_name
    FROM all_ind_partitions
   WHERE index_owner = UPPER(p_owner)
     AND status = 'UNUSABLE';

  FOR i IN REVERSE 1 .. l_stmts.COUNT LOOP
    run(l_stmts(i));
  END LOOP;

  CASE
    WHEN l_done = 0 THEN DBMS_OUTPUT.PUT_LINE('nothing to rebuild');
    WHEN l_done < l_stmts.COUNT THEN DBMS_OUTPUT.PUT_LINE('some rebuilds failed');
    ELSE DBMS_OUTPUT.PUT_LINE(l_done || ' indexes rebuilt');
  END CASE;
END rebuild_unusable_indexes;
/

DECLARE
  TYPE t_cust_tab IS TABLE OF customers%ROWTYPE INDEX BY PLS_INTEGER;
  l_custs   t_cust_tab;
  l_cur     SYS_REFCURSOR;
  l_names   sys.odcivarchar2list;
  l_count   NUMBER;
  l_msg     VARCHAR2(200) := q'[Customer's "limits" reviewed]';
  l_ids     sys.odcinumberlist := sys.odcinumberlist(1, 2, 3);
BEGIN
  OPEN l_cur FOR 'SELECT * FROM customers WHERE cust_type = :t' USING 'R';
  FETCH l_cur BULK COLLECT INTO l_custs LIMIT 100;
  CLOSE l_cur;

  FOR i IN 1 .. l_custs.COUNT LOOP
    IF MOD(i, 2) = 0 THEN
      GOTO next_customer;
    END IF;
    UPDATE customers
       SET credit_limit = credit_limit * 1.1
     WHERE customer_id = l_custs(i).customer_id;
    <<next_customer>>
    NULL;
  END LOOP;

  SELECT COLUMN_VALUE BULK COLLECT INTO l_names
    FROM TABLE(split_list('a, b, c'));

  SELECT COUNT(*) INTO l_count
    FROM customers c
   WHERE c.customer_id MEMBER OF l_ids
      OR c.customer_id IN (SELECT COLUMN_VALUE FROM TABLE(l_ids));

  EXECUTE IMMEDIATE 'SELECT cust_name FROM customers WHERE customer_id < :x'
    BULK COLLECT INTO l_names USING 10;

  DBMS_OUTPUT.PUT_LINE(l_msg || ': ' || SQL%ROWCOUNT || ' rows, ' || l_count || ' found');
  COMMIT;
EXCEPTION
  WHEN DUP_VAL_ON_INDEX THEN
    ROLLBACK;
  WHEN OTHERS THEN
    DBMS_OUTPUT.PUT_LINE(SQLCODE || ' ' || SQLERRM);
    ROLLBACK;
    RAISE;
END;
/

BEGIN
  DBMS_SCHEDULER.CREATE_JOB(
    job_name        => 'SALES_CLOSE_MONTH',
    job_type        => 'PLSQL_BLOCK',
    job_action      => 'BEGIN sales_engine.close_month(ADD_MONTHS(SYSDATE, -1)); END;',
    start_date      => SYSTIMESTAMP,
    repeat_interval => 'FREQ=MONTHLY;BYMONTHDAY=1;BYHOUR=2',
    enabled         => TRUE,
    comments        => 'closes the previous month');
  DBMS_STATS.GATHER_TABLE_STATS(ownname => USER, tabname => 'ORDERS', cascade => TRUE,
                                estimate_percent => DBMS_STATS.AUTO_SAMPLE_SIZE, degree => 4);
END;
/

SELECT x.order_id, x.sku, x.qty
  FROM order_xml_inbox i,
       XMLTABLE('/order/line' PASSING i.payload
                COLUMNS order_id NUMBER       PATH '../@id',
                        sku      VARCHAR2(20) PATH 'sku',
                        qty      NUMBER       PATH 'qty') x
 WHERE i.received_at > SYSDATE - 1;

SELECT customer_id,
       REGEXP_SUBSTR(cust_name, '[^ ]+', 1, 1) first_word,
       CASE cust_type WHEN 'R' THEN 'Retail' WHEN 'W' THEN 'Wholesale' ELSE 'Other' END type_name,
       DECODE(SIGN(credit_limit), 1, 'credit', 0, 'cash', 'blocked') pay_mode,
       CAST(MULTISET(SELECT order_id FROM orders o WHERE o.customer_id = c.customer_id) AS sys.odcinumberlist) ids,
       EXTRACT(YEAR FROM created_at) since_year,
       NUMTODSINTERVAL(SYSDATE - CAST(created_at AS DATE), 'DAY') age
  FROM customers c
 WHERE REGEXP_LIKE(cust_name, '^[A-Z]', 'i')
   AND created_at BETWEEN TIMESTAMP '2020-01-01 00:00:00' AND SYSTIMESTAMP;

SELECT deptno, job, SUM(sal) total_sal, GROUPING(deptno) g_dept, GROUPING_ID(deptno, job) gid
  FROM emp
 GROUP BY GROUPING SETS ((deptno, job), (deptno), ())
 ORDER BY deptno NULLS FIRST, job;

WITH RECURSIVE_DATES (d) AS (
  SELECT TRUNC(SYSDATE, 'MM') FROM dual
  UNION ALL
  SELECT d + 1 FROM recursive_dates WHERE d < LAST_DAY(SYSDATE)
)
SELECT d, TO_CHAR(d, 'DY', 'NLS_DATE_LANGUAGE=ENGLISH') dow FROM recursive_dates;

UPDATE (SELECT o.status, c.cust_type
          FROM orders o JOIN customers c ON c.customer_id = o.customer_id
         WHERE o.status = 'HOLD')
   SET status = 'NEW'
 WHERE cust_type = 'G';

DELETE FROM audit_trail PARTITION (SYS_P101)
 WHERE changed_at < ADD_MONTHS(SYSDATE, -24)
   AND ROWNUM <= 100000;

LOCK TABLE orders IN EXCLUSIVE MODE NOWAIT;

ALTER TABLE orders ADD (channel_code VARCHAR2(8) DEFAULT 'WEB' NOT NULL, notes VARCHAR2(400));
ALTER TABLE orders MODIFY (channel_code VARCHAR2(12));
ALTER TABLE orders RENAME COLUMN notes TO remarks;
ALTER TABLE orders DROP COLUMN remarks CASCADE CONSTRAINTS;
ALTER TABLE orders SPLIT PARTITION p_2020_01 AT (DATE '2020-01-15')
  INTO (PARTITION p_2020_01a, PARTITION p_2020_01b) UPDATE GLOBAL INDEXES;
ALTER TABLE orders TRUNCATE PARTITION p_2019 DROP STORAGE;
ALTER TABLE orders EXCHANGE PARTITION p_2019 WITH TABLE orders_2019_arch INCLUDING INDEXES WITHOUT VALIDATION;
ALTER INDEX orders_cust_ix REBUILD PARTITION p_2019 TABLESPACE sales_idx ONLINE;
ALTER SEQUENCE order_seq INCREMENT BY 10 CACHE 100;
ALTER TRIGGER orders_biu DISABLE;
ALTER PACKAGE sales_engine COMPILE BODY;
ALTER MATERIALIZED VIEW mv_daily_revenue REFRESH COMPLETE;
FLASHBACK TABLE orders TO TIMESTAMP SYSTIMESTAMP - INTERVAL '10' MINUTE;
PURGE RECYCLEBIN;
TRUNCATE TABLE gtt_order_ids;
DROP TABLE orders_2019_arch PURGE;
DROP SYNONYM cust;
REVOKE UPDATE ON orders FROM app_clerk;
ANALYZE TABLE customers COMPUTE STATISTICS;
