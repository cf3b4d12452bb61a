-- Shop application: schema, maintenance and reports.
-- About a third of the statements use forms this grammar refuses:
-- newer releases' syntax, other dialects' forms, and typos.
SET NAMES utf8mb4;
USE `shop`;


-- -------------------------------------------------------------------
-- orders
-- -------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS `orders` (
  `order_id` INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `customer_id` INT UNSIGNED NOT NULL,
  `status` ENUM('new','open','late','closed') NOT NULL DEFAULT 'new',
  `created_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `total` DECIMAL(12,2) DEFAULT NULL,
  `region` CHAR(4) DEFAULT NULL,
  `note` VARCHAR(400) DEFAULT NULL,
  PRIMARY KEY (`order_id`),
  KEY `ix_orders_state` (`status`, `created_at`),
  CONSTRAINT `fk_orders_customers` FOREIGN KEY (`customer_id`) REFERENCES `customers` (`customer_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE orders_stage (
  order_id SERIAL PRIMARY KEY,
  status TEXT NOT NULL,
  payload JSONB,
  loaded_at TIMESTAMPTZ DEFAULT now()
);

ALTER TABLE `orders` ADD COLUMN `priority` TINYINT NOT NULL DEFAULT 5 AFTER `status`;
ALTER TABLE `orders` ADD INDEX `ix_orders_parent` (`customer_id`);
ALTER TABLE `orders` RENAME COLUMN `note` TO `remarks`;
ALTER TABLE `orders` ADD CONSTRAINT `ck_orders_amount` CHECK (`total` >= 0) NOT ENFORCED;

INSERT INTO `orders` (`customer_id`, `status`, `total`, `region`) VALUES (1, 'new', 120.50, 'EUW1'), (2, 'open', 75.00, 'USE1'), (3, 'open', 1999.99, 'APS1');
INSERT INTO `orders` (`customer_id`, `status`, `total`) VALUES (4, 'new', 12.00) ON DUPLICATE KEY UPDATE `total` = VALUES(`total`);
INSERT INTO orders_stage (status) VALUES ('new') ON CONFLICT (order_id) DO NOTHING;
INSERT INTO `orders` (`customer_id`, `status`) VALUES (5, 'new') RETURNING `order_id`;
REPLACE INTO `orders` (`order_id`, `customer_id`, `status`) VALUES (10, 1, 'open');
INSERT INTO `orders` (`customer_id`, `status`, `total`) VALUE (6, 'new', 10.00;

START TRANSACTION;
UPDATE `orders` SET `status` = 'late' WHERE `status` = 'open' AND `created_at` < NOW() - INTERVAL 30 DAY;
UPDATE `orders` x JOIN `customers` y ON y.`customer_id` = x.`customer_id` SET x.`status` = 'closed' WHERE y.`active` = 0;
UPDATE `orders` SET `total` = `total` * 1.1 WHERE `status` = 'open' ORDER BY `created_at` LIMIT 100;
UPDATE orders SET status = 'closed' FROM customers WHERE customers.customer_id = orders.customer_id AND customers.active = 0;
COMMIT;

SELECT x.`customer_id`, COUNT(*) AS n_orders, SUM(x.`total`) AS total_amount, MAX(x.`created_at`) AS last_order
  FROM `orders` x
  JOIN `customers` y ON y.`customer_id` = x.`customer_id`
 WHERE x.`created_at` >= DATE_SUB(CURDATE(), INTERVAL 6 MONTH)
 GROUP BY x.`customer_id`
HAVING total_amount > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

SELECT `order_id`, `total` FROM `orders` ORDER BY `total` DESC FETCH FIRST 10 ROWS ONLY;

SELECT `status`, GROUP_CONCAT(`order_id` ORDER BY `order_id` SEPARATOR ',') AS ids, COUNT(*) AS n
  FROM `orders`
 GROUP BY `status` WITH ROLLUP;

SELECT TOP 5 `order_id` FROM `orders` WHERE `status` = 'open';

SELECT `order_id`,
       CASE WHEN `total` IS NULL THEN 'unpriced' WHEN `total` < 100 THEN 'small' ELSE 'large' END AS size_class,
       IF(`status` = 'late', 1, 0) AS is_late,
       DATE_FORMAT(`created_at`, '%Y-%m-%d') AS day
  FROM `orders`
 WHERE `region` LIKE 'EU%' AND `total` BETWEEN 10 AND 500
 ORDER BY `created_at` DESC
 LIMIT 50, 25;

SELECT order_id, total::numeric(10,0) FROM orders WHERE status ILIKE 'open%';

SELECT x.* FROM (
  SELECT `order_id`, `customer_id`, `created_at`, ROW_NUMBER() OVER (PARTITION BY `customer_id` ORDER BY `created_at` DESC) AS rn FROM `orders`
) x WHERE x.rn = 1;

SELECT `order_id`, `total` FROM `orders` WHERE `customer_id` IN (SELECT `customer_id` FROM `customers` WHERE `active` = 1) AND `total` > (SELECT AVG(`total`) FROM `orders`);

SELECT `order_id` FROM `orders` WHERE `status` = 'open' FOR UPDATE SKIP LOCKED;

SELECT `order_id` `status` FORM `orders` WHERE `order_id` = 3;

MERGE INTO `orders` USING `orders_stage` s ON (`orders`.`order_id` = s.`order_id`) WHEN MATCHED THEN UPDATE SET `status` = s.`status`;

DELETE FROM `orders` WHERE `status` = 'closed' AND `created_at` < NOW() - INTERVAL 2 YEAR LIMIT 1000;
DELETE x FROM `orders` x LEFT JOIN `customers` y ON y.`customer_id` = x.`customer_id` WHERE y.`customer_id` IS NULL;

CREATE OR REPLACE VIEW `v_open_orders` AS
SELECT `order_id`, `customer_id`, `status`, `created_at`, `total` FROM `orders` WHERE `status` IN ('new', 'open', 'late');

DROP PROCEDURE IF EXISTS `close_old_orders`;
DELIMITER $$
CREATE PROCEDURE `close_old_orders`(IN p_days INT)
BEGIN
  DECLARE v_done INT DEFAULT 0;
  DECLARE v_id INT;
  DECLARE c_old CURSOR FOR SELECT `order_id` FROM `orders` WHERE `status` = 'late' AND `created_at` < NOW() - INTERVAL p_days DAY;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  OPEN c_old;
  read_loop: LOOP
    FETCH c_old INTO v_id;
    IF v_done = 1 THEN
      LEAVE read_loop;
    END IF;
    UPDATE `orders` SET `status` = 'closed' WHERE `order_id` = v_id;
  END LOOP;
  CLOSE c_old;
END$$

CREATE FUNCTION `order_total`(p_id INT) RETURNS DECIMAL(14,2)
READS SQL DATA
BEGIN
  DECLARE v_total DECIMAL(14,2);
  SELECT IFNULL(SUM(`total`), 0) INTO v_total FROM `orders` WHERE `customer_id` = p_id;
  RETURN v_total;
END$$

CREATE TRIGGER `trg_orders_bi` BEFORE INSERT ON `orders`
FOR EACH ROW
BEGIN
  IF NEW.`total` < 0 THEN
    SET NEW.`total` = 0;
  ELSEIF NEW.`total` IS NULL THEN
    SET NEW.`total` = 0.00;
  END IF;
END$$
DELIMITER ;

CALL `close_old_orders`(120);
SET @total := `order_total`(1);
SELECT @total AS total_for_first;

GRANT SELECT, INSERT, UPDATE ON `shop`.`orders` TO 'app_writer'@'%';
CREATE ROLE IF NOT EXISTS 'reporting_order';
SHOW CREATE TABLE `orders`;
EXPLAIN SELECT `order_id` FROM `orders` WHERE `status` = 'open';
ANALYZE TABLE `orders`;
OPTIMIZE TABLE `orders`;
TRUNCATE TABLE `orders_stage`;


-- -------------------------------------------------------------------
-- invoices
-- -------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS `invoices` (
  `invoice_id` INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `order_id` INT UNSIGNED NOT NULL,
  `state` ENUM('new','open','late','closed') NOT NULL DEFAULT 'new',
  `issued_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `amount_due` DECIMAL(12,2) DEFAULT NULL,
  `region` CHAR(4) DEFAULT NULL,
  `note` VARCHAR(400) DEFAULT NULL,
  PRIMARY KEY (`invoice_id`),
  KEY `ix_invoices_state` (`state`, `issued_at`),
  CONSTRAINT `fk_invoices_orders` FOREIGN KEY (`order_id`) REFERENCES `orders` (`order_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE invoices_stage (
  invoice_id SERIAL PRIMARY KEY,
  state TEXT NOT NULL,
  payload JSONB,
  loaded_at TIMESTAMPTZ DEFAULT now()
);

ALTER TABLE `invoices` ADD COLUMN `priority` TINYINT NOT NULL DEFAULT 5 AFTER `state`;
ALTER TABLE `invoices` ADD INDEX `ix_invoices_parent` (`order_id`);
ALTER TABLE `invoices` RENAME COLUMN `note` TO `remarks`;
ALTER TABLE `invoices` ADD CONSTRAINT `ck_invoices_amount` CHECK (`amount_due` >= 0) NOT ENFORCED;

INSERT INTO `invoices` (`order_id`, `state`, `amount_due`, `region`) VALUES (1, 'new', 120.50, 'EUW1'), (2, 'open', 75.00, 'USE1'), (3, 'open', 1999.99, 'APS1');
INSERT INTO `invoices` (`order_id`, `state`, `amount_due`) VALUES (4, 'new', 12.00) ON DUPLICATE KEY UPDATE `amount_due` = VALUES(`amount_due`);
INSERT INTO invoices_stage (state) VALUES ('new') ON CONFLICT (invoice_id) DO NOTHING;
INSERT INTO `invoices` (`order_id`, `state`) VALUES (5, 'new') RETURNING `invoice_id`;
REPLACE INTO `invoices` (`invoice_id`, `order_id`, `state`) VALUES (10, 1, 'open');
INSERT INTO `invoices` (`order_id`, `state`, `amount_due`) VALUE (6, 'new', 10.00;

START TRANSACTION;
UPDATE `invoices` SET `state` = 'late' WHERE `state` = 'open' AND `issued_at` < NOW() - INTERVAL 30 DAY;
UPDATE `invoices` x JOIN `orders` y ON y.`order_id` = x.`order_id` SET x.`state` = 'closed' WHERE y.`active` = 0;
UPDATE `invoices` SET `amount_due` = `amount_due` * 1.1 WHERE `state` = 'open' ORDER BY `issued_at` LIMIT 100;
UPDATE invoices SET state = 'closed' FROM orders WHERE orders.order_id = invoices.order_id AND orders.active = 0;
COMMIT;

SELECT x.`order_id`, COUNT(*) AS n_invoices, SUM(x.`amount_due`) AS total_amount, MAX(x.`issued_at`) AS last_invoice
  FROM `invoices` x
  JOIN `orders` y ON y.`order_id` = x.`order_id`
 WHERE x.`issued_at` >= DATE_SUB(CURDATE(), INTERVAL 6 MONTH)
 GROUP BY x.`order_id`
HAVING total_amount > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

SELECT `invoice_id`, `amount_due` FROM `invoices` ORDER BY `amount_due` DESC FETCH FIRST 10 ROWS ONLY;

SELECT `state`, GROUP_CONCAT(`invoice_id` ORDER BY `invoice_id` SEPARATOR ',') AS ids, COUNT(*) AS n
  FROM `invoices`
 GROUP BY `state` WITH ROLLUP;

SELECT TOP 5 `invoice_id` FROM `invoices` WHERE `state` = 'open';

SELECT `invoice_id`,
       CASE WHEN `amount_due` IS NULL THEN 'unpriced' WHEN `amount_due` < 100 THEN 'small' ELSE 'large' END AS size_class,
       IF(`state` = 'late', 1, 0) AS is_late,
       DATE_FORMAT(`issued_at`, '%Y-%m-%d') AS day
  FROM `invoices`
 WHERE `region` LIKE 'EU%' AND `amount_due` BETWEEN 10 AND 500
 ORDER BY `issued_at` DESC
 LIMIT 50, 25;

SELECT invoice_id, amount_due::numeric(10,0) FROM invoices WHERE state ILIKE 'open%';

SELECT x.* FROM (
  SELECT `invoice_id`, `order_id`, `issued_at`, ROW_NUMBER() OVER (PARTITION BY `order_id` ORDER BY `issued_at` DESC) AS rn FROM `invoices`
) x WHERE x.rn = 1;

SELECT `invoice_id`, `amount_due` FROM `invoices` WHERE `order_id` IN (SELECT `order_id` FROM `orders` WHERE `active` = 1) AND `amount_due` > (SELECT AVG(`amount_due`) FROM `invoices`);

SELECT `invoice_id` FROM `invoices` WHERE `state` = 'open' FOR UPDATE SKIP LOCKED;

SELECT `invoice_id` `state` FORM `invoices` WHERE `invoice_id` = 3;

MERGE INTO `invoices` USING `invoices_stage` s ON (`invoices`.`invoice_id` = s.`invoice_id`) WHEN MATCHED THEN UPDATE SET `state` = s.`state`;

DELETE FROM `invoices` WHERE `state` = 'closed' AND `issued_at` < NOW() - INTERVAL 2 YEAR LIMIT 1000;
DELETE x FROM `invoices` x LEFT JOIN `orders` y ON y.`order_id` = x.`order_id` WHERE y.`order_id` IS NULL;

CREATE OR REPLACE VIEW `v_open_invoices` AS
SELECT `invoice_id`, `order_id`, `state`, `issued_at`, `amount_due` FROM `invoices` WHERE `state` IN ('new', 'open', 'late');

DROP PROCEDURE IF EXISTS `close_old_invoices`;
DELIMITER $$
CREATE PROCEDURE `close_old_invoices`(IN p_days INT)
BEGIN
  DECLARE v_done INT DEFAULT 0;
  DECLARE v_id INT;
  DECLARE c_old CURSOR FOR SELECT `invoice_id` FROM `invoices` WHERE `state` = 'late' AND `issued_at` < NOW() - INTERVAL p_days DAY;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  OPEN c_old;
  read_loop: LOOP
    FETCH c_old INTO v_id;
    IF v_done = 1 THEN
      LEAVE read_loop;
    END IF;
    UPDATE `invoices` SET `state` = 'closed' WHERE `invoice_id` = v_id;
  END LOOP;
  CLOSE c_old;
END$$

CREATE FUNCTION `invoice_total`(p_id INT) RETURNS DECIMAL(14,2)
READS SQL DATA
BEGIN
  DECLARE v_total DECIMAL(14,2);
  SELECT IFNULL(SUM(`amount_due`), 0) INTO v_total FROM `invoices` WHERE `order_id` = p_id;
  RETURN v_total;
END$$

CREATE TRIGGER `trg_invoices_bi` BEFORE INSERT ON `invoices`
FOR EACH ROW
BEGIN
  IF NEW.`amount_due` < 0 THEN
    SET NEW.`amount_due` = 0;
  ELSEIF NEW.`amount_due` IS NULL THEN
    SET NEW.`amount_due` = 0.00;
  END IF;
END$$
DELIMITER ;

CALL `close_old_invoices`(120);
SET @total := `invoice_total`(1);
SELECT @total AS total_for_first;

GRANT SELECT, INSERT, UPDATE ON `shop`.`invoices` TO 'app_writer'@'%';
CREATE ROLE IF NOT EXISTS 'reporting_invoice';
SHOW CREATE TABLE `invoices`;
EXPLAIN SELECT `invoice_id` FROM `invoices` WHERE `state` = 'open';
ANALYZE TABLE `invoices`;
OPTIMIZE TABLE `invoices`;
TRUNCATE TABLE `invoices_stage`;


-- -------------------------------------------------------------------
-- shipments
-- -------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS `shipments` (
  `shipment_id` INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `order_id` INT UNSIGNED NOT NULL,
  `ship_state` ENUM('new','open','late','closed') NOT NULL DEFAULT 'new',
  `shipped_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `freight` DECIMAL(12,2) DEFAULT NULL,
  `region` CHAR(4) DEFAULT NULL,
  `note` VARCHAR(400) DEFAULT NULL,
  PRIMARY KEY (`shipment_id`),
  KEY `ix_shipments_state` (`ship_state`, `shipped_at`),
  CONSTRAINT `fk_shipments_orders` FOREIGN KEY (`order_id`) REFERENCES `orders` (`order_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE shipments_stage (
  shipment_id SERIAL PRIMARY KEY,
  ship_state TEXT NOT NULL,
  payload JSONB,
  loaded_at TIMESTAMPTZ DEFAULT now()
);

ALTER TABLE `shipments` ADD COLUMN `priority` TINYINT NOT NULL DEFAULT 5 AFTER `ship_state`;
ALTER TABLE `shipments` ADD INDEX `ix_shipments_parent` (`order_id`);
ALTER TABLE `shipments` RENAME COLUMN `note` TO `remarks`;
ALTER TABLE `shipments` ADD CONSTRAINT `ck_shipments_amount` CHECK (`freight` >= 0) NOT ENFORCED;

INSERT INTO `shipments` (`order_id`, `ship_state`, `freight`, `region`) VALUES (1, 'new', 120.50, 'EUW1'), (2, 'open', 75.00, 'USE1'), (3, 'open', 1999.99, 'APS1');
INSERT INTO `shipments` (`order_id`, `ship_state`, `freight`) VALUES (4, 'new', 12.00) ON DUPLICATE KEY UPDATE `freight` = VALUES(`freight`);
INSERT INTO shipments_stage (ship_state) VALUES ('new') ON CONFLICT (shipment_id) DO NOTHING;
INSERT INTO `shipments` (`order_id`, `ship_state`) VALUES (5, 'new') RETURNING `shipment_id`;
REPLACE INTO `shipments` (`shipment_id`, `order_id`, `ship_state`) VALUES (10, 1, 'open');
INSERT INTO `shipments` (`order_id`, `ship_state`, `freight`) VALUE (6, 'new', 10.00;

START TRANSACTION;
UPDATE `shipments` SET `ship_state` = 'late' WHERE `ship_state` = 'open' AND `shipped_at` < NOW() - INTERVAL 30 DAY;
UPDATE `shipments` x JOIN `orders` y ON y.`order_id` = x.`order_id` SET x.`ship_state` = 'closed' WHERE y.`active` = 0;
UPDATE `shipments` SET `freight` = `freight` * 1.1 WHERE `ship_state` = 'open' ORDER BY `shipped_at` LIMIT 100;
UPDATE shipments SET ship_state = 'closed' FROM orders WHERE orders.order_id = shipments.order_id AND orders.active = 0;
COMMIT;

SELECT x.`order_id`, COUNT(*) AS n_shipments, SUM(x.`freight`) AS total_amount, MAX(x.`shipped_at`) AS last_shipment
  FROM `shipments` x
  JOIN `orders` y ON y.`order_id` = x.`order_id`
 WHERE x.`shipped_at` >= DATE_SUB(CURDATE(), INTERVAL 6 MONTH)
 GROUP BY x.`order_id`
HAVING total_amount > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

SELECT `shipment_id`, `freight` FROM `shipments` ORDER BY `freight` DESC FETCH FIRST 10 ROWS ONLY;

SELECT `ship_state`, GROUP_CONCAT(`shipment_id` ORDER BY `shipment_id` SEPARATOR ',') AS ids, COUNT(*) AS n
  FROM `shipments`
 GROUP BY `ship_state` WITH ROLLUP;

SELECT TOP 5 `shipment_id` FROM `shipments` WHERE `ship_state` = 'open';

SELECT `shipment_id`,
       CASE WHEN `freight` IS NULL THEN 'unpriced' WHEN `freight` < 100 THEN 'small' ELSE 'large' END AS size_class,
       IF(`ship_state` = 'late', 1, 0) AS is_late,
       DATE_FORMAT(`shipped_at`, '%Y-%m-%d') AS day
  FROM `shipments`
 WHERE `region` LIKE 'EU%' AND `freight` BETWEEN 10 AND 500
 ORDER BY `shipped_at` DESC
 LIMIT 50, 25;

SELECT shipment_id, freight::numeric(10,0) FROM shipments WHERE ship_state ILIKE 'open%';

SELECT x.* FROM (
  SELECT `shipment_id`, `order_id`, `shipped_at`, ROW_NUMBER() OVER (PARTITION BY `order_id` ORDER BY `shipped_at` DESC) AS rn FROM `shipments`
) x WHERE x.rn = 1;

SELECT `shipment_id`, `freight` FROM `shipments` WHERE `order_id` IN (SELECT `order_id` FROM `orders` WHERE `active` = 1) AND `freight` > (SELECT AVG(`freight`) FROM `shipments`);

SELECT `shipment_id` FROM `shipments` WHERE `ship_state` = 'open' FOR UPDATE SKIP LOCKED;

SELECT `shipment_id` `ship_state` FORM `shipments` WHERE `shipment_id` = 3;

MERGE INTO `shipments` USING `shipments_stage` s ON (`shipments`.`shipment_id` = s.`shipment_id`) WHEN MATCHED THEN UPDATE SET `ship_state` = s.`ship_state`;

DELETE FROM `shipments` WHERE `ship_state` = 'closed' AND `shipped_at` < NOW() - INTERVAL 2 YEAR LIMIT 1000;
DELETE x FROM `shipments` x LEFT JOIN `orders` y ON y.`order_id` = x.`order_id` WHERE y.`order_id` IS NULL;

CREATE OR REPLACE VIEW `v_open_shipments` AS
SELECT `shipment_id`, `order_id`, `ship_state`, `shipped_at`, `freight` FROM `shipments` WHERE `ship_state` IN ('new', 'open', 'late');

DROP PROCEDURE IF EXISTS `close_old_shipments`;
DELIMITER $$
CREATE PROCEDURE `close_old_shipments`(IN p_days INT)
BEGIN
  DECLARE v_done INT DEFAULT 0;
  DECLARE v_id INT;
  DECLARE c_old CURSOR FOR SELECT `shipment_id` FROM `shipments` WHERE `ship_state` = 'late' AND `shipped_at` < NOW() - INTERVAL p_days DAY;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  OPEN c_old;
  read_loop: LOOP
    FETCH c_old INTO v_id;
    IF v_done = 1 THEN
      LEAVE read_loop;
    END IF;
    UPDATE `shipments` SET `ship_state` = 'closed' WHERE `shipment_id` = v_id;
  END LOOP;
  CLOSE c_old;
END$$

CREATE FUNCTION `shipment_total`(p_id INT) RETURNS DECIMAL(14,2)
READS SQL DATA
BEGIN
  DECLARE v_total DECIMAL(14,2);
  SELECT IFNULL(SUM(`freight`), 0) INTO v_total FROM `shipments` WHERE `order_id` = p_id;
  RETURN v_total;
END$$

CREATE TRIGGER `trg_shipments_bi` BEFORE INSERT ON `shipments`
FOR EACH ROW
BEGIN
  IF NEW.`freight` < 0 THEN
    SET NEW.`freight` = 0;
  ELSEIF NEW.`freight` IS NULL THEN
    SET NEW.`freight` = 0.00;
  END IF;
END$$
DELIMITER ;

CALL `close_old_shipments`(120);
SET @total := `shipment_total`(1);
SELECT @total AS total_for_first;

GRANT SELECT, INSERT, UPDATE ON `shop`.`shipments` TO 'app_writer'@'%';
CREATE ROLE IF NOT EXISTS 'reporting_shipment';
SHOW CREATE TABLE `shipments`;
EXPLAIN SELECT `shipment_id` FROM `shipments` WHERE `ship_state` = 'open';
ANALYZE TABLE `shipments`;
OPTIMIZE TABLE `shipments`;
TRUNCATE TABLE `shipments_stage`;


-- -------------------------------------------------------------------
-- payments
-- -------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS `payments` (
  `payment_id` INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `invoice_id` INT UNSIGNED NOT NULL,
  `pay_state` ENUM('new','open','late','closed') NOT NULL DEFAULT 'new',
  `paid_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `paid` DECIMAL(12,2) DEFAULT NULL,
  `region` CHAR(4) DEFAULT NULL,
  `note` VARCHAR(400) DEFAULT NULL,
  PRIMARY KEY (`payment_id`),
  KEY `ix_payments_state` (`pay_state`, `paid_at`),
  CONSTRAINT `fk_payments_invoices` FOREIGN KEY (`invoice_id`) REFERENCES `invoices` (`invoice_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE payments_stage (
  payment_id SERIAL PRIMARY KEY,
  pay_state TEXT NOT NULL,
  payload JSONB,
  loaded_at TIMESTAMPTZ DEFAULT now()
);

ALTER TABLE `payments` ADD COLUMN `priority` TINYINT NOT NULL DEFAULT 5 AFTER `pay_state`;
ALTER TABLE `payments` ADD INDEX `ix_payments_parent` (`invoice_id`);
ALTER TABLE `payments` RENAME COLUMN `note` TO `remarks`;
ALTER TABLE `payments` ADD CONSTRAINT `ck_payments_amount` CHECK (`paid` >= 0) NOT ENFORCED;

INSERT INTO `payments` (`invoice_id`, `pay_state`, `paid`, `region`) VALUES (1, 'new', 120.50, 'EUW1'), (2, 'open', 75.00, 'USE1'), (3, 'open', 1999.99, 'APS1');
INSERT INTO `payments` (`invoice_id`, `pay_state`, `paid`) VALUES (4, 'new', 12.00) ON DUPLICATE KEY UPDATE `paid` = VALUES(`paid`);
INSERT INTO payments_stage (pay_state) VALUES ('new') ON CONFLICT (payment_id) DO NOTHING;
INSERT INTO `payments` (`invoice_id`, `pay_state`) VALUES (5, 'new') RETURNING `payment_id`;
REPLACE INTO `payments` (`payment_id`, `invoice_id`, `pay_state`) VALUES (10, 1, 'open');
INSERT INTO `payments` (`invoice_id`, `pay_state`, `paid`) VALUE (6, 'new', 10.00;

START TRANSACTION;
UPDATE `payments` SET `pay_state` = 'late' WHERE `pay_state` = 'open' AND `paid_at` < NOW() - INTERVAL 30 DAY;
UPDATE `payments` x JOIN `invoices` y ON y.`invoice_id` = x.`invoice_id` SET x.`pay_state` = 'closed' WHERE y.`active` = 0;
UPDATE `payments` SET `paid` = `paid` * 1.1 WHERE `pay_state` = 'open' ORDER BY `paid_at` LIMIT 100;
UPDATE payments SET pay_state = 'closed' FROM invoices WHERE invoices.invoice_id = payments.invoice_id AND invoices.active = 0;
COMMIT;

SELECT x.`invoice_id`, COUNT(*) AS n_payments, SUM(x.`paid`) AS total_amount, MAX(x.`paid_at`) AS last_payment
  FROM `payments` x
  JOIN `invoices` y ON y.`invoice_id` = x.`invoice_id`
 WHERE x.`paid_at` >= DATE_SUB(CURDATE(), INTERVAL 6 MONTH)
 GROUP BY x.`invoice_id`
HAVING total_amount > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

SELECT `payment_id`, `paid` FROM `payments` ORDER BY `paid` DESC FETCH FIRST 10 ROWS ONLY;

SELECT `pay_state`, GROUP_CONCAT(`payment_id` ORDER BY `payment_id` SEPARATOR ',') AS ids, COUNT(*) AS n
  FROM `payments`
 GROUP BY `pay_state` WITH ROLLUP;

SELECT TOP 5 `payment_id` FROM `payments` WHERE `pay_state` = 'open';

SELECT `payment_id`,
       CASE WHEN `paid` IS NULL THEN 'unpriced' WHEN `paid` < 100 THEN 'small' ELSE 'large' END AS size_class,
       IF(`pay_state` = 'late', 1, 0) AS is_late,
       DATE_FORMAT(`paid_at`, '%Y-%m-%d') AS day
  FROM `payments`
 WHERE `region` LIKE 'EU%' AND `paid` BETWEEN 10 AND 500
 ORDER BY `paid_at` DESC
 LIMIT 50, 25;

SELECT payment_id, paid::numeric(10,0) FROM payments WHERE pay_state ILIKE 'open%';

SELECT x.* FROM (
  SELECT `payment_id`, `invoice_id`, `paid_at`, ROW_NUMBER() OVER (PARTITION BY `invoice_id` ORDER BY `paid_at` DESC) AS rn FROM `payments`
) x WHERE x.rn = 1;

SELECT `payment_id`, `paid` FROM `payments` WHERE `invoice_id` IN (SELECT `invoice_id` FROM `invoices` WHERE `active` = 1) AND `paid` > (SELECT AVG(`paid`) FROM `payments`);

SELECT `payment_id` FROM `payments` WHERE `pay_state` = 'open' FOR UPDATE SKIP LOCKED;

SELECT `payment_id` `pay_state` FORM `payments` WHERE `payment_id` = 3;

MERGE INTO `payments` USING `payments_stage` s ON (`payments`.`payment_id` = s.`payment_id`) WHEN MATCHED THEN UPDATE SET `pay_state` = s.`pay_state`;

DELETE FROM `payments` WHERE `pay_state` = 'closed' AND `paid_at` < NOW() - INTERVAL 2 YEAR LIMIT 1000;
DELETE x FROM `payments` x LEFT JOIN `invoices` y ON y.`invoice_id` = x.`invoice_id` WHERE y.`invoice_id` IS NULL;

CREATE OR REPLACE VIEW `v_open_payments` AS
SELECT `payment_id`, `invoice_id`, `pay_state`, `paid_at`, `paid` FROM `payments` WHERE `pay_state` IN ('new', 'open', 'late');

DROP PROCEDURE IF EXISTS `close_old_payments`;
DELIMITER $$
CREATE PROCEDURE `close_old_payments`(IN p_days INT)
BEGIN
  DECLARE v_done INT DEFAULT 0;
  DECLARE v_id INT;
  DECLARE c_old CURSOR FOR SELECT `payment_id` FROM `payments` WHERE `pay_state` = 'late' AND `paid_at` < NOW() - INTERVAL p_days DAY;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  OPEN c_old;
  read_loop: LOOP
    FETCH c_old INTO v_id;
    IF v_done = 1 THEN
      LEAVE read_loop;
    END IF;
    UPDATE `payments` SET `pay_state` = 'closed' WHERE `payment_id` = v_id;
  END LOOP;
  CLOSE c_old;
END$$

CREATE FUNCTION `payment_total`(p_id INT) RETURNS DECIMAL(14,2)
READS SQL DATA
BEGIN
  DECLARE v_total DECIMAL(14,2);
  SELECT IFNULL(SUM(`paid`), 0) INTO v_total FROM `payments` WHERE `invoice_id` = p_id;
  RETURN v_total;
END$$

CREATE TRIGGER `trg_payments_bi` BEFORE INSERT ON `payments`
FOR EACH ROW
BEGIN
  IF NEW.`paid` < 0 THEN
    SET NEW.`paid` = 0;
  ELSEIF NEW.`paid` IS NULL THEN
    SET NEW.`paid` = 0.00;
  END IF;
END$$
DELIMITER ;

CALL `close_old_payments`(120);
SET @total := `payment_total`(1);
SELECT @total AS total_for_first;

GRANT SELECT, INSERT, UPDATE ON `shop`.`payments` TO 'app_writer'@'%';
CREATE ROLE IF NOT EXISTS 'reporting_payment';
SHOW CREATE TABLE `payments`;
EXPLAIN SELECT `payment_id` FROM `payments` WHERE `pay_state` = 'open';
ANALYZE TABLE `payments`;
OPTIMIZE TABLE `payments`;
TRUNCATE TABLE `payments_stage`;


-- -------------------------------------------------------------------
-- tickets
-- -------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS `tickets` (
  `ticket_id` INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `customer_id` INT UNSIGNED NOT NULL,
  `ticket_state` ENUM('new','open','late','closed') NOT NULL DEFAULT 'new',
  `opened_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `credit` DECIMAL(12,2) DEFAULT NULL,
  `region` CHAR(4) DEFAULT NULL,
  `note` VARCHAR(400) DEFAULT NULL,
  PRIMARY KEY (`ticket_id`),
  KEY `ix_tickets_state` (`ticket_state`, `opened_at`),
  CONSTRAINT `fk_tickets_customers` FOREIGN KEY (`customer_id`) REFERENCES `customers` (`customer_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE tickets_stage (
  ticket_id SERIAL PRIMARY KEY,
  ticket_state TEXT NOT NULL,
  payload JSONB,
  loaded_at TIMESTAMPTZ DEFAULT now()
);

ALTER TABLE `tickets` ADD COLUMN `priority` TINYINT NOT NULL DEFAULT 5 AFTER `ticket_state`;
ALTER TABLE `tickets` ADD INDEX `ix_tickets_parent` (`customer_id`);
ALTER TABLE `tickets` RENAME COLUMN `note` TO `remarks`;
ALTER TABLE `tickets` ADD CONSTRAINT `ck_tickets_amount` CHECK (`credit` >= 0) NOT ENFORCED;

INSERT INTO `tickets` (`customer_id`, `ticket_state`, `credit`, `region`) VALUES (1, 'new', 120.50, 'EUW1'), (2, 'open', 75.00, 'USE1'), (3, 'open', 1999.99, 'APS1');
INSERT INTO `tickets` (`customer_id`, `ticket_state`, `credit`) VALUES (4, 'new', 12.00) ON DUPLICATE KEY UPDATE `credit` = VALUES(`credit`);
INSERT INTO tickets_stage (ticket_state) VALUES ('new') ON CONFLICT (ticket_id) DO NOTHING;
INSERT INTO `tickets` (`customer_id`, `ticket_state`) VALUES (5, 'new') RETURNING `ticket_id`;
REPLACE INTO `tickets` (`ticket_id`, `customer_id`, `ticket_state`) VALUES (10, 1, 'open');
INSERT INTO `tickets` (`customer_id`, `ticket_state`, `credit`) VALUE (6, 'new', 10.00;

START TRANSACTION;
UPDATE `tickets` SET `ticket_state` = 'late' WHERE `ticket_state` = 'open' AND `opened_at` < NOW() - INTERVAL 30 DAY;
UPDATE `tickets` x JOIN `customers` y ON y.`customer_id` = x.`customer_id` SET x.`ticket_state` = 'closed' WHERE y.`active` = 0;
UPDATE `tickets` SET `credit` = `credit` * 1.1 WHERE `ticket_state` = 'open' ORDER BY `opened_at` LIMIT 100;
UPDATE tickets SET ticket_state = 'closed' FROM customers WHERE customers.customer_id = tickets.customer_id AND customers.active = 0;
COMMIT;

SELECT x.`customer_id`, COUNT(*) AS n_tickets, SUM(x.`credit`) AS total_amount, MAX(x.`opened_at`) AS last_ticket
  FROM `tickets` x
  JOIN `customers` y ON y.`customer_id` = x.`customer_id`
 WHERE x.`opened_at` >= DATE_SUB(CURDATE(), INTERVAL 6 MONTH)
 GROUP BY x.`customer_id`
HAVING total_amount > 1000
 ORDER BY total_amount DESC
 LIMIT 20;

SELECT `ticket_id`, `credit` FROM `tickets` ORDER BY `credit` DESC FETCH FIRST 10 ROWS ONLY;

SELECT `ticket_state`, GROUP_CONCAT(`ticket_id` ORDER BY `ticket_id` SEPARATOR ',') AS ids, COUNT(*) AS n
  FROM `tickets`
 GROUP BY `ticket_state` WITH ROLLUP;

SELECT TOP 5 `ticket_id` FROM `tickets` WHERE `ticket_state` = 'open';

SELECT `ticket_id`,
       CASE WHEN `credit` IS NULL THEN 'unpriced' WHEN `credit` < 100 THEN 'small' ELSE 'large' END AS size_class,
       IF(`ticket_state` = 'late', 1, 0) AS is_late,
       DATE_FORMAT(`opened_at`, '%Y-%m-%d') AS day
  FROM `tickets`
 WHERE `region` LIKE 'EU%' AND `credit` BETWEEN 10 AND 500
 ORDER BY `opened_at` DESC
 LIMIT 50, 25;

SELECT ticket_id, credit::numeric(10,0) FROM tickets WHERE ticket_state ILIKE 'open%';

SELECT x.* FROM (
  SELECT `ticket_id`, `customer_id`, `opened_at`, ROW_NUMBER() OVER (PARTITION BY `customer_id` ORDER BY `opened_at` DESC) AS rn FROM `tickets`
) x WHERE x.rn = 1;

SELECT `ticket_id`, `credit` FROM `tickets` WHERE `customer_id` IN (SELECT `customer_id` FROM `customers` WHERE `active` = 1) AND `credit` > (SELECT AVG(`credit`) FROM `tickets`);

SELECT `ticket_id` FROM `tickets` WHERE `ticket_state` = 'open' FOR UPDATE SKIP LOCKED;

SELECT `ticket_id` `ticket_state` FORM `tickets` WHERE `ticket_id` = 3;

MERGE INTO `tickets` USING `tickets_stage` s ON (`tickets`.`ticket_id` = s.`ticket_id`) WHEN MATCHED THEN UPDATE SET `ticket_state` = s.`ticket_state`;

DELETE FROM `tickets` WHERE `ticket_state` = 'closed' AND `opened_at` < NOW() - INTERVAL 2 YEAR LIMIT 1000;
DELETE x FROM `tickets` x LEFT JOIN `customers` y ON y.`customer_id` = x.`customer_id` WHERE y.`customer_id` IS NULL;

CREATE OR REPLACE VIEW `v_open_tickets` AS
SELECT `ticket_id`, `customer_id`, `ticket_state`, `opened_at`, `credit` FROM `tickets` WHERE `ticket_state` IN ('new', 'open', 'late');

DROP PROCEDURE IF EXISTS `close_old_tickets`;
DELIMITER $$
CREATE PROCEDURE `close_old_tickets`(IN p_days INT)
BEGIN
  DECLARE v_done INT DEFAULT 0;
  DECLARE v_id INT;
  DECLARE c_old CURSOR FOR SELECT `ticket_id` FROM `tickets` WHERE `ticket_state` = 'late' AND `opened_at` < NOW() - INTERVAL p_days DAY;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  OPEN c_old;
  read_loop: LOOP
    FETCH c_old INTO v_id;
    IF v_done = 1 THEN
      LEAVE read_loop;
    END IF;
    UPDATE `tickets` SET `ticket_state` = 'closed' WHERE `ticket_id` = v_id;
  END LOOP;
  CLOSE c_old;
END$$

CREATE FUNCTION `ticket_total`(p_id INT) RETURNS DECIMAL(14,2)
READS SQL DATA
BEGIN
  DECLARE v_total DECIMAL(14,2);
  SELECT IFNULL(SUM(`credit`), 0) INTO v_total FROM `tickets` WHERE `customer_id` = p_id;
  RETURN v_total;
END$$

CREATE TRIGGER `trg_tickets_bi` BEFORE INSERT ON `tickets`
FOR EACH ROW
BEGIN
  IF NEW.`credit` < 0 THEN
    SET NEW.`credit` = 0;
  ELSEIF NEW.`credit` IS NULL THEN
    SET NEW.`credit` = 0.00;
  END IF;
END$$
DELIMITER ;

CALL `close_old_tickets`(120);
SET @total := `ticket_total`(1);
SELECT @total AS total_for_first;

GRANT SELECT, INSERT, UPDATE ON `shop`.`tickets` TO 'app_writer'@'%';
CREATE ROLE IF NOT EXISTS 'reporting_ticket';
SHOW CREATE TABLE `tickets`;
EXPLAIN SELECT `ticket_id` FROM `tickets` WHERE `ticket_state` = 'open';
ANALYZE TABLE `tickets`;
OPTIMIZE TABLE `tickets`;
TRUNCATE TABLE `tickets_stage`;
