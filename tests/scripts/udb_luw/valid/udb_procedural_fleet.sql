-- Fleet maintenance routines: SQL PL with nested blocks, handlers and loops, and DB2 PL/SQL packages with records and cursors.
zk7pragma chunk_terminator '@';
CREATE OR REPLACE PROCEDURE fleet.schedule_service (IN p_vehicle INTEGER, IN p_days INTEGER DEFAULT 30, OUT p_order BIGINT)
LANGUAGE SQL
SPECIFIC fleet_schedule_service
MODIFIES SQL DATA
main: BEGIN
  DECLARE v_last DATE;
  DECLARE v_km INTEGER DEFAULT 0;
  DECLARE v_limit INTEGER DEFAULT 15000;
  DECLARE v_status VARCHAR(10) DEFAULT 'OPEN';
  DECLARE c_no_vehicle CONDITION FOR SQLSTATE '75100';
  DECLARE CONTINUE HANDLER FOR SQLWARNING SET v_status = 'WARN';
  DECLARE EXIT HANDLER FOR c_no_vehicle
    SET p_order = -1;
  SELECT last_service, odometer INTO v_last, v_km FROM fleet.vehicle WHERE vehicle_id = p_vehicle;
  IF v_last IS NULL THEN
    SIGNAL c_no_vehicle SET MESSAGE_TEXT = 'vehicle without service history';
  END IF;
  inner_block: BEGIN
    DECLARE v_due DATE;
    SET v_due = v_last + p_days DAYS;
    IF v_due > CURRENT DATE AND v_km < v_limit THEN
      SET p_order = 0;
      LEAVE main;
    END IF;
  END inner_block;
  SET p_order = NEXT VALUE FOR fleet.seq_order;
  INSERT INTO fleet.service_order (order_id, vehicle_id, ordered_on, status)
    VALUES (p_order, p_vehicle, CURRENT DATE, v_status);
END main@
CREATE OR REPLACE PROCEDURE fleet.rollup_costs (IN p_year INTEGER)
LANGUAGE SQL
SPECIFIC fleet_rollup_costs
MODIFIES SQL DATA
BEGIN ATOMIC
  DECLARE v_month INTEGER DEFAULT 1;
  DECLARE v_total DECIMAL(15, 2) DEFAULT 0;
  DECLARE UNDO HANDLER FOR SQLEXCEPTION
    RESIGNAL SQLSTATE '75101' SET MESSAGE_TEXT = 'cost rollup failed';
  WHILE v_month <= 12 DO
    SET v_total = (SELECT COALESCE(SUM(cost), 0) FROM fleet.service_order
                    WHERE INTEGER(ordered_on) / 100 = p_year * 100 + v_month);
    MERGE INTO fleet.cost_month m
    USING (VALUES (p_year, v_month, v_total)) AS s (yr, mon, total)
    ON m.yr = s.yr AND m.mon = s.mon
    WHEN MATCHED THEN UPDATE SET m.total = s.total
    WHEN NOT MATCHED THEN INSERT (yr, mon, total) VALUES (s.yr, s.mon, s.total);
    SET v_month = v_month + 1;
  END WHILE;
END@
CREATE OR REPLACE PROCEDURE fleet.retire_old (IN p_before DATE, OUT p_retired INTEGER)
LANGUAGE SQL
SPECIFIC fleet_retire_old
MODIFIES SQL DATA
BEGIN
  DECLARE v_id INTEGER;
  DECLARE v_eof SMALLINT DEFAULT 0;
  DECLARE c_old CURSOR FOR SELECT vehicle_id FROM fleet.vehicle WHERE bought_on < p_before AND retired = 'N';
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_eof = 1;
  SET p_retired = 0;
  OPEN c_old;
  FETCH c_old INTO v_id;
  WHILE v_eof = 0 DO
    UPDATE fleet.vehicle SET retired = 'Y', retired_on = CURRENT DATE WHERE vehicle_id = v_id;
    DELETE FROM fleet.service_order WHERE vehicle_id = v_id AND status = 'OPEN';
    SET p_retired = p_retired + 1;
    FETCH c_old INTO v_id;
  END WHILE;
  CLOSE c_old;
  IF p_retired = 0 THEN
    GOTO done;
  END IF;
  CALL fleet.log_action ('RETIRE', p_retired);
  done:
  RETURN;
END@
CREATE OR REPLACE PROCEDURE fleet.log_action (IN p_action VARCHAR(10), IN p_count INTEGER)
LANGUAGE SQL
SPECIFIC fleet_log_action
MODIFIES SQL DATA
BEGIN
  INSERT INTO fleet.action_log (logged_at, action, item_count, user_name)
    VALUES (CURRENT TIMESTAMP, p_action, p_count, SESSION_USER);
END@
CREATE OR REPLACE FUNCTION fleet.km_per_day (p_vehicle INTEGER)
RETURNS DECIMAL(9, 2)
LANGUAGE SQL
SPECIFIC fleet_km_per_day
READS SQL DATA
NOT DETERMINISTIC
NO EXTERNAL ACTION
BEGIN ATOMIC
  DECLARE v_km INTEGER;
  DECLARE v_days INTEGER;
  SET v_km = (SELECT odometer FROM fleet.vehicle WHERE vehicle_id = p_vehicle);
  SET v_days = (SELECT service_days FROM fleet.vehicle WHERE vehicle_id = p_vehicle);
  IF v_days = 0 THEN
    RETURN NULL;
  END IF;
  RETURN DECIMAL(v_km, 12, 2) / v_days;
