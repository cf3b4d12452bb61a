-- Billing routines: monthly invoicing, dunning and clean-up.
-- Load with: mysql crm < routines_billing.sql

DROP PROCEDURE IF EXISTS sp_generate_invoices;
DROP PROCEDURE IF EXISTS sp_dunning_run;
DROP FUNCTION IF EXISTS fn_days_overdue;

DELIMITER $$

CREATE PROCEDURE sp_generate_invoices(IN p_month DATE, OUT p_count INT)
BEGIN
  DECLARE v_done INT DEFAULT FALSE;
  DECLARE v_account BIGINT UNSIGNED;
  DECLARE v_amount DECIMAL(15,2);
  DECLARE v_invoice_id INT;
  DECLARE cur_accounts CURSOR FOR
    SELECT a.id, SUM(u.units * u.unit_price)
      FROM account a
      JOIN usage_record u ON u.account_id = a.id
     WHERE u.used_on >= p_month
       AND u.used_on < p_month + INTERVAL 1 MONTH
     GROUP BY a.id
    HAVING SUM(u.units * u.unit_price) > 0;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = TRUE;
  DECLARE CONTINUE HANDLER FOR SQLSTATE '23000'
  BEGIN
    INSERT INTO event_log (logged_at, level, message)
    VALUES (NOW(), 2, CONCAT('duplicate invoice for account ', v_account));
  END;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    INSERT INTO event_log (logged_at, level, message)
    VALUES (NOW(), 4, CONCAT('invoicing failed for ', DATE_FORMAT(p_month, '%Y-%m')));
    SET p_count = -1;
  END;

  SET p_count = 0;
  START TRANSACTION;
  OPEN cur_accounts;
  read_loop: LOOP
    FETCH cur_accounts INTO v_account, v_amount;
    IF v_done THEN
      LEAVE read_loop;
    END IF;
    INSERT INTO invoice (account_id, period, amount, status, created_at)
    VALUES (v_account, p_month, v_amount, 'open', NOW());
    SET v_invoice_id = LAST_INSERT_ID();
    INSERT INTO invoice_line (invoice_id, description, amount)
      SELECT v_invoice_id, CONCAT(u.product, ' x ', u.units), u.units * u.unit_price
        FROM usage_record u
       WHERE u.account_id = v_account
         AND u.used_on BETWEEN p_month AND LAST_DAY(p_month);
    SET p_count = p_count + 1;
  END LOOP read_loop;
  CLOSE cur_accounts;
  COMMIT;
END$$

CREATE FUNCTION fn_days_overdue(p_due DATE) RETURNS INT
  NO SQL
  DETERMINISTIC
BEGIN
  DECLARE v_days INT;
  SET v_days = DATEDIFF(CURDATE(), p_due);
  RETURN CASE WHEN v_days < 0 THEN 0 ELSE v_days END;
END$$

CREATE PROCEDURE sp_dunning_run()
  SQL SECURITY DEFINER
  COMMENT 'sends reminders for overdue invoices'
BEGIN
  DECLARE v_id INT;
  DECLARE v_level TINYINT;
  DECLARE v_days INT;
  DECLARE v_end BOOLEAN DEFAULT FALSE;
  DECLARE c_overdue CURSOR FOR
    SELECT id, dunning_level, fn_days_overdue(due_date)
      FROM invoice
     WHERE status = 'open' AND due_date < CURDATE()
     FOR UPDATE;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_end = TRUE;
  DECLARE CONTINUE HANDLER FOR 1205 BEGIN END;

  OPEN c_overdue;
  fetch_loop: REPEAT
    FETCH c_overdue INTO v_id, v_level, v_days;
    IF NOT v_end THEN
      CASE
        WHEN v_days > 60 AND v_level < 3 THEN
          UPDATE invoice SET dunning_level = 3, status = 'collection' WHERE id = v_id;
        WHEN v_days > 30 AND v_level < 2 THEN
          UPDATE invoice SET dunning_level = 2 WHERE id = v_id;
        WHEN v_days > 7 AND v_level < 1 THEN
          UPDATE invoice SET dunning_level = 1 WHERE id = v_id;
        ELSE
          BEGIN END;
      END CASE;
    END IF;
  UNTIL v_end END REPEAT fetch_loop;
  CLOSE c_overdue;
END$$

CREATE PROCEDURE sp_purge_old(IN p_table VARCHAR(64), IN p_days INT)
purge: BEGIN
  DECLARE v_rows INT DEFAULT 1;
  IF p_table NOT IN ('event_log', 'usage_record') THEN
    LEAVE purge;
  END IF;
  SET @sql = CONCAT('DELETE FROM ', p_table, ' WHERE created_at < NOW() - INTERVAL ? DAY LIMIT 5000');
  PREPARE stmt FROM @sql;
  SET @days = p_days;
  WHILE v_rows > 0 DO
    EXECUTE stmt USING @days;
    SET v_rows = ROW_COUNT();
    DO SLEEP(0.1);
  END WHILE;
  DEALLOCATE PREPARE stmt;
END purge$$

CREATE TRIGGER trg_invoice_bu BEFORE UPDATE ON invoice
FOR EACH ROW
BEGIN
  IF NEW.status <> OLD.status THEN
    SET NEW.status_changed_at = NOW();
    INSERT INTO invoice_history (invoice_id, old_status, new_status, changed_at)
    VALUES (OLD.id, OLD.status, NEW.status, NOW());
  END IF;
END$$

DELIMITER ;

CREATE OR REPLACE ALGORITHM=MERGE DEFINER=CURRENT_USER SQL SECURITY INVOKER
VIEW v_open_invoices AS
  SELECT i.id, i.account_id, a.name, i.amount, fn_days_overdue(i.due_date) AS days_overdue
    FROM invoice i
    JOIN account a ON a.id = i.account_id
   WHERE i.status = 'open'
WITH CASCADED CHECK OPTION;

CALL sp_generate_invoices('2021-06-01', @n);
SELECT @n AS invoices_created;
CALL sp_dunning_run();
