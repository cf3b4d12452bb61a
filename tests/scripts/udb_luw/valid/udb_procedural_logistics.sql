-- Procedural code of the logistics warehouse: SQL PL procedures, functions, triggers, a module, PL/SQL packages and blocks.
zk7pragma chunk_terminator '@';
CREATE OR REPLACE FUNCTION ship.charge_for (p_route INTEGER, p_weight DECIMAL(12, 3), p_day DATE)
RETURNS DECIMAL(15, 2)
LANGUAGE SQL
SPECIFIC ship_charge_for
READS SQL DATA
DETERMINISTIC
NO EXTERNAL ACTION
BEGIN ATOMIC
  DECLARE v_per_kg DECIMAL(9, 4) DEFAULT 0;
  DECLARE v_base DECIMAL(9, 2) DEFAULT 0;
  SET (v_per_kg, v_base) = (SELECT per_kg, base_fee FROM ship.tariff
                             WHERE route_id = p_route AND valid_on <= p_day
                             ORDER BY valid_on DESC FETCH FIRST 1 ROW ONLY);
  IF v_per_kg IS NULL THEN
    SIGNAL SQLSTATE '75010' SET MESSAGE_TEXT = 'no tariff for route';
  END IF;
  RETURN v_base + v_per_kg * p_weight;
END@
CREATE FUNCTION ship.route_label (p_route INTEGER)
RETURNS VARCHAR(20)
LANGUAGE SQL
READS SQL DATA
RETURN SELECT origin || '-' || destination FROM ship.route WHERE route_id = p_route@
CREATE FUNCTION ship.customer_shipments (p_customer INTEGER)
RETURNS TABLE (shipment_id BIGINT, shipped_on DATE, weight DECIMAL(12, 3))
LANGUAGE SQL
READS SQL DATA
NO EXTERNAL ACTION
RETURN SELECT shipment_id, shipped_on, weight FROM ship.shipment WHERE customer_id = p_customer@
CREATE OR REPLACE FUNCTION ship.business_days (p_from DATE, p_to DATE)
RETURNS INTEGER
LANGUAGE SQL
SPECIFIC ship_business_days
DETERMINISTIC
NO EXTERNAL ACTION
BEGIN
  DECLARE v_day DATE;
  DECLARE v_n INTEGER DEFAULT 0;
  SET v_day = p_from;
  WHILE v_day <= p_to DO
    IF DAYOFWEEK(v_day) NOT IN (1, 7) THEN
      SET v_n = v_n + 1;
    END IF;
    SET v_day = v_day + 1 DAY;
  END WHILE;
  RETURN v_n;
END@
CREATE OR REPLACE PROCEDURE ship.register_shipment (IN p_customer INTEGER, IN p_route INTEGER, IN p_weight DECIMAL(12, 3),
                                                    OUT p_shipment BIGINT)
LANGUAGE SQL
SPECIFIC ship_register_shipment
MODIFIES SQL DATA
BEGIN
  DECLARE v_charge DECIMAL(15, 2);
  DECLARE v_msg VARCHAR(200) DEFAULT '';
  DECLARE SQLSTATE CHAR(5) DEFAULT '00000';
  DECLARE c_bad_route CONDITION FOR SQLSTATE '23503';
  DECLARE EXIT HANDLER FOR c_bad_route
    BEGIN
      SET p_shipment = -1;
      RESIGNAL SQLSTATE '75011' SET MESSAGE_TEXT = 'unknown route';
    END;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      GET DIAGNOSTICS EXCEPTION 1 v_msg = MESSAGE_TEXT;
      ROLLBACK;
      SET p_shipment = -2;
    END;
  SET p_shipment = NEXT VALUE FOR ship.seq_shipment;
  SET v_charge = ship.charge_for(p_route, p_weight, CURRENT DATE);
  INSERT INTO ship.shipment (shipment_id, customer_id, route_id, shipped_on, weight, charge, status)
    VALUES (p_shipment, p_customer, p_route, CURRENT DATE, p_weight, v_charge, 'N');
  COMMIT;
