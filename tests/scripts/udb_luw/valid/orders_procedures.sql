-- SQL PL and PL/SQL routines of the order application. The routines are
-- terminated by "@" so that their bodies keep their semicolons.
zk7pragma chunk_terminator '@';
CREATE OR REPLACE PROCEDURE ord.close_day (IN p_day DATE, OUT p_closed INTEGER)
LANGUAGE SQL
SPECIFIC ord_close_day
MODIFIES SQL DATA
BEGIN
  DECLARE v_count INTEGER DEFAULT 0;
  DECLARE v_status CHAR(1);
  DECLARE at_end SMALLINT DEFAULT 0;
  DECLARE c_orders CURSOR WITH HOLD FOR
    SELECT order_id, status FROM ord.orders WHERE order_date = p_day FOR UPDATE OF status;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET at_end = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      ROLLBACK;
      SET p_closed = -1;
    END;
  OPEN c_orders;
  fetch_loop: LOOP
    FETCH c_orders INTO v_count, v_status;
    IF at_end = 1 THEN
      LEAVE fetch_loop;
    ELSEIF v_status = 'N' THEN
      UPDATE ord.orders SET status = 'C' WHERE CURRENT OF c_orders;
    ELSE
      ITERATE fetch_loop;
    END IF;
  END LOOP fetch_loop;
  CLOSE c_orders;
  SET p_closed = (SELECT COUNT(*) FROM ord.orders WHERE order_date = p_day AND status = 'C');
  COMMIT;
END@
CREATE PROCEDURE ord.rebuild_totals ()
LANGUAGE SQL
BEGIN ATOMIC
  DECLARE v_id BIGINT;
  FOR r AS c1 CURSOR FOR SELECT order_id FROM ord.orders WHERE total IS NULL DO
    SET v_id = r.order_id;
    UPDATE ord.orders
       SET total = (SELECT SUM(qty * price) FROM ord.order_line WHERE order_id = v_id)
     WHERE order_id = v_id;
  END FOR;
  WHILE (SELECT COUNT(*) FROM ord.gtt_pending) > 0 DO
    DELETE FROM ord.gtt_pending FETCH FIRST 100 ROWS ONLY;
  END WHILE;
  REPEAT
    SET v_id = v_id - 1;
  UNTIL v_id <= 0
  END REPEAT;
  CASE
    WHEN v_id < 0 THEN
      SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'negative id';
    ELSE
      BEGIN
        VALUES 1 INTO v_id;
      END;
  END CASE;
END@
CREATE FUNCTION ord.customer_tier (p_cust INTEGER)
RETURNS VARCHAR(10)
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
BEGIN
  DECLARE v_total DECIMAL(14, 2);
  SET v_total = (SELECT SUM(total) FROM ord.orders WHERE cust_id = p_cust);
  RETURN CASE WHEN v_total > 100000 THEN 'GOLD'
              WHEN v_total > 10000 THEN 'SILVER'
              ELSE 'BRONZE' END;
END@
CREATE TRIGGER ord.trg_customer_check
NO CASCADE BEFORE INSERT ON ord.customer
REFERENCING NEW AS n
FOR EACH ROW
BEGIN ATOMIC
  IF n.credit_limit < 0 THEN
    SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'credit limit below zero';
  END IF;
END@
SET SQLCOMPAT PLSQL@
CREATE OR REPLACE PACKAGE ord.pkg_orders AS
  TYPE t_ids IS TABLE OF INTEGER INDEX BY BINARY_INTEGER;
  PROCEDURE cancel_order (p_id IN INTEGER);
  FUNCTION open_count RETURN INTEGER;
END pkg_orders;
@
CREATE OR REPLACE PACKAGE BODY ord.pkg_orders AS
  g_calls INTEGER := 0;
  PROCEDURE cancel_order (p_id IN INTEGER) IS
  BEGIN
    UPDATE ord.orders SET status = 'C' WHERE order_id = p_id;
    g_calls := g_calls + 1;
  END cancel_order;
  FUNCTION open_count RETURN INTEGER IS
    v_n INTEGER;
  BEGIN
    SELECT COUNT(*) INTO v_n FROM ord.orders WHERE status IN ('N', 'P');
    RETURN v_n;
  END open_count;
END pkg_orders;
@
CREATE OR REPLACE FUNCTION ord.days_open (p_id IN INTEGER) RETURN INTEGER IS
  v_date DATE;
BEGIN
  SELECT order_date INTO v_date FROM ord.orders WHERE order_id = p_id;
  RETURN CURRENT DATE - v_date;
END;
@
DECLARE
  v_n INTEGER;
BEGIN
  v_n := ord.pkg_orders.open_count;
  IF v_n > 100 THEN
    ord.pkg_orders.cancel_order(1);
  END IF;
END;
@
BEGIN ATOMIC
  DECLARE v_sum DECIMAL(14, 2);
  SET v_sum = (SELECT SUM(total) FROM ord.orders);
  INSERT INTO ord.daily_sum VALUES (CURRENT DATE, v_sum);
END@
SET SQLCOMPAT DB2@
CALL ord.close_day (CURRENT DATE - 1 DAY, ?)@
GRANT EXECUTE ON PROCEDURE ord.close_day TO GROUP order_clerk@
DROP PROCEDURE ord.rebuild_totals@
zk7pragma chunk_terminator ';'@
COMMIT;