END@
CREATE FUNCTION fleet.open_orders (p_vehicle INTEGER)
RETURNS INTEGER
LANGUAGE SQL
READS SQL DATA
RETURN SELECT COUNT(*) FROM fleet.service_order WHERE vehicle_id = p_vehicle AND status = 'OPEN'@
CREATE TRIGGER fleet.trg_vehicle_odometer
  NO CASCADE BEFORE UPDATE OF odometer ON fleet.vehicle
  REFERENCING OLD AS o NEW AS n
  FOR EACH ROW
  WHEN (n.odometer < o.odometer)
SIGNAL SQLSTATE '75102' SET MESSAGE_TEXT = 'odometer cannot run backwards'@
CREATE TRIGGER fleet.trg_order_close
  AFTER UPDATE OF status ON fleet.service_order
  REFERENCING NEW AS n
  FOR EACH ROW
  WHEN (n.status = 'DONE')
  BEGIN ATOMIC
    UPDATE fleet.vehicle SET last_service = CURRENT DATE WHERE vehicle_id = n.vehicle_id;
    CALL fleet.log_action ('CLOSE', 1);
END@
CALL fleet.schedule_service (p_vehicle => 42, p_days => 14, p_order => ?)@
CALL fleet.rollup_costs (2025)@
SET SQLCOMPAT PLSQL@
CREATE OR REPLACE PACKAGE fleet.pkg_tyres AS
  TYPE t_tyre IS RECORD (tyre_id INTEGER, vehicle_id INTEGER, depth DECIMAL(4, 1));
  TYPE t_tyre_list IS VARRAY(20) OF INTEGER;
  TYPE t_cur IS REF CURSOR;
  c_min_depth CONSTANT DECIMAL(4, 1) := 1.6;
  e_worn EXCEPTION;
  PROCEDURE check_vehicle (p_vehicle IN INTEGER, p_worn OUT INTEGER);
  FUNCTION worst_depth (p_vehicle IN INTEGER) RETURN DECIMAL;
END pkg_tyres;
@
CREATE OR REPLACE PACKAGE BODY fleet.pkg_tyres AS
  PROCEDURE check_vehicle (p_vehicle IN INTEGER, p_worn OUT INTEGER) IS
    CURSOR c_tyres (p_v INTEGER) IS SELECT tyre_id, depth FROM fleet.tyre WHERE vehicle_id = p_v;
    v_id fleet.tyre.tyre_id%TYPE;
    v_depth fleet.tyre.depth%TYPE;
  BEGIN
    p_worn := 0;
    OPEN c_tyres (p_vehicle);
    LOOP
      FETCH c_tyres INTO v_id, v_depth;
      EXIT WHEN c_tyres%NOTFOUND;
      IF v_depth < c_min_depth THEN
        p_worn := p_worn + 1;
        UPDATE fleet.tyre SET needs_change = 'Y' WHERE tyre_id = v_id;
      END IF;
    END LOOP;
    CLOSE c_tyres;
    IF p_worn > 2 THEN
      RAISE e_worn;
    END IF;
  EXCEPTION
    WHEN e_worn THEN
      INSERT INTO fleet.action_log (logged_at, action, item_count) VALUES (CURRENT TIMESTAMP, 'TYRES', p_worn);
  END check_vehicle;
  FUNCTION worst_depth (p_vehicle IN INTEGER) RETURN DECIMAL IS
    v_min DECIMAL(4, 1);
  BEGIN
    SELECT MIN(depth) INTO v_min FROM fleet.tyre WHERE vehicle_id = p_vehicle;
    RETURN v_min;
  END worst_depth;
END pkg_tyres;
@
CREATE OR REPLACE PROCEDURE fleet.rotate_tyres (p_vehicle IN INTEGER) IS
  v_count INTEGER := 0;
  v_sql VARCHAR(200);
BEGIN
  v_sql := 'UPDATE fleet.tyre SET position = MOD(position, 4) + 1 WHERE vehicle_id = ?';
  EXECUTE IMMEDIATE v_sql USING p_vehicle;
  WHILE v_count < 4 LOOP
    v_count := v_count + 1;
  END LOOP;
  CASE v_count
    WHEN 4 THEN
      NULL;
    ELSE
      RAISE_APPLICATION_ERROR(-20010, 'rotation incomplete');
  END CASE;
END;
@
DECLARE
  v_worn INTEGER;
  v_depth DECIMAL(4, 1);
BEGIN
  FOR v IN (SELECT vehicle_id FROM fleet.vehicle WHERE retired = 'N') LOOP
    fleet.pkg_tyres.check_vehicle(v.vehicle_id, v_worn);
    v_depth := fleet.pkg_tyres.worst_depth(v.vehicle_id);
    IF v_depth IS NOT NULL AND v_depth < 2 THEN
      UPDATE fleet.vehicle SET note = 'tyres' WHERE vehicle_id = v.vehicle_id;
    END IF;
  END LOOP;
  COMMIT;
EXCEPTION
  WHEN OTHERS THEN
    ROLLBACK;
END;
@
SET SQLCOMPAT DB2@
zk7pragma chunk_terminator ';'@
COMMIT;