END@
CREATE OR REPLACE PROCEDURE ship.close_day (IN p_day DATE, OUT p_closed INTEGER)
LANGUAGE SQL
SPECIFIC ship_close_day
MODIFIES SQL DATA
BEGIN
  DECLARE v_id BIGINT;
  DECLARE v_status CHAR(1);
  DECLARE v_done INTEGER DEFAULT 0;
  DECLARE c_ship CURSOR WITH HOLD FOR
    SELECT shipment_id, status FROM ship.shipment WHERE shipped_on = p_day FOR UPDATE OF status;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  SET p_closed = 0;
  OPEN c_ship;
  fetch_loop:
  LOOP
    FETCH c_ship INTO v_id, v_status;
    IF v_done = 1 THEN
      LEAVE fetch_loop;
    END IF;
    IF v_status = 'P' THEN
      UPDATE ship.shipment SET status = 'S' WHERE CURRENT OF c_ship;
      SET p_closed = p_closed + 1;
    ELSEIF v_status = 'N' THEN
      ITERATE fetch_loop;
    ELSE
      UPDATE ship.shipment SET note = 'closed on ' || CHAR(p_day) WHERE CURRENT OF c_ship;
    END IF;
  END LOOP fetch_loop;
  CLOSE c_ship;
END@
CREATE PROCEDURE ship.route_report (IN p_origin CHAR(5))
LANGUAGE SQL
SPECIFIC ship_route_report
DYNAMIC RESULT SETS 2
READS SQL DATA
BEGIN
  DECLARE c_routes CURSOR WITH RETURN TO CALLER FOR
    SELECT route_id, destination, distance_km FROM ship.route WHERE origin = p_origin ORDER BY distance_km;
  DECLARE c_load CURSOR WITH RETURN TO CLIENT FOR
    SELECT route_id, shipments, weight FROM ship.v_route_load;
  OPEN c_routes;
  OPEN c_load;
END@
CREATE OR REPLACE PROCEDURE ship.archive_month (IN p_month DATE)
LANGUAGE SQL
SPECIFIC ship_archive_month
MODIFIES SQL DATA
BEGIN
  DECLARE v_stmt VARCHAR(400);
  DECLARE v_rows INTEGER DEFAULT 0;
  DECLARE s1 STATEMENT;
  SET v_stmt = 'INSERT INTO ship.shipment_hist SELECT * FROM ship.shipment WHERE shipped_on < ?';
  PREPARE s1 FROM v_stmt;
  EXECUTE s1 USING p_month;
  GET DIAGNOSTICS v_rows = ROW_COUNT;
  EXECUTE IMMEDIATE 'DELETE FROM ship.shipment_hist WHERE weight IS NULL';
  FOR v_row AS c_old CURSOR FOR SELECT shipment_id FROM ship.shipment WHERE shipped_on < p_month
  DO
    DELETE FROM ship.parcel WHERE shipment_id = v_row.shipment_id;
  END FOR;
  CASE
    WHEN v_rows = 0 THEN
      SIGNAL SQLSTATE '01H01' SET MESSAGE_TEXT = 'nothing archived';
    WHEN v_rows > 100000 THEN
      CALL ship.note_event('ARC', 'large archive');
    ELSE
      SET v_rows = v_rows;
  END CASE;
  REPEAT
    SET v_rows = v_rows - 1000;
  UNTIL v_rows <= 0
  END REPEAT;
END@
CREATE OR REPLACE PROCEDURE ship.note_event (IN p_code CHAR(3), IN p_text VARCHAR(200))
LANGUAGE SQL
SPECIFIC ship_note_event
MODIFIES SQL DATA
BEGIN
  INSERT INTO ship.tracking_event (parcel_id, event_ts, event_code, detail)
    VALUES (0, CURRENT TIMESTAMP, p_code, XMLPARSE(DOCUMENT '<event><text>' || p_text || '</text></event>'));
