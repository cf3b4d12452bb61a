-- CRM maintenance and reporting, run by cron as the crm_ops user.

SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION';
SET @cutoff := DATE_SUB(CURDATE(), INTERVAL 30 DAY), @batch = 0;
SET autocommit = 0;

CREATE TABLE IF NOT EXISTS tmp_inactive LIKE account;
CREATE TEMPORARY TABLE tmp_totals ENGINE=MEMORY
  SELECT account_id, SUM(amount) AS total, COUNT(*) AS cnt
    FROM invoice
   WHERE created_at >= @cutoff
   GROUP BY account_id;

INSERT INTO account_stats (account_id, invoices, revenue, refreshed_at)
SELECT t.account_id, t.cnt, t.total, NOW() FROM tmp_totals t
ON DUPLICATE KEY UPDATE invoices = VALUES(invoices), revenue = VALUES(revenue), refreshed_at = NOW();

INSERT IGNORE INTO tag (name) VALUES ('vip'), ('trial'), ('churned');
INSERT INTO audit_note SET account_id = 7, note = 'manual review', created_at = NOW();
REPLACE INTO setting (name, value) VALUES ('last_maintenance', NOW());

UPDATE account a
  JOIN tmp_totals t ON t.account_id = a.id
   SET a.score = LEAST(10, a.score + t.cnt * 0.1),
       a.flags = CONCAT_WS(',', NULLIF(a.flags, ''), 'vip')
 WHERE t.total > 10000
   AND FIND_IN_SET('vip', a.flags) = 0;

UPDATE invoice SET status = 'void' WHERE status = 'draft' AND created_at < @cutoff ORDER BY id LIMIT 1000;

DELETE c FROM contact c
  LEFT JOIN account a ON a.id = c.account_id
 WHERE a.id IS NULL;

DELETE FROM event_log WHERE logged_at < NOW() - INTERVAL 180 DAY ORDER BY id LIMIT 50000;

SELECT a.id, a.name,
       GROUP_CONCAT(DISTINCT c.email ORDER BY c.email SEPARATOR '; ') AS emails,
       COUNT(DISTINCT i.id) AS invoices,
       IFNULL(SUM(i.amount), 0) AS revenue,
       DATE_FORMAT(MAX(i.created_at), '%Y-%m-%d') AS last_invoice,
       CASE WHEN SUM(i.amount) > 10000 THEN 'A' WHEN SUM(i.amount) > 1000 THEN 'B' ELSE 'C' END AS tier
  FROM account a FORCE INDEX (PRIMARY)
  LEFT JOIN contact c USE INDEX (uq_contact_email) ON c.account_id = a.id
  LEFT JOIN invoice i ON i.account_id = a.id AND i.status <> 'void'
 WHERE a.is_active = 1
   AND a.name LIKE 'A%' ESCAPE '!'
   AND a.created_at BETWEEN '2019-01-01' AND CURRENT_DATE
 GROUP BY a.id, a.name WITH ROLLUP
HAVING revenue >= 0
 ORDER BY revenue DESC
 LIMIT 20 OFFSET 0;

SELECT SQL_CALC_FOUND_ROWS id, name FROM account WHERE name REGEXP '^[0-9]' LIMIT 10;
SELECT FOUND_ROWS();

SELECT id, CAST(balance AS CHAR) AS bal, CONVERT(name USING latin1) AS latin_name,
       _utf8'é' COLLATE utf8_unicode_ci AS accent, x'4142' AS hex_ab, b'0101' AS bits,
       balance DIV 10 AS tens, balance MOD 10 AS units, NOT is_active AS inactive,
       @rownum := @rownum + 1 AS rownum
  FROM account, (SELECT @rownum := 0) r
 WHERE id IN (SELECT account_id FROM contact WHERE kind = 'billing')
   AND EXISTS (SELECT 1 FROM invoice WHERE invoice.account_id = account.id)
 FOR UPDATE;

SELECT STRAIGHT_JOIN a.id FROM account a INNER JOIN contact c ON c.account_id = a.id LOCK IN SHARE MODE;

SELECT id, name FROM account WHERE owner_id = 3
UNION ALL
SELECT id, email FROM contact WHERE account_id = 3
ORDER BY 2;

SELECT id, amount INTO OUTFILE '/tmp/invoices.csv'
  FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"'
  LINES TERMINATED BY '\n'
  FROM invoice WHERE status = 'open';

LOAD DATA LOCAL INFILE '/tmp/usage.csv' INTO TABLE usage_record
  CHARACTER SET utf8mb4
  FIELDS TERMINATED BY ';' ENCLOSED BY '"' ESCAPED BY '\\'
  LINES TERMINATED BY '\r\n'
  IGNORE 1 LINES
  (account_id, product, units, @price, used_on)
  SET unit_price = REPLACE(@price, ',', '.');

COMMIT;

ALTER TABLE account
  ADD COLUMN region CHAR(2) NOT NULL DEFAULT 'EU' AFTER name,
  ADD INDEX idx_account_region (region),
  MODIFY COLUMN score DECIMAL(6,2) NOT NULL DEFAULT '0.00',
  CHANGE COLUMN logo logo_png MEDIUMBLOB NULL,
  DROP INDEX idx_account_name,
  ENGINE = InnoDB;

ALTER TABLE event_log REORGANIZE PARTITION pmax INTO (
  PARTITION p2022 VALUES LESS THAN (738521),
  PARTITION pmax VALUES LESS THAN MAXVALUE);
ALTER TABLE event_log DROP PARTITION p2020;

CREATE INDEX idx_invoice_status ON invoice (status, created_at);
DROP INDEX idx_invoice_status ON invoice;
RENAME TABLE tmp_inactive TO account_archive;
TRUNCATE TABLE account_archive;
OPTIMIZE TABLE event_log;
ANALYZE TABLE account, contact;
CHECK TABLE invoice;

CREATE USER 'report'@'10.0.%' IDENTIFIED BY 's3cret';
GRANT SELECT, SHOW VIEW ON crm.* TO 'report'@'10.0.%';
GRANT EXECUTE ON PROCEDURE crm.sp_dunning_run TO 'report'@'10.0.%';
REVOKE SELECT ON crm.account FROM 'report'@'10.0.%';
SET PASSWORD FOR 'report'@'10.0.%' = PASSWORD('n3w');
FLUSH PRIVILEGES;

SHOW CREATE TABLE account;
SHOW FULL PROCESSLIST;
SHOW TABLE STATUS LIKE 'acc%';
SHOW INDEX FROM contact;
SHOW VARIABLES LIKE 'innodb_%';
EXPLAIN SELECT * FROM invoice WHERE status = 'open';

PREPARE s1 FROM 'SELECT name FROM account WHERE id = ?';
SET @id = 1;
EXECUTE s1 USING @id;
DEALLOCATE PREPARE s1;

DROP TEMPORARY TABLE IF EXISTS tmp_totals;
