-- Forms the order and warehouse scripts once used that DB2 LUW does not
-- take in this form: a role after TO in the privilege forms (roles are
-- granted with GRANT ROLE), EXCLUDE NULL KEYS on an index, ORGANIZE BY ROW,
-- the Oracle type NUMBER in PL/SQL code (mapped, with a notice), YEAR and
-- MONTH as unqualified function names (keywords), and BEGIN ... END without
-- ATOMIC as a statement of its own.
GRANT SELECT, INSERT, UPDATE ON TABLE ord.orders TO ROLE order_clerk;
GRANT EXECUTE ON FUNCTION ord.order_amount TO ROLE order_clerk;
GRANT EXECUTE ON PROCEDURE whse.load_north TO ROLE whse_loader;
CREATE UNIQUE INDEX ord.ix_customer_email ON ord.customer (email) EXCLUDE NULL KEYS;
CREATE TABLE ord.orders_hist (
    order_id   BIGINT NOT NULL,
    order_date DATE NOT NULL
  )
ORGANIZE BY ROW;
SELECT YEAR(sale_date) AS yr, MONTH(sale_date) AS mon, SUM(amount) AS revenue
  FROM whse.sales_north
 GROUP BY YEAR(sale_date), MONTH(sale_date);
zk7pragma chunk_terminator '@';
SET SQLCOMPAT PLSQL@
CREATE OR REPLACE FUNCTION ord.days_open (p_id IN NUMBER) RETURN NUMBER IS
  v_date DATE;
BEGIN
  SELECT order_date INTO v_date FROM ord.orders WHERE order_id = p_id;
  RETURN CURRENT DATE - v_date;
END;
@
SET SQLCOMPAT DB2@
BEGIN
  DECLARE v_sum DECIMAL(14, 2);
  SET v_sum = (SELECT SUM(total) FROM ord.orders);
  INSERT INTO ord.daily_sum VALUES (CURRENT DATE, v_sum);
END@
zk7pragma chunk_terminator ';'@
-- GET DIAGNOSTICS EXCEPTION takes MESSAGE_TEXT and DB2_TOKEN_STRING only;
-- VARCHAR needs its length, also as a PL/SQL return type.
CREATE PROCEDURE ship.p_diag ()
LANGUAGE SQL
BEGIN
  DECLARE v_state CHAR(5);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    GET DIAGNOSTICS EXCEPTION 1 v_state = RETURNED_SQLSTATE;
  UPDATE ship.depot SET capacity = capacity + 1;
END;
SET SQLCOMPAT PLSQL;
CREATE OR REPLACE FUNCTION ship.depot_name (p_depot IN CHAR) RETURN VARCHAR IS
BEGIN
  RETURN 'x';
END;
SET SQLCOMPAT DB2;
-- DAYS as an unqualified function name (a keyword); CONTINUE in PL/SQL,
-- which runs differently from Oracle's.
SELECT DAYS(CURRENT DATE) - DAYS(bought_on) FROM fleet.vehicle;
SET SQLCOMPAT PLSQL;
BEGIN
  FOR i IN 1..3 LOOP
    CONTINUE;
  END LOOP;
END;
SET SQLCOMPAT DB2;
