-- Sync of CRM accounts with the billing system: stored programs.

DELIMITER //

DROP PROCEDURE IF EXISTS sp_sync_accounts //

CREATE DEFINER = 'sync'@'localhost' PROCEDURE sp_sync_accounts(IN p_since DATETIME, INOUT p_log TEXT)
  LANGUAGE SQL
  NOT DETERMINISTIC
  MODIFIES SQL DATA
  SQL SECURITY DEFINER
  COMMENT 'pushes changed accounts into billing'
main: BEGIN
  DECLARE v_id BIGINT UNSIGNED;
  DECLARE v_name VARCHAR(255);
  DECLARE v_balance DECIMAL(15,2);
  DECLARE v_done, v_skipped INT DEFAULT 0;
  DECLARE duplicate_key CONDITION FOR 1062;
  DECLARE lock_wait CONDITION FOR SQLSTATE 'HY000';
  DECLARE c_changed CURSOR FOR
    SELECT id, name, balance FROM account WHERE updated_at >= p_since ORDER BY id;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE CONTINUE HANDLER FOR duplicate_key SET v_skipped = v_skipped + 1;
  DECLARE CONTINUE HANDLER FOR SQLWARNING, lock_wait
    SET p_log = CONCAT_WS('\n', p_log, 'warning while syncing');

  IF p_since IS NULL THEN
    LEAVE main;
  END IF;

  OPEN c_changed;
  sync_loop: LOOP
    FETCH c_changed INTO v_id, v_name, v_balance;
    IF v_done = 1 THEN
      LEAVE sync_loop;
    END IF;
    IF v_balance < 0 THEN
      ITERATE sync_loop;
    END IF;
    inner_block: BEGIN
      DECLARE v_exists INT DEFAULT 0;
      SELECT COUNT(*) INTO v_exists FROM billing.customer WHERE crm_id = v_id;
      IF v_exists = 0 THEN
        INSERT INTO billing.customer (crm_id, name, balance) VALUES (v_id, v_name, v_balance);
      ELSEIF v_exists = 1 THEN
        UPDATE billing.customer SET name = v_name, balance = v_balance WHERE crm_id = v_id;
      ELSE
        SET p_log = CONCAT_WS('\n', p_log, CONCAT('duplicate billing rows for ', v_id));
      END IF;
    END inner_block;
  END LOOP sync_loop;
  CLOSE c_changed;

  SET p_log = CONCAT_WS('\n', p_log, CONCAT('skipped ', v_skipped));
END main //

DROP FUNCTION IF EXISTS fn_tier //

CREATE FUNCTION fn_tier(p_revenue DECIMAL(15,2)) RETURNS CHAR(1) CHARSET latin1
    DETERMINISTIC
    NO SQL
BEGIN
  DECLARE v_tier CHAR(1);
  CASE
    WHEN p_revenue IS NULL THEN SET v_tier = '-';
    WHEN p_revenue >= 10000 THEN SET v_tier = 'A';
    WHEN p_revenue >= 1000 THEN SET v_tier = 'B';
    ELSE SET v_tier = 'C';
  END CASE;
  RETURN v_tier;
END //

DROP PROCEDURE IF EXISTS sp_fill_calendar //

CREATE PROCEDURE sp_fill_calendar(p_from DATE, p_days INT)
BEGIN
  DECLARE i INT DEFAULT 0;
  DECLARE v_day DATE;
  WHILE i < p_days DO
    SET v_day = p_from + INTERVAL i DAY;
    CASE DAYOFWEEK(v_day)
      WHEN 1 THEN INSERT IGNORE INTO calendar (day, is_workday) VALUES (v_day, 0);
      WHEN 7 THEN INSERT IGNORE INTO calendar (day, is_workday) VALUES (v_day, 0);
      ELSE INSERT IGNORE INTO calendar (day, is_workday) VALUES (v_day, 1);
    END CASE;
    SET i = i + 1;
  END WHILE;
  REPEAT
    DELETE FROM calendar WHERE day < p_from - INTERVAL 5 YEAR LIMIT 1000;
  UNTIL ROW_COUNT() = 0 END REPEAT;
END //

DROP TRIGGER IF EXISTS trg_account_bd //

CREATE TRIGGER trg_account_bd BEFORE DELETE ON account FOR EACH ROW
BEGIN
  INSERT INTO account_archive (id, uuid, name, balance, created_at)
  VALUES (OLD.id, OLD.uuid, OLD.name, OLD.balance, OLD.created_at);
END //

DROP EVENT IF EXISTS ev_sync //

CREATE EVENT IF NOT EXISTS ev_sync
  ON SCHEDULE EVERY 15 MINUTE
  STARTS CURRENT_TIMESTAMP + INTERVAL 1 MINUTE
  ON COMPLETION NOT PRESERVE
  DISABLE
  DO CALL sp_sync_accounts(NOW() - INTERVAL 20 MINUTE, @sync_log) //

DELIMITER ;

SET @sync_log = '';
CALL sp_sync_accounts('2021-01-01 00:00:00', @sync_log);
SELECT @sync_log;
SELECT fn_tier(12000.00), fn_tier(NULL);
