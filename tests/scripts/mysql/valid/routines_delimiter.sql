-- Stored programs of the shop schema, written for the mysql client
DROP PROCEDURE IF EXISTS `add_order`;
DROP FUNCTION IF EXISTS `order_total`;
DROP TRIGGER IF EXISTS `customer_bi`;
DELIMITER ;;
/*!50003 CREATE*/ /*!50020 DEFINER=`root`@`localhost`*/ /*!50003 PROCEDURE `add_order`(IN p_customer INT, IN p_total DECIMAL(12,2), OUT p_id BIGINT)
BEGIN
  DECLARE v_status VARCHAR(10) DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    SET p_id = -1;
  END;
  SELECT status INTO v_status FROM customer WHERE id = p_customer;
  IF v_status IS NULL THEN
    SET p_id = 0;
  ELSEIF v_status <> 'active' THEN
    SET p_id = -2;
  ELSE
    START TRANSACTION;
    INSERT INTO orders (customer_id, total, placed) VALUES (p_customer, p_total, CURDATE());
    SET p_id = LAST_INSERT_ID();
    UPDATE customer SET balance = balance - p_total WHERE id = p_customer;
    COMMIT;
  END IF;
END */;;
DELIMITER ;
DELIMITER $$
CREATE DEFINER=`root`@`localhost` FUNCTION `order_total`(p_customer INT) RETURNS decimal(12,2)
    READS SQL DATA
    DETERMINISTIC
BEGIN
  DECLARE v_total DECIMAL(12,2) DEFAULT 0;
  DECLARE done INT DEFAULT 0;
  DECLARE v DECIMAL(12,2);
  DECLARE cur CURSOR FOR SELECT total FROM orders WHERE customer_id = p_customer;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  OPEN cur;
  read_loop: LOOP
    FETCH cur INTO v;
    IF done THEN
      LEAVE read_loop;
    END IF;
    SET v_total = v_total + v;
  END LOOP read_loop;
  CLOSE cur;
  RETURN v_total;
END$$
CREATE TRIGGER `customer_bi` BEFORE INSERT ON `customer`
FOR EACH ROW BEGIN
  IF NEW.created IS NULL THEN
    SET NEW.created = NOW();
  END IF;
  SET NEW.email = LOWER(NEW.email);
END$$
CREATE PROCEDURE `cleanup`()
BEGIN
  DECLARE n INT DEFAULT 0;
  WHILE n < 10 DO
    DELETE FROM orders WHERE total = 0 LIMIT 100;
    SET n = n + 1;
  END WHILE;
  REPEAT
    SET n = n - 1;
  UNTIL n <= 0 END REPEAT;
  CASE n
    WHEN 0 THEN SELECT 'done';
    ELSE SELECT 'left', n;
  END CASE;
END$$
DELIMITER ;
CALL add_order(1, 10.00, @id);
SELECT @id, order_total(1);
CREATE PROCEDURE simple_count() SELECT COUNT(*) FROM customer;
CREATE TRIGGER orders_ai AFTER INSERT ON orders FOR EACH ROW UPDATE customer SET level = level + 1 WHERE id = NEW.customer_id;
CREATE FUNCTION twice(x INT) RETURNS INT DETERMINISTIC RETURN x * 2;
CREATE PROCEDURE nested(IN a INT)
BEGIN
  outer_block: BEGIN
    DECLARE b INT DEFAULT a;
    IF b > 0 THEN
      BEGIN
        SELECT b;
      END;
    END IF;
  END outer_block;
END;
CREATE EVENT purge_old ON SCHEDULE EVERY 1 DAY DO DELETE FROM orders WHERE placed < NOW() - INTERVAL 1 YEAR;
ALTER PROCEDURE cleanup COMMENT 'nightly';
DROP PROCEDURE cleanup;
PREPARE stmt FROM 'SELECT * FROM customer WHERE id = ?';
SET @cid = 1;
EXECUTE stmt USING @cid;
DEALLOCATE PREPARE stmt;
