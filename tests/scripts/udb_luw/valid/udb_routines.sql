-- Routines, triggers, methods, nicknames, modules and aliases of the
-- billing application, and the alterations that follow a release. The
-- routines are terminated by "@" so that their bodies keep their semicolons.
zk7pragma chunk_terminator '@';
CREATE OR REPLACE FUNCTION bill.net_amount (p_gross DECIMAL(15,2), p_rate DECIMAL(5,2))
RETURNS DECIMAL(15,2)
LANGUAGE SQL
SPECIFIC bill_net_amount
DETERMINISTIC
NO EXTERNAL ACTION
CONTAINS SQL
RETURN p_gross * (1 - p_rate / 100)@
CREATE FUNCTION bill.open_invoices (p_customer INTEGER)
RETURNS TABLE (invoice_id BIGINT, due_date DATE, amount DECIMAL(15,2))
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN SELECT invoice_id, due_date, amount FROM bill.invoice WHERE customer_id = p_customer AND paid = 'N'@
CREATE FUNCTION bill.risk_class (p_customer INTEGER)
RETURNS CHAR(1)
LANGUAGE SQL
READS SQL DATA
BEGIN ATOMIC
  DECLARE v_open DECIMAL(15,2) DEFAULT 0;
  SET v_open = (SELECT COALESCE(SUM(amount), 0) FROM bill.invoice WHERE customer_id = p_customer AND paid = 'N');
  IF v_open > 100000 THEN
    RETURN 'H';
  ELSEIF v_open > 10000 THEN
    RETURN 'M';
  END IF;
  RETURN 'L';
END@
CREATE OR REPLACE FUNCTION bill.days_overdue (p_due DATE)
RETURNS INTEGER
LANGUAGE SQL
SPECIFIC bill_days_overdue
BEGIN
  DECLARE v_days INTEGER DEFAULT 0;
  IF p_due < CURRENT DATE THEN
    SET v_days = (SELECT COUNT(*) FROM bill.calendar WHERE cal_date BETWEEN p_due AND CURRENT DATE);
  END IF;
  RETURN v_days;
END@
CREATE FUNCTION bill.checksum (VARCHAR(200))
RETURNS INTEGER
EXTERNAL NAME 'billudf!checksum'
LANGUAGE C
PARAMETER STYLE SQL
DETERMINISTIC
NOT FENCED
THREADSAFE
RETURNS NULL ON NULL INPUT
NO SQL
NO EXTERNAL ACTION
NO SCRATCHPAD
NO FINAL CALL
ALLOW PARALLEL
NO DBINFO@
CREATE FUNCTION bill.words (p_text CLOB(1M))
RETURNS TABLE (word VARCHAR(100), pos INTEGER)
EXTERNAL NAME 'billudf!words'
LANGUAGE C
PARAMETER STYLE SQL
NOT DETERMINISTIC
FENCED
CALLED ON NULL INPUT
NO SQL
EXTERNAL ACTION
SCRATCHPAD 200
FINAL CALL
DISALLOW PARALLEL
CARDINALITY 50@
CREATE FUNCTION bill.upper_name (VARCHAR(100))
RETURNS VARCHAR(100)
SOURCE SYSIBM.UCASE (VARCHAR(100))@
CREATE FUNCTION bill.in_area (p_x DOUBLE, p_y DOUBLE, p_area INTEGER)
RETURNS INTEGER
LANGUAGE C
PARAMETER STYLE SQL
EXTERNAL NAME 'geo!in_area'
DETERMINISTIC
NO EXTERNAL ACTION
PREDICATES (WHEN = 1 FILTER USING bill.area_filter(p_x, p_y, p_area) SEARCH BY INDEX EXTENSION bill.area_grid WHEN KEY (p_area) USE search_area (p_x, p_y))@
CREATE PROCEDURE bill.post_payment (IN p_invoice BIGINT, IN p_amount DECIMAL(15,2), OUT p_status INTEGER)
LANGUAGE SQL
SPECIFIC bill_post_payment
MODIFIES SQL DATA
NOT DETERMINISTIC
CALLED ON NULL INPUT
DYNAMIC RESULT SETS 0
OLD SAVEPOINT LEVEL
COMMIT ON RETURN NO
p1: BEGIN
  DECLARE v_open DECIMAL(15,2);
  DECLARE bad_amount CONDITION FOR SQLSTATE '75010';
  DECLARE EXIT HANDLER FOR bad_amount
    SET p_status = -2;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      ROLLBACK;
      SET p_status = -1;
    END;
  IF p_amount <= 0 THEN
    SIGNAL bad_amount SET MESSAGE_TEXT = 'amount must be positive';
  END IF;
  SELECT amount INTO v_open FROM bill.invoice WHERE invoice_id = p_invoice;
  INSERT INTO bill.payment (invoice_id, amount, paid_at) VALUES (p_invoice, p_amount, CURRENT TIMESTAMP);
  IF p_amount >= v_open THEN
    UPDATE bill.invoice SET paid = 'Y' WHERE invoice_id = p_invoice;
  END IF;
  SET p_status = 0;