END@
CREATE TRIGGER ship.trg_shipment_charge
  NO CASCADE BEFORE INSERT ON ship.shipment
  REFERENCING NEW AS n
  FOR EACH ROW
  WHEN (n.charge IS NULL)
SET n.charge = ship.charge_for(n.route_id, n.weight, n.shipped_on)@
CREATE TRIGGER ship.trg_parcel_weight
  NO CASCADE BEFORE INSERT ON ship.parcel
  REFERENCING NEW AS n
  FOR EACH ROW
  BEGIN ATOMIC
    IF n.weight <= 0 THEN
      SIGNAL SQLSTATE '75012' SET MESSAGE_TEXT = 'parcel weight must be positive';
    END IF;
    SET n.barcode = UPPER(n.barcode);
END@
CREATE TRIGGER ship.trg_shipment_status
  AFTER UPDATE OF status ON ship.shipment
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW
  BEGIN ATOMIC
    INSERT INTO ship.tracking_event (parcel_id, event_ts, event_code)
      SELECT p.parcel_id, CURRENT TIMESTAMP, 'ST' || n.status FROM ship.parcel p WHERE p.shipment_id = n.shipment_id;
END@
CREATE TRIGGER ship.trg_invoice_paid
  AFTER UPDATE OF paid ON ship.invoice
  REFERENCING NEW_TABLE AS nt
  FOR EACH STATEMENT
  UPDATE ship.customer c SET credit = credit + (SELECT SUM(total) FROM nt WHERE nt.customer_id = c.customer_id)
WHERE c.customer_id IN (SELECT customer_id FROM nt)@
CREATE OR REPLACE MODULE ship.m_billing@
ALTER MODULE ship.m_billing PUBLISH TYPE t_amounts AS DECIMAL(15, 2) ARRAY[1000]@
ALTER MODULE ship.m_billing ADD TYPE t_invoice_row AS ROW (invoice_no INTEGER, total DECIMAL(15, 2))@
ALTER MODULE ship.m_billing PUBLISH VARIABLE g_tax_rate DECIMAL(5, 2) DEFAULT 19.00@
ALTER MODULE ship.m_billing PUBLISH CONDITION c_overdue FOR SQLSTATE '75020'@
ALTER MODULE ship.m_billing PUBLISH FUNCTION gross (p_net DECIMAL(15, 2)) RETURNS DECIMAL(15, 2)@
ALTER MODULE ship.m_billing ADD FUNCTION gross (p_net DECIMAL(15, 2)) RETURNS DECIMAL(15, 2)
RETURN p_net * (1 + g_tax_rate / 100)@
ALTER MODULE ship.m_billing PUBLISH PROCEDURE issue_invoice (IN p_customer INTEGER, OUT p_invoice INTEGER)@
ALTER MODULE ship.m_billing ADD PROCEDURE issue_invoice (IN p_customer INTEGER, OUT p_invoice INTEGER)
BEGIN
  DECLARE v_total DECIMAL(15, 2) DEFAULT 0;
  SET v_total = (SELECT COALESCE(SUM(charge), 0) FROM ship.shipment WHERE customer_id = p_customer AND status = 'S');
  SET p_invoice = NEXT VALUE FOR ship.seq_invoice;
  INSERT INTO ship.invoice (invoice_no, customer_id, issued_on, total) VALUES (p_invoice, p_customer, CURRENT DATE, gross(v_total));
END@
GRANT EXECUTE ON MODULE ship.m_billing TO ROLE ship_loader@
CALL ship.close_day (CURRENT DATE - 1 DAY, ?)@
CALL ship.route_report ('HQ001')@
BEGIN ATOMIC
  DECLARE v_n INTEGER DEFAULT 0;
  FOR v AS SELECT customer_id FROM ship.customer WHERE segment = 'L' DO
    SET v_n = v_n + 1;
  END FOR;
  INSERT INTO ship.tracking_event (parcel_id, event_ts, event_code) VALUES (v_n, CURRENT TIMESTAMP, 'CNT');