END p1@
CREATE PROCEDURE bill.purge_payments (IN p_before DATE)
LANGUAGE SQL
AUTONOMOUS
BEGIN
  DELETE FROM bill.payment WHERE paid_at < p_before FETCH FIRST 1000 ROWS ONLY;
END@
CREATE PROCEDURE bill.list_overdue (IN p_days INTEGER)
LANGUAGE SQL
DYNAMIC RESULT SETS 1
READS SQL DATA
BEGIN
  DECLARE c1 CURSOR WITH RETURN TO CLIENT FOR
    SELECT invoice_id, customer_id, due_date FROM bill.invoice
     WHERE paid = 'N' AND due_date < CURRENT DATE - p_days DAYS
     ORDER BY due_date;
  OPEN c1;
END@
CREATE PROCEDURE bill.export_batch (IN p_batch INTEGER)
LANGUAGE JAVA
PARAMETER STYLE JAVA
EXTERNAL NAME 'billing.Export.batch'
FENCED
THREADSAFE
NO DBINFO
MODIFIES SQL DATA@
CREATE PROCEDURE bill.remote_balance ()
SOURCE fin.acct.balance NUMBER OF PARAMETERS 2
FOR SERVER finsrv
WITH RETURN TO CALLER ALL@
CREATE TRIGGER bill.invoice_ins
NO CASCADE BEFORE INSERT ON bill.invoice
REFERENCING NEW AS n
FOR EACH ROW
WHEN (n.due_date IS NULL)
SET n.due_date = CURRENT DATE + 30 DAYS@
CREATE OR REPLACE TRIGGER bill.payment_audit
AFTER INSERT OR UPDATE OF amount ON bill.payment
REFERENCING NEW AS n OLD AS o
FOR EACH ROW
BEGIN ATOMIC
  INSERT INTO bill.audit (invoice_id, old_amount, new_amount, changed_at)
    VALUES (n.invoice_id, o.amount, n.amount, CURRENT TIMESTAMP);
END@
CREATE TRIGGER bill.invoice_del
AFTER DELETE ON bill.invoice
REFERENCING OLD TABLE AS gone
FOR EACH STATEMENT
INSERT INTO bill.audit (invoice_id, changed_at) SELECT invoice_id, CURRENT TIMESTAMP FROM gone@
CREATE TRIGGER bill.v_invoice_upd
INSTEAD OF UPDATE ON bill.v_invoice
REFERENCING NEW AS n OLD AS o
FOR EACH ROW
UPDATE bill.invoice SET amount = n.amount WHERE invoice_id = o.invoice_id@
zk7pragma chunk_terminator ';'@
CREATE METHOD area () RETURNS DOUBLE FOR geo.shape
RETURN SELF..width * SELF..height;
CREATE SPECIFIC METHOD geo.shape_scale EXTERNAL NAME 'geo!scale';
CREATE NICKNAME fin.accounts FOR finsrv.acct.accounts;
CREATE NICKNAME fin.rates FOR finsrv.acct.rates OPTIONS (REMOTE_SERVER 'finsrv');
CREATE NICKNAME fin.feed (id INTEGER NOT NULL, label VARCHAR(40), amount DECIMAL(15,2), booked DATE, PRIMARY KEY (id)) FOR SERVER filesrv OPTIONS (FILE_PATH '/data/feed.txt', COLUMN_DELIMITER ',');
CREATE MODULE bill.tools;
ALTER MODULE bill.tools PUBLISH FUNCTION fee (p_amount DECIMAL(15,2)) RETURNS DECIMAL(15,2) LANGUAGE SQL RETURN p_amount * 0.02;
ALTER MODULE bill.tools ADD VARIABLE fee_rate DECIMAL(5,2) DEFAULT 2.0;
ALTER MODULE bill.tools ADD CONDITION no_fee FOR SQLSTATE '75020';
ALTER MODULE bill.tools PUBLISH PROCEDURE reset_fee (IN p_rate DECIMAL(5,2));
ALTER MODULE bill.tools DROP BODY;
ALTER PACKAGE bill.pkg01 ACCESS PLAN REUSE YES OPTIMIZATION PROFILE bill.prof1;
CREATE ALIAS bill.inv FOR bill.invoice;
CREATE PUBLIC ALIAS billtools FOR MODULE bill.tools;
CREATE SYNONYM bill.pay FOR TABLE bill.payment;
ALTER FUNCTION bill.checksum (VARCHAR(200)) FENCED NOT THREADSAFE;
ALTER SPECIFIC FUNCTION bill_net_amount EXTERNAL NAME 'billudf!net';
ALTER PROCEDURE bill.export_batch (INTEGER) NOT FENCED;
ALTER SPECIFIC PROCEDURE bill_post_payment NEW SAVEPOINT LEVEL;
ALTER METHOD area () FOR geo.shape EXTERNAL NAME 'geo!area';
ALTER SEQUENCE bill.invoice_seq RESTART WITH 1000 INCREMENT BY 1 NO MAXVALUE CACHE 50 NO CYCLE;
ALTER TYPE geo.shape ALTER METHOD area () NOT FENCED;
ALTER VIEW bill.v_invoice ENABLE QUERY OPTIMIZATION;
ALTER XSROBJECT bill.invoice_schema ENABLE DECOMPOSITION;