END@
SET SQLCOMPAT PLSQL@
CREATE OR REPLACE PACKAGE ship.pkg_dispatch AS
  TYPE t_ids IS TABLE OF BIGINT INDEX BY BINARY_INTEGER;
  g_batch_size INTEGER := 500;
  PROCEDURE dispatch_route (p_route IN INTEGER, p_count OUT INTEGER);
  FUNCTION pending (p_route IN INTEGER) RETURN INTEGER;
END pkg_dispatch;
@
CREATE OR REPLACE PACKAGE BODY ship.pkg_dispatch AS
  g_calls INTEGER := 0;
  PROCEDURE dispatch_route (p_route IN INTEGER, p_count OUT INTEGER) IS
    CURSOR c_ready IS SELECT shipment_id FROM ship.shipment WHERE route_id = p_route AND status = 'P';
    v_id BIGINT;
  BEGIN
    p_count := 0;
    OPEN c_ready;
    LOOP
      FETCH c_ready INTO v_id;
      EXIT WHEN c_ready%NOTFOUND;
      UPDATE ship.shipment SET status = 'S' WHERE shipment_id = v_id;
      p_count := p_count + 1;
      EXIT WHEN p_count >= g_batch_size;
    END LOOP;
    CLOSE c_ready;
    g_calls := g_calls + 1;
  EXCEPTION
    WHEN OTHERS THEN
      ROLLBACK;
      RAISE;
  END dispatch_route;
  FUNCTION pending (p_route IN INTEGER) RETURN INTEGER IS
    v_n INTEGER;
  BEGIN
    SELECT COUNT(*) INTO v_n FROM ship.shipment WHERE route_id = p_route AND status IN ('N', 'P');
    RETURN v_n;
  END pending;
BEGIN
  FOR i IN 1..3 LOOP
    g_calls := 0;
  END LOOP;
END pkg_dispatch;
@
CREATE OR REPLACE PROCEDURE ship.reprice (p_route IN INTEGER, p_factor IN DECIMAL) IS
  v_count INTEGER := 0;
BEGIN
  FOR r IN (SELECT shipment_id, charge FROM ship.shipment WHERE route_id = p_route) LOOP
    UPDATE ship.shipment SET charge = r.charge * p_factor WHERE shipment_id = r.shipment_id;
    v_count := v_count + 1;
  END LOOP;
  IF v_count = 0 THEN
    RAISE_APPLICATION_ERROR(-20001, 'route without shipments');
  ELSIF v_count > 10000 THEN
    COMMIT;
  END IF;
END;
@
CREATE OR REPLACE FUNCTION ship.depot_name (p_depot IN CHAR) RETURN VARCHAR(80) IS
  v_name VARCHAR(80);
BEGIN
  SELECT depot_name INTO v_name FROM ship.depot WHERE depot_id = p_depot;
  RETURN v_name;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN NULL;
END;
@
CREATE OR REPLACE TRIGGER ship.trg_depot_audit
  AFTER INSERT OR UPDATE ON ship.depot
  FOR EACH ROW
BEGIN
  INSERT INTO ship.tracking_event (parcel_id, event_ts, depot_id, event_code) VALUES (0, CURRENT TIMESTAMP, :NEW.depot_id, 'DEP');
END;
@
DECLARE
  v_count INTEGER;
  v_total INTEGER := 0;
BEGIN
  FOR r IN 1..10 LOOP
    ship.pkg_dispatch.dispatch_route(r, v_count);
    v_total := v_total + v_count;
  END LOOP;
  IF v_total = 0 THEN
    NULL;
  END IF;
END;
@
BEGIN
  UPDATE ship.customer SET segment = 'L' WHERE credit > 1000000;
  COMMIT;
END;
@
SET SQLCOMPAT DB2@
DROP PROCEDURE ship.note_event@
zk7pragma chunk_terminator ';'@
COMMIT;
